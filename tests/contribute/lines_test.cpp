/*
 * Feeds literal engine output to the contribute line parsers and compares the typed results with
 * exact expected values. The first tests work on strings alone: a table for the classifier, then
 * self-play records read through it and directly, then the small text helpers. The later tests
 * need real files, so a fixture gives them a scratch directory in which result reading and path
 * containment are tried. The tests share no state, and a table row names itself in the failure
 * trace.
 */
#include "contribute/lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "selfplay_fixture.h"

namespace tavro::contribute {
namespace {

// The clock's own colons have no space after them, so the first ": " in this prefix is its end,
// which is where strip_timestamp cuts.
constexpr const char* TS = "2024-05-01 12:00:00+0000: ";

std::string ts(std::string_view m) { return std::string(TS) + std::string(m); }

// Trailing blanks and a carriage return are tolerated, but a blank before the timestamp makes the
// line unrecognised. Stage lines need the timestamp, while some fatal messages, such as the
// libc++abi one, are accepted without it.
TEST(ContributeLines, Classifier) {
  struct Case {
    std::string line;
    // Compared as a whole variant, so both the alternative and its payload must match.
    ContributeLine want;
  };
  // The id expected from a finished game is the file name without .sgf. A path may hold spaces:
  // "/home/a b/sgfs/AB.sgf" gives "AB". Without that extension the path ends at the next space,
  // and "/x/" is refused because it leaves no name.
  const std::string hex16 = "0123456789ABCDEF";
  // Download rows differ in what they keep: the beginning keeps the full URL with 0 of 0 bytes,
  // progress reduces it to the bare model name, and completion reports its one count as both
  // numbers, 200 of 200. Twenty nines exceed 64 bits, so that row is refused instead of wrapping.
  // For error 500 the text from "Did you verify" onwards is dropped, leaving "Internal failure."
  const Case cases[] = {
      {"", line::Unrecognised{}},
      {"   \r", line::Unrecognised{}},
      {ts("Attempting to connect to server"), line::Stage{ContributeStage::Connecting}},
      {ts("Attempting to connect to server") + "  \r", line::Stage{ContributeStage::Connecting}},
      {"  " + ts("Attempting to connect to server"), line::Unrecognised{}},
      {"Attempting to connect to server", line::Unrecognised{}},
      {ts("Testing loaded net"), line::Stage{ContributeStage::TestingModel}},
      {ts("Testing loaded net now"), line::Unrecognised{}},
      {ts("Running tiny net to sanity-check that GPU is working"),
       line::Stage{ContributeStage::CheckingGpu}},
      {ts("Signal to stop (e.g. ctrl-c) detected"), line::Stage{ContributeStage::Stopping}},
      {ts("Starting game 12"), line::GameStarted{false}},
      {ts("Starting game 13 (rating)"), line::GameStarted{true}},
      {ts("Finished game 3 (training), uploaded sgf katago_contribute/kata1/sgfs/" + hex16 +
          ".sgf and training data katago_contribute/tdata/x.npz (12 rows)"),
       line::GameFinished{hex16, "katago_contribute/kata1/sgfs/" + hex16 + ".sgf", false}},
      {ts("Finished game 4 (rating), uploading sgf /home/a b/sgfs/AB.sgf"),
       line::GameFinished{"AB", "/home/a b/sgfs/AB.sgf", true}},
      {ts("Finished game 5, uploaded sgf /x/name-without-ext more"),
       line::GameFinished{"name-without-ext", "/x/name-without-ext", false}},
      {ts("Finished game 5, uploaded sgf /x/"), line::Unrecognised{}},
      {ts("Finished game 6"), line::Unrecognised{}},
      {ts("Finished game 7, uploaded sgf /d x/sgfs/C.sgf and training data /d x/sgfs/C.npz"),
       line::GameFinished{"C", "/d x/sgfs/C.sgf", false}},
      {ts("Beginning download of model https://x.org/networks/kata1-b18.bin.gz"),
       line::Download{"https://x.org/networks/kata1-b18.bin.gz", 0, 0}},
      {ts("Downloaded 100 / 200 bytes for model: https://x.org/n/kata1-b18.bin.gz"),
       line::Download{"kata1-b18", 100, 200}},
      {ts("Downloaded +100 / 200 bytes for model: kata1-b18.txt.gz"),
       line::Download{"kata1-b18", 100, 200}},
      {ts("Downloaded -1 / 200 bytes for model: kata1"), line::Unrecognised{}},
      {ts("Downloaded 100 / 200 bytes for model: https://x.org/n/"), line::Unrecognised{}},
      {ts("Downloaded 100 of 200 bytes for model: kata1"), line::Unrecognised{}},
      {ts("Done downloading 200 bytes for model: /m/kata1-b40.bin.gz"),
       line::Download{"kata1-b40", 200, 200}},
      {ts("Done downloading 99999999999999999999 bytes for model: a"), line::Unrecognised{}},
      {ts("Performance: in the last 10 seconds, 2048 nn evals (204.8/sec)"), line::Rate{204.8}},
      {ts("Performance: 2048 nn evals (fast/sec)"), line::Unrecognised{}},
      {ts("Performance: nothing"), line::Unrecognised{}},
      {ts("Server returned error 400: Please verify your EMAIL address first"),
       line::Refused{refusal::Email{}}},
      {ts("Server returned error 401: whatever"), line::Refused{refusal::Login{}}},
      {ts("Server returned error 403: Invalid Username or password"),
       line::Refused{refusal::Login{}}},
      {ts("Server returned error 403: bad credentials given"), line::Refused{refusal::Login{}}},
      {ts("Server returned error 500: Internal failure.  Did you verify the thing? more"),
       line::Refused{refusal::Server{500, "Internal failure."}}},
      {"Server returned error 502: Bad gateway",
       line::Refused{refusal::Server{502, "Bad gateway"}}},
      {ts("Server returned error abc: Testing loaded net"), line::Unrecognised{}},
      {ts("Server returned error 99999: x"), line::Unrecognised{}},
      {"libc++abi: terminating due to uncaught exception of type StringError: no such model",
       line::Refused{refusal::Other{"no such model"}}},
      {"terminating due to uncaught exception of type std::bad_alloc",
       line::Refused{refusal::Other{"std::bad_alloc"}}},
      {ts("ERROR: could not open file  "), line::Refused{refusal::Other{"could not open file"}}},
      {"ERROR: could not open file", line::Unrecognised{}},
      {"This version of KataGo was NOT compiled with support for distributed training",
       line::Refused{refusal::Unsupported{}}},
      {ts("Something else entirely"), line::Unrecognised{}},
      {"{not json", line::Unrecognised{}},
      {"{}", line::Unrecognised{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(contribute_line_parse(c.line), c.want);
  }
}

TEST(ContributeLines, SelfplayRecordOnTheClassifierRoad) {
  auto l = contribute_line_parse(fixture::selfplay_json() + " \r");
  // Must stop the test on failure, since std::get on another alternative throws.
  ASSERT_TRUE(std::holds_alternative<line::Selfplay>(l));
  // Refers into the variant above, which has to outlive these checks.
  const auto& m = std::get<line::Selfplay>(l).move;
  EXPECT_EQ(m.game_id, "G1");
  EXPECT_EQ(m.board_x_size, 9);
  EXPECT_EQ(m.turn_number, 2u);
  ASSERT_EQ(m.moves.size(), 2u);
  EXPECT_EQ(m.move.vertex, "C3");
  EXPECT_DOUBLE_EQ(m.rules.komi, 7.5);
  // The minimal record leaves out the optional keys, so from here on the checks pin their
  // defaults: empty lists, turn 0 and no ownership.
  EXPECT_TRUE(m.initial_stones.empty());
  EXPECT_EQ(m.initial_turn_number, 0u);
  EXPECT_TRUE(m.move_infos.empty());
  EXPECT_FALSE(m.ownership);
  // One leading space is enough to lose the record, though the trailing " \r" above was accepted.
  EXPECT_EQ(contribute_line_parse(" " + fixture::selfplay_json()),
            ContributeLine(line::Unrecognised{}));
}

// Unknown keys, even nested ones, are skipped, but a repeated known key, a wrong type or anything
// after the closing brace refuses the whole record.
TEST(ContributeLines, SelfplayRecordStrictness) {
  struct Case {
    std::string name;
    std::string text;
    bool ok;
  };
  using fixture::selfplay_json;
  // The numeric rows sit just past a limit: 256 does not fit 8 bits and 4294967296 is 2^32, one
  // more than 32 bits hold. A board size of 9.0 is refused although its value is whole, so
  // integers must be written as integers.
  const Case cases[] = {
      {"minimal", selfplay_json(), true},
      {"unknown keys skipped", selfplay_json(R"("extra":{"a":[1,2,{"b":null}]},)"), true},
      {"ownership null", selfplay_json(R"("ownership":null,)"), true},
      {"all optional",
       selfplay_json(
           R"("initialStones":[["B","D4"]],"initialTurnNumber":3,"moveInfos":[{"move":"C3","visits":3,"winrate":0.5,"scoreLead":1.0,"prior":0.1,"order":0,"pv":["C3"]}],"ownership":[0.5],"policy":[0.25],)"),
       true},
      {"duplicate key", selfplay_json(R"("gameId":"again",)"), false},
      {"board 256", selfplay_json("", R"("boardXSize":256)"), false},
      {"board fraction", selfplay_json("", R"("boardXSize":9.5)"), false},
      {"board 9.0", selfplay_json("", R"("boardXSize":9.0)"), false},
      {"turn negative", selfplay_json("", "", R"("turnNumber":-1)"), false},
      {"turn too large", selfplay_json("", "", R"("turnNumber":4294967296)"), false},
      {"wrong type", selfplay_json(R"("initialTurnNumber":"3",)"), false},
      {"no rootInfo", fixture::selfplay_json_without_root_info(), false},
      {"trailing text", selfplay_json() + " x", false},
      {"two objects", selfplay_json() + selfplay_json(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = parse_selfplay_line(c.text);
    // The message is read only when parsing failed, as a successful result holds no error.
    EXPECT_EQ(r.has_value(), c.ok) << (r ? "" : r.error().message);
  }
  // Picks the "all optional" row by position, so a row inserted before it would break the checks
  // below.
  auto all = parse_selfplay_line(cases[3].text);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->initial_turn_number, 3u);
  ASSERT_EQ(all->move_infos.size(), 1u);
  ASSERT_TRUE(all->policy);
  EXPECT_FLOAT_EQ((*all->policy)[0], 0.25f);
}

TEST(ContributeLines, SmallHelpers) {
  // Only the first ": " ends the timestamp; the second stays in the message.
  EXPECT_EQ(strip_timestamp("2024: x: y"), std::optional<std::string_view>("x: y"));
  // A colon and space are not enough: the text before them must pass as a timestamp, which "x"
  // does not and "2024" does.
  EXPECT_EQ(strip_timestamp("x: y"), std::nullopt);
  EXPECT_EQ(strip_timestamp("2024 no colon"), std::nullopt);
  EXPECT_EQ(model_name("  a/b/c.bin.gz "), std::optional<std::string>("c"));
  // One suffix is removed, not every repeated one.
  EXPECT_EQ(model_name("c.bin.gz.bin.gz"), std::optional<std::string>("c.bin.gz"));
  EXPECT_EQ(model_name("a/"), std::nullopt);
  // The bytes are the UTF-8 forms of the ideographic space and the no-break space, which trimming
  // only ASCII blanks would leave in place.
  EXPECT_EQ(trim_unicode("\xE3\x80\x80 x\xC2\xA0"), "x");
}

// Gives each test an empty directory of its own and deletes it afterwards, even when an assertion
// ended the test early.
class ResultFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running in parallel out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro-result-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left; a missing directory is no
    // error here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    auto p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the path is returned. Binary mode stops newline translation.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::filesystem::path dir_;
};

TEST_F(ResultFiles, ReadResult) {
  struct Case {
    std::string name;
    std::string bytes;
    std::optional<std::string> want;
  };
  // The result is trimmed, so " B+R " gives "B+R" and a blank one counts as none. In the latin1
  // row the lone byte E9 is not valid UTF-8, and the file yields nothing although its RE is well
  // formed.
  const Case cases[] = {
      {"won.sgf", "(;GM[1]SZ[9]RE[ B+R ];B[cc])", "B+R"},
      {"blank.sgf", "(;GM[1]SZ[9]RE[  ];B[cc])", std::nullopt},
      {"none.sgf", "(;GM[1]SZ[9];B[cc])", std::nullopt},
      {"latin1.sgf", "(;GM[1]SZ[9]PB[\xE9]RE[W+1.5])", std::nullopt},
      {"garbage.sgf", "not a record at all", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_result(write(c.name, c.bytes)), c.want);
  }
  // A missing file and a directory both give an empty result, not an exception.
  EXPECT_EQ(read_result(dir_ / "missing.sgf"), std::nullopt);
  EXPECT_EQ(read_result(dir_), std::nullopt);
}

TEST_F(ResultFiles, RecordPathsStayInsideTheContributeFolder) {
  auto inside = dir_ / "c" / "kata1" / "sgfs";
  std::filesystem::create_directories(inside);
  std::ofstream(inside / "A.sgf") << "(;RE[B+1])";
  auto outside = write("outside.sgf", "(;RE[B+1])");
  // The link's own path lies inside the folder but its target does not, so it is refused only if
  // links are resolved before the comparison.
  std::filesystem::create_symlink(outside, inside / "link.sgf");
  auto base = dir_ / "c";
  // A relative path is taken from the base folder, and an absolute one is accepted too. The
  // expected value is canonical because the temporary directory may itself be reached through a
  // link.
  EXPECT_EQ(record_inside("kata1/sgfs/A.sgf", base), std::filesystem::canonical(inside / "A.sgf"));
  EXPECT_EQ(record_inside(inside / "A.sgf", base), std::filesystem::canonical(inside / "A.sgf"));
  // This file exists, so the refusal comes from its place outside the base and not from a failed
  // lookup.
  EXPECT_EQ(record_inside("../outside.sgf", base), std::nullopt);
  EXPECT_EQ(record_inside(outside, base), std::nullopt);
  EXPECT_EQ(record_inside(inside / "link.sgf", base), std::nullopt);
  // A directory inside the base is still refused: the path must name a file.
  EXPECT_EQ(record_inside("kata1/sgfs", base), std::nullopt);
  EXPECT_EQ(record_inside("kata1/sgfs/missing.sgf", base), std::nullopt);
}

}  // namespace
}  // namespace tavro::contribute
