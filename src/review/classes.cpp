/*
 * Builds the list of loss classes with their names and sorts a loss into one of them. Thresholds
 * and names share an index, which is also the class number, so the two lists must keep the same
 * order.
 */
#include "review/classes.h"

#include <fmt/format.h>

namespace tavro::review {

MoveClasses MoveClasses::from_thresholds(std::vector<double> thresholds) {
  MoveClasses c;
  std::size_t n = thresholds.size();
  c.thresholds = std::move(thresholds);
  std::size_t named = n < 6 ? n : 6;
  for (std::size_t i = 0; i < named; ++i) c.names.emplace_back(BUILT_IN_CLASS_NAMES[i]);
  // The last name given is overwritten: three thresholds read Blunder, Mistake, Best. With seven,
  // only six names exist and class_name supplies "Class 6".
  if (n >= 1 && n <= 5) c.names.back() = "Best";
  return c;
}

MoveClasses MoveClasses::defaults() { return from_thresholds({12.0, 6.0, 3.0, 1.5, 0.5, 0.0}); }

MoveClasses MoveClasses::from_settings(
    const std::optional<std::vector<double>>& thresholds,
    const std::vector<std::optional<std::string>>& class_names,
    const std::function<std::string(std::size_t index)>& built_in_name,
    const std::function<std::string(std::size_t number)>& numbered_name) {
  MoveClasses c;
  // A stored but empty list is kept as it is and gives no names; the defaults step in only when
  // nothing is stored.
  c.thresholds = thresholds ? *thresholds : defaults().thresholds;
  for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
    if (i < class_names.size() && class_names[i]) {
      c.names.push_back(*class_names[i]);
    } else if (i < 6) {
      c.names.push_back(built_in_name(i));
    } else {
      c.names.push_back(numbered_name(i + 1));
    }
  }
  return c;
}

std::string MoveClasses::class_name(MoveClass index) const {
  if (index < names.size()) return names[index];
  return fmt::format("Class {}", index);
}

MoveClass MoveClasses::class_of(double loss) const {
  std::size_t n = thresholds.size();
  if (n <= 1) return 0;
  // The first match is the worst class only if thresholds descend. With the defaults a loss of 0.2
  // reaches none of the first five and falls to class 5.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (loss >= thresholds[i]) return i;
  }
  return n - 1;
}

}  // namespace tavro::review
