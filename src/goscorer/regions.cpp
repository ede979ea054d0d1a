// The grid passes before the eyes: connection blocks, reach, regions, chains and macrochains.
// Fills are depth-first with an explicit stack; neighbours are pushed in reverse so that they are
// visited up, down, left, right, as a recursive fill would.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "goscorer/internal.h"

namespace tavro::goscorer::detail {

namespace {

// Turns the input grids into flat arrays and groups the points step by step, each pass storing its
// result in the shared State. Small shapes first mark points that stop one colour's fill, and the
// reach fills then spread from live stones up to those points. Points reached by one colour alone
// form regions, equal neighbours form chains, and live chains that meet through points outside the
// regions form macrochains. The order is fixed, because regions read reach and blocks, chains read
// region ids, and macrochains read all but reach.
struct Pattern {
  std::array<std::string_view, 3> rows;
};

// Shapes at whose "@" the stones of one colour are as good as connected. A last row of "x" stands
// for the line beyond the board's edge.
constexpr std::array<Pattern, 6> PATTERNS{{
    {{"pp", "@e", "pe"}},
    {{"ep?", "e@e", "ep?"}},
    {{"pee", "e@p", "pee"}},
    {{"?e?", "p@p", "xxx"}},
    {{"pp", "@e", "xx"}},
    {{"ep?", "e@e", "xxx"}},
}};

// The board step for moving one pattern row (row_dy, row_dx) and one pattern column (col_dy,
// col_dx). Two choices of axis times two signs for each step give the eight rotations and
// reflections.
struct Orientation {
  int row_dy, row_dx, col_dy, col_dx;
};

constexpr std::array<Orientation, 8> ORIENTATIONS{{
    {+1, 0, 0, +1},
    {-1, 0, 0, +1},
    {+1, 0, 0, -1},
    {-1, 0, 0, -1},
    {0, +1, +1, 0},
    {0, -1, +1, 0},
    {0, +1, -1, 0},
    {0, -1, -1, 0},
}};

// Tests one pattern cell for the colour pla. An 'e' cell is one that does not stand against pla:
// empty, pla's live stone or the opponent's dead one, so a dead stone of pla fails it. The 'x' row
// must not get here, as it would abort.
bool cell_matches(const State& s, int p, char ch, std::uint8_t pla) {
  std::uint8_t opp = opponent(pla);
  std::uint8_t v = s.stones[p];
  bool d = s.dead[p] != 0;
  switch (ch) {
    case 'p':
      return v == pla && !d;
    case 'e':
      return v == 0 || (v == pla && !d) || (v == opp && d);
    case '@':
      return v == 0;
    case '?':
      return true;
    default:
      std::abort();  // "pattern character": a defect of the table
  }
}

// A point can be pushed several times before it is popped, so visit must refuse points it has
// already taken; otherwise the fill would bounce between two neighbours without end.
template <typename Visit>
void dfs(const State& s, int start, std::vector<int>& stack, Visit&& visit) {
  // visit(p) returns true when the fill continues to p's neighbours.
  stack.clear();
  stack.push_back(start);
  std::array<int, 4> nb{};
  while (!stack.empty()) {
    int p = stack.back();
    stack.pop_back();
    if (!visit(p)) continue;
    int k = s.neighbours(p, nb);
    for (int i = k - 1; i >= 0; --i) stack.push_back(nb[i]);
  }
}

}  // namespace

// Sets the dimensions and the two input arrays; the per-point result arrays are sized by the
// passes that fill them.
void load(State& s, const StoneGrid& stones, const DeadGrid& dead) {
  s.ys = static_cast<int>(stones.size());
  s.xs = s.ys == 0 ? 0 : static_cast<int>(stones[0].size());
  s.n = s.ys * s.xs;
  s.stones.resize(s.n);
  s.dead.resize(s.n);
  for (int y = 0; y < s.ys; ++y) {
    for (int x = 0; x < s.xs; ++x) {
      s.stones[y * s.xs + x] = stones[y][x];
      s.dead[y * s.xs + x] = dead[y][x] ? 1 : 0;
    }
  }
}

void mark_connection_blocks(State& s) {
  s.blocks.assign(s.n, 0);
  for (std::uint8_t pla = 1; pla <= 2; ++pla) {
    for (const auto& o : ORIENTATIONS) {
      for (const auto& pat : PATTERNS) {
        bool edge = pat.rows[2].find('x') != std::string_view::npos;
        int rows = edge ? 2 : 3;
        int cols = static_cast<int>(pat.rows[0].size());
        for (int oy = 0; oy < s.ys; ++oy) {
          for (int ox = 0; ox < s.xs; ++ox) {
            if (edge) {
              // An edge shape counts only where its second row lies on the border. With ys = 19
              // and rows = 2, a downward shape must start at oy = 17, so that its second row is
              // 18; an upward one must start at oy = 1.
              if (o.row_dy == 1 && oy != s.ys - rows) continue;
              if (o.row_dy == -1 && oy != rows - 1) continue;
              if (o.row_dx == 1 && ox != s.xs - rows) continue;
              if (o.row_dx == -1 && ox != rows - 1) continue;
            }
            // The shape is a rectangle along the axes, so if its origin and this opposite corner
            // are on the board, every cell between them is too.
            int fy = oy + (rows - 1) * o.row_dy + (cols - 1) * o.col_dy;
            int fx = ox + (rows - 1) * o.row_dx + (cols - 1) * o.col_dx;
            if (fy < 0 || fy >= s.ys || fx < 0 || fx >= s.xs) continue;
            int at = NONE;
            bool ok = true;
            for (int r = 0; r < rows && ok; ++r) {
              for (int c = 0; c < cols; ++c) {
                int y = oy + r * o.row_dy + c * o.col_dy;
                int x = ox + r * o.row_dx + c * o.col_dx;
                int p = y * s.xs + x;
                char ch = pat.rows[r][c];
                if (!cell_matches(s, p, ch, pla)) {
                  ok = false;
                  break;
                }
                if (ch == '@') at = p;
              }
            }
            if (!ok) continue;
            if (at == NONE) std::abort();  // "every pattern has an @"
            // The value is the colour that holds the connection, and it stops the other colour's
            // fills. White is scanned last, so a point matched for both colours ends as 2.
            s.blocks[at] = pla;
          }
        }
      }
    }
  }
}

void reach_fill(const State& s, std::uint8_t colour, const std::vector<std::uint8_t>* blocks,
                std::vector<std::uint8_t>& out) {
  out.assign(s.n, 0);
  std::uint8_t opp = opponent(colour);
  std::vector<int> stack;
  for (int p = 0; p < s.n; ++p) {
    if (!s.live(p, colour)) continue;
    dfs(s, p, stack, [&](int q) {
      if (out[q]) return false;
      if (s.live(q, opp)) return false;
      out[q] = 1;
      // A blocked point is itself marked as reached before the fill stops; just the points beyond
      // it are cut off from this path.
      if (blocks && (*blocks)[q] == opp) return false;
      return true;
    });
  }
}

void build_regions(State& s) {
  s.region_id.assign(s.n, NONE);
  std::vector<int> visited(s.n, NONE);  // stamped with the id of the region that visited
  std::vector<int> stack;
  auto fill = [&](int start, std::uint8_t c) {
    int r = static_cast<int>(s.regions.size());
    s.regions.push_back(Region{c, {}});
    std::uint8_t opp = opponent(c);
    dfs(s, start, stack, [&](int q) {
      // The fill also crosses points that both colours reach, which get no region id, so region_id
      // alone could not stop it from returning to them. Stamping with r avoids clearing visited
      // for each region.
      if (visited[q] == r || s.region_id[q] != NONE || s.live(q, opp)) return false;
      visited[q] = r;
      if (s.reach[c][q] && !s.reach[opp][q]) s.region_id[q] = r;
      return s.blocks[q] != opp;
    });
  };
  for (int p = 0; p < s.n; ++p) {
    // The two conditions exclude each other, and the start point meets the test for an id, so no
    // region is left without points.
    if (s.reach[1][p] && !s.reach[2][p] && s.region_id[p] == NONE) fill(p, 1);
    if (s.reach[2][p] && !s.reach[1][p] && s.region_id[p] == NONE) fill(p, 2);
  }
}

void build_chains(State& s) {
  s.chain_id.assign(s.n, NONE);
  std::vector<int> stack;
  for (int p = 0; p < s.n; ++p) {
    if (s.chain_id[p] != NONE) continue;
    int id = static_cast<int>(s.chains.size());
    // Empty areas form chains as well, with colour 0, and dead stones are kept apart from live
    // ones of the same colour.
    s.chains.push_back(Chain{s.region_id[p], {}, {}, s.dead[p] != 0, s.stones[p]});
    Chain& ch = s.chains.back();
    dfs(s, p, stack, [&](int q) {
      if (s.chain_id[q] != NONE) {
        if (s.stones[q] == 0 && s.chain_id[q] != id) ch.liberties.push_back(q);
        return false;
      }
      if (s.stones[q] != ch.colour || (s.dead[q] != 0) != ch.is_dead) {
        if (s.stones[q] == 0) ch.liberties.push_back(q);
        return false;
      }
      s.chain_id[q] = id;
      ch.points.push_back(q);
      // Once a single point differs, the region stays NONE for the rest of the fill.
      if (ch.region != NONE && s.region_id[q] != ch.region) ch.region = NONE;
      return true;
    });
    // An empty point touching several stones is recorded once per contact: 7, 3, 7 becomes 3, 7.
    std::sort(ch.liberties.begin(), ch.liberties.end());
    ch.liberties.erase(std::unique(ch.liberties.begin(), ch.liberties.end()), ch.liberties.end());
  }
}

void build_macrochains(State& s) {
  s.macro_id.assign(s.n, NONE);
  std::vector<int> stack;
  for (std::uint8_t c = 1; c <= 2; ++c) {
    std::uint8_t opp = opponent(c);
    std::vector<std::uint8_t> visited(s.n, 0);
    std::vector<std::uint8_t> taken(s.chains.size(), 0);
    // Chains already absorbed by an earlier macrochain are skipped through taken, so each live
    // chain gets one id.
    for (std::size_t id = 0; id < s.chains.size(); ++id) {
      const Chain& ch = s.chains[id];
      if (taken[id] || ch.colour != c || ch.is_dead) continue;
      int m = static_cast<int>(s.macrochains.size());
      s.macrochains.push_back(Macrochain{});
      dfs(s, ch.points.front(), stack, [&](int q) {
        if (visited[q]) return false;
        visited[q] = 1;
        if (s.chain_id[q] == NONE) std::abort();  // every point is in a chain
        if (s.live(q, c)) {
          s.macro_id[q] = m;
          taken[s.chain_id[q]] = 1;
          return true;
        }
        // Stones join through neutral points but not through a region's empty points, so two
        // groups separated by their own territory stay apart. Live opposing stones lie in a region
        // of their own colour, so they stop the fill here too.
        if (s.region_id[q] != NONE) return false;
        return s.blocks[q] != opp;
      });
    }
  }
}

}  // namespace tavro::goscorer::detail
