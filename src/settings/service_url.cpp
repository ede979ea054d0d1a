#include "settings/service_url.h"

#include "net/url.h"

namespace tavro::settings {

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
  // The address as written: the parser would drop blanks and controls and read a backslash as a
  // slash, which the HTTP client would not.
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '\\') {
      return std::unexpected(UrlProblem::Malformed);
    }
  }
  const auto parsed = net::parse_url(url);
  if (!parsed) {
    return std::unexpected(UrlProblem::Malformed);
  }
  // Written "scheme://host...": the parser also reads "https:host" and "https:///host".
  const std::string_view after_scheme = url.substr(parsed->scheme.size());
  if (!after_scheme.starts_with("://")) {
    return std::unexpected(UrlProblem::Malformed);
  }
  if (parsed->scheme != "https" && parsed->scheme != "http") {
    return std::unexpected(UrlProblem::Scheme);
  }
  if (after_scheme.substr(3).starts_with('/')) {
    return std::unexpected(UrlProblem::Malformed);
  }
  if (!net::is_https_or_loopback(url)) {
    return std::unexpected(UrlProblem::PlainRemote);
  }
  return {};
}

}  // namespace tavro::settings
