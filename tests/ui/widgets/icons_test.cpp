// The interface icons, command pictograms and file browser icons, checked through what they
// record on a RecordingPainter.
#include "ui/widgets/icons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "keymap/action.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/browser_icons.h"
#include "ui/widgets/command_icons.h"
#include "ui/widgets/icon_kit.h"
#include "ui/widgets/op_text.h"

namespace tavro::ui::widgets {
namespace {

using toolkit::RecordingPainter;
using toolkit::Rect;
using toolkit::Vec2;

// Paints icons onto a RecordingPainter, which keeps the drawing calls as a list, and judges each
// icon by that list, so no window or pixels are needed. Most tests go through draw(), which makes
// a new recording for each call. Sweeps over all_icons() check what holds for the whole set, such
// as names, bounds, the golden text and finite numbers, while the other tests pin figures of
// chosen icons. The range test also calls the command and browser painters directly, to show which
// icon values each one answers to.
const toolkit::Color INK = toolkit::rgb(200, 100, 50);

// Passes no text measure, so icons with text are placed by the default one; the centring test
// calls icons::paint itself to supply its own.
RecordingPainter draw(Icon icon, Rect rect, toolkit::Color color = INK,
                      settings::LabelSequence label = settings::LabelSequence::Upper) {
  RecordingPainter p;
  icons::paint(p, rect, icon, color, label);
  return p;
}

// The corner is away from the origin, so an icon that ignored its rectangle's position would be
// caught by the bounds test. A side of 20 has its centre at 110, 60.
Rect square(float side) { return {{100, 50}, {100 + side, 50 + side}}; }

TEST(Icons, EveryIconHasANameThatFindsIt) {
  for (Icon icon : all_icons()) {
    SCOPED_TRACE(static_cast<int>(icon));
    ASSERT_FALSE(icon_name(icon).empty());
    EXPECT_EQ(icon_from_name(icon_name(icon)), icon);
  }
  // The names that fix the painter of each range.
  EXPECT_EQ(static_cast<int>(*icon_from_name("Help")), 107);
  // The values matter because painters are chosen by range: Help and Credits lie in the command
  // painter's 62 to 114, Calendar in the browser painter's 120 to 134, and StoneGrid in neither.
  EXPECT_EQ(static_cast<int>(*icon_from_name("Credits")), 112);
  EXPECT_EQ(static_cast<int>(*icon_from_name("StoneGrid")), 38);
  EXPECT_EQ(static_cast<int>(*icon_from_name("Calendar")), 130);
  // The lookup heeds case, and an empty name finds no icon.
  EXPECT_FALSE(icon_from_name("help").has_value());
  EXPECT_FALSE(icon_from_name("").has_value());
}

TEST(Icons, EveryCommandIconNameIsAnIcon) {
  for (keymap::Action action : keymap::ALL_ACTIONS) {
    std::string_view name = keymap::icon_name(action);
    // An empty name means the command has no pictogram. The others are plain text, so the compiler
    // would not notice a misspelt one.
    if (name.empty()) continue;
    EXPECT_TRUE(icon_from_name(name).has_value())
        << "command " << keymap::name(action) << " names the icon " << name;
  }
}

// Every icon, at every size, draws something and stays inside its rectangle (strokes may reach
// half their width beyond a shape's points).
TEST(Icons, EachIconDrawsInsideItsRectangleAtEverySize) {
  for (float side : {16.0F, 24.0F, 48.0F}) {
    for (Icon icon : all_icons()) {
      SCOPED_TRACE(std::string(icon_name(icon)) + " at " + std::to_string(side));
      Rect rect = square(side);
      RecordingPainter p = draw(icon, rect);
      // Comes before the bounds, which would say nothing about an icon that drew nothing.
      ASSERT_FALSE(p.ops().empty());
      Rect bounds = testing::ink_bounds(p.ops());
      // 1.5 points of slack: a 2-point stroke's half width plus anti-aliasing rounding, and the
      // StoneGrid's corner that reaches 0.94 r.
      EXPECT_GE(bounds.min.x, rect.min.x - 1.5F);
      EXPECT_GE(bounds.min.y, rect.min.y - 1.5F);
      EXPECT_LE(bounds.max.x, rect.max.x + 1.5F);
      EXPECT_LE(bounds.max.y, rect.max.y + 1.5F);
    }
  }
}

// The golden text form of each icon at 48 points: a change in any shape names the icon and its
// first differing line. Set TAVRO_UPDATE_GOLDEN=1 to write the file anew after a deliberate change.
TEST(Icons, EachIconMatchesItsGoldenForm) {
  const std::string path = std::string(TAVRO_SOURCE_DIR) + "/tests/ui/widgets/icons.golden";
  // The comparison goes by name, so the order of sections in the file does not matter; the other
  // string keeps the order of all_icons() for writing.
  std::map<std::string, std::string> now;
  std::string all;
  for (Icon icon : all_icons()) {
    RecordingPainter p = draw(icon, {{0, 0}, {48, 48}}, toolkit::WHITE);
    std::string text = testing::op_text(p.ops());
    now[std::string(icon_name(icon))] = text;
    // The "== " mark opens a section when the file is read back, so no line of an icon's text form
    // may begin with it.
    all += "== " + std::string(icon_name(icon)) + "\n" + text;
  }
  if (const char* update = std::getenv("TAVRO_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path) << all;
    // Leaves the test as skipped, so a run that only wrote the file does not count as a passed
    // comparison.
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no golden file at " << path;
  std::map<std::string, std::string> golden;
  std::string line;
  std::string name;
  while (std::getline(in, line)) {
    if (line.starts_with("== ")) {
      name = line.substr(3);
      // The bare lookup creates the entry, so an icon with a heading and no lines still counts as
      // having a golden form.
      golden[name];
    } else {
      // getline drops the line end; it is put back so that the text has the same form as the one
      // drawn now.
      golden[name] += line + "\n";
    }
  }
  for (const auto& [icon, text] : now) {
    SCOPED_TRACE(icon);
    ASSERT_TRUE(golden.contains(icon)) << "no golden form";
    std::istringstream a(golden[icon]);
    std::istringstream b(text);
    std::string want;
    std::string got;
    int n = 1;
    for (;; ++n) {
      bool more_a = static_cast<bool>(std::getline(a, want));
      bool more_b = static_cast<bool>(std::getline(b, got));
      if (!more_a && !more_b) break;
      if (!more_a) want = "(end)";
      if (!more_b) got = "(end)";
      ASSERT_EQ(want, got) << "first difference at line " << n;
    }
  }
}

// A head is two strokes from one tip whose far ends lie 4 points apart, 3 points back.
int heads_of_3_by_4(const RecordingPainter& p) {
  auto lines = p.all<toolkit::paint::Line>();
  int heads = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      // Only strokes that both start at the tip are paired, and the points must match exactly; a
      // head stroke drawn towards its tip would not be counted.
      if (!(lines[i].a == lines[j].a)) continue;
      Vec2 e1 = lines[i].b;
      Vec2 e2 = lines[j].b;
      // Measuring to the middle of the far ends makes the test independent of the arrow's
      // direction. With the tip at 0, 0 and ends at -3, 2 and -3, -2, the middle is -3, 0, so the
      // width is 4 and the length 3.
      Vec2 mid{(e1.x + e2.x) / 2, (e1.y + e2.y) / 2};
      float width = std::hypot(e1.x - e2.x, e1.y - e2.y);
      float length = std::hypot(mid.x - lines[i].a.x, mid.y - lines[i].a.y);
      if (std::abs(width - 4) < 1e-3F && std::abs(length - 3) < 1e-3F) ++heads;
    }
  }
  return heads;
}

TEST(Icons, ArrowheadsStayThreeByFourPointsAtEverySize) {
  struct Case {
    Icon icon;
    int heads;
  };
  const Case cases[] = {
      {Icon::MoveSplit, 1},    {Icon::MaximizeArea, 2},
      {Icon::Rotate, 1},       {Icon::PromoteToMain, 1},
      {Icon::Undo, 1},         {Icon::Redo, 1},
      {Icon::ImportLayout, 1}, {Icon::ExportLayout, 1},
      {Icon::TreeUp, 1},       {Icon::TreeDown, 1},
      {Icon::NextSibling, 1},  {Icon::PrevFork, 1},
      {Icon::Reanalyze, 2},    {Icon::CheckForUpdates, 2},
      {Icon::Back, 1},         {Icon::Forward, 1},
      {Icon::Up, 1},           {Icon::ActualSize, 1},
      {Icon::Download, 1},
  };
  for (const Case& c : cases) {
    // A head that grew with the icon would be four times as large at 64 as at 16, so it could
    // match at one of the sizes at most.
    for (float side : {16.0F, 64.0F}) {  // r = 8 and r = 32
      SCOPED_TRACE(std::string(icon_name(c.icon)) + " at " + std::to_string(side));
      EXPECT_EQ(heads_of_3_by_4(draw(c.icon, square(side))), c.heads);
    }
  }
}

TEST(Icons, BackAndForwardShaftsGrowWhileTheirHeadsDoNot) {
  for (Icon icon : {Icon::Back, Icon::Forward}) {
    auto small = draw(icon, square(16)).all<toolkit::paint::Line>();
    auto large = draw(icon, square(64)).all<toolkit::paint::Line>();
    ASSERT_EQ(small.size(), 3U);
    ASSERT_EQ(large.size(), 3U);
    auto len = [](const toolkit::paint::Line& l) {
      return std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
    };
    // Relies on the shaft being the first line drawn and the head strokes following. The side
    // grows from 16 to 64, so the shaft grows fourfold, while a head stroke stays at the root of
    // 3² + 2², about 3.6.
    EXPECT_FLOAT_EQ(len(small[0]) * 4, len(large[0]));
    EXPECT_FLOAT_EQ(len(small[1]), len(large[1]));
  }
}

// Which colours an icon's shapes use.
std::vector<toolkit::Color> colours(const RecordingPainter& p) {
  // Picks up fill and stroke from whichever shapes have such a member, so one shape can add two
  // entries, fill first. Text is named separately because its colour has another member name.
  std::vector<toolkit::Color> out;
  for (const auto& op : p.ops()) {
    std::visit(
        [&](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          if constexpr (requires { o.fill; }) out.push_back(o.fill);
          if constexpr (requires { o.stroke; }) out.push_back(o.stroke);
          if constexpr (std::is_same_v<T, toolkit::paint::Text>) out.push_back(o.color);
        },
        op);
  }
  return out;
}

TEST(Icons, FixedColourIconsIgnoreTheGivenColour) {
  for (Icon icon :
       {Icon::Stones, Icon::BlackStone, Icon::WhiteStone, Icon::Palette, Icon::Folder}) {
    SCOPED_TRACE(icon_name(icon));
    auto red = colours(draw(icon, square(24), toolkit::rgb(255, 0, 0)));
    auto blue = colours(draw(icon, square(24), toolkit::rgb(0, 0, 255)));
    EXPECT_EQ(red, blue);
    for (auto c : red) EXPECT_NE(c, toolkit::rgb(255, 0, 0));
  }
  auto white = colours(draw(Icon::WhiteStone, square(24)));
  EXPECT_EQ(white, (std::vector<toolkit::Color>{toolkit::hex(0xececec), toolkit::hex(0x121212)}));
}

TEST(Icons, LighterFillsAreDerivedFromTheGivenColour) {
  const toolkit::Color c{200, 100, 50, 255};
  // The factor applies to all four channels, alpha included, and the result is rounded: 50 × 0.45
  // = 22.5 becomes 23, and 255 × 0.45 = 114.75 becomes 115.
  EXPECT_EQ(icons::derived(c, 0.45F), (toolkit::Color{90, 45, 23, 115}));
  EXPECT_EQ(icons::derived(c, 0.5F), (toolkit::Color{100, 50, 25, 128}));
  auto shade = draw(Icon::Shade, square(24), c).all<toolkit::paint::RectFilled>();
  ASSERT_EQ(shade.size(), 1U);
  EXPECT_EQ(shade[0].fill, icons::derived(c, 0.45F));
  EXPECT_EQ(shade[0].rounding, 1);
  for (Icon icon : {Icon::Fullscreen, Icon::AddLeftColumn, Icon::AddBottomRow}) {
    auto fills = draw(icon, square(24), c).all<toolkit::paint::RectFilled>();
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].fill, icons::derived(c, 0.5F));
  }
}

