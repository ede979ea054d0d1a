#pragma once
// app/board/region_clip.h: the stone operations of the drawn analysis regions, without the App:
// the quarter turn, the three flips and the colour swap of the stones inside the regions (the
// whole board with no region), the copy into the stone clipboard, the paste and the removal; and
// the Move tool's limit that keeps a dragged selection on the board.
//
//   auto edit = region_clip::transform(board, game.regions(), game.exclusions(),
//                                      RegionOp::QuarterTurn);   // or a TransformError
//   auto clip = region_clip::copy(board, regions, exclusions);   // none without a selection
//   auto pasted = region_clip::paste(board, *clip, {3, 3});      // none when it does not fit
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "app/board/input_state.h"
#include "game/board.h"
#include "game/command.h"
#include "game/point.h"

namespace tavro::app::board {

// The App's stone clipboard: stones relative to the top-left corner of the box they came from.
struct StoneClip {
  struct Stone {
    std::uint8_t dx = 0, dy = 0;
    bool white = false;
    friend bool operator==(const Stone&, const Stone&) = default;
  };
  std::vector<Stone> stones;
  std::uint8_t x = 0, y = 0;  // the box's top-left corner
  std::uint8_t width = 0, height = 0;
  friend bool operator==(const StoneClip&, const StoneClip&) = default;
};

// The clipboard in the board room (memory only; not the system clipboard).
struct StoneClipState {
  std::optional<StoneClip> clip;
};

// Point changes in order (a later change to a point wins), with the regions that go with them
// when they change.
struct RegionEdit {
  std::vector<game::SetupItem> changes;
  std::optional<std::vector<game::PointRect>> regions;
  std::vector<game::PointRect> exclusions;
};

enum class TransformError : std::uint8_t { DoesNotFit, IntoExclusion };

namespace region_clip {

// One of the five transforms (QuarterTurn … SwapColors) of the selected stones.
std::expected<RegionEdit, TransformError> transform(const game::Board& board,
                                                    std::span<const game::PointRect> regions,
                                                    std::span<const game::PointRect> exclusions,
                                                    RegionOp op);
// The selected stones; none with neither regions nor exclusions.
std::optional<StoneClip> copy(const game::Board& board, std::span<const game::PointRect> regions,
                              std::span<const game::PointRect> exclusions);
// Clears of every stone of the allowed area, only when some region or exclusion is drawn.
std::vector<game::SetupItem> removal(const game::Board& board,
                                     std::span<const game::PointRect> regions,
                                     std::span<const game::PointRect> exclusions);
struct Pasted {
  std::vector<game::SetupItem> changes;
  game::PointRect target;
};
// The clip put down at the anchor, pushed back onto the board at the right and bottom edges;
// none when the clip is wider or taller than the board.
std::optional<Pasted> paste(const game::Board& board, const StoneClip& clip, game::Point anchor);

}  // namespace region_clip

namespace move_tool {
struct Lifted {
  std::uint8_t x = 0, y = 0;
  bool white = false;
};
struct Offset {
  std::int32_t dx = 0, dy = 0;
  friend bool operator==(const Offset&, const Offset&) = default;
};
// What a press at the point lifts: inside a region every stone of the analysis area and every
// region; else the stone there alone; else nothing.
struct PickUp {
  std::vector<Lifted> stones;
  std::vector<std::size_t> regions;
};
PickUp pick_up_stones(const game::Board& board, std::span<const game::PointRect> regions,
                      std::span<const game::PointRect> exclusions, game::Point at);
// The wanted offset clamped so that every lifted stone and selected region stays on the board
// (0 on an axis with nothing to move).
Offset drag_region(std::span<const Lifted> stones, std::span<const std::size_t> selected,
                   std::span<const game::PointRect> regions, std::uint8_t width,
                   std::uint8_t height, Offset wanted);
}  // namespace move_tool

}  // namespace tavro::app::board
