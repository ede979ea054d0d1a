/*
 * Turns the operations a painter recorded into text, a bounding box or a yes-or-no on finite
 * numbers, so that tests can compare drawings without pixels. The three walks, op_text, ink_bounds
 * and all_finite, each visit the operations in order and choose a branch by type at compile time.
 * The text walk builds its lines from the small formatters above it, which fix the number and
 * colour format. An operation without a branch prints as "other", and the other two walks pass
 * over it. The functions keep no state between calls.
 */
#pragma once
// What a RecordingPainter holds, as text and as bounds, for the panels' tests.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <variant>

#include "ui/toolkit/painter.h"

namespace tavro::ui::widgets::testing {

// Two decimals hide small float noise in compared texts: 30.5 gives "30.50" and 6 gives "6.00".
inline std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  // A value such as -0.001 prints as "-0.00"; folding it into "0.00" keeps the sign of a zero from
  // making two equal drawings differ.
  return s == "-0.00" ? "0.00" : s;
}
inline std::string pt(toolkit::Vec2 p) { return num(p.x) + "," + num(p.y); }
inline std::string col(toolkit::Color c) {
  char buf[16];
  // Alpha comes last, so colours that differ only in opacity still differ as text: 200, 40, 40,
  // 255 reads "#c82828ff".
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buf;
}
inline std::string pts(std::span<const toolkit::Vec2> v) {
  std::string s;
  // The space goes before each point, so the result can follow a colour directly and an empty list
  // adds nothing.
  for (auto p : v) s += " " + pt(p);
  return s;
}

// One line per recorded call.
inline std::string op_text(std::span<const toolkit::paint::Op> ops) {
  std::string out;
  for (const auto& op : ops) {
    // The lambda names its return type because std::visit needs the same one for every
    // alternative, and the last branch returns a bare literal.
    out += std::visit(
        [](const auto& o) -> std::string {
          using T = std::decay_t<decltype(o)>;
          namespace p = toolkit::paint;
          if constexpr (std::is_same_v<T, p::RectFilled>) {
            return "rect_filled " + pt(o.rect.min) + " " + pt(o.rect.max) + " r" + num(o.rounding) +
                   " " + col(o.fill);
          } else if constexpr (std::is_same_v<T, p::RectStroke>) {
            return "rect_stroke " + pt(o.rect.min) + " " + pt(o.rect.max) + " r" + num(o.rounding) +
                   " w" + num(o.width) + " " + col(o.stroke);
          } else if constexpr (std::is_same_v<T, p::Line>) {
            return "line " + pt(o.a) + " " + pt(o.b) + " w" + num(o.width) + " " + col(o.stroke);
          } else if constexpr (std::is_same_v<T, p::Polyline>) {
            // The points come last because their number varies; the fields before them keep their
            // places.
            return std::string(o.closed ? "closed" : "open") + " w" + num(o.width) + " " +
                   col(o.stroke) + pts(o.points);
          } else if constexpr (std::is_same_v<T, p::ConvexFilled>) {
            return "fill " + col(o.fill) + pts(o.points);
          } else if constexpr (std::is_same_v<T, p::CircleFilled>) {
            return "dot " + pt(o.center) + " r" + num(o.radius) + " " + col(o.fill);
          } else if constexpr (std::is_same_v<T, p::CircleStroke>) {
            return "ring " + pt(o.center) + " r" + num(o.radius) + " w" + num(o.width) + " " +
                   col(o.stroke);
          } else if constexpr (std::is_same_v<T, p::Text>) {
            // The text is not escaped, so a line break inside it also breaks the output line.
            return "text " + pt(o.pos) + " s" + num(o.size) + " \"" + o.text + "\" " + col(o.color);
          } else {
            return "other";
          }
        },
        op);
    out += "\n";
  }
  return out;
}

// The box the recorded shapes cover, strokes counted at half their width beyond their points.
inline toolkit::Rect ink_bounds(std::span<const toolkit::paint::Op> ops) {
  // The box starts inside out, so the first point added sets all four sides. With nothing added it
  // stays that way, with min at plus infinity, and callers must not read it as a real box.
  toolkit::Rect b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  // The pad goes out on both axes: a line from 0,0 to 10,0 of width 2 covers -1,-1 to 11,1.
  auto add = [&](toolkit::Vec2 p, float pad) {
    b.min.x = std::min(b.min.x, p.x - pad);
    b.min.y = std::min(b.min.y, p.y - pad);
    b.max.x = std::max(b.max.x, p.x + pad);
    b.max.y = std::max(b.max.y, p.y + pad);
  };
  for (const auto& op : ops) {
    std::visit(
        [&](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          namespace p = toolkit::paint;
          if constexpr (std::is_same_v<T, p::RectFilled>) {
            add(o.rect.min, 0);
            add(o.rect.max, 0);
          } else if constexpr (std::is_same_v<T, p::RectStroke>) {
            add(o.rect.min, 0);
            add(o.rect.max, 0);
          } else if constexpr (std::is_same_v<T, p::Line>) {
            add(o.a, o.width / 2);
            add(o.b, o.width / 2);
          } else if constexpr (std::is_same_v<T, p::Polyline>) {
            for (auto q : o.points) add(q, o.width / 2);
          } else if constexpr (std::is_same_v<T, p::ConvexFilled>) {
            for (auto q : o.points) add(q, 0);
          } else if constexpr (std::is_same_v<T, p::CircleFilled>) {
            add(o.center, o.radius);
          } else if constexpr (std::is_same_v<T, p::CircleStroke>) {
            // Half of the ring's stroke lies outside its radius: centre 7,7, radius 6 and width 1
            // reach from 0.5 to 13.5.
            add(o.center, o.radius + o.width / 2);
          } else if constexpr (std::is_same_v<T, p::Text>) {
            // Only the text's position counts; the extent of its glyphs is not in the box.
            add(o.pos, 0);
          }
        },
        op);
  }
  return b;
}

inline bool finite(toolkit::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether every number recorded is finite.
inline bool all_finite(std::span<const toolkit::paint::Op> ops) {
  for (const auto& op : ops) {
    bool ok = std::visit(
        [](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          namespace p = toolkit::paint;
          if constexpr (std::is_same_v<T, p::RectFilled> || std::is_same_v<T, p::RectStroke>) {
            return finite(o.rect.min) && finite(o.rect.max) && std::isfinite(o.rounding);
          } else if constexpr (std::is_same_v<T, p::Line>) {
            return finite(o.a) && finite(o.b) && std::isfinite(o.width);
          } else if constexpr (std::is_same_v<T, p::Polyline> ||
                               std::is_same_v<T, p::ConvexFilled>) {
            return std::ranges::all_of(o.points, [](toolkit::Vec2 q) { return finite(q); });
          } else if constexpr (std::is_same_v<T, p::CircleFilled> ||
                               std::is_same_v<T, p::CircleStroke>) {
            return finite(o.center) && std::isfinite(o.radius);
          } else if constexpr (std::is_same_v<T, p::Text>) {
            return finite(o.pos) && std::isfinite(o.size);
          } else {
            return true;
          }
        },
        op);
    // The first operation that fails ends the walk; an empty recording counts as finite.
    if (!ok) return false;
  }
  return true;
}

}  // namespace tavro::ui::widgets::testing
