#pragma once
// i18n/pseudo.h: the pseudo-locale "en-XA", an accented and lengthened English that shows
// untranslated or cut text at a glance: "Open file" becomes "[Óþéñ ƒíĺé~~]".

#include <string>
#include <string_view>

#include "i18n/fluent.h"

namespace tavro::i18n::pseudo {

// The look-alike of an ASCII letter, or the character itself as UTF-8.
std::string_view accent(char c);

void transform_element(fluent::PatternElement& element);
void transform_pattern(fluent::Pattern& pattern);  // elements, then "[" first and "]" last
void transform_entry(fluent::Entry& entry);
// A whole English resource text rewritten for the pseudo-locale.
std::string transform_resource(std::string_view text);

}  // namespace tavro::i18n::pseudo
