/*
 * Checks saving a file through a temporary beside it, on a real folder and with real processes.
 * The first tests save into a fresh folder and then list it, so that a forgotten temporary shows
 * up as an extra name. The next ones pin the form of the temporary's name, target name, process
 * number, counter and ".tmp", because the clean-up reads the writer's process number back from it.
 * The last group makes leftovers of ended processes, by hand or by killing children in the middle
 * of a save, and expects the clean-up to take those and leave everything else.
 */
#include "base/atomic_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"

namespace fs = std::filesystem;
using tavro::base::IoError;
using tavro::base::temp_path_for;
using tavro::base::write_atomically;
using tavro::testing::read_file;

namespace {

// Gives each test an empty folder of its own, named after the process and the test, so that test
// processes running side by side do not meet in it.
class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavro-aw-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed skips TearDown, and a later process can get the same number, so old
    // content is cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Lists files and folders directly inside dir_. Directory iteration has no fixed order, so the
  // names are sorted to compare with a literal list.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

TEST_F(AtomicWriteTest, WritesNewFileWithoutLeavingTemporary) {
  ASSERT_TRUE(write_atomically(dir_ / "a.json", std::string_view("{\"x\":1}")));
  EXPECT_EQ(read_file(dir_ / "a.json"), "{\"x\":1}");
  EXPECT_EQ(names(), std::vector<std::string>{"a.json"});
}

TEST_F(AtomicWriteTest, ReplacesExistingContentAndAcceptsEmpty) {
  ASSERT_TRUE(write_atomically(dir_ / "a.sgf", std::string_view("(;GM[1])")));
  ASSERT_TRUE(write_atomically(dir_ / "a.sgf", std::string_view("")));
  EXPECT_TRUE(fs::exists(dir_ / "a.sgf"));
  EXPECT_EQ(fs::file_size(dir_ / "a.sgf"), 0u);
  EXPECT_EQ(names().size(), 1u);
}

TEST_F(AtomicWriteTest, BinaryBytesSurvive) {
  std::string bytes;
  // All 256 byte values, among them zero and the line ends, which would be lost if the data were
  // treated as a C string or written in a text mode.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  ASSERT_TRUE(write_atomically(dir_ / "b.bin", std::string_view(bytes)));
  EXPECT_EQ(read_file(dir_ / "b.bin"), bytes);
}

TEST_F(AtomicWriteTest, MissingFolderIsNotFoundAndCreatesNothing) {
  auto r = write_atomically(dir_ / "missing" / "a.json", std::string_view("x"));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, IoError::Kind::NotFound);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(AtomicWriteTest, TargetThatIsAFolderFailsAndCleansUp) {
  fs::create_directories(dir_ / "folder" / "inner");
  auto r = write_atomically(dir_ / "folder", std::string_view("x"));
  ASSERT_FALSE(r);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  // The folder being the only name left shows that the failed save took its temporary away again.
  EXPECT_EQ(names(), std::vector<std::string>{"folder"});
}

TEST_F(AtomicWriteTest, SymbolicLinkIsReplacedAndItsTargetUntouched) {
  { std::ofstream(dir_ / "real.txt") << "original"; }
  fs::create_symlink(dir_ / "real.txt", dir_ / "link.txt");
  ASSERT_TRUE(write_atomically(dir_ / "link.txt", std::string_view("new")));
  EXPECT_FALSE(fs::is_symlink(dir_ / "link.txt"));
  EXPECT_EQ(read_file(dir_ / "link.txt"), "new");
  EXPECT_EQ(read_file(dir_ / "real.txt"), "original");
}

TEST_F(AtomicWriteTest, KeepsPermissionsOfExistingTarget) {
  ASSERT_TRUE(write_atomically(dir_ / "s.json", std::string_view("1")));
  ASSERT_EQ(::chmod((dir_ / "s.json").c_str(), 0600), 0);
  ASSERT_TRUE(write_atomically(dir_ / "s.json", std::string_view("2")));
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "s.json").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries. 0600 must come from the replaced
  // file, since the second save puts a new file in its place.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AtomicWriteTest, UnwritableFolderFailsAndKeepsOldContent) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ASSERT_TRUE(write_atomically(dir_ / "k.json", std::string_view("old")));
  ASSERT_EQ(::chmod(dir_.c_str(), 0500), 0);
  auto r = write_atomically(dir_ / "k.json", std::string_view("new"));
  ::chmod(dir_.c_str(), 0700);
  // Write permission is back before this line because a failing ASSERT returns at once, and
  // TearDown could not empty a folder it may not write to.
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, IoError::Kind::PermissionDenied);
  EXPECT_EQ(read_file(dir_ / "k.json"), "old");
}

