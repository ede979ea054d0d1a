#pragma once
// Whole files for tests: read_file gives a file's bytes exactly as stored (nothing when it is
// missing or unreadable, so a test compares it with what it expects there); write_file stores
// bytes in place of what was there, making the folders on the way, and sets the file's
// permissions when asked. Not for the program's own reading and writing, which the tests check.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tavro::testing {

// The bytes as a string, or as another container of bytes (std::vector<std::uint8_t>, say).
template <class Bytes = std::string>
Bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes,
                       std::optional<std::filesystem::perms> perms = std::nullopt) {
  if (path.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
  }
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  if (perms) std::filesystem::permissions(path, *perms);
}

}  // namespace tavro::testing
