#pragma once
// ui/frame/aux_window.h: the one shell through which every auxiliary window is drawn, and the
// keyboard rules between the main window and its auxiliary windows.
//
// Each frame the window's owner calls aux_window::show with the window's key, its localized
// title, default size, its open flag and a closure that draws the content; the shell draws the
// window embedded in the main window (or, with "auxiliary windows separate" set and a host that
// can open windows, as a native window drawn synchronously inside the main frame), handles its
// closing (close button, window manager, a Close Window request, its key chords, Escape) and
// returns the content's result when the content ran.
//
//   bool& open = app.logs_open;
//   aux_window::show(ui, "logs", i18n::tr("files-logs-title"), {720, 420}, open,
//                    Placement::Kind::CentredOnScreen,
//                    [&](gui::Context& w) { logs::body(w, ring); });
//
// A window is placed on its first appearance only (a place the toolkit remembers from earlier
// runs wins, unless it lies wholly outside the main window); afterwards it stays where the user
// moved it. A window that claims the keyboard takes it in the frame it opens (of two opened in
// one frame, the later holds it). As a native window its content runs inside a 10-point margin in
// an area that scrolls both ways when the window is smaller than its content.
//
// Escape (Alt and Shift held or not, never with Ctrl or Command) closes only the front auxiliary
// window, one per press, also while one of its own fields has the caret, but never while a text
// field of another window has the keyboard or a popup or menu is open. Tab and Shift+Tab cycle the
// keyboard focus inside the window that owns the keyboard, or the modal question in front, wrapping
// at its ends (keyboard_window, once per frame).
//
// All bookkeeping lives in the GUI context's memory under the fixed ids below; frame numbers are
// the main window's frame counter.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::frame {

// A key with its modifiers (a chord bound to Close Window).
struct Chord {
  toolkit::KeyCode key = 0;
  toolkit::Modifiers modifiers;
  bool operator==(const Chord&) const = default;
};

// A pending close request: the window and the frame in which it was made.
struct CloseRequest {
  toolkit::Id window = 0;
  std::uint64_t frame = 0;
};

// An embedded window recorded as drawn: in which frame and whether it stayed open.
struct DrawnWindow {
  toolkit::Id window = 0;
  std::uint64_t frame = 0;
  bool open = true;
};

// A per-frame mark: the keyboard is held in a window during `frame`.
struct HeldMark {
  std::uint64_t frame = 0;
  bool held = false;
};

namespace ids {
inline constexpr std::string_view SEPARATE = "auxiliary windows separate";
inline constexpr std::string_view TO_CLOSE = "auxiliary window to close";
inline constexpr std::string_view CLOSE_CHORDS = "auxiliary window close chords";
inline constexpr std::string_view OWN_WINDOWS = "auxiliary windows of their own";
inline constexpr std::string_view DRAWN = "auxiliary windows drawn";
inline constexpr std::string_view KEYBOARD = "auxiliary window keyboard";
}  // namespace ids

namespace aux_window {

// The toolkit window of an embedded window, from the pair ("window", key): it is drawn under the
// ImGui name `title` + "###window " + key, whose ImGui id (the hash restarts at "###") this is.
toolkit::Id embedded_id(std::string_view key);
// The native window's id: the pair ("auxiliary window", key).
toolkit::Id native_id(std::string_view key);

using Content = std::function<void(toolkit::Context& ui)>;
// The shell without a result type: true when the content ran this frame.
// `claims_keyboard`: the window takes the keyboard when it opens (every window but the score
// window).
bool show_content(toolkit::Context& ui, std::string_view key, const std::string& title,
                  toolkit::Vec2 default_size, bool& open, Placement placement,
                  const Content& content, bool claims_keyboard = true);

template <class F>
auto show(toolkit::Context& ui, std::string_view key, const std::string& title,
          toolkit::Vec2 default_size, bool& open, Placement placement, F&& content,
          bool claims_keyboard = true) {
  using R = std::invoke_result_t<F, toolkit::Context&>;
  if constexpr (std::is_void_v<R>) {
    return show_content(
        ui, key, title, default_size, open, placement,
        [&](toolkit::Context& inner) { content(inner); }, claims_keyboard);
  } else {
    std::optional<R> result;
    show_content(
        ui, key, title, default_size, open, placement,
        [&](toolkit::Context& inner) { result.emplace(content(inner)); }, claims_keyboard);
    return result;
  }
}

// The Close Window command: asks a focused native auxiliary window to close, else the front
// embedded one (honoured within two frames by the window it names).
void close_front(toolkit::Context& ui);
// Stores a close request for one window.
void close_window(toolkit::Context& ui, toolkit::Id window);
// The chords bound to Close Window, stored by the window dispatcher before the windows draw.
void set_close_chords(toolkit::Context& ui, std::vector<Chord> chords);
std::optional<std::vector<Chord>> close_chord_pressed(const toolkit::Context& ui);

}  // namespace aux_window

