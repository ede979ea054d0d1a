#pragma once
// ui/toolkit/placement.h: the main window's placement kept between runs (no toolkit types here).
//
// The settings keep the window's inner size in points, its outer top-left corner in physical
// pixels and whether it was maximised. Each frame records what the window shows, except while it
// is minimised, maximised or full screen, so the size and position kept are those it last had as
// an ordinary window. At start the stored placement is restored once, on the first frame with a
// native window: the position only when it lies on one of the desktop's monitors (a position
// off every monitor, or not a number, is left to the window system).
//
// Window coordinates here are the window system's (SDL's): the interface zoom does not change
// them, so physical pixels are those coordinates times the drawable's pixels per point.

#include <optional>
#include <span>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

// The kept fields (the settings' interface section).
struct PlacementRecord {
  float width = 0.0F;
  float height = 0.0F;
  std::optional<float> x;  // physical pixels
  std::optional<float> y;
  bool maximized = false;
  bool operator==(const PlacementRecord&) const = default;
};

// Records the window's state into `record`; true when a field changed. Sizes change only when
// finite, above 0 and more than one point away from the kept one; positions only when finite and
// more than one pixel away (or none kept).
bool record_placement(PlacementRecord& record, const NativeState& window);

// What restoring a stored placement does to the window: move its outer corner (window
// coordinates), then maximise it.
struct RestorePlan {
  std::optional<Vec2> position;
  bool maximize = false;
  [[nodiscard]] bool empty() const { return !position && !maximize; }
};
RestorePlan restore_plan(const PlacementRecord& stored, const NativeState& window);

// The smallest scale a position is divided by.
inline constexpr float MIN_PLACEMENT_SCALE = 1.1920929e-7F;  // 2^-23

}  // namespace tavro::ui::toolkit
