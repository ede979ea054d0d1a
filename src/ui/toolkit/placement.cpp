/*
 * Turns the window's reported state into a stored placement, and a stored placement back into a
 * plan to move and maximise. Sizes stay in points, while positions are multiplied by the scale
 * when recorded and divided by it when restored, so both directions share one scale helper.
 */
#include "ui/toolkit/placement.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::toolkit {
namespace {

// A scale that is not finite becomes 1, and zero or a negative one rises to the minimum, so
// restoring never divides by zero.
float scale_of(const NativeState& w) {
  const float s = std::isfinite(w.pixels_per_point) ? w.pixels_per_point : 1.0F;
  return std::max(s, MIN_PLACEMENT_SCALE);
}

bool set_size(float& kept, float now) {
  if (!std::isfinite(now) || now <= 0.0F || std::fabs(now - kept) <= 1.0F) return false;
  kept = now;
  return true;
}

bool set_position(std::optional<float>& kept, float now) {
  if (!std::isfinite(now)) return false;
  // Compared with the kept value, not the last frame's, so slow drift still counts: from 100,
  // 100.6 is ignored and 101.2 is kept.
  if (kept && std::isfinite(*kept) && std::fabs(now - *kept) <= 1.0F) return false;
  kept = now;
  return true;
}

}  // namespace

bool record_placement(PlacementRecord& record, const NativeState& window) {
  if (window.minimized) return false;
  bool changed = false;
  if (window.maximized != record.maximized) {
    record.maximized = window.maximized;
    changed = true;
  }
  // The maximised flag is already recorded by now; only the bounds are held back.
  if (window.maximized || window.fullscreen) return changed;
  if (window.inner) {
    changed |= set_size(record.width, window.inner->max.x - window.inner->min.x);
    changed |= set_size(record.height, window.inner->max.y - window.inner->min.y);
  }
  if (window.outer) {
    const float s = scale_of(window);
    changed |= set_position(record.x, window.outer->min.x * s);
    changed |= set_position(record.y, window.outer->min.y * s);
  }
  return changed;
}

RestorePlan restore_plan(const PlacementRecord& stored, const NativeState& window) {
  RestorePlan plan;
  plan.maximize = stored.maximized;
  if (!stored.x || !stored.y || !window.outer) return plan;
  const float px = *stored.x;
  const float py = *stored.y;
  if (!std::isfinite(px) || !std::isfinite(py)) return plan;
  const float s = scale_of(window);
  // The monitors in physical pixels.
  const bool on_a_monitor =
      std::any_of(window.monitors.begin(), window.monitors.end(), [&](const Monitor& m) {
        // Far edges are excluded: at scale 2, a monitor from 0 to 1000 takes x from 0 up to just
        // below 2000.
        return px >= m.bounds.min.x * s && px < m.bounds.max.x * s && py >= m.bounds.min.y * s &&
               py < m.bounds.max.y * s;
      });
  if (!on_a_monitor) return plan;
  const Vec2 target{px / s, py / s};
  if (std::fabs(target.x - window.outer->min.x) > 1.0F ||
      std::fabs(target.y - window.outer->min.y) > 1.0F) {
    plan.position = target;
  }
  return plan;
}

}  // namespace tavro::ui::toolkit
