// The answer reader as it was before its word-at-a-time paths, kept as the oracle of the
// differential tests: every number, string and key is read byte by byte. One change: a number
// too large for its type is refused here too (it used to read as zero).
#include "engine/reference_reader.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/utf8.h"

namespace tavro::engine::reference {

// A pull reader: the caller opens a container, then asks for a key or element and reads or skips
// exactly one value for it, until next_key or next_element returns false. For {"a":[1]} that is
// begin_object, next_key, begin_array, next_element, a number read, next_element (false), next_key
// (false). Every error is thrown as JsonFailure, so the readers need no status checks.
class JsonReader {
 public:
  // Keeps a view and no copy: the text must outlive the reader and any key taken from it.
  explicit JsonReader(std::string_view text) : s_(text) {}

  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void fail_at(std::string message, std::size_t offset) const;

  void skip_ws() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }
  // The next significant byte, or 0 at the end of the text.
  char peek() {
    // A NUL byte in the text looks the same as the end here. No caller accepts '\0' as a token, so
    // both end in an error.
    skip_ws();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }
  [[nodiscard]] std::size_t offset() const { return pos_; }

  // Consumes `null` when it is next; false otherwise (nothing consumed).
  bool take_null();
  // '{' is next or fails naming the record ("struct Response").
  void begin_object(std::string_view record);
  // Reads the next key of an object opened with begin_object, with its ':'; false at '}'.
  // The view is valid until the next call (escaped keys are decoded into an internal buffer).
  bool next_key(std::string_view& key);
  void begin_array(std::string_view what);
  // True when another element follows (consumes the ',' between elements); false at ']'.
  bool next_element();

  std::string read_string(std::string_view key);
  void read_string_into(std::string& out, std::string_view key);
  bool read_bool(std::string_view key);
  std::uint32_t read_u32(std::string_view key);
  std::uint64_t read_u64(std::string_view key);
  std::int64_t read_i64(std::string_view key);
  double read_double(std::string_view key);
  float read_float(std::string_view key);
  void skip_value();
  // Only blanks, tabs, carriage returns and newlines may follow.
  void expect_end();

 private:
  // What scan_number learned about a number, enough for each typed read to choose between a quick
  // exact result and a full parse of the original text. For 12.5: mantissa 125, digits 3, exp10
  // -1, integral false.
  struct Number {
    bool negative = false;
    bool integral = true;        // no fraction and no exponent
    std::uint64_t mantissa = 0;  // the digits as an integer (when they fit)
    int digits = 0;              // significant digits counted in the mantissa
    bool mantissa_exact = true;  // every digit fits in the mantissa
    int exp10 = 0;               // value = mantissa * 10^exp10
    // Offsets of the number in the text, sign included and end exclusive, for the reads that fall
    // back to from_chars.
    std::size_t begin = 0, end = 0;
  };
  Number scan_number(std::string_view key);
  void scan_string(std::string& out);
  void skip_string();
  std::string_view scan_key();
  [[noreturn]] void type_error(std::string_view key, std::string_view expected);

  std::string_view s_;
  // Between calls it stands just after the last token consumed; skipped blanks may already be
  // behind it.
  std::size_t pos_ = 0;
  // Holds the decoded form of a key with escapes. It is overwritten by the next such key, at any
  // nesting level, so a key must not be used after a nested object has been read.
  std::string key_buf_;
  bool fresh_ = false;  // a container was just opened: no ',' before its first entry
};

