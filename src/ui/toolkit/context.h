#pragma once
// ui/toolkit/context.h: one window's GUI context — the toolkit layer every panel is written
// against.
//
// A Context wraps one Dear ImGui context (each native window has its own; all share one font
// atlas) and adds what ImGui 1.86 lacks:
//   - memory():   typed values under ids, kept between frames (memory.h);
//   - input():    this frame's events in order, with consume (input.h);
//   - access():   the accessibility tree of the pass (access.h);
//   - widgets():  the widgets registered this pass and the previous one (id, layer, rectangle,
//                 what they sense), for focus wrapping and menu access keys;
//   - fonts by role at fixed sizes, text measurement (measure_text);
//   - request_repaint / request_repaint_after: ask for another frame (the loop otherwise sleeps);
//   - request_discard: draw this frame again, e.g. after the language changed;
//   - push_command: orders for the window (close, screenshot, title, focus, full screen).
//
// Frames: the host calls begin_frame, then the application draws with ImGui calls and the
// helpers here, then end_frame. Tests drive a headless Context (no window, no renderer) the same
// way with begin_headless_frame / end_headless_frame.
//
//   gui::Context ui;                              // headless, own atlas
//   ui.input().push(gui::KeyEvent{gui::keys::ESCAPE});
//   ui.begin_headless_frame({800, 600});
//   ImGui::Begin("x"); gui::button(ui, "OK"); ImGui::End();
//   ui.end_headless_frame();

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/toolkit/access.h"
#include "ui/toolkit/font_sizes.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/memory.h"

struct ImGuiContext;
struct ImFontAtlas;
struct ImFont;

namespace tavro::ui::toolkit {

class Textures;

// The text styles the interface draws with, each one font at a fixed size. Italic is the body
// size in the italic face (captions), its CJK characters upright from the body's faces.
enum class FontRole : std::uint8_t { Body, Strong, Small, Heading, Mono, Italic };
inline constexpr std::size_t FONT_ROLES = 6;
// Sizes in points of Body, Strong, Small, Heading, Mono and Italic.
inline constexpr std::array<float, FONT_ROLES> FONT_SIZES{15.0F, 15.0F, 12.5F, 24.0F, 14.0F, 15.0F};

class FontBytes;

// One font file installed under a name, with the glyphs wanted from it (pairs of first and last
// code point, inclusive).
struct FontFace {
  std::string name;
  std::shared_ptr<const FontBytes> bytes;  // font_bytes.h
  int face_index = 0;
  std::vector<std::uint32_t> ranges;
  // The glyphs baked for the small, heading and monospace roles when not empty (a large face
  // such as the CJK collection bakes only what the interface's texts need there).
  std::vector<std::uint32_t> secondary_ranges;
  // Whether the face is baked into those roles at all (the script companions are not).
  bool in_secondary_roles = true;
  // The glyphs baked at the further sizes of the ladder (font_sizes.h); empty: none.
  std::vector<std::uint32_t> ladder_ranges;
  // What the first frame's quick bake takes of the face in every role (the interface's own
  // texts); none: the secondary ranges, else the ranges. An empty list leaves the face out.
  std::optional<std::vector<std::uint32_t>> first_frame_ranges;
};

// What the fonts module installs: the faces and, per family, the names tried in order. The
// toolkit's built-in font stays as the last fallback of every family.
struct FontDefinitions {
  std::vector<FontFace> faces;
  std::vector<std::string> proportional;
  std::vector<std::string> monospace;
  std::vector<std::string> strong;  // bold faces first, then the proportional list
  std::vector<std::string> italic;  // italic faces first, then the proportional list
};

// What a widget registered in a pass: its id, the layer (window) it lies in, where, and what it
// senses.
struct WidgetRecord {
  Id id = 0;
  Id layer = 0;
  Rect rect;
  bool click = false;
  bool drag = false;
  bool focusable = false;
  bool enabled = true;
  // Under the pointer as the pass drew it (the toolkit's own hover test, disabled widgets too).
  bool hovered = false;
};

// The pointer shapes a window can show: the system's and a grab hand (drawn by the program where
// the system has none).
enum class Cursor : std::uint8_t {
  Default,
  Text,
  Hand,
  Grab,
  Grabbing,
  ResizeAll,
  ResizeHorizontal,
  ResizeVertical,
  ResizeDiagonalDown,  // top-left to bottom-right
  ResizeDiagonalUp,    // bottom-left to top-right
  Crosshair,
  NotAllowed,
  Wait,
  Hidden,
};

// The stacking orders of layers, back to front.
enum class LayerOrder : std::uint8_t { Background, Middle, Foreground, Tooltip, Debug };

struct Layer {
  Id id = 0;
  LayerOrder order = LayerOrder::Middle;
  Rect rect;
  bool visible = true;
};

// A captured frame: RGBA, four bytes per pixel, rows top to bottom.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;
};
using ScreenshotCallback = std::function<void(Picture)>;

