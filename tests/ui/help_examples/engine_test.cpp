// The engine chapter's figures: the sample material and the texts the search finds them by, the
// builds figure's numbered parts as the reader changes the row in use, the install story's
// moments, the Model tab's search, the options kept in the figure, the popover and update strip
// figures that size themselves from what they drew, and the update strip's download.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bench.h"
#include "help/figures.h"
#include "help/figures_engine.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "settings/settings_file.h"
#include "ui/help_examples/engine/scene.h"
#include "ui/help_examples/navigate/key_text.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples {
namespace {

using app::engine_setup::RowPart;
using testing::FigureBench;
// The figures' data lives with the manual's text, their drawing with the interface.
namespace eng {
using namespace ::tavro::ui::help_examples::engine;
using namespace ::tavro::help::examples::engine;
}  // namespace eng

// Draws the real figures on a test bench and looks at the result in two ways: through the
// accessibility nodes of the last frame, and through the state each figure keeps between frames.
// Members are built in the order they are declared, so theme must come after user, and context
// after the four members it is made from.
class EngineFigures : public ::testing::Test {
 protected:
  // The language is shared by the whole process and some tests change it, while most compare
  // English texts, so each test sets it afresh.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;

  // Returns a drawing callback for one figure. It uses this fixture's context and states each time
  // it runs, so repeated frames with the same number continue the same figure.
  std::function<void(Region&)> figure(std::uint8_t number) {
    return [this, number](Region& r) {
      (void)draw_figure({tavro::help::FigureChapter::Engine, number}, r, context, states);
    };
  }
  // Finds the first node whose role and whole name match, or null. The pointer leads into the list
  // of the last frame, so look a node up again after drawing.
  const toolkit::AccessNode* node(toolkit::Role role, std::string_view name) const {
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role && n.name == name) return &n;
    return nullptr;
  }
  // Unlike node(), this accepts part of a name and ignores the role, so a text inside a longer
  // label counts as shown.
  bool shows(std::string_view text) const {
    for (const auto& n : bench.ui.access().nodes())
      if (n.name.find(text) != std::string::npos) return true;
    return false;
  }
  static toolkit::Vec2 centre(const toolkit::AccessNode& n) {
    return {(n.bounds.min.x + n.bounds.max.x) / 2, (n.bounds.min.y + n.bounds.max.y) / 2};
  }
  // Builds the key from the bench's id and the name, just as the figure does from its region. T
  // must be the type the figure keeps under that name.
  template <class T>
  T& state_of(std::string_view name) {
    return states.state<T>(toolkit::id(bench.id, name));
  }
  // Numbers come in the order the figure collected them, so a test that compares the whole set
  // sorts them first.
  std::vector<std::uint64_t> badge_numbers() {
    std::vector<std::uint64_t> out;
    for (const auto& b : state_of<eng::BuildsState>("builds").badges) out.push_back(b.number);
    return out;
  }
};

TEST_F(EngineFigures, SampleBuildsAndTheTextsTheSearchFinds) {
  const auto rows = eng::backend_card_mock();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "CUDA (NVIDIA GPU)");
  EXPECT_EQ(rows[0].version, "KataGo 1.18.2 build 3");
  EXPECT_EQ(rows[0].note, "Recommended for your NVIDIA GeForce RTX 3060");
  EXPECT_EQ(rows[1].status, "46.0 MB");
  EXPECT_FALSE(rows[1].downloaded);
  EXPECT_EQ(rows[2].version, "KataGo 1.18.2 build 1");
  // Rows 0 and 2 are both on the computer and share one status text. Row 1 is not downloaded and
  // shows its size there instead.
  EXPECT_EQ(rows[2].status, rows[0].status);

  const auto builds =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, 0});
  EXPECT_EQ(builds.size(), 13u);
  EXPECT_NE(std::find(builds.begin(), builds.end(), *rows[0].note), builds.end());
  // Every number past the table is the builds figure, drawn and searched.
  for (const std::uint8_t n : {7, 8, 100, 255})
    EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, n}),
              builds)
        << int(n);
  // The captions above cover the search side. This covers drawing: number 200 must fill the builds
  // state with its seven badges.
  bench.frame(figure(200));
  EXPECT_EQ(badge_numbers().size(), 7u);

  const auto options =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, 3});
  ASSERT_EQ(options.size(), 12u);
  // Captions come in threes per option with the key in the middle, so twelve captions are four
  // options and the last key is at index 10. The size is asserted first because the loop indexes
  // without checking.
  for (std::size_t i = 0; i < eng::OPTION_KEYS.size(); ++i) {
    EXPECT_EQ(options[i * 3 + 1], eng::OPTION_KEYS[i]);
    EXPECT_FALSE(options[i * 3].empty());
    EXPECT_FALSE(options[i * 3 + 2].empty());
  }
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, 1}).size(),
            5u);
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, 5}),
            (std::vector<std::string>{i18n::tr("help-engine-fig-failed"),
                                      "The engine failed: engine died (exit status: 1)"}));
  // A message without a text would appear as its id in square brackets, so a '[' in a caption
  // points to a missing message.
  for (const std::uint8_t n : {1, 2, 4, 5, 6})
    for (const auto& text :
         tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, n}))
      EXPECT_EQ(text.find('['), std::string::npos) << text;
}

