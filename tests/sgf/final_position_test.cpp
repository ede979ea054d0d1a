/*
 * Exercises the reading of a game record down to its final board, from two sides. The file tests
 * put real directory entries under a scratch folder and hand their paths to read_record; the
 * others pass text straight to import_bytes and look at the summary and the optional position it
 * returns. The replay tests import a record, then run final_position and
 * final_position_through_game on its first game's root and require the same board, last move or
 * error from both. A record can therefore succeed with a summary and still have no position, which
 * is why tests check the two separately.
 */
#include "sgf/final_position.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "support/files.h"
#include "support/shared_data.h"

namespace tavro::sgf {
namespace {

namespace fs = std::filesystem;
using final_position::import_bytes;
using final_position::read_record;

// Gives a test its own folder on disk. GoogleTest builds a fresh fixture object per test, so dir
// is never shared between two of them.
class FinalPositionFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id keeps parallel runs of the binary apart, and the test name keeps tests within
    // one run apart.
    dir = fs::temp_directory_path() /
          ("tavro-fp-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  // Runs after a failed ASSERT too, so a fatal failure in the body does not leave the folder
  // behind.
  void TearDown() override { fs::remove_all(dir); }
  fs::path write(std::string const& name, std::string const& bytes) {
    auto p = dir / name;
    // The stream is a temporary that is destroyed at the end of this statement, so the bytes are
    // flushed and the file closed before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
};

TEST_F(FinalPositionFiles, FolderIsNotAFile) {
  auto r = read_record(dir);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), PreviewError{preview_error::NotAFile{}});
}

TEST_F(FinalPositionFiles, FifoIsNotAFileAndNeverHangs) {
  auto fifo = dir / "pipe.sgf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A plain blocking open of a FIFO for reading waits until some process opens it for writing, and
  // none does here. The read runs on another thread so that the test can put a time limit on it.
  auto fut = std::async(std::launch::async, [&] { return read_record(fifo); });
  ASSERT_EQ(fut.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  auto r = fut.get();
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), PreviewError{preview_error::NotAFile{}});
}

TEST_F(FinalPositionFiles, MissingFileIsIo) {
  auto r = read_record(dir / "missing.sgf");
  ASSERT_FALSE(r.has_value());
  ASSERT_TRUE(std::holds_alternative<preview_error::Io>(r.error()));
  EXPECT_EQ(std::get<preview_error::Io>(r.error()).message, "No such file or directory");
}

TEST_F(FinalPositionFiles, SizeLimit) {
  // A record padded with spaces to exactly 16 MiB is read; one byte more is too large.
  std::string record = "(;GM[1]SZ[19];B[pd])";
  auto exact = dir / "exact.sgf";
  {
    // The inner block closes the stream before the resize; bytes still in its buffer would
    // otherwise be written after the length was set.
    std::ofstream out(exact, std::ios::binary);
    out << record;
  }
  fs::resize_file(exact, PREVIEW_SIZE_LIMIT);  // the rest reads as zero bytes, skipped by the lexer
  auto r = read_record(exact);
  ASSERT_TRUE(r.has_value()) << to_string(r.error());
  ASSERT_TRUE(r->position.has_value());
  // Letters count from a = 0, column first: p is 15 and d is 3.
  EXPECT_EQ(r->position->last_move, (game::Point{15, 3}));
  fs::resize_file(exact, PREVIEW_SIZE_LIMIT + 1);
  auto big = read_record(exact);
  ASSERT_FALSE(big.has_value());
  EXPECT_EQ(big.error(), PreviewError{preview_error::TooLarge{}});
}

TEST_F(FinalPositionFiles, EmptyFileIsTheSgfReadersError) {
  auto r = read_record(write("empty.sgf", ""));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(),
            (PreviewError{preview_error::Import{ImportError{SgfError{SgfErrorKind::NoGames, 0}}}}));
}

TEST_F(FinalPositionFiles, ExtensionChoosesTheFormat) {
  // The colour and coordinates come from the STO lines: the last two numbers are zero-based, so
  // "15 15" is Point{15, 15}. The rank in "Kim(3D)" is split off the name.
  auto r = read_record(
      write("game.gib", "\\[GAMEBLACKNAME=Kim(3D)\\]\nSTO 0 1 1 3 3\nSTO 0 2 2 15 15\n"));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->summary.black, "Kim");
  EXPECT_EQ(r->summary.moves, 2u);
  ASSERT_TRUE(r->position.has_value());
  EXPECT_EQ(r->position->last_move, (game::Point{15, 15}));
}

