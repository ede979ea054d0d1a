/*
 * Checks the bounded reader and the file mapper on real files, comparing bytes on success and the
 * error's kind and errno value on failure. The fixture gives a test a directory of its own,
 * write() puts content there, and the test then reads or maps it under a byte limit. Reading and
 * mapping refuse the same paths but part on truncation: a read can be cut at the limit, a mapping
 * is refused.
 */
#include "base/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tavro::base::fileio::read_file;
using tavro::base::fileio::ReadError;
using tavro::base::fileio::ReadOptions;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; the test's name separates
    // the tests within one process.
    dir_ = fs::temp_directory_path() /
           ("tavro-fr-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a directory of this name, since process ids
    // come round again. A missing directory is no error here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& bytes) {
    fs::path p = dir_ / name;
    // The stream is a temporary, so it is flushed and closed when this statement ends, before a
    // caller reads the path. Opening it empties an existing file, which lets a test reuse a name.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  fs::path dir_;
};

TEST_F(FileReadTest, SizesAroundTheLimit) {
  struct Case {
    std::size_t size;
    std::uint64_t limit;
    bool ok;
  };
  // The limit is the largest size that still reads: 10 bytes pass a limit of 10, 11 do not, and a
  // limit of 0 admits just the empty file.
  const Case cases[] = {
      {0, 0, true},    {0, 10, true}, {9, 10, true},          {10, 10, true},
      {11, 10, false}, {1, 0, false}, {200000, 200000, true}, {200001, 200000, false},
  };
  for (const Case& c : cases) {
    const std::string bytes(c.size, 'x');
    auto p = write("f", bytes);
    auto got = read_file(p, c.limit);
    ASSERT_EQ(got.has_value(), c.ok) << c.size << " / " << c.limit;
    if (c.ok) {
      EXPECT_EQ(*got, bytes);
    } else {
      EXPECT_EQ(got.error().kind, ReadError::Kind::TooLarge);
      EXPECT_EQ(got.error().err, EFBIG);
    }
  }
}

TEST_F(FileReadTest, TruncateKeepsTheFirstBytes) {
  auto p = write("f", "0123456789");
  // With truncate set, a file over the limit is a success holding its first bytes: 10 bytes under
  // a limit of 4 give "0123".
  auto got = read_file(p, ReadOptions{.limit = 4, .truncate = true});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, "0123");
  got = read_file(p, ReadOptions{.limit = 10, .truncate = true});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, "0123456789");
}

TEST_F(FileReadTest, ReadsIntoAReusedBuffer) {
  auto p = write("f", "new");
  std::string bytes(100000, 'o');  // earlier, longer content
  // The 100000 old bytes must not survive behind the 3 new ones, so the buffer has to shrink to
  // what was read.
  ASSERT_TRUE(tavro::base::fileio::read_file_into(p, ReadOptions{.limit = 10}, bytes).has_value());
  EXPECT_EQ(bytes, "new");
  std::vector<char> chars;
  ASSERT_TRUE(tavro::base::fileio::read_file_into(p, ReadOptions{.limit = 3}, chars).has_value());
  EXPECT_EQ(std::string(chars.begin(), chars.end()), "new");
  auto over = tavro::base::fileio::read_file_into(p, ReadOptions{.limit = 2}, chars);
  ASSERT_FALSE(over.has_value());
  EXPECT_EQ(over.error().kind, ReadError::Kind::TooLarge);
}

TEST_F(FileReadTest, BinaryContentComesBackWhole) {
  // The length is given because a string built from the pointer alone would end at the NUL after
  // `a`.
  const std::string bytes("a\0b\xFF\r\n", 6);
  auto got = read_file(write("bin", bytes), 100);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, bytes);
}

