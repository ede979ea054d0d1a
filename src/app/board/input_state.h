#pragma once
// app/board/input_state.h: what the App's keyboard and paste handling keeps between frames
// (`view.board().states().input`), and the board's pointer state it reads and cancels
// (`view.board().states().board_input`): the board's pointer handling sets the latter, Escape
// clears its pending interactions, and the region keys queue operations for the board to apply.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/point.h"

namespace tavro::app::board {

// Paste Branch asked for the clipboard's text: by a menu (or the tree's menu), then, once run
// from a key, by key. A paste answers it; it expires 10 frames after the request.
struct PasteRequest {
  enum class Kind : std::uint8_t { Idle, ByMenu, ByKey };
  Kind kind = Kind::Idle;
  std::uint64_t frame = 0;  // the frame of the request
  static constexpr std::uint64_t LIFETIME = 10;
  // Not idle and not older than 10 frames at `now`.
  [[nodiscard]] bool fresh(std::uint64_t now) const {
    return kind != Kind::Idle && now <= frame + LIFETIME;
  }
  bool operator==(const PasteRequest&) const = default;
};

struct InputState {
  // The last key press that reached the keymap (or a region key) was taken as a shortcut: the
  // typed text that follows it is no label text.
  bool shortcut_taken = false;
  PasteRequest paste;
  // The text typed for the Label tool (capitals, or small letters with the `lower` style).
  std::string pending_label;
};

// The Move tool's operations on its drawn region.
enum class RegionOp : std::uint8_t {
  QuarterTurn,
  MirrorLeftRight,
  MirrorTopBottom,
  MirrorDiagonal,
  SwapColors,
  Copy,
  Cut,
  Clear,
  Paste,
};

struct QueuedRegionOp {
  RegionOp op = RegionOp::Copy;
  std::optional<game::Point> at;  // the board point under the pointer (where a paste goes)
  bool operator==(const QueuedRegionOp&) const = default;
};

struct BoardInputState {
  // One bit for each of the board's pointer interactions pending between frames (a stone being
  // dragged, a region or a drawing stroke under way, ...); Escape cancels them all at once.
  std::uint8_t pending_interactions = 0;
  // The Move tool has a drawn region.
  bool region_drawn = false;
  // Stones were cut or copied from a region (a region paste has something to put down).
  bool clipboard_has_stones = false;
  // Region operations the keys asked for, in order, for the board to apply and take.
  std::vector<QueuedRegionOp> region_ops;
};

}  // namespace tavro::app::board
