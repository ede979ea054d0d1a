#pragma once
// app/session/room.h: the open game's room of the App: the analysis session over the game tree
// (session.h), the document it is saved to (document.h), the undo history of its edits, the
// comment being typed, and the end of the line the moves are stepped along; the record's source
// as it was read, the retry of the viewed line's failed queries (request_retry.h), the lines
// explored from a node (explore.h) and the key board's line preview (line_requests_state.h); with
// the steps that select a node and edit the game, and its commands. One class owns it
// (`Session`); the Core keeps it and hands it what it needs of the rest (`Needs`) at each call.
//
// What follows a selection or an edit elsewhere stays with its owner: the room tells it through
// `Needs` (the automatic steps and the quiz on a new current node, the review's and the board's
// changed marks after an edit, the layout's undo after a deletion, the editors' typed text before
// an undo), and posts a refused edit's warning on the notices.
//
//   room.install(std::make_unique<AnalysisSession>(std::move(game), std::move(scheduler), config));
//   room.play_at(game::Point{3, 3}, needs);   // a child of the current node, or a new move
//   room.apply(session::SelectNode{node}, needs);
//   room.undo(needs);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/files/source_record.h"
#include "app/session/document.h"
#include "app/session/explore.h"
#include "app/session/line_requests_state.h"
#include "app/session/request_retry.h"
#include "app/session/session.h"
#include "game/command.h"
#include "game/game.h"
#include "game/history.h"
#include "game/node.h"
#include "game/point.h"
#include "notices/notices.h"
#include "review/analysis.h"

namespace tavro::app::session {

// ---- The room's commands -------------------------------------------------------------------
// The node made current.
struct SelectNode {
  game::NodeKey node;
};
// A move at the point (a pass with none) from the current node, as a click on the board would.
struct PlayAt {
  std::optional<game::Point> point;
};
// An edit of the tree's shape (a deletion, a promotion): the current node stays when it can.
struct EditStructure {
  game::Command command;
};
// The line from the node kept as a variation; the node at its end becomes current.
struct AddLineAsVariation {
  game::NodeKey node;
  std::vector<review::Vertex> line;
};
// A line from a node for the engine to read (the graph's, the coach's and the board's previews).
struct RequestLine {
  game::NodeKey node;
  std::vector<review::Vertex> line;
  int priority = 0;
  bool needs_ownership = false;
};

using Command = std::variant<SelectNode, PlayAt, EditStructure, AddLineAsVariation, RequestLine>;

// What the room's steps touch of the rest of the program, built by the Core for one call.
struct Needs {
  notices::Notices& notices;
  // Whether an edit joins the first step of the gesture under way (a stroke, a typed paragraph).
  bool joining_edit = false;
  // The layout's undo forgets its redo steps newer than the document edit of this stamp.
  std::function<void(std::uint64_t stamp)> trim_layout_redo;
  // A new current node: the automatic steps stop unless they chose it, the guess quiz waits for
  // the next guess, a game against the engine is drawn again.
  std::function<void(game::NodeKey key)> selection_changed;
  // After an edit of the game (the document marked already): the review and the board marked
  // changed.
  std::function<void()> game_changed;
  // Everything typed into the editors committed to the game (the Game Info form, the comment
  // editor, the node's properties, then the comment draft): before an undo.
  std::function<void()> commit_edits;
  // The node-properties panel's pending edit flushed and its state cleared: before an undo or a
  // redo.
  std::function<void()> clear_props;
  // Whether the engine takes queries now: a line explored from a node is sent only then.
  bool engine_takes_work = false;
  // Before a line is kept as a variation: the document's and the layout's undo lists kept linear
  // (a redo list older than the newest step on either undo list emptied).
  std::function<void()> keep_undo_linear;
};

class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- The analysis session ----------------------------------------------------------------
  // The session of the game opened (or built) last; the one before it ends.
  void install(std::unique_ptr<AnalysisSession> session) { session_ = std::move(session); }
  // Ends the session (its scheduler's queries), ahead of the engine at exit.
  void end() { session_.reset(); }
  [[nodiscard]] AnalysisSession& analysis() { return *session_; }
  [[nodiscard]] const AnalysisSession& analysis() const { return *session_; }
  [[nodiscard]] const game::Game& game() const { return session_->game(); }
  [[nodiscard]] game::NodeKey current() const { return session_->current(); }

