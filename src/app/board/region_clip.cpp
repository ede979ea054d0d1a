/*
 * Works out, from a board and some rectangles, the point changes of the region operations and of
 * the Move tool, and applies none of them itself. selection() is the common base: it gives the box
 * around the regions and the stones that take part, and transform, copy, removal and
 * pick_up_stones build on it. Lists that move stones empty the old points before they put any
 * stone down, because a later change to a point wins. Coordinates are computed in wider integers
 * and narrowed to bytes when stored.
 */
#include "app/board/region_clip.h"

#include <algorithm>
#include <limits>

#include "app/board/moved_stones.h"

namespace tavro::app::board {
namespace {

using game::Point;
using game::PointRect;
using game::SetupItem;
using game::StoneKind;

struct Stone {
  Point at;
  bool white = false;
};

StoneKind kind(bool white) { return white ? StoneKind::White : StoneKind::Black; }

// The box the operation works in and the stones that move, in row-major order.
struct Selection {
  // Both corners are inclusive, so the width is x1 - x0 + 1.
  PointRect box;
  std::vector<Stone> stones;
};

// The box spans all the regions, gaps between them included, and exclusions do not shrink it:
// regions (2,2)-(4,4) and (6,3)-(8,5) give the box (2,2)-(8,5). With no region it is the whole
// board.
Selection selection(const game::Board& board, std::span<const PointRect> regions,
                    std::span<const PointRect> exclusions) {
  Selection s;
  if (regions.empty()) {
    s.box = {0, 0, static_cast<std::uint8_t>(board.width() - 1),
             static_cast<std::uint8_t>(board.height() - 1)};
  } else {
    s.box = regions.front();
    for (const auto& r : regions) {
      s.box.x0 = std::min(s.box.x0, r.x0);
      s.box.y0 = std::min(s.box.y0, r.y0);
      s.box.x1 = std::max(s.box.x1, r.x1);
      s.box.y1 = std::max(s.box.y1, r.y1);
    }
  }
  for (std::uint8_t y = 0; y < board.height(); ++y) {
    for (std::uint8_t x = 0; x < board.width(); ++x) {
      const Point p{x, y};
      const std::optional<game::Color> cell = board.color_at(p);
      if (!cell || !PointRect::any_contains(regions, exclusions, p)) continue;
      s.stones.push_back({p, *cell == game::Color::White});
    }
  }
  return s;
}

}  // namespace

namespace region_clip {

// Moves the stones within their common box, so several regions turn or flip as one figure and not
// each in its own place. An error comes back without any partial edit.
std::expected<RegionEdit, TransformError> transform(const game::Board& board,
                                                    std::span<const PointRect> regions,
                                                    std::span<const PointRect> exclusions,
                                                    RegionOp op) {
  const Selection sel = selection(board, regions, exclusions);
  const int x0 = sel.box.x0, y0 = sel.box.y0;
  const int w = sel.box.x1 - x0 + 1, h = sel.box.y1 - y0 + 1;
  const int bw = board.width(), bh = board.height();
  int tx = x0, ty = y0;
  const bool turned = op == RegionOp::QuarterTurn || op == RegionOp::MirrorDiagonal;
  // These two operations swap the sides of the box, so it needs h columns and w rows. With no
  // region the box is the whole board, which passes only when the board is square.
  if (turned) {
    if (bw < h || bh < w) return std::unexpected(TransformError::DoesNotFit);
    // Pushes the turned box back from the right and bottom edges. On a 19 by 19 board a box 2 wide
    // and 10 high at x 14 becomes 10 wide, so tx is min(14, 9) = 9 and it covers columns 9 to 18.
    tx = std::min(x0, bw - h);
    ty = std::min(y0, bh - w);
  }
  // Maps a point of the old box into the new one. The quarter turn is clockwise, as y grows
  // downwards: in a box 3 wide and 2 high at (0,0), the corner (0,0) goes to (1,0) and (2,0) goes
  // to (1,2). SwapColors falls to the default and keeps each point.
  const auto map = [&](int x, int y) {
    const int rx = x - x0, ry = y - y0;
    switch (op) {
      case RegionOp::QuarterTurn:
        return Point{static_cast<std::uint8_t>(tx + (h - 1 - ry)),
                     static_cast<std::uint8_t>(ty + rx)};
      case RegionOp::MirrorLeftRight:
        return Point{static_cast<std::uint8_t>(tx + (w - 1 - rx)), static_cast<std::uint8_t>(y)};
      case RegionOp::MirrorTopBottom:
        return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(ty + (h - 1 - ry))};
      case RegionOp::MirrorDiagonal:
        return Point{static_cast<std::uint8_t>(tx + ry), static_cast<std::uint8_t>(ty + rx)};
      default:
        return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    }
  };
  const bool swap = op == RegionOp::SwapColors;
  RegionEdit edit;
  edit.changes.reserve(sel.stones.size() * 2);
  for (const auto& s : sel.stones) {
    // One stone landing in an exclusion fails the whole transform. A colour swap moves nothing, so
    // it skips the test.
    if (!exclusions.empty() && !swap) {
      const Point to = map(s.at.x, s.at.y);
      for (const auto& e : exclusions)
        if (e.contains(to)) return std::unexpected(TransformError::IntoExclusion);
    }
    edit.changes.push_back({s.at, StoneKind::Empty});
  }
  // Needs its own loop after the empties. Flipping stones at x 2 and x 4 left to right makes them
  // trade places; if each stone were emptied and put down in turn, emptying x 4 would wipe out the
  // stone just put there.
  for (const auto& s : sel.stones)
    edit.changes.push_back({map(s.at.x, s.at.y), kind(swap ? !s.white : s.white)});
  // With no region drawn, `regions` stays unset, which tells apply_region_edit to leave regions
  // and exclusions alone.
  if (!regions.empty()) {
    std::vector<PointRect> mapped;
    mapped.reserve(regions.size());
    // A flip reverses the corners (x0 2 and x1 4 map to 4 and 2), so the rectangle is rebuilt from
    // two opposite corners in either order.
    for (const auto& r : regions)
      mapped.push_back(PointRect::spanning(map(r.x0, r.y0), map(r.x1, r.y1)));
    edit.regions = std::move(mapped);
    // Exclusions do not move, but are passed along because SetRegions replaces both lists
    // together.
    edit.exclusions.assign(exclusions.begin(), exclusions.end());
  }
  return edit;
}

// A selection that holds no stones still gives a clip, with its box and an empty stone list; only
// the lack of any region or exclusion gives none.
std::optional<StoneClip> copy(const game::Board& board, std::span<const PointRect> regions,
                              std::span<const PointRect> exclusions) {
  if (regions.empty() && exclusions.empty()) return std::nullopt;
  const Selection sel = selection(board, regions, exclusions);
  StoneClip clip;
  clip.x = sel.box.x0;
  clip.y = sel.box.y0;
  clip.width = static_cast<std::uint8_t>(sel.box.x1 - sel.box.x0 + 1);
  clip.height = static_cast<std::uint8_t>(sel.box.y1 - sel.box.y0 + 1);
  for (const auto& s : sel.stones)
    clip.stones.push_back({static_cast<std::uint8_t>(s.at.x - clip.x),
                           static_cast<std::uint8_t>(s.at.y - clip.y), s.white});
  return clip;
}

std::vector<SetupItem> removal(const game::Board& board, std::span<const PointRect> regions,
                               std::span<const PointRect> exclusions) {
  std::vector<SetupItem> out;
  // With nothing drawn, selection() would take the whole board, and a removal would empty it.
  if (regions.empty() && exclusions.empty()) return out;
  for (const auto& s : selection(board, regions, exclusions).stones)
    out.push_back({s.at, StoneKind::Empty});
  return out;
}

std::optional<Pasted> paste(const game::Board& board, const StoneClip& clip, Point anchor) {
  const int bw = board.width(), bh = board.height();
  // A zero side would put the target's far corner before its near one, and a clip larger than the
  // board would make the limits below negative.
  if (clip.width == 0 || clip.height == 0 || clip.width > bw || clip.height > bh)
    return std::nullopt;
  // A clip 5 wide anchored at x 17 on a board 19 wide starts at min(17, 14) = 14 and ends at 18.
  const int cx = std::min<int>(anchor.x, bw - clip.width);
  const int cy = std::min<int>(anchor.y, bh - clip.height);
  Pasted out;
  out.target = {static_cast<std::uint8_t>(cx), static_cast<std::uint8_t>(cy),
                static_cast<std::uint8_t>(cx + clip.width - 1),
                static_cast<std::uint8_t>(cy + clip.height - 1)};
  // The clip replaces everything in its box, so points that are empty in the clip end up empty
  // too. Points already empty need no change.
  for (int y = cy; y < cy + clip.height; ++y) {
    for (int x = cx; x < cx + clip.width; ++x) {
      const Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      if (board.at(p) != 0) out.changes.push_back({p, StoneKind::Empty});
    }
  }
  for (const auto& s : clip.stones) {
    const int x = cx + s.dx, y = cy + s.dy;
    if (x >= bw || y >= bh) continue;  // a clip's stones lie inside its box
    out.changes.push_back(
        {Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}, kind(s.white)});
  }
  return out;
}

}  // namespace region_clip

