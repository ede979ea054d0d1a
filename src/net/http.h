#pragma once
// net/http.h: the program's HTTP transport: one blocking exchange per call, the final answer's
// head reported before its body is read, the body's size bounded (an answer that declares more is
// refused before any of its body is read), time limits, redirect rules and proxies in one place.
// Its request, response and error are the one vocabulary of HTTP in the program: the catalogue
// fetches and downloads, the server clients and the network services all speak it, and a test
// fakes `HttpTransport`. What is not here: what an answer means to its caller (each words its own
// failures from `HttpError`).
//
//   auto http = net::curl_transport();
//   auto reply = http->perform({.url = "https://example.org/a.json", .max_body = 1 << 20}, {});
//   if (!reply && reply.error().kind == net::HttpError::Kind::Timeout) ...

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavro::net {

inline constexpr std::size_t MAX_RESPONSE_BYTES = 8 * 1024 * 1024;

// A transfer slower than `bytes_per_second` for `time` is given up (a zero time: never).
struct LowSpeed {
  long bytes_per_second = 0;
  std::chrono::seconds time{0};
};

struct HttpRequest {
  std::string method = "GET";
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  // The whole exchange, counted from the moment the request is sent; zero: no limit.
  std::chrono::milliseconds timeout{30'000};
  // Redirects: which schemes a redirect may lead to ("https", or "http,https" for pasted links);
  // empty: not followed (the redirect answer is returned like any other).
  std::string redirect_protocols = "https";
  long max_redirects = 5;
  // The largest body read; more, declared or arriving, is TooLarge.
  std::uint64_t max_body = MAX_RESPONSE_BYTES;
  // Whether the body of an answer outside 200 to 299 is read too (else only its status is).
  bool error_bodies = false;
  // Until the connection stands; zero: libcurl's own limit.
  std::chrono::milliseconds connect_timeout{0};
  LowSpeed low_speed{};
  std::string user_agent{};  // empty: none sent
  // Whether a compressed answer is asked for (and unpacked as it arrives).
  bool accept_compressed = false;
};

struct HttpResponse {
  std::uint16_t status = 0;
  // Read only for statuses 200 to 299, unless the request asks for error bodies.
  std::string body{};
  std::string reason{};                          // the status line's reason phrase
  std::string effective_url{};                   // the address that answered
  std::string peer{};                            // "ip:port", or "unknown"
  std::map<std::string, std::string> headers{};  // names in lower case; the last value wins
};

struct HttpError {
  enum class Kind : std::uint8_t {
    Network,    // no answer, or the answer broke off (see `status`)
    TooLarge,   // the body passed `max_body` (`limit`)
    Refused,    // not sent: the address is not one this transport may contact
    Timeout,    // a time limit of the request ran out
    Cancelled,  // the receiver asked to stop
    Truncated,  // the connection closed before the end of the body its head declared
  };
  Kind kind = Kind::Network;
  // libcurl's description of this failure, or the transport's own words; may be empty.
  std::string detail{};
  int curl_code = 0;         // libcurl's result code; 0 when libcurl did not fail
  std::uint16_t status = 0;  // the status that had arrived, if any
  std::uint64_t limit = 0;   // the body limit, for TooLarge

  // `detail`, or libcurl's standard text for the code when there is no detail.
  std::string text() const;
  friend bool operator==(const HttpError&, const HttpError&) = default;
};

// The standard text of a libcurl result code ("Couldn't connect to server").
std::string curl_code_text(int code);

// The head of the final answer (not of an interim answer or a followed redirect).
struct ResponseHead {
  std::uint16_t status = 0;
  std::string reason{};
  std::map<std::string, std::string> headers{};  // names in lower case; the last value wins
  std::optional<std::uint64_t> content_length{};
};

// Takes an answer as it arrives.
class BodySink {
 public:
  virtual ~BodySink() = default;
  // The final head. False ends the exchange before its body (the exchange then succeeds with the
  // head as it was).
  virtual bool head(const ResponseHead& head) = 0;
  // The next part of the body. False ends the exchange (Cancelled).
  virtual bool data(const char* bytes, std::size_t size) = 0;
  // Asked now and then while the exchange runs; true ends it (Cancelled).
  virtual bool cancelled() { return false; }
};

// What a streamed exchange ends with: the final head and the body bytes taken.
struct StreamResult {
  ResponseHead head{};
  std::uint64_t received = 0;
  std::string effective_url{};
};

// Called once when the final response head has arrived, before its body is read.
using HeadCallback = std::function<void(std::uint16_t status)>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Sends the request. The body of a 2xx answer is read up to the request's `max_body`; other
  // answers are returned with their status only unless the request asks for their bodies.
  virtual std::expected<HttpResponse, HttpError> perform(const HttpRequest& request,
                                                         const HeadCallback& on_head) = 0;
  // Sends the request and hands the answer to `sink` as it arrives, whatever its status; the body
  // is not kept (nor bounded by `max_body`: the sink decides). This one goes through `perform`.
  virtual std::expected<StreamResult, HttpError> stream(const HttpRequest& request, BodySink& sink);
  // A new transport that keeps the cookies its replies set (for itself only) and never follows a
  // redirect; it shares nothing with this one but its settings.
  virtual std::expected<std::unique_ptr<HttpTransport>, HttpError> new_session() = 0;
};

// Looks up an environment variable; none when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

struct TransportOptions {
  // Extra trusted CA certificates (PEM file), for tests' local servers.
  std::optional<std::string> ca_file{};
  // Tests: refuse every host but 127.0.0.1 before anything is sent, and use no proxy.
  bool loopback_only = false;
  // Where proxy settings are read; none: the process environment.
  Environment environment{};
};

// The proxy an address goes through, from HTTPS_PROXY / HTTP_PROXY / ALL_PROXY and NO_PROXY (each
// in lower or upper case, the lower one first); none: straight to the host.
std::optional<std::string> proxy_for(std::string_view url, const Environment& environment);

// The libcurl transport: a shared connection pool, proxies from the environment, no cookies.
std::shared_ptr<HttpTransport> curl_transport(TransportOptions options = {});

}  // namespace tavro::net
