#pragma once
// app/preferences/preferences.h: the preferences room of the App: the settings record in force
// (the Settings window, the menus and the panels edit it), the keymap in force and the analysis
// settings as last applied, with the frame's check that takes a change of them to the open game's
// analysis (settings_changes.h). One class owns it (`Preferences`); the Core keeps it, routes the
// room's command to it and hands it what it needs of the rest (`Needs`) at each call.
//
// What belongs to other parts stays theirs: the room sets the session's configuration and marks
// the document for a redraw, and asks through `Needs` for the budgets to be put in force and the
// review report to be made again. Saving the record is the Settings window room's.
//
//   sink.push(app::preferences::ReplaceSettings{std::move(edited)});
//   prefs.apply_settings_changes(needs);   // every frame: false when nothing the analysis reads
//                                          // changed
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "app/preferences/settings_changes.h"
#include "app/session/document.h"
#include "app/session/session.h"
#include "engine/planning.h"
#include "keymap/keymap.h"
#include "settings/settings.h"

namespace tavro::app::preferences {

// The interface scale after a zoom step: 1.0 without a step; otherwise the nearest multiple of
// 0.05 (20 for a scale that is not a finite number) moved by the step, clamped to 0.5 .. 3.0.
float zoom_scale(float scale, std::optional<int> step);

// The session's configuration the settings give: the move classes, the findings settings and the
// whole-line switch, with the running mode.
session::AnalysisConfig config_from(const settings::Settings& s, engine::RunningMode mode);

// ---- The room's command ----------------------------------------------------------------------
// The settings record in place of the App's: the interface copies the view's settings, changes
// what it changes and hands the whole record back; the frame's check applies what the analysis
// reads, and the settings are saved 600 ms later.
struct ReplaceSettings {
  settings::Settings settings;
};
using Command = std::variant<ReplaceSettings>;

// What the room is handed by the steps that take a change to the analysis.
struct Needs {
  // The open game's analysis: its configuration follows the classes.
  session::AnalysisSession& session;
  // The open game's record: marked for a redraw when the classes may have changed.
  session::Document& document;
  // The running mode, which the session's configuration carries.
  engine::RunningMode running_mode = engine::RunningMode::None;
  // Puts the settings' budgets and query options in force in the scheduler.
  std::function<void()> apply_budgets;
  // The review report and what is drawn from it are made again from the current classes.
  std::function<void()> mark_review_stale;
};

class Preferences {
 public:
  // Once, when the App is built: the record it starts with, its analysis numbers that are not
  // finite put back to their defaults.
  void start(settings::Settings settings);
  // The analysis settings in the record now count as applied (the session was just built from
  // them).
  void mark_analysis_applied() { applied_ = AppliedAnalysisSettings::of(settings_); }

  // Carries out the room's command now.
  void apply(const Command& command);

  // The frame's check of the settings the analysis reads (the settings window edits them in
  // place): a change reaches the scheduler's budgets and query options and the session's
  // configuration, so the next query carries it. False when nothing changed.
  bool apply_settings_changes(const Needs& needs);
  // The session's move classes, findings settings and whole-line switch from the settings, with
  // the running mode; the review report is made again either way.
  void apply_class_settings(const Needs& needs);

  // The Zoom command's step of the interface scale (none: back to actual size).
  void zoom(std::optional<int> step);
  // The interface scale as the window's zoom left it.
  void set_interface_scale(float scale) { settings_.display.interface_scale = scale; }
  // The bindings in force (the settings propagation resolves them after a change of the keys).
  void set_keymap(keymap::Keymap keymap) { keymap_ = std::move(keymap); }
  // Edits the record in place (the settings window's changes); the frame's check then applies
  // what the analysis reads.
  template <class Edit>
  void change_settings(Edit&& edit) {
    std::forward<Edit>(edit)(settings_);
  }

  // ---- What the view reads -----------------------------------------------------------------
  [[nodiscard]] const settings::Settings& settings() const { return settings_; }
  [[nodiscard]] const keymap::Keymap& keymap() const { return keymap_; }
  // The record itself, for the Needs the Core hands the other rooms.
  [[nodiscard]] settings::Settings& settings_mut() { return settings_; }

 private:
  settings::Settings settings_;
  keymap::Keymap keymap_;
  AppliedAnalysisSettings applied_;
};

}  // namespace tavro::app::preferences
