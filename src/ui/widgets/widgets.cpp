#include "ui/widgets/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ui/toolkit/imm.h"
#include "ui/toolkit/kept_run.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::panels::widgets {
namespace {

constexpr float ICON_SQUARE = 12;

constexpr float RADIO_SQUARE = 14;

gui::Rect item_rect() { return {gui::item_rect_min(), gui::item_rect_max()}; }

Response response_of_last(bool clicked, bool enabled = true) {
  Response r;
  r.id = gui::last_item_id();
  r.rect = item_rect();
  r.hovered = gui::is_item_hovered();
  r.pressed = gui::is_item_active();
  r.clicked = clicked && enabled;
  r.focused = gui::is_item_focused();
  r.enabled = enabled;
  return r;
}

gui::Color style_color(gui::StyleColor which) {
  const gui::Vec4 c = gui::style_color_vec4(which);
  auto ch = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return gui::premultiply(ch(c.x), ch(c.y), ch(c.z), ch(c.w));
}

// The foreground colour of a widget in its state: the text colour, greyed when disabled.
gui::Color foreground(bool enabled) {
  return style_color(enabled ? gui::StyleColor::Text : gui::StyleColor::TextDisabled);
}

// The weak background of a selectable widget in its state.
gui::Color selectable_fill(const Response& r) {
  if (r.pressed) return style_color(gui::StyleColor::HeaderActive);
  if (r.hovered) return style_color(gui::StyleColor::HeaderHovered);
  return style_color(gui::StyleColor::Header);
}

gui::DrawFlags corner_flags(const Corners& c) {
  gui::DrawFlags f = gui::DrawFlags::None;
  if (c.nw > 0) f |= gui::DrawFlags::RoundCornersTopLeft;
  if (c.ne > 0) f |= gui::DrawFlags::RoundCornersTopRight;
  if (c.sw > 0) f |= gui::DrawFlags::RoundCornersBottomLeft;
  if (c.se > 0) f |= gui::DrawFlags::RoundCornersBottomRight;
  return f == gui::DrawFlags::None ? gui::DrawFlags::RoundCornersNone : f;
}

float corner_radius(const Corners& c) { return std::max({c.nw, c.ne, c.sw, c.se}); }

gui::Rect centred_square(const gui::Rect& in, float side) {
  gui::Vec2 c = in.center();
  return {{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}};
}

// One pass over the text that stops at the width (the font's own measure).
FitText font_fit(gui::Font* font, float size) {
  return [font, size](std::string_view text, float width) -> Fit {
    if (font == nullptr) return {text.size(), 0};
    const char* rest = nullptr;
    const gui::Vec2 s = gui::font_calc_text_size(font, size, width, 0.0F, text.data(),
                                                 text.data() + text.size(), &rest);
    return {static_cast<std::size_t>(rest - text.data()), s.x};
  };
}
FitText current_fit() { return font_fit(gui::current_font(), gui::current_font_size()); }

}  // namespace

icons::TextMeasure icon_text_measure(const gui::Context& ui) {
  return [&ui](std::string_view text, float size) {
    return ui.measure_text(gui::FontRole::Body, text, size);
  };
}

Response icon_button(gui::Context& ui, Icon icon, std::string_view tooltip) {
  gui::push_id("icon_button");
  gui::push_id(static_cast<int>(icon));
  gui::push_style_color(gui::StyleColor::Button, gui::Vec4{0, 0, 0, 0});
  const gui::Vec2 pad = gui::style().frame_padding();
  bool clicked =
      gui::plain_button("##icon", gui::Vec2(ICON_SQUARE + 2 * pad.x, ICON_SQUARE + 2 * pad.y));
  gui::pop_style_color();
  Response r = response_of_last(clicked);
  button_galley(ui, r, tooltip);
  if (gui::is_item_visible()) {
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    icons::paint(painter, centred_square(r.rect, ICON_SQUARE), icon, foreground(true),
                 settings::LabelSequence::Upper, icon_text_measure(ui));
  }
  gui::pop_id();
  gui::pop_id();
  return widget_text(r, tooltip);
}

