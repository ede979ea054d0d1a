// The panels chapter's figures: the "where it is" pictures of both panel scenes, the live record
// and analysis figures under scripted input (each on a copy of its own), the made-up engine of
// the Engine Stats figure, the Move Controls figure's autoplay, the hover marks and line rings,
// and the two gesture stories' scripts at chosen moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/tree_layout/geometry.h"
#include "bench.h"
#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/board/marks.h"
#include "ui/board_area/help_board.h"
#include "ui/graph/graph_tree.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/panels/analysis.h"
#include "ui/help_examples/panels/place.h"
#include "ui/help_examples/panels/record.h"
#include "ui/help_examples/panels/record_more.h"
#include "ui/help_examples/panels/stats.h"
#include "ui/help_examples/panels/stories.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/tree/tree.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using docking::EditorKind;
using testing::FigureBench;
namespace rec = panels::record;
namespace ana = panels::analysis;

// Fixture that draws a help figure headlessly and lets a test read back what was painted, which
// access nodes it left and what state it stored. The bench and the state store live as long as the
// test, so a figure drawn again finds what it kept from the draw before. Member order matters:
// `theme` is initialised from `user`, and C++ initialises members in declaration order, so `user`
// has to stand above it.
class PanelsChapter : public ::testing::Test {
 protected:
  // The expectations further down compare captions, menu rows and access names with English text
  // such as "Foresight Board" and "Reset example", so the language is fixed before a figure is
  // drawn or a caption is read.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;

  FigureContext context() const { return {theme, classes, keys, user, false}; }
  // Runs whole frames of one figure under the region id that `state_of` also hashes, so both reach
  // the same stored state. Input pushed before the call is taken up by these frames. Ask for more
  // than one frame where the test reads something that a later frame settles.
  void draw(tavro::help::FigureId id, int frames = 1) {
    bench.id = figure_region_id(id);
    const FigureContext c = context();
    for (int i = 0; i < frames; ++i)
      bench.frame([&](Region& r) { (void)draw_figure(id, r, c, states); });
  }
  // Press and release go into separate frames, as with a mouse: the figure is drawn once with the
  // button down and once after it came up. The pointer stays at `at` afterwards, so hover effects
  // there remain in later draws until a test moves it.
  void tap(tavro::help::FigureId id, toolkit::Vec2 at,
           toolkit::PointerButton button = toolkit::PointerButton::Primary) {
    bench.pointer = at;
    bench.ui.input().push(toolkit::PointerButtonEvent{button, true, at, {}});
    draw(id);
    bench.ui.input().push(toolkit::PointerButtonEvent{button, false, at, {}});
    draw(id);
  }
  // Finds a figure's stored state by the same pair the figure uses: its region id and a key within
  // it. The tests call this after a first draw and then assert on the optional members, which
  // shows that the figure itself filled the state in.
  template <class T>
  T& state_of(tavro::help::FigureId id, std::string_view key) {
    return states.state<T>(toolkit::id(figure_region_id(id), key));
  }
  // Gives copies, so a result stays readable after further frames have replaced the access tree.
  // The order is the tree's own, which is what lets a test pick "the second text field" by index.
  std::vector<toolkit::AccessNode> nodes(toolkit::Role role) const {
    std::vector<toolkit::AccessNode> out;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role) out.push_back(n);
    return out;
  }
  static toolkit::Vec2 centre(const toolkit::Rect& r) {
    return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  }
};

// Shorthands for figure ids. A number means nothing without its chapter: record(26) is the Engine
// Stats figure while analysis(26) is the Foresight map.
constexpr tavro::help::FigureId record(std::uint8_t n) {
  return {tavro::help::FigureChapter::RecordPanels, n};
}
constexpr tavro::help::FigureId analysis(std::uint8_t n) {
  return {tavro::help::FigureChapter::AnalysisPanels, n};
}

// ---- where it is ----------------------------------------------------------------------------

TEST_F(PanelsChapter, WhereItIsMarksThePanelsAreaInBothScenes) {
  // One figure number and the area that must be lit for it in either scene. An empty `marked` is
  // an expectation of its own: the figure must still be drawn, with no area lit.
  struct Case {
    std::uint8_t number;
    std::optional<docking::Editor> marked;  // none: nothing marked
  };
  // Numbers 1 and 3 are two Foresight arrangements that have an area in the layout. Their
  // neighbours 0 and 2 are arrangements without one, so they must light nothing rather than fall
  // back to another Foresight area.
  const Case cases[] = {
      {7, docking::Editor::of(EditorKind::comment)},
      {8, docking::Editor::of(EditorKind::tree)},
      {12, docking::Editor::of(EditorKind::tools)},
      {17, docking::Editor::of(EditorKind::move_controls)},
      {18, docking::Editor::of(EditorKind::players)},
      {4, docking::Editor::of(EditorKind::board)},
      {5, docking::Editor::of(EditorKind::moves)},
      {9, docking::Editor::of(EditorKind::chart)},
      {1, docking::Editor::graph_of(docking::GraphKind::layered)},
      {3, docking::Editor::graph_of(docking::GraphKind::board)},
      {0, std::nullopt},
      {2, std::nullopt},
      {14, std::nullopt},
      {15, std::nullopt},
      {16, std::nullopt},
  };
  for (const panels::PlaceOptions* options : {&panels::RECORD_PLACE, &panels::ANALYSIS_PLACE}) {
    for (const Case& c : cases) {
      std::vector<panels::PlacedArea> areas;
      bench.width = 900;
      // The callback hands its result out through `areas`, since the frame call owns the region.
      // Fifteen numbers over two option sets make thirty frames, and both scenes have to agree on
      // what is marked.
      bench.frame([&](Region& r) { areas = panels::place_figure(r, c.number, *options); });
      ASSERT_EQ(areas.size(), 12u) << "every area of the layout is drawn";
      std::vector<docking::Editor> marked;
      for (const auto& a : areas)
        if (a.marked) marked.push_back(a.editor);
      if (c.marked) {
        // An assertion that stops the test, not a mere expectation, because the next line calls
        // front(), which is undefined on an empty vector.
        ASSERT_EQ(marked.size(), 1u) << int(c.number);
        EXPECT_EQ(marked.front(), *c.marked) << int(c.number);
      } else {
        EXPECT_TRUE(marked.empty()) << int(c.number);
      }
    }
  }
}

TEST_F(PanelsChapter, WhereItIsTitlesShrinkUntilTheyFitOrGoAway) {
  // A title 8 wide per point of size and as high as its size.
  const panels::TitleMeasure measure = [](float size) { return toolkit::Vec2{8 * size, size}; };
  struct Case {
    toolkit::Vec2 area;
    std::optional<float> marked, other;
  };
  // The columns are the area, the size for a marked title and the size for another title, with a
  // slack of 2. A title of size 12 measures 96 by 12, size 10 measures 80 by 10 and size 8.5
  // measures 68 by 8.5. In the 75 wide area 96 and 80 fail and 68 fits; at 60 wide even 68 fails,
  // so no title is drawn. The slack counts for the height: 8.5 passes in 7 + 2 = 9 but not in 6 +
  // 2 = 8.
  const Case cases[] = {
      {{200, 40}, 12.0F, 10.0F},
      {{85, 40}, 10.0F, 10.0F},  // 12 too wide
      {{75, 40}, 8.5F, 8.5F},    // 10 too wide
      {{60, 40}, std::nullopt, std::nullopt},
      {{200, 7}, 8.5F, 8.5F},  // the two points of slack let 8.5 in, not 10
      {{200, 6}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panels::title_size(measure, panels::ANALYSIS_MARKED, c.area, 2), c.marked);
    EXPECT_EQ(panels::title_size(measure, panels::ANALYSIS_OTHER, c.area, 2), c.other);
  }
  // The record scene's one size each, without slack.
  EXPECT_EQ(panels::title_size(measure, panels::RECORD_MARKED, {200, 12}, 0), std::nullopt);
  // Size 12.5 is 12.5 high: refused at a height of 12 with no slack, accepted once 0.6 raises the
  // limit to 12.6.
  EXPECT_EQ(panels::title_size(measure, panels::RECORD_MARKED, {200, 12}, 0.6F), 12.5F);
  // At size 10.5 the title is 84 wide. It fits in 89 but not in 88, so the check keeps more than 4
  // points of the width free instead of comparing the bare widths.
  EXPECT_EQ(panels::title_size(measure, panels::RECORD_OTHER, {89, 40}, 0), 10.5F);
  EXPECT_EQ(panels::title_size(measure, panels::RECORD_OTHER, {88, 40}, 0), std::nullopt);
}

