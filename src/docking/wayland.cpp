/*
 * Carries a corner drag past its window's edge by handing it to the compositor, then reports where
 * it is and how it ended. drag_probe starts the hand-over and reads what the event handlers record
 * in over_ and release_. Within one drag release_ leaves Pending once, and later events do not
 * change the outcome. finish_compositor_drag ends the drag after a probe has reported that
 * outcome, or when dragging stops with it still pending.
 */
#include "docking/wayland.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/log.h"

namespace tavro::docking::wayland {

namespace {
constexpr std::string_view TARGET = "tavro_docking::wayland";
}  // namespace

std::optional<WindowRef> window_of_surface(const std::vector<SurfaceEntry>& surfaces,
                                           std::uint32_t surface) {
  for (const auto& s : surfaces)
    if (s.surface == surface) return s.window;
  return std::nullopt;
}

DragModifiers modifiers_of(std::uint32_t mask) {
  DragModifiers m;
  m.shift = (mask & 1U) != 0;
  m.ctrl = (mask & 4U) != 0;
  m.alt = (mask & 8U) != 0;
  m.command = m.ctrl;
  return m;
}

CornerDrag::~CornerDrag() {
  drop_offer();
  if (source_) connection_.destroy_source(*source_);
}

void CornerDrag::drop_offer() {
  if (offer_) connection_.destroy_offer(*offer_);
  offer_.reset();
}

bool CornerDrag::start_compositor_drag(const WindowRef& window) {
  if (!press_) return false;
  // The compositor is given the serial of the press, and that press must have landed on a surface
  // of this same window.
  const auto pressed_in = window_of_surface(surfaces, press_->surface);
  if (!pressed_in || !(*pressed_in == window)) return false;
  const std::uint64_t source = connection_.create_source();
  connection_.start_drag(source, press_->surface, press_->serial);
  if (source_) connection_.destroy_source(*source_);
  source_ = source;
  carried_ = true;
  over_.reset();
  release_ = Release::Pending;
  release_seen_ = false;
  carried_source_ = window;
  base::log::debug(TARGET, "corner drag handed to the compositor", {{"window", to_string(window)}});
  return true;
}

void CornerDrag::on_enter(std::uint64_t offer, std::uint32_t surface, Vec2 at,
                          std::uint32_t serial) {
  drop_offer();
  offer_ = offer;
  if (carried_ && release_ == Release::Pending) over_ = Over{surface, at};
  connection_.accept_offer(offer, serial);
}

void CornerDrag::on_motion(Vec2 at) {
  if (over_ && release_ == Release::Pending) over_->at = at;
}

// A leave that follows the drop keeps over_, so the drop position can still be reported; the offer
// is destroyed either way.
void CornerDrag::on_leave() {
  if (carried_ && release_ == Release::Pending) over_.reset();
  drop_offer();
}

void CornerDrag::on_drop() {
  if (carried_ && release_ == Release::Pending) release_ = Release::Dropped;
}

void CornerDrag::on_selection(std::uint64_t offer) {
  // Forgotten first, so that drop_offer does not destroy the same offer again.
  if (offer_ && *offer_ == offer) offer_.reset();
  connection_.destroy_offer(offer);
}

void CornerDrag::on_cancelled() {
  if (carried_ && release_ == Release::Pending) {
    release_ = Release::Released;
    over_.reset();
  }
}

std::optional<DragReport> CornerDrag::drag_probe(
    const WindowRef& window, std::optional<Rect> window_rect, std::optional<Vec2> pointer,
    bool button_down, const std::function<float(const WindowRef&)>& scale) {
  if (!carried_) {
    if (!window_rect || !pointer || !button_down || window_rect->contains(*pointer))
      return std::nullopt;
    if (!start_compositor_drag(window)) return std::nullopt;
  }
  if (release_ == Release::Pending && !button_down) release_ = Release::Released;
  DragReport report;
  report.modifiers = modifiers_of(modifier_mask);
  report.release = release_;
  if (over_) {
    if (auto w = window_of_surface(surfaces, over_->surface)) {
      // Surface positions are divided by the window's scale: an x of 300 at scale 1.5 becomes 200.
      // The epsilon floor prevents a division by zero.
      const float s = std::max(scale ? scale(*w) : 1.0f, std::numeric_limits<float>::epsilon());
      report.window = *w;
      report.position = Vec2{over_->at.x / s, over_->at.y / s};
    }
  }
  // Lets finish_compositor_drag end the drag; without this mark it would wait, so that the outcome
  // is not cleared unreported.
  if (release_ != Release::Pending) release_seen_ = true;
  return report;
}

std::optional<WindowRef> CornerDrag::finish_compositor_drag(bool still_dragging) {
  if (!carried_) return std::nullopt;
  if (still_dragging || (release_ != Release::Pending && !release_seen_)) return std::nullopt;
  drop_offer();
  if (source_) connection_.destroy_source(*source_);
  source_.reset();
  carried_ = false;
  over_.reset();
  release_seen_ = false;
  base::log::debug(TARGET, "carried corner drag over");
  return std::exchange(carried_source_, std::nullopt);
}

// A carried drag goes on after this, but while it is over a forgotten surface the lookup fails and
// its reports get no window from it.
void CornerDrag::forget_window(const WindowRef& window) {
  std::erase_if(surfaces, [&](const SurfaceEntry& s) { return s.window == window; });
}

}  // namespace tavro::docking::wayland
