// A part's frames drawn ahead, put into the draw list of the frame they follow: the list then draws
// what a list drawn with the part at that moment draws; the part is found again only where
// nothing drawn after it reaches into it.
#include "ui/toolkit/ahead.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace {

using namespace tavro;
using namespace std::chrono_literals;

// The other shapes are placed around these bounds, x 100 to 300 and y 100 to 220. The default
// closing shape in draw() starts at y 260, so it stays clear of the part; a test that wants an
// overlap passes its own rectangle.
const tavro::ui::toolkit::Rect PART{{100, 100}, {300, 220}};

// The part at moment `t`: a backdrop, `t` lines and 3 - `t` discs (more corners and fewer than
// at moment 0), a text.
void part(tavro::ui::toolkit::Painter& p, int t) {
  p.rect_filled(PART, 3, tavro::ui::toolkit::hex(0x283040));
  for (int i = 0; i < t; ++i)
    p.line({110, 110.0F + 10 * i}, {290, 200.0F - 7 * i}, 2, tavro::ui::toolkit::hex(0x60c060));
  // At moment 0 this draws discs centred at x 130, 170 and 210; at moment 3 it draws none and the
  // loop above draws three lines. The counts have to differ between moments, so that a frame put
  // into a list changes how many vertices and indices come before whatever follows the part.
  for (int i = 0; i < 3 - t; ++i)
    p.circle_filled({130.0F + 40 * i, 160}, 15, tavro::ui::toolkit::hex(0xe0e0e0));
  p.text({110, 190}, tavro::ui::toolkit::FontRole::Body, 0, "moment " + std::to_string(t),
         tavro::ui::toolkit::WHITE);
}

struct Drawn {
  // Held by pointer so the list keeps its address when a Drawn is returned or moved; the tests
  // hand that raw address to the frame, so the Drawn must outlive it.
  std::unique_ptr<ImDrawList> list;
  tavro::ui::toolkit::ListMark from, to;
};

// A list with something before the part, the part at `t` in a clip of its own, and more after;
// `after` is drawn last.
Drawn draw(tavro::ui::toolkit::Context& ui, int t,
           const tavro::ui::toolkit::Rect& after = {{20, 260}, {380, 280}}) {
  Drawn d;
  d.list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
  ImDrawList& l = *d.list;
  // A new ImDrawList has no draw command yet. This adds the first one, which the texture and clip
  // pushed next are written into, so it has to come before them.
  l._ResetForNewFrame();
  l.PushTextureID(ImGui::GetIO().Fonts->TexID);
  l.PushClipRect({0, 0}, {400, 300});
  tavro::ui::toolkit::DrawListPainter p(&l, ui);
  p.rect_filled({{0, 0}, {400, 300}}, 0, tavro::ui::toolkit::hex(0x181818));
  p.text({20, 20}, tavro::ui::toolkit::FontRole::Body, 0, "before", tavro::ui::toolkit::WHITE);
  p.push_clip(PART);
  // Marked after the clip is pushed: the new clip starts a new draw command, so the part shares
  // none with the shapes before it. The end is marked before pop_clip for the same reason, which
  // leaves "after" outside the marks.
  d.from = *p.list_mark();
  part(p, t);
  d.to = *p.list_mark();
  p.pop_clip();
  p.text({20, 240}, tavro::ui::toolkit::FontRole::Body, 0, "after", tavro::ui::toolkit::WHITE);
  p.rect_filled(after, 2, tavro::ui::toolkit::hex(0x804020));
  return d;
}

