// The chapters on moving through a game, editing it and customizing the layout: the user's keys
// where a sentence names a command's key and the menu place where there is none, the fixed keys
// that never move, the tables' rows and icons, the see-also order, the captions of the findings
// walk, the window words in the interface language, the numbers the pages state, and how fast
// the pages build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "docking/history.h"
#include "docking/layouts.h"
#include "docking/tree.h"
#include "game/history.h"
#include "help/block_text.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/references.h"
#include "help/search.h"
#include "help/walk.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "keymap/keys.h"

namespace tavro::help {
namespace {

using keymap::Action;

// The pages of the three chapters.
const std::vector<PageId> PAGES = {4,  5,  6,  7,  8,  9,  10, 20, 21, 22, 23,
                                   24, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};

// The text of one block, or of one item or row (its explanation) of it.
using page_testing::block_text;

// Counts matches that do not overlap, since each search resumes after the whole of the last match:
// "aa" is found twice in "aaaa", not three times. The part must not be empty, because an empty
// match would not move the position forward and the loop would not end.
std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// Swaps each match for the new text and resumes behind what was inserted, so a replacement that
// itself holds the searched text is not replaced again. The searched text must not be empty.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One plain chord without modifiers stands in for the user's binding in each case, so its marked
// form can be counted in a text and swapped for something else.
const keymap::KeyChord F5{.key = keymap::Key::F5};

// Where a sentence names a command's key: the block (and item), the command, and how often the
// key stands there.
struct KeyCase {
  PageId page;
  // Zero-based index into the page's blocks. Inserting a block into a page shifts the indexes
  // after it, so these tables have to move with the page.
  std::size_t block;
  std::size_t item;
  Action action;
  // Exact count, not a minimum. It is 2 for the close-window case on page 8 and 1 in the other
  // cases.
  std::size_t times;
};

// Each text is built once with the command bound to F5, and that result serves as the template for
// the unbound texts. The sentences themselves are therefore not copied here: what is pinned is
// that the key and the menu place are exchanged and that no other word changes.
TEST(Chapters, AKeyIsTheFirstRecordsChordElseTheMenuPlace) {
  const std::vector<KeyCase> cases = {
      {21, 11, 0, Action::PromoteToMain, 1},
      {22, 1, 0, Action::NextMistake, 1},
      {22, 1, 2, Action::StepForward, 1},
      {22, 1, 3, Action::PrevMistake, 1},
      {23, 1, 0, Action::ToggleAutoplay, 1},
      {23, 1, 2, Action::ToggleAutoplay, 1},
      {24, 1, 0, Action::Search, 1},
      {51, 6, 0, Action::Pass, 1},
      {53, 10, 0, Action::ClearMarks, 1},
      {54, 7, 1, Action::ClearDrawings, 1},
      {55, 3, 0, Action::Region, 1},
      {56, 3, 3, Action::SetResult, 1},
      {56, 3, 5, Action::ClearDead, 1},
      {57, 5, 0, Action::CopySgf, 1},
      {57, 6, 0, Action::Undo, 1},
      {59, 0, 0, Action::ShowGameInfo, 1},
      {60, 7, 0, Action::Save, 1},
      {4, 12, 0, Action::MaximizeArea, 1},
      {4, 17, 0, Action::Undo, 1},
      {7, 2, 0, Action::MaximizeArea, 1},
      {7, 5, 0, Action::FocusMode, 1},
      {7, 6, 0, Action::FocusMode, 1},
      {7, 10, 0, Action::ToggleFullscreen, 1},
      {8, 6, 0, Action::CloseWindow, 2},
      {10, 1, 0, Action::ShowSettings, 1},
  };
  for (const KeyCase& c : cases) {
    // The loop runs one body for all cases, so the trace is what tells which page, block and
    // command a failure belongs to.
    SCOPED_TRACE("page " + std::to_string(c.page) + " block " + std::to_string(c.block) + " item " +
                 std::to_string(c.item) + " " + std::string(keymap::name(c.action)));
    const std::vector<keymap::KeyBinding> bound{{F5, c.action}};
    // The command does have a chord here, but in its second record. Since the first record
    // decides, F5 must not show up and the text has to match the one with no bindings at all.
    const std::vector<keymap::KeyBinding> chordless_first{{std::nullopt, c.action}, {F5, c.action}};
    const std::string with_key =
        block_text(page_content(c.page, PageContext{bound, false}), c.block, c.item);
    EXPECT_EQ(count_of(with_key, key_marked("F5")), c.times) << with_key;
    const std::string place = action_location_text(c.action);
    // Turns the bound text into the expected unbound one. For a case with two keys both are
    // swapped, which is why the replacement covers all matches.
    const std::string want = replaced(with_key, key_marked("F5"), place);
    for (const auto& bindings : {chordless_first, std::vector<keymap::KeyBinding>{}}) {
      const std::string text =
          block_text(page_content(c.page, PageContext{bindings, false}), c.block, c.item);
      EXPECT_EQ(text, want);
      // The swap above touches the marked key alone. An F5 written as plain text in the sentence
      // would survive in the expected text too and pass the comparison, so this looks for the bare
      // letters.
      EXPECT_EQ(text.find("F5"), std::string::npos);
    }
  }
}

// With no bindings the menu place takes the key's slot in the sentence, next to the place the
// sentence already states, hence two matches in the same block.
TEST(Chapters, BothPlacesOfAMenuItemNamedTwiceWhenUnbound) {
  // Find… on page 24 and Game Info… on page 59 name the menu place beside the key.
  for (const auto& [page, block, action] : std::vector<std::tuple<PageId, std::size_t, Action>>{
           {24, 1, Action::Search}, {59, 0, Action::ShowGameInfo}, {51, 6, Action::Pass}}) {
    const std::string text = block_text(page_content(page, PageContext{}), block);
    EXPECT_EQ(count_of(text, action_location_text(action)), 2u) << text;
  }
  // The Autoplay button is named by its label, whatever the bindings.
  const std::string start = block_text(page_content(23, PageContext{}), 1, 0);
  // The trailing space requires the label to be followed by more words, so a label at the very end
  // of the text would not satisfy this.
  EXPECT_NE(start.find(action_name_text(Action::ToggleAutoplay) + " "), std::string::npos);
}

// Runs the same checks over three sets of bindings and both values of the Apple flag, six contexts
// in all. The expected texts depend on the flag and not on the bindings.
TEST(Chapters, FixedKeysNeverMoveAndTheCommandKeyFollowsTheAppleFlag) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  std::vector<keymap::KeyBinding> unbound;
  // Gives each action a record without a chord. That is a different input from an empty list,
  // where no record is found at all, and both are tried below.
  for (Action a : keymap::ALL_ACTIONS) unbound.push_back(keymap::KeyBinding{std::nullopt, a});
  // Order and separators are part of the expectation: the five keys have to stand next to each
  // other as one comma-separated run.
  const std::string turn = key_marked("R") + ", " + key_marked("H") + ", " + key_marked("V") +
                           ", " + key_marked("D") + ", " + key_marked("I");
  // Page, block and item of each text that holds the command key.
  const std::vector<std::tuple<PageId, std::size_t, std::size_t>> command_key_texts = {
      {5, 18, 0}, {5, 14, 0}, {8, 2, 0}, {8, 4, 1}};
  for (const auto& bindings : {katrain.bindings, unbound, std::vector<keymap::KeyBinding>{}}) {
    for (bool mac : {false, true}) {
      const PageContext ctx{bindings, mac};
      const std::string keys = block_text(page_content(55, ctx), 4);
      EXPECT_NE(keys.find(turn), std::string::npos) << keys;
      EXPECT_NE(keys.find(key_marked("Delete")), std::string::npos);
      EXPECT_NE(keys.find(key_marked("Backspace")), std::string::npos);
      const std::string command = key_marked(mac ? "Cmd" : "Ctrl");
      // The key of the other platform has to be absent as well, otherwise a sentence naming both
      // Ctrl and Cmd would pass.
      const std::string other = key_marked(mac ? "Ctrl" : "Cmd");
      for (const auto& [page, block, item] : command_key_texts) {
        const std::string text = block_text(page_content(page, ctx), block, item);
        EXPECT_NE(text.find(command), std::string::npos) << text;
        EXPECT_EQ(text.find(other), std::string::npos) << text;
      }
      const HelpPage split = page_content(5, ctx);
      // A reference is fine here because the page is a named local that outlives it. Where a page
      // is built inside the expression, the rows are copied instead, as the temporary page is gone
      // after that statement.
      const auto& drops = std::get<block::Table>(split.blocks[7]).rows;
      // Stops the test on a wrong row count, since rows 3 to 5 are indexed right after.
      ASSERT_EQ(drops.size(), 6u);
      // The terms carry markup around the keys, so they are compared as stripped text. The Shift
      // row reads the same for both flags, while the next two follow the flag.
      EXPECT_EQ(strip_markup(drops[3].term), "With Shift held");
      EXPECT_EQ(strip_markup(drops[4].term), mac ? "With Cmd held" : "With Ctrl held");
      EXPECT_EQ(strip_markup(drops[5].term),
                mac ? "With Cmd and Shift held" : "With Ctrl and Shift held");
      EXPECT_NE(block_text(split, 8).find(key_marked("Esc")), std::string::npos);
      EXPECT_NE(block_text(page_content(54, ctx), 1, 5).find(key_marked("Enter")),
                std::string::npos);
      EXPECT_NE(block_text(page_content(20, ctx), 4, 4).find(key_marked("Shift")),
                std::string::npos);
      const std::string enter = block_text(page_content(24, ctx), 1, 2);
      EXPECT_NE(enter.find(key_marked("Shift+Enter")), std::string::npos);
    }
  }
}

// Compares whole pages as text: the build without bindings is the reference, and the Katrain
// bindings are tried with the Apple flag off and on. A page in this list may still name a fixed
// key, as page 20 does with Shift, since such a key is the same in each context.
TEST(Chapters, PagesThatNameNoKeyAreTheSameForEveryContext) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const auto text = [](PageId page, const PageContext& ctx) {
    // The page's own words; the key tables' chips are left out (they are the renderer's).
    std::string out;
    // The page is built with the context under test but turned into text with an empty one.
    // Differences can then come from the page's own words and not from how the text step shows
    // bindings.
    for (const std::string& line : search::page_text(page_content(page, ctx), PageContext{}, {}))
      out += line + "\n";
    return out;
  };
  for (PageId page : {PageId{6}, PageId{9}, PageId{20}, PageId{52}, PageId{58}}) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::string plain_text = text(page, PageContext{});
    EXPECT_EQ(text(page, PageContext{katrain.bindings, false}), plain_text);
    EXPECT_EQ(text(page, PageContext{katrain.bindings, true}), plain_text);
  }
}

