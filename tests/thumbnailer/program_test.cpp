// The program as a file manager runs it: arguments, messages, exit status and output file.

#include "thumbnailer/program.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "png_reader.h"
#include "run_program.h"
#include "sgf/final_position.h"
#include "support/files.h"
#include "support/shared_data.h"
#include "thumbnailer/draw.h"
#include "thumbnailer/record_reader.h"

namespace fs = std::filesystem;

namespace tavro::thumbnailer {
namespace {

using tavro::testing::read_file;
using testing::decode_png;
using testing::decode_png_file;
using testing::DecodedPng;
using testing::run_program;

// Runs the built thumbnailer on records written to a folder of the test's own, then checks exit
// status, both output streams and the picture file. Other tests call the functions behind it
// directly, such as thumbnail_of, write_output and draw_board, to reach outcomes that are awkward
// to cause from outside. Pictures are read back with decode_png_file and compared with a layout or
// a position computed here. The resource limit tests run in child processes, because a limit
// applies to the whole process that sets it.
const std::string PROGRAM = TAVRO_THUMBNAILER_EXE;

// Gives each test an empty folder named after the process and the test, such as
// tavro-thumb-4242-RealRecords, so that test processes running side by side do not share files.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavro-thumb-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by a killed run can carry the same process number; clearing it first keeps old
    // files from deciding a result. A missing folder is no error here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& content) const {
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the path is returned and a call can stand directly in an argument list. Binary mode
    // and the string's own length keep line ends and NUL bytes as given.
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return path(name);
  }

  fs::path dir_;
};

