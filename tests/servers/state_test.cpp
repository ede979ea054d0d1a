/*
 * Drives a ServersState with outcomes and checks its view, cache and errors, with the host,
 * transport, clock and login store replaced by doubles. Work that perform starts waits in the host
 * until run_jobs runs it on the test's thread and feeds the posted events back through
 * apply_event. Checks made before run_jobs therefore see the work in flight, and replies set by
 * then still decide what the server answers. Opening a record takes a further step: the host only
 * notes the bytes to load, and the test plays the loader by calling apply_record_loaded.
 */
#include "servers/state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fakes.h"
#include "servers/client.h"

namespace tavro::servers {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A loader's failure that carries its words.
struct WordedFailure final : RecordLoadFailure {
  explicit WordedFailure(std::string t) : text(std::move(t)) {}
  std::string text;
};
std::unexpected<std::shared_ptr<const RecordLoadFailure>> load_failed(std::string text) {
  return std::unexpected<std::shared_ptr<const RecordLoadFailure>>(
      std::make_shared<const WordedFailure>(std::move(text)));
}

// A runtime that keeps jobs until the test runs them, and an application that records what it
// was asked to do.
class FakeHost final : public ServersHost {
 public:
  void spawn(std::string_view name, bool blocking, std::function<void()> job) override {
    jobs.push_back({std::string(name), blocking, std::move(job)});
  }
  std::function<void(ServersEvent)> event_poster() override {
    // The returned function holds a plain pointer to this host, so the host must outlive whatever
    // keeps the poster.
    return [this](ServersEvent e) {
      std::lock_guard lock(mutex);
      events.push_back(std::move(e));
    };
  }
  void load_record(ServerDocument document, std::shared_ptr<const std::string> bytes,
                   std::string file_name) override {
    // Copies the bytes out of the shared pointer, which must not be null here.
    loads.push_back({document, *bytes, file_name});
  }
  void open_loaded(ServerDocument document, std::shared_ptr<LoadedRecord>) override {
    opened.push_back(document);
  }
  bool replace_question_pending() const override { return replace_pending; }
  void notice_error(std::string text) override { notices.push_back(std::move(text)); }
  std::string describe(const Error& e) override { return to_string(e); }
  std::string describe(const RecordLoadFailure& f) override {
    // The cast throws std::bad_cast for another kind of failure, so tests must build theirs with
    // load_failed.
    return dynamic_cast<const WordedFailure&>(f).text;
  }
  std::string open_failed(std::string_view reason) override {
    return "Could not open the record; " + std::string(reason);
  }
  // A fixed time, which the refresh test expects to find again as last_refreshed.
  std::int64_t now() override { return 1000; }

  // Runs the jobs started so far and hands their events to the state, in order.
  void run_jobs(ServersState& state) {
    // Emptying the list first lets a job spawned during this run wait for the next call instead of
    // growing the vector under the loop.
    auto pending = std::exchange(jobs, {});
    for (auto& j : pending) j.work();
    std::vector<ServersEvent> got;
    {
      std::lock_guard lock(mutex);
      // The events are taken out under the lock but applied after it is released: a poster called
      // from apply_event would otherwise lock the same non-recursive mutex again.
      got = std::exchange(events, {});
    }
    for (auto& e : got) state.apply_event(std::move(e));
  }

  struct Job {
    std::string name;
    bool blocking;
    std::function<void()> work;
  };
  struct Load {
    ServerDocument document;
    std::string bytes;
    std::string file_name;
  };
  std::vector<Job> jobs;
  std::mutex mutex;
  std::vector<ServersEvent> events;
  std::vector<Load> loads;
  std::vector<ServerDocument> opened;
  std::vector<std::string> notices;
  bool replace_pending = false;
};

class State : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's cache
    // directory. It is cleared before use too, in case an earlier run with the same name left
    // files behind.
    root = fs::temp_directory_path() /
           ("tavro-state-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    // The reply is worked out when a request is sent, so a test may change list_reply or
    // record_status after perform and before run_jobs.
    fake = std::make_shared<testing::FakeTransport>(
        [this](const net::HttpRequest& r) { return answer(r); });
    logins = std::make_shared<MemoryStore>();
    client = client::build_http_client(client::default_endpoints(), logins, 0ms, 0ms, fake,
                                       std::make_shared<testing::FakeClock>());
    state = std::make_unique<ServersState>(ServerCache::load(root), client, host);
  }
  void TearDown() override { fs::remove_all(root); }

