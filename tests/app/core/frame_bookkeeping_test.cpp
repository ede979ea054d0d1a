// The App's share of the frame: the window registry and its per-frame pass, the repaints that
// deadlines ask for (autoplay, the quiz's next step, the recovery copy), the commands the frame
// cannot carry out yet, and the scenes' preparation.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "app/core/frame_input.h"
#include "app/core/test_util.h"
#include "app/harness/harness.h"
#include "app/panels/find_state.h"
#include "i18n/localizer.h"

namespace tavro::app::core {
namespace {

using namespace std::chrono_literals;
using harness::Harness;
using keymap::Action;

// ---- the window registry ----------------------------------------------------------------------

TEST(WindowRegistry, IdsTitlesAndSizesInThePassOrder) {
  struct Row {
    const char* id;
    const char* title;
    float width;
    float height;
    WindowKind kind;
  };
  const Row expected[] = {
      {"settings", "settings-title", 660, 620, WindowKind::Window},
      {"engine_setup", "wizard-window-title", 0, 640, WindowKind::Window},
      {"first_run", "wizard-first-run-title", 460, 320, WindowKind::Window},
      {"recovery_question", "files-recovery-title", 0, 0, WindowKind::Question},
      {"layouts", "files-layouts-title", 420, 360, WindowKind::Window},
      {"game_info", "files-game-info-title", 460, 420, WindowKind::Window},
      {"reanalyze", "files-reanalyze-title", 380, 260, WindowKind::Window},
      {"open_from_server", "servers-title", 900, 560, WindowKind::Window},
      {"open_from_url", "files-url-title", 520, 90, WindowKind::Window},
      {"new_game", "files-new-title", 460, 480, WindowKind::Window},
      {"replace_game", "files-replace-title", 0, 0, WindowKind::Question},
      {"discard_analysis", "files-discard-title", 0, 0, WindowKind::Question},
      {"standard_layout", "files-standard-layout-title", 0, 0, WindowKind::Question},
      {"shortcuts", "menu-shortcuts-title", 440, 520, WindowKind::Window},
      {"help", "help-window-title", 980, 680, WindowKind::Window},
      {"logs", "files-logs-title", 720, 420, WindowKind::Window},
      {"credits", "credits-title", 620, 640, WindowKind::Window},
      {"translate", "translate-title", 780, 640, WindowKind::Window},
      {"report_bug", "files-feedback-bug-title", 460, 320, WindowKind::Window},
      {"make_suggestion", "files-feedback-suggestion-title", 460, 320, WindowKind::Window},
      {"file_browser", "", 820, 560, WindowKind::Window},
  };
  ASSERT_EQ(std::size(expected), WINDOW_TABLE.size());
  std::set<std::string_view> ids;
  for (std::size_t i = 0; i < WINDOW_TABLE.size(); ++i) {
    const auto& w = WINDOW_TABLE[i];
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(static_cast<std::size_t>(w.id), i);  // the table is in the enum's (the pass's) order
    EXPECT_EQ(&window_spec(w.id), &w);
    EXPECT_EQ(w.gui_id, expected[i].id);
    EXPECT_EQ(w.title, expected[i].title);
    EXPECT_EQ(w.width, expected[i].width);
    EXPECT_EQ(w.height, expected[i].height);
    EXPECT_EQ(w.kind, expected[i].kind);
    EXPECT_TRUE(ids.insert(w.gui_id).second);
  }
}

TEST(WindowRegistry, EveryTitleMessageHasItsText) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  for (const auto& w : WINDOW_TABLE) {
    if (w.title.empty()) continue;
    const std::string text = i18n::tr(std::string(w.title));
    EXPECT_NE(text.front(), '[') << w.title;
  }
}

// The App with no auxiliary window open (without an engine it starts with Engine & Model open).
Inside& start_closed(Harness& h) {
  auto& a = h.start();
  if (a.view().window_open(WindowId::EngineSetup)) h.press(Action::ShowEngineSetup);
  EXPECT_FALSE(a.view().window_open(WindowId::EngineSetup));
  return a;
}

// Records the pass: which windows were drawn in which order, closing or reporting as told.
struct RecordingRows final : WindowRows {
  std::vector<WindowId> drawn;
  std::vector<keymap::KeyChord> chords;
  int chord_calls = 0;
  std::set<WindowId> close;
  std::optional<std::pair<WindowId, WindowOutcome>> report;
  std::optional<std::pair<WindowId, std::vector<actions::AppCommand>>> commands;
  std::set<WindowId> keyboard;
  // What the App's state looked like as each window was drawn (the zoom, here).
  std::vector<float> scale_seen;
  const Inside* app = nullptr;