TEST_F(ProgramTest, ArgumentErrorsPrintOneLineAndTouchNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string out = path("out.png");
  const std::string usage = "usage: tavro-thumbnailer [-s SIZE] INPUT OUTPUT.png";
  // 4294967296 is 2^32, one more than 32 unsigned bits hold, and it is refused like text rather
  // than wrapped to 0. A bad number is reported before a missing path, as the last case shows, and
  // a trailing -s is named by its long spelling.
  const Case cases[] = {
      {{}, usage},
      {{"in.sgf"}, usage},
      {{"in.sgf", out, "third"}, usage},
      {{"in.sgf", out, "-s"}, "--size wants a number of pixels"},
      {{"-s", "12ab", "in.sgf", out}, "not a number of pixels: 12ab"},
      {{"-s", "-5", "in.sgf", out}, "not a number of pixels: -5"},
      {{"--size", "", "in.sgf", out}, "not a number of pixels: "},
      {{"in.sgf", "-s", "4294967296", out}, "not a number of pixels: 4294967296"},
      {{"-s", "x", "only-one-path"}, "not a number of pixels: x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto r = run_program(PROGRAM, c.args);
    EXPECT_EQ(r.exit_status, 1);
    // Comparing the whole stream, newline included, also proves that nothing else was printed.
    EXPECT_EQ(r.err, "tavro-thumbnailer: " + c.message + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(ProgramTest, ThumbnailOfEachOutcome) {
  const auto failure = thumbnail_of(PreviewReadFailure{"no game in the file"}, 256);
  ASSERT_FALSE(failure);
  EXPECT_EQ(failure.error(), ThumbnailError{thumbnail_error::Read{"no game in the file"}});
  const auto large = thumbnail_of(PreviewTooLarge{}, 256);
  ASSERT_FALSE(large);
  EXPECT_EQ(large.error(), ThumbnailError{thumbnail_error::TooLarge{}});
  // A default PreviewRecord was read without trouble but has no position, which is an error of its
  // own and not a read failure.
  const auto none = thumbnail_of(PreviewRecord{}, 256);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), ThumbnailError{thumbnail_error::NoPosition{}});
  // The requested side is brought into the range 16 to 2048: 0 and 1 become 16, 256 stays, 100000
  // becomes 2048.
  for (auto [requested, side] : {std::pair{0u, 16u}, {1u, 16u}, {256u, 256u}, {100000u, 2048u}}) {
    const auto png = thumbnail_of(PreviewRecord{BoardPosition::empty(9, 9)}, requested);
    ASSERT_TRUE(png);
    const auto decoded = decode_png(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, side);
    EXPECT_EQ(decoded->height, side);
  }
}

// An existing file is written over: nothing of it is left, whether it was longer, shorter or
// as long as the new bytes.
TEST_F(ProgramTest, WriteOutputReplacesTheWholeFile) {
  struct Case {
    std::size_t before, after;
  };
  // Going from 100000 bytes to 3 would leave a tail of x if the old file were not cut; 3 to 5000
  // has to grow it, and equal sizes would hide a missing cut.
  for (const auto& c : {Case{100000, 3}, Case{3, 5000}, Case{4096, 4096}, Case{0, 10}}) {
    const std::string out = write("out.png", std::string(c.before, 'x'));
    std::vector<std::uint8_t> bytes(c.after);
    // The pattern repeats every 251 bytes, which does not divide the usual block sizes, so a block
    // written at the wrong offset differs from the expected bytes: offset 4096 holds 80, not 0.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    ASSERT_TRUE(write_output(out, bytes)) << c.before << " -> " << c.after;
    EXPECT_EQ(read_file<std::vector<std::uint8_t>>(out), bytes) << c.before << " -> " << c.after;
  }
}

// A write cut short (here by a file size limit, as a full disk would) leaves no torn picture.
TEST_F(ProgramTest, WriteCutShortLeavesNoPartialFile) {
  const std::string out = path("out.png");
  const std::vector<std::uint8_t> bytes(4096, 7);
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Passing the file size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead, whose text is "File too large".
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without privileges. 4096 bytes against a limit of 1000 makes the write stop part-way.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // No check stands between this call and the two restoring ones: a failed ASSERT would leave the
  // test at once, and later tests would run under the 1000-byte limit.
  const auto written = write_output(out, bytes);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), out + ": File too large");
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(ProgramTest, WriteOutputFailuresNameThePathAndTheSystemText) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  const std::string missing = path("no-such-folder/out.png");
  const auto a = write_output(missing, bytes);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error(), missing + ": No such file or directory");
  const auto b = write_output(dir_.string(), bytes);
  ASSERT_FALSE(b);
  EXPECT_EQ(b.error(), dir_.string() + ": Is a directory");
  // A pipe nobody reads fails at once rather than waiting.
  const std::string fifo = path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // "No such device or address" is ENXIO, which opening a pipe for writing gives when the open is
  // non-blocking and there is no reader. A blocking open would hang here.
  const auto c = write_output(fifo, bytes);
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error(), fifo + ": No such device or address");
  // A full device: the write fails part-way and reports the system's text.
  if (fs::exists("/dev/full")) {
    // Opening /dev/full succeeds and writing to it fails with ENOSPC, so this reaches the error
    // path after the open, unlike the cases above.
    const auto d = write_output("/dev/full", bytes);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error(), "/dev/full: No space left on device");
  }
}

// Small records of each format, made here.
const std::string SGF_WITH_CAPTURE = "(;GM[1]FF[4]SZ[9];B[ba];W[aa];B[ab];W[ee])";
const std::string GIB_RECORD =
    "\\HS\r\n\\[GAMEBLACKNAME=Kim(3D)\\]\r\n\\[GAMEWHITENAME=Lee(2D)\\]\r\n"
    "\\[GAMEINFOMAIN=GRLT:0,ZIPSU:35,GONGJE:65\\]\r\n\\HE\r\n\\GS\r\n"
    "INI 0 1 0 &4\r\nSTO 0 2 1 3 15\r\nSTO 0 3 2 15 3\r\nSTO 0 4 1 16 16\r\n\\GE\r\n";
// Eleven header lines stand before the first PM line, exactly the least the NGF reader asks for;
// with fewer the record is refused as malformed.
const std::string NGF_RECORD =
    "Rated game\n9\nLee 2D\nKim 3D\nx\n0\n0\n6\n20240101\nx\nBlack wins by 0.5!\n"
    "PMABBDDDD\nPMACWFFFF\nPMADBGCCG\n";
