/*
 * Converts points, moves, colours, board sizes and numbers between their typed values and their
 * SGF or engine text. SGF reading rests on small helpers that map letters to coordinates 0 to 51;
 * limits of a board are applied afterwards, where one is given. Unreadable text gives none, an
 * invalid Vertex or no points, while a coordinate that has no letter is treated as fatal when
 * writing. Numbers are parsed with from_chars and accepted only when the whole text is consumed.
 * No state is kept between calls.
 */
#include "game/point.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "base/log.h"
#include "base/text.h"
#include "game/text_util.h"

namespace tavro::game {

std::string_view to_string(Color c) { return c == Color::Black ? "black" : "white"; }
std::string_view sgf_letter(Color c) { return c == Color::Black ? "B" : "W"; }

std::optional<Color> color_from_sgf(std::string_view text) {
  text = tavro::base::text::trim(text);
  if (text == "B" || text == "b") return Color::Black;
  if (text == "W" || text == "w") return Color::White;
  return std::nullopt;
}

namespace {

// a..z = 0..25, A..Z = 26..51.
std::optional<std::uint8_t> sgf_coord(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 26);
  return std::nullopt;
}

char sgf_letter_of(std::uint8_t v) {
  if (v < 26) return static_cast<char>('a' + v);
  if (v < 52) return static_cast<char>('A' + (v - 26));
  TAVRO_FATAL("Point::to_sgf: coordinate above 51");
}

// Checks the letters only, so the result may lie off the board; callers that know the board
// compare it with width and height themselves.
std::optional<Point> sgf_pair(std::string_view v) {
  if (v.size() != 2) return std::nullopt;
  auto x = sgf_coord(v[0]);
  auto y = sgf_coord(v[1]);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

}  // namespace

std::string Point::gtp_name(std::uint8_t x, std::uint8_t y, std::uint8_t board_height) {
  // GTP_COLUMNS has 25 letters, so a larger x would index past its end.
  if (x > 24) TAVRO_FATAL("Point::gtp_name: no column letter beyond 25 columns");
  std::string out(1, GTP_COLUMNS[x]);
  // Rows are stored from the top but named from the bottom: y 15 on a board of height 19 is
  // written as 19 - 15 = 4.
  out += std::to_string(static_cast<int>(board_height) - static_cast<int>(y));
  return out;
}

std::string Point::gtp_name_opt(std::optional<Point> point, std::uint8_t board_height) {
  if (!point) return "pass";
  return gtp_name(point->x, point->y, board_height);
}

std::string Point::to_sgf(std::uint8_t x, std::uint8_t y) {
  std::string out;
  out += sgf_letter_of(x);
  out += sgf_letter_of(y);
  return out;
}

std::vector<Point> Point::list_from_sgf(std::span<const std::string> values, std::uint8_t width,
                                        std::uint8_t height) {
  std::vector<Point> out;
  out.reserve(values.size());
  for (const std::string& v : values) {
    // The length decides the form: two characters are a point, five with a colon in the middle a
    // rectangle. Any other length, the empty value included, adds nothing.
    if (v.size() == 2) {
      if (auto p = sgf_pair(v); p && p->x < width && p->y < height) out.push_back(*p);
    } else if (v.size() == 5 && v[2] == ':') {
      auto a = sgf_pair(std::string_view(v).substr(0, 2));
      auto b = sgf_pair(std::string_view(v).substr(3, 2));
      if (!a || !b) continue;
      // Puts the corners in order, so "cc:aa" expands to the same nine points as "aa:cc".
      PointRect r = PointRect::spanning(*a, *b);
      for (int y = r.y0; y <= r.y1; ++y) {
        // A rectangle reaching past the edge is clipped, not dropped: "rr:uu" on a 19 by 19 board
        // keeps columns and rows 17 and 18, four points. Coordinates only grow, so the first one
        // off the board ends the loop.
        if (y >= height) break;
        for (int x = r.x0; x <= r.x1; ++x) {
          if (x >= width) break;
          out.push_back(Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
        }
      }
    }
  }
  return out;
}

std::optional<std::pair<Point, std::string>> Point::label_from_sgf(std::string_view value) {
  auto colon = value.find(':');
  // The first colon must come right after the two letters. Later colons belong to the text, so
  // "ab:x:y" is labelled "x:y", and "ab:" gives an empty label.
  if (colon != 2) return std::nullopt;
  auto p = sgf_pair(value.substr(0, 2));
  if (!p) return std::nullopt;
  return std::pair{*p, std::string(value.substr(3))};
}

std::string Move::to_sgf_value(std::optional<Point> point) {
  return point ? point->to_sgf() : std::string();
}

Vertex Move::from_sgf_value(std::string_view value, std::uint8_t width, std::uint8_t height) {
  if (value.empty()) return Vertex::pass();
  // The letter t is coordinate 19, which is off any board of up to 19 lines. On a 20 by 20 board
  // "tt" is a real point and must reach the normal lookup below.
  if (value == "tt" && width <= 19 && height <= 19) return Vertex::pass();
  auto p = sgf_pair(value);
  if (!p || p->x >= width || p->y >= height) return Vertex::invalid();
  return Vertex::at(*p);
}

Vertex Move::from_gtp(std::string_view text, std::uint8_t width, std::uint8_t height) {
  text = tavro::base::text::trim(text);
  if (text.size() == 4 && detail::ascii_iequals(text, "pass")) return Vertex::pass();
  if (text.empty()) return Vertex::invalid();
  char c = text[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z' || c == 'I') return Vertex::invalid();
  auto column = GTP_COLUMNS.find(c);
  std::string_view rest = text.substr(1);
  // from_chars does not accept a leading plus, so one is removed by hand.
  if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
  if (rest.empty()) return Vertex::invalid();
  std::uint32_t row = 0;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), row);
  if (ec != std::errc() || ptr != rest.data() + rest.size()) return Vertex::invalid();
  // Row 0 has to be refused here because height - row below would give a y equal to the height,
  // one past the board.
  if (row < 1 || row > height || column >= width) return Vertex::invalid();
  return Vertex::at(
      Point{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(height - row)});
}

bool PointRect::any_contains(std::span<const PointRect> include, std::span<const PointRect> exclude,
                             Point p) {
  // An empty include list admits every point, so the exclude list alone decides.
  bool in = include.empty();
  for (const auto& r : include) {
    if (r.contains(p)) {
      in = true;
      break;
    }
  }
  if (!in) return false;
  // Exclusion is tested last and wins over any include rectangle holding the same point.
  for (const auto& r : exclude) {
    if (r.contains(p)) return false;
  }
  return true;
}

std::optional<std::pair<std::uint8_t, std::uint8_t>> parse_board_size(std::string_view text) {
  auto read_side = [](std::string_view s) -> std::optional<std::uint8_t> {
    s = tavro::base::text::trim(s);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    // The 8-bit target makes from_chars report a side such as "300" as out of range instead of
    // wrapping it.
    std::uint8_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    if (v < 2 || v > 52) return std::nullopt;
    return v;
  };
  text = tavro::base::text::trim(text);
  auto colon = text.find(':');
  if (colon == std::string_view::npos) {
    auto side = read_side(text);
    if (!side) return std::nullopt;
    return std::pair{*side, *side};
  }
  auto w = read_side(text.substr(0, colon));
  // Only the first colon splits the text. In "19:13:9" the height part is "13:9", which is not
  // consumed whole, so the result is none.
  auto h = read_side(text.substr(colon + 1));
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

std::optional<std::int64_t> parse_sgf_integer(std::string_view text) {
  text = tavro::base::text::trim(text);
  if (text.empty()) return std::nullopt;
  if (text[0] == '+') {
    text.remove_prefix(1);
    // With the plus removed, a following minus would otherwise pass as the number's own sign, and
    // "+-5" would read as -5.
    if (text.empty() || text[0] == '-') return std::nullopt;
  }
  std::size_t digits_from = text[0] == '-' ? 1 : 0;
  if (digits_from == text.size()) return std::nullopt;
  for (std::size_t i = digits_from; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  std::int64_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The text is known to be an optional minus and digits by now, so what fails here is a value
  // outside 64 bits, such as 9223372036854775808.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<double> parse_sgf_real(std::string_view text) {
  text = tavro::base::text::trim(text);
  if (text.empty()) return std::nullopt;
  // Decimal notation only: an optional sign, digits with an optional fraction, an optional
  // exponent. from_chars alone would also take "inf", "nan" and hexadecimal forms.
  std::size_t i = 0;
  // This scan only checks the shape of the text; the value is computed from the same text by
  // from_chars afterwards.
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++int_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++frac_digits;
  }
  // Digits on one side of the point are enough: ".5" and "5." go on, while "." or a lone sign is
  // refused.
  if (int_digits + frac_digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exp_digits;
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  std::string_view body = text;
  if (body[0] == '+') body.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  // The shape was checked above, so this catches magnitudes a double cannot hold, such as "1e999".
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::vector<Point> hoshi_points(std::uint8_t width, std::uint8_t height, std::uint32_t count) {
  if (width != height || (width != 9 && width != 13 && width != 19) || count < 2 || count > 9)
    return {};
  const std::uint8_t n = width;
  // The star lines are 2 in from the edge on a 9 board and 3 on the others. For 19 this gives near
  // 3, far 15 and mid 9; for 9 it gives 2, 6 and 4.
  const std::uint8_t near = n == 9 ? 2 : 3;
  const std::uint8_t far = static_cast<std::uint8_t>(n - 1 - near);
  const std::uint8_t mid = static_cast<std::uint8_t>((n - 1) / 2);
  // With y counted from the top, the order is top right, bottom left, bottom right, top left.
  // Counts 2 and 3 take the front of this list, so reordering it changes where their stones go.
  std::vector<Point> corners{{far, near}, {near, far}, {far, far}, {near, near}};
  std::vector<Point> out;
  switch (count) {
    case 2:
      return {corners[0], corners[1]};
    case 3:
      return {corners[0], corners[1], corners[2]};
    case 4:
      return corners;
    case 5:
      out = corners;
      out.push_back({mid, mid});
      return out;
    // Six and eight leave the centre empty while five, seven and nine use it, so a larger count is
    // not always the smaller one plus a point.
    case 6:
      out = corners;
      out.push_back({near, mid});
      out.push_back({far, mid});
      return out;
    case 7:
      out = corners;
      out.push_back({mid, mid});
      out.push_back({near, mid});
      out.push_back({far, mid});
      return out;
    case 8:
      out = corners;
      out.push_back({near, mid});
      out.push_back({far, mid});
      out.push_back({mid, near});
      out.push_back({mid, far});
      return out;
    // Only a count of 9 gets here, as the check at the top turned away values outside 2 to 9.
    default:
      out = corners;
      out.push_back({mid, mid});
      out.push_back({near, mid});
      out.push_back({far, mid});
      out.push_back({mid, near});
      out.push_back({mid, far});
      return out;
  }
}

std::string format_komi(double komi) {
  // The bound keeps the cast to long long in range; whole values beyond it are left to to_chars
  // along with the fractions.
  if (std::isfinite(komi) && komi == std::trunc(komi) && std::fabs(komi) < 9.0e15) {
    if (komi == 0) return "0";
    return std::to_string(static_cast<long long>(komi));
  }
  char buf[64];
  // Without a format or precision, to_chars writes the shortest text that reads back as the same
  // double, so 6.5 gives "6.5".
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, komi);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

}  // namespace tavro::game