TEST(Icons, SizesUsesTheRectanglesOwnWidthAndHeight) {
  // Every other icon is sized by the smaller side and centred.
  auto fills = draw(Icon::Sizes, {{0, 0}, {64, 16}}).all<toolkit::paint::RectFilled>();
  ASSERT_EQ(fills.size(), 3U);
  // Half of each side: 64 by 16 gives 32 by 8. An icon sized by the smaller side could not be
  // wider than 16 here.
  EXPECT_EQ(fills[0].rect, (Rect{{0, 0}, {32, 8}}));
  EXPECT_FLOAT_EQ(fills[1].rect.width(), 0.36F * 64);
  EXPECT_FLOAT_EQ(fills[1].rect.height(), 0.36F * 16);
  // Three quarters along each side, 48 of 64 and 12 of 16, which is the middle of the lower right
  // quarter.
  EXPECT_FLOAT_EQ(fills[2].rect.center().x, 48);
  EXPECT_FLOAT_EQ(fills[2].rect.center().y, 12);
  EXPECT_FLOAT_EQ(fills[0].rounding, 2);  // 0.2 × the side of 8, rounded
  auto stop = draw(Icon::StopAll, {{0, 0}, {64, 16}}).all<toolkit::paint::RectFilled>();
  ASSERT_EQ(stop.size(), 1U);
  // The contrast to Sizes: in the same wide rectangle this icon stays square and sits at the
  // middle, 32.
  EXPECT_FLOAT_EQ(stop[0].rect.width(), stop[0].rect.height());
  EXPECT_FLOAT_EQ(stop[0].rect.center().x, 32);
}

