#pragma once
// ui/fields/number_box.h: a one-line number box in the interface language's notation ("6,5" in
// German): typed values are read in it when the box is left or Enter is pressed, and the Up and
// Down arrows step the value. A box given a drag speed also follows the pointer dragged across it
// with the button held (a press that does not move still opens it for typing). Values stay finite
// and within the box's bounds.
//
// Not here: reading and writing numbers in a language's notation (i18n), what a value means (its
// form).
//
//   double komi = form.komi;
//   if (number_box::show(ui, "##komi", tr("files-new-komi"), komi, spec)) form.komi = komi;
#include <functional>
#include <string_view>

#include "app/forms/komi.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::fields::number_box {

// The komi box's drag: a tenth of a point per point, landing on the rules' grid.
inline constexpr double KOMI_DRAG_SPEED = 0.1;

struct Spec {
  double min = 0;
  double max = 0;
  int decimals = 0;
  // The value a step up (or down) gives from `before`; ±1 when empty.
  std::function<double(double before, bool up)> step;
  float width = 90.0F;
  // The change per point the pointer is dragged to the right (left: down); 0: the box is not
  // dragged.
  double drag_speed = 0;
  // Where a drag from `start` that has reached `dragged` puts the value; empty: at `dragged`
  // (rounded to the box's decimals).
  std::function<double(double start, double dragged)> land;
};

// True when the value changed this frame; `how` says whether it was typed or stepped.
bool show(toolkit::Context& ui, std::string_view id, std::string_view label, double& value,
          const Spec& spec, app::forms::komi::Change* how = nullptr);

// The text the box shows for a value.
std::string text_of(double value, int decimals);

}  // namespace tavro::ui::fields::number_box