TEST_F(AtomicWriteTest, StaleTemporaryWithSameNameIsNeverFollowed) {
  // A link planted at the next temporary name must not redirect the write.
  auto probe = temp_path_for(dir_ / "t.json");
  ASSERT_TRUE(probe);
  // The next call uses the following counter value.
  std::string name = probe->filename().string();
  // Searches backwards from the counter's last digit, so the dot of ".tmp" is passed over. In
  // "t.json.41.7.tmp", 15 characters long, the search starts at index 10 and finds the dot at 9;
  // the digits after it give 7, so next is 8.
  auto dot = name.rfind('.', name.size() - 5);
  unsigned long long next = std::stoull(name.substr(dot + 1, name.size() - 4 - dot - 1)) + 1;
  fs::path planted =
      dir_ / ("t.json." + std::to_string(::getpid()) + "." + std::to_string(next) + ".tmp");
  { std::ofstream(dir_ / "victim") << "keep"; }
  fs::create_symlink(dir_ / "victim", planted);
  // No other temporary name may be asked for between the probe and this call, or the counter would
  // move past the planted link. The save has to fail on the taken name.
  auto r = write_atomically(dir_ / "t.json", std::string_view("data"));
  EXPECT_FALSE(r);
  EXPECT_EQ(read_file(dir_ / "victim"), "keep");
  EXPECT_FALSE(fs::exists(dir_ / "t.json"));
}

TEST(TempPathFor, NamesCarryPidAndIncreasingCounter) {
  auto a = temp_path_for("/data/settings.json");
  auto b = temp_path_for("/other/x.sgf");
  ASSERT_TRUE(a && b);
  std::string prefix = "settings.json." + std::to_string(::getpid()) + ".";
  std::string an = a->filename().string();
  ASSERT_EQ(an.rfind(prefix, 0), 0u);
  ASSERT_TRUE(an.ends_with(".tmp"));
  EXPECT_EQ(a->parent_path(), fs::path("/data"));
  // stoull stops at the first character that is not a digit, so ".tmp" need not be cut off.
  unsigned long long na = std::stoull(an.substr(prefix.size()));
  std::string bn = b->filename().string();
  std::string bprefix = "x.sgf." + std::to_string(::getpid()) + ".";
  unsigned long long nb = std::stoull(bn.substr(bprefix.size()));
  // One counter serves all targets, even in different folders, so two calls in a row differ by
  // exactly one.
  EXPECT_EQ(nb, na + 1);
}

TEST(TempPathFor, PathsWithoutFileNameFail) {
  // "a/.." is the odd one: its last part is "..", which is not empty but names a folder, not a
  // file.
  for (const char* p : {"/", "", "a/..", "/tmp/"}) {
    auto r = temp_path_for(p);
    ASSERT_FALSE(r) << p;
    EXPECT_EQ(r.error().kind, IoError::Kind::Other);
  }
  EXPECT_EQ(temp_path_for("/").error().text, "/ has no file name");
}

TEST(TempPathFor, ConcurrentCallsNeverShareAName) {
  std::vector<std::vector<std::string>> seen(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Each thread fills only its own list, so no lock is needed and the counter is the only
      // thing shared.
      for (int i = 0; i < 500; ++i) seen[t].push_back(temp_path_for("/d/same.json")->string());
    });
  }
  for (auto& th : threads) th.join();
  std::vector<std::string> all;
  for (auto& v : seen) all.insert(all.end(), v.begin(), v.end());
  std::sort(all.begin(), all.end());
  // Sorting puts equal names side by side, so one pass over the 2000 names finds any duplicate.
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace

namespace leftovers {

using tavro::base::remove_stale_temporaries;
using tavro::base::remove_stale_temporaries_of;

// A file name of `bytes` bytes of three-byte characters and ASCII, ending in ".sgf".
std::string long_name(std::size_t bytes) {
  // For 200 bytes, 65 characters make 195, one "a" makes 196 and the ending fills up the rest.
  std::string name;
  while (name.size() + 3 + 4 <= bytes) name += "棋";
  while (name.size() + 4 < bytes) name += "a";
  return name + ".sgf";
}

TEST_F(AtomicWriteTest, LongNamesSaveWithATemporaryWithinTheNameLimit) {
  for (std::size_t size : {200U, 250U, 255U}) {
    const fs::path target = dir_ / long_name(size);
    ASSERT_EQ(target.filename().native().size(), size);
    auto tmp = temp_path_for(target);
    ASSERT_TRUE(tmp);
    // Simply appending the process number, counter and ".tmp" to a name of 250 or 255 bytes would
    // exceed 255, so the name has to be shortened.
    EXPECT_LE(tmp->filename().native().size(), 255U) << size;
    EXPECT_TRUE(tmp->filename().native().ends_with(".tmp"));
    auto written = write_atomically(target, std::string_view("(;GM[1])"));
    ASSERT_TRUE(written) << size << ": " << written.error().text;
    EXPECT_EQ(read_file(target), "(;GM[1])");
  }
  EXPECT_EQ(names().size(), 3U) << "no temporary is left";
}

// A process number that no process has now: a child that has been waited for.
pid_t gone_pid() {
  const pid_t child = ::fork();
  // _exit leaves without running the exit handlers or flushing the buffers copied from the test
  // process.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(AtomicWriteTest, LeftoversOfGoneWritersAreRemovedAndNothingElse) {
  const std::string gone = std::to_string(gone_pid());
  const std::string alive = std::to_string(::getppid());
  const std::vector<std::string> kept{
      "game.sgf",                      // the user's file
      "game.sgf." + alive + ".3.tmp",  // a writer that still runs
      "notes.tmp",                     // a user's file that looks nothing like ours
      "game.sgf." + gone + ".tmp",     // no counter: not ours
      "game.sgf.x" + gone + ".1.tmp",  // not a number
  };
  const std::vector<std::string> stale{"game.sgf." + gone + ".0.tmp",
                                       "other.json." + gone + ".12.tmp"};
  for (const auto& n : kept) std::ofstream(dir_ / n) << "x";
  for (const auto& n : stale) std::ofstream(dir_ / n) << "x";
  // The name fits the pattern in full; only being a folder protects it.
  fs::create_directory(dir_ / ("folder.sgf." + gone + ".1.tmp"));  // not a regular file

  // The next save of one file removes only that file's leftovers.
  ASSERT_TRUE(write_atomically(dir_ / "game.sgf", std::string_view("new")));
  EXPECT_FALSE(fs::exists(dir_ / stale[0]));
  EXPECT_TRUE(fs::exists(dir_ / stale[1]));
  // A sweep of the folder at start removes the rest.
  EXPECT_EQ(remove_stale_temporaries(dir_), 1U);
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir_ / n)) << n;
  EXPECT_TRUE(fs::is_directory(dir_ / ("folder.sgf." + gone + ".1.tmp")));
  EXPECT_EQ(remove_stale_temporaries_of(dir_ / "game.sgf"), 0U);
}

// Writers killed in the middle of saving, 50 times: one sweep leaves no temporary behind.
TEST_F(AtomicWriteTest, KilledSavesLeaveNothingAfterOneSweep) {
  // 4 MiB, so that a save takes long enough for the kill to land inside it.
  const std::string big(4 << 20, 'x');
  for (int i = 0; i < 50; ++i) {
    const pid_t child = ::fork();
    // A failed fork must end the test here, since kill with -1 signals every process this user may
    // signal.
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A file of its own: a save that lands removes the leftovers of its own file.
      const fs::path target = dir_ / ("big-" + std::to_string(i) + ".sgf");
      // The child never leaves this loop, so it cannot run on into the parent's part of the test.
      for (;;) (void)write_atomically(target, std::string_view(big));
    }
    // Kill it while one of its temporaries is there (or after a second at the most).
    const std::string prefix = "big-" + std::to_string(i) + ".sgf." + std::to_string(child) + ".";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    auto temporary_there = [&] {
      for (const auto& n : names())
        if (n.starts_with(prefix)) return true;
      return false;
    };
    while (!temporary_there() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    ::kill(child, SIGKILL);
    // Until it is waited for, a killed child keeps its process number, and its temporary could
    // pass for that of a running writer.
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  const auto before = names();
  const auto left = std::count_if(before.begin(), before.end(),
                                  [](const std::string& n) { return n.ends_with(".tmp"); });
  // A temporary seen by the poll may be renamed before the kill arrives, so not every round leaves
  // one. With none at all the sweep would have nothing to prove.
  EXPECT_GT(left, 0) << "no kill landed during a save";
  EXPECT_EQ(remove_stale_temporaries(dir_), static_cast<std::size_t>(left));
  for (const auto& n : names()) EXPECT_FALSE(n.ends_with(".tmp")) << n;
}

}  // namespace leftovers