TEST(FinalPosition, LastMoveAndPasses) {
  // The closing B[] is a pass: it counts as the third move but leaves no last point, although
  // stones were played before it.
  auto r = import_bytes("(;GM[1]SZ[9];B[ee];W[cc];B[])", std::nullopt);
  ASSERT_TRUE(r.has_value());
  ASSERT_TRUE(r->position.has_value());
  EXPECT_EQ(r->position->last_move, std::nullopt);
  EXPECT_EQ(r->position->board.width(), 9);
  EXPECT_EQ(r->summary.moves, 3u);
  auto m = import_bytes("(;GM[1]SZ[9];B[ee];W[cc](;B[dd]))", "sgf");
  EXPECT_EQ(m->position->last_move, (game::Point{3, 3}));
}

TEST(FinalPosition, SetupOnly) {
  auto r = import_bytes("(;GM[1]SZ[9]AB[aa][bb]AW[cc])", std::nullopt);
  ASSERT_TRUE(r->position.has_value());
  EXPECT_EQ(r->position->last_move, std::nullopt);
  EXPECT_EQ(r->position->board.at(game::Point{0, 0}), game::cell_value(game::Color::Black));
  EXPECT_EQ(r->position->board.at(game::Point{2, 2}), game::cell_value(game::Color::White));
}

TEST(FinalPosition, OtherGameGivesSummaryWithoutBoard) {
  auto r = import_bytes("(;GM[2]PB[Kim])", std::nullopt);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->summary.black, "Kim");
  EXPECT_FALSE(r->position.has_value());
  // Calling the replay directly shows the reason that import_bytes leaves out: the error carries
  // the GM value as text.
  auto e = final_position::final_position(SgfNode(game::PropertyList{{"GM", {"2"}}}));
  ASSERT_FALSE(e.has_value());
  EXPECT_EQ(e.error(), game::GameError{game::game_error::UnsupportedGame{"2"}});
}

TEST(FinalPosition, HandicapFourGivesFourStones) {
  auto r = import_bytes("(;GM[1]SZ[19]HA[4])", std::nullopt);
  ASSERT_TRUE(r->position.has_value());
  auto const& b = r->position->board;
  int black = 0;
  for (std::uint8_t y = 0; y < 19; ++y)
    for (std::uint8_t x = 0; x < 19; ++x)
      if (b.at(game::Point{x, y}) == game::cell_value(game::Color::Black)) ++black;
  EXPECT_EQ(black, 4);
  // Together with the count of 4, finding black on these four points proves that there is no black
  // stone elsewhere.
  for (auto p : {game::Point{3, 3}, game::Point{15, 15}, game::Point{3, 15}, game::Point{15, 3}})
    EXPECT_EQ(b.at(p), game::cell_value(game::Color::Black));
}

// The replay on one board gives what the whole game tree gives at the end of the main line.
void expect_replay_equals_tree(SgfNode const& root, std::string const& what) {
  auto fast = final_position::final_position(root);
  auto full = final_position::final_position_through_game(root);
  // A fatal assertion returns from this helper alone, so the caller's loop goes on to the next
  // record. It also guards the dereferences below, since past this point both results hold a value
  // or both hold an error.
  ASSERT_EQ(fast.has_value(), full.has_value()) << what;
  if (!fast) {
    EXPECT_EQ(fast.error(), full.error()) << what;
    return;
  }
  EXPECT_EQ(fast->board, full->board) << what;  // cells, captures, ko point, hash
  EXPECT_EQ(fast->last_move, full->last_move) << what;
}