// Every triangle a list draws, in order: its clip, texture and three corners.
struct Triangle {
  ImVec4 clip;
  ImTextureID texture;
  ImDrawVert v[3];
};
// Indices are resolved through each command's own offsets, so two lists with different buffer
// layouts or command splits compare equal as long as they draw the same triangles in the same
// order. A command with no elements adds nothing.
std::vector<Triangle> triangles(const ImDrawList& l) {
  std::vector<Triangle> out;
  for (const ImDrawCmd& c : l.CmdBuffer) {
    for (unsigned i = 0; i + 3 <= c.ElemCount; i += 3) {
      Triangle t{c.ClipRect, c.TextureId, {}};
      for (int k = 0; k < 3; ++k)
        t.v[k] = l.VtxBuffer[static_cast<int>(c.VtxOffset) +
                             l.IdxBuffer[static_cast<int>(c.IdxOffset + i) + k]];
      out.push_back(t);
    }
  }
  return out;
}
// The comparison is exact, with no tolerance: a vertex that is moved or recoloured even slightly
// counts as a difference.
bool same(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i].clip, &b[i].clip, sizeof(ImVec4)) != 0 || a[i].texture != b[i].texture)
      return false;
    for (int k = 0; k < 3; ++k) {
      const ImDrawVert& x = a[i].v[k];
      const ImDrawVert& y = b[i].v[k];
      if (x.pos.x != y.pos.x || x.pos.y != y.pos.y || x.uv.x != y.uv.x || x.uv.y != y.uv.y ||
          x.col != y.col)
        return false;
    }
  }
  return true;
}

// The result points into `lists` and copies nothing, so the vector must outlive it and must not
// grow while it is in use.
ImDrawData frame_of(std::vector<ImDrawList*>& lists) {
  ImDrawData d;
  d.Valid = true;
  d.CmdLists = lists.data();
  d.CmdListsCount = static_cast<int>(lists.size());
  return d;
}

// draw() takes its font texture and shared draw data from the current ImGui context, so each test
// runs inside an open headless frame, the same size as the clip draw() pushes.
class Ahead : public ::testing::Test {
 protected:
  void SetUp() override { ui.begin_headless_frame({400, 300}); }
  void TearDown() override { ui.end_headless_frame(); }
  tavro::ui::toolkit::Context ui;
};

TEST_F(Ahead, APartsFramePutIntoTheListDrawsWhatTheListDrawnAtThatMomentDraws) {
  const Drawn base = draw(ui, 0);
  tavro::ui::toolkit::AheadFrames frames(ui, base.from, base.to, 33ms);
  // Frames are kept in the order they are drawn, so moment t ends up at index t - 1, which is how
  // splice() is called below.
  for (int t = 1; t <= 3; ++t) part(frames.next_frame(), t);
  ASSERT_EQ(frames.size(), 3u);
  std::vector<ImDrawList*> lists{base.list.get()};
  const ImDrawData d = frame_of(lists);
  // One place serves all three splices, which holds only because splicing leaves the base list as
  // it was.
  const auto at = frames.place(d);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->list, 0);
  // Reused for every moment without being cleared here, so splice() has to replace its contents;
  // triangles left from moment 1 would fail the comparison at moment 2.
  ImDrawList out(ImGui::GetDrawListSharedData());
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE("moment " + std::to_string(t));
    frames.splice(*base.list, *at, static_cast<std::size_t>(t - 1), out);
    const Drawn want = draw(ui, t);
    EXPECT_TRUE(same(triangles(out), triangles(*want.list)));
    // Nothing of the list it was put into changed.
    EXPECT_TRUE(same(triangles(*base.list), triangles(*draw(ui, 0).list)));
  }
}

