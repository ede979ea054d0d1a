// The Files chapter's figures in a headless window: the moments of the opening and servers
// stories, the browser's parts at two widths, the save legend, the formats table, the copy
// figure's clicks, the search texts, and what a frame of each figure costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "app/tree_layout/geometry.h"
#include "bench.h"
#include "help/figures.h"
#include "help/figures_files.h"
#include "i18n/localizer.h"
#include "ui/help_examples/files/scene.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
// The figures' data lives with the manual's text, their drawing with the interface.
namespace fs {
using namespace ::tavro::ui::help_examples::files_figures;
using namespace ::tavro::help::examples::files_figures;
}  // namespace fs

// Fixture for the chapter's figures. The open_at and servers_at helpers draw one chosen moment of
// a story straight from its step and phase, past the story clock, while draw goes through
// draw_figure as the manual does. Afterwards tests read the story's report, the access nodes or
// the painted texts, and the last two describe only the latest frame.
class FilesFigures : public ::testing::Test {
 protected:
  // English is needed, not just tidy: some tests look for literal English text such as "This game
  // of".
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  // The language is shared by the whole program and outlives a test; the clock test leaves it at
  // Japanese.
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

  ::tavro::settings::Settings user;
  // Not const, because a test replaces it to take the key away from Open.
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Must stay below user: members are initialised in declaration order, and this one reads user's
  // display and analysis settings.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  // Kept across the frames of one test, so the sample game and the build counters of the save and
  // copy figures carry over from draw to draw.
  ExampleStates states;
  FigureBench bench;

  // Made anew at each call, so a test that has replaced keys gets its new bindings from the next
  // call on.
  FigureContext context() const { return {theme, classes, keys, user, false}; }

  // Draws one frame of the opening story. The step counts from 0 to 5 and the phase is the
  // fraction of that step gone by, so 2 and 0.5 mean halfway through the third step.
  fs::StoryReport open_at(std::size_t step, float phase) {
    fs::StoryReport out;
    const FigureContext ctx = context();
    bench.frame([&](Region& r) {
      const fs::FilesColours c = fs::files_colours(r.ui);
      const kit::Measure m = kit::measure_of(r.ui);
      const kit::TextWidth w = fs::width_of(r.ui);
      const board_area::Context board = kit::board_context(r.ui, ctx);
      // The rectangle is given by its corners, so the scene is 420 by 250. The three names are the
      // file, the window title once the game has landed and the title of an edited game; the
      // landing test compares the last two with bar_title.
      const fs::OpenScene s{r.painter,
                            ctx,
                            m,
                            w,
                            board,
                            {{20, 20}, {440, 270}},
                            c,
                            shared_demo(states),
                            "mira-oren.sgf",
                            "mira-oren",
                            "mira-oren*",
                            0.0};
      out = fs::draw_open(s, step, phase);
    });
    return out;
  }
  // The counterpart for the servers story. It takes the region as well as the painter, since its
  // form is made of real rows that leave access nodes behind for node and box_value to find.
  fs::StoryReport servers_at(std::size_t step, float phase) {
    fs::StoryReport out;
    bench.frame([&](Region& r) {
      const fs::FilesColours c = fs::files_colours(r.ui);
      const kit::Measure m = kit::measure_of(r.ui);
      const kit::TextWidth w = fs::width_of(r.ui);
      out = fs::draw_servers({r, r.painter, m, w, {{20, 20}, {620, 244}}, c, "Mira"}, step, phase);
    });
    return out;
  }
  // The node of the window's own rows the last frame drew, by its name.
  std::optional<toolkit::AccessNode> node(std::string_view name) const {
    // The first match in the frame's order wins. The node is returned as a copy, so it can still
    // be read after another frame has been drawn.
    for (const auto& n : bench.ui.access().nodes())
      if (n.name == name) return n;
    return std::nullopt;
  }
  // The value of a text field by its name. The word "none" tells a field that wasn't drawn from
  // one that is empty, so a case expecting "" also proves that the box is there.
  std::string box_value(std::string_view name) const {
    for (const auto& n : bench.ui.access().nodes())
      if (n.name == name && n.role == toolkit::Role::TextField) return n.value;
    return "none";
  }
  // Draws one figure by its number. The id set here stays on the bench afterwards, and the
  // figure's state and clock are looked up under keys made from it, so later frames drawn without
  // this helper still reach the same state.
  void draw(std::uint8_t number) {
    const FigureContext ctx = context();
    bench.id = figure_region_id({tavro::help::FigureChapter::Files, number});
    bench.frame([&](Region& r) {
      (void)draw_figure({tavro::help::FigureChapter::Files, number}, r, ctx, states);
    });
  }
  // Counts whole texts only; a text that merely contains the wanted words doesn't count.
  std::size_t texts(std::string_view t) const {
    const auto all = bench.painter.all<toolkit::paint::Text>();
    return static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [&](const toolkit::paint::Text& x) { return x.text == t; }));
  }
  std::vector<toolkit::paint::Text> texts_starting(std::string_view t) const {
    std::vector<toolkit::paint::Text> out;
    for (const auto& x : bench.painter.all<toolkit::paint::Text>())
      if (x.text.starts_with(t)) out.push_back(x);
    return out;
  }
};

