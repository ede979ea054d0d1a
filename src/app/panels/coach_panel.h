#pragma once
// app/panels/coach_panel.h: the steps on the coach's state (coach_panel_state.h): the answers
// taken and the plan's lines explored before the panel is drawn, the frame it draws from, and the
// request after it.
//
//   panels::coach::prepare_step(room.coach_panel, needs);               // before the panel is
//   drawn auto frame = panels::coach::frame_of(view.panels().coach_panel, sight);
//   panels::coach::after_draw(room.coach_panel, frame, asked, auto_change, needs);   // after it
#include <cstdint>
#include <optional>

#include "app/panels/coach_panel_state.h"
#include "app/panels/needs.h"
#include "app/session/session.h"
#include "services/coach.h"

namespace tavro::app::panels::coach {

// Whether the coach is shown: a game against the engine and the guess quiz hide it.
services::coach::Visibility visibility(bool playing, bool guessing);

// What a frame of the coach is read from: the open game's session, its document and whether the
// coach is shown.
struct Sight {
  const session::AnalysisSession& session;
  std::uint64_t document = 0;
  services::coach::Visibility visibility = services::coach::Visibility::Shown;
};

// Takes the answers that arrived, empties everything when another document is open and, while
// shown, plans and explores the lines from the current node and counts how far they are read.
// The panel reads the frame afterwards with `frame_of`.
void prepare_step(CoachPanelState& state, const Needs& needs);
// The frame as the game stands, changing nothing: what a panel draws from after `prepare_step`
// ran (a preview, which runs nothing, draws from the reading of the last plan).
Frame frame_of(const CoachPanelState& state, const Sight& sight);
// The panel's view of the frame (points into the state; valid until it changes).
services::coach::CoachView view_of(const CoachPanelState& state, const Frame& frame);
// After the panel was drawn: stores a changed Automatically and asks when the user pressed Ask
// or Automatically says so.
void after_draw(CoachPanelState& state, const Frame& frame, bool ask_pressed,
                std::optional<bool> auto_ask, const Needs& needs);

}  // namespace tavro::app::panels::coach
