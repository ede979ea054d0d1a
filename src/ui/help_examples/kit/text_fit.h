#pragma once
// ui/help_examples/kit/text_fit.h: cutting a text to a width with an ellipsis, and the other
// small sums of the mock lists and tables. No toolkit: the width of a text comes from a measure
// the caller hands in (the window's fonts, or a fixed advance in tests).
//
//   std::string name = kit::fit_text(measure, title, 11.5F, cell_width);

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavro::ui::help_examples::kit {

// The width of a text on one line at a size in points.
using TextWidth = std::function<float(std::string_view text, float size)>;

inline constexpr std::string_view ELLIPSIS = "\u2026";

// Whether the text fits the width (equal fits).
bool text_fits(const TextWidth& width, std::string_view text, float size, float max_width);
// The text when it fits; else its longest start that fits with "…" after it, cut between
// characters as a reader sees them (an accent stays on its letter, an emoji sequence whole);
// empty when not even "…" fits.
std::string fit_text(const TextWidth& width, std::string_view text, float size, float max_width);
// The same by the other name the mock lists know it under.
inline std::string elide_to_width(const TextWidth& width, std::string_view text, float size,
                                  float max_width) {
  return fit_text(width, text, size, max_width);
}

// The byte offsets where the text may be cut: 0, each boundary between characters as a reader
// sees them, and its size.
std::vector<std::size_t> grapheme_cuts(std::string_view text);

// The left edge of each column given its width as a fraction of the table's: the first at
// `start`, each next one the previous column's fraction of `table_width` further.
std::vector<float> column_lefts(std::span<const float> fractions, float table_width, float start);

// A double as an integer type, saturating: NaN gives 0, values beyond the type's range its ends.
template <class T>
T saturating(double v) {
  static_assert(std::is_integral_v<T>);
  if (!(v == v)) return T{0};
  if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}
// A size fit to hand to the toolkit: not negative, 0 for NaN.
inline float size_or_zero(float v) { return v > 0.0F ? v : 0.0F; }

}  // namespace tavro::ui::help_examples::kit
