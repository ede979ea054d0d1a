#include "base/text.h"

#include "base/utf8.h"

namespace tavro::text {

std::string_view trim_unicode_start(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size()) {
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
      if (!is_white_space(last)) break;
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

}  // namespace tavro::text
