// The colour picker: HSV over linear light, the state that keeps hue and saturation, the square
// and bar rules, and the widget on a headless context.
#include "ui/widgets/color_picker.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

#include "ui/toolkit/context.h"
#include "ui/widgets/color_model.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::widgets::color {
namespace {

TEST(ColorModel, HsvIsTakenOverLinearLight) {
  struct Case {
    Rgb rgb;
    Hsva hsva;
  };
  const Case cases[] = {
      {{255, 0, 0}, {0, 1, 1, 1}},
      {{0, 255, 0}, {1.0F / 3, 1, 1, 1}},
      {{0, 0, 255}, {2.0F / 3, 1, 1, 1}},
      {{0, 0, 0}, {0, 0, 0, 1}},
      {{255, 255, 255}, {0, 0, 1, 1}},
      // sRGB 188 is about half the light of 255: value 0.5, not 188/255.
      {{188, 188, 188}, {0, 0, 0.5029F, 1}},
      {{255, 188, 188}, {0, 0.4971F, 1, 1}},
  };
  for (const Case& c : cases) {
    Hsva h = to_hsva(c.rgb);
    EXPECT_NEAR(h.h, c.hsva.h, 1e-3F);
    EXPECT_NEAR(h.s, c.hsva.s, 1e-3F);
    EXPECT_NEAR(h.v, c.hsva.v, 1e-3F);
  }
  // Every byte colour survives the round trip.
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 17) {
      for (int b = 0; b < 256; b += 51) {
        Rgb c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
              static_cast<std::uint8_t>(b)};
        ASSERT_EQ(to_rgb(to_hsva(c)), c) << r << " " << g << " " << b;
      }
    }
  }
  EXPECT_EQ(to_rgb({NAN, 2, -1, 1}), (Rgb{0, 0, 0}));
  EXPECT_EQ(canonical_hex({0xab, 0x0c, 0xff}), "#ab0cff");
}

TEST(ColorModel, EncodingLightGivesTheNearestByteOfTheSrgbCurve) {
  for (int i = 0; i <= 200000; ++i) {
    const double l = i / 200000.0;
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    const double scaled = c * 255.0;
    // Skip the lights that fall within rounding noise of a half step.
    if (std::abs(scaled - std::floor(scaled) - 0.5) < 1e-3) continue;
    ASSERT_EQ(linear_to_srgb(static_cast<float>(l)), static_cast<int>(std::lround(scaled))) << l;
  }
  EXPECT_EQ(linear_to_srgb(-1.0F), 0);
  EXPECT_EQ(linear_to_srgb(2.0F), 255);
  EXPECT_EQ(linear_to_srgb(NAN), 0);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(linear_to_srgb(srgb_to_linear(static_cast<std::uint8_t>(b))), b);
}

TEST(ColorModel, HueAndSaturationSurviveGreyAndBlack) {
  const Hsva orange{0.08F, 0.9F, 0.8F, 1};
  const Rgb colour = to_rgb(orange);
  // Dragged to the bottom edge: black, but the stored state still matches, so the hue stays.
  Hsva black = orange;
  black.v = 0;
  const Rgb now = to_rgb(black);
  PickerState kept = finish(colour, now, true, black);
  EXPECT_EQ(now, (Rgb{0, 0, 0}));
  Hsva next = start(kept, now);
  EXPECT_FLOAT_EQ(next.h, 0.08F);
  EXPECT_FLOAT_EQ(next.s, 0.9F);
  // A colour changed elsewhere (the boxes) starts again from its own HSVA.
  PickerState boxes = finish(colour, {0, 0, 255}, false, orange);
  EXPECT_NEAR(boxes.hsva.h, 2.0F / 3, 1e-4F);
  EXPECT_NEAR(start(kept, {0, 0, 255}).h, 2.0F / 3, 1e-4F);
  EXPECT_EQ(start(std::nullopt, {255, 0, 0}), (Hsva{0, 1, 1, 1}));
}

