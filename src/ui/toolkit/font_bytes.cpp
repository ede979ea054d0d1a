#include "ui/toolkit/font_bytes.h"

#include <utility>

namespace tavro::ui::toolkit {

std::shared_ptr<const FontBytes> FontBytes::copy_of(std::string bytes) {
  auto out = std::shared_ptr<FontBytes>(new FontBytes());
  out->copy_ = std::move(bytes);
  return out;
}

std::expected<std::shared_ptr<const FontBytes>, base::fileio::ReadError> FontBytes::map(
    const std::filesystem::path& path, std::uint64_t limit) {
  auto mapped = base::fileio::map_file(path, base::fileio::ReadOptions{.limit = limit});
  if (!mapped) return std::unexpected(mapped.error());
  auto out = std::shared_ptr<FontBytes>(new FontBytes());
  out->mapped_ = std::move(*mapped);
  return out;
}

}  // namespace tavro::ui::toolkit
