// The review chapter's figures drawn in a headless window: the dispatch and search texts, the
// numbers figure's arrows, the Candidates rows, the loss scale's dots and marker, the passes'
// bars, the Summary figure's own report and filter, the accuracy curve, and the Tree example's
// toolbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "bench.h"
#include "help/figures.h"
#include "help/search.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/kit/tree_toolbar.h"
#include "ui/help_examples/review/figures.h"
#include "ui/help_examples/review/scene.h"
#include "ui/help_examples/runner.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::help_examples {
namespace {

namespace rv = ::tavro::review;
using testing::FigureBench;

using World = testing::FigureWorld;

// Compares whole text items of the latest frame. A figure that split the string over several items
// would not match, nor would one that drew it with other words around it.
bool drew_text(const FigureBench& b, const std::string& text) {
  for (const auto& t : b.painter.all<toolkit::paint::Text>())
    if (t.text == text) return true;
  return false;
}

// Gives the first match in the access list's order, or nothing when no node has both the role and
// the exact name. Callers assert on the result before they use its bounds.
std::optional<toolkit::AccessNode> node_named(const FigureBench& b, toolkit::Role role,
                                              const std::string& name) {
  for (const toolkit::AccessNode& n : b.ui.access().nodes())
    if (n.role == role && n.name == name) return n;
  return std::nullopt;
}

toolkit::Vec2 centre(const toolkit::Rect& r) {
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

TEST(ReviewFigures, EveryNumberDrawsAFigureWithItsCaption) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  ExampleStates states;
  FigureBench b;
  struct Case {
    std::uint8_t number;
    const char* caption;
  };
  // Numbers 6 and 255 name no figure of this chapter and must fall back to figure 0, so a bad
  // number in a page still draws something. Number 2 is left out because it has no caption, and is
  // drawn on its own below.
  for (const Case c : {Case{0, "help-review-numbers-caption"}, Case{1, "help-review-scale-caption"},
                       Case{3, "help-review-only-caption"}, Case{4, "help-review-summary-caption"},
                       Case{5, "help-review-curve-caption"}, Case{6, "help-review-numbers-caption"},
                       Case{255, "help-review-numbers-caption"}}) {
    float h = 0;
    b.frame([&](Region& r) {
      h = draw_figure({tavro::help::FigureChapter::Review, c.number}, r, context, states);
    });
    EXPECT_GT(h, 100.0F) << int(c.number);
    EXPECT_TRUE(drew_text(b, i18n::tr(c.caption))) << int(c.number);
  }
  // The passes figure shows its pass lines in the player instead of a caption.
  b.frame([&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Review, 2}, r, context, states);
  });
  EXPECT_FALSE(drew_text(b, i18n::tr("help-review-walk-caption")));
}

TEST(ReviewFigures, TheSearchFindsTheCurvesAxes) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto curve =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Review, 5});
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve[1], i18n::tr("help-review-curve-axis-loss"));
  EXPECT_EQ(curve[2], i18n::tr("help-review-curve-axis-accuracy"));
  // The search falls back as the drawing does: an unknown number gives the texts of figure 0, so a
  // reader finds the words of the figure that is really shown.
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Review, 9}),
            tavro::help::examples::figure_captions({tavro::help::FigureChapter::Review, 0}));
  for (std::uint8_t n = 0; n < 6; ++n) {
    const auto texts =
        tavro::help::examples::figure_captions({tavro::help::FigureChapter::Review, n});
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) EXPECT_EQ(t.find('['), std::string::npos) << t;
  }
}

