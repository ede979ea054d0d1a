#include "engine/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro::engine {

namespace {
constexpr int MAX_DEPTH = 128;

constexpr double POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr float POW10F[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

void append_utf8(std::string& out, std::uint32_t cp) { ::tavro::base::text::append_utf8(out, cp); }

// Eight ASCII digits at once (little-endian load).
inline bool eight_digits(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return (((v & 0xF0F0F0F0F0F0F0F0ULL) |
           (((v + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) == 0x3333333333333333ULL);
}
inline std::uint32_t eight_digits_value(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  v -= 0x3030303030303030ULL;
  v = (v * 10) + (v >> 8);
  v = (((v & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
       (((v >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
      32;
  return static_cast<std::uint32_t>(v);
}

// Words of eight bytes, loaded little-endian: byte 0 is the first character.
constexpr bool WORDS_LITTLE_ENDIAN = std::endian::native == std::endian::little;
// Bytes that must be readable from a number's first byte for scan_short_number: a sign, seven
// integer digits, the point, nineteen digits in all, 'e', a sign and a word of exponent digits.
constexpr std::size_t SHORT_NUMBER_SPAN = 48;
constexpr std::uint64_t ONES = 0x0101010101010101ULL;
constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
constexpr std::uint64_t POW10_U64[] = {1,      10,      100,      1000,     10000,
                                       100000, 1000000, 10000000, 100000000};

inline std::uint64_t load_word(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// How many of the word's bytes, from the first, are ASCII digits (0 to 8). A carry out of a
// byte above 0xF9 only reaches bytes after that non-digit, so the first non-digit is exact.
inline int leading_digits(std::uint64_t w) {
  const std::uint64_t t =
      ((w & 0xF0F0F0F0F0F0F0F0ULL) | (((w + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) ^
      0x3333333333333333ULL;
  return std::countr_zero(t) >> 3;
}

// The value of the word's first k digits (1 <= k <= 8). The bytes after them are shifted out,
// with any borrow they caused, and zeros come in ahead of the digits.
inline std::uint32_t leading_digits_value(std::uint64_t w, int k) {
  w -= 0x3030303030303030ULL;
  w <<= 8 * (8 - k);
  w = (w * 10) + (w >> 8);
  w = (((w & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
       (((w >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
      32;
  return static_cast<std::uint32_t>(w);
}

// The value of the first k digits (1 <= k <= 4) of the four bytes in w (first byte lowest), as
// leading_digits_value gives it, with 32-bit steps.
inline std::uint32_t leading_digits_value4(std::uint32_t w, int k) {
  w -= 0x30303030U;
  w <<= 8 * (4 - k);
  w = (w * 10) + (w >> 8);  // pairs of digits in bytes 0 and 2
  return static_cast<std::uint32_t>(
      ((static_cast<std::uint64_t>(w & 0x00FF00FFU) * (1 + (std::uint64_t{100} << 16))) >> 16) &
      0xFFFFU);
}

// The index of the first byte of the word that ends a plain string run: a quote, a backslash
// or a control byte; 8 when there is none. Each test's lowest flag is exact (a borrow only
// runs upwards from a flagged byte), so the lowest flag of the three is the first such byte.
inline int first_string_special(std::uint64_t w) {
  const std::uint64_t q = w ^ (ONES * '"');
  const std::uint64_t b = w ^ (ONES * '\\');
  const std::uint64_t flags = ((q - ONES) & ~q) | ((b - ONES) & ~b) | ((w - ONES * 0x20) & ~w);
  return std::countr_zero(flags & HIGHS) >> 3;
}

// A number of the common short form: at most seven integer digits, nineteen digits in all and
// four exponent digits. Then every digit fits in the mantissa, and the mantissa and the power of
// ten come out as the exact scanner gives them (leading zeros add nothing to the mantissa).
struct ShortNumber {
  std::uint64_t mantissa = 0;
  int exp10 = 0;
  int digits = 0;
  bool negative = false;
  bool integral = true;
};

// Reads a short number at p ('-' or a digit; SHORT_NUMBER_SPAN bytes readable) and returns the
// byte after it, or nullptr for any other form, including every malformed one.
[[gnu::always_inline]] inline const char* lex_short_number(const char* p, ShortNumber& out) {
  const bool negative = *p == '-';
  p += negative ? 1 : 0;
  std::uint64_t m = 0;
  int total = 0, exp10 = 0;
  bool integral = true;
  const unsigned d0 = static_cast<unsigned char>(p[0]) - unsigned{'0'};
  if (d0 < 10U && static_cast<unsigned char>(p[1]) - unsigned{'0'} >= 10U) {
    m = d0;  // one integer digit, the usual case
    total = 1;
    ++p;
  } else {
    const std::uint64_t w = load_word(p);
    const int k = leading_digits(w);
    if (k == 0 || k == 8 || (*p == '0' && k > 1)) return nullptr;
    m = leading_digits_value(w, k);
    total = k;
    p += k;
  }
  if (*p == '.') {
    ++p;
    integral = false;
    std::uint64_t w = load_word(p);
    int k = leading_digits(w);
    if (k == 0) return nullptr;
    int fraction = 0;
    while (true) {
      total += k;
      if (total > 19) return nullptr;
      m = m * POW10_U64[k] + leading_digits_value(w, k);
      fraction += k;
      p += k;
      if (k < 8) break;
      w = load_word(p);
      k = leading_digits(w);
      if (k == 0) break;
    }
    exp10 = -fraction;
  }
  if ((*p | 0x20) == 'e') {
    ++p;
    integral = false;
    bool eneg = false;
    if (*p == '+' || *p == '-') {
      eneg = *p == '-';
      ++p;
    }
    // One to four digits.
    auto digit = [](char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; };
    unsigned e = digit(*p);
    if (e >= 10U) return nullptr;
    ++p;
    for (int i = 1; i < 4 && digit(*p) < 10U; ++i) e = e * 10 + digit(*p++);
    if (digit(*p) < 10U) return nullptr;
    exp10 += eneg ? -static_cast<int>(e) : static_cast<int>(e);
  }
  out.mantissa = m;
  out.exp10 = exp10;
  out.digits = total;
  out.negative = negative;
  out.integral = integral;
  return p;
}

// The engine's usual forms of a fractional number, "[-]I.F" with one to three integer digits,
// one to fifteen fraction digits and an optional "e-DD" or "e+DD", read with two word loads and
// no loop into the same mantissa and power of ten as lex_short_number (at most eighteen digits,
// within its nineteen). nullptr for any other form (the general lexer reads it).
[[gnu::always_inline]] inline const char* lex_engine_float(const char* p, ShortNumber& out) {
  const bool negative = *p == '-';
  p += negative ? 1 : 0;
  std::uint64_t whole = static_cast<unsigned char>(p[0]) - unsigned{'0'};
  if (whole >= 10U) return nullptr;
  int digits = 1;
  if (p[1] != '.') {
    // Two or three integer digits, with no leading zero.
    const unsigned d1 = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    if (d1 >= 10U || whole == 0) return nullptr;
    whole = whole * 10 + d1;
    digits = 2;
    if (p[2] != '.') {
      const unsigned d2 = static_cast<unsigned char>(p[2]) - unsigned{'0'};
      if (d2 >= 10U || p[3] != '.') return nullptr;
      whole = whole * 10 + d2;
      digits = 3;
    }
  }
  p += digits + 1;
  const std::uint64_t w = load_word(p);
  const int k = leading_digits(w);
  if (k == 0) return nullptr;
  std::uint64_t m = whole * POW10_U64[k] + leading_digits_value(w, k);
  int fraction = k;
  p += k;
  if (k == 8) {
    const std::uint64_t w2 = load_word(p);
    const int k2 = leading_digits(w2);
    if (k2 == 8) return nullptr;
    if (k2 != 0) {
      m = m * POW10_U64[k2] + leading_digits_value(w2, k2);
      fraction += k2;
      p += k2;
    }
  }
  int exp10 = -fraction;
  if ((*p | 0x20) == 'e') {
    const unsigned a = static_cast<unsigned char>(p[2]) - unsigned{'0'};
    const unsigned b = static_cast<unsigned char>(p[3]) - unsigned{'0'};
    if ((p[1] != '-' && p[1] != '+') || a >= 10U || b >= 10U ||
        static_cast<unsigned>(static_cast<unsigned char>(p[4]) - unsigned{'0'}) < 10U) {
      return nullptr;
    }
    const int e = static_cast<int>(a * 10 + b);
    exp10 += p[1] == '-' ? -e : e;
    p += 4;
  }
  out.mantissa = m;
  out.exp10 = exp10;
  out.digits = digits + fraction;
  out.negative = negative;
  out.integral = false;
  return p;
}

// 16-byte steps with SSE2, which every x86-64 processor has; elsewhere the word steps alone.
#if defined(__SSE2__)

constexpr std::uint64_t POW10_U64_16[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000};

// Sixteen zero bytes, then sixteen 0xFF: the 16 bytes from KEEP_LAST + n keep a vector's last n.
alignas(16) constexpr unsigned char KEEP_LAST[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline __m128i load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// One bit per byte of x that is not an ASCII digit (bit 0 for the first byte), in two steps:
// adding 0x50 takes the digits to 0x80..0x89, the only sums not above -119 as signed bytes.
inline unsigned non_digit_bits(__m128i x) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(
      _mm_add_epi8(x, _mm_set1_epi8(0x50)), _mm_set1_epi8(static_cast<char>(-119)))));
}

// One bit per byte of x that is an ASCII digit (bit 0 for the first byte).
inline unsigned digit_bits(__m128i x) { return non_digit_bits(x) ^ 0xFFFFU; }

// The value of the sixteen digit values (0 to 9) in the bytes of d, the first byte the most
// significant: pairs, fours and eights are joined by multiply-adds of 16-bit lanes.
inline std::uint64_t sixteen_digits_value(__m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i by10 = _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1);
  const __m128i by100 = _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1);
  const __m128i by10000 = _mm_setr_epi16(10000, 1, 10000, 1, 10000, 1, 10000, 1);
  const __m128i twos = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(d, zero), by10),
                                       _mm_madd_epi16(_mm_unpackhi_epi8(d, zero), by10));
  const __m128i fours = _mm_madd_epi16(twos, by100);
  const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), by10000);
  const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
  return (both & 0xFFFFFFFFULL) * 100000000ULL + (both >> 32);
}

// What one block of 16 bytes of a whole-number list holds, from an element's first byte: the
// commas before `stop`, the first byte that is neither a digit nor a comma; whether every element
// that starts there begins with a digit and has no leading zero; whether a ']' right after a last
// digit ends the list at `stop`.
struct WholeNumberBlock {
  unsigned commas;
  unsigned stop;
  bool well_formed;
  bool closes;
};
inline WholeNumberBlock scan_whole_number_block(const char* p) {
  const __m128i x = load16(p);
  const unsigned digits = digit_bits(x);
  const auto commas =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(','))));
  const auto zeros =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('0'))));
  const auto stop = static_cast<unsigned>(std::countr_zero((digits | commas) ^ 0x1FFFFU));
  const unsigned in = (1U << stop) - 1;
  const unsigned starts = ((commas << 1) | 1U) & in;
  const bool well_formed = (starts & ~digits) == 0 && (starts & zeros & (digits >> 1)) == 0;
  const bool closes = stop < 16 && p[stop] == ']' && stop > 0 && ((digits >> (stop - 1)) & 1U) != 0;
  return WholeNumberBlock{commas & in, stop, well_formed, closes};
}

// Passes over a run of whole numbers in a list ("12,0,345,...") 16 bytes at a time, from an
// element's first byte; `end` is the end of the text. Each block of digits and commas is taken
// up to its last comma when every element in it is well formed (a digit first, no leading
// zero), and up to the list's ']' when that comes right after the last digit of such an element
// (`closed`).
// Returns where it stopped: at an element, which the general steps then read.
inline const char* skip_whole_number_run(const char* p, const char* const end, bool& closed) {
  closed = false;
  while (end - p >= 16) {
    const WholeNumberBlock block = scan_whole_number_block(p);
    if (!block.well_formed) break;
    if (block.closes) {
      closed = true;
      return p + block.stop + 1;
    }
    const unsigned taken = block.commas;
    if (taken == 0) break;
    p += 32 - std::countl_zero(taken);  // past the last comma
  }
  return p;
}

// Reads a run of whole numbers of up to seven digits in a list into dst, 16 bytes at a time,
// from an element's first byte, with the checks of skip_whole_number_run, while 8 elements
// (the most a block holds) fit before dst_end; `end` is the end of the text. Returns where it
// stopped: at an element (which the general steps then read, as they do any longer number),
// or after the list's ']' (`closed`).
struct WholeRun {
  const char* p;
  std::uint32_t* dst;
  bool closed = false;
};
inline WholeRun read_whole_number_run(const char* p, const char* const end, std::uint32_t* dst,
                                      std::uint32_t* const dst_end) {
  while (end - p >= 16 && dst_end - dst >= 8) {
    const WholeNumberBlock block = scan_whole_number_block(p);
    if (!block.well_formed) break;
    // The ends of the elements taken: the commas, and the ']' after a last digit.
    unsigned ends = block.commas;
    const bool last = block.closes;
    if (last) ends |= 1U << block.stop;
    if (ends == 0) break;
    unsigned first = 0;
    while (ends != 0) {
      const auto at = static_cast<unsigned>(std::countr_zero(ends));
      const unsigned n = at - first;
      if (n > 7) return WholeRun{p + first, dst};  // a longer number: the general steps read it
      const std::uint64_t w = load_word(p + first);
      *dst++ = n <= 4 ? leading_digits_value4(static_cast<std::uint32_t>(w), static_cast<int>(n))
                      : leading_digits_value(w, static_cast<int>(n));
      first = at + 1;
      ends &= ends - 1;
    }
    p += first;
    if (last) return WholeRun{p, dst, true};
  }
  return WholeRun{p, dst};
}

// The index of the first byte of the 16 at p that ends a plain string run (a quote, a
// backslash or a control byte); 16 when there is none.
inline int first_string_special16(const char* p) {
  const __m128i x = load16(p);
  const __m128i special = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
      _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(0x1F)), x));
  return std::countr_zero(static_cast<unsigned>(_mm_movemask_epi8(special)) | 0x10000U);
}
#endif

// The nearest float to a short number by one exactly rounded operation, as to_float gives it;
// false when that takes the general conversion.
[[gnu::always_inline]] inline bool short_to_float(const ShortNumber& n, float& out) {
  // The mantissa is converted as a signed integer (it is below 2^53 here), which takes one
  // instruction where an unsigned 64-bit one takes a branch.
  if (n.mantissa < (std::uint64_t{1} << 24) && n.exp10 >= -10 && n.exp10 <= 10) {
    const auto m = static_cast<float>(static_cast<std::int32_t>(n.mantissa));
    const float v = n.exp10 < 0 ? m / POW10F[-n.exp10] : m * POW10F[n.exp10];
    out = n.negative ? -v : v;
    return true;
  }
  if (n.mantissa < (std::uint64_t{1} << 53) && n.exp10 >= -22 && n.exp10 <= 22) {
    const auto m = static_cast<double>(static_cast<std::int64_t>(n.mantissa));
    const double d = n.exp10 < 0 ? m / POW10[-n.exp10] : m * POW10[n.exp10];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    const bool halfway = (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
    // Within these bounds d is zero or between 1e-22 and 9.1e37, inside the float range, so
    // only a double halfway between two floats needs the exact conversion.
    if (!halfway) {
      const auto v = static_cast<float>(d);
      out = n.negative ? -v : v;
      return true;
    }
  }
  return false;
}

#if defined(__SSE2__)
// Where a run of float list elements stopped: at an element it left to the general steps
// (neither flag), just after the list's ']' (closed), or after an element at a byte that is
// neither ',' nor ']' (after_element).
struct FloatRun {
  const char* p;
  float* dst;
  bool closed = false;
  bool after_element = false;
};

// Reads list elements of the engine's usual float form, "[-]D.F" with one integer digit and
// one to thirteen fraction digits, optionally followed by "e-DD" or "e+DD", each followed by ','
// or ']', into dst while there is room and the element starts at most at limit. The 16 bytes
// before p and SHORT_NUMBER_SPAN bytes from each element read must be readable. Every element
// gives the mantissa and power of ten that lex_short_number gives it, and the float that
// short_to_float makes of them: the correctly rounded double of one exact division or
// multiplication, rounded to float, is the correctly rounded float unless it lies halfway
// between two floats. An element of any other form, or a halfway one, ends the run before it.
// Kept out of line: a small loop of its own keeps its state in registers.
[[gnu::noinline]] FloatRun read_engine_float_run(const char* p, const char* const limit, float* dst,
                                                 float* const dst_end) {
  while (p <= limit && dst != dst_end) {
    // One bit per byte from p that is not a digit; bits 16 and up are set. "D.F": bit 0 clear,
    // bit 1 set, bit 2 clear; "-D.F": bits 0 and 2 set, bits 1 and 3 clear. Either way the
    // fraction ends at the first set bit above bit 2, which must lie in the 16. That end is
    // found from the mask alone, so the next element's place does not wait for the sign.
    const unsigned other = non_digit_bits(load16(p)) | 0x10000U;
    const auto stop = static_cast<unsigned>(std::countr_zero(other & ~7U));
    const unsigned negative = *p == '-' ? 1U : 0U;
    if (negative ? ((other & 15U) != 5U || p[2] != '.') : ((other & 7U) != 2U || p[1] != '.'))
      break;
    const char* const d = p + negative;    // the integer digit
    const unsigned end = stop - negative;  // from d
    const unsigned fraction = end - 2;
    if (stop >= 16) break;
    // Up to eight fraction digits are valued in a word (a shorter chain of steps); more are the
    // last digits of the 16 bytes that end where the fraction ends.
    std::uint64_t fraction_value;
    if (fraction <= 8) {
      fraction_value = leading_digits_value(load_word(d + 2), static_cast<int>(fraction));
    } else {
      const __m128i tail = _mm_sub_epi8(load16(d + end - 16), _mm_set1_epi8('0'));
      const __m128i keep = load16(reinterpret_cast<const char*>(KEEP_LAST) + fraction);
      fraction_value = sixteen_digits_value(_mm_and_si128(tail, keep));
    }
    const std::uint64_t mantissa =
        static_cast<std::uint64_t>(static_cast<unsigned char>(d[0]) - unsigned{'0'}) *
            POW10_U64_16[fraction] +
        fraction_value;
    int exp10 = -static_cast<int>(fraction);
    const char* q = d + end;
    if ((*q | 0x20) == 'e') {
      const unsigned a = static_cast<unsigned char>(q[2]) - unsigned{'0'};
      const unsigned b = static_cast<unsigned char>(q[3]) - unsigned{'0'};
      if ((q[1] != '-' && q[1] != '+') || a >= 10U || b >= 10U ||
          static_cast<unsigned>(static_cast<unsigned char>(q[4]) - unsigned{'0'}) < 10U) {
        break;
      }
      const int e = static_cast<int>(a * 10 + b);
      exp10 += q[1] == '-' ? -e : e;
      q += 4;
      if (exp10 < -22 || exp10 > 22) break;
    }
    float f;
    if (mantissa < (std::uint64_t{1} << 24) && exp10 >= -10 && exp10 <= 10) {
      // Both exact in a float: one correctly rounded float operation (a shorter wait).
      const auto m = static_cast<float>(static_cast<std::int32_t>(mantissa));
      f = exp10 < 0 ? m / POW10F[-exp10] : m * POW10F[exp10];
    } else {
      // Fourteen digits at most: the mantissa is below 2^53.
      const auto m = static_cast<double>(static_cast<std::int64_t>(mantissa));
      const double v = exp10 < 0 ? m / POW10[-exp10] : m * POW10[exp10];
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      if ((bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28)) break;
      // Zero or between 1e-22 and 1e36: inside the float range.
      f = static_cast<float>(v);
    }
    *dst++ = negative ? -f : f;
    p = q;
    if (*p != ',') {
      const bool closed = *p == ']';
      return FloatRun{p + (closed ? 1 : 0), dst, closed, !closed};
    }
    ++p;
  }
  return FloatRun{p, dst};
}
#endif

// The index of the closing quote of the string opened at `open`, when no escape or control byte
// comes before it; npos otherwise, and near the end of the text, where the byte loops take over.
inline std::size_t plain_string_end(std::string_view s, std::size_t open) {
  if constexpr (!WORDS_LITTLE_ENDIAN) return std::string_view::npos;
  std::size_t i = open + 1;
  while (s.size() - i >= 8) {
    const int k = first_string_special(load_word(s.data() + i));
    if (k < 8)
      return s[i + static_cast<std::size_t>(k)] == '"' ? i + static_cast<std::size_t>(k)
                                                       : std::string_view::npos;
    i += 8;
  }
  return std::string_view::npos;
}

// Appends n bytes (a short plain string) without a call to memcpy for the usual lengths. The
// operation uses its own n: g++ 12's library hands it the new capacity instead.
inline void append_short(std::string& out, const char* src, std::size_t n) {
  if (n > 15 || !out.empty()) {
    out.append(src, n);
    return;
  }
  out.resize_and_overwrite(n, [src, n](char* d, std::size_t) {
    if (n >= 8) {
      std::memcpy(d, src, 8);
      std::memcpy(d + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(d, src, 4);
      std::memcpy(d + n - 4, src + n - 4, 4);
    } else if (n > 0) {
      d[0] = src[0];
      d[n / 2] = src[n / 2];
      d[n - 1] = src[n - 1];
    }
    return n;
  });
}

std::string key_label(std::string_view key) {
  return key.empty() ? std::string("value") : fmt::format("key \"{}\"", key);
}
}  // namespace

std::string to_string(const JsonReadError& e) {
  return fmt::format("{} at byte {}", e.message, e.offset);
}

void JsonReader::fail(std::string message) const { fail_at(std::move(message), pos_); }

void JsonReader::fail_at(std::string message, std::size_t offset) const {
  throw JsonFailure{JsonReadError{std::move(message), offset}};
}

void JsonReader::type_error(std::string_view key, std::string_view expected) {
  fail(fmt::format("invalid type for {}: expected {}", key_label(key), expected));
}

bool JsonReader::take_null_slow() {
  if (peek() == 'n') {
    if (s_.substr(pos_, 4) == "null") {
      pos_ += 4;
      return true;
    }
    fail("invalid literal");
  }
  return false;
}

void JsonReader::begin_object(std::string_view record) {
  if (peek() != '{') {
    fail(fmt::format("invalid type: expected {}", record));
  }
  ++pos_;
  fresh_ = true;
}

bool JsonReader::take_plain_key(std::string_view& key) {
  if (!WORDS_LITTLE_ENDIAN || s_.size() - pos_ < 20) return false;
  const char* const p = s_.data() + pos_ + 1;  // the key's first byte
  const std::uint64_t w0 = load_word(p);
  int k = first_string_special(w0);
  std::uint64_t lo = w0, hi = 0;
  if (k == 8) {
    const std::uint64_t w1 = load_word(p + 8);
    const int k1 = first_string_special(w1);
    if (k1 == 8) return false;
    hi = k1 == 0 ? 0 : w1 & (~std::uint64_t{0} >> (64 - 8 * k1));
    k = 8 + k1;
  } else {
    lo = k == 0 ? 0 : w0 & (~std::uint64_t{0} >> (64 - 8 * k));
  }
  const auto n = static_cast<std::size_t>(k);
  if (p[n] != '"' || p[n + 1] != ':') return false;
  key = std::string_view(p, n);
  key_code_.lo = lo;
  key_code_.mid = hi;
  key_code_.hi = 0;
  key_code_.size = n;
  pos_ += n + 3;
  return true;
}

bool JsonReader::next_key(std::string_view& key) {
  // The compact form ,"key": without blanks; anything else takes the steps below.
  if (!fresh_ && s_.size() - pos_ >= 2 && s_[pos_] == ',' && s_[pos_ + 1] == '"') {
    ++pos_;
    if (take_plain_key(key)) return true;
    key = scan_key();
    key_code_ = detail::key_code(key);
    if (pos_ < s_.size() && s_[pos_] == ':') {
      ++pos_;
      return true;
    }
    if (peek() != ':') fail("expected ':' after key");
    ++pos_;
    return true;
  }
  char c = peek();
  const bool first = fresh_;
  fresh_ = false;
  if (c == '}') {
    ++pos_;
    return false;
  }
  if (!first) {
    if (c != ',') fail("expected ',' or '}' in object");
    ++pos_;
    c = peek();
  }
  if (c != '"') fail("expected a key string");
  if (take_plain_key(key)) return true;
  key = scan_key();
  key_code_ = detail::key_code(key);
  if (peek() != ':') fail("expected ':' after key");
  ++pos_;
  return true;
}

void JsonReader::begin_array(std::string_view what) {
  if (peek() != '[') fail(fmt::format("invalid type for {}: expected a sequence", key_label(what)));
  ++pos_;
  fresh_ = true;
}

bool JsonReader::next_element() {
  char c = peek();
  const bool first = fresh_;
  fresh_ = false;
  if (c == ']') {
    ++pos_;
    return false;
  }
  if (!first) {
    if (c != ',') fail("expected ',' or ']' in array");
    ++pos_;
  }
  return true;
}

std::string_view JsonReader::scan_key() {
  // pos_ at the opening quote. Fast paths: no escapes.
  std::size_t start = pos_ + 1;
  if (const std::size_t e = plain_string_end(s_, pos_); e != std::string_view::npos) {
    pos_ = e + 1;
    return s_.substr(start, e - start);
  }
  std::size_t i = start;
  while (i < s_.size()) {
    auto c = static_cast<unsigned char>(s_[i]);
    if (c == '"') {
      pos_ = i + 1;
      return s_.substr(start, i - start);
    }
    if (c == '\\' || c < 0x20) break;
    ++i;
  }
  key_buf_.clear();
  scan_string(key_buf_);
  return key_buf_;
}

void JsonReader::scan_string(std::string& out) {
  // pos_ at the opening quote.
  if (const std::size_t e = plain_string_end(s_, pos_); e != std::string_view::npos) {
    append_short(out, s_.data() + pos_ + 1, e - pos_ - 1);
    pos_ = e + 1;
    return;
  }
  ++pos_;
  std::size_t run = pos_;
  while (true) {
    if (pos_ >= s_.size()) fail("unterminated string");
    auto c = static_cast<unsigned char>(s_[pos_]);
    if (c == '"') {
      out.append(s_.data() + run, pos_ - run);
      ++pos_;
      return;
    }
    if (c < 0x20) fail("control character in string");
    if (c != '\\') {
      ++pos_;
      continue;
    }
    out.append(s_.data() + run, pos_ - run);
    ++pos_;
    if (pos_ >= s_.size()) fail("unterminated string");
    char e = s_[pos_++];
    switch (e) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto hex4 = [&]() -> std::uint32_t {
          if (pos_ + 4 > s_.size()) fail("bad \\u escape");
          std::uint32_t v = 0;
          for (int k = 0; k < 4; ++k) {
            char h = s_[pos_++];
            v <<= 4;
            if (h >= '0' && h <= '9')
              v |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
              v |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
              v |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
              fail("bad \\u escape");
          }
          return v;
        };
        std::uint32_t cp = hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (pos_ + 2 <= s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') {
            pos_ += 2;
            std::uint32_t lo = hex4();
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            } else {
              cp = 0xFFFD;
              append_utf8(out, cp);
              cp = lo >= 0xD800 && lo <= 0xDFFF ? 0xFFFD : lo;
            }
          } else {
            cp = 0xFFFD;
          }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          cp = 0xFFFD;
        }
        append_utf8(out, cp);
        break;
      }
      default:
        fail("bad escape in string");
    }
    run = pos_;
  }
}

std::string JsonReader::read_string(std::string_view key) {
  std::string out;
  read_string_into(out, key);
  return out;
}

void JsonReader::read_string_into(std::string& out, std::string_view key) {
  if (peek() != '"') type_error(key, "a string");
  out.clear();
  scan_string(out);
}

bool JsonReader::read_bool(std::string_view key) {
  char c = peek();
  if (c == 't' && s_.substr(pos_, 4) == "true") {
    pos_ += 4;
    return true;
  }
  if (c == 'f' && s_.substr(pos_, 5) == "false") {
    pos_ += 5;
    return false;
  }
  type_error(key, "a boolean");
}

bool JsonReader::scan_short_number(Number& n) {
  ShortNumber sn;
  const char* const start = s_.data() + pos_;
  const char* const p = lex_short_number(start, sn);
  if (!p) return false;
  n.negative = sn.negative;
  n.integral = sn.integral;
  n.mantissa = sn.mantissa;
  n.digits = sn.digits;
  n.mantissa_exact = true;
  n.exp10 = sn.exp10;
  n.begin = pos_;
  pos_ += static_cast<std::size_t>(p - start);
  n.end = pos_;
  return true;
}

JsonReader::Number JsonReader::scan_number(std::string_view key) {
  Number n;
  char c = peek();
  if (c != '-' && (c < '0' || c > '9')) type_error(key, "a number");
  if (WORDS_LITTLE_ENDIAN && s_.size() - pos_ >= SHORT_NUMBER_SPAN && scan_short_number(n)) {
    return n;
  }
  n.begin = pos_;
  const char* p = s_.data() + pos_;
  const char* const end = s_.data() + s_.size();
  if (*p == '-') {
    n.negative = true;
    ++p;
  }
  auto is_digit = [&](const char* q) { return q < end && static_cast<unsigned>(*q - '0') < 10U; };
  std::uint64_t m = 0;
  int digits = 0, exp10 = 0;
  bool exact = true;
  if (!is_digit(p)) {
    pos_ = static_cast<std::size_t>(p - s_.data());
    fail("invalid number");
  }
  if (*p == '0') {
    ++p;
    if (is_digit(p)) {
      pos_ = static_cast<std::size_t>(p - s_.data());
      fail("invalid number: leading zero");
    }
  } else {
    while (is_digit(p)) {
      unsigned d = static_cast<unsigned>(*p++ - '0');
      if (digits < 19) {
        m = m * 10 + d;
        ++digits;
      } else {
        exact &= d == 0;
        ++exp10;
      }
    }
  }
  if (p < end && *p == '.') {
    ++p;
    n.integral = false;
    if (!is_digit(p)) {
      pos_ = static_cast<std::size_t>(p - s_.data());
      fail("invalid number");
    }
    while (m == 0 && p < end && *p == '0') {
      ++p;
      --exp10;  // leading zeros of the fraction
    }
    while (digits + 8 <= 19 && end - p >= 8 && eight_digits(p)) {
      m = m * 100000000ULL + eight_digits_value(p);
      digits += 8;
      exp10 -= 8;
      p += 8;
    }
    while (is_digit(p)) {
      unsigned d = static_cast<unsigned>(*p++ - '0');
      if (m == 0 && d == 0) {
        --exp10;  // leading zeros of the fraction
      } else if (digits < 19) {
        m = m * 10 + d;
        ++digits;
        --exp10;
      } else {
        exact &= d == 0;
      }
    }
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    n.integral = false;
    bool eneg = false;
    if (p < end && (*p == '+' || *p == '-')) {
      eneg = *p == '-';
      ++p;
    }
    if (!is_digit(p)) {
      pos_ = static_cast<std::size_t>(p - s_.data());
      fail("invalid number");
    }
    int e = 0;
    while (is_digit(p)) {
      if (e < 100000) e = e * 10 + (*p - '0');
      ++p;
    }
    exp10 += eneg ? -e : e;
  }
  n.mantissa = m;
  n.digits = digits;
  n.exp10 = exp10;
  n.mantissa_exact = exact;
  pos_ = static_cast<std::size_t>(p - s_.data());
  n.end = pos_;
  return n;
}

std::uint64_t JsonReader::read_u64(std::string_view key) {
  std::size_t at = (peek(), pos_);
  Number n = scan_number(key);
  return to_u64(n, at, key);
}

std::uint64_t JsonReader::to_u64(const Number& n, std::size_t at, std::string_view key) {
  if (!n.integral || (n.negative && n.mantissa != 0)) {
    fail_at(fmt::format("invalid value for {}: expected an unsigned integer", key_label(key)), at);
  }
  if (n.mantissa_exact && n.exp10 == 0) return n.mantissa;  // up to 19 digits
  std::uint64_t v = 0;
  auto text = s_.substr(n.begin, n.end - n.begin);
  if (n.negative) text.remove_prefix(1);
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc()) {
    fail_at(fmt::format("invalid value for {}: integer out of range", key_label(key)), at);
  }
  return v;
}

