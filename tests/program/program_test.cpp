// Runs the built `tavro` program and checks what a user sees: output, exit status, files, and the
// hand-off between two running copies.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/passed_on.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::read_file;

std::string fmt_name(int i) { return "other-" + std::to_string(i) + ".txt"; }

fs::path make_temp(const std::string& name) {
  std::string tmpl = (fs::temp_directory_path() / ("tavro-prog-" + name + "-XXXXXX")).string();
  return ::mkdtemp(tmpl.data());
}

// One run of the program with its own environment, folder and captured output.
class Program {
 public:
  // `held`: the program starts with SIGTERM and SIGHUP blocked, as though they came before its
  // first instruction (a signal sent then waits until the program lets it through).
  Program(std::vector<std::string> args, std::map<std::string, std::string> env, fs::path cwd,
          fs::path out_dir, bool held = false) {
    static int counter = 0;
    int n = ++counter;
    out_ = out_dir / ("out" + std::to_string(n));
    err_ = out_dir / ("err" + std::to_string(n));
    std::vector<std::string> argv_s{TAVRO_PROGRAM};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_s;
    for (auto& [k, v] : env) env_s.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env_s) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    started_ = std::chrono::steady_clock::now();
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    if (held) {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGTERM);
      sigaddset(&set, SIGHUP);
      posix_spawnattr_setsigmask(&attr, &set);
      posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    }
    int rc = posix_spawn(&pid_, TAVRO_PROGRAM, &fa, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) pid_ = -1;
  }
  ~Program() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      int st;
      ::waitpid(pid_, &st, 0);
    }
  }
  // The exit status, waiting at most `limit`; none when still running.
  std::optional<int> wait(std::chrono::milliseconds limit = 10s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!status_) {
      int st = 0;
      pid_t r = ::waitpid(pid_, &st, WNOHANG);
      if (r == pid_) {
        status_ = st;
        ended_ = std::chrono::steady_clock::now();
        break;
      }
      if (std::chrono::steady_clock::now() > until) return std::nullopt;
      std::this_thread::sleep_for(2ms);
    }
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
  }
  // Waits until the log lines (on standard output) hold `text`.
  bool wait_for_log(const std::string& text, std::chrono::milliseconds limit = 10s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (out().find(text) != std::string::npos) return true;
      if (status_ || ::waitpid(pid_, nullptr, WNOHANG) == pid_)
        return out().find(text) != std::string::npos;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  // Ends the program as a desktop session would and returns its exit status.
  std::optional<int> stop() {
    ::kill(pid_, SIGTERM);
    return wait();
  }
  void signal(int sig) { ::kill(pid_, sig); }
  [[nodiscard]] bool running() const { return pid_ > 0; }
  std::string out() const { return read_file(out_); }
  std::string err() const { return read_file(err_); }
  std::chrono::milliseconds took() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(ended_ - started_);
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  fs::path out_, err_;
  std::chrono::steady_clock::time_point started_, ended_;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = make_temp("t");
    home = root / "home";
    runtime_dir = root / "run";
    data = root / "data";
    work = root / "work";
    for (auto& d : {home, runtime_dir, data, work}) fs::create_directories(d);
    fs::permissions(runtime_dir, fs::perms::owner_all, fs::perm_options::replace);
    env = {{"HOME", home.string()},
           {"XDG_RUNTIME_DIR", runtime_dir.string()},
           {"XDG_CONFIG_HOME", (home / ".config").string()},
           {"TMPDIR", root.string()},
           {"TAVRO_LOG", "debug"},
           {"NO_COLOR", "1"},
           {"PATH", "/usr/bin:/bin"}};
    // The program opens its window on the test's display (CI runs the tests under xvfb-run), and
    // a sanitizer build's runtime keeps its options.
    for (const char* name : tavro::gui_testing::passed_on_environment) {
      if (const char* v = std::getenv(name)) env[name] = v;
    }
  }
  void TearDown() override { fs::remove_all(root); }

  std::unique_ptr<Program> start(std::vector<std::string> args,
                                 std::map<std::string, std::string> extra = {},
                                 std::optional<fs::path> cwd = {}, bool held = false) {
    auto e = env;
    for (auto& [k, v] : extra) e[k] = v;
    return std::make_unique<Program>(std::move(args), e, cwd.value_or(work), root, held);
  }
  // Starts a copy on `dir` and waits until it has drawn its first frame (the font atlas of a debug
  // build on a busy machine can take seconds).
  std::unique_ptr<Program> start_running(std::vector<std::string> args,
                                         std::map<std::string, std::string> extra = {}) {
    auto p = start(std::move(args), std::move(extra));
    EXPECT_TRUE(p->wait_for_log("event loop started", 30s)) << p->out();
    return p;
  }

  fs::path root, home, runtime_dir, data, work;
  std::map<std::string, std::string> env;
};