  void store_close_chords(std::span<const keymap::KeyChord> c) override {
    ++chord_calls;
    EXPECT_TRUE(drawn.empty()) << "the close chords are stored before any window is drawn";
    chords.assign(c.begin(), c.end());
  }
  WindowResult draw(const WindowSpec& window) override {
    drawn.push_back(window.id);
    if (app != nullptr) scale_seen.push_back(app->view().settings().display.interface_scale);
    WindowResult r;
    r.closed = close.count(window.id) != 0;
    r.wants_keyboard = keyboard.count(window.id) != 0;
    if (commands && commands->first == window.id) r.commands = commands->second;
    if (report && report->first == window.id) r.outcome = report->second;
    return r;
  }
};

TEST(WindowPass, OpenWindowsAreDrawnInTheRegistryOrderWhateverTheOrderTheyOpened) {
  Harness h;
  auto& a = start_closed(h);
  // Opened back to front of the pass.
  for (auto action : {Action::ShowCredits, Action::ShowLogs, Action::ShowHelp,
                      Action::ShowShortcuts, Action::ShowGameInfo, Action::ShowSettings}) {
    h.press(action);
  }
  RecordingRows rows;
  a.windows_ui(rows);
  EXPECT_EQ(rows.chord_calls, 1);
  EXPECT_EQ(rows.drawn,
            (std::vector<WindowId>{WindowId::Settings, WindowId::GameInfo, WindowId::Shortcuts,
                                   WindowId::Help, WindowId::Logs, WindowId::Credits}));
  // The chords are those bound to Close Window, in binding order.
  EXPECT_EQ(rows.chords, a.view().keymap().chords_of(Action::CloseWindow));

  // Nothing open: nothing drawn, the chords still stored.
  Harness quiet;
  RecordingRows none;
  start_closed(quiet).windows_ui(none);
  EXPECT_TRUE(none.drawn.empty());
  EXPECT_EQ(none.chord_calls, 1);
}

TEST(WindowPass, AWindowItsShellClosedIsClosedAndTheOthersStay) {
  Harness h;
  auto& a = start_closed(h);
  h.press(Action::ShowLogs);
  h.press(Action::ShowCredits);
  h.press(Action::ReportBug);
  RecordingRows rows;
  rows.close = {WindowId::Logs, WindowId::ReportBug};
  a.windows_ui(rows);
  EXPECT_FALSE(a.view().window_open(WindowId::Logs));
  EXPECT_FALSE(a.view().window_open(WindowId::ReportBug));
  EXPECT_TRUE(a.view().window_open(WindowId::Credits));
  RecordingRows next;
  a.windows_ui(next);
  EXPECT_EQ(next.drawn, std::vector<WindowId>{WindowId::Credits});
}

TEST(WindowPass, OutcomesAreCarriedOutBeforeTheLaterWindowsAreDrawn) {
  Harness h;
  auto& a = start_closed(h);
  h.press(Action::ShowShortcuts);
  h.press(Action::ShowLogs);
  RecordingRows rows;
  rows.report.emplace(WindowId::Shortcuts, window_outcome::CustomizeKeys{});
  a.windows_ui(rows);
  // Customize… closes the shortcuts and opens Settings on the Keys tab, on whatever tab it was.
  EXPECT_FALSE(a.view().window_open(WindowId::Shortcuts));
  EXPECT_TRUE(a.view().window_open(WindowId::Settings));
  EXPECT_EQ(a.view().questions().tabs().settings, SETTINGS_TAB_KEYS);
  EXPECT_EQ(rows.drawn, (std::vector<WindowId>{WindowId::Shortcuts, WindowId::Logs}));

  // A link typed into Open from URL is submitted: the field holds it and the download starts.
  h.press(Action::OpenFromUrl);
  RecordingRows url;
  url.report.emplace(WindowId::OpenFromUrl,
                     window_outcome::LinkTyped{"https://example.invalid/game.sgf"});
  a.windows_ui(url);
  EXPECT_EQ(a.view().files().open_from_url.link, "https://example.invalid/game.sgf");
  EXPECT_TRUE(a.view().files().open_from_url.downloading || a.view().files().open_from_url.error);
}

TEST(WindowPass, AWindowsCommandsRunInOrderBeforeTheNextWindowIsDrawn) {
  Harness h;
  auto& a = start_closed(h);
  h.press(Action::ShowShortcuts);
  h.press(Action::ShowLogs);
  a.change_settings([](auto& s) { s.display.interface_scale = 1.0F; });
  RecordingRows rows;
  rows.app = &a;
  // Two zooms in and one out, from the shortcuts window, then it closes itself.
  rows.commands.emplace(
      WindowId::Shortcuts,
      std::vector<actions::AppCommand>{actions::Zoom{1}, actions::Zoom{1}, actions::Zoom{-1}});
  rows.close = {WindowId::Shortcuts};
  a.windows_ui(rows);
  EXPECT_EQ(rows.drawn, (std::vector<WindowId>{WindowId::Shortcuts, WindowId::Logs}));
  ASSERT_EQ(rows.scale_seen.size(), 2U);
  EXPECT_FLOAT_EQ(rows.scale_seen[0], 1.0F);
  EXPECT_NEAR(rows.scale_seen[1], 1.05F, 1e-5);  // in force when Logs is drawn
  EXPECT_FALSE(a.view().window_open(WindowId::Shortcuts));
  EXPECT_TRUE(a.view().window_open(WindowId::Logs));
}

TEST(WindowPass, AWindowThatWantsTheKeyboardKeepsThatFramesKeysFromTheKeymap) {
  Harness h;
  h.startup.sgf = h.write_file("k.sgf", harness::record_of_moves(6));
  auto& a = start_closed(h);
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path.has_value(); }));
  h.press(Action::GoStart);
  h.press(Action::ShowLogs);
  auto right = [&] {
    FrameInput in;
    in.frame = a.view().clock().frame;
    in.events.emplace_back(frame_input::Key{*keymap::parse_chord("Right")});
    return a.handle_frame_input(in);
  };
  struct Step {
    const char* what;
    std::set<WindowId> keyboard, close;
    bool steps;
  };
  const Step steps[] = {
      {"Logs wants the keyboard", {WindowId::Logs}, {}, false},
      {"it no longer does", {}, {}, true},
      {"it wants it but closes", {WindowId::Logs}, {WindowId::Logs}, true},
  };
  for (const auto& s : steps) {
    const auto before = a.view().current_node();
    h.frame();  // a new frame of the App: the pass below is this frame's
    RecordingRows rows;
    rows.keyboard = s.keyboard;
    rows.close = s.close;
    a.windows_ui(rows);
    right();
    EXPECT_EQ(a.view().current_node() != before, s.steps) << s.what;
  }
  // A pass of an earlier frame no longer counts.
  h.press(Action::ShowLogs);
  RecordingRows rows;
  rows.keyboard = {WindowId::Logs};
  a.windows_ui(rows);
  h.frame();
  const auto before = a.view().current_node();
  right();
  EXPECT_NE(a.view().current_node(), before);
}

