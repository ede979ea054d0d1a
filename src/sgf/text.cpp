#include "sgf/text.h"

#include <charconv>
#include <cmath>

namespace tavro::sgf::text {
namespace {

bool is_ws_code(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length of the white-space character at the start of `s`, or 0.
std::size_t ws_at_start(std::string_view s) {
  if (s.empty()) return 0;
  auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return is_ws_code(b0) ? 1 : 0;
  if ((b0 & 0xE0) == 0xC0 && s.size() >= 2) {
    char32_t c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[1]) & 0x3Fu);
    return is_ws_code(c) ? 2 : 0;
  }
  if ((b0 & 0xF0) == 0xE0 && s.size() >= 3) {
    char32_t c = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[2]) & 0x3Fu);
    return is_ws_code(c) ? 3 : 0;
  }
  return 0;
}

// Length of the white-space character at the end of `s`, or 0.
std::size_t ws_at_end(std::string_view s) {
  if (s.empty()) return 0;
  auto last = static_cast<unsigned char>(s.back());
  if (last < 0x80) return is_ws_code(last) ? 1 : 0;
  // Walk back to the lead byte (at most 4 bytes).
  std::size_t start = s.size() - 1;
  for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++i)
    --start;
  std::size_t len = s.size() - start;
  std::size_t got = ws_at_start(s.substr(start));
  return got == len ? len : 0;
}

}  // namespace

std::string_view trim_start(std::string_view s) {
  while (auto n = ws_at_start(s)) s.remove_prefix(n);
  return s;
}

std::string_view trim_end(std::string_view s) {
  while (auto n = ws_at_end(s)) s.remove_suffix(n);
  return s;
}

std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

std::vector<std::string_view> split_lines(std::string_view s) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < s.size()) {
    auto nl = s.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back(s.substr(start));
      break;
    }
    std::size_t end = nl;
    if (end > start && s[end - 1] == '\r') --end;
    lines.push_back(s.substr(start, end - start));
    start = nl + 1;
  }
  return lines;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto p = s.find(sep, start);
    if (p == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, p - start));
    start = p + 1;
  }
}

std::string shortest_decimal(double v) {
  if (v == 0) return "0";
  char buf[64];
  if (std::floor(v) == v && std::fabs(v) < 1e15) {
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return std::string(buf, r.ptr);
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

}  // namespace tavro::sgf::text
