#pragma once
// servers/http.h: the HTTP transport under the server clients: one blocking request at a time per
// call, with the response head reported before the body is read and the body size bounded.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavro::servers {

inline constexpr std::size_t MAX_RESPONSE_BYTES = 8 * 1024 * 1024;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Counted from the moment the request is sent.
  std::chrono::milliseconds timeout{30'000};
  // Redirects: which schemes a redirect may lead to ("https", or "http,https" for pasted links);
  // empty: not followed (the redirect answer is returned like any other).
  std::string redirect_protocols = "https";
  long max_redirects = 5;
};

struct HttpResponse {
  std::uint16_t status = 0;
  std::string body;  // read only for statuses 200 to 299
};

struct TransportFailure {
  enum class Kind { Network, TooLarge, Refused } kind = Kind::Network;
  std::string message;
};

// Called once when the final response head has arrived, before its body is read.
using HeadCallback = std::function<void(std::uint16_t status)>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Sends the request. The body of a 2xx answer is read up to MAX_RESPONSE_BYTES (more, declared
  // or arriving, is TooLarge); other answers are returned with their status only.
  virtual std::expected<HttpResponse, TransportFailure> perform(const HttpRequest& request,
                                                                const HeadCallback& on_head) = 0;
  // A new transport that keeps the cookies its replies set (for itself only) and never follows a
  // redirect; it shares nothing with this one but its trust settings.
  virtual std::expected<std::unique_ptr<HttpTransport>, std::string> new_session() = 0;
};

struct TransportOptions {
  // Extra trusted CA certificates (PEM file), for tests' local servers.
  std::optional<std::string> ca_file;
  // Tests: refuse every host but 127.0.0.1 before anything is sent.
  bool loopback_only = false;
};

// The libcurl transport: a shared connection pool, proxies from the environment, no cookies.
std::shared_ptr<HttpTransport> curl_transport(TransportOptions options = {});

}  // namespace tavro::servers
