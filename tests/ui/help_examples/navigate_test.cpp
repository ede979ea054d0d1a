// The navigation chapter's walks: the press schedule inside a step, the key text rule, the step
// tables over the sample game and the walk figures drawn at chosen moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "app/tree_layout/geometry.h"
#include "bench.h"
#include "help/figures.h"
#include "help/figures_start.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "settings/settings_file.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/navigate/findings.h"
#include "ui/help_examples/navigate/scene.h"
#include "ui/help_examples/navigate/walk.h"
#include "ui/help_examples/runner.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
using testing::FigureWorld;

// With two nodes there is one press: the key is up at 0.12, down at 0.131, the second node takes
// over at 0.18 with the key still down, and it is up again by 0.221. With one node there is
// nothing to press.
TEST(Walk, PressesInsideAStep) {
  struct Case {
    std::size_t count;
    float f;
    std::size_t index;
    bool pressed;
  };
  for (const Case c : {Case{1, 0.5F, 0, false}, Case{1, 0.18F, 0, false}, Case{2, 0.12F, 0, false},
                       Case{2, 0.131F, 0, true}, Case{2, 0.179F, 0, true}, Case{2, 0.18F, 1, true},
                       Case{2, 0.219F, 1, true}, Case{2, 0.221F, 1, false}, Case{2, 0.9F, 1, false},
                       Case{4, 0.45F, 2, false}, Case{4, 0.5F, 2, true}, Case{4, 0.99F, 3, false},
                       Case{0, 0.5F, 0, false}}) {
    // A count of 0 gives index 0 as well, so the index may be used on a list only when the list
    // has a node.
    const auto at = navigate::step_node(c.count, c.f);
    EXPECT_EQ(at.index, c.index) << c.count << " " << c.f;
    EXPECT_EQ(at.pressed, c.pressed) << c.count << " " << c.f;
  }
}

TEST(Walk, TheKeyTextIsTheFirstBindingsOnly) {
  keymap::Keymap keys;
  const keymap::KeyChord ctrl_n{.key = keymap::Key::N, .ctrl = true};
  // The first entry for an action decides alone. NextSibling's first entry has no chord, so the
  // command's name is shown although a later entry has Ctrl+N. PrevSibling shows Ctrl+N and not P,
  // and that another action shares the chord makes no difference.
  keys.bindings = {{std::nullopt, keymap::Action::NextSibling},
                   {ctrl_n, keymap::Action::NextSibling},
                   {ctrl_n, keymap::Action::PrevSibling},
                   {keymap::KeyChord{.key = keymap::Key::P}, keymap::Action::PrevSibling}};
  EXPECT_EQ(kit::key_text(keys, keymap::Action::NextSibling, false),
            keymap::label(keymap::Action::NextSibling).name);
  EXPECT_EQ(kit::key_text(keys, keymap::Action::PrevSibling, false),
            keymap::binding_text(ctrl_n, false));
  // An action with no entry at all falls back to its name too.
  EXPECT_EQ(kit::key_text(keys, keymap::Action::StepForward, false),
            keymap::label(keymap::Action::StepForward).name);
}

TEST(Walk, CaptionsForTheSearch) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto stepping =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 0});
  // There is one caption for each step of the walk: 7, 5 and 8 for figures 0, 1 and 2 are also the
  // lengths of the step tables tested below. A table that gains or loses a step needs its captions
  // changed with it.
  ASSERT_EQ(stepping.size(), 7u);
  // Number 9 gets the same captions as the stepping figure.
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 9}),
            stepping);
  EXPECT_NE(stepping[0].find(keymap::label(keymap::Action::StepForward).name), std::string::npos);
  EXPECT_EQ(
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 1}).size(), 5u);
  EXPECT_EQ(
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 2}).size(), 8u);
  EXPECT_EQ(
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 5}).size(), 2u);
  // A message that can't be found shows as its id in square brackets, so a bracket in a caption
  // would give one away.
  for (const auto& c :
       tavro::help::examples::figure_captions({tavro::help::FigureChapter::Navigate, 1}))
    EXPECT_EQ(c.find('['), std::string::npos) << c;
}

