/*
 * Checks how requests are sent: which failures are retried, how starts are spaced, and where size,
 * time and redirect limits apply. The SendWithRetry tests put a scripted transport and a fake
 * clock under the client, so waits are recorded exactly; the LocalServer tests run the curl
 * transport against a local server in real time. Both judge the body or Error that comes back and,
 * where it matters, what the other side received. Replies have to be queued or routed before the
 * request they answer.
 */
#include "servers/client.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include "fakes.h"
#include "servers/link.h"
#include "support/https_server.h"

namespace tavro::servers {
namespace {

using namespace std::chrono_literals;
using tavro::testing::LocalHttpsServer;
using tavro::testing::Reply;
using testing::FakeClock;
using testing::FakeTransport;

TEST(UserAgents, ExactTexts) {
  EXPECT_EQ(MOBILE_USER_AGENT.size(), 135u);
  EXPECT_EQ(client::user_agent(true), MOBILE_USER_AGENT);
  // The version macro is a string literal joined at compile time, so the expected text follows the
  // build's version.
  EXPECT_EQ(client::user_agent(false), "tavro/" TAVRO_PROJECT_VERSION " (+https://tavro.ai)");
}

// Retries decided from the answer's status, on a fake clock so that the waits are exact.
TEST(SendWithRetry, StatusSequences) {
  // Waits double from the base of 1s, and four sends are the limit: 503 four times gives waits of
  // 1, 2 and 4 seconds and then the error. Only 429 and 5xx are retried, so 600 fails at once. The
  // spare 200 behind 404 and 403 would turn a wrong retry into a visible success.
  struct Case {
    const char* what;
    std::vector<std::uint16_t> statuses;
    std::size_t sent;
    std::vector<Clock::duration> waits;
    std::optional<Error> error;
  } cases[] = {
      {"503 four times", {503, 503, 503, 503}, 4, {1s, 2s, 4s}, Error(error::Http{503})},
      {"503 twice then 200", {503, 503, 200}, 3, {1s, 2s}, std::nullopt},
      {"404 once", {404, 200}, 1, {}, Error(error::NotFound{})},
      {"429 like 5xx", {429, 200}, 2, {1s}, std::nullopt},
      {"403 at once", {403, 200}, 1, {}, Error(error::Http{403})},
      {"410 at once", {410}, 1, {}, Error(error::Http{410})},
      {"302 not followed", {302}, 1, {}, Error(error::Http{302})},
      {"600 at once", {600}, 1, {}, Error(error::Http{600})},
  };
  for (const auto& c : cases) {
    // Steps through the row's statuses, one for each request. If the client sends more than the
    // row holds, at() throws and does not read past the end.
    std::size_t next = 0;
    auto fake = std::make_shared<FakeTransport>(
        [&](const net::HttpRequest&) { return testing::status(c.statuses.at(next++), "body"); });
    auto clock = std::make_shared<FakeClock>();
    // With a pacing interval of zero, the sleeps the clock records are the retry waits alone.
    auto client =
        client::build_http_client(client::default_endpoints(), nullptr, 0ms, 1s, fake, clock);
    auto r = client::send_with_retry(*client, "https://a.example/x", {});
    EXPECT_EQ(fake->sent().size(), c.sent) << c.what;
    EXPECT_EQ(clock->sleeps(), c.waits) << c.what;
    if (c.error) {
      ASSERT_FALSE(r) << c.what;
      EXPECT_EQ(r.error(), *c.error) << c.what;
    } else {
      EXPECT_EQ(r, "body") << c.what;
    }
  }
}

TEST(SendWithRetry, TransportFailuresAreNotRepeated) {
  auto fake = std::make_shared<FakeTransport>([](const net::HttpRequest&) {
    return std::expected<net::HttpResponse, net::HttpError>(
        std::unexpected(net::HttpError{net::HttpError::Kind::Network, "connection refused"}));
  });
  auto client = client::build_http_client(client::default_endpoints(), nullptr, 0ms, 1s, fake,
                                          std::make_shared<FakeClock>());
  // The transport's message passes through unchanged. A single send shows that retries depend on a
  // status having arrived, not on failure as such.
  EXPECT_EQ(client::send_with_retry(*client, "https://a.example/", {}).error(),
            Error(error::Network{"connection refused"}));
  EXPECT_EQ(fake->sent().size(), 1u);
}

TEST(SendWithRetry, RequestCarriesFlagsAndLimit) {
  auto fake =
      std::make_shared<FakeTransport>([](const net::HttpRequest&) { return testing::status(200); });
  auto client = client::build_http_client(client::default_endpoints(), nullptr, 0ms, 1s, fake,
                                          std::make_shared<FakeClock>());
  // Each call sets one option, so each also shows the default of the other: the mobile request
  // keeps "https" for redirects, and the one that allows http keeps the product's user agent.
  ASSERT_TRUE(client::send_with_retry(*client, "https://a.example/", {.mobile = true}));
  ASSERT_TRUE(client::send_with_retry(*client, "https://a.example/", {.redirects = "http,https"}));
  auto sent = fake->sent();
  // The whole header list is compared, so a header added by the client would fail here.
  EXPECT_EQ(sent[0].request.headers,
            (decltype(sent[0].request.headers){{"User-Agent", std::string(MOBILE_USER_AGENT)}}));
  EXPECT_EQ(sent[0].request.redirect_protocols, "https");
  EXPECT_EQ(sent[0].request.timeout, 30s);
  EXPECT_EQ(sent[1].request.headers[0].second, std::string(product_user_agent()));
  EXPECT_EQ(sent[1].request.redirect_protocols, "http,https");
}

// A retried request waits behind those that queued while it was answered.
TEST(SendWithRetry, RetryQueuesAtTheBack) {
  auto clock = std::make_shared<FakeClock>();
  // Declared before the transport because the two need each other: the handler looks into the
  // client's pacer, and the client is built with the transport. The handler must not run before
  // the assignment below.
  std::shared_ptr<HttpClient> client;
  // Three threads send through the same handler, so the recorded order needs a lock.
  std::mutex m;
  std::vector<std::string> order;
  int first_calls = 0;
  auto fake = std::make_shared<FakeTransport>([&](const net::HttpRequest& r) {
    {
      std::lock_guard lock(m);
      order.push_back(r.url);
    }
    // Holds the first answer to /a until both other requests are queued, then fails it. Without
    // this hold the retry could queue before them and the order would be left to chance. The
    // counter moves only for /a, so its second attempt succeeds.
    if (r.url.ends_with("/a") && first_calls++ == 0) {
      auto host = client->pacer.host_state("h.example");
      while (true) {
        {
          // The host's gate guards its queue. It is released before the sleep, or the requests
          // being waited for could not join.
          std::lock_guard lock(host->gate);
          if (host->normal_waiters.size() == 2) break;
        }
        std::this_thread::sleep_for(1ms);
      }
      return testing::status(503);
    }
    return testing::status(200);
  });
  client = client::build_http_client(client::default_endpoints(), nullptr, 10ms, 1s, fake, clock);
  std::thread a([&] { EXPECT_TRUE(client::send_with_retry(*client, "https://h.example/a", {})); });
  while (fake->sent().empty()) std::this_thread::sleep_for(1ms);
  std::thread b([&] { EXPECT_TRUE(client::send_with_retry(*client, "https://h.example/b", {})); });
  // Waits until /b is in the queue before /c starts, since the order in which threads start does
  // not settle the order in which they queue.
  while (true) {
    auto host = client->pacer.host_state("h.example");
    std::lock_guard lock(host->gate);
    if (host->normal_waiters.size() == 1) break;
  }
  std::thread c([&] { EXPECT_TRUE(client::send_with_retry(*client, "https://h.example/c", {})); });
  a.join();
  b.join();
  c.join();
  // The retry of /a comes last: it does not keep the place of its first attempt.
  EXPECT_EQ(order, (std::vector<std::string>{"https://h.example/a", "https://h.example/b",
                                             "https://h.example/c", "https://h.example/a"}));
}

class LocalServer : public ::testing::Test {
 protected:
  std::shared_ptr<HttpClient> make_client(Clock::duration interval = 0ms,
                                          Clock::duration retry_base = 5ms) {
    // The CA file lets curl accept the local server's certificate, and loopback_only keeps a
    // mistaken address from reaching a real host.
    auto transport = net::curl_transport(net::TransportOptions{
        .ca_file = tavro::testing::ca_file().string(), .loopback_only = true});
    // No clock is passed here, so intervals and retry waits take real time; the short defaults
    // keep the tests quick.
    return client::build_http_client(client::default_endpoints(), nullptr, interval, retry_base,
                                     transport);
  }
  LocalHttpsServer server;
};

TEST_F(LocalServer, RetriesOnAScaledBase) {
  for (int i = 0; i < 2; ++i) server.enqueue(Reply::text(503, "busy"));
  server.enqueue(Reply::text(200, "third"));
  auto client = make_client(0ms, 20ms);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client::send_with_retry(*client, server.url("/r"), {}), "third");
  // Only a lower bound is checked, as a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);  // 20 + 40
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].header("user-agent"), std::string(product_user_agent()));
}

