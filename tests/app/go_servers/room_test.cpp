// The Go servers room on its own, without an App: needs of the test's making (a runtime, an
// event channel, settings, notices, a clock, an open flow that only records), its commands and
// the ServerUpdate events its jobs post back. The cache read at start is taken once; a password
// failure brings the sign-in row, and the sign-in's answer queues the source's refresh; a cached
// record reaches the open flow, but not while the Replace question waits.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/go_servers/go_servers.h"
#include "servers/cache.h"
#include "servers/records.h"
#include "support/temp_dir.h"

namespace tavro::app::go_servers {
namespace {

namespace ofs = open_from_server;
namespace out = servers::outcome;
namespace ue = runtime::ui_event;

// The room's clock is fixed at this value through needs(), so times computed from it, such as NOW
// - 1000, do not depend on when the test runs.
constexpr std::int64_t NOW = 1'800'000'000;

// A finished game whose locator repeats its id. White has no rank, so both the ranked and the
// unranked player are present.
servers::GameSummary game(std::string id, std::int64_t ended) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {"Aiko", std::string("3d")};
  g.white = {"Ben", std::nullopt};
  g.result = "B+R";
  g.locator = g.id;
  return g;
}

// One call of the open flow, kept so that a test can check what the room handed over.
struct Opened {
  std::shared_ptr<files::OpenedRecord> record;
  files::incoming::Server server;
};

// Members are destroyed in reverse order, so the room, declared last, goes before the runtime,
// channel, settings and notices that needs() refers to.
struct GoServersRoom : ::testing::Test {
  tavro::testing::TempDir data{"tavro-go-servers"};
  std::unique_ptr<runtime::BackgroundRuntime> background = [] {
    auto r = runtime::build_background_runtime({.workers = 1});
    EXPECT_TRUE(r.has_value());
    return std::move(*r);
  }();
  // The wake-up callback does nothing because no window is waiting; tests take events from the
  // receiver themselves.
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  settings::Settings settings;
  notices::Notices notices;
  std::vector<std::string> bases = server_base_addresses(false);
  bool replace_question = false;
  std::vector<Opened> opened;
  GoServers room;

  // The destructor body runs before any member is destroyed, so the room is stopped while the
  // runtime and the channel still exist.
  ~GoServersRoom() override { room.stop(); }

  // Built anew for each call. The lambdas capture the fixture, so a changed replace_question is
  // seen the next time the room asks.
  Needs needs() {
    return Needs{
        .runtime = *background,
        .sender = channel.first,
        .settings = settings,
        .notices = notices,
        .now = [] { return NOW; },
        .replace_question_pending = [this] { return replace_question; },
        .open_record =
            [this](std::shared_ptr<files::OpenedRecord> r, files::incoming::Server s) {
              opened.push_back({std::move(r), std::move(s)});
            },
        .data_root = data.path(),
        .normal_mode = false,
        .client = {nullptr, nullptr, bases, false},
    };
  }
  // Reads the folder the room itself loads from under data_root, so a source added here is found
  // by load_sources.
  servers::ServerCache cache() { return servers::ServerCache::load(data / "servers"); }
  // The next event a job posts, handed to the room as the App does.
  ::testing::AssertionResult next_update() {
    // The wait ends as soon as an event arrives; the minute only bounds a job that never answers.
    auto event = channel.second.receive_for(std::chrono::seconds(60));
    if (!event) return ::testing::AssertionFailure() << "no event came";
    auto* update = std::get_if<ue::ServerUpdate>(&*event);
    if (update == nullptr) return ::testing::AssertionFailure() << "not a ServerUpdate";
    if (!room.handle(*update, needs())) return ::testing::AssertionFailure() << "not handled";
    return ::testing::AssertionSuccess();
  }
  // Hands a cache over in the same message that the start-up read uses, without running a job. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void adopt(servers::ServerCache c) {
    auto payload = std::make_shared<ServerSourcesLoaded>();
    payload->full = std::make_shared<servers::ServerCache>(std::move(c));
    ue::ServerUpdate update{std::move(payload)};
    ASSERT_TRUE(room.handle(update, needs()));
  }
  // A frame of the window: its state edited, and its requests.
  template <class Edit>
  void frame(Edit&& edit, std::vector<servers::ServersOutcome> outcomes = {}) {
    // The room is changed only through apply: the edit works on a copy of the window, which goes
    // back whole together with the frame's outcomes.
    OpenFromServerWindow w = room.window();
    edit(w);
    room.apply(command::OpenFromServerFrame{std::move(w), std::move(outcomes)}, needs());
  }
};

