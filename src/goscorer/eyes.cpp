// Eyes: the potential-eye fill, the false-eye marks and the eye values.

#include <algorithm>
#include <cstdlib>

#include "goscorer/internal.h"

namespace tavro::goscorer::detail {

// Splits each region into potential eyes by flood fill. Living stones bound the fill, while dead
// stones and empty points are part of the eye. Along the way it links eyes and macrochains in both
// directions, which the connection search below walks.
void build_potential_eyes(State& s) {
  s.eye_id.assign(s.n, NONE);
  std::vector<std::uint8_t> visited(s.n, 0);
  std::vector<std::pair<int, int>> stack;  // (point, previous point)
  std::array<int, 4> nb{};
  for (int p = 0; p < s.n; ++p) {
    if (visited[p] || s.eye_id[p] != NONE || s.live_stone(p) || s.region_id[p] == NONE) continue;
    int e = static_cast<int>(s.eyes.size());
    Eye eye;
    eye.colour = s.regions[s.region_id[p]].colour;
    eye.region = s.region_id[p];
    s.eyes.push_back(std::move(eye));
    stack.clear();
    stack.emplace_back(p, NONE);
    while (!stack.empty()) {
      auto [q, r] = stack.back();
      stack.pop_back();
      if (visited[q]) continue;
      // Left unvisited on purpose: a point of another region must still be free to start or join
      // its own eye.
      if (s.region_id[q] != s.eyes[e].region) continue;
      int m = s.macro_id[q];
      if (m != NONE) {
        // Recorded before the living-stone test, since border stones end the fill just after. The
        // eye keeps the point it came from, and the macrochain keeps the point reached. Living
        // stones are never set as visited, so one stone can be recorded from several eye points.
        add_unique(s.eyes[e].sides.set_for(m), r);
        add_unique(s.macrochains[m].eye_sides.set_for(e), q);
      }
      if (s.live_stone(q)) continue;
      visited[q] = 1;
      s.eye_id[q] = e;
      s.eyes[e].potential_points.push_back(q);
      int k = s.neighbours(q, nb);
      // Pushed in reverse so that neighbours are popped in their natural order, which fixes the
      // order of the recorded points.
      for (int i = k - 1; i >= 0; --i) stack.emplace_back(nb[i], q);
    }
    s.regions[s.eyes[e].region].eyes.push_back(e);
  }
}

namespace {

// Stamped sets: a point or id is in the set when its stamp equals the current generation.
struct Stamps {
  std::vector<std::uint32_t> mark;
  std::uint32_t gen = 0;
  // Empties the set in constant time by moving to a new generation; memory is written only when
  // the size changes or the counter wraps.
  void reset(std::size_t size) {
    if (mark.size() != size) {
      mark.assign(size, 0);
      gen = 0;
    }
    // After a wrap old stamps could match again, so they are cleared and 0 is never used as a
    // current generation.
    if (++gen == 0) {
      std::fill(mark.begin(), mark.end(), 0);
      gen = 1;
    }
  }
  bool has(int i) const { return mark[i] == gen; }
  bool add(int i) {
    if (mark[i] == gen) return false;
    mark[i] = gen;
    return true;
  }
};

// One false-eye test: can the macrochains around point t of eye E be shown connected?
struct ConnectionTest {
  const State& s;
  int tested_eye;
  int t;
  int n;
  // Set a holds the points next to t reached so far, b the macrochains entered, c the other eyes
  // entered, and d the points of the tested eye already flooded. Set real holds the eye's real
  // points and is filled by the caller once per eye, so start() leaves it alone.
  Stamps a, b, c, d, reached, real;
  int a_count = 0;
  std::vector<int> work;
  std::vector<int> reached_list;

  ConnectionTest(const State& state) : s(state) {}

  void start(int eye, int point, int needed) {
    tested_eye = eye;
    t = point;
    n = needed;
    a.reset(s.n);
    b.reset(s.macrochains.size());
    c.reset(s.eyes.size());
    d.reset(s.n);
    // With t already in d, no flood can pass through it: a connection has to be found around the
    // tested point.
    d.add(t);
    a_count = 0;
  }

  // Counts distinct points next to t and reports when the needed number is reached. Repeats don't
  // raise the count.
  bool add_a(int p) {
    if (s.adjacent(p, t) && a.add(p)) ++a_count;
    return a_count >= n;
  }