TEST(Walk, TheStepTablesOverTheSampleGame) {
  const Demo demo = demo::sample_game();
  const auto& p = demo.main_line;
  const auto& v = demo.variation;
  const auto stepping = navigate::stepping_steps(demo);
  ASSERT_EQ(stepping.size(), 7u);
  // The index in `p` is the move number, with the position after move 5 at p[5]. A step lists the
  // position it starts from and then one for each press, so these four nodes make three presses,
  // and the next step begins at p[8], where this one ends.
  EXPECT_EQ(stepping[0].nodes, (std::vector<game::NodeKey>{p[5], p[6], p[7], p[8]}));
  EXPECT_EQ(stepping[1].nodes, (std::vector<game::NodeKey>{p[8], p[7], p[6]}));
  // One press of the ten-move command: from move 6 straight to move 16, with no positions between.
  EXPECT_EQ(stepping[2].nodes, (std::vector<game::NodeKey>{p[6], p[16]}));
  EXPECT_EQ(stepping[3].nodes, (std::vector<game::NodeKey>{p[16], p[6]}));
  EXPECT_EQ(stepping[5].nodes.back(), demo.game.root());
  // The last step has no command, so code that reads `command` must allow for an empty one.
  EXPECT_FALSE(stepping[6].command);

  const auto line = navigate::line_steps(demo);
  ASSERT_EQ(line.size(), 5u);
  // A single node means that the step only shows the position, without a press.
  EXPECT_EQ(line[0].nodes, std::vector<game::NodeKey>{v.back()});
  // The variation starts with another move 15, so p[12] lies before the branch. Going forward from
  // there has to choose between two lines after move 14, which is what the next check is about.
  EXPECT_EQ(line[1].nodes.back(), p[12]);
  EXPECT_EQ(line[2].nodes.back(), v.back());  // forward follows the remembered line
  EXPECT_EQ(line[4].nodes.back(), v.back());  // the end of the variation, not of the game

  navigate::WalkFigureState state;
  navigate::ensure_tree_layout(state, demo);
  // The second call must keep the layout it finds; `layouts` counts how often one was built. The
  // call has to come before `state.tree` is dereferenced for the key steps.
  navigate::ensure_tree_layout(state, demo);
  EXPECT_EQ(state.layouts, 1u);
  const auto keys = navigate::tree_key_steps(demo, *state.tree);
  ASSERT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys[1].nodes, (std::vector<game::NodeKey>{p[15], v[0]}));
  EXPECT_EQ(keys[2].nodes, (std::vector<game::NodeKey>{v[0], p[15]}));
  // Returning to the main line keeps the move number: v[0] is move 15, so v[2] is move 17 and the
  // walk lands on p[17], not on the branch point.
  EXPECT_EQ(keys[5].nodes, (std::vector<game::NodeKey>{v[2], p[17]}));
  EXPECT_EQ(keys[7].nodes.size(), 3u);  // the comments after move 14: moves 15 and 20
  EXPECT_EQ(keys[7].nodes[2], p[20]);
}

