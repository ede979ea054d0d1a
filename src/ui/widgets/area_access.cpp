#include "ui/widgets/area_access.h"

namespace tavro::ui::widgets::area_draw {
namespace {
toolkit::Id strip_id(std::string_view key) {
  return toolkit::id(toolkit::id("findings_strip"), key);
}
// The stored form: none for an area without a strip.
struct StripEntry {
  std::optional<toolkit::Rect> rect;
};
}  // namespace

bool access_node(toolkit::Context& ui, toolkit::Id body, std::string label,
                 const toolkit::Rect& rect) {
  toolkit::AccessNode node =
      toolkit::make_node(body, toolkit::Role::Group, std::move(label), {}, rect);
  ui.access().add(std::move(node));
  return true;
}

std::uint8_t pressed_button_of(bool over_area, bool primary_down, bool secondary_down) {
  if (!over_area) return PRESSED_NONE;
  if (secondary_down) return PRESSED_SECONDARY;
  if (primary_down) return PRESSED_PRIMARY;
  return PRESSED_NONE;
}

std::uint8_t pressed_button(const toolkit::Context& ui, bool over_area) {
  bool primary = false;
  bool secondary = false;
  for (const auto& e : ui.input().events()) {
    const auto* b = std::get_if<toolkit::PointerButtonEvent>(&e);
    if (b == nullptr || !b->pressed) continue;
    primary = primary || b->button == toolkit::PointerButton::Primary;
    secondary = secondary || b->button == toolkit::PointerButton::Secondary;
  }
  return pressed_button_of(over_area, primary, secondary);
}

StripRect findings_strip_rect(const toolkit::Context& ui, std::string_view area_key) {
  const StripEntry* e = ui.memory().get<StripEntry>(strip_id(area_key));
  if (e == nullptr) return NoEntry{};
  if (!e->rect) return NoStrip{};
  return *e->rect;
}

void store_findings_strip(toolkit::Context& ui, std::string_view area_key,
                          std::optional<toolkit::Rect> strip) {
  ui.memory().put(strip_id(area_key), StripEntry{strip});
}

void store_menu_value(toolkit::Context& ui, toolkit::Id id, std::uint64_t value) {
  ui.memory().put(id, value);
}

std::optional<std::uint64_t> menu_value(const toolkit::Context& ui, toolkit::Id id) {
  return ui.memory().copy<std::uint64_t>(id);
}

toolkit::Id menu_value_id(std::string_view area_key) {
  return toolkit::id(toolkit::id("menu_text_box"), area_key);
}

}  // namespace tavro::ui::widgets::area_draw
