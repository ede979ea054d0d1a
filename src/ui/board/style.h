#pragma once
// ui/board/style.h: the one record every board painter draws with, built from the Theme
// settings whenever they change.
//
// Not here: the painting itself (paint.h), the settings' own defaults and limits (settings/).
//
//   board::BoardStyle style = board::theme_from_settings(settings.display, settings.analysis);
//   board_paint::paint_board(painter, input);   // input.style = &style
//
// Colours are premultiplied 8-bit RGBA (ui/toolkit/color.h); every colour here is opaque.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/color.h"

namespace tavro::settings {
struct DisplaySection;
struct AnalysisSection;
}  // namespace tavro::settings

namespace tavro::ui::board {

enum class StoneRendering : std::uint8_t { Worn = 0, Glossy = 1, Flat = 2 };
enum class LastMoveMark : std::uint8_t { Ring = 0, CornerFlag = 1, Number = 2, None = 3 };

struct BoardStyle {
  std::vector<toolkit::Color> class_colours;  // worst mistake class first, never empty
  toolkit::Color board = toolkit::hex(0xdcb35c);
  toolkit::Color line = toolkit::hex(0x3c2a18);
  toolkit::Color star_point = toolkit::hex(0x3c2a18);
  toolkit::Color black_stone = toolkit::hex(0x1e1e20);
  toolkit::Color white_stone = toolkit::hex(0xeceae4);
  toolkit::Color stone_edge = toolkit::hex(0x0c0c0c);
  toolkit::Color coordinate = toolkit::hex(0x503c24);
  toolkit::Color dark_ownership = toolkit::hex(0x141a2c);   // points Black will own
  toolkit::Color light_ownership = toolkit::hex(0xfaf8ee);  // points White will own
  toolkit::Color policy = toolkit::hex(0x3874e8);
  StoneRendering rendering = StoneRendering::Worn;
  LastMoveMark last_move = LastMoveMark::Ring;

  // The stone radius in cells: 0.48 for flat stones, 0.5 for shaded ones.
  [[nodiscard]] float stone_radius_cells() const {
    return rendering == StoneRendering::Flat ? 0.48F : 0.5F;
  }
  // The colour of a class, the last one for classes beyond the list.
  [[nodiscard]] toolkit::Color class_colour(std::size_t index) const;
  bool operator==(const BoardStyle&) const = default;
};

// The six built-in class colours, worst first.
std::span<const toolkit::Color> default_class_colours();

// The style of a board look, a stone style and a last-move mark named as the settings store them
// ("kaya", "worn", "ring"); unknown names fall back to kaya, worn and ring.
BoardStyle style_from_names(std::string_view board_look, std::string_view stones,
                            std::string_view last_move, std::span<const std::string> class_colours);
// The same from the settings' display and analysis sections.
BoardStyle theme_from_settings(const settings::DisplaySection& display,
                               const settings::AnalysisSection& analysis);

// The class colours of the setting: the defaults for an empty list, else one per entry, an entry
// that is no colour taking the default of its position (#a0a0a0 from the seventh on).
std::vector<toolkit::Color> class_colours(std::span<const std::string> entries);

// A colour with all four channels multiplied by k (NaN counts as 0), rounded half away from zero
// and held to 0..255.
toolkit::Color times(toolkit::Color c, double k);

}  // namespace tavro::ui::board
