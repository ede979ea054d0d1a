#pragma once
// ui/widgets/area_access.h: what an area's body asks of the toolkit once a frame — its node for
// assistive technology, the pointer button that went down over it, where its findings strip was
// drawn, and one value its context menu keeps between frames.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/toolkit/context.h"

namespace tavro::ui::widgets::area_draw {

// Announces the area body `body` with its label and rectangle; true when the accessibility tree
// took it.
bool access_node(toolkit::Context& ui, toolkit::Id body, std::string label,
                 const toolkit::Rect& rect);

// Which button went down over the area this frame: 1 secondary, 0 primary, 255 none (also when
// the pointer is not over it). The secondary button wins when both went down.
inline constexpr std::uint8_t PRESSED_PRIMARY = 0;
inline constexpr std::uint8_t PRESSED_SECONDARY = 1;
inline constexpr std::uint8_t PRESSED_NONE = 255;
std::uint8_t pressed_button(const toolkit::Context& ui, bool over_area);
// The same decision from what went down.
std::uint8_t pressed_button_of(bool over_area, bool primary_down, bool secondary_down);

// Where an area's findings strip was drawn this frame: no entry, an entry saying there is none,
// or its rectangle.
struct NoEntry {
  bool operator==(const NoEntry&) const = default;
};
struct NoStrip {
  bool operator==(const NoStrip&) const = default;
};
using StripRect = std::variant<NoEntry, NoStrip, toolkit::Rect>;
StripRect findings_strip_rect(const toolkit::Context& ui, std::string_view area_key);
// Written by the drawing of the area bodies each frame (none: the area has no strip).
void store_findings_strip(toolkit::Context& ui, std::string_view area_key,
                          std::optional<toolkit::Rect> strip);

// One value kept between frames for the area's context menu.
void store_menu_value(toolkit::Context& ui, toolkit::Id id, std::uint64_t value);
std::optional<std::uint64_t> menu_value(const toolkit::Context& ui, toolkit::Id id);
// The id the area body keeps its menu's value under: ("menu_text_box", key).
toolkit::Id menu_value_id(std::string_view area_key);

}  // namespace tavro::ui::widgets::area_draw
