// What the move controls, the summary and the Moves list show and ask for, without a display.
#include "ui/panels/move_controls/rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/settings_form/pages.h"
#include "i18n/localizer.h"
#include "ui/panels/moves/rules.h"
#include "ui/panels/summary/rules.h"
#include "ui/review_panels/shape_diagram.h"

using namespace tavro;

namespace {
// The texts in English.
struct English : ::testing::Environment {
  // Runs once before the tests, since they compare against English words such as "Blunder" and
  // "Black".
  void SetUp() override { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }
};
// Registered during static initialisation, so it is in place before the tests start. GoogleTest
// owns and deletes the environment; the pointer exists only to make the call and must not be
// deleted.
const auto* const ENGLISH = ::testing::AddGlobalTestEnvironment(new English);
}  // namespace

// The position arrives as a floating-point number but prints whole. Zero and NaN both mean no
// position and give an en dash, with the total still shown.
TEST(MoveControls, FindingBoxTexts) {
  EXPECT_EQ(ui::panels::move_controls::finding_text(3, 10), "3/10");
  EXPECT_EQ(ui::panels::move_controls::finding_text(4.4, 10), "4/10");
  EXPECT_EQ(ui::panels::move_controls::finding_text(0, 10), "–/10");
  EXPECT_EQ(ui::panels::move_controls::finding_text(std::nan(""), 10), "–/10");
  // The flag decides whether the zero total is printed after the dash.
  EXPECT_EQ(ui::panels::move_controls::no_findings_text(true), "–/0");
  EXPECT_EQ(ui::panels::move_controls::no_findings_text(false), "–");
}

TEST(MoveControls, CentringAndRelayout) {
  // Half of the space left over: (600 - 412) / 2 = 94.
  EXPECT_FLOAT_EQ(ui::panels::move_controls::centring_padding(600, 412), 94);
  EXPECT_FLOAT_EQ(ui::panels::move_controls::centring_padding(600, 0),
                  300);  // first frame: the middle
  EXPECT_FLOAT_EQ(ui::panels::move_controls::centring_padding(300, 412),
                  0);  // too wide: no padding
  // Half of 100.01 is 50.005, which is 1600.16 steps of 1/32; snapping to 1600 steps gives exactly
  // 50.
  EXPECT_FLOAT_EQ(ui::panels::move_controls::centring_padding(100.01F, 0), 50.0F);  // 1/32 steps
  EXPECT_FLOAT_EQ(
      ui::panels::move_controls::centring_padding(std::numeric_limits<float>::infinity(), 3), 0);
  // The tolerance is half a unit and the bound itself counts as unchanged, so 0.5 needs no new
  // layout and 0.6 does.
  EXPECT_FALSE(ui::panels::move_controls::width_changed(412.5F, 412));
  EXPECT_TRUE(ui::panels::move_controls::width_changed(412.6F, 412));
  EXPECT_TRUE(ui::panels::move_controls::width_changed(400, 0));
}

TEST(MoveControls, RequestsAndRanges) {
  ui::panels::move_controls::MoveControlsInput in;
  in.last_move_number = 120;
  in.move_number = 37;
  // The upper limit is the larger of the last move number and the current one, so the box can
  // always hold the move it shows.
  EXPECT_EQ(ui::panels::move_controls::move_box_top(in), 120U);
  in.move_number = 133;  // deep in a variation past the game's end
  EXPECT_EQ(ui::panels::move_controls::move_box_top(in), 133U);
  // The arguments are the entered number and the current finding. Zero and the number already
  // current request nothing; with no current finding, any of the valid numbers is a request.
  EXPECT_EQ(ui::panels::move_controls::finding_request(0, 3), std::nullopt);
  EXPECT_EQ(ui::panels::move_controls::finding_request(3, 3), std::nullopt);
  EXPECT_EQ(ui::panels::move_controls::finding_request(4, 3), 4U);
  EXPECT_EQ(ui::panels::move_controls::finding_request(2, std::nullopt), 2U);
  // Centre (10, 10) and radius 5. Seventeen points make sixteen equal steps, so index 8 is the
  // halfway point at x = 10 - 5. With y growing downwards, the bottom is y = 15.
  const auto half = ui::panels::move_controls::swatch_half({10, 10}, 5);
  ASSERT_EQ(half.size(), 17U);
  EXPECT_NEAR(half.front().y, 15, 1e-4);  // from the bottom …
  EXPECT_NEAR(half[8].x, 5, 1e-4);        // … round the left …
  EXPECT_NEAR(half.back().y, 5, 1e-4);    // … to the top
}

