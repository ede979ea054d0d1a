// The frame of the App without a display: the registered passes, the window title, Close Window
// and Full Screen, the repaints the App's deadlines ask for, and the documented scenes.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/harness/harness.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/scenes.h"
#include "ui/shell/app_client.h"
#include "ui/shell/passes.h"
#include "ui/shell/scene_overrides.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
using keymap::Action;

struct Headless {
  app::harness::Harness h;
  std::unique_ptr<AppFrameClient> client;
  toolkit::Context ui;
  std::vector<toolkit::WindowCommand> commands;

  explicit Headless(std::optional<std::string> record = std::nullopt) {
    if (record) h.startup.sgf = h.write_file("game.sgf", *record);
    auto built = AppFrameClient::create(h.startup, h.services, nullptr);
    EXPECT_TRUE(built) << (built ? "" : built.error());
    if (built) client = std::move(*built);
  }
  app::core::Inside app() { return app::harness::core_of(client->app()); }
  // One frame: the logic step, then the drawing step; the window's orders are collected.
  void frame() {
    frame::Frame f(*client, std::nullopt);
    ui.begin_headless_frame({1280, 820});
    f.logic(ui);
    f.update(ui);
    ui.end_headless_frame();
    for (auto& c : ui.take_commands()) commands.push_back(std::move(c));
  }
  // Frames until `done` holds (a record read on a worker installed), for at most ten seconds.
  template <class Done>
  bool frames_until(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  template <class T>
  std::vector<T> taken() {
    std::vector<T> out;
    for (auto& c : commands) {
      if (auto* t = std::get_if<T>(&c)) out.push_back(*t);
    }
    commands.clear();
    return out;
  }
};

TEST(FramePasses, RegisteredEntriesRunByPassInTheirOrder) {
  struct Row {
    passes::Pass pass;
    std::string_view name;
  };
  const Row expected[] = {
      {passes::Pass::Windows, "popover_escape"},  {passes::Pass::Windows, "quit"},
      {passes::Pass::Windows, "windows"},         {passes::Pass::Windows, "theme_preview"},
      {passes::Pass::MenuBar, "menu_bar"},        {passes::Pass::MenuBar, "engine_status"},
      {passes::Pass::MenuBar, "progress_strip"},  {passes::Pass::MenuBar, "update_banner"},
      {passes::Pass::MenuBar, "training_button"}, {passes::Pass::Areas, "main_area"},
      {passes::Pass::Areas, "popouts"},           {passes::Pass::Areas, "board_bookkeeping"},
      {passes::Pass::Areas, "count_window"},      {passes::Pass::Overlays, "shape_help"},
      {passes::Pass::Overlays, "find_bar"},       {passes::Pass::Overlays, "install_overlay"},
      {passes::Pass::Overlays, "notices"},        {passes::Pass::Overlays, "focus_hint"},
      {passes::Pass::Overlays, "pointer"},        {passes::Pass::FirstRun, "quit"},
      {passes::Pass::FirstRun, "welcome"},        {passes::Pass::FirstRun, "notices"},
  };
  const auto entries = passes::entries();
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].pass, expected[i].pass) << expected[i].name;
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_NE(entries[i].run, nullptr);
  }
  // The passes of the full road come in this order; the welcome screen is the first-run road's.
  EXPECT_LT(passes::Pass::Windows, passes::Pass::MenuBar);
  EXPECT_LT(passes::Pass::MenuBar, passes::Pass::Areas);
  EXPECT_LT(passes::Pass::Areas, passes::Pass::Overlays);
  EXPECT_TRUE(passes::has_entries(passes::Pass::FirstRun));
  EXPECT_TRUE(passes::has_entries(passes::Pass::Overlays));
}