namespace window_frame {
// A window body in a scroll area that fills `area` (at least 64 by 64 points) whatever the body's
// size and scrolls both ways, each bar shown only while its direction holds more than fits. The
// toolkit keeps its scroll offsets under the enclosing window's id.
void scrolled_body(toolkit::Vec2 area, const std::function<void()>& body);
}  // namespace window_frame

namespace frame {
bool separate_windows(const toolkit::Context& ui);
void set_separate_windows(toolkit::Context& ui, bool separate);
// True (and the request removed) when a pending close request names `window` and was made no
// more than two frames before `frame`.
bool take_close_request(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame);
// True when the window was not drawn in the previous frame; records this frame for it.
bool aux_window_shown(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame);
void own_windows(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame);
void set_keyboard_window(toolkit::Context& ui, std::optional<toolkit::Id> window);
// Close requests, Escape for the front window, and the record of drawn windows; returns whether
// the window stays open. The shell passes `manage` true: a floating window shown anew holds the
// keyboard.
bool track_aux_window(toolkit::Context& ui, toolkit::Id window, bool hold, bool manage, bool& open);
// Whether an embedded window was drawn in this frame or the one before.
bool recently_drawn(const toolkit::Context& ui, toolkit::Id window);
// Close Window's two halves: a request to the native window that has the keyboard focus, else to
// the front embedded window; each true when it asked one (and asked for another frame).
bool request_close_focused(toolkit::Context& ui);
bool request_close_front(toolkit::Context& ui);
// What every native auxiliary window draws over its content for its own viewport after its own
// backdrop behind an open context menu and its pointer shape, which the shell draws itself; none
// by default.
using Surfaces = std::function<void(toolkit::Context& window)>;
void set_native_surfaces(toolkit::Context& ui, Surfaces surfaces);
}  // namespace frame

namespace input {
// Consumes this frame's Escape presses held without Ctrl or Command (Alt and Shift do not
// matter) unless `hold` is set or the keyboard is held in this window; true when there was one.
bool take_escape(toolkit::Context& ui, bool hold);
// Marks the keyboard as held in this window for this frame.
void hold_keyboard(toolkit::Context& ui);
bool keyboard_held(const toolkit::Context& ui);
// Whether this frame holds a key press matching one of the chords (reads only).
bool consume_chords(const toolkit::Context& ui, const std::vector<Chord>& chords);
enum class TabDirection : std::uint8_t { None, Forward, Backward };
TabDirection tab_direction(const toolkit::Context& ui);
}  // namespace input

namespace aux_windows {
// The embedded windows drawn in this or the previous frame, in the order first recorded.
std::vector<toolkit::Id> open_now(const toolkit::Context& ui);
bool any_open(const toolkit::Context& ui);
std::optional<toolkit::Id> keyboard_window_open(const toolkit::Context& ui);
std::optional<toolkit::Id> window_under_pointer(const toolkit::Context& ui);
// The open auxiliary window that lies in front of the others, or none.
std::optional<toolkit::Id> front(const toolkit::Context& ui);
}  // namespace aux_windows

// Once per frame of the main window, after everything is drawn: a pointer press hands the
// keyboard to the window under it; Tab and Shift+Tab move the focus inside the window that owns
// the keyboard (or the modal dialog in front), wrapping at its first and last focusable widgets.
void keyboard_window(toolkit::Context& ui);

}  // namespace tavro::ui::frame
