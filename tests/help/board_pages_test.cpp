// The chapters on the board, analysis and the review: what follows the user's keys and the
// platform and what never does, the colours and icons of their tables, the sample point that
// follows the coordinate style, the numbers they state, and pages that still build from bad
// messages.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>

#include "help/markup.h"
#include "help/page.h"
#include "help/references.h"
#include "help/search.h"
#include "i18n/assets.h"
#include "i18n/coordinates.h"
#include "i18n/fluent.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

namespace tavro::help {
namespace {

using keymap::Action;
using keymap::KeyBinding;
using keymap::KeyChord;

const std::string ARROW = " \u203A ";

// The pages of these chapters.
std::vector<PageId> chapter_pages() {
  // Two runs, 11 to 19 and 25 to 36, make 21 pages; 20 to 24 are not among them. A page added here
  // is picked up by the tests that loop over this list, but the tables of expected values name
  // their pages themselves.
  std::vector<PageId> out;
  for (PageId p = 11; p <= 19; ++p) out.push_back(p);
  for (PageId p = 25; p <= 36; ++p) out.push_back(p);
  return out;
}

// Returns a copy, so it can be called on a temporary page. A block past the end throws from at and
// fails the test. Any other kind of block records a failure before the empty text is returned;
// without that, a check that something is absent would pass on the empty text.
std::string text_at(const HelpPage& page, std::size_t block) {
  const HelpBlock& b = page.blocks.at(block);
  if (const auto* p = std::get_if<block::Paragraph>(&b)) return p->text;
  if (const auto* p = std::get_if<block::Tip>(&b)) return p->text;
  if (const auto* p = std::get_if<block::Warning>(&b)) return p->text;
  ADD_FAILURE() << "block " << block << " holds no single text";
  return {};
}

std::vector<std::string> items_at(const HelpPage& page, std::size_t block) {
  const HelpBlock& b = page.blocks.at(block);
  if (const auto* s = std::get_if<block::Steps>(&b)) return s->items;
  if (const auto* s = std::get_if<block::Bullets>(&b)) return s->items;
  ADD_FAILURE() << "block " << block << " is no list";
  return {};
}

// Unlike the two helpers above, a wrong kind of block throws std::bad_variant_access here, which
// ends the test at once.
std::vector<TableRow> rows_at(const HelpPage& page, std::size_t block) {
  return std::get<block::Table>(page.blocks.at(block)).rows;
}

// An empty part is found in every text, so an expected text must not be empty.
bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Puts a line break after each line, so a phrase that runs across two lines of the page is not
// found by contains.
std::string all_text(const HelpPage& page, const PageContext& ctx) {
  std::string out;
  for (const std::string& line : search::page_text(page, ctx, {})) out += line + "\n";
  return out;
}

// The paragraphs that ask whether a command has a key: on the "yes" branch they name the key of
// the command's first record; otherwise they speak of the button and the menu, and name no key.
TEST(BoardPages, KeyPairsFollowOnlyTheFirstRecordOfTheCommand) {
  const KeyChord o{.key = keymap::Key::O};
  const KeyChord f5{.key = keymap::Key::F5};
  struct Paragraph {
    PageId page;
    std::size_t block;
    Action action;
  };
  const std::vector<Paragraph> paragraphs = {
      {14, 2, Action::ToggleOwnership},        {14, 5, Action::ToggleDeathMarks},
      {15, 1, Action::TogglePolicy},           {16, 1, Action::ToggleEvalDots},
      {17, 1, Action::ToggleVariationLetters},
  };
  struct Case {
    std::string name;
    // A plain function pointer is enough because the lambdas capture nothing. The command comes in
    // as an argument, so one case serves all five paragraphs.
    std::vector<KeyBinding> (*bindings)(Action, KeyChord, KeyChord);
    bool mac;
    std::string key;  // the chip the paragraph names; empty: none
  };
  const std::vector<Case> cases = {
      {"bound",
       [](Action a, KeyChord k, KeyChord) {
         return std::vector<KeyBinding>{{k, a}};
       },
       false, "O"},
      {"first of two",
       [](Action a, KeyChord k, KeyChord l) {
         return std::vector<KeyBinding>{{k, a}, {l, a}};
       },
       false, "O"},
      {"chordless first, key later",
       [](Action a, KeyChord k, KeyChord) {
         // The first record has no chord, and that settles it: the O in the second record is not
         // looked for.
         return std::vector<KeyBinding>{{std::nullopt, a}, {k, a}};
       },
       false, ""},
      {"absent", [](Action, KeyChord, KeyChord) { return std::vector<KeyBinding>{}; }, false, ""},
      {"another command's key only",
       [](Action, KeyChord k, KeyChord) {
         // O is bound here, but to StepForward; the paragraph must not name a key that belongs to
         // another command.
         return std::vector<KeyBinding>{{k, Action::StepForward}};
       },
       false, ""},
  };
  // Every paragraph meets every case, 5 x 5 = 25 pages, and each time one block is searched for
  // the key or for the menu wording.
  for (const Paragraph& p : paragraphs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + ", page " + std::to_string(p.page) + " block " +
                   std::to_string(p.block));
      const auto bindings = c.bindings(p.action, o, f5);
      const std::string text = text_at(page_content(p.page, PageContext{bindings, c.mac}), p.block);
      if (c.key.empty()) {
        EXPECT_FALSE(contains(text, KEY_START)) << text;
        EXPECT_TRUE(contains(text, "right-click menu")) << text;
      } else {
        EXPECT_TRUE(contains(text, key_marked(c.key))) << text;
        // Only the "first of two" case binds F5, in its second record: a command with two keys is
        // shown with one.
        EXPECT_FALSE(contains(text, key_marked("F5"))) << text;
      }
    }
  }
  // The two pairs of page 14 are independent.
  const std::vector<KeyBinding> one{{o, Action::ToggleOwnership}};
  const HelpPage page = page_content(14, PageContext{one, false});
  // Only ToggleOwnership has a key, so block 2 names O while block 5, which speaks of
  // ToggleDeathMarks, stays without one.
  EXPECT_TRUE(contains(text_at(page, 2), key_marked("O")));
  EXPECT_FALSE(contains(text_at(page, 5), KEY_START));
}

