// The record and analysis panels as the manual shows them live: the tree figures' own state with
// its properties buttons, the Candidates mock acting on its small state, the lookup of a child
// by its move, and the rows the figures draw in tooltips and menus.
#include "ui/help_examples/kit/panels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bench.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/rows.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// GoogleTest builds a new fixture for each test, so a setting, a state or a drawn frame from one
// test does not reach the next.
class Panels : public ::testing::Test {
 protected:
  // Runs after the fields below are built. The tests compare drawn names with English strings such
  // as "Move 15", so the language is fixed before a test body draws.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Read from user as the fixture is built, and fields are built in the order they are declared:
  // user has to stay above this line.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureBench bench;

  // Keeps the order of the access list, which the tests index into: buttons[0] is the start of the
  // game, rows[0] the header. The list holds the latest frame only, so a test has to draw before
  // it asks.
  std::vector<toolkit::AccessNode> nodes(toolkit::Role role) const {
    std::vector<toolkit::AccessNode> out;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role) out.push_back(n);
    return out;
  }
  std::vector<std::string> names(toolkit::Role role) const {
    std::vector<std::string> out;
    for (const auto& n : nodes(role)) out.push_back(n.name);
    return out;
  }
};

TEST_F(Panels, ANewTreeStateStartsOnMove15WithItsButtons) {
  kit::TreeHistoryState s = kit::history_for();
  EXPECT_EQ(s.current, demo::node_at_step(s.demo, 15));
  EXPECT_EQ(s.layouts, 1u);
  EXPECT_TRUE(s.changed);
  EXPECT_EQ(s.view, (std::array<std::uint8_t, 3>{0, 1, 2}));
  EXPECT_EQ(s.cells.size(), s.layout.nodes.size());
  EXPECT_EQ(s.cells.size(), 28u);  // 25 main-line nodes and the three of the variation
  EXPECT_EQ(s.cells.at(s.demo.variation[0]).second, 1u);
  EXPECT_EQ(s.language, "en");

  // A new state starts with the mark set. It is cleared here so that the later check can only pass
  // if the tap sets it.
  s.changed = false;
  bench.frame([&](Region& r) { kit::properties_rows(r, s); });
  const auto buttons = nodes(toolkit::Role::Button);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].name, "The start of the game");
  EXPECT_EQ(buttons[1].name, "Move 15");
  // The centre from the first frame serves for both taps, which needs the buttons to stay in place
  // when the current node changes.
  const toolkit::Vec2 root_at{(buttons[0].bounds.min.x + buttons[0].bounds.max.x) / 2,
                              (buttons[0].bounds.min.y + buttons[0].bounds.max.y) / 2};
  bench.tap(root_at, [&](Region& r) { kit::properties_rows(r, s); });
  EXPECT_EQ(s.current, s.demo.game.root());
  EXPECT_TRUE(s.changed);
  s.changed = false;
  bench.tap(root_at, [&](Region& r) { kit::properties_rows(r, s); });
  EXPECT_EQ(s.current, s.demo.game.root());  // nothing but the byte
  EXPECT_TRUE(s.changed);
  // Over both taps and this call the count rises by just one, from 1 to 2.
  kit::tree_view(s);
  EXPECT_EQ(s.layouts, 2u);
}

TEST_F(Panels, AChildIsFoundByItsMoveWhateverItsColour) {
  const Demo demo = demo::sample_game();
  // The game forks here: the main line's move 15 and the first node of the variation are both
  // children of this node.
  const game::NodeKey fourteen = demo::node_at_step(demo, 14);
  struct Case {
    tavro::review::Vertex move;
    std::optional<game::NodeKey> child;
  };
  // The letters count from a = 0, column first: eg is column 4, row 6. The last two cases, be and
  // a pass, are no child's move and must give an empty result.
  for (const Case& c : {Case{tavro::review::Vertex::at(4, 6), demo.main_line[15]},  // eg
                        Case{tavro::review::Vertex::at(3, 5), demo.variation[0]},   // df
                        Case{tavro::review::Vertex::at(1, 4), std::nullopt},        // be
                        Case{tavro::review::Vertex::pass(), std::nullopt}}) {
    EXPECT_EQ(kit::child_with_move(demo.game, fourteen, c.move), c.child)
        << int(c.move.x) << "," << int(c.move.y);
  }
  // The same eg that finds a child after move 14 finds none at the end of the main line.
  EXPECT_FALSE(kit::child_with_move(demo.game, demo.main_line.back(), review::Vertex::at(4, 6)));
}

