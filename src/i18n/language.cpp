/*
 * Turns language tags and POSIX locale values into canonical identifiers, and orders the available
 * languages by how well they fit a list of requests. Environment values are trimmed and handed to
 * the tag parser, whose canonical case lets the later steps compare subtags by plain equality.
 * Negotiation runs looser and looser matching passes for each request, completing it from the
 * likely subtags in between. Nothing here keeps mutable state between calls.
 */
#include "i18n/language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavro::i18n {
namespace {

bool all_alpha(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}
bool all_digit(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool all_alnum(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// An empty subtag is a wildcard only on a side flagged as a range; with both flags off, an empty
// region does not match "AT".
bool subtag_matches(const std::string& a, const std::string& b, bool a_range, bool b_range) {
  return a == b || (a_range && a.empty()) || (b_range && b.empty());
}

// `self` (an available language) against `other` (the request); a side taken as a range matches
// anything in the subtags it lacks.
bool matches(const LanguageId& self, const LanguageId& other, bool self_range, bool other_range) {
  // The parser never yields an empty language, so "und" takes the wildcard role that an empty
  // string has for the other subtags.
  if (self.language != other.language) {
    bool self_any = self_range && self.language == "und";
    bool other_any = other_range && other.language == "und";
    if (!self_any && !other_any) return false;
  }
  if (!subtag_matches(self.script, other.script, self_range, other_range)) return false;
  if (!subtag_matches(self.region, other.region, self_range, other_range)) return false;
  // Variants are compared as whole lists, so their order counts and only an entirely empty list
  // can act as a wildcard.
  if (self.variants != other.variants) {
    if (!((self_range && self.variants.empty()) || (other_range && other.variants.empty())))
      return false;
  }
  return true;
}

}  // namespace

std::optional<LanguageId> LanguageId::parse(std::string_view tag) {
  LanguageId id;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Running one step past the end pushes the last subtag too. An empty tag, or a doubled or
  // trailing separator, yields an empty part, which the length checks below refuse.
  for (std::size_t i = 0; i <= tag.size(); ++i) {
    if (i == tag.size() || tag[i] == '-' || tag[i] == '_') {
      parts.push_back(tag.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.empty()) return std::nullopt;
  std::string_view lang = parts[0];
  if (!all_alpha(lang) ||
      !(lang.size() == 2 || lang.size() == 3 || (lang.size() >= 5 && lang.size() <= 8)))
    return std::nullopt;
  id.language = lower(lang);
  std::size_t i = 1;
  // The index advances only when an optional subtag is present, which fixes the order as script,
  // region, variants: "de-AT" skips the script, while "de-AT-Latn" fails because "Latn" is no
  // valid variant.
  if (i < parts.size() && parts[i].size() == 4 && all_alpha(parts[i])) {
    id.script = lower(parts[i]);
    id.script[0] = static_cast<char>(id.script[0] - 'a' + 'A');
    ++i;
  }
  if (i < parts.size() && ((parts[i].size() == 2 && all_alpha(parts[i])) ||
                           (parts[i].size() == 3 && all_digit(parts[i])))) {
    id.region = upper(parts[i]);
    ++i;
  }
  for (; i < parts.size(); ++i) {
    std::string_view v = parts[i];
    bool ok = all_alnum(v) &&
              ((v.size() >= 5 && v.size() <= 8) || (v.size() == 4 && v[0] >= '0' && v[0] <= '9'));
    if (!ok) return std::nullopt;
    id.variants.push_back(lower(v));
  }
  return id;
}

std::string LanguageId::to_string() const {
  std::string out = language;
  if (!script.empty()) out += "-" + script;
  if (!region.empty()) out += "-" + region;
  for (const std::string& v : variants) out += "-" + v;
  return out;
}

std::optional<LanguageId> language_from_posix_locale(std::string_view value) {
  // The cut comes before the "C" test, so that "C.UTF-8" also gives nothing.
  std::size_t cut = value.find_first_of(".@");
  if (cut != std::string_view::npos) value = value.substr(0, cut);
  if (value.empty() || value == "C" || value == "POSIX") return std::nullopt;
  return LanguageId::parse(value);
}

std::optional<LanguageId> system_language(std::optional<std::string> (*get)(const char* name)) {
  // Only the first entry counts; if it does not parse, the later entries are passed over and the
  // variables below decide.
  if (auto language = get("LANGUAGE"); language && !language->empty()) {
    std::string first = language->substr(0, language->find(':'));
    if (auto id = language_from_posix_locale(first)) return id;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    auto value = get(name);
    if (!value || value->empty()) continue;
    // The first non-empty variable settles the result even when it gives nothing: LC_ALL=C hides
    // LANG=de_DE.
    return language_from_posix_locale(*value);
  }
  return std::nullopt;
}

std::optional<LanguageId> system_language() {
  return system_language([](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
  });
}

std::optional<LanguageId> add_likely_subtags(const LanguageId& id) {
  struct Row {
    const char* from;
    const char* to;
  };
  // Traditional Chinese regions complete to the Traditional script, so that users in Taiwan, Hong
  // Kong and Macau get Traditional Chinese ahead of Simplified.
  static constexpr std::array<Row, 14> table{{
      {"en", "en-Latn-US"},
      {"fr", "fr-Latn-FR"},
      {"sr", "sr-Cyrl-SR"},
      {"sr-RU", "sr-Latn-SR"},
      {"az-IR", "az-Arab-IR"},
      {"zh-GB", "zh-Hant-GB"},
      {"zh-US", "zh-Hant-US"},
      {"zh-TW", "zh-Hant-TW"},
      {"zh-HK", "zh-Hant-HK"},
      {"zh-MO", "zh-Hant-MO"},
      {"zh", "zh-Hans-CN"},
      {"zh-CN", "zh-Hans-CN"},
      {"zh-SG", "zh-Hans-SG"},
      {"zh-MY", "zh-Hans-MY"},
  }};
  std::string tag = id.to_string();
  for (const Row& row : table) {
    // The whole tag must equal a row, so "zh-TW" is completed but "zh-Hant" is not.
    if (tag == row.from) return LanguageId::parse(row.to);
  }
  static constexpr std::array<const char*, 15> by_region{
      "az", "bg", "cs", "de", "es", "fi", "fr", "hu", "it", "lt", "lv", "nl", "pl", "ro", "ru"};
  for (const char* lang : by_region) {
    if (id.language == lang) {
      LanguageId out = id;
      // The language code doubles as the region and replaces one already there: both "de" and
      // "de-AT" become "de-DE".
      out.region = upper(lang);
      return out;
    }
  }
  return std::nullopt;
}

std::vector<LanguageId> negotiate(const std::vector<LanguageId>& requested,
                                  const std::vector<LanguageId>& available,
                                  const LanguageId& default_language) {
  std::vector<LanguageId> out;
  // Marks what earlier passes or requests took, so that no entry of the available list is output
  // twice and the earliest match sets its rank.
  std::vector<bool> taken(available.size(), false);
  auto take_matching = [&](const LanguageId& req, bool self_range, bool other_range) {
    for (std::size_t i = 0; i < available.size(); ++i) {
      if (!taken[i] && matches(available[i], req, self_range, other_range)) {
        taken[i] = true;
        out.push_back(available[i]);
      }
    }
  };
  for (const LanguageId& request : requested) {
    LanguageId req = request;
    take_matching(req, false, false);
    // A less specific available language now serves the request: "de" is taken for "de-AT".
    take_matching(req, true, false);
    // The likely region goes ahead of its siblings: for "de-AT" with de-CH and de-DE available,
    // this pass takes de-DE, and de-CH follows only in the last one.
    if (auto max = add_likely_subtags(req)) {
      req = *max;
      take_matching(req, true, false);
    }
    req.variants.clear();
    take_matching(req, true, true);
    req.region.clear();
    // Without its region, a request that could not be completed before may now be: "en-GB" becomes
    // "en", then "en-Latn-US", so en-US ranks before en-AU.
    if (auto max = add_likely_subtags(req)) {
      req = *max;
      take_matching(req, true, false);
    }
    // The completion may have put a region back; clearing it again lets the last pass accept any
    // region of the language.
    req.region.clear();
    take_matching(req, true, true);
  }
  if (std::find(out.begin(), out.end(), default_language) == out.end())
    out.push_back(default_language);
  return out;
}

}  // namespace tavro::i18n
