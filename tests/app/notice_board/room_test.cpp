// The notice board on its own: the commands the corner's frame and the interface push, carried out
// on a board made here (no App), and the removal of a card's notice by id.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/notice_board/notice_board.h"
#include "app/notice_board/notice_cards.h"
#include "notices/notices.h"

namespace tavro::app::notice_board {
namespace {

using notices::NoticeKind;

std::vector<std::string> words_of(const NoticeBoard& board) {
  std::vector<std::string> out;
  for (const auto& n : board.list().items()) out.push_back(n.text.words);
  return out;
}

std::uint64_t id_of(const NoticeBoard& board, const std::string& words) {
  for (const auto& n : board.list().items())
    if (n.text.words == words) return n.id;
  ADD_FAILURE() << "no notice says " << words;
  return 0;
}

notices::NoticeAction recompute() {
  return {"Recompute", notices::notice_target::Command{keymap::Action::RecomputeAnalysis}};
}

TEST(NoticeBoard, PostedNoticesAreListedInOrderAndAnEqualOneMovesLast) {
  NoticeBoard board;
  EXPECT_TRUE(board.apply(PostNotice{NoticeKind::Warning, notices::words("a")}));
  EXPECT_TRUE(board.apply(PostActionNotice{NoticeKind::Error, notices::words("b"), recompute()}));
  EXPECT_TRUE(board.apply(PostNotice{NoticeKind::Info, notices::words("c")}));
  ASSERT_EQ(words_of(board), (std::vector<std::string>{"a", "b", "c"}));
  const auto& b = board.list().items()[1];
  EXPECT_EQ(b.kind, NoticeKind::Error);
  ASSERT_TRUE(b.action.has_value());
  EXPECT_EQ(b.action->label, "Recompute");
  EXPECT_FALSE(board.list().items()[0].action.has_value());

  // The same words and kind again: no new card, the old one moves last with a newer id.
  const auto first_a = id_of(board, "a");
  EXPECT_FALSE(board.apply(PostNotice{NoticeKind::Warning, notices::words("a")}));
  EXPECT_EQ(words_of(board), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_GT(id_of(board, "a"), first_a);
  // Another kind is another notice.
  EXPECT_TRUE(board.apply(PostNotice{NoticeKind::Error, notices::words("a")}));
  EXPECT_EQ(board.list().items().size(), 4u);
}

TEST(NoticeBoard, TheClockExpiresWhatHasNoButtonAndIsNoError) {
  NoticeBoard board;
  (void)board.apply(PostNotice{NoticeKind::Info, notices::words("info")});
  (void)board.apply(PostNotice{NoticeKind::Warning, notices::words("warning")});
  (void)board.apply(PostNotice{NoticeKind::Error, notices::words("error")});
  (void)board.apply(
      PostActionNotice{NoticeKind::Warning, notices::words("with a button"), recompute()});
  // The first frame that draws them starts their clocks; none is old enough to go.
  EXPECT_FALSE(board.apply(ExpireNotices{100.0}));
  for (const auto& n : board.list().items()) EXPECT_EQ(n.first_shown, 100.0) << n.text.words;
  EXPECT_FALSE(board.apply(ExpireNotices{107.9}));
  EXPECT_EQ(board.list().items().size(), 4u);
  EXPECT_TRUE(board.apply(ExpireNotices{108.0}));
  EXPECT_EQ(words_of(board), (std::vector<std::string>{"error", "with a button"}));
  // A notice posted later starts its own clock when it is first drawn.
  (void)board.apply(PostNotice{NoticeKind::Info, notices::words("late")});
  EXPECT_FALSE(board.apply(ExpireNotices{200.0}));
  EXPECT_FALSE(board.apply(ExpireNotices{207.0}));
  EXPECT_TRUE(board.apply(ExpireNotices{208.0}));
  EXPECT_EQ(words_of(board), (std::vector<std::string>{"error", "with a button"}));
}

TEST(NoticeBoard, TheCardUnderThePointerKeepsItsNoticeAndTheClickedOneGoes) {
  struct Case {
    const char* what;
    bool hover_a;
    bool click_b;
    bool changed;  // what the cards' frame reports
    std::vector<std::string> at_108;
    std::vector<std::string> at_113;
  };
  const std::vector<Case> cases = {
      {"nothing touched", false, false, false, {}, {}},
      {"a hovered at 105", true, false, false, {"a"}, {}},
      {"b clicked", false, true, true, {}, {}},
      {"a hovered, b clicked", true, true, true, {"a"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoticeBoard board;
    (void)board.apply(PostNotice{NoticeKind::Warning, notices::words("a")});
    (void)board.apply(PostNotice{NoticeKind::Warning, notices::words("b")});
    (void)board.apply(ExpireNotices{100.0});
    const auto a = id_of(board, "a");
    const auto b = id_of(board, "b");
    const NoticeCardsSeen seen{105.0, c.hover_a ? std::optional{a} : std::nullopt,
                               c.click_b ? std::optional{b} : std::nullopt};
    EXPECT_EQ(board.apply(seen), c.changed);
    EXPECT_EQ(words_of(board).size(), c.click_b ? 1u : 2u);
    (void)board.apply(ExpireNotices{108.0});
    EXPECT_EQ(words_of(board), c.at_108);
    (void)board.apply(ExpireNotices{113.0});
    EXPECT_EQ(words_of(board), c.at_113);
  }
}

TEST(NoticeBoard, ACardWhoseNoticeIsGoneChangesNothing) {
  NoticeBoard board;
  (void)board.apply(PostNotice{NoticeKind::Error, notices::words("a")});
  (void)board.apply(PostNotice{NoticeKind::Error, notices::words("b")});
  (void)board.apply(ExpireNotices{100.0});
  const auto a = id_of(board, "a");
  EXPECT_TRUE(board.apply(NoticeCardsSeen{101.0, std::nullopt, a}));
  ASSERT_EQ(words_of(board), (std::vector<std::string>{"b"}));
  // The same click again (a frame drawn before the removal reached it), and a hover over it.
  EXPECT_FALSE(board.apply(NoticeCardsSeen{102.0, a, a}));
  ASSERT_EQ(words_of(board), (std::vector<std::string>{"b"}));
  EXPECT_EQ(board.list().items()[0].first_shown, 100.0);
}

// The list's ids: posting again gives a newer id, and the cards' steps remove by id.
TEST(NoticeCards, EqualPostMovesLastWithANewIdAndRemovalIsById) {
  notices::Notices list;
  list.warn(notices::words("a"));
  list.warn(notices::words("b"));
  const auto first_a = list.items()[0].id;
  list.expire(1.0);
  list.warn(notices::words("a"));
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[1].text.words, "a");
  EXPECT_GT(list.items()[1].id, first_a);
  EXPECT_FALSE(list.items()[1].first_shown.has_value());
  const auto b = list.items()[0].id;
  EXPECT_TRUE(notice_cards::remove_id(list, b));
  EXPECT_FALSE(notice_cards::remove_id(list, b));  // gone already: nothing else goes
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].text.words, "a");
}

}  // namespace
}  // namespace tavro::app::notice_board
