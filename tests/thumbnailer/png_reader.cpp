/*
 * Walks the chunks by hand for their names and the IHDR fields, then gives the same bytes to
 * libpng for the pixels. A caller gets a DecodedPng only when both readings succeed.
 */
#include "png_reader.h"

#include <png.h>

#include <cstring>

#include "support/files.h"

namespace tavro::thumbnailer::testing {

namespace {

std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

}  // namespace

std::optional<DecodedPng> decode_png(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0) return std::nullopt;
  DecodedPng out;
  std::size_t pos = 8;
  bool ended = false;
  // Length, type and CRC take 4 bytes each besides the data, so an IHDR with 13 data bytes moves
  // pos from 8 to 33.
  while (pos + 12 <= bytes.size()) {
    const std::uint32_t length = be32(&bytes[pos]);
    if (pos + 12 + length > bytes.size()) return std::nullopt;
    const std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
    out.chunks.push_back(type);
    if (type == "IHDR" && length == 13) {
      const std::uint8_t* d = &bytes[pos + 8];
      out.width = be32(d);
      out.height = be32(d + 4);
      out.bit_depth = d[8];
      out.colour_type = d[9];
      out.interlace = d[12];
    }
    pos += 12 + length;
    if (type == "IEND") {
      ended = true;
      break;
    }
  }
  // A file cut off before IEND is refused, and so is one with bytes after it.
  if (!ended || pos != bytes.size()) return std::nullopt;

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE works from the format, so that is set first: 64 × 64 in RGBA gives 16384 bytes.
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

std::optional<DecodedPng> decode_png_file(const std::filesystem::path& path) {
  return decode_png(tavro::testing::read_file<std::vector<std::uint8_t>>(path));
}

}  // namespace tavro::thumbnailer::testing
