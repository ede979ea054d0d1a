#include "provision/http.h"

#include <fmt/format.h>

namespace tavro::provision {

net::HttpRequest HttpClient::document_request() {
  net::HttpRequest r;
  r.timeout = std::chrono::milliseconds(0);
  r.redirect_protocols = "http,https";
  r.max_redirects = 10;
  r.connect_timeout = std::chrono::seconds(30);
  r.low_speed = net::LowSpeed{1, std::chrono::seconds(60)};
  r.max_body = 64ull << 20;
  return r;
}

net::HttpRequest HttpClient::request(std::string_view address) const {
  net::HttpRequest r = base;
  r.url = std::string(address);
  return r;
}

std::shared_ptr<net::HttpTransport> HttpClient::transport_or_default() const {
  if (transport) return transport;
  net::TransportOptions options;
  if (ca_file) options.ca_file = ca_file->string();
  return net::curl_transport(std::move(options));
}

std::string failure_text(const net::HttpError& error) {
  if (error.curl_code == 0) return error.text();
  if (!error.detail.empty())
    return fmt::format("{}: {}", net::curl_code_text(error.curl_code), error.detail);
  return net::curl_code_text(error.curl_code);
}

std::string_view reason_phrase(long status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 410:
      return "Gone";
    case 416:
      return "Range Not Satisfiable";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return "<unknown status code>";
  }
}

std::string status_text(long status, std::string_view address) {
  return fmt::format("{:03} {} for {}", status, reason_phrase(status), address);
}

std::expected<std::string, FetchError> fetch_json(const HttpClient& client,
                                                  std::string_view address) {
  auto reply = client.transport_or_default()->perform(client.request(address), {});
  if (!reply) {
    if (reply.error().kind == net::HttpError::Kind::TooLarge)
      return std::unexpected(
          FetchError{FetchError::Kind::TooLarge, 0,
                     fmt::format("response for {} exceeds {} bytes", address, client.base.max_body),
                     reply.error()});
    return std::unexpected(
        FetchError{FetchError::Kind::Transport, 0, failure_text(reply.error()), reply.error()});
  }
  if (reply->status < 200 || reply->status > 299)
    return std::unexpected(
        FetchError{FetchError::Kind::Status, reply->status, status_text(reply->status, address)});
  return std::move(reply->body);
}

}  // namespace tavro::provision