// Where a sentence names a command's key in brackets, an unbound command reads as its menu place.
TEST(BoardPages, KeyTextsFallBackToTheMenuPlace) {
  const KeyChord g{.key = keymap::Key::G};
  struct Case {
    PageId page;
    std::size_t block;
    std::size_t item;  // for a list; SIZE_MAX for a single text
    Action action;
    std::string place;
  };
  const std::vector<Case> cases = {
      {25, 12, SIZE_MAX, Action::StopAll, "Analysis" + ARROW + "Stop"},
      {26, 10, SIZE_MAX, Action::Region, "Analysis" + ARROW + "Region"},
      {27, 1, 1, Action::Sweep, "Analysis" + ARROW + "Analyze Whole Game"},
      {28, 4, 0, Action::VerifyFindings, "Analysis" + ARROW + "Verify Findings"},
      {29, 1, SIZE_MAX, Action::ShowReanalyze, "Analysis" + ARROW + "Re-analyze Game…"},
      {30, 2, 3, Action::ClearRegions, "Analysis" + ARROW + "Clear Regions"},
      {31, 7, SIZE_MAX, Action::NextMistake, "Navigate" + ARROW + "Next Finding"},
      {35, 12, SIZE_MAX, Action::NextMistake, "Navigate" + ARROW + "Next Finding"},
      {36, 11, SIZE_MAX, Action::Sweep, "Analysis" + ARROW + "Analyze Whole Game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " block " + std::to_string(c.block));
    // The page is built anew for each set of bindings. SIZE_MAX selects the single-text helper;
    // any other item is an index into the list.
    const auto text = [&](const std::vector<KeyBinding>& b) {
      const HelpPage page = page_content(c.page, PageContext{b, false});
      return c.item == SIZE_MAX ? text_at(page, c.block) : items_at(page, c.block).at(c.item);
    };
    EXPECT_TRUE(contains(text({}), marked(c.place))) << text({});
    // A key in the second record does not help: the chordless first record still leads to the menu
    // place.
    EXPECT_TRUE(contains(text({{std::nullopt, c.action}, {g, c.action}}), marked(c.place)));
    const std::string bound = text({{g, c.action}});
    EXPECT_TRUE(contains(bound, key_marked("G"))) << bound;
    EXPECT_FALSE(contains(bound, marked(c.place))) << bound;
  }
}

// The keys written into the texts themselves stay whatever the bindings and the platform.
TEST(BoardPages, FixedKeysNeverMove) {
  const KeyChord p{.key = keymap::Key::P};
  const KeyChord esc_shift{.key = keymap::Key::Escape, .shift = true};
  // StopAll moves to Shift+Escape and P goes to two commands at once, yet the texts must still say
  // Esc and R, as they do with no bindings at all.
  const std::vector<KeyBinding> rebound{
      {p, Action::TogglePolicy}, {esc_shift, Action::StopAll}, {p, Action::Region}};
  struct Case {
    PageId page;
    std::size_t block;
    std::size_t item;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {11, 9, 1, {"Shift"}},       {15, 5, SIZE_MAX, {"R"}}, {25, 13, SIZE_MAX, {"Esc"}},
      {32, 11, SIZE_MAX, {"Esc"}}, {30, 2, 2, {"Shift"}},
  };
  for (bool mac : {false, true}) {
    for (const auto& bindings : {std::vector<KeyBinding>{}, rebound}) {
      const PageContext ctx{bindings, mac};
      for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + (mac ? " mac" : ""));
        const HelpPage page = page_content(c.page, ctx);
        const std::string text =
            c.item == SIZE_MAX ? text_at(page, c.block) : items_at(page, c.block).at(c.item);
        for (const std::string& k : c.keys) EXPECT_TRUE(contains(text, key_marked(k))) << text;
      }
      // Page 30's region edits: R H V D I, then Delete and Backspace.
      const auto edits = rows_at(page_content(30, ctx), 8);
      // Fatal, because the rows are indexed without a bounds check below. The seventh row, with
      // the clipboard keys, is left to the next test, as it does change with the platform.
      ASSERT_EQ(edits.size(), 7u);
      const char* letters[] = {"R", "H", "V", "D", "I"};
      for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(edits[i].description.starts_with(key_marked(letters[i])))
            << edits[i].description;
      }
      EXPECT_TRUE(edits[5].description.starts_with(key_marked("Delete") + " or " +
                                                   key_marked("Backspace")));
    }
  }
}

