#pragma once
// net/url.h: web addresses as the program reads them: scheme and host lowercased, the port kept
// only when it is not the scheme's default, the path normalised; references resolved against a
// base; the address rules (https, or plain http to this machine) and the form written to logs.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::net {

enum class UrlError : std::uint8_t {
  NoBase,            // relative, where an absolute address is needed
  InvalidIpv6,       // "[" without its "]"
  InvalidPort,       // not a number up to 65535
  EmptyHost,         // "https://" and nothing more
  InvalidDomain,     // a character no host may hold
  InvalidCharacter,  // space, control or other character a reference may not hold as written
  BaseWithoutHost,   // a relative reference against a base without an authority
};

// The parser's own short English text ("relative URL without a base", "empty host", ...).
std::string_view describe(UrlError error);

struct Url {
  std::string scheme;                   // lowercase, without ":"
  std::string userinfo;                 // as written, without "@"
  std::string host;                     // lowercase; IPv6 addresses keep their brackets
  std::optional<std::uint16_t> port;    // only when not the scheme's default
  std::string path;                     // "/" at least for http(s), dot segments resolved
  std::optional<std::string> query;     // without "?"
  std::optional<std::string> fragment;  // without "#"

  // scheme "://" host [":" port]
  std::string origin() const;
  // The path split at "/" after its leading one: "/" gives one empty segment.
  std::vector<std::string> segments() const;
  // The query as form-encoded pairs ("+" is a space, percent escapes decoded).
  std::vector<std::pair<std::string, std::string>> query_pairs() const;
  // The whole address in its normalised written form.
  std::string href() const;
  // The port in use: the written one, else the scheme's default (none for other schemes).
  std::optional<std::uint16_t> effective_port() const;
  // The host without IPv6 brackets.
  std::string bare_host() const;
};

// Parses an absolute address.
std::expected<Url, UrlError> parse_url(std::string_view text);

// `reference` resolved against the absolute `base` (relative paths, paths from the root, addresses
// of their own, "//host" references), in its normalised written form. A reference holding spaces,
// controls or characters that must be escaped is refused as written.
std::expected<std::string, UrlError> resolve(std::string_view base, std::string_view reference);

// Percent-decoding of a form value ("+" becomes a space).
std::string form_decode(std::string_view text);

// True for 127.0.0.0/8 (four dotted decimal numbers, the first 127), ::1 and localhost (the host
// as `Url::host` or `bare_host` holds it).
bool is_loopback_host(std::string_view host);

// True for an https address, or an http address whose host is this machine. Personal data and
// anything that must not be changed on the way goes only to such addresses.
bool is_https_or_loopback(std::string_view url);

// The address without user name, password, query and fragment, for logs; text that is no address
// keeps at most what comes before any "?", "#" or "@".
std::string log_safe(std::string_view url);

}  // namespace tavro::net
