// The Settings window room without an App: its commands (the tab handed to the windows' room, the
// theme previewed and taken back), its start following the record in force, a change followed by
// the rest of the App in order and saved 600 ms later on a runtime of the test's own, a change of
// the `ui` section saved without anything followed, and the exit's write (never when saving is
// withheld or there is no path).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "runtime/runtime.h"
#include "settings/settings_file.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace tavro;
using app::settings_window::SettingsWindow;
namespace sw = app::settings_window;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What the Core would hand the room: a settings record, a clock and a runtime of its own, the
// event channel the save jobs report on; what the room asks of the rest of the App is recorded in
// order.
struct Fixture {
  tavro::testing::TempDir dir;
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  std::unique_ptr<runtime::BackgroundRuntime> rt = *runtime::build_background_runtime();
  settings::Settings settings;
  std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};
  fs::path file = dir.path() / "settings.json";
  // "tab 4", "cells", "labels 가", "theme", "keys", "analysis": each call, in order.
  std::vector<std::string> asked;
  std::optional<settings::DisplaySection> board_theme_from;

  sw::Needs needs() {
    return sw::Needs{
        .settings = settings,
        .now = clock,
        .runtime = *rt,
        .open_on_tab = [this](std::uint8_t tab) { asked.push_back("tab " + std::to_string(tab)); },
        .copy_update_cells = [this](const settings::Settings&) { asked.emplace_back("cells"); },
        .restart_labels = [this](const std::string& first) { asked.push_back("labels " + first); },
        .show_board_theme =
            [this](const settings::DisplaySection& display) {
              asked.emplace_back("theme");
              board_theme_from = display;
            },
        .set_keymap = [this](keymap::Keymap) { asked.emplace_back("keys"); },
        .apply_analysis_settings = [this] { asked.emplace_back("analysis"); },
    };
  }
  sw::Start start_with(bool withheld, bool with_path) {
    return sw::Start{.applied = settings,
                     .persist_withheld = withheld,
                     .settings_path = with_path ? std::optional(file) : std::nullopt,
                     .report_to = channel.first};
  }
  // The save job's report (30 s at most: a job that never reports fails here).
  std::optional<runtime::ui_event::SettingsSaved> saved() {
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < give_up) {
      auto event = channel.second.receive_for(1s);
      if (!event) continue;
      if (auto* e = std::get_if<runtime::ui_event::SettingsSaved>(&*event)) return std::move(*e);
    }
    return std::nullopt;
  }
};

TEST(SettingsWindowRoom, TheTabGoesToTheWindowsRoomAndThePreviewIsKeptUntilTakenBack) {
  Fixture f;
  SettingsWindow room;
  EXPECT_FALSE(room.theme_preview().display.has_value());
  room.apply(sw::SetSettingsTab{4}, f.needs());
  EXPECT_EQ(f.asked, std::vector<std::string>{"tab 4"});

  settings::DisplaySection slate;
  slate.board_theme = "slate";
  room.apply(sw::SetThemePreview{slate}, f.needs());
  ASSERT_TRUE(room.theme_preview().display.has_value());
  EXPECT_EQ(room.theme_preview().display->board_theme, "slate");
  // The stored settings are never touched by a preview.
  EXPECT_NE(f.settings.display.board_theme, "slate");
  room.apply(sw::SetThemePreview{std::nullopt}, f.needs());
  EXPECT_FALSE(room.theme_preview().display.has_value());
  EXPECT_FALSE(SettingsWindow{}.theme_preview().display.has_value());
}