TEST_F(LocalServer, BodyLimitWithLengthAndChunked) {
  auto client = make_client();
  std::string exact(net::MAX_RESPONSE_BYTES, 'x');
  struct Case {
    std::size_t size;
    bool chunked;
    bool ok;
  } cases[] = {{net::MAX_RESPONSE_BYTES, false, true},
               {net::MAX_RESPONSE_BYTES + 1, false, false},
               {net::MAX_RESPONSE_BYTES, true, true},
               {net::MAX_RESPONSE_BYTES + 1, true, false}};
  // The limit is inclusive: exactly MAX_RESPONSE_BYTES passes and one byte more fails. Both forms
  // are tried because a chunked reply announces no length, so its size can be found only by
  // counting what arrives.
  for (const auto& c : cases) {
    // The body is made piece by piece on demand, so the server need not hold it in memory.
    Reply reply = Reply::streamed(c.size, [](std::uint64_t, char* out, std::size_t cap) {
      std::memset(out, 'x', cap);
      return cap;
    });
    if (c.chunked) reply.as_chunked(64 * 1024);
    server.enqueue(std::move(reply));
    auto r = client::send_with_retry(*client, server.url("/big"), {});
    if (c.ok) {
      ASSERT_TRUE(r) << c.size;
      EXPECT_EQ(r->size(), c.size);
    } else {
      ASSERT_FALSE(r) << c.size << " chunked " << c.chunked;
      EXPECT_EQ(r.error(), Error(error::Malformed{"response too large"}));
    }
  }
}

