#pragma once
// ui/toolkit/pointer_rule.h: when the pointer turns into a pointing hand (no toolkit types here).
//
// Over a widget that only senses clicks (a button, a check box, a menu row) and is enabled, the
// pointer shows a hand. A widget that also senses drags (a slider, a splitter) keeps the arrow,
// and so does a disabled one; an area's body (the board, a chart) is a pointer surface: it chose
// its own shape, and the rule passes over it.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

// What the rule reads of a hovered widget.
struct HoveredWidget {
  Id id = 0;
  bool click = false;
  bool drag = false;
  bool enabled = true;
};

// Whether the hand is due over the hovered widgets: the first one that is not a pointer surface
// and is enabled, senses clicks and not drags.
bool hand_over(std::span<const HoveredWidget> hovered, std::span<const Id> surfaces);

// The pointer surfaces of one pass: an entry left from another pass counts as none.
struct PointerSurfaces {
  std::uint64_t pass = 0;
  std::vector<Id> ids;
};
// The surfaces of `pass` in the entry (none when it is of another pass).
std::span<const Id> surfaces_of(const PointerSurfaces* entry, std::uint64_t pass);

}  // namespace tavro::ui::toolkit
