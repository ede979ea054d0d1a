// The board of a miniature window's board area kept between frames: a frame that appends the
// kept run leaves the same draw list as one that paints the board, and a board whose rectangle,
// style or position changed is painted again.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <vector>

#include "support/draw_list_bytes.h"
#include "ui/help/examples/kit/demo.h"
#include "ui/help/examples/layout/paint.h"
#include "ui/help/examples/layout/pieces.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/kept_run.h"
#include "ui/toolkit/theme.h"

namespace tavro::help::examples::anim {
namespace {

using tavro::testing::bytes_of;
using tavro::testing::ListBytes;

struct Frame {
  gui::Vec2 offset{0, 0};  // where the miniature lies, from (20, 20)
  bool keeping = true;     // the scene has a memory
  bool other_style = false;
  bool other_position = false;
};

class SmallBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::apply_theme(ui, gui::InterfaceTheme::BlenderDark, std::nullopt, 1.0F);
  }

  // One frame of the areas of the demo layout, between two other shapes; the draw list it left.
  ListBytes frame(const Frame& f) {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImDrawList* list = ImGui::GetWindowDrawList();
    gui::DrawListPainter painter(list, ui);
    painter.rect_filled({{5, 5}, {60, 40}}, 3, gui::WHITE);
    board::BoardStyle style = theme;
    if (f.other_style) style.white_stone = gui::hex(0xd0d0ff);
    const game::NodeKey kept_node = demo.main_line[20];
    if (f.other_position) demo.main_line[20] = demo.main_line[19];
    const FigureContext context{style, classes, keys, user, false};
    const kit::Measure measure = kit::measure_of(ui);
    const gui::Rect scene{{20 + f.offset.x, 20 + f.offset.y}, {640 + f.offset.x, 440 + f.offset.y}};
    const LayoutScene s{painter,
                        context,
                        measure,
                        scene,
                        colours,
                        demo,
                        f.keeping ? &ui.memory() : nullptr,
                        gui::id("small board test")};
    MiniWindow w;
    w.mock.body = scene;
    w.mini = Mini{scene.min, MINI_SCALE};
    AreaLook look;
    look.labels = false;
    mock_areas(s, look, tree, lay_out(w, tree), scene);
    painter.line({0, 0}, {100, 100}, 2, gui::BLACK);
    demo.main_line[20] = kept_node;
    ListBytes out = bytes_of(list);
    ImGui::End();
    ui.end_headless_frame();
    return out;
  }
  // How many boards were appended again so far.
  std::uint64_t repeated() {
    std::uint64_t n = 0;
    MiniWindow w;
    w.mock.body = {{20, 20}, {640, 440}};
    for (const auto& [key, r] : lay_out(w, tree)) {
      const gui::Id id = gui::id(
          gui::id(gui::id(gui::id("small board test"), "small board"), key.index), key.version);
      if (const auto* k = ui.memory().get<gui::KeptPaint>(id)) n += k->repeated;
    }
    return n;
  }

  gui::Context ui;
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  review::MoveClasses classes = review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  Demo demo = demo::sample_game();
  SceneColours colours = scene_colours(gui::palette(gui::InterfaceTheme::BlenderDark));
  docking::DockTree tree = demo_layout();
};

TEST_F(SmallBoard, AppendingTheKeptBoardIsPaintingIt) {
  const ListBytes first = frame({});
  EXPECT_EQ(repeated(), 0u);
  const ListBytes again = frame({});
  EXPECT_GE(repeated(), 1u);
  const ListBytes painted = frame({.keeping = false});
  EXPECT_TRUE(again == first);
  EXPECT_TRUE(again == painted);
  EXPECT_GT(first.vertices.size(), painted.vertices.size() / 2);
}

TEST_F(SmallBoard, AChangedPlaceStyleOrPositionPaintsAgain) {
  struct Case {
    const char* what;
    Frame changed;
  };
  for (const Case& c :
       {Case{"moved by a fraction", {.offset = {7.5F, 0.25F}}},
        Case{"scrolled", {.offset = {0, -40}}}, Case{"another white", {.other_style = true}},
        Case{"another position", {.other_position = true}}}) {
    (void)frame({});
    (void)frame({});  // kept and appended once
    const std::uint64_t before = repeated();
    const ListBytes changed = frame(c.changed);
    EXPECT_EQ(repeated(), before) << c.what;
    Frame plain = c.changed;
    plain.keeping = false;
    EXPECT_TRUE(changed == frame(plain)) << c.what;
    EXPECT_FALSE(changed == frame({.keeping = false})) << c.what;
    // The changed board kept in turn is appended on the next such frame, the same again.
    EXPECT_TRUE(frame(c.changed) == changed) << c.what;
    EXPECT_EQ(repeated(), before + 1) << c.what;
  }
}

}  // namespace
}  // namespace tavro::help::examples::anim
