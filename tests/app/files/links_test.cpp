/*
 * Loads game records over real HTTPS from a server on the local machine and checks what the user
 * is shown. The fixture joins a curl transport, the HTTP client and the server; each test sets up
 * replies and then calls load_link. A success carries the record, site and players on to
 * document_for, while a failure is a typed error that describe turns into text.
 */
#include "app/files/links.h"

#include "net/http.h"
#include "support.h"
#include "support/https_server.h"

namespace tavro::app::files {
namespace {

using namespace std::chrono_literals;
using tavro::testing::LocalHttpsServer;
using tavro::testing::Reply;

class LinkLoading : public testing::English {
 protected:
  void SetUp() override {
    English::SetUp();
    // The client accepts the test server's certificate through this CA file, and loopback_only
    // keeps requests on this machine.
    auto transport = net::curl_transport(net::TransportOptions{
        .ca_file = tavro::testing::ca_file().string(), .loopback_only = true});
    client = servers::client::build_http_client(servers::client::default_endpoints(), nullptr, 0ms,
                                                1ms, transport);
  }
  servers::RecordLink link(const char* file = "game.sgf") {
    return servers::RecordLink{server.url(std::string("/") + file), "Pernavo", file};
  }
  // Members are destroyed in reverse order, so the fixture lets go of its client before the server
  // goes away.
  LocalHttpsServer server;
  std::shared_ptr<servers::HttpClient> client;
};

TEST_F(LinkLoading, ARecordOpensUnderTheSiteAndPlayers) {
  server.route("GET", "/game.sgf", Reply::text(200, "(;GM[1]SZ[19]PB[Ana]PW[Ben];B[pd])"));
  auto r = links::load_link(link(), *client);
  ASSERT_TRUE(r) << links::describe(r.error());
  auto applied = document_for(r->record, incoming::Server{r->site, r->black, r->white});
  EXPECT_EQ(document_name(applied.document), "Pernavo: Ana vs Ben · imported");
  EXPECT_EQ(applied.notice, "Opened Ana vs Ben from Pernavo");

  // Black's name is blanks and White's is absent; both fall back to the colour's name.
  server.route("GET", "/anon.sgf", Reply::text(200, "(;GM[1]SZ[19]PB[  ];B[pd])"));
  auto anon = links::load_link(link("anon.sgf"), *client);
  ASSERT_TRUE(anon);
  EXPECT_EQ(anon->black, "Black");
  EXPECT_EQ(anon->white, "White");
}

TEST_F(LinkLoading, FailuresBecomeTheLineUnderTheField) {
  server.route("GET", "/missing.sgf", Reply::empty(404));
  auto missing = links::load_link(link("missing.sgf"), *client);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(std::holds_alternative<links::link_error::NotFound>(missing.error()));
  EXPECT_EQ(links::describe(missing.error()), "Nothing was found at that address.");

  // This path has no route, so the queued replies answer it, one for each of the four attempts.
  for (int i = 0; i < 4; ++i) server.enqueue(Reply::empty(500));
  auto broken = links::load_link(link("busy.sgf"), *client);
  ASSERT_FALSE(broken);
  EXPECT_TRUE(std::holds_alternative<links::link_error::Download>(broken.error()));
  EXPECT_FALSE(links::describe(broken.error()).empty());
  EXPECT_EQ(server.request_count(), 5u);  // the 404, then the first try and three retries

  // The download itself succeeds here, so the failure comes from reading the text as a record, and
  // the reader's own reason is shown.
  server.route("GET", "/page.sgf", Reply::text(200, "<html>not a record</html>", "text/html"));
  auto page = links::load_link(link("page.sgf"), *client);
  ASSERT_FALSE(page);
  EXPECT_TRUE(std::holds_alternative<links::link_error::NotARecord>(page.error()));
  EXPECT_EQ(links::describe(page.error()), "the file contains no games");
  // The typed text is quoted as it stands, with its outer spaces kept.
  EXPECT_EQ(links::not_a_link_text(" x y "), "Not a link to a game record:  x y ");
}

}  // namespace
}  // namespace tavro::app::files
