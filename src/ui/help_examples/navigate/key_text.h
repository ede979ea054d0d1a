#pragma once
// ui/help_examples/navigate/key_text.h: the plain text a command is reached by in the navigation
// figures' captions: the chord of its first binding, or its menu label when that binding has no
// key or it has none. One rule, the kit's, under the name the navigation chapter knows it by.
//
//   std::string key = navigate::key_or_label(context.keymap, Action::StepForward, context.mac);

#include "ui/help_examples/kit/boards.h"

namespace tavro::ui::help_examples::navigate {

inline constexpr auto& key_or_label = kit::key_text;

}  // namespace tavro::ui::help_examples::navigate
