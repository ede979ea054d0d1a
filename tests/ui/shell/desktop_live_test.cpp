// The real program under a display (CI: xvfb-run) among the desktop's own requests, the unsaved
// change made with the window system's own keyboard (xdotool). The session's end: SIGTERM (a logout
// or shutdown) and SIGHUP (the terminal gone) end the program within 3 s with status 0 and no
// question, the unsaved game's recovery copy is written at once, and the next start offers it as
// after a crash; the window manager's close still asks. Bad input: the signal while a save is
// written, twice in a row while the copy is written, during start-up, and with the data folder on a
// full disk (a small tmpfs): the record on disk stays whole, the program still ends in time, and
// the log says what could not be kept.
//
// TAVRO_SESSION_END_ROUNDS=5 times SIGTERM to exit that many times and prints the median.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/window_run.h"
#include "wm_close.h"

namespace tavro::ui::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui_testing::ProgramRun;
using tavro::testing::read_file;
using Clock = std::chrono::steady_clock;

constexpr auto SESSION_BOUND = 3s;
// What the program logs when it asks the quit question instead of closing.
constexpr std::string_view ASKED = "the quit question asks";
constexpr std::string_view OFFERED = "unsaved games left by an earlier run are offered";

std::string run_command(const std::string& command) {
  std::string out;
  if (FILE* f = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), f) != nullptr) out += buf.data();
    ::pclose(f);
  }
  return out;
}

void xdotool(const std::string& arguments) {
  (void)run_command("xdotool " + arguments + " >/dev/null 2>&1");
}

// A 19x19 game of `moves` moves without a capture: Black fills the even rows and White the odd
// ones from the left, each row leaving its last point free. `comment` bytes of text ride on the
// root (a large record's slow save).
std::string record_of(int moves, std::size_t comment = 0) {
  std::string sgf = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Ann]PW[Bo]";
  if (comment > 0) sgf += "C[" + std::string(comment, 'x') + "]";
  int next[2] = {0, 0};  // the next point of each colour, counted along its rows
  for (int i = 0; i < moves; ++i) {
    const int colour = i % 2;
    const int n = next[colour]++;
    const int row = 2 * (n / 18) + colour;
    const int col = n % 18;
    sgf += colour == 0 ? ";B[" : ";W[";
    sgf += static_cast<char>('a' + col);
    sgf += static_cast<char>('a' + row);
    sgf += "]";
  }
  return sgf + ")";
}

// The moves of a record written as this test writes them (and as the program writes them back).
std::size_t moves_in(const std::string& sgf) {
  std::size_t n = 0;
  for (const std::string_view node : {";B[", ";W["}) {
    for (std::size_t at = 0; (at = sgf.find(node, at)) != std::string::npos; ++at) ++n;
  }
  return n;
}

