#pragma once
// ui/panels/board/analysis_state.h: what the board areas keep of the engine's layers between
// frames (the board panels' state, kept by the dock: dock_view::DockStates::board): each area's
// overlay, halo and count memory, the line preview and the pointer's dwell on a candidate.
// Everything belongs to one document: a new document starts it afresh, and an area not drawn for
// a while loses its entries.
//
// Not here: what is made of the reading (ui/board_area/analysis_view.h), the App's analysis store.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "ui/board_area/analysis_view.h"
#include "ui/board_area/count_layers.h"

namespace tavro::ui::panels::board {

struct AreaMemory {
  board_area::OverlayCache overlay;
  board_area::HaloMemory halos;
  board_area::CountCache count;  // the Count tool's layers of the node shown
  std::uint64_t last_frame = 0;  // the GUI frame the area was last drawn in
};

// Frames an area may go undrawn before its memory is dropped.
inline constexpr std::uint64_t AREA_MEMORY_FRAMES = 600;

struct AnalysisBoardState {
  std::uint64_t document = 0;                           // the document everything below belongs to
  std::unordered_map<std::uint64_t, AreaMemory> areas;  // by area id
  std::optional<board_area::LinePreview> preview;
  board_area::Dwell dwell;
  // Counters the tests and benchmarks read: previews built, overlays rebuilt.
  std::uint64_t previews_built = 0;
  std::uint64_t overlays_built = 0;
  // The level rings the last Foresight line drawn on a board showed.
  std::uint32_t foresight_rings = 0;

  // The memories of the areas not drawn for AREA_MEMORY_FRAMES before `frame`, but `except`'s.
  void forget_undrawn(std::uint64_t frame, std::uint64_t except) {
    std::erase_if(areas, [&](const auto& e) {
      return e.first != except && e.second.last_frame + AREA_MEMORY_FRAMES < frame;
    });
  }
  // A board shown in `frame` as it was drawn last, its body not run: it counts as drawn, and the
  // areas long undrawn lose their memory as they would when a board is drawn.
  void shown_again(std::uint64_t area, std::uint64_t frame) {
    const auto it = areas.find(area);
    if (it == areas.end()) return;
    it->second.last_frame = frame;
    forget_undrawn(frame, area);
  }
};

}  // namespace tavro::ui::panels::board
