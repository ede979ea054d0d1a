/*
 * Drives LocalHttpsServer with real libcurl clients and checks what each side saw: curl's result
 * code, status, headers and body on one side, the server's request log and connection count on the
 * other. The tests go through fetch(), which uses a new handle and so a new connection each time,
 * or fetch_with(), which reuses a handle to exercise keep-alive. Where order or timing matters, a
 * test waits for requests to be logged, or picks delays and time limits that leave one explanation
 * for a pass.
 */
#include "support/https_server.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "support/files.h"

namespace tavro::testing {
namespace {

using namespace std::chrono_literals;

struct Fetched {
  CURLcode code = CURLE_OK;
  // Stays 0 when no response arrived.
  long status = 0;
  std::string body;
  std::string headers;
};

struct FetchOptions {
  bool trust_ca = true;
  // Written without the unit, as in "2-5"; curl adds "bytes=" itself.
  std::optional<std::string> range;
  std::optional<std::string> post;
  std::chrono::milliseconds timeout = 5000ms;
  std::size_t give_up_after = 0;  // abort the transfer once this many body bytes came (0: never)
};

// curl passes 1 as the item size, so n is the number of bytes. Returning anything other than n
// aborts the transfer with CURLE_WRITE_ERROR. The block is appended before the check, so the body
// may end up longer than give_up_after.
std::size_t on_body(char* data, std::size_t, std::size_t n, void* user) {
  auto* pair = static_cast<std::pair<Fetched*, const FetchOptions*>*>(user);
  pair->first->body.append(data, n);
  if (pair->second->give_up_after && pair->first->body.size() >= pair->second->give_up_after)
    return 0;
  return n;
}
// Called once per header line, status line included, so headers holds the raw text with its line
// endings.
std::size_t on_header(char* data, std::size_t, std::size_t n, void* user) {
  static_cast<Fetched*>(user)->headers.append(data, n);
  return n;
}

// Runs one transfer on a handle that the caller owns. The callbacks point at locals of this call,
// which is fine because curl_easy_perform returns only when the transfer is over; a reused handle
// gets fresh pointers on each call.
Fetched fetch_with(CURL* curl, const std::string& url, const FetchOptions& options = {}) {
  Fetched out;
  std::pair<Fetched*, const FetchOptions*> sink{&out, &options};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Keeps curl from using signals for time-outs, as some tests fetch from several threads at once.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  if (options.trust_ca) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file().c_str());
  // Only the test CA: the system's store must not be what makes the connection succeed.
  curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  // A null value clears the range that an earlier fetch may have left on the handle.
  curl_easy_setopt(curl, CURLOPT_RANGE, options.range ? options.range->c_str() : nullptr);
  // Turns the request into a POST. curl keeps only the pointer, so options must stay alive until
  // the transfer ends.
  if (options.post) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.post->c_str());
  out.code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
  return out;
}

Fetched fetch(const std::string& url, const FetchOptions& options = {}) {
  CURL* curl = curl_easy_init();
  Fetched out = fetch_with(curl, url, options);
  curl_easy_cleanup(curl);
  return out;
}

TEST(LocalHttpsServer, ServesOverTlsTrustedThroughTheTestCaOnly) {
  LocalHttpsServer server;
  server.route("GET", "/hello", Reply::text(200, "hi there"));
  EXPECT_EQ(server.base_url(), "https://127.0.0.1:" + std::to_string(server.port()));

  Fetched ok = fetch(server.url("/hello"));
  EXPECT_EQ(ok.code, CURLE_OK) << curl_easy_strerror(ok.code);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hi there");

  // Without CURLOPT_CAINFO curl uses its default certificates, which do not include the CA
  // generated for this process, so verification has to fail.
  FetchOptions untrusted;
  untrusted.trust_ca = false;
  Fetched refused = fetch(server.url("/hello"), untrusted);
  EXPECT_EQ(refused.code, CURLE_PEER_FAILED_VERIFICATION) << curl_easy_strerror(refused.code);
}

