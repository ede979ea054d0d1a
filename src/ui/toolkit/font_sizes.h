#pragma once
// ui/toolkit/font_sizes.h: which baked face draws a text size, when the atlas is baked again, and
// the further code points the atlas takes in (no toolkit types here).
//
// The atlas holds each role's face at the interface's pixel size and, for the proportional
// roles, a ladder of further pixel sizes for text drawn at other sizes (board labels, charts).
// A text size is drawn with the face of the nearest baked size, so text stays sharp at any zoom.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace tavro::ui::toolkit {

enum class FontRole : std::uint8_t;

// The further pixel sizes baked for text at other sizes than its role's.
inline constexpr std::array<float, 10> LADDER_PIXELS{8, 10, 12, 14, 16, 20, 24, 32, 40, 48};

// The index of the baked size nearest to `pixels` (a tie goes to the larger: shrinking blurs
// less); none for 0, a negative size, one that is not finite, or no baked sizes.
std::optional<std::size_t> nearest_size(std::span<const float> baked, float pixels);

// Whether the atlas, baked at `baked_zoom`, is baked again for `zoom`: when they differ and no
// pointer button is held (a scale dragged on a slider is baked once, when it is let go).
bool rebake_due(float baked_zoom, float zoom, bool pointer_held);

// The role drawing a font weight: 700 and heavier the bold face, lighter ones (600 too) the
// role's own regular face. The monospace and italic roles keep their face at every weight.
FontRole role_for_weight(FontRole role, int weight);

// Code points that texts in view need beyond the glyphs baked from the font definitions (the
// names and comments of an opened record), gathered between frames and handed to the next atlas
// build. At most `bound` are taken in; a text that would go beyond it logs once.
class ExtraGlyphs {
 public:
  explicit ExtraGlyphs(std::size_t bound = 8192) : bound_(bound) {}
  // Takes in the code points of UTF-8 `text` that `baked` says the atlas lacks (invalid bytes,
  // controls and code points above U+FFFF are skipped). Returns how many were new.
  std::size_t add(std::string_view text, const std::function<bool(std::uint32_t)>& baked);
  // Whether code points arrived since the last take_changed (the atlas is due a build).
  bool take_changed();
  [[nodiscard]] const std::set<std::uint32_t>& points() const { return points_; }
  // Inclusive first/last pairs of the points, sorted.
  [[nodiscard]] std::vector<std::uint32_t> ranges() const;
  [[nodiscard]] bool bound_reached() const { return bound_logged_; }
  void clear();

 private:
  std::size_t bound_;
  std::set<std::uint32_t> points_;
  bool changed_ = false;
  bool bound_logged_ = false;
};

// The code points of UTF-8 text in the Basic Multilingual Plane, invalid bytes skipped.
void for_each_code_point(std::string_view text, const std::function<void(std::uint32_t)>& f);

}  // namespace tavro::ui::toolkit
