/*
 * Checks the KGS archive reader from its small text functions up to whole pages. player, game_row
 * and page build the HTML from the inside out, and the defaults give a readable row, so a test
 * changes only the cell it is about. parse_archive_page then yields the games, the requested
 * player's own side and the cursor of an older month. Bad input drops a row or leaves a value
 * unset instead of raising an error.
 */
#include "servers/kgs.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::servers::kgs {
namespace {

// The account sits in the link and the rank in the shown text, so a test can spoil one and keep
// the other. Neither is escaped.
std::string player(std::string_view account, std::string_view shown) {
  return "<a href=\"gameArchives.jsp?user=" + std::string(account) + "\">" + std::string(shown) +
         "</a>";
}

// White comes before black, as in the page's columns. The multiplication sign is written as two
// UTF-8 bytes, and the literal is split after it because a hex escape would otherwise take the
// digits that follow as its own.
std::string game_row(std::string_view path, std::string_view white, std::string_view black,
                     std::string_view setup =
                         "19\xC3\x97"
                         "19",
                     std::string_view start = "3/15/24 1:05 PM",
                     std::string_view result = "W+Res.") {
  std::string r =
      "<tr><td><a href=\"https://files.example/games/" + std::string(path) + ".sgf\">Yes</a></td>";
  r += "<td>" + std::string(white) + "</td><td>" + std::string(black) + "</td>";
  r += "<td>" + std::string(setup) + "</td><td>" + std::string(start) + "</td>";
  r += "<td>Ranked</td><td>" + std::string(result) + "</td></tr>\n";
  return r;
}

// The heading carries the month of the page, which the cursor search uses when the caller gives
// none. The header row of th cells must not count as a game.
std::string page(const std::string& rows,
                 std::string_view heading = "<h2>Games of KGS player anna, Mar 3 UTC 2024</h2>") {
  return "<html><head><title>KGS Game Archives</title></head><body>" + std::string(heading) +
         "<table><tr><th>Viewable?</th></tr>" + rows + "</table></body></html>";
}

// Text is decoded once and not scanned again, so &amp;lt; ends as &lt; and not as a bare bracket.
// Unknown names, surrogates such as D800 and numbers above 10FFFF stay as written. 233 is U+00E9,
// which takes the two bytes C3 A9.
TEST(KgsText, Entities) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"&amp;lt;", "&lt;"},
               {"&#x41;&#65;&#X42;", "AAB"},
               {"&#12345678;", "&#12345678;"},
               {"&copy;", "&copy;"},
               {"a&nbsp;b", "a b"},
               {"&#xD800;", "&#xD800;"},
               {"&#x110000;", "&#x110000;"},
               {"&#;&", "&#;&"},
               {"&quot;&#39;&gt;", "\"'>"},
               {"&#233;", "\xC3\xA9"}};
  for (const auto& c : cases) EXPECT_EQ(decode_entities(c.in), c.out) << c.in;
  // Tags are removed before entities are decoded; the other way round, the escaped <i> would
  // vanish as a tag.
  EXPECT_EQ(cell_text("  <b>x</b> &lt;i&gt; "), "x <i>");
  EXPECT_EQ(cell_text("a <unclosed"), "a");
  EXPECT_EQ(href_of("<a href=\"a?x=1&amp;y=2\">"), "a?x=1&y=2");
  EXPECT_EQ(href_of("<a href='a'>"), std::nullopt);
}

TEST(KgsText, PlayerCells) {
  auto anna = player_cell(player("anna", "anna [2k]"));
  ASSERT_TRUE(anna);
  EXPECT_EQ(anna->account, "anna");
  EXPECT_EQ(anna->side, (Side{"anna", "2k"}));
  EXPECT_EQ(player_cell(player("anna", "anna [-]"))->side.rank, std::nullopt);
  EXPECT_EQ(player_cell(player("anna", "anna [?]"))->side.rank, std::nullopt);
  EXPECT_EQ(player_cell(player("anna", "anna"))->side.rank, std::nullopt);
  // An unclosed bracket costs the rank but not the player, while a cell with no name before the
  // bracket is refused below.
  EXPECT_EQ(player_cell(player("anna", "anna [3d")).value().side.rank, std::nullopt);
  EXPECT_FALSE(player_cell("anna [2k]"));
  EXPECT_FALSE(player_cell(player("anna", " [2k]")));
  // Accounts are compared without regard to case but in full, so annab is not taken for anna.
  EXPECT_TRUE(own_side(player("ANNA", "Anna [1d]"), "anna"));
  EXPECT_FALSE(own_side(player("annab", "annab"), "anna"));
}

