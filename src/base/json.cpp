/*
 * Turns JSON text into a tree of Values by recursive descent, converts values of that tree to C++
 * types, and writes quoted strings. The parser's steps share one cursor, `pos_`: a step moves it
 * past what it accepts, or records a fault and returns false, which its callers pass straight up.
 * Numbers are checked but not converted while parsing; their text is kept, and the typed reads
 * convert it once the wanted type is known. A typed read that fails gives a TypeError with the
 * caller's key path.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/utf8.h"

namespace tavro::base::json {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Serves one run, as neither the cursor nor the error is reset. It views the caller's bytes, which
// must stay alive during the run; the resulting Value holds copies and may outlive them.
class Parser {
 public:
  Parser(std::string_view s, int max_depth) : s_(s), max_depth_(max_depth) {}

  std::expected<Value, ParseError> run() {
    Value v;
    skip_ws();
    if (!value(v, 0)) return std::unexpected(error_);
    skip_ws();
    // The value itself was well formed, but something follows it: `{} x` stops here with offset 3.
    if (pos_ != s_.size()) return std::unexpected(ParseError{Fault::TrailingCharacters, pos_});
    return v;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  int max_depth_;
  ParseError error_;

  // Returns false so that a step can fail in one statement. The offset is the cursor's place at
  // the call, so a step must not move past the offending byte first.
  bool fail(Fault fault) {
    error_ = ParseError{fault, pos_};
    return false;
  }
  // False at the end of the text too, so callers need no bounds check of their own.
  bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  void skip_ws() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  bool literal(std::string_view word) {
    // substr stops at the end of the text, so a cut-off `tru` simply compares unequal. The cursor
    // has not moved, and the fault points at the word's first letter.
    if (s_.substr(pos_, word.size()) != word) return fail(Fault::InvalidLiteral);
    pos_ += word.size();
    return true;
  }

  // `pos_` is on the value's first character.
  bool value(Value& out, int open) {
    if (pos_ >= s_.size()) return fail(Fault::UnexpectedEnd);
    const char c = s_[pos_];
    switch (c) {
      case 'n':
        out.kind = Kind::Null;
        return literal("null");
      case 't':
        out.kind = Kind::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = Kind::Bool;
        out.boolean = false;
        return literal("false");
      case '"':
        out.kind = Kind::String;
        return string(out.text);
      case '[':
        // `open` counts the arrays and objects already open around this value. With a maximum of
        // 1, `[1]` passes (0 open) and `[[1]]` fails at byte 1 (1 open). The bound also limits how
        // deep these methods recurse on the stack; plain values do not count towards it.
        if (open >= max_depth_) return fail(Fault::TooDeep);
        return array(out, open + 1);
      case '{':
        if (open >= max_depth_) return fail(Fault::TooDeep);
        return object(out, open + 1);
      default:
        if (c == '-' || is_digit(c)) return number(out);
        return fail(Fault::UnexpectedCharacter);
    }
  }

  // Takes one or more digits; none at all is a fault, which is how `1.` and `1e+` are refused.
  bool digits() {
    if (pos_ >= s_.size() || !is_digit(s_[pos_])) return fail(Fault::InvalidNumber);
    while (pos_ < s_.size() && is_digit(s_[pos_])) ++pos_;
    return true;
  }

  // Called with the cursor on a minus sign or a digit, so the first read is in range. The text is
  // kept exactly as written: `-12.5e3` is stored whole with `integral` false, and `-0` counts as
  // integral.
  bool number(Value& out) {
    const std::size_t start = pos_;
    if (s_[pos_] == '-') ++pos_;
    if (pos_ >= s_.size() || !is_digit(s_[pos_])) return fail(Fault::InvalidNumber);
    // A leading zero stands alone. In `012` the number ends after the `0`, and the caller meets
    // the `1` where it expects a delimiter or the end: as a whole document that is
    // TrailingCharacters at byte 1.
    if (s_[pos_] == '0')
      ++pos_;
    else
      digits();
    bool integral = true;
    if (at('.')) {
      integral = false;
      ++pos_;
      if (!digits()) return false;
    }
    if (at('e') || at('E')) {
      integral = false;
      ++pos_;
      if (at('+') || at('-')) ++pos_;
      if (!digits()) return false;
    }
    out.kind = Kind::Number;
    out.integral = integral;
    out.text.assign(s_.substr(start, pos_ - start));
    return true;
  }

  // Expects the cursor on the first of the four digits and leaves it after the last. Each digit
  // shifts the value by four bits, so `00e9` becomes 0xE9. A bad digit is reported at its own
  // place.
  bool hex4(std::uint32_t& cp) {
    // Counts the bytes left in the whole text, not in the string: a quote met within the next four
    // bytes is a bad digit instead.
    if (pos_ + 4 > s_.size()) return fail(Fault::ShortUnicodeEscape);
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = s_[pos_];
      cp <<= 4;
      if (h >= '0' && h <= '9')
        cp |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        cp |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        cp |= static_cast<std::uint32_t>(h - 'A' + 10);
      else
        return fail(Fault::BadUnicodeEscape);
      ++pos_;
    }
    return true;
  }

  // One well-formed UTF-8 sequence at `pos_`, copied.
  bool utf8(std::string& out) {
    // A length of 0 stands for a malformed sequence; the fault then points at its first byte.
    const std::size_t n = ::tavro::base::text::sequence_length(s_, pos_);
    if (n == 0) return fail(Fault::InvalidUtf8);
    out.append(s_.substr(pos_, n));
    pos_ += n;
    return true;
  }

  // `pos_` is on the opening quote.
  bool string(std::string& out) {
    // Text is appended to `out`, never cleared first, so callers pass an empty string.
    ++pos_;
    while (true) {
      // Plain characters are copied a run at a time (grown a byte at a time: exact-size blocks
      // for every string make freeing a document hand its memory back to the system, and reading
      // the next one fault it in again).
      std::size_t run = pos_;
      while (run < s_.size()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the cast prevents that.
        const auto c = static_cast<unsigned char>(s_[run]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++run;
      }
      for (std::size_t k = pos_; k < run; ++k) out.push_back(s_[k]);
      pos_ = run;
      if (pos_ >= s_.size()) return fail(Fault::UnterminatedString);
      const auto c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return fail(Fault::ControlCharacter);
      if (c >= 0x80) {
        if (!utf8(out)) return false;
        continue;
      }
      ++pos_;  // the backslash
      if (pos_ >= s_.size()) return fail(Fault::UnterminatedString);
      const char e = s_[pos_];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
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
          ++pos_;
          std::uint32_t cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (s_.substr(pos_, 2) != "\\u") return fail(Fault::LoneSurrogate);
            pos_ += 2;
            std::uint32_t lo = 0;
            if (!hex4(lo)) return false;
            if (lo < 0xDC00 || lo > 0xDFFF) return fail(Fault::LoneSurrogate);
            // Each half carries ten bits. For D83D DE00: 0x3D shifted by ten is 0xF400, the low
            // half adds 0x200, and with 0x10000 the result is 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail(Fault::LoneSurrogate);
          }
          ::tavro::base::text::append_utf8(out, static_cast<char32_t>(cp));
          // hex4 has already moved past the escape; leaving by `break` would skip the byte after
          // it.
          continue;
        }
        default:
          return fail(Fault::BadEscape);
      }
      // Steps over the letter of a one-character escape.
      ++pos_;
    }
  }

  // `open` already includes this array, and it is passed on unchanged to each item, so siblings do
  // not add depth.
  bool array(Value& out, int open) {
    out.kind = Kind::Array;
    ++pos_;
    skip_ws();
    // The empty array is accepted here and not in the loop, so a trailing comma is refused: in
    // `[1,]` the loop looks for a value at byte 3 and finds `]`, an UnexpectedCharacter.
    if (at(']')) {
      ++pos_;
      return true;
    }
    while (true) {
      skip_ws();
      Value item;
      if (!value(item, open)) return false;
      out.items.push_back(std::move(item));
      skip_ws();
      if (pos_ >= s_.size()) return fail(Fault::UnexpectedEnd);
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return fail(Fault::ExpectedCommaOrBracket);
    }
  }

  // Follows the same pattern as `array`, with a quoted name and a colon before each value.
  // Repeated names are appended like others, without a check.
  bool object(Value& out, int open) {
    out.kind = Kind::Object;
    ++pos_;
    skip_ws();
    if (at('}')) {
      ++pos_;
      return true;
    }
    while (true) {
      skip_ws();
      // Also refuses a trailing comma: `{"a":1,}` gives ExpectedName at byte 7. A text that ends
      // here gets the same fault.
      if (!at('"')) return fail(Fault::ExpectedName);
      Member m;
      if (!string(m.first)) return false;
      skip_ws();
      if (!at(':')) return fail(Fault::ExpectedColon);
      ++pos_;
      skip_ws();
      if (!value(m.second, open)) return false;
      out.members.push_back(std::move(m));
      skip_ws();
      if (pos_ >= s_.size()) return fail(Fault::UnexpectedEnd);
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return fail(Fault::ExpectedCommaOrBrace);
    }
  }
};

TypeError wrong_type(const Value& v, Want want, std::string_view path) {
  return TypeError{TypeError::Problem::WrongType, v.kind, want, std::string(path), {}};
}

TypeError out_of_range(const Value& v, Want want, std::string_view path) {
  return TypeError{TypeError::Problem::OutOfRange, v.kind, want, std::string(path), v.text};
}

// Judges the written form before the value: `1.0` and `1e3` are WrongType although whole, and so
// is any minus sign for an unsigned type, `-0` included. A well-written integer that does not fit
// is OutOfRange: `4294967296` read as 32 bits unsigned.
template <typename Int>
std::expected<Int, TypeError> integer(const Value& v, Want want, std::string_view path) {
  if (v.kind != Kind::Number || !v.integral ||
      (want == Want::UnsignedInteger && v.text.starts_with('-')))
    return std::unexpected(wrong_type(v, want, path));
  Int out = 0;
  const char* end = v.text.data() + v.text.size();
  auto [p, ec] = std::from_chars(v.text.data(), end, out);
  if (ec != std::errc{} || p != end) return std::unexpected(out_of_range(v, want, path));
  return out;
}

// Whether a number's text, which the double conversion called out of range, is too large (rather
// than too small): its decimal exponent is above zero.
bool too_large(std::string_view text) {
  long long exponent = 0;
  bool seen_nonzero = false;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  long long place = 0;  // digits before the point, from the first nonzero one
  bool after_point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      after_point = true;
      continue;
    }
    if (!seen_nonzero && text[i] == '0') {
      // `place` is the power of ten that goes with a mantissa written as 0.d…, so zeros between
      // the point and the first nonzero digit lower it: `5` has place 1, `0.05` has place -1.
      if (after_point) --place;
      continue;
    }
    seen_nonzero = true;
    if (!after_point) ++place;
  }
  if (i < text.size()) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size(); ++i) {
      // Stops growing once it reaches a billion, so an exponent of any length cannot overflow; by
      // then its sign has settled the answer for texts of ordinary length.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // `1e400` gives 1 + 400, above zero and so too large; `1e-400` gives 1 - 400, too small. Zero
  // has no nonzero digit and is never too large.
  return seen_nonzero && place + exponent > 0;
}

}  // namespace

std::expected<Value, ParseError> parse(std::string_view bytes, int max_depth) {
  return Parser(bytes, max_depth).run();
}

std::string_view fault_text(Fault fault) {
  switch (fault) {
    case Fault::UnexpectedEnd:
      return "unexpected end of input";
    case Fault::UnexpectedCharacter:
      return "unexpected character";
    case Fault::InvalidLiteral:
      return "invalid literal";
    case Fault::InvalidNumber:
      return "invalid number";
    case Fault::UnterminatedString:
      return "unterminated string";
    case Fault::ControlCharacter:
      return "control character in string";
    // The three escape faults share one text; callers that need to tell them apart can look at the
    // fault itself.
    case Fault::BadEscape:
    case Fault::ShortUnicodeEscape:
    case Fault::BadUnicodeEscape:
      return "invalid escape";
    case Fault::LoneSurrogate:
      return "lone surrogate";
    case Fault::InvalidUtf8:
      return "invalid UTF-8";
    case Fault::ExpectedName:
      return "expected a member name";
    case Fault::ExpectedColon:
      return "expected `:`";
    case Fault::ExpectedCommaOrBracket:
      return "expected `,` or `]`";
    case Fault::ExpectedCommaOrBrace:
      return "expected `,` or `}`";
    case Fault::TooDeep:
      return "nesting too deep";
    case Fault::TrailingCharacters:
      return "trailing characters";
  }
  // Reached just for a number that is no enumerator. Without a `default`, compilers can warn when
  // a new fault is not handled above.
  return "invalid JSON";
}

std::string to_string(const ParseError& error) {
  return fmt::format("{} at byte {}", fault_text(error.fault), error.offset);
}

std::string_view kind_name(Kind kind) {
  switch (kind) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "boolean";
    case Kind::Number:
      return "number";
    case Kind::String:
      return "string";
    case Kind::Array:
      return "sequence";
    case Kind::Object:
      return "map";
  }
  return "value";
}

std::string_view want_text(Want want) {
  switch (want) {
    case Want::String:
      return "a string";
    case Want::Boolean:
      return "a boolean";
    case Want::UnsignedInteger:
      return "an unsigned integer";
    case Want::Integer:
      return "an integer";
    case Want::Number:
      return "a number";
  }
  return "a value";
}

std::string to_string(const TypeError& error) {
  // Only this problem carries the number's text; for WrongType that field is empty, and the kind
  // found is named instead.
  if (error.problem == TypeError::Problem::OutOfRange)
    return fmt::format("{} {} out of range for `{}`",
                       error.wanted == Want::Number ? "number" : "integer", error.number,
                       error.path);
  return fmt::format("invalid type: {}, expected {} for `{}`", kind_name(error.found),
                     want_text(error.wanted), error.path);
}

std::expected<std::string, TypeError> as_string(const Value& v, std::string_view path) {
  if (v.kind != Kind::String) return std::unexpected(wrong_type(v, Want::String, path));
  return v.text;
}

std::expected<bool, TypeError> as_bool(const Value& v, std::string_view path) {
  if (v.kind != Kind::Bool) return std::unexpected(wrong_type(v, Want::Boolean, path));
  return v.boolean;
}

std::expected<std::uint64_t, TypeError> as_u64(const Value& v, std::string_view path) {
  return integer<std::uint64_t>(v, Want::UnsignedInteger, path);
}

std::expected<std::uint32_t, TypeError> as_u32(const Value& v, std::string_view path) {
  return integer<std::uint32_t>(v, Want::UnsignedInteger, path);
}

std::expected<std::int32_t, TypeError> as_i32(const Value& v, std::string_view path) {
  return integer<std::int32_t>(v, Want::Integer, path);
}

// Takes integers as well as fractions, so `3` reads as 3.0. Unlike `number`, it refuses a value
// beyond a double's range at either end: `1e400` and `1e-400` are both OutOfRange.
std::expected<double, TypeError> as_f64(const Value& v, std::string_view path) {
  if (v.kind != Kind::Number) return std::unexpected(wrong_type(v, Want::Number, path));
  double out = 0;
  const char* end = v.text.data() + v.text.size();
  auto [p, ec] = std::from_chars(v.text.data(), end, out);
  if (ec != std::errc{} || p != end) return std::unexpected(out_of_range(v, Want::Number, path));
  return out;
}

double number(const Value& v) {
  if (v.kind != Kind::Number) return 0;
  double out = 0;
  const char* end = v.text.data() + v.text.size();
  auto [p, ec] = std::from_chars(v.text.data(), end, out);
  // from_chars gives this same code for too large and too small and leaves `out` unchanged, so the
  // text has to tell which it was.
  if (ec == std::errc::result_out_of_range) {
    const bool negative = v.text.starts_with('-');
    if (too_large(v.text))
      return negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    // The sign survives even when the value vanishes: `-1e-400` becomes -0.0.
    return negative ? -0.0 : 0.0;
  }
  return ec == std::errc{} ? out : 0;
}

// Adds both quotes itself and keeps what `out` already holds, so a document can be built up piece
// by piece.
void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        else
          out += c;
    }
  }
  out += '"';
}

}  // namespace tavro::base::json
