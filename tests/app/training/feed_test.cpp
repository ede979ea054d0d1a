// The training feed the screensaver reads, as the App publishes it: throttled to four times a
// second with a repaint for the rest, and its message while nothing is listed.
#include "services/feed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/harness/harness.h"
#include "app/training/training.h"
#include "contribute/training.h"
#include "i18n/localizer.h"

namespace tavro {
namespace {

using namespace std::chrono_literals;
using app::harness::Harness;

// Marks the feed as the controller does for every event it handles: an Open of a game the run
// does not have changes nothing else.
void mark_feed(app::core::Inside& a) { a.apply(app::training::OpenGame{"no such game"}); }

TEST(TrainingFeed, PublishedAtMostFourTimesASecondWithTheRepaintAfter) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  Harness h;
  auto& a = h.start();
  ASSERT_NE(a.view().training().controller, nullptr);
  mark_feed(a);
  h.frame();
  // No slot: nothing published and the mark stays.
  EXPECT_EQ(a.view().training().room.feed_publications(), 0U);
  EXPECT_TRUE(a.view().training().controller->feed_dirty);

  services::feed::FeedHandle slot;
  a.apply(app::training::SetFeedSlot{slot});
  h.frame();
  EXPECT_EQ(a.view().training().room.feed_publications(), 1U);
  EXPECT_FALSE(a.view().training().controller->feed_dirty);
  auto published = services::feed::read_snapshot(services::feed::current_text(slot));
  ASSERT_TRUE(published) << services::to_string(published.error());
  EXPECT_TRUE(published->games.empty());
  EXPECT_EQ(published->message, i18n::tr("training-screensaver-start"));
  a.take_repaint_delay();

  // Dirty again 100 ms later: held back, with a repaint for the rest of the quarter second.
  h.advance(100ms);
  mark_feed(a);
  h.frame();
  h.frame();  // a second logic step in the same instant publishes nothing either
  EXPECT_EQ(a.view().training().room.feed_publications(), 1U);
  EXPECT_EQ(a.take_repaint_delay(), std::chrono::milliseconds(150));
  h.advance(150ms);
  h.frame();
  EXPECT_EQ(a.view().training().room.feed_publications(), 2U);

  // Nothing dirty: nothing published, no repaint.
  h.advance(1s);
  a.take_repaint_delay();
  h.frame();
  EXPECT_EQ(a.view().training().room.feed_publications(), 2U);
  EXPECT_FALSE(a.take_repaint_delay());
}

TEST(TrainingFeed, WhileContributingTheEmptyFeedSaysItIsWaiting) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  Harness h;
  auto& a = h.start();
  services::feed::FeedHandle slot;
  a.apply(app::training::SetFeedSlot{slot});
  a.change_settings([](auto& s) { s.contribute.running = true; });
  mark_feed(a);
  h.frame();
  auto published = services::feed::read_snapshot(services::feed::current_text(slot));
  ASSERT_TRUE(published) << services::to_string(published.error());
  EXPECT_EQ(published->message, i18n::tr("training-waiting"));
}

}  // namespace
}  // namespace tavro
