// The help and feedback chapter's figures in a headless window: which presets the comparison
// shows and how picks change it, the keys the typing story finds in odd bindings, the feedback
// and translate copies keeping their texts and sending nothing, the Logs copy's sample lines, and
// the texts the search indexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "help/figures.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "ui/help_examples/support/feedback.h"
#include "ui/help_examples/support/logs.h"
#include "ui/help_examples/support/presets.h"
#include "ui/help_examples/support/scene.h"
#include "ui/help_examples/support/translate.h"
#include "ui/help_examples/support/typing.h"
#include "ui/windows/shortcuts/shortcuts_window.h"

namespace tavro::ui::help_examples {
namespace {

using keymap::Action;
using keymap::Key;
using keymap::KeymapPreset;
using testing::FigureBench;
namespace sp = support;

// Draws the chapter's figures in a headless bench and reads them back through the accessibility
// nodes and the stored figure states. draw() runs one frame, and tap() runs the same figure under
// a click at a node's centre. Both set the region id from the figure number, and state() builds
// its lookup id from that same number, which is how a test reaches the very object a figure works
// on. The tests depend on this order: draw first, so that nodes and state exist, then look up, tap
// and check.
class SupportFigures : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Reads user, so user must be declared before it.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  // The height returned by the latest draw() or tap(). Zero means that the figure took no room.
  float used = 0;

  void draw(std::uint8_t number) {
    const FigureContext context{theme, classes, keys, user, false};
    bench.id = figure_region_id({tavro::help::FigureChapter::Support, number});
    bench.frame([&](Region& r) {
      used = draw_figure({tavro::help::FigureChapter::Support, number}, r, context, states);
    });
  }
  // Points into the nodes of the last frame, so look the node up again after another draw. Returns
  // null when no node has both the role and the exact name.
  const toolkit::AccessNode* node(toolkit::Role role, std::string_view name) const {
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role && n.name == name) return &n;
    return nullptr;
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == toolkit::Role::Row) out.push_back(n.name);
    return out;
  }
  void tap(std::uint8_t number, const toolkit::AccessNode* at) {
    // A fatal assertion leaves only this helper, and the calling test goes on after it.
    ASSERT_NE(at, nullptr);
    // Taken before the click's frames run, since the node belongs to the frame already drawn.
    const toolkit::Vec2 c{(at->bounds.min.x + at->bounds.max.x) / 2,
                          (at->bounds.min.y + at->bounds.max.y) / 2};
    const FigureContext context{theme, classes, keys, user, false};
    bench.id = figure_region_id({tavro::help::FigureChapter::Support, number});
    bench.tap(c, [&](Region& r) {
      used = draw_figure({tavro::help::FigureChapter::Support, number}, r, context, states);
    });
  }
  template <class T>
  T& state(std::uint8_t number, std::string_view key) {
    // T has to be the type the figure itself keeps under this key: asking for another type starts
    // a fresh state and drops the one there.
    return states.state<T>(
        toolkit::id(figure_region_id({tavro::help::FigureChapter::Support, number}), key));
  }
};

// ---- the preset comparison ----------------------------------------------------------------

TEST(PresetCompare, ColumnsFollowThePresetInUseAndThePicks) {
  struct Case {
    KeymapPreset in_use;
    std::vector<KeymapPreset> picks;  // in the order clicked
    std::vector<KeymapPreset> shown;
  };
  // The preset in use comes first, then the picks from newest to oldest, and then Katrain, Sabaki
  // and Cgoban fill what is left of three columns, without repeats. With Katrain in use and
  // Lizgoban picked, Sabaki takes the last column and Cgoban drops out.
  const std::vector<Case> cases{
      {KeymapPreset::Katrain,
       {},
       {KeymapPreset::Katrain, KeymapPreset::Sabaki, KeymapPreset::Cgoban}},
      {KeymapPreset::Katrain,
       {KeymapPreset::Lizgoban},
       {KeymapPreset::Katrain, KeymapPreset::Lizgoban, KeymapPreset::Sabaki}},
      {KeymapPreset::Katrain,
       {KeymapPreset::Lizgoban, KeymapPreset::Q5go},
       {KeymapPreset::Katrain, KeymapPreset::Q5go, KeymapPreset::Lizgoban}},
      // The preset in use is first already: picking it adds no column.
      {KeymapPreset::Gogui,
       {KeymapPreset::Gogui},
       {KeymapPreset::Gogui, KeymapPreset::Katrain, KeymapPreset::Sabaki}},
      {KeymapPreset::Sabaki,
       {},
       {KeymapPreset::Sabaki, KeymapPreset::Katrain, KeymapPreset::Cgoban}},
  };
  for (const Case& c : cases) {
    std::vector<KeymapPreset> picked;
    for (KeymapPreset p : c.picks) sp::pick_preset(picked, p);
    EXPECT_EQ(sp::shown_presets(c.in_use, picked), c.shown) << int(c.in_use);
  }
}