TEST_F(PanelsChapter, WhereItIsNumbersAreTheKindsOneByteForm) {
  // A round trip: a number gives an editor, that editor gives the number back, and the number
  // marks that editor. A new kind of area must keep the existing numbers, or the figures would
  // light a different panel.
  for (std::uint8_t n = 0; n < 20; ++n) {
    if (n == 10) continue;  // the Foresight kind's own slot: its views are 0 to 3
    const auto e = panels::place_editor(n);
    ASSERT_TRUE(e);
    EXPECT_EQ(panels::place_number(*e), n);
    EXPECT_TRUE(panels::place_marks(n, *e));
  }
  // 20 is one past the last number in use, and it yields an empty result rather than a default
  // editor.
  EXPECT_FALSE(panels::place_editor(20));
  for (std::uint8_t g = 0; g < 4; ++g)
    EXPECT_FALSE(panels::place_marks(10, *panels::place_editor(g))) << "10 marks no view";
  // Layered is number 1, so number 0 must not mark it: being a Foresight view is not enough, the
  // arrangement has to match too.
  EXPECT_FALSE(panels::place_marks(0, docking::Editor::graph_of(docking::GraphKind::layered)));
  // Comparing addresses shows that both calls return the same object, so callers can hold the
  // reference without a fresh parse on each call.
  EXPECT_EQ(&panels::place_layout(), &panels::place_layout()) << "the layout is parsed once";
  EXPECT_EQ(tavro::help::examples::figure_captions(record(3)),
            std::vector<std::string>{"Foresight Board"});
  EXPECT_EQ(tavro::help::examples::figure_captions(analysis(8)), std::vector<std::string>{"Tree"});
  const auto twenty = tavro::help::examples::figure_captions(record(20));
  ASSERT_EQ(twenty.size(), 2u);
  EXPECT_EQ(twenty.front(), "Reset example");
}

// ---- the live record figures ------------------------------------------------------------

// The disc of a node in a tree strip drawn across from the strip's top left corner.
toolkit::Vec2 disc_in(const kit::TreeFigureState& tree, game::NodeKey key, toolkit::Vec2 strip) {
  // The layout knows columns and rows; node_centre turns these into an offset within the drawing,
  // and the margin and the strip's corner move it to screen space. This holds for a strip that is
  // neither scrolled nor scaled. A key missing from the layout gives {0, 0}, which lies outside
  // the strip the caller passes, so the tap would miss every disc.
  const auto* n = tree.layout.find(key);
  if (n == nullptr) return {};
  const app::tree_layout::Pt c =
      app::tree_layout::node_centre(n->column, n->row, app::tree_layout::Orientation::Horizontal);
  return {strip.x + app::tree_layout::MARGIN + c.x, strip.y + app::tree_layout::MARGIN + c.y};
}

// Follows a note from keystroke to record. The click on another disc changes the current node
// while the box still holds text for the old one, so the text must be written to the old node
// before the box is loaded for the new one. The other way round, the note would be lost or would
// land on move 10.
TEST_F(PanelsChapter, ATypedNoteLandsOnItsNodeAfterAClickOnAnotherDisc) {
  bench.width = 900;
  // Taken before the first draw and compared at the end: the figure edits a copy, so the shared
  // sample must read the same afterwards.
  const std::string sample_before = demo::sample_text();
  draw(record(22), 2);
  auto& state = state_of<rec::CommentLiveState>(record(22), rec::COMMENT_KEY);
  ASSERT_TRUE(state.example.tree && state.editor);
  kit::TreeFigureState& tree = *state.example.tree;
  // Copied before the click, because the click changes `doc.current` and the note then has to be
  // looked for on the node it was typed on.
  const game::NodeKey fifteen = tree.doc.current;
  const auto note = nodes(toolkit::Role::TextField);
  // The figure has two text fields, and the second one is the comment box. The count is asserted
  // first because the test indexes into the list.
  ASSERT_EQ(note.size(), 2u);
  tap(record(22), centre(note[1].bounds));
  bench.ui.input().push(toolkit::TextEvent{"my note"});
  draw(record(22), 2);
  EXPECT_EQ(state.editor->comment.find("my note") != std::string::npos, true);
  // The panel's inner rectangle starts 8 inside the frame at the region's top left.
  const game::NodeKey ten = tree.doc.game.main_line().at(10);
  // {28, 28} is the region's corner at 20 plus the 8 of padding inside the frame. If the panel's
  // padding changes, this tap misses the disc and the expectation on the current node fails.
  tap(record(22), disc_in(tree, ten, {28, 28}));
  draw(record(22));
  EXPECT_EQ(tree.doc.current, ten);
  const auto stored = tree.doc.game.node(fifteen).comment().value_or("");
  EXPECT_NE(stored.find("my note"), std::string::npos) << "the note went to move 15";
  EXPECT_EQ(tree.doc.game.node(ten).comment().value_or("").find("my note"), std::string::npos);
  // The editor remembers which node its text belongs to. It has to move along with the current
  // node, otherwise the next commit would write the text of move 10 back onto move 15.
  EXPECT_EQ(state.editor->node, ten);
  EXPECT_EQ(demo::sample_text(), sample_before);
}

// A size test at a narrow width. For the comment figure the text must come through in full; for
// the game info figure nothing is measured afterwards, so getting through the draws is the whole
// check.
TEST_F(PanelsChapter, TenThousandCharactersPastedIntoTheBoxes) {
  bench.width = 420;
  const std::string flood(10000, 'x');
  for (const tavro::help::FigureId id : {record(22), record(25)}) {
    draw(id, 2);
    const auto fields = nodes(toolkit::Role::TextField);
    ASSERT_FALSE(fields.empty());
    // The last field is the one flooded. In the comment figure that is the comment box, which the
    // checks on editor and record below rely on.
    tap(id, centre(fields.back().bounds));
    bench.ui.input().push(toolkit::TextEvent{flood});
    draw(id, 3);
  }
  auto& comment = state_of<rec::CommentLiveState>(record(22), rec::COMMENT_KEY);
  ASSERT_TRUE(comment.editor && comment.example.tree);
  // At least the pasted length, not exactly it, since the node may already carry a comment that
  // the paste is added to.
  EXPECT_GE(comment.editor->comment.size(), flood.size());
  const kit::TreeFigureState& tree = *comment.example.tree;
  // Here no other disc is clicked, yet the text is already in the record: the figure writes the
  // box to its node while that node is still current, not just when it is left.
  EXPECT_GE(tree.doc.game.node(tree.doc.current).comment().value_or("").size(), flood.size());
}

