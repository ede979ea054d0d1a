// The live Tree figure: the real Tree area over the figure's own copy of the sample game. The
// reader's clicks, double-clicks and menu answers change that copy only, never the sample the
// other figures share; the menu's rows map to the figure's commands one by one.
#include <gtest/gtest.h>

#include "bench.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/tree.h"

namespace tavro::ui::help_examples {
namespace {

using kit::TreeActionKind;
using testing::FigureBench;

class TreeFigure : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  Demo demo = demo::sample_game();
  kit::TreeFigureState state = kit::tree_figure_from(demo::sample_game());
  FigureBench bench;
  // Wide enough for the whole tree across: nothing scrolls.
  toolkit::Rect rect{{20, 40}, {900, 200}};

  void draw() {
    const FigureContext context{theme, classes, keys, user, false};
    bench.frame([&](Region& r) { kit::tree_panel_figure(state, r, rect, context); });
  }
  void tap(toolkit::Vec2 at, toolkit::PointerButton button = toolkit::PointerButton::Primary) {
    bench.pointer = at;
    bench.ui.input().push(toolkit::PointerButtonEvent{button, true, at, {}});
    draw();
    bench.ui.input().push(toolkit::PointerButtonEvent{button, false, at, {}});
    draw();
  }
  // The figure's own nodes (its game is a parse of its own: its keys are not the sample's).
  game::NodeKey at(std::size_t moves) const { return state.doc.game.main_line().at(moves); }
  std::vector<game::NodeKey> variation() const {
    std::vector<game::NodeKey> out;
    const auto& g = state.doc.game;
    game::NodeKey n = g.node(at(14)).children.at(1);
    for (;;) {
      out.push_back(n);
      if (g.node(n).children.empty()) break;
      n = g.node(n).children.front();
    }
    return out;
  }
  // Where the area draws a node's disc (the tree lies across the wide rectangle).
  toolkit::Vec2 disc(game::NodeKey key) const {
    const auto* n = state.layout.find(key);
    EXPECT_NE(n, nullptr);
    if (n == nullptr) return {};
    const app::tree_layout::Pt c =
        app::tree_layout::node_centre(n->column, n->row, app::tree_layout::Orientation::Horizontal);
    return {rect.min.x + app::tree_layout::MARGIN + c.x,
            rect.min.y + app::tree_layout::MARGIN + c.y};
  }
};

TEST_F(TreeFigure, StartsOnMoveFifteenOfItsOwnCopy) {
  EXPECT_EQ(state.doc.current, at(15));
  EXPECT_EQ(variation().size(), demo.variation.size());
  EXPECT_EQ(state.layout.nodes.size(), demo.main_line.size() + demo.variation.size());
  EXPECT_EQ(state.analyses.size(), demo.analysis.analyses.size());
  EXPECT_TRUE(state.scroll_request);
  draw();
  EXPECT_FALSE(state.scroll_request) << "the first frame scrolls to the current node once";
}

TEST_F(TreeFigure, ClicksAndFoldsChangeOnlyTheFiguresGame) {
  const std::string sample_before = demo::sample_text();
  const game::NodeKey move10 = at(10);
  draw();
  tap(disc(move10));
  EXPECT_EQ(state.doc.current, move10);

  // The variation leaves the main line after move 14: a double-click on move 14 folds it away,
  // the selection (move 10, above) stays, and the figure lays its tree out again.
  const game::NodeKey move14 = at(14);
  const std::size_t before = state.layout.nodes.size();
  tap(disc(move14));
  tap(disc(move14));
  EXPECT_TRUE(state.doc.folded.contains(move14));
  EXPECT_EQ(state.layout.nodes.size(), before - demo.variation.size());
  // The first tap of the double-click selected it.
  EXPECT_EQ(state.doc.current, move14);

  // A right click opens the node menu and changes nothing yet.
  tap(disc(move10), toolkit::PointerButton::Secondary);
  EXPECT_EQ(state.doc.current, move14);

  // The sample every other figure draws is untouched.
  EXPECT_EQ(demo.game.main_line().size(), demo.main_line.size());
  EXPECT_EQ(app::tree_layout::tree_view(demo.game, {}).nodes.size(), before);
  EXPECT_EQ(demo::sample_text(), sample_before);
}

TEST_F(TreeFigure, TheMenusAnswersMapOntoTheFiguresCommands) {
  using ui::panels::tree::TreeAction;
  using ui::panels::tree::TreeEdit;
  const game::NodeKey n = at(3);
  struct Case {
    TreeAction action;
    TreeActionKind kind;
    std::uint8_t sub;
  };
  const Case cases[] = {
      {{TreeAction::Tag::Select, n}, TreeActionKind::Select, 0},
      {{TreeAction::Tag::ToggleCollapse, n}, TreeActionKind::ToggleFold, 0},
      {{TreeAction::Tag::Edit, n, TreeEdit::DeleteBranch}, TreeActionKind::NodeCommand, 0},
      {{TreeAction::Tag::Edit, n, TreeEdit::DeleteOtherVariations}, TreeActionKind::NodeCommand, 1},
      {{TreeAction::Tag::Edit, n, TreeEdit::PromoteToMainLine}, TreeActionKind::NodeCommand, 2},
      {{TreeAction::Tag::Clipboard, n, {}, keymap::Action::CutSubtree}, TreeActionKind::Other, 0},
      {{TreeAction::Tag::Clipboard, n, {}, keymap::Action::PasteSubtree}, TreeActionKind::Other, 0},
  };
  for (const Case& c : cases) {
    const auto out = kit::tree_actions_of({c.action, {}, {}});
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].kind, c.kind);
    EXPECT_EQ(out[0].sub, c.sub);
    EXPECT_EQ(out[0].node, n);
  }
  // The numbers are the figure's own node commands, by name.
  EXPECT_EQ(kit::node_command(0), kit::NodeCommand::DeleteBranch);
  EXPECT_EQ(kit::node_command(1), kit::NodeCommand::DeleteOtherVariations);
  EXPECT_EQ(kit::node_command(2), kit::NodeCommand::Promote);

  // The options first, then the orientation, then the node's action.
  const auto all =
      kit::tree_actions_of({TreeAction{TreeAction::Tag::Select, n},
                            docking::TreeOptions{true, false}, docking::TreeOrientation::vertical});
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0].kind, TreeActionKind::Colours);
  EXPECT_EQ(all[0].sub, 1);
  EXPECT_EQ(all[0].sub2, 0);
  EXPECT_EQ(all[1].kind, TreeActionKind::Orientation);
  EXPECT_EQ(all[1].sub, static_cast<std::uint8_t>(kit::TreeOrientation::Down));
  EXPECT_EQ(all[2].kind, TreeActionKind::Select);
  EXPECT_TRUE(kit::tree_actions_of({}).empty());
}

