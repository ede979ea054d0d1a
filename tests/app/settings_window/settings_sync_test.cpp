// The settings in force and saved: a change is re-applied once and saved 600 ms after the last
// edit (the injected clock decides), a change of the ui section only is saved without re-applying
// anything, a withheld file is never written, and the exit waits for a running save before it
// writes the newest record itself.
#include "app/settings_window/settings_sync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "app/core/test_util.h"
#include "app/harness/harness.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "platform/crash_report/hook.h"
#include "settings/settings_file.h"

using namespace tavro;
using tavro::app::harness::Harness;
using tavro::testing::read_file;
namespace ssync = tavro::app::settings_window;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

// The room's frame pass and exit write, as the App's frame and exit path take them.
ssync::Step apply_changes(app::core::Inside& a) {
  // The needs are asked for anew on each pass instead of being kept, because they carry the time
  // of the pass as `now`; a stored copy could miss an advance of the harness clock.
  return a.settings_window().apply_changes(a.settings_window_needs());
}
// Two answers are nested here. The outer optional is empty when no write was tried (nothing
// unsaved, saving withheld, or no path); when it has a value, the inner expected tells whether
// that write succeeded or which IoError stopped it.
std::optional<std::expected<void, base::IoError>> save_at_exit(
    app::core::Inside& a, milliseconds wait_limit = ssync::EXIT_WAIT) {
  return a.settings_window().save_at_exit(a.settings_window_needs(), wait_limit);
}

// The interface language and coordinate style are process-wide: every test leaves English and
// the language's own coordinates behind.
class SettingsSync : public ::testing::Test {
 protected:
  // With the file gone before each test, fs::exists and read_file can only see what the test
  // itself caused to be written.
  void SetUp() override { fs::remove(*h.startup.settings_path); }
  // EachChangedSettingReachesWhatDependsOnIt also calls this by hand between its cases, and gtest
  // calls it once more after the body, so it must stay harmless when run repeatedly and must not
  // depend on a running App.
  void TearDown() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    i18n::coordinates::set_style_setting("");
    platform::crash_report::set_crash_reports_allowed(false);
  }
  // Needs a settings path in h.startup, since it is dereferenced here. Tests that reset the path
  // or point it somewhere unusable call h.start() directly, and `file` then stays empty, so they
  // must not read it.
  app::core::Inside& start() {
    auto& a = h.start();
    file = *h.startup.settings_path;
    return a;
  }
  const app::settings_window::SettingsSyncState& state() {
    return h.app().view().settings_window().sync();
  }
  // Counts saves started, not saves that succeeded: a failed one is included, as
  // AFailedSaveShowsItsNoticeAndTheNextChangeTriesAgain relies on.
  std::uint64_t saves() { return state().saves_started; }
  // Frames until the newest save job has finished (its event handled).
  void finish_saves() {
    // There may be no job at all, as in the "no change" case; then just the frame runs. On a
    // timeout the ASSERT leaves this helper only: the test is marked failed but its body goes on,
    // without the frame below.
    if (const auto& job = state().save_task) {
      ASSERT_TRUE(job->wait_for(std::chrono::seconds(5)));
    }
    h.frame();
  }

  // gtest builds a new fixture for each test, so h.startup can be edited freely before the App is
  // started without affecting other tests.
  Harness h;
  fs::path file;
};

// Times on the injected clock: the edit at 0 ms sets the deadline to 600, the edit at 400 moves it
// to 1000, the pass at 999 still has 1 ms to wait, and the pass at 1000 starts the single save,
// which holds 700 and not 600.
TEST_F(SettingsSync, OneSaveSixHundredMillisecondsAfterTheLastOfSeveralChanges) {
  auto& a = start();
  a.change_settings([](auto& s) { s.engine.max_visits = 600; });
  auto step = apply_changes(a);
  EXPECT_TRUE(step.changed);
  EXPECT_EQ(step.repaint_after, milliseconds(600));
  h.advance(milliseconds(400));
  a.change_settings([](auto& s) { s.engine.max_visits = 700; });
  EXPECT_EQ(apply_changes(a).repaint_after, milliseconds(600));  // the deadline moved
  h.advance(milliseconds(599));
  step = apply_changes(a);
  EXPECT_FALSE(step.save_started);
  EXPECT_EQ(step.repaint_after, milliseconds(1));
  EXPECT_EQ(saves(), 0U);
  h.advance(milliseconds(1));
  EXPECT_TRUE(apply_changes(a).save_started);
  finish_saves();
  EXPECT_EQ(saves(), 1U);
  EXPECT_NE(read_file(file).find("\"max_visits\": 700"), std::string::npos);
  // Nothing changed since: no further save, no repaint asked.
  for (int i = 0; i < 5; ++i) {
    // Each step is longer than the 600 ms delay, so a deadline left behind by the save would be
    // due at the very next pass and show up as a second save.
    h.advance(milliseconds(700));
    step = apply_changes(a);
    EXPECT_FALSE(step.changed);
    EXPECT_FALSE(step.repaint_after);
  }
  EXPECT_EQ(saves(), 1U);
  EXPECT_EQ(a.view().notices().count("files-settings-save-failed"), 0U);
}

