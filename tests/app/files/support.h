#pragma once
// Shared fixtures of the record-file tests: a private temporary folder and English texts.
#include <gtest/gtest.h>

#include "i18n/language.h"
#include "i18n/localizer.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace tavro::app::files::testing {

inline void use_english() { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }

using tavro::testing::read_file;
using tavro::testing::TempDir;
using tavro::testing::write_file;

class English : public ::testing::Test {
 protected:
  void SetUp() override { use_english(); }
};

}  // namespace tavro::app::files::testing
