#include "ui/toolkit/host.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <span>
#include <utility>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/log.h"
#include "ui/toolkit/damage.h"
#include "ui/toolkit/desktop_scale.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/kept_window.h"
#include "ui/toolkit/overdraw.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/paint_runs.h"
#include "ui/toolkit/plain_shader.h"
#include "ui/toolkit/rect_present.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/x_resources.h"

namespace tavro::ui::toolkit {
namespace {

constexpr std::string_view HOST_TARGET = "tavro_app::gui::host";

void delete_atlas(ImFontAtlas* atlas) { IM_DELETE(atlas); }

std::string fmt_error(std::string_view what, const char* detail) {
  std::string out(what);
  if (detail != nullptr && *detail != 0) {
    out += ": ";
    out += detail;
  }
  return out;
}

// The wake-up event type, shared with wakers that may outlive the host.
struct WakeState {
  std::mutex mutex;
  bool alive = true;
  Uint32 event_type = 0;
};

void set_icon(SDL_Window* window, const std::shared_ptr<const Icon>& icon) {
  if (!icon || icon->rgba.size() < std::size_t{icon->width} * icon->height * 4) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(icon->rgba.data()), static_cast<int>(icon->width),
      static_cast<int>(icon->height), 32, static_cast<int>(icon->width * 4),
      SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// The grab hands the system has no cursor for, 16 by 16: 'X' black, '.' white, ' ' clear.
constexpr std::array<const char*, 16> OPEN_HAND{
    "       XX       ", "   XX X..XXX    ", "  X..XX..X..X   ", "  X..XX..X..X X ",
    "   X..X..X..XX.X", "   X..X..X..X..X", " XX X.......X..X", "X..XX..........X",
    "X...X.........X ", " X............X ", "  X...........X ", "  X..........X  ",
    "   X.........X  ", "    X.......X   ", "     X......X   ", "     X......X   "};
constexpr std::array<const char*, 16> CLOSED_HAND{
    "                ", "                ", "                ", "    XX XX XX    ",
    "   X..X..X..XX  ", "   X........X.X ", "    X.........X ", "   XX.........X ",
    "  X...........X ", "  X...........X ", "  X..........X  ", "   X.........X  ",
    "    X.......X   ", "     X......X   ", "     X......X   ", "                "};

SDL_Cursor* drawn_cursor(const std::array<const char*, 16>& rows) {
  std::array<Uint8, 32> data{};
  std::array<Uint8, 32> mask{};
  for (std::size_t y = 0; y < 16; ++y) {
    for (std::size_t x = 0; x < 16; ++x) {
      const char c = rows[y][x];
      const std::size_t byte = y * 2 + x / 8;
      const auto bit = static_cast<Uint8>(0x80U >> (x % 8));
      if (c == 'X') data[byte] |= bit;
      if (c != ' ') mask[byte] |= bit;
    }
  }
  return SDL_CreateCursor(data.data(), mask.data(), 16, 16, 8, 8);
}

SDL_Cursor* make_cursor(Cursor cursor) {
  switch (cursor) {
    case Cursor::Grab:
      return drawn_cursor(OPEN_HAND);
    case Cursor::Grabbing:
      return drawn_cursor(CLOSED_HAND);
    case Cursor::Text:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    case Cursor::Hand:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    case Cursor::ResizeAll:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    case Cursor::ResizeHorizontal:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
    case Cursor::ResizeVertical:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    case Cursor::ResizeDiagonalDown:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
    case Cursor::ResizeDiagonalUp:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
    case Cursor::Crosshair:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    case Cursor::NotAllowed:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
    case Cursor::Wait:
      return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    case Cursor::Default:
    case Cursor::Hidden:
      break;
  }
  return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

// The window's borders (title bar and frame) as the window manager reports them; none known.
std::optional<std::array<int, 4>> borders(SDL_Window* window) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return std::nullopt;
  return std::array<int, 4>{top, left, bottom, right};
}

Rect rect_of(const SDL_Rect& r) {
  return {{static_cast<float>(r.x), static_cast<float>(r.y)},
          {static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)}};
}

// The monitors and the parts of them windows may use. The usable parts cost a round trip to the
// window system each (X11 reads the desktop's work area), so a window keeps what it read and
// asks again after a window or display event, or once MONITORS_FRESH has passed.
constexpr std::chrono::milliseconds MONITORS_FRESH{1000};

struct KnownMonitors {
  std::vector<Monitor> monitors;
  std::optional<std::chrono::steady_clock::time_point> read_at;  // none: ask at the next frame
};

const std::vector<Monitor>& monitors_of(KnownMonitors& known) {
  const auto now = std::chrono::steady_clock::now();
  if (known.read_at && now - *known.read_at < MONITORS_FRESH) return known.monitors;
  known.read_at = now;
  known.monitors.clear();
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
    known.monitors.push_back({rect_of(bounds), rect_of(usable)});
  }
  return known.monitors;
}

NativeState read_state(SDL_Window* window, KnownMonitors& known) {
  NativeState st;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  st.inner = Rect{{static_cast<float>(x), static_cast<float>(y)},
                  {static_cast<float>(x + w), static_cast<float>(y + h)}};
  const auto b = borders(window).value_or(std::array<int, 4>{0, 0, 0, 0});
  st.outer = Rect{{static_cast<float>(x - b[1]), static_cast<float>(y - b[0])},
                  {static_cast<float>(x + w + b[3]), static_cast<float>(y + h + b[2])}};
  int dw = 0;
  int dh = 0;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) {
    SDL_GL_GetDrawableSize(window, &dw, &dh);
  } else {
    dw = w;
  }
  st.pixels_per_point = w > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0F;
  const Uint32 flags = SDL_GetWindowFlags(window);
  st.minimized = (flags & SDL_WINDOW_MINIMIZED) != 0;
  st.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  st.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  st.monitors = monitors_of(known);
  int gx = 0;
  int gy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  st.global_pointer = Vec2{static_cast<float>(gx), static_cast<float>(gy)};
  return st;
}

// A window side in whole pixels, from a size that may come from a file: at least 1, at most
// 32768, 1 where it is no number.
int window_side(float v) {
  if (!std::isfinite(v)) return 1;
  return static_cast<int>(std::clamp(v, 1.0F, 32768.0F));
}

// Moves the window so that its outer top-left corner lies at `outer`.
void set_outer_position(SDL_Window* window, Vec2 outer) {
  if (!std::isfinite(outer.x) || !std::isfinite(outer.y)) return;
  const auto b = borders(window).value_or(std::array<int, 4>{0, 0, 0, 0});
  const auto clamp = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6F, 1.0e6F)); };
  SDL_SetWindowPosition(window, clamp(outer.x) + b[1], clamp(outer.y) + b[0]);
}

// The colour a window is cleared with, opaque, as the toolkit packs colours.
ImU32 packed_clear_colour() {
  const auto& bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  return ImGui::ColorConvertFloat4ToU32({bg.x, bg.y, bg.z, 1.0F});
}

// The toolkit's plain colour: its atlas at the white pixel.
damage::PlainColour plain_colour() {
  const ImVec2 white = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
  return {reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID), white.x, white.y};
}

}  // namespace

std::string_view to_string(Renderer renderer) {
  return renderer == Renderer::OpenGl ? "opengl" : "gpu";
}

void flip_rows(Picture& picture) {
  const std::size_t row = std::size_t{picture.width} * 4;
  if (row == 0 || picture.rgba.size() < row * picture.height) return;
  std::vector<std::uint8_t> tmp(row);
  for (std::uint32_t y = 0; y < picture.height / 2; ++y) {
    auto* a = picture.rgba.data() + y * row;
    auto* b = picture.rgba.data() + (picture.height - 1 - y) * row;
    std::copy(a, a + row, tmp.data());
    std::copy(b, b + row, a);
    std::copy(tmp.data(), tmp.data() + row, b);
  }
}

struct NativeWindow {
  SDL_Window* sdl = nullptr;
  SDL_Renderer* renderer = nullptr;
  Context* ui = nullptr;
  std::unique_ptr<Context> own_ui;
  bool wm_close = false;
  std::uint64_t last_shown = 0;
  std::string title;
  std::optional<SDL_Rect> ime_rect;  // the last place given to the input method
  // What arrived for the window and waits for its frames (input_queue.h).
  InputQueue queue;
  // The window's picture, kept between frames so that a frame draws only what changed
  // (damage.h): the offscreen buffer, its size, and the draw lists that drew it.
  GLuint kept_fbo = 0;
  GLuint kept_texture = 0;
  int kept_width = 0;
  int kept_height = 0;
  damage::Frame kept;
  std::vector<damage::ListView> lists;         // this frame's draw lists, for the comparison
  std::vector<std::vector<damage::Cmd>> cmds;  // their commands, in the comparison's terms
  double redrawn_share = 1;                    // of the last frame's pixels
  // Under software rendering on X11 only the rectangles drawn again are copied from the kept
  // picture to the screen (rect_present.h); the frame's rectangles (none: all).
  std::optional<RectPresenter> presenter;
  bool presenter_looked_up = false;
  std::optional<std::vector<damage::Rect>> to_copy;
  bool copy_whole = true;  // the screen lost the picture (a window event): copy it all
  KnownMonitors monitors;  // as the window system last told them
};

static_assert(sizeof(damage::Vert) == sizeof(ImDrawVert));
static_assert(offsetof(ImDrawVert, pos) == offsetof(damage::Vert, x));
static_assert(offsetof(ImDrawVert, uv) == offsetof(damage::Vert, u));
static_assert(offsetof(ImDrawVert, col) == offsetof(damage::Vert, col));
static_assert(sizeof(ImDrawIdx) == sizeof(damage::Index));

// The framebuffer entry points of OpenGL 3, looked up once; none when the driver lacks one.
struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSPROC gen = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC del = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit = nullptr;
  bool ok() const { return gen && del && bind && attach && status && blit; }
};

