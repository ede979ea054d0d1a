#pragma once
// ui/help/flow.h: the one line breaker of the manual's marked-up texts. Dear ImGui 1.86 has no
// rich text, so a text's runs (plain, key chord, name) are cut into words, laid out line by line
// at a wrap width, and handed back as positioned pieces for a painter.
//
//   auto layout = help_ui::flow(help::parse_markup(text), style, 560, terms, measure);
//   for (const auto& p : layout.pieces) painter.text(origin + p.at, p.role, p.size, p.text,
//   p.color);
//
// Lines break at spaces (each at least MIN_SPACE wide) and line feeds; a word may span runs
// ("(Ctrl+S)") and stays whole; a word wider than the line is cut by characters. A key chord is one
// unbreakable chip. Search terms are highlighted within a plain or name run only, never across runs
// or in chips. Arithmetic only: the measure is given, so tests lay texts out with a fixed advance
// and no display.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/markup.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::help {

// The width in pixels of a text in a role at a size in points.
using Measure = std::function<float(toolkit::FontRole role, float size, std::string_view text)>;

struct FlowStyle {
  float size = 16.0F;        // the base size s in points
  float zoom = 1.0F;         // pixels per point
  toolkit::Color color;      // plain text
  toolkit::Color strong;     // names and chord text
  toolkit::Color chip_fill;  // behind a chord
  toolkit::Color highlight;  // behind a search match
  // The chip's frame: padding left and right, top and bottom, in points.
  float chip_pad_x = 5.0F;
  float chip_pad_y = 1.0F;
  // The role of plain runs (a title or a heading is one plain run in its own role).
  toolkit::FontRole plain_role = toolkit::FontRole::Body;
};

struct Piece {
  std::string text;
  toolkit::Vec2 at;  // the top-left corner of the text, relative to the layout's origin
  float width = 0.0F;
  toolkit::FontRole role = toolkit::FontRole::Body;
  float size = 0.0F;  // points
  toolkit::Color color;
  std::optional<toolkit::Color> background;  // a highlight
  bool chip = false;                         // drawn on a chip (its box is `chip_box`)
  toolkit::Rect chip_box;
};

struct FlowLayout {
  std::vector<Piece> pieces;
  float width = 0.0F;   // the widest line
  float height = 0.0F;  // lines × line height
  int lines = 0;
  float line_height = 0.0F;
};

// The narrowest a space between words is laid out, in parts of the text's size (the width of a
// space in the manual's Latin faces).
inline constexpr float MIN_SPACE = 0.26F;

// The highlight colour: amber, twice as opaque on a light theme as on a dark one.
toolkit::Color highlight_color(bool light);

FlowLayout flow(const std::vector<tavro::help::MarkupRun>& runs, const FlowStyle& style,
                float wrap_width, const std::vector<std::string>& terms, const Measure& measure);

}  // namespace tavro::ui::help
