// The areas pass through whole frames: what the main window draws of its layout, and what the
// pointer does with it.
#include <gtest/gtest.h>
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#include "app/layout/area_state.h"
#include "app/layout/gesture_state.h"
#include "app/settings_window/theme_preview_state.h"
#include "docking/experience.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/build_kind.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/dock/background_math.h"
#include "ui/frame/scenes.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/panels/registry/registry.h"
#include "ui/shell/app_sink.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"
#include "ui/toolkit/contrast.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/theme.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wduplicated-branches"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tavro::ui::dock {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

docking::MessageLookup lookup() {
  return [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  };
}

class DockDraw : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    // The engine status popover that opens by itself without an engine covers the top right.
    g.frame();
    g.ui_states().status.close_popover = true;
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  docking::DockTree& tree() { return app().windows().main_tree(); }
  const dock::WindowAreaRects& table() {
    return *g.ui_states().dock.frame.rects_of(docking::WindowRef::main());
  }
  // The screen rectangle of an area's body, from the access tree.
  toolkit::Rect body_of(EditorKind kind) { return body_of(Editor::of(kind)); }
  toolkit::Rect body_of(const Editor& editor) {
    const auto* node = g.find(toolkit::Role::Group, docking::area_label(editor, lookup()));
    EXPECT_NE(node, nullptr) << g.painter_text();
    return node ? node->bounds : toolkit::Rect{};
  }
};

TEST_F(DockDraw, EveryAreaOfTheLayoutGetsOneBodyAtItsRectangle) {
  ASSERT_NE(g.ui_states().dock.frame.rects_of(docking::WindowRef::main()), nullptr);
  const auto& rects = table().rects;
  EXPECT_EQ(rects.leaves.size(), tree().leaf_count());
  const toolkit::Rect board = body_of(EditorKind::board);
  const toolkit::Rect moves = body_of(EditorKind::moves);
  // The access tree's rectangles are the layout's, moved to where the window's areas begin.
  for (const auto& l : rects.leaves) {
    const auto* leaf = tree().leaf(l.key);
    ASSERT_NE(leaf, nullptr);
    const toolkit::Rect body = body_of(leaf->editor);
    EXPECT_NEAR(body.width(), l.rect.width(), 0.01) << leaf->editor.id();
    EXPECT_NEAR(body.height(), l.rect.height(), 0.01) << leaf->editor.id();
    // Offsets between bodies are the offsets between their layout rectangles.
    const auto board_leaf = *tree().find_editor(Editor::of(EditorKind::board));
    for (const auto& b : rects.leaves) {
      if (!(b.key == board_leaf)) continue;
      EXPECT_NEAR(body.min.x - board.min.x, l.rect.min.x - b.rect.min.x, 0.01);
      EXPECT_NEAR(body.min.y - board.min.y, l.rect.min.y - b.rect.min.y, 0.01);
    }
  }
  // Gaps between areas: the board and the moves table do not touch.
  EXPECT_TRUE(board.max.x < moves.min.x || moves.max.x < board.min.x || board.max.y < moves.min.y ||
              moves.max.y < board.min.y);
  // Each stub body shows its panel title (the board draws its board instead); the menu bar is
  // in the window's own layer.
  for (const auto& l : rects.leaves) {
    const auto* leaf = tree().leaf(l.key);
    if (leaf != nullptr && !panels::registry::has_body(leaf->editor.kind)) {
      EXPECT_TRUE(g.painted(docking::editor_title(leaf->editor, lookup()))) << leaf->editor.id();
    }
  }
}

TEST_F(DockDraw, EveryStandardLayoutDrawsOneBodyPerArea) {
  for (const auto e : docking::ALL_EXPERIENCES) {
    SCOPED_TRACE(static_cast<int>(e));
    tree() = docking::standard_layout(e);
    g.frames(3);
    ASSERT_NE(g.ui_states().dock.frame.rects_of(docking::WindowRef::main()), nullptr);
    EXPECT_EQ(table().rects.leaves.size(), tree().leaf_count());
    for (const auto& l : table().rects.leaves) {
      const auto* leaf = tree().leaf(l.key);
      ASSERT_NE(leaf, nullptr);
      EXPECT_NEAR(body_of(leaf->editor).width(), l.rect.width(), 0.01) << leaf->editor.id();
    }
  }
}