// The X window of the program `pid` whose title begins with `prefix`, once it is shown.
std::optional<std::string> find_window(pid_t pid, std::string_view prefix,
                                       std::chrono::seconds limit = 60s) {
  const std::string own = std::to_string(pid);
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    std::istringstream ids(run_command("xdotool search --classname tavro 2>/dev/null"));
    for (std::string id; ids >> id;) {
      std::istringstream owner(run_command("xdotool getwindowpid " + id + " 2>/dev/null"));
      std::string owner_pid;
      if (!(owner >> owner_pid) || owner_pid != own) continue;
      std::string name = run_command("xdotool getwindowname " + id + " 2>/dev/null");
      if (name.starts_with(prefix)) return id;
    }
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

// The keys reach the board only with an engine to run (else the Engine & Model window opens in
// front): the stand-in's.
#ifdef FAKE_KATAGO_PATH
#define REQUIRE_STAND_IN() (void)0
#else
#define REQUIRE_STAND_IN() GTEST_SKIP() << "the stand-in engine (tools/fake-katago) is not built"
#endif

// A folder of the test's own, removed afterwards.
struct Folder {
  fs::path path;
  explicit Folder(const std::string& name)
      : path(fs::temp_directory_path() /
             ("tavro-session-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// The program on a record, its window shown with the record in it.
struct Started {
  std::unique_ptr<ProgramRun> run;
  std::string window;
};

// The data folder's settings: past the welcome screen, with an engine to run (the stand-in when
// it is built: the Engine & Model window then stays shut), so that the keys reach the board.
void prepare(const fs::path& data) {
  fs::create_directories(data);
  std::string engine;
#ifdef FAKE_KATAGO_PATH
  const fs::path model = data.parent_path() / "model.txt";
  std::ofstream(model) << "a placeholder model\n";
  engine = R"(, "engine": {"executable": ")" + std::string(FAKE_KATAGO_PATH) + R"(", "model": ")" +
           model.string() + R"("})";
#endif
  std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced"})" << engine << "}";
}

std::optional<Started> start_on(const fs::path& data, const fs::path& record) {
  if (!fs::exists(data / "settings.json")) prepare(data);
  Started s;
  s.run = std::make_unique<ProgramRun>(
      std::vector<std::string>{"--data-dir", data.string(), record.string()});
  if (!s.run->started()) return std::nullopt;
  auto window = find_window(s.run->pid(), record.filename().string());
  if (!window) return std::nullopt;
  s.window = *window;
  return s;
}

// Whether a process still runs whose command line names `text` (the engine, by its model).
bool process_naming(const std::string& text) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string cmdline = read_file(e.path() / "cmdline");
    if (cmdline.find(text) != std::string::npos &&
        e.path().filename() != std::to_string(::getpid()))
      return true;
  }
  return false;
}

// The last move deleted with the keyboard (End, then Delete Node): the game has an unsaved edit
// once the window's title says so.
bool delete_last_move(const Started& s, const std::string& name) {
  xdotool("windowfocus --sync " + s.window);
  xdotool("key --clearmodifiers End");
  xdotool("key --clearmodifiers ctrl+Delete");
  const auto until = Clock::now() + 30s;
  while (Clock::now() < until) {
    if (run_command("xdotool getwindowname " + s.window + " 2>/dev/null").starts_with("*" + name))
      return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

struct Ended {
  std::optional<int> status;
  std::chrono::milliseconds took{0};
};

Ended signal_and_wait(ProgramRun& run, int signal, int times = 1) {
  const auto sent = Clock::now();
  for (int i = 0; i < times; ++i) ::kill(run.pid(), signal);
  Ended e;
  e.status = run.wait(20s);
  e.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
  return e;
}

// This folder's recovery copies: the records (.sgf) with their descriptions (.json).
std::vector<fs::path> recovery_records(const fs::path& data) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(data / "recovery", ec)) {
    if (e.path().extension() == ".sgf") found.push_back(e.path());
  }
  return found;
}

bool has_description(const fs::path& sgf) {
  auto json = sgf;
  json.replace_extension(".json");
  return fs::exists(json);
}

