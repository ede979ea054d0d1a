/*
 * Runs the real tree panel on a figure's own state. Each frame the state is packed into the
 * panel's input, the panel draws and answers, and the answer is translated into the figure's
 * actions, which are then applied to the state. The input points into that state, so nothing may
 * change it until the panel has returned.
 */
#include "ui/help_examples/kit/tree.h"

#include "ui/help_examples/kit/demo.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::help_examples::kit {

namespace {

docking::TreeOrientation docking_orientation(TreeOrientation o) {
  switch (o) {
    case TreeOrientation::Across:
      return docking::TreeOrientation::horizontal;
    case TreeOrientation::Down:
      return docking::TreeOrientation::vertical;
    case TreeOrientation::Auto:
      break;
  }
  return docking::TreeOrientation::automatic;
}

// The reverse of docking_orientation, as a byte because a figure action carries its values in
// small integers.
std::uint8_t figure_orientation(docking::TreeOrientation o) {
  switch (o) {
    case docking::TreeOrientation::horizontal:
      return static_cast<std::uint8_t>(TreeOrientation::Across);
    case docking::TreeOrientation::vertical:
      return static_cast<std::uint8_t>(TreeOrientation::Down);
    case docking::TreeOrientation::automatic:
      break;
  }
  return static_cast<std::uint8_t>(TreeOrientation::Auto);
}

// The node menu's edits by the figure's command numbers (node_command's).
NodeCommand node_command_of(ui::panels::tree::TreeEdit edit) {
  switch (edit) {
    case ui::panels::tree::TreeEdit::DeleteBranch:
      return NodeCommand::DeleteBranch;
    case ui::panels::tree::TreeEdit::DeleteOtherVariations:
      return NodeCommand::DeleteOtherVariations;
    case ui::panels::tree::TreeEdit::PromoteToMainLine:
      break;
  }
  return NodeCommand::Promote;
}

}  // namespace

TreeFigureState tree_figure_from(Demo demo) {
  // Looked up first, because the next statement moves the game out of the demo.
  const game::NodeKey at = demo::node_at_step(demo, 15);
  TreeFigureState s{FigureDoc::of(std::move(demo.game), at), {}, std::move(demo.analysis.analyses)};
  s.relayout();
  return s;
}

// One answer can give up to three actions, in a fixed order: colours, orientation, then the node's
// action. Changing the colours and selecting a node in the same frame gives Colours followed by
// Select; an empty answer gives an empty list.
std::vector<TreeAction> tree_actions_of(const ui::panels::tree::TreeAnswer& answer) {
  std::vector<TreeAction> out;
  if (answer.options)
    out.push_back({TreeActionKind::Colours,
                   static_cast<std::uint8_t>(answer.options->good_colors),
                   static_cast<std::uint8_t>(answer.options->mistake_colors),
                   {}});
  if (answer.orientation)
    out.push_back({TreeActionKind::Orientation, figure_orientation(*answer.orientation), 0, {}});
  if (answer.action) {
    const ui::panels::tree::TreeAction& a = *answer.action;
    switch (a.tag) {
      case ui::panels::tree::TreeAction::Tag::Select:
        out.push_back({TreeActionKind::Select, 0, 0, a.node});
        break;
      case ui::panels::tree::TreeAction::Tag::ToggleCollapse:
        out.push_back({TreeActionKind::ToggleFold, 0, 0, a.node});
        break;
      case ui::panels::tree::TreeAction::Tag::Edit:
        out.push_back({TreeActionKind::NodeCommand,
                       static_cast<std::uint8_t>(node_command_of(a.edit)), 0, a.node});
        break;
      case ui::panels::tree::TreeAction::Tag::Clipboard:
        // Passed on as Other with its node, without saying which clipboard command it was.
        out.push_back({TreeActionKind::Other, 0, 0, a.node});
        break;
    }
  }
  return out;
}

void tree_panel_figure(TreeFigureState& state, Region& region, const toolkit::Rect& rect,
                       const FigureContext& context, TreeFind find) {
  const game::Game& g = state.doc.game;
  const app::tree_layout::LitLine lit =
      app::tree_layout::highlight_path(g, state.doc.current, std::nullopt);
  ui::panels::tree::TreeInput in;
  in.game = &g;
  in.current = state.doc.current;
  in.layout = &state.layout;
  in.lit = &lit;
  in.analyses = &state.analyses;
  in.thresholds = context.classes.thresholds;
  in.style = &context.theme;
  // A setting beyond the last line style is drawn as Angled, so the cast cannot yield a value
  // outside the enum's named range.
  in.line_style = static_cast<app::tree_layout::LineStyle>(
      std::min<std::uint8_t>(static_cast<std::uint8_t>(context.settings.display.tree_line_style),
                             static_cast<std::uint8_t>(app::tree_layout::LineStyle::Angled)));
  in.orientation = docking_orientation(state.orientation);
  in.good_colors = state.good_colors;
  in.mistake_colors = state.mistake_colors;
  in.hits = find.hits;
  in.hit = find.current;
  in.centre_current = state.scroll_request;
  // A rectangle turned inside out becomes empty instead of negative: x from 10 to 4 becomes 10 to
  // 10.
  const toolkit::Rect area{rect.min,
                           {std::max(rect.min.x, rect.max.x), std::max(rect.min.y, rect.max.y)}};
  // The region's ID sets this tree's widgets apart from those of a tree in another region.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "tree")));
  const ui::panels::tree::TreeAnswer answer = ui::panels::tree::tree_area(region.ui, in, area);
  toolkit::pop_id();
  // The request holds for one frame. It is cleared before the actions run, so one set by an action
  // would survive until the next frame.
  state.scroll_request = false;
  for (const TreeAction& a : tree_actions_of(answer)) apply_tree_action(state, a);
}

}  // namespace tavro::ui::help_examples::kit
