// What a frame changed since the one before: the rectangles the window draws again; and the fills
// a whole frame leaves out.
#include "ui/toolkit/present/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/toolkit/present/overdraw.h"

namespace {

using namespace tavro::ui::toolkit;
using present::Rect;

constexpr int W = 400;
constexpr int H = 300;

// A draw list made of quads, each in the command open when it was added.
struct ListMaker {
  tavro::ui::toolkit::present::List l;
  ListMaker& cmd(float x0, float y0, float x1, float y1, std::uintptr_t texture = 1) {
    tavro::ui::toolkit::present::Cmd c;
    c.clip[0] = x0;
    c.clip[1] = y0;
    c.clip[2] = x1;
    c.clip[3] = y1;
    c.texture = texture;
    c.idx_offset = static_cast<std::uint32_t>(l.idx.size());
    l.cmds.push_back(c);
    return *this;
  }
  ListMaker& quad(float x0, float y0, float x1, float y1, std::uint32_t col = 0xff0000ff) {
    if (l.cmds.empty()) cmd(0, 0, W, H);
    const auto base = static_cast<tavro::ui::toolkit::present::Index>(l.verts.size());
    l.verts.push_back({x0, y0, 0, 0, col});
    l.verts.push_back({x1, y0, 0, 0, col});
    l.verts.push_back({x1, y1, 0, 0, col});
    l.verts.push_back({x0, y1, 0, 0, col});
    for (int k : {0, 1, 2, 0, 2, 3})
      l.idx.push_back(static_cast<tavro::ui::toolkit::present::Index>(base + k));
    l.cmds.back().elem_count += 6;
    return *this;
  }
  // One triangle of one colour with corners of its own.
  ListMaker& tri(std::array<float, 2> a, std::array<float, 2> b, std::array<float, 2> c,
                 std::uint32_t col) {
    if (l.cmds.empty()) cmd(0, 0, W, H);
    const auto base = static_cast<tavro::ui::toolkit::present::Index>(l.verts.size());
    for (const auto& p : {a, b, c}) l.verts.push_back({p[0], p[1], 0, 0, col});
    for (int k : {0, 1, 2})
      l.idx.push_back(static_cast<tavro::ui::toolkit::present::Index>(base + k));
    l.cmds.back().elem_count += 3;
    return *this;
  }
  // A frame `t` thick inside [x0, x1) x [y0, y1) as the toolkit strokes a rectangle: each side a
  // four-cornered shape with mitred ends, of two triangles.
  ListMaker& frame(float x0, float y0, float x1, float y1, float t,
                   std::uint32_t col = 0xff4772b3) {
    const std::array<float, 2> o[4] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    const std::array<float, 2> i[4] = {
        {x1 - t, y0 + t}, {x1 - t, y1 - t}, {x0 + t, y1 - t}, {x0 + t, y0 + t}};
    // Top, right, bottom, left: outer corners k and k + 1 and their inner ones.
    for (int k : {3, 0, 1, 2}) {
      const int n = (k + 1) % 4;
      tri(o[n], o[k], i[k], col);
      tri(i[n], i[k], o[n], col);
    }
    return *this;
  }
};

tavro::ui::toolkit::present::ListView view(const tavro::ui::toolkit::present::List& l) {
  return {l.name, l.verts, l.idx, l.cmds};
}

tavro::ui::toolkit::present::Frame frame_of(
    const std::vector<tavro::ui::toolkit::present::List>& lists, std::uint64_t textures = 0) {
  tavro::ui::toolkit::present::Frame f;
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : lists) views.push_back(view(l));
  tavro::ui::toolkit::present::keep(f, W, H, textures, views);
  return f;
}

std::optional<std::vector<Rect>> changed(const tavro::ui::toolkit::present::Frame& before,
                                         const std::vector<tavro::ui::toolkit::present::List>& now,
                                         std::uint64_t textures = 0, int w = W, int h = H) {
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : now) views.push_back(view(l));
  return tavro::ui::toolkit::present::changed(before, w, h, textures, views);
}

// Every pixel of `r` is in one of the rectangles.
bool covers(const std::vector<Rect>& rects, const Rect& r) {
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      bool in = false;
      for (const Rect& k : rects) in = in || (k.x0 <= x && x < k.x1 && k.y0 <= y && y < k.y1);
      if (!in) return false;
    }
  }
  return true;
}

bool meets(const std::vector<Rect>& rects, const Rect& r) {
  for (const Rect& k : rects)
    if (k.x0 < r.x1 && r.x0 < k.x1 && k.y0 < r.y1 && r.y0 < k.y1) return true;
  return false;
}

// The rectangles a change is drawn again in cover every one of `must` and meet none of
// `need_not`.
void expect_drawn_again(const std::optional<std::vector<Rect>>& rects,
                        const std::vector<Rect>& must, const std::vector<Rect>& need_not) {
  ASSERT_TRUE(rects);
  for (const Rect& r : must) EXPECT_TRUE(covers(*rects, r)) << r.x0 << "," << r.y0;
  for (const Rect& r : need_not) EXPECT_FALSE(meets(*rects, r)) << r.x0 << "," << r.y0;
  EXPECT_LE(rects->size(), tavro::ui::toolkit::present::MAX_RECTS);
}

long long area(const std::vector<Rect>& rects) {
  long long a = 0;
  for (const Rect& r : rects) a += r.area();
  return a;
}

// A panel of ten rows of "text" over a background, as a window's list looks.
tavro::ui::toolkit::present::List panel(
    const std::function<void(ListMaker&, int row)>& row_maker = {}) {
  ListMaker m;
  m.l.name = "panel";
  m.cmd(0, 0, W, H).quad(0, 0, W, H, 0xff181818);
  for (int r = 0; r < 10; ++r) {
    if (row_maker) {
      row_maker(m, r);
    } else {
      m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r);
    }
  }
  return m.l;
}

// The changes one frame can bring, each with the pixels that must be drawn again and those that
// need not be.
TEST(Damage, OnlyWhatChangedIsDrawnAgain) {
  const auto before = frame_of({panel()});
  struct Case {
    const char* name;
    tavro::ui::toolkit::present::List now;
    std::vector<Rect> must;      // covered by the rectangles
    std::vector<Rect> need_not;  // met by none
  };
  const auto row = [](int r) { return Rect{10, 10 + 25 * r, 200, 30 + 25 * r}; };
  const Case cases[] = {
      {"one row's colour",
       panel([](ListMaker& m, int r) {
         m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r, r == 4 ? 0xff00ff00 : 0xff0000ff);
       }),
       {row(4)},
       {row(0)}},
      {"a row longer (more vertices after it)",
       panel([](ListMaker& m, int r) {
         m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r);
         if (r == 2) m.quad(210, 60, 260, 80);
       }),
       {{210, 60, 260, 80}},
       {row(8)}},
      {"a row gone",
       panel([](ListMaker& m, int r) {
         if (r != 7) m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r);
       }),
       {row(7)},
       {row(0)}},
      // A one-colour rectangle that moved or grew changes only what the two do not share.
      {"the last row moved",
       panel([](ListMaker& m, int r) {
         const float dx = r == 9 ? 100 : 0;
         m.quad(10 + dx, 10.0F + 25 * r, 200 + dx, 30.0F + 25 * r);
       }),
       {{10, 235, 110, 255}, {200, 235, 300, 255}},
       {row(0), {112, 238, 198, 252}}},
      {"a bar grown at its end",
       panel([](ListMaker& m, int r) {
         m.quad(10, 10.0F + 25 * r, r == 3 ? 260 : 200, 30.0F + 25 * r);
       }),
       {{200, 85, 260, 105}},
       {{12, 88, 198, 102}}},
      // The four sides of a new frame stay four thin rectangles, though they meet at the corners.
      {"a frame drawn around rows",
       panel([](ListMaker& m, int r) {
         m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r);
         if (r == 9) {
           m.quad(60, 80, 260, 84).quad(60, 176, 260, 180);
           m.quad(60, 80, 64, 180).quad(256, 80, 260, 180);
         }
       }),
       {{60, 80, 260, 84}, {60, 176, 260, 180}, {60, 80, 64, 180}, {256, 80, 260, 180}},
       {{70, 90, 250, 170}}},
      // Two changes far apart in one list, each also felt by every vertex between them (a row
      // added shifts all that follow): the rows between are not drawn again.
      {"two rows' colours",
       panel([](ListMaker& m, int r) {
         m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r,
                r == 1 || r == 8 ? 0xff00ff00 : 0xff0000ff);
       }),
       {row(1), row(8)},
       {row(4)}},
      {"a row added, then the last row moved",
       panel([](ListMaker& m, int r) {
         const float dx = r == 9 ? 100 : 0;
         m.quad(10 + dx, 10.0F + 25 * r, 200 + dx, 30.0F + 25 * r);
         if (r == 1) m.quad(210, 35, 260, 55);
       }),
       {{210, 35, 260, 55}, {200, 235, 300, 255}},
       {row(5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_drawn_again(changed(before, {c.now}), c.must, c.need_not);
  }
  // Nothing changed: nothing to draw.
  const auto same = changed(before, {panel()});
  ASSERT_TRUE(same);
  EXPECT_TRUE(same->empty());
  // Each row in a command of its own, the seventh clipped at x = 100: when it and the rows after
  // it change, each is drawn again inside its own clip alone.
  const auto clipped = [](std::uint32_t seventh, std::uint32_t last) {
    return panel([=](ListMaker& m, int r) {
      m.cmd(0, 0, r == 6 ? 100 : W, H);
      m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r,
             r == 6   ? seventh
             : r == 9 ? last
                      : 0xff0000ff);
    });
  };
  SCOPED_TRACE("rows in clips of their own");
  expect_drawn_again(
      changed(frame_of({clipped(0xff0000ff, 0xff0000ff)}), {clipped(0xff00ff00, 0xff00ff00)}),
      {{10, 160, 100, 180}, row(9)}, {{102, 150, 200, 190}, row(5), row(7)});
}

