#pragma once
// settings/service_url.h: the rule for the addresses of outside services kept in the settings
// (coach, translations, catalogues, update feeds): https to any host, or plain http only to this
// machine (localhost, 127.0.0.0/8, [::1]). Anything else is refused, so that games and user texts
// never travel unencrypted and no other scheme (file:, ftp:, ...) reaches the HTTP client. The
// address is read by net's parser and judged by its https-or-loopback rule, the one the HTTP client
// applies.
#include <expected>
#include <string>
#include <string_view>

namespace tavro::settings {

enum class UrlProblem : unsigned char {
  Empty,        // no address given
  Malformed,    // not scheme://host...
  Scheme,       // neither http nor https
  PlainRemote,  // http to another machine
};

std::string_view to_string(UrlProblem problem);

// Ok when `url` may be used as a service address.
std::expected<void, UrlProblem> check_service_url(std::string_view url);

}  // namespace tavro::settings
