#pragma once
// servers/url.h: web addresses as the server clients and record links read them: scheme and host
// lowercased, the port kept only when it is not the scheme's default, the path normalised.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::servers {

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
};

// Parses an absolute address. The error is the parser's own short English text.
std::expected<Url, std::string> parse_url(std::string_view text);

// Percent-decoding of a form value ("+" becomes a space).
std::string form_decode(std::string_view text);

}  // namespace tavro::servers
