#pragma once
// thumbnailer/png_encode.h: straight RGBA pixels to PNG file bytes, in memory.

#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "thumbnailer/thumbnail_error.h"

namespace tavro::thumbnailer {

// Pictures of at most this many pixels (256 × 256) are stored in the PNG without deflating;
// larger ones are deflated.
inline constexpr std::uint32_t STORED_PIXELS = 256 * 256;

// A complete PNG file of width × height pixels, colour type RGBA, 8 bits a channel, not
// interlaced, no text chunks, rows unfiltered. `rgba` holds
// width × height × 4 bytes, row after row from the top. A failure while writing the header,
// the pixel data or the end of the stream gives thumbnail_error::Encode with the encoder's own
// text.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, ThumbnailError> encode_png(
    std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba);

}  // namespace tavro::thumbnailer
