// The shape names' labels, the shape's picture and the help popup, drawn with the toolkit.
#include "ui/review_panels/shape_help.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ui/review_panels/labels.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::review_panels {

namespace {
// Cell size, popup width and reach are in points and get multiplied by the zoom where they are
// used; FADE is a plain factor.
constexpr float CELL_MAX = 20;
constexpr float POPUP_WIDTH = 240;
constexpr float POPUP_REACH = 60;
constexpr float FADE = 0.35F;

// Scales all four channels, alpha included: 255 at 0.35 becomes 89. The clamp precedes the cast
// because converting a float outside the byte's range is undefined.
toolkit::Color times(toolkit::Color c, float k) {
  auto ch = [&](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(std::round(v * k), 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

toolkit::Id request_id() { return toolkit::id("shape-help-open"); }

// Returns a copy, so the caller's value stays usable after popup_step removes the stored request.
std::optional<ShapeHelpRequest> open_request(const toolkit::Context& ui) {
  return ui.memory().copy<ShapeHelpRequest>(request_id());
}

// An invisible button over the rectangle senses the pointer, and the text is then painted through
// the draw list, which adds no item of its own.
LabelResponse shape_name_label(toolkit::Context& ui, const ShapeInfo& shape,
                               const NameLabel& label) {
  LabelResponse r;
  const float w = label.rect.width(), h = label.rect.height();
  // The negated tests turn away a NaN size too; the response stays all false and the cursor has
  // not moved yet.
  if (!(w > 0) || !(h > 0)) return r;
  const toolkit::Vec2 before = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos({label.rect.min.x, label.rect.min.y});
  const std::string id(label.id);
  toolkit::invisible_button(id.c_str(), {w, h});
  r.hovered = toolkit::is_item_hovered();
  r.clicked = toolkit::is_item_activated();
  r.double_clicked = r.hovered && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left);
  const float z = ui.zoom();
  // The rectangle is in pixels and known_width in points, hence the division: 120 pixels at zoom 2
  // are 60 points, so a known width of 58 shows the full text without measuring.
  const std::string shown =
      label.known_width && *label.known_width <= w / z
          ? label.text
          : review_panels::fit_with_ellipsis(label.text, w / z, [&](const auto& s) {
              return ui.measure_text(toolkit::FontRole::Body, s).x / z;
            });
  // Has to come before another item is added, as it describes the last one. It records the full
  // text even when the drawn one is cut.
  toolkit::record_last_item(ui, label.opens_help ? toolkit::Role::Button : toolkit::Role::Label,
                            label.text, label.opens_help, true);
  if (!shown.empty()) {
    toolkit::DrawList list = toolkit::window_draw_list();
    const toolkit::Vec2 size = ui.measure_text(toolkit::FontRole::Body, shown);
    list.push_clip_rect({label.rect.min.x, label.rect.min.y}, {label.rect.max.x, label.rect.max.y},
                        true);
    if (toolkit::Font* font = ui.font(toolkit::FontRole::Body)) toolkit::push_font(font);
    list.add_text({label.rect.min.x, label.rect.min.y + (h - size.y) * 0.5F},
                  toolkit::to_imgui(label.colour), shown.c_str());
    if (ui.font(toolkit::FontRole::Body)) toolkit::pop_font();
    list.pop_clip_rect();
  }
  if (r.hovered) ui.set_cursor(toolkit::Cursor::Hand);
  // popup_step draws the request only in the window whose id is stored here. A later click
  // replaces the earlier request, as both use the same key.
  if (r.clicked && label.opens_help)
    ui.memory().put(request_id(), ShapeHelpRequest{shape, label.rect, ui.window_id()});
  // Restored so that the label takes no room in the caller's layout.
  toolkit::set_cursor_screen_pos(before);
  return r;
}

toolkit::Vec2 paint_picture(toolkit::Painter& painter, toolkit::Vec2 top_left, float width,
                            const ShapePicture& p, const PictureColours& colours, float zoom) {
  const std::size_t count = static_cast<std::size_t>(p.columns) * p.rows;
  // The loops below index cells up to count, so a list of another length is refused; nothing is
  // drawn and the size is zero.
  if (count == 0 || p.cells.size() != count || !(width > 0) || !(zoom > 0)) return {0, 0};
  // At zoom 1 and 208 pixels, 13 columns get 16 pixels each, while 7 columns stop at 20 and make a
  // picture 140 wide.
  const float c = std::min(width / p.columns, CELL_MAX * zoom);
  const float left = top_left.x, top = top_left.y;
  const float right = left + p.columns * c, bottom = top + p.rows * c;
  painter.rect_filled({top_left, {right, bottom}}, 3 * zoom, colours.board);
  // At a board edge the lines stop at the centre of the outer cells; elsewhere they run on to the
  // picture's rim, as the board does.
  for (int i = 0; i < p.columns; ++i) {
    const float x = left + (static_cast<float>(i) + 0.5F) * c;
    painter.line({x, p.top_edge ? top + 0.5F * c : top},
                 {x, p.bottom_edge ? top + (static_cast<float>(p.rows) - 0.5F) * c : bottom}, zoom,
                 colours.line);
  }
  for (int j = 0; j < p.rows; ++j) {
    const float y = top + (static_cast<float>(j) + 0.5F) * c;
    painter.line({p.left_edge ? left + 0.5F * c : left, y},
                 {p.right_edge ? left + (static_cast<float>(p.columns) - 0.5F) * c : right, y},
                 zoom, colours.line);
  }
  auto member = [&](std::size_t i) { return i < p.members.size() && p.members[i] != 0; };
  // Fading needs at least one member to stand out; without this test a picture with no members
  // would be dimmed except for the move's stone.
  bool any_member = false;
  for (std::size_t i = 0; i < count; ++i) any_member = any_member || member(i);
  auto centre = [&](std::size_t i) {
    return toolkit::Vec2{left + (static_cast<float>(i % p.columns) + 0.5F) * c,
                         top + (static_cast<float>(i / p.columns) + 0.5F) * c};
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = p.cells[i];
    if (v > 1) continue;
    toolkit::Color fill = v == 0 ? colours.black : colours.white;
    toolkit::Color edge = colours.outline;
    if (any_member && !member(i) && i != p.move_index) {
      fill = times(fill, FADE);
      edge = times(edge, FADE);
    }
    painter.circle_filled(centre(i), 0.46F * c, fill);
    painter.circle_stroke(centre(i), 0.46F * c, zoom, edge);
  }
  // The ring takes the opposite colour to the stone under it, and an index outside the picture or
  // on an empty cell draws none.
  if (p.move_index < count && p.cells[p.move_index] <= 1) {
    painter.circle_stroke(centre(p.move_index), 0.22F * c, 1.5F * zoom,
                          p.cells[p.move_index] == 0 ? colours.white : colours.black);
  }
  return {right - left, bottom - top};
}

void shape_help_ui(toolkit::Context& ui, const ShapePicture& picture, const PictureColours& colours,
                   std::optional<float> max_width) {
  const float z = ui.zoom();
  float width = toolkit::content_region_avail().x;
  if (max_width) width = *max_width * z;
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  const toolkit::Vec2 size = paint_picture(painter, {at.x, at.y}, width, picture, colours, z);
  // Painting does not move the layout cursor, so this reserves the picture's room, at least one
  // pixel each way when nothing was drawn.
  toolkit::dummy({std::max(1.0F, size.x), std::max(1.0F, size.y)});
}

void popup_step(toolkit::Context& ui, const PictureColours& colours) {
  const ShapeHelpRequest* req = ui.memory().get<ShapeHelpRequest>(request_id());
  if (req == nullptr || req->window != ui.window_id()) return;
  const ShapeText text = shape_point_text(req->shape.name);
  const float z = ui.zoom();
  const toolkit::Vec2 pad = toolkit::style().window_padding();
  // Text and picture share the width left between the two paddings; it is in pixels, so it is
  // divided by the zoom for shape_help_ui, which takes points.
  const float inner = POPUP_WIDTH * z - 2 * pad.x;
  toolkit::set_next_window_pos({req->anchor.min.x, req->anchor.max.y + 2 * z});
  toolkit::set_next_window_size_constraints({0, 0}, {POPUP_WIDTH * z, FLT_MAX});
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoFocusOnAppearing | toolkit::WindowFlags::NoNav |
      toolkit::WindowFlags::NoInputs;
  // Stays empty when begin_window returns false; distance_to then gives infinity and only the
  // clicked name can hold the popup open.
  toolkit::Rect popup{};
  if (toolkit::begin_window("##shape_help_popup", nullptr, flags)) {
    toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + inner);
    if (toolkit::Font* bold = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(bold);
    toolkit::text_unformatted(text.name.c_str());
    if (ui.font(toolkit::FontRole::Strong)) toolkit::pop_font();
    toolkit::record_last_item(ui, toolkit::Role::Label, text.name, false, true);
    if (req->shape.picture) shape_help_ui(ui, *req->shape.picture, colours, inner / z);
    if (text.help) {
      toolkit::text_wrapped("%s", text.help->c_str());
      toolkit::record_last_item(ui, toolkit::Role::Label, *text.help, false, true);
    }
    toolkit::pop_text_wrap_pos();
    const toolkit::Vec2 pos = toolkit::window_pos(), size = toolkit::window_size();
    popup = {{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}};
  }
  // Needed whatever begin_window returned, so it stands outside the if.
  toolkit::end_window();
  const toolkit::Vec2 mouse = toolkit::io().mouse_pos();
  // Comes last because req points at the stored request that is removed here. Without a valid
  // mouse position the popup stays.
  if (toolkit::is_mouse_pos_valid(&mouse) &&
      !popup_stays(req->anchor, popup, {mouse.x, mouse.y}, POPUP_REACH * z)) {
    ui.memory().remove(request_id());
  }
}

}  // namespace tavro::ui::review_panels
