/*
 * Reads JSON by recursive descent over one cursor that the methods of the parser share. value()
 * looks at the first character and hands over to the reader for that kind, calling itself for the
 * contents of arrays and objects. A failure records its message, and false then travels up through
 * each caller to parse(), which also requires the text to end after the single value.
 */
#include "review/sgf/json_lite.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/utf8.h"

namespace tavro::review::json_lite {

namespace {

struct Parser {
  std::string_view s;
  std::size_t pos = 0;
  int max_depth;
  std::string error;

  // Only the first message is kept, with the cursor's offset at that moment. The constant false
  // lets callers report and leave in one statement.
  bool fail(std::string what) {
    if (error.empty()) error = fmt::format("at byte {}: {}", pos, what);
    return false;
  }
  void skip_ws() {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r'))
      ++pos;
  }
  bool literal(std::string_view word) {
    // Near the end substr gives a shorter piece, so a cut-off word simply compares unequal. What
    // follows the word is left to the caller: "truex" passes here and fails at the x.
    if (s.substr(pos, word.size()) != word) return fail("unexpected character");
    pos += word.size();
    return true;
  }
  static void put_utf8(std::string& out, std::uint32_t cp) { ::tavro::text::append_utf8(out, cp); }
  // Reads four hex digits, the most significant first, and leaves the cursor after them: 00e9
  // gives 233.
  bool hex4(std::uint32_t& v) {
    if (pos + 4 > s.size()) return fail("a short \\u escape");
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s[pos++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= c - '0';
      else if (c >= 'a' && c <= 'f')
        v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v |= c - 'A' + 10;
      else
        return fail("a bad \\u escape");
    }
    return true;
  }
  // Expects the cursor on the opening quote and appends to out. Bytes from 0x80 up are copied as
  // they are, without a check that they form UTF-8.
  bool string(std::string& out) {
    ++pos;  // opening quote
    while (true) {
      if (pos >= s.size()) return fail("a string without its closing quote");
      // Where char is signed, bytes from 0x80 up would be negative and be refused as control
      // characters without this cast.
      unsigned char c = static_cast<unsigned char>(s[pos]);
      if (c == '"') {
        ++pos;
        return true;
      }
      if (c < 0x20) return fail("a control character in a string");
      if (c != '\\') {
        out += static_cast<char>(c);
        ++pos;
        continue;
      }
      if (++pos >= s.size()) return fail("a string without its closing quote");
      char e = s[pos++];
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
          // A high surrogate must be followed at once by an escaped low one, and the two join into
          // one code point: d83d and de00 give 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
          if (cp >= 0xd800 && cp < 0xdc00) {
            std::uint32_t lo = 0;
            if (s.substr(pos, 2) != "\\u") return fail("a lone surrogate");
            pos += 2;
            if (!hex4(lo)) return false;
            if (lo < 0xdc00 || lo >= 0xe000) return fail("a lone surrogate");
            cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
          } else if (cp >= 0xdc00 && cp < 0xe000) {
            return fail("a lone surrogate");
          }
          put_utf8(out, cp);
          break;
        }
        default:
          return fail("a bad escape");
      }
    }
  }
  // Expects the cursor on a minus sign or a digit. The grammar is checked by hand before the
  // conversion, because from_chars also accepts forms that JSON forbids, such as "1." or "01".
  bool number(Value& v) {
    std::size_t start = pos;
    if (s[pos] == '-') ++pos;
    if (pos >= s.size() || !(s[pos] >= '0' && s[pos] <= '9')) return fail("a malformed number");
    // A leading zero stands alone: in "01" the number ends after the 0, and the 1 is then refused
    // by whoever reads on.
    if (s[pos] == '0') {
      ++pos;
    } else {
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    }
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      if (pos >= s.size() || !(s[pos] >= '0' && s[pos] <= '9')) return fail("a malformed number");
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    }
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
      ++pos;
      if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
      if (pos >= s.size() || !(s[pos] >= '0' && s[pos] <= '9')) return fail("a malformed number");
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
    }
    v.kind = Value::Kind::Number;
    // The source text is kept beside the double, which cannot hold every long integer exactly.
    v.text = std::string(s.substr(start, pos - start));
    auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), v.number);
    if (ec == std::errc::result_out_of_range) {
      v.number = v.text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    } else if (ec != std::errc{}) {
      return fail("a malformed number");
    }
    return true;
  }
  bool value(Value& v, int depth) {
    skip_ws();
    if (pos >= s.size()) return fail("the text ends before a value");
    char c = s[pos];
    if (c == '{' || c == '[') {
      // Only arrays and objects count towards the depth. The outermost has depth 0, so a limit of
      // 127 admits 127 open at once and refuses the next, which also bounds the recursion.
      if (depth >= max_depth) return fail(fmt::format("nesting deeper than {} levels", max_depth));
      ++pos;
      bool object = c == '{';
      v.kind = object ? Value::Kind::Object : Value::Kind::Array;
      skip_ws();
      char close = object ? '}' : ']';
      // The empty case is handled before the loop, since the loop demands an element after each
      // comma. That is why "[1,]" is refused.
      if (pos < s.size() && s[pos] == close) {
        ++pos;
        return true;
      }
      while (true) {
        if (object) {
          skip_ws();
          if (pos >= s.size() || s[pos] != '"') return fail("expected a key");
          std::string key;
          if (!string(key)) return false;
          skip_ws();
          if (pos >= s.size() || s[pos] != ':') return fail("expected ':'");
          ++pos;
          Value member;
          if (!value(member, depth + 1)) return false;
          // Appended without looking for an equal key, which keeps repeated keys and their order.
          v.members.emplace_back(std::move(key), std::move(member));
        } else {
          Value item;
          if (!value(item, depth + 1)) return false;
          v.items.push_back(std::move(item));
        }
        skip_ws();
        if (pos < s.size() && s[pos] == ',') {
          ++pos;
          continue;
        }
        if (pos < s.size() && s[pos] == close) {
          ++pos;
          return true;
        }
        return fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
      }
    }
    if (c == '"') {
      v.kind = Value::Kind::String;
      return string(v.text);
    }
    if (c == 't') {
      v.kind = Value::Kind::Bool;
      v.boolean = true;
      return literal("true");
    }
    if (c == 'f') {
      v.kind = Value::Kind::Bool;
      return literal("false");
    }
    if (c == 'n') {
      v.kind = Value::Kind::Null;
      return literal("null");
    }
    // A leading plus sign or decimal point does not start a number and falls through to the error.
    if (c == '-' || (c >= '0' && c <= '9')) return number(v);
    return fail("unexpected character");
  }
};

}  // namespace

std::expected<Value, std::string> parse(std::string_view text, int max_depth) {
  Parser p{text, 0, max_depth, {}};
  Value v;
  // On failure the partly filled value is discarded and only the message is returned.
  if (!p.value(v, 0)) return std::unexpected(p.error);
  p.skip_ws();
  if (p.pos != text.size()) {
    p.fail("text after the value");
    return std::unexpected(p.error);
  }
  return v;
}

}  // namespace tavro::review::json_lite
