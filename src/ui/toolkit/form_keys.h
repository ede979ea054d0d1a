#pragma once
// ui/toolkit/form_keys.h: two small helpers the forms share: the Enter that ends a field, and a
// theme colour as a style colour.
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::toolkit {

// Whether Enter (either key) went down this frame.
[[nodiscard]] bool enter_pressed();
// A theme colour as a style colour.
[[nodiscard]] Vec4 style_vec(Color c);

}  // namespace tavro::ui::toolkit
