/*
 * Carries out selections and edits on the open game and keeps the document's marks, the undo
 * history, the comment draft and the followed line in step with them. An edit goes through the
 * history first; if it is accepted the document is marked changed and a node is selected, and if
 * it is refused a notice is posted. Selecting a node is the common last step of most edits, and it
 * also asks for analysis and drops the draft. The session must be installed before these steps
 * run, since they use it without a check.
 */
#include "app/session/room.h"

#include <fmt/format.h>

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/log.h"
#include "describe/describe_errors.h"
#include "engine/process.h"

namespace tavro::app::session {

namespace {
constexpr std::string_view ROOM_TARGET = "tavro_app::app";

void warn_refused(const Needs& needs, const game::CommandError& error) {
  needs.notices.warn(notices::words(describe::command_error(error)));
}

// The child of `at` that plays `point` (a pass when none) for `colour`, when the tree has it.
std::optional<game::NodeKey> child_playing(const game::Game& g, game::NodeKey at,
                                           game::Color colour,
                                           const std::optional<game::Point>& point) {
  // Nodes without a move are passed over, and the first match in child order wins. Two passes
  // match because both points are empty.
  for (game::NodeKey child : g.node(at).children) {
    const auto& m = g.node(child).move;
    if (m && m->color == colour && m->point == point) return child;
  }
  return std::nullopt;
}
}  // namespace

void Session::apply(const Command& command, const Needs& needs) {
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, SelectNode>) {
          select_node(c.node, needs);
        } else if constexpr (std::is_same_v<T, PlayAt>) {
          play_at(c.point, needs);
        } else if constexpr (std::is_same_v<T, EditStructure>) {
          (void)apply_structure_edit(c.command, needs);
        } else if constexpr (std::is_same_v<T, AddLineAsVariation>) {
          add_line_as_variation(c.node, c.line, needs);
        } else {
          // A command type added to the variant without a branch here stops the build instead of
          // being ignored at run time.
          static_assert(std::is_same_v<T, RequestLine>);
          (void)request_line(c.node, c.line, c.priority, c.needs_ownership, needs);
        }
      },
      command);
}

std::uint32_t Session::request_line(game::NodeKey node, std::span<const review::Vertex> line,
                                    int priority, bool needs_ownership, const Needs& needs) {
  return explore::request(exploration_, *session_, document_.id, needs.engine_takes_work, node,
                          line, priority, needs_ownership);
}

void Session::select_node(game::NodeKey key, const Needs& needs) {
  const auto& g = session_->game();
  // Selecting the current node again changes nothing, so the comment draft and the followed end
  // survive it.
  if (key == current()) return;
  if (!g.is_attached(key)) {
    base::log::debug(ROOM_TARGET, "selection of a node that is not in the game ignored");
    return;
  }
  // The followed end stays when the node lies above it; the kept line of the session tells at once.
  bool below = false;
  // The kept line may have no answer; then the tree is asked, and the end is checked first because
  // an edit may have removed it.
  if (viewed_line_end_) {
    auto kept = session_->kept_line_ancestor(*viewed_line_end_, key);
    below =
        kept ? *kept : g.is_attached(*viewed_line_end_) && g.is_descendant(*viewed_line_end_, key);
  }
  // Following a line to move 50, a step from move 20 to 30 keeps that end; a step onto a side
  // branch makes the chosen node the new end.
  if (!below) viewed_line_end_ = key;
  if (needs.selection_changed) needs.selection_changed(key);
  if (auto r = session_->focus(key); !r && base::log::enabled(base::log::Level::Debug)) {
    base::log::debug(ROOM_TARGET,
                     fmt::format("analysis request not sent: {}", engine::to_string(r.error())));
  }
  // The draft is discarded, not saved: a caller that wants the text must commit it before
  // selecting another node.
  comment_draft_.reset();
}

bool Session::apply_edit(game::Command command, const Needs& needs) {
  // Clearing territory that is not there stops before the history, so it leaves no empty undo
  // step.
  if (const auto* clear = command.get_if<game::SetTerritory>(); clear && !clear->dead) {
    if (!session_->game().has_territory(clear->node)) return false;
  }
  // The later edits of a gesture (a stroke, a typed paragraph) join its first step.
  auto r = needs.joining_edit
               ? history_.apply_joined(session_->game(), current(), std::move(command))
               : history_.apply(session_->game(), current(), std::move(command));
  if (!r) {
    warn_refused(needs, r.error());
    return false;
  }
  mark_game_changed(needs);
  select_node(*r, needs);
  return true;
}

bool Session::apply_structure_edit(game::Command command, const Needs& needs) {
  auto cur = current();
  auto r = history_.apply(session_->game(), cur, std::move(command));
  if (!r) {
    warn_refused(needs, r.error());
    return false;
  }
  mark_game_changed(needs);
  // The node the history answers with is used only when the edit removed the current one.
  select_node(session_->game().is_attached(cur) ? cur : *r, needs);
  return true;
}