TEST(Walk, TheAutoplayScript) {
  struct Case {
    std::size_t step;
    float f;
    std::size_t move;
    bool lit;
    std::optional<keymap::Action> chip;
    bool pressed;
  };
  using keymap::Action;
  // In step 0 the toggle is pressed and the button lights up at 0.15, then the moves run from 8 to
  // 12. In step 1 a press of Step Back takes 13 to 12 and the light goes out, so stepping by hand
  // ends the autoplay. Step 2 plays the last moves, 21 to 24, with no key, and the light goes out
  // after the end is reached.
  for (const Case& c :
       {Case{0, 0.1F, 8, false, Action::ToggleAutoplay, true},
        Case{0, 0.15F, 8, true, Action::ToggleAutoplay, true},
        Case{0, 0.25F, 9, true, Action::ToggleAutoplay, false},
        Case{0, 0.8F, 12, true, Action::ToggleAutoplay, false},
        Case{1, 0.2F, 13, true, Action::StepBack, false},
        Case{1, 0.5F, 12, false, Action::StepBack, true},
        Case{2, 0.0F, 21, true, std::nullopt, false}, Case{2, 0.5F, 24, true, std::nullopt, false},
        Case{2, 0.75F, 24, false, std::nullopt, false}}) {
    // The third argument is the number of the game's last move, and the last tells whether the
    // command has a key to show.
    const auto a = navigate::autoplay_frame(c.step, c.f, 24, true);
    EXPECT_EQ(a.move, c.move) << c.step << " " << c.f;
    EXPECT_EQ(a.lit, c.lit) << c.step << " " << c.f;
    EXPECT_EQ(a.chip, c.chip) << c.step << " " << c.f;
    EXPECT_EQ(a.pressed, c.pressed) << c.step << " " << c.f;
  }
  // Without a key there is no chip to draw, but the autoplay itself goes on as before.
  const auto unbound = navigate::autoplay_frame(0, 0.5F, 24, false);
  EXPECT_FALSE(unbound.chip);
  EXPECT_TRUE(unbound.lit);
  // The last step starts three moves before the end. A game of one move is shorter than that, and
  // as move numbers are unsigned, 1 - 3 would wrap to a huge number; the result must still be move
  // 1.
  EXPECT_EQ(navigate::autoplay_frame(2, 0.9F, 1, true).move, 1u);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  EXPECT_EQ(navigate::autoplay_seconds(1000), "1.0");
  EXPECT_EQ(navigate::autoplay_seconds(200), "0.2");
  // The decimal mark follows the language. The language is shared by the whole process, so it is
  // set back to English afterwards for the tests that run later.
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  EXPECT_EQ(navigate::autoplay_seconds(1000), "1,0");
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST(Walk, TheFiguresDrawTheirChipAndTree) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  struct Case {
    std::uint8_t number;
    const char* clock;
    std::size_t step;
    keymap::Action chip;
  };
  // The clock name must be the one the figure itself uses, since it is part of the id the clock is
  // stored under. With another name the figure would not see the moment set here.
  for (const Case c : {Case{0, "stepping", 2, keymap::Action::StepForward10},
                       Case{4, "walk-story", 1, keymap::Action::NextMistake},
                       Case{1, "line", 1, keymap::Action::StepBack},
                       Case{2, "keys", 5, keymap::Action::ReturnToMainLine},
                       Case{5, "autoplay", 1, keymap::Action::StepBack}}) {
    const tavro::help::FigureId f{tavro::help::FigureChapter::Navigate, c.number};
    bench.id = figure_region_id(f);
    FigureClock clock;
    // The middle of the step: for step 2 this is 2.5 times STEP_WIDE. The clock is held there and
    // stored before the frame, so the figure draws that moment at once.
    clock.time = (static_cast<double>(c.step) + 0.5) * STEP_WIDE;
    clock.held = true;
    set_figure_clock(bench.ui, toolkit::id(bench.id, c.clock), clock);
    bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); });
    const auto t = bench.painter.all<toolkit::paint::Text>();
    const std::string name = keymap::label(c.chip).name;
    // The whole text must equal the command's name, so a caption that merely mentions the command
    // does not count.
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const auto& x) { return x.text == name; }))
        << int(c.number);
    EXPECT_EQ(bench.painter.all<toolkit::paint::PushClip>().size(),
              bench.painter.all<toolkit::paint::PopClip>().size());
  }
}