TEST_F(LocalServer, EndlessOrCutBodies) {
  auto client = make_client();
  // A body without an end has to be stopped by the size limit, and gives the same error as one
  // that is merely too long.
  server.enqueue(Reply::text(200, "abcdef").endless());
  EXPECT_EQ(client::send_with_retry(*client, server.url("/endless"), {}).error(),
            Error(error::Malformed{"response too large"}));
  server.enqueue(Reply::text(200, std::string(1000, 'a')).close_after_body(10));
  // The connection closes after 10 of 1000 bytes. This must be a network error; a short body
  // reported as success would pass for a whole record.
  auto cut = client::send_with_retry(*client, server.url("/cut"), {});
  ASSERT_FALSE(cut);
  EXPECT_TRUE(std::holds_alternative<error::Network>(cut.error()));
}

TEST_F(LocalServer, JsonReplies) {
  auto client = make_client();
  // The reply starts with a UTF-8 byte order mark, which must be skipped, and holds a lone C3
  // byte, which is not valid UTF-8. The byte is replaced by U+FFFD, written EF BF BD below, and
  // the reply still parses.
  server.enqueue(Reply::text(200, "\xEF\xBB\xBF{\"a\": \"x\xC3\"}"));
  auto r = client::get_json(*client, server.url("/j"), {});
  ASSERT_TRUE(r);
  EXPECT_EQ((*r)["a"], "x\xEF\xBF\xBD");
  // Valid JSON followed by other text is refused as a whole; the leading object is not returned.
  server.enqueue(Reply::text(200, "{} trailing"));
  auto bad = client::get_json(*client, server.url("/j"), {});
  ASSERT_FALSE(bad);
  EXPECT_TRUE(std::holds_alternative<error::Malformed>(bad.error()));
}

