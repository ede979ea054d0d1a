#include "ui/widgets/icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/utf8.h"
#include "ui/toolkit/context.h"
#include "ui/widgets/browser_icons.h"
#include "ui/widgets/command_icons.h"
#include "ui/widgets/icon_kit.h"

namespace tavro::ui::widgets {
namespace {

constexpr std::array<std::string_view, ICON_COUNT> NAMES{"Stones",
                                                         "BlackStone",
                                                         "WhiteStone",
                                                         "Erase",
                                                         "Triangle",
                                                         "Square",
                                                         "Circle",
                                                         "Cross",
                                                         "Label",
                                                         "Move",
                                                         "Pen",
                                                         "Line",
                                                         "Arrow",
                                                         "Rectangle",
                                                         "Shade",
                                                         "Text",
                                                         "ClearDrawings",
                                                         "ClearMarks",
                                                         "Region",
                                                         "ExcludeRegion",
                                                         "ClearRegions",
                                                         "Autoplay",
                                                         "StopAll",
                                                         "Deeper",
                                                         "Equalize",
                                                         "Alternatives",
                                                         "Sweep",
                                                         "StepBack",
                                                         "StepForward",
                                                         "NextMistake",
                                                         "PrevMistake",
                                                         "Dropdown",
                                                         "Palette",
                                                         "CircleLines",
                                                         "Territory",
                                                         "Sizes",
                                                         "Target",
                                                         "AutoMarkDead",
                                                         "StoneGrid",
                                                         "SplitHorizontal",
                                                         "SplitVertical",
                                                         "MoveSplit",
                                                         "MaximizeArea",
                                                         "FocusMode",
                                                         "DuplicateArea",
                                                         "CloseArea",
                                                         "CloseWindow",
                                                         "Fullscreen",
                                                         "Layout",
                                                         "Flip",
                                                         "FlipVertical",
                                                         "FlipDiagonal",
                                                         "Rotate",
                                                         "Contrast",
                                                         "GoStart",
                                                         "GoEnd",
                                                         "StepBack10",
                                                         "StepForward10",
                                                         "PlusMinus",
                                                         "Percent",
                                                         "AreaChart",
                                                         "ClearDead",
                                                         "NewGame",
                                                         "Open",
                                                         "Clock",
                                                         "OpenFromServer",
                                                         "OpenFromUrl",
                                                         "Save",
                                                         "SaveAs",
                                                         "SaveWithoutAnalysis",
                                                         "Copy",
                                                         "Paste",
                                                         "Cut",
                                                         "Delete",
                                                         "ZoomIn",
                                                         "ZoomOut",
                                                         "PruneSiblings",
                                                         "PromoteToMain",
                                                         "ReturnToMainLine",
                                                         "Undo",
                                                         "Redo",
                                                         "Pass",
                                                         "SetResult",
                                                         "Search",
                                                         "SearchNext",
                                                         "SearchPrev",
                                                         "Settings",
                                                         "Info",
                                                         "Quit",
                                                         "AddLeftColumn",
                                                         "AddRightColumn",
                                                         "AddTopRow",
                                                         "AddBottomRow",
                                                         "ImportLayout",
                                                         "ExportLayout",
                                                         "TreeUp",
                                                         "TreeDown",
                                                         "NextSibling",
                                                         "PrevSibling",
                                                         "NextFork",
                                                         "PrevFork",
                                                         "NextComment",
                                                         "PrevComment",
                                                         "Check",
                                                         "VerifyFindings",
                                                         "Reanalyze",
                                                         "RecomputeAnalysis",
                                                         "Help",
                                                         "Shortcuts",
                                                         "Logs",
                                                         "ReportBug",
                                                         "Suggestion",
                                                         "Credits",
                                                         "CheckForUpdates",
                                                         "EngineSetup",
                                                         "Folder",
                                                         "RecordFile",
                                                         "ConsoleFile",
                                                         "GraphFile",
                                                         "Back",
                                                         "Forward",
                                                         "Up",
                                                         "ActualSize",
                                                         "ListView",
                                                         "GridView",
                                                         "Filter",
                                                         "Preferences",
                                                         "Home",
                                                         "Download",
                                                         "Drive",
                                                         "Calendar"};
static_assert(NAMES.size() == ICON_COUNT);
static_assert(static_cast<int>(Icon::NewGame) == 62 && static_cast<int>(Icon::EngineSetup) == 114);
static_assert(static_cast<int>(Icon::Folder) == 115 && static_cast<int>(Icon::Drive) == 129);
static_assert(static_cast<int>(Icon::Calendar) == 130);

constexpr float PI = std::numbers::pi_v<float>;
constexpr toolkit::Color STONE_BLACK = toolkit::hex(0x121212);
constexpr toolkit::Color STONE_WHITE = toolkit::hex(0xececec);
constexpr toolkit::Color STONE_EDGE = toolkit::hex(0x6e6e6e);

bool finite(float v) { return std::isfinite(v); }
constexpr float MAX_DASHES = 2048;

using kit::Kit;

void pen_wave(const Kit& k) {
  std::vector<toolkit::Vec2> v;
  v.reserve(13);
  for (int i = 0; i < 13; ++i) {
    float x = -0.8F + static_cast<float>(i) * (2.0F / 15.0F);
    float theta = static_cast<float>(i) * PI / 4;
    v.push_back(k.at(x, 0.35F * std::sin(theta)));
  }
  k.p.polyline(v, false, 1.5F, k.col);
}
void clear_slash(const Kit& k) { k.seg(-0.72F, 0.72F, 0.72F, -0.72F, 1.5F); }
void region_square(const Kit& k) {
  auto v =
      k.pts({{-0.75F, -0.75F}, {0.75F, -0.75F}, {0.75F, 0.75F}, {-0.75F, 0.75F}, {-0.75F, -0.75F}});
  k.dashed(v, 1.2F, 3, 2);
}
void play_triangle(const Kit& k, float x) {
  k.fill({{x - 0.15F, -0.6F}, {x + 0.5F, 0}, {x - 0.15F, 0.6F}});
}

void palette(const Kit& k) {
  std::array<toolkit::Vec2, 48> rim{};
  for (int i = 0; i < 48; ++i) {
    float a = static_cast<float>(i) * 2 * PI / 48;
    float g = std::abs(std::remainder(a - PI / 4, 2 * PI));
    float q = g / 0.55F;
    float m = -0.45F * std::max(0.0F, 1 - q * q);
    rim[static_cast<std::size_t>(i)] = k.polar({0, 0}, 0.85F * (1 + m), a);
  }
  const toolkit::Color body = STONE_WHITE;
  for (std::size_t i = 1; i <= 48; ++i) {
    std::array<toolkit::Vec2, 3> tri{k.c, rim[i - 1], rim[i % 48]};
    k.p.convex_filled(tri, body);
  }
  k.p.polyline(rim, true, 1, STONE_EDGE);
  constexpr std::array<float, 4> DEG{144, 207, 270, 333};
  constexpr std::array<toolkit::Color, 4> INK{toolkit::hex(0x141414), toolkit::hex(0x464646),
                                              toolkit::hex(0x787878), toolkit::hex(0xaaaaaa)};
  for (std::size_t i = 0; i < 4; ++i) {
    toolkit::Vec2 at = k.polar({0, 0}, 0.4675F, DEG[i] * PI / 180);
    k.p.circle_filled(at, 0.17F * k.r, INK[i]);
  }
}

void sizes(toolkit::Painter& p, const toolkit::Rect& rect, toolkit::Color col) {
  float w = rect.width();
  float h = rect.height();
  auto corner = [](float side) { return std::clamp(std::round(0.2F * side), 0.0F, 255.0F); };
  toolkit::Vec2 mn = rect.min;
  p.rect_filled({mn, {mn.x + 0.5F * w, mn.y + 0.5F * h}}, corner(std::min(0.5F * w, 0.5F * h)),
                col);
  toolkit::Vec2 c = rect.center();
  p.rect_filled({{c.x - 0.18F * w, c.y - 0.18F * h}, {c.x + 0.18F * w, c.y + 0.18F * h}},
                corner(std::min(0.36F * w, 0.36F * h)), col);
  toolkit::Vec2 d{mn.x + 0.75F * w, mn.y + 0.75F * h};
  p.rect_filled({{d.x - 0.12F * w, d.y - 0.12F * h}, {d.x + 0.12F * w, d.y + 0.12F * h}},
                corner(std::min(0.24F * w, 0.24F * h)), col);
}

void territory(const Kit& k) {
  auto cell = [&](int col, int row) {
    float x1 = -1 + static_cast<float>(col) * 2 / 3;
    float y1 = -1 + static_cast<float>(row) * 2 / 3;
    toolkit::Vec2 a = k.at(x1, y1);
    toolkit::Vec2 b = k.at(x1 + 2.0F / 3, y1 + 2.0F / 3);
    return toolkit::Rect{{a.x + 0.5F, a.y + 0.5F}, {b.x - 0.5F, b.y - 0.5F}};
  };
  for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {0, 1}}) k.p.rect_filled(cell(c, r), 0, k.col);
  for (auto [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) k.p.rect_stroke(cell(c, r), 0, 1, k.col);
}

// The board's editing tools: stones, marks and drawings.
void mark_icons(const Kit& k, Icon icon, settings::LabelSequence label,
                const icons::TextMeasure& measure) {
  using I = Icon;
  switch (icon) {
    case I::Stones:
      k.dot(-0.3F, -0.2F, 0.58F, STONE_BLACK);
      k.p.circle_stroke(k.at(-0.3F, -0.2F), 0.58F * k.r, 1, STONE_EDGE);
      k.dot(0.3F, 0.2F, 0.58F, STONE_WHITE);
      k.p.circle_stroke(k.at(0.3F, 0.2F), 0.58F * k.r, 1, STONE_BLACK);
      return;
    case I::BlackStone:
      k.dot(0, 0, 0.8F, STONE_BLACK);
      k.p.circle_stroke(k.c, 0.8F * k.r, 1, STONE_EDGE);
      return;
    case I::WhiteStone:
      k.dot(0, 0, 0.8F, STONE_WHITE);
      k.p.circle_stroke(k.c, 0.8F * k.r, 1, STONE_BLACK);
      return;
    case I::Erase:
      k.ring(0, 0, 0.72F, 1.5F);
      k.seg(-0.5F, 0.5F, 0.5F, -0.5F, 1.5F);
      return;
    case I::Triangle:
      k.closed({{0, -0.75F}, {0.72F, 0.55F}, {-0.72F, 0.55F}}, 1.5F);
      return;
    case I::Square:
      k.frame_edge(-0.625F, -0.625F, 0.625F, 0.625F, 0, 1.5F);
      return;
    case I::Circle:
      k.ring(0, 0, 0.68F, 1.5F);
      return;
    case I::Cross:
      k.seg(-0.6F, -0.6F, 0.6F, 0.6F, 1.5F);
      k.seg(-0.6F, 0.6F, 0.6F, -0.6F, 1.5F);
      return;
    case I::Label:
      k.text(settings::first_label(label), 1.5F * k.r, measure);
      return;
    case I::Move:
      k.seg(-0.8F, 0, 0.8F, 0, 1.5F);
      k.seg(0, -0.8F, 0, 0.8F, 1.5F);
      for (float s : {1.0F, -1.0F}) {
        k.seg(0.8F * s, 0, 0.52F * s, -0.28F, 1.5F);
        k.seg(0.8F * s, 0, 0.52F * s, 0.28F, 1.5F);
        k.seg(0, 0.8F * s, -0.28F, 0.52F * s, 1.5F);
        k.seg(0, 0.8F * s, 0.28F, 0.52F * s, 1.5F);
      }
      return;
    case I::Pen:
      pen_wave(k);
      return;
    case I::Line:
      k.seg(-0.7F, 0.7F, 0.7F, -0.7F, 1.5F);
      return;
    case I::Arrow:
      k.seg(-0.7F, 0.7F, 0.7F, -0.7F, 1.5F);
      k.seg(0.7F, -0.7F, 0.2F, -0.7F, 1.5F);
      k.seg(0.7F, -0.7F, 0.7F, -0.2F, 1.5F);
      return;
    case I::Rectangle:
      k.frame_edge(-0.75F, -0.55F, 0.75F, 0.55F, 0, 1.5F);
      return;
    case I::Shade:
      k.box(-0.75F, -0.55F, 0.75F, 0.55F, 1, icons::derived(k.col, 0.45F));
      return;
    case I::Text:
      k.text("T", 1.6F * k.r, measure);
      return;
    case I::ClearDrawings:
      pen_wave(k);
      clear_slash(k);
      return;
    case I::ClearMarks:
      k.closed({{0, -0.62F}, {0.6F, 0.45F}, {-0.6F, 0.45F}}, 1.2F);
      clear_slash(k);
      return;
    default:
      return;
  }
}

// Regions of analysis and the engine's tools.
void engine_tool_icons(const Kit& k, Icon icon) {
  using I = Icon;
  switch (icon) {
    case I::Region:
      region_square(k);
      return;
    case I::ExcludeRegion:
      region_square(k);
      k.box(-0.35F, -0.35F, 0.35F, 0.35F, 0);
      return;
    case I::ClearRegions:
      region_square(k);
      clear_slash(k);
      return;
    case I::Autoplay:
      play_triangle(k, -0.6F);
      play_triangle(k, 0.05F);
      return;
    case I::StopAll:
      k.box(-0.525F, -0.525F, 0.525F, 0.525F, 1);
      return;
    case I::Deeper:
      k.ring(-0.2F, -0.2F, 0.5F, 1.5F);
      k.seg(0.16F, 0.16F, 0.8F, 0.8F, 2);
      return;
    case I::Equalize:
      for (float x : {-0.55F, 0.0F, 0.55F}) k.seg(x, 0.7F, x, -0.25F, 2);
      k.seg(-0.8F, -0.6F, 0.8F, -0.6F, 1);
      return;
    case I::Alternatives:
      k.seg(0, 0.8F, 0, 0.05F, 1.5F);
      k.seg(0, 0.05F, -0.6F, -0.6F, 1.5F);
      k.seg(0, 0.05F, 0.6F, -0.6F, 1.5F);
      k.seg(-0.6F, -0.6F, -0.25F, -0.6F, 1.5F);
      k.seg(-0.6F, -0.6F, -0.6F, -0.25F, 1.5F);
      k.seg(0.6F, -0.6F, 0.25F, -0.6F, 1.5F);
      k.seg(0.6F, -0.6F, 0.6F, -0.25F, 1.5F);
      return;
    case I::Sweep: {
      k.seg(-0.8F, -0.8F, -0.8F, 0.8F, 1);
      k.seg(-0.8F, 0.8F, 0.85F, 0.8F, 1);
      std::vector<toolkit::Vec2> v;
      v.reserve(33);
      for (int i = 0; i <= 32; ++i) {
        float t = static_cast<float>(i) / 32;
        v.push_back(k.at(1.55F * t - 0.7F, 0.62F * std::pow(1 - t, 1.2F) * std::sin(-4 * PI * t)));
      }
      k.p.polyline(v, false, 1.5F, k.col);
      return;
    }
    default:
      return;
  }
}

// Stepping through the game and to its mistakes.
void step_icons(const Kit& k, Icon icon) {
  using I = Icon;
  switch (icon) {
    case I::StepBack:
      k.fill({{0.45F, -0.6F}, {0.45F, 0.6F}, {-0.6F, 0}});
      return;
    case I::StepForward:
      k.fill({{-0.45F, -0.6F}, {0.6F, 0}, {-0.45F, 0.6F}});
      return;
    case I::NextMistake:
      k.ring(0.5F, 0, 0.38F, 1.5F);
      k.fill({{-0.85F, -0.45F}, {-0.85F, 0.45F}, {-0.1F, 0}});
      return;
    case I::PrevMistake:
      k.ring(-0.5F, 0, 0.38F, 1.5F);
      k.fill({{0.85F, -0.45F}, {0.85F, 0.45F}, {0.1F, 0}});
      return;
    case I::GoStart:
      k.box(-0.725F, -0.6F, -0.475F, 0.6F, 0);
      k.fill({{0.6F, 0.6F}, {-0.4F, 0}, {0.6F, -0.6F}});
      return;
    case I::GoEnd:
      k.box(0.475F, -0.6F, 0.725F, 0.6F, 0);
      k.fill({{-0.6F, -0.6F}, {0.4F, 0}, {-0.6F, 0.6F}});
      return;
    case I::StepBack10:
      k.seg(-0.15F, -0.6F, -0.6F, 0, 1.5F);
      k.seg(-0.6F, 0, -0.15F, 0.6F, 1.5F);
      k.seg(0.55F, -0.6F, 0.1F, 0, 1.5F);
      k.seg(0.1F, 0, 0.55F, 0.6F, 1.5F);
      return;
    case I::StepForward10:
      k.seg(-0.55F, -0.6F, -0.1F, 0, 1.5F);
      k.seg(-0.1F, 0, -0.55F, 0.6F, 1.5F);
      k.seg(0.15F, -0.6F, 0.6F, 0, 1.5F);
      k.seg(0.6F, 0, 0.15F, 0.6F, 1.5F);
      return;
    default:
      return;
  }
}

// What the board and the panels show, and how: palette, territory, sizes, flips, figures.
void display_icons(const Kit& k, Icon icon, const toolkit::Rect& rect,
                   const icons::TextMeasure& measure) {
  using I = Icon;
  switch (icon) {
    case I::Dropdown:
      k.fill({{-0.55F, -0.25F}, {0.55F, -0.25F}, {0, 0.4F}});
      return;
    case I::Palette:
      palette(k);
      return;
    case I::CircleLines:
      k.ring(0, 0, 1, 1.5F);
      k.seg(-0.45F, -0.3F, 0.45F, -0.3F, 1);
      k.seg(-0.35F, 0.35F, 0.35F, 0.35F, 1);
      return;
    case I::Territory:
      territory(k);
      return;
    case I::Sizes:
      sizes(k.p, rect, k.col);
      return;
    case I::Target:
      k.ring(0, 0, 0.85F, 1.5F);
      k.dot(0, 0, 0.3F);
      return;
    case I::AutoMarkDead:
      k.ring(0, 0, 0.85F, 1.5F);
      k.seg(-0.45F, -0.45F, 0.45F, 0.45F, 1.5F);
      k.seg(-0.45F, 0.45F, 0.45F, -0.45F, 1.5F);
      return;
    case I::StoneGrid:
      k.seg(-0.26F, -0.6F, 0.26F, -0.6F, 1);
      k.seg(0.6F, -0.26F, 0.6F, 0.94F, 1);
      k.seg(0.94F, 0.6F, -0.26F, 0.6F, 1);
      k.seg(-0.6F, 0.26F, -0.6F, -0.26F, 1);
      k.ring(-0.6F, -0.6F, 0.34F, 1);
      k.ring(0.6F, -0.6F, 0.34F, 1);
      k.ring(-0.6F, 0.6F, 0.34F, 1);
      k.seg(-0.77F, -0.77F, -0.43F, -0.43F, 1);
      k.seg(-0.77F, -0.43F, -0.43F, -0.77F, 1);
      return;
    case I::Flip:
      icons::mirror_glyph(k.p, k.c, k.r, {0, 1}, k.col);
      return;
    case I::FlipVertical:
      icons::mirror_glyph(k.p, k.c, k.r, {1, 0}, k.col);
      return;
    case I::FlipDiagonal:
      icons::mirror_glyph(k.p, k.c, k.r, {0.7071F, 0.7071F}, k.col);
      return;
    case I::Rotate: {
      std::vector<toolkit::Vec2> v;
      v.reserve(18);
      for (int i = 0; i < 18; ++i)
        v.push_back(k.polar({0, 0}, 0.65F, PI + static_cast<float>(i) * PI / 12));
      k.p.polyline(v, false, 1.5F, k.col);
      k.arrow(v.back(), k.at(0, 0.65F), 1.5F);
      return;
    }
    case I::Contrast: {
      k.ring(0, 0, 0.8F, 1.5F);
      std::vector<toolkit::Vec2> v;
      v.reserve(17);
      for (int i = 0; i <= 16; ++i)
        v.push_back(k.polar({0, 0}, 0.8F, PI / 2 + static_cast<float>(i) * PI / 16));
      k.p.convex_filled(v, k.col);
      return;
    }
    case I::PlusMinus:
      k.text("\u00b1", 1.7F * k.r, measure);
      return;
    case I::Percent:
      k.text("%", 1.7F * k.r, measure);
      return;
    case I::AreaChart:
      k.frame();
      k.fill({{-0.85F, 0.85F}, {-0.85F, 0.1F}, {0, -0.4F}, {0.85F, -0.1F}, {0.85F, 0.85F}});
      return;
    case I::ClearDead:
      k.ring(0, 0, 0.7F, 1);
      k.seg(-0.35F, -0.35F, 0.35F, 0.35F, 1);
      k.seg(-0.35F, 0.35F, 0.35F, -0.35F, 1);
      k.seg(-0.85F, 0.85F, 0.85F, -0.85F, 1.5F);
      return;
    case I::Calendar:
      k.frame_edge(-0.75F, -0.6F, 0.75F, 0.8F, 1, 1);
      k.seg(-0.75F, -0.2F, 0.75F, -0.2F, 1);
      k.seg(-0.4F, -0.85F, -0.4F, -0.45F, 1.5F);
      k.seg(0.4F, -0.85F, 0.4F, -0.45F, 1.5F);
      for (auto [x, y] :
           {std::pair{-0.4F, 0.15F}, {0.0F, 0.15F}, {0.4F, 0.15F}, {-0.4F, 0.5F}, {0.0F, 0.5F}}) {
        k.dot(x, y, 0.1F);
      }
      return;
    default:
      return;
  }
}

// The dock's areas and the windows.
void area_icons(const Kit& k, Icon icon) {
  using I = Icon;
  switch (icon) {
    case I::SplitHorizontal:
      k.frame();
      k.seg(-0.85F, 0, 0.85F, 0, 1);
      return;
    case I::SplitVertical:
      k.frame();
      k.seg(0, -0.85F, 0, 0.85F, 1);
      return;
    case I::MoveSplit:
      k.frame();
      k.arrow(k.c, {k.c.x + 0.85F * k.r - 2, k.c.y + 0.85F * k.r - 2}, 1);
      return;
    case I::MaximizeArea:
      k.frame();
      k.arrow(k.at(0.14F, -0.14F), {k.c.x + 0.85F * k.r - 1.5F, k.c.y - 0.85F * k.r + 1.5F}, 1);
      k.arrow(k.at(-0.14F, 0.14F), {k.c.x - 0.85F * k.r + 1.5F, k.c.y + 0.85F * k.r - 1.5F}, 1);
      return;
    case I::FocusMode:
      for (float sx : {-1.0F, 1.0F}) {
        for (float sy : {-1.0F, 1.0F}) {
          k.seg(0.85F * sx, 0.85F * sy, 0.35F * sx, 0.85F * sy, 1);
          k.seg(0.85F * sx, 0.85F * sy, 0.85F * sx, 0.35F * sy, 1);
        }
      }
      return;
    case I::DuplicateArea:
      k.frame_in(-1, -1, 0.4F, 0.4F, 1, 1);
      k.frame_in(-0.4F, -0.4F, 1, 1, 1, 1);
      return;
    case I::CloseArea:
      k.frame();
      k.seg(-0.4F, -0.4F, 0.4F, 0.4F, 1);
      k.seg(-0.4F, 0.4F, 0.4F, -0.4F, 1);
      return;
    case I::CloseWindow:
      k.frame();
      k.seg(-0.85F, -0.374F, 0.85F, -0.374F, 1);
      k.seg(-0.28F, -0.042F, 0.28F, 0.518F, 1);
      k.seg(-0.28F, 0.518F, 0.28F, -0.042F, 1);
      return;
    case I::Fullscreen:
      k.box(-0.85F, -0.85F, 0.85F, 0.4F, 1, icons::derived(k.col, 0.5F));
      k.frame_in(-0.85F, -0.85F, 0.85F, 0.4F, 1, 1);
      k.seg(0, 0.4F, 0, 0.85F, 1);
      k.seg(-0.4F, 0.85F, 0.4F, 0.85F, 1);
      return;
    case I::Layout:
      k.frame();
      k.seg(-0.85F, 0, 0.85F, 0, 1);
      k.seg(0, -0.85F, 0, 0.85F, 1);
      return;
    default:
      return;
  }
}

void paint_own(const Kit& k, Icon icon, const toolkit::Rect& rect, settings::LabelSequence label,
               const icons::TextMeasure& measure) {
  // Each group paints its own icons and leaves the others.
  mark_icons(k, icon, label, measure);
  engine_tool_icons(k, icon);
  step_icons(k, icon);
  display_icons(k, icon, rect, measure);
  area_icons(k, icon);
}

}  // namespace

