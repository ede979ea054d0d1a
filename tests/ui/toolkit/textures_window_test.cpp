// Textures in a real window (under a display; CI runs it under xvfb-run): uploaded, drawn, read
// back from the frame and freed, on both renderers; pictures the card cannot take are refused
// before it sees them.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>

#include "support/scripted_window.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

tavro::ui::toolkit::WindowOptions options(int w, int h) {
  tavro::ui::toolkit::WindowOptions o;
  o.title = "textures";
  o.width = w;
  o.height = h;
  return o;
}

std::array<std::uint8_t, 4> pixel(const tavro::ui::toolkit::Picture& p, std::uint32_t x,
                                  std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * p.width + x) * 4;
  return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

TEST(TexturesWindow, UploadedDrawnUpdatedAndFreedOnBothRenderers) {
  for (auto renderer : {tavro::ui::toolkit::Renderer::OpenGl, tavro::ui::toolkit::Renderer::Gpu}) {
    SCOPED_TRACE(std::string(tavro::ui::toolkit::to_string(renderer)));
    auto opened = tavro::ui::toolkit::Host::open(options(400, 300), renderer);
    ASSERT_TRUE(opened) << opened.error();
    auto& host = **opened;
    tavro::ui::toolkit::Textures& textures = host.textures();
    EXPECT_GE(textures.max_side(), 2048u);
    auto red = textures.upload(gui_testing::solid(4, 4, {220, 30, 30, 255}));
    ASSERT_TRUE(red);
    auto half = textures.upload(gui_testing::solid(2, 2, {0, 0, 255, 128}));
    ASSERT_TRUE(half);
    EXPECT_EQ(textures.count(), 2u);

    std::optional<tavro::ui::toolkit::Picture> first;
    std::optional<tavro::ui::toolkit::Picture> second;
    gui_testing::ScriptedWindow app;
    app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
      // The window's contexts reach the host's textures.
      EXPECT_EQ(&ui.textures(), &textures);
      tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
      p.image(*red, {{40, 40}, {140, 140}}, {{0, 0}, {1, 1}}, tavro::ui::toolkit::WHITE);
      p.rect_filled({{200, 40}, {300, 140}}, 0, tavro::ui::toolkit::WHITE);
      p.image(*half, {{200, 40}, {300, 140}}, {{0, 0}, {1, 1}}, tavro::ui::toolkit::WHITE);
      if (frame == 1) {
        ui.push_command(tavro::ui::toolkit::command::Screenshot{
            [&](tavro::ui::toolkit::Picture s) { first = std::move(s); }});
      }
      if (frame == 2) {
        // Replaced in place: the same id shows green from now on.
        EXPECT_TRUE(textures.update(*red, gui_testing::solid(4, 4, {30, 200, 30, 255})));
      }
      if (frame == 3) {
        ui.push_command(tavro::ui::toolkit::command::Screenshot{
            [&](tavro::ui::toolkit::Picture s) { second = std::move(s); }});
      }
      if (frame == 4) ui.push_command(tavro::ui::toolkit::command::Close{});
      ui.request_repaint();
    };
    host.run(app);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const auto r = pixel(*first, 90, 90);
    EXPECT_GT(r[0], 200);
    EXPECT_LT(r[1], 60);
    // Straight alpha over white: half blue.
    const auto b = pixel(*first, 250, 90);
    EXPECT_NEAR(b[0], 127, 12);
    EXPECT_GT(b[2], 240);
    const auto g = pixel(*second, 90, 90);
    EXPECT_LT(g[0], 60);
    EXPECT_GT(g[1], 180);

    textures.free(*red);
    textures.free(*red);  // twice: ignored
    EXPECT_EQ(textures.count(), 1u);
    EXPECT_EQ(textures.update(*red, gui_testing::solid(4, 4, {0, 0, 0, 255})).error(),
              tavro::ui::toolkit::TextureError::Unknown);
    textures.free(*half);
    EXPECT_EQ(textures.count(), 0u);
  }
}

// How OpenGL samples a texture: its filters and what lies past its edges.
std::array<GLint, 4> sampling_of(GLuint texture) {
  GLint last = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
  glBindTexture(GL_TEXTURE_2D, texture);
  std::array<GLint, 4> s{};
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &s[0]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &s[1]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s[2]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &s[3]);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
  return s;
}

GLuint gl_texture(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
}