TEST(ColorModel, PointerAndKeysAreClamped) {
  const toolkit::Rect square{{10, 10}, {190, 190}};
  EXPECT_EQ(square_at(square, {100, 100}), (std::pair{0.5F, 0.5F}));
  EXPECT_EQ(square_at(square, {-50, 400}), (std::pair{0.0F, 0.0F}));
  EXPECT_EQ(square_at(square, {500, -400}), (std::pair{1.0F, 1.0F}));
  const toolkit::Rect bar{{10, 200}, {190, 216}};
  EXPECT_FLOAT_EQ(hue_at(bar, 55), 0.25F);
  EXPECT_FLOAT_EQ(hue_at(bar, -10), 0);
  EXPECT_FLOAT_EQ(hue_at(bar, 1e9F), 1);
  EXPECT_FLOAT_EQ(hue_step(0, false, true), 0);  // Left at 0 stays at 0
  EXPECT_FLOAT_EQ(hue_step(1, true, false), 1);  // Right at 360 stays
  EXPECT_FLOAT_EQ(hue_step(0.5F, true, false), 0.5F + 1.0F / 36);
  EXPECT_FLOAT_EQ(hue_step(0.5F, true, true), 0.5F);
}

TEST(ColorModel, SquareAndBarVertexTables) {
  const toolkit::Rect square{{0, 0}, {240, 240}};
  widgets::Mesh m = square_mesh(square, 0);
  ASSERT_EQ(m.vertices.size(), 625U);
  EXPECT_EQ(m.indices.size(), 24U * 24 * 6);
  EXPECT_EQ(m.vertices[0].pos,
            (toolkit::Vec2{0, 240}));  // saturation 0, value 0: black, bottom left
  EXPECT_EQ(m.vertices[0].color, toolkit::rgb(0, 0, 0));
  EXPECT_EQ(m.vertices[624].pos, (toolkit::Vec2{240, 0}));  // full red at the top right
  EXPECT_EQ(m.vertices[624].color, toolkit::rgb(255, 0, 0));
  EXPECT_EQ(m.vertices[600].color, toolkit::rgb(255, 255, 255));  // value 1, saturation 0
  // Every point of the square is the colour of its saturation and value, in each of the six
  // sectors of the hue and at its ends.
  for (const float hue : {0.0F, 0.05F, 0.2F, 1.0F / 3, 0.45F, 0.6F, 0.75F, 0.9F, 0.999F, 1.0F}) {
    const widgets::Mesh q = square_mesh(square, hue);
    for (int j = 0; j <= 24; ++j)
      for (int k = 0; k <= 24; ++k) {
        const float s = static_cast<float>(k) / 24, v = static_cast<float>(j) / 24;
        const Rgb want = to_rgb({hue, s, v, 1});
        EXPECT_EQ(q.vertices[static_cast<std::size_t>(j * 25 + k)].color,
                  toolkit::rgb(want.r, want.g, want.b))
            << "hue " << hue << " at " << k << ", " << j;
      }
  }
  widgets::Mesh h = hue_mesh({{0, 0}, {240, 16}});
  ASSERT_EQ(h.vertices.size(), 50U);
  EXPECT_EQ(h.indices.size(), 24U * 6);
  EXPECT_EQ(h.vertices[16].color, toolkit::rgb(0, 255, 0));  // column 8: a third of the way
  EXPECT_EQ(h.vertices[1].pos, (toolkit::Vec2{0, 16}));
}

// ---- the widget ----

struct PickerRun {
  toolkit::Context ui;
  Rgb colour{200, 40, 40};
  bool changed = false;
  PickerLabels labels{
      .name = "Color picker",
      .square = "Saturation and brightness",
      .square_value = [](int s,
                         int b) { return std::to_string(s) + "% " + std::to_string(b) + "%"; },
      .hue = "Hue",
      .red_name = "Red",
      .green_name = "Green",
      .blue_name = "Blue"};
  void frame(const std::function<void()>& input = {}) {
    if (input) input();
    ui.begin_headless_frame({640, 480});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 400});
    ImGui::Begin("Picker");
    changed = hsv_picker(ui, toolkit::id("any-color"), colour, labels);
    ImGui::End();
    ui.end_headless_frame();
  }
  const toolkit::AccessNode* node(toolkit::Role role, std::string_view name) {
    return ui.access().find(role, name);
  }
};