// Times are read as UTC, and hour 12 counts as 0 before AM or PM is applied. Midnight of 3/15/24
// is 1710460800, so 12:05 AM adds 300 seconds and 12:05 PM adds 43500. The day is checked against
// the real calendar: February 29 passes in 2024 and fails in 2023.
TEST(KgsText, StartTimes) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {{"3/15/24 12:05 AM", 1710461100},   {"3/15/24 12:05 PM", 1710504300},
               {"3/15/24 1:00 PM", 1710507600},    {"2/29/24 1:00 PM", 1709211600},
               {"2/29/23 1:00 PM", std::nullopt},  {"3/15/2024 1:00 PM", std::nullopt},
               {"3/15/24 13:00 PM", std::nullopt}, {"3/15/24 1:60 PM", std::nullopt},
               {"3/15/24 1:00 pm", std::nullopt},  {"3/15/24 1:00", std::nullopt},
               {"4/31/24 1:00 AM", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(row_time(c.text), c.value) << c.text;
}

TEST(KgsText, CursorsPathsNamesAndEncoding) {
  EXPECT_EQ(parse_month_cursor("2024-03"), (std::pair<int, unsigned>{2024, 3}));
  EXPECT_EQ(parse_month_cursor("2024-3"), (std::pair<int, unsigned>{2024, 3}));
  for (const char* bad : {"1999-1", "2101-1", "2024-13", "2024-0", "24-3", "2024", "2024-x"})
    EXPECT_EQ(parse_month_cursor(bad), std::nullopt) << bad;
  // The number after the two names is optional.
  for (const char* ok : {"2024/3/15/alice-bob-2", "2024/3/15/alice-bob"})
    EXPECT_TRUE(is_record_path(ok)) << ok;
  for (const char* bad : {"2024/3/15/alice", "2024/3/alice-bob", "2024/3/15/alice-bob-x",
                          "2024/3/15/../x-y", "2024/3/15/a-b-1-2", ""})
    EXPECT_FALSE(is_record_path(bad)) << bad;
  EXPECT_TRUE(is_kgs_name("Anna2"));
  EXPECT_FALSE(is_kgs_name(""));
  EXPECT_FALSE(is_kgs_name("an na"));
  // A space becomes %20 and not a plus sign, and other text is encoded byte by byte, so one letter
  // can give two escapes.
  EXPECT_EQ(percent_encode("p w&d~._-"), "p%20w%26d~._-");
  EXPECT_EQ(percent_encode("\xC3\xBC"), "%C3%BC");
  // The first of several equal keys wins, the value stays encoded, and a key must match whole, not
  // as the end of a longer one.
  EXPECT_EQ(query_value("user=a&year=2024&user=b", "user"), "a");
  EXPECT_EQ(query_value("user=a%20b", "user"), "a%20b");
  EXPECT_EQ(query_value("xuser=a", "user"), std::nullopt);
}

TEST(KgsArchivePage, RowsBecomeSummaries) {
  std::string rows =
      game_row("2024/3/15/anna-bob", player("bob", "bob [3k]"), player("anna", "anna [2k]"),
               "19\xC3\x97"
               "19 H2",
               "3/15/24 1:05 PM", "W+Res.");
  rows += game_row("2024/3/14/anna-carl-2", player("carl", "carl"), player("anna", "anna [2k]"),
                   "13\xC3\x97"
                   "13",
                   "3/14/24 9:00 AM", "Jigo");
  auto p = parse_archive_page(page(rows), "anna", std::pair<int, unsigned>{2024, 3});
  ASSERT_EQ(p.games.size(), 2u);
  const auto& g = p.games[0];
  // The id is the link's path after games/ and without .sgf, and it serves as the locator too.
  EXPECT_EQ(g.id, "2024/3/15/anna-bob");
  EXPECT_EQ(g.locator, g.id);
  EXPECT_EQ(g.white, (Side{"bob", "3k"}));
  EXPECT_EQ(g.black, (Side{"anna", "2k"}));
  EXPECT_EQ(g.size, 19);
  // The 2 comes from H2 in the setup cell; a setup without an H part gives 0, as in the second
  // row.
  EXPECT_EQ(g.handicap, 2);
  EXPECT_EQ(g.result, "W+R");
  // The row's only time is its start, and that is the value found here: 1710460800 for the day
  // plus 47100 for 1:05 PM.
  EXPECT_EQ(g.ended, 1710507900);
  EXPECT_EQ(g.komi, std::nullopt);
  EXPECT_EQ(p.games[1].size, 13);
  EXPECT_EQ(p.games[1].handicap, 0);
  EXPECT_EQ(p.games[1].result, "Draw");
  EXPECT_EQ(p.own, (Side{"anna", "2k"}));
}

// Each row differs from a readable one in a single cell, so an empty result can be traced to that
// cell. Boards must be square, within the accepted sizes and written with the real multiplication
// sign, and a handicap needs its H.
TEST(KgsArchivePage, RowsThatAreDropped) {
  struct Case {
    const char* what;
    std::string row;
  } cases[] = {
      {"19x13", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                         "19\xC3\x97"
                         "13")},
      {"1x1", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                       "1\xC3\x97"
                       "1")},
      {"39x39", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                         "39\xC3\x97"
                         "39")},
      {"x in ascii", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"), "19x19")},
      {"bad handicap", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                                "19\xC3\x97"
                                "19 2")},
      {"no time", game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                           "19\xC3\x97"
                           "19",
                           "soon")},
      {"no player link", game_row("2024/3/15/a-b", "a [1d]", player("b", "b"))},
      {"bad path", game_row("2024/3/a-b", player("a", "a"), player("b", "b"))},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(parse_archive_page(page(c.row), "zed", std::nullopt).games.empty()) << c.what;
  // A dropped row can still name the requested player.
  auto p = parse_archive_page(page(cases[0].row), "A", std::nullopt);
  // The request for A finds account a, and the side keeps the spelling of the row.
  EXPECT_EQ(p.own, (Side{"a", std::nullopt}));
  EXPECT_TRUE(
      parse_archive_page(page("<tr><td>1</td><td>2</td></tr>"), "a", std::nullopt).games.empty());
}