TEST_F(DockDraw, AKindReachesItsBodyElseTheStub) {
  EXPECT_TRUE(panels::registry::has_body(EditorKind::blank));
  EXPECT_TRUE(panels::registry::has_body(EditorKind::board));
  EXPECT_TRUE(panels::registry::has_body(EditorKind::chart));
  // A blank area shows the hint, not its title.
  const auto key = *tree().find_editor(Editor::of(EditorKind::summary));
  tree().leaf(key)->editor = Editor::of(EditorKind::blank);
  g.frame();
  EXPECT_TRUE(g.painted(i18n::tr("board-blank-hint"))) << g.painter_text();
  EXPECT_FALSE(g.painted(i18n::tr("areas-summary")));
}

TEST_F(DockDraw, TheTargetedAreaFollowsThePointerButNotUnderAContextMenu) {
  const toolkit::Rect board = body_of(EditorKind::board);
  const toolkit::Rect chart = body_of(EditorKind::chart);
  g.move(board.center());
  g.frame();
  const auto board_key = *tree().find_editor(Editor::of(EditorKind::board));
  const auto chart_key = *tree().find_editor(Editor::of(EditorKind::chart));
  EXPECT_EQ(app().windows().targeted->key, board_key);
  // A right click opens the area menu over the board; the pointer then crosses the chart.
  g.click_at(board.center(), toolkit::PointerButton::Secondary);
  ASSERT_TRUE(g.ui().popup_open());
  g.move(chart.center());
  g.frames(2);
  EXPECT_EQ(app().windows().targeted->key, board_key);
  // A right click beside the open menu only closes it (the backdrop keeps it from the chart); the
  // next one on the chart retargets.
  g.click_at(chart.center(), toolkit::PointerButton::Secondary);
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_EQ(app().windows().targeted->key, board_key);
  g.click_at(chart.center(), toolkit::PointerButton::Secondary);
  EXPECT_EQ(app().windows().targeted->key, chart_key);
}

TEST_F(DockDraw, AGapDragIsOneUndoStepAndStopsAtTheMinimum) {
  // The gap between the chart and the areas below it (a split one above the other).
  const toolkit::Rect chart = body_of(EditorKind::chart);
  const toolkit::Vec2 gap{chart.center().x, chart.max.y + 1.4F};
  const auto steps = app().view().layout_history().undo_size();
  g.drag(gap, {gap.x, chart.min.y - 200}, 6);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 1);
  const toolkit::Rect squeezed = body_of(EditorKind::chart);
  // Stops where its side of the split keeps its minimum.
  EXPECT_GE(squeezed.height(), docking::MIN_AREA_SIZE - 0.01F);
  EXPECT_LT(squeezed.height(), docking::ROOM_LIMIT + 0.01F);
  g.press("Ctrl+Z");
  g.frames(2);
  EXPECT_NEAR(body_of(EditorKind::chart).height(), chart.height(), 0.5);
  // A press on the gap without a move changes nothing and records nothing.
  const auto now = app().view().layout_history().undo_size();
  g.click_at(gap);
  EXPECT_EQ(app().view().layout_history().undo_size(), now);
}

// A corner shows the crosshair, the middle of the area does not.
TEST_F(DockDraw, ACornerShowsTheCrosshair) {
  const toolkit::Rect summary = body_of(EditorKind::summary);
  const toolkit::Vec2 corner{summary.min.x + 2, summary.min.y + 2};
  g.move({summary.center().x, summary.center().y});
  g.frames(2);
  EXPECT_NE(g.ui().cursor(), toolkit::Cursor::ResizeAll);
  g.move(corner);
  g.frames(2);
  EXPECT_EQ(g.ui().cursor(), toolkit::Cursor::ResizeAll);
  const auto summary_key = *tree().find_editor(Editor::of(EditorKind::summary));
  EXPECT_EQ(app().windows().targeted->key, summary_key);
}

