#pragma once
// support/huge_records.h: SGF texts of a million nodes and more, made on the spot for the tests
// and the benchmarks of huge records.
//
//   main_line_record(1'000'000)        a main line of that many moves
//   branching_record(1'000'000, 100'000)  that many nodes with that many variations
//   deep_record(100'000)               a tree that deep, a variation at every tenth move
//
// Every move is legal: the board fills without a capture, then the players pass.
#include <cstddef>
#include <string>
#include <vector>

namespace tavro::testing {

// The i-th move of a line: the first 360 fill the board's points without a capture (Black on the
// even rows, White on the odd ones, column 18 left open), then the two pass in turn.
inline std::string nth_move(std::size_t i) {
  const bool black = i % 2 == 0;
  std::string out = black ? "B[" : "W[";
  if (i < 360) {
    const std::size_t k = i / 2;
    const std::size_t row = 2 * (k / 18) + (black ? 0 : 1);
    out += static_cast<char>('a' + k % 18);
    out += static_cast<char>('a' + row);
  }
  out += ']';
  return out;
}

// The j-th move of a variation that leaves the line after its i-th move: passes, the first of them
// by the player who did not move next on the line (so that it differs from the line's own move).
inline std::string nth_variation_move(std::size_t i, std::size_t j) {
  return (i + j) % 2 == 0 ? "B[]" : "W[]";
}

inline std::string main_line_record(std::size_t moves) {
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]";
  out.reserve(moves * 6 + 64);
  for (std::size_t i = 0; i < moves; ++i) out += ";" + nth_move(i);
  out += ")";
  return out;
}

// A main line with `branches` variations spread evenly along it, each as long as the nodes left
// over allow (`nodes` in all, the root included). The main line comes first at every fork: its
// group opens there and the variations follow, innermost first, once it has ended.
inline std::string branching_record(std::size_t nodes, std::size_t branches) {
  const std::size_t main = nodes / 2;
  const std::size_t each = (nodes - 1 - main + branches - 1) / branches;
  const std::size_t step = main / branches;
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]";
  out.reserve(nodes * 8 + 64);
  std::vector<std::size_t> forks;
  for (std::size_t i = 0; i < main; ++i) {
    out += ";" + nth_move(i);
    if (i % step == step / 2 && forks.size() < branches && i + 1 < main) {
      out += "(";
      forks.push_back(i);
    }
  }
  for (auto it = forks.rbegin(); it != forks.rend(); ++it) {
    out += ")(";
    for (std::size_t j = 0; j < each; ++j) out += ";" + nth_variation_move(*it, j);
    out += ")";
  }
  out += ")";
  return out;
}

// A tree `depth` nodes deep whose every tenth node has a short variation.
inline std::string deep_record(std::size_t depth) {
  return branching_record(2 * depth, depth / 10);
}

}  // namespace tavro::testing
