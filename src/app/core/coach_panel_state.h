#pragma once
// app/core/coach_panel_state.h: the coach's side of the App: the answers per node of the open game,
// the request in flight, the Automatically choice, the plan of lines explored from the current
// node (cached until the node, the document or its analysis changed) and the answers' mailbox.
//
//   app::coach::prepare_step(app);                          // before the panel is drawn
//   auto frame = app::coach::frame_of(app);
//   app::coach::after_draw(app, frame, asked, auto_change); // after it
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/node.h"
#include "services/coach.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::coach {

// Outcomes of the coach's requests, put here from the request's thread and taken each frame.
struct Inbox {
  std::mutex mutex;
  std::vector<services::coach::CoachOutcome> outcomes;
};

struct CoachPanelState {
  services::coach::CoachState state;
  std::uint64_t document = 0;  // the document the answers belong to
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  // The plan for `plan_node`, made from the analysis as `plan_signature` summed it up.
  std::optional<game::NodeKey> plan_node;
  std::uint64_t plan_document = 0;
  std::uint64_t plan_signature = 0;
  std::vector<std::vector<std::string>> plan;
};

// What a frame of the coach area works from.
struct Frame {
  game::NodeKey node;
  services::coach::NodeId id;
  services::coach::Reading reading;
  bool has_move = false;
  services::coach::Visibility visibility = services::coach::Visibility::Shown;
};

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