// While one corner is dragged, the corners the pointer passes over do not react: the gesture
// keeps its area and no second gesture starts.
TEST_F(DockDraw, NoOtherCornerReactsDuringADrag) {
  const toolkit::Rect summary = body_of(EditorKind::summary);
  const toolkit::Rect chart = body_of(EditorKind::chart);
  const auto summary_key = *tree().find_editor(Editor::of(EditorKind::summary));
  const toolkit::Vec2 corner{summary.min.x + 2, summary.min.y + 2};
  g.move(corner);
  g.frame();
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, corner, {}});
  g.frame();
  for (int s = 1; s <= 3; ++s) {
    g.move({corner.x + 10.0F * static_cast<float>(s), corner.y + 10.0F * static_cast<float>(s)});
    g.frame();
  }
  ASSERT_TRUE(app().view().layout().states().area_gesture.gesture.armed);
  // Across the chart's corners, top left and bottom right.
  for (const toolkit::Vec2 p : {toolkit::Vec2{chart.min.x + 2, chart.min.y + 2},
                                toolkit::Vec2{chart.max.x - 2, chart.max.y - 2},
                                toolkit::Vec2{chart.center().x, chart.center().y}}) {
    g.move(p);
    g.frames(2);
    const auto& armed = app().view().layout().states().area_gesture.gesture.armed;
    ASSERT_TRUE(armed);
    EXPECT_EQ(armed->key, summary_key);
  }
  g.press("Escape");
  g.frame();
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, chart.center(), {}});
  g.frames(2);
  EXPECT_FALSE(app().view().layout().states().area_gesture.gesture.armed);
}

TEST_F(DockDraw, TheRestoreStripBringsEveryAreaBackWithOneHistoryOffer) {
  const auto chart_key = *tree().find_editor(Editor::of(EditorKind::chart));
  tree().toggle_maximize(chart_key);
  g.frames(2);
  const std::string restore = i18n::tr("areas-restore");
  ASSERT_TRUE(g.painted(restore)) << g.painter_text();
  EXPECT_EQ(table().rects.leaves.size(), 1U);
  // The button sits at the top right, the area below it.
  const auto at = *g.painted_at(restore);
  const toolkit::Rect chart = body_of(EditorKind::chart);
  EXPECT_GT(at.min.x, chart.center().x);
  EXPECT_GT(chart.min.y, at.max.y);
  // The corners of the maximized area are dead.
  g.move({chart.min.x + 2, chart.min.y + 2});
  g.frames(2);
  EXPECT_NE(g.ui().cursor(), toolkit::Cursor::ResizeAll);
  ASSERT_TRUE(g.click(toolkit::Role::Button, restore));
  EXPECT_FALSE(tree().zoomed());
  g.frame();
  EXPECT_EQ(table().rects.leaves.size(), tree().leaf_count());
  EXPECT_FALSE(g.painted(restore));
}

TEST_F(DockDraw, ThePanelSubmenuChangesTheKindAsOneUndoStep) {
  const toolkit::Rect summary = body_of(EditorKind::summary);
  const auto key = *tree().find_editor(Editor::of(EditorKind::summary));
  const auto steps = app().view().layout_history().undo_size();
  g.click_at(summary.center(), toolkit::PointerButton::Secondary);
  g.frame();  // a menu shows from its second frame
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-panel"))) << g.painter_text();
  g.frames(2);
  // Resting on a row previews it and changes nothing.
  const auto players_row = g.painted_at(i18n::tr("areas-game-info"));
  ASSERT_TRUE(players_row) << g.painter_text();
  g.move(players_row->center());
  g.frames(2);
  EXPECT_EQ(tree().leaf(key)->editor, Editor::of(EditorKind::summary));
  ASSERT_TRUE(g.ui_states().dock.frame.editor_preview);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps);
  g.click_at(players_row->center());
  g.frame();
  EXPECT_EQ(tree().leaf(key)->editor, Editor::of(EditorKind::game_info));
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 1);
  EXPECT_FALSE(g.ui().popup_open());
  g.frame();
  EXPECT_FALSE(g.ui_states().dock.frame.editor_preview);
}

