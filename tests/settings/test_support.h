#pragma once
// The settings tests' temporary folder and whole-file helpers, from the shared test support.
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/temp_dir.h"

namespace tavro::settings::testing {

using tavro::testing::read_file;
using tavro::testing::TempDir;
using tavro::testing::write_file;

}  // namespace tavro::settings::testing
