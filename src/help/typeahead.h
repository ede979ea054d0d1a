#pragma once
// help/typeahead.h: the character filter of the file browser's type-ahead: only letters and
// digits of any script reach the typed prefix.
//
//   std::string prefix;
//   for (char32_t c : typed) help::typeahead::push_alphanumeric(prefix, c);

#include <string>

namespace tavro::help::typeahead {

// Appends `ch` in UTF-8 when it is a letter or a digit (ASCII ones, then from U+00AA the
// Alphabetic characters and from U+00B2 the Numeric ones); drops anything else.
void push_alphanumeric(std::string& buffer, char32_t ch);

}  // namespace tavro::help::typeahead
