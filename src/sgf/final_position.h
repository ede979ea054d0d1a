#pragma once
// sgf/final_position.h: the position at the end of a record file's first game, for previews.
// Reads at most 16 MiB of a regular file (never blocking on a FIFO), imports it in whatever
// format it is in, summarises the first game and replays its main line. Keeps nothing.
//   auto r = sgf::final_position::read_record(path);
//   if (r && r->position) draw(r->position->board, r->position->last_move);
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/board.h"
#include "game/game.h"
#include "game/point.h"
#include "sgf/import/front.h"

namespace tavro::sgf {

inline constexpr std::uint64_t PREVIEW_SIZE_LIMIT = 16777216;  // 16 MiB

struct FinalPosition {
  game::Board board;                     // after the last node of the main line
  std::optional<game::Point> last_move;  // none for no move or a pass
};

namespace preview_error {
struct NotAFile {  // a folder, device, pipe or socket
  friend bool operator==(NotAFile const&, NotAFile const&) = default;
};
struct Io {  // the system's text, unchanged
  std::string message;
  friend bool operator==(Io const&, Io const&) = default;
};
struct TooLarge {  // more than 16 MiB
  friend bool operator==(TooLarge const&, TooLarge const&) = default;
};
struct Import {
  ImportError error;
  friend bool operator==(Import const&, Import const&) = default;
};
struct NoGames {
  friend bool operator==(NoGames const&, NoGames const&) = default;
};
}  // namespace preview_error

using PreviewError =
    std::variant<preview_error::NotAFile, preview_error::Io, preview_error::TooLarge,
                 preview_error::Import, preview_error::NoGames>;
[[nodiscard]] std::string to_string(PreviewError const& e);  // English, for logs

struct RecordPreview {
  RecordSummary summary;
  std::optional<FinalPosition> position;  // none when the game model refuses the first game
};

namespace final_position {

[[nodiscard]] std::expected<RecordPreview, PreviewError> read_record(
    std::filesystem::path const& path);
[[nodiscard]] std::expected<RecordPreview, PreviewError> import_bytes(
    std::string_view bytes, std::optional<std::string_view> extension);
// The position at the end of the main line of `root`'s game, replayed on one board.
[[nodiscard]] std::expected<FinalPosition, game::GameError> final_position(SgfNode const& root);
// The same position through the whole game tree that the game model builds for the record (what
// the application shows there); the replay above must always agree with it.
[[nodiscard]] std::expected<FinalPosition, game::GameError> final_position_through_game(
    SgfNode const& root);

}  // namespace final_position
}  // namespace tavro::sgf
