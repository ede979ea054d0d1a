#pragma once
// ui/panels/graph/graph.h: a Foresight area's drawing over any map: what it reads (the map of
// the lines from a position, the layout, the area's options and what the map is drawn with) and
// what the reader asked of it. The dock's Foresight panel hands it the App's map (draw.h); the
// manual's live Foresight figure hands it a map of the sample game's. Nothing here reaches the
// App.
//
//   dock_view::GraphInput in{.map = &g, .columns = 19, .rows = 19, .layout = layout, ...};
//   dock_view::GraphAnswer answer = dock_view::graph_area(ui, in, motion, rect);
//
// The area is a child region of the current window, under the id stack in force: a caller that
// draws two of them in one window pushes an id of its own first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_room/status_action.h"
#include "docking/view_options.h"
#include "game/board.h"
#include "ui/board/style.h"
#include "ui/graph/graph_tree.h"
#include "ui/graph/motion.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::graph {

struct GraphInput {
  const ui::graph::ForesightGraph* map = nullptr;
  std::uint8_t columns = 19, rows = 19;  // the board the map's moves are on
  ui::graph::Layout layout = ui::graph::Layout::Layered;
  docking::ForceView options;
  // The position's stones, drawn faintly under Foresight Board's map; none: no stones.
  const game::Board* stones = nullptr;
  const ui::board::BoardStyle* style = nullptr;  // stone colours and class colours
  // The engine still reads the position: Foresight Board's fit waits for it.
  bool position_in_flight = false;
  // The line written over the map, and the button under it.
  std::optional<std::string> note;
  std::optional<app::engine_room::StatusAction> button;
  std::string title;  // the area's name, for the access tree
  // The rows the menu shows under the panel's own (the area's); none: the panel's rows only.
  std::function<void()> more_menu;
  // The rows the menu shows over the panel's own (the manual's figure puts its arrangements
  // first); none: the panel's rows open the menu.
  std::function<void()> first_menu;
};

// What the pointer, the menu and the note's button asked for this frame.
struct GraphAnswer {
  bool hovered = false;
  bool wants_frame = false;              // the motion or the view still moves
  std::vector<std::uint32_t> lit;        // the line the pointer lights, from the position
  std::optional<std::uint32_t> clicked;  // a node other than the position
  std::optional<app::engine_room::StatusAction> pressed;
  std::optional<docking::ForceView> options;  // the menu's edited options
};

// Draws the map in the rectangle (screen coordinates) and steps the motion it keeps; answers
// with what the reader asked, changing nothing else. `motion` follows the map and the layout.
GraphAnswer graph_area(toolkit::Context& ui, const GraphInput& in, ui::graph::ForesightMotion& m,
                       const toolkit::Rect& rect);

}  // namespace tavro::ui::panels::graph
