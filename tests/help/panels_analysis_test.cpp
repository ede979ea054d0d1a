// The panels chapter's pages on the panels that read the analysis (Board, Moves, Candidates,
// Chart, Foresight, Summary): their blocks, what follows the platform and what never does, the
// colours of the Foresight levels, the window words in the interface language, the numbers they
// state, bad messages, and how fast they build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "help/figures.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/pages/pages.h"
#include "help/references.h"
#include "help/search.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "settings/settings.h"

namespace tavro::help {
namespace {

using keymap::Action;

// The pages of this half of the chapter; most tests below loop over this list, so a page added
// here also needs its figures, tables and texts to meet their rules.
const std::vector<PageId> PAGES = {37, 38, 39, 42, 43, 45};

// Returns a copy, so it can be used on a page that is a temporary. A wrong index or a block that
// is not a table throws, which fails the test instead of reading something else.
std::vector<TableRow> rows_at(const HelpPage& page, std::size_t block) {
  return std::get<block::Table>(page.blocks.at(block)).rows;
}

std::string text_at(const HelpPage& page, std::size_t block) {
  const HelpBlock& b = page.blocks.at(block);
  if (const auto* p = std::get_if<block::Paragraph>(&b)) return p->text;
  if (const auto* p = std::get_if<block::Tip>(&b)) return p->text;
  if (const auto* p = std::get_if<block::Warning>(&b)) return p->text;
  // Reports the failure and goes on with an empty text, so the caller's own expectations still run
  // and name what they looked for.
  ADD_FAILURE() << "block " << block << " holds no single text";
  return {};
}

// Reads the page with the default context whichever context built it. Two pages compared through
// this can then differ only by what was put into their blocks, not by how search shows a command's
// keys.
std::string all_text(const HelpPage& page) {
  std::string out;
  for (const std::string& line : search::page_text(page, PageContext{}, {})) out += line + "\n";
  return out;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Overlay and language are shared by the whole process. TearDown runs even when an ASSERT has
// ended a test early, so neither reaches the next test.
class PanelPages : public ::testing::Test {
 protected:
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

TEST_F(PanelPages, BlockCountsFiguresAndSeeAlso) {
  struct Case {
    PageId page;
    std::size_t blocks;
    std::vector<std::uint8_t> figures;  // analysis-panels figures in page order
    std::vector<PageId> see_also;
  };
  const std::vector<Case> cases = {
      {37, 21, {20, 21, 4}, {11, 12, 13, 18, 51}},
      {38, 13, {5}, {39, 33, 13}},
      {39, 14, {23}, {12, 33, 38, 13}},
      {42, 16, {24, 25, 9}, {35, 22, 33, 28, 38}},
      {43, 18, {26}, {39, 13, 21, 4}},
      {45, 9, {27}, {36, 34, 27, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    EXPECT_TRUE(page_written(c.page));
    const HelpPage page = page_content(c.page, PageContext{});
    EXPECT_EQ(page.blocks.size(), c.blocks);
    std::vector<std::uint8_t> figures;
    for (const HelpBlock& b : page.blocks) {
      if (const auto* f = std::get_if<block::Figure>(&b)) {
        // Figure numbers count within a chapter, so a number is compared only together with its
        // chapter.
        EXPECT_EQ(f->id.chapter, FigureChapter::AnalysisPanels);
        figures.push_back(f->id.number);
      }
    }
    EXPECT_EQ(figures, c.figures);
    // Stops here on an empty page, since back() needs a block. The last block then has to be the
    // see-also, or std::get throws.
    ASSERT_FALSE(page.blocks.empty());
    EXPECT_EQ(std::get<block::SeeAlso>(page.blocks.back()).pages, c.see_also);
  }
}

// Every figure the six pages show has its captions: a place figure its panel's name in the
// interface language, a gesture figure one caption a step.
TEST_F(PanelPages, EveryFigureOfThePagesHasItsCaptions) {
  const auto captions = [](std::uint8_t n) {
    return examples::figure_captions(FigureId{FigureChapter::AnalysisPanels, n});
  };
  EXPECT_EQ(captions(4), std::vector<std::string>{"Board"});
  EXPECT_EQ(captions(9), std::vector<std::string>{"Chart"});
  EXPECT_EQ(captions(21).size(), 4u);
  EXPECT_EQ(captions(25).size(), 5u);
  EXPECT_EQ(captions(25).back(),
            "Click a strip mark and the board goes to the move before that finding.");
  // 22 is not among the figures these pages show, and asking for its captions gives an empty list
  // rather than a failure.
  EXPECT_TRUE(captions(22).empty());
  for (PageId id : PAGES) {
    for (const HelpBlock& b : page_content(id, PageContext{}).blocks) {
      if (const auto* f = std::get_if<block::Figure>(&b)) {
        EXPECT_FALSE(examples::figure_captions(f->id).empty()) << int(id);
      }
    }
  }
  // The caption of a place figure is looked up when asked for, so it follows a change of language.
  // The second check is needed because the first would also pass if German had no word of its own
  // and both sides gave "Moves".
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  EXPECT_EQ(captions(5), std::vector<std::string>{i18n::tr("areas-moves")});
  EXPECT_NE(captions(5).front(), "Moves");
}

TEST_F(PanelPages, CommandTablesInTheWrittenOrder) {
  using A = Action;
  const HelpPage board = page_content(37, PageContext{});
  // Collects the key tables in page order, so the comparison fixes the order of the tables as well
  // as the order of commands inside each.
  std::vector<std::vector<Action>> tables;
  for (const HelpBlock& b : board.blocks)
    if (const auto* k = std::get_if<block::KeyTable>(&b)) tables.push_back(k->actions);
  EXPECT_EQ(tables, (std::vector<std::vector<Action>>{
                        {A::ToggleCandidates, A::ToggleOwnership, A::TogglePolicy,
                         A::ToggleEvalDots, A::ToggleDeathMarks},
                        {A::ToggleCoordinates, A::ToggleMoveNumbers, A::ToggleVariationLetters},
                        {A::FocusMode, A::MaximizeArea},
                    }));
  // The other five pages have neither key tables nor command buttons, so there is nothing on them
  // that would show a shortcut.
  for (PageId id : {38, 39, 42, 43, 45}) {
    for (const HelpBlock& b : page_content(id, PageContext{}).blocks) {
      EXPECT_FALSE(std::holds_alternative<block::KeyTable>(b)) << int(id);
      EXPECT_FALSE(std::holds_alternative<block::CommandButtons>(b)) << int(id);
    }
  }
}

// Only the Board page's region row follows the platform, and nothing follows the key bindings:
// every other text of the six pages is the same for any context.
TEST_F(PanelPages, OnlyTheRegionRowFollowsTheContext) {
  const auto katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const auto lizzie = keymap::Keymap::resolve(keymap::KeymapPreset::Lizzie, {});
  std::vector<keymap::KeyBinding> unbound;
  for (Action a : keymap::ALL_ACTIONS) unbound.push_back(keymap::KeyBinding{std::nullopt, a});
  // Covers no records, two presets, and records without a chord, with the platform flag set for
  // two of them. A page that put a key into its text would differ in at least one.
  const std::vector<PageContext> contexts = {
      {},         {katrain.bindings, false}, {lizzie.bindings, false}, {unbound, false},
      {{}, true}, {katrain.bindings, true}};
  // Block 6 is the Board page's second table, and its row 6 holds the modifier keys for dragging
  // out a region.
  const auto region_term = [](const HelpPage& p) { return rows_at(p, 6).at(6).term; };
  for (PageId id : PAGES) {
    const HelpPage plain_page = page_content(id, PageContext{});
    for (const PageContext& ctx : contexts) {
      HelpPage page = page_content(id, ctx);
      if (id == 37) {
        EXPECT_EQ(region_term(page),
                  ctx.mac ? key_marked("Option") + " or " + key_marked("Cmd") + " + drag"
                          : key_marked("Alt") + " or " + key_marked("Ctrl") + " + drag");
        // Once the term has been checked it is replaced by the plain page's term, so the rest of
        // the page, this row's description included, can be compared as a whole.
        std::get<block::Table>(page.blocks[6]).rows[6].term = region_term(plain_page);
      }
      EXPECT_EQ(all_text(page), all_text(plain_page)) << "page " << int(id);
    }
  }
}

// The pages read no setting: a user whose every setting differs, key bindings included, gets the
// same bytes.
TEST_F(PanelPages, AUserWhoseSettingsDifferEverywhereGetsTheSamePages) {
  settings::Settings user;
  user.keys.preset = "lizzie";
  // ToggleCandidates is in the first key table of the Board page, so a chord written into that
  // page's own text would show up as a difference.
  user.keys.custom["toggle_candidates"] = {"Ctrl+Shift+K"};
  user.keys.custom["next_mistake"] = {"F9"};
  user.display.candidate_count = 7;
  user.display.candidate_threshold = 3.5F;
  user.display.candidate_min_visits = 9;
  user.display.interface_theme = "light";
  user.display.animations = false;
  user.analysis.findings_target = 3;
  const keymap::Keymap theirs = keymap::Keymap::from_settings(user.keys);
  const keymap::Keymap shipped = keymap::Keymap::from_settings(settings::Settings{}.keys);
  for (PageId id : PAGES) {
    const HelpPage a = page_content(id, PageContext{theirs.bindings, false});
    const HelpPage b = page_content(id, PageContext{shipped.bindings, false});
    EXPECT_EQ(all_text(a), all_text(b)) << "page " << int(id);
    // Equal text does not prove equal blocks, so the counts are compared too.
    EXPECT_EQ(a.blocks.size(), b.blocks.size());
  }
}

TEST_F(PanelPages, CandidatesTermsAlwaysNameBlack) {
  // Rows 2 and 3 of block 3 are the win rate and the lead. Both are read afresh on each call, so
  // the lambda gives the words of the language set at that moment.
  const auto terms = [] {
    const auto rows = rows_at(page_content(39, PageContext{}), 3);
    return std::pair{rows.at(2).term, rows.at(3).term};
  };
  EXPECT_EQ(terms(), (std::pair<std::string, std::string>{"B win%", "B lead"}));
  const auto katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const auto rows = rows_at(page_content(39, PageContext{katrain.bindings, true}), 3);
  EXPECT_EQ(rows.at(2).term, "B win%");
  EXPECT_EQ(rows.at(3).term, "B lead");
  for (const char* language : {"de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    const auto [winrate, lead] = terms();
    EXPECT_EQ(winrate, i18n::tr("board-column-winrate", {{"player", "black"}})) << language;
    EXPECT_EQ(lead, i18n::tr("board-column-score", {{"player", "black"}})) << language;
    // Shows that the player argument matters: if the message ignored it, the comparison with black
    // would pass whatever the page had asked for.
    EXPECT_NE(winrate, i18n::tr("board-column-winrate", {{"player", "white"}})) << language;
  }
}

TEST_F(PanelPages, PlyRowsHaveTheLevelColoursAndNothingOutsideOneToFive) {
  // Levels run from 1 to 5; a number on either side gives an empty optional and not a row with a
  // default colour.
  EXPECT_FALSE(pages::graph_ply_row(0));
  EXPECT_FALSE(pages::graph_ply_row(6));
  EXPECT_FALSE(pages::graph_ply_row(1'000'000));
  const std::vector<std::string> terms = {"First move", "Second move", "Third move", "Fourth move",
                                          "Fifth move"};
  const std::vector<Swatch> colours = {{0xE0, 0x30, 0xA9, 255},
                                       {0x71, 0x2C, 0xAF, 255},
                                       {0x35, 0x46, 0xA1, 255},
                                       {0x02, 0x6B, 0x09, 255},
                                       {0x90, 0x8B, 0x00, 255}};
  const auto table = rows_at(page_content(43, PageContext{}), 7);
  ASSERT_EQ(table.size(), 5u);
  for (unsigned n = 1; n <= 5; ++n) {
    const auto r = pages::graph_ply_row(n);
    ASSERT_TRUE(r) << n;
    EXPECT_EQ(r->term, terms[n - 1]);
    // The first level has a description of its own, the candidates on the board; levels 2 to 5
    // share one sentence.
    EXPECT_EQ(r->description, n == 1 ? "The candidates for the position on the board."
                                     : "The moves that far into each line.");
    EXPECT_EQ(r->swatch, colours[n - 1]);
    EXPECT_TRUE(r->icon.empty());
    // Level n is row n - 1 of the page's table, and the whole row must be equal, so the page shows
    // these very rows in level order.
    EXPECT_EQ(table[n - 1], *r);
  }
  // Five is the selector's default variant: an overlay that names only the first four and the
  // default shows its default there.
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "help-panels-graph-ply = { $n ->\n"
                      "    [1] one\n    [2] two\n    [3] three\n    [4] four\n"
                      "   *[other] the default\n}\n"}});
  EXPECT_EQ(pages::graph_ply_row(5)->term, "the default");
  EXPECT_EQ(pages::graph_ply_row(4)->term, "four");
}

// The five level rows are the only rows with a swatch, and no row of these pages has an icon.
TEST_F(PanelPages, SwatchesOnlyOnTheLevelRows) {
  for (PageId id : PAGES) {
    const HelpPage page = page_content(id, PageContext{});
    for (std::size_t b = 0; b < page.blocks.size(); ++b) {
      const auto* table = std::get_if<block::Table>(&page.blocks[b]);
      if (!table) continue;
      for (const TableRow& row : table->rows) {
        // One comparison works both ways: block 7 of page 43 must have a swatch in each row, and a
        // swatch in any other table fails.
        EXPECT_EQ(row.swatch.has_value(), id == 43 && b == 7) << int(id) << " " << row.term;
        EXPECT_TRUE(row.icon.empty()) << int(id) << " " << row.term;
      }
    }
  }
}

TEST_F(PanelPages, ForesightArrangementsAreTheLayoutChaptersLines) {
  std::vector<TableRow> expected;
  // Fills the vector passed to it. The page must show the same four rows, so names and
  // descriptions of the arrangements have one source.
  pages::graph_kind_rows(expected);
  const auto rows = rows_at(page_content(43, PageContext{}), 3);
  EXPECT_EQ(rows, expected);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].term, "Foresight Nodes");
  EXPECT_EQ(rows[1].term, "Foresight Graph");
  EXPECT_EQ(rows[1].description, "The same map with one column per move, left to right.");
  EXPECT_EQ(rows[3].term, "Foresight Board");
}

// The menus' rows are named by the panels' own messages, in the menus' order.
TEST_F(PanelPages, MenuTablesUseThePanelsOwnRowNames) {
  // The terms are message ids, not words; they are translated below in the language under test, in
  // the order in which the rows must stand.
  struct Case {
    PageId page;
    std::size_t block;
    std::vector<std::string> terms;
  };
  const std::vector<Case> cases = {
      {38,
       7,
       {"board-move-details-shape-help", "board-move-details-hover-moves",
        "board-move-details-hover-position"}},
      {39, 10, {"board-candidates-shape-help", "board-candidates-hover-moves"}},
      {42,
       10,
       {"review-chart-menu-measure", "review-chart-menu-score-band",
        "review-chart-menu-phase-lines", "review-chart-menu-plot", "review-chart-menu-findings",
        "review-chart-menu-x-axis", "review-chart-menu-y-axis", "review-chart-menu-measure-buttons",
        "review-chart-menu-legend", "review-chart-menu-eval", "review-chart-menu-hover-moves",
        "review-chart-menu-hover-position"}},
      {43,
       12,
       {"board-graph-first-level", "board-graph-second-level", "board-graph-third-level",
        "board-graph-threshold", "board-graph-line-length", "board-graph-board-pull",
        "board-graph-board-stones", "board-graph-zoom-to-fit", "board-graph-reset-view"}},
      {42, 4, {"review-measure-points", "review-measure-winrate", "review-measure-territory"}},
  };
  // German is there to catch a row name typed into the manual's own text: it would match in
  // English and differ here.
  for (const char* language : {"en", "de"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    for (const Case& c : cases) {
      const auto rows = rows_at(page_content(c.page, PageContext{}), c.block);
      // The sizes must agree before the loop, since it uses the row's index on the list of ids.
      ASSERT_EQ(rows.size(), c.terms.size()) << int(c.page);
      for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].term, i18n::tr(c.terms[i])) << language << " page " << int(c.page);
    }
    const auto board_menu = rows_at(page_content(37, PageContext{}), 13);
    // The board menu is checked by its length and three rows, spread so that a row added, lost or
    // moved shifts at least one of them or the count.
    ASSERT_EQ(board_menu.size(), 14u);
    EXPECT_EQ(board_menu[0].term, i18n::tr("board-menu-add-variation"));
    EXPECT_EQ(board_menu[6].term, i18n::tr("board-menu-numbers"));
    EXPECT_EQ(board_menu[12].term, i18n::tr("board-menu-margin"));
  }
}

TEST_F(PanelPages, WindowWordsFollowTheInterfaceLanguageInsideEnglishSentences) {
  // Taken before the language changes. The sentences of the manual stay in English under a German
  // interface, while the names of menus, panels and commands inside them are translated.
  const std::string english_lead = page_content(38, PageContext{}).lead;
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  const HelpPage moves = page_content(38, PageContext{});
  EXPECT_EQ(moves.lead, english_lead);
  const std::string open = text_at(moves, 10);
  EXPECT_TRUE(contains(open, "right-click the area and choose")) << open;
  EXPECT_TRUE(contains(open, marked(i18n::tr("board-menu-panel")))) << open;
  EXPECT_TRUE(contains(open, panel_name(docking::EditorKind::moves))) << open;
  // If German used the word "Panel" as well, finding it in the sentence above would prove nothing
  // about the language.
  EXPECT_NE(i18n::tr("board-menu-panel"), "Panel") << "German should name the submenu itself";
  const std::string filter = text_at(page_content(42, PageContext{}), 11);
  EXPECT_TRUE(contains(filter, action_name_text(Action::NextMistake))) << filter;
  EXPECT_TRUE(contains(filter, "is the same filter")) << filter;
}

TEST_F(PanelPages, TheMoveNumbersDefaultAgreesWithTheBoardPage) {
  // Row 6 is the move numbers row, the one named by board-menu-numbers in the test of the menu
  // tables.
  const std::string numbers = rows_at(page_content(37, PageContext{}), 13).at(6).description;
  EXPECT_TRUE(contains(numbers, "0 for none, 1 to 30, or ∞ for every move")) << numbers;
  EXPECT_TRUE(contains(numbers, "0 by default, so move numbers start off")) << numbers;
  EXPECT_TRUE(contains(numbers, "10 at first")) << numbers;
  // Page 11 tells the same default in its own words, so a change of it has to reach both pages.
  const std::string reading = all_text(page_content(11, PageContext{}));
  EXPECT_TRUE(contains(reading, "Off by default")) << reading;
  EXPECT_TRUE(contains(reading, "10 at first")) << reading;
}

// A user's overlay that breaks the borrowed labels or the pages' own messages still gives whole
// pages: stray markers, a variable the page does not pass, very long texts.
TEST_F(PanelPages, BrokenOverlaysStillBuildWholePages) {
  // The block counts are taken before the overlay is set, to serve as the measure of a whole page.
  std::map<PageId, std::size_t> counts;
  for (PageId id : PAGES) counts[id] = page_content(id, PageContext{}).blocks.size();
  const std::string huge(10'000, 'x');
  // Each entry breaks something different: end and start markers in the wrong order in a borrowed
  // label, a label and a lead of 10,000 characters, a variable the page does not pass, and a start
  // marker that is not closed.
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "board-menu-panel = \uE001\uE000 stray \uE003\n"
                      "board-column-winrate = " +
                          huge +
                          "\n"
                          "help-panels-graph-ply = { $nothing }\n"
                          "help-panels-board-alt-drag = { $alt } { $shift } \uE002\n"
                          "help-panels-chart-lead = " +
                          huge + "\n"}});
  for (PageId id : PAGES) {
    // Both platforms are built because the drag row has different text on each.
    for (const PageContext& ctx : {PageContext{}, PageContext{{}, true}}) {
      const HelpPage page = page_content(id, ctx);
      EXPECT_EQ(page.blocks.size(), counts[id]) << int(id);
      // The runs are not looked at; what counts is that parsing gets through the broken text.
      for (const std::string& line : search::page_text(page, ctx, {})) (void)parse_markup(line);
    }
  }
  // A very long text arrives uncut, both as a lead and as a table term.
  EXPECT_EQ(page_content(42, PageContext{}).lead, huge);
  EXPECT_EQ(rows_at(page_content(39, PageContext{}), 3).at(2).term, huge);
  // The level rows are still five, although their message asks for a variable it is not given.
  EXPECT_EQ(rows_at(page_content(43, PageContext{}), 7).size(), 5u);
}

// Every page of this half of the chapter builds well within a frame, in the heaviest languages.
TEST_F(PanelPages, BuildBudget) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    double worst = 0;
    PageId heaviest = 0;
    for (PageId id : PAGES) {
      // Keeps the fastest of seven builds. A pause by the system can only make a round slower, so
      // the minimum is the steadiest measure of the work itself, and costs paid in the first round
      // drop out.
      double best = 1e9;
      for (int round = 0; round < 7; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        const HelpPage page = page_content(id, ctx);
        // The clock is read before the page is destroyed and before the check below, so only the
        // build is timed.
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count());
        ASSERT_FALSE(page.blocks.empty());
      }
      // Picks the slowest page by its best time, for the printed line alone: with best times of
      // 0.3, 0.8 and 0.5 ms it names the second page. The limit of 2 ms is checked for each page
      // by itself.
      if (best > worst) {
        worst = best;
        heaviest = id;
      }
      EXPECT_LT(best, 2.0) << language << " page " << int(id);
    }
    std::cout << language << ": heaviest page " << int(heaviest) << " built in " << worst
              << " ms\n";
  }
}

}  // namespace
}  // namespace tavro::help
