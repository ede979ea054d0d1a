/*
 * Splits address text into a `Url`, writes it back in one normalised form, and answers questions
 * about it. `parse_url` does the cutting, checking and escaping, and the `Url` methods work on the
 * parts it leaves. `resolve` parses the base, joins it with the reference as text and parses the
 * result again, so a resolved address obeys the same rules as a typed one. `is_https_or_loopback`
 * and `log_safe` take raw text and parse it themselves. Nothing is kept between calls, and no host
 * name is looked up.
 */
#include "net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace tavro::net {

namespace {

// The bytes taken off both ends of a typed address: U+0000..U+001F and the space.
constexpr std::string_view C0_CONTROLS_AND_SPACE{
    "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x20",
    0x21};

// Changes ASCII letters only and ignores the locale, so bytes of a multi-byte character pass
// through as they are.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
// The value of one hex digit, or -1 for any other character; callers test for -1 before combining
// two digits.
int hex(char c) {
  if (digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `parse_url` drops a port equal to this one and `effective_port` puts it back, so both must go on
// using the same table. "file" has no entry, so a port written there is kept.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

// In `parse_url` these schemes may have any number of slashes after the colon, take "\" for "/",
// must have a host, and get at least "/" as their path.
bool special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

// Percent-encodes the bytes outside printable ASCII and those in `extra`.
std::string encode_set(std::string_view s, std::string_view extra) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    // "%" is in none of the sets passed here, so escapes already in the text are not escaped
    // twice: "a%20b c" becomes "a%20b%20c". A character of several bytes gets one escape per byte.
    if (c <= 0x20 || c >= 0x7F || extra.find(ch) != std::string_view::npos) {
      out += fmt::format("%{:02X}", c);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Resolves dot segments with a stack: a plain segment is pushed, ".." pops one, "." does nothing.
// "/a/./b/../c" gives "/a/c". Empty segments are kept, so "/a//b" stays as it is. `raw` must not
// be empty, since reading starts at index 1; both calls in `parse_url` see to that.
std::string normalise_path(std::string_view raw) {
  std::vector<std::string> parts;
  std::size_t start = 1;  // raw begins with "/"
  bool trailing_dir = false;
  while (true) {
    auto end = raw.find('/', start);
    std::string_view seg =
        raw.substr(start, end == std::string_view::npos ? raw.npos : end - start);
    std::string lowered;
    for (char c : seg) lowered.push_back(lower(c));
    bool last = end == std::string_view::npos;
    // The escaped spellings count as dots too, in either case; otherwise "/a/%2E%2e/b" would keep
    // a segment that other readers take for "..".
    if (seg == "." || lowered == "%2e") {
      trailing_dir = last;
    } else if (seg == ".." || lowered == ".%2e" || lowered == "%2e." || lowered == "%2e%2e") {
      // Going above the root is no error: the extra ".." is dropped, so "/../a" gives "/a".
      if (!parts.empty()) parts.pop_back();
      trailing_dir = last;
    } else {
      parts.emplace_back(seg);
      trailing_dir = false;
    }
    if (last) break;
    start = end + 1;
  }
  std::string out;
  for (const auto& p : parts) {
    out.push_back('/');
    out += encode_set(p, "\"<>`{}");
  }
  // A path ending in a dot segment names a directory and keeps its slash: "/a/b/.." gives "/a/",
  // not "/a".
  if (trailing_dir || out.empty()) out.push_back('/');
  return out;
}

}  // namespace

std::string Url::origin() const {
  std::string out = scheme + "://" + host;
  if (port) out += fmt::format(":{}", *port);
  return out;
}

// A trailing slash adds an empty last segment: "/a/b/" gives "a", "b" and "". An empty path gives
// one empty segment, just as "/" does. Escapes are not decoded.
std::vector<std::string> Url::segments() const {
  std::vector<std::string> out;
  std::string_view p = path;
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  while (true) {
    auto slash = p.find('/');
    out.emplace_back(p.substr(0, slash));
    if (slash == std::string_view::npos) break;
    p.remove_prefix(slash + 1);
  }
  return out;
}

std::string form_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its name or value. "a=1&&b&c=x=y"
// gives (a, 1), (b, empty) and (c, x=y): empty pieces are skipped and only the first "="
// separates. Repeated names are all kept, in order.
std::vector<std::pair<std::string, std::string>> Url::query_pairs() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!query) return out;
  std::string_view q = *query;
  while (true) {
    auto amp = q.find('&');
    std::string_view pair = q.substr(0, amp);
    if (!pair.empty()) {
      auto eq = pair.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(form_decode(pair), std::string());
      } else {
        out.emplace_back(form_decode(pair.substr(0, eq)), form_decode(pair.substr(eq + 1)));
      }
    }
    if (amp == std::string_view::npos) break;
    q.remove_prefix(amp + 1);
  }
  return out;
}

