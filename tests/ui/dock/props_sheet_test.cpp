// A review sheet of the SGF Properties area in a real window, written as PNGs into
// <build>/review-sheets for a person to look at: the root of a record with game information, a
// value that does not read as its kind, a property with several values where it takes one, an
// unknown key and the program's analysis; then a move with its labels and marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/harness/harness.h"
#include "docking/tree.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::base {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* RECORD =
    "(;GM[1]FF[4]SZ[19]KM[6.5]HA[+2]RU[Japanese]PB[Shusaku]PW[Gennan]DT[1846-09-11]RE[B+2]"
    "GN[Ear-reddening game]XY[kept]MN[1][2]TVA[0123456789abcdef]PL[W]DM[2]"
    ";B[qd]C[An opening move]LB[dd:A][pp:B]TR[dp][pd]KO[]V[x];W[dc])";

class PropsSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(PropsSheet, TheRootAndAMoveNode) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("props.sgf", RECORD);
  w.harness().startup.settings.display.language = language;
  std::map<std::string, ui::toolkit::Picture> shots;
  auto shoot = [&](ui::toolkit::Context& ui, const char* name) {
    ui.push_command(ui::toolkit::command::Screenshot{
        [&shots, name = std::string(name)](ui::toolkit::Picture p) {
          shots[name] = std::move(p);
        }});
  };
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        switch (frame) {
          case 3: {
            auto& tree = a.windows().main_tree();
            for (auto key : tree.leaves()) {
              auto* leaf = tree.leaf(key);
              if (leaf->editor.kind == docking::EditorKind::board) continue;
              leaf->editor = docking::Editor::of(docking::EditorKind::properties);
              tree.toggle_maximize(key);
              break;
            }
            a.select_node(a.view().game().root());
            break;
          }
          case 12:
            shoot(ui, "root");
            break;
          case 14:
            a.select_node(a.view().game().main_line()[1]);
            break;
          case 22:
            shoot(ui, "move");
            break;
          case 26:
            return false;
          default:
            break;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (const char* name : {"root", "move"}) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    ASSERT_NE(found, shots.end());
    const auto error = ui::frame::scenes::write_png(
        found->second, out / ("properties-" + language + "-" + name + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
    gui_testing::Shot shot{found->second.width, found->second.height, found->second.rgba};
    EXPECT_FALSE(shot.blank());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PropsSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::base
