#pragma once
// ui/panels/moves/moves.h: the Moves list: every move of the line the board is on, with its
// number, stone, point, change after its class dot, visit share and the engine's own choice when
// that was another move; two columns (Black left, White's replies right) when the area is wide
// enough. The row of the board's move is lit and kept in the middle when the board moves.
//   auto out = moves_panel::moves_panel_ui(ui, input);   // the body carries `out` out
//
// Not here: its rows and layout (rules.h), the hover slots the boards read
// (ui/panels/kit/hover_slots_state.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>

#include "ui/panels/moves/rules.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::moves {

enum class MoveHoverPart : std::uint8_t { Move = 0, MoveName = 1, Best = 2, BestName = 3 };

struct MoveHover {
  std::size_t row = 0;
  MoveHoverPart part = MoveHoverPart::Move;
  std::optional<review::Vertex> best_move;
};

struct MovesInput {
  toolkit::Id area_id = 0;
  // The rows of the line: how many, the pairs of the two-column layout, and each row by its index
  // (asked only for the rows in view).
  std::size_t row_count = 0;
  std::span<const PairCells> pairs;
  std::function<const MoveRow&(std::size_t)> row;
  const MovesWidths* widths = nullptr;  // measured over every row
  std::optional<std::size_t> current_row;
  game::NodeKey board_node;
  std::span<const toolkit::Color> class_palette;
  const std::unordered_set<game::NodeKey>* filter_matches = nullptr;
  std::optional<game::NodeKey> next_match;
  bool shape_names = true;  // the entries show their shapes' names
  bool shape_help = true;   // a click on a name opens its help
};

struct MovesOutput {
  std::optional<MoveHover> hover;
  std::optional<game::NodeKey> goto_node;
  std::optional<std::pair<game::NodeKey, review::Vertex>> play_best;
};

MovesOutput moves_panel_ui(toolkit::Context& ui, const MovesInput& input);

}  // namespace tavro::ui::panels::moves