std::uint32_t JsonReader::read_u32(std::string_view key) {
  peek();
  if (WORDS_LITTLE_ENDIAN && s_.size() - pos_ >= 16) {
    // Up to seven digits with no fraction or exponent after them.
    const char* const p = s_.data() + pos_;
    const std::uint64_t w = load_word(p);
    const int k = leading_digits(w);
    if (k != 0 && k != 8 && (*p != '0' || k == 1) && p[k] != '.' && (p[k] | 0x20) != 'e') {
      pos_ += static_cast<std::size_t>(k);
      return leading_digits_value(w, k);
    }
  }
  return read_u32_general(key);
}

// Out of line, so that the usual path above needs no saved registers. pos_ is at the number.
std::uint32_t JsonReader::read_u32_general(std::string_view key) {
  const std::size_t at = pos_;
  std::uint64_t v = read_u64(key);
  if (v > std::numeric_limits<std::uint32_t>::max()) {
    fail_at(fmt::format("invalid value for {}: {} is out of the u32 range", key_label(key), v), at);
  }
  return static_cast<std::uint32_t>(v);
}

std::int64_t JsonReader::read_i64(std::string_view key) {
  std::size_t at = (peek(), pos_);
  Number n = scan_number(key);
  if (!n.integral) {
    fail_at(fmt::format("invalid value for {}: expected an integer", key_label(key)), at);
  }
  std::int64_t v = 0;
  auto r = std::from_chars(s_.data() + n.begin, s_.data() + n.end, v);
  if (r.ec != std::errc()) {
    fail_at(fmt::format("invalid value for {}: integer out of range", key_label(key)), at);
  }
  return v;
}

