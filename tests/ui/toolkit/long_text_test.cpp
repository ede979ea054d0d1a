// The text box for long texts on a headless GUI context: not being edited it draws what the
// toolkit's own box draws, where it draws it, scrolled or not; it indexes a text's lines once
// while the text stays; and a press on it hands it to the toolkit's box, which edits it at the
// place pressed, after which it draws the edited text.
#include "ui/toolkit/long_text.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/internals.h"

namespace {

using namespace tavro::ui::toolkit;

constexpr Vec2 DISPLAY{640, 480};
constexpr Vec2 BOX{300, 200};

// Lines "line 0", "line 1", ... to at least `bytes` bytes.
std::string numbered_lines(std::size_t bytes) {
  std::string out;
  for (std::size_t i = 0; out.size() < bytes; ++i) out += "line " + std::to_string(i) + "\n";
  return out;
}

// A glyph drawn in the box's scrolled window: its place and its texture corner.
using Glyph = std::tuple<float, float, float, float>;

// The glyphs the box's text window holds that lie in its clip, as drawn this frame so far.
std::vector<Glyph> glyphs_in_view(Id box) {
  std::vector<Glyph> out;
  const auto scroller = text_scroller_of(box);
  if (!scroller || scroller->list == nullptr) return out;
  const ImDrawList& list = *scroller->list;
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list.VtxBuffer[i];
    if (v.pos.y < scroller->clip.min.y || v.pos.y > scroller->clip.max.y) continue;
    if (v.pos.x < scroller->clip.min.x || v.pos.x > scroller->clip.max.x) continue;
    if (v.uv.x == list._Data->TexUvWhitePixel.x && v.uv.y == list._Data->TexUvWhitePixel.y)
      continue;  // the frame's own fill
    out.emplace_back(v.pos.x, v.pos.y, v.uv.x, v.uv.y);
  }
  return out;
}

struct Drawn {
  std::vector<Glyph> glyphs;
  bool changed = false;
  bool active = false;
};

// One frame of a window holding the box (the long one or the toolkit's own) at the same place.
Drawn frame(Context& ui, std::string& text, bool long_box, std::uint64_t revision = 1,
            std::string_view outside = {}) {
  Drawn d;
  ui.begin_headless_frame(DISPLAY);
  set_next_window_pos({0, 0});
  set_next_window_size(DISPLAY);
  begin_window("Form", nullptr,
               WindowFlags::NoTitleBar | WindowFlags::NoSavedSettings | WindowFlags::NoMove);
  const Id box = item_id("##text");
  d.changed = long_box ? long_text_box(ui, "##text", &text, BOX, revision, outside)
                       : input_text_multiline("##text", &text, BOX);
  d.active = active_item() == box;
  d.glyphs = glyphs_in_view(box);
  end_window();
  ui.end_headless_frame();
  return d;
}

void scroll_down(Context& ui, float lines) {
  ui.input().push(PointerMoved{{50, 50}});
  ui.input().push(WheelEvent{{0, -lines}});
}

}  // namespace