TEST_F(PanelsChapter, TheEditedNodeDeletedUnderTheBoxesIsNeverWritten) {
  // No figure is drawn here: load and commit are called directly on a document of the test's own,
  // which makes it possible to delete the node between the two calls.
  kit::FigureDoc doc = kit::FigureDoc::of(demo::sample_game().game, {});
  doc.current = doc.game.main_line().at(15);
  app::panels::CommentEditorState editor;
  rec::load_comment(editor, doc.game, doc.current);
  editor.comment = "typed on a node about to go";
  editor.name = "gone";
  // The key and the parent are read while the node still exists. After the deletion the key no
  // longer leads to a node, and `doc.current` would be left pointing at it, so it is moved to the
  // parent.
  const game::NodeKey gone = doc.current;
  const game::NodeKey parent = *doc.game.node(gone).parent;
  ASSERT_TRUE(doc.history.apply(doc.game, gone, game::DeleteNode{gone}));
  doc.current = parent;
  // Counted after the deletion, so a difference below can come from the commit alone.
  const auto changes = doc.game.change_count();
  rec::commit_comment(doc, editor);  // neither stops nor writes
  EXPECT_EQ(doc.game.change_count(), changes);
  // Loading a key that is no longer in the tree empties both fields. Leaving the old text in them
  // would offer it for whichever node comes next.
  rec::load_comment(editor, doc.game, gone);
  EXPECT_TRUE(editor.comment.empty());
  EXPECT_TRUE(editor.name.empty());
}

TEST_F(PanelsChapter, PropertiesFollowTheCurrentNodeAndWriteTheOldOneFirst) {
  // The panel's state is built by hand, with one pending edit on move 15. A buffer holds the typed
  // text first and the value the node had beside it; its key is the property's name and an index.
  kit::FigureDoc doc = kit::FigureDoc::of(demo::sample_game().game, {});
  const game::NodeKey fifteen = doc.game.main_line().at(15);
  app::panels::PropsPanelState editor;
  editor.node = fifteen;
  const std::string title = doc.game.node(fifteen).name().value_or("");
  // The sample must give move 15 a title, since the test is about replacing a stored name.
  ASSERT_FALSE(title.empty());
  editor.buffers[{"N", 0}] = app::panels::ValueBuffer{"a new title", title};
  // Following to another node does three things in order: it writes the pending buffers to the
  // node they belong to, drops them and switches to the new node. Buffers that outlived the switch
  // would put move 15's title on the root at the next write.
  rec::props_follow(doc, editor, doc.game.root());
  EXPECT_EQ(editor.node, doc.game.root());
  EXPECT_TRUE(editor.buffers.empty());
  EXPECT_EQ(doc.game.node(fifteen).name(), std::optional<std::string>("a new title"));
  // A node gone from the tree is never written to.
  editor.node = fifteen;
  editor.buffers[{"N", 0}] = app::panels::ValueBuffer{"never", "a new title"};
  ASSERT_TRUE(doc.history.apply(doc.game, fifteen, game::DeleteNode{fifteen}));
  // The baseline lies after the deletion. The buffer still holds an edit for the missing node, and
  // following to the root has to drop it without touching the game.
  const auto changes = doc.game.change_count();
  rec::props_follow(doc, editor, doc.game.root());
  EXPECT_EQ(doc.game.change_count(), changes);
}

// The form and the record are separate: the form holds what is typed, the record what has been
// applied. Drawing must not refill the form from the record, or typed text would vanish on the
// next frame.
TEST_F(PanelsChapter, GameInfoKeepsUnappliedEditsOnItsOwnRecordAndEscapesItsEvent) {
  bench.width = 900;
  draw(record(25), 2);
  auto& state = state_of<rec::InfoLiveState>(record(25), rec::INFO_KEY);
  ASSERT_TRUE(state.game);
  EXPECT_EQ(state.form.event, "Autumn club league");
  EXPECT_EQ(state.form.black, "Mira");
  EXPECT_EQ(state.game->info().komi, 7);
  // A form left with unapplied edits keeps them from frame to frame.
  state.form.event = "Spring cup";
  draw(record(25), 2);
  EXPECT_EQ(state.form.event, "Spring cup");
  // The record keeps the old event, which proves the edit was still unapplied when it survived the
  // two frames above.
  EXPECT_EQ(state.game->info().event, std::optional<std::string>("Autumn club league"));
  // The record's text escapes an event that would end the value.
  const std::string text = rec::info_sample_text("A", "B", "a ] b \\ c");
  EXPECT_NE(text.find("EV[a \\] b \\\\ c]"), std::string::npos);
  // Reading the text back gives the event as typed, so writing and parsing agree on the escaping.
  EXPECT_EQ(kit::figure_game(text).info().event, std::optional<std::string>("a ] b \\ c"));
}

TEST_F(PanelsChapter, TheMadeUpEngineSamplesFourTimesASecond) {
  panels::StatsFigureState s;
  // Trace of the clock: 10.0 starts it without a sample, 10.2 is 0.2 later and too early, 10.25 is
  // due and gives the first sample, 10.3 is too early again, and 99.0 gives the second. Missed
  // quarters are not made up for, hence a count of 2 after a gap of almost 89 seconds.
  EXPECT_FALSE(panels::stats_tick(s, 10.0)) << "the first frame starts the clock";
  EXPECT_TRUE(s.stats.history().empty());
  EXPECT_FALSE(panels::stats_tick(s, 10.2));
  EXPECT_TRUE(panels::stats_tick(s, 10.25));
  EXPECT_FALSE(panels::stats_tick(s, 10.3));
  EXPECT_TRUE(panels::stats_tick(s, 99.0)) << "a long gap gives one sample, not many";
  EXPECT_EQ(s.count, 2u);
  // The Interval has a value from the fifth sample on, and reads about 98 ms once the engine runs.
  panels::StatsFigureState t;
  // Stepping by 0.25 is exact in binary floating point, so the sum never ends up slightly short of
  // the next due time. A step such as 0.1 would make the sample counts here unreliable.
  double now = 0;
  (void)panels::stats_tick(t, now);
  // The first tick started the clock, so these four are samples one to four, still too few for an
  // interval. The next tick gives the fifth.
  for (int i = 0; i < 4; ++i) (void)panels::stats_tick(t, now += 0.25);
  EXPECT_FALSE(::tavro::app::analysis::engine_stats::recent_interval_ms(t.stats.history()));
  (void)panels::stats_tick(t, now += 0.25);
  EXPECT_TRUE(::tavro::app::analysis::engine_stats::recent_interval_ms(t.stats.history()));
  // The answers' rate swings a little about 10.2 a second, so the interval swings about 98.
  double sum = 0;
  // The loop takes 120 samples a quarter of a second apart, which is 30 seconds on the figure's
  // clock.
  const int seconds = 120;
  for (int i = 0; i < seconds; ++i) {
    (void)panels::stats_tick(t, now += 0.25);
    const auto interval =
        ::tavro::app::analysis::engine_stats::recent_interval_ms(t.stats.history());
    ASSERT_TRUE(interval);
    EXPECT_GT(*interval, 75) << i;
    EXPECT_LT(*interval, 130) << i;
    sum += *interval;
  }
  // 10.2 answers a second are 1000 / 10.2, or about 98 ms apart. Single readings may swing between
  // 75 and 130, but their average has to stay within 3 of 98.
  EXPECT_NEAR(sum / seconds, 98, 3);
  for (int i = 0; i < 100; ++i) (void)panels::stats_tick(t, now += 0.25);
  // By now 5 + 120 + 100 = 225 samples have been taken and the history holds 120, so older ones
  // are dropped and the figure does not grow while it stays open.
  EXPECT_EQ(t.stats.history().size(), 120u);
  for (const auto& sample : t.stats.history()) {
    EXPECT_EQ(sample.counters.unparsed_lines, 0u);
    EXPECT_TRUE(sample.in_flight == 2 || sample.in_flight == 3);
    EXPECT_GE(sample.queued, 1u);
    EXPECT_LE(sample.queued, 9u);
  }
}

