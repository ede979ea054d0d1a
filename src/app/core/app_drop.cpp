// Files and text dropped on the window: the first file opens (an open still under way is
// abandoned, so its late result cannot replace the dropped game), the others are reported; a
// dropped text is read like a pasted one, so a dropped web link opens Open from URL.
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/files/places.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::frame";
}  // namespace

void Core::abandon_pending_open() {
  // A game parked behind the Replace this game? question goes without being applied.
  cancel_pending();
  // A record or link load still running: its result no longer matches and is dropped.
  files_.loads.start();
  if (files_.url.downloading) {
    files_.url.ticket += 1;
    files_.url.downloading = false;
  }
}

void Core::open_dropped(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return;
  const auto& first = files.front();
  const auto others = files.size() - 1;
  base::log::info(TARGET, "files dropped",
                  {base::log::field("first", first.string()),
                   base::log::field("others", static_cast<std::int64_t>(others))});
  if (others > 0) {
    notices_.warn(notices::message("files-drop-others", {{"name", files::path_label(first)},
                                                         {"count", std::to_string(others)}}));
  }
  abandon_pending_open();
  open_path(first);
}

void Core::drop_text(std::string text) {
  base::log::info(TARGET, "text dropped",
                  {base::log::field("bytes", static_cast<std::int64_t>(text.size()))});
  paste_text(std::move(text));
}

}  // namespace tavro::app::core