const std::string UGF_RECORD =
    "[Header]\nSize=9\nPlayerB=Kim,3d\nPlayerW=Lee,2d\nHdcp=0,6.5\n[Data]\n"
    "CC,B1,1,0\nEE,W1,2,0\nGC,B1,3,0\n";

TEST_F(ProgramTest, ReadFailuresKeepTheirOwnWords) {
  struct Case {
    std::string name;
    std::string content;
    std::string message;
  };
  // The file name's extension picks the reader: the same "hello" is malformed GIB in one file and
  // malformed UGF in another. In open.sgf, byte 8 is the bracket that opens the unclosed value,
  // counting from 0. The last two files parse, but a 30 × 30 board and a game other than Go
  // (GM[3]) give no position, so their message comes from the drawing side.
  const Case cases[] = {
      {"empty.sgf", "", "NoGames at byte 0"},
      {"open.sgf", "(;GM[1]C[abc", "UnterminatedValue at byte 8"},
      {"short.ngf", "a\nb\nc\n", "malformed NGF: expected at least 11 header lines, found 3"},
      {"noise.gib", "hello", "malformed GIB: no header and no moves"},
      {"noise.ugf", "hello", "malformed UGF: no header and no moves"},
      {"huge-board.sgf", "(;GM[1]SZ[30];B[aa])", "the file holds no position to draw"},
      {"chess.sgf", "(;GM[3]SZ[8])", "the file holds no position to draw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run_program(PROGRAM, {write(c.name, c.content), path("out.png")});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "tavro-thumbnailer: " + c.message + "\n");
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
}

TEST_F(ProgramTest, FilesThatAreNotRecords) {
  // A folder, and a pipe nobody writes to: refused at once, never waited on.
  const std::string fifo = path("pipe.sgf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& input : {dir_.string(), fifo}) {
    const auto start = std::chrono::steady_clock::now();
    const auto r = run_program(PROGRAM, {input, path("out.png")}, 10);
    // Opening a pipe for reading normally waits for a writer, so a run that tried it would not be
    // back within this time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "tavro-thumbnailer: not a regular file\n");
  }
  const auto missing = run_program(PROGRAM, {path("missing.sgf"), path("out.png")});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err, "tavro-thumbnailer: No such file or directory\n");
  // 17 MiB, decided from the size without reading it.
  const std::string big = path("big.sgf");
  { std::ofstream(big) << SGF_WITH_CAPTURE; }
  // The file grows to 17825792 bytes, the added part reading as zeros. It still begins with a
  // valid game, so the refusal can only come from the size.
  fs::resize_file(big, 17u << 20);
  const auto large = run_program(PROGRAM, {big, path("out.png")});
  EXPECT_EQ(large.exit_status, 1);
  EXPECT_EQ(large.err, "tavro-thumbnailer: the file is larger than a preview reads\n");
  EXPECT_FALSE(fs::exists(path("out.png")));
}

TEST_F(ProgramTest, FailedRunLeavesAnExistingOutputUntouched) {
  const std::string out = write("out.png", "earlier picture");
  const std::string good = write("good.sgf", SGF_WITH_CAPTURE);
  // One case for each stage that can fail before writing: an empty record, a folder as input, a
  // bad size, an extra argument and a missing input. If the output were opened before the picture
  // is ready, these runs would empty it.
  const std::vector<std::vector<std::string>> failing = {
      {write("bad.sgf", ""), out}, {dir_.string(), out},       {"-s", "x", good, out},
      {good, out, "extra"},        {path("missing.sgf"), out},
  };
  for (const auto& args : failing) {
    const auto r = run_program(PROGRAM, args);
    EXPECT_EQ(r.exit_status, 1) << ::testing::PrintToString(args);
    EXPECT_EQ(read_file<std::vector<std::uint8_t>>(out),
              std::vector<std::uint8_t>(
                  {'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}));
  }
}

TEST_F(ProgramTest, OutputInAMissingFolder) {
  const std::string out = path("no-such-folder/out.png");
  // The record is good, so the run gets as far as writing, and the message is that of write_output
  // behind the program's name.
  const auto r = run_program(PROGRAM, {write("good.sgf", SGF_WITH_CAPTURE), out});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.err, "tavro-thumbnailer: " + out + ": No such file or directory\n");
}

TEST_F(ProgramTest, WritesThePictureAtTheClampedSize) {
  const std::string input = write("game.sgf", SGF_WITH_CAPTURE);
  struct Case {
    std::vector<std::string> size_args;
    std::uint32_t side;
  };
  // Without a size the side is 256. A leading plus is accepted, while the argument test above has
  // -5 refused.
  const Case cases[] = {{{}, 256},
                        {{"-s", "0"}, 16},
                        {{"-s", "1"}, 16},
                        {{"--size", "+64"}, 64},
                        {{"-s", "100000"}, 2048}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.size_args));
    // Before the paths, between them and after them.
    for (int where = 0; where < 3; ++where) {
      std::vector<std::string> args{input, path("out.png")};
      // The option goes in at index 0, 1 or 2 of the two paths. With no option there is nothing to
      // move, so that case runs once and leaves the loop below.
      args.insert(args.begin() + (c.size_args.empty() ? 0 : where), c.size_args.begin(),
                  c.size_args.end());
      const auto r = run_program(PROGRAM, args);
      ASSERT_EQ(r.exit_status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.out, "");
      const auto png = decode_png_file(path("out.png"));
      ASSERT_TRUE(png);
      EXPECT_EQ(png->width, c.side);
      EXPECT_EQ(png->height, c.side);
      EXPECT_EQ(png->colour_type, 6);
      EXPECT_EQ(png->bit_depth, 8);
      // Without this, a run that wrote nothing would be judged by the picture of the run before.
      fs::remove(path("out.png"));
      if (c.size_args.empty()) break;
    }
  }
}

// Draws the record through the program and checks the pixel at every point's centre against
// the final position the record reader gives.
void expect_stones_where_the_record_has_them(const std::string& input, const std::string& output,
                                             std::uint32_t size = 256) {
  // The trace names the record in each failure message. A failed ASSERT returns from this function
  // only, so a caller looping over records goes on with the next one.
  SCOPED_TRACE(input);
  // The expected board comes from the record reader itself, so a mistake in parsing would not show
  // here; what is checked is that the picture agrees with the position.
  const auto read = sgf::final_position::read_record(input);
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->position);
  const auto& board = read->position->board;
  const auto r = run_program(PROGRAM, {"-s", std::to_string(size), input, output});
  ASSERT_EQ(r.exit_status, 0) << r.err;
  const auto png = decode_png_file(output);
  ASSERT_TRUE(png);
  // The layout must be made for the clamped side, the one the program draws at. With the raw size,
  // the computed centres would miss the drawn ones whenever the size is out of range.
  const auto layout = layout_for(board.width(), board.height(), clamp_side(size));
  ASSERT_TRUE(layout);
  // Each colour channel may differ by up to 3 levels: for a black stone's red of 30, 33 passes and
  // 34 does not. Alpha must be exactly 255. The last stone passes as well, since its ring leaves
  // the centre free.
  const auto is = [](DecodedPng::Pixel p, Rgba8 c) {
    return std::abs(p.r - c.r) <= 3 && std::abs(p.g - c.g) <= 3 && std::abs(p.b - c.b) <= 3 &&
           p.a == 255;
  };
  int stones = 0;
  for (std::uint8_t y = 0; y < board.height(); ++y) {
    for (std::uint8_t x = 0; x < board.width(); ++x) {
      const auto [cx, cy] = layout->centre(x, y);
      const auto pixel = png->at(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy));
      const std::uint8_t value = board.at(game::Point{x, y});
      if (value == 1) {
        EXPECT_TRUE(is(pixel, BLACK_STONE_COLOUR)) << int{x} << "," << int{y};
      } else if (value == 2) {
        EXPECT_TRUE(is(pixel, WHITE_STONE_COLOUR)) << int{x} << "," << int{y};
      } else {
        // An empty point may show a line, a star point or bare board, so the check only rules out
        // the two stone colours.
        EXPECT_FALSE(is(pixel, BLACK_STONE_COLOUR) || is(pixel, WHITE_STONE_COLOUR))
            << int{x} << "," << int{y};
      }
      stones += value != 0;
    }
  }
  // An empty board would pass the loop without testing a single stone, so callers must bring
  // records that end with stones on the board.
  EXPECT_GT(stones, 0);
}

