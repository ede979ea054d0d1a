// The drawing tools' drags: what a press grabs, what a finished drag makes, and whole drags
// through frames (a new line, a rectangle resized or drawn anew, a shade moved, a pen stroke
// dropped by a step away).
#include <gtest/gtest.h>

#include <vector>

#include "app/board/board_state.h"
#include "app/board/draw_drag_steps.h"
#include "app/board/text_box_steps.h"
#include "app/board/text_drag_steps.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::board_area {
namespace {
using app::board::Tool;
using game::BoardPos;
using game::Drawing;
namespace dd = app::board::draw_drag;
namespace bd = app::board::draw_drag;
namespace d = game::drawing;
using gui_testing::GuiHarness;

constexpr toolkit::KeyCode LEFT_SHIFT = 0x400000E1;

// A rectangle from (2, 2) to (5, 5).
const std::vector<Drawing> RECT{Drawing{d::Rect{{}, {2, 2}, {5, 5}}}};

TEST(DrawGrab, EdgesCornersAndTheInsideOfAShade) {
  struct Case {
    Tool kind;
    BoardPos at;
    std::optional<bd::Grips> grips;
  };
  const Case cases[] = {
      {Tool::Rect, {5.2F, 3.5F}, bd::Grips{false, true, false, false}},  // 0.2 outside: right
      {Tool::Rect, {5.3F, 3.5F}, std::nullopt},                          // 0.3 outside: none
      {Tool::Rect, {3.5F, 3.5F}, std::nullopt},                          // a rectangle's inside
      {Tool::Rect, {2.1F, 1.9F}, bd::Grips{true, false, true, false}},   // a corner: both edges
      {Tool::Rect, {3.5F, 5.0F}, bd::Grips{false, false, false, true}},
      {Tool::Line, {5.0F, 3.5F}, std::nullopt},  // other kinds never
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.x);
    const auto hit = bd::grab(RECT, c.kind, c.at);
    ASSERT_EQ(hit.has_value(), c.grips.has_value());
    if (hit) {
      EXPECT_EQ(hit->second, *c.grips);
    }
  }
  // Of two overlapping shades the last drawn is grabbed, as a whole from inside.
  const std::vector<Drawing> shades{Drawing{d::Shade{{}, {0, 0}, {4, 4}}},
                                    Drawing{d::Shade{{}, {2, 2}, {6, 6}}}};
  const auto hit = bd::grab(shades, Tool::Shade, {3, 3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->first, 1U);
  EXPECT_TRUE(hit->second.all());
  EXPECT_FALSE(bd::grab(shades, Tool::Rect, {3, 3})) << "a shade is not a rectangle";
}

TEST(DrawFinish, NewAndEditedDrawings) {
  bd::DrawDrag line;
  line.kind = Tool::Line;
  line.start = {1, 1};
  line.present = {1.3F, 1};
  EXPECT_EQ(bd::finish(line), (Drawing{d::Line{{}, {1, 1}, {1.3F, 1}}})) << "0.3 makes a line";
  line.present = line.start;
  EXPECT_FALSE(bd::finish(line)) << "ending where it began makes nothing";
  bd::DrawDrag shade = line;
  shade.kind = Tool::Shade;
  EXPECT_EQ(bd::finish(shade), (Drawing{d::Shade{{}, {1, 1}, {1, 1}}})) << "an empty shade";
  bd::DrawDrag text = line;
  text.kind = Tool::Text;
  text.present = {3, 3};
  EXPECT_FALSE(bd::finish(text));
  // Snapping: halves away from zero, kept on the board.
  EXPECT_EQ(bd::snapped({1.5F, -2.0F}, 9, 9), (BoardPos{2, 0}));
  EXPECT_EQ(bd::snapped({12.4F, 3.49F}, 9, 9), (BoardPos{8, 3}));

  // A shade moved by 2.4 with Shift moves by exactly 2 and keeps its fraction.
  bd::DrawDrag moved;
  moved.kind = Tool::Shade;
  moved.edited =
      bd::Edited{0, Drawing{d::Shade{{9, 9, 9}, {1.5F, 1}, {3.5F, 3}}}, {true, true, true, true}};
  moved.start = {2, 2};
  moved.present = {4.4F, 2};
  moved.snap = true;
  EXPECT_EQ(bd::finish(moved), (Drawing{d::Shade{{9, 9, 9}, {3.5F, 1}, {5.5F, 3}}}));
  // The right edge dragged past the left one: the corners come out reversed.
  bd::DrawDrag resized;
  resized.kind = Tool::Rect;
  resized.edited = bd::Edited{0, RECT[0], {false, true, false, false}};
  resized.start = {5, 3};
  resized.present = {0, 3};
  EXPECT_EQ(bd::finish(resized), (Drawing{d::Rect{{}, {2, 2}, {0, 5}}}));
}

class DrawDrags : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    g.harness().startup.sgf = g.harness().write_file("g.sgf", "(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return app().view().game().width() == 9; }, 500));
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  void tool(Tool t) {
    app().run_command(app::board::SelectTool{t});
    g.frames(1);
  }
  toolkit::Vec2 at(float x, float y) {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto a = geo.to_screen(0, 0);
    const auto b = geo.to_screen(1, 1);
    return {a.x + (b.x - a.x) * x, a.y + (b.y - a.y) * y};
  }
  std::vector<Drawing> drawings() {
    return app().view().game().node(app().view().current_node()).drawings();
  }
  std::size_t steps() { return app().view().history().undo_steps().size(); }
};

TEST_F(DrawDrags, ALineIsOneStepInThePalettesColourAndShiftSnapsItsEnds) {
  tool(Tool::Line);
  const auto before = steps();
  g.drag(at(1, 1), at(6.2F, 3.9F), 5);
  g.frames(1);
  ASSERT_EQ(drawings().size(), 1U);
  EXPECT_EQ(steps(), before + 1);
  const auto list1 = drawings();
  const auto* line = std::get_if<d::Line>(&list1[0].shape);
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->to.x, 6.2F, 0.05F);
  EXPECT_EQ(line->color, (game::Rgb{0x30, 0x70, 0xe0})) << "the palette's first";
  EXPECT_FALSE(app().view().board().states().draw_drag.drag);
  // With Shift held both ends land on intersections.
  g.key(toolkit::KeyEvent{LEFT_SHIFT, true, false, {.shift = true}});
  g.frame();
  g.drag(at(1.2F, 5.1F), at(3.8F, 7.3F), 5);
  g.key(toolkit::KeyEvent{LEFT_SHIFT, false, false, {}});
  g.frames(1);
  ASSERT_EQ(drawings().size(), 2U);
  const auto list2 = drawings();
  const auto* snapped = std::get_if<d::Line>(&list2[1].shape);
  ASSERT_NE(snapped, nullptr);
  EXPECT_EQ(snapped->from, (BoardPos{1, 5}));
  EXPECT_EQ(snapped->to, (BoardPos{4, 7}));
  app().perform(keymap::Action::Undo);
  g.frames(1);
  EXPECT_EQ(drawings().size(), 1U);
}

