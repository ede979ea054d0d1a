// The painters' shapes, meshes and laid-out text on a headless GUI context: what is recorded, what
// reaches the ImGui draw list, and what unfit numbers do.
#include "ui/toolkit/painter.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>

#include "support/draw_list_bytes.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro::ui::toolkit;

// A headless frame with one window whose draw list a painter fills.
struct Frame {
  Context ui;
  ImDrawList* list = nullptr;
  int vtx_before = 0;
  explicit Frame(float scale = 1.0F) {
    apply_theme(ui, InterfaceTheme::BlenderDark, std::nullopt, scale);
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("paint", nullptr, ImGuiWindowFlags_NoDecoration);
    list = ImGui::GetWindowDrawList();
    vtx_before = list->VtxBuffer.Size;
  }
  ~Frame() {
    ImGui::End();
    ui.end_headless_frame();
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  [[nodiscard]] int added() const { return list->VtxBuffer.Size - vtx_before; }
  // The bounding box of the corners added since the frame began (or since `from`).
  [[nodiscard]] Rect bounds(int from = -1) const {
    Rect b{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
    for (int i = from < 0 ? vtx_before : from; i < list->VtxBuffer.Size; ++i) {
      const ImVec2 p = list->VtxBuffer[i].pos;
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
  }
  // Whether a corner lies within a point of `p` (anti-aliasing puts the edge's corners half a
  // point to either side).
  [[nodiscard]] bool has_corner(Vec2 p) const {
    for (int i = vtx_before; i < list->VtxBuffer.Size; ++i) {
      const ImVec2 q = list->VtxBuffer[i].pos;
      if (std::fabs(q.x - p.x) <= 1.0F && std::fabs(q.y - p.y) <= 1.0F) return true;
    }
    return false;
  }
};

TEST(RecordingPainter, KeepsMeshesArcsPathsCornersAndTextLayout) {
  RecordingPainter p;
  const MeshVertex tri[] = {
      {{0, 0}, {0, 0}, WHITE}, {{8, 0}, {1, 0}, {0, 0, 64, 128}}, {{0, 8}, {0, 1}, BLACK}};
  const std::uint32_t idx[] = {0, 1, 2};
  auto* tex = reinterpret_cast<TextureId>(std::intptr_t{42});
  p.mesh(tri, idx, tex);
  p.arc({5, 5}, 4, 0, std::numbers::pi_v<float>, 2, WHITE);
  p.path(Path{}.line_to({0, 0}).arc_to({5, 5}, 5, 0, 1).curve_to({1, 1}, {2, 2}, {3, 3}).close(),
         1.5F, BLACK, WHITE);
  p.rect_filled({{0, 0}, {10, 10}}, 4, WHITE, Corners::Top);
  p.rect_stroke({{0, 0}, {10, 10}}, 4, 1, WHITE, Corners::BottomLeft | Corners::TopRight);
  p.rect_filled({{0, 0}, {10, 10}}, 4, WHITE);
  const TextLayout layout{
      .width = 120, .wrap = true, .align = Align::Right, .clip = Rect{{0, 0}, {50, 50}}};
  p.text({1, 2}, FontRole::Small, 11, "a comment", BLACK, layout);

  const auto mesh = p.all<tavro::ui::toolkit::paint::Mesh>().at(0);
  EXPECT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.vertices[1].color, (Color{0, 0, 64, 128}));
  EXPECT_EQ(mesh.texture, tex);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::Arc>().at(0).to, std::numbers::pi_v<float>);
  const auto path = p.all<tavro::ui::toolkit::paint::PathOp>().at(0);
  EXPECT_EQ(path.path.steps().size(), 3u);
  EXPECT_TRUE(path.path.closed());
  EXPECT_TRUE(std::holds_alternative<Path::ArcTo>(path.path.steps()[1]));
  const auto filled = p.all<tavro::ui::toolkit::paint::RectFilled>();
  EXPECT_EQ(filled.at(0).corners, Corners::Top);
  EXPECT_EQ(filled.at(1).corners, Corners::All);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::RectStroke>().at(0).corners,
            Corners::BottomLeft | Corners::TopRight);
  EXPECT_EQ(p.all<tavro::ui::toolkit::paint::Text>().at(0).layout, layout);
}

