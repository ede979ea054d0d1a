/*
 * Decodes, checks and repairs UTF-8. The strict functions go through decode_at, which falls back
 * on decode_sequence here, and advance by the length it reports; since that is at least 1, their
 * loops end even on ill-formed input. The counting functions and decode_unchecked look only at the
 * bytes' high bits.
 */
#include "base/utf8.h"

#include <cstring>

namespace tavro::base::text {

Decoded decode_sequence(std::string_view s, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  const unsigned char b = p[i];
  if (b < 0x80) return {b, 1, true};
  std::size_t needed = 0;
  // Range allowed for the next byte. Some first bytes narrow it for the second byte only, which
  // rules out overlong forms, surrogates and values past U+10FFFF without checking the finished
  // code point.
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;
  char32_t cp = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    needed = 1;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    if (b == 0xE0) lower = 0xA0;  // shorter forms are overlong
    if (b == 0xED) upper = 0x9F;  // surrogates
    needed = 2;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    if (b == 0xF0) lower = 0x90;  // overlong
    if (b == 0xF4) upper = 0x8F;  // past U+10FFFF
    needed = 3;
    cp = b & 0x07;
  } else {
    return {U'\uFFFD', 1, false};
  }
  std::size_t j = i + 1;
  for (std::size_t k = 0; k < needed; ++k, ++j) {
    // The length leaves out the offending byte, which may start a character of its own: E2 82 41
    // gives 2, and 41 is then read as 'A'.
    if (j >= n || p[j] < lower || p[j] > upper) return {U'\uFFFD', j - i, false};
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (p[j] & 0x3F);
    lower = 0x80;
    upper = 0xBF;
  }
  return {cp, j - i, true};
}

std::size_t skip_ascii(std::string_view s, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  // Eight bytes at a time, then one.
  while (at + 8 <= n) {
    std::uint64_t w;
    std::memcpy(&w, p + at, 8);
    // The mask picks the top bit of all eight bytes, so byte order does not matter; the loop below
    // then finds the exact position.
    if (w & 0x8080808080808080ull) break;
    at += 8;
  }
  while (at < n && p[at] < 0x80) ++at;
  return at;
}

std::size_t valid_prefix_length(std::string_view s) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    i = skip_ascii(s, i);
    if (i >= n) break;
    Decoded d = decode_at(s, i);
    if (!d.valid) return i;
    i += d.length;
  }
  return n;
}

bool is_valid_utf8(std::string_view s) { return valid_prefix_length(s) == s.size(); }

std::string replace_invalid_utf8(std::string_view s, Replacement how, std::size_t* replaced) {
  std::size_t i = valid_prefix_length(s);
  // Well-formed text leaves `replaced` untouched, as nothing was written.
  if (i == s.size()) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  out.append(s.substr(0, i));
  std::size_t count = 0;
  while (i < s.size()) {
    Decoded d = decode_at(s, i);
    if (d.valid) {
      out.append(s.substr(i, d.length));
      i += d.length;
      continue;
    }
    out.append(REPLACEMENT_CHARACTER);
    ++count;
    // For E2 82 41, MaximalSubpart writes one U+FFFD and skips two bytes; EachByte moves to 82,
    // which is ill-formed too, and writes a second.
    i += how == Replacement::MaximalSubpart ? d.length : 1;
  }
  if (replaced != nullptr) *replaced += count;
  return out;
}

std::u32string decode_lossy(std::string_view s) {
  std::u32string out;
  // Enough for any input, since each code point takes at least one byte.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    Decoded d = decode_at(s, i);
    out.push_back(d.cp);
    i += d.length;
  }
  return out;
}

std::size_t count_code_points(std::string_view s) {
  std::size_t n = 0;
  for (char b : s) n += is_continuation_byte(b) ? 0 : 1;
  return n;
}

std::size_t code_point_start(std::string_view s, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (is_continuation_byte(s[i])) continue;
    // Tested before counting, so n = 0 finds the first byte that is no continuation byte. In 61 C3
    // A9 62, n = 2 gives offset 3.
    if (seen == n) return i;
    ++seen;
  }
  return s.size();
}

char32_t decode_unchecked(std::string_view s, std::size_t& at) {
  const auto b = static_cast<unsigned char>(s[at]);
  std::size_t n = announced_length(s[at]);
  // Keeps the loop below from reading past the end of `s`.
  if (n == 0 || at + n > s.size()) n = 1;
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  at += n;
  return c;
}

}  // namespace tavro::base::text
