/*
 * Tests the readers that turn the KT, LZ, LZOP, SBKV and SBKS properties of other programs into a
 * NodeAnalysis. A reader answers in two layers: nothing when the node has no property for it,
 * otherwise an analysis or an error. error_text flattens the three outcomes into one string to
 * compare. KT values come from the record fixtures, and a test usually swaps one of the three for
 * a bad one; the other properties are plain text. The last test feeds randomly damaged values to
 * all the readers.
 */
#include <gtest/gtest.h>

#include <random>

#include "record_fixtures.h"
#include "review/sgf/katrain.h"
#include "review/sgf/lizzie.h"

namespace tavro::review {
namespace {

using game::PropertyList;
using test::kt_value;
using test::kt_values;

// The outer layer must be tested first, because *r is valid only when the optional holds
// something.
std::string error_text(const ReadResult& r) {
  if (!r) return "(nothing)";
  if (*r) return "(read)";
  return version_error_text(r->error());
}

// Only D4 and pass are usable on 19 x 19. Z99 is off the board, I5 uses the column letter that Go
// coordinates skip, and the empty key names no move. The word junk in pv and the unknown field
// extra must be passed over without an error.
const char* MAIN = R"({"root": {"visits": 1000, "winrate": 0.55, "scoreLead": 2.5},
  "moves": {"D4": {"visits": 600, "winrate": 0.56, "scoreLead": 2.7, "prior": 0.3, "order": 0, "pv": ["D4", "junk", "Q16"]},
            "pass": {"visits": 3, "winrate": 0.1, "scoreLead": -9},
            "Z99": {"visits": 1}, "I5": {"visits": 1}, "": {"visits": 1}},
  "completed": true, "extra": [1, {"x": null}]})";

PropertyList kt_node(std::vector<std::string> values) {
  return {{"B", {"dd"}}, {"KT", std::move(values)}};
}

TEST(KaTrain, ReadsAllThreeParts) {
  auto r = katrain::read_kt(kt_node(kt_values(MAIN, 361)), 19, 19, std::string_view("1.0"));
  ASSERT_TRUE(r && *r) << error_text(r);
  // The first star opens the optional, the second the expected value.
  const NodeAnalysis& a = **r;
  EXPECT_EQ(a.origin, AnalysisOrigin::Katrain);
  EXPECT_EQ(a.root->visits, 1000u);
  EXPECT_EQ(a.root->winrate, 0.55);
  // The JSON gives no requested visits, so the root's count is used.
  EXPECT_EQ(a.visits_requested, 1000u);
  EXPECT_TRUE(a.completed);
  EXPECT_EQ(a.ownership->size(), 361u);
  EXPECT_EQ(a.policy->size(), 362u);
  EXPECT_EQ((*a.ownership)[5], 0.5f);
  ASSERT_EQ(a.candidates.size(), 2u);  // Z99, I5 and the empty key are dropped
  const Candidate& d4 = a.candidates.at(Vertex::at(3, 15));
  EXPECT_EQ(d4.pv, (std::vector<Vertex>{Vertex::at(3, 15), Vertex::at(15, 3)}));
  EXPECT_EQ(d4.prior, 0.3);
  const Candidate& pass = a.candidates.at(Vertex::pass());
  // A move without an order must be unranked; 0 would put it level with D4 in first place.
  EXPECT_EQ(pass.order, UNRANKED);
  EXPECT_FALSE(pass.prior);
}

TEST(KaTrain, NothingWithoutKt) {
  EXPECT_FALSE(katrain::read_kt({{"B", {"dd"}}}, 19, 19, std::string_view("1.0")));
}

TEST(KaTrain, Versions) {
  // The parts are compared as separate numbers, so 0.15.3 is below 1.0. A further part counts as
  // higher, which is why 1.0.0 is refused although 1.0 and 1 are read.
  for (const char* v : {"1.0", "1", "0.9", "0.15.3", "+1.0"})
    EXPECT_TRUE(katrain::version_supported(v)) << v;
  for (const char* v :
       {"1.1", "2", "1.0.0", "1.a", " 1.0", "", "1..0", "+", "99999999999999999999"}) {
    EXPECT_FALSE(katrain::version_supported(v)) << v;
  }
  // The node's single value x is unreadable too, so getting the version error shows that the
  // version is checked first. With no version at all, as in the last check, the values are read.
  auto r = katrain::read_kt(kt_node({"x"}), 19, 19, std::string_view("1.0.0"));
  ASSERT_TRUE(r && !*r);
  EXPECT_EQ(r->error(), AnalysisReadError(analysis_read_error::UnsupportedVersion{"1.0.0"}));
  EXPECT_TRUE(*katrain::read_kt(kt_node(kt_values(MAIN, 361)), 19, 19, std::nullopt));
}

