#include "base/text.h"

#include "base/utf8.h"

namespace tavro::base::text {
namespace {

// ASCII's White_Space characters: tab to carriage return, and the space.
constexpr bool ascii_white_space(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

}  // namespace

std::string_view trim_unicode_start(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size()) {
    // Most text is ASCII: its bytes are judged without decoding.
    const auto first = static_cast<unsigned char>(s[at]);
    if (first < 0x80) {
      if (!ascii_white_space(first)) break;
      ++at;
      continue;
    }
    std::size_t next = at;
    if (!is_white_space(decode_next(s, next))) break;
    at = next;
  }
  return s.substr(at);
}

std::string_view trim_unicode_end(std::string_view s) {
  while (!s.empty()) {
    const auto last = static_cast<unsigned char>(s.back());
    if (last < 0x80) {
      if (!ascii_white_space(last)) break;
      s.remove_suffix(1);
      continue;
    }
    // The last character starts at the last byte that is no continuation byte; White_Space
    // characters past ASCII take two or three bytes.
    std::size_t start = s.size() - 1;
    for (int k = 0; k < 2 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80;
         ++k)
      --start;
    const Decoded d = decode_at(s, start);
    if (!d.valid || start + d.length != s.size() || !is_white_space(d.cp)) break;
    s.remove_suffix(d.length);
  }
  return s;
}

std::string_view trim_unicode(std::string_view s) {
  return trim_unicode_end(trim_unicode_start(s));
}

}  // namespace tavro::base::text
