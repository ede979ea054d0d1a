#pragma once
// app/session/line_requests_state.h: what the App works out at the start of each frame for the key
// board's line preview (kept in the open game's room, room.line_requests()): whether another open
// panel shows previewed lines (a Foresight area in sight), in which case the hover preview runs
// with the board's own hover previews off and the engine's choice shows on every board.
//
// Not here: the lines the panels ask the key board to play out, which the interface keeps
// (ui/dock/line_requests.h).
//
//   if (view.session_room().line_requests().preview_panel_open) ...
namespace tavro::app::session {

struct LineRequestsState {
  bool preview_panel_open = false;
};

}  // namespace tavro::app::session
