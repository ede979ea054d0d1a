#pragma once
// ui/dock/areas_frame_state.h: what the dock drawing keeps of its areas between frames beside
// the layout (the dock's own state, DockStates::frame):
//
// - the previews a menu row keeps asking for (a background or an editor on one area), each
//   lasting as long as it is renewed every frame;
// - the layout as it was when a gap drag started (one undo step per drag);
// - each window's rectangles of the last layout pass, for the area gesture across windows;
// - which editor kinds have been drawn this frame (the first area of a kind resets the kind's
//   shared hover state).
//
// Not for what the App acts on: the panel flash and the help page an area asked for are the
// App's (app/layout/area_state.h).
//
//   if (const auto* laid = frame.rects_of(window)) ... laid->rects.leaves
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "docking/history.h"
#include "docking/popout.h"
#include "docking/tree.h"

namespace tavro::ui::dock {

// A window's last layout: the rectangle its areas were laid out in, the areas and the dividers.
struct WindowAreaRects {
  docking::WindowRef window;
  docking::Rect laid_out_in;
  docking::TreeRects rects;
};

struct AreasFrameState {
  std::optional<std::pair<docking::AreaRef, docking::Background>> background_preview;
  bool background_preview_set = false;
  std::optional<std::pair<docking::AreaRef, docking::Editor>> editor_preview;
  bool editor_preview_set = false;
  std::optional<docking::LayoutSnapshot> pending_resize;
  std::vector<WindowAreaRects> window_rects;
  std::bitset<32> kinds_drawn;  // by EditorKind, this frame

  [[nodiscard]] const WindowAreaRects* rects_of(const docking::WindowRef& w) const {
    for (const auto& r : window_rects)
      if (r.window == w) return &r;
    return nullptr;
  }
};

}  // namespace tavro::ui::dock
