#pragma once
// help/figures_review.h: what the help search finds in the figures of the chapter on reading the
// review: each figure's caption, and for the accuracy curve the names of its two axes.
//
//   auto texts = help::examples::review::captions(5);   // the curve's caption and axis names
#include <cstdint>
#include <string>
#include <vector>

namespace tavro::help::examples::review {
// The texts of figure 1 to 5; those of figure 0 (the numbers figure) for any other number.
std::vector<std::string> captions(std::uint8_t number);
}  // namespace tavro::help::examples::review
