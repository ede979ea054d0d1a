// libFuzzer target: the key check and the values handed to the engine. The first byte picks the
// route (bit 0) and a catalogue option (the rest); the second is the key's length; the key and
// then the value follow. Whatever the bytes:
// - a passable key is non-empty ASCII letters, digits and '_', never one the program writes;
// - a launch override item is "key=value" with a passable key and a trimmed, non-empty value
//   holding no line break, ',' or '=', so that it stays one item of the engine's command line;
// - a query value is a bool only for "true"/"false", a number only when finite, else the trimmed
//   text, and reading it again gives the same value;
// - a query override exists only for a passable key and is the query value of the text;
// - a catalogue option's accepted value passes both routes' value rules of its own route;
// - a Float option's stored text reads back inside its range.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "base/text.h"
#include "provision/katago_keys.h"
#include "provision/katago_options.h"

namespace {

namespace ko = tavro::provision::katago_options;

void check(bool ok) {
  if (!ok) std::abort();
}

bool plain_key(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

void check_key(ko::OptionRoute route, std::string_view key) {
  if (!ko::is_passable_key(route, key)) return;
  check(plain_key(key));
  check(!ko::is_written_by_program(key));
  if (route == ko::OptionRoute::Launch) check(key != "numSearchThreads");
}

void check_launch_item(std::string_view key, std::string_view value) {
  const auto item = ko::launch_override_item(key, value);
  if (!item) return;
  check(ko::is_passable_key(ko::OptionRoute::Launch, key));
  check(item->size() > key.size() + 1);
  check(std::string_view(*item).substr(0, key.size()) == key && (*item)[key.size()] == '=');
  const std::string_view v = std::string_view(*item).substr(key.size() + 1);
  check(v.find_first_of("\n\r,=") == std::string_view::npos);
  check(tavro::base::text::trim_unicode(v) == v);
}

void check_query_value(std::string_view text) {
  const auto value = ko::query_value(text);
  if (const auto* b = std::get_if<bool>(&value)) {
    check(tavro::base::text::trim_unicode(text) == (*b ? "true" : "false"));
  } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
    check(ko::query_value(std::to_string(*n)) == value);
  } else if (const auto* d = std::get_if<double>(&value)) {
    check(std::isfinite(*d));
  } else {
    const auto& s = std::get<std::string>(value);
    check(s == tavro::base::text::trim_unicode(text));
    check(ko::query_value(s) == value);
  }
}

void check_query_override(std::string_view key, std::string_view value) {
  const auto typed = ko::query_override(key, value);
  if (!typed) return;
  check(ko::is_passable_key(ko::OptionRoute::Query, key));
  check(!tavro::base::text::trim_unicode(value).empty());
  check(*typed == ko::query_value(value));
}

void check_option(const ko::KatagoOption& option, std::string_view value, double number) {
  if (ko::check_value(option, value)) {
    const std::string key(option.key);
    if (!ko::is_passable_key(option.route, key)) return;
    if (option.route == ko::OptionRoute::Query) {
      check(ko::query_override(key, value).has_value() ==
            !tavro::base::text::trim_unicode(value).empty());
    }
  }
  if (const auto* range = std::get_if<ko::Float>(&option.kind)) {
    const std::string text = ko::float_text(number, *range);
    char* end = nullptr;
    const double back = std::strtod(text.c_str(), &end);
    check(end == text.c_str() + text.size());
    check(std::isfinite(back) && back >= range->min && back <= range->max);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto route = (data[0] & 1) != 0 ? ko::OptionRoute::Query : ko::OptionRoute::Launch;
  const auto catalogue = ko::options();
  const auto& option = catalogue[(data[0] >> 1) % catalogue.size()];
  const std::size_t key_size = std::min<std::size_t>(data[1], size - 2);
  const std::string_view key(reinterpret_cast<const char*>(data + 2), key_size);
  const std::string_view value(reinterpret_cast<const char*>(data + 2 + key_size),
                               size - 2 - key_size);
  double number = 0;
  if (value.size() >= sizeof number) std::memcpy(&number, value.data(), sizeof number);

  check_key(route, key);
  check_launch_item(key, value);
  check_query_value(value);
  check_query_override(key, value);
  check_option(option, value, number);
  // The option's own key with the fuzzed value, by both routes.
  check_launch_item(option.key, value);
  check_query_override(option.key, value);
  return 0;
}