TEST_F(FilesFigures, TheGameLandsAtEachStepsMoment) {
  // The main line begins with the root, which is no move, hence the one less.
  const std::size_t moves = shared_demo(states).main_line.size() - 1;
  struct Case {
    std::size_t step;
    float phase;
    bool landed;
    std::size_t board;
    bool edited_title;
  };
  // Cases come in pairs close around each landing: step 0 has no game at 0.61 and the whole game
  // at 0.63. Step 4 differs in that an edited game of 9 moves is on the board before the new one
  // replaces it, and step 5 has the game from its first instant.
  for (const Case& c : {Case{0, 0.61F, false, 0, false}, Case{0, 0.63F, true, moves, false},
                        Case{1, 0.81F, false, 0, false}, Case{1, 0.83F, true, moves, false},
                        Case{2, 0.55F, false, 0, false}, Case{2, 0.57F, true, moves, false},
                        Case{3, 0.81F, false, 0, false}, Case{3, 0.83F, true, moves, false},
                        Case{4, 0.5F, false, 9, true}, Case{4, 0.73F, true, moves, false},
                        Case{5, 0.0F, true, moves, false}}) {
    const fs::StoryReport r = open_at(c.step, c.phase);
    SCOPED_TRACE(::testing::Message() << c.step << " at " << c.phase);
    EXPECT_EQ(r.landed, c.landed);
    EXPECT_EQ(r.board_moves, c.board);
    // Three outcomes: the plain title once landed, the starred one while the edited game of step 4
    // is still open, and an empty title otherwise.
    EXPECT_EQ(r.bar_title, c.landed ? "mira-oren" : (c.edited_title ? "mira-oren*" : ""));
    EXPECT_EQ(r.layers, c.step == 5);  // no step before the last turns a layer on
  }
}