TEST_F(GoServersRoom, TheCacheReadAtStartIsTakenOnceAndAnEmptyUpdateIsNotHandled) {
  {
    // The inner scope ends this cache's life before the room reads the same folder.
    auto c = cache();
    // add_source returns something that tests true on failure, hence ASSERT_FALSE for a successful
    // add.
    ASSERT_FALSE(c.add_source({servers::ServerKind::Kgs, "ana", "Ana"}));
  }
  EXPECT_EQ(room.state(), nullptr);
  // Loading only starts here; the state stays null until the posted event is passed to handle.
  room.load_sources(needs());
  ASSERT_TRUE(next_update());
  ASSERT_NE(room.state(), nullptr);
  ASSERT_EQ(room.state()->cache().sources().size(), 1U);
  EXPECT_EQ(room.state()->cache().sources()[0].player.id, "ana");

  // A second cache arriving late changes nothing.
  auto other = servers::ServerCache::load(data / "other");
  ASSERT_FALSE(other.add_source({servers::ServerKind::Pnr, "ben", "Ben"}));
  // adopt still expects the late update to count as handled, although its cache is not taken.
  adopt(std::move(other));
  ASSERT_EQ(room.state()->cache().sources().size(), 1U);
  EXPECT_EQ(room.state()->cache().sources()[0].player.id, "ana");

  // A payload with neither a cache nor an event is refused, and so is a null payload.
  ue::ServerUpdate empty{std::make_shared<ServerSourcesLoaded>()};
  EXPECT_FALSE(room.handle(empty, needs()));
  ue::ServerUpdate none{nullptr};
  EXPECT_FALSE(room.handle(none, needs()));
}

TEST_F(GoServersRoom, APasswordFailureBringsTheSignInAndItsAnswerQueuesTheRefresh) {
  const servers::PlayerRef k{servers::ServerKind::Kgs, "ana", "ana"};
  auto c = cache();
  ASSERT_FALSE(c.add_source(k));
  adopt(std::move(c));
  room.prepare(needs());
  frame([&](OpenFromServerWindow& w) { ofs::select_source(w, k); });
  ASSERT_TRUE(room.window().selected);
  // The settings remember the selected source.
  ASSERT_TRUE(settings.ui.server_source);
  EXPECT_EQ(settings.ui.server_source->id, "ana");
  // Checked before the failure, so that the row appearing later can only come from the event.
  EXPECT_FALSE(ofs::sign_in_shown(room.state()->view(), k));

  auto payload = std::make_shared<ServerSourcesLoaded>();
  // The refresh failure is made by hand, so no server is contacted.
  payload->event = std::make_shared<servers::ServersEvent>(
      servers::event::RefreshDone{k, servers::fail(servers::error::NeedsPassword{})});
  ue::ServerUpdate failed{std::move(payload)};
  ASSERT_TRUE(room.handle(failed, needs()));
  EXPECT_TRUE(ofs::sign_in_shown(room.state()->view(), k));

  OpenFromServerWindow w = room.window();
  w.account = "ana";
  w.password = "pw";
  // This empties the password in the copy, marks the sign-in as pending and returns the StoreLogin
  // outcome. The copy must therefore be sent with that outcome, or the room would not know that a
  // sign-in is pending.
  auto sign_in = ofs::submit_sign_in(w, k);
  ASSERT_TRUE(sign_in);
  room.apply(command::OpenFromServerFrame{w, {std::move(*sign_in)}}, needs());
  EXPECT_TRUE(room.window().pending_sign_in);
  EXPECT_TRUE(room.state()->sign_in().waiting);
  // The login store's answer comes back through the channel.
  ASSERT_TRUE(next_update());
  EXPECT_FALSE(room.state()->sign_in().waiting);
  EXPECT_FALSE(room.state()->sign_in().error);
  EXPECT_FALSE(room.window().pending_sign_in);
  ASSERT_TRUE(room.window().refresh_after_sign_in);
  EXPECT_EQ(room.window().refresh_after_sign_in->id, "ana");
  EXPECT_TRUE(notices.items().empty());
}

TEST_F(GoServersRoom, ACachedRecordReachesTheOpenFlowButNotWhileTheReplaceQuestionWaits) {
  const servers::PlayerRef p{servers::ServerKind::Pnr, "9", "p9"};
  auto c = cache();
  ASSERT_FALSE(c.add_source(p));
  ASSERT_FALSE(c.merge_page(p.server, p.id, {game("g1", NOW - 1000)}, NOW));
  // With the record's text already in the cache, opening the game needs no download.
  ASSERT_FALSE(c.store_record(p.server, p.id, "g1", "(;GM[1]SZ[9];B[ee];W[cc])"));
  adopt(std::move(c));
  room.prepare(needs());
  const out::Open open{servers::OpeningGame{game("g1", NOW - 1000), p}};

  replace_question = true;
  frame([&](OpenFromServerWindow& w) { ofs::select_source(w, p); }, {open});
  EXPECT_FALSE(room.state()->opening());
  // Nothing was posted either, so the request was dropped before any job could answer it.
  EXPECT_FALSE(channel.second.try_receive());

  replace_question = false;
  // The earlier request was not kept for later: the same outcome has to be sent again once the
  // question is gone.
  frame([](OpenFromServerWindow&) {}, {open});
  EXPECT_TRUE(room.state()->opening());
  ASSERT_TRUE(next_update());  // the record loader's answer
  ASSERT_EQ(opened.size(), 1U);
  ASSERT_NE(opened[0].record, nullptr);
  EXPECT_EQ(opened[0].server.server, servers::display_name(servers::ServerKind::Pnr));
  EXPECT_EQ(opened[0].server.black, "Aiko");
  EXPECT_EQ(opened[0].server.white, "Ben");
  // The opening mark lasts from the request until the loader's answer is handled.
  EXPECT_FALSE(room.state()->opening());
}

}  // namespace
}  // namespace tavro::app::go_servers