// Per-vertex premultiplied colours reach the draw list straight; an untextured mesh samples the
// atlas's white pixel, a textured one gets a draw command of its texture.
TEST(DrawListPainter, MeshesReachTheDrawListStraightAlpha) {
  Frame f;
  DrawListPainter p(f.list, f.ui);
  const MeshVertex quad[] = {{{10, 10}, {0, 0}, {64, 32, 0, 128}},
                             {{20, 10}, {1, 0}, WHITE},
                             {{20, 20}, {1, 1}, TRANSPARENT},
                             {{10, 20}, {0, 1}, {0, 0, 255, 255}}};
  const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
  const int first = f.list->VtxBuffer.Size;
  const int first_idx = f.list->IdxBuffer.Size;
  p.mesh(quad, idx, nullptr);
  ASSERT_EQ(f.added(), 4);
  // Each corner its own colour, however its neighbours' run.
  EXPECT_EQ(f.list->VtxBuffer[first].col, 0x80004080u);
  EXPECT_EQ(f.list->VtxBuffer[first + 1].col, 0xFFFFFFFFu);
  EXPECT_EQ(f.list->VtxBuffer[first + 2].col, 0x00000000u);
  EXPECT_EQ(f.list->VtxBuffer[first + 3].col, 0xFFFF0000u);
  EXPECT_EQ(f.list->VtxBuffer[first].uv.x, f.list->_Data->TexUvWhitePixel.x);
  ASSERT_EQ(f.list->IdxBuffer.Size - first_idx, 6);
  EXPECT_EQ(f.list->IdxBuffer[first_idx + 5] - f.list->IdxBuffer[first_idx], 3);

  auto* tex = reinterpret_cast<TextureId>(std::intptr_t{77});
  p.mesh(quad, idx, tex);
  EXPECT_EQ(f.list->VtxBuffer[f.list->VtxBuffer.Size - 2].uv.x, 1.0F);
  bool found = false;
  for (const auto& cmd : f.list->CmdBuffer) found = found || (cmd.TextureId == tex);
  EXPECT_TRUE(found);
  // The texture does not stick: the next shape draws with the atlas again.
  EXPECT_NE(f.list->_CmdHeader.TextureId, tex);
}

TEST(DrawListPainter, ABrokenMeshIsSkippedWhole) {
  const MeshVertex good[] = {
      {{0, 0}, {0, 0}, WHITE}, {{5, 0}, {0, 0}, WHITE}, {{0, 5}, {0, 0}, WHITE}};
  const MeshVertex nan[] = {
      {{0, 0}, {0, 0}, WHITE}, {{NAN, 0}, {0, 0}, WHITE}, {{0, 5}, {0, 0}, WHITE}};
  const std::uint32_t ok[] = {0, 1, 2};
  const std::uint32_t out_of_range[] = {0, 1, 3};
  const std::uint32_t two[] = {0, 1};
  struct Case {
    const char* name;
    std::span<const MeshVertex> vertices;
    std::span<const std::uint32_t> indices;
  };
  const Case cases[] = {{"index past the corners", good, out_of_range},
                        {"indices not in threes", good, two},
                        {"no indices", good, {}},
                        {"no corners", {}, ok},
                        {"a corner not finite", nan, ok}};
  for (const auto& c : cases) {
    Frame f;
    DrawListPainter p(f.list, f.ui);
    p.mesh(c.vertices, c.indices, nullptr);
    EXPECT_EQ(f.added(), 0) << c.name;
  }
}

// More corners than 16-bit indices reach: still drawn, every triangle.
TEST(DrawListPainter, ALargeMeshIsDrawnInBatches) {
  Frame f;
  // As the real back ends say: they draw commands at any vertex offset.
  f.list->Flags |= ImDrawListFlags_AllowVtxOffset;
  DrawListPainter p(f.list, f.ui);
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i < 70000; ++i) {
    vertices.push_back({{static_cast<float>(i % 700), static_cast<float>(i / 700)}, {}, WHITE});
  }
  for (std::uint32_t i = 0; i + 2 < 70000; i += 3) indices.insert(indices.end(), {i, i + 1, i + 2});
  const int idx_before = f.list->IdxBuffer.Size;
  p.mesh(vertices, indices, nullptr);
  EXPECT_EQ(f.list->IdxBuffer.Size - idx_before, static_cast<int>(indices.size()));
  for (const auto& cmd : f.list->CmdBuffer) EXPECT_LT(cmd.ElemCount, 3u * 65536u);
}

