#pragma once
// app/settings_window/settings_window.h: the Settings window room of the App: the settings in
// force and saved (the copy last applied, the save that falls due 600 ms after the last change,
// the save jobs, the exit's write; settings_sync.h) and the theme choice the boards draw with
// while the window previews it (theme_preview_state.h). One class owns it (`SettingsWindow`); the
// Core keeps it, routes the room's commands to it, calls its frame and exit steps, and hands it
// what it needs of the rest (`Needs`) at each call.
//
// What follows a changed setting in the rest of the App stays the Core's: the room asks it
// through `Needs` (the update check's cells, the board's labels and look, the keys, the
// analysis's budgets and move classes). The language, the coordinate style and the crash reports'
// consent are the process's own and the room sets them itself.
//
//   sink.push(app::settings_window::SetThemePreview{display});
//   if (const auto& shown = view.settings_window().theme_preview().display) ...
//   if (view.settings_window().sync().persist_withheld) ... the file is not written
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/settings_window/settings_sync.h"
#include "app/settings_window/theme_preview_state.h"
#include "base/atomic_write.h"
#include "keymap/keymap.h"
#include "runtime/runtime.h"
#include "settings/settings.h"

namespace tavro::app::settings_window {

// ---- The room's commands --------------------------------------------------------------------
// The tab the Settings window shows (it opens on it again; Customize… of the shortcuts sets Keys).
struct SetSettingsTab {
  std::uint8_t tab = 1;
};
// The display settings the boards draw with while a theme choice is previewed (none: the stored
// ones).
struct SetThemePreview {
  std::optional<settings::DisplaySection> display;
};
using Command = std::variant<SetSettingsTab, SetThemePreview>;

// What the room is handed at each call.
struct Needs {
  // The record the Settings window edits in place; its numbers that are not finite are put back.
  settings::Settings& settings;
  // The App's clock now (the injected one in tests).
  std::chrono::steady_clock::time_point now;
  // Where the save jobs run.
  runtime::BackgroundRuntime& runtime;
  // The tab the window opens on, which the windows' room keeps with the others' tabs.
  std::function<void(std::uint8_t tab)> open_on_tab;
  // What follows the settings in the rest of the App, called in this order after a change outside
  // the `ui` section (and the first four once at the start): the update check's switch and
  // channel, the board's label sequence starting again at its first label, the board's look from
  // the display settings, the keys in force when they changed, then the analysis's budgets,
  // query options and move classes.
  std::function<void(const settings::Settings& settings)> copy_update_cells;
  std::function<void(const std::string& first)> restart_labels;
  std::function<void(const settings::DisplaySection& display)> show_board_theme;
  std::function<void(keymap::Keymap keymap)> set_keymap;
  std::function<void()> apply_analysis_settings;
};

// What the App was started with, for the room's start.
struct Start {
  // The record the App was created with (its analysis numbers already repaired).
  settings::Settings applied;
  // The file could not be read at start: it is never written.
  bool persist_withheld = false;
  std::optional<std::filesystem::path> settings_path;
  // Where the save jobs report how they went.
  runtime::UiEventSender report_to;
};

class SettingsWindow {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // Once, when the App is built: the applied copy is the record the App was created with; the
  // process's settings and the rest of the App follow the record in force.
  void start(Start start, const Needs& needs);
  // Once per frame, at its end: a change is re-applied and its save scheduled, a save due is
  // started.
  Step apply_changes(const Needs& needs);
  // The exit path's write: waits up to `wait_limit` for the running save job, then, when a save
  // is waiting or the record differs from the applied copy, writes it on this thread (unless
  // saving is withheld or there is no path). The write's result when it wrote; a failure is
  // logged ("could not write {}: {}") and shown nowhere.
  std::optional<std::expected<void, base::IoError>> save_at_exit(
      const Needs& needs, std::chrono::milliseconds wait_limit = EXIT_WAIT);

  [[nodiscard]] const SettingsSyncState& sync() const { return sync_; }
  [[nodiscard]] const ThemePreviewState& theme_preview() const { return theme_preview_; }
  // The sync's state itself, for the tests that stage a save still running or a file that could
  // not be read.
  [[nodiscard]] SettingsSyncState& sync_mut() { return sync_; }

 private:
  // The steps of a change outside the `ui` section, in order; the toolkit's parts are flagged in
  // the step for the window to carry out.
  void reapply(const settings::Settings& before, Step& step, const Needs& needs);

  SettingsSyncState sync_;
  ThemePreviewState theme_preview_;
};

}  // namespace tavro::app::settings_window
