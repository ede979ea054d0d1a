#pragma once
// ui/windows/reanalyze_form/reanalyze_form.h: the Re-analyze Game window's body: the grid of its
// three rows (visits per move, only losses, the move range), the note and the start button. The
// window and the manual's live copy of it draw the same body; it answers with the request the
// button asked for and acts on nothing itself.
//
//   if (auto request = reanalyze::form_body(ui, form, last_move, engine_ready)) ...queue it
#include <cstdint>
#include <optional>

#include "app/forms/reanalyze.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::reanalyze_form {

// The three labelled rows of the form's grid, edited in place.
void form_rows(toolkit::Context& ui, app::forms::reanalyze::ReanalyzeState& form,
               std::uint32_t last_move);
// The button under the form: the request as the form stands, in the frame it is pressed in.
// Dimmed, with the reason beside it, while no engine takes work.
std::optional<app::forms::reanalyze::ReanalyzeRequest> start_button(
    toolkit::Context& ui, const app::forms::reanalyze::ReanalyzeState& form, bool engine_ready);
// The grid, the note and the button.
std::optional<app::forms::reanalyze::ReanalyzeRequest> form_body(
    toolkit::Context& ui, app::forms::reanalyze::ReanalyzeState& form, std::uint32_t last_move,
    bool engine_ready);

}  // namespace tavro::ui::windows::reanalyze_form
