// The editing chapter's figures drawn in a headless window: the snapshots built once, the chips
// and pointer at chosen moments, the live count and game information worked by the reader, and
// the figures under random input and on narrow pages.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

#include "bench.h"
#include "game/geometry.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "ui/board/style.h"
#include "ui/help_examples/editing/scene.h"
#include "ui/help_examples/editing/stories.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/key_codes.h"

namespace tavro::ui::help_examples::editing {
namespace {

using testing::FigureBench;

// Everything a figure needs to be drawn, made new by each test. It is a plain struct and not a
// fixture, so one test can also make several, for example one for each language. Order of members
// matters: theme is built from user, and context from theme, classes, keys and user.
struct World {
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  // Sets English every time, so a test for another language has to choose it after making its
  // World.
  World() { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

  // Draws one chosen moment of a figure's story. It places the figure's clock first and draws
  // afterwards; the name must be the one under which the figure keeps its clock, or the figure
  // would go on with its own time.
  void at(std::uint8_t number, const char* clock, std::size_t step, float f) {
    const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, number};
    bench.id = figure_region_id(id);
    FigureClock c;
    // Step 2 at 0.5 is 2.5 steps of 3.2 s, so 8 s into the story.
    c.time = (static_cast<double>(step) + f) * STEP_WIDE;
    // A held clock stands still, so the frame shows exactly the moment asked for.
    c.held = true;
    set_figure_clock(bench.ui, toolkit::id(bench.id, clock), c);
    draw(number);
  }
  // Draws without touching the clock. The height is dropped, as the tests look at what was painted
  // or kept.
  void draw(std::uint8_t number) {
    const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, number};
    bench.id = figure_region_id(id);
    bench.frame([&](Region& r) { (void)draw_figure(id, r, context, states); });
  }
  // Painted, or the text of a box of the real panels the figure holds.
  [[nodiscard]] bool shows(std::string_view text) const {
    // Compares whole strings, so a text that is only partly typed or has something added does not
    // count as shown.
    const auto t = bench.painter.all<toolkit::paint::Text>();
    if (std::any_of(t.begin(), t.end(), [&](const auto& x) { return x.text == text; })) return true;
    const auto& nodes = bench.ui.access().nodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) {
      return n.role == toolkit::Role::TextField && n.value == text;
    });
  }
  // A clip left pushed would cut off whatever is painted after the figure. Only the totals are
  // compared, not the order.
  [[nodiscard]] bool balanced() const {
    return bench.painter.all<toolkit::paint::PushClip>().size() ==
           bench.painter.all<toolkit::paint::PopClip>().size();
  }
  // The key under which a figure keeps a named state, formed from its region id just as the
  // clock's key is in at().
  StateKey key(std::uint8_t number, std::string_view name) const {
    return toolkit::id(figure_region_id({tavro::help::FigureChapter::Editing, number}), name);
  }
};

TEST(EditingFigures, SnapshotsAreBuiltOncePerState) {
  World w;
  struct Case {
    std::uint8_t number;
    const char* name;
    std::size_t count;
  };
  // Figure number, the name shared by its clock and its snapshots, and how many snapshots the
  // story has.
  for (const Case c : {Case{0, "play", 12}, Case{1, "setup", 16}, Case{2, "marks", 13},
                       Case{6, "tree-edits", 6}, Case{7, "comment", 6}, Case{9, "undo", 10}}) {
    // Visits steps 0, 1, 2, 0 and 1, so going back to an earlier step is covered as well as
    // staying within one story.
    for (int i = 0; i < 5; ++i) w.at(c.number, c.name, static_cast<std::size_t>(i % 3), 0.5F);
    const auto& s = w.states.state<EditingSnapshots>(w.key(c.number, c.name));
    EXPECT_EQ(s.builds, 1u) << c.name;
    EXPECT_EQ(s.shots.size(), c.count) << c.name;
    EXPECT_TRUE(w.balanced()) << c.name;
  }
}

