#pragma once
// ui/toolkit/internals.h: what the toolkit takes from inside Dear ImGui, beyond its public
// interface: the id hash, UTF-8 decoding, the font atlas's build steps, the current window's text
// wrap. internals.cpp is the one file of this folder that includes ImGui's internal header;
// everything else here reads these functions, in the toolkit's own types.
//
//   const Id item = hash_text("##section", seed);
//   const float width = wrap_width_at_cursor(current_text_wrap_pos());

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

struct ImDrawList;
struct ImGuiContext;
struct ImFont;
struct ImFontAtlas;
struct ImFontBuilderIO;
struct ImFontConfig;

namespace tavro::ui::toolkit {

// ImGui's id hash of bytes and of a text (the text is hashed as it stands, NULs and all).
Id hash_bytes(const void* data, std::size_t size, Id seed);
Id hash_text(std::string_view text, Id seed);

// Decodes the character at s (not past end) into c; the bytes it takes (1 for a bad sequence).
int decode_utf8(char32_t& c, const char* s, const char* end);

// The atlas's build steps a font builder calls: emptying it for a new build, the table that
// brightens glyphs by a factor, setting up one font from its source, and finishing the build.
void atlas_build_init(ImFontAtlas* atlas);
void atlas_multiply_table(unsigned char (&table)[256], float factor);
void atlas_setup_font(ImFontAtlas* atlas, ImFont* font, ImFontConfig* config, float ascent,
                      float descent);
void atlas_build_finish(ImFontAtlas* atlas);
// The builder an atlas calls to build itself, made of its build function (one a function).
const ImFontBuilderIO* font_builder(bool (*build)(ImFontAtlas* atlas));

// The atlas's white pixel a list draws untextured shapes with.
Vec2 white_pixel_uv(const ImDrawList* list);

// The current window's text: whether it draws no items now (or there is no window), the wrap
// position pushed for its text (negative: none), and the width text at the cursor wraps to for a
// wrap position (0: the window's right edge).
bool current_window_skips_items();
float current_text_wrap_pos();
float wrap_width_at_cursor(float wrap_pos);

// The text field being edited: its copies of the text zeroed and its undo memory cleared (a field
// whose text was taken away stops being edited); whether it keeps undo memory.
void forget_edited_text(Id field);
bool edited_text_has_undo(Id field);

class Context;

// The window of the front open popup of the context: its id (0: the popup has no window), its
// root window's and whether it is modal; nothing while no popup is open.
struct PopupWindow {
  Id id = 0;
  Id root = 0;
  bool modal = false;
};
std::optional<PopupWindow> front_popup(const Context& ui);
// The root window of the window of the active item (0: none), of the window being drawn, of the
// window the keyboard focus is in.
Id active_item_root(const Context& ui);
Id current_root(const Context& ui);
Id focus_root(const Context& ui);
// Whether the keyboard focus is drawn: a focused item, its highlight not hidden.
bool focus_highlighted(const Context& ui);
// The focus left where it is, its ring no longer drawn (until the keyboard moves it again).
void hide_focus_highlight(Context& ui);
// The keyboard's focus ring round `item`'s rectangle, when the focus is on it and shown.
void draw_focus_ring(const Rect& r, Id item);

// In the current context: whether the window being drawn appears now; its id and its root
// window's (0: no window); the lowest open popup shown, not a menu of a menu bar (0: none);
// a window put right behind another in the order windows are drawn.
bool window_appears();
Id current_window_id();
Id current_window_root();
Id lowest_shown_popup();
void display_behind(Id window, Id other);

// In the current context: the item given the keyboard focus, its focus drawn and the pointer's
// hovering set aside; an item activated (for a screen reader); a text box that takes the keyboard
// as it is drawn next; the item active, the item drawn last and the item hovered (0: none).
void focus_item(Id item);
// The item drawn last brought into view in the frame to come: the window it is in, and each
// window around that one, scrolled as little as shows it whole. Whether any of them is to scroll.
bool scroll_last_item_into_view();
void activate_item(Id item);
void activate_text_box(Id box);
Id active_item();
Id last_item();
Id hovered_item();
// The bytes of a label shown (before any "##").
std::size_t shown_label_size(const char* label);
// Every open popup closed, or the popup and those opened over it (none open: nothing happens).
void close_every_popup();
void close_popup_from(Id popup);
// Whether a popup is open, by its id.
bool popup_open(Id popup);
// A heading that folds what follows it, spanning the width, by its id; whether it is open.
bool heading_node(Id item, const char* label);
// Sets the time of the current frame (seconds).
void set_frame_time(double seconds);

// The text box being edited in the current context, when it is `box`: its selection, its
// characters, whether it has several lines and how far a one-line box scrolled.
struct TextSelection {
  int start = 0;
  int end = 0;
  int cursor = 0;
};
struct EditedText {
  TextSelection selection;
  std::span<const std::uint16_t> text;
  int length = 0;  // in characters, whether or not `text` holds them
  bool multiline = false;
  float scroll_x = 0.0F;
};
std::optional<EditedText> edited_text(Id box);
// The box's selection set (the caret kept within the text); the caret put at the end of its text
// with nothing selected; the caret shown at once. Nothing happens unless `box` is being edited.
void select_in_edited_text(Id box, TextSelection selection);
void caret_to_end_of_edited_text(Id box);
void show_caret_of_edited_text(Id box);
// The child window a box of several lines scrolls its text in: where its text starts, its draw
// list and its inner clip rectangle; nothing when it was not drawn.
struct TextScroller {
  Vec2 origin;
  ImDrawList* list = nullptr;
  Rect clip;
};
std::optional<TextScroller> text_scroller_of(Id box);

// A text box of several lines drawn as the toolkit's own box draws one it is not editing (its
// frame, the child window it scrolls in, under the same id, so its scroll carries over), but from
// the byte offset of every `stride`-th line of `text` (`marks`; of `lines` lines), only the lines
// in view: the box's id, whether the
// keyboard moved onto it (the caller hands it to the toolkit's box then), whether it was drawn.
// The item active in the frame before (0: none).
struct LinedTextView {
  Id box = 0;
  bool focused = false;
  bool drawn = false;
};
LinedTextView lined_text_view(const char* label, std::string_view text,
                              std::span<const std::uint32_t> marks, std::size_t stride,
                              std::size_t lines, Vec2 size);
Id previously_active_item();
// The id the current window gives an item of this label.
Id item_id(const char* label);

// The context's state: the item active, whether it is the text box being edited, the keyboard
// focus's item (0: none) and whether it is in a window's main layer (not its menu bar); the ids
// of the open popups, front last, and whether one is modal; the pointer's shape asked for (an
// ImGuiMouseCursor value); where the text box being edited puts the input method (nothing when
// it puts it nowhere) and the font's size.
Id active_item(const Context& ui);
bool editing_text(const Context& ui);
Id focus_item(const Context& ui);
bool focus_in_main_layer(const Context& ui);
std::vector<Id> open_popup_ids(const Context& ui);
bool modal_popup_open(const Context& ui);
int pointer_shape(const Context& ui);
std::optional<Vec2> input_method_place(const Context& ui);
float font_size(const Context& ui);
// Whether a window is laying itself out: shown for the first time, measured while hidden, fitting
// its size to items that changed, or a table fitting its columns.
bool windows_settling(const Context& ui);
// The item active let go (in the current context).
void release_active_item();
// Alt pressed with a shortcut does not move the keyboard to the menu bar this frame.
void keep_keyboard_from_menu_bar(Context& ui);

// The context's windows front to back in the order the toolkit keeps them: each one's id, kind,
// rectangle on the screen (a scaled layer's as it is painted) and whether it is shown now or was
// last frame. Child windows other than menus are left out.
struct WindowLayer {
  Id id = 0;
  bool tooltip = false;
  bool popup = false;  // a popup or a menu
  Rect rect;
  bool visible = false;
};
std::vector<WindowLayer> window_layers(const Context& ui);
// What the windows of the layer `root` (the window and the child windows inside it) drew this
// frame, every corner and clip rectangle, scaled about the origin; after ImGui::Render.
void scale_painted_layer(const Context& ui, Id root, float scale);
// A window put in front of the others (in the current context).
void raise_window(Id window);
// The windows scrolled away from their start and how far; a window's scroll set to go to a place.
std::vector<std::pair<Id, Vec2>> scrolled_windows(const Context& ui);
void scroll_window_to(Id window, Vec2 at);

// The open popups and the window, item and layer with the keyboard focus, kept to be put back.
struct KeptPopups {
  std::vector<std::byte> popups;
  Id focus_window = 0;
  Id focus_item = 0;
  int focus_layer = 0;
};
KeptPopups keep_popups(const Context& ui);
void put_back_popups(Context& ui, const KeptPopups& kept);

// The current context's frame number.
int frame_count();

}  // namespace tavro::ui::toolkit
