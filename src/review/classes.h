#pragma once
// review/classes.h: the move classes, a list of loss thresholds worst first, each with a name.
//   auto classes = MoveClasses::defaults();    // Blunder 12, Mistake 6, ... Best 0
//   MoveClass c = classes.class_of(4.0);       // 2, "Inaccuracy"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro::review {

// A class's index into a MoveClasses; 0 is the worst.
using MoveClass = std::size_t;

struct MoveClasses {
  std::vector<double> thresholds;  // points lost, worst class first
  std::vector<std::string> names;  // parallel to thresholds; may be shorter

  // Takes the thresholds unchanged; names are the built-in ones, the mildest of a short scheme
  // (1 to 5 thresholds) called "Best".
  static MoveClasses from_thresholds(std::vector<double> thresholds);
  // 12, 6, 3, 1.5, 0.5, 0: Blunder, Mistake, Inaccuracy, Minor, Good, Best.
  static MoveClasses defaults();
  // The scheme of the analysis settings: the stored thresholds (the defaults when none are
  // stored) and one name per class: the user's name when set, else the localized built-in name
  // (indices 0 to 5), else the localized numbered name, given index + 1.
  static MoveClasses from_settings(
      const std::optional<std::vector<double>>& thresholds,
      const std::vector<std::optional<std::string>>& class_names,
      const std::function<std::string(std::size_t index)>& built_in_name,
      const std::function<std::string(std::size_t number)>& numbered_name);

  // names[index], or "Class {index}" past the names.
  [[nodiscard]] std::string class_name(MoveClass index) const;
  // The first class whose threshold the loss reaches; the last class when none does. The last
  // threshold is never consulted; a scheme of at most one threshold puts everything in class 0.
  [[nodiscard]] MoveClass class_of(double loss) const;
  [[nodiscard]] std::size_t size() const { return thresholds.size(); }
};

inline constexpr const char* BUILT_IN_CLASS_NAMES[6] = {"Blunder", "Mistake", "Inaccuracy",
                                                        "Minor",   "Good",    "Best"};
inline constexpr const char* DEFAULT_CLASS_COLORS[6] = {"#d82d2d", "#e88c28", "#e2c828",
                                                        "#a0d56c", "#46aa50", "#1c968c"};

}  // namespace tavro::review