TEST_F(TreeFigure, DeletingTheBranchOfTheSelectionMovesItAndKeepsTheSample) {
  // The reader stands in the variation, folds inside it, then deletes the variation from the
  // menu: the selection goes to what the delete shows, the folded node leaves the set.
  const std::vector<game::NodeKey> line = variation();
  const game::NodeKey var0 = line.front(), var1 = line[1];
  state.doc.current = line.back();
  kit::apply_tree_action(state, {TreeActionKind::ToggleFold, 0, 0, var1});
  ASSERT_TRUE(state.doc.folded.contains(var1));
  for (const auto& a : kit::tree_actions_of(
           {ui::panels::tree::TreeAction{ui::panels::tree::TreeAction::Tag::Edit, var0,
                                         ui::panels::tree::TreeEdit::DeleteBranch},
            {},
            {}}))
    kit::apply_tree_action(state, a);
  EXPECT_FALSE(state.doc.game.is_attached(var0));
  EXPECT_TRUE(state.doc.game.is_attached(state.doc.current));
  EXPECT_TRUE(state.doc.folded.empty());
  EXPECT_TRUE(state.scroll_request);
  EXPECT_EQ(state.layout.nodes.size(), demo.main_line.size());
  draw();  // the next frame draws the smaller tree and scrolls once
  EXPECT_FALSE(state.scroll_request);
  EXPECT_TRUE(demo.game.is_attached(demo.variation.front()))
      << "the sample's own game keeps its variation";
}

TEST_F(TreeFigure, DrawsInAnyRectangleWithoutFailing) {
  for (const toolkit::Rect r :
       {toolkit::Rect{{20, 40}, {20, 40}}, toolkit::Rect{{20, 40}, {60, 50}},
        toolkit::Rect{{20, 40}, {10, 20}}, toolkit::Rect{{0, 0}, {990, 790}}}) {
    rect = r;
    for (int i = 0; i < 3; ++i) draw();
  }
  kit::apply_tree_action(state, {TreeActionKind::Orientation, 1, 0, {}});
  EXPECT_TRUE(state.scroll_request);
  draw();
  EXPECT_FALSE(state.scroll_request);
  EXPECT_EQ(state.doc.current, at(15));
}

}  // namespace
}  // namespace tavro::ui::help_examples