TEST(FramePasses, AFrameDrawsTheMenuBarTheMainAreaAndTheOpenLogsWindow) {
  Headless t;
  t.frame();
  const auto* logs = t.ui.access().find(toolkit::Role::Window, "Logs");
  EXPECT_EQ(logs, nullptr);
  t.app().perform(Action::ShowLogs);
  t.frame();
  t.frame();
  EXPECT_TRUE(t.client->logs_open());
  EXPECT_TRUE(t.ui.memory().get<std::vector<frame::DrawnWindow>>(toolkit::id(frame::ids::DRAWN)) !=
              nullptr);
  EXPECT_EQ(frame::aux_windows::open_now(t.ui).size(), 1U);
}

TEST(WindowTitle, SentOnlyWhenItChangesAndAnUnsavedEditChangesItOnce) {
  Headless t("(;SZ[9];B[ee];W[cc])");
  t.frame();
  EXPECT_EQ(t.taken<toolkit::command::SetTitle>().size(), 1U);
  for (int i = 0; i < 3; ++i) t.frame();
  EXPECT_TRUE(t.taken<toolkit::command::SetTitle>().empty());  // nothing changed: no title command

  t.app().set_comment_draft("a note");
  t.app().commit_pending_edits();
  ASSERT_TRUE(t.app().view().document().modified);
  t.frame();
  t.frame();
  auto titles = t.taken<toolkit::command::SetTitle>();
  ASSERT_EQ(titles.size(), 1U);
  EXPECT_EQ(titles[0].title, "*game.sgf — Tavro.AI");
  // A second edit leaves the title as it is.
  t.app().set_comment_draft("another note");
  t.app().commit_pending_edits();
  t.frame();
  EXPECT_TRUE(t.taken<toolkit::command::SetTitle>().empty());
}

TEST(FrameRequests, FullScreenSendsOneCommandEachTimeTogglingTheState) {
  Headless t;
  t.frame();
  t.taken<toolkit::command::Fullscreen>();
  t.app().perform(Action::ToggleFullscreen);
  t.frame();
  t.frame();
  auto first = t.taken<toolkit::command::Fullscreen>();
  ASSERT_EQ(first.size(), 1U);
  EXPECT_TRUE(first[0].on);
  EXPECT_TRUE(t.client->fullscreen());
  t.app().perform(Action::ToggleFullscreen);
  t.frame();
  auto second = t.taken<toolkit::command::Fullscreen>();
  ASSERT_EQ(second.size(), 1U);
  EXPECT_FALSE(second[0].on);
}

TEST(FrameRequests, CloseWindowClosesTheFrontAuxiliaryWindow) {
  Headless t;
  t.app().perform(Action::ShowLogs);
  t.frame();
  t.frame();
  ASSERT_TRUE(t.client->logs_open());
  t.app().perform(Action::CloseWindow);
  for (int i = 0; i < 3; ++i) t.frame();
  EXPECT_FALSE(t.client->logs_open());
  EXPECT_FALSE(t.app().view().questions().requests().close_window);
  // With nothing open the command does nothing, and the window goes on.
  t.app().perform(Action::CloseWindow);
  t.frame();
  EXPECT_TRUE(t.taken<toolkit::command::Close>().empty());
}

TEST(FrameRepaints, AutoplayAsksTheWindowForItsNextFrame) {
  Headless t(app::harness::record_of_moves(5));
  t.frame();
  (void)t.ui.take_repaint();
  t.app().perform(Action::GoStart);
  t.frame();
  (void)t.ui.take_repaint();  // the start's own settings work may ask for frames
  // (The changed setting is saved 600 ms later: a repaint of its own, after autoplay's.)
  t.app().change_settings([](auto& s) { s.ui.autoplay_interval_ms = 300; });
  t.app().perform(Action::ToggleAutoplay);
  const auto before = std::chrono::steady_clock::now();
  t.frame();
  auto due = t.ui.take_repaint();
  ASSERT_TRUE(due);
  EXPECT_GE(*due - before, 250ms);
  EXPECT_LE(*due - before, 2s);
}

