// The program's keyboard, pastes, drops and settings through whole frames (the GUI test bench):
// keys step the main line unless a field, a menu or the Logs window has them; the engine gate;
// Escape's order; the paste table; a dropped link; the input method at the caret; zoom and
// language in force on the next frame; many keys or huge texts in one frame.
#include <gtest/gtest.h>
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "app/board/input_state.h"
#include "app/settings_window/settings_sync.h"
#include "docking/tree.h"
#include "i18n/localizer.h"
#include "runtime/blocking_jobs.h"
#include "support/gui_harness.h"
#include "support/gui_keys.h"
#include "ui/frame/key_chord.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
using gui_testing::GuiHarness;
using keymap::Action;

// The calling thread's CPU time.
std::chrono::nanoseconds thread_cpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

constexpr std::string_view GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";

// A harness over the small record, started, with the record open.
struct Bench {
  GuiHarness g;
  explicit Bench(bool engine = false, gui_testing::GuiOptions options = {})
      : g(std::move(options)) {
    if (engine) g.harness().install_engine();
    g.harness().startup.sgf = g.harness().write_file("k.sgf", std::string(GAME));
    g.start();
    EXPECT_TRUE(g.frames_until([&] { return app().view().document().path.has_value(); }));
  }
  app::core::Inside& app() { return g.app(); }
  // The number of moves from the root to the current node.
  std::size_t depth() {
    std::size_t d = 0;
    auto& a = app();
    for (auto k = a.view().current_node(); a.view().game().parent(k);
         k = *a.view().game().parent(k))
      ++d;
    return d;
  }
  // A press in one frame, its release in the next.
  void press(std::string_view chord) {
    g.press(chord);
    g.frames(2);
  }
  void go_to(std::size_t moves) {
    press("Home");
    for (std::size_t i = 0; i < moves; ++i) press("Right");
  }
  void paste(std::string text, toolkit::Modifiers mods = toolkit::ctrl_only()) {
    g.push(toolkit::PasteEvent{std::move(text), mods, 'v', 0});
  }
  bool wait_for(std::string_view id) {
    return g.frames_until([&] { return app().view().notices().count(id) >= 1; });
  }
  const app::core::Notice* last(std::string_view id) {
    const app::core::Notice* found = nullptr;
    for (const auto& n : app().view().notices().items())
      if (n.text.message == id) found = &n;
    return found;
  }
  // Opens the Logs window as a user does: Help, then its Logs item.
  bool open_logs_by_menu() {
    if (!g.click_text(i18n::tr("menu-title-help"))) return false;
    g.frame();
    if (!g.click_text(i18n::tr("menu-show-logs"))) return false;
    g.frames(2);
    return g.client().logs_open();
  }
};

// A text field of the test's own in a window beside the program's, focused on request.
struct Field {
  std::string text;
  bool focus = false;
  void attach(GuiHarness& g) {
    g.on_draw([this](toolkit::Context& ui) {
      ImGui::SetNextWindowPos({600, 300});
      ImGui::SetNextWindowSize({300, 120});
      ImGui::Begin("A field of the test");
      if (std::exchange(focus, false)) ImGui::SetKeyboardFocusHere();
      toolkit::text_field(ui, "Name", text);
      ImGui::End();
    });
  }
};

// ---- keys ---------------------------------------------------------------------------------------

TEST(KeysThroughTheFrame, LeftAndRightStepTheMainLine) {
  Bench b;
  b.press("Home");
  EXPECT_EQ(b.depth(), 0U);
  for (std::size_t n = 1; n <= 4; ++n) {
    b.press("Right");
    EXPECT_EQ(b.depth(), n);
  }
  b.press("Right");  // at the end of the line: stays
  EXPECT_EQ(b.depth(), 4U);
  b.press("Left");
  b.press("Left");
  EXPECT_EQ(b.depth(), 2U);
  EXPECT_EQ(b.app().view().current_node(), b.app().view().game().main_line()[2]);
  // A release alone and an unbound key run nothing.
  b.g.key(toolkit::KeyEvent{0x4000004F, false, false, {}});
  b.g.frame();
  b.press("F9");
  EXPECT_EQ(b.depth(), 2U);
}

