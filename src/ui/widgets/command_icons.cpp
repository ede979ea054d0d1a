/*
 * Paints small line pictograms, placing strokes, rings and filled shapes in units of the icon's
 * half-size so that the same numbers serve at other scales. paint turns away icon numbers out of
 * range and geometry that isn't finite, wraps painter, centre, half-size and colour in a Kit, and
 * offers it to six group painters, of which the one whose switch names the icon draws it. Helpers
 * that take a Kit work in units, with y growing downwards; arrow, strike, floppy, magnifier and
 * capsule take absolute points, so callers convert positions with k.at and multiply sizes by k.r.
 */
#include "ui/widgets/command_icons.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/widgets/icon_kit.h"

namespace tavro::ui::widgets::command_icons {
namespace {

using kit::Kit;
constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG = PI / 180;

// Points on a circle of `radius` (units) around `centre` at angles start + i step, i = 0..n-1.
std::vector<toolkit::Vec2> arc(const Kit& k, toolkit::Vec2 centre, float radius, float start,
                               float step, int n) {
  std::vector<toolkit::Vec2> v;
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // With y growing downwards a positive step runs clockwise on screen, a negative one
    // anticlockwise.
    v.push_back(k.polar(centre, radius, start + static_cast<float>(i) * step));
  }
  return v;
}

// An arc of n points with an arrow from its last point to the point at i = n.
void arc_arrow(const Kit& k, toolkit::Vec2 centre, float radius, float start, float step, int n,
               float w) {
  // The stroke covers n - 1 steps and the arrow the last one; n must be at least 1, since back()
  // needs a point. Ten points from -162 degrees by 13.5 end the stroke at -40.5 and put the tip at
  // -27.
  auto v = arc(k, centre, radius, start, step, n);
  k.p.polyline(v, false, w, k.col);
  k.arrow(v.back(), k.polar(centre, radius, start + static_cast<float>(n) * step), w);
}

void dashed_ring(const Kit& k, float radius) {
  // 33 points make 32 steps, so the last falls on the first again and closes the ring; dashed is
  // given no closing flag.
  auto v = arc(k, {0, 0}, radius, 0, 2 * PI / 32, 33);
  k.dashed(v, 1, 2, 2);
}

void column_strip(const Kit& k, float x1, float y1, float x2, float y2) {
  k.box(x1, y1, x2, y2, 0, icons::derived(k.col, 0.5F));
  k.frame();
}

void tray(const Kit& k) { k.open({{-0.8F, 0.2F}, {-0.8F, 0.8F}, {0.8F, 0.8F}, {0.8F, 0.2F}}, 1); }

// The hollow ring is where the move starts and the filled dot where it ends. For next the ring is
// at y = -0.6 and the arrow points down; otherwise the sign of ring_y turns both over.
void sibling(const Kit& k, bool next) {
  k.seg(-0.8F, 0, -0.4F, 0, 1);
  k.seg(-0.4F, 0, 0.25F, -0.6F, 1);
  k.seg(-0.4F, 0, 0.25F, 0.6F, 1);
  float ring_y = next ? -0.6F : 0.6F;
  k.ring(0.25F, ring_y, 0.2F, 1);
  k.dot(0.25F, -ring_y, 0.24F);
  k.arrow_u(0.8F, ring_y, 0.8F, -ring_y, 1);
}

void bubble(const Kit& k) {
  k.frame_in(-0.85F, -0.75F, 0.85F, 0.35F, 2, 1);
  k.open({{-0.4F, 0.35F}, {-0.55F, 0.85F}, {0.05F, 0.35F}}, 1);
}

void undo_redo(const Kit& k, float s) {
  // s = 1 for Undo (arc on the right, head pointing left), -1 for Redo.
  toolkit::Vec2 centre{0.2F * s, 0.15F};
  // Thirteen points 15 degrees apart make a half circle from bottom to top. It ends at y = 0.15 -
  // 0.55 = -0.4, right above its centre, where the straight shaft below begins, so a change of
  // centre or radius must move the shaft and head too.
  auto v = arc(k, centre, 0.55F, 90 * DEG, -15 * DEG * s, 13);
  k.p.polyline(v, false, 1.5F, k.col);
  k.seg(0.2F * s, -0.4F, -0.75F * s, -0.4F, 1.5F);
  kit::head(k.p, k.at(-0.75F * s, -0.4F), {-s, 0}, 1.5F, k.col);
}

// Heights grow downwards: handle_top must be less than lid_y, and lid_y less than top, for the
// handle to stand on the lid and the body to hang beneath it.
void bin(const Kit& k, float lid_y, float handle_top, float top, float bottom, float half_top,
         float half_bottom) {
  k.seg(-0.8F, lid_y, 0.8F, lid_y, 1.5F);
  k.open({{-0.25F, lid_y}, {-0.25F, handle_top}, {0.25F, handle_top}, {0.25F, lid_y}}, 1);
  k.closed({{-half_top, top}, {half_top, top}, {half_bottom, bottom}, {-half_bottom, bottom}}, 1);
}

}  // namespace

