#pragma once
// app/forms/game_info.h: the Game Info form shared by its window and its area, and the edit
// that Apply writes, without the GUI.
//
// The form is loaded from the root's information and keeps a copy of it (the snapshot). While the
// user has no pending change the form follows the game (an undo, another game); a pending change
// survives until it is applied or reverted. The edit is the difference between the trimmed fields
// and the game: a field equal to its property keeps it, a cleared one removes it.
//
//   dialogs::game_info::sync(form, game.info());
//   if (auto edit = dialogs::game_info::diff(form, game.info())) app.apply_game_info(*edit);
#include <optional>
#include <string>

#include "game/command.h"
#include "game/game.h"

namespace tavro::app::forms::game_info {

struct GameInfoForm {
  std::string black, white, black_rank, white_rank, game_name, event, place, date, result;
  double komi = 0;
  game::RuleSet rules;
  std::optional<game::GameInfo> snapshot;
};

// Two informations are the same: the ten texts, komi, handicap, size and rules.
[[nodiscard]] bool same_info(const game::GameInfo& a, const game::GameInfo& b);

void load(GameInfoForm& form, const game::GameInfo& info);
// Before drawing: a first load, or the game's new information when nothing is pending.
void sync(GameInfoForm& form, const game::GameInfo& info);
// The user changed a field since the last load.
[[nodiscard]] bool pending(const GameInfoForm& form);
// The edit between the form and the game's information; none when nothing would change.
std::optional<game::SetGameInfo> diff(const GameInfoForm& form, const game::GameInfo& info);

}  // namespace tavro::app::forms::game_info
