/*
 * Decides frame by frame whether areas may reuse earlier drawings, by counting quiet frames in a
 * row. Begin judges the new frame against the facts of the last one and the verdict that end left
 * behind, so both must be called once a frame, in that order.
 */
#include "ui/dock/area_replay.h"

namespace tavro::ui::dock::replay {

std::string_view to_string(Block block) {
  switch (block) {
    case Block::None:
      return "none";
    case Block::NoLastFrame:
      return "no last frame";
    case Block::Input:
      return "input";
    case Block::AppActivity:
      return "app activity";
    case Block::Pointer:
      return "pointer";
    case Block::Resized:
      return "resized";
    case Block::Zoom:
      return "zoom";
    case Block::Fonts:
      return "fonts";
    case Block::Language:
      return "language";
    case Block::Reader:
      return "reader";
    case Block::Popup:
      return "popup";
    case Block::Drag:
      return "drag";
    case Block::Settling:
      return "settling";
    case Block::Preview:
      return "preview";
    case Block::AreaBusy:
      return "area busy";
  }
  return "none";
}

// Returns the first reason found, so the order of the tests decides which one is reported when
// several hold.
Block frame_block(const std::optional<FrameFacts>& last, const FrameFacts& now,
                  bool last_all_kept) {
  // What this frame is on its own.
  if (now.input_events != 0) return Block::Input;
  if (now.popup_open) return Block::Popup;
  if (now.dragging) return Block::Drag;
  if (now.settling) return Block::Settling;
  if (now.previewing) return Block::Preview;
  // And beside the last one.
  if (!last) return Block::NoLastFrame;
  if (now.app_activity != last->app_activity) return Block::AppActivity;
  if (now.pointer != last->pointer || now.buttons_held != last->buttons_held) return Block::Pointer;
  if (!(now.display == last->display)) return Block::Resized;
  if (now.zoom != last->zoom) return Block::Zoom;
  if (now.fonts != last->fonts) return Block::Fonts;
  if (now.language != last->language) return Block::Language;
  if (now.listening != last->listening) return Block::Reader;
  // The frame after a busy one is blocked too, as its predecessor is no calm one to compare with.
  // After input in frame 1, frame 2 is blocked, frames 3 and 4 count 1 and 2, and frame 5 is the
  // first that may replay.
  if (last->input_events != 0 || last->popup_open || last->dragging || last->settling ||
      last->previewing)
    return Block::NoLastFrame;
  if (!last_all_kept) return Block::AreaBusy;
  return Block::None;
}

Decision Clock::begin(const FrameFacts& now) {
  // Must come before last_ is overwritten, or the frame would be compared with itself.
  block_ = frame_block(last_, now, last_all_kept_);
  last_ = now;
  // A single blocked frame starts the count again from 0.
  quiet_ = block_ == Block::None ? quiet_ + 1 : 0;
  // The first quiet frame's panels may still read what another wrote before it: the second's
  // drawing is kept, and put back from the third on.
  return Decision{block_, quiet_ >= 3, quiet_ >= 2};
}

// Takes effect at the next begin; false blocks that frame as AreaBusy unless an earlier reason is
// found.
void Clock::end(bool all_at_rest) { last_all_kept_ = all_at_rest; }

}  // namespace tavro::ui::dock::replay