TEST_F(DockDraw, TheBoardsThemeAndCandidateTextSubmenusPreviewAndStore) {
  const toolkit::Rect board = body_of(EditorKind::board);
  g.click_at(board.center(), toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-theme"))) << g.painter_text();
  g.frames(2);
  // The Stones row of the Theme submenu, not the dead-stones checkbox of the menu itself.
  const auto stones =
      std::find_if(g.painted_runs().begin(), g.painted_runs().end(),
                   [](const auto& r) { return r.text == i18n::tr("board-menu-stones"); });
  ASSERT_NE(stones, g.painted_runs().end()) << g.painter_text();
  g.click_at(stones->bounds.center());
  g.frames(2);
  // Resting on Glossy previews it on the boards and stores nothing.
  const auto glossy = g.painted_at(i18n::tr("settings-theme-stone-glossy"));
  ASSERT_TRUE(glossy) << g.painter_text();
  g.move(glossy->center());
  g.frames(2);
  const auto& previewed = app().view().settings_window().theme_preview().display;
  ASSERT_TRUE(previewed);
  EXPECT_EQ(previewed->stone_theme, "glossy");
  EXPECT_EQ(app().view().settings().display.stone_theme, "worn");
  const auto flat = g.painted_at(i18n::tr("settings-theme-stone-flat"));
  ASSERT_TRUE(flat);
  g.click_at(flat->center());
  g.frames(2);
  EXPECT_EQ(app().view().settings().display.stone_theme, "flat");
  EXPECT_FALSE(g.ui().popup_open()) << "a click closes the whole menu";
  g.frames(2);
  EXPECT_FALSE(app().view().settings_window().theme_preview().display);
  // Candidate Text › Line 1 › None.
  g.click_at(board.center(), toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-candidate-text"))) << g.painter_text();
  g.frames(2);
  ASSERT_TRUE(g.click_text(i18n::tr("settings-board-slot-line-1"))) << g.painter_text();
  g.frames(2);
  ASSERT_TRUE(g.click_text(i18n::tr("settings-board-field-none"))) << g.painter_text();
  g.frames(2);
  const auto& text = app().view().settings().analysis.candidate_text;
  EXPECT_EQ(text.line1, settings::TextField::None);
  EXPECT_EQ(text.line2, settings::TextField::Visits) << "the other slots stay";
  EXPECT_FALSE(g.ui().popup_open());
}

// The hand shows over a button an area's body draws, never over the body itself (the board and
// the chart's plot choose their own shapes).
TEST_F(DockDraw, TheHandShowsOverButtonsInABodyNotOverTheBody) {
  for (const EditorKind kind : {EditorKind::board, EditorKind::chart}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const toolkit::Rect body = body_of(kind);
    g.move({body.center().x, body.max.y - body.height() / 4});
    g.frames(2);
    EXPECT_NE(g.ui().cursor(), toolkit::Cursor::Hand);
  }
  const toolkit::Rect controls = body_of(EditorKind::move_controls);
  std::optional<toolkit::Rect> button;
  for (const auto& w : g.ui().widgets()) {
    // Wholly inside: a taller shelf above may reach down into the controls, cut off there.
    if (w.click && !w.drag && w.enabled && controls.contains(w.rect.min) &&
        controls.contains(w.rect.max) && w.rect.width() < controls.width() / 2) {
      button = w.rect;
      break;
    }
  }
  ASSERT_TRUE(button) << "no enabled button in the move controls";
  g.move(button->center());
  g.frames(2);
  EXPECT_EQ(g.ui().cursor(), toolkit::Cursor::Hand);
}

// The textures the last frame drew with, the font atlas's left out.
std::set<ImTextureID> textures_drawn(GuiHarness& g) {
  g.ui().make_current();
  std::set<ImTextureID> out;
  const ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return out;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) {
      if (cmd.TextureId != ImGui::GetIO().Fonts->TexID) out.insert(cmd.TextureId);
    }
  }
  return out;
}

// The colours of the frame's vertices (ImGui's packed straight alpha).
std::set<ImU32> colours_drawn(GuiHarness& g) {
  g.ui().make_current();
  std::set<ImU32> out;
  const ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return out;
  for (int i = 0; i < data->CmdListsCount; ++i)
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) out.insert(v.col);
  return out;
}

