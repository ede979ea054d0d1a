/*
 * Runs one frame of the main window around the client's own steps. The client draws first, then
 * receives dropped files and texts, and its input and end-of-frame steps come last. The input hook
 * set in the first update notes which menus were open before drawing, and update then publishes
 * that note in the context's memory.
 */
#include "ui/frame/frame.h"

#include "ui/frame/aux_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/frame/queries.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::frame {

Frame::Frame(FrameClient& client, std::optional<std::filesystem::path> screenshots)
    : client_(client) {
  if (screenshots) scenes_.emplace(std::move(*screenshots));
}

void Frame::logic(toolkit::Context& ui) {
  client_.logic_step(ui, std::chrono::steady_clock::now());
}

void Frame::update(toolkit::Context& ui) {
  if (!withhold_set_) {
    withhold_set_ = true;
    // The hook captures `this`, so the Frame must stay at its address while the hook can run.
    ui.set_withhold([this](const toolkit::Context& c, const toolkit::InputEvent& e) {
      // The first key press of a frame finds the menus as the keys do, before any is drawn.
      if (open_at_input_frame_ != c.frame_number()) {
        // Read once per frame: later events of the same frame reuse these values.
        const InputGuards g = read_guards(c, true);
        open_at_input_frame_ = c.frame_number();
        popup_at_input_ = g.popup_open;
        modal_at_input_ = g.modal_open;
      }
      return client_.withholds(c, e);
    });
    // Assistive technology learns whether each drop-down list is open.
    access::register_combo_states(ui);
  }
  // Skipped when the hook did not run this frame, so an old reading is never stored as current.
  if (open_at_input_frame_ == ui.frame_number()) {
    ui.memory().put(toolkit::id(OPEN_AT_INPUT_ID),
                    OpenAtInput{open_at_input_frame_, popup_at_input_, modal_at_input_});
  }
  if (scenes_) scenes_->step(ui, client_);
  toolkit::begin_background(ui);
  client_.draw(ui);
  toolkit::end_background();
  auto dropped = ui.input().dropped_files();
  if (!dropped.empty()) {
    std::vector<std::filesystem::path> paths;
    paths.reserve(dropped.size());
    for (const auto& d : dropped) paths.push_back(d->path);
    client_.on_dropped_files(ui, std::move(paths));
  }
  for (auto& text : ui.input().dropped_texts()) client_.on_dropped_text(ui, std::move(text));
  // Runs after the drop handlers but before the client's input step, which therefore sees any
  // focus change made here.
  keyboard_window(ui);
  client_.frame_input(ui);
  client_.end_frame(ui);
  ui.memory().put(toolkit::keyboard_held_id(ui.window_id()),
                  HeldMark{ui.frame_number(), ui.wants_text_input()});
  // `close_sent_` limits this to one Close command, even if the client keeps wanting to exit.
  if (client_.wants_exit() && !close_sent_) {
    close_sent_ = true;
    ui.push_command(toolkit::command::Close{});
  }
}

bool Frame::close_requested(toolkit::Context& ui) { return client_.on_close_requested(ui); }

void Frame::on_exit() {
  // The flag is set before the client is called, so a repeated or nested call does nothing.
  if (exited_) return;
  exited_ = true;
  client_.on_exit();
}

}  // namespace tavro::ui::frame
