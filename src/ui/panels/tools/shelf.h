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
// operation, and the label box edits the text it is lent.
//
//   auto out = tool_shelf::shelf_body(ui, input, label_text, tool_shelf::column_count(width));
//   for (auto a : out.actions) outcome.actions.push_back(a);
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/core/app_state.h"
#include "app/core/commands.h"
#include "app/core/input_state.h"
#include "game/drawing.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "settings/settings.h"
#include "ui/toolkit/context.h"

namespace tavro::tool_shelf {

struct ShelfInput {
  app::Tool in_hand = app::Tool::Play;
  app::BoardInteraction interaction = app::BoardInteraction::Plain;
  settings::LabelSequence sequence = settings::LabelSequence::Upper;
  std::span<const keymap::KeyBinding> bindings;
  bool region_drawn = false;  // an analysis region or exclusion is drawn
  // The colour section: the palette, the recently drawn colours and the colour in force.
  std::span<const game::Rgb> palette;
  std::span<const game::Rgb> recent;
  game::Rgb color;
};

struct ShelfOutcome {
  std::optional<gui::Rect> count_button;  // whenever the Count button was drawn
  std::optional<app::RegionOp> transform;
  std::vector<keymap::Action> actions;  // tool and command buttons clicked, in order
  bool label_edited = false;
  std::optional<game::Rgb> color;  // a swatch clicked
};

ShelfOutcome shelf_body(gui::Context& ui, const ShelfInput& in, std::string& label_text,
                        std::size_t columns);

}  // namespace tavro::tool_shelf
