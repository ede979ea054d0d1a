// The main window's placement through the frame (no display: the window's state is given), the
// pointer's scale for the settings window, and an opened record's characters asked of the atlas.
#include "ui/shell/window_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <variant>

#include "app/harness/harness.h"
#include "ui/frame/frame.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::shell {
namespace {
namespace fs = std::filesystem;

toolkit::NativeState window_at(float x, float y, float w = 1280, float h = 820) {
  toolkit::NativeState s;
  s.outer = toolkit::Rect{{x, y}, {x + w, y + h + 30}};
  s.inner = toolkit::Rect{{x, y + 30}, {x + w, y + 30 + h}};
  s.monitors = {{.bounds = {{0, 0}, {1920, 1200}}, .usable = {{0, 0}, {1920, 1200}}}};
  return s;
}

void frame_of(AppFrameClient& client, toolkit::Context& ui) {
  frame::Frame frame(client, std::nullopt);
  ui.begin_headless_frame({1280, 820});
  frame.logic(ui);
  frame.update(ui);
  ui.end_headless_frame();
}

std::vector<toolkit::Vec2> moves(toolkit::Context& ui) {
  std::vector<toolkit::Vec2> out;
  for (auto& c : ui.take_commands()) {
    if (auto* m = std::get_if<toolkit::command::SetOuterPosition>(&c)) out.push_back(m->position);
  }
  return out;
}

TEST(MainWindowPlacement, TheStoredPositionIsRestoredOnceAndLaterMovesAreKept) {
  app::harness::Harness h;
  h.startup.settings.ui.window_x = 600;
  h.startup.settings.ui.window_y = 400;
  auto client = AppFrameClient::create(h.startup, h.services, nullptr);
  ASSERT_TRUE(client);
  toolkit::Context ui;
  // Headless, no window: nothing restored yet, nothing recorded.
  frame_of(**client, ui);
  EXPECT_TRUE(moves(ui).empty());
  ui.set_native_state(window_at(320, 190));
  frame_of(**client, ui);
  const auto first = moves(ui);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (toolkit::Vec2{600, 400}));
  // The window went there; then the user moved it: it is not moved back, the new place is kept.
  ui.set_native_state(window_at(600, 400));
  frame_of(**client, ui);
  ui.set_native_state(window_at(900, 50));
  frame_of(**client, ui);
  frame_of(**client, ui);
  EXPECT_TRUE(moves(ui).empty());
  const auto& kept = (*client)->app().view().settings().ui;
  EXPECT_EQ(kept.window_x, 900);
  EXPECT_EQ(kept.window_y, 50);
  EXPECT_EQ(kept.window_width, 1280);
  EXPECT_EQ(kept.window_height, 820);
  // A half-point resize writes nothing.
  const settings::Settings before = (*client)->app().view().settings();
  ui.set_native_state(window_at(900, 50, 1280.5F, 819.5F));
  frame_of(**client, ui);
  EXPECT_EQ((*client)->app().view().settings(), before);
}

TEST(MainWindowPlacement, APositionOffEveryMonitorIsLeftToTheWindowSystem) {
  for (float x : {5000.0F, NAN}) {
    app::harness::Harness h;
    h.startup.settings.ui.window_x = x;
    h.startup.settings.ui.window_y = 100;
    h.startup.settings.ui.window_maximized = true;
    auto client = AppFrameClient::create(h.startup, h.services, nullptr);
    ASSERT_TRUE(client);
    toolkit::Context ui;
    ui.set_native_state(window_at(320, 190));
    frame_of(**client, ui);
    bool maximise = false;
    bool moved = false;
    for (auto& c : ui.take_commands()) {
      maximise |= std::holds_alternative<toolkit::command::Maximize>(c);
      moved |= std::holds_alternative<toolkit::command::SetOuterPosition>(c);
    }
    EXPECT_FALSE(moved) << x;
    EXPECT_TRUE(maximise) << x;
  }
}

TEST(PointerScale, APointerMoveKeepsTheScaleAKeyOnlyFrameLeavesIt) {
  toolkit::Context ui;
  ui.set_zoom(1.5F);
  toolkit::NativeState st = window_at(0, 0);
  st.pixels_per_point = 2.0F;
  ui.set_native_state(st);
  const auto frame = [&](toolkit::InputEvent e) {
    ui.input().push(std::move(e));
    ui.begin_headless_frame({800, 600});
    record_pointer_scale(ui);
    ui.end_headless_frame();
  };
  frame(toolkit::KeyEvent{});
  EXPECT_EQ(ui.memory().get<float>(pointer_scale_id()), nullptr);
  frame(toolkit::PointerMoved{{10, 10}});
  ASSERT_NE(ui.memory().get<float>(pointer_scale_id()), nullptr);
  EXPECT_FLOAT_EQ(*ui.memory().get<float>(pointer_scale_id()), 3.0F);
  // A key-only frame at another zoom leaves it as it was.
  ui.set_zoom(1.0F);
  frame(toolkit::KeyEvent{});
  EXPECT_FLOAT_EQ(*ui.memory().get<float>(pointer_scale_id()), 3.0F);
  // Without the window's own figure, the one kept before.
  ui.set_native_state(std::nullopt);
  frame(toolkit::PointerMoved{{12, 10}});
  EXPECT_FLOAT_EQ(*ui.memory().get<float>(pointer_scale_id()), 2.0F);
}

TEST(RecordGlyphs, AnOpenedRecordsKoreanNamesAreAskedOfTheAtlas) {
  app::harness::Harness h;
  const fs::path record = fs::temp_directory_path() / "tavro-glyphs-뷁.sgf";
  {
    std::ofstream out(record);
    out << "(;GM[1]FF[4]SZ[19]PB[뷁똠햏]PW[曺薰鉉]C[첫 수];B[pd]C[햏햏])";
  }
  h.startup.sgf = record;
  auto client = AppFrameClient::create(h.startup, h.services, nullptr);
  ASSERT_TRUE(client);
  toolkit::Context ui;  // the toolkit's own font only: every Hangul syllable is missing
  // The record is read on a worker: frames until it is in (at most 10 s on a busy machine), and
  // one more.
  const std::array<std::uint32_t, 5> wanted{0xBDC1U, 0xB620U, 0xD58FU, 0x66FAU, 0xCCABU};
  const auto all_asked = [&] {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](std::uint32_t cp) { return ui.extra_glyphs().points().contains(cp); });
  };
  frame_of(**client, ui);
  for (int i = 0; i < 1000 && !all_asked(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    frame_of(**client, ui);
  }
  frame_of(**client, ui);
  const auto& points = ui.extra_glyphs().points();
  for (std::uint32_t cp : wanted) {
    EXPECT_TRUE(points.contains(cp)) << std::hex << cp;
  }
  EXPECT_TRUE(ui.extra_glyphs().take_changed());
  fs::remove(record);
}

}  // namespace
}  // namespace tavro::ui::shell
