// What the Candidates panel shows and how its table lays out, without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/localizer.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "ui/panels/candidates/rules.h"

using namespace tavro;
using tavro::ui::panels::candidates::CandidateColumn;
using tavro::ui::panels::candidates::PanelState;

namespace {
game::Game game_of(std::string_view sgf) {
  auto parsed = sgf::parse(sgf);
  EXPECT_TRUE(parsed.has_value());
  return sgf::game_from_record::load_sgf(parsed->games.front()).value();
}

game::NodeKey last_node(const game::Game& g) { return g.main_line().back(); }

// Every column 40 points wide (Move's own entry is ignored).
std::array<float, ui::panels::candidates::COLUMN_COUNT> forty() {
  std::array<float, ui::panels::candidates::COLUMN_COUNT> w{};
  w.fill(40);
  return w;
}

std::vector<tavro::ui::panels::candidates::CandidateColumn> columns_of(
    const ui::panels::candidates::TableColumns& l) {
  std::vector<tavro::ui::panels::candidates::CandidateColumn> out;
  for (const auto& c : l.columns) out.push_back(c.column);
  return out;
}
}  // namespace

TEST(Candidates, StateOrderFirstMatchWins) {
  struct Case {
    bool hidden, present;
    std::size_t rows;
    bool empty_state;
    PanelState want;
  };
  const Case cases[] = {
      {true, false, 0, true, PanelState::Hidden},  // the note over everything
      {true, true, 5, false, PanelState::Hidden},
      {false, false, 0, true, PanelState::RowsAbsent},  // hidden on the board, reason or not
      {false, false, 3, false, PanelState::RowsAbsent},
      {false, true, 1, true, PanelState::Table},  // rows win over a reason
      {false, true, 0, true, PanelState::EmptyNote},
      {false, true, 0, false, PanelState::NoCandidates},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::panels::candidates::panel_state(c.hidden, c.present, c.rows, c.empty_state),
              c.want)
        << c.hidden << c.present << c.rows << c.empty_state;
  }
}

TEST(Candidates, TurnLineAndHandicapPlacement) {
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  struct Case {
    const char* sgf;
    const char* want;
  };
  const Case cases[] = {
      {"(;SZ[19])", "Black to play"},
      {"(;SZ[19];B[pd])", "White to play"},
      {"(;SZ[19]HA[1];B[pd])", "White to play"},  // one stone is no handicap
      {"(;SZ[19]HA[4]AB[pd][dp][pp])", "Black places handicap stones: 3 of 4"},
      {"(;SZ[19]HA[4]AB[pd][dp][pp]AW[qq])", "White to play"},  // a white stone: none to place
      {"(;SZ[19]HA[4]AB[pd][dp][pp]PL[W])", "White to play"},   // a player mark
      {"(;SZ[19]HA[2]AB[pd][dp][pp][dd])", "White to play"},    // more than the handicap
  };
  for (const auto& c : cases) {
    const auto g = game_of(c.sgf);
    EXPECT_EQ(ui::panels::candidates::turn_line(g, last_node(g)), c.want) << c.sgf;
  }
}