// The platform flag alone picks the names: Ctrl and Alt without it, Cmd and Option with it. The
// context has no bindings, so these modifiers cannot come from the keymap.
TEST(BoardPages, RegionModifiersFollowTheAppleFlag) {
  struct Case {
    bool mac;
    std::string command, option;
  };
  for (const Case& c : {Case{false, "Ctrl", "Alt"}, Case{true, "Cmd", "Option"}}) {
    const HelpPage page = page_content(30, PageContext{{}, c.mac});
    const auto steps = items_at(page, 2);
    EXPECT_TRUE(contains(steps[2], key_marked(c.command))) << steps[2];
    const std::string alt = items_at(page, 4)[0];
    EXPECT_TRUE(contains(alt, key_marked(c.option) + " or " + key_marked(c.command))) << alt;
    // Only the key's name is marked here and "-drag" is plain text after it; in the clipboard row
    // below, the whole of "Ctrl+C" sits in one mark.
    EXPECT_TRUE(contains(alt, key_marked(c.option) + "-drag")) << alt;
    const std::string clipboard = rows_at(page, 8)[6].description;
    for (const char* letter : {"+C", "+X", "+V"}) {
      EXPECT_TRUE(contains(clipboard, key_marked(c.command + letter))) << clipboard;
    }
    const std::string other = c.mac ? "Ctrl" : "Cmd";
    // Searched without marks, so the other platform's name fails the test even as plain text.
    EXPECT_FALSE(contains(clipboard, other)) << clipboard;
  }
}