double JsonReader::read_double(std::string_view key) {
  const char c = peek();
  if (WORDS_LITTLE_ENDIAN && s_.size() - pos_ >= SHORT_NUMBER_SPAN &&
      (c == '-' || static_cast<unsigned>(c - '0') < 10U)) {
    const char* const p = s_.data() + pos_;
    ShortNumber n;
    // Only the engine's usual form here, so that this stays small; every other form goes
    // through scan_number and to_double, which give the same value.
    const char* e = lex_engine_float(p, n);
    if (e && n.mantissa < (std::uint64_t{1} << 53) && n.exp10 >= -22 && n.exp10 <= 22) {
      pos_ += static_cast<std::size_t>(e - p);
      const auto m = static_cast<double>(static_cast<std::int64_t>(n.mantissa));
      const double v = n.exp10 < 0 ? m / POW10[-n.exp10] : m * POW10[n.exp10];
      return n.negative ? -v : v;
    }
  }
  return read_double_general(key);
}

// Out of line, so that the usual path above needs no saved registers.
double JsonReader::read_double_general(std::string_view key) {
  return to_double(scan_number(key), key);
}

// Errors name the byte after the number, where pos_ is once it is scanned.
double JsonReader::to_double(const Number& n, std::string_view key) {
  // Exact fast path: the digits fit in 53 bits and the power of ten is exact in a double, so one
  // correctly rounded multiplication or division gives the correctly rounded value.
  if (n.mantissa_exact && n.mantissa < (std::uint64_t{1} << 53) && n.exp10 >= -22 &&
      n.exp10 <= 22) {
    double m = static_cast<double>(n.mantissa);
    double v = n.exp10 < 0 ? m / POW10[-n.exp10] : m * POW10[n.exp10];
    return n.negative ? -v : v;
  }
  double v = 0;
  auto r = std::from_chars(s_.data() + n.begin, s_.data() + n.end, v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is refused. from_chars leaves the value as it was, so
    // the decimal exponent tells the two apart.
    if (n.digits + n.exp10 <= 0) return n.negative ? -0.0 : 0.0;
    fail(fmt::format("invalid value for {}: number out of range", key_label(key)));
  }
  if (r.ec != std::errc()) fail("invalid number");
  return v;
}

