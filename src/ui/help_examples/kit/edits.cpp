/*
 * Gives a figure a document of its own and changes it by scripted steps or by actions on a drawn
 * tree. Both ways turn an edit into a game command and send it through run, so it lands in the
 * document's own undo history; the caller then decides from the returned node where the document
 * stands. Edits that can remove nodes also prune the folded set before the tree is laid out again.
 * Snapshots replay their script from the start on a fresh document.
 */
#include "ui/help_examples/kit/edits.h"

#include <chrono>

#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::kit {

namespace {

// Takes lower-case letters only, column first: "ee" gives x 4, y 4. Letters past the second are
// ignored, and the board's size is not checked here.
std::optional<game::Point> point_of(std::string_view two) {
  if (two.size() < 2 || two[0] < 'a' || two[0] > 'z' || two[1] < 'a' || two[1] > 'z')
    return std::nullopt;
  return game::Point{static_cast<std::uint8_t>(two[0] - 'a'),
                     static_cast<std::uint8_t>(two[1] - 'a')};
}

// Applies a command recorded for undo; the node it shows, or none when refused.
std::optional<game::NodeKey> run(FigureDoc& doc, game::Command command) {
  auto shown = doc.history.apply(doc.game, doc.current, std::move(command));
  if (!shown) return std::nullopt;
  return *shown;
}

// The current node stays where it is unless the edit removed it; only then does the document move
// to the node the command shows. Folded nodes that went with the edit are dropped too.
void after_structural(FigureDoc& doc, game::NodeKey shown) {
  if (!doc.game.is_attached(doc.current)) doc.current = shown;
  prune_folded(doc.game, doc.folded);
}

// A folded node is opened and nothing else changes. Folding one that would hide the current node
// moves the current node up to it, so the reader's place stays visible.
void toggle_fold(const game::Game& game, game::NodeKey& current,
                 app::tree_layout::Collapsed& folded, game::NodeKey node) {
  if (folded.erase(node) > 0) return;
  folded.insert(node);
  if (app::tree_layout::hides_current(game, node, current)) current = node;
}

}  // namespace

FigureDoc FigureDoc::make(std::string_view sgf) {
  game::Game g = figure_game(sgf);
  // Read before the game is moved into the document below, since g must not be used after that.
  const game::NodeKey root = g.root();
  return FigureDoc{std::move(g),
                   game::History([] { return std::chrono::steady_clock::time_point{}; }),
                   root,
                   {}};
}

FigureDoc FigureDoc::of(game::Game game, game::NodeKey current) {
  if (game.attached_node(current) == nullptr) current = game.root();
  return FigureDoc{std::move(game),
                   game::History([] { return std::chrono::steady_clock::time_point{}; }),
                   current,
                   {}};
}

std::optional<NodeCommand> node_command(std::uint8_t number) {
  switch (number) {
    case 0:
      return NodeCommand::DeleteBranch;
    case 1:
      return NodeCommand::DeleteOtherVariations;
    case 2:
      return NodeCommand::Promote;
    default:
      return std::nullopt;
  }
}

game::Command command_of(NodeCommand command, game::NodeKey node) {
  switch (command) {
    case NodeCommand::DeleteBranch:
      return game::DeleteNode{node};
    case NodeCommand::DeleteOtherVariations:
      return game::DeleteSiblings{node};
    case NodeCommand::Promote:
      return game::PromoteLine{node};
  }
  return game::Nothing{};
}

// In TREE_GAME the path {0, 1} goes to the first move and then to its second answer, cc; {0, 9}
// stops at the first move, and an empty path gives the root.
game::NodeKey walk_path(const game::Game& game, std::span<const std::uint32_t> path) {
  game::NodeKey at = game.root();
  for (std::uint32_t i : path) {
    const game::Node& n = game.node(at);
    if (i >= n.children.size()) break;
    at = n.children[i];
  }
  return at;
}

void apply_edit_step(FigureDoc& doc, const EditStep& step) {
  game::Game& g = doc.game;
  switch (step.kind) {
    case EditKind::MainLineMove: {
      const std::vector<game::NodeKey> line = g.main_line();
      if (!line.empty()) doc.current = line[std::min(step.index, line.size() - 1)];
      return;
    }
    case EditKind::GoToPath:
      doc.current = walk_path(g, step.path);
      return;
    case EditKind::Play: {
      const auto p = point_of(step.point);
      if (!p) return;
      if (auto shown = run(doc, game::PlayMove{doc.current, g.to_play(doc.current), *p}))
        doc.current = *shown;
      return;
    }
    case EditKind::Setup: {
      const auto p = point_of(step.point);
      if (!p) return;
      if (auto shown = run(doc, game::SetStone{doc.current, *p, step.stone})) doc.current = *shown;
      return;
    }
    case EditKind::Mark: {
      const auto p = point_of(step.point);
      if (!p) return;
      if (auto shown = run(doc, game::SetMark{doc.current, *p, step.mark})) doc.current = *shown;
      return;
    }
    case EditKind::ClearMarks: {
      // The commands are built in full before any of them runs, so the markup is not read while it
      // changes, and the history receives them as one command.
      game::Batch batch{clear_marks_commands(g.node(doc.current).markup(), doc.current)};
      if (auto shown = run(doc, std::move(batch))) doc.current = *shown;
      return;
    }
    case EditKind::TreeCommand: {
      const auto command = node_command(step.command);
      if (!command) return;
      // Unlike the edits above, this does not jump to the shown node: after_structural keeps the
      // current node if it is still in the tree.
      if (auto shown = run(doc, command_of(*command, walk_path(g, step.path))))
        after_structural(doc, *shown);
      return;
    }
    case EditKind::ToggleFold:
      toggle_fold(g, doc.current, doc.folded, walk_path(g, step.path));
      return;
    // The result is dropped on purpose: naming or commenting a node elsewhere in the tree leaves
    // the current node alone.
    case EditKind::Name:
      (void)run(doc, game::SetProperty{walk_path(g, step.path), "N", {step.text}});
      return;
    case EditKind::Comment:
      (void)run(doc, game::SetComment{walk_path(g, step.path), step.text});
      return;
    case EditKind::Undo:
      if (auto shown = doc.history.undo(g)) doc.current = *shown;
      // Undoing an edit that added nodes takes them out of the tree again, so the folded set may
      // name nodes that are gone.
      prune_folded(g, doc.folded);
      return;
    case EditKind::Redo:
      if (auto shown = doc.history.redo(g)) doc.current = *shown;
      prune_folded(g, doc.folded);
      return;
  }
}