TEST(PresetCompare, APickBecomesTheNewestOnce) {
  std::vector<KeymapPreset> picked;
  for (KeymapPreset p : {KeymapPreset::Sabaki, KeymapPreset::Lizzie, KeymapPreset::Sabaki})
    sp::pick_preset(picked, p);
  // The list runs from oldest to newest. Picking Sabaki again moves it behind Lizzie instead of
  // adding it twice.
  EXPECT_EQ(picked, (std::vector<KeymapPreset>{KeymapPreset::Lizzie, KeymapPreset::Sabaki}));
  // Picking the newest one again changes nothing.
  sp::pick_preset(picked, KeymapPreset::Sabaki);
  EXPECT_EQ(picked, (std::vector<KeymapPreset>{KeymapPreset::Lizzie, KeymapPreset::Sabaki}));
}

TEST(PresetCompare, RowsCompareThePresetsAsTheyShip) {
  const auto columns = sp::preset_columns({KeymapPreset::Katrain, KeymapPreset::Sabaki});
  ASSERT_EQ(columns.size(), 2u);
  // A command no preset binds reads the same (empty) everywhere, so it agrees.
  const sp::PresetRowKeys none = sp::preset_row_keys(columns, Action::ShowCredits, false);
  for (const std::string& k : none.keys) EXPECT_TRUE(k.empty());
  EXPECT_TRUE(none.agree);
  // The columns are resolved without overrides, so a reader's own bindings cannot get into the
  // table.
  for (const sp::PresetColumnKeys& c : columns)
    EXPECT_EQ(c.keys, keymap::Keymap::resolve(c.preset, {}));
  // The first column keeps at least 150 even when the table is only 120 wide, which leaves less
  // than nothing for the other three.
  const sp::PresetTableWidths narrow = sp::preset_table_widths(120, 3);
  EXPECT_EQ(narrow.first, 150);
  EXPECT_EQ(narrow.column, 0);  // never below nothing
  // With enough room the first column takes 0.34 of 900, which is 306, and the three others share
  // the remaining 594 at 198 each.
  const sp::PresetTableWidths wide = sp::preset_table_widths(900, 3);
  EXPECT_FLOAT_EQ(wide.first, 306);
  EXPECT_FLOAT_EQ(wide.column, 198);
}

TEST_F(SupportFigures, TheComparisonNeverShowsTheReadersOwnKeys) {
  // Gives the reader a binding that the preset does not have, so its key text would stand out if a
  // row used it.
  keys = keymap::Keymap::resolve(KeymapPreset::Katrain, {{"step_forward", {"Ctrl+Alt+F9"}}});
  for (int f = 0; f < 3; ++f) draw(0);
  const auto shown = rows();
  // Without rows the loop below would pass without having checked anything.
  ASSERT_FALSE(shown.empty());
  for (const std::string& r : shown) EXPECT_EQ(r.find("F9"), std::string::npos) << r;
  EXPECT_EQ(used, 360);
}