TEST_F(FilesFigures, TheOpeningStoryShowsItsMenusDialogsAndPointer) {
  struct Case {
    std::size_t step;
    float phase;
    bool icon, pointer, pressed;
    std::optional<std::string> lit, dialog;
  };
  // Names are taken from the keymap's labels, the same source the menu rows use, so rewording a
  // command doesn't break the cases.
  const std::string open = keymap::label(keymap::Action::Open).name;
  const std::string server = keymap::label(keymap::Action::OpenFromServer).name;
  // An empty pair of braces in the last two columns is an absent value, not an empty string: such
  // a case demands that no row is lit or no dialog is open.
  const std::vector<Case> cases{
      {0, 0.03F, true, false, false, {}, {}},   // the icon waits, no pointer yet
      {0, 0.3F, true, true, true, {}, {}},      // dragged
      {0, 0.7F, false, true, false, {}, {}},    // dropped, released
      {1, 0.3F, false, true, false, open, {}},  // the menu, Open lit
      {1, 0.4F, false, true, true, open, {}},   // the click on the row
      {1, 0.71F, false, true, true, {}, i18n::tr("files-browser-title-record")},
      {1, 0.745F, false, true, false, {}, i18n::tr("files-browser-title-record")},
      {2, 0.4F, false, false, false, {}, {}},  // pasting has no pointer at all
      {3, 0.3F, false, true, false, server, {}},
      {3, 0.6F, false, true, false, {}, i18n::tr("servers-title")},
      {4, 0.1F, true, true, true, {}, {}},
      {4, 0.65F, false, true, true, {}, i18n::tr("files-replace-title")},
      {5, 0.5F, false, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    const fs::StoryReport r = open_at(c.step, c.phase);
    SCOPED_TRACE(::testing::Message() << c.step << " at " << c.phase);
    EXPECT_EQ(r.icon, c.icon);
    // Only the pointer's presence is compared here, not its place.
    EXPECT_EQ(r.pointer.has_value(), c.pointer);
    EXPECT_EQ(r.pressed, c.pressed);
    EXPECT_EQ(r.lit_row, c.lit);
    EXPECT_EQ(r.dialog, c.dialog);
  }
  // The card goes at the moment the pasted game lands: step 2 has not landed at 0.55 and has at
  // 0.57.
  EXPECT_TRUE(open_at(2, 0.5F).card);
  EXPECT_FALSE(open_at(2, 0.57F).card);
  EXPECT_TRUE(open_at(0, 0.56F).drop_target);
  EXPECT_FALSE(open_at(0, 0.3F).drop_target);
}

TEST_F(FilesFigures, AnUnboundOpenNamesItsMenuPlace) {
  // An override with an empty list of keys leaves Open without one, so the chip has no chord to
  // show and falls back to the command's name.
  keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {{"open", {}}});
  const fs::StoryReport r = open_at(1, 0.1F);
  ASSERT_TRUE(r.chip);
  EXPECT_EQ(*r.chip, keymap::label(keymap::Action::Open).name);
  EXPECT_TRUE(r.chip_pressed);
  const auto shown = fs::open_captions({keys.bindings, false});
  // One caption for each of the steps 0 to 5; index 1 is the step that opens the menu.
  ASSERT_EQ(shown.size(), 6U);
  EXPECT_NE(shown[1].find(keymap::menu_title(keymap::MenuId::File)), std::string::npos) << shown[1];
  // The byte EE begins the UTF-8 form of U+E000 to U+EFFF, in the private use area, and can't
  // occur inside another character, so a search for the single byte is enough.
  EXPECT_EQ(shown[1].find('\xEE'), std::string::npos);  // no markup left
}

