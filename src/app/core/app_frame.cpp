// The App's share of the frame's bookkeeping: the repaints its deadlines ask for, the commands the
// frame cannot carry out yet, and the preparation of the documented scenes.
#include <fmt/format.h>

#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view APP_FRAME_TARGET = "tavro_app::app::frame";
}  // namespace

std::string_view to_string(NotCarriedOut reason) {
  switch (reason) {
    case NotCarriedOut::FindBarMissing:
      return "there is no find bar to step through";
  }
  return "unknown";
}

void Core::ask_repaint_at(std::chrono::steady_clock::time_point at) {
  if (!frame_book_.repaint_at || at < *frame_book_.repaint_at) frame_book_.repaint_at = at;
}

std::optional<std::chrono::milliseconds> Core::take_repaint_delay() {
  auto at = std::exchange(frame_book_.repaint_at, std::nullopt);
  if (!at) return std::nullopt;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(*at - now());
  return std::max(left, std::chrono::milliseconds(0));
}

void Core::take_unserved_requests() {
  // Find Next, Find Previous and the tree panel's up and down moves were served when their
  // commands ran (run_command); the room clears their steps.
  const auto taken = questions_.take_unserved();
  if (taken.open_record) apply_file_browser(file_browser::OpenBrowser{files::PickerKind::Record});
  if (taken.import_layout) layout_.ask_dialog(true, layout_needs());
  if (taken.export_layout) layout_.ask_dialog(false, layout_needs());
  // The running update check was woken when the command ran; the flag only says the user asked.
  if (taken.update_check_by_user) {
    base::log::debug(APP_FRAME_TARGET, "update check asked by the user");
  }
}

void Core::prepare_scenes() {
  questions_.requests_mut().engine_status_popover = false;
  notice_board_.list().clear();
  const auto line = session().game().main_line();
  if (!line.empty())
    session_room_.select_node(line[std::min<std::size_t>(37, line.size() - 1)], session_needs());
}

}  // namespace tavro::app::core