  std::expected<net::HttpResponse, net::HttpError> answer(const net::HttpRequest& r) {
    // Only record downloads take record_status. A list request gets 200 whatever happens, so tests
    // make it fail through an unreadable body.
    if (r.url.find("/sgf") != std::string::npos) return testing::status(record_status, "(;GM[1])");
    return testing::status(200, list_reply);
  }
  void add_player() {
    // Puts the source straight into the state without a request. Game 2 comes first, and "5" is
    // the cursor that LoadOlder later sends as page=5.
    state->perform(outcome::AddPlayer{anna, GamePage{{game("2"), game("1")}, "5", "anna"}});
  }
  static GameSummary game(std::string id) {
    GameSummary g;
    g.id = g.locator = id;
    g.black.name = "B";
    g.white.name = "W";
    return g;
  }

  fs::path root;
  // Declared before state, so it is destroyed after it; the state works with this very object.
  FakeHost host;
  std::shared_ptr<testing::FakeTransport> fake;
  std::shared_ptr<MemoryStore> logins;
  std::shared_ptr<HttpClient> client;
  std::unique_ptr<ServersState> state;
  PlayerRef anna{ServerKind::Pnr, "7", "anna"};
  std::string list_reply = R"({"next": null, "results": []})";
  std::uint16_t record_status = 200;
};

TEST_F(State, TwoRefreshesInOneFrameStartOneJob) {
  add_player();
  EXPECT_EQ(state->take_selection_request(), anna);
  // The first refresh puts the source in flight, and the second finds it so and starts nothing.
  state->perform(outcome::Refresh{anna});
  state->perform(outcome::Refresh{anna});
  EXPECT_EQ(host.jobs.size(), 1u);
  state->rebuild_view(anna);
  ASSERT_EQ(state->view().rows.size(), 1u);
  EXPECT_TRUE(state->view().rows[0].loading);
  EXPECT_FALSE(state->view().rows[0].loading_older);
  host.run_jobs(*state);
  EXPECT_FALSE(state->in_flight({ServerKind::Pnr, "7"}));
  EXPECT_EQ(state->cache().source(ServerKind::Pnr, "7")->last_refreshed, 1000);
}

TEST_F(State, LoadOlderOnlyWithACursorAndNothingInFlight) {
  add_player();
  // As with refreshes, the second request is dropped while the first is in flight.
  state->perform(outcome::LoadOlder{anna});
  state->perform(outcome::LoadOlder{anna});
  ASSERT_EQ(host.jobs.size(), 1u);
  host.run_jobs(*state);
  ASSERT_EQ(fake->sent().size(), 1u);
  EXPECT_NE(fake->sent()[0].request.url.find("page=5"), std::string::npos);
  // The reply's null "next" leaves no cursor, which marks the source complete.
  EXPECT_TRUE(state->cache().source(ServerKind::Pnr, "7")->complete);
  state->perform(outcome::LoadOlder{anna});
  EXPECT_TRUE(host.jobs.empty()) << "a complete source has no older page";
}

TEST_F(State, ResultForARemovedSourceLeavesNoTrace) {
  add_player();
  state->perform(outcome::Refresh{anna});
  state->perform(outcome::RemoveSource{anna});
  // An unreadable reply makes the late result a failure, which must not be stored under the
  // removed source's key.
  list_reply = "not json";
  host.run_jobs(*state);
  EXPECT_EQ(state->failure({ServerKind::Pnr, "7"}), std::nullopt);
  state->rebuild_view(std::nullopt);
  EXPECT_TRUE(state->view().rows.empty());
}

