// The Settings window room's side in the Core: what the room is handed at each call (what follows
// a changed setting in the rest of the App stays the Core's) and its start when the App is built.
#include <mutex>
#include <string>
#include <utility>

#include "app/board/board_draw_theme.h"
#include "app/core/core.h"
#include "app/preferences/settings_changes.h"
#include "services/update_check.h"

namespace tavro::app::core {

// Gives the settings window callbacks that carry a changed setting to the update check, the board,
// the keymap and the analysis. The window's start repairs the analysis numbers first, then passes
// them on as the applied settings together with a bundle built here. The callbacks hold the Core
// by pointer and must not outlive it.
settings_window::Needs Core::settings_window_needs() {
  return settings_window::Needs{
      .settings = settings(),
      .now = now(),
      .runtime = *runtime_,
      .open_on_tab = [this](std::uint8_t tab) { questions_.set_settings_tab(tab); },
      .copy_update_cells =
          [this](const settings::Settings& s) {
            const auto& cells = updates_.cells();
            // Without cells there is nothing to copy the settings into.
            if (!cells) return;
            cells->auto_check.store(s.update.check);
            const auto channel = s.engine.channel == settings::Channel::Beta
                                     ? services::updates::Channel::Beta
                                     : services::updates::Channel::Stable;
            // The channel is written under its lock, while auto_check is stored on its own before
            // it; the two do not change as one step.
            std::lock_guard lock(cells->channel_lock);
            cells->channel = channel;
          },
      .restart_labels = [this](const std::string& first) { board_.restart_labels(first); },
      .show_board_theme =
          [this](const settings::DisplaySection& display) {
            const board::BoardDrawTheme theme = board::board_theme_from_settings(display);
            // An equal theme is not set again, so an unrelated display change leaves the board's
            // theme alone.
            if (!(board_.states().board_draw_theme == theme)) board_.set_draw_theme(theme);
          },
      .set_keymap = [this](keymap::Keymap keymap) { preferences_.set_keymap(std::move(keymap)); },
      .apply_analysis_settings =
          [this] {
            const preferences::Needs needs = preferences_needs();
            preferences_.apply_settings_changes(needs);
            preferences_.apply_class_settings(needs);
          },
  };
}

void Core::start_settings_window(const startup::Startup& startup) {
  // The repair changes values in place and the startup data is const, so it works on a copy.
  settings::Settings applied = startup.settings;
  (void)preferences::repair_analysis_numbers(applied);
  settings_window_.start(settings_window::Start{.applied = std::move(applied),
                                                .persist_withheld = startup.persist_withheld,
                                                .settings_path = startup.settings_path,
                                                .report_to = sender_},
                         settings_window_needs());
}

}  // namespace tavro::app::core
