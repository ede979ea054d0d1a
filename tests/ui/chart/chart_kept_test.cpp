// The chart's layers kept between frames: appended again they leave the draw list as painting
// them afresh does, byte for byte, and anything they are painted from paints them again.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "i18n/localizer.h"
#include "support/draw_list_bytes.h"
#include "ui/chart/paint.h"
#include "ui/chart/scaled_painter.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::chart {
namespace {

using testing::Fixture;

using tavro::testing::bytes_of;
using tavro::testing::ListBytes;

// 61 positions whose lead swings across the centre, with a band, a decided stretch and marks.
ChartSeries swinging() {
  Fixture f(60);
  for (std::size_t i = 0; i <= 60; ++i) {
    const double lead = 9.0 * std::sin(static_cast<double>(i) / 6.0) + (i % 7 == 0 ? -3 : 0);
    f.score(i, lead, 0.5 + lead / 30.0, 2.5);
  }
  auto s = f.build();
  s.marks[6] = {4, 1, 0, 0, 1};
  s.marks[9] = {2, 2, 0, 1, 0};
  s.decided.push_back({40, 55, 0});
  return s;
}

// One chart frame on its own window of `width`, painted at `zoom`; the window's draw list it
// left.
ListBytes chart_frame(toolkit::Context& ui, ChartInput in, float zoom, float width) {
  ui.begin_headless_frame({900, 400});
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, 400});
  ImGui::Begin("chart", nullptr, ImGuiWindowFlags_NoDecoration);
  ImDrawList* list = ImGui::GetWindowDrawList();
  toolkit::DrawListPainter painter(list, ui);
  ScaledPainter scaled(painter, zoom);
  if (in.kept != nullptr) in.list = list;
  in.painted_zoom = zoom;
  (void)chart::paint_chart(scaled, in);
  ListBytes out = bytes_of(list);
  ImGui::End();
  ui.end_headless_frame();
  return out;
}

class KeptChart : public ::testing::Test {
 public:
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    toolkit::apply_theme(fresh_ui, toolkit::InterfaceTheme::BlenderDark, std::nullopt, 1.0F);
    toolkit::apply_theme(kept_ui, toolkit::InterfaceTheme::BlenderDark, std::nullopt, 1.0F);
    in.series = &series;
    in.classes = &classes;
    in.rect = {{10, 10}, {610, 210}};
    in.current = 20;
  }

  // A frame painted afresh and one painted keeping the layers; both must be the same.
  void both(float zoom = 1.0F) {
    ChartInput keeping = in;
    keeping.kept = &kept;
    const ListBytes fresh = chart_frame(fresh_ui, in, zoom, width);
    const ListBytes painted = chart_frame(kept_ui, keeping, zoom, width);
    ++frames;
    EXPECT_TRUE(fresh == painted) << "frame " << frames;
    EXPECT_FALSE(fresh.vertices.empty());
  }

  toolkit::Context fresh_ui, kept_ui;
  ChartSeries series = swinging();
  review::MoveClasses classes = review::MoveClasses::defaults();
  ChartInput in;
  KeptPlot kept;
  float width = 900;
  int frames = 0;
};

// Painted the same twice the layers are kept, then appended again; the pointer, the cursor and
// the wash over them do not paint them again.
TEST_F(KeptChart, AtRestTheLayersAreAppendedAgainAsTheyWerePainted) {
  for (int i = 0; i < 3; ++i) both();
  EXPECT_TRUE(kept.under.kept);
  EXPECT_TRUE(kept.line.kept);
  EXPECT_EQ(kept.repeated, 1U);
  in.pointer.hover = toolkit::Vec2{300, 80};
  in.in_flight.assign(series.size(), false);
  in.in_flight[30] = in.in_flight[31] = true;
  both();
  in.current = 45;
  both();
  EXPECT_EQ(kept.repeated, 3U);
}

// Each change of what the layers show paints them again (then keeps them), never the old ones:
// with the series known by its values, and by a revision its owner changes with it.
class KeptChartChanges : public KeptChart, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptChartChanges, WhatTheLayersShowChangedPaintsThemAgain) {
  const bool by_revision = GetParam();
  if (by_revision) in.series_revision = 7;
  // A change of the series' values, with the revision its owner gives it then.
  auto changed = [](KeptChart& t) {
    if (t.in.series_revision) ++*t.in.series_revision;
  };
  struct Change {
    const char* what;
    std::function<void(KeptChart&)> apply;
    float zoom = 1.0F;
  };
  const std::vector<Change> changes = {
      {"a lead",
       [&](KeptChart& t) {
         t.series.score[25] = 14.0F;
         changed(t);
       }},
      {"a band",
       [&](KeptChart& t) {
         t.series.score_stdev[12] = 6.0F;
         changed(t);
       }},
      {"a win rate under its measure",
       [&](KeptChart& t) {
         t.in.options.measure = docking::ChartMeasure::winrate;
         t.series.winrate[33] = 0.9F;
         changed(t);
       }},
      {"the measure", [](KeptChart& t) { t.in.options.measure = docking::ChartMeasure::points; }},
      {"the band shown", [](KeptChart& t) { t.in.options.score_band = false; }},
      {"a decided stretch",
       [&](KeptChart& t) {
         t.series.decided.push_back({5, 9, 1});
         changed(t);
       }},
      {"the place",
       [](KeptChart& t) {
         t.in.rect = {{40, 30}, {700, 260}};
       }},
      {"the strip's colour",
       [](KeptChart& t) { t.in.colours.strip_background = toolkit::rgb(60, 20, 20); }},
      {"the zoom window",
       [](KeptChart& t) {
         t.in.zoom = ChartZoom{10, 30, 61, 20};
       }},
      {"the painter's zoom", [](KeptChart&) {}, 1.5F},
  };
  both();
  both();
  for (const auto& c : changes) {
    const std::uint64_t repeated = kept.repeated;
    c.apply(*this);
    both(c.zoom);  // painted afresh
    EXPECT_EQ(kept.repeated, repeated) << c.what;
    both(c.zoom);  // painted and kept
    both(c.zoom);  // appended again
    EXPECT_EQ(kept.repeated, repeated + 1) << c.what;
  }
  // Known by its revision, the series' values are not copied.
  EXPECT_EQ(kept.score.empty(), by_revision);
}
INSTANTIATE_TEST_SUITE_P(ByValuesAndByRevision, KeptChartChanges, ::testing::Bool());

// A layer is not appended where the clip differs (a narrower window cuts the plot): it is
// painted there instead, and kept again.
TEST_F(KeptChart, AnotherClipPaintsTheLayers) {
  for (int i = 0; i < 3; ++i) both();
  const std::uint64_t repeated = kept.repeated;
  width = 400;
  both();
  EXPECT_EQ(kept.repeated, repeated);
  both();
  EXPECT_EQ(kept.repeated, repeated + 1);
}

}  // namespace
}  // namespace tavro::ui::chart