std::string_view icon_name(Icon icon) {
  auto i = static_cast<std::size_t>(icon);
  return i < ICON_COUNT ? NAMES[i] : std::string_view{};
}

std::optional<Icon> icon_from_name(std::string_view name) {
  for (std::size_t i = 0; i < ICON_COUNT; ++i) {
    if (NAMES[i] == name) return static_cast<Icon>(i);
  }
  return std::nullopt;
}

const std::array<Icon, ICON_COUNT>& all_icons() {
  static const std::array<Icon, ICON_COUNT> all = [] {
    std::array<Icon, ICON_COUNT> a{};
    for (std::size_t i = 0; i < ICON_COUNT; ++i) a[i] = static_cast<Icon>(i);
    return a;
  }();
  return all;
}

namespace kit {

toolkit::Vec2 unit_or_raw(toolkit::Vec2 d) {
  float len = std::hypot(d.x, d.y);
  return len > 0 ? toolkit::Vec2{d.x / len, d.y / len} : d;
}

std::vector<std::pair<toolkit::Vec2, toolkit::Vec2>> dashes(std::span<const toolkit::Vec2> points,
                                                            float dash, float gap) {
  std::vector<std::pair<toolkit::Vec2, toolkit::Vec2>> out;
  if (points.size() < 2 || !(dash > 0) || !(gap >= 0)) return out;
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }
  if (!std::isfinite(total)) return out;
  if (total / (dash + gap) > MAX_DASHES) {
    // An absurdly large icon: its dashes would be too fine to see and too many to draw.
    for (std::size_t i = 1; i < points.size(); ++i) out.emplace_back(points[i - 1], points[i]);
    return out;
  }
  bool on = true;
  float left = dash;  // length left in the current dash or gap
  for (std::size_t i = 1; i < points.size(); ++i) {
    toolkit::Vec2 a = points[i - 1];
    toolkit::Vec2 b = points[i];
    float len = std::hypot(b.x - a.x, b.y - a.y);
    if (!std::isfinite(len)) return {};
    float pos = 0;
    while (pos < len) {
      float step = std::min(left, len - pos);
      if (on && step > 0) {
        float t0 = pos / len;
        float t1 = (pos + step) / len;
        out.emplace_back(toolkit::Vec2{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                         toolkit::Vec2{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1});
      }
      pos += step;
      left -= step;
      if (left <= 0) {
        on = !on;
        left = on ? dash : gap;
        if (left <= 0) {  // no gap: dashes run on
          on = true;
          left = dash;
        }
      }
    }
  }
  return out;
}

void head(toolkit::Painter& p, toolkit::Vec2 tip, toolkit::Vec2 dir, float width,
          toolkit::Color color) {
  toolkit::Vec2 d = unit_or_raw(dir);
  toolkit::Vec2 base = sub(tip, mul(d, 3));
  toolkit::Vec2 n{-d.y, d.x};
  p.line(tip, add(base, mul(n, 2)), width, color);
  p.line(tip, sub(base, mul(n, 2)), width, color);
}

void arrow(toolkit::Painter& p, toolkit::Vec2 a, toolkit::Vec2 b, float width,
           toolkit::Color color) {
  p.line(a, b, width, color);
  head(p, b, sub(b, a), width, color);
}

void Kit::frame_in(float x1, float y1, float x2, float y2, float corner, float w) const {
  toolkit::Vec2 a = at(x1, y1);
  toolkit::Vec2 b = at(x2, y2);
  float in = std::max(0.0F, (w - 1) / 2);
  p.rect_stroke({{a.x + in, a.y + in}, {b.x - in, b.y - in}}, corner, w, col);
}

void Kit::frame_edge(float x1, float y1, float x2, float y2, float corner, float w) const {
  toolkit::Vec2 a = at(x1, y1);
  toolkit::Vec2 b = at(x2, y2);
  // The toolkit draws a rectangle's outline half a point inside it: move out by that half.
  p.rect_stroke({{a.x - 0.5F, a.y - 0.5F}, {b.x + 0.5F, b.y + 0.5F}}, corner, w, col);
}

void Kit::box(float x1, float y1, float x2, float y2, float corner, toolkit::Color fill) const {
  p.rect_filled({at(x1, y1), at(x2, y2)}, corner, fill);
}

void Kit::dashed(std::span<const toolkit::Vec2> points, float w, float dash, float gap) const {
  for (auto [a, b] : dashes(points, dash, gap)) p.line(a, b, w, col);
}

void Kit::text(std::string_view s, float size, const icons::TextMeasure& measure) const {
  if (s.empty() || !(size > 0)) return;
  toolkit::Vec2 m;
  if (measure) {
    m = measure(s, size);
  } else {
    // Without the font at hand: a wide glyph for anything beyond Latin, a narrow one otherwise.
    bool wide =
        tavro::base::text::announced_length(s.front(), tavro::base::text::LeadBits::Ranges) >= 3;
    m = {size * (wide ? 1.0F : 0.6F), size};
  }
  if (!std::isfinite(m.x) || !std::isfinite(m.y)) return;
  p.text({c.x - m.x / 2, c.y - m.y / 2}, toolkit::FontRole::Body, size, s, col);
}

}  // namespace kit

