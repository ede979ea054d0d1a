// The figures inside the whole program: every page that holds a figure, opened in the help
// window and worked over its figures with the pointer, the wheel and the keyboard, leaves the
// record, the settings, the clipboard and the data folder as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/harness/harness.h"
#include "help/page.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "review/classes.h"
#include "settings/settings_file.h"
#include "support/gui_harness.h"
#include "ui/board/style.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples {
namespace {

// A snapshot of a folder tree as one "path:size" string for each entry, so that comparing two sets
// shows files added, removed or resized. Directories count as size 0. A folder that can't be
// opened gives an empty set.
std::set<std::string> files_under(const std::filesystem::path& folder) {
  std::set<std::string> out;
  std::error_code ec;
  // The error-code forms report a failure through ec instead of throwing, and the loop ends at the
  // first one.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    out.insert(it->path().string() + ":" +
               std::to_string(it->is_regular_file() ? it->file_size() : 0));
  return out;
}

// The pages that show figures, with the figures of each.
std::vector<std::pair<tavro::help::PageId, std::vector<tavro::help::FigureId>>>
pages_with_figures() {
  std::vector<std::pair<tavro::help::PageId, std::vector<tavro::help::FigureId>>> out;
  const tavro::help::PageContext ctx{};
  // Page ids are walked as the numbers below PAGE_COUNT, so a new page joins the test without
  // being listed here.
  for (unsigned p = 0; p < tavro::help::PAGE_COUNT; ++p) {
    const tavro::help::HelpPage page =
        tavro::help::page_content(static_cast<tavro::help::PageId>(p), ctx);
    std::vector<tavro::help::FigureId> figures;
    for (const tavro::help::HelpBlock& b : page.blocks) {
      // get_if gives null for every other kind of block, so only figures are kept, in the order
      // the page has them.
      if (const auto* f = std::get_if<tavro::help::block::Figure>(&b)) figures.push_back(f->id);
    }
    // A page without figures is left out, so each entry returned has at least one figure to look
    // for.
    if (!figures.empty()) out.emplace_back(static_cast<tavro::help::PageId>(p), std::move(figures));
  }
  return out;
}

TEST(FiguresInTheProgram, PagesOfFiguresChangeNothingOutsideThem) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  g.frames(2);
  // The settings are compared as their JSON text, so one string covers every field that is written
  // out.
  const std::string settings_before = ::tavro::settings::to_json_text(g.app().view().settings());
  const std::uint64_t changes = g.app().view().game().change_count();
  // Taken after the program has started and drawn two frames: what it writes while starting is
  // part of the baseline and not counted as a change.
  const std::set<std::string> data_before = files_under(g.harness().data_dir);
  g.press("F1");
  g.frames(3);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::Help));
  const auto pages = pages_with_figures();
  int worked = 0;
  ASSERT_FALSE(pages.empty());
  for (const auto& [page, figures] : pages) {
    // The page is set straight in the interface state, so reaching it doesn't depend on links or
    // the contents list.
    g.ui_states().windows.help.help.page = page;
    g.frames(2);
    // Twelve turns of three wheel units scroll down by 36 in all, which brings figures further
    // down the page under the pointer.
    for (int turn = 0; turn < 12; ++turn) {
      // Over a figure the page shows: moves, a tap, a drag, typing; then scroll on.
      const toolkit::AccessNode* shown = nullptr;
      for (const tavro::help::FigureId f : figures) {
        // The first figure found in the frame's access tree is taken. When none is there, shown
        // stays null and the turn only scrolls.
        if (shown == nullptr) shown = g.ui().access().find(help_examples::figure_region_id(f));
      }
      if (shown != nullptr) {
        // The bounds are copied before another frame runs, so the gestures below don't read
        // through a node of an earlier frame's tree.
        const toolkit::Rect at = shown->bounds;
        const toolkit::Vec2 c{(at.min.x + at.max.x) / 2, (at.min.y + at.max.y) / 2};
        ++worked;
        g.move(c);
        g.frame();
        g.tap_at({c.x - 40, c.y});
        // The drag runs 50 across and 10 down, through the figure's middle.
        g.drag({c.x - 20, c.y}, {c.x + 30, c.y + 10});
        g.type("x");
        g.frame();
      }
      g.wheel({0, -3});
      g.frames(2);
    }
    ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::Help)) << static_cast<int>(page);
  }
  // Guards against passing with nothing touched: with 5 pages, at least 6 turns must have found a
  // figure.
  EXPECT_GT(worked, static_cast<int>(pages.size()));
  EXPECT_EQ(::tavro::settings::to_json_text(g.app().view().settings()), settings_before);
  EXPECT_EQ(g.app().view().game().change_count(), changes);
  EXPECT_TRUE(g.harness().clipboard->texts().empty());
  EXPECT_EQ(files_under(g.harness().data_dir), data_before);
}

