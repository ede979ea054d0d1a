#pragma once
// ui/widgets/candidate_text_grid.h: the seven candidate text slots as rows of a two-column grid,
// a label and a combo box of figures each. The caller owns the grid (an ImGui table of two
// columns); the rows are added to it. The help's board chapter draws it over the example's own
// copy, so its boxes change only the example.
//
//   if (ImGui::BeginTable("slots", 2)) {
//     if (panels::candidate_text_slots(ui, example)) repaint_example();
//     ImGui::EndTable();
//   }
#include "settings/settings.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::widgets {

// True when a box stored another figure this frame.
bool candidate_text_slots(toolkit::Context& ui, settings::CandidateText& text);

// The list of a slot's box: one entry per figure, the current one marked. True when another
// figure than the current one was clicked (and stored).
bool candidate_figure_list(toolkit::Context& ui, settings::CandidateText& text, std::size_t slot);

}  // namespace tavro::ui::widgets