TEST(Candidates, HeadingsNameTheSideToPlayAndVisitsGoesBeforePrior) {
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  EXPECT_EQ(ui::panels::candidates::column_heading(CandidateColumn::WinRate, game::Color::White),
            "W win%");
  EXPECT_EQ(ui::panels::candidates::column_heading(CandidateColumn::Lead, game::Color::Black),
            "B lead");
  EXPECT_EQ(ui::panels::candidates::column_heading(CandidateColumn::Visits, game::Color::Black),
            "Visits");
  EXPECT_FALSE(
      tavro::ui::panels::candidates::column_tooltip(CandidateColumn::Move, game::Color::Black));
  EXPECT_FALSE(
      tavro::ui::panels::candidates::column_tooltip(CandidateColumn::Prior, game::Color::Black));
  EXPECT_EQ(ui::panels::candidates::column_tooltip(CandidateColumn::WinRate, game::Color::White),
            "White's chance of winning after the move");

  // Base: w0 = 30, four columns of 40 + 12 each: total 238. Visits needs 238 + 52 + 16 = 306,
  // Prior then 358.
  struct Case {
    float width;
    std::vector<tavro::ui::panels::candidates::CandidateColumn> want;
  };
  const std::vector<tavro::ui::panels::candidates::CandidateColumn> base{
      CandidateColumn::Move, CandidateColumn::Change, CandidateColumn::WinRate,
      CandidateColumn::Lead, CandidateColumn::VisitShare};
  auto with = [&](std::initializer_list<CandidateColumn> more) {
    auto v = base;
    v.insert(v.end(), more);
    return v;
  };
  const Case cases[] = {
      {100, base},  // too narrow: all five base columns still
      {305.9F, base},
      {306, with({CandidateColumn::Visits})},
      {357.9F, with({CandidateColumn::Visits})},
      {358, with({CandidateColumn::Visits, CandidateColumn::Prior})},
  };
  for (const auto& c : cases) {
    const auto l = ui::panels::candidates::lay_out_columns(forty(), 30, {}, c.width);
    EXPECT_EQ(columns_of(l), c.want) << c.width;
    EXPECT_GE(l.move_final, 30) << c.width;  // never narrower than P
  }
  // Prior alone would fit where Visits does not: still hidden.
  auto wide_visits = forty();
  wide_visits[static_cast<std::size_t>(CandidateColumn::Visits)] = 200;
  wide_visits[static_cast<std::size_t>(CandidateColumn::Prior)] = 5;
  EXPECT_EQ(columns_of(ui::panels::candidates::lay_out_columns(wide_visits, 30, {}, 320)), base);
}

TEST(Candidates, TheMoveColumnTakesTheSlackAndTheNameIsBounded) {
  // A wide panel: all seven, the last right edge on the table's edge.
  const auto wide = ui::panels::candidates::lay_out_columns(forty(), 30, {}, 800);
  ASSERT_EQ(wide.columns.size(), 7U);
  EXPECT_FLOAT_EQ(wide.columns.back().anchor, 800);
  EXPECT_FLOAT_EQ(wide.columns.front().anchor, 16);
  EXPECT_FLOAT_EQ(wide.columns[1].anchor, 16 + wide.move_final + 52);
  // Names: a long one adds at most 6 + 130 before the slack; a short one its own width.
  const std::vector<std::optional<float>> long_name{std::nullopt, 1000.0F};
  const auto l = ui::panels::candidates::lay_out_columns(forty(), 30, long_name, 0);
  EXPECT_FLOAT_EQ(l.move_width, 30 + 136);
  const std::vector<std::optional<float>> short_name{20.0F};
  EXPECT_FLOAT_EQ(ui::panels::candidates::lay_out_columns(forty(), 30, short_name, 0).move_width,
                  56);
  // NaN or infinite widths count as nothing.
  const std::vector<std::optional<float>> odd{std::numeric_limits<float>::quiet_NaN()};
  EXPECT_FLOAT_EQ(ui::panels::candidates::lay_out_columns(forty(), 30, odd, 0).move_width, 36);
  // The name's span: after the coordinate, up to the Move column's end; none when a narrow
  // panel leaves the Move column at P.
  EXPECT_FALSE(l.name_span());
  const auto named = ui::panels::candidates::lay_out_columns(forty(), 30, long_name, 500);
  const auto span = named.name_span();
  ASSERT_TRUE(span);
  EXPECT_FLOAT_EQ(span->first, 16 + 6 + 30);
  EXPECT_FLOAT_EQ(span->second, 16 + named.move_final);
  // The pointer over a column, and between two.
  EXPECT_EQ(ui::panels::candidates::column_at(wide, 20), CandidateColumn::Move);
  EXPECT_EQ(ui::panels::candidates::column_at(wide, 800 - 20), CandidateColumn::Prior);
  EXPECT_EQ(ui::panels::candidates::column_at(wide, 800 - 46), std::nullopt);
}

