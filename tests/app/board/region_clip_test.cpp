// The stone operations of the drawn regions: the turns and flips, the colour swap, copy and
// paste without the App; then through the App, one undo step each, the notices, the stone
// clipboard and the Move tool's clamp.
#include "app/board/region_clip.h"

#include <gtest/gtest.h>

#include "app/board/input_state.h"
#include "app/board/region_edits.h"
#include "app/board/work.h"
#include "app/harness/harness.h"

namespace tavro::app::core {
namespace {
using game::Board;
using game::Point;
using game::PointRect;
using game::StoneKind;

// The board after the changes, as text rows.
std::vector<std::string> after(Board board, const std::vector<game::SetupItem>& changes) {
  for (const auto& c : changes) {
    board = board.with_stone(c.stone == StoneKind::Empty   ? 0
                             : c.stone == StoneKind::Black ? 1
                                                           : 2,
                             c.point);
  }
  return board.text_rows();
}

TEST(RegionTransform, TheWholeSquareBoardTurnsAndAnOblongOneIsRefused) {
  Board b = Board::empty(19, 19);
  b = b.with_stone(1, {0, 0});
  b = b.with_stone(2, {5, 2});
  auto edit = board::region_clip::transform(b, {}, {}, board::RegionOp::QuarterTurn);
  ASSERT_TRUE(edit.has_value());
  Board turned = Board::empty(19, 19);
  turned = turned.with_stone(1, {18, 0});
  turned = turned.with_stone(2, {16, 5});
  EXPECT_EQ(after(b, edit->changes), turned.text_rows());
  EXPECT_FALSE(edit->regions.has_value());  // no region, none made
  const Board oblong = Board::empty(13, 9);
  EXPECT_EQ(board::region_clip::transform(oblong, {}, {}, board::RegionOp::QuarterTurn).error(),
            board::TransformError::DoesNotFit);
  EXPECT_TRUE(
      board::region_clip::transform(oblong, {}, {}, board::RegionOp::MirrorLeftRight).has_value());
}

TEST(RegionTransform, EachOperationMapsTheRegionAndItsStones) {
  // A 2 by 4 region at (1, 1)–(2, 4) with a black stone at its top-left and a white one at
  // relative (1, 3).
  Board b = Board::empty(9, 9);
  b = b.with_stone(1, {1, 1});
  b = b.with_stone(2, {2, 4});
  const std::vector<PointRect> region{{1, 1, 2, 4}};
  struct Case {
    board::RegionOp op;
    Point black, white;
    PointRect region;
  };
  const Case cases[] = {
      {board::RegionOp::QuarterTurn, {4, 1}, {1, 2}, {1, 1, 4, 2}},
      {board::RegionOp::MirrorLeftRight, {2, 1}, {1, 4}, {1, 1, 2, 4}},
      {board::RegionOp::MirrorTopBottom, {1, 4}, {2, 1}, {1, 1, 2, 4}},
      {board::RegionOp::MirrorDiagonal, {1, 1}, {4, 2}, {1, 1, 4, 2}},
      {board::RegionOp::SwapColors, {2, 4}, {1, 1}, {1, 1, 2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    auto edit = board::region_clip::transform(b, region, {}, c.op);
    ASSERT_TRUE(edit.has_value());
    Board want = Board::empty(9, 9);
    want = want.with_stone(1, c.black);
    want = want.with_stone(2, c.white);
    EXPECT_EQ(after(b, edit->changes), want.text_rows());
    ASSERT_TRUE(edit->regions.has_value());
    EXPECT_EQ(*edit->regions, std::vector<PointRect>{c.region});
  }
}

TEST(RegionTransform, AtTheEdgeItIsPushedBackAndIntoAnExclusionRefused) {
  // A 3 by 5 region at the right edge turns into 5 by 3 pushed left onto the board.
  Board b = Board::empty(9, 9);
  b = b.with_stone(1, {8, 0});
  const std::vector<PointRect> region{{6, 0, 8, 4}};
  auto edit = board::region_clip::transform(b, region, {}, board::RegionOp::QuarterTurn);
  ASSERT_TRUE(edit.has_value());
  EXPECT_EQ(*edit->regions, (std::vector<PointRect>{{4, 0, 8, 2}}));
  EXPECT_EQ(after(b, edit->changes)[2], "........X");
  // The stone would land in the exclusion; the colour swap never moves a stone.
  const std::vector<PointRect> exclusion{{8, 2, 8, 2}};
  EXPECT_EQ(
      board::region_clip::transform(b, region, exclusion, board::RegionOp::QuarterTurn).error(),
      board::TransformError::IntoExclusion);
  EXPECT_TRUE(
      board::region_clip::transform(b, region, exclusion, board::RegionOp::SwapColors).has_value());
  // Too tall to turn on the board.
  EXPECT_EQ(board::region_clip::transform(Board::empty(9, 5), {{{0, 0, 6, 1}}}, {},
                                          board::RegionOp::QuarterTurn)
                .error(),
            board::TransformError::DoesNotFit);
}

TEST(RegionClip, CopyAndPaste) {
  Board b = Board::empty(9, 9);
  b = b.with_stone(1, {2, 2});
  b = b.with_stone(2, {3, 3});
  EXPECT_FALSE(board::region_clip::copy(b, {}, {}).has_value());  // nothing drawn, no clip
  const auto clip = board::region_clip::copy(b, {{{2, 2, 4, 4}}}, {});
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->stones, (std::vector<board::StoneClip::Stone>{{0, 0, false}, {1, 1, true}}));
  EXPECT_EQ(clip->width, 3);
  // Near the bottom-right corner the paste is pushed back onto the board.
  const auto pasted = board::region_clip::paste(b, *clip, {8, 8});
  ASSERT_TRUE(pasted.has_value());
  EXPECT_EQ(pasted->target, (PointRect{6, 6, 8, 8}));
  EXPECT_EQ(after(b, pasted->changes)[6], "......X..");
  // A clip wider than the board is refused.
  EXPECT_FALSE(board::region_clip::paste(Board::empty(2, 9), *clip, {0, 0}).has_value());
  // An empty region copies an empty clip; its paste clears the target.
  const auto empty = board::region_clip::copy(b, {{{0, 0, 1, 1}}}, {});
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->stones.empty());
  const auto cleared = board::region_clip::paste(b, *empty, {2, 2});
  ASSERT_TRUE(cleared.has_value());
  EXPECT_EQ(cleared->changes.size(), 2U);  // the two stones in (2, 2)–(3, 3)
  EXPECT_EQ(board::region_clip::removal(b, {}, {}).size(),
            0U);  // nothing drawn: Delete removes none
}

TEST(MoveTool, TheDragIsClampedToTheBoard) {
  const std::vector<board::move_tool::Lifted> one{{3, 5, false}};
  EXPECT_EQ(board::move_tool::drag_region(one, {}, {}, 19, 19, {-10, 0}),
            (board::move_tool::Offset{-3, 0}));
  const std::vector<board::move_tool::Lifted> row{{2, 0, false}, {5, 0, true}};
  const std::vector<PointRect> regions{{1, 0, 6, 0}};
  const std::vector<std::size_t> selected{0, 7};  // index 7 is past the list: skipped
  EXPECT_EQ(board::move_tool::drag_region(row, selected, regions, 19, 19, {20, 0}),
            (board::move_tool::Offset{12, 0}));
  EXPECT_EQ(board::move_tool::drag_region(one, {}, {}, 19, 19, {0, 30}),
            (board::move_tool::Offset{0, 13}));
  EXPECT_EQ(board::move_tool::drag_region({}, {}, {}, 19, 19, {4, 4}),
            (board::move_tool::Offset{0, 0}));
}

// Through the App.
class RegionEdits : public ::testing::Test {
 protected:
  harness::Harness h;
  Inside* a = nullptr;
  void open(const std::string& record) {
    h.startup.sgf = h.write_file("r.sgf", record);
    a = &h.start();
  }
  std::vector<std::string> rows() {
    return a->view().game().board_at(a->view().current_node())->text_rows();
  }
  std::size_t steps() { return a->view().history().undo_steps().size(); }
  std::string last_notice() {
    const auto& all = a->view().notices().items();
    return all.empty() ? "" : all.back().text.render();
  }
  // The board room's steps on the App's board, as a region key and a drag's release carry them
  // out.
  void clip(board::RegionOp op, std::optional<Point> at) {
    const board::Needs needs = a->board_needs();
    board::board_edits::board_clipboard_action(work(needs), op, at);
  }
  void shift(std::span<const board::move_tool::Lifted> stones,
             std::span<const std::size_t> selected, board::move_tool::Offset offset) {
    const board::Needs needs = a->board_needs();
    board::board_edits::shift_selection(work(needs), stones, selected, offset);
  }
  board::Work work(const board::Needs& needs) {
    return board::Work{a->board().states_mut(), needs, a->view().modes().interaction,
                       a->view().modes().active_tool};
  }
};

TEST_F(RegionEdits, TransformsAreOneStepAndFailuresSayWhy) {
  open("(;GM[1]SZ[9]AB[aa])");
  clip(board::RegionOp::QuarterTurn, std::nullopt);
  EXPECT_EQ(rows()[0], "........X");
  EXPECT_EQ(steps(), 1U);
  a->perform(keymap::Action::Undo);
  EXPECT_EQ(rows()[0], "X........");

  open("(;GM[1]SZ[13:9]AB[aa])");
  clip(board::RegionOp::QuarterTurn, std::nullopt);
  EXPECT_EQ(steps(), 0U);
  EXPECT_EQ(last_notice(), "Only a square board turns that way");
}

// A turn that would put a stone inside an exclusion, and a paste of stones wider than the board,
// are refused with a notice that says why; neither the stones nor the history change.
TEST_F(RegionEdits, ARefusedTurnOrPasteSaysWhyAndChangesNothing) {
  open("(;GM[1]SZ[9]AB[ia])");
  ASSERT_TRUE(
      a->apply_edit(game::SetRegions{{{6, 0, 8, 4}}, {{8, 2, 8, 2}}, a->view().current_node()}));
  const auto before = steps();
  const auto stones = rows();
  clip(board::RegionOp::QuarterTurn, std::nullopt);
  EXPECT_EQ(last_notice(), "That would put stones inside an exclusion");
  EXPECT_EQ(rows(), stones);
  EXPECT_EQ(steps(), before);

  // A clip ten points wide, as another (larger) board would have given it.
  board::StoneClip wide;
  wide.width = 10;
  wide.height = 1;
  wide.stones = {{0, 0, false}, {9, 0, true}};
  a->board().states_mut().stone_clip.clip = wide;
  clip(board::RegionOp::Paste, Point{0, 4});
  EXPECT_EQ(last_notice(), "The copied stones do not fit on this board");
  EXPECT_EQ(rows(), stones);
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(a->view().game().regions(), (std::vector<PointRect>{{6, 0, 8, 4}}));
}

TEST_F(RegionEdits, CutPasteAndTheClipboard) {
  open("(;GM[1]SZ[9]AB[aa][bb]AW[cc])");
  ASSERT_TRUE(a->apply_edit(game::SetRegions{{{0, 0, 1, 1}}, {}, a->view().current_node()}));
  const auto before = steps();
  clip(board::RegionOp::Cut, std::nullopt);
  EXPECT_EQ(last_notice(), "Cut 2 stones");
  EXPECT_EQ(rows()[0], ".........");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_TRUE(a->view().board().states().board_input.clipboard_has_stones);
  // Pasted under the pointer: the block becomes the one region, in one step.
  clip(board::RegionOp::Paste, Point{5, 5});
  EXPECT_EQ(rows()[5], ".....X...");
  EXPECT_EQ(rows()[6], "......X..");
  EXPECT_EQ(a->view().game().regions(), (std::vector<PointRect>{{5, 5, 6, 6}}));
  EXPECT_EQ(steps(), before + 2);
  a->perform(keymap::Action::Undo);
  EXPECT_EQ(a->view().game().regions(), (std::vector<PointRect>{{0, 0, 1, 1}}));
  // A flip that moves nothing and leaves the regions records nothing.
  const auto now = steps();
  clip(board::RegionOp::MirrorLeftRight, std::nullopt);
  EXPECT_EQ(steps(), now);
  // Copy with one stone.
  ASSERT_TRUE(a->apply_edit(game::SetRegions{{{2, 2, 2, 2}}, {}, a->view().current_node()}));
  clip(board::RegionOp::Copy, std::nullopt);
  EXPECT_EQ(last_notice(), "Copied 1 stone");
}

TEST_F(RegionEdits, ShiftingASelectionIsOneStepAndNoOffsetNone) {
  open("(;GM[1]SZ[9]AB[aa]AW[ba])");
  ASSERT_TRUE(a->apply_edit(game::SetRegions{{{0, 0, 1, 0}}, {}, a->view().current_node()}));
  const auto before = steps();
  const std::vector<board::move_tool::Lifted> lifted{{0, 0, false}, {1, 0, true}};
  const std::vector<std::size_t> selected{0};
  shift(lifted, selected, {0, 0});
  EXPECT_EQ(steps(), before);
  shift(lifted, selected, {1, 2});
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(rows()[2], ".XO......");
  EXPECT_EQ(rows()[0], ".........");
  EXPECT_EQ(a->view().game().regions(), (std::vector<PointRect>{{1, 2, 2, 2}}));
}

}  // namespace
}  // namespace tavro::app::core