// The session ends while the program is still starting, before its handlers exist: the signal
// is sent before the program's first instruction runs (held until the program can take it, as a
// signal that came during its start waits for it). Each ends the program within 3 s with status
// 0, not by the system's default (status 143 or 129), and the log says that nothing was left to
// keep; no window was opened.
TEST_F(ProgramTest, ASessionEndBeforeTheHandlersExistEndsWithStatusZeroAndSaysSo) {
  const fs::path record = work / "g.sgf";
  std::ofstream(record) << "(;GM[1]SZ[19];B[pd];W[dp])";
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGHUP");
    auto p = start({"--data-dir", (root / "data-held").string(), record.string()}, {}, {}, true);
    ASSERT_TRUE(p->running());
    p->signal(sig);
    const auto status = p->wait(3s);
    ASSERT_TRUE(status.has_value()) << "still running 3 s after the signal\n" << p->out();
    EXPECT_EQ(*status, 0) << p->out() << p->err();
    EXPECT_NE(p->out().find("the session ended before the window opened: nothing to keep"),
              std::string::npos)
        << p->out();
    EXPECT_EQ(p->out().find("event loop started"), std::string::npos) << p->out();
  }
}

TEST_F(ProgramTest, HelpVersionAndBadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const std::string usage = read_file(fs::path(TAVRO_SOURCE_DIR) / "tests/program/usage.txt");
  const std::string bad = "tavro: unknown option --bogus\nTry 'tavro --help' for the options.\n";
  const Case cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"-h", "--bogus"}, 0, usage, ""},
      {{"-V"}, 0, "Tavro.AI 0.6.2\n", ""},
      {{"--version", "--bogus"}, 0, "Tavro.AI 0.6.2\n", ""},
      {{"--bogus"}, 2, "", bad},
      {{"a.sgf", "--bogus", "--help"}, 2, "", bad},
      {{"-"}, 2, "", "tavro: unknown option -\nTry 'tavro --help' for the options.\n"},
      // The screensaver's command lines end at once, before the options are read.
      {{"--screensaver"}, 0, "", ""},
      {{"--SCREENSAVER", "--bogus"}, 0, "", ""},
  };
  for (const auto& c : cases) {
    auto p = start(c.args, {{"TAVRO_LOG", ""}});
    EXPECT_EQ(p->wait(), c.status) << c.args[0];
    EXPECT_EQ(p->out(), c.out) << c.args[0];
    EXPECT_EQ(p->err(), c.err) << c.args[0];
  }
}

// The libraries loaded as the program starts, as the system's loader lists them: the network
// and TLS ones are left for the first exchange (every library loaded before the window, the
// OpenGL driver's among them, looks its names up past each of them).
TEST_F(ProgramTest, TheNetworkLibrariesAreLoadedOnlyWhenFirstUsed) {
  auto p = start({"--version"}, {{"LD_TRACE_LOADED_OBJECTS", "1"}});
  EXPECT_EQ(p->wait(), 0);
  const std::string loaded = p->out();
  ASSERT_NE(loaded.find("libSDL2"), std::string::npos) << loaded;
  for (const char* name : {"libcurl", "libnghttp2", "libgnutls", "libssh2", "libkrb5"})
    EXPECT_EQ(loaded.find(name), std::string::npos) << name << " in\n" << loaded;
}