TEST_F(DrawDrags, ARectangleGrabbedByItsEdgeResizesElsewhereANewOneStarts) {
  ASSERT_TRUE(app().apply_edit(game::SetDrawings{app().view().current_node(), RECT}));
  tool(Tool::Rect);
  g.drag(at(5.2F, 3.5F), at(7.2F, 3.5F), 4);
  g.frames(1);
  ASSERT_EQ(drawings().size(), 1U);
  const auto list3 = drawings();
  const auto* r = std::get_if<d::Rect>(&list3[0].shape);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->to.x, 7.0F, 0.05F);
  EXPECT_EQ(r->from, (BoardPos{2, 2}));
  g.drag(at(7.3F, 3.5F), at(8, 8), 4);
  g.frames(1);
  EXPECT_EQ(drawings().size(), 2U) << "0.3 outside starts anew";
}

TEST_F(DrawDrags, AShadeMovesAsAWholeAndAPenStrokeShowsUntilItsRelease) {
  ASSERT_TRUE(app().apply_edit(
      game::SetDrawings{app().view().current_node(), {Drawing{d::Shade{{}, {1, 1}, {3, 3}}}}}));
  tool(Tool::Shade);
  g.drag(at(2, 2), at(4, 2), 4);
  g.frames(1);
  const auto list4 = drawings();
  const auto* s = std::get_if<d::Shade>(&list4[0].shape);
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->from.x, 3.0F, 0.05F);
  EXPECT_NEAR(s->to.x, 5.0F, 0.05F);

  // A pen stroke is shown while it runs and written at the release; a step away drops it.
  tool(Tool::Pen);
  const auto node = app().view().current_node();
  g.move(at(6, 6));
  g.frame();
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, true, {at(6, 6).x, at(6, 6).y}, {}});
  g.frame();
  for (float x = 6.2F; x < 8; x += 0.4F) {
    g.move(at(x, 6));
    g.frame();
  }
  ASSERT_TRUE(app().view().board().states().draw_drag.drag);
  EXPECT_EQ(dd::shown_drawings(app().view().game(), app().view().board().states(), node).size(),
            2U);
  EXPECT_EQ(drawings().size(), 1U) << "nothing written before the release";
  app().perform(keymap::Action::StepBack);
  g.frames(1);
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, false, {at(8, 6).x, at(8, 6).y}, {}});
  g.frames(2);
  EXPECT_FALSE(app().view().board().states().draw_drag.drag);
  EXPECT_EQ(app().view().game().node(node).drawings().size(), 1U);
}

