// The program as a file manager runs it: arguments, messages, exit status and output file.

#include "thumbnailer/program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "png_reader.h"
#include "run_program.h"

namespace fs = std::filesystem;

namespace tavro::thumbnailer {
namespace {

using testing::decode_png;
using testing::decode_png_file;
using testing::read_file;
using testing::run_program;

const std::string PROGRAM = TAVRO_THUMBNAILER_EXE;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavro-thumb-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& content) const {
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
    EXPECT_EQ(r.err, "tavro-thumbnailer: " + c.message + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(ProgramTest, ThumbnailOfEachOutcome) {
  const auto failure = thumbnail_of(PreviewReadFailure{"no game in the file"}, 256);
  ASSERT_FALSE(failure);
  EXPECT_EQ(failure.error(), ThumbnailError{ReadFailed{"no game in the file"}});
  const auto large = thumbnail_of(PreviewTooLarge{}, 256);
  ASSERT_FALSE(large);
  EXPECT_EQ(large.error(), ThumbnailError{TooLarge{}});
  const auto none = thumbnail_of(PreviewRecord{}, 256);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), ThumbnailError{NoPosition{}});
  for (auto [requested, side] : {std::pair{0u, 16u}, {1u, 16u}, {256u, 256u}, {100000u, 2048u}}) {
    const auto png = thumbnail_of(PreviewRecord{BoardPosition::empty(9, 9)}, requested);
    ASSERT_TRUE(png);
    const auto decoded = decode_png(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, side);
    EXPECT_EQ(decoded->height, side);
  }
}

TEST_F(ProgramTest, WriteOutputReplacesTheWholeFile) {
  const std::string out = write("out.png", std::string(100000, 'x'));
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  ASSERT_TRUE(write_output(out, bytes));
  EXPECT_EQ(read_file(out), bytes);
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
  const auto c = write_output(fifo, bytes);
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error(), fifo + ": No such device or address");
  // A full device: the write fails part-way and reports the system's text.
  if (fs::exists("/dev/full")) {
    const auto d = write_output("/dev/full", bytes);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error(), "/dev/full: No space left on device");
  }
}

}  // namespace
}  // namespace tavro::thumbnailer
