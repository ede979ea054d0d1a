#pragma once
// i18n/args.h: the named arguments handed to a message.
//
//   i18n::tr("units-moves", {{"count", 3}});
//   i18n::tr("errors-settings-not-cleared", {{"path", path_text}, {"error", error_text}});
//
// A text argument is inserted unchanged; a number goes through the bundle's number formatter and
// takes part in plural selection. An argument only views its text: the text must outlive the call.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tavro::i18n {

// A number with the options Fluent's NUMBER honours here.
struct FluentNumber {
  double value = 0;
  std::optional<std::uint32_t> minimum_fraction_digits;
  std::optional<std::uint32_t> maximum_fraction_digits;
  bool use_grouping = true;
};

struct Arg {
  std::string_view name;
  std::variant<std::string_view, FluentNumber> value;

  Arg(std::string_view n, std::string_view text) : name(n), value(text) {}
  Arg(std::string_view n, const std::string& text) : name(n), value(std::string_view(text)) {}
  Arg(std::string_view n, const char* text) : name(n), value(std::string_view(text)) {}
  Arg(std::string_view n, FluentNumber number) : name(n), value(number) {}
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      Arg(std::string_view n, T number)
      : name(n), value(FluentNumber{static_cast<double>(number), {}, {}, true}) {}
};

}  // namespace tavro::i18n
