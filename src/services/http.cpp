/*
 * Prepares bounded requests, runs them on a given transport or on the curl one, and words their
 * failures. Callers take a request from request(), may change its limits, and pass it to
 * perform(), which relies on those fields being set.
 */
#include "services/http.h"

#include <fmt/format.h>

#include "net/url.h"

namespace tavro::services::http {

std::string host_of(std::string_view url) {
  auto u = net::parse_url(url);
  return u ? u->bare_host() : std::string();
}

std::string log_safe_url(std::string_view url) { return net::log_safe(url); }

bool is_private_enough(std::string_view url) { return net::is_https_or_loopback(url); }

// These are defaults: feedback's send, for one, replaces the time-out and the body cap.
net::HttpRequest request(std::string method, std::string url) {
  net::HttpRequest r;
  r.method = std::move(method);
  r.url = std::move(url);
  r.timeout = std::chrono::seconds(120);
  r.redirect_protocols = "https";
  r.max_redirects = 5;
  r.max_body = 8ull << 20;
  r.error_bodies = true;
  r.connect_timeout = std::chrono::seconds(15);
  r.low_speed = net::LowSpeed{1, std::chrono::seconds(30)};
  r.user_agent = "Tavro.AI";
  return r;
}

std::expected<net::HttpResponse, net::HttpError> perform(const net::HttpRequest& request,
                                                         net::HttpTransport* transport) {
  auto u = net::parse_url(request.url);
  if (!u || u->host.empty() || (u->scheme != "http" && u->scheme != "https")) {
    // The address ends up in an error text that may be logged, hence log_safe_url.
    return std::unexpected(
        net::HttpError{net::HttpError::Kind::Refused,
                       fmt::format("not an http or https address: {}", log_safe_url(request.url))});
  }
  if (transport != nullptr) return transport->perform(request, {});
  return net::curl_transport()->perform(request, {});
}

std::string failure_text(const net::HttpError& error) {
  // Tested before the curl code, so the size limit is named even when a code is set too.
  if (error.kind == net::HttpError::Kind::TooLarge)
    return fmt::format("the answer is larger than {} bytes", error.limit);
  return error.curl_code != 0 ? net::curl_code_text(error.curl_code) : error.text();
}

}  // namespace tavro::services::http