  // Depth-first walk over macrochains and the eyes they border. It succeeds once enough neighbours
  // of t are reached, a real point of the tested eye is reached while that eye has value, or
  // another eye with value is met. False means this branch is exhausted; sets b, c and d keep
  // their marks across the recursion, so it ends.
  bool search(int m) {
    if (!b.add(m)) return false;
    const Eye& E = s.eyes[tested_eye];
    // The side lists are not changed during the pass, so iterating by index is stable.
    const auto& sides = s.macrochains[m].eye_sides.entries;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      int e = sides[i].first;
      if (c.has(e)) continue;
      if (e == tested_eye) {
        bool done = false;
        // add_a stands left of the || so that it runs for each point; the other way round,
        // counting would stop at the first success.
        for (int p : sides[i].second) done = add_a(p) || done;
        if (done) return true;
        const std::vector<int>* side = E.sides.find(m);
        if (side == nullptr)
          std::abort();  // a macrochain bordering an eye is among the eye's neighbors
        reached.reset(s.n);
        reached_list.clear();
        // Floods the tested eye from the points beside this macrochain. The tested eye is never
        // put into c, because different macrochains may enter separate parts of it, divided by t.
        work.assign(side->begin(), side->end());
        std::size_t head = 0;
        while (head < work.size()) {
          int p = work[head++];
          if (p < 0 || d.has(p) || reached.has(p)) continue;
          if (s.eye_id[p] != tested_eye) continue;
          reached.add(p);
          reached_list.push_back(p);
          std::array<int, 4> nb{};
          int k = s.neighbours(p, nb);
          for (int j = 0; j < k; ++j) work.push_back(nb[j]);
        }
        if (reached_list.empty()) continue;
        // Claimed before the recursion, so a later macrochain doesn't flood the same part again.
        for (int p : reached_list) d.add(p);
        if (E.value != 0) {
          for (int p : reached_list) {
            if (real.has(p)) return true;
          }
        }
        done = false;
        for (int p : reached_list) done = add_a(p) || done;
        if (done) return true;
        // Copy: the recursion below reuses reached_list.
        std::vector<int> here = reached_list;
        // Goes on to the macrochains bordering the part just flooded; those that touch only a part
        // beyond t are not followed from here.
        for (const auto& [m2, pts] : E.sides.entries) {
          bool touches = false;
          for (int p : pts) {
            if (std::find(here.begin(), here.end(), p) != here.end()) {
              touches = true;
              break;
            }
          }
          if (touches && search(m2)) return true;
        }
      } else {
        c.add(e);
        // An eye that already has value ends the search. One without value still serves as a link
        // to the other macrochains around it.
        if (s.eyes[e].value != 0) return true;
        for (const auto& entry : s.eyes[e].sides.entries) {
          if (search(entry.first)) return true;
        }
      }
    }
    return false;
  }
};

}  // namespace

// Marks a border point as false when the search fails from at least one macrochain beside it. It
// reads the values and real points stored in the eyes, and as it writes only to marks, the order
// of the eyes doesn't affect the result.
void mark_false_eyes(const State& s, std::vector<std::uint8_t>& marks) {
  marks.assign(s.n, 0);
  ConnectionTest test(s);
  std::array<int, 4> nb{};
  for (std::size_t e = 0; e < s.eyes.size(); ++e) {
    const Eye& E = s.eyes[e];
    test.real.reset(s.n);
    for (int p : E.real_points) test.real.add(p);
    for (const auto& [m, points] : E.sides.entries) {
      for (int t : points) {
        int k = s.neighbours(t, nb);
        // Neighbours in the eye decide whether t is tested at all, while neighbours in the region,
        // stones included, set how many must be reached. With one eye point and two region stones
        // beside t, the search needs 3.
        int inside = 0, in_region = 0;
        for (int i = 0; i < k; ++i) {
          if (s.eye_id[nb[i]] == static_cast<int>(e)) ++inside;
          if (s.region_id[nb[i]] == E.region) ++in_region;
        }
        // A point with two or more neighbours inside the eye is never marked as false.
        if (inside > 1) continue;
        test.start(static_cast<int>(e), t, in_region);
        if (!test.search(m)) marks[t] = 1;
      }
    }
  }
}