Response icon_toggle_area(gui::Context& ui, Icon icon, std::string_view label, bool selected,
                          float size) {
  if (!(size > 0) || !std::isfinite(size)) size = 22;
  gui::push_id("icon_toggle");
  gui::push_id(static_cast<int>(icon));
  const bool clicked = gui::invisible_button("##toggle", gui::Vec2(size, size));
  const Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  gui::pop_id();
  gui::pop_id();
  return r;
}

ToggleColours toggle_colours(bool hovered, bool pressed) {
  Response r;
  r.hovered = hovered;
  r.pressed = pressed;
  return {selectable_fill(r), foreground(true)};
}

Response icon_toggle(gui::Context& ui, Icon icon, std::string_view label, bool selected, float size,
                     settings::LabelSequence sequence) {
  const Response r = icon_toggle_area(ui, icon, label, selected, size);
  if (gui::is_item_visible()) {
    const ToggleColours colours = toggle_colours(r.hovered, r.pressed);
    // What it is painted from; the fonts' generation for a letter pictogram's glyph.
    thread_local std::vector<std::byte> inputs;
    inputs.clear();
    gui::add_bytes(inputs, r.rect, icon, selected, r.hovered, colours.fill, colours.foreground,
                   sequence, ui.fonts_generation());
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    painter.kept(ui.memory().get_or_insert<gui::KeptPaint>(kept_toggle_id(r.id)), inputs,
                 [&](gui::Painter& p) {
                   paint_icon_toggle(p, r.rect, icon, selected, r.hovered, colours.fill,
                                     colours.foreground, icon_text_measure(ui), sequence);
                 });
  }
  return r;
}

Response segmented_icons(gui::Context& ui, std::uint8_t position, bool selected, std::uint8_t icon,
                         std::string_view text) {
  const gui::Style style = gui::style();
  const std::string label(text);
  gui::Vec2 ts = label.empty() ? gui::Vec2(0, 0) : gui::calc_text_size(label.c_str());
  SegmentLayout layout =
      segment_layout(icon, {ts.x, ts.y}, {style.frame_padding().x, style.frame_padding().y},
                     style.item_inner_spacing().x);
  gui::push_id("seg_icon");
  gui::push_id(label.c_str());
  gui::push_id(icon);
  bool clicked = gui::invisible_button("##segment", gui::Vec2(layout.size.x, layout.size.y));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (gui::is_item_visible()) {
    const gui::DrawList list = gui::window_draw_list();
    Corners corners = segment_corners(position);
    gui::Color fill = selected    ? selectable_fill(r)
                      : r.pressed ? style_color(gui::StyleColor::ButtonActive)
                      : r.hovered ? style_color(gui::StyleColor::ButtonHovered)
                                  : style_color(gui::StyleColor::Button);
    list.add_rect_filled({r.rect.min.x, r.rect.min.y}, {r.rect.max.x, r.rect.max.y},
                         gui::to_imgui(fill), corner_radius(corners), corner_flags(corners));
    gui::DrawListPainter painter(list, ui);
    gui::Vec2 o = r.rect.min;
    if (layout.icon) {
      gui::Rect sq{{o.x + layout.icon->min.x, o.y + layout.icon->min.y},
                   {o.x + layout.icon->max.x, o.y + layout.icon->max.y}};
      icons::paint(painter, sq, static_cast<Icon>(icon), foreground(true),
                   settings::LabelSequence::Upper, icon_text_measure(ui));
    }
    if (layout.text && !label.empty()) {
      list.add_text({o.x + layout.text->x, o.y + layout.text->y}, gui::to_imgui(foreground(true)),
                    label.c_str());
    }
  }
  gui::pop_id();
  gui::pop_id();
  gui::pop_id();
  return r;
}