TEST_F(State, FailuresBelongToTheSource) {
  add_player();
  // Cut-off JSON arrives with status 200, so the error comes from parsing and not from the status.
  list_reply = "{";
  state->perform(outcome::Refresh{anna});
  host.run_jobs(*state);
  auto f = state->failure({ServerKind::Pnr, "7"});
  ASSERT_TRUE(f);
  EXPECT_TRUE(std::holds_alternative<error::Malformed>(std::get<Error>(*f)));
  list_reply = R"({"next": null, "results": []})";
  state->perform(outcome::Refresh{anna});
  // Checked before run_jobs: starting the refresh is enough to clear the old failure.
  EXPECT_EQ(state->failure({ServerKind::Pnr, "7"}), std::nullopt) << "a new job clears it";
}

TEST_F(State, OpeningFromTheCacheSendsNothingAndABadRecordIsDownloadedOnRetry) {
  add_player();
  OpeningGame g{game("2"), anna};
  state->perform(outcome::Open{g});
  ASSERT_EQ(host.jobs.size(), 1u);
  host.run_jobs(*state);
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_EQ(host.loads[0].file_name, "pnr-2.sgf");  // as the download named it
  EXPECT_EQ(host.loads[0].document, (ServerDocument{"Pernavo", "B", "W"}));
  // Reports a successful load, which ends the opening and passes the document on to the host.
  state->apply_record_loaded({host.loads[0].document, std::make_shared<LoadedRecord>()});
  EXPECT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(state->cache().record_for(ServerKind::Pnr, "7", "2"), "(;GM[1])");
  EXPECT_FALSE(state->opening());

  auto sent_before = fake->sent().size();
  state->perform(outcome::Open{g});
  EXPECT_TRUE(host.jobs.empty());
  EXPECT_EQ(fake->sent().size(), sent_before) << "from the cache";
  ASSERT_EQ(host.loads.size(), 2u);
  EXPECT_EQ(host.loads[1].bytes, "(;GM[1])");
  EXPECT_EQ(host.loads[1].file_name, "2.sgf") << "a cached record is named by the game's id";
  // The failed load also removes the cached record. If it stayed, a retry would read the same bad
  // bytes again and never reach the server.
  state->apply_record_loaded({host.loads[1].document, load_failed("not a record")});
  EXPECT_EQ(state->opening_error(), "not a record");
  EXPECT_EQ(state->cache().record_for(ServerKind::Pnr, "7", "2"), std::nullopt) << "removed";

  state->perform(outcome::Open{g});  // Retry
  ASSERT_EQ(host.jobs.size(), 1u);
  host.run_jobs(*state);
  EXPECT_EQ(fake->sent().size(), sent_before + 1);
}

TEST_F(State, OneOpenAtATime) {
  add_player();
  state->perform(outcome::Open{{game("2"), anna}});
  // Ignored, because the download of game 2 is still waiting.
  state->perform(outcome::Open{{game("1"), anna}});
  EXPECT_EQ(host.jobs.size(), 1u);
  record_status = 404;
  host.run_jobs(*state);
  EXPECT_EQ(state->opening_error(), "no such player");
  // A failed open no longer blocks, so game 1 can start now.
  state->perform(outcome::Open{{game("1"), anna}});
  EXPECT_EQ(state->opening()->summary.id, "1");
  EXPECT_EQ(host.jobs.size(), 1u);
  // The question is raised after this open began; its download still runs and reaches the loader.
  host.replace_pending = true;
  record_status = 200;
  host.run_jobs(*state);
  auto loads = host.loads.size();
  // Ends the running open with a failure, so that the pending question is the only thing left to
  // hold back the next one.
  state->apply_record_loaded({host.loads.back().document, load_failed("x")});
  state->perform(outcome::Open{{game("2"), anna}});
  EXPECT_TRUE(host.jobs.empty()) << "ignored while the replace question waits";
  EXPECT_EQ(host.loads.size(), loads);
}

TEST_F(State, FailureAfterRemovalBecomesANotice) {
  add_player();
  state->perform(outcome::Open{{game("2"), anna}});
  record_status = 410;
  // With its source gone, the failure has no place in the list to show up, so it goes to the host
  // as a notice, worded by open_failed.
  state->perform(outcome::RemoveSource{anna});
  host.run_jobs(*state);
  EXPECT_FALSE(state->opening());
  ASSERT_EQ(host.notices.size(), 1u);
  EXPECT_EQ(host.notices[0], "Could not open the record; the server answered 410");
}