// Walks all tables of the three chapters. A table listed in the map must have exactly those icons
// in row order, and in the others each row's icon must be empty.
TEST(Chapters, IconsOnlyOnTheToolRowsAndTheLayoutFiles) {
  // Keyed by page and block index. The layout file icons are looked up from their commands, so
  // they follow the keymap when a command's icon changes.
  const std::map<std::pair<PageId, std::size_t>, std::vector<std::string_view>> icons = {
      {{52, 1}, {"BlackStone", "WhiteStone", "Erase"}},
      {{54, 1}, {"Pen", "Line", "Arrow", "Rectangle", "Shade", "Text"}},
      {{9, 11}, {keymap::icon_name(Action::ExportLayout), keymap::icon_name(Action::ImportLayout)}},
  };
  for (PageId page : PAGES) {
    const HelpPage built = page_content(page, PageContext{});
    for (std::size_t b = 0; b < built.blocks.size(); ++b) {
      const auto* table = std::get_if<block::Table>(&built.blocks[b]);
      if (table == nullptr) continue;
      SCOPED_TRACE("page " + std::to_string(page) + " block " + std::to_string(b));
      std::vector<std::string_view> got;
      for (const TableRow& r : table->rows) {
        EXPECT_FALSE(r.swatch.has_value());
        got.push_back(r.icon);
      }
      if (auto it = icons.find({page, b}); it != icons.end()) {
        EXPECT_EQ(got, it->second);
        // Needed besides the comparison: if a command had no icon name, both sides would be empty
        // strings and would still be equal.
        for (std::string_view i : got) EXPECT_FALSE(i.empty());
      } else {
        for (std::string_view i : got) EXPECT_TRUE(i.empty()) << i;
      }
    }
  }
  // Copies the rows out, because the page they belong to is a temporary. The checks below tie each
  // row to its command, export first and import second.
  const auto files = std::get<block::Table>(page_content(9, PageContext{}).blocks[11]).rows;
  EXPECT_EQ(files[0].term, keymap::label(Action::ExportLayout).name);
  EXPECT_EQ(files[1].term, keymap::label(Action::ImportLayout).name);
}