TEST_F(ProgramTest, StonesOfEachFormatAreWhereTheFinalPositionHasThem) {
  const std::pair<const char*, const std::string*> records[] = {
      {"capture.sgf", &SGF_WITH_CAPTURE},
      {"game.gib", &GIB_RECORD},
      {"game.ngf", &NGF_RECORD},
      {"game.ugf", &UGF_RECORD},
  };
  // All four records go to the same output path, so from the second on the program also writes
  // over an earlier picture.
  for (const auto& [name, content] : records) {
    expect_stones_where_the_record_has_them(write(name, *content), path("out.png"));
  }
}

TEST_F(ProgramTest, CapturedStonesAreGoneAndTheLastMoveIsRinged) {
  const auto layout = *layout_for(9, 9, 512);
  // Searches the upper left quarter of the ring row by row for the first pixel whose centre is
  // within 0.3 of the ring's radius. It must also be more than 3 pixels away from the point in
  // both directions, which keeps it off the grid lines through the point.
  const auto ring_pixel = [&layout](std::uint8_t x, std::uint8_t y) {
    const auto [cx, cy] = layout.centre(x, y);
    // A pixel whose centre lies on the ring's middle circle is fully inside the ring.
    for (int py = static_cast<int>(cy - layout.ring_radius) - 1; py <= static_cast<int>(cy); ++py) {
      for (int px = static_cast<int>(cx - layout.ring_radius) - 1; px <= static_cast<int>(cx);
           ++px) {
        const float dx = static_cast<float>(px) + 0.5F - cx;
        const float dy = static_cast<float>(py) + 0.5F - cy;
        if (std::abs(std::sqrt(dx * dx + dy * dy) - layout.ring_radius) < 0.3F &&
            std::abs(dx) > 3 && std::abs(dy) > 3) {
          return std::pair{static_cast<std::uint32_t>(px), static_cast<std::uint32_t>(py)};
        }
      }
    }
    // Reached only if no pixel fits. The corner of the picture lies outside the stones, so the
    // colour checks then fail instead of passing by chance.
    return std::pair{0u, 0u};
  };
  const auto draw = [this](const std::string& record) {
    const auto r = run_program(PROGRAM, {"-s", "512", write("g.sgf", record), path("out.png")});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    return *decode_png_file(path("out.png"));
  };
  // Samples a quarter cell right and down from the point: clear of the grid lines, yet near enough
  // to fall on a stone if there is one. The colour must match exactly, because plain board has no
  // edge to blend with.
  const auto centre_is_board = [&layout](const DecodedPng& png, std::uint8_t x, std::uint8_t y) {
    const auto [cx, cy] = layout.centre(x, y);
    const auto p = png.at(static_cast<std::uint32_t>(cx + layout.cell / 4),
                          static_cast<std::uint32_t>(cy + layout.cell / 4));
    return p.r == BOARD_COLOUR.r && p.g == BOARD_COLOUR.g && p.b == BOARD_COLOUR.b && p.a == 255;
  };
  // White at aa is captured; white's last move at ee is ringed in the black-stone colour.
  const auto captured = draw(SGF_WITH_CAPTURE);
  // Letters give column, then row, so ba is (1, 0) and ab is (0, 1). These two black stones take
  // both liberties of the white stone in the corner at aa.
  EXPECT_TRUE(centre_is_board(captured, 0, 0));
  EXPECT_FALSE(centre_is_board(captured, 1, 0));
  // The three records here end with their last stone at ee, point (4, 4), on the same board size,
  // so one ring pixel serves for all of them.
  auto [rx, ry] = ring_pixel(4, 4);
  auto p = captured.at(rx, ry);
  EXPECT_EQ((std::array{p.r, p.g, p.b}), (std::array{30, 30, 32}));
  // Black's last move: a ring in the white-stone colour.
  const auto black_last = draw("(;GM[1]SZ[9];W[aa];B[ee])");
  p = black_last.at(rx, ry);
  EXPECT_EQ((std::array{p.r, p.g, p.b}), (std::array{236, 234, 228}));
  // A pass at the end: no ring.
  const auto passed = draw("(;GM[1]SZ[9];W[aa];B[ee];W[])");
  // With no ring, the same pixel shows the black stone itself, hence the black-stone colour where
  // the picture before had the ring's light one.
  p = passed.at(rx, ry);
  EXPECT_EQ((std::array{p.r, p.g, p.b}), (std::array{30, 30, 32}));
}

