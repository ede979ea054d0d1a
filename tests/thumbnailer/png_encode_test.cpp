// The PNG encoder: the file's header and chunks, lossless pixels, and its error texts.

#include "thumbnailer/png_encode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "png_reader.h"
#include "thumbnailer/draw.h"

namespace tavro::thumbnailer {
namespace {

using testing::decode_png;

// Pictures go out through encode_png and come back through decode_png, so a test passes only if
// the bytes form a complete PNG and the RGBA values survive unchanged. The input is either a
// position drawn by draw_position or a made-up byte pattern. The last two tests take the failing
// side: sizes that cannot be encoded, and the text to_string gives for each kind of error.
TEST(PngEncode, WritesEightBitRgbaWithoutTextChunks) {
  auto picture = draw_position(BoardPosition::empty(9, 9), 64);
  ASSERT_TRUE(picture);
  auto png = encode_png(picture->side, picture->side, picture->rgba);
  ASSERT_TRUE(png);
  const auto decoded = decode_png(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 64u);
  EXPECT_EQ(decoded->height, 64u);
  EXPECT_EQ(decoded->bit_depth, 8);
  EXPECT_EQ(decoded->colour_type, 6);  // RGBA
  EXPECT_EQ(decoded->interlace, 0);
  ASSERT_FALSE(decoded->chunks.empty());
  EXPECT_EQ(decoded->chunks.front(), "IHDR");
  EXPECT_EQ(decoded->chunks.back(), "IEND");
  for (const auto& chunk : decoded->chunks) {
    EXPECT_TRUE(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND") << chunk;
  }
  // Lossless: the pixels read back are the pixels drawn, transparent corners included.
  EXPECT_EQ(decoded->rgba, picture->rgba);
}

// Pictures of the sizes file managers ask for are stored, larger ones deflated; both read
// back as they were drawn.
TEST(PngEncode, StoresSmallPicturesAndDeflatesLargeOnes) {
  for (const std::uint32_t side : {16u, 128u, 256u, 257u, 512u}) {
    auto position = BoardPosition::empty(19, 19);
    // Every third point gets a stone, the colours alternating: i = 0, 3, 6 gives 1, 2, 1.
    for (std::size_t i = 0; i < position.points.size(); i += 3) position.points[i] = 1 + i % 2;
    auto picture = draw_position(position, side);
    ASSERT_TRUE(picture);
    auto png = encode_png(side, side, picture->rgba);
    ASSERT_TRUE(png);
    const auto decoded = decode_png(*png);
    ASSERT_TRUE(decoded) << side;
    EXPECT_EQ(decoded->rgba, picture->rgba) << side;
    if (side * side <= STORED_PIXELS) {
      // A stored picture outgrows its raw pixels, since signature, chunk headers and row filter
      // bytes come on top: at side 16 the file must exceed 1024 bytes.
      EXPECT_GT(png->size(), picture->rgba.size()) << side;
    } else {
      EXPECT_LT(png->size(), picture->rgba.size() / 4) << side;
    }
  }
}

TEST(PngEncode, KeepsEveryByteValue) {
  std::vector<std::uint8_t> rgba(16 * 16 * 4);
  // 7 shares no factor with 256, so each run of 256 bytes holds every value once. The alpha bytes
  // come out as 1, 5, 9 up to 253, never opaque, so multiplying colour by alpha on the way would
  // show as a difference.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
  auto png = encode_png(16, 16, rgba);
  ASSERT_TRUE(png);
  const auto decoded = decode_png(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, rgba);
}

TEST(PngEncode, ReportsTheEncodersOwnText) {
  auto png = encode_png(0, 0, {});
  ASSERT_FALSE(png);
  const std::string text = to_string(png.error());
  EXPECT_TRUE(text.starts_with("the image could not be encoded: ")) << text;
  EXPECT_GT(text.size(), std::string("the image could not be encoded: ").size());
  EXPECT_NE(text.find("IHDR"), std::string::npos) << text;  // libpng: "Invalid IHDR data"

  // A 4 × 4 picture needs 64 bytes of RGBA; with 3 the call must return an error, not read past
  // the end.
  auto mismatch = encode_png(4, 4, std::vector<std::uint8_t>(3));
  ASSERT_FALSE(mismatch);
  EXPECT_TRUE(std::holds_alternative<thumbnail_error::Encode>(mismatch.error()));
}

TEST(ThumbnailErrorText, EachVariant) {
  const std::pair<ThumbnailError, std::string> cases[] = {
      {thumbnail_error::Read{"not a regular file"}, "not a regular file"},
      {thumbnail_error::TooLarge{}, "the file is larger than a preview reads"},
      {thumbnail_error::NoPosition{}, "the file holds no position to draw"},
      {thumbnail_error::Size{2048}, "a thumbnail cannot be drawn at 2048 pixels"},
      {thumbnail_error::Encode{"boom"}, "the image could not be encoded: boom"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(to_string(error), text);
}

}  // namespace
}  // namespace tavro::thumbnailer
