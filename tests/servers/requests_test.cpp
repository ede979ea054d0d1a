/*
 * Runs the list, lookup and download calls end to end over HTTPS against local servers, one for
 * each base address. A test sets replies by handler, fixed route or queue, makes the call, then
 * compares both the returned value and the requests the servers recorded, down to the exact
 * address, headers and order. Bad arguments must fail with no request counted at all. The KGS
 * tests also follow one session through archive page, sign-in and sign-out, with the login taken
 * from an in-memory store.
 */
#include "servers/requests.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes.h"
#include "servers/client.h"
#include "servers/kgs.h"
#include "servers/logins.h"
#include "support/https_server.h"

namespace tavro::servers {
namespace {

using namespace std::chrono_literals;
using tavro::testing::LocalHttpsServer;
using tavro::testing::Reply;
using tavro::testing::Request;

// Every base address played by a server of its own, so that each host is paced apart.
class Servers : public ::testing::Test {
 protected:
  Servers() {
    // The endpoints are filled by position, so this order must match the fields of
    // ServerEndpoints; a swap would send one server's requests to another.
    ServerEndpoints ep{pnr.base_url(),         fox_web.base_url(),     fox_mobile.base_url(),
                       tencent_web.base_url(), tencent_app.base_url(), kgs_web.base_url(),
                       kgs_files.base_url(),   yike.base_url()};
    logins = std::make_shared<MemoryStore>();
    // Real curl requests are made here, not faked ones, so encoding, cookies and redirects are
    // tested as they go over the wire.
    auto transport = net::curl_transport(net::TransportOptions{
        .ca_file = tavro::testing::ca_file().string(), .loopback_only = true});
    client = client::build_http_client(ep, logins, 0ms, 1ms, transport);
  }
  // Path and query are recorded apart; joined again, they can be compared as one address.
  static std::string target(const Request& r) {
    return r.query.empty() ? r.path : r.path + "?" + r.query;
  }
  // Counts over all eight servers, so that a request sent to the wrong one is noticed as well.
  std::size_t total_requests() const {
    std::size_t n = 0;
    for (auto* s :
         {&pnr, &fox_web, &fox_mobile, &tencent_web, &tencent_app, &kgs_web, &kgs_files, &yike})
      n += s->request_count();
    return n;
  }

  // Members are destroyed in reverse order, so the client goes before the servers it talks to.
  LocalHttpsServer pnr, fox_web, fox_mobile, tencent_web, tencent_app, kgs_web, kgs_files, yike;
  std::shared_ptr<MemoryStore> logins;
  std::shared_ptr<HttpClient> client;
};

// Player 7 is black and won by resignation. Only the page number is taken from the next address,
// so its host is never contacted.
constexpr const char* PNR_PAGE =
    R"({"next": "https://x/api/v1/players/7/games/?page=2", "results": [
  {"id": 9, "players": {"black": {"id": 7, "username": "me", "ranking": 30},
   "white": {"id": 8, "username": "you", "ranking": 29}}, "width": 19, "height": 19,
   "handicap": 0, "komi": "6.5", "outcome": "Resignation", "black_lost": false,
   "white_lost": true, "annulled": false}]})";

