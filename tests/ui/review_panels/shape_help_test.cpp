// The shape names in the interface language, the shape's picture and the popup's reach, without
// a display.
#include "ui/review_panels/shape_help.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "game/shapes.h"
#include "i18n/localizer.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/op_text.h"

using namespace tavro;

namespace {

TEST(ShapeHelp, MessageIdsOfDictionaryNames) {
  const struct {
    const char* name;
    const char* id;
  } cases[] = {
      {"Tiger\u2019s Mouth", "shape-tigers-mouth"},
      {"Shu\u0304saku", "shape-shu-saku"},  // a combining mark is another character
      {"Sh\u016Bsaku Opening", "shape-shusaku-opening"},
      {"\u014Cta's Point", "shape-otas-point"},
      {"3-3 Point Invasion", "shape-3-3-point-invasion"},
      {"One-Point Jump", "shape-one-point-jump"},
      {"  Odd -- name!! ", "shape-odd-name"},
      {"\u65E5\u672C", "shape"},
      {"", "shape"},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::review_panels::message_id(c.name), c.id) << c.name;
}

TEST(ShapeHelp, DisplayNamesAndHelp) {
  using tavro::ui::review_panels::shape_point_text;
  const auto tiger = tavro::ui::review_panels::shape_point_text("Tiger\u2019s Mouth");
  EXPECT_EQ(tiger.name, "Tiger\u2019s mouth");
  EXPECT_TRUE(tiger.help && !tiger.help->empty());
  EXPECT_EQ(tavro::ui::review_panels::shape_point_text("3-4 Point").name, "3-4 point");
  // A point with no message of its own: the general one with the two numbers.
  const auto far = tavro::ui::review_panels::shape_point_text("12-3 Point");
  EXPECT_EQ(far.name, "12-3 point");
  EXPECT_EQ(far.help, "A point 12 lines in from one edge and 3 from the other.");
  // Anything else shows as the dictionary spells it, with no help.
  for (const char* name : {"Unknown Shape", "3-x Point", "-3 Point", "3-4-5 Point", "12-3 point",
                           "99999999999-1 Point", "3-4Point"}) {
    const auto t = shape_point_text(name);
    EXPECT_EQ(t.name, name);
    EXPECT_FALSE(t.help) << name;
  }
}

// Every name the dictionary can give has its text and help in English.
TEST(ShapeHelp, EveryDictionaryNameHasItsMessage) {
  std::vector<std::string> names{"Pass",    "Atari", "Take",   "Suicide",
                                 "Connect", "Fill",  "Tengen", "Hoshi"};
  for (const auto& p : game::shapes::patterns()) names.emplace_back(p.name);
  for (const auto& name : names) {
    const std::string id = ui::review_panels::message_id(name);
    EXPECT_TRUE(i18n::lookup(id)) << name;
    EXPECT_TRUE(i18n::lookup(id + ".help")) << name;
  }
}

TEST(ShapeHelp, ShapeInfoOfAMove) {
  const game::Board empty(9, 9);
  const game::RuleSet rules{};
  const auto info =
      ui::review_panels::shape_info(empty, game::Color::White, game::Point{2, 2}, rules);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name, "3-3 Point");
  ASSERT_TRUE(info->picture);
  const auto& p = *info->picture;
  ASSERT_EQ(p.cells.size(), std::size_t(p.columns) * p.rows);
  EXPECT_EQ(p.cells[p.move_index], 1);  // White's stone
  EXPECT_NE(p.members[p.move_index], 0);
  EXPECT_TRUE(p.left_edge && p.top_edge);
  for (std::size_t i = 0; i < p.cells.size(); ++i) {
    if (i != p.move_index) {
      EXPECT_EQ(p.cells[i], 2) << i;  // empty
    }
  }
  EXPECT_FALSE(
      tavro::ui::review_panels::shape_info(empty, game::Color::Black, std::nullopt, rules));
}

