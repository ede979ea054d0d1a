// The help window in the whole program's frame: opened by its key and by an area's help entry,
// read through its contents, history and search, and the buttons of its pages.
#include "ui/help/window.h"

#include <gtest/gtest.h>

#include <random>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::help {
namespace {

using keymap::Action;

class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    g.frames(2);
  }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  tavro::help::HelpState& state() { return g.ui_states().windows.help.help; }
  bool open() { return g.app().view().window_open(app::core::WindowId::Help); }
  void show() {
    g.press("F1");
    g.frames(3);
  }
  gui_testing::GuiHarness g;
};

TEST_F(HelpWindow, F1OpensTheWelcomeWithTheSearchFocusedAndAgainCloses) {
  show();
  ASSERT_TRUE(open());
  EXPECT_EQ(state().page, 0);
  EXPECT_TRUE(g.painted(tavro::help::page_title(0)));
  EXPECT_TRUE(state().search_had_focus);
  // Typing goes into the search box at once.
  g.type("ko");
  g.frames(2);
  EXPECT_EQ(state().query, "ko");
  g.press("F1");
  g.frames(2);
  EXPECT_FALSE(open());
}

TEST_F(HelpWindow, HistoryThroughTheContentsAndBack) {
  show();
  ASSERT_TRUE(g.click_text(tavro::help::page_title(1)));
  g.frames(2);
  EXPECT_EQ(state().page, 1);
  ASSERT_TRUE(g.click_text(tavro::help::page_title(2)));
  g.frames(2);
  EXPECT_EQ(state().page, 2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Back"));
  g.frames(2);
  EXPECT_EQ(state().page, 1);
  EXPECT_EQ(state().forward, (std::vector<tavro::help::PageId>{2}));
  EXPECT_TRUE(state().highlight_terms.empty());
  // Clicking the page shown changes no history.
  const auto back = state().back;
  ASSERT_TRUE(g.click_text(tavro::help::page_title(1)));
  g.frames(2);
  EXPECT_EQ(state().back, back);
  EXPECT_EQ(state().forward.size(), 1u);
}

TEST_F(HelpWindow, SearchOnceEnterOpensTheBestHitEscapeClears) {
  show();
  g.type("  ko  ");
  g.frames(3);
  EXPECT_EQ(state().searches, 1u);
  ASSERT_TRUE(state().results);
  EXPECT_EQ(state().results->query, "ko");
  g.type(" ");
  g.frames(2);
  EXPECT_EQ(state().searches, 1u);
  ASSERT_FALSE(state().results->hits.empty());
  const tavro::help::PageId best = state().results->hits.front().page;
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(state().page, best);
  EXPECT_EQ(state().highlight_terms, (std::vector<std::string>{"ko"}));
  // Escape while typing empties the box and brings the contents back.
  show();  // closes
  show();  // opens again, the search box focused
  g.type("engine");
  g.frames(2);
  EXPECT_EQ(state().query, "  ko   engine");
  g.press("Escape");
  g.frames(2);
  EXPECT_EQ(state().query, "");
  EXPECT_FALSE(state().results);
}

TEST_F(HelpWindow, ALanguageChangeRebuildsTheIndex) {
  show();
  g.type("engine");
  g.frames(2);
  EXPECT_EQ(state().index_builds, 1u);
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  g.frames(2);
  EXPECT_EQ(state().index_builds, 2u);
  EXPECT_EQ(state().searches, 2u);
}

// The contents list keeps its titles between frames; edited messages show in it at once.
TEST_F(HelpWindow, TheContentsFollowEditedMessages) {
  show();
  const std::string before = tavro::help::page_title(1);
  ASSERT_TRUE(g.painted(before));
  const std::string edited = "A review of one's own";
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      std::string(tavro::help::page_title_message(1)) + " = " + edited + "\n"}});
  g.frames(2);
  EXPECT_TRUE(g.painted(edited));
  EXPECT_FALSE(g.painted(before));
  i18n::set_overlay({});
  g.frames(2);
  EXPECT_TRUE(g.painted(before));
  EXPECT_FALSE(g.painted(edited));
}

TEST_F(HelpWindow, AnAreasHelpEntryOpensItsPanelsPage) {
  g.app().perform(Action::ShowHelp);
  g.app().layout().states_mut().area_frame.help_page = "help-title-panel-chart#1";
  g.frames(2);
  EXPECT_EQ(state().page, 42);
  EXPECT_FALSE(state().focus_search);
  // The same page asked for again after reading elsewhere is shown again.
  tavro::help::navigate(state(), 1);
  g.frames(2);
  g.app().layout().states_mut().area_frame.help_page = "help-title-panel-chart#2";
  g.frames(2);
  EXPECT_EQ(state().page, 42);
  // A request that names no page opens the welcome.
  g.app().layout().states_mut().area_frame.help_page = "help-title-nothing#3";
  g.frames(2);
  EXPECT_EQ(state().page, 0);
}

TEST_F(HelpWindow, APagesButtonRunsItsCommand) {
  show();
  tavro::help::navigate(state(), 71);  // its first block is the button of the Engine & Model window
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, keymap::label(Action::ShowEngineSetup).name));
  g.frames(2);
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::EngineSetup));
  EXPECT_EQ(state().page, 71);
}

TEST_F(HelpWindow, RandomInputNeverBreaksIt) {
  show();
  std::mt19937 rng(62);
  const char* keys[] = {"Escape", "Enter", "Tab", "Left", "Right", "Up", "Down", "F1", "Backspace"};
  // A hundred thousand events, twenty-five to a frame, as a flood of input arrives.
  for (int event = 0; event < 100'000; ++event) {
    switch (rng() % 5) {
      case 0:
        g.press(keys[rng() % std::size(keys)]);
        break;
      case 1:
        g.type(std::string(1, static_cast<char>('a' + rng() % 26)));
        break;
      case 2:
        g.click_at({static_cast<float>(rng() % 1500), static_cast<float>(rng() % 950)});
        break;
      case 3:
        g.wheel({0, static_cast<float>(static_cast<int>(rng() % 7) - 3)});
        break;
      default:
        g.move({static_cast<float>(rng() % 1500), static_cast<float>(rng() % 950)});
        break;
    }
    if (event % 25 != 24) continue;
    g.frame();
    ASSERT_LT(state().page, tavro::help::PAGE_COUNT);
  }
  EXPECT_LE(state().back.size(), tavro::help::HISTORY_LIMIT);
}

}  // namespace
}  // namespace tavro::ui::help
