// The GUI test bench itself: whole frames of the program without a window, the input it queues,
// and what it reads back (window commands, painted text, the access tree).
#include "gui_harness.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysed_game.h"
#include "base/log.h"
#include "gui_keys.h"
#include "i18n/localizer.h"
#include "review/sgf/tavro.h"
#include "ui/frame/scenes.h"
#include "ui/shell/app_client.h"

namespace tavro::gui_testing {
namespace {

namespace fs = std::filesystem;

TEST(GuiKeys, ChordTextsBecomeTheKeyEventsSdlGives) {
  const ui::toolkit::Modifiers none;
  const ui::toolkit::Modifiers ctrl{.ctrl = true, .command = true};
  const ui::toolkit::Modifiers shift{.shift = true};
  struct Case {
    std::string_view chord;
    std::optional<ui::toolkit::KeyEvent> event;
  };
  const Case cases[] = {
      {"Ctrl+S", ui::toolkit::KeyEvent{'s', true, false, ctrl}},
      {"ctrl+s", ui::toolkit::KeyEvent{'s', true, false, ctrl}},
      {"Shift+Left", ui::toolkit::KeyEvent{0x40000050, true, false, shift}},
      {"Right", ui::toolkit::KeyEvent{0x4000004F, true, false, none}},
      {"PageUp", ui::toolkit::KeyEvent{0x4000004B, true, false, none}},
      {"Escape", ui::toolkit::KeyEvent{ui::toolkit::keys::ESCAPE, true, false, none}},
      {"F10", ui::toolkit::KeyEvent{ui::toolkit::keys::F10, true, false, none}},
      {"?", ui::toolkit::KeyEvent{'?', true, false, none}},
      {"Alt+Shift+Z", ui::toolkit::KeyEvent{'z', true, false, {.alt = true, .shift = true}}},
      {"F25", std::nullopt},  // SDL has no code for it
      {"Ctrl+", std::nullopt},
      {"Hyper+Q", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chord));
    EXPECT_EQ(key_event(c.chord), c.event);
  }
  // Every key but the few SDL lacks has a distinct code.
  std::vector<ui::toolkit::KeyCode> seen;
  for (std::size_t i = 0; i < keymap::KEY_COUNT; ++i) {
    if (auto code = sdl_key(static_cast<keymap::Key>(i))) {
      EXPECT_EQ(std::count(seen.begin(), seen.end(), *code), 0)
          << keymap::stored_name(static_cast<keymap::Key>(i));
      seen.push_back(*code);
    }
  }
  EXPECT_EQ(seen.size(), keymap::KEY_COUNT - 12);
}

// What each frame's input log held when the pass ended, one list per frame.
struct InputSpy {
  std::vector<std::vector<ui::toolkit::InputEvent>> frames;
  void attach(ui::toolkit::Context& ui) {
    ui.add_plugin("input spy",
                  [this](ui::toolkit::Context& c) { frames.push_back(c.input().events()); });
  }
};

TEST(GuiHarness, KeysArePressedInOneFrameAndReleasedInTheNext) {
  GuiHarness g;
  g.start();
  g.frame();  // the first frame is laid out twice (the bar's strip learns its width)
  InputSpy spy;
  spy.attach(g.ui());
  g.frame();
  g.press("Ctrl+S");
  g.type("ab");
  g.frames(3);
  ASSERT_EQ(spy.frames.size(), 4U);
  EXPECT_TRUE(spy.frames[0].empty());
  const ui::toolkit::Modifiers ctrl{.ctrl = true, .command = true};
  EXPECT_EQ(spy.frames[1],
            (std::vector<ui::toolkit::InputEvent>{ui::toolkit::KeyEvent{'s', true, false, ctrl},
                                                  ui::toolkit::TextEvent{"ab"}}));
  EXPECT_EQ(spy.frames[2],
            (std::vector<ui::toolkit::InputEvent>{ui::toolkit::KeyEvent{'s', false, false, ctrl}}));
  EXPECT_TRUE(spy.frames[3].empty());
  EXPECT_THROW(g.press("Ctrl+"), std::invalid_argument);
}

TEST(GuiHarness, TheTitleIsSentOnceForTheOpenRecord) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("first.sgf", "(;SZ[9];B[ee];W[cc])");
  g.start();
  g.frames(3);
  EXPECT_EQ(g.titles(), std::vector<std::string>{"first.sgf — Tavro.AI"});
  EXPECT_EQ(g.frame_count(), 3U);
  EXPECT_FALSE(g.closed());
  // The harness's steps act on the client's App.
  EXPECT_EQ(&g.harness().app().core(), &app::harness::core_of(g.client().app()).core());
}

