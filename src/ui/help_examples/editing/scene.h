#pragma once
// ui/help_examples/editing/scene.h: the editing chapter's figures: playing (0), setup stones (1),
// marks and labels (2), drawings (3), the Move tool (4), the live count (5), tree edits (6),
// comments (7), the live game information (8) and undo (9).
//
// The scripted figures show snapshots of their own documents built once from their scripts
// (stories.h); the two live figures let the reader work the real Count window and Game Info
// fields on games of their own. Nothing reaches the user's record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/files/counting_figure.h"
#include "app/forms/game_info.h"
#include "game/command.h"
#include "keymap/action.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/edits.h"

namespace tavro::ui::help_examples::editing {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

// A scripted figure's snapshots, built on its first frame (and again for another language).
struct EditingSnapshots {
  std::vector<kit::Snapshot> shots;
  std::string language;
  std::size_t builds = 0;
};

// What a frame of a live figure did with the reader's input.
enum class LiveOutcome : std::uint8_t { Nothing, Marked, Button, Applied, Refused };

// The live count: its own game, the dead stones, the mode and the result set.
struct EditingCountState {
  app::files::CountingFigure figure;
};
// The example's game and its three dead stones, when it has none yet.
void prepare_count(EditingCountState& state);
// The Count window's buttons: Clear empties the dead stones, Guess marks bc, hg and hh again (the
// example has no engine), Set result writes the count's result; true when one of them acted.
bool apply_count_actions(EditingCountState& state, std::span<const keymap::Action> actions);
// Draws the count example, `height` high; what the reader's input did.
LiveOutcome count_figure_mock(Region& region, EditingCountState& state,
                              const FigureContext& context, float height);

// The live game information: its own game and the form over it.
struct EditingInfoState {
  std::string language;
  std::optional<game::Game> game;
  app::forms::game_info::GameInfoForm form;
};
// The example's game for the interface language, and the form loaded from it, when the state
// has none or was made for another language.
void prepare_info(EditingInfoState& state);
// Applies an edit to the example's game: the form shows the game's new information when it was
// taken; a refused edit leaves the game and the form as they were.
LiveOutcome apply_info_edit(EditingInfoState& state, game::SetGameInfo edit);
// Draws the form, `height` high; applies what the reader applied to the example's game.
LiveOutcome info_figure_mock(Region& region, EditingInfoState& state, float height);

// The heights of the scripted figures, by number (0 for the live ones).
float figure_height(std::uint8_t number);

}  // namespace tavro::ui::help_examples::editing