TEST_F(SupportFigures, ClickingChipsChangesOnlyTheFiguresState) {
  for (int f = 0; f < 3; ++f) draw(0);
  tap(0, node(toolkit::Role::Button, "LizGoban"));
  tap(0, node(toolkit::Role::Button, "q5Go"));
  const auto& s = state<sp::PresetCompareState>(0, "presets");
  // The picks are stored in click order, and the newest-first order is made only when the columns
  // are chosen.
  EXPECT_EQ(s.picked, (std::vector<KeymapPreset>{KeymapPreset::Lizgoban, KeymapPreset::Q5go}));
  // Picking a preset to compare must not switch the one the reader uses.
  EXPECT_EQ(keys.preset, KeymapPreset::Katrain);
  const auto groups = sp::collect_command_groups();
  // The tap below needs a second group.
  ASSERT_GT(groups.size(), 1u);
  // The group chips are found by their titles, and the state keeps the index of the chosen group,
  // here 1.
  tap(0, node(toolkit::Role::Button, groups[1].title));
  EXPECT_EQ(state<sp::PresetCompareState>(0, "presets").menu, 1u);
}

// ---- keys while typing --------------------------------------------------------------------

keymap::KeyBinding bind(Key k, Action a, bool ctrl = false, bool alt = false) {
  keymap::KeyChord c;
  c.key = k;
  c.ctrl = ctrl;
  c.alt = alt;
  return {c, a};
}

TEST(TypingKeys, TheFindersWalkTheReadersBindings) {
  // The finders take their commands from this walk, so an empty one would make the cases below
  // meaningless.
  const std::vector<Action> walk = sp::typing_command_walk();
  ASSERT_FALSE(walk.empty());
  struct Case {
    std::string what;
    std::vector<keymap::KeyBinding> bindings;
    std::vector<sp::TypingKind> kinds;
    // The key text of the first step. It is not looked at when a case expects no steps.
    std::string first_key;
  };
  // Each kind of step appears only if a key for it is found, and the Escape step needs a first
  // step of the Letter kind. In "box keys only", Ctrl+Left is passed over and Step Forward has no
  // key, so F2 alone remains, with no Escape step after it.
  const std::vector<Case> cases{
      {"letter, chord, function key",
       {bind(Key::N, Action::StepForward), bind(Key::S, Action::Save, true),
        bind(Key::F1, Action::ShowHelp)},
       {sp::TypingKind::Letter, sp::TypingKind::Chord, sp::TypingKind::FunctionKey,
        sp::TypingKind::Escape},
       "N"},
      // No letter anywhere: Step Forward's plain key stands in, and Esc still shows it.
      {"no letter keys",
       {bind(Key::Right, Action::StepForward), bind(Key::S, Action::Save, true),
        bind(Key::F1, Action::ShowHelp)},
       {sp::TypingKind::Letter, sp::TypingKind::Chord, sp::TypingKind::FunctionKey,
        sp::TypingKind::Escape},
       "Right"},
      // No chord: three steps.
      {"no chord",
       {bind(Key::N, Action::StepForward), bind(Key::F1, Action::ShowHelp)},
       {sp::TypingKind::Letter, sp::TypingKind::FunctionKey, sp::TypingKind::Escape},
       "N"},
      // A chord of a key the box moves with is the box's, not a command's.
      {"box keys only",
       {bind(Key::Left, Action::StepBack, true), bind(Key::F2, Action::Save)},
       {sp::TypingKind::FunctionKey},
       "F2"},
      {"nothing bound", {}, {}, ""},
  };
  for (const Case& c : cases) {
    const auto steps = sp::typing_steps(walk, c.bindings, false);
    std::vector<sp::TypingKind> kinds;
    for (const auto& s : steps) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, c.kinds) << c.what;
    // front() and back() are undefined on an empty vector, and the last case has no steps.
    if (!steps.empty()) {
      EXPECT_EQ(steps.front().found.text, c.first_key) << c.what;
    }
    if (!steps.empty() && steps.back().kind == sp::TypingKind::Escape) {
      // After Esc the story presses the first step's key again, now to show it reaching its
      // command.
      EXPECT_EQ(steps.back().found, steps.front().found) << c.what;
    }
    // One caption for each step, or the player would show a text that belongs to another step.
    EXPECT_EQ(sp::typing_captions(steps).size(), steps.size()) << c.what;
  }
}