TEST_F(ProgramTest, ArgumentsAndEnvironmentSettleTheStart) {
  auto p = start_running({"--data-dir", "rel", "--move", "+12", "a.sgf", "HTTPS://Example.org/g"});
  EXPECT_NE(
      p->out().find("startup arguments parsed sgf=none link=HTTPS://Example.org/g data_dir=" +
                    (work / "rel").string() + " flags=clear_settings=false new_instance=false"),
      std::string::npos)
      << p->out();
  EXPECT_EQ(p->stop(), 0);

  auto q = start_running({"-psn_0_42", "--clear-settings", "--", "--help"},
                         {{"TAVRO_DATA_DIR", data.string()}});
  EXPECT_NE(q->out().find("sgf=--help link=none data_dir=" + data.string() +
                          " flags=clear_settings=true"),
            std::string::npos)
      << q->out();
  EXPECT_EQ(q->stop(), 0);
}

TEST_F(ProgramTest, ClearSettingsDeletesTheFileAndADamagedFileBecomesAStartupNotice) {
  { std::ofstream(data / "settings.json") << "{\"privacy\": {\"crash_reports\": true}}\n"; }
  auto keep = start_running({"--data-dir", data.string()});
  EXPECT_EQ(keep->stop(), 0);
  EXPECT_TRUE(fs::exists(data / "settings.json"));

  auto clear = start_running({"--data-dir", data.string(), "--clear-settings"});
  EXPECT_EQ(clear->stop(), 0);
  // The file is gone; what the exit writes again is the window's placement, not the cleared
  // settings.
  if (fs::exists(data / "settings.json")) {
    auto saved = nlohmann::json::parse(read_file(data / "settings.json"));
    EXPECT_NE(saved["privacy"]["crash_reports"], true);
    EXPECT_TRUE(saved["ui"].contains("window_x"));
  }
  EXPECT_EQ(clear->out().find("settings warning"),
            std::string::npos);  // a missing file is no warning

  { std::ofstream(data / "settings.json") << "{\"keys\": null}"; }
  auto damaged = start_running({"--data-dir", data.string()});
  EXPECT_EQ(damaged->stop(), 0);
  EXPECT_NE(damaged->out().find("WARN tavro_app::app: settings warning"), std::string::npos)
      << damaged->out();
  EXPECT_TRUE(fs::exists(data / "settings.json.bad"));
}

TEST_F(ProgramTest, ASecondLaunchHandsItsRecordToTheRunningCopy) {
  auto first = start_running({"--data-dir", data.string()});
  fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);

  auto second = start({"--data-dir", data.string(), "game.sgf"}, {}, elsewhere);
  EXPECT_EQ(second->wait(), 0) << second->err();
  EXPECT_TRUE(
      first->wait_for_log("launch received request=Path " + (elsewhere / "game.sgf").string()))
      << first->out();
  auto err = second->out();
  auto at = err.find("the running copy took the launch since_start_ms=");
  ASSERT_NE(at, std::string::npos) << err;
  std::cout << "[ figure ] hand-off to the running copy: " << std::stod(err.substr(at + 48))
            << " ms from main, " << second->took().count() << " ms for the whole process\n";
  EXPECT_LT(second->took(), 2s);

  auto show = start({"--data-dir", data.string()});
  EXPECT_EQ(show->wait(), 0);
  EXPECT_TRUE(first->wait_for_log("launch received request=Show")) << first->out();

  auto link = start({"--data-dir", data.string(), "x.sgf", "https://example.org/game/1"});
  EXPECT_EQ(link->wait(), 0);
  EXPECT_TRUE(first->wait_for_log("launch received request=Link https://example.org/game/1"))
      << first->out();

  // Another data folder is another, independent copy.
  auto other = start_running({"--data-dir", (root / "other").string(), "y.sgf"});
  EXPECT_EQ(first->out().find("y.sgf"), std::string::npos);
  EXPECT_EQ(other->stop(), 0);

  // --screenshots never offers the launch.
  auto shots = start({"--data-dir", data.string(), "--screenshots", (root / "shots").string()});
  EXPECT_EQ(shots->wait(60s), 0) << shots->err();
  EXPECT_TRUE(fs::exists(root / "shots" / "main.png"));
  EXPECT_TRUE(fs::exists(data / "reviewed.sgf"));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(first->out().find("reviewed.sgf"), std::string::npos);

  EXPECT_EQ(first->stop(), 0);
}