// A frame's sides each drawn as two triangles with mitred ends, a handle after it, what stays and
// a bar: where one side moved and the frame's other sides, the handle and the bar changed with it,
// a side that stayed the same between them is not drawn again; a side that moved is.
TEST(Damage, ATriangleTheSameBetweenChangedOnesIsNotDrawnAgain) {
  const auto list = [](float x1, float y0) {
    ListMaker m;
    m.l.name = "figure";
    m.cmd(0, 0, W, H).quad(0, 0, W, H, 0xff181818);
    m.frame(40, y0, x1, 250, 4);
    m.quad(x1 - 20, 120, x1 - 10, 130, 0xff2080ff);       // a handle drawn after the frame
    m.quad(320, 20, 390, 40).quad(320, 260, 390, 280);    // what follows, the same in all
    m.quad(330, 150, 340 + (300 - x1), 160, 0xff2080ff);  // and a bar that grows as it narrows
    return m.l;
  };
  struct Case {
    const char* name;
    tavro::ui::toolkit::present::List now;
    std::vector<Rect> must;
    std::vector<Rect> need_not;
  };
  const Case cases[] = {
      {"narrowed: the left side stayed",
       list(280, 50),
       {{40, 50, 300, 54}, {40, 246, 300, 250}, {276, 50, 280, 250}, {296, 50, 300, 250}},
       {{30, 80, 50, 220}, {100, 120, 200, 200}, {322, 22, 388, 38}}},
      {"moved down: every side changed",
       list(290, 60),
       {{40, 50, 300, 54}, {40, 60, 290, 64}, {40, 50, 44, 250}, {286, 60, 290, 250}},
       {{100, 120, 200, 200}}},
  };
  const auto before = frame_of({list(300, 50)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_drawn_again(changed(before, {c.now}), c.must, c.need_not);
  }
}

// A long list (a page of small quads, its indices walked many at a time from both ends): a change
// anywhere in it, one that shifts every vertex after it or not, is found where it is, and
// nothing far from it is drawn again.
TEST(Damage, AChangeInALongListIsFoundWhereItIs) {
  constexpr int COLUMNS = 20;
  constexpr int COUNT = 400;
  const auto cell = [](int i) {
    const int x = (i % COLUMNS) * 20;
    const int y = (i / COLUMNS) * 15;
    return Rect{x, y, x + 16, y + 12};
  };
  // The page, with quad `odd` in another colour, an extra quad after quad `added`, quad `gone`
  // left out.
  const auto page = [&](int odd, int added, int gone) {
    ListMaker m;
    m.l.name = "page";
    m.cmd(0, 0, W, H);
    for (int i = 0; i < COUNT; ++i) {
      const Rect c = cell(i);
      if (i != gone) {
        m.quad(static_cast<float>(c.x0), static_cast<float>(c.y0), static_cast<float>(c.x1),
               static_cast<float>(c.y1), i == odd ? 0xff00ff00 : 0xff0000ff);
      }
      if (i == added) {
        m.quad(static_cast<float>(c.x0 + 4), static_cast<float>(c.y0 + 3),
               static_cast<float>(c.x0 + 10), static_cast<float>(c.y0 + 9), 0xffffffff);
      }
    }
    return m.l;
  };
  const auto before = frame_of({page(-1, -1, -1)});
  struct Case {
    const char* name;
    tavro::ui::toolkit::present::List now;
    int at;  // the quad whose cell changed
  };
  const Case cases[] = {
      {"a colour in the middle", page(211, -1, -1), 211},
      {"a colour near the start", page(3, -1, -1), 3},
      {"a colour near the end", page(396, -1, -1), 396},
      {"a quad added in the middle (every later vertex moves on)", page(-1, 205, -1), 205},
      {"a quad added near the end", page(-1, 397, -1), 397},
      {"a quad gone from the middle (every later vertex moves back)", page(-1, -1, 190), 190},
      {"a quad gone near the start", page(-1, -1, 2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rects = changed(before, {c.now});
    ASSERT_TRUE(rects);
    ASSERT_FALSE(rects->empty());
    const Rect at = cell(c.at);
    EXPECT_TRUE(covers(*rects, {at.x0 + 4, at.y0 + 3, at.x0 + 10, at.y0 + 9}));
    // Two rows away on either side, and the page's first and last quads, are not drawn again.
    for (int far : {c.at - 2 * COLUMNS, c.at + 2 * COLUMNS, 0, COUNT - 1}) {
      if (far < 0 || far >= COUNT || far == c.at) continue;
      EXPECT_FALSE(meets(*rects, cell(far))) << far;
    }
  }
}

// A change longer than the comparison looks ahead (every triangle of a figure moved, two of them
// gone) with a page of text after it that stayed, and another change after the text: the walk
// finds the text again, and only the two changes are drawn again.
TEST(Damage, TextAfterAFigureWhoseEveryTriangleMovedIsNotDrawnAgain) {
  const auto list = [](float shift, int figure_quads, std::uint32_t last) {
    ListMaker m;
    m.l.name = "page";
    m.cmd(0, 0, W, H);
    for (int i = 0; i < figure_quads; ++i) {
      const float x = static_cast<float>(i % 40) * 10 + shift, y = static_cast<float>(i / 40) * 10;
      m.quad(x, y, x + 6, y + 6, 0xff5cb3dc);
    }
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>(i % 40) * 10, y = 130 + static_cast<float>(i / 40) * 12;
      m.quad(x, y, x + 7, y + 9, 0xffe0e0e0);
    }
    m.quad(20, 270, 60, 280, last);
    return m.l;
  };
  const auto before = frame_of({list(0, 400, 0xff0000ff)});
  const auto rects = changed(before, {list(1, 398, 0xff00ff00)});
  expect_drawn_again(rects, {{0, 0, 7, 6}, {200, 50, 207, 56}, {20, 270, 60, 280}},
                     {{0, 128, W, 190}});
}

// The same vertices drawn otherwise: in another clip rectangle, with another texture, or joined
// by other indices.
TEST(Damage, TheSameVerticesDrawnOtherwiseAreAChange) {
  ListMaker base;
  base.l.name = "l";
  base.cmd(0, 0, W, H).quad(10, 10, 50, 50).cmd(100, 100, 200, 200).quad(100, 100, 200, 200);
  const auto before = frame_of({base.l});

  auto clipped = base.l;
  clipped.cmds[1].clip[2] = 150;  // the second quad shown half
  auto other_texture = base.l;
  other_texture.cmds[1].texture = 7;
  auto other_indices = base.l;
  other_indices.idx[10] = 5;  // the second quad's second triangle joins other corners
  for (const auto* now : {&clipped, &other_texture, &other_indices}) {
    const auto rects = changed(before, {*now});
    ASSERT_TRUE(rects);
    EXPECT_TRUE(meets(*rects, {150, 100, 200, 200}));
    EXPECT_FALSE(meets(*rects, {10, 10, 50, 50}));
  }
  // A vertex changed at the start, and at the end the same vertices joined otherwise: both ends
  // are drawn again, the middle not.
  ListMaker three;
  three.l.name = "l";
  three.cmd(0, 0, W, H).quad(10, 10, 50, 50).quad(100, 100, 200, 200).quad(300, 200, 390, 290);
  const auto before_three = frame_of({three.l});
  auto both_ends = three.l;
  both_ends.verts[0].col = 0xff00ff00;
  both_ends.idx[16] = 9;  // the third quad's second triangle
  const auto rects = changed(before_three, {both_ends});
  ASSERT_TRUE(rects);
  EXPECT_TRUE(meets(*rects, {10, 10, 50, 50}));
  EXPECT_TRUE(meets(*rects, {300, 200, 390, 290}));
  EXPECT_FALSE(meets(*rects, {120, 120, 180, 180}));
}

// A frame the kept one cannot stand for is drawn whole.
TEST(Damage, WhatCannotBeComparedIsDrawnWhole) {
  const auto before = frame_of({panel()});
  auto renamed = panel();
  renamed.name = "another";
  auto called = panel();
  called.cmds[0].callback = true;
  auto full = panel([](ListMaker& m, int r) {
    if (r == 0) m.quad(0, 0, W, H, 0xff00ff00);  // a new backdrop over everything
  });
  struct Case {
    const char* name;
    std::function<std::optional<std::vector<Rect>>()> run;
  };
  const Case cases[] = {
      {"no frame kept", [] { return changed(tavro::ui::toolkit::present::Frame{}, {panel()}); }},
      {"another size", [&] { return changed(before, {panel()}, 0, W + 1, H); }},
      {"a texture uploaded", [&] { return changed(before, {panel()}, 1); }},
      {"another list", [&] { return changed(before, {renamed}); }},
      {"one list more",
       [&] {
         return changed(before, {panel(), panel()});
       }},
      {"a callback", [&] { return changed(before, {called}); }},
      {"more than half the window", [&] { return changed(before, {full}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.run());
  }
}

// Comparing and keeping in one step gives the same rectangles, and keeps what a fresh copy keeps,
// frame after frame.
TEST(Damage, UpdatingKeepsWhatAFreshCopyKeeps) {
  auto row = [](int changed_row) {
    return panel([changed_row](ListMaker& m, int r) {
      m.quad(10, 10.0F + 25 * r, 200, 30.0F + 25 * r, r == changed_row ? 0xff00ff00 : 0xff0000ff);
      if (r == changed_row) m.quad(210, 10.0F + 25 * r, 230, 30.0F + 25 * r);
    });
  };
  auto fixed = panel();
  fixed.name = "fixed";
  tavro::ui::toolkit::present::Frame kept = frame_of({fixed, row(0)});
  for (int step = 1; step < 6; ++step) {
    const std::vector<tavro::ui::toolkit::present::List> now{fixed, row(step)};
    const tavro::ui::toolkit::present::Frame before = kept;
    std::vector<tavro::ui::toolkit::present::ListView> views;
    for (const auto& l : now) views.push_back(view(l));
    const auto rects = tavro::ui::toolkit::present::update(kept, W, H, 0, views);
    EXPECT_EQ(rects, tavro::ui::toolkit::present::changed(before, W, H, 0, views));
    const tavro::ui::toolkit::present::Frame fresh = frame_of(now);
    ASSERT_EQ(kept.lists.size(), fresh.lists.size());
    for (std::size_t i = 0; i < kept.lists.size(); ++i) {
      EXPECT_EQ(kept.lists[i].name, fresh.lists[i].name);
      EXPECT_EQ(kept.lists[i].verts, fresh.lists[i].verts);
      EXPECT_EQ(kept.lists[i].idx, fresh.lists[i].idx);
      EXPECT_EQ(kept.lists[i].cmds.size(), fresh.lists[i].cmds.size());
    }
  }
}

// A frame far larger than the next does not leave its size behind in the kept copy: after a burst
// of changes the window gives that memory back, while frames of one size keep their buffers.
TEST(Damage, AKeptCopyGivesBackWhatAFarLargerFrameTook) {
  const auto rows = [](int n, std::uint32_t col) {
    ListMaker m;
    m.l.name = "rows";
    for (int r = 0; r < n; ++r) m.quad(10, static_cast<float>(r % 200), 200, 1.0F + r % 200, col);
    return m.l;
  };
  tavro::ui::toolkit::present::Frame kept = frame_of({rows(10, 0xff0000ff)});
  const auto step = [&](const tavro::ui::toolkit::present::List& l) {
    const std::vector<tavro::ui::toolkit::present::ListView> views{view(l)};
    (void)tavro::ui::toolkit::present::update(kept, W, H, 0, views);
    return kept.lists[0].verts.capacity() * sizeof(tavro::ui::toolkit::present::Vert);
  };
  EXPECT_GE(step(rows(40000, 0xff00ff00)),
            40000 * 4 * sizeof(tavro::ui::toolkit::present::Vert));  // 3.2 MB
  EXPECT_LT(step(rows(10, 0xffff0000)), 1024u * 1024);
  EXPECT_EQ(kept.lists[0].verts, rows(10, 0xffff0000).verts);
  // Frames of much the same size reuse the buffer they have.
  (void)step(rows(30000, 0xff00ff00));
  const auto* buffer = kept.lists[0].verts.data();
  (void)step(rows(29000, 0xff0000ff));
  EXPECT_EQ(kept.lists[0].verts.data(), buffer);
}

// The triangles a large change was walked with stay for the next change, and no longer than a frame
// that needs none of them: one that changed nothing, or one drawn whole before any walk.
TEST(Damage, TheTrianglesOfALargeChangeGoWithTheNextFrameThatWalksNone) {
  const auto rows = [](std::uint32_t col) {
    ListMaker m;
    m.l.name = "rows";
    for (int r = 0; r < 15000; ++r)
      m.quad(10, static_cast<float>(r % 200), 200, 1.0F + r % 200, col);
    return m.l;
  };
  const tavro::ui::toolkit::present::List green = rows(0xff00ff00);
  const tavro::ui::toolkit::present::List red = rows(0xff0000ff);
  constexpr std::size_t FEW = 512 * 1024;  // what the buffers keep for small changes
  struct Case {
    const char* name;
    std::vector<tavro::ui::toolkit::present::List> next;
    std::uint64_t textures;
    int width;
  };
  const std::vector<Case> cases = {
      {"the same lists", {red}, 0, W},
      {"a texture upload", {green}, 1, W},
      {"another size", {green}, 0, W + 1},
      {"other lists", {red, red}, 0, W},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every triangle of the list changed colour: each of its 30,000 is walked in both frames.
    const tavro::ui::toolkit::present::Frame before = frame_of({green});
    (void)changed(before, {red});
    EXPECT_GE(tavro::ui::toolkit::present::comparison_bytes(), 2 * 30000 * 24u);
    (void)changed(frame_of({red}), c.next, c.textures, c.width);
    EXPECT_LT(tavro::ui::toolkit::present::comparison_bytes(), FEW);
  }
}

// Changes all over a list stay a few rectangles that cover every one of them.
TEST(Damage, ManyChangesAreAFewRectanglesCoveringThemAll) {
  auto grid = [](std::uint32_t odd_colour) {
    ListMaker m;
    m.l.name = "grid";
    m.cmd(0, 0, W, H);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool odd = (x * 7 + y * 3) % 11 == 0;
        m.quad(x * 40.0F, y * 30.0F, x * 40.0F + 6, y * 30.0F + 6, odd ? odd_colour : 0xff0000ff);
      }
    return m.l;
  };
  const auto before = frame_of({grid(0xff0000ff)});
  const auto rects = changed(before, {grid(0xffffffff)});
  ASSERT_TRUE(rects);
  EXPECT_LE(rects->size(), tavro::ui::toolkit::present::MAX_RECTS);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      if ((x * 7 + y * 3) % 11 == 0) {
        EXPECT_TRUE(covers(*rects, {x * 40, y * 30, x * 40 + 6, y * 30 + 6}));
      }
    }
  }
  EXPECT_LE(2 * area(*rects), static_cast<long long>(W) * H);
}

// The renderer's box of a clip, as top-down rows (its arithmetic, in its order).
Rect box(const float c[4]) {
  if (!(c[2] > c[0]) || !(c[3] > c[1])) return {};
  const int x = static_cast<int>(c[0]);
  const int w = static_cast<int>(c[2] - c[0]);
  const int gy = static_cast<int>(static_cast<float>(H) - c[3]);
  const int h = static_cast<int>(c[3] - c[1]);
  return {x, H - gy - h, x + w, H - gy};
}

// The renderer truncates a clip rectangle's corner and size into its scissor box; a clip cut to a
// rectangle gives the box of exactly the pixels both share.
TEST(Damage, ACutClipDrawsExactlyThePixelsBothShare) {
  struct Case {
    float clip[4];
    Rect r;
  };
  const Case cases[] = {
      {{5.5F, 20.25F, 100.3F, 80.9F}, {90, 0, 120, 300}},
      {{5.5F, 20.25F, 100.3F, 80.9F}, {0, 79, 400, 300}},
      {{0, 0, 400, 300}, {17, 33, 18, 34}},
      {{-3.5F, -2, 10.75F, 4.5F}, {0, 0, 5, 5}},
      {{10, 10, 20, 20}, {30, 30, 40, 40}},  // apart
      {{10, 10, 10, 20}, {0, 0, 400, 300}},  // empty clip
  };
  for (const Case& c : cases) {
    float out[4];
    tavro::ui::toolkit::present::cut_clip(c.clip, H, c.r, out);
    const Rect a = box(c.clip);
    Rect want{std::max(a.x0, c.r.x0), std::max(a.y0, c.r.y0), std::min(a.x1, c.r.x1),
              std::min(a.y1, c.r.y1)};
    const Rect got = box(out);
    if (want.empty() || a.empty()) {
      EXPECT_TRUE(got.empty());
    } else {
      EXPECT_EQ(got, want);
    }
  }
}

// A changed rectangle is drawn from the triangles that can reach it, in their order, each command
// cut to the rectangle: the rows above and below it, another window's triangles elsewhere and a
// command clipped away from it are left out.
TEST(Damage, ARectangleIsDrawnFromTheTrianglesThatReachIt) {
  tavro::ui::toolkit::present::List rows = panel();
  ListMaker other;
  other.l.name = "other";
  other.cmd(0, 0, W, H, 7).quad(300, 200, 380, 280, 0xff00ff00);
  other.cmd(0, 0, 30, 30, 9).quad(0, 0, W, H, 0xff0000ff);  // clipped to the corner
  const std::vector<tavro::ui::toolkit::present::ListView> views{view(rows), view(other.l)};
  const Rect r{12, 36, 40, 50};  // inside the second row (35 to 55)
  tavro::ui::toolkit::present::Cut cut;
  tavro::ui::toolkit::present::cut_lists(views, H, r, cut);
  // The background's two triangles, then the second row's two: the first row ends at 30, the
  // third starts at 60.
  ASSERT_EQ(cut.idx.size(), 12u);
  ASSERT_EQ(cut.cmds.size(), 1u);
  const tavro::ui::toolkit::present::Cmd& c = cut.cmds[0];
  EXPECT_EQ(c.texture, 1u);
  EXPECT_EQ(c.elem_count, 12u);
  EXPECT_EQ((std::vector<float>{c.clip[0], c.clip[1], c.clip[2], c.clip[3]}),
            (std::vector<float>{12, 36, 40, 50}));
  auto corner = [&](std::size_t i) {
    const tavro::ui::toolkit::present::Vert& v = cut.verts[c.vtx_offset + cut.idx[i]];
    return std::vector<float>{v.x, v.y};
  };
  EXPECT_EQ(corner(1), (std::vector<float>{W, 0}));     // the background first
  EXPECT_EQ(corner(7), (std::vector<float>{200, 35}));  // then the row over it
  EXPECT_EQ(cut.verts[c.vtx_offset + cut.idx[6]].col, 0xff0000ffu);
  // Nothing reaches a rectangle outside every clip; an empty rectangle draws nothing.
  tavro::ui::toolkit::present::cut_lists(views, H, {W + 10, 0, W + 20, 10}, cut);
  EXPECT_TRUE(cut.idx.empty());
  tavro::ui::toolkit::present::cut_lists(views, H, {20, 20, 20, 40}, cut);
  EXPECT_TRUE(cut.cmds.empty());
  // The corner's command meets a rectangle there, with its own texture, after the background.
  tavro::ui::toolkit::present::cut_lists(views, H, {2, 2, 8, 8}, cut);
  ASSERT_EQ(cut.cmds.size(), 2u);
  EXPECT_EQ(cut.cmds[1].texture, 9u);
  EXPECT_EQ(cut.cmds[1].clip[2], 8);
  // Several rectangles cut in one walk are each cut as alone.
  const Rect several[] = {r, {2, 2, 8, 8}, {W + 10, 0, W + 20, 10}, {290, 190, 330, 230}};
  std::vector<tavro::ui::toolkit::present::Cut> cuts;
  tavro::ui::toolkit::present::cut_lists(views, H, several, cuts);
  ASSERT_EQ(cuts.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    tavro::ui::toolkit::present::cut_lists(views, H, several[k], cut);
    EXPECT_EQ(cuts[k].verts, cut.verts) << k;
    EXPECT_EQ(cuts[k].idx, cut.idx) << k;
    ASSERT_EQ(cuts[k].cmds.size(), cut.cmds.size()) << k;
    for (std::size_t c = 0; c < cut.cmds.size(); ++c) {
      EXPECT_EQ(cuts[k].cmds[c].texture, cut.cmds[c].texture);
      EXPECT_EQ(cuts[k].cmds[c].elem_count, cut.cmds[c].elem_count);
      EXPECT_EQ(cuts[k].cmds[c].idx_offset, cut.cmds[c].idx_offset);
      EXPECT_EQ(std::vector<float>(cuts[k].cmds[c].clip, cuts[k].cmds[c].clip + 4),
                std::vector<float>(cut.cmds[c].clip, cut.cmds[c].clip + 4));
    }
  }
  EXPECT_FALSE(cuts[3].idx.empty());  // the green quad of the other window
}

// The colours of the triangles that cover the centre of pixel (x, y) inside their command's box,
// in the order drawn: what the renderer paints there.
std::vector<std::uint32_t> painted(std::span<const tavro::ui::toolkit::present::ListView> lists,
                                   int x, int y) {
  std::vector<std::uint32_t> out;
  const float px = static_cast<float>(x) + 0.5F, py = static_cast<float>(y) + 0.5F;
  for (const tavro::ui::toolkit::present::ListView& l : lists) {
    for (const tavro::ui::toolkit::present::Cmd& c : l.cmds) {
      const Rect b = box(c.clip);
      if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) continue;
      for (std::uint32_t i = 0; i + 3 <= c.elem_count; i += 3) {
        const tavro::ui::toolkit::present::Vert* v[3];
        for (std::uint32_t k = 0; k < 3; ++k)
          v[k] = &l.verts[c.vtx_offset + l.idx[c.idx_offset + i + k]];
        float side[3];
        for (int k = 0; k < 3; ++k) {
          const tavro::ui::toolkit::present::Vert& p = *v[k];
          const tavro::ui::toolkit::present::Vert& q = *v[(k + 1) % 3];
          side[k] = (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x);
        }
        const bool in = (side[0] >= 0 && side[1] >= 0 && side[2] >= 0) ||
                        (side[0] <= 0 && side[1] <= 0 && side[2] <= 0);
        if (in) out.push_back(v[0]->col);
      }
    }
  }
  return out;
}

