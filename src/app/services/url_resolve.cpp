#include "app/services/url_resolve.h"

#include <fmt/format.h>

#include <cctype>
#include <vector>

namespace tavro::services {
namespace {

struct Url {
  std::string scheme, authority, path, query, fragment;
  bool has_authority = false, has_query = false, has_fragment = false;
};

bool scheme_ok(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

bool text_ok(std::string_view s) {
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == '"' || c == '\\' || c == '^' ||
        c == '`' || c == '{' || c == '|' || c == '}')
      return false;
  return true;
}

bool split(std::string_view u, Url& out, bool need_scheme) {
  auto hash = u.find('#');
  if (hash != std::string_view::npos) {
    out.has_fragment = true;
    out.fragment = std::string(u.substr(hash + 1));
    u = u.substr(0, hash);
  }
  auto q = u.find('?');
  if (q != std::string_view::npos) {
    out.has_query = true;
    out.query = std::string(u.substr(q + 1));
    u = u.substr(0, q);
  }
  auto colon = u.find(':');
  auto slash = u.find('/');
  if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash) &&
      scheme_ok(u.substr(0, colon))) {
    out.scheme = std::string(u.substr(0, colon));
    for (auto& c : out.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    u = u.substr(colon + 1);
  } else if (need_scheme) {
    return false;
  }
  if (u.starts_with("//")) {
    u = u.substr(2);
    auto end = u.find('/');
    out.has_authority = true;
    out.authority = std::string(u.substr(0, end));
    u = end == std::string_view::npos ? std::string_view() : u.substr(end);
    // A bracketed host must be closed and the port must be digits.
    auto at = out.authority.rfind('@');
    std::string_view host = at == std::string::npos
                                ? std::string_view(out.authority)
                                : std::string_view(out.authority).substr(at + 1);
    if (host.starts_with('[')) {
      auto close = host.find(']');
      if (close == std::string_view::npos) return false;
      host = host.substr(close + 1);
      if (!host.empty() && !host.starts_with(':')) return false;
    }
    auto pc = host.rfind(':');
    if (pc != std::string_view::npos) {
      for (unsigned char c : host.substr(pc + 1))
        if (!std::isdigit(c)) return false;
    }
  }
  out.path = std::string(u);
  return text_ok(out.authority) && text_ok(out.path) && text_ok(out.query) && text_ok(out.fragment);
}

std::string remove_dots(std::string_view path) {
  std::vector<std::string> out;
  bool absolute = path.starts_with('/');
  std::size_t i = absolute ? 1 : 0;
  bool trailing = false;
  while (i <= path.size()) {
    auto end = path.find('/', i);
    std::string_view seg =
        path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    trailing = false;
    if (seg == ".") {
      trailing = true;
    } else if (seg == "..") {
      if (!out.empty()) out.pop_back();
      trailing = true;
    } else {
      out.emplace_back(seg);
    }
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  std::string r = absolute ? "/" : "";
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (k) r += '/';
    r += out[k];
  }
  if (trailing && !r.ends_with('/')) r += '/';
  return r;
}

}  // namespace

std::expected<std::string, std::string> resolve_url(std::string_view base,
                                                    std::string_view reference) {
  Url b, r, t;
  if (!split(base, b, true) || !b.has_authority)
    return std::unexpected(fmt::format("{} is not an absolute address", base));
  if (!split(reference, r, false))
    return std::unexpected(fmt::format("{} is not an address", reference));
  if (!r.scheme.empty()) {
    t = r;
    t.path = remove_dots(r.path);
  } else {
    t.scheme = b.scheme;
    if (r.has_authority) {
      t.has_authority = true;
      t.authority = r.authority;
      t.path = remove_dots(r.path);
      t.has_query = r.has_query;
      t.query = r.query;
    } else {
      t.has_authority = true;
      t.authority = b.authority;
      if (r.path.empty()) {
        t.path = b.path;
        t.has_query = r.has_query || b.has_query;
        t.query = r.has_query ? r.query : b.query;
      } else {
        if (r.path.starts_with('/')) {
          t.path = remove_dots(r.path);
        } else {
          auto cut = b.path.rfind('/');
          std::string merged =
              cut == std::string::npos ? "/" + r.path : b.path.substr(0, cut + 1) + r.path;
          t.path = remove_dots(merged);
        }
        t.has_query = r.has_query;
        t.query = r.query;
      }
    }
    t.has_fragment = r.has_fragment;
    t.fragment = r.fragment;
  }
  std::string out = t.scheme + ":";
  if (t.has_authority) out += "//" + t.authority;
  out += t.path;
  if (t.has_query) out += "?" + t.query;
  if (t.has_fragment) out += "#" + t.fragment;
  return out;
}

}  // namespace tavro::services