TEST(SettingsWindowRoom, TheStartFollowsTheRecordInForceAndRepairsIt) {
  Fixture f;
  f.settings.display.label_sequence = settings::LabelSequence::Hangul;
  f.settings.display.board_theme = "night";
  SettingsWindow room;
  room.start(f.start_with(false, true), f.needs());
  f.settings.display.interface_scale = std::numeric_limits<float>::quiet_NaN();
  room.start(f.start_with(false, true), f.needs());
  EXPECT_EQ(f.settings.display.interface_scale, 1.0F);
  const std::vector<std::string> once{"cells", "theme", "labels 가"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(f.asked, twice);
  ASSERT_TRUE(f.board_theme_from.has_value());
  EXPECT_EQ(f.board_theme_from->board_theme, "night");
  EXPECT_EQ(room.sync().settings_path, f.file);
  EXPECT_FALSE(room.sync().save_deadline);
  // The record started with is the applied copy: nothing to follow or save on the first frame.
  const auto step = room.apply_changes(f.needs());
  EXPECT_FALSE(step.changed);
  EXPECT_FALSE(step.repaint_after);
}

TEST(SettingsWindowRoom, WhatAChangeFollowsAndWhenItIsSaved) {
  struct Case {
    const char* name;
    void (*edit)(settings::Settings&);
    bool only_ui;
    std::vector<std::string> asked;
    std::string written;  // in the file once saved
  };
  const Case cases[] = {
      {"the engine's numbers",
       [](settings::Settings& s) { s.engine.max_visits = 4321; },
       false,
       {"cells", "theme", "analysis"},
       "\"max_visits\": 4321"},
      {"keys and labels",
       [](settings::Settings& s) {
         s.keys.custom["step_forward"] = {"Ctrl+F9"};
         s.display.label_sequence = settings::LabelSequence::Numbers;
       },
       false,
       {"cells", "labels 1", "theme", "keys", "analysis"},
       "Ctrl+F9"},
      {"the window only",
       [](settings::Settings& s) { s.ui.window_width = 1111; },
       true,
       {},
       "1111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    SettingsWindow room;
    room.start(f.start_with(false, true), f.needs());
    f.asked.clear();
    c.edit(f.settings);
    auto step = room.apply_changes(f.needs());
    EXPECT_TRUE(step.changed);
    EXPECT_EQ(step.only_ui, c.only_ui);
    EXPECT_EQ(step.interface_due, !c.only_ui);
    EXPECT_FALSE(step.language_changed);
    EXPECT_EQ(f.asked, c.asked);
    EXPECT_EQ(step.repaint_after, 600ms);
    // Seen again before the deadline: nothing followed twice, the save still waits.
    f.clock += 599ms;
    step = room.apply_changes(f.needs());
    EXPECT_FALSE(step.changed);
    EXPECT_FALSE(step.save_started);
    EXPECT_EQ(step.repaint_after, 1ms);
    EXPECT_EQ(f.asked, c.asked);
    f.clock += 1ms;
    EXPECT_TRUE(room.apply_changes(f.needs()).save_started);
    EXPECT_EQ(room.sync().saves_started, 1U);
    const auto saved = f.saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->outcome.has_value());
    EXPECT_NE(tavro::testing::read_file(f.file).find(c.written), std::string::npos);
    // Nothing changed since: no further save, no frame asked.
    f.clock += 1s;
    step = room.apply_changes(f.needs());
    EXPECT_FALSE(step.save_started);
    EXPECT_FALSE(step.repaint_after);
    EXPECT_EQ(room.sync().saves_started, 1U);
  }
}

TEST(SettingsWindowRoom, TheExitWritesAnUnsavedChangeUnlessSavingIsWithheldOrHasNoPath) {
  struct Case {
    const char* name;
    bool withheld;
    bool with_path;
  };
  const Case cases[] = {
      {"a path", false, true},
      {"withheld", true, true},
      {"no path", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    SettingsWindow room;
    const bool writes = !c.withheld && c.with_path;
    room.start(f.start_with(c.withheld, c.with_path), f.needs());
    f.settings.engine.max_visits = 321;
    (void)room.apply_changes(f.needs());
    f.clock += 600ms;
    EXPECT_EQ(room.apply_changes(f.needs()).save_started, writes);
    EXPECT_EQ(room.sync().saves_started, writes ? 1U : 0U);
    if (writes) {
      ASSERT_TRUE(f.saved().has_value());
      fs::remove(f.file);
    }
    f.settings.engine.max_visits = 654;  // not seen by a frame
    const auto wrote = room.save_at_exit(f.needs(), 5s);
    ASSERT_EQ(wrote.has_value(), writes);
    EXPECT_EQ(fs::exists(f.file), writes);
    if (writes) {
      EXPECT_TRUE(wrote->has_value());
      EXPECT_NE(tavro::testing::read_file(f.file).find("\"max_visits\": 654"), std::string::npos);
    }
    EXPECT_FALSE(room.sync().save_deadline);
    // A second exit finds nothing unsaved.
    EXPECT_FALSE(room.save_at_exit(f.needs(), 5s).has_value());
  }
}

}  // namespace