TEST_F(FilesFigures, TheServersStorySwitchesAtItsMoments) {
  struct Case {
    std::size_t step;
    float phase;
    bool hint, form, hit, preview, source, count, opening, pressed;
    std::string_view name;
  };
  // Rows follow the story in time. The hint gives way to the form between 0.67 and 0.68 of step 0.
  // Typing fills the first half of step 2, so at 0.25 half of the four letters are there, "Mi".
  // Step 5 has two presses, 0.35 and 0.42, with a release at 0.38 between them, which makes the
  // double click that has opened the game by 0.46.
  const std::vector<Case> cases{
      {0, 0.67F, true, false, false, false, false, false, false, false, ""},
      {0, 0.6F, true, false, false, false, false, false, false, true, ""},
      {0, 0.68F, false, true, false, false, false, false, false, false, ""},
      {1, 0.5F, false, true, false, false, false, false, false, false, ""},
      {1, 0.65F, false, true, false, false, false, false, false, true, ""},
      {1, 0.73F, false, true, false, false, false, false, false, false, ""},
      {2, 0.0F, false, true, false, false, false, false, false, false, ""},
      {2, 0.25F, false, true, false, false, false, false, false, false, "Mi"},
      {2, 0.75F, false, true, false, false, false, false, false, true, "Mira"},
      {3, 0.27F, false, true, true, false, false, false, false, true, "Mira"},
      {3, 0.31F, false, true, true, true, false, false, false, false, "Mira"},
      {4, 0.5F, false, false, false, false, true, true, false, false, ""},
      {5, 0.35F, false, false, false, false, true, false, false, true, ""},
      {5, 0.38F, false, false, false, false, true, false, false, false, ""},
      {5, 0.42F, false, false, false, false, true, false, false, true, ""},
      {5, 0.46F, false, false, false, false, true, false, true, false, ""},
  };
  for (const Case& c : cases) {
    const fs::StoryReport r = servers_at(c.step, c.phase);
    SCOPED_TRACE(::testing::Message() << c.step << " at " << c.phase);
    EXPECT_EQ(r.hint, c.hint);
    EXPECT_EQ(r.form, c.form);
    EXPECT_EQ(r.hit, c.hit);
    EXPECT_EQ(r.preview, c.preview);
    EXPECT_EQ(r.add_primary, c.preview);  // Add is enabled once the player's games have come
    EXPECT_EQ(r.source_row, c.source);
    EXPECT_EQ(r.new_count, c.count);
    EXPECT_EQ(r.opening, c.opening);
    EXPECT_EQ(r.pressed, c.pressed);
    if (c.form) {
      // The real form always has a server picked: the first, which the story clicks.
      EXPECT_EQ(r.server, "Pernavo");
      EXPECT_EQ(r.name, c.name);
      // Checks the real box besides the report, so the two can't drift apart: one is what the
      // story says it typed, the other what the form holds.
      EXPECT_EQ(box_value(i18n::tr("servers-query-search")), c.name);
    } else {
      EXPECT_FALSE(node(i18n::tr("servers-look-up")));
    }
  }
  // The double click lands on the selected row's White cell.
  const fs::StoryReport at = servers_at(5, 0.35F);
  EXPECT_TRUE(at.selected_row);
  ASSERT_TRUE(at.pointer);
  // The leading 20 is the top of the scene's rectangle in servers_at; the sum puts the pointer at
  // y 95, give or take half a point.
  EXPECT_NEAR(at.pointer->y, 20 + 26 + 30 + 19, 0.5);
}

// Each click of the story lands on the real row it names: the first server, Look up, the player
// found and Add; the player is chosen and Add enabled only after the click on them.
TEST_F(FilesFigures, TheServersStoryClicksTheWindowsOwnRows) {
  struct Case {
    std::size_t step;
    float phase;
    std::string name;
    std::string value;  // the node's state after the frame
  };
  // Built from the form's own message, because the player's row is found by its full accessible
  // name, rank included.
  const std::string hit = i18n::tr("servers-hit-ranked", {{"name", "Mira"}, {"rank", "3k"}});
  const std::vector<Case> cases{
      {1, 0.66F, "Pernavo", "selected"},
      {2, 0.76F, i18n::tr("servers-look-up"), ""},
      {3, 0.27F, hit, ""},
      {3, 0.84F, i18n::tr("servers-add"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::StoryReport r = servers_at(c.step, c.phase);
    // Each phase is chosen inside a press, so the pointer is judged where it clicks and not on its
    // way there.
    ASSERT_TRUE(r.pressed);
    ASSERT_TRUE(r.pointer);
    const auto n = node(c.name);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->value, c.value);
    EXPECT_GE(r.pointer->x, n->bounds.min.x);
    EXPECT_LE(r.pointer->x, n->bounds.max.x);
    EXPECT_GE(r.pointer->y, n->bounds.min.y);
    EXPECT_LE(r.pointer->y, n->bounds.max.y);
  }
  (void)servers_at(3, 0.31F);
  // Drawn at 0.31, after the press at 0.27 where the same row still had an empty value: the choice
  // follows the click.
  const auto chosen = node(hit);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->value, "selected");
  // The other servers are the row's choices, not picked.
  for (const std::string_view other : {"FoxWQ", "Tencent", "KGS", "Yike"}) {
    const auto n = node(other);
    ASSERT_TRUE(n) << other;
    EXPECT_EQ(n->value, "") << other;
  }
}

