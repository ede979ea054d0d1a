#pragma once
// app/forms/komi.h: the komi box of the New Game and Game Info windows, without the GUI.
//
// The komi stays finite and within ±150. Its fraction is .5 under every rule set but New Zealand
// and Ing, where it is whole (the offset): dragging snaps to that grid, the arrow keys step from
// the value before the change to the next grid value up or down, and a typed value stays as typed.
//
//   double k = dialogs::komi::after_change(6.7, 6.8, dialogs::komi::Change::Stepped, rules); // 7.5
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/rules.h"
#include "i18n/language.h"

namespace tavro::app::forms::komi {

inline constexpr double LIMIT = 150.0;

// 0.5, or 0 under New Zealand and Ing rules.
double offset(const game::RuleSet& rules);
// Within ±150; a value that is not finite gives `fallback`.
double clamp(double komi, double fallback = 0.0);

enum class Change : std::uint8_t { Dragged, Stepped, Typed };
// The value after the box changed it from `before` to `after`, by `how`.
double after_change(double before, double after, Change how, const game::RuleSet& rules);

// A typed komi in the language's notation ("6,5" in German); none when it is not a finite
// number. A finite value beyond ±150 is clamped.
std::optional<double> read(const i18n::LanguageId& language, std::string_view typed);

}  // namespace tavro::app::forms::komi
