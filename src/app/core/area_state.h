#pragma once
// app/core/area_state.h: what the dock drawing and the area frames keep in the App between frames
// (App state, app.states().area_frame).
//
// - the previews a menu row keeps asking for (a background or an editor on one area), each
//   lasting as long as it is renewed every frame;
// - the panel flash (an area outlined for 0.8 s after a menu brought it into view);
// - the layout as it was when a gap drag started (one undo step per drag);
// - each window's rectangles of the last layout pass, for the commands that need them;
// - which editor kinds have been drawn this frame (the first area of a kind resets the kind's
//   shared hover state).
#include <bitset>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "docking/history.h"
#include "docking/layouts.h"
#include "docking/popout.h"
#include "settings/settings.h"

namespace tavro::app {

struct PanelFlash {
  docking::AreaRef area;
  std::chrono::steady_clock::time_point start;
};
inline constexpr std::chrono::milliseconds PANEL_FLASH_TIME{800};

// A window's last layout: the rectangle its areas were laid out in, the areas and the dividers.
struct WindowAreaRects {
  docking::WindowRef window;
  docking::Rect laid_out_in;
  docking::TreeRects rects;
};

struct AreaFrameState {
  std::optional<std::pair<docking::AreaRef, docking::Background>> background_preview;
  bool background_preview_set = false;
  std::optional<std::pair<docking::AreaRef, docking::Editor>> editor_preview;
  bool editor_preview_set = false;
  std::optional<PanelFlash> flash;
  std::optional<docking::LayoutSnapshot> pending_resize;
  std::vector<WindowAreaRects> window_rects;
  std::bitset<32> kinds_drawn;  // by EditorKind, this frame
  // The help page an area asked for (the help window opens on it), taken by the help window.
  std::optional<std::string> help_page;

  [[nodiscard]] const WindowAreaRects* rects_of(const docking::WindowRef& w) const {
    for (const auto& r : window_rects)
      if (r.window == w) return &r;
    return nullptr;
  }
};

// The stored layouts as read at start, so that the ones that could not be read are written back
// as they were stored.
struct AreaLayoutsState {
  std::optional<docking::StoredLayout> main_read;
  docking::StoredSavedLayouts saved;
  // The values as stored, written back while their layout is the one they were read as.
  settings::JsonValue stored_main;
  std::vector<settings::SavedLayout> stored_saved;
  // The texts last written into the settings, so an unchanged layout costs no settings write.
  std::string written_main;
  std::string written_saved;
  std::string written_popouts;
};

}  // namespace tavro::app
