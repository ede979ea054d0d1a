/*
 * Runs the curl-based transport against small HTTP and HTTPS servers on this machine. The tests
 * queue or route prepared replies, send a request through perform or stream, and check either the
 * answer or the kind of error. They cover size and time limits, redirects, proxies, the loopback
 * guard and bodies handed to a sink piece by piece. Proxy settings come from a function passed to
 * the transport, so the variables of the machine running the tests have no influence.
 */
#include "net/http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>

#include "support/https_server.h"

namespace tavro::net {
namespace {

using namespace std::chrono_literals;
using tavro::testing::LocalHttpsServer;
using tavro::testing::Reply;

// Every case talks to 127.0.0.1 only, with no proxy unless the case sets one.
Environment no_variables() {
  // Reports each variable as unset, whatever its name.
  return [](const char*) -> std::optional<std::string> { return std::nullopt; };
}

// Trusts the test servers' certificate authority through its file. The loopback guard is off here
// and has its own test.
std::shared_ptr<HttpTransport> transport(Environment env = no_variables()) {
  return curl_transport({.ca_file = tavro::testing::ca_file().string(),
                         .loopback_only = false,
                         .environment = std::move(env)});
}

// A large body made on demand, noting how far the server was asked to go.
Reply counted(std::uint64_t size, std::shared_ptr<std::atomic<std::uint64_t>> served) {
  // The counter holds the end of the last piece asked for, not a sum. It is shared by pointer so
  // that the test can still read it after the reply has been moved into the server.
  return Reply::streamed(size, [served](std::uint64_t offset, char* out, std::size_t cap) {
    std::memset(out, 'x', cap);
    served->store(offset + cap);
    return cap;
  });
}

// The limit is 1000 bytes and inclusive: 1000 passes and 1001 fails. A chunked reply declares no
// length, so there the excess shows only while the body arrives. The 500 answer is five times over
// the limit and still succeeds, because its body isn't read.
TEST(Http, BodyLimits) {
  LocalHttpsServer server;
  struct Case {
    const char* name;
    std::uint64_t size;
    bool chunked;
    bool error_status;
    bool ok;
  } cases[] = {
      {"exactly the limit", 1000, false, false, true},
      {"declared over", 1001, false, false, false},
      {"arriving over", 1001, true, false, false},
      {"error answer, body unread", 5000, false, true, true},
  };
  auto http = transport();
  for (const auto& c : cases) {
    auto served = std::make_shared<std::atomic<std::uint64_t>>(0);
    Reply reply = counted(c.size, served);
    if (c.chunked) reply.as_chunked(100);
    if (c.error_status) reply.status = 500;
    server.enqueue(std::move(reply));
    auto r = http->perform({.url = server.url("/b"), .max_body = 1000}, {});
    if (c.ok) {
      ASSERT_TRUE(r) << c.name << ": " << r.error().text();
      // An error answer comes back with an empty body unless the request asks for error bodies.
      EXPECT_EQ(r->body.size(), c.error_status ? 0 : c.size) << c.name;
    } else {
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error().kind, HttpError::Kind::TooLarge) << c.name;
      EXPECT_EQ(r.error().limit, 1000u) << c.name;
      // The status had already arrived when the limit was hit, and the error keeps it.
      EXPECT_EQ(r.error().status, 200) << c.name;
    }
  }
}

// The body is 1 GiB and the limit 1 MiB. Without a check of the declared length the transport
// would still fail with the same error, so the amount served is checked too.
TEST(Http, DeclaredOversizeIsRefusedBeforeTheBodyIsRead) {
  LocalHttpsServer server;
  auto served = std::make_shared<std::atomic<std::uint64_t>>(0);
  const std::uint64_t size = 1ull << 30;
  server.enqueue(counted(size, served).with_pace(1ms));
  auto r = transport()->perform({.url = server.url("/huge"), .max_body = 1 << 20}, {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, HttpError::Kind::TooLarge);
  server.stop();
  // One sixteenth is 64 MiB. The bound is loose because the server can hand out some data before
  // it notices that the client has gone.
  EXPECT_LT(served->load(), size / 16);
}

// Two different clocks are tested. The first request has 300 ms for everything. The second sets
// its whole limit to 0 and has to be ended by the low speed rule, which wants at least 1 byte per
// second.
TEST(Http, TimeLimits) {
  LocalHttpsServer server;
  struct Case {
    const char* name;
    Reply reply;
    HttpRequest request;
  } cases[] = {
      {"no answer within the whole limit", Reply::silence(), {.timeout = 300ms}},
      {"a stalled body below the low speed",
       Reply::text(200, std::string(100, 'a')).stall_after_headers(),
       {.timeout = 0ms, .low_speed = {.bytes_per_second = 1, .time = 1s}}},
  };
  auto http = transport();
  for (auto& c : cases) {
    server.enqueue(c.reply);
    // The address is filled in here because the table is built without it, which is why the loop
    // variable isn't const.
    c.request.url = server.url("/slow");
    auto start = std::chrono::steady_clock::now();
    auto r = http->perform(c.request, {});
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error().kind, HttpError::Kind::Timeout) << c.name;
    EXPECT_NE(r.error().curl_code, 0) << c.name;
    // A wide margin over the 300 ms and 1 s limits, so that a busy machine doesn't fail the test
    // while a hang still does.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << c.name;
  }
}

// The protocol list decides which redirects may be followed. An empty list follows none and
// returns the 302 itself as a successful answer, while a target outside a non-empty list is an
// error. The two end pages have different bodies, which shows which server answered.
TEST(Http, RedirectRules) {
  LocalHttpsServer tls;
  LocalHttpsServer plain({.tls = false});
  plain.route("GET", "/end", Reply::text(200, "plain end"));
  tls.route("GET", "/end", Reply::text(200, "tls end"));
  tls.route("GET", "/to-plain", Reply::empty(302).with_header("Location", plain.url("/end")));
  tls.route("GET", "/to-tls", Reply::empty(302).with_header("Location", tls.url("/end")));
  // Points to itself, so only the limit of 3 redirects ends it.
  tls.route("GET", "/loop", Reply::empty(302).with_header("Location", tls.url("/loop")));
  struct Case {
    const char* path;
    const char* protocols;
    std::uint16_t status;  // 0: fails
    const char* body;
  } cases[] = {
      {"/to-tls", "https", 200, "tls end"},
      {"/to-plain", "https", 0, ""},
      {"/to-plain", "http,https", 200, "plain end"},
      {"/to-plain", "", 302, ""},
      {"/loop", "https", 0, ""},
  };
  auto http = transport();
  for (const auto& c : cases) {
    auto r = http->perform(
        {.url = tls.url(c.path), .redirect_protocols = c.protocols, .max_redirects = 3}, {});
    if (c.status == 0) {
      ASSERT_FALSE(r) << c.path << " " << c.protocols;
      EXPECT_EQ(r.error().kind, HttpError::Kind::Network);
      EXPECT_FALSE(r.error().text().empty());
    } else {
      ASSERT_TRUE(r) << c.path << " " << c.protocols << ": " << r.error().text();
      EXPECT_EQ(r->status, c.status);
      EXPECT_EQ(r->body, c.body);
    }
  }
}

// The origin speaks plain HTTP on purpose: the proxy then receives the request itself and can
// answer it. For HTTPS it would only be asked for a tunnel.
TEST(Http, ProxiesFromEitherCaseAndNoProxy) {
  LocalHttpsServer proxy({.tls = false});
  LocalHttpsServer origin({.tls = false});
  proxy.set_handler([](const tavro::testing::Request&) { return Reply::text(200, "via proxy"); });
  origin.set_handler([](const tavro::testing::Request&) { return Reply::text(200, "direct"); });
  struct Case {
    std::map<std::string, std::string> env;
    bool through_proxy;
  } cases[] = {
      {{{"HTTP_PROXY", proxy.base_url()}}, true},
      {{{"http_proxy", proxy.base_url()}}, true},
      {{{"ALL_PROXY", proxy.base_url()}}, true},
      {{{"HTTP_PROXY", proxy.base_url()}, {"NO_PROXY", "127.0.0.1"}}, false},
      {{{"http_proxy", proxy.base_url()}, {"no_proxy", "*"}}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    // Copies the case's variables into the function, so it doesn't depend on the table once the
    // transport holds it.
    auto env = [vars = c.env](const char* name) -> std::optional<std::string> {
      auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
    // Drops the requests of earlier cases, so the count of one below belongs to this case alone.
    proxy.clear_requests();
    auto r = transport(env)->perform({.url = origin.url("/x?y=1")}, {});
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(r->body, c.through_proxy ? "via proxy" : "direct");
    if (c.through_proxy) {
      ASSERT_EQ(proxy.requests().size(), 1u);
      // A request sent to a proxy carries the full address in its first line, not just "/x?y=1".
      EXPECT_EQ(proxy.requests()[0].target, origin.url("/x?y=1"));
    }
  }
}

// The 404 is a successful exchange, and its text is kept because error bodies are asked for.
TEST(Http, AnswerDetailsAndRequestShape) {
  LocalHttpsServer server;
  server.route("POST", "/post", Reply::text(404, "no such thing").with_header("X-Id", "7"));
  auto r = transport()->perform({.method = "POST",
                                 .url = server.url("/post"),
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = "{}",
                                 .error_bodies = true,
                                 .user_agent = "Tavro.AI"},
                                {});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->status, 404);
  EXPECT_EQ(r->reason, "Not Found");
  EXPECT_EQ(r->body, "no such thing");
  // The server sends "X-Id" and the map is asked for "x-id": names are stored in lower case.
  EXPECT_EQ(r->headers.at("x-id"), "7");
  EXPECT_EQ(r->effective_url, server.url("/post"));
  EXPECT_EQ(r->peer, "127.0.0.1:" + std::to_string(server.port()));
  auto sent = server.requests().at(0);
  EXPECT_EQ(sent.body, "{}");
  EXPECT_EQ(sent.header("content-type"), "application/json");
  EXPECT_EQ(sent.header("user-agent"), "Tavro.AI");
  // An Expect header would make the client wait for an interim answer before sending the body.
  EXPECT_FALSE(sent.header("expect"));
}

// The kind must be Refused, not Network: a failed connection would mean the guard had let the
// request through.
TEST(Http, LoopbackGuardSendsNothingElsewhere) {
  auto http = curl_transport({.loopback_only = true});
  auto r = http->perform({.url = "https://example.org/"}, {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, HttpError::Kind::Refused);
}

// Keeps what arrives; stops when asked.
struct Collect final : BodySink {
  std::optional<ResponseHead> seen;
  std::string body;
  // The largest size there is, so a sink takes everything unless a test lowers this.
  std::size_t stop_after = SIZE_MAX;
  bool take_body = true;
  // The head is kept even when the body is declined.
  bool head(const ResponseHead& h) override {
    seen = h;
    return take_body;
  }
  bool data(const char* bytes, std::size_t n) override {
    body.append(bytes, n);
    // The piece is stored before the check, so with a limit of 1 the first piece is kept and the
    // transfer then stops.
    return body.size() < stop_after;
  }
};

TEST(Http, Streaming) {
  LocalHttpsServer server;
  auto http = transport();
  {
    // Bytes 2 to 7 of 8 are six bytes, which matches the body and the content length checked
    // below.
    server.enqueue(Reply::text(206, "abcdef").with_header("Content-Range", "bytes 2-7/8"));
    Collect sink;
    auto r = http->stream({.url = server.url("/s"), .headers = {{"Range", "bytes=2-"}}}, sink);
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(sink.body, "abcdef");
    EXPECT_EQ(r->head.status, 206);
    EXPECT_EQ(r->head.headers.at("content-range"), "bytes 2-7/8");
    EXPECT_EQ(r->head.content_length, 6u);
    EXPECT_EQ(server.requests().back().header("range"), "bytes=2-");
  }
  {
    server.enqueue(Reply::text(416, "nope"));
    Collect sink;
    // Declining the body at the head isn't a failure: the call succeeds with the status and no
    // data.
    sink.take_body = false;
    auto r = http->stream({.url = server.url("/s")}, sink);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->head.status, 416);
    EXPECT_EQ(sink.body, "");
  }
  {
    server.enqueue(Reply::text(200, std::string(100000, 'z')).as_chunked(1000));
    Collect sink;
    // Stopping in the middle of the body, unlike declining it at the head, is reported as
    // Cancelled.
    sink.stop_after = 1;
    auto r = http->stream({.url = server.url("/s")}, sink);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, HttpError::Kind::Cancelled);
  }
  {
    // The connection closes before the 1000 declared bytes have arrived, which must not pass for a
    // complete body.
    server.enqueue(Reply::text(200, std::string(1000, 'a')).close_after_body(10));
    Collect sink;
    auto r = http->stream({.url = server.url("/s")}, sink);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, HttpError::Kind::Truncated);
    EXPECT_EQ(r.error().status, 200);
  }
}

}  // namespace
}  // namespace tavro::net
