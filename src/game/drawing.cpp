/*
 * Converts drawings to and from their one-line text form: a kind letter, a #rrggbb colour, then
 * coordinates or text, split by spaces. Reading goes through small helpers that each return an
 * empty optional on bad input, and one failure rejects the whole value. Writing visits the shape
 * held by the variant and builds the same layout. Coordinates are rounded on the way out, so a
 * drawing read back can differ slightly from the one written.
 */
#include "game/drawing.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/overloaded.h"
#include "base/text.h"
#include "game/text_util.h"

namespace tavro::game {

namespace {

// Accepts either letter case and gives -1 for any other character, which parse_color tests before
// it combines two digits.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Rgb> parse_color(std::string_view s) {
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  std::uint8_t bytes[3];
  for (int i = 0; i < 3; ++i) {
    // Byte i sits at characters 1+2i and 2+2i, past the '#'. For "#ff8000", i = 1 reads '8' and
    // '0', giving 8 * 16 + 0 = 128.
    int hi = hex_digit(s[1 + 2 * i]), lo = hex_digit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgb{bytes[0], bytes[1], bytes[2]};
}

std::optional<float> parse_float(std::string_view s) {
  s = base::text::trim(s);
  if (s.empty()) return std::nullopt;
  // Decimal forms only (from_chars would take "inf" and "nan").
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  // std::from_chars takes a leading minus but not a plus, so the plus is dropped first. A lone "+"
  // leaves an empty view, which then fails to convert.
  if (s[0] == '+') s.remove_prefix(1);
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end pointer must reach the end of the text, or "1.5-2" would pass as 1.5. A value out of
  // float range is reported through ec.
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Splits at the first comma. In "1,2,3" the second part is "2,3", which parse_float refuses
// because of its comma.
std::optional<BoardPos> parse_point(std::string_view s) {
  auto comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = parse_float(s.substr(0, comma));
  auto y = parse_float(s.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return BoardPos{*x, *y};
}

// Runs of whitespace count as one separator, so no piece is empty. The pieces are views into s and
// are valid only as long as its characters.
std::vector<std::string_view> split_ws(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && detail::is_space(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !detail::is_space(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Rounds to two decimals, then strips trailing zeros and a bare point: 3.5 goes from "3.50" to
// "3.5", and 10 from "10.00" to "10", since stripping zeros stops at the point.
std::string number(float v) {
  std::string s = fmt::format("{:.2f}", v);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

std::string point_text(BoardPos p) { return number(p.x) + "," + number(p.y); }

std::string color_text(Rgb c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }

}  // namespace

// The generic lambda compiles only while every shape in the variant has a color member.
Rgb Drawing::color() const {
  return std::visit([](const auto& d) { return d.color; }, shape);
}

std::optional<Drawing> Drawing::parse(std::string_view value) {
  auto sp = value.find(' ');
  // The first space must be at index 1, which also guarantees two characters for value[0] and
  // substr(2) below.
  if (sp == std::string_view::npos || sp != 1) return std::nullopt;
  char kind = value[0];
  std::string_view rest = value.substr(2);
  auto sp2 = rest.find(' ');
  std::string_view color_part = rest.substr(0, sp2);
  std::string_view payload =
      sp2 == std::string_view::npos ? std::string_view{} : rest.substr(sp2 + 1);
  auto color = parse_color(color_part);
  if (!color) return std::nullopt;
  // Needs at least two points; pieces after the second are ignored.
  auto two_points = [&]() -> std::optional<std::pair<BoardPos, BoardPos>> {
    auto pieces = split_ws(payload);
    if (pieces.size() < 2) return std::nullopt;
    auto a = parse_point(pieces[0]);
    auto b = parse_point(pieces[1]);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
  };
  switch (kind) {
    case 'F': {
      auto pieces = split_ws(payload);
      if (pieces.empty()) return std::nullopt;
      drawing::Pen pen{*color, {}};
      for (auto piece : pieces) {
        auto p = parse_point(piece);
        // One bad point rejects the whole stroke instead of leaving a gap in it.
        if (!p) return std::nullopt;
        pen.points.push_back(*p);
      }
      return Drawing{pen};
    }
    case 'L':
    case 'A':
    case 'R':
    case 'S': {
      auto pts = two_points();
      if (!pts) return std::nullopt;
      if (kind == 'L') return Drawing{drawing::Line{*color, pts->first, pts->second}};
      if (kind == 'A') return Drawing{drawing::Arrow{*color, pts->first, pts->second}};
      if (kind == 'R') return Drawing{drawing::Rect{*color, pts->first, pts->second}};
      return Drawing{drawing::Shade{*color, pts->first, pts->second}};
    }
    case 'T': {
      // Only the first space ends the point, so the text keeps its own spaces: "1,2 a  b" gives
      // the text "a  b". split_ws would lose them.
      auto at = payload.find(' ');
      if (at == std::string_view::npos) return std::nullopt;
      auto p = parse_point(payload.substr(0, at));
      if (!p) return std::nullopt;
      return Drawing{drawing::Text{*color, *p, std::string(payload.substr(at + 1))}};
    }
    default:
      return std::nullopt;
  }
}

std::string Drawing::to_value() const {
  return std::visit(
      base::overloaded{
          [](const drawing::Pen& d) {
            std::string s = "F " + color_text(d.color);
            for (auto p : d.points) s += " " + point_text(p);
            return s;
          },
          [](const drawing::Line& d) {
            return "L " + color_text(d.color) + " " + point_text(d.from) + " " + point_text(d.to);
          },
          [](const drawing::Arrow& d) {
            return "A " + color_text(d.color) + " " + point_text(d.from) + " " + point_text(d.to);
          },
          [](const drawing::Rect& d) {
            return "R " + color_text(d.color) + " " + point_text(d.from) + " " + point_text(d.to);
          },
          [](const drawing::Shade& d) {
            return "S " + color_text(d.color) + " " + point_text(d.from) + " " + point_text(d.to);
          },
          [](const drawing::Text& d) {
            return "T " + color_text(d.color) + " " + point_text(d.at) + " " + d.text;
          },
      },
      shape);
}

namespace props {
std::vector<Drawing> drawings(const PropertyList& list) {
  std::vector<Drawing> out;
  if (const auto* values = get(list, "TVD")) {
    for (const auto& v : *values) {
      // Values that fail to parse are skipped, so an index in the result may not match the index
      // in the property.
      if (auto d = Drawing::parse(v)) out.push_back(std::move(*d));
    }
  }
  return out;
}
}  // namespace props

}  // namespace tavro::game
