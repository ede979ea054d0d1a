/*
 * Sits between the record readers and the drawing: it turns a reader's result into a
 * PreviewOutcome, copying what the drawing needs out of the game types. Failures are worded by
 * nested visits, one over the kind of failure and one over the kind of import error.
 */
#include "thumbnailer/record_reader.h"

#include "base/overloaded.h"

namespace tavro::thumbnailer {

std::string read_error_text(const sgf::PreviewError& error) {
  return std::visit(
      base::overloaded{
          [](const sgf::preview_error::NotAFile&) { return std::string("not a regular file"); },
          [](const sgf::preview_error::Io& e) { return e.message; },
          [](const sgf::preview_error::TooLarge&) {
            // preview_outcome takes the too-large case out before it asks for a text, so these
            // words serve direct callers of read_error_text.
            return std::string("the file is larger than a preview reads");
          },
          [](const sgf::preview_error::Import& e) {
            return std::visit(
                base::overloaded{
                    [](const sgf::SgfError& s) { return s.to_string(); },
                    [](const sgf::Malformed& m) { return "malformed " + sgf::to_string(m); },
                },
                e.error);
          },
          [](const sgf::preview_error::NoGames&) { return std::string("no game in the file"); },
      },
      error);
}

PreviewOutcome preview_outcome(const ReadOutcome& read) {
  if (!read) {
    if (std::holds_alternative<sgf::preview_error::TooLarge>(read.error()))
      return PreviewTooLarge{};
    return PreviewReadFailure{read_error_text(read.error())};
  }
  if (!read->position) return PreviewRecord{};
  const game::Board& board = read->position->board;
  BoardPosition position;
  position.columns = board.width();
  position.rows = board.height();
  const auto cells = board.cells();
  // The cells are copied, so the outcome does not depend on the lifetime of `read`.
  position.points.assign(cells.begin(), cells.end());
  if (const auto& last = read->position->last_move) {
    position.last_move = std::pair<std::uint8_t, std::uint8_t>{last->x, last->y};
  }
  return PreviewRecord{std::move(position)};
}

std::expected<Picture, ThumbnailError> draw_board(const ReadOutcome& read,
                                                  std::uint32_t requested) {
  // The PreviewOutcome argument selects the other overload, so this is not a recursion.
  return draw_board(preview_outcome(read), requested);
}

}  // namespace tavro::thumbnailer