namespace {

struct EyePoint {
  std::array<int, 4> adjacent{};
  int adjacent_count = 0;
  std::array<int, 4> adjacent_real{};
  int real_count = 0;
  // The counters describe direct neighbours: empty real points, empty points marked false, and
  // opposing stones marked false. The cost and the heavy flag are derived from them in value_of.
  std::uint32_t empty_real = 0;
  std::uint32_t empty_false = 0;
  std::uint32_t opponent_false = 0;
  std::uint32_t cost = 0;
  bool heavy = false;
};

struct EyeValuer {
  State& s;
  // Between eyes each slot must be NONE and each in_set and seen flag 0. The methods undo only
  // what they touched, so the arrays aren't cleared in full for every eye.
  std::vector<int> slot;  // point -> index into table, NONE outside R
  std::vector<EyePoint> table;
  std::vector<int> points;  // R
  std::vector<std::uint8_t> in_set;
  std::vector<std::uint8_t> seen;
  std::vector<int> stack;

  explicit EyeValuer(State& state)
      : s(state), slot(state.n, NONE), in_set(state.n, 0), seen(state.n, 0) {}

  bool opp_stone(int p, std::uint8_t o) const { return s.stones[p] == o; }

  // An empty point is playable unless each neighbour is a stone of colour o whose chain has at
  // least two liberties. Occupied points never are.
  bool playable(int p, std::uint8_t o) const {
    if (s.stones[p] != 0) return false;
    std::array<int, 4> nb{};
    int k = s.neighbours(p, nb);
    for (int i = 0; i < k; ++i) {
      int q = nb[i];
      if (!opp_stone(q, o)) return true;
      if (s.chains[s.chain_id[q]].liberties.size() < 2) return true;
    }
    return false;
  }

  // Pieces of `set` (flagged in in_set) as lists of points; clears the flags it used.
  template <typename OnPiece>
  int pieces(const std::vector<int>& set, OnPiece&& on_piece) {
    // Only seen is reset here; the in_set flags stay as they were, and callers set and clear them.
    // Points of the set with a lowered flag are skipped, which is how callers take a point out
    // without rebuilding the list.
    int count = 0;
    std::vector<int> piece;
    for (int p : set) seen[p] = 0;
    std::array<int, 4> nb{};
    for (int p : set) {
      if (!in_set[p] || seen[p]) continue;
      ++count;
      piece.clear();
      stack.clear();
      stack.push_back(p);
      seen[p] = 1;
      while (!stack.empty()) {
        int q = stack.back();
        stack.pop_back();
        piece.push_back(q);
        int k = s.neighbours(q, nb);
        for (int i = 0; i < k; ++i) {
          int r = nb[i];
          if (in_set[r] && !seen[r]) {
            seen[r] = 1;
            stack.push_back(r);
          }
        }
      }
      on_piece(piece);
    }
    for (int p : set) seen[p] = 0;
    return count;
  }

  // Pieces of R without the points in `removed`.
  template <typename OnPiece>
  int pieces_without(std::initializer_list<int> removed, OnPiece&& on_piece) {
    for (int p : points) in_set[p] = 1;
    for (int p : removed) in_set[p] = 0;
    int count = pieces(points, on_piece);
    for (int p : points) in_set[p] = 0;
    return count;
  }

  // Values one eye from its unmarked points, called R. It stores them as real_points for the
  // false-eye test, fills the table in two passes, and leaves the rules to compute(). It reads
  // false_first, so those marks must be set beforehand.
  std::uint32_t value_of(Eye& eye) {
    std::uint8_t c = eye.colour;
    std::uint8_t o = opponent(c);
    const auto& marked = s.false_first;

    points.clear();
    for (int p : eye.potential_points) {
      if (!marked[p]) points.push_back(p);
    }
    eye.real_points = points;
    table.assign(points.size(), EyePoint{});
    for (std::size_t i = 0; i < points.size(); ++i) slot[points[i]] = static_cast<int>(i);

    for (std::size_t i = 0; i < points.size(); ++i) {
      int p = points[i];
      EyePoint& ep = table[i];
      ep.adjacent_count = s.neighbours(p, ep.adjacent);
      for (int j = 0; j < ep.adjacent_count; ++j) {
        int q = ep.adjacent[j];
        bool real = slot[q] != NONE;
        if (real) ep.adjacent_real[ep.real_count++] = q;
        if (s.stones[q] == 0 && real) ++ep.empty_real;
        if (s.stones[q] == 0 && marked[q]) ++ep.empty_false;
        if (opp_stone(q, o) && marked[q]) ++ep.opponent_false;
      }
      // An opposing stone is heavy with at least one marked opposing stone, or at least two marked
      // empty points, beside it.
      ep.heavy = opp_stone(p, o) && (ep.opponent_false > 0 || ep.empty_false > 1);
    }
    // A separate pass, because the cost of a point reads the heavy flag and false counts of its
    // neighbours, which must all be final.
    for (std::size_t i = 0; i < points.size(); ++i) {
      EyePoint& ep = table[i];
      // Adds up what the neighbours cost. The 1000 puts a point beyond the "below 2" limits at
      // once: an empty neighbour outside R and a marked opposing stone give 1 + 1000 = 1001.
      // Stones of the eye's own colour add nothing.
      std::uint32_t cost = 0;
      for (int j = 0; j < ep.adjacent_count; ++j) {
        int q = ep.adjacent[j];
        int qs = slot[q];
        if (s.stones[q] == 0) {
          if (qs == NONE)
            cost += 1;
          else
            cost += table[qs].opponent_false > 0 ? 1 : 0;
        } else if (opp_stone(q, o)) {
          if (marked[q])
            cost += 1000;
          else if (qs != NONE)
            cost += table[qs].heavy ? 1000 : (table[qs].empty_false > 0 ? 1 : 0);
        }
      }
      ep.cost = cost;
    }
    auto at = [&](int p) -> EyePoint& {
      int i = slot[p];
      if (i == NONE) std::abort();  // a real point: no entry found for key
      return table[i];
    };

    std::uint32_t result = compute(eye, c, o, at);
    // The next eye takes any slot other than NONE as a point of its own R, so these must be
    // restored.
    for (int p : points) slot[p] = NONE;
    return result;
  }