TEST(ReviewFigures, TheAccuracyPagesSearchTextHasTheCurvesAxes) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const tavro::help::HelpPage page = tavro::help::page_content(36, tavro::help::PageContext{});
  // The figures' texts reach the page's lines through the function passed here. The axis titles
  // are then found among the lines in the same way as the summary's caption.
  const auto lines = tavro::help::search::page_text(page, tavro::help::PageContext{},
                                                    &tavro::help::examples::figure_captions);
  for (const char* id : {"help-review-curve-axis-loss", "help-review-curve-axis-accuracy",
                         "help-review-summary-caption"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), i18n::tr(id)), lines.end()) << id;
  }
  // The index holds page 36 alone, so a hit for the axis title can only come from that page.
  const auto index = tavro::help::search::build_index(std::vector<tavro::help::PageId>{36},
                                                      tavro::help::PageContext{},
                                                      &tavro::help::examples::figure_captions);
  EXPECT_FALSE(tavro::help::search::search(index, i18n::tr("help-review-curve-axis-loss")).empty());
}

TEST(ReviewFigures, TheArrowsStepTheNumbersFigure) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  ExampleStates states;
  FigureBench b;
  b.width = 900;
  auto draw = [&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Review, 0}, r, context, states);
  };
  // A first frame has to be drawn before the arrows can be looked up, since their bounds come from
  // the access list that a frame leaves.
  b.frame(draw);
  auto label = [&](std::size_t n) {
    return i18n::tr("help-review-numbers-move", {{"n", static_cast<double>(n)}});
  };
  EXPECT_TRUE(node_named(b, toolkit::Role::Label, label(11)));
  const auto next = node_named(b, toolkit::Role::Button, "\u203a");
  const auto back = node_named(b, toolkit::Role::Button, "\u2039");
  ASSERT_TRUE(next && back);
  // The tap handles the press, and the extra frame then draws the label from the index it left: 11
  // becomes 12. The bounds were read once, so the arrows must not move when the label changes.
  b.tap(centre(next->bounds), draw);
  b.frame(draw);
  EXPECT_TRUE(node_named(b, toolkit::Role::Label, label(12)));

  // At the start the back arrow does nothing; at the end the forward one does nothing.
  auto& state = states.state<review::NumbersFigureState>(toolkit::id(b.id, "numbers"));
  state.index = 0;
  b.tap(centre(back->bounds), draw);
  EXPECT_EQ(state.index, 0u);
  // Indexes run from 0, so the last valid one is the line's size less one.
  const std::size_t last = shared_demo(states).main_line.size() - 1;
  state.index = last;
  b.tap(centre(next->bounds), draw);
  EXPECT_EQ(state.index, last);
  state.index = 5000;  // a stale index is held to the game
  b.frame(draw);
  EXPECT_EQ(state.index, last);
}

TEST(ReviewFigures, TheCandidatesRowsOfANode) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  // Both filters are switched off so that the rows depend on the candidates made below and not on
  // the default settings.
  w.user.display.candidate_threshold = std::nullopt;
  w.user.display.candidate_min_visits = 0;
  const FigureContext context = w.context();
  const game::Game g = kit::figure_game("(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
  // The node after Black's first move, so the candidates belong to White, who is to play.
  const game::NodeKey node = g.main_line()[1];
  rv::AnalysisStore store;
  EXPECT_TRUE(review::candidate_rows(g, store, node, context).empty());  // no analysis, no rows
  // Makes the node's entry in the store. The analysis is then filled in through the reference, and
  // the second call of candidate_rows sees it.
  rv::NodeAnalysis& a = store.entry_or_default(node);
  a.root.emplace();
  a.root->visits = 1000;
  a.root->winrate = 0.5;
  auto candidate = [](rv::Vertex v, std::uint32_t visits, double lead, std::uint32_t order) {
    rv::Candidate c;
    c.move = v;
    c.visits = visits;
    c.winrate = 0.5;
    c.score_lead = lead;
    c.prior = 0.2;
    c.order = order;
    return c;
  };
  // The map's key and the candidate's own move have to be the same vertex, so both are written
  // from the same coordinates.
  a.candidates[rv::Vertex::at(2, 6)] = candidate(rv::Vertex::at(2, 6), 600, 0.0, 0);
  a.candidates[rv::Vertex::pass()] = candidate(rv::Vertex::pass(), 400, -0.2, 1);
  const auto rows = review::candidate_rows(g, store, node, context);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].first);
  // 600 of the 1000 visits is a share of 60 percent. Only the digits are looked for below, so the
  // way the percentage is written may change.
  const std::string share =
      rows[0].texts[static_cast<std::size_t>(ui::panels::candidates::CandidateColumn::VisitShare)];
  EXPECT_NE(share.find("60"), std::string::npos) << share;
  // The pass comes second by its order of 1 and also by its 400 visits against 600.
  EXPECT_TRUE(rows[1].move.is_pass());
  EXPECT_FALSE(rows[1].shape);  // a pass has no shape
  EXPECT_FALSE(rows[1].shape_info);
}

