// The main window's placement kept between runs, and the desktop's scale (no display needed).
#include "ui/toolkit/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "ui/toolkit/desktop_scale.h"

namespace {

using namespace tavro::ui::toolkit;

// x, y, w and h describe the inner rectangle, so the outer corner sits 30 points higher:
// window_at(100, 100, ...) has its outer corner at (100, 70). Expected positions in the tests
// below are outer corners.
NativeState window_at(float x, float y, float w, float h, float ppp = 1.0F) {
  NativeState s;
  s.outer = Rect{{x, y - 30}, {x + w, y + h}};  // a 30-point title bar above the inner rectangle
  s.inner = Rect{{x, y}, {x + w, y + h}};
  s.pixels_per_point = ppp;
  // One monitor, whose usable area ends 30 points above its lower edge.
  s.monitors = {{.bounds = {{0, 0}, {1920, 1200}}, .usable = {{0, 0}, {1920, 1170}}}};
  return s;
}

TEST(WindowPlacement, RecordsWhatAnOrdinaryWindowShows) {
  // Matches window_at(100, 100, 1280, 820) at one pixel per point, so the first case has nothing
  // to change.
  const PlacementRecord kept{.width = 1280, .height = 820, .x = 100, .y = 70, .maximized = false};
  struct Case {
    const char* name;
    NativeState window;
    bool changed;
    PlacementRecord after;
  };
  // These windows differ in geometry from the kept record, so a recorder that ignored their flags
  // would overwrite it and fail the case.
  NativeState minimised = window_at(500, 500, 900, 700);
  minimised.minimized = true;
  NativeState maximised = window_at(0, 30, 1920, 1170);
  maximised.maximized = true;
  NativeState full = window_at(0, 0, 1920, 1200);
  full.fullscreen = true;
  NativeState nan = window_at(NAN, NAN, NAN, 820);
  // Position is scaled and size is not: on the 2x row the outer corner (300, 200) becomes (600,
  // 400), while 1280 x 820 stays in points.
  const Case cases[] = {
      {"unchanged", window_at(100, 100, 1280, 820), false, kept},
      {"a 0.5-point resize", window_at(100, 100, 1280.5F, 819.5F), false, kept},
      {"moved and resized",
       window_at(300, 230, 1000, 700),
       true,
       {.width = 1000, .height = 700, .x = 300, .y = 200, .maximized = false}},
      {"on a 2x screen the position is kept in physical pixels",
       window_at(300, 230, 1280, 820, 2.0F),
       true,
       {.width = 1280, .height = 820, .x = 600, .y = 400, .maximized = false}},
      {"minimised: nothing", minimised, false, kept},
      {"maximised: the flag alone",
       maximised,
       true,
       {.width = 1280, .height = 820, .x = 100, .y = 70, .maximized = true}},
      {"full screen: nothing", full, false, kept},
      {"not a number: nothing", nan, false, kept},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, since record_placement edits the record in place.
    PlacementRecord r = kept;
    EXPECT_EQ(record_placement(r, c.window), c.changed) << c.name;
    EXPECT_EQ(r, c.after) << c.name;
  }
  // No position kept yet: the first one is taken even within a pixel of 0.
  PlacementRecord fresh{.width = 1280, .height = 820, .x = std::nullopt, .y = std::nullopt};
  // The outer corner is (0.5, 0.5), which a missing position treated as 0 would pass off as
  // unmoved.
  EXPECT_TRUE(record_placement(fresh, window_at(0.5F, 30.5F, 1280, 820)));
  EXPECT_EQ(fresh.x, 0.5F);
}

TEST(WindowPlacement, RestoresAStoredPositionOnlyOnAMonitor) {
  struct Case {
    const char* name;
    PlacementRecord stored;
    float ppp;
    std::optional<Vec2> position;
    bool maximize;
  };
  // Stored pixels are divided by the window's scale, so 600 at 2x gives 300. The live outer corner
  // is (100, 70), hence no move for (100.5, 69.5). At x = -200 a window 1280 wide would still
  // overlap the monitor, yet the position is refused.
  const Case cases[] = {
      {"on the monitor", {.x = 600, .y = 400}, 1.0F, Vec2{600, 400}, false},
      {"physical pixels on a 2x screen", {.x = 600, .y = 400}, 2.0F, Vec2{300, 200}, false},
      {"where the window is already", {.x = 100.5F, .y = 69.5F}, 1.0F, std::nullopt, false},
      {"off every monitor", {.x = 5000, .y = 400}, 1.0F, std::nullopt, false},
      {"left of the monitor", {.x = -200, .y = 400}, 1.0F, std::nullopt, false},
      {"not a number", {.x = NAN, .y = 400}, 1.0F, std::nullopt, false},
      {"no position",
       {.x = std::nullopt, .y = std::nullopt, .maximized = true},
       1.0F,
       std::nullopt,
       true},
      {"position and maximised", {.x = 10, .y = 10, .maximized = true}, 1.0F, Vec2{10, 10}, true},
  };
  for (const auto& c : cases) {
    const RestorePlan plan = restore_plan(c.stored, window_at(100, 100, 1280, 820, c.ppp));
    EXPECT_EQ(plan.position, c.position) << c.name;
    EXPECT_EQ(plan.maximize, c.maximize) << c.name;
  }
  // A window that reports no outer rectangle is not moved.
  NativeState unknown = window_at(100, 100, 1280, 820);
  // The same stored position is accepted in the first case above, so only the missing rectangle
  // makes the difference.
  unknown.outer.reset();
  EXPECT_FALSE(restore_plan({.x = 600, .y = 400}, unknown).position);
}

TEST(DesktopScale, XftDpiThenTheEnvironmentThenOne) {
  struct Case {
    const char* name;
    std::optional<std::string> resources;
    std::map<std::string, std::string> env;
    float scale;
  };
  // The scale is the dpi over 96, held between 0.5 and 3: 144 gives 1.5, 960 would give 10 and 24
  // would give 0.25. A valid Xft.dpi wins even when GDK_SCALE disagrees.
  const Case cases[] = {
      {"Xft.dpi 144", "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", {}, 1.5F},
      {"Xft.dpi 96", "Xft.dpi: 96", {{"GDK_SCALE", "2"}}, 1.0F},
      {"the last setting holds", "Xft.dpi:\t96\nXft.dpi:\t192\n", {}, 2.0F},
      {"no Xft.dpi: GDK_SCALE", "Xcursor.size: 24\n", {{"GDK_SCALE", "2"}}, 2.0F},
      {"not on X11: QT_SCALE_FACTOR", std::nullopt, {{"QT_SCALE_FACTOR", "1.25"}}, 1.25F},
      {"junk everywhere", "Xft.dpi: lots\n", {{"GDK_SCALE", "-3"}}, 1.0F},
      {"clamped above", "Xft.dpi: 960\n", {}, 3.0F},
      {"clamped below", "Xft.dpi: 24\n", {}, 0.5F},
      {"nothing", std::nullopt, {}, 1.0F},
  };
  for (const auto& c : cases) {
    // Answers from the case's own map, with null for an unset name, so the variables of the
    // machine running the test play no part.
    const auto getenv = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    // Keeps absent resources distinct from present text; the view borrows the case's string, which
    // outlives the call.
    const std::optional<std::string_view> res =
        c.resources ? std::optional<std::string_view>(*c.resources) : std::nullopt;
    EXPECT_FLOAT_EQ(desktop_scale(res, getenv), c.scale) << c.name;
  }
  // A longer key that merely starts with Xft.dpi, and the key without a value, both yield no
  // scale.
  EXPECT_FALSE(xft_scale("Xft.dpix: 144\nXft.dpi:\n"));
}

}  // namespace
