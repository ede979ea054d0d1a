/*
 * Turns a game record and the engine's answer lines into one reviewed record. The game information
 * is replaced and the game loaded, then answer i is merged into the store for position i of the
 * main line, and game and store are written out together as SGF. The first mismatch or unreadable
 * part ends the work with an error text, so no partly reviewed record is returned.
 */
#include "make.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/protocol.h"
#include "game/property.h"
#include "review/exploration.h"
#include "review/merge.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::sample_game {

namespace {

// The game information of the sample: our own placeholder players, a date and an event.
void set_game_information(game::PropertyList& root) {
  game::props::set(root, "PB", {"Hana Mori"});
  game::props::set(root, "BR", {"4d"});
  game::props::set(root, "PW", {"Tomas Lind"});
  game::props::set(root, "WR", {"3d"});
  game::props::set(root, "DT", {"2026-05-16"});
  game::props::set(root, "EV", {"Spring club league"});
  game::props::set(root, "RO", {"Round 4"});
  game::props::set(root, "GN", {"Reviewed sample"});
}

// The views point into the given text, which must outlive them. Blank lines are dropped and a
// carriage return at a line's end is cut: "a\r\n\nb\n" gives "a" and "b", so a final newline does
// not count as another answer.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto nl = text.find('\n');
    auto line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) out.push_back(line);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
  return out;
}

}  // namespace

std::expected<ReviewedGame, std::string> review_game(std::string_view game_sgf,
                                                     std::string_view answers) {
  auto parsed = sgf::parse(game_sgf);
  if (!parsed) return std::unexpected(std::string("the game record cannot be read"));
  game::SgfNode root = std::move(parsed->games.front());
  // Set before loading, so that the game is built from a record that already carries these values.
  set_game_information(root.properties);
  auto loaded = sgf::game_from_record::load_sgf(root);
  if (!loaded) return std::unexpected(game::to_string(loaded.error()));
  // The game is moved to its final place first; the references below refer to out, not to the
  // emptied loaded.
  ReviewedGame out{std::move(*loaded), {}};
  const game::Game& game = out.game;
  review::AnalysisStore& store = out.store;
  const auto line = game.main_line();

  const auto answer_lines = lines_of(answers);
  // Equal counts are what allow answer_lines[i] in the loop. A game of two moves needs three
  // answers, as the empty board has one.
  if (answer_lines.size() != line.size()) {
    return std::unexpected(
        fmt::format("{} answers for {} positions", answer_lines.size(), line.size()));
  }
  store.models.emplace(MODEL);
  for (std::size_t i = 0; i < line.size(); ++i) {
    auto line_read = engine::parse_response_line(answer_lines[i]);
    if (!line_read) return std::unexpected(fmt::format("answer {} cannot be read", i));
    const std::string& id = engine::response_id(*line_read);
    // Matching counts do not prove the order, so each id is checked as well: at i = 1 only "pos1"
    // is accepted.
    if (id != fmt::format("pos{}", i))
      return std::unexpected(fmt::format("answer {} is for {}", i, id));
    // A readable line may hold another kind of response, and root_info is dereferenced below, so
    // both are settled here.
    const auto* response = std::get_if<engine::AnalysisResponse>(&*line_read);
    if (!response || !response->has_results())
      return std::unexpected(fmt::format("answer {} is empty", i));
    // As the App merges the engine's answer to a whole-game request.
    review::AnswerRequest req;
    req.node = line[i];
    req.answer = review::answer_from_engine(*response);
    req.visits = response->root_info->visits;
    req.parent = game.parent(line[i]);
    // The starting position has no move, so req.move stays unset there.
    if (const auto& m = game.node(line[i]).move) req.move = review::vertex_of(*m);
    req.width = game.width();
    req.height = game.height();
    req.origin = review::AnalysisOrigin::Engine;
    // The update names the parent position, and the move's candidate is filed there rather than
    // under the node just answered.
    if (auto update = review::apply_answer(store, req))
      store.insert_candidate(update->parent, update->candidate);
  }
  return out;
}

std::expected<std::string, std::string> make_record(std::string_view game_sgf,
                                                    std::string_view answers) {
  auto reviewed = review_game(game_sgf, answers);
  if (!reviewed) return std::unexpected(std::move(reviewed.error()));
  return review::document::to_sgf_text(reviewed->game, &reviewed->store,
                                       review::payload::IncludeMaps::Yes);
}

}  // namespace tavro::sample_game
