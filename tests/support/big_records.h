#pragma once
// support/big_records.h: the large records a user opens (made on the spot for the tests and the
// benchmarks of opening them).
//
//   commented_tree_record(300, 20, 20)  a 300-move main line with 20 side lines of 20 moves at
//                                       every move and a comment on every node (~120,000 nodes,
//                                       about 5 MB)
//   long_comment_record(10 << 20)       a short game whose root holds a comment that long
//   many_variations_record(1000)        1,000 variations of 10 moves from the root
//
// Every move is legal: the main line is app::testing::record_of_moves's (column 18 stays open),
// a side line starts on that column (the n-th on row n, the 20th with a pass) and goes on with
// passes.
#include <cstddef>
#include <string>

#include "support/huge_records.h"

namespace tavro::testing {

inline std::string side_line(std::size_t at, std::size_t which, std::size_t length, bool comments) {
  std::string out = "(";
  const bool black_first = at % 2 == 0;
  for (std::size_t j = 0; j < length; ++j) {
    const bool black = (j % 2 == 0) == black_first;
    out += black ? ";B[" : ";W[";
    if (j == 0 && which < 19) {
      out += 's';
      out += static_cast<char>('a' + which);
    }
    out += ']';
    if (comments) {
      out += "C[Side line ";
      out += std::to_string(which + 1);
      out += " at move ";
      out += std::to_string(at);
      out += ", its move ";
      out += std::to_string(j + 1);
      out += ".]";
    }
  }
  out += ")";
  return out;
}

// At every move of the main line (after it is played) `sides` side lines of `length` moves.
inline std::string commented_tree_record(std::size_t moves, std::size_t sides, std::size_t length) {
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]C[A reviewed game with its side lines.]";
  out.reserve(moves * sides * length * 48 + 64);
  // Each main-line node opens a group: its next move first, then the side lines; the groups close
  // at the end, innermost first.
  for (std::size_t i = 0; i < moves; ++i) {
    if (i > 0) out += "(";
    out += ";" + nth_move(i);
    out += "C[Move " + std::to_string(i + 1) + " of the main line, with a comment to read.]";
  }
  for (std::size_t i = moves; i-- > 0;) {
    for (std::size_t s = 0; s < sides; ++s) out += side_line(i + 1, s, length, true);
    if (i > 0) out += ")";
  }
  out += ")";
  return out;
}

inline std::string long_comment_record(std::size_t bytes, std::size_t moves = 50) {
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]C[";
  out.reserve(bytes + moves * 6 + 64);
  const std::string_view words = "a long comment in many words, line after line of it.\n";
  while (out.size() < bytes) out.append(words);
  out += "]";
  for (std::size_t i = 0; i < moves; ++i) out += ";" + nth_move(i);
  out += ")";
  return out;
}

inline std::string many_variations_record(std::size_t variations, std::size_t length = 10) {
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]";
  for (std::size_t v = 0; v < variations; ++v) {
    out += "(";
    // The first move: a point of its own for the first 361, then passes.
    const std::size_t p = v % 361;
    out += ";B[";
    if (v < 361) {
      out += static_cast<char>('a' + p % 19);
      out += static_cast<char>('a' + p / 19);
    }
    out += ']';
    for (std::size_t j = 1; j < length; ++j) out += j % 2 == 1 ? ";W[]" : ";B[]";
    out += ")";
  }
  out += ")";
  return out;
}

}  // namespace tavro::testing
