// The Open from Server window through whole frames of the program, its jobs sent to a server on
// 127.0.0.1: which sources opening refreshes, the "new" count going a frame after the games show,
// one job per source, the sign-in row and its failure, removing the selected source, opening
// from the cache and while the Replace question waits. The test reads the room through the view
// and edits it with the room's commands, as the window does.
#include "app/go_servers/open_from_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/go_servers/go_servers.h"
#include "i18n/localizer.h"
#include "net/http.h"
#include "servers/cache.h"
#include "servers/client.h"
#include "servers/logins.h"
#include "services/local_server.h"
#include "support/build_kind.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/toolkit/text_undo.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;
using services::testing::LocalServer;
using services::testing::RecordedRequest;
using services::testing::Reply;
namespace ofs = app::go_servers::open_from_server;
using app::go_servers::OpenFromServerWindow;
namespace out = servers::outcome;

constexpr std::int64_t NOW = 1'800'000'000;  // the harness clock's second

servers::GameSummary game(std::string id, std::int64_t ended) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {"Aiko", std::string("3d")};
  g.white = {"Ben", std::nullopt};
  g.result = "B+R";
  g.komi = 6.5F;
  g.locator = g.id;
  return g;
}

// A PNR page of one game, as the server lists it.
std::string pnr_page(int id) {
  return R"({"next": null, "results": [{"id": )" + std::to_string(id) +
         R"(, "players": {"black": {"id": 1, "username": "aiko", "ranking": 33.2},
    "white": {"id": 2, "username": "ben", "ranking": 25.7}},
    "width": 19, "height": 19, "handicap": 0, "komi": "6.5", "outcome": "Resignation",
    "black_lost": false, "white_lost": true, "annulled": false,
    "ended": "2027-01-15T12:34:56Z"}]})";
}

servers::PlayerRef pnr(std::string id) { return {servers::ServerKind::Pnr, id, "p" + id}; }

// Whether the window painted the text this frame (other panels paint texts too).
bool window_painted(GuiHarness& g, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (run.layer.find("open_from_server") != std::string::npos &&
        run.text.find(text) != std::string::npos)
      return true;
  return false;
}

struct OpenFromServer : ::testing::Test {
  std::atomic<int> lists{0};
  LocalServer server{[this](const RecordedRequest& r) {
    if (r.target.find("/games/?") != std::string::npos) {
      ++lists;
      Reply reply = services::testing::reply(200, pnr_page(900 + lists.load()));
      reply.headers["Content-Type"] = "application/json";
      reply.delay = std::chrono::milliseconds(50);
      return reply;
    }
    return services::testing::reply(404);
  }};
  GuiHarness g;
  servers::ServerCache cache = servers::ServerCache::load(g.harness().data_dir / "servers");

  void SetUp() override {
    net::TransportOptions loopback;
    loopback.loopback_only = true;
    auto endpoints = servers::client::default_endpoints();
    endpoints.pnr = server.url("");
    g.harness().services.servers_http = servers::client::build_http_client(
        endpoints, std::make_shared<servers::MemoryStore>(), std::chrono::milliseconds(0),
        std::chrono::milliseconds(1), net::curl_transport(loopback));
  }
  // A followed player with its games, refreshed `age` seconds before now.
  void follow(const servers::PlayerRef& p, std::vector<servers::GameSummary> games,
              std::int64_t age = 0) {
    ASSERT_FALSE(cache.add_source(p));
    ASSERT_FALSE(cache.merge_page(p.server, p.id, games, NOW - age));
  }
  app::core::Inside& start() {
    g.start();
    g.frame();
    return g.app();
  }
  const app::go_servers::GoServers& servers() { return g.app().view().servers(); }
  // The window's state edited as a frame of the window leaves it.
  template <class Edit>
  void edit_window(Edit&& edit) {
    OpenFromServerWindow w = servers().window();
    std::forward<Edit>(edit)(w);
    g.app().apply(app::go_servers::command::OpenFromServerFrame{std::move(w), {}});
  }
  // Requests as the window's frame hands them over.
  void carry_out(std::vector<servers::ServersOutcome> outcomes) {
    g.app().apply(
        app::go_servers::command::OpenFromServerFrame{servers().window(), std::move(outcomes)});
  }
  // A server job's event, as it arrives from the background.
  void server_event(servers::ServersEvent event) {
    auto payload = std::make_shared<app::go_servers::ServerSourcesLoaded>();
    payload->event = std::make_shared<servers::ServersEvent>(std::move(event));
    g.app().handle_event(runtime::ui_event::ServerUpdate{std::move(payload)});
  }
  void open() {
    g.app().perform(keymap::Action::OpenFromServer);
    ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "+ Add"); }, 50)) << g.painter_text();
  }
  void select(const servers::PlayerRef& p) {
    edit_window([&](OpenFromServerWindow& w) { ofs::select_source(w, p); });
    g.frames(2);
  }
  // Whether the followed player's refresh is over and brought the server's page (one game more).
  bool refreshed(const std::string& id) {
    const auto* state = servers().state();
    return state != nullptr && !state->in_flight({servers::ServerKind::Pnr, id}) &&
           state->cache().games(servers::ServerKind::Pnr, id).size() == 2U;
  }
  std::vector<std::string> list_targets() {
    std::vector<std::string> t;
    for (const auto& r : server.requests())
      if (r.target.find("/games/?") != std::string::npos) t.push_back(r.target);
    return t;
  }
};

