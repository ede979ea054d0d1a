/*
 * Turns requests for regions, the stone clipboard and moved selections into edits of the open
 * game, and posts a notice when a transform, a paste or an exclusion is refused. take_region_ops
 * empties the queue that the keys fill and hands each entry to board_clipboard_action, which gets
 * its changes from region_clip and sends them through apply_region_edit. When regions and stones
 * change together, both go into one Batch, regions first, so that they reach the game as a single
 * edit. SetRegions replaces the regions and the exclusions together, so each caller must pass on
 * the list it means to keep.
 */
#include "app/board/region_edits.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/board/input_state.h"
#include "app/board/moved_stones.h"
#include "app/board/work.h"
#include "notices/notices.h"

namespace tavro::app::board::board_edits {
namespace {

void warn(const Work& work, const char* id) {
  work.post_notice(notices::NoticeKind::Warning, notices::message(id));
}

// Replaces the clipboard even when there is no clip, so a copy with nothing selected empties it.
// The flag records that a clip exists, even one with no stones.
void take_clip(const Work& work, std::optional<board::StoneClip> clip, const char* verb) {
  // Counted before the move below, which may leave the stone list empty.
  const std::size_t count = clip ? clip->stones.size() : 0;
  const bool made = clip.has_value();
  work.states.stone_clip.clip = std::move(clip);
  work.states.board_input.clipboard_has_stones = made;
  if (made)
    work.post_notice(notices::NoticeKind::Info,
                     notices::message("board-notice-stones-clipped",
                                      {{"verb", verb}, {"count", std::to_string(count)}}));
}

std::uint8_t clamp_coord(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// Sends only what differs: unset `regions`, or lists equal to the game's, add no SetRegions, and
// an edit with no steps at all is not applied.
void apply_region_edit(const Work& work, game::NodeKey node, const board::RegionEdit& edit) {
  const auto& g = work.game();
  std::vector<game::Command> steps;
  if (edit.regions && (*edit.regions != g.regions() || edit.exclusions != g.exclusions()))
    steps.emplace_back(game::SetRegions{*edit.regions, edit.exclusions, node});
  if (!edit.changes.empty()) steps.emplace_back(game::SetStones{node, edit.changes});
  if (steps.empty()) return;
  if (steps.size() == 1) {
    work.apply_edit(std::move(steps.front()));
  } else {
    work.apply_edit(game::Batch{std::move(steps)});
  }
}

void board_clipboard_action(const Work& work, board::RegionOp op, std::optional<game::Point> at) {
  const auto& g = work.game();
  const auto node = work.current_node();
  if (!g.is_attached(node)) return;
  const auto board = g.board_at(node);
  if (!board) return;
  const std::vector<game::PointRect> regions = g.regions();
  const std::vector<game::PointRect> exclusions = g.exclusions();
  switch (op) {
    case board::RegionOp::QuarterTurn:
    case board::RegionOp::MirrorLeftRight:
    case board::RegionOp::MirrorTopBottom:
    case board::RegionOp::MirrorDiagonal:
    case board::RegionOp::SwapColors: {
      auto edit = board::region_clip::transform(*board, regions, exclusions, op);
      if (edit) {
        apply_region_edit(work, node, *edit);
      } else if (edit.error() == board::TransformError::IntoExclusion) {
        warn(work, "board-notice-transform-into-exclusion");
      } else {
        // With no region the whole board is turned, which fails only when it is not square, so
        // that case has its own message.
        warn(work, regions.empty() ? "board-notice-transform-square"
                                   : "board-notice-transform-does-not-fit");
      }
      return;
    }
    case board::RegionOp::Copy:
      take_clip(work, board::region_clip::copy(*board, regions, exclusions), "copied");
      return;
    case board::RegionOp::Cut:
      // Copies first, then falls into Clear, which removes the same selection. With nothing
      // selected the clipboard is emptied and the board stays as it is.
      take_clip(work, board::region_clip::copy(*board, regions, exclusions), "cut");
      [[fallthrough]];
    case board::RegionOp::Clear: {
      // `regions` stays unset, so the drawn regions remain after their stones are gone.
      board::RegionEdit edit;
      edit.changes = board::region_clip::removal(*board, regions, exclusions);
      apply_region_edit(work, node, edit);
      return;
    }
    case board::RegionOp::Paste: {
      const auto& clip = work.states.stone_clip.clip;
      if (!clip) return;
      // The anchor is the point under the pointer if there is one, else the first region's
      // top-left corner, else the place the clip came from.
      game::Point anchor{clip->x, clip->y};
      if (at)
        anchor = *at;
      else if (!regions.empty())
        anchor = {regions.front().x0, regions.front().y0};
      auto pasted = board::region_clip::paste(*board, *clip, anchor);
      if (!pasted) {
        warn(work, "board-notice-paste-does-not-fit");
        return;
      }
      board::RegionEdit edit;
      edit.changes = std::move(pasted->changes);
      // The pasted box becomes the only region, ready for a next operation on it. The edit's
      // exclusions are empty, so any that were drawn are dropped.
      edit.regions = std::vector<game::PointRect>{pasted->target};
      apply_region_edit(work, node, edit);
      return;
    }
  }
}

void take_region_ops(const Work& work) {
  const bool drawn = !work.game().regions().empty();
  if (work.states.board_input.region_drawn != drawn) work.states.board_input.region_drawn = drawn;
  if (work.states.board_input.region_ops.empty()) return;
  std::vector<board::QueuedRegionOp> ops;
  // Swapped out before anything runs, so the queue is already empty while the operations are
  // applied.
  ops.swap(work.states.board_input.region_ops);
  // Each operation reads the game afresh, so two queued quarter turns add up: the second starts
  // from the stones and regions the first left.
  for (const auto& op : ops) board_clipboard_action(work, op.op, op.at);
  // Read again because the operations can change the regions; a paste, for one, draws its own.
  const bool after = !work.game().regions().empty();
  work.states.board_input.region_drawn = after;
}

// Moves the selected regions and the stones by the same offset in one edit. A zero offset makes no
// edit, so a drag that ends where it began changes nothing.
void shift_selection(const Work& work, std::span<const board::move_tool::Lifted> stones,
                     std::span<const std::size_t> selected, board::move_tool::Offset offset) {
  if (offset.dx == 0 && offset.dy == 0) return;
  const auto& g = work.game();
  const auto node = work.current_node();
  std::vector<game::Command> steps;
  if (!selected.empty()) {
    std::vector<game::PointRect> regions = g.regions();
    for (std::size_t i : selected) {
      // An index past the end of the present list is skipped.
      if (i >= regions.size()) continue;
      auto& r = regions[i];
      r = game::PointRect::spanning({clamp_coord(r.x0 + offset.dx), clamp_coord(r.y0 + offset.dy)},
                                    {clamp_coord(r.x1 + offset.dx), clamp_coord(r.y1 + offset.dy)});
    }
    // The exclusions are passed back unchanged: they stay put while the regions move.
    steps.emplace_back(game::SetRegions{std::move(regions), g.exclusions(), node});
  }
  if (!stones.empty())
    steps.emplace_back(game::SetStones{node, board::move_tool::moved_stones_setup(stones, offset)});
  if (steps.empty()) return;
  if (steps.size() == 1)
    work.apply_edit(std::move(steps.front()));
  else
    work.apply_edit(game::Batch{std::move(steps)});
}

// The order of the cases matters. A rectangle over the whole board clears the regions, since none
// means the whole board; a single point already held is taken out again, with or without
// `additive`; otherwise the rectangle is added once or replaces the list. Each of these outcomes
// also drops the exclusions.
void set_analysis_region(const Work& work, game::PointRect rect, bool additive) {
  const auto& g = work.game();
  const game::PointRect whole{0, 0, static_cast<std::uint8_t>(g.width() - 1),
                              static_cast<std::uint8_t>(g.height() - 1)};
  std::vector<game::PointRect> regions = g.regions();
  const bool single = rect.x0 == rect.x1 && rect.y0 == rect.y1;
  const bool held = std::find(regions.begin(), regions.end(), rect) != regions.end();
  if (rect == whole) {
    regions.clear();
  } else if (single && held) {
    std::erase(regions, rect);
  } else if (additive) {
    if (!held) regions.push_back(rect);
  } else {
    regions = {rect};
  }
  work.apply_edit(game::SetRegions{std::move(regions), {}, work.current_node()});
}

// The counterpart of set_analysis_region: adding an exclusion drops the regions.
void add_exclusion(const Work& work, game::PointRect rect) {
  const auto& g = work.game();
  std::vector<game::PointRect> exclusions = g.exclusions();
  const bool held = std::find(exclusions.begin(), exclusions.end(), rect) != exclusions.end();
  // Nothing would change here. If regions are drawn, a held exclusion still goes on, because the
  // edit clears them.
  if (held && g.regions().empty()) return;
  if (!held) exclusions.push_back(rect);
  // Looks for one point outside all the exclusions and stops at the first. They must be tested
  // together: on a 19 by 19 board (0,0)-(9,18) and (10,0)-(18,18) each leave points free, yet
  // cover the board between them.
  bool free_point = false;
  for (std::uint8_t y = 0; y < g.height() && !free_point; ++y) {
    for (std::uint8_t x = 0; x < g.width() && !free_point; ++x) {
      free_point =
          std::none_of(exclusions.begin(), exclusions.end(), [&](const game::PointRect& e) {
            return e.contains({x, y});
          });
    }
  }
  if (!free_point) {
    warn(work, "board-notice-exclusion-covers-all");
    return;
  }
  work.apply_edit(game::SetRegions{{}, std::move(exclusions), work.current_node()});
}

void clear_regions(const Work& work, bool exclusions_only) {
  const auto& g = work.game();
  // Returns when there is nothing to clear: for `exclusions_only` the exclusions alone decide,
  // otherwise both lists must be empty.
  if (exclusions_only ? g.exclusions().empty() : g.regions().empty() && g.exclusions().empty())
    return;
  std::vector<game::PointRect> regions;
  // Passes the present regions back, so that clearing only the exclusions keeps them.
  if (exclusions_only) regions = g.regions();
  work.apply_edit(game::SetRegions{std::move(regions), {}, work.current_node()});
}

}  // namespace tavro::app::board::board_edits