std::string Url::href() const {
  std::string out = scheme + "://";
  if (!userinfo.empty()) out += userinfo + "@";
  out += host;
  if (port) out += fmt::format(":{}", *port);
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

// Works from the outside in: scheme, fragment, authority, query, user info, host, port, and the
// path last. Each step narrows a view into `text`, so `text` must stay unchanged once `rest` is
// taken from it.
std::expected<Url, UrlError> parse_url(std::string_view input) {
  // Leading and trailing C0 controls and spaces are removed, tabs and line breaks anywhere.
  input = base::text::trim(input, C0_CONTROLS_AND_SPACE);
  std::string text;
  for (char c : input)
    if (c != '\t' && c != '\n' && c != '\r') text.push_back(c);

  Url url;
  std::size_t colon = text.find(':');
  // Text without a scheme is refused rather than completed: "example.org/a" is NoBase.
  // "localhost:8080" does pass, with "localhost" as its scheme and an empty host, so a caller that
  // needs a host has to check for one.
  if (colon == std::string::npos || colon == 0 || !alpha(text[0]))
    return std::unexpected(UrlError::NoBase);
  for (std::size_t i = 0; i < colon; ++i) {
    char c = text[i];
    if (!(alpha(c) || digit(c) || c == '+' || c == '-' || c == '.'))
      return std::unexpected(UrlError::NoBase);
    url.scheme.push_back(lower(c));
  }
  std::string_view rest = std::string_view(text).substr(colon + 1);
  bool is_special = special(url.scheme);
  if (is_special) {
    while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
  } else {
    if (rest.substr(0, 2) != "//") {
      // An address without an authority ("mailto:x"): kept whole as its path.
      url.path = std::string(rest);
      return url;
    }
    rest.remove_prefix(2);
  }
  // Fragment and query first, so that "@", ":" and "/" in them do not count.
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = encode_set(rest.substr(hash + 1), "\"<>`");
    rest = rest.substr(0, hash);
  }
  std::string_view authority = rest, path_part;
  auto path_at = std::min(rest.find('/'), rest.find('?'));
  if (is_special) path_at = std::min(path_at, rest.find('\\'));
  if (path_at != std::string_view::npos) {
    authority = rest.substr(0, path_at);
    path_part = rest.substr(path_at);
  }
  std::string_view raw_path = path_part;
  if (auto q = path_part.find('?'); q != std::string_view::npos) {
    url.query = encode_set(path_part.substr(q + 1), "\"#<>");
    raw_path = path_part.substr(0, q);
  }
  // The last "@" counts: in "u@x@h" the user info is "u@x" and the host "h".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    url.userinfo = std::string(authority.substr(0, at));
    authority = authority.substr(at + 1);
  }
  std::string_view host = authority, port_text;
  // The colons inside brackets belong to the address, so the port is looked for only after "]":
  // "[::1]:8080" gives host "[::1]" and port 8080.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return std::unexpected(UrlError::InvalidIpv6);
    host = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::unexpected(UrlError::InvalidPort);
      port_text = after.substr(1);
    }
  } else if (auto c = authority.rfind(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port_text = authority.substr(c + 1);
  }
  if (host.empty()) {
    if (is_special) return std::unexpected(UrlError::EmptyHost);
  }
  for (char c : host) {
    auto u = static_cast<unsigned char>(c);
    // "%" is refused, so a host cannot be written with escapes. A colon passes only in a bracketed
    // host; "a:b:80" is cut at its last colon and the "a:b" left over is an InvalidDomain.
    if (u <= 0x20 || c == '#' || c == '%' || c == '/' || c == ':' || c == '<' || c == '>' ||
        c == '?' || c == '@' || c == '\\' || c == '^' || c == '|' || u == 0x7F)
      if (!(host.front() == '[' && c == ':')) return std::unexpected(UrlError::InvalidDomain);
    url.host.push_back(lower(c));
  }
  // A colon with nothing after it counts as no port.
  if (!port_text.empty()) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), value);
    // The whole text must be used, so "80a" fails; a number too large for `unsigned` fails through
    // `ec`.
    if (ec != std::errc() || p != port_text.data() + port_text.size() || value > 65535)
      return std::unexpected(UrlError::InvalidPort);
    if (default_port(url.scheme) != std::optional<std::uint16_t>(static_cast<std::uint16_t>(value)))
      url.port = static_cast<std::uint16_t>(value);
  }
  if (is_special) {
    std::string p(raw_path);
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty()) p.push_back('/');
    url.path = normalise_path(p);
  } else {
    // Other schemes keep an empty path empty and leave backslashes alone. A path that is not empty
    // begins with "/" here, because the authority was cut at that character.
    url.path = raw_path.empty() ? std::string() : normalise_path(raw_path);
  }
  return url;
}

