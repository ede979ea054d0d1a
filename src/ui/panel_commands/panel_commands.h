#pragma once
// ui/panel_commands/panel_commands.h: the changes an area panel asks of the App.
//
// A panel draws from a read-only App and the states it keeps its own interface state in;
// everything else it changes by handing a command to the sink it was given:
//
//   body.commands.run(panel_commands::SelectNode{node});
//
// The dock gives its areas an `AppCommands`, which carries each command out at once, in the order
// they come, so a panel that reads the App after a command sees its effect. An editor preview
// gets a `DroppedCommands`: it only draws.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/core/coach_panel_state.h"
#include "app/core/node_props.h"
#include "game/command.h"
#include "game/geometry.h"
#include "game/node.h"
#include "review/analysis.h"
#include "review/findings_filter.h"
#include "ui/board/text.h"
#include "ui/board_area/board_actions.h"
#include "ui/status/engine_status.h"

namespace tavro::app {
class App;
}  // namespace tavro::app

namespace tavro::panel_commands {

// ---- the game and the current node ----
struct SelectNode {
  game::NodeKey node;
};
// A move at the point (a pass with none) from the current node, as a click on the board would.
struct PlayAt {
  std::optional<game::Point> point;
};
struct EditStructure {
  game::Command command;
};
struct ApplyGameInfo {
  game::SetGameInfo edit;
};
struct AddLineAsVariation {
  game::NodeKey node;
  std::vector<review::Vertex> line;
};
// The game tree's fold of a node's children.
struct ToggleCollapse {
  game::NodeKey node;
};

// ---- findings ----
struct JumpToFinding {
  bool forward = true;
};
struct GoToFinding {
  std::size_t n = 0;
};
struct ApplyFindingsFilter {
  review::FindingsFilter filter;
};

// ---- the engine ----
struct RunStatusAction {
  status::StatusAction action;
};
struct SampleEngineStats {};
// A line from a node for the engine to read (the graph's, the coach's and the board's previews).
struct RequestLine {
  game::NodeKey node;
  std::vector<review::Vertex> line;
  int priority = 0;
  bool needs_ownership = false;
};

// ---- the Comment panel ----
struct SyncCommentEditor {};
struct CommitNote {
  std::string text;
};
struct CommitTitle {
  std::string text;
};
struct EndTyping {};

// ---- the Properties panel ----
// Writes what the boxes hold and the node does not.
struct FlushNodeProps {};
struct ApplyPropEdit {
  game::NodeKey node;
  app::node_props::PropEdit edit;
};

// ---- the coach ----
// The frame's step before the coach is drawn: the answers that arrived, the plan, its lines asked.
struct PrepareCoach {};
struct CoachAfterDraw {
  app::coach::Frame frame;
  bool ask_pressed = false;
  std::optional<bool> auto_ask;
};

// ---- the board ----
// The tool in hand's answer to the board area's pointer.
struct BoardClick {
  game::BoardGeometry geometry;
  game::ScreenPos at;
  board::ClickModifiers modifiers;
};
struct BoardDrag {
  game::BoardGeometry geometry;
  board::DragEvent event;
  board::paint::TextMeasure measure;  // the board's texts, for the Move tool
};
struct BoardSecondaryClick {
  std::optional<game::BoardGeometry> geometry;  // none when the area has no board to lay out
  std::optional<game::ScreenPos> at;
};
// The board's text box: what it holds becomes the text drawing.
struct CommitTextBox {};

using PanelCommand =
    std::variant<SelectNode, PlayAt, EditStructure, ApplyGameInfo, AddLineAsVariation,
                 ToggleCollapse, JumpToFinding, GoToFinding, ApplyFindingsFilter, RunStatusAction,
                 SampleEngineStats, RequestLine, SyncCommentEditor, CommitNote, CommitTitle,
                 EndTyping, FlushNodeProps, ApplyPropEdit, PrepareCoach, CoachAfterDraw, BoardClick,
                 BoardDrag, BoardSecondaryClick, CommitTextBox>;

class PanelCommands {
 public:
  virtual ~PanelCommands() = default;
  virtual void run(const PanelCommand& command) = 0;
};

// Carries the command out on the App.
void carry_out(app::App& app, const PanelCommand& command);

// The dock's sink: every command carried out at once.
class AppCommands final : public PanelCommands {
 public:
  explicit AppCommands(app::App& app) : app_(app) {}
  void run(const PanelCommand& command) override { carry_out(app_, command); }

 private:
  app::App& app_;
};

// An editor preview's sink: every command dropped (and counted).
class DroppedCommands final : public PanelCommands {
 public:
  void run(const PanelCommand& /*command*/) override { ++dropped_; }
  [[nodiscard]] std::size_t dropped() const { return dropped_; }

 private:
  std::size_t dropped_ = 0;
};

}  // namespace tavro::panel_commands