// Commands that reach a rectangle one after another with the same texture and the same clip
// there (in one list or across lists) are one command of the cut, and so is a command clipped
// narrower whose triangles lie inside its box; a change of texture, or a triangle the clip cuts
// inside the rectangle, starts another (which the command's later triangles follow), and a
// texture met again after another is drawn in its place, not joined to the first. The cut paints
// each pixel of the rectangle as the lists do.
TEST(Damage, TheCommandsACutDrawsInTheSameStateOneAfterAnotherAreOne) {
  ListMaker a;
  a.l.name = "a";
  a.cmd(0, 0, W, H, 1).quad(0, 0, 100, 100, 0xff000001);
  a.cmd(0, 0, 200, 200, 1).quad(10, 10, 50, 50, 0xff000002);  // clipped wider than the rectangle
  a.cmd(0, 0, 45.5F, H, 1).quad(12, 12, 45, 40, 0xff000003);  // inside its own box: alike here
  a.cmd(0, 0, W, H, 2).quad(20, 20, 60, 60, 0xff000004);      // another texture
  a.cmd(0, 0, W, H, 1).quad(30, 30, 70, 70, 0xff000005);      // the first texture again
  a.cmd(0, 0, 45.5F, H, 1)
      .quad(30, 30, 70, 70, 0xff000006)   // cut by its clip at 45
      .quad(32, 32, 40, 40, 0xff000009);  // inside it, after one it cut: in the same command
  ListMaker b;
  b.l.name = "b";
  b.cmd(0, 0, 45.7F, H, 1).quad(0, 0, 90, 90, 0xff000007);       // the same box as the last of `a`
  b.cmd(0.5F, 0, 45, H, 1).quad(20, 20, 45, 44.5F, 0xff000008);  // inside its clip, not its box
  const std::vector<tavro::ui::toolkit::present::ListView> views{view(a.l), view(b.l)};
  const Rect r{5, 5, 80, 80};
  tavro::ui::toolkit::present::Cut cut;
  tavro::ui::toolkit::present::cut_lists(views, H, r, cut);
  struct Expected {
    std::uintptr_t texture;
    std::uint32_t elements;
    float left, right;
  };
  const std::vector<Expected> expected{
      {1, 18, 5, 80}, {2, 6, 5, 80}, {1, 6, 5, 80}, {1, 18, 5, 45}, {1, 6, 5, 44}};
  ASSERT_EQ(cut.cmds.size(), expected.size());
  std::uint32_t at = 0;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const tavro::ui::toolkit::present::Cmd& c = cut.cmds[k];
    EXPECT_EQ(c.texture, expected[k].texture) << k;
    EXPECT_EQ(c.elem_count, expected[k].elements) << k;
    EXPECT_EQ(c.clip[0], expected[k].left) << k;
    EXPECT_EQ(c.clip[2], expected[k].right) << k;
    EXPECT_EQ(c.idx_offset, at) << k;  // each goes on where the one before ends
    at += c.elem_count;
  }
  EXPECT_EQ(at, cut.idx.size());
  tavro::ui::toolkit::present::List drawn;
  drawn.verts = cut.verts;
  drawn.idx = cut.idx;
  drawn.cmds = cut.cmds;
  const std::vector<tavro::ui::toolkit::present::ListView> cut_view{view(drawn)};
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x)
      ASSERT_EQ(painted(cut_view, x, y), painted(views, x, y)) << x << "," << y;
  }
}

