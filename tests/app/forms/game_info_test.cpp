// The Game Info form: the edit between the fields and the game, following the game while nothing
// is pending, and what the edit does to the root (unknown RU kept, escapes written).
#include "app/forms/game_info.h"

#include <gtest/gtest.h>

#include <string>

#include "sgf/game_from_record.h"
#include "sgf/tree.h"

namespace tavro::app::forms::game_info {
namespace {

using game::TextChange;

// Fixes komi at 6.5 and leaves everything but black and result at the GameInfo defaults, so a
// difference that shows up in an edit comes from what the test typed into the form.
game::GameInfo info_with(std::optional<std::string> black, std::optional<std::string> result) {
  game::GameInfo i;
  i.black = std::move(black);
  i.result = std::move(result);
  i.komi = 6.5;
  return i;
}

// Each case loads the form from the info, overwrites the Black field and compares against that
// same info. The comparison works on trimmed text: "  Lee " against "Lee" is no change, while "
// Lee Sedol " over an absent PB gives set("Lee Sedol").
TEST(GameInfoDiff, FieldsAgainstProperties) {
  struct Case {
    std::string name;
    std::optional<std::string> property;  // PB in the game
    std::string field;                    // the Black field
    TextChange expected;
  };
  const Case cases[] = {
      {"unchanged", "Lee", "Lee", TextChange::keep()},
      {"spaces around the same", "Lee", "  Lee ", TextChange::keep()},
      {"a space into an empty field", std::nullopt, " ", TextChange::keep()},
      {"typed", std::nullopt, " Lee Sedol ", TextChange::set("Lee Sedol")},
      {"changed", "Lee", "Ke Jie", TextChange::set("Ke Jie")},
      {"cleared", "Lee", "", TextChange::remove()},
      {"cleared to spaces", "Lee", "   ", TextChange::remove()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto info = info_with(c.property, std::nullopt);
    GameInfoForm f;
    load(f, info);
    f.black = c.field;
    const auto edit = diff(f, info);
    // keep() in the table means that diff returns no edit at all, not an edit whose entries are
    // all keep.
    if (c.expected == TextChange::keep()) {
      EXPECT_FALSE(edit.has_value());
    } else {
      ASSERT_TRUE(edit.has_value());
      // Slot 0 of texts is the Black field; the other slots must stay keep, so typing one name
      // cannot rewrite another property. The order of texts matters to these tests: the sync test
      // below reads the result from slot 8.
      EXPECT_EQ(edit->texts[0], c.expected);
      for (std::size_t i = 1; i < edit->texts.size(); ++i)
        EXPECT_EQ(edit->texts[i], TextChange::keep());
      EXPECT_FALSE(edit->komi.has_value());
      EXPECT_FALSE(edit->rules.has_value());
    }
  }
}

TEST(GameInfoDiff, KomiAndRulesOnlyWhenChanged) {
  const auto info = info_with("Lee", "B+R");
  GameInfoForm f;
  load(f, info);
  EXPECT_FALSE(pending(f));
  f.komi = 7.5;
  auto edit = diff(f, info);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->komi, 7.5);
  EXPECT_FALSE(edit->rules.has_value());
  // Putting komi back to 6.5 takes it out of the next edit: diff compares values with the game and
  // does not record which fields were touched.
  f.komi = 6.5;
  f.rules = game::RuleSet{game::RuleSetKind::Chinese};
  edit = diff(f, info);
  ASSERT_TRUE(edit);
  EXPECT_FALSE(edit->komi.has_value());
  EXPECT_EQ(edit->rules, game::RuleSet{game::RuleSetKind::Chinese});
  EXPECT_TRUE(pending(f));
}

TEST(GameInfoSync, FollowsTheGameUnlessAChangeIsPending) {
  const auto first = info_with("Lee", "B+R");
  GameInfoForm f;
  // A new form counts as having nothing pending, so the first sync fills it.
  sync(f, first);
  EXPECT_EQ(f.black, "Lee");
  // The game changed underneath (an undo): the form follows.
  const auto undone = info_with("Lee", std::nullopt);
  sync(f, undone);
  EXPECT_EQ(f.result, "");
  // A pending change survives the next change of the game.
  f.black = "Cho";
  // A pending change holds back the whole form, not just the edited field: result stays empty
  // although the game has "B+R" again.
  sync(f, first);
  EXPECT_EQ(f.black, "Cho");
  EXPECT_EQ(f.result, "");
  ASSERT_TRUE(diff(f, first));
  // The held form now differs in the result too, so its empty field against "B+R" reads as a
  // removal.
  EXPECT_EQ(diff(f, first)->texts[8], TextChange::remove());
}

game::Game game_of(std::string_view ru) {
  game::PropertyList props;
  sgf::push_value(props, "GM", "1");
  sgf::push_value(props, "SZ", "19");
  sgf::push_value(props, "KM", "6.5");
  sgf::push_value(props, "RU", std::string(ru));
  sgf::push_value(props, "RE", "B+R");
  game::SgfNode root(std::move(props));
  return sgf::game_from_record::from_sgf_as_is(root).value();
}

// The "<absent>" marker keeps a missing property apart from one that is present with an empty
// value.
std::string root_value(const game::Game& g, std::string_view id) {
  const auto v = game::props::first_value(g.node(g.root()).properties, id);
  return v ? std::string(*v) : std::string("<absent>");
}

TEST(GameInfoApply, AKomiChangeKeepsAnUnknownRulesText) {
  auto g = game_of("Byo-yomi club rules");
  GameInfoForm f;
  load(f, g.info());
  f.komi = 7.5;
  f.result = "";
  // The C++ literal stands for one bracket and one backslash, the characters SGF text has to
  // escape. The node holds the plain text, so the check on PB below expects the same string back.
  f.black = "A ] and \\ back";
  auto edit = diff(f, g.info());
  ASSERT_TRUE(edit);
  ASSERT_TRUE(g.apply(game::Command(*edit)).has_value());
  // The form's rules were not changed, so the edit carries none and RU keeps its text although KM
  // in the same root is rewritten.
  EXPECT_EQ(root_value(g, "RU"), "Byo-yomi club rules");
  EXPECT_EQ(root_value(g, "KM"), "7.5");
  EXPECT_EQ(root_value(g, "RE"), "<absent>");
  EXPECT_EQ(root_value(g, "PB"), "A ] and \\ back");
  // The form loaded again shows what the game now holds, and nothing is pending.
  load(f, g.info());
  EXPECT_FALSE(diff(f, g.info()).has_value());
}

TEST(GameInfoApply, LongAndRightToLeftTextsGoThroughUnchanged) {
  auto g = game_of("Japanese");
  GameInfoForm f;
  load(f, g.info());
  // 1 << 20 is 1,048,576 bytes, enough to show a length limit or a cut anywhere between the field
  // and the game.
  const std::string long_text(1 << 20, 'x');
  f.event = long_text;
  f.place = "\u05ea\u05dc \u05d0\u05d1\u05d9\u05d1";  // right to left
  auto edit = diff(f, g.info());
  ASSERT_TRUE(edit);
  ASSERT_TRUE(g.apply(game::Command(*edit)).has_value());
  EXPECT_EQ(g.info().event, long_text);
  EXPECT_EQ(g.info().place, f.place);
}

}  // namespace
}  // namespace tavro::app::forms::game_info
