#include "settings/service_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavro::settings {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A dotted quad of decimal numbers 0..255 whose first number is 127.
bool loopback_ipv4(std::string_view host) {
  int parts = 0;
  int first = -1;
  std::size_t pos = 0;
  while (pos <= host.size()) {
    const std::size_t dot = std::min(host.find('.', pos), host.size());
    const std::string_view part = host.substr(pos, dot - pos);
    if (part.empty() || part.size() > 3) {
      return false;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size() || value > 255) {
      return false;
    }
    if (parts == 0) {
      first = value;
    }
    ++parts;
    pos = dot + 1;
    if (dot == host.size()) {
      break;
    }
  }
  return parts == 4 && first == 127;
}

}  // namespace

std::string_view to_string(UrlProblem problem) {
  switch (problem) {
    case UrlProblem::Empty:
      return "no address";
    case UrlProblem::Malformed:
      return "not a web address";
    case UrlProblem::Scheme:
      return "only https (or http to this computer) is allowed";
    case UrlProblem::PlainRemote:
      return "unencrypted http is only allowed to this computer";
  }
  return "refused";
}

std::expected<void, UrlProblem> check_service_url(std::string_view url) {
  if (url.empty()) {
    return std::unexpected(UrlProblem::Empty);
  }
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '\\') {
      return std::unexpected(UrlProblem::Malformed);
    }
  }
  const auto sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) {
    return std::unexpected(UrlProblem::Malformed);
  }
  const std::string scheme = lower(url.substr(0, sep));
  if (scheme != "https" && scheme != "http") {
    return std::unexpected(UrlProblem::Scheme);
  }
  std::string_view rest = url.substr(sep + 3);
  const auto end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  std::string_view host;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) {
      return std::unexpected(UrlProblem::Malformed);
    }
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') {
      return std::unexpected(UrlProblem::Malformed);
    }
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) {
    return std::unexpected(UrlProblem::Malformed);
  }
  if (scheme == "https") {
    return {};
  }
  const std::string h = lower(host);
  if (h == "localhost" || h == "[::1]" || loopback_ipv4(h)) {
    return {};
  }
  return std::unexpected(UrlProblem::PlainRemote);
}

}  // namespace tavro::settings
