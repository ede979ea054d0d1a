/*
 * Cuts text into views and prints doubles; the pieces point into the caller's text, so that text
 * must outlive them.
 */
#include "sgf/text.h"

#include <charconv>
#include <cmath>

namespace tavro::sgf::text {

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
    // The end > start test keeps the look-back inside the current line, so a text starting with a
    // line feed reads nothing before its first byte.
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
  // Below 1e15 a whole double converts to long long exactly; NaN and infinity fail this test and
  // are not cast.
  if (std::floor(v) == v && std::fabs(v) < 1e15) {
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    return std::string(buf, r.ptr);
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

}  // namespace tavro::sgf::text
