// The shared widgets: their GUI-free rules through a RecordingPainter, and the ImGui widgets on a
// headless context through the accessibility tree.
#include "ui/widgets/widgets.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "ui/toolkit/context.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/widget_rules.h"

namespace tavro::ui::widgets::widgets {
namespace {

using toolkit::RecordingPainter;
using toolkit::Rect;
using toolkit::Vec2;

// Place 0 stands alone and rounds all four corners, 1 and 3 are the ends of a row and round one
// side each, and 2 lies between them. A byte that names no place, such as 200, gets square corners
// like a middle segment.
TEST(Segments, CornerRadiiFollowThePositionInTheRow) {
  EXPECT_EQ(segment_corners(0), (Corners{4, 4, 4, 4}));
  EXPECT_EQ(segment_corners(1), (Corners{4, 0, 4, 0}));
  EXPECT_EQ(segment_corners(2), (Corners{0, 0, 0, 0}));
  EXPECT_EQ(segment_corners(3), (Corners{0, 4, 0, 4}));
  EXPECT_EQ(segment_corners(200), (Corners{0, 0, 0, 0}));
  // A row of two rounds only its outer corners.
  EXPECT_EQ(row_positions(2), (std::vector<std::uint8_t>{1, 3}));
  // Both ends keep their places and the rest become middles; a row of one is the standalone 0
  // rather than a first or last.
  EXPECT_EQ(row_positions(4), (std::vector<std::uint8_t>{1, 2, 2, 3}));
  EXPECT_EQ(row_positions(1), (std::vector<std::uint8_t>{0}));
  EXPECT_TRUE(row_positions(0).empty());
}

// The width is the side padding of 4 twice, plus 12 for an icon, plus the text. The gap of 5
// counts only between the two: icon and text give 4 + 12 + 5 + 30 + 4 = 55, an icon alone 20.
TEST(Segments, ContentIsIconTextOrBoth) {
  const Vec2 pad{4, 3};
  struct Case {
    std::uint8_t icon;
    Vec2 text;
    bool has_icon, has_text;
    float width;
  };
  const Case cases[] = {
      {NO_ICON, {30, 15}, false, true, 4 + 30 + 4},
      {static_cast<std::uint8_t>(Icon::Back), {0, 0}, true, false, 4 + 12 + 4},
      {static_cast<std::uint8_t>(Icon::Filter), {30, 15}, true, true, 4 + 12 + 5 + 30 + 4},
      {200, {30, 15}, false, true, 4 + 30 + 4},  // no icon of that byte
  };
  for (const Case& c : cases) {
    SegmentLayout l = segment_layout(c.icon, c.text, pad, 5);
    EXPECT_EQ(l.icon.has_value(), c.has_icon);
    EXPECT_EQ(l.text.has_value(), c.has_text);
    EXPECT_FLOAT_EQ(l.size.x, c.width);
  }
  // The icon and text share the middle line.
  SegmentLayout both = segment_layout(static_cast<std::uint8_t>(Icon::Filter), {30, 15}, pad, 5);
  // The text's y is its top, so its middle lies half of its height of 15 lower.
  EXPECT_FLOAT_EQ(both.icon->center().y, both.text->y + 7.5F);
  // The taller of the two sets the height, here the text with 15 against the icon's 12, plus the
  // padding of 3 above and below.
  EXPECT_FLOAT_EQ(both.size.y, 15 + 6);
}

TEST(IconToggle, DrawsABackgroundOnlyWhenSelectedOrHovered) {
  const Rect square{{0, 0}, {22, 22}};
  const toolkit::Color fill = toolkit::rgb(60, 60, 60);
  const toolkit::Color fg = toolkit::rgb(230, 230, 230);
  for (auto [selected, hovered] : {std::pair{false, false}, {true, false}, {false, true}}) {
    RecordingPainter p;
    paint_icon_toggle(p, square, Icon::Pen, selected, hovered, fill, fg);
    auto fills = p.all<toolkit::paint::RectFilled>();
    if (!selected && !hovered) {
      EXPECT_TRUE(fills.empty());
      // The expected drawing comes from the icon painter itself, so the test holds whatever shape
      // the icon has. The inset is a fifth of the side: 22 * 0.2 = 4.4, which leaves 4.4 to 17.6.
      RecordingPainter icon_only;
      icons::paint(icon_only, {{4.4F, 4.4F}, {17.6F, 17.6F}}, Icon::Pen, fg);
      EXPECT_EQ(p.ops(), icon_only.ops());
    } else {
      // Selected and hovered give the same single fill over the whole square, not just behind the
      // icon.
      ASSERT_EQ(fills.size(), 1U);
      EXPECT_EQ(fills[0], (toolkit::paint::RectFilled{square, 4, fill}));
    }
  }
}

TEST(MenuRadio, SelectedIsAnAccentDiscWithAWhiteDot) {
  const toolkit::Color accent = toolkit::hex(0x4772b3);
  const toolkit::Color empty = toolkit::rgb(10, 10, 10);
  const toolkit::Color outline = toolkit::rgb(90, 90, 90);
  RecordingPainter on;
  paint_radio_mark(on, {7, 7}, true, accent, empty, outline, false);
  // The whole list is compared, so the order counts too: the white dot must come after the disc or
  // the disc would cover it.
  EXPECT_EQ(on.ops(), (std::vector<toolkit::paint::Op>{
                          toolkit::paint::CircleFilled{{7, 7}, 6, accent},
                          toolkit::paint::CircleFilled{{7, 7}, 2.5F, toolkit::WHITE}}));
  RecordingPainter off;
  paint_radio_mark(off, {7, 7}, false, accent, empty, outline, false);
  EXPECT_EQ(off.ops(),
            (std::vector<toolkit::paint::Op>{toolkit::paint::CircleFilled{{7, 7}, 6, empty},
                                             toolkit::paint::CircleStroke{{7, 7}, 6, 1, outline}}));
  // The last argument asks for the faded state, in which an unselected mark draws neither its disc
  // nor its outline.
  RecordingPainter faded;
  paint_radio_mark(faded, {7, 7}, false, accent, empty, outline, true);
  EXPECT_TRUE(faded.ops().empty());
}

// A fit that gives every byte 7 points, counting the calls and the bytes it is shown.
struct CountingFit {
  int calls = 0;
  std::size_t longest = 0;
  // The returned function writes to this object's counters, so the object must outlive it.
  FitText fit() {
    return [this](std::string_view text, float width) {
      ++calls;
      longest = std::max(longest, text.size());
      // A negative width is raised to 0 first, since converting a negative float to an unsigned
      // size is undefined. The cast rounds down: 30 points hold 4 bytes.
      auto n = static_cast<std::size_t>(std::max(0.0F, width) / 7);
      n = std::min(n, text.size());
      return Fit{n, 7.0F * static_cast<float>(n)};
    };
  }
};

TEST(CellText, OneLineCutWithAnEllipsis) {
  struct Case {
    std::string text;
    float width;
    std::string shown;
  };
  // The ellipsis is charged like other text, so a cut line has 21 points less: at width 70,
  // "abcdefghijk" needs 77 and keeps (70 - 21) / 7 = 7 letters.
  const std::string ell = "\u2026";  // 3 bytes, 21 points here
  // The ten letters that need exactly 70 points are not cut. Line breaks and tabs become spaces,
  // an empty text stays empty without an ellipsis, and width 0 still shows the ellipsis alone.
  const Case cases[] = {
      {"", 100, ""},
      {"short", 100, "short"},
      {"abcdefghij", 70, "abcdefghij"},
      {"abcdefghijk", 70, "abcdefg" + ell},
      {"two\nlines\there", 200, "two lines here"},
      {"end of  words", 70, "end of" + ell},  // no spaces left before the ellipsis
      // 49 points leave 28 beside the ellipsis: four bytes, cut back to the one whole character.
      {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88", 49, "\xe3\x81\x82" + ell},
      {"abc", 0, ell},
  };
  for (const Case& c : cases) {
    // A fresh counter for each case, though only the shown line is compared here.
    CountingFit f;
    EXPECT_EQ(cell_line(c.text, c.width, f.fit()), c.shown) << c.text;
  }
}

// The cost must not grow with the text, since a cell is drawn again with each frame. At most three
// measurements are allowed, and none may be shown more than CELL_TEXT_LIMIT bytes of the 10 MiB.
TEST(CellText, AHugeOrBrokenTextIsMeasuredOnceAndBounded) {
  const std::string huge(10 * 1024 * 1024, 'x');
  CountingFit f;
  std::string line = cell_line(huge, 200, f.fit());
  EXPECT_TRUE(line.ends_with("\u2026"));
  EXPECT_LE(f.calls, 3);
  EXPECT_LE(f.longest, CELL_TEXT_LIMIT);
  // Invalid UTF-8 and right-to-left text are cut at a byte boundary the font decodes.
  const std::string broken = "\xff\xfe\xc3(\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc";
  CountingFit g;
  std::string cut = cell_line(broken, 40, g.fit());
  EXPECT_TRUE(cut.ends_with("\u2026"));
  // The exact cut is left open; the line may only not exceed the source plus the three bytes of
  // the ellipsis.
  EXPECT_LE(cut.size(), broken.size() + 3);
}

TEST(Chrome, NamesMapOntoTheThemeRecord) {
  // Each field has a colour of its own, so two names swapped in the mapping would fail.
  toolkit::ThemeChrome t{toolkit::hex(0x101010),
                         toolkit::hex(0x202020),
                         {toolkit::hex(0x303030), toolkit::hex(0x404040), toolkit::hex(0x505050),
                          toolkit::hex(0x606060)},
                         toolkit::hex(0x707070)};
  Chrome c = chrome_of(t);
  EXPECT_EQ(c.line, toolkit::hex(0x101010));
  EXPECT_EQ(c.accent, toolkit::hex(0x202020));
  EXPECT_EQ(c.bar_fill, toolkit::hex(0x303030));
  EXPECT_EQ(c.raised_fill, toolkit::hex(0x404040));
  EXPECT_EQ(c.backdrop, toolkit::hex(0x505050));
  EXPECT_EQ(c.dim_text, toolkit::hex(0x606060));
  EXPECT_EQ(c.card_fill, toolkit::hex(0x707070));
}

TEST(Chrome, BeforeAnyThemeTheDarkDefaultsAreRead) {
  // No theme is applied to this context, so the colours read are the fallback ones.
  toolkit::Context ui;
  Chrome c = theme::chrome(ui);
  EXPECT_EQ(c.line, toolkit::hex(0x4e4e4e));
  EXPECT_EQ(c.accent, toolkit::hex(0x4772b3));
  EXPECT_EQ(c.bar_fill, toolkit::hex(0x232323));
  EXPECT_EQ(c.raised_fill, toolkit::hex(0x383838));
  EXPECT_EQ(c.backdrop, toolkit::hex(0x1e1e22));
  EXPECT_EQ(c.dim_text, toolkit::hex(0x969696));
  EXPECT_EQ(c.card_fill, toolkit::hex(0x343434));
  // The accent given here wins over the Light theme's own.
  toolkit::apply_theme(ui, toolkit::InterfaceTheme::Light, toolkit::hex(0xff0000), 1);
  EXPECT_EQ(theme::chrome(ui).accent, toolkit::hex(0xff0000));
}

TEST(FeatheredArea, VertexAndTriangleTable) {
  Mesh mesh;
  const toolkit::Color c = toolkit::rgb(10, 20, 30);
  // A single point spans no area and must leave the mesh untouched, since the next call appends to
  // the same one.
  std::vector<Vec2> one{{0, 10}};
  feathered_area(mesh, one, c, true, 50, 4);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(mesh.indices.empty());

  // A flat line at y 10 over a baseline at 50: the soft edge points up, away from the baseline.
  std::vector<Vec2> flat{{0, 10}, {10, 10}, {20, 10}};
  feathered_area(mesh, flat, c, true, 50, 4);
  ASSERT_EQ(mesh.vertices.size(), 9U);
  // Each point gives three vertices in the order baseline, inner, outer. The feather of 4 is split
  // around the line at y 10: the inner vertex at 12 keeps the colour, the outer at 8 is
  // transparent, and the fade runs between them.
  EXPECT_EQ(mesh.vertices[0], (MeshVertex{{0, 50}, c}));
  EXPECT_EQ(mesh.vertices[1], (MeshVertex{{0, 12}, c}));
  EXPECT_EQ(mesh.vertices[2], (MeshVertex{{0, 8}, toolkit::TRANSPARENT}));
  // Each stretch between two points takes four triangles, two for the solid part and two for the
  // soft edge. Two stretches thus make 24 indices, and vertex k of the next point is k + 3.
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4,
                                                      3, 4, 7, 3, 7, 6, 4, 5, 8, 4, 8, 7}));
  // Appending keeps the earlier vertices and numbers on from them.
  std::vector<Vec2> more{{0, 10}, {10, 10}};
  feathered_area(mesh, more, c, false, 0, 4);
  ASSERT_EQ(mesh.vertices.size(), 15U);
  // The first index after the earlier 24 points at vertex 9, the first new one. Numbering from 0
  // again would draw the old area twice.
  EXPECT_EQ(mesh.indices[24], 9U);
  // Baseline above: the edge points down.
  EXPECT_EQ(mesh.vertices[10].pos, (Vec2{0, 8}));
  EXPECT_EQ(mesh.vertices[11].pos, (Vec2{0, 12}));
}

