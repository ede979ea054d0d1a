#pragma once
// thumbnailer/program.h: one run of tavro-thumbnailer.
// Reads one record, draws its final position and writes the picture as a PNG file.
// Messages are English, on standard error, one line each; nothing is printed on success.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "thumbnailer/preview.h"
#include "thumbnailer/thumbnail_error.h"

namespace tavro::thumbnailer {

// The PNG file bytes of one read outcome: drawn, then encoded in memory.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, ThumbnailError> thumbnail_of(
    const PreviewOutcome& outcome, std::uint32_t requested);

// Reads the record at `input` and gives its thumbnail's PNG bytes; writes no file.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, ThumbnailError> thumbnail(
    const std::filesystem::path& input, std::uint32_t requested);

// Writes all bytes to `path` (created, or truncated when it exists), without a temporary
// file. The message on failure is "<path>: <the system's text>". A write that fails part-way
// removes what it wrote rather than leave a torn picture behind.
[[nodiscard]] std::expected<void, std::string> write_output(const std::string& path,
                                                            std::span<const std::uint8_t> bytes);

// The whole program: parses the arguments that follow the program's name, makes the
// thumbnail, writes it and reports. Returns the exit status, 0 or 1.
int main(int argc, char** argv);

}  // namespace tavro::thumbnailer