TEST_F(EngineFigures, BadgesAreCollectedAfreshAsTheRowInUseMoves) {
  bench.frame(figure(0));
  // Reads the figure's state on each call, so the same lambda reports positions from before and
  // after the tap.
  const auto at = [&](std::uint64_t number) {
    std::vector<toolkit::Vec2> out;
    for (const auto& b : state_of<eng::BuildsState>("builds").badges)
      if (b.number == number) out.push_back(b.at);
    return out;
  };
  std::vector<std::uint64_t> first = badge_numbers();
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7}));
  // Remove sits on the Eigen AVX2 row, below OpenCL's status.
  ASSERT_EQ(at(7).size(), 1u);
  // y grows downwards, so a larger y means lower on the page.
  EXPECT_GT(at(7)[0].y, at(5)[0].y);

  const auto* eigen = node(toolkit::Role::Button, "Eigen AVX2 (CPU) figure-build-2");
  ASSERT_NE(eigen, nullptr) << "no row button";
  bench.tap(centre(*eigen), figure(0));
  // The tap changes the choice, and one more frame is drawn so that the badges checked below come
  // from rows that already show it.
  bench.frame(figure(0));
  const auto& s = state_of<eng::BuildsState>("builds");
  // Build 2 is on the computer, so one tap both chooses it and puts it in use.
  EXPECT_EQ(s.chosen, 2u);
  EXPECT_EQ(s.in_use, 2u);
  // Remove and its 7 are now on the CUDA row only; In use and its 6 on Eigen AVX2.
  ASSERT_EQ(at(7).size(), 1u);
  ASSERT_EQ(at(6).size(), 1u);
  EXPECT_LT(at(7)[0].y, at(5)[0].y);
  EXPECT_GT(at(6)[0].y, at(5)[0].y);
}

TEST_F(EngineFigures, ChoosingABuildNotOnTheComputerNeverPutsItInUse) {
  const auto rows = eng::backend_card_mock();
  eng::BuildsState s;
  // Row 1 is not downloaded, so choosing it moves the choice and leaves row 0 in use.
  eng::choose_build(s, 1, rows);
  EXPECT_EQ(s.chosen, 1u);
  EXPECT_EQ(s.in_use, 0u);
  auto shown = eng::build_option_rows(rows, s);
  EXPECT_TRUE(shown[1].offer_download && shown[1].chosen);
  // A build can be removed when it is on the computer and not in use: row 2 qualifies, row 0 is in
  // use.
  EXPECT_TRUE(shown[2].removable);
  EXPECT_FALSE(shown[0].removable);
  eng::choose_build(s, 9, rows);  // past the list
  EXPECT_EQ(s.chosen, 1u);
  // The status badge stays on the second row whatever is chosen; Remove on the first that shows it.
  EXPECT_TRUE(eng::badge_carries(shown, 1, RowPart::Status));
  EXPECT_FALSE(eng::badge_carries(shown, 0, RowPart::Status));
  // Build 2 is downloaded, so this choice puts it in use. Row 0 becomes removable and takes the
  // Remove badge, and row 2 loses it.
  eng::choose_build(s, 2, rows);
  shown = eng::build_option_rows(rows, s);
  EXPECT_TRUE(eng::badge_carries(shown, 0, RowPart::Remove));
  EXPECT_FALSE(eng::badge_carries(shown, 2, RowPart::Remove));

  // Through the figure: the OpenCL row's Download does nothing.
  bench.frame(figure(0));
  const auto* opencl = node(toolkit::Role::Button, "OpenCL (GPU) figure-build-1");
  ASSERT_NE(opencl, nullptr);
  bench.tap(centre(*opencl), figure(0));
  bench.frame(figure(0));
  // The row had to be chosen and redrawn first, because the Download button belongs to a chosen
  // build that is not on the computer.
  const auto* download = node(toolkit::Role::Button, "Download");
  ASSERT_NE(download, nullptr);
  bench.tap(centre(*download), figure(0));
  bench.frame(figure(0));
  EXPECT_EQ(state_of<eng::BuildsState>("builds").in_use, 0u);
  EXPECT_EQ(state_of<eng::BuildsState>("builds").chosen, 1u);
}