float JsonReader::read_float(std::string_view key) { return to_float(scan_number(key), key); }

float JsonReader::to_float(const Number& n, std::string_view key) {
  if (n.mantissa_exact && n.mantissa < (std::uint64_t{1} << 24) && n.exp10 >= -10 &&
      n.exp10 <= 10) {
    float m = static_cast<float>(n.mantissa);
    float v = n.exp10 < 0 ? m / POW10F[-n.exp10] : m * POW10F[n.exp10];
    return n.negative ? -v : v;
  }
  if (n.mantissa_exact && n.mantissa < (std::uint64_t{1} << 53) && n.exp10 >= -22 &&
      n.exp10 <= 22) {
    // The correctly rounded double, then to float: the same as rounding the decimal to float
    // directly unless the double lies exactly halfway between two floats.
    double m = static_cast<double>(n.mantissa);
    double d = n.exp10 < 0 ? m / POW10[-n.exp10] : m * POW10[n.exp10];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    const bool halfway = (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
    if (!halfway && d < 3.4e38 && (d == 0 || d > 1.2e-38)) {
      float v = static_cast<float>(d);
      return n.negative ? -v : v;
    }
  }
  float v = 0;
  auto r = std::from_chars(s_.data() + n.begin, s_.data() + n.end, v);
  if (r.ec == std::errc::result_out_of_range) {
    if (n.digits + n.exp10 <= 0) return n.negative ? -0.0f : 0.0f;
    fail(fmt::format("invalid value for {}: number out of range", key_label(key)));
  }
  if (r.ec != std::errc()) fail("invalid number");
  return v;
}

namespace {

// Where a run of compact list elements read with a local cursor stopped.
enum class RunStop { AtElement, AfterElement, Closed };

// After an element of a run: true past a ',' (the run goes on at the next element); otherwise
// the run ends, past the list's ']' or at whatever follows the element.
[[gnu::always_inline]] inline bool next_in_run(const char*& p, RunStop& stop) {
  if (*p == ',') {
    ++p;
    return true;
  }
  if (*p == ']') {
    ++p;
    stop = RunStop::Closed;
  } else {
    stop = RunStop::AfterElement;
  }
  return false;
}

}  // namespace

// The array readers take compact elements ("n,n,...]") straight from the text; anything else
// (blanks, other forms, every error, the last bytes of the text) goes through the general steps
// from the same position, so that results and errors are those of reading element by element.
void JsonReader::read_f32_array_into(std::vector<float>& out, std::string_view key) {
  begin_array(key);
  if (!next_element()) return;
  const char* const base = s_.data();
  const bool fast = WORDS_LITTLE_ENDIAN && s_.size() >= SHORT_NUMBER_SPAN;
  const char* const limit = fast ? base + (s_.size() - SHORT_NUMBER_SPAN) : base;
  [[maybe_unused]] const char* const vector_from = base + 16;
  while (true) {
    // At an element (after '[' or ','). A run of compact elements is read with a local cursor
    // into the list's spare room, which is sized up front and trimmed after the run.
    if (fast && base + pos_ <= limit) {
      std::size_t used = out.size();
      if (out.capacity() - used < 64) out.reserve(std::max<std::size_t>(used * 2, used + 64));
      out.resize(out.capacity());
      float* dst = out.data() + used;
      float* dst_end = out.data() + out.size();
      const char* p = base + pos_;
      RunStop stop = RunStop::AtElement;
      while (p <= limit) {
        ShortNumber n;
        float v;
        const char* e = nullptr;
#if defined(__SSE2__)
        // From the 17th byte of the text on, where the run may look back 16 bytes.
        if (p >= vector_from) {
          const FloatRun run = read_engine_float_run(p, limit, dst, dst_end);
          p = run.p;
          dst = run.dst;
          if (run.closed) {
            stop = RunStop::Closed;
            break;
          }
          if (run.after_element) {
            stop = RunStop::AfterElement;
            break;
          }
          if (p > limit) break;
        }
#endif
        if (!(e = lex_engine_float(p, n))) {
          if ((*p != '-' && static_cast<unsigned>(*p - '0') >= 10U) ||
              !(e = lex_short_number(p, n))) {
            break;  // an element of another form: read below, from p
          }
        }
        if (!short_to_float(n, v)) break;
        if (dst == dst_end) [[unlikely]] {
          used = static_cast<std::size_t>(dst - out.data());
          out.resize(used * 2);
          dst = out.data() + used;
          dst_end = out.data() + out.size();
        }
        *dst++ = v;
        p = e;
        if (next_in_run(p, stop)) continue;
        break;
      }
      out.resize(static_cast<std::size_t>(dst - out.data()));
      pos_ = static_cast<std::size_t>(p - base);
      if (stop == RunStop::Closed) return;
      if (stop == RunStop::AfterElement) {
        if (!next_element()) return;
        continue;
      }
    }
    out.push_back(read_float(key));
    if (pos_ < s_.size()) {
      const char d = s_[pos_];
      if (d == ',') {
        ++pos_;
        continue;
      }
      if (d == ']') {
        ++pos_;
        return;
      }
    }
    if (!next_element()) return;
  }
}

void JsonReader::read_u32_array_into(std::vector<std::uint32_t>& out, std::string_view key) {
  begin_array(key);
  if (!next_element()) return;
  const char* const base = s_.data();
  const bool fast = WORDS_LITTLE_ENDIAN && s_.size() >= 16;
  const char* const limit = fast ? base + (s_.size() - 16) : base;
  while (true) {
#if defined(__SSE2__)
    // Blocks of elements into a buffer here, appended to the list in one step.
    while (true) {
      std::uint32_t buf[64];
      const WholeRun run = read_whole_number_run(base + pos_, base + s_.size(), buf, buf + 64);
      out.insert(out.end(), buf, run.dst);
      pos_ = static_cast<std::size_t>(run.p - base);
      if (run.closed) return;
      if (buf + 64 - run.dst >= 8) break;  // it stopped at an element of another form
    }
#endif
    // A run of compact elements of up to seven digits with no fraction or exponent, read with a
    // local cursor.
    if (fast) {
      const char* p = base + pos_;
      bool closed = false;
      while (p <= limit) {
        const std::uint64_t w = load_word(p);
        const int k = leading_digits(w);
        if (k == 0 || k == 8 || (*p == '0' && k > 1)) break;
        const char c = p[k];
        if (c != ',' && c != ']') break;
        out.push_back(leading_digits_value(w, k));
        p += k + 1;
        if (c == ']') {
          closed = true;
          break;
        }
      }
      pos_ = static_cast<std::size_t>(p - base);
      if (closed) return;
    }
    out.push_back(read_u32(key));
    if (pos_ < s_.size()) {
      const char d = s_[pos_];
      if (d == ',') {
        ++pos_;
        continue;
      }
      if (d == ']') {
        ++pos_;
        return;
      }
    }
    if (!next_element()) return;
  }
}

void JsonReader::read_string_array_into(std::vector<std::string>& out, std::string_view key) {
  begin_array(key);
  if (!next_element()) return;
  const char* const base = s_.data();
  const bool fast = WORDS_LITTLE_ENDIAN && s_.size() >= 32;
  const char* const limit = fast ? base + (s_.size() - 32) : base;
  while (true) {
    // At an element. A run of plain strings of up to seven bytes ("D4","Q16",...) is read with a
    // local cursor; any other element or separator takes the general steps from where it is.
    if (fast) {
      const char* p = base + pos_;
      RunStop stop = RunStop::AtElement;
      while (p <= limit && *p == '"') {
#if defined(__SSE2__)
        // Up to fifteen bytes, found with one mask of the 16 after the quote.
        const int k = first_string_special16(p + 1);
        if (k == 16 || p[1 + k] != '"') break;
        constexpr std::size_t ROOM = 15;
#else
        const int k = first_string_special(load_word(p + 1));
        if (k == 8 || p[1 + k] != '"') break;
        constexpr std::size_t ROOM = 8;
#endif
        // A fixed number of bytes copied into the new string's own room (it holds fifteen) and
        // cut to the string's length: no call for a copy of a variable length.
        out.emplace_back().resize_and_overwrite(
            ROOM, [src = p + 1, n = static_cast<std::size_t>(k)](char* d, std::size_t) {
              std::memcpy(d, src, ROOM);
              return n;
            });
        p += k + 2;
        if (next_in_run(p, stop)) continue;
        break;
      }
      pos_ = static_cast<std::size_t>(p - base);
      if (stop == RunStop::Closed) return;
      if (stop == RunStop::AfterElement) {
        if (!next_element()) return;
        continue;
      }
    }
    read_string_into(out.emplace_back(), key);
    if (!next_element()) return;
  }
}

void JsonReader::skip_string() {
  // pos_ at the opening quote; validates like scan_string without copying.
  if (const std::size_t e = plain_string_end(s_, pos_); e != std::string_view::npos) {
    pos_ = e + 1;
    return;
  }
  ++pos_;
  while (true) {
    if (pos_ >= s_.size()) fail("unterminated string");
    auto c = static_cast<unsigned char>(s_[pos_]);
    if (c == '"') {
      ++pos_;
      return;
    }
    if (c < 0x20) fail("control character in string");
    if (c == '\\') {
      ++pos_;
      if (pos_ >= s_.size()) fail("unterminated string");
      char e = s_[pos_++];
      if (e == 'u') {
        for (int k = 0; k < 4; ++k) {
          if (pos_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[pos_])))
            fail("bad \\u escape");
          ++pos_;
        }
      } else if (!std::strchr("\"\\/bfnrt", e) || e == '\0') {
        fail("bad escape in string");
      }
      continue;
    }
    ++pos_;
  }
}