// The real Move Controls strip under a walk shows the move of the board's own moment, not that of
// a later frame the story was looked at while it stood still.
TEST(Walk, TheControlsStripShowsTheMoveOfTheFramesOwnMoment) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const FigureWorld world;
  const FigureContext context = world.context();
  ExampleStates states;
  struct Case {
    std::uint8_t number;
    const char* clock;
  };
  for (const Case c : {Case{0, "stepping"}, Case{4, "walk-story"}, Case{5, "autoplay"}}) {
    FigureBench bench;
    bench.draw_list = true;
    const tavro::help::FigureId f{tavro::help::FigureChapter::Navigate, c.number};
    bench.id = figure_region_id(f);
    // The strip's move number with the clock at `time`, held (drawn once) or moving.
    const auto shown = [&](double time, bool moving) {
      // The clock is stamped with the bench's present time, so held and moving start from the same
      // moment, and only the last field differs between the two calls.
      set_figure_clock(bench.ui, toolkit::id(bench.id, c.clock),
                       FigureClock{bench.now, time, !moving});
      bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 0.0);
      // The move number is the value of the first text field in the accessibility nodes. Without
      // one the answer is "none", which the loop rules out for the held clock; otherwise two
      // missing strips would pass as equal.
      for (const auto& n : bench.ui.access().nodes())
        if (n.role == toolkit::Role::TextField) return n.value;
      return std::string("none");
    };
    std::size_t differ = 0;
    // The samples run through the first four steps at intervals of 0.09. After three differences
    // the loop ends, so a failing figure does not report every remaining sample.
    for (double t = 0.02; t < 4 * STEP_WIDE; t += 0.09) {
      const std::string held = shown(t, false);
      ASSERT_NE(held, "none") << int{c.number};
      const std::string moving = shown(t, true);
      if (moving != held) ++differ;
      EXPECT_EQ(moving, held) << int{c.number} << " at " << t;
      if (differ > 2) break;
    }
  }
}

TEST(Walk, TheFindingsWalkStopsBeforeEachFinding) {
  using keymap::Action;
  using Steps = std::vector<navigate::FindingStep>;
  struct Case {
    std::vector<std::size_t> findings;
    std::vector<std::size_t> stops;
    Steps steps;
  };
  // A stop is the position before the finding is played, so finding 5 stops at 4, and the start,
  // 0, is always the first stop. The walk goes forward through the stops, back by one, and then
  // steps onto the finding: with 5, 9 and 14 it reaches 13, returns to 8 and plays move 9.
  const std::vector<Case> cases{
      {{5, 9, 14},
       {0, 4, 8, 13},
       {{0, Action::NextMistake, 4},
        {4, Action::NextMistake, 8},
        {8, Action::NextMistake, 13},
        {13, Action::PrevMistake, 8},
        {8, Action::StepForward, 9}}},
      {{5, 6},
       {0, 4, 5},
       {{0, Action::NextMistake, 4},
        {4, Action::NextMistake, 5},
        {5, Action::PrevMistake, 4},
        {4, Action::StepForward, 5}}},
      // A finding on the very next move is stepped over from the start.
      {{1, 7},
       {0, 6},
       {{0, Action::NextMistake, 6}, {6, Action::PrevMistake, 0}, {0, Action::StepForward, 1}}},
      {{1}, {0}, {}},  // nothing below the start to go back to
      {{}, {0}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(navigate::finding_stops(c.findings), c.stops) << c.findings.size();
    EXPECT_EQ(navigate::finding_walk(c.findings), c.steps) << c.findings.size();
  }
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const auto none =
      navigate::walk_captions({}, {}, classes, &tavro::help::examples::navigate::command_name);
  // Without findings there are still two captions, and the second says that there are none.
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[1], i18n::tr("help-navigate-walk-none"));
}