// Behind an opaque background of the plain colour nothing drawn before shows: a rectangle inside
// it is cut from that background on. What does not hide all of the rectangle (translucent,
// another texture or texture point, smaller, clipped narrower, two triangles that leave a gap)
// hides nothing.
TEST(Damage, ARectangleStartsAtTheLastOpaqueBackgroundOverIt) {
  const tavro::ui::toolkit::present::PlainColour solid{1, 0.25F, 0.5F};
  ListMaker under;
  under.l.name = "under";
  under.cmd(0, 0, W, H, 1);
  for (int i = 0; i < 20; ++i) under.quad(10.0F * i, 40, 10.0F * i + 8, 200, 0xff202020);
  const Rect r{100, 100, 140, 130};
  // The window's background: a fan of triangles around its first corner (a rectangle's two
  // triangles, or a shape with rounded corners), on a texture at a texture point.
  struct Case {
    const char* name;
    std::vector<std::array<float, 2>> corners;
    bool hides;
    std::uint32_t col = 0xff303030;
    std::uintptr_t texture = 1;
    float u = 0.25F;
    float clip_x1 = W;
    std::vector<int> triangles = {};  // the fan's own when empty
    bool own_corners = false;         // every triangle with corners of its own, where the fan's lie
  };
  const std::vector<std::array<float, 2>> box{{90, 80}, {300, 80}, {300, 250}, {90, 250}};
  const Case cases[] = {
      {"an opaque background", box, true},
      {"a translucent one", box, false, 0xf0303030},
      {"another texture", box, false, 0xff303030, 2},
      {"another texture point", box, false, 0xff303030, 1, 0},
      {"not over all of it", {{100.5F, 80}, {300, 80}, {300, 250}, {100.5F, 250}}, false},
      {"clipped narrower", box, false, 0xff303030, 1, 0.25F, 135},
      {"two triangles that leave a gap over it",
       box,
       false,
       0xff303030,
       1,
       0.25F,
       W,
       {1, 2, 3, 0, 1, 2}},
      {"a background with rounded corners",
       {{90, 90}, {100, 80}, {290, 80}, {300, 90}, {300, 240}, {290, 250}, {100, 250}, {90, 240}},
       true},
      {"corners cut off over the rectangle's corner",
       {{90, 120}, {120, 80}, {300, 80}, {300, 250}, {90, 250}},
       false},
      {"a shape that is not convex",
       {{90, 80}, {300, 80}, {300, 250}, {120, 105}, {90, 250}},
       false},
      {"a rounded background whose triangles have corners of their own",
       {{90, 90}, {100, 80}, {290, 80}, {300, 90}, {300, 240}, {290, 250}, {100, 250}, {90, 240}},
       true,
       0xff303030,
       1,
       0.25F,
       W,
       {},
       true},
      {"triangles of their own that do not turn on from the last",
       box,
       false,
       0xff303030,
       1,
       0.25F,
       W,
       {0, 1, 2, 0, 3, 2},
       true},
  };
  for (const Case& c : cases) {
    ListMaker window;
    window.l.name = "window";
    window.cmd(0, 0, c.clip_x1, H, c.texture);
    std::vector<int> triangles = c.triangles;
    for (std::size_t k = 2; c.triangles.empty() && k < c.corners.size(); ++k)
      triangles.insert(triangles.end(), {0, static_cast<int>(k) - 1, static_cast<int>(k)});
    if (c.own_corners) {
      for (int k : triangles) {
        const auto& p = c.corners[static_cast<std::size_t>(k)];
        window.l.idx.push_back(
            static_cast<tavro::ui::toolkit::present::Index>(window.l.verts.size()));
        window.l.verts.push_back({p[0], p[1], c.u, 0.5F, c.col});
      }
    } else {
      for (const auto& p : c.corners) window.l.verts.push_back({p[0], p[1], c.u, 0.5F, c.col});
      for (int k : triangles)
        window.l.idx.push_back(static_cast<tavro::ui::toolkit::present::Index>(k));
    }
    window.l.cmds.back().elem_count = static_cast<std::uint32_t>(triangles.size());
    window.quad(110, 110, 120, 120, 0xff00ff00);  // what the window shows in the rectangle
    const std::vector<tavro::ui::toolkit::present::ListView> views{view(under.l), view(window.l)};
    tavro::ui::toolkit::present::Cut cut;
    tavro::ui::toolkit::present::cut_lists(views, H, r, cut, &solid);
    tavro::ui::toolkit::present::Cut all;
    tavro::ui::toolkit::present::cut_lists(views, H, r, all);
    // The triangles of each colour the cut keeps.
    const auto count = [](const tavro::ui::toolkit::present::Cut& k, std::uint32_t col) {
      std::size_t n = 0;
      for (std::size_t i = 0; i < k.idx.size(); i += 3)
        n += k.verts[k.cmds[0].vtx_offset + k.idx[i]].col == col ? 1 : 0;
      return n;
    };
    ASSERT_FALSE(cut.cmds.empty()) << c.name;
    // Only a rectangle cut from a background over all of it needs no clearing.
    EXPECT_EQ(cut.covered, c.hides) << c.name;
    EXPECT_FALSE(all.covered) << c.name;
    // Without the plain colour nothing hides: every triangle reaching the rectangle is there,
    // the five quads under it among them.
    EXPECT_EQ(count(all, 0xff202020), 10u) << c.name;
    EXPECT_EQ(count(cut, 0xff202020), c.hides ? 0u : 10u) << c.name;
    EXPECT_EQ(count(cut, 0xff00ff00), 2u) << c.name;
    const tavro::ui::toolkit::present::Vert& first = cut.verts[cut.cmds[0].vtx_offset + cut.idx[0]];
    EXPECT_EQ(first.col, c.hides ? 0xff303030u : 0xff202020u) << c.name;
    if (!c.hides) {
      EXPECT_EQ(cut.idx.size(), all.idx.size()) << c.name;
      continue;
    }
    // The background that hides the rectangle is drawn as the rectangle's own two triangles at
    // the plain colour's texture point, whatever its own triangles were: then the green quad.
    ASSERT_EQ(cut.idx.size(), 2 * 3u + 2 * 3u) << c.name;
    std::array<float, 4> box{1e9F, 1e9F, -1e9F, -1e9F};
    for (std::size_t i = 0; i < 6; ++i) {
      const tavro::ui::toolkit::present::Vert& v = cut.verts[cut.cmds[0].vtx_offset + cut.idx[i]];
      EXPECT_EQ(v.col, 0xff303030u) << c.name;
      EXPECT_EQ(v.u, 0.25F) << c.name;
      EXPECT_EQ(v.v, 0.5F) << c.name;
      box = {std::min(box[0], v.x), std::min(box[1], v.y), std::max(box[2], v.x),
             std::max(box[3], v.y)};
    }
    const std::array<float, 4> rect{static_cast<float>(r.x0), static_cast<float>(r.y0),
                                    static_cast<float>(r.x1), static_cast<float>(r.y1)};
    EXPECT_EQ(box, rect) << c.name;
  }
  // A later background over part of the window starts the rectangles it hides; those it does not
  // start at the window's. Several rectangles in one walk are each cut as alone. The backgrounds
  // are quads at the plain colour's texture point.
  const auto plain_quad = [](ListMaker& m, float x0, float y0, float x1, float y1,
                             std::uint32_t col) {
    m.quad(x0, y0, x1, y1, col);
    for (std::size_t k = m.l.verts.size() - 4; k < m.l.verts.size(); ++k) {
      m.l.verts[k].u = 0.25F;
      m.l.verts[k].v = 0.5F;
    }
  };
  ListMaker window;
  window.l.name = "window";
  window.cmd(0, 0, W, H, 1);
  plain_quad(window, 90, 80, 300, 250, 0xff303030);
  window.quad(110, 110, 120, 120, 0xff00ff00);
  window.cmd(95, 95, 200, 200, 1);
  plain_quad(window, 95, 95, 200, 200, 0xff404040);
  window.quad(150, 150, 160, 160, 0xff0000ff);
  const std::vector<tavro::ui::toolkit::present::ListView> views{view(under.l), view(window.l)};
  const Rect rects[] = {r, {210, 100, 240, 130}, {0, 0, 20, 20}};
  std::vector<tavro::ui::toolkit::present::Cut> cuts;
  tavro::ui::toolkit::present::cut_lists(views, H, rects, cuts, &solid);
  ASSERT_EQ(cuts.size(), 3u);
  EXPECT_EQ(cuts[0].idx.size(), 2 * 3u);  // the inner background only: the green quad is under it
  EXPECT_EQ(cuts[0].verts[cuts[0].idx[0]].col, 0xff404040u);
  EXPECT_EQ(cuts[1].idx.size(), 2 * 3u);  // the window's background only
  EXPECT_EQ(cuts[1].verts[cuts[1].idx[0]].col, 0xff303030u);
  EXPECT_TRUE(cuts[2].idx.empty());
  EXPECT_TRUE(cuts[0].covered);
  EXPECT_TRUE(cuts[1].covered);
  EXPECT_FALSE(cuts[2].covered);
  for (std::size_t k = 0; k < 3; ++k) {
    tavro::ui::toolkit::present::Cut one;
    tavro::ui::toolkit::present::cut_lists(views, H, rects[k], one, &solid);
    EXPECT_EQ(one.verts, cuts[k].verts) << k;
    EXPECT_EQ(one.idx, cuts[k].idx) << k;
    EXPECT_EQ(one.covered, cuts[k].covered) << k;
  }
  // A backdrop drawn later inside a command (a figure's scene on a page) hides what that command
  // and the lists before drew there; a translucent one, or one clipped narrower, hides nothing.
  struct Backdrop {
    const char* name;
    std::uint32_t col;
    float clip_x1;
    bool hides;
  };
  for (const Backdrop& b : {Backdrop{"an opaque backdrop", 0xff505050, W, true},
                            Backdrop{"a translucent backdrop", 0xf0505050, W, false},
                            Backdrop{"a backdrop clipped narrower", 0xff505050, 135, false}}) {
    ListMaker page;
    page.l.name = "page";
    page.cmd(0, 0, b.clip_x1, H, 1);
    page.quad(100, 100, 110, 110, 0xff00ff00);  // under the backdrop
    plain_quad(page, 95, 95, 150, 140, b.col);
    page.quad(120, 120, 125, 125, 0xff0000ff);  // on it
    const std::vector<tavro::ui::toolkit::present::ListView> both{view(under.l), view(page.l)};
    tavro::ui::toolkit::present::Cut cut;
    tavro::ui::toolkit::present::cut_lists(both, H, r, cut, &solid);
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i < cut.idx.size(); i += 3) {
      const tavro::ui::toolkit::present::Cmd* in = nullptr;
      for (const tavro::ui::toolkit::present::Cmd& c : cut.cmds) {
        if (i >= c.idx_offset && i < c.idx_offset + c.elem_count) in = &c;
      }
      ASSERT_NE(in, nullptr) << b.name;
      colours.push_back(cut.verts[in->vtx_offset + cut.idx[i]].col);
    }
    const std::vector<std::uint32_t> hidden{b.col, b.col, 0xff0000ff, 0xff0000ff};
    EXPECT_EQ(cut.covered, b.hides) << b.name;
    if (b.hides) {
      EXPECT_EQ(colours, hidden) << b.name;
    } else {
      EXPECT_EQ(colours.size(), 10u + 6u) << b.name;  // the five quads under it, and all three
    }
  }
}