TEST_F(Panels, TheCandidatesMockEntersTheVariationPlacesAStoneAndResets) {
  const Demo demo = demo::sample_game();
  // With neither a node nor a stone chosen, the mock stands on the position after move 14.
  kit::CandidatesMock s;
  EXPECT_EQ(kit::candidates_node(demo, s), demo::node_at_step(demo, 14));
  kit::double_click_row(demo, s, tavro::review::Vertex::at(3, 5));  // df: a child of the node
  EXPECT_EQ(s.node, demo.variation[0]);
  EXPECT_FALSE(s.placed);
  kit::CandidatesMock t;
  // Filled beforehand so that the check below shows that placing a stone clears it.
  t.kept = tavro::review::Vertex::at(2, 5);
  kit::double_click_row(demo, t, tavro::review::Vertex::at(1, 4));  // be: not in the game
  EXPECT_FALSE(t.node);
  EXPECT_EQ(t.placed, tavro::review::Vertex::at(1, 4));
  EXPECT_FALSE(t.kept);

  const FigureContext context{theme, classes, keys, user, false};
  bench.pointer = {-50, -50};  // away from the figure
  // s still holds the variation's node from the double click above, so this frame shows the reset
  // that comes when the pointer is outside.
  bench.frame([&](Region& r) { kit::candidates_panel_mock(r, context, demo, s, 268); });
  EXPECT_FALSE(s.node);
  EXPECT_FALSE(s.placed);
  // Drawn: the table's rows are the real panel's, one for each candidate the board beside it
  // marks (df, be, cf, eg after 14 moves), whatever the reader's candidate filter keeps.
  bench.pointer = {300, 100};
  bench.frame([&](Region& r) { kit::candidates_panel_mock(r, context, demo, s, 268); });
  const auto rows = names(toolkit::Role::Row);
  // Game letters count rows from the top, board labels from the bottom of the 9 lines: df is
  // column D, row 9 - 5 = 4, so D4, and eg is E with 9 - 6 = 3.
  EXPECT_EQ(rows, (std::vector<std::string>{"", "D4", "B5", "C4", "E3"}));  // the header first
}

TEST_F(Panels, ATallCandidatesFigureKeepsItsBoardNarrow) {
  const Demo demo = demo::sample_game();
  kit::CandidatesMock s;
  const FigureContext context{theme, classes, keys, user, false};
  bench.width = 900;
  bench.frame([&](Region& r) { kit::candidates_panel_mock(r, context, demo, s, 600); });
  float right = 0;
  // Takes only rectangles that start inside the figure, at 20 + 8 = 28 or later, and end before
  // 600. Backgrounds that span the whole figure are left out.
  for (const auto& f : bench.painter.all<toolkit::paint::RectFilled>())
    if (f.rect.min.x >= 28 && f.rect.max.x < 600) right = std::max(right, f.rect.max.x);
  // At most 282: the inner left edge at 28, 250 for the board and 4 to spare.
  EXPECT_LE(right, 20 + 8 + 250 + 4);
}

TEST_F(Panels, TheMoveControlsMockShowsTheLastPositionPastTheEnd) {
  const Demo demo = demo::sample_game();
  kit::MoveControlsMock m;
  m.move = 999;
  const FigureContext context{theme, classes, keys, user, false};
  bench.frame([&](Region& r) { kit::move_controls_mock(r, context, demo, m, 300); });
  // 24 stones less the captures: the last position's stones are drawn.
  const auto before = bench.painter.all<toolkit::paint::CircleFilled>().size();
  // The last real move, drawn for comparison: a move number of 999 must give as many filled
  // circles as 24 does.
  m.move = 24;
  bench.frame([&](Region& r) { kit::move_controls_mock(r, context, demo, m, 300); });
  EXPECT_EQ(bench.painter.all<toolkit::paint::CircleFilled>().size(), before);
  EXPECT_FALSE(nodes(toolkit::Role::Button).empty());  // the real row's buttons
}

TEST_F(Panels, TooltipsAndRowsOfTheFigures) {
  // With this empty keymap the line ends in the action's own name where a key would stand.
  keymap::Keymap none;
  EXPECT_EQ(kit::shortcut_line(none, keymap::Action::Sweep, false),
            "Shortcut: " + keymap::label(keymap::Action::Sweep).name);
  docking::BoardView view;
  view.ownership = true;
  bench.frame([&](Region&) { kit::board_view_rows(bench.ui, view); });
  const auto boxes = names(toolkit::Role::CheckBox);
  ASSERT_EQ(boxes.size(), 10u);
  EXPECT_EQ(boxes[0], keymap::label(keymap::Action::ToggleCandidates).name);
  EXPECT_EQ(boxes[7], i18n::tr("board-menu-preview-playout"));
  EXPECT_EQ(names(toolkit::Role::Group).size(), 1u);  // the move numbers slider

  const std::array<keymap::Action, 3> actions{keymap::Action::ToggleCandidates,
                                              keymap::Action::ToggleOwnership,
                                              keymap::Action::TogglePolicy};
  // Two flags for three actions: a check box is drawn only where both lists have an entry, so two
  // appear and the third action gets none.
  std::vector<bool> flags{true, false};
  // Beyond the limit of 24 passed below, so the slider must show 24 and not 30.
  std::uint32_t move = 30;
  bench.frame([&](Region&) { kit::figure_controls(bench.ui, actions, flags, move, 24); });
  EXPECT_EQ(names(toolkit::Role::CheckBox).size(), 2u);
  ASSERT_EQ(nodes(toolkit::Role::Group).size(), 1u);
  EXPECT_EQ(nodes(toolkit::Role::Group)[0].value, "24");
}

}  // namespace
}  // namespace tavro::ui::help_examples
