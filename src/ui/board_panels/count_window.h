#pragma once
// ui/board_panels/count_window.h: the body of the Count window: the table of figures, the
// choice between territory and area counting, Guess dead stones, Clear and Set result, and the
// small print (the engine's status, the point under the pointer or the hint).
//
// Not here: its texts and rules (count_rules.h), carrying out what it asks (the App's count
// commands).
//
//   auto actions = count_tool::count_window(ui, view, app_choice, keymap.bindings);
#include <span>
#include <vector>

#include "app/board/count_state.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "ui/board_panels/count_rules.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::board_panels {

// Draws the body for one frame; the commands whose buttons were clicked, in drawing order.
std::vector<keymap::Action> count_window(toolkit::Context& ui, const CountView& view,
                                         app::board::CountChoice& choice,
                                         std::span<const keymap::KeyBinding> bindings);

}  // namespace tavro::ui::board_panels
