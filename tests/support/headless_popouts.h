#pragma once
// tests/support/headless_popouts.h: native pop-out windows on the headless bench. Installed on a
// GuiHarness, it answers the frame's requests for windows of their own as the host does, each
// with a toolkit context of its own drawn inside the main window's frame, at a screen place the
// test chooses; input is queued per window, as the windowing layer would route it.
//
//   GuiHarness g;  g.start();
//   gui_testing::HeadlessPopouts popouts(g);
//   popouts.set_place(window_id, {1000, 100});     // the window's inner top-left on the screen
//   popouts.press(window_id, "Ctrl+W");  g.frame();
//   popouts.close(window_id);  g.frame();           // the window manager's close

#include <imgui.h>

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "support/gui_harness.h"
#include "support/gui_keys.h"
#include "ui/toolkit/context.h"

namespace tavro::gui_testing {

class HeadlessPopouts {
 public:
  struct Window {
    std::unique_ptr<ui::toolkit::Context> ui;
    std::string title;
    ui::toolkit::Vec2 size;
    ui::toolkit::Vec2 place{800, 100};
    bool placed = true;
    bool wm_close = false;
    int frames = 0;
    // Passes the window's body asked to throw away (the host would draw them again).
    int discards = 0;
    std::deque<std::vector<ui::toolkit::InputEvent>> queued;
  };

  explicit HeadlessPopouts(GuiHarness& g, ui::toolkit::Vec2 main_place = {0, 0},
                           ui::toolkit::Vec2 main_size = {1500, 950})
      : g_(g) {
    ui::toolkit::Context& main = g.ui();
    main.set_can_open_windows(true);
    main.set_native_opener([this](ui::toolkit::Id id, const std::string& title,
                                  ui::toolkit::Vec2 size,
                                  const ui::toolkit::Context::NativeBody& body) {
      return draw(id, title, size, body);
    });
    // The main window gets a place on the screen too, so that points can cross between windows.
    ui::toolkit::NativeState s;
    s.inner =
        ui::toolkit::Rect{main_place, {main_place.x + main_size.x, main_place.y + main_size.y}};
    s.outer = s.inner;
    s.monitors.push_back({{{0, 0}, {4000, 2000}}, {{0, 0}, {4000, 2000}}});
    main.set_native_state(s);
  }
  HeadlessPopouts(const HeadlessPopouts&) = delete;
  HeadlessPopouts& operator=(const HeadlessPopouts&) = delete;
  ~HeadlessPopouts() {
    g_.ui().set_native_opener(nullptr);
    g_.ui().set_can_open_windows(false);
  }

  [[nodiscard]] std::vector<ui::toolkit::Id> ids() const {
    std::vector<ui::toolkit::Id> out;
    for (const auto& [id, w] : windows_) out.push_back(id);
    return out;
  }
  Window* window(ui::toolkit::Id id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
  }
  void set_place(ui::toolkit::Id id, ui::toolkit::Vec2 at) { windows_[id].place = at; }
  // The window system tells no place for the window (as under Wayland).
  void unplace(ui::toolkit::Id id) { windows_[id].placed = false; }
  // The window manager's close button, seen in the window's next frame.
  void close(ui::toolkit::Id id) { windows_[id].wm_close = true; }
  // Input for the window's next frame; a key press gets its release a frame later.
  void push(ui::toolkit::Id id, ui::toolkit::InputEvent e, std::size_t later = 0) {
    auto& q = windows_[id].queued;
    while (q.size() <= later) q.emplace_back();
    q[later].push_back(std::move(e));
  }
  void press(ui::toolkit::Id id, std::string_view chord) {
    auto e = key_event(chord);
    if (!e) return;
    push(id, *e);
    auto up = *e;
    up.pressed = false;
    push(id, up, 1);
  }

 private:
  bool draw(ui::toolkit::Id id, const std::string& title, ui::toolkit::Vec2 size,
            const ui::toolkit::Context::NativeBody& body) {
    ui::toolkit::Context& main = g_.ui();
    Window& w = windows_[id];
    if (!w.ui) {
      w.ui = std::make_unique<ui::toolkit::Context>(nullptr);
      w.ui->set_window_id(id);
      w.ui->share_frame_counter(main.frame_counter());
      w.size = size;
    }
    w.title = title;
    ++w.frames;
    if (!w.queued.empty()) {
      for (auto& e : w.queued.front()) w.ui->input().push(std::move(e));
      w.queued.pop_front();
    }
    ui::toolkit::NativeState s;
    if (w.placed) {
      s.inner = ui::toolkit::Rect{w.place, {w.place.x + w.size.x, w.place.y + w.size.y}};
      s.outer = ui::toolkit::Rect{{w.place.x - 4, w.place.y - 24}, s.inner->max};
    }
    if (main.native_state()) s.monitors = main.native_state()->monitors;
    w.ui->set_native_state(s);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    const ImGuiStyle style = ImGui::GetStyle();
    w.ui->set_zoom(main.zoom());
    w.ui->begin_headless_frame(w.size);
    ImGui::GetStyle() = style;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->Pos);
    ImGui::SetNextWindowSize(vp->Size);
    ImGui::Begin("##tavro_background", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    body(*w.ui, std::exchange(w.wm_close, false));
    ImGui::End();
    if (w.ui->take_discard()) ++w.discards;
    // The headless frame's end without the shared counter's step (the main window's frame
    // counts).
    w.ui->make_current();
    ImGui::Render();
    w.ui->end_frame();
    for (bool& down : ImGui::GetIO().KeysDown) down = false;
    ImGui::SetCurrentContext(previous);
    return true;
  }

  GuiHarness& g_;
  std::map<ui::toolkit::Id, Window> windows_;
};

}  // namespace tavro::gui_testing
