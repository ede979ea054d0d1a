#include "ui/widgets/widgets.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::panels::widgets {
namespace {

constexpr float ICON_SQUARE = 12;

constexpr float RADIO_SQUARE = 14;

gui::Rect item_rect() {
  ImVec2 a = ImGui::GetItemRectMin();
  ImVec2 b = ImGui::GetItemRectMax();
  return {{a.x, a.y}, {b.x, b.y}};
}

Response response_of_last(bool clicked, bool enabled = true) {
  Response r;
  r.id = gui::last_item_id();
  r.rect = item_rect();
  r.hovered = ImGui::IsItemHovered();
  r.pressed = ImGui::IsItemActive();
  r.clicked = clicked && enabled;
  r.focused = ImGui::IsItemFocused();
  r.enabled = enabled;
  return r;
}

gui::Color style_color(ImGuiCol which) {
  ImVec4 c = ImGui::GetStyleColorVec4(which);
  auto ch = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return gui::premultiply(ch(c.x), ch(c.y), ch(c.z), ch(c.w));
}

// The foreground colour of a widget in its state: the text colour, greyed when disabled.
gui::Color foreground(bool enabled) {
  return style_color(enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled);
}

// The weak background of a selectable widget in its state.
gui::Color selectable_fill(const Response& r) {
  if (r.pressed) return style_color(ImGuiCol_HeaderActive);
  if (r.hovered) return style_color(ImGuiCol_HeaderHovered);
  return style_color(ImGuiCol_Header);
}

ImDrawFlags corner_flags(const Corners& c) {
  ImDrawFlags f = 0;
  if (c.nw > 0) f |= ImDrawFlags_RoundCornersTopLeft;
  if (c.ne > 0) f |= ImDrawFlags_RoundCornersTopRight;
  if (c.sw > 0) f |= ImDrawFlags_RoundCornersBottomLeft;
  if (c.se > 0) f |= ImDrawFlags_RoundCornersBottomRight;
  return f == 0 ? ImDrawFlags_RoundCornersNone : f;
}

float corner_radius(const Corners& c) { return std::max({c.nw, c.ne, c.sw, c.se}); }

gui::Rect centred_square(const gui::Rect& in, float side) {
  gui::Vec2 c = in.center();
  return {{c.x - side / 2, c.y - side / 2}, {c.x + side / 2, c.y + side / 2}};
}

// One pass over the text that stops at the width (the font's own measure).
FitText font_fit(ImFont* font, float size) {
  return [font, size](std::string_view text, float width) -> Fit {
    if (font == nullptr) return {text.size(), 0};
    const char* rest = nullptr;
    ImVec2 s =
        font->CalcTextSizeA(size, width, 0.0F, text.data(), text.data() + text.size(), &rest);
    return {static_cast<std::size_t>(rest - text.data()), s.x};
  };
}
FitText current_fit() { return font_fit(ImGui::GetFont(), ImGui::GetFontSize()); }

}  // namespace

icons::TextMeasure icon_text_measure(const gui::Context& ui) {
  return [&ui](std::string_view text, float size) {
    return ui.measure_text(gui::FontRole::Body, text, size);
  };
}

Response icon_button(gui::Context& ui, Icon icon, std::string_view tooltip) {
  ImGui::PushID("icon_button");
  ImGui::PushID(static_cast<int>(icon));
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  const ImVec2 pad = ImGui::GetStyle().FramePadding;
  bool clicked = ImGui::Button("##icon", ImVec2(ICON_SQUARE + 2 * pad.x, ICON_SQUARE + 2 * pad.y));
  ImGui::PopStyleColor();
  Response r = response_of_last(clicked);
  button_galley(ui, r, tooltip);
  if (ImGui::IsItemVisible()) {
    gui::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    icons::paint(painter, centred_square(r.rect, ICON_SQUARE), icon, foreground(true),
                 settings::LabelSequence::Upper, icon_text_measure(ui));
  }
  ImGui::PopID();
  ImGui::PopID();
  return widget_text(r, tooltip);
}

Response icon_toggle(gui::Context& ui, Icon icon, std::string_view label, bool selected,
                     float size) {
  if (!(size > 0) || !std::isfinite(size)) size = 22;
  ImGui::PushID("icon_toggle");
  ImGui::PushID(static_cast<int>(icon));
  bool clicked = ImGui::InvisibleButton("##toggle", ImVec2(size, size));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (ImGui::IsItemVisible()) {
    gui::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    paint_icon_toggle(painter, r.rect, icon, selected, r.hovered, selectable_fill(r),
                      foreground(true), icon_text_measure(ui));
  }
  ImGui::PopID();
  ImGui::PopID();
  return r;
}

