#pragma once
// ui/help_examples/kit/demo.h: the sample material most figures draw over: a short 9x9 game
// between two made-up players, with a slow move, a turning point, a blunder and a better line
// kept as a variation, comments and titles in the interface language, and an analysis of every
// position computed from fixed tables, so that every figure shows the same numbers on every
// machine, with or without an engine. No toolkit here.
//
//   Demo demo = demo::sample_game();
//   game::NodeKey end = demo::node_at_step(demo, 99);   // the last move
//
// Built once per interface language by the figure state cache (states.h); figures only read it.

#include <cstddef>
#include <string>
#include <vector>

#include "game/game.h"
#include "review/analysis.h"

namespace tavro::ui::help_examples {

struct Demo {
  game::Game game;
  std::vector<game::NodeKey> main_line;   // entry k: the node after k moves; 25 entries
  std::vector<game::NodeKey> variation;   // B df, W cf, B eg: the better line after move 14
  tavro::review::AnalysisStore analysis;  // all 28 positions
};

namespace demo {

// The record the sample game is read from, with the interface language's texts.
std::string sample_text();
// The sample game and its analysis in the interface language in force.
Demo sample_game();
// The main-line node after `step` moves, the last one for a larger step.
game::NodeKey node_at_step(const Demo& demo, std::size_t step);

}  // namespace demo

}  // namespace tavro::ui::help_examples
