// The keys of the dialogs through whole frames of the program, keys arriving as taps (a press and
// its release in one batch): in the windows with a default button, Enter anywhere but in a text
// field runs that button (in a multi-line box it starts a new line) and Escape closes the window;
// in every question Tab and Shift+Tab walk its buttons (and its field) in the order they stand,
// wrapping at the ends, Enter runs the button the focus is on rather than the default one, and
// Escape cancels. One Escape closes the dialog in front also while one of its fields has the caret
// (a field of the main window keeps it); New Game opens with the caret in its first field and the
// first Tab moves it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/windows_registry.h"
#include "app/go_servers/go_servers.h"
#include "app/go_servers/open_from_server.h"
#include "app/layout/area_state.h"
#include "app/layout/layout_switch_state.h"
#include "app/questions/questions.h"
#include "docking/experience.h"
#include "docking/layout_json.h"
#include "docking/layouts.h"
#include "docking/tree.h"
#include "i18n/localizer.h"
#include "servers/cache.h"
#include "support/gui_harness.h"
#include "support/gui_keys.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::frame {
namespace {

using gui_testing::GuiHarness;
using keymap::Action;

constexpr std::string_view GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";
constexpr std::string_view SERVER_GAME = "(;GM[1]SZ[9];B[ee];W[cc])";
constexpr std::int64_t NOW = 1'800'000'000;  // the harness clock's second

gui_testing::GuiOptions options() {
  gui_testing::GuiOptions o;
  o.clock_step = std::chrono::milliseconds(16);
  return o;
}

// The program with a record of five nodes open, and a followed player with one cached game.
struct Bench {
  GuiHarness g{options()};
  servers::PlayerRef player{servers::ServerKind::Pnr, "9", "p9"};
  Bench() {
    auto cache = servers::ServerCache::load(g.harness().data_dir / "servers");
    servers::GameSummary game;
    game.id = "g1";
    game.ended = NOW - 1000;
    game.black = {"Aiko", std::string("3d")};
    game.white = {"Ben", std::nullopt};
    game.result = "B+R";
    game.locator = game.id;
    EXPECT_FALSE(cache.add_source(player));
    EXPECT_FALSE(cache.merge_page(player.server, player.id, {game}, NOW));
    EXPECT_FALSE(cache.store_record(player.server, player.id, "g1", std::string(SERVER_GAME)));
    g.harness().startup.sgf = g.harness().write_file("b.sgf", std::string(GAME));
    g.start();
    EXPECT_TRUE(g.frames_until([&] { return app().view().document().path.has_value(); }));
    g.frames(3);
  }
  app::core::Inside& app() { return g.app(); }
  std::size_t nodes() { return app().view().game().node_count(); }
  bool open(app::core::WindowId id) { return app().view().window_open(id); }
  // A tap on the title bar of the window: the window keeps the keyboard, no field is edited.
  void tap_title(const std::string& title) {
    const auto* w = g.find(toolkit::Role::Window, title);
    ASSERT_NE(w, nullptr) << "no window " << title << "\n" << g.painter_text();
    g.tap_at({w->bounds.min.x + 40, w->bounds.min.y + 6});
    g.settle();
    ASSERT_FALSE(g.ui().wants_text_input()) << "a field kept the caret";
  }
  // A tap into the text field of that name: the caret goes into it.
  void tap_field(const std::string& name) {
    const auto* f = g.find(toolkit::Role::TextField, name);
    ASSERT_NE(f, nullptr) << "no field " << name;
    g.tap_at(f->bounds.center());
    g.settle();
    ASSERT_TRUE(g.ui().wants_text_input());
  }
};

// Enter anywhere in a window but in a multi-line field runs its default button; Escape closes
// the window without running it.
TEST(WindowKeys, EnterRunsTheDefaultButtonAndEscapeCloses) {
  struct Case {
    const char* name;
    app::core::WindowId id;
    std::function<void(Bench&)> open;  // the window open, its default button enabled
    std::function<bool(Bench&)> ran;   // what the default button does has happened
  };
  // Sent without a client: the report fails on its background job, and the notice says so.
  const auto feedback_sent = [](Bench& b) {
    return b.g.frames_until(
        [&] { return b.app().view().notices().count("files-feedback-not-sent") == 1; }, 100);
  };
  const Case cases[] = {
      {"Report a Bug: Send", app::core::WindowId::ReportBug,
       [](Bench& b) {
         b.app().perform(Action::ReportBug);
         b.g.settle();
         b.tap_field(i18n::tr("files-feedback-bug-question"));
         b.g.type("It broke");
         b.g.settle();
       },
       feedback_sent},
      {"Make a Suggestion: Send", app::core::WindowId::MakeSuggestion,
       [](Bench& b) {
         b.app().perform(Action::MakeSuggestion);
         b.g.settle();
         b.tap_field(i18n::tr("files-feedback-suggestion-question"));
         b.g.type("Dark boards");
         b.g.settle();
       },
       feedback_sent},
      {"Open from URL: Open", app::core::WindowId::OpenFromUrl,
       [](Bench& b) {
         b.app().perform(Action::OpenFromUrl);
         b.app().apply(app::documents::SetUrlText{"https://example.com/g.sgf"});
         b.g.settle();
       },
       [](Bench& b) { return b.app().view().files().open_from_url.ticket != 0; }},
      {"Open from Server: Open", app::core::WindowId::OpenFromServer,
       [](Bench& b) {
         b.app().perform(Action::OpenFromServer);
         EXPECT_TRUE(
             b.g.frames_until([&] { return b.app().view().servers().state() != nullptr; }, 200));
         namespace go = app::go_servers;
         auto window = b.app().view().servers().window();
         go::open_from_server::select_source(window, b.player);
         b.app().apply(go::command::OpenFromServerFrame{window, {}});
         b.g.settle();
         window = b.app().view().servers().window();
         window.selected_game = "g1";
         b.app().apply(go::command::OpenFromServerFrame{window, {}});
         b.g.settle();
       },
       [](Bench& b) {
         return b.g.frames_until([&] { return b.nodes() == 3; }, 200) &&
                b.app().view().window_open(app::core::WindowId::OpenFromServer) == false;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = i18n::tr(app::core::window_spec(c.id).title);
    {
      SCOPED_TRACE("Enter");
      Bench b;
      c.open(b);
      ASSERT_TRUE(b.open(c.id));
      b.tap_title(title);
      b.g.tap_key("Return");
      b.g.settle();
      EXPECT_TRUE(c.ran(b)) << b.g.painter_text();
    }
    {
      SCOPED_TRACE("Escape");
      Bench b;
      c.open(b);
      b.tap_title(title);
      b.g.tap_key("Escape");
      b.g.settle();
      EXPECT_FALSE(b.open(c.id));
      EXPECT_FALSE(c.ran(b));
      EXPECT_EQ(b.nodes(), 5U);
    }
  }
}

// In the feedback box Enter starts a new line: nothing is sent.
TEST(WindowKeys, EnterInTheFeedbackBoxStartsANewLine) {
  Bench b;
  b.app().perform(Action::MakeSuggestion);
  b.g.settle();
  b.tap_field(i18n::tr("files-feedback-suggestion-question"));
  // Typed in one batch, Enter between the words.
  auto enter = gui_testing::key_event("Return");
  ASSERT_TRUE(enter);
  auto release = *enter;
  release.pressed = false;
  b.g.batch({toolkit::TextEvent{"one"}, *enter, release, toolkit::TextEvent{"two"}});
  b.g.settle();
  const auto& w =
      b.app().view().feedback().reports().window(services::feedback::FeedbackKind::Suggestion);
  EXPECT_EQ(w.draft, "one\ntwo");
  EXPECT_FALSE(w.sending);
  EXPECT_EQ(b.app().view().notices().count("files-feedback-not-sent"), 0U);
  EXPECT_TRUE(b.open(app::core::WindowId::MakeSuggestion));
}

// ---- the questions ------------------------------------------------------------------------------

// The name of the widget the focus is on, as the last frame's access tree has it ("" for none).
std::string focused_name(Bench& b) {
  const toolkit::Id focused = b.g.ui().focused_widget();
  if (focused == 0) return {};
  const auto* node = b.g.access().find(focused);
  return node != nullptr ? node->name : std::string("?");
}

// The named widgets in the order they stand: top to bottom, then left to right.
std::vector<std::string> standing_order(Bench& b, std::vector<std::string> names) {
  auto at = [&](const std::string& name) {
    const auto* n = b.g.find(toolkit::Role::Button, name);
    if (n == nullptr) n = b.g.find(toolkit::Role::TextField, name);
    EXPECT_NE(n, nullptr) << "no widget " << name;
    return n != nullptr ? n->bounds.min : toolkit::Vec2{};
  };
  std::stable_sort(names.begin(), names.end(), [&](const auto& l, const auto& r) {
    const auto a = at(l);
    const auto z = at(r);
    return a.y + 4 < z.y || (std::abs(a.y - z.y) <= 4 && a.x < z.x);
  });
  return names;
}

void play_a_stone(Bench& b) {
  const auto& geometry = b.g.ui_states().dock.board_pointer.key_geometry;
  ASSERT_TRUE(geometry.has_value());
  const auto p = geometry->to_screen(4, 4);
  b.g.tap_at({p.x, p.y});
  b.g.settle();
  ASSERT_TRUE(b.app().view().document().modified);
}

void store_analysis(Bench& b) {
  review::RootInfo root;
  root.visits = 100;
  b.app().session().store().entry_or_default(b.app().view().current_node()).root = root;
}

void arrange_by_hand(Bench& b) {
  auto& tree = b.app().windows().main_tree();
  ASSERT_GT(tree.leaf_count(), 1U);
  ASSERT_TRUE(tree.remove_area(tree.leaves().back()));
}

std::string arrangement(Bench& b) {
  return docking::layout_node_text(b.app().windows().main_tree());
}

TEST(QuestionKeys, TabShiftTabEnterOnTheFocusedButtonAndEscapeInEveryQuestion) {
  struct Case {
    const char* name;
    std::string title;
    std::vector<std::string> widgets;  // what Tab walks
    std::function<void(Bench&)> ask;
    std::string focused;                      // the button Enter is pressed on (not the default)
    std::function<bool(Bench&)> focused_ran;  // what that button did
    std::function<bool(Bench&)> cancelled;    // what Escape left
  };
  const auto next_record = [](Bench& b) {
    return b.g.harness().write_file("next.sgf", "(;GM[1]SZ[9];B[aa])");
  };
  const auto opened_next = [](Bench& b) {
    return b.g.frames_until([&] { return b.nodes() == 2; }, 300);
  };
  const auto replace_cancelled = [](Bench& b) {
    return !b.app().view().files().pending_open &&
           b.app().view().notices().count("files-replace-canceled") == 1 && b.nodes() >= 5;
  };
  const Case cases[] = {
      {"Unsaved changes (quit)",
       i18n::tr("files-quit-title"),
       {i18n::tr("files-quit-save"), i18n::tr("files-quit-discard"), i18n::tr("files-quit-cancel")},
       [](Bench& b) {
         play_a_stone(b);
         b.g.tap_key("Ctrl+Q");
         b.g.settle();
       },
       i18n::tr("files-quit-cancel"),
       [](Bench& b) {
         return !b.g.closed() &&
                !app::forms::quit::asking(b.app().view().files().questions.dialogs().quit) &&
                b.app().view().document().modified;
       },
       [](Bench& b) {
         return !b.g.closed() &&
                !app::forms::quit::asking(b.app().view().files().questions.dialogs().quit) &&
                b.app().view().document().modified;
       }},
      {"Replace this game?, over edits",
       i18n::tr("files-replace-title"),
       {i18n::tr("files-replace-save"), i18n::tr("files-replace-replace"),
        i18n::tr("files-replace-cancel")},
       [&](Bench& b) {
         play_a_stone(b);
         b.app().open_path(next_record(b));
         b.g.settle();
       },
       i18n::tr("files-replace-replace"),
       [&](Bench& b) {
         return opened_next(b) && b.app().view().notices().count("files-saved") == 0;
       },
       replace_cancelled},
      {"Replace this game?, no edits, a record read with warnings",
       i18n::tr("files-replace-title"),
       {i18n::tr("files-replace-replace"), i18n::tr("files-replace-cancel")},
       [&](Bench& b) {
         // A paste of three games: the first would open, and the question says the others
         // would not.
         b.app().perform(Action::PasteSgf);
         b.g.frame();
         EXPECT_EQ(b.g.paste_text("(;GM[1]SZ[9];B[aa])(;GM[1]SZ[9])(;GM[1]SZ[9])"), 1);
         b.g.settle();
       },
       i18n::tr("files-replace-cancel"),
       replace_cancelled,
       replace_cancelled},
      {"Discard all analysis?",
       i18n::tr("files-discard-title"),
       {i18n::tr("files-discard-discard"), i18n::tr("files-discard-cancel")},
       [](Bench& b) {
         store_analysis(b);
         b.app().perform(Action::RecomputeAnalysis);
         b.g.settle();
       },
       i18n::tr("files-discard-discard"),
       [](Bench& b) {
         return !b.app().view().window_open(app::core::WindowId::DiscardQuestion) &&
                b.app().session().store().analyses.empty();
       },
       [](Bench& b) {
         return !b.app().view().window_open(app::core::WindowId::DiscardQuestion) &&
                !b.app().session().store().analyses.empty();
       }},
      {"Replace your layout?",
       i18n::tr("files-standard-layout-title"),
       {i18n::tr("files-standard-layout-name"), i18n::tr("files-standard-layout-save"),
        i18n::tr("files-standard-layout-switch"), i18n::tr("files-standard-layout-cancel")},
       [](Bench& b) {
         arrange_by_hand(b);
         b.app().perform(Action::LayoutSimple);
         b.g.settle();
       },
       i18n::tr("files-standard-layout-switch"),
       [](Bench& b) {
         return !b.app().view().window_open(app::core::WindowId::StandardLayoutQuestion) &&
                docking::same_layout(b.app().windows().main_tree(),
                                     docking::standard_layout(docking::Experience::simple)) &&
                b.app().view().layout().states().area_layouts.saved.layouts.empty();
       },
       [](Bench& b) {
         return !b.app().view().window_open(app::core::WindowId::StandardLayoutQuestion) &&
                !docking::same_layout(b.app().windows().main_tree(),
                                      docking::standard_layout(docking::Experience::simple)) &&
                b.app().view().layout().states().area_layouts.saved.layouts.empty();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      SCOPED_TRACE("Tab, Shift+Tab, Enter");
      Bench b;
      c.ask(b);
      ASSERT_TRUE(b.g.frames_until([&] { return b.g.painted(c.title); }, 500))
          << b.g.painter_text();
      b.g.settle();
      const auto order = standing_order(b, c.widgets);
      std::vector<std::string> walked;
      for (std::size_t i = 0; i < order.size() + 1; ++i) {
        b.g.tap_key("Tab");
        b.g.settle();
        walked.push_back(focused_name(b));
      }
      auto round = order;
      round.push_back(order.front());
      EXPECT_EQ(walked, round) << "Tab does not walk the question in the order it stands";
      b.g.tap_key("Shift+Tab");
      b.g.settle();
      EXPECT_EQ(focused_name(b), order.back()) << "Shift+Tab did not wrap back";
      // Back to the button to press.
      for (std::size_t i = 0; i < order.size() && focused_name(b) != c.focused; ++i) {
        b.g.tap_key("Shift+Tab");
        b.g.settle();
      }
      ASSERT_EQ(focused_name(b), c.focused);
      b.g.tap_key("Return");
      b.g.settle();
      EXPECT_TRUE(c.focused_ran(b)) << b.g.painter_text();
      EXPECT_FALSE(b.g.painted(c.title));
    }
    {
      SCOPED_TRACE("Escape");
      Bench b;
      c.ask(b);
      ASSERT_TRUE(b.g.frames_until([&] { return b.g.painted(c.title); }, 500));
      b.g.settle();
      const auto before = arrangement(b);
      b.g.tap_key("Escape");
      b.g.settle();
      EXPECT_TRUE(c.cancelled(b)) << b.g.painter_text();
      EXPECT_FALSE(b.g.painted(c.title));
      EXPECT_EQ(arrangement(b), before);
    }
  }
}

// ---- one Escape, the first Tab ------------------------------------------------------------------

// The keys of one Escape or Tab: tapped (the press and its release in one batch), or pressed with
// the release a frame later.
void key_once(Bench& b, const char* chord, bool tapped) {
  if (tapped) {
    b.g.tap_key(chord);
  } else {
    b.g.press(chord);
  }
  b.g.settle();
}

// One Escape closes the window or question in front, also while one of its own fields has the
// caret (it does not first leave the field): New Game opened by its shortcut, Open from URL, a
// name typed, a multi-line box, the name field of a question.
TEST(WindowKeys, OneEscapeClosesTheDialogInFrontAlsoWithTheCaretInItsField) {
  struct Case {
    const char* name;
    std::function<void(Bench&)> open;  // leaves the caret in a field of the dialog
    std::function<bool(Bench&)> gone;  // the dialog closed, nothing it offers done
  };
  const auto new_game_gone = [](Bench& b) {
    return !b.open(app::core::WindowId::NewGame) && b.nodes() == 5U;
  };
  const Case cases[] = {
      {"New Game by Ctrl+N, the caret in Black's name",
       [](Bench& b) {
         b.g.tap_key("Ctrl+N");
         b.g.settle();
       },
       new_game_gone},
      {"New Game, a name typed",
       [](Bench& b) {
         b.g.tap_key("Ctrl+N");
         b.g.settle();
         b.g.type("Alice");
         b.g.settle();
       },
       new_game_gone},
      {"New Game, the caret put in the event by a click",
       [](Bench& b) {
         b.g.tap_key("Ctrl+N");
         b.g.settle();
         b.tap_field(i18n::tr("files-new-event"));
       },
       new_game_gone},
      {"Open from URL, the caret in the link",
       [](Bench& b) {
         b.app().perform(Action::OpenFromUrl);
         b.g.settle();
       },
       [](Bench& b) {
         return !b.open(app::core::WindowId::OpenFromUrl) &&
                b.app().view().files().open_from_url.ticket == 0;
       }},
      {"Make a Suggestion, text typed in its box",
       [](Bench& b) {
         b.app().perform(Action::MakeSuggestion);
         b.g.settle();
         b.tap_field(i18n::tr("files-feedback-suggestion-question"));
         b.g.type("Dark boards");
         b.g.settle();
       },
       [](Bench& b) {
         return !b.open(app::core::WindowId::MakeSuggestion) &&
                b.app().view().notices().count("files-feedback-not-sent") == 0;
       }},
      {"Replace your layout?, the caret in the name",
       [](Bench& b) {
         arrange_by_hand(b);
         b.app().perform(Action::LayoutSimple);
         b.g.settle();
         b.tap_field(i18n::tr("files-standard-layout-name"));
       },
       [](Bench& b) {
         return !b.open(app::core::WindowId::StandardLayoutQuestion) &&
                !docking::same_layout(b.app().windows().main_tree(),
                                      docking::standard_layout(docking::Experience::simple));
       }},
  };
  for (const auto& c : cases) {
    for (const bool tapped : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (tapped ? ", tapped" : ", pressed"));
      Bench b;
      c.open(b);
      ASSERT_TRUE(b.g.ui().wants_text_input()) << "no field has the caret";
      key_once(b, "Escape", tapped);
      EXPECT_TRUE(c.gone(b)) << b.g.painter_text();
      EXPECT_FALSE(b.g.ui().wants_text_input());
      EXPECT_FALSE(b.g.closed());
    }
  }
}

// A field of the main window keeps Escape: with the caret in the comment box, Escape leaves the
// box and the window open beside it stays; the next one closes the window.
TEST(WindowKeys, EscapeInAFieldOfTheMainWindowLeavesTheFieldFirst) {
  Bench b;
  b.app().perform(Action::ShowLogs);
  b.g.settle();
  ASSERT_TRUE(b.open(app::core::WindowId::Logs));
  b.tap_field(i18n::tr("board-comment-note-name"));
  b.g.tap_key("Escape");
  b.g.settle();
  EXPECT_FALSE(b.g.ui().wants_text_input());
  EXPECT_TRUE(b.open(app::core::WindowId::Logs));
  b.g.tap_key("Escape");
  b.g.settle();
  EXPECT_FALSE(b.open(app::core::WindowId::Logs));
}

// New Game opens with the caret in Black's name, and the first Tab moves it on to Black's rank,
// at every opening; Shift+Tab comes back.
TEST(WindowKeys, TheFirstTabAfterNewGameOpensMovesToTheNextField) {
  for (const bool tapped : {true, false}) {
    SCOPED_TRACE(tapped ? "tapped" : "pressed");
    Bench b;
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      key_once(b, "Ctrl+N", tapped);
      ASSERT_TRUE(b.open(app::core::WindowId::NewGame));
      EXPECT_EQ(focused_name(b), i18n::tr("files-new-black"));
      EXPECT_TRUE(b.g.ui().wants_text_input());
      key_once(b, "Tab", tapped);
      EXPECT_EQ(focused_name(b), i18n::tr("files-new-black-rank"));
      EXPECT_TRUE(b.g.ui().wants_text_input());
      key_once(b, "Tab", tapped);
      EXPECT_EQ(focused_name(b), i18n::tr("files-new-white"));
      key_once(b, "Shift+Tab", tapped);
      EXPECT_EQ(focused_name(b), i18n::tr("files-new-black-rank"));
      // What is typed goes where the caret is.
      b.g.type("3d");
      b.g.settle();
      ASSERT_TRUE(b.app().view().files().questions.dialogs().new_game.has_value());
      EXPECT_EQ(b.app().view().files().questions.dialogs().new_game->black_rank, "3d");
      key_once(b, "Escape", tapped);
      ASSERT_FALSE(b.open(app::core::WindowId::NewGame));
    }
  }
}

}  // namespace
}  // namespace tavro::ui::frame