TEST(TypingKeys, TheStoryRunsTheCommandsInOrder) {
  // Written by hand so that the moments below depend only on the step and phase, not on what the
  // finders pick.
  const std::vector<sp::TypingStep> steps{
      {sp::TypingKind::Letter, {"N", Action::StepForward, Key::N}},
      {sp::TypingKind::Chord, {"Ctrl+S", Action::Save, Key::S}},
      {sp::TypingKind::FunctionKey, {"F1", Action::ShowHelp, Key::F1}},
      {sp::TypingKind::Escape, {"N", Action::StepForward, Key::N}}};
  // Keeps the order of the commands and drops their strength, which changes with the phase.
  const auto actions = [](const sp::TypingMoment& m) {
    std::vector<Action> out;
    for (const auto& [a, strength] : m.ran) out.push_back(a);
    return out;
  };
  // The story opens with the box empty and unfocused.
  const sp::TypingMoment start = sp::typing_moment(steps, 0, 0.1F, 25);
  EXPECT_EQ(start.typed, 0u);
  EXPECT_FALSE(start.focused);
  // At phase 0.6 all 25 characters are in the box, but the letter of this step has not landed yet.
  // It has by 0.8.
  const sp::TypingMoment typed = sp::typing_moment(steps, 0, 0.6F, 25);
  EXPECT_EQ(typed.typed, 25u);
  EXPECT_FALSE(typed.letter_landed);
  EXPECT_TRUE(sp::typing_moment(steps, 0, 0.8F, 25).letter_landed);
  // A step's command is missing early in the step and listed from a later phase: Save is not there
  // at 0.3 and is there at 0.5.
  EXPECT_TRUE(actions(sp::typing_moment(steps, 1, 0.3F, 25)).empty());
  EXPECT_EQ(actions(sp::typing_moment(steps, 1, 0.5F, 25)), (std::vector<Action>{Action::Save}));
  // Commands of earlier steps stay listed. Step 0 adds none, because its letter went into the box
  // as text.
  EXPECT_EQ(actions(sp::typing_moment(steps, 3, 0.5F, 25)),
            (std::vector<Action>{Action::Save, Action::ShowHelp}));
  // Between phases 0.5 and 0.7 the letter is pressed again. The box has lost the focus by then, so
  // this time Step Forward runs.
  EXPECT_EQ(actions(sp::typing_moment(steps, 3, 0.7F, 25)),
            (std::vector<Action>{Action::Save, Action::ShowHelp, Action::StepForward}));
  // Esc takes the focus away between these two phases.
  EXPECT_TRUE(sp::typing_moment(steps, 3, 0.2F, 25).focused);
  EXPECT_FALSE(sp::typing_moment(steps, 3, 0.3F, 25).focused);
}

TEST_F(SupportFigures, TheTypingStoryAsksForFramesOnlyWhileItMoves) {
  draw(1);
  EXPECT_GT(used, 190);  // the scene and its player row
  ASSERT_TRUE(bench.repaint.has_value());
  // Thirty frames a second is 33.3 ms a frame, so 34 leaves room for rounding.
  EXPECT_LE(*bench.repaint, std::chrono::milliseconds(34));
  bench.clip = {{0, 700}, {1000, 800}};  // scrolled away
  draw(1);
  // A figure outside the clip must not keep the program repainting.
  EXPECT_FALSE(bench.repaint.has_value());
  // Nothing to find: no figure and no player.
  keys.bindings.clear();
  draw(1);
  EXPECT_EQ(used, 0);
}

// ---- the feedback copy --------------------------------------------------------------------

