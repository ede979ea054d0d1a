/*
 * Turns the environment and the argument list into start options, or into a request to stop for
 * help, the version or an unknown option. The environment's values form the starting record, so
 * options on the command line replace them. Arguments are read once from left to right, and a
 * later value overrides an earlier one.
 */
#include "app/startup/args.h"

#include <limits>

#include "platform/single_instance/single_instance.h"

namespace tavro::app::startup {

const std::string_view USAGE =
    "Usage: tavro [OPTIONS] [FILE | URL]\n"
    "\n"
    "Opens a game record, or the game at a web address, for review. While\n"
    "Tavro.AI is already running, the record opens there instead.\n"
    "\n"
    "Options:\n"
    "      --move <N>           open the record at the main line's move N\n"
    "      --locale <TAG>       show the app in this language, such as ko\n"
    "      --data-dir <DIR>     keep settings, engines and caches in DIR\n"
    "      --new-instance       start another Tavro.AI beside the one running\n"
    "      --clear-settings     delete the stored settings before starting\n"
    "      --screenshots <DIR>  draw every documented scene into DIR, then exit\n"
    "  -h, --help               print this help and exit\n"
    "  -V, --version            print the version and exit\n"
    "      --                   read every later argument as a file or link,\n"
    "                           even one that starts with -\n";

StartupArgs args_from_environment(const char* data_dir, const char* locale) {
  StartupArgs a;
  // An empty variable counts as unset. The path's bytes are taken without the encoding check the
  // locale gets.
  if (data_dir != nullptr && *data_dir != '\0') a.data_dir = std::filesystem::path(data_dir);
  if (locale != nullptr && platform::single_instance::is_utf8(locale))
    a.locale = std::string(locale);
  return a;
}

std::optional<std::uint32_t> parse_move(std::string_view text) {
  // One plus is dropped: "+12" gives 12, while "+" alone and "++12" give none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
    // 4294967295 is accepted and 4294967296 gives none.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

namespace {
bool is_link(std::string_view a) {
  auto starts = [&](std::string_view prefix) {
    if (a.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = a[i];
      // Only the argument is lowered, ASCII letters alone, so the prefixes must be written in
      // lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}
}  // namespace

ParseResult parse_args(const std::vector<std::string>& args, StartupArgs a) {
  bool positional_only = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool positional = positional_only;
    if (!positional_only) {
      // Takes the next argument and moves the loop past it, so "--move 12" does not leave 12 to be
      // read as a file. The next argument is taken even if it starts with a dash; at the end of
      // the list there is none.
      auto value = [&]() -> std::optional<std::string> {
        if (i + 1 < args.size()) return args[++i];
        return std::nullopt;
      };
      if (arg == "--") {
        positional_only = true;
        continue;
      } else if (arg == "-h" || arg == "--help") {
        return parsed::Help{};
      } else if (arg == "-V" || arg == "--version") {
        return parsed::Version{};
      } else if (arg == "--move") {
        auto v = value();
        // A missing or unreadable number clears the move, even one set by an earlier --move.
        a.move = v ? parse_move(*v) : std::nullopt;
      } else if (arg == "--locale") {
        a.locale = value();
      } else if (arg == "--data-dir") {
        auto v = value();
        a.data_dir = v ? std::optional<std::filesystem::path>(*v) : std::nullopt;
      } else if (arg == "--screenshots") {
        auto v = value();
        a.screenshots = v ? std::optional<std::filesystem::path>(*v) : std::nullopt;
      } else if (arg == "--new-instance") {
        a.flags.new_instance = true;
      } else if (arg == "--clear-settings") {
        a.flags.clear_settings = true;
      } else if (arg.size() >= 5 && arg.compare(0, 5, "-psn_") == 0) {
        // a process serial number some launchers add: ignored
      } else if (!arg.empty() && arg.front() == '-') {
        return parsed::UnknownOption{arg};
      } else {
        positional = true;
      }
    }
    if (positional) {
      // An empty argument names nothing (a launcher's field for a file left empty): the record
      // or link named beside it, if any, is opened.
      if (arg.empty()) continue;
      // File and link exclude each other and the last non-empty one wins: "a.sgf" followed by a
      // web address leaves only the link.
      if (is_link(arg)) {
        a.link = arg;
        a.sgf.reset();
      } else {
        a.sgf = std::filesystem::path(arg);
        a.link.reset();
      }
    }
  }
  return parsed::Run{std::move(a)};
}

std::string unknown_option_text(std::string_view argument) {
  return "tavro: unknown option " + std::string(argument) +
         "\nTry 'tavro --help' for the options.\n";
}

}  // namespace tavro::app::startup
