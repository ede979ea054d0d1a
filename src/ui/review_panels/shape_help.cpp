// The shape names' labels, the shape's picture and the help popup, drawn with the toolkit.
#include "ui/review_panels/shape_help.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ui/review_panels/labels.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shape_help {

namespace {
constexpr float CELL_MAX = 20;
constexpr float POPUP_WIDTH = 240;
constexpr float POPUP_REACH = 60;
constexpr float FADE = 0.35F;

gui::Color times(gui::Color c, float k) {
  auto ch = [&](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(std::round(v * k), 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

gui::Id request_id() { return gui::id("shape-help-open"); }

std::optional<ShapeHelpRequest> open_request(const gui::Context& ui) {
  return ui.memory().copy<ShapeHelpRequest>(request_id());
}

LabelResponse shape_name_label(gui::Context& ui, const ShapeInfo& shape, const NameLabel& label) {
  LabelResponse r;
  const float w = label.rect.width(), h = label.rect.height();
  if (!(w > 0) || !(h > 0)) return r;
  const gui::Vec2 before = gui::cursor_screen_pos();
  gui::set_cursor_screen_pos({label.rect.min.x, label.rect.min.y});
  const std::string id(label.id);
  gui::invisible_button(id.c_str(), {w, h});
  r.hovered = gui::is_item_hovered();
  r.clicked = gui::is_item_activated();
  r.double_clicked = r.hovered && gui::is_mouse_double_clicked(gui::MouseButton::Left);
  const float z = ui.zoom();
  const std::string shown =
      label.known_width && *label.known_width <= w / z
          ? label.text
          : review_panel::fit_with_ellipsis(label.text, w / z, [&](const auto& s) {
              return ui.measure_text(gui::FontRole::Body, s).x / z;
            });
  gui::record_last_item(ui, label.opens_help ? gui::Role::Button : gui::Role::Label, label.text,
                        label.opens_help, true);
  if (!shown.empty()) {
    gui::DrawList list = gui::window_draw_list();
    const gui::Vec2 size = ui.measure_text(gui::FontRole::Body, shown);
    list.push_clip_rect({label.rect.min.x, label.rect.min.y}, {label.rect.max.x, label.rect.max.y},
                        true);
    if (gui::Font* font = ui.font(gui::FontRole::Body)) gui::push_font(font);
    list.add_text({label.rect.min.x, label.rect.min.y + (h - size.y) * 0.5F},
                  gui::to_imgui(label.colour), shown.c_str());
    if (ui.font(gui::FontRole::Body)) gui::pop_font();
    list.pop_clip_rect();
  }
  if (r.hovered) ui.set_cursor(gui::Cursor::Hand);
  if (r.clicked && label.opens_help)
    ui.memory().put(request_id(), ShapeHelpRequest{shape, label.rect, ui.window_id()});
  gui::set_cursor_screen_pos(before);
  return r;
}

gui::Vec2 paint_picture(gui::Painter& painter, gui::Vec2 top_left, float width,
                        const ShapePicture& p, const PictureColours& colours, float zoom) {
  const std::size_t count = static_cast<std::size_t>(p.columns) * p.rows;
  if (count == 0 || p.cells.size() != count || !(width > 0) || !(zoom > 0)) return {0, 0};
  const float c = std::min(width / p.columns, CELL_MAX * zoom);
  const float left = top_left.x, top = top_left.y;
  const float right = left + p.columns * c, bottom = top + p.rows * c;
  painter.rect_filled({top_left, {right, bottom}}, 3 * zoom, colours.board);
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
  bool any_member = false;
  for (std::size_t i = 0; i < count; ++i) any_member = any_member || member(i);
  auto centre = [&](std::size_t i) {
    return gui::Vec2{left + (static_cast<float>(i % p.columns) + 0.5F) * c,
                     top + (static_cast<float>(i / p.columns) + 0.5F) * c};
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = p.cells[i];
    if (v > 1) continue;
    gui::Color fill = v == 0 ? colours.black : colours.white;
    gui::Color edge = colours.outline;
    if (any_member && !member(i) && i != p.move_index) {
      fill = times(fill, FADE);
      edge = times(edge, FADE);
    }
    painter.circle_filled(centre(i), 0.46F * c, fill);
    painter.circle_stroke(centre(i), 0.46F * c, zoom, edge);
  }
  if (p.move_index < count && p.cells[p.move_index] <= 1) {
    painter.circle_stroke(centre(p.move_index), 0.22F * c, 1.5F * zoom,
                          p.cells[p.move_index] == 0 ? colours.white : colours.black);
  }
  return {right - left, bottom - top};
}

void shape_help_ui(gui::Context& ui, const ShapePicture& picture, const PictureColours& colours,
                   std::optional<float> max_width) {
  const float z = ui.zoom();
  float width = gui::content_region_avail().x;
  if (max_width) width = *max_width * z;
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  const gui::Vec2 size = paint_picture(painter, {at.x, at.y}, width, picture, colours, z);
  gui::dummy({std::max(1.0F, size.x), std::max(1.0F, size.y)});
}

void popup_step(gui::Context& ui, const PictureColours& colours) {
  const ShapeHelpRequest* req = ui.memory().get<ShapeHelpRequest>(request_id());
  if (req == nullptr || req->window != ui.window_id()) return;
  const ShapeText text = shape_point_text(req->shape.name);
  const float z = ui.zoom();
  const gui::Vec2 pad = gui::style().window_padding();
  const float inner = POPUP_WIDTH * z - 2 * pad.x;
  gui::set_next_window_pos({req->anchor.min.x, req->anchor.max.y + 2 * z});
  gui::set_next_window_size_constraints({0, 0}, {POPUP_WIDTH * z, FLT_MAX});
  const gui::WindowFlags flags =
      gui::WindowFlags::NoDecoration | gui::WindowFlags::NoMove |
      gui::WindowFlags::NoSavedSettings | gui::WindowFlags::AlwaysAutoResize |
      gui::WindowFlags::NoFocusOnAppearing | gui::WindowFlags::NoNav | gui::WindowFlags::NoInputs;
  gui::Rect popup{};
  if (gui::begin_window("##shape_help_popup", nullptr, flags)) {
    gui::push_text_wrap_pos(gui::cursor_pos_x() + inner);
    if (gui::Font* bold = ui.font(gui::FontRole::Strong)) gui::push_font(bold);
    gui::text_unformatted(text.name.c_str());
    if (ui.font(gui::FontRole::Strong)) gui::pop_font();
    gui::record_last_item(ui, gui::Role::Label, text.name, false, true);
    if (req->shape.picture) shape_help_ui(ui, *req->shape.picture, colours, inner / z);
    if (text.help) {
      gui::text_wrapped("%s", text.help->c_str());
      gui::record_last_item(ui, gui::Role::Label, *text.help, false, true);
    }
    gui::pop_text_wrap_pos();
    const gui::Vec2 pos = gui::window_pos(), size = gui::window_size();
    popup = {{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}};
  }
  gui::end_window();
  const gui::Vec2 mouse = gui::io().mouse_pos();
  if (gui::is_mouse_pos_valid(&mouse) &&
      !popup_stays(req->anchor, popup, {mouse.x, mouse.y}, POPUP_REACH * z)) {
    ui.memory().remove(request_id());
  }
}

}  // namespace tavro::shape_help