bool JsonReader::skip_short_number() {
  if (!WORDS_LITTLE_ENDIAN || s_.size() - pos_ < SHORT_NUMBER_SPAN) return false;
  const char* const p = s_.data() + pos_;
  if (*p != '-' && static_cast<unsigned>(*p - '0') >= 10U) return false;
  ShortNumber n;
  // The engine's usual fractional form first: it is read without a loop.
  const char* e = lex_engine_float(p, n);
  if (!e) e = lex_short_number(p, n);
  if (!e) return false;
  pos_ += static_cast<std::size_t>(e - p);
  return true;
}

namespace {

// Where skip_number_run stopped.
enum class NumberRun {
  Closed,        // past the `]` that closes the list
  AfterElement,  // after an element, at the separator that follows it
  AtElement,     // at the first byte of an element of another form
};

// Skips a list of compact numbers ("n,n,...]") from its first element in one loop; it stops at
// the first element or separator of another form, in the state skip_value's steps expect.
[[gnu::always_inline]] inline NumberRun skip_number_run(std::string_view s, std::size_t& pos) {
#if defined(__SSE2__)
  {
    bool closed = false;
    const char* const at = s.data() + pos;
    pos += static_cast<std::size_t>(skip_whole_number_run(at, s.data() + s.size(), closed) - at);
    if (closed) return NumberRun::Closed;
  }
#endif
  const char* const base = s.data();
  const std::size_t limit = s.size() >= SHORT_NUMBER_SPAN ? s.size() - SHORT_NUMBER_SPAN : 0;
  while (s.size() >= SHORT_NUMBER_SPAN && pos <= limit) {
    const char* const p = base + pos;
    const char* e = nullptr;
    // A whole number of up to seven digits first (the lexer below would stop at the same
    // byte), then the general short form.
    const int k = leading_digits(load_word(p));
    if (k != 0 && k != 8 && (*p != '0' || k == 1) && (p[k] == ',' || p[k] == ']')) {
      e = p + k;
    } else {
      ShortNumber n;
      if ((*p != '-' && static_cast<unsigned>(*p - '0') >= 10U) || !(e = lex_short_number(p, n))) {
        return NumberRun::AtElement;
      }
    }
    pos = static_cast<std::size_t>(e - base);
    if (*e == ',') {
      ++pos;
      continue;
    }
    return NumberRun::AfterElement;
  }
  return NumberRun::AtElement;
}

}  // namespace