TEST_F(SupportFigures, EachKindKeepsItsTextAndSendSendsNothing) {
  draw(2);
  // A reference into the cache. It is used across the later draws, so it shows what the figure
  // itself did to the state.
  auto& s = state<sp::FeedbackFigureState>(2, "feedback");
  s.bug = "The board froze";
  s.include_game = true;
  draw(2);
  const toolkit::AccessNode* send = node(toolkit::Role::Button, i18n::tr("files-feedback-send"));
  tap(2, send);
  // Sending would be a reason to empty the form, so the kept text shows that the press had no
  // effect.
  EXPECT_EQ(s.bug, "The board froze");
  EXPECT_TRUE(s.include_game);
  EXPECT_EQ(node(toolkit::Role::Button, i18n::tr("files-feedback-close")), nullptr);
  tap(2, node(toolkit::Role::Button, keymap::label(Action::MakeSuggestion).name));
  EXPECT_TRUE(s.suggestion_kind);
  // Each kind has a text of its own: the bug's text must not turn up in the suggestion box.
  EXPECT_TRUE(s.suggestion.empty());
  draw(2);
  EXPECT_NE(node(toolkit::Role::Label, i18n::tr("files-feedback-suggestion-title")), nullptr);
  tap(2, node(toolkit::Role::Button, keymap::label(Action::ReportBug).name));
  EXPECT_FALSE(s.suggestion_kind);
  EXPECT_EQ(s.bug, "The board froze");
  EXPECT_TRUE(s.include_game);
  // The height after switching the kind there and back.
  EXPECT_EQ(used, 356);
}

// ---- the translate copy -------------------------------------------------------------------

TEST(TranslateCopy, TheLanguageItTranslatesInto) {
  // English is the source of the texts, so the figure translates into Korean instead. A language
  // it does not offer, such as "fr" here, falls back to Korean as well.
  EXPECT_EQ(sp::translate_figure_language("en"), "ko");
  EXPECT_EQ(sp::translate_figure_language("de"), "de");
  EXPECT_EQ(sp::translate_figure_language("zh-Hant"), "zh-Hant");
  EXPECT_EQ(sp::translate_figure_language("fr"), "ko");
  EXPECT_EQ(sp::translate_language_name("de"), "Deutsch");
  // An unknown code is shown as it is.
  EXPECT_EQ(sp::translate_language_name("xx"), "xx");
}

TEST(TranslateCopy, SaveChecksRevertRestoresAndNothingLeaves) {
  sp::TranslateFigureState s;
  // Fills the rows and the scenes and puts the first row's text into the buffer, so the row is
  // ready for editing without a call to select it.
  sp::refresh_translate_rows(s, "en");
  ASSERT_EQ(s.rows.size(), sp::TRANSLATE_SAMPLE_IDS.size());
  EXPECT_EQ(s.rows[0].id, "areas-menu-help");
  EXPECT_EQ(s.rows[0].file, "areas.ftl");
  EXPECT_NE(s.rows[0].note.find("menu"), std::string::npos) << s.rows[0].note;
  EXPECT_EQ(s.scenes["areas.ftl"], "main, layouts");
  for (const sp::SampleRow& r : s.rows) EXPECT_TRUE(r.builtin.has_value()) << r.id;
  EXPECT_EQ(s.buffer, s.rows[0].text());
  // Emptied: refused with the empty-translation text, the row unchanged.
  s.buffer = "";
  // A refused save sets the error and leaves both the row and the buffer alone, so the reader can
  // correct the text.
  EXPECT_FALSE(sp::translate_save(s));
  EXPECT_EQ(s.error, i18n::tr("translate-error-empty"));
  EXPECT_FALSE(s.rows[0].edit.has_value());
  // Unbalanced braces do not parse.
  s.buffer = "{ oops";
  EXPECT_FALSE(sp::translate_save(s));
  EXPECT_TRUE(s.error.has_value());
  s.buffer = "Aide";
  EXPECT_TRUE(sp::translate_save(s));
  // A save that succeeds also has to clear the error of the attempt before it.
  EXPECT_FALSE(s.error.has_value());
  EXPECT_EQ(s.rows[0].text(), "Aide");
  // Filter 2 lists the rows with a saved edit, here only row 0.
  EXPECT_EQ(sp::shown_rows(s.rows, 2, ""), (std::vector<std::size_t>{0}));
  // Drops the edit and loads the built-in text back into the buffer, after which filter 2 has
  // nothing to list.
  sp::translate_revert(s);
  EXPECT_FALSE(s.rows[0].edit.has_value());
  EXPECT_EQ(s.buffer, s.rows[0].builtin.value_or(""));
  EXPECT_TRUE(sp::shown_rows(s.rows, 2, "").empty());
  // The interface's own messages never change.
  EXPECT_EQ(i18n::tr("areas-menu-help"),
            sp::sample_rows(sp::sample_catalogue("en"), {})[0].english_text);
}

