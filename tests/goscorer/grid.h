#pragma once
// Boards drawn as text for the scorer's tests: '.' empty, 'X' black, 'O' white, 'x' a dead black
// stone, 'o' a dead white stone, '+' an empty point carrying a dead mark.

#include <string>
#include <vector>

#include "goscorer/goscorer.h"

namespace tavro::goscorer::test {

struct Grids {
  StoneGrid stones;
  DeadGrid dead;
};

inline Grids grids(const std::vector<std::string>& rows) {
  Grids g;
  for (const auto& row : rows) {
    StoneRow s;
    DeadRow d;
    for (char c : row) {
      s.push_back(c == 'X' || c == 'x' ? 1 : (c == 'O' || c == 'o' ? 2 : 0));
      d.push_back(c == 'x' || c == 'o' || c == '+');
    }
    g.stones.push_back(s);
    g.dead.push_back(d);
  }
  return g;
}

// Owners as text: '.' none, 'B' black, 'W' white.
inline std::vector<std::string> owners_text(const ScoreGrid& grid) {
  std::vector<std::string> out;
  for (const auto& row : grid) {
    std::string s;
    for (const auto& p : row) s += p.owner == 1 ? 'B' : (p.owner == 2 ? 'W' : '.');
    out.push_back(s);
  }
  return out;
}

inline std::vector<std::string> owners_text(const OwnerGrid& grid) {
  std::vector<std::string> out;
  for (const auto& row : grid) {
    std::string s;
    for (auto v : row) s += v == 1 ? 'B' : (v == 2 ? 'W' : '.');
    out.push_back(s);
  }
  return out;
}

}  // namespace tavro::goscorer::test