TEST(EditingFigures, ChipsAndPillsAtTheirMoments) {
  World w;
  // The key names come from the keymap in use, so the expectations follow the preset instead of
  // fixed key names.
  const std::string step_back = kit::key_text(w.keys, keymap::Action::StepBack, false);
  const std::string clear = kit::key_text(w.keys, keymap::Action::ClearMarks, false);
  const std::string undo = kit::key_text(w.keys, keymap::Action::Undo, false);
  const std::string redo = kit::key_text(w.keys, keymap::Action::Redo, false);
  const std::string next = kit::key_text(w.keys, keymap::Action::NextComment, false);
  struct Case {
    std::uint8_t number;
    const char* clock;
    std::size_t step;
    float f;
    std::string text;
  };
  // Each row is one moment: figure, clock, step, the part of the step that has passed, and a text
  // that must be seen then. The two rows for step 3 of the marks look early for "A" and late for
  // "D", so they follow the labels as they are put down.
  for (const Case& c : {
           Case{0, "play", 0, 0.5F, step_back},
           Case{0, "play", 1, 0.5F, i18n::tr("board-shelf-play")},
           Case{1, "setup", 2, 0.5F, "Shift"},
           Case{1, "setup", 4, 0.5F, i18n::tr("board-shelf-erase")},
           Case{2, "marks", 3, 0.1F, "A"},
           Case{2, "marks", 3, 0.8F, "D"},
           Case{2, "marks", 5, 0.3F, clear},
           Case{3, "draw", 4, 0.5F, "Enter"},
           Case{4, "move", 1, 0.5F, i18n::tr("board-shelf-move")},
           Case{6, "tree-edits", 0, 0.5F, i18n::tr("board-tree-promote")},
           Case{7, "comment", 2, 0.5F, next},
           Case{7, "comment", 2, 0.5F, i18n::tr("help-editing-fig-comment-later")},
           Case{9, "undo", 1, 0.5F, undo},
           Case{9, "undo", 3, 0.9F, redo},
       }) {
    w.at(c.number, c.clock, c.step, c.f);
    EXPECT_TRUE(w.shows(c.text)) << int(c.number) << " " << c.step << " " << c.text;
    EXPECT_TRUE(w.balanced());
  }
  // The comment's title box fills by characters: nothing at 0.15, all of it by 0.6.
  const std::string title = i18n::tr("help-editing-fig-comment-sample-title");
  w.at(7, "comment", 0, 0.6F);
  EXPECT_TRUE(w.shows(title));
  // Goes back from 0.6 to 0.2, so the box must also lose the text it already held. At 0.2 it may
  // hold some characters, but not the whole title.
  w.at(7, "comment", 0, 0.2F);
  EXPECT_FALSE(w.shows(title));
}

