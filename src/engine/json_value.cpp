/*
 * Writes a JSON value tree as compact text, appending to a string the caller owns. append_json
 * visits the alternative held by a value and calls itself for array elements and object members,
 * with doubles and strings handed to append_float and append_string. The append functions leave
 * earlier contents of the string in place, so a line can be built up from several calls.
 */
#include "engine/json_value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/overloaded.h"

namespace tavro::engine {

JsonValue::JsonValue(double d) {
  // v_ starts as Null, its first alternative, so leaving it unassigned is what turns NaN and
  // infinity into null.
  if (std::isfinite(d)) {
    v_ = d;
  }
}

void append_float(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The sign bit is tested because -0.0 < 0 is false; this way negative zero keeps its sign and
  // prints as "-0.0".
  if (std::signbit(value)) {
    out += '-';
    value = -value;
  }
  if (value == 0.0) {
    out += "0.0";
    return;
  }
  // Shortest digits in scientific form: "d.ddde[+-]xx".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  auto epos = sci.find('e');
  std::string digits;
  digits += sci[0];
  // A one-digit mantissa such as "7e+00" has no point and puts the 'e' at index 1; "1.25e+02"
  // gives the digits 125.
  if (epos > 1) {
    digits.append(sci.substr(2, epos - 2));  // skip "d."
  }
  int exp = std::atoi(std::string(sci.substr(epos + 1)).c_str());
  const int n = static_cast<int>(digits.size());
  if (exp >= -5 && exp <= 15) {
    // With no digits left for the fraction, zeros fill up to the units place: 1200 has digits 12
    // and exponent 3, so two zeros follow and the text is "1200.0".
    if (exp >= n - 1) {
      out += digits;
      out.append(static_cast<std::size_t>(exp - n + 1), '0');
      out += ".0";
    } else if (exp >= 0) {
      out.append(digits, 0, static_cast<std::size_t>(exp + 1));
      out += '.';
      out.append(digits, static_cast<std::size_t>(exp + 1));
    } else {
      out += "0.";
      // 0.00015 has digits 15 and exponent -4, so three zeros go between the point and the digits.
      out.append(static_cast<std::size_t>(-exp - 1), '0');
      out += digits;
    }
    return;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += 'e';
  out += exp < 0 ? '-' : '+';
  out += std::to_string(exp < 0 ? -exp : exp);
}

std::string format_float(double value) {
  std::string s;
  append_float(s, value);
  return s;
}

void append_string(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  // Runs of bytes that need no escape go in whole.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up pass the 0x20 test where char is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case 0x08:
        out += "\\b";
        break;
      case 0x09:
        out += "\\t";
        break;
      case 0x0A:
        out += "\\n";
        break;
      case 0x0C:
        out += "\\f";
        break;
      case 0x0D:
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:  // the other control bytes
        out += "\\u00";
        out += HEX[c >> 4];
        out += HEX[c & 0xF];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

void append_json(std::string& out, const JsonValue& value) {
  std::visit(base::overloaded{
                 [&](const JsonValue::Null&) { out += "null"; },
                 [&](bool b) { out += b ? "true" : "false"; },
                 [&](std::uint64_t u) {
                   // A 64-bit integer needs at most 20 characters, sign included, so this
                   // conversion can't run out of room.
                   char buf[24];
                   auto r = std::to_chars(buf, buf + sizeof buf, u);
                   out.append(buf, r.ptr);
                 },
                 [&](std::int64_t i) {
                   char buf[24];
                   auto r = std::to_chars(buf, buf + sizeof buf, i);
                   out.append(buf, r.ptr);
                 },
                 [&](double d) { append_float(out, d); },
                 [&](const std::string& s) { append_string(out, s); },
                 [&](const JsonArray& a) {
                   out += '[';
                   bool first = true;
                   for (const auto& e : a) {
                     if (!first) out += ',';
                     first = false;
                     append_json(out, e);
                   }
                   out += ']';
                 },
                 [&](const JsonObject& o) {
                   out += '{';
                   bool first = true;
                   for (const auto& [k, v] : o) {
                     if (!first) out += ',';
                     first = false;
                     append_string(out, k);
                     out += ':';
                     append_json(out, v);
                   }
                   out += '}';
                 },
             },
             value.storage());
}

std::string to_json_text(const JsonValue& value) {
  std::string s;
  append_json(s, value);
  return s;
}

}  // namespace tavro::engine
