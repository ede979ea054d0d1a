#pragma once
// app/modes/table_rows.h: the command table's rows the modes room carries out: the analysis modes,
// Verify Findings and autoplay (the room's own commands), a game against the engine (Play as
// White, Play as Black), the guessing game and Analysis mode, which ends both games.
//
//   modes::play_as(room, game::Color::White, needs, board);   // the same colour again ends it
#include <functional>

#include "app/actions/commands.h"
#include "app/modes/modes.h"
#include "game/point.h"

namespace tavro::app::modes {

// What these rows ask of the board room.
struct BoardSteps {
  // The Play tool taken up: the guessing game starts on it.
  std::function<void()> take_play_tool;
  // The region being drawn given up: a game against the engine starts on plain clicks.
  std::function<void()> end_interaction;
};

// The guessing game on or off (nothing when it is so already).
void set_guess_mode(Modes& modes, bool on, const Needs& needs, const BoardSteps& board);

// Play as White or Black: the guessing game ends; the colour the engine plays already ends the
// game against it; without an engine the command says at once that it needs one; otherwise the
// game starts from the current node, autoplay stops and the running mode resets.
void play_as(Modes& modes, game::Color color, const Needs& needs, const BoardSteps& board);

// One of the rows above given as a plain command (the modes, Verify Findings, autoplay, the
// guessing game, Analysis mode), carried out now: true when the row is one of them, false
// (nothing changed) for a row of another room.
bool run_table_row(Modes& modes, actions::PlainCommand row, const Needs& needs,
                   const BoardSteps& board);

}  // namespace tavro::app::modes
