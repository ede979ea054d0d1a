// The panels chapter's pages on the record panels (Comment, Tree, Tools, SGF Properties, Game
// Info, Engine Stats, Move Controls, Players): where the user's keys stand and what the Apple flag
// changes, the joined terms, the swatches and icons, the tables' rows in their order, the figures
// and the see-also lists, the window words in the interface language, bad overlays, and how fast
// the eight pages build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/overloaded.h"
#include "help/block_text.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/pages/pages.h"
#include "help/references.h"
#include "help/search.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "keymap/keys.h"

namespace tavro::help {
namespace {

using keymap::Action;

// The loops below use these ids as keys into expected-value maps, and the see-also test reads its
// map with at(), so an id added here without an entry there throws instead of passing unseen.
const std::vector<PageId> PAGES = {40, 41, 44, 46, 47, 48, 49, 50};

using page_testing::block_text;

// The result refers into the given page, so the page must be a named object that outlives it. A
// block index past the end, or a block that is not a table, throws, and the test fails there.
const std::vector<TableRow>& rows_of(const HelpPage& page, std::size_t block) {
  return std::get<block::Table>(page.blocks.at(block)).rows;
}

// The terms are copied out, so this may be given a page built on the spot, as the language test
// does; rows_of alone could not be used that way.
std::vector<std::string> terms_of(const HelpPage& page, std::size_t block) {
  std::vector<std::string> out;
  for (const TableRow& r : rows_of(page, block)) out.push_back(r.term);
  return out;
}

// The whole page as one text: the lead, every block's words and what the other blocks hold.
std::string dump(const HelpPage& page) {
  // Two pages with equal dumps agree in lead, block kinds, block order and the contents written
  // out here. The visitor has no catch-all case, so a new kind of block does not compile until it
  // is given its own line.
  std::string out = page.lead + "\n";
  for (const HelpBlock& b : page.blocks) {
    // The variant index goes in front, so a Tip and a Warning with the same words still give
    // different dumps.
    out += std::to_string(b.index()) + ":";
    std::visit(base::overloaded{
                   [&](const block::Heading& h) { out += h.text; },
                   [&](const block::Paragraph& p) { out += p.text; },
                   [&](const block::Tip& p) { out += p.text; },
                   [&](const block::Warning& p) { out += p.text; },
                   [&](const block::Steps& s) {
                     // The bar closes each item, so the lists "ab", "c" and "a", "bc" do not read
                     // alike.
                     for (const auto& i : s.items) out += i + "|";
                   },
                   [&](const block::Bullets& s) {
                     for (const auto& i : s.items) out += i + "|";
                   },
                   [&](const block::Table& t) {
                     for (const auto& r : t.rows) {
                       out += r.term + "=" + r.description + "@" + std::string(r.icon);
                       // Red, green and blue go into the text and alpha does not; the swatch test
                       // compares whole Swatch values, alpha included.
                       if (r.swatch)
                         out += "#" + std::to_string(r.swatch->r) + "," +
                                std::to_string(r.swatch->g) + "," + std::to_string(r.swatch->b);
                       out += "|";
                     }
                   },
                   [&](const block::KeyTable& k) {
                     for (Action a : k.actions) out += std::string(keymap::name(a)) + "|";
                   },
                   [&](const block::CommandButtons& k) {
                     for (Action a : k.actions) out += std::string(keymap::name(a)) + "|";
                   },
                   [&](const block::Figure& f) {
                     // A figure is known by its chapter and its number within it, so both are
                     // written, the chapter as its enum value.
                     out += std::to_string(static_cast<int>(f.id.chapter)) + "/" +
                            std::to_string(f.id.number);
                   },
                   [&](const block::SeeAlso& s) {
                     for (PageId p : s.pages) out += std::to_string(p) + "|";
                   },
               },
               b);
    out += "\n";
  }
  return out;
}

// Counts matches that do not overlap, since the search goes on after the whole match: "aa" occurs
// once in "aaa". The part must not be empty, or the position would never move on.
std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and ends. The searched text must not be
// empty.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Gives every action a record that has no chord. That is a different input from an empty list,
// where an action has no record at all, and the tests feed both to the pages.
std::vector<keymap::KeyBinding> unbound() {
  std::vector<keymap::KeyBinding> out;
  for (Action a : keymap::ALL_ACTIONS) out.push_back(keymap::KeyBinding{std::nullopt, a});
  return out;
}

// A key without a modifier, so its written form does not depend on the Apple flag and the tests
// can look for the plain "F5" in a page's text.
const keymap::KeyChord F5{.key = keymap::Key::F5};

// The language list and the overlay are set through free functions and not handed to page_content,
// so a test's change would outlast it. Each test starts in English, which the literal texts below
// rely on, and the teardown clears the overlay and puts English back.
class RecordPanels : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

// Where a sentence names a command's key: with the key bound it stands there, and with no key
// (unbound, or a first record without a chord) the command's menu place stands in its stead.
TEST_F(RecordPanels, AKeyIsTheFirstRecordsChordElseTheMenuPlace) {
  // Each case is page, block, item within the block, and the action whose key is quoted there.
  // Block 11 of page 40 comes twice because it names two commands; each run binds one of them, so
  // the other shows its menu place and F5 still occurs just once.
  const std::vector<std::tuple<PageId, std::size_t, std::size_t, Action>> cases = {
      {40, 4, 0, Action::Undo},  {40, 11, 0, Action::NextComment}, {40, 11, 0, Action::PrevComment},
      {41, 11, 0, Action::Undo}, {46, 11, 0, Action::Undo},        {47, 0, 0, Action::ShowGameInfo},
      {47, 7, 1, Action::Undo},
  };
  for (const auto& [page, block, item, action] : cases) {
    SCOPED_TRACE("page " + std::to_string(page) + " block " + std::to_string(block) + " " +
                 std::string(keymap::name(action)));
    const std::vector<keymap::KeyBinding> bound{{F5, action}};
    // The same action has two records and only the second has a chord. The page must go by the
    // first and show the menu place, not reach on to F5.
    const std::vector<keymap::KeyBinding> chordless_first{{std::nullopt, action}, {F5, action}};
    const std::string with_key =
        block_text(page_content(page, PageContext{bound, false}), block, item);
    EXPECT_EQ(count_of(with_key, key_marked("F5")), 1u) << with_key;
    // The expected text is made from the text with the key by swapping only the key, so the
    // comparison also proves that the words around it stay the same.
    const std::string want = replaced(with_key, key_marked("F5"), action_location_text(action));
    // The three ways to have no key: a first record without a chord, no records at all, and a
    // chordless record for every action.
    for (const auto& bindings : {chordless_first, std::vector<keymap::KeyBinding>{}, unbound()}) {
      const HelpPage built = page_content(page, PageContext{bindings, false});
      EXPECT_EQ(block_text(built, block, item), want);
      // A missing key must not add or drop a block, since the other tests address blocks by their
      // position.
      EXPECT_EQ(built.blocks.size(), page_content(page, PageContext{bound, false}).blocks.size());
    }
  }
}

// Only page 40's keys paragraph names the command key; with keys that carry no modifier nothing
// else of the eight pages moves with the Apple flag.
TEST_F(RecordPanels, OnlyTheCommentKeysNameTheCommandKeyByTheAppleFlag) {
  // With every action on F5, no user key has a modifier to be spelled differently, so a difference
  // between the two builds can come only from the page's own words.
  std::vector<keymap::KeyBinding> plain_keys;
  for (Action a : keymap::ALL_ACTIONS) plain_keys.push_back({F5, a});
  for (PageId page : PAGES) {
    SCOPED_TRACE("page " + std::to_string(page));
    const HelpPage off = page_content(page, PageContext{plain_keys, false});
    const HelpPage on = page_content(page, PageContext{plain_keys, true});
    // This must stop the test on a mismatch, because the loop reads both block lists with one
    // index.
    ASSERT_EQ(off.blocks.size(), on.blocks.size());
    for (std::size_t b = 0; b < off.blocks.size(); ++b) {
      // Wrapping a single block in a page of its own lets dump serve for one block, so a failure
      // names the block instead of printing two whole pages. The lead goes along and is compared
      // too.
      HelpPage one_off{off.lead, {off.blocks[b]}};
      HelpPage one_on{on.lead, {on.blocks[b]}};
      if (page == 40 && b == 6) {
        const std::string ctrl = block_text(off, b);
        const std::string cmd = block_text(on, b);
        EXPECT_EQ(count_of(ctrl, key_marked("Ctrl")), 2u) << ctrl;
        // This looks for the bare word, not the marked key, so a "Cmd" left in the running text is
        // caught as well.
        EXPECT_EQ(ctrl.find("Cmd"), std::string::npos);
        EXPECT_EQ(count_of(cmd, key_marked("Cmd")), 2u) << cmd;
        EXPECT_EQ(cmd.find("Ctrl"), std::string::npos);
        EXPECT_NE(cmd.find(key_marked("Esc")), std::string::npos);
        // Turning each Cmd back into Ctrl must give the other text exactly, so nothing but the
        // key's name differs in the paragraph.
        EXPECT_EQ(replaced(cmd, key_marked("Cmd"), key_marked("Ctrl")), ctrl);
      } else {
        EXPECT_EQ(dump(one_on), dump(one_off)) << "block " << b;
      }
    }
  }
}

// The Tools, Engine Stats, Move Controls and Players pages quote no key of the user's: the same
// page whatever the bindings and the flag.
TEST_F(RecordPanels, PagesThatQuoteNoKeyAreTheSameForEveryContext) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const keymap::Keymap sabaki = keymap::Keymap::resolve(keymap::KeymapPreset::Sabaki, {});
  const auto none = unbound();
  for (PageId page : {PageId{44}, PageId{48}, PageId{49}, PageId{50}}) {
    SCOPED_TRACE("page " + std::to_string(page));
    // The page built with a default context is the yardstick; two key presets, the Apple flag and
    // a fully unbound keymap must all reproduce it.
    const std::string want = dump(page_content(page, PageContext{}));
    for (const PageContext& ctx :
         {PageContext{katrain.bindings, false}, PageContext{katrain.bindings, true},
          PageContext{sabaki.bindings, true}, PageContext{none, false}})
      EXPECT_EQ(dump(page_content(page, ctx)), want);
  }
  // These two builders take no context, so calling them directly also checks that page_content
  // hands out the right page under 48 and 50.
  EXPECT_EQ(dump(pages::panel_engine_stats()), dump(page_content(48, PageContext{})));
  EXPECT_EQ(dump(pages::panel_players()), dump(page_content(50, PageContext{})));
}

// The numbers are positions in the page's block list, counted from zero, so a block inserted into
// a page shifts all the later ones and these checks must be renumbered with it. Comparing whole
// lists catches a missing, added or moved row at once.
TEST_F(RecordPanels, TablesHoldTheirRowsInTheirOrder) {
  const HelpPage comment = page_content(40, PageContext{});
  EXPECT_EQ(terms_of(comment, 2), (std::vector<std::string>{"Title box", "Note box",
                                                            "Shortcut line", "From the review:"}));
  const HelpPage tree = page_content(41, PageContext{});
  EXPECT_EQ(terms_of(tree, 2), (std::vector<std::string>{"Disc", "Rows", "Ring", "Note dot",
                                                         "Frame", "Plus sign", "Halo", "Lines"}));
  EXPECT_EQ(terms_of(tree, 10),
            (std::vector<std::string>{
                "Collapse / Expand", "Promote to Main Line", "Delete Other Variations",
                "Cut Branch / Copy Branch / Paste Branch Here", "Delete Branch",
                "Color Good Moves / Color Losses", "Orientation"}));
  // Row 2 is "Delete Other Variations" in the list just checked; row 6, read further down, is
  // "Orientation".
  EXPECT_EQ(rows_of(tree, 10)[2].description,
            "Delete every other variation at this fork, keeping this one.");
  EXPECT_EQ(std::get<block::KeyTable>(tree.blocks[7]).actions,
            (std::vector<Action>{Action::TreeUp, Action::TreeDown, Action::NextSibling,
                                 Action::PrevSibling, Action::NextFork, Action::PrevFork,
                                 Action::ReturnToMainLine}));
  const std::string orientation = rows_of(tree, 10)[6].description;
  for (const char* c : {"Horizontal", "Vertical", "Auto"})
    EXPECT_NE(orientation.find(marked(c)), std::string::npos) << orientation;
  // For a table the third argument picks a row: 7 is "Lines" and 6 is "Halo" in the eight terms
  // checked above.
  EXPECT_NE(block_text(tree, 2, 7).find(marked("Move tree lines")), std::string::npos);
  EXPECT_NE(block_text(tree, 2, 6).find(action_name_text(Action::Search)), std::string::npos);

  const HelpPage tools = page_content(44, PageContext{});
  EXPECT_EQ(terms_of(tools, 3),
            (std::vector<std::string>{"Play", "Move", "Add Black", "Add White", "Erase"}));
  EXPECT_EQ(rows_of(tools, 3)[0].description, "Play a move for whoever is to move");
  EXPECT_EQ(terms_of(tools, 5), (std::vector<std::string>{"Count tool"}));
  // The last term is read from the command's own label instead of being written out, so renaming
  // the command must show up in the help without an edit here.
  EXPECT_EQ(terms_of(tools, 7),
            (std::vector<std::string>{"Triangle, Square, Circle, Cross", "Label", "Label text",
                                      keymap::label(Action::ClearMarks).name}));
  EXPECT_EQ(rows_of(tools, 7)[3].description, keymap::label(Action::ClearMarks).description);
  EXPECT_EQ(terms_of(tools, 9),
            (std::vector<std::string>{"Pen", "Line", "Arrow", "Rectangle", "Shade", "Text",
                                      keymap::label(Action::ClearDrawings).name, "Colors"}));
  EXPECT_EQ(rows_of(tools, 9)[0].description,
            "Drag to draw freehand; click a drawing to remove it");
  // All three terms are command names, so the expected list is built from the labels in the order
  // the rows must have.
  std::vector<std::string> regions;
  for (Action a : {Action::Region, Action::ExcludeRegion, Action::ClearRegions})
    regions.push_back(keymap::label(a).name);
  EXPECT_EQ(terms_of(tools, 11), regions);
  EXPECT_EQ(rows_of(tools, 11)[1].description, keymap::label(Action::ExcludeRegion).description);
  EXPECT_EQ(
      terms_of(tools, 14),
      (std::vector<std::string>{"Flip stones horizontally", "Flip stones vertically",
                                "Flip stones diagonally", "Rotate stones", "Invert stone colors"}));

  const HelpPage props = page_content(46, PageContext{});
  EXPECT_EQ(terms_of(props, 3), (std::vector<std::string>{"Key", "Name", "Value", "Buttons"}));
  EXPECT_EQ(terms_of(props, 5), (std::vector<std::string>{"Numbers", "Emphasis and color", "Text",
                                                          "Points", "Flags", "A warning sign"}));
  EXPECT_NE(block_text(props, 9, 0).find(marked("Add property")), std::string::npos);
  EXPECT_NE(block_text(props, 9, 1).find(marked("Add")), std::string::npos);
  EXPECT_NE(block_text(props, 0).find(marked("Panel")), std::string::npos);
  EXPECT_NE(block_text(props, 0).find(marked("SGF Properties")), std::string::npos);

  const HelpPage info = page_content(47, PageContext{});
  EXPECT_EQ(terms_of(info, 5),
            (std::vector<std::string>{"Black, Black rank, White, White rank", "Result",
                                      "Date, Event, Place, Game name", "Komi", "Rules"}));
  EXPECT_EQ(std::get<block::CommandButtons>(info.blocks[1]).actions,
            (std::vector<Action>{Action::ShowGameInfo}));
  EXPECT_NE(block_text(info, 7, 1).find(marked("Apply")), std::string::npos);
  EXPECT_NE(block_text(info, 7, 2).find(marked("Revert")), std::string::npos);
  EXPECT_NE(block_text(info, 10).find(action_name_text(Action::SetResult)), std::string::npos);
  const std::string open = block_text(info, 0);
  EXPECT_NE(open.find(action_name_text(Action::ShowGameInfo)), std::string::npos);
  // The menu and the item must stand side by side with the arrow and one space on each side; two
  // separate searches would also accept them in different places of the paragraph.
  EXPECT_NE(open.find(marked("Panel") + " \u203A " + marked("Game Info")), std::string::npos);

  const HelpPage stats = page_content(48, PageContext{});
  EXPECT_EQ(terms_of(stats, 4),
            (std::vector<std::string>{"Interval", "Asked for", "Reports/s", "Total, Partial"}));
  EXPECT_EQ(terms_of(stats, 6), (std::vector<std::string>{"Visits/s", "Visits"}));
  EXPECT_EQ(terms_of(stats, 8),
            (std::vector<std::string>{"In/s, Out/s",
                                      "Read, Lines read, Written, Lines written, Unparsed lines"}));
  EXPECT_EQ(terms_of(stats, 10), (std::vector<std::string>{"In flight", "Queued", "Positions"}));
  EXPECT_EQ(terms_of(stats, 12),
            (std::vector<std::string>{"State", "Uptime, Memory, Restarts", "Version, Model"}));
  EXPECT_NE(block_text(stats, 4, 1).find(marked("Report interval")), std::string::npos);

  const HelpPage controls = page_content(49, PageContext{});
  EXPECT_EQ(terms_of(controls, 2), (std::vector<std::string>{"Move box"}));
  EXPECT_EQ(std::get<block::KeyTable>(controls.blocks[4]).actions,
            (std::vector<Action>{Action::GoStart, Action::StepBack10, Action::StepBack,
                                 Action::StepForward, Action::StepForward10, Action::GoEnd,
                                 Action::ToggleAutoplay}));
  EXPECT_EQ(std::get<block::KeyTable>(controls.blocks[7]).actions,
            (std::vector<Action>{Action::PrevMistake, Action::NextMistake}));
  EXPECT_EQ(terms_of(controls, 8), (std::vector<std::string>{"Findings box", "Findings filter"}));
  for (std::size_t b : {std::size_t{6}, std::size_t{9}}) {
    EXPECT_NE(block_text(controls, b).find(marked("Previous")), std::string::npos);
    EXPECT_NE(block_text(controls, b).find(marked("Next")), std::string::npos);
  }

  // Not the order of the messages in the resource: Name and rank, Clock, Captures, To play.
  const HelpPage players = page_content(50, PageContext{});
  EXPECT_EQ(terms_of(players, 0),
            (std::vector<std::string>{"Name and rank", "Clock", "Captures", "To play"}));
}

// The one swatch rows are page 41's Note dot and Frame; the one icons are page 44's, every row
// of it but the Label text row.
TEST_F(RecordPanels, SwatchesAndIconsOnlyWhereThePanelsShowThem) {
  // The key is page and block, the value one icon per row in row order. Icons that belong to
  // commands are looked up by action, so they must agree with what the keymap names for that
  // command.
  const std::map<std::pair<PageId, std::size_t>, std::vector<std::string_view>> icons = {
      {{44, 3}, {"Stones", "Move", "BlackStone", "WhiteStone", "Erase"}},
      {{44, 5}, {"StoneGrid"}},
      {{44, 7}, {"Triangle", "Label", "", keymap::icon_name(Action::ClearMarks)}},
      {{44, 9},
       {"Pen", "Line", "Arrow", "Rectangle", "Shade", "Text",
        keymap::icon_name(Action::ClearDrawings), "Palette"}},
      {{44, 11},
       {keymap::icon_name(Action::Region), keymap::icon_name(Action::ExcludeRegion),
        keymap::icon_name(Action::ClearRegions)}},
      {{44, 14}, {"Flip", "FlipVertical", "FlipDiagonal", "Rotate", "Contrast"}},
  };
  for (PageId page : PAGES) {
    const HelpPage built = page_content(page, PageContext{});
    for (std::size_t b = 0; b < built.blocks.size(); ++b) {
      const auto* table = std::get_if<block::Table>(&built.blocks[b]);
      if (table == nullptr) continue;
      SCOPED_TRACE("page " + std::to_string(page) + " block " + std::to_string(b));
      std::vector<std::string_view> got;
      std::vector<std::optional<Swatch>> swatches;
      for (const TableRow& r : table->rows) {
        got.push_back(r.icon);
        swatches.push_back(r.swatch);
      }
      // A table listed above must match in full, and a table not listed must have no icon in any
      // row, so an icon added elsewhere fails here until the map names it.
      if (auto it = icons.find({page, b}); it != icons.end()) {
        EXPECT_EQ(got, it->second);
      } else {
        for (std::string_view i : got) EXPECT_TRUE(i.empty()) << i;
      }
      if (page == 41 && b == 2) {
        // Eight rows are needed for the positions to mean what the table test says: 3 is "Note
        // dot" and 4 is "Frame". A row inserted above them moves both numbers.
        ASSERT_EQ(swatches.size(), 8u);
        for (std::size_t i = 0; i < swatches.size(); ++i) {
          if (i == 3) {
            // The bytes are red 120, green 200, blue 255 at full alpha; the Frame row below has
            // 240, 200, 60. The comparison is exact, so a change of either color must be made here
            // too.
            EXPECT_EQ(swatches[i], (Swatch{0x78, 0xC8, 0xFF, 255}));
          } else if (i == 4) {
            EXPECT_EQ(swatches[i], (Swatch{0xF0, 0xC8, 0x3C, 255}));
          } else {
            EXPECT_FALSE(swatches[i].has_value()) << i;
          }
        }
      } else {
        for (const auto& s : swatches) EXPECT_FALSE(s.has_value());
      }
    }
  }
}

// The transform keys are the shelf's five, each its own key chord, one plain space apart, and
// the table lists the same buttons in the same order.
TEST_F(RecordPanels, TransformKeysAndRowsFollowTheShelfsList) {
  const auto none = unbound();
  // A default context and a fully unbound keymap with the Apple flag on must give the same five
  // keys, which shows that they come from the shelf's list and not from the user's bindings.
  for (const PageContext& ctx : {PageContext{}, PageContext{none, true}}) {
    const HelpPage tools = page_content(44, ctx);
    const std::string text = block_text(tools, 13);
    // The keys are spelled out by hand here, so a change to the shelf's list fails this test
    // instead of changing both sides together.
    const std::string keys = key_marked("H") + " " + key_marked("V") + " " + key_marked("D") + " " +
                             key_marked("R") + " " + key_marked("I");
    EXPECT_EQ(pages::shelf_transform_keys(), keys);
    EXPECT_EQ(count_of(text, keys), 1u) << text;
    // Five key markers in the whole block means the sentence quotes no key besides the shelf's
    // own.
    EXPECT_EQ(count_of(text, KEY_START), 5u);
    const auto& rows = rows_of(tools, 14);
    // The loop reads the shelf's list with the row index, so the sizes must agree before it
    // starts.
    ASSERT_EQ(rows.size(), pages::SHELF_TRANSFORMS.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& b = pages::SHELF_TRANSFORMS[i];
      EXPECT_EQ(rows[i].term, i18n::tr(b.name));
      // The entry's name is a message id; its tooltip is the same id with ".tooltip" added, and
      // the row's description must be that message.
      EXPECT_EQ(rows[i].description, i18n::tr(std::string(b.name) + ".tooltip"));
      EXPECT_EQ(rows[i].icon, b.icon);
      EXPECT_NE(text.find(key_marked(b.key)), std::string::npos);
    }
  }
}

TEST_F(RecordPanels, FiguresStandWhereThePagesPlaceThem) {
  // Gives each figure as block position and figure number, in page order. The check inside must be
  // an EXPECT, because an ASSERT returns without a value and would not compile in a lambda that
  // returns a list.
  const auto figures = [](PageId page) {
    std::vector<std::pair<std::size_t, int>> out;
    const HelpPage built = page_content(page, PageContext{});
    for (std::size_t b = 0; b < built.blocks.size(); ++b)
      if (const auto* f = std::get_if<block::Figure>(&built.blocks[b])) {
        EXPECT_EQ(f->id.chapter, FigureChapter::RecordPanels);
        out.emplace_back(b, f->id.number);
      }
    return out;
  };
  using F = std::vector<std::pair<std::size_t, int>>;
  // Read as: figure 22 is block 0 and figure 7 is block 10. The lists are compared whole, so a
  // figure too many fails as well as a missing one.
  EXPECT_EQ(figures(40), (F{{0, 22}, {10, 7}}));
  EXPECT_EQ(figures(41), (F{{0, 20}, {5, 21}, {14, 8}}));
  EXPECT_EQ(figures(44), (F{{0, 23}, {19, 12}}));
  EXPECT_EQ(figures(46), (F{{1, 24}}));
  EXPECT_EQ(figures(47), (F{{2, 25}}));
  EXPECT_EQ(figures(48), (F{{0, 26}}));
  EXPECT_EQ(figures(49), (F{{0, 27}, {12, 17}}));
  EXPECT_EQ(figures(50), (F{{3, 18}}));
}

TEST_F(RecordPanels, SeeAlsoInTheWrittenOrder) {
  const std::map<PageId, std::vector<PageId>> see = {
      {40, {58, 41, 46, 24, 64}}, {41, {21, 57, 24, 34, 68}},
      {44, {51, 52, 53, 54, 56}}, {46, {58, 47, 66, 60}},
      {47, {59, 46, 56, 29}},     {48, {32, 25, 74, 75, 67}},
      {49, {20, 22, 23, 35, 42}}, {50, {47, 37}},
  };
  for (PageId page : PAGES) {
    const HelpPage built = page_content(page, PageContext{});
    // The see-also list must be the page's last block; with anything behind it the pointer is null
    // and the check below ends the test before it is used.
    const auto* last = std::get_if<block::SeeAlso>(&built.blocks.back());
    ASSERT_NE(last, nullptr) << int(page);
    EXPECT_EQ(last->pages, see.at(page)) << int(page);
  }
}

// The Players page's heading is the Move Controls page's message: a change of it shows on both.
TEST_F(RecordPanels, ThePlayersPageSharesThePlaceHeading) {
  // The page is built anew at each call, so an overlay set between two calls shows in the second.
  // The heading is returned as a copy, since the page is gone when the lambda returns.
  const auto heading_of = [](PageId page, std::size_t b) {
    return std::get<block::Heading>(page_content(page, PageContext{}).blocks.at(b)).text;
  };
  EXPECT_EQ(heading_of(50, 1), "Where it is");
  EXPECT_EQ(heading_of(49, 10), heading_of(50, 1));
  // The overlay replaces one message by its id, and both pages must change with it, although only
  // one page is named in the id.
  i18n::set_overlay(
      {{*i18n::LanguageId::parse("en"), "help-panels-move-controls-place-heading = Its place\n"}});
  EXPECT_EQ(heading_of(50, 1), "Its place");
  EXPECT_EQ(heading_of(49, 10), "Its place");
  // Page 44 has a heading with the same English words, but it keeps them under the overlay, so it
  // does not share this message.
  EXPECT_EQ(heading_of(44, 17), "Where it is");
}

// A field id the editor has no label for names the Rules list, as the editor's last field.
TEST_F(RecordPanels, GameInfoLabelsNameTheEditorsFields) {
  // The answer keeps the order of the ids, one label for each; "handicap" is the id without a
  // label here and comes out as "Rules" in second place.
  EXPECT_EQ(pages::game_info_labels({"komi", "handicap", "white", "game-name"}),
            (std::vector<std::string>{"Komi", "Rules", "White", "Game name"}));
  EXPECT_TRUE(pages::game_info_labels({}).empty());
}

// The help's words stay English; the labels borrowed from the interface follow its language, in
// the panel's order.
TEST_F(RecordPanels, WindowWordsFollowTheInterfaceLanguageInsideEnglishSentences) {
  // The leads are kept before the language changes, so the German run has the English text to
  // compare with.
  std::map<PageId, std::string> english_leads;
  for (PageId page : PAGES) english_leads[page] = page_content(page, PageContext{}).lead;
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  for (PageId page : PAGES) EXPECT_EQ(page_content(page, PageContext{}).lead, english_leads[page]);
  const auto tree = terms_of(page_content(41, PageContext{}), 10);
  EXPECT_EQ(tree[0], i18n::tr("board-tree-collapse") + " / " + i18n::tr("board-tree-expand"));
  // The check above would also pass if both sides fell back to English; this one proves that the
  // label really changed.
  EXPECT_NE(tree[0], "Collapse / Expand");
  const auto stats = terms_of(page_content(48, PageContext{}), 4);
  EXPECT_EQ(stats[3], i18n::tr("board-stats-total") + ", " + i18n::tr("board-stats-partial"));
  const auto info = terms_of(page_content(47, PageContext{}), 5);
  // Finding the word at position 0 means the joined term starts with it, so the label for Black is
  // still first in German.
  EXPECT_EQ(info[0].rfind("Schwarz", 0), 0u) << info[0];
  const auto tools = terms_of(page_content(44, PageContext{}), 14);
  EXPECT_EQ(tools[3], i18n::tr("board-shelf-rotate"));
  EXPECT_NE(tools[3], "Rotate stones");
  const std::string place = block_text(page_content(40, PageContext{}), 9);
  // The paragraph must hold the area's name as the interface now words it and, in the next check,
  // its own English phrase: one sentence, two languages.
  EXPECT_NE(place.find(marked(i18n::tr("areas-tree"))), std::string::npos) << place;
  EXPECT_NE(place.find("In the default layout"), std::string::npos);
}

// Feeds the pages overlay messages with stray private-use characters, an unknown variable, an
// argument used twice and a very long text. The words may change, but each page must still build
// with the same blocks in the same order.
TEST_F(RecordPanels, BadOverlaysNeverBreakAPage) {
  const std::string huge(100'000, 'x');
  const std::string overlay =
      "help-panels-tree-menu = \uE000{ $nothing } \uE003\uE003\n"
      "board-tree-promote = \uE002\uE002\uE001\n"
      "board-stats-total = \uE000\n"
      "help-panels-tools-transform = { $keys }{ $keys }\n"
      "help-panels-players-lead = " +
      huge + "\n";
  std::map<PageId, std::string> kinds;
  // Only the kinds of the blocks are compared, since the overlay is meant to change their words.
  const auto kinds_of = [](const HelpPage& page) {
    std::string out;
    for (const HelpBlock& b : page.blocks) out += std::to_string(b.index()) + ",";
    return out;
  };
  // These must be taken before the overlay is set, or the pages would be compared with themselves.
  for (PageId page : PAGES) kinds[page] = kinds_of(page_content(page, PageContext{}));
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), overlay}});
  for (PageId page : PAGES) EXPECT_EQ(kinds_of(page_content(page, PageContext{})), kinds[page]);
  // The whole text of 100,000 characters must arrive in the lead; nothing may cut it short.
  EXPECT_GE(page_content(50, PageContext{}).lead.size(), 100'000u);
  // The overlay uses the keys argument twice, and each use brings the shelf's five keys, so ten
  // markers are expected.
  EXPECT_EQ(count_of(block_text(page_content(44, PageContext{}), 13), KEY_START), 10u);
  // The page's text still reads for the search, markers and all.
  EXPECT_FALSE(search::page_text(page_content(41, PageContext{}), PageContext{}, {}).empty());
}

