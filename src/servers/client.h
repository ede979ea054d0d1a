#pragma once
// servers/client.h: the shared context of every Go-server request and the two request functions
// built on it: raw bodies (records) and JSON replies, with retries of 429 and 5xx answers.

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "net/http.h"
#include "servers/clock.h"
#include "servers/error.h"
#include "servers/logins.h"
#include "servers/pacer.h"

namespace tavro::servers {

struct ServerEndpoints {
  std::string pnr;
  std::string fox_web;
  std::string fox_mobile;
  std::string tencent_web;
  std::string tencent_app;
  std::string kgs_web;
  std::string kgs_files;
  std::string yike_api;
};

inline constexpr std::string_view MOBILE_USER_AGENT =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 16_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
    "Gecko) Version/16.0 Mobile/15E148 Safari/604.1";
inline constexpr std::string_view MAKER_SITE = "https://tavro.ai";
// "tavro/<version> (+<site>)", the version being the project's.
std::string_view product_user_agent();

inline constexpr std::chrono::milliseconds REQUEST_TIME_LIMIT{30'000};

struct HttpClient {
  ServerEndpoints endpoints;
  std::shared_ptr<net::HttpTransport> http;
  Pacer pacer;
  Clock::duration interval;
  Clock::duration retry_base;
  std::shared_ptr<LoginStore> logins;
  // Each request's time limit, counted from the moment it is sent (after its turn with the pacer,
  // so that a long queue never looks like a network failure).
  std::chrono::milliseconds time_limit = REQUEST_TIME_LIMIT;
  // Requested at exit: waits end at once and report a network failure.
  std::stop_source stop;

  HttpClient(ServerEndpoints endpoints_, std::shared_ptr<net::HttpTransport> http_,
             std::shared_ptr<Clock> clock, Clock::duration interval_, Clock::duration retry_base_,
             std::shared_ptr<LoginStore> logins_)
      : endpoints(std::move(endpoints_)),
        http(std::move(http_)),
        pacer(std::move(clock)),
        interval(interval_),
        retry_base(retry_base_),
        logins(std::move(logins_)) {}
};

namespace client {

ServerEndpoints default_endpoints();

std::shared_ptr<HttpClient> build_http_client(ServerEndpoints endpoints,
                                              std::shared_ptr<LoginStore> logins,
                                              Clock::duration interval, Clock::duration retry_base,
                                              std::shared_ptr<net::HttpTransport> http = nullptr,
                                              std::shared_ptr<Clock> clock = nullptr);
// The program's client: 0.7 s between starts to one host, retries after 1, 2 and 4 s.
std::shared_ptr<HttpClient> build_default_http_client(std::shared_ptr<LoginStore> logins);

std::string user_agent(bool mobile);

// The host of the address, followed by ":" and the port when it is not the scheme's default.
Result<std::string> host_key(std::string_view url);

struct RequestFlags {
  bool urgent = false;
  bool mobile = false;
  // Schemes a redirect may lead to: https for the servers, http and https for pasted links.
  std::string_view redirects = "https";
};

Result<std::string> send_with_retry(HttpClient& client, std::string_view url, RequestFlags flags);
Result<nlohmann::json> get_json(HttpClient& client, std::string_view url, RequestFlags flags);
// The body bytes as one JSON value (the byte-order mark dropped, invalid UTF-8 replaced), with
// nothing but white space after it and nesting at most 64 deep.
Result<nlohmann::json> read_json(std::string_view bytes);

std::optional<std::int64_t> json_int(const nlohmann::json& value);
std::string result_margin(std::optional<std::int64_t> reason, std::optional<std::int64_t> point);

}  // namespace client

namespace pacer {
// A KGS page request or form post (no retries), paced in the normal queue; the body as text.
Result<std::string> paced_kgs_request(HttpClient& client, net::HttpTransport& session,
                                      net::HttpRequest request);
}  // namespace pacer

}  // namespace tavro::servers
