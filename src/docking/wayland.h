#pragma once
// docking/wayland.h: handing a corner drag that leaves its window to the compositor, as a
// drag-and-drop of the program's own data type, and learning from the drag-and-drop events which
// window of the program the pointer is over, where, and when the drag ends. GUI-free: the
// requests go through a `DragConnection` (the Wayland binding, or a script in tests) and the
// data-device events come in through the `on_*` calls.
//
//   wayland::CornerDrag glue(connection);
//   if (auto report = glue.drag_probe(window, rect, pointer, button_down, scale)) ...
//   if (auto source = glue.finish_compositor_drag(still_dragging)) ...

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "docking/popout.h"
#include "docking/tree.h"

namespace tavro::docking::wayland {

// A surface of one of the program's windows.
struct SurfaceEntry {
  std::uint32_t surface = 0;
  WindowRef window;
};
std::optional<WindowRef> window_of_surface(const std::vector<SurfaceEntry>& surfaces,
                                           std::uint32_t surface);

// The requests the glue makes of the compositor.
class DragConnection {
 public:
  virtual ~DragConnection() = default;
  // A new data source offering the program's type, its action set to move; its handle.
  virtual std::uint64_t create_source() = 0;
  virtual void destroy_source(std::uint64_t source) = 0;
  virtual void start_drag(std::uint64_t source, std::uint32_t surface, std::uint32_t serial) = 0;
  virtual void accept_offer(std::uint64_t offer, std::uint32_t serial) = 0;
  virtual void destroy_offer(std::uint64_t offer) = 0;
};

enum class Release : std::uint8_t { Pending, Dropped, Released };

struct DragModifiers {
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool command = false;  // the platform command key: Ctrl here
  bool mac_cmd = false;
  bool operator==(const DragModifiers&) const = default;
};
// The seat's modifier mask: shift bit 0, ctrl bit 2, alt bit 3.
DragModifiers modifiers_of(std::uint32_t mask);

struct DragReport {
  std::optional<WindowRef> window;  // none while the drag is over no window of the program
  std::optional<Vec2> position;     // in that window's points
  DragModifiers modifiers;
  Release release = Release::Pending;
};

class CornerDrag {
 public:
  explicit CornerDrag(DragConnection& connection) : connection_(connection) {}
  ~CornerDrag();
  CornerDrag(const CornerDrag&) = delete;
  CornerDrag& operator=(const CornerDrag&) = delete;

  std::vector<SurfaceEntry> surfaces;
  std::uint32_t modifier_mask = 0;
  // The latest pointer button press: its surface and serial.
  void on_press(std::uint32_t surface, std::uint32_t serial) { press_ = Press{surface, serial}; }

  // Hands the drag over when the press that began it was in `window`.
  bool start_compositor_drag(const WindowRef& window);

  // The data device's and data source's events.
  void on_enter(std::uint64_t offer, std::uint32_t surface, Vec2 at, std::uint32_t serial);
  void on_motion(Vec2 at);
  void on_leave();
  void on_drop();
  void on_selection(std::uint64_t offer);
  void on_cancelled();

  // Each frame of a corner drag in `window`: hands the drag over when the pointer has left the
  // window's rectangle with the button held; while a drag is carried, reports where it is. None
  // while the drag stays inside its window.
  std::optional<DragReport> drag_probe(const WindowRef& window, std::optional<Rect> window_rect,
                                       std::optional<Vec2> pointer, bool button_down,
                                       const std::function<float(const WindowRef&)>& scale);
  // Ends a carried drag once the caller stops dragging and the release was seen: the window the
  // drag came from, once.
  std::optional<WindowRef> finish_compositor_drag(bool still_dragging);
  // A closed window's surfaces leave the list.
  void forget_window(const WindowRef& window);

  [[nodiscard]] bool carried() const { return carried_; }
  [[nodiscard]] Release release() const { return release_; }

 private:
  struct Press {
    std::uint32_t surface;
    std::uint32_t serial;
  };
  struct Over {
    std::uint32_t surface;
    Vec2 at;
  };
  void drop_offer();

  DragConnection& connection_;
  std::optional<Press> press_;
  std::optional<std::uint64_t> source_;
  std::optional<std::uint64_t> offer_;
  bool carried_ = false;
  std::optional<Over> over_;
  Release release_ = Release::Pending;
  bool release_seen_ = false;
  std::optional<WindowRef> carried_source_;
};

}  // namespace tavro::docking::wayland