TEST_F(Ahead, APartIsFoundOnlyWhereNothingDrawnAfterItReachesIntoIt) {
  ImDrawList elsewhere(ImGui::GetDrawListSharedData());
  elsewhere._ResetForNewFrame();
  elsewhere.PushClipRect({0, 0}, {400, 300});
  elsewhere.AddRectFilled({320, 20}, {380, 80}, IM_COL32_WHITE);
  ImDrawList over(ImGui::GetDrawListSharedData());
  over._ResetForNewFrame();
  over.PushClipRect({0, 0}, {400, 300});
  // Overlaps the part's lower right corner, x 280 to 300 and y 200 to 220.
  over.AddRectFilled({280, 200}, {320, 240}, IM_COL32_WHITE);
  ImDrawList clipped_away(ImGui::GetDrawListSharedData());
  clipped_away._ResetForNewFrame();
  // The rectangle below spans x 200 to 350 and would cover part of the area, but this clip leaves
  // only x 300 to 350, which merely touches the part's right edge.
  clipped_away.PushClipRect({300, 0}, {400, 300});
  clipped_away.AddRectFilled({200, 150}, {350, 240}, IM_COL32_WHITE);
  struct Case {
    const char* name;
    tavro::ui::toolkit::Rect after;  // drawn last in the part's list
    std::vector<ImDrawList*> later;
    bool found;
  };
  const Case cases[] = {
      {"nothing over it", {{20, 260}, {380, 280}}, {}, true},
      {"a later list elsewhere", {{20, 260}, {380, 280}}, {&elsewhere}, true},
      {"a later list clipped off it", {{20, 260}, {380, 280}}, {&clipped_away}, true},
      {"drawn over after it", {{250, 200}, {380, 280}}, {}, false},
      {"a later list over it", {{20, 260}, {380, 280}}, {&over}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawn base = draw(ui, 0, c.after);
    tavro::ui::toolkit::AheadFrames frames(ui, base.from, base.to, 33ms);
    // One frame is enough, but it is needed: without any, place() finds nothing whatever is drawn
    // over the part.
    part(frames.next_frame(), 1);
    std::vector<ImDrawList*> lists{base.list.get()};
    // Lists are drawn in order, so those added after the base list land on top of it.
    lists.insert(lists.end(), c.later.begin(), c.later.end());
    EXPECT_EQ(frames.place(frame_of(lists)).has_value(), c.found);
  }
}

TEST_F(Ahead, APartNotInTheFrameOrSharingACommandIsNotFound) {
  const Drawn base = draw(ui, 0);
  std::vector<ImDrawList*> lists{base.list.get()};
  const ImDrawData d = frame_of(lists);
  {
    SCOPED_TRACE("its list not among the frame's");
    // Drawn exactly like `base`, so matching contents are not enough: the marks must belong to a
    // list of this frame.
    const Drawn other = draw(ui, 0);
    tavro::ui::toolkit::AheadFrames frames(ui, other.from, other.to, 33ms);
    part(frames.next_frame(), 1);
    EXPECT_FALSE(frames.place(d));
  }
  {
    SCOPED_TRACE("marked where its command holds what came before");
    tavro::ui::toolkit::ListMark from = base.from;
    // Six indices are two triangles, so the mark now sits inside the part's command instead of at
    // its start.
    from.indices += 6;  // as though the part's clip had added to the command before it
    tavro::ui::toolkit::AheadFrames frames(ui, from, base.to, 33ms);
    part(frames.next_frame(), 1);
    EXPECT_FALSE(frames.place(d));
  }
  {
    SCOPED_TRACE("marks in two lists");
    const Drawn other = draw(ui, 0);
    // The start mark does belong to the frame's list; only the end mark comes from another.
    tavro::ui::toolkit::AheadFrames frames(ui, base.from, other.to, 33ms);
    part(frames.next_frame(), 1);
    EXPECT_FALSE(frames.place(d));
  }
  {
    SCOPED_TRACE("no frame drawn");
    // These marks are the ones the first test places successfully, so the lack of a frame alone
    // makes place() fail.
    tavro::ui::toolkit::AheadFrames frames(ui, base.from, base.to, 33ms);
    EXPECT_FALSE(frames.place(d));
    EXPECT_FALSE(ui.offer_ahead(std::move(frames)));
  }
}

TEST_F(Ahead, AWindowThatShowsNoFramesDrawnAheadTakesNoOffer) {
  const Drawn base = draw(ui, 0);
  for (bool shows : {false, true}) {
    SCOPED_TRACE(shows ? "shows them" : "shows none");
    ui.set_draws_ahead(shows);
    tavro::ui::toolkit::AheadFrames frames(ui, base.from, base.to, 33ms);
    part(frames.next_frame(), 1);
    EXPECT_EQ(ui.offer_ahead(std::move(frames)), shows);
    // Taking hands over the offers and empties the store, so the second call finds nothing even
    // after an accepted offer.
    EXPECT_EQ(ui.take_ahead().size(), shows ? 1u : 0u);
    EXPECT_TRUE(ui.take_ahead().empty());
  }
  ui.set_draws_ahead(false);
}

}  // namespace