TEST_F(PanelsChapter, EngineStatsRepaintsOnlyWhileOnThePage) {
  draw(record(26), 3);
  // A repaint after 250 ms matches the four samples a second: asking less often would skip
  // samples, asking more often would redraw unchanged numbers.
  EXPECT_EQ(bench.repaint, std::chrono::milliseconds(250));
  // The clip now begins far below the figure. Drawn out of sight, it must ask for no repaint, or a
  // page scrolled elsewhere would keep waking up the program.
  bench.clip = {{0, 2000}, {1000, 2800}};  // scrolled away
  draw(record(26));
  EXPECT_FALSE(bench.repaint);
  bench.clip = {{0, 0}, {1000, 800}};
}

TEST_F(PanelsChapter, AutoplayStepsAtTheIntervalAndStopsAtTheEnd) {
  struct Case {
    double interval_ms;
    int frames;
    std::uint64_t index;
    bool on;
  };
  // The columns are the interval, the number of frames, the index reached and whether autoplay is
  // still on. The state begins at 14, frames are one second apart and the last index is 23. With
  // 1000 ms, nine frames give 14 + 9 = 23 with the switch still on; the tenth finds no move left
  // and turns it off. An interval that is not a number behaves like 0.
  const Case cases[] = {
      {1000, 1, 15, true},    // one second later, one step
      {1000, 9, 23, true},    // the last move reached
      {1000, 10, 23, false},  // and at the next step due the switch goes off
      {0, 30, 23, false},     // no interval: a step a frame
      {1e9, 30, 14, true},    // never due
      {std::nan(""), 30, 23, false},
  };
  for (const Case& c : cases) {
    rec::ControlsLiveState s;
    s.autoplay = true;
    double now = 0;
    for (int i = 0; i < c.frames; ++i) rec::controls_autoplay(s, now += 1.0, c.interval_ms, 23);
    EXPECT_EQ(s.index, c.index) << c.interval_ms;
    EXPECT_EQ(s.autoplay, c.on) << c.interval_ms;
  }
}

TEST_F(PanelsChapter, MoveControlsFigureStartsAtFourteenAndItsButtonsMoveItsOwnIndex) {
  bench.width = 900;
  draw(record(27), 3);
  auto& state = state_of<rec::ControlsLiveState>(record(27), rec::CONTROLS_KEY);
  EXPECT_EQ(state.index, 14u);
  EXPECT_FALSE(state.autoplay);
  const Demo& demo = shared_demo(states);
  // The findings are worked out through the same function the figure calls, on the figure's own
  // state, so the apply calls below get realistic input.
  const rec::ControlsFindings found = rec::controls_findings(demo, context(), state);
  EXPECT_TRUE(found.known);
  EXPECT_GT(found.total, 0u);
  ui::panels::move_controls::MoveControlsOutput out;
  // One step and then ten from 14 would be 25; the index stops at the last one, 24.
  out.actions = {keymap::Action::StepForward, keymap::Action::StepForward10};
  rec::controls_apply(state, out, found, 24, 0);
  EXPECT_EQ(state.index, 24u);
  out.actions = {keymap::Action::ToggleAutoplay};
  rec::controls_apply(state, out, found, 24, 0);
  EXPECT_FALSE(state.autoplay) << "autoplay at the end does not start";
  // Actions are applied in the order given. Going to the start first leaves moves ahead, so the
  // toggle that was refused at the end now takes effect; in the reverse order autoplay would stay
  // off.
  out.actions = {keymap::Action::GoStart, keymap::Action::ToggleAutoplay};
  rec::controls_apply(state, out, found, 24, 0);
  EXPECT_TRUE(state.autoplay);
}

// `total` counts the findings that pass the filter and `at` is the position shown beside it,
// counted from 1. Both come from line data cached in the state, which depends on the filter and
// must be rebuilt when that changes.
TEST_F(PanelsChapter, MoveControlsFindingsFollowTheFilterAndTheIndex) {
  const Demo& demo = shared_demo(states);
  rec::ControlsLiveState state;
  rec::ControlsFindings found = rec::controls_findings(demo, context(), state);
  ASSERT_TRUE(state.line);
  // The range runs from the first index up to, but not including, the second. The line's size is
  // therefore a valid end, while the last check of this test shows that one more throws.
  const std::vector<std::size_t> at = rec::finding_indices(*state.line, 0, state.line->size());
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(found.total, at.size());
  const std::size_t k = at.back();
  // The last finding's position equals the number of findings, because positions count from 1.
  const std::uint32_t ordinal = static_cast<std::uint32_t>(at.size());
  // The finding counts as reached on the board before its move as well as on the move itself, so
  // index k - 1 and index k must show the same position.
  state.index = k - 1;  // the board just before the finding
  EXPECT_EQ(rec::controls_findings(demo, context(), state).at, ordinal);
  state.index = k;  // on the finding itself, the next move none
  ASSERT_TRUE(k + 1 >= state.line->size() || state.line->marks[k + 1].side == 2);
  EXPECT_EQ(rec::controls_findings(demo, context(), state).at, ordinal);
  // Black made no blunder: the box shows a dash and the arrows find nothing.
  state.filter.kind = {tavro::review::FindingsKindTag::Class, 0};
  state.filter.player = tavro::review::COLOUR_BLACK;
  found = rec::controls_findings(demo, context(), state);
  // With nothing to count, `at` is empty rather than 0, which lets the box tell "none" apart from
  // a position.
  EXPECT_EQ(found.total, 0u);
  EXPECT_FALSE(found.at);
  // White's blunder: the line data is built again at once.
  state.filter.player = tavro::review::COLOUR_WHITE;
  found = rec::controls_findings(demo, context(), state);
  EXPECT_EQ(found.total, 1u);
  EXPECT_THROW((void)rec::finding_indices(*state.line, 0, state.line->size() + 1),
               std::out_of_range);
}

// ---- the live analysis figures ------------------------------------------------------------

TEST_F(PanelsChapter, TheBoardShowsARingOnACandidateAndAGhostStoneElsewhere) {
  const Demo& demo = shared_demo(states);
  const game::NodeKey node = demo::node_at_step(demo, 14);
  const auto& a = demo.analysis.analyses.at(node);
  // Checked before begin() is dereferenced below; on an empty map that would be undefined.
  ASSERT_FALSE(a.candidates.empty());
  const tavro::review::Vertex cand = a.candidates.begin()->first;
  const auto board = demo.game.board_at(node);
  // The scan looks for two points the sample does not name: one with a stone and one that is empty
  // and no candidate. Later hits overwrite earlier ones, which is fine since any such point
  // serves.
  std::optional<game::Point> empty_plain, stone;
  for (std::uint8_t y = 0; y < 9; ++y) {
    for (std::uint8_t x = 0; x < 9; ++x) {
      const game::Point p{x, y};
      if (board->at(p) != 0) {
        stone = p;
      } else if (ana::candidate(a, tavro::review::Vertex::at(x, y)) == nullptr) {
        empty_plain = p;
      }
    }
  }
  ASSERT_TRUE(empty_plain && stone);
  docking::BoardView view;
  using K = ana::BoardHover::Kind;
  // The kind of mark depends on the point first: a stone or no point gives nothing. On an empty
  // point a candidate gives a ring and anything else a ghost stone.
  EXPECT_EQ(ana::board_hover(demo, node, view, game::Point{cand.x, cand.y}).kind, K::Ring);
  EXPECT_EQ(ana::board_hover(demo, node, view, *empty_plain).kind, K::Ghost);
  EXPECT_EQ(ana::board_hover(demo, node, view, *stone).kind, K::None);
  EXPECT_EQ(ana::board_hover(demo, node, view, std::nullopt).kind, K::None);
  view.hover_pv = true;
  const ana::BoardHover line = ana::board_hover(demo, node, view, game::Point{cand.x, cand.y});
  // With the line preview on, the same candidate gives its line instead of a ring, and the moves
  // to draw have to come along with it.
  EXPECT_EQ(line.kind, K::Line);
  EXPECT_FALSE(line.line.empty());
  view.hover_pv = false;
  view.candidates = false;
  // With candidates hidden, the point is treated like any other empty one. A ring there would give
  // away a candidate the reader has switched off.
  EXPECT_EQ(ana::board_hover(demo, node, view, game::Point{cand.x, cand.y}).kind, K::Ghost);
  // A pass key finds the stored pass whatever its x and y hold.
  tavro::review::NodeAnalysis with_pass;
  with_pass.candidates[tavro::review::Vertex::pass()].visits = 7;
  ASSERT_NE(ana::candidate(with_pass, {0, 5, 6}), nullptr);
  EXPECT_EQ(ana::candidate(with_pass, {0, 5, 6})->visits, 7u);
}

