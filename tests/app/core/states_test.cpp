#include "app/core/states.h"

#include <gtest/gtest.h>

namespace tavro::app::core {
namespace {

TEST(States, EachStateIsItsOwnMember) {
  States states;
}

}  // namespace
}  // namespace tavro::app::core
