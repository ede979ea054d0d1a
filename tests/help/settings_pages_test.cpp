// The Settings chapter: the closing sentences of every option in English and German, the shipped
// defaults whatever the user's settings, the rounding and naming rules, what the context changes,
// and bad overlays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/settings_form/help_texts.h"
#include "app/settings_form/pages.h"
#include "help/markup.h"
#include "help/page.h"
#include "help/pages/settings.h"
#include "help/references.h"
#include "help/search.h"
#include "i18n/coordinates.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"

namespace tavro::help {
namespace {

using keymap::Action;

// The parsed tag is dereferenced unchecked, so pass only tags that are known to parse, such as the
// literals used here.
i18n::LanguageId lang(const char* tag) { return *i18n::LanguageId::parse(tag); }

// The language and the overlay outlive a single test. Each test therefore starts in English, and
// whatever it sets is undone afterwards. The coordinate style is not covered here; a test that
// changes it must put it back itself.
class SettingsPages : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({lang("en")}); }
  // The framework runs this even when a fatal assertion ends the test early, so a failure in
  // German or under an overlay does not spread to the next test.
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({lang("en")});
  }
};

// The reference points into the page, so the page must live as long as the rows are used;
// otherwise copy them. A block index out of range or a block that is not a table throws, which
// fails the test at once when a page's blocks are moved.
const std::vector<TableRow>& rows_at(const HelpPage& page, std::size_t block) {
  return std::get<block::Table>(page.blocks.at(block)).rows;
}

// Flattens a page to one string for comparing. The context used here is the default one, so what
// differs by context shows only where page_content already wrote it into the text. No captions are
// supplied.
std::string all_text(const HelpPage& page) {
  std::string out;
  for (const std::string& line : search::page_text(page, PageContext{}, {})) out += line + "\n";
  return out;
}

// The arguments are marker strings such as $d, so the result shows where each value lands, with no
// number formatting involved.
TEST_F(SettingsPages, TheSixSentenceMessagesReadExactly) {
  EXPECT_EQ(i18n::lookup("help-settings-range", {{"default", "$d"}, {"min", "$a"}, {"max", "$b"}}),
            "Default $d; from $a to $b.");
  EXPECT_EQ(i18n::lookup("help-settings-choices", {{"choices", "$c"}, {"default", "$d"}}),
            "Choices: $c. Default: $d.");
  EXPECT_EQ(i18n::lookup("help-settings-default", {{"default", "$d"}}), "Default: $d.");
  EXPECT_EQ(i18n::lookup("help-settings-on"), "On by default.");
  EXPECT_EQ(i18n::lookup("help-settings-off"), "Off by default.");
  EXPECT_EQ(i18n::lookup("help-settings-yours"), "yours");
}

// The values are put in as given: numbers arrive already formatted with their units, and nothing
// is rounded or translated here.
TEST_F(SettingsPages, SentenceBuildersAddNothingOfTheirOwn) {
  EXPECT_EQ(setting_range_text("0.2 s", "0.05 s", "5 s"), "Default 0.2 s; from 0.05 s to 5 s.");
  EXPECT_EQ(setting_range_text("25", "1", "100,000"), "Default 25; from 1 to 100,000.");
  // The third name contains commas of its own. They are not escaped, so the sentence reads the
  // same as a longer list would.
  const std::vector<std::string> renderers{"Automatic", "OpenGL",
                                           "Modern (Vulkan, Metal, DirectX)"};
  EXPECT_EQ(setting_choices_text(renderers, "Automatic"),
            "Choices: Automatic, OpenGL, Modern (Vulkan, Metal, DirectX). Default: Automatic.");
  // A single choice gets no separator.
  const std::vector<std::string> one{"Only"};
  EXPECT_EQ(setting_choices_text(one, "Only"), "Choices: Only. Default: Only.");
  EXPECT_EQ(setting_choices_text({}, "None"), "Choices: . Default: None.");
  // The default need not be among the choices. "Software" is printed although the list lacks it,
  // so the caller must pass a matching name.
  EXPECT_EQ(setting_choices_text(renderers, "Software"),
            "Choices: Automatic, OpenGL, Modern (Vulkan, Metal, DirectX). Default: Software.");
}

