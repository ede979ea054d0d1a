#pragma once
// i18n/numbers.h: numbers in the notation of the interface language.
//
// Numbers are computed and first written as ASCII decimal text ("-1234.50"); localize puts such
// text into a language's notation (de: "-1.234,50"), keeping every digit written. parse_decimal
// reads what a user typed in that notation.

#include <optional>
#include <string>
#include <string_view>

#include "i18n/args.h"
#include "i18n/language.h"

namespace tavro::i18n::numbers {

// The ASCII decimal text (optional "-", digits, optional "." and digits) in the language's
// notation, with or without digit grouping; nothing when the text is not such a number or no
// formatter can be made.
std::optional<std::string> localize(const LanguageId& language, std::string_view ascii,
                                    bool grouping);

// The number formatter of every message bundle: honours minimumFractionDigits,
// maximumFractionDigits and useGrouping; nothing for a value that is not finite.
std::optional<std::string> format_number(const FluentNumber& number, const LanguageId& language);

// Reads a number typed in the language's notation: its decimal separator, white space anywhere,
// U+2212 as minus. Group separators other than white space are not accepted.
std::optional<double> parse_decimal(const LanguageId& language, std::string_view typed);

// The text of a numeric drag field: the fewest decimals within [min_decimals, max_decimals] that
// show the value as a 32-bit float, in the interface language without grouping.
std::string drag_value_text(double value, int min_decimals, int max_decimals);

}  // namespace tavro::i18n::numbers

namespace tavro::i18n::render {

// The locale numbers and dates use for an interface language: "en-XA" formats as "en"; a tag
// that does not parse gives the root locale "und".
LanguageId formatting_locale(const LanguageId& language);

}  // namespace tavro::i18n::render
