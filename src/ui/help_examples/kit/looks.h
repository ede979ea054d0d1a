#pragma once
// ui/help_examples/kit/looks.h: the board chapter's figures of every stone theme and every
// last-move mark on one small position, drawn by the real board painters, the reader's own
// choice outlined.
//
//   kit::stones_board(region, context, states);      // the four stone themes
//   kit::last_move_board(region, context, states);   // the four last-move marks

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/game.h"
#include "ui/board/style.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::kit {

// The figures' state: the stones game, loaded on the first draw.
struct LooksState {
  std::optional<game::Game> game;
};

// The stone fields each stone theme's card draws with, in figure order (flat, worn, glossy,
// night).
struct StoneLook {
  toolkit::Color black, white, rim;
  board::StoneRendering rendering;
};
extern const std::array<StoneLook, 4> STONE_LOOKS;

// The reader's choice by its stored name: unknown stone themes read as worn, marks as ring.
std::uint8_t stone_choice(std::string_view name);
std::uint8_t last_move_choice(std::string_view name);

inline constexpr float LOOKS_HEIGHT = 170;

void stones_board(Region& region, const FigureContext& context, ExampleStates& states);
void last_move_board(Region& region, const FigureContext& context, ExampleStates& states);

}  // namespace tavro::ui::help_examples::kit