// Without vertex offsets the list is capped at what 16-bit indices reach, never past it.
TEST(DrawListPainter, ALargeMeshStopsAtTheIndexLimitWithoutOffsets) {
  Frame f;
  f.list->Flags &= ~ImDrawListFlags_AllowVtxOffset;
  DrawListPainter p(f.list, f.ui);
  std::vector<MeshVertex> vertices(90000, MeshVertex{{1, 1}, {}, WHITE});
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i + 2 < 90000; i += 3) indices.insert(indices.end(), {i, i + 1, i + 2});
  p.mesh(vertices, indices, nullptr);
  EXPECT_GT(f.added(), 0);
  EXPECT_LT(f.list->_VtxCurrentIdx, 1u << 16);
}

TEST(DrawListPainter, CornerFlagsRoundOnlyTheCornersNamed) {
  struct Case {
    Corners corners;
    bool square_top_left, square_bottom_right;
  };
  const Case cases[] = {{Corners::All, false, false},
                        {Corners::None, true, true},
                        {Corners::Top, false, true},
                        {Corners::BottomRight, true, false}};
  for (const auto& c : cases) {
    Frame f;
    DrawListPainter p(f.list, f.ui);
    p.rect_filled({{10, 10}, {50, 40}}, 8, WHITE, c.corners);
    EXPECT_EQ(f.has_corner({10, 10}), c.square_top_left) << static_cast<int>(c.corners);
    EXPECT_EQ(f.has_corner({50, 40}), c.square_bottom_right) << static_cast<int>(c.corners);
  }
}

// Radii of a millionth of a point made the toolkit divide by zero (a board's shadow had one):
// each shape with such a radius draws square, as its centre, or not at all.
TEST(DrawListPainter, TinyRadiiAndRoundingsDrawWithoutArcs) {
  const float tiny[] = {4.76837158e-07F, 1e-30F, 1e-6F, 0.009F};
  for (const float r : tiny) {
    SCOPED_TRACE(r);
    Frame f;
    DrawListPainter p(f.list, f.ui);
    p.rect_filled({{10, 10}, {50, 40}}, r, WHITE);
    EXPECT_TRUE(f.has_corner({10, 10}));  // square
    p.rect_stroke({{10, 10}, {50, 40}}, r, 1, WHITE);
    const int before = f.list->VtxBuffer.Size;
    p.circle_filled({100, 100}, r, WHITE);
    p.circle_stroke({100, 100}, r, 1, WHITE);
    p.arc({100, 100}, r, 0, 1, 1, WHITE);
    EXPECT_EQ(f.list->VtxBuffer.Size, before);
    p.path(Path{}.line_to({0, 0}).arc_to({20, 20}, r, 0, 1).line_to({40, 0}).close(), 1, WHITE,
           WHITE);
    EXPECT_GT(f.list->VtxBuffer.Size, before);
  }
}

// Arcs and paths: an arc stays on its circle, a closed path fills and strokes.
TEST(DrawListPainter, ArcsAndPathsFollowTheirSteps) {
  Frame f;
  DrawListPainter p(f.list, f.ui);
  p.arc({100, 100}, 20, 0, std::numbers::pi_v<float> / 2, 2, WHITE);
  const Rect arc = f.bounds();
  // A quarter from the right point clockwise to the bottom point.
  // (anti-aliased: the stroke's edge and half a point of fringe beyond the circle)
  EXPECT_NEAR(arc.max.x, 121.5, 1);
  EXPECT_NEAR(arc.max.y, 121.5, 1);
  EXPECT_GT(arc.min.x, 98);
  EXPECT_GT(arc.min.y, 98);
  const int before = f.list->VtxBuffer.Size;
  p.path(Path{}.line_to({200, 200}).line_to({240, 200}).line_to({240, 240}).close(), 0, TRANSPARENT,
         WHITE);
  const Rect fill = f.bounds(before);
  EXPECT_NEAR(fill.min.x, 200, 1.5);
  EXPECT_NEAR(fill.max.y, 240, 1.5);
  const int filled_only = f.list->VtxBuffer.Size - before;
  p.path(Path{}.line_to({200, 200}).line_to({240, 200}).line_to({240, 240}).close(), 1, WHITE,
         WHITE);
  EXPECT_GT(f.list->VtxBuffer.Size - before - filled_only, filled_only);
  // A step with a number that is not finite drops the whole path.
  const int kept = f.list->VtxBuffer.Size;
  p.path(Path{}.line_to({0, 0}).arc_to({5, 5}, NAN, 0, 1).close(), 1, WHITE, WHITE);
  EXPECT_EQ(f.list->VtxBuffer.Size, kept);
}

