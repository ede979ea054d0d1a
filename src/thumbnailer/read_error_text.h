#pragma once
// thumbnailer/read_error_text.h: how the thumbnailer words a record that cannot be read.

#include <expected>
#include <string>

#include "sgf/final_position.h"
#include "thumbnailer/preview.h"

namespace tavro::thumbnailer {

// "not a regular file"; the system's own text for a read failure; the SGF reader's text
// ("NoGames at byte 0"); "malformed " and the GIB, NGF or UGF reader's text; "no game in
// the file". The too-large outcome has a message of its own (TooLarge).
[[nodiscard]] std::string read_error_text(const sgf::PreviewError& error);

// The drawing's view of a read record: the final position's board and last move.
[[nodiscard]] PreviewOutcome preview_outcome(
    const std::expected<sgf::RecordPreview, sgf::PreviewError>& read);

}  // namespace tavro::thumbnailer
