#pragma once
// ui/shell/dialog_rows.h: the rows of the questions and the small windows in the window
// pass: Replace this game?, Discard all analysis? and Replace your layout? (question_rows.cpp), New
// Game, Game Info, Re-analyze Game, Layouts and Credits (a file each).
#include "app/core/windows_registry.h"
#include "ui/shell/passes.h"

namespace tavro::shell::passes {

app::WindowResult replace_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult discard_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult standard_layout_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult new_game_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult game_info_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult reanalyze_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult layouts_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult credits_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult feedback_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult translate_row(FrameScope& scope, const app::WindowSpec& window);

}  // namespace tavro::shell::passes
