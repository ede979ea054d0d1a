#pragma once
// base/utf8.h: UTF-8 by the byte: code points encoded, decoded one at a time, text checked for
// well-formedness, and ill-formed bytes replaced by U+FFFD (one per maximal subpart, or one per
// byte); and text read by its first bytes alone: code points counted, cut after N of them, a
// position moved to a code point's start.
//   if (!text::is_valid_utf8(s)) s = text::replace_invalid_utf8(s);
//   std::string_view head = s.substr(0, text::code_point_start(s, 40));   // 40 characters
//
// Not here: trimming white space (base/text.h), turning a record's bytes in another encoding into
// UTF-8 (sgf/encoding.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::base::text {

// U+FFFD as UTF-8.
inline constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Appends the UTF-8 encoding of `cp` (one to four bytes). The caller decides what to do with
// surrogates and values past U+10FFFF; they are encoded as given.
inline void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// One step of decoding: the code point at a position and how many bytes it took. Well-formed
// means shortest form, no surrogate (U+D800..U+DFFF) and nothing past U+10FFFF.
struct Decoded {
  char32_t cp = 0;         // U+FFFD when not `valid`
  std::size_t length = 0;  // valid: the sequence; invalid: its maximal subpart (at least 1)
  bool valid = false;
};

// Decodes at `s[i]` (i < s.size()). An ill-formed sequence gives U+FFFD and the length of its
// maximal subpart: the longest start of a well-formed sequence found there, or one byte.
// decode_at reads ASCII and the common two- and three-byte forms inline (scans of whole files
// call it for every character) and hands the rest to decode_sequence, which reads any byte.
Decoded decode_sequence(std::string_view s, std::size_t i);

inline Decoded decode_at(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1, true};
  const auto follows = [&](std::size_t at) {
    return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
  };
  // Not C0/C1 (overlong), E0 (overlong forms) nor ED (surrogates): these need no further check.
  if (b >= 0xC2 && b <= 0xDF && follows(i + 1))
    return {
        static_cast<char32_t>(((b & 0x1FU) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3FU)),
        2, true};
  if (((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) && follows(i + 1) && follows(i + 2))
    return {static_cast<char32_t>(((b & 0x0FU) << 12) |
                                  ((static_cast<unsigned char>(s[i + 1]) & 0x3FU) << 6) |
                                  (static_cast<unsigned char>(s[i + 2]) & 0x3FU)),
            3, true};
  return decode_sequence(s, i);
}

// Decodes at `s[at]` (at < s.size()) and moves `at` past what it read: a well-formed sequence
// gives its code point; a byte that starts none gives U+FFFD and `at` moves by that one byte, so
// each such byte reads as one U+FFFD (as Replacement::EachByte writes them). Overlong forms,
// surrogates and values past U+10FFFF are ill-formed; a sequence cut short by the end of `s` is
// too.
//   for (std::size_t at = 0; at < s.size();) { char32_t c = decode_next(s, at); ... }
inline char32_t decode_next(std::string_view s, std::size_t& at) {
  const auto b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) {
    ++at;
    return b;
  }
  const Decoded d = decode_at(s, at);
  at += d.valid ? d.length : 1;
  return d.cp;
}

// Length of the well-formed sequence at `s[i]`, or 0 when none starts there.
inline std::size_t sequence_length(std::string_view s, std::size_t i) {
  Decoded d = decode_at(s, i);
  return d.valid ? d.length : 0;
}

// True when all of `s` is well-formed UTF-8 (the empty text is).
[[nodiscard]] bool is_valid_utf8(std::string_view s);

// Length of the longest well-formed start of `s`.
std::size_t valid_prefix_length(std::string_view s);

// How ill-formed bytes are replaced by U+FFFD.
enum class Replacement {
  MaximalSubpart,  // one U+FFFD for each maximal subpart (the Unicode Standard's practice)
  EachByte,        // one U+FFFD for each byte that starts no well-formed sequence
};

// `s` with every ill-formed sequence replaced by U+FFFD; valid text comes back unchanged.
// `replaced`, when given, is increased by the number of U+FFFD written.
std::string replace_invalid_utf8(std::string_view s, Replacement how = Replacement::MaximalSubpart,
                                 std::size_t* replaced = nullptr);

// The code points of `s`, each maximal ill-formed subpart read as U+FFFD.
std::u32string decode_lossy(std::string_view s);

// The first position at or after `at` whose byte is not ASCII, or s.size() when there is none.
std::size_t skip_ascii(std::string_view s, std::size_t at);

// ---- By the first bytes ----------------------------------------------------------------------
// What follows reads UTF-8 by the high bits of its bytes alone, as text drawn or cut for the
// screen needs: no sequence is checked for well-formedness, and each function says what it does
// with bytes that are not well-formed UTF-8.

// True for a byte that continues a sequence (10xxxxxx).
constexpr bool is_continuation_byte(char b) {
  return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

// How announced_length reads the bytes that announce no length of well-formed UTF-8.
enum class LeadBits {
  Exact,   // 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; any other byte 0
  Ranges,  // below C0 (ASCII and continuation bytes) 1, C0..DF 2, E0..EF 3, F0..FF 4
};

// The length in bytes of the sequence that `first` announces, read from its high bits alone.
constexpr std::size_t announced_length(char first, LeadBits how = LeadBits::Exact) {
  const auto b = static_cast<unsigned char>(first);
  if (how == LeadBits::Ranges) return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

// The number of code points of `s`, counted by their first bytes: every byte that is no
// continuation byte counts one, so an ill-formed first byte counts one and a stray continuation
// byte none.
std::size_t count_code_points(std::string_view s);

// Where code point `n` (from 0, counted as count_code_points counts) starts: the offset of the
// (n+1)-th byte that is no continuation byte, or s.size() when `s` has no more than `n` code
// points. s.substr(0, code_point_start(s, n)) is the first `n` code points, with any continuation
// bytes that come before the first one.
std::size_t code_point_start(std::string_view s, std::size_t n);

// `at` moved back over continuation bytes, to the start of the code point it falls in (0 at the
// least). An `at` at or past the end of `s` stays as it is.
constexpr std::size_t code_point_floor(std::string_view s, std::size_t at) {
  while (at > 0 && at < s.size() && is_continuation_byte(s[at])) --at;
  return at;
}

// `at` moved forward over continuation bytes, to the start of the next code point or the end of
// `s`. An `at` at or past the end of `s` stays as it is.
constexpr std::size_t code_point_ceil(std::string_view s, std::size_t at) {
  while (at < s.size() && is_continuation_byte(s[at])) ++at;
  return at;
}

// Reads the code point at `s[at]` (at < s.size()) by its first byte's high bits and moves `at`
// past it; the bytes after the first are taken as continuation bytes without a check, so an
// overlong form, a surrogate or a value past U+10FFFF reads as it is written. A byte that
// announces no length (LeadBits::Exact gives 0), or one whose sequence the end of `s` cuts
// short, reads as its own value and moves `at` by one byte.
char32_t decode_unchecked(std::string_view s, std::size_t& at);

}  // namespace tavro::base::text
