#pragma once
// runtime/launch.h: what a later launch of the program asks of the copy that is running.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace tavro::runtime {

struct Launch {
  struct Path {
    std::filesystem::path path;  // absolute path of a record file
    bool operator==(const Path&) const = default;
  };
  struct Link {
    std::string url;  // web address
    bool operator==(const Link&) const = default;
  };
  struct Show {  // nothing to open; bring the window forward
    bool operator==(const Show&) const = default;
  };
  std::variant<Path, Link, Show> request = Show{};

  bool operator==(const Launch&) const = default;

  // A link wins; else the record path made absolute against the current folder without touching the
  // file system (the path as given when that fails); else Show.
  static Launch from_args(const std::optional<std::filesystem::path>& sgf,
                          const std::optional<std::string>& link);
};

// "Path /abs/x.sgf", "Link https://...", "Show": for logs.
std::string to_string(const Launch& launch);

}  // namespace tavro::runtime
