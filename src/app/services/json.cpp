#include "app/services/json.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace tavro::services::json {
namespace {

struct Reader {
  std::string_view s;
  std::size_t i = 0;
  int max_depth = 64;
  std::string error;

  bool fail(std::string_view what) {
    if (error.empty()) error = fmt::format("{} at byte {}", what, i);
    return false;
  }
  void ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  bool literal(std::string_view word) {
    if (s.substr(i, word.size()) != word) return fail("invalid literal");
    i += word.size();
    return true;
  }
  static void put_utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  bool hex4(std::uint32_t& v) {
    if (i + 4 > s.size()) return fail("short unicode escape");
    v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s[i++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return fail("bad unicode escape");
    }
    return true;
  }
  bool string(std::string& out) {
    ++i;  // the opening quote
    while (true) {
      if (i >= s.size()) return fail("unterminated string");
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c == '"') {
        ++i;
        return true;
      }
      if (c < 0x20) return fail("control character in string");
      if (c != '\\') {
        out += static_cast<char>(c);
        ++i;
        continue;
      }
      if (++i >= s.size()) return fail("unterminated escape");
      char e = s[i++];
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
          std::uint32_t v = 0;
          if (!hex4(v)) return false;
          if (v >= 0xD800 && v <= 0xDBFF) {
            std::uint32_t low = 0;
            if (s.substr(i, 2) != "\\u") return fail("lone surrogate");
            i += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone surrogate");
            v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
          } else if (v >= 0xDC00 && v <= 0xDFFF) {
            return fail("lone surrogate");
          }
          put_utf8(out, v);
          break;
        }
        default:
          return fail("bad escape");
      }
    }
  }
  bool number(Value& v) {
    const std::size_t start = i;
    bool integral = true;
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
      return fail("invalid number");
    if (s[i] == '0')
      ++i;
    else
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '.') {
      integral = false;
      ++i;
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
        return fail("invalid number");
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      integral = false;
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
        return fail("invalid number");
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    v.kind = Value::Kind::Number;
    v.integral = integral;
    v.text = std::string(s.substr(start, i - start));
    return true;
  }
  bool value(Value& v, int depth) {
    if (depth > max_depth) return fail("nested too deeply");
    ws();
    if (i >= s.size()) return fail("unexpected end of input");
    switch (s[i]) {
      case 'n':
        v.kind = Value::Kind::Null;
        return literal("null");
      case 't':
        v.kind = Value::Kind::Bool;
        v.boolean = true;
        return literal("true");
      case 'f':
        v.kind = Value::Kind::Bool;
        v.boolean = false;
        return literal("false");
      case '"':
        v.kind = Value::Kind::String;
        return string(v.text);
      case '[': {
        v.kind = Value::Kind::Array;
        ++i;
        ws();
        if (i < s.size() && s[i] == ']') {
          ++i;
          return true;
        }
        while (true) {
          v.items.emplace_back();
          if (!value(v.items.back(), depth + 1)) return false;
          ws();
          if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
          }
          if (i < s.size() && s[i] == ']') {
            ++i;
            return true;
          }
          return fail("expected ',' or ']'");
        }
      }
      case '{': {
        v.kind = Value::Kind::Object;
        ++i;
        ws();
        if (i < s.size() && s[i] == '}') {
          ++i;
          return true;
        }
        while (true) {
          ws();
          if (i >= s.size() || s[i] != '"') return fail("expected a member name");
          std::string name;
          if (!string(name)) return false;
          ws();
          if (i >= s.size() || s[i] != ':') return fail("expected ':'");
          ++i;
          v.names.push_back(std::move(name));
          v.items.emplace_back();
          if (!value(v.items.back(), depth + 1)) return false;
          ws();
          if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
          }
          if (i < s.size() && s[i] == '}') {
            ++i;
            return true;
          }
          return fail("expected ',' or '}'");
        }
      }
      default:
        return number(v);
    }
  }
};

std::string_view kind_name(Value::Kind k) {
  switch (k) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Bool:
      return "a boolean";
    case Value::Kind::Number:
      return "a number";
    case Value::Kind::String:
      return "a string";
    case Value::Kind::Array:
      return "an array";
    case Value::Kind::Object:
      return "an object";
  }
  return "a value";
}

std::string wrong(const Value& v, std::string_view what, std::string_view want) {
  return fmt::format("invalid type: {} is {}, expected {}", what, kind_name(v.kind), want);
}

}  // namespace

std::expected<Value, std::string> parse(std::string_view bytes, int max_depth) {
  Reader r{bytes, 0, max_depth, {}};
  Value v;
  if (!r.value(v, 0)) return std::unexpected(r.error);
  r.ws();
  if (r.i != bytes.size()) {
    r.fail("trailing characters");
    return std::unexpected(r.error);
  }
  return v;
}

std::expected<std::string, std::string> as_string(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::String) return std::unexpected(wrong(v, what, "a string"));
  return v.text;
}

std::expected<bool, std::string> as_bool(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Bool) return std::unexpected(wrong(v, what, "a boolean"));
  return v.boolean;
}

std::expected<std::uint64_t, std::string> as_u64(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Number || !v.integral || v.text.starts_with('-'))
    return std::unexpected(wrong(v, what, "an unsigned integer"));
  std::uint64_t n = 0;
  auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), n);
  if (ec != std::errc() || p != v.text.data() + v.text.size())
    return std::unexpected(fmt::format("{}: {} is out of range", what, v.text));
  return n;
}

std::expected<std::uint32_t, std::string> as_u32(const Value& v, std::string_view what) {
  auto n = as_u64(v, what);
  if (!n) return std::unexpected(n.error());
  if (*n > 0xFFFFFFFFull) return std::unexpected(fmt::format("{}: {} is out of range", what, *n));
  return static_cast<std::uint32_t>(*n);
}

std::expected<double, std::string> as_f64(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Number) return std::unexpected(wrong(v, what, "a number"));
  return std::strtod(v.text.c_str(), nullptr);
}

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (unsigned char c : text) {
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
        if (c < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += static_cast<char>(c);
    }
  }
  out += '"';
}

}  // namespace tavro::services::json
