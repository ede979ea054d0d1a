#pragma once
// review/sgf/tavro.h: analysis inside game records. Saving writes TVA on every node the program
// analysed itself (plus Sabaki's SBKV and SBKS for other tools), TVN with the model names and
// AP and CA on the root; analysis imported from KaTrain, Lizzie or Sabaki, and analysis this
// build could not read, is written back exactly as it was read. Opening reads each node's
// analysis from TVA, else KT, else LZ, else SBKV.
//   auto loaded = sgf_props::load_analysis(game);             // store plus per-node failures
//   std::string text = document::to_sgf_text(game, &loaded.store, payload::IncludeMaps::Yes);

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/property.h"
#include "review/analysis.h"
#include "review/sgf/payload.h"
#include "review/sgf/read_error.h"
#include "sgf/tree.h"

namespace tavro::review {

namespace sgf_props {

// The analysis properties of every program, in the order strip_all removes them.
inline constexpr const char* ANALYSIS_PROPERTIES[8] = {"TVA", "TVN",  "KT",   "KTV",
                                                       "LZ",  "LZOP", "SBKV", "SBKS"};

using NodeRead = std::optional<std::expected<payload::DecodedPayload, AnalysisReadError>>;

// One node's analysis: nothing, the analysis with its explored lines, or why it failed.
[[nodiscard]] NodeRead read_node(const game::PropertyList& node, const game::PropertyList& root,
                                 std::uint8_t width, std::uint8_t height);
// The root's TVN values, trimmed, empty ones dropped, sorted, each once.
[[nodiscard]] std::set<std::string> read_models(const game::PropertyList& root);

// Sets the node's TVA to the payload of the analysis.
void set_payload(game::SgfNode& node, const NodeAnalysis& analysis,
                 const std::vector<ExploredLine>& sorted_lines, std::uint8_t width,
                 std::uint8_t height, payload::IncludeMaps include_maps);
// Removes the eight analysis properties from every node.
void strip_all(game::SgfNode& tree);
// The record tree to save, with the store's analysis written in.
[[nodiscard]] game::SgfNode write_all(const game::Game& game, const AnalysisStore& store,
                                      payload::IncludeMaps include_maps);

struct AnalysisFailure {
  NodeKey node;
  std::uint32_t move_number = 0;
  AnalysisReadError error;
};

struct LoadedAnalysis {
  AnalysisStore store;
  std::vector<AnalysisFailure> failures;  // in tree order
};

// Reads every node's analysis (in the order the game made its nodes: tree order for a game just
// read) and the root's models. Nodes whose analysis failed are remembered in the store so that
// saving keeps their properties as they are.
[[nodiscard]] LoadedAnalysis load_analysis(const game::Game& game);

// "50.00" for a win rate of 0.5, "-3.25" for a lead of -3.25.
[[nodiscard]] std::string two_decimals(double value);

}  // namespace sgf_props

namespace document {
// SGF text of the game. Without a store the text carries no analysis of any program.
[[nodiscard]] std::string to_sgf_text(const game::Game& game, const AnalysisStore* store,
                                      payload::IncludeMaps include_maps);
// The game model's record tree as the SGF writer's tree (iterative, any depth).
[[nodiscard]] sgf::SgfNode to_writer_tree(const game::SgfNode& root);
}  // namespace document

}  // namespace tavro::review