TEST(LocalHttpsServer, RecordsEveryRequest) {
  LocalHttpsServer server;
  server.route("POST", "/submit", Reply::text(201, "made"));
  auto before = Clock::now();
  FetchOptions post;
  post.post = "a=1&b=2";
  Fetched made = fetch(server.url("/submit?draft=yes&x=2"), post);
  EXPECT_EQ(made.status, 201);
  // No route matches, so the server answers 404, yet the request must be logged like the other.
  Fetched missing = fetch(server.url("/nothing"));
  EXPECT_EQ(missing.status, 404);

  ASSERT_TRUE(server.wait_for_requests(2, 1s));
  auto log = server.requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].method, "POST");
  EXPECT_EQ(log[0].target, "/submit?draft=yes&x=2");
  EXPECT_EQ(log[0].path, "/submit");
  EXPECT_EQ(log[0].query, "draft=yes&x=2");
  EXPECT_EQ(log[0].body, "a=1&b=2");
  // The name is in capitals to show that lookup ignores case.
  EXPECT_EQ(log[0].header("HOST"), "127.0.0.1:" + std::to_string(server.port()));
  // curl adds this type by itself when it posts fields.
  EXPECT_EQ(log[0].header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(log[0].header("x-absent").has_value());
  EXPECT_GE(log[0].arrival, before);
  EXPECT_LE(log[0].arrival, log[1].arrival);
  EXPECT_EQ(log[1].method, "GET");
  EXPECT_EQ(log[1].query, "");
  // Only two requests were made, so this waits its full 50 ms and returns false.
  EXPECT_FALSE(server.wait_for_requests(3, 50ms));
}

TEST(LocalHttpsServer, KeepsConnectionsAliveAcrossRequests) {
  LocalHttpsServer server;
  server.route("GET", "/a", Reply::text(200, "one"));
  // "two" travels as three chunks of one byte. The next fetch on the same connection works only if
  // the closing chunk was sent correctly.
  server.route("GET", "/b", Reply::text(200, "two").as_chunked(1));
  CURL* curl = curl_easy_init();
  EXPECT_EQ(fetch_with(curl, server.url("/a")).body, "one");
  EXPECT_EQ(fetch_with(curl, server.url("/b")).body, "two");
  EXPECT_EQ(fetch_with(curl, server.url("/a")).body, "one");
  curl_easy_cleanup(curl);
  auto log = server.requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(server.connections_accepted(), 1u);
  // The log is a copy taken before the second half of the test, so it holds just the first three
  // requests.
  for (const auto& r : log) EXPECT_EQ(r.connection, 1u);

  // A reply that says "Connection: close" ends the connection, and the next request opens another.
  server.route("GET", "/a", Reply::text(200, "one").with_header("Connection", "close"));
  curl = curl_easy_init();
  fetch_with(curl, server.url("/a"));
  fetch_with(curl, server.url("/a"));
  curl_easy_cleanup(curl);
  // One connection from the first half plus one for each of the two closed replies.
  EXPECT_EQ(server.connections_accepted(), 3u);
}

TEST(LocalHttpsServer, ChunkedBodiesArriveWhole) {
  LocalHttpsServer server;
  std::string body(10000, 'q');
  // The running alphabet makes lost or swapped chunks visible, which a body of one repeated letter
  // would not.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  // 10000 bytes make 12 chunks of 777 and a last one of 676, so the short final chunk is covered
  // too.
  server.route("GET", "/chunked", Reply::text(200, body).as_chunked(777));
  Fetched got = fetch(server.url("/chunked"));
  EXPECT_EQ(got.code, CURLE_OK);
  EXPECT_EQ(got.body, body);
  EXPECT_NE(got.headers.find("Transfer-Encoding: chunked"), std::string::npos);
  EXPECT_EQ(got.headers.find("Content-Length"), std::string::npos);
}