// Over a rectangle that starts at an opaque plain background, more opaque shapes of that colour at
// the plain colour's texture point change no pixel until something else is drawn there: they are
// left out. Anything else is drawn, and so is all that comes after it.
TEST(Damage, ShapesOfTheBackgroundsOwnColourOverItAreLeftOut) {
  const tavro::ui::toolkit::present::PlainColour solid{1, 0.25F, 0.5F};
  constexpr std::uint32_t BG = 0xff303030;
  constexpr std::uint32_t GREEN = 0xff00ff00;
  const Rect r{100, 100, 140, 130};
  // A quad of `col` at the texture point `u` (the plain colour's at 0.25) over the rectangle.
  struct Shape {
    std::uint32_t col;
    float u = 0.25F;
  };
  struct Case {
    const char* name;
    std::vector<Shape> shapes;         // drawn after the background, in order
    std::vector<std::uint32_t> drawn;  // the colours of the quads the cut draws after it
  };
  const Case cases[] = {
      {"the same colour", {{BG}}, {}},
      {"the same colour twice", {{BG}, {BG}}, {}},
      {"translucent", {{0xf0303030}}, {0xf0303030}},
      {"at another texture point", {{BG, 0}}, {BG}},
      {"another colour, then the background's", {{GREEN}, {BG}}, {GREEN, BG}},
      {"the background's, then another colour", {{BG}, {GREEN}, {BG}}, {GREEN, BG}},
  };
  for (const Case& c : cases) {
    ListMaker window;
    window.l.name = "window";
    window.cmd(0, 0, W, H, 1);
    const auto plain_quad = [&](float x0, float y0, float x1, float y1, std::uint32_t col,
                                float u) {
      window.quad(x0, y0, x1, y1, col);
      for (std::size_t k = window.l.verts.size() - 4; k < window.l.verts.size(); ++k) {
        window.l.verts[k].u = u;
        window.l.verts[k].v = 0.5F;
      }
    };
    plain_quad(90, 80, 300, 250, BG, 0.25F);
    for (const Shape& s : c.shapes) plain_quad(105, 105, 135, 125, s.col, s.u);
    const std::vector<tavro::ui::toolkit::present::ListView> views{view(window.l)};
    tavro::ui::toolkit::present::Cut cut;
    tavro::ui::toolkit::present::cut_lists(views, H, r, cut, &solid);
    EXPECT_TRUE(cut.covered) << c.name;
    ASSERT_EQ(cut.idx.size() % 6, 0u) << c.name;
    std::vector<std::uint32_t> drawn;
    for (std::size_t i = 6; i < cut.idx.size(); i += 6)
      drawn.push_back(cut.verts[cut.cmds[0].vtx_offset + cut.idx[i]].col);
    EXPECT_EQ(drawn, c.drawn) << c.name;
  }
}

// More triangles than 16-bit indices can count from one vertex: commands count from vertex 0 while
// they can (a renderer without base vertices draws those), then from a later one; every triangle
// is there once, in order.
TEST(Damage, ALargeCutCountsItsIndicesWithinSixteenBits) {
  tavro::ui::toolkit::present::List big;
  big.name = "big";
  constexpr int QUADS = 30000;
  for (int q = 0; q < QUADS; ++q) {
    if (q % 10000 == 0) {  // the toolkit's own lists start a command before 65,536 vertices
      tavro::ui::toolkit::present::Cmd c;
      c.clip[2] = W;
      c.clip[3] = H;
      c.texture = 1;
      c.vtx_offset = static_cast<std::uint32_t>(big.verts.size());
      c.idx_offset = static_cast<std::uint32_t>(big.idx.size());
      big.cmds.push_back(c);
    }
    const auto base = static_cast<tavro::ui::toolkit::present::Index>(big.verts.size() -
                                                                      big.cmds.back().vtx_offset);
    const auto col = static_cast<std::uint32_t>(q);
    big.verts.push_back({10, 10, 0, 0, col});
    big.verts.push_back({20, 10, 0, 0, col});
    big.verts.push_back({20, 20, 0, 0, col});
    big.verts.push_back({10, 20, 0, 0, col});
    for (int k : {0, 1, 2, 0, 2, 3})
      big.idx.push_back(static_cast<tavro::ui::toolkit::present::Index>(base + k));
    big.cmds.back().elem_count += 6;
  }
  const std::vector<tavro::ui::toolkit::present::ListView> views{view(big)};
  tavro::ui::toolkit::present::Cut cut;
  tavro::ui::toolkit::present::cut_lists(views, H, {0, 0, 100, 100}, cut);
  ASSERT_EQ(cut.idx.size(), std::size_t{QUADS} * 6);
  std::size_t at = 0;
  std::uint32_t next_idx = 0;
  for (const tavro::ui::toolkit::present::Cmd& c : cut.cmds) {
    EXPECT_EQ(c.idx_offset, next_idx);
    next_idx += c.elem_count;
    for (std::uint32_t i = 0; i < c.elem_count; ++i, ++at) {
      const std::size_t v = std::size_t{c.vtx_offset} + cut.idx[c.idx_offset + i];
      ASSERT_LT(v, cut.verts.size());
      ASSERT_EQ(cut.verts[v].col, static_cast<std::uint32_t>(at / 6)) << at;
    }
  }
  EXPECT_EQ(at, cut.idx.size());
  // The list's three commands (alike) go on in one until its indices would pass 16 bits, then
  // in the next, counting from a later vertex: the 180,000 corners in three commands.
  ASSERT_EQ(cut.cmds.size(), 3u);
  for (std::size_t k = 0; k < cut.cmds.size(); ++k)
    EXPECT_EQ(cut.cmds[k].vtx_offset, k * 65532) << k;
}

