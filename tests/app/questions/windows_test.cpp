// The questions room's windows without an App: which windows it answers for, their toggles (the
// two report windows sharing one, Help's cleared search, Engine & Model's tab), a window's shell
// closing it while the questions stay, Customize… of the shortcuts, and the frame's requests taken
// once each.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/questions/questions.h"

using namespace tavro;
namespace q = app::questions;
using q::WindowId;
using Ask = q::Questions::Ask;

namespace {

// Every window the room keeps a flag of; the others' (the first-run prompt, the recovery offers,
// Replace this game?, the layout question, Open from Server, Open from URL, the file browser) it
// never opens.
constexpr WindowId KEPT[] = {
    WindowId::Settings,       WindowId::EngineSetup, WindowId::Layouts,   WindowId::GameInfo,
    WindowId::Reanalyze,      WindowId::NewGame,     WindowId::Shortcuts, WindowId::Help,
    WindowId::Logs,           WindowId::Credits,     WindowId::Translate, WindowId::ReportBug,
    WindowId::MakeSuggestion,
};
constexpr WindowId ELSEWHERE[] = {
    WindowId::FirstRun,        WindowId::RecoveryQuestion,       WindowId::OpenFromServer,
    WindowId::ReplaceQuestion, WindowId::StandardLayoutQuestion, WindowId::FileBrowser,
    WindowId::OpenFromUrl,
};

int open_count(const q::Questions& room) {
  int n = 0;
  for (std::size_t i = 0; i < q::WINDOW_COUNT; ++i)
    n += room.window_open(static_cast<WindowId>(i)) ? 1 : 0;
  return n;
}

}  // namespace

TEST(QuestionsRoomWindows, EachToggleOpensAndClosesOnlyItsOwnWindow) {
  for (const WindowId id : KEPT) {
    q::Questions room;
    ASSERT_EQ(open_count(room), 0);
    EXPECT_TRUE(room.toggle_window(id)) << static_cast<int>(id);
    EXPECT_TRUE(room.window_open(id)) << static_cast<int>(id);
    EXPECT_EQ(open_count(room), 1) << static_cast<int>(id);
    EXPECT_FALSE(room.toggle_window(id)) << static_cast<int>(id);
    EXPECT_EQ(open_count(room), 0) << static_cast<int>(id);
  }
  for (const WindowId id : ELSEWHERE) {
    q::Questions room;
    EXPECT_FALSE(room.toggle_window(id)) << static_cast<int>(id);
    room.set_window_open(id, true);
    EXPECT_EQ(open_count(room), 0) << static_cast<int>(id);
  }
}

TEST(QuestionsRoomWindows, TheReportWindowsShareOneWindowThatChangesItsKind) {
  q::Questions room;
  EXPECT_TRUE(room.toggle_window(WindowId::ReportBug));
  // The other kind's toggle turns the open window into that kind rather than closing it.
  EXPECT_TRUE(room.toggle_window(WindowId::MakeSuggestion));
  EXPECT_TRUE(room.window_open(WindowId::MakeSuggestion));
  EXPECT_FALSE(room.window_open(WindowId::ReportBug));
  EXPECT_EQ(room.flags().feedback_kind, q::FeedbackKind::Suggestion);
  // Its shell closing it under either id closes it.
  room.set_window_open(WindowId::ReportBug, false);
  EXPECT_FALSE(room.flags().feedback);
  EXPECT_EQ(open_count(room), 0);
}

TEST(QuestionsRoomWindows, HelpOpenedMarksItsSearchClearedAndEngineSetupKeepsItsTab) {
  q::Questions room;
  room.toggle_window(WindowId::Help);
  EXPECT_TRUE(room.flags().help_cleared);
  q::Questions other;
  other.set_window_open(WindowId::Help, true);
  EXPECT_FALSE(other.flags().help_cleared) << "only the command's opening clears it";

  // Engine & Model on a tab: opened once (the Core then fetches the catalogues), the tab changed
  // again while it is open without opening it anew.
  EXPECT_TRUE(room.open_engine_setup(4));
  EXPECT_EQ(room.flags().engine_setup_tab, 4);
  EXPECT_FALSE(room.open_engine_setup(1));
  EXPECT_EQ(room.flags().engine_setup_tab, 1);
  EXPECT_TRUE(room.window_open(WindowId::EngineSetup));
  room.set_window_open(WindowId::EngineSetup, false);
  EXPECT_EQ(room.flags().engine_setup_tab, 1) << "the tab survives closing the window";
  EXPECT_TRUE(room.open_engine_setup(1));
}