TEST(ReviewFigures, TheScalesDotsMarkerAndClicks) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  w.theme.class_colours = {toolkit::hex(0xd82d2d), toolkit::hex(0xffd000), toolkit::hex(0x1c3c9c)};
  // Thresholds run from the worst class down: class 0 starts at 6 points, class 1 at 2 and class 2
  // at 0. On the scale the order is turned round, with the smallest losses at the left.
  w.classes = rv::MoveClasses::from_thresholds({6, 2, 0});
  const FigureContext context = w.context();
  // Each band takes an equal share of the scale's width, however many points it spans. With three
  // bands, 2 points lies at one third and 4 points, half way from 2 to 6, at the middle.
  const auto bands = review::class_bands(w.classes.thresholds);
  // Four moves with nearly the same loss, one gain, one at a band's end.
  const std::vector<review::MainLineLoss> dots{{3, 0, 1.0},  {4, 1, 1.01}, {5, 0, 1.02},
                                               {6, 1, 0.99}, {7, 0, -2},   {8, 1, 2}};
  double marker = 4.0;
  FigureBench b;
  b.width = 620;  // inner 604, scale 584 wide from x 38
  auto draw = [&](Region& r) {
    review::loss_scale_mock(r, {bands, marker, context, dots, 2}, review::SCALE_HEIGHT);
  };
  b.frame(draw);
  // The figure starts at 20 and has an inner margin of 8, with 70 above the scale for the dots:
  // top is 98. The scale is set in by 10 more on each side, so it runs from 38 to 38 + 584 = 622.
  const float top = 20 + 8 + 70, left = 38, width = 620 - 16 - 20;
  std::vector<toolkit::paint::CircleFilled> circles = b.painter.all<toolkit::paint::CircleFilled>();
  // One filled circle for each dot, in the order of the list, so the indexes below match those of
  // dots. The marker adds no filled circle of its own.
  ASSERT_EQ(circles.size(), dots.size());
  // Losses from 0.99 to 1.02 would cover one another, so they are stacked: the first centre is 9
  // above the scale, at 89, and the next ones follow 11 apart at 78, 67 and 56.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(circles[i].center.y, top - 9 - 11 * static_cast<float>(i)) << i;
  EXPECT_FLOAT_EQ(circles[4].center.x, left);                // a gain sits at the left edge
  EXPECT_NEAR(circles[5].center.x, left + width / 3, 1e-3);  // 2 starts the second band
  // The yellow band's name is dark, the deep blue one's white.
  for (const auto& t : b.painter.all<toolkit::paint::Text>()) {
    if (t.text == review_panels::class_label(w.classes, 1).name) {
      EXPECT_EQ(t.color, toolkit::hex(0x141414));
    }
    if (t.text == review_panels::class_label(w.classes, 2).name) {
      EXPECT_EQ(t.color, toolkit::WHITE);
    }
  }
  // 4.0 lies from 2 up to 6, so the marker's text names class 1.
  EXPECT_TRUE(drew_text(
      b, i18n::tr("help-review-scale-marker",
                  {{"points", "4.0"}, {"class", review_panels::class_label(w.classes, 1).name}})));
  // A click at the far right chooses a loss just short of the worst band's end.
  b.tap({20 + 620 - 12, top + 10}, draw);
  // The tap is at x 628, 6 past the scale's right end at 622. The position is held to the scale
  // and the loss stays strictly below the band's high end, by less than 0.01.
  EXPECT_LT(marker, bands.back().high);
  EXPECT_GT(marker, bands.back().high - 0.01);
  // A drag along the scale follows the pointer.
  b.pointer = {left + width / 6, top + 10};
  // The press is pushed by hand because a drag needs the button held from one frame to the next.
  // The matching release further down ends it.
  b.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, b.pointer, {}});
  b.frame(draw);
  b.pointer = {left + width / 2, top + 10};
  b.frame(draw);
  // The click before the drag left the marker near the end of the worst band, so a value of 4 can
  // only come from the drag.
  EXPECT_NEAR(marker, 4.0, 0.05);  // half way through the 2–6 band
  b.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, b.pointer, {}});
  b.frame(draw);

  // No classes: dots and marker at the left edge, and a click leaves the marker.
  double kept = 4.0;
  FigureBench empty;
  auto bare = [&](Region& r) {
    review::loss_scale_mock(r, {{}, kept, context, dots, 0}, review::SCALE_HEIGHT);
  };
  // With no bands there is no loss to work out from a position, so the tap has to leave kept as it
  // was.
  empty.tap({300, top + 10}, bare);
  EXPECT_EQ(kept, 4.0);
  for (const auto& c : empty.painter.all<toolkit::paint::CircleFilled>())
    EXPECT_FLOAT_EQ(c.center.x, 38);
}

