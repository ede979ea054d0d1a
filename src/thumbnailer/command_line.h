#pragma once
// thumbnailer/command_line.h: the thumbnailer's arguments.
//   tavro-thumbnailer [-s SIZE] INPUT OUTPUT.png
// "-s" and "--size" are the same option and may stand before, between or after the paths;
// a later size replaces an earlier one; every other argument, also one that begins with a
// dash, is a path.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavro::thumbnailer {

inline constexpr std::string_view USAGE = "usage: tavro-thumbnailer [-s SIZE] INPUT OUTPUT.png";
inline constexpr std::uint32_t DEFAULT_SIZE = 256;

struct Options {
  std::string input;
  std::string output;
  std::uint32_t size = DEFAULT_SIZE;  // before clamping
  bool operator==(const Options&) const = default;
};

// A size value: an optional "+" and one or more decimal digits, nothing else, at most
// 4294967295.
[[nodiscard]] std::optional<std::uint32_t> parse_size(std::string_view text);

// The options, or the message to print. The walk stops at the first error.
[[nodiscard]] std::expected<Options, std::string> parse_command_line(
    std::span<const std::string_view> args);

}  // namespace tavro::thumbnailer