TEST(KaTrain, ValueCountAndExtraValues) {
  auto two = kt_values(MAIN, 361);
  two.pop_back();
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(two), 19, 19, std::nullopt)),
            "KT has 2 value(s), expected at least 3 (ownership, policy, main)");
  auto four = kt_values(MAIN, 361);
  // Values after the third are ignored and not decoded, or this one would fail.
  four.push_back("garbage");
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(four), 19, 19, std::nullopt)), "(read)");
}

TEST(KaTrain, CapsAndSizes) {
  auto values = kt_values(MAIN, 361);
  // 361 points of 2 bytes set the cap at 722. 723 bytes break the cap, 720 stay under it but fail
  // the exact count, and an empty payload means that there is no map.
  values[0] = kt_value(std::vector<std::uint8_t>(723, 0));
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)),
            "KT ownership gzip payload exceeds 722 bytes");
  values[0] = kt_value(std::vector<std::uint8_t>(720, 0));
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)),
            "expected 361 packed half-float(s) (722 bytes), got 720 byte(s)");
  values[0] = kt_value({});
  auto r = katrain::read_kt(kt_node(values), 19, 19, std::nullopt);
  ASSERT_TRUE(r && *r);
  EXPECT_FALSE((*r)->ownership);
  values = kt_values(MAIN, 361);
  // The policy also covers the pass, so its full size is 362 * 2 = 724 bytes, more than the
  // ownership cap.
  values[1] = kt_value(std::vector<std::uint8_t>(724, 0));
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)), "(read)");
}

TEST(KaTrain, NonFiniteValues) {
  auto values = kt_values(MAIN, 361);
  std::vector<float> pol(362, 0.01f);
  pol[100] = std::numeric_limits<float>::infinity();
  values[1] = kt_value(test::halves(pol));
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)),
            "KT ownership/policy carries a non-finite value");
  // 1e999 is well-formed JSON but too large for a double, so the message speaks of a non-finite
  // value and not of broken JSON.
  auto huge = kt_values(R"({"moves": {"D4": {"winrate": 1e999}}})", 361);
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(huge), 19, 19, std::nullopt)),
            "KT analysis carries a non-finite score or winrate");
  // A number too small for a double is zero, not infinite.
  auto tiny = kt_values(
      R"({"moves": {"D4": {"visits": 5, "winrate": 1e-999, "scoreLead": -1e-400}}})", 361);
  auto read = katrain::read_kt(kt_node(tiny), 19, 19, std::nullopt);
  ASSERT_TRUE(read && *read) << error_text(read);
  EXPECT_EQ((*read)->candidates.at(Vertex::at(3, 15)).winrate, 0.0);
  EXPECT_EQ((*read)->candidates.at(Vertex::at(3, 15)).score_lead, 0.0);
}

TEST(KaTrain, MainJsonErrors) {
  struct Row {
    const char* json;
    const char* contains;
  };
  // 4294967296 is 2^32, one more than a 32-bit count holds. A number inside pv is an error, unlike
  // an unknown move name there, which is dropped.
  for (Row row :
       {Row{R"({"moves": {}} x)", "text after the value"},
        Row{R"({"root": {"winrate": 0.5}})", "scoreLead"},
        Row{R"({"completed": true, "completed": false})", "duplicate field 'completed'"},
        Row{R"({"moves": {"D4": {"visits": -1}}})", "visits"},
        Row{R"({"moves": {"D4": {"visits": 4294967296}}})", "visits"},
        Row{R"({"moves": {"D4": {"order": 1.5}}})", "order"},
        Row{R"({"moves": {"D4": {"pv": ["D4", 3]}}})", "pv"}, Row{R"({"moves": [}})", "at byte"}}) {
    auto r = katrain::read_kt(kt_node(kt_values(row.json, 361)), 19, 19, std::nullopt);
    std::string text = error_text(r);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("KT main JSON: ", 0), 0u) << row.json << " -> " << text;
    EXPECT_NE(text.find(row.contains), std::string::npos) << row.json << " -> " << text;
  }
  // The substring drops one bracket at each end and leaves 126 nested arrays, with the object
  // around them 127 levels, which must be read. too_deep has 128 arrays and so 129 levels, which
  // must be refused.
  std::string deep(127, '[');
  deep += std::string(127, ']');
  std::string too_deep = "[" + deep + "]";
  EXPECT_EQ(
      error_text(katrain::read_kt(kt_node(kt_values(R"({"x": )" + deep.substr(1, 252) + "}", 361)),
                                  19, 19, std::nullopt)),
      "(read)");
  EXPECT_NE(error_text(katrain::read_kt(kt_node(kt_values(R"({"x": )" + too_deep + "}", 361)), 19,
                                        19, std::nullopt)),
            "(read)");
}

