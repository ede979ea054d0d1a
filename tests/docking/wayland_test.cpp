// The corner drag handed to the compositor, on scripted data-device events: when a hand-over
// starts, what the reports say while the drag is carried, and how it ends.
#include "docking/wayland.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavro::docking::wayland {
namespace {

// Writes each request down as text instead of sending it, so that a test can compare the requests
// and their order. Sources are numbered from 100 up, so the second one made in a test is 101.
struct ScriptedConnection final : DragConnection {
  std::vector<std::string> log;
  std::uint64_t next = 100;
  std::uint64_t create_source() override {
    log.push_back("create " + std::to_string(next));
    return next++;
  }
  void destroy_source(std::uint64_t s) override {
    log.push_back("destroy source " + std::to_string(s));
  }
  void start_drag(std::uint64_t s, std::uint32_t surface, std::uint32_t serial) override {
    log.push_back("start " + std::to_string(s) + " on " + std::to_string(surface) + " serial " +
                  std::to_string(serial));
  }
  void accept_offer(std::uint64_t o, std::uint32_t serial) override {
    log.push_back("accept " + std::to_string(o) + " serial " + std::to_string(serial));
  }
  void destroy_offer(std::uint64_t o) override {
    log.push_back("destroy offer " + std::to_string(o));
  }
};

const Rect MAIN{{0, 0}, {800, 600}};
const WindowRef POP = WindowRef::popout(3);
// The two scales differ so that a position in the pop-out shows whether surface coordinates were
// turned into points; in the main window both are the same number.
float scale_of(const WindowRef& w) { return w.is_main() ? 1.0f : 2.0f; }

// Each test starts with a press on surface 10, the main window's, with serial 77, and the start
// lines in the log repeat both numbers. The connection is declared before the drag because the
// drag is built on it.
struct Glue : ::testing::Test {
  ScriptedConnection c;
  CornerDrag g{c};
  void SetUp() override {
    g.surfaces = {{10, WindowRef::main()}, {20, POP}};
    g.on_press(10, 77);
  }
};

TEST_F(Glue, NoHandOverWithTheButtonUpThePointerInsideOrAPressElsewhere) {
  // Each call spoils one condition of a hand-over: the button is up, the pointer is within the 800
  // by 600 bounds, the bounds are unknown, or the window asked about is not the pressed one.
  EXPECT_FALSE(g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, false, scale_of));
  EXPECT_FALSE(g.drag_probe(WindowRef::main(), MAIN, Vec2{400, 300}, true, scale_of));
  EXPECT_FALSE(g.drag_probe(WindowRef::main(), std::nullopt, Vec2{900, 300}, true, scale_of));
  EXPECT_FALSE(g.drag_probe(POP, MAIN, Vec2{900, 300}, true, scale_of));  // pressed in main
  EXPECT_FALSE(g.carried());
  EXPECT_TRUE(c.log.empty());
}

TEST_F(Glue, ACarriedDragReportsTheWindowUnderItAndEndsOnce) {
  auto r = g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, true, scale_of);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->window);
  EXPECT_EQ(r->release, Release::Pending);
  EXPECT_EQ(c.log, (std::vector<std::string>{"create 100", "start 100 on 10 serial 77"}));
  // Over the pop-out (its surface coordinates at twice the points), then the next offer.
  g.on_enter(501, 20, {100, 60}, 5);
  g.on_motion({200, 80});
  r = g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, true, scale_of);
  ASSERT_TRUE(r && r->window);
  EXPECT_EQ(*r->window, POP);
  // The last motion at 200, 80 divided by the scale of 2 gives 100, 40; the pointer passed to the
  // probe, still 900, 300, does not show in the report of a carried drag.
  EXPECT_EQ(r->position->x, 100.0f);
  EXPECT_EQ(r->position->y, 40.0f);
  g.on_leave();
  g.on_enter(502, 10, {5, 5}, 6);
  r = g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, true, scale_of);
  EXPECT_EQ(*r->window, WindowRef::main());
  // Ctrl and Shift held: the command key is reported with Ctrl.
  g.modifier_mask = 1U | 4U;
  g.on_drop();
  r = g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, true, scale_of);
  EXPECT_EQ(r->release, Release::Dropped);
  EXPECT_TRUE(r->modifiers.ctrl && r->modifiers.command && r->modifiers.shift);
  EXPECT_FALSE(r->modifiers.alt || r->modifiers.mac_cmd);
  EXPECT_FALSE(g.finish_compositor_drag(true));  // the gesture still holds it
  // With the gesture over, the first call gives the window the drag began in and the next gives
  // nothing, so the ending is handled once.
  EXPECT_EQ(g.finish_compositor_drag(false), WindowRef::main());
  EXPECT_FALSE(g.finish_compositor_drag(false));
  EXPECT_FALSE(g.carried());
  EXPECT_EQ(c.log.back(), "destroy source 100");
}

TEST_F(Glue, ANewHandOverDestroysTheOldSourceAndACancelIsAReleaseOverNothing) {
  ASSERT_TRUE(g.start_compositor_drag(WindowRef::main()));
  ASSERT_TRUE(g.start_compositor_drag(WindowRef::main()));
  // The new drag is created and started before the old source is destroyed.
  EXPECT_EQ(c.log,
            (std::vector<std::string>{"create 100", "start 100 on 10 serial 77", "create 101",
                                      "start 101 on 10 serial 77", "destroy source 100"}));
  g.on_enter(600, 20, {10, 10}, 1);
  g.on_cancelled();
  // The drag is still carried, so the probe answers even with the button up, and the cancel has
  // cleared the pop-out entered just before.
  auto r = g.drag_probe(WindowRef::main(), MAIN, Vec2{900, 300}, false, scale_of);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->release, Release::Released);
  EXPECT_FALSE(r->window);
  // Events after the end of the drag change nothing.
  g.on_drop();
  EXPECT_EQ(g.release(), Release::Released);
  EXPECT_EQ(g.finish_compositor_drag(false), WindowRef::main());
  // A closed pop-out's surfaces are forgotten.
  g.forget_window(POP);
  EXPECT_FALSE(window_of_surface(g.surfaces, 20));
}

TEST_F(Glue, TheButtonComingUpOverTheProgramIsARelease) {
  ASSERT_TRUE(g.drag_probe(WindowRef::main(), MAIN, Vec2{-5, 300}, true, scale_of));
  // The probe itself sees the button up and reports a release without any compositor event;
  // finishing still waits until the gesture lets go.
  auto r = g.drag_probe(WindowRef::main(), MAIN, Vec2{-5, 300}, false, scale_of);
  EXPECT_EQ(r->release, Release::Released);
  EXPECT_FALSE(g.finish_compositor_drag(true));
  EXPECT_TRUE(g.finish_compositor_drag(false));
}

}  // namespace
}  // namespace tavro::docking::wayland
