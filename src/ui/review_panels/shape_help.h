#pragma once
// ui/review_panels/shape_help.h: the shape names of the move tables and the help they open: the
// clickable name label that leaves the one help request, the picture of the shape, and the popup
// the frame draws from the request until the pointer goes away from it.
//   auto r = shape_help::shape_name_label(ui, info, {"candidate-name", rect, text, colour, true});
//   shape_help::popup_step(ui, colours);   // once per window, after the areas
//
// Not here: the shape's name and stones (shape_help_rules.h), the diagram's cells
// (shape_diagram.h).
#include <optional>
#include <string>
#include <string_view>

#include "ui/review_panels/shape_help_rules.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::review_panels {

// The board theme's colours the picture is drawn in.
struct PictureColours {
  toolkit::Color board = toolkit::hex(0xdcb35c);
  toolkit::Color line = toolkit::hex(0x3c2a18);
  toolkit::Color black = toolkit::hex(0x1e1e20);
  toolkit::Color white = toolkit::hex(0xeceae4);
  toolkit::Color outline = toolkit::hex(0x0c0c0c);
};

// The open help: the clicked shape, the name's rectangle and the window it was clicked in.
struct ShapeHelpRequest {
  ShapeInfo shape;
  toolkit::Rect anchor;
  toolkit::Id window = 0;
};
// Where the request is kept in the toolkit's memory (one for the whole program).
toolkit::Id request_id();
// The request in force, if any.
std::optional<ShapeHelpRequest> open_request(const toolkit::Context& ui);

// A name label: its widget id, its rectangle on screen, its full text and colour, and whether a
// click opens the help (otherwise it is a plain label).
struct NameLabel {
  std::string_view id;
  toolkit::Rect rect;
  std::string text;
  toolkit::Color colour;
  bool opens_help = true;
  std::optional<float> known_width;  // the text's measured width in points, when known
};
struct LabelResponse {
  bool hovered = false;
  bool clicked = false;
  bool double_clicked = false;
};
// Adds the label (clicks on it are sensed, its text cut with an ellipsis to its rectangle) and,
// on a primary click or keyboard activation with `opens_help`, stores the help request. Submit
// it after its row's own button, which should let items overlap it.
LabelResponse shape_name_label(toolkit::Context& ui, const ShapeInfo& shape,
                               const NameLabel& label);

// The picture at `top_left` in cells of at most 20 points (and at most `width` ÷ columns);
// returns its size. `zoom` scales points to pixels.
toolkit::Vec2 paint_picture(toolkit::Painter& painter, toolkit::Vec2 top_left, float width,
                            const ShapePicture& picture, const PictureColours& colours, float zoom);
// The picture at the cursor, in the space left in the current window (or `max_width` points).
void shape_help_ui(toolkit::Context& ui, const ShapePicture& picture, const PictureColours& colours,
                   std::optional<float> max_width = std::nullopt);

// Draws the help popup of the request in force when it belongs to this window, and drops the
// request once the pointer is more than 60 points from both the name and the popup.
void popup_step(toolkit::Context& ui, const PictureColours& colours);

}  // namespace tavro::ui::review_panels
