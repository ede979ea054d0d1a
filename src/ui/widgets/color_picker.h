#pragma once
// ui/widgets/color_picker.h: the one way the interface lets a user choose a colour — a popup
// under a swatch with a saturation and brightness square, a hue bar, red, green and blue boxes
// and a hex box with Copy. The colour is edited in place; each call says whether it changed.
//
//   auto swatch = ...;                               // the caller's swatch button
//   if (panels::color_picker_name(ui, swatch_id, picker, swatch.clicked, colour, labels)) ...

#include <functional>
#include <string>

#include "ui/toolkit/context.h"
#include "ui/widgets/color_model.h"

namespace tavro::ui::widgets {

// The picker's texts, in the interface language (the callers look them up).
struct PickerLabels {
  std::string name{};    // the popup
  std::string square{};  // the saturation and brightness square
  std::function<std::string(int saturation, int brightness)> square_value{};
  std::string hue{};
  std::string red_prefix = "R ", green_prefix = "G ", blue_prefix = "B ";
  std::string red_name{}, green_name{}, blue_name{};
  std::string hex = "Hex";
  std::string copy = "Copy";
  std::string copy_tooltip{};
};

// The picker's texts in the interface language in force, worded once a language on each thread
// (every swatch hands them over on every frame). The reference stays valid; a change of
// language rewords it on its next call.
const PickerLabels& picker_labels();

// The ids of the picker's state: ("hsv", picker) and ("hex", picker).
toolkit::Id picker_state_id(toolkit::Id picker);
toolkit::Id picker_hex_id(toolkit::Id picker);

// Shows the picker in a popup under the swatch drawn last; `toggle`: the swatch was clicked this
// frame (a second click closes it). True when the colour changed this frame.
bool color_picker_name(toolkit::Context& ui, toolkit::Id picker, bool toggle, color::Rgb& colour,
                       const PickerLabels& labels);
// The picker's four parts one above the other; true when the colour changed.
bool hsv_picker(toolkit::Context& ui, toolkit::Id picker, color::Rgb& colour,
                const PickerLabels& labels);
// The red, green and blue boxes; the hex row with its Copy button.
bool rgb_fields(toolkit::Context& ui, color::Rgb& colour, const PickerLabels& labels);
bool hex_field(toolkit::Context& ui, toolkit::Id picker, color::Rgb& colour,
               const PickerLabels& labels);

}  // namespace tavro::ui::widgets