TEST_F(Servers, ListPagesAskForTheExactAddress) {
  // The handlers answer any path alike. A wrong address therefore does not show in the reply, only
  // in the recorded requests checked at the end.
  pnr.set_handler([](const Request&) { return Reply::text(200, PNR_PAGE); });
  fox_mobile.set_handler([](const Request&) {
    return Reply::text(
        200,
        R"({"result": 0, "chesslist": [{"chessid": "55", "blackuid": "7", "blacknick": "fx"}]})");
  });
  tencent_web.set_handler(
      [](const Request&) { return Reply::text(200, R"({"result": 0, "chesslist": []})"); });
  yike.set_handler([](const Request&) {
    return Reply::text(
        200,
        R"({"Status": 1200, "Result": {"user": {"name": "yk"}, "list": [{"GameId": 1}, {"GameId": "x"}]}})");
  });

  auto p = fetch_game_list_page(*client, {ServerKind::Pnr, "7", "n"}, std::nullopt);
  ASSERT_TRUE(p) << to_string(p.error());
  EXPECT_EQ(p->name, "me");
  EXPECT_EQ(p->next, "2");
  ASSERT_EQ(p->games.size(), 1u);
  EXPECT_EQ(p->games[0].result, "B+R");
  ASSERT_TRUE(fetch_game_list_page(*client, {ServerKind::Pnr, "7", "n"}, "7"));
  auto f = fetch_game_list_page(*client, {ServerKind::Fox, "7", "n"}, std::nullopt);
  ASSERT_TRUE(f);
  // This server pages by game id: the last id of the list is the next cursor.
  EXPECT_EQ(f->next, "55");
  EXPECT_EQ(f->name, "fx");
  ASSERT_TRUE(fetch_game_list_page(*client, {ServerKind::Tencent, "42", "nick name"}, "99"));
  auto y = fetch_game_list_page(*client, {ServerKind::Yike, "5", "n"}, "3");
  ASSERT_TRUE(y);
  // The row with the unreadable GameId is dropped. The next cursor is the requested page plus one,
  // 3 to 4.
  EXPECT_EQ(y->games.size(), 1u);
  EXPECT_EQ(y->next, "4");
  EXPECT_EQ(y->name, "yk");

  auto pr = pnr.requests();
  // With no cursor given the first page is asked for; the second call passes its 7 through
  // unchanged.
  EXPECT_EQ(target(pr[0]),
            "/api/v1/players/7/games/?ordering=-ended&page_size=50&ended__isnull=false&page=1");
  EXPECT_EQ(target(pr[1]),
            "/api/v1/players/7/games/?ordering=-ended&page_size=50&ended__isnull=false&page=7");
  EXPECT_EQ(pr[0].header("user-agent"), std::string(product_user_agent()));
  auto fr = fox_mobile.requests().at(0);
  // A missing cursor is sent as lastcode=0, and the player id goes out twice, as dstuid and as
  // uin.
  EXPECT_EQ(target(fr),
            "/yehuDiamond/chessbook_local/"
            "YHWQFetchChessList?srcuid=0&dstuid=7&type=1&lastcode=0&searchkey=&uin=7");
  EXPECT_EQ(fr.header("user-agent"), std::string(MOBILE_USER_AGENT));
  auto tr = tencent_web.requests().at(0);
  // Here the display name is sent along with the id, so its space must be percent-encoded.
  EXPECT_EQ(target(tr),
            "/cgi-bin/CommonMobileCGI/"
            "TXWQFetchChessList?type=7&lastCode=99&username=nick%20name&srcuid=42&txwqsession="
            "tavro&fetchnum=100");
  EXPECT_EQ(tr.header("user-agent"), std::string(MOBILE_USER_AGENT));
  EXPECT_EQ(target(yike.requests().at(0)), "/reguser/games/5/1/3");
}

TEST_F(Servers, ChecksFailBeforeAnythingIsSent) {
  // Each message names the argument that was refused. The Tencent case has a bad id as well as a
  // bad cursor, and the cursor is the one reported.
  struct Case {
    PlayerRef player;
    std::optional<std::string> cursor;
    const char* message;
  } cases[] = {
      {{ServerKind::Pnr, "7", ""}, "7a", "cursor is not a page number"},
      {{ServerKind::Pnr, "x7", ""}, std::nullopt, "player id is not digits"},
      {{ServerKind::Fox, "7", ""}, "", "cursor is not digits"},
      {{ServerKind::Fox, "a", ""}, std::nullopt, "player id is not digits"},
      {{ServerKind::Tencent, "a", ""}, "1x", "cursor is not digits"},
      {{ServerKind::Yike, "5", ""}, "p2", "cursor is not digits"},
      {{ServerKind::Kgs, "an na", ""}, std::nullopt, "player id is not a KGS name"},
      {{ServerKind::Kgs, "anna", ""}, "2024-13", "cursor is not a year and month"},
  };
  for (const auto& c : cases) {
    auto r = fetch_game_list_page(*client, c.player, c.cursor);
    ASSERT_FALSE(r) << c.message;
    EXPECT_EQ(r.error(), Error(error::Malformed{c.message}));
  }
  // Each server has its own form of locator. The KGS one lacks the day: it needs year, month, day
  // and game name, as in 2024/3/7/alice-bob-2.
  struct RecordCase {
    ServerKind server;
    const char* locator;
    const char* message;
  } records[] = {{ServerKind::Pnr, "1a", "locator is not digits"},
                 {ServerKind::Fox, "", "locator is not digits"},
                 {ServerKind::Tencent, "-1", "locator is not digits"},
                 {ServerKind::Yike, "1.0", "locator is not digits"},
                 {ServerKind::Kgs, "2024/3/alice-bob", "locator is not a KGS record path"}};
  for (const auto& c : records) {
    GameSummary g;
    g.id = c.locator;
    g.locator = c.locator;
    auto r = download_record(*client, g, PlayerRef{c.server, "1", ""});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), Error(error::Malformed{c.message}));
  }
  EXPECT_EQ(lookup_players(*client, "alice", ServerKind::Yike).error(),
            Error(error::Malformed{"Yike needs a numeric user id"}));
  // Text that cannot be a KGS name cannot match anyone, so the answer is an empty list and not an
  // error.
  EXPECT_TRUE(lookup_players(*client, "an na", ServerKind::Kgs)->empty());
  auto fox = lookup_players(*client, "123456", ServerKind::Fox);
  ASSERT_TRUE(fox);
  // An all-digit query is taken as the Fox id itself. Nothing is asked, so the digits also stand
  // in for the name and the rank is unknown.
  EXPECT_EQ(*fox, (std::vector<PlayerHit>{{{ServerKind::Fox, "123456", "123456"}, std::nullopt}}));
  // This is the point of the whole test: each answer above was given without any traffic.
  EXPECT_EQ(total_requests(), 0u);
}

