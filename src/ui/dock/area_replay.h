#pragma once
// ui/dock/area_replay.h: when a window's areas may show again what they drew in the last frame
// instead of running their bodies: the frame's condition, each area's key and the clock that
// counts quiet frames. No toolkit here: the shell and the dock read the facts, the drawing puts
// the kept frames back (ui/dock_draw/kept_areas.h).
//
// A frame is quiet when, beside the last one, no input event reached it, the App handled nothing
// (App::activity()), the pointer and its buttons stayed, and the window's size, zoom, fonts,
// language and reader are the same, with no popup, drag, layout still settling or preview going,
// and when every area of the last frame was kept at rest (nothing of it under the pointer, held
// or focused; it asked for no frame and touched nothing outside its window). A panel may read
// what another wrote in the frame before (the board hints): so the frames kept are those drawn
// in a frame that followed a quiet frame, and they are put back from the next quiet frame on.
// An area puts its kept frame back only under the key it was drawn under.
//
//   auto decision = clock.begin(facts);            // at the start of the areas' pass
//   ... each area: if (decision.replay && kept.key == key) put back, else draw and keep ...
//   clock.end(all_kept);                           // after the last area
#include <cstdint>
#include <optional>
#include <string>

#include "docking/popout.h"
#include "docking/tree.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::dock::replay {

// What a frame says of itself when its areas are about to be drawn.
struct FrameFacts {
  std::uint64_t app_activity = 0;
  std::size_t input_events = 0;  // in the window's log when the pass began
  std::optional<toolkit::Vec2> pointer;
  unsigned buttons_held = 0;  // a bit a pointer button
  toolkit::Vec2 display;
  float zoom = 1;
  std::uint64_t fonts = 0;  // the toolkit's fonts generation
  std::string language;
  bool listening = false;   // a screen reader asks for the nodes only it needs
  bool popup_open = false;  // a popup or menu of the window
  bool dragging = false;    // an area carried, a gap dragged, a gesture armed
  bool settling = false;    // a window or table still laying itself out
  bool previewing = false;  // a background or editor previewed on an area
  friend bool operator==(const FrameFacts&, const FrameFacts&) = default;
};

// Why a frame is not quiet (the first reason found).
enum class Block : std::uint8_t {
  None,
  NoLastFrame,
  Input,
  AppActivity,
  Pointer,
  Resized,
  Zoom,
  Fonts,
  Language,
  Reader,
  Popup,
  Drag,
  Settling,
  Preview,
  AreaBusy,  // an area of the last frame was not kept at rest
};
std::string_view to_string(Block block);

[[nodiscard]] Block frame_block(const std::optional<FrameFacts>& last, const FrameFacts& now,
                                bool last_all_kept);

// What an area was drawn under: the same key, the same inputs beside the frame's.
struct AreaKey {
  docking::AreaRef area;
  docking::AreaView view;
  docking::Background background;
  toolkit::Rect rect;  // on the screen
  bool first_of_kind = false;
  friend bool operator==(const AreaKey&, const AreaKey&) = default;
};

struct Decision {
  Block block = Block::NoLastFrame;
  bool replay = false;  // kept frames may be put back in this frame
  bool keep = false;    // frames drawn in this frame may be kept
};

// The quiet frames of one window, one begin and one end a frame.
class Clock {
 public:
  Decision begin(const FrameFacts& now);
  // After the areas: whether each was drawn at rest (or put back).
  void end(bool all_at_rest);
  [[nodiscard]] int quiet_frames() const { return quiet_; }
  [[nodiscard]] Block last_block() const { return block_; }

 private:
  std::optional<FrameFacts> last_;
  bool last_all_kept_ = false;
  int quiet_ = 0;  // quiet frames in a row, this one included
  Block block_ = Block::NoLastFrame;
};

}  // namespace tavro::ui::dock::replay