TEST(Summary, ColumnWidths) {
  using tavro::ui::panels::summary::ColumnNeeds;
  // The needs are the label, then for Black and for White the full width and the least width. The
  // expected values leave 24 for gaps: in the second case 200 - 50 - 24 = 126, Black keeps 40 and
  // White gets 86. In the last case half of 76 is only 38, so each column stays at its least 70
  // and the total exceeds what is available.
  struct Case {
    ColumnNeeds needs;
    float available;
    float black, white;
  };
  const Case cases[] = {
      {{50, 80, 40, 60, 40}, 300, 80, 60},    // room for both
      {{50, 40, 30, 200, 30}, 200, 40, 86},   // Black narrow: White takes the rest
      {{50, 200, 30, 40, 30}, 200, 86, 40},   // White narrow: Black takes the rest
      {{50, 200, 40, 200, 40}, 200, 63, 63},  // both wide: halves
      {{50, 200, 70, 200, 70}, 150, 70, 70},  // figures keep their width
  };
  for (const auto& c : cases) {
    const auto cols = ui::panels::summary::summary_columns(c.needs, c.available);
    EXPECT_FLOAT_EQ(cols.label, c.needs.label);
    EXPECT_FLOAT_EQ(cols.black, c.black) << c.available;
    EXPECT_FLOAT_EQ(cols.white, c.white) << c.available;
  }
}

TEST(Summary, CountClicksSetAndClearTheFilter) {
  review::FindingsFilter f;
  // The click returns a new filter and leaves its input as it was; the later checks rely on
  // black_mistakes still being the active one.
  auto black_mistakes = ui::panels::summary::count_click(f, review::COLOUR_BLACK, 1);
  EXPECT_EQ(black_mistakes.player, review::COLOUR_BLACK);
  EXPECT_EQ(black_mistakes.kind.tag, review::FindingsKindTag::Class);
  EXPECT_EQ(black_mistakes.kind.class_index, 1U);
  // A count is active only when both the player and the class match.
  EXPECT_TRUE(ui::panels::summary::count_active(black_mistakes, review::COLOUR_BLACK, 1));
  EXPECT_FALSE(ui::panels::summary::count_active(black_mistakes, review::COLOUR_WHITE, 1));
  // White's count while Black's is active moves the walk to White.
  const auto white = ui::panels::summary::count_click(black_mistakes, review::COLOUR_WHITE, 1);
  EXPECT_EQ(white.player, review::COLOUR_WHITE);
  // A second click on the active count clears.
  EXPECT_EQ(ui::panels::summary::count_click(black_mistakes, review::COLOUR_BLACK, 1),
            review::FindingsFilter{});
}

TEST(Summary, ClassNamesAndPlayers) {
  auto classes = review::MoveClasses::defaults();
  EXPECT_EQ(ui::review_panels::class_label(classes, 0).name, "Blunder");
  EXPECT_EQ(ui::review_panels::class_label(classes, 0).key, "blunder");
  // The key is not derived from the displayed name: index 3 reads "Minor" but its key is "slight".
  EXPECT_EQ(ui::review_panels::class_label(classes, 3).name, "Minor");
  EXPECT_EQ(ui::review_panels::class_label(classes, 3).key, "slight");
  // A changed name is shown as typed, and the key becomes "custom" instead of the standard one for
  // that index.
  classes.names[2] = "Wobble";
  EXPECT_EQ(ui::review_panels::class_label(classes, 2).name, "Wobble");
  EXPECT_EQ(ui::review_panels::class_label(classes, 2).key, "custom");
  // Indices start at zero and displayed numbers at one, so index 6 is class 7.
  EXPECT_EQ(app::settings_form::standard_class_name(6), "Class 7");
  auto seven = review::MoveClasses::from_thresholds({20, 12, 6, 3, 1.5, 0.5, 0});
  EXPECT_EQ(ui::review_panels::class_label(seven, 6).number, "7");
  EXPECT_EQ(ui::review_panels::class_label(review::MoveClasses{}, 0).name, "Blunder");
  // The fields are name, rank and whether the player is White. Without a name the colour stands in
  // for it.
  EXPECT_EQ(ui::review_panels::player_line({}), "Black");
  EXPECT_EQ(ui::review_panels::player_line({std::nullopt, std::nullopt, true}), "White");
  EXPECT_EQ(ui::review_panels::player_line({"Lee", "9p", false}), "Lee (9p)");
  EXPECT_EQ(ui::review_panels::player_line({"Lee", std::nullopt, false}), "Lee");
  EXPECT_EQ(ui::panels::summary::figure_text(std::nullopt), "\u2014");
  EXPECT_EQ(ui::panels::summary::figure_text(std::nan("")), "\u2014");
  EXPECT_EQ(ui::panels::summary::figure_text(87.26), "87.3");
  EXPECT_EQ(ui::panels::summary::walk_text(3, 20), "3/20");
  EXPECT_EQ(ui::panels::summary::walk_text(std::nullopt, 20), "–/20");
}