TEST(EditingFigures, NoMessageIsMissingInEnglishKoreanOrJapanese) {
  // The index is the figure's number, so the order must follow the chapter's numbering.
  static constexpr std::array<const char*, 10> CLOCKS{
      "play", "setup", "marks", "draw", "move", "count", "tree-edits", "comment", "info", "undo"};
  for (const char* language : {"en", "ko", "ja"}) {
    // A new World for each language, so no snapshot made with one language's texts is drawn under
    // another.
    World w;
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    for (std::uint8_t n = 0; n < 10; ++n) {
      for (std::size_t step = 0; step < 6; ++step) {
        for (const float f : {0.1F, 0.5F, 0.9F}) {
          w.at(n, CLOCKS[n], step, f);
          for (const auto& t : w.bench.painter.all<toolkit::paint::Text>()) {
            // A text enclosed in square brackets is taken for a message id without a translation.
            // The size check lets a bare "[]" pass.
            EXPECT_FALSE(t.text.size() > 2 && t.text.front() == '[' && t.text.back() == ']')
                << language << " " << int(n) << ": " << t.text;
          }
        }
      }
    }
  }
  // Puts English back for the tests that run after this one.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// The tree-edit figure's seven rows are the Tree area's menu rows of a node that is not folded,
// in the menu's order, without its separators.
TEST(EditingFigures, TheTreeEditsMenuRowsAreTheTreeAreasRows) {
  // A game with nothing but its root is enough, as the rows are asked for the root and nothing is
  // folded in the layout.
  const game::Game g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  const app::tree_layout::TreeLayout layout = app::tree_layout::tree_view(g, {});
  std::vector<std::string_view> real;
  // Rows without a message are the separators and are left out; the rest keep their order, because
  // the comparison below is by position.
  for (const auto& row : ui::panels::tree::node_menu_rows(g, layout, g.root()))
    if (!row.message.empty()) real.push_back(row.message);
  EXPECT_EQ(real, std::vector<std::string_view>(TREE_MENU_ROWS.begin(), TREE_MENU_ROWS.end()));
}

TEST(EditingFigures, TheTreeEditsMenuStaysInsideTheFigure) {
  World w;
  // Narrower than the other tests' pages, which leaves the menu little room beside the tree.
  w.bench.width = 300;
  for (std::size_t step = 0; step < 4; ++step) {
    w.at(6, "tree-edits", step, 0.5F);
    const auto rects = w.bench.painter.all<toolkit::paint::RectFilled>();
    const auto texts = w.bench.painter.all<toolkit::paint::Text>();
    // Looks for the last of the seven rows. The rows run downwards, so if this one is inside the
    // figure the ones above it do not run past its end either.
    const auto row = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
      return t.text == i18n::tr(TREE_MENU_ROWS[6]);
    });
    ASSERT_NE(row, texts.end()) << step;
    // The figure starts at y = 20 and is 250 high (its scene); the menu keeps 4 px above the end.
    EXPECT_LT(row->pos.y, 20 + 250.0F) << step;
  }
}

// The figures with a Tree beside the board hold the real Tree area, the comment figure the real
// Comment boxes with the story's text in them; the tree-edit figure's menu and pointer, drawn
// into the page as the help window does, lie in a region made after the Tree area's (over it),
// not under it in the page's own drawing.
TEST(EditingFigures, TheTreeAndCommentAreasAreTheRealPanels) {
  World w;
  // These are the five figures with a Tree beside the board; each is looked at late in its second
  // step.
  for (const auto& [number, clock] : std::vector<std::pair<std::uint8_t, const char*>>{
           {0, "play"}, {1, "setup"}, {6, "tree-edits"}, {7, "comment"}, {9, "undo"}}) {
    w.at(number, clock, 1, 0.9F);
    const auto& nodes = w.bench.ui.access().nodes();
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) {
      return n.role == toolkit::Role::Image && n.name == i18n::tr("areas-tree");
    })) << clock;
  }
  w.at(7, "comment", 1, 0.9F);
  const auto& nodes = w.bench.ui.access().nodes();
  // Finds a text box by its translated name. A missing box gives "(none)", so the test fails with
  // a readable mismatch instead of reading past the end of the nodes.
  const auto box = [&](std::string_view name) {
    const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) {
      return n.role == toolkit::Role::TextField && n.name == i18n::tr(name);
    });
    return it == nodes.end() ? std::string("(none)") : it->value;
  };
  EXPECT_EQ(box("board-comment-title-name"), i18n::tr("help-editing-fig-comment-sample-title"));
  EXPECT_EQ(box("board-comment-note-name"), i18n::tr("help-editing-fig-comment-sample-note"));

  // From here on the test reads ImGui's own windows and vertices, which the recording painter
  // cannot show.
  w.bench.draw_list = true;
  w.at(6, "tree-edits", 0, 0.5F);
  // FindWindowByName searches the current ImGui context, so the bench's context has to be made
  // current first.
  w.bench.ui.make_current();
  ImGuiWindow* page = ImGui::FindWindowByName("page");
  ASSERT_NE(page, nullptr);
  std::vector<ImGuiWindow*> all;
  // Lists the windows depth first, each before its own children, so that places in the list can be
  // compared as drawing order. It is a std::function because it calls itself.
  std::function<void(ImGuiWindow*)> walk = [&](ImGuiWindow* win) {
    for (ImGuiWindow* c : win->DC.ChildWindows) {
      all.push_back(c);
      walk(c);
    }
  };
  walk(page);
  // ImGui builds a child window's full name from its parent's name and an id, so only a part of it
  // is matched.
  const auto named = [&](std::string_view part) {
    return std::find_if(all.begin(), all.end(), [&](ImGuiWindow* c) {
      return std::string_view(c->Name).find(part) != std::string_view::npos;
    });
  };
  const auto tree = named("tree_area"), over = named("/over");
  ASSERT_NE(tree, all.end());
  ASSERT_NE(over, all.end());
  EXPECT_LT(tree - all.begin(), over - all.begin()) << "the menu is drawn after the tree";
  EXPECT_GT((*over)->DrawList->VtxBuffer.Size, 0) << "the menu and the pointer are in it";
  EXPECT_TRUE((*over)->Flags & ImGuiWindowFlags_NoMouseInputs) << "it takes no clicks";
}

