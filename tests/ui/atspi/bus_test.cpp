// The program's windows on a real accessibility bus: a D-Bus session of its own (dbus-run-session)
// with at-spi2-core's bus and registry, the program's frames in the GUI test bench publishing
// through the bridge, and a screen reader's client (libatspi from Python, reader.py) that finds
// the application by name, walks it, acts on it and listens to it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/harness/harness.h"
#include "support/gui_harness.h"
#include "support/temp_dir.h"
#include "ui/atspi/bridge.h"
#include "ui/atspi/position.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::atspi {
namespace {
using gui_testing::GuiHarness;
namespace fs = std::filesystem;

constexpr const char* PYTHON = "/usr/bin/python3";
constexpr const char* RUN_SESSION = "/usr/bin/dbus-run-session";
constexpr const char* BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher";
// python3-pyatspi, which brings libatspi's binding with it.
constexpr const char* PYATSPI = "/usr/lib/python3/dist-packages/pyatspi";

// A child process with its standard input and output on pipes.
struct Child {
  pid_t pid = -1;
  int in = -1;   // what we write to it
  int out = -1;  // what it prints
  std::string buffer;

  static std::unique_ptr<Child> spawn(const std::vector<std::string>& argv,
                                      const std::vector<std::pair<std::string, std::string>>& env,
                                      const std::vector<std::string>& unset = {}) {
    int to[2];
    int from[2];
    if (::pipe2(to, O_CLOEXEC) != 0 || ::pipe2(from, O_CLOEXEC) != 0) return nullptr;
    const pid_t pid = ::fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
      ::dup2(to[0], 0);
      ::dup2(from[1], 1);
      ::setpgid(0, 0);
      for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
      for (const auto& k : unset) ::unsetenv(k.c_str());
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::close(to[0]);
    ::close(from[1]);
    ::fcntl(from[0], F_SETFL, O_NONBLOCK);
    auto c = std::make_unique<Child>();
    c->pid = pid;
    c->in = to[1];
    c->out = from[0];
    return c;
  }

  // The next whole line printed, if one has come.
  std::optional<std::string> line() {
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(out, buf, sizeof buf);
      if (n <= 0) break;
      buffer.append(buf, static_cast<std::size_t>(n));
    }
    const auto nl = buffer.find('\n');
    if (nl == std::string::npos) return std::nullopt;
    std::string l = buffer.substr(0, nl);
    buffer.erase(0, nl + 1);
    return l;
  }

  // The first line, waiting for it (the session's address comes at once).
  std::optional<std::string> first_line() {
    pollfd p{.fd = out, .events = POLLIN, .revents = 0};
    for (int i = 0; i < 200; ++i) {
      if (auto l = line()) return l;
      if (::poll(&p, 1, 100) < 0) break;
      if (exited()) return line();
    }
    return std::nullopt;
  }

  void say(const std::string& s) const {
    const std::string l = s + "\n";
    [[maybe_unused]] const auto n = ::write(in, l.data(), l.size());
  }

  bool exited() {
    if (pid < 0) return true;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      pid = -1;
      return true;
    }
    return false;
  }

  void end() {
    if (in >= 0) ::close(std::exchange(in, -1));
    if (pid > 0) {
      // Its own process group: the session's bus, launcher and registry go with it.
      ::kill(-pid, SIGTERM);
      int status = 0;
      ::waitpid(pid, &status, 0);
      pid = -1;
    }
    if (out >= 0) ::close(std::exchange(out, -1));
  }
  ~Child() { end(); }
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
};

// A D-Bus session of its own, alive while its shell reads its input: its address, and the
// environment a client of it needs.
struct Session {
  tavro::testing::TempDir dir{"atspi"};
  std::unique_ptr<Child> shell;
  std::string address;

  bool start() {
    if (!fs::exists(RUN_SESSION) || !fs::exists(BUS_LAUNCHER) || !fs::exists(PYTHON) ||
        !fs::exists(PYATSPI))
      return false;
    fs::create_directories(dir.path() / "run");
    fs::permissions(dir.path() / "run", fs::perms::owner_all);
    fs::create_directories(dir.path() / "home");
    shell = Child::spawn({RUN_SESSION, "--", "/bin/sh", "-c",
                          "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat >/dev/null"},
                         environment(), {"DISPLAY", "AT_SPI_BUS_ADDRESS"});
    if (!shell) return false;
    const auto l = shell->first_line();
    if (!l || l->empty()) return false;
    address = *l;
    return true;
  }

