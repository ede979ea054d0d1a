/*
 * Turns command rows into calls on the modes room, keeping the guessing game and a game against
 * the engine from running together: starting either one first ends the other. The analysis modes,
 * verification and autoplay are passed on as the room's own commands, while the two games also
 * need steps from the board room, which arrive as callbacks.
 */
#include "app/modes/table_rows.h"

#include "app/engine_room/engine_room.h"
#include "keymap/action.h"

namespace tavro::app::modes {

void set_guess_mode(Modes& modes, bool on, const Needs& needs, const BoardSteps& board) {
  // Returning early keeps the Play tool from being taken up again when the mode is already on.
  if (modes.guess_mode() == on) return;
  modes.set_guess_mode(on, needs);
  if (on) board.take_play_tool();
}

void play_as(Modes& modes, game::Color color, const Needs& needs, const BoardSteps& board) {
  // Comes before the checks below, so guessing ends even when the same colour stops the game or no
  // engine is there.
  set_guess_mode(modes, false, needs, board);
  if (modes.vs_engine().color == color) {
    modes.set_vs_engine(VsEngine{});
    return;
  }
  // Without an engine no game against it starts: said at once, not waited on.
  if (!needs.has_engine) {
    engine_room::say_no_engine(needs.notices, color == game::Color::White
                                                  ? keymap::Action::PlayAsWhite
                                                  : keymap::Action::PlayAsBlack);
    return;
  }
  modes.set_vs_engine(VsEngine{color, needs.session.current()});
  board.end_interaction();
  modes.stop_autoplay();
  modes.reset_mode(needs);
  needs.repaint();
}

bool run_table_row(Modes& modes, actions::PlainCommand row, const Needs& needs,
                   const BoardSteps& board) {
  using P = actions::PlainCommand;
  switch (row) {
    case P::Deeper:
      modes.apply(ToggleMode{AnalysisMode::Deeper}, needs);
      return true;
    case P::Equalize:
      modes.apply(ToggleMode{AnalysisMode::Equalize}, needs);
      return true;
    case P::Sweep:
      modes.apply(ToggleMode{AnalysisMode::Sweep}, needs);
      return true;
    case P::Alternatives:
      modes.apply(ToggleMode{AnalysisMode::Alternatives}, needs);
      return true;
    case P::VerifyFindings:
      modes.apply(VerifyFindings{}, needs);
      return true;
    case P::ToggleAutoplay:
      modes.apply(ToggleAutoplay{}, needs);
      return true;
    case P::ToggleGuess:
      // Runs on both switches; when guessing is being turned off, there is normally no engine game
      // left to clear.
      modes.set_vs_engine(VsEngine{});
      set_guess_mode(modes, !modes.guess_mode(), needs, board);
      return true;
    case P::ModeAnalysis:
      modes.set_vs_engine(VsEngine{});
      set_guess_mode(modes, false, needs, board);
      return true;
    default:
      return false;
  }
}

}  // namespace tavro::app::modes