TEST_F(DrawDrags, ASwatchClickTakesUpTheLastDrawingToolAndItsColourDraws) {
  tool(Tool::Arrow);
  tool(Tool::Play);
  const std::string green = i18n::tr("board-shelf-swatch", {{"hex", "#30b050"}});
  EXPECT_EQ(green, "Color #30b050");
  ASSERT_TRUE(g.click(toolkit::Role::Button, green)) << g.painter_text();
  g.frames(1);
  EXPECT_EQ(app().view().modes().active_tool, Tool::Arrow);
  EXPECT_EQ(dd::color_in_force(app().view().board().states(), app().view().settings()),
            (game::Rgb{0x30, 0xb0, 0x50}));
  g.drag(at(1, 1), at(4, 4), 4);
  g.frames(1);
  ASSERT_EQ(drawings().size(), 1U);
  EXPECT_TRUE(std::holds_alternative<d::Arrow>(drawings()[0].shape));
  EXPECT_EQ(drawings()[0].color(), (game::Rgb{0x30, 0xb0, 0x50}));
  EXPECT_TRUE(app().view().settings().display.recent_drawing_colors.empty())
      << "a palette colour is not recent";
  // With a drawing tool in hand a swatch changes only the colour.
  tool(Tool::Pen);
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("board-shelf-swatch", {{"hex", "#e03030"}})));
  g.frames(1);
  EXPECT_EQ(app().view().modes().active_tool, Tool::Pen);
}

// The Text tool's box: a click opens it focused, Enter writes one step; a click on the text
// edits it (hidden from the board meanwhile), and emptying it removes the drawing. A blank new
// box writes nothing.
TEST_F(DrawDrags, TheTextBoxWritesEditsAndRemovesATextDrawing) {
  namespace tb = app::board::text_box;
  tool(Tool::Text);
  const auto before = steps();
  g.click_at(at(4, 4));
  g.frames(2);
  ASSERT_TRUE(app().view().board().states().text_box.box);
  ASSERT_NE(g.find(toolkit::Role::TextField, i18n::tr("board-text-box")), nullptr);
  g.type("hi");
  g.frames(1);
  g.press("Enter");
  g.frames(2);
  EXPECT_FALSE(app().view().board().states().text_box.box);
  ASSERT_EQ(drawings().size(), 1U);
  EXPECT_EQ(steps(), before + 1);
  const auto list5 = drawings();
  const auto* text = std::get_if<d::Text>(&list5[0].shape);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hi");
  EXPECT_NEAR(text->at.x, 4.0F, 0.05F);

  g.click_at(at(4, 4));
  g.frames(2);
  const auto& box = app().view().board().states().text_box.box;
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "hi");
  EXPECT_TRUE(dd::shown_drawings(app().view().game(), app().view().board().states(),
                                 app().view().current_node())
                  .empty())
      << "the box shows it";
  g.press("Backspace");
  g.frames(2);
  g.press("Backspace");
  g.frames(2);
  ASSERT_TRUE(app().view().board().states().text_box.box);
  EXPECT_EQ(app().view().board().states().text_box.box->text, "");
  g.press("Enter");
  g.frames(2);
  EXPECT_TRUE(drawings().empty());
  EXPECT_EQ(steps(), before + 2);

  // Spaces only, then a click elsewhere: nothing is written.
  g.click_at(at(2, 2));
  g.frames(2);
  g.type("   ");
  g.frames(1);
  g.click_at(at(6, 6));
  g.frames(2);
  EXPECT_TRUE(drawings().empty());
  EXPECT_EQ(steps(), before + 2);
  // Another tool closes the open box.
  tool(Tool::Play);
  g.frames(1);
  EXPECT_FALSE(app().view().board().states().text_box.box);
}

