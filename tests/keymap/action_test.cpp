/*
 * Checks that a command's position, stored id, message id, icon and label agree with one another.
 * The table tests walk ALL_ACTIONS, going from an action to its id and back, and from the id to
 * the message that holds its words. The label tests then change the language and the edited
 * messages and compare the words label returns. Those two settings outlive a test, so the
 * ActionLabel fixture puts them back.
 */
#include "keymap/action.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/localizer.h"
#include "support/language_steps.h"

namespace tavro::keymap {
namespace {

// Changes underscores only, so digits and letters of an id reach the message id as they are:
// step_forward_10 gives step-forward-10.
std::string kebab(std::string_view id) {
  std::string out(id);
  for (char& c : out) {
    if (c == '_') c = '-';
  }
  return out;
}

TEST(ActionTable, EveryIdRoundTripsAndIsUnique) {
  std::set<std::string_view> ids;
  for (std::size_t i = 0; i < ACTION_COUNT; ++i) {
    const Action action = ALL_ACTIONS[i];
    // The index must be the position in ALL_ACTIONS; the icon test below picks its commands by
    // that number.
    EXPECT_EQ(index_of(action), i);
    const std::string_view id = name(action);
    // insert reports false for an id already in the set, which is how a repeat is found.
    EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(action_from_id(id), action) << id;
    // Limits ids to characters that kebab can turn into a message id by swapping underscores
    // alone.
    for (char c : id)
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << id;
  }
  // A new command changes this count, and the last index below, which is one less: 123.
  EXPECT_EQ(ids.size(), 124u);
  EXPECT_EQ(name(Action::StepForward), "step_forward");
  EXPECT_EQ(name(Action::ActualSize), "actual_size");
  EXPECT_EQ(index_of(Action::ActualSize), 123u);
}

TEST(ActionTable, MessageIdIsTheKebabIdExceptFullScreen) {
  for (Action action : ALL_ACTIONS) {
    // The one command whose message id can't be worked out from its id; the rule would give
    // menu-toggle-fullscreen. Its actual pair is pinned after the loop.
    if (action == Action::ToggleFullscreen) continue;
    EXPECT_EQ(message_id(action), "menu-" + kebab(name(action)));
  }
  EXPECT_EQ(name(Action::ToggleFullscreen), "toggle_fullscreen");
  EXPECT_EQ(message_id(Action::ToggleFullscreen), "menu-full-screen");
  EXPECT_EQ(message_id(Action::StepForward10), "menu-step-forward-10");
}

TEST(ActionTable, StoredIdsParseExactly) {
  struct Case {
    std::string_view text;
    std::optional<Action> expected;
  };
  // Stored ids are matched whole: other case, a hyphen, a space at the end, the empty text or a
  // message id finds no command instead of a near one.
  const Case cases[] = {
      {"step_forward", Action::StepForward}, {"Step_forward", std::nullopt},
      {"STEP_FORWARD", std::nullopt},        {"step-forward", std::nullopt},
      {"step_forward ", std::nullopt},       {"", std::nullopt},
      {"menu-step-forward", std::nullopt},   {"toggle_fullscreen", Action::ToggleFullscreen},
      {"full_screen", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(action_from_id(c.text), c.expected) << c.text;
}

TEST(ActionTable, IconsOfTheCommandsWithout) {
  std::size_t without = 0;
  for (Action action : ALL_ACTIONS) {
    const std::size_t i = index_of(action);
    // These are positions in ALL_ACTIONS, so a command put in or moved ahead of them shifts the
    // ranges, and they must be changed along with the table.
    const bool expect_none =
        (i >= 15 && i <= 18) || (i >= 23 && i <= 29) || i == 71 || (i >= 81 && i <= 97) || i == 105;
    EXPECT_EQ(!has_icon(action), expect_none) << name(action);
    if (!has_icon(action)) ++without;
  }
  // One term for each range above: 15 to 18 is 4, 23 to 29 is 7, 81 to 97 is 17, and 71 and 105
  // stand alone, 30 in total.
  EXPECT_EQ(without, 4u + 7u + 1u + 17u + 1u);
  EXPECT_EQ(icon_name(Action::ShowTranslate), "Label");
  EXPECT_EQ(icon_name(Action::CopySgf), icon_name(Action::CopySubtree));
  EXPECT_EQ(icon_name(Action::ResetView), "Undo");
  for (Action a : {Action::ResetLayout, Action::LayoutSimple, Action::LayoutAdvanced,
                   Action::LayoutDeveloper}) {
    EXPECT_EQ(icon_name(a), "Layout");
  }
}

class ActionLabel : public ::testing::Test {
 protected:
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

// The user's own edited messages (the overlay) take the place of the shipped ones, per language.
TEST_F(ActionLabel, EditedMessagesWinInTheirLanguage) {
  const auto en = *i18n::LanguageId::parse("en");
  const auto de = *i18n::LanguageId::parse("de");
  i18n::set_overlay({{en, "menu-zoom-in = Bigger\n    .description = Larger\n"}});
  i18n::set_languages({en});
  EXPECT_EQ(label(Action::ZoomIn).name, "Bigger");
  EXPECT_EQ(label(Action::ZoomIn).description, "Larger");
  // An edit touches only the message it names: ZoomOut keeps its shipped name.
  EXPECT_EQ(label(Action::ZoomOut).name, "Zoom Out");
  // Under German the shipped German text comes before an English edit.
  i18n::set_languages({de});
  const Label german = label(Action::ZoomIn);
  EXPECT_NE(german.name, "Bigger");
  EXPECT_NE(german.name, "Zoom In");
  // A German edit of the name alone leaves the description to the next in the chain.
  i18n::set_overlay({{de, "menu-zoom-in = Groesser\n"}});
  EXPECT_EQ(label(Action::ZoomIn).name, "Groesser");
  // A message found nowhere in the chain would show as its id in brackets, so a leading bracket
  // means the description was lost along with the edited name.
  EXPECT_FALSE(label(Action::ZoomIn).description.starts_with("["));
}

// A command's words are kept for each language: after each change they are the messages' own.
TEST_F(ActionLabel, KeptWordsFollowEveryChangeOfLanguageOrEdit) {
  // Order matters: an edit is followed by another edit of the same message and then by none, so
  // words kept from an earlier step would show in a later one.
  const testing::LanguageStep steps[] = {
      {"English", "en", nullptr},
      {"asked again", "en", nullptr},
      {"Japanese", "ja", nullptr},
      {"an edit in Japanese", "ja", "menu-step-forward = Susumu\n    .description = Ippo\n"},
      {"another edit", "ja", "menu-step-forward = Tsugi\n"},
      {"edits dropped", "ja", ""},
      {"German", "de", nullptr},
      {"English again", "en", nullptr},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    testing::take_step(s);
    // Only StepForward is edited in these steps; the other two follow the language alone.
    for (Action a : {Action::StepForward, Action::ZoomIn, Action::GoEnd}) {
      const std::string message(message_id(a));
      // label must match a fresh lookup of the same message, so the test holds whatever the
      // translations say.
      EXPECT_EQ(label(a).name, i18n::tr(message));
      EXPECT_EQ(label(a).description, i18n::tr(message + ".description"));
    }
  }
}

}  // namespace
}  // namespace tavro::keymap
