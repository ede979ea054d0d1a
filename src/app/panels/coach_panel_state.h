#pragma once
// app/panels/coach_panel_state.h: the coach's side of the App: the answers per node of the open
// game, the request in flight, the Automatically choice, the plan of lines explored from the
// current node (cached until the node, the document or its analysis changed) and the answers'
// mailbox; and what a frame of the coach area works from. Its steps are in coach_panel.h.
//
//   const panels::coach::CoachPanelState& s = view.panels().coach_panel;
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/node.h"
#include "services/coach.h"

namespace tavro::app::panels::coach {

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

}  // namespace tavro::app::panels::coach