TEST(Chapters, TablesHoldTheirRowsInTheirOrder) {
  // Kept in a named variable because the rows below are taken by reference.
  const HelpPage areas = page_content(4, PageContext{});
  const auto& panels = std::get<block::Table>(areas.blocks[9]).rows;
  // The expected terms come from the docking titles, in the table's order: 6 editors, then 4 graph
  // kinds, then 8 more editors, which makes 18. A renamed area is followed on its own, while an
  // added or reordered row needs a change here.
  std::vector<std::string> want;
  using docking::Editor;
  using docking::EditorKind;
  using docking::GraphKind;
  for (EditorKind k : {EditorKind::board, EditorKind::moves, EditorKind::candidates,
                       EditorKind::comment, EditorKind::tree, EditorKind::chart})
    want.push_back(i18n::tr(Editor::of(k).title_message()));
  for (GraphKind g : {GraphKind::force, GraphKind::layered, GraphKind::radial, GraphKind::board})
    want.push_back(i18n::tr(Editor::graph_of(g).title_message()));
  for (EditorKind k : {EditorKind::tools, EditorKind::summary, EditorKind::properties,
                       EditorKind::game_info, EditorKind::engine_stats, EditorKind::move_controls,
                       EditorKind::players, EditorKind::blank})
    want.push_back(i18n::tr(Editor::of(k).title_message()));
  // Also guards the loop below, which uses the same index into the 18 expected titles.
  ASSERT_EQ(panels.size(), 18u);
  for (std::size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i].term, want[i]);
  // The coach area has a title but no row in this table.
  for (const TableRow& r : panels) EXPECT_NE(r.term, i18n::tr("areas-coach"));
  // Fixed words for the first and last row. The loop above compares two looked-up titles, so it
  // alone would not notice if both sides came out wrong in the same way.
  EXPECT_EQ(panels[0].term, "Board");
  EXPECT_EQ(panels[17].term, "Blank");

  const auto themes = std::get<block::Table>(page_content(10, PageContext{}).blocks[3]).rows;
  std::vector<std::string> names;
  for (const TableRow& r : themes) names.push_back(r.term);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Dark", "Midnight", "Light", "High contrast", "Accent"}));
  EXPECT_EQ(themes[0].description, "Dark grays with a blue accent. The theme you start with.");

  // Row counts by page and block index: {4, 7} with 4 means that block 7 of page 4 is a table of
  // four rows. A block of another kind makes std::get throw, which also fails the test.
  const std::map<std::pair<PageId, std::size_t>, std::size_t> sizes = {
      {{4, 7}, 4},  {{5, 7}, 6},   {{9, 5}, 6},  {{9, 11}, 2}, {{10, 6}, 3},
      {{20, 4}, 5}, {{21, 10}, 5}, {{22, 7}, 3}, {{24, 3}, 3}, {{52, 1}, 3},
      {{54, 1}, 6}, {{56, 3}, 6},  {{57, 4}, 6}, {{59, 4}, 6},
  };
  for (const auto& [at, n] : sizes) {
    EXPECT_EQ(
        std::get<block::Table>(page_content(at.first, PageContext{}).blocks[at.second]).rows.size(),
        n)
        << "page " << int(at.first) << " block " << at.second;
  }
  // Joined terms keep the window's own labels and their slashes.
  const auto count = std::get<block::Table>(page_content(56, PageContext{}).blocks[3]).rows;
  EXPECT_EQ(count[1].term, "Count as Territory / Area");
  const auto tree = std::get<block::Table>(page_content(57, PageContext{}).blocks[4]).rows;
  EXPECT_EQ(tree[3].term, "Cut Branch / Copy Branch");
  EXPECT_EQ(tree[5].term, "Collapse / Expand");
  const auto info = std::get<block::Table>(page_content(59, PageContext{}).blocks[4]).rows;
  EXPECT_EQ(info[0].term, "Black / White");
  EXPECT_EQ(info[3].term, "Date / Event / Place / Game name");
  EXPECT_EQ(info[1].description, "Their ranks, as text: 3k, 1d, 9p.");
}