// The live Tree figure in the program's frame: its menu's rows act on the figure's own game (a
// branch deleted there only), its clipboard rows do nothing, and the reader's record, settings
// and clipboard stay as they were.
TEST(FiguresInTheProgram, TheTreeFiguresMenuEditsOnlyItsOwnGame) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  g.frames(2);
  const std::string settings_before = ::tavro::settings::to_json_text(g.app().view().settings());
  const std::uint64_t changes = g.app().view().game().change_count();
  // Default settings of the test's own, apart from the program's, for the figure to read.
  const ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  // Kept outside the draw callback, so an edit made in one frame is still there in the next.
  kit::TreeFigureState tree = kit::tree_figure_from(demo::sample_game());
  const toolkit::Rect rect{{120, 160}, {820, 340}};
  // The callback holds the locals above by reference and draws the figure again in each frame
  // until it is cleared near the end.
  g.on_draw([&](toolkit::Context& ui) {
    toolkit::set_next_window_pos({100, 120});
    toolkit::set_next_window_size({760, 260});
    toolkit::begin_window(
        "tree_figure_page", nullptr,
        toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoSavedSettings);
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    // The clip is the window's own rectangle: 100 + 760 = 860 and 120 + 260 = 380.
    Region region =
        make_region(ui, painter, 4711, {120, 140}, 700, {{100, 120}, {860, 380}}, 0, ui.zoom());
    const FigureContext context{theme, classes, keys, user, false};
    kit::tree_panel_figure(tree, region, rect, context);
    toolkit::end_window();
  });
  g.frames(2);
  // A reference into the figure's state, so the checks below see the edits its menu makes.
  const game::Game& own = tree.doc.game;
  const game::NodeKey fork = own.main_line().at(14);
  // The second child of the fork; at() throws if the sample game has no variation there.
  const game::NodeKey branch = own.node(fork).children.at(1);
  // Turns a node's column and row into a point on screen: the figure's corner, plus the layout's
  // margin, plus the node's centre. The layout has to be there already, hence the two frames drawn
  // before the first call.
  auto disc = [&](game::NodeKey key) {
    const auto* n = tree.layout.find(key);
    EXPECT_NE(n, nullptr);
    const app::tree_layout::Pt c =
        app::tree_layout::node_centre(n->column, n->row, app::tree_layout::Orientation::Horizontal);
    return toolkit::Vec2{rect.min.x + app::tree_layout::MARGIN + c.x,
                         rect.min.y + app::tree_layout::MARGIN + c.y};
  };
  // The clipboard rows change nothing.
  g.click_at(disc(branch), toolkit::PointerButton::Secondary);
  // The menu needs a frame to be painted before its rows can be found by their text.
  g.frame();
  ASSERT_TRUE(g.painted("Copy Branch")) << g.painter_text();
  ASSERT_TRUE(g.click_text("Copy Branch"));
  g.frames(2);
  EXPECT_TRUE(g.harness().clipboard->texts().empty());
  EXPECT_TRUE(own.is_attached(branch));
  // Delete Branch deletes the figure's variation.
  g.click_at(disc(branch), toolkit::PointerButton::Secondary);
  g.frame();
  ASSERT_TRUE(g.click_text("Delete Branch"));
  g.frames(2);
  EXPECT_FALSE(own.is_attached(branch));
  // The branch was child 1, so one child left means that the fork's other move stayed.
  EXPECT_EQ(own.node(fork).children.size(), 1U);
  // Takes the callback away, so the last frames are the program's alone and nothing refers to the
  // locals once the test returns.
  g.on_draw({});
  g.frames(2);
  EXPECT_EQ(::tavro::settings::to_json_text(g.app().view().settings()), settings_before);
  EXPECT_EQ(g.app().view().game().change_count(), changes);
  EXPECT_TRUE(g.harness().clipboard->texts().empty());
}

}  // namespace
}  // namespace tavro::ui::help_examples