// An unreadable result leaves the game in the list without one. Reasons shrink to their first
// letter, so Res. gives R, and a score needs digits on both sides of its point.
TEST(KgsArchivePage, Results) {
  struct Case {
    const char* cell;
    std::optional<std::string> result;
  } cases[] = {{"W+Res.", "W+R"},     {"B+Time", "B+T"},      {"W+Forf.", "W+F"},
               {"B+0.5", "B+0.5"},    {"Jigo", "Draw"},       {"Draw", "Draw"},
               {"B+", std::nullopt},  {"?", std::nullopt},    {"", std::nullopt},
               {"X+5", std::nullopt}, {"B+5.", std::nullopt}, {"W+.5", std::nullopt}};
  for (const auto& c : cases) {
    auto p = parse_archive_page(page(game_row("2024/3/15/a-b", player("a", "a"), player("b", "b"),
                                              "19\xC3\x97"
                                              "19",
                                              "3/15/24 1:05 PM", c.cell)),
                                "a", std::nullopt);
    // Stops here if the row was dropped, since the next line indexes the list.
    ASSERT_EQ(p.games.size(), 1u) << c.cell;
    EXPECT_EQ(p.games[0].result, c.result) << c.cell;
  }
}

// The cursor is the newest linked month that lies before the current one and belongs to the same
// player. The heading says March 2024, so April is too late, January belongs to bob, and February
// wins over December 2023. The first link also shows that &amp; in an address is decoded before
// its query is read.
TEST(KgsArchivePage, NextCursorFromLinks) {
  std::string links =
      "<a href=\"gameArchives.jsp?user=anna&amp;year=2024&amp;month=2\">Feb</a>"
      "<a href=\"gameArchives.jsp?user=anna&year=2023&month=12\">Dec</a>"
      "<a href=\"gameArchives.jsp?user=anna&year=2024&month=4\">Apr</a>"
      "<a href=\"gameArchives.jsp?user=bob&year=2024&month=1\">other</a>";
  auto from_heading = parse_archive_page(page(links), "anna", std::nullopt);
  EXPECT_EQ(from_heading.next, "2024-2");
  EXPECT_EQ(parse_archive_page(page(links), "ANNA", std::nullopt).next, "2024-2");
  EXPECT_EQ(parse_archive_page(page(links), "anna", std::pair<int, unsigned>{2024, 2}).next,
            "2023-12");
  // With neither a heading nor a given month there is nothing to compare the links with, so paging
  // stops.
  EXPECT_EQ(parse_archive_page(page(links, ""), "anna", std::nullopt).next, std::nullopt);
  // December 2023 is the oldest link for anna, which ends the walk through the months.
  EXPECT_EQ(parse_archive_page(page(links), "anna", std::pair<int, unsigned>{2023, 12}).next,
            std::nullopt);
  std::string only_bob = "<a href=\"gameArchives.jsp?user=bob&year=2024&month=1\">x</a>";
  EXPECT_EQ(parse_archive_page(page(only_bob), "anna", std::nullopt).next, std::nullopt);
}

// The inputs break off inside tags and quotes, leave out the words expected around UTC, and hold
// bytes that are not valid UTF-8. Reading must still finish and find no games.
TEST(KgsArchivePage, AnyTextGivesAPage) {
  const std::string inputs[] = {"",
                                "<tr",
                                "<tr<td<td>",
                                std::string(1000, '<'),
                                "<h2>UTC</h2>",
                                "<h2>Mar UTC x</h2>href=\"",
                                "\xFF\xFE<td>\x80"};
  for (const auto& in : inputs) {
    auto p = parse_archive_page(in, "a", std::nullopt);
    EXPECT_TRUE(p.games.empty());
  }
}

}  // namespace
}  // namespace tavro::servers::kgs
