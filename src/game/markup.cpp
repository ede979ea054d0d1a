/*
 * Turns the raw text values of a node's property list into typed marks, labels, texts, counts,
 * setup points and moves. Each reader looks its properties up by id and leaves the point and move
 * syntax to Point and Move. Values that do not parse are dropped or give none. Markup is read
 * against a 52 by 52 area, the full range of SGF letters, while setup stones and moves are held to
 * the board size passed in.
 */
#include "game/markup.h"

#include <charconv>
#include <vector>

#include "base/text.h"

namespace tavro::game {

std::optional<std::string> Mark::label_value(Point point, const Mark& mark) {
  if (mark.kind != MarkKind::Label) return std::nullopt;
  return point.to_sgf() + ":" + mark.text;
}

namespace props {

Markup markup(const PropertyList& list) {
  Markup out;
  struct Shape {
    std::string_view id;
    MarkKind kind;
  };
  for (Shape s : {Shape{"TR", MarkKind::Triangle}, Shape{"SQ", MarkKind::Square},
                  Shape{"CR", MarkKind::Circle}, Shape{"MA", MarkKind::Cross}}) {
    if (const auto* values = get(list, s.id)) {
      const auto points = Point::list_from_sgf(*values, 52, 52);
      // One mark of a shape a point: a list that names the points over and over (hundreds of
      // thousands of values) draws what a list naming each once draws.
      std::vector<bool> seen(52 * 52, false);
      // The seen table is fresh for each shape, so one point can carry both a triangle and a
      // square but not two triangles.
      for (Point p : points) {
        const std::size_t at = static_cast<std::size_t>(p.y) * 52 + p.x;
        if (at >= seen.size() || seen[at]) continue;
        seen[at] = true;
        out.push_back({p, Mark{s.kind, {}}});
      }
    }
  }
  // labels_from and labels_to bracket the LB entries in out, so the L pass below compares against
  // labels only and not against shapes on the same point.
  std::size_t labels_from = out.size();
  if (const auto* values = get(list, "LB")) {
    out.reserve(out.size() + values->size());
    for (const std::string& v : *values) {
      if (auto label = Point::label_from_sgf(v))
        out.push_back({label->first, Mark::label(label->second)});
    }
  }
  std::size_t labels_to = out.size();
  if (const auto* values = get(list, "L")) {
    auto points = Point::list_from_sgf(*values, 52, 52);
    // The letter follows the position in the list: if the second point already has an LB label, it
    // is skipped and the third still gets C. Points after the 26th, which gets Z, are ignored.
    for (std::size_t i = 0; i < points.size() && i < 26; ++i) {
      bool labelled = false;
      for (std::size_t j = labels_from; j < labels_to; ++j) {
        if (out[j].point == points[i]) labelled = true;
      }
      if (!labelled)
        out.push_back({points[i], Mark::label(std::string(1, static_cast<char>('A' + i)))});
    }
  }
  return out;
}

std::optional<std::string> name(const PropertyList& list) {
  auto v = first_value(list, "N");
  if (!v) return std::nullopt;
  return std::string(*v);
}

std::optional<std::string> comment(const PropertyList& list) {
  auto v = first_value(list, "C");
  if (!v) return std::nullopt;
  return std::string(*v);
}

std::optional<std::uint32_t> moves_left(const PropertyList& list, const std::optional<Move>& move) {
  if (!move) return std::nullopt;
  auto v = first_value(list, move->color == Color::Black ? "OB" : "OW");
  if (!v) return std::nullopt;
  std::string_view s = base::text::trim_unicode(*v);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
  std::uint32_t n = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // Trailing text or a number too large for 32 bits gives none: " +5 " reads as 5, "5 left" as
  // nothing.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return n;
}

SetupLists read_setup(const PropertyList& list, std::uint8_t width, std::uint8_t height) {
  SetupLists out;
  if (const auto* v = get(list, "AB")) out.black = Point::list_from_sgf(*v, width, height);
  if (const auto* v = get(list, "AW")) out.white = Point::list_from_sgf(*v, width, height);
  if (const auto* v = get(list, "AE")) out.empty = Point::list_from_sgf(*v, width, height);
  if (auto pl = first_value(list, "PL")) out.player = color_from_sgf(*pl);
  return out;
}

std::optional<Move> read_move(const PropertyList& list, std::uint8_t width, std::uint8_t height) {
  auto b = first_value(list, "B");
  // B wins when both properties are present, even if its value turns out to be invalid; W is not
  // tried as a fallback then.
  const Color colour = b ? Color::Black : Color::White;
  auto value = b ? b : first_value(list, "W");
  if (!value) return std::nullopt;
  Vertex v = Move::from_sgf_value(*value, width, height);
  if (v.is_point()) return Move::play(colour, v.point);
  if (v.is_pass()) return Move::pass(colour);
  return std::nullopt;
}

}  // namespace props

}  // namespace tavro::game