void JsonReader::skip_value() {
  // Iterative, so that deep nesting can't exhaust the stack; bounded at MAX_DEPTH.
  char stack[MAX_DEPTH];
  int depth = 0;
  bool expect_value = true;
  auto key = [&]() {
    if (peek() != '"') fail("expected a key string");
    skip_string();
    if (peek() != ':') fail("expected ':' after key");
    ++pos_;
  };
  while (true) {
    if (expect_value) {
      char c = peek();
      switch (c) {
        case '{':
        case '[':
          if (depth >= MAX_DEPTH) fail("nesting too deep");
          ++pos_;
          stack[depth++] = c;
          if (peek() == (c == '{' ? '}' : ']')) {
            ++pos_;
            --depth;
            break;
          }
          if (c == '{') {
            key();
          } else if (WORDS_LITTLE_ENDIAN) {
            const NumberRun run = skip_number_run(s_, pos_);
            if (run == NumberRun::Closed) --depth;
            if (run != NumberRun::AtElement) expect_value = false;
          }
          continue;
        case '"':
          skip_string();
          break;
        case 't':
        case 'f':
          (void)read_bool("");
          break;
        case 'n':
          (void)take_null();
          break;
        default:
          if (!skip_short_number()) (void)scan_number("");
      }
      expect_value = false;
    }
    if (depth == 0) return;
    char c = peek();
    char top = stack[depth - 1];
    if (c == ',') {
      ++pos_;
      if (top == '{') key();
      expect_value = true;
    } else if ((top == '{' && c == '}') || (top == '[' && c == ']')) {
      ++pos_;
      --depth;
    } else {
      fail("expected ',' or the end of a container");
    }
  }
}

