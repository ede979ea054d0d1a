/*
 * Checks pictures before upload and provides a texture store that records sizes without keeping
 * pixels. Both upload and update run the same check before changing anything, so a refused picture
 * leaves the sizes and counters as they were.
 */
#include "ui/toolkit/textures.h"

namespace tavro::ui::toolkit {

std::string_view to_string(TextureError error) {
  switch (error) {
    case TextureError::Empty:
      return "the picture is empty";
    case TextureError::TooLarge:
      return "the picture is larger than the graphics card takes";
    case TextureError::ShortBuffer:
      return "the picture has fewer pixels than its size says";
    case TextureError::Unknown:
      return "no such texture";
    case TextureError::SizeChanged:
      return "the picture's size is not the texture's";
    case TextureError::Device:
      return "the graphics card refused the picture";
  }
  return "texture error";
}

std::optional<TextureError> picture_fault(const Picture& picture, std::uint32_t max_side) {
  if (picture.width == 0 || picture.height == 0) return TextureError::Empty;
  if (picture.width > max_side || picture.height > max_side) return TextureError::TooLarge;
  // Divides because width × height × 4 could overflow; the zero check above must come first. For 2
  // by 2, 15 bytes give 15 / 4 / 2 = 1 row, too few, while 16 give 2.
  if (picture.rgba.size() / 4 / picture.width < picture.height) return TextureError::ShortBuffer;
  return std::nullopt;
}

std::expected<TextureId, TextureError> FakeTextures::upload(const Picture& picture) {
  if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
  ++uploads_;
  // The id is a number dressed as a pointer, with no memory behind it: never dereference it.
  auto* id = reinterpret_cast<TextureId>(next_);
  // Moves on even after frees, so a freed id is not handed out again and later reads as unknown.
  next_ += 0x10;
  sizes_[id] = {picture.width, picture.height};
  return id;
}

std::expected<void, TextureError> FakeTextures::update(TextureId texture, const Picture& picture) {
  auto it = sizes_.find(texture);
  if (it == sizes_.end()) return std::unexpected(TextureError::Unknown);
  if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
  if (it->second != Size{picture.width, picture.height}) {
    return std::unexpected(TextureError::SizeChanged);
  }
  ++updates_;
  it->second = {picture.width, picture.height};
  return {};
}

void FakeTextures::free(TextureId texture) {
  // Counts only textures really held, so freeing the same id twice adds one.
  if (sizes_.erase(texture) > 0) ++frees_;
}

std::optional<FakeTextures::Size> FakeTextures::size_of(TextureId texture) const {
  auto it = sizes_.find(texture);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace tavro::ui::toolkit