TEST(TranslateCopy, SearchAndShowFilters) {
  sp::TranslateFigureState s;
  sp::refresh_translate_rows(s, "en");
  // A filter number of 255 hides no row.
  const std::vector<std::size_t> all = sp::shown_rows(s.rows, 255, "");
  EXPECT_EQ(all.size(), s.rows.size());
  // The search ignores the spaces around the words and the case of the letters. The check leaves
  // out the first letter so that it accepts both "Shortcut" and "shortcut".
  for (std::size_t i : sp::shown_rows(s.rows, 0, "  SHORTCUT "))
    EXPECT_NE((s.rows[i].id + s.rows[i].english_text).find("hortcut"), std::string::npos);
  // An empty result would have let the loop above pass unnoticed.
  EXPECT_FALSE(sp::shown_rows(s.rows, 0, "  SHORTCUT ").empty());
  EXPECT_TRUE(sp::shown_rows(s.rows, 4, "").empty());
  // A message the language lacks is missing until an edit is saved.
  s.rows[1].builtin.reset();
  // Filter 1 lists rows with neither a built-in text nor an edit.
  EXPECT_EQ(sp::shown_rows(s.rows, 1, ""), (std::vector<std::size_t>{1}));
  sp::translate_select(s, 1);
  // The row has no text to load, so selecting it must empty the buffer and not leave the previous
  // row's text there.
  EXPECT_EQ(s.buffer, "");
}

TEST_F(SupportFigures, TheTranslateCopyParsesEachLanguageOnce) {
  // The counter runs on across tests, so only its growth is checked.
  const std::size_t before = sp::sample_catalogue_builds();
  for (int f = 0; f < 5; ++f) draw(3);
  // Five frames and only two builds: parsing again on each frame would have given ten.
  EXPECT_EQ(sp::sample_catalogue_builds() - before, 2u);  // English and Korean
  EXPECT_EQ(state<sp::TranslateFigureState>(3, "translate").language, "ko");
  i18n::set_languages({*i18n::LanguageId::parse("de"), *i18n::LanguageId::parse("en")});
  for (int f = 0; f < 5; ++f) draw(3);
  // Changing the language drops the figure states, so two more catalogues are parsed once, and
  // again not on each frame.
  EXPECT_EQ(sp::sample_catalogue_builds() - before, 4u);
  EXPECT_EQ(state<sp::TranslateFigureState>(3, "translate").language, "de");
  EXPECT_NE(node(toolkit::Role::Label, "Deutsch"), nullptr);
}

TEST_F(SupportFigures, SubmitWaitsForAnEditAndSendsNothing) {
  for (int f = 0; f < 2; ++f) draw(3);
  const toolkit::AccessNode* submit = node(toolkit::Role::Button, i18n::tr("translate-submit"));
  ASSERT_NE(submit, nullptr);
  auto& s = state<sp::TranslateFigureState>(3, "translate");
  s.buffer = "Aide";
  // Submit needs a saved edit to act on. Text that is only in the buffer does not count as one.
  ASSERT_TRUE(sp::translate_save(s));
  draw(3);
  // Looked up again, because the draw above has replaced the nodes that the earlier pointer came
  // from.
  tap(3, node(toolkit::Role::Button, i18n::tr("translate-submit")));
  // The edit is still there after the press, so nothing was handed over or cleared.
  EXPECT_EQ(s.rows[0].edit, "Aide");
}

// ---- the Logs copy ------------------------------------------------------------------------