TEST(GuiHarness, PaintedTextIsReadBackFromTheFrame) {
  GuiHarness g;
  g.frames(2);
  // The menu bar's titles in the main window's layer, and an area's text in its own (the label of
  // the position on the Foresight areas' maps).
  const std::string file = i18n::tr("menu-title-file");
  const std::string help = i18n::tr("menu-title-help");
  EXPECT_TRUE(g.painted(file)) << g.painter_text();
  EXPECT_TRUE(g.painted(help)) << g.painter_text();
  const std::string board = i18n::tr("board-graph-start");
  EXPECT_TRUE(g.painted(board)) << g.painter_text();
  EXPECT_FALSE(g.painted("Nothing like this"));
  EXPECT_NE(g.painter_text().find("##tavro_background: " + file), std::string::npos)
      << g.painter_text();
  EXPECT_NE(g.painter_text().find("/"), std::string::npos) << g.painter_text();
  // The area's text is painted in the area's own child layer.
  for (const auto& run : g.painted_runs()) {
    if (run.text == board) {
      EXPECT_NE(run.layer.find("##tavro_background/"), std::string::npos);
    }
  }
  // The menu titles lie in the menu bar at the top, File left of Help.
  auto f = g.painted_at(file);
  auto h = g.painted_at(help);
  ASSERT_TRUE(f && h);
  EXPECT_LT(f->max.y, 40.0F);
  EXPECT_LT(f->max.x, h->min.x);
  EXPECT_GT(f->width(), 0.0F);
}

TEST(GuiHarness, TextOfSeveralWordsKeepsItsSpaces) {
  GuiHarness g;
  g.frame();
  // The Logs window's intro line is a sentence: open it through the menu and read it back.
  ASSERT_TRUE(g.click_text(i18n::tr("menu-title-help")));
  ASSERT_TRUE(g.click_text(i18n::tr("menu-show-logs"))) << g.painter_text();
  g.frames(2);
  const std::string intro = i18n::tr("files-logs-intro");
  ASSERT_NE(intro.find(' '), std::string::npos);
  // A long intro may wrap; its first words come back with their spaces.
  const std::string first_words = intro.substr(0, intro.find(' ', intro.find(' ') + 1));
  EXPECT_TRUE(g.painted(first_words)) << g.painter_text();
}

TEST(GuiHarness, AClickOnTheMenuOpensTheLogsWindowAndEscapeClosesIt) {
  GuiHarness g;
  g.frames(2);
  EXPECT_FALSE(g.client().logs_open());
  EXPECT_FALSE(g.click(ui::toolkit::Role::Button, "no such button"));
  ASSERT_TRUE(g.click_text(i18n::tr("menu-title-help")));
  g.frame();
  ASSERT_TRUE(g.painted(i18n::tr("menu-show-logs"))) << g.painter_text();
  ASSERT_TRUE(g.click_text(i18n::tr("menu-show-logs")));
  g.frames(2);
  EXPECT_TRUE(g.client().logs_open());
  // The window's title and its buttons, in the painted text and in the access tree.
  EXPECT_TRUE(g.painted(i18n::tr("files-logs-title"))) << g.painter_text();
  const ui::toolkit::AccessNode* clear =
      g.find(ui::toolkit::Role::Button, i18n::tr("files-logs-clear"));
  ASSERT_NE(clear, nullptr);
  EXPECT_GT(clear->bounds.width(), 0.0F);
  // What the program logs shows in the window; Clear empties it.
  base::log::info("tavro_app::bench", "a line for the Logs window");
  g.frame();
  EXPECT_TRUE(g.painted("a line for the Logs window")) << g.painter_text();
  EXPECT_TRUE(g.click(ui::toolkit::Role::Button, i18n::tr("files-logs-clear")));
  g.frame();
  EXPECT_FALSE(g.painted("a line for the Logs window")) << g.painter_text();

  // Escape reaches the front window through the frame's keyboard routing.
  g.press("Escape");
  g.frames(2);
  EXPECT_FALSE(g.client().logs_open());
  g.frame();
  EXPECT_FALSE(g.painted(i18n::tr("files-logs-title"))) << g.painter_text();
}