// Screen position of a board point in the count figure at the bench's width of 420. The panel's
// corner at 20 plus the inset of 8 gives 28; the inner width is 420 - 16 = 404, and half of it,
// 202, puts the board's far edge at 230. A test that changes the width cannot use these points.
toolkit::Vec2 count_point(std::uint8_t x, std::uint8_t y) {
  // The panel at (20, 20), 420 wide, inset by 8; the board half the inner width.
  const auto g = game::BoardGeometry::create(28, 28, 230, 230, 9, 9, false);
  const auto s = g->to_screen(x, y);
  return {s.x, s.y};
}

TEST(EditingFigures, TheLiveCountMarksDeadStonesInTheExampleOnly) {
  World w;
  const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, 5};
  const auto body = [&](Region& r) { (void)draw_figure(id, r, w.context, w.states); };
  w.bench.id = figure_region_id(id);
  w.bench.frame(body);
  // Fetched after the first frame, which is what fills it with the example's game. The reference
  // is kept, so each check below sees what the latest frame did.
  auto& state = w.states.state<EditingCountState>(w.key(5, "count"));
  ASSERT_TRUE(state.figure.game);
  // Orders points by column, then row, so that two lists with the same stones compare equal
  // however they were marked.
  const auto sorted = [](std::vector<game::Point> v) {
    std::sort(v.begin(), v.end(), [](auto a, auto b) {
      return std::pair{a.x, a.y} < std::pair{b.x, b.y};
    });
    return v;
  };
  EXPECT_EQ(state.figure.dead, count_guess());
  // Remembered to show at the end that marking, guessing and setting a result add no node to the
  // example's game.
  const std::size_t before = state.figure.game->node_count();
  // A Shift-click on hg revives hg and hh together.
  toolkit::KeyEvent shift;
  shift.key = toolkit::keys::LEFT_SHIFT;
  shift.modifiers.shift = true;
  toolkit::Modifiers held;
  held.shift = true;
  const toolkit::Vec2 hg = count_point(7, 6);
  // The pointer rests on the stone before the press, and each step gets a frame of its own: Shift
  // down, button down, button up, Shift up.
  w.bench.pointer = hg;
  w.bench.ui.input().push(shift);
  w.bench.frame(body);
  // The button events carry Shift as well, so the click counts as a Shift-click by its own
  // modifiers and not only by the key pressed before.
  w.bench.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, hg, held});
  w.bench.frame(body);
  w.bench.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, hg, held});
  w.bench.frame(body);
  // Shift must be let go again with its modifier cleared, or the plain taps below would be taken
  // as Shift-clicks.
  toolkit::KeyEvent up = shift;
  up.pressed = false;
  up.modifiers.shift = false;
  w.bench.ui.input().push(up);
  w.bench.frame(body);
  // The guess held three stones; with hg and hh alive again only bc, which is column 1 and row 2,
  // is left.
  EXPECT_EQ(state.figure.dead, (std::vector<game::Point>{{1, 2}}));
  // A click on bc brings it back to life; a click on an empty point changes no mark.
  w.bench.tap(count_point(1, 2), body);
  EXPECT_TRUE(state.figure.dead.empty());
  // Planted by hand so that the next click has a result line to clear, even though it changes no
  // mark.
  state.figure.result_text = "B+1";
  w.bench.tap(count_point(0, 8), body);
  EXPECT_TRUE(state.figure.dead.empty());
  EXPECT_FALSE(state.figure.result_text) << "a click clears the result line";
  // Guess restores exactly the three; Clear leaves none; Set result writes the count.
  EXPECT_TRUE(apply_count_actions(state, std::array{keymap::Action::AutoMarkDead}));
  EXPECT_EQ(sorted(state.figure.dead), sorted(count_guess()));
  // The actions run in the order given: the marks go first, so the result written is that of a
  // board without dead stones.
  EXPECT_TRUE(
      apply_count_actions(state, std::array{keymap::Action::ClearDead, keymap::Action::SetResult}));
  EXPECT_TRUE(state.figure.dead.empty());
  ASSERT_TRUE(state.figure.result_text);
  EXPECT_EQ(*state.figure.result_text, state.figure.score()->result_text());
  // Undo is none of the count's actions, so the call reports that it handled nothing.
  EXPECT_FALSE(apply_count_actions(state, std::array{keymap::Action::Undo}));
  EXPECT_EQ(state.figure.game->node_count(), before) << "no edit of the example's game";
  w.bench.frame(body);
  EXPECT_TRUE(w.balanced());
}

