#pragma once
// ui/toolkit/paced_repaint.h: frames for what only shows the engine at work.
//
// The progress strip's wash, the chart's wash over the moves being read and the halos of new
// results move while analysis streams in; nothing else changes in such a frame. Their frames are
// drawn with the background jobs' wake-ups, at the wake-ups' pace (about twelve a second,
// input_queue.h's WakePacer), or with any frame drawn sooner for input or for what the user
// started; a plain request_repaint_after would draw thirty a second beside a busy engine.
//
//   const double phase = gui::paced_clock(ui);   // asks for the paced frame, returns the time

#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/memory.h"

namespace tavro::ui::toolkit {

// The memory slot of the request: a flag the window's loop takes after each frame.
inline Id paced_repaint_slot() { return id("paced repaint"); }

inline void request_paced_repaint(Context& ui) { ui.memory().put(paced_repaint_slot(), true); }

// Whether a paced frame was asked for since the last call, and clears it.
[[nodiscard]] inline bool take_paced_repaint(Context& ui) {
  return ui.memory().take<bool>(paced_repaint_slot()).value_or(false);
}

// The clock of such a wash: asks for the paced frame and returns the frame's time in seconds.
inline double paced_clock(Context& ui) {
  request_paced_repaint(ui);
  return elapsed_seconds();
}

}  // namespace tavro::ui::toolkit