TEST_F(PanelsChapter, HoverMarksAndLineRingsAsDrawn) {
  toolkit::RecordingPainter p;
  // Sizes are compared as shares of `g.cell`, so the expectations hold whatever cell size the
  // geometry works out for a 180 by 180 board.
  const auto g = *game::BoardGeometry::create(0, 0, 180, 180, 9, 9, false);
  const board::MarkColours colours{toolkit::hex(0x101010), toolkit::hex(0xf0f0f0),
                                   toolkit::hex(0x000000)};
  // The second value of a mark is the side: 0 takes the black colour and 1 the white. The final
  // flag adds the plus, drawn as two lines, which the ghost stone below asks for and this ring
  // does not.
  board::hover_ring(p, g, colours, {{4, 4}, 0}, false);
  auto rings = p.all<toolkit::paint::CircleStroke>();
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_NEAR(rings[0].radius, 0.44F * g.cell, 1e-4);
  EXPECT_NEAR(rings[0].width, 0.08F * g.cell, 1e-4);
  EXPECT_EQ(rings[0].stroke, toolkit::scaled(colours.black, 0.7F));
  // The painter collects everything it is given, so it is cleared between marks; otherwise the
  // counts would include the shapes of the mark before.
  p.clear();
  board::ghost_stone(p, g, colours, {{4, 4}, 1}, true);
  const auto discs = p.all<toolkit::paint::CircleFilled>();
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_NEAR(discs[0].radius, 0.48F * g.cell, 1e-4);
  EXPECT_EQ(discs[0].fill, toolkit::scaled(colours.white, 0.7F));
  EXPECT_EQ(p.all<toolkit::paint::Line>().size(), 2u) << "the plus of the mark";
  p.clear();
  // Each entry is a point and its ply. Plies 1, 2 and 5 are drawn while 0 and 6 lie outside the
  // five colours, so three rings come out and the returned count is 3. The entries out of range
  // must be skipped, not used as an index into the colours.
  const std::vector<board::PlyRing> line{
      {{2, 2}, 1}, {{3, 3}, 2}, {{4, 4}, 0}, {{5, 5}, 6}, {{6, 6}, 5}};
  EXPECT_EQ(board::line_ply_rings(p, g, line), 3);
  rings = p.all<toolkit::paint::CircleStroke>();
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_EQ(rings[0].stroke, toolkit::hex(0xE030A9));
  EXPECT_EQ(rings[1].stroke, toolkit::hex(0x712CAF));
  EXPECT_EQ(rings[2].stroke, toolkit::hex(0x908B00));
  EXPECT_NEAR(rings[0].radius, 0.415F * g.cell, 1e-4);
  EXPECT_EQ(board::line_ply_rings(p, g, {}), 0);
}

// The screen centre of a node of the Foresight figure's map, from the canvas the figure's area
// records and the motion's view.
std::optional<toolkit::Vec2> graph_node_at(const ana::GraphLiveState& state,
                                           const std::vector<toolkit::AccessNode>& images,
                                           std::uint32_t node) {
  // The map is recognised by the start of its name, since the rest changes with the arrangement.
  // Its middle is the origin of the map's coordinates: a node is drawn at the middle plus the pan
  // plus its position times the zoom.
  for (const auto& n : images) {
    if (n.name.rfind("Foresight", 0) != 0) continue;
    const toolkit::Vec2 c{(n.bounds.min.x + n.bounds.max.x) / 2,
                          (n.bounds.min.y + n.bounds.max.y) / 2};
    const auto& m = state.motion;
    // The motion's records are indexed like the map's nodes but may hold fewer of them, so an
    // index without a record gives no position.
    if (node >= m.records.size()) return std::nullopt;
    return toolkit::Vec2{c.x + m.pan_x + m.records[node].x * m.zoom,
                         c.y + m.pan_y + m.records[node].y * m.zoom};
  }
  return std::nullopt;
}

TEST_F(PanelsChapter, ForesightRingsTheRestedLineInItsPlyColoursAndAddsNothing) {
  bench.width = 900;
  const tavro::help::FigureId id = analysis(26);
  draw(id, 3);
  auto& state = state_of<ana::GraphLiveState>(id, "graph");
  ASSERT_TRUE(state.map);
  const graph::ForesightGraph& map = *state.map;
  EXPECT_EQ(state.arrangement, 1u) << "drawn as Foresight Graph at first";
  EXPECT_EQ(state.builds, 1u);
  // A second-level node: a reply to one of the engine's candidates.
  std::optional<std::uint32_t> second;
  // A path length of 2 means a reply to a candidate. Such a node has a parent with a move of its
  // own, so the lit line is sure to have two plies to compare.
  for (std::uint32_t i = 0; i < map.nodes.size() && !second; ++i)
    if (map.nodes[i].path.size() == 2) second = i;
  ASSERT_TRUE(second) << "the map has replies";
  const auto at = graph_node_at(state, nodes(toolkit::Role::Image), *second);
  ASSERT_TRUE(at);
  // Nothing rings the board until the pointer rests on the map.
  auto rings_drawn = [&] {
    // The scene strokes other circles too, so rings are picked out by having one of the ply
    // colours. They are kept in drawing order, which is what ties the first ring to ply 1.
    std::vector<toolkit::Color> out;
    for (const auto& c : bench.painter.all<toolkit::paint::CircleStroke>())
      for (const std::uint32_t hex : board::PLY_COLOURS)
        if (c.stroke == toolkit::hex(hex)) out.push_back(c.stroke);
    return out;
  };
  EXPECT_TRUE(rings_drawn().empty());
  bench.pointer = *at;
  draw(id, 2);
  // The expected line is worked out from the map alone, without the pointer. Its first move
  // belongs to the rested node's parent and its second to the node itself.
  const std::vector<tavro::review::Vertex> line =
      ana::lit_moves(map, graph::hover_line(map, *second));
  ASSERT_GE(line.size(), 2u);
  EXPECT_EQ(line[0], map.nodes[*map.nodes[*second].parent].move.step.vertex());
  EXPECT_EQ(line[1], map.nodes[*second].move.step.vertex());
  const std::vector<toolkit::Color> rings = rings_drawn();
  ASSERT_GE(rings.size(), 2u);
  EXPECT_EQ(rings[0], toolkit::hex(0xE030A9));
  EXPECT_EQ(rings[1], toolkit::hex(0x712CAF));
  // There are five ply colours, so a longer line still gets five rings. The exact count also shows
  // that the painter holds a single frame, as two would double it.
  EXPECT_EQ(rings.size(), std::min<std::size_t>(line.size(), 5)) << "one ring a move of the line";
  // A click on the node, press and release in one batch as a touchpad sends it: the sample game
  // gains no variation and the map stays the figure's own.
  const Demo& demo = shared_demo(states);
  // Counted after the hover and before the clicks: the change count would reveal an edit of any
  // kind, the number of children a variation added at move 14.
  const std::uint64_t changes = demo.game.change_count();
  const std::size_t children = demo.game.node(demo::node_at_step(demo, 14)).children.size();
  const std::string sample_before = demo::sample_text();
  // Both events are queued before one frame is drawn, unlike in `tap`. The separate tap afterwards
  // covers the slower click, so both ways of arriving are tried on the same node.
  bench.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, *at, {}});
  bench.ui.input().push(
      toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, *at, {}});
  draw(id, 2);
  tap(id, *at);
  EXPECT_EQ(demo.game.change_count(), changes);
  EXPECT_EQ(demo.game.node(demo::node_at_step(demo, 14)).children.size(), children);
  EXPECT_EQ(demo::sample_text(), sample_before);
  EXPECT_EQ(state.builds, 1u) << "a click rebuilds nothing";
  // The pointer gone: the board shows the position plainly again.
  bench.pointer = {-100, -100};
  draw(id);
  EXPECT_TRUE(rings_drawn().empty());
}

