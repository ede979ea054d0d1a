#pragma once
// base/utf8.h: UTF-8 by the byte: code points encoded, decoded one at a time, text checked for
// well-formedness, and ill-formed bytes replaced by U+FFFD (one per maximal subpart, or one per
// byte).
//   if (!text::is_valid_utf8(s)) s = text::replace_invalid_utf8(s);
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
Decoded decode_at(std::string_view s, std::size_t i);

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

}  // namespace tavro::base::text