FramebufferCalls load_framebuffer_calls() {
  FramebufferCalls f;
  f.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
  f.del =
      reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffers"));
  f.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
  f.attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(
      SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  f.status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
      SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
  f.blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
  return f;
}

struct Host::Impl {
  using Clock = std::chrono::steady_clock;
  Renderer renderer = Renderer::OpenGl;
  std::optional<FramebufferCalls> fb_calls;
  // Set when the driver gave no offscreen buffer.
  bool partial_off = false;
  // Whether OpenGL is drawn by the processor (Mesa's llvmpipe and softpipe); asked once.
  std::optional<bool> software;
  // TAVRO_WHOLE_FRAMES: every frame drawn whole into the kept picture (to compare with);
  // TAVRO_KEPT_OFFSCREEN: the picture kept offscreen also under software rendering.
  bool whole_frames = std::getenv("TAVRO_WHOLE_FRAMES") != nullptr;
  bool offscreen_only = std::getenv("TAVRO_KEPT_OFFSCREEN") != nullptr;
  // TAVRO_NO_PLAIN_DRAWING: plain shapes are drawn with the atlas like the rest (to compare with).
  bool no_plain = std::getenv("TAVRO_NO_PLAIN_DRAWING") != nullptr;
  // Whether plain shapes are drawn in their colour alone (plain_shader.h): under software
  // rendering, where each pixel's texture fetch and blending is the processor's work. Once the
  // renderer has compiled the plain programs (`warm_plain`, in the second frame), and whether a
  // frame was rendered before.
  bool plainly = false;
  bool plain_warm = false;
  bool frame_rendered = false;
  [[nodiscard]] bool plain_ready() const { return plainly && plain_warm; }
  // The triangles of each changed rectangle, and the draw list they are drawn from.
  std::vector<damage::Cut> cuts;
  std::unique_ptr<ImDrawList> cut_list;
  // The parts a large change drawn with the atlas is drawn in, and the pixels of change from which
  // it is cut in parts (or, where they can be, its plain shapes drawn in their colour alone).
  std::vector<damage::Rect> parts;
  static constexpr long long SPLIT_FROM = 8192;
  std::optional<std::filesystem::path> gui_state_file;
  // WindowOptions::still; the toolkit's clock then stands at STILL_TIME seconds.
  bool still = false;
  static constexpr double STILL_TIME = 10.0;

  void save_gui_state(Context& ui) {
    if (!gui_state_file) return;
    ui.make_current();
    std::size_t size = 0;
    const char* text = ImGui::SaveIniSettingsToMemory(&size);
    ImGui::GetIO().WantSaveIniSettings = false;
    if (auto r = base::write_atomically(*gui_state_file, std::string_view(text, size)); !r) {
      base::log::warn(HOST_TARGET, "could not keep the window layout",
                      {base::log::field("path", gui_state_file->string()),
                       base::log::field("error", r.error().message())});
    }
  }

  SDL_GLContext gl = nullptr;
  std::unique_ptr<Textures> textures;
  NativeWindow main;
  std::map<Id, NativeWindow> natives;
  std::shared_ptr<WakeState> wake = std::make_shared<WakeState>();
  FontDefinitions fonts;  // kept alive: the atlas reads the face bytes in place
  std::array<ImFont*, FONT_ROLES> role_fonts{};
  BakedFonts baked;
  double last_bake_ms = 0.0;
  // A bake at a new zoom or with new characters runs on a worker; the frames go on with the
  // atlas they have until it is done.
  struct Bake {
    ImFontAtlas* atlas = nullptr;
    BakedFonts fonts;
    double ms = 0.0;
    std::size_t extras = 0;  // the extra characters it took in
  };
  std::optional<std::future<Bake>> baking;
  // The first frame gets the roles alone; the ladder follows from a worker, started once that
  // frame is on the screen (so that it takes neither a core nor memory from it).
  bool ladder_due = false;
  bool presented_once = false;
  // Whether the atlas in use is a quick bake (what the interface shows, with the extra characters
  // taken in by then: `quick_extras` of them); characters asked for beyond it are baked into a
  // new quick bake before the frame that asked is drawn.
  bool quick_atlas = false;
  std::size_t quick_extras = 0;
  // The extra characters the atlas in use took in.
  std::size_t installed_extras = 0;
  // The first frame's bake made while the window opened, when the program has one made.
  std::shared_ptr<FirstBakeAhead> fonts_ahead;
  // Whether the atlas was baked at all (the first frame bakes it, with the program's fonts when
  // they were installed by then).
  bool baked_once = false;
  // OpenGL: the atlas as one texture of one byte a texel, read as white with the atlas's coverage
  // for alpha, shared by every window (each back end would make one of its own of four bytes a
  // texel, from a 32-bit copy of the atlas: 16 MB each, and as much again while it is made, for a
  // 4096 x 1024 atlas). Without texture swizzles (before OpenGL 3.3) it holds the 32-bit texels.
  GLuint atlas_texture = 0;
  std::optional<bool> one_byte_atlas;
  // What a back end's own font texture is made from: a 1 x 1 atlas, thrown away at once.
  std::unique_ptr<ImFontAtlas, void (*)(ImFontAtlas*)> tiny_atlas{nullptr, &delete_atlas};
  std::function<void()> wake_loop;
  // The pointer shapes made so far, and the one shown.
  std::map<Cursor, SDL_Cursor*> cursors;
  std::optional<Cursor> shown_cursor;
  bool close_asked = false;
  std::function<bool()> ends_now;
  bool quit = false;

  // Every window draws from one atlas in one GL context, yet each window's back end makes a font
  // texture of its own and writes it into the shared atlas (or clears it). The main window's
  // frame has taken the atlas's texture when it began, so a pop-out's back end must leave it as
  // it found it: a changed texture under a frame under way is a fault in the toolkit, and a
  // cleared one leaves the main window's text blank. Any window can draw with the main window's
  // texture, as the context shares it.
  // The back ends upload the atlas from an RGBA copy that the atlas then keeps: four bytes a
  // texel, tens of megabytes with the CJK faces. Once the texture is made the copy is dropped;
  // the atlas makes it again from its one-byte texels when a back end next asks (a window opening,
  // a new bake).
  static void drop_rgba_copy(ImFontAtlas* atlas) {
    if (atlas == nullptr || atlas->TexPixelsRGBA32 == nullptr || atlas->TexPixelsAlpha8 == nullptr)
      return;
    IM_FREE(atlas->TexPixelsRGBA32);
    atlas->TexPixelsRGBA32 = nullptr;
  }

  struct KeepAtlasTexture {
    explicit KeepAtlasTexture(ImFontAtlas* atlas)
        : atlas(atlas), texture(atlas != nullptr ? atlas->TexID : ImTextureID{}) {}
    ~KeepAtlasTexture() {
      if (atlas != nullptr) atlas->SetTexID(texture);
    }
    KeepAtlasTexture(const KeepAtlasTexture&) = delete;
    KeepAtlasTexture& operator=(const KeepAtlasTexture&) = delete;
    ImFontAtlas* atlas;
    ImTextureID texture;
  };

  // Whether the context has texture swizzles (OpenGL 3.3 and later).
  static bool has_swizzle() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
    return major > 3 || (major == 3 && minor >= 3);
  }

  // Whether the atlas is uploaded as one byte a texel. The quick bake's atlas, of what the first
  // frame shows (a few hundred kilobytes as 32-bit texels), keeps 32-bit texels: a software
  // renderer draws with them on its fast path, about a third sooner for a whole window, and the
  // first frame and the one that shows an opened record are whole windows. The whole bake's,
  // tens of megabytes that way, is one byte a texel.
  bool atlas_one_byte(int width, int height) {
    if (!one_byte_atlas) one_byte_atlas = has_swizzle();
    if (!*one_byte_atlas) return false;
    constexpr long long QUICK_ATLAS_MOST_BYTES = 4LL << 20;
    return !quick_atlas || 4LL * width * height > QUICK_ATLAS_MOST_BYTES;
  }

  // Makes the shared texture of the main window's atlas (OpenGL), in place of the last one. The
  // texture is then the atlas's only picture: its texels are let go band by band as the texture
  // takes them, so that the atlas is never held twice (4 MB each for the whole ranges), and freed
  // at the end (every later bake makes a new atlas, and other windows draw with the texture).
  void upload_atlas() {
    ImFontAtlas* atlas = main.ui->atlas();
    if (atlas == nullptr) return;
    if (atlas->TexPixelsAlpha8 == nullptr && atlas->TexPixelsRGBA32 == nullptr &&
        atlas_texture != 0)
      return;  // uploaded already
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
    const bool one_byte = atlas_one_byte(width, height);
    GLint last_texture = 0;
    GLint last_alignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &last_alignment);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    set_shared_gl_sampling();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    damage::count_texture_upload();
    if (one_byte) {
      constexpr GLenum R8 = 0x8229;
      constexpr GLenum SWIZZLE_RGBA = 0x8E46;
      const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
      upload_in_bands(pixels, width, height, 1, GL_RED);
      glTexParameteriv(GL_TEXTURE_2D, SWIZZLE_RGBA, swizzle.data());
    } else {
      atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      upload_in_bands(pixels, width, height, 4, GL_RGBA);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, last_alignment);
    IM_FREE(atlas->TexPixelsAlpha8);
    IM_FREE(atlas->TexPixelsRGBA32);
    atlas->TexPixelsAlpha8 = nullptr;
    atlas->TexPixelsRGBA32 = nullptr;
    if (atlas_texture != 0) glDeleteTextures(1, &atlas_texture);
    atlas_texture = name;
    atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(name)));
  }

  // Writes the pixels into the bound texture (made at their size) a band of rows at a time, each
  // band's whole pages given back to the system once the texture holds it: the pixels are not
  // read again, and are freed next.
  static void upload_in_bands(unsigned char* pixels, int width, int height, int bytes_per_texel,
                              GLenum format) {
    constexpr int BAND_ROWS = 64;
    const auto row_bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes_per_texel);
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (int y = 0; y < height; y += BAND_ROWS) {
      const int rows = std::min(BAND_ROWS, height - y);
      unsigned char* band = pixels + static_cast<std::size_t>(y) * row_bytes;
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, format, GL_UNSIGNED_BYTE, band);
      const auto from = (reinterpret_cast<std::uintptr_t>(band) + page - 1) / page * page;
      const auto to =
          (reinterpret_cast<std::uintptr_t>(band) + static_cast<std::size_t>(rows) * row_bytes) /
          page * page;
      if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
  }

  // The OpenGL back end's shaders and buffers, made now from a 1 x 1 atlas so that its own font
  // texture costs nothing; the window draws with the shared one.
  void make_gl_device_objects() {
    if (!tiny_atlas) {
      tiny_atlas.reset(IM_NEW(ImFontAtlas)());
      tiny_atlas->TexWidth = 1;
      tiny_atlas->TexHeight = 1;
      tiny_atlas->TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(4));
      *tiny_atlas->TexPixelsRGBA32 = 0;
    }
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas* shared = io.Fonts;
    const ImTextureID texture = shared->TexID;
    io.Fonts = tiny_atlas.get();
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts = shared;
    shared->SetTexID(texture);
  }

  bool init_backends(NativeWindow& w) {
    w.ui->make_current();
    if (renderer == Renderer::OpenGl) {
      if (!ImGui_ImplSDL2_InitForOpenGL(w.sdl, gl)) return false;
      if (!ImGui_ImplOpenGL3_Init("#version 130")) return false;
      make_gl_device_objects();
    } else {
      if (!ImGui_ImplSDL2_InitForSDLRenderer(w.sdl)) return false;
      if (!ImGui_ImplSDLRenderer_Init(w.renderer)) return false;
    }
    // The SDL back end maps Tab again; the program handles Tab itself.
    ImGui::GetIO().KeyMap[ImGuiKey_Tab] = -1;
    // The pointer shape is the host's (apply_cursor), after the frame: the back end would set the
    // toolkit's own at the start of every frame, over what a panel asked for.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // Keys and typed text reach ImGui from the window's input log (Context::feed_input).
    w.ui->set_native_input(true);
    give_fonts(w);
    return true;
  }

  void shutdown_backends(NativeWindow& w) {
    w.ui->make_current();
    if (renderer == Renderer::OpenGl) {
      SDL_GL_MakeCurrent(w.sdl, gl);
      ImGui_ImplOpenGL3_Shutdown();
    } else {
      ImGui_ImplSDLRenderer_Shutdown();
    }
    ImGui_ImplSDL2_Shutdown();
  }

  void new_frame(NativeWindow& w) {
    w.ui->set_native_state(read_state(w.sdl, w.monitors));
    w.ui->make_current();
    if (renderer == Renderer::OpenGl) {
      SDL_GL_MakeCurrent(w.sdl, gl);
      ImGui_ImplOpenGL3_NewFrame();
    } else {
      ImGui_ImplSDLRenderer_NewFrame();
    }
    drop_rgba_copy(w.ui->atlas());
    ImGui_ImplSDL2_NewFrame();
    // The back end reads the pointer from SDL's state, which is that after every event already
    // delivered, also those still queued for later frames (and some X servers leave its
    // desktop-wide state behind: it follows raw device motion, which synthetic and some tablet
    // pointers never send). Over this window, or while a button it saw go down is held, the
    // pointer is where this frame's input leaves it. Elsewhere it is over nothing of this window,
    // rather than where that desktop-wide state last saw it: what it lit goes dark, and a figure
    // it held still moves on.
    const bool over = SDL_GetMouseFocus() == w.sdl;
    if (!still && !over && !w.ui->input().any_button_held()) {
      ImGui::GetIO().MousePos = {-FLT_MAX, -FLT_MAX};
    } else if (!still) {
      Vec2 at{};
      if (auto logged = w.ui->input().pointer()) {
        at = *logged;
      } else {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        at = {static_cast<float>(x), static_cast<float>(y)};
      }
      ImGui::GetIO().MousePos = {at.x, at.y};
    }
    w.ui->feed_input();
    if (still) {
      ImGuiIO& io = ImGui::GetIO();
      io.MousePos = {-FLT_MAX, -FLT_MAX};
      for (bool& down : io.MouseDown) down = false;
      io.DeltaTime = 1.0F / 60.0F;
      io.ConfigInputTextCursorBlink = false;
    }
    w.ui->begin_frame();
    ImGui::NewFrame();
    if (still) GImGui->Time = STILL_TIME;
    w.ui->after_new_frame();
  }

  // The offscreen buffer of the window's picture at this size; false when there can be none.
  bool kept_buffer(NativeWindow& w, int width, int height) {
    if (!fb_calls) fb_calls = load_framebuffer_calls();
    if (!fb_calls->ok() || width <= 0 || height <= 0 || partial_off) return false;
    if (w.kept_fbo != 0 && w.kept_width == width && w.kept_height == height) return true;
    GLint last_texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    if (w.kept_texture == 0) glGenTextures(1, &w.kept_texture);
    glBindTexture(GL_TEXTURE_2D, w.kept_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    if (w.kept_fbo == 0) fb_calls->gen(1, &w.kept_fbo);
    fb_calls->bind(GL_FRAMEBUFFER, w.kept_fbo);
    fb_calls->attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, w.kept_texture, 0);
    const bool complete = fb_calls->status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    fb_calls->bind(GL_FRAMEBUFFER, 0);
    w.kept.valid = false;
    if (!complete) {
      drop_kept_buffer(w);
      partial_off = true;
      base::log::info(HOST_TARGET, "the window is drawn whole every frame: no offscreen buffer");
      return false;
    }
    w.kept_width = width;
    w.kept_height = height;
    return true;
  }

  void drop_kept_buffer(NativeWindow& w) {
    if (w.kept_fbo != 0 && fb_calls && fb_calls->ok()) fb_calls->del(1, &w.kept_fbo);
    if (w.kept_texture != 0) glDeleteTextures(1, &w.kept_texture);
    w.kept_fbo = 0;
    w.kept_texture = 0;
    w.kept_width = 0;
    w.kept_height = 0;
    w.kept.valid = false;
  }

  // The frame's draw lists as the comparison sees them: views into its buffers, with their commands
  // copied into `cmds`.
  static void view_lists(const ImDrawData& d, std::vector<damage::ListView>& lists,
                         std::vector<std::vector<damage::Cmd>>& cmds) {
    lists.resize(static_cast<std::size_t>(d.CmdListsCount));
    cmds.resize(lists.size());
    for (int i = 0; i < d.CmdListsCount; ++i) {
      const ImDrawList* l = d.CmdLists[i];
      auto& of_list = cmds[static_cast<std::size_t>(i)];
      of_list.resize(static_cast<std::size_t>(l->CmdBuffer.Size));
      for (int c = 0; c < l->CmdBuffer.Size; ++c) {
        const ImDrawCmd& from = l->CmdBuffer[c];
        damage::Cmd& to = of_list[static_cast<std::size_t>(c)];
        std::memcpy(to.clip, &from.ClipRect, sizeof to.clip);
        to.texture = reinterpret_cast<std::uintptr_t>(from.TextureId);
        to.vtx_offset = from.VtxOffset;
        to.idx_offset = from.IdxOffset;
        to.elem_count = from.ElemCount;
        to.callback = from.UserCallback != nullptr;
      }
      lists[static_cast<std::size_t>(i)] = damage::ListView{
          l->_OwnerName != nullptr ? std::string_view(l->_OwnerName) : std::string_view(),
          {reinterpret_cast<const damage::Vert*>(l->VtxBuffer.Data),
           static_cast<std::size_t>(l->VtxBuffer.Size)},
          {l->IdxBuffer.Data, static_cast<std::size_t>(l->IdxBuffer.Size)},
          of_list,
          put_back_source(l, static_cast<std::size_t>(l->VtxBuffer.Size),
                          static_cast<std::size_t>(l->IdxBuffer.Size))};
    }
  }

  // Draws the frame into the window's kept picture (an offscreen buffer), only where it differs
  // from the last one: present() then copies the rectangles drawn to the screen (software
  // rendering on X11), or the whole picture to the back buffer. The picture is never kept in the
  // back buffer itself: with another window of the program drawn between frames, or the window
  // resized, the software driver may hand the window a new one. False when the frame must be
  // drawn the plain way.
  bool render_changes(NativeWindow& w, ImDrawData* d, int width, int height) {
    if (d == nullptr) return false;
    if (!software) {
      const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      const std::string_view r = name != nullptr ? name : "";
      software = r.find("llvmpipe") != std::string_view::npos ||
                 r.find("softpipe") != std::string_view::npos;
      plainly = *software && !no_plain;
    }
    if (!w.presenter_looked_up) {
      w.presenter_looked_up = true;
      if (*software && !offscreen_only) w.presenter = RectPresenter::of(w.sdl);
    }
    if (!kept_buffer(w, width, height)) return false;
    view_lists(*d, w.lists, w.cmds);
    // The clip rectangles are cut in window points: only where they are the pixels.
    const bool exact = d->DisplayPos.x == 0 && d->DisplayPos.y == 0 && d->FramebufferScale.x == 1 &&
                       d->FramebufferScale.y == 1;
    std::optional<std::vector<damage::Rect>> rects;
    if (exact && !whole_frames) {
      rects = damage::update(w.kept, width, height, damage::texture_uploads(), w.lists);
    } else {
      damage::keep(w.kept, width, height, damage::texture_uploads(), w.lists);
    }
    fb_calls->bind(GL_FRAMEBUFFER, w.kept_fbo);
    w.to_copy = rects;
    long long redrawn = static_cast<long long>(width) * height;
    if (rects) {
      redrawn = 0;
      for (const damage::Rect& r : *rects) redrawn += r.area();
    }
    w.redrawn_share = static_cast<double>(redrawn) / (static_cast<double>(width) * height);
    if (!rects) {
      // A whole frame draws no cuts: those of the change before it are let go, megabytes after a
      // large one, which would otherwise stay beside the renderer's own for the whole frame.
      std::vector<damage::Cut>().swap(cuts);
      cut_list.reset();
      glClear(GL_COLOR_BUFFER_BIT);
      draw_whole(*d, w.lists, plain_ready());
    } else {
      // Each rectangle is cleared and drawn again from the triangles that can reach it alone: a
      // small change costs the renderer its own triangles, not one upload of every list.
      // Behind an opaque background nothing earlier shows: the toolkit's plain colour is its
      // atlas at the white pixel.
      const damage::PlainColour solid = plain_colour();
      const std::span<const damage::ListView> walked = w.lists;
      const bool by_offset =
          (ImGui::GetIO().BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset) != 0;
      // A small change is drawn with the atlas alone: its plain shapes save the renderer less
      // than a change of program costs it.
      const bool plain_runs = by_offset && plain_ready() && redrawn >= SPLIT_FROM;
      // A large change drawn with the atlas is drawn in parts cut around the opaque shapes over
      // much of it: what lies under them there is not drawn. Drawn in their colour alone, what
      // such shapes hide is mostly a fill written without blending, which costs the renderer less
      // than the commands of another part (a sixth more on a figure whose every area moves).
      std::span<const damage::Rect> drawn = *rects;
      if (redrawn >= SPLIT_FROM && !plain_runs) {
        parts = damage::split_at_covers(walked, height, *rects, solid);
        drawn = parts;
      }
      damage::cut_lists(walked, height, drawn, cuts, &solid);
      if (by_offset) {
        draw_cuts(*d, drawn, plain_runs);
      } else {
        draw_cuts_one_by_one(*d, drawn, height);
      }
    }
    // Not in the first frame: on two cores the rasterizer takes both for it, and the compiling
    // would make it later.
    if (plainly && !plain_warm && frame_rendered) warm_plain(*d);
    frame_rendered = true;
    glDisable(GL_SCISSOR_TEST);
    if (w.presenter) {
      fb_calls->bind(GL_FRAMEBUFFER, 0);
      return true;
    }
    fb_calls->bind(GL_READ_FRAMEBUFFER, w.kept_fbo);
    fb_calls->bind(GL_DRAW_FRAMEBUFFER, 0);
    fb_calls->blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    fb_calls->bind(GL_FRAMEBUFFER, 0);
    return true;
  }

  // A cut's command as the renderer takes it, for a cut whose vertices and indices start at `vtx`
  // and `idx` in the list it is drawn from.
  static ImDrawCmd draw_cmd(const damage::Cmd& from, std::size_t vtx, std::size_t idx) {
    ImDrawCmd to;
    to.ClipRect = {from.clip[0], from.clip[1], from.clip[2], from.clip[3]};
    to.TextureId = reinterpret_cast<ImTextureID>(from.texture);
    to.VtxOffset = from.vtx_offset + static_cast<unsigned>(vtx);
    to.IdxOffset = from.idx_offset + static_cast<unsigned>(idx);
    to.ElemCount = from.elem_count;
    return to;
  }

  // Cuts each command of the atlas in `l` into its runs of plain triangles (paint_runs.h), each
  // drawn by the program it needs, switched to by a callback before it; the list ends with the
  // renderer's own program, as the next list begins.
  static void draw_plain_runs_plainly(ImDrawList& l, const damage::PlainColour& plain) {
    static_assert(sizeof(ImDrawVert) == sizeof(damage::Vert));
    static_assert(sizeof(ImDrawIdx) == sizeof(damage::Index));
    const auto atlas = static_cast<ImTextureID>(reinterpret_cast<void*>(plain.texture));
    ImVector<ImDrawCmd> out;
    out.reserve(l.CmdBuffer.Size);
    damage::Paint now = damage::Paint::Atlas;
    const auto switch_to = [&](damage::Paint paint, const ImDrawCmd& like) {
      if (paint == now) return;
      ImDrawCmd c = like;
      c.ElemCount = 0;
      c.UserCallback = paint == damage::Paint::Atlas    ? ImDrawCallback_ResetRenderState
                       : paint == damage::Paint::Opaque ? plain_shader::begin
                                                        : plain_shader::begin_blended;
      c.UserCallbackData = nullptr;
      out.push_back(c);
      now = paint;
    };
    const auto* verts = reinterpret_cast<const damage::Vert*>(l.VtxBuffer.Data);
    const auto vert_count = static_cast<std::size_t>(l.VtxBuffer.Size);
    for (const ImDrawCmd& c : l.CmdBuffer) {
      if (c.UserCallback != nullptr || c.TextureId != atlas || c.ElemCount == 0 ||
          c.VtxOffset >= vert_count ||
          c.IdxOffset + c.ElemCount > static_cast<unsigned>(l.IdxBuffer.Size)) {
        switch_to(damage::Paint::Atlas, c);
        out.push_back(c);
        continue;
      }
      const std::vector<damage::PaintRun> runs =
          damage::paint_runs({verts + c.VtxOffset, vert_count - c.VtxOffset},
                             {l.IdxBuffer.Data + c.IdxOffset, c.ElemCount}, plain);
      for (const damage::PaintRun& run : runs) {
        switch_to(run.paint, c);
        ImDrawCmd part = c;
        part.IdxOffset = c.IdxOffset + run.first;
        part.ElemCount = run.count;
        out.push_back(part);
      }
    }
    if (!out.empty()) switch_to(damage::Paint::Atlas, out.back());
    l.CmdBuffer.swap(out);
  }

  // Makes the plain programs ready to draw: a software renderer compiles its code for each program
  // and way of blending on first use, some milliseconds each. The frame's drawing is handed to the
  // rasterizer first; the programs then draw a triangle that covers no pixel each, blended and not,
  // while it works.
  void warm_plain(const ImDrawData& d) {
    plain_warm = true;
    glFlush();
    ImDrawList l(ImGui::GetDrawListSharedData());
    const damage::PlainColour plain = plain_colour();
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    for (int i = 0; i < 3; ++i) {
      l.VtxBuffer.push_back({{0, 0}, {plain.u, plain.v}, IM_COL32_WHITE});
      l.IdxBuffer.push_back(static_cast<ImDrawIdx>(i));
    }
    ImDrawCmd draw;
    draw.ClipRect = {0, 0, d.DisplaySize.x, d.DisplaySize.y};
    draw.TextureId = atlas;
    draw.ElemCount = 3;
    const auto callback = [&](ImDrawCallback f) {
      ImDrawCmd c = draw;
      c.ElemCount = 0;
      c.UserCallback = f;
      l.CmdBuffer.push_back(c);
    };
    callback(plain_shader::begin);
    l.CmdBuffer.push_back(draw);
    callback(plain_shader::begin_blended);
    l.CmdBuffer.push_back(draw);
    callback(ImDrawCallback_ResetRenderState);
    render_alone(d, l);
  }

  // Renders the list `l` alone, at the frame's place and scale.
  static void render_alone(const ImDrawData& d, ImDrawList& l) {
    ImDrawList* one = &l;
    ImDrawData part = d;
    part.CmdLists = &one;
    part.CmdListsCount = 1;
    part.TotalVtxCount = l.VtxBuffer.Size;
    part.TotalIdxCount = l.IdxBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(&part);
  }

  // The corners and indices of the quad that clears a rectangle.
  static constexpr std::size_t QUAD_VERTS = 4;
  static constexpr std::size_t QUAD_INDICES = 6;

  // The cut's indices and vertices its commands before the first that counts from a later vertex
  // hold: those that count from its first vertex.
  struct FirstRun {
    std::size_t indices = 0, verts = 0;
  };
  static FirstRun first_run(const damage::Cut& cut) {
    for (const damage::Cmd& c : cut.cmds) {
      if (c.vtx_offset != 0) return {c.idx_offset, c.vtx_offset};
    }
    return {cut.idx.size(), cut.verts.size()};
  }

  // Whether the cut's first command draws with the atlas in all of the rectangle from its first
  // vertex, with room in the indices of its first run for the four corners of the quad that
  // clears the rectangle before it: the quad's command then draws it too.
  static bool joins_clear(const damage::Cut& cut, const damage::Rect& r, ImTextureID atlas,
                          const FirstRun& run) {
    if (cut.cmds.empty()) return false;
    const damage::Cmd& first = cut.cmds[0];
    const float box[4] = {static_cast<float>(r.x0), static_cast<float>(r.y0),
                          static_cast<float>(r.x1), static_cast<float>(r.y1)};
    return !first.callback && first.texture == reinterpret_cast<std::uintptr_t>(atlas) &&
           first.vtx_offset == 0 && first.idx_offset == 0 &&
           std::equal(box, box + 4, std::begin(first.clip)) &&
           run.verts + QUAD_VERTS <= std::size_t{std::numeric_limits<ImDrawIdx>::max()} + 1;
  }

  // The vertices of the one draw list of the changed rectangles kept from frame to frame (a figure
  // that moves, a bar that grows): about 400 KB with their indices.
  static constexpr int KEPT_CUT_VERTS = 1 << 14;

  // Clears each rectangle and draws its cut over it, in that order, as one draw list: the
  // renderer sets up and uploads once a frame, not once a rectangle. A rectangle is cleared by a
  // quad of the clear colour drawn like the rest of the list: a software driver clears a part of
  // the window with shaders of its own, compiled and kept for that alone. A rectangle whose cut
  // begins with an opaque background over all of it is not cleared: that background paints each
  // of its pixels. Its commands count from the vertex each cut starts at (the renderer must count
  // from any vertex).
  void draw_cuts(const ImDrawData& d, std::span<const damage::Rect> rects, bool plain_runs) {
    if (!cut_list) cut_list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    ImDrawList& l = *cut_list;
    std::size_t verts = 0;
    std::size_t indices = 0;
    std::size_t commands = 0;
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      if (!cuts[ri].covered) {
        verts += QUAD_VERTS;
        indices += QUAD_INDICES;
        ++commands;
      }
      verts += cuts[ri].verts.size();
      indices += cuts[ri].idx.size();
      commands += cuts[ri].cmds.size();
    }
    l.VtxBuffer.resize(static_cast<int>(verts));
    l.IdxBuffer.resize(static_cast<int>(indices));
    l.CmdBuffer.resize(0);
    l.CmdBuffer.reserve(static_cast<int>(commands));
    const ImU32 clear_colour = packed_clear_colour();
    const damage::PlainColour plain = plain_colour();
    const ImVec2 white{plain.u, plain.v};
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    std::size_t vtx = 0;
    std::size_t idx = 0;
    const auto clear_quad = [&](const damage::Rect& r) {
      const auto x0 = static_cast<float>(r.x0);
      const auto y0 = static_cast<float>(r.y0);
      const auto x1 = static_cast<float>(r.x1);
      const auto y1 = static_cast<float>(r.y1);
      ImDrawVert* q = l.VtxBuffer.Data + vtx;
      q[0] = {{x0, y0}, white, clear_colour};
      q[1] = {{x1, y0}, white, clear_colour};
      q[2] = {{x1, y1}, white, clear_colour};
      q[3] = {{x0, y1}, white, clear_colour};
      ImDrawIdx* qi = l.IdxBuffer.Data + idx;
      qi[0] = 0;
      qi[1] = 1;
      qi[2] = 2;
      qi[3] = 0;
      qi[4] = 2;
      qi[5] = 3;
      ImDrawCmd clear;
      clear.ClipRect = {x0, y0, x1, y1};
      clear.TextureId = atlas;
      clear.VtxOffset = static_cast<unsigned>(vtx);
      clear.IdxOffset = static_cast<unsigned>(idx);
      clear.ElemCount = QUAD_INDICES;
      l.CmdBuffer.push_back(clear);
      vtx += QUAD_VERTS;
      idx += QUAD_INDICES;
    };
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      const damage::Cut& cut = cuts[ri];
      // A cut whose background hides all of its rectangle paints every pixel of it.
      if (!cut.covered) clear_quad(rects[ri]);
      if (cut.idx.empty()) continue;
      std::memcpy(static_cast<void*>(l.VtxBuffer.Data + vtx), cut.verts.data(),
                  cut.verts.size() * sizeof(ImDrawVert));
      std::memcpy(l.IdxBuffer.Data + idx, cut.idx.data(), cut.idx.size() * sizeof(ImDrawIdx));
      const FirstRun run = first_run(cut);
      const bool joined = !cut.covered && joins_clear(cut, rects[ri], atlas, run);
      if (joined) {
        // The clearing quad's command draws the cut's first command too: the indices of the cut's
        // first run of vertices count from the quad's first corner.
        for (std::size_t i = 0; i < run.indices; ++i)
          l.IdxBuffer.Data[idx + i] += static_cast<ImDrawIdx>(QUAD_VERTS);
        l.CmdBuffer.back().ElemCount += cut.cmds[0].elem_count;
      }
      for (std::size_t k = joined ? 1 : 0; k < cut.cmds.size(); ++k) {
        const damage::Cmd& from = cut.cmds[k];
        l.CmdBuffer.push_back(
            draw_cmd(from, joined && from.vtx_offset == 0 ? vtx - QUAD_VERTS : vtx, idx));
      }
      vtx += cut.verts.size();
      idx += cut.idx.size();
    }
    if (plain_runs) draw_plain_runs_plainly(l, plain);
    render_alone(d, l);
    // The cuts of a large change are megabytes, which the list would keep for the rest of the run:
    // it keeps only the room a small change needs.
    if (l.VtxBuffer.Capacity > KEPT_CUT_VERTS) {
      l.VtxBuffer.clear();
      l.IdxBuffer.clear();
    }
  }

  // The same for a renderer that cannot count from another vertex: one rectangle at a time.
  void draw_cuts_one_by_one(ImDrawData& d, std::span<const damage::Rect> rects, int height) {
    if (!cut_list) cut_list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    std::vector<ImVec4> clips;
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      const damage::Rect& r = rects[ri];
      damage::Cut& cut = cuts[ri];
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      if (cut.idx.empty()) continue;
      if (!cut.cmds.empty() && cut.cmds.back().vtx_offset != 0) {
        // A cut that counts from another vertex: the rectangle is drawn from the whole frame.
        for (int i = 0; i < d.CmdListsCount; ++i) {
          for (ImDrawCmd& c : d.CmdLists[i]->CmdBuffer) {
            clips.push_back(c.ClipRect);
            const float from[4] = {c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w};
            float cut_clip[4];
            damage::cut_clip(from, height, r, cut_clip);
            c.ClipRect = {cut_clip[0], cut_clip[1], cut_clip[2], cut_clip[3]};
          }
        }
        ImGui_ImplOpenGL3_RenderDrawData(&d);
        std::size_t k = 0;
        for (int i = 0; i < d.CmdListsCount; ++i) {
          for (ImDrawCmd& c : d.CmdLists[i]->CmdBuffer) c.ClipRect = clips[k++];
        }
        clips.clear();
        continue;
      }
      ImDrawList& l = *cut_list;
      const LentCut lent(l, cut);
      l.CmdBuffer.resize(0);
      for (const damage::Cmd& from : cut.cmds) l.CmdBuffer.push_back(draw_cmd(from, 0, 0));
      render_alone(d, l);
    }
  }

  // Lends a cut's vertices and indices to the draw list that hands them to the renderer, for one
  // draw: the renderer reads them where they are, and the list holds no copy of its own (a cut of
  // a large change is megabytes, which the list would keep for the rest of the run).
  class LentCut {
   public:
    LentCut(ImDrawList& list, damage::Cut& cut) : list_(list) {
      lend(list_.VtxBuffer, reinterpret_cast<ImDrawVert*>(cut.verts.data()), cut.verts.size());
      lend(list_.IdxBuffer, cut.idx.data(), cut.idx.size());
    }
    ~LentCut() {
      lend(list_.VtxBuffer, static_cast<ImDrawVert*>(nullptr), 0);
      lend(list_.IdxBuffer, static_cast<ImDrawIdx*>(nullptr), 0);
    }
    LentCut(const LentCut&) = delete;
    LentCut& operator=(const LentCut&) = delete;

   private:
    template <typename T>
    static void lend(ImVector<T>& v, T* data, std::size_t n) {
      v.Data = data;
      v.Size = static_cast<int>(n);
      v.Capacity = v.Size;
    }
    ImDrawList& list_;
  };

  // Draws a whole frame over the window just cleared, without the fills of the clear colour that
  // would change none of its pixels, and what opaque shapes paint over drawn only around them
  // (overdraw.h). `views` are the frame's lists as the comparison sees them, when made already.
  static void draw_whole(ImDrawData& d, std::span<const damage::ListView> views = {},
                         bool plainly = false) {
    std::vector<damage::ListView> own;
    std::vector<std::vector<damage::Cmd>> own_cmds;
    if (views.empty() && d.CmdListsCount > 0) {
      view_lists(d, own, own_cmds);
      views = own;
    }
    const damage::ClearedWindow window{{d.DisplayPos.x, d.DisplayPos.y},
                                       {d.FramebufferScale.x, d.FramebufferScale.y},
                                       packed_clear_colour()};
    const damage::PlainColour solid = plain_colour();
    // A left-out triangle keeps its place in the list with no area: it covers no pixel, and is
    // not cut around what covers it.
    for (const damage::TriangleAt& t : damage::hidden_clear_fills(views, window, solid)) {
      ImDrawIdx* idx = d.CmdLists[t.list]->IdxBuffer.Data + t.first_index;
      idx[1] = idx[0];
      idx[2] = idx[0];
    }
    const int fb_height = static_cast<int>(d.DisplaySize.y * d.FramebufferScale.y);
    const std::vector<damage::ClipSplit> splits =
        damage::covered_clips(views, window, solid, fb_height);
    rebuild_commands(d, splits, damage::shared_clips(views, window, fb_height, splits));
    if (plainly) {
      for (int i = 0; i < d.CmdListsCount; ++i) draw_plain_runs_plainly(*d.CmdLists[i], solid);
    }
    ImGui_ImplOpenGL3_RenderDrawData(&d);
  }

  // Draws each split command as its runs of triangles, each in its own clip rectangle or in each of
  // the run's instead, and each run of commands that share a clip as one command.
  static void rebuild_commands(ImDrawData& d, std::span<const damage::ClipSplit> splits,
                               std::span<const damage::SharedClip> shared) {
    std::size_t s = 0;
    std::size_t r = 0;
    while (s < splits.size() || r < shared.size()) {
      const std::size_t list = std::min(s < splits.size() ? splits[s].list : SIZE_MAX,
                                        r < shared.size() ? shared[r].list : SIZE_MAX);
      ImDrawList& l = *d.CmdLists[list];
      ImVector<ImDrawCmd> cmds;
      cmds.reserve(l.CmdBuffer.Size);
      for (int ci = 0; ci < l.CmdBuffer.Size; ++ci) {
        const ImDrawCmd& c = l.CmdBuffer[ci];
        const auto at = static_cast<std::size_t>(ci);
        if (s < splits.size() && splits[s].list == list && splits[s].cmd == at) {
          for (const damage::ClipPart& part : splits[s].parts) {
            ImDrawCmd run = c;
            run.IdxOffset = part.idx_offset;
            run.ElemCount = part.elem_count;
            if (part.own_clip) cmds.push_back(run);
            for (const auto& clip : part.clips) {
              run.ClipRect = {clip[0], clip[1], clip[2], clip[3]};
              cmds.push_back(run);
            }
          }
          ++s;
        } else if (r < shared.size() && shared[r].list == list && shared[r].first == at &&
                   at + shared[r].count <= static_cast<std::size_t>(l.CmdBuffer.Size)) {
          ImDrawCmd one = c;
          const ImDrawCmd& last = l.CmdBuffer[static_cast<int>(at + shared[r].count - 1)];
          one.ElemCount = last.IdxOffset + last.ElemCount - c.IdxOffset;
          one.ClipRect = {shared[r].clip[0], shared[r].clip[1], shared[r].clip[2],
                          shared[r].clip[3]};
          cmds.push_back(one);
          ci += static_cast<int>(shared[r].count) - 1;
          ++r;
        } else {
          cmds.push_back(c);
        }
      }
      l.CmdBuffer.swap(cmds);
      // Changes of a list in another order than its commands' are not made.
      while (s < splits.size() && splits[s].list == list) ++s;
      while (r < shared.size() && shared[r].list == list) ++r;
    }
  }

  // Renders the frame into the back buffer; true when it was drawn.
  void render(NativeWindow& w) {
    w.ui->finish_text_input();
    // The input method's candidate window goes beside the caret of the field being edited.
    if (auto caret = w.ui->text_caret()) {
      SDL_Rect r{static_cast<int>(caret->min.x), static_cast<int>(caret->min.y),
                 std::max(1, static_cast<int>(caret->max.x - caret->min.x)),
                 std::max(1, static_cast<int>(caret->max.y - caret->min.y))};
      if (!w.ime_rect || std::memcmp(&*w.ime_rect, &r, sizeof r) != 0) {
        SDL_SetTextInputRect(&r);
        w.ime_rect = r;
      }
    }
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    const auto& bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    if (renderer == Renderer::OpenGl) {
      const int width = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
      const int height = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
      glViewport(0, 0, width, height);
      glClearColor(bg.x, bg.y, bg.z, 1.0F);
      if (!render_changes(w, ImGui::GetDrawData(), width, height)) {
        // Drawn the plain way and swapped: the next frame starts from nothing kept.
        w.kept.valid = false;
        w.redrawn_share = 1;
        glClear(GL_COLOR_BUFFER_BIT);
        if (ImDrawData* d = ImGui::GetDrawData()) draw_whole(*d, {}, plain_ready());
      }
    } else {
      SDL_SetRenderDrawColor(w.renderer, static_cast<Uint8>(bg.x * 255),
                             static_cast<Uint8>(bg.y * 255), static_cast<Uint8>(bg.z * 255), 255);
      SDL_RenderClear(w.renderer);
      ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    }
  }

  // Shows the shape the window's frame asked for, when the pointer is over that window.
  void apply_cursor(NativeWindow& w) {
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus != w.sdl && (focus != nullptr || &w != &main)) return;
    const Cursor c = w.ui->cursor();
    if (shown_cursor == c) return;
    shown_cursor = c;
    if (c == Cursor::Hidden) {
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    SDL_Cursor*& made = cursors[c];
    if (made == nullptr) made = make_cursor(c);
    if (made != nullptr) SDL_SetCursor(made);
    SDL_ShowCursor(SDL_ENABLE);
  }

  void free_cursors() {
    for (auto& [shape, cursor] : cursors) {
      if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
    cursors.clear();
  }

  Picture read_back(NativeWindow& w) {
    Picture p;
    int width = 0;
    int height = 0;
    if (renderer == Renderer::OpenGl) {
      SDL_GL_GetDrawableSize(w.sdl, &width, &height);
      p.width = static_cast<std::uint32_t>(width);
      p.height = static_cast<std::uint32_t>(height);
      // The frame drawn into the kept picture is read from there (the back buffer may hold only
      // what is copied to the screen).
      const bool kept =
          w.kept.valid && w.kept_fbo != 0 && w.kept_width == width && w.kept_height == height;
      if (kept) fb_calls->bind(GL_READ_FRAMEBUFFER, w.kept_fbo);
      p.rgba.resize(std::size_t{p.width} * p.height * 4);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      if (!kept) glReadBuffer(GL_BACK);
      glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
      if (kept) fb_calls->bind(GL_READ_FRAMEBUFFER, 0);
      flip_rows(p);
    } else {
      SDL_GetRendererOutputSize(w.renderer, &width, &height);
      p.width = static_cast<std::uint32_t>(width);
      p.height = static_cast<std::uint32_t>(height);
      p.rgba.resize(std::size_t{p.width} * p.height * 4);
      SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, p.rgba.data(), width * 4);
    }
    return p;
  }

  // The pixels more than a frame's changed rectangles a copy to the screen may take, rather than
  // another round trip to the window system.
  static constexpr long long COPY_SLACK = 256 * 256;

  void present(NativeWindow& w) {
    if (renderer == Renderer::OpenGl && w.presenter && w.kept.valid && w.kept_fbo != 0 &&
        !w.presenter->sized(w.kept_width, w.kept_height)) {
      // Resized since the frame was laid out: the window takes the whole picture the plain way,
      // and its next frame is drawn at the new size.
      w.copy_whole = true;
      fb_calls->bind(GL_READ_FRAMEBUFFER, w.kept_fbo);
      fb_calls->bind(GL_DRAW_FRAMEBUFFER, 0);
      fb_calls->blit(0, 0, w.kept_width, w.kept_height, 0, 0, w.kept_width, w.kept_height,
                     GL_COLOR_BUFFER_BIT, GL_NEAREST);
      fb_calls->bind(GL_FRAMEBUFFER, 0);
      SDL_GL_SwapWindow(w.sdl);
    } else if (renderer == Renderer::OpenGl && w.presenter && w.kept.valid && w.kept_fbo != 0) {
      // The rectangles go from the kept picture into the back buffer, and from there alone to
      // the screen.
      const auto show = [&](int x, int y, int width, int height) {
        fb_calls->blit(x, y, x + width, y + height, x, y, x + width, y + height,
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
        w.presenter->copy(x, y, width, height);
      };
      fb_calls->bind(GL_READ_FRAMEBUFFER, w.kept_fbo);
      fb_calls->bind(GL_DRAW_FRAMEBUFFER, 0);
      if (w.copy_whole || !w.to_copy) {
        show(0, 0, w.kept_width, w.kept_height);
      } else {
        for (const damage::Rect& r : damage::copies(*w.to_copy, COPY_SLACK))
          show(r.x0, w.kept_height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
      }
      fb_calls->bind(GL_FRAMEBUFFER, 0);
      w.copy_whole = false;
    } else if (renderer == Renderer::OpenGl) {
      SDL_GL_SwapWindow(w.sdl);
    } else {
      SDL_RenderPresent(w.renderer);
    }
  }

  // Runs a window's orders after its frame was rendered (before it is presented).
  void run_commands(NativeWindow& w, bool is_main) {
    for (auto& c : w.ui->take_commands()) {
      std::visit(
          [&](auto& cmd) {
            using T = std::decay_t<decltype(cmd)>;
            if constexpr (std::is_same_v<T, command::Close>) {
              if (is_main) quit = true;
            } else if constexpr (std::is_same_v<T, command::Screenshot>) {
              if (cmd.deliver) cmd.deliver(read_back(w));
            } else if constexpr (std::is_same_v<T, command::SetTitle>) {
              SDL_SetWindowTitle(w.sdl, cmd.title.c_str());
            } else if constexpr (std::is_same_v<T, command::Focus>) {
              SDL_RestoreWindow(w.sdl);
              SDL_RaiseWindow(w.sdl);
            } else if constexpr (std::is_same_v<T, command::SetInnerSize>) {
              SDL_SetWindowSize(w.sdl, window_side(cmd.size.x), window_side(cmd.size.y));
            } else if constexpr (std::is_same_v<T, command::SetOuterPosition>) {
              set_outer_position(w.sdl, cmd.position);
            } else if constexpr (std::is_same_v<T, command::Maximize>) {
              SDL_MaximizeWindow(w.sdl);
            } else if constexpr (std::is_same_v<T, command::Fullscreen>) {
              if (SDL_SetWindowFullscreen(w.sdl, cmd.on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
                base::log::warn(HOST_TARGET,
                                std::string("could not change full screen: ") + SDL_GetError());
              }
            }
          },
          c);
    }
  }

  // Hands a window's context the baked faces and the scale the toolkit draws them at.
  void give_fonts(NativeWindow& w) {
    w.ui->set_role_fonts(baked.roles);
    w.ui->set_size_ladder(baked.ladder);
    w.ui->set_font_zoom(baked.zoom);
    ImGui::GetIO().FontDefault = baked.roles[0];
    ImGui::GetIO().FontGlobalScale = main.ui->zoom() / baked.zoom;
  }

  // Bakes the atlas for the definitions at the main window's zoom with the extra characters.
  void bake(BakeScope scope = BakeScope::Full) {
    const auto started = std::chrono::steady_clock::now();
    quick_extras = main.ui->extra_glyphs().points().size();
    installed_extras = quick_extras;
    baked = bake_fonts(*main.ui->atlas(), fonts, main.ui->zoom(), main.ui->extra_glyphs().ranges(),
                       scope);
    baked_once = true;
    quick_atlas = scope == BakeScope::FirstFrame;
    role_fonts = baked.roles;
    last_bake_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    const int w = main.ui->atlas()->TexWidth;
    const int h = main.ui->atlas()->TexHeight;
    base::log::debug(
        HOST_TARGET, "fonts baked",
        {base::log::field("zoom", static_cast<double>(baked.zoom)),
         base::log::field("ms", last_bake_ms),
         base::log::field("scope", scope == BakeScope::Full ? "full" : "first frame"),
         base::log::field("extra_glyphs",
                          static_cast<std::int64_t>(main.ui->extra_glyphs().points().size())),
         base::log::field("atlas_width", static_cast<std::int64_t>(w)),
         base::log::field("atlas_height", static_cast<std::int64_t>(h))});
  }

  // Starts a bake on a worker when the zoom settled on a new value or an opened record brought
  // characters (one at a time; what comes meanwhile waits for the next). A new zoom first bakes
  // what the interface shows here, a few tens of milliseconds, so that the next frame's text is
  // sharp at that size; the whole ranges and the ladder follow from the worker.
  void start_bake_if_due() {
    const bool held = SDL_GetMouseState(nullptr, nullptr) != 0;
    if (rebake_due(baked.zoom, main.ui->zoom(), held)) {
      // Also while a worker bakes: its atlas, at the old zoom, is dropped when it arrives.
      bake(BakeScope::FirstFrame);
      refresh_windows();
      ladder_due = true;
    } else if (quick_glyphs_due()) {
      // A frame asked for characters the quick bake lacks (it was thrown away undrawn): baked
      // now, for the frame drawn next; the worker's bake follows with them.
      bake(BakeScope::FirstFrame);
      refresh_windows();
      ladder_due = true;
    }
    if (baking || !presented_once) return;
    const bool glyphs_due = main.ui->extra_glyphs().take_changed();
    if (!glyphs_due && !ladder_due) return;
    ladder_due = false;
    baking = std::async(std::launch::async, [defs = fonts, zoom = main.ui->zoom(),
                                             extra = main.ui->extra_glyphs().ranges(),
                                             extras = main.ui->extra_glyphs().points().size(),
                                             wake = wake_loop] {
      // Below the window's own work: the frames, and a record being read meanwhile, come first
      // on a machine with few cores; on an idle one the bake takes no longer.
      (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
      const auto started = std::chrono::steady_clock::now();
      Bake b;
      b.extras = extras;
      b.atlas = IM_NEW(ImFontAtlas)();
      b.fonts = bake_fonts(*b.atlas, defs, zoom, extra);
      b.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                 .count();
      if (wake) wake();
      return b;
    });
  }

  // The finished bake, when there is one (the caller makes it the atlas of every window).
  std::optional<Bake> take_bake() {
    // Frames that repeat wait for the worker: the atlas changes in the same frame of every run.
    if (baking && still) baking->wait();
    if (!baking || baking->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return std::nullopt;
    }
    Bake b = baking->get();
    baking.reset();
    if (quick_atlas && b.extras < quick_extras) {
      // Without characters a quick bake took in since: the bake with them starts next.
      IM_DELETE(b.atlas);
      ladder_due = true;
      return std::nullopt;
    }
    if (b.fonts.zoom != baked.zoom) {
      // Baked for a zoom left meanwhile; the bake for the current one starts next.
      IM_DELETE(b.atlas);
      return std::nullopt;
    }
    return b;
  }

  // Every window draws with the atlas of a finished bake from this frame on.
  void install_bake(const Bake& b) {
    quick_atlas = false;
    installed_extras = b.extras;
    main.ui->use_atlas(b.atlas);
    for (auto& [id, w] : natives) w.ui->use_atlas(b.atlas);
    baked = b.fonts;
    role_fonts = baked.roles;
    last_bake_ms = b.ms;
    refresh_windows();
    base::log::debug(
        HOST_TARGET, "fonts baked again",
        {base::log::field("zoom", static_cast<double>(baked.zoom)), base::log::field("ms", b.ms),
         base::log::field("extra_glyphs",
                          static_cast<std::int64_t>(main.ui->extra_glyphs().points().size())),
         base::log::field("atlas_width", static_cast<std::int64_t>(b.atlas->TexWidth)),
         base::log::field("atlas_height", static_cast<std::int64_t>(b.atlas->TexHeight))});
  }

  void refresh_windows() {
    ImFontAtlas* atlas = main.ui->atlas();
    if (renderer == Renderer::OpenGl) {
      SDL_GL_MakeCurrent(main.sdl, gl);
      upload_atlas();
    }
    auto refresh = [&](NativeWindow& w) {
      w.ui->make_current();
      // Only the atlas's texture is made again (the shaders stay).
      if (renderer == Renderer::OpenGl) {
        SDL_GL_MakeCurrent(w.sdl, gl);
      } else {
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ImGui_ImplSDLRenderer_CreateFontsTexture();
      }
      give_fonts(w);
    };
    refresh(main);
    {
      const KeepAtlasTexture keep(atlas);
      for (auto& [id, w] : natives) refresh(w);
    }
    if (renderer == Renderer::OpenGl) SDL_GL_MakeCurrent(main.sdl, gl);
    // The textures hold the pixels now. With OpenGL the shared texture is the only copy; else
    // only the 8-bit copy stays, for windows opened later (the back ends make their 32-bit copy
    // from it again).
    if (atlas->TexPixelsRGBA32 != nullptr && atlas->TexPixelsAlpha8 != nullptr) {
      IM_FREE(atlas->TexPixelsRGBA32);
      atlas->TexPixelsRGBA32 = nullptr;
    }
  }

  // A bake still running is of what was asked before: waited for and dropped.
  void drop_bake() {
    if (!baking) return;
    Bake b = baking->get();
    baking.reset();
    IM_DELETE(b.atlas);
  }

  // The first definitions draw with the bake made ahead for them while the window opened, when
  // there is one at this zoom (the caller makes its atlas every window's); the whole ranges and
  // the ladder follow from a worker.
  std::optional<AheadBake> take_bake_ahead(FontDefinitions& defs) {
    if (!fonts_ahead || baked_once || !main.ui->extra_glyphs().points().empty()) {
      return std::nullopt;
    }
    auto ahead = fonts_ahead->take(defs, main.ui->zoom());
    if (!ahead) return std::nullopt;
    fonts = std::move(defs);
    main.ui->use_atlas(ahead->atlas);
    for (auto& [id, w] : natives) w.ui->use_atlas(ahead->atlas);
    baked = ahead->fonts;
    baked_once = true;
    quick_atlas = true;
    quick_extras = 0;
    installed_extras = 0;
    role_fonts = baked.roles;
    last_bake_ms = ahead->ms;
    ladder_due = true;
    refresh_windows();
    base::log::debug(
        HOST_TARGET, "fonts baked",
        {base::log::field("zoom", static_cast<double>(baked.zoom)),
         base::log::field("ms", ahead->ms), base::log::field("scope", "first frame, made ahead"),
         base::log::field("atlas_width", static_cast<std::int64_t>(ahead->atlas->TexWidth)),
         base::log::field("atlas_height", static_cast<std::int64_t>(ahead->atlas->TexHeight))});
    return ahead;
  }

  // Whether the frame just laid out asked for characters the quick bake in use lacks.
  [[nodiscard]] bool quick_glyphs_due() const {
    return quick_atlas && main.ui->extra_glyphs().points().size() > quick_extras;
  }

  // New definitions draw from this frame on with what the frame shows; the whole ranges and the
  // ladder follow from a worker.
  void apply_fonts(FontDefinitions defs) {
    drop_bake();
    fonts = std::move(defs);
    bake(BakeScope::FirstFrame);
    ladder_due = true;
    refresh_windows();
  }

  NativeWindow* window_of(Uint32 sdl_id) {
    if (SDL_GetWindowID(main.sdl) == sdl_id) return &main;
    for (auto& [id, w] : natives) {
      if (SDL_GetWindowID(w.sdl) == sdl_id) return &w;
    }
    return nullptr;
  }

  // Handles one event; true when it went to a window's input queue (whose frames it then asks
  // for).
  bool handle(SDL_Event& e) {
    bool queued = false;
    if (e.type == wake->event_type) return false;
    if (e.type == SDL_QUIT) {
      close_asked = true;
      return false;
    }
    Uint32 wid = 0;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        wid = e.window.windowID;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        wid = e.key.windowID;
        break;
      case SDL_TEXTINPUT:
        wid = e.text.windowID;
        break;
      case SDL_TEXTEDITING:
        wid = e.edit.windowID;
        break;
      case SDL_TEXTEDITING_EXT:
        wid = e.editExt.windowID;
        break;
      case SDL_MOUSEMOTION:
        wid = e.motion.windowID;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        wid = e.button.windowID;
        break;
      case SDL_MOUSEWHEEL:
        wid = e.wheel.windowID;
        break;
      case SDL_DROPFILE:
      case SDL_DROPTEXT:
      case SDL_DROPBEGIN:
      case SDL_DROPCOMPLETE:
        wid = e.drop.windowID;
        break;
      default:
        break;
    }
    NativeWindow* w = wid != 0 ? window_of(wid) : &main;
    if (w == nullptr) w = &main;
    // Shown, uncovered, moved, resized: the screen may have lost what it showed, and the window
    // may lie on other monitors. A display's change concerns every window.
    if (e.type == SDL_WINDOWEVENT) {
      w->copy_whole = true;
      w->monitors.read_at.reset();
    }
    if (e.type == SDL_DISPLAYEVENT) {
      main.monitors.read_at.reset();
      for (auto& [id, n] : natives) n.monitors.read_at.reset();
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) {
      if (w == &main) {
        close_asked = true;
      } else {
        w->wm_close = true;
      }
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    w->ui->make_current();
    // Keys, typed text, the pointer and the wheel go to ImGui from the log at the start of the
    // frame that takes them from the queue, without the presses the program takes as shortcuts;
    // the back end sees the window's own events (focus).
    if (e.type == SDL_WINDOWEVENT) ImGui_ImplSDL2_ProcessEvent(&e);
    if (auto ev = translate(e)) {
      w->queue.push(std::move(*ev));
      queued = true;
    }
    ImGui::SetCurrentContext(previous);
    if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) SDL_free(e.drop.file);
    if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);
    return queued;
  }

  // Whether a window's queue asks for a frame.
  [[nodiscard]] bool input_due() const {
    if (main.queue.frame_due()) return true;
    return std::any_of(natives.begin(), natives.end(),
                       [](const auto& n) { return n.second.queue.frame_due(); });
  }

  // This frame's run of the window's queued input into its log.
  static void take_input(NativeWindow& w) {
    for (auto& e : w.queue.take_frame()) w.ui->input().push(std::move(e));
    w.ui->set_input_waiting(!w.queue.empty());
  }

  void close_native(NativeWindow& w) {
    // The back end forgets its font texture by clearing the shared atlas's: the main window's
    // stays the atlas's texture.
    const KeepAtlasTexture keep(main.ui->atlas());
    if (renderer == Renderer::OpenGl) {
      SDL_GL_MakeCurrent(w.sdl, gl);
      drop_kept_buffer(w);
    }
    shutdown_backends(w);
    if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
    SDL_DestroyWindow(w.sdl);
    w.sdl = nullptr;
  }
};

namespace {
// Starts the windowing layer, then tells the caller it has (or has failed to).
std::expected<void, std::string> start_windowing(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Input method compositions longer than 32 bytes arrive whole (SDL_TEXTEDITING_EXT).
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  std::string error =
      started ? std::string() : fmt_error("could not start the windowing layer", SDL_GetError());
  if (options.windowing_started) options.windowing_started();
  if (!started) return std::unexpected(std::move(error));
  return {};
}
}  // namespace

std::expected<std::unique_ptr<Host>, std::string> Host::open(const WindowOptions& options,
                                                             Renderer renderer) {
  if (auto started = start_windowing(options); !started) return std::unexpected(started.error());
  std::unique_ptr<Host> host(new Host());
  host->impl_ = std::make_unique<Impl>();
  Impl& impl = *host->impl_;
  impl.renderer = renderer;
  host->renderer_ = renderer;
  impl.wake->event_type = SDL_RegisterEvents(1);

  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (renderer == Renderer::OpenGl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    flags |= SDL_WINDOW_OPENGL;
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, flags);
  if (window == nullptr) {
    std::string err = fmt_error("could not open the window", SDL_GetError());
    SDL_Quit();
    return std::unexpected(err);
  }
  impl.main.sdl = window;
  SDL_SetWindowMinimumSize(window, options.min_width, options.min_height);
  if (options.max_size)
    SDL_SetWindowMaximumSize(window, options.max_size->first, options.max_size->second);
  set_icon(window, options.icon);
  if (renderer == Renderer::OpenGl) {
    impl.gl = SDL_GL_CreateContext(window);
    if (impl.gl == nullptr) {
      std::string err = fmt_error("could not create the OpenGL context", SDL_GetError());
      SDL_DestroyWindow(window);
      SDL_Quit();
      return std::unexpected(err);
    }
    SDL_GL_MakeCurrent(window, impl.gl);
    SDL_GL_SetSwapInterval(0);
  } else {
    impl.main.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (impl.main.renderer == nullptr) {
      std::string err = fmt_error("could not create the GPU renderer", SDL_GetError());
      SDL_DestroyWindow(window);
      SDL_Quit();
      return std::unexpected(err);
    }
  }
  host->atlas_ = {IM_NEW(ImFontAtlas)(), &delete_atlas};
  host->main_ = std::make_unique<Context>(host->atlas_.get());
  host->main_->set_window_id(id("main window"));
  impl.gui_state_file = options.gui_state_file;
  impl.still = options.still;
  impl.fonts_ahead = options.fonts_ahead;
  impl.ends_now = options.ends_now;
  if (impl.gui_state_file) {
    host->main_->make_current();
    ImGui::GetIO().IniSavingRate = 30.0F;
    // Less than 1 MiB, else ignored.
    if (auto text = base::fileio::read_file(*impl.gui_state_file, (1U << 20) - 1))
      ImGui::LoadIniSettingsFromMemory(text->data(), text->size());
  }
  impl.main.ui = host->main_.get();
  impl.wake_loop = host->waker();
  impl.textures =
      renderer == Renderer::OpenGl ? make_gl_textures() : make_sdl_textures(impl.main.renderer);
  host->main_->set_textures(impl.textures.get());
  // The atlas is baked in the first frame, with the program's fonts when they came by then.
  if (!impl.init_backends(impl.main)) {
    return std::unexpected(std::string("could not start the renderer's back end"));
  }
  host->main_->set_can_open_windows(renderer == Renderer::OpenGl);
  Host* self = host.get();
  host->main_->set_native_opener(
      [self](Id window, const std::string& title, Vec2 size, const Context::NativeBody& body) {
        WindowOptions o;
        o.title = title;
        o.width = window_side(size.x);
        o.height = window_side(size.y);
        o.icon = self->native_icon_;
        return self->show_native(window, o, body);
      });
  base::log::debug(HOST_TARGET, "window opened",
                   {base::log::field("renderer", std::string(to_string(renderer))),
                    base::log::field("width", static_cast<std::int64_t>(options.width)),
                    base::log::field("height", static_cast<std::int64_t>(options.height))});
  return host;
}

Host::~Host() {
  if (!impl_) return;
  impl_->drop_bake();
  {
    std::lock_guard lock(impl_->wake->mutex);
    impl_->wake->alive = false;
  }
  for (auto& [id, w] : impl_->natives) {
    if (w.sdl != nullptr) impl_->close_native(w);
  }
  impl_->natives.clear();
  impl_->shutdown_backends(impl_->main);
  impl_->free_cursors();
  if (impl_->gl != nullptr) SDL_GL_MakeCurrent(impl_->main.sdl, impl_->gl);
  if (impl_->gl != nullptr) impl_->drop_kept_buffer(impl_->main);
  if (impl_->gl != nullptr) plain_shader::release();
  if (impl_->atlas_texture != 0) glDeleteTextures(1, &impl_->atlas_texture);
  main_.reset();
  impl_->textures.reset();
  if (impl_->gl != nullptr) SDL_GL_DeleteContext(impl_->gl);
  if (impl_->main.renderer != nullptr) SDL_DestroyRenderer(impl_->main.renderer);
  SDL_DestroyWindow(impl_->main.sdl);
  SDL_Quit();
}

double Host::last_redrawn_share() const { return impl_->main.redrawn_share; }

bool Host::fonts_settled() const {
  const Impl& impl = *impl_;
  return !impl.baking && !impl.ladder_due && !impl.quick_atlas &&
         impl.main.ui->extra_glyphs().points().size() <= impl.installed_extras;
}

namespace {

// The wake-up event's code for a frame at once.
constexpr Sint32 PROMPT_WAKE = 1;

std::function<void()> waker_of(std::shared_ptr<WakeState> wake, Sint32 code) {
  return [wake = std::move(wake), code] {
    std::lock_guard lock(wake->mutex);
    if (!wake->alive) return;
    SDL_Event e{};
    e.type = wake->event_type;
    e.user.code = code;
    SDL_PushEvent(&e);
  };
}

}  // namespace

std::function<void()> Host::waker() const { return waker_of(impl_->wake, 0); }
std::function<void()> Host::prompt_waker() const { return waker_of(impl_->wake, PROMPT_WAKE); }

Vec2 Host::inner_size() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(impl_->main.sdl, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Host::desktop_scale() const {
  return toolkit::desktop_scale(x_resources(impl_->main.sdl),
                                [](const char* name) { return std::getenv(name); });
}

bool Host::fullscreen() const {
  return (SDL_GetWindowFlags(impl_->main.sdl) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Host::can_open_windows() const { return impl_->renderer == Renderer::OpenGl; }

std::optional<Cursor> Host::shown_cursor() const { return impl_->shown_cursor; }

namespace {

using Clock = std::chrono::steady_clock;

// The frames in a row drawn only for windows and tables still laying themselves out.
constexpr int MAX_SETTLING_FRAMES = 8;

// The CPU time of the frames drawn, for the log at the end of the run: the whole frame, and its
// logic and drawing steps without the renderer (the first frame left out).
struct FrameTimes {
  std::int64_t frames_drawn = 0;
  double total_ms = 0.0;
  double max_ms = 0.0;
  double total_layout_ms = 0.0;
  double max_layout_ms = 0.0;

  void add_layout(double layout_ms) {
    if (frames_drawn > 0) {
      total_layout_ms += layout_ms;
      max_layout_ms = std::max(max_layout_ms, layout_ms);
    }
  }
  void add_frame(double frame_ms) {
    ++frames_drawn;
    total_ms += frame_ms;
    max_ms = std::max(max_ms, frame_ms);
  }
  void log() const {
    base::log::debug(
        HOST_TARGET, "frames drawn",
        {base::log::field("frames", frames_drawn),
         base::log::field("mean_cpu_ms",
                          frames_drawn > 0 ? total_ms / static_cast<double>(frames_drawn) : 0.0),
         base::log::field("max_cpu_ms", max_ms),
         base::log::field(
             "mean_layout_ms",
             frames_drawn > 1 ? total_layout_ms / static_cast<double>(frames_drawn - 1) : 0.0),
         base::log::field("max_layout_ms", max_layout_ms)});
  }
};

// Waits for events (not at all while frames are pending or input waits in a queue, else until
// the next repaint asked for or the wake-ups' next frame, at most a second) and handles every one
// there is; each asks for frames to draw.
void take_events(Host::Impl& impl, int& frames_pending,
                 std::optional<Clock::time_point>& next_repaint, WakePacer& pacer) {
  SDL_Event e;
  bool got = false;
  std::optional<Clock::time_point> until = next_repaint;
  if (auto woken = pacer.due(); woken && (!until || *woken < *until)) until = woken;
  if (frames_pending > 0 || impl.input_due()) {
    got = SDL_PollEvent(&e) != 0;
  } else if (until) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
    got = SDL_WaitEventTimeout(
              &e, static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 60000))) != 0;
  } else {
    got = SDL_WaitEventTimeout(&e, 1000) != 0;
  }
  while (got) {
    // Input asks for its frames through the queues (each run of it, then one frame more); the
    // window's own events are drawn twice (the toolkit's hover and focus settle in the second
    // frame); a background job's wake-up once, at the wake-ups' pace (a prompt one at once): a
    // frame that wants another asks for it.
    if (e.type == impl.wake->event_type) {
      if (e.user.code == PROMPT_WAKE) {
        frames_pending = std::max(frames_pending, 1);
      } else {
        pacer.wake();
      }
    } else if (!impl.handle(e)) {
      frames_pending = std::max(frames_pending, 2);
    }
    got = SDL_PollEvent(&e) != 0;
  }
  const auto now = Clock::now();
  if (next_repaint && now >= *next_repaint) {
    frames_pending = std::max(frames_pending, 1);
    next_repaint.reset();
  }
  if (auto woken = pacer.due(); woken && now >= *woken)
    frames_pending = std::max(frames_pending, 1);
}

// Native windows not shown in this frame close.
void close_unshown_natives(Host::Impl& impl, std::uint64_t frame, AccessPublisher* publisher) {
  for (auto it = impl.natives.begin(); it != impl.natives.end();) {
    if (it->second.last_shown + 1 < frame) {
      if (publisher != nullptr) publisher->closed(it->first);
      impl.close_native(it->second);
      it = impl.natives.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

int Host::run(Application& app) {
  Impl& impl = *impl_;
  using clock = std::chrono::steady_clock;
  int frames_pending = 2;
  std::optional<clock::time_point> next_repaint;
  FrameTimes times;
  // A frame thrown away is drawn again with the input it had, and no more.
  bool same_input = false;
  WakePacer pacer;
  int settling_frames = 0;
  while (!impl.quit) {
    take_events(impl, frames_pending, next_repaint, pacer);
    if (impl.ends_now && impl.ends_now()) break;
    if (impl.close_asked) {
      impl.close_asked = false;
      if (app.close_requested(*main_)) break;
    }
    const bool input_due = impl.input_due();
    if (frames_pending == 0 && !input_due) continue;
    if (frames_pending > 0) --frames_pending;

    // One frame of the main window.
    const auto started = clock::now();
    if (auto bake = impl.take_bake()) {
      // The old atlas goes once every window draws with the new one.
      impl.install_bake(*bake);
      atlas_ = {bake->atlas, &delete_atlas};
    }
    if (auto defs = main_->take_pending_fonts()) {
      if (auto ahead = impl.take_bake_ahead(*defs)) {
        atlas_ = {ahead->atlas, &delete_atlas};
      } else {
        impl.apply_fonts(std::move(*defs));
      }
    } else if (!impl.baked_once) {
      // No fonts were installed: the toolkit's own.
      impl.bake(BakeScope::FirstFrame);
      impl.refresh_windows();
    }
    impl.start_bake_if_due();
    if (!std::exchange(same_input, false)) Impl::take_input(impl.main);
    const InputLog input_before = main_->input();
    prepare_pass(access_publisher_, *main_);
    impl.new_frame(impl.main);
    app.logic(*main_);
    app.update(*main_);
    auto reason = main_->take_discard();
    // Characters the frame asked for are baked before it is shown (the quick bake: at once).
    if (!reason && impl.quick_glyphs_due()) reason = "characters to bake";
    if (reason) {
      // Thrown away undrawn: the next pass sees the same input.
      ImGui::EndFrame();
      base::log::debug(HOST_TARGET, "frame discarded", {base::log::field("reason", *reason)});
      main_->end_frame();
      main_->input() = input_before;
      same_input = true;
      frames_pending = std::max(frames_pending, 1);
      continue;
    }
    const double layout_ms =
        std::chrono::duration<double, std::milli>(clock::now() - started).count();
    impl.render(impl.main);
    // A window, popup or table just shown is laid out in the next frames: draw them now rather
    // than at the next event (a few frames at most: what never settles waits for input).
    if (main_->layout_settling() && ++settling_frames <= MAX_SETTLING_FRAMES) {
      frames_pending = std::max(frames_pending, 1);
    } else if (!main_->layout_settling()) {
      settling_frames = 0;
    }
    impl.apply_cursor(impl.main);
    times.add_layout(layout_ms);
    last_frame_ms_ = std::chrono::duration<double, std::milli>(clock::now() - started).count();
    times.add_frame(last_frame_ms_);
    impl.run_commands(impl.main, true);
    impl.present(impl.main);
    pacer.drawn(clock::now());
    if (!first_frame_at_) first_frame_at_ = clock::now();
    app.presented(*main_);
    if (!std::exchange(impl.presented_once, true)) impl.start_bake_if_due();
    main_->end_frame();
    if (access_publisher_ != nullptr)
      access_publisher_->publish(main_->window_id(), SDL_GetWindowTitle(impl.main.sdl), *main_);
    if (ImGui::GetIO().WantSaveIniSettings) impl.save_gui_state(*main_);
    const std::uint64_t frame = ++*main_->frame_counter();
    close_unshown_natives(impl, frame, access_publisher_);
    main_->make_current();
    auto at = main_->take_repaint();
    if (at) {
      if (*at <= clock::now()) {
        frames_pending = std::max(frames_pending, 1);
      } else if (!next_repaint || *at < *next_repaint) {
        next_repaint = *at;
      }
    }
    // What only shows the engine at work is drawn at the wake-ups' pace.
    if (take_paced_repaint(*main_)) pacer.wake();
  }
  times.log();
  impl.save_gui_state(*main_);
  app.on_exit();
  return 0;
}

bool Host::show_native(Id window, const WindowOptions& options,
                       const std::function<void(Context& ui, bool wm_close)>& body) {
  Impl& impl = *impl_;
  if (!can_open_windows()) return false;
  const Impl::KeepAtlasTexture keep(main_->atlas());
  NativeWindow& w = impl.natives[window];
  if (w.sdl == nullptr) {
    w.sdl = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.sdl == nullptr) {
      impl.natives.erase(window);
      main_->make_current();
      return false;
    }
    set_icon(w.sdl, options.icon);
    w.title = options.title;
    w.own_ui = std::make_unique<Context>(main_->atlas());
    w.ui = w.own_ui.get();
    w.ui->set_window_id(window);
    w.ui->share_frame_counter(main_->frame_counter());
    w.ui->set_textures(impl.textures.get());
    w.ui->memory() = Memory{};
    ImGuiContext* previous = ImGui::GetCurrentContext();
    impl.init_backends(w);
    ImGui::SetCurrentContext(previous);
  } else if (w.title != options.title) {
    w.title = options.title;
    SDL_SetWindowTitle(w.sdl, w.title.c_str());
  }
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // The main window's style (theme, zoom) holds in every window.
  const ImGuiStyle style = ImGui::GetStyle();
  const float font_scale = ImGui::GetIO().FontGlobalScale;
  const bool wm_close = w.wm_close;
  w.wm_close = false;
  Impl::take_input(w);
  const InputLog input_before = w.ui->input();
  prepare_pass(access_publisher_, *w.ui);
  // A pass the body throws away (request_discard) is drawn again once with the same input.
  for (int pass = 0; pass < 2; ++pass) {
    impl.new_frame(w);
    ImGui::GetStyle() = style;
    ImGui::GetIO().FontGlobalScale = font_scale;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->Pos);
    ImGui::SetNextWindowSize(vp->Size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0F);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
    ImGui::Begin("##tavro_background", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar(2);
    body(*w.ui, wm_close);
    ImGui::End();
    auto reason = w.ui->take_discard();
    if (!reason || pass == 1) break;
    ImGui::EndFrame();
    base::log::debug(HOST_TARGET, "native window frame discarded",
                     {base::log::field("reason", *reason)});
    w.ui->end_frame();
    w.ui->input() = input_before;
  }
  impl.render(w);
  const bool settling = w.ui->layout_settling();
  impl.apply_cursor(w);
  impl.run_commands(w, false);
  impl.present(w);
  w.ui->end_frame();
  if (access_publisher_ != nullptr) access_publisher_->publish(window, w.title, *w.ui);
  w.last_shown = main_->frame_number();
  // The window is drawn within the main window's frames: its own requests for another frame
  // become the main window's, so the loop wakes for them.
  if (auto at = w.ui->take_repaint()) {
    main_->request_repaint_after(
        std::chrono::ceil<std::chrono::milliseconds>(*at - std::chrono::steady_clock::now()));
  }
  if (take_paced_repaint(*w.ui)) request_paced_repaint(*main_);
  if (settling) main_->request_repaint();
  ImGui::SetCurrentContext(previous);
  if (impl.renderer == Renderer::OpenGl) SDL_GL_MakeCurrent(impl.main.sdl, impl.gl);
  return true;
}

}  // namespace tavro::ui::toolkit
