#pragma once
// ui/panels/move_controls/rules.h: what the move controls row shows and asks for, without
// the toolkit: its input and output records, the findings box's text, the row's centring and the
// filter swatch's shape.
//   auto text = move_controls::finding_text(3, 10);          // "3/10"
//   float pad = move_controls::centring_padding(600, 412);   // 94
//
// Not here: the drawing (move_controls.h), the findings' walk (review/).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keymap/action.h"
#include "review/classes.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::panels::move_controls {

struct MoveControlsInput {
  std::optional<std::uint32_t> finding_at;  // 1-based
  std::uint32_t finding_total = 0;
  bool findings_known = false;
  bool autoplay = false;
  std::uint32_t move_number = 0;
  std::uint32_t last_move_number = 0;
  const review::MoveClasses* classes = nullptr;
};

struct MoveControlsOutput {
  std::optional<std::uint32_t> goto_finding;
  std::vector<keymap::Action> actions;
  std::optional<std::uint32_t> goto_move;
};

// The findings box's text: a dash over the total below 1, else "at/total" (whole numbers in the
// interface language).
std::string finding_text(double value, std::uint32_t total);
// The static box's text while there is no finding: a dash over 0 once the findings are known,
// else a bare dash.
std::string no_findings_text(bool known);

// The empty space before the row: half the room the remembered width leaves, at least 0,
// rounded to 1/32 of a point.
float centring_padding(float available, float remembered);
// Whether a measured width differs enough from the remembered one to lay the row out again.
bool width_changed(float measured, float remembered);

// The move box's range: up to the end of the game's own line, or further when the board is
// deeper in a variation (so a drag never clamps the board back to the game's end).
std::uint32_t move_box_top(const MoveControlsInput& input);

// A findings box value that asks for a jump: neither 0 nor the finding the board is on.
std::optional<std::uint32_t> finding_request(std::uint32_t value, std::optional<std::uint32_t> at);

// The black half of the both-players swatch: 17 points on the circle from its bottom round the
// left side to its top (y downwards).
std::vector<toolkit::Vec2> swatch_half(toolkit::Vec2 centre, float radius);

}  // namespace tavro::ui::panels::move_controls
