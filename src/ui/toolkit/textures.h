#pragma once
// ui/toolkit/textures.h: pictures on the graphics card, for backgrounds, charts and thumbnails.
//
// The Host owns one Textures for all its windows (OpenGL textures on the shared context, or SDL
// textures on the Gpu renderer); a headless context has a fake one that keeps only the sizes.
// Pictures are straight-alpha RGBA rows top to bottom, as decoders give them; decode them off
// the interface thread and hand over only the decoded picture. A picture that is empty, larger
// than the card takes, or shorter than its size says is refused with an error before the card
// sees it.
//
//   auto tex = ui.textures().upload(picture);
//   if (!tex) log::warn(TARGET, "could not show the background", {...to_string(tex.error())});
//   painter.image(*tex, rect, {{0, 0}, {1, 1}}, gui::WHITE);
//   ui.textures().free(*tex);

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {

enum class TextureError : std::uint8_t {
  Empty,        // a width or height of 0
  TooLarge,     // beyond the largest texture the card takes
  ShortBuffer,  // fewer bytes than width × height × 4
  Unknown,      // no texture of that id
  SizeChanged,  // an update of another size than the texture's
  Device,       // the graphics card or its driver refused
};
std::string_view to_string(TextureError error);

// Why a picture cannot become a texture of at most `max_side` pixels a side; none when it can.
std::optional<TextureError> picture_fault(const Picture& picture, std::uint32_t max_side);

class Textures {
 public:
  virtual ~Textures() = default;
  // A new texture holding the picture.
  virtual std::expected<TextureId, TextureError> upload(const Picture& picture) = 0;
  // The texture's pixels replaced by the picture's, of the same size (for another size, free it
  // and upload the picture).
  virtual std::expected<void, TextureError> update(TextureId texture, const Picture& picture) = 0;
  // Gives the texture back; an unknown id is ignored.
  virtual void free(TextureId texture) = 0;
  // The largest width and height a texture may have.
  [[nodiscard]] virtual std::uint32_t max_side() const = 0;
  // The number of textures held now.
  [[nodiscard]] virtual std::size_t count() const = 0;
};

// The headless stand-in: keeps the sizes of what was uploaded and counts the calls.
class FakeTextures final : public Textures {
 public:
  explicit FakeTextures(std::uint32_t max_side = 16384) : max_side_(max_side) {}
  std::expected<TextureId, TextureError> upload(const Picture& picture) override;
  std::expected<void, TextureError> update(TextureId texture, const Picture& picture) override;
  void free(TextureId texture) override;
  [[nodiscard]] std::uint32_t max_side() const override { return max_side_; }
  [[nodiscard]] std::size_t count() const override { return sizes_.size(); }

  struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const Size&) const = default;
  };
  // The size of a texture held now, or none.
  [[nodiscard]] std::optional<Size> size_of(TextureId texture) const;
  [[nodiscard]] int uploads() const { return uploads_; }
  [[nodiscard]] int updates() const { return updates_; }
  [[nodiscard]] int frees() const { return frees_; }

 private:
  std::uint32_t max_side_;
  std::map<TextureId, Size> sizes_;
  std::uintptr_t next_ = 0x1000;
  int uploads_ = 0;
  int updates_ = 0;
  int frees_ = 0;
};

// OpenGL textures on the context current when they are made and used (the Host's shared one).
std::unique_ptr<Textures> make_gl_textures();
// SDL textures of a renderer.
std::unique_ptr<Textures> make_sdl_textures(void* sdl_renderer);

// Gives the bound OpenGL texture the one way of sampling every texture the program draws with
// (linear, clamped at the edges): pictures and the font atlas alike. A software driver compiles
// a shader of its own for each way of sampling it meets, so they share it.
void set_shared_gl_sampling();

}  // namespace tavro::ui::toolkit