TEST(Scenes, NamesInTheirOrderAndTheScenesThatCanBeDrawn) {
  const std::vector<std::string_view> expected{"main",
                                               "menus-file",
                                               "menus-edit",
                                               "menus-view",
                                               "menus-layout",
                                               "menus-game",
                                               "menus-go",
                                               "menus-analysis",
                                               "menus-mode",
                                               "menus-help",
                                               "settings-general",
                                               "settings-analysis",
                                               "settings-theme",
                                               "settings-display",
                                               "settings-keys",
                                               "katago",
                                               "engine-setup-engine",
                                               "engine-setup-model",
                                               "first-run",
                                               "welcome",
                                               "install-progress",
                                               "install-failed",
                                               "game-info",
                                               "open-from-server",
                                               "file-browser",
                                               "layouts",
                                               "shortcuts",
                                               "reanalyze",
                                               "score",
                                               "engine-status",
                                               "logs",
                                               "credits",
                                               "feedback",
                                               "translate",
                                               "help"};
  ASSERT_EQ(frame::SCENE_NAMES.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(frame::SCENE_NAMES[i], expected[i]) << i;
  EXPECT_EQ(frame::SCENE_NAMES[frame::SCENE_MAIN], "main");
  EXPECT_EQ(frame::SCENE_NAMES[frame::SCENE_LOGS], "logs");

  std::uint8_t last = 0;
  for (const auto& row : scene_overrides()) {
    EXPECT_GE(row.scene, last);
    last = row.scene;
    // What a scene sets up in the interface it also takes away.
    EXPECT_EQ(row.set_up_interface == nullptr, row.tear_down_interface == nullptr)
        << int(row.scene);
  }
  Headless t;
  std::vector<std::uint8_t> drawable;
  for (std::uint8_t s = 0; s < frame::SCENE_COUNT; ++s) {
    if (t.client->has_scene(s)) drawable.push_back(s);
  }
  // The main window, the nine menus (1 to 9), the five Settings tabs (10 to 14), the Advanced
  // KataGo tab (15), the Engine & Model window's two tabs (16, 17), First Run (18), the welcome
  // screen (19), the install overlay downloading and failed (20, 21), Game Info (22), Open from
  // Server (23), the file browser (24), the Layouts window (25), the Keyboard Shortcuts window
  // (26), Re-analyze Game (27), the Count window (28), the engine status popover (29), Logs (30),
  // Credits (31), Report a Bug (32), Help Translate (33) and the help window (34).
  std::vector<std::uint8_t> all;
  for (std::uint8_t s = 0; s <= 34; ++s) all.push_back(s);
  EXPECT_EQ(frame::SCENE_LOGS, 30);
  EXPECT_EQ(drawable, all);
}

TEST(Scenes, SetUpAndTearDownChangeOnlyTheirScenesState) {
  Headless t(app::harness::record_of_moves(60));
  // The record named at start is read on a worker: the scenes stage over it once it is in.
  ASSERT_TRUE(t.frames_until([&] { return t.app().view().game().main_line().size() == 61; }));
  t.client->stage_offer(t.ui);
  EXPECT_EQ(t.app().view().current_node(), t.app().view().game().main_line()[37]);
  EXPECT_TRUE(t.app().view().notices().items().empty());
  t.client->enter_scene(t.ui, frame::SCENE_MAIN);
  EXPECT_FALSE(t.client->logs_open());
  t.client->enter_scene(t.ui, frame::SCENE_LOGS);
  EXPECT_TRUE(t.client->logs_open());
  t.client->leave_scene(t.ui, frame::SCENE_LOGS);
  EXPECT_FALSE(t.client->logs_open());
  // A Settings scene opens the window on its tab and closes it again.
  t.client->enter_scene(t.ui, 13);
  EXPECT_TRUE(t.app().view().window_open(app::core::WindowId::Settings));
  EXPECT_EQ(t.app().view().questions().tabs().settings, 3);
  t.client->leave_scene(t.ui, 13);
  EXPECT_FALSE(t.app().view().window_open(app::core::WindowId::Settings));
  // A scene not drawn yet changes nothing.
  t.client->enter_scene(t.ui, 15);
  EXPECT_FALSE(t.app().view().window_open(app::core::WindowId::Settings));
}

}  // namespace
}  // namespace tavro::ui::shell
