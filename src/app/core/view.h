#pragma once
// app/core/view.h: what the interface reads of the App in a frame, gathered once at the start of
// the frame's interface pass (App::build_view) and handed out read-only (App::view): the game and
// the node the board shows, the analysis store and configuration, the settings the panels draw
// with, the modes, the engine's status, the notices and the open windows.
//
// Not for changing anything: a panel answers with commands, never through the view. Not a copy of
// the App's state either: the pointers name the App's own members and stay valid until the App
// builds the next view (a newly opened game builds one at once); the small values (the current
// node, the modes) are copied when the view is built, so a change made in the middle of a frame
// shows in the view the App builds next. The App keeps no review report of its own: the Summary's
// report lives with the dock (report_cache_state.h).
//
//   app.build_view();                    // the shell, first in the interface pass
//   const app::View& v = app.view();
//   const auto& node = v.game->node(v.current);
#include <cstdint>
#include <optional>

#include "app/core/app_state.h"
#include "app/core/commands.h"
#include "game/node.h"
#include "game/point.h"

namespace tavro::docking {
class Windows;
}  // namespace tavro::docking
namespace tavro::game {
class Game;
}  // namespace tavro::game
namespace tavro::notices {
class Notices;
}  // namespace tavro::notices
namespace tavro::review {
struct AnalysisStore;
}  // namespace tavro::review
namespace tavro::settings {
struct AnalysisSection;
struct DisplaySection;
}  // namespace tavro::settings

namespace tavro::app {

struct AnalysisConfig;  // app/core/session.h

struct View {
  // The open game, its document (path, revisions) and the node the board shows.
  const game::Game* game = nullptr;
  const Document* document = nullptr;
  game::NodeKey current{};
  // The session's analysis store and configuration (the move classes, the findings settings).
  const review::AnalysisStore* store = nullptr;
  const AnalysisConfig* config = nullptr;
  // The settings the panels draw with.
  const settings::DisplaySection* display = nullptr;
  const settings::AnalysisSection* analysis = nullptr;
  // The modes.
  std::optional<Tool> active_tool;
  BoardInteraction interaction = BoardInteraction::Plain;
  AnalysisMode mode = AnalysisMode::None;
  bool guess_mode = false;
  bool autoplay = false;
  std::optional<game::Color> vs_engine;  // the colour the engine plays, in a game against it
  // The engine.
  const EngineStatus* engine_status = nullptr;
  EngineFlow engine_flow = EngineFlow::Analysis;
  bool has_engine = false;
  // The notices and the open windows (the main window's areas and the pop-outs).
  const notices::Notices* notices = nullptr;
  const docking::Windows* windows = nullptr;
  // The App's frame count when the view was built.
  std::uint64_t frame = 0;
};

}  // namespace tavro::app
