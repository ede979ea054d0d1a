#pragma once
// ui/fields/game_info_fields.h: the fields of the Game Info form, drawn in its window and in a
// Game Info area alike: the players, result, date, event, place, game name, komi and rules, then
// Apply and Revert. Both share the one form the App keeps.
//
// Not here: the form's logic and its commit (app/forms/game_info.h), the window and the area that
// show it.
//
//   if (auto edit = shell::game_info_fields(ui, form, app.game().info()))
//     commands.push(app::questions::ApplyGameInfo{*edit});
#include <optional>

#include "app/forms/game_info.h"
#include "game/command.h"
#include "game/game.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::fields {

// Draws into the current window; the edit of the frame Apply was pressed in. Revert loads the
// form from `info`.
std::optional<game::SetGameInfo> game_info_fields(toolkit::Context& ui,
                                                  app::forms::game_info::GameInfoForm& form,
                                                  const game::GameInfo& info);

}  // namespace tavro::ui::fields