// Many moves of nearly the same loss stack higher than the space over the scale holds: the rows
// draw closer so that the top dot stays inside the figure, not cut at its top.
TEST(ReviewFigures, AHighStackOfDotsStaysInsideTheScaleFigure) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  const auto bands = review::class_bands(w.classes.thresholds);
  // Twelve dots of the same loss. At the usual step of 11 the top centre would be 9 + 11 * 11 =
  // 130 above the scale, where only 70 is free.
  std::vector<review::MainLineLoss> dots;
  for (std::size_t i = 0; i < 12; ++i)
    dots.push_back({i + 1, static_cast<std::uint8_t>(i % 2), 0.2});
  double marker = 4.0;
  FigureBench b;
  b.frame([&](Region& r) {
    review::loss_scale_mock(r, {bands, marker, context, dots, 2}, review::SCALE_HEIGHT);
  });
  const float inner_top = 20 + 8;
  const auto circles = b.painter.all<toolkit::paint::CircleFilled>();
  ASSERT_EQ(circles.size(), dots.size());
  // Measures the upper edge of each dot, centre less radius, since a centre inside the figure
  // could still leave half the dot cut off.
  for (const auto& c : circles) EXPECT_GE(c.center.y - c.radius, inner_top) << c.center.y;
  // Still a stack: each dot above the one before.
  for (std::size_t i = 1; i < circles.size(); ++i)
    EXPECT_LT(circles[i].center.y, circles[i - 1].center.y) << i;
}

