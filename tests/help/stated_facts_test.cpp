// What the manual states as another part's fact, against that part's own constant: a changed
// limit or colour fails here instead of leaving the page wrong. The pages stand on a floor below
// the panels, so the pages quote the facts and this test holds them to the owners.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/analysis/engine_stats.h"
#include "app/forms/komi.h"
#include "help/block_text.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/pages/pages.h"
#include "i18n/localizer.h"
#include "ui/panels/tools/rules.h"
#include "ui/panels/tree/draw.h"
#include "ui/widgets/icons.h"

namespace tavro::help {
namespace {

using page_testing::block_text;

// A number a page states: where, the words, and whether the owner's constant is that number.
struct StatedFact {
  PageId page;
  std::size_t block;
  std::size_t item;
  std::string words;
  std::function<bool()> owner_agrees;
  std::string owner;
};

// The record panels' pages (40 to 50).
std::vector<StatedFact> record_panel_facts() {
  namespace stats = app::analysis::engine_stats;
  using std::chrono::milliseconds;
  return {
      {44, 1, 0, "at most seven",
       [] {
         return ui::panels::tools::column_count(1e6F) == 7 &&
                ui::panels::tools::column_count(223) == 7;
       },
       "tool_shelf::column_count"},
      {48, 1, 0, "four times a second",
       [] { return stats::SAMPLE_PERIOD * 4 == milliseconds(1000); },
       "engine_stats::SAMPLE_PERIOD"},
      {48, 1, 0, "its last thirty seconds",
       [] { return stats::SAMPLE_PERIOD * stats::HISTORY_CAPACITY == milliseconds(30'000); },
       "engine_stats::HISTORY_CAPACITY"},
      {48, 1, 0, "averaged over the last second",
       [] { return stats::SAMPLE_PERIOD * stats::RATE_SPAN == milliseconds(1000); },
       "engine_stats::RATE_SPAN"},
      {47, 5, 3, "from \u2212150 to 150", [] { return app::forms::komi::LIMIT == 150.0; },
       "dialogs::komi::LIMIT"},
  };
}

TEST(HelpAudit, RecordPanelPagesStateTheOwnersNumbers) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  for (const StatedFact& f : record_panel_facts()) {
    SCOPED_TRACE("page " + std::to_string(f.page) + ": " + f.words);
    const std::string text = block_text(page_content(f.page, PageContext{}), f.block, f.item);
    EXPECT_NE(strip_markup(text).find(f.words), std::string::npos) << text;
    EXPECT_TRUE(f.owner_agrees()) << f.owner << " no longer says " << f.words;
  }
  EXPECT_EQ(app::forms::komi::clamp(-151), -150.0);
}

// The Note dot and Frame swatches are the colours the tree draws.
TEST(HelpAudit, TreeSwatchesAreTheTreesColours) {
  const auto& rows = std::get<block::Table>(page_content(41, PageContext{}).blocks.at(2)).rows;
  const auto swatch = [](ui::toolkit::Color c) { return Swatch{c.r, c.g, c.b, c.a}; };
  EXPECT_EQ(rows.at(3).swatch, swatch(ui::panels::tree::TREE_NOTE_DOT));
  EXPECT_EQ(rows.at(4).swatch, swatch(ui::panels::tree::TREE_CURRENT_FRAME));
}

// Page 44's transform keys and rows are the shelf's own transform buttons, in shelf order, with
// the shelf's names, tooltips, keys and icons; the tool rows carry the tools' shelf icons.
TEST(HelpAudit, ToolsPageFollowsTheShelf) {
  using ui::panels::tools::Group;
  const auto shelf = ui::panels::tools::group_items(Group::Transforms);
  ASSERT_EQ(shelf.size(), pages::SHELF_TRANSFORMS.size());
  const HelpPage page = page_content(44, PageContext{});
  std::string keys;
  const auto& rows = std::get<block::Table>(page.blocks.at(14)).rows;
  ASSERT_EQ(rows.size(), shelf.size());
  for (std::size_t i = 0; i < shelf.size(); ++i) {
    SCOPED_TRACE(std::string(shelf[i].name));
    EXPECT_EQ(pages::SHELF_TRANSFORMS[i].name, shelf[i].name);
    EXPECT_EQ(pages::SHELF_TRANSFORMS[i].key, std::string(1, shelf[i].key));
    EXPECT_EQ(rows[i].term, i18n::tr(shelf[i].name));
    EXPECT_EQ(rows[i].description, i18n::tr(shelf[i].tooltip));
    EXPECT_EQ(ui::widgets::icon_from_name(rows[i].icon), shelf[i].icon);
    if (!keys.empty()) keys += " ";
    keys += key_marked(std::string(1, shelf[i].key));
  }
  EXPECT_NE(block_text(page, 13).find(keys), std::string::npos) << block_text(page, 13);

  // Every tool row's icon is its shelf button's, by the tool's name message.
  const auto shelf_icon = [](std::string_view name) -> std::optional<ui::widgets::Icon> {
    for (Group g : {Group::PlayMove, Group::Setup, Group::Count, Group::Marks, Group::Drawing})
      for (const auto& item : ui::panels::tools::group_items(g))
        if (!item.name.empty() && i18n::tr(item.name) == name) return item.icon;
    return std::nullopt;
  };
  std::size_t tools = 0;
  for (std::size_t b : {3u, 5u, 9u}) {
    for (const TableRow& r : std::get<block::Table>(page.blocks.at(b)).rows) {
      const auto icon = shelf_icon(r.term);
      if (!icon) continue;
      ++tools;
      EXPECT_EQ(ui::widgets::icon_from_name(r.icon), icon) << r.term;
    }
  }
  EXPECT_EQ(tools, 12u);
  const auto& marks = std::get<block::Table>(page.blocks.at(7)).rows;
  EXPECT_EQ(ui::widgets::icon_from_name(marks.at(0).icon),
            shelf_icon(i18n::tr("board-shelf-triangle")));
  EXPECT_EQ(ui::widgets::icon_from_name(marks.at(1).icon),
            shelf_icon(i18n::tr("board-shelf-label")));
}

}  // namespace
}  // namespace tavro::help
