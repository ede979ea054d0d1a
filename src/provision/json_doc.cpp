/*
 * Turns JSON text into a tree of Value nodes, converts those nodes to typed values, and escapes
 * strings for writing. One Parser walks the input once by recursive descent: value() looks at the
 * next byte and hands over to a reader for that kind, and arrays and objects call value() again
 * one level deeper. The readers share the cursor pos_ and return false once fail() has stored a
 * message, so the first failure ends the walk. Numbers stay as text in the tree until an as_
 * function converts them, so range errors appear there and not while parsing.
 */
#include "provision/json_doc.h"

#include <fmt/format.h>

#include <charconv>

#include "base/utf8.h"

namespace tavro::provision::json {
namespace {

// Serves one run() over one input: the cursor starts at 0 and is never reset. It holds only a
// view, so the bytes must outlive the parser, while the resulting Value owns copies of its text.
class Parser {
 public:
  Parser(std::string_view s, int max_depth) : s_(s), max_depth_(max_depth) {}

  // A failed value() may leave v half filled, so only error_ is handed back. The cursor must then
  // stand at the end of the input: "1 2" reads the 1, skips the space and fails with trailing
  // characters at byte 2.
  std::expected<Value, std::string> run() {
    skip_ws();
    Value v;
    if (!value(v, 0)) return std::unexpected(error_);
    skip_ws();
    if (pos_ != s_.size())
      return std::unexpected(fmt::format("trailing characters at byte {}", pos_));
    return v;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  int max_depth_;
  std::string error_;

  // Returns false so that callers can write `return fail(...)`. The offset is the cursor at that
  // moment, so move pos_ before or after calling this with the message in mind.
  bool fail(std::string_view what) {
    error_ = fmt::format("{} at byte {}", what, pos_);
    return false;
  }
  void skip_ws() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return fail("invalid literal");
    pos_ += word.size();
    return true;
  }

  // The outermost value has depth 0 and each array item or member value is one deeper. With a
  // limit of 2, "[[1]]" passes because the 1 sits at depth 2, while "[[[1]]]" fails at the 1. The
  // limit also bounds the recursion, and so the stack used by hostile or damaged input.
  bool value(Value& out, int depth) {
    if (depth > max_depth_) return fail("nesting too deep");
    if (pos_ >= s_.size()) return fail("unexpected end of input");
    char c = s_[pos_];
    switch (c) {
      case 'n':
        out.kind = Value::Kind::Null;
        return literal("null");
      case 't':
        out.kind = Value::Kind::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = Value::Kind::Bool;
        out.boolean = false;
        return literal("false");
      case '"':
        out.kind = Value::Kind::String;
        return string(out.text);
      case '[':
        return array(out, depth);
      case '{':
        return object(out, depth);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        return fail("unexpected character");
    }
  }

  // Checks the JSON number grammar without converting. After a leading 0 no further digit is
  // taken, so "01" stops after the 0 and the caller fails on the 1. A fraction or exponent clears
  // `integral` even when the value is whole: "1.0" and "1e2" are later refused by the integer
  // reads.
  bool number(Value& out) {
    std::size_t start = pos_;
    auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
    if (s_[pos_] == '-') ++pos_;
    if (!digit()) return fail("invalid number");
    if (s_[pos_] == '0') {
      ++pos_;
    } else {
      while (digit()) ++pos_;
    }
    bool integral = true;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      integral = false;
      ++pos_;
      if (!digit()) return fail("invalid number");
      while (digit()) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      integral = false;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (!digit()) return fail("invalid number");
      while (digit()) ++pos_;
    }
    out.kind = Value::Kind::Number;
    out.integral = integral;
    out.text = std::string(s_.substr(start, pos_ - start));
    return true;
  }

  static void put_utf8(std::string& out, std::uint32_t cp) { ::tavro::text::append_utf8(out, cp); }

  // Builds the code unit four bits at a time, so "00e9" gives 0xE9. The cursor passes each digit
  // before it is judged, which puts the reported offset just after a bad digit.
  bool hex4(std::uint32_t& cp) {
    if (pos_ + 4 > s_.size()) return fail("invalid escape");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      char h = s_[pos_++];
      cp <<= 4;
      if (h >= '0' && h <= '9')
        cp |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        cp |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        cp |= static_cast<std::uint32_t>(h - 'A' + 10);
      else
        return fail("invalid escape");
    }
    return true;
  }