TEST(ReviewFigures, ThePassesBars) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  (void)context;
  // Six classes, the worst first. A loss belongs to the first threshold it reaches, so index 0
  // needs 12 points and index 5 takes what is left down to 0.
  const std::vector<double> t{12, 6, 3, 1.5, 0.5, 0};
  const std::vector<review::MainLineLoss> losses{{5, 0, 8}, {6, 1, -1}, {10, 0, 1}};
  FigureBench b;
  b.frame([&](Region& r) {
    const toolkit::Rect scene = r.allocate(review::WALK_HEIGHT);
    review::WalkChart chart;
    chart.losses = losses;
    chart.slots = 25;
    chart.thresholds = t;
    chart.colours = w.theme.class_colours;
    chart.top = review::walk_top(t, losses);
    // The threshold the bar stands at: moves that lose 3 points or more are kept, and the others
    // are drawn dim.
    chart.value = 3;
    review::walk_chart(r, r.painter, scene, chart);
  });
  std::vector<toolkit::paint::RectFilled> bars;
  // The moves' bars are told from the chart's other rectangles by their rounding of 2, so a change
  // of that rounding has to be made here too. They come in the order of losses.
  for (const auto& f : b.painter.all<toolkit::paint::RectFilled>())
    if (f.rounding == 2) bars.push_back(f);
  ASSERT_EQ(bars.size(), 3u);
  const float base = 20 + review::WALK_HEIGHT - 22;
  EXPECT_FLOAT_EQ(bars[1].rect.max.y - bars[1].rect.min.y, 1.5F);  // a gain: 1.5 tall
  EXPECT_FLOAT_EQ(bars[0].rect.max.y, base);
  // 8 reaches 6 but not 12, so it takes colour 1. The third bar's 1 point reaches 0.5 but not 1.5,
  // so it takes colour 4.
  EXPECT_EQ(bars[0].fill, w.theme.class_colours[1]);  // 8 points: a Mistake, above the bar
  EXPECT_EQ(bars[2].fill, toolkit::scaled(w.theme.class_colours[4], 0.22F));  // below the bar: dim
  EXPECT_TRUE(drew_text(b, "5"));
  EXPECT_TRUE(drew_text(b, "10"));
  EXPECT_TRUE(drew_text(b, "3.0"));
  // Of the losses 8, -1 and 1 only the first reaches the bar at 3, so the count is 1.
  EXPECT_TRUE(drew_text(b, i18n::tr("help-review-walk-kept", {{"count", 1}})));
}

TEST(ReviewFigures, ThePassesFigureStepsThroughItsPasses) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  ExampleStates states;
  FigureBench b;
  b.width = 900;
  // A target of 0 asks for no search and must give a single pass. 10 and 1000 let the number of
  // passes follow from the game.
  for (const std::uint64_t wanted : {std::uint64_t{0}, std::uint64_t{10}, std::uint64_t{1000}}) {
    w.user.analysis.findings_target = wanted;
    const FigureContext context = w.context();
    const Demo& demo = shared_demo(states);
    // The expected passes come from the same functions and settings as the figure's own, so the
    // test follows a change in the demo game or the default classes.
    const auto passes = review::walk_passes(w.classes.thresholds, review::main_line_losses(demo),
                                            wanted, w.user.analysis.findings_floor_class);
    const auto lines = review::walk_captions(passes, w.classes, wanted);
    if (wanted == 0) {
      ASSERT_EQ(passes.size(), 1u);
    }
    // Each step shows its own pass line.
    const toolkit::Id clock = toolkit::id(b.id, "walk");
    for (std::size_t s = 0; s < passes.size(); ++s) {
      // 2.0 after a step's time the bar has come to rest and the step's line is shown. The next
      // test takes 0.4 after it to catch the bar while it slides.
      set_figure_clock(b.ui, clock, {std::nullopt, dot_time(s) + 2.0, true});
      b.frame([&](Region& r) {
        (void)draw_figure({tavro::help::FigureChapter::Review, 2}, r, context, states);
      });
      EXPECT_TRUE(drew_text(b, lines[s])) << wanted << " " << s;
      // The bar's threshold is also drawn as a number with one decimal, apart from the pass line.
      EXPECT_TRUE(drew_text(b, i18n::units::decimal(passes[s].threshold, 1))) << s;
    }
  }
}

TEST(ReviewFigures, PointingAtThePassesFigureHoldsTheBarMidSlide) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  ExampleStates states;
  FigureBench b;
  auto draw = [&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Review, 2}, r, context, states);
  };
  const toolkit::Id clock = toolkit::id(b.id, "walk");
  set_figure_clock(b.ui, clock, {std::nullopt, dot_time(1) + 0.4, false});  // sliding
  b.pointer = {100, 100};
  b.frame(draw);
  // Read after the first frame with the pointer inside, not taken from the value set above, so the
  // check is that the time stands still from then on.
  const double held = figure_clock(b.ui, clock).time;
  for (int i = 0; i < 5; ++i) b.frame(draw);
  EXPECT_EQ(figure_clock(b.ui, clock).time, held);
  b.pointer = {-100, -100};
  // Two frames are drawn after the pointer leaves before the clock is expected to have moved on.
  b.frame(draw);
  b.frame(draw);
  EXPECT_GT(figure_clock(b.ui, clock).time, held);
}