TEST(SessionEndLive, EachSignalEndsAtOnceKeepsTheGameAndTheNextStartOffersIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  REQUIRE_STAND_IN();
  int rounds = 1;
  if (const char* r = std::getenv("TAVRO_SESSION_END_ROUNDS")) rounds = std::max(1, std::atoi(r));
  struct Case {
    int signal;
    const char* name;
    int rounds;
  };
  std::vector<std::chrono::milliseconds> sigterm_times;
  for (const Case c : {Case{SIGTERM, "SIGTERM", rounds}, Case{SIGHUP, "SIGHUP", 1}}) {
    for (int round = 0; round < c.rounds; ++round) {
      SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
      Folder home("signal");
      const fs::path data = home.path / "data";
      const fs::path record = home.path / "g.sgf";
      const std::string original = record_of(301);
      std::ofstream(record) << original;
      {
        auto s = start_on(data, record);
        ASSERT_TRUE(s) << "the window never showed the record";
        ASSERT_TRUE(delete_last_move(*s, "g.sgf")) << s->run->out();
        const Ended e = signal_and_wait(*s->run, c.signal);
        ASSERT_TRUE(e.status) << "still running after the signal\n" << s->run->out();
        EXPECT_EQ(*e.status, 0) << s->run->out() << s->run->err();
        EXPECT_LT(e.took, SESSION_BOUND) << s->run->out();
        if (c.signal == SIGTERM) sigterm_times.push_back(e.took);
        const std::string log = s->run->out();
        EXPECT_EQ(log.find(ASKED), std::string::npos) << "a question was asked";
        EXPECT_NE(log.find("recovery copy is kept"), std::string::npos) << log;
      }
#ifdef FAKE_KATAGO_PATH
      // The engine went with it.
      const std::string model = (home.path / "model.txt").string();
      const auto until = Clock::now() + 5s;
      while (process_naming(model) && Clock::now() < until) std::this_thread::sleep_for(10ms);
      EXPECT_FALSE(process_naming(model)) << "the engine outlived the program";
#endif
      // The record on disk is untouched; the copy holds the unsaved game.
      EXPECT_EQ(read_file(record), original);
      const auto copies = recovery_records(data);
      ASSERT_EQ(copies.size(), 1U);
      EXPECT_TRUE(has_description(copies[0]));
      EXPECT_EQ(moves_in(read_file(copies[0])), 300U);
      // The settings hold this run's state: the record among the recent files.
      EXPECT_NE(read_file(data / "settings.json").find(record.string()), std::string::npos);
      if (round > 0) continue;
      // The next start offers it.
      ProgramRun next({"--data-dir", data.string()});
      EXPECT_TRUE(next.wait_for_log(OFFERED, 60s)) << next.out();
      EXPECT_EQ(next.stop(), 0) << next.err();
      // Offered, not taken: the copy stays for the start after.
      EXPECT_EQ(recovery_records(data).size(), 1U);
    }
  }
  if (sigterm_times.size() > 1) {
    std::sort(sigterm_times.begin(), sigterm_times.end());
    std::string each;
    for (const auto t : sigterm_times) each += " " + std::to_string(t.count());
    std::printf("SIGTERM to exit, unsaved 300-move game: median %lld ms over %zu rounds (ms:%s)\n",
                static_cast<long long>(sigterm_times[sigterm_times.size() / 2].count()),
                sigterm_times.size(), each.c_str());
  }
}

TEST(SessionEndLive, TheWindowManagersCloseStillAsksAndASignalThenEndsWithoutTheAnswer) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  REQUIRE_STAND_IN();
  Folder home("close");
  const fs::path data = home.path / "data";
  const fs::path record = home.path / "g.sgf";
  std::ofstream(record) << record_of(41);
  auto s = start_on(data, record);
  ASSERT_TRUE(s) << "the window never showed the record";
  ASSERT_TRUE(delete_last_move(*s, "g.sgf"));
  ASSERT_TRUE(testing::window_manager_close(std::stoul(s->window)));
  ASSERT_TRUE(s->run->wait_for_log(ASKED, 30s)) << s->run->out();
  EXPECT_FALSE(s->run->wait(0ms)) << "the close went through over unsaved edits";
  // The question is on screen; the session ends under it.
  const Ended e = signal_and_wait(*s->run, SIGTERM);
  ASSERT_TRUE(e.status);
  EXPECT_EQ(*e.status, 0);
  EXPECT_LT(e.took, SESSION_BOUND) << s->run->out();
  const auto copies = recovery_records(data);
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_EQ(moves_in(read_file(copies[0])), 40U);
}

// A record whose save and copy take a while: a long comment on the root.
constexpr std::size_t LONG_COMMENT = 24U << 20;

