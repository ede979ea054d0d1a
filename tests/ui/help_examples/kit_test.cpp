// The kit's painters with a recording painter and a fixed advance for text, and its sums: the
// pointer, key caps, badges, the mock window, text fitting, columns and colours at a strength.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::kit {
namespace {

using toolkit::paint::CircleStroke;
using toolkit::paint::Mesh;
using toolkit::paint::Polyline;
using toolkit::paint::RectFilled;
using toolkit::paint::Text;

// 6 points a byte at every size, the size as the height: widths a test can add up.
toolkit::Vec2 fixed(toolkit::FontRole /*role*/, float size, std::string_view text) {
  return {6.0F * static_cast<float>(text.size()), size};
}
const Measure FIXED = &fixed;

TEST(Pointer, ThreeShapesAndTheRingWhenPressed) {
  toolkit::RecordingPainter up;
  paint_pointer(up, false, {100, 50});
  ASSERT_EQ(up.ops().size(), 3u);
  const auto meshes = up.all<Mesh>();
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].indices.size(), 15u);
  EXPECT_EQ(meshes[0].vertices[0].pos, (toolkit::Vec2{101, 51.5F}));
  EXPECT_EQ(meshes[0].vertices[0].color, (toolkit::Color{0, 0, 0, 70}));
  EXPECT_EQ(meshes[1].vertices[6].pos, (toolkit::Vec2{113.225F, 63.225F}));
  EXPECT_EQ(meshes[1].vertices[0].color, toolkit::WHITE);
  EXPECT_TRUE(std::holds_alternative<Polyline>(up.ops()[2]));

  toolkit::RecordingPainter down;
  paint_pointer(down, true, {100, 50});
  ASSERT_EQ(down.ops().size(), 4u);
  const auto ring = std::get<CircleStroke>(down.ops()[3]);
  EXPECT_EQ(ring.center, (toolkit::Vec2{100, 50}));
  EXPECT_EQ(ring.radius, 9.0F);
  EXPECT_EQ(ring.width, 2.0F);
  EXPECT_EQ(ring.stroke, (toolkit::Color{170, 170, 170, 170}));
}

TEST(KeyCap, SizesAndThePressedLook) {
  toolkit::RecordingPainter p;
  EXPECT_EQ(paint_label(p, FIXED, "A", false, {50, 50}),
            (toolkit::Rect{{37, 38}, {63, 62}}));  // 26 x 24
  EXPECT_EQ(p.all<RectFilled>().size(), 2u);       // shadow and face
  toolkit::RecordingPainter wide;
  const toolkit::Rect shift = paint_label(wide, FIXED, "Shift", false, {50, 50});
  EXPECT_FLOAT_EQ(shift.width(), 5 * 6 + 14.0F);
  toolkit::RecordingPainter pressed;
  const toolkit::Rect down = paint_label(pressed, FIXED, "A", true, {50, 50});
  EXPECT_FLOAT_EQ(down.min.y, 39.5F);
  ASSERT_EQ(pressed.all<RectFilled>().size(), 1u);  // no shadow
  EXPECT_EQ(pressed.all<RectFilled>()[0].fill, toolkit::rgb(70, 120, 200));
  toolkit::RecordingPainter empty;
  (void)paint_label(empty, FIXED, "", false, {0, 0});
  EXPECT_TRUE(empty.all<Text>().empty());
}

TEST(Mouse, TheWheelArrowOnlyWhileItTurns) {
  toolkit::RecordingPainter still, up, tiny;
  paint_mouse(still, {0, 0}, 0.0F);
  paint_mouse(up, {0, 0}, 1.0F);
  paint_mouse(tiny, {0, 0}, -0.001F);
  EXPECT_TRUE(still.all<toolkit::paint::Line>().empty());
  ASSERT_EQ(up.all<toolkit::paint::Line>().size(), 3u);
  EXPECT_EQ(up.all<toolkit::paint::Line>()[0].b, (toolkit::Vec2{20, -12}));  // points up
  ASSERT_EQ(tiny.all<toolkit::paint::Line>().size(), 3u);
  EXPECT_EQ(tiny.all<toolkit::paint::Line>()[0].b, (toolkit::Vec2{20, 12}));
}

