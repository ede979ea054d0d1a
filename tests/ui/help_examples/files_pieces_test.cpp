// The Files chapter's pieces without a window: the mock File menu, the tree's edges as points,
// the keys kept in tree order, the coloured text laid out with a fixed advance, the typed name,
// the table rows a height shows, and the save and copy figures' states (what they rebuild).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "i18n/localizer.h"
#include "keymap/menu.h"
#include "ui/help_examples/files/mocks.h"
#include "ui/help_examples/files/scene.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::files_figures {
namespace {

using keymap::Action;

class FilesPieces : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  FilesColours colours{{1, 1, 1, 255}, {2, 2, 2, 255},   {3, 3, 3, 255}, {4, 4, 4, 255},
                       {5, 5, 5, 255}, {6, 6, 6, 255},   {7, 7, 7, 255}, {8, 8, 8, 255},
                       {9, 9, 9, 255}, {10, 10, 10, 255}};
  // Every character 6 wide at any size.
  kit::TextWidth fixed = [](std::string_view t, float) {
    std::size_t n = 0;
    for (const char c : t)
      if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++n;
    return 6.0F * static_cast<float>(n);
  };
};

TEST_F(FilesPieces, TheFileMenuRowsCarryTheUsersKeys) {
  const keymap::Keymap bound = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const keymap::Keymap unbound =
      keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {{"open", {}}});
  const auto items = keymap::menu(keymap::MenuId::File).rows;
  const auto rows = menu_rows(items, bound, false);
  const auto bare = menu_rows(items, unbound, false);
  ASSERT_EQ(rows.size(), bare.size());
  std::size_t commands = 0, separators = 0;
  for (const auto& item : items) {
    commands += item.kind == keymap::MenuItem::Kind::Command;
    separators += item.kind == keymap::MenuItem::Kind::Separator;
  }
  // Submenus (Open Recent) are left out; commands and separators stay in order.
  EXPECT_EQ(rows.size(), commands + separators);
  EXPECT_FLOAT_EQ(menu_height(rows),
                  8 + 17 * static_cast<float>(commands) + 7 * static_cast<float>(separators));
  const auto open =
      std::ranges::find_if(rows, [](const auto& r) { return r.action == Action::Open; });
  const auto open_bare =
      std::ranges::find_if(bare, [](const auto& r) { return r.action == Action::Open; });
  ASSERT_NE(open, rows.end());
  EXPECT_EQ(open->label, keymap::label(Action::Open).name);
  EXPECT_FALSE(open->chord.empty());
  EXPECT_TRUE(open_bare->chord.empty());  // no key: no chord text, the label stays
  EXPECT_EQ(open_bare->label, open->label);
  EXPECT_EQ(menu_bar_titles(5).size(), 5U);
  EXPECT_EQ(menu_bar_titles(5).front(), keymap::menu_title(keymap::MenuId::File));
  EXPECT_EQ(menu_bar_titles(50).size(), keymap::MENUS.size());
}

TEST_F(FilesPieces, EdgesWithAnEndMissingAreDropped) {
  const game::NodeKey a{0, 0}, b{1, 0}, c{2, 0}, lost{9, 3};
  const NodePoints points{{a, {1, 2}}, {b, {3, 4}}, {c, {5, 6}}};
  const std::vector<std::pair<game::NodeKey, game::NodeKey>> edges{{a, b}, {b, lost}, {b, c}};
  std::vector<std::pair<toolkit::Vec2, toolkit::Vec2>> drawn;
  for (const auto& [from, to] : edges)
    if (const auto e = edge_points(points, from, to)) drawn.push_back(*e);
  ASSERT_EQ(drawn.size(), 2U);
  EXPECT_EQ(drawn[0].first, (toolkit::Vec2{1, 2}));
  EXPECT_EQ(drawn[1].second, (toolkit::Vec2{5, 6}));
  EXPECT_FALSE(edge_points(points, lost, a));
  // keys_in keeps the list's order, not the set's.
  const std::vector<game::NodeKey> order{c, a, lost, b};
  EXPECT_EQ(keys_in(order, {a, b, c}), (std::vector<game::NodeKey>{c, a, b}));
  EXPECT_TRUE(keys_in(order, {}).empty());
}