// The figure's form is the story's: a click of the reader's on its box takes no keyboard, and
// what they type goes nowhere.
TEST_F(FilesFigures, TheServersFormIsInert) {
  (void)servers_at(2, 0.75F);
  // Checked before the tap too, so that the same check after it speaks for the tap.
  EXPECT_FALSE(bench.ui.wants_text_input());
  std::optional<toolkit::Rect> box;
  for (const auto& n : bench.ui.access().nodes())
    if (n.role == toolkit::Role::TextField) box = n.bounds;
  ASSERT_TRUE(box);
  const toolkit::Vec2 at{(box->min.x + box->max.x) / 2, (box->min.y + box->max.y) / 2};
  // The tap's frames must show the same moment of the story as the frame the box was measured in,
  // or the point could miss it.
  bench.tap(at, [&](Region& r) {
    const fs::FilesColours c = fs::files_colours(r.ui);
    const kit::Measure m = kit::measure_of(r.ui);
    const kit::TextWidth w = fs::width_of(r.ui);
    (void)fs::draw_servers({r, r.painter, m, w, {{20, 20}, {620, 244}}, c, "Mira"}, 2, 0.75F);
  });
  EXPECT_FALSE(bench.ui.wants_text_input());
  // Typed text is pushed as input and two frames follow, so an entry taken up one frame late would
  // show as well. The box must still hold the story's "Mira".
  bench.ui.input().push(toolkit::TextEvent{"xyz"});
  (void)servers_at(2, 0.75F);
  (void)servers_at(2, 0.75F);
  EXPECT_EQ(box_value(i18n::tr("servers-query-search")), "Mira");
}

TEST_F(FilesFigures, TheBrowserShrinksItsPathBoxFirst) {
  const board_area::Context board = kit::board_context(bench.ui, context());
  for (const float width : {420.0F, 900.0F}) {
    bench.width = width;
    fs::BrowserParts parts;
    bench.frame([&](Region& r) {
      const fs::FilesColours c = fs::files_colours(r.ui);
      parts =
          fs::browser_mock(r, {c, "Club games", "mira-oren.sgf", shared_demo(states), board}, 330);
    });
    SCOPED_TRACE(width);
    const float x1 = parts.bar.max.x;
    // The path box ends 238 short of the bar's right edge and the search box stays 120 wide at
    // both widths, so the path box is what gives way.
    EXPECT_FLOAT_EQ(parts.path_box.max.x, x1 - 238);
    EXPECT_FLOAT_EQ(parts.search_box.width(), 120);
    // In the narrow figure three bytes are taken off the end before the prefix check, room for a
    // cut mark such as a UTF-8 ellipsis. A first name ending in one is thus compared by the
    // letters before it.
    ASSERT_EQ(parts.list_names.size(), 4U);
    // The sample file, never a table name; cut to its column in the narrow figure.
    EXPECT_TRUE(std::string("mira-oren.sgf")
                    .starts_with(parts.list_names[0].substr(
                        0, parts.list_names[0].size() - (width < 500 ? 3 : 0))))
        << parts.list_names[0];
    if (width > 500) {
      EXPECT_EQ(parts.list_names[0], "mira-oren.sgf");
    }
    const std::size_t moves = shared_demo(states).main_line.size() - 1;
    EXPECT_NE(parts.facts.find(i18n::tr("files-details-handicap", {{"stones", 0}})),
              std::string::npos);
    EXPECT_NE(
        parts.facts.find(i18n::tr("units-moves", {{"count", static_cast<std::int64_t>(moves)}})),
        std::string::npos);
    EXPECT_EQ(texts(i18n::tr("help-files-browser-part-places")), 1U);
  }
}