TEST(LogsCopy, TheSampleLinesComeFromTheProgramsOwnWriters) {
  const auto lines = sp::log_sample();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].message, "removed superseded engines: katago-1.18.1-cuda-2");
  EXPECT_EQ(lines[0].target, "tavro_app::engine_setup::job");
  // Starts at 1, since the first line alone comes from the engine setup.
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].target, "tavro_app::notices");
  // The sample's times are fixed, so the lines look the same on each run.
  EXPECT_EQ(base::log_ring::time_of_day(lines[0].time), "09:41:02");
  EXPECT_EQ(base::log_ring::time_of_day(lines[5].time), "09:53:02");
  EXPECT_NE(lines[1].message.find("/home/you/Go/club-night.ngf"), std::string::npos);
  EXPECT_NE(lines[4].message.find("/home/you/Go/usb/club-night.sgf"), std::string::npos);
  // Compared with the live message, so a new wording of the text does not break the test.
  EXPECT_EQ(lines[3].message, i18n::tr("files-result-set", {{"result", "B+3.5"}}));
}

TEST_F(SupportFigures, ClearEmptiesTheCopyAndTheButtonBringsTheLinesBack) {
  draw(4);
  EXPECT_EQ(rows().size(), 6u);
  // Clear empties only the figure's own lines. The button that brings them back is tapped in the
  // frame that has no rows.
  tap(4, node(toolkit::Role::Button, i18n::tr("files-logs-clear")));
  draw(4);
  EXPECT_TRUE(rows().empty());
  tap(4, node(toolkit::Role::Button, i18n::tr("help-support-fig-logs-again")));
  draw(4);
  EXPECT_EQ(rows().size(), 6u);
  tap(4, node(toolkit::Role::Button, i18n::tr("files-logs-copy")));
  EXPECT_GT(used, 196);  // the panel and its caption
}

// ---- the search texts ---------------------------------------------------------------------

TEST(SupportCaptions, WordsShownOnlyInTheFiguresFindTheirPages) {
  const auto presets =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Support, 0});
  ASSERT_EQ(presets.size(), 11u);
  EXPECT_EQ(presets[5], "LizGoban");
  EXPECT_EQ(presets.back(), "in use");
  const auto feedback =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Support, 2});
  EXPECT_NE(std::find(feedback.begin(), feedback.end(), "Make a Suggestion"), feedback.end());
  // Covers each figure of the chapter. front() needs a text that is not empty, so a caption must
  // hold at least one character.
  for (std::uint8_t n = 0; n < sp::SUPPORT_FIGURE_COUNT; ++n)
    for (const std::string& t :
         tavro::help::examples::figure_captions({tavro::help::FigureChapter::Support, n}))
      EXPECT_NE(t.front(), '[') << t;
  // A number the chapter does not have gives an empty list.
  EXPECT_TRUE(
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Support, 9}).empty());
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

// The Keyboard Shortcuts window's content runs once a frame: the second call of a frame finds
// its slot empty and draws nothing.
TEST(ShortcutsContent, DrawnOnceAFrame) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const keymap::Keymap keys = keymap::Keymap::resolve(KeymapPreset::Katrain, {});
  FigureBench bench;
  bool ran_first = false, ran_second = false;
  std::size_t subtitles = 0;
  bench.frame([&](Region& r) {
    // The content is made anew inside the frame and handed over in a slot, which both calls share.
    std::optional<windows::shortcuts::Content> slot = windows::shortcuts::content(keys, false);
    (void)windows::shortcuts::content(r.ui, slot, ran_first);
    // The first call takes the content out, and that is what stops the second from drawing it
    // again.
    EXPECT_FALSE(slot.has_value());
    (void)windows::shortcuts::content(r.ui, slot, ran_second);
  });
  // Counts the subtitle among the nodes, so a second drawing would show even if the flags were
  // right.
  for (const auto& n : bench.ui.access().nodes())
    subtitles += n.name == i18n::tr("menu-shortcuts-subtitle") ? 1 : 0;
  EXPECT_TRUE(ran_first);
  EXPECT_FALSE(ran_second);
  EXPECT_EQ(subtitles, 1u);
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