TEST_F(OpenFromServer, OpeningRefreshesOnlySourcesOlderThanFiveMinutes) {
  follow(pnr("300"), {game("g1", NOW - 1000)}, 300);
  follow(pnr("301"), {game("g2", NOW - 1000)}, 301);
  start();
  open();
  // Until the stale source's new page is in the cache (the followed players may be read after
  // the window opened, and before that nothing is in flight).
  ASSERT_TRUE(g.frames_until([&] { return refreshed("301"); }));
  const auto targets = list_targets();
  ASSERT_EQ(targets.size(), 1U);
  EXPECT_NE(targets[0].find("/players/301/"), std::string::npos) << targets[0];
  EXPECT_EQ(servers().state()->cache().games(servers::ServerKind::Pnr, "301").size(), 2U);
}

TEST_F(OpenFromServer, OpenedBeforeTheFollowedPlayersAreReadItRefreshesThemWhenTheyArrive) {
  follow(pnr("301"), {game("g2", NOW - 1000)}, 301);
  g.start();
  // No frame yet: the followed players are still being read when the window opens.
  g.app().perform(keymap::Action::OpenFromServer);
  ASSERT_EQ(servers().state(), nullptr);
  ASSERT_TRUE(g.frames_until([&] { return refreshed("301"); }));
  const auto targets = list_targets();
  ASSERT_EQ(targets.size(), 1U);
  EXPECT_NE(targets[0].find("/players/301/"), std::string::npos) << targets[0];
}

TEST_F(OpenFromServer, TheNewCountGoesAFrameAfterTheGamesShow) {
  const auto p = pnr("7");
  follow(p, {game("old", NOW - 5000)});
  ASSERT_FALSE(cache.mark_seen(p.server, p.id));
  ASSERT_FALSE(cache.merge_page(
      p.server, p.id, {game("n2", NOW - 100), game("n1", NOW - 200), game("old", NOW - 5000)},
      NOW));
  start();
  open();
  EXPECT_TRUE(window_painted(g, "2 new"));
  edit_window([&](OpenFromServerWindow& w) { ofs::select_source(w, p); });
  g.frame();  // the view follows the selection
  g.frame();  // the games show
  ASSERT_TRUE(window_painted(g, "Aiko (3d)")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "2 new"));
  g.frame();  // marked seen
  g.frame();
  EXPECT_FALSE(window_painted(g, "2 new"));
  EXPECT_EQ(servers().state()->cache().new_count(p.server, p.id), 0U);
  // The table keeps the rows new by the seen game fixed at the selection.
  EXPECT_EQ(ofs::new_rows(servers().state()->view().games, servers().state()->view().seen), 2U);
  EXPECT_NE(g.find(toolkit::Role::Row, ofs::row_label(game("n2", NOW - 100), true)), nullptr);
}

