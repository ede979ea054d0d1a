// OpenGL and SDL textures behind gui::Textures.
#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "ui/toolkit/present/present.h"
#include "ui/toolkit/textures.h"

namespace tavro::ui::toolkit {
namespace {

// A TextureId carries the GL name as the pointer's own value, so name 7 becomes a pointer of value
// 7 and comes back as 7; it must never be dereferenced. Going through uintptr_t bridges the two
// widths.
GLuint gl_name(TextureId id) { return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id)); }
TextureId gl_id(GLuint name) {
  return reinterpret_cast<TextureId>(static_cast<std::uintptr_t>(name));
}

// Keeps the texture binding and unpacking state of whoever draws next (the ImGui back end).
class GlStateKeeper {
 public:
  // The old values are read before they are overwritten. Alignment 1 and row length 0 describe
  // rows with no gaps: a picture 3 pixels wide has 12 bytes a row, where an inherited alignment of
  // 8 would make GL step 16.
  GlStateKeeper() {
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding_);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &row_length_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  // Runs on each way out of upload and update, early errors included. Deleting the bound texture
  // drops the binding to 0, so this also brings back the earlier texture after a failed upload.
  ~GlStateKeeper() {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(binding_));
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, row_length_);
  }
  GlStateKeeper(const GlStateKeeper&) = delete;
  GlStateKeeper& operator=(const GlStateKeeper&) = delete;

 private:
  GLint binding_ = 0;
  GLint alignment_ = 4;
  GLint row_length_ = 0;
};

// GL keeps an error until it is read, so one left by earlier drawing would be blamed on the next
// upload. The loop is bounded because glGetError can go on reporting an error when no context is
// current.
void clear_gl_errors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Needs its GL context current from construction to destruction. names_ and sizes_ hold the same
// keys: upload adds to both and free removes from both.
class GlTextures final : public Textures {
 public:
  GlTextures() {
    GLint max = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
    // A failed query leaves max at 0, and 2048 stands in for the limit.
    max_side_ = max > 0 ? static_cast<std::uint32_t>(max) : 2048;
  }
  ~GlTextures() override {
    for (GLuint name : names_) glDeleteTextures(1, &name);
  }
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  std::expected<TextureId, TextureError> upload(const Picture& picture) override {
    if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
    GlStateKeeper keep;
    // Comes after the keeper, so that errors from its own queries are dropped too.
    clear_gl_errors();
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return std::unexpected(TextureError::Device);
    glBindTexture(GL_TEXTURE_2D, name);
    set_shared_gl_sampling();
    present::count_texture_upload();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(picture.width),
                 static_cast<GLsizei>(picture.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    // The name is not recorded yet, so deleting it here leaves count() and both containers as they
    // were.
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &name);
      return std::unexpected(TextureError::Device);
    }
    names_.insert(name);
    sizes_[name] = {picture.width, picture.height};
    return gl_id(name);
  }

  std::expected<void, TextureError> update(TextureId texture, const Picture& picture) override {
    const GLuint name = gl_name(texture);
    // An id that was freed or never handed out stops here, before GL sees it.
    auto it = sizes_.find(name);
    if (it == sizes_.end()) return std::unexpected(TextureError::Unknown);
    if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
    GlStateKeeper keep;
    clear_gl_errors();
    glBindTexture(GL_TEXTURE_2D, name);
    const auto w = static_cast<GLsizei>(picture.width);
    const auto h = static_cast<GLsizei>(picture.height);
    // glTexSubImage2D writes into the existing storage and cannot resize it: a 64x32 picture would
    // leave half of a 64x64 texture old. The caller has to free and upload again.
    if (it->second.first != picture.width || it->second.second != picture.height) {
      return std::unexpected(TextureError::SizeChanged);
    }
    present::count_texture_upload();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    if (glGetError() != GL_NO_ERROR) return std::unexpected(TextureError::Device);
    return {};
  }

  void free(TextureId texture) override {
    const GLuint name = gl_name(texture);
    // A second free of the same id, or a null one, does nothing: upload refuses name 0, so it is
    // never in the set.
    if (names_.erase(name) == 0) return;
    sizes_.erase(name);
    present::count_texture_upload();
    glDeleteTextures(1, &name);
  }

  [[nodiscard]] std::uint32_t max_side() const override { return max_side_; }
  [[nodiscard]] std::size_t count() const override { return names_.size(); }

 private:
  std::uint32_t max_side_ = 0;
  std::set<GLuint> names_;
  std::map<GLuint, std::pair<std::uint32_t, std::uint32_t>> sizes_;
};

