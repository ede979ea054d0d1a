#include "review/classes.h"

#include <fmt/format.h>

namespace tavro::review {

MoveClasses MoveClasses::from_thresholds(std::vector<double> thresholds) {
  MoveClasses c;
  std::size_t n = thresholds.size();
  c.thresholds = std::move(thresholds);
  std::size_t named = n < 6 ? n : 6;
  for (std::size_t i = 0; i < named; ++i) c.names.emplace_back(BUILT_IN_CLASS_NAMES[i]);
  if (n >= 1 && n <= 5) c.names.back() = "Best";
  return c;
}

MoveClasses MoveClasses::defaults() { return from_thresholds({12.0, 6.0, 3.0, 1.5, 0.5, 0.0}); }

std::string MoveClasses::class_name(MoveClass index) const {
  if (index < names.size()) return names[index];
  return fmt::format("Class {}", index);
}

MoveClass MoveClasses::class_of(double loss) const {
  std::size_t n = thresholds.size();
  if (n <= 1) return 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (loss >= thresholds[i]) return i;
  }
  return n - 1;
}

}  // namespace tavro::review
