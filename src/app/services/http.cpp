#include "app/services/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace tavro::services::http {
namespace {

struct Transfer {
  Response response;
  std::uint64_t cap = 0;
  bool too_large = false;
  bool status_seen = false;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->response.body.size() + n > t->cap) {
    t->too_large = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, n);
  return n;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() &&
         (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
    t.remove_suffix(1);
  return t;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new status line (after a redirect or a 100 Continue): start the headers afresh.
    t->status_seen = true;
    t->response.headers.clear();
    auto rest = trim(line);
    auto sp = rest.find(' ');
    if (sp != std::string_view::npos) {
      rest.remove_prefix(sp + 1);
      auto sp2 = rest.find(' ');
      t->response.reason =
          sp2 == std::string_view::npos ? std::string() : std::string(trim(rest.substr(sp2 + 1)));
    }
    return n;
  }
  auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    t->response.headers[lower(trim(line.substr(0, colon)))] =
        std::string(trim(line.substr(colon + 1)));
  }
  return n;
}

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlParts {
  std::string_view scheme, userinfo, host, port, path, query, fragment;
  bool ok = false;
};

UrlParts split(std::string_view url) {
  UrlParts p;
  auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return p;
  p.scheme = url.substr(0, colon);
  auto rest = url.substr(colon + 3);
  auto end_auth = rest.find_first_of("/?#");
  auto authority = rest.substr(0, end_auth);
  auto tail = end_auth == std::string_view::npos ? std::string_view() : rest.substr(end_auth);
  auto at = authority.rfind('@');
  if (at != std::string_view::npos) {
    p.userinfo = authority.substr(0, at);
    authority.remove_prefix(at + 1);
  }
  if (authority.starts_with('[')) {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return p;
    p.host = authority.substr(1, close - 1);
    auto after = authority.substr(close + 1);
    if (after.starts_with(':')) p.port = after.substr(1);
  } else {
    auto pc = authority.rfind(':');
    p.host = authority.substr(0, pc);
    if (pc != std::string_view::npos) p.port = authority.substr(pc + 1);
  }
  auto hash = tail.find('#');
  if (hash != std::string_view::npos) {
    p.fragment = tail.substr(hash + 1);
    tail = tail.substr(0, hash);
  }
  auto q = tail.find('?');
  if (q != std::string_view::npos) {
    p.query = tail.substr(q + 1);
    tail = tail.substr(0, q);
  }
  p.path = tail;
  p.ok = !p.host.empty();
  return p;
}

}  // namespace

std::string host_of(std::string_view url) {
  auto p = split(url);
  return p.ok ? lower(p.host) : std::string();
}

std::string log_safe_url(std::string_view url) {
  auto p = split(url);
  if (!p.ok) {
    // Not an address we can take apart: keep at most the part before any '?' or '@'.
    auto cut = url.find_first_of("?#@");
    return std::string(url.substr(0, cut));
  }
  std::string out = fmt::format("{}://", p.scheme);
  if (p.host.find(':') != std::string_view::npos)
    out += fmt::format("[{}]", p.host);
  else
    out += p.host;
  if (!p.port.empty()) out += fmt::format(":{}", p.port);
  out += p.path;
  return out;
}

bool is_private_enough(std::string_view url) {
  auto p = split(url);
  if (!p.ok) return false;
  auto scheme = lower(p.scheme);
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  auto host = lower(p.host);
  return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

std::expected<Response, Failure> perform(const Request& request, const Limits& limits) {
  global_init();
  auto p = split(request.url);
  auto scheme = lower(p.scheme);
  if (!p.ok || (scheme != "http" && scheme != "https")) {
    return std::unexpected(
        Failure{Failure::Kind::BadUrl,
                fmt::format("not an http or https address: {}", log_safe_url(request.url)), 0});
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr)
    return std::unexpected(Failure{Failure::Kind::NoAnswer, "the HTTP client could not start", 0});
  Transfer t;
  t.cap = limits.max_body;
  curl_slist* headers = nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may only lead to https, so a body meant for this computer never goes out in the
  // clear.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.max_redirects);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(limits.connect_timeout.count() * 1000));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.low_speed_time.count()));
  if (limits.overall)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.overall->count()));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_body));
  if (limits.ca_file) curl_easy_setopt(curl, CURLOPT_CAINFO, limits.ca_file->c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tavro.AI");
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    // No "Expect: 100-continue" pause before larger bodies.
    headers = curl_slist_append(headers, "Expect:");
  } else if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (!request.content_type.empty()) {
    headers =
        curl_slist_append(headers, fmt::format("Content-Type: {}", request.content_type).c_str());
  }
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  if (headers != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

  CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  char* effective = nullptr;
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
  char* ip = nullptr;
  long port = 0;
  curl_easy_getinfo(curl, CURLINFO_PRIMARY_IP, &ip);
  curl_easy_getinfo(curl, CURLINFO_PRIMARY_PORT, &port);
  t.response.status = status;
  t.response.effective_url = effective != nullptr ? effective : request.url;
  t.response.peer = (ip != nullptr && *ip != '\0') ? fmt::format("{}:{}", ip, port) : "unknown";
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  if (t.too_large || rc == CURLE_FILESIZE_EXCEEDED) {
    return std::unexpected(
        Failure{Failure::Kind::BodyTooLarge,
                fmt::format("the answer is larger than {} bytes", limits.max_body), status});
  }
  if (rc != CURLE_OK) {
    const bool answered = t.status_seen && status != 0;
    return std::unexpected(Failure{answered ? Failure::Kind::BodyFailed : Failure::Kind::NoAnswer,
                                   curl_easy_strerror(rc), status});
  }
  return std::move(t.response);
}

}  // namespace tavro::services::http
