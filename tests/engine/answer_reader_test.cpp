// The answer reader against the byte-by-byte reference reader: the same records bit for bit on
// engine-shaped lines, and the same error at the same byte on malformed and mutated ones. Every
// line it reads is read by nlohmann's reader too, which must find the same answer in it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/answer_fingerprint.h"
#include "engine/nlohmann_oracle.h"
#include "engine/protocol.h"
#include "engine/reference_reader.h"
#include "support/shared_data.h"

using namespace tavro::engine;
using namespace tavro::engine::answer_check;

namespace {

// Both readers give the same outcome for the line; a short note of it for failure messages.
::testing::AssertionResult same_outcome(std::string_view line) {
  // Each outcome is flattened to text first, so agreement covers the fields of a record as well as
  // the wording and the byte of an error.
  const std::string fast = outcome(parse_response_line(line));
  const std::string slow = outcome(reference::parse_response_line(line));
  if (fast == slow) {
    // Only a line that was read goes on to the third reader; when both readers refuse it, equal
    // errors are enough. The line is read again here because the outcome above is just text.
    if (auto read = parse_response_line(line)) return oracle::reads_like_nlohmann(line, *read);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "line: " << line.substr(0, 300) << "\n reader: " << fast.substr(0, 300)
         << "\n reference: " << slow.substr(0, 300);
}

// Numbers in the forms the engine prints and the ones around the reader's limits.
class NumberTexts {
 public:
  // A fixed seed gives the same numbers on each run of one build, so a failing line can be had
  // again.
  explicit NumberTexts(std::uint32_t seed) : rng_(seed) {}
  std::string any() {
    char buf[64];
    std::uniform_real_distribution<double> u(-1, 1);
    std::uniform_int_distribution<int> e(-12, 12);
    // Cases 0 to 4 take one draw in ten each and the default takes the other five: positive
    // numbers up to 0.001, which %.9g prints with an exponent once they are under 0.0001, as in
    // 2.5e-05.
    switch (std::uniform_int_distribution<int>(0, 9)(rng_)) {
      case 0:
        // Seventeen significant digits are enough to name a double exactly; the nine used in the
        // next case are enough for a float.
        std::snprintf(buf, sizeof buf, "%.17g", u(rng_));
        return buf;
      case 1:
        std::snprintf(buf, sizeof buf, "%.9g", u(rng_) * std::pow(10.0, e(rng_)));
        return buf;
      case 2:
        std::snprintf(buf, sizeof buf, "%.6f", u(rng_));
        return buf;
      case 3:
        // The distribution includes both of its ends, hence the size less one.
        return EDGES[std::uniform_int_distribution<std::size_t>(0, std::size(EDGES) - 1)(rng_)];
      case 4:
        return std::to_string(std::uniform_int_distribution<std::uint32_t>(0, 3000)(rng_));
      default:
        std::snprintf(buf, sizeof buf, "%.9g", std::abs(u(rng_)) * 1e-3);
        return buf;
    }
  }
  // Plain digits up to 100000, for the unsigned fields, where a sign or a fraction would be
  // refused.
  std::string whole() {
    return std::to_string(std::uniform_int_distribution<std::uint32_t>(0, 100000)(rng_));
  }
  // Shared with the line builder, so that one seed settles the numbers and the vertices together.
  std::mt19937& rng() { return rng_; }

 private:
  // These are all well-formed JSON numbers. 3.4028235e38 rounds to the largest float and
  // 3.4028236e38 is past it; 1e-45 rounds to the smallest subnormal float and 7e-46 to zero.
  // 0.5000000298023224 lies a hair above the midpoint of two floats: rounded to a double first and
  // then to a float it gives 0.5, while rounding once gives the next float up.
  static constexpr const char* EDGES[] = {"0",
                                          "-0",
                                          "-0.0",
                                          "0.0",
                                          "1",
                                          "-1.0",
                                          "1234567",
                                          "12345678",
                                          "123456789.5",
                                          "0.1234567890123456789",
                                          "0.123456789012345678",
                                          "1.234567890123456789",
                                          "123456789012345678901234567890",
                                          "0.000000000000000000001234",
                                          "1e-50",
                                          "1e+38",
                                          "3.4028235e38",
                                          "3.4028236e38",
                                          "1e39",
                                          "1.17549435e-38",
                                          "1e-45",
                                          "7e-46",
                                          "1e5",
                                          "1E5",
                                          "1e+05",
                                          "2.5e-0005",
                                          "1e10000",
                                          "1e-10000",
                                          "5e-324",
                                          "1.7976931348623157e308",
                                          "9007199254740993",
                                          "0.5000000298023224",
                                          "4294967295",
                                          "16777217",
                                          "0.00000000001"};
  std::mt19937 rng_;
};

// A line shaped like the engine's final answer on a board of the given size.
std::string engine_line(NumberTexts& n, int size, int candidates, int pv_length) {
  // A reference and not a copy: a copied generator would hand out draws that the number texts then
  // repeat.
  std::mt19937& rng = n.rng();
  static const char* COLS = "ABCDEFGHJKLMNOPQRST";
  auto vertex = [&] {
    std::uniform_int_distribution<int> c(0, size - 1);
    return fmt::format("\"{}{}\"", COLS[c(rng)], c(rng) + 1);
  };
  std::string s = "{\"id\":\"q17\",\"isDuringSearch\":false,\"moveInfos\":[";
  for (int m = 0; m < candidates; ++m) {
    if (m) s += ',';
    // Doubled braces are fmt's way to write a single one. Fields such as edgeWeight and
    // playSelectionValue have no place in the fingerprint, but a reader still has to get past them
    // without losing its place.
    s += fmt::format(
        "{{\"edgeVisits\":{},\"edgeWeight\":{},\"lcb\":{},\"move\":{},\"order\":{},"
        "\"playSelectionValue\":{},\"prior\":{},\"pv\":[",
        n.whole(), n.any(), n.any(), vertex(), m, n.any(), n.any());
    for (int k = 0; k < pv_length; ++k) s += (k ? "," : "") + vertex();
    s += "],\"pvEdgeVisits\":[";
    for (int k = 0; k < pv_length; ++k) s += (k ? "," : "") + n.whole();
    s += "],\"pvVisits\":[";
    for (int k = 0; k < pv_length; ++k) s += (k ? "," : "") + n.whole();
    s += fmt::format(
        "],\"scoreLead\":{},\"scoreMean\":{},\"scoreSelfplay\":{},\"scoreStdev\":{},"
        "\"utility\":{},\"utilityLcb\":{},\"visits\":{},\"weight\":{},\"winrate\":{}",
        n.any(), n.any(), n.any(), n.any(), n.any(), n.any(), n.whole(), n.any(), n.any());
    // Candidates 1, 4, 7 and so on carry an ownership list of their own, so a longer line has
    // moves with the optional list and moves without it. The symmetry field below comes at 4, 9,
    // 14 and so on.
    if (m % 3 == 1) {
      s += ",\"ownership\":[";
      for (int i = 0; i < size * size; ++i) s += (i ? "," : "") + n.any();
      s += "]";
    }
    if (m % 5 == 4) s += ",\"isSymmetryOf\":" + vertex();
    s += "}";
  }
  s += "],\"ownership\":[";
  for (int i = 0; i < size * size; ++i) s += (i ? "," : "") + n.any();
  s += "],\"policy\":[";
  // The policy has one entry more than the board has points: 82 on a 9 by 9 board, where ownership
  // has 81.
  for (int i = 0; i <= size * size; ++i) s += (i ? "," : "") + n.any();
  s += fmt::format(
      "],\"rootInfo\":{{\"currentPlayer\":\"B\",\"rawLead\":{},\"rawNoResultProb\":{},"
      "\"rawWinrate\":{},\"scoreLead\":{},\"scoreSelfplay\":{},\"scoreStdev\":{},"
      "\"symHash\":\"312ED83EBE695FB7C664CF5B843C65F2\",\"thisHash\":\"158E7926\","
      "\"utility\":{},\"visits\":{},\"weight\":{},\"winrate\":{}}},\"turnNumber\":{}}}",
      n.any(), n.any(), n.any(), n.any(), n.any(), n.any(), n.any(), n.whole(), n.any(), n.any(),
      n.whole());
  return s;
}

}  // namespace

TEST(AnswerReader, EngineShapedLinesReadLikeTheReference) {
  NumberTexts n(5);
  for (int i = 0; i < 12; ++i) {
    // Sizes go 9, 13, 19 in turn while the lists grow: the first line has one candidate with empty
    // move lists, the last has 23 candidates with 11 moves each.
    const int size = i % 3 == 0 ? 9 : i % 3 == 1 ? 13 : 19;
    const std::string line = engine_line(n, size, 1 + i * 2, i);
    auto r = parse_response_line(line);
    // The generator can draw numbers such as 1e39 that do not fit a float, so a refused line
    // passes here if the reference refuses it too, and the next check compares the two errors. The
    // message is built only on failure, when r does hold an error.
    ASSERT_TRUE(r || !reference::parse_response_line(line)) << to_string(r.error());
    ASSERT_TRUE(same_outcome(line));
  }
}

TEST(AnswerReader, EveryEdgeNumberInEveryPlaceReadsLikeTheReference) {
  // Each number as a float list element, a double field, an unsigned field, a skipped value
  // and an unsigned list element, early in a long line (word-at-a-time paths) and in its last
  // bytes (byte loops), with blanks around it or not.
  NumberTexts n(9);
  // Eighty plain bytes, put after the field to leave room for wide reads, or before it so that the
  // number sits close to the end of the line.
  const std::string filler = ",\"pad\":\"" + std::string(80, 'x') + "\"";
  // Well-formed numbers stand next to broken ones such as 01, 1. and 1e+, because the test only
  // asks that the readers agree and not what they make of each. 42949672950 is the largest
  // unsigned 32-bit value with one more digit, and the entry with a comma leaves a stray comma
  // behind the number.
  const std::vector<std::string> numbers = {"0",
                                            "-0",
                                            "-0.0",
                                            "0.0",
                                            "00",
                                            "01",
                                            "-01",
                                            "-",
                                            "-x",
                                            "1.",
                                            "1.e5",
                                            ".5",
                                            "1e",
                                            "1e+",
                                            "1e-",
                                            "1E+5",
                                            "1e05",
                                            "1.5e5.",
                                            "1.5e12345",
                                            "1.5e1234",
                                            "0.000000000000000000000000001",
                                            "12345678",
                                            "1234567",
                                            "99999999",
                                            "4294967295",
                                            "4294967296",
                                            "42949672950",
                                            "1.0",
                                            "1e2",
                                            "+1",
                                            "0x10",
                                            "1_0",
                                            "1,",
                                            "-1",
                                            "18446744073709551615",
                                            "18446744073709551616",
                                            "3.4028235e38",
                                            "3.4028236e38",
                                            "1e39",
                                            "1e-46",
                                            "1.4e-45",
                                            "1.17549435e-38",
                                            "0.12345678901234567",
                                            "0.123456789012345678901",
                                            "12345678.12345678901",
                                            "1.00000005960464477539",
                                            "0.500000029802322387695",
                                            "9007199254740993",
                                            "1e308",
                                            "1e309",
                                            "2e-324",
                                            "123456789012345678901234567890"};
  for (const std::string& x : numbers) {
    for (const char* around : {"", " ", "\t\r\n"}) {
      // The blanks on both sides also test where a number is taken to end: a tab or a line break
      // after the last digit has to end it just as a comma does.
      const std::string v = around + x + around;
      for (bool early : {true, false}) {
        auto place = [&](const std::string& field) {
          return early ? "{\"id\":\"a\"," + field + filler + "}"
                       : "{\"id\":\"a\"" + filler + "," + field + "}";
        };
        // The number lands in one kind of place after another. In the unknown list its value is of
        // no use to the record, yet a malformed one there must still give the reference's error.
        const std::string fields[] = {
            "\"ownership\":[0.5," + v + ",0.25]",
            "\"policy\":[" + v + "]",
            "\"rootInfo\":{\"visits\":" + v + ",\"winrate\":" + v + ",\"scoreLead\":0}",
            "\"turnNumber\":" + v,
            "\"unknown\":[1," + v + ",{\"k\":" + v + "}]",
            "\"moveInfos\":[{\"move\":\"A1\",\"visits\":1,\"winrate\":0,\"scoreLead\":" + v +
                ",\"prior\":0,\"order\":0,\"pvVisits\":[3," + v + "]}]",
        };
        for (const auto& f : fields) ASSERT_TRUE(same_outcome(place(f)));
      }
    }
  }
  (void)n;
}

TEST(AnswerReader, MutatedLinesFailOrReadLikeTheReference) {
  // Single-byte changes, insertions, deletions and cuts of engine-shaped lines: the reader must
  // agree with the reference on every one, error message and byte included.
  NumberTexts n(21);
  std::vector<std::string> bases;
  // Four lines, on boards of 5 and 9 in turn, with 2 to 5 candidates.
  for (int i = 0; i < 4; ++i) bases.push_back(engine_line(n, i % 2 ? 9 : 5, 2 + i, 3));
  // Mostly bytes that mean something in a JSON line, so that a change often hits its structure,
  // and then a control byte, a delete and a byte that is not ASCII. The backslash, the n and the u
  // are three separate entries here, not an escape.
  static constexpr char ALPHABET[] = "0123456789-+.eE,:[]{}\" \t\\nu\x01\x7f\xff";
  std::mt19937 rng(3);
  int failures = 0, successes = 0;
  for (const std::string& base : bases) {
    std::uniform_int_distribution<std::size_t> at(0, base.size() - 1);
    // Subtracting two leaves out the literal's terminating zero and allows for the inclusive upper
    // end.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof ALPHABET - 2);
    for (int i = 0; i < 1500; ++i) {
      // Each mutation starts from the untouched base, so edits do not pile up and a line is at
      // most one edit away from it.
      std::string line = base;
      const std::size_t k = at(rng);
      switch (i % 4) {
        case 0:
          line[k] = ALPHABET[pick(rng)];
          break;
        case 1:
          line.insert(line.begin() + static_cast<std::ptrdiff_t>(k), ALPHABET[pick(rng)]);
          break;
        case 2:
          line.erase(k, 1);
          break;
        default:
          // Keeps the first k bytes. k can be 0, which gives an empty line, and it is always below
          // the size, so at least the closing brace is lost.
          line.resize(k);
      }
      ASSERT_TRUE(same_outcome(line));
      (parse_response_line(line) ? successes : failures) += 1;
    }
  }
  // Both kinds occur, so the comparison covers errors and records alike.
  EXPECT_GT(failures, 1000);
  // A quarter of the 6000 lines are cuts, which all fail, so the errors pass 1000 by themselves.
  // Successes have to come from edits that leave the line well formed, such as one digit changed
  // into another.
  EXPECT_GT(successes, 500);
}

TEST(AnswerReader, MalformedLinesGiveTheirErrorAtTheirByte) {
  // The pad follows the place of the error, so that in these lines the reader meets it well before
  // the last bytes.
  const std::string pad = ",\"pad\":\"" + std::string(60, 'x') + "\"";
  struct Case {
    std::string line;
    std::string error;
  };
  // Bytes count from zero. In the first case 01 starts at byte 27 and the error names 28, the
  // digit after the zero. A value of the wrong type is reported at its start, as 27 for null and
  // 23 for 12.0, while a floating-point number out of range is reported just past its end: 1e39
  // fills bytes 27 to 30 and gives 31. A missing field is reported just past the closing brace of
  // its object.
  const Case cases[] = {
      {"{\"id\":\"a\",\"ownership\":[0.5,01]" + pad + "}",
       "invalid number: leading zero at byte 28"},
      {"{\"id\":\"a\",\"ownership\":[0.5,1.]" + pad + "}", "invalid number at byte 29"},
      {"{\"id\":\"a\",\"ownership\":[0.5,-]" + pad + "}", "invalid number at byte 28"},
      {"{\"id\":\"a\",\"ownership\":[0.5,1e+]" + pad + "}", "invalid number at byte 30"},
      {"{\"id\":\"a\",\"ownership\":[0.5,null]" + pad + "}",
       "invalid type for key \"ownership\": expected a number at byte 27"},
      {"{\"id\":\"a\",\"ownership\":[0.5,1e39]" + pad + "}",
       "invalid value for key \"ownership\": number out of range at byte 31"},
      {"{\"id\":\"a\",\"ownership\":[0.5 0.25]" + pad + "}",
       "expected ',' or ']' in array at byte 27"},
      {"{\"id\":\"a\",\"ownership\":[0.5,]" + pad + "}",
       "invalid type for key \"ownership\": expected a number at byte 27"},
      {"{\"id\":\"a\",\"ownership\":[0.5,0.25," + pad + "}",
       "invalid type for key \"ownership\": expected a number at byte 32"},
      {"{\"id\":\"a\",\"turnNumber\":12.0" + pad + "}",
       "invalid value for key \"turnNumber\": expected an unsigned integer at byte 23"},
      {"{\"id\":\"a\",\"turnNumber\":4294967296" + pad + "}",
       "invalid value for key \"turnNumber\": 4294967296 is out of the u32 range at byte 23"},
      {"{\"id\":\"a\",\"turnNumber\":-1" + pad + "}",
       "invalid value for key \"turnNumber\": expected an unsigned integer at byte 23"},
      {"{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"pvVisits\":[1,2.5]}]" + pad + "}",
       "invalid value for key \"pvVisits\": expected an unsigned integer at byte 50"},
      {"{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"pvVisits\":[1,2}]" + pad + "}",
       "expected ',' or ']' in array at byte 51"},
      {"{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"pv\":[\"A1\",\"B\x01\"]}]" + pad + "}",
       "control character in string at byte 49"},
      {"{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"move\":\"B1\"}]" + pad + "}",
       "duplicate field `move` at byte 43"},
      {"{\"id\":\"a\",\"x\":[1,{\"k\":01}]" + pad + "}", "invalid number: leading zero at byte 23"},
      {"{\"id\":\"a\",\"x\":\"\\q\"" + pad + "}", "bad escape in string at byte 17"},
      {"{\"id\":\"a\",\"rootInfo\":{\"visits\":1,\"winrate\":1e400,\"scoreLead\":0}" + pad + "}",
       "invalid value for key \"winrate\": number out of range at byte 48"},
      {"{\"id\":\"a\",\"rootInfo\":{\"visits\":1,\"winrate\":0.5}" + pad + "}",
       "missing field `scoreLead` at byte 47"},
      {"{\"id\":\"a\"" + pad + "} x", "trailing characters at byte 80"},
  };
  for (const auto& c : cases) {
    auto r = parse_response_line(c.line);
    ASSERT_FALSE(r) << c.line;
    EXPECT_EQ(to_string(r.error()), c.error) << c.line;
    // The reference has to give the same text, so the expected errors hold for both readers.
    EXPECT_TRUE(same_outcome(c.line));
  }
}

TEST(AnswerReader, RecordedEngineLinesReadLikeTheReference) {
  // Lines recorded from a real engine, one a line: the *.jsonl files of the shared engine folder,
  // or of the file or folder TAVRO_ENGINE_ANSWER_LINES names.
  std::filesystem::path where = tavro::testing::shared_dir("engine");
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("TAVRO_ENGINE_ANSWER_LINES"); env && *env) where = env;
  // A path that does not exist skips the test, whereas an existing folder without matching files
  // fails it further down.
  if (!std::filesystem::exists(where)) GTEST_SKIP() << "no recorded engine lines at " << where;
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(where)) {
    for (const auto& e : std::filesystem::directory_iterator(where)) {
      // In a folder only names starting with real- are taken; a path to a single file is taken
      // whatever its name.
      if (e.path().extension() == ".jsonl" && e.path().filename().string().starts_with("real-"))
        files.push_back(e.path());
    }
  } else {
    files.emplace_back(where);
  }
  ASSERT_FALSE(files.empty()) << "no real-*.jsonl files in " << where;
  int lines = 0, answers = 0;
  for (const auto& f : files) {
    std::ifstream in(f);
    std::string line;
    while (std::getline(in, line)) {
      ++lines;
      ASSERT_TRUE(same_outcome(line)) << f;
      auto r = parse_response_line(line);
      // Lines of another kind, and lines that both readers refuse alike, leave this null: they
      // count as lines but not as answers.
      const auto* a = r ? std::get_if<AnalysisResponse>(&*r) : nullptr;
      if (a && a->has_results()) ++answers;
    }
  }
  EXPECT_GT(lines, 0);
  EXPECT_GT(answers, 0);
}