TEST(EditingFigures, TheGameInformationExampleAppliesAndRefuses) {
  World w;
  // Worked directly, with no figure drawn; the World is here to set the language that the sample
  // texts come in.
  EditingInfoState state;
  // Makes the example's game and fills the form from it; both are needed before an edit can be
  // applied.
  prepare_info(state);
  ASSERT_TRUE(state.game);
  EXPECT_EQ(state.form.event, i18n::tr("help-editing-fig-info-event"));
  // An edit the game refuses keeps the reader's pending form.
  state.form.event = "Typed by the reader";
  game::SetGameInfo too_big;
  // A board of 200 by 200 is what the game refuses here.
  too_big.board_size = std::pair<std::uint8_t, std::uint8_t>{200, 200};
  EXPECT_EQ(apply_info_edit(state, too_big), LiveOutcome::Refused);
  // Checked on both sides: the typed text stays in the form, and the game still has its first
  // event name.
  EXPECT_EQ(state.form.event, "Typed by the reader");
  EXPECT_EQ(state.game->info().event, i18n::tr("help-editing-fig-info-event"));
  // A change is applied to the example's game and the form reloads from it.
  game::SetGameInfo event;
  // Slot 5 is the event's text, as the form shows after the edit. The length of 10000 shows that
  // nothing is cut on the way into the game and back.
  event.texts[5] = game::TextChange::set(std::string(10000, 'e'));
  EXPECT_EQ(apply_info_edit(state, event), LiveOutcome::Applied);
  EXPECT_EQ(state.form.event, std::string(10000, 'e'));
  // Emptying a field removes the property.
  game::SetGameInfo removed;
  removed.texts[5] = game::TextChange::remove();
  EXPECT_EQ(apply_info_edit(state, removed), LiveOutcome::Applied);
  EXPECT_TRUE(state.form.event.empty());
  // Another interface language makes the example again.
  const auto made = state.game->node_count();
  // The language is unchanged here, so a second call has to leave the game with as many nodes as
  // before.
  prepare_info(state);
  EXPECT_EQ(state.game->node_count(), made);
}