// Pins both the pages and their order, and that the list is the last block of its page.
TEST(Chapters, SeeAlsoInTheWrittenOrder) {
  const std::map<PageId, std::vector<PageId>> see = {
      {4, {5, 6, 9, 10, 0}},
      {5, {4, 6, 8, 9}},
      {6, {5, 4, 7, 9}},
      {7, {4, 37, 6, 77}},
      {8, {5, 9, 4}},
      {9, {4, 8, 10}},
      {10, {68, 19, 4, 9}},
      {20, {21, 22, 23, 49, 11}},
      {21, {20, 51, 57, 41, 17}},
      {22, {35, 38, 28, 42, 49}},
      {23, {20, 49, 67}},
      {24, {21, 58, 41, 20}},
      {51, {21, 57, 13, 60, 31}},
      {52, {55, 30, 44, 46, 60}},
      {53, {54, 17, 44, 46}},
      {54, {53, 55, 44, 64}},
      {55, {52, 30, 54, 60}},
      {56, {59, 14, 44, 60}},
      {57, {21, 41, 65, 60}},
      {58, {40, 24, 41, 46}},
      {59, {56, 47, 46, 64}},
      {60, {64, 57, 58, 51}},
  };
  for (PageId page : PAGES) {
    const HelpPage built = page_content(page, PageContext{});
    // Checked first because back() on an empty list is undefined.
    ASSERT_FALSE(built.blocks.empty());
    const auto* last = std::get_if<block::SeeAlso>(&built.blocks.back());
    ASSERT_NE(last, nullptr) << int(page);
    // The lookup throws for a page without an entry, so a page added to PAGES needs a row in the
    // map as well.
    EXPECT_EQ(last->pages, see.at(page)) << int(page);
  }
}