TEST(ColorPicker, ATypedCodeChangesTheColourOnlyWhenWhole) {
  PickerRun run;
  run.frame();
  run.frame();
  EXPECT_FALSE(run.changed);
  EXPECT_EQ(widgets::stored_text(run.ui, picker_hex_id(toolkit::id("any-color"))), "#c82828");
  const toolkit::AccessNode* box = run.node(toolkit::Role::TextField, "Hex");
  ASSERT_NE(box, nullptr);
  const toolkit::Vec2 at = box->bounds.center();
  run.frame([&] {
    run.ui.input().push(toolkit::PointerMoved{at});
    run.ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
  });
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
  });
  ASSERT_TRUE(run.ui.wants_text_input());
  // The whole text is selected on focus: typing replaces it.
  run.frame([&] { run.ui.input().push(toolkit::TextEvent{"#12"}); });
  EXPECT_FALSE(run.changed);
  EXPECT_EQ(run.colour, (Rgb{200, 40, 40}));
  run.frame([&] { run.ui.input().push(toolkit::TextEvent{"ab56"}); });
  EXPECT_TRUE(run.changed);
  EXPECT_EQ(run.colour, (Rgb{0x12, 0xab, 0x56}));
  // Focus elsewhere brings back the canonical code.
  run.frame([&] {
    run.ui.input().push(toolkit::KeyEvent{toolkit::keys::ESCAPE, true, false, {}});
  });
  run.frame();
  run.frame();
  EXPECT_EQ(widgets::stored_text(run.ui, picker_hex_id(toolkit::id("any-color"))), "#12ab56");
}

TEST(ColorPicker, TheSquareAnnouncesItsValueAndAClickMovesIt) {
  PickerRun run;
  run.colour = {255, 0, 0};
  run.frame();
  const toolkit::AccessNode* square = run.node(toolkit::Role::Image, "Saturation and brightness");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->value, "100% 100%");
  const toolkit::Rect r = square->bounds;
  const toolkit::Vec2 bottom{r.center().x, r.max.y - 0.5F};
  run.frame([&] {
    run.ui.input().push(toolkit::PointerMoved{bottom});
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, bottom, {}});
  });
  run.frame();
  EXPECT_LT(run.colour.r, 25);  // the square's bottom row: black, but for the last point
  EXPECT_LT(run.colour.g, 25);
  // Back up from black: the hue and saturation set before are kept.
  const toolkit::Vec2 top{r.max.x - 0.5F, r.min.y + 0.5F};
  run.frame([&] { run.ui.input().push(toolkit::PointerMoved{top}); });
  run.frame([&] {
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, top, {}});
  });
  EXPECT_GT(run.colour.r, 240);
  EXPECT_LT(run.colour.g, 25);
  EXPECT_EQ(run.colour.g, run.colour.b);  // still hue 0
}

// The red, green and blue boxes follow a drag at half a unit per point, each its own byte and
// within 0..255; a press and release in one batch, without moving, changes no byte.
TEST(ColorPicker, TheChannelBoxesDragAtHalfAUnitPerPoint) {
  struct Case {
    const char* box;
    float dx;
    Rgb after;
  } cases[] = {
      {"Red", 20, {210, 40, 40}},  // 20 points right: +10
      {"Green", -30, {200, 25, 40}}, {"Blue", 200, {200, 40, 140}},
      {"Red", 560, {255, 40, 40}},  // held at the top of the range
      {"Red", -100, {150, 40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " by " + std::to_string(c.dx));
    PickerRun run;
    run.frame();
    run.frame();
    const toolkit::AccessNode* box = run.node(toolkit::Role::TextField, c.box);
    ASSERT_NE(box, nullptr);
    const toolkit::Vec2 at = box->bounds.center();
    run.frame([&] {
      run.ui.input().push(toolkit::PointerMoved{at});
      run.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
    });
    // The pointer crosses in steps, as a hand moves it (each past the toolkit's few points of
    // slack before a drag counts).
    toolkit::Vec2 to = at;
    for (int step = 1; step <= 5; ++step) {
      to = {at.x + c.dx * static_cast<float>(step) / 5, at.y};
      run.frame([&] { run.ui.input().push(toolkit::PointerMoved{to}); });
    }
    run.frame([&] {
      run.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to, {}});
    });
    run.frame();
    EXPECT_EQ(run.colour, c.after);
  }
  // A click without a move: the byte stays.
  PickerRun run;
  run.frame();
  run.frame();
  const toolkit::AccessNode* red = run.node(toolkit::Role::TextField, "Red");
  ASSERT_NE(red, nullptr);
  const toolkit::Vec2 at = red->bounds.center();
  run.frame([&] {
    run.ui.input().push(toolkit::PointerMoved{at});
    run.ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
    run.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
  });
  run.frame();
  run.frame();
  EXPECT_EQ(run.colour, (Rgb{200, 40, 40}));
}

}  // namespace
}  // namespace tavro::ui::widgets::color