std::string_view describe(UrlError error) {
  switch (error) {
    case UrlError::NoBase:
      return "relative URL without a base";
    case UrlError::InvalidIpv6:
      return "invalid IPv6 address";
    case UrlError::InvalidPort:
      return "invalid port number";
    case UrlError::EmptyHost:
      return "empty host";
    case UrlError::InvalidDomain:
      return "invalid domain character";
    case UrlError::InvalidCharacter:
      return "invalid character in the address";
    case UrlError::BaseWithoutHost:
      return "the base address has no host";
  }
  // Reached only by a value that is none of the enumerators.
  return "invalid address";
}

std::optional<std::uint16_t> Url::effective_port() const {
  if (port) return port;
  return default_port(scheme);
}

std::string Url::bare_host() const {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    return host.substr(1, host.size() - 2);
  return host;
}

namespace {

// Characters a reference may not hold as written: they would have to be escaped first.
bool reference_text_ok(std::string_view s) {
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    // Stricter than `parse_url`, which would escape many of these bytes: `resolve` refuses them.
    // "%" is allowed, so a reference that is already escaped passes.
    if (c <= 0x20 || c >= 0x7F || ch == '<' || ch == '>' || ch == '"' || ch == '\\' || ch == '^' ||
        ch == '`' || ch == '{' || ch == '|' || ch == '}')
      return false;
  }
  return true;
}

// The scheme of a reference that has one ("https:..." but not "a/b:c").
bool has_scheme(std::string_view ref) {
  auto colon = ref.find(':');
  if (colon == std::string_view::npos || colon == 0 || !alpha(ref[0])) return false;
  for (char c : ref.substr(0, colon))
    if (!(alpha(c) || digit(c) || c == '+' || c == '-' || c == '.')) return false;
  return true;
}

}  // namespace