// The menu is worked through its access nodes, as a reader would use it. What the figure chooses
// is kept in its own state: the arrangement changes how the map is laid out, the options change
// which nodes it has.
TEST_F(PanelsChapter, ForesightMenuChangesOnlyTheFiguresArrangementAndMap) {
  bench.width = 900;
  const tavro::help::FigureId id = analysis(26);
  draw(id, 2);
  auto& state = state_of<ana::GraphLiveState>(id, "graph");
  const auto images = nodes(toolkit::Role::Image);
  const auto canvas = std::find_if(images.begin(), images.end(), [](const toolkit::AccessNode& n) {
    return n.name == "Foresight Graph";
  });
  ASSERT_NE(canvas, images.end());
  tap(id, centre(canvas->bounds), toolkit::PointerButton::Secondary);
  draw(id);
  // A reference to the current nodes, not a copy. It is good until the next frame is drawn, which
  // is why the rows are searched and measured before the tap below.
  const auto& rows = bench.ui.access().nodes();
  const auto board_row = std::find_if(rows.begin(), rows.end(), [](const toolkit::AccessNode& n) {
    // The map itself is an image that can carry an arrangement's name, so images are left out to
    // be sure the match is a menu row.
    return n.name == "Foresight Board" && n.role != toolkit::Role::Image;
  });
  ASSERT_NE(board_row, rows.end()) << "the arrangements are in the menu";
  // The arrangements open the menu (which opens at the pointer), over the panel's own rows.
  const float menu_top = centre(canvas->bounds).y;
  // Holds the bottom edge of the row before. A row must start no higher than that, give or take
  // half a point for rounding, so the loop proves the order and the lack of overlap at once.
  float below = menu_top;
  for (const char* kind :
       {"areas-graph-force", "areas-graph-layered", "areas-graph-radial", "areas-graph-board"}) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const toolkit::AccessNode& n) {
      return n.name == i18n::tr(kind) && n.role != toolkit::Role::Image;
    });
    ASSERT_NE(row, rows.end()) << kind;
    EXPECT_GE(row->bounds.min.y, below - 0.5F) << kind << ": in the arrangements' order";
    below = row->bounds.max.y;
  }
  EXPECT_LT(below - menu_top, 5 * 30.0F) << "four rows from the menu's top";
  tap(id, centre(board_row->bounds));
  draw(id);
  // Arrangements are numbered in the order of the rows above, from 0: the map began at 1 and the
  // board is the fourth, 3.
  EXPECT_EQ(state.arrangement, 3u);
  EXPECT_EQ(state.builds, 1u) << "another arrangement is the same map";
  // The second level at 0 ends the branching at the first level: the map is built again.
  state.options.second = 0;
  draw(id);
  EXPECT_EQ(state.builds, 2u);
  ASSERT_TRUE(state.map);
  for (const auto& n : state.map->nodes) {
    // Deeper nodes may still exist as the continuation of a line. What must be gone is a second
    // level made of alternatives, so the kind is checked and not the depth.
    if (n.path.size() >= 2) {
      EXPECT_NE(n.kind, graph::NodeKind::Candidate);
    }
  }
}

TEST_F(PanelsChapter, ForesightLinesFollowTheSampleGamesOwnNodes) {
  const Demo& demo = shared_demo(states);
  const game::NodeKey fourteen = demo::node_at_step(demo, 14);
  const auto& stored = demo.analysis.analyses;
  // The addresses are compared, so the lookup has to return the stored analysis itself and not an
  // equal copy. An empty path stands for the starting node.
  EXPECT_EQ(ana::line_analysis(demo, fourteen, {}), &stored.at(fourteen));
  // Move 15 of the main line and the better line kept as a variation.
  auto step_of = [&](game::NodeKey key) {
    // Turns a node's move into a step of a path. It dereferences the move and its point, so it may
    // be used for nodes where a stone was played and not for a pass.
    const auto& m = demo.game.node_move(key);
    return graph::PathStep{1, m->point->x, m->point->y};
  };
  const game::NodeKey fifteen = demo::node_at_step(demo, 15);
  EXPECT_EQ(ana::line_analysis(demo, fourteen, {step_of(fifteen)}), &stored.at(fifteen));
  ASSERT_GE(demo.variation.size(), 2u);
  // The whole path is followed and the analysis of its last node is returned, here one reached
  // through a variation rather than the main line.
  EXPECT_EQ(
      ana::line_analysis(demo, fourteen, {step_of(demo.variation[0]), step_of(demo.variation[1])}),
      &stored.at(demo.variation[1]));
  // A move the game never played there, or a pass, leaves the tree: no analysis.
  const auto board = demo.game.board_at(fourteen);
  std::optional<graph::PathStep> unplayed;
  // Finds a point that is empty on the board but is neither of the two moves the sample continues
  // with, and stops at the first one.
  for (std::uint8_t y = 0; y < 9 && !unplayed; ++y)
    for (std::uint8_t x = 0; x < 9 && !unplayed; ++x) {
      const graph::PathStep s{1, x, y};
      if (board->at({x, y}) == 0 && !(s == step_of(fifteen)) && !(s == step_of(demo.variation[0])))
        unplayed = s;
    }
  ASSERT_TRUE(unplayed);
  EXPECT_EQ(ana::line_analysis(demo, fourteen, {*unplayed}), nullptr);
  EXPECT_EQ(ana::line_analysis(demo, fourteen, {graph::PathStep{}}), nullptr);
  // The path starts inside the tree and leaves it at the second step. The result must be none, not
  // the analysis of move 15 where the path was last known.
  EXPECT_EQ(ana::line_analysis(demo, fourteen, {step_of(fifteen), *unplayed}), nullptr);
  // The map of move 14: the engine's candidates first, each the root's child; the lines past a
  // position the game never reached go on as the engine expected them.
  auto first_level = [](const graph::ForesightGraph& m) {
    // Counts candidates one step from the root. Other kinds of node at that depth are left out, so
    // the number can be compared with the engine's own candidates.
    std::size_t n = 0;
    for (const auto& node : m.nodes)
      if (node.path.size() == 1 && node.kind == graph::NodeKind::Candidate) ++n;
    return n;
  };
  const graph::ForesightGraph map = ana::graph_model(demo, fourteen, {});
  ASSERT_GT(map.nodes.size(), 1u);
  EXPECT_EQ(map.nodes[0].kind, graph::NodeKind::Position);
  EXPECT_GE(first_level(map), 1u);
  EXPECT_GE(map.depth, 3u);
  // Every candidate when the threshold lets any loss in.
  docking::ForceView loose;
  loose.loss = -10;
  // With a loss limit of -10 the threshold no longer holds a candidate back, and what remains is
  // the cap on the first level: five, or fewer if the engine gave fewer.
  EXPECT_EQ(first_level(ana::graph_model(demo, fourteen, loose)),
            std::min<std::size_t>(5, stored.at(fourteen).candidates.size()));
  // Stones of the played line ringed in their plies: passes ring nothing, a stone captured later
  // keeps no ring.
  const auto items =
      board_area::line_ring_items(demo.game, fourteen,
                                  std::vector<tavro::review::Vertex>{
                                      tavro::review::Vertex::pass(),
                                      tavro::review::Vertex::at(unplayed->column, unplayed->row)});
  ASSERT_EQ(items.size(), 1u);
  // The pass takes ply 1 although it has no stone to ring, so the move after it keeps ply 2.
  // Renumbering without the pass would give the ring the wrong colour.
  EXPECT_EQ(items[0].ply, 2u);
  EXPECT_EQ(items[0].point, (game::Point{unplayed->column, unplayed->row}));
}