TEST(FeatheredArea, InnerVertexNeverCrossesTheBaseline) {
  Mesh mesh;
  std::vector<Vec2> near{{0, 49}, {10, 49}};
  // Half the feather is 3, so the inner vertex would go from 49 to 52; it is held at the baseline,
  // or the solid part would fold over. Vertices 1 and 4 are the inner ones of the two points.
  feathered_area(mesh, near, toolkit::WHITE, true, 50, 6);  // inner would be at 52
  EXPECT_FLOAT_EQ(mesh.vertices[1].pos.y, 50);
  EXPECT_FLOAT_EQ(mesh.vertices[4].pos.y, 50);
}

// ---- the ImGui widgets on a headless context ----

template <class F>
void frames(toolkit::Context& ui, int n, F&& draw) {
  // The callback runs inside an open window of a fixed place and size, so widgets can be called in
  // it directly and the layout does not depend on a display.
  for (int i = 0; i < n; ++i) {
    ui.begin_headless_frame({640, 480});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({640, 480});
    ImGui::Begin("Widgets");
    draw();
    ImGui::End();
    ui.end_headless_frame();
  }
}

TEST(Widgets, PictogramOnlyButtonsAreNamedInTheAccessTree) {
  toolkit::Context ui;
  // Declared outside the callback, so after the run they hold the responses of the last frame, the
  // ones to compare with the access tree.
  Response button;
  Response toggle;
  frames(ui, 2, [&] {
    button = icon_button(ui, Icon::Copy, "Copy Branch");
    toggle = icon_toggle(ui, Icon::Pen, "Pen Tool", true, 22);
    segmented_icons(ui, 1, false, static_cast<std::uint8_t>(Icon::Back), "");
    menu_radio(ui, "Walnut", true);
  });
  const toolkit::AccessNode* b = ui.access().find(toolkit::Role::Button, "Copy Branch");
  ASSERT_NE(b, nullptr);
  // The node and the response must share one id, or a node found by its name could not be traced
  // back to its widget.
  EXPECT_EQ(b->id, button.id);
  EXPECT_GT(b->bounds.width(), 12);
  const toolkit::AccessNode* t = ui.access().find(toolkit::Role::Button, "Pen Tool");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->checked, true);
  EXPECT_FLOAT_EQ(toggle.rect.width(), 22);
  EXPECT_FLOAT_EQ(toggle.rect.height(), 22);
  // A radio row is also exposed with the Button role, and its selection shows as checked, as with
  // a toggle.
  const toolkit::AccessNode* r = ui.access().find(toolkit::Role::Button, "Walnut");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->checked, true);
}

