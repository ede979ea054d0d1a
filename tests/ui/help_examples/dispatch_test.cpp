// The dispatch from a figure's id to its chapter, the captions by chapter, and the Settings
// chapter's own figures: their states and what they take from the user's settings.
#include <gtest/gtest.h>

#include "base/log.h"
#include "bench.h"
#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/settings/scene.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
using FC = tavro::help::FigureChapter;

// Takes the chapter as a raw code, so the tests can also name chapters that the enum does not
// have, such as 14 or 255.
tavro::help::FigureId id(std::uint8_t chapter, std::uint8_t number) {
  return {static_cast<FC>(chapter), number};
}

// Draws a figure through the public dispatch and keeps the states between draws, so a test can
// look at what a figure stored and draw it again.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  // The interface language is shared by the whole process. Resetting it here also covers a test
  // that stops early on a failed ASSERT after switching it.
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Declared after user because its initialiser reads user's display and analysis settings.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  // Returns the height the figure took; the tests read 0 as nothing drawn.
  float draw(tavro::help::FigureId f) {
    const FigureContext context{theme, classes, keys, user, false};
    float h = 0;
    bench.id = figure_region_id(f);
    bench.frame([&](Region& r) { h = draw_figure(f, r, context, states); });
    return h;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& t : bench.painter.all<toolkit::paint::Text>()) out.push_back(t.text);
    return out;
  }
};

TEST_F(Dispatch, EveryChapterCodeHasItsScene) {
  // Codes 0 to 13 are all taken, 14 is the first without a scene, and 255 is the largest a code
  // can hold.
  for (std::uint8_t c = 0; c < 14; ++c) EXPECT_NE(scene_of(c), nullptr) << int(c);
  EXPECT_EQ(scene_of(7), scene_of(0));
  EXPECT_NE(scene_of(1), scene_of(0));
  EXPECT_EQ(scene_of(11), &settings::scene);
  EXPECT_EQ(scene_of(14), nullptr);
  EXPECT_EQ(scene_of(255), nullptr);
}

TEST_F(Dispatch, PanelsFiguresOfTwoKindsAreTwoFigures) {
  // The region id has to depend on chapter and number alike. States are keyed by it, so two
  // figures with one id would share their state.
  EXPECT_NE(figure_region_id(id(0, 3)), figure_region_id(id(1, 3)));
  EXPECT_NE(figure_region_id(id(0, 3)), figure_region_id(id(0, 4)));
  // The same panel's place is pictured by each scene in its own way: the analysis panels' under
  // a menu bar at 250 points, the record panels' at 190.
  EXPECT_EQ(draw(id(0, 3)), 250.0F);
  EXPECT_EQ(draw(id(1, 3)), 190.0F);
  EXPECT_EQ(draw(id(7, 3)), 250.0F) << "the code of no chapter draws as the analysis panels";
}

// Counts the figures' warnings of one message.
class Warnings final : public base::log::Layer {
 public:
  explicit Warnings(std::string message) : message_(std::move(message)) {}
  // Counts an event only if level, target and the exact message text agree, so other warnings
  // logged during a draw do not disturb the count.
  void on_event(const base::log::Event& e) override {
    if (e.level != base::log::Level::Warn || e.target != "tavro_help::figures") return;
    for (const base::log::Field& f : e.fields)
      if (f.name == "message" && f.value == message_) ++count;
  }
  int count = 0;

 private:
  std::string message_;
};

