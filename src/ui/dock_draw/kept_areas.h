#pragma once
// ui/dock_draw/kept_areas.h: what the main window's areas drew in their last frame at rest, kept
// to be put back while nothing they show can have changed (ui/dock/area_replay.h says when): per
// area its key, its child window's tree (ui/toolkit/kept_window.h), the widgets and
// accessibility nodes its body registered and the commands it sent, which a frame putting it
// back registers and sends again, so that its hit testing, access tree and the App's frame are
// those of a frame that ran the body.
//
// Not for pop-outs (their areas are always drawn) nor for the decision itself.
//
//   KeptArea* kept = dock.kept_areas.find(ref);
#include <cstdint>
#include <vector>

#include "app/core/command.h"
#include "docking/popout.h"
#include "ui/dock/area_replay.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/kept_window.h"

namespace tavro::ui::dock_draw {

struct KeptArea {
  dock::replay::AreaKey key;
  toolkit::KeptWindow window;
  std::vector<toolkit::WidgetRecord> widgets;
  std::vector<toolkit::AccessNode> nodes;
  std::vector<toolkit::Id> pointer_surfaces;
  std::vector<app::core::Command> commands;
};

struct KeptAreas {
  dock::replay::Clock clock;
  dock::replay::Decision decision;  // this frame's
  std::vector<KeptArea> areas;
  bool all_at_rest = true;  // this frame's areas so far
  // This frame's areas: put back, and drawn by their bodies.
  int replayed = 0;
  int drawn = 0;

  [[nodiscard]] KeptArea* find(const docking::AreaRef& area) {
    for (KeptArea& k : areas)
      if (k.key.area == area) return &k;
    return nullptr;
  }
  void forget(const docking::AreaRef& area) {
    std::erase_if(areas, [&](const KeptArea& k) { return k.key.area == area; });
  }
};

}  // namespace tavro::ui::dock_draw
