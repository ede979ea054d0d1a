// One chart frame painted into a recording painter: layout, layers, the strip, the cursor, the
// wash and what the pointer does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "fixture.h"
#include "i18n/localizer.h"
#include "ui/chart/paint.h"
#include "ui/widgets/op_text.h"

namespace tavro::ui::chart {
namespace {

using testing::Fixture;
using namespace toolkit::paint;
using widgets::testing::all_finite;

// The tests pick shapes out of the recording by exact colour; this fill singles out the off-scale
// triangle among the other convex shapes.
constexpr toolkit::Color LINE_COLOUR{64, 136, 236, 255};
constexpr toolkit::Color HALO{41, 97, 97, 115};

// GoogleTest makes a new object of this class for each test, so options, zoom and wash flags set
// by one test do not reach the next. Within a test they stay as set from one paint() to the next.
class ChartPaint : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

  // 41 positions of score 1 (with Black's mark at 6 and White's at 9), in a 600 × 200 panel.
  ChartSeries series(std::size_t moves = 40) {
    // The score never changes, so no move gains or loses anything. The two marks are written into
    // the built series by hand, which keeps these tests independent of how findings are chosen,
    // and shorter lines skip them because positions 6 and 9 might not exist.
    Fixture f(moves);
    for (std::size_t i = 0; i <= moves; ++i) f.score(i, 1.0, 0.6);
    auto s = f.build();
    if (moves >= 9) {
      s.marks[6] = {4, 1, 0, 0, 1};
      s.marks[9] = {2, 2, 0, 1, 0};
    }
    return s;
  }
  // Clears the recorder first, so all() and text() see only the latest frame. The rectangle,
  // current move and pointer are replaced on each call, while in.options, in.zoom, in.reveal_limit
  // and the wash settings carry over. The input holds a bare pointer to the series, which
  // therefore has to live only as long as the call; the checks afterwards read the recorder and
  // the output.
  ChartOutput paint(const ChartSeries& s, toolkit::Rect rect = {{0, 0}, {600, 200}},
                    PointerInput pointer = {}, std::size_t current = 0) {
    rec = {};
    in.rect = rect;
    in.series = &s;
    in.current = current;
    in.pointer = pointer;
    in.classes = &classes;
    return chart::paint_chart(rec, in);
  }
  template <class T>
  std::vector<T> all() const {
    return rec.all<T>();
  }
  bool text(std::string_view t) const {
    auto texts = all<Text>();
    return std::any_of(texts.begin(), texts.end(), [&](const Text& x) { return x.text == t; });
  }

