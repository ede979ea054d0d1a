#include "ui/menus/recent_entries.h"

#include <system_error>

#include "base/utf8.h"

namespace tavro::ui::menus {

RecentEntry recent_entry(const std::filesystem::path& path) {
  RecentEntry e;
  e.hover = base::text::replace_invalid_utf8(path.native());
  const auto name = path.filename();
  // The root, a folder path ending in a separator and a path ending in ".." name no file.
  if (name.empty() || name == "." || name == "..") {
    e.text = e.hover;
  } else {
    e.text = base::text::replace_invalid_utf8(name.native());
  }
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  e.usable = !ec && std::filesystem::is_regular_file(status);
  return e;
}

}  // namespace tavro::ui::menus