TEST(Walk, TheLineFindingsAreMadeAgainOnlyWhenAnInputChanges) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const Demo demo = demo::sample_game();
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  // The context is made once and used to the end of the test, so it must refer to `classes` and
  // `user`, not copy them. Otherwise none of the changes below would reach the cache.
  const FigureContext context{theme, classes, keys, user, false};
  navigate::FindingsCache cache;
  const auto& first = navigate::cached_findings(cache, demo, context);
  EXPECT_FALSE(first.findings.empty());
  EXPECT_TRUE(first.known);
  (void)navigate::cached_findings(cache, demo, context);
  user.ui.autoplay_interval_ms = 300;  // read by no finding
  (void)navigate::cached_findings(cache, demo, context);
  EXPECT_EQ(cache.builds, 1u);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up, as nothing is put back between them. Clearing the thresholds has to stay
  // last, because the threshold and NaN entries write to elements of that list.
  for (const Change& c : std::vector<Change>{
           {"threshold", [&] { classes.thresholds[2] = 2.5; }},
           {"target", [&] { user.analysis.findings_target = 3; }},
           {"floor", [&] { user.analysis.findings_floor_class = 1; }},
           {"margin", [&] { user.analysis.highlight_margin = 1.0; }},
           {"rank", [&] { user.analysis.highlight_prior_rank = 2; }},
           {"ownership", [&] { user.analysis.ownership_threshold = 0.3F; }},
           {"NaN", [&] { classes.thresholds[0] = std::numeric_limits<double>::quiet_NaN(); }},
           {"no classes", [&] { classes.thresholds.clear(); }}}) {
    const std::size_t before = cache.builds;
    c.apply();
    (void)navigate::cached_findings(cache, demo, context);
    EXPECT_EQ(cache.builds, before + 1) << c.what;
    (void)navigate::cached_findings(cache, demo, context);
    // This second call matters most for NaN, which is not equal even to itself: a cache that
    // compared its inputs with a plain == would build again on every call.
    EXPECT_EQ(cache.builds, before + 1) << c.what << " again";
  }
  // The box counts up to the next move's finding, from the position it was played in.
  classes = tavro::review::MoveClasses::defaults();
  user = {};
  const auto& f = navigate::cached_findings(cache, demo, context);
  const auto moves = navigate::finding_indices(f.findings);
  ASSERT_FALSE(moves.empty());
  // The position before the first finding's move, since the box counts the finding about to be
  // played. If the first finding were move 5, this would be p[4], and the box would read 1 of the
  // total.
  const auto box = navigate::findings_box(demo, f, demo.main_line[moves[0] - 1]);
  EXPECT_EQ(box.at, 1u);
  EXPECT_EQ(box.total, moves.size());
}

TEST(Walk, TryingMovesInTheTreeMovesOnlyTheFiguresBoard) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  const tavro::help::FigureId f{tavro::help::FigureChapter::Navigate, 3};
  bench.id = figure_region_id(f);
  const auto body = [&](Region& r) { (void)draw_figure(f, r, context, states); };
  const auto label = [&]() -> std::string {
    // The first text that begins with "Move ", or an empty string if the frame has none. It reads
    // what was last painted, so after a tap another frame is drawn before the label is checked.
    for (const auto& t : bench.painter.all<toolkit::paint::Text>())
      if (t.text.rfind("Move ", 0) == 0) return t.text;
    return {};
  };
  bench.frame(body);
  EXPECT_EQ(label(), "Move 16");
  // The figure has to be drawn once before this, so that its state holds a shown node and a tree.
  // The id must be made from the same name as in the figure, or this would be the state of
  // something else.
  auto [demo, state] = state_for<navigate::TryFigureState>(states, toolkit::id(bench.id, "try"));
  ASSERT_TRUE(state.walk.tree);
  // Where the strip's real Tree area draws a node: its box centred in the bottom 58 of the inner
  // area (with room for the scroll bar of a tree wider than the strip), scrolled across to keep
  // the shown node in the middle.
  const auto& tree = *state.walk.tree;
  const auto node_at = [&](game::NodeKey shown, game::NodeKey target) {
    const toolkit::Rect strip{{28, 20 + 280 - 8 - 58}, {20 + bench.width - 8, 20 + 280 - 8}};
    const float m = app::tree_layout::MARGIN;
    // A column takes 16, with a margin at both ends: 25 columns are 400 plus the two margins.
    const float tw = static_cast<float>(tree.layout.columns) * 16 + 2 * m;
    const float th = static_cast<float>(tree.layout.rows) * 16 + 2 * m;
    bench.ui.make_current();
    const float bar = tw > strip.width() ? toolkit::style().scrollbar_size() : 0.0F;
    const float w = std::min(strip.width(), tw), h = std::min(strip.height(), th + bar);
    const toolkit::Vec2 min{(strip.min.x + strip.max.x - w) / 2,
                            (strip.min.y + strip.max.y - h) / 2};
    const auto centre = [&](game::NodeKey k) {
      const auto& n = tree.layout.nodes[tree.index.at(k)];
      return app::tree_layout::node_centre(n.column, n.row,
                                           app::tree_layout::Orientation::Horizontal);
    };
    // The shown node is put in the middle, but the scroll stops at the tree's ends. With a view of
    // 300 on a tree of 500 it stays within 0 to 200: a node at 400 asks for 250 and gets 200, so
    // it appears at 200 and not at the middle, 150.
    const float dx = std::clamp(m + centre(shown).x - w / 2, 0.0F, std::max(0.0F, tw - w));
    const auto c = centre(target);
    return toolkit::Vec2{min.x + m + c.x - dx, min.y + m + c.y};
  };
  // The settings are compared as text before and after, so a change to any setting that is written
  // out would be noticed.
  const std::string before = ::tavro::settings::to_json_text(user);
  bench.tap(node_at(*state.node, demo.variation[0]), body);
  EXPECT_EQ(state.node, demo.variation[0]);
  bench.frame(body);
  EXPECT_EQ(label(), "Move 15");
  // The place is worked out again from the node now shown, because the first tap moved the board
  // and the tree scrolled with it.
  bench.tap(node_at(*state.node, demo.game.root()), body);
  EXPECT_EQ(state.node, demo.game.root());
  bench.frame(body);
  EXPECT_EQ(label(), "Move 0");
  EXPECT_FALSE(bench.repaint);  // no clock of its own
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
  // Moving about the tree must not lay it out again. `tree` above is a reference into this state
  // and relies on that as well.
  EXPECT_EQ(state.walk.layouts, 1u);
}

