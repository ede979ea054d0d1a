#pragma once
// ui/windows/count/count_window.h: the Count window, drawn after the areas while the Count tool is
// in hand and the position can be counted: the count's result beside the tool shelf's Count button,
// the counting chosen over the rules' own, and the buttons of the count. The buttons' commands and
// the choice go to the App; closing the window puts the tool down (the tool before Count comes
// back).
//
// Not here: what the window shows and its body (ui/board_panels/count_rules.h, count_window.h),
// the count itself (app/core/count_score.h).
//
//   count::draw(ui, app.view(), sink);
#include "app/core/command.h"
#include "app/core/view.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::count {

void draw(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands);

}  // namespace tavro::ui::windows::count
