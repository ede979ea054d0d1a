#pragma once
// ui/panels/tools/shelf.h: the tool shelf, the body of the Tools panel, drawn with the toolkit.
//
// Not here: its buttons and rows without the toolkit (rules.h), what a tool does (the App's board
// input).
//
// A narrow column of 30-point icon buttons in groups (play and move, setup stones, Count, marks
// with the label box, drawing tools, region commands, region transforms), cut into rows of the
// area's column count; the caller's scroll area scrolls it when the area is short. It runs nothing
// itself: a tool or command button adds its command to the outcome, a transform its region
// operation, and the label box edits the text it is lent. Under the drawing tools the colours:
// the palette's swatches, the recent ones and a button that picks any colour; a right click on
// a swatch edits, copies or deletes it, or asks whether to reset every colour. A right click on
// the Label button chooses the label sequence.
//
//   auto out = tool_shelf::shelf_body(ui, input, label_text, tool_shelf::column_count(width));
//   for (auto a : out.actions) outcome.actions.push_back(a);
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/actions/commands.h"
#include "app/board/input_state.h"
#include "app/core/app_state.h"
#include "game/drawing.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "settings/settings.h"
#include "ui/panels/tools/rules.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::tools {

struct ShelfInput {
  app::board::Tool in_hand = app::board::Tool::Play;
  app::board::BoardInteraction interaction = app::board::BoardInteraction::Plain;
  settings::LabelSequence sequence = settings::LabelSequence::Upper;
  std::span<const keymap::KeyBinding> bindings;
  bool region_drawn = false;  // an analysis region or exclusion is drawn
  // The colour section: the palette, the recently drawn colours and the colour in force.
  std::span<const game::Rgb> palette;
  std::span<const game::Rgb> recent;
  game::Rgb color;
};

struct ShelfOutcome {
  std::optional<toolkit::Rect> count_button;  // whenever the Count button was drawn
  std::optional<app::board::RegionOp> transform;
  std::vector<keymap::Action> actions;  // tool and command buttons clicked, in order
  bool label_edited = false;
  // The colour in force set this frame: a swatch clicked, a picker moved, the colours reset.
  std::optional<game::Rgb> color;
  // A working list changed (a colour edited or deleted, or the colours reset): the whole list.
  std::optional<std::vector<game::Rgb>> palette;
  std::optional<std::vector<game::Rgb>> recent;
  // The Label button's menu chose another sequence.
  std::optional<settings::LabelSequence> sequence;
};

// The palette when the settings hold none: the six default colours, #3070e0 first.
std::vector<game::Rgb> default_palette();
// "#rrggbb", the colour's text in the settings, for screen readers and the clipboard.
std::string hex_text(game::Rgb colour);

// A button's name in the interface language (a command's own name), and a swatch's name for
// screen readers: worded once a language (and colour) on each thread, not on every frame. The
// reference holds until the next call.
const std::string& item_name(const ShelfItem& item);
const std::string& swatch_name(game::Rgb colour);

ShelfOutcome shelf_body(toolkit::Context& ui, const ShelfInput& in, std::string& label_text,
                        std::size_t columns);

}  // namespace tavro::ui::panels::tools