TEST(KaTrain, NullRootAndRepeatedMoves) {
  // d4 and D4 name the same point. Upper case sorts before lower case, so D4 is taken first and d4
  // replaces it; document order would leave 2 visits. A null root counts as absent, and requested
  // visits are then 0.
  auto r = katrain::read_kt(
      kt_node(
          kt_values(R"({"root": null, "moves": {"d4": {"visits": 1}, "D4": {"visits": 2}}})", 361)),
      19, 19, std::nullopt);
  ASSERT_TRUE(r && *r);
  EXPECT_FALSE((*r)->root);
  EXPECT_EQ((*r)->visits_requested, 0u);
  ASSERT_EQ((*r)->candidates.size(), 1u);
  EXPECT_EQ((*r)->candidates.begin()->second.visits, 1u);  // written under d4, which sorts later
}

TEST(KaTrain, Base64AndGzipErrors) {
  auto values = kt_values(MAIN, 361);
  values[2] = "  " + values[2] + "\n";  // white space around is fine
  EXPECT_EQ(error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)), "(read)");
  // White space is accepted around the text but not between digits.
  values[2] = "QUJD RA==";
  EXPECT_EQ(
      error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)).rfind("KT base64: ", 0),
      0u);
  values[2] = "QUJD";  // valid base64, not gzip
  EXPECT_EQ(
      error_text(katrain::read_kt(kt_node(values), 19, 19, std::nullopt)).rfind("KT gzip: ", 0),
      0u);
  EXPECT_FALSE(katrain::base64_decode("QQ=B"));
  // Two digits carry 12 bits for one byte, so the last four must be zero. Q is 16 and passes; R is
  // 17 and sets the lowest bit.
  EXPECT_FALSE(katrain::base64_decode("QR=="));  // unused bits set
  EXPECT_EQ(katrain::base64_decode("QQ==").value(), (std::vector<std::uint8_t>{'A'}));
}

TEST(KaTrain, DecodeErrorsNameTheirKindAndKeepTheirText) {
  using K = katrain::DecodeError::Kind;
  auto whole = test::gzip(test::bytes_of("hello there"));
  auto cut = whole;
  // A gzip stream ends in 8 bytes of checksum and length. Cutting 6 leaves the deflate data whole,
  // so this case shows that the trailer is required too.
  cut.resize(cut.size() - 6);
  const auto nan_half = std::vector<std::uint8_t>{0x00, 0x7e};
  struct Row {
    std::string text;
    std::size_t cap;
    K kind;
    std::string words;
  };
  // The cap of 4 is below the 11 bytes of the greeting, so the same stream that is valid elsewhere
  // is too large here. In QQ=B the offset 2 is that of the padding sign with a digit after it.
  const std::vector<Row> rows = {
      {"QQ=", 64, K::Base64Length, "KT policy base64: the length is not a multiple of 4"},
      {"QQ=B", 64, K::Base64Alphabet, "KT policy base64: a character outside the alphabet at 2"},
      {"QR==", 64, K::Base64UnusedBits, "KT policy base64: non-zero unused bits"},
      {"QUJD", 64, K::GzipCorrupt, "KT policy gzip: incorrect header check"},
      {test::base64(cut), 64, K::GzipEndsEarly, "KT policy gzip: the stream ends early"},
      {test::base64(whole), 4, K::TooLarge, "KT policy gzip payload exceeds 4 bytes"},
  };
  for (const auto& row : rows) {
    auto r = katrain::decode_value(row.text, "KT policy", row.cap);
    ASSERT_FALSE(r) << row.text;
    EXPECT_EQ(r.error().kind, row.kind) << row.text;
    EXPECT_EQ(katrain::to_string(r.error()), row.words);
  }
  // base64_decode takes no label, so its message lacks the prefix that decode_value adds.
  auto bare = katrain::base64_decode("QQ=");
  ASSERT_FALSE(bare);
  EXPECT_EQ(katrain::to_string(bare.error()), "the length is not a multiple of 4");

  auto short_map = katrain::unpack_half_floats({0, 0, 0}, 2, "KT");
  ASSERT_FALSE(short_map);
  EXPECT_EQ(short_map.error().kind, K::HalfFloatCount);
  EXPECT_EQ(katrain::to_string(short_map.error()),
            "expected 2 packed half-float(s) (4 bytes), got 3 byte(s)");
  auto not_finite = katrain::unpack_half_floats(nan_half, 1, "KT");
  ASSERT_FALSE(not_finite);
  EXPECT_EQ(not_finite.error().kind, K::NonFinite);
  EXPECT_EQ(katrain::to_string(not_finite.error()),
            "KT ownership/policy carries a non-finite value");
}