// Where each option row stands: the page, its table block and the row in it.
struct Closing {
  PageId page;
  std::size_t block;
  std::size_t row;
  // The sentence without the space before it; the test adds that space when it compares.
  std::string english;
  // Numbers, units and option names follow German while the words around them stay English: 1,000
  // ms becomes 1.000 ms between "Default" and "from". Where a unit ends in a dot, as in "100
  // Pkt..", the sentence's own full stop still follows.
  std::string german;
};

// List each row of a named block exactly once. The test compares the number of entries per block
// with the number of rows, so an option added to such a table needs an entry here too, and a new
// row in the middle shifts the numbers of those after it.
const std::vector<Closing>& closings() {
  static const std::vector<Closing> table = {
      {67, 13, 0, "Default 25; from 1 to 100,000.", "Default 25; from 1 to 100.000."},
      {67, 13, 1, "Default 500; from 1 to 10,000,000.", "Default 500; from 1 to 10.000.000."},
      {67, 13, 2, "Default 8.0; from 0.1 to 3,600.", "Default 8,0; from 0,1 to 3.600."},
      {67, 13, 3, "Default 0.04; from 0 to 1.", "Default 0,04; from 0 to 1."},
      {67, 15, 0, "On by default.", "On by default."},
      {67, 15, 1, "Off by default.", "Off by default."},
      {67, 15, 2, "Default 0; from 0 to 361.", "Default 0; from 0 to 361."},
      {67, 15, 3, "Default 10; from 0 to 100,000.", "Default 10; from 0 to 100.000."},
      {67, 15, 4, "Default 500; from 1 to 1,000,000.", "Default 500; from 1 to 1.000.000."},
      {67, 15, 5, "Default 30%; from 0% to 100%.", "Default 30 %; from 0 % to 100 %."},
      {67, 15, 6, "Default 0.12; from 0 to 1.", "Default 0,12; from 0 to 1."},
      {67, 15, 7, "Default 130; from 0 to 255.", "Default 130; from 0 to 255."},
      {67, 15, 8, "Default 0.2 s; from 0.05 s to 5 s.", "Default 0,2 s; from 0,05 s to 5 s."},
      {67, 15, 9, "Default 1,000 ms; from 200 ms to 5,000 ms.",
       "Default 1.000 ms; from 200 ms to 5.000 ms."},
      {67, 18, 0, "On by default.", "On by default."},
      {67, 18, 1, "Default 0.1%; from 0% to 100%.", "Default 0,1 %; from 0 % to 100 %."},
      {67, 18, 2, "Default 0.1 pts; from 0 pts to 100 pts.",
       "Default 0,1 Pkt.; from 0 Pkt. to 100 Pkt.."},
      {67, 18, 3, "Default 5 s; from 0 s to 600 s.", "Default 5 s; from 0 s to 600 s."},
      {67, 18, 4, "Default 3,000 visits; from 0 visits to 10,000,000 visits.",
       "Default 3.000 Besuche; from 0 Besuche to 10.000.000 Besuche."},
      {67, 18, 5, "Default 600 s; from 0 s to 86,400 s.", "Default 600 s; from 0 s to 86.400 s."},
      {67, 18, 6, "Default 500,000 visits; from 0 visits to 100,000,000 visits.",
       "Default 500.000 Besuche; from 0 Besuche to 100.000.000 Besuche."},
      {67, 21, 0, "Default 10; from 1 to 50.", "Default 10; from 1 to 50."},
      {67, 21, 1, "Choices: Blunder, Mistake, Inaccuracy, Minor, Good, Best. Default: Minor.",
       "Choices: Patzer, Fehler, Ungenauigkeit, Gering, Gut, Bester. Default: Gering."},
      {67, 21, 2, "Default 3.0 pts; from 0 pts to 20 pts.",
       "Default 3,0 Pkt.; from 0 Pkt. to 20 Pkt.."},
      {67, 21, 3, "Default 5; from 0 to 50.", "Default 5; from 0 to 50."},
      {67, 23, 0, "On by default.", "On by default."},
      {68, 3, 0, "Choices: Dark, Midnight, Light, High contrast. Default: Dark.",
       "Choices: Dunkel, Mitternacht, Hell, Hoher Kontrast. Default: Dunkel."},
      {68, 3, 1, "Off by default.", "Off by default."},
      {68, 3, 2,
       "Choices: Theme shade, Black, Charcoal, Slate, Light gray, White, Custom color. Default: "
       "Theme shade.",
       "Choices: Farbe des Themas, Schwarz, Anthrazit, Schiefer, Hellgrau, Weiß, Eigene Farbe. "
       "Default: Farbe des Themas."},
      {68, 3, 3, "Default: Theme shade.", "Default: Farbe des Themas."},
      {68, 3, 4, "Default 75%; from 0% to 100%.", "Default 75 %; from 0 % to 100 %."},
      {68, 5, 0, "Choices: Kaya, Light wood, Walnut, Slate, Paper, Night. Default: Kaya.",
       "Choices: Kaya, Helles Holz, Walnuss, Schiefer, Papier, Nacht. Default: Kaya."},
      {68, 5, 1, "Choices: Flat, Worn, Glossy, Night. Default: Worn.",
       "Choices: Flach, Abgegriffen, Glänzend, Nacht. Default: Abgegriffen."},
      {68, 5, 2, "Choices: Ring, Corner flag, Move number, None. Default: Ring.",
       "Choices: Ring, Eckfähnchen, Zugnummer, Keine. Default: Ring."},
      {68, 5, 3, "Choices: Curved, Right-angled, Straight, Angled. Default: Curved.",
       "Choices: Gebogen, Rechtwinklig, Gerade, Schräg. Default: Gebogen."},
      {68, 8, 0,
       "Choices: Rainbow, Blue wave, Solid blue, Blue pulse, Solid gray, Gray wave, Gray pulse, "
       "Solid green, Green wave, Green pulse. Default: Rainbow.",
       "Choices: Regenbogen, Blaue Welle, Einfarbig blau, Blaues Pulsieren, Einfarbig grau, Graue "
       "Welle, Graues Pulsieren, Einfarbig grün, Grüne Welle, Grünes Pulsieren. Default: "
       "Regenbogen."},
      {68, 8, 1, "On by default.", "On by default."},
      {68, 8, 2, "On by default.", "On by default."},
      {69, 1, 0, "Default: System.", "Default: System."},
      {69, 1, 1,
       "Choices: Language default, Rows from the bottom (Q16), Rows from the top (P4), Numbers "
       "and kanji (16-四). Default: Language default.",
       "Choices: Sprachstandard, Reihen von unten (Q16), Reihen von oben (P4), Zahlen und Kanji "
       "(16-四). Default: Sprachstandard."},
      {69, 4, 0,
       "Choices: Capital letters (A, B, C), Small letters (a, b, c), Iroha (イ, ロ, ハ), Hangul "
       "(가, 나, 다), Numbers (1, 2, 3). Default: Capital letters (A, B, C).",
       "Choices: Großbuchstaben (A, B, C), Kleinbuchstaben (a, b, c), Iroha (イ, ロ, ハ), Hangul "
       "(가, 나, 다), Zahlen (1, 2, 3). Default: Großbuchstaben (A, B, C)."},
      {69, 4, 1, "Default 100%; from 50% to 300%.", "Default 100 %; from 50 % to 300 %."},
      {69, 4, 2, "On by default.", "On by default."},
      {69, 4, 3, "Off by default.", "Off by default."},
      {69, 4, 4, "Choices: Automatic, OpenGL, Modern (Vulkan, Metal, DirectX). Default: Automatic.",
       "Choices: Automatisch, OpenGL, Modern (Vulkan, Metal, DirectX). Default: Automatisch."},
  };
  return table;
}