TEST_F(ProgramTest, RootOnlyAndSeveralGames) {
  // Only a root: the empty board of its size (13 × 13 has a star point at the centre).
  const auto root_only =
      run_program(PROGRAM, {write("root.sgf", "(;GM[1]SZ[13]PB[a])"), path("a.png")});
  ASSERT_EQ(root_only.exit_status, 0) << root_only.err;
  auto expected = draw_position(BoardPosition::empty(13, 13), 256);
  ASSERT_TRUE(expected);
  // Comparing whole pixel buffers covers the grid, the star points and the board's edges, not just
  // the stones.
  EXPECT_EQ(decode_png_file(path("a.png"))->rgba, expected->rgba);
  // Several games: the first is drawn.
  const auto several = run_program(
      PROGRAM, {write("two.sgf", "(;GM[1]SZ[9];B[cc])(;GM[1]SZ[19];B[dd];W[pp])"), path("b.png")});
  ASSERT_EQ(several.exit_status, 0) << several.err;
  auto first = BoardPosition::empty(9, 9);
  // Points are stored row after row: cc is column 2, row 2, so index 2 * 9 + 2 = 20, and 1 stands
  // for black.
  first.points[2 * 9 + 2] = 1;
  // The last move has to be set too, or the expected picture would lack the ring that the program
  // draws.
  first.last_move = std::pair<std::uint8_t, std::uint8_t>{2, 2};
  expected = draw_position(first, 256);
  EXPECT_EQ(decode_png_file(path("b.png"))->rgba, expected->rgba);
}