  toolkit::RecordingPainter rec;
  ChartInput in;
  // The input points at this member, so it has to live as long as the painting does.
  review::MoveClasses classes = review::MoveClasses::defaults();
};

TEST_F(ChartPaint, MoveNumbersNeedRoom) {
  const auto s = series();
  // With the value labels off, a "0" or "40" among the texts can only be a move number.
  in.options.y_labels = false;
  paint(s, {{0, 0}, {600, 100}});
  EXPECT_TRUE(text("0"));
  EXPECT_TRUE(text("40"));
  paint(s, {{0, 0}, {600, 60}});  // 60 tall: a margin of 4 and no numbers
  EXPECT_FALSE(text("0"));
  EXPECT_FALSE(text("40"));
}

TEST_F(ChartPaint, TheStripNeedsMarksAndRoom) {
  const auto s = series();
  EXPECT_TRUE(paint(s).strip);
  const auto strip = *paint(s).strip;
  EXPECT_FLOAT_EQ(strip.max.y - strip.min.y, 18);
  // In a tall panel the strip ends 16 above the bottom edge, at 184, so it covers 166 to 184. The
  // low panels below keep a margin of only 4.
  EXPECT_FLOAT_EQ(strip.max.y, 200 - 16);
  // 60 less the margin of 4 and the strip's 18 leaves the plot 38, which is enough; at 50 it would
  // get 28, under the minimum of 34.
  EXPECT_TRUE(paint(s, {{0, 0}, {600, 60}}).strip);   // 56 - 18 >= 34
  EXPECT_FALSE(paint(s, {{0, 0}, {600, 50}}).strip);  // 46 - 18 < 34: the plot takes it
  auto unmarked = s;
  // Default marks of the same count keep the series' arrays equal in length, so the missing
  // findings are the only difference.
  unmarked.marks.assign(unmarked.size(), StripMark{});
  EXPECT_FALSE(paint(unmarked).strip);
  in.options.findings = false;
  EXPECT_FALSE(paint(s).strip);
}

TEST_F(ChartPaint, WithThePlotOffMarksHaloAndCursorStay) {
  const auto s = series();
  in.options.plot = false;
  paint(s, {{0, 0}, {600, 200}}, {}, 5);  // the board before Black's finding at 6
  EXPECT_TRUE(all<Polyline>().empty() || std::all_of(all<Polyline>().begin(), all<Polyline>().end(),
                                                     [](const Polyline& p) { return p.closed; }));
  EXPECT_TRUE(all<Mesh>().empty());
  EXPECT_TRUE(all<Text>().empty());
  EXPECT_TRUE(all<RectFilled>().empty());
  const auto dots = all<CircleFilled>();
  ASSERT_GE(dots.size(), 2u);
  // Shapes are recorded in drawing order, so the halo being first means that it lies under the
  // mark it surrounds.
  EXPECT_EQ(dots[0].fill, HALO);
  EXPECT_FLOAT_EQ(dots[0].radius, 7.5F);
  EXPECT_EQ(all<CircleStroke>().size(), 2u);  // the outlined loss and the hollow one
  const auto lines = all<Line>();
  ASSERT_EQ(lines.size(), 2u);  // the cursor's under-stroke and its line
  EXPECT_FLOAT_EQ(lines[0].width, 3);
  EXPECT_EQ(lines[1].stroke, (toolkit::Color{255, 255, 255, 255}));
}

TEST_F(ChartPaint, AZeroCrossingSplitsTheShading) {
  Fixture f(1);
  f.score(0, -5);
  f.score(1, 5);
  const auto s = f.build();
  // Without value labels the plot runs from x = 8 to x = 592. The lead goes straight from -5 to 5
  // across that width, so it is zero at x = 300, where the two shades have to meet.
  in.options.y_labels = false;
  paint(s);
  const auto meshes = all<Mesh>();
  ASSERT_FALSE(meshes.empty());
  const auto& m = meshes[0];
  std::set<std::uint32_t> colours;
  // Both start far outside the panel, so if one shade is missing its value stays there and the
  // check for the middle fails.
  float dark_from = 1e9F, light_to = -1e9F;
  for (const auto& v : m.vertices) colours.insert(v.color.a);
  EXPECT_EQ(colours, (std::set<std::uint32_t>{150, 165}));  // White's below, Black's above
  // The light piece ends and the dark one starts in the middle of the plot.
  for (const auto& v : m.vertices) {
    if (v.color.a == 165) dark_from = std::min(dark_from, v.pos.x);
    if (v.color.a == 150) light_to = std::max(light_to, v.pos.x);
  }
  EXPECT_NEAR(dark_from, (8 + 592) / 2.0F, 0.5F);
  EXPECT_NEAR(light_to, (8 + 592) / 2.0F, 0.5F);
}

TEST_F(ChartPaint, OneTriangleWhereTheLeadLeavesTheScale) {
  Fixture f(40);
  for (std::size_t i = 0; i <= 40; ++i) f.score(i, 1.0);
  // A single lead of 30 among leads of 1 does not stretch the scale to fit it. The line is cut off
  // there, and the triangle marks the place.
  f.score(20, 30);
  paint(f.build());
  const auto fills = all<ConvexFilled>();
  ASSERT_EQ(std::count_if(fills.begin(), fills.end(),
                          [](const ConvexFilled& c) { return c.fill == LINE_COLOUR; }),
            1);
  const auto& tri = fills.front();
  EXPECT_FLOAT_EQ(tri.points[0].y, 2);  // apex on the plot's top
}

TEST_F(ChartPaint, CentreGridlines) {
  const auto s = series();
  const toolkit::Color centre{140, 140, 146, 255};
  // The points and the winrate view each draw exactly one line in the centre colour; other
  // gridlines may be present in other colours.
  for (auto m : {docking::ChartMeasure::points, docking::ChartMeasure::winrate}) {
    in.options.measure = m;
    paint(s);
    const auto lines = all<Line>();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const Line& l) { return l.stroke == centre; }),
              1);
  }
}