TEST(KeysThroughTheFrame, AFocusedFieldTakesLeftAndNeverSeesAShortcutWhileCtrlSStillSaves) {
  Bench b;
  b.go_to(2);
  b.press("Alt+X");  // flip the view: bound, so it runs with no field up
  const bool flipped = b.app().view().board_view().orientation.mirrored;
  EXPECT_TRUE(flipped);
  b.press("Alt+X");
  Field f;
  f.attach(b.g);
  f.focus = true;
  b.g.frames(2);
  ASSERT_TRUE(b.g.ui().wants_text_input());
  b.g.type("ab");
  b.g.frame();
  b.press("Left");  // the caret moves; the game stays
  b.g.type("c");
  b.g.frame();
  EXPECT_EQ(f.text, "acb");
  EXPECT_EQ(b.depth(), 2U);

  // Alt+X with the "x" it would type: the view flips, the field gets neither.
  b.g.key(toolkit::KeyEvent{'x', true, false, {.alt = true}});
  b.g.type("x");
  b.g.frames(2);
  EXPECT_EQ(f.text, "acb");
  EXPECT_TRUE(b.app().view().board_view().orientation.mirrored);

  // Ctrl+S saves the edited record while the field keeps the keyboard.
  b.app().perform(Action::Pass);
  ASSERT_TRUE(b.app().view().document().modified);
  b.press("Ctrl+S");
  EXPECT_TRUE(b.g.frames_until([&] { return !b.app().view().document().modified; }));
  EXPECT_EQ(f.text, "acb");
  EXPECT_TRUE(b.g.ui().wants_text_input());
}

TEST(KeysThroughTheFrame, AnOpenMenuTakesABoundKeyAndRunsNothing) {
  Bench b;
  b.go_to(2);
  // Right and Left move between the menus and may close the one open: the key is still the
  // menu's, since it was open when the key came.
  for (std::string_view chord : {"Right", "Left", "Home", "X"}) {
    if (!b.g.ui().popup_open()) {
      ASSERT_TRUE(b.g.click_text(i18n::tr("menu-title-file")));
      b.g.frame();
      ASSERT_TRUE(b.g.ui().popup_open());
    }
    b.press(chord);
    EXPECT_EQ(b.depth(), 2U) << chord;
  }
  if (!b.g.ui().popup_open()) {
    ASSERT_TRUE(b.g.click_text(i18n::tr("menu-title-file")));
    b.g.frame();
  }
  // Once the menu is gone the keys step again.
  b.press("Escape");
  b.g.frame();
  ASSERT_FALSE(b.g.ui().popup_open());
  b.press("Right");
  EXPECT_EQ(b.depth(), 3U);
}

TEST(KeysThroughTheFrame, NoKeyReachesTheGameWhileTheLogsWindowHoldsTheKeyboard) {
  Bench b;
  b.go_to(2);
  ASSERT_TRUE(b.open_logs_by_menu()) << b.g.painter_text();
  b.press("Right");
  b.press("Left");
  b.press("End");
  EXPECT_EQ(b.depth(), 2U);
  EXPECT_TRUE(b.g.client().logs_open());
  // Escape is the window's: it closes, and the game has the keys again.
  b.press("Escape");
  ASSERT_FALSE(b.g.client().logs_open());
  b.press("Right");
  EXPECT_EQ(b.depth(), 3U);
}

TEST(KeysThroughTheFrame, TheEngineGateEndsARunningDeeperButStartsNone) {
  Bench b(/*engine=*/true);
  b.press("A");
  ASSERT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::Deeper);
  b.g.harness().engine->set_state(engine::state::Starting{});
  ASSERT_FALSE(b.app().view().engine().takes_work);
  b.press("S");  // equalize: taken, not started
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::Deeper);
  b.press("A");  // on, so it can be turned off
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::None);
  b.press("Space");  // off now, so it cannot start
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::None);
  b.g.harness().engine->set_state(engine::state::Ready{});
  b.press("A");
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::Deeper);
}

