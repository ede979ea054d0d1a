/*
 * Checks the importers that turn GIB, NGF and UGF records into SGF trees, and the front end that
 * picks a format, converts the text encoding and sums up a game. Each reader gives back a root
 * node, the source fields it came from and any warnings, or a Malformed error when there is too
 * little to build a game. Source fields and warnings carry line numbers counted from 0, so the
 * expected numbers depend on where a string stands in the test's text. The helpers at the top
 * build such texts and flatten the resulting tree into strings that can be compared in one step.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <chrono>

#include "sgf/import/front.h"
#include "sgf/import/gib.h"
#include "sgf/import/ngf.h"
#include "sgf/import/ugf.h"

namespace tavro::sgf {
namespace {

using Props = std::vector<Property>;

// The separator follows the last line too. The position of a string in the list, counted from 0,
// is therefore the line number expected in source fields and warnings.
std::string lines(std::initializer_list<std::string_view> ls, std::string_view sep = "\n") {
  std::string s;
  for (auto l : ls) {
    s.append(l);
    s.append(sep);
  }
  return s;
}

// Walks first children from the root and leaves out the root's own properties. Each property of a
// node is written, not just moves, so a comment shows up as C[...] next to its move; a property
// with several values shows the first.
std::vector<std::string> main_line_moves(SgfNode const& root) {
  std::vector<std::string> out;
  for (SgfNode const* n = &root; !n->children.empty();) {
    n = &n->children.front();
    for (auto const& p : n->properties)
      out.push_back(p.id + "[" + (p.values.empty() ? "" : p.values[0]) + "]");
  }
  return out;
}

// ---- shared machinery -------------------------------------------------------------------

TEST(ImportCommon, LeadingNumber) {
  struct Case {
    std::string_view text;
    std::optional<double> want;
  };
  // Reading stops at the first character that cannot continue the number: "12.5kg" gives 12.5 and
  // "1.2.3" gives 1.2. A leading space, a sign and a missing digit on one side of the point are
  // accepted, but at least one digit is required.
  for (auto const& c : std::vector<Case>{{"12.5kg", 12.5},
                                         {" 7", 7},
                                         {"5.", 5},
                                         {".5", 0.5},
                                         {"-3", -3},
                                         {"1.2.3", 1.2},
                                         {"x1", std::nullopt},
                                         {"", std::nullopt},
                                         {"-", std::nullopt},
                                         {".", std::nullopt},
                                         {"+4", 4}})
    EXPECT_EQ(import::leading_number(c.text), c.want) << c.text;
}

TEST(ImportCommon, HandicapPoints) {
  // Joins the points in the order returned, with a space after each, so the checks below pin the
  // order as well as the set.
  auto text = [](std::uint8_t size, std::uint32_t count) {
    std::string s;
    for (auto [x, y] : import::handicap_points(size, count)) s += import::point_text(x, y) + " ";
    return s;
  };
  EXPECT_EQ(text(19, 4), "dp pd dd pp ");
  // Odd counts from 5 up end with the centre point. It goes away again at the next even count: 7
  // has jj, 8 replaces it with jd and jp, and 9 brings it back.
  EXPECT_EQ(text(19, 5), "dp pd dd pp jj ");
  EXPECT_EQ(text(19, 6), "dp pd dd pp dj pj ");
  EXPECT_EQ(text(19, 7), "dp pd dd pp dj pj jj ");
  EXPECT_EQ(text(19, 8), "dp pd dd pp dj pj jd jp ");
  EXPECT_EQ(text(19, 9), "dp pd dd pp dj pj jd jp jj ");
  // An even size has no middle line, so a request for 9 yields just the four corners. The corner
  // offset is 3 here: d is index 3 and o is 18 - 1 - 3 = 14.
  EXPECT_EQ(text(18, 9), "do od dd oo ");
  EXPECT_EQ(text(7, 9), "ce ec cc ee ");  // 7x7: only the corners
  // Small boards use an offset of 2: c is index 2 and g is 9 - 1 - 2 = 6.
  EXPECT_EQ(text(9, 2), "cg gc ");
  // Counts outside 2 to 9, and a board of side 6, give an empty list instead of an error.
  EXPECT_EQ(text(19, 1), "");
  EXPECT_EQ(text(19, 10), "");
  EXPECT_EQ(text(6, 4), "");
}

TEST(ImportCommon, NewRootAndMoves) {
  auto root = import::new_root(13);
  EXPECT_EQ(root.properties,
            (Props{{"GM", {"1"}}, {"FF", {"4"}}, {"CA", {"UTF-8"}}, {"SZ", {"13"}}}));
  import::append_moves(root, {{"B", "aa"}, { "W", "bb" }});
  // Each appended move becomes the child of the one before it, not another child of the root;
  // otherwise this walk would stop after B[aa].
  EXPECT_EQ(main_line_moves(root), (std::vector<std::string>{"B[aa]", "W[bb]"}));
}

// ---- GIB ------------------------------------------------------------------------------------

TEST(Gib, HeaderOnlyWithBlackPlayer) {
  auto g = gib::read("\\[GAMEBLACKNAME=Kim(3D)\\]\n");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->root.properties, (Props{{"GM", {"1"}},
                                       {"FF", {"4"}},
                                       {"CA", {"UTF-8"}},
                                       {"SZ", {"19"}},
                                       {"PB", {"Kim"}},
                                       {"BR", {"3D"}}}));
  EXPECT_TRUE(g->root.children.empty());
  EXPECT_TRUE(g->node_fields.empty());
  // The source field keeps the value as written, "Kim(3D)", even though the root splits it into PB
  // and BR.
  EXPECT_EQ(g->root_fields,
            (std::vector<SourceField>{SourceField::make("GAMEBLACKNAME", "Kim(3D)", 0)}));
  EXPECT_EQ(g->format, RecordFormat::GIB);
}

// A black player's name is enough to make a record without moves acceptable; a white player's name
// alone is not.
TEST(Gib, NeitherMovesNorBlackPlayerIsEmpty) {
  for (std::string_view t : {"", "\\HS\n\\[GAMEWHITENAME=Lee\\]\n"}) {
    auto g = gib::read(t);
    ASSERT_FALSE(g.has_value());
    EXPECT_EQ(g.error(), Malformed{malformed::Empty{RecordFormat::GIB}});
    EXPECT_EQ(to_string(g.error()), "GIB: no header and no moves");
  }
}

TEST(Gib, ResultsKomiAndDate) {
  struct Case {
    std::string line;
    std::optional<std::string> re, km;
  };
  // ZIPSU and GONGJE hold tenths of a point: 35 becomes 3.5, 65 becomes 6.5 and -5 becomes -0.5.
  // GRLT 0 and 1 give a win by points for Black and White, 4 a White win by resignation, 7 and 8
  // wins on time. GRLT 2 yields no RE, and neither does the line without ZIPSU.
  std::vector<Case> cases{
      {"\\[GAMEINFOMAIN=GRLT:0,ZIPSU:35,GONGJE:65\\]", "B+3.5", "6.5"},
      {"\\[GAMEINFOMAIN=GRLT:4,ZIPSU:0,GONGJE:0\\]", "W+R", "0"},
      {"\\[GAMEINFOMAIN=GRLT:1,ZIPSU:120,GONGJE:70\\]", "W+12", "7"},
      {"\\[GAMEINFOMAIN=GRLT:3,GONGJE:-5\\]", std::nullopt, "-0.5"},
      {"\\[GAMEINFOMAIN=GRLT:7,ZIPSU:5\\]", "B+T", std::nullopt},
      {"\\[GAMEINFOMAIN=GRLT:8,ZIPSU:5\\]", "W+T", std::nullopt},
      {"\\[GAMEINFOMAIN=GRLT:2,ZIPSU:5\\]", std::nullopt, std::nullopt},
      {"\\[GAMEINFOMAIN=GRLT:1,ZIPSU:5\\]", "W+0.5", std::nullopt},
  };
  for (auto const& c : cases) {
    auto g = gib::read("\\[GAMEBLACKNAME=a\\]\n" + c.line + "\n");
    ASSERT_TRUE(g.has_value());
    auto re = g->root.first_value("RE");
    auto km = g->root.first_value("KM");
    // Both sides are made optional strings so that a property that should be absent compares equal
    // to an expected nullopt instead of being dereferenced.
    EXPECT_EQ(re ? std::optional<std::string>(*re) : std::nullopt, c.re) << c.line;
    EXPECT_EQ(km ? std::optional<std::string>(*km) : std::nullopt, c.km) << c.line;
  }
  // When both lines are present, GAMEINFOMAIN decides result and komi: the tag's W1, Z120 and G0
  // would have given W+12 and 0. The date still comes from the tag's C part, with the time of day
  // cut off.
  auto both =
      gib::read(lines({"\\[GAMEBLACKNAME=a\\]", "\\[GAMEINFOMAIN=GRLT:0,ZIPSU:35,GONGJE:65\\]",
                       "\\[GAMETAG=S1,R1,D0,G0,W1,Z120,T30-3-1200,C2013:09:18:12:00,I:a\\]"}));
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(*both->root.first_value("RE"), "B+3.5");
  EXPECT_EQ(*both->root.first_value("KM"), "6.5");
  EXPECT_EQ(*both->root.first_value("DT"), "2013-09-18");
  auto tag = gib::read(
      lines({"\\[GAMEBLACKNAME=a\\]", "\\[GAMETAG=S1,R1,D0,G65,W1,Z120,C2013:09:18:12:00\\]"}));
  EXPECT_EQ(*tag->root.first_value("RE"), "W+12");
  EXPECT_EQ(*tag->root.first_value("KM"), "6.5");
}

TEST(Gib, MovesAndHandicap) {
  std::string text = lines({"\\HS", "\\[GAMEBLACKNAME=lee (9D)\\]", "\\[GAMEWHITENAME=park\\]", "",
                            "INI 0 1 4 ", "STO 0 1 1 3 15", "STO 0 2 2 15 3", "STO 0 3 2 19 3",
                            "STO 0 4 1 -1 -1", "STO 0 5 x 0 0", "STO  0 6 1 4 4", "STO 0 7 1 4"},
                           "\r\n");
  // Four of the seven STO lines become moves. Column 19 is off the board, -1 -1 is no point and
  // the last line is too short, so those are dropped. The colour "x" is read as White, as is any
  // text here other than "1".
  auto g = gib::read(text);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(*g->root.first_value("PB"), "lee");
  EXPECT_EQ(*g->root.first_value("BR"), "9D");
  EXPECT_FALSE(g->root.has("WR"));
  EXPECT_EQ(*g->root.first_value("HA"), "4");
  EXPECT_EQ(*g->root.get("AB"), (std::vector<std::string>{"dp", "pd", "dd", "pp"}));
  EXPECT_FALSE(g->root.has("PL"));
  // "STO  0 6 1 4 4" has an empty part, shifting the colour to "6" (White) and the point to (1, 4).
  EXPECT_EQ(main_line_moves(g->root),
            (std::vector<std::string>{"B[dp]", "W[pd]", "W[aa]", "W[be]"}));
  ASSERT_EQ(g->node_fields.size(), 4u);
  EXPECT_EQ(g->node_fields[0],
            (std::vector<SourceField>{SourceField::make("STO", "STO 0 1 1 3 15", 5)}));
  EXPECT_EQ(g->node_fields[3][0].line, 10u);
  // Header fields and the INI line are root fields, in line order.
  ASSERT_EQ(g->root_fields.size(), 3u);
  // The trailing space of the INI line is gone from the stored text.
  EXPECT_EQ(g->root_fields[2], SourceField::make("INI", "INI 0 1 4", 4));
  // Dropped STO lines leave no warning.
  EXPECT_TRUE(g->warnings.empty());
  // Handicaps 1 and 10 lie outside 2 to 9, so neither HA nor AB is written, but the raw line is
  // still kept as a root field.
  for (std::string_view ini : {"INI 0 1 1", "INI 0 1 10"}) {
    auto h = gib::read("\\[GAMEBLACKNAME=a\\]\n" + std::string(ini));
    EXPECT_FALSE(h->root.has("HA"));
    EXPECT_FALSE(h->root.has("AB"));
    EXPECT_EQ(h->root_fields.back(), SourceField::make("INI", ini, 1));
  }
}

TEST(Gib, SplitNameRank) {
  using R = std::pair<std::string, std::optional<std::string>>;
  EXPECT_EQ(gib::split_name_rank("lee(9D)"), (R{"lee", "9D"}));
  EXPECT_EQ(gib::split_name_rank("lee (9D)"), (R{"lee", "9D"}));
  EXPECT_EQ(gib::split_name_rank("lee"), (R{"lee", std::nullopt}));
  // With nothing before the bracket there would be no name left, so the text stays whole.
  EXPECT_EQ(gib::split_name_rank("(9D)"), (R{"(9D)", std::nullopt}));
  // The split is at the first opening bracket and the final closing one, so inner brackets stay in
  // the rank. An empty pair gives a rank that is present but empty, which differs from no rank.
  EXPECT_EQ(gib::split_name_rank("a(b(c))"), (R{"a", "b(c)"}));
  EXPECT_EQ(gib::split_name_rank("a()"), (R{"a", ""}));
}

// ---- NGF ------------------------------------------------------------------------------------

std::string ngf_text(std::string size, std::string white, std::string black, std::string handicap,
                     std::string komi, std::string date, std::string result,
                     std::vector<std::string> moves = {}) {
  std::string s = "Game\n" + size + "\n" + white + "\n" + black + "\nwww\n" + handicap + "\n0\n" +
                  komi + "\n" + date + "\n5\n" + result + "\n" + std::to_string(moves.size()) +
                  "\n";
  for (auto const& m : moves) s += m + "\n";
  return s;
}

TEST(Ngf, TooFewLines) {
  auto g = ngf::read("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
  ASSERT_FALSE(g.has_value());
  EXPECT_EQ(g.error(), (Malformed{malformed::TooFewLines{10, 11}}));
  EXPECT_EQ(to_string(g.error()), "NGF: expected at least 11 header lines, found 10");
  // The front end passes the reader's error on, wrapped in ImportError, with the line count found.
  auto three = import::import_records("a\nb\nc", RecordFormat::NGF);
  ASSERT_FALSE(three.has_value());
  EXPECT_EQ(three.error(), (ImportError{Malformed{malformed::TooFewLines{3, 11}}}));
}

TEST(Ngf, HeaderOnly) {
  // Eleven line breaks make eleven empty lines, exactly the minimum. The line with the move count
  // may be missing, and root fields are recorded even for empty values.
  auto g = ngf::read("\n\n\n\n\n\n\n\n\n\n\n");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->root_fields.size(), 7u);
  EXPECT_TRUE(g->root.children.empty());
  EXPECT_EQ(g->format, RecordFormat::NGF);
}

TEST(Ngf, KomiHandicapPlayersResultDate) {
  struct Case {
    std::string handicap, komi;
    std::optional<std::string> km;
  };
  // Without a handicap, a whole komi gains half a point: 0 gives 0.5 and 6 gives 6.5, while 6.5
  // stays. With a handicap the value is left alone, so 5 stays 5, and a komi of 0 writes no KM.
  for (auto const& c : std::vector<Case>{{"0", "0", "0.5"},
                                         {"2", "0", std::nullopt},
                                         {"0", "6", "6.5"},
                                         {"0", "6.5", "6.5"},
                                         {"3", "5", "5"}}) {
    auto g = ngf::read(ngf_text("19", "a", "b", c.handicap, c.komi, "x", "x"));
    auto km = g->root.first_value("KM");
    EXPECT_EQ(km ? std::optional<std::string>(*km) : std::nullopt, c.km)
        << c.handicap << " " << c.komi;
  }
  auto g = ngf::read(
      ngf_text("19", "Lee 9DP", "Kim Min 3K", "4", "0", "20050206 [13:09]", "White wins by 4.5!"));
  ASSERT_TRUE(g.has_value());
  // Comparing the full list pins the order of the properties too. "Kim Min 3K" keeps its first
  // word as the name and its last as the rank, and the "!" after 4.5 does not spoil the result.
  EXPECT_EQ(g->root.properties, (Props{{"GM", {"1"}},
                                       {"FF", {"4"}},
                                       {"CA", {"UTF-8"}},
                                       {"SZ", {"19"}},
                                       {"PW", {"Lee"}},
                                       {"PB", {"Kim"}},
                                       {"WR", {"9p"}},
                                       {"BR", {"3k"}},
                                       {"RE", {"W+4.5"}},
                                       {"HA", {"4"}},
                                       {"AB", {"dp", "pd", "dd", "pp"}},
                                       {"DT", {"2005-02-06"}}}));
  // HA follows the stones that could be placed: 9 asked for on 18x18 gives the four corners, so HA
  // is 4. A date not written as eight digits and a result naming no winner are left out without an
  // error.
  auto nine = ngf::read(ngf_text("18", "Lee", "b", "9", "0", "2005-2-6", "Jigo"));
  EXPECT_EQ(*nine->root.first_value("HA"), "4");
  EXPECT_FALSE(nine->root.has("WR"));
  EXPECT_FALSE(nine->root.has("DT"));
  EXPECT_FALSE(nine->root.has("RE"));
  EXPECT_FALSE(ngf::read(ngf_text("19", "a", "b", "1", "0", "", ""))->root.has("HA"));
  struct R {
    std::string line, re;
  };
  // "lose" is not mistaken for a win of the colour named first: the third line still goes to
  // Black. With a loser but no margin or reason, the result is just "W+".
  for (auto const& r : std::vector<R>{{"Black wins by resign", "B+R"},
                                      {"black win by time", "B+T"},
                                      {"white lose, black win by 2.5", "B+2.5"},
                                      {"Black lose", "W+"}}) {
    auto x = ngf::read(ngf_text("19", "a", "b", "0", "0", "", r.line));
    EXPECT_EQ(*x->root.first_value("RE"), r.re) << r.line;
  }
}

TEST(Ngf, SizeWarningAndMoves) {
  // Coordinates start at B, so Q (16) and D (3) become indexes 15 and 2, which is pc. A falls
  // before the board and U after it; those moves are dropped, as are the lower-case colour and the
  // bare "PM".
  auto g = ngf::read(
      ngf_text("19x19", "a", "b", "0", "6", "", "",
               {"PMAAWQD", "  PMABBBB  ", "PMACBAB", "PMADbBB", "PMAEBUB", "PMAFBSS", "PM"}));
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(*g->root.first_value("SZ"), "19");
  ASSERT_EQ(g->warnings.size(), 1u);
  EXPECT_EQ(g->warnings[0], (Warning{FieldNotOfType{"size", "19x19", KindTag::Number}, 1}));
  EXPECT_EQ(main_line_moves(g->root), (std::vector<std::string>{"W[pc]", "B[aa]", "B[rr]"}));
  ASSERT_EQ(g->node_fields.size(), 3u);
  EXPECT_EQ(g->node_fields[1], (std::vector<SourceField>{SourceField::make("PM", "PMABBBB", 13)}));
  EXPECT_EQ(ngf::normalize_rank("3DP"), "3p");
  EXPECT_EQ(ngf::normalize_rank("5K"), "5k");
  EXPECT_EQ(ngf::normalize_rank("2D"), "2d");
  EXPECT_EQ(ngf::normalize_rank("1d"), "1d");
}

// ---- UGF ------------------------------------------------------------------------------------

TEST(Ugf, StonesMovesAndSetup) {
  std::string text = lines({"[Header]", "PlayerB=Kim,3d", "PlayerW=Lee,5d", "Size=19", "Hdcp=0,6.5",
                            "[Data]", "AA,B1,1,0", "AA,W1,2,1", "PD,B1,0,0", "dP,W2,0,0",
                            "AB,B1,x,0", "TT,B1,3,0", "dp,B1,3,0", "AC,X1,3,0", "AD,B1"});
  // Rows are counted from the bottom: A in second place is index 18, or s, so AA becomes as. Node
  // 0 marks setup, not a move: PD becomes black pp and dP white dd. TT is off the board; dp with a
  // lower-case row, the colour X1 and the short line are dropped as well.
  auto g = ugf::read(text);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(main_line_moves(g->root), (std::vector<std::string>{"B[as]", "W[as]"}));
  EXPECT_EQ(*g->root.get("AB"), (std::vector<std::string>{"pp", "ar"}));
  EXPECT_EQ(*g->root.get("AW"), (std::vector<std::string>{"dd"}));
  EXPECT_FALSE(g->root.has("HA"));
  EXPECT_EQ(*g->root.first_value("KM"), "6.5");
  ASSERT_EQ(g->warnings.size(), 1u);
  // A node that is not a number is warned about and then treated as 0, which is why AB,B1,x,0
  // ended up as the setup stone ar.
  EXPECT_EQ(g->warnings[0], (Warning{FieldNotOfType{"node", "x", KindTag::Number}, 10}));
  // Setup stones add no entry here; the two entries belong to the two moves.
  ASSERT_EQ(g->node_fields.size(), 2u);
  EXPECT_EQ(g->node_fields[0],
            (std::vector<SourceField>{
                SourceField::make("vertex", "AA", 6), SourceField::make("color", "B1", 6),
                SourceField::make("node", "1", 6), SourceField::make("time", "0", 6)}));
  EXPECT_EQ(g->format, RecordFormat::UGF);
}

TEST(Ugf, SizeHandicapRulesDates) {
  auto sized =
      ugf::read(lines({"[Header]", "PlayerB=a", "Size=9", "[Data]", "IA,B1,1,0", "JA,W1,2,0"}));
  // The size shifts the rows: on 9x9, A is index 8, so IA becomes ii. JA has column 9 and is
  // dropped.
  EXPECT_EQ(main_line_moves(sized->root), (std::vector<std::string>{"B[ii]"}));
  EXPECT_EQ(*sized->root.first_value("SZ"), "9");
  // Moves are converted as they are read, with the size known by then. Size=9 after the data comes
  // too late, so IA is still placed on 19 rows as is.
  auto late =
      ugf::read(lines({"[Header]", "PlayerB=a", "[Data]", "IA,B1,1,0", "[Header]", "Size=9"}));
  EXPECT_EQ(main_line_moves(late->root), (std::vector<std::string>{"B[is]"}));
  // A size out of range leaves the default of 19.
  auto huge = ugf::read(lines({"[Header]", "PlayerB=a", "Size=300"}));
  EXPECT_EQ(*huge->root.first_value("SZ"), "19");
  struct H {
    std::string line;
    std::optional<std::string> ha, km;
  };
  for (auto const& h : std::vector<H>{{"Hdcp=0,6.5", std::nullopt, "6.5"},
                                      {"Hdcp=2,0.5", "2", "0.5"},
                                      {"Hdcp=3", "3", std::nullopt}}) {
    auto g = ugf::read(lines({"[Header]", "PlayerB=a", h.line}));
    auto ha = g->root.first_value("HA");
    auto km = g->root.first_value("KM");
    EXPECT_EQ(ha ? std::optional<std::string>(*ha) : std::nullopt, h.ha) << h.line;
    EXPECT_EQ(km ? std::optional<std::string>(*km) : std::nullopt, h.km) << h.line;
  }
  auto info = ugf::read(lines({"[Header]", "PlayerB=a", "Rule=JPN", "Date=2003/11/25,10:00",
                               "Winner=W,2.5", "Copyright=x,y"}));
  EXPECT_EQ(*info->root.first_value("RU"), "Japanese");
  EXPECT_EQ(*info->root.first_value("DT"), "2003-11-25");
  EXPECT_EQ(*info->root.first_value("RE"), "W+2.5");
  EXPECT_EQ(*info->root.first_value("CP"), "x,y");
  EXPECT_EQ(ugf::rule_name(" AGA "), "AGA");
  EXPECT_EQ(ugf::rule_name("CHN"), "Chinese");
  EXPECT_EQ(ugf::rule_name("KOR"), "Korean");
  // Rule codes are matched with case; unknown ones pass through trimmed but otherwise unchanged.
  EXPECT_EQ(ugf::rule_name("jpn"), "jpn");
}

TEST(Ugf, ReviewComments) {
  std::string text = lines({"[Header]",  "PlayerB=Kim,3d",  "[Data]",     "AA,B1,1,0",
                            "BB,W1,2,0", "[ReviewComment]", ".Comment,2", " first line ",
                            "second",    ".Comment,2",      "more",       ".Comment,1",
                            "on root",   ".Comment,0",      "root too",   ".Comment,9",
                            "far",       ".Comment,3",      "[Data]",     "CC,B1,3,0"});
  // Comment numbers are one ahead of the moves: 2 is the first move and 3 the second, while 0 and
  // 1 both mean the root. After a .Comment line, even "[Data]" is comment text, so CC,B1,3,0 adds
  // no third move.
  auto g = ugf::read(text);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(main_line_moves(g->root),
            (std::vector<std::string>{"B[as]", "C[first line\nsecond\nmore\n]", "W[br]",
                                      "C[[Data]\nCC,B1,3,0\n]"}));
  EXPECT_EQ(*g->root.first_value("C"), "on root\nroot too\n");
  ASSERT_EQ(g->node_fields.size(), 2u);
  EXPECT_EQ(g->node_fields[0].back(), SourceField::make("comment", "more", 9));
  EXPECT_EQ(g->node_fields[1].back(), SourceField::make("comment", "[Data]\nCC,B1,3,0", 17));
  // Comment 9 points past the last move. Its text reaches no node's C but is kept as a root field.
  EXPECT_EQ(g->root_fields.back(), SourceField::make("comment", "far", 15));
}

TEST(Ugf, ManyCommentsCostTheirLength) {
  std::string text = "[Header]\nPlayerB=a\n[Data]\n";
  for (int i = 1; i <= 2000; ++i) text += "AA,B1," + std::to_string(i) + ",0\n";
  text += "[ReviewComment]\n";
  // Half of the comments pile up on the root and half carry a number far beyond the last node.
  // Rebuilding the joined text for each comment, or walking the tree up to that number, would
  // break the time limit.
  for (int i = 0; i < 50000; ++i) text += ".Comment,1\nabc\n.Comment,99999999999\nx\n";
  auto start = std::chrono::steady_clock::now();
  auto g = ugf::read(text);
  ASSERT_TRUE(g.has_value());
  // Each root comment adds "abc" and a line break, 4 bytes, so 50000 of them make 200000.
  EXPECT_EQ(g->root.first_value("C")->size(), 4u * 50000u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Ugf, EmptyWithoutBlackPlayerOrMoves) {
  auto e = ugf::read(lines({"[Header]", "PlayerW=x"}));
  ASSERT_FALSE(e.has_value());
  EXPECT_EQ(e.error(), Malformed{malformed::Empty{RecordFormat::UGF}});
  auto k = ugf::read(lines({"[Header]", "PlayerW=x", "PlayerB=Kim,3d"}));
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(*k->root.first_value("PB"), "Kim");
  EXPECT_EQ(*k->root.first_value("BR"), "3d");
  EXPECT_TRUE(k->root.children.empty());
}

// ---- front end --------------------------------------------------------------------------

TEST(ImportFront, SniffFormat) {
  using F = RecordFormat;
  struct Case {
    std::string bytes;
    std::optional<std::string_view> ext;
    F want;
  };
  std::string ngf_ok = "x\n   PMABBDD\n";
  // A known extension wins over the content, whatever its case; "txt" and "sgfx" are not known, so
  // the bytes decide. Among the bytes, a leading "(;" beats section names, UGF needs both [Header]
  // and [Data], and an NGF move line must have its full seven characters. When nothing matches,
  // the answer is SGF.
  std::vector<Case> cases{
      {"\\HS", "SGF", F::SGF},
      {"(;", "Sgf", F::SGF},
      {"(;", "ugi", F::UGF},
      {"(;", "GIB", F::GIB},
      {"(;", "ngf", F::NGF},
      {"\\HS", "txt", F::GIB},
      {"\\HS", "sgfx", F::GIB},
      {"  \n(;[Header][Data]", std::nullopt, F::SGF},
      {"\\[GIBOKIND=China\\]\n", std::nullopt, F::GIB},
      {"x \\[GAMEINFOMAIN=", std::nullopt, F::GIB},
      {"[Header]\nPlayerB=a\n[Data]\n", std::nullopt, F::UGF},
      {"[Header]\nPlayerB=a\n", std::nullopt, F::SGF},
      {ngf_ok, std::nullopt, F::NGF},
      {"x\n  PMABBD\n", std::nullopt, F::SGF},
      {"", std::nullopt, F::SGF},
      {"[Header]\nPMABBDD\n", std::nullopt, F::NGF},
  };
  for (auto const& c : cases) EXPECT_EQ(import::sniff_format(c.bytes, c.ext), c.want) << c.bytes;
}

TEST(ImportFront, ImportRecords) {
  auto empty = import::import_records("", RecordFormat::SGF);
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error(), ImportError{(SgfError{SgfErrorKind::NoGames, 0})});
  // The second tree lacks its closing bracket; it is still kept, at the price of one warning.
  auto two = import::import_records("(;GN[a])(;GN[b]", RecordFormat::SGF);
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->games.size(), 2u);
  EXPECT_EQ(two->warnings.size(), 1u);
  // format stays unset for SGF input and is filled in for converted records.
  EXPECT_FALSE(two->format.has_value());
  auto gib = import::import_records("\\[GAMEBLACKNAME=a\\]\nSTO 0 1 1 3 3\n", RecordFormat::GIB);
  ASSERT_TRUE(gib.has_value());
  EXPECT_EQ(gib->games.size(), 1u);
  EXPECT_EQ(gib->format, RecordFormat::GIB);
  EXPECT_EQ(gib->node_fields.size(), 1u);
}

std::string to_encoding(std::string const& utf8, char const* to) {
  iconv_t cd = iconv_open(to, "UTF-8");
  // Four output bytes per input byte leave ample room, as the target encodings used here take at
  // most two bytes per character.
  std::string out(utf8.size() * 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t il = utf8.size(), ol = out.size();
  char* o = out.data();
  iconv(cd, &in, &il, &o, &ol);
  iconv_close(cd);
  // iconv counts ol down as it writes, so the size minus what is left is the number of bytes
  // produced.
  out.resize(out.size() - ol);
  return out;
}

TEST(ImportFront, LegacyEncodedNamesAndResults) {
  std::string gib_text =
      lines({"\\HS", "\\[GIBOKIND=Korea\\]", "\\[GAMEBLACKNAME=이세돌 (9D)\\]",
             "\\[GAMEWHITENAME=박정환 (9D)\\]", "\\[GAMEINFOMAIN=GRLT:0,ZIPSU:35,GONGJE:65\\]",
             "\\[GAMECOMMENT=흑이 우세한 대국이었습니다. 백이 중반에 실수를 했습니다.\\]", "\\HE",
             "STO 0 1 1 15 3", "STO 0 2 2 3 15"},
            "\r\n");
  // No encoding name is passed in, so the right names can come back only if the importer works out
  // the encoding from the record itself.
  auto gib = import::import_records(to_encoding(gib_text, "EUC-KR"), RecordFormat::GIB);
  ASSERT_TRUE(gib.has_value());
  EXPECT_EQ(*gib->games[0].first_value("PB"), "이세돌");
  EXPECT_EQ(*gib->games[0].first_value("PW"), "박정환");
  EXPECT_EQ(*gib->games[0].first_value("RE"), "B+3.5");

  std::string ngf = ngf_text("19", "古力 9DP", "常昊 9DP", "0", "7", "20050206",
                             "白中盘胜 White wins by resign", {"PMAABPD", "PMABWDP"});
  // The prose line after the two moves adds more Chinese text to the bytes and must not disturb
  // the header or the moves.
  auto nr = import::import_records(
      to_encoding(ngf + "这是一盘非常精彩的对局，黑棋在中盘取得了优势，白棋最后认输了。\n",
                  "GB2312"),
      RecordFormat::NGF);
  ASSERT_TRUE(nr.has_value());
  EXPECT_EQ(*nr->games[0].first_value("PW"), "古力");
  EXPECT_EQ(*nr->games[0].first_value("PB"), "常昊");
  EXPECT_EQ(*nr->games[0].first_value("RE"), "W+R");
}

TEST(ImportFront, ReadForTraining) {
  // Moves are counted by node: B[bb]W[cc] in one node counts once, which gives 3 and not 4. A
  // blank name and a negative handicap become absent values, and the komi is read despite its
  // spaces.
  auto s = import::read_for_training("(;PB[ ]HA[-1]KM[ 6.5 ];B[aa];B[bb]W[cc];W[dd];C[x])", "sgf");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->width, 19);
  EXPECT_EQ(s->height, 19);
  EXPECT_EQ(s->handicap, std::nullopt);
  EXPECT_EQ(s->black, std::nullopt);
  EXPECT_EQ(s->komi, 6.5);
  EXPECT_EQ(s->moves, 3u);
  // 4294967295 is the largest 32-bit unsigned value and must survive unchanged. In SZ the width
  // comes before the height.
  auto r = import::summarize_record(
      SgfNode(Props{{"SZ", {"13:9"}}, {"PW", {" Lee "}}, {"HA", {"4294967295"}}, {"KM", {"x"}}}));
  EXPECT_EQ(r.width, 13);
  EXPECT_EQ(r.height, 9);
  EXPECT_EQ(r.white, "Lee");
  EXPECT_EQ(r.handicap, 4294967295u);
  EXPECT_EQ(r.komi, std::nullopt);
  auto bad = import::read_for_training("nothing", "sgf");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error(), ImportError{(SgfError{SgfErrorKind::NoGames, 0})});
}

}  // namespace
}  // namespace tavro::sgf