TEST_F(EngineFigures, TheInstallStoryMoments) {
  // A download shows nothing received before 5 % of its step and all of it from 90 %.
  for (const std::size_t step : {0u, 1u}) {
    const std::uint64_t total = step == 0 ? eng::ENGINE_BYTES : eng::MODEL_BYTES;
    for (const float f : {0.0F, 0.04F, 0.049F})
      EXPECT_EQ(eng::install_step(step, eng::install_ease(f))->received, 0u) << f;
    for (const float f : {0.9F, 0.95F, 0.999F})
      EXPECT_EQ(eng::install_step(step, eng::install_ease(f))->received, total) << f;
    EXPECT_EQ(eng::install_step(step, eng::install_ease(0.5F))->total, total);
  }
  EXPECT_EQ(eng::install_box_rows(0, 0)[1].text, "0 B of 46.0 MB — 11.8 MB/s");
  EXPECT_EQ(eng::install_box_rows(2, 0.5F)[0].kind, eng::BoxRowKind::Spinner);
  // Step 3 still lists four rows. Step 4 replaces them with a single line and has no progress to
  // report, so install_step gives nothing for it.
  EXPECT_EQ(eng::install_box_rows(3, 0.5F).size(), 4u);
  const auto done = eng::install_box_rows(4, 1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].text, "Engine and model ready");
  EXPECT_FALSE(eng::install_step(4, 1).has_value());
  // The last step's box fades out between 70 % and 95 %.
  EXPECT_EQ(eng::install_fade(3, 0.99F), 1.0F);
  EXPECT_EQ(eng::install_fade(4, 0.7F), 1.0F);
  EXPECT_GT(eng::install_fade(4, 0.8F), 0.0F);
  EXPECT_LT(eng::install_fade(4, 0.8F), 1.0F);
  EXPECT_EQ(eng::install_fade(4, 0.95F), 0.0F);
  // The last two numbers are the first and last point, both included: 0 to 16 gives 17 points, and
  // 3 to 2 gives none. Around the centre {10, 10} the radius is 6, so the arc starts at x 16 and
  // its last point is at y 4.
  const auto arc = eng::spinner_points(0, {10, 10}, 0, 16);
  ASSERT_EQ(arc.size(), 17u);
  EXPECT_NEAR(arc[0].x, 16, 1e-4);
  EXPECT_NEAR(arc[16].y, 4, 1e-4);  // three quarters of a turn: straight up
  EXPECT_TRUE(eng::spinner_points(0, {0, 0}, 3, 2).empty());

  // Drawn: the story asks for its frames while it plays, and the clock moves.
  bench.frame(figure(1));
  EXPECT_TRUE(bench.repaint.has_value());
  // Copies the time out, because the next frame moves the clock on.
  const double before = figure_clock(bench.ui, toolkit::id(bench.id, "install")).time;
  bench.frame(figure(1));
  EXPECT_GT(figure_clock(bench.ui, toolkit::id(bench.id, "install")).time, before);
}