std::expected<std::string, UrlError> resolve(std::string_view base, std::string_view reference) {
  auto b = parse_url(base);
  if (!b) return std::unexpected(b.error());
  if (!reference_text_ok(reference)) return std::unexpected(UrlError::InvalidCharacter);
  std::string target;
  if (has_scheme(reference)) {
    target = reference;
  } else {
    if (b->host.empty() && !special(b->scheme)) return std::unexpected(UrlError::BaseWithoutHost);
    // The base's user info goes along to relative references; a "//host" reference or one with its
    // own scheme does not get it.
    std::string authority = b->userinfo.empty() ? b->host : b->userinfo + "@" + b->host;
    if (b->port) authority += fmt::format(":{}", *b->port);
    std::string_view ref = reference;
    std::string_view fragment, query;
    bool has_fragment = false, has_query = false;
    // The fragment is cut off first, since a "?" behind "#" belongs to the fragment.
    if (auto hash = ref.find('#'); hash != std::string_view::npos) {
      has_fragment = true;
      fragment = ref.substr(hash + 1);
      ref = ref.substr(0, hash);
    }
    if (auto q = ref.find('?'); q != std::string_view::npos) {
      has_query = true;
      query = ref.substr(q + 1);
      ref = ref.substr(0, q);
    }
    if (ref.starts_with("//")) {
      // Uses the whole `reference`, query and fragment included, which is why the fragment is not
      // added again below.
      target = fmt::format("{}:{}", b->scheme, reference);
    } else {
      std::string path;
      if (ref.empty()) {
        path = b->path;
        // Only a reference without a path can inherit the base's query, and its own query, even an
        // empty one, replaces it.
        if (!has_query && b->query) {
          has_query = true;
          query = *b->query;
        }
      } else if (ref.starts_with('/')) {
        path = ref;
      } else {
        auto cut = b->path.rfind('/');
        // Replaces what follows the base's last slash: "/a/b" with "c" gives "/a/c". Dot segments
        // stay in for now; the second parse removes them.
        path = cut == std::string::npos ? fmt::format("/{}", ref)
                                        : fmt::format("{}{}", b->path.substr(0, cut + 1), ref);
      }
      target = fmt::format("{}://{}{}", b->scheme, authority, path);
      if (has_query) target += fmt::format("?{}", query);
    }
    if (has_fragment && !ref.starts_with("//")) target += fmt::format("#{}", fragment);
  }
  auto resolved = parse_url(target);
  if (!resolved) return std::unexpected(resolved.error());
  return resolved->href();
}

namespace {

// A dotted quad of decimal numbers 0..255 whose first number is 127.
bool loopback_ipv4(std::string_view host) {
  int parts = 0;
  int first = -1;
  std::size_t pos = 0;
  // `<=` lets a dot at the very end yield one more, empty part, so "127.0.0.1." is refused.
  while (pos <= host.size()) {
    const std::size_t dot = std::min(host.find('.', pos), host.size());
    const std::string_view part = host.substr(pos, dot - pos);
    // At most three characters, so the number cannot overflow. Short forms such as "127.1" fail on
    // the count of parts at the end.
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size() || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    pos = dot + 1;
    if (dot == host.size()) break;
  }
  return parts == 4 && first == 127;
}

}  // namespace

bool is_loopback_host(std::string_view host) {
  // Compares whole strings in lower case, as `parse_url` leaves hosts, so "localhost.example.org"
  // does not match. Other spellings of ::1 do not match either.
  return host == "::1" || host == "[::1]" || host == "localhost" || loopback_ipv4(host);
}

bool is_https_or_loopback(std::string_view url) {
  auto u = parse_url(url);
  // Text that does not parse counts as not allowed.
  if (!u) return false;
  if (u->scheme == "https") return true;
  return u->scheme == "http" && is_loopback_host(u->host);
}

std::string log_safe(std::string_view url) {
  auto u = parse_url(url);
  if (!u || u->host.empty()) {
    auto cut = url.find_first_of("?#@");
    return std::string(url.substr(0, cut));
  }
  return u->origin() + u->path;
}

}  // namespace tavro::net