// Whatever the file holds, the run ends with a PNG or with one line on standard error and
// status 1, never with a crash, a hang or a partly written picture.
TEST_F(ProgramTest, AnyFileGivesAPictureOrOneLine) {
  // The seed is fixed and the sequence of mt19937 is laid down by the standard, so a failing file
  // can be made again by running the test again.
  std::mt19937 rng(1234);
  const auto random_bytes = [&rng](std::size_t n) {
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    return bytes;
  };
  const auto repeat = [](const std::string& unit, std::size_t n) {
    std::string out;
    out.reserve(unit.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += unit;
    return out;
  };
  // The long files aim at limits: deep.sgf opens 50000 variations without closing one, which would
  // exhaust the stack of a reader that recursed for each level, and huge-value.sgf has a comment
  // of 1 MiB. Strings with NUL bytes are built with an explicit length, as they would otherwise
  // end at the first NUL.
  std::vector<std::pair<std::string, std::string>> files = {
      {"random.sgf", random_bytes(100000)},
      {"random.gib", random_bytes(5000)},
      {"random.ngf", random_bytes(5000)},
      {"random.ugf", random_bytes(5000)},
      {"random.bin", random_bytes(5000)},
      {"deep.sgf", repeat("(;", 50000)},
      {"deep-closed.sgf", "(;GM[1]" + repeat("(;B[aa]", 20000) + repeat(")", 20000) + ")"},
      {"wide.sgf", "(;GM[1]SZ[19]" + repeat("(;B[aa])", 20000) + ")"},
      {"long.sgf", "(;GM[1]SZ[19]" + repeat(";B[aa];W[bb];B[]", 5000) + ")"},
      {"nul.sgf", std::string("(;GM[1]\0SZ[9]\0;B[aa])", 22)},
      {"bad-utf8.sgf", "(;GM[1]SZ[9]PB[\xff\xfe\xc3\x28];B[cc])"},
      {"bom.sgf", "\xef\xbb\xbf(;GM[1]SZ[9];B[cc])"},
      {"utf16.sgf", std::string("\xff\xfe(\0;\0S\0Z\0[\0\x39\0]\0)\0", 18)},
      {"points-off-board.sgf", "(;GM[1]SZ[9];B[zz];W[ab];B[ii])"},
      {"odd-sizes.sgf", "(;GM[1]SZ[1])"},
      {"zero-size.sgf", "(;GM[1]SZ[0])"},
      {"rect.sgf", "(;GM[1]SZ[25:2];B[aa])"},
      {"setup.sgf", "(;GM[1]SZ[9]AB[aa][bb]AW[cc]AE[aa])"},
      {"huge-value.sgf", "(;GM[1]SZ[9]C[" + std::string(1 << 20, 'x') + "];B[cc])"},
      {"unbalanced.sgf", "(;GM[1]SZ[9];B[cc]))))((((;W[dd]"},
      {"ngf-letters.ngf", "a\n19\nw\nb\nx\n0\n0\n6\nd\nx\nr\nPMABBZZZZ\nPMACWAAAA\n"},
      {"gib-only-header.gib", "\\HS\n\\[GAMEBLACKNAME=\\]\n"},
      {"ugf-bad-data.ugf", "[Header]\nSize=300\n[Data]\nZZ,B1,1,0\n,,,\n"},
  };
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    // Each input has an output name of its own, so a file found after a failed run can only come
    // from that run.
    const std::string out = path("out-" + name + ".png");
    const auto start = std::chrono::steady_clock::now();
    const auto r = run_program(PROGRAM, {write(name, content), out}, 60);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(r.out, "");
    // The test does not say which files can be drawn. It accepts either outcome but checks it in
    // full: a quiet run with a complete picture, or status 1 with a message and no file.
    if (r.exit_status == 0) {
      EXPECT_EQ(r.err, "");
      const auto png = decode_png_file(out);
      ASSERT_TRUE(png) << "not a complete PNG";
      EXPECT_EQ(png->width, 256u);
    } else {
      EXPECT_EQ(r.exit_status, 1);
      EXPECT_TRUE(r.err.starts_with("tavro-thumbnailer: ")) << r.err;
      // One newline in total, together with the check that the text ends with one, means exactly
      // one line.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_TRUE(r.err.ends_with("\n"));
      EXPECT_FALSE(fs::exists(out));
    }
  }
  // Links: a loop, and a link to a folder.
  fs::create_symlink(path("loop-b"), path("loop-a"));
  // Each link points to the other, so opening either fails with ELOOP. A link may be made before
  // its target exists, which lets the first one be created.
  fs::create_symlink(path("loop-a"), path("loop-b"));
  fs::create_directory(path("folder"));
  fs::create_symlink(path("folder"), path("folder-link.sgf"));
  const auto loop = run_program(PROGRAM, {path("loop-a"), path("out.png")});
  EXPECT_EQ(loop.exit_status, 1);
  EXPECT_EQ(loop.err, "tavro-thumbnailer: Too many levels of symbolic links\n");
  // The link's name ends in .sgf, but the check follows the link and judges the folder behind it.
  const auto folder = run_program(PROGRAM, {path("folder-link.sgf"), path("out.png")});
  EXPECT_EQ(folder.exit_status, 1);
  EXPECT_EQ(folder.err, "tavro-thumbnailer: not a regular file\n");
}

