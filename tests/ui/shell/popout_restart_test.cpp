// Pop-out windows across a restart of the real program (under a display, CI: xvfb-run): a pop-out
// stored in the settings opens at its stored place and size; moved by the user, it is written
// back at its new place when the program quits, and the next start opens it there again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "screen_grab.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::ui::frame {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui_testing::ProgramRun;

std::string run_command(const std::string& command) {
  std::string out;
  if (FILE* f = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), f) != nullptr) out += buf.data();
    ::pclose(f);
  }
  return out;
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// The X window of the program `pid` whose title begins with `prefix`, once it is shown (window
// names are compared here: xdotool's own name search misses UTF-8 titles). Another copy of the
// program on the display has windows of the same titles.
std::optional<std::string> find_window(pid_t pid, std::string_view prefix) {
  const std::string own = std::to_string(pid);
  for (int i = 0; i < 200; ++i) {
    std::istringstream ids(run_command("xdotool search --classname tavro 2>/dev/null"));
    for (std::string id; ids >> id;) {
      std::istringstream owner(run_command("xdotool getwindowpid " + id + " 2>/dev/null"));
      std::string owner_pid;
      if (!(owner >> owner_pid) || owner_pid != own) continue;
      std::string name = run_command("xdotool getwindowname " + id + " 2>/dev/null");
      if (name.starts_with(prefix)) return id;
    }
    std::this_thread::sleep_for(100ms);
  }
  return std::nullopt;
}

std::optional<Geometry> geometry_of(const std::string& window) {
  std::istringstream lines(run_command("xdotool getwindowgeometry --shell " + window));
  Geometry g;
  int found = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value, ++found;
    if (key == "Y") g.y = value, ++found;
    if (key == "WIDTH") g.width = value, ++found;
    if (key == "HEIGHT") g.height = value, ++found;
  }
  if (found != 4) return std::nullopt;
  return g;
}

nlohmann::json stored_popouts(const fs::path& data) {
  std::ifstream in(data / "settings.json");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("ui") || !j["ui"].contains("windows")) return nullptr;
  return j["ui"]["windows"];
}

TEST(PopoutRestart, APopoutComesBackAtItsPlaceAndSizeOnTheNextStart) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  const fs::path data =
      fs::temp_directory_path() / ("tavro-popout-restart-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  {
    std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced", "windows": [
        {"key": 4, "layout": {"editor": "summary"}, "width": 640, "height": 480,
         "x": 300, "y": 260}]}})";
  }
  const std::string title = "Tavro.AI \u2014 Summary";
  {
    ProgramRun first({"--data-dir", data.string()});
    ASSERT_TRUE(first.wait_for_log("event loop started", 60s)) << first.out() << first.err();
    const auto window = find_window(first.pid(), title);
    ASSERT_TRUE(window) << first.out();
    const auto g = geometry_of(*window);
    ASSERT_TRUE(g);
    // At its stored place and size (within the decoration a window manager may add).
    EXPECT_NEAR(g->x, 300, 40);
    EXPECT_NEAR(g->y, 260, 60);
    EXPECT_EQ(g->width, 640);
    EXPECT_EQ(g->height, 480);
    // The user moves it.
    run_command("xdotool windowmove " + *window + " 520 340");
    std::optional<Geometry> moved;
    for (int i = 0; i < 50; ++i) {
      moved = geometry_of(*window);
      if (moved && std::abs(moved->x - 520) <= 40) break;
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->x, 520, 40);
    std::this_thread::sleep_for(500ms);  // a frame or two to read the place back
    EXPECT_EQ(first.stop(), 0) << first.err();
  }
  const auto stored = stored_popouts(data);
  ASSERT_TRUE(stored.is_array() && stored.size() == 1) << stored.dump();
  EXPECT_NEAR(stored[0].value("x", 0.0), 520.0, 40.0) << stored.dump();
  EXPECT_NEAR(stored[0].value("y", 0.0), 340.0, 60.0) << stored.dump();
  EXPECT_NEAR(stored[0].value("width", 0.0), 640.0, 1.0);
  EXPECT_NEAR(stored[0].value("height", 0.0), 480.0, 1.0);
  {
    ProgramRun second({"--data-dir", data.string()});
    ASSERT_TRUE(second.wait_for_log("event loop started", 60s)) << second.out() << second.err();
    const auto window = find_window(second.pid(), title);
    ASSERT_TRUE(window) << second.out();
    const auto g = geometry_of(*window);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->x, stored[0].value("x", 0.0), 40);
    EXPECT_NEAR(g->y, stored[0].value("y", 0.0), 60);
    EXPECT_EQ(g->width, 640);
    EXPECT_EQ(g->height, 480);
    EXPECT_EQ(second.stop(), 0) << second.err();
  }
  fs::remove_all(data);
}

// The review sheet: the desktop with the main window and a board pop-out beside it, in English and
// Japanese, written into <build>/review-sheets for a person to look at.
TEST(PopoutRestart, ReviewSheetOfAPopoutBesideTheMainWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_command("command -v xdotool").empty()) GTEST_SKIP() << "no xdotool";
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (const std::string language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    const fs::path data =
        fs::temp_directory_path() / ("tavro-popout-sheet-" + language + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    {
      std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced",
          "window_x": 20, "window_y": 20, "window_width": 1100, "window_height": 760,
          "windows": [{"key": 2, "layout": {"editor": "board"}, "width": 720, "height": 520,
                       "x": 1160, "y": 120}]}})";
    }
    ProgramRun run({"--data-dir", data.string(), "--locale", language});
    ASSERT_TRUE(run.wait_for_log("event loop started", 60s)) << run.out() << run.err();
    const auto window = find_window(run.pid(), "Tavro.AI \u2014 ");
    ASSERT_TRUE(window) << run.out();
    // The pop-out is drawn (not the empty desktop) where the window system has it. Its first
    // frame may take a while when other programs share the processor, and another program's
    // window may open over it: it is raised before each look, and the sheet is taken once it
    // shows, or after 20 s.
    std::optional<Geometry> g;
    std::optional<gui_testing::Shot> shot;
    const fs::path sheet = out / ("popout-" + language + ".png");
    double brightness = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
      std::this_thread::sleep_for(500ms);
      run_command("xdotool windowraise " + *window + " 2>/dev/null");
      g = geometry_of(*window);
      ASSERT_TRUE(g);
      const auto screen = shell::shots::grab_screen();
      ASSERT_TRUE(screen) << "the screen could not be read";
      ASSERT_FALSE(scenes::write_png(*screen, sheet).has_value()) << sheet;
      shot = gui_testing::read_png(sheet);
      ASSERT_TRUE(shot) << sheet;
      const auto mean = shot->region_mean(
          {{static_cast<float>(g->x), static_cast<float>(g->y)},
           {static_cast<float>(g->x + g->width), static_cast<float>(g->y + g->height)}});
      brightness = mean[0] + mean[1] + mean[2];
      if (brightness > 30.0) break;
    }
    EXPECT_FALSE(shot->blank());
    EXPECT_GT(brightness, 30.0);
    EXPECT_EQ(run.stop(), 0) << run.err();
    fs::remove_all(data);
  }
}

}  // namespace
}  // namespace tavro::ui::frame