// Ten thousand characters in the copies' boxes, saved where the check allows: the frames stay
// short and nothing breaks.
TEST_F(SupportFigures, LongTextsInTheBoxesKeepTheFramesShort) {
  const std::string page(10000, 'x');
  // Both figures are drawn once before the texts go in, so that the translate copy has its rows
  // and a selected one to save into.
  draw(2);
  draw(3);
  state<sp::FeedbackFigureState>(2, "feedback").bug = page;
  auto& t = state<sp::TranslateFigureState>(3, "translate");
  t.buffer = page;
  // A long run of one letter is a valid message: the check refuses empty or unparsable text, not
  // length.
  EXPECT_TRUE(sp::translate_save(t));
  // A search this long has to be compared with the rows on each frame, which is the slow case
  // wanted here.
  t.search = std::string(10000, 'q');
  for (int f = 0; f < 3; ++f) {
    const auto start = std::chrono::steady_clock::now();
    draw(2);
    draw(3);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The limit covers both figures together, in each of the three rounds.
    EXPECT_LT(ms, 100.0);
  }
  // Clears the search so that the last frame lists the rows again, then checks that neither text
  // was cut.
  t.search.clear();
  draw(3);
  EXPECT_EQ(t.rows[0].text(), page);
  EXPECT_EQ(state<sp::FeedbackFigureState>(2, "feedback").bug, page);
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

// A hundred thousand random presses, drags, wheel turns, keys and texts over the two chapters'
// figures at page widths from 120 to 900: no crash, and the reader's settings byte for byte.
TEST(SupportSettingsFuzz, RandomEventsLeaveTheSettingsAlone) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  const std::string before = ::tavro::settings::to_json_text(user);
  const keymap::Keymap keys = keymap::Keymap::resolve(KeymapPreset::Sabaki, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  // A fixed seed repeats the same events on each run with a given standard library, so a failure
  // can be met again.
  std::mt19937 rng(70);
  // Reaches past the widest page, 900, so some events fall outside the figures.
  std::uniform_real_distribution<float> x(0, 940), y(0, 520);
  // Seven kinds: 0 to 5 have a case of their own, and 6 goes to the default.
  std::uniform_int_distribution<int> kind(0, 6);
  const std::array<float, 4> widths{120, 200, 420, 900};
  std::size_t events = 0;
  // Each frame pushes 25 events, so the loop ends after 4000 frames.
  for (int frame = 0; events < 100000; ++frame) {
    // Even frames draw a Support figure and odd ones a Settings figure. Frame 12 gives 6 % 5,
    // Support 1, and frame 13 gives 6 % 6, Settings 0.
    const tavro::help::FigureId figure =
        frame % 2 == 0 ? tavro::help::FigureId{tavro::help::FigureChapter::Support,
                                               std::uint8_t(frame / 2 % 5)}
                       : tavro::help::FigureId{tavro::help::FigureChapter::Settings,
                                               std::uint8_t(frame / 2 % 6)};
    // The width changes every 40 frames and comes round again after 160, so all four widths are
    // met 25 times.
    bench.width = widths[static_cast<std::size_t>(frame / 40) % widths.size()];
    for (int e = 0; e < 25; ++e, ++events) {
      const toolkit::Vec2 at{x(rng), y(rng)};
      switch (kind(rng)) {
        // Press and release are drawn independently, so drags, repeated presses and releases
        // without a press all occur.
        case 0:
          bench.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
          break;
        case 1:
          bench.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
          break;
        case 2:
          bench.ui.input().push(toolkit::PointerMoved{at});
          break;
        case 3:
          bench.ui.input().push(
              toolkit::WheelEvent{{0, e % 2 == 0 ? 1.0F : -1.0F}, toolkit::WheelUnit::Lines});
          break;
        case 4:
          // An opened brace that is never closed, so the translate box also receives text that
          // does not parse.
          bench.ui.input().push(toolkit::TextEvent{"{ $x"});
          break;
        case 5: {
          toolkit::KeyEvent k;
          k.key = e % 3 == 0 ? toolkit::keys::TAB : toolkit::keys::ENTER;
          bench.ui.input().push(k);
          break;
        }
        default:
          // Moves the bench's own pointer instead of pushing an event.
          bench.pointer = at;
          break;
      }
    }
    bench.id = figure_region_id(figure);
    // One state cache serves all frames, so each figure comes back with whatever earlier events
    // left in it.
    bench.frame([&](Region& r) { (void)draw_figure(figure, r, context, states); });
  }
  // Compared as text, so a change to a single written setting is enough to fail.
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
}

}  // namespace
}  // namespace tavro::ui::help_examples