TEST_F(FilesFigures, EveryFigureDrawsAtItsHeight) {
  const FigureContext ctx = context();
  struct Case {
    std::uint8_t number;
    float height;
  };
  for (const Case& c : {Case{1, 330}, Case{4, 200}, Case{5, 128}}) {
    float used = 0;
    bench.frame([&](Region& r) {
      used = draw_figure({tavro::help::FigureChapter::Files, c.number}, r, ctx, states);
    });
    EXPECT_FLOAT_EQ(used, c.height) << int{c.number};
  }
  draw(5);
  // Exactly once: a row drawn twice fails as much as one left out.
  for (const auto& row : fs::FORMATS_ROWS) EXPECT_EQ(texts(row.program), 1U) << row.program;
  // The last row's centre 100 below the panel's inner top (20 + 8).
  for (const auto& t : bench.painter.all<toolkit::paint::Text>())
    if (t.text == "Sabaki") {
      // The centre is reckoned as 0.65 of the text size below the text's position, which gives 128
      // here.
      EXPECT_NEAR(t.pos.y + t.size * 0.65F, 28 + 100, 0.01);
    }
  EXPECT_EQ(bench.painter.all<toolkit::paint::Polyline>().size(), 11U);  // the ticks
}

TEST_F(FilesFigures, TheSaveFigureNamesBothSizesWithTheMapsFirst) {
  draw(3);
  const auto sizes = texts_starting("This game of");
  ASSERT_EQ(sizes.size(), 1U);
  // The same region id and word as the figure's own key, so this is the state the figure drew
  // from. It is a reference to it, which lets the count of builds at the end take in the second
  // draw.
  auto [demo, st] = state_for<fs::SaveFigureState>(
      states, toolkit::id(figure_region_id({tavro::help::FigureChapter::Files, 3}), "save"));
  const std::string with = i18n::units::size(st.size_with);
  const std::string without = i18n::units::size(st.size_without);
  EXPECT_LT(sizes[0].text.find(with), sizes[0].text.find(without)) << sizes[0].text;
  // The legend's second swatch 18 after the end of the first label.
  const auto first = texts_starting(i18n::tr("help-files-save-legend-game"));
  ASSERT_EQ(first.size(), 1U);
  // Font role and size must match what the legend is drawn with, or the expected place of the
  // swatch shifts.
  const float end =
      first[0].pos.x + bench.ui.measure_text(toolkit::FontRole::Body, first[0].text, 11).x;
  bool found = false;
  // Swatches are told from other filled rectangles by their rounding of 2 together with the left
  // edge.
  for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>())
    if (r.rounding == 2 && std::abs(r.rect.min.x - (end + 18)) < 0.01F) found = true;
  EXPECT_TRUE(found);
  // The same language draws from the same runs.
  draw(3);
  EXPECT_EQ(st.builds, 1U);
}