Response segmented_icons(gui::Context& ui, std::uint8_t position, bool selected, std::uint8_t icon,
                         std::string_view text) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const std::string label(text);
  ImVec2 ts = label.empty() ? ImVec2(0, 0) : ImGui::CalcTextSize(label.c_str());
  SegmentLayout layout = segment_layout(
      icon, {ts.x, ts.y}, {style.FramePadding.x, style.FramePadding.y}, style.ItemInnerSpacing.x);
  ImGui::PushID("seg_icon");
  ImGui::PushID(label.c_str());
  ImGui::PushID(icon);
  bool clicked = ImGui::InvisibleButton("##segment", ImVec2(layout.size.x, layout.size.y));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (ImGui::IsItemVisible()) {
    ImDrawList* list = ImGui::GetWindowDrawList();
    Corners corners = segment_corners(position);
    gui::Color fill = selected    ? selectable_fill(r)
                      : r.pressed ? style_color(ImGuiCol_ButtonActive)
                      : r.hovered ? style_color(ImGuiCol_ButtonHovered)
                                  : style_color(ImGuiCol_Button);
    list->AddRectFilled({r.rect.min.x, r.rect.min.y}, {r.rect.max.x, r.rect.max.y},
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
      list->AddText({o.x + layout.text->x, o.y + layout.text->y}, gui::to_imgui(foreground(true)),
                    label.c_str());
    }
  }
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
  return r;
}

Response menu_radio(gui::Context& ui, std::string_view text, bool selected) {
  const std::string label(text);
  const ImGuiStyle& style = ImGui::GetStyle();
  ImVec2 text_size = ImGui::CalcTextSize(label.c_str());
  float width = RADIO_SQUARE + style.ItemInnerSpacing.x + text_size.x;
  float height = std::max(RADIO_SQUARE, text_size.y);
  ImGui::PushID("menu_radio");
  bool clicked = ImGui::Selectable(("##" + label).c_str(), false, 0, ImVec2(width, height));
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, label, selected);
  if (ImGui::IsItemVisible()) {
    gui::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    gui::Vec2 c{r.rect.min.x + RADIO_SQUARE / 2, r.rect.center().y};
    paint_radio_mark(painter, c, selected, theme::chrome(ui).accent, style_color(ImGuiCol_FrameBg),
                     style_color(ImGuiCol_Border), ImGui::GetStyle().Alpha <= 0);
    ImGui::GetWindowDrawList()->AddText(
        {r.rect.min.x + RADIO_SQUARE + style.ItemInnerSpacing.x, c.y - text_size.y / 2},
        gui::to_imgui(foreground(true)), label.c_str());
  }
  ImGui::PopID();
  return r;
}

void table_cell_text(gui::Context& ui, gui::Painter& painter, const gui::Rect& cell,
                     std::string_view text, gui::Color color) {
  if (text.empty()) return;
  float width = cell.width();
  if (!std::isfinite(width) || !std::isfinite(cell.height())) return;
  ImFont* font = ui.font(gui::FontRole::Body);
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
  gui::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
  table_cell_text(ui, painter, cell, text, color);
}

Response elided_label(gui::Context& ui, bool selected, std::string_view text) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float room = ImGui::GetContentRegionAvail().x - 2 * style.FramePadding.x;
  std::string line = cell_line(text, std::max(room, 1.0F), current_fit());
  ImGui::PushID(std::string(text.substr(0, 256)).c_str());
  bool clicked = ImGui::Selectable((line + "##elided").c_str(), selected);
  Response r = response_of_last(clicked);
  selectable_galley(ui, r, text, selected);
  ImGui::PopID();
  return r;
}

Response widget_text(const Response& response, std::string_view tooltip) {
  if (response.hovered && !tooltip.empty()) {
    const std::string t(tooltip);
    ImGui::SetTooltip("%s", t.c_str());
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

void draw_mesh(ImDrawList* list, const Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    list->PrimReserve(3, 3);
    auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
    for (std::size_t k = 0; k < 3; ++k) {
      std::uint32_t v = mesh.indices[i + k];
      if (v >= mesh.vertices.size()) v = 0;
      const MeshVertex& m = mesh.vertices[v];
      list->PrimWriteVtx({m.pos.x, m.pos.y}, uv, gui::to_imgui(m.color));
    }
    list->PrimWriteIdx(base);
    list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
    list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
  }
}

}  // namespace tavro::panels::widgets

namespace tavro::panels::theme {
widgets::Chrome chrome(const gui::Context& ui) { return widgets::chrome_of(gui::theme_chrome(ui)); }
}  // namespace tavro::panels::theme