namespace move_tool {

PickUp pick_up_stones(const game::Board& board, std::span<const game::PointRect> regions,
                      std::span<const game::PointRect> exclusions, game::Point at) {
  PickUp out;
  if (at.x >= board.width() || at.y >= board.height()) return out;
  // Only the regions are tested here, so a press on an empty or excluded point inside a region
  // still lifts the whole selection.
  const bool in_region = std::any_of(regions.begin(), regions.end(),
                                     [&](const game::PointRect& r) { return r.contains(at); });
  if (in_region) {
    for (const auto& s : selection(board, regions, exclusions).stones)
      out.stones.push_back({s.at.x, s.at.y, s.white});
    // Stones are lifted from all the regions at once, so all the regions must go with them.
    for (std::size_t i = 0; i < regions.size(); ++i) out.regions.push_back(i);
  } else if (const std::optional<game::Color> cell = board.color_at(at)) {
    out.stones.push_back({at.x, at.y, *cell == game::Color::White});
  }
  return out;
}

// Measures one box around everything that moves and limits the single offset, so the selection
// keeps its shape at an edge. With columns 3 to 5 on a board 19 wide, dx is held to -3..13, and a
// wanted 20 becomes 13.
Offset drag_region(std::span<const Lifted> stones, std::span<const std::size_t> selected,
                   std::span<const game::PointRect> regions, std::uint8_t width,
                   std::uint8_t height, Offset wanted) {
  int min_x = std::numeric_limits<int>::max(), max_x = -1;
  int min_y = std::numeric_limits<int>::max(), max_y = -1;
  const auto take = [&](int x, int y) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  };
  for (const auto& s : stones) take(s.x, s.y);
  for (std::size_t i : selected) {
    if (i >= regions.size()) continue;
    take(regions[i].x0, regions[i].y0);
    take(regions[i].x1, regions[i].y1);
  }
  // Coordinates are never negative, so a maximum still at -1 means nothing was taken; the minimum
  // would then still be the largest int.
  if (max_x < 0) return {};
  const auto clamp = [](std::int32_t v, int lo, int hi) {
    // std::clamp needs lo <= hi, which fails when the selection spans more than the board; the
    // inner max then pins the offset to lo.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, lo, std::max(lo, hi)));
  };
  return {clamp(wanted.dx, -min_x, width - 1 - max_x),
          clamp(wanted.dy, -min_y, height - 1 - max_y)};
}

std::vector<game::SetupItem> moved_stones_setup(std::span<const Lifted> stones, Offset offset) {
  // Adds in 64 bits, so even an extreme offset cannot overflow before it is clamped. This holds
  // the result to a byte, not to the board, whose limits drag_region applies.
  const auto held = [](std::int64_t v) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
  };
  std::vector<game::SetupItem> changes;
  changes.reserve(stones.size() * 2);
  for (const auto& s : stones) changes.push_back({{s.x, s.y}, game::StoneKind::Empty});
  for (const auto& s : stones) {
    changes.push_back({{held(std::int64_t{s.x} + offset.dx), held(std::int64_t{s.y} + offset.dy)},
                       s.white ? game::StoneKind::White : game::StoneKind::Black});
  }
  return changes;
}

}  // namespace move_tool

}  // namespace tavro::app::board