TEST_F(LocalServer, RedirectsOnlyToHttps) {
  auto client = make_client();
  server.route("GET", "/moved", Reply::empty(302).with_header("Location", server.url("/there")));
  server.route("GET", "/there", Reply::text(200, "here"));
  EXPECT_EQ(client::send_with_retry(*client, server.url("/moved"), {}), "here");
  LocalHttpsServer plain({.tls = false});
  plain.route("GET", "/x", Reply::text(200, "plain"));
  server.route("GET", "/down", Reply::empty(302).with_header("Location", plain.url("/x")));
  auto refused = client::send_with_retry(*client, server.url("/down"), {});
  ASSERT_FALSE(refused);
  EXPECT_TRUE(std::holds_alternative<error::Network>(refused.error()));
  // The step from https to http is refused before the plain server is contacted, so nothing is
  // sent unencrypted. The same route works below once the caller allows http.
  EXPECT_EQ(plain.request_count(), 0u);
  EXPECT_EQ(client::send_with_retry(*client, server.url("/down"), {.redirects = "http,https"}),
            "plain");
  // This address redirects to itself. The small cap on requests shows that following stops after a
  // few hops and that the failure is not retried.
  server.route("GET", "/loop", Reply::empty(302).with_header("Location", server.url("/loop")));
  EXPECT_TRUE(std::holds_alternative<error::Network>(
      client::send_with_retry(*client, server.url("/loop"), {}).error()));
  EXPECT_LE(server.requests().size(), 12u);
}

// The time limit runs from the request's turn: a queue longer than the limit fails nobody.
TEST_F(LocalServer, LongQueueIsNoTimeOut) {
  // Ten starts 50ms apart need nine intervals, 450ms in all, which is more than the 300ms limit.
  // If the limit ran from the moment of queueing, the last requests would fail.
  auto client = make_client(50ms);
  client->time_limit = 300ms;
  server.set_handler([](const tavro::testing::Request&) { return Reply::text(200, "ok"); });
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i)
    threads.emplace_back([&] {
      if (!client::send_with_retry(*client, server.url("/q"), {})) failures++;
    });
  for (auto& t : threads) t.join();
  EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms) << "nine intervals between ten starts";
  EXPECT_EQ(failures.load(), 0);
  // A server that never answers still fails the request once its own limit has run out.
  server.enqueue(Reply::silence());
  // The queued silence is used before the handler's "ok", so this request gets no answer and ends
  // with a network error when its 300ms are over.
  auto silent = client::send_with_retry(*client, server.url("/q"), {});
  ASSERT_FALSE(silent);
  EXPECT_TRUE(std::holds_alternative<error::Network>(silent.error()));
}

TEST_F(LocalServer, PastedLinkMayBePlainHttp) {
  auto client = make_client();
  LocalHttpsServer plain({.tls = false});
  plain.route("GET", "/g.sgf", Reply::text(200, "(;GM[1])"));
  // A link given by the user may start with http, unlike the target of a default redirect. The
  // file name comes from the last part of the path.
  auto link = link::parse_record_link(plain.url("/g.sgf"));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->file_name, "g.sgf");
  EXPECT_EQ(link::download(*client, *link), "(;GM[1])");
  EXPECT_EQ(plain.requests().at(0).header("user-agent"), std::string(product_user_agent()));
}

TEST_F(LocalServer, TestGuardRefusesOtherHosts) {
  auto client = make_client();
  // The guard goes by the host as written, so even localhost is refused. The exact message shows
  // that the guard stopped the request and not a failed connection to port 1.
  auto r = client::send_with_retry(*client, "https://localhost:1/x", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), Error(error::Network{"test guard: only 127.0.0.1 may be contacted"}));
}

}  // namespace
}  // namespace tavro::servers
