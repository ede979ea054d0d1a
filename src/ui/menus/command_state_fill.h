#pragma once
// ui/menus/command_state_fill.h: the frame's view of what the commands would act on, read from
// the App once per frame before anything is drawn.
//
// The area and mode parts are cheap and filled every frame (the command strip and the board's
// overlay read them); the document part walks the tree around the current node and is filled
// only while a menu may show it (a popup is open, the pointer is on the bar, or a menu is about to
// open from the keyboard). Without it every document rule lets its command run.
//
//   auto state = menus::fill_command_state(app, cache, /*with_document=*/ui.popup_open());
//   if (keymap::enabled(state, keymap::Action::StepBack)) ...
//
// Not here: what the rules make of the parts (keymap/command_state.h), the commands themselves.

#include "keymap/command_state.h"

namespace tavro::app::core {
class View;
}  // namespace tavro::app::core

namespace tavro::ui::menus {

struct DocumentPartCache;  // document_part_cache.h

// The two zoom judgements, from the interface scale: a step of 0.05 kept within 0.5 and 3.0.
struct ZoomFlags {
  bool can_zoom_in = false;
  bool can_zoom_out = false;
  bool scale_not_100 = false;
};
ZoomFlags zoom_flags(float scale);

keymap::AreaPart area_part(const app::core::View& app);
keymap::ModePart mode_part(const app::core::View& app);
// The document part, read back from the cache when nothing it depends on changed.
keymap::DocumentPart document_part(const app::core::View& app, DocumentPartCache& cache);
// The document part walked afresh, the tree laid out anew (what document_part keeps).
keymap::DocumentPart derive_document_part(const app::core::View& app);

keymap::CommandState fill_command_state(const app::core::View& app, DocumentPartCache& cache,
                                        bool with_document);

}  // namespace tavro::ui::menus
