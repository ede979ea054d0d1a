// The game tree, the Foresight areas and the SGF Properties area in a real window.
// - A review sheet, written as PNGs into <build>/review-sheets for a person to look at: an
//   analysed game with variations in a vertical tree beside Foresight Nodes and Foresight Ring,
//   then a GIB record's properties with the fields the imported file gave about its first move.
// - A map that has settled asks the window for no more frames: the window idles.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "docking/tree.h"
#include "support/analysed_game.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::base {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using docking::Editor;
using docking::EditorKind;
using docking::GraphKind;

constexpr const char* GIB =
    "\\HS\n"
    "\\[GIBOKIND=Global\\]\n"
    "\\[GAMECONDITION=Even : Black 6.5 Dum\\]\n"
    "\\[GAMERESULT=white wins by resignation\\]\n"
    "\\[GAMEDATE=2020- 6-14- 1-26-14\\]\n"
    "\\[GAMEPLACE=Seoul\\]\n"
    "\\[GAMEWHITENAME=wildsim1 (2D)\\]\n"
    "\\[GAMEBLACKNAME=kim (2D)\\]\n"
    "\\[GAMEINFOMAIN=GBKIND:3,GTYPE:0,GRLT:4,ZIPSU:0,GONGJE:65\\]\n"
    "\\HE\n"
    "\\GS\n"
    "INI 0 1 0 &4\n"
    "STO 0 2 1 15 3\n"
    "STO 0 3 2 3 15\n"
    "STO 0 4 1 16 15\n"
    "STO 0 5 2 3 3\n"
    "\\GE\n";

// The first four areas other than the board become the vertical tree, Foresight Nodes, Foresight
// Ring and the properties; areas are split off until there are four.
void lay_out(app::core::Inside& a) {
  auto& tree = a.windows().main_tree();
  std::vector<docking::AreaKey> others;
  for (auto key : tree.leaves())
    if (tree.leaf(key)->editor.kind != EditorKind::board) others.push_back(key);
  while (others.size() < 4) {
    const auto beside = others.empty() ? tree.leaves().front() : others.back();
    auto made = tree.insert_beside(beside, docking::AreaView::of(Editor::of(EditorKind::blank)),
                                   docking::SplitDirection::horizontal, false, 0.5F);
    if (!made) break;
    others.push_back(*made);
  }
  const Editor editors[] = {Editor::of(EditorKind::tree), Editor::graph_of(GraphKind::force),
                            Editor::graph_of(GraphKind::radial),
                            Editor::of(EditorKind::properties)};
  for (std::size_t i = 0; i < others.size() && i < 4; ++i) {
    auto* leaf = tree.leaf(others[i]);
    leaf->editor = editors[i];
    if (i == 0) leaf->tree_orientation = docking::TreeOrientation::vertical;
  }
}

// Variations off the main line, so that the tree has lanes to show.
void add_variations(app::core::Inside& a) {
  const auto line = a.view().game().main_line();
  for (std::size_t at : {std::size_t{8}, std::size_t{20}, std::size_t{33}}) {
    if (at >= line.size()) continue;
    const review::Vertex moves[] = {review::Vertex::at(9, 9), review::Vertex::at(10, 10),
                                    review::Vertex::at(9, 11)};
    a.apply(app::session::AddLineAsVariation{line[at], {std::begin(moves), std::end(moves)}});
  }
}

Uint32 window_id() { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }

void push_button(bool down, ui::toolkit::Vec2 at) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window_id();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  SDL_PushEvent(&e);
}

const ui::toolkit::AccessNode* heading_starting(const ui::toolkit::Context& ui,
                                                std::string_view start) {
  for (const auto& n : ui.access().nodes())
    if (n.role == ui::toolkit::Role::Heading && n.name.starts_with(start)) return &n;
  return nullptr;
}

class TreeGraphSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(TreeGraphSheet, TheTreeTheMapsAndAnImportedRecordsProperties) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = gui_testing::write_analysed_game(w.harness().data_dir, 60);
  w.harness().startup.settings.display.language = language;
  const auto gib = w.harness().write_file("imported.gib", GIB);
  std::map<std::string, ui::toolkit::Picture> shots;
  auto shoot = [&](ui::toolkit::Context& ui, const char* name) {
    ui.push_command(ui::toolkit::command::Screenshot{
        [&shots, name = std::string(name)](ui::toolkit::Picture p) {
          shots[name] = std::move(p);
        }});
  };
  std::optional<ui::toolkit::Vec2> target;
  int clicked = -1;
  int opened_at = -1;
  bool pointer_placed = false;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 3) {
          lay_out(a);
          add_variations(a);
          a.select_node(a.view().game().main_line()[37]);
        } else if (frame == 90) {
          shoot(ui, "maps");
        } else if (frame == 94) {
          a.open_path(gib);
        } else if (frame > 94 && opened_at < 0 && a.view().files().pending_open) {
          a.documents().replace_pending(a.documents_needs());  // the variations added are let go
        } else if (frame > 94 && opened_at < 0 && a.view().document().origin) {
          opened_at = frame;
          a.select_node(a.view().game().main_line()[1]);
        } else if (opened_at >= 0 && clicked < 0 && frame > opened_at + 4) {
          // Unfolds the imported file's section with a click, once the pointer is over it.
          const auto* heading = heading_starting(ui, "Source record");
          if (heading == nullptr) heading = heading_starting(ui, "\xE3\x82\xA4");  // Japanese
          if (heading != nullptr && !target) {
            target = ui::toolkit::Vec2{heading->bounds.min.x + 40,
                                       (heading->bounds.min.y + heading->bounds.max.y) / 2};
            SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), static_cast<int>(target->x),
                                  static_cast<int>(target->y));
          } else if (target) {
            const ImVec2 m = ImGui::GetIO().MousePos;
            pointer_placed = std::abs(m.x - target->x) < 1.5F && std::abs(m.y - target->y) < 1.5F;
            if (pointer_placed || frame > opened_at + 200) {
              if (pointer_placed) {
                push_button(true, *target);
                push_button(false, *target);
              }
              clicked = frame;
            }
          }
        } else if (clicked >= 0 && frame == clicked + 12) {
          shoot(ui, "gib");
        } else if (clicked >= 0 && frame == clicked + 16) {
          return false;
        }
        return frame < 600;
      },
      90s);
  ASSERT_TRUE(status.has_value()) << status.error();
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (const char* name : {"maps", "gib"}) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    ASSERT_NE(found, shots.end());
    const auto error = ui::frame::scenes::write_png(
        found->second, out / ("tree-graph-" + language + "-" + name + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
    gui_testing::Shot shot{found->second.width, found->second.height, found->second.rgba};
    EXPECT_FALSE(shot.blank());
  }
  if (!pointer_placed) GTEST_SKIP() << "the window system did not move the pointer";
}

INSTANTIATE_TEST_SUITE_P(Languages, TreeGraphSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// The Foresight Nodes map moves into place, and once it rests the window draws no more frames
// until something happens: nothing of the program asks for them. It cools by one step a frame at
// about 30 frames a second, some ten seconds from the first heat; on a busy machine, longer: the
// run ends at the first rest of five seconds, which only the script's own wake-up ends.
TEST(ForesightIdle, ASettledMapAsksForNoFrames) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = gui_testing::write_analysed_game(w.harness().data_dir, 40);
  std::vector<std::chrono::steady_clock::time_point> times;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        times.push_back(std::chrono::steady_clock::now());
        if (frame < 3) {
          ui.request_repaint();
          return true;
        }
        if (frame == 3) {
          auto& tree = a.windows().main_tree();
          for (auto key : tree.leaves()) {
            auto* leaf = tree.leaf(key);
            if (leaf->editor.kind == EditorKind::board) continue;
            leaf->editor = Editor::graph_of(GraphKind::force);
            // One level of candidates: the stored analysis holds all the map needs, so nothing is
            // asked of the engine and the map can come to rest.
            leaf->force.second = 0;
            leaf->force.third = 0;
            tree.toggle_maximize(key);
            break;
          }
          a.select_node(a.view().game().main_line()[20]);
          ui.request_repaint();  // the frame that shows the map
          return true;
        }
        // The script asks only for a frame five seconds after each: the program's own requests
        // draw the frames between, and once the map rests the script's wake-up ends the run.
        if (times.size() >= 2 && times.back() - times[times.size() - 2] >= 4s) return false;
        ui.request_repaint_after(5s);
        return true;
      },
      120s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_GT(times.size(), 20U) << "the map's motion drew frames of its own";
  // At rest the window sleeps: the longest gap between two frames is seconds long (the last
  // frames are the wake-up that closes the window). While the map moves, frames come every 33 ms.
  std::chrono::steady_clock::duration longest{};
  for (std::size_t i = 1; i < times.size(); ++i)
    longest = std::max(longest, times[i] - times[i - 1]);
  EXPECT_GE(longest, 4s) << times.size() << " frames in all";
  // Paced, not drawn as fast as the display goes: the motion's frames stay near 30 a second.
  const double seconds = std::chrono::duration<double>(times.back() - times.front()).count();
  EXPECT_LT(static_cast<double>(times.size()), (seconds + 1) * 45);
}

}  // namespace
}  // namespace tavro::base