namespace {
// Pairing depends on the colour alone, so the other fields keep their defaults. 0 is Black and 1
// is White.
ui::panels::moves::MoveRow row(std::uint8_t colour) {
  ui::panels::moves::MoveRow r;
  r.color = static_cast<game::Color>(colour);
  return r;
}
}  // namespace

TEST(Moves, PairingBlackLeftWhiteRight) {
  using tavro::ui::panels::moves::Pair;
  using V = std::vector<ui::panels::moves::MoveRow>;
  // Pairs hold indices into rows, not move numbers. A row opens a new pair when its side is taken
  // or already passed: a second Black move cannot go on the right, so the first pair stays half
  // empty.
  struct Case {
    const char* what;
    V rows;
    std::vector<tavro::ui::panels::moves::Pair> pairs;
  };
  const Case cases[] = {
      {"alternating", V{row(0), row(1), row(0)}, {{0, 1}, {2, std::nullopt}}},
      {"White first", V{row(1), row(0), row(1)}, {{std::nullopt, 0}, {1, 2}}},
      {"two Black moves", V{row(0), row(0), row(1)}, {{0, std::nullopt}, {1, 2}}},
      {"two White moves", V{row(0), row(1), row(1)}, {{0, 1}, {std::nullopt, 2}}},
      {"none", V{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::panels::moves::pair_rows(c.rows), c.pairs) << c.what;
  const auto pairs = ui::panels::moves::pair_rows(V{row(1), row(0), row(1)});
  // Row 2 is the right half of {1, 2}, the second pair, hence index 1.
  EXPECT_EQ(ui::panels::moves::current_pair(pairs, 2), 1U);
  EXPECT_EQ(ui::panels::moves::current_pair(pairs, std::nullopt), std::nullopt);
}

TEST(Moves, WidthsLayoutAndTheTwoColumnTest) {
  ui::panels::moves::Measures m;
  m.body = [](const std::string& t, const void*) { return 7.0F * static_cast<float>(t.size()); };
  m.heading = m.body;
  m.widest_coordinate = 21;
  m.change_heading = "Change";
  m.visits_heading = "Visit %";
  m.move_heading = "Move";
  m.best_heading = "Best";
  std::vector<ui::panels::moves::MoveRow> rows(2);
  rows[0].number = 1;
  rows[0].point_text = "D4";
  // The literal is split because a hex escape takes every hex digit that follows; joined, the 0
  // would become part of \x92.
  rows[0].change_text =
      "\xE2\x88\x92"
      "0.8";  // 6 bytes
  rows[1].number = 2;
  rows[1].point_text = "Q16";
  auto w = ui::panels::moves::measure(rows, m);
  EXPECT_FLOAT_EQ(w.number, 14);       // "99" at least
  EXPECT_FLOAT_EQ(w.change, 42 + 16);  // the text and the dot
  EXPECT_FLOAT_EQ(w.visits, 49);       // the heading "Visit %"
  EXPECT_FLOAT_EQ(w.coordinate, 28);   // "Move" and "Best" headings beat "Q16"
  // w was measured before this flag was set, so the layout checks below still use a number width
  // of 14.
  rows[1].in_variation = true;
  EXPECT_FLOAT_EQ(ui::panels::moves::measure(rows, m).number, 14 + 11);  // room for the fork mark

  // The sum is 183, of which 40 is four gaps of 10. The threshold is then 2 * (28 + 12 + 183) =
  // 446: half of it less 12 is 211, exactly 183 + 28.
  const float fixed = ui::panels::moves::fixed_width(w);
  EXPECT_FLOAT_EQ(fixed, 14 + 6 + 16 + 58 + 49 + 40);
  // Two columns exactly when a half less 12 holds the fixed columns and the least Move column.
  const float threshold = 2 * (w.coordinate + 12 + fixed);
  EXPECT_TRUE(ui::panels::moves::two_columns(w, threshold));
  EXPECT_FALSE(ui::panels::moves::two_columns(w, threshold - 1));
  // In a half too narrow for two Move widths the Best column goes first.
  const auto no_best = ui::panels::moves::layout_for(w, threshold * 0.5F, true);
  EXPECT_FALSE(no_best.show_best);
  EXPECT_FLOAT_EQ(no_best.move_width, w.coordinate);
  const auto one = ui::panels::moves::layout_for(w, 300, false);
  EXPECT_TRUE(one.show_best);
  // The 32 matches the 6 and 16 in the fixed sum plus one gap of 10.
  EXPECT_FLOAT_EQ(one.point_x, w.number + 32);
  EXPECT_FLOAT_EQ(one.change_x, one.point_x + one.move_width + 10);
  EXPECT_FLOAT_EQ(one.best_x, one.visits_x + w.visits + 10);
  const auto wide = ui::panels::moves::layout_for(w, 2000, false);
  EXPECT_FLOAT_EQ(wide.move_width, 130);  // at most ten body-font sizes
  // The cell still spans the full width although the capped columns fill only 183 + 2 * 130 = 443
  // of it.
  EXPECT_FLOAT_EQ(wide.cell_width, 2000);
  const auto narrow = ui::panels::moves::layout_for(w, 50, false);
  EXPECT_FLOAT_EQ(narrow.move_width, w.coordinate);  // never below the least width
  // The cell grows past the 50 available, so the Best column is not cut off.
  EXPECT_GE(narrow.cell_width, narrow.best_x + narrow.move_width);
}

TEST(Moves, ScrollingAndBlankRows) {
  // Spacing 4: 24-point rows.
  EXPECT_EQ(ui::panels::moves::blank_rows(240, 24), 5U);
  // Half the view in rows, rounded up: 250 / 48 is about 5.2, giving 6. That lets the last row
  // scroll to the middle.
  EXPECT_EQ(ui::panels::moves::blank_rows(250, 24), 6U);
  EXPECT_EQ(ui::panels::moves::blank_rows(0, 24), 0U);
  EXPECT_EQ(ui::panels::moves::blank_rows(std::nanf(""), 24), 0U);
  // Row 10 starts at 240. Without its spacing a row is 20 high, so (220 - 20) / 2 = 100 lies above
  // it when centred. Row 1 would give 24 - 100, which is held at 0.
  EXPECT_FLOAT_EQ(ui::panels::moves::centring_offset(10, 24, 220), 240 - 100);
  EXPECT_FLOAT_EQ(ui::panels::moves::centring_offset(1, 24, 220), 0);
  EXPECT_FLOAT_EQ(ui::panels::moves::centring_offset(std::nullopt, 24, 220), 0);
  EXPECT_EQ(tavro::ui::panels::moves::signed_points(0.8), "+0.8");
  EXPECT_EQ(tavro::ui::panels::moves::signed_points(-0.8), "\u22120.8");
  // The sign follows the rounded value, so 0.04 prints as a plain zero without a plus.
  EXPECT_EQ(tavro::ui::panels::moves::signed_points(0.04), "0.0");
  EXPECT_EQ(tavro::ui::panels::moves::signed_points(std::nan("")), "\u2014");
}

TEST(ShapeDiagram, TheWindowSnapsToNearEdges) {
  const game::Board empty(19, 19);
  const game::RuleSet rules{};
  // Coordinates count from zero: column 16 is the third line from the right and row 3 the fourth
  // from the top.
  const auto d = ui::review_panels::build(empty, game::Color::Black, game::Point{16, 3}, rules);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->shape.name, "3-4 Point");
  // Within four lines of the top and the right edge: the window reaches both.
  EXPECT_TRUE(d->edges[1]);
  EXPECT_TRUE(d->edges[2]);
  EXPECT_FALSE(d->edges[3]);
  // Cells are stored row by row, and highlight runs parallel to them, index for index.
  ASSERT_EQ(d->cells.size(), std::size_t(d->columns) * d->rows);
  ASSERT_EQ(d->highlight.size(), d->cells.size());
  // Cell values are not Color values: Black is 0 as a Color but 1 here.
  EXPECT_EQ(d->cells[d->move_cell], 1);  // the move's stone, in its colour
  const std::size_t col = d->move_cell % d->columns, row = d->move_cell / d->columns;
  // The window's first column is 19 less its width, so subtracting that turns a board column into
  // a window column.
  EXPECT_EQ(col, 16 - (19 - d->columns));  // the window ends at the right edge
  EXPECT_EQ(row, 3U);                      // and starts at the top one
  // A move that names no shape: none.
  EXPECT_FALSE(
      tavro::ui::review_panels::build(empty, game::Color::Black, game::Point{9, 12}, rules));
}