// Every option row of the three pages, and nothing but them, ends in its sentence: the numbers in
// the interface language's style and units, the help's own words in English.
TEST_F(SettingsPages, EveryClosingSentenceInEnglishAndGerman) {
  for (const char* language : {"en", "de"}) {
    i18n::set_languages({lang(language)});
    // Counts the entries per page and block, to be compared with the real table sizes once all
    // sentences have been read.
    std::map<std::pair<PageId, std::size_t>, std::size_t> rows_seen;
    for (const Closing& c : closings()) {
      // Built anew for each entry, after the language is set, because the numbers and names are
      // written into the text while the page is built.
      const HelpPage page = page_content(c.page, PageContext{});
      const auto& rows = rows_at(page, c.block);
      // Fatal, since the row is indexed without a check just below.
      ASSERT_LT(c.row, rows.size()) << int(c.page) << " " << c.block;
      // The language is a character pointer, so it is made a string to compare the letters and not
      // the addresses.
      const std::string& want = std::string(language) == "en" ? c.english : c.german;
      const std::string& text = rows[c.row].description;
      // The leading space makes sure the sentence stands apart from the explanation before it and
      // is not the tail of a longer word.
      EXPECT_TRUE(text.ends_with(" " + want))
          << language << " page " << int(c.page) << " block " << c.block << " row " << c.row
          << "\n  reads: " << text << "\n  wants: " << want;
      ++rows_seen[{c.page, c.block}];
    }
    for (const auto& [where, n] : rows_seen) {
      // Block 13 of page 67 has four entries, so its table must have four rows. A fifth row
      // without an entry passes the loop above and fails here.
      EXPECT_EQ(rows_at(page_content(where.first, PageContext{}), where.second).size(), n)
          << "page " << int(where.first) << " block " << where.second;
    }
  }
}

