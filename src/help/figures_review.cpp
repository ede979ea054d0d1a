// The search texts of the review chapter's figures.
#include "help/figures_review.h"

#include "help/figures.h"

namespace tavro::help::examples::review {

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 1:
      return {caption("help-review-scale-caption")};
    case 2:
      return {caption("help-review-walk-caption")};
    case 3:
      return {caption("help-review-only-caption")};
    case 4:
      return {caption("help-review-summary-caption")};
    case 5:
      return {caption("help-review-curve-caption"), caption("help-review-curve-axis-loss"),
              caption("help-review-curve-axis-accuracy")};
    // Catches figure 0 as well as numbers above 5, so the list is never empty. A new figure needs
    // its own case, or the search would find it by the caption of the numbers figure.
    default:
      return {caption("help-review-numbers-caption")};
  }
}

}  // namespace tavro::help::examples::review
