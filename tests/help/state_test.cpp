// The help window's state machine: history, requests from the App and the search refresh.
#include "help/state.h"

#include <gtest/gtest.h>

namespace tavro::help {
namespace {

TEST(History, BackForwardAndALinkEmptiesForward) {
  HelpState s;
  navigate(s, 10);  // A
  navigate(s, 20);  // B
  // Traced from page 0: the two visits leave back as {0, 10}. Going back then pops 10 into view
  // and pushes 20 onto forward.
  EXPECT_TRUE(go_back(s));
  EXPECT_EQ(s.page, 10);
  EXPECT_EQ(s.forward, (std::vector<PageId>{20}));
  EXPECT_TRUE(s.highlight_terms.empty());
  navigate(s, 30);  // C through a link
  EXPECT_TRUE(s.forward.empty());
  EXPECT_EQ(s.back, (std::vector<PageId>{0, 10}));
  EXPECT_FALSE(go_forward(s));
}

TEST(History, TheSamePageAddsNothingButScrollsToTop) {
  HelpState s;
  navigate(s, 5);
  s.scroll_to_top = false;
  navigate(s, 5);
  EXPECT_EQ(s.back, (std::vector<PageId>{0}));
  EXPECT_TRUE(s.scroll_to_top);
}

TEST(History, IsCappedAndRejectsBytesPastTheLastPage) {
  HelpState s;
  // The pages run 1 to 80 and wrap, so neighbouring calls never name the same page and every call
  // adds to the history.
  for (int i = 0; i < 500; ++i) navigate(s, static_cast<PageId>(1 + i % 80));
  EXPECT_EQ(s.back.size(), HISTORY_LIMIT);
  navigate(s, 255);
  EXPECT_EQ(s.page, 0);
  // Calls that find back empty must leave forward alone, and forward has to obey the same cap.
  for (int i = 0; i < 500; ++i) go_back(s);
  EXPECT_EQ(s.forward.size(), HISTORY_LIMIT);
}

TEST(History, SearchResultMarksTheQueryWords) {
  HelpState s;
  // The ideographic space U+3000 splits words just as an ASCII space does, and the letter case
  // survives.
  s.query = "  ko\u3000Fight ";
  open_page(s, 12);
  EXPECT_EQ(s.highlight_terms, (std::vector<std::string>{"ko", "Fight"}));
  EXPECT_EQ(s.page, 12);
}

TEST(Requests, ToggleFocusesTheSearchAndShowPageDoesNot) {
  HelpState s;
  // Put an index in place first, so the check below proves that opening the window drops it.
  s.index = IndexCache{};
  apply(s, Request{Request::Kind::Toggle, 0, false});
  EXPECT_TRUE(s.focus_search);
  EXPECT_FALSE(s.index);
  EXPECT_EQ(s.page, 0);
  apply(s, Request{Request::Kind::ShowPage, 41, true});
  EXPECT_FALSE(s.focus_search);
  EXPECT_EQ(s.page, 41);
  apply(s, Request{Request::Kind::ShowPage, 255, true});
  EXPECT_EQ(s.page, 0);
}

TEST(Refresh, SearchesOnceForTheTrimmedQueryAndRebuildsOnANewKey) {
  HelpState s;
  IndexKey key{"en", 1, keymap::KeymapPreset::Katrain, {}, false};
  const PageContext ctx{};
  s.query = "  ko  ";
  refresh_search(s, key, ctx);
  refresh_search(s, key, ctx);
  // The raw query differs here but trims to the same "ko", so neither counter may move.
  s.query = "  ko   ";
  refresh_search(s, key, ctx);
  EXPECT_EQ(s.searches, 1u);
  EXPECT_EQ(s.index_builds, 1u);
  ASSERT_TRUE(s.results);
  EXPECT_EQ(s.results->query, "ko");
  key.language = "de";
  refresh_search(s, key, ctx);
  EXPECT_EQ(s.index_builds, 2u);
  EXPECT_EQ(s.searches, 2u);
  // The bindings belong to the key too: one added binding forces a rebuild while the language
  // stays "de".
  key.bindings.push_back(keymap::KeyBinding{std::nullopt, keymap::Action::Save});
  refresh_search(s, key, ctx);
  EXPECT_EQ(s.index_builds, 3u);
  // A query that trims to nothing clears the results but keeps the built index for the next
  // search.
  s.query = " \t ";
  refresh_search(s, key, ctx);
  EXPECT_FALSE(s.results);
  EXPECT_TRUE(s.index);
}

}  // namespace
}  // namespace tavro::help