TEST_F(EngineFigures, TypingB28LeavesTheStrongestModel) {
  bench.frame(figure(2));
  const auto* search = node(toolkit::Role::TextField, "Search");
  ASSERT_NE(search, nullptr);
  // The tap gives the box the focus, without which the typed text would have nowhere to go. Two
  // frames follow, so the list is checked after the new search text has been taken in.
  bench.tap(centre(*search), figure(2));
  bench.ui.input().push(toolkit::TextEvent{"b28"});
  bench.frame(figure(2));
  bench.frame(figure(2));
  EXPECT_EQ(state_of<eng::FigureState>("models").search, "b28");
  EXPECT_TRUE(shows("kata1-b28c512nbt-s11101799168-d5061599206"));
  EXPECT_FALSE(shows("kata1-b18c384nbt-s9996604416-d4316597426"));
  EXPECT_FALSE(shows("kata1-b10c128"));
}

TEST_F(EngineFigures, TenThousandCharactersInTheSearchBox) {
  bench.frame(figure(2));
  const auto* search = node(toolkit::Role::TextField, "Search");
  ASSERT_NE(search, nullptr);
  bench.tap(centre(*search), figure(2));
  bench.ui.input().push(toolkit::TextEvent{std::string(10000, 'b')});
  bench.frame(figure(2));
  bench.frame(figure(2));
  // Asks only that some text arrived, not that all ten thousand characters were kept. Whatever
  // remains matches no model, so the list gives way to its message.
  EXPECT_FALSE(state_of<eng::FigureState>("models").search.empty());
  EXPECT_FALSE(shows("kata1-b18c384nbt-s9996604416-d4316597426"));
  EXPECT_TRUE(shows(i18n::tr("wizard-no-models")));
}