JsonValue JsonReader::read_value() {
  // Recursion is bounded by the depth counter.
  struct Guard {
    int& d;
    explicit Guard(int& depth) : d(depth) { ++d; }
    ~Guard() { --d; }
  };
  Guard g(depth_);
  if (depth_ > MAX_DEPTH) fail("nesting too deep");
  char c = peek();
  switch (c) {
    case '{': {
      ++pos_;
      JsonObject obj;
      if (peek() == '}') {
        ++pos_;
        return obj;
      }
      while (true) {
        if (peek() != '"') fail("expected a key string");
        std::string key;
        std::size_t at = pos_;
        scan_string(key);
        if (peek() != ':') fail("expected ':' after key");
        ++pos_;
        JsonValue v = read_value();
        if (!obj.emplace(std::move(key), std::move(v)).second) fail_at("duplicate key", at);
        char d = peek();
        if (d == ',') {
          ++pos_;
          continue;
        }
        if (d == '}') {
          ++pos_;
          return obj;
        }
        fail("expected ',' or '}' in object");
      }
    }
    case '[': {
      ++pos_;
      JsonArray arr;
      if (peek() == ']') {
        ++pos_;
        return arr;
      }
      while (true) {
        arr.push_back(read_value());
        char d = peek();
        if (d == ',') {
          ++pos_;
          continue;
        }
        if (d == ']') {
          ++pos_;
          return arr;
        }
        fail("expected ',' or ']' in array");
      }
    }
    case '"': {
      std::string s;
      scan_string(s);
      return s;
    }
    case 't':
    case 'f':
      return read_bool("");
    case 'n':
      (void)take_null();
      return nullptr;
    default: {
      std::size_t at = pos_;
      Number n = scan_number("");
      if (n.integral) {
        auto text = s_.substr(n.begin, n.end - n.begin);
        if (n.negative) {
          std::int64_t i = 0;
          if (std::from_chars(text.data(), text.data() + text.size(), i).ec == std::errc())
            return i;
        } else {
          std::uint64_t u = 0;
          if (std::from_chars(text.data(), text.data() + text.size(), u).ec == std::errc())
            return u;
        }
      }
      pos_ = at;
      return read_double("");
    }
  }
}

void JsonReader::expect_end() {
  skip_ws();
  if (pos_ != s_.size()) fail("trailing characters");
}

}  // namespace tavro::engine