// Each row pairs a reply with the curl error and the partial body that a client gets from it.
TEST(LocalHttpsServer, EndingsAsTheClientSeesThem) {
  struct Case {
    const char* name;
    Reply reply;
    CURLcode expected;
    std::string body;
  };
  std::vector<Case> cases;
  cases.push_back({"complete", Reply::text(200, "0123456789"), CURLE_OK, "0123456789"});
  // The headers announce 10 bytes and 4 arrive before the close, which curl reports as a partial
  // file.
  cases.push_back({"early close", Reply::text(200, "0123456789").close_after_body(4),
                   CURLE_PARTIAL_FILE, "0123"});
  // Sent as chunks of 3 and 2 bytes, then closed without the zero-size chunk, so curl knows the
  // body is incomplete although no length was given.
  cases.push_back({"early close while chunked",
                   Reply::text(200, "0123456789").as_chunked(3).close_after_body(5),
                   CURLE_PARTIAL_FILE, "01234"});
  // A length that promises more than is sent, on a connection kept open: the client waits for the
  // rest.
  cases.push_back({"wrong length", Reply::text(200, "0123").with_header("Content-Length", "8"),
                   CURLE_OPERATION_TIMEDOUT, "0123"});
  cases.push_back(
      {"stall", Reply::text(200, "0123").stall_after_headers(), CURLE_OPERATION_TIMEDOUT, ""});
  cases.push_back({"no reply", Reply::silence(), CURLE_OPERATION_TIMEDOUT, ""});
  // The connection closes without a single response byte, which curl tells apart from a time-out.
  cases.push_back({"dropped", Reply::dropped(), CURLE_GOT_NOTHING, ""});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpsServer server;
    server.enqueue(c.reply);
    FetchOptions options;
    // The rows that expect a time-out wait this long in full, so the value bounds the length of
    // the test.
    options.timeout = 300ms;
    Fetched got = fetch(server.url("/x"), options);
    EXPECT_EQ(got.code, c.expected) << curl_easy_strerror(got.code);
    EXPECT_EQ(got.body, c.body);
  }
}

TEST(LocalHttpsServer, EndlessBodyRunsUntilTheClientGoes) {
  LocalHttpsServer server;
  server.enqueue(Reply::text(200, "abc").endless());
  server.enqueue(Reply::text(200, "xyz").endless().as_chunked(1000));
  for (int i = 0; i < 2; ++i) {
    FetchOptions options;
    // Far more than one piece of either reply, so the server must keep producing data after its
    // first write.
    options.give_up_after = 3 * 1000 * 1000;
    Fetched got = fetch(server.url("/forever"), options);
    EXPECT_EQ(got.code, CURLE_WRITE_ERROR);
    // Curl delivers whole blocks, so the body may run past the limit.
    ASSERT_GE(got.body.size(), 3u * 1000 * 1000);
    // Seven letters cover two wraps of the three-letter pattern.
    EXPECT_EQ(got.body.substr(0, 7), i == 0 ? "abcabca" : "xyzxyzx");
  }
  // The server is still serving after the clients went.
  server.route("GET", "/ok", Reply::text(200, "fine"));
  EXPECT_EQ(fetch(server.url("/ok")).body, "fine");
}

// Three clients are left hanging in different ways: after the headers, with no reply, and in a
// delay. The 60 s delay and the 20 s client time-out are both far above the 2 s limit, so a pass
// means that stop() ended them.
TEST(LocalHttpsServer, StopEndsStalledRepliesAtOnce) {
  auto server = std::make_unique<LocalHttpsServer>();
  server->enqueue(Reply::text(200, "x").stall_after_headers());
  server->enqueue(Reply::silence());
  server->enqueue(Reply::text(200, "late").with_delay(60s));
  auto url = server->url("/x");
  std::vector<std::future<Fetched>> clients;
  for (int i = 0; i < 3; ++i) {
    // The URL is captured by value, so the clients do not touch the server object while it is
    // being destroyed.
    clients.push_back(std::async(std::launch::async, [url] {
      FetchOptions options;
      options.timeout = 20s;
      return fetch(url, options);
    }));
  }
  // Waits until each request has been read; otherwise stop() might run before a client had even
  // connected.
  ASSERT_TRUE(server->wait_for_requests(3, 5s));
  auto begun = Clock::now();
  server->stop();
  // The destructor calls stop() a second time, which must return at once.
  server.reset();
  EXPECT_LT(Clock::now() - begun, 2s);
  for (auto& c : clients) {
    Fetched got = c.get();
    // The exact error depends on which of the replies a client got, so any failure will do.
    EXPECT_NE(got.code, CURLE_OK);
  }
}

TEST(LocalHttpsServer, ServesSeveralClientsAtOnce) {
  LocalHttpsServer server;
  server.set_handler([](const Request& r) { return Reply::text(200, r.path).with_delay(300ms); });
  auto begun = Clock::now();
  std::vector<std::future<Fetched>> clients;
  for (int i = 0; i < 4; ++i)
    clients.push_back(std::async(
        std::launch::async, [&server, i] { return fetch(server.url("/c" + std::to_string(i))); }));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(clients[static_cast<std::size_t>(i)].get().body, "/c" + std::to_string(i));
  // One after another, four delays of 300 ms would take at least 1200 ms, so finishing below 1100
  // ms shows that they overlapped.
  EXPECT_LT(Clock::now() - begun, 1100ms);
  EXPECT_EQ(server.connections_accepted(), 4u);
}

