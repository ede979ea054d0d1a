// The candidate markers, loss dots and analysis overlays as the painter records them: one table per
// painter, each row a case of the rules that a wrong constant or a swapped branch would break.
#include "ui/board/candidates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "board_test_support.h"
#include "ui/board/overlays.h"
#include "ui/board/stones.h"
#include "ui/toolkit/textures.h"

namespace tavro::ui::board {
namespace {

using board_test::game_from;
using toolkit::RecordingPainter;
using toolkit::paint::CircleFilled;
using toolkit::paint::CircleStroke;
using toolkit::paint::RectFilled;
using toolkit::paint::Text;

// Sets just what the marker rules need. The other fields keep their defaults, so tests that care
// about a prior, a score or a class set it themselves.
Candidate cand(std::uint32_t x, std::uint32_t y, std::uint32_t visits, std::uint32_t order) {
  Candidate c;
  c.visits = visits;
  c.order = order;
  c.move = i18n::units::BoardPoint{x, y};
  return c;
}

// A 9×9 board ready for painting, at the last node of its record's main line. The input points
// into this object's own game, style and position, so it must be used in place: a copy's input
// would still point at the first object.
struct Board9 {
  game::Game game = game_from("(;SZ[9];B[cc])");
  board::BoardStyle style = board::style_from_names("kaya", "flat", "ring", {});
  BoardPaintInput in;
  std::shared_ptr<const game::Board> position;
  // The position is kept in a member because the input holds a bare pointer to it. There is no
  // margin, so a cell is a ninth of the side: 200 gives about 22.2, and 180 gives 20.
  explicit Board9(float side = 200, std::string_view sgf = "(;SZ[9];B[cc])") {
    game = game_from(sgf);
    position = game.board_at(board_test::last(game));
    in.geometry = board_test::geometry(9, 9, side, false);
    in.game = &game;
    in.node = board_test::last(game);
    in.position = position.get();
    in.style = &style;
  }
  // The cell width, the unit in which the tests state radii, strokes and text sizes.
  float c() const { return in.geometry.cell; }
};

// Collects the discs centred on a point, within a hundredth of a pixel, in the order they were
// painted. Callers rely on that order to tell an underlay from the disc above it.
std::vector<CircleFilled> fills_at(const RecordingPainter& p, toolkit::Vec2 at) {
  std::vector<CircleFilled> out;
  for (const auto& f : p.all<CircleFilled>()) {
    if (std::abs(f.center.x - at.x) < 0.01F && std::abs(f.center.y - at.y) < 0.01F)
      out.push_back(f);
  }
  return out;
}

toolkit::Vec2 screen(const Board9& b, std::uint8_t x, std::uint8_t y) {
  auto s = b.in.geometry.to_screen(x, y);
  return {s.x, s.y};
}

// A marker is full for the first choice whatever its visits, and for others once their visits
// reach the cutoff. Anything less becomes a small grey dot without text.
TEST(CandidateMarkers, DotsAndFullMarkers) {
  struct Case {
    const char* name;
    std::uint32_t visits, order, cutoff;
    bool full;             // a disc of 0.48 c
    std::uint8_t dot = 0;  // the low-visit dot's alpha, 0 for none
  };
  // With a cutoff of 0 even a candidate without visits reaches it, so the fourth row is full while
  // the third, with a cutoff of 1, is a dot. Ten visits at a cutoff of 10 count as reaching it.
  const Case cases[] = {
      {"first choice with 3 visits, cutoff 10", 3, 0, 10, true},
      {"another with 3 visits, cutoff 10", 3, 1, 10, false, 85},
      {"no visits, cutoff 1", 0, 1, 1, false, 190},
      {"no visits, cutoff 0", 0, 1, 0, true},
      {"at the cutoff", 10, 4, 10, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board9 b;
    const Candidate list[] = {cand(4, 4, k.visits, k.order)};
    CandidateMarkerOptions o;
    o.candidates = list;
    o.low_visit_cutoff = k.cutoff;
    RecordingPainter p;
    // Without analyses and thresholds no loss dots can mix with the candidate's circles.
    paint_candidate_markers(p, b.in, nullptr, {}, o);
    const auto fills = fills_at(p, screen(b, 4, 4));
    if (k.full) {
      ASSERT_EQ(fills.size(), 2U);  // the underlay, then the disc
      EXPECT_FLOAT_EQ(fills[1].radius, 0.48F * b.c());
      // The first choice has its own colour in place of a class colour.
      if (k.order == 0) {
        EXPECT_EQ(fills[1].fill, FIRST_CHOICE);
      }
    } else {
      ASSERT_EQ(fills.size(), 1U);
      EXPECT_FLOAT_EQ(fills[0].radius, 0.1F * b.c());
      // Expected colours are premultiplied by their alpha, as the painter records them.
      EXPECT_EQ(fills[0].fill, toolkit::premultiply(70, 70, 70, k.dot));
      EXPECT_TRUE(p.all<Text>().empty());
    }
  }
}

// Opacity grows from the faintest value at no visits to 1 at the average, and stays there: 200
// visits against an average of 100 look the same as 100.
TEST(CandidateMarkers, OpacityFollowsTheAverageOfTheFullMarkers) {
  EXPECT_FLOAT_EQ(marker_opacity(200, 100, 0.3F), marker_opacity(100, 100, 0.3F));
  EXPECT_FLOAT_EQ(marker_opacity(100, 100, 0.3F), 1.0F);
  EXPECT_FLOAT_EQ(marker_opacity(0, 100, 0.3F), 0.3F);
  EXPECT_FLOAT_EQ(marker_opacity(0, 0, 0.3F), 1.0F);  // no average: opaque
  // A faintest value that is not a number becomes 0 instead of spreading into the colours.
  EXPECT_FLOAT_EQ(marker_opacity(0, 100, NAN), 0.0F);
  EXPECT_EQ(low_visit_alpha(3, 10), 85);
  // Visits far above the cutoff stop at full alpha; the result has to fit a byte.
  EXPECT_EQ(low_visit_alpha(1000, 10), 255);
  // The underlay of a marker at 0.3 hides the grid at 1 − 0.7³ = 0.657 of the board colour.
  Board9 b;
  // The cutoff of 0 below makes both markers full, so the average is (200 + 0) / 2 = 100. The
  // second has no visits and takes the faintest opacity, 0.3.
  const Candidate list[] = {cand(4, 4, 200, 0), cand(5, 5, 0, 1)};
  CandidateMarkerOptions o;
  o.candidates = list;
  o.low_visit_cutoff = 0;
  o.faintest = 0.3F;
  RecordingPainter p;
  paint_candidate_markers(p, b.in, nullptr, {}, o);
  const auto faint = fills_at(p, screen(b, 5, 5));
  ASSERT_EQ(faint.size(), 2U);
  EXPECT_EQ(faint[0].fill, board::times(b.style.board, 0.657));
  // The helper leaves the class at its default, so the disc takes the colour of class 0, faded to
  // 0.3.
  EXPECT_EQ(faint[1].fill, board::times(b.style.class_colour(0), 0.3));
}

// Sizes below 1 in the table are multiples of the cell and the others are points. The order of 1
// is written as it is, while the rank counts from one and reads R2.
TEST(CandidateMarkers, InsideLinesLettersMarksAndFonts) {
  // Two branches from the shown node: the second (at E5) carries the letter A; D6 is marked.
  const char* sgf = "(;SZ[9]TR[dc](;B[ee])(;B[ed]))";
  struct Case {
    const char* name;
    float side;
    std::uint8_t x, y;
    std::vector<std::string> texts;
    std::vector<float> sizes;
  };
  // A side of 600 gives cells of 66.7, so 0.34 and 0.27 make about 22.7 and 18 points. With cells
  // of 20 they would be 6.8 and 5.4, below the floors, so 10 and 9 apply.
  const Case cases[] = {
      {"two figures: 0.34 c and 0.27 c", 600, 1, 1, {"1", "R2"}, {0.34F, 0.27F}},
      {"a letter replaces lines 2 and 3", 600, 4, 3, {"1", "A"}, {0.34F, 0.34F}},
      {"a marked point: nothing", 600, 3, 2, {}, {}},
      {"at c = 20 the floors 10 and 9", 20 * 9, 1, 1, {"1", "R2"}, {10.0F, 9.0F}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The helper stands at the end of the main line, but the branches and the mark belong to the
    // root. Node and position must move together, and the new board is stored before its bare
    // pointer is taken.
    Board9 b(k.side, sgf);
    b.in.node = b.game.root();
    b.position = b.game.board_at(b.in.node);
    b.in.position = b.position.get();
    const Candidate list[] = {cand(k.x, k.y, 100, 1)};
    CandidateMarkerOptions o;
    o.candidates = list;
    o.slots = {TextField::Order, TextField::Rank, TextField::None};
    o.variation_letters = true;
    RecordingPainter p;
    // The returned points are those the markers have labelled themselves: the lettered point in
    // one case, none in the others.
    const auto skip = paint_candidate_markers(p, b.in, nullptr, {}, o);
    const auto texts = p.all<Text>();
    ASSERT_EQ(texts.size(), k.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, k.texts[i]);
      const float want = k.sizes[i] < 1 ? k.sizes[i] * b.c() : k.sizes[i];
      EXPECT_NEAR(texts[i].size, std::max(want, 0.0F), 0.01F);
    }
    // A marked point loses its circles as well as its text, so the mark stays readable.
    if (k.texts.empty()) {
      EXPECT_TRUE(fills_at(p, screen(b, k.x, k.y)).empty());
    }
    const bool lettered = k.x == 4 && k.y == 3;
    EXPECT_EQ(skip.size(), lettered ? 1U : 0U);
  }
}

// The next move is drawn even with an empty candidate list. It is outlined in the colour of the
// side that plays it, and its point is returned like a lettered one.
TEST(CandidateMarkers, NextMoveRingAndTriangle) {
  Board9 b;
  CandidateMarkerOptions o;
  o.next = NextMove{{6, 6}, game::Color::White};
  RecordingPainter p;
  const auto skip = paint_candidate_markers(p, b.in, nullptr, {}, o);
  const auto rings = p.all<CircleStroke>();
  ASSERT_EQ(rings.size(), 1U);
  EXPECT_FLOAT_EQ(rings[0].radius, 0.44F * b.c());
  EXPECT_EQ(rings[0].stroke, b.style.white_stone);
  EXPECT_EQ(p.all<toolkit::paint::Polyline>().size(), 1U);  // the triangle
  ASSERT_EQ(skip.size(), 1U);
  EXPECT_EQ(skip[0], (game::Point{6, 6}));
}

// The radius is 0.1 of a cell plus 0.35 times the loss over the worst threshold, held between 0
// and 1. A loss of 3 gives 3 / 12 = 0.25 and 0.1875 of a cell, a loss of 13 stops at 0.45, and a
// gain stays at 0.1. The class is the first threshold that the loss reaches: 3 reaches the third,
// index 2.
TEST(LossDots, RadiusAndClassFromTheMoveLoss) {
  const std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  struct Case {
    const char* name;
    double lead_after;  // Black's lead after Black's move; the root holds 0
    float cells;
    std::size_t cls;
  };
  const Case cases[] = {
      {"lost more than the worst threshold", -13, 0.45F, 0},
      {"gained points", 2, 0.1F, 5},
      {"lost 3 of 12", -3, 0.1F + 0.35F * 0.25F, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board9 b;
    review::Analyses analyses;
    // A loss is the difference between the leads before and after a move, so the parent needs an
    // entry too. The root's lead is left at 0.
    analyses[b.game.root()].root = review::RootInfo{};
    analyses[b.in.node].root = review::RootInfo{};
    analyses[b.in.node].root->score_lead = k.lead_after;
    CandidateMarkerOptions o;
    o.loss_dots = true;
    RecordingPainter p;
    paint_candidate_markers(p, b.in, &analyses, thresholds, o);
    // The record's one move is at (2, 2), so its dot is looked for there.
    const auto dots = fills_at(p, screen(b, 2, 2));
    ASSERT_EQ(dots.size(), 1U);
    EXPECT_NEAR(dots[0].radius, k.cells * b.c(), 1e-3);
    EXPECT_EQ(dots[0].fill, b.style.class_colour(k.cls));
  }
  // An unanalysed move has no dot.
  Board9 b;
  review::Analyses none;
  CandidateMarkerOptions o;
  o.loss_dots = true;
  RecordingPainter p;
  // The map is passed but has no entries, so dots are switched on and still none can be worked
  // out.
  paint_candidate_markers(p, b.in, &none, thresholds, o);
  EXPECT_TRUE(p.all<CircleFilled>().empty());
}

// With the stones' pictures every dot is drawn where the toolkit's circles would draw it: a disc's
// picture in its class colour, then, once every disc is drawn, an outline's in the stones' edge
// colour, each kind grouped by picture so that the renderer changes texture once a size. A dot
// too small for a picture keeps the toolkit's circles.
TEST(LossDots, DrawnWithPicturesWhereTheShapesWouldBe) {
  const std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  // Black's lead after each move: the moves lose 0, 6, 12, 6 and 0 points.
  Board9 b(200, "(;SZ[9];B[cc];W[cg];B[ee];W[gc];B[gg])");
  review::Analyses analyses;
  // The first lead is the root's. A fall costs Black and a rise costs White: 0 to 6 is White's
  // loss of 6, and 6 to -6 is Black's loss of 12. The losses give radii of 0.1, 0.275 and 0.45 of
  // a cell, so there are several picture sizes to group.
  const double leads[] = {0, 0, 6, -6, 0, 0};
  std::size_t i = 0;
  // The main line includes the root, so five moves need the six leads above.
  for (const auto k : b.game.main_line()) {
    analyses[k].root = review::RootInfo{};
    analyses[k].root->score_lead = leads[i++];
  }
  CandidateMarkerOptions o;
  o.loss_dots = true;
  // This first run has no stone textures and yields plain circles, which serve as the reference
  // for the pictures' places, radii and colours.
  RecordingPainter shapes;
  paint_candidate_markers(shapes, b.in, &analyses, thresholds, o);
  const auto fills = shapes.all<CircleFilled>();
  const auto strokes = shapes.all<CircleStroke>();
  ASSERT_EQ(fills.size(), 5U);
  ASSERT_EQ(strokes.size(), 5U);

  toolkit::FakeTextures fake;
  board::StoneTextures stones(&fake);
  b.in.stones = &stones;
  RecordingPainter p;
  paint_candidate_markers(p, b.in, &analyses, thresholds, o);
  EXPECT_TRUE(p.all<CircleFilled>().empty());
  EXPECT_TRUE(p.all<CircleStroke>().empty());
  const auto images = p.all<toolkit::paint::Image>();
  // Five discs and five outlines. The loop below takes the first five images as discs, so an
  // outline painted too early would fail the colour check.
  ASSERT_EQ(images.size(), 10U);
  std::set<toolkit::TextureId> discs, outlines;
  // Rounded to whole hundredths so that tiny float differences do not split one place into two set
  // entries.
  std::set<std::pair<long, long>> disc_at, outline_at;  // in hundredths of a pixel
  // Starts without a texture, so the first image counts as a change and the total can equal the
  // number of distinct textures.
  toolkit::TextureId last = nullptr;
  int changes = 0;
  for (std::size_t n = 0; n < images.size(); ++n) {
    SCOPED_TRACE(n);
    const auto& im = images[n];
    const bool outline = n >= 5;
    (outline ? outlines : discs).insert(im.texture);
    changes += im.texture != last ? 1 : 0;
    last = im.texture;
    // The whole picture is used, not a part of it; the size check below depends on this.
    EXPECT_EQ(im.uv, (toolkit::Rect{{0, 0}, {1, 1}}));
    const toolkit::Vec2 mid{(im.rect.min.x + im.rect.max.x) / 2,
                            (im.rect.min.y + im.rect.max.y) / 2};
    (outline ? outline_at : disc_at).insert({std::lround(mid.x * 100), std::lround(mid.y * 100)});
    // The shape drawn there: the disc's edge, or the middle of the outline the toolkit strokes
    // half a pixel inside its radius.
    float radius = 0;
    toolkit::Color colour;
    // The moves lie on five different points, so a centre picks out one reference circle. If none
    // matches, the radius stays 0 and the assertion below stops the test.
    for (const auto& f : fills) {
      if (!outline && std::abs(f.center.x - mid.x) < 0.01F && std::abs(f.center.y - mid.y) < 0.01F)
        std::tie(radius, colour) = std::pair{f.radius, f.fill};
    }
    for (const auto& s : strokes) {
      if (outline && std::abs(s.center.x - mid.x) < 0.01F && std::abs(s.center.y - mid.y) < 0.01F)
        std::tie(radius, colour) = std::pair{s.radius - 0.5F, s.stroke};
    }
    ASSERT_GT(radius, 0) << "a dot where the shapes drew none";
    EXPECT_EQ(im.tint, colour);
    const auto size = fake.size_of(im.texture);
    ASSERT_TRUE(size);
    // The picture's circle, drawn on that radius: no smaller than the dot, nor more than a fifth
    // larger, and DOT_MARGIN inside the picture's edge.
    const float side = static_cast<float>(size->width);
    // Scales the dot's radius from the screen back into the picture's pixels. A 24-pixel picture
    // drawn 22 wide for a radius of 10 gives 12 × 10 / 11, about 10.9, which is between 10 and
    // 11.9. The picture is thus shrunk a little and never enlarged.
    const float made = side / 2 * radius / ((im.rect.max.x - im.rect.min.x) / 2);
    EXPECT_GE(made, radius * 0.9999F);
    EXPECT_LE(made, radius * 1.19F);
    EXPECT_LE(made + board::DOT_MARGIN, side / 2 + 1e-3F);
  }
  EXPECT_EQ(disc_at.size(), 5U);
  // Every disc has its outline at the same place, and no outline stands alone.
  EXPECT_EQ(outline_at, disc_at);
  EXPECT_GE(discs.size(), 2U) << "small and large dots";
  EXPECT_EQ(outlines.size(), discs.size());
  // Equal counts mean that no texture comes back after another was used, so each is bound once.
  EXPECT_EQ(changes, static_cast<int>(discs.size() + outlines.size()))
      << "one change of texture a size and kind";
  // Discs and outlines take different tints, so the two kinds must not share a texture.
  for (const auto t : discs) EXPECT_FALSE(outlines.contains(t));

  // Dots too small for a picture: the toolkit's circles.
  Board9 tiny(40, "(;SZ[9];B[cc])");
  // The next keys come from another game, so the old leads are dropped before they could be taken
  // for this game's.
  analyses.clear();
  analyses[tiny.game.root()].root = review::RootInfo{};
  analyses[tiny.in.node].root = review::RootInfo{};
  analyses[tiny.in.node].root->score_lead = 0;
  tiny.in.stones = &stones;
  RecordingPainter q;
  paint_candidate_markers(q, tiny.in, &analyses, thresholds, o);
  EXPECT_EQ(q.all<CircleFilled>().size(), 1U);
  EXPECT_EQ(q.all<CircleStroke>().size(), 1U);
  EXPECT_TRUE(q.all<toolkit::paint::Image>().empty());
}

TEST(Overlays, OwnershipDeadStonesAndPolicy) {
  const auto style = board::style_from_names("kaya", "flat", "ring", {});
  // Ownership: at the threshold shaded; a rounded alpha of 0 not; White negated for dead stones.
  {
    // The values run row by row and are positive for Black, negative for White. Each stands for
    // one rule: drawn at the threshold, drawn in White's colour, too weak, and not a number.
    std::vector<float> own(4, 0.0F);
    own[0] = 0.12F;   // at the threshold
    own[1] = -1.0F;   // White's for sure
    own[2] = 0.003F;  // below the threshold
    own[3] = NAN;     // skipped
    const auto fills = ownership_fills(own, 2, 2, 0.12F, 130, style);
    ASSERT_EQ(fills.size(), 2U);
    EXPECT_EQ(fills[0].colour.a, 16);  // round(0.12 × 130)
    EXPECT_EQ(fills[1].colour, with_alpha(style.light_ownership, 130));
    // With a threshold of 0 the strength no longer excludes a point, but at alpha 1 both 0.12 and
    // 0.003 round to 0. White's full ownership alone is left.
    EXPECT_TRUE(ownership_fills(own, 2, 2, 0.0F, 1, style).size() == 1U);  // alpha 0 dropped
    // Four values cannot cover nine points, so nothing is drawn instead of reading past the end.
    EXPECT_TRUE(ownership_fills(own, 3, 3, 0.12F, 130, style).empty());    // wrong length
  }
  {
    game::Board board(2, 2);
    // Stone value 1 is Black and 2 is White. The point (1, 1) stays empty.
    board = board.with_stone(1, {0, 0}).with_stone(1, {1, 0}).with_stone(2, {0, 1});
    struct Case {
      const char* name;
      float value;
      bool white;
      bool was_dead;
      bool dead;
    };
    // White's values are negated first, so +0.6 counts as -0.6 for a white stone. A stone dies
    // strictly below -0.55, but one already marked stays dead at -0.45 and revives at -0.39. The
    // gap between dying and reviving keeps a wavering value from switching the cross on and off.
    const Case cases[] = {
        {"black at -0.55 lives", -0.55F, false, false, false},
        {"black at -0.5501 dies", -0.5501F, false, false, true},
        {"white at +0.6 dies", 0.6F, true, false, true},
        {"black at +0.6 lives", 0.6F, false, false, false},
        {"marked before, -0.45 stays", -0.45F, false, true, true},
        {"marked before, -0.39 clears", -0.39F, false, true, false},
        {"not marked before, -0.45 lives", -0.45F, false, false, false},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      // The other points are 0, which kills neither colour, so the result holds the tested stone
      // or nothing.
      std::vector<float> own(4, 0.0F);
      const game::Point p = k.white ? game::Point{0, 1} : game::Point{0, 0};
      own[std::size_t(p.y) * 2 + p.x] = k.value;
      std::vector<game::Point> before;
      if (k.was_dead) before.push_back(p);
      // The earlier list matters for the stones it names; the caller passes the last result back
      // to get the gap between the two limits.
      const auto dead = dead_stones(board, own, before);
      EXPECT_EQ(dead.size(), k.dead ? 1U : 0U);
    }
  }
  {
    // Policy: 0.001 drawn, the pass never, the maximum over finite values.
    std::vector<float> pol{0.001F, 0.0009F, NAN, 0.5F, 0.9F};
    // The fifth value is the pass. Its 0.9 is neither drawn nor counted in the maximum, which
    // would otherwise shrink every square on the board. Below 0.001 and not a number are left out
    // too.
    const auto cells = policy_cells(pol, 2, 2);
    ASSERT_EQ(cells.cells.size(), 2U);
    EXPECT_FLOAT_EQ(cells.maximum, 0.5F);
    EXPECT_TRUE(policy_cells(std::vector<float>(2, 0.5F), 2, 2).cells.empty());
    struct Square {
      float prior, maximum, side;
      std::uint8_t alpha;
    };
    // Side and alpha depend on the prior's share of the maximum. A full share gives 0.86 of a cell
    // and alpha 190, while a hundredth still gives 0.248 and 55, so weak moves remain visible. A
    // maximum of 0 or not a number must not be divided by.
    const Square squares[] = {
        {0.5F, 0.5F, 0.86F, 190},
        {0.01F, 1.0F, 0.248F, 55},
        {0.001F, 0.0F, 0.86F, 190},  // a maximum of 0 sizes against 0.001
        {0.001F, NAN, 0.86F, 190},
    };
    for (const auto& s : squares) {
      const auto sq = policy_square(s.prior, s.maximum);
      ASSERT_TRUE(sq.has_value());
      EXPECT_NEAR(sq->side_cells, s.side, 1e-4);
      EXPECT_EQ(sq->alpha, s.alpha);
    }
    EXPECT_FALSE(policy_square(0.0009F, 1.0F).has_value());
  }
}

TEST(Overlays, OwnershipDifferenceMapAndRing) {
  Board9 b;
  std::vector<float> values(81, 0.0F);
  values[0] = 1.0F;
  values[1] = 0.09F;
  values[2] = -0.5F;
  RecordingPainter p;
  // The first optional point is empty, so a single ring is expected below. The value 0.09 is too
  // weak for a square, which leaves two squares of three values.
  paint_ownership_map(p, b.in.geometry, values, 9, std::nullopt, game::Point{4, 4});
  const auto squares = p.all<RectFilled>();
  ASSERT_EQ(squares.size(), 2U);
  EXPECT_NEAR(squares[0].rect.width(), 0.9F * b.c(), 1e-3);
  // Alpha is (0.6 × strength + 0.25) × 255, cut down to a whole number: strength 1 gives 216.75
  // and so 216, and strength 0.5 gives 140. The sign does not affect it.
  EXPECT_EQ(squares[0].fill.a, 216);
  EXPECT_EQ(squares[1].fill.a, static_cast<std::uint8_t>((0.6F * 0.5F + 0.25F) * 255.0F));
  EXPECT_EQ(p.all<CircleStroke>().size(), 1U);
  // The highlight ring's stroke: 2 up to 25, 0.08 c between, 4 from 50.
  EXPECT_FLOAT_EQ(highlight_ring_width(20), 2.0F);
  EXPECT_FLOAT_EQ(highlight_ring_width(40), 3.2F);
  EXPECT_FLOAT_EQ(highlight_ring_width(60), 4.0F);
}

TEST(Overlays, LevelRingsOfAForesightLine) {
  Board9 b;
  // Levels 1, 3 and 0: two rings, in the colours of levels 1 and 3; off the board: none.
  struct Ring {
    std::uint8_t x, y, level;
  };
  // The last three rows are refused for different reasons: level 0, level 6 beyond the five
  // colours, and column 9 on a board whose columns end at 8.
  const Ring rings[] = {{2, 2, 1}, {3, 3, 3}, {4, 4, 0}, {5, 5, 6}, {9, 0, 1}};
  RecordingPainter p;
  int drawn = 0;
  // The painter reports whether it drew, and the sum of those answers is compared with the strokes
  // recorded.
  for (const Ring& r : rings) drawn += paint_level_ring(p, b.in.geometry, r.x, r.y, r.level);
  EXPECT_EQ(drawn, 2);
  const auto strokes = p.all<CircleStroke>();
  ASSERT_EQ(strokes.size(), 2U);
  EXPECT_EQ(strokes[0].stroke, toolkit::hex(0xe030a9));
  EXPECT_EQ(strokes[1].stroke, toolkit::hex(0x3546a1));
  EXPECT_NEAR(strokes[0].radius, 0.415F * b.c(), 1e-3);
  EXPECT_NEAR(strokes[0].width, 0.13F * b.c(), 1e-3);
  // The second stroke belongs to (3, 3), so the refused rings leave no gap or shift in the order.
  EXPECT_NEAR(strokes[1].center.x, screen(b, 3, 3).x, 1e-3);
  EXPECT_EQ(level_colour(5), toolkit::hex(0x908b00));
}

// Feeds the painter values outside every range it documents by its types, and then checks that
// what it did draw is finite and not right of the board.
TEST(CandidateMarkers, BadInputIsDrawnOrSkipped) {
  Board9 b;
  std::vector<Candidate> many;
  // Columns run to 29 and rows to 16, so many of these candidates lie off the 9×9 board, next to
  // others that are on it.
  for (std::uint32_t i = 0; i < 500; ++i) many.push_back(cand(i % 30, i / 30, i, i));
  // A coordinate above 255 would wrap if narrowed to a byte before the bounds check; the test
  // keeps that order honest.
  many.push_back(cand(400, 400, 10, 1));  // off the board
  Candidate nan = cand(3, 3, 50, 2);
  // The score and prior go through the text formatting chosen by the slots below, so the figures
  // meet values that are not finite.
  nan.score_delta = NAN;
  nan.prior = INFINITY;
  nan.has_prior = true;
  many.push_back(nan);
  CandidateMarkerOptions o;
  o.candidates = many;
  o.faintest = -4;
  o.slots = {TextField::ScoreDelta, TextField::Prior, TextField::VisitShare,
             static_cast<TextField>(200)};
  // Dots are asked for without any analyses, so the null pointer has to be handled as having no
  // data.
  o.loss_dots = true;
  RecordingPainter p;
  paint_candidate_markers(p, b.in, nullptr, {}, o);
  for (const auto& f : p.all<CircleFilled>()) {
    EXPECT_TRUE(std::isfinite(f.radius));
    EXPECT_TRUE(f.center.x <= b.in.geometry.max_x + 1);
  }
  // A 1 × 1 and a 25 × 25 board.
  for (std::uint8_t side : {std::uint8_t{1}, std::uint8_t{25}}) {
    // The geometry is replaced but the position stays 9×9, so the two disagree in size. Nothing is
    // compared; the painter just has to return.
    Board9 tiny;
    tiny.in.geometry = board_test::geometry(side, side, 100, false);
    RecordingPainter q;
    paint_candidate_markers(q, tiny.in, nullptr, {}, o);
  }
}

}  // namespace
}  // namespace tavro::ui::board

namespace tavro::ui::board {
namespace {

// Random arrays and candidate lists of every size into the overlay builders and the marker painter:
// whatever comes in, every shape stays finite and nothing reads past an array.
TEST(AnalysisLayers, RandomInputNeverBreaksTheBuildersOrThePainter) {
  // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::uint64_t state = 12345;
  auto next = [&] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper bits of the product are used because the low bits of such a generator repeat
    // quickly. The shift leaves 31 bits, so results stay below 2147483648.
    return static_cast<std::uint32_t>(state >> 33);
  };
  // Three results in eight are not finite. The rest divide a 31-bit number by 2147483648 and
  // spread it from -2 up to just under 2, beyond the usual range of -1 to 1 on both sides.
  auto value = [&]() -> float {
    switch (next() % 8) {
      case 0:
        return NAN;
      case 1:
        return INFINITY;
      case 2:
        return -INFINITY;
      default:
        return static_cast<float>(static_cast<double>(next()) / 2147483648.0 * 4.0 - 2.0);
    }
  };
  const auto style = board::style_from_names("kaya", "worn", "ring", {});
  for (int round = 0; round < 300; ++round) {
    const auto side = static_cast<std::uint8_t>(1 + next() % 25);
    // The lengths, from 0 to 699, ignore the board's side, so the builders get arrays that are
    // empty, too short or too long and must check the length before indexing.
    std::vector<float> own(next() % 700), pol(next() % 700);
    for (auto& v : own) v = value();
    for (auto& v : pol) v = value();
    game::Board board(side, side);
    for (int i = 0; i < side; ++i) {
      // Points may repeat; a later stone then replaces the earlier one, and the board holds at
      // most as many stones as its side.
      board = board.with_stone(
          static_cast<std::uint8_t>(1 + next() % 2),
          {static_cast<std::uint8_t>(next() % side), static_cast<std::uint8_t>(next() % side)});
    }
    AnalysisOverlay overlay;
    overlay.ownership = ownership_fills(own, side, side, value(), next() % 256, style);
    auto cells = policy_cells(pol, side, side);
    overlay.policy = cells.cells;
    overlay.policy_max = value();
    // The list passed as the earlier dead stones is still empty, since the overlay is new in each
    // round. The two limits, random here, take the place of the defaults used in the table test.
    overlay.dead = dead_stones(board, own, overlay.dead, value(), value());
    std::vector<Candidate> list(next() % 40);
    // The class index can be far beyond the style's colours, points go up to 299 on boards of at
    // most 25, and about a fifth of the candidates have no move.
    for (auto& c : list) {
      c.visits = next() % 3 == 0 ? 0 : next();
      c.order = next() % 1200;
      c.score_delta = value();
      c.prior = value();
      c.has_prior = next() % 2 == 0;
      c.class_index = next();
      if (next() % 5 != 0) c.move = i18n::units::BoardPoint{next() % 300, next() % 300};
    }
    // Width and height are drawn separately, from 10 to 909, so the area is seldom square and
    // cells can be under a pixel.
    auto geometry = game::BoardGeometry::create(0, 0, 10.0F + static_cast<float>(next() % 900),
                                                10.0F + static_cast<float>(next() % 900), side,
                                                side, next() % 2 == 0);
    ASSERT_TRUE(geometry.has_value());
    // No game, stone textures or text measure are given, so the painters also have to work without
    // them.
    BoardPaintInput in;
    in.geometry = *geometry;
    in.position = &board;
    in.style = &style;
    in.overlay = &overlay;
    CandidateMarkerOptions o;
    o.candidates = list;
    o.low_visit_cutoff = next() % 20;
    o.faintest = value();
    o.total_visits = next();
    o.slots = {static_cast<TextField>(next() % 12), static_cast<TextField>(next() % 12),
               static_cast<TextField>(next() % 12), static_cast<TextField>(next() % 12)};
    if (next() % 2 == 0)
      o.next = NextMove{{static_cast<std::uint8_t>(next() % 30), 0}, game::Color::White};
    // Thresholds may be unordered, negative or not finite.
    const std::vector<double> thresholds{value(), value()};
    RecordingPainter p;
    // Both painters write to one recorder, so the checks below cover the board with its overlay as
    // well as the markers.
    paint_board(p, in);
    paint_candidate_markers(p, in, nullptr, thresholds, o);
    for (const auto& f : p.all<CircleFilled>()) {
      ASSERT_TRUE(std::isfinite(f.radius) && std::isfinite(f.center.x) &&
                  std::isfinite(f.center.y));
    }
    for (const auto& r : p.all<RectFilled>()) {
      ASSERT_TRUE(std::isfinite(r.rect.min.x) && std::isfinite(r.rect.max.y));
    }
  }
}

}  // namespace
}  // namespace tavro::ui::board
