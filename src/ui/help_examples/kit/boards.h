#pragma once
// ui/help_examples/kit/boards.h: what the figures hand the example board painter: the reader's
// board style and move classes, the candidate text slots of the settings, the window's fonts; and
// the board options of the views the figures show.
//
//   auto ctx = kit::board_context(region.ui, context);
//   auto ex = kit::default_view(demo, node);           // as the advanced layout's board shows it
//   auto geometry = help_board::paint_example_board(painter, rect, ex, ctx);
#include <string>

#include "keymap/action.h"
#include "keymap/keymap.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::kit {

// The painter's context from the reader's settings; the thresholds of the reader's classes (the
// built-in ones when the reader has none).
board_area::Context board_context(const toolkit::Context& ui, const FigureContext& context);

// The sample game at the node with every layer off (the plain position, coordinates off too).
board_area::Example plain_view(const Demo& demo, game::NodeKey node);
// The board view the advanced layout gives its board: coordinates, candidates, variation letters
// and the next move on; ownership, policy, evaluation dots and death marks off.
board_area::Example default_view(const Demo& demo, game::NodeKey node);

// The text of a command's key in a figure: the user's first binding of the command written as a
// chord; the command's menu name when that first binding has no chord or its chord no text.
std::string key_text(const keymap::Keymap& keys, keymap::Action action, bool mac);
// Whether the user's first binding of the command has a chord that can be written.
bool has_key(const keymap::Keymap& keys, keymap::Action action, bool mac);

}  // namespace tavro::ui::help_examples::kit
