/*
 * Checks the file browser's column widths, sorting, cell texts and tiles, then the counting
 * figure, handicap bonus and date picker. Entries are plain values made by file_entry and games
 * are parsed from short SGF texts by game_of, so no window is opened. The layout and text
 * functions are called with tables of cases, while the browser and the counting figure keep state,
 * so the order of steps in their tests matters. The last test changes the TZ variable of the whole
 * process and has to put it back.
 */
#include "app/files/views.h"

#include <cmath>
#include <cstdlib>

#include "app/files/browser.h"
#include "app/files/counting_figure.h"
#include "app/files/dates.h"
#include "app/files/record.h"
#include "i18n/units.h"
#include "support.h"

namespace tavro::app::files {
namespace {

// The defaults give a non-empty size and date: time 0 is shown as 1970-01-01, while nullopt stands
// for no known time. The last field, false here, marks a folder when true.
BrowserEntry file_entry(const std::string& name, std::uint64_t size = 2048,
                        std::optional<std::int64_t> mtime = 0) {
  return BrowserEntry{std::filesystem::path("/d") / name, name, size, mtime, false};
}

// The fixture sets English before each test, which literal texts such as "unreadable" and "Size"
// rely on.
class Views : public testing::English {};

// The icon and spinner areas are fractions of the square's side, which floats may not hold
// exactly, so they are compared within 0.001.
bool near(const Rect& a, const Rect& b) {
  auto eq = [](float x, float y) { return std::abs(x - y) < 1e-3F; };
  return eq(a.x, b.x) && eq(a.y, b.y) && eq(a.w, b.w) && eq(a.h, b.h);
}

// list_columns leaves Name out, so the headings and widths below have one entry more than it
// returns: three for Executable, four for Model, five for Record.
TEST_F(Views, ColumnsAndWidths) {
  EXPECT_EQ(list_columns(PickerKind::Executable).size(), 2U);
  EXPECT_EQ(list_columns(PickerKind::Model).size(), 3U);
  ASSERT_EQ(list_columns(PickerKind::Record).size(), 4U);
  EXPECT_EQ(list_columns(PickerKind::Record)[0].key, SortKey::Black);
  EXPECT_EQ(list_columns(PickerKind::Model)[0].key, SortKey::Network);

  struct Case {
    PickerKind kind;
    std::vector<float> headings;  // measured heading widths, Name first
    float row;
    std::vector<float> widths;
  } cases[] = {
      // Name takes what the row leaves: 600 − (80 + 8) − (90 + 8).
      {PickerKind::Executable, {30, 20, 40}, 600, {414, 80, 90}},
      // A narrow window keeps Name at 120; the others keep their widths.
      {PickerKind::Executable, {30, 20, 40}, 100, {120, 80, 90}},
      // A heading wider than its fixed width widens its column: 100 + 16.
      {PickerKind::Executable, {30, 100, 40}, 600, {378, 116, 90}},
      {PickerKind::Record,
       {30, 10, 10, 10, 10},
       1000,
       {1000 - 158 - 158 - 88 - 98, 150, 150, 80, 90}},
      // A Name column short of 220 takes it from the players' columns, which give equally:
      // 620 − 502 leaves 118, 102 short, of the 100 the two can give down to 100 each.
      {PickerKind::Record,
       {30, 10, 10, 10, 10},
       620,
       {620 - 108 - 108 - 88 - 98, 100, 100, 80, 90}},
      // Half of what they can give: 672 − 502 leaves 170, 50 short, 25 from each.
      {PickerKind::Record, {30, 10, 10, 10, 10}, 672, {220, 125, 125, 80, 90}},
      // A wide heading keeps its column at its own width + 16 (120 here).
      {PickerKind::Record,
       {30, 104, 10, 10, 10},
       620,
       {620 - 128 - 108 - 88 - 98, 120, 100, 80, 90}},
      // Models have no players' columns: Name keeps what is left, at least 120.
      {PickerKind::Model, {30, 10, 10, 10}, 300, {120, 90, 80, 90}},
  };
  // Each column after Name takes 8 of the row beyond its own width. In the case with the heading
  // of 104, the players' columns can give 30 and 50, less than the 102 Name is short, so both end
  // at their least, 120 and 100.
  for (const auto& c : cases) EXPECT_EQ(column_widths(c.kind, c.headings, c.row), c.widths);
}

TEST_F(Views, HeadingsSortAndAreStoredPerPicker) {
  auto b = open_browser(PickerKind::Executable, "/", 1, {});
  EXPECT_EQ(heading_text(SortKey::Name, b.sort, b.ascending), "Name \u25B4");
  EXPECT_EQ(heading_text(SortKey::Size, b.sort, b.ascending), "Size");
  // A heading other than the current one starts ascending; the current one again turns the
  // direction round. Each change is also written to the preferences of this picker.
  apply_heading(b, SortKey::Size);
  EXPECT_EQ(b.sort, SortKey::Size);
  EXPECT_TRUE(b.ascending);
  apply_heading(b, SortKey::Size);
  EXPECT_FALSE(b.ascending);
  EXPECT_EQ(heading_text(SortKey::Size, b.sort, b.ascending), "Size \u25BE");
  EXPECT_EQ(b.prefs.sorts.executable, (settings::Sort{settings::SortKey::Size, false}));
  EXPECT_EQ(b.prefs.sorts.record, settings::Sort{});  // the other pickers keep theirs
  // Size was left descending, so this shows that a new key starts ascending and does not inherit
  // the direction.
  apply_heading(b, SortKey::Modified);
  EXPECT_EQ(b.prefs.sorts.executable, (settings::Sort{settings::SortKey::Modified, true}));

  // Four rows of 20 with 4 between fit in 100, five do not. The result stays at least 1, also when
  // a row does not fit and when all sizes are zero, where a plain division would have no answer.
  EXPECT_EQ(list_entries_per_page(100, 20, 4), 4U);
  EXPECT_EQ(list_entries_per_page(10, 20, 4), 1U);
  EXPECT_EQ(list_entries_per_page(0, 0, 0), 1U);
}

// The width plus the drag is held between 110 and the row less 120. When the two limits cross, the
// lower one wins: a row of 150 would leave 30, and the panel still gets 110.
TEST_F(Views, PlacesPanelWidth) {
  struct Case {
    float width, drag, row, expected;
  } cases[] = {
      {160, 0, 800, 160},       // as it was
      {160, 50, 800, 210},      // dragged wider
      {160, -100, 800, 110},    // never narrower than 110
      {160, 900, 800, 680},     // the listing keeps 120
      {600, 0, 500, 380},       // a window made narrower takes it back
      {160, 0, 150, 110},       // too narrow for both: 110 still
      {NAN, 0, 800, 160},       // no width known: the default
      {160, NAN, 800, 160},     // a drag that is no number moves nothing
      {160, 0, INFINITY, 160},  // nor a row that is none
  };
  for (const auto& c : cases) {
    // NaN equals nothing, so a NaN that came through to the result would fail here too.
    EXPECT_FLOAT_EQ(places_width(c.width, c.drag, c.row), c.expected)
        << c.width << " " << c.drag << " " << c.row;
  }
}

TEST_F(Views, CellTexts) {
  EXPECT_EQ(player_cell("Lee", "9p"), "Lee (9p)");
  EXPECT_EQ(player_cell("Lee", std::nullopt), "Lee");
  EXPECT_EQ(player_cell(std::nullopt, "9p"), "");  // a rank alone is not shown
  EXPECT_EQ(player_cell("", "9p"), "");
  EXPECT_EQ(modified_cell(std::nullopt), "");
  EXPECT_EQ(modified_cell(-1), "");  // before 1970
  EXPECT_EQ(modified_cell(0), i18n::units::record_date("1970-01-01"));
  // This instant is 20:26:40 UTC on that day. The test sets no time zone, so the dates expected
  // are those of UTC.
  EXPECT_EQ(modified_cell(1'780'000'000), i18n::units::record_date("2026-05-28"));

  sgf::RecordSummary s;
  s.black = "Lee";
  s.black_rank = "9p";
  // White has a rank but no name, so its cell must stay empty in the record's row below.
  s.white_rank = "3d";
  s.result = "B+R";
  s.date = "2024-05-01";
  using V = std::vector<std::string>;
  auto rec = file_entry("a.sgf");
  // Size and time are 0 as in a real value, so the empty cells of a folder come from its folder
  // flag.
  auto folder = BrowserEntry{"/d/sub", "sub", 0, 0, true};
  EntryFacts record = facts::Record{s, std::nullopt};
  EntryFacts model = facts::Model{18, 384};
  EntryFacts error = facts::ErrorLine{"broken"};
  EntryFacts large = facts::TooLarge{};
  std::string size = i18n::units::size(2048), date = modified_cell(0);
  struct Case {
    PickerKind kind;
    BrowserEntry entry;
    // Null means the facts are not there yet, shown as an ellipsis in the first column for records
    // and models. Executables show no such mark, as their cells need no facts.
    const EntryFacts* facts;
    // One text for each column of list_columns, in its order and without Name.
    V cells;
  } cases[] = {
      {PickerKind::Record, rec, nullptr, {"\u2026", "", "", ""}},
      {PickerKind::Record,
       rec,
       &record,
       {"Lee (9p)", "", "B+R", i18n::units::record_date("2024-05-01")}},
      {PickerKind::Record, rec, &model, {"", "", "", ""}},
      {PickerKind::Record, rec, &error, {"unreadable", "", "", ""}},
      {PickerKind::Record, rec, &large, {"too large", "", "", ""}},
      {PickerKind::Record, folder, &record, {"", "", "", ""}},
      {PickerKind::Model, file_entry("n.bin.gz"), nullptr, {"\u2026", size, date}},
      {PickerKind::Model, file_entry("n.bin.gz"), &model, {"18 × 384", size, date}},
      {PickerKind::Model, file_entry("n.txt.gz"), &error, {"not a model", size, date}},
      {PickerKind::Model, folder, nullptr, {"", "", ""}},
      {PickerKind::Executable, file_entry("katago", 2048, -5), nullptr, {size, ""}},
      {PickerKind::Executable, folder, nullptr, {"", ""}},
  };
  // Facts that do not fit the picker, such as a model's under Record, give empty cells. An error's
  // own text, "broken", is not shown: the picker's fixed wording stands in its place.
  for (const auto& c : cases)
    EXPECT_EQ(cell_texts(c.kind, c.entry, c.facts), c.cells) << c.entry.name;
  // A folder's icon comes before the picker's. For files the picker decides, not the name: the
  // same a.sgf gets three different icons.
  EXPECT_EQ(entry_icon(PickerKind::Model, folder), 120);
  EXPECT_EQ(entry_icon(PickerKind::Record, rec), 121);
  EXPECT_EQ(entry_icon(PickerKind::Executable, rec), 122);
  EXPECT_EQ(entry_icon(PickerKind::Model, rec), 123);
}

TEST_F(Views, TileGeometry) {
  // s = 128, l = 16: a tile is at least 140 wide and 156 high.
  struct Case {
    float width;
    std::uint32_t per_row;
    float tile_width;
  } cases[] = {{700, 5, 140}, {600, 4, 150}, {100, 1, 140}, {0, 1, 140}};
  // 600 holds four tiles of at least 140, and they share the whole width, 150 each. Below 140
  // there is still one tile, which keeps 140 and is wider than the row. The pitch is the height
  // 156 plus the gap of 4.
  for (const auto& c : cases) {
    auto g = tile_geometry(128, c.width, 16, 4);
    EXPECT_EQ(g.per_row, c.per_row) << c.width;
    EXPECT_FLOAT_EQ(g.tile_width, c.tile_width) << c.width;
    EXPECT_FLOAT_EQ(g.tile_height, 156);
    EXPECT_FLOAT_EQ(g.row_pitch, 160);
  }
  auto g = tile_geometry(128, 600, 16, 4);
  EXPECT_EQ(tile_rows(g, 10), 3U);  // 4 + 4 + 2
  EXPECT_EQ(tile_rows(g, 0), 0U);
  // The result is a half-open range cut off at the number of entries: row 2 would be 8 to 12, and
  // ends at 10. Rows past the end give an empty range, not one out of bounds.
  EXPECT_EQ(entries_in_rows(g, 2, 3, 10), (std::pair<std::size_t, std::size_t>{8, 10}));
  EXPECT_EQ(entries_in_rows(g, 5, 9, 10), (std::pair<std::size_t, std::size_t>{10, 10}));
  EXPECT_EQ(grid_entries_per_page(g, 500), 12U);  // 3 whole rows of 4
  // No whole row fits in 10, but a page is still one row, 4 entries.
  EXPECT_EQ(grid_entries_per_page(g, 10), 4U);
  EXPECT_FLOAT_EQ(reveal_row_top(g, 9), 320);  // row 2

  // The square is centred across the tile of 150 placed at (150, 160): 150 + (150 − 128) / 2 =
  // 161. It starts 6 below the tile's top, and the label follows at once, at 166 + 128 = 294.
  auto sq = board_square(g, 128, 150, 160);
  EXPECT_EQ(sq, (Rect{161, 166, 128, 128}));
  EXPECT_EQ(tile_label_rect(sq, 128, 40, 16), (Rect{205, 294, 40, 16}));    // short: centred
  EXPECT_EQ(tile_label_rect(sq, 128, 400, 16), (Rect{157, 294, 136, 16}));  // long: s + 8
}

TEST_F(Views, WhatATileShows) {
  // With a side of 100 the expected areas read as percentages: a spinner of 30 and an icon of 70,
  // both centred.
  Rect sq{0, 0, 100, 100};
  sgf::RecordSummary s;
  EntryFacts with_board =
      facts::Record{s, sgf::FinalPosition{game::Board::empty(9, 9), std::nullopt}};
  EntryFacts without_board = facts::Record{s, std::nullopt};
  EntryFacts error = facts::ErrorLine{"x"};
  auto rec = file_entry("a.sgf");
  auto folder = BrowserEntry{"/d/sub", "sub", 0, 0, true};
  EXPECT_TRUE(
      std::holds_alternative<tile::Spinner>(tile_content(PickerKind::Record, rec, nullptr, sq)));
  EXPECT_TRUE(near(std::get<tile::Spinner>(tile_content(PickerKind::Record, rec, nullptr, sq)).area,
                   Rect{35, 35, 30, 30}));
  EXPECT_TRUE(
      std::holds_alternative<tile::Board>(tile_content(PickerKind::Record, rec, &with_board, sq)));
  // A record without a final position and a file that failed to read both fall back to the
  // picker's icon, so neither leaves a spinner turning.
  for (const EntryFacts* f : {&without_board, &error}) {
    auto c = tile_content(PickerKind::Record, rec, f, sq);
    ASSERT_TRUE(std::holds_alternative<tile::Icon>(c));
    EXPECT_EQ(std::get<tile::Icon>(c).icon, 121);
    EXPECT_TRUE(near(std::get<tile::Icon>(c).area, Rect{15, 15, 70, 70}));
  }
  // Null facts bring a spinner for a record file but not for a folder or an executable, which have
  // their icon at once.
  EXPECT_EQ(std::get<tile::Icon>(tile_content(PickerKind::Record, folder, nullptr, sq)).icon, 120);
  EXPECT_EQ(std::get<tile::Icon>(tile_content(PickerKind::Executable, rec, nullptr, sq)).icon, 122);
  EXPECT_EQ(tile_label(rec), "Final position of a.sgf");
}

// ---- counting figure ----------------------------------------------------------------------------

std::shared_ptr<const game::Game> game_of(const std::string& sgf) {
  auto r = read_record(sgf, "c.sgf");
  EXPECT_TRUE(r.has_value());
  return std::make_shared<const game::Game>(std::move(r->game));
}

TEST_F(Views, CountingFigureTogglesChainsAndKeepsItsScore) {
  // A white chain of five stones at the top left, a lone black stone at the bottom right.
  auto g = game_of("(;GM[1]SZ[9]KM[0]RU[Chinese]AW[aa][ba][ca][da][ea]AB[ii])");
  CountingFigure fig{g, g->root()};
  // Getting the same pointer twice shows that the second request did not count again.
  const auto* first = fig.score();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fig.score(), first);  // kept

  // A toggle that changes nothing must keep the cached score as well as the dead stones.
  fig.toggle_dead(5, 5, false);  // an empty point
  EXPECT_TRUE(fig.dead.empty());
  EXPECT_TRUE(fig.cached.has_value());

  fig.toggle_dead(2, 0, false);
  EXPECT_EQ(fig.dead.size(), 5U);
  EXPECT_FALSE(fig.cached.has_value());
  // Copied, because the next toggle drops the cached score.
  auto dead_score = *fig.score();
  // With the white chain dead and no komi, Black's lone stone wins. The margin is left out of the
  // check.
  EXPECT_EQ(dead_score.result_text().substr(0, 2), "B+");
  fig.toggle_dead(4, 0, false);  // any stone of the chain revives all five
  EXPECT_TRUE(fig.dead.empty());

  // Mode switch recounts on the next request.
  fig.score();
  // The request just before filled the cache, so finding it empty afterwards is the work of
  // set_mode.
  fig.set_mode(CountingFigure::MODE_TERRITORY);
  EXPECT_FALSE(fig.cached.has_value());
  ASSERT_NE(fig.score(), nullptr);
  EXPECT_TRUE(fig.score()->territory_scoring);

  // A figure without a game has no score and ignores toggles.
  CountingFigure none;
  EXPECT_EQ(none.score(), nullptr);
  none.toggle_dead(0, 0, false);
  EXPECT_TRUE(none.dead.empty());
}

TEST_F(Views, ChainToggleAndDeadStoneLists) {
  auto g = game_of("(;GM[1]SZ[5]AB[aa][ca]AW[ee])");
  auto board = g->board_at(g->root());
  using P = game::Point;
  // Without liberties the two black stones are two chains; through empty points they are one.
  auto one = dead_stones::chain_toggle(*board, {}, P{0, 0}, false);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->stones, (std::vector<P>{{0, 0}}));
  EXPECT_TRUE(one->add);
  auto both = dead_stones::chain_toggle(*board, {}, P{0, 0}, true);
  EXPECT_EQ(both->stones.size(), 2U);
  // The toggled stone is already dead, so the answer is to remove its stones, not to add them.
  std::vector<P> dead{{0, 0}, {2, 0}, {4, 4}};
  auto removing = dead_stones::chain_toggle(*board, dead, P{2, 0}, true);
  EXPECT_FALSE(removing->add);
  EXPECT_EQ(removing->stones.size(), 2U);
  // An empty point and a point off the 5 × 5 board give no toggle at all.
  EXPECT_FALSE(dead_stones::chain_toggle(*board, dead, P{1, 1}, true));
  EXPECT_FALSE(dead_stones::chain_toggle(*board, dead, P{9, 9}, true));
  // Takes out just the listed points: (0, 0) stays, though it was grouped with (2, 0) above.
  EXPECT_EQ(dead_stones::without(dead, std::vector<P>{{2, 0}}), (std::vector<P>{{0, 0}, {4, 4}}));
}

// Chinese rules give one point a stone and AGA one less, so 4 stones make 4 and 3. A handicap of 1
// gives nothing under either, so the Chinese bonus is not simply the number.
TEST_F(Views, HandicapBonusByRules) {
  struct Case {
    const char* rules;
    std::uint32_t handicap;
    double bonus;
  } cases[] = {
      {"Chinese", 1, 0}, {"AGA", 1, 0},          {"Japanese", 1, 0},
      {"Chinese", 4, 4}, {"AGA", 4, 3},          {"Japanese", 4, 0},
      {"Korean", 4, 0},  {"Tromp-Taylor", 4, 0}, {"NZ", 4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(handicap_bonus(game::KataRules::from_record(c.rules), c.handicap), c.bonus)
        << c.rules;
  }
}

// ---- today --------------------------------------------------------------------------------------

TEST(DatePickerToday, FollowsTheLocalTimeZone) {
  const char* old = std::getenv("TZ");
  // Copied before the first setenv, which may change or free the text that getenv points to.
  // Afterwards `old` serves only to tell an unset variable from a set one.
  std::string saved = old ? old : "";
  // 2026-10-12 23:30 UTC.
  auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1'791'847'800));
  Clock clock = [&] { return instant; };
  struct Case {
    const char* tz;
    CalendarDay day;
  } cases[] = {{"UTC", {2026, 10, 12}},
               {"Asia/Tokyo", {2026, 10, 13}},
               {"America/New_York", {2026, 10, 12}}};
  for (const auto& c : cases) {
    ::setenv("TZ", c.tz, 1);
    // At 23:30 UTC it is 08:30 on the next day in Tokyo and 19:30 on the same day in New York. The
    // zone changes between calls, so today must not keep the one it first saw.
    EXPECT_EQ(DatePicker::today(clock), c.day) << c.tz;
  }
  ::setenv("TZ", "UTC", 1);
  EXPECT_EQ(DatePicker::today_month(clock), (calendar::Month{2026, 10}));
  // A variable that was not set is removed again, since an empty TZ is not the same as none. tzset
  // then makes the C library read the restored zone for the tests that follow.
  if (old)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  // The real clock is read here, so only a lower bound can be checked.
  EXPECT_GE(DatePicker::today().year, 2024);  // the system clock by default
}

}  // namespace
}  // namespace tavro::app::files