TEST_F(EngineFigures, OptionValuesStayInTheFigure) {
  // Comparing the settings as JSON text catches a change in any setting that gets written out, not
  // just the engine options.
  const std::string before = ::tavro::settings::to_json_text(user);
  bench.frame(figure(3));
  auto& s = state_of<eng::OptionsState>("options");
  // Values are put straight into the figure's state, and the frames after that give it several
  // chances to leak them into the user's settings.
  s.launch["nnCacheSizePowerOfTwo"] = "22";
  s.query["maxVisits"] = "50";
  for (int i = 0; i < 5; ++i) bench.frame(figure(3));
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
  EXPECT_TRUE(user.engine.launch_options.empty());
  // A language change drops the figure's values.
  i18n::set_languages({*i18n::LanguageId::parse("ja")});
  bench.frame(figure(3));
  // The state is fetched again here, since the language change makes the figure start over with
  // its values.
  EXPECT_TRUE(state_of<eng::OptionsState>("options").launch.empty());
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST_F(EngineFigures, ThePopoverFigureSettlesInTwoFrames) {
  std::vector<float> heights;
  std::vector<bool> asked;
  for (int i = 0; i < 4; ++i) {
    float used = 0;
    bench.frame([&](Region& r) {
      auto& s = states.state<eng::PopoverState>(r.key("popover"));
      // The height is read before the figure is drawn, as a page must do to reserve room. The
      // panel therefore uses what the previous frame measured and lags one frame behind.
      const float panel = eng::popover_panel_height(s);
      (void)draw_figure({tavro::help::FigureChapter::Engine, 5}, r, context, states);
      used = panel;
    });
    heights.push_back(used);
    asked.push_back(bench.repaint.has_value());
  }
  // With nothing measured yet, the panel starts from a fixed 240. From the second frame on it is
  // the measured body plus 50.
  EXPECT_EQ(heights[0], 240.0F);
  const auto& s = state_of<eng::PopoverState>("popover");
  ASSERT_TRUE(s.height.has_value());
  EXPECT_EQ(heights[1], *s.height + 50);
  EXPECT_EQ(heights[2], heights[1]);
  EXPECT_EQ(heights[3], heights[1]);
  // The first frame learns a height and needs another frame to use it. By the third nothing
  // changes, and a further request would keep the figure redrawing forever.
  EXPECT_TRUE(asked[0]);
  EXPECT_FALSE(asked[2]);
  EXPECT_TRUE(shows("The engine failed: engine died (exit status: 1)"));
  EXPECT_TRUE(shows("Try again"));

  // Opening Engine output makes the body taller: the next frame's panel follows it. Its heading
  // is the line under the message.
  const toolkit::AccessNode* message = nullptr;
  for (const auto& n : bench.ui.access().nodes())
    if (n.name.starts_with("The engine failed")) message = &n;
  ASSERT_NE(message, nullptr);
  // A copy is needed because s refers to the live state, which the next frames overwrite.
  const float closed = *s.height;
  bench.tap({message->bounds.min.x + 30, message->bounds.max.y + 14}, figure(5));
  bench.frame(figure(5));
  EXPECT_GT(*state_of<eng::PopoverState>("popover").height, closed);
  // The settling rule itself.
  std::optional<float> kept;
  // The result says whether the kept height changed: 100 is new, 100 again is not, and clearing it
  // counts as a change. Not-a-number is kept as 0, since it never equals itself and would report a
  // change on each frame.
  EXPECT_TRUE(eng::settle_height(kept, 100.0F));
  EXPECT_FALSE(eng::settle_height(kept, 100.0F));
  EXPECT_TRUE(eng::settle_height(kept, std::nullopt));
  EXPECT_FALSE(kept.has_value());
  EXPECT_TRUE(eng::settle_height(kept, std::nanf("")));
  EXPECT_EQ(kept, 0.0F);
}

TEST_F(EngineFigures, TheUpdateStripDownloadsForThreeSeconds) {
  // The download lasts 3 seconds, so 1.5 seconds in is 50 %. A clock before the start gives 0, ten
  // seconds in is capped at 100, and a time that is not a number gives 0.
  EXPECT_EQ(eng::download_percent(11.5, 10.0), 50u);
  EXPECT_EQ(eng::download_percent(10.0, 10.0), 0u);
  EXPECT_EQ(eng::download_percent(9.0, 10.0), 0u);
  EXPECT_EQ(eng::download_percent(20.0, 10.0), 100u);
  EXPECT_EQ(eng::download_percent(std::nan(""), 10.0), 0u);
  eng::BannerState b;
  b.app = eng::AppRow::Downloading;
  b.started = 10;
  eng::settle_download(b, 13.0);
  // At exactly 3 seconds the row is still downloading; it is staged once more than 3 have passed.
  EXPECT_EQ(b.app, eng::AppRow::Downloading);
  eng::settle_download(b, 13.01);
  EXPECT_EQ(b.app, eng::AppRow::Staged);

  // Three numeric parts give the next minor version with patch 0, and any suffix is dropped. The
  // minor part is counted as a number, so 1.9.14 leads to 1.10.0. Text of any other shape comes
  // back unchanged, the empty one included.
  const std::pair<const char*, const char*> VERSIONS[] = {
      {"0.6.2", "0.7.0"},       {"1.9.14", "1.10.0"},   {"2.0.0-beta.1", "2.1.0"},
      {"0.6.2+linux", "0.7.0"}, {"nightly", "nightly"}, {"1.2", "1.2"},
      {"1.2.3.4", "1.2.3.4"},   {"1.x.3", "1.x.3"},     {"", ""}};
  for (const auto& [running, offered] : VERSIONS)
    EXPECT_EQ(eng::offered_version(running), offered) << running;

  // Through the figure: Update and restart, then the percentage climbs and the row is staged.
  bench.frame(figure(6));
  bench.frame(figure(6));
  EXPECT_TRUE(shows("Tavro.AI 0.7.0 is available (this is 0.6.2)"));
  EXPECT_TRUE(shows("An update is available"));
  const auto* update = node(toolkit::Role::Button, "Update and restart");
  ASSERT_NE(update, nullptr);
  bench.tap(centre(*update), figure(6));
  // The start is stamped when the button is tapped, so the bench's clock is set relative to it
  // instead of to a fixed time.
  const double started = state_of<eng::BannerState>("banner").started;
  EXPECT_EQ(state_of<eng::BannerState>("banner").app, eng::AppRow::Downloading);
  bench.now = started + 1.5;
  bench.frame(figure(6));
  EXPECT_TRUE(shows("Downloading Tavro.AI 0.7.0… 50%"));
  EXPECT_TRUE(bench.repaint.has_value());
  // 3.05 is just past the limit, so this frame itself must turn the row into the staged one.
  bench.now = started + 3.05;
  bench.frame(figure(6));
  EXPECT_TRUE(shows("Tavro.AI 0.7.0 is ready"));
  bench.frame(figure(6));  // the panel grows to the staged row on the next frame
  // Dismissing both rows leaves the button that brings them back.
  const auto* restart = node(toolkit::Role::Button, "Restart now");
  ASSERT_NE(restart, nullptr);
  bench.tap(centre(*restart), figure(6));
  bench.frame(figure(6));
  // In the figure, Restart now just returns the row to its first state, so the reader can play it
  // through again.
  EXPECT_EQ(state_of<eng::BannerState>("banner").app, eng::AppRow::Available);
  // Each row has its own Dismiss button and node() returns the first, so the button is looked up
  // again after each redraw.
  for (int i = 0; i < 2; ++i) {
    const auto* dismiss = node(toolkit::Role::Button, "Dismiss");
    ASSERT_NE(dismiss, nullptr);
    bench.tap(centre(*dismiss), figure(6));
    bench.frame(figure(6));
  }
  EXPECT_TRUE(state_of<eng::BannerState>("banner").engine_hidden);
  EXPECT_EQ(state_of<eng::BannerState>("banner").app, eng::AppRow::Hidden);
  const auto* again = node(toolkit::Role::Button, "Show the strip again");
  ASSERT_NE(again, nullptr);
  bench.tap(centre(*again), figure(6));
  bench.frame(figure(6));
  // One button restores both rows, and the release row comes back as available.
  EXPECT_FALSE(state_of<eng::BannerState>("banner").engine_hidden);
  EXPECT_EQ(state_of<eng::BannerState>("banner").app, eng::AppRow::Available);
}

TEST_F(EngineFigures, HidingOnlyTheReleaseRowKeepsTheEngineRow) {
  bench.frame(figure(6));
  const auto* ignore = node(toolkit::Role::Button, "Ignore this version");
  ASSERT_NE(ignore, nullptr);
  bench.tap(centre(*ignore), figure(6));
  bench.frame(figure(6));
  EXPECT_TRUE(shows("An update is available"));
  // The button that brings the strip back appears when both rows are gone. Here the engine row is
  // still showing, so it must be absent.
  EXPECT_EQ(node(toolkit::Role::Button, "Show the strip again"), nullptr);
}

TEST_F(EngineFigures, MissingMessagesShowTheirIds) {
  i18n::set_languages({*i18n::LanguageId::parse("ko")});
  // The manual's own messages are English only: another language falls back to them, and no
  // figure message is left without a text.
  for (std::uint8_t n = 0; n < 7; ++n)
    for (const auto& text :
         tavro::help::examples::figure_captions({tavro::help::FigureChapter::Engine, n}))
      EXPECT_FALSE(text.starts_with("[")) << int(n) << " " << text;
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// The navigation figures' key text is the kit's one rule.
TEST(EngineFigureKeys, KeyOrLabelIsTheKitsRule) {
  // Compares the addresses, so it must be one function under two names; a copy with equal results
  // would not pass.
  EXPECT_EQ(&navigate::key_or_label, &kit::key_text);
  keymap::Keymap keys;
  const keymap::KeyChord ctrl_n{.key = keymap::Key::N, .ctrl = true};
  const keymap::KeyChord p{.key = keymap::Key::P};
  // One action has two keys here, and the expected text is that of the first binding in the list,
  // the one with Ctrl.
  keys.bindings = {{ctrl_n, keymap::Action::NextSibling}, {p, keymap::Action::NextSibling}};
  EXPECT_EQ(navigate::key_or_label(keys, keymap::Action::NextSibling, false),
            keymap::binding_text(ctrl_n, false));
  // The list above replaced all bindings and has none for GoEnd, so the text falls back to the
  // action's label.
  const std::string label = navigate::key_or_label(keys, keymap::Action::GoEnd, false);
  EXPECT_EQ(label, keymap::label(keymap::Action::GoEnd).name);
  EXPECT_EQ(label.find_first_of("[]`\x01"), std::string::npos);
}

}  // namespace
}  // namespace tavro::ui::help_examples