// A whole frame's fills of the clear colour that change no pixel.
constexpr std::uint32_t CLEAR = 0xff181818;
const tavro::ui::toolkit::present::PlainColour PLAIN{1, 0, 0};

std::vector<tavro::ui::toolkit::present::TriangleAt> hidden(
    const std::vector<tavro::ui::toolkit::present::List>& lists,
    tavro::ui::toolkit::present::ClearedWindow window = {{0, 0}, {1, 1}, CLEAR}) {
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : lists) views.push_back(view(l));
  return tavro::ui::toolkit::present::hidden_clear_fills(views, window, PLAIN);
}

// The triangles of the quad added `n`-th to a list's indices.
std::vector<tavro::ui::toolkit::present::TriangleAt> quad_at(std::size_t list, std::uint32_t n) {
  return {{list, 6 * n}, {list, 6 * n + 3}};
}

TEST(Overdraw, TheWindowsBackgroundsOfTheClearColourAreLeftOut) {
  // A window as the program's looks: its background, a menu bar with a line under it, the area
  // under the bar in the background's colour again, and panels over it.
  ListMaker m;
  m.cmd(0, 0, W, H)
      .quad(0, 0, W, H, CLEAR)
      .quad(0, 0, W, 19, 0xff383838)
      .quad(0, 29, W, 32, 0xff1d1d1d)
      .quad(10, 32, W - 10, H - 10, CLEAR)
      .quad(20, 40, 200, 280, 0xbf383838)
      .quad(30, 50, 190, 270, CLEAR);  // over a panel: drawn
  auto want = quad_at(0, 0);
  const auto area = quad_at(0, 3);
  want.insert(want.end(), area.begin(), area.end());
  EXPECT_EQ(hidden({m.l}), want);

  // The same, in another list than the bar's.
  ListMaker bar;
  bar.cmd(0, 0, W, H).quad(0, 0, W, H, CLEAR).quad(0, 0, W, 19, 0xff383838);
  ListMaker areas;
  areas.cmd(0, 20, W, H).quad(10, 32, W - 10, H - 10, CLEAR);
  want = quad_at(0, 0);
  const auto in_second = quad_at(1, 0);
  want.insert(want.end(), in_second.begin(), in_second.end());
  EXPECT_EQ(hidden({bar.l, areas.l}), want);

  // A fill drawn over the bar, and after it one beside everything drawn: the first is drawn, the
  // second left out.
  ListMaker later;
  later.cmd(0, 0, W, H)
      .quad(0, 0, W, H, CLEAR)
      .quad(0, 0, W, 19, 0xff383838)
      .quad(0, 0, 200, 60, CLEAR)
      .quad(20, 100, 200, 280, 0xbf383838)
      .quad(220, 100, 380, 280, CLEAR)
      .quad(230, 110, 370, 270, 0xbf383838);
  want = quad_at(0, 0);
  const auto beside = quad_at(0, 4);
  want.insert(want.end(), beside.begin(), beside.end());
  EXPECT_EQ(hidden({later.l}), want);
}

TEST(Overdraw, OnlyOpaquePlainFillsOfTheClearColourOverNothingElseAreLeftOut) {
  struct Case {
    const char* name;
    std::function<void(ListMaker&)> before;  // drawn first, in a command over the window
    float x0, y0, x1, y1;                    // the fill
    bool left_out;
    std::uint32_t col = CLEAR;
    std::uintptr_t texture = 1;
    std::array<float, 4> clip = {0, 0, W, H};
  };
  const auto bar = [](ListMaker& m) { m.quad(0, 0, W, 19.5F, 0xff383838); };
  const Case cases[] = {
      {"over nothing", {}, 0, 0, W, H, true},
      {"beside the bar", bar, 0, 20, W, H, true},
      {"meeting the bar's last row of pixels", bar, 0, 19.2F, W, H, false},
      {"over the bar", bar, 0, 10, W, H, false},
      {"clipped away from the bar", bar, 0, 0, W, H, true, CLEAR, 1, {0, 21, W, H}},
      {"translucent", {}, 0, 0, W, H, false, 0xfe181818},
      {"of another colour", {}, 0, 0, W, H, false, 0xff191818},
      {"of a picture", {}, 0, 0, W, H, false, CLEAR, 2},
      {"too small to matter", {}, 0, 0, 30, 30, false},
      {"after a bar clipped away", [](ListMaker& m) { m.cmd(0, 0, W, 5).quad(0, 10, W, 20); }, 0,
       10, W, H, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListMaker m;
    m.cmd(0, 0, W, H);
    if (c.before) c.before(m);
    const auto n = static_cast<std::uint32_t>(m.l.idx.size() / 6);
    m.cmd(c.clip[0], c.clip[1], c.clip[2], c.clip[3], c.texture)
        .quad(c.x0, c.y0, c.x1, c.y1, c.col);
    EXPECT_EQ(hidden({m.l}),
              c.left_out ? quad_at(0, n) : std::vector<tavro::ui::toolkit::present::TriangleAt>{});
  }
}

TEST(Overdraw, NothingIsLeftOutPastACallbackOrUnderAClearColourNotOpaque) {
  ListMaker m;
  m.cmd(0, 0, W, H).quad(0, 0, W, H, CLEAR);
  m.l.cmds.emplace_back();
  m.l.cmds.back().callback = true;
  m.cmd(0, 0, W, H).quad(0, 0, W, H, CLEAR);
  EXPECT_EQ(hidden({m.l}), quad_at(0, 0));

  ListMaker plain;
  plain.cmd(0, 0, W, H).quad(0, 0, W, H, 0x80181818);
  EXPECT_TRUE(hidden({plain.l}, {{0, 0}, {1, 1}, 0x80181818}).empty());
}

TEST(Overdraw, PixelsAreCountedWhereTheFramebufferHasThem) {
  // A bar to 10.3 points, then a fill from 10.6: both reach pixel row 10 at one pixel a point; at
  // two the bar ends in row 20 and the fill starts in row 21.
  ListMaker m;
  m.cmd(0, 0, W, H).quad(0, 0, W, 10.3F, 0xff383838).quad(0, 10.6F, W, H, CLEAR);
  EXPECT_TRUE(hidden({m.l}).empty());
  EXPECT_EQ(hidden({m.l}, {{0, 0}, {2, 2}, CLEAR}), quad_at(0, 1));
  // A window whose points start elsewhere (a frame's display corner): the same pixels.
  ListMaker moved;
  moved.cmd(100, 50, 100 + W, 50 + H)
      .quad(100, 50, 100 + W, 60.3F, 0xff383838)
      .quad(100, 60.6F, 100 + W, 50 + H, CLEAR);
  EXPECT_EQ(hidden({moved.l}, {{100, 50}, {2, 2}, CLEAR}), quad_at(0, 1));
  EXPECT_TRUE(hidden({moved.l}, {{100, 50}, {1, 1}, CLEAR}).empty());
}

// What a whole frame draws under an opaque plain shape drawn after it: cut away from its clip.
std::vector<tavro::ui::toolkit::present::ClipSplit> cut(
    const std::vector<tavro::ui::toolkit::present::List>& lists,
    tavro::ui::toolkit::present::ClearedWindow window = {{0, 0}, {1, 1}, CLEAR}) {
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : lists) views.push_back(view(l));
  return tavro::ui::toolkit::present::covered_clips(views, window, PLAIN, H);
}

// A shape as the toolkit fills one: a fan of triangles from its first corner.
void fan(ListMaker& m, const std::vector<std::array<float, 2>>& corners,
         std::uint32_t col = 0xff5cb3dc) {
  const auto base = static_cast<tavro::ui::toolkit::present::Index>(m.l.verts.size());
  for (const auto& p : corners) m.l.verts.push_back({p[0], p[1], 0, 0, col});
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (std::size_t k : {std::size_t{0}, i - 1, i})
      m.l.idx.push_back(static_cast<tavro::ui::toolkit::present::Index>(base + k));
    m.l.cmds.back().elem_count += 3;
  }
}

// A rectangle with its corners cut by `r` (a rounded one as a few points).
std::vector<std::array<float, 2>> cut_corners(float x0, float y0, float x1, float y1, float r) {
  return {{x0 + r, y0}, {x1 - r, y0}, {x1, y0 + r}, {x1, y1 - r},
          {x1 - r, y1}, {x0 + r, y1}, {x0, y1 - r}, {x0, y0 + r}};
}

// Where the renderer's scissor box of a clip rectangle draws (as the back end truncates it).
Rect scissor_of(const std::array<float, 4>& c) {
  const int x = static_cast<int>(c[0]);
  const int w = static_cast<int>(c[2] - c[0]);
  const int bottom = static_cast<int>(static_cast<float>(H) - c[3]);
  const int h = static_cast<int>(c[3] - c[1]);
  return {x, H - bottom - h, x + w, H - bottom};
}

// Whether the clip rectangles keep exactly the pixels of `clip` outside `hole` within `reach`
// (where the triangles drawn in them are), each once, and draw no pixel twice anywhere.
bool keep_all_but(const std::vector<std::array<float, 4>>& clips, const std::array<float, 4>& clip,
                  const Rect& hole, const Rect& reach = {0, 0, W, H}) {
  const Rect whole = scissor_of(clip);
  const auto in = [](const Rect& r, int x, int y) {
    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
  };
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      int times = 0;
      for (const auto& c : clips) times += in(scissor_of(c), x, y) ? 1 : 0;
      if (times > 1 || (times == 1 && (!in(whole, x, y) || in(hole, x, y)))) return false;
      if (in(reach, x, y) && in(whole, x, y) && !in(hole, x, y) && times != 1) return false;
    }
  }
  return true;
}