TEST(Candidates, FloorWidestCoordinateAndEllipsis) {
  // One point per byte.
  auto bytes = [](const std::string& s) { return static_cast<float>(s.size()); };
  auto name = [](std::uint32_t x, std::uint32_t y) {
    return std::string(x == 3 ? 2 : 1, 'A') + std::to_string(19 - y);
  };
  EXPECT_FLOAT_EQ(ui::panels::candidates::widest_coordinate(19, 19, name, bytes), 4);  // "AA10"…
  EXPECT_FLOAT_EQ(ui::panels::candidates::widest_coordinate(0, 19, name, bytes), 0);
  std::vector<ui::panels::candidates::CandidateRow> rows(2);
  rows[0].texts[0] = "pass";
  rows[1].texts[0] = "Q16";
  EXPECT_FLOAT_EQ(ui::panels::candidates::move_floor(3, rows, 2, bytes), 4);
  EXPECT_FLOAT_EQ(ui::panels::candidates::move_floor(9, rows, 2, bytes), 9);
  // "…" is three bytes here.
  EXPECT_EQ(tavro::ui::panels::candidates::fit_with_ellipsis("Tiger", 5, bytes), "Tiger");
  EXPECT_EQ(tavro::ui::panels::candidates::fit_with_ellipsis("Tiger's Mouth", 8, bytes),
            "Tiger\u2026");
  EXPECT_EQ(tavro::ui::panels::candidates::fit_with_ellipsis("\u864e\u53e3", 5, bytes),
            "\u2026");  // whole code points
  EXPECT_EQ(tavro::ui::panels::candidates::fit_with_ellipsis("Tiger", 2, bytes), "");
  const std::string huge(10'000, 'x');
  EXPECT_EQ(tavro::ui::panels::candidates::fit_with_ellipsis(huge, 103, bytes).size(), 103U);
}

TEST(Candidates, RowTexts) {
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  i18n::units::CandidateRecord r;
  r.score_delta = 0.8;  // a loss of 0.8
  r.score = 3.25;
  r.winrate = 0.523;
  r.visits = 12'345;
  r.has_prior = true;
  r.prior = 0.071;
  r.class_index = 2;
  auto row = ui::panels::candidates::make_row(r, review::Vertex::at(3, 3), 24'690, "D16", true);
  auto t = [&](CandidateColumn c) { return row.texts[static_cast<std::size_t>(c)]; };
  EXPECT_EQ(t(CandidateColumn::Move), "D16");
  EXPECT_EQ(t(CandidateColumn::Change), "\u22120.8");
  EXPECT_EQ(t(CandidateColumn::WinRate), "52.3");
  EXPECT_EQ(t(CandidateColumn::Lead), "+3.2");
  EXPECT_EQ(t(CandidateColumn::VisitShare), "50.0%");
  EXPECT_EQ(t(CandidateColumn::Visits), "12.3k");
  EXPECT_EQ(t(CandidateColumn::Prior), "7.1");
  EXPECT_TRUE(row.first);
  EXPECT_EQ(row.class_index, 2U);
  // No prior, no visits at all, figures that are not numbers.
  r.has_prior = false;
  r.score_delta = std::numeric_limits<double>::quiet_NaN();
  r.winrate = std::numeric_limits<double>::infinity();
  row = ui::panels::candidates::make_row(r, review::Vertex::pass(), 0, "pass", false);
  EXPECT_EQ(t(CandidateColumn::Prior), "\u2014");
  EXPECT_EQ(t(CandidateColumn::VisitShare), "\u2014");
  EXPECT_EQ(t(CandidateColumn::Change), "0.0");
  EXPECT_EQ(t(CandidateColumn::WinRate), "0.0");
  // Where the figures come from: a move the newest search did not name has no share of it; a
  // move with the deeper figures of the position after it has them marked and says so.
  r.winrate = 0.523;
  struct Source {
    bool in_search;
    std::optional<std::uint32_t> after;
    const char* share;
    const char* winrate;
    bool note;
  };
  const Source sources[] = {{true, std::nullopt, "50.0%", "52.3", false},
                            {false, std::nullopt, "\u2014", "52.3", false},
                            {true, 531, "50.0%", "52.3*", true},
                            {false, 531, "\u2014", "52.3*", true}};
  for (const auto& c : sources) {
    row = ui::panels::candidates::make_row(r, review::Vertex::at(3, 3), 24'690, "D16", false);
    ui::panels::candidates::mark_source(row, c.in_search, c.after);
    EXPECT_EQ(t(CandidateColumn::VisitShare), c.share);
    EXPECT_EQ(t(CandidateColumn::Visits), "12.3k") << "this position's own visits";
    EXPECT_EQ(t(CandidateColumn::WinRate), c.winrate);
    EXPECT_EQ(row.note.has_value(), c.note);
    if (row.note) {
      EXPECT_NE(row.note->find("531 visits"), std::string::npos) << *row.note;
    }
  }
  // The first row's tint.
  EXPECT_EQ(ui::panels::candidates::first_row_tint({50, 135, 245, 255}),
            (std::array<std::uint8_t, 4>{14, 38, 69, 71}));
}