TEST_F(Servers, RecordDownloads) {
  pnr.route("GET", "/api/v1/games/12345/sgf", Reply::text(200, "(;GM[1])"));
  kgs_files.route("GET", "/games/2024/3/7/alice-bob-2.sgf", Reply::text(200, "(;KGS[])"));
  // The raw string needs the delimiter j because the SGF text contains a closing parenthesis
  // followed by a quote, which would end a plain one.
  fox_mobile.set_handler(
      [](const Request&) { return Reply::text(200, R"j({"result": 0, "chess": "(;SZ[19])"})j"); });
  tencent_app.set_handler(
      [](const Request&) { return Reply::text(200, R"({"result": 1, "resultstr": "gone"})"); });
  yike.set_handler([](const Request&) {
    return Reply::text(200, R"j({"Status": 1200, "Result": {"Sgf": "(;SZ[19])"}})j");
  });
  GameSummary g;
  g.id = g.locator = "12345";
  g.black.name = "B]";
  g.white.name = "W";
  auto p = download_record(*client, g, {ServerKind::Pnr, "1", ""});
  ASSERT_TRUE(p);
  // This record is passed on untouched, while the Fox one below gains a charset.
  EXPECT_EQ(*p, (RecordFile{"(;GM[1])", "pnr-12345.sgf"}));
  auto f = download_record(*client, g, {ServerKind::Fox, "1", ""});
  EXPECT_EQ(*f, (RecordFile{"(;CA[UTF-8]SZ[19])", "fox-12345.sgf"}));
  EXPECT_EQ(download_record(*client, g, {ServerKind::Tencent, "1", ""}).error(),
            Error(error::Malformed{"gone"}));
  auto y = download_record(*client, g, {ServerKind::Yike, "1", ""});
  // The record lacks player names, so they are filled in from the summary, with the bracket in
  // black's name escaped.
  EXPECT_EQ(y->text, "(;CA[UTF-8]PB[B\\]]PW[W]SZ[19])") << "no end time: no date";
  // With an end time and result in the summary, the same record also gains RE and DT; 1709769600
  // is 7 March 2024 in UTC.
  g.ended = 1709769600;
  g.result = "W+R";
  EXPECT_EQ(download_record(*client, g, {ServerKind::Yike, "1", ""})->text,
            "(;CA[UTF-8]PB[B\\]]PW[W]RE[W+R]DT[2024-03-07]SZ[19])");
  GameSummary k;
  k.id = k.locator = "2024/3/7/alice-bob-2";
  auto kr = download_record(*client, k, {ServerKind::Kgs, "alice", ""});
  ASSERT_TRUE(kr);
  // The locator is a path, but only its last part goes into the file name.
  EXPECT_EQ(kr->file_name, "kgs-alice-bob-2.sgf");
  EXPECT_EQ(target(fox_mobile.requests().at(0)),
            "/yehuDiamond/chessbook_local/YHWQFetchChess?chessid=12345");
  EXPECT_EQ(target(tencent_app.requests().at(0)),
            "/cgi-bin/CommonMobileCGI/TXWQFetchChess?chessid=12345");
  EXPECT_EQ(target(yike.requests().at(0)), "/usersgf/detail?id=12345&type=1");
  // A server id with a separator never makes a path of the file name.
  g.id = "../x/y";
  // The request uses the locator and the file name uses the id, so the two are set apart here.
  // Each dot and slash of the id is written as a percent code.
  g.locator = "12345";
  EXPECT_EQ(download_record(*client, g, {ServerKind::Pnr, "1", ""})->file_name,
            "pnr-%2E%2E%2Fx%2Fy.sgf");
}

