#include "ui/toolkit/form_keys.h"

namespace tavro::ui::toolkit {

bool enter_pressed() {
  return is_key_pressed(key_index(NamedKey::Enter)) ||
         is_key_pressed(key_index(NamedKey::KeyPadEnter));
}

Vec4 style_vec(Color c) {
  const auto v = to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace tavro::ui::toolkit
