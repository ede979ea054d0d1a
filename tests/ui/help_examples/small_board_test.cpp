// The board of a miniature window's board area: its stones painted with the window's pictures
// where it has them, as on the real board.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>

#include "support/draw_list_bytes.h"
#include "ui/board/stones.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/layout/paint.h"
#include "ui/help_examples/layout/pieces.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::anim {
namespace {

using tavro::testing::bytes_of;
using tavro::testing::ListBytes;

struct Frame {
  toolkit::Vec2 offset{0, 0};    // where the miniature lies, from (20, 20)
  toolkit::Vec2 size{620, 420};  // the miniature's size
  bool other_style = false;
  bool other_position = false;
  bool finer_circles = false;  // the toolkit's circles tessellated finer
  bool wide_atlas = false;     // the fonts baked again into an atlas of another width
  int pictures = 0;            // the stone pictures it paints with: none, the first set, the second
};

class SmallBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::apply_theme(ui, toolkit::InterfaceTheme::BlenderDark, std::nullopt, 1.0F);
    ui.make_current();
    circles = ImGui::GetStyle().CircleTessellationMaxError;
  }

  // The atlas baked again as wide as the frame asks, under the same texture.
  void bake(bool wide) {
    if (wide == wide_baked) return;
    ImFontAtlas* atlas = ui.atlas();
    atlas->TexDesiredWidth = wide ? 4096 : 0;
    ASSERT_TRUE(atlas->Build());
    atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
    wide_baked = wide;
  }

  // One frame of the areas of the demo layout, between two other shapes; the draw list it left.
  ListBytes frame(const Frame& f) {
    ui.make_current();
    ImGui::GetStyle().CircleTessellationMaxError = f.finer_circles ? circles / 3 : circles;
    bake(f.wide_atlas);
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImDrawList* list = ImGui::GetWindowDrawList();
    toolkit::DrawListPainter painter(list, ui);
    painter.rect_filled({{5, 5}, {60, 40}}, 3, toolkit::WHITE);
    board::BoardStyle style = theme;
    if (f.other_style) style.white_stone = toolkit::hex(0xd0d0ff);
    const game::NodeKey kept_node = demo.main_line[20];
    if (f.other_position) demo.main_line[20] = demo.main_line[19];
    board::StoneTextures* stones =
        f.pictures == 1 ? &first_pictures : (f.pictures == 2 ? &second_pictures : nullptr);
    const FigureContext context{style, classes, keys, user, false, stones};
    const kit::Measure measure = kit::measure_of(ui);
    const toolkit::Vec2 at{20 + f.offset.x, 20 + f.offset.y};
    const toolkit::Rect scene{at, {at.x + f.size.x, at.y + f.size.y}};
    const LayoutScene s{painter, context, measure, scene, colours, demo};
    MiniWindow w;
    w.mock.body = scene;
    w.mini = Mini{scene.min, MINI_SCALE};
    AreaLook look;
    look.labels = false;
    mock_areas(s, look, tree, lay_out(w, tree), scene);
    painter.line({0, 0}, {100, 100}, 2, toolkit::BLACK);
    demo.main_line[20] = kept_node;
    ListBytes out = bytes_of(list);
    ImGui::End();
    ui.end_headless_frame();
    return out;
  }
  toolkit::Context ui;
  float circles = 0;
  bool wide_baked = false;
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  Demo demo = demo::sample_game();
  SceneColours colours = scene_colours(toolkit::palette(toolkit::InterfaceTheme::BlenderDark));
  docking::DockTree tree = demo_layout();
  toolkit::FakeTextures textures;
  // Two sets of the window's stone pictures, uploaded under names of their own.
  board::StoneTextures first_pictures{&textures}, second_pictures{&textures};
};

// With the window's stone pictures the board's stones are pictures, as on the real board (a disc
// of corners for each stone without them); other pictures paint other stones.
TEST_F(SmallBoard, StonesArePaintedWithTheWindowsPictures) {
  // The commands drawn from another texture than the atlas (named 1): a command's second word.
  const auto textured_commands = [](const ListBytes& b) {
    std::size_t n = 0;
    for (const std::string& c : b.commands) {
      const std::size_t from = c.find(' ') + 1;
      n += c.substr(from, c.find(' ', from) - from) != "1" ? 1 : 0;
    }
    return n;
  };
  const ListBytes plain = frame({});
  const ListBytes pictured = frame({.pictures = 1});
  EXPECT_EQ(textured_commands(plain), 0u);
  EXPECT_GT(textured_commands(pictured), 0u);
  EXPECT_LT(pictured.vertices.size(), plain.vertices.size());

  EXPECT_TRUE(frame({.pictures = 1}) == pictured);
  const ListBytes other = frame({.pictures = 2});
  EXPECT_TRUE(other == frame({.pictures = 2}));
  EXPECT_FALSE(other == pictured);
}

}  // namespace
}  // namespace tavro::ui::help_examples::anim
