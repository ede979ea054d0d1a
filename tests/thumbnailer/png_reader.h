#pragma once
// Test helper: reads a PNG file's header, chunk names and pixels back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavro::thumbnailer::testing {

struct DecodedPng {
  std::uint32_t width = 0, height = 0;
  int bit_depth = 0, colour_type = 0, interlace = 0;
  std::vector<std::string> chunks;  // chunk types in file order
  std::vector<std::uint8_t> rgba;   // straight RGBA, row after row

  struct Pixel {
    int r, g, b, a;
  };
  [[nodiscard]] Pixel at(std::uint32_t x, std::uint32_t y) const {
    const std::size_t i = (std::size_t{y} * width + x) * 4;
    return Pixel{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Nothing when the bytes are not a complete, valid PNG file.
std::optional<DecodedPng> decode_png(std::span<const std::uint8_t> bytes);
std::optional<DecodedPng> decode_png_file(const std::filesystem::path& path);

}  // namespace tavro::thumbnailer::testing
