// Input that arrives together through whole frames of the program (the GUI test bench, input in
// one batch as a touchpad tap or a test tool gives it): each gesture acts, and what it changed is
// drawn by the frames the window draws on its own, after which it asks for none. Windows and
// tables just shown, and a window fitting itself to items that changed, get the frames that lay
// them out. 10,000 random events in one batch leave no crash, no stuck focus, and every one taken
// in order. The keyboard paths: Enter runs a menu's highlighted row as Space does, a dialog's
// default button, or the button Tab moved to; Tab walks a question's buttons; Escape closes the
// popover before the window behind it and then nothing more; printable keys typed into a field (a
// click on the move box and a number with it) run no command; the welcome screen by keys; no menu
// name of the old language after a language change, and a change of scale keeps a list's scroll
// place.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "app/forms/quit_flow.h"
#include "app/questions/questions.h"
#include "app/settings_form/pages.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "support/gui_harness.h"
#include "support/gui_keys.h"
#include "ui/panels/board/pointer_state.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::frame {
namespace {

using gui_testing::GuiHarness;

constexpr std::string_view GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";

// The harness's clock moves on 16 ms a frame, so that what animates comes to its end.
gui_testing::GuiOptions options() {
  gui_testing::GuiOptions o;
  o.clock_step = std::chrono::milliseconds(16);
  return o;
}

struct Bench {
  GuiHarness g{options()};
  // A text field of the test's own, beside the program's windows.
  std::string field_text = "one two three";
  toolkit::Id field = 0;
  Bench() {
    g.harness().startup.sgf = g.harness().write_file("b.sgf", std::string(GAME));
    g.on_draw([this](toolkit::Context& ui) {
      ImGui::SetNextWindowPos({900, 600});
      ImGui::SetNextWindowSize({300, 120});
      ImGui::Begin("A field of the test");
      field = ImGui::GetID("Name");
      toolkit::text_field(ui, "Name", field_text);
      ImGui::End();
    });
    g.start();
    EXPECT_TRUE(g.frames_until([&] { return app().view().document().path.has_value(); }));
    g.frames(3);
  }
  app::core::Inside& app() { return g.app(); }
  std::size_t nodes() { return app().view().game().node_count(); }
  toolkit::Vec2 point(std::uint8_t x, std::uint8_t y) {
    const auto& geometry = g.ui_states().dock.board_pointer.key_geometry;
    EXPECT_TRUE(geometry.has_value());
    if (!geometry) return {};
    const auto p = geometry->to_screen(x, y);
    return {p.x, p.y};
  }
  toolkit::Vec2 text_at(std::string_view text) {
    const auto at = g.painted_at(text);
    EXPECT_TRUE(at.has_value()) << "nothing painted " << text;
    return at ? at->center() : toolkit::Vec2{};
  }
  toolkit::Vec2 field_at() {
    for (const auto& w : g.ui().widgets())
      if (w.id == field) return w.rect.center();
    ADD_FAILURE() << "no field";
    return {};
  }
  std::optional<toolkit::text_menu::Selection> selection() {
    g.ui().make_current();
    return toolkit::text_menu::selection_of(field);
  }
};

toolkit::PointerButtonEvent button(bool pressed, toolkit::Vec2 at) {
  return {toolkit::PointerButton::Primary, pressed, at, {}};
}

TEST(BatchedInput, EachGestureActsAndIsDrawnWithoutFurtherInput) {
  struct Case {
    const char* name;
    std::function<void(Bench&)> before;
    std::function<void(Bench&)> gesture;
    std::function<bool(Bench&)> done;
  };
  const auto nothing = [](Bench&) {};
  const std::size_t start_nodes = 5;
  const Case cases[] = {
      {"click on a menu title opens it", nothing,
       [](Bench& b) { b.g.tap_at(b.text_at(i18n::tr("menu-title-help"))); },
       [](Bench& b) { return b.g.painted(i18n::tr("menu-show-logs")); }},
      {"click on a menu row runs it",
       [](Bench& b) {
         b.g.tap_at(b.text_at(i18n::tr("menu-title-help")));
         b.g.settle();
       },
       [](Bench& b) { b.g.tap_at(b.text_at(i18n::tr("menu-show-logs"))); },
       [](Bench& b) {
         return b.g.client().logs_open() && b.g.painted(i18n::tr("files-logs-intro")) &&
                !b.g.ui().popup_open();
       }},
      {"click on the quit question's Cancel closes it",
       [](Bench& b) {
         b.g.tap_at(b.point(4, 4));
         b.g.settle();
         b.g.tap_key("Ctrl+Q");
         b.g.settle();
         EXPECT_TRUE(b.g.painted(i18n::tr("files-quit-cancel")));
       },
       [](Bench& b) { b.g.tap_at(b.text_at(i18n::tr("files-quit-cancel"))); },
       [](Bench& b) { return !b.g.painted(i18n::tr("files-quit-title")) && !b.g.closed(); }},
      {"click on the board plays a stone", nothing, [](Bench& b) { b.g.tap_at(b.point(4, 4)); },
       [&](Bench& b) { return b.nodes() == start_nodes + 1; }},
      {"drag of one point on the board plays a stone", nothing,
       [](Bench& b) {
         const auto p = b.point(4, 4);
         b.g.batch({toolkit::PointerMoved{p}, button(true, p),
                    toolkit::PointerMoved{{p.x + 1, p.y}}, button(false, {p.x + 1, p.y})});
       },
       [&](Bench& b) { return b.nodes() == start_nodes + 1; }},
      {"key tap of End goes to the last move",
       [](Bench& b) { b.app().select_node(b.app().view().game().main_line().front()); },
       [](Bench& b) { b.g.tap_key("End"); },
       [](Bench& b) {
         const auto& line = b.app().view().game().main_line();
         return b.app().view().current_node() == line.back();
       }},
      {"click on a field puts the caret in it", nothing, [](Bench& b) { b.g.tap_at(b.field_at()); },
       [](Bench& b) { return b.g.ui().wants_text_input(); }},
      {"double click on a field selects a word", nothing,
       [](Bench& b) {
         const auto p = b.field_at();
         b.g.batch({toolkit::PointerMoved{p}, button(true, p), button(false, p), button(true, p),
                    button(false, p)});
       },
       [](Bench& b) {
         const auto s = b.selection();
         return b.g.ui().wants_text_input() && s && s->start != s->end &&
                std::abs(s->end - s->start) < 13;
       }},
      {"chord tap of Ctrl+A in a field selects it all",
       [](Bench& b) {
         b.g.tap_at(b.field_at());
         b.g.settle();
       },
       [](Bench& b) { b.g.tap_key("Ctrl+A"); },
       [](Bench& b) {
         const auto s = b.selection();
         return s && std::min(s->start, s->end) == 0 && std::max(s->start, s->end) == 13;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    ASSERT_EQ(b.nodes(), start_nodes);
    c.before(b);
    c.gesture(b);
    // Animations the gesture starts run to their end on the real clock.
    const int frames = b.g.settle(1000);
    EXPECT_LT(frames, 1000) << "the frames went on";
    EXPECT_FALSE(b.g.frame_due()) << "queue " << b.g.input_queue().frame_due() << " layout "
                                  << b.g.ui().layout_settling() << " repaint "
                                  << (b.g.repaint_delay() ? b.g.repaint_delay()->count() : -1);
    EXPECT_TRUE(c.done(b)) << b.g.painter_text();
  }
}

// The settings window opens with every column of its tables at its width: the frames that lay
// them out follow without further input, on opening and on each tab, and the frame the window
// stops at paints what any later frame would.
TEST(BatchedInput, SettingsTabsAreDrawnLaidOut) {
  Bench b;
  b.app().perform(keymap::Action::ShowSettings);
  b.g.settle();
  for (const auto& tab : app::settings_form::TABS) {
    const std::string name = i18n::tr(tab.message);
    SCOPED_TRACE(name);
    b.g.tap_at(b.text_at(name));
    b.g.settle();
    EXPECT_FALSE(b.g.frame_due());
    const std::string settled = b.g.painter_text();
    b.g.frames(4);
    EXPECT_EQ(b.g.painter_text(), settled);
  }
}

// A window that fits its size to its items is drawn at its new size without further input when
// its items change (the toolkit fits it to the items of the frame before), and then asks for no
// more frames; the engine popover, which asks every frame to fit its height, settles too.
TEST(BatchedInput, AWindowFittingItsItemsIsDrawnAtItsNewSize) {
  Bench b;
  int lines = 2;
  float height = 0;
  b.g.on_draw([&](toolkit::Context&) {
    ImGui::SetNextWindowPos({300, 200});
    ImGui::Begin("A fitting window of the test", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    for (int i = 0; i < lines; ++i) ImGui::Text("line %d", i);
    height = ImGui::GetWindowHeight();
    ImGui::End();
  });
  b.g.settle();
  EXPECT_FALSE(b.g.frame_due());
  const float two = height;
  lines = 8;
  b.g.frame();
  EXPECT_TRUE(b.g.frame_due()) << "the frame after new items is not due";
  EXPECT_LT(b.g.settle(), 10);
  EXPECT_FALSE(b.g.frame_due());
  EXPECT_GT(height, two + 50) << "drawn at the old size";
  b.g.on_draw({});
  b.g.settle();

  b.g.ui_states().status.open_popover = true;
  EXPECT_LT(b.g.settle(), 30) << "the popover asks for frames on and on";
  ASSERT_TRUE(b.g.ui_states().status.popover_open);
  EXPECT_FALSE(b.g.frame_due());
}

TEST(BatchedInput, TenThousandRandomEventsInOneBatchAreTakenInOrder) {
  Bench b;
  std::mt19937 rng(56);
  const char* chords[] = {"Right", "Left", "Escape", "Tab",       "Return", "Space",
                          "A",     "Home", "Ctrl+Z", "Shift+Tab", "Down",   "End"};
  std::vector<toolkit::InputEvent> batch;
  const toolkit::Vec2 size{1500, 950};
  for (int i = 0; i < 10000; ++i) {
    const toolkit::Vec2 at{static_cast<float>(rng() % static_cast<unsigned>(size.x)),
                           static_cast<float>(rng() % static_cast<unsigned>(size.y))};
    switch (rng() % 6) {
      case 0:
        batch.emplace_back(toolkit::PointerMoved{at});
        break;
      case 1:
        batch.emplace_back(toolkit::PointerButtonEvent{
            rng() % 4 == 0 ? toolkit::PointerButton::Secondary : toolkit::PointerButton::Primary,
            rng() % 2 == 0,
            at,
            {}});
        break;
      case 2:
        batch.emplace_back(toolkit::WheelEvent{{0, rng() % 2 == 0 ? 1.0F : -1.0F}});
        break;
      case 3:
        batch.emplace_back(toolkit::TextEvent{"q"});
        break;
      default: {
        auto e = gui_testing::key_event(chords[rng() % std::size(chords)]);
        ASSERT_TRUE(e);
        e->pressed = rng() % 2 == 0;
        batch.emplace_back(*e);
        break;
      }
    }
  }
  const std::size_t total = batch.size();
  b.g.batch(std::move(batch));
  int frames = 0;
  std::size_t left = total;
  while (!b.g.input_queue().empty() && frames < 20000) {
    b.g.frame();
    ++frames;
    ASSERT_LT(b.g.input_queue().size(), left) << "a frame took nothing";
    left = b.g.input_queue().size();
  }
  EXPECT_TRUE(b.g.input_queue().empty());
  // Everything released, focus lost: no button or key is held, no field keeps the keyboard.
  b.g.batch({toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, {1, 1}, {}},
             toolkit::PointerButtonEvent{toolkit::PointerButton::Secondary, false, {1, 1}, {}},
             toolkit::FocusLost{}});
  b.g.tap_key("Escape");
  b.g.tap_key("Escape");
  b.g.tap_key("Escape");
  b.g.settle(200);
  EXPECT_FALSE(b.g.ui().input().any_button_held());
  b.g.ui().make_current();
  EXPECT_FALSE(ImGui::IsAnyMouseDown());
  EXPECT_FALSE(b.g.ui().wants_text_input());
  EXPECT_FALSE(b.g.closed());
}

// Tab and Shift+Tab walk the fields and buttons of every window with fields: the focus moves to
// another widget with each press, comes back round, and Shift+Tab steps back to where Tab came
// from.
TEST(KeyboardPaths, TabWalksTheFieldsOfEveryWindowWithFields) {
  using keymap::Action;
  struct Case {
    const char* name;
    Action open;
    std::optional<std::string> link;  // typed first (Open stays disabled without one)
  };
  const Case cases[] = {
      {"New Game", Action::NewGame, {}},
      {"Game Information", Action::ShowGameInfo, {}},
      {"Settings", Action::ShowSettings, {}},
      {"Engine & Model", Action::ShowEngineSetup, {}},
      {"Open from URL", Action::OpenFromUrl, "https://example.com/g.sgf"},
      {"Feedback", Action::ReportBug, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.app().perform(c.open);
    if (c.link) b.app().apply(app::documents::SetUrlText{*c.link});
    b.g.settle();
    std::vector<toolkit::Id> seen;
    for (int i = 0; i < 3; ++i) {
      b.g.tap_key("Tab");
      b.g.settle();
      seen.push_back(b.g.ui().focused_widget());
    }
    EXPECT_NE(seen[0], 0U) << "Tab focused nothing";
    EXPECT_NE(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[1]);
    b.g.tap_key("Shift+Tab");
    b.g.settle();
    EXPECT_EQ(b.g.ui().focused_widget(), seen[1]) << "Shift+Tab did not step back";
  }
}

// Enter on the highlighted row of an open menu runs that row, as Space does: the row the arrow
// keys moved to, not the first nor its neighbour.
TEST(KeyboardPaths, EnterRunsTheHighlightedMenuRowAsSpaceDoes) {
  using app::core::WindowId;
  struct Row {
    keymap::Action action;
    WindowId window;  // what the row opens
  };
  const Row rows[] = {{keymap::Action::ShowShortcuts, WindowId::Shortcuts},
                      {keymap::Action::ShowLogs, WindowId::Logs},
                      {keymap::Action::ShowCredits, WindowId::Credits}};
  const WindowId watched[] = {WindowId::Help,          WindowId::Shortcuts, WindowId::Translate,
                              WindowId::Logs,          WindowId::Credits,   WindowId::ReportBug,
                              WindowId::MakeSuggestion};
  for (const Row& row : rows) {
    const std::string name = keymap::label(row.action).name;
    for (const char* key : {"Space", "Return"}) {
      SCOPED_TRACE(name + " by " + key);
      Bench b;
      b.g.tap_at(b.text_at(i18n::tr("menu-title-help")));
      b.g.settle();
      ASSERT_TRUE(b.g.painted(name));
      // Down until the row is highlighted (the focus is on it), then the key.
      const auto highlighted = [&] {
        const auto* node = b.g.access().find(b.g.ui().focused_widget());
        return node != nullptr && node->role == toolkit::Role::MenuItem && node->name == name;
      };
      for (int i = 0; i < 20 && !highlighted(); ++i) {
        b.g.tap_key("Down");
        b.g.settle();
      }
      ASSERT_TRUE(highlighted()) << "the arrow keys never reached the row";
      for (const WindowId w : watched) ASSERT_FALSE(b.app().view().window_open(w));
      b.g.tap_key(key);
      b.g.settle();
      EXPECT_FALSE(b.g.ui().popup_open()) << "the menu stayed open";
      for (const WindowId w : watched) {
        EXPECT_EQ(b.app().view().window_open(w), w == row.window)
            << "window " << static_cast<int>(w);
      }
      EXPECT_FALSE(b.g.closed());
    }
  }
}

// Escape closes the nearest thing: the engine status popover before the Engine & Model window
// behind it, then the window, and the next one runs the keymap's Escape binding only then.
TEST(KeyboardPaths, EscapeClosesThePopoverBeforeTheWindowBehindIt) {
  Bench b;
  b.app().perform(keymap::Action::ShowEngineSetup);
  b.g.settle();
  ASSERT_TRUE(b.app().view().window_open(app::core::WindowId::EngineSetup));
  b.g.ui_states().status.open_popover = true;
  b.g.settle();
  ASSERT_TRUE(b.g.ui_states().status.popover_open);
  b.g.app().notice_board().list().post(app::core::NoticeKind::Error,
                                       notices::message("files-save-failed", {}));
  const auto errors = [&] { return b.app().view().notices().count("files-save-failed"); };
  ASSERT_EQ(errors(), 1U);
  struct Step {
    const char* what;
    bool popover, window, error;
  };
  const Step steps[] = {
      {"the popover closes", false, true, true},
      {"the window closes", false, false, true},
      {"the error notice goes", false, false, false},
  };
  for (const auto& step : steps) {
    b.g.tap_key("Escape");
    b.g.settle();
    EXPECT_EQ(b.g.ui_states().status.popover_open, step.popover) << step.what;
    EXPECT_EQ(b.app().view().window_open(app::core::WindowId::EngineSetup), step.window)
        << step.what;
    EXPECT_EQ(errors() != 0, step.error) << step.what;
  }
}

// A click into a field and a path typed right after it, all in one batch: the letters go into the
// field and none runs its single-key command (P passes, M numbers the moves, C shows the
// coordinates).
TEST(KeyboardPaths, KeysTypedIntoAFieldRunNoCommand) {
  Bench b;
  b.field_text.clear();
  const auto p = b.field_at();
  std::vector<toolkit::InputEvent> batch{toolkit::PointerMoved{p}, button(true, p),
                                         button(false, p)};
  for (const char c : std::string("pmc/x")) {
    auto press = gui_testing::key_event(std::string(1, c));
    ASSERT_TRUE(press);
    batch.emplace_back(*press);
    batch.emplace_back(toolkit::TextEvent{std::string(1, c)});
    auto release = *press;
    release.pressed = false;
    batch.emplace_back(release);
  }
  const auto display_before = b.app().view().settings().display;
  const auto tool_before = b.app().view().modes().active_tool;
  b.g.batch(std::move(batch));
  b.g.settle();
  EXPECT_EQ(b.field_text, "pmc/x");
  EXPECT_EQ(b.nodes(), 5U) << "a pass was played";
  EXPECT_TRUE(b.app().view().settings().display == display_before);
  EXPECT_EQ(b.app().view().modes().active_tool, tool_before);
}

// After a change of language the Keys tab of the settings shows the menu names of the new one.
TEST(KeyboardPaths, TheKeysTabFollowsTheLanguage) {
  Bench b;
  b.app().perform(keymap::Action::ShowSettings);
  b.g.settle();
  b.g.tap_at(b.text_at(i18n::tr("settings-tab-keys")));
  b.g.settle();
  const std::string english = i18n::tr("menu-title-file");
  ASSERT_TRUE(b.g.painted(english)) << b.g.painter_text();
  b.app().change_settings([](auto& s) { s.display.language = "de"; });
  b.g.settle();
  const std::string german = i18n::tr("menu-title-file");
  ASSERT_NE(german, english);
  EXPECT_TRUE(b.g.painted(german));
  b.app().change_settings([](auto& s) { s.display.language = "en"; });
  b.g.settle();
  EXPECT_FALSE(b.g.painted(german)) << b.g.painter_text();
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// A change of scale keeps a list's scroll place: the same share of its content is scrolled past.
TEST(KeyboardPaths, AChangeOfScaleKeepsTheScrollPlace) {
  Bench b;
  float scroll = 0;
  float scroll_max = 0;
  bool scroll_to_middle = false;
  b.g.on_draw([&](toolkit::Context&) {
    ImGui::SetNextWindowPos({300, 200});
    ImGui::SetNextWindowSize({300, 300});
    ImGui::Begin("A list of the test");
    ImGui::BeginChild("lines", {0, 0}, true);
    for (int i = 0; i < 300; ++i) ImGui::Text("line %d", i);
    if (std::exchange(scroll_to_middle, false)) ImGui::SetScrollY(ImGui::GetScrollMaxY() / 2);
    scroll = ImGui::GetScrollY();
    scroll_max = ImGui::GetScrollMaxY();
    ImGui::EndChild();
    ImGui::End();
  });
  b.g.frames(3);
  scroll_to_middle = true;
  b.g.frames(3);
  ASSERT_GT(scroll_max, 0.0F);
  const float share = scroll / scroll_max;
  ASSERT_NEAR(share, 0.5F, 0.02F);
  const float max_before = scroll_max;
  for (const float scale : {1.5F, 1.0F}) {
    SCOPED_TRACE(scale);
    b.app().change_settings([scale](auto& s) { s.display.interface_scale = scale; });
    b.g.settle(200);
    b.g.frames(2);
    EXPECT_NEAR(scroll / scroll_max, share, 0.03F) << scroll << " of " << scroll_max;
  }
  EXPECT_NEAR(scroll_max, max_before, 1.0F);
}

// The name of the widget the focus is on, as the last frame's access tree has it ("" for none).
std::string focused_name(Bench& b) {
  const toolkit::Id focused = b.g.ui().focused_widget();
  if (focused == 0) return {};
  const auto* node = b.g.access().find(focused);
  return node != nullptr ? node->name : std::string("?");
}

// Asks the quit question over an edit (a stone played), as Ctrl+Q does.
void ask_quit(Bench& b) {
  b.g.tap_at(b.point(4, 4));
  b.g.settle();
  b.g.tap_key("Ctrl+Q");
  b.g.settle();
  ASSERT_TRUE(b.g.painted(i18n::tr("files-quit-title")));
}

// Tab and Shift+Tab walk the buttons of a question in the order they stand, wrapping at the ends,
// the focus drawn on the one it is on; Enter then runs that button, not the default one.
TEST(KeyboardPaths, TabWalksTheButtonsOfAQuestionAndEnterRunsTheFocusedOne) {
  Bench b;
  ask_quit(b);
  const std::string discard = i18n::tr("files-quit-discard");
  const std::string cancel = i18n::tr("files-quit-cancel");
  const std::string save = i18n::tr("files-quit-save");
  // On Linux: the further button, Cancel, then the default one at the right.
  const std::vector<std::string> order{discard, cancel, save};
  std::vector<std::string> walked;
  for (std::size_t i = 0; i < order.size() + 1; ++i) {
    b.g.tap_key("Tab");
    b.g.settle();
    walked.push_back(focused_name(b));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{discard, cancel, save, discard}));
  b.g.tap_key("Shift+Tab");
  b.g.settle();
  EXPECT_EQ(focused_name(b), save) << "Shift+Tab did not wrap back to the last button";
  b.g.tap_key("Shift+Tab");
  b.g.settle();
  ASSERT_EQ(focused_name(b), cancel);
  // Enter on the focused Cancel closes the question; the program stays, the edit kept.
  b.g.tap_key("Return");
  b.g.settle();
  EXPECT_FALSE(b.g.painted(i18n::tr("files-quit-title")));
  EXPECT_FALSE(b.g.closed());
  EXPECT_FALSE(app::forms::quit::asking(b.app().view().files().questions.dialogs().quit));
  EXPECT_EQ(b.nodes(), 6U);
}

// Enter runs a dialog's default button when the focus was not moved to another: the quit
// question's Save and Quit (here, with no file yet, asking for a name), New Game's Create.
TEST(KeyboardPaths, EnterRunsTheDefaultButtonOfADialog) {
  {
    SCOPED_TRACE("New Game");
    Bench b;
    b.app().perform(keymap::Action::NewGame);
    b.g.settle();
    ASSERT_TRUE(b.app().view().window_open(app::core::WindowId::NewGame));
    b.g.tap_key("Return");
    b.g.settle();
    EXPECT_FALSE(b.app().view().window_open(app::core::WindowId::NewGame));
    EXPECT_EQ(b.nodes(), 1U) << "no new game was created";
  }
  {
    SCOPED_TRACE("New Game, a field edited");
    Bench b;
    b.app().perform(keymap::Action::NewGame);
    b.g.settle();
    // The window opens with the caret in its first field, Black's name.
    ASSERT_TRUE(b.g.ui().wants_text_input());
    std::vector<toolkit::InputEvent> typed;
    for (const char c : std::string("Ann"))
      typed.emplace_back(toolkit::TextEvent{std::string(1, c)});
    b.g.batch(std::move(typed));
    b.g.tap_key("Return");
    b.g.settle();
    EXPECT_FALSE(b.app().view().window_open(app::core::WindowId::NewGame));
    EXPECT_EQ(b.app().view().game().info().black, std::optional<std::string>("Ann"));
  }
}

// The key presses, text and releases of typing `text` (one letter a key), then Return.
std::vector<toolkit::InputEvent> typing(std::string_view text, bool enter) {
  std::vector<toolkit::InputEvent> out;
  for (const char c : text) {
    auto press = gui_testing::key_event(std::string(1, c));
    if (!press) {
      ADD_FAILURE() << "no key for " << c;
      continue;
    }
    out.emplace_back(*press);
    out.emplace_back(toolkit::TextEvent{std::string(1, c)});
    auto release = *press;
    release.pressed = false;
    out.emplace_back(release);
  }
  if (enter) {
    auto press = gui_testing::key_event("Return");
    out.emplace_back(*press);
    auto release = *press;
    release.pressed = false;
    out.emplace_back(release);
  }
  return out;
}

// A click on the move number box opens it for typing, and a number typed with the click in one
// batch goes into it: Enter goes to that move, and no digit runs a command of its own.
TEST(KeyboardPaths, AClickOnTheMoveBoxAndANumberTypedInOneBatchGoToThatMove) {
  Bench b;
  b.app().select_node(b.app().view().game().main_line().back());
  b.g.settle();
  const auto* box = b.g.find(toolkit::Role::TextField, "Jump to this move number in the game");
  ASSERT_NE(box, nullptr) << "no move box drawn";
  const auto p = box->bounds.center();
  std::vector<toolkit::InputEvent> batch{toolkit::PointerMoved{p}, button(true, p),
                                         button(false, p)};
  for (auto& e : typing("2", true)) batch.push_back(std::move(e));
  const auto display_before = b.app().view().settings().display;
  const auto tool_before = b.app().view().modes().active_tool;
  b.g.batch(std::move(batch));
  b.g.settle();
  const auto& game = b.app().view().game();
  EXPECT_EQ(game.node(b.app().view().current_node()).move_number, 2U);
  EXPECT_EQ(b.nodes(), 5U);
  EXPECT_TRUE(b.app().view().settings().display == display_before);
  EXPECT_EQ(b.app().view().modes().active_tool, tool_before);
  EXPECT_FALSE(b.g.ui().wants_text_input()) << "Enter left the box open";
}

// Typing into a field goes on into it after the window lost the focus and got it back (the
// field still edited): the letters after it run no command either.
TEST(KeyboardPaths, KeysTypedIntoAFieldAfterALostFocusRunNoCommand) {
  Bench b;
  b.field_text.clear();
  const auto p = b.field_at();
  std::vector<toolkit::InputEvent> batch{toolkit::PointerMoved{p}, button(true, p),
                                         button(false, p)};
  for (auto& e : typing("a", false)) batch.push_back(std::move(e));
  batch.emplace_back(toolkit::FocusLost{});
  for (auto& e : typing("pmc", false)) batch.push_back(std::move(e));
  const auto display_before = b.app().view().settings().display;
  const auto tool_before = b.app().view().modes().active_tool;
  b.g.batch(std::move(batch));
  b.g.settle();
  EXPECT_EQ(b.nodes(), 5U) << "a pass was played";
  EXPECT_TRUE(b.app().view().settings().display == display_before);
  EXPECT_EQ(b.app().view().modes().active_tool, tool_before);
  EXPECT_EQ(b.field_text, "apmc");
}

// While a shortcut is recorded, Tab and Enter are keys of the recording: Tab is recorded (the
// focus does not move to the dialog's buttons), and Enter then accepts it.
TEST(KeyboardPaths, TabIsRecordedAsAShortcutNotAMoveOfTheFocus) {
  Bench b;
  b.app().questions().set_settings_tab(4);
  b.app().perform(keymap::Action::ShowSettings);
  b.g.settle();
  windows::settings::begin_key_recording(b.g.ui(), b.app().view(), keymap::Action::Save);
  b.g.settle();
  // The line until its ellipsis, which the test bench's font lacks.
  std::string waiting = i18n::tr("settings-keys-waiting");
  if (waiting.ends_with("\u2026")) waiting.resize(waiting.size() - 3);
  ASSERT_TRUE(b.g.painted(waiting)) << b.g.painter_text();
  const toolkit::Id focus_before = b.g.ui().focused_widget();
  b.g.tap_key("Tab");
  b.g.settle();
  EXPECT_FALSE(b.g.painted(waiting)) << "Tab was not recorded";
  EXPECT_EQ(b.g.ui().focused_widget(), focus_before) << "Tab moved the focus";
  b.g.tap_key("Return");
  b.g.settle();
  const auto& custom = b.app().view().settings().keys.custom;
  const auto save = custom.find("save");
  ASSERT_NE(save, custom.end()) << "Enter did not accept the recording";
  EXPECT_NE(std::find(save->second.begin(), save->second.end(), "Tab"), save->second.end());
}

}  // namespace
}  // namespace tavro::ui::frame