// Over the window's background of one opaque colour, the areas' translucent background is painted
// as the opaque colour it makes there (the same pixels, and the window's drawing leaves out what
// lies under it); over a picture it stays translucent, as the picture must show through.
TEST_F(DockDraw, AreasOverAPlainWindowArePaintedInTheOpaqueColourTheyMakeThere) {
  const auto colors = toolkit::theme_colors(g.ui());
  const auto area_colour = [&] {
    const auto& display = app().view().settings().display;
    return background_color(app::layout::to_docking_background(display.panel_background).color,
                            display.panel_background.opacity, colors.panel_fill);
  };
  const toolkit::Color translucent = area_colour();
  ASSERT_LT(translucent.a, 255);
  const toolkit::Color window = background_color(std::nullopt, 1.0F, colors.window_fill);
  ASSERT_EQ(window.a, 255);
  const ImU32 opaque = toolkit::to_imgui(toolkit::over(translucent, window));
  g.frames(2);
  EXPECT_TRUE(colours_drawn(g).contains(opaque));
  EXPECT_FALSE(colours_drawn(g).contains(toolkit::to_imgui(translucent)));

  // A colour of the user's for the areas: the same.
  app().change_settings(
      [&](settings::Settings& s) { s.display.panel_background.color = "#2e3440"; });
  g.frames(2);
  const toolkit::Color chosen = area_colour();
  EXPECT_TRUE(colours_drawn(g).contains(toolkit::to_imgui(toolkit::over(chosen, window))));
  EXPECT_FALSE(colours_drawn(g).contains(toolkit::to_imgui(chosen)));

  // A picture behind the window's areas, or a window's colour that lets the clear one through.
  const auto dir = g.harness().write_file("keep", "").parent_path();
  toolkit::Picture wood{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 180)};
  ASSERT_FALSE(frame::scenes::write_png(wood, dir / "wood.png"));
  app().change_settings([&](settings::Settings& s) {
    s.display.window_background.image = settings::ImageSource{dir / "wood.png"};
  });
  g.frames(2);
  EXPECT_TRUE(colours_drawn(g).contains(toolkit::to_imgui(chosen)));
  app().change_settings([&](settings::Settings& s) {
    s.display.window_background.image.reset();
    s.display.window_background.opacity = 0.5F;
  });
  g.frames(2);
  EXPECT_TRUE(colours_drawn(g).contains(toolkit::to_imgui(chosen)));
}

TEST_F(DockDraw, BackgroundPicturesAreUploadedOnceAndDrawnAndAFailureIsToldOnce) {
  const auto dir = g.harness().write_file("keep", "").parent_path();
  toolkit::Picture wood{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 180)};
  ASSERT_FALSE(frame::scenes::write_png(wood, dir / "wood.png"));
  app().change_settings([&](settings::Settings& s) {
    s.display.panel_background.image = settings::ImageSource{dir / "wood.png"};
    s.display.window_background.image = settings::ImageSource{dir / "wood.png"};
    s.display.window_background.tile = true;
  });
  auto& textures = dynamic_cast<toolkit::FakeTextures&>(g.ui().textures());
  const int before = textures.uploads();
  // Tiled and covering are two textures; every area draws the covering one.
  ASSERT_TRUE(g.frames_until([&] { return textures_drawn(g).size() == 2; }, 500));
  EXPECT_EQ(textures.uploads(), before + 2);
  g.frames(5);
  EXPECT_EQ(textures.uploads(), before + 2);

  // A file that is not there: the colour stays, one notice.
  app().change_settings([&](settings::Settings& s) {
    s.display.panel_background.image = settings::ImageSource{dir / "gone.png"};
  });
  ASSERT_TRUE(g.frames_until(
      [&] { return app().view().notices().count("areas-background-failed") == 1; }, 500));
  const auto next = app().view().notices().next_id();
  g.frames(10);
  EXPECT_EQ(app().view().notices().next_id(), next);
  EXPECT_EQ(textures_drawn(g).size(), 1U);  // the window's tiles only
}

