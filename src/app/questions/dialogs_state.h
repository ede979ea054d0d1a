#pragma once
// app/questions/dialogs_state.h: what the questions room keeps for the quit flow, the New Game,
// Game Info and Re-analyze Game windows: the quit state, the forms while they exist and the
// re-analysis still to send.
//
// Not here: the Re-analyze Game window's boxes, which only the window reads (it keeps them).
//
//   const auto& d = view.files().questions.dialogs();
//   if (forms::quit::asking(d.quit)) ... draw the quit question
#include <optional>

#include "app/forms/game_info.h"
#include "app/forms/new_game.h"
#include "app/forms/quit_flow.h"
#include "app/forms/reanalyze.h"

namespace tavro::app::questions {

struct DialogsState {
  forms::quit::QuitState quit = forms::quit::QuitState::Idle;
  // Absent until the New Game window is first drawn, and again once its game is installed.
  std::optional<forms::new_game::NewGameForm> new_game;
  forms::game_info::GameInfoForm game_info;
  // Re-analysis requests not sent yet (a batch goes out each frame).
  forms::reanalyze::Queue reanalyze_queue;
};

}  // namespace tavro::app::questions