void push_clear_mark_commands(std::vector<game::Command>& out, const game::Markup& markup,
                              game::NodeKey node) {
  for (const game::MarkupEntry& e : markup) out.emplace_back(game::SetMark{node, e.point, {}});
}

std::vector<game::Command> clear_marks_commands(const game::Markup& markup, game::NodeKey node) {
  std::vector<game::Command> out;
  out.reserve(markup.size());
  push_clear_mark_commands(out, markup, node);
  return out;
}

Snapshot snapshot_after(std::string_view sgf, std::span<const EditStep> script, std::size_t n) {
  FigureDoc doc = FigureDoc::make(sgf);
  for (std::size_t i = 0; i < std::min(n, script.size()); ++i) apply_edit_step(doc, script[i]);
  // The layout has to be made before the document is moved into the snapshot.
  app::tree_layout::TreeLayout layout = app::tree_layout::tree_view(doc.game, doc.folded);
  return Snapshot{std::move(doc), std::move(layout)};
}

// Each snapshot owns a separate document replayed from the text, so n = 0 to 3 applies 0 + 1 + 2 +
// 3 = 6 steps. With a three-step script, a `last` of 10 still ends at n = 3.
std::vector<Snapshot> snapshots(std::string_view sgf, std::span<const EditStep> script,
                                std::size_t first, std::size_t last) {
  std::vector<Snapshot> out;
  for (std::size_t n = first; n <= last && n <= script.size(); ++n)
    out.push_back(snapshot_after(sgf, script, n));
  return out;
}

void prune_folded(const game::Game& game, app::tree_layout::Collapsed& folded) {
  std::erase_if(folded, [&](game::NodeKey k) { return game.attached_node(k) == nullptr; });
}

TreeFigureState TreeFigureState::make(FigureDoc doc) {
  TreeFigureState s{std::move(doc), {}, {}};
  s.relayout();
  return s;
}

// Needed after each change to the tree or the folded set, the only two things the layout is made
// from; selecting a node does not call for it.
void TreeFigureState::relayout() { layout = app::tree_layout::tree_view(doc.game, doc.folded); }

void apply_tree_action(TreeFigureState& s, const TreeAction& a) {
  FigureDoc& doc = s.doc;
  // Kinds that use no node pass at once. The others need a node still in the tree, so an action on
  // a node deleted meanwhile does nothing.
  const bool known = a.kind == TreeActionKind::None || a.kind == TreeActionKind::Orientation ||
                     a.kind == TreeActionKind::Colours || a.kind == TreeActionKind::Other ||
                     doc.game.attached_node(a.node) != nullptr;
  if (!known) return;
  switch (a.kind) {
    case TreeActionKind::Select:
      doc.current = a.node;
      return;
    case TreeActionKind::ToggleFold:
      toggle_fold(doc.game, doc.current, doc.folded, a.node);
      s.relayout();
      return;
    case TreeActionKind::NodeCommand: {
      const auto command = node_command(a.sub);
      if (!command) return;
      if (auto shown = run(doc, command_of(*command, a.node))) {
        after_structural(doc, *shown);
        s.scroll_request = true;
        s.relayout();
      }
      return;
    }
    case TreeActionKind::Orientation:
      // Numbers above 2 name no orientation and are ignored, so the cast cannot produce a value
      // outside the enum.
      if (a.sub <= static_cast<std::uint8_t>(TreeOrientation::Auto)) {
        s.orientation = static_cast<TreeOrientation>(a.sub);
        s.scroll_request = true;
      }
      return;
    case TreeActionKind::Colours:
      s.good_colors = a.sub != 0;
      s.mistake_colors = a.sub2 != 0;
      return;
    case TreeActionKind::Other:
    case TreeActionKind::None:
      return;
  }
}

std::optional<std::uint64_t> summary_filter_count(
    const SummaryWalk& walk, std::span<const std::pair<std::uint64_t, std::uint64_t>> counts) {
  // The range check also keeps the subtraction below from wrapping. With counts {3, 1} and {2, 5},
  // index 0 picks the last pair: side 0 gives 2, side 1 gives 5 and any other side 7.
  if (walk.kind != 3 || walk.index >= counts.size()) return std::nullopt;
  const auto& [first, second] = counts[counts.size() - 1 - walk.index];
  switch (walk.side) {
    case 0:
      return first;
    case 1:
      return second;
    default:
      return first + second;
  }
}

}  // namespace tavro::ui::help_examples::kit