TEST_F(FilesPieces, StyledTextWrapsAndColoursByStyle) {
  const toolkit::Color hl{100, 0, 0, 255};
  const std::vector<SgfRun> runs{
      {";", RunStyle::Punctuation},  {"TVA", RunStyle::SavedProperty},
      {"[", RunStyle::Punctuation},  {"abcdefghij", RunStyle::SavedValue},
      {"\n", RunStyle::Punctuation}, {"B", RunStyle::Property}};
  // 30 wide: five characters a line.
  const StyledText t = styled_layout(runs, colours, hl, 30, fixed);
  std::string all;
  for (const auto& p : t.pieces) {
    EXPECT_LE(p.at.x + fixed(p.text, STYLED_SIZE), 30.0F) << p.text;
    all += p.text;
  }
  EXPECT_EQ(all, ";TVA[abcdefghijB");
  EXPECT_EQ(t.pieces.front().colour, colours.weak);
  EXPECT_EQ(t.pieces[1].colour, hl);
  EXPECT_EQ(t.pieces.back().colour, colours.strong);
  EXPECT_EQ(t.pieces.back().at.x, 0.0F);  // the line break starts a line
  EXPECT_GT(t.height, 3 * STYLED_SIZE);
  EXPECT_EQ(run_colour(RunStyle::SavedValue, colours, hl), toolkit::scaled(hl, 0.85F));
  EXPECT_EQ(run_colour(RunStyle::SizeNote, colours, hl), colours.weak);
  EXPECT_TRUE(styled_layout({}, colours, hl, 30, fixed).empty());
  EXPECT_EQ(styled_layout({}, colours, hl, 30, fixed).height, 0.0F);
  // A width of nothing or not a number still lays every character out, one a line.
  for (const float w : {0.0F, -5.0F, std::nanf("")}) {
    const StyledText odd = styled_layout(runs, colours, hl, w, fixed);
    std::string text;
    for (const auto& p : odd.pieces) text += p.text;
    EXPECT_EQ(text, ";TVA[abcdefghijB");
  }
}

TEST_F(FilesPieces, TheNameIsTypedInTheFirstHalfOfTheStep) {
  struct Case {
    std::string_view name;
    float phase;
    std::string_view typed;
  };
  for (const Case& c :
       {Case{"Mira", 0, ""}, Case{"Mira", 0.25F, "Mi"}, Case{"Mira", 0.2F, "Mi"},
        Case{"Mira", 0.5F, "Mira"}, Case{"Mira", 0.99F, "Mira"}, Case{"Miró", 0.4F, "Miró"},
        Case{"三好", 0.2F, "三"}, Case{"", 0.7F, ""}, Case{"Mira", std::nanf(""), ""}})
    EXPECT_EQ(typed_name(c.name, c.phase), c.typed) << c.name << " " << c.phase;
}

TEST_F(FilesPieces, ServerTablesShowTheRowsTheirHeightHolds) {
  struct Case {
    float height;
    std::size_t rows;
  };
  for (const Case& c : {Case{0, 0}, Case{29, 0}, Case{30, 1}, Case{49, 2}, Case{200, 4}})
    EXPECT_EQ(games_rows_shown({{0, 0}, {100, c.height}}), c.rows) << c.height;
  // The sample player plays in every game, Black in rows 0 and 2, White in 1 and 3.
  for (std::size_t k = 0; k < SAMPLE_GAMES.size(); ++k)
    EXPECT_EQ((k % 2 == 0 ? SAMPLE_GAMES[k].black : SAMPLE_GAMES[k].white), SAMPLE_PLAYER) << k;
  EXPECT_TRUE(SAMPLE_GAMES[0].file.empty());
}