void arrow(toolkit::Painter& painter, toolkit::Vec2 a, toolkit::Vec2 b, float width,
           toolkit::Color color) {
  kit::arrow(painter, a, b, width, color);
}

void strike(toolkit::Painter& painter, toolkit::Vec2 c, float r, float width,
            toolkit::Color color) {
  painter.line({c.x - 0.85F * r, c.y + 0.85F * r}, {c.x + 0.85F * r, c.y - 0.85F * r}, width,
               color);
}

void floppy(toolkit::Painter& painter, toolkit::Vec2 p, float s, toolkit::Color color) {
  // A kit of its own, so the coordinates below are measured from p and s, not from the icon around
  // the disc.
  Kit k{painter, p, s, color};
  k.closed({{-1, -1}, {0.625F, -1}, {1, -0.625F}, {1, 1}, {-1, 1}}, 1);
  k.frame_in(-0.5625F, -1, 0.4375F, -0.375F, 0, 1);
  k.box(-0.625F, 0.1875F, 0.625F, 1, 0);
}

void magnifier(toolkit::Painter& painter, toolkit::Vec2 p, float q, toolkit::Color color) {
  painter.circle_stroke(p, q, 1.5F, color);
  // 0.7071 is the sine and cosine of 45 degrees: the handle starts on the rim and ends two radii
  // from p, reaching 1.4142 q right and down.
  painter.line({p.x + 0.7071F * q, p.y + 0.7071F * q}, {p.x + 1.4142F * q, p.y + 1.4142F * q}, 2,
               color);
}

void capsule(toolkit::Painter& painter, toolkit::Vec2 a, toolkit::Vec2 b, float q, float width,
             toolkit::Color color) {
  float theta = std::atan2(b.y - a.y, b.x - a.x);
  std::vector<toolkit::Vec2> v;
  v.reserve(26);
  // Half circle round b, from 90 degrees before the axis to 90 after it; the next loop goes on
  // round a from that same angle. In this order the closed outline gets two straight sides that
  // don't cross.
  for (int i = 0; i <= 12; ++i) {
    float t = theta - PI / 2 + static_cast<float>(i) * 15 * DEG;
    v.push_back({b.x + q * std::cos(t), b.y + q * std::sin(t)});
  }
  for (int i = 0; i <= 12; ++i) {
    float t = theta + PI / 2 + static_cast<float>(i) * 15 * DEG;
    v.push_back({a.x + q * std::cos(t), a.y + q * std::sin(t)});
  }
  painter.polyline(v, true, width, color);
}