TEST_F(FilesFigures, TheCopyFigureFollowsTheReadersClicks) {
  bench.width = 900;  // the whole tree across: nothing scrolls
  draw(4);
  const toolkit::Id key =
      toolkit::id(figure_region_id({tavro::help::FigureChapter::Files, 4}), "clip");
  auto [demo, st] = state_for<fs::ClipFigureState>(states, key);
  ASSERT_TRUE(st.chosen);
  EXPECT_EQ(*st.chosen, demo.main_line[14]);
  // The chosen move, what follows it on the main line, and the whole variation. A main line of 40
  // entries with a variation of 5 would give 26 + 5 = 31.
  const std::size_t branch = demo.main_line.size() - 14 + demo.variation.size();
  EXPECT_EQ(
      texts(i18n::tr("help-files-clip-branch", {{"count", static_cast<std::int64_t>(branch)}})),
      1U);

  // A click on the game command: every position counted.
  const FigureContext ctx = context();
  // Leaves the bench's id alone and relies on the one set by the draw above, which is why the id
  // is asserted before the first tap.
  const auto body = [&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Files, 4}, r, ctx, states);
  };
  ASSERT_EQ(bench.id, figure_region_id({tavro::help::FigureChapter::Files, 4}));
  const std::string game = keymap::label(keymap::Action::CopySgf).name;
  const float branch_w =
      bench.ui
          .measure_text(toolkit::FontRole::Body, keymap::label(keymap::Action::CopySubtree).name)
          .x;
  // Aims at the second command by measuring the first one's label: from the panel's inner edge at
  // 28, past the label, then 30 more. A label 100 wide puts the click at x 158, y 36.
  bench.tap({28 + branch_w + 8 + 12 + 10, 28 + 8}, body);
  // Texts are read from the last frame painted, so one more frame is drawn to show the count for
  // the mode just clicked.
  bench.frame(body);
  EXPECT_EQ(st.mode, 1);
  const auto all = static_cast<std::int64_t>(demo.game.all_nodes().size());
  EXPECT_EQ(texts(i18n::tr("help-files-clip-game", {{"count", all}})), 1U);

  // A click on the real tree's root disc chooses the root (not "nothing").
  const auto tree_top = [&] {
    // The tree is an image to the access layer, without a node for each disc, so the root's place
    // comes from the layout's own geometry: the centre of column 0, row 0, moved in by the margin.
    // A tree that isn't found gives 0, 0, which the assertion on x then refuses.
    for (const auto& n : bench.ui.access().nodes()) {
      if (n.role != toolkit::Role::Image || n.name != i18n::tr("areas-tree")) continue;
      const app::tree_layout::Pt c =
          app::tree_layout::node_centre(0, 0, app::tree_layout::Orientation::Horizontal);
      return toolkit::Vec2{n.bounds.min.x + app::tree_layout::MARGIN + c.x,
                           n.bounds.min.y + app::tree_layout::MARGIN + c.y};
    }
    return toolkit::Vec2{0, 0};
  }();
  ASSERT_GT(tree_top.x, 0);
  bench.tap(tree_top, body);
  bench.frame(body);
  EXPECT_EQ(*st.chosen, demo.game.root());
  // Taken after the root was chosen, so only a rebuild caused by the repeated click would change
  // it.
  const std::size_t built = st.branch_builds;
  bench.tap(tree_top, body);  // the same node again: nothing rebuilt
  EXPECT_EQ(st.branch_builds, built);
}

TEST_F(FilesFigures, TheSearchFindsTheFiguresByTheirCaptions) {
  const auto of = [](std::uint8_t n) {
    return tavro::help::examples::figure_captions({tavro::help::FigureChapter::Files, n});
  };
  EXPECT_EQ(of(0), (std::vector<std::string>{i18n::tr("help-files-open-anim-drop"),
                                             i18n::tr("help-files-open-anim-replace"),
                                             i18n::tr("help-files-open-anim-lands")}));
  // A number past the chapter's figures gets the captions of figure 0, not an empty list.
  EXPECT_EQ(of(9), of(0));
  EXPECT_EQ(of(1).size(), 4U);
  EXPECT_EQ(of(2), fs::servers_captions());
  EXPECT_EQ(of(2).size(), 6U);
  EXPECT_NE(of(2)[0].find(i18n::tr("servers-add-source")), std::string::npos);
  EXPECT_EQ(of(5).size(), 5U);
  // A text that opens with a bracket is a message no language has.
  for (std::uint8_t n = 0; n < 6; ++n)
    for (const std::string& t : of(n)) EXPECT_FALSE(t.starts_with("[")) << int{n} << t;
}

