#pragma once
// ui/toolkit/host.h: the native windows and the event loop.
//
// The Host opens the main SDL window with its renderer, owns one font atlas shared by the GUI
// contexts of every window it opens, and runs the loop: it sleeps until input arrives, a
// background job wakes it (waker()), or a repaint falls due; then it runs one frame of the
// Application (logic step, then drawing step) and presents it. Further native windows are drawn
// synchronously inside the main window's frame with show_native(), each with its own Context;
// one not shown in a frame is closed at the end of it.
//
//   auto host = gui::Host::open({.title = "Tavro.AI", .width = 1280, .height = 820},
//   gui::Renderer::OpenGl); if (!host) return fail(host.error()); int status = (*host)->run(app);

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/access_publisher.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

enum class Renderer : std::uint8_t { OpenGl, Gpu };
std::string_view to_string(Renderer renderer);

// A window icon: RGBA pixels, rows top to bottom.
struct Icon {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 820;
  int min_width = 640;
  int min_height = 480;
  std::optional<std::pair<int, int>> max_size;
  bool resizable = true;
  std::shared_ptr<const Icon> icon;
  // Where the toolkit's own memory (window positions and sizes, folded headings) is kept between
  // runs; none keeps it for this run only. Written at most every 30 seconds and at exit.
  std::optional<std::filesystem::path> gui_state_file;
  // Frames that repeat (the documented scenes): the pointer away from the window, every frame
  // 1/60 s long, the toolkit's clock stopped and no blinking caret.
  bool still = false;
  // Under a software OpenGL driver, frames drawn again only where they changed (present.h);
  // false draws every frame whole.
  bool draw_changes_only = true;
  // Those frames' changed rectangles alone copied to the screen where the window system offers it
  // (false: the whole picture each frame, to compare with).
  bool copy_changes_only = true;
  // Asked before each frame: true ends the loop at once, without asking the application (the
  // desktop session ended). None never ends it.
  std::function<bool()> ends_now;
};

// The toolkit's application interface: what the loop calls.
class Application {
 public:
  virtual ~Application() = default;
  // Once per frame before anything is drawn.
  virtual void logic(Context& ui) = 0;
  // Once per frame: draws the main window.
  virtual void update(Context& ui) = 0;
  // The window manager (or SIGINT) asked to close the main window; true lets it close.
  virtual bool close_requested(Context& ui) {
    (void)ui;
    return true;
  }
  // Once per frame drawn, after the main window's buffers were swapped.
  virtual void presented(Context& ui) { (void)ui; }
  // Once, after the last frame, before the windows go.
  virtual void on_exit() {}
};

class Host {
 public:
  static std::expected<std::unique_ptr<Host>, std::string> open(const WindowOptions& options,
                                                                Renderer renderer);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Context& main() { return *main_; }
  ImFontAtlas* atlas() { return main_->atlas(); }
  [[nodiscard]] Renderer renderer() const { return renderer_; }
  // The textures of every window of this host (on the OpenGL context they share, or on the Gpu
  // renderer).
  Textures& textures() { return main_->textures(); }

  // Wakes the loop for a repaint; safe from any thread, also after the host is gone. The frame
  // comes at the background jobs' pace (input_queue.h's WakePacer).
  [[nodiscard]] std::function<void()> waker() const;
  // The same for a frame at once, outside that pace: for a wake-up whose frame hands work on (an
  // engine left with nothing to search while more waits for it).
  [[nodiscard]] std::function<void()> prompt_waker() const;

  // Runs frames until the main window closes; then Application::on_exit. Returns 0.
  int run(Application& app);
  // Whether the windows draw with the atlas they keep: no font bake runs or is due. The first
  // frame's quick atlas is followed by a whole one, and characters new in view by another; each
  // is made on a worker and drawn in a frame of its own when it is done.
  [[nodiscard]] bool fonts_settled() const;
  // For a program that ends at once after its window: a bake of the fonts still under way is
  // left to the process's end instead of waited for when the host goes. The bake runs below the
  // window's priority, and a busy machine may give it nothing for seconds.
  void leave_bake_running();

  // The desktop's scale (desktop_scale.h): X11's Xft.dpi, else the environment's hints, else 1.
  [[nodiscard]] float desktop_scale() const;

  // The pointer shape last shown (none before the first frame).
  [[nodiscard]] std::optional<Cursor> shown_cursor() const;

  // The main window's inner size in points.
  [[nodiscard]] Vec2 inner_size() const;
  // Whether the main window is full screen now.
  [[nodiscard]] bool fullscreen() const;
  // The CPU time of the last frame (logic, drawing, rendering, without the buffer swap), in ms.
  [[nodiscard]] double last_frame_ms() const { return last_frame_ms_; }
  // The share of the main window's pixels the last frame drew again (1: the whole window; less
  // when it drew only what changed, 0 when nothing had).
  [[nodiscard]] double last_redrawn_share() const;
  // The instant the first frame was presented.
  [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> first_frame_at() const {
    return first_frame_at_;
  }

  // Draws the native window `id` now (from inside the main window's frame): opens it with
  // `options` when it is not open, then runs `body` with its Context; `wm_close` tells the body
  // the window manager asked to close it. False when no window could be opened.
  bool show_native(Id id, const WindowOptions& options,
                   const std::function<void(Context& ui, bool wm_close)>& body);
  [[nodiscard]] bool can_open_windows() const;
  // Carries every window's accessibility tree to the desktop from now on (null: nothing does);
  // the caller keeps it alive while the host runs.
  void set_access_publisher(AccessPublisher* publisher) { access_publisher_ = publisher; }
  [[nodiscard]] AccessPublisher* access_publisher() const { return access_publisher_; }
  // The icon native windows opened through Context::show_native carry.
  void set_native_icon(std::shared_ptr<const Icon> icon) { native_icon_ = std::move(icon); }

  struct Impl;

 private:
  Host() = default;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<ImFontAtlas, void (*)(ImFontAtlas*)> atlas_{nullptr, nullptr};
  std::unique_ptr<Context> main_;
  Renderer renderer_ = Renderer::OpenGl;
  double last_frame_ms_ = 0.0;
  std::optional<std::chrono::steady_clock::time_point> first_frame_at_;
  std::shared_ptr<const Icon> native_icon_;
  AccessPublisher* access_publisher_ = nullptr;
};

// Converts a bottom-up RGBA read-back (as OpenGL returns it) into rows top to bottom.
void flip_rows(Picture& picture);

}  // namespace tavro::ui::toolkit
