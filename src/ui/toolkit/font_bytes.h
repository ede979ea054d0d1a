#pragma once
// ui/toolkit/font_bytes.h: the bytes of one font file, lent to the atlas for its bakes. A file is
// mapped rather than read: the atlas touches only the tables and glyphs it bakes, and after a
// bake those pages are handed back to the system, so the 20 MB CJK collection costs memory only
// while a bake runs. Bytes made in memory (tests, a fallback) are held as a copy.
//
//   auto bytes = gui::FontBytes::map(path);          // or FontBytes::copy_of("...")
//   face.bytes = bytes ? *bytes : nullptr;
//   ... bake ...
//   face.bytes->release_pages();
#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/file_read.h"

namespace tavro::ui::toolkit {

class FontBytes {
 public:
  static std::shared_ptr<const FontBytes> copy_of(std::string bytes);
  // The regular file at the path, at most `limit` bytes.
  static std::expected<std::shared_ptr<const FontBytes>, base::fileio::ReadError> map(
      const std::filesystem::path& path, std::uint64_t limit);

  [[nodiscard]] const char* data() const {
    return mapped_.size() > 0 ? mapped_.data() : copy_.data();
  }
  [[nodiscard]] std::size_t size() const {
    return mapped_.size() > 0 ? mapped_.size() : copy_.size();
  }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] std::string_view view() const { return {data(), size()}; }
  // A mapping hands back the pages read so far (read again when next touched); a copy keeps its
  // memory.
  void release_pages() const { mapped_.release_pages(); }

 private:
  FontBytes() = default;
  std::string copy_;
  base::fileio::MappedFile mapped_;
};

}  // namespace tavro::ui::toolkit
