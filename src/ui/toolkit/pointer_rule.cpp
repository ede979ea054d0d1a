/*
 * Decides on the hand from plain values alone: the hovered widgets and one pass's surfaces.
 */
#include "ui/toolkit/pointer_rule.h"

#include <algorithm>

namespace tavro::ui::toolkit {

bool hand_over(std::span<const HoveredWidget> hovered, std::span<const Id> surfaces) {
  for (const HoveredWidget& w : hovered) {
    // Passes over this widget only: a button hovered along with a surface still gives the hand.
    if (std::find(surfaces.begin(), surfaces.end(), w.id) != surfaces.end()) continue;
    if (w.enabled && w.click && !w.drag) return true;
  }
  return false;
}

std::span<const Id> surfaces_of(const PointerSurfaces* entry, std::uint64_t pass) {
  if (entry == nullptr || entry->pass != pass) return {};
  return entry->ids;
}

}  // namespace tavro::ui::toolkit