TEST(Icons, EachPainterDrawsOnlyItsOwnRange) {
  // Walks all byte values, not just those of icons, so a painter must also stay silent on values
  // that name nothing.
  for (int i = 0; i < 256; ++i) {
    auto icon = static_cast<Icon>(i);
    RecordingPainter p;
    command_icons::paint(p, icon, {20, 20}, INK, 10);
    EXPECT_EQ(!p.ops().empty(), i >= 62 && i <= 114) << "command pictogram " << i;
    RecordingPainter q;
    browser_icons::paint(q, static_cast<std::uint8_t>(i), INK, 20, 20, 10);
    EXPECT_EQ(!q.ops().empty(), i >= 120 && i <= 134) << "browser byte " << i;
  }
  // icons::paint reaches the browser icons by their byte.
  RecordingPainter via_paint = draw(Icon::Home, {{10, 10}, {30, 30}});
  RecordingPainter direct;
  // The rectangle from 10 to 30 has its centre at 20, 20 and half a side of 10, the same figures
  // as given here, so the two recordings have to be equal.
  browser_icons::paint(direct, browser_icons::byte_of(Icon::Home), INK, 20, 20, 10);
  EXPECT_EQ(via_paint.ops(), direct.ops());
}

TEST(Icons, LabelShowsTheFirstLabelOfItsSequence) {
  using settings::LabelSequence;
  const std::pair<LabelSequence, std::string> cases[] = {
      {LabelSequence::Upper, "A"},      {LabelSequence::Lower, "a"},
      {LabelSequence::Iroha, "\u30a4"}, {LabelSequence::Hangul, "\uac00"},
      {LabelSequence::Numbers, "1"},
  };
  for (const auto& [sequence, text] : cases) {
    auto texts = draw(Icon::Label, square(32), INK, sequence).all<toolkit::paint::Text>();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, text);
    EXPECT_FLOAT_EQ(texts[0].size, 24);  // 1.5 r
    EXPECT_EQ(texts[0].color, INK);
  }
}

