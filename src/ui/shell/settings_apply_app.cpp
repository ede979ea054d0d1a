/*
 * Puts settings into force on the toolkit, in full at start and in part after a change. At start
 * the languages come first, because the fonts are chosen for the language then current. Later the
 * App's pass returns a Step, and only the toolkit work flagged in it is done.
 */
#include "ui/shell/settings_apply_app.h"

#include "app/core/app.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/queries.h"
#include "ui/frame/settings_apply.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::shell {

void apply_languages(const std::optional<std::filesystem::path>& settings_folder,
                     const std::optional<std::string>& locale, const settings::Settings& settings) {
  namespace sync = app::settings_window;
  if (settings_folder) i18n::set_overlay(sync::read_overlay(*settings_folder / "translations"));
  i18n::set_languages(sync::requested_languages(locale, settings.display.language));
}

void apply_at_start(toolkit::Context& ui,
                    const std::optional<std::filesystem::path>& settings_folder,
                    const std::optional<std::string>& locale, const settings::Settings& settings) {
  apply_languages(settings_folder, locale, settings);
  fonts::install(ui, i18n::current_language());
  frame::access::register_combo_states(ui);
  i18n::coordinates::set_style_setting(settings.display.coordinates);
  {
    // The interface zooms through the settings only (View › Zoom In and its keys).
    auto* previous = toolkit::current_context();
    // The toolkit's io() belongs to the current context, so this one is made current for the call
    // and the earlier one, if there was one, is put back.
    ui.make_current();
    toolkit::io().set_font_allow_user_scaling(false);
    if (previous != nullptr) toolkit::set_current_context(previous);
  }
  frame::apply_interface(settings, ui);
}

// The language is not switched here: the fonts follow whichever is in force, so the App's pass has
// to run first. The discard requests keep a frame laid out with the old texts or coordinates from
// being shown.
void carry_out(const app::settings_window::Step& step, const settings::Settings& settings,
               toolkit::Context& ui) {
  namespace sync = app::settings_window;
  if (step.language_changed) {
    fonts::install(ui, i18n::current_language());
    ui.request_discard(std::string(sync::LANGUAGE_CHANGED));
  }
  if (step.coordinates_changed) ui.request_discard(std::string(sync::COORDINATES_CHANGED));
  if (step.interface_due) frame::apply_interface(settings, ui);
  if (step.repaint_after) ui.request_repaint_after(*step.repaint_after);
}

app::settings_window::Step apply_settings_changes(app::core::App& app, toolkit::Context& ui) {
  auto step = app.apply_settings_changes();
  // The settings are read after the pass, so the interface is styled from the record as the pass
  // left it.
  carry_out(step, app.view().settings(), ui);
  return step;
}

}  // namespace tavro::ui::shell
