#include "ui/widgets/browser_icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/widgets/icon_kit.h"

namespace tavro::ui::widgets::browser_icons {
namespace {

using kit::Kit;
constexpr float PI = std::numbers::pi_v<float>;

void page(const Kit& k) {
  if (k.col.a == 0) return;
  k.closed({{-0.6F, -0.85F}, {0.3F, -0.85F}, {0.65F, -0.5F}, {0.65F, 0.85F}, {-0.6F, 0.85F}}, 1);
}

void shaft_head(const Kit& k, toolkit::Vec2 from, toolkit::Vec2 to) {
  toolkit::Vec2 a = k.at(from.x, from.y);
  toolkit::Vec2 b = k.at(to.x, to.y);
  k.p.line(a, b, 1.5F, k.col);
  kit::head(k.p, b, kit::sub(b, a), 1.5F, k.col);
}

void folder(const Kit& k) {
  constexpr toolkit::Color BACK = toolkit::hex(0xdabe8e);
  constexpr toolkit::Color FRONT = toolkit::hex(0xc4a062);
  constexpr toolkit::Color EDGE = toolkit::hex(0x785c30);
  toolkit::Rect back{k.at(-0.9F, -0.55F), k.at(0.35F, -0.4F)};
  k.p.rect_filled(back, 0, BACK);
  k.p.rect_stroke(back, 0, 1.2F, EDGE);
  auto tab = k.pts({{-0.35F, -0.55F}, {-0.2F, -0.7F}, {0.2F, -0.7F}, {0.35F, -0.55F}});
  k.p.convex_filled(tab, BACK);
  k.p.polyline(tab, true, 1.2F, EDGE);
  toolkit::Rect front{k.at(-0.9F, -0.4F), k.at(0.9F, 0.7F)};
  k.p.rect_filled(front, 2, FRONT);
  k.p.rect_stroke(front, 2, 1.2F, EDGE);
}

// The entries of a folder: folders and the kinds of file.
void entry_icons(const Kit& k, Icon icon) {
  switch (icon) {
    case Icon::Folder:
      folder(k);
      return;
    case Icon::RecordFile:
      page(k);
      for (float x : {-0.35F, 0.025F, 0.4F}) k.seg(x, -0.2F, x, 0.55F, 1);
      for (float y : {-0.2F, 0.175F, 0.55F}) k.seg(-0.35F, y, 0.4F, y, 1);
      k.dot(0.025F, 0.175F, 0.13F);
      k.ring(0.4F, 0.55F, 0.13F, 1);
      return;
    case Icon::ConsoleFile:
      page(k);
      k.seg(-0.3F, 0.05F, -0.05F, 0.3F, 1.5F);
      k.seg(-0.05F, 0.3F, -0.3F, 0.55F, 1.5F);
      k.seg(0.05F, 0.55F, 0.35F, 0.55F, 1.5F);
      return;
    case Icon::GraphFile:
      page(k);
      k.seg(-0.3F, -0.05F, 0.05F, 0.15F, 1);
      k.seg(0.05F, 0.15F, 0.35F, 0.5F, 1);
      k.dot(-0.3F, -0.05F, 0.13F);
      k.dot(0.05F, 0.15F, 0.13F);
      k.dot(0.35F, 0.5F, 0.13F);
      return;
    default:
      return;
  }
}

// The browser's tools: going back, forward and up, refreshing, the views, the filter, the settings;
// and the places.
void tool_icons(const Kit& k, Icon icon) {
  toolkit::Painter& painter = k.p;
  const toolkit::Color color = k.col;
  switch (icon) {
    case Icon::Back:
      shaft_head(k, {0.7F, 0}, {-0.7F, 0});
      return;
    case Icon::Forward:
      shaft_head(k, {-0.7F, 0}, {0.7F, 0});
      return;
    case Icon::Up:
      k.seg(0.6F, 0.7F, -0.3F, 0.7F, 1);
      shaft_head(k, {-0.3F, 0.7F}, {-0.3F, -0.7F});
      return;
    case Icon::ActualSize: {
      std::vector<toolkit::Vec2> v;
      v.reserve(21);
      for (int i = 0; i <= 20; ++i) {
        v.push_back(k.polar({0, 0}, 0.65F, PI + static_cast<float>(i) * 15 * PI / 180));
      }
      if (color.a != 0) painter.polyline(std::span(v).first(20), false, 1.5F, color);
      painter.line(v[19], v[20], 1.5F, color);
      kit::head(painter, v[20], kit::sub(v[20], v[19]), 1.5F, color);
      return;
    }
    case Icon::ListView:
      for (float y : {-0.6F, 0.0F, 0.6F}) {
        k.box(-0.8F, y - 0.15F, -0.5F, y + 0.15F, 0);
        k.box(-0.35F, y - 0.12F, 0.75F, y + 0.12F, 1);
      }
      return;
    case Icon::GridView:
      for (float x : {-0.4F, 0.4F}) {
        for (float y : {-0.4F, 0.4F}) k.box(x - 0.31F, y - 0.31F, x + 0.31F, y + 0.31F, 2);
      }
      return;
    case Icon::Filter:
      k.closed({{-0.85F, -0.75F},
                {0.85F, -0.75F},
                {0.15F, 0.05F},
                {0.15F, 0.8F},
                {-0.15F, 0.6F},
                {-0.15F, 0.05F}},
               1.5F);
      return;
    case Icon::Preferences:
      for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * PI / 4;
        painter.line(k.polar({0, 0}, 0.45F, a), k.polar({0, 0}, 0.68F, a), 0.22F * k.r, color);
      }
      k.ring(0, 0, 0.45F, 1.5F);
      k.ring(0, 0, 0.18F, 1);
      return;
    case Icon::Home:
      k.fill({{0, -0.85F}, {0.85F, -0.05F}, {-0.85F, -0.05F}});
      for (float s : {1.0F, -1.0F}) {
        k.seg(0.55F * s, -0.05F, 0.55F * s, 0.85F, 1);
        k.seg(0.55F * s, 0.85F, 0.18F * s, 0.85F, 1);
        k.seg(0.18F * s, 0.85F, 0.18F * s, 0.4F, 1);
      }
      k.seg(-0.18F, 0.4F, 0.18F, 0.4F, 1);
      return;
    case Icon::Download:
      if (color.a != 0) {
        k.open({{-0.8F, 0.4F}, {-0.8F, 0.8F}, {0.8F, 0.8F}, {0.8F, 0.4F}}, 1);
      }
      shaft_head(k, {0, -0.85F}, {0, 0.65F});
      return;
    case Icon::Drive:
      k.frame_in(-0.85F, -0.45F, 0.85F, 0.45F, 2, 1);
      k.seg(-0.85F, 0, 0.85F, 0, 1);
      k.dot(0.55F, 0.23F, 0.12F);
      return;
    default:
      return;
  }
}

}  // namespace

void paint(toolkit::Painter& painter, std::uint8_t byte, toolkit::Color color, float cx, float cy,
           float r) {
  if (byte < FIRST_BYTE || byte > LAST_BYTE) return;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  Kit k{painter, {cx, cy}, std::max(r, 0.0F), color};
  const auto icon = static_cast<Icon>(byte - 5);
  entry_icons(k, icon);
  tool_icons(k, icon);
}

}  // namespace tavro::ui::widgets::browser_icons