TEST(Icons, TextIconsAreCentredByTheMeasureGiven) {
  RecordingPainter p;
  // The measure makes text half as wide as its size. At size 17 that is 8.5 by 17, and the
  // position is the text's top left corner, so half of each is taken from the centre at 110, 60.
  icons::paint(p, square(20), Icon::Percent, INK, settings::LabelSequence::Upper,
               [](std::string_view, float size) {
                 return Vec2{size / 2, size};
               });
  auto texts = p.all<toolkit::paint::Text>();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_FLOAT_EQ(texts[0].size, 17);
  EXPECT_FLOAT_EQ(texts[0].pos.x, 110 - 4.25F);
  EXPECT_FLOAT_EQ(texts[0].pos.y, 60 - 8.5F);
}

TEST(Icons, ATransparentColourDrawsNoPageOutlineArcOrTray) {
  for (Icon icon : {Icon::RecordFile, Icon::ConsoleFile, Icon::ActualSize, Icon::Download}) {
    SCOPED_TRACE(icon_name(icon));
    // Shows that the polyline is there with a visible colour; without this the check for its
    // absence could pass on an icon that never had one.
    EXPECT_FALSE(draw(icon, square(24), INK).all<toolkit::paint::Polyline>().empty());
    EXPECT_TRUE(
        draw(icon, square(24), toolkit::TRANSPARENT).all<toolkit::paint::Polyline>().empty());
  }
}