TEST(Walk, TheFindFigureSearchesItsOwnCopy) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  const tavro::help::FigureId f{tavro::help::FigureChapter::Navigate, 6};
  bench.id = figure_region_id(f);
  const auto body = [&](Region& r) { (void)draw_figure(f, r, context, states); };
  bench.frame(body);
  auto [demo, state] = state_for<navigate::FindFigureState>(states, toolkit::id(bench.id, "find"));
  EXPECT_EQ(state.node, demo.main_line.back());
  EXPECT_TRUE(state.search.query.empty());
  // A move number matches on every line that reaches it: the game's own move 16 and the
  // variation's.
  state.search.query = "16";
  // The query was written straight into the state, so it takes a frame for the figure to search
  // and fill the hits.
  bench.frame(body);
  ASSERT_FALSE(state.search.hits.empty());
  bench.frame(body);  // the row as it stands with the matches' position in it
  std::optional<toolkit::Rect> next, close;
  for (const auto& n : bench.ui.access().nodes()) {
    if (n.name == i18n::tr("files-find-next")) next = n.bounds;
    if (n.name == i18n::tr("files-find-close")) close = n.bounds;
  }
  ASSERT_GE(state.search.hits.size(), 2u);
  ASSERT_TRUE(next);
  bench.tap({(next->min.x + next->max.x) / 2, (next->min.y + next->max.y) / 2}, body);
  // Which match comes first is left open: the board only has to stand on one of them.
  EXPECT_NE(std::find(state.search.hits.begin(), state.search.hits.end(), *state.node),
            state.search.hits.end());
  // No match leaves the board where it was.
  const auto at = state.node;
  // `at` holds the node reached by the tap, so it can be compared here and once more after the bar
  // is closed.
  state.search.query = "no such words anywhere";
  bench.frame(body);
  EXPECT_TRUE(state.search.hits.empty());
  EXPECT_EQ(state.node, at);
  EXPECT_FALSE(bench.repaint);
  // The bar's close button empties the figure's query; the bar itself stays.
  ASSERT_TRUE(close);
  state.search.query = "16";
  // The close button is tapped at the bounds found earlier, when the row also showed the matches'
  // position. The same query and two frames bring the row back to that form first.
  bench.frame(body);
  bench.frame(body);
  ASSERT_FALSE(state.search.hits.empty());
  bench.tap({(close->min.x + close->max.x) / 2, (close->min.y + close->max.y) / 2}, body);
  EXPECT_TRUE(state.search.query.empty());
  EXPECT_TRUE(state.search.hits.empty());
  EXPECT_EQ(state.node, at);
}

}  // namespace
}  // namespace tavro::ui::help_examples
