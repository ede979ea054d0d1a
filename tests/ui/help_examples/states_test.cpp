// The figure state cache: one type a key, the sample material built once a language, and every
// state dropped with a change of language.
#include "ui/help_examples/states.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::ui::help_examples {
namespace {

struct A {
  int value = 7;
};
struct B {
  std::string text = "fresh";
};

class States : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  // A cache whose Demo is the real one; its builds are counted by the cache.
  ExampleStates states;
};

TEST_F(States, OneKeyHoldsOneTypeAnotherTypeStartsFresh) {
  state_for<A>(states, 1).state.value = 99;
  EXPECT_EQ(state_for<A>(states, 1).state.value, 99);
  EXPECT_EQ(state_for<B>(states, 1).state.text, "fresh");
  state_for<B>(states, 1).state.text = "changed";
  EXPECT_EQ(state_for<A>(states, 1).state.value, 7);
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(States, TwoKeysKeepTwoStates) {
  state_for<A>(states, 1).state.value = 1;
  state_for<A>(states, 2).state.value = 2;
  EXPECT_EQ(state_for<A>(states, 1).state.value, 1);
  EXPECT_EQ(state_for<A>(states, 2).state.value, 2);
}

TEST_F(States, TheDemoIsBuiltOnceALanguage) {
  const Demo& first = shared_demo(states);
  (void)state_for<A>(states, 5);
  (void)state_for<B>(states, 6);
  EXPECT_EQ(&shared_demo(states), &first);
  EXPECT_EQ(states.demo_builds(), 1u);
  EXPECT_EQ(states.language(), "en");
  EXPECT_EQ(states.size(), 3u);  // the reserved entry of shared_demo too
}

TEST_F(States, ALanguageChangeDropsTheStatesAndRebuildsTheDemo) {
  state_for<A>(states, 1).state.value = 99;
  ASSERT_EQ(states.demo_builds(), 1u);
  i18n::set_languages({*i18n::LanguageId::parse("ja"), *i18n::LanguageId::parse("en")});
  EXPECT_EQ(state_for<A>(states, 1).state.value, 7);
  EXPECT_EQ(states.demo_builds(), 2u);
  EXPECT_EQ(states.size(), 1u);
  // The same language again: nothing is rebuilt.
  (void)state_for<A>(states, 1);
  EXPECT_EQ(states.demo_builds(), 2u);
}

TEST_F(States, AChangeOfTheUsersMessagesDropsThemToo) {
  state_for<A>(states, 1).state.value = 99;
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), "help-demo-title-better = Much better\n"}});
  EXPECT_EQ(state_for<A>(states, 1).state.value, 7);
  EXPECT_EQ(states.demo_builds(), 2u);
  EXPECT_EQ(states.demo().game.node(states.demo().variation[0]).name(), "Much better");
  i18n::set_overlay({});
}

TEST_F(States, TheFactoryIsWhatBuildsIt) {
  int built = 0;
  ExampleStates counted([&] {
    ++built;
    return demo::sample_game();
  });
  (void)shared_demo(counted);
  (void)shared_demo(counted);
  (void)state_for<A>(counted, 3);
  EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace tavro::ui::help_examples
