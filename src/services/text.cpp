#include "services/text.h"

#include <sys/utsname.h>

#include <cstdint>

namespace tavro::services::text {
namespace {

bool is_space(char32_t c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Decodes one UTF-8 character at `i`; its length in `len` (1 for a broken byte).
char32_t decode(std::string_view s, std::size_t i, std::size_t& len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    len = 1;
    return c;
  }
  std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    len = 1;
    return 0xFFFD;
  }
  char32_t v = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  len = n;
  return v;
}

}  // namespace

std::string trim_unicode(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t len = 1;
    if (!is_space(decode(text, begin, len))) break;
    begin += len;
  }
  std::size_t end = begin;
  std::size_t i = begin;
  while (i < text.size()) {
    std::size_t len = 1;
    char32_t c = decode(text, i, len);
    i += len;
    if (!is_space(c)) end = i;
  }
  return std::string(text.substr(begin, end - begin));
}

std::string os_version() {
  utsname u{};
  if (::uname(&u) != 0) return {};
  return u.release;
}

}  // namespace tavro::services::text
