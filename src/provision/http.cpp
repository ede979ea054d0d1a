#include "provision/http.h"

#include <fmt/format.h>

#include <mutex>

#include "provision/curl_util.h"

namespace tavro::provision {
namespace detail {

CurlHandle make_handle(const HttpClient& client, const std::string& address, char* errbuf) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CurlHandle h(curl_easy_init());
  if (!h) return h;
  errbuf[0] = '\0';
  curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(h.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h.get(), CURLOPT_MAXREDIRS, client.max_redirects);
  curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT,
                   static_cast<long>(client.connect_timeout.count()));
  curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_LIMIT, client.low_speed_bytes);
  curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_TIME,
                   static_cast<long>(client.low_speed_time.count()));
  if (client.ca_file) curl_easy_setopt(h.get(), CURLOPT_CAINFO, client.ca_file->c_str());
  return h;
}

std::string curl_text(CURLcode code, const char* errbuf) {
  if (errbuf != nullptr && errbuf[0] != '\0')
    return fmt::format("{}: {}", curl_easy_strerror(code), errbuf);
  return curl_easy_strerror(code);
}

}  // namespace detail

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

namespace {
struct Body {
  std::string bytes;
  std::uint64_t cap = 0;
  bool too_big = false;
};
std::size_t collect(char* data, std::size_t size, std::size_t n, void* user) {
  auto* body = static_cast<Body*>(user);
  std::size_t len = size * n;
  if (body->bytes.size() + len > body->cap) {
    body->too_big = true;
    return 0;
  }
  body->bytes.append(data, len);
  return len;
}
}  // namespace

std::expected<std::string, std::string> fetch_json(const HttpClient& client,
                                                   std::string_view address) {
  char errbuf[CURL_ERROR_SIZE];
  std::string url(address);
  auto h = detail::make_handle(client, url, errbuf);
  if (!h) return std::unexpected(std::string("could not create an HTTP request"));
  Body body;
  body.cap = client.max_document;
  curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &body);
  CURLcode rc = curl_easy_perform(h.get());
  if (body.too_big)
    return std::unexpected(fmt::format("response for {} exceeds {} bytes", address, body.cap));
  if (rc != CURLE_OK) return std::unexpected(detail::curl_text(rc, errbuf));
  long status = 0;
  curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return std::unexpected(status_text(status, address));
  return std::move(body.bytes);
}

}  // namespace tavro::provision