// The pages that quote no key come out the same for every set of bindings and either platform.
TEST(BoardPages, KeylessPagesAreTheSameInEveryContext) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  // Every action gets a record but none has a chord, which is a different input from an empty list
  // and must read the same.
  std::vector<KeyBinding> unbound;
  for (Action a : keymap::ALL_ACTIONS) unbound.push_back(KeyBinding{std::nullopt, a});
  const std::vector<PageContext> contexts = {
      {{}, false}, {katrain.bindings, false}, {katrain.bindings, true}, {unbound, false}};
  for (PageId id : {11, 12, 13, 18, 19, 33, 34}) {
    const std::string first = all_text(page_content(id, contexts[0]), contexts[0]);
    for (const PageContext& ctx : contexts) {
      // The page is built with ctx but read through a default context, so a difference can only
      // come from building it. Pages 11 and 18 also hold command tables, whose blocks store
      // actions rather than keys.
      EXPECT_EQ(all_text(page_content(id, ctx), PageContext{}), first) << "page " << int(id);
    }
  }
}

// Colour swatches stand only beside the first choice's blue, the guess marks and the six classes;
// icons only beside the board's buttons, the modes and the region commands and edits.
TEST(BoardPages, SwatchesAndIconsOnlyWhereTheyBelong) {
  using Cell = std::pair<PageId, std::size_t>;  // page, block
  // One entry per row, in table order; {} is a row without a swatch. Of the seven rows on page 12
  // only the first has one. The colours are written out, so a changed colour has to be repeated
  // here.
  const std::map<Cell, std::vector<std::optional<Swatch>>> swatches = {
      {{12, 2}, {Swatch{0x32, 0x87, 0xF5, 255}, {}, {}, {}, {}, {}, {}}},
      {{31, 3},
       {Swatch{150, 96, 232, 255}, Swatch{250, 250, 250, 255}, Swatch{130, 240, 195, 255}}},
      {{34, 3},
       {Swatch{0x1c, 0x96, 0x8c, 255}, Swatch{0x46, 0xaa, 0x50, 255}, Swatch{0xa0, 0xd5, 0x6c, 255},
        Swatch{0xe2, 0xc8, 0x28, 255}, Swatch{0xe8, 0x8c, 0x28, 255},
        Swatch{0xd8, 0x2d, 0x2d, 255}}},
  };
  const std::map<Cell, std::vector<std::string_view>> icons = {
      {{18, 3}, {"CircleLines", "Territory", "Sizes", "Target", "AutoMarkDead"}},
      {{26, 2},
       {keymap::icon_name(Action::Deeper), keymap::icon_name(Action::Alternatives),
        keymap::icon_name(Action::Equalize), keymap::icon_name(Action::StopAll)}},
      {{30, 3},
       {keymap::icon_name(Action::Region), keymap::icon_name(Action::ExcludeRegion),
        keymap::icon_name(Action::ClearRegions)}},
      {{30, 8}, {"Rotate", "Flip", "FlipVertical", "FlipDiagonal", "Contrast", "", ""}},
  };
  // The expected icons of commands come from icon_name itself, so two of them are pinned to
  // literals; otherwise an icon_name that returned nothing could go unnoticed.
  EXPECT_EQ(icons.at({26, 2})[0], "Deeper");
  EXPECT_EQ(icons.at({30, 3})[0], "Region");
  for (PageId id : chapter_pages()) {
    const HelpPage page = page_content(id, PageContext{});
    for (std::size_t b = 0; b < page.blocks.size(); ++b) {
      const auto* table = std::get_if<block::Table>(&page.blocks[b]);
      if (!table) continue;
      SCOPED_TRACE("page " + std::to_string(id) + " block " + std::to_string(b));
      const auto s = swatches.find({id, b});
      const auto i = icons.find({id, b});
      for (std::size_t r = 0; r < table->rows.size(); ++r) {
        const TableRow& row = table->rows[r];
        // Tables missing from both maps are checked as well: their rows must have neither a swatch
        // nor an icon.
        EXPECT_EQ(row.swatch, s == swatches.end() ? std::nullopt : s->second.at(r)) << r;
        EXPECT_EQ(row.icon, i == icons.end() ? std::string_view() : i->second.at(r)) << r;
      }
      // The loop runs over the page's rows: a surplus row makes at throw, but a missing one would
      // pass without this comparison.
      if (s != swatches.end()) {
        EXPECT_EQ(table->rows.size(), s->second.size());
      }
      if (i != icons.end()) {
        EXPECT_EQ(table->rows.size(), i->second.size());
      }
    }
  }
}

