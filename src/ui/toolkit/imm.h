#pragma once
// ui/toolkit/imm.h: the immediate-mode layer the interface draws with — windows, layout, text,
// widgets, tables, popups, item and pointer queries, the style and input state, draw lists.
//
// Every function here forwards to the Dear ImGui call of the same meaning with the same
// parameters and defaults (ImGui::SameLine is gui::same_line, ImGui::GetStyle is gui::style), so
// that drawing code reads the same and behaves the same but includes no ImGui, SDL or GL header:
// this folder is the one place that does. The flag sets and enumerations hold the enumerators the
// interface uses, under the toolkit's names and with ImGui's values (checked in imm.cpp).
// Not here: widgets that record themselves for focus and accessibility (widgets.h), the
// painter taking program colours (painter.h), the frame's own state (frame_state.h).
//
//   gui::push_style_var(gui::StyleVar::ItemSpacing, {4.0F, 2.0F});
//   if (gui::begin_child("list", {0, 0}, false, gui::WindowFlags::NoBackground)) {
//     gui::text_unformatted("Black to play");
//     if (gui::is_item_hovered()) gui::set_tooltip("%s", hint.c_str());
//     gui::window_draw_list().add_line(a, b, gui::packed_color(255, 255, 255, 128));
//   }
//   gui::end_child();
//   gui::pop_style_var();
//
// Colours handed to these calls are ImGui's packed straight-alpha colours (PackedColor) or four
// floats (Vec4), as ImGui takes them; program colours go through to_imgui (color.h).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;
struct ImGuiIO;
struct ImGuiInputTextCallbackData;
struct ImGuiStorage;
struct ImGuiStyle;

namespace tavro::ui::toolkit {

// ---- values ----

// Four floats: a colour (x, y, z, w = red, green, blue, alpha, 0..1) or a rectangle.
struct Vec4 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  float w = 0.0F;
  bool operator==(const Vec4&) const = default;
};

// A packed straight-alpha colour as ImGui draws it: A<<24 | B<<16 | G<<8 | R.
using PackedColor = std::uint32_t;
constexpr PackedColor packed_color(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                   std::uint32_t a) {
  return (a << 24) | (b << 16) | (g << 8) | r;
}
inline constexpr PackedColor PACKED_WHITE = packed_color(255, 255, 255, 255);

// A font of the atlas (the faces of Context::font and friends).
using Font = ImFont;
// A character of typed input, as ImGui queues it.
using Wchar = std::uint16_t;
// An index into a draw list's vertices.
using DrawIndex = std::uint16_t;
using TextureId = void*;

// ---- flag sets ----
// Each flag set is an enum class combined with | and &; None is the empty set.

template <class E>
struct IsFlagSet : std::false_type {};
template <class E>
concept FlagSet = IsFlagSet<E>::value;