TEST_F(ProgramTest, NewInstanceTakesTheSocketOverAndAStaleSocketIsCleanedUp) {
  auto first = start_running({"--data-dir", data.string()});
  auto second = start_running({"--data-dir", data.string(), "--new-instance", "a.sgf"});
  EXPECT_EQ(first->out().find("a.sgf"), std::string::npos);  // nothing handed over

  auto later = start({"--data-dir", data.string(), "b.sgf"});
  EXPECT_EQ(later->wait(), 0);
  EXPECT_TRUE(second->wait_for_log("launch received request=Path " + (work / "b.sgf").string()))
      << second->out();
  EXPECT_EQ(first->out().find("b.sgf"), std::string::npos);

  // A killed copy leaves its socket behind; the next start replaces it and is reachable.
  second->signal(SIGKILL);
  second->wait();
  EXPECT_EQ(first->stop(), 0);
  // The stale socket is seen as such and listened at again: the fresh copy runs, and takes the
  // next launch.
  auto fresh = start_running({"--data-dir", data.string()});
  auto again = start({"--data-dir", data.string(), "c.sgf"});
  EXPECT_EQ(again->wait(), 0);
  EXPECT_TRUE(fresh->wait_for_log("launch received request=Path " + (work / "c.sgf").string()))
      << fresh->out();
  EXPECT_EQ(fresh->stop(), 0);
}

// A record named on the command line is opened into the App and named in the window title; closing
// the window ends the program cleanly and remembers the record.
TEST_F(ProgramTest, ARecordOnTheCommandLineOpensIntoTheApp) {
  const fs::path record = work / "opening.sgf";
  { std::ofstream(record) << "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gg])\n"; }
  auto p = start_running({"--data-dir", data.string(), record.string()});
  EXPECT_TRUE(p->wait_for_log("record shown path=" + record.string() + " nodes=4")) << p->out();
  EXPECT_EQ(p->stop(), 0) << p->err();
  EXPECT_NE(p->out().find("exiting"), std::string::npos) << p->out();
  EXPECT_NE(read_file(data / "settings.json").find("opening.sgf"), std::string::npos);

  // A record that cannot be read still leaves a working window that closes cleanly.
  auto bad = start_running({"--data-dir", data.string(), (work / "missing.sgf").string()});
  EXPECT_EQ(bad->out().find("record shown"), std::string::npos) << bad->out();
  EXPECT_EQ(bad->stop(), 0) << bad->err();
}

// The window opens at the stored size raised to 640 by 480; the size it opened at is written back
// when the program ends, and an unchanged size writes nothing.
TEST_F(ProgramTest, TheWindowOpensAtTheStoredSizeAndTheSettingsAreFlushedAtExit) {
  {
    std::ofstream(data / "settings.json")
        << "{\"ui\": {\"window_width\": 300, \"window_height\": 200}}\n";
  }
  auto p = start_running({"--data-dir", data.string()});
  EXPECT_NE(p->out().find("window opened renderer=opengl width=640 height=480"), std::string::npos)
      << p->out();
  EXPECT_EQ(p->stop(), 0);
  auto saved = nlohmann::json::parse(read_file(data / "settings.json"));
  EXPECT_EQ(saved["ui"]["window_width"], 640);
  EXPECT_EQ(saved["ui"]["window_height"], 480);

  const auto written = fs::last_write_time(data / "settings.json");
  std::this_thread::sleep_for(20ms);
  auto again = start_running({"--data-dir", data.string()}, {{"TAVRO_RENDERER", "gpu"}});
  EXPECT_NE(again->out().find("window opened renderer=gpu width=640 height=480"),
            std::string::npos);
  EXPECT_EQ(again->stop(), 0);
  EXPECT_EQ(fs::last_write_time(data / "settings.json"), written);
}

