/*
 * Tries locales for LC_CTYPE until one reports a UTF-8 character set.
 */
#include "ui/frame/text_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <initializer_list>

namespace tavro::ui::frame {

namespace {

bool ctype_is_utf8() {
  const char* set = nl_langinfo(CODESET);
  return set != nullptr && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

}  // namespace

bool use_utf8_text_locale() {
  // setlocale can succeed with another character set, so the codeset is checked after it.
  if (std::setlocale(LC_CTYPE, "") != nullptr && ctype_is_utf8()) return true;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && ctype_is_utf8()) return true;
  }
  // Undoes a try that succeeded without being UTF-8.
  std::setlocale(LC_CTYPE, "C");
  return false;
}

}  // namespace tavro::ui::frame