TEST_F(Dispatch, NoChapterAndNoNumberDrawNothing) {
  // Held by shared pointers because the log keeps a layer while the test still reads its count.
  auto chapters = std::make_shared<Warnings>("a figure of no chapter");
  auto numbers = std::make_shared<Warnings>("a Settings figure of no number");
  base::log::add_layer(chapters);
  base::log::add_layer(numbers);
  EXPECT_EQ(draw(id(14, 0)), 0.0F);
  EXPECT_TRUE(bench.painter.ops().empty());
  EXPECT_EQ(draw(id(200, 9)), 0.0F);
  EXPECT_EQ(draw(id(11, 6)), 0.0F);
  EXPECT_TRUE(bench.painter.ops().empty());
  // Logged once, not once a frame.
  const int before = chapters->count;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(draw(id(201, 7)), 0.0F);
  EXPECT_EQ(chapters->count, before + 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(draw(id(11, static_cast<std::uint8_t>(6 + i))), 0.0F);
  // At most one for the whole test, although number 6 was also drawn further up and numbers 6, 7
  // and 8 are drawn here.
  EXPECT_LE(numbers->count, 1);
  // The counters must leave the log again, or events from later tests would still reach them.
  base::log::remove_all_layers();
}

TEST_F(Dispatch, SettingsFiguresTheirHeightsAndStates) {
  EXPECT_FLOAT_EQ(draw(id(11, 0)), 86);
  EXPECT_FLOAT_EQ(draw(id(11, 1)), 330);
  // Comes to 110.
  EXPECT_FLOAT_EQ(draw(id(11, 2)), 4 * 16 + 12 + 34);
  EXPECT_FLOAT_EQ(draw(id(11, 3)), 138);
  EXPECT_FLOAT_EQ(draw(id(11, 4)), 236);
  EXPECT_GT(draw(id(11, 5)), 422);  // and the note under it
  // An empty set of move classes, which the next draw gets because the context is built anew each
  // time.
  classes = tavro::review::MoveClasses{};
  EXPECT_EQ(draw(id(11, 0)), 0.0F);  // no class: no scale
}

TEST_F(Dispatch, TheOwnershipFigureCopiesOnlyWhatItShows) {
  // Set before the first draw, since that is when the figure takes its copy.
  user.analysis.ownership_threshold = 0.3F;
  draw(id(11, 1));
  // The figure's region id together with its state's name; both must match what the scene uses, or
  // the cache would hand out a different entry.
  const StateKey key = toolkit::id(figure_region_id(id(11, 1)), "territory");
  // Looked at through the cache directly: the figure's copy, made once.
  auto& copy = states.state<settings::TerritoryState>(key).copy;
  ASSERT_TRUE(copy);
  EXPECT_FLOAT_EQ(copy->ownership_threshold, 0.3F);
  copy->ownership_threshold = 0.9F;  // what a slider would do
  // Another frame must neither copy the user's 0.3 over the changed 0.9 nor write the 0.9 back to
  // the user.
  draw(id(11, 1));
  EXPECT_FLOAT_EQ(states.state<settings::TerritoryState>(key).copy->ownership_threshold, 0.9F);
  EXPECT_FLOAT_EQ(user.analysis.ownership_threshold, 0.3F);
}

TEST_F(Dispatch, PresetColumnsAroundTheUsersPreset) {
  using P = keymap::KeymapPreset;
  struct Case {
    P user;
    std::vector<P> columns;
  };
  // The first three columns are fixed. The fourth is the user's own preset, as with Gogui, unless
  // that is already among the three, as with Sabaki; then Lizzie fills the place.
  const Case cases[] = {
      {P::Katrain, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
      {P::AiSensei, {P::Katrain, P::Sabaki, P::Cgoban, P::AiSensei}},
      {P::Lizzie, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
      {P::Sabaki, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
      {P::Gogui, {P::Katrain, P::Sabaki, P::Cgoban, P::Gogui}},
  };
  for (const Case& c : cases) EXPECT_EQ(settings::preset_columns(c.user), c.columns) << int(c.user);
}

TEST_F(Dispatch, PresetColumnsAreRebuiltOnlyForAnotherPreset) {
  const StateKey key = toolkit::id(figure_region_id(id(11, 5)), "presets");
  draw(id(11, 5));
  draw(id(11, 5));
  // Two draws with the same preset have built the columns once.
  EXPECT_EQ(states.state<settings::PresetsState>(key).builds, 1u);
  // The user now works with Lizzie, which differs from the preset the columns were built for, so
  // the next draw has to build them a second time.
  keys = keymap::Keymap::resolve(keymap::KeymapPreset::Lizzie, {});
  draw(id(11, 5));
  const settings::PresetsState& s = states.state<settings::PresetsState>(key);
  EXPECT_EQ(s.builds, 2u);
  // Fatal, because the fourth column is read next.
  ASSERT_EQ(s.columns.size(), 4u);
  EXPECT_EQ(s.columns[3].keys, keymap::Keymap::resolve(keymap::KeymapPreset::Lizzie, {}));
  const std::vector<std::string> t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), i18n::tr("help-settings-keys-table-note")), t.end());
}

TEST_F(Dispatch, TheCoordinatePointOnSmallBoards) {
  // The second coordinate is the board size less 3: 6 on a 9-line board and 0 on a 3-line one. For
  // size 2 it stops at 0 instead of going below.
  EXPECT_EQ(settings::coordinates_point(9), (settings::BoardPoint{2, 6}));
  EXPECT_EQ(settings::coordinates_point(2), (settings::BoardPoint{2, 0}));
  EXPECT_EQ(settings::coordinates_point(3), (settings::BoardPoint{2, 0}));
}

TEST_F(Dispatch, CaptionsByChapter) {
  EXPECT_EQ(tavro::help::examples::captions_of(7), tavro::help::examples::captions_of(0));
  // For a chapter without captions the lookup gives a null pointer, while figure_captions turns
  // the same case into an empty list that callers can walk.
  EXPECT_EQ(tavro::help::examples::captions_of(14), nullptr);
  EXPECT_TRUE(tavro::help::examples::figure_captions(id(14, 0)).empty());
  EXPECT_EQ(tavro::help::examples::figure_captions(id(11, 0)),
            std::vector<std::string>{"Points lost →"});
  const auto territory = tavro::help::examples::figure_captions(id(11, 1));
  ASSERT_EQ(territory.size(), 3u);
  EXPECT_EQ(territory[1], "Your settings");
  const auto activity = tavro::help::examples::figure_captions(id(11, 3));
  // Guards the reads at 6 and 7 below.
  ASSERT_EQ(activity.size(), 10u);
  EXPECT_EQ(activity[6], i18n::tr("board-activity-gray-pulse"));
  EXPECT_EQ(activity[7], i18n::tr("board-activity-solid-green"));
  EXPECT_EQ(tavro::help::examples::figure_captions(id(11, 2)).size(), 4u);
  EXPECT_EQ(tavro::help::examples::figure_captions(id(11, 4)).size(), 3u);
  EXPECT_TRUE(tavro::help::examples::figure_captions(id(11, 6)).empty());
  // Asking twice gives the same list; a call leaves nothing behind that changes the next.
  EXPECT_EQ(tavro::help::examples::figure_captions(id(11, 2)),
            tavro::help::examples::figure_captions(id(11, 2)));
}

TEST_F(Dispatch, CaptionsFollowTheLanguage) {
  // Held by the test as its own list, so the switch of language below cannot change it.
  const auto en = tavro::help::examples::figure_captions(id(11, 2));
  // English stays second in the list as the language to fall back on.
  i18n::set_languages({*i18n::LanguageId::parse("ja"), *i18n::LanguageId::parse("en")});
  const auto ja = tavro::help::examples::figure_captions(id(11, 2));
  EXPECT_NE(en, ja);
  EXPECT_EQ(ja[0], i18n::tr("settings-theme-tree-line-curved"));
}

TEST_F(Dispatch, LabelListsInTheirOrder) {
  // The numbers pick the labels and set their order; an empty list of themes gives an empty list
  // of labels.
  const std::vector<std::uint8_t> four{0, 1, 2, 3};
  EXPECT_EQ(tavro::help::stone_theme_labels(four),
            (std::vector<std::string>{"Flat", "Worn", "Glossy", "Night"}));
  EXPECT_EQ(tavro::help::last_move_mark_labels(four),
            (std::vector<std::string>{"Ring", "Corner flag", "Move number", "None"}));
  EXPECT_EQ(tavro::help::background_preset_labels(tavro::help::BACKGROUND_PRESETS),
            (std::vector<std::string>{"Theme shade", "Black", "Charcoal", "Slate", "Light gray",
                                      "White"}));
  EXPECT_TRUE(tavro::help::board_theme_labels({}).empty());
  // Labels are looked up when asked for, so the same four numbers now give German words.
  i18n::set_languages({*i18n::LanguageId::parse("de"), *i18n::LanguageId::parse("en")});
  const auto de = tavro::help::stone_theme_labels(four);
  EXPECT_EQ(de[0], i18n::tr("settings-theme-stone-flat"));
  EXPECT_NE(de, (std::vector<std::string>{"Flat", "Worn", "Glossy", "Night"}));
}

}  // namespace
}  // namespace tavro::ui::help_examples