TEST_F(ProgramTest, ScreenshotsWithoutADataFolderUseAFreshPrivateOne) {
  auto p = start({"--screenshots", (root / "shots").string()});
  EXPECT_EQ(p->wait(60s), 0) << p->err();
  // Each documented scene is a 1500 by 950 picture that is not one flat colour.
  for (const char* scene : {"main.png", "logs.png"}) {
    SCOPED_TRACE(scene);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, (root / "shots" / scene).c_str()), 0);
    EXPECT_EQ(image.width, 1500u);
    EXPECT_EQ(image.height, 950u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr), 0);
    std::size_t differing = 0;
    for (std::size_t i = 4; i < px.size(); i += 4)
      differing += px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2];
    EXPECT_GT(differing, px.size() / 4 / 100);  // more than 1% of the pixels
  }
  std::vector<fs::path> made;
  for (const auto& e : fs::directory_iterator(root)) {
    if (e.path().filename().string().rfind("tavro-screenshots-", 0) == 0) made.push_back(e.path());
  }
  ASSERT_EQ(made.size(), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(made[0].c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(fs::is_regular_file(made[0] / "reviewed.sgf"));
  EXPECT_FALSE(fs::exists(root / "tavro-screenshots"));

  // A data folder that cannot be made is reported with exit status 1.
  { std::ofstream(root / "file") << "x"; }
  auto bad = start({"--screenshots", "o", "--data-dir", (root / "file" / "sub").string()});
  EXPECT_EQ(bad->wait(), 1);
  EXPECT_NE(bad->err().find("--screenshots: could not write the record to open: "),
            std::string::npos);
}

TEST_F(ProgramTest, ScreenshotsIntoAFolderThatCannotTakeThemSayWhy) {
  // A file where the folder should be, a path too long for the system, a folder without write
  // permission (not for root, whom nothing stops).
  { std::ofstream(root / "plain") << "x"; }
  // A folder the system can make whose pictures' paths would pass its limit of 4,096 bytes.
  std::string deep = root.string();
  while (deep.size() + 201 < 4090) deep += "/" + std::string(200, 'd');
  if (deep.size() + 1 < 4090) deep += "/" + std::string(4090 - deep.size() - 1, 'e');
  struct Case {
    fs::path folder;
    std::string says;
  };
  std::vector<Case> cases{{root / "plain", "Not a directory"},
                          {root / "plain" / "sub", "Not a directory"},
                          {fs::path(deep), "name too long"}};
  if (::geteuid() != 0) {
    fs::create_directories(root / "locked");
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    cases.push_back({root / "locked", "Permission denied"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    auto p = start({"--screenshots", c.folder.string(), "--data-dir", data.string()});
    EXPECT_EQ(p->wait(), 1);
    const std::string err = p->err();
    EXPECT_EQ(err.rfind("--screenshots: cannot write the pictures: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // One line, however long the path.
    EXPECT_LT(err.size(), 400u) << err;
    EXPECT_FALSE(fs::exists(data / "reviewed.sgf"));
  }
  if (fs::exists(root / "locked")) fs::permissions(root / "locked", fs::perms::owner_all);
}

TEST_F(ProgramTest, ScreenshotsRepeatByteForByteAndKeepToAFullFolder) {
  // The second run writes among 10,000 files of others.
  fs::create_directories(root / "second");
  for (int i = 0; i < 10000; ++i) std::ofstream(root / "second" / fmt_name(i)) << i;
  auto first = start({"--screenshots", (root / "first").string()});
  EXPECT_EQ(first->wait(120s), 0) << first->err();
  auto second = start({"--screenshots", (root / "second").string()});
  EXPECT_EQ(second->wait(120s), 0) << second->err();
  std::size_t pictures = 0;
  for (const auto& e : fs::directory_iterator(root / "first")) {
    SCOPED_TRACE(e.path().filename().string());
    ++pictures;
    const auto again = root / "second" / e.path().filename();
    ASSERT_TRUE(fs::exists(again));
    EXPECT_TRUE(read_file(e.path()) == read_file(again)) << "the pictures differ";
  }
  EXPECT_EQ(pictures, 35u);  // one a scene, the help window's among them
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / "second")) ++files;
  EXPECT_EQ(files, 10035u);
}

class CrashService {
 public:
  CrashService() {
    server_.Post(R"(/api/(\d+)/envelope/)",
                 [this](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(mutex_);
                   bodies_.push_back(req.body);
                   res.set_content("{}", "application/json");
                 });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~CrashService() {
    server_.stop();
    thread_.join();
  }
  std::string dsn() const {
    return "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + std::to_string(port_) + "/7";
  }
  std::vector<std::string> bodies(std::chrono::milliseconds wait = 0ms) {
    auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (!bodies_.empty() || std::chrono::steady_clock::now() >= until) return bodies_;
      }
      std::this_thread::sleep_for(5ms);
    }
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
  int port_ = 0;
};

TEST_F(ProgramTest, ACrashIsReportedAtTheNextStartOnlyWhenAllowed) {
  CrashService service;
  std::map<std::string, std::string> with_service{{"TAVRO_CRASH_REPORT_DSN", service.dsn()}};

  // Not allowed (the first-run value): the crash is never sent, and its file is dropped.
  auto p = start_running({"--data-dir", data.string()}, with_service);
  p->signal(SIGSEGV);
  EXPECT_EQ(p->wait(), 128 + SIGSEGV);
  auto q = start_running({"--data-dir", data.string()}, with_service);
  EXPECT_EQ(q->stop(), 0);
  EXPECT_TRUE(service.bodies(300ms).empty());
  EXPECT_TRUE(fs::is_empty(data / "crashes"));

  // Allowed: the next start sends it, with the home folder and host name taken out.
  { std::ofstream(data / "settings.json") << "{\"privacy\": {\"crash_reports\": true}}"; }
  auto r = start_running({"--data-dir", data.string()}, with_service);
  r->signal(SIGSEGV);
  EXPECT_EQ(r->wait(), 128 + SIGSEGV);
  EXPECT_TRUE(service.bodies().empty());
  auto s = start_running({"--data-dir", data.string()}, with_service);
  auto got = service.bodies(20s);
  // The report's file is dropped once the service has answered, a moment after it took the
  // report: the program is stopped only then, however busy the machine.
  for (const auto until = std::chrono::steady_clock::now() + 20s;
       !fs::is_empty(data / "crashes") && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(s->stop(), 0);
  ASSERT_EQ(got.size(), 1u);
  auto lines = got[0];
  auto payload_start = lines.find('\n', lines.find('\n') + 1) + 1;
  auto j = nlohmann::json::parse(
      lines.substr(payload_start, lines.find('\n', payload_start) - payload_start));
  EXPECT_EQ(j["exception"]["values"][0]["type"], "SIGSEGV");
  EXPECT_EQ(j["release"], "tavro-app@0.6.2");
  EXPECT_EQ(j["environment"], "stable");
  EXPECT_FALSE(j.contains("server_name"));
  EXPECT_EQ(got[0].find(home.string()), std::string::npos);
  EXPECT_TRUE(fs::is_empty(data / "crashes"));
}

TEST_F(ProgramTest, StartUpFigure) {
  // Time from process start to the first frame drawn (window, renderer and the font atlas with its
  // CJK glyphs) with an empty data folder. The bound only catches a start that hangs; the figure
  // of a release build is what counts.
  auto p = start_running({"--data-dir", (root / "empty").string()},
                         {{"TAVRO_LOG", "tavro_app::app=debug"}});
  auto err = p->out();
  auto at = err.find("since_start_ms=");
  ASSERT_NE(at, std::string::npos);
  double ms = std::stod(err.substr(at + 15));
  std::cout << "[ figure ] start to first frame drawn: " << ms << " ms (inside the process)\n";
  EXPECT_LT(ms, 10000.0);
  EXPECT_EQ(p->stop(), 0);
}

}  // namespace