namespace {
// The size of skip_value's stack, and so the deepest nesting it accepts. The typed readers don't
// count depth, as their nesting is fixed by their code.
constexpr int MAX_DEPTH = 128;

// Ends at 1e22, the largest power of ten a double holds exactly; a rounded entry would break the
// single-rounding argument of read_double.
constexpr double POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The same for float, where 1e10 is the last exact power.
constexpr float POW10F[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

void append_utf8(std::string& out, std::uint32_t cp) { ::tavro::base::text::append_utf8(out, cp); }

// Eight ASCII digits at once (little-endian load).
inline bool eight_digits(const char* p) {
  // Copied with memcpy because p may have any alignment. The caller must know that eight bytes can
  // be read. A byte passes when its high half is 3 both before and after adding 6: '9' (0x39)
  // becomes 0x3F and passes, ':' (0x3A) becomes 0x40 and fails.
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return (((v & 0xF0F0F0F0F0F0F0F0ULL) |
           (((v + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) == 0x3333333333333333ULL);
}
// Valid just for bytes that passed eight_digits. It merges neighbours in three steps, with the
// first character in the lowest byte.
inline std::uint32_t eight_digits_value(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  v -= 0x3030303030303030ULL;
  // Pairs of digits: "12345678" gives 12, 34, 56 and 78 in bytes 0, 2, 4 and 6; the bytes between
  // hold leftovers that the masks below remove.
  v = (v * 10) + (v >> 8);
  // The wanted sum gathers in the upper 32 bits: 12 * 1000000 + 56 * 100 from the first product,
  // 34 * 10000 + 78 from the second, together 12345678.
  v = (((v & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
       (((v >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
      32;
  return static_cast<std::uint32_t>(v);
}

// Reads made without a key, such as those of skip_value, pass an empty one and are reported as
// "value".
std::string key_label(std::string_view key) {
  return key.empty() ? std::string("value") : fmt::format("key \"{}\"", key);
}
}  // namespace

void JsonReader::fail(std::string message) const { fail_at(std::move(message), pos_); }

// The one place that throws; parse_response_line catches it and turns it into its error result.
void JsonReader::fail_at(std::string message, std::size_t offset) const {
  throw JsonFailure{JsonReadError{std::move(message), offset}};
}

void JsonReader::type_error(std::string_view key, std::string_view expected) {
  fail(fmt::format("invalid type for {}: expected {}", key_label(key), expected));
}

bool JsonReader::take_null() {
  if (peek() == 'n') {
    // An 'n' can start nothing else in JSON, so anything but the full word is an error rather than
    // "not null". substr shortens at the end of the text, so a cut "nul" just compares unequal.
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
  // Tells the next next_key call that no ',' is due. That call clears it again, so one flag serves
  // all levels: by the time an inner container closes, its outer one is past its first entry.
  fresh_ = true;
}

bool JsonReader::next_key(std::string_view& key) {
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
    // After a comma a key is required, so {"a":1,} fails on the '}' below instead of ending the
    // object.
    c = peek();
  }
  if (c != '"') fail("expected a key string");
  key = scan_key();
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
  // A trailing comma is not caught here: for [1,] it returns true, and the caller's read then
  // fails on the ']'.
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
  // pos_ at the opening quote. Fast path: no escapes.
  std::size_t start = pos_ + 1;
  std::size_t i = start;
  // pos_ stays at the opening quote during this scan, so that on an escape, a control character or
  // a missing end quote scan_string can start over and report the proper error.
  while (i < s_.size()) {
    auto c = static_cast<unsigned char>(s_[i]);
    if (c == '"') {
      pos_ = i + 1;
      return s_.substr(start, i - start);
    }
    if (c == '\\' || c < 0x20) break;
    ++i;
  }
  // scan_string appends, so the previous key has to be cleared first.
  key_buf_.clear();
  scan_string(key_buf_);
  return key_buf_;
}

void JsonReader::scan_string(std::string& out) {
  // pos_ at the opening quote.
  ++pos_;
  // Start of the plain bytes not yet copied. They are appended in one piece when an escape or the
  // closing quote is met, so a string without escapes costs a single append.
  std::size_t run = pos_;
  while (true) {
    if (pos_ >= s_.size()) fail("unterminated string");
    auto c = static_cast<unsigned char>(s_[pos_]);
    if (c == '"') {
      out.append(s_.data() + run, pos_ - run);
      ++pos_;
      return;
    }
    // Bytes from 0x80 up pass this test because c is unsigned; they are copied as they stand.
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
          // Checked once for all four digits, so the loop can read without looking at the end
          // again.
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
    // The next plain run starts after the escape; otherwise the escape's own characters would be
    // copied as well.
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
  // The old content goes only once a string is known to follow, and clear() lets the buffer be
  // reused.
  out.clear();
  scan_string(out);
}

bool JsonReader::read_bool(std::string_view key) {
  char c = peek();
  // Takes just the letters; in "truex" the 'x' is refused by whatever reads the next separator.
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

// Checks the JSON form of a number and gathers its digits in one pass, leaving pos_ behind it.
// Forms that from_chars might accept or stop short at, such as 01, 1. or .5, are refused here, so
// the later parses see well-formed text. On an error pos_ is moved to the offending byte first,
// since fail reports it.
JsonReader::Number JsonReader::scan_number(std::string_view key) {
  Number n;
  char c = peek();
  if (c != '-' && (c < '0' || c > '9')) type_error(key, "a number");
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
      // Any 19 digits fit in 64 bits, but 20 may not. Later digits just raise the exponent, and a
      // nonzero one marks the mantissa as inexact.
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
    // Zeros before the first nonzero digit must not use up the 19 places, and the block loop below
    // would count them. For 0.05 this leaves exp10 at -1, and the 5 then makes it mantissa 5,
    // exp10 -2.
    while (m == 0 && p < end && *p == '0') {
      ++p;
      --exp10;  // leading zeros of the fraction
    }
    // Eight digits per turn while they surely fit: 0.1234567890 takes 12345678 here, with digits 8
    // and exp10 -8, and leaves 90 to the loop below.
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
        // Beyond 19 digits a fraction digit changes neither mantissa nor exponent; it matters just
        // for exactness.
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
      // Stops growing at six digits, so a long exponent can't overflow the int; such a value is
      // far outside the range of double in any case.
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
  // peek() skips the blanks first, so the offset reported is that of the number itself. It is kept
  // because scan_number moves pos_ past the number.
  std::size_t at = (peek(), pos_);
  Number n = scan_number(key);
  // The form decides, not the value: 1.0 and 1e3 are refused although they are whole. -0 is let
  // through as 0.
  if (!n.integral || (n.negative && n.mantissa != 0)) {
    fail_at(fmt::format("invalid value for {}: expected an unsigned integer", key_label(key)), at);
  }
  if (n.mantissa_exact && n.exp10 == 0) return n.mantissa;  // up to 19 digits
  // Numbers of 20 digits or more come here. 18446744073709551615 still fits; one more and
  // from_chars reports it out of range.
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
  // Taken again here because read_u64 has moved on by the time the narrower range is tested.
  std::size_t at = (peek(), pos_);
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
  // Parses the original text with its sign, so the lowest 64-bit value needs no special case.
  auto r = std::from_chars(s_.data() + n.begin, s_.data() + n.end, v);
  if (r.ec != std::errc()) {
    fail_at(fmt::format("invalid value for {}: integer out of range", key_label(key)), at);
  }
  return v;
}

double JsonReader::read_double(std::string_view key) {
  Number n = scan_number(key);
  // Exact fast path: the digits fit in 53 bits and the power of ten is exact in a double, so one
  // correctly rounded multiplication or division gives the correctly rounded value.
  if (n.mantissa_exact && n.mantissa < (std::uint64_t{1} << 53) && n.exp10 >= -22 &&
      n.exp10 <= 22) {
    // For 12.5 this is 125 / 10. Dividing by an exact power matters: multiplying by 0.1 would
    // round twice, as 0.1 has no exact double.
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
    // digits + exp10 places the decimal point: 1e-400 gives -399 and has become zero above, while
    // 1e400 gives 401 and fails here.
    fail(fmt::format("invalid value for {}: number out of range", key_label(key)));
  }
  if (r.ec != std::errc()) fail("invalid number");
  return v;
}

float JsonReader::read_float(std::string_view key) {
  Number n = scan_number(key);
  // The same argument as in read_double with float's limits: 24 bits of mantissa and powers up to
  // 1e10.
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
    // A double has 29 more fraction bits than a float. A 1 followed by 28 zeros in them is the
    // exact midpoint, where the double may already hide on which side the decimal lay, so that
    // case goes to from_chars.
    const bool halfway = (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
    // Keeps to the normal range of float. Below it a float has fewer bits, so the midpoint test
    // would look at the wrong ones; near the top the conversion could overflow.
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

void JsonReader::skip_string() {
  // pos_ at the opening quote; validates like scan_string without copying.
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
        // Checks just the form of the escape. Surrogates need no pairing here, since scan_string
        // replaces a lone one instead of failing.
        for (int k = 0; k < 4; ++k) {
          if (pos_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[pos_])))
            fail("bad \\u escape");
          ++pos_;
        }
      } else if (!std::strchr("\"\\/bfnrt", e) || e == '\0') {
        fail("bad escape in string");
      }
      // The escaped character is already consumed, so an escaped quote can't be taken for the
      // closing one.
      continue;
    }
    ++pos_;
  }
}

void JsonReader::skip_value() {
  // Iterative, so that deep nesting can't exhaust the stack; bounded at MAX_DEPTH.
  char stack[MAX_DEPTH];
  // Number of open containers; the bytes below it in the stack say whether each is '{' or '['. In
  // {"a":[1,2]} it goes 1, 2, back to 1 at the ']' and to 0 at the '}', where the loop returns.
  int depth = 0;
  bool expect_value = true;
  // Consumes a key and its ':', which leaves a value to be read next.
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
          // Tested before the push, so 128 open containers are accepted and the next one fails
          // instead of writing past the array.
          if (depth >= MAX_DEPTH) fail("nesting too deep");
          ++pos_;
          stack[depth++] = c;
          // An empty container is closed at once and counts as a finished value. Without this the
          // loop would demand a value before the ']' or a key before the '}'.
          if (peek() == (c == '{' ? '}' : ']')) {
            ++pos_;
            --depth;
            break;
          }
          if (c == '{') key();
          // Stays in the state that expects a value: the first element of the array, or the value
          // of the key just read.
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
          (void)scan_number("");
      }
      expect_value = false;
    }
    // A finished value at the outermost level ends the skip; what follows it is left for the
    // caller's next_key or next_element.
    if (depth == 0) return;
    char c = peek();
    char top = stack[depth - 1];
    if (c == ',') {
      ++pos_;
      // Objects need a key after the comma, arrays go straight to the value. A comma before a
      // closing bracket therefore fails in both.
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

void JsonReader::expect_end() {
  skip_ws();
  if (pos_ != s_.size()) fail("trailing characters");
}

namespace {

// Seen-key bookkeeping: one bit per known key; a second sight is an error naming the key.
struct Seen {
  std::uint32_t bits = 0;
  // Must be called before the value is read, so a repeated key fails before it can overwrite the
  // first value. Bits have to stay below 32. Unknown keys are not marked and may repeat.
  void mark(JsonReader& r, int bit, std::string_view key) {
    std::uint32_t m = std::uint32_t{1} << bit;
    if (bits & m) r.fail(fmt::format("duplicate field `{}`", key));
    bits |= m;
  }
  [[nodiscard]] bool has(int bit) const { return (bits >> bit) & 1U; }
};

template <class T, class F>
std::optional<T> opt_or_null(JsonReader& r, F&& read) {
  // A null still counts as a seen key, because the callers mark it beforehand. Fields read without
  // this helper refuse null with a type error.
  if (r.take_null()) return std::nullopt;
  return read();
}

std::vector<std::string> read_string_list(JsonReader& r, std::string_view key) {
  std::vector<std::string> out;
  r.begin_array(key);
  // A starting capacity to spare regrowth, not a limit; longer lists are read in full.
  out.reserve(24);
  while (r.next_element()) r.read_string_into(out.emplace_back(), key);
  return out;
}

[[noreturn]] void missing(JsonReader& r, std::string_view key) {
  r.fail(fmt::format("missing field `{}`", key));
}

}  // namespace

std::vector<float> read_f32_list(JsonReader& r, std::string_view key) {
  std::vector<float> out;
  r.begin_array(key);
  out.reserve(368);
  while (r.next_element()) out.push_back(r.read_float(key));
  return out;
}

std::vector<std::uint32_t> read_u32_list(JsonReader& r, std::string_view key) {
  std::vector<std::uint32_t> out;
  r.begin_array(key);
  while (r.next_element()) out.push_back(r.read_u32(key));
  return out;
}

RootInfo read_root_info(JsonReader& r) {
  RootInfo v;
  Seen seen;
  r.begin_object("struct RootInfo");
  std::string_view k;
  // Each turn must consume the value of its key, by a read or by skip_value; otherwise next_key
  // would meet the value where it expects ',' or '}'.
  while (r.next_key(k)) {
    if (k == "currentPlayer") {
      seen.mark(r, 0, k);
      v.current_player = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "visits") {
      seen.mark(r, 1, k);
      v.visits = r.read_u32(k);
    } else if (k == "winrate") {
      seen.mark(r, 2, k);
      v.winrate = r.read_double(k);
    } else if (k == "scoreLead") {
      seen.mark(r, 3, k);
      v.score_lead = r.read_double(k);
    } else if (k == "scoreSelfplay") {
      seen.mark(r, 4, k);
      v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "scoreStdev") {
      seen.mark(r, 5, k);
      v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "utility") {
      seen.mark(r, 6, k);
      v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "thisHash") {
      seen.mark(r, 7, k);
      v.this_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "symHash") {
      seen.mark(r, 8, k);
      v.sym_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "rawWinrate") {
      seen.mark(r, 9, k);
      v.raw_winrate = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "rawLead") {
      seen.mark(r, 10, k);
      v.raw_lead = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "weight") {
      seen.mark(r, 11, k);
      v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else {
      r.skip_value();
    }
  }
  // Tested after the closing brace, as keys may come in any order. The defaults in v can't show
  // whether a field was there, since zero is a legal value; the bits can.
  if (!seen.has(1)) missing(r, "visits");
  if (!seen.has(2)) missing(r, "winrate");
  if (!seen.has(3)) missing(r, "scoreLead");
  return v;
}

MoveInfo read_move_info(JsonReader& r) {
  MoveInfo v;
  Seen seen;
  r.begin_object("struct MoveInfo");
  std::string_view k;
  while (r.next_key(k)) {
    // The first letter narrows the comparisons to a few names. A match ends in continue, while
    // anything else breaks out to the skip below. An empty key is mapped to '\0' because k[0]
    // would read past its end.
    switch (k.empty() ? '\0' : k[0]) {
      case 'm':
        if (k == "move") {
          seen.mark(r, 0, k);
          r.read_string_into(v.move, k);
          continue;
        }
        break;
      case 'v':
        if (k == "visits") {
          seen.mark(r, 1, k);
          v.visits = r.read_u32(k);
          continue;
        }
        break;
      case 'e':
        if (k == "edgeVisits") {
          seen.mark(r, 2, k);
          v.edge_visits = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
          continue;
        }
        break;
      case 'w':
        if (k == "winrate") {
          seen.mark(r, 3, k);
          v.winrate = r.read_double(k);
          continue;
        }
        if (k == "weight") {
          seen.mark(r, 15, k);
          v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 's':
        if (k == "scoreLead") {
          seen.mark(r, 4, k);
          v.score_lead = r.read_double(k);
          continue;
        }
        if (k == "scoreSelfplay") {
          seen.mark(r, 5, k);
          v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        if (k == "scoreStdev") {
          seen.mark(r, 6, k);
          v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'u':
        if (k == "utility") {
          seen.mark(r, 7, k);
          v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        if (k == "utilityLcb") {
          seen.mark(r, 8, k);
          v.utility_lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'l':
        if (k == "lcb") {
          seen.mark(r, 9, k);
          v.lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'p':
        if (k == "prior") {
          seen.mark(r, 10, k);
          v.prior = r.read_double(k);
          continue;
        }
        if (k == "pv") {
          seen.mark(r, 12, k);
          // A null leaves the list as it was constructed. pvVisits below is kept as an optional
          // instead, so there null and an empty list stay distinct.
          if (!r.take_null()) v.pv = read_string_list(r, k);
          continue;
        }
        if (k == "pvVisits") {
          seen.mark(r, 13, k);
          v.pv_visits =
              opt_or_null<std::vector<std::uint32_t>>(r, [&] { return read_u32_list(r, k); });
          continue;
        }
        break;
      case 'o':
        if (k == "order") {
          seen.mark(r, 11, k);
          v.order = r.read_u32(k);
          continue;
        }
        if (k == "ownership") {
          seen.mark(r, 14, k);
          v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
          continue;
        }
        break;
      case 'i':
        if (k == "isSymmetryOf") {
          seen.mark(r, 16, k);
          v.is_symmetry_of = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
          continue;
        }
        break;
      default:
        break;
    }
    // Reached by keys that no branch took, including those that merely share a first letter with a
    // known one.
    r.skip_value();
  }
  static constexpr std::string_view REQUIRED[] = {"move",      "visits", "winrate",
                                                  "scoreLead", "prior",  "order"};
  // The bit of each name in REQUIRED, position by position, using the numbers given to mark above.
  // A new required field needs an entry in both arrays and a higher loop bound. If several fields
  // are missing, the first in this order is named.
  static constexpr int BITS[] = {0, 1, 3, 4, 10, 11};
  for (int i = 0; i < 6; ++i) {
    if (!seen.has(BITS[i])) missing(r, REQUIRED[i]);
  }
  return v;
}

namespace {

// The texts a line may carry besides an answer's fields (null as absent).
struct Texts {
  std::optional<std::string> error, warning, field, action, version, git_hash, terminate_id;
};

// The kind a line is read as: an error, a warning, an answer with noResults or rootInfo, a
// version, an action's acknowledgement, and any other line an answer without results.
Response line_kind(AnalysisResponse v, Texts t) {
  // A rootInfo of null and a noResults of false both count as no results.
  const bool results = v.no_results || v.root_info.has_value();
  // The order is the rule: a line with both an error and results is an error, and a version beats
  // an action. A "field" text is kept just with an error or a warning.
  if (t.error) return ErrorResponse{v.id, *t.error, t.field};
  if (t.warning) return WarningResponse{v.id, *t.warning, t.field};
  if (!results && t.version) return VersionResponse{v.id, *t.version, t.git_hash};
  if (!results && t.action) return ActionResponse{v.id, *t.action, t.terminate_id};
  return v;
}

}  // namespace

Response read_response(JsonReader& r) {
  AnalysisResponse v;
  Texts t;
  Seen seen;
  r.begin_object("struct Response");
  std::string_view k;
  // The texts are only collected here, with null stored as absent. The kind of the line is settled
  // after the closing brace, so it doesn't depend on the order of the keys.
  auto opt_text = [&](std::optional<std::string>& field, int bit, std::string_view key) {
    seen.mark(r, bit, key);
    field = opt_or_null<std::string>(r, [&] { return r.read_string(key); });
  };
  while (r.next_key(k)) {
    if (k == "id") {
      seen.mark(r, 0, k);
      r.read_string_into(v.id, k);
    } else if (k == "turnNumber") {
      seen.mark(r, 1, k);
      v.turn_number = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
    } else if (k == "isDuringSearch") {
      seen.mark(r, 2, k);
      v.is_during_search = r.read_bool(k);
    } else if (k == "noResults") {
      seen.mark(r, 3, k);
      v.no_results = r.read_bool(k);
    } else if (k == "rootInfo") {
      seen.mark(r, 4, k);
      if (!r.take_null()) v.root_info = read_root_info(r);
    } else if (k == "moveInfos") {
      seen.mark(r, 5, k);
      // Unlike rootInfo and ownership, this list can't be null: begin_array accepts nothing but
      // '['.
      r.begin_array(k);
      v.move_infos.reserve(32);
      while (r.next_element()) v.move_infos.push_back(read_move_info(r));
    } else if (k == "ownership") {
      seen.mark(r, 6, k);
      v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (k == "policy") {
      seen.mark(r, 7, k);
      v.policy = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (k == "error") {
      opt_text(t.error, 8, k);
    } else if (k == "warning") {
      opt_text(t.warning, 9, k);
    } else if (k == "field") {
      opt_text(t.field, 10, k);
    } else if (k == "action") {
      opt_text(t.action, 11, k);
    } else if (k == "version") {
      opt_text(t.version, 12, k);
    } else if (k == "git_hash") {
      opt_text(t.git_hash, 13, k);
    } else if (k == "terminateId") {
      opt_text(t.terminate_id, 14, k);
    } else {
      r.skip_value();
    }
  }
  // The one field each kind of line must carry; it may be an empty string.
  if (!seen.has(0)) missing(r, "id");
  return line_kind(std::move(v), std::move(t));
}

std::expected<Response, JsonReadError> parse_response_line(std::string_view line) {
  try {
    JsonReader r(line);
    Response v = read_response(r);
    // Refuses a second value on the same line. The line's own newline is allowed, as it counts as
    // blank.
    r.expect_end();
    return v;
  } catch (JsonFailure& f) {
    // Just the reader's own failures become a result; any other exception, such as a failed
    // allocation, passes through to the caller.
    return std::unexpected(std::move(f.error));
  }
}

}  // namespace tavro::engine::reference
