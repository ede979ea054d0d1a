// The board's point menu: the stops of its sliders, the move that placed a stone, typed slider
// numbers, and the menu through whole frames (a right click on a stone, a candidate, an empty
// point).
#include "ui/panels/board/point_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "app/board/board_state.h"
#include "docking/tree.h"
#include "i18n/localizer.h"
#include "review/sgf/payload.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::dock {
namespace {
namespace pm = panels::board::point_menu;
using gui_testing::GuiHarness;
using review::Vertex;

// Loads the first game of the record. EXPECT is used since ASSERT works only in functions that
// return void.
game::Game game_from(std::string_view record) {
  auto c = sgf::parse(record);
  EXPECT_TRUE(c.has_value());
  auto g = sgf::game_from_record::load_sgf(c->games.front());
  EXPECT_TRUE(g.has_value());
  return std::move(*g);
}

// The language is set for the whole process, so English is put back after each test. Otherwise a
// test that ends in German would change the texts of the next one.
class Language : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

using PointMenuSliders = Language;

TEST_F(PointMenuSliders, CandidatesShownRestsAtItsLastStopForNoLimitOrMoreThanTwenty) {
  const std::string all = i18n::tr("board-menu-candidate-count-all");
  EXPECT_EQ(all, "∞");
  struct Case {
    std::uint32_t stored;
    int stop;
    std::string text;
  };
  // Stops 1 to 20 are the count itself. Stop 21 takes 0, which means no limit, and all counts
  // above 20. The text therefore needs the stored value too: at stop 21 it is ∞ for 0 but "35" for
  // 35.
  const Case cases[] = {{0, 21, all}, {1, 1, "1"}, {20, 20, "20"}, {21, 21, "21"}, {35, 21, "35"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(pm::count_stop(c.stored), c.stop);
    EXPECT_EQ(pm::count_text(c.stop, c.stored), c.text);
  }
  // Moving away from 35 and back stores no limit.
  EXPECT_EQ(pm::count_of_stop(20), 20U);
  EXPECT_EQ(pm::count_of_stop(21), 0U);
  EXPECT_EQ(pm::count_text(21, pm::count_of_stop(21)), all);
}

TEST_F(PointMenuSliders, ThresholdInTenthsWithNoLimitAtTheTop) {
  struct Case {
    std::optional<float> stored;
    int stop;
    std::string text;
  };
  // A stop is ten times the value, with 0 to 100 for the range and 101 for no limit. So 1.2 gives
  // 12 and -3 is held at 0, while 15 goes to 101 but keeps its own figure as text. NaN counts as
  // no limit.
  const Case cases[] = {
      {1.2F, 12, "1.2"},        {0.25F, 3, "0.3"},  // 2.5 rounds away from zero
      {std::nullopt, 101, "∞"}, {0.0F, 0, "0.0"},
      {10.0F, 100, "10.0"},     {15.0F, 101, "15.0"},
      {-3.0F, 0, "0.0"},        {std::numeric_limits<float>::quiet_NaN(), 101, "∞"},
  };
  for (const auto& c : cases) {
    // The -1 only labels the trace of the case without a stored value.
    SCOPED_TRACE(c.stored ? *c.stored : -1.0F);
    EXPECT_EQ(pm::threshold_stop(c.stored), c.stop);
    EXPECT_EQ(pm::threshold_text(c.stop, c.stored), c.text);
  }
  EXPECT_EQ(pm::threshold_of_stop(101), std::nullopt);
  EXPECT_FLOAT_EQ(*pm::threshold_of_stop(12), 1.2F);
  EXPECT_FLOAT_EQ(*pm::threshold_of_stop(0), 0.0F);
  // In German the figure takes the comma.
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  EXPECT_EQ(pm::threshold_text(12, 1.2F), "1,2");
}

TEST_F(PointMenuSliders, MinimumVisitsAndMoveNumbers) {
  EXPECT_EQ(pm::visits_stop(2), 2);
  EXPECT_EQ(pm::visits_stop(50), 20);
  // The stored number is shown only at the stop where it rests: 50 rests at 20, so the text there
  // says 50. With 3 stored, the same stop says 20.
  EXPECT_NE(pm::visits_text(20, 50).find("50"), std::string::npos);
  EXPECT_NE(pm::visits_text(20, 3).find("20"), std::string::npos);
  EXPECT_NE(pm::visits_text(2, 2).find('2'), std::string::npos);

  using docking::MoveNumbers;
  struct Case {
    MoveNumbers mode;
    std::uint16_t last;
    int stop;
    std::string text;
  };
  // Stop 0 is Off, 1 to 30 are Last with that many moves, and 31 is All. Off and All pay no heed
  // to numbers_last, which is 10 in both cases. A stored 50 rests at 30 and still reads "50".
  const Case cases[] = {
      {MoveNumbers::Off, 10, 0, "0"},    {MoveNumbers::Last, 10, 10, "10"},
      {MoveNumbers::Last, 0, 1, "1"},  // 0 counts as 1
      {MoveNumbers::Last, 50, 30, "50"}, {MoveNumbers::All, 10, 31, "∞"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    docking::BoardView view;
    view.numbers = c.mode;
    view.numbers_last = c.last;
    // An arbitrary mark, looked for again below to show that with_numbers_stop carries over
    // options it does not set.
    view.margin = 7;
    EXPECT_EQ(pm::numbers_stop(view), c.stop);
    EXPECT_EQ(pm::numbers_text(c.stop, view), c.text);
    // Each stop maps back to itself, and the other options stay.
    for (int stop : {0, 1, 29, 30, 31}) {
      // The stops tried lie where the mode changes: between 0 and 1 Off turns into Last, between
      // 30 and 31 Last turns into All.
      const docking::BoardView after = pm::with_numbers_stop(view, stop);
      EXPECT_EQ(pm::numbers_stop(after), stop);
      EXPECT_EQ(after.margin, 7);
    }
  }
  docking::BoardView fifty;
  fifty.numbers = MoveNumbers::Last;
  fifty.numbers_last = 50;
  // One stop down from where 50 rests stores 29, not 49: once moved, the slider's stop replaces
  // the stored number.
  const auto moved = pm::with_numbers_stop(fifty, 29);
  EXPECT_EQ(moved.numbers, MoveNumbers::Last);
  EXPECT_EQ(moved.numbers_last, 29);
  EXPECT_EQ(pm::with_numbers_stop(fifty, 0).numbers, MoveNumbers::Off);
  EXPECT_EQ(pm::with_numbers_stop(fifty, 31).numbers, MoveNumbers::All);
}

using TypedNumbers = Language;

TEST_F(TypedNumbers, ReadInTheInterfaceLanguage) {
  struct Case {
    const char* language;
    const char* typed;
    std::optional<double> value;
  };
  // German swaps the two marks, so "2,5" is 2.5 and "1.234,5" is 1234.5. Spaces at the ends are
  // ignored. 1e309 is above the largest double, about 1.8e308, and must give no number instead of
  // infinity.
  const Case cases[] = {
      {"en", "2.5", 2.5},
      {"en", "1,234.5", 1234.5},
      {"en", " 12 ", 12.0},
      {"de", "2,5", 2.5},
      {"de", "1.234,5", 1234.5},
      {"en", "-0", -0.0},
      {"en", "1e309", std::nullopt},
      {"en", "NaN", std::nullopt},
      {"en", "", std::nullopt},
      {"en", "abc", std::nullopt},
      {"en", "#12", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.typed);
    i18n::set_languages({*i18n::LanguageId::parse(c.language)});
    const auto v = pm::parse_typed_number(c.typed);
    EXPECT_EQ(v.has_value(), c.value.has_value());
    // If only one side has a value, the check above has already failed; this guard keeps the empty
    // one from being read.
    if (v && c.value) {
      EXPECT_DOUBLE_EQ(*v, *c.value);
    }
  }
}

TEST_F(TypedNumbers, RandomTextNeverGivesANonFiniteNumber) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 rng(39);
  // Picks are made by byte, so the multi-byte characters in here can come apart and the parser
  // also meets broken UTF-8.
  const std::string alphabet = "0123456789.,-+eE \xe2\x88\x92\xc3\xa9#nNaIif";
  for (int i = 0; i < 2000; ++i) {
    std::string typed;
    // From 0 to 11 bytes, so empty text is among the inputs.
    const int n = static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) typed += alphabet[rng() % alphabet.size()];
    i18n::set_languages({*i18n::LanguageId::parse(i % 2 ? "de" : "en")});
    const auto v = pm::parse_typed_number(typed);
    if (v) {
      EXPECT_TRUE(std::isfinite(*v)) << typed;
    }
  }
}

// The move that put the stone there, in the records the menu must tell apart.
TEST(PlacingNode, TheLastMoveOnThePointDecidesByItsColour) {
  // SGF letters count from a = 0, so B[cc] is the point {2, 2}. move stays empty when no move put
  // down what now stands there. After the capture on A9, AW[aa] leaves a white stone where the
  // last move was Black's, and the colours tell the two apart.
  struct Case {
    const char* name;
    const char* record;
    game::Point point;
    std::optional<std::uint32_t> move;  // the placing node's move number
  };
  // 1 B A9, 2 W B9, 3 B E5, 4 W A8 captures A9; then W A9 at 6, or a white setup stone on A9.
  const Case cases[] = {
      {"a played stone", "(;SZ[9];B[cc];W[dd])", {2, 2}, 1},
      {"an empty point", "(;SZ[9];B[cc];W[dd])", {5, 5}, std::nullopt},
      {"a setup stone", "(;SZ[9]AB[ee];B[cc])", {4, 4}, std::nullopt},
      {"captured and replayed by the other colour",
       "(;SZ[9];B[aa];W[ba];B[ee];W[ab];B[ff];W[aa])",
       {0, 0},
       6},
      {"a setup stone of the other colour after a capture",
       "(;SZ[9];B[aa];W[ba];B[ee];W[ab];AW[aa])",
       {0, 0},
       std::nullopt},
      {"off the board", "(;SZ[9];B[cc])", {20, 20}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const game::Game g = game_from(c.record);
    // The question is asked from the last node of the line, so every move and setup stone of the
    // record has been played.
    const game::NodeKey end = g.line_end(g.root());
    const auto placed = pm::placing_node(g, end, c.point);
    ASSERT_EQ(placed.has_value(), c.move.has_value());
    if (placed) {
      EXPECT_EQ(g.node(*placed).move_number, *c.move);
    }
  }
}

// D4 on 19 × 19.
constexpr Vertex D4 = Vertex::at(3, 15);
// x counts from 0 at the left and y from 0 at the top, so C is 2 and row 3 is 19 - 3 = 16.
constexpr Vertex C3 = Vertex::at(2, 16);

// Builds a TVA property with one candidate. The line must not be empty: its first move becomes the
// candidate's own move, and the whole line, that move included, becomes its variation.
std::string tva(const std::vector<Vertex>& line) {
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  a.root->visits = 500;
  a.completed = true;
  review::Candidate c;
  c.move = line.front();
  c.visits = 400;
  c.order = 0;
  c.pv = line;
  a.candidates.emplace(c.move, c);
  std::string text = review::payload::encode(a, {}, 19, 19, review::payload::IncludeMaps::No);
  std::string out = "TVA[";
  for (char ch : text) {
    // In SGF a bare ] ends the value and a backslash escapes what follows, so both get a backslash
    // in front.
    if (ch == ']' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "]";
}

class PointMenu : public ::testing::Test {
 protected:
  GuiHarness g;

  // Black Q16 (move 1) with the analysis of White's reply D4 then C3, and White's R4 below it.
  void SetUp() override {
    const std::string record = "(;SZ[19]KM[6.5];B[pd]" + tva({D4, C3}) + ";W[qp])";
    // The startup file has to be named before start() runs.
    g.harness().startup.sgf = g.harness().write_file("g.sgf", record);
    g.start();
    // The game is not taken to be there right after start: up to 500 frames may pass until the
    // main line has its three nodes, the root, Q16 and R4.
    ASSERT_TRUE(g.frames_until([&] { return app().view().game().main_line().size() == 3; }, 500));
    app().select_node(app().view().game().main_line().at(1));
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  // Gives the screen position of a board point, for instance 15, 3 for Q16. The geometry must be
  // set by then, so frames have to run first.
  toolkit::Vec2 at(std::uint8_t x, std::uint8_t y) {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto p = geo.to_screen(x, y);
    return {p.x, p.y};
  }
  void open_menu(toolkit::Vec2 where) {
    g.click_at(where, toolkit::PointerButton::Secondary);
    g.frames(2);
    ASSERT_TRUE(g.ui().popup_open());
  }
};

TEST_F(PointMenu, AStoneGoesToTheMoveThatPlacedIt) {
  // SetUp stops at move 1, the very node the menu row leads to. Starting from move 2 makes the
  // final check prove a jump.
  app().select_node(app().view().game().main_line().at(2));
  g.frames(2);
  open_menu(at(15, 3));  // Q16
  const std::string go = i18n::tr("board-menu-go-to-move", {{"move", "1"}, {"vertex", "Q16"}});
  EXPECT_EQ(go, "Go to Move 1 (Q16)");
  ASSERT_TRUE(g.click_text(go)) << g.painter_text();
  g.frames(2);
  EXPECT_EQ(app().view().current_node(), app().view().game().main_line().at(1));
  EXPECT_FALSE(g.ui().popup_open());
}

TEST_F(PointMenu, ACandidateAddsItsLineAndAnEmptyPointOffersNothing) {
  // An empty point without a marker: the greyed row and no move to go to.
  open_menu(at(10, 10));
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-add-variation"))) << g.painter_text();
  // Only the start of the English label is searched for, so a row for whatever move or point would
  // be found.
  EXPECT_FALSE(g.painted("Go to Move"));
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-candidate-count"))) << g.painter_text();
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-numbers")));
  // Closes this menu, so that the next right click opens one for D4.
  g.press("Escape");
  g.frames(2);
  // The candidate D4: its line goes in as a variation from the current node, one step a move.
  const auto steps = app().view().history().undo_steps().size();
  open_menu(at(D4.x, D4.y));
  const std::string add =
      i18n::tr("board-menu-add-variation-of", {{"is_pass", "no"}, {"vertex", "D4"}});
  EXPECT_EQ(add, "Add D4's Variation");
  ASSERT_TRUE(g.click_text(add)) << g.painter_text();
  g.frames(2);
  // The line is D4 then C3, which makes two undo steps.
  EXPECT_EQ(app().view().history().undo_steps().size(), steps + 2);
  // The board ends on the last move of the added line, hence C3 and not D4.
  const auto& m = app().view().game().node_move(app().view().current_node());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->point, (game::Point{C3.x, C3.y}));
}

// The layer and board checkboxes change this board's own options, each row one flag.
TEST_F(PointMenu, LayerAndBoardCheckboxesChangeThisBoardAlone) {
  const docking::BoardView before = app().view().board_view();
  // Both flags must start opposite to what the clicks should leave, or the comparison at the end
  // would prove nothing.
  ASSERT_FALSE(before.ownership);
  ASSERT_TRUE(before.buttons);
  open_menu(at(10, 10));
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-preview-playout"))) << g.painter_text();
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-next-move")));
  // This row is labelled with the name of its keymap action, so the text comes from there and not
  // from a board-menu message.
  ASSERT_TRUE(g.click_text(keymap::label(keymap::Action::ToggleOwnership).name))
      << g.painter_text();
  g.frames(2);
  EXPECT_TRUE(app().view().board_view().ownership);
  // The test does not settle whether a click on a checkbox closes the menu; it opens a new one
  // only if needed.
  if (!g.ui().popup_open()) open_menu(at(10, 10));
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-board-buttons"))) << g.painter_text();
  g.frames(2);
  // Comparing the whole view with a copy that differs in just two flags also catches a row that
  // changes some other option.
  docking::BoardView want = before;
  want.ownership = true;
  want.buttons = false;
  EXPECT_EQ(app().view().board_view(), want);
}

}  // namespace
}  // namespace tavro::ui::dock
