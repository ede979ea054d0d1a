#pragma once
// sgf/game_from_record.h: builds a game from one record tree.
// Refuses records of other games (GM other than 1) and boards larger than 25, copies every node
// with all its properties in record order, and optionally places the fixed handicap stones.
// Nothing is replayed here: illegal moves show up when positions are asked for.
//   auto game = sgf::game_from_record::load_sgf(collection.games.front());
#include <expected>

#include "game/game.h"
#include "sgf/tree.h"

namespace tavro::sgf::game_from_record {

// Handicap stones are placed on the root (as AB) only when `place_handicap` is on, HA is 2 or
// more, hoshi points exist for the board, and the record does not already put black stones on
// the board before White's first move (AB on the root or any node, or black moves, on the main
// line before the first white move) -- so stones are never added twice.
[[nodiscard]] std::expected<game::Game, game::GameError> from_sgf(SgfNode const& root,
                                                                  bool place_handicap);
// from_sgf with placing on: opening documents, previews, training, help figures.
[[nodiscard]] std::expected<game::Game, game::GameError> load_sgf(SgfNode const& root);
// load_sgf of a tree the caller is done with: the properties move into the game, not copied (a
// large record's comments are not copied once more). The tree is left without them.
[[nodiscard]] std::expected<game::Game, game::GameError> load_sgf_taking(SgfNode&& root);
// from_sgf with placing off: the caller decides the handicap stones itself.
[[nodiscard]] std::expected<game::Game, game::GameError> from_sgf_as_is(SgfNode const& root);

// Whether the record already places Black's handicap stones itself (see from_sgf).
[[nodiscard]] bool record_places_black_stones(SgfNode const& root);

}  // namespace tavro::sgf::game_from_record