namespace command {
struct Close {};
struct Screenshot {
  ScreenshotCallback deliver;
};
struct SetTitle {
  std::string title;
};
struct Focus {};
struct SetInnerSize {
  Vec2 size;
};
// Moves the window's outer top-left corner (the frame the window system draws) to a point of
// the desktop, in the window system's coordinates.
struct SetOuterPosition {
  Vec2 position;
};
struct Maximize {};
// Into full screen (on the desktop's resolution) or back to a window.
struct Fullscreen {
  bool on = true;
};
}  // namespace command
using WindowCommand = std::variant<command::Close, command::Screenshot, command::SetTitle,
                                   command::Focus, command::SetInnerSize, command::Fullscreen,
                                   command::SetOuterPosition, command::Maximize>;

// One monitor of the desktop: its whole rectangle and the part windows may use (without panels
// and docks), in the window system's coordinates.
struct Monitor {
  Rect bounds;
  Rect usable;
};

// What the window system says of a native window at the start of a frame. Rectangles in the
// window system's coordinates; `pixels_per_point`: the drawable's pixels per window coordinate.
struct NativeState {
  std::optional<Rect> outer;
  std::optional<Rect> inner;
  float pixels_per_point = 1.0F;
  bool minimized = false;
  bool maximized = false;
  bool fullscreen = false;
  // The monitors of the desktop and the pointer on the desktop (even outside the window).
  std::vector<Monitor> monitors;
  std::optional<Vec2> global_pointer;
};

class Context {
 public:
  // A context drawing with the shared atlas (the host's); null makes a context of its own atlas.
  explicit Context(ImFontAtlas* shared_atlas = nullptr);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  [[nodiscard]] ImGuiContext* imgui() const { return imgui_; }
  void make_current() const;
  [[nodiscard]] ImFontAtlas* atlas() const;
  // Draws with another shared atlas from the next frame on (between frames only; the caller
  // keeps it alive).
  void use_atlas(ImFontAtlas* shared);

  Memory& memory() { return memory_; }
  [[nodiscard]] const Memory& memory() const { return memory_; }
  InputLog& input() { return input_; }
  // Whether more of the window's input waits in its queue for later frames (the host says so
  // when it hands a frame's run over).
  void set_input_waiting(bool waiting) { input_waiting_ = waiting; }
  [[nodiscard]] const InputLog& input() const { return input_; }
  AccessTree& access() { return access_; }
  [[nodiscard]] const AccessTree& access() const { return access_; }

  // The window's id (the viewport id GUI memory is keyed by).
  [[nodiscard]] Id window_id() const { return window_id_; }
  void set_window_id(Id id) { window_id_ = id; }
  // The main window's frame counter, the clock of all GUI bookkeeping (also in other windows).
  [[nodiscard]] std::uint64_t frame_number() const { return *frame_number_; }
  void share_frame_counter(std::shared_ptr<std::uint64_t> counter) {
    frame_number_ = std::move(counter);
  }
  [[nodiscard]] std::shared_ptr<std::uint64_t> frame_counter() const { return frame_number_; }
  // The number of this window's pass: one more with every pass begun, a discarded one too.
  [[nodiscard]] std::uint64_t pass_number() const { return pass_number_; }

  // Whether further native windows can be opened now (the host says; false when headless).
  [[nodiscard]] bool can_open_windows() const {
    return can_open_windows_ && native_opener_ != nullptr;
  }
  void set_can_open_windows(bool can) { can_open_windows_ = can; }
  // Draws a native window now (Host::show_native); false when none can be opened.
  using NativeBody = std::function<void(Context& window, bool wm_close)>;
  using NativeOpener =
      std::function<bool(Id id, const std::string& title, Vec2 size, const NativeBody& body)>;
  void set_native_opener(NativeOpener opener) { native_opener_ = std::move(opener); }
  bool show_native(Id window, const std::string& title, Vec2 size, const NativeBody& body) {
    return native_opener_ && native_opener_(window, title, size, body);
  }

  // The window's textures: the host's (shared by all its windows), or a headless stand-in that
  // keeps sizes only (FakeTextures).
  [[nodiscard]] Textures& textures() const { return *textures_; }
  void set_textures(Textures* textures);