TEST(Badges, PlatesAroundTheirText) {
  toolkit::RecordingPainter p;
  EXPECT_EQ(pill_label(p, FIXED, "ab", toolkit::hex(0x336699), {100, 40}),
            (toolkit::Rect{{78, 25.5F}, {100, 40}}));
  toolkit::RecordingPainter empty;
  (void)pill_label(empty, FIXED, "", toolkit::hex(0x336699), {100, 40});
  EXPECT_EQ(empty.all<RectFilled>().size(), 1u);
  EXPECT_TRUE(empty.all<Text>().empty());
  toolkit::RecordingPainter tag;
  EXPECT_EQ(paint_tag(tag, FIXED, "ab", {10, 10}), (toolkit::Rect{{4, 7}, {28, 25}}));
  EXPECT_EQ(tag.all<RectFilled>()[0].fill, (toolkit::Color{0, 0, 0, 170}));
  toolkit::RecordingPainter badge;
  number_badge(badge, FIXED, 12, toolkit::hex(0x4772b3), {30, 30});
  ASSERT_EQ(badge.all<Text>().size(), 1u);
  EXPECT_EQ(badge.all<Text>()[0].text, "12");
  EXPECT_EQ(badge.all<toolkit::paint::CircleFilled>()[0].radius, 8.5F);
}

// A change's outline fades in sixteen steps: a fade over a few seconds changes the picture
// sixteen times, not at every frame; it is full at 1, gone at 0, and a trace is still a step.
TEST(ChangeOutline, FadesInSteps) {
  const toolkit::Rect area{{10, 10}, {200, 120}};
  const auto painted = [&](float strength) -> std::optional<toolkit::Color> {
    toolkit::RecordingPainter p;
    change_outline(p, area, toolkit::hex(0x4772b3), strength);
    const auto strokes = p.all<toolkit::paint::RectStroke>();
    if (strokes.empty()) return std::nullopt;
    EXPECT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].rect, area);
    return strokes[0].stroke;
  };
  EXPECT_EQ(painted(1), toolkit::hex(0x4772b3));
  EXPECT_EQ(painted(1.5F), toolkit::hex(0x4772b3));
  EXPECT_EQ(painted(0), std::nullopt);
  EXPECT_EQ(painted(NAN), std::nullopt);
  EXPECT_EQ(painted(0.001F), toolkit::scaled(toolkit::hex(0x4772b3), 1.0F / CHANGE_OUTLINE_STEPS));
  // 120 frames of a fade: as many pictures as steps, each darker than the one before.
  std::vector<toolkit::Color> seen;
  for (int f = 0; f <= 120; ++f) {
    const auto c = painted(1 - static_cast<float>(f) / 120);
    if (c && (seen.empty() || !(seen.back() == *c))) {
      if (!seen.empty()) {
        EXPECT_LT(c->a, seen.back().a);
      }
      seen.push_back(*c);
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(CHANGE_OUTLINE_STEPS));
}

