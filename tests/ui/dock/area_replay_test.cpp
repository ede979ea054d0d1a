// When a window's areas may put back what they drew last: the frame's condition beside the last
// frame's, and the quiet frames it takes before anything is put back.
#include "ui/dock/area_replay.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tavro::ui::dock::replay {
namespace {

FrameFacts quiet() {
  FrameFacts f;
  f.app_activity = 7;
  f.pointer = toolkit::Vec2{10, 10};
  f.display = {1500, 950};
  f.zoom = 1.25F;
  f.fonts = 3;
  f.language = "en";
  return f;
}

TEST(AreaReplayCondition, EachChangeBesideTheLastFrameHasItsReason) {
  struct Case {
    const char* what;
    std::function<void(FrameFacts&)> change;
    Block block;
  };
  const std::vector<Case> cases = {
      {"nothing", [](FrameFacts&) {}, Block::None},
      {"an input event", [](FrameFacts& f) { f.input_events = 1; }, Block::Input},
      {"the App handled something", [](FrameFacts& f) { ++f.app_activity; }, Block::AppActivity},
      {"the pointer moved",
       [](FrameFacts& f) {
         f.pointer = toolkit::Vec2{11, 10};
       },
       Block::Pointer},
      {"the pointer left the window", [](FrameFacts& f) { f.pointer.reset(); }, Block::Pointer},
      {"a button held", [](FrameFacts& f) { f.buttons_held = 1; }, Block::Pointer},
      {"the window resized", [](FrameFacts& f) { f.display.x = 1400; }, Block::Resized},
      {"the zoom", [](FrameFacts& f) { f.zoom = 1.5F; }, Block::Zoom},
      {"the fonts", [](FrameFacts& f) { ++f.fonts; }, Block::Fonts},
      {"the language", [](FrameFacts& f) { f.language = "ja"; }, Block::Language},
      {"a screen reader", [](FrameFacts& f) { f.listening = true; }, Block::Reader},
      {"a popup", [](FrameFacts& f) { f.popup_open = true; }, Block::Popup},
      {"a drag", [](FrameFacts& f) { f.dragging = true; }, Block::Drag},
      {"a window laying itself out", [](FrameFacts& f) { f.settling = true; }, Block::Settling},
      {"a preview", [](FrameFacts& f) { f.previewing = true; }, Block::Preview},
  };
  for (const Case& c : cases) {
    FrameFacts now = quiet();
    c.change(now);
    EXPECT_EQ(frame_block(quiet(), now, true), c.block) << c.what;
  }
  EXPECT_EQ(frame_block(std::nullopt, quiet(), true), Block::NoLastFrame);
  EXPECT_EQ(frame_block(quiet(), quiet(), false), Block::AreaBusy);
  // A last frame that had its own reason is no quiet frame to compare with.
  FrameFacts busy = quiet();
  busy.popup_open = true;
  EXPECT_EQ(frame_block(busy, quiet(), true), Block::NoLastFrame);
}

TEST(AreaReplayCondition, TheSecondQuietFrameIsKeptAndTheThirdPutsItBack) {
  Clock clock;
  const auto step = [&](const FrameFacts& f, bool at_rest = true) {
    const Decision d = clock.begin(f);
    clock.end(at_rest);
    return d;
  };
  EXPECT_FALSE(step(quiet()).keep);  // no last frame
  Decision d = step(quiet());
  EXPECT_EQ(d.block, Block::None);
  EXPECT_FALSE(d.keep);
  EXPECT_FALSE(d.replay);
  d = step(quiet());
  EXPECT_TRUE(d.keep);
  EXPECT_FALSE(d.replay);
  d = step(quiet());
  EXPECT_TRUE(d.keep);
  EXPECT_TRUE(d.replay);
  // Anything that blocks starts the count again.
  FrameFacts moved = quiet();
  ++moved.app_activity;
  d = step(moved);
  EXPECT_EQ(d.block, Block::AppActivity);
  EXPECT_FALSE(d.replay);
  EXPECT_FALSE(step(moved).keep);
  EXPECT_TRUE(step(moved).keep);
  // An area not at rest in the last frame blocks the next.
  (void)step(moved, false);
  EXPECT_EQ(step(moved).block, Block::AreaBusy);
  EXPECT_EQ(clock.quiet_frames(), 0);
}

}  // namespace
}  // namespace tavro::ui::dock::replay