  // ---- fonts and text ----
  [[nodiscard]] ImFont* font(FontRole role) const;
  void set_role_fonts(const std::array<ImFont*, FONT_ROLES>& fonts) {
    fonts_ = fonts;
    ++fonts_generation_;
  }
  // New definitions, applied by the host before the next frame (the atlas cannot change during
  // one).
  void set_fonts(FontDefinitions definitions);
  std::optional<FontDefinitions> take_pending_fonts();
  // The one zoom rule for text: a text of `size` points in a role (0, negative or not finite:
  // the role's size) is drawn this many pixels high, by the painters, measure_text and the
  // widgets alike.
  [[nodiscard]] float text_pixels(FontRole role, float size = 0.0F) const;
  // The baked face of the role's family that draws text `pixels` high best: the one of the
  // nearest baked size; the role's own face for 0 or a size that is not finite.
  [[nodiscard]] ImFont* font_for_size(FontRole role, float pixels) const;
  // The face that draws `text` at `pixels`: font_for_size's, unless that is a face of the ladder
  // lacking a character of the text that the role's own face has (the ladder holds Latin, kana
  // and CJK punctuation only); then the role's face, scaled.
  [[nodiscard]] ImFont* font_for_text(FontRole role, float pixels, std::string_view text) const;
  // The pixel size `face` draws a text asked at `pixels`: the face's own size when it is a little
  // smaller (within an eighth), so that its glyphs land on whole pixels instead of being stretched
  // and blurred; else `pixels`. Never larger than asked, so a label fitted to a width still fits.
  [[nodiscard]] static float drawn_pixels(const ImFont* face, float pixels);
  // The faces baked per role at further sizes, each sorted by size (set by the host with the
  // atlas).
  void set_size_ladder(const std::array<std::vector<ImFont*>, FONT_ROLES>& ladder) {
    ladder_ = ladder;
    ++fonts_generation_;
  }
  // The zoom the atlas's faces were baked at (the toolkit scales them by zoom / this until the
  // host bakes them again).
  [[nodiscard]] float font_zoom() const { return font_zoom_; }
  void set_font_zoom(float zoom) {
    font_zoom_ = zoom;
    ++fonts_generation_;
  }
  // One more whenever the faces text is measured and drawn with may have changed (a new atlas, a
  // bake, a face of the ladder baked since): a layout measured under another generation was
  // measured with other faces, and is to be laid out again.
  [[nodiscard]] std::uint64_t fonts_generation() const { return fonts_generation_; }
  // Asks for the characters of `text` (an opened record's names and comments) to be baked into
  // the atlas before a later frame, when the body face lacks them; bounded (font_sizes.h).
  void add_glyphs(std::string_view text);
  ExtraGlyphs& extra_glyphs() { return extra_glyphs_; }
  // The size of `text` in the role's font at `size` points (0: the role's size) at the window's
  // zoom, as the painters draw it; wraps at `wrap_width` when positive. Valid inside and outside
  // a frame once fonts are built.
  [[nodiscard]] Vec2 measure_text(FontRole role, std::string_view text, float size = 0.0F,
                                  float wrap_width = 0.0F) const;

  // ---- the native window ----
  // The window's geometry and the desktop's as the host read them before this frame; none when
  // headless (tests set one).
  [[nodiscard]] const std::optional<NativeState>& native_state() const { return native_state_; }
  void set_native_state(std::optional<NativeState> state) { native_state_ = std::move(state); }

  // ---- pointer shape ----
  // Asks for the pointer shape of this window for this frame (the last request of the frame
  // wins); the host shows it after the frame, over whatever the toolkit's back end chose.
  void set_cursor(Cursor cursor) { cursor_request_ = cursor; }
  // The shape asked for this frame, none when nothing asked.
  [[nodiscard]] std::optional<Cursor> cursor_request() const { return cursor_request_; }
  // The shape the window shows for this frame: the request, else the toolkit's own (a text
  // field's caret, a window edge's arrows), else the default arrow.
  [[nodiscard]] Cursor cursor() const;

  // ---- frames ----
  // The interface zoom (points to pixels), set by the theme's scale.
  [[nodiscard]] float zoom() const { return zoom_; }
  void set_zoom(float zoom) { zoom_ = zoom; }

  void request_repaint() { repaint_now_ = true; }
  void request_repaint_after(std::chrono::milliseconds delay);
  // The earliest time a repaint was asked for (now for request_repaint), and clears it.
  std::optional<std::chrono::steady_clock::time_point> take_repaint();
  // The delay that earliest repaint was asked with (0 for request_repaint), until take_repaint:
  // what a figure asked for, whatever time passed between its request and the frame's end.
  [[nodiscard]] std::optional<std::chrono::milliseconds> asked_repaint_delay() const;

