/*
 * Checks the geometry and colour arithmetic behind area backgrounds, and the rows of two panel
 * lists, by calling the functions directly with fixed values. No window or frame is needed and the
 * tests share no state, so they can run in any order. Expected values are written out by hand, so
 * a changed rounding, radius or row order shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/dock/background_math.h"
#include "ui/dock/panel_lists.h"

namespace tavro::ui::dock {
namespace {

TEST(Backgrounds, CoverKeepsProportionsAndCropsTheLongerSide) {
  // First row by hand: the 1000x500 picture must grow by max(200/1000, 400/500) = 0.8 to fill
  // 200x400. It is then 800 wide, of which 200 shows, a quarter centred at 0.5: u from 0.375 to
  // 0.625.
  struct Case {
    toolkit::Vec2 size, image;
    toolkit::Rect uv;
  } cases[] = {
      {{200, 400}, {1000, 500}, {{0.375F, 0}, {0.625F, 1}}},
      {{400, 100}, {500, 500}, {{0, 0.375F}, {1, 0.625F}}},
      {{300, 300}, {600, 600}, {{0, 0}, {1, 1}}},
      {{0, 0}, {0, 0}, {{0, 0}, {1, 1}}},  // nothing to cover, a picture of no size: no NaN
  };
  for (const auto& c : cases) {
    const toolkit::Rect uv = cover_uv(c.size, c.image);
    EXPECT_NEAR(uv.min.x, c.uv.min.x, 1e-6);
    EXPECT_NEAR(uv.max.x, c.uv.max.x, 1e-6);
    EXPECT_NEAR(uv.min.y, c.uv.min.y, 1e-6);
    EXPECT_NEAR(uv.max.y, c.uv.max.y, 1e-6);
  }
  // Tiling repeats the picture at its own size: 200/50 and 100/25 give 4 repeats each way.
  EXPECT_EQ(tile_uv({200, 100}, {50, 25}), (toolkit::Rect{{0, 0}, {4, 4}}));
  // A corner piece maps through the window so that it lines up with the picture beneath.
  const toolkit::Rect window{{0, 0}, {200, 400}};
  const toolkit::Vec2 mid = polygon_uv({100, 200}, window, {1000, 500}, false);
  EXPECT_NEAR(mid.x, 0.5F, 1e-6);
  EXPECT_NEAR(polygon_uv({0, 0}, window, {1000, 500}, false).x, 0.375F, 1e-6);
}

TEST(Backgrounds, OpacityAndColour) {
  const toolkit::Color fallback{40, 40, 40, 255};
  // The painted colours are premultiplied: at opacity 0.5 the fallback's 40 becomes 20 and alpha
  // 127.5 rounds to 128. NaN ends as fully transparent.
  struct Case {
    std::optional<std::string> color;
    float opacity;
    toolkit::Color painted;
  } cases[] = {
      {std::nullopt, 1.0F, fallback},
      {std::nullopt, 0.5F, {20, 20, 20, 128}},
      {std::string("#ff0000"), 1.7F, {255, 0, 0, 255}},  // above 1 counts as 1
      {std::string("#zz0000"), 1.0F, fallback},          // bad hex: the fallback
      {std::string("#ff0000"), 0.0F, {0, 0, 0, 0}},
      {std::string("#ff0000"), std::numeric_limits<float>::quiet_NaN(), {0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(background_color(c.color, c.opacity, fallback), c.painted)
        << c.color.value_or("none") << " " << c.opacity;
  EXPECT_EQ(picture_tint(0.5F), (toolkit::Color{128, 128, 128, 128}));
  EXPECT_EQ(clamp_opacity(-3), 0.0F);
}

TEST(Backgrounds, RoundedCornersOfAnArea) {
  // The radius is half the shorter side, capped at 6: a height of 10 gives 5, while 300 reaches
  // the cap.
  EXPECT_FLOAT_EQ(corner_radius({{0, 0}, {300, 10}}), 5.0F);
  EXPECT_FLOAT_EQ(corner_radius({{0, 0}, {300, 300}}), 6.0F);
  EXPECT_TRUE(corner_pieces({{0, 0}, {300, 0}}).empty());
  const auto pieces = corner_pieces({{0, 0}, {100, 50}});
  ASSERT_EQ(pieces.size(), 4U);
  // The top-left piece: the corner, then the arc from the left edge to the top edge.
  EXPECT_EQ(pieces[0][0], (toolkit::Vec2{0, 0}));
  EXPECT_NEAR(pieces[0][1].x, 0, 1e-5);
  EXPECT_NEAR(pieces[0][1].y, 6, 1e-5);
  // Index 9 is the arc's far end, so a different number of arc points breaks this check.
  EXPECT_NEAR(pieces[0][9].x, 6, 1e-5);
  EXPECT_NEAR(pieces[0][9].y, 0, 1e-5);
  EXPECT_EQ(pieces[2][0], (toolkit::Vec2{100, 50}));
}

TEST(PanelLists, PanelSubmenuEndsWithBlankThenCoachAndViewListOffersNeither) {
  using docking::Editor;
  using docking::EditorKind;
  const auto rows = panel_submenu_rows(Editor::graph_of(docking::GraphKind::layered));
  ASSERT_EQ(rows.size(), 19U);
  EXPECT_EQ(rows[17].editor, Editor::of(EditorKind::blank));
  EXPECT_EQ(rows.back().editor, Editor::of(EditorKind::coach));
  int on = 0;
  for (const auto& r : rows) on += r.on ? 1 : 0;
  EXPECT_EQ(on, 1);  // only the own graph layout, not all four Foresight rows
  EXPECT_TRUE(rows[7].on);

  // The board is listed twice on purpose: a repeated editor must not add a row.
  const std::vector<Editor> shown{Editor::of(EditorKind::board), Editor::of(EditorKind::board),
                                  Editor::of(EditorKind::chart)};
  const auto view = view_panel_rows(shown);
  // The submenu's 19 rows less blank and coach.
  ASSERT_EQ(view.size(), 17U);
  for (const auto& r : view) {
    EXPECT_NE(r.editor.kind, EditorKind::coach);
    EXPECT_NE(r.editor.kind, EditorKind::blank);
    EXPECT_EQ(r.on, r.editor == shown[0] || r.editor == shown[2]);
  }
}

}  // namespace
}  // namespace tavro::ui::dock