TEST_F(Servers, Lookups) {
  // A numeric query may be an id or a name, so both addresses are asked. A 404 for the id just
  // means no hit there and does not fail the lookup.
  pnr.route("GET", "/api/v1/players/1234", Reply::text(404, "no"));
  pnr.route("GET", "/api/v1/ui/omniSearch",
            Reply::text(200, R"({"players": [{"id": 1234, "username": "kim", "ranking": 31}]})"));
  auto hits = lookup_players(*client, "1234", ServerKind::Pnr);
  ASSERT_TRUE(hits) << to_string(hits.error());
  EXPECT_EQ(hits->size(), 1u);
  pnr.route("GET", "/api/v1/players/1234",
            Reply::text(200, R"({"id": 1234, "username": "kim", "ranking": 31})"));
  // Both requests now find the same player, and the hits are not merged.
  EXPECT_EQ(lookup_players(*client, "1234", ServerKind::Pnr)->size(), 2u);
  EXPECT_EQ(target(pnr.requests().back()), "/api/v1/ui/omniSearch?q=1234");
  ASSERT_TRUE(lookup_players(*client, "kim lee", ServerKind::Pnr));
  EXPECT_EQ(target(pnr.requests().back()), "/api/v1/ui/omniSearch?q=kim%20lee");

  // The hidden flag wins even though the reply carries a uid.
  fox_web.enqueue(Reply::text(200, R"({"result": 0, "hide_game_record": 1, "uid": 5})"));
  EXPECT_EQ(lookup_players(*client, "ann", ServerKind::Fox).error(), Error(error::Hidden{}));
  fox_web.enqueue(Reply::text(200, R"({"result": 3})"));
  // This refusal means that nobody has the name, so it gives no hits. Success without a uid, tried
  // next, is an error.
  EXPECT_TRUE(lookup_players(*client, "ann", ServerKind::Fox)->empty());
  fox_web.enqueue(Reply::text(200, R"({"result": 0})"));
  EXPECT_EQ(lookup_players(*client, "ann", ServerKind::Fox).error(),
            Error(error::Malformed{"no uid"}));
  fox_web.enqueue(Reply::text(200, R"({"result": 0, "uid": 88, "username": "Ann", "dan": 20})"));
  // The name is taken from the reply, not from the query, which was typed in lower case. Rank code
  // 20 gives 3d.
  EXPECT_EQ(*lookup_players(*client, "ann", ServerKind::Fox),
            (std::vector<PlayerHit>{{{ServerKind::Fox, "88", "Ann"}, "3d"}}));
  EXPECT_EQ(target(fox_web.requests().back()), "/cgi/QueryUserInfoPanel?srcuid=0&username=ann");

  tencent_web.enqueue(Reply::text(
      200,
      R"({"result": 0, "chesslist": [{"blacknick": "x", "whitenick": "q", "whiteuid": "31", "whitedan": 27}, {"blacknick": "q", "blackuid": "9"}]})"));
  // The name is looked up through the game list, since its rows carry uid and rank. The first row
  // has q as white, which gives uid 31 and code 27, or 1p.
  EXPECT_EQ(*lookup_players(*client, "q", ServerKind::Tencent),
            (std::vector<PlayerHit>{{{ServerKind::Tencent, "31", "q"}, "1p"}}));
  EXPECT_EQ(target(tencent_web.requests().back()),
            "/cgi-bin/CommonMobileCGI/"
            "TXWQFetchChessList?type=7&lastCode=0&username=q&srcuid=&txwqsession=tavro&fetchnum=1");
  tencent_web.enqueue(Reply::text(
      200,
      R"({"result": 0, "chesslist": [{"blacknick": "x"}, {"blacknick": "q", "blackuid": "9"}]})"));
  // Only the first row is looked at; the match in the second one does not count.
  EXPECT_TRUE(lookup_players(*client, "q", ServerKind::Tencent)->empty());

  yike.enqueue(Reply::text(200, R"({"Status": 1300})"));
  // Status 1300 means an unknown user on this lookup and is told apart from other bad statuses.
  EXPECT_EQ(lookup_players(*client, "12", ServerKind::Yike).error(), Error(error::NotFound{}));
  yike.enqueue(Reply::text(
      200, R"({"Status": 1200, "Result": {"user": {"name": "yy", "grage": "5d"}, "list": []}})"));
  // The rank is copied as text from the member spelled grage, and the id is the one asked for.
  EXPECT_EQ(*lookup_players(*client, "12", ServerKind::Yike),
            (std::vector<PlayerHit>{{{ServerKind::Yike, "12", "yy"}, "5d"}}));
  EXPECT_EQ(target(yike.requests().back()), "/reguser/games/12/1/1");
}