// A 4000x3000 JPEG as every panel's background: it is read and decoded away from the frames, so
// none of them takes more than 8 ms of the interface thread's time while it loads (a sanitizer
// build's budget: support/build_kind.h).
TEST(DockDrawPictures, ALargeJpegLoadsWithoutALongFrame) {
  gui_testing::GuiOptions o;
  o.read_text = false;
  GuiHarness g(o);
  g.frames(10);
  const auto dir = g.harness().write_file("keep", "").parent_path();
  const auto jpeg = dir / "large.jpg";
  {
    constexpr int W = 4000, H = 3000;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(W) * H * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i * 7) % 251);
    ASSERT_NE(stbi_write_jpg(jpeg.c_str(), W, H, 3, rgb.data(), 80), 0);
  }
  const auto cpu_ms = bench_timing::thread_cpu_ms;
  double plain = 0;  // the longest frame without the picture
  for (int i = 0; i < 20; ++i) {
    const double before = cpu_ms();
    g.frame();
    plain = std::max(plain, cpu_ms() - before);
  }
  g.app().change_settings([&](settings::Settings& s) {
    s.display.panel_background.image = settings::ImageSource{jpeg};
  });
  // The frames while the file is read and decoded, then the one that hands the pixels to the
  // window (here the bench's stand-in textures, which copy them) and draws them.
  double longest = 0, arrival = 0;
  int frames = 0;
  bool drawn = false;
  for (; frames < 4000 && !drawn; ++frames) {
    const double before = cpu_ms();
    g.frame();
    const double took = cpu_ms() - before;
    drawn = textures_drawn(g).size() == 1;
    if (drawn) {
      arrival = took;
    } else {
      longest = std::max(longest, took);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ASSERT_TRUE(drawn) << "the picture never arrived";
  std::printf(
      "4000x3000 JPEG: %d frames while it loaded, the longest %.2f ms, the arrival frame "
      "%.2f ms; without it %.2f ms\n",
      frames, longest, arrival, plain);
  EXPECT_LE(longest, gui_testing::frame_budget_ms(8.0, plain))
      << "the longest frame while the picture loaded";
}

// The Area submenu's command rows act on the area whose menu was used; Focus Mode only on a
// board, Fixed Size keeps the menu open; the board's Orientation submenu turns the view and offers
// Reset View once it is turned.
class AreaMenu : public DockDraw {
 protected:
  void open_area_menu(EditorKind kind, const std::string& submenu) {
    g.click_at(body_of(kind).center(), toolkit::PointerButton::Secondary);
    g.frame();
    ASSERT_TRUE(g.click_text(submenu)) << g.painter_text();
    g.frames(2);
  }
  const toolkit::AccessNode* row(keymap::Action a) {
    return g.find(toolkit::Role::MenuItem, keymap::label(a).name);
  }
};

TEST_F(AreaMenu, AreaRowsActOnTheirAreaAndFixedSizeKeepsTheMenuOpen) {
  open_area_menu(EditorKind::summary, i18n::tr("board-menu-area"));
  ASSERT_NE(row(keymap::Action::MaximizeArea), nullptr) << g.painter_text();
  EXPECT_EQ(row(keymap::Action::FocusMode), nullptr);
  EXPECT_FALSE(g.painted(i18n::tr("board-menu-orientation")));
  const auto summary = *tree().find_editor(Editor::of(EditorKind::summary));
  ASSERT_TRUE(
      g.click(toolkit::Role::MenuItem, keymap::label(keymap::Action::ToggleFixedSize).name));
  g.frame();
  EXPECT_TRUE(g.ui().popup_open());
  EXPECT_EQ(app().windows().targeted, (docking::AreaRef{docking::WindowRef::main(), summary}));
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, keymap::label(keymap::Action::MaximizeArea).name));
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_TRUE(tree().zoomed());
}

// Help on This Panel carries the help icon in the rows' icon slot at its left, and opens the
// help at the panel's page.
TEST_F(AreaMenu, TheHelpRowShowsTheHelpIconAndOpensTheHelp) {
  g.click_at(body_of(EditorKind::summary).center(), toolkit::PointerButton::Secondary);
  g.frames(2);
  const auto text = g.painted_at(i18n::tr("areas-menu-help"));
  ASSERT_TRUE(text) << g.painter_text();
  ASSERT_NE(g.find(toolkit::Role::MenuItem, i18n::tr("areas-menu-help")), nullptr);
  // Shapes drawn in the text colour in the slot before the name (its glyphs start at the name).
  g.ui().make_current();
  const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
  const float slot = menus::SLOT;
  int shapes = 0;
  const ImDrawData* data = ImGui::GetDrawData();
  ASSERT_NE(data, nullptr);
  for (int l = 0; l < data->CmdListsCount; ++l) {
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      if (v.col != ink) continue;
      if (v.pos.x >= text->min.x - slot - 12 && v.pos.x < text->min.x &&
          v.pos.y >= text->min.y - 4 && v.pos.y <= text->max.y + 4)
        ++shapes;
    }
  }
  EXPECT_GT(shapes, 8);
  ASSERT_TRUE(g.click_text(i18n::tr("areas-menu-help")));
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_TRUE(app().view().window_open(app::core::WindowId::Help));
}

TEST_F(AreaMenu, ABoardOffersFocusMode) {
  open_area_menu(EditorKind::board, i18n::tr("board-menu-area"));
  EXPECT_NE(row(keymap::Action::FocusMode), nullptr) << g.painter_text();
}

TEST_F(AreaMenu, ABoardsOrientationSubmenuTurnsTheView) {
  open_area_menu(EditorKind::board, i18n::tr("board-menu-orientation"));
  ASSERT_NE(row(keymap::Action::ResetView), nullptr) << g.painter_text();
  const toolkit::Id reset = row(keymap::Action::ResetView)->id;
  for (const auto& w : g.ui().widgets()) {
    if (w.id == reset) {
      EXPECT_FALSE(w.enabled);
    }
  }
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, keymap::label(keymap::Action::RotateView).name));
  g.frames(2);
  EXPECT_EQ(app().view().board_view().orientation.turns, 1);
}

}  // namespace
}  // namespace tavro::ui::dock

