#pragma once
// A second oracle of the answer reader for valid JSON: the same line read by nlohmann's reader
// and mapped to the answer's fields by hand must give what the answer reader gave.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/protocol.h"

namespace tavro::engine::oracle {

// Whether nlohmann reads `line` to the same answer as `ours`. Floats count as equal when they are
// the nearest float to the number, or when rounding through a double could have moved them by
// one place.
::testing::AssertionResult reads_like_nlohmann(std::string_view line, const Response& ours);

}  // namespace tavro::engine::oracle
