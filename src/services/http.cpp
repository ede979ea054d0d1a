#include "services/http.h"

#include <fmt/format.h>

#include "net/http.h"
#include "net/url.h"

namespace tavro::services::http {

std::string host_of(std::string_view url) {
  auto u = net::parse_url(url);
  return u ? u->bare_host() : std::string();
}

std::string log_safe_url(std::string_view url) { return net::log_safe(url); }

bool is_private_enough(std::string_view url) { return net::is_https_or_loopback(url); }

std::expected<Response, Failure> perform(const Request& request, const Limits& limits) {
  auto u = net::parse_url(request.url);
  if (!u || u->host.empty() || (u->scheme != "http" && u->scheme != "https")) {
    return std::unexpected(
        Failure{Failure::Kind::BadUrl,
                fmt::format("not an http or https address: {}", log_safe_url(request.url)), 0});
  }
  net::HttpRequest r;
  r.method = request.method;
  r.url = request.url;
  r.body = request.body;
  if (!request.content_type.empty()) r.headers.emplace_back("Content-Type", request.content_type);
  for (std::string_view h : request.headers) {
    auto colon = h.find(':');
    std::string_view value =
        colon == std::string_view::npos ? std::string_view() : h.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    r.headers.emplace_back(std::string(h.substr(0, colon)), std::string(value));
  }
  r.timeout = limits.overall.value_or(std::chrono::milliseconds(0));
  // A redirect may only lead to https, so a body meant for this computer never goes out in the
  // clear.
  r.redirect_protocols = "https";
  r.max_redirects = limits.max_redirects;
  r.max_body = limits.max_body;
  r.error_bodies = true;
  r.connect_timeout = limits.connect_timeout;
  r.low_speed = net::LowSpeed{limits.low_speed_bytes, limits.low_speed_time};
  r.user_agent = "Tavro.AI";
  net::TransportOptions options;
  if (limits.ca_file) options.ca_file = limits.ca_file->string();
  auto reply = net::curl_transport(std::move(options))->perform(r, {});
  if (!reply) {
    const auto& e = reply.error();
    if (e.kind == net::HttpError::Kind::TooLarge)
      return std::unexpected(
          Failure{Failure::Kind::BodyTooLarge,
                  fmt::format("the answer is larger than {} bytes", limits.max_body), e.status});
    std::string message = e.curl_code != 0 ? net::curl_code_text(e.curl_code) : e.text();
    return std::unexpected(
        Failure{e.status != 0 ? Failure::Kind::BodyFailed : Failure::Kind::NoAnswer,
                std::move(message), e.status});
  }
  Response out;
  out.status = reply->status;
  out.reason = std::move(reply->reason);
  out.effective_url = std::move(reply->effective_url);
  out.peer = std::move(reply->peer);
  out.headers = std::move(reply->headers);
  out.body = std::move(reply->body);
  return out;
}

}  // namespace tavro::services::http
