// The analysis progress strip's counts across frames and its hover texts, and the wash of colour
// that marks the engine's work: its styles' colours, the noise the rainbow drifts on, and the mesh
// that paints it in cells.
#include "ui/activity/activity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "i18n/localizer.h"

namespace tavro::ui::activity {
namespace {

struct English : ::testing::Test {
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

// ---- the strip ----------------------------------------------------------------------------------

using Strip = English;

TEST_F(Strip, QueueCountsAcrossFrames) {
  std::optional<tavro::ui::activity::ProgressTracker> t;
  auto f = ui::activity::track_progress(t, 1, 10);
  EXPECT_EQ(f.total, 10u);
  EXPECT_EQ(f.done, 0u);
  f = ui::activity::track_progress(t, 1, 6);
  EXPECT_EQ(f.done, 4u);
  EXPECT_DOUBLE_EQ(ui::activity::strip_fraction(false, f.done, f.total), 0.4);
  f = track_progress(t, 1, 11);  // five more queued
  EXPECT_EQ(f.total, 15u);
  EXPECT_EQ(f.done, 4u);
  f = track_progress(t, 2, 3);  // a new generation starts afresh
  EXPECT_EQ(f.total, 3u);
  EXPECT_EQ(f.done, 0u);
  f = track_progress(t, 2, 0);
  EXPECT_EQ(f.done, 3u);
  f = track_progress(t, 2, 5);  // the queue ran empty: afresh too
  EXPECT_EQ(f.total, 5u);
  EXPECT_DOUBLE_EQ(ui::activity::strip_fraction(true, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(ui::activity::strip_fraction(false, 0, 0), 0.0);
}

TEST_F(Strip, TooltipTexts) {
  EXPECT_EQ(ui::activity::progress_tooltip(false, true, 3, 12), "Analysis idle");
  EXPECT_EQ(ui::activity::progress_tooltip(true, true, 3, 12), "Continuous analysis");
  EXPECT_EQ(ui::activity::progress_tooltip(true, false, 3, 12), "Analysis: 3 of 12 tasks complete");
  // The whole-game mode counts the line's positions, and says so.
  EXPECT_EQ(ui::activity::progress_tooltip(true, false, 3, 12, true),
            "Analysis: 3 of 12 positions searched");
  EXPECT_EQ(ui::activity::progress_tooltip(false, false, 3, 12, true), "Analysis idle");
}

TEST_F(Strip, SolidStylesAreConstant) {
  struct Case {
    std::uint8_t style;
    ui::toolkit::Color colour;
  };
  for (const Case c : {Case{2, tavro::ui::toolkit::rgb(58, 151, 235)},
                       Case{4, tavro::ui::toolkit::rgb(150, 150, 150)},
                       Case{5, tavro::ui::toolkit::rgb(50, 180, 95)},
                       Case{10, tavro::ui::toolkit::rgb(58, 151, 235)},
                       Case{255, tavro::ui::toolkit::rgb(58, 151, 235)}}) {
    SCOPED_TRACE(int(c.style));
    for (float x : {0.0F, 17.0F, 1000.0F})
      for (double phase : {0.0, 1.3, 99.0})
        EXPECT_EQ(wash_color(c.style, x, 5, phase, 1), c.colour);
    EXPECT_FALSE(style_moves(c.style));
  }
  EXPECT_EQ(style_label(12), "Rainbow");
  EXPECT_EQ(style_label(0), "Rainbow");
  EXPECT_EQ(style_label(8), "Green wave");
  EXPECT_TRUE(style_moves(0));
  EXPECT_TRUE(style_moves(9));
}

TEST_F(Strip, BlueWaveCrestAndOpacity) {
  // h = 1 where x / 80 has the fractional part 0.25.
  EXPECT_EQ(ui::activity::wash_color(1, 20, 0, 0, 1), ui::toolkit::rgb(70, 175, 255));
  EXPECT_EQ(ui::activity::wash_color(1, 60, 0, 0, 1), ui::toolkit::rgb(30, 95, 190));  // the trough
  // Opacity 0 is transparent for every style, the rainbow too; half opacity premultiplies.
  for (std::uint8_t s = 0; s <= 10; ++s)
    EXPECT_EQ(ui::activity::wash_color(s, 33, 7, 2.5, 0), ui::toolkit::TRANSPARENT);
  const auto half = ui::activity::wash_color(4, 0, 0, 0, 0.5F);
  EXPECT_EQ(half.a, 127);
  EXPECT_EQ(half.r, 75);
  const auto rainbow = ui::activity::wash_color(0, 33, 7, 2.5, 1);
  EXPECT_EQ(rainbow.a, 255);
  const auto faint = ui::activity::wash_color(0, 33, 7, 2.5, 0.01F);
  EXPECT_LE(faint.r, faint.a);
  EXPECT_EQ(wash_color(0, 1, 1, std::nan(""), std::nanf("")), ui::toolkit::TRANSPARENT);
}

TEST_F(Strip, RainbowIsTheHsvHueOfTheNoiseInSrgb) {
  auto encode = [](double x) {
    return x < 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
  };
  for (float x = 0; x < 400; x += 13.7F) {
    for (double phase : {0.0, 0.7, 3.1}) {
      double hue = std::fmod((ui::activity::noise3(x / 45.0, 9 / 45.0, phase * 1.92) + 1) / 2, 1.0);
      if (hue < 0) hue += 1;
      const double sv = hue * 6;
      const int k = std::min(5, static_cast<int>(std::floor(sv)));
      const double f = sv - k;
      const double p = 0.15, q = 1 - 0.85 * f, t = 1 - 0.85 * (1 - f);
      const double rgb[6][3] = {{1, t, p}, {q, 1, p}, {p, 1, t}, {p, q, 1}, {t, p, 1}, {1, p, q}};
      auto byte = [&](double c) { return static_cast<int>(std::round(encode(c) * 255)); };
      const auto got = ui::activity::wash_color(0, x, 9, phase, 1);
      EXPECT_EQ(got.r, byte(rgb[k][0])) << x << " " << phase;
      EXPECT_EQ(got.g, byte(rgb[k][1])) << x << " " << phase;
      EXPECT_EQ(got.b, byte(rgb[k][2])) << x << " " << phase;
    }
  }
}

TEST_F(Strip, NoiseStaysInRange) {
  for (double x = -300; x < 300; x += 7.3)
    for (double z : {0.0, 0.5, 1e12}) {
      const double n = ui::activity::noise3(x / 45, x / 13, z);
      EXPECT_GE(n, -1);
      EXPECT_LE(n, 1);
    }
}

TEST_F(Strip, PainterCells) {
  struct Case {
    ui::toolkit::Rect rect;
    std::size_t cells;
  };
  for (const Case c :
       {Case{{{0, 0}, {25, 3}}, 3}, Case{{{0, 0}, {4, 4}}, 1}, Case{{{10, 10}, {30, 30}}, 4},
        Case{{{0, 0}, {0, 5}}, 0}, Case{{{0, 0}, {std::nanf(""), 5}}, 0}}) {
    ui::activity::WashMesh mesh;
    ui::activity::paint_activity_wash(mesh, c.rect, 2, 0, 1);
    EXPECT_EQ(mesh.vertices.size(), c.cells * 4);
    EXPECT_EQ(mesh.indices.size(), c.cells * 6);
  }
  ui::activity::WashMesh mesh;
  ui::activity::paint_activity_wash(mesh, {{0, 0}, {25, 3}}, 2, 0, 1);
  EXPECT_NEAR(mesh.vertices[1].pos.x, 25.0F / 3, 1e-4);
  EXPECT_EQ(mesh.indices[3], 0u);
  EXPECT_EQ(mesh.indices[5], 3u);
}

// The mesh paints the rainbow a row at a time; every vertex keeps the colour the wash has at its
// point, across noise cells, on negative and far-out coordinates, faint or with a bad phase.
TEST_F(Strip, TheMeshColoursAreTheWashsAtEveryVertex) {
  struct Case {
    ui::toolkit::Rect rect;
    double phase;
    float opacity;
  };
  for (const Case c :
       {Case{{{0, 0}, {1200, 300}}, 0.37, 1}, Case{{{-230, -95}, {410, 61}}, 12.5, 1},
        Case{{{3e6F, 7e5F}, {3e6F + 400, 7e5F + 40}}, 1e4, 0.6F},
        Case{{{5, 5}, {95, 35}}, std::nan(""), 0.25F}, Case{{{0, 0}, {2560, 3}}, 1.0 / 3, 1}}) {
    ui::activity::WashMesh mesh;
    ui::activity::paint_activity_wash(mesh, c.rect, 0, c.phase, c.opacity);
    ASSERT_FALSE(mesh.vertices.empty());
    std::size_t wrong = 0;
    for (const auto& v : mesh.vertices)
      if (v.color != ui::activity::wash_color(0, v.pos.x, v.pos.y, c.phase, c.opacity)) ++wrong;
    EXPECT_EQ(wrong, 0U) << c.rect.min.x << "," << c.rect.min.y;
  }
}

}  // namespace
}  // namespace tavro::ui::activity
