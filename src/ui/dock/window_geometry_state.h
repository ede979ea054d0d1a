#pragma once
// ui/dock/window_geometry_state.h: where each window's areas lie, for gestures that cross
// windows (the dock's own state, kept in DockStates). Written every frame by each window's dock
// pass, read by the pass of the window a corner drag started in.
//
// Not here: the layout of a window (docking/), the gestures themselves
// (ui/dock_draw/area_gesture.cpp).
//
// Each entry is the window's geometry (docking::WindowGeometry: its coordinate space, that
// space's screen origin when the window system tells window positions, its scale and the
// rectangle its areas are laid out in, all in the space's points) and the offset of its areas'
// own coordinates within that space (a pop-out drawn inside the main window has its areas laid
// out from its own corner). The order list holds the windows, most recently focused first.
#include <algorithm>
#include <optional>
#include <vector>

#include "docking/gesture.h"

namespace tavro::ui::dock {

struct WindowGeometryState {
  struct Entry {
    docking::WindowGeometry geometry;
    docking::Vec2 offset;
  };
  std::vector<Entry> entries;
  std::vector<docking::WindowRef> order;

  void put(const docking::WindowGeometry& g, docking::Vec2 offset) {
    for (auto& e : entries) {
      if (e.geometry.window == g.window) {
        e = {g, offset};
        return;
      }
    }
    entries.push_back({g, offset});
  }
  void focused(const docking::WindowRef& w) {
    std::erase_if(order, [&](const docking::WindowRef& o) { return o == w; });
    order.insert(order.begin(), w);
  }
  [[nodiscard]] const Entry* find(const docking::WindowRef& w) const {
    for (const auto& e : entries)
      if (e.geometry.window == w) return &e;
    return nullptr;
  }
  // Drops the entries of windows that no longer exist.
  template <class Exists>
  void prune(Exists exists) {
    std::erase_if(entries, [&](const Entry& e) { return !exists(e.geometry.window); });
    std::erase_if(order, [&](const docking::WindowRef& w) { return !exists(w); });
  }
};

}  // namespace tavro::ui::dock