  // ---- The document, the undo history, the comment draft, the viewed line --------------------
  [[nodiscard]] Document& document() { return document_; }
  [[nodiscard]] const Document& document() const { return document_; }
  [[nodiscard]] game::History& history() { return history_; }
  [[nodiscard]] const game::History& history() const { return history_; }
  // The comment editor's text not yet committed to the current node; none when nothing is typed.
  [[nodiscard]] const std::optional<std::string>& comment_draft() const { return comment_draft_; }
  void set_comment_draft(std::optional<std::string> text) { comment_draft_ = std::move(text); }
  // The end of the line the moves are stepped along, when it is not the current node's own.
  [[nodiscard]] const std::optional<game::NodeKey>& viewed_line_end() const {
    return viewed_line_end_;
  }
  void set_viewed_line_end(std::optional<game::NodeKey> end) { viewed_line_end_ = end; }

  // ---- The record's source, the engine's retries and explored lines, the line preview -------
  // The record's source as it was read (its properties beyond the game tree), for the Properties
  // panel and the next save.
  [[nodiscard]] files::SourceRecord& source_record() { return source_record_; }
  [[nodiscard]] const files::SourceRecord& source_record() const { return source_record_; }
  [[nodiscard]] const RequestRetry& request_retry() const { return request_retry_; }
  // A failed query of the viewed line: it is asked again once nothing is in flight.
  void want_line_retry() { request_retry_.wanted = true; }
  // Once nothing is in flight, asks again for what the viewed line still misses, at most three
  // times; a send that fails is logged and ends the retry.
  void retry_line_requests();
  [[nodiscard]] const explore::ExplorationSlot& exploration() const { return exploration_; }
  // Sends the line from the node for analysis with the priority (explore.h says what it answers).
  std::uint32_t request_line(game::NodeKey node, std::span<const review::Vertex> line, int priority,
                             bool needs_ownership, const Needs& needs);
  [[nodiscard]] LineRequestsState& line_requests() { return line_requests_; }
  [[nodiscard]] const LineRequestsState& line_requests() const { return line_requests_; }

  // ---- Commands ------------------------------------------------------------------------------
  // One of the room's commands carried out by its step below.
  void apply(const Command& command, const Needs& needs);

  // ---- Selection and edits -------------------------------------------------------------------
  // Makes `key` the current node and plans its analysis; a node not in the game is ignored. The
  // followed line's end stays when the node lies on the line above it. The draft is dropped.
  void select_node(game::NodeKey key, const Needs& needs);
  // One undoable edit; the answered node becomes current. False when refused (a notice says why,
  // a territory cleared where there is none says nothing).
  bool apply_edit(game::Command command, const Needs& needs);
  // An edit of the tree's shape: the current node stays when it is still in the tree.
  bool apply_structure_edit(game::Command command, const Needs& needs);
  // The current node and its subtree go; its parent becomes current.
  void delete_current_node(const Needs& needs);
  // A move at the point (a pass when none) for the side to play: to the child that has it
  // already, else a new move. On a set-up position with no moves yet, a black set-up stone.
  void play_at(std::optional<game::Point> point, const Needs& needs);
  // A set-up stone of the color at the point, or none when the point has that color already.
  void toggle_setup_stone(game::Point point, game::Color color, const Needs& needs);
  // The newest edit undone, or the one undone last done again; false when there is none.
  bool undo(const Needs& needs);
  bool redo(const Needs& needs);
  // The comment draft committed to the current node when it differs from its comment.
  void commit_comment_draft(const Needs& needs);
  // After an edit: the document modified, its tree (and its view, unless `view_changed` is false)
  // changed, its revision advanced; the review and the board follow.
  void mark_game_changed(const Needs& needs, bool view_changed = true);
  // After the game changed under the editors: what is typed committed first, then the tree and
  // the view marked changed so that they reload.
  void refresh_after_game_change(const Needs& needs);
  // The line from the node kept as a variation: moves the tree has already are followed, the
  // rest added as one edit each (a refused one ends the line with a notice); the node reached
  // becomes current. Nothing happens for an empty line or a node not in the game.
  void add_line_as_variation(game::NodeKey node, std::span<const review::Vertex> line,
                             const Needs& needs);

 private:
  std::unique_ptr<AnalysisSession> session_;
  Document document_;
  game::History history_;
  std::optional<std::string> comment_draft_;
  std::optional<game::NodeKey> viewed_line_end_;
  files::SourceRecord source_record_;
  RequestRetry request_retry_;
  explore::ExplorationSlot exploration_;
  LineRequestsState line_requests_;
};

}  // namespace tavro::app::session