// The eight pages together build in well under the chapter's budget (the panels' and the
// settings' eighteen pages under 2 ms), in English, German and Japanese.
TEST_F(RecordPanels, TheEightPagesBuildUnderTwoMilliseconds) {
  // A full preset is used so that the pages which quote keys have a real list of bindings to
  // search while they are timed.
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    double best = 1e9;
    std::map<PageId, double> each;
    // The fastest of nine rounds counts. Other work on the machine and a cold first round can only
    // add time, so the smallest total is nearest to the real cost.
    for (int round = 0; round < 9; ++round) {
      double total = 0;
      for (PageId page : PAGES) {
        const auto t0 = std::chrono::steady_clock::now();
        const HelpPage built = page_content(page, ctx);
        // The clock is read right after the build, so neither the check below nor the freeing of
        // the page is counted.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        total += ms;
        // The first round stores its time outright, because a new map entry is 0 and the minimum
        // would stay there. The page minima may come from different rounds: two pages taking 0.1
        // and 0.3 ms, then 0.3 and 0.1, give a best total of 0.4 but 0.1 for each page.
        each[page] = round == 0 ? ms : std::min(each[page], ms);
        EXPECT_FALSE(built.blocks.empty());
      }
      best = std::min(best, total);
    }
    // The times are printed on a pass too, so a page that grows slower can be seen before the
    // limit is reached.
    std::cout << language << ": the eight record-panel pages built in " << best << " ms (";
    for (const auto& [page, ms] : each) std::cout << " " << int(page) << ":" << ms;
    std::cout << " )\n";
    EXPECT_LT(best, 2.0) << language;
  }
}

}  // namespace
}  // namespace tavro::help