TEST(ShapeHelp, ThePopupStaysNearTheNameOrItself) {
  const ui::toolkit::Rect name{{100, 100}, {160, 120}};
  const ui::toolkit::Rect popup{{100, 122}, {340, 300}};
  EXPECT_EQ(ui::review_panels::distance_to(name, {130, 110}), 0);
  EXPECT_FLOAT_EQ(ui::review_panels::distance_to(name, {190, 160}), 50);
  EXPECT_TRUE(std::isinf(ui::review_panels::distance_to({}, {0, 0})));
  const struct {
    ui::toolkit::Vec2 at;
    bool stays;
  } cases[] = {{{130, 110}, true}, {{220, 110}, true},  {{221, 60}, false},
               {{400, 300}, true}, {{401, 361}, false}, {{30, 100}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(ui::review_panels::popup_stays(name, popup, c.at, 60), c.stays)
        << c.at.x << "," << c.at.y;
  // An empty popup rectangle (not drawn yet) counts only the name.
  EXPECT_FALSE(ui::review_panels::popup_stays(name, {}, {400, 300}, 60));
}

// A 3 x 3 picture in the top left corner: a black stone (the move), a white one and a black one
// not in the shape.
ui::review_panels::ShapePicture corner() {
  ui::review_panels::ShapePicture p;
  p.columns = 3;
  p.rows = 3;
  p.cells = {0, 1, 2, 2, 2, 2, 2, 2, 0};
  p.members = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  p.move_index = 0;
  p.left_edge = p.top_edge = true;
  return p;
}

TEST(ShapeHelp, TheCornerPicturesEdgeLinesMeet) {
  ui::toolkit::RecordingPainter painter;
  const auto size = ui::review_panels::paint_picture(painter, {10, 10}, 200, corner(), {}, 1);
  EXPECT_EQ(size, (ui::toolkit::Vec2{60, 60}));  // cells of 20 points
  const auto lines = painter.all<ui::toolkit::paint::Line>();
  ASSERT_EQ(lines.size(), 6U);
  // Column 0 starts at the first row's centre; row 0 starts at the first column's centre: they
  // meet at the corner point. The far sides run off the picture.
  EXPECT_EQ(lines[0].a, (ui::toolkit::Vec2{20, 20}));
  EXPECT_EQ(lines[0].b, (ui::toolkit::Vec2{20, 70}));
  EXPECT_EQ(lines[3].a, (ui::toolkit::Vec2{20, 20}));
  EXPECT_EQ(lines[3].b, (ui::toolkit::Vec2{70, 20}));
  // A narrow space shrinks the cells.
  ui::toolkit::RecordingPainter narrow;
  EXPECT_EQ(ui::review_panels::paint_picture(narrow, {0, 0}, 30, corner(), {}, 1),
            (ui::toolkit::Vec2{30, 30}));
}

TEST(ShapeHelp, StonesOutsideTheShapeFadeUnlessNoneIsMarked) {
  const ui::review_panels::PictureColours colours;
  auto fills = [&](const ui::review_panels::ShapePicture& p) {
    ui::toolkit::RecordingPainter painter;
    ui::review_panels::paint_picture(painter, {0, 0}, 60, p, colours, 1);
    return painter.all<ui::toolkit::paint::CircleFilled>();
  };
  const auto marked = fills(corner());
  ASSERT_EQ(marked.size(), 3U);
  EXPECT_EQ(marked[0].fill, colours.black);
  EXPECT_EQ(marked[1].fill, colours.white);
  const ui::toolkit::Color faded = marked[2].fill;  // the black stone outside the shape
  EXPECT_EQ(faded.r, static_cast<std::uint8_t>(std::round(colours.black.r * 0.35)));
  EXPECT_EQ(faded.a, static_cast<std::uint8_t>(std::round(255 * 0.35)));
  auto none = corner();
  none.members.assign(9, 0);
  const auto full = fills(none);
  ASSERT_EQ(full.size(), 3U);
  EXPECT_EQ(full[2].fill, colours.black);
  // A picture whose cells do not match its size draws nothing.
  auto broken = corner();
  broken.cells.pop_back();
  EXPECT_TRUE(fills(broken).empty());
}

// The recorded drawing of two pictures; set TAVRO_UPDATE_GOLDEN=1 to write it anew after a
// deliberate change.
TEST(ShapeHelp, PicturesMatchTheirGoldenForm) {
  const std::string path =
      std::string(TAVRO_SOURCE_DIR) + "/tests/ui/review_panels/shape_picture.golden";
  std::string now;
  {
    ui::toolkit::RecordingPainter painter;
    ui::review_panels::paint_picture(painter, {0, 0}, 240, corner(), {}, 1);
    now += "== corner\n" + ui::widgets::testing::op_text(painter.ops());
  }
  {
    auto p = corner();
    p.members.assign(9, 0);
    p.left_edge = p.top_edge = false;
    p.right_edge = p.bottom_edge = true;
    p.move_index = 8;
    ui::toolkit::RecordingPainter painter;
    ui::review_panels::paint_picture(painter, {5, 5}, 45, p, {}, 2);
    now += "== unmarked, bottom right, zoom 2\n" + ui::widgets::testing::op_text(painter.ops());
  }
  if (const char* update = std::getenv("TAVRO_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path) << now;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no golden file at " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(golden.str(), now);
}

}  // namespace