template <FlagSet E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <FlagSet E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}
template <FlagSet E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <FlagSet E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}
// Whether `set` holds any flag of `flags`.
template <FlagSet E>
constexpr bool has_flag(E set, E flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

enum class WindowFlags : int {
  None = 0,
  NoTitleBar = 1 << 0,
  NoResize = 1 << 1,
  NoMove = 1 << 2,
  NoScrollbar = 1 << 3,
  NoScrollWithMouse = 1 << 4,
  NoCollapse = 1 << 5,
  AlwaysAutoResize = 1 << 6,
  NoBackground = 1 << 7,
  NoSavedSettings = 1 << 8,
  HorizontalScrollbar = 1 << 11,
  NoFocusOnAppearing = 1 << 12,
  AlwaysUseWindowPadding = 1 << 16,
  NoNav = (1 << 18) | (1 << 19),
  NoDecoration = NoTitleBar | NoResize | NoScrollbar | NoCollapse,
  NoInputs = (1 << 9) | NoNav,
  Tooltip = 1 << 25,
};
template <>
struct IsFlagSet<WindowFlags> : std::true_type {};

enum class TableFlags : int {
  None = 0,
  RowBg = 1 << 6,
  BordersInnerV = 1 << 9,
  SizingFixedFit = 1 << 13,
  SizingStretchProp = 3 << 13,
  NoPadOuterX = 1 << 22,
  NoPadInnerX = 1 << 23,
  ScrollY = 1 << 25,
};
template <>
struct IsFlagSet<TableFlags> : std::true_type {};

enum class TableColumnFlags : int {
  None = 0,
  WidthStretch = 1 << 3,
  WidthFixed = 1 << 4,
};
template <>
struct IsFlagSet<TableColumnFlags> : std::true_type {};

enum class TableRowFlags : int {
  None = 0,
  Headers = 1 << 0,
};
template <>
struct IsFlagSet<TableRowFlags> : std::true_type {};

enum class SelectableFlags : int {
  None = 0,
  DontClosePopups = 1 << 0,
  SpanAllColumns = 1 << 1,
  AllowDoubleClick = 1 << 2,
  Disabled = 1 << 3,
};
template <>
struct IsFlagSet<SelectableFlags> : std::true_type {};

enum class InputTextFlags : int {
  None = 0,
  AutoSelectAll = 1 << 4,
  EnterReturnsTrue = 1 << 5,
  CallbackHistory = 1 << 7,
  CallbackAlways = 1 << 8,
  ReadOnly = 1 << 14,
  Password = 1 << 15,
};
template <>
struct IsFlagSet<InputTextFlags> : std::true_type {};

enum class SliderFlags : int {
  None = 0,
  AlwaysClamp = 1 << 4,
  NoInput = 1 << 7,
};
template <>
struct IsFlagSet<SliderFlags> : std::true_type {};

enum class HoveredFlags : int {
  None = 0,
  ChildWindows = 1 << 0,
  RootAndChildWindows = (1 << 0) | (1 << 1),
  AllowWhenBlockedByPopup = 1 << 5,
  AllowWhenBlockedByActiveItem = 1 << 7,
  AllowWhenDisabled = 1 << 9,
};
template <>
struct IsFlagSet<HoveredFlags> : std::true_type {};

enum class FocusedFlags : int {
  None = 0,
  RootAndChildWindows = (1 << 0) | (1 << 1),
};
template <>
struct IsFlagSet<FocusedFlags> : std::true_type {};

enum class PopupFlags : int {
  None = 0,
  MouseButtonRight = 1,
  AnyPopupId = 1 << 7,
};
template <>
struct IsFlagSet<PopupFlags> : std::true_type {};

enum class ButtonFlags : int {
  None = 0,
  MouseButtonLeft = 1 << 0,
  MouseButtonRight = 1 << 1,
  MouseButtonMiddle = 1 << 2,
};
template <>
struct IsFlagSet<ButtonFlags> : std::true_type {};

enum class ColorEditFlags : int {
  None = 0,
  NoTooltip = 1 << 6,
  NoDragDrop = 1 << 9,
};
template <>
struct IsFlagSet<ColorEditFlags> : std::true_type {};

enum class ComboFlags : int { None = 0 };
template <>
struct IsFlagSet<ComboFlags> : std::true_type {};

enum class TreeNodeFlags : int { None = 0 };
template <>
struct IsFlagSet<TreeNodeFlags> : std::true_type {};

// Which corners of a draw list's rectangle are rounded (RoundCornersNone: none; None: all).
enum class DrawFlags : int {
  None = 0,
  RoundCornersTopLeft = 1 << 4,
  RoundCornersTopRight = 1 << 5,
  RoundCornersBottomLeft = 1 << 6,
  RoundCornersBottomRight = 1 << 7,
  RoundCornersNone = 1 << 8,
};
template <>
struct IsFlagSet<DrawFlags> : std::true_type {};

// ---- enumerations ----

// When a set_next_window_* value applies (None: always, as Always).
enum class Cond : int {
  None = 0,
  Always = 1 << 0,
  Once = 1 << 1,
  FirstUseEver = 1 << 2,
  Appearing = 1 << 3,
};

// The style's colours.
enum class StyleColor : int {
  Text = 0,
  TextDisabled = 1,
  WindowBg = 2,
  ChildBg = 3,
  Border = 5,
  FrameBg = 7,
  FrameBgHovered = 8,
  CheckMark = 18,
  Button = 21,
  ButtonHovered = 22,
  ButtonActive = 23,
  Header = 24,
  HeaderHovered = 25,
  HeaderActive = 26,
  Separator = 27,
  SeparatorActive = 29,
  PlotHistogram = 40,
  ModalWindowDimBg = 52,
};

// The style's values push_style_var changes: a float (Alpha, the roundings and border sizes) or
// a Vec2 (the paddings and spacings).
enum class StyleVar : int {
  Alpha = 0,
  WindowPadding = 2,
  WindowRounding = 3,
  WindowBorderSize = 4,
  ChildRounding = 7,
  ChildBorderSize = 8,
  FramePadding = 11,
  FrameBorderSize = 13,
  ItemSpacing = 14,
  CellPadding = 17,
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

// The pointer shape ImGui shows (the program's own shapes: Context::set_cursor).
enum class MouseCursor : int {
  TextInput = 1,
  ResizeAll = 2,
  ResizeNS = 3,
  ResizeEW = 4,
  ResizeNESW = 5,
  ResizeNWSE = 6,
  Hand = 7,
};

enum class DataType : int { U8 = 1, U32 = 5, S64 = 6, Double = 9 };

// The named keys of ImGui's key map (key_index gives their slot for is_key_pressed).
enum class NamedKey : int { UpArrow = 3, Enter = 13, Escape = 14, KeyPadEnter = 15 };

enum class Dir : int { Down = 3 };

// ---- objects ----

// A draw list: the shapes of a window (window_draw_list) or above all windows
// (foreground_draw_list), in ImGui's packed colours. A handle; copies draw into the same list.
class DrawList {
 public:
  DrawList(ImDrawList* list = nullptr) : list_(list) {}  // NOLINT(google-explicit-constructor)
  // The list itself, for the painters that draw into it (DrawListPainter).
  operator ImDrawList*() const { return list_; }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] ImDrawList* native() const { return list_; }

  void add_line(const Vec2& p1, const Vec2& p2, PackedColor col, float thickness = 1.0F) const;
  void add_rect(const Vec2& p_min, const Vec2& p_max, PackedColor col, float rounding = 0.0F,
                DrawFlags flags = DrawFlags::None, float thickness = 1.0F) const;
  void add_rect_filled(const Vec2& p_min, const Vec2& p_max, PackedColor col, float rounding = 0.0F,
                       DrawFlags flags = DrawFlags::None) const;
  void add_triangle_filled(const Vec2& p1, const Vec2& p2, const Vec2& p3, PackedColor col) const;
  void add_circle(const Vec2& center, float radius, PackedColor col, int num_segments = 0,
                  float thickness = 1.0F) const;
  void add_circle_filled(const Vec2& center, float radius, PackedColor col,
                         int num_segments = 0) const;
  void add_text(const Vec2& pos, PackedColor col, const char* text_begin,
                const char* text_end = nullptr) const;
  void add_text(const Font* font, float font_size, const Vec2& pos, PackedColor col,
                const char* text_begin, const char* text_end = nullptr, float wrap_width = 0.0F,
                const Vec4* cpu_fine_clip_rect = nullptr) const;
  void add_convex_poly_filled(const Vec2* points, int num_points, PackedColor col) const;
  void add_bezier_cubic(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                        PackedColor col, float thickness, int num_segments = 0) const;
  void add_image(TextureId texture, const Vec2& p_min, const Vec2& p_max,
                 const Vec2& uv_min = {0, 0}, const Vec2& uv_max = {1, 1},
                 PackedColor col = PACKED_WHITE) const;
  void add_image_rounded(TextureId texture, const Vec2& p_min, const Vec2& p_max,
                         const Vec2& uv_min, const Vec2& uv_max, PackedColor col, float rounding,
                         DrawFlags flags = DrawFlags::None) const;

  void path_clear() const;
  void path_line_to(const Vec2& pos) const;
  void path_arc_to(const Vec2& center, float radius, float a_min, float a_max,
                   int num_segments = 0) const;
  void path_fill_convex(PackedColor col) const;
  void path_stroke(PackedColor col, DrawFlags flags = DrawFlags::None,
                   float thickness = 1.0F) const;

  void push_clip_rect(Vec2 clip_rect_min, Vec2 clip_rect_max,
                      bool intersect_with_current_clip_rect = false) const;
  void pop_clip_rect() const;
  [[nodiscard]] Vec2 clip_rect_min() const;
  [[nodiscard]] Vec2 clip_rect_max() const;

  void channels_split(int count) const;
  void channels_merge() const;
  void channels_set_current(int n) const;

  // Raw triangles: reserve, then write the vertices and indices.
  void prim_reserve(int idx_count, int vtx_count) const;
  void prim_write_vtx(const Vec2& pos, const Vec2& uv, PackedColor col) const;
  void prim_write_idx(DrawIndex idx) const;
  // The index the next written vertex gets.
  [[nodiscard]] unsigned int vtx_current_idx() const;

 private:
  ImDrawList* list_;
};

// The current style, read live (a value pushed after this handle was taken shows through it).
class Style {
 public:
  explicit Style(const ImGuiStyle* style) : style_(style) {}
  [[nodiscard]] float alpha() const;
  [[nodiscard]] float disabled_alpha() const;
  [[nodiscard]] Vec2 window_padding() const;
  [[nodiscard]] float window_rounding() const;
  [[nodiscard]] float child_rounding() const;
  [[nodiscard]] float child_border_size() const;
  [[nodiscard]] Vec2 frame_padding() const;
  [[nodiscard]] float frame_rounding() const;
  [[nodiscard]] Vec2 item_spacing() const;
  [[nodiscard]] Vec2 item_inner_spacing() const;
  [[nodiscard]] float scrollbar_size() const;
  // One of the style's colours (style.Colors[c]).
  [[nodiscard]] Vec4 color(StyleColor c) const;

 private:
  const ImGuiStyle* style_;
};

// The current context's input and output state, read live.
class Io {
 public:
  explicit Io(ImGuiIO* io) : io_(io) {}
  [[nodiscard]] float delta_time() const;
  [[nodiscard]] Vec2 display_size() const;
  [[nodiscard]] Vec2 mouse_pos() const;
  [[nodiscard]] Vec2 mouse_delta() const;
  [[nodiscard]] float mouse_wheel() const;
  [[nodiscard]] float mouse_wheel_h() const;
  // Takes the wheel steps of this frame (nothing scrolls by them after).
  void set_mouse_wheel(float steps) const;
  void set_mouse_wheel_h(float steps) const;
  [[nodiscard]] float mouse_drag_threshold() const;
  [[nodiscard]] Vec2 mouse_clicked_pos(MouseButton button) const;
  [[nodiscard]] bool mouse_double_clicked(MouseButton button) const;
  [[nodiscard]] float mouse_drag_max_distance_sqr(MouseButton button) const;
  [[nodiscard]] bool key_ctrl() const;
  [[nodiscard]] bool key_shift() const;
  [[nodiscard]] bool key_alt() const;
  void set_font_allow_user_scaling(bool allow) const;
  // The characters typed this frame that no widget has taken yet.
  [[nodiscard]] std::vector<Wchar> input_queue_characters() const;
  void set_input_queue_characters(const std::vector<Wchar>& characters) const;

 private:
  ImGuiIO* io_;
};

// The main viewport (the window's whole area, and the part not taken by a menu bar).
struct Viewport {
  Vec2 pos;
  Vec2 size;
  Vec2 work_pos;
  Vec2 work_size;
};

// The current window's state storage: numbers under ids, kept between frames.
class Storage {
 public:
  explicit Storage(ImGuiStorage* storage) : storage_(storage) {}
  [[nodiscard]] int get_int(Id key, int default_val = 0) const;
  void set_int(Id key, int val) const;
  [[nodiscard]] float get_float(Id key, float default_val = 0.0F) const;
  void set_float(Id key, float val) const;

 private:
  ImGuiStorage* storage_;
};

// Shows only the visible rows of a long list of rows of equal height:
//   gui::ListClipper clipper;
//   clipper.begin(count, row_height);
//   while (clipper.step())
//     for (int i = clipper.display_start(); i < clipper.display_end(); ++i) row(i);
class ListClipper {
 public:
  ListClipper();
  ~ListClipper();
  ListClipper(const ListClipper&) = delete;
  ListClipper& operator=(const ListClipper&) = delete;
  void begin(int items_count, float items_height = -1.0F);
  void end();
  bool step();
  [[nodiscard]] int display_start() const;
  [[nodiscard]] int display_end() const;

 private:
  alignas(8) std::byte storage_[48];
};

// What a text field's callback sees and may change.
class InputTextCallbackData {
 public:
  InputTextCallbackData(ImGuiInputTextCallbackData* data, void* user_data)
      : data_(data), user_data_(user_data) {}
  // The flag the callback is called for (CallbackHistory, CallbackAlways).
  [[nodiscard]] InputTextFlags event_flag() const;
  // For CallbackHistory: the arrow pressed.
  [[nodiscard]] NamedKey event_key() const;
  [[nodiscard]] void* user_data() const { return user_data_; }
  // The text being edited and its length in bytes.
  [[nodiscard]] const char* buf() const;
  [[nodiscard]] int buf_text_len() const;
  void delete_chars(int pos, int bytes_count) const;
  void insert_chars(int pos, const char* text, const char* text_end = nullptr) const;

 private:
  ImGuiInputTextCallbackData* data_;
  void* user_data_;
};
using InputTextCallback = int (*)(InputTextCallbackData* data);

// ---- context and frame state ----

[[nodiscard]] ImGuiContext* current_context();
void set_current_context(ImGuiContext* ctx);
[[nodiscard]] Io io();
[[nodiscard]] Style style();
[[nodiscard]] Viewport main_viewport();
[[nodiscard]] Storage state_storage();
// Seconds since the context started, as its frames counted them.
[[nodiscard]] double elapsed_seconds();
void set_clipboard_text(const char* text);
[[nodiscard]] const char* clipboard_text();

// ---- windows ----

bool begin_window(const char* name, bool* p_open = nullptr, WindowFlags flags = WindowFlags::None);
void end_window();
bool begin_child(const char* str_id, const Vec2& size = {0, 0}, bool border = false,
                 WindowFlags flags = WindowFlags::None);
bool begin_child(Id id, const Vec2& size = {0, 0}, bool border = false,
                 WindowFlags flags = WindowFlags::None);
void end_child();
void set_next_window_pos(const Vec2& pos, Cond cond = Cond::None, const Vec2& pivot = {0, 0});
void set_next_window_size(const Vec2& size, Cond cond = Cond::None);
void set_next_window_size_constraints(const Vec2& size_min, const Vec2& size_max);
void set_next_window_bg_alpha(float alpha);
void set_window_pos(const Vec2& pos, Cond cond = Cond::None);
void set_window_font_scale(float scale);
[[nodiscard]] Vec2 window_pos();
[[nodiscard]] Vec2 window_size();
[[nodiscard]] float window_width();
[[nodiscard]] float window_height();
[[nodiscard]] bool is_window_hovered(HoveredFlags flags = HoveredFlags::None);
[[nodiscard]] bool is_window_focused(FocusedFlags flags = FocusedFlags::None);
[[nodiscard]] DrawList window_draw_list();
[[nodiscard]] DrawList foreground_draw_list();
[[nodiscard]] Vec2 content_region_avail();
[[nodiscard]] Vec2 content_region_max();
[[nodiscard]] Vec2 window_content_region_max();
[[nodiscard]] float scroll_x();
[[nodiscard]] float scroll_y();
[[nodiscard]] float scroll_max_y();
void set_scroll_x(float scroll_x);
void set_scroll_y(float scroll_y);
void set_scroll_here_y(float center_y_ratio = 0.5F);
// Clipping of the current window's items and drawing (until pop_clip_rect).
void push_clip_rect(const Vec2& clip_rect_min, const Vec2& clip_rect_max,
                    bool intersect_with_current_clip_rect);
void pop_clip_rect();

// ---- style ----

void push_style_var(StyleVar idx, float val);
void push_style_var(StyleVar idx, const Vec2& val);
void pop_style_var(int count = 1);
void push_style_color(StyleColor idx, PackedColor col);
void push_style_color(StyleColor idx, const Vec4& col);
void pop_style_color(int count = 1);
// A style colour (times the style's alpha and `alpha_mul`), or a colour times the style's alpha,
// packed.
[[nodiscard]] PackedColor color_u32(StyleColor idx, float alpha_mul = 1.0F);
[[nodiscard]] PackedColor color_u32(const Vec4& col);
[[nodiscard]] PackedColor color_u32(PackedColor col);
[[nodiscard]] Vec4 style_color_vec4(StyleColor idx);
[[nodiscard]] Vec4 color_convert_u32_to_float4(PackedColor in);

// ---- fonts ----

void push_font(Font* font);
void pop_font();
[[nodiscard]] Font* current_font();
[[nodiscard]] float current_font_size();
[[nodiscard]] Vec2 font_tex_uv_white_pixel();
// The size a font was baked at (ImFont::FontSize).
[[nodiscard]] float font_size(const Font* font);
// The size of a text in `font` at `size` pixels (ImFont::CalcTextSizeA); `remaining`, when
// given, gets where the text stopped fitting `max_width`.
[[nodiscard]] Vec2 font_calc_text_size(const Font* font, float size, float max_width,
                                       float wrap_width, const char* text_begin,
                                       const char* text_end = nullptr,
                                       const char** remaining = nullptr);

// ---- layout ----

void same_line(float offset_from_start_x = 0.0F, float spacing = -1.0F);
void new_line();
void spacing();
void separator();
void dummy(const Vec2& size);
void indent(float indent_w = 0.0F);
void unindent(float indent_w = 0.0F);
void begin_group();
void end_group();
void align_text_to_frame_padding();
[[nodiscard]] Vec2 cursor_pos();
[[nodiscard]] float cursor_pos_x();
[[nodiscard]] float cursor_pos_y();
void set_cursor_pos(const Vec2& local_pos);
void set_cursor_pos_x(float local_x);
void set_cursor_pos_y(float local_y);
[[nodiscard]] Vec2 cursor_screen_pos();
void set_cursor_screen_pos(const Vec2& pos);
[[nodiscard]] float text_line_height();
[[nodiscard]] float text_line_height_with_spacing();
[[nodiscard]] float frame_height();
[[nodiscard]] float frame_height_with_spacing();
void push_item_width(float item_width);
void pop_item_width();
void set_next_item_width(float item_width);
void push_text_wrap_pos(float wrap_local_pos_x = 0.0F);
void pop_text_wrap_pos();
[[nodiscard]] Vec2 calc_text_size(const char* text, const char* text_end = nullptr,
                                  bool hide_text_after_double_hash = false,
                                  float wrap_width = -1.0F);

// ---- ids ----

void push_id(const char* str_id);
void push_id(const char* str_id_begin, const char* str_id_end);
void push_id(const void* ptr_id);
void push_id(int int_id);
void pop_id();
// The id of `str_id` in the current id scope (ImGui::GetID).
[[nodiscard]] Id scoped_id(const char* str_id);
[[nodiscard]] Id scoped_id(const char* str_id_begin, const char* str_id_end);
[[nodiscard]] Id scoped_id(const void* ptr_id);

// ---- text ----

void text_unformatted(const char* text, const char* text_end = nullptr);
void text_wrapped(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void text_disabled(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- widgets ----
// plain_button and plain_checkbox are ImGui's bare widgets; the recorded ones are button and
// checkbox (widgets.h).

bool plain_button(const char* label, const Vec2& size = {0, 0});
bool small_button(const char* label);
bool invisible_button(const char* str_id, const Vec2& size, ButtonFlags flags = ButtonFlags::None);
bool arrow_button(const char* str_id, Dir dir);
bool plain_checkbox(const char* label, bool* v);
bool radio_button(const char* label, bool active);
bool radio_button(const char* label, int* v, int v_button);
void progress_bar(float fraction, const Vec2& size_arg = {-std::numeric_limits<float>::min(), 0},
                  const char* overlay = nullptr);
bool selectable(const char* label, bool selected = false,
                SelectableFlags flags = SelectableFlags::None, const Vec2& size = {0, 0});
bool selectable(const char* label, bool* p_selected, SelectableFlags flags = SelectableFlags::None,
                const Vec2& size = {0, 0});
bool begin_combo(const char* label, const char* preview_value, ComboFlags flags = ComboFlags::None);
void end_combo();
bool collapsing_header(const char* label, TreeNodeFlags flags = TreeNodeFlags::None);
bool collapsing_header(const char* label, bool* p_visible,
                       TreeNodeFlags flags = TreeNodeFlags::None);
void set_next_item_open(bool is_open, Cond cond = Cond::None);
bool color_button(const char* desc_id, const Vec4& col, ColorEditFlags flags = ColorEditFlags::None,
                  Vec2 size = {0, 0});
bool slider_float(const char* label, float* v, float v_min, float v_max,
                  const char* format = "%.3f", SliderFlags flags = SliderFlags::None);
bool slider_int(const char* label, int* v, int v_min, int v_max, const char* format = "%d",
                SliderFlags flags = SliderFlags::None);
bool drag_scalar(const char* label, DataType data_type, void* p_data, float v_speed = 1.0F,
                 const void* p_min = nullptr, const void* p_max = nullptr,
                 const char* format = nullptr, SliderFlags flags = SliderFlags::None);
bool input_scalar(const char* label, DataType data_type, void* p_data, const void* p_step = nullptr,
                  const void* p_step_fast = nullptr, const char* format = nullptr,
                  InputTextFlags flags = InputTextFlags::None);
// Text fields editing a std::string (ImGui's imgui_stdlib calls).
bool input_text(const char* label, std::string* str, InputTextFlags flags = InputTextFlags::None,
                InputTextCallback callback = nullptr, void* user_data = nullptr);
bool input_text_multiline(const char* label, std::string* str, const Vec2& size = {0, 0},
                          InputTextFlags flags = InputTextFlags::None,
                          InputTextCallback callback = nullptr, void* user_data = nullptr);
bool input_text_with_hint(const char* label, const char* hint, std::string* str,
                          InputTextFlags flags = InputTextFlags::None,
                          InputTextCallback callback = nullptr, void* user_data = nullptr);
void begin_disabled(bool disabled = true);
void end_disabled();

// ---- menus, popups, tooltips ----

bool begin_menu_bar();
void end_menu_bar();
bool begin_menu(const char* label, bool enabled = true);
void end_menu();
bool menu_item(const char* label, const char* shortcut = nullptr, bool selected = false,
               bool enabled = true);
bool menu_item(const char* label, const char* shortcut, bool* p_selected, bool enabled = true);
void open_popup(const char* str_id, PopupFlags popup_flags = PopupFlags::None);
void open_popup(Id id, PopupFlags popup_flags = PopupFlags::None);
bool begin_popup(const char* str_id, WindowFlags flags = WindowFlags::None);
bool begin_popup_modal(const char* name, bool* p_open = nullptr,
                       WindowFlags flags = WindowFlags::None);
bool begin_popup_context_item(const char* str_id = nullptr,
                              PopupFlags popup_flags = PopupFlags::MouseButtonRight);
bool begin_popup_context_window(const char* str_id = nullptr,
                                PopupFlags popup_flags = PopupFlags::MouseButtonRight);
void end_popup();
void close_current_popup();
[[nodiscard]] bool is_popup_open(const char* str_id, PopupFlags flags = PopupFlags::None);
void begin_tooltip();
void end_tooltip();
void set_tooltip(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- tables ----

bool begin_table(const char* str_id, int column, TableFlags flags = TableFlags::None,
                 const Vec2& outer_size = {0.0F, 0.0F}, float inner_width = 0.0F);
void end_table();
void table_next_row(TableRowFlags row_flags = TableRowFlags::None, float min_row_height = 0.0F);
bool table_next_column();
bool table_set_column_index(int column_n);
void table_setup_column(const char* label, TableColumnFlags flags = TableColumnFlags::None,
                        float init_width_or_weight = 0.0F, Id user_id = 0);
void table_setup_scroll_freeze(int cols, int rows);
void table_headers_row();
void table_header(const char* label);

// ---- the last item ----

[[nodiscard]] bool is_item_hovered(HoveredFlags flags = HoveredFlags::None);
[[nodiscard]] bool is_item_active();
[[nodiscard]] bool is_item_focused();
[[nodiscard]] bool is_item_clicked(MouseButton mouse_button = MouseButton::Left);
[[nodiscard]] bool is_item_visible();
[[nodiscard]] bool is_item_activated();
[[nodiscard]] bool is_item_deactivated();
[[nodiscard]] bool is_item_deactivated_after_edit();
[[nodiscard]] bool is_any_item_active();
[[nodiscard]] Vec2 item_rect_min();
[[nodiscard]] Vec2 item_rect_max();
[[nodiscard]] Vec2 item_rect_size();
void set_item_allow_overlap();
void set_keyboard_focus_here(int offset = 0);
// Lets go of the item being pressed or edited (a text box whose press turned into a drag).
void clear_active_item();
[[nodiscard]] bool is_rect_visible(const Vec2& size);
[[nodiscard]] bool is_rect_visible(const Vec2& rect_min, const Vec2& rect_max);

// ---- keys and pointer ----

// The key slot of a named key, for is_key_pressed.
[[nodiscard]] int key_index(NamedKey key);
[[nodiscard]] bool is_key_pressed(int user_key_index, bool repeat = true);
[[nodiscard]] bool is_mouse_down(MouseButton button);
[[nodiscard]] bool is_mouse_clicked(MouseButton button, bool repeat = false);
[[nodiscard]] bool is_mouse_released(MouseButton button);
[[nodiscard]] bool is_mouse_double_clicked(MouseButton button);
[[nodiscard]] bool is_mouse_dragging(MouseButton button, float lock_threshold = -1.0F);
[[nodiscard]] bool is_mouse_hovering_rect(const Vec2& r_min, const Vec2& r_max, bool clip = true);
[[nodiscard]] bool is_mouse_pos_valid(const Vec2* mouse_pos = nullptr);
[[nodiscard]] Vec2 mouse_pos();
[[nodiscard]] Vec2 mouse_drag_delta(MouseButton button = MouseButton::Left,
                                    float lock_threshold = -1.0F);
void set_mouse_cursor(MouseCursor cursor_type);

}  // namespace tavro::ui::toolkit
