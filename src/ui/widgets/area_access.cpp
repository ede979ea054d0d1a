#include "ui/widgets/area_access.h"

namespace tavro::panels::area_draw {
namespace {
gui::Id strip_id(std::string_view key) { return gui::id(gui::id("findings_strip"), key); }
// The stored form: none for an area without a strip.
struct StripEntry {
  std::optional<gui::Rect> rect;
};
}  // namespace

bool access_node(gui::Context& ui, gui::Id body, std::string label, const gui::Rect& rect) {
  gui::AccessNode node = gui::make_node(body, gui::Role::Group, std::move(label), {}, rect);
  ui.access().add(std::move(node));
  return true;
}

std::uint8_t pressed_button_of(bool over_area, bool primary_down, bool secondary_down) {
  if (!over_area) return PRESSED_NONE;
  if (secondary_down) return PRESSED_SECONDARY;
  if (primary_down) return PRESSED_PRIMARY;
  return PRESSED_NONE;
}

std::uint8_t pressed_button(const gui::Context& ui, bool over_area) {
  bool primary = false;
  bool secondary = false;
  for (const auto& e : ui.input().events()) {
    const auto* b = std::get_if<gui::PointerButtonEvent>(&e);
    if (b == nullptr || !b->pressed) continue;
    primary = primary || b->button == gui::PointerButton::Primary;
    secondary = secondary || b->button == gui::PointerButton::Secondary;
  }
  return pressed_button_of(over_area, primary, secondary);
}

StripRect findings_strip_rect(const gui::Context& ui, std::string_view area_key) {
  const StripEntry* e = ui.memory().get<StripEntry>(strip_id(area_key));
  if (e == nullptr) return NoEntry{};
  if (!e->rect) return NoStrip{};
  return *e->rect;
}

void store_findings_strip(gui::Context& ui, std::string_view area_key,
                          std::optional<gui::Rect> strip) {
  ui.memory().put(strip_id(area_key), StripEntry{strip});
}

void store_menu_value(gui::Context& ui, gui::Id id, std::uint64_t value) {
  ui.memory().put(id, value);
}

std::optional<std::uint64_t> menu_value(const gui::Context& ui, gui::Id id) {
  return ui.memory().copy<std::uint64_t>(id);
}

gui::Id menu_value_id(std::string_view area_key) {
  return gui::id(gui::id("menu_text_box"), area_key);
}

}  // namespace tavro::panels::area_draw