  template <typename At>
  std::uint32_t compute(Eye& eye, std::uint8_t c, std::uint8_t o, At&& at) {
    (void)c;
    // The size and interior rules do not depend on the splitting moves or the dead stones, and
    // whenever they give 2 the eye is worth 2 whatever those say; trying them first spares
    // large territories the quadratic split search.
    if (size_gives_two(o, at) || interior_gives_two(at)) return 2;
    std::uint32_t v = 0;
    for (int p : points) {
      // One point with cost 0 or 1 is enough for a value of 1.
      if (at(p).cost < 2) {
        v = 1;
        break;
      }
    }
    v = std::max(v, splitting_value(o, at));
    if (v >= 2) return 2;
    // Dead stones.
    int dead_inside = 0;
    for (int p : points) {
      if (opp_stone(p, o) && s.dead[p]) ++dead_inside;
    }
    // Eight dead stones settle the value at 2; five to seven only lift a 0 to 1.
    if (dead_inside >= 8) return 2;
    if (dead_inside >= 5 && v == 0) v = 1;
    if (v >= 2) return 2;
    if (two_point_split_gives_two(o, at) || dead_shapes_give_two(eye, o)) return 2;
    return v;
  }

  // 7.1: size.
  template <typename At>
  bool size_gives_two(std::uint8_t o, At&& at) {
    // Starts from the number of points and takes off one for a nonzero cost, another for a cost of
    // 2 or more, and another for an opposing stone with two real neighbours. Seven empty points at
    // cost 0 pass with 7; if two of them cost 1, the 5 left don't.
    long long a = static_cast<long long>(points.size());
    for (int p : points) {
      const EyePoint& ep = at(p);
      if (ep.cost != 0) --a;
      if (ep.cost >= 2) --a;
      if (opp_stone(p, o) && ep.real_count >= 2) --a;
    }
    return a > 5;
  }

  // 7.2: interior.
  template <typename At>
  bool interior_gives_two(At&& at) {
    // An empty point with three real neighbours counts once, with four twice. An empty 3x3 block
    // gives 2 for the centre and 1 for each side point, 6 in all, which passes.
    int b = 0;
    for (int p : points) {
      if (s.stones[p] != 0) continue;
      const EyePoint& ep = at(p);
      if (ep.real_count == 4) ++b;
      if (ep.real_count >= 3) ++b;
    }
    return b > 5;
  }

  // Splitting moves: the most cheap pieces one opponent move leaves (2 as soon as it is 2).
  template <typename At>
  std::uint32_t splitting_value(std::uint8_t o, At&& at) {
    std::uint32_t v = 0;
    for (int p : points) {
      if (!playable(p, o)) continue;
      // Neighbours of such a point carry a cost of 1 on its account, so a piece may qualify with
      // cost 1 once the point is removed.
      bool lenient = at(p).opponent_false == 1;
      std::uint32_t good = 0;
      int count = pieces_without({p}, [&](const std::vector<int>& piece) {
        for (int q : piece) {
          std::uint32_t cost = at(q).cost;
          if (cost == 0 || (lenient && cost == 1)) {
            ++good;
            break;
          }
        }
      });
      // If the move leaves a single piece it has split nothing, so a good piece counts only when
      // there are at least two.
      if (count >= 2) v = std::max(v, good);
      if (v >= 2) return 2;
    }
    return v;
  }

