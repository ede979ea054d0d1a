#pragma once
// tools/sample-game/make.h: the built-in reviewed sample, made from a real game and the engine's
// answers to every position of it; the tool writes it as src/app/startup/sample_record.sgf, which
// the build puts into the program as it is.
//
//   auto record = sample_game::make_record(game_sgf, answers_jsonl);   // SGF text or an error
//
// The record is what the program saves after reviewing the game: the moves, the root's game
// information with our own placeholder players, and on every node the stored analysis (TVA with
// ownership and policy, SBKV and SBKS for other programs), the answers merged as the App merges
// the engine's.
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "game/game.h"
#include "review/analysis.h"

namespace tavro::sample_game {

// The name of the network the answers came from, stored as the record's model.
inline constexpr std::string_view MODEL = "g170-b6c96-s175395328-d26788732";

struct ReviewedGame {
  game::Game game;
  review::AnalysisStore store;
};

// The game with the sample's game information, and the answers merged into a store as the App
// merges the engine's answers to a whole-game review.
[[nodiscard]] std::expected<ReviewedGame, std::string> review_game(std::string_view game_sgf,
                                                                   std::string_view answers);

// The game record and the answer lines (one per position, the empty board first, in move order).
[[nodiscard]] std::expected<std::string, std::string> make_record(std::string_view game_sgf,
                                                                  std::string_view answers);

}  // namespace tavro::sample_game
