#pragma once
// goscorer/internal.h: the working state of one territory count, shared by the passes.
// Points are flat indexes y * xs + x; neighbours are always taken up, down, left, right.

#include <array>
#include <cstdint>
#include <vector>

#include "goscorer/goscorer.h"

namespace tavro::goscorer::detail {

inline constexpr int NONE = -1;

inline std::uint8_t opponent(std::uint8_t c) { return c == 1 ? 2 : (c == 2 ? 1 : 0); }

struct Region {
  std::uint8_t colour = 0;
  std::vector<int> eyes;
};

struct Chain {
  int region = NONE;  // present only while every point lies in that region
  std::vector<int> points;
  std::vector<int> liberties;  // deduplicated when the chain pass ends
  bool is_dead = false;
  std::uint8_t colour = 0;
};

// A list of (id, point set) pairs in the order of first contact.
struct SideList {
  std::vector<std::pair<int, std::vector<int>>> entries;

  std::vector<int>& set_for(int id) {
    for (auto& e : entries) {
      if (e.first == id) return e.second;
    }
    entries.emplace_back(id, std::vector<int>{});
    return entries.back().second;
  }
  const std::vector<int>* find(int id) const {
    for (const auto& e : entries) {
      if (e.first == id) return &e.second;
    }
    return nullptr;
  }
};

inline void add_unique(std::vector<int>& set, int p) {
  for (int q : set) {
    if (q == p) return;
  }
  set.push_back(p);
}

struct Macrochain {
  SideList eye_sides;  // eye id -> this macrochain's points touching it
};

struct Eye {
  std::uint8_t colour = 0;
  int region = NONE;
  SideList sides;  // macrochain id -> the eye's points touching it
  std::vector<int> potential_points;
  std::vector<int> real_points;
  std::uint32_t value = 0;
};

struct State {
  int ys = 0;
  int xs = 0;
  int n = 0;
  std::vector<std::uint8_t> stones;
  std::vector<std::uint8_t> dead;

  std::vector<std::uint8_t> blocks;
  std::vector<std::uint8_t> strict_reach[3];  // indexed by colour 1, 2
  std::vector<std::uint8_t> reach[3];
  std::vector<int> region_id;
  std::vector<int> chain_id;
  std::vector<int> macro_id;
  std::vector<int> eye_id;
  std::vector<std::uint8_t> false_first;
  std::vector<std::uint8_t> false_second;

  std::vector<Region> regions;
  std::vector<Chain> chains;
  std::vector<Macrochain> macrochains;
  std::vector<Eye> eyes;

  int y_of(int p) const { return p / xs; }
  int x_of(int p) const { return p % xs; }
  bool live(int p, std::uint8_t c) const { return stones[p] == c && !dead[p]; }
  bool live_stone(int p) const { return stones[p] != 0 && !dead[p]; }

  // Fills out with the on-board neighbours of p (up, down, left, right); returns how many.
  int neighbours(int p, std::array<int, 4>& out) const {
    int y = p / xs, x = p % xs, k = 0;
    if (y > 0) out[k++] = p - xs;
    if (y + 1 < ys) out[k++] = p + xs;
    if (x > 0) out[k++] = p - 1;
    if (x + 1 < xs) out[k++] = p + 1;
    return k;
  }
  bool adjacent(int a, int b) const {
    int ya = a / xs, xa = a % xs, yb = b / xs, xb = b % xs;
    return (ya == yb && (xa - xb == 1 || xb - xa == 1)) ||
           (xa == xb && (ya - yb == 1 || yb - ya == 1));
  }
};

// Fills the state's grids from validated input; n may be 0.
void load(State& s, const StoneGrid& stones, const DeadGrid& dead);

void mark_connection_blocks(State& s);
void reach_fill(const State& s, std::uint8_t colour, const std::vector<std::uint8_t>* blocks,
                std::vector<std::uint8_t>& out);
void build_regions(State& s);
void build_chains(State& s);
void build_macrochains(State& s);
void build_potential_eyes(State& s);
void mark_false_eyes(const State& s, std::vector<std::uint8_t>& marks);
void value_eyes(State& s);
// Passes 1 to 10 of the territory count, in order.
void run_passes(State& s);

}  // namespace tavro::goscorer::detail
