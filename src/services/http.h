#pragma once
// services/http.h: the network services' exchanges, on the program's HTTP transport.
//
// Every exchange is bounded: a connect time-out, a low-speed limit, an overall limit for small
// exchanges and a cap on the body, counted as it arrives. Addresses written to the log go through
// `log_safe_url`, which drops the user name, password, query and fragment.
//
//   auto reply = services::http::perform({.method = "POST", .url = url, .body = json,
//                                         .content_type = "application/json"}, {});
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::services::http {

struct Limits {
  std::chrono::seconds connect_timeout{15};
  // A transfer slower than `low_speed_bytes` a second for `low_speed_time` is given up.
  long low_speed_bytes = 1;
  std::chrono::seconds low_speed_time{30};
  // The whole exchange; none for downloads.
  std::optional<std::chrono::milliseconds> overall{std::chrono::seconds(120)};
  // The largest body accepted; a longer one fails as it arrives.
  std::uint64_t max_body = 8ull << 20;
  long max_redirects = 5;
  // Certificate authorities to trust besides the system's (tests).
  std::optional<std::filesystem::path> ca_file{};
};

struct Request {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::string content_type;
  std::vector<std::string> headers;  // "Name: value"
};

struct Response {
  long status = 0;
  std::string reason;                          // the status line's reason phrase
  std::string effective_url;                   // the address that answered
  std::string peer;                            // "ip:port", or "unknown"
  std::map<std::string, std::string> headers;  // names in lower case; the last value wins
  std::string body;
};

struct Failure {
  enum class Kind : std::uint8_t {
    BadUrl,       // the address is not one the client may use
    NoAnswer,     // no status line arrived (connection refused, time-out before an answer, ...)
    BodyFailed,   // a status arrived, the body did not
    BodyTooLarge  // the body passed the cap
  };
  Kind kind = Kind::NoAnswer;
  std::string message;
  long status = 0;  // the status that arrived, for BodyFailed and BodyTooLarge
};

// One exchange. Blocking: run it on a background thread. Proxies are taken from the environment.
std::expected<Response, Failure> perform(const Request& request, const Limits& limits);

// The address without user name, password, query and fragment, for logs.
std::string log_safe_url(std::string_view url);

// True for an https address, or an http address whose host is this machine (127.0.0.1, ::1,
// localhost). Personal data goes only to such addresses.
bool is_private_enough(std::string_view url);

// The host part of an absolute address (without port, brackets kept off), empty when none.
std::string host_of(std::string_view url);

}  // namespace tavro::services::http
