// The interface-scale slider of the Settings window inside the main window, through whole frames
// and input as a user sends it: a drag scales the interface as it goes while the window keeps its
// size and place on the screen and the slider stays under the pointer; a pointer held still changes
// nothing; the drag ends with the release (the window then takes the new scale and the settings
// file the value), with a change of tab or with the window closed; a press and release in one
// batch sets the value at once. In English and Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "settings/settings_file.h"
#include "support/gui_harness.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/context.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;
using toolkit::PointerButton;
using toolkit::PointerButtonEvent;
using toolkit::PointerMoved;
using toolkit::Rect;
using toolkit::Vec2;

const toolkit::Id LAYER = frame::aux_window::embedded_id("settings");

struct Scale {
  // The program's own fonts, so that the Japanese texts are painted.
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.real_fonts = true;
    return o;
  }
  GuiHarness g;
  explicit Scale(const std::string& language) : g(options()) {
    g.start();
    g.app().change_settings([&](auto& s) { s.display.language = language; });
    g.frames(2);
    g.app().apply(app::settings_window::SetSettingsTab{3});
    g.app().perform(keymap::Action::ShowSettings);
    g.frames(4);
  }
  [[nodiscard]] float value() { return g.app().view().settings().display.interface_scale; }
  [[nodiscard]] float layer_scale() { return g.ui().layer_scale(LAYER); }
  [[nodiscard]] bool dragging() {
    return g.ui().memory().get<ui::windows::settings::ScaleDrag>(
               ui::windows::settings::scale_drag_id()) != nullptr;
  }
  // The slider where it is painted: its record, laid out, at its layer's scale.
  [[nodiscard]] std::optional<Rect> slider() {
    const auto* node = g.find(toolkit::Role::TextField, i18n::tr("settings-display-scale"));
    if (node == nullptr || node->value.find('%') == std::string::npos) return std::nullopt;
    const float k = layer_scale();
    return Rect{{node->bounds.min.x * k, node->bounds.min.y * k},
                {node->bounds.max.x * k, node->bounds.max.y * k}};
  }
  // The texts the window painted but the scale's value, in paint order.
  [[nodiscard]] std::vector<std::string> window_texts() {
    std::vector<std::string> out;
    for (const auto& run : g.painted_runs()) {
      const bool value = run.text.find_first_of("0123456789%") != std::string::npos;
      if (run.layer.find("###window settings") != std::string::npos && !value)
        out.push_back(run.text);
    }
    return out;
  }
  // The window's title as painted.
  [[nodiscard]] std::optional<Rect> title() {
    const std::string title = i18n::tr("settings-title");
    for (const auto& run : g.painted_runs()) {
      if (run.layer.find("###window settings") != std::string::npos && run.text == title)
        return run.bounds;
    }
    return std::nullopt;
  }
  void press(Vec2 at) {
    g.push(PointerMoved{at});
    g.push(PointerButtonEvent{PointerButton::Primary, true, at, {}});
    g.frame();
  }
  void move(Vec2 at) {
    g.move(at);
    g.frame();
  }
  void release(Vec2 at) {
    g.push(PointerButtonEvent{PointerButton::Primary, false, at, {}});
    g.frame();
  }
};

void near_rect(const Rect& a, const Rect& b, float within, const char* what) {
  EXPECT_NEAR(a.min.x, b.min.x, within) << what;
  EXPECT_NEAR(a.min.y, b.min.y, within) << what;
  EXPECT_NEAR(a.max.x, b.max.x, within) << what;
  EXPECT_NEAR(a.max.y, b.max.y, within) << what;
}

// The slider painted where it was, across (the toolkit puts windows and rows on whole units, so
// the rows above it may gather a few points), and under the pointer.
void slider_in_place(const Rect& now, const Rect& start, Vec2 pointer, const char* what) {
  EXPECT_NEAR(now.min.x, start.min.x, 2.0F) << what;
  EXPECT_NEAR(now.max.x, start.max.x, 2.0F) << what;
  EXPECT_TRUE(now.contains(pointer)) << what << ": " << now.min.y << " to " << now.max.y;
}

