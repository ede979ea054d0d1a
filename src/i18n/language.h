#pragma once
// i18n/language.h: language identifiers and the negotiation of requested against available
// languages.
//
//   auto de_at = LanguageId::parse("de-AT");          // language de, region AT
//   negotiate({*de_at}, available, LanguageId::parse("en").value());   // [de, en]

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::i18n {

// A language subtag, an optional script, an optional region and variants, in canonical case
// (language and variants lower case, script title case, region upper case).
struct LanguageId {
  std::string language;  // "und" for the root
  std::string script;    // empty when absent
  std::string region;    // empty when absent
  std::vector<std::string> variants;

  // Reads a tag such as "zh-Hant-TW"; "-" and "_" both separate subtags. Extensions and private
  // use subtags are not accepted.
  static std::optional<LanguageId> parse(std::string_view tag);
  // The tag in canonical case joined by "-".
  std::string to_string() const;

  bool operator==(const LanguageId&) const = default;
  auto operator<=>(const LanguageId&) const = default;
};

// Reads a POSIX locale value such as "zh_TW.UTF-8" or "de_DE@euro": the encoding and modifier are
// cut off and "_" is read as "-". "C" and "POSIX" give nothing.
std::optional<LanguageId> language_from_posix_locale(std::string_view value);

// The system's preferred interface language: the first entry of LANGUAGE, else LC_ALL,
// LC_MESSAGES, LANG, read as POSIX locale values. `get` reads one variable (std::getenv in the
// program); empty values are skipped.
std::optional<LanguageId> system_language(std::optional<std::string> (*get)(const char* name));
std::optional<LanguageId> system_language();

// Filtering negotiation: every available language that matches a requested one is taken, for each
// request in order; `default_language` is appended when nothing took it. Never empty.
std::vector<LanguageId> negotiate(const std::vector<LanguageId>& requested,
                                  const std::vector<LanguageId>& available,
                                  const LanguageId& default_language);

// The request completed by the table of likely subtags, or nothing when the table cannot complete
// it. Exposed for tests.
std::optional<LanguageId> add_likely_subtags(const LanguageId& id);

}  // namespace tavro::i18n