TEST(ReviewFigures, TheSummaryFigureKeepsItsReportAndFilter) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  ExampleStates states;
  FigureBench b;
  b.width = 900;
  auto draw = [&](Region& r) {
    // The context is made anew in each draw, so the threshold changed later in this test reaches
    // the next frame.
    const FigureContext context = w.context();
    (void)draw_figure({tavro::help::FigureChapter::Review, 4}, r, context, states);
  };
  b.frame(draw);
  // A second frame with nothing changed: the build count of 1 below shows that the report is kept
  // and not made for each frame.
  b.frame(draw);
  auto& state = states.state<review::SummaryFigureState>(toolkit::id(b.id, "summary-kept"));
  EXPECT_EQ(state.slot.builds, 1u);
  std::optional<toolkit::AccessNode> count;
  // Takes the first button with the player's name in it. The name also carries other text, so only
  // a part is compared.
  for (const toolkit::AccessNode& n : b.ui.access().nodes()) {
    if (n.role == toolkit::Role::Button && n.name.find("Mira") != std::string::npos) {
      count = n;
      break;
    }
  }
  ASSERT_TRUE(count);
  b.tap(centre(count->bounds), draw);
  EXPECT_EQ(state.filter.kind.tag, rv::FindingsKindTag::Class);
  b.frame(draw);
  EXPECT_EQ(state.filter.kind.tag, rv::FindingsKindTag::Class);  // it lasts between frames
  EXPECT_EQ(state.slot.builds, 1u);
  // A changed threshold makes both figures' reports again on their next frame.
  auto& curve = states.state<review::CurveFigureState>(toolkit::id(b.id, "curve-kept"));
  b.frame([&](Region& r) {
    const FigureContext context = w.context();
    (void)draw_figure({tavro::help::FigureChapter::Review, 5}, r, context, states);
  });
  EXPECT_EQ(curve.slot.builds, 1u);
  // Only one threshold changes, and that is enough: each slot's count goes from 1 to 2 when its
  // figure is next drawn.
  w.classes.thresholds[2] = 2.5;
  b.frame(draw);
  b.frame([&](Region& r) {
    const FigureContext context = w.context();
    (void)draw_figure({tavro::help::FigureChapter::Review, 5}, r, context, states);
  });
  EXPECT_EQ(state.slot.builds, 2u);
  EXPECT_EQ(curve.slot.builds, 2u);
  // A filter naming a class the report no longer has shows no walk and does not stop.
  state.filter.kind.class_index = 40;
  // No check follows, as the frame only has to return with class index 40 in the filter.
  b.frame(draw);
}