// Unfit numbers draw nothing; sizes beyond any screen are held to the limits.
TEST(DrawListPainter, UnfitNumbersAreSkippedAndHugeOnesClamped) {
  const std::function<void(Painter&)> skipped[] = {
      [](Painter& p) {
        p.rect_filled({{NAN, 0}, {10, 10}}, 0, WHITE);
      },
      [](Painter& p) {
        p.rect_filled({{10, 10}, {0, 0}}, 0, WHITE);
      },
      [](Painter& p) {
        p.rect_stroke({{0, 0}, {10, 10}}, 0, -1, WHITE);
      },
      [](Painter& p) {
        p.circle_filled({5, 5}, -3, WHITE);
      },
      [](Painter& p) {
        p.circle_stroke({5, 5}, INFINITY, 1, WHITE);
      },
      [](Painter& p) {
        p.line({0, 0}, {NAN, NAN}, 1, WHITE);
      },
      [](Painter& p) {
        p.arc({0, 0}, 5, 0, NAN, 1, WHITE);
      },
      [](Painter& p) {
        const Vec2 pts[] = {{0, 0}, {INFINITY, 0}, {0, 5}};
        p.convex_filled(pts, WHITE);
      },
      [](Painter& p) {
        p.text({NAN, 0}, FontRole::Body, 0, "x", WHITE);
      },
  };
  for (std::size_t i = 0; i < std::size(skipped); ++i) {
    Frame f;
    DrawListPainter p(f.list, f.ui);
    skipped[i](p);
    EXPECT_EQ(f.added(), 0) << "case " << i;
  }
  Frame f;
  DrawListPainter p(f.list, f.ui);
  p.rect_filled({{-1e9F, -1e9F}, {1e9F, 1e9F}}, 1e9F, WHITE);
  EXPECT_GE(f.bounds().min.x, -MAX_COORD - 1);
  EXPECT_LE(f.bounds().max.x, MAX_COORD + 1);
  const int before = f.list->VtxBuffer.Size;
  p.text({0, 0}, FontRole::Body, 1e6F, "M", WHITE);
  const Rect big = f.bounds(before);
  EXPECT_GT(big.height(), 0);
  EXPECT_LE(big.height(), MAX_TEXT_SIZE);
  // A negative or missing size is the role's.
  EXPECT_EQ(text_size_or_role(FontRole::Heading, -4), FONT_SIZES[3]);
  EXPECT_EQ(text_size_or_role(FontRole::Small, NAN), FONT_SIZES[2]);
  EXPECT_EQ(text_size_or_role(FontRole::Small, 9), 9);
}