TEST_F(State, StaleTokensAreDropped) {
  state->add_form().open = true;
  state->perform(outcome::Lookup{"1", ServerKind::Fox, 1});
  // Token 2 takes the place of token 1. Both jobs run, but only the newer answer reaches the
  // inbox.
  state->perform(outcome::Lookup{"2", ServerKind::Fox, 2});
  host.run_jobs(*state);
  ASSERT_EQ(state->add_form().inbox.size(), 1u);
  const auto& done = std::get<event::LookupDone>(state->add_form().inbox[0]);
  EXPECT_EQ(done.token, 2u);
  EXPECT_EQ(done.result->at(0).player.id, "2");
  state->add_form().open = false;
  state->perform(outcome::FetchPreview{anna, 3});
  host.run_jobs(*state);
  EXPECT_EQ(state->add_form().inbox.size(), 1u) << "dropped while the form is closed";
}

TEST_F(State, SignInQueuesARefreshAndKeepsItsFailure) {
  add_player();
  // The test sets by hand what the sign-in form would hold: the token it waits for, which
  // StoreLogin must carry, and the source to refresh afterwards.
  state->sign_in().waiting = 5;
  state->sign_in().source = anna;
  // The space breaks the name rule, so the login is refused and no refresh is queued.
  state->perform(outcome::StoreLogin{"an na", "pw", 5});
  ASSERT_EQ(host.jobs.size(), 1u);
  EXPECT_TRUE(host.jobs[0].blocking);
  host.run_jobs(*state);
  EXPECT_TRUE(state->take_queued_refreshes().empty());
  ASSERT_TRUE(state->sign_in().error);
  EXPECT_EQ(*state->sign_in().error, Error(error::Malformed{"KGS name is not [A-Za-z0-9]+"}));

  state->sign_in().waiting = 6;
  state->perform(outcome::StoreLogin{"anna", "pw", 6});
  host.run_jobs(*state);
  // A stored login queues a refresh of the source set above, which survived the failed first try.
  EXPECT_EQ(state->take_queued_refreshes(), std::vector<PlayerRef>{anna});
  EXPECT_FALSE(state->sign_in().error);
  EXPECT_EQ(*secrets::kgs_login(*logins), (secrets::KgsLogin{"anna", "pw"}));
  // The check answers through the add form's inbox, which takes results only while the form is
  // open.
  state->add_form().open = true;
  state->perform(outcome::CheckLogin{7});
  host.run_jobs(*state);
  EXPECT_EQ(*std::get<event::LoginDone>(state->add_form().inbox.at(0)).result, true);
}

TEST_F(State, SeenStaysWhileTheSourceIsSelected) {
  add_player();
  state->rebuild_view(anna);
  EXPECT_EQ(state->view().seen, "2");
  // Brings one new game, 3, and a new name for player 7. The source is matched by kind and id, so
  // it becomes anna2 although the tests go on using the old reference.
  list_reply =
      R"({"next": null, "results": [{"id": 3, "players": {"black": {"id": 7, "username": "anna2", "ranking": 30},
    "white": {"username": "x", "ranking": 30}}, "width": 19, "height": 19, "handicap": 0, "komi": "6.5",
    "outcome": "", "black_lost": false, "white_lost": false, "annulled": false}]})";
  state->perform(outcome::Refresh{anna});
  host.run_jobs(*state);
  // Moves the cached mark from 2 to 3, while the view keeps 2 for as long as anna stays selected.
  // Choosing nothing and then anna again picks up the 3.
  state->perform(outcome::MarkSeen{anna});
  state->rebuild_view(anna);
  EXPECT_EQ(state->view().seen, "2");
  EXPECT_EQ(state->view().current->name, "anna2");
  EXPECT_EQ(state->view().games.size(), 3u);
  EXPECT_EQ(state->cache().source(ServerKind::Pnr, "7")->seen, "3");
  state->rebuild_view(std::nullopt);
  state->rebuild_view(anna);
  EXPECT_EQ(state->view().seen, "3");
}

}  // namespace
}  // namespace tavro::servers