TEST(LongText, LinesStartAfterEachLineBreak) {
  EXPECT_EQ(line_starts(""), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(line_starts("ab"), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(line_starts("a\nbc\n\nd"), (std::vector<std::uint32_t>{0, 2, 5, 6}));
  EXPECT_EQ(line_starts("\n"), (std::vector<std::uint32_t>{0, 1}));
}

// The long box draws the glyphs the toolkit's box draws in view, at the top and scrolled.
TEST(LongText, NotEditedItDrawsWhatTheToolkitsBoxDraws) {
  for (const float scrolled : {0.0F, 30.0F}) {
    SCOPED_TRACE(scrolled);
    std::string text = numbered_lines(LONG_TEXT_BYTES + 1000);
    Context kept_ui;
    Context own_ui;
    Drawn kept, own;
    for (int f = 0; f < 4; ++f) {
      if (f == 2 && scrolled > 0) {
        scroll_down(kept_ui, scrolled);
        scroll_down(own_ui, scrolled);
      }
      kept = frame(kept_ui, text, true);
      own = frame(own_ui, text, false);
    }
    ASSERT_FALSE(own.glyphs.empty());
    EXPECT_EQ(kept.glyphs, own.glyphs);
    EXPECT_FALSE(kept.active);
    EXPECT_EQ(long_text_indexings(kept_ui, "##text"), 1U);
  }
}

// The index is made once for a text and again only when the text changes; a short text goes to
// the toolkit's box and is never indexed.
TEST(LongText, ItIndexesATextOnceWhileItStays) {
  Context ui;
  std::string text = numbered_lines(LONG_TEXT_BYTES * 2);
  for (int f = 0; f < 10; ++f) frame(ui, text, true, 7);
  EXPECT_EQ(long_text_indexings(ui, "##text"), 1U);
  frame(ui, text, true, 8);  // changed elsewhere, to the same length
  EXPECT_EQ(long_text_indexings(ui, "##text"), 2U);
  text += "more\n";
  frame(ui, text, true, 8);
  EXPECT_EQ(long_text_indexings(ui, "##text"), 3U);

  Context small;
  std::string note = "a short note\n";
  for (int f = 0; f < 3; ++f) frame(small, note, true, 1);
  EXPECT_EQ(long_text_indexings(small, "##text"), 0U);
}

// A press on the third line's start gives the toolkit's box the caret there: what is typed goes
// in at that place, and once the box is left the long box draws the edited text.
TEST(LongText, APressHandsItToTheBoxWhichEditsItWherePressed) {
  Context ui;
  std::string text = numbered_lines(LONG_TEXT_BYTES + 1000);
  const std::string before = text;
  for (int f = 0; f < 3; ++f) frame(ui, text, true);
  const float line = font_size(ui);
  ASSERT_GT(line, 0.0F);
  // Left of the text's start, half down its third line (the box lies at the window's padding).
  const Vec2 place{10.0F, 8.0F + 2.5F * line};
  ui.input().push(PointerMoved{place});
  frame(ui, text, true);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = true, .position = place, .modifiers = {}});
  // (The headless context takes a frame's events at once: the release comes a frame later.)
  frame(ui, text, true);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = false, .position = place, .modifiers = {}});
  Drawn d;
  for (int f = 0; f < 3; ++f) d = frame(ui, text, true);
  EXPECT_TRUE(d.active);
  ui.input().push(TextEvent{"X"});
  for (int f = 0; f < 2; ++f) d = frame(ui, text, true);
  const auto third = before.find("line 2\n");
  ASSERT_NE(third, std::string::npos);
  std::string expected = before;
  expected.insert(third, "X");
  EXPECT_TRUE(text == expected);  // (not printed: a long text)

  // Left (a press outside it): the long box draws again, the edited text's lines indexed afresh.
  const auto indexed = long_text_indexings(ui, "##text");
  const Vec2 outside{500, 400};
  ui.input().push(PointerMoved{outside});
  frame(ui, text, true);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = true, .position = outside, .modifiers = {}});
  // (The headless context takes a frame's events at once: the release comes a frame later.)
  frame(ui, text, true);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = false, .position = outside, .modifiers = {}});
  for (int f = 0; f < 4; ++f) d = frame(ui, text, true);
  EXPECT_FALSE(d.active);
  EXPECT_EQ(long_text_indexings(ui, "##text"), indexed + 1);
  Context own_ui;
  Drawn own;
  for (int f = 0; f < 3; ++f) own = frame(own_ui, text, false);
  EXPECT_EQ(d.glyphs, own.glyphs);
}

// A text kept outside the box's buffer (a long note left in its record) is drawn from there as the
// toolkit's box draws it, without the buffer taking a copy; a press hands it to the toolkit's box,
// which then edits a copy of it in the buffer at the place pressed.
TEST(LongText, ATextKeptElsewhereIsDrawnFromThereAndCopiedOnlyWhenPressed) {
  const std::string elsewhere = numbered_lines(LONG_TEXT_BYTES + 1000);
  Context ui;
  Context own_ui;
  std::string buffer;
  std::string own = elsewhere;
  Drawn kept, drawn_own;
  for (int f = 0; f < 3; ++f) {
    kept = frame(ui, buffer, true, 1, elsewhere);
    drawn_own = frame(own_ui, own, false);
  }
  ASSERT_FALSE(drawn_own.glyphs.empty());
  EXPECT_EQ(kept.glyphs, drawn_own.glyphs);
  EXPECT_TRUE(buffer.empty()) << "drawn without a copy";
  EXPECT_EQ(long_text_indexings(ui, "##text"), 1U);

  const float line = font_size(ui);
  const Vec2 place{10.0F, 8.0F + 2.5F * line};
  ui.input().push(PointerMoved{place});
  frame(ui, buffer, true, 1, elsewhere);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = true, .position = place, .modifiers = {}});
  frame(ui, buffer, true, 1, elsewhere);
  ui.input().push(PointerButtonEvent{
      .button = PointerButton::Primary, .pressed = false, .position = place, .modifiers = {}});
  for (int f = 0; f < 3; ++f) kept = frame(ui, buffer, true, 1, elsewhere);
  EXPECT_TRUE(kept.active);
  EXPECT_TRUE(buffer == elsewhere) << "the buffer holds the text once the box takes it";
  ui.input().push(TextEvent{"X"});
  bool changed = false;
  for (int f = 0; f < 2; ++f) changed = frame(ui, buffer, true, 1, elsewhere).changed || changed;
  EXPECT_TRUE(changed);
  std::string expected = elsewhere;
  expected.insert(elsewhere.find("line 2\n"), "X");
  EXPECT_TRUE(buffer == expected);  // (not printed: a long text)
}