class SettingsScale : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsScale, ADragScalesTheInterfaceLiveWhileTheWindowAndSliderStayPut) {
  Scale s(GetParam());
  const auto slider = s.slider();
  const auto title = s.title();
  ASSERT_TRUE(slider && title) << s.g.painter_text();
  const auto texts = s.window_texts();
  const Rect start_window = s.g.find(toolkit::Role::Window, i18n::tr("settings-title"))->bounds;
  ASSERT_FLOAT_EQ(s.value(), 1.0F);
  // The value the slider as first drawn reads at a point: its knob's travel, less the knob's
  // width of 10 points and the frame's 2 either side, spans 0.5 to 3.
  const float travel = slider->width() - 14.0F;
  const auto read_at = [&](float x) {
    const float t = std::clamp((x - slider->min.x - 7.0F) / travel, 0.0F, 1.0F);
    return std::round((0.5F + 2.5F * t) / 0.05F) * 0.05F;
  };
  const float y = slider->center().y;
  Vec2 at{slider->min.x + 7.0F + travel * 0.2F, y};  // on the knob at 100%
  s.press(at);
  ASSERT_TRUE(s.dragging());
  float last = s.value();
  std::vector<float> seen;
  for (int step = 0; step < 8; ++step) {
    at.x += travel * 0.07F;
    s.move(at);
    s.g.frame();  // the zoom follows in the frame after the value
    SCOPED_TRACE(step);
    EXPECT_NEAR(s.value(), read_at(at.x), 0.051F);
    EXPECT_GE(s.value(), last);
    last = s.value();
    seen.push_back(s.value());
    // The interface is drawn at the value; the window at the size it had.
    EXPECT_FLOAT_EQ(s.g.ui().zoom(), s.value());
    EXPECT_NEAR(s.layer_scale(), 1.0F / s.value(), 1e-4F);
    near_rect(*s.title(), *title, 2.0F, "title");
    slider_in_place(*s.slider(), *slider, at, "slider");
    // Laid out over more than the screen, it is painted whole: nothing cut at the screen's edge.
    EXPECT_EQ(s.window_texts(), texts);
  }
  EXPECT_GE(s.value(), 2.3F);  // laid out at 230%, the window reaches past the screen's edges
  // Held still while the zoom catches up: the value stays.
  const float held = s.value();
  s.g.frames(4);
  EXPECT_FLOAT_EQ(s.value(), held);
  slider_in_place(*s.slider(), *slider, at, "slider held still");
  // Let go: the drag ends in the next frame, the window takes the interface's scale.
  s.release(at);
  s.g.frames(2);
  EXPECT_FALSE(s.dragging());
  EXPECT_FLOAT_EQ(s.layer_scale(), 1.0F);
  EXPECT_FLOAT_EQ(s.value(), held);
  EXPECT_NEAR(s.title()->height(), title->height() * held, title->height() * 0.2F);
  // Its size at the new scale, its corner where it was or moved in to keep it on the screen.
  const auto window_of = [&] {
    return s.g.find(toolkit::Role::Window, i18n::tr("settings-title"))->bounds;
  };
  const Rect after = window_of();
  EXPECT_NEAR(after.width(), start_window.width() * held, 2.0F);
  EXPECT_LE(after.min.x, start_window.min.x + 1.0F);
  EXPECT_LE(after.min.y, start_window.min.y + 1.0F);
  EXPECT_TRUE((Rect{{0, 0}, {1500, 950}}.contains(after))) << after.min.x << ", " << after.max.x;
  // The settings file gets the value let go at.
  s.g.harness().advance(std::chrono::milliseconds(1000));
  const auto file = s.g.harness().startup.settings_path;
  EXPECT_TRUE(s.g.frames_until(
      [&] { return settings::load_at(file).settings.display.interface_scale == held; }, 500));
}

TEST_P(SettingsScale, ATapInOneBatchSetsTheValueAndLeavesNoDrag) {
  Scale s(GetParam());
  const auto slider = s.slider();
  ASSERT_TRUE(slider);
  const Vec2 at{slider->min.x + 7.0F + (slider->width() - 14.0F) * 0.6F, slider->center().y};
  s.g.tap_at(at);
  s.g.settle();
  EXPECT_NEAR(s.value(), 2.0F, 0.051F);
  EXPECT_FALSE(s.dragging());
  EXPECT_FLOAT_EQ(s.layer_scale(), 1.0F);
  EXPECT_FLOAT_EQ(s.g.ui().zoom(), s.value());
}

// Mid-drag, another tab or the window closed ends the drag: the window's layer is drawn at 1.
TEST_P(SettingsScale, AnotherTabOrTheWindowClosedEndsTheDrag) {
  struct Case {
    const char* name;
    bool close;
  };
  for (const Case c : {Case{"tab", false}, Case{"closed", true}}) {
    SCOPED_TRACE(c.name);
    Scale s(GetParam());
    const auto slider = s.slider();
    ASSERT_TRUE(slider);
    Vec2 at{slider->min.x + 7.0F + (slider->width() - 14.0F) * 0.2F, slider->center().y};
    s.press(at);
    at.x += 40;
    s.move(at);
    s.g.frame();
    ASSERT_TRUE(s.dragging());
    ASSERT_LT(s.layer_scale(), 1.0F);
    if (c.close) {
      s.g.app().perform(keymap::Action::ShowSettings);
    } else {
      s.g.app().apply(app::settings_window::SetSettingsTab{0});
    }
    s.g.frames(2);
    EXPECT_FALSE(s.dragging());
    EXPECT_FLOAT_EQ(s.layer_scale(), 1.0F);
    s.release(at);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsScale, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::shell