TEST(QuestionsRoomWindows, AShellClosesWindowsButNotTheDiscardQuestion) {
  q::Questions room;
  room.flags_mut().discard_question = true;
  room.toggle_window(WindowId::Logs);
  room.set_window_open(WindowId::DiscardQuestion, false);
  room.set_window_open(WindowId::Logs, false);
  EXPECT_TRUE(room.window_open(WindowId::DiscardQuestion)) << "only its answer closes it";
  EXPECT_FALSE(room.window_open(WindowId::Logs));
}

TEST(QuestionsRoomWindows, CustomizeKeysGivesWayToTheSettingsKeysTab) {
  q::Questions room;
  EXPECT_EQ(room.tabs().settings, 1) << "Analysis";
  room.toggle_window(WindowId::Shortcuts);
  room.customize_keys();
  EXPECT_FALSE(room.window_open(WindowId::Shortcuts));
  EXPECT_TRUE(room.window_open(WindowId::Settings));
  EXPECT_EQ(room.tabs().settings, q::SETTINGS_TAB_KEYS);
  room.set_settings_tab(2);
  room.set_window_open(WindowId::Settings, false);
  EXPECT_EQ(room.tabs().settings, 2);
}

TEST(QuestionsRoomRequests, EachRequestIsTakenOnce) {
  struct Case {
    const char* name;
    Ask ask;
    bool (q::Questions::*take)();
  };
  for (const Case& c : {Case{"close window", Ask::CloseWindow, &q::Questions::take_close_window},
                        Case{"full screen", Ask::Fullscreen, &q::Questions::take_fullscreen},
                        Case{"raise", Ask::RaiseWindow, &q::Questions::take_raise_window}}) {
    q::Questions room;
    EXPECT_FALSE((room.*c.take)()) << c.name;
    room.ask(c.ask);
    EXPECT_TRUE((room.*c.take)()) << c.name;
    EXPECT_FALSE((room.*c.take)()) << c.name;
  }
}

TEST(QuestionsRoomRequests, TheFrameTakesWhatIsLeftAndClearsTheServedSteps) {
  q::Questions room;
  room.ask(Ask::OpenRecord);
  room.ask(Ask::ExportLayout);
  room.ask(Ask::UpdateCheckByUser);
  room.ask(Ask::Fullscreen);
  room.requests_mut().search_step = 1;
  room.requests_mut().tree_step = -1;
  const auto taken = room.take_unserved();
  EXPECT_TRUE(taken.open_record);
  EXPECT_FALSE(taken.import_layout);
  EXPECT_TRUE(taken.export_layout);
  EXPECT_TRUE(taken.update_check_by_user);
  EXPECT_EQ(room.requests().search_step, 0);
  EXPECT_EQ(room.requests().tree_step, 0);
  const auto again = room.take_unserved();
  EXPECT_FALSE(again.open_record || again.export_layout || again.update_check_by_user);
  // What the frame takes elsewhere waits for it.
  EXPECT_TRUE(room.take_fullscreen());
}

TEST(QuestionsRoomWindows, TheWindowPassKeepsItsFrameAndKeyboard) {
  q::Questions room;
  EXPECT_FALSE(room.window_pass().keyboard);
  room.note_window_pass(7, WindowId::Help);
  EXPECT_EQ(room.window_pass().frame, 7U);
  EXPECT_EQ(room.window_pass().keyboard, std::optional<WindowId>(WindowId::Help));
  room.note_window_pass(8, std::nullopt);
  EXPECT_EQ(room.window_pass().frame, 8U);
  EXPECT_FALSE(room.window_pass().keyboard);
}
