// The keys of the four questions, the replace question's lines and the notices of a cancel.
#include "app/forms/questions.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "i18n/localizer.h"

namespace tavro::app::forms {
namespace {

using K = QuestionKey;

// Tests that compare wording call this first, so they do not depend on the language an earlier
// test left set.
void use_english() { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }

// Enter answers only from the top-most question with no popup and no field being edited; Escape
// also while its field is being edited (one press cancels).
TEST(QuestionKeys, AnswerOnlyFromTheTopMostQuestionWithoutFocusOrPopup) {
  struct Case {
    KeyContext context;
    bool enter;
    bool escape;
  };
  // The four flags are, in order, top-most, popup open, field being edited and already answered by
  // a button. They are filled by position, so swapping two fields of KeyContext would still
  // compile and change what these rows mean.
  const Case cases[] = {
      {{true, false, false, false}, true, true},
      {{false, false, false, false}, false, false},  // another modal is above it
      {{true, true, false, false}, false, false},    // a popup is open
      {{true, false, true, false}, false, true},     // a text field has the keyboard
      {{true, false, false, true}, false, false},    // a button answered on this frame
  };
  // The two checks differ in the third flag alone: while a text field has the keyboard Enter
  // belongs to the field, but Escape still cancels.
  for (const auto& c : cases) {
    EXPECT_EQ(keys_allowed(c.context), c.enter);
    EXPECT_EQ(escape_allowed(c.context), c.escape);
  }
}

TEST(QuestionKeys, EachQuestionMapsEscapeAndEnter) {
  EXPECT_EQ(quit_key(K::Enter), quit::QuitAnswer::SaveAndQuit);
  EXPECT_EQ(quit_key(K::Escape), quit::QuitAnswer::Cancel);
  EXPECT_EQ(quit_key(K::None), quit::QuitAnswer::None);
  // The second argument decides what Enter means: with true it saves first, with false it replaces
  // at once.
  EXPECT_EQ(replace_key(K::Enter, true), ReplaceAnswer::SaveFirst);
  EXPECT_EQ(replace_key(K::Enter, false), ReplaceAnswer::Replace);
  EXPECT_EQ(replace_key(K::Escape, true), ReplaceAnswer::Cancel);
  EXPECT_EQ(replace_key(K::None, true), ReplaceAnswer::None);
  // Enter and Escape both keep, so no key in this mapping discards anything.
  EXPECT_EQ(discard_key(K::Enter), DiscardAnswer::Keep);
  EXPECT_EQ(discard_key(K::Escape), DiscardAnswer::Keep);
  EXPECT_EQ(discard_key(K::None), DiscardAnswer::None);
  EXPECT_EQ(layout_key(K::Enter, "My layout"), StandardLayoutAnswer::SaveAndSwitch);
  // Enter needs a name that is not blank after trimming; otherwise the question stays open. Escape
  // does not look at the name.
  EXPECT_EQ(layout_key(K::Enter, "   "), StandardLayoutAnswer::None);
  EXPECT_EQ(layout_key(K::Enter, ""), StandardLayoutAnswer::None);
  EXPECT_EQ(layout_key(K::Escape, "My layout"), StandardLayoutAnswer::Cancel);
  EXPECT_EQ(layout_name("  Mine \t"), "Mine");
}

// A game of 12 nodes whose main line has 11 (the root and 10 moves), a variation of one move.
game::Game twelve_nodes() {
  // The moves run along one row from a1-side point {0, 0} to {9, 0} in alternating colours, each
  // played from the node of the one before. That gives the root plus 10 nodes, and the branch
  // makes 12.
  auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  game::NodeKey at = g.root();
  std::optional<game::NodeKey> second;
  for (std::uint8_t i = 0; i < 10; ++i) {
    auto played = g.apply(game::PlayMove{at, i % 2 == 0 ? game::Color::Black : game::Color::White,
                                         game::Point{i, 0}});
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns a game.
    EXPECT_TRUE(played.has_value());
    // show is the node the move led to; the next move has to start there to extend the line.
    at = played->show;
    if (i == 1) second = at;
  }
  // Played from the parent of the second move, the new White move becomes its sibling. It adds a
  // node but leaves the main line at 10 moves.
  auto branch = g.apply(game::PlayMove{*g.parent(*second), game::Color::White, game::Point{5, 5}});
  EXPECT_TRUE(branch.has_value());
  return g;
}

TEST(ReplaceLines, CountsNodesAndMainLineMovesOverEdits) {
  use_english();
  const auto g = twelve_nodes();
  // The first number counts all nodes including the root and the variation, the second just the
  // moves of the main line.
  EXPECT_EQ(game_size(g), (GameSize{12, 10}));
  const auto lines = replace_lines(std::string("This game has unsaved changes."), g, {},
                                   files::incoming::File{"/games/twelve.sgf"});
  // Stops the test when a line is missing, since the checks below index into the vector.
  ASSERT_EQ(lines.size(), 2u);
  // The text about unsaved changes comes before the question, unaltered.
  EXPECT_EQ(lines[0], "This game has unsaved changes.");
  EXPECT_NE(lines[1].find("/games/twelve.sgf"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("12 nodes, 10 moves"), std::string::npos) << lines[1];
}

TEST(ReplaceLines, ARootAloneIsOneNodeAndNoMoves) {
  use_english();
  const auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  // The root counts as a node but not as a move. A single node also has its own wording, "one
  // node", where the twelve-node game shows a number.
  EXPECT_EQ(game_size(g), (GameSize{1, 0}));
  const auto lines = replace_lines(std::nullopt, g, {}, files::incoming::Paste{});
  // Without unsaved changes or warnings there is just the question itself.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("one node, 0 moves"), std::string::npos) << lines[0];
}

TEST(ReplaceLines, SalvagedPasteShowsItsWarningsAndArrivalsTheirPrompt) {
  use_english();
  const auto g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  // A paste that was read with problems puts its warning in front of the question, giving two
  // lines.
  auto lines = replace_lines(std::nullopt, g, {"a bad point"}, files::incoming::Paste{});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("a bad point"), std::string::npos);
  // Warnings of a file are not shown here.
  EXPECT_EQ(replace_lines(std::nullopt, g, {"x"}, files::incoming::File{"a.sgf"}).size(), 1u);
  // A new game has a fixed question with no size in it, so the whole text can be compared.
  lines = replace_lines(std::nullopt, g, {}, files::incoming::New{});
  EXPECT_EQ(lines, std::vector<std::string>{"Replace the open game with a new game?"});
  lines = replace_lines(std::nullopt, g, {}, files::incoming::Server{"Fox", "Lee", "Ke"});
  EXPECT_NE(lines[0].find("Lee vs Ke from Fox"), std::string::npos) << lines[0];
  // Covers the lines of the server game, as lines was assigned again just above.
  for (const auto& line : lines) EXPECT_EQ(line.find('['), std::string::npos) << line;
}

// A notice is a message key and an argument. File, Server and Training share the key and the
// argument "open", and Paste differs by its argument. New and Recovery have keys of their own and
// an empty argument.
TEST(ReplaceLines, CancelNoticeByArrival) {
  EXPECT_EQ(cancel_notice(files::incoming::Paste{}),
            (CancelNotice{"files-replace-canceled", "paste"}));
  EXPECT_EQ(cancel_notice(files::incoming::File{"a.sgf"}),
            (CancelNotice{"files-replace-canceled", "open"}));
  EXPECT_EQ(cancel_notice(files::incoming::Server{}),
            (CancelNotice{"files-replace-canceled", "open"}));
  EXPECT_EQ(cancel_notice(files::incoming::Training{}),
            (CancelNotice{"files-replace-canceled", "open"}));
  EXPECT_EQ(cancel_notice(files::incoming::New{}),
            (CancelNotice{"files-replace-new-canceled", {}}));
  EXPECT_EQ(cancel_notice(files::incoming::Recovery{}),
            (CancelNotice{"files-replace-recovery-canceled", {}}));
}

}  // namespace
}  // namespace tavro::app::forms