TEST(Icons, PassKeepsTwoPointDashesWhenSmall) {
  for (float side : {8.0F, 48.0F}) {
    auto lines = draw(Icon::Pass, square(side)).all<toolkit::paint::Line>();
    ASSERT_GT(lines.size(), 2U);
    // Dashes may bend over the ring's sample points; add up each dash's pieces.
    std::vector<float> dashes;
    // NaN equals nothing, itself included, so the first piece always starts a new dash and back()
    // is never called on an empty list.
    Vec2 last_end{NAN, NAN};
    for (const auto& l : lines) {
      float len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
      // A piece that begins exactly where the last one ended continues the same dash; a gap
      // between them starts another.
      if (l.a == last_end) {
        dashes.back() += len;
      } else {
        dashes.push_back(len);
      }
      last_end = l.b;
      EXPECT_EQ(l.width, 1);
    }
    // The last dash is left out, since the end of the ring may cut it short.
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i) EXPECT_NEAR(dashes[i], 2, 0.15F) << side;
  }
}

TEST(Icons, DashesRunOnAcrossCorners) {
  std::vector<Vec2> path{{0, 0}, {3, 0}, {3, 4}};
  // Length 7: dashes over [0, 2] and [2.5, 4.5] (bent round the corner) and [5, 7].
  auto d = kit::dashes(path, 2, 0.5F);
  // Three dashes make four pieces, because the second one is split at the corner: 0.5 before it
  // and 1.5 after it.
  ASSERT_EQ(d.size(), 4U);
  EXPECT_EQ(d[0], (std::pair<Vec2, Vec2>{{0, 0}, {2, 0}}));
  EXPECT_EQ(d[1], (std::pair<Vec2, Vec2>{{2.5F, 0}, {3, 0}}));
  EXPECT_EQ(d[2], (std::pair<Vec2, Vec2>{{3, 0}, {3, 1.5F}}));
  EXPECT_EQ(d[3], (std::pair<Vec2, Vec2>{{3, 2}, {3, 4}}));
  // An empty path and a dash length of zero both give no pieces.
  EXPECT_TRUE(kit::dashes({}, 2, 2).empty());
  EXPECT_TRUE(kit::dashes(path, 0, 2).empty());
}

TEST(Icons, BadRectanglesPutNothingThatIsNotANumberIntoTheDrawing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A NaN corner, one or both corners infinite, no area, a side of a million and corners in
  // reverse order. Drawing nothing is an acceptable answer to any of them, as an empty recording
  // meets both checks.
  const Rect rects[] = {
      {{nan, 0}, {16, 16}}, {{0, 0}, {inf, 16}},    {{-inf, -inf}, {inf, inf}},
      {{5, 5}, {5, 5}},     {{0, 0}, {1e6F, 1e6F}}, {{10, 10}, {0, 0}},
  };
  for (const Rect& rect : rects) {
    for (Icon icon : all_icons()) {
      RecordingPainter p = draw(icon, rect);
      EXPECT_TRUE(testing::all_finite(p.ops())) << icon_name(icon);
      // A huge icon costs no more shapes than a small one draws in dashes.
      EXPECT_LT(p.ops().size(), 3000U) << icon_name(icon);
    }
  }
}

}  // namespace
}  // namespace tavro::ui::widgets