// The thresholds are one row with several numbers, so they have no "Default ..." sentence and are
// missing from the closings table. Their limits and shipped values are checked here instead.
TEST_F(SettingsPages, ThresholdsBestClassFirstAndTheBoxesLimits) {
  // The description is copied out before the temporary page goes away.
  const std::string threshold = rows_at(page_content(67, PageContext{}), 9)[1].description;
  EXPECT_NE(threshold.find("from 0 to 1,000"), std::string::npos) << threshold;
  // The shipped values run upward from 0, the best class first, and each is written without
  // needless zeros.
  EXPECT_TRUE(threshold.ends_with("are 0, 0.5, 1.5, 3, 6, 12.")) << threshold;
  for (const auto& r : rows_at(page_content(67, PageContext{}), 9))
    EXPECT_EQ(r.description.find("Default"), std::string::npos) << r.description;
  // The values go in as 2, 1.25 and come out with the smaller one first. 1.25 keeps both decimals
  // and 2 gets none.
  EXPECT_EQ(app::settings_form::help_texts::threshold_texts(std::vector<double>{2, 1.25}),
            (std::vector<std::string>{"1.25", "2"}));
}

// The pages never read the user's settings: a record that differs from the shipped one in every
// option the chapter names leaves every page byte for byte the same.
TEST_F(SettingsPages, AUserWhoseSettingsDifferEverywhereReadsTheSamePages) {
  // The texts are taken before anything is changed, to compare the later builds against.
  std::map<PageId, std::string> before;
  for (PageId id : {67, 68, 69, 70}) before[id] = all_text(page_content(id, PageContext{}));
  settings::Settings user = settings_defaults();
  // Each row of these tables brings its own setter and upper limit, so an option added to one of
  // them is changed here without a new line. The closing sentences above show defaults below the
  // limits, so the limit is a real change.
  for (const auto& row : app::settings_form::ANALYSIS_ROWS) row.set(user, row.max);
  for (const auto& row : app::settings_form::BUDGET_ROWS) row.set(user, row.max);
  for (const auto& row : app::settings_form::SETTLE_ROWS) row.set(user, row.max);
  for (const auto& row : app::settings_form::FINDINGS_ROWS) row.set(user, row.max);
  // From here on the options are set by hand, because they are not numbers in the row tables. A
  // new choice, switch or name has to be added to this list to be covered.
  user.analysis.thresholds = {20, 10, 1};
  // An empty optional leaves that class without a name of its own, so the record mixes named and
  // unnamed classes.
  user.analysis.class_names = {std::string("Ouch"), std::nullopt, std::string("Fine")};
  user.analysis.findings_floor_class = 0;
  user.analysis.analyze_on_load = false;
  user.analysis.stop_when_settled = false;
  user.ui.guess_auto_advance = true;
  user.save.include_maps = false;
  auto& d = user.display;
  d.interface_theme = "midnight";
  d.accent_color = "#ff0000";
  d.window_background.color = "#000000";
  d.panel_background = {std::string("#2E3440"), std::nullopt, true, 0.4F};
  d.board_theme = "night";
  d.stone_theme = "glossy";
  d.last_move_mark = "none";
  d.tree_line_style = settings::TreeLineStyle::Angled;
  d.animation_style = settings::ActivityStyle::GreenPulse;
  d.animations = false;
  d.result_halos = false;
  d.language = "de";
  d.coordinates = "kanji";
  d.label_sequence = settings::LabelSequence::Hangul;
  d.interface_scale = 1.25F;
  d.shape_names = false;
  d.separate_windows = true;
  d.renderer = settings::Renderer::Gpu;
  user.keys.preset = "sabaki";
  // This guards against a comparison of two equal records. It proves that some field differs, not
  // that each one does; that rests on the assignments above.
  ASSERT_NE(user, settings_defaults());
  // Of what the program applies from a user's record, only the coordinate style is the whole
  // process's; the rest stays in the record, which no page is handed.
  i18n::coordinates::set_style_setting_value(3);
  for (PageId id : {67, 68, 69, 70}) {
    EXPECT_EQ(all_text(page_content(id, PageContext{})), before[id]) << int(id);
  }
  // The fixture resets the language and the overlay but not this style, so it is put back here for
  // the tests that follow.
  i18n::coordinates::set_style_setting_value(0);
  // After all the changes the help's defaults must still equal the program's own, which shows that
  // the edits touched a separate record.
  EXPECT_EQ(settings_defaults(), settings::Settings::defaults());
}