Response menu_radio(gui::Context& ui, std::string_view text, bool selected) {
  const std::string label(text);
  const gui::Style style = gui::style();
  gui::Vec2 text_size = gui::calc_text_size(label.c_str());
  float width = RADIO_SQUARE + style.item_inner_spacing().x + text_size.x;
  float height = std::max(RADIO_SQUARE, text_size.y);
  gui::push_id("menu_radio");
  bool clicked = gui::selectable(("##" + label).c_str(), false, gui::SelectableFlags::None,
                                 gui::Vec2(width, height));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (gui::is_item_visible()) {
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    gui::Vec2 c{r.rect.min.x + RADIO_SQUARE / 2, r.rect.center().y};
    paint_radio_mark(painter, c, selected, theme::chrome(ui).accent,
                     style_color(gui::StyleColor::FrameBg), style_color(gui::StyleColor::Border),
                     gui::style().alpha() <= 0);
    gui::window_draw_list().add_text(
        {r.rect.min.x + RADIO_SQUARE + style.item_inner_spacing().x, c.y - text_size.y / 2},
        gui::to_imgui(foreground(true)), label.c_str());
  }
  gui::pop_id();
  return r;
}

void table_cell_text(gui::Context& ui, gui::Painter& painter, const gui::Rect& cell,
                     std::string_view text, gui::Color color) {
  if (text.empty()) return;
  float width = cell.width();
  if (!std::isfinite(width) || !std::isfinite(cell.height())) return;
  gui::Font* font = ui.font(gui::FontRole::Body);
  const float size = gui::FONT_SIZES[static_cast<std::size_t>(gui::FontRole::Body)];
  std::string line = cell_line(text, width, font_fit(font, size));
  if (line.empty()) return;
  float h = size;
  painter.push_clip(cell);
  painter.text({cell.min.x, cell.center().y - h / 2}, gui::FontRole::Body, 0, line, color);
  painter.pop_clip();
}

void table_cell_text(gui::Context& ui, const gui::Rect& cell, std::string_view text,
                     gui::Color color) {
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  table_cell_text(ui, painter, cell, text, color);
}

Response elided_label(gui::Context& ui, bool selected, std::string_view text) {
  const gui::Style style = gui::style();
  float room = gui::content_region_avail().x - 2 * style.frame_padding().x;
  std::string line = cell_line(text, std::max(room, 1.0F), current_fit());
  gui::push_id(std::string(text.substr(0, 256)).c_str());
  bool clicked = gui::selectable((line + "##elided").c_str(), selected);
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, text, selected);
  gui::pop_id();
  return r;
}

Response widget_text(const Response& response, std::string_view tooltip) {
  if (response.hovered && !tooltip.empty()) {
    const std::string t(tooltip);
    gui::set_tooltip("%s", t.c_str());
  }
  return response;
}

void button_galley(gui::Context& ui, const Response& response, std::string_view label) {
  gui::record_last_item(ui, gui::Role::Button, label, true, response.enabled);
}

void selectable_galley(gui::Context& ui, const Response& response, std::string_view label,
                       bool selected) {
  gui::record_last_item(ui, gui::Role::Button, label, true, response.enabled);
  if (gui::AccessNode* node = ui.access().find(response.id)) node->checked = selected;
}

std::optional<std::string> stored_text(const gui::Context& ui, gui::Id id) {
  return ui.memory().copy<std::string>(id);
}

void store_text(gui::Context& ui, gui::Id id, std::string text) {
  ui.memory().put(id, std::move(text));
}

void draw_mesh(gui::DrawList list, const Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  const gui::Vec2 uv = gui::font_tex_uv_white_pixel();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    list.prim_reserve(3, 3);
    auto base = static_cast<gui::DrawIndex>(list.vtx_current_idx());
    for (std::size_t k = 0; k < 3; ++k) {
      std::uint32_t v = mesh.indices[i + k];
      if (v >= mesh.vertices.size()) v = 0;
      const MeshVertex& m = mesh.vertices[v];
      list.prim_write_vtx({m.pos.x, m.pos.y}, uv, gui::to_imgui(m.color));
    }
    list.prim_write_idx(base);
    list.prim_write_idx(static_cast<gui::DrawIndex>(base + 1));
    list.prim_write_idx(static_cast<gui::DrawIndex>(base + 2));
  }
}

}  // namespace tavro::panels::widgets

namespace tavro::panels::theme {
widgets::Chrome chrome(const gui::Context& ui) { return widgets::chrome_of(gui::theme_chrome(ui)); }
}  // namespace tavro::panels::theme
