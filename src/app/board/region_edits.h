#pragma once
// app/board/region_edits.h: the board room's side of the region operations and the Move tool's
// edits: a region key or shelf button carried out on the current node (the transforms, copy, cut,
// delete and paste), a region edit applied as one undo step, and a dragged selection moved.
//
//   board_edits::board_clipboard_action(work, RegionOp::QuarterTurn, std::nullopt);
//   board_edits::take_region_ops(work);   // the ops the keys and the shelf queued this frame
#include <optional>
#include <span>

#include "app/board/region_clip.h"
#include "game/node.h"
#include "game/point.h"

namespace tavro::app::board {
struct Work;  // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::board_edits {

void board_clipboard_action(const Work& work, board::RegionOp op, std::optional<game::Point> at);
// Carries out and empties BoardInputState::region_ops, in order.
void take_region_ops(const Work& work);
// Applies the edit at the node as one step: the regions first when they change, then the points.
// Nothing changes when neither does. The resulting node becomes current.
void apply_region_edit(const Work& work, game::NodeKey node, const board::RegionEdit& edit);
// Moves the lifted stones and the selected regions by an offset already clamped
// (move_tool::drag_region) as one undo step; (0, 0) records nothing.
void shift_selection(const Work& work, std::span<const board::move_tool::Lifted> stones,
                     std::span<const std::size_t> selected, board::move_tool::Offset offset);

// Drawing regions and exclusions with the pointer, one undo step each. A region over the whole
// board is no region; a second click on a single-point region takes it off; additive keeps the
// others. Drawing a region removes the exclusions and an exclusion the regions.
void set_analysis_region(const Work& work, game::PointRect rect, bool additive);
// Refused with a notice when the exclusions would leave nothing to analyse.
void add_exclusion(const Work& work, game::PointRect rect);
// Clears the exclusions alone, or the regions and exclusions both.
void clear_regions(const Work& work, bool exclusions_only);

}  // namespace tavro::app::board::board_edits
