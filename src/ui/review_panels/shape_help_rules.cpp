/*
 * Turns a move into the shape data the move tables carry, and a dictionary name into the text
 * shown for it. shape_info repacks the diagram from build into byte-sized fields. shape_point_text
 * looks up the id from message_id, then tries the numbers from point_numbers, and last falls back
 * to the name itself. The distance functions work on plain rectangles, so the popup's closing rule
 * needs no window.
 */
#include "ui/review_panels/shape_help_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/utf8.h"
#include "i18n/localizer.h"
#include "ui/review_panels/shape_diagram.h"

namespace tavro::ui::review_panels {

std::optional<ShapeInfo> shape_info(const game::Board& board, game::Color colour,
                                    std::optional<game::Point> move, const game::RuleSet& rules) {
  auto diagram = review_panels::build(board, colour, move, rules);
  // For a pass, build can still return a named shape without cells, so the pass is refused here.
  if (!diagram || !move) return std::nullopt;
  ShapeInfo info;
  info.name = diagram->shape.name;
  info.page = diagram->shape.page;
  info.stones = diagram->shape.stones;
  info.cells = diagram->shape.cells;
  // A picture larger than a byte per side can hold (a board wider than 255) is left out.
  if (diagram->columns > 0 && diagram->rows > 0 && diagram->columns <= 255 &&
      diagram->rows <= 255) {
    ShapePicture p;
    p.columns = static_cast<std::uint8_t>(diagram->columns);
    p.rows = static_cast<std::uint8_t>(diagram->rows);
    p.cells.reserve(diagram->cells.size());
    // The diagram's 0 empty, 1 black, 2 white become 2, 0 and 1, the codes paint_picture reads.
    for (std::uint8_t c : diagram->cells) p.cells.push_back(c == 1 ? 0 : c == 2 ? 1 : 2);
    for (bool h : diagram->highlight) p.members.push_back(h ? 1 : 0);
    p.move_index = diagram->move_cell;
    p.left_edge = diagram->edges[0];
    p.top_edge = diagram->edges[1];
    p.right_edge = diagram->edges[2];
    p.bottom_edge = diagram->edges[3];
    info.picture = std::move(p);
  }
  return info;
}

// Points off the board are dropped before at() is asked about them, and a point in both lists is
// kept once, at its first place.
std::vector<game::Point> outlined_stones(const ShapeInfo& shape, const game::Board& after) {
  std::vector<game::Point> out;
  auto add = [&](game::Point p) {
    if (p.x >= after.width() || p.y >= after.height() || after.at(p) == 0) return;
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  for (const auto& p : shape.stones) add(p);
  for (const auto& p : shape.cells) add(p);
  return out;
}

// The prefix already ends in a dash and dash() never doubles one, so leading or repeated
// separators add nothing: "3-3 Point" gives "shape-3-3-point", and an empty name gives "shape".
std::string message_id(std::string_view name) {
  std::string id = "shape-";
  auto dash = [&] {
    if (id.back() != '-') id += '-';
  };
  for (std::size_t i = 0; i < name.size();) {
    // Plain char may be signed, and bytes from 0x80 up would then be negative and pass the test
    // below.
    const auto b = static_cast<unsigned char>(name[i]);
    if (b < 0x80) {
      ++i;
      if (b >= 'A' && b <= 'Z') {
        id += static_cast<char>(b - 'A' + 'a');
      } else if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
        id += static_cast<char>(b);
      } else if (b != '\'') {
        dash();
      }
      continue;
    }
    // One code point of UTF-8 (a broken sequence counts byte by byte).
    std::size_t len =
        tavro::base::text::announced_length(name[i], tavro::base::text::LeadBits::Ranges);
    // A sequence cut off by the end of the name is taken as a single byte.
    if (i + len > name.size()) len = 1;
    const std::string_view ch = name.substr(i, len);
    i += len;
    if (ch == "\u014D" || ch == "\u014C") {  // ō, Ō
      id += 'o';
    } else if (ch == "\u016B" || ch == "\u016A") {  // ū, Ū
      id += 'u';
    } else if (ch != "\u2019") {  // ’ is dropped as ' is
      dash();
    }
  }
  while (id.back() == '-') id.pop_back();
  return id;
}

// "3-4 Point" loses its suffix and splits into 3 and 4. "3-4-5 Point" gives none, because the
// second part "4-5" is not all digits.
std::optional<std::pair<std::uint32_t, std::uint32_t>> point_numbers(std::string_view name) {
  constexpr std::string_view SUFFIX = " Point";
  if (!name.ends_with(SUFFIX)) return std::nullopt;
  const std::string_view head = name.substr(0, name.size() - SUFFIX.size());
  const auto at = head.find('-');
  if (at == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view s) -> std::optional<std::uint32_t> {
    if (s.empty()) return std::nullopt;
    for (char c : s)
      if (c < '0' || c > '9') return std::nullopt;
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A number too large for 32 bits, such as 4294967296, ends here as no number.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
  };
  auto near = number(head.substr(0, at));
  auto far = number(head.substr(at + 1));
  if (!near || !far) return std::nullopt;
  return std::make_pair(*near, *far);
}

ShapeText shape_point_text(std::string_view name) {
  const std::string id = message_id(name);
  if (auto text = i18n::lookup(id)) return {*text, i18n::lookup(id + ".help")};
  if (auto numbers = point_numbers(name)) {
    const i18n::Arg args[] = {
        {"near", i18n::FluentNumber{static_cast<double>(numbers->first), {}, {}, false}},
        {"far", i18n::FluentNumber{static_cast<double>(numbers->second), {}, {}, false}}};
    return {i18n::tr("shape-point", args), i18n::lookup("shape-point.help", args)};
  }
  return {std::string(name), std::nullopt};
}

float distance_to(const toolkit::Rect& rect, toolkit::Vec2 point) {
  if (!(rect.width() > 0) || !(rect.height() > 0)) return std::numeric_limits<float>::infinity();
  // At most one of the two differences is positive, so a point level with the rectangle gets 0 on
  // that axis. For x 10 to 50 and y 10 to 30, the point (53, 34) gives 3 and 4, a distance of 5.
  const float dx = std::max({rect.min.x - point.x, 0.0F, point.x - rect.max.x});
  const float dy = std::max({rect.min.y - point.y, 0.0F, point.y - rect.max.y});
  return std::hypot(dx, dy);
}

bool popup_stays(const toolkit::Rect& anchor, const toolkit::Rect& popup, toolkit::Vec2 pointer,
                 float reach) {
  return distance_to(anchor, pointer) <= reach || distance_to(popup, pointer) <= reach;
}

}  // namespace tavro::ui::review_panels
