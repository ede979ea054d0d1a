#pragma once
// app/startup/args.h: the command line of `tavro`.
//
//   tavro [OPTIONS] [FILE | URL]
// Options are compared byte for byte; the loop stops at the first of help, version or an unknown
// option. After "--" every argument is a file or a link.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::app::startup {

inline constexpr std::string_view VERSION_TEXT = "Tavro.AI 0.6.2";
inline constexpr std::string_view RELEASE_NAME = "tavro-app@0.6.2";
extern const std::string_view USAGE;

struct Flags {
  bool clear_settings = false;
  bool new_instance = false;
  bool operator==(const Flags&) const = default;
};

struct StartupArgs {
  std::optional<std::filesystem::path> sgf;
  std::optional<std::string> link;
  std::optional<std::string> locale;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> screenshots;
  std::optional<std::uint32_t> move;
  Flags flags;
  bool operator==(const StartupArgs&) const = default;
};

namespace parsed {
struct Run {
  StartupArgs args;
};
struct Help {};
struct Version {};
struct UnknownOption {
  std::string argument;
};
}  // namespace parsed
using ParseResult = std::variant<parsed::Run, parsed::Help, parsed::Version, parsed::UnknownOption>;

// The environment's part: TAVRO_DATA_DIR (raw bytes) and TAVRO_LOCALE (when valid UTF-8).
StartupArgs args_from_environment(const char* data_dir, const char* locale);

// The option loop, starting from what the environment gave.
ParseResult parse_args(const std::vector<std::string>& args, StartupArgs initial = {});

// A decimal unsigned 32-bit number with an optional leading '+'; none for anything else.
std::optional<std::uint32_t> parse_move(std::string_view text);

// "tavro: unknown option {}\nTry 'tavro --help' for the options.\n"
std::string unknown_option_text(std::string_view argument);

}  // namespace tavro::app::startup