// ---- Lizzie and Sabaki ----------------------------------------------------------------

TEST(Lizzie, FirstLineOnly) {
  // After W the 47.5 percent turns into 1 - 0.475 = 0.525. The second line of the value holds the
  // candidates; without it completed stays false, and without a fourth field the lead is 0.
  auto r = lizzie::read_lz({{"W", {"dd"}}, {"LZ", {"KataGo 47.5 1200"}}}, 19, 19);
  ASSERT_TRUE(r && *r) << error_text(r);
  EXPECT_DOUBLE_EQ((*r)->root->winrate, 0.525);
  EXPECT_EQ((*r)->root->score_lead, 0);
  EXPECT_EQ((*r)->root->visits, 1200u);
  EXPECT_EQ((*r)->visits_requested, 1200u);
  EXPECT_FALSE((*r)->completed);
  EXPECT_EQ((*r)->origin, AnalysisOrigin::Lizzie);

  // After B the win rate stays 0.475 while the lead 3.5 changes sign. Root win rate and lead are
  // therefore converted under opposite conditions, and fields after the fourth are ignored.
  auto b = lizzie::read_lz({{"B", {"dd"}}, {"LZ", {"KataGo 47.5 1200 3.5 extra"}}}, 19, 19);
  EXPECT_DOUBLE_EQ((*b)->root->winrate, 0.475);
  EXPECT_EQ((*b)->root->score_lead, -3.5);
}

TEST(Lizzie, LzopOnlyWithoutAMove) {
  // LZOP counts only in a node without a move. Beside B it is passed over, and the reader finds
  // nothing.
  EXPECT_FALSE(lizzie::read_lz({{"B", {"dd"}}, {"LZOP", {"KataGo 50 10"}}}, 19, 19));
  EXPECT_TRUE(lizzie::read_lz({{"LZOP", {"KataGo 50 10"}}}, 19, 19));
  EXPECT_FALSE(lizzie::read_lz({{"C", {"x"}}}, 19, 19));
}

// The word info separates the candidates, and the first has none in front. The variation of Q16
// must stop at pvVisits, and the unfinished D16 at the end must add neither a candidate nor an
// error.
const char* PIECES =
    "KataGo 50 200\nmove D4 visits 120 winrate 5230 prior 1500 pv D4 Q16 info move Q16 visits 80 "
    "winrate 5100 prior 900 scoreMean 1.5 pv Q16 pvVisits 80 ownership 0.1 0.2 info move D16";