TEST(RealClock, AnAppWithoutAFakeClockRecordsEditsAndUndoesThem) {
  Harness h;
  h.services.clock = {};  // the program's own: the steady and the system clock
  auto& a = start_closed(h);
  const auto root = a.view().current_node();
  h.press(Action::Pass);
  EXPECT_NE(a.view().current_node(), root);
  EXPECT_TRUE(a.view().document().modified);
  h.press(Action::Undo);
  EXPECT_EQ(a.view().current_node(), root);
}

TEST(WindowPass, FeedbackWindowsShareOneStateAndDrawByKind) {
  Harness h;
  auto& a = start_closed(h);
  h.press(Action::MakeSuggestion);
  RecordingRows rows;
  a.windows_ui(rows);
  EXPECT_EQ(rows.drawn, std::vector<WindowId>{WindowId::MakeSuggestion});
  EXPECT_FALSE(a.view().window_open(WindowId::ReportBug));
}

// ---- repaints that deadlines ask for -----------------------------------------------------------

struct Loaded {
  Harness h;
  Inside* a = nullptr;
  explicit Loaded(std::size_t moves = 12) {
    h.startup.sgf = h.write_file("g.sgf", harness::record_of_moves(moves));
    a = &h.start();
    a->take_repaint_delay();
  }
};

TEST(FrameRepaints, AutoplayAsksForItsNextFrameUntilTheLineEnds) {
  Loaded t(3);
  t.a->change_settings([](auto& s) { s.ui.autoplay_interval_ms = 400; });
  t.h.press(Action::GoStart);
  t.h.frame();
  EXPECT_FALSE(t.a->take_repaint_delay());  // nothing is due: no repaint

  t.a->run_command(actions::Plain{actions::PlainCommand::ToggleAutoplay});
  t.h.frame();  // the first step is at once
  const auto line = t.a->view().game().main_line();
  EXPECT_EQ(t.a->view().current_node(), line[1]);
  EXPECT_EQ(t.a->take_repaint_delay(), std::chrono::milliseconds(400));
  t.h.advance(150ms);
  t.h.frame();  // not due: the frame asks for the rest of the interval
  EXPECT_EQ(t.a->view().current_node(), line[1]);
  EXPECT_EQ(t.a->take_repaint_delay(), std::chrono::milliseconds(250));
  EXPECT_FALSE(t.a->take_repaint_delay());  // taken once
  for (std::size_t i = 2; i < line.size(); ++i) {
    t.h.advance(400ms);
    t.h.frame();
    EXPECT_EQ(t.a->view().current_node(), line[i]);
  }
  // At the end of the line autoplay stops and asks for nothing more.
  t.a->take_repaint_delay();
  t.h.advance(400ms);
  t.h.frame();
  EXPECT_FALSE(t.a->view().modes().autoplay_on);
  EXPECT_FALSE(t.a->take_repaint_delay());
}

