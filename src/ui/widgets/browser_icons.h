#pragma once
// ui/widgets/browser_icons.h: the file browser's icons (Icon::Folder … Icon::Drive), reached
// through icons::paint. They are addressed by byte: the icon's index plus 5 (Folder is 120,
// Drive 134).

#include <cstdint>

#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::widgets::browser_icons {

inline constexpr std::uint8_t FIRST_BYTE = 120;
inline constexpr std::uint8_t LAST_BYTE = 134;
// The byte of a browser icon.
constexpr std::uint8_t byte_of(Icon icon) { return static_cast<std::uint8_t>(icon) + 5; }

// Draws the icon of `byte` centred on (cx, cy) with half-size r; other bytes draw nothing.
void paint(toolkit::Painter& painter, std::uint8_t byte, toolkit::Color color, float cx, float cy,
           float r);

}  // namespace tavro::ui::widgets::browser_icons