TEST(SessionEndLive, ASignalWhileTheRecordIsSavedLeavesItWhole) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  REQUIRE_STAND_IN();
  Folder home("save");
  const fs::path data = home.path / "data";
  const fs::path record = home.path / "big.sgf";
  const std::string original = record_of(301, LONG_COMMENT);
  std::ofstream(record) << original;
  auto s = start_on(data, record);
  ASSERT_TRUE(s) << "the window never showed the record";
  ASSERT_TRUE(delete_last_move(*s, "big.sgf"));
  xdotool("key --clearmodifiers ctrl+s");
  ASSERT_TRUE(s->run->wait_for_log("writing the record", 30s)) << s->run->out();
  const Ended e = signal_and_wait(*s->run, SIGTERM);
  ASSERT_TRUE(e.status);
  EXPECT_EQ(*e.status, 0) << s->run->out();
  EXPECT_LT(e.took, SESSION_BOUND) << s->run->out();
  // The old record or the new one, whole.
  const std::string now = read_file(record);
  if (now != original) {
    EXPECT_EQ(moves_in(now), 300U);
    EXPECT_NE(now.find(std::string(LONG_COMMENT, 'x') + "]"), std::string::npos);
    EXPECT_EQ(now[now.find_last_not_of('\n')], ')') << "the record ends cut short";
  }
}

TEST(SessionEndLive, TwoSignalsWhileTheCopyIsWrittenEndOnceInTime) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  REQUIRE_STAND_IN();
  Folder home("twice");
  const fs::path data = home.path / "data";
  const fs::path record = home.path / "big.sgf";
  const std::string original = record_of(301, LONG_COMMENT);
  std::ofstream(record) << original;
  auto s = start_on(data, record);
  ASSERT_TRUE(s) << "the window never showed the record";
  ASSERT_TRUE(delete_last_move(*s, "big.sgf"));
  // The second comes while the first's copy of the long record is written.
  const Ended e = signal_and_wait(*s->run, SIGTERM, 2);
  ASSERT_TRUE(e.status);
  EXPECT_EQ(*e.status, 0) << s->run->out();
  EXPECT_LT(e.took, SESSION_BOUND) << s->run->out();
  EXPECT_EQ(read_file(record), original);
  // The copy is whole, or the log says the exit ran out of time writing it.
  const std::string log = s->run->out();
  const auto copies = recovery_records(data);
  if (log.find("the exit did not finish in time") == std::string::npos) {
    ASSERT_EQ(copies.size(), 1U) << log;
    EXPECT_TRUE(has_description(copies[0]));
    EXPECT_EQ(moves_in(read_file(copies[0])), 300U);
  } else {
    EXPECT_NE(log.find("unfinished="), std::string::npos) << log;
  }
}

TEST(SessionEndLive, ASignalDuringStartUpEndsBeforeTheWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Folder home("startup");
  const fs::path record = home.path / "g.sgf";
  std::ofstream(record) << record_of(20);
  ProgramRun run({"--data-dir", (home.path / "data").string(), record.string()});
  ASSERT_TRUE(run.started());
  // The first line the program logs comes before its window.
  ASSERT_TRUE(run.wait_for_log("startup arguments parsed", 60s)) << run.out() << run.err();
  const Ended e = signal_and_wait(run, SIGTERM);
  ASSERT_TRUE(e.status);
  EXPECT_EQ(*e.status, 0) << run.out() << run.err();
  EXPECT_LT(e.took, SESSION_BOUND) << run.out();
  EXPECT_EQ(run.out().find(ASKED), std::string::npos);
}

