#include "ui/toolkit/font_sizes.h"

#include <cmath>
#include <vector>

#include "base/log.h"
#include "base/utf8.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

std::optional<std::size_t> nearest_size(std::span<const float> baked, float pixels) {
  if (!std::isfinite(pixels) || pixels <= 0.0F || baked.empty()) return std::nullopt;
  std::size_t best = 0;
  for (std::size_t i = 1; i < baked.size(); ++i) {
    const float gap = std::fabs(baked[i] - pixels);
    const float best_gap = std::fabs(baked[best] - pixels);
    if (gap < best_gap || (gap == best_gap && baked[i] > baked[best])) best = i;
  }
  return best;
}

bool rebake_due(float baked_zoom, float zoom, bool pointer_held) {
  if (!std::isfinite(zoom) || zoom <= 0.0F) return false;
  return std::fabs(baked_zoom - zoom) > 1e-4F && !pointer_held;
}

FontRole role_for_weight(FontRole role, int weight) {
  if (role == FontRole::Mono || role == FontRole::Italic) return role;
  return weight >= 700 ? FontRole::Strong : (role == FontRole::Strong ? FontRole::Body : role);
}

void for_each_code_point(std::string_view text, const std::function<void(std::uint32_t)>& f) {
  for (std::size_t i = 0; i < text.size();) {
    const tavro::base::text::Decoded d = tavro::base::text::decode_at(text, i);
    // A byte that starts no well-formed sequence is no character; past the Basic Multilingual
    // Plane the atlas holds none.
    i += d.valid ? d.length : 1;
    if (d.valid && d.cp <= 0xFFFF) f(d.cp);
  }
}

std::size_t ExtraGlyphs::add(std::string_view text,
                             const std::function<bool(std::uint32_t)>& baked) {
  std::size_t added = 0;
  bool over = false;
  for_each_code_point(text, [&](std::uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || points_.contains(cp)) return;
    if (baked && baked(cp)) return;
    if (points_.size() >= bound_) {
      over = true;
      return;
    }
    points_.insert(cp);
    ++added;
  });
  if (added > 0) changed_ = true;
  if (over && !bound_logged_) {
    bound_logged_ = true;
    base::log::warn("tavro_app::gui::fonts", "too many different characters to show them all",
                    {base::log::field("bound", static_cast<std::int64_t>(bound_))});
  }
  return added;
}

bool ExtraGlyphs::take_changed() {
  const bool c = changed_;
  changed_ = false;
  return c;
}

std::vector<std::uint32_t> ExtraGlyphs::ranges() const {
  std::vector<std::uint32_t> out;
  for (auto it = points_.begin(); it != points_.end();) {
    const std::uint32_t first = *it;
    std::uint32_t last = first;
    ++it;
    while (it != points_.end() && *it == last + 1) last = *it++;
    out.push_back(first);
    out.push_back(last);
  }
  return out;
}

void ExtraGlyphs::clear() {
  points_.clear();
  changed_ = true;
  bound_logged_ = false;
}

}  // namespace tavro::ui::toolkit