TEST(ReviewFigures, TheCurvesMarks) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World w;
  const FigureContext context = w.context();
  FigureBench b;
  b.width = 620;
  // Mira plays Black without a loss and Oren White with 9 points, past the end of the axis at 6:
  // one mark for each end of the curve.
  const std::vector<review::CurveMark> marks{{"Mira", false, 0}, {"Oren", true, 9}};
  b.frame([&](Region& r) { review::accuracy_curve_mock(r, marks, context, review::CURVE_HEIGHT); });
  const auto circles = b.painter.all<toolkit::paint::CircleFilled>();
  ASSERT_EQ(circles.size(), 2u);
  // The space inside the axes: x from 72 to 618 and y from 38 to 186, so 148 high.
  const toolkit::Rect plot{{28 + 44, 28 + 10}, {20 + 620 - 8 - 14, 20 + 210 - 8 - 36}};
  EXPECT_FLOAT_EQ(circles[0].center.x, plot.min.x);  // no loss: the top left corner
  EXPECT_FLOAT_EQ(circles[0].center.y, plot.min.y);
  EXPECT_FLOAT_EQ(circles[1].center.x, plot.max.x);  // past 6: the right edge at its accuracy
  // Only x is held at the axis's end. The height still comes from the real loss of 9 points, an
  // accuracy of about 7.5 percent: 186 - 0.075 * 148 is about 174.9.
  EXPECT_NEAR(circles[1].center.y, plot.max.y - 0.0750847F * plot.height(), 1e-2);
  EXPECT_EQ(circles[0].fill, w.theme.black_stone);
  EXPECT_EQ(circles[1].fill, w.theme.white_stone);
  EXPECT_TRUE(drew_text(
      b, i18n::tr("help-review-curve-mark", {{"player", "Mira"}, {"accuracy", "100.0"}})));
  EXPECT_TRUE(
      drew_text(b, i18n::tr("help-review-curve-mark", {{"player", "Oren"}, {"accuracy", "7.5"}})));
  const auto lines = b.painter.all<toolkit::paint::Polyline>();
  ASSERT_EQ(lines.size(), 1u);
  // 121 points make 120 short segments, which draw as a smooth curve.
  EXPECT_EQ(lines[0].points.size(), 121u);
  // No players: the grid, the ticks, the titles and the curve only.
  b.frame([&](Region& r) { review::accuracy_curve_mock(r, {}, context, review::CURVE_HEIGHT); });
  EXPECT_TRUE(b.painter.all<toolkit::paint::CircleFilled>().empty());
  EXPECT_EQ(b.painter.all<toolkit::paint::Polyline>().size(), 1u);
}

TEST(ReviewFigures, TheTreeToolbarResetsTheExampleAndKeepsTheQuery) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  std::optional<kit::TreeFigureState> example = panels::record::fresh_tree_example();
  std::string query = "e5";
  // Delete the variation after move 14 in the example.
  const game::Game& g = example->doc.game;
  const game::NodeKey fork = g.main_line()[14];
  // Stops the test before children[1] is read if the fork has no second child. Child 0 is the main
  // line's next move, child 1 the variation.
  ASSERT_GE(g.node(fork).children.size(), 2u);
  const game::NodeKey branch = g.node(fork).children[1];
  kit::apply_tree_action(*example, {kit::TreeActionKind::NodeCommand, 0, 0, branch});
  ASSERT_EQ(example->doc.game.node(fork).children.size(), 1u);
  FigureBench b;
  auto draw = [&](Region& r) {
    toolkit::set_cursor_screen_pos({r.origin.x, r.y});
    panels::record::tree_toolbar(r, example, query);
  };
  b.frame(draw);
  const auto reset = node_named(b, toolkit::Role::Button, i18n::tr("help-panels-tree-reset"));
  ASSERT_TRUE(reset);
  b.tap(centre(reset->bounds), draw);
  ASSERT_TRUE(example);
  const game::Game& fresh = example->doc.game;
  EXPECT_EQ(fresh.node(fresh.main_line()[14]).children.size(), 2u);  // the branch is back
  // The toolbar gets the query by reference as well, so it could change it. A reset must give back
  // the game and leave the reader's search text.
  EXPECT_EQ(query, "e5");
  // The reset also puts the current node back on move 15, where a new example starts.
  EXPECT_EQ(example->doc.current, fresh.main_line()[15]);
}

