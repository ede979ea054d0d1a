#include "app/files/text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "base/utf8.h"

namespace tavro::files::text {

std::string lower(std::string_view s) {
  bool ascii = true;
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    std::string out(s);
    for (auto& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

char32_t next_code_point(std::string_view s, std::size_t i, std::size_t& length) {
  const ::tavro::text::Decoded d = ::tavro::text::decode_at(s, i);
  length = d.valid ? d.length : 1;
  return d.cp;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim(std::string_view s) {
  std::size_t a = 0;
  while (a < s.size()) {
    std::size_t n = 0;
    if (!is_white_space(next_code_point(s, a, n))) break;
    a += n;
  }
  std::size_t b = s.size();
  while (b > a) {
    // Step back to the start of the previous code point.
    std::size_t start = b - 1;
    while (start > a && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t n = 0;
    if (!is_white_space(next_code_point(s, start, n)) || start + n != b) break;
    b = start;
  }
  return s.substr(a, b - a);
}

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 0;
    auto c = next_code_point(s, i, n);
    if (is_white_space(c)) {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
    } else {
      cur.append(s.substr(i, n));
    }
    i += n;
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

}  // namespace tavro::files::text