TEST_F(OpenFromServer, TwoRefreshesOfOneSourceStartOneJob) {
  const auto p = pnr("42");
  follow(p, {game("g1", NOW - 1000)});
  start();
  open();
  carry_out({out::Refresh{p}, out::Refresh{p}});
  EXPECT_TRUE(servers().state()->in_flight({p.server, p.id}));
  ASSERT_TRUE(g.frames_until([&] { return !servers().state()->in_flight({p.server, p.id}); }));
  EXPECT_EQ(list_targets().size(), 1U);
}

TEST_F(OpenFromServer, TheSignInRowFollowsAPasswordFailureAndShowsAFailedSignIn) {
  const servers::PlayerRef k{servers::ServerKind::Kgs, "ana", "ana"};
  follow(k, {game("g1", NOW - 1000)});
  start();
  open();
  select(k);
  struct Case {
    const char* name;
    servers::Error error;
    bool row;
  };
  const std::vector<Case> cases{
      {"network", servers::error::Network{"down"}, false},
      {"not found", servers::error::NotFound{}, false},
      {"needs a password", servers::error::NeedsPassword{}, true},
      {"bad password", servers::error::BadPassword{}, true},
  };
  const std::string sign_in = i18n::tr("servers-sign-in");
  for (const auto& c : cases) {
    server_event(servers::event::RefreshDone{k, servers::fail(c.error)});
    g.frames(2);
    EXPECT_EQ(g.find(toolkit::Role::Button, sign_in) != nullptr, c.row) << c.name;
    EXPECT_TRUE(window_painted(g, i18n::tr("servers-retry"))) << c.name;
  }
  // An account the password store refuses: the failure shows in the row, the field is empty.
  edit_window([](OpenFromServerWindow& w) {
    w.account = "not an account!";
    w.password = "secret";
  });
  ASSERT_TRUE(g.click(toolkit::Role::Button, sign_in));
  EXPECT_TRUE(servers().window().password.empty());
  ASSERT_TRUE(g.frames_until([&] { return servers().state()->sign_in().error.has_value(); }));
  g.frame();
  EXPECT_NE(g.find(toolkit::Role::Button, sign_in), nullptr);
  EXPECT_FALSE(servers().window().refresh_after_sign_in);
  EXPECT_TRUE(window_painted(g, ofs::failure_text(*servers().state()->sign_in().error)))
      << g.painter_text();
}

TEST_F(OpenFromServer, RemovingTheSelectedSourceEmptiesTheRightSide) {
  const auto p = pnr("5");
  follow(p, {game("g1", NOW - 1000)});
  start();
  open();
  select(p);
  ASSERT_TRUE(window_painted(g, "Aiko (3d)"));
  carry_out({out::RemoveSource{p}});
  g.frame();
  EXPECT_FALSE(servers().window().selected);
  EXPECT_FALSE(window_painted(g, "Aiko (3d)"));
  EXPECT_TRUE(window_painted(g, i18n::tr("servers-empty")));
}

TEST_F(OpenFromServer, ACachedRecordOpensWithoutADownloadAndOpenWaitsForTheReplaceQuestion) {
  const auto p = pnr("9");
  follow(p, {game("g2", NOW - 500), game("g1", NOW - 1000)});
  ASSERT_FALSE(cache.store_record(p.server, p.id, "g1", "(;GM[1]SZ[9];B[ee];W[cc])"));
  auto& a = start();
  a.perform(keymap::Action::Pass);  // an unsaved edit: the arrival asks first
  ASSERT_TRUE(a.view().document().modified);
  open();
  select(p);
  edit_window([](OpenFromServerWindow& w) { w.selected_game = "g1"; });
  g.frame();
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("servers-open")));
  ASSERT_TRUE(g.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_NE(std::get_if<app::files::incoming::Server>(&a.view().files().pending_open->incoming),
            nullptr);
  // While the question waits, opening the other game starts nothing.
  carry_out({out::Open{servers::OpeningGame{game("g2", NOW - 500), p}}});
  g.frames(20);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(servers().state()->opening());
}