// The Move tool carries a text drawing pressed on: shown where it is carried, written at the
// release as one step, on whole points while Shift is held; a text changed meanwhile is left.
TEST_F(DrawDrags, TheMoveToolCarriesATextDrawing) {
  namespace td = app::board::text_drag;
  const auto node = app().view().current_node();
  const Drawing ko{d::Text{{}, {6, 2}, "Ko"}};
  ASSERT_TRUE(app().apply_edit(game::SetDrawings{node, {ko}}));
  tool(Tool::Move);
  const auto before = steps();
  const game::Board stones = *app().view().game().board_at(node);
  auto text_at = [&]() -> BoardPos {
    const auto list = drawings();
    const auto* t = list.empty() ? nullptr : std::get_if<d::Text>(&list[0].shape);
    return t != nullptr ? t->at : BoardPos{-1, -1};
  };

  // The open hand over the text only, closed while carrying it.
  g.move(at(2, 6));
  g.frame();
  EXPECT_NE(g.ui().cursor(), toolkit::Cursor::Grab);
  g.move(at(6, 2));
  g.frame();
  EXPECT_EQ(g.ui().cursor(), toolkit::Cursor::Grab);
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, true, {at(6, 2).x, at(6, 2).y}, {}});
  g.frame();
  for (float y = 2.5F; y <= 6.3F; y += 0.95F) {
    g.move(at(3.4F, y));
    g.frame();
  }
  ASSERT_TRUE(app().view().board().states().text_drag.drag);
  EXPECT_EQ(g.ui().cursor(), toolkit::Cursor::Grabbing);
  EXPECT_EQ(text_at(), (BoardPos{6, 2})) << "nothing written before the release";
  const auto shown = dd::shown_drawings(app().view().game(), app().view().board().states(), node);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_NEAR(std::get<d::Text>(shown[0].shape).at.x, 3.4F, 0.05F);
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, false, {at(3.4F, 6.3F).x, at(3.4F, 6.3F).y}, {}});
  g.frames(2);
  EXPECT_FALSE(app().view().board().states().text_drag.drag);
  EXPECT_NEAR(text_at().x, 3.4F, 0.05F);
  EXPECT_NEAR(text_at().y, 6.3F, 0.05F);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_TRUE(*app().view().game().board_at(node) == stones) << "the stones stay";

  // With Shift the text lands on the nearest point, kept on the board.
  g.key(toolkit::KeyEvent{LEFT_SHIFT, true, false, {.shift = true}});
  g.frame();
  g.drag(at(3.4F, 6.3F), at(8.7F, 7.4F), 5);
  g.key(toolkit::KeyEvent{LEFT_SHIFT, false, false, {}});
  g.frames(1);
  EXPECT_EQ(text_at(), (BoardPos{8, 7}));
  EXPECT_EQ(steps(), before + 2);

  // Removed while carried: the release writes nothing back.
  g.move(at(8, 7));
  g.frame();
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, true, {at(8, 7).x, at(8, 7).y}, {}});
  g.frame();
  g.move(at(5, 5));
  g.frame();
  g.move(at(4, 5));
  g.frame();
  ASSERT_TRUE(app().view().board().states().text_drag.drag);
  ASSERT_TRUE(app().apply_edit(game::SetDrawings{node, {}}));
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, false, {at(4, 5).x, at(4, 5).y}, {}});
  g.frames(2);
  EXPECT_TRUE(drawings().empty());
}

}  // namespace
}  // namespace tavro::ui::board_area
