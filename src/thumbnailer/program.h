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

// Bounds the run: a file manager calls the program on every file it lists, and a record whose
// replay would take very long or very much memory must end with a message instead.
// Past `cpu_seconds` of processor time the run ends with "tavro-thumbnailer: reading the file
// takes too long" and status 1; past `address_space` bytes allocations fail, which ends the
// run with "tavro-thumbnailer: out of memory". 0 leaves a limit as it is.
struct ResourceLimits {
  unsigned cpu_seconds = 10;
  std::uint64_t address_space = std::uint64_t{1} << 30;
};
void limit_resources(const ResourceLimits& limits);

// The whole program: parses the arguments that follow the program's name, makes the
// thumbnail, writes it and reports. Returns the exit status, 0 or 1.
int main(int argc, char** argv);

}  // namespace tavro::thumbnailer
