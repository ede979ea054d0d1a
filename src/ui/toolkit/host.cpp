#include "ui/toolkit/host.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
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
#include "ui/toolkit/desktop_scale.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/internals.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/present/present.h"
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
  // What puts its frames on the screen (present.h), made with its first frame.
  std::optional<present::Presenter> presenter;
  KnownMonitors monitors;  // as the window system last told them
};

struct Host::Impl {
  using Clock = std::chrono::steady_clock;
  Renderer renderer = Renderer::OpenGl;
  // How the windows' frames are put on the screen (WindowOptions::draw_changes_only).
  present::Options present_options;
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
    present::count_texture_upload();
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
    if (still) set_frame_time(STILL_TIME);
    w.ui->after_new_frame();
  }

  // The window's presenter (present.h), made with its first frame.
  present::Presenter& presenter_of(NativeWindow& w) {
    if (!w.presenter) w.presenter.emplace(w.sdl, present_options);
    return *w.presenter;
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
    w.ui->paint_layer_scales();
    ImGuiIO& io = ImGui::GetIO();
    const auto& bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    if (renderer == Renderer::OpenGl) {
      const int width = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
      const int height = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
      glViewport(0, 0, width, height);
      glClearColor(bg.x, bg.y, bg.z, 1.0F);
      if (ImDrawData* d = ImGui::GetDrawData()) presenter_of(w).draw(*d, width, height);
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
      p.rgba.resize(std::size_t{p.width} * p.height * 4);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      presenter_of(w).bind_for_reading(width, height);
      glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
      presenter_of(w).unbind_reading();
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

  void present(NativeWindow& w) {
    if (renderer == Renderer::OpenGl) {
      presenter_of(w).show();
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
      if (w->presenter) w->presenter->lost();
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
      if (w.presenter) w.presenter->release();
    }
    shutdown_backends(w);
    if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
    SDL_DestroyWindow(w.sdl);
    w.sdl = nullptr;
  }
};

namespace {
// Starts the windowing layer.
std::expected<void, std::string> start_windowing() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Input method compositions longer than 32 bytes arrive whole (SDL_TEXTEDITING_EXT).
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::unexpected(fmt_error("could not start the windowing layer", SDL_GetError()));
  return {};
}
}  // namespace

std::expected<std::unique_ptr<Host>, std::string> Host::open(const WindowOptions& options,
                                                             Renderer renderer) {
  if (auto started = start_windowing(); !started) return std::unexpected(started.error());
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
  impl.present_options = {.changes_only = options.draw_changes_only,
                          .copy_rectangles = options.copy_changes_only};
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
  if (impl_->gl != nullptr && impl_->main.presenter) impl_->main.presenter->release();
  if (impl_->atlas_texture != 0) glDeleteTextures(1, &impl_->atlas_texture);
  main_.reset();
  impl_->textures.reset();
  if (impl_->gl != nullptr) SDL_GL_DeleteContext(impl_->gl);
  if (impl_->main.renderer != nullptr) SDL_DestroyRenderer(impl_->main.renderer);
  SDL_DestroyWindow(impl_->main.sdl);
  SDL_Quit();
}

double Host::last_redrawn_share() const {
  return impl_->main.presenter ? impl_->main.presenter->redrawn_share() : 1.0;
}

void Host::leave_bake_running() {
  if (!impl_ || !impl_->baking) return;
  // The future of std::async waits for its work when it is destroyed: this one never is.
  static_cast<void>(new std::future<Impl::Bake>(std::move(*impl_->baking)));
  impl_->baking.reset();
}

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
      impl.apply_fonts(std::move(*defs));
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
