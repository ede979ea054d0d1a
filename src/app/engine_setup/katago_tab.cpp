/*
 * Holds the logic of the option editor as free functions over the settings' string maps, with no
 * state of its own. A search is split once by search_words into lower-cased words, which
 * option_matches then looks for in each option's lower-cased texts. Stored values stay text: the
 * *_shown functions turn them into something an editor can display, whatever they contain, and
 * store_edit writes an edit back, dropping the key when it equals the default. Keys that are no
 * option of a route go through can_add and add_key instead.
 */
#include "app/engine_setup/katago_tab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "i18n/render.h"

namespace tavro::app::engine_setup {

namespace {

// The two overloads let the generic lambda in must_be_text format whole-number and floating-point
// ranges with the same code.
std::string range_text(std::int64_t v) { return std::to_string(v); }
std::string range_text(double v) { return ko::number_text(v); }

// Maps one code point to one code point and needs no locale. Letters outside the listed ranges
// come back unchanged, so they match only in the same case.
char32_t lower_of(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  // 0xD7 is the multiplication sign, which sits among the capitals and has no lower case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;  // Latin-1
  // The four excluded code points do not follow the neighbouring-pair pattern of this block and
  // are returned as they are.
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x138 && c != 0x149 &&
      c != 0x178) {  // Latin Extended-A
    // Capital and small letters alternate here, but in these two stretches the capital is the odd
    // code point: 0x141 becomes 0x142. Elsewhere in the block it is the even one: 0x100 becomes
    // 0x101.
    const bool odd_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_lower) return (c % 2 == 1) ? c + 1 : c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;  // full-width Latin
  return c;
}

}  // namespace

std::optional<ko::EngineBuild> build_of(settings::BackendChoice choice) {
  using B = settings::BackendChoice;
  using E = ko::EngineBuild;
  switch (choice) {
    case B::Auto:
      return std::nullopt;
    case B::Metal:
      return E::Metal;
    case B::OpenCl:
      return E::OpenCl;
    case B::Cuda:
      return E::Cuda;
    case B::Rocm:
      return E::Rocm;
    case B::DirectMl:
      return E::DirectMl;
    case B::Eigen:
      return E::Cpu;
    case B::EigenAvx2:
      return E::CpuAvx2;
  }
  return std::nullopt;
}

std::string unavailable_text(const ko::SectionUnavailable& why) {
  using K = ko::SectionUnavailable::Kind;
  // Either build may be absent; its name is then an empty string and the message is still made.
  const std::string have = why.have ? std::string(ko::build_name(*why.have)) : std::string();
  const std::string needed = why.needed ? std::string(ko::build_name(*why.needed)) : std::string();
  switch (why.kind) {
    case K::HumanSl:
      return i18n::tr("katago-unavailable-human-sl");
    case K::MacOnly:
      return i18n::tr("katago-unavailable-mac-only");
    case K::NvidiaOnMac:
      return i18n::tr("katago-unavailable-nvidia-on-mac");
    case K::NoNvidia:
      return i18n::tr("katago-unavailable-no-nvidia");
    case K::WrongBuild:
      return i18n::tr("katago-unavailable-wrong-build", {{"build", needed}, {"have", have}});
    case K::GpuBuild:
      // Leaves the switch for the return below, which also serves as the fallback for a kind
      // outside the enumeration.
      break;
  }
  return i18n::tr("katago-unavailable-gpu-build", {{"have", have}});
}

std::string must_be_text(const ko::MustBe& must) {
  return std::visit(
      base::overloaded{
          [](const ko::Between& b) {
            return std::visit(
                [](const auto& r) {
                  const std::string min = range_text(r.min);
                  const std::string max = range_text(r.max);
                  return i18n::tr("katago-must-be",
                                  {{"kind", "between"}, {"min", min}, {"max", max}});
                },
                b.range);
          },
          [](const ko::WholeNumber&) {
            return i18n::tr("katago-must-be", {{"kind", "whole"}});
          },
          [](const ko::Number&) {
            return i18n::tr("katago-must-be", {{"kind", "number"}});
          },
          [](const ko::MustBeBool&) {
            return i18n::tr("katago-must-be", {{"kind", "bool"}});
          },
          [](const ko::OneOf& o) {
            std::vector<std::string_view> words(o.choices.begin(), o.choices.end());
            const std::string list = i18n::render::list_strings(words);
            return i18n::tr("katago-must-be", {{"kind", "one-of"}, {"choices", list}});
          },
          [](const ko::MustBeText&) {
            return i18n::tr("katago-must-be", {{"kind", "text"}});
          },
      },
      must);
}

settings::StringMap& route_map(settings::EngineSection& engine, ko::OptionRoute route) {
  return route == ko::OptionRoute::Launch ? engine.launch_options : engine.query_options;
}
const settings::StringMap& route_map(const settings::EngineSection& engine, ko::OptionRoute route) {
  return route == ko::OptionRoute::Launch ? engine.launch_options : engine.query_options;
}

// Option texts and search words must both pass through here, since the comparison in
// option_matches is by exact bytes.
std::string search_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // the common case, without decoding
      out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
      ++i;
      continue;
    }
    // decode_next moves i past the whole code point, so this branch has no increment of its own.
    tavro::base::text::append_utf8(out, lower_of(tavro::base::text::decode_next(text, i)));
  }
  return out;
}

