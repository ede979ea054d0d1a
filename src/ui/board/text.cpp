/*
 * Prepares and places the board's text: cleaning it to one line, measuring it, shrinking it to a
 * width and picking a readable colour. Placement and fitting both measure through text_size, so
 * they agree on a text's width even when no measure is given and it is estimated.
 */
#include "ui/board/text.h"

#include <algorithm>
#include <cmath>

#include "app/analysis/saturate.h"
#include "base/utf8.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/font_sizes.h"

namespace tavro::ui::board::paint {

namespace {

bool dropped(char32_t cp) {
  if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) return true;
  // Direction marks, embeddings, overrides and isolates: they would reorder the rest of the
  // board's text.
  if (cp == 0x200e || cp == 0x200f || cp == 0x061c) return true;
  if (cp >= 0x202a && cp <= 0x202e) return true;
  if (cp >= 0x2066 && cp <= 0x2069) return true;
  return false;
}

}  // namespace

std::string one_line(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t count = 0;
  // Bounds the decoding work to 16384 bytes, at least 4096 characters of valid UTF-8. The cut may
  // split a character, hence the lossy decoder.
  const std::u32string cps =
      tavro::base::text::decode_lossy(text.substr(0, std::min<std::size_t>(text.size(), 4 * 4096)));
  for (char32_t cp : cps) {
    // Must come before dropped(), which would remove these as control characters and join the
    // words around them.
    if (cp == U'\n' || cp == U'\r' || cp == U'\t') cp = U' ';
    if (dropped(cp)) continue;
    // Reached only by a further kept character, so dropped ones never cause a cut. The ellipsis
    // takes the last place: "abcdef" at 4 gives "abc…", and any kept text at 0 gives "…" alone.
    if (count == max_chars) {
      // Cut short: the last character becomes an ellipsis.
      if (!out.empty()) out.resize(tavro::base::text::code_point_floor(out, out.size() - 1));
      tavro::base::text::append_utf8(out, U'\u2026');
      return out;
    }
    tavro::base::text::append_utf8(out, cp);
    ++count;
  }
  return out;
}

std::size_t char_count(std::string_view text) { return tavro::base::text::count_code_points(text); }

TextMeasure measure_with(const toolkit::Context& ui) {
  // Holds the context by reference, so the measure must not outlive it.
  return [&ui](std::string_view text, float size, int weight) {
    return ui.measure_text(toolkit::role_for_weight(toolkit::FontRole::Body, weight), text, size);
  };
}

toolkit::Vec2 text_size(const TextMeasure& measure, std::string_view text, const Font& font) {
  if (measure) return measure(text, font.size, font.weight);
  // Estimate of 0.6 of the size per character: five characters at size 10 are 30 wide.
  return {0.6F * font.size * static_cast<float>(char_count(text)), font.size};
}

void text_at(toolkit::Painter& painter, Alignment align, std::string_view text, const Font& font,
             toolkit::Color colour, float x, float y, const TextMeasure& measure) {
  if (text.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  const toolkit::Vec2 size = text_size(measure, text, font);
  // Written negated so that a NaN width leaves too.
  if (!(size.x > 0)) return;
  const float left = x - (align.x == 1 ? size.x / 2 : align.x == 2 ? size.x : 0.0F);
  const float top = y - (align.y == 1 ? size.y / 2 : align.y == 2 ? size.y : 0.0F);
  const toolkit::FontRole role = toolkit::role_for_weight(toolkit::FontRole::Body, font.weight);
  // A centred text lies in a box of its measured width, so the toolkit centres it exactly even
  // when the estimate was off.
  toolkit::TextLayout layout;
  if (align.x == 1) {
    layout.width = size.x;
    layout.align = toolkit::Align::Center;
  }
  painter.text({left, top}, role, font.size, text, colour, layout);
}

Font fit_font(const TextMeasure& measure, std::string_view text, const Font& font,
              float max_width) {
  const float w = text_size(measure, text, font).x;
  if (w > max_width && w > 0 && std::isfinite(max_width)) {
    Font f = font;
    // Takes width as proportional to size, without measuring again: 200 wide at size 20 becomes
    // size 10 for a limit of 100. At the floor of 1 the text may still be too wide.
    f.size = std::max(font.size * max_width / w, 1.0F);
    return f;
  }
  return font;
}

toolkit::Color contrast_colour(toolkit::Color text, toolkit::Color background,
                               toolkit::Color target) {
  auto lum = [](toolkit::Color c) { return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0; };
  const double la = lum(text), lb = lum(background), lc = lum(target);
  if (std::abs(la - lb) >= 0.35) return text;
  // Equal luminances would make the division below blow up.
  if (std::abs(lc - la) < 1.1920929e-7) return target;
  const double goal = lc >= lb ? 0.35 : -0.35;
  // Solves la + t * (lc - la) = lb + goal. Text and background at 0.5 with a target of 1 give t =
  // 0.7, so a luminance near 0.85. A target too close to the background clamps t to 1 and is
  // returned whole.
  const double t = std::clamp((goal - (la - lb)) / (lc - la), 0.0, 1.0);
  auto mix = [t](std::uint8_t a, std::uint8_t c) {
    return app::analysis::saturating_round<std::uint8_t>(a + (static_cast<double>(c) - a) * t);
  };
  return {mix(text.r, target.r), mix(text.g, target.g), mix(text.b, target.b), 255};
}

}  // namespace tavro::ui::board::paint