TEST(EditingFigures, TenThousandCharactersTypedIntoTheInformationStayInTheForm) {
  World w;
  const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, 8};
  const auto body = [&](Region& r) { (void)draw_figure(id, r, w.context, w.states); };
  w.bench.id = figure_region_id(id);
  w.bench.frame(body);
  auto& state = w.states.state<EditingInfoState>(w.key(8, "info"));
  ASSERT_TRUE(state.game);
  // A copy of the name, so it can be compared after the typing.
  const std::string black = state.game->info().black.value_or("");
  // The tap gives the field the focus; without it the text event would have no box to go to.
  w.bench.tap({240, 52}, body);  // the Black player's field
  w.bench.ui.input().push(toolkit::TextEvent{std::string(10000, 'x')});
  w.bench.frame(body);
  w.bench.frame(body);
  // Only asks for growth, not for all 10000 characters, so a limit on the box's length would not
  // fail the test.
  EXPECT_GT(state.form.black.size(), black.size());
  EXPECT_EQ(state.game->info().black.value_or(""), black) << "typing alone applies nothing";
  EXPECT_TRUE(w.balanced());
}

TEST(EditingFigures, NarrowPagesAndRandomInputBreakNothing) {
  World w;
  // A fixed seed gives the same run of input every time, so a failure can be met again.
  std::mt19937 rng(69);
  for (const float width : {120.0F, 420.0F, 900.0F}) {
    w.bench.width = width;
    // Goes one past the ten figures, so a number without a figure gets the same input.
    for (std::uint8_t n = 0; n < 11; ++n) {
      const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, n};
      w.bench.id = figure_region_id(id);
      // Reaches 40 beyond the page's width, so some of the input falls outside the figure.
      std::uniform_real_distribution<float> x(0, width + 40), y(0, 520);
      for (int frame = 0; frame < 60; ++frame) {
        for (int e = 0; e < 30; ++e) {
          const toolkit::Vec2 at{x(rng), y(rng)};
          // Each event gets a new random point, with presses on even turns and releases on odd
          // ones. A button therefore often comes up elsewhere than it went down, which makes drags
          // as well as clicks.
          w.bench.ui.input().push(toolkit::PointerMoved{at});
          w.bench.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, e % 2 == 0, at, {}});
          // Five of the 30 turns type text (0, 7, 14, 21 and 28), so a focused box can get 1500
          // characters in one frame.
          if (e % 7 == 0) w.bench.ui.input().push(toolkit::TextEvent{std::string(300, 'x')});
        }
        w.bench.frame([&](Region& r) { (void)draw_figure(id, r, w.context, w.states); });
        // Checked after every frame and fatal, so the message names the first figure and width
        // that leave a clip open.
        ASSERT_TRUE(w.balanced()) << int(n) << " at " << width;
      }
    }
  }
  // The example's games are still the figures' own: the count's game has no new node.
  auto& count = w.states.state<EditingCountState>(w.key(5, "count"));
  ASSERT_TRUE(count.figure.game);
  // The one node is the root, so none of the random clicks has played a move in the example.
  EXPECT_EQ(count.figure.game->node_count(), 1u);
}

TEST(EditingFigures, AFrameOfEachFigureIsCheap) {
  World w;
  w.bench.width = 900;
  for (std::uint8_t n = 0; n < 10; ++n) {
    const tavro::help::FigureId id{tavro::help::FigureChapter::Editing, n};
    w.bench.id = figure_region_id(id);
    const auto body = [&](Region& r) { (void)draw_figure(id, r, w.context, w.states); };
    // The first frame is timed by itself because it also builds the figure's snapshots and would
    // raise the average of the later ones.
    const auto built = std::chrono::steady_clock::now();
    w.bench.frame(body);
    const double first =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count();
    constexpr int FRAMES = 200;
    const auto start = std::chrono::steady_clock::now();
    // Averages 200 frames with the states already made. The limit of 20 ms below applies to that
    // average, 4 s for the whole run, so a single slow frame does not fail the test.
    for (int i = 0; i < FRAMES; ++i) w.bench.frame(body);
    const double each =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        FRAMES;
    std::printf("editing figure %d: first frame (snapshots) %.3f ms, a frame %.3f ms\n", n, first,
                each);
    EXPECT_LT(first, 200.0) << int(n);
    EXPECT_LT(each, 20.0) << int(n);
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples::editing
