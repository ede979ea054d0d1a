#pragma once
// ui/windows/settings/settings_window.h: the Settings window (General, Analysis, Theme, Display and
// Shortcuts over a working copy of the settings) and the frame's step that puts a previewed theme
// in force and takes it back.
//
// The window answers through the sink of its call: the edited record as a whole
// (preferences::ReplaceSettings), its tab, a new experience as the layout switch; Restore defaults
// is the window's outcome. Not here: the rules of the pages without drawing (app/settings_form),
// the picture dialog the Theme page asks (ui/dock/image_dialog.h).
//
//   auto result = settings_ui::draw(call, ui_states.dock.image_dialog);   // while open
//   settings_ui::theme_preview_step(ui, app, sink);                         // after the windows
//   settings_ui::note_pointer_scale(ui);                                    // before drawing
#include <optional>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/core/windows_registry.h"
#include "ui/dock/image_dialog.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::settings {

// The window on the frames it is open; `images`: the picture dialog's asker (the dock's too).
app::core::WindowResult draw(window_kit::WindowCall& call, dock::ImageDialogState& images);

// While the Settings window is inside the main window, before it is laid out: the guard of a drag
// of the interface scale. A drag held on the Display tab gives the window's layer the scale that
// brings this frame's pointer to the window's widgets where the user sees them, and says where the
// window is held and the scale its layer is painted at once laid out, so that it stays the size
// and in the place it had as the drag began while the rest of the interface follows the drag.
// Without one (the button let go, another tab) the drag ends and the layer's scale is 1; in the
// frame it ends the window is put at its new size with its top-left corner where it began on the
// screen, moved in as far as it must to stay inside the main window.
struct ScaleGuard {
  float scale_after = 1.0F;           // the layer's scale once the window is laid out
  std::optional<toolkit::Rect> held;  // where the window stands this frame (toolkit units)
};
ScaleGuard scale_drag_guard(toolkit::Context& ui, toolkit::Id layer, bool display_tab);
// After the windows, every frame: a drag of the scale whose window was not drawn inside the main
// window in this frame (closed, or moved into a window of its own) ends; its layer's scale is 1.
void end_unguarded_scale_drag(toolkit::Context& ui);

// Before the frame's drawing: with a pointer move or button in this frame's input, keeps the
// pixels per point at which the frame's pointer positions are measured (the window's own, else the
// one kept before, else 1, times the zoom) under pointer_scale_id().
void note_pointer_scale(toolkit::Context& ui);
toolkit::Id pointer_scale_id();

// After the windows: keeps what was offered this frame, then puts the preview in force or takes
// it back (the boards' display through settings_window::SetThemePreview). The stored settings are
// never touched.
void theme_preview_step(toolkit::Context& ui, const app::core::View& app,
                        app::core::CommandSink& commands);

}  // namespace tavro::ui::windows::settings