// Record downloads go ahead of list pages waiting for the same host.
TEST_F(Servers, RecordsGoFirst) {
  pnr.set_handler([](const Request& r) {
    return r.path.ends_with("/sgf") ? Reply::text(200, "(;)")
                                    : Reply::text(200, R"({"results": []})");
  });
  // The turn must be held under the same key the client derives from the address, or the calls
  // below would not wait for it.
  auto host = client::host_key(pnr.base_url()).value();
  auto held = std::get<HostTurn>(client->pacer.enter(host, false));
  std::thread list([&] {
    EXPECT_TRUE(fetch_game_list_page(*client, {ServerKind::Pnr, "1", ""}, std::nullopt));
  });
  // Looks into the chosen queue under its gate, as the other threads add to it meanwhile.
  auto queued = [&](bool urgent) {
    auto state = client->pacer.host_state(host);
    std::lock_guard lock(state->gate);
    return !(urgent ? state->urgent_waiters : state->normal_waiters).empty();
  };
  while (!queued(false)) std::this_thread::sleep_for(1ms);
  // Started only once the list request is queued, so by arrival alone the list would go first. The
  // record can overtake it only by being urgent.
  std::thread record([&] {
    GameSummary g;
    g.id = g.locator = "5";
    EXPECT_TRUE(download_record(*client, g, {ServerKind::Pnr, "1", ""}));
  });
  while (!queued(true)) std::this_thread::sleep_for(1ms);
  // Both are waiting now, so this release has to choose between them.
  held.release();
  list.join();
  record.join();
  auto r = pnr.requests();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].path, "/api/v1/games/5/sgf");
}

// An archive page for March 2024 with one game and a link to an older month. The literal is split
// after the multiplication sign because the digits of 19 would otherwise be read as part of the
// hex escape.
std::string archive_page() {
  return "<html><title>KGS Game Archives</title><h2>anna, Mar UTC 2024</h2><table>"
         "<tr><td><a href=\"https://f/games/2024/3/15/anna-bob.sgf\">Yes</a></td>"
         "<td><a href=\"gameArchives.jsp?user=bob\">bob [3k]</a></td>"
         "<td><a href=\"gameArchives.jsp?user=anna\">anna [2k]</a></td>"
         "<td>19\xC3\x97"
         "19</td><td>3/15/24 1:05 PM</td><td>Free</td><td>B+Res.</td></tr>"
         "</table><a href=\"gameArchives.jsp?user=anna&amp;year=2024&amp;month=1\">Jan</a></html>";
}
// Stands for both a missing session and a refused password; which one it means depends on the step
// at which it arrives.
constexpr const char* LOGIN_PAGE = "<html><title>KGS Web Login</title><form></form></html>";

TEST_F(Servers, KgsNeedsAStoredLogin) {
  auto r = fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt);
  EXPECT_EQ(r.error(), Error(error::NeedsPassword{}));
  // The login is stored as one string with name and password joined, so a value without the
  // separator cannot be split.
  ASSERT_TRUE(logins->set(KGS_LOGIN_KEY, "no separator"));
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::Malformed{"stored KGS login has no separator"}));
  EXPECT_EQ(kgs_web.request_count(), 0u);
}

TEST_F(Servers, KgsArchivesWithoutSignIn) {
  ASSERT_TRUE(secrets::store_kgs_login(*logins, "me", "pw"));
  kgs_web.set_handler([](const Request&) { return Reply::text(200, archive_page()); });
  auto r = fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, "2024-03");
  ASSERT_TRUE(r) << to_string(r.error());
  EXPECT_EQ(r->games.size(), 1u);
  EXPECT_EQ(r->name, "anna");
  // The link to January becomes the next cursor. February has no link and is skipped.
  EXPECT_EQ(r->next, "2024-1");
  auto reqs = kgs_web.requests();
  ASSERT_EQ(reqs.size(), 1u);
  // The cursor's 03 is sent as a plain 3. One request is enough: as the archive came at once,
  // there was neither a sign-in nor a sign-out.
  EXPECT_EQ(target(reqs[0]), "/gameArchives.jsp?user=anna&year=2024&month=3");
}

