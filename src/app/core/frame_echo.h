#pragma once
// app/core/frame_echo.h: the commands the interface sends every frame with what it shows, and how
// the App tells a frame that changed nothing.
//
// A frame's drawing answers with commands that set what it drew (the board that has the keys, the
// Count button's box, the Comment boxes' texts, the idle area gesture, the placed pop-outs, each
// area's empty outcome) or bring a cache a panel reads up to date (the tree's layout, the line's
// findings, the comment editor, an explored line, the layouts written back). Sent again with the
// same values into the same state, each changes nothing. The App keeps a frame's run of them and
// compares it with the last frame's: only a run that differs counts as something handled.
// Every other command counts when it is applied.
//
// Not for what the interface does with the count (ui/dock/area_replay.h reads it).
//
//   if (is_frame_echo(command)) echoes.now.push_back(command); else note_activity();
//   ...next frame: if (echoes.turn()) note_activity();
#include <vector>

#include "app/core/command.h"

namespace tavro::app::core {

// Whether the command only restates what the frame drew (see above).
[[nodiscard]] bool is_frame_echo(const Command& command);
// Whether two such commands say the same (of the same kind, with equal values).
[[nodiscard]] bool same_echo(const Command& a, const Command& b);

// One frame's run of echoes beside the last frame's.
struct FrameEchoes {
  std::vector<Command> now;
  std::vector<Command> last;

  // At the start of a frame: whether the run just ended differs from the one before it; the
  // run just ended becomes the last.
  bool turn();
};

}  // namespace tavro::app::core