  [[nodiscard]] std::vector<std::pair<std::string, std::string>> environment() const {
    // Its own runtime and home folders: the accessibility bus's socket is the session's.
    return {{"XDG_RUNTIME_DIR", (dir.path() / "run").string()},
            {"HOME", (dir.path() / "home").string()},
            {"NO_AT_BRIDGE", "1"}};
  }
};

// Frames of the program until the reader has finished, doing what it asks for on the way.
nlohmann::json read_with(GuiHarness& g, Child& reader,
                         const std::function<void(const std::string&)>& asked) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  std::optional<nlohmann::json> result;
  while (!result && std::chrono::steady_clock::now() < give_up) {
    g.frame();
    while (auto l = reader.line()) {
      if (l->starts_with("ask ")) {
        asked(l->substr(4));
        reader.say("ok");
      } else if (l->starts_with("result ")) {
        result = nlohmann::json::parse(l->substr(7));
      }
    }
    if (!result && reader.exited()) {
      // Its last words may still be in the pipe.
      while (auto l = reader.line())
        if (l->starts_with("result ")) result = nlohmann::json::parse(l->substr(7));
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return result.value_or(nlohmann::json{{"errors", {"the reader printed no result"}}});
}

TEST(AtspiBus, AReaderFindsWalksActsAndListens) {
  Session session;
  if (!session.start())
    GTEST_SKIP() << "no D-Bus session with at-spi2-core and python3-pyatspi here";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", session.address.c_str(), 1);

  GuiHarness g;
  ASSERT_TRUE(open_four_moves(g));
  show_candidates(g);
  ASSERT_NE(g.ui().access().find(ui::toolkit::Role::Grid, "Candidate moves"), nullptr);
  auto bridge = Bridge::start({.name = "Tavro.AI", .wake = [] {}});
  ASSERT_NE(bridge, nullptr);
  g.set_access_publisher(bridge.get());

  // A live region of the test's own, which counts up by itself when asked to.
  int count = 0;
  g.on_draw([&](toolkit::Context& ui) {
    if (count == 0) return;
    auto n = toolkit::make_node(toolkit::id("counting"), toolkit::Role::Label,
                                "Visits " + std::to_string(count));
    n.live_polite = true;
    ui.access().add(std::move(n));
  });

  std::vector<std::pair<std::string, std::string>> env = session.environment();
  env.emplace_back("DBUS_SESSION_BUS_ADDRESS", session.address);
  auto reader = Child::spawn({PYTHON, TAVRO_SOURCE_DIR "/tests/ui/atspi/reader.py"}, env,
                             {"DISPLAY", "AT_SPI_BUS_ADDRESS"});
  ASSERT_TRUE(reader);
  const nlohmann::json found = read_with(g, *reader, [&](const std::string& what) {
    if (what == "count") {
      // The help window goes first: its figures move as time goes by, and the frames at the end
      // are to change nothing.
      g.press("F1");
      g.frames(3);
      // Frames until the bridge's thread has done something, a millisecond apart (the bound only
      // ends a run that went wrong).
      auto until = [&](const std::function<bool()>& done) {
        return g.frames_until(
            [&] {
              if (done()) return true;
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
              return false;
            },
            120000);
      };
      // The bridge's thread has taken every tree handed over, or a newer one in its place.
      auto taken = [&] {
        const auto c = bridge->counts();
        return c.trees + c.dropped == c.handed;
      };
      // Thirty words in thirty frames: the first, taken by the bridge, is shown at once; the rest
      // come sooner than a region that changes by itself may speak again, so they are held and
      // the latest is shown in its time.
      const auto before = bridge->counts().announced;
      const auto start = std::chrono::steady_clock::now();
      count = 1;
      g.frame();
      ASSERT_TRUE(until(taken));
      for (count = 2; count <= 30; ++count) g.frame();
      count = 30;
      ASSERT_TRUE(until(taken));
      const auto at_once = bridge->counts().announced - before;
      if (std::chrono::steady_clock::now() - start < Pacer::HOLD) {
        EXPECT_EQ(at_once, 1U);
        EXPECT_TRUE(until([&] { return bridge->counts().announced - before == 2; }));
      } else {
        // A machine so slow that the words came further apart: still not once for each.
        const auto spells =
            static_cast<std::uint64_t>((std::chrono::steady_clock::now() - start) / Pacer::HOLD);
        EXPECT_LE(at_once, 1U + spells);
      }
    }
    if (what == "menu") {
      // Alt and the File menu's letter: the menu opens with its first row focused.
      g.press("Alt+F");
      g.frames(3);
    } else if (what == "open") {
      g.press("Escape");
      g.frames(2);
      g.press("F1");
      g.frames(3);
    }
  });
  SCOPED_TRACE(found.dump(2));
  EXPECT_TRUE(found["errors"].empty());
  EXPECT_EQ(found["app"], "Tavro.AI");
  EXPECT_EQ(found["app_role"], "application");
  EXPECT_EQ(found["frame_role"], "frame");
  // The main window: its menus, panels, buttons and tables.
  EXPECT_EQ(found["roles"].value("menu bar", 0), 1);
  ASSERT_FALSE(found["menus"].empty());
  EXPECT_EQ(found["menus"][0], "File");
  EXPECT_GT(found["roles"].value("panel", 0), 2);
  EXPECT_GT(found["roles"].value("push button", 0), 3);
  EXPECT_GE(found["roles"].value("table", 0), 2);
  // The board: 19 rows of 19 points, each cell saying what stands there, and its status line.
  EXPECT_EQ(found["board"]["rows"], 19);
  EXPECT_EQ(found["board"]["columns"], 19);
  EXPECT_EQ(found["board"]["cells"], 361);
  EXPECT_EQ(found["board"]["corner"], "A19");
  EXPECT_EQ(found["board"]["status"], "Move 4: White D16.");
  EXPECT_GT(found["board"]["extents"][2].get<int>(), 100);
  EXPECT_GT(found["board"]["corner_extents"][2].get<int>(), 5);
  EXPECT_EQ(found["board"]["at_corner"], "A19") << "what is drawn there, not what is said of it";
  // The candidates table and its column headers.
  ASSERT_TRUE(found.contains("candidates"));
  EXPECT_GE(found["candidates"]["columns"].get<int>(), 2);
  ASSERT_FALSE(found["candidates"]["headers"].empty());
  EXPECT_EQ(found["candidates"]["headers"][0], "Move");
  EXPECT_EQ(found["button_states"], nlohmann::json({"enabled", "focusable", "showing"}));
  // Acting: a point played, then the previous-move button; both heard on the status line.
  EXPECT_EQ(found["point_action"], "activate");
  EXPECT_NE(found["after_point"]["cell"].get<std::string>().find("black stone, the last move"),
            std::string::npos);
  EXPECT_FALSE(found["after_point"]["announced"].empty());
  ASSERT_TRUE(found.contains("after_button"));
  EXPECT_EQ(found["after_button"]["cell"], found["point"]);
  EXPECT_EQ(found["after_button"]["announced"], nlohmann::json({"Move 4: White D16."}));
  // What a reader speaks wherever the focus is: a notification in a status bar shown again, its
  // label saying the status line's new words.
  ASSERT_EQ(found["after_point"]["notified"].size(), 1U);
  EXPECT_EQ(found["after_point"]["notified"][0][0], found["after_point"]["status"]);
  EXPECT_EQ(found["after_point"]["notified"][0][1], "label");
  EXPECT_EQ(found["after_point"]["notified"][0][2], "status bar");
  EXPECT_EQ(found["after_button"]["notified"],
            nlohmann::json::array({{"Move 4: White D16.", "label", "status bar"}}));
  // Events: the focus moved into a menu, a window opened.
  EXPECT_FALSE(found["focus"].is_null());
  EXPECT_FALSE(found["children_added"].empty());
  // The reader reads the last of the thirty words, and not once for each of them.
  ASSERT_FALSE(found["counted"].empty());
  EXPECT_EQ(found["counted"].back(), "Visits 30");
  EXPECT_LT(found["counted"].size(), 10U);

  // Frames in which nothing changed hand nothing over.
  g.frames(5);
  const auto handed = bridge->counts().handed;
  g.frames(20);
  EXPECT_EQ(bridge->counts().handed, handed);
  g.set_access_publisher(nullptr);
  bridge.reset();
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// The bridge timed: what each frame spends handing its tree over and taking the reader's action.
class Timed final : public toolkit::AccessPublisher {
 public:
  explicit Timed(Bridge& bridge) : bridge_(bridge) {}
  [[nodiscard]] bool listening() const override { return bridge_.listening(); }
  [[nodiscard]] std::optional<toolkit::Id> take_action(toolkit::Id window) override {
    const auto start = std::chrono::steady_clock::now();
    auto out = bridge_.take_action(window);
    note(start);
    return out;
  }
  void publish(toolkit::Id window, std::string_view title, const toolkit::Context& ui) override {
    const auto start = std::chrono::steady_clock::now();
    bridge_.publish(window, title, ui);
    note(start);
  }
  void closed(toolkit::Id window) override { bridge_.closed(window); }
  [[nodiscard]] double longest_ms() const { return longest_ms_; }

 private:
  void note(std::chrono::steady_clock::time_point start) {
    longest_ms_ =
        std::max(longest_ms_,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  Bridge& bridge_;
  double longest_ms_ = 0;
};

TEST(AtspiBus, GoneNodesFloodsOddNamesAndABusThatComesBack) {
  Session session;
  if (!session.start())
    GTEST_SKIP() << "no D-Bus session with at-spi2-core and python3-pyatspi here";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", session.address.c_str(), 1);
  GuiHarness g;
  // A player's name of 100,000 characters, and text in no encoding at all.
  g.harness().startup.sgf = g.harness().write_file(
      "odd.sgf", "(;GM[1]FF[4]SZ[19]PB[" + std::string(100000, 'b') + "]PW[W\xff\xfe];B[pd])");
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 19; }, 500));
  g.on_draw([](toolkit::Context& ui) {
    toolkit::begin_window("Odd names");
    toolkit::label(ui, std::string(100000, 'x'));
    toolkit::label(ui, "caf\xe9 \xc3");
    toolkit::end_window();
  });
  auto bridge = Bridge::start({.name = "Tavro.AI", .wake = [] {}});
  ASSERT_NE(bridge, nullptr);
  Timed timed(*bridge);
  g.set_access_publisher(&timed);
  auto env = session.environment();
  env.emplace_back("DBUS_SESSION_BUS_ADDRESS", session.address);
  auto reader = Child::spawn({PYTHON, TAVRO_SOURCE_DIR "/tests/ui/atspi/reader.py", "abuse"}, env,
                             {"DISPLAY", "AT_SPI_BUS_ADDRESS"});
  ASSERT_TRUE(reader);
  const nlohmann::json found = read_with(g, *reader, [&](const std::string& what) {
    if (what == "open" || what == "close") {
      g.press("F1");
      g.frames(3);
    }
  });
  SCOPED_TRACE(found.dump(2));
  EXPECT_TRUE(found["errors"].empty());
  EXPECT_EQ(found["gone_states"], nlohmann::json({"defunct"}));
  EXPECT_GT(found["flood_seconds"].get<double>(), 0.0);
  EXPECT_LE(found["longest_name"].get<std::size_t>(), MAX_TEXT);
  EXPECT_GE(found["longest_name"].get<std::size_t>(), MAX_TEXT - 4);
  EXPECT_FALSE(found["replaced"].empty()) << "ill-formed bytes come as U+FFFD";
  ASSERT_TRUE(found.contains("killed"));

  // The bus comes back (the session starts its launcher again): the bridge joins it, and a new
  // reader finds the application there.
  const auto before = bridge->counts().connections;
  EXPECT_EQ(before, 1U);
  auto again = Child::spawn({PYTHON, TAVRO_SOURCE_DIR "/tests/ui/atspi/reader.py", "again"}, env,
                            {"DISPLAY", "AT_SPI_BUS_ADDRESS"});
  ASSERT_TRUE(again);
  const nlohmann::json back = read_with(g, *again, [](const std::string&) {});
  SCOPED_TRACE(back.dump(2));
  EXPECT_TRUE(back["errors"].empty());
  EXPECT_EQ(back["board_rows"], 20) << "19 rows and the status line";
  EXPECT_EQ(bridge->counts().connections, 2U);
  // However hard it was asked, a frame never waited on the bridge.
  EXPECT_LT(timed.longest_ms(), 16.0);
  std::printf("the longest a frame spent on the bridge: %.3f ms; 10,000 questions: %.2f s\n",
              timed.longest_ms(), found["flood_seconds"].get<double>());
  g.set_access_publisher(nullptr);
  bridge.reset();
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace tavro::ui::atspi
