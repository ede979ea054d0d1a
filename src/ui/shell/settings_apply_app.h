#pragma once
// ui/shell/settings_apply_app.h: the window's side of the settings in force: applying them once
// when the App is created (edited messages, languages, fonts, plug-ins, coordinate style, the
// interface) and carrying out, every frame at its end, what the App's pass over a changed record
// asks of the toolkit (fonts and a discarded frame after a language change, the interface
// restyled, a repaint when the save falls due).
//
//   shell::apply_at_start(ui, settings_folder, locale, app.settings());   // once
//   shell::apply_settings_changes(app, ui);                             // end of every frame

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings_window/settings_sync.h"
#include "settings/settings.h"
#include "ui/toolkit/context.h"

namespace tavro::app::core {
class App;
}

namespace tavro::ui::shell {

// Before the App is created, so that what it says while it starts (the engine's first status, a
// notice) is in the interface's language: the overlay of edited messages from `settings_folder`'s
// "translations" and the interface languages (the override first).
void apply_languages(const std::optional<std::filesystem::path>& settings_folder,
                     const std::optional<std::string>& locale, const settings::Settings& settings);

// Once, when the App is created: the overlay of edited messages from `settings_folder`'s
// "translations" (none without a folder), the interface languages (the override first), the
// fonts of the language in force, the accessibility plug-in, the coordinate style, the toolkit's
// own zoom keys off, and the interface.
void apply_at_start(toolkit::Context& ui,
                    const std::optional<std::filesystem::path>& settings_folder,
                    const std::optional<std::string>& locale, const settings::Settings& settings);

// What the toolkit does about one pass of the App's settings propagation.
void carry_out(const app::settings_window::Step& step, const settings::Settings& settings,
               toolkit::Context& ui);

// The pass and its toolkit side: once per frame, at the end of the frame.
app::settings_window::Step apply_settings_changes(app::core::App& app, toolkit::Context& ui);

}  // namespace tavro::ui::shell
