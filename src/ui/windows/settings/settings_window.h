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
#include "app/core/command.h"
#include "app/core/view.h"
#include "app/core/windows_registry.h"
#include "ui/dock/image_dialog.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::settings {

// The window on the frames it is open; `images`: the picture dialog's asker (the dock's too).
app::core::WindowResult draw(window_kit::WindowCall& call, dock::ImageDialogState& images);

// After the windows: keeps what was offered this frame, then puts the preview in force or takes
// it back (the boards' display through settings_window::SetThemePreview). The stored settings are
// never touched.
void theme_preview_step(toolkit::Context& ui, const app::core::View& app,
                        app::core::CommandSink& commands);

}  // namespace tavro::ui::windows::settings
