#pragma once
// ui/board_area/hover_text.h: what the Count tool says about the point under the pointer (the
// Count window shows it in small print), and the entries of the influence key.
//
// Not here: the Count window itself (ui/board_panels/count_window.h), the count's figures
// (goscorer).
//
//   CountHover h{.status = PointStatus::Territory, .owner = Owner::Black};
//   std::string text = board_frame::count_hover_text(h);   // "Black's territory"
#include <cstdint>
#include <optional>
#include <string>

namespace tavro::ui::board_area {

enum class PointStatus : std::uint8_t { Nothing, Territory, Dead, Neutral, Seki };
enum class Owner : std::uint8_t { None, Black, White };

// What a click on the stone under the pointer would do.
struct CountClick {
  bool kill = true;          // marks stones dead; false brings them back
  std::uint32_t stones = 0;  // how many stones it changes
  std::uint32_t chain = 0;   // the stones of the stone's own chain
  bool shift = false;        // Shift held (one chain)
};

struct CountHover {
  PointStatus status = PointStatus::Nothing;
  Owner owner = Owner::None;
  bool territory_scoring = true;
  std::optional<CountClick> click;  // set when the pointer is on a stone
};

// One to three lines joined by line feeds, empty when there is nothing to say.
std::string count_hover_text(const CountHover& hover);

}  // namespace tavro::ui::board_area