TEST(Lizzie, CandidatePieces) {
  auto r = lizzie::read_lz({{"W", {"aa"}}, {"LZ", {PIECES}}}, 19, 19);
  ASSERT_TRUE(r && *r) << error_text(r);
  const auto& c = (*r)->candidates;
  ASSERT_EQ(c.size(), 2u);
  const Candidate& d4 = c.at(Vertex::at(3, 15));
  // Win rate and prior are in hundredths of a percent: 5230 / 10000 = 0.523 and 1500 / 10000 =
  // 0.15.
  EXPECT_DOUBLE_EQ(d4.winrate, 0.523);
  EXPECT_DOUBLE_EQ(*d4.prior, 0.15);
  // No field gives an order, so it is the candidate's position in the text.
  EXPECT_EQ(d4.order, 0u);
  EXPECT_EQ(d4.pv, (std::vector<Vertex>{Vertex::at(3, 15), Vertex::at(15, 3)}));
  const Candidate& q16 = c.at(Vertex::at(15, 3));
  EXPECT_EQ(q16.order, 1u);
  EXPECT_EQ(q16.score_lead, 1.5);
  EXPECT_EQ(q16.pv, (std::vector<Vertex>{Vertex::at(15, 3)}));
  EXPECT_TRUE((*r)->completed);

  // The same text after B is turned round: 1 - 0.523 = 0.477, 1 - 0.51 = 0.49, and the lead 1.5
  // becomes -1.5. Candidates are thus flipped after B, whereas the root's win rate is flipped
  // after W.
  auto w = lizzie::read_lz({{"B", {"aa"}}, {"LZ", {PIECES}}}, 19, 19);
  EXPECT_DOUBLE_EQ((*w)->candidates.at(Vertex::at(3, 15)).winrate, 0.477);
  EXPECT_DOUBLE_EQ((*w)->candidates.at(Vertex::at(15, 3)).winrate, 0.49);
  EXPECT_EQ((*w)->candidates.at(Vertex::at(15, 3)).score_lead, -1.5);
}

TEST(Lizzie, Errors) {
  struct Row {
    const char* text;
    const char* message;
  };
  // A shortened count such as 1.2k is refused and not expanded, and nan has a message of its own.
  // A keyword at the very end is reported as having no value, not as missing.
  for (Row row :
       {Row{"KataGo 50",
            "LZ line 1 has 2 field(s), expected at least 3 (engine, winrate, playouts)"},
        Row{"KataGo 50 1.2k", "LZ line 1 playouts 1.2k: not a whole number"},
        Row{"KataGo nan 10", "LZ line 1 winrate is not finite: nan"},
        Row{"KataGo 50 10\nmove D4 visits 1 winrate 5000",
            "LZ candidate is missing move, visits, winrate or prior"},
        Row{"KataGo 50 10\nmove D4 winrate 1 prior 2 visits", "LZ candidate 'visits' has no value"},
        Row{"KataGo 50 10\nmove D4 visits x winrate 1 prior 2",
            "LZ candidate visits x: not a whole number"},
        Row{"KataGo 50 10\nmove D4 visits 1 winrate 1 prior abc",
            "LZ candidate prior abc: not a decimal number"}}) {
    EXPECT_EQ(error_text(lizzie::read_lz({{"W", {"aa"}}, {"LZ", {row.text}}}, 19, 19)), row.message)
        << row.text;
  }
  // An unknown move is dropped without a message; pv needs no value.
  auto r = lizzie::read_lz({{"W", {"aa"}},
                            {"LZ",
                             {"K 50 10\nmove Z99 visits 1 winrate 1 prior 2 info move D4 visits 1 "
                              "winrate 1 prior 2 pv"}}},
                           19, 19);
  ASSERT_TRUE(r && *r) << error_text(r);
  ASSERT_EQ((*r)->candidates.size(), 1u);
  // The dropped Z99 still uses up order 0, so D4 keeps its place in the text as order 1.
  EXPECT_EQ((*r)->candidates.begin()->second.order, 1u);
}

TEST(Sabaki, WinrateAndLead) {
  // SBKV is a percentage and is needed; SBKS is an optional lead, 0 when absent. There is no visit
  // count to read, so visits are 0.
  auto r = sabaki::read_sbkv({{"SBKV", {"55.5"}}, {"SBKS", {"2.5"}}});
  ASSERT_TRUE(r && *r);
  EXPECT_DOUBLE_EQ((*r)->root->winrate, 0.555);
  EXPECT_EQ((*r)->root->score_lead, 2.5);
  EXPECT_EQ((*r)->root->visits, 0u);
  EXPECT_EQ((*r)->origin, AnalysisOrigin::Sabaki);
  EXPECT_FALSE((*r)->completed);
  EXPECT_EQ((*sabaki::read_sbkv({{"SBKV", {"40"}}}))->root->score_lead, 0);
  EXPECT_EQ(error_text(sabaki::read_sbkv({{"SBKV", {"nan"}}})), "SBKV is not finite: nan");
  // An SBKS that is present must be readable: a bad one fails the whole read, even with a good
  // SBKV.
  EXPECT_EQ(error_text(sabaki::read_sbkv({{"SBKV", {"1"}}, {"SBKS", {"x"}}})),
            "SBKS x: not a decimal number");
  // A lead without a win rate is not enough for an analysis and gives nothing, not an error.
  EXPECT_FALSE(sabaki::read_sbkv({{"SBKS", {"1"}}}));
}