TEST(Chapters, FiguresStandWhereThePagesPlaceThem) {
  // Collects chapter and number of each figure in block order, so the comparisons below fix the
  // order on the page as well as the set.
  const auto figures = [](PageId page) {
    std::vector<std::pair<FigureChapter, int>> out;
    for (const HelpBlock& b : page_content(page, PageContext{}).blocks)
      if (const auto* f = std::get_if<block::Figure>(&b))
        out.emplace_back(f->id.chapter, f->id.number);
    return out;
  };
  using C = FigureChapter;
  EXPECT_EQ(figures(20), (std::vector<std::pair<C, int>>{{C::Navigate, 0}, {C::Navigate, 1}}));
  // Figure 3 stands before figure 2 on this page; the numbers do not follow the reading order.
  EXPECT_EQ(figures(21), (std::vector<std::pair<C, int>>{{C::Navigate, 3}, {C::Navigate, 2}}));
  EXPECT_EQ(figures(24), (std::vector<std::pair<C, int>>{{C::Navigate, 6}}));
  EXPECT_EQ(figures(5), (std::vector<std::pair<C, int>>{
                            {C::Layout, 1}, {C::Layout, 2}, {C::Layout, 3}, {C::Layout, 4}}));
  EXPECT_EQ(figures(10),
            (std::vector<std::pair<C, int>>{{C::Layout, 11}, {C::Layout, 12}, {C::Layout, 13}}));
  // Each of these ten pages holds exactly one figure, numbered by its distance from page 51: page
  // 51 has figure 0 and page 60 has figure 9.
  for (int n = 51; n <= 60; ++n) {
    const auto f = figures(static_cast<PageId>(n));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::make_pair(C::Editing, n - 51));
  }
}