// A tmpfs of `size` mounted at `at` for as long as it lives (root only: CI runs as root).
struct SmallDisk {
  fs::path at;
  bool mounted = false;
  SmallDisk(fs::path where, const std::string& size) : at(std::move(where)) {
    fs::create_directories(at);
    const std::string options = "size=" + size + ",mode=0700";
    mounted = ::mount("tavro-full", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted) ::umount2(at.c_str(), MNT_DETACH);
  }
  // Writes a file until the disk has no room left.
  void fill() const {
    std::ofstream out(at / "filler", std::ios::binary);
    const std::string block(64 * 1024, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    // The last bytes that fit.
    std::ofstream tail(at / "filler-tail", std::ios::binary);
    for (int i = 0; i < 65536 && tail.put('f'); ++i) tail.flush();
  }
};

TEST(SessionEndLive, AFullDataFolderStillEndsInTimeAndTheLogSaysWhatWasNotKept) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  REQUIRE_STAND_IN();
  Folder home("full");
  SmallDisk disk(home.path / "data", "8m");
  if (!disk.mounted) GTEST_SKIP() << "cannot mount a small tmpfs (needs root)";
  const fs::path record = home.path / "g.sgf";
  const std::string original = record_of(301);
  std::ofstream(record) << original;
  auto s = start_on(disk.at, record);
  ASSERT_TRUE(s) << "the window never showed the record";
  ASSERT_TRUE(delete_last_move(*s, "g.sgf"));
  disk.fill();
  const Ended e = signal_and_wait(*s->run, SIGTERM);
  ASSERT_TRUE(e.status);
  EXPECT_EQ(*e.status, 0) << s->run->out();
  EXPECT_LT(e.took, SESSION_BOUND) << s->run->out();
  EXPECT_EQ(read_file(record), original);
  const std::string log = s->run->out() + s->run->err();
  EXPECT_NE(log.find("could not write the recovery copy"), std::string::npos) << log;
  EXPECT_NE(log.find("No space left on device"), std::string::npos) << log;
}

TEST(DesktopLive, FiveRecordsOpenedAtOnceAllReachTheRunningCopy) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Folder home("five");
  const fs::path data = home.path / "data";
  // No engine: nothing is left unsaved, so each record opens at once (over unsaved analysis each
  // would wait behind Replace this game?).
  fs::create_directories(data);
  std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced"}})";
  ProgramRun first({"--data-dir", data.string()});
  ASSERT_TRUE(first.wait_for_log("event loop started", 60s)) << first.out() << first.err();
  std::vector<fs::path> records;
  for (int i = 0; i < 5; ++i) {
    records.push_back(home.path / ("r" + std::to_string(i) + ".sgf"));
    std::ofstream(records.back()) << record_of(10 + i);
  }
  // As a file manager starts them: all at once, each with its record, in the same session.
  const std::map<std::string, std::string> same_session{
      {"XDG_RUNTIME_DIR", (first.root() / "run").string()},
      {"HOME", (first.root() / "home").string()}};
  std::vector<std::unique_ptr<ProgramRun>> launches;
  for (const auto& r : records) {
    launches.push_back(std::make_unique<ProgramRun>(
        std::vector<std::string>{"--data-dir", data.string(), r.string()}, same_session));
  }
  for (auto& l : launches) {
    EXPECT_EQ(l->wait(60s), 0) << "a launch did not hand over and end\n" << l->out();
  }
  // Every record reached the running copy; each opened there, the window shows the last opened.
  const auto until = Clock::now() + 60s;
  const auto all_opened = [&] {
    const std::string log = first.out();
    return std::all_of(records.begin(), records.end(), [&](const fs::path& r) {
      return log.find("opened=" + r.string()) != std::string::npos;
    });
  };
  while (!all_opened() && Clock::now() < until) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(all_opened()) << first.out();
  // The session's end writes the settings: the recent files hold all five.
  EXPECT_EQ(first.stop(), 0);
  const std::string settings = read_file(data / "settings.json");
  for (const auto& r : records) EXPECT_NE(settings.find(r.string()), std::string::npos) << r;
  EXPECT_EQ(first.out().find("dropped"), std::string::npos) << first.out();
}

}  // namespace
}  // namespace tavro::ui::shell