// Widths that leave no room for a map, one that is not a number, and then a zoom of 0 for no
// height. The pointer rests inside the figure meanwhile, so the hover code meets these sizes too.
TEST_F(PanelsChapter, ForesightFigureAtDegenerateSizes) {
  const tavro::help::FigureId id = analysis(26);
  bench.id = figure_region_id(id);
  const FigureContext c = context();
  for (const float width : {120.0F, 0.0F, std::nanf("")}) {
    bench.width = width;
    for (int i = 0; i < 3; ++i) {
      bench.pointer = {60, 100};
      bench.frame([&](Region& r) { (void)draw_figure(id, r, c, states); });
    }
  }
  // No height at all: the region's zoom at 0.
  bench.width = 420;
  for (int i = 0; i < 3; ++i)
    bench.frame([&](Region& r) {
      // The zoom is set on the region inside the frame, before the figure is drawn, since the
      // region is made anew for the frame.
      r.zoom = 0;
      (void)draw_figure(id, r, c, states);
    });
  // There is nothing to measure at these sizes: reaching this line without a crash or an exception
  // is the result.
  SUCCEED();
}

TEST_F(PanelsChapter, SummaryStartsOnBlacksMistakes) {
  bench.width = 900;
  draw(analysis(27), 2);
  auto& state =
      states.state<ana::SummaryLiveState>(toolkit::id(figure_region_id(analysis(27)), "summary"));
  ASSERT_TRUE(state.report && state.chosen);
  EXPECT_EQ(state.chosen->kind.tag, tavro::review::FindingsKindTag::Class);
  EXPECT_EQ(state.chosen->kind.class_index, 1u);
  EXPECT_EQ(state.chosen->player, tavro::review::COLOUR_BLACK);
  const auto& counts = state.report->class_counts;
  ASSERT_GE(counts.size(), 2u);
  // The counts are stored in the opposite order to the class index: index 0 is the last entry and
  // index 1 the last but one. In a pair, `first` is Black's count and `second` White's.
  EXPECT_EQ(ana::summary_total(*state.report, *state.chosen), counts[counts.size() - 2].first);
  tavro::review::FindingsFilter white = *state.chosen;
  white.player = tavro::review::COLOUR_WHITE;
  EXPECT_EQ(ana::summary_total(*state.report, white), counts[counts.size() - 2].second);
  white.kind = {tavro::review::FindingsKindTag::All, 0};
  // The summary totals a single class; a filter for all findings has no row of its own and gives
  // 0.
  EXPECT_EQ(ana::summary_total(*state.report, white), 0u);
}

// ---- the stories ---------------------------------------------------------------------------

TEST_F(PanelsChapter, BoardStoryStepsBackByNotchesAndShiftClicksToMoveFifteen) {
  using K = panels::BoardStoryNode::Kind;
  struct Case {
    std::size_t step;
    float f;
    panels::BoardStoryNode node;
  };
  // Each case is a step of the story, the fraction of that step that has passed, and the node on
  // the board. In step 1 the board goes from 14 back to 10, passing 12 at 0.55. In step 3 the
  // click takes effect just after the half: 0.5 still shows 22 and 0.51 shows 15.
  const Case cases[] = {
      {0, 0.2F, {K::MainLine, 14}},     {0, 0.5F, {K::VariationFirst, 0}},
      {1, 0.1F, {K::MainLine, 14}},     {1, 0.2F, {K::MainLine, 14}},
      {1, 0.55F, {K::MainLine, 12}},    {1, 0.9F, {K::MainLine, 10}},
      {1, 0.99F, {K::MainLine, 10}},    {2, 0.3F, {K::MainLine, 14}},
      {2, 0.6F, {K::VariationLast, 0}}, {3, 0.45F, {K::MainLine, 22}},
      {3, 0.5F, {K::MainLine, 22}},     {3, 0.51F, {K::MainLine, 15}},
  };
  for (const Case& c : cases) EXPECT_EQ(panels::board_story_node(c.step, c.f), c.node) << c.f;
  // Every notch is one move: the index never skips.
  std::size_t last = 14;
  // The step is played in hundredths. The subtraction is unsigned, so an index that went up would
  // wrap to a huge number and fail as well: the loop proves that the index falls by one at most
  // and does not rise.
  for (float f = 0; f < 1; f += 0.01F) {
    const std::size_t at = panels::board_story_node(1, f).index;
    EXPECT_LE(last - at, 1u);
    last = at;
  }
  EXPECT_FALSE(panels::board_story_pressed(1, 0.4F));
  EXPECT_TRUE(panels::board_story_pressed(3, 0.4F));
  // The button is up again at 0.5, the moment just before the board jumps, so the jump reads as
  // the effect of the finished click.
  EXPECT_FALSE(panels::board_story_pressed(3, 0.5F));
}

TEST_F(PanelsChapter, ChartStoryZoomsToAboutElevenMovesAndBackAfterTheDoubleClick) {
  const panels::AxisRange whole{0, 24};
  const panels::AxisRange zoomed = panels::chart_story_zoom(24);
  // 24 / 2.2 is about 10.9, the "eleven moves" of the zoomed window.
  EXPECT_NEAR(zoomed.end - zoomed.start, 24 / 2.2F, 0.01F);
  EXPECT_GE(zoomed.start, 0);
  const auto at = [&](std::size_t step, float f) {
    return panels::chart_story_frame(whole, zoomed, step, f);
  };
  EXPECT_EQ(at(2, 0.1F).range, whole);
  EXPECT_NEAR(at(2, 0.9F).range.end - at(2, 0.9F).range.start, 10.9F, 0.05F);
  // The window goes back in one jump, not gradually: still exactly the zoomed range at 0.45 and
  // exactly the whole line at 0.51.
  EXPECT_EQ(at(3, 0.45F).range, zoomed);
  EXPECT_EQ(at(3, 0.51F).range, whole);
  EXPECT_TRUE(at(3, 0.4F).pressed);
  EXPECT_TRUE(at(3, 0.5F).pressed);
  EXPECT_EQ(at(4, 0.4F).board, 20u);
  EXPECT_EQ(at(4, 0.6F).board, 14u);
  EXPECT_EQ(at(0, 0.6F).board, 8u);
  // In this step the board shows the move nearest to the pointer, so the expected index is the
  // pointer's own position rounded, not a fixed number.
  EXPECT_EQ(at(1, 0.6F).board, static_cast<std::size_t>(std::lround(at(1, 0.6F).pointer)));
  // A line of one move: k is a half and the window stays in the line.
  const panels::AxisRange one = panels::chart_story_zoom(1);
  EXPECT_GE(one.start, 0);
  EXPECT_LE(one.end, 1);
  // A line without moves gives an empty range at 0 rather than one with a negative start or a
  // division by zero.
  EXPECT_EQ(panels::chart_story_zoom(0), (panels::AxisRange{0, 0}));
}

