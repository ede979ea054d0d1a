// The engine request retry after failed queries of the viewed line.
#include "app/session/request_retry.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/harness/harness.h"
#include "runtime/ui_event.h"

using namespace tavro;
using tavro::app::harness::Harness;
using tavro::app::session::RequestRetry;

namespace {

TEST(RequestRetry, StepsAndOutcomes) {
  using tavro::app::session::retry::Step;
  struct Case {
    RequestRetry retry;
    std::size_t in_flight;
    Step step;
  };
  // With nothing in flight, attempts 0 to 2 send and 3 gives up. The UINT32_MAX row holds the
  // limit to "3 or more", not "exactly 3".
  const Case cases[] = {
      {{false, 0}, 0, Step::Wait},  // nothing wanted
      {{true, 0}, 2, Step::Wait},   // queries still out
      {{true, 0}, 0, Step::Send},   {{true, 2}, 0, Step::Send},
      {{true, 3}, 0, Step::GiveUp}, {{true, UINT32_MAX}, 0, Step::GiveUp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::session::retry::next_step(c.retry, c.in_flight), c.step)
        << c.retry.wanted << " " << c.retry.attempts << " " << c.in_flight;
  }
  tavro::app::session::RequestRetry r{true, 1};
  // A send that put queries out counts as one attempt however many there were: two queries take
  // attempts from 1 to 2, and the retry stays wanted.
  app::session::retry::sent(r, std::size_t{2});
  EXPECT_EQ(r.attempts, 2U);
  EXPECT_TRUE(r.wanted);
  app::session::retry::sent(r, std::size_t{0});  // nothing left to ask: done
  EXPECT_EQ(r.attempts, 0U);
  EXPECT_FALSE(r.wanted);
  // A refused send ends the retry at once, even with an attempt left, and resets the count as an
  // empty send does.
  r = {true, 2};
  app::session::retry::sent(
      r, std::unexpected(engine::EngineRequestError{engine::request_error::NotRunning{"gone"}}));
  EXPECT_EQ(r.attempts, 0U);
  EXPECT_FALSE(r.wanted);
  // Wrapping to 0 here would make an exhausted retry look fresh.
  r = {true, UINT32_MAX};
  app::session::retry::sent(r, std::size_t{1});
  EXPECT_EQ(r.attempts, UINT32_MAX) << "the count saturates";
}

// A running app on a two-move game. The settings and the record are filled in before the start,
// and the one frame after it leaves queries in flight for the tests to fail.
struct Session {
  Harness h;
  app::core::Inside* a = nullptr;
  Session() {
    h.install_engine();
    h.startup.settings.engine.fast_visits = 10;
    h.startup.settings.engine.max_visits = 10;
    h.startup.sgf = h.write_file("s.sgf", "(;SZ[9];B[aa];W[bb])");
    a = &h.start();
    h.frame();
  }
  // Returns how many queries it failed, so a caller can assert that there was something to fail.
  std::size_t fail_all() {
    const auto ids = h.in_flight_ids();
    for (const auto& id : ids) h.fail(id, "boom");
    return ids.size();
  }
};

// A failed query of the viewed line is asked again once nothing is in flight: an answer ends the
// retry, and queries that keep failing are given up after three attempts.
TEST(RequestRetry, FailedQueriesOfTheLineAreAskedAgainAtMostThreeTimes) {
  {
    Session s;
    ASSERT_GT(s.fail_all(), 0U);
    s.h.frame();
    EXPECT_FALSE(s.h.in_flight_ids().empty()) << "asked again";
    EXPECT_EQ(s.a->view().session_room().request_retry().attempts, 1U);
    s.h.answer_all(10);
    s.h.frame();
    s.h.frame();
    EXPECT_FALSE(s.a->view().session_room().request_retry().wanted);
    EXPECT_EQ(s.a->view().session_room().request_retry().attempts, 0U);
  }
  {
    // Round 0 fails the first queries and each frame sends a retry, so after round 2 the third
    // retry is in flight.
    Session s;
    for (int round = 0; round < 3; ++round) {
      ASSERT_GT(s.fail_all(), 0U) << round;
      s.h.frame();
    }
    EXPECT_EQ(s.a->view().session_room().request_retry().attempts, 3U);
    // The fourth failure finds three attempts used: the next frame sends nothing and clears the
    // record.
    s.fail_all();
    s.h.frame();
    EXPECT_TRUE(s.h.in_flight_ids().empty()) << "given up";
    EXPECT_FALSE(s.a->view().session_room().request_retry().wanted);
    EXPECT_EQ(s.a->view().session_room().request_retry().attempts, 0U);
  }
}

}  // namespace
