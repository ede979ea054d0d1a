#include "servers/client.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "net/url.h"
#include "servers/json_strict.h"

#ifndef TAVRO_VERSION
#define TAVRO_VERSION "0.0.0"
#endif

namespace tavro::servers {

std::string_view product_user_agent() {
  static const std::string text = fmt::format("tavro/{} (+{})", TAVRO_VERSION, MAKER_SITE);
  return text;
}

namespace client {

ServerEndpoints default_endpoints() {
  return ServerEndpoints{
      .pnr = "https://pernavo.com",
      .fox_web = "https://www.foxwq.com",
      .fox_mobile = "https://h5.foxwq.com",
      .tencent_web = "https://happyapp.huanle.qq.com",
      .tencent_app = "https://app.txwq.qq.com",
      .kgs_web = "https://www.gokgs.com",
      .kgs_files = "https://files.gokgs.com",
      .yike_api = "https://api.yikeweiqi.com",
  };
}

std::shared_ptr<HttpClient> build_http_client(ServerEndpoints endpoints,
                                              std::shared_ptr<LoginStore> logins,
                                              Clock::duration interval, Clock::duration retry_base,
                                              std::shared_ptr<net::HttpTransport> http,
                                              std::shared_ptr<Clock> clock) {
  if (http == nullptr) http = net::curl_transport();
  if (clock == nullptr) clock = system_clock();
  return std::make_shared<HttpClient>(std::move(endpoints), std::move(http), std::move(clock),
                                      interval, retry_base, std::move(logins));
}

std::shared_ptr<HttpClient> build_default_http_client(std::shared_ptr<LoginStore> logins) {
  using namespace std::chrono_literals;
  return build_http_client(default_endpoints(), std::move(logins), 700ms, 1s);
}

std::string user_agent(bool mobile) {
  return std::string(mobile ? MOBILE_USER_AGENT : product_user_agent());
}

Result<std::string> host_key(std::string_view url) {
  auto parsed = net::parse_url(url);
  if (!parsed) {
    if (parsed.error() == net::UrlError::EmptyHost) return malformed("url has no host");
    return malformed(std::string(net::describe(parsed.error())));
  }
  if (parsed->host.empty()) return malformed("url has no host");
  std::string key = parsed->host;
  if (parsed->port) key += fmt::format(":{}", *parsed->port);
  return key;
}

namespace {

// One paced attempt: the turn, the interval, then the request; the turn is given back as soon as
// the response head has arrived.
std::expected<net::HttpResponse, net::HttpError> paced(HttpClient& client, net::HttpTransport& http,
                                                       const std::string& key, bool urgent,
                                                       const net::HttpRequest& request) {
  auto turn = client.pacer.take_turn(key, urgent, client.interval, client.stop.get_token());
  if (!turn) return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "cancelled"});
  net::HeadCallback on_head = [&](std::uint16_t) { turn->release(); };
  auto r = http.perform(request, on_head);
  turn->release();
  return r;
}

Error transport_error(const net::HttpError& f) {
  if (f.kind == net::HttpError::Kind::TooLarge) return error::Malformed{"response too large"};
  return error::Network{f.text()};
}

}  // namespace

Result<std::string> send_with_retry(HttpClient& client, std::string_view url, RequestFlags flags) {
  auto key = host_key(url);
  if (!key) return fail(key.error());
  net::HttpRequest request;
  request.url = std::string(url);
  request.headers.emplace_back("User-Agent", user_agent(flags.mobile));
  request.timeout = client.time_limit;
  request.redirect_protocols = std::string(flags.redirects);
  request.accept_compressed = true;
  for (unsigned attempt = 0;; ++attempt) {
    auto r = paced(client, *client.http, *key, flags.urgent, request);
    if (!r) return fail(transport_error(r.error()));
    std::uint16_t status = r->status;
    if (status >= 200 && status <= 299) return std::move(r->body);
    if (status == 404) return fail(error::NotFound{});
    if (status == 429 || (status >= 500 && status <= 599)) {
      if (attempt >= 3) return fail(error::Http{status});
      auto wait = client.retry_base * (1u << attempt);
      auto& clock = client.pacer.clock();
      if (!clock.sleep_until(clock.now() + wait, client.stop.get_token()))
        return fail(error::Network{"cancelled"});
      continue;
    }
    return fail(error::Http{status});
  }
}

Result<nlohmann::json> read_json(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  auto value = json_detail::parse(json_detail::lossy_utf8(bytes));
  if (!value) return malformed(to_string(value.error()));
  return std::move(*value);
}

Result<nlohmann::json> get_json(HttpClient& client, std::string_view url, RequestFlags flags) {
  auto bytes = send_with_retry(client, url, flags);
  if (!bytes) return fail(bytes.error());
  return read_json(*bytes);
}

std::optional<std::int64_t> json_int(const nlohmann::json& v) {
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    std::string_view t = s;
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
      negative = t.front() == '-';
      t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    for (char c : t)
      if (c < '0' || c > '9') return std::nullopt;
    // Read with the sign so that the most negative value fits.
    std::string digits;
    if (negative) digits.push_back('-');
    digits.append(t);
    std::int64_t out = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

std::string result_margin(std::optional<std::int64_t> reason, std::optional<std::int64_t> point) {
  if (!reason) return {};
  switch (*reason) {
    case 1: {
      if (!point || *point <= 0) return {};
      std::int64_t whole = *point / 100, rest = *point % 100;
      if (rest == 0) return fmt::format("{}", whole);
      std::string frac = fmt::format("{:02}", rest);
      while (frac.back() == '0') frac.pop_back();
      return fmt::format("{}.{}", whole, frac);
    }
    case 2:
      return "T";
    case 3:
      return "R";
    case 4:
      return "F";
    default:
      return {};
  }
}

}  // namespace client

namespace pacer {

Result<std::string> paced_kgs_request(HttpClient& client, net::HttpTransport& session,
                                      net::HttpRequest request) {
  auto key = client::host_key(request.url);
  if (!key) return fail(key.error());
  request.redirect_protocols.clear();  // a redirect is an answer like any other
  auto r = client::paced(client, session, *key, false, request);
  if (!r) return fail(client::transport_error(r.error()));
  if (r->status < 200 || r->status > 299) return fail(error::Http{r->status});
  return json_detail::lossy_utf8(r->body);
}

}  // namespace pacer

}  // namespace tavro::servers