  // Ask for this frame to be thrown away and drawn again (once); the reason is logged.
  void request_discard(std::string reason);
  std::optional<std::string> take_discard();

  void push_command(WindowCommand command) { commands_.push_back(std::move(command)); }
  std::vector<WindowCommand> take_commands();

  // Plug-ins run at the end of every pass, in registration order; one name is registered once.
  using PassPlugin = std::function<void(Context&)>;
  bool add_plugin(std::string name, PassPlugin plugin);

  // ---- widgets and layers ----
  void register_widget(WidgetRecord record);
  // The widgets of the previous pass (the current pass's while it is being drawn are in
  // widgets_now()).
  [[nodiscard]] const std::vector<WidgetRecord>& widgets() const { return widgets_prev_; }
  [[nodiscard]] const std::vector<WidgetRecord>& widgets_now() const { return widgets_now_; }
  // Enabled focusable widgets of a layer in the previous pass, in registration order.
  [[nodiscard]] std::vector<Id> focusable_widgets(Id layer) const;
  // Widgets of the previous pass that sense clicks and lie wholly inside `r`: (left edge, id).
  [[nodiscard]] std::vector<std::pair<float, Id>> clickable_in_rect(const Rect& r) const;
  // Asks for the widget to take keyboard focus when it is next drawn.
  void request_focus(Id widget) { focus_request_ = widget; }
  [[nodiscard]] std::optional<Id> focus_request() const { return focus_request_; }
  void clear_focus_request() { focus_request_.reset(); }
  // The widget that has keyboard focus (navigation or an active text field), 0 for none.
  [[nodiscard]] Id focused_widget() const;
  // Whether a widget wants keyboard input (a text field is being edited).
  [[nodiscard]] bool wants_text_input() const;
  // Whether a popup or a menu is open in this window.
  [[nodiscard]] bool popup_open() const;
  // The ids of the popups and menus open in this window, outermost first.
  [[nodiscard]] std::vector<Id> open_popups() const;
  // Ends the editing of the active text field (when focus moves on by Tab).
  void release_text_focus();
  [[nodiscard]] bool modal_open() const;
  // Whether the frame just drawn left a window or table still laying itself out: a window shown
  // for the first time, measured while hidden or fitting its size to its items, a table sizing
  // its columns to their cells. The next frame shows it laid out and is due at once.
  [[nodiscard]] bool layout_settling() const;

  // The layers (ImGui windows) in paint order, back to front, with their stacking order.
  [[nodiscard]] std::vector<Layer> paint_order() const;
  // The top layer under a point, or none.
  [[nodiscard]] std::optional<Layer> layer_at(Vec2 point) const;
  // Moves a layer to the top of its order.
  void raise_layer(Id layer);
  // The id of the full-window background layer the host draws panels into.
  static Id background_layer();

  // ---- layer scales ----
  // A layer drawn at a scale about the window's origin (0, 0): what the layer (the ImGui window
  // with the windows inside it) painted in a frame reaches the screen `scale` times as large as
  // it was laid out, the scale it holds at the end of the frame counting; and while the pointer
  // lies on what the layer painted, or a widget of the layer is held, the pointer reaches the
  // layer's widgets where they were laid out (the screen position divided by the scale), from
  // the moment the scale is set on. 1, or a scale that is not finite and positive, removes it.
  void set_layer_scale(Id layer, float scale);
  [[nodiscard]] float layer_scale(Id layer) const;
  // Where the pointer is on the screen this frame, whatever layer it reaches (none when it is
  // off the window).
  [[nodiscard]] std::optional<Vec2> screen_pointer() const;
  // Right after ImGui::Render: what the scaled layers painted, the widgets they registered,
  // brought to their scale (the host and the headless frame call it).
  void paint_layer_scales();