TEST(KeysThroughTheFrame, TenThousandKeysInOneFrameRunInOrder) {
  Bench b;
  for (int n = 0; n < 9'999; ++n) {
    b.g.push(
        toolkit::KeyEvent{n % 2 == 0 ? 0x4000004D : 0x4000004A, true, false, {}});  // End, Home
  }
  b.g.push(toolkit::KeyEvent{0x40000050, true, false, {}});  // Left: the last End, then one back
  const auto start = std::chrono::steady_clock::now();
  b.g.frame();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_EQ(b.depth(), 3U);
}

TEST(KeysThroughTheFrame, CloseWindowClosesTheFrontWindowAndNotTheMainOne) {
  Bench b;
  const auto chord = frame::key_chord(*gui_testing::key_event("Ctrl+W"));
  ASSERT_TRUE(chord);
  ASSERT_EQ(b.app().view().keymap().command_for(*chord), Action::CloseWindow);
  ASSERT_TRUE(b.open_logs_by_menu());
  b.press("Ctrl+W");
  b.g.frame();
  EXPECT_FALSE(b.g.client().logs_open());
  EXPECT_FALSE(b.g.closed());
  // With nothing open it does nothing at all.
  b.press("Ctrl+W");
  b.g.frame();
  EXPECT_FALSE(b.g.closed());
}

// ---- Escape -------------------------------------------------------------------------------------

TEST(EscapeThroughTheFrame, OneThingAtATimeNearestFirstThenTheKeymap) {
  Bench b(/*engine=*/true);
  auto& a = b.app();
  b.press("A");
  ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Deeper);
  a.notice_board().list().post(app::core::NoticeKind::Error,
                               notices::message("files-save-failed", {}));
  b.g.harness().run(app::board::SelectTool{app::board::Tool::Move});
  auto& tree = a.windows().main_tree();
  tree.toggle_maximize(tree.leaves().front());
  ASSERT_TRUE(tree.zoomed());
  auto errors = [&] {
    return std::count_if(a.view().notices().items().begin(), a.view().notices().items().end(),
                         [](const auto& n) { return n.kind == app::core::NoticeKind::Error; });
  };
  struct Step {
    const char* what;
    bool error, move_tool, maximized, running;
  };
  const Step steps[] = {
      {"the error notice goes", false, true, true, true},
      {"the Play tool is back", false, false, true, true},
      {"the area is restored", false, false, false, true},
      {"the binding runs: stop_all", false, false, false, false},
  };
  for (const auto& s : steps) {
    b.press("Escape");
    EXPECT_EQ(errors() != 0, s.error) << s.what;
    EXPECT_EQ(a.view().modes().active_tool == app::board::Tool::Move, s.move_tool) << s.what;
    EXPECT_EQ(a.windows().main_tree().zoomed().has_value(), s.maximized) << s.what;
    EXPECT_EQ(a.view().modes().mode == app::core::AnalysisMode::Deeper, s.running) << s.what;
  }
}

TEST(EscapeThroughTheFrame, NeverTheKeymapWhileAnAuxiliaryWindowIsUp) {
  Bench b(/*engine=*/true);
  b.press("A");
  ASSERT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::Deeper);
  b.app().perform(Action::ShowLogs);
  b.g.frames(2);
  ASSERT_TRUE(b.g.client().logs_open());
  b.press("Escape");  // closes the window only
  EXPECT_FALSE(b.g.client().logs_open());
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::Deeper);
  b.press("Escape");  // now the binding
  EXPECT_EQ(b.app().view().modes().mode, app::core::AnalysisMode::None);
}

// ---- pasted and dropped text --------------------------------------------------------------------