namespace tavro::ui::menus {
namespace {
using docking::Editor;
using docking::EditorKind;

TEST(BarLists, PanelsAndRestoreLayoutActOnTheLayout) {
  gui_testing::GuiHarness g;
  g.frames(2);
  app::core::Inside& app = g.app();
  app::harness::CoreSink sink(app);
  MenuBarOutput out;
  out.panel = Editor::of(EditorKind::engine_stats);
  apply_panels(app.view(), out, sink);
  EXPECT_TRUE(app.windows().main_tree().find_editor(Editor::of(EditorKind::engine_stats)));

  // A saved layout of one area put in place, as one undo step.
  {
    app::layout::AreaLayoutsState& s = app.layout().states_mut().area_layouts;
    s.saved.layouts.push_back(
        {"One", docking::DockTree::make(docking::AreaView::of(Editor::of(EditorKind::tree)))});
  }
  const auto steps = app.view().layout_history().undo_size();
  MenuBarOutput restore;
  restore.layout = 0;
  apply_restore_layout(app.view(), restore, sink);
  EXPECT_EQ(app.windows().main_tree().leaf_count(), 1U);
  EXPECT_EQ(app.view().layout_history().undo_size(), steps + 1);
  restore.layout = 7;  // no such entry
  apply_restore_layout(app.view(), restore, sink);
  EXPECT_EQ(app.windows().main_tree().leaf_count(), 1U);
  g.frame();
  // The saved layout is written into the settings with the next frame.
  EXPECT_EQ(app.view().settings().ui.saved_layouts.size(), 1U);
}

}  // namespace
}  // namespace tavro::ui::menus

namespace tavro::ui::dock {
namespace {

// A corner drag with the modifiers at the release, as the window gives it.
void drag_with(GuiHarness& g, toolkit::Vec2 from, toolkit::Vec2 to, toolkit::Modifiers at_release) {
  g.move(from);
  g.frames(2);
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, from, {}});
  g.frame();
  for (int s = 1; s <= 6; ++s) {
    const float t = static_cast<float>(s) / 6.0F;
    g.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    g.frame();
  }
  EXPECT_TRUE(g.app().view().layout().states().area_gesture.gesture.armed);
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to, at_release});
  g.frame();
}

// Shift-dragging an area's corner over the area splits it; shift-dragging the copy's corner into
// its sibling's strip joins them again; each is one undo step, and a plain drag over the area
// itself changes nothing.
TEST_F(DockDraw, ACornerDragSplitsAndJoinsInOneUndoStepEach) {
  const auto key = *tree().find_editor(Editor::of(EditorKind::summary));
  const toolkit::Rect body = body_of(EditorKind::summary);
  toolkit::Rect laid;
  for (const auto& l : table().rects.leaves)
    if (l.key == key) laid = {{l.rect.min.x, l.rect.min.y}, {l.rect.max.x, l.rect.max.y}};
  const toolkit::Vec2 offset{body.min.x - laid.min.x, body.min.y - laid.min.y};
  const auto leaves = tree().leaf_count();
  const auto steps = app().view().layout_history().undo_size();
  toolkit::Modifiers shift;
  shift.shift = true;
  const toolkit::Vec2 corner{body.min.x + 2, body.min.y + 2};
  // Plain, over itself: nothing.
  drag_with(g, corner, {body.center().x, body.center().y}, {});
  g.frames(2);
  EXPECT_EQ(tree().leaf_count(), leaves);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps);
  EXPECT_FALSE(app().windows().drag_source);
  // Shift, near its left edge: a copy on the left.
  drag_with(g, corner, {body.min.x + body.width() * 0.2F, body.center().y}, shift);
  g.frames(2);
  ASSERT_EQ(tree().leaf_count(), leaves + 1);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 1);
  EXPECT_FALSE(app().view().layout().states().area_gesture.gesture.armed);
  std::vector<docking::LeafRect> copies;
  for (const auto& l : table().rects.leaves)
    if (tree().leaf(l.key)->editor == Editor::of(EditorKind::summary)) copies.push_back(l);
  ASSERT_EQ(copies.size(), 2U);
  std::sort(copies.begin(), copies.end(),
            [](const auto& a, const auto& b) { return a.rect.min.x < b.rect.min.x; });
  ASSERT_TRUE(tree().sibling_leaf(copies[1].key));
  EXPECT_EQ(*tree().sibling_leaf(copies[1].key), copies[0].key);
  // Shift from the right copy's corner into the left one's strip by the shared edge: joined.
  const toolkit::Vec2 right_corner{copies[1].rect.min.x + offset.x + 2,
                                   copies[1].rect.min.y + offset.y + 2};
  const toolkit::Vec2 in_band{copies[0].rect.max.x + offset.x - 4,
                              (copies[0].rect.min.y + copies[0].rect.max.y) / 2 + offset.y};
  drag_with(g, right_corner, in_band, shift);
  g.frames(2);
  EXPECT_EQ(tree().leaf_count(), leaves);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 2);
  // Escape in the middle of a drag cancels it.
  const toolkit::Rect again = body_of(EditorKind::summary);
  g.move({again.min.x + 2, again.min.y + 2});
  g.push(toolkit::PointerButtonEvent{
      toolkit::PointerButton::Primary, true, {again.min.x + 2, again.min.y + 2}, {}});
  g.frame();
  for (int s = 1; s <= 3; ++s) {
    g.move({again.min.x + 2 + 30.0F * static_cast<float>(s), again.center().y});
    g.frame();
  }
  EXPECT_TRUE(app().view().layout().states().area_gesture.gesture.armed);
  g.press("Escape");
  g.frame();
  EXPECT_FALSE(app().view().layout().states().area_gesture.gesture.armed);
  g.push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, again.center(), shift});
  g.frames(2);
  EXPECT_EQ(tree().leaf_count(), leaves);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 2);
}