TEST_F(ChartPaint, WheelNearThePlotZooms) {
  const auto s = series();
  in.options.y_labels = true;  // the plot starts at 44
  // The wheel also works slightly left of the plot: 41 is 3 pixels outside and zooms, 39 is 5
  // pixels outside and does not. The window is reported in both cases, so only a span shorter than
  // the full 40 shows that zooming happened, and scroll_taken has to agree with it.
  for (auto [x, zooms] : {std::pair{41.0F, true}, std::pair{39.0F, false}}) {
    PointerInput p;
    p.hover = toolkit::Vec2{x, 100};
    p.scroll_y = 100;
    const auto out = paint(s, {{0, 0}, {600, 200}}, p);
    ASSERT_TRUE(out.zoom);
    EXPECT_EQ(out.zoom->hi - out.zoom->lo < 40, zooms) << x;
    EXPECT_EQ(out.scroll_taken, zooms);
  }
  // A sideways scroll on the whole line changes nothing but is taken.
  PointerInput p;
  p.hover = toolkit::Vec2{300, 100};
  p.scroll_x = 30;
  const auto out = paint(s, {{0, 0}, {600, 200}}, p);
  EXPECT_TRUE(out.scroll_taken);
  // The window already covers 0 to 40, so there is nowhere to move it.
  EXPECT_FLOAT_EQ(out.zoom->lo, 0);
  EXPECT_FLOAT_EQ(out.zoom->hi, 40);
}

TEST_F(ChartPaint, DoubleClickShowsAllAndGoes) {
  const auto s = series();
  // The window shows moves 10 to 20 of a line of 41 positions.
  in.zoom = ChartZoom{10, 20, 41, 0};
  PointerInput p;
  // With labels the plot runs from 44 to 592, so its middle is 318. In the old window that is move
  // 15, on the whole line move 20; the expected 20 shows that the click is resolved after the zoom
  // has been reset.
  p.hover = p.interact = toolkit::Vec2{318, 50};  // the middle of the plot
  p.clicked = p.double_clicked = true;
  const auto out = paint(s, {{0, 0}, {600, 200}}, p);
  EXPECT_FLOAT_EQ(out.zoom->lo, 0);
  EXPECT_FLOAT_EQ(out.zoom->hi, 40);
  EXPECT_EQ(out.go_to, 20u);  // and goes to the move under the pointer on the whole line
}

TEST_F(ChartPaint, ClicksOnTheStripGoBeforeTheFinding) {
  auto s = series();
  s.marks[1] = {3, 2, 0, 0, 0};
  const auto strip = *paint(s).strip;
  PointerInput p;
  // The strip's left end is position 0, and the nearest mark is the one at 1. A click goes to the
  // position before the finding, here 0, while the card describes the finding itself.
  p.hover = p.interact = toolkit::Vec2{strip.min.x, strip.min.y + 4};
  p.clicked = true;
  auto out = paint(s, {{0, 0}, {600, 200}}, p);
  EXPECT_EQ(out.go_to, 0u);  // the mark at 1 goes to the start
  ASSERT_TRUE(out.card);
  EXPECT_EQ(out.card->position, 1u);
  EXPECT_TRUE(out.card->note);
  // Between the marks at 6 and 9, nearer 9 (White's lower row).
  const float x9 = strip.min.x + (strip.max.x - strip.min.x) * 8.4F / 40;
  p.hover = p.interact = toolkit::Vec2{x9, strip.max.y - 3};
  out = paint(s, {{0, 0}, {600, 200}}, p);
  EXPECT_EQ(out.go_to, 8u);
  EXPECT_EQ(out.hover, 9u);
  // With every mark outside the window, the strip goes to the move under the pointer.
  in.zoom = ChartZoom{20, 40, 41, 0};
  p.hover = p.interact = toolkit::Vec2{strip.max.x, strip.min.y + 4};
  out = paint(s, {{0, 0}, {600, 200}}, p);
  EXPECT_EQ(out.go_to, 40u);
}