// Halves round away from zero: 1.125 is 112.5 percent and gives 113, and -1.125 gives -113.
// Not-a-number gives 0, and values too large for the result stop at the limits of the 64-bit
// integer instead of overflowing.
TEST_F(SettingsPages, PercentRoundingAndBackgroundNames) {
  struct Percent {
    double factor;
    std::int64_t want;
  };
  // The factors were picked for exactness: 1.125 and 0.125 have exact binary forms, so they are
  // true halves. The float casts widen single-precision values, and 0.124F stays below the half
  // and gives 12.
  const std::vector<Percent> percents = {
      {1.0, 100},
      {1.125, 113},
      {static_cast<double>(0.125F), 13},
      {static_cast<double>(0.124F), 12},
      {static_cast<double>(0.75F), 75},
      {-1.125, -113},
      {0.5, 50},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
      {-std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::min()},
      {1e300, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Percent& p : percents) EXPECT_EQ(pages::whole_percent(p.factor), p.want) << p.factor;

  struct Name {
    std::optional<std::string> color;
    std::string want;
  };
  // Names are found by exact text. "#2e3440" is Slate, while the same color in capitals, with a
  // seventh digit or with a space in front is a custom color. No color at all means the theme's
  // shade.
  const std::vector<Name> names = {
      {std::nullopt, "Theme shade"},
      {std::string("#2e3440"), "Slate"},
      {std::string("#2E3440"), "Custom color"},
      {std::string("#000000"), "Black"},
      {std::string("#ffffff"), "White"},
      {std::string("#fffffff"), "Custom color"},
      {std::string(" #ffffff"), "Custom color"},
      {std::string(""), "Custom color"},
      {std::string("#123456"), "Custom color"},
  };
  for (const Name& n : names) EXPECT_EQ(pages::background_name(n.color), n.want) << *n.color;
}

// Only the keys differ between contexts: page 67's Settings key, page 70's Keyboard Shortcuts
// key, each the first record's chord or the menu place; the Theme and Display pages never.
TEST_F(SettingsPages, OnlyTheTwoKeysFollowTheContext) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const keymap::KeyChord f2{.key = keymap::Key::F2};
  // Both commands share F2. The lookup goes by command, so one key on two commands does not
  // disturb either text.
  const std::vector<keymap::KeyBinding> own{{f2, Action::ShowSettings},
                                            {f2, Action::ShowShortcuts}};
  // Every command has a record here, but none has a chord. That differs from the default context,
  // which has no records, and both must lead to the menu place.
  std::vector<keymap::KeyBinding> unbound;
  for (Action a : keymap::ALL_ACTIONS) unbound.push_back(keymap::KeyBinding{std::nullopt, a});
  // The five contexts cover no records, a full preset on both platforms, two commands bound to a
  // plain key, and records without chords.
  const std::vector<PageContext> contexts{PageContext{}, PageContext{katrain.bindings, false},
                                          PageContext{katrain.bindings, true},
                                          PageContext{own, true}, PageContext{unbound, false}};
  // Returns a copy of the text, so it can be called on a page that exists only for that one
  // expression. A block that is not a paragraph throws.
  const auto block_text = [](const HelpPage& p, std::size_t i) {
    return std::get<block::Paragraph>(p.blocks.at(i)).text;
  };
  for (const PageContext& ctx : contexts) {
    for (PageId id : {68, 69})
      EXPECT_EQ(all_text(page_content(id, ctx)), all_text(page_content(id, {})));
    // Each pair is a page and the index of its one paragraph that names a key. Insert a block
    // before that paragraph and the index here must move with it.
    for (const auto& [id, keyed] : std::vector<std::pair<PageId, std::size_t>>{{67, 1}, {70, 18}}) {
      HelpPage a = page_content(id, ctx);
      HelpPage b = page_content(id, PageContext{});
      // The keyed paragraph is taken out of both pages, so the rest must match word for word. The
      // index is cast because iterator offsets are signed.
      a.blocks.erase(a.blocks.begin() + static_cast<std::ptrdiff_t>(keyed));
      b.blocks.erase(b.blocks.begin() + static_cast<std::ptrdiff_t>(keyed));
      EXPECT_EQ(all_text(a), all_text(b)) << int(id);
    }
  }
  // The loop above only shows that nothing else changes; these checks show that the two paragraphs
  // do follow the binding.
  EXPECT_NE(block_text(page_content(67, PageContext{own, false}), 1).find(key_marked("F2")),
            std::string::npos);
  EXPECT_NE(block_text(page_content(70, PageContext{own, false}), 18).find(key_marked("F2")),
            std::string::npos);
  const std::string settings_place = action_location_text(Action::ShowSettings);
  // With records but no chord the text falls back to the place in the menu, and the default
  // context below gives the same place.
  EXPECT_NE(block_text(page_content(67, PageContext{unbound, false}), 1).find(settings_place),
            std::string::npos);
  EXPECT_NE(block_text(page_content(67, PageContext{}), 1).find(settings_place), std::string::npos);
  const std::string shortcuts_place = action_location_text(Action::ShowShortcuts);
  EXPECT_NE(block_text(page_content(70, PageContext{unbound, false}), 18).find(shortcuts_place),
            std::string::npos);
  // The Scale row names Zoom In by its place and the others by name, for every binding.
  const std::string scale = rows_at(page_content(69, PageContext{}), 4)[1].description;
  // The first command appears with its full location and the second by its name alone, so the
  // sentence does not repeat the menu.
  EXPECT_NE(scale.find(action_location_text(Action::ZoomIn)), std::string::npos) << scale;
  EXPECT_NE(scale.find(action_name_text(Action::ZoomOut)), std::string::npos) << scale;
  EXPECT_NE(scale.find("in steps of 5%"), std::string::npos) << scale;
}