// The Theme submenu: every area has its own Background list; a board adds Board, Stones and
// Margin. A preset keeps the tile and opacity of an image background and drops the image; Panel
// Default removes the area's background altogether; resting on a row only previews it.
TEST_F(AreaMenu, TheThemeSubmenuSetsTheAreasBackgroundAndTheBoardsMargin) {
  const auto key = *tree().find_editor(Editor::of(EditorKind::board));
  docking::Background image;
  image.image = "/pictures/wood.png";
  image.tile = true;
  image.opacity = 0.4F;
  tree().leaf(key)->background = image;
  g.frames(2);
  open_area_menu(EditorKind::board, i18n::tr("board-menu-theme"));
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-margin"))) << g.painter_text();
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-background"))) << g.painter_text();
  g.frames(2);
  // Resting on Black previews it and stores nothing (the Players panel says Black too).
  std::optional<toolkit::Rect> black;
  for (const auto& run : g.painted_runs())
    if (run.layer.starts_with("##Menu") && run.text == i18n::tr("settings-background-preset-black"))
      black = run.bounds;
  ASSERT_TRUE(black) << g.painter_text();
  g.move(black->center());
  g.frames(2);
  const auto& preview = g.ui_states().dock.frame.background_preview;
  ASSERT_TRUE(preview) << g.painter_text();
  EXPECT_EQ(preview->second.color, std::optional<std::string>("#000000"));
  EXPECT_EQ(tree().leaf(key)->background, image);
  ASSERT_TRUE(g.click_text(i18n::tr("settings-background-preset-slate")));
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
  const auto& slate = tree().leaf(key)->background;
  ASSERT_TRUE(slate);
  EXPECT_EQ(slate->color, std::optional<std::string>("#2e3440"));
  EXPECT_FALSE(slate->image);
  EXPECT_TRUE(slate->tile);
  EXPECT_FLOAT_EQ(slate->opacity, 0.4F);
  g.frames(2);
  EXPECT_FALSE(g.ui_states().dock.frame.background_preview);

  tree().leaf(key)->background = image;
  g.frames(2);
  open_area_menu(EditorKind::board, i18n::tr("board-menu-theme"));
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-background")));
  g.frames(2);
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-panel-default")));
  g.frames(2);
  EXPECT_FALSE(tree().leaf(key)->background) << "the image goes with it";

  open_area_menu(EditorKind::summary, i18n::tr("board-menu-theme"));
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-background"))) << g.painter_text();
  EXPECT_FALSE(g.painted(i18n::tr("board-menu-stones")));
  EXPECT_FALSE(g.painted(i18n::tr("board-menu-margin")));
}

}  // namespace
}  // namespace tavro::ui::dock