TEST_F(FileReadTest, WhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder");
  write("plain", "x");
  fs::create_symlink(dir_ / "plain", dir_ / "link");
  fs::create_symlink(dir_ / "loop", dir_ / "loop");
  struct Case {
    fs::path path;
    ReadOptions options;
    ReadError::Kind kind;
    int err;
  };
  // ELOOP stands under two kinds, so the errno value alone does not settle the kind: a link
  // refused by no_follow is NotRegular, a link that never resolves is Io.
  const Case cases[] = {
      {dir_ / "missing", {.limit = 10}, ReadError::Kind::NotFound, ENOENT},
      {dir_ / "plain" / "below", {.limit = 10}, ReadError::Kind::NotFound, ENOTDIR},
      {dir_ / "folder", {.limit = 10}, ReadError::Kind::NotRegular, EISDIR},
      // A FIFO with no writer would block a plain open; here it is refused at once.
      {dir_ / "fifo", {.limit = 10}, ReadError::Kind::NotRegular, EINVAL},
      {"/dev/null", {.limit = 10}, ReadError::Kind::NotRegular, EINVAL},
      {dir_ / "link", {.limit = 10, .no_follow = true}, ReadError::Kind::NotRegular, ELOOP},
      // A link to itself is a failure of the system's, not a file of the wrong kind.
      {dir_ / "loop", {.limit = 10}, ReadError::Kind::Io, ELOOP},
  };
  for (const Case& c : cases) {
    auto got = read_file(c.path, c.options);
    ASSERT_FALSE(got.has_value()) << c.path;
    EXPECT_EQ(got.error().kind, c.kind) << c.path;
    EXPECT_EQ(got.error().err, c.err) << c.path;
    // A mapping opens the same way and refuses the same things.
    auto mapped = tavro::base::fileio::map_file(c.path, c.options);
    ASSERT_FALSE(mapped.has_value()) << c.path;
    EXPECT_EQ(mapped.error().kind, c.kind) << c.path;
    EXPECT_EQ(mapped.error().err, c.err) << c.path;
  }
  // Folder and FIFO are both NotRegular; is_directory() tells them apart.
  EXPECT_TRUE(read_file(dir_ / "folder", 10).error().is_directory());
  EXPECT_FALSE(read_file(dir_ / "fifo", 10).error().is_directory());
  // Followed by default.
  EXPECT_EQ(read_file(dir_ / "link", 10).value(), "x");
}

// A mapped file reads as its bytes, before and after its pages are handed back; the limit holds
// as for reading, and an empty file is an empty mapping.
TEST_F(FileReadTest, AMappedFileKeepsItsBytesAcrossReleasingItsPages) {
  std::string big(3 * 4096 + 17, '\0');
  // The pattern repeats after 251 bytes, which does not divide 4096, so neighbouring pages differ:
  // byte 0 is 0, byte 4096 is 221. A page brought back from the wrong offset would show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
  const auto path = write("big", big);
  auto mapped = tavro::base::fileio::map_file(path, {.limit = big.size()});
  ASSERT_TRUE(mapped.has_value()) << mapped.error().message();
  EXPECT_EQ(mapped->view(), big);
  mapped->release_pages();
  EXPECT_EQ(mapped->view(), big);
  // Moving hands the mapping over: the source must then report size 0, while the view through the
  // new owner stays whole.
  tavro::base::fileio::MappedFile moved = std::move(*mapped);
  EXPECT_EQ(mapped->size(), 0U);
  EXPECT_EQ(moved.view(), big);

  // One byte short of the size, and truncate does not help: a mapping is never cut to the limit.
  auto over = tavro::base::fileio::map_file(path, {.limit = big.size() - 1, .truncate = true});
  ASSERT_FALSE(over.has_value());
  EXPECT_EQ(over.error().kind, ReadError::Kind::TooLarge);

  auto empty = tavro::base::fileio::map_file(write("empty", ""), {.limit = 10});
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->size(), 0U);
  empty->release_pages();
}

TEST_F(FileReadTest, UnreadableFileIsAnIoFailure) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  auto p = write("secret", "x");
  // TearDown can still delete the file, because removal needs write permission on the directory,
  // not on the file.
  fs::permissions(p, fs::perms::none);
  auto got = read_file(p, 10);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error().kind, ReadError::Kind::Io);
  EXPECT_EQ(got.error().err, EACCES);
  EXPECT_FALSE(got.error().message().empty());
}

TEST(FileRead, FilesReportingNoSizeAreReadToTheirEnd) {
  // The system reports a size of 0 for this file, yet it has content.
  auto got = read_file("/proc/self/status", 1 << 20);
  ASSERT_TRUE(got.has_value());
  EXPECT_NE(got->find("Name:"), std::string::npos);
  // The limit has to be held against the bytes actually read, since the reported size of 0 would
  // pass it.
  auto small = read_file("/proc/self/status", 4);
  ASSERT_FALSE(small.has_value());
  EXPECT_EQ(small.error().kind, ReadError::Kind::TooLarge);
}

}  // namespace