TEST(AnswerReader, NumbersBeyondTheirTypeAreRefusedAndTinyOnesReadAsZero) {
  // A magnitude above the type's range is an error (it once read as zero); one below it rounds
  // to zero of the number's sign.
  for (const char* big :
       {"1e39", "-1e39", "3.5e38", "1e400", "123456789012345678901234567890e20"}) {
    // The policy holds floats, so 3.5e38 is already too large although a double could hold it. In
    // the last text neither the digits nor the exponent is too large alone; together they make
    // about 1.2e49.
    auto r = parse_response_line(fmt::format("{{\"id\":\"a\",\"policy\":[{}]}}", big));
    ASSERT_FALSE(r) << big;
    EXPECT_NE(r.error().message.find("out of range"), std::string::npos) << big;
  }
  // The winrate is a double, so it takes something like 1e309 to pass its range, and a minus sign
  // makes no difference to that.
  auto huge = parse_response_line(
      "{\"id\":\"a\",\"rootInfo\":{\"visits\":1,\"winrate\":-1e309,\"scoreLead\":0}}");
  ASSERT_FALSE(huge);
  EXPECT_NE(huge.error().message.find("winrate"), std::string::npos);

  // The third number is split over two literals that join to end in 1e-9; its written-out zeros
  // and its exponent have to be added up to see how small it is.
  auto tiny_line = parse_response_line(
      "{\"id\":\"a\",\"ownership\":[1e-50,-1e-50,0.000000000000000000000000000000000000000000001e-"
      "9],"
      "\"rootInfo\":{\"visits\":1,\"winrate\":-1e-400,\"scoreLead\":1e-400}}");
  ASSERT_TRUE(tiny_line) << to_string(tiny_line.error());
  const auto* tiny = std::get_if<AnalysisResponse>(&*tiny_line);
  ASSERT_TRUE(tiny);
  ASSERT_EQ(tiny->ownership->size(), 3U);
  // Bits of zero mean +0.0 exactly. A comparison with == would let -0.0 through as well, which is
  // why the negative number below has its sign tested separately.
  EXPECT_EQ(std::bit_cast<std::uint32_t>((*tiny->ownership)[0]), 0U);
  EXPECT_TRUE(std::signbit((*tiny->ownership)[1]));
  EXPECT_EQ((*tiny->ownership)[1], 0.0f);
  EXPECT_EQ((*tiny->ownership)[2], 0.0f);
  EXPECT_TRUE(std::signbit(tiny->root_info->winrate));
  EXPECT_EQ(tiny->root_info->score_lead, 0.0);
}