// The id is the SDL_Texture pointer itself, and textures_ tells which pointers are owned here. The
// renderer is borrowed and must outlive this object, because SDL destroys a renderer's textures
// along with it.
class SdlTextures final : public Textures {
 public:
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0) {
      // The smaller limit serves both sides: 8192 by 4096 gives 4096. A renderer that reports 0
      // keeps the default of 2048.
      const int side = std::min(info.max_texture_width, info.max_texture_height);
      if (side > 0) max_side_ = static_cast<std::uint32_t>(side);
    }
  }
  ~SdlTextures() override {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  }
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  std::expected<TextureId, TextureError> upload(const Picture& picture) override {
    if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
    SDL_Texture* t = make(picture);
    if (t == nullptr) return std::unexpected(TextureError::Device);
    textures_.insert(t);
    return t;
  }

  std::expected<void, TextureError> update(TextureId texture, const Picture& picture) override {
    auto* t = static_cast<SDL_Texture*>(texture);
    // The pointer is only compared until it is found, so a stale id is never dereferenced.
    auto it = textures_.find(t);
    if (it == textures_.end()) return std::unexpected(TextureError::Unknown);
    if (auto fault = picture_fault(picture, max_side_)) return std::unexpected(*fault);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    if (static_cast<std::uint32_t>(w) != picture.width ||
        static_cast<std::uint32_t>(h) != picture.height) {
      return std::unexpected(TextureError::SizeChanged);
    }
    // The pitch is in bytes, four to a pixel: 300 pixels make 1200.
    if (SDL_UpdateTexture(t, nullptr, picture.rgba.data(), static_cast<int>(picture.width * 4)) !=
        0) {
      return std::unexpected(TextureError::Device);
    }
    return {};
  }

  void free(TextureId texture) override {
    auto* t = static_cast<SDL_Texture*>(texture);
    if (textures_.erase(t) > 0) SDL_DestroyTexture(t);
  }

  [[nodiscard]] std::uint32_t max_side() const override { return max_side_; }
  [[nodiscard]] std::size_t count() const override { return textures_.size(); }

 private:
  // Returns a filled texture that the caller must record or destroy, or null with nothing left
  // behind. ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory
  // as R, G, B, A.
  SDL_Texture* make(const Picture& picture) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                          static_cast<int>(picture.width), static_cast<int>(picture.height));
    if (t == nullptr) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (SDL_UpdateTexture(t, nullptr, picture.rgba.data(), static_cast<int>(picture.width * 4)) !=
        0) {
      SDL_DestroyTexture(t);
      return nullptr;
    }
    return t;
  }

  SDL_Renderer* renderer_;
  std::uint32_t max_side_ = 2048;
  std::set<SDL_Texture*> textures_;
};

}  // namespace

// Acts on whichever texture is bound, so bind first. GL's default minifying filter expects
// mipmaps; with level 0 alone the texture would be incomplete and not sample properly.
void set_shared_gl_sampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::unique_ptr<Textures> make_gl_textures() { return std::make_unique<GlTextures>(); }
std::unique_ptr<Textures> make_sdl_textures(void* sdl_renderer) {
  return std::make_unique<SdlTextures>(static_cast<SDL_Renderer*>(sdl_renderer));
}

}  // namespace tavro::ui::toolkit
