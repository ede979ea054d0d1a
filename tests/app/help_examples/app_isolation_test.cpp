// The figures inside the whole program: every page that holds a figure, opened in the help
// window and worked over its figures with the pointer, the wheel and the keyboard, leaves the
// record, the settings, the clipboard and the data folder as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/core/core.h"
#include "app/core/states.h"
#include "help/page.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::help::examples {
namespace {

std::set<std::string> files_under(const std::filesystem::path& folder) {
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    out.insert(it->path().string() + ":" +
               std::to_string(it->is_regular_file() ? it->file_size() : 0));
  return out;
}

std::vector<help::PageId> pages_with_figures() {
  std::vector<help::PageId> out;
  const help::PageContext ctx{};
  for (unsigned p = 0; p < help::PAGE_COUNT; ++p) {
    const help::HelpPage page = help::page_content(static_cast<help::PageId>(p), ctx);
    for (const help::HelpBlock& b : page.blocks) {
      if (help::kind_of(b) == help::BlockKind::Figure) {
        out.push_back(static_cast<help::PageId>(p));
        break;
      }
    }
  }
  return out;
}

TEST(FiguresInTheProgram, PagesOfFiguresChangeNothingOutsideThem) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  g.frames(2);
  const std::string settings_before = ::tavro::settings::to_json_text(g.app().view().settings());
  const std::uint64_t changes = g.app().view().game().change_count();
  const std::set<std::string> data_before = files_under(g.harness().data_dir);
  g.press("F1");
  g.frames(3);
  ASSERT_TRUE(g.app().view().window_open(app::WindowId::Help));
  const std::vector<help::PageId> pages = pages_with_figures();
  int worked = 0;
  ASSERT_FALSE(pages.empty());
  for (const help::PageId page : pages) {
    g.ui_states().windows.help.help.page = page;
    g.frames(2);
    for (int turn = 0; turn < 12; ++turn) {
      // Over each figure the page shows: moves, a tap, a drag, typing; then scroll on.
      if (const auto at = g.painted_at("Example ")) {
        const gui::Vec2 c{(at->min.x + at->max.x) / 2, (at->min.y + at->max.y) / 2};
        ++worked;
        g.move(c);
        g.frame();
        g.tap_at({c.x - 40, c.y});
        g.drag({c.x - 20, c.y}, {c.x + 30, c.y + 10});
        g.type("x");
        g.frame();
      }
      g.wheel({0, -3});
      g.frames(2);
    }
    ASSERT_TRUE(g.app().view().window_open(app::WindowId::Help)) << int(page);
  }
  EXPECT_GT(worked, static_cast<int>(pages.size()));
  EXPECT_EQ(::tavro::settings::to_json_text(g.app().view().settings()), settings_before);
  EXPECT_EQ(g.app().view().game().change_count(), changes);
  EXPECT_TRUE(g.harness().clipboard->texts().empty());
  EXPECT_EQ(files_under(g.harness().data_dir), data_before);
}

}  // namespace
}  // namespace tavro::help::examples