TEST(PasteThroughTheFrame, ALinkOpensOpenFromUrlAndARecordStartsThePaste) {
  const std::string link = "https://pernavo.com/game/123";
  {
    Bench b;
    b.paste("  " + link + "\n");
    b.g.frames(2);
    EXPECT_TRUE(b.app().view().files().open_from_url.open);
    EXPECT_EQ(b.app().view().files().open_from_url.link, link);
    EXPECT_TRUE(b.app().view().document().path);  // the game stays
  }
  {
    Bench b;
    b.paste("(;GM[1]SZ[19];B[pd];W[dp])");
    ASSERT_TRUE(b.wait_for("files-pasted"));
    EXPECT_FALSE(b.app().view().document().path);
    EXPECT_EQ(b.app().view().game().main_line().size(), 3U);
  }
  {
    // A record over unsaved edits waits for the replace question.
    Bench b;
    b.app().perform(Action::Pass);
    b.paste("(;GM[1]SZ[19];B[pd];W[dp])");
    ASSERT_TRUE(b.g.frames_until([&] { return b.app().view().files().pending_open.has_value(); }));
    EXPECT_EQ(b.app().view().document().path->filename(), "k.sgf");
  }
}

TEST(PasteThroughTheFrame, AOneMoveTreeUnderPasteBranchIsOneUndoStep) {
  Bench b;
  b.go_to(4);
  const auto parent = b.app().view().current_node();
  const auto steps = b.app().view().history().undo_steps().size();
  b.paste("(;B[ee])");  // Ctrl+V: Paste Branch in this keymap
  ASSERT_TRUE(b.g.frames_until([&] { return b.depth() == 5; }));
  EXPECT_EQ(b.app().view().history().undo_steps().size(), steps + 1);
  EXPECT_EQ(b.app().view().game().node(b.app().view().current_node()).move->point,
            (game::Point{4, 4}));
  EXPECT_TRUE(b.app().view().document().path);
  b.press("Ctrl+Z");
  EXPECT_TRUE(b.app().view().game().node(parent).children.empty());
}

TEST(PasteThroughTheFrame, ARequestOlderThanTenFramesReadsAsLinkOrRecord) {
  for (int wait : {8, 14}) {
    SCOPED_TRACE(wait);
    Bench b;
    b.go_to(4);
    b.app().perform(Action::PasteSubtree);  // from the menu
    b.g.frames(wait);
    b.paste("(;B[ee])", {});  // the Paste key: no Ctrl held
    if (wait > 10) {
      ASSERT_TRUE(b.wait_for("files-pasted"));  // read as a new game
      EXPECT_FALSE(b.app().view().document().path);
    } else {
      ASSERT_TRUE(b.g.frames_until([&] { return b.depth() == 5; }));  // a branch
      EXPECT_TRUE(b.app().view().document().path);
    }
  }
}

TEST(PasteThroughTheFrame, ABranchThatCannotBeReadSaysWhy) {
  struct Case {
    const char* text;
    std::string kind, line;
  };
  const Case cases[] = {
      {"(;B[ee]", "unterminated", "1"},
      {"just words", "no-games", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Bench b;
    b.go_to(4);
    const auto revision = b.app().view().document().revision;
    b.app().perform(Action::PasteSubtree);
    b.g.frame();
    b.paste(c.text, {});
    ASSERT_TRUE(b.wait_for("board-notice-branch-paste-failed"));
    const auto* n = b.last("board-notice-branch-paste-failed");
    EXPECT_EQ(n->text.arg("kind"), c.kind);
    EXPECT_EQ(n->text.arg("line"), c.line);
    EXPECT_EQ(b.app().view().document().revision, revision);
    // The notice is on screen in words, not as its id.
    b.g.frames(2);
    EXPECT_FALSE(b.g.painted("[board-notice-branch-paste-failed]")) << b.g.painter_text();
  }
}

TEST(DropThroughTheFrame, ADroppedWebLinkOpensOpenFromUrl) {
  Bench b;
  b.g.push(toolkit::TextDropped{"https://pernavo.com/game/123"});
  b.g.frame();
  EXPECT_TRUE(b.app().view().files().open_from_url.open);
  EXPECT_EQ(b.app().view().files().open_from_url.link, "https://pernavo.com/game/123");
}

TEST(InputThroughTheFrame, HugeBinaryOrInvalidTextNeverHoldsUpAFrame) {
  std::mt19937 random(26);
  std::string binary(10U << 20, '\0');
  for (auto& ch : binary) ch = static_cast<char>(random() & 0xFF);
  const std::string words(10U << 20, 'x');
  std::string invalid;
  while (invalid.size() < (10U << 20)) invalid += "(;B[aa]\xC3\x28\xFF\xFE";
  struct Case {
    const char* name;
    const std::string* text;
    bool drop;
  };
  const Case cases[] = {
      {"10 MB of words pasted", &words, false},  {"binary pasted", &binary, false},
      {"invalid UTF-8 pasted", &invalid, false}, {"10 MB of words dropped", &words, true},
      {"binary dropped", &binary, true},         {"invalid UTF-8 dropped", &invalid, true},
  };
  // Reading 10 MB takes seconds; the frame only hands it on. The interface thread's own time tells
  // the two apart whatever the machine's load; the wall time only catches a frame that waits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Bench b;
      if (c.drop) {
        b.g.push(toolkit::TextDropped{*c.text});
      } else {
        b.paste(*c.text);
      }
      for (int n = 0; n < 20; ++n) {
        const auto cpu = thread_cpu();
        const auto wall = std::chrono::steady_clock::now();
        b.g.frame();
        EXPECT_LT(thread_cpu() - cpu, 1s) << "frame " << n;
        EXPECT_LT(std::chrono::steady_clock::now() - wall, 10s) << "frame " << n;
      }
      EXPECT_TRUE(b.app().view().document().path);
    }
    // On a loaded machine the read goes on past the App: it must end before the program does.
    const auto gone = std::chrono::steady_clock::now();
    while (runtime::blocking_jobs_running() > 0 && std::chrono::steady_clock::now() - gone < 120s) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(runtime::blocking_jobs_running(), 0u);
  }
}