  // ---- keys and text for the widgets ----
  // Decides, as ImGui is fed at the start of the frame, which key presses of the log it does not
  // get: the ones the program takes as shortcuts. The typed text that directly follows a withheld
  // press goes with it (Alt+X types no "x" into a field). Copy, cut and paste reach ImGui as
  // Ctrl+C, Ctrl+X and Ctrl+V.
  using Withhold = std::function<bool(const Context& ui, const InputEvent& event)>;
  void set_withhold(Withhold withhold) { withhold_ = std::move(withhold); }
  // Set by the host once its SDL back end runs this context: ImGui's key slots are then SDL
  // scancodes, and the pointer's position comes from the host (the log's, over the window).
  void set_native_input(bool native) { native_input_ = native; }
  // The key presses ImGui did not get this frame, in log order.
  [[nodiscard]] const std::vector<KeyEvent>& withheld() const { return withheld_; }
  // The input method's composition in progress (drawn at the caret until it is committed).
  [[nodiscard]] const std::string& preedit() const { return preedit_; }
  // The caret of the text field being edited, after the pass's widgets ran; none without one.
  [[nodiscard]] std::optional<Rect> text_caret() const { return caret_; }
  // After the pass's widgets, before rendering: notes the caret of the field being edited and
  // draws the composition there.
  void finish_text_input();

  // ---- frame driving ----
  void begin_frame();      // after the backend's NewFrame, before ImGui::NewFrame
  void after_new_frame();  // right after ImGui::NewFrame
  void end_frame();        // after ImGui::Render; runs the plug-ins, clears this frame's input
  void begin_headless_frame(Vec2 display_size, float delta_seconds = 1.0F / 60.0F);
  void end_headless_frame();
  // Gives ImGui this frame's keys and text from the log (and, headless, the pointer); before
  // ImGui's NewFrame. The host calls it; begin_headless_frame does.
  void feed_input();

 private:
  ImGuiContext* imgui_ = nullptr;
  std::unique_ptr<ImFontAtlas, void (*)(ImFontAtlas*)> own_atlas_;
  std::unique_ptr<Textures> own_textures_;
  Textures* textures_ = nullptr;
  Memory memory_;
  InputLog input_;
  AccessTree access_;
  Id window_id_ = 0;
  std::shared_ptr<std::uint64_t> frame_number_ = std::make_shared<std::uint64_t>(0);
  bool can_open_windows_ = false;
  NativeOpener native_opener_;
  std::array<ImFont*, FONT_ROLES> fonts_{};
  std::array<std::vector<ImFont*>, FONT_ROLES> ladder_{};
  float font_zoom_ = 1.0F;
  std::uint64_t fonts_generation_ = 0;
  ExtraGlyphs extra_glyphs_{4096};
  std::optional<FontDefinitions> pending_fonts_;
  float zoom_ = 1.0F;
  bool repaint_now_ = false;
  std::optional<std::chrono::steady_clock::time_point> repaint_at_;
  std::chrono::milliseconds repaint_delay_{0};  // the delay repaint_at_ was asked with
  std::optional<std::string> discard_;
  std::vector<WindowCommand> commands_;
  std::vector<std::pair<std::string, PassPlugin>> plugins_;
  std::vector<WidgetRecord> widgets_now_;
  std::vector<WidgetRecord> widgets_prev_;
  std::optional<Id> focus_request_;
  Withhold withhold_;
  bool native_input_ = false;
  std::vector<KeyEvent> withheld_;
  std::vector<int> release_next_;  // keys pressed and released within the last frame
  // The text a withheld shortcut types is dropped, in whichever frame the queue hands it over:
  // until the next key press, or until the input that came with it has all been taken.
  bool skip_text_ = false;
  bool input_waiting_ = false;
  std::string preedit_;
  std::optional<Rect> caret_;
  std::optional<Cursor> cursor_request_;
  std::uint64_t pass_number_ = 0;
  std::optional<NativeState> native_state_;
  std::vector<std::pair<Id, float>> layer_scales_;
  // The pointer on the screen as this frame's input left it, and the layer whose scale the
  // pointer ImGui reads was brought to (0: none) with that position.
  std::optional<Vec2> screen_pointer_;
  Id pointer_layer_ = 0;
  Vec2 layer_pointer_;
  void map_pointer_to_layer(Id layer);
};

// Lays out a layer scaled below 1 (set_layer_scale) over a screen as much larger as the layer is
// painted smaller, so that what it lays out beyond the screen's edge, and paints inside it, is not
// cut: begun right before the layer's window, ended (by going out of scope) right after it.
class ScaledLayout {
 public:
  ScaledLayout(const Context& ui, Id layer);
  ~ScaledLayout();
  ScaledLayout(const ScaledLayout&) = delete;
  ScaledLayout& operator=(const ScaledLayout&) = delete;

 private:
  std::optional<std::array<Vec2, 2>> screen_;  // the screen's size and work size put back after
};

// The window's "keyboard held" mark: an auxiliary window or its widgets hold the keyboard in this
// window this frame (written each frame, read by the next).
Id keyboard_held_id(Id window);

}  // namespace tavro::ui::toolkit
