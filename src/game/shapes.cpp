#include "game/shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "game/text_util.h"

namespace tavro::game::shapes {

namespace {

struct Row {
  std::string_view name, page, scope, own, opponent, anchors, empty;
};

// The pattern table: coordinates (x, y) on a 19x19 board from its top-left point. Own stones
// have the anchor's colour, opponent stones the other; a leading '-' on an anchor marks an
// opponent stone. Empty cells: "Rx0-x1,y0-y1" is every point of that rectangle that holds no
// stone of the entry, less the "Xx,y" points; otherwise a list of points.
constexpr std::array<Row, 58> ROWS{{
    {"Low Chinese Opening", "ChineseFuseki", "19 only", "3,3 10,2 16,3", "", "10,2 3,3 16,3",
     "R0-18,0-4"},
    {"High Chinese Opening", "ChineseFuseki", "19 only", "3,3 10,3 16,3", "", "3,3 10,3 16,3",
     "R0-18,0-4"},
    {"Orthodox Opening", "OrthodoxFuseki", "19 only", "3,3 15,2 16,4", "", "15,2 3,3 16,4",
     "R0-18,0-5"},
    {"Enclosure Opening", "ParallelFusekiBlackEnclosure", "19 only", "2,3 15,2 16,4", "",
     "15,2 2,3 16,4", "R0-18,0-5"},
    {"Kobayashi Opening", "KobayashiFuseki", "19 only", "3,2 13,2 9,3", "15,3",
     "3,2 13,2 9,3 -15,3", "R0-18,0-4"},
    {"Small Chinese Opening", "SmallChineseFuseki", "19 only", "2,3 13,2 8,2", "15,3",
     "8,2 13,2 2,3 -15,3", "R0-18,0-4"},
    {"Micro Chinese Opening", "MicroChinese", "19 only", "2,3 7,2 13,2", "15,3",
     "7,2 13,2 2,3 -15,3", "R0-18,0-4"},
    {"Sanrensei Opening", "SanrenseiFuseki", "19 only", "15,3 9,3 3,3", "", "3,3 9,3 15,3",
     "R0-18,0-4"},
    {"Nirensei Opening", "NirenseiFuseki", "19 only", "3,3 15,3", "", "3,3 15,3", "R0-18,0-4"},
    {"Shūsaku Opening", "ShusakuFuseki", "19 only", "16,3 15,16 2,15 15,4", "3,2 14,2 16,14",
     "-3,2 -14,2 16,3 15,4 -16,14 2,15 15,16", "R0-18,0-18"},
    {"Low Approach", "34PointLowApproach", "corner", "14,2", "16,3", "14,2", "R13-18,0-4"},
    {"Low Approach", "44PointLowApproach", "corner", "13,2", "15,3", "13,2", "R12-18,0-4"},
    {"High Approach", "34PointHighApproach", "corner", "14,3", "16,3", "14,3", "R13-18,0-4"},
    {"High Approach", "44PointHighApproach", "corner", "13,3", "15,3", "13,3", "R12-18,0-4"},
    {"Low Enclosure", "3453Enclosure", "corner", "14,2 16,3", "", "14,2 16,3", "R13-18,0-4"},
    {"Low Enclosure", "4463Enclosure", "corner", "13,2 15,3", "", "13,2 15,3", "R12-18,0-4"},
    {"High Enclosure", "3454Enclosure", "corner", "14,3 16,3", "", "14,3 16,3", "R13-18,0-4"},
    {"High Enclosure", "4464Enclosure", "corner", "13,3 15,3", "", "13,3 15,3", "R12-18,0-4"},
    {"Low Enclosure", "3463Enclosure", "corner", "13,2 16,3", "", "13,2 16,3", "R12-18,0-4"},
    {"Low Enclosure", "4473Enclosure", "corner", "12,2 15,3", "", "12,2 15,3", "R11-18,0-4"},
    {"High Enclosure", "3464Enclosure", "corner", "13,3 16,3", "", "13,3 16,3", "R12-18,0-4"},
    {"High Enclosure", "4474Enclosure", "corner", "12,3 15,3", "", "12,3 15,3", "R11-18,0-4"},
    {"Mouth Shape", "MouthShape", "local", "3,3 3,4 4,5 5,5 5,3", "", "3,3 5,3 3,4 4,5 5,5",
     "4,2 4,3 5,4 6,4"},
    {"Table Shape", "TableShape", "local", "3,3 3,4 5,3 5,5", "", "3,3 5,3 3,4 5,5",
     "4,3 4,4 5,4 6,4"},
    {"Tippy Table", "TippyTable", "local", "3,3 4,3 3,5 5,6", "", "5,6", "3,4 4,4 4,5 5,5"},
    {"Bamboo Joint", "BambooJoint", "local", "3,3 4,3 3,5 4,5", "", "3,3 4,3 3,5 4,5", "3,4 4,4"},
    {"Trapezium", "TrapeziumShape", "local", "3,3 3,4 5,3 6,4", "", "5,3 6,4",
     "4,3 6,3 4,4 5,4 5,5"},
    {"Diamond", "Diamond", "local", "3,3 2,4 4,4 3,5", "", "3,3 2,4 4,4 3,5", "3,4"},
    {"Tiger’s Mouth", "TigersMouth", "local", "3,3 4,4 5,3", "", "3,3 5,3 4,4", "4,2 4,3"},
    {"Empty Triangle", "EmptyTriangle", "local", "3,3 3,4 4,3", "", "3,3 4,3 3,4", "4,4"},
    {"Turn", "Turn", "local", "3,3 4,3 4,4", "3,4", "3,3 4,4", ""},
    {"Stretch", "Stretch", "local", "3,3 3,4", "", "3,3 3,4", ""},
    {"Diagonal", "Kosumi", "local", "3,3 4,4", "", "3,3 4,4", "4,3 3,4"},
    {"Wedge", "Wedge", "local", "3,3", "4,3 2,3", "3,3", "3,2 3,4"},
    {"Hane", "Hane", "local", "3,3 4,4", "4,3", "3,3 4,4", "3,4"},
    {"Cut", "Cut", "local", "3,3 4,4", "4,3 3,4", "3,3 4,4", ""},
    {"Square", "SquareGoodShape", "local", "3,3 5,3 5,5 3,5", "", "3,3 3,5 5,3 5,5",
     "4,3 3,4 4,4 5,4"},
    {"Throwing Star", "ThrowingStarShape", "local", "3,3 4,5 5,2 6,4", "", "3,3 4,5 5,2 6,4",
     "4,2 4,3 5,3 6,3 3,4 4,4 5,4 5,5"},
    {"Parallelogram", "Parallelogram", "local", "3,3 5,4 3,5 5,6", "", "3,3 5,4 3,5 5,6",
     "4,4 4,5"},
    {"Dog’s Head", "SakeBottleShape", "local", "3,3 3,5 5,4", "", "3,3 5,4 3,5", "4,3 3,4 4,4 4,5"},
    {"Horse’s Head", "HorseHead", "local", "3,3 3,5 6,4", "", "3,3 6,4 3,5", "4,3 3,4 4,4 5,4 4,5"},
    {"Attachment", "Attachment", "local", "3,3", "4,3", "3,3", "3,2 4,2 3,4 4,4"},
    {"One-Point Jump", "OnePointJump", "local", "3,3 5,3", "", "3,3 5,3", "4,3"},
    {"Big Bulge", "BigBulge", "local", "3,3 5,4 4,6", "", "3,3 5,4 4,6", "4,4 4,5"},
    {"Small Knight", "Keima", "local", "3,3 5,4", "", "3,3 5,4", "4,3 4,4"},
    {"Two-Point Jump", "TwoPointJump", "local", "3,3 6,3", "", "3,3 6,3", "4,3 5,3"},
    {"Large Knight", "LargeKnightsMove", "local", "3,3 6,4", "", "3,3 6,4", "4,3 5,3 4,4 5,4"},
    {"3-3 Point Invasion", "SanSanInvasion", "corner", "16,2", "15,3", "16,2",
     "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"Shoulder Hit", "ShoulderHit", "local", "3,3", "4,4", "3,3", "2,2 3,2 4,2 2,3 4,3 2,4 3,4"},
    {"Diagonal Jump", "DiagonalJump", "local", "3,3 5,5", "", "3,3 5,5", "4,3 3,4 4,4 5,4 4,5"},
    {"3-4 Point", "Komoku", "corner", "16,3", "", "16,3", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"4-4 Point", "44Point", "corner", "15,3", "", "15,3", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"3-3 Point", "Sansan", "corner", "16,2", "", "16,2", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"3-5 Point", "Mokuhazushi", "corner", "16,4", "", "16,4", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"4-5 Point", "Takamoku", "corner", "15,4", "", "15,4", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"6-3 Point", "Omokuhazushi", "corner", "16,5", "", "16,5", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"6-4 Point", "Otakamoku", "corner", "15,5", "", "15,5", "R13-18,0-5 X13,4 X13,5 X14,5"},
    {"5-5 Point", "Gonogo", "corner", "14,4", "", "14,4", "R13-18,0-5 X13,4 X13,5 X14,5"},
}};

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

int number(std::string_view s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::pair<int, int> xy(std::string_view s) {
  auto comma = s.find(',');
  return {number(s.substr(0, comma)), number(s.substr(comma + 1))};
}

std::vector<ShapePattern> build() {
  std::vector<ShapePattern> out;
  for (const Row& row : ROWS) {
    ShapePattern p;
    p.name = row.name;
    p.page = row.page;
    if (row.scope == "19 only") {
      p.board_size = 19;
      p.absolute = true;
    } else if (row.scope == "corner") {
      p.absolute = true;
    }
    auto is_stone = [&](int x, int y) {
      for (const auto& c : p.cells) {
        if (c.x == x && c.y == y) return true;
      }
      return false;
    };
    for (auto w : words(row.own)) {
      auto [x, y] = xy(w);
      p.cells.push_back({x, y, 1});
    }
    for (auto w : words(row.opponent)) {
      auto [x, y] = xy(w);
      p.cells.push_back({x, y, -1});
    }
    for (auto w : words(row.anchors)) {
      std::int8_t colour = 1;
      if (w.front() == '-') {
        colour = -1;
        w.remove_prefix(1);
      }
      auto [x, y] = xy(w);
      p.anchors.push_back({x, y, colour});
    }
    auto empties = words(row.empty);
    if (!empties.empty() && empties.front().front() == 'R') {
      std::string_view r = empties.front().substr(1);
      auto comma = r.find(',');
      std::string_view xs = r.substr(0, comma), ys = r.substr(comma + 1);
      int x0 = number(xs.substr(0, xs.find('-'))), x1 = number(xs.substr(xs.find('-') + 1));
      int y0 = number(ys.substr(0, ys.find('-'))), y1 = number(ys.substr(ys.find('-') + 1));
      std::vector<std::pair<int, int>> except;
      for (std::size_t i = 1; i < empties.size(); ++i) except.push_back(xy(empties[i].substr(1)));
      std::vector<PatternCell> stones = p.cells;
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          bool skip = false;
          for (const auto& s : stones) {
            if (s.x == x && s.y == y) skip = true;
          }
          for (auto [ex, ey] : except) {
            if (ex == x && ey == y) skip = true;
          }
          if (!skip) p.cells.push_back({x, y, 0});
        }
      }
    } else {
      for (auto w : empties) {
        auto [x, y] = xy(w);
        if (!is_stone(x, y)) p.cells.push_back({x, y, 0});
      }
    }
    out.push_back(std::move(p));
  }
  return out;
}

// The board points an absolute anchor stands for. The table's coordinates are those of a 19x19
// board; each is read as a distance from the nearer edge (the far half counted from the far
// edge), so that the corner shapes land on the same lines of any board, then mirrored and
// turned into the other corners.
struct Images {
  std::array<std::pair<int, int>, 8> points{};
  int count = 0;
};
Images anchor_images(int t, int u, int width, int height) {
  const int a = t <= 9 ? t : 18 - t;
  const int b = u <= 9 ? u : 18 - u;
  Images out;
  for (auto [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
    for (int x : {p, width - 1 - p}) {
      for (int y : {q, height - 1 - q}) {
        if (x >= 0 && y >= 0 && x < width && y < height)
          out.points[static_cast<std::size_t>(out.count++)] = {x, y};
      }
    }
  }
  return out;
}

// A corner pattern names only a point nearer to both of its edges than the board's centre
// lines: on a small board the corner shapes would otherwise reach the sides and the centre.
bool in_a_corner(int x, int y, int width, int height) {
  const int dx = std::min(x, width - 1 - x);
  const int dy = std::min(y, height - 1 - y);
  return 2 * dx < width - 1 && 2 * dy < height - 1;
}

Point to_point(int x, int y) {
  return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

ShapeName simple(std::string_view name, std::optional<std::string_view> page, Point stone) {
  ShapeName n;
  n.name = std::string(name);
  if (page) n.page = std::string(*page);
  n.stones.push_back(stone);
  return n;
}

}  // namespace

const std::vector<ShapePattern>& patterns() {
  static const std::vector<ShapePattern> table = build();
  return table;
}

ShapeGrid ShapeGrid::from_board(const Board& board) {
  ShapeGrid g;
  g.width = board.width();
  g.height = board.height();
  g.cells.reserve(board.cells().size());
  for (std::uint8_t c : board.cells()) g.cells.push_back(c == 1 ? 1 : c == 2 ? -1 : 0);
  return g;
}

std::int32_t liberty_count(const ShapeGrid& grid, Point point) {
  if (!grid.contains(point.x, point.y)) return 0;
  const std::int8_t colour = grid.at(point.x, point.y);
  if (colour == 0) return 0;
  // Visit stamps and a stack kept per thread: naming runs for many moves every frame.
  thread_local std::vector<std::uint32_t> seen;
  thread_local std::vector<std::int32_t> stack;
  thread_local std::uint32_t stamp = 0;
  const std::size_t size = grid.cells.size();
  if (seen.size() < size) seen.assign(size, 0);
  if (++stamp == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    stamp = 1;
  }
  stack.clear();
  const std::int32_t start = point.y * grid.width + point.x;
  stack.push_back(start);
  seen[static_cast<std::size_t>(start)] = stamp;
  int liberties = 0;
  while (!stack.empty()) {
    const std::int32_t cur = stack.back();
    stack.pop_back();
    const int x = cur % grid.width, y = cur / grid.width;
    const std::array<std::pair<int, int>, 4> around{
        {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
    for (auto [nx, ny] : around) {
      if (!grid.contains(nx, ny)) continue;
      const std::int32_t i = ny * grid.width + nx;
      if (seen[static_cast<std::size_t>(i)] == stamp) continue;
      const std::int8_t c = grid.at(nx, ny);
      if (c == 0) {
        seen[static_cast<std::size_t>(i)] = stamp;
        if (++liberties >= 3) return 3;
      } else if (c == colour) {
        seen[static_cast<std::size_t>(i)] = stamp;
        stack.push_back(i);
      }
    }
  }
  return liberties;
}

std::vector<Point> side_star_points(std::int32_t width, std::int32_t height) {
  std::vector<Point> out;
  if (std::min(width, height) <= 7) return out;
  if (width % 2 == 1) {
    const int r = height > 12 ? 3 : 2;
    out.push_back(to_point(width / 2, r));
    out.push_back(to_point(width / 2, height - 1 - r));
  }
  if (height % 2 == 1) {
    const int r = width > 12 ? 3 : 2;
    out.push_back(to_point(r, height / 2));
    out.push_back(to_point(width - 1 - r, height / 2));
  }
  return out;
}

std::vector<PatternMatch> match_pattern(const ShapeGrid& grid, Point point,
                                        const ShapePattern& pattern) {
  std::vector<PatternMatch> matches;
  const int a = point.x, b = point.y;
  if (grid.width < 2 || grid.height < 2) return matches;
  if (pattern.board_size &&
      (grid.width != *pattern.board_size || grid.height != *pattern.board_size))
    return matches;
  if (!grid.contains(a, b)) return matches;
  const std::int8_t f = grid.at(a, b);
  if (f == 0) return matches;
  const bool corner = pattern.absolute && !pattern.board_size;
  if (corner && !in_a_corner(a, b, grid.width, grid.height)) return matches;

  auto place = [&](int o, int dx, int dy) -> std::pair<int, int> {
    switch (o) {
      case 0:
        return {a + dx, b + dy};
      case 1:
        return {a - dx, b + dy};
      case 2:
        return {a + dx, b - dy};
      case 3:
        return {a - dx, b - dy};
      case 4:
        return {a + dy, b + dx};
      case 5:
        return {a - dy, b + dx};
      case 6:
        return {a + dy, b - dx};
      default:
        return {a - dy, b - dx};
    }
  };

  for (const PatternCell& anchor : pattern.anchors) {
    if (pattern.absolute) {
      bool here = false;
      Images images = anchor_images(anchor.x, anchor.y, grid.width, grid.height);
      for (int i = 0; i < images.count; ++i) {
        if (images.points[static_cast<std::size_t>(i)] == std::pair{a, b}) here = true;
      }
      if (!here) continue;
    }
    std::array<bool, 8> holds;
    holds.fill(true);
    int alive = 8;
    for (const PatternCell& cell : pattern.cells) {
      const int dx = cell.x - anchor.x, dy = cell.y - anchor.y;
      const int expected = cell.value * anchor.value * f;
      for (int o = 0; o < 8; ++o) {
        if (!holds[o]) continue;
        auto [x, y] = place(o, dx, dy);
        if (!grid.contains(x, y) || grid.at(x, y) != expected) {
          holds[o] = false;
          --alive;
        }
      }
      if (alive == 0) break;
    }
    for (int o = 0; o < 8; ++o) {
      if (!holds[o]) continue;
      PatternMatch m;
      for (const PatternCell& an : pattern.anchors) {
        auto [x, y] = place(o, an.x - anchor.x, an.y - anchor.y);
        m.stones.push_back(to_point(x, y));
      }
      for (const PatternCell& cell : pattern.cells) {
        auto [x, y] = place(o, cell.x - anchor.x, cell.y - anchor.y);
        m.cells.push_back(to_point(x, y));
      }
      matches.push_back(std::move(m));
    }
  }
  return matches;
}

std::optional<ShapeName> shape_of(const ShapeGrid& grid, Color player, std::optional<Point> move) {
  if (!move || !grid.contains(move->x, move->y)) {
    ShapeName n;
    n.name = "Pass";
    n.page = "Pass";
    return n;
  }
  const int x = move->x, y = move->y;
  if (grid.at(x, y) != 0) return std::nullopt;
  const std::int8_t c = player == Color::Black ? 1 : -1;
  const std::array<std::pair<int, int>, 4> around{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
  for (auto [nx, ny] : around) {
    if (!grid.contains(nx, ny) || grid.at(nx, ny) != -c) continue;
    const int libs = liberty_count(grid, to_point(nx, ny));
    if (libs == 2) return simple("Atari", "Atari", *move);
    if (libs == 1) return simple("Take", std::nullopt, *move);
  }
  ShapeGrid placed = grid;
  placed.cells[static_cast<std::size_t>(y * grid.width + x)] = c;
  if (liberty_count(placed, *move) == 0) return simple("Suicide", "Suicide", *move);
  int on_board = 0, own = 0;
  for (auto [nx, ny] : around) {
    if (!grid.contains(nx, ny)) continue;
    ++on_board;
    if (grid.at(nx, ny) == c) ++own;
  }
  if (own == on_board) return simple("Fill", std::nullopt, *move);
  if (own >= 2) return simple("Connect", std::nullopt, *move);
  for (const ShapePattern& pattern : patterns()) {
    auto matches = match_pattern(placed, *move, pattern);
    if (matches.empty()) continue;
    ShapeName n;
    n.name = std::string(pattern.name);
    if (pattern.page) n.page = std::string(*pattern.page);
    n.stones = std::move(matches.front().stones);
    n.cells = std::move(matches.front().cells);
    return n;
  }
  if (grid.width % 2 == 1 && grid.height % 2 == 1 && x == grid.width / 2 && y == grid.height / 2)
    return simple("Tengen", "Tengen", *move);
  for (Point p : side_star_points(grid.width, grid.height)) {
    if (p == *move) return simple("Hoshi", "StarPoint", *move);
  }
  return std::nullopt;
}

std::optional<ShapeName> name_move(const Board& board, Color player, std::optional<Point> move) {
  ShapeGrid grid = ShapeGrid::from_board(board);
  if (auto n = shape_of(grid, player, move)) return n;
  if (!move) return std::nullopt;
  const int h = std::min(static_cast<int>(board.width()) - move->x, move->x + 1);
  const int v = std::min(static_cast<int>(board.height()) - move->y, move->y + 1);
  const int lo = std::min(h, v), hi = std::max(h, v);
  if (lo > 6 || lo < 1) return std::nullopt;
  return simple(fmt::format("{}-{} Point", lo, hi), std::nullopt, *move);
}

}  // namespace tavro::game::shapes
