#pragma once
// ui/panels/graph/state.h: each Foresight area's motion (the graph panels' state, kept by the
// dock), keyed by the area's interface id, so two areas, and an editor preview, keep views and
// node positions of their own. The area body takes its state out at the start of a frame and puts
// it back at the end.
//
// Not here: the motion's arithmetic (ui/graph/motion.h), the drawing (draw.cpp).
//
//   motion = dock.graph.take(id);
#include <cstdint>
#include <map>
#include <utility>

#include "ui/graph/motion.h"

namespace tavro::ui::panels::graph {

struct MotionState {
  // A state not drawn for this many frames belongs to an area (or a preview) that is gone.
  static constexpr std::uint64_t FORGET_AFTER = 600;
  std::map<std::uint64_t, ui::graph::ForesightMotion> areas;
  std::map<std::uint64_t, std::uint64_t> drawn;  // the frame each area was last put back in

  // The area's state (a fresh one when it has none), removed from the map.
  ui::graph::ForesightMotion take(std::uint64_t id) {
    auto it = areas.find(id);
    if (it == areas.end()) return {};
    ui::graph::ForesightMotion m = std::move(it->second);
    areas.erase(it);
    return m;
  }
  void put(std::uint64_t id, ui::graph::ForesightMotion m, std::uint64_t frame) {
    areas[id] = std::move(m);
    drawn[id] = frame;
    forget_undrawn(frame);
  }
  // An area shown in `frame` as it was drawn last, its body not run: it counts as drawn.
  void shown_again(std::uint64_t id, std::uint64_t frame) {
    const auto it = drawn.find(id);
    if (it == drawn.end()) return;
    it->second = frame;
    forget_undrawn(frame);
  }

 private:
  void forget_undrawn(std::uint64_t frame) {
    for (auto it = drawn.begin(); it != drawn.end();) {
      if (it->second + FORGET_AFTER < frame) {
        areas.erase(it->first);
        it = drawn.erase(it);
      } else {
        ++it;
      }
    }
  }
};

}  // namespace tavro::ui::panels::graph