namespace {

// The File menu's commands: new, open, save.
void file_icons(const Kit& k, Icon icon) {
  toolkit::Painter& painter = k.p;
  const toolkit::Vec2 c = k.c;
  const toolkit::Color color = k.col;
  const float r = k.r;
  using I = Icon;
  switch (icon) {
    case I::NewGame:
      k.closed({{-0.65F, -0.9F}, {0.25F, -0.9F}, {0.65F, -0.5F}, {0.65F, 0.9F}, {-0.65F, 0.9F}}, 1);
      k.open({{0.25F, -0.9F}, {0.25F, -0.5F}, {0.65F, -0.5F}}, 1);
      k.seg(-0.35F, 0.25F, 0.35F, 0.25F, 1.5F);
      k.seg(0, -0.1F, 0, 0.6F, 1.5F);
      return;
    case I::Open:
      k.open({{-0.85F, 0.7F},
              {-0.85F, -0.65F},
              {-0.35F, -0.65F},
              {-0.2F, -0.45F},
              {0.7F, -0.45F},
              {0.7F, -0.1F}},
             1);
      k.closed({{-0.85F, 0.7F}, {-0.5F, -0.1F}, {0.95F, -0.1F}, {0.65F, 0.7F}}, 1);
      return;
    case I::Clock:
      k.ring(0, 0, 0.85F, 1);
      k.open({{0, -0.55F}, {0, 0}, {0.4F, 0.25F}}, 1.5F);
      return;
    case I::OpenFromServer: {
      k.ring(0, 0, 0.8F, 1);
      k.seg(-0.8F, 0, 0.8F, 0, 1);
      std::vector<toolkit::Vec2> v;
      v.reserve(24);
      for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * 15 * DEG;
        // A narrow ellipse as high as the ring, touching it at top and bottom; the closing flag
        // joins 345 degrees back to 0.
        v.push_back(k.at(0.32F * std::cos(a), 0.8F * std::sin(a)));
      }
      painter.polyline(v, true, 1, color);
      return;
    }
    case I::OpenFromUrl:
      // capsule takes points, hence k.at and 0.3 * r. The near ends of the two axes are about 0.28
      // apart, less than both radii together, so the outlines overlap like links of a chain.
      capsule(painter, k.at(-0.7F, 0.7F), k.at(-0.1F, 0.1F), 0.3F * r, 1.5F, color);
      capsule(painter, k.at(0.1F, -0.1F), k.at(0.7F, -0.7F), 0.3F * r, 1.5F, color);
      return;
    case I::Save:
      floppy(painter, c, 0.8F * r, color);
      return;
    case I::SaveAs:
      // The smaller disc spans -0.8 to 0.4, which frees the lower right for the slanted stroke:
      // that runs along x + y = 1.05, clear of the disc's corner at 0.8.
      floppy(painter, k.at(-0.2F, -0.2F), 0.6F * r, color);
      k.seg(0.15F, 0.9F, 0.9F, 0.15F, 2);
      return;
    case I::SaveWithoutAnalysis:
      floppy(painter, c, 0.72F * r, color);
      strike(painter, c, r, 1.5F, color);
      return;
    default:
      return;
  }
}

// The Edit menu's commands: the clipboard, the tree's edits, undo, search.
void edit_icons(const Kit& k, Icon icon) {
  toolkit::Painter& painter = k.p;
  const toolkit::Color color = k.col;
  const float r = k.r;
  using I = Icon;
  switch (icon) {
    case I::Copy:
      k.frame_in(-0.3F, -0.45F, 0.8F, 0.9F, 1, 1);
      // The rear sheet is an open path from the front sheet's left edge to its top edge, so its
      // hidden corner is never drawn and needs no covering.
      k.open({{-0.3F, 0.45F}, {-0.8F, 0.45F}, {-0.8F, -0.9F}, {0.3F, -0.9F}, {0.3F, -0.45F}}, 1);
      return;
    case I::Paste:
      k.frame_in(-0.65F, -0.7F, 0.65F, 0.9F, 1, 1);
      k.box(-0.35F, -0.875F, 0.35F, -0.525F, 1);
      k.seg(-0.35F, 0, 0.35F, 0, 1);
      k.seg(-0.35F, 0.4F, 0.35F, 0.4F, 1);
      return;
    case I::Cut:
      k.ring(-0.45F, 0.55F, 0.28F, 1);
      k.ring(0.45F, 0.55F, 0.28F, 1);
      k.seg(-0.3F, 0.33F, 0.45F, -0.85F, 1.5F);
      k.seg(0.3F, 0.33F, -0.45F, -0.85F, 1.5F);
      return;
    case I::Delete:
      bin(k, -0.55F, -0.85F, -0.4F, 0.85F, 0.6F, 0.45F);
      k.seg(-0.18F, -0.15F, -0.18F, 0.6F, 1);
      k.seg(0.18F, -0.15F, 0.18F, 0.6F, 1);
      return;
    case I::ZoomIn:
      k.seg(-0.7F, 0, 0.7F, 0, 1.5F);
      k.seg(0, -0.7F, 0, 0.7F, 1.5F);
      return;
    case I::ZoomOut:
      k.seg(-0.7F, 0, 0.7F, 0, 1.5F);
      return;
    case I::PruneSiblings:
      k.seg(-0.85F, -0.5F, 0.85F, -0.5F, 1.5F);
      k.seg(-0.45F, -0.5F, 0.15F, 0.45F, 1);
      k.seg(0.17F, 0.27F, 0.73F, 0.83F, 1.5F);
      k.seg(0.17F, 0.83F, 0.73F, 0.27F, 1.5F);
      return;
    case I::PromoteToMain:
      k.seg(-0.85F, 0.05F, -0.35F, 0.05F, 1);
      k.seg(-0.35F, 0.05F, 0.45F, -0.7F, 1);
      k.seg(-0.35F, 0.05F, 0.45F, 0.75F, 1.5F);
      k.arrow_u(0.85F, 0.7F, 0.85F, -0.7F, 1);
      return;
    case I::ReturnToMainLine:
      k.seg(-0.9F, -0.6F, 0.9F, -0.6F, 1.5F);
      k.open({{0.8F, 0.65F}, {-0.3F, 0.65F}, {-0.3F, -0.05F}}, 1);
      // The arrow starts at y = 0, slightly inside the path that ends at -0.05, so the strokes
      // join without a gap; its tip stops short of the line at -0.6.
      k.arrow_u(-0.3F, 0, -0.3F, -0.4F, 1);
      return;
    case I::Undo:
      undo_redo(k, 1);
      return;
    case I::Redo:
      undo_redo(k, -1);
      return;
    case I::Pass:
      dashed_ring(k, 0.72F);
      return;
    case I::SetResult:
      k.seg(-0.6F, -0.85F, -0.6F, 0.85F, 1.5F);
      k.fill({{-0.6F, -0.85F}, {0.75F, -0.48F}, {-0.6F, -0.1F}});
      return;
    case I::Search:
      k.seg(-0.85F, -0.65F, 0.5F, -0.65F, 1);
      k.seg(-0.85F, -0.25F, -0.3F, -0.25F, 1);
      k.seg(-0.85F, 0.15F, -0.5F, 0.15F, 1);
      magnifier(painter, k.at(0.2F, 0.2F), 0.42F * r, color);
      return;
    case I::SearchNext:
      magnifier(painter, k.at(-0.3F, -0.3F), 0.42F * r, color);
      k.fill({{0.35F, 0.3F}, {0.95F, 0.62F}, {0.35F, 0.95F}});
      return;
    case I::SearchPrev:
      magnifier(painter, k.at(-0.3F, -0.3F), 0.42F * r, color);
      k.fill({{0.95F, 0.3F}, {0.95F, 0.95F}, {0.35F, 0.62F}});
      return;
    default:
      return;
  }
}

// Settings, information and quitting; the layout's columns and rows.
void window_icons(const Kit& k, Icon icon) {
  toolkit::Painter& painter = k.p;
  const toolkit::Color color = k.col;
  using I = Icon;
  switch (icon) {
    case I::Settings: {
      std::vector<toolkit::Vec2> v;
      v.reserve(32);
      for (int t = 0; t < 8; ++t) {
        // Each tooth takes four points in rising angle: root at -13.5 degrees, tip at -6.3 and
        // 6.3, root at 13.5. The next root is at 31.5, leaving an 18 degree valley. Out of this
        // order the closed outline would cross itself.
        float a = static_cast<float>(t) * 45 * DEG;
        v.push_back(k.polar({0, 0}, 0.62F, a - 0.3F * 45 * DEG));
        v.push_back(k.polar({0, 0}, 0.9F, a - 0.14F * 45 * DEG));
        v.push_back(k.polar({0, 0}, 0.9F, a + 0.14F * 45 * DEG));
        v.push_back(k.polar({0, 0}, 0.62F, a + 0.3F * 45 * DEG));
      }
      painter.polyline(v, true, 1, color);
      k.ring(0, 0, 0.25F, 1);
      return;
    }
    case I::Info:
      k.ring(0, 0, 0.85F, 1);
      k.dot(0, -0.42F, 0.13F);
      k.seg(0, -0.12F, 0, 0.5F, 1.5F);
      return;
    case I::Quit: {
      // Leaves a gap of 1.3 radians, half on each side of the top, for the upright stroke; 21
      // points make 20 steps, hence the division by 20.
      auto v = arc(k, {0, 0}, 0.72F, -PI / 2 + 0.65F, (2 * PI - 1.3F) / 20, 21);
      painter.polyline(v, false, 1.5F, color);
      k.seg(0, -0.95F, 0, -0.1F, 1.5F);
      return;
    }
    case I::AddLeftColumn:
      column_strip(k, -0.85F, -0.85F, -0.34F, 0.85F);
      return;
    case I::AddRightColumn:
      column_strip(k, 0.34F, -0.85F, 0.85F, 0.85F);
      return;
    case I::AddTopRow:
      column_strip(k, -0.85F, -0.85F, 0.85F, -0.34F);
      return;
    case I::AddBottomRow:
      column_strip(k, -0.85F, 0.34F, 0.85F, 0.85F);
      return;
    case I::ImportLayout:
      tray(k);
      k.arrow_u(0, -0.9F, 0, 0.45F, 1.5F);
      return;
    case I::ExportLayout:
      tray(k);
      k.arrow_u(0, 0.45F, 0, -0.9F, 1.5F);
      return;
    default:
      return;
  }
}

// Moving about the tree.
void navigation_icons(const Kit& k, Icon icon) {
  using I = Icon;
  switch (icon) {
    case I::TreeUp:
      k.seg(-0.8F, -0.7F, 0.8F, -0.7F, 1.5F);
      k.arrow_u(0, 0.85F, 0, -0.4F, 1.5F);
      return;
    case I::TreeDown:
      k.seg(-0.8F, 0.7F, 0.8F, 0.7F, 1.5F);
      k.arrow_u(0, -0.85F, 0, 0.4F, 1.5F);
      return;
    case I::NextSibling:
      sibling(k, true);
      return;
    case I::PrevSibling:
      sibling(k, false);
      return;
    case I::NextFork:
      k.dot(0.05F, 0, 0.18F);
      k.seg(0.05F, 0, 0.8F, -0.65F, 1);
      k.seg(0.05F, 0, 0.8F, 0.65F, 1);
      k.arrow_u(-0.9F, 0, -0.2F, 0, 1);
      return;
    case I::PrevFork:
      k.dot(-0.75F, 0, 0.18F);
      k.seg(-0.75F, 0, 0, -0.65F, 1);
      k.seg(-0.75F, 0, 0, 0.65F, 1);
      k.arrow_u(0.9F, 0, -0.45F, 0, 1);
      return;
    case I::NextComment:
      bubble(k);
      k.fill({{-0.2F, -0.45F}, {0.3F, -0.2F}, {-0.2F, 0.05F}});
      return;
    case I::PrevComment:
      bubble(k);
      k.fill({{0.2F, -0.45F}, {0.2F, 0.05F}, {-0.3F, -0.2F}});
      return;
    default:
      return;
  }
}

// Checking and analysing again.
void analysis_icons(const Kit& k, Icon icon) {
  using I = Icon;
  switch (icon) {
    case I::Check:
      k.open({{-0.75F, 0.05F}, {-0.2F, 0.6F}, {0.8F, -0.6F}}, 2);
      return;
    case I::VerifyFindings: {
      toolkit::Vec2 lens{-0.15F, -0.15F};
      // The sweep of 5.0614548 radians is 290 degrees, so from 90 the tip comes round to 380, that
      // is 20. The gap between 20 and 90 lies at the lower right, where the handle leaves at 45.
      arc_arrow(k, lens, 0.6F, 90 * DEG, 5.0614548F / 16, 16, 1.5F);
      float d1 = 1.1F * 0.6F * 0.7071F;
      float d2 = 2 * 0.6F * 0.7071F;
      k.seg(lens.x + d1, lens.y + d1, lens.x + d2, lens.y + d2, 2);
      return;
    }
    case I::Reanalyze:
      arc_arrow(k, {0, 0}, 0.68F, -162 * DEG, 13.5F * DEG, 10, 1.5F);
      // The same arrow half a turn on: the first runs from -162 to -27 degrees, this one from 18
      // to 153, leaving 45 degrees free after each tip.
      arc_arrow(k, {0, 0}, 0.68F, 18 * DEG, 13.5F * DEG, 10, 1.5F);
      return;
    case I::RecomputeAnalysis:
      bin(k, -0.6F, -0.9F, -0.45F, 0.9F, 0.65F, 0.5F);
      arc_arrow(k, {0, 0.25F}, 0.32F, -90 * DEG, 22.5F * DEG, 12, 1);
      return;
    default:
      return;
  }
}

// The Help menu's commands, and engine set-up.
void help_icons(const Kit& k, Icon icon) {
  toolkit::Painter& painter = k.p;
  const toolkit::Color color = k.col;
  using I = Icon;
  switch (icon) {
    case I::Help:
      // Draws one page per side, with s mirroring x; both outlines start and end on x = 0, where
      // the spine is added after the loop.
      for (float s : {1.0F, -1.0F}) {
        k.open({{0, -0.45F},
                {-0.35F * s, -0.7F},
                {-0.95F * s, -0.7F},
                {-0.95F * s, 0.6F},
                {-0.35F * s, 0.6F},
                {0, 0.8F}},
               1);
        for (float y : {-0.35F, -0.05F, 0.25F}) k.seg(-0.3F * s, y, -0.72F * s, y, 1);
      }
      k.seg(0, -0.45F, 0, 0.8F, 1);
      return;
    case I::Shortcuts:
      k.frame_in(-0.95F, -0.55F, 0.95F, 0.6F, 2, 1);
      for (float y : {-0.22F, 0.08F}) {
        for (float x : {-0.55F, -0.18F, 0.18F, 0.55F}) k.dot(x, y, 0.1F);
      }
      k.seg(-0.4F, 0.35F, 0.4F, 0.35F, 1);
      return;
    case I::Logs:
      k.closed({{-0.65F, -0.85F}, {0.3F, -0.85F}, {0.65F, -0.5F}, {0.65F, 0.85F}, {-0.65F, 0.85F}},
               1);
      k.seg(-0.35F, -0.3F, 0.35F, -0.3F, 1);
      k.seg(-0.35F, 0, 0.35F, 0, 1);
      k.seg(-0.35F, 0.3F, 0, 0.3F, 1);
      return;
    case I::ReportBug: {
      std::vector<toolkit::Vec2> v;
      v.reserve(24);
      for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * 15 * DEG;
        v.push_back(k.at(0.42F * std::cos(a), 0.2F + 0.62F * std::sin(a)));
      }
      painter.polyline(v, true, 1, color);
      k.seg(0, -0.2F, 0, 0.82F, 1);
      k.ring(0, -0.55F, 0.22F, 1);
      k.seg(-0.1F, -0.75F, -0.35F, -0.95F, 1);
      k.seg(0.1F, -0.75F, 0.35F, -0.95F, 1);
      for (float s : {1.0F, -1.0F}) {
        k.seg(-0.4F * s, -0.05F, -0.9F * s, -0.25F, 1);
        k.seg(-0.4F * s, 0.25F, -0.9F * s, 0.25F, 1);
        k.seg(-0.4F * s, 0.55F, -0.9F * s, 0.75F, 1);
      }
      return;
    }
    case I::Suggestion: {
      std::vector<toolkit::Vec2> v;
      v.reserve(21);
      v.push_back(k.at(-0.28F, 0.42F));
      // 19 points from 135 degrees by 15 end at 405, that is 45, going over the top from lower
      // left to lower right. The neck points must stand before and after them for the closing flag
      // to draw the base.
      auto bulb = arc(k, {0, -0.25F}, 0.55F, 135 * DEG, 15 * DEG, 19);
      v.insert(v.end(), bulb.begin(), bulb.end());
      v.push_back(k.at(0.28F, 0.42F));
      painter.polyline(v, true, 1, color);
      k.seg(-0.26F, 0.6F, 0.26F, 0.6F, 1);
      k.seg(-0.22F, 0.76F, 0.22F, 0.76F, 1);
      k.seg(-0.1F, 0.92F, 0.1F, 0.92F, 1);
      return;
    }
    case I::Credits: {
      // The heart's curve spans 1.7 r from its lobes to its tip; lifted by 0.1 r it stays inside
      // the rectangle (0.8 above the centre, 0.9 below).
      std::vector<toolkit::Vec2> v;
      v.reserve(40);
      for (int i = 0; i < 40; ++i) {
        float t = static_cast<float>(i) * 2 * PI / 40;
        float s = std::sin(t);
        float x = 16 * s * s * s / 17;
        // The leading minus turns the curve over, as y grows downwards. At t = 0 the bracket is 5
        // and the notch lies at about -0.39; at t = PI it is -17 and the tip lies at 0.9.
        float y =
            -0.1F -
            (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 17;
        v.push_back(k.at(x, y));
      }
      painter.polyline(v, true, 1, color);
      return;
    }
    case I::CheckForUpdates:
      arc_arrow(k, {0, 0}, 0.82F, -63 * DEG, 15 * DEG, 20, 1);
      k.arrow_u(0, -0.4F, 0, 0.4F, 1.5F);
      return;
    case I::EngineSetup:
      k.frame_in(-0.55F, -0.55F, 0.55F, 0.55F, 1, 1);
      k.box(-0.2F, -0.2F, 0.2F, 0.2F, 0);
      // Each v places a pin on all four sides, as x above and below and as y left and right,
      // touching the body's edge at 0.55.
      for (float v : {-0.3F, 0.0F, 0.3F}) {
        k.seg(v, -0.95F, v, -0.55F, 1);
        k.seg(v, 0.55F, v, 0.95F, 1);
        k.seg(-0.95F, v, -0.55F, v, 1);
        k.seg(0.55F, v, 0.95F, v, 1);
      }
      return;
    default:
      return;
  }
}

}  // namespace

void paint(toolkit::Painter& painter, Icon icon, toolkit::Vec2 c, toolkit::Color color, float r) {
  auto index = static_cast<int>(icon);
  // The bounds are Icon's values as integers and span 53 numbers, as many as the group switches
  // name. If Icon is renumbered or extended they must move too, or an icon outside them silently
  // draws nothing.
  if (index < 62 || index > 114) return;
  // Has to come before the max below, which would let a NaN r through: comparisons with NaN are
  // false, so std::max(r, 0.0F) returns r. A negative r becomes 0.
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(r)) return;
  const Kit k{painter, c, std::max(r, 0.0F), color};
  // Each group paints its own icons and leaves the others.
  file_icons(k, icon);
  edit_icons(k, icon);
  window_icons(k, icon);
  navigation_icons(k, icon);
  analysis_icons(k, icon);
  help_icons(k, icon);
}

}  // namespace tavro::ui::widgets::command_icons