TEST_F(SettingsSync, ChangesAndSavesByCase) {
  struct Case {
    const char* name;
    std::function<void(settings::Settings&)> edit;
    std::uint64_t saves;  // after the edits and 600 ms
  };
  // Changing back still counts one save: the return to the old value differs from the copy applied
  // at the pass before, so it is a change like any other, even though the record ends equal to the
  // one the case began with.
  const Case cases[] = {
      {"no change", [](auto&) {}, 0},
      {"changed and changed back", [](auto& s) { s.engine.max_visits = 900; }, 1},
      {"dragging a slider", [](auto& s) { s.display.interface_scale = 1.5F; }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& a = start();
    const auto before = a.view().settings();
    // These two flags pick the extra steps by the case's name, so renaming a case in the table
    // without changing the text here would silently drop its steps.
    const bool back = std::string(c.name) == "changed and changed back";
    const bool drag = std::string(c.name) == "dragging a slider";
    a.change_settings(c.edit);
    apply_changes(a);
    // Twenty edits, 100 ms apart, take the scale from 1.0 to 1.95 over 2000 ms. Every edit moves
    // the deadline another 600 ms on, so no save may start while the drag lasts, however long that
    // is.
    for (int i = 0; drag && i < 20; ++i) {
      h.advance(milliseconds(100));
      a.change_settings([i](auto& s) { s.display.interface_scale = 1.0F + 0.05F * i; });
      apply_changes(a);
      EXPECT_EQ(saves(), 0U);
    }
    if (back) {
      h.advance(milliseconds(300));
      a.change_settings([&](auto& s) { s = before; });
      apply_changes(a);
    }
    // Counted from the last edit of whichever steps ran, so the deadline is reached exactly and
    // not passed.
    h.advance(milliseconds(600));
    apply_changes(a);
    finish_saves();
    EXPECT_EQ(saves(), c.saves);
    EXPECT_EQ(fs::exists(file), c.saves > 0);
    // The App is stopped before the file is removed; in the other order, a write made while
    // stopping could leave a file behind and upset the next case's fs::exists check.
    h.stop();
    fs::remove(file);
  }
}

// The first change selects the number sequence, which starts at label 1. A restart of the labels
// by the later window change would therefore replace the typed 7, which makes the 7 a witness that
// nothing was applied again.
TEST_F(SettingsSync, AUiOnlyChangeIsSavedAndReappliesNothing) {
  auto& a = start();
  a.change_settings([](auto& s) {
    s.keys.custom["step_forward"] = {"Ctrl+F9"};
    s.display.label_sequence = settings::LabelSequence::Numbers;
  });
  apply_changes(a);
  h.advance(milliseconds(600));
  apply_changes(a);  // saves the first change
  finish_saves();
  // A label typed meanwhile stays while only the window is moved.
  a.board().states_mut().label_tool_text.next = "7";
  a.change_settings([](auto& s) {
    s.ui.window_width = 1111;
    s.ui.window_x = 40.0F;
  });
  const auto step = apply_changes(a);
  EXPECT_TRUE(step.changed);
  EXPECT_TRUE(step.only_ui);
  EXPECT_FALSE(step.interface_due);
  EXPECT_FALSE(step.language_changed);
  EXPECT_EQ(a.view().board().states().label_tool_text.next, "7");
  h.advance(milliseconds(600));
  EXPECT_TRUE(apply_changes(a).save_started);
  finish_saves();
  // The count runs over the App's whole run: one save for the keys and labels, one for the window.
  EXPECT_EQ(saves(), 2U);
  EXPECT_NE(read_file(file).find("1111"), std::string::npos);
}

TEST_F(SettingsSync, EachChangedSettingReachesWhatDependsOnIt) {
  struct Case {
    const char* name;
    std::function<void(settings::Settings&)> edit;
    // Asked twice in each case: it must be false before the edit, with an empty Step, and true
    // after the pass. A new case therefore needs a value that differs from the one in force at the
    // start.
    std::function<bool(app::core::Inside&, const ssync::Step&)> seen;
  };
  const keymap::KeyChord f9 = *keymap::parse_chord("Ctrl+F9");
  const Case cases[] = {
      {"language", [](auto& s) { s.display.language = "de"; },
       [](auto&, const auto& step) {
         // Both halves are needed: the flag shows that the pass reported the change, the current
         // language that it really took effect in the process-wide state.
         return step.language_changed && i18n::current_language().language == "de";
       }},
      {"coordinates", [](auto& s) { s.display.coordinates = "kanji"; },
       [](auto&, const auto& step) {
         return step.coordinates_changed &&
                i18n::coordinates::label_script() == i18n::coordinates::CoordinateStyle::Kanji;
       }},
      {"hangul labels", [](auto& s) { s.display.label_sequence = settings::LabelSequence::Hangul; },
       [](auto& a, const auto&) {
         // The next label and the text shown in the field are separate values, and a restart of
         // the sequence has to set both.
         return a.view().board().states().label_tool_text.next == "가" &&
                a.view().board().states().label_tool_text.shown == "가";
       }},
      {"crash reports", [](auto& s) { s.privacy.crash_reports = true; },
       [](auto&, const auto&) { return platform::crash_report::crash_reports_allowed(); }},
      {"board theme",
       [](auto& s) {
         s.display.board_theme = "slate";
         s.display.stone_theme = "glossy";
         s.display.last_move_mark = "number";
       },
       [](auto& a, const auto&) {
         // The three names are edited together and compared as one theme, so a single one that
         // failed to get through fails the case.
         return a.view().board().states().board_draw_theme ==
                app::board::BoardDrawTheme{app::board::BoardLook::Slate,
                                           app::board::StoneLook::Glossy,
                                           app::board::LastMoveMark::Number};
       }},
      {"interface", [](auto& s) { s.display.interface_theme = "light"; },
       [](auto&, const auto& step) { return step.interface_due && !step.language_changed; }},
      {"a custom key", [](auto& s) { s.keys.custom["step_forward"] = {"Ctrl+F9"}; },
       [f9](auto& a, const auto&) {
         return a.view().keymap().command_for(f9) == keymap::Action::StepForward;
       }},
      {"automatic update checks", [](auto& s) { s.update.check = false; },
       [](auto& a, const auto&) { return !a.view().updates().cells()->auto_check.load(); }},
      {"update channel", [](auto& s) { s.engine.channel = settings::Channel::Beta; },
       [](auto& a, const auto&) {
         return a.view().updates().cells()->read_channel() == services::updates::Channel::Beta;
       }},
      {"move classes", [](auto& s) { s.analysis.findings_target = 4; },
       [](auto& a, const auto&) { return a.session().config().findings.findings_target == 4U; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& a = start();
    // Guards against a case that passes for the wrong reason, because its value was already the
    // default or was left over from the case before.
    EXPECT_FALSE(c.seen(a, ssync::Step{}));
    a.change_settings(c.edit);
    const auto step = apply_changes(a);
    EXPECT_TRUE(step.changed);
    EXPECT_FALSE(step.only_ui);
    EXPECT_TRUE(c.seen(a, step));
    // gtest runs this only after the whole body. Calling it here puts the process-wide language,
    // coordinate style and crash report permission back before the next case starts its App.
    TearDown();
  }
}

TEST_F(SettingsSync, ChoosingALanguageDropsTheStartOverride) {
  // A start override is placed ahead of the language setting, as the "override first" case of the
  // next test shows. Spanish can become current only if choosing a language removes the override,
  // not merely by being added to the list.
  h.startup.locale = "ja";
  auto& a = start();
  a.change_settings([](auto& s) { s.display.language = "es"; });
  apply_changes(a);
  EXPECT_EQ(i18n::current_language().language, "es");
}

// The order is the start override, then the setting, then the language given as last argument.
// Text that does not parse as a tag is left out whole rather than trimmed to a usable part, so
// "en_US.UTF-8 junk" gives no English entry.
TEST_F(SettingsSync, RequestedLanguagesKeepOnlyTags) {
  const auto de = *i18n::LanguageId::parse("de");
  const std::string long_tag(1024, 'a');
  struct Case {
    const char* name;
    std::optional<std::string> override_tag;
    std::string language;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"override first", std::string("ja"), "ko", {"ja", "ko", "de"}},
      {"no override", std::nullopt, "zh-Hant", {"zh-Hant", "de"}},
      {"empty language", std::nullopt, "", {"de"}},
      {"not tags", std::string("!!"), "en_US.UTF-8 junk", {"de"}},
      {"a 1 KB tag", long_tag, long_tag, {"de"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& l : ssync::requested_languages(c.override_tag, c.language, de))
      got.push_back(l.to_string());
    EXPECT_EQ(got, c.expected) << c.name;
  }
  // Nothing usable at all: the program's default language.
  i18n::set_languages(ssync::requested_languages(long_tag, long_tag, std::nullopt));
  EXPECT_EQ(i18n::current_language().language, "en");
}

TEST_F(SettingsSync, TheOverlayKeepsReadableFilesNamedByTags) {
  const fs::path folder = h.data_dir / "translations";
  fs::create_directories(folder);
  h.write_file("translations/de.ftl", "menu-quit = Raus\n");
  h.write_file("translations/ja.ftl", "menu-quit = 終了だ\n");
  h.write_file("translations/not a tag.ftl", "menu-quit = x\n");
  h.write_file("translations/de.txt", "menu-quit = y\n");
  fs::create_directories(folder / "ko.ftl");  // a folder, not a readable file
  const auto overlay = ssync::read_overlay(folder);
  // Five entries lie in the folder and two are kept: the others fail by their name (not a tag),
  // their extension (.txt) or their kind (a folder called ko.ftl).
  ASSERT_EQ(overlay.size(), 2U);
  // Directory iteration promises no order, so checking by index also requires read_overlay to
  // return its entries sorted, "de" before "ja".
  EXPECT_EQ(overlay[0].first.to_string(), "de");
  EXPECT_NE(overlay[0].second.find("Raus"), std::string::npos);
  EXPECT_EQ(overlay[1].first.to_string(), "ja");
  // A missing folder is an ordinary state and gives an empty overlay, not an error.
  EXPECT_TRUE(ssync::read_overlay(h.data_dir / "missing").empty());
}

// NaN compares unequal even to itself. A record holding one would differ from its applied copy on
// every frame, and each such change would move the save deadline on, so the save would never come
// due.
TEST_F(SettingsSync, NumbersThatAreNotFiniteGoBackToTheirDefaults) {
  auto& a = start();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  a.change_settings([&](auto& s) {
    s.display.interface_scale = nan;
    s.ui.window_x = nan;
    s.display.board_background.opacity = std::numeric_limits<float>::infinity();
    s.engine.max_time = std::numeric_limits<double>::quiet_NaN();
  });
  auto step = apply_changes(a);
  EXPECT_TRUE(step.changed);
  EXPECT_EQ(a.view().settings().display.interface_scale, 1.0F);
  // The window position is optional, so its default is "no position" and not a number such as 0.
  EXPECT_FALSE(a.view().settings().ui.window_x);
  EXPECT_EQ(a.view().settings().display.board_background.opacity, 1.0F);
  EXPECT_EQ(a.view().settings().engine.max_time, 8.0);
  // The record equals its applied copy again: no change is seen on every later frame.
  EXPECT_FALSE(apply_changes(a).changed);
  h.advance(milliseconds(600));
  EXPECT_TRUE(apply_changes(a).save_started);
  finish_saves();
  // The file reads back (a NaN would have been written as null and made it unreadable).
  auto loaded = settings::load(file);
  EXPECT_FALSE(loaded.persist_withheld);
  EXPECT_TRUE(loaded.warnings.empty());
  EXPECT_EQ(loaded.settings.display.interface_scale, 1.0F);
}

TEST_F(SettingsSync, BadChordsAreDroppedAndAnUnknownPresetIsTheFirst) {
  auto& a = start();
  a.change_settings([](auto& s) {
    s.keys.preset = "no-such-preset";
    // One of these six chords is usable. The rest cover a key that is the separator itself, an
    // empty text, a very long one, an unknown modifier, and bytes that cannot occur in UTF-8; each
    // is dropped without taking the good chord with it.
    s.keys.custom["step_forward"] = {"Ctrl+F9", "Ctrl++",  "", std::string(1000, '+'),
                                     "Hyper+Q", "\xff\xfe"};
    // The chord itself is valid, so the check on Ctrl+F10 below shows that it is the unknown
    // command that keeps the binding out.
    s.keys.custom["no_such_command"] = {"Ctrl+F10"};
  });
  apply_changes(a);
  EXPECT_EQ(a.view().keymap().preset, keymap::KeymapPreset::Katrain);
  EXPECT_EQ(a.view().keymap().chords_of(keymap::Action::StepForward).size(), 1U);
  EXPECT_EQ(a.view().keymap().command_for(*keymap::parse_chord("Ctrl+F9")),
            keymap::Action::StepForward);
  EXPECT_FALSE(a.view().keymap().command_for(*keymap::parse_chord("Ctrl+F10")));
}

TEST_F(SettingsSync, AFailedSaveShowsItsNoticeAndTheNextChangeTriesAgain) {
  // The settings path lies under a file, so the folder cannot be made.
  const fs::path blocker = h.write_file("blocker", "x");
  h.startup.settings_path = blocker / "settings.json";
  auto& a = h.start();
  a.change_settings([](auto& s) { s.engine.max_visits = 42; });
  apply_changes(a);
  h.advance(milliseconds(600));
  apply_changes(a);
  finish_saves();
  EXPECT_EQ(a.view().notices().count("files-settings-save-failed"), 1U);
  a.change_settings([](auto& s) { s.engine.max_visits = 43; });
  apply_changes(a);
  h.advance(milliseconds(600));
  // A failed save does not end saving for the run: the next edit sets a new deadline and a second
  // job is started.
  EXPECT_TRUE(apply_changes(a).save_started);
  finish_saves();
  // The same failure again: the notice is not repeated beside itself.
  EXPECT_EQ(a.view().notices().count("files-settings-save-failed"), 1U);
  EXPECT_EQ(saves(), 2U);
}

TEST_F(SettingsSync, NoSaveWhenWithheldOrWithoutAPath) {
  // The order matters, because the path is reset and not put back. Withheld runs first with its
  // path still present, then the flag is cleared and the path removed, so each reason is tested
  // alone.
  for (const bool withheld : {true, false}) {
    SCOPED_TRACE(withheld ? "withheld" : "no path");
    h.startup.persist_withheld = withheld;
    if (!withheld) h.startup.settings_path.reset();
    auto& a = h.start();
    a.change_settings([](auto& s) { s.engine.max_visits = 77; });
    apply_changes(a);
    h.advance(milliseconds(600));
    const auto step = apply_changes(a);
    EXPECT_FALSE(step.save_started);
    EXPECT_FALSE(state().save_deadline);  // the change lives until exit only
    // This second edit is not seen by a frame, so the exit has an unsaved change in front of it
    // and must still decline to write.
    a.change_settings([](auto& s) { s.engine.max_visits = 78; });
    EXPECT_FALSE(save_at_exit(a).has_value());
    EXPECT_EQ(saves(), 0U);
    EXPECT_FALSE(fs::exists(h.data_dir / "settings.json"));
    h.stop();
  }
}

TEST_F(SettingsSync, TheExitWritesAnUnsavedChangeOnce) {
  struct Case {
    const char* name;
    bool change;
    bool wait_for_save;  // let the delayed save run first
    bool written_at_exit;
  };
  const Case cases[] = {
      {"right after a change", true, false, true},
      {"a change not seen by a frame yet", true, false, true},
      {"unchanged", false, false, false},
      {"already saved", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& a = start();
    if (c.change) a.change_settings([](auto& s) { s.engine.max_visits = 321; });
    // In the skipped case the exit itself has to notice the edit by comparing the record, as no
    // pass has set a deadline for it.
    if (std::string(c.name) != "a change not seen by a frame yet") apply_changes(a);
    if (c.wait_for_save) {
      h.advance(milliseconds(600));
      apply_changes(a);
      finish_saves();
      // The delayed save has already written the file; removing it lets fs::exists below tell
      // whether the exit wrote a second time.
      fs::remove(file);
    }
    const auto wrote = save_at_exit(a);
    EXPECT_EQ(wrote.has_value(), c.written_at_exit);
    EXPECT_EQ(fs::exists(file), c.written_at_exit);
    if (c.written_at_exit) {
      EXPECT_NE(read_file(file).find("\"max_visits\": 321"), std::string::npos);
    }
    EXPECT_FALSE(state().save_deadline);
    // A second exit finds nothing unsaved.
    EXPECT_FALSE(save_at_exit(a).has_value());
    h.stop();
    fs::remove(file);
  }
}

TEST_F(SettingsSync, TheExitWaitsForTheRunningSaveThenWritesTheNewestRecord) {
  auto& a = start();
  // A save that is still writing an older record when the program exits.
  auto running = std::make_shared<settings::SaveJob>();
  // The planted job has no worker behind it: it counts as running until someone calls finish(),
  // which gives the test control over when the save ends.
  a.settings_window().sync_mut().save_task = running;
  // A copy taken before the edit to 222, so the slow thread writes its own record and does not
  // read the live settings from another thread.
  settings::Settings older = a.view().settings();
  older.engine.max_visits = 111;
  std::thread slow([&] {
    // The delay lets the exit begin while the save is still running. An exit that did not wait
    // would write 222 first and then have it overwritten by the late 111.
    std::this_thread::sleep_for(milliseconds(150));
    ASSERT_TRUE(settings::save_file(older, file).has_value());
    running->finish();
  });
  a.change_settings([](auto& s) { s.engine.max_visits = 222; });
  const auto wrote = save_at_exit(a);
  // Joined before the first ASSERT, because an ASSERT returns from the test and destroying a
  // joinable std::thread ends the program. It also ensures that the late write has happened before
  // the file is read.
  slow.join();
  ASSERT_TRUE(wrote.has_value());
  EXPECT_TRUE(wrote->has_value());
  EXPECT_NE(read_file(file).find("\"max_visits\": 222"), std::string::npos);

  // A save that never ends holds the exit only as long as the bound.
  auto stuck = std::make_shared<settings::SaveJob>();
  a.settings_window().sync_mut().save_task = stuck;
  a.change_settings([](auto& s) { s.engine.max_visits = 333; });
  const auto t0 = std::chrono::steady_clock::now();
  // The job is never finished, so the wait runs out after 50 ms and the newest record is written
  // all the same. The 2 s limit below leaves room for a slow machine.
  EXPECT_TRUE(save_at_exit(a, milliseconds(50)).has_value());
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  EXPECT_NE(read_file(file).find("\"max_visits\": 333"), std::string::npos);
  EXPECT_TRUE(h.logs->contains("a settings save was still running at exit"));
}

TEST_F(SettingsSync, AFailedExitWriteIsOnlyLogged) {
  const fs::path blocker = h.write_file("blocker", "x");
  h.startup.settings_path = blocker / "settings.json";
  auto& a = h.start();
  a.change_settings([](auto& s) { s.engine.max_visits = 5; });
  const auto wrote = save_at_exit(a);
  // A value here means that a write was attempted; the error inside it is what separates this from
  // an exit with nothing to save.
  ASSERT_TRUE(wrote.has_value());
  EXPECT_FALSE(wrote->has_value());
  EXPECT_TRUE(h.logs->contains("could not write"));
  EXPECT_EQ(a.view().notices().count("files-settings-save-failed"), 0U);
}

// Needs no App, since the theme is computed from the display section alone. Near misses such as
// "light-wood", "Glossy" and "numbers" are not corrected: they give kaya, worn and ring, the same
// as empty names.
TEST(BoardDrawTheme, NamesAreMatchedExactly) {
  struct Case {
    std::string board, stones, mark;
    app::board::BoardDrawTheme expected;
  };
  using tavro::app::board::BoardLook, tavro::app::board::StoneLook, tavro::app::board::LastMoveMark;
  const Case cases[] = {
      {"kaya", "worn", "ring", {BoardLook::Kaya, StoneLook::Worn, LastMoveMark::Ring}},
      {"light_wood",
       "flat",
       "corner_flag",
       {BoardLook::LightWood, StoneLook::Flat, LastMoveMark::CornerFlag}},
      {"night", "night", "none", {BoardLook::Night, StoneLook::Night, LastMoveMark::None}},
      {"light-wood", "Glossy", "numbers", {BoardLook::Kaya, StoneLook::Worn, LastMoveMark::Ring}},
      {"", "", "", {BoardLook::Kaya, StoneLook::Worn, LastMoveMark::Ring}},
  };
  for (const auto& c : cases) {
    settings::DisplaySection d;
    d.board_theme = c.board;
    d.stone_theme = c.stones;
    d.last_move_mark = c.mark;
    EXPECT_EQ(app::board::board_theme_from_settings(d), c.expected) << c.board;
  }
}

}  // namespace

namespace {
// The listed notice of the settings' problems, as it reads now.
std::string settings_problems_text(const app::core::Inside& a) {
  // Looked up by message id, since the rendered text depends on the language in force. If the
  // notice is not listed the result is empty, which then fails the starts_with check of the
  // caller.
  for (const auto& n : a.view().notices().items())
    if (n.text.message == "files-settings-problems") return n.text.render();
  return {};
}
}  // namespace

// A settings path that cannot be read as a file, a folder (with the user's files in it) or a link
// that loops: the App starts over the defaults and names the settings' problem, the path with the
// system's words, and nothing is written over it during the run or at exit.
TEST_F(SettingsSync, AFolderOrALoopingLinkAtTheSettingsPathIsNamedAndLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> intact;
  };
  const Case cases[] = {
      {"a folder",
       [](const fs::path& f) {
         fs::create_directories(f / "kept");
         std::ofstream(f / "kept" / "notes.txt") << "mine";
       },
       [](const fs::path& f) {
         return fs::is_directory(f) && read_file(f / "kept" / "notes.txt") == "mine";
       }},
      {"a link that loops",
       [](const fs::path& f) {
         // Two links that point at each other. A link may be made before its target exists, so the
         // first one dangles until the second closes the loop.
         fs::create_symlink(f.parent_path() / "other.json", f);
         fs::create_symlink(f, f.parent_path() / "other.json");
       },
       [](const fs::path& f) {
         // is_symlink and read_symlink look at the link itself; a call that follows it, such as
         // fs::exists, could not resolve the loop.
         return fs::is_symlink(f) && fs::read_symlink(f) == f.parent_path() / "other.json" &&
                fs::is_symlink(f.parent_path() / "other.json");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a harness of its own, with its own startup record and settings path, and the
    // fixture's h is not started here.
    tavro::app::harness::Harness fresh;
    const fs::path path = *fresh.startup.settings_path;
    fs::remove_all(path);
    c.make(path);
    const auto loaded = settings::load(path);
    ASSERT_TRUE(loaded.persist_withheld);
    ASSERT_EQ(loaded.warnings.size(), 1U);
    const auto* unreadable = std::get_if<settings::warning::Unreadable>(&loaded.warnings[0]);
    ASSERT_NE(unreadable, nullptr);
    EXPECT_EQ(unreadable->path, path);
    // The three results of the load are handed over together: without the withheld flag, the App
    // would have the defaults and the warning but would be free to save over the path.
    fresh.startup.settings = loaded.settings;
    fresh.startup.warnings = loaded.warnings;
    fresh.startup.persist_withheld = loaded.persist_withheld;
    auto& a = fresh.start();
    EXPECT_EQ(a.view().notices().count("files-settings-problems"), 1U);
    const std::string shown = settings_problems_text(a);
    EXPECT_TRUE(shown.starts_with("There is a problem with the settings: ")) << shown;
    EXPECT_NE(shown.find(path.string()), std::string::npos) << shown;
    EXPECT_NE(shown.find(unreadable->error), std::string::npos) << shown;
    EXPECT_EQ(a.view().notices().count("files-read-with-warnings"), 0U);
    // A change lives until exit and is never saved over the path.
    a.change_settings([](auto& s) { s.engine.max_visits = 77; });
    apply_changes(a);
    fresh.advance(milliseconds(600));
    EXPECT_FALSE(apply_changes(a).save_started);
    EXPECT_FALSE(save_at_exit(a).has_value());
    // Stopping comes before the check, so `intact` covers the whole run, including whatever the
    // App does while it shuts down.
    fresh.stop();
    EXPECT_TRUE(c.intact(path));
    // The path must not have been moved aside under a .bad name either.
    EXPECT_FALSE(fs::exists(path.parent_path() / "settings.json.bad"));
  }
}
