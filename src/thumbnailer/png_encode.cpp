#include "thumbnailer/png_encode.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <string>

namespace tavro::thumbnailer {

namespace {

struct EncodeState {
  std::vector<std::uint8_t>* out = nullptr;
  std::string error;
};

// libpng's error callback: keep the text, then leave through the jump buffer.
[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  auto* state = static_cast<EncodeState*>(png_get_error_ptr(png));
  if (state) state->error = message ? message : "unknown error";
  png_longjmp(png, 1);
}

// Warnings are not errors and the program prints nothing on success.
void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    state->out->insert(state->out->end(), data, data + length);
  } catch (...) {  // no exception may cross libpng's C frames
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void on_flush(png_structp) {}

bool stored(std::uint32_t width, std::uint32_t height) {
  return std::uint64_t{width} * height <= std::uint64_t{STORED_PIXELS};
}

// The libpng part, kept free of objects with destructors between setjmp and longjmp.
bool encode_into(png_structp png, png_infop info, EncodeState* state, std::uint32_t width,
                 std::uint32_t height, const std::uint8_t* rgba) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, state, on_write, on_flush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Rows are left unfiltered. Pictures of up to 256 × 256 pixels, the sizes file managers ask
  // for, are stored without deflating: a file manager reads the picture back at once (faster
  // for a stored one) and keeps its own copy, and deflating would be a third of such a run.
  // Larger ones are deflated with the encoder's fastest matching level: a board picture
  // repeats whole pixels along its rows and whole rows down the board, which string matching
  // finds four bytes or a row back, so this packs smaller than the row filters with
  // run-length or Huffman-only deflating do and in less time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  if (stored(width, height)) {
    png_set_compression_level(png, 0);
    // Stored blocks are copied through: the smallest window and tables the encoder takes (a
    // few KiB instead of about 256 KiB that would each be touched once) serve as well.
    png_set_compression_window_bits(png, 9);
    png_set_compression_mem_level(png, 1);
  } else {
    png_set_compression_level(png, 1);
  }
  png_write_info(png, info);
  const std::size_t stride = std::size_t{width} * 4;
  for (std::uint32_t y = 0; y < height; ++y) {
    // libpng takes a non-const row pointer but only reads it.
    png_write_row(png, const_cast<png_bytep>(rgba + y * stride));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, ThumbnailError> encode_png(
    std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) {
  if (rgba.size() != std::size_t{width} * height * 4) {
    return std::unexpected(
        ThumbnailError{thumbnail_error::Encode{"the pixel data does not fit the size"}});
  }
  std::vector<std::uint8_t> out;
  // Room enough that the bytes are never moved while the encoder writes them: a stored
  // picture is its rows with a filter byte each, a few bytes a deflate block (of up to 64 KiB)
  // and 12 bytes a chunk (of the encoder's 8 KiB); a deflated board packs to a few per cent
  // of the raw size when empty and to under a third when full.
  out.reserve(stored(width, height) ? rgba.size() + height + rgba.size() / 512 + 1024
                                    : rgba.size() / 2 + 1024);
  EncodeState state{&out, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, on_error, on_warning);
  if (!png) return std::unexpected(ThumbnailError{thumbnail_error::Encode{"out of memory"}});
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return std::unexpected(ThumbnailError{thumbnail_error::Encode{"out of memory"}});
  }
  const bool ok = encode_into(png, info, &state, width, height, rgba.data());
  png_destroy_write_struct(&png, &info);
  if (!ok) return std::unexpected(ThumbnailError{thumbnail_error::Encode{state.error}});
  return out;
}

}  // namespace tavro::thumbnailer