TEST(FrameRepaints, TheQuizStepsToTheNextMoveWhenDueAndASelectionCancelsIt) {
  Loaded t(5);
  t.h.press(Action::GoStart);
  const auto line = t.a->view().game().main_line();
  t.a->set_quiz_advance(t.h.clock.steady + 500ms);
  t.h.frame();
  EXPECT_EQ(t.a->take_repaint_delay(), std::chrono::milliseconds(500));
  EXPECT_EQ(t.a->view().current_node(), line[0]);
  t.h.advance(500ms);
  t.h.frame();
  EXPECT_EQ(t.a->view().current_node(), line[1]);
  EXPECT_FALSE(t.a->view().modes().quiz_advance_pending);

  // The user's own step drops the pending quiz step.
  t.a->set_quiz_advance(t.h.clock.steady + 500ms);
  t.h.press(Action::StepForward);
  EXPECT_FALSE(t.a->view().modes().quiz_advance_pending);
}

TEST(FrameRepaints, AnUnsavedEditAsksForTheFrameThatWritesTheRecoveryCopy) {
  Loaded t(4);
  t.a->set_comment_draft("unsaved");
  t.a->commit_pending_edits();
  ASSERT_TRUE(t.a->view().document().modified);
  t.h.frame();
  auto wait = t.a->take_repaint_delay();
  ASSERT_TRUE(wait);
  EXPECT_EQ(*wait, std::chrono::seconds(60));
  t.h.advance(20s);
  t.h.frame();
  EXPECT_EQ(t.a->take_repaint_delay(), std::chrono::seconds(40));
}

// ---- commands the frame cannot carry out yet --------------------------------------------------

TEST(FindCommands, FindNextOrPreviousWhileTheBarIsClosedOpensIt) {
  for (Action action : {Action::SearchNext, Action::SearchPrev}) {
    Harness h;
    auto& a = h.start();
    const auto before = a.view().current_node();
    h.press(action);
    h.frame();
    const auto& find = a.view().panels().find;
    EXPECT_TRUE(find.open);
    EXPECT_TRUE(find.search.focus_request);
    EXPECT_EQ(a.view().current_node(), before);  // opening steps nowhere
    EXPECT_EQ(a.view().questions().requests().search_step, 0);
  }
}

TEST(FrameRequests, OpenShowsTheRecordBrowser) {
  Harness h;
  auto& a = h.start();
  h.press(Action::Open);
  h.frame();
  EXPECT_FALSE(a.view().questions().requests().open_record);
  const auto* browser = a.view().files().file_browser.open();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->model.purpose, files::PickerKind::Record);
  EXPECT_TRUE(a.view().window_open(WindowId::FileBrowser));
}

TEST(FrameRequests, CloseWindowAndFullScreenAreTakenOnce) {
  Harness h;
  auto& a = h.start();
  h.press(Action::CloseWindow);
  h.press(Action::ToggleFullscreen);
  h.frame();  // the logic step leaves them to the frame
  EXPECT_TRUE(a.take_close_window());
  EXPECT_FALSE(a.take_close_window());
  EXPECT_TRUE(a.take_fullscreen());
  EXPECT_FALSE(a.take_fullscreen());
}

// ---- the documented scenes ---------------------------------------------------------------------

TEST(PrepareScenes, SelectsTheMainLineNodeAtMostThirtySevenDeep) {
  struct Case {
    std::size_t moves;  // the main line holds one node more: the root
    std::size_t index;
  };
  for (const auto& c : {Case{9, 9}, Case{99, 37}, Case{0, 0}}) {
    Harness h;
    h.startup.sgf = h.write_file("g.sgf", harness::record_of_moves(c.moves));
    auto& a = h.start();
    h.press(Action::GoEnd);
    a.notice_board().list().post(NoticeKind::Warning, notices::message("files-drop-others"));
    a.prepare_scenes();
    const auto line = a.view().game().main_line();
    ASSERT_EQ(line.size(), c.moves + 1);
    EXPECT_EQ(a.view().current_node(), line[c.index]) << c.moves;
    EXPECT_TRUE(a.view().notices().items().empty());
    EXPECT_FALSE(a.view().questions().requests().engine_status_popover);
  }
}

}  // namespace
}  // namespace tavro::app::core