TEST(LocalHttpsServer, QueueComesBeforeRoutesAndRoutesBeforeTheHandler) {
  LocalHttpsServer server;
  server.set_handler([](const Request&) { return Reply::text(200, "handler"); });
  server.route("GET", "/r", Reply::text(200, "route"));
  server.enqueue(Reply::text(200, "queued"));
  // Uses up the queued reply, which is why the same URL gets the route's answer next.
  EXPECT_EQ(fetch(server.url("/r")).body, "queued");
  EXPECT_EQ(fetch(server.url("/r")).body, "route");
  // Routes are matched on the path alone, so the query makes no difference.
  EXPECT_EQ(fetch(server.url("/r?q=1")).body, "route");
  EXPECT_EQ(fetch(server.url("/other")).body, "handler");
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to a Handler.
  server.set_handler([](const Request&) -> Reply { throw std::runtime_error("boom"); });
  EXPECT_EQ(fetch(server.url("/other")).status, 500);
}

TEST(LocalHttpsServer, PlainHttpAndStreamedBodies) {
  LocalHttpsServer server({.tls = false});
  EXPECT_EQ(server.base_url().substr(0, 7), "http://");
  // The 3 extra bytes leave a short last piece: 1280 pieces of 4096 bytes, then one of 3.
  const std::uint64_t size = 5 * 1024 * 1024 + 3;
  // The term i / 4096 makes neighbouring pieces differ. Without it i * 7 would repeat exactly
  // every 4096 bytes, as 4096 * 7 is a multiple of 256, and a piece sent twice or out of order
  // would go unnoticed.
  auto byte_at = [](std::uint64_t i) { return static_cast<char>((i * 7 + i / 4096) & 0xff); };
  server.route("GET", "/big",
               Reply::streamed(size, [&](std::uint64_t offset, char* out, std::size_t cap) {
                 for (std::size_t i = 0; i < cap; ++i) out[i] = byte_at(offset + i);
                 return cap;
               }));
  Fetched got = fetch(server.url("/big"));
  EXPECT_EQ(got.code, CURLE_OK);
  ASSERT_EQ(got.body.size(), size);
  bool same = true;
  // Stops at the first difference and leaves one check at the end instead of one per byte.
  for (std::uint64_t i = 0; i < size && same; ++i) same = got.body[i] == byte_at(i);
  EXPECT_TRUE(same);
}

TEST(RangeReply, AnswersLikeAStaticFileServer) {
  struct Case {
    std::optional<std::string> range;
    long status;
    std::string body;
    std::string content_range;
  };
  // Covers no range, open and closed ranges, an end past the data that is cut to the last byte,
  // and a start exactly at the size, the first position that gives 416.
  const std::vector<Case> cases = {
      {std::nullopt, 200, "0123456789", ""}, {"0-", 206, "0123456789", "bytes 0-9/10"},
      {"4-", 206, "456789", "bytes 4-9/10"}, {"2-5", 206, "2345", "bytes 2-5/10"},
      {"8-20", 206, "89", "bytes 8-9/10"},   {"10-", 416, "", "bytes */10"},
  };
  LocalHttpsServer server;
  server.set_handler([](const Request& r) { return range_reply(r, "0123456789"); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range.value_or("none"));
    FetchOptions options;
    options.range = c.range;
    Fetched got = fetch(server.url("/file"), options);
    EXPECT_EQ(got.status, c.status);
    if (c.status != 416) {
      EXPECT_EQ(got.body, c.body);
    }
    if (c.content_range.empty()) {
      EXPECT_EQ(got.headers.find("Content-Range"), std::string::npos);
    } else {
      // Including the line ending makes the match exact, so a longer total such as "/100" would
      // not pass for "/10".
      EXPECT_NE(got.headers.find("Content-Range: " + c.content_range + "\r\n"), std::string::npos);
    }
  }
}

TEST(TestCa, FileHoldsTheCaCertificate) {
  ASSERT_TRUE(std::filesystem::exists(ca_file()));
  const std::string text = tavro::testing::read_file(ca_file());
  EXPECT_EQ(text, ca_pem());
  // rfind with position 0 can match only at the very start, so this checks how the text begins.
  EXPECT_EQ(text.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
}

}  // namespace
}  // namespace tavro::testing