// The captions are appended to the caller's list. A step onto the next move gets a fixed sentence
// with its key and move number, and the other steps here take the text that the landing callback
// returns.
TEST(WalkCaptions, OneCaptionAStepInOrder) {
  const auto landing = [](Action a, std::uint64_t at) {
    return std::string(keymap::name(a)) + "@" + std::to_string(at);
  };
  // Starts with an entry so that clearing or overwriting the list would show. With no steps the
  // list stays as it was.
  std::vector<std::string> captions{"intro"};
  walk_step_captions({}, PageContext{}, landing, captions);
  EXPECT_EQ(captions, std::vector<std::string>{"intro"});

  // Two chords for the same command: the caption has to name Right, the first record, and not F5.
  const std::vector<keymap::KeyBinding> bindings{
      {keymap::KeyChord{.key = keymap::Key::Right}, Action::StepForward},
      {F5, Action::StepForward}};
  // Mixes both kinds of step, so four captions follow the intro. Had the callback been asked for
  // the second step, its caption would hold "@14" instead of the sentence.
  const std::vector<WalkStep> steps{{Action::NextMistake, 13},
                                    {Action::StepForward, 14},
                                    {Action::PrevMistake, 7},
                                    {Action::StepForward, 8}};
  walk_step_captions(steps, PageContext{bindings, false}, landing, captions);
  EXPECT_EQ(captions,
            (std::vector<std::string>{
                "intro", "next_mistake@13", "Right steps onto move 14, the finding itself.",
                "prev_mistake@7", "Right steps onto move 8, the finding itself."}));
}

// Covers the name in the sentence: the chord of the command's first record, or the command's label
// when that record has no chord or no record exists.
TEST(WalkCaptions, NextMoveIsNamedByItsFirstRecord) {
  // The command modifier is one flag for both platforms and reads as Ctrl or Cmd depending on the
  // context.
  const keymap::KeyChord ctrl_right{.key = keymap::Key::Right, .command = true};
  struct Case {
    std::vector<keymap::KeyBinding> bindings;
    bool mac;
    std::string key;
  };
  const std::vector<Case> cases = {
      {{{ctrl_right, Action::StepForward}}, false, "Ctrl+Right"},
      {{{ctrl_right, Action::StepForward}}, true, "Cmd+Right"},
      {{{std::nullopt, Action::StepForward}, {ctrl_right, Action::StepForward}},
       false,
       "Next Move"},
      {{{ctrl_right, Action::StepBack}}, false, "Next Move"},
      {{}, false, "Next Move"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> captions;
    const std::vector<WalkStep> step{{Action::StepForward, 5}};
    // No landing text is supplied, since the lone step is one onto the next move and its caption
    // is built without it.
    walk_step_captions(step, PageContext{c.bindings, c.mac}, {}, captions);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], c.key + " steps onto move 5, the finding itself.");
    // The key stands in the caption as plain text, so this markup character must not be left in
    // it.
    EXPECT_EQ(captions[0].find("\uE000"), std::string::npos);
  }
}

