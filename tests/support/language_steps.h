// The changes of language and of edited messages a test walks through, to check that words kept
// for a language follow each one.
#pragma once

#include "i18n/localizer.h"

namespace tavro::testing {

struct LanguageStep {
  const char* change;    // what the step is, for the trace
  const char* language;  // the language it puts in force
  const char* overlay;   // the edited messages of that language; "" drops them, none keeps them
};

// Puts the step in force: its edits first, then its language unless that is already the one.
inline void take_step(const LanguageStep& s) {
  const auto language = *i18n::LanguageId::parse(s.language);
  if (s.overlay != nullptr) {
    if (*s.overlay == 0)
      i18n::set_overlay({});
    else
      i18n::set_overlay({{language, s.overlay}});
  }
  if (i18n::current_language() != language) i18n::set_languages({language});
}

}  // namespace tavro::testing