// Text laid out in a box: right-aligned lines end at the box's right edge, wrapped lines stay in
// the box, a clip keeps every glyph inside it.
TEST(DrawListPainter, TextIsWrappedAlignedAndClipped) {
  Frame f;
  DrawListPainter p(f.list, f.ui);
  const float line = f.ui.text_pixels(FontRole::Body);
  const std::string words = "one two three four five six seven eight nine ten";
  const Vec2 whole = f.ui.measure_text(FontRole::Body, words);
  const float box = whole.x / 3;

  p.text({100, 100}, FontRole::Body, 0, "right", WHITE, {.width = 200, .align = Align::Right});
  EXPECT_NEAR(f.bounds().max.x, 300, 2.0);
  EXPECT_GT(f.bounds().min.x, 200);

  int before = f.list->VtxBuffer.Size;
  p.text({100, 200}, FontRole::Body, 0, words, WHITE, {.width = box, .wrap = true});
  Rect r = f.bounds(before);
  EXPECT_LE(r.max.x, 100 + box + 1);
  EXPECT_GE(r.height(), 2 * line);
  const Vec2 measured = f.ui.measure_text(FontRole::Body, words, 0, box);
  EXPECT_NEAR(measured.y, std::round(r.height() / line + 0.5F) * line, line);

  before = f.list->VtxBuffer.Size;
  const Rect clip{{100, 400}, {140, 410}};
  p.text({90, 395}, FontRole::Body, 0, words, WHITE, {.clip = clip});
  r = f.bounds(before);
  ASSERT_GT(f.list->VtxBuffer.Size, before);
  EXPECT_GE(r.min.x, clip.min.x - 0.01F);
  EXPECT_LE(r.max.x, clip.max.x + 0.01F);
  EXPECT_GE(r.min.y, clip.min.y - 0.01F);
  EXPECT_LE(r.max.y, clip.max.y + 0.01F);
}

// The one zoom rule: at zoom 2 the painter, measure_text and a widget agree on a text's width.
TEST(DrawListPainter, MeasuredTextIsTheWidgetsWidthAtAnyZoom) {
  for (float scale : {1.0F, 2.0F}) {
    Frame f(scale);
    EXPECT_EQ(f.ui.text_pixels(FontRole::Body), FONT_SIZES[0] * scale);
    const Vec2 measured = f.ui.measure_text(FontRole::Body, "Open record");
    button(f.ui, "Open record");
    const float widget = ImGui::GetItemRectSize().x - 2 * ImGui::GetStyle().FramePadding.x;
    EXPECT_NEAR(measured.x, widget, 0.01) << scale;
    EXPECT_NEAR(measured.y, ImGui::GetFontSize(), 0.01) << scale;
  }
}

// A 10 MB text in a small clip lays out only what shows.
TEST(DrawListPainter, AHugeTextCostsOnlyItsVisibleLines) {
  std::string huge;
  for (int i = 0; i < 200000; ++i) huge += "line of a very long comment\n";
  huge += std::string(4 << 20, 'x');
  Frame f;
  DrawListPainter p(f.list, f.ui);
  const auto start = std::chrono::steady_clock::now();
  p.text({0, 0}, FontRole::Body, 0, huge, WHITE,
         {.width = 300, .wrap = true, .clip = Rect{{0, 0}, {300, 100}}});
  const auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 50.0);
  EXPECT_GT(f.added(), 0);
}

// The headless stand-in keeps sizes and counts, and refuses what the real ones refuse.
TEST(FakeTextures, CountsUploadsAndRefusesUnfitPictures) {
  Context ui;
  auto& fake = dynamic_cast<FakeTextures&>(ui.textures());
  auto a = fake.upload({3, 2, std::vector<std::uint8_t>(24)});
  auto b = fake.upload({1, 1, std::vector<std::uint8_t>(4)});
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(fake.size_of(*a), (FakeTextures::Size{3, 2}));
  EXPECT_TRUE(fake.update(*a, {3, 2, std::vector<std::uint8_t>(24)}));
  EXPECT_EQ(fake.update(*a, {2, 3, std::vector<std::uint8_t>(24)}).error(),
            TextureError::SizeChanged);
  EXPECT_EQ(fake.upload({30000, 30000, {}}).error(), TextureError::TooLarge);
  EXPECT_EQ(fake.upload({0, 0, {}}).error(), TextureError::Empty);
  EXPECT_EQ(fake.upload({4, 4, std::vector<std::uint8_t>(63)}).error(), TextureError::ShortBuffer);
  fake.free(*a);
  fake.free(*a);
  EXPECT_EQ(fake.uploads(), 2);
  EXPECT_EQ(fake.updates(), 1);
  EXPECT_EQ(fake.frees(), 1);
  EXPECT_EQ(fake.count(), 1u);
  // A size whose byte count overflows is not mistaken for a short one that fits.
  EXPECT_EQ(picture_fault({65536, 65536, {}}, 1u << 20), TextureError::ShortBuffer);
}

}  // namespace