TEST_F(ChartPaint, HiddenOpinionsStopAtTheQuestion) {
  const auto s = series();
  // Position 5 is the last that may be revealed. x = 500 falls near move 33 of the whole line, so
  // the pointer must give away nothing there: no move, no hover and no card.
  in.reveal_limit = 5;
  PointerInput p;
  p.hover = p.interact = toolkit::Vec2{500, 50};
  p.clicked = true;
  const auto out = paint(s, {{0, 0}, {600, 200}}, p, 5);
  EXPECT_FALSE(out.go_to);
  EXPECT_FALSE(out.hover);
  EXPECT_FALSE(out.card);
}

TEST_F(ChartPaint, TheWashAnimatesOnlyWhileMoving) {
  const auto s = series();
  EXPECT_FALSE(paint(s).animating);  // idle: nothing asks for frames
  in.in_flight = std::vector<bool>(41, false);
  // Positions 3 and 4 touch and 10 stands alone, which gives the wash both a run and a single
  // position.
  in.in_flight[3] = in.in_flight[4] = in.in_flight[10] = true;
  // With animation off the frame is still painted, but it does not ask for another one.
  in.animate = false;
  auto out = paint(s);
  EXPECT_FALSE(out.animating);
  const auto meshes = all<Mesh>();
  ASSERT_FALSE(meshes.empty());
  in.animate = true;
  EXPECT_TRUE(paint(s).animating);
}

TEST_F(ChartPaint, BadInputDrawsFiniteShapesOrNothing) {
  const ChartSeries empty;
  // An empty series still returns a window, unlike the panels at the end of this test that are too
  // small or not finite.
  EXPECT_TRUE(paint(empty).zoom);
  EXPECT_TRUE(widgets::testing::all_finite(rec.ops()));
  Fixture f(30);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto s = f.build();
  for (std::size_t i = 0; i <= 30; ++i) {
    // The bad values go straight into the built series, so the painter itself has to cope with
    // them. Every third score is NaN, the next infinite and the next 4, so no two usable scores
    // are neighbours.
    s.score[i] = i % 3 == 0 ? nan : (i % 3 == 1 ? std::numeric_limits<float>::infinity() : 4.0F);
    s.winrate[i] = nan;
    s.score_stdev[i] = i % 2 ? nan : 2.0F;
    s.marks[i] = {nan, 255, 0, 0, static_cast<std::uint8_t>(i % 3)};
  }
  // This stretch ends at 9999 although the series has only 31 positions; the current move passed
  // below is past the end as well.
  s.decided.push_back({5, 9999, 0});
  for (auto m : {docking::ChartMeasure::points, docking::ChartMeasure::winrate,
                 docking::ChartMeasure::territory}) {
    in.options.measure = m;
    PointerInput p;
    p.hover = p.interact = toolkit::Vec2{300, 190};
    p.clicked = true;
    p.scroll_y = std::numeric_limits<float>::infinity();
    paint(s, {{0, 0}, {600, 200}}, p, 9999);
    EXPECT_TRUE(widgets::testing::all_finite(rec.ops())) << int(m);
  }
  EXPECT_FALSE(paint(s, {{0, 0}, {10, 10}}).zoom);  // too small: nothing, no window
  EXPECT_TRUE(rec.ops().empty());
  EXPECT_FALSE(paint(s, {{nan, 0}, {600, 200}}).zoom);
}

}  // namespace
}  // namespace tavro::ui::chart