TEST(MenuMock, TitlesPlaceholdersAndNoBar) {
  const MenuPalette palette{toolkit::hex(0x202020), toolkit::hex(0x404040), toolkit::hex(0x303030),
                            toolkit::WHITE, toolkit::hex(0x808080)};
  const toolkit::Rect frame{{0, 0}, {400, 200}};
  toolkit::RecordingPainter p;
  const MenuMock with = menu_mock(p, FIXED, palette, frame, true, 16, 0.58F);
  ASSERT_EQ(with.titles.size(), 9u);
  EXPECT_EQ(with.titles[0].second.min.x, 3.0F);  // bar left 1 + 6 - 4
  EXPECT_EQ(with.body, (toolkit::Rect{{2, 18}, {398, 198}}));
  EXPECT_EQ(with.pass_through, 0.58F);
  toolkit::RecordingPainter q;
  const MenuMock without = menu_mock(q, FIXED, palette, frame, false, 11, 0.26F);
  EXPECT_TRUE(without.titles.empty());
  EXPECT_EQ(q.all<RectFilled>().size(), 2u + 9u);
  EXPECT_EQ(q.all<RectFilled>().back().fill, toolkit::scaled(palette.placeholder, 0.7F));
  toolkit::RecordingPainter r;
  const MenuMock bare = menu_mock(r, FIXED, palette, frame, true, 0.5F, 0);
  EXPECT_TRUE(bare.titles.empty());
  EXPECT_EQ(bare.body.min.y, 2.5F);
}

TEST(TextFit, CutsWhereAReaderSeesCharacters) {
  const TextWidth width = [](std::string_view t, float) {
    // One unit a code point.
    float n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80 ? 1.0F : 0.0F;
    return n;
  };
  struct Case {
    const char* name;
    std::string text;
    float max;
    std::string fitted;
  };
  const Case cases[] = {
      {"fits exactly", "abcde", 5, "abcde"},
      {"one too many", "abcdef", 5, "abcd…"},
      {"only the ellipsis fits", "abcdef", 1, "…"},
      {"not even the ellipsis", "abcdef", 0.5F, ""},
      {"CJK between characters", "日本語の文字", 4, "日本語…"},
      {"an accent stays on its letter", "e\u0301e\u0301e\u0301e\u0301", 4, "e\u0301…"},
      {"an emoji sequence stays whole", "a\U0001F469\u200D\U0001F4BBbcdefg", 4, "a…"},
      {"an astral character whole", "\U0001D11E\U0001D11E\U0001D11E", 2, "\U0001D11E…"},
      {"the empty text", "", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fit_text(width, c.text, 12, c.max), c.fitted) << c.name;
  EXPECT_TRUE(text_fits(width, "abc", 12, 3));
  EXPECT_FALSE(text_fits(width, "abcd", 12, 3));
}

TEST(Columns, LeftsFromFractions) {
  const std::vector<float> f{0.5F, 0.3F, 0.2F};
  const std::vector<float> l = column_lefts(f, 200, 10);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_FLOAT_EQ(l[0], 10);
  EXPECT_FLOAT_EQ(l[1], 110);
  EXPECT_FLOAT_EQ(l[2], 170);
  EXPECT_TRUE(column_lefts({}, 200, 10).empty());
}

TEST(Colours, AtAStrengthEveryChannelRounded) {
  EXPECT_EQ(at_strength({71, 114, 179, 255}, 80), (toolkit::Color{57, 91, 143, 204}));
  EXPECT_EQ(at_strength({255, 255, 255, 255}, 35), (toolkit::Color{89, 89, 89, 89}));
  EXPECT_EQ(at_strength({10, 20, 30, 40}, 150), (toolkit::Color{10, 20, 30, 40}));
  EXPECT_EQ(at_strength({10, 20, 30, 40}, -5), (toolkit::Color{0, 0, 0, 0}));
  EXPECT_EQ(toolkit::scaled({200, 100, 50, 255}, 0.7F), (toolkit::Color{140, 70, 35, 179}));
}

TEST(Numbers, SaturatingConversions) {
  EXPECT_EQ(saturating<std::uint8_t>(std::nan("")), 0);
  EXPECT_EQ(saturating<std::uint8_t>(-3.5), 0);
  EXPECT_EQ(saturating<std::uint8_t>(300.0), 255);
  EXPECT_EQ(saturating<std::int32_t>(1e300), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(saturating<std::uint8_t>(12.9), 12);
  EXPECT_EQ(size_or_zero(-4), 0.0F);
  EXPECT_EQ(size_or_zero(std::nanf("")), 0.0F);
}

}  // namespace
}  // namespace tavro::ui::help_examples::kit