std::vector<std::string> search_words(std::string_view search) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < search.size();) {
    // Remembers where the code point starts so that its original bytes are copied into the word;
    // decode_next has moved i on by then.
    const std::size_t at = i;
    const char32_t c = tavro::base::text::decode_next(search, i);
    if (tavro::base::text::is_white_space(c)) {
      if (!word.empty()) words.push_back(search_lower(word));
      word.clear();
    } else {
      word.append(search.substr(at, i - at));
    }
  }
  // The last word has no white space after it to trigger the push in the loop.
  if (!word.empty()) words.push_back(search_lower(word));
  return words;
}

std::string default_words(const ko::KatagoOption& option) {
  auto texts = i18n::render::katago_option(option.key);
  return texts.default_value ? *texts.default_value : std::string(option.default_text);
}

// Expects words already lower-cased by search_words. Each word is looked for separately, so they
// may occur in any order and in different texts of the option.
bool option_matches(const ko::KatagoOption& option, const std::vector<std::string>& words,
                    const settings::StringMap& map) {
  if (words.empty()) return true;
  const auto texts = i18n::render::katago_option(option.key);
  std::string searched = texts.name;
  // Words hold no white space, so the spaces between the texts stop a word from matching across
  // the end of one and the start of the next.
  searched += ' ';
  searched += option.key;
  searched += ' ';
  searched += texts.summary;
  searched += ' ';
  searched += i18n::tr(ko::section_message_id(option.section));
  searched += ' ';
  // A stored value takes the place of the default words, so a set option is no longer found by its
  // default.
  if (auto it = map.find(std::string(option.key)); it != map.end())
    searched += it->second;
  else
    searched += texts.default_value ? *texts.default_value : std::string(option.default_text);
  searched = search_lower(searched);
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& w) { return searched.find(w) != std::string::npos; });
}

std::string section_heading(ko::KatagoSection section, std::size_t set_count) {
  std::string title = i18n::tr(ko::section_message_id(section));
  if (set_count == 0) return title;
  const std::string set = i18n::tr("settings-katago-section-set", {{"set", set_count}});
  const std::vector<std::string> parts{title, set};
  return i18n::render::details(parts);
}

// Gives the editor a number within range for any text. With a range of 1 to 16384, "20000" shows
// 16384, "+5" shows 5, and "12x" or an empty text shows 1.
std::int64_t integer_shown(std::string_view text, const ko::Integer& range) {
  const auto v = base::text::trim_unicode(text);
  std::int64_t n = range.min;
  std::string_view digits = v;
  // from_chars does not accept a leading plus sign.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || p != digits.data() + digits.size()) return range.min;
  // On overflow from_chars still consumes all the digits, so such a text passes the check above
  // and is shown as the bound on its side: the minimum for a negative number, else the maximum.
  if (ec == std::errc::result_out_of_range) return v.starts_with('-') ? range.min : range.max;
  if (ec != std::errc{}) return range.min;
  return std::clamp(n, range.min, range.max);
}

double float_shown(std::string_view text, const ko::Float& range) {
  const auto v = base::text::trim_unicode(text);
  std::string_view s = v;
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double d = range.min;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
  // from_chars also reads "inf" and "nan", hence the finite check; a NaN compares false with both
  // bounds, so the clamp would not catch it. Unlike integers, a number too large to represent
  // shows the minimum.
  if (s.empty() || p != s.data() + s.size() || !std::isfinite(d)) return range.min;
  if (ec == std::errc::result_out_of_range) return range.min;
  if (ec != std::errc{}) return range.min;
  return std::clamp(d, range.min, range.max);
}

// Only "true", in any case and with white space around it allowed, shows as on; an empty text or
// "1" shows as off.
bool bool_shown(std::string_view text) {
  const auto v = base::text::trim_unicode(text);
  return v.size() == 4 && search_lower(v) == "true";
}

bool store_edit(settings::StringMap& map, const ko::KatagoOption& option, std::string text) {
  const std::string key(option.key);
  if (ko::is_default(option, text)) return map.erase(key) > 0;
  // Passes a copy of text, because the comparison and the assignment below still need it when the
  // key already exists.
  auto [it, inserted] = map.try_emplace(key, text);
  if (inserted) return true;
  if (it->second == text) return false;
  it->second = std::move(text);
  return true;
}

bool offers_set(const ko::KatagoOption& option, bool set) {
  return !set && !std::holds_alternative<ko::Text>(option.kind) &&
         !ko::check_value(option, option.default_text);
}

std::vector<std::string> other_keys_of_route(const settings::StringMap& map,
                                             ko::OptionRoute route) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) {
    const auto option = ko::find(key);
    // A key that names an option of the other route counts as another key here too.
    if (!option || option->route != route) keys.push_back(key);
  }
  return keys;
}

bool can_add(ko::OptionRoute route, std::string_view key, std::string_view value) {
  return ko::is_passable_key(route, base::text::trim_unicode(key)) &&
         !base::text::trim_unicode(value).empty();
}

bool add_key(settings::StringMap& map, ko::OptionRoute route, std::string_view key,
             std::string_view value) {
  // Checks again rather than relying on the caller having asked can_add, so a refused pair leaves
  // the map untouched.
  if (!can_add(route, key, value)) return false;
  map.insert_or_assign(std::string(base::text::trim_unicode(key)),
                       std::string(base::text::trim_unicode(value)));
  return true;
}

}  // namespace tavro::app::engine_setup
