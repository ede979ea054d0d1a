#pragma once
// The command texts of the table as an English user overlay, so that tests of menus and lists read
// the table's English names whatever the shipped resources say, plus messages a test adds.

#include <string>

#include "i18n/localizer.h"
#include "keymap/action.h"

namespace tavro::keymap::testing {

inline std::string english_overlay() {
  std::string text;
  for (Action action : ALL_ACTIONS) {
    const Label english = detail::english_label(action);
    text += std::string(message_id(action)) + " = " + english.name +
            "\n    .description = " + english.description + "\n";
  }
  return text;
}

// Installs the English command texts (plus extra resource text) for one test.
struct EnglishTexts {
  explicit EnglishTexts(const std::string& extra = {}) {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    i18n::set_overlay({{*i18n::LanguageId::parse("en"), english_overlay() + extra}});
  }
  ~EnglishTexts() { i18n::set_overlay({}); }
  EnglishTexts(const EnglishTexts&) = delete;
  EnglishTexts& operator=(const EnglishTexts&) = delete;
};

}  // namespace tavro::keymap::testing