TEST(ParseFinite, Numbers) {
  struct Row {
    const char* text;
    std::optional<double> value;
  };
  // Blanks around the number, a plus sign and a bare point before or after the digits are
  // accepted. Too small becomes 0, as 1e-400 does, but too large is refused. Hexadecimal, inner
  // blanks and an exponent without digits are not numbers here.
  for (Row row :
       {Row{" 1.5 ", 1.5}, Row{"-2", -2.0}, Row{"+3e2", 300.0}, Row{"1e-400", 0.0}, Row{"5.", 5.0},
        Row{".5", 0.5}, Row{"1e999", std::nullopt}, Row{"Infinity", std::nullopt},
        Row{"-inf", std::nullopt}, Row{"0x10", std::nullopt}, Row{"", std::nullopt},
        Row{"1 2", std::nullopt}, Row{"e5", std::nullopt}}) {
    auto r = sgf_props::parse_finite(row.text, "L");
    if (row.value) {
      ASSERT_TRUE(r) << row.text << ": " << sgf_props::to_string(r.error());
      EXPECT_EQ(*r, *row.value) << row.text;
    } else {
      EXPECT_FALSE(r) << row.text;
    }
  }
  struct Refusal {
    const char* text;
    const char* error;
  };
  // Overflow and nan are told apart from text that is no decimal number. The message quotes the
  // text untrimmed, so two blanks after the label and its own blank make three before the colon.
  for (Refusal r :
       {Refusal{"1e999", "SBKV is not finite: 1e999"}, Refusal{"-nan", "SBKV is not finite: -nan"},
        Refusal{"  ", "SBKV   : empty text"}, Refusal{"0x10", "SBKV 0x10: not a decimal number"}}) {
    auto got = sgf_props::parse_finite(r.text, "SBKV");
    ASSERT_FALSE(got) << r.text;
    EXPECT_EQ(sgf_props::to_string(got.error()), r.error) << r.text;
  }
  // 4294967295 is 2^32 - 1, the largest value accepted. The next one is TooLarge and not NotWhole,
  // so the caller can tell a big number from bad text.
  EXPECT_EQ(sgf_props::parse_whole("+4294967295"), 4294967295u);
  EXPECT_EQ(sgf_props::parse_whole("4294967296"), std::unexpected(sgf_props::WholeError::TooLarge));
  EXPECT_EQ(sgf_props::parse_whole("+"), std::unexpected(sgf_props::WholeError::NotWhole));
  EXPECT_EQ(sgf_props::to_string(sgf_props::WholeError::TooLarge), "above 4294967295");
}

}  // namespace
}  // namespace tavro::review

namespace tavro::review {
namespace {

// Damaged values of other programs' properties give errors or nothing, never a crash.
TEST(OtherPrograms, DamagedValuesNeverCrash) {
  std::mt19937 rng(5);
  std::string lz = PIECES;
  std::string main = MAIN;
  // The characters come from the syntax of both formats, such as brackets, signs, digits and
  // letters of the keywords, so damage often leaves text that a parser follows for a while.
  const std::string junk = " \n.-+eE0123456789{}[]\":,infoptvsmv";
  for (int i = 0; i < 3000; ++i) {
    std::string a = lz, b = main;
    for (int k = 0; k < 3; ++k) {
      // Three characters are replaced in each string and the lengths stay the same, starting
      // afresh from the good texts in every round.
      a[rng() % a.size()] = junk[rng() % junk.size()];
      b[rng() % b.size()] = junk[rng() % junk.size()];
    }
    (void)lizzie::read_lz({{"W", {"aa"}}, {"LZ", {a}}}, 19, 19);
    (void)sabaki::read_sbkv(
        {{"SBKV", {a.substr(0, rng() % 12)}}, {"SBKS", {b.substr(0, rng() % 12)}}});
    // Every tenth round packs the damaged JSON properly, so it gets through base64 and gzip to the
    // JSON parser. The call after it passes the raw texts as values, which tests the outer layers.
    if (i % 10 == 0) (void)katrain::read_kt(kt_node(kt_values(b, 361)), 19, 19, std::nullopt);
    (void)katrain::read_kt(kt_node({a, b, a}), 19, 19, std::nullopt);
  }
}

}  // namespace
}  // namespace tavro::review