TEST(InputThroughTheFrame, TheInputMethodsTextShowsAtTheCaretAndItsCommitTypesOnce) {
  Bench b;  // the composition is a text painted nowhere else (not in "Training", say)
  Field f;
  f.attach(b.g);
  f.focus = true;
  b.g.frames(2);
  b.g.type("o");
  b.g.frame();
  b.g.push(toolkit::TextEditing{"qx", 2});
  b.g.frame();
  EXPECT_EQ(b.g.ui().preedit(), "qx");
  const auto caret = b.g.ui().text_caret();
  ASSERT_TRUE(caret);
  const auto shown = b.g.painted_at("qx");
  ASSERT_TRUE(shown) << b.g.painter_text();
  EXPECT_NEAR(shown->min.x, caret->min.x, 3.0F);
  EXPECT_LT(std::abs(shown->center().y - caret->center().y), caret->height());
  EXPECT_EQ(f.text, "o");  // composing types nothing
  // The commit: its text, then the composition's end.
  b.g.type("N");
  b.g.push(toolkit::TextEditing{"", 0});
  b.g.frames(2);
  EXPECT_EQ(f.text, "oN");
  EXPECT_TRUE(b.g.ui().preedit().empty());
  EXPECT_FALSE(b.g.painted_at("qx"));
}

// ---- settings in force --------------------------------------------------------------------------

TEST(SettingsThroughTheFrame, ZoomInByItsKeyPaintsLargerTextOnTheNextFrame) {
  gui_testing::GuiOptions o;
  o.real_fonts = true;
  Bench b(false, o);
  const std::string file = i18n::tr("menu-title-file");
  auto size_of_file = [&] {
    for (const auto& r : b.g.painted_runs())
      if (r.text.find(file) != std::string::npos) return r.size;
    return 0.0F;
  };
  const float before = size_of_file();
  ASSERT_GT(before, 0.0F) << b.g.painter_text();
  b.g.press("Ctrl+=");
  b.g.frame();  // the key runs; the settings take effect at the frame's end
  EXPECT_NEAR(b.app().view().settings().display.interface_scale, 1.05F, 1e-5);
  EXPECT_EQ(size_of_file(), before);
  b.g.frame();
  EXPECT_NEAR(size_of_file() / before, 1.05F, 1e-3);
}

