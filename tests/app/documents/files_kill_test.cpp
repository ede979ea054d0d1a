// A save killed at any moment leaves the old or the new whole file, never a part of one: a child
// process saves a large analysed game over and over, alternating two versions, and is killed with
// SIGKILL at random moments. This runs in its own test program so the fork happens before any
// other thread exists.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/core/test_util.h"
#include "app/files/record.h"
#include "app/files/save.h"
#include "app/harness/harness.h"

using namespace tavro;
namespace fs = std::filesystem;
using tavro::testing::read_file;

namespace {

// A 300-move game with an analysis record on every node and a 1 MB comment, so one write takes a
// while.
app::files::SaveSnapshot analysed_game(std::uint32_t first_visits) {
  auto text = app::harness::record_of_moves(300);
  // A long comment on the root: writing and flushing the file then takes a while too.
  text.insert(2, "C[" + std::string(1 << 20, 'w') + "]");
  auto opened = app::files::read_record(text, std::string_view("g.sgf"));
  if (!opened) throw std::runtime_error(app::files::to_string(opened.error()));
  auto& game = opened->game;
  review::AnalysisStore store;
  std::uint32_t visits = first_visits;
  for (auto key : game.all_nodes()) {
    review::NodeAnalysis a;
    review::RootInfo root;
    root.visits = ++visits;
    root.winrate = 0.5;
    root.score_lead = 1.5;
    a.root = root;
    a.ownership = std::vector<float>(361, 0.25F);
    a.completed = true;
    store.analyses[key] = a;
  }
  return app::files::SaveSnapshot::take(game, &store, app::files::Document::fresh());
}

}  // namespace

TEST(AppFilesKill, AKilledSaveLeavesTheOldOrTheNewWholeFile) {
  auto folder = fs::temp_directory_path() / ("tavro-kill-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto target = folder / "game.sgf";

  const auto one = analysed_game(100);
  const auto two = analysed_game(5000);
  auto maps = review::payload::IncludeMaps::Yes;
  auto text_one = app::files::record_text(one, maps);
  auto text_two = app::files::record_text(two, maps);
  ASSERT_TRUE(text_one && text_two);
  ASSERT_NE(*text_one, *text_two);
  ASSERT_GT(text_one->size(), 1U << 20);
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(app::files::write_with_analysis(target, one, maps));
  auto one_write = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);

  // Kills fall anywhere in the first three writes of the child.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<long> pause_us(0, std::max<long>(3 * one_write.count(), 1000));
  int seen_one = 0, seen_two = 0;
  constexpr int ROUNDS = 40;
  for (int round = 0; round < ROUNDS; ++round) {
    // The child tells each finished write through a pipe; it writes the second version first, then
    // alternates. A third of the rounds kill at a random moment; the others wait for one or for two
    // finished writes first, so both versions are seen however slowly a loaded machine runs the
    // child compared with the write timed above.
    int finished[2];
    ASSERT_EQ(::pipe(finished), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(finished[0]);
      for (bool second = true;; second = !second) {
        if (tavro::app::files::write_with_analysis(target, second ? two : one, maps)) {
          char done = 1;
          (void)!::write(finished[1], &done, 1);
        }
      }
    }
    ::close(finished[1]);
    if (const int wait_for = round % 3; wait_for > 0) {
      for (int w = 0; w < wait_for; ++w) {
        char done = 0;
        ASSERT_EQ(::read(finished[0], &done, 1), 1);
      }
      ::usleep(static_cast<useconds_t>(pause_us(rng) / 6));
    } else {
      ::usleep(static_cast<useconds_t>(pause_us(rng)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(finished[0]);
    auto now = read_file(target);
    if (now == *text_one) {
      ++seen_one;
    } else if (now == *text_two) {
      ++seen_two;
    } else {
      FAIL() << "round " << round << ": the file holds " << now.size()
             << " bytes of neither version";
    }
  }
  EXPECT_EQ(seen_one + seen_two, ROUNDS);
  // Kills land at different moments: both versions were seen, and some kills interrupted a write
  // (their temporary siblings are left behind, the target never is partial).
  EXPECT_GT(seen_one, 0) << seen_two << " rounds saw the second version";
  EXPECT_GT(seen_two, 0) << seen_one << " rounds saw the first version";
  std::size_t siblings = 0;
  for (const auto& e : fs::directory_iterator(folder)) siblings += e.path() != target ? 1 : 0;
  RecordProperty("interrupted_writes", static_cast<int>(siblings));
  fs::remove_all(folder);
}