// Page 34 names the classes as they come, in the interface language.
TEST(BoardPages, ClassesAreTheBuiltInOnesInTheLanguage) {
  const auto classes = rows_at(page_content(34, PageContext{}), 3);
  const std::vector<std::string> names = {"Best",       "Good",    "Minor",
                                          "Inaccuracy", "Mistake", "Blunder"};
  ASSERT_EQ(classes.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(classes[i].term, names[i]);
  EXPECT_EQ(classes[3].description, "Lost three to six points.");
  const std::string tip = text_at(page_content(34, PageContext{}), 11);
  EXPECT_TRUE(contains(tip, marked("Inaccuracy"))) << tip;
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  const auto german = rows_at(page_content(34, PageContext{}), 3);
  EXPECT_EQ(german[0].term, i18n::tr("review-class-best"));
  // The check on row 0 would also hold if both sides fell back to English; this one shows that the
  // German names are really in use.
  EXPECT_NE(german[5].term, "Blunder");
  // The language is shared by the whole process and later tests compare English texts, so it has
  // to go back to English.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// The line preview's sample item names one point of a 9×9 board in the style in force.
TEST(BoardPages, SamplePointFollowsTheCoordinateStyle) {
  struct Case {
    std::string language;
    std::uint8_t setting;  // 0 follows the language
    std::string item;
  };
  // The point is column 3, row 5 from the top, both counted from 0, on a 9 x 9 board. Numbered
  // from the bottom, the row is 9 - 5 = 4, hence D4; numbered from the top, it is 5 + 1 = 6, hence
  // D6. A setting of 200 gives the same text as 0. An empty item means that the expected text is
  // put together below.
  const std::vector<Case> cases = {
      {"en", 0, "Add D4's Variation"},
      {"en", 1, "Add D4's Variation"},
      {"en", 2, "Add D6's Variation"},
      {"ko", 0, ""},
      {"ja", 0, ""},
      {"en", 3, ""},
      {"en", 200, "Add D4's Variation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + " " + std::to_string(c.setting));
    // Language and style are global, and both are set before anything is read, so that the
    // expected text and the page come from the same pair.
    i18n::set_languages({*i18n::LanguageId::parse(c.language)});
    i18n::coordinates::set_style_setting_value(c.setting);
    const std::string vertex =
        i18n::coordinates::vertex_name(i18n::coordinates::label_script(), 3, 5, 9);
    const std::string want = c.item.empty()
                                 ? marked(i18n::tr("board-menu-add-variation-of",
                                                   {{"is_pass", "no"}, {"vertex", vertex}}))
                                 : marked(c.item);
    const std::string item = items_at(page_content(13, PageContext{}), 6).at(1);
    EXPECT_TRUE(contains(item, want)) << item;
    // This label is asked for by its style and not through the setting. It fails if the setting is
    // ignored and both the page and the expected text come out in letters.
    if (c.language == "ja" || c.setting == 3) {
      EXPECT_TRUE(contains(
          item, i18n::coordinates::row_label(i18n::coordinates::CoordinateStyle::Kanji, 9, 5)))
          << item;
    }
  }
  i18n::coordinates::set_style_setting_value(0);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// The numbers are words of the texts, not the settings of the moment.
TEST(BoardPages, StatedNumbersAndQuotedTexts) {
  struct Case {
    PageId page;
    std::string text;
  };
  // Written out as literals and grouped as the English pages write them, so 500,000 and not
  // 500000. Each phrase keeps some words around its number, which ties the number to what the page
  // says about it.
  const std::vector<Case> cases = {
      {12, "(10 by default)"},
      {12, "30% by default"},
      {12, "more than 1.2 points, or gets less than 2% of the visits"},
      {11, "10 at first"},
      {14, "0.12 by default"},
      {14, "130 by default"},
      {14, "by more than 0.55"},
      {14, "at least 40 visits"},
      {14, "below 0.40"},
      {15, "less than 0.1%"},
      {18, "1 to 20, or ∞"},
      {18, "0 to 10, or ∞"},
      {18, "The default is 1.2"},
      {18, "to 20%. The default is 2%"},
      {18, "1 to 30"},
      {19, "Off-white, like a printed diagram."},
      {25, "25 by default"},
      {25, "500 by default"},
      {25, "8 by default"},
      {26, "within 0.1% and 0.1 points for at least 5 seconds and 3,000 visits"},
      {26, "10 minutes or 500,000 visits"},
      {27, "stops short of 10,000,000 visits"},
      {28, "stops short of 10,000,000 visits"},
      {31, "500 by default"},
      {31, "within 0.05 points"},
      {34, "Lost three to six points."},
      {35, "10 by default"},
      {35, "Minor by default"},
      {35, "3 points by default"},
      {35, "5 by default"},
      {36, "so one point gives 75 and two give about 56"},
  };
  for (const Case& c : cases) {
    const std::string text = all_text(page_content(c.page, PageContext{}), PageContext{});
    EXPECT_TRUE(contains(text, c.text)) << "page " << int(c.page) << " lacks: " << c.text;
  }
}

TEST(BoardPages, SeeAlsoInTheWrittenOrder) {
  // All 21 pages of these chapters are listed. Vectors compare in order, so swapping two links
  // fails the test.
  const std::map<PageId, std::vector<PageId>> links = {
      {11, {12, 18, 19, 20, 69}}, {12, {13, 33, 34, 39, 67}}, {13, {12, 21, 38, 43, 60}},
      {14, {56, 42, 67}},         {15, {12, 33, 35, 31}},     {16, {34, 36, 22, 42}},
      {17, {21, 41, 51}},         {18, {37, 12, 13, 19, 4}},  {19, {10, 68, 34}},
      {25, {26, 27, 33, 67, 32}}, {26, {25, 27, 30, 31, 67}}, {27, {28, 29, 25, 35, 42}},
      {28, {35, 22, 27, 42, 34}}, {29, {27, 25, 72, 64}},     {30, {26, 52, 55, 44, 12}},
      {31, {12, 22, 39, 34, 67}}, {32, {2, 75, 71, 74, 48}},  {33, {34, 25, 38, 39, 12}},
      {34, {33, 35, 12, 67}},     {35, {22, 28, 34, 42, 67}}, {36, {45, 34, 27, 33}},
  };
  for (const auto& [id, want] : links) {
    const HelpPage page = page_content(id, PageContext{});
    // The links must be the last block of the page: any other kind there makes std::get throw.
    EXPECT_EQ(std::get<block::SeeAlso>(page.blocks.back()).pages, want) << "page " << int(id);
  }
}

// The command tables and button rows, in their written order.
TEST(BoardPages, CommandTablesInTheWrittenOrder) {
  using A = Action;
  struct Case {
    PageId page;
    std::size_t block;
    std::vector<Action> actions;
  };
  const std::vector<Case> tables = {
      {11, 10, {A::ToggleCoordinates, A::ToggleMoveNumbers, A::StepForward, A::StepBack}},
      {18,
       11,
       {A::ToggleCandidates, A::ToggleOwnership, A::TogglePolicy, A::ToggleEvalDots,
        A::ToggleDeathMarks, A::ToggleCoordinates, A::ToggleMoveNumbers,
        A::ToggleVariationLetters}},
      {18, 14, {A::RotateView, A::FlipView, A::ResetView}},
      {26, 6, {A::Deeper, A::Alternatives, A::Equalize, A::StopAll}},
      {17, 4, {A::ToggleVariationLetters, A::NextSibling, A::PrevSibling}},
      {31, 11, {A::ModeAnalysis, A::ToggleGuessMode, A::PlayAsWhite, A::PlayAsBlack}},
  };
  for (const Case& c : tables) {
    EXPECT_EQ(
        std::get<block::KeyTable>(page_content(c.page, PageContext{}).blocks[c.block]).actions,
        c.actions)
        << "page " << int(c.page);
  }
  const std::vector<Case> rows = {
      {29, 5, {A::ShowReanalyze}}, {32, 12, {A::ShowEngineSetup}}, {34, 10, {A::ShowSettings}}};
  for (const Case& c : rows) {
    EXPECT_EQ(std::get<block::CommandButtons>(page_content(c.page, PageContext{}).blocks[c.block])
                  .actions,
              c.actions)
        << "page " << int(c.page);
  }
  // Page 26's modes are named in the order of the table, not of the commands.
  const auto modes = rows_at(page_content(26, PageContext{}), 2);
  EXPECT_EQ(modes[0].term, keymap::label(A::Deeper).name);
  EXPECT_EQ(modes[1].term, keymap::label(A::Alternatives).name);
  EXPECT_EQ(modes[3].term, keymap::label(A::StopAll).name);
}

// Terms are plain except where a table names the Settings window's own labels or the columns.
TEST(BoardPages, StyledTermsOnlyWhereTheTableNamesTheWindowsWords) {
  const std::set<std::pair<PageId, std::size_t>> styled = {{25, 5}, {33, 9}, {35, 15}};
  for (PageId id : chapter_pages()) {
    const HelpPage page = page_content(id, PageContext{});
    for (std::size_t b = 0; b < page.blocks.size(); ++b) {
      const auto* table = std::get_if<block::Table>(&page.blocks[b]);
      if (!table) continue;
      const bool want = styled.contains({id, b});
      for (const TableRow& row : table->rows) {
        // Row 0 of page 33's table starts with a Greek letter and is the exception inside a styled
        // table.
        const bool sigma = row.term.starts_with("\u03C3");
        const bool is = row.term.starts_with(NAME_START) && row.term.ends_with(NAME_END);
        // An equality, so it fails both ways: for a marked term in an ordinary table and for a
        // plain one in a styled table.
        EXPECT_EQ(is, want && !sigma) << "page " << int(id) << " block " << b << ": " << row.term;
        EXPECT_FALSE(contains(row.term, KEY_START)) << row.term;
      }
    }
  }
  EXPECT_EQ(rows_at(page_content(33, PageContext{}), 9)[0].term, "\u03C3 (sigma)");
}

// Five hundred records, all without a key, read as no key at all: the menu place everywhere.
TEST(BoardPages, FiveHundredChordlessRecordsNameMenuPlaces) {
  std::vector<KeyBinding> many;
  for (std::size_t i = 0; i < 500; ++i) {
    many.push_back(KeyBinding{std::nullopt, keymap::ALL_ACTIONS[i % keymap::ACTION_COUNT]});
  }
  for (bool mac : {false, true}) {
    const PageContext ctx{many, mac};
    for (PageId id : chapter_pages()) {
      const HelpPage page = page_content(id, ctx);
      // Both pages are read through the same ctx, so only the building differs. The page without
      // bindings keeps the same mac flag, as some texts follow the platform.
      EXPECT_EQ(all_text(page, ctx), all_text(page_content(id, PageContext{{}, mac}), ctx))
          << "page " << int(id);
    }
  }
}

// A message the user's overlay breaks still gives a whole page: stray markers, a variable the
// page does not pass, a very long text.
TEST(BoardPages, BrokenOverlayMessagesStillBuildWholePages) {
  const std::string long_text(100'000, 'x');
  // Four messages, each replaced in its own way: loose markers, variables out of place, a lead of
  // 100,000 letters, and a choice on $has_key whose "yes" branch is read back below.
  const std::string overlay =
      "help-board-dots-tip = \uE000 stray \uE003 \uE002\n"
      "help-board-reading-styles = { $nothing } and { $setting }\n"
      "help-analysis-how-lead = " +
      long_text +
      "\n"
      "help-board-ownership-shading = { $has_key ->\n"
      "    [yes] only { $key }\n"
      "   *[no] nothing\n"
      "}\n";
  std::map<PageId, std::size_t> counts;
  // Counted before the overlay is set, as the pages without it are the measure: a broken message
  // may spoil its own text but must not add or drop a block.
  for (PageId id : chapter_pages()) counts[id] = page_content(id, PageContext{}).blocks.size();
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), overlay}});
  const keymap::KeyChord o{.key = keymap::Key::O};
  const std::vector<KeyBinding> bound{{o, Action::ToggleOwnership}};
  for (PageId id : chapter_pages()) {
    for (const PageContext& ctx : {PageContext{}, PageContext{bound, true}}) {
      const HelpPage page = page_content(id, ctx);
      EXPECT_EQ(page.blocks.size(), counts[id]) << int(id);
      (void)search::page_text(page, ctx, {});
      // The result is dropped; the point is that parsing gets through every line, markers out of
      // order included.
      for (const std::string& line : search::page_text(page, ctx, {})) (void)parse_markup(line);
    }
  }
  // These three checks show that the overlay was in force, without which the equal block counts
  // would prove nothing. On page 14, with O bound, the "yes" branch gives "only " and the marked
  // key.
  EXPECT_EQ(page_content(25, PageContext{}).lead, long_text);
  EXPECT_TRUE(contains(text_at(page_content(16, PageContext{}), 3), "stray"));
  EXPECT_EQ(text_at(page_content(14, PageContext{bound, false}), 2), "only " + key_marked("O"));
  // The overlay is global, so it has to be cleared for the tests that follow; the check after it
  // shows that the long lead is gone.
  i18n::set_overlay({});
  EXPECT_NE(page_content(25, PageContext{}).lead, long_text);
}

// Each help message is written once across the English files and in no translated file.
TEST(BoardPages, HelpMessagesAreEnglishAndDefinedOnce) {
  std::map<std::string, std::vector<std::string>> files_of;
  for (const auto& tag : i18n::assets::languages()) {
    for (const auto& [name, text] : i18n::assets::files_of_language(tag)) {
      const auto parsed = i18n::fluent::parse(text);
      for (const auto& e : parsed.resource.body) {
        const auto* m = std::get_if<i18n::fluent::Message>(&e);
        // Other kinds of entry are skipped, and so are messages whose id lacks the help prefix.
        if (!m || !m->id.starts_with("help-")) continue;
        EXPECT_EQ(tag, "en") << name << " of " << tag << " defines " << m->id;
        // One name is added per definition, so a message written twice in the same file also gives
        // a count of 2.
        files_of[m->id].push_back(name);
      }
    }
  }
  for (const auto& [id, files] : files_of) {
    EXPECT_EQ(files.size(), 1u) << id << " is defined in " << files.size() << " places";
  }
  for (const char* file : {"help-board.ftl", "help-analysis.ftl", "help-review.ftl"}) {
    // Without the flag, a file that is missing would never reach the check of its first line and
    // the test would pass.
    bool found = false;
    for (const auto& [name, text] : i18n::assets::files_of_language("en")) {
      if (name != file) continue;
      found = true;
      EXPECT_TRUE(text.starts_with("### Scenes: help\n")) << file;
    }
    EXPECT_TRUE(found) << file;
  }
}

// Every page of these chapters builds well within a frame, in the heaviest languages too.
TEST(BoardPages, BuildBudget) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    double worst = 0;
    PageId heaviest = 0;
    for (PageId id : chapter_pages()) {
      // The shortest of five runs counts: interruptions can only make a build slower, so the
      // minimum is nearest to its true cost.
      double best = 1e9;
      for (int round = 0; round < 5; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        const HelpPage page = page_content(id, ctx);
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count());
        ASSERT_FALSE(page.blocks.empty());
      }
      // worst is the largest of the pages' best times, kept for the printed line; the limit of 3
      // ms applies to each page on its own.
      if (best > worst) {
        worst = best;
        heaviest = id;
      }
      EXPECT_LT(best, 3.0) << language << " page " << int(id);
    }
    std::cout << language << ": heaviest page " << int(heaviest) << " built in " << worst
              << " ms\n";
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::help