TEST(Overdraw, WhatAnOpaqueShapeCoversIsCutFromTheClipsDrawnBeforeIt) {
  // A panel's translucent background, then the board over most of it in a list of its own.
  ListMaker panel;
  panel.cmd(0, 0, W, H).quad(20, 40, 380, 280, 0xbf383838);
  ListMaker board;
  board.cmd(0, 0, W, H);
  fan(board, cut_corners(100, 80, 300, 240, 4));
  const auto splits = cut({panel.l, board.l});
  ASSERT_EQ(splits.size(), 1u);
  EXPECT_EQ(splits[0].list, 0u);
  EXPECT_EQ(splits[0].cmd, 0u);
  ASSERT_EQ(splits[0].parts.size(), 1u);
  EXPECT_EQ(splits[0].parts[0].idx_offset, 0u);
  EXPECT_EQ(splits[0].parts[0].elem_count, 6u);
  EXPECT_FALSE(splits[0].parts[0].own_clip);
  // The hole keeps a margin inside the shape; no pixel outside it is lost or drawn twice.
  const Rect hole{103, 83, 297, 237};
  EXPECT_TRUE(keep_all_but(splits[0].parts[0].clips, {0, 0, W, H}, hole));

  // A clip rectangle off whole points: its scissor box truncated as the renderer does.
  ListMaker off;
  off.cmd(10.85F, 5.8F, 390.3F, 290.6F).quad(20, 40, 380, 280, 0xbf383838);
  const auto off_splits = cut({off.l, board.l});
  ASSERT_EQ(off_splits.size(), 1u);
  ASSERT_EQ(off_splits[0].parts.size(), 1u);
  EXPECT_TRUE(keep_all_but(off_splits[0].parts[0].clips, {10.85F, 5.8F, 390.3F, 290.6F}, hole));

  // Short runs of triangles beside the shape are drawn in the clips with those under it; a long
  // one (more than 64 triangles) keeps its own clip, in its place among the others.
  const auto mixed = [](int lines) {
    ListMaker m;
    m.cmd(0, 0, W, H)
        .quad(0, 0, 90, 30)
        .quad(20, 40, 380, 280, 0xbf383838)
        .quad(310, 250, 390, 290);
    for (int i = 0; i < lines; ++i)
      m.quad(5, 5 + 2.0F * static_cast<float>(i), 60, 6 + 2.0F * static_cast<float>(i));
    m.quad(5, 5, 395, 295, 0x40383838);
    return m;
  };
  const auto folded = cut({mixed(31).l, board.l});
  ASSERT_EQ(folded.size(), 1u);
  ASSERT_EQ(folded[0].parts.size(), 1u);
  EXPECT_EQ(folded[0].parts[0].elem_count, 6u * 35);
  EXPECT_TRUE(keep_all_but(folded[0].parts[0].clips, {0, 0, W, H}, hole));
  // A triangle with no area (a left-out fill) is drawn with them too; one with a corner past the
  // vertices keeps its run in the command's own clip.
  ListMaker flat = mixed(31);
  flat.l.idx[13] = flat.l.idx[12];
  flat.l.idx[14] = flat.l.idx[12];
  const auto flat_splits = cut({flat.l, board.l});
  ASSERT_EQ(flat_splits.size(), 1u);
  ASSERT_EQ(flat_splits[0].parts.size(), 1u);
  ListMaker past = mixed(31);
  past.l.idx[13] = 999;
  const auto past_splits = cut({past.l, board.l});
  ASSERT_EQ(past_splits.size(), 1u);
  ASSERT_EQ(past_splits[0].parts.size(), 3u);
  EXPECT_EQ(past_splits[0].parts[1].idx_offset, 12u);
  EXPECT_EQ(past_splits[0].parts[1].elem_count, 6u * 32);
  EXPECT_TRUE(past_splits[0].parts[1].own_clip);
  const auto runs = cut({mixed(32).l, board.l});
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].parts.size(), 3u);
  const std::uint32_t offsets[] = {0, 12, 210};
  const std::uint32_t counts[] = {12, 198, 6};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[0].parts[i].idx_offset, offsets[i]);
    EXPECT_EQ(runs[0].parts[i].elem_count, counts[i]);
    EXPECT_EQ(runs[0].parts[i].own_clip, i == 1);
    if (i != 1) {
      EXPECT_TRUE(keep_all_but(runs[0].parts[i].clips, {0, 0, W, H}, hole));
    } else {
      EXPECT_TRUE(runs[0].parts[i].clips.empty());
    }
  }

  // A background reaching under the shape from above and from the left is drawn in those clips
  // alone.
  ListMaker corner;
  corner.cmd(0, 0, W, H).quad(20, 40, 250, 220, 0xbf383838);
  const auto corner_splits = cut({corner.l, board.l});
  ASSERT_EQ(corner_splits.size(), 1u);
  ASSERT_EQ(corner_splits[0].parts.size(), 1u);
  EXPECT_EQ(corner_splits[0].parts[0].clips.size(), 2u);
  EXPECT_TRUE(
      keep_all_but(corner_splits[0].parts[0].clips, {0, 0, W, H}, hole, {19, 39, 251, 221}));

  // Under two shapes, the clips go around the larger alone: each hole more would cost the
  // renderer more states than its pixels save.
  ListMaker two;
  two.cmd(0, 0, W, H).quad(0, 0, W, H, 0xbf383838);
  two.cmd(0, 0, W, H);
  fan(two, cut_corners(240, 10, 395, 130, 4));
  const auto around_one = cut({two.l, board.l});
  ASSERT_EQ(around_one.size(), 1u);
  ASSERT_EQ(around_one[0].parts.size(), 1u);
  EXPECT_TRUE(keep_all_but(around_one[0].parts[0].clips, {0, 0, W, H}, hole));

  // A command wholly under the shape is not drawn at all.
  ListMaker under;
  under.cmd(120, 100, 280, 220).quad(0, 0, W, H, 0xbf383838);
  const auto gone = cut({under.l, board.l});
  ASSERT_EQ(gone.size(), 1u);
  ASSERT_EQ(gone[0].parts.size(), 1u);
  EXPECT_FALSE(gone[0].parts[0].own_clip);
  EXPECT_TRUE(gone[0].parts[0].clips.empty());
}

TEST(Overdraw, OnlyWhatIsDrawnFarUnderAnOpaquePlainShapeLaterIsCut) {
  struct Case {
    const char* name;
    std::function<void(ListMaker&)> before;  // drawn first, in a command over the window
    std::function<void(ListMaker&)> shape;   // then, in a command of its own
    bool cut;
    tavro::ui::toolkit::present::ClearedWindow window = {{0, 0}, {1, 1}, CLEAR};
  };
  const auto background = [](ListMaker& m) { m.quad(20, 40, 380, 280, 0xbf383838); };
  const auto board = [](ListMaker& m) { fan(m, cut_corners(100, 80, 300, 240, 4)); };
  const Case cases[] = {
      {"a board over a background", background, board, true},
      {"a board whose first corner, in each of its triangles, is translucent", background,
       [](ListMaker& m) {
         fan(m, cut_corners(100, 80, 300, 240, 4));
         m.l.verts[m.l.verts.size() - 8].col = 0xfe5cb3dc;
       },
       false},
      {"a translucent board", background,
       [](ListMaker& m) { fan(m, cut_corners(100, 80, 300, 240, 4), 0xfe5cb3dc); }, false},
      {"a picture of a board", background,
       [](ListMaker& m) {
         m.l.cmds.back().texture = 2;
         fan(m, cut_corners(100, 80, 300, 240, 4));
       },
       false},
      {"a shape too small to matter", background,
       [](ListMaker& m) { fan(m, cut_corners(100, 80, 200, 180, 4)); }, false},
      {"a background reaching little under it", [](ListMaker& m) { m.quad(20, 40, 110, 90); },
       board, false},
      {"a shape that is not convex", background,
       [](ListMaker& m) {
         fan(m, {{100, 80}, {300, 80}, {300, 240}, {200, 120}, {100, 240}});
       },
       false},
      {"a board past a callback", background,
       [](ListMaker& m) {
         m.l.cmds.back().callback = true;
         m.cmd(0, 0, W, H);
         fan(m, cut_corners(100, 80, 300, 240, 4));
       },
       false},
      {"two pixels a point", background, board, false, {{0, 0}, {2, 2}, CLEAR}},
      {"a frame whose points start elsewhere", background, board, false, {{10, 0}, {1, 1}, CLEAR}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListMaker m;
    m.cmd(0, 0, W, H);
    c.before(m);
    m.cmd(0, 0, W, H);
    c.shape(m);
    const auto splits = cut({m.l}, c.window);
    EXPECT_EQ(splits.size(), c.cut ? 1u : 0u);
  }

  // What is drawn after the board is not cut, nor the board's own command.
  ListMaker after;
  after.cmd(0, 0, W, H);
  board(after);
  after.cmd(0, 0, W, H);
  background(after);
  EXPECT_TRUE(cut({after.l}).empty());
}

// The runs of a frame's commands that can share one clip rectangle.
std::vector<tavro::ui::toolkit::present::SharedClip> shared(
    const std::vector<tavro::ui::toolkit::present::List>& lists,
    const std::vector<tavro::ui::toolkit::present::ClipSplit>& splits = {},
    tavro::ui::toolkit::present::ClearedWindow window = {{0, 0}, {1, 1}, CLEAR}) {
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : lists) views.push_back(view(l));
  return tavro::ui::toolkit::present::shared_clips(views, window, H, splits);
}