TEST(SettingsThroughTheFrame, ALanguageChangeDiscardsOneFrameAndPaintsTheNewLanguage) {
  gui_testing::GuiOptions o;
  o.real_fonts = true;
  Bench b(false, o);
  // The move controls re-lay their row out (one more discard) when their texts change width.
  auto& tree = b.app().windows().main_tree();
  if (auto key = tree.find_editor(docking::Editor::of(docking::EditorKind::move_controls)))
    tree.leaf(*key)->editor = docking::Editor::of(docking::EditorKind::blank);
  b.g.frames(2);
  const int discarded = b.g.discarded();
  b.app().change_settings([](auto& s) { s.display.language = "ja"; });
  b.g.frames(3);
  EXPECT_EQ(b.g.discarded(), discarded + 1);
  EXPECT_EQ(i18n::current_language().language, "ja");
  EXPECT_TRUE(b.g.painted(i18n::tr("menu-title-file"))) << b.g.painter_text();
  // A ui-only change is saved later and re-applies nothing: no discard.
  b.app().change_settings([](auto& s) { s.ui.window_width = 999; });
  b.g.frames(2);
  EXPECT_EQ(b.g.discarded(), discarded + 1);
  EXPECT_TRUE(b.app().view().settings_window().sync().save_deadline.has_value());
  b.app().change_settings([](auto& s) { s.display.language = "en"; });
  b.g.frames(2);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// ---- the comment box ----------------------------------------------------------------------------

// The Comment area keeps its own copy of the note between frames: it shows what is typed and the
// note of each node stepped to, for a short note and for one of 200 KiB (longer than the copies
// compared whole, and than the value a reader is told: the box's start is compared then, where
// the click in its middle leaves the caret).
TEST(CommentBoxThroughTheFrame, ItFollowsTypingAndSteps) {
  for (const std::size_t length : {std::size_t{12}, std::size_t{200} << 10}) {
    SCOPED_TRACE(length);
    std::string note;
    while (note.size() < length) note += "a note line.\n";
    note.resize(length);
    note.back() = '.';
    const std::string record = "(;GM[1]SZ[9];B[aa]C[first];W[bb]C[" + note + "])";
    gui_testing::GuiOptions o;
    o.clock_step = std::chrono::milliseconds(16);
    GuiHarness g(o);
    g.harness().startup.sgf = g.harness().write_file("c.sgf", record);
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
    g.settle();
    const auto shown = [&]() -> std::string {
      const auto* box = g.find(toolkit::Role::TextField, i18n::tr("board-comment-note-name"));
      return box != nullptr ? box->value : std::string("(no box)");
    };
    const auto stored = [&] {
      const auto* n = g.app().view().game().attached_node(g.app().view().current_node());
      return n != nullptr ? n->comment().value_or("") : std::string("(no node)");
    };
    if (stored() != note) {
      g.tap_key("End");
      g.settle();
    }
    ASSERT_EQ(stored(), note);
    EXPECT_TRUE(shown() == toolkit::access_value(note)) << "the box does not show the node's note";
    const auto* box = g.find(toolkit::Role::TextField, i18n::tr("board-comment-note-name"));
    ASSERT_NE(box, nullptr);
    g.tap_at(box->bounds.center());
    g.settle();
    ASSERT_TRUE(g.ui().wants_text_input());
    g.type("!");
    g.settle();
    const std::string typed = stored();
    EXPECT_EQ(typed.size(), note.size() + 1) << "the typed letter did not reach the game";
    EXPECT_TRUE(shown() == toolkit::access_value(typed));
    EXPECT_FALSE(shown() == toolkit::access_value(note)) << "the typed letter is not in the box";
    // Another node and back: the box shows each node's note.
    const auto at = g.app().view().current_node();
    const auto parent = g.app().view().game().parent(at);
    ASSERT_TRUE(parent.has_value());
    g.app().apply(app::session::SelectNode{*parent});
    g.settle();
    EXPECT_EQ(shown(), "first");
    g.app().apply(app::session::SelectNode{at});
    g.settle();
    EXPECT_TRUE(shown() == toolkit::access_value(typed))
        << "the box lost the note typed before the step";
  }
}

}  // namespace
}  // namespace tavro::ui::shell