TEST(GuiHarness, PointerGesturesReachImGui) {
  GuiHarness g;
  g.start();
  g.frame();  // the first frame is laid out twice (the bar's strip learns its width)
  std::vector<std::pair<bool, ImVec2>> seen;  // mouse held and position at the end of each pass
  g.ui().add_plugin("pointer spy", [&](ui::toolkit::Context& c) {
    c.make_current();
    seen.emplace_back(ImGui::GetIO().MouseDown[0], ImGui::GetIO().MousePos);
  });
  g.drag({100, 200}, {300, 400}, 2);
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_TRUE(seen[0].first);
  EXPECT_EQ(seen[0].second.x, 100.0F);
  EXPECT_EQ(seen[1].second.x, 200.0F);
  EXPECT_TRUE(seen[2].first);
  EXPECT_EQ(seen[2].second.y, 400.0F);
  EXPECT_FALSE(seen[3].first);
  // Away from the board, which takes the wheel for itself.
  g.move({2, 2});
  g.frame();
  InputSpy spy;
  spy.attach(g.ui());
  g.wheel({0, -2});
  g.frame();
  ASSERT_EQ(spy.frames.size(), 1U);
  EXPECT_EQ(spy.frames[0],
            (std::vector<ui::toolkit::InputEvent>{ui::toolkit::WheelEvent{{0, -2}}}));
}

TEST(GuiHarness, DroppedFilesOpenTheFirstRecord) {
  GuiHarness g;
  g.frame();
  const fs::path a = g.harness().write_file("a.sgf", "(;SZ[9];B[ee])");
  g.drop_files({a});
  EXPECT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
  EXPECT_EQ(g.app().view().document().path->filename(), "a.sgf");
  g.frame();
  EXPECT_EQ(g.titles().back(), "a.sgf — Tavro.AI");
}

TEST(GuiHarness, TheSceneModeWalksTheScenesAndClosesTheWindow) {
  const fs::path out =
      fs::temp_directory_path() / ("tavro-bench-scenes-" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  {
    GuiOptions o;
    o.screenshots = out;
    o.read_text = false;
    GuiHarness g(o);
    ASSERT_TRUE(g.frames_until([&] { return g.closed(); }, 400));
    ASSERT_NE(g.frame_runner().scenes(), nullptr);
    std::vector<std::string> names;
    for (const auto& p : g.frame_runner().scenes()->written()) names.push_back(p.filename());
    // The scenes the client draws, in the documented order.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < ui::frame::SCENE_COUNT; ++i) {
      if (g.client().has_scene(static_cast<std::uint8_t>(i))) {
        expected.push_back(std::string(ui::frame::SCENE_NAMES[i]) + ".png");
      }
    }
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(expected.empty());
  }
  fs::remove_all(out);
}

TEST(GuiHarness, ExitWritesChangedSettings) {
  GuiHarness g;
  g.frame();
  g.app().change_settings([](settings::Settings& s) { s.display.interface_scale = 1.25F; });
  g.frame();
  g.exit();
  EXPECT_TRUE(fs::exists(g.harness().startup.settings_path.value()));
}

// The fixture opens in the App with its analysis on every node of the main line.
TEST(AnalysedGame, EveryNodeCarriesItsCandidatesLinesAndMaps) {
  const std::string text = analysed_game(300);
  EXPECT_EQ(text, analysed_game(300));  // the same record every time
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("analysed.sgf", text);
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
  const auto& game = g.app().view().game();
  const auto line = game.main_line();
  ASSERT_EQ(line.size(), 301U);
  const auto& store = g.app().session().store();
  for (std::size_t i : {std::size_t{0}, std::size_t{150}, std::size_t{300}}) {
    SCOPED_TRACE(i);
    auto found = store.analyses.find(line[i]);
    ASSERT_NE(found, store.analyses.end());
    const auto& a = found->second;
    EXPECT_EQ(a.candidates.size(), ANALYSED_CANDIDATES);
    for (const auto& [v, c] : a.candidates) EXPECT_EQ(c.pv.size(), ANALYSED_LINE);
    ASSERT_TRUE(a.ownership.has_value());
    EXPECT_EQ(a.ownership->size(), 361U);
    ASSERT_TRUE(a.policy.has_value());
    EXPECT_EQ(a.policy->size(), 362U);
    EXPECT_TRUE(a.completed);
    EXPECT_EQ(a.origin, review::AnalysisOrigin::Saved);
  }
  EXPECT_EQ(g.app().view().notices().count("files-analysis-unreadable"), 0U);
}

}  // namespace
}  // namespace tavro::gui_testing