TEST(FinalPositionReplay, EqualsTheGameTreeOnEdgeCases) {
  // In the ko records W[aa] fills the last liberty of the black stone on ba, whose other
  // neighbours ca and bb are white, and captures it. The final B[ba] would take aa straight back,
  // as aa then has ba as its sole liberty.
  const char* const records[] = {
      "(;GM[1]SZ[9];B[ee];W[cc];B[])",                            // pass last
      "(;GM[1]SZ[19];B[tt])",                                     // tt is a pass on 19
      "(;GM[1]SZ[21];B[tt])",                                     // but a point on 21
      "(;GM[1]SZ[9]AB[aa][bb]AW[cc])",                            // setup only
      "(;GM[1]SZ[9]AB[ab:cd]AW[ee];AE[ab]B[ab])",                 // compressed lists, AE
      "(;GM[1]SZ[19]HA[4])",                                      // handicap placed
      "(;GM[1]SZ[19]HA[2];B[dd];W[pp])",                          // record places black
      "(;GM[1]SZ[19]HA[3];W[pp])",                                // handicap then white
      "(;GM[1]SZ[13]HA[9]AB[aa];W[cc])",                          // its own black stones
      "(;GM[1]SZ[5];B[ba];W[aa];B[ab])",                          // capture in the corner
      "(;GM[1]SZ[5];B[ba];W[ca];B[ab];W[bb];B[da];W[aa];B[ba])",  // ko, then retake refused
      "(;GM[1]SZ[5]RU[Chinese];B[ba];W[ca];B[ab];W[bb];B[da];W[aa];B[ba])",
      "(;GM[1]SZ[5];B[cc];W[cc])",                  // onto a stone: forced
      "(;GM[1]SZ[5]AB[ba][ab];W[aa])",              // suicide: forced
      "(;GM[1]SZ[9];B[zz];W[ee])",                  // unreadable move
      "(;GM[1]SZ[9];B[ee]W[dd])",                   // B wins over W
      "(;GM[1]SZ[9];B[ee](;W[dd])(;W[cc];B[aa]))",  // first child continues
      "(;GM[1]SZ[9]B[ee];W[ff])",                   // a move in the root
      "(;GM[1]SZ[7:5];B[fd];W[ad])",                // rectangular
      "(;GM[2]SZ[9])",                              // not Go
      "(;GM[1]SZ[30];B[aa])",                       // too large
      "(;GM[ 1 ]SZ[9];B[aa])",
      "(;GM[1]SZ[9]RU[AGA];B[aa];W[ba];B[];W[];B[bb])",
      "(;SZ[0];B[aa])",  // sizes at the limits
      "(;SZ[1];B[aa];W[aa])",
      "(;SZ[25:2];B[ya];W[yb])",
      "(;SZ[x];B[aa])",
  };
  for (std::string_view text : records) {
    auto parsed = import::import_records(text, import::sniff_format(text, "sgf"));
    ASSERT_TRUE(parsed.has_value()) << text;
    ASSERT_FALSE(parsed->games.empty()) << text;
    expect_replay_equals_tree(parsed->games.front(), std::string(text));
  }
}

// Every real record at hand, of every format (handicaps, setups, captures, passes, GIB, NGF,
// UGF, encodings).
TEST(FinalPositionReplay, EqualsTheGameTreeOnRealRecords) {
  // The records are optional test data, so a checkout without them skips the test and does not
  // fail it.
  const fs::path records = tavro::testing::shared_dir("records");
  if (!fs::is_directory(records)) GTEST_SKIP() << "no records at " << records;
  int compared = 0;
  for (auto const& entry : fs::recursive_directory_iterator(records)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    const std::string bytes = tavro::testing::read_file(entry.path());
    auto ext = entry.path().extension().string();
    // Stays empty for a file without an extension, which leaves the format to be told from the
    // bytes. Otherwise the leading dot is dropped, so ".gib" becomes "gib". The view points into
    // ext, which has to outlive the sniff_format call.
    std::optional<std::string_view> extension;
    if (ext.size() > 1) extension = std::string_view(ext).substr(1);
    auto parsed = import::import_records(bytes, import::sniff_format(bytes, extension));
    // A file that does not import has no tree to compare and is passed over without a failure.
    if (!parsed || parsed->games.empty()) continue;
    expect_replay_equals_tree(parsed->games.front(), entry.path().string());
    ++compared;
  }
  // Keeps the test from passing on next to nothing: if imports broke broadly, the skips above
  // would hide it, but fewer than 101 comparisons fail here.
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tavro::sgf
