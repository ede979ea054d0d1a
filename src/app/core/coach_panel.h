#pragma once
// app/core/coach_panel.h: the Core's steps on the coach's state (app/panels/coach_panel_state.h):
// the answers taken and the plan's lines explored before the panel is drawn, the frame it draws
// from, and the request after it.
//
//   app::coach::prepare_step(app);                          // before the panel is drawn
//   auto frame = app::coach::frame_of(app);
//   app::coach::after_draw(app, frame, asked, auto_change); // after it
#include <optional>

#include "app/panels/coach_panel_state.h"
#include "services/coach.h"

namespace tavro::app::core {
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::coach {

using panels::coach::Frame;

// Takes the answers that arrived, empties everything when another document is open, decides the
// visibility and, while shown, plans and explores the lines from the current node and counts how
// far they are read. The panel reads the frame afterwards with `frame_of`.
void prepare_step(Inside app);
// The frame as the App stands, changing nothing: what a panel draws from after `prepare_step` ran
// (a preview, which runs nothing, draws from the reading of the last plan).
Frame frame_of(const View& app);
// The panel's view of the frame (points into the App's state; valid until it changes).
services::coach::CoachView view_of(const View& app, const Frame& frame);
// After the panel was drawn: stores a changed Automatically and asks when the user pressed Ask
// or Automatically says so.
void after_draw(Inside app, const Frame& frame, bool ask_pressed, std::optional<bool> auto_ask);

}  // namespace tavro::app::core::coach
