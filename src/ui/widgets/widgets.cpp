/*
 * Builds the interactive widgets on the immediate-mode toolkit: icon buttons, toggles, joined
 * segments, radio rows, elided labels and table cells. An interactive widget submits an item under
 * its own id scope, reads that item's state into a Response, records it for the access tree and,
 * where it has its own look, paints over the item's rectangle if visible. These steps depend on
 * the toolkit's notion of the last item, so no other item may be submitted between them. Layout
 * and text cutting come from the widget rules; colours come from the current style and theme.
 */
#include "ui/widgets/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::widgets::widgets {
namespace {

constexpr float ICON_SQUARE = 12;

constexpr float RADIO_SQUARE = 14;

toolkit::Rect item_rect() { return {toolkit::item_rect_min(), toolkit::item_rect_max()}; }

// Call this straight after submitting the item, as each query refers to the last one. A click on a
// disabled widget is reported as no click.
Response response_of_last(bool clicked, bool enabled = true) {
  Response r;
  r.id = toolkit::last_item_id();
  r.rect = item_rect();
  r.hovered = toolkit::is_item_hovered();
  r.pressed = toolkit::is_item_active();
  r.clicked = clicked && enabled;
  r.focused = toolkit::is_item_focused();
  r.enabled = enabled;
  return r;
}

toolkit::Color style_color(toolkit::StyleColor which) {
  const toolkit::Vec4 c = toolkit::style_color_vec4(which);
  auto ch = [](float v) {
    // Clamping first keeps the cast within a byte, and adding 0.5 rounds to the nearest value: 0.5
    // becomes 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return toolkit::premultiply(ch(c.x), ch(c.y), ch(c.z), ch(c.w));
}

// The foreground colour of a widget in its state: the text colour, greyed when disabled.
toolkit::Color foreground(bool enabled) {
  return style_color(enabled ? toolkit::StyleColor::Text : toolkit::StyleColor::TextDisabled);
}

// The weak background of a selectable widget in its state.
toolkit::Color selectable_fill(const Response& r) {
  // Pressed is tested before hovered because a held widget is usually under the pointer too, and
  // would otherwise never show its active colour.
  if (r.pressed) return style_color(toolkit::StyleColor::HeaderActive);
  if (r.hovered) return style_color(toolkit::StyleColor::HeaderHovered);
  return style_color(toolkit::StyleColor::Header);
}

toolkit::DrawFlags corner_flags(const Corners& c) {
  toolkit::DrawFlags f = toolkit::DrawFlags::None;
  if (c.nw > 0) f |= toolkit::DrawFlags::RoundCornersTopLeft;
  if (c.ne > 0) f |= toolkit::DrawFlags::RoundCornersTopRight;
  if (c.sw > 0) f |= toolkit::DrawFlags::RoundCornersBottomLeft;
  if (c.se > 0) f |= toolkit::DrawFlags::RoundCornersBottomRight;
  // Dear ImGui takes the absence of corner flags as a request to round every corner, so square
  // corners have to be asked for explicitly.
  return f == toolkit::DrawFlags::None ? toolkit::DrawFlags::RoundCornersNone : f;
}

// A rectangle is drawn with one radius, and corner_flags picks the corners that get it. A First
// segment {4, 0, 4, 0} gives radius 4 on the two left corners.
float corner_radius(const Corners& c) { return std::max({c.nw, c.ne, c.sw, c.se}); }

toolkit::Rect centred_square(const toolkit::Rect& in, float side) {
  toolkit::Vec2 c = in.center();
  return {{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}};
}

// One pass over the text that stops at the width (the font's own measure).
FitText font_fit(toolkit::Font* font, float size) {
  return [font, size](std::string_view text, float width) -> Fit {
    // Without a font everything counts as fitting at width 0, so cell_line leaves a text within
    // its byte limit uncut.
    if (font == nullptr) return {text.size(), 0};
    const char* rest = nullptr;
    // The measure stops at the width and leaves rest at the first byte that did not fit; its
    // distance from the start is the byte count. The 0 turns wrapping off, keeping the text on one
    // line.
    const toolkit::Vec2 s = toolkit::font_calc_text_size(font, size, width, 0.0F, text.data(),
                                                         text.data() + text.size(), &rest);
    return {static_cast<std::size_t>(rest - text.data()), s.x};
  };
}
// For labels the toolkit draws in its current font; table cells measure with the Body font
// instead.
FitText current_fit() { return font_fit(toolkit::current_font(), toolkit::current_font_size()); }

}  // namespace

icons::TextMeasure icon_text_measure(const toolkit::Context& ui) {
  // The function holds a reference to ui, so it must not outlive the context.
  return [&ui](std::string_view text, float size) {
    return ui.measure_text(toolkit::FontRole::Body, text, size);
  };
}

Response icon_button(toolkit::Context& ui, Icon icon, std::string_view tooltip) {
  toolkit::push_id("icon_button");
  // The icon is part of the id because the "##icon" label is the same for each button. Two buttons
  // with the same icon need different id scopes around them.
  toolkit::push_id(static_cast<int>(icon));
  // Clears only the resting background; the hovered and pressed colours still show. The pop has to
  // follow the button directly, or later buttons would lose their background too.
  toolkit::push_style_color(toolkit::StyleColor::Button, toolkit::Vec4{0, 0, 0, 0});
  const toolkit::Vec2 pad = toolkit::style().frame_padding();
  bool clicked = toolkit::plain_button(
      "##icon", toolkit::Vec2(ICON_SQUARE + 2 * pad.x, ICON_SQUARE + 2 * pad.y));
  toolkit::pop_style_color();
  Response r = response_of_last(clicked);
  button_galley(ui, r, tooltip);
  // The icon is painted after the button, which draws its own background and would otherwise cover
  // it.
  if (toolkit::is_item_visible()) {
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    icons::paint(painter, centred_square(r.rect, ICON_SQUARE), icon, foreground(true),
                 settings::LabelSequence::Upper, icon_text_measure(ui));
  }
  toolkit::pop_id();
  toolkit::pop_id();
  return widget_text(r, tooltip);
}

Response icon_toggle_area(toolkit::Context& ui, Icon icon, std::string_view label, bool selected,
                          float size) {
  // Zero, negative, NaN and infinite sizes fall back to 22 points, so the toolkit receives a
  // usable size.
  if (!(size > 0) || !std::isfinite(size)) size = 22;
  toolkit::push_id("icon_toggle");
  toolkit::push_id(static_cast<int>(icon));
  // The item takes clicks but draws nothing, which leaves the look to the caller; icon_toggle is
  // one such caller.
  const bool clicked = toolkit::invisible_button("##toggle", toolkit::Vec2(size, size));
  const Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  toolkit::pop_id();
  toolkit::pop_id();
  return r;
}

ToggleColours toggle_colours(bool hovered, bool pressed) {
  // A blank Response carries just the two flags selectable_fill reads, so the colours can be had
  // without a live item.
  Response r;
  r.hovered = hovered;
  r.pressed = pressed;
  return {selectable_fill(r), foreground(true)};
}

Response icon_toggle(toolkit::Context& ui, Icon icon, std::string_view label, bool selected,
                     float size, settings::LabelSequence sequence) {
  const Response r = icon_toggle_area(ui, icon, label, selected, size);
  // Still asks about the toggle, since icon_toggle_area submits no item after it.
  if (toolkit::is_item_visible()) {
    const ToggleColours colours = toggle_colours(r.hovered, r.pressed);
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    paint_icon_toggle(painter, r.rect, icon, selected, r.hovered, colours.fill, colours.foreground,
                      icon_text_measure(ui), sequence);
  }
  return r;
}

Response segmented_icons(toolkit::Context& ui, std::uint8_t position, bool selected,
                         std::uint8_t icon, std::string_view text) {
  const toolkit::Style style = toolkit::style();
  // A copy, because the toolkit calls below take null-terminated text and a string_view need not
  // end in a null.
  const std::string label(text);
  // An empty label counts as 0 by 0, so an icon-only segment takes its height from the 12-point
  // icon and not from a line of text.
  toolkit::Vec2 ts = label.empty() ? toolkit::Vec2(0, 0) : toolkit::calc_text_size(label.c_str());
  SegmentLayout layout =
      segment_layout(icon, {ts.x, ts.y}, {style.frame_padding().x, style.frame_padding().y},
                     style.item_inner_spacing().x);
  toolkit::push_id("seg_icon");
  toolkit::push_id(label.c_str());
  toolkit::push_id(icon);
  bool clicked =
      toolkit::invisible_button("##segment", toolkit::Vec2(layout.size.x, layout.size.y));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (toolkit::is_item_visible()) {
    const toolkit::DrawList list = toolkit::window_draw_list();
    Corners corners = segment_corners(position);
    // Selection comes first: a selected segment uses the header colours in all its states, an
    // unselected one the button colours.
    toolkit::Color fill = selected    ? selectable_fill(r)
                          : r.pressed ? style_color(toolkit::StyleColor::ButtonActive)
                          : r.hovered ? style_color(toolkit::StyleColor::ButtonHovered)
                                      : style_color(toolkit::StyleColor::Button);
    // Drawn on the list directly because the rounding differs by corner, which needs the corner
    // flags.
    list.add_rect_filled({r.rect.min.x, r.rect.min.y}, {r.rect.max.x, r.rect.max.y},
                         toolkit::to_imgui(fill), corner_radius(corners), corner_flags(corners));
    toolkit::DrawListPainter painter(list, ui);
    toolkit::Vec2 o = r.rect.min;
    // Set only for a byte below ICON_COUNT, so NO_ICON never reaches the cast to Icon. The layout
    // is relative, hence the added offset o.
    if (layout.icon) {
      toolkit::Rect sq{{o.x + layout.icon->min.x, o.y + layout.icon->min.y},
                       {o.x + layout.icon->max.x, o.y + layout.icon->max.y}};
      icons::paint(painter, sq, static_cast<Icon>(icon), foreground(true),
                   settings::LabelSequence::Upper, icon_text_measure(ui));
    }
    if (layout.text && !label.empty()) {
      list.add_text({o.x + layout.text->x, o.y + layout.text->y},
                    toolkit::to_imgui(foreground(true)), label.c_str());
    }
  }
  toolkit::pop_id();
  toolkit::pop_id();
  toolkit::pop_id();
  return r;
}

Response menu_radio(toolkit::Context& ui, std::string_view text, bool selected) {
  const std::string label(text);
  const toolkit::Style style = toolkit::style();
  toolkit::Vec2 text_size = toolkit::calc_text_size(label.c_str());
  float width = RADIO_SQUARE + style.item_inner_spacing().x + text_size.x;
  float height = std::max(RADIO_SQUARE, text_size.y);
  toolkit::push_id("menu_radio");
  // Text after "##" serves as the id and isn't shown, so the row only handles the pointer and its
  // highlight while mark and label are painted below. It is passed as unselected because the mark
  // shows the selection. Rows with equal text in one id scope would share an id.
  bool clicked = toolkit::selectable(("##" + label).c_str(), false, toolkit::SelectableFlags::None,
                                     toolkit::Vec2(width, height));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (toolkit::is_item_visible()) {
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    // The mark sits in the middle of the 14-point square at the row's left, 7 points in, and the
    // label starts after that square and the inner spacing.
    toolkit::Vec2 c{r.rect.min.x + RADIO_SQUARE / 2, r.rect.center().y};
    paint_radio_mark(painter, c, selected, theme::chrome(ui).accent,
                     style_color(toolkit::StyleColor::FrameBg),
                     style_color(toolkit::StyleColor::Border), toolkit::style().alpha() <= 0);
    toolkit::window_draw_list().add_text(
        {r.rect.min.x + RADIO_SQUARE + style.item_inner_spacing().x, c.y - text_size.y / 2},
        toolkit::to_imgui(foreground(true)), label.c_str());
  }
  toolkit::pop_id();
  return r;
}

void table_cell_text(toolkit::Context& ui, toolkit::Painter& painter, const toolkit::Rect& cell,
                     std::string_view text, toolkit::Color color) {
  if (text.empty()) return;
  float width = cell.width();
  if (!std::isfinite(width) || !std::isfinite(cell.height())) return;
  toolkit::Font* font = ui.font(toolkit::FontRole::Body);
  const float size = toolkit::FONT_SIZES[static_cast<std::size_t>(toolkit::FontRole::Body)];
  // The line is cut with the Body font at its table size, matching the role it is painted in
  // below; another font would cut it in the wrong place.
  std::string line = cell_line(text, width, font_fit(font, size));
  if (line.empty()) return;
  float h = size;
  painter.push_clip(cell);
  // Centred by the font size, not by a measured height: a 14-point line in a 20-point cell starts
  // 3 points below the top.
  painter.text({cell.min.x, cell.center().y - h / 2}, toolkit::FontRole::Body, 0, line, color);
  painter.pop_clip();
}

void table_cell_text(toolkit::Context& ui, const toolkit::Rect& cell, std::string_view text,
                     toolkit::Color color) {
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  table_cell_text(ui, painter, cell, text, color);
}

Response elided_label(toolkit::Context& ui, bool selected, std::string_view text) {
  const toolkit::Style style = toolkit::style();
  float room = toolkit::content_region_avail().x - 2 * style.frame_padding().x;
  // At least 1 point, so a column narrower than its padding still gives cell_line a positive width
  // to work with.
  std::string line = cell_line(text, std::max(room, 1.0F), current_fit());
  // The id scope comes from the full text, so labels that are cut to the same visible line stay
  // apart as long as their first 256 bytes differ. The limit bounds the copy for long texts.
  toolkit::push_id(std::string(text.substr(0, 256)).c_str());
  bool clicked = toolkit::selectable((line + "##elided").c_str(), selected);
  Response r = response_of_last(clicked);
  // Records the full text, not the cut line, so the access tree keeps what the cell can't show.
  selectable_galley(ui, r, text, selected);
  toolkit::pop_id();
  return r;
}

Response widget_text(const Response& response, std::string_view tooltip) {
  if (response.hovered && !tooltip.empty()) {
    const std::string t(tooltip);
    // The text goes in as an argument and not as the format, so a percent sign in a tooltip is
    // printed as it is.
    toolkit::set_tooltip("%s", t.c_str());
  }
  return response;
}

void button_galley(toolkit::Context& ui, const Response& response, std::string_view label) {
  toolkit::record_last_item(ui, toolkit::Role::Button, label, true, response.enabled);
}

void selectable_galley(toolkit::Context& ui, const Response& response, std::string_view label,
                       bool selected) {
  toolkit::record_last_item(ui, toolkit::Role::Button, label, true, response.enabled);
  // The node exists only once the item is recorded, so this comes second; if none is found, the
  // checked state is left out.
  if (toolkit::AccessNode* node = ui.access().find(response.id)) node->checked = selected;
}

std::optional<std::string> stored_text(const toolkit::Context& ui, toolkit::Id id) {
  return ui.memory().copy<std::string>(id);
}

void store_text(toolkit::Context& ui, toolkit::Id id, std::string text) {
  ui.memory().put(id, std::move(text));
}

void draw_mesh(toolkit::DrawList list, const Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  // The texture coordinate of a white pixel makes the triangles show their plain vertex colours.
  const toolkit::Vec2 uv = toolkit::font_tex_uv_white_pixel();
  // Each triangle gets three vertices of its own: the four triangles between two curve points
  // write 12 vertices, not the mesh's 6. One or two leftover indices at the end are ignored.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    list.prim_reserve(3, 3);
    // Read after the reservation, which may start a new vertex range, and before the writes, which
    // advance the counter.
    auto base = static_cast<toolkit::DrawIndex>(list.vtx_current_idx());
    for (std::size_t k = 0; k < 3; ++k) {
      std::uint32_t v = mesh.indices[i + k];
      // An index out of range falls back to the first vertex, which exists because an empty mesh
      // returned above.
      if (v >= mesh.vertices.size()) v = 0;
      const MeshVertex& m = mesh.vertices[v];
      list.prim_write_vtx({m.pos.x, m.pos.y}, uv, toolkit::to_imgui(m.color));
    }
    list.prim_write_idx(base);
    list.prim_write_idx(static_cast<toolkit::DrawIndex>(base + 1));
    list.prim_write_idx(static_cast<toolkit::DrawIndex>(base + 2));
  }
}

}  // namespace tavro::ui::widgets::widgets

namespace tavro::ui::widgets::theme {
widgets::Chrome chrome(const toolkit::Context& ui) {
  // Nothing is kept between calls, so the colours follow the theme that the context reports at
  // that moment.
  return widgets::chrome_of(toolkit::theme_chrome(ui));
}
}  // namespace tavro::ui::widgets::theme