TEST(AnswerReader, TextsOfEveryLengthReadWhole) {
  // Every length around the word size and the short-string buffer, plain or with an escape,
  // early in a line or in its last bytes, as a text field, a list of texts and a skipped value.
  const std::string pad = "\"pad\":\"" + std::string(70, 'p') + "\"";
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
    // Three forms of each text: as it is, with a two-byte escape at its end, and with a six-byte
    // escape in front that reads as two bytes of UTF-8.
    for (const std::string& raw : {text, text + "\\n", "\\u00e9" + text}) {
      const std::string want = raw == text           ? text
                               : raw == text + "\\n" ? text + "\n"
                                                     : "\xc3\xa9" + text;
      for (bool early : {true, false}) {
        // The same fields as an answer, and with an error after them (an error line).
        const std::string answer_body = "\"id\":\"" + raw + "\",\"moveInfos\":[{\"move\":\"" + raw +
                                        "\",\"visits\":1,\"winrate\":0,\"scoreLead\":0,\"prior\":0,"
                                        "\"order\":0,\"pv\":[\"" +
                                        raw + "\",\"" + raw + "\"],\"" + raw + "\":\"" + raw +
                                        "\"}]";
        // The error key comes after a complete answer, so the reader can't settle the kind of the
        // line from the first fields, and the id read before it must be kept.
        const std::string error_body = answer_body + ",\"error\":\"" + raw + "\"";
        auto line_of = [&](const std::string& body) {
          // Early puts the pad behind the fields; otherwise the last text ends only a few bytes
          // before the end of the line.
          return early ? "{" + body + "," + pad + "}" : "{" + pad + "," + body + "}";
        };
        const std::string line = line_of(error_body);
        auto r = parse_response_line(line);
        ASSERT_TRUE(r) << line;
        const auto* e = std::get_if<ErrorResponse>(&*r);
        ASSERT_TRUE(e) << line;
        // This checks the decoded text itself; the comparison between readers further down would
        // also pass if both were wrong in the same way.
        EXPECT_EQ(e->id, want);
        EXPECT_EQ(e->message, want);
        EXPECT_TRUE(same_outcome(line));
        const std::string answer_line = line_of(answer_body);
        auto read = parse_response_line(answer_line);
        ASSERT_TRUE(read) << answer_line;
        const auto* a = std::get_if<AnalysisResponse>(&*read);
        ASSERT_TRUE(a) << answer_line;
        EXPECT_EQ(a->id, want);
        ASSERT_EQ(a->move_infos.size(), 1U);
        EXPECT_EQ(a->move_infos[0].move, want);
        EXPECT_EQ(a->move_infos[0].pv, (std::vector<std::string>{want, want}));
        EXPECT_TRUE(same_outcome(answer_line));
      }
    }
  }
}

