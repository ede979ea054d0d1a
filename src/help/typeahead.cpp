/*
 * Filters one typed character at a time, with ASCII decided by ranges and the rest by ICU's
 * character properties.
 */
#include "help/typeahead.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace tavro::help::typeahead {

void push_alphanumeric(std::string& buffer, char32_t ch) {
  if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    buffer.push_back(static_cast<char>(ch));
    return;
  }
  // Surrogates and values past U+10FFFF stop here, before the ICU lookups.
  if (ch < 0xAA || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return;
  const auto c = static_cast<UChar32>(ch);
  bool keep = u_hasBinaryProperty(c, UCHAR_ALPHABETIC) != 0;
  // Numbers such as U+00B2 are not Alphabetic, so their general category decides.
  if (!keep && ch >= 0xB2) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    keep = type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
  }
  if (keep) base::text::append_utf8(buffer, ch);
}

}  // namespace tavro::help::typeahead
