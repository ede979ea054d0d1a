/*
 * Walks the arguments once from left to right, setting the size on the way and gathering the
 * paths, whose count is checked only after the walk.
 */
#include "thumbnailer/command_line.h"

#include <fmt/format.h>

#include <vector>

namespace tavro::thumbnailer {

std::optional<std::uint32_t> parse_size(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // A lone "+" is empty by now and is refused, not read as 0.
  if (text.empty()) return std::nullopt;
  // 64 bits wide, since in 32 bits 4294967296 would wrap to 0 and pass.
  std::uint64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    if (value > UINT32_MAX) return std::nullopt;  // also bounds the loop's arithmetic
  }
  return static_cast<std::uint32_t>(value);
}

std::expected<Options, std::string> parse_command_line(std::span<const std::string_view> args) {
  Options options;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-s" || arg == "--size") {
      if (i + 1 >= args.size())
        return std::unexpected(std::string("--size wants a number of pixels"));
      // Whatever follows is consumed as the value: in "-s -s a b" the second "-s" is refused as a
      // number.
      const std::string_view value = args[++i];
      const auto size = parse_size(value);
      if (!size) return std::unexpected(fmt::format("not a number of pixels: {}", value));
      options.size = *size;
      continue;
    }
    positional.push_back(arg);
  }
  if (positional.size() != 2) return std::unexpected(std::string(USAGE));
  options.input = std::string(positional[0]);
  options.output = std::string(positional[1]);
  return options;
}

}  // namespace tavro::thumbnailer
