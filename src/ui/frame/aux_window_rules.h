#pragma once
// ui/frame/aux_window_rules.h: where an auxiliary window first appears, without the toolkit.

#include <cstdint>
#include <optional>

#include "ui/toolkit/geometry.h"

namespace tavro::ui::frame {

// Where a window goes when it first appears (afterwards the user's place stands).
struct Placement {
  enum class Kind : std::uint8_t {
    Free,             // the toolkit chooses
    Centred,          // its centre on the main window's centre
    CentredOnScreen,  // centred, but its top-left never above or left of the main window's
    AtPoint,          // its top-left at `point` (free without one)
  };
  Kind kind = Kind::Free;
  std::optional<toolkit::Vec2> point;
  // Inside the main window: held at exactly this rectangle for the frame (its place and size),
  // whatever the kind and wherever the user moved it.
  std::optional<toolkit::Rect> held;

  Placement() = default;
  Placement(Kind k) : kind(k) {}  // NOLINT: a kind alone is a placement
  // A point or none: at that point, or free.
  Placement(std::nullopt_t) {}                // NOLINT
  Placement(std::optional<toolkit::Vec2> at)  // NOLINT
      : kind(at ? Kind::AtPoint : Kind::Free), point(at) {}
  static Placement at(toolkit::Vec2 p) { return Placement(std::optional<toolkit::Vec2>(p)); }
  bool operator==(const Placement&) const = default;
};

// The first position and the pivot it is given for (0, 0 the top-left; 0.5, 0.5 the centre), or
// none for a free placement. `screen` is the main window's area in points.
struct FirstPosition {
  toolkit::Vec2 pos;
  toolkit::Vec2 pivot;
  bool operator==(const FirstPosition&) const = default;
};
std::optional<FirstPosition> first_position(const Placement& placement, const toolkit::Rect& screen,
                                            toolkit::Vec2 default_size);

// Whether a window's rectangle lies outside the main window but for a sliver (a place remembered
// from another screen layout, which the toolkit only pulls back far enough to leave a corner in
// sight): less than 40 points of it in either direction. It is then placed again.
bool off_screen(const toolkit::Rect& window, const toolkit::Rect& screen);

}  // namespace tavro::ui::frame
