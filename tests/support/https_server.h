#pragma once
// A local HTTP(S) server on 127.0.0.1 for tests that play the remote side of a network exchange.
//
// Certificates: a CA key and self-signed CA certificate, and a server certificate for IP 127.0.0.1
// (subject alternative name) signed by that CA, are made once per process with OpenSSL (EC P-256)
// in a private temporary folder. `ca_file()` is the CA certificate as a PEM file, for curl's
// CURLOPT_CAINFO; nothing else has to be trusted.
//
// The server listens on an ephemeral port, serves each connection on its own thread, keeps
// connections alive (HTTP/1.1) and records every request it reads. `stop()` (and the destructor)
// wakes every stalled or delayed reply, closes every connection and joins every thread.
//
// Replies come, in this order of precedence, from: the queue (`enqueue`, each used once), the route
// table (`route`, exact method and path), the fallback handler (`set_handler`), else 404.
//
//   tavro::testing::LocalHttpsServer server;                       // TLS; {.tls = false} for plain
//   HTTP server.route("GET", "/models.json", Reply::text(200, R"({"models":[]})"));
//   server.enqueue(Reply::text(200, "abc").close_after_body(1));   // next request: drops after 1
//   byte server.set_handler([&](const Request& r) { return range_reply(r, payload); });
//   curl_easy_setopt(curl, CURLOPT_URL, server.url("/models.json").c_str());
//   curl_easy_setopt(curl, CURLOPT_CAINFO, tavro::testing::ca_file().c_str());
//   ...
//   ASSERT_TRUE(server.wait_for_requests(2, std::chrono::seconds(5)));
//   EXPECT_EQ(server.requests()[1].header("range"), "bytes=1-");
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::testing {

// The PEM file of the test CA (made on first use, removed when the process ends).
const std::filesystem::path& ca_file();
// The CA certificate as PEM text.
const std::string& ca_pem();

using Clock = std::chrono::steady_clock;

// One request as the server read it.
struct Request {
  std::string method;                                        // "GET"
  std::string target;                                        // "/a/b?x=1", as sent
  std::string path;                                          // "/a/b"
  std::string query;                                         // "x=1" (without '?'); empty when none
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order, names as sent
  std::string body;
  Clock::time_point arrival;   // when the whole request had been read
  std::size_t connection = 0;  // 1 for the first connection accepted, 2 for the next, ...

  // The first header of that name, compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
};

// Writes bytes of an unbounded or large body: fills `out` with up to `capacity` bytes of the body
// starting at `offset` and returns how many it wrote (0 ends the body).
using BodySource =
    std::function<std::size_t(std::uint64_t offset, char* out, std::size_t capacity)>;

// How a reply ends.
enum class Ending {
  complete,             // the whole body, then the connection stays open for the next request
  close_after_body,     // the headers, `close_after` bytes of the body, then the connection drops
  stall_after_headers,  // the headers, then nothing until the client goes or the server stops
  endless_body,         // body bytes (repeating `body`, or from `source`) until the client goes
  silent,               // no reply at all; the connection stays open until the client goes or stop
  drop,                 // the connection is closed at once, without any reply
};

struct Reply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // sent as given, after the status line
  std::string body;
  // When set, the body is `source_size` bytes taken from `source` instead of `body`
  // (for large bodies that should not sit in memory).
  BodySource source;
  std::uint64_t source_size = 0;
  // Chunked transfer coding instead of Content-Length; `chunk_size` bytes per chunk.
  bool chunked = false;
  std::size_t chunk_size = 4096;
  // A pause before anything of the reply is sent (ended early by stop()).
  std::chrono::milliseconds delay{0};
  // A pause between chunks (or between writes of `chunk_size` bytes when not chunked).
  std::chrono::milliseconds pace{0};
  Ending ending = Ending::complete;
  std::uint64_t close_after = 0;  // body bytes sent before the drop, for Ending::close_after_body

  // Content-Length is added unless the reply is chunked, endless, or already names one (so a test
  // can send a wrong length on purpose). "Connection: close" closes the connection after the reply.

  static Reply text(int status, std::string body, std::string content_type = "text/plain");
  static Reply empty(int status);
  static Reply streamed(std::uint64_t size, BodySource source);
  static Reply silence();
  static Reply dropped();

  Reply& with_header(std::string name, std::string value);
  Reply& with_delay(std::chrono::milliseconds d);
  Reply& with_pace(std::chrono::milliseconds d);
  Reply& as_chunked(std::size_t chunk = 4096);
  Reply& close_after_body(std::uint64_t bytes);
  Reply& stall_after_headers();
  Reply& endless();
};

// The reply a plain static file server gives for `data`: 200 with the whole body, or, for a
// "Range: bytes=A-" / "bytes=A-B" request, 206 with its Content-Range, or 416 when A is past the
// end.
Reply range_reply(const Request& request, std::string_view data);

struct ServerOptions {
  bool tls = true;
};

class LocalHttpsServer {
 public:
  using Handler = std::function<Reply(const Request&)>;

  explicit LocalHttpsServer(ServerOptions options = {});
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  std::uint16_t port() const;
  std::string base_url() const;                    // "https://127.0.0.1:PORT" (http:// without TLS)
  std::string url(std::string_view target) const;  // base_url() + target

  void set_handler(Handler handler);
  void route(std::string method, std::string path, Reply reply);
  void route(std::string method, std::string path, Handler handler);
  void enqueue(Reply reply);

  std::vector<Request> requests() const;  // a copy, in arrival order
  std::size_t request_count() const;
  // True once at least n requests have been recorded; false after the time-out.
  bool wait_for_requests(std::size_t n, std::chrono::milliseconds timeout) const;
  std::size_t connections_accepted() const;
  void clear_requests();

  // Ends every reply in progress, closes all connections and joins the server's threads.
  // Called by the destructor; calling it twice is harmless.
  void stop();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tavro::testing