// Real records of each format, when the shared collection is beside the checkout.
TEST_F(ProgramTest, RealRecords) {
  const fs::path records = tavro::testing::shared_dir("records/fixtures");
  if (!fs::is_directory(records)) GTEST_SKIP() << "no shared records at " << records;
  int tried = 0;
  for (const auto& entry : fs::directory_iterator(records)) {
    const auto ext = entry.path().extension().string();
    if (ext != ".sgf" && ext != ".gib" && ext != ".ngf" && ext != ".ugf" && ext != ".ugi") continue;
    const auto read = sgf::final_position::read_record(entry.path());
    // Records that cannot be read, have no position or end on an empty board are passed over,
    // since the helper would report each of these as a failure.
    if (!read || !read->position || read->position->board.is_empty()) continue;
    expect_stones_where_the_record_has_them(entry.path().string(), path("out.png"));
    ++tried;
  }
  // A folder that exists but holds no usable record must not count as a pass.
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace tavro::thumbnailer

namespace tavro::thumbnailer {
namespace {

TEST(ResourceLimitsDeathTest, TooMuchProcessorTimeEndsWithOneLine) {
  // In this style the child starts the test program afresh and runs only this test, which avoids
  // forking a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The loop never ends by itself, and its volatile variable keeps the compiler from removing it,
  // so only the limit can stop it. ExitedWithCode does not accept death by a signal: the program
  // has to catch the limit, print its line and exit with 1.
  EXPECT_EXIT(
      {
        limit_resources(ResourceLimits{1, 0});
        volatile std::uint64_t spin = 0;
        for (;;) spin = spin + 1;
      },
      ::testing::ExitedWithCode(1), "^tavro-thumbnailer: reading the file takes too long\n$");
}

TEST(ResourceLimitsDeathTest, AllocationsBeyondTheLimitFail) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "sanitizers need the address space";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The limit is 1 GiB and the vector asks for 2 GiB, so the allocation must throw. Status 1 is
  // reserved for that; if the memory is granted, the child exits with 2 or 3 and the test fails.
  EXPECT_EXIT(
      {
        limit_resources(ResourceLimits{0, std::uint64_t{1} << 30});
        try {
          std::vector<char> big(std::size_t{2} << 30, 1);
          std::_Exit(big[1] == 1 ? 2 : 3);
        } catch (const std::bad_alloc&) {
          // _Exit leaves without running destructors or exit handlers, so nothing else can change
          // the status.
          std::_Exit(1);
        }
      },
      ::testing::ExitedWithCode(1), "");
#endif
}

}  // namespace
}  // namespace tavro::thumbnailer