TEST_F(OpenFromServer, ARecordThatDoesNotLoadShowsItsReasonAndLeavesTheCache) {
  const auto p = pnr("9");
  follow(p, {game("g1", NOW - 1000)});
  ASSERT_FALSE(cache.store_record(p.server, p.id, "g1", "(;GM[2]SZ[9])"));
  start();
  open();
  select(p);
  edit_window([](OpenFromServerWindow& w) { w.selected_game = "g1"; });
  g.frame();
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("servers-open")));
  ASSERT_TRUE(g.frames_until([&] { return servers().state()->opening_error().has_value(); }));
  EXPECT_EQ(servers().state()->opening_error(), "it is a record of another game, not Go");
  EXPECT_EQ(servers().state()->cache().record_for(p.server, p.id, "g1"), std::nullopt);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(OpenFromServer, ASubmittedPasswordLeavesNothingInTheFieldOrItsUndo) {
  const servers::PlayerRef k{servers::ServerKind::Kgs, "ana", "ana"};
  follow(k, {game("g1", NOW - 1000)});
  start();
  open();
  select(k);
  server_event(servers::event::RefreshDone{k, servers::fail(servers::error::NeedsPassword{})});
  g.frames(2);
  edit_window([](OpenFromServerWindow& w) { w.account = "ana"; });
  const std::string password = i18n::tr("servers-password");
  const auto* field = g.find(toolkit::Role::TextField, password);
  ASSERT_NE(field, nullptr);
  const toolkit::Id id = field->id;
  ASSERT_TRUE(g.click(toolkit::Role::TextField, password));
  g.type("hunter2");
  g.frames(2);
  EXPECT_EQ(servers().window().password, "hunter2");
  EXPECT_TRUE(toolkit::text_field_has_undo(id));
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("servers-sign-in")));
  g.frame();
  EXPECT_TRUE(servers().window().password.empty());
  EXPECT_FALSE(toolkit::text_field_has_undo(id));
  EXPECT_FALSE(g.harness().logs->contains("hunter2"));
}

// Names no server should send, a rank out of every range, an id that reads as a path and a
// hundred thousand games: drawn on one line each, frames stay short, and the record of "../x" is
// kept inside the cache and opens from it.
TEST_F(OpenFromServer, BadNamesAndAHundredThousandGamesAreShownSafely) {
  const auto p = pnr("../x");
  std::vector<servers::GameSummary> games;
  games.reserve(100'000);
  for (int i = 0; i < 100'000; ++i) games.push_back(game("g" + std::to_string(i), NOW - 1000 - i));
  games[0].id = games[0].locator = "../x";
  games[0].black = {std::string(10 * 1024, 'n'), std::string("+300k")};
  games[1].black = {"\u0645\u062d\u0645\u062f \u202e\u05e9\u05dc\u05d5\u05dd", std::nullopt};
  games[2].white = {"a\x01\nb\tc\x7f", std::nullopt};
  games[3].white = {"\xff\xfe\xc3(", std::nullopt};
  follow(p, games);
  ASSERT_FALSE(cache.store_record(p.server, p.id, "../x", "(;GM[1]SZ[9];B[ee];W[cc])"));
  for (const auto& e : std::filesystem::recursive_directory_iterator(g.harness().data_dir)) {
    if (e.path().extension() == ".sgf") {
      const auto rel = std::filesystem::relative(e.path(), g.harness().data_dir / "servers");
      EXPECT_FALSE(rel.string().starts_with("..")) << e.path();
    }
  }
  auto& a = start();
  const double plain = bench_timing::median(bench_timing::time_each(10, [&] { g.frame(); }));
  a.perform(keymap::Action::OpenFromServer);
  ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "+ Add"); }, 5000));
  select(p);
  ASSERT_TRUE(g.frames_until([&] { return window_painted(g, "B+R"); }, 5000)) << g.painter_text();
  const auto times = bench_timing::time_each(10, [&] { g.frame(); });
  // Under a millisecond on an idle machine.
  EXPECT_LT(bench_timing::median(times), gui_testing::frame_budget_ms(20.0, plain));
  EXPECT_TRUE(window_painted(g, "+300k") || window_painted(g, "nnnn")) << g.painter_text();

  const auto document = a.view().document().id;
  edit_window([](OpenFromServerWindow& w) { w.selected_game = "../x"; });
  g.frame();
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("servers-open")));
  ASSERT_TRUE(g.frames_until([&] { return a.view().document().id != document; }, 2000));
  EXPECT_EQ(a.view().game().main_line().size(), 3U);
  EXPECT_TRUE(list_targets().empty() || server.requests().size() == list_targets().size());
}

}  // namespace
}  // namespace tavro::ui::shell
