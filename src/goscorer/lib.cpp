// The two entries of the scorer and the assembly of the per-point answer.

#include <cstdlib>

#include "goscorer/goscorer.h"
#include "goscorer/internal.h"

namespace tavro::goscorer {

// Checks the two input grids, runs the passes over one State built for that call, and turns its
// flat arrays back into rows of answers. Area counting needs just the two fills that ignore
// connection blocks, while territory counting runs the whole pass list and then combines regions,
// chains, eye values and false-eye marks for each point. Validation has to come before load, which
// indexes the dead grid by the shape of the stones grid.
std::string_view to_string(ScoreError error) {
  switch (error) {
    case ScoreError::Empty:
      return "Empty";
    case ScoreError::RaggedRows:
      return "RaggedRows";
    case ScoreError::SizeMismatch:
      return "SizeMismatch";
  }
  return "ScoreError";
}

namespace {

using namespace detail;

// The empty test must come first, since the width is read from stones[0]. Rows of width 0 pass and
// give n = 0.
std::expected<void, ScoreError> validate(const StoneGrid& stones, const DeadGrid& dead) {
  if (stones.empty()) return std::unexpected(ScoreError::Empty);
  std::size_t xs = stones[0].size();
  for (const auto& row : stones) {
    if (row.size() != xs) return std::unexpected(ScoreError::RaggedRows);
  }
  if (dead.size() != stones.size()) return std::unexpected(ScoreError::SizeMismatch);
  for (const auto& row : dead) {
    if (row.size() != xs) return std::unexpected(ScoreError::SizeMismatch);
  }
  return {};
}

template <typename T>
std::vector<std::vector<T>> rows_of(const State& s, const std::vector<T>& flat, std::size_t rows) {
  std::vector<std::vector<T>> out(rows);
  for (int y = 0; y < s.ys; ++y) {
    out[y].assign(flat.begin() + y * s.xs, flat.begin() + (y + 1) * s.xs);
  }
  return out;
}

}  // namespace

// Later passes read what earlier ones left: blocks limit reach, reach decides regions, and chains
// copy region ids. The second marking runs after value_eyes, so it works on a state whose eyes are
// already valued.
void detail::run_passes(State& s) {
  mark_connection_blocks(s);
  reach_fill(s, 1, nullptr, s.strict_reach[1]);
  reach_fill(s, 2, nullptr, s.strict_reach[2]);
  reach_fill(s, 1, &s.blocks, s.reach[1]);
  reach_fill(s, 2, &s.blocks, s.reach[2]);
  build_regions(s);
  build_chains(s);
  build_macrochains(s);
  build_potential_eyes(s);
  mark_false_eyes(s, s.false_first);
  value_eyes(s);
  mark_false_eyes(s, s.false_second);
}

std::expected<OwnerGrid, ScoreError> area_owners(const StoneGrid& stones, const DeadGrid& dead) {
  if (auto ok = validate(stones, dead); !ok) return std::unexpected(ok.error());
  State s;
  load(s, stones, dead);
  reach_fill(s, 1, nullptr, s.strict_reach[1]);
  reach_fill(s, 2, nullptr, s.strict_reach[2]);
  std::vector<std::uint8_t> owners(s.n, 0);
  for (int p = 0; p < s.n; ++p) {
    bool b = s.strict_reach[1][p] != 0, w = s.strict_reach[2][p] != 0;
    owners[p] = (b && !w) ? 1 : ((w && !b) ? 2 : 0);
  }
  return rows_of(s, owners, stones.size());
}

std::expected<ScoreGrid, ScoreError> score(const StoneGrid& stones, const DeadGrid& dead,
                                           bool score_false_eyes) {
  if (auto ok = validate(stones, dead); !ok) return std::unexpected(ok.error());
  State s;
  load(s, stones, dead);
  run_passes(s);

  // Points next to a dead stone that carries the second-pass mark, by that stone's colour.
  std::vector<std::uint8_t> near_dead[3] = {
      {}, std::vector<std::uint8_t>(s.n, 0), std::vector<std::uint8_t>(s.n, 0)};
  std::array<int, 4> nb{};
  for (int p = 0; p < s.n; ++p) {
    if (!s.false_second[p] || !s.dead[p]) continue;
    std::uint8_t colour = s.stones[p];
    if (colour != 1 && colour != 2) continue;
    int k = s.neighbours(p, nb);
    for (int i = 0; i < k; ++i) near_dead[colour][nb[i]] = 1;
  }

  std::vector<PointScore> flat(s.n);
  for (int p = 0; p < s.n; ++p) {
    PointScore& out = flat[p];
    int r = s.region_id[p];
    if (r == NONE) {
      out.outside_regions = true;
      continue;
    }
    const Region& region = s.regions[r];
    std::uint8_t c = region.colour;
    std::uint8_t opp = opponent(c);
    std::uint32_t total = 0;
    for (int e : region.eyes) total += s.eyes[e].value;
    // Two eyes of value 1 total 2 and leave seki_colour at 0; a lone eye of value 1 totals 1,
    // which denies territory to the whole region.
    if (region.eyes.empty() || total < 2) out.seki_colour = c;
    out.false_eye = s.false_first[p] != 0;
    out.unscorable = s.false_second[p] != 0;
    if ((s.stones[p] == 0 || s.dead[p]) && near_dead[opp][p]) out.unscorable = true;
    out.eye_value = s.eye_id[p] == NONE ? 0 : s.eyes[s.eye_id[p]].value;
    if (s.chain_id[p] == NONE) std::abort();  // every point is in a chain
    // Regions come from fills that stop at blocks, so the opponent may still reach p once blocks
    // are ignored; strict_reach catches that. The chain test drops an empty area that spills out
    // of the region.
    bool denied = s.live(p, c) || out.seki_colour != 0 || (out.unscorable && !score_false_eyes) ||
                  s.chains[s.chain_id[p]].region != r || s.strict_reach[opp][p];
    if (!denied) out.owner = c;
  }
  return rows_of(s, flat, stones.size());
}

}  // namespace tavro::goscorer