TEST(AnswerReader, MoveListsWithAnyByteAtAnyPlaceReadLikeTheReference) {
  // Move lists are read a 16-byte block per element: a quote, an escape, a control byte or a
  // byte above 0x7F at each place of texts of every length up to past the block, in a run of
  // plain ones, must give what the reference gives.
  const std::string pad = ",\"pad\":\"" + std::string(40, 'x') + "\"";
  // By the JSON rules the four escapes, the space, byte 0x7F and the UTF-8 pair may stand in a
  // string, while the two control bytes, the bare quote and the escape with x may not. A lone
  // backslash takes the next byte with it: at the end of the text that is the closing quote, so
  // the string runs on into its neighbour.
  const char* const odd[] = {"\\\"", "\\\\", "\\n",      "\\u0041", "\x01", "\x1f",
                             " ",    "\x7f", "\xc3\xa9", "\"",      "\\",   "\\x"};
  // Eighteen letters are two more than a block holds, so the odd bytes fall before, across and
  // after its end.
  for (std::size_t n = 0; n <= 18; ++n) {
    for (std::size_t at = 0; at <= n; ++at) {
      for (const char* o : odd) {
        std::string text(n, 'Q');
        // The place runs up to n itself, which puts the odd bytes behind the last letter, right
        // against the closing quote.
        text.insert(at, o);
        // Plain moves on both sides show whether the reader is still in step after the odd text.
        const std::string list = "\"D4\",\"" + text + "\",\"Q16\",\"pass\"";
        // The same list goes in twice, once with the pad behind it and once with only four closing
        // bytes, where a 16-byte block starting at the last move would reach past the end of the
        // line.
        for (const std::string& line :
             {"{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"visits\":1,\"winrate\":0,"
              "\"scoreLead\":0,\"prior\":0,\"order\":0,\"pv\":[" +
                  list + "]}]" + pad + "}",
              "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"visits\":1,\"winrate\":0,"
              "\"scoreLead\":0,\"prior\":0,\"order\":0,\"pv\":[" +
                  list + "]}]}"}) {
          ASSERT_TRUE(same_outcome(line));
        }
      }
    }
  }
}