TEST_F(SettingsPages, PresetsInTheirOrderAndTheGeneralTabAsTheWelcomeScreenHasIt) {
  // Plain auto copies the rows. A reference would outlive the temporary page they belong to.
  const auto presets = rows_at(page_content(70, PageContext{}), 4);
  std::vector<std::string> names;
  for (const auto& r : presets) names.push_back(r.term);
  // The whole list is compared, so a preset that is added, renamed or moved fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"KaTrain", "Sabaki", "CGoban 3", "Lizzie", "LizzieYzy",
                                             "LizGoban", "q5Go", "GoGui", "PNR", "AI Sensei"}));
  // Each description opens with its own preset's name, so a text that slipped to a neighboring row
  // is caught.
  for (const auto& r : presets) EXPECT_TRUE(r.description.starts_with(r.term)) << r.description;
  const HelpPage analysis = page_content(67, PageContext{});
  const std::string general = std::get<block::Paragraph>(analysis.blocks[2]).text;
  EXPECT_NE(general.find("unticked"), std::string::npos) << general;
  // The space in front matters: without it the search would also hit "unticked unless".
  EXPECT_EQ(general.find(" ticked unless"), std::string::npos) << general;
  const std::string window = std::get<block::Paragraph>(analysis.blocks[1]).text;
  // The tabs are checked as one phrase with its full stop, which fixes their order and shows that
  // none follows Shortcuts.
  EXPECT_NE(window.find("General, Analysis, Theme, Display, Shortcuts."), std::string::npos)
      << window;
  // The renderer row says what the launch does: Wayland takes the modern renderer.
  const std::string renderer = rows_at(page_content(69, PageContext{}), 4)[4].description;
  EXPECT_NE(renderer.find("Wayland"), std::string::npos) << renderer;
  EXPECT_NE(renderer.find("TAVRO_RENDERER"), std::string::npos) << renderer;
  EXPECT_NE(renderer.find("next time"), std::string::npos) << renderer;
}

