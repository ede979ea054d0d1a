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

#include "app/core/command.h"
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

// The commands the App carries out itself (app/core/command.h), under the names the panels use.
using app::command::AddLineAsVariation;
using app::command::ApplyFindingsFilter;
using app::command::ApplyGameInfo;
using app::command::ApplyPropEdit;
using app::command::CoachAfterDraw;
using app::command::CommitNote;
using app::command::CommitTextBox;
using app::command::CommitTitle;
using app::command::EditStructure;
using app::command::EndTyping;
using app::command::FlushNodeProps;
using app::command::GoToFinding;
using app::command::JumpToFinding;
using app::command::PlayAt;
using app::command::PrepareCoach;
using app::command::RequestLine;
using app::command::RunStatusAction;
using app::command::SampleEngineStats;
using app::command::SelectNode;
using app::command::SyncCommentEditor;
using app::command::ToggleCollapse;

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

using PanelCommand = std::variant<app::Command, BoardClick, BoardDrag, BoardSecondaryClick>;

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
