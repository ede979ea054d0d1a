/*
 * Runs a client through each frame in a fixed order: scene step, drawing, dropped files, then Tab
 * handling, which needs the windows and widgets already drawn. Close is sent once, and exit is
 * passed on once.
 */
#include "app/shell/frame.h"

#include <imgui.h>

#include "app/gui/widgets.h"
#include "app/shell/aux_window.h"

namespace tavro::shell {

Frame::Frame(FrameClient& client, std::optional<std::filesystem::path> screenshots)
    : client_(client) {
  if (screenshots) scenes_.emplace(std::move(*screenshots));
}

void Frame::logic(gui::Context& ui) { client_.logic_step(ui, std::chrono::steady_clock::now()); }

void Frame::update(gui::Context& ui) {
  if (scenes_) scenes_->step(ui, client_);
  gui::begin_background(ui);
  client_.draw(ui);
  gui::end_background();
  auto dropped = ui.input().dropped_files();
  if (!dropped.empty()) {
    std::vector<std::filesystem::path> paths;
    paths.reserve(dropped.size());
    for (const auto& d : dropped) paths.push_back(d->path);
    client_.on_dropped_files(ui, std::move(paths));
  }
  keyboard_window(ui);
  // Replaces any mark left for this window during drawing: from here on the keyboard counts as
  // held only if text input wants it.
  ui.memory().put(gui::keyboard_held_id(ui.window_id()),
                  HeldMark{ui.frame_number(), ui.wants_text_input()});
  if (client_.wants_exit() && !close_sent_) {
    close_sent_ = true;
    ui.push_command(gui::command::Close{});
  }
}

bool Frame::close_requested(gui::Context& ui) { return client_.on_close_requested(ui); }

void Frame::on_exit() {
  if (exited_) return;
  exited_ = true;
  client_.on_exit();
}

}  // namespace tavro::shell
