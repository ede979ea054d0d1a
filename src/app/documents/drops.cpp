// Files and text dropped on the window: the first file opens (an open still under way is
// abandoned, so its late result cannot replace the dropped game), the others are reported; a
// dropped text is read like a pasted one, so a dropped web link opens Open from URL.
#include "app/documents/documents.h"
#include "app/files/places.h"
#include "base/log.h"

namespace tavro::app::documents {

namespace {
constexpr std::string_view DROPS_TARGET = "tavro_app::app::frame";
}  // namespace

void Documents::open_dropped(const std::vector<std::filesystem::path>& files, const Needs& needs) {
  if (files.empty()) return;
  const auto& first = files.front();
  const auto others = files.size() - 1;
  base::log::info(DROPS_TARGET, "files dropped",
                  {base::log::field("first", first.string()),
                   base::log::field("others", static_cast<std::int64_t>(others))});
  if (others > 0) {
    needs.notices.warn(notices::message("files-drop-others", {{"name", files::path_label(first)},
                                                              {"count", std::to_string(others)}}));
  }
  abandon_pending_open();
  open_path(first, needs);
}

void Documents::drop_text(std::string text, const Needs& needs) {
  base::log::info(DROPS_TARGET, "text dropped",
                  {base::log::field("bytes", static_cast<std::int64_t>(text.size()))});
  paste_text(std::move(text), needs);
}

}  // namespace tavro::app::documents