TEST_F(FilesFigures, ALanguageChangeKeepsTheStoriesClocks) {
  const FigureContext ctx = context();
  const tavro::help::FigureId f{tavro::help::FigureChapter::Files, 2};
  const toolkit::Id clock = toolkit::id(figure_region_id(f), fs::SERVERS_CLOCK);
  // Puts the story's clock in place under the bench's id before it is moved.
  draw(2);
  FigureClock c = figure_clock(bench.ui, clock);
  // The middle of step 3, far from both ends, so a restarted clock can't be mistaken for a kept
  // one.
  c.time = 3.5 * STEP_WIDE;
  set_figure_clock(bench.ui, clock, c);
  i18n::set_languages({*i18n::LanguageId::parse("ja")});
  // Drawn with no time passing, so the frame itself doesn't move the clock and a difference could
  // only come from the language change.
  bench.frame([&](Region& r) { (void)draw_figure(f, r, ctx, states); }, 0.0);
  EXPECT_NEAR(figure_clock(bench.ui, clock).time, 3.5 * STEP_WIDE, 0.02);
}

// The opening story's picture follows from its clock alone, the analysis wash of its last step
// too: one moment of the story paints the same at any input time, and while the wash moves the
// story asks for its next frame at its own pace.
TEST_F(FilesFigures, TheOpeningStoryFollowsItsClockAloneAndMovesAtItsPace) {
  const tavro::help::FigureId f{tavro::help::FigureChapter::Files, 0};
  const toolkit::Id clock = toolkit::id(figure_region_id(f), fs::OPEN_CLOCK);
  // Paints figure 0 with its clock stopped at a story time while the window's input time is set
  // apart from it. The list of paint operations is returned as a copy, since the next frame
  // replaces the painter's.
  const auto held_at = [&](double story, double input) {
    bench.now = input;
    FigureClock c;
    c.time = story;
    c.held = true;
    set_figure_clock(bench.ui, clock, c);
    draw(0);
    return bench.painter.ops();
  };
  const auto first = held_at(5.5 * STEP_WIDE, 10.0);
  EXPECT_FALSE(bench.painter.all<toolkit::paint::Mesh>().empty());  // the wash
  EXPECT_EQ(held_at(5.5 * STEP_WIDE, 1234.5), first);
  // The counterpart that gives the equality above its meaning: a tenth of a step later the picture
  // differs, so it isn't simply a still one.
  EXPECT_NE(held_at(5.6 * STEP_WIDE, 1234.5), first);

  bench.draw_list = true;
  FigureClock moving;
  // A fifth into the last step, with the clock running this time, so the wash is on the move and a
  // next frame is due.
  moving.time = 5.2 * STEP_WIDE;
  set_figure_clock(bench.ui, clock, moving);
  draw(0);
  EXPECT_EQ(bench.repaint, FRAME_INTERVAL);
}

TEST_F(FilesFigures, NarrowAndOddPagesDrawEveryFigure) {
  const FigureContext ctx = context();
  for (const float width : {120.0F, 200.0F, 300.0F}) {
    bench.width = width;
    for (std::uint8_t n = 0; n < 6; ++n) {
      // Several frames, because a figure may size itself from the frame before; the texts are then
      // read from the last one.
      for (int k = 0; k < 3; ++k) draw(n);
      // A bracket alone is no fault, since the save figure paints the punctuation of its record as
      // texts of their own. Only a longer text closed by a bracket as well counts as a missing
      // message.
      for (const auto& t : texts_starting("["))
        if (t.text.size() > 2 && t.text.back() == ']')  // a message no language has
          ADD_FAILURE() << int{n} << " at " << width << ": " << t.text;
    }
  }
  (void)ctx;
}

TEST_F(FilesFigures, AFrameOfEachFigureIsCheap) {
  bench.width = 600;
  for (std::uint8_t n = 0; n < 6; ++n) {
    // One frame outside the timing builds what the figure keeps in its state, so the mean is that
    // of repeated frames.
    draw(n);
    constexpr int N = 200;
    double total = 0;
    for (int i = 0; i < N; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      draw(n);
      total +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double ms = total / N;
    // Printed in every build, while the limit of 2 ms is tested only where NDEBUG is defined:
    // without it the asserts and usual debug settings would make the time say little.
    std::printf("[ bench ] files figure %d: %.3f ms a frame (headless, with the bench's frame)\n",
                int{n}, ms);
#ifdef NDEBUG
    EXPECT_LT(ms, 2.0) << int{n};
#endif
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples
