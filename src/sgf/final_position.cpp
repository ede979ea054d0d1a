/*
 * Produces a preview from a file or from bytes already in memory. read_record loads the file and
 * passes its bytes on to import_bytes, which detects the format, imports the records and uses only
 * the first game, for both the summary and the position. final_position replays that game's
 * first-child line on a single board, while final_position_through_game reaches the same end
 * through the full game tree. Read and import failures are returned as a PreviewError, but a game
 * that cannot be replayed only leaves the position empty.
 */
#include "sgf/final_position.h"

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_read.h"
#include "base/overloaded.h"
#include "game/markup.h"
#include "game/point.h"
#include "sgf/game_from_record.h"
#include "sgf/text.h"

namespace tavro::sgf {

// std::visit needs one return type from all the lambdas, hence the explicit std::string on those
// that return a literal. The size in the text has to follow PREVIEW_SIZE_LIMIT by hand.
std::string to_string(PreviewError const& e) {
  return std::visit(
      base::overloaded{
          [](preview_error::NotAFile const&) -> std::string { return "not a regular file"; },
          [](preview_error::Io const& x) { return "io: " + x.message; },
          [](preview_error::TooLarge const&) -> std::string { return "file larger than 16 MiB"; },
          [](preview_error::Import const& x) { return to_string(x.error); },
          [](preview_error::NoGames const&) -> std::string { return "no game in the file"; },
      },
      e);
}

namespace final_position {
namespace {

preview_error::Io io_error(int err) {
  return preview_error::Io{std::error_code(err, std::system_category()).message()};
}

}  // namespace

std::expected<RecordPreview, PreviewError> read_record(std::filesystem::path const& path) {
  auto read = base::fileio::read_file(path, PREVIEW_SIZE_LIMIT);
  if (!read) {
    using Kind = base::fileio::ReadError::Kind;
    if (read.error().kind == Kind::NotRegular)
      return std::unexpected(PreviewError{preview_error::NotAFile{}});
    if (read.error().kind == Kind::TooLarge)
      return std::unexpected(PreviewError{preview_error::TooLarge{}});
    return std::unexpected(PreviewError{io_error(read.error().err)});
  }
  std::string bytes = std::move(*read);

  std::optional<std::string> extension;
  auto ext = path.extension().string();
  // "game.sgf" gives "sgf". A name ending in a bare dot has an extension of size 1 and counts as
  // having none, as does one that is not UTF-8.
  if (ext.size() > 1 && base::text::is_valid_utf8(ext)) extension = ext.substr(1);
  return import_bytes(bytes, extension);
}

std::expected<RecordPreview, PreviewError> import_bytes(std::string_view bytes,
                                                        std::optional<std::string_view> extension) {
  auto format = import::sniff_format(bytes, extension);
  auto record = import::import_records(bytes, format);
  if (!record) return std::unexpected(PreviewError{preview_error::Import{record.error()}});
  if (record->games.empty()) return std::unexpected(PreviewError{preview_error::NoGames{}});
  RecordPreview out;
  out.summary = import::summarize_record(record->games.front());
  if (auto pos = final_position(record->games.front())) out.position = std::move(*pos);
  return out;
}

// A preview needs only the end of the main line: it is replayed on one board, node by node,
// by the game model's own rules (root settings, handicap stones, setup, legal moves with
// captures and ko, superko against the line's earlier positions, illegal moves forced), which
// gives the very position the game tree has there without building the tree.
std::expected<FinalPosition, game::GameError> final_position(SgfNode const& root) {
  // A missing or empty GM is accepted, and white space around the 1 is ignored; the error carries
  // the value untrimmed.
  if (auto const* gm = root.get("GM"); gm != nullptr && !gm->empty()) {
    if (base::text::trim_unicode(gm->front()) != "1")
      return std::unexpected(game::GameError{game::game_error::UnsupportedGame{gm->front()}});
  }
  auto settings = game::RootSettings::read(root.properties);
  if (!settings) return std::unexpected(game::GameError{settings.error()});
  const std::uint8_t width = settings->width, height = settings->height;
  const bool tracking = settings->rules.uses_superko();

  game::PositionHashes line;
  static const game::PositionHashes no_hashes;
  game::Board board(width, height);
  // Overwritten at each node, so after the loop it tells only of the final node: a line that ends
  // in a node with just a comment has no last move.
  std::optional<game::Move> last;
  for (SgfNode const* node = &root; node != nullptr;
       node = node->children.empty() ? nullptr : &node->children.front()) {
    game::SetupLists setup;
    if (node == &root && settings->handicap >= 2 &&
        !game_from_record::record_places_black_stones(root)) {
      // The handicap stones that the record does not place, as the game model adds them.
      game::PropertyList props = root.properties;
      // The stones are added as an AB property to a copy of the root's properties, so read_setup
      // handles them together with the record's own setup and `root` stays unchanged.
      auto stones = game::hoshi_points(width, height, settings->handicap);
      if (!stones.empty()) {
        std::vector<std::string> values;
        values.reserve(stones.size());
        for (auto const& p : stones) values.push_back(p.to_sgf());
        props.push_back(game::Property{"AB", std::move(values)});
      }
      setup = game::props::read_setup(props, width, height);
    } else {
      setup = game::props::read_setup(node->properties, width, height);
    }
    if (!setup.empty.empty() || !setup.black.empty() || !setup.white.empty()) {
      board = board.with_setup(setup.empty, setup.black, setup.white);
    }
    // Read after the setup has been applied, so a node with both plays its move on the board
    // already set up.
    last = game::props::read_move(node->properties, width, height);
    if (last) {
      if (!last->point) {
        board = board.pass();
      } else if (auto played = board.play(last->color, *last->point, settings->rules,
                                          tracking ? line : no_hashes)) {
        board = std::move(*played);
      } else {
        board = board.play_forced(last->color, *last->point);
      }
    }
    // Added after the node is done, so the next move is checked against all positions up to and
    // including the one it is played from.
    if (tracking) line.insert(board.hash());
  }
  FinalPosition out{std::move(board), std::nullopt};
  if (last && last->point) out.last_move = *last->point;
  return out;
}

// load_sgf applies the same GM test and handicap condition as the replay above, so a change to
// either in one place needs the same change in the other.
std::expected<FinalPosition, game::GameError> final_position_through_game(SgfNode const& root) {
  auto g = game_from_record::load_sgf(root);
  if (!g) return std::unexpected(g.error());
  auto line = g->main_line();
  auto last = line.back();
  FinalPosition out{*g->board_at(last), std::nullopt};
  if (auto const& m = g->node(last).move; m && m->point) out.last_move = *m->point;
  return out;
}

}  // namespace final_position
}  // namespace tavro::sgf
