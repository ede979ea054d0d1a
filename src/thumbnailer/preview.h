#pragma once
// thumbnailer/preview.h: what reading a record file for a preview gave, as the thumbnail
// needs it, and the step that turns it into the picture.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>

#include "thumbnailer/draw.h"
#include "thumbnailer/thumbnail_error.h"

namespace tavro::thumbnailer {

// The file could not be read or imported; `text` is the failure's display text.
struct PreviewReadFailure {
  std::string text;
};
// The file is above the size a preview reads.
struct PreviewTooLarge {};
// The record was read; `position` is absent when the game model refused its first game.
struct PreviewRecord {
  std::optional<BoardPosition> position;
};
using PreviewOutcome = std::variant<PreviewReadFailure, PreviewTooLarge, PreviewRecord>;

// A read failure gives thumbnail_error::Read with its text, the too-large outcome TooLarge, a
// record without a position NoPosition (nothing is drawn in these cases); otherwise the position is
// drawn at clamp_side(requested) pixels.
[[nodiscard]] std::expected<Picture, ThumbnailError> draw_board(const PreviewOutcome& outcome,
                                                                std::uint32_t requested);

}  // namespace tavro::thumbnailer
