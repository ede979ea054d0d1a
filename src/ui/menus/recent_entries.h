#pragma once
// ui/menus/recent_entries.h: how File › Open Recent shows one recent record: its name, the path
// on hover, greyed when the file is gone.
//
// Not for the list of recent records (the settings keep it) nor for opening one
// (documents::OpenRecord).
//
//   for (const auto& p : recent) { auto e = menus::recent_entry(p); ... e.text, e.usable ... }

#include <filesystem>
#include <string>

namespace tavro::ui::menus {

struct RecentEntry {
  // The file name, decoded leniently; the whole path when it has no file name.
  std::string text;
  // The whole path, for the row's hover text.
  std::string hover;
  // The path names an existing regular file now (only looked up, never opened).
  bool usable = false;
};
RecentEntry recent_entry(const std::filesystem::path& path);

}  // namespace tavro::ui::menus