TEST_F(Servers, KgsSignsInWithCookiesAndAlwaysSignsOut) {
  ASSERT_TRUE(secrets::store_kgs_login(*logins, "me", "p w&x"));
  // Captured by reference, so the second half of the test can change the answer to the sign-in
  // without a new handler.
  std::string sign_in_reply = archive_page();
  kgs_web.set_handler([&](const Request& r) {
    if (r.path == "/gameArchives.jsp")
      return Reply::text(200, LOGIN_PAGE).with_header("Set-Cookie", "JSESSIONID=abc; Path=/");
    if (r.path == "/login.jsp") return Reply::text(200, sign_in_reply);
    return Reply::text(200, "bye");
  });
  auto r = fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt);
  ASSERT_TRUE(r) << to_string(r.error());
  EXPECT_EQ(r->games.size(), 1u);
  auto reqs = kgs_web.requests();
  // Archive page, sign-in, sign-out: the games are in the reply to the sign-in, so the archive is
  // not asked for again.
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_EQ(target(reqs[0]), "/gameArchives.jsp?user=anna");
  EXPECT_EQ(reqs[1].method, "POST");
  EXPECT_EQ(reqs[1].path, "/login.jsp");
  // The form body is percent-encoded; a bare & in the password would start a new field.
  EXPECT_EQ(reqs[1].body, "user=me&password=p%20w%26x");
  EXPECT_EQ(reqs[1].header("content-type"), "application/x-www-form-urlencoded");
  // Only the name and value of the cookie go back, not its path.
  EXPECT_EQ(reqs[1].header("cookie"), "JSESSIONID=abc");
  EXPECT_EQ(target(reqs[2]), "/index.jsp?logout=true");
  EXPECT_EQ(reqs[2].header("cookie"), "JSESSIONID=abc");

  // The next fetch is a new session: no cookie of the last one.
  kgs_web.clear_requests();
  // Getting the login page again after signing in means that the password was refused. The
  // sign-out is still sent.
  sign_in_reply = LOGIN_PAGE;
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::BadPassword{}));
  reqs = kgs_web.requests();
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_EQ(reqs[0].header("cookie"), std::nullopt);
  EXPECT_EQ(target(reqs[2]), "/index.jsp?logout=true");
}

TEST_F(Servers, KgsRedirectAndOtherPages) {
  ASSERT_TRUE(secrets::store_kgs_login(*logins, "me", "pw"));
  kgs_web.set_handler([](const Request& r) {
    if (r.path == "/gameArchives.jsp") return Reply::text(200, LOGIN_PAGE);
    // The redirect is not followed but returned as an error with its status, and the session is
    // closed all the same.
    if (r.path == "/login.jsp") return Reply::empty(302).with_header("Location", "/elsewhere");
    return Reply::text(200, "bye");
  });
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::Http{302}));
  EXPECT_EQ(kgs_web.requests().back().path, "/index.jsp");

  kgs_web.set_handler([](const Request&) { return Reply::text(200, "<title>Other</title>"); });
  // The page is known by its title, so a 200 reply with another one is an error, not an empty
  // archive.
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::Malformed{"not a KGS archive page"}));
  kgs_web.set_handler([](const Request&) {
    return Reply::text(200, "<title>KGS Game Archives</title> no games in the archives");
  });
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::NotFound{}));
  // The same reply is an error for a list but an ordinary empty answer for a lookup.
  EXPECT_TRUE(lookup_players(*client, "anna", ServerKind::Kgs)->empty()) << "not found: no hits";
  kgs_web.set_handler([](const Request&) { return Reply::text(503, "busy"); });
  auto before = kgs_web.request_count();
  EXPECT_EQ(fetch_game_list_page(*client, {ServerKind::Kgs, "anna", ""}, std::nullopt).error(),
            Error(error::Http{503}));
  EXPECT_EQ(kgs_web.request_count(), before + 1) << "KGS pages are never repeated";
  kgs_web.set_handler([](const Request&) { return Reply::text(200, archive_page()); });
  // The name and rank come from the player's own cell in the game table, anna [2k].
  EXPECT_EQ(*lookup_players(*client, "anna", ServerKind::Kgs),
            (std::vector<PlayerHit>{{{ServerKind::Kgs, "anna", "anna"}, "2k"}}));
}

}  // namespace
}  // namespace tavro::servers