// Classes and findings settings no figure expects, pages too narrow for them, and a flood of
// input: no crash, no assertion, nothing but the figures' own states changed.
TEST(ReviewFigures, BadSettingsNarrowPagesAndAFloodOfEvents) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  // In turn: values that are not numbers, no classes at all, equal thresholds that leave bands of
  // no width, thresholds out of order with a negative and a huge one, and a single class.
  const std::vector<std::vector<double>> schemes{
      {std::nan(""), std::nan("")}, {}, {3, 3, 3}, {-5, 1e300, 0}, {0.01}};
  for (const auto& scheme : schemes) {
    World w;
    w.classes = rv::MoveClasses::from_thresholds(scheme);
    w.user.analysis.thresholds = scheme;
    w.user.analysis.findings_target = 1000;
    // Past the last class of each scheme above, so a figure that used it as an index unchecked
    // would read outside its list.
    w.user.analysis.findings_floor_class = 99;
    // One colour for schemes of up to three classes, so the figures also meet a class without a
    // colour of its own.
    w.theme.class_colours = {toolkit::hex(0xffd000)};
    // Taken as text and compared after the widths have run, which shows a write to the settings by
    // a figure. Text also copes with thresholds that are not numbers, which are never equal to
    // themselves.
    const std::string before = ::tavro::settings::to_json_text(w.user);
    const FigureContext context = w.context();
    // Shared by all the widths of a scheme, so a state left by a page of width 0 or of no valid
    // width is carried into the next one.
    ExampleStates states;
    for (const float width : {0.0F, 120.0F, 200.0F, std::nanf(""), 10000.0F}) {
      FigureBench b;
      b.width = width;
      for (int i = 0; i < 3; ++i) {
        // Each tap draws all six figures one below the other in one region, so a bad height from
        // one would also upset the place of the next.
        b.tap({60, 120}, [&](Region& r) {
          for (std::uint8_t n = 0; n < 6; ++n)
            (void)draw_figure({tavro::help::FigureChapter::Review, n}, r, context, states);
        });
      }
    }
    EXPECT_EQ(::tavro::settings::to_json_text(w.user), before);
  }
  World w;
  const FigureContext context = w.context();
  ExampleStates states;
  FigureBench b;
  // A fixed seed, so a failure comes back when the test is run again.
  std::mt19937 rng(68);
  std::uniform_real_distribution<float> x(-50, 1100), y(-50, 1400);
  std::uniform_int_distribution<int> kind(0, 4);
  // The display and the clip are made tall for the six figures together. The random positions
  // reach past them on all sides, so events outside the window come too.
  b.display = {1000, 1400};
  b.clip = {{0, 0}, {1000, 1400}};
  for (int frame = 0; frame < 2000; ++frame) {
    // 50 events in each of 2000 frames, 100,000 in all, with many in the queue before a frame
    // handles them.
    for (int e = 0; e < 50; ++e) {
      const toolkit::Vec2 at{x(rng), y(rng)};
      // Presses and releases are drawn independently, so a press may come twice, or a release
      // without a press, and drags may start and end on different figures.
      switch (kind(rng)) {
        case 0:
          b.ui.input().push(toolkit::PointerMoved{at});
          break;
        case 1:
          b.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
          break;
        case 2:
          b.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
          break;
        case 3:
          b.ui.input().push(toolkit::WheelEvent{{0, 1}, toolkit::WheelUnit::Lines});
          break;
        default:
          b.ui.input().push(toolkit::TextEvent{"q"});
          break;
      }
    }
    // Chosen apart from the events, so the pointer's place need not agree with the last move or
    // press in the queue.
    b.pointer = {x(rng), y(rng)};
    b.frame([&](Region& r) {
      for (std::uint8_t n = 0; n < 6; ++n)
        (void)draw_figure({tavro::help::FigureChapter::Review, n}, r, context, states);
    });
  }
  // After the flood the kept states must still be usable: the index inside the game's line and the
  // scale's marker a finite number.
  const auto& numbers = states.state<review::NumbersFigureState>(toolkit::id(b.id, "numbers"));
  EXPECT_LT(numbers.index, shared_demo(states).main_line.size());
  const auto& scale = states.state<review::ScaleFigureState>(toolkit::id(b.id, "scale"));
  EXPECT_TRUE(std::isfinite(scale.marker));
}

}  // namespace
}  // namespace tavro::ui::help_examples