void Session::delete_current_node(const Needs& needs) {
  // The stamp is read before the deletion is applied, so it belongs to the newest earlier step and
  // not to the deletion itself.
  if (auto newest = history_.latest_stamp(); newest != 0 && needs.trim_layout_redo)
    needs.trim_layout_redo(newest);
  auto cur = current();
  auto r = history_.apply(session_->game(), cur, game::DeleteNode{cur});
  game::NodeKey target = cur;
  if (r) {
    // If the node is still attached, or the deletion was refused, the target stays the current
    // node and the selection below returns at once.
    if (!session_->game().is_attached(cur)) target = *r;
    mark_game_changed(needs);
  } else {
    warn_refused(needs, r.error());
  }
  select_node(target, needs);
}

void Session::toggle_setup_stone(game::Point point, game::Color color, const Needs& needs) {
  const auto& g = session_->game();
  auto board = g.board_at(current());
  auto want = color == game::Color::Black ? game::StoneKind::Black : game::StoneKind::White;
  // For Black, a black stone becomes empty, while an empty point or a white stone becomes black.
  auto stone = board->color_at(point) == color ? game::StoneKind::Empty : want;
  apply_edit(game::SetStone{current(), point, stone}, needs);
}

void Session::play_at(std::optional<game::Point> point, const Needs& needs) {
  const auto& g = session_->game();
  auto cur = current();
  if (point) {
    // On a board 19 wide the last valid x is 18. A pass has no point and skips this whole block.
    if (point->x >= g.width() || point->y >= g.height()) return;
    // This holds only while the node has no children; after the first move a click plays moves
    // again. An occupied point is left alone.
    if (g.to_play_at_root(cur) > 0 && g.node(cur).children.empty()) {
      auto board = g.board_at(cur);
      if (board->at(*point) != 0) return;
      toggle_setup_stone(*point, game::Color::Black, needs);
      return;
    }
  }
  auto color = g.to_play(cur);
  // Following an existing child avoids a duplicate branch and leaves the document unmodified.
  if (const auto child = child_playing(g, cur, color, point)) {
    select_node(*child, needs);
    return;
  }
  apply_edit(game::PlayMove{cur, color, point}, needs);
}

bool Session::undo(const Needs& needs) {
  // Typed text has to reach the history before the undo, so that the undo takes back that text and
  // not an older edit.
  if (needs.commit_edits) needs.commit_edits();
  if (needs.clear_props) needs.clear_props();
  auto r = history_.undo(session_->game());
  if (!r) return false;
  // The undone step may have added the current node, which then is no longer in the tree.
  if (!session_->game().is_attached(current()) || *r != current()) select_node(*r, needs);
  mark_game_changed(needs);
  return true;
}

bool Session::redo(const Needs& needs) {
  if (needs.clear_props) needs.clear_props();
  auto r = history_.redo(session_->game());
  if (!r) return false;
  select_node(*r, needs);
  mark_game_changed(needs);
  return true;
}

void Session::commit_comment_draft(const Needs& needs) {
  if (!comment_draft_) return;
  auto cur = current();
  const auto* node = session_->game().attached_node(cur);
  // The draft is used up before the checks below, so it does not linger when the node is gone or
  // the edit is refused.
  std::string text = std::move(*comment_draft_);
  comment_draft_.reset();
  if (!node) return;
  // A missing comment counts as empty text, so an empty draft on such a node adds no undo step.
  if (node->comment().value_or("") == text) return;
  auto r = history_.apply(session_->game(), cur, game::SetComment{cur, text});
  if (r) {
    // The view mark is left as it was, since only the comment's text changed.
    mark_game_changed(needs, false);
  } else {
    warn_refused(needs, r.error());
  }
}

void Session::add_line_as_variation(game::NodeKey node, std::span<const review::Vertex> line,
                                    const Needs& needs) {
  if (line.empty() || !session_->game().is_attached(node)) return;
  if (needs.keep_undo_linear) needs.keep_undo_linear();
  game::NodeKey at = node;
  bool changed = false;
  for (const review::Vertex& v : line) {
    // The side to play is asked of the tree at each node reached, not alternated from the start.
    const auto& g = session_->game();
    const game::Color colour = g.to_play(at);
    std::optional<game::Point> point;
    if (!v.is_pass()) point = game::Point{v.x, v.y};
    if (const auto existing = child_playing(g, at, colour, point)) {
      at = *existing;
      continue;
    }
    // Each new move is its own undo step: for a line of five whose first two moves exist, three
    // steps are added.
    auto r = history_.apply(session_->game(), at, game::PlayMove{at, colour, point});
    if (!r) {
      needs.notices.warn(notices::message("files-variation-failed",
                                          {{"reason", describe::command_error(r.error())}}));
      // Moves added before the refusal stay, and the last node reached is still selected.
      break;
    }
    at = *r;
    changed = true;
  }
  // One mark covers the whole line, so the revision advances by one however many moves were added.
  if (changed) mark_game_changed(needs);
  select_node(at, needs);
}

void Session::mark_game_changed(const Needs& needs, bool view_changed) {
  document_.modified = true;
  document_.tree_changed = true;
  if (view_changed) document_.view_changed = true;
  ++document_.revision;
  // Called last, so that the listener finds the marks and the new revision already set.
  needs.game_changed();
}

void Session::refresh_after_game_change(const Needs& needs) {
  // Typed text is committed first, so reloading the editors loses nothing.
  if (needs.commit_edits) needs.commit_edits();
  // Only the marks are set here; the modified flag and the revision are left to the edits
  // themselves.
  document_.tree_changed = true;
  document_.view_changed = true;
}

}  // namespace tavro::app::session