// German window words inside English sentences: the option names, tab names and class names.
TEST_F(SettingsPages, WindowWordsFollowTheInterfaceLanguage) {
  // The lead is kept while English is set, to show that it stays the same after the switch.
  const std::string english_lead = page_content(67, PageContext{}).lead;
  i18n::set_languages({lang("de")});
  const HelpPage page = page_content(67, PageContext{});
  EXPECT_EQ(page.lead, english_lead);
  // The term is compared with the message itself rather than a German literal, so a new
  // translation needs no change here.
  EXPECT_EQ(rows_at(page, 13)[0].term, i18n::tr("settings-budget-fast-visits"));
  // Without this the line above would also pass if German had no such text and fell back to
  // English.
  EXPECT_NE(rows_at(page, 13)[0].term, "Fast visits");
  const std::string window = std::get<block::Paragraph>(page.blocks[1]).text;
  // One paragraph mixes both: the tab name follows the interface language, and the sentence
  // checked below stays English.
  EXPECT_NE(window.find(i18n::tr("settings-tab-keys")), std::string::npos) << window;
  EXPECT_NE(window.find("Every change applies at once"), std::string::npos);
}

// Overlays that break the Settings window's words: stray markers, 10 kB labels, an odd list
// separator. Every page keeps its blocks and its rows.
TEST_F(SettingsPages, BrokenSettingsLabelsStillBuildWholePages) {
  std::map<PageId, std::vector<std::size_t>> shape;
  // Describes a page as one number per block: the row count of a table and 0 for other blocks. A
  // lost block shortens the list and a lost row lowers a number, while the wording does not
  // matter.
  const auto shape_of = [](const HelpPage& p) {
    std::vector<std::size_t> out;
    for (const HelpBlock& b : p.blocks) {
      if (const auto* t = std::get_if<block::Table>(&b))
        out.push_back(t->rows.size());
      else
        out.push_back(0);
    }
    return out;
  };
  for (PageId id : {67, 68, 69, 70}) shape[id] = shape_of(page_content(id, PageContext{}));
  const std::string big(10'000, 'x');
  // The overlay replaces single messages by name, each on a line of its own. Two of them refer to
  // an argument that is not supplied, which tests how a unit and a list separator behave when
  // their value is missing.
  const std::string overlay =
      "settings-budget-fast-visits = \uE002 stray \uE000\n"
      "settings-tab-general = \uE003\uE001\n"
      "settings-theme-board-kaya = " +
      big +
      "\n"
      "settings-display-renderer-auto = \uE000" +
      big +
      "\n"
      "settings-keys-reset-all = \uE002\uE002\n"
      "settings-unit-percent = { $nothing }\n"
      "units-list-separator = { $nothing }\n";
  // The overlay is set for English, the language the fixture selected, so the pages built next
  // read it.
  i18n::set_overlay({{lang("en"), overlay}});
  for (PageId id : {67, 68, 69, 70}) {
    const HelpPage page = page_content(id, PageContext{});
    EXPECT_EQ(shape_of(page), shape[id]) << int(id);
    // The parsed result is dropped; the point is that stray markers and very long lines get
    // through the parser.
    for (const std::string& line : search::page_text(page, PageContext{}, {}))
      (void)parse_markup(line);
  }
  // Shows that the overlay really took effect. If it were ignored, the pages would keep their
  // shape and the checks above would prove nothing.
  const std::string board = rows_at(page_content(68, PageContext{}), 5)[0].description;
  EXPECT_NE(board.find(big), std::string::npos);
  i18n::set_overlay({});
  // A page built after the overlay is cleared has its normal label again, so no broken text is
  // kept between builds.
  EXPECT_EQ(rows_at(page_content(68, PageContext{}), 5)[0].description.find(big),
            std::string::npos);
}

// The chapter's pages are built from scratch every frame they show: each well inside a frame,
// and the fresh default record within its own small budget.
TEST_F(SettingsPages, BuildBudgets) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const PageContext ctx{katrain.bindings, false};
  // The languages are timed apart because labels and number styles are looked up during the build.
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({lang(language)});
    for (PageId id : {67, 68, 69, 70}) {
      // The fastest of ten rounds counts, so one round delayed by the system does not break the
      // budget.
      double best = 1e9;
      for (int round = 0; round < 10; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        const HelpPage page = page_content(id, ctx);
        // The clock is read while the page still exists, so the time covers building it and not
        // freeing it.
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                      .count());
        ASSERT_FALSE(page.blocks.empty());
      }
      std::cout << language << ": page " << int(id) << " built in " << best << " ms\n";
      // Two milliseconds is the limit for each page on its own, not for the four together.
      EXPECT_LT(best, 2.0) << language << " page " << int(id);
    }
  }
  // The record is timed in microseconds and over 50 rounds, as it is far quicker to make than a
  // page. The limit of 50 below is therefore 0.05 ms.
  double best = 1e9;
  for (int round = 0; round < 50; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    const settings::Settings s = settings_defaults();
    best = std::min(
        best,
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    // Reads a value from the record just made; 25 is also what the first closing sentence gives as
    // the default.
    ASSERT_EQ(s.engine.fast_visits, 25u);
  }
  std::cout << "settings_defaults: " << best << " us\n";
  EXPECT_LT(best, 50.0);
}

}  // namespace
}  // namespace tavro::help