namespace tavro::thumbnailer {
namespace {

TEST(ReadErrorText, EachReadFailure) {
  namespace pe = sgf::preview_error;
  // Import errors wrap what the parser reported, and the text adds the byte offset or the format's
  // name. TooFewLines takes the number found first, then the number expected, while the sentence
  // gives them the other way round.
  const std::pair<sgf::PreviewError, std::string> cases[] = {
      {pe::NotAFile{}, "not a regular file"},
      {pe::Io{"Permission denied"}, "Permission denied"},
      {pe::Import{sgf::SgfError{sgf::SgfErrorKind::NoGames, 0}}, "NoGames at byte 0"},
      {pe::Import{sgf::SgfError{sgf::SgfErrorKind::UnterminatedValue, 812}},
       "UnterminatedValue at byte 812"},
      {pe::Import{sgf::Malformed{sgf::malformed::TooFewLines{3, 11}}},
       "malformed NGF: expected at least 11 header lines, found 3"},
      {pe::Import{sgf::Malformed{sgf::malformed::Empty{sgf::RecordFormat::UGF}}},
       "malformed UGF: no header and no moves"},
      {pe::NoGames{}, "no game in the file"},
  };
  for (const auto& [error, text] : cases) {
    EXPECT_EQ(read_error_text(error), text);
    // A failed read passed through preview_outcome must carry the same words as read_error_text,
    // so the two cannot drift apart.
    const auto outcome = preview_outcome(std::unexpected(error));
    ASSERT_TRUE(std::holds_alternative<PreviewReadFailure>(outcome));
    EXPECT_EQ(std::get<PreviewReadFailure>(outcome).text, text);
  }
  // Too large is an outcome of its own, with its own message.
  const auto large = draw_board(ReadOutcome(std::unexpected(pe::TooLarge{})), 256);
  ASSERT_FALSE(large);
  EXPECT_EQ(to_string(large.error()), "the file is larger than a preview reads");
}

}  // namespace
}  // namespace tavro::thumbnailer
