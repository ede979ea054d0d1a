#include "ui/toolkit/font_sizes.h"

#include <cmath>
#include <vector>

#include "base/log.h"
#include "ui/toolkit/context.h"

namespace tavro::gui {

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
  if (role == FontRole::Mono) return role;
  return weight >= 700 ? FontRole::Strong : (role == FontRole::Strong ? FontRole::Body : role);
}

void for_each_code_point(std::string_view text, const std::function<void(std::uint32_t)>& f) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    int len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      len = 1;
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      ++p;  // a stray continuation or invalid lead byte
      continue;
    }
    if (end - p < len) break;
    bool ok = true;
    for (int i = 1; i < len; ++i) {
      if ((p[i] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (!ok) {
      ++p;
      continue;
    }
    p += len;
    // Overlong forms and surrogates are no characters.
    static constexpr std::uint32_t MIN_OF_LEN[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN_OF_LEN[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF) continue;
    f(cp);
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
    log::warn("tavro_app::gui::fonts", "too many different characters to show them all",
              {log::field("bound", static_cast<std::int64_t>(bound_))});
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

}  // namespace tavro::gui
