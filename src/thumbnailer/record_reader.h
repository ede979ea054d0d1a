#pragma once
// thumbnailer/record_reader.h: reads a record file for a preview, through the program's
// record readers (at most 16 MiB, regular files only, any of SGF, GIB, NGF and UGF), and
// hands the final position of the main line of its first game to the drawing.

#include <cstdint>
#include <expected>
#include <string>

#include "sgf/final_position.h"
#include "thumbnailer/preview.h"

namespace tavro::thumbnailer {

using ReadOutcome = std::expected<sgf::RecordPreview, sgf::PreviewError>;

// How the thumbnailer words a record that cannot be read: "not a regular file"; the system's
// own text for a read failure; the SGF reader's text ("NoGames at byte 0"); "malformed " and
// the GIB, NGF or UGF reader's text; "no game in the file". The too-large outcome has a
// message of its own (TooLarge).
[[nodiscard]] std::string read_error_text(const sgf::PreviewError& error);

// The drawing's view of a read: the failure's text, the too-large outcome, or the final
// position's board and last move (none when the game model refused the game).
[[nodiscard]] PreviewOutcome preview_outcome(const ReadOutcome& read);

// draw_board of what the reader gave.
[[nodiscard]] std::expected<Picture, ThumbnailError> draw_board(const ReadOutcome& read,
                                                                std::uint32_t requested);

}  // namespace tavro::thumbnailer
