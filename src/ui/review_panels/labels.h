#pragma once
// ui/review_panels/labels.h: the words the review's panels, the board and the shape help share,
// without the toolkit: a player's line, a move class's name in force, a change in points with its
// sign, and a label cut to a width with an ellipsis.
//
// Not here: a panel's own texts and layouts (each panel's rules).
//
//   const auto label = review_panel::class_label(classes, classes.class_of(loss));
//   const std::string change = review_panel::signed_points(-loss);   // "+1.5"
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "review/classes.h"

namespace tavro::ui::review_panels {

struct PlayerLabel {
  std::optional<std::string> name;
  std::optional<std::string> rank;
  bool white = false;
};
// "report-player": the name (and rank) the record gives, else Black or White.
std::string player_line(const PlayerLabel& player);

// The built-in key of a class index ("blunder" … "best"; "extra" past 5).
std::string_view class_key(std::size_t index);
// The built-in name of a class in the interface language is settings_window::standard_class_name
// ("review-class-…"; "Class 7" for the seventh).
struct ClassLabel {
  std::string name;    // the name in force: the user's, else the built-in one
  std::string number;  // index + 1
  std::string key;     // "custom" when the user renamed the class
};
ClassLabel class_label(const review::MoveClasses& classes, std::size_t index);

// The signed points of a change (the mover's loss negated): "0.0" under 0.05, else "−" or "+".
std::string signed_points(double value);

// The longest start of `text` (whole code points) that with "…" measures at most `width`; the
// text itself when it fits, empty when not even the ellipsis does.
std::string fit_with_ellipsis(const std::string& text, float width,
                              const std::function<float(const std::string&)>& measure);

}  // namespace tavro::ui::review_panels