TEST_F(FilesPieces, TheSaveFigureIsBuiltOncePerLanguage) {
  const Demo demo = demo::sample_game();
  SaveFigureState st;
  update_save(st, demo, "en");
  update_save(st, demo, "en");
  EXPECT_EQ(st.builds, 1U);
  EXPECT_GT(st.size_with, st.size_without);  // the maps are the larger part
  EXPECT_EQ(st.size_with, sample_record_text(demo, true).size());
  const std::string without = sample_record_text(demo, false);
  EXPECT_NE(without.find("TVN[kata1-b18c384nbt]"), std::string::npos) << without.substr(0, 200);
  // The runs tell the analysis apart from the game.
  EXPECT_TRUE(std::ranges::any_of(st.runs, [](const SgfRun& r) {
    return r.style == RunStyle::SavedProperty && r.text == "TVA";
  }));
  update_save(st, demo, "ja");
  EXPECT_EQ(st.builds, 2U);
}

TEST_F(FilesPieces, TheCopyFigureRebuildsOnlyWhatChanged) {
  const Demo demo = demo::sample_game();
  ClipFigureState st;
  ClipMarks m = update_clip(st, demo, "en");
  ASSERT_TRUE(st.chosen);
  EXPECT_EQ(*st.chosen, demo.main_line[14]);
  EXPECT_EQ(st.layouts, 1U);
  EXPECT_EQ(st.game_builds, 1U);
  EXPECT_EQ(st.branch_builds, 1U);
  // The branch from move 14: the rest of the main line and the variation.
  const std::size_t rest = demo.main_line.size() - 14 + demo.variation.size();
  EXPECT_EQ(m.copied, rest);
  EXPECT_EQ(m.marked.size(), rest);

  // The same move again rebuilds nothing.
  m = update_clip(st, demo, "en");
  EXPECT_EQ(st.branch_builds, 1U);
  EXPECT_EQ(st.game_builds, 1U);
  EXPECT_EQ(st.layouts, 1U);

  // Copy SGF takes every node; the text shown is the whole game's.
  st.mode = 1;
  m = update_clip(st, demo, "en");
  EXPECT_EQ(m.copied, demo.game.all_nodes().size());
  EXPECT_EQ(m.marked.size(), st.tree_layout->nodes.size());
  EXPECT_EQ(st.branch_builds, 1U);

  // The root with Copy Branch counts as much as the whole game; a leaf counts one.
  st.mode = 0;
  st.chosen = demo.game.root();
  EXPECT_EQ(update_clip(st, demo, "en").copied, demo.game.all_nodes().size());
  EXPECT_EQ(*st.chosen, demo.game.root());  // the root is a choice, not "nothing chosen"
  st.chosen = demo.main_line.back();
  EXPECT_EQ(update_clip(st, demo, "en").copied, 1U);
  EXPECT_EQ(st.branch_builds, 3U);
  EXPECT_EQ(i18n::tr("help-files-clip-branch", {{"count", 1}}),
            "This position alone, without analysis.");

  // Another language rebuilds the whole game's text, keeping the move and the command.
  st.mode = 1;
  (void)update_clip(st, demo, "ja");
  EXPECT_EQ(st.game_builds, 2U);
  EXPECT_EQ(*st.chosen, demo.main_line.back());
  EXPECT_EQ(st.mode, 1);
}

TEST_F(FilesPieces, AShortGameStartsTheCopyFigureOnItsLastMove) {
  Demo demo = demo::sample_game();
  demo.main_line.resize(6);
  EXPECT_EQ(clip_default(demo), demo.main_line.back());
}

TEST_F(FilesPieces, SgfRunsOfTheSampleRecordAreQuick) {
  const std::string text = sample_record_text(demo::sample_game(), true);
  constexpr int N = 200;
  const auto t0 = std::chrono::steady_clock::now();
  std::size_t n = 0;
  for (int i = 0; i < N; ++i) n += sgf_runs(text, 20).size();
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / N;
  std::printf("[ bench ] sgf_runs of the sample record (%zu bytes): %.1f us\n", text.size(), us);
  EXPECT_GT(n, 0U);
#ifdef NDEBUG
  EXPECT_LT(us, 100.0);
#endif
}

}  // namespace
}  // namespace tavro::ui::help_examples::files_figures