namespace icons {

toolkit::Color derived(toolkit::Color color, float f) {
  auto ch = [f](std::uint8_t v) {
    float x = std::floor(static_cast<float>(v) * f + 0.5F);
    return static_cast<std::uint8_t>(std::clamp(x, 0.0F, 255.0F));
  };
  return {ch(color.r), ch(color.g), ch(color.b), ch(color.a)};
}

void mirror_glyph(toolkit::Painter& painter, toolkit::Vec2 c, float r, toolkit::Vec2 u,
                  toolkit::Color color) {
  Kit k{painter, c, r, color};
  std::array<toolkit::Vec2, 2> axis{k.at(-0.9F * u.x, -0.9F * u.y), k.at(0.9F * u.x, 0.9F * u.y)};
  k.dashed(axis, 1, 2, 2);
  toolkit::Vec2 n{-u.y, u.x};
  for (float s : {1.0F, -1.0F}) {
    auto side = [&](float along, float off) {
      return k.at(u.x * along + n.x * off * s, u.y * along + n.y * off * s);
    };
    std::array<toolkit::Vec2, 3> tri{side(-0.5F, 0.75F), side(0.5F, 0.75F), side(0, 0.2F)};
    painter.polyline(tri, true, 1.5F, color);
  }
}

void paint(toolkit::Painter& painter, const toolkit::Rect& rect, Icon icon, toolkit::Color color,
           settings::LabelSequence label, const TextMeasure& measure) {
  toolkit::Vec2 c = rect.center();
  float r = std::min(rect.width(), rect.height()) / 2;
  if (!finite(c.x) || !finite(c.y) || !finite(r)) return;
  r = std::max(r, 0.0F);
  auto index = static_cast<int>(icon);
  if (index >= 62 && index <= 114) {
    command_icons::paint(painter, icon, c, color, r);
    return;
  }
  if (index >= 115 && index <= 129) {
    browser_icons::paint(painter, static_cast<std::uint8_t>(index + 5), color, c.x, c.y, r);
    return;
  }
  if (icon == Icon::Sizes &&
      (!finite(rect.width()) || !finite(rect.height()) || rect.width() < 0 || rect.height() < 0)) {
    return;
  }
  paint_own(Kit{painter, c, r, color}, icon, rect, label, measure);
}

}  // namespace icons
}  // namespace tavro::ui::widgets
