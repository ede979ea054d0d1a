#pragma once
// ui/frame/frame.h: the frame the window runs, and what the program behind it implements.
//
// Every frame the toolkit calls the logic step (FrameClient::logic_step: drain background
// events, tick timers) and then the drawing step (FrameClient::draw, inside the main window's
// background layer). Around them the frame hands dropped files over, drives the documented scenes
// in `--screenshots` mode, routes the keyboard between the main window and the auxiliary windows
// (Tab wrapping), records the main window's "keyboard held" mark, and closes the window when the
// client wants to exit. On exit it calls FrameClient::on_exit once, which waits for pending file
// jobs and writes unsaved settings.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/frame/scenes.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::frame {

class FrameClient : public SceneHost {
 public:
  // Before anything is drawn: takes the background events in arrival order.
  virtual void logic_step(toolkit::Context& ui, std::chrono::steady_clock::time_point now) = 0;
  // Draws the main window's content, its auxiliary windows and popups.
  virtual void draw(toolkit::Context& ui) = 0;
  // The files dropped on the main window this frame, in drop order (never empty).
  virtual void on_dropped_files(toolkit::Context& ui, std::vector<std::filesystem::path> files) = 0;
  // A text dropped on the main window (a link dragged from a browser, say).
  virtual void on_dropped_text(toolkit::Context& ui, std::string text) {
    (void)ui;
    (void)text;
  }
  // The window's keys, clipboard events and typed text of this frame, once its content is drawn:
  // the program's shortcuts, Escape, pastes and Label text.
  virtual void frame_input(toolkit::Context& ui) { (void)ui; }
  // Last in the frame, after its input: what the frame changed takes effect (the settings).
  virtual void end_frame(toolkit::Context& ui) { (void)ui; }
  // Whether the widgets must not get this input event, as ImGui is fed at the start of a frame
  // (a key press the program takes as a shortcut).
  [[nodiscard]] virtual bool withholds(const toolkit::Context& ui,
                                       const toolkit::InputEvent& event) const {
    (void)ui;
    (void)event;
    return false;
  }
  // The window manager asked to close the main window: true closes it now.
  virtual bool on_close_requested(toolkit::Context& ui) {
    (void)ui;
    return true;
  }
  // A frame of the main window was shown (its buffers swapped).
  virtual void presented(toolkit::Context& ui) { (void)ui; }
  // The client asks for the window to close (Quit).
  [[nodiscard]] virtual bool wants_exit() const = 0;
  // The exit path: waits for the pending file jobs, writes unsaved settings, stops the engine.
  virtual void on_exit() = 0;
};

class Frame final : public toolkit::Application {
 public:
  Frame(FrameClient& client, std::optional<std::filesystem::path> screenshots);

  void logic(toolkit::Context& ui) override;
  void update(toolkit::Context& ui) override;
  bool close_requested(toolkit::Context& ui) override;
  void presented(toolkit::Context& ui) override { client_.presented(ui); }
  void on_exit() override;

  [[nodiscard]] const SceneDriver* scenes() const { return scenes_ ? &*scenes_ : nullptr; }

 private:
  FrameClient& client_;
  std::optional<SceneDriver> scenes_;
  bool exited_ = false;
  bool close_sent_ = false;
  bool withhold_set_ = false;
  // Menus and modals open as this frame's input was fed to the toolkit.
  std::uint64_t open_at_input_frame_ = ~std::uint64_t{0};
  bool popup_at_input_ = false;
  bool modal_at_input_ = false;
};

}  // namespace tavro::ui::frame