// A picture drawn larger than its pixels takes no colour from its opposite edge, and the font
// atlas is sampled as pictures are (a software driver compiles a shader for each way of sampling).
TEST(TexturesWindow, PicturesAndTheAtlasAreSampledAlikeClampedAtTheirEdges) {
  auto opened =
      tavro::ui::toolkit::Host::open(options(300, 200), tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  // Red on the left, blue on the right, drawn 100 times as wide.
  tavro::ui::toolkit::Picture halves{2, 1, {220, 30, 30, 255, 30, 30, 220, 255}};
  auto picture = host.textures().upload(halves);
  ASSERT_TRUE(picture);
  std::optional<tavro::ui::toolkit::Picture> shot;
  std::optional<std::array<GLint, 4>> atlas;
  std::optional<std::array<GLint, 4>> of_picture;
  gui_testing::ScriptedWindow app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    p.image(*picture, {{50, 50}, {250, 150}}, {{0, 0}, {1, 1}}, tavro::ui::toolkit::WHITE);
    p.text({10, 160}, tavro::ui::toolkit::FontRole::Body, 0, "Komi 6.5", tavro::ui::toolkit::WHITE);
    // The atlas is on the card once the first frame is drawn.
    if (frame == 0) {
      ui.request_repaint();
      return;
    }
    atlas = sampling_of(gl_texture(ImGui::GetIO().Fonts->TexID));
    of_picture = sampling_of(gl_texture(*picture));
    ui.push_command(tavro::ui::toolkit::command::Screenshot{
        [&](tavro::ui::toolkit::Picture s) { shot = std::move(s); }});
    ui.push_command(tavro::ui::toolkit::command::Close{});
  };
  host.run(app);
  ASSERT_TRUE(shot);
  ASSERT_TRUE(atlas);
  ASSERT_TRUE(of_picture);
  EXPECT_EQ(*atlas, *of_picture);
  EXPECT_EQ((*of_picture)[2], GL_CLAMP_TO_EDGE);
  EXPECT_EQ((*of_picture)[3], GL_CLAMP_TO_EDGE);
  struct Case {
    std::uint32_t x;
    std::array<std::uint8_t, 3> rgb;
  };
  // The outermost columns are their own half's colour, as is the middle of each texel.
  for (const Case& c : {Case{50, {220, 30, 30}}, Case{100, {220, 30, 30}}, Case{200, {30, 30, 220}},
                        Case{249, {30, 30, 220}}}) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    const auto got = pixel(*shot, c.x, 100);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.rgb[i], 3) << i;
  }
  host.textures().free(*picture);
}

// Refused with an error, never a card error: empty, larger than the card's limit, short of
// pixels, or an update of another size.
TEST(TexturesWindow, PicturesTheCardCannotTakeAreRefused) {
  for (auto renderer : {tavro::ui::toolkit::Renderer::OpenGl, tavro::ui::toolkit::Renderer::Gpu}) {
    SCOPED_TRACE(std::string(tavro::ui::toolkit::to_string(renderer)));
    auto opened = tavro::ui::toolkit::Host::open(options(200, 200), renderer);
    ASSERT_TRUE(opened) << opened.error();
    tavro::ui::toolkit::Textures& textures = (*opened)->textures();
    const std::uint32_t over = textures.max_side() + 1;
    struct Case {
      const char* name;
      tavro::ui::toolkit::Picture picture;
      tavro::ui::toolkit::TextureError error;
    };
    const Case cases[] = {
        {"0x0", {0, 0, {}}, tavro::ui::toolkit::TextureError::Empty},
        {"0 wide", {0, 8, std::vector<std::uint8_t>(32)}, tavro::ui::toolkit::TextureError::Empty},
        {"30000x30000", {30000, 30000, {}}, tavro::ui::toolkit::TextureError::TooLarge},
        {"one past the limit", {over, 1, {}}, tavro::ui::toolkit::TextureError::TooLarge},
        {"short buffer",
         {16, 16, std::vector<std::uint8_t>(16 * 16 * 4 - 1)},
         tavro::ui::toolkit::TextureError::ShortBuffer},
    };
    for (const auto& c : cases) {
      auto t = textures.upload(c.picture);
      ASSERT_FALSE(t) << c.name;
      EXPECT_EQ(t.error(), c.error) << c.name;
    }
    auto t = textures.upload(gui_testing::solid(8, 8, {1, 2, 3, 255}));
    ASSERT_TRUE(t);
    EXPECT_EQ(textures.update(*t, gui_testing::solid(9, 8, {1, 2, 3, 255})).error(),
              tavro::ui::toolkit::TextureError::SizeChanged);
    EXPECT_EQ(textures.update(*t, {8, 8, std::vector<std::uint8_t>(10)}).error(),
              tavro::ui::toolkit::TextureError::ShortBuffer);
    EXPECT_EQ(textures.count(), 1u);
  }
}

// Figure: a 256×256 upload (median of 20, CPU time on the interface thread).
TEST(Figures, TextureUpload256) {
  for (auto renderer : {tavro::ui::toolkit::Renderer::OpenGl, tavro::ui::toolkit::Renderer::Gpu}) {
    auto opened = tavro::ui::toolkit::Host::open(options(200, 200), renderer);
    ASSERT_TRUE(opened) << opened.error();
    tavro::ui::toolkit::Textures& textures = (*opened)->textures();
    const tavro::ui::toolkit::Picture picture = gui_testing::solid(256, 256, {10, 20, 30, 255});
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
      const auto start = std::chrono::steady_clock::now();
      auto t = textures.upload(picture);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      ASSERT_TRUE(t);
      textures.free(*t);
    }
    std::sort(ms.begin(), ms.end());
    std::cout << "FIGURE texture_upload_256 renderer=" << tavro::ui::toolkit::to_string(renderer)
              << " median_ms=" << ms[ms.size() / 2] << "\n";
    EXPECT_LT(ms[ms.size() / 2], 20.0);
  }
}

}  // namespace