TEST_F(PanelsChapter, TreeStoryFollowsItsScript) {
  const Demo& demo = shared_demo(states);
  rec::TreeStoryState s;
  // Builds two layouts of the sample tree: `whole` with every branch open and `collapsed` with the
  // variation folded away. The story switches between them, so the variation's first node must be
  // in one and missing from the other.
  rec::build_tree_story(s, demo);
  EXPECT_EQ(s.branch, demo::node_at_step(demo, 14));
  EXPECT_FALSE(s.collapsed.contains(demo.variation.front()));
  EXPECT_TRUE(s.whole.contains(demo.variation.front()));
  auto f = rec::tree_story_frame(s, demo, 0, 0.0F);
  // Positions are in cells, column first: on the main line the column equals the move number and
  // the row is 0.
  EXPECT_EQ(f.pointer, (rec::CellPoint{3, 0}));
  EXPECT_EQ(f.board, demo::node_at_step(demo, 3));
  f = rec::tree_story_frame(s, demo, 0, 0.999F);
  EXPECT_NEAR(f.pointer.x, 12, 1e-3);
  EXPECT_EQ(f.board, demo::node_at_step(demo, 12));
  EXPECT_EQ(rec::tree_story_frame(s, demo, 1, 0.55F).board, demo::node_at_step(demo, 12));
  // The pointer jumps from the main line to the variation between 0.55 and 0.6 and ends on the
  // variation's last move.
  EXPECT_EQ(rec::tree_story_frame(s, demo, 1, 0.6F).board, demo.variation.front());
  EXPECT_EQ(rec::tree_story_frame(s, demo, 1, 0.95F).board, demo.variation.back());
  EXPECT_FALSE(rec::tree_story_frame(s, demo, 2, 0.4F).menu_open);
  EXPECT_TRUE(rec::tree_story_frame(s, demo, 2, 0.41F).menu_open);
  EXPECT_TRUE(rec::tree_story_frame(s, demo, 2, 0.8F).row_lit);
  f = rec::tree_story_frame(s, demo, 3, 0.5F);
  EXPECT_TRUE(f.collapsed);
  EXPECT_EQ(f.board, s.branch);
  // The branch point is a main-line move whose parent has one child: Collapse on, Promote and
  // Delete Other Variations grayed.
  const auto rows = rec::story_menu_rows(demo.game, s.whole, s.branch);
  // Thirteen rows: the nine of the node's own menu, then a separator, two colour rows and the
  // orientation.
  ASSERT_EQ(rows.size(), 13u);
  // The node's rows are the Tree area's menu rows: the same messages, separators and states.
  const auto real = ui::panels::tree::node_menu_rows(demo.game, s.whole, s.branch);
  ASSERT_EQ(real.size(), 9u);
  for (std::size_t i = 0; i < real.size(); ++i) {
    EXPECT_EQ(rows[i].message, real[i].message) << i;
    // The two lists mark a separator differently: the Tree area by an empty message, the story by
    // a kind of its own. The story also counts separators as enabled so that they are not drawn
    // grayed, which the next comparison allows for.
    EXPECT_EQ(rows[i].kind == rec::StoryMenuRow::Kind::Separator, real[i].message.empty()) << i;
    EXPECT_EQ(rows[i].enabled, real[i].enabled || real[i].message.empty()) << i;
  }
  const std::vector<std::string_view> messages{
      "board-tree-collapse",       "board-tree-promote",
      "board-tree-prune-siblings", "",
      "board-tree-cut-branch",     "board-tree-copy-branch",
      "board-tree-paste-branch",   "",
      "board-tree-delete-branch",  "",
      "board-tree-color-good",     "board-tree-color-mistakes",
      "board-tree-orientation"};
  for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(rows[i].message, messages[i]) << i;
  EXPECT_TRUE(rows[0].enabled);
  EXPECT_FALSE(rows[1].enabled);
  EXPECT_FALSE(rows[2].enabled);
  EXPECT_TRUE(rows[11].checked);
  // The main line's next move is also a child of the branch point but is not listed: collapsing
  // hides the variation and leaves the main line in view.
  EXPECT_EQ(rec::collapsible_children(demo.game, s.branch),
            std::vector<game::NodeKey>{demo.variation.front()});
  EXPECT_TRUE(rec::story_menu_rows(demo.game, s.whole, demo.variation.front())[1].enabled)
      << "a branch point inside a variation can be promoted";
}

// The menu opens where the right click was, on the tree strip: its corner 6 right of and 4 under
// the pointer resting on the branch point (not pushed under the strip), and it lies over the
// tree rather than under it.
TEST_F(PanelsChapter, TheTreeStorysMenuOpensAtThePointer) {
  bench.width = 900;
  const tavro::help::FigureId id = record(21);
  bench.id = figure_region_id(id);
  // Step 2 at 0.45: the menu is open and the pointer still rests on the branch point.
  set_figure_clock(bench.ui, toolkit::id(figure_region_id(id), "story"),
                   {std::nullopt, 2 * STEP_WIDE + 0.45 * STEP_WIDE, true});
  draw(id);
  const Demo& demo = shared_demo(states);
  rec::TreeStoryState s;
  rec::build_tree_story(s, demo);
  // The story's layout is built again here to learn the branch point's column and row. A cell is
  // 16 wide, so the disc's centre lies at the column plus a half, times 16, from the strip's
  // margin.
  const auto* branch = s.whole.find(s.branch);
  ASSERT_NE(branch, nullptr);
  // The strip is the inner rectangle's top, 8 inside the scene at (20, 20).
  const toolkit::Vec2 tip{
      28 + app::tree_layout::MARGIN + (static_cast<float>(branch->column) + 0.5F) * 16,
      28 + app::tree_layout::MARGIN + (static_cast<float>(branch->row) + 0.5F) * 16};
  // The menu is recognised among the filled rectangles by its width of 178 and its corner rounding
  // of 6. A change to either in the drawing code has to be made here and in the next test too.
  std::optional<toolkit::Rect> menu;
  std::optional<toolkit::Color> fill;
  for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>())
    if (std::abs(r.rect.width() - 178) < 0.5F && r.rounding == 6) {
      menu = r.rect;
      fill = r.fill;
    }
  ASSERT_TRUE(menu);
  // Filled as the program's popups are, not as a panel.
  EXPECT_EQ(*fill, toolkit::theme_colors(bench.ui).window_fill);
  EXPECT_NE(*fill, toolkit::theme_colors(bench.ui).panel_fill);
  EXPECT_NEAR(menu->min.x, tip.x + 6, 0.5F);
  EXPECT_NEAR(menu->min.y, tip.y + 4, 0.5F);
  EXPECT_LT(menu->min.y, 28 + rec::STRIP_HEIGHT) << "it opens on the strip";
}

TEST_F(PanelsChapter, TheTreeStorysMenuStaysInsideANarrowPanel) {
  bench.width = 260;
  // The menu's step, late enough that it is open.
  const tavro::help::FigureId id = record(21);
  bench.id = figure_region_id(id);
  set_figure_clock(bench.ui, toolkit::id(figure_region_id(id), "story"),
                   {std::nullopt, 2 * STEP_WIDE + 0.8 * STEP_WIDE, true});
  draw(id);
  // The panel as the scene lays it out at this width. Inside it the menu has 260 - 2 * 8 - 4 = 240
  // points of width, enough for its 178 once it is moved left from the pointer.
  const toolkit::Rect panel{{20, 20}, {20 + 260, 20 + rec::TREE_STORY_HEIGHT}};
  bool any = false;
  for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>()) {
    if (std::abs(r.rect.width() - 178) > 0.5F || r.rounding != 6) continue;
    any = true;
    // The limits are the panel's padding of 8 on each side, plus 4 more on the right and 2 more at
    // the bottom, with half a point for rounding.
    EXPECT_GE(r.rect.min.x, panel.min.x + 8 - 0.5F);
    EXPECT_LE(r.rect.max.x, panel.max.x - 8 - 4 + 0.5F);
    EXPECT_LE(r.rect.max.y, panel.max.y - 8 - 2 + 0.5F);
  }
  // Without this the test would also pass if no rectangle matched, since the limits above are
  // checked inside the loop.
  EXPECT_TRUE(any) << "the menu is drawn";
}

}  // namespace
}  // namespace tavro::ui::help_examples
