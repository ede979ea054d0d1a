#pragma once
// ui/panels/candidates/candidates.h: the Candidates panel: whose turn it is (or how far Black has
// got placing a free handicap), guess mode's lines, and the engine's candidate moves as a table
// with a header, one row per candidate (its class dot, coordinate, shape name and figures), the
// optional columns dropped as the panel narrows. It reports the row under the pointer, the row
// clicked and the row double-clicked; the area body carries them out.
//   auto out = move_info::candidates_panel_ui(ui, input, &rows);   // rows: none while hidden
//
// Not here: its texts and column layout (rules.h), carrying a click out (draw.cpp, through the
// App's commands).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "docking/view_options.h"
#include "ui/panels/candidates/rules.h"
#include "ui/status/engine_status.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::candidates {

// Why the position has no candidates, with the button under the note and the engine status action
// it runs (none: no button).
struct EmptyState {
  std::string text;
  std::optional<std::string> button;
  std::optional<app::engine_room::StatusAction> action;
};

// What the layout measures of the rows (points): each column's width, the Move floor and each
// row's name. The body keeps them with the rows; measured in the frame when none are given.
struct CandidateWidths {
  std::array<float, COLUMN_COUNT> columns{};
  float floor = 0;
  std::vector<std::optional<float>> names;
};
CandidateWidths measure_rows(toolkit::Context& ui, std::span<const CandidateRow> rows,
                             game::Color to_play, float widest_coordinate);

struct CandidatesInput {
  toolkit::Id area_id = 0;
  std::optional<std::string> guess_line;
  std::optional<std::string> tally_line;
  std::optional<std::string> hidden_note;
  std::optional<EmptyState> empty_state;
  const game::Game* game = nullptr;
  game::NodeKey node;
  std::span<const toolkit::Color> class_palette;
  std::optional<review::Vertex> board_hovered;
  float widest_coordinate = 0;              // of the board's size, in the body font (points)
  const CandidateWidths* widths = nullptr;  // measured with the rows
  bool shape_help = true;                   // a click on a shape name opens its help
};

struct CandidatesOutput {
  std::optional<review::Vertex> hovered;
  std::optional<review::Vertex> pinned;
  std::optional<review::Vertex> played;
  std::optional<review::Vertex> name_hovered;
  std::optional<app::engine_room::StatusAction> action;  // the note's button was clicked
};

// Draws the panel top to bottom; `rows` is none while the first board's candidates are off.
CandidatesOutput candidates_panel_ui(toolkit::Context& ui, const CandidatesInput& input,
                                     const std::vector<CandidateRow>* rows);

// The panel's two rows of its area's right-click menu.
void candidates_menu(toolkit::Context& ui, docking::CandidatesOptions& options);

}  // namespace tavro::ui::panels::candidates
