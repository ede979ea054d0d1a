#pragma once
// app/settings_window/settings_sync.h: the settings in force and saved, the Settings window
// room's side (no toolkit here): what the room keeps of them and the steps that need no App.
//
// The interface edits the App's settings record in place. Once per frame, at the end of the
// frame, `SettingsWindow::apply_changes` compares the record with the copy last applied: when
// they differ it re-applies what depends on a changed setting (unless only the `ui` section
// changed, which nothing derived reads), takes a new copy and moves the save to 600 ms after this
// change. When the save falls due it starts the background job "settings save", chained after the
// previous one, so saves land in start order and the newest record is written last. What the
// toolkit must do about the change (fonts and a discarded frame after a language change, the
// interface restyled, a repaint when the save falls due) comes back in the step record; the
// window's side (shell/settings_apply_app.h) carries it out.
//
// At exit `SettingsWindow::save_at_exit` waits, bounded, for the running save job, then writes an
// unsaved change on the calling thread (never when saving is withheld or there is no settings
// path).
//
//   room.start(std::move(start), needs);          // once, when the App is built
//   auto step = room.apply_changes(needs);        // every frame, at its end
//   room.save_at_exit(needs);                     // in the exit path

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/atomic_write.h"
#include "i18n/language.h"
#include "runtime/runtime.h"
#include "settings/save_chain.h"
#include "settings/settings.h"

namespace tavro::app::settings_window {

// What the settings propagation keeps in the room.
struct SettingsSyncState {
  settings::Settings applied;  // the record as it was last applied
  std::optional<std::chrono::steady_clock::time_point> save_deadline;
  bool persist_withheld = false;  // the file could not be read at start: never write it
  std::optional<std::filesystem::path> settings_path;
  settings::SaveJobHandle save_task;  // the most recently started save job
  std::uint64_t saves_started = 0;
  runtime::UiEventSender report_to;  // where the save jobs report how they went
};

inline constexpr std::chrono::milliseconds SAVE_DELAY = settings::SAVE_DELAY;
inline constexpr std::chrono::seconds EXIT_WAIT{5};
inline constexpr std::string_view LOG_TARGET = "tavro_app::app::settings_sync";
inline constexpr std::string_view LANGUAGE_CHANGED = "the language changed";
inline constexpr std::string_view COORDINATES_CHANGED = "the coordinate style changed";

// The interface languages asked for, most wanted first: the override (from --locale or
// TAVRO_LOCALE), the language setting, then the system's preferred locale; texts that are not
// language tags are dropped.
std::vector<i18n::LanguageId> requested_languages(const std::optional<std::string>& override_tag,
                                                  std::string_view language,
                                                  std::optional<i18n::LanguageId> system);
std::vector<i18n::LanguageId> requested_languages(const std::optional<std::string>& override_tag,
                                                  std::string_view language);

// The user's edited messages in `folder`: every readable "<tag>.ftl" whose name is a language
// tag, in byte order of the names; an unreadable folder gives none.
std::vector<std::pair<i18n::LanguageId, std::string>> read_overlay(
    const std::filesystem::path& folder);

// True when the two records differ in the `ui` section and in nothing else.
bool only_ui_changed(const settings::Settings& a, const settings::Settings& b);

// Puts the display and ui numbers that are not finite back to their defaults (a NaN scale would
// make the record differ from every copy of itself, and JSON cannot hold it); true when one was
// replaced. The analysis numbers have their own repair (app/preferences/settings_changes.h).
bool repair_interface_numbers(settings::Settings& s);

// What one frame's pass did, and what the toolkit has to do about it.
struct Step {
  bool changed = false;              // the record differed from the applied copy
  bool only_ui = false;              // ... only in the `ui` section: nothing was re-applied
  bool language_changed = false;     // install the fonts, discard the frame
  bool coordinates_changed = false;  // discard the frame
  bool interface_due = false;        // apply the interface (theme, scale, memory values)
  bool save_started = false;
  std::optional<std::chrono::milliseconds> repaint_after;  // the save falls due then
};

// Starts the "settings save" job on `runtime`: it waits for `previous`, writes `settings` to
// `path` on the blocking pool and posts one SettingsSaved event with its outcome to `report_to`.
settings::SaveJobHandle save_job(settings::Settings settings, std::filesystem::path path,
                                 settings::SaveJobHandle previous,
                                 runtime::BackgroundRuntime& runtime,
                                 const runtime::UiEventSender& report_to);

}  // namespace tavro::app::settings_window