  // Checks one UTF-8 sequence starting at pos_ and copies it.
  bool utf8(std::string& out) {
    auto b = static_cast<unsigned char>(s_[pos_]);
    // n is the number of continuation bytes the lead byte calls for, or -1 for a stray
    // continuation byte and for 0xC0 and 0xC1, which could only start overlong forms. Bytes from
    // 0xF5 up fall into the 0xE0 branch and get 2, so the next line has to refuse them by value.
    int n = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (b >= 0xF5 || n < 0) return fail("invalid UTF-8");
    if (pos_ + static_cast<std::size_t>(n) >= s_.size()) return fail("invalid UTF-8");
    // Keeps the payload bits of the lead byte: 5, 4 or 3 bits for n of 1, 2 or 3. For C3 A9 this
    // gives 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = b & (0x3F >> n);
    for (int i = 1; i <= n; ++i) {
      auto c = static_cast<unsigned char>(s_[pos_ + static_cast<std::size_t>(i)]);
      if ((c & 0xC0) != 0x80) return fail("invalid UTF-8");
      cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the last code point: E0 80 80 decodes to
    // 0, ED A0 80 to 0xD800 and F4 90 80 80 to 0x110000. Two-byte forms need no test, as a lead of
    // 0xC2 or more already yields at least 0x80.
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return fail("invalid UTF-8");
    out.append(s_.substr(pos_, static_cast<std::size_t>(n) + 1));
    pos_ += static_cast<std::size_t>(n) + 1;
    return true;
  }

  // Appends to `out` without clearing it, so callers pass an empty string. The cursor must be on
  // the opening quote, and ends just past the closing one.
  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (true) {
      if (pos_ >= s_.size()) return fail("unterminated string");
      char c = s_[pos_];
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
      if (static_cast<unsigned char>(c) >= 0x80) {
        if (!utf8(out)) return false;
        continue;
      }
      if (c != '\\') {
        out += c;
        ++pos_;
        continue;
      }
      ++pos_;
      if (pos_ >= s_.size()) return fail("unterminated string");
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
          std::uint32_t cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (s_.substr(pos_, 2) != "\\u") return fail("lone surrogate");
            pos_ += 2;
            std::uint32_t lo = 0;
            if (!hex4(lo)) return false;
            if (lo < 0xDC00 || lo > 0xDFFF) return fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail("lone surrogate");
          }
          put_utf8(out, cp);
          break;
        }
        default:
          return fail("invalid escape");
      }
    }
  }

  bool array(Value& out, int depth) {
    out.kind = Value::Kind::Array;
    ++pos_;
    skip_ws();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      skip_ws();
      // The item is parsed in place. The reference from back() stays valid because the nested call
      // grows only the new item's own lists, never this one. After a comma another value is
      // required, so "[1,]" fails on the bracket.
      out.items.emplace_back();
      if (!value(out.items.back(), depth + 1)) return false;
      skip_ws();
      if (pos_ >= s_.size()) return fail("unexpected end of input");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return fail("expected `,` or `]`");
    }
  }

  bool object(Value& out, int depth) {
    out.kind = Value::Kind::Object;
    ++pos_;
    skip_ws();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      skip_ws();
      if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a member name");
      Member m;
      if (!string(m.first)) return false;
      skip_ws();
      if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected `:`");
      ++pos_;
      skip_ws();
      if (!value(m.second, depth + 1)) return false;
      // Appended without looking for an equal name, so repeats survive in their written order and
      // the reader of the record has to deal with them.
      out.members.push_back(std::move(m));
      skip_ws();
      if (pos_ >= s_.size()) return fail("unexpected end of input");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return fail("expected `,` or `}`");
    }
  }
};

std::string type_error(const Value& v, std::string_view expected, std::string_view what) {
  return fmt::format("invalid type: {}, expected {} for `{}`", kind_name(v.kind), expected, what);
}

}  // namespace

std::expected<Value, std::string> parse(std::string_view bytes, int max_depth) {
  return Parser(bytes, max_depth).run();
}

std::string_view kind_name(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Bool:
      return "boolean";
    case Value::Kind::Number:
      return "number";
    case Value::Kind::String:
      return "string";
    case Value::Kind::Array:
      return "sequence";
    case Value::Kind::Object:
      return "map";
  }
  return "value";
}

std::expected<std::string, std::string> as_string(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::String) return std::unexpected(type_error(v, "a string", what));
  return v.text;
}

std::expected<bool, std::string> as_bool(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Bool) return std::unexpected(type_error(v, "a boolean", what));
  return v.boolean;
}

// A minus sign is refused as a wrong type, even for "-0". Digits that overflow 64 bits give the
// separate out-of-range message, as with 18446744073709551616.
std::expected<std::uint64_t, std::string> as_u64(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Number || !v.integral || v.text.starts_with('-'))
    return std::unexpected(type_error(v, "an unsigned integer", what));
  std::uint64_t out = 0;
  auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
  if (ec != std::errc{} || p != v.text.data() + v.text.size())
    return std::unexpected(fmt::format("integer {} out of range for `{}`", v.text, what));
  return out;
}

std::expected<std::uint32_t, std::string> as_u32(const Value& v, std::string_view what) {
  auto u = as_u64(v, what);
  if (!u) return std::unexpected(u.error());
  if (*u > 0xFFFFFFFFull)
    return std::unexpected(fmt::format("integer {} out of range for `{}`", v.text, what));
  return static_cast<std::uint32_t>(*u);
}

// Unlike the unsigned reads this allows a minus sign. from_chars itself reports values outside 32
// bits, so 2147483648 is out of range while -2147483648 is read.
std::expected<std::int32_t, std::string> as_i32(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Number || !v.integral)
    return std::unexpected(type_error(v, "an integer", what));
  std::int32_t out = 0;
  auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
  if (ec != std::errc{} || p != v.text.data() + v.text.size())
    return std::unexpected(fmt::format("integer {} out of range for `{}`", v.text, what));
  return out;
}

// Whole numbers are accepted too. A number too large for a double, such as 1e999, is an error here
// rather than infinity.
std::expected<double, std::string> as_f64(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Number) return std::unexpected(type_error(v, "a number", what));
  double out = 0;
  auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
  if (ec != std::errc{} || p != v.text.data() + v.text.size())
    return std::unexpected(fmt::format("number {} out of range for `{}`", v.text, what));
  return out;
}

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

}  // namespace tavro::provision::json