  // 7.3: two-point splits.
  template <typename At>
  bool two_point_split_gives_two(std::uint8_t o, At&& at) {
    for (int p : points) {
      if (s.stones[p] != 0) continue;
      int y = s.y_of(p), x = s.x_of(p);
      // The first point may not lie on the edge of the board; the second may.
      if (y == 0 || y == s.ys - 1 || x == 0 || x == s.xs - 1) continue;
      const EyePoint& ep = at(p);
      if (!playable(p, o) || ep.cost > 1 || ep.real_count < 3) continue;
      for (int j = 0; j < ep.real_count; ++j) {
        int q = ep.adjacent_real[j];
        const EyePoint& eq = at(q);
        if (eq.real_count < 3 || eq.cost > 1) continue;
        bool q_empty = s.stones[q] == 0;
        // If the second point holds a stone, it needs at least two empty real neighbours, and the
        // final test below is stricter too.
        if (!q_empty && eq.empty_real < 2) continue;
        int z1 = 0, z2 = 0;
        int count = pieces_without({p, q}, [&](const std::vector<int>& piece) {
          int zeros = 0;
          for (int r : piece) {
            if (at(r).cost == 0) ++zeros;
          }
          if (zeros >= 1) ++z1;
          if (zeros >= 2) ++z2;
        });
        // Two pieces need a point of cost 0 and one of them needs two such points. With a stone on
        // the second point, two pieces need two each.
        if (count >= 2 && z1 >= 2 && z2 >= 1 && (q_empty || z2 >= 2)) return true;
      }
    }
    return false;
  }

  // 7.4: shapes of dead stones.
  bool dead_shapes_give_two(const Eye& eye, std::uint8_t o) {
    // Scores the shape formed by the dead stones and the points that aren't playable. As one
    // unplayable point may be left out, each such choice is tried, and all must reach 2.
    std::vector<int> dead_set, not_playable;
    for (int p : points) {
      if (opp_stone(p, o) && s.dead[p])
        dead_set.push_back(p);
      else if (!playable(p, o))
        not_playable.push_back(p);
    }
    if (dead_set.empty()) return false;
    long long f = 0;
    for (int p : eye.potential_points) {
      // Taken from the potential points, because marked points are no longer in R.
      if (opp_stone(p, o) && s.false_first[p]) ++f;
    }
    bool all = true;
    // Runs one step past the end: that last round has no candidate and keeps the whole shape.
    for (std::size_t ci = 0; ci <= not_playable.size() && all; ++ci) {
      int candidate = ci < not_playable.size() ? not_playable[ci] : NONE;
      std::vector<int> e = dead_set;
      for (int p : not_playable) {
        if (p != candidate) e.push_back(p);
      }
      for (int p : e) in_set[p] = 1;
      long long pieces_count = pieces(e, [](const std::vector<int>&) {});
      long long k = 0, j = 0;
      for (int t : e) {
        // Lowering the flag takes the point out of the shape while it stays in the list. If the
        // number of pieces rises, the point is a cut point and counts in k; otherwise it counts in
        // j when three neighbours are inside.
        in_set[t] = 0;
        long long without = pieces(e, [](const std::vector<int>&) {});
        in_set[t] = 1;
        if (without > pieces_count) {
          ++k;
          continue;
        }
        std::array<int, 4> nb{};
        int kk = s.neighbours(t, nb);
        int inside = 0;
        for (int i = 0; i < kk; ++i) inside += in_set[nb[i]] ? 1 : 0;
        if (inside >= 3) ++j;
      }
      long long g = e.size() >= 7 ? 1 : 0;
      for (int p : e) in_set[p] = 0;
      // With no marked stones, a row of three has one piece and one cut point: 1 + 1 / 2 = 1, too
      // little. A row of four has two cut points and reaches 1 + 2 / 2 = 2.
      long long sc = pieces_count - f + (k + j + g) / 2;
      if (sc < 2) all = false;
    }
    return all;
  }
};

}  // namespace

// Sets real_points and value of each eye, the two fields mark_false_eyes reads. One valuer serves
// all eyes, so its board-sized arrays are allocated once.
void value_eyes(State& s) {
  EyeValuer valuer(s);
  for (Eye& eye : s.eyes) {
    eye.value = std::min<std::uint32_t>(valuer.value_of(eye), 2);
  }
}

}  // namespace tavro::goscorer::detail
