#pragma once
// thumbnailer/thumbnail_error.h: why one thumbnail could not be made.
// The display text of each failure is exactly what the program prints after its name.

#include <cstdint>
#include <string>
#include <variant>

namespace tavro::thumbnailer {

namespace thumbnail_error {
// The record could not be read; `text` is the reader's own words (see read_error_text).
struct Read {
  std::string text;
  bool operator==(const Read&) const = default;
};
// The file is above the 16 MiB a preview reads.
struct TooLarge {
  bool operator==(const TooLarge&) const = default;
};
// The record was read but the game model gave no position (not Go, or too large a board).
struct NoPosition {
  bool operator==(const NoPosition&) const = default;
};
// No canvas or no layout could be made at `pixels` (the clamped side).
struct Size {
  std::uint32_t pixels = 0;
  bool operator==(const Size&) const = default;
};
// The PNG encoder failed; `text` is its own error text.
struct Encode {
  std::string text;
  bool operator==(const Encode&) const = default;
};
}  // namespace thumbnail_error

// In this order: Read, TooLarge, NoPosition, Size, Encode.
using ThumbnailError =
    std::variant<thumbnail_error::Read, thumbnail_error::TooLarge, thumbnail_error::NoPosition,
                 thumbnail_error::Size, thumbnail_error::Encode>;

// The message of a failure, English, as printed after "tavro-thumbnailer: ".
[[nodiscard]] std::string to_string(const ThumbnailError& error);

}  // namespace tavro::thumbnailer