// The interface language is shared by the whole process. Tests that change it use this fixture,
// whose teardown sets English again even when a fatal assertion ends the test early; without it,
// later tests that compare English words would fail.
class Languages : public ::testing::Test {
 protected:
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(Languages, WindowWordsFollowTheInterfaceLanguageInsideEnglishSentences) {
  // Read before the language changes, as it is the reference for the German build.
  const std::string english_lead = page_content(59, PageContext{}).lead;
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  const HelpPage info = page_content(59, PageContext{});
  EXPECT_EQ(info.lead, english_lead);
  const auto& fields = std::get<block::Table>(info.blocks[4]).rows;
  EXPECT_EQ(fields[0].term,
            i18n::tr("files-game-info-black") + " / " + i18n::tr("files-game-info-white"));
  // A starts-with check: rfind limited to position 0 returns 0 on a match. The fixed German word
  // proves that the lookup really switched, which comparing two looked-up texts could not show.
  EXPECT_EQ(fields[0].term.rfind("Schwarz", 0), 0u);
  const auto panels = std::get<block::Table>(page_content(4, PageContext{}).blocks[9]).rows;
  EXPECT_EQ(panels[0].term, "Brett");
  const std::string grayed = block_text(page_content(20, PageContext{}), 11);
  // The menu's name is German and marked, while the words around it in the same block stay
  // English.
  EXPECT_NE(grayed.find(marked("Navigieren")), std::string::npos) << grayed;
  EXPECT_NE(grayed.find("is grayed in the"), std::string::npos);
}

// Some numbers are looked up from the program's constants and searched for in the text. Where the
// page writes a number in words or rounds it, the constant itself is pinned beside the wording, so
// changing it fails here until the page is adapted.
TEST(Chapters, StatedNumbersAreTheProgramsOwn) {
  const std::string limit = block_text(page_content(60, PageContext{}), 3, 5);
  EXPECT_NE(limit.find(std::to_string(game::History::MAX_STEPS) + " changes to the game"),
            std::string::npos)
      << limit;
  EXPECT_NE(limit.find(std::to_string(docking::LayoutHistory::MAX_UNDO) + " changes to the layout"),
            std::string::npos)
      << limit;
  const std::string typing = block_text(page_content(60, PageContext{}), 3, 2);
  // The page says "half a second", which cannot be derived from the constant, so the two are
  // checked as a pair.
  EXPECT_EQ(game::History::MERGE_WINDOW, std::chrono::milliseconds(500));
  EXPECT_NE(typing.find("half a second"), std::string::npos);
  // 1,048,576 bytes is 1024 times 1024, the limit that the page words as 1 MB.
  EXPECT_EQ(docking::LAYOUT_FILE_LIMIT, 1'048'576u);
  const auto files = std::get<block::Table>(page_content(9, PageContext{}).blocks[11]).rows;
  EXPECT_NE(files[1].description.find("smaller than 1 MB"), std::string::npos);
  const std::string speed = block_text(page_content(23, PageContext{}), 4);
  EXPECT_NE(speed.find("from 200 to 5,000 milliseconds, 1,000 at first"), std::string::npos);
}

// Replaces three help messages with malformed or oversized ones and builds all pages. A page has
// to come out with as many blocks as it has without the overlay.
TEST_F(Languages, BadOverlaysNeverBreakAPage) {
  const std::string huge(100'000, 'x');
  // Three kinds of damage: marks around variables, one of them named $nothing; marks with no text
  // between them; and a lead of 100,000 characters.
  const std::string overlay =
      "help-editing-marks-clear = \uE000{ $clear } { $nothing }\uE003\n"
      "help-layout-areas-lead = \uE002\uE002\uE001\n"
      "help-navigate-walk-lead = " +
      huge + "\n";
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), overlay}});
  std::map<PageId, std::size_t> counts;
  // Counts are taken while the overlay is active. A page that throws on a damaged message fails
  // the test here.
  for (PageId page : PAGES) counts[page] = page_content(page, PageContext{}).blocks.size();
  // Shows that the overlay is really in effect; otherwise the comparison below would hold
  // trivially.
  EXPECT_GE(page_content(22, PageContext{}).lead.size(), 100'000u);
  // Has to come before the second build, which supplies the undamaged counts. The fixture's
  // teardown resets the language and not the overlay.
  i18n::set_overlay({});
  for (PageId page : PAGES)
    EXPECT_EQ(page_content(page, PageContext{}).blocks.size(), counts[page]) << int(page);
}

// Measures each page on its own and holds the slowest one to the limit, in three languages.
TEST_F(Languages, EveryPageBuildsUnderThreeMilliseconds) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    double worst = 0;
    PageId heaviest = 0;
    for (PageId page : PAGES) {
      // Starts above any real measurement, so the first round replaces it. Taking the fastest of
      // seven rounds filters out scheduling noise and one-time costs of the first build.
      double best = 1e9;
      for (int round = 0; round < 7; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        // Stays alive until the end of the round, so destroying the page falls outside the
        // measured time.
        const HelpPage built = page_content(page, ctx);
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count());
        EXPECT_FALSE(built.blocks.empty());
      }
      // Keeps the maximum over the pages of their best times: with 0.4, 0.9 and 0.6 ms the worst
      // is 0.9 and the second page is reported.
      if (best > worst) {
        worst = best;
        heaviest = page;
      }
    }
    // Printed on success too, so a slow drift towards the limit can be seen before the test fails.
    std::cout << language << ": heaviest page " << int(heaviest) << " built in " << worst
              << " ms\n";
    EXPECT_LT(worst, 3.0) << language;
  }
}

}  // namespace
}  // namespace tavro::help