TEST(Overdraw, CommandsTheirClipsDoNotCutShareOne) {
  using Clip = std::array<float, 4>;
  struct Case {
    const char* name;
    std::function<void(ListMaker&)> make;
    std::vector<tavro::ui::toolkit::present::ClipSplit> splits;
    std::vector<tavro::ui::toolkit::present::SharedClip> want;
    tavro::ui::toolkit::present::ClearedWindow window = {{0, 0}, {1, 1}, CLEAR};
  };
  // Two panels side by side, each drawn inside its clip (the second's off whole points: its
  // scissor box is truncated as the renderer does).
  const auto panels = [](ListMaker& m) {
    m.cmd(0, 0, 200, 100).quad(10, 10, 190, 90);
    m.cmd(200.5F, 0, 400, 100.75F).quad(210, 10, 390, 90);
  };
  const Clip both{0, 0, 399, 101};
  const Case cases[] = {
      {"two panels", panels, {}, {{0, 0, 2, both}}},
      {"a text its clip cuts, which the joined clip would show more of",
       [](ListMaker& m) {
         m.cmd(0, 0, 200, 100).quad(10, 10, 300, 90);
         m.cmd(200, 0, 400, 100).quad(210, 10, 390, 90);
       },
       {},
       {}},
      {"a shape cut where the joined clip cuts it too",
       [](ListMaker& m) {
         m.cmd(0, 0, 200, 100).quad(-20, 10, 190, 90);
         m.cmd(0, 100, 400, 140).quad(210, 100, 390, 140);
       },
       {},
       {{0, 0, 2, {0, 0, 400, 140}}}},
      {"another texture",
       [](ListMaker& m) {
         m.cmd(0, 0, 200, 100).quad(10, 10, 190, 90);
         m.cmd(200, 0, 400, 100, 2).quad(210, 10, 390, 90);
       },
       {},
       {}},
      {"indices that do not follow",
       [&](ListMaker& m) {
         panels(m);
         m.l.cmds[1].idx_offset += 3;
         m.l.cmds[1].elem_count -= 3;
       },
       {},
       {}},
      {"vertices counted from elsewhere",
       [&](ListMaker& m) {
         panels(m);
         m.l.cmds[1].vtx_offset = 4;
         for (auto& i : m.l.idx) i = static_cast<tavro::ui::toolkit::present::Index>(i % 4);
       },
       {},
       {}},
      {"a command cut around a board", panels, {{0, 1, {}}}, {}},
      {"a callback before them",
       [&](ListMaker& m) {
         m.cmd(0, 0, W, H).l.cmds.back().callback = true;
         panels(m);
       },
       {},
       {}},
      {"an index past the vertices",
       [&](ListMaker& m) {
         panels(m);
         m.l.idx.back() = 99;
       },
       {},
       {}},
      {"three, the last cut by its clip where the others' would show it",
       [&](ListMaker& m) {
         panels(m);
         m.cmd(0, 100, 100, 200).quad(10, 90, 90, 190);
       },
       {},
       {{0, 0, 2, both}}},
      {"two pixels a point", panels, {}, {}, {{0, 0}, {2, 2}, CLEAR}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListMaker m;
    c.make(m);
    EXPECT_EQ(shared({m.l}, c.splits, c.window), c.want);
  }

  // Each list is looked at alone, and a run ends at a command that cannot join it.
  ListMaker first, second;
  panels(first);
  second.cmd(0, 0, 200, 100).quad(10, 10, 190, 90);
  second.cmd(0, 0, 200, 100, 2).quad(10, 10, 190, 90);
  panels(second);
  const std::vector<tavro::ui::toolkit::present::SharedClip> want{{0, 0, 2, both}, {1, 2, 2, both}};
  EXPECT_EQ(shared({first.l, second.l}), want);
}
}  // namespace

namespace {

TEST(Damage, RectanglesCloseTogetherAreCopiedToTheScreenAsOne) {
  struct Case {
    const char* name;
    std::vector<Rect> rects;
    long long slack;
    std::vector<Rect> copies;
  };
  // A frame moving by a few pixels: its four sides.
  const std::vector<Rect> sides{
      {100, 100, 110, 200}, {110, 100, 200, 110}, {110, 190, 200, 200}, {190, 110, 200, 190}};
  const Case cases[] = {
      {"none", {}, 1000, {}},
      {"one", {{0, 0, 10, 10}}, 1000, {{0, 0, 10, 10}}},
      {"empty ones are left out", {{0, 0, 0, 10}, {5, 5, 8, 8}}, 0, {{5, 5, 8, 8}}},
      {"the sides of a frame within the slack", sides, 100 * 100, {{100, 100, 200, 200}}},
      {"the same beyond it", sides, 10, sides},
      {"two apart stay apart",
       {{0, 0, 10, 10}, {500, 500, 510, 510}},
       1000,
       {{0, 0, 10, 10}, {500, 500, 510, 510}}},
      {"neighbours join, the far one stays",
       {{0, 0, 10, 10}, {10, 0, 20, 10}, {500, 500, 510, 510}},
       0,
       {{0, 0, 20, 10}, {500, 500, 510, 510}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tavro::ui::toolkit::present::copies(c.rects, c.slack), c.copies);
  }
}

TEST(Damage, TheListsUnderAnOpaqueBackgroundOverARectangleAreNotWalked) {
  const tavro::ui::toolkit::present::PlainColour solid{1, 0.25F, 0.5F};
  const auto background = [&](ListMaker& m, float x0, float y0, float x1, float y1,
                              std::uint32_t col = 0xff303030) {
    m.cmd(0, 0, W, H, 1);
    for (const auto& [a, b, c] :
         {std::array<std::array<float, 2>, 3>{{{x0, y0}, {x1, y0}, {x1, y1}}},
          std::array<std::array<float, 2>, 3>{{{x0, y0}, {x1, y1}, {x0, y1}}}}) {
      m.tri(a, b, c, col);
      for (std::size_t k = m.l.verts.size() - 3; k < m.l.verts.size(); ++k) {
        m.l.verts[k].u = solid.u;
        m.l.verts[k].v = solid.v;
      }
    }
  };
  ListMaker main_area;
  background(main_area, 0, 0, W, H);
  ListMaker window;  // a window over the middle
  background(window, 50, 50, 350, 250);
  ListMaker glass;  // a translucent one over it
  background(glass, 0, 0, W, H, 0x80303030);
  const std::vector<tavro::ui::toolkit::present::List> lists{main_area.l, window.l, glass.l};
  std::vector<tavro::ui::toolkit::present::ListView> views;
  for (const auto& l : lists) views.push_back(view(l));
  struct Case {
    const char* name;
    Rect r;
    std::size_t from;
  };
  const Case cases[] = {
      {"inside the window", {100, 100, 200, 200}, 1},
      {"across its edge", {20, 100, 200, 200}, 0},
      {"outside it", {0, 0, 40, 40}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tavro::ui::toolkit::present::hidden_below(views, H, c.r, solid), c.from);
  }
}

// The colours a pixel shows from the last opaque one on (the test's textures are never opaque):
// what decides it.
std::vector<std::uint32_t> shown(std::vector<std::uint32_t> colours) {
  for (std::size_t i = colours.size(); i-- > 0;) {
    if ((colours[i] >> 24) == 0xFF)
      return {colours.begin() + static_cast<std::ptrdiff_t>(i), colours.end()};
  }
  return colours;
}

// A large change is drawn in parts cut around the opaque shapes over much of it: a part inside a
// shape starts at it, what lies under the shape there is left out, and the parts make up the
// change whole, each pixel of it painted as the lists paint it.
TEST(Damage, ALargeChangeIsDrawnInPartsAroundTheOpaqueShapesOverIt) {
  constexpr std::uint32_t SCENE = 0xff181818, AREA = 0xbf383838, BOARD = 0xff5cb3dc;
  constexpr std::uint32_t LINE = 0xff202020, STONE = 0x80ffffff, BARS = 0xff1e1e22;
  struct Case {
    const char* name;
    std::vector<Rect> change;
    std::size_t least_parts;   // at least this many
    std::vector<Rect> hidden;  // pixels of the change drawn from a shape over them, areas left out
  };
  const Case cases[] = {
      {"over the board and around it", {{40, 40, 360, 270}}, 2, {{110, 90, 290, 230}}},
      {"a chart's background inside the board's",
       {{90, 60, 320, 260}},
       3,
       {{110, 90, 290, 230}, {130, 150, 170, 175}}},
      {"two changes", {{40, 40, 200, 270}, {210, 40, 360, 270}}, 4, {{110, 90, 190, 230}}},
      {"inside the board alone", {{150, 100, 250, 200}}, 1, {{150, 100, 250, 200}}},
      {"beside it alone", {{310, 30, 370, 270}}, 1, {}},
      {"a sliver of the board", {{40, 40, 104, 270}}, 1, {}},
  };
  ListMaker m;
  m.l.name = "figure";
  m.cmd(0, 0, W, H).quad(0, 0, W, H, SCENE).quad(20, 20, 380, 280, AREA);
  fan(m, cut_corners(100, 80, 300, 240, 4), BOARD);
  for (int i = 0; i < 9; ++i) m.quad(110.0F + 20 * i, 90, 111.0F + 20 * i, 230, LINE);
  fan(m, cut_corners(120, 140, 180, 185, 2), BARS);
  m.cmd(0, 0, W, H, 2).quad(280, 200, 320, 240, STONE);
  m.cmd(0, 0, W, H, 1).quad(50, 250, 350, 260, LINE);
  const std::vector<tavro::ui::toolkit::present::ListView> views{view(m.l)};
  for (const Case& c : cases) {
    const std::vector<Rect> parts =
        tavro::ui::toolkit::present::split_at_covers(views, H, c.change, PLAIN);
    EXPECT_GE(parts.size(), c.least_parts) << c.name;
    EXPECT_LE(parts.size(), tavro::ui::toolkit::present::MOST_COVER_PARTS) << c.name;
    std::vector<tavro::ui::toolkit::present::Cut> cuts;
    tavro::ui::toolkit::present::cut_lists(views, H, parts, cuts, &PLAIN);
    std::vector<tavro::ui::toolkit::present::ListView> cut_views;
    for (const tavro::ui::toolkit::present::Cut& k : cuts)
      cut_views.push_back({"cut", k.verts, k.idx, k.cmds});
    bool partition = true, alike = true, left_out = true;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        const bool changed = covers(c.change, {x, y, x + 1, y + 1});
        std::size_t in = parts.size(), times = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
          if (covers({parts[k]}, {x, y, x + 1, y + 1})) {
            in = k;
            ++times;
          }
        }
        partition = partition && times == (changed ? 1u : 0u);
        if (in == parts.size()) continue;
        const std::vector<std::uint32_t> drawn = painted(
            std::span<const tavro::ui::toolkit::present::ListView>(&cut_views[in], 1), x, y);
        alike = alike && shown(drawn) == shown(painted(views, x, y));
        if (covers(c.hidden, {x, y, x + 1, y + 1}))
          left_out = left_out && cuts[in].covered &&
                     std::ranges::find(drawn, SCENE) == drawn.end() &&
                     std::ranges::find(drawn, AREA) == drawn.end();
      }
    }
    EXPECT_TRUE(partition) << c.name;
    EXPECT_TRUE(alike) << c.name;
    EXPECT_TRUE(left_out) << c.name;
  }

  // Many shapes over one change: no more parts than the most, and still all of it once.
  ListMaker grid;
  grid.cmd(0, 0, W, H).quad(0, 0, W, H, SCENE);
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 6; ++j)
      grid.quad(10.0F + 48 * i, 10.0F + 48 * j, 50.0F + 48 * i, 50.0F + 48 * j, BOARD);
  }
  const std::vector<tavro::ui::toolkit::present::ListView> many{view(grid.l)};
  const Rect all{0, 0, W, H};
  const std::vector<Rect> parts =
      tavro::ui::toolkit::present::split_at_covers(many, H, std::span<const Rect>(&all, 1), PLAIN);
  EXPECT_LE(parts.size(), tavro::ui::toolkit::present::MOST_COVER_PARTS);
  EXPECT_GT(parts.size(), 5u);
  long long sum = 0;
  for (const Rect& p : parts) sum += p.area();
  EXPECT_EQ(sum, all.area());
  EXPECT_TRUE(covers(parts, all));
}

}  // namespace