TEST(Widgets, StoredTextsLiveUnderTheirIds) {
  toolkit::Context ui;
  // An id without a text gives an empty optional, which stays distinct from a stored empty string.
  EXPECT_FALSE(stored_text(ui, toolkit::id("hex")).has_value());
  store_text(ui, toolkit::id("hex"), "#12");
  EXPECT_EQ(stored_text(ui, toolkit::id("hex")), "#12");
  EXPECT_FALSE(stored_text(ui, toolkit::id("other")).has_value());
}

TEST(Widgets, TableCellTextDrawsOneClippedLine) {
  toolkit::Context ui;
  RecordingPainter p;
  frames(ui, 1, [&] {
    table_cell_text(ui, p, {{10, 10}, {60, 30}}, std::string(500, 'w'), toolkit::WHITE);
    // An empty cell records nothing, not even a clip, so the three operations counted below all
    // come from the first call.
    table_cell_text(ui, p, {{10, 10}, {60, 30}}, "", toolkit::WHITE);
  });
  ASSERT_EQ(p.ops().size(), 3U);  // clip, one text, end of clip
  auto texts = p.all<toolkit::paint::Text>();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_TRUE(texts[0].text.ends_with("\u2026"));
  // The cell is 60 - 10 = 50 wide; the extra half point leaves room for rounding in the measured
  // width.
  EXPECT_LE(ui.measure_text(toolkit::FontRole::Body, texts[0].text).x, 50.5F);
  EXPECT_EQ(p.all<toolkit::paint::PushClip>()[0].rect, (Rect{{10, 10}, {60, 30}}));
}

}  // namespace
}  // namespace tavro::ui::widgets::widgets
