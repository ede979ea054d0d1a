// ui/toolkit/imm.cpp: the immediate-mode layer (imm.h), each call a forward to Dear ImGui.
#include "ui/toolkit/imm.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/toolkit/cjk_text.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/internals.h"
#include "ui/toolkit/theme_legibility.h"

namespace tavro::ui::toolkit {
namespace {

// The toolkit's enumerators hold ImGui's values.
template <class E>
constexpr int value(E e) {
  // A scoped enum does not convert to int by itself; this constexpr cast lets the assertions below
  // compare both sides at compile time.
  return static_cast<int>(e);
}
// Flags reach ImGui through a bare cast, with no lookup table, so an enumerator whose number
// differs would silently select another option. These assertions turn such a mismatch, for example
// after an ImGui upgrade renumbers a flag, into a build error naming the flag. An enumerator added
// to imm.h needs its own line here, as nothing notices one that is left out.
static_assert(value(WindowFlags::None) == ImGuiWindowFlags_None);
static_assert(value(WindowFlags::NoTitleBar) == ImGuiWindowFlags_NoTitleBar);
static_assert(value(WindowFlags::NoResize) == ImGuiWindowFlags_NoResize);
static_assert(value(WindowFlags::NoMove) == ImGuiWindowFlags_NoMove);
static_assert(value(WindowFlags::NoScrollbar) == ImGuiWindowFlags_NoScrollbar);
static_assert(value(WindowFlags::NoScrollWithMouse) == ImGuiWindowFlags_NoScrollWithMouse);
static_assert(value(WindowFlags::NoCollapse) == ImGuiWindowFlags_NoCollapse);
static_assert(value(WindowFlags::AlwaysAutoResize) == ImGuiWindowFlags_AlwaysAutoResize);
static_assert(value(WindowFlags::NoBackground) == ImGuiWindowFlags_NoBackground);
static_assert(value(WindowFlags::NoSavedSettings) == ImGuiWindowFlags_NoSavedSettings);
static_assert(value(WindowFlags::HorizontalScrollbar) == ImGuiWindowFlags_HorizontalScrollbar);
static_assert(value(WindowFlags::NoFocusOnAppearing) == ImGuiWindowFlags_NoFocusOnAppearing);
static_assert(value(WindowFlags::AlwaysUseWindowPadding) ==
              ImGuiWindowFlags_AlwaysUseWindowPadding);
static_assert(value(WindowFlags::NoNav) == ImGuiWindowFlags_NoNav);
// A combination in ImGui (no title bar, resizing, scrollbar or collapsing), so this also notices a
// change in the set it covers.
static_assert(value(WindowFlags::NoDecoration) == ImGuiWindowFlags_NoDecoration);
static_assert(value(WindowFlags::NoInputs) == ImGuiWindowFlags_NoInputs);
// ImGui lists this flag among its internal ones, so its number is less certain to stay put than
// the public ones.
static_assert(value(WindowFlags::Tooltip) == ImGuiWindowFlags_Tooltip);
static_assert(value(TableFlags::None) == ImGuiTableFlags_None);
static_assert(value(TableFlags::RowBg) == ImGuiTableFlags_RowBg);
static_assert(value(TableFlags::BordersInnerV) == ImGuiTableFlags_BordersInnerV);
static_assert(value(TableFlags::SizingFixedFit) == ImGuiTableFlags_SizingFixedFit);
static_assert(value(TableFlags::SizingStretchProp) == ImGuiTableFlags_SizingStretchProp);
static_assert(value(TableFlags::NoPadOuterX) == ImGuiTableFlags_NoPadOuterX);
static_assert(value(TableFlags::NoPadInnerX) == ImGuiTableFlags_NoPadInnerX);
static_assert(value(TableFlags::ScrollY) == ImGuiTableFlags_ScrollY);
static_assert(value(TableColumnFlags::None) == ImGuiTableColumnFlags_None);
static_assert(value(TableColumnFlags::WidthStretch) == ImGuiTableColumnFlags_WidthStretch);
static_assert(value(TableColumnFlags::WidthFixed) == ImGuiTableColumnFlags_WidthFixed);
static_assert(value(TableRowFlags::None) == ImGuiTableRowFlags_None);
static_assert(value(TableRowFlags::Headers) == ImGuiTableRowFlags_Headers);
static_assert(value(SelectableFlags::None) == ImGuiSelectableFlags_None);
static_assert(value(SelectableFlags::DontClosePopups) == ImGuiSelectableFlags_DontClosePopups);
static_assert(value(SelectableFlags::SpanAllColumns) == ImGuiSelectableFlags_SpanAllColumns);
static_assert(value(SelectableFlags::AllowDoubleClick) == ImGuiSelectableFlags_AllowDoubleClick);
static_assert(value(SelectableFlags::Disabled) == ImGuiSelectableFlags_Disabled);
static_assert(value(InputTextFlags::None) == ImGuiInputTextFlags_None);
static_assert(value(InputTextFlags::AutoSelectAll) == ImGuiInputTextFlags_AutoSelectAll);
static_assert(value(InputTextFlags::EnterReturnsTrue) == ImGuiInputTextFlags_EnterReturnsTrue);
static_assert(value(InputTextFlags::CallbackHistory) == ImGuiInputTextFlags_CallbackHistory);
static_assert(value(InputTextFlags::CallbackAlways) == ImGuiInputTextFlags_CallbackAlways);
static_assert(value(InputTextFlags::ReadOnly) == ImGuiInputTextFlags_ReadOnly);
static_assert(value(InputTextFlags::Password) == ImGuiInputTextFlags_Password);
static_assert(value(SliderFlags::None) == ImGuiSliderFlags_None);
static_assert(value(SliderFlags::AlwaysClamp) == ImGuiSliderFlags_AlwaysClamp);
static_assert(value(SliderFlags::NoInput) == ImGuiSliderFlags_NoInput);
static_assert(value(HoveredFlags::None) == ImGuiHoveredFlags_None);
static_assert(value(HoveredFlags::ChildWindows) == ImGuiHoveredFlags_ChildWindows);
static_assert(value(HoveredFlags::RootAndChildWindows) == ImGuiHoveredFlags_RootAndChildWindows);
static_assert(value(HoveredFlags::AllowWhenBlockedByPopup) ==
              ImGuiHoveredFlags_AllowWhenBlockedByPopup);
static_assert(value(HoveredFlags::AllowWhenBlockedByActiveItem) ==
              ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
static_assert(value(HoveredFlags::AllowWhenDisabled) == ImGuiHoveredFlags_AllowWhenDisabled);
static_assert(value(FocusedFlags::None) == ImGuiFocusedFlags_None);
static_assert(value(FocusedFlags::RootAndChildWindows) == ImGuiFocusedFlags_RootAndChildWindows);
static_assert(value(PopupFlags::None) == ImGuiPopupFlags_None);
// The low bits of ImGui's popup flags hold a mouse button number, not one bit per button, so two
// buttons cannot be or-ed together.
static_assert(value(PopupFlags::MouseButtonRight) == ImGuiPopupFlags_MouseButtonRight);
static_assert(value(PopupFlags::AnyPopupId) == ImGuiPopupFlags_AnyPopupId);
static_assert(value(ButtonFlags::None) == ImGuiButtonFlags_None);
static_assert(value(ButtonFlags::MouseButtonLeft) == ImGuiButtonFlags_MouseButtonLeft);
static_assert(value(ButtonFlags::MouseButtonRight) == ImGuiButtonFlags_MouseButtonRight);
static_assert(value(ButtonFlags::MouseButtonMiddle) == ImGuiButtonFlags_MouseButtonMiddle);
static_assert(value(ColorEditFlags::None) == ImGuiColorEditFlags_None);
static_assert(value(ColorEditFlags::NoTooltip) == ImGuiColorEditFlags_NoTooltip);
static_assert(value(ColorEditFlags::NoDragDrop) == ImGuiColorEditFlags_NoDragDrop);
static_assert(value(ComboFlags::None) == ImGuiComboFlags_None);
static_assert(value(TreeNodeFlags::None) == ImGuiTreeNodeFlags_None);
static_assert(value(DrawFlags::None) == ImDrawFlags_None);
static_assert(value(DrawFlags::RoundCornersTopLeft) == ImDrawFlags_RoundCornersTopLeft);
static_assert(value(DrawFlags::RoundCornersTopRight) == ImDrawFlags_RoundCornersTopRight);
static_assert(value(DrawFlags::RoundCornersBottomLeft) == ImDrawFlags_RoundCornersBottomLeft);
static_assert(value(DrawFlags::RoundCornersBottomRight) == ImDrawFlags_RoundCornersBottomRight);
// Not the same as DrawFlags::None: with no corner flag at all ImGui rounds all four corners when a
// rounding is given, while this bit of its own turns rounding off.
static_assert(value(DrawFlags::RoundCornersNone) == ImDrawFlags_RoundCornersNone);
// Conditions are separate values to ImGui, not flags to combine; None behaves like Always.
static_assert(value(Cond::None) == ImGuiCond_None);
static_assert(value(Cond::Always) == ImGuiCond_Always);
static_assert(value(Cond::Once) == ImGuiCond_Once);
static_assert(value(Cond::FirstUseEver) == ImGuiCond_FirstUseEver);
static_assert(value(Cond::Appearing) == ImGuiCond_Appearing);
// Style colours are array indices: Style::color() subscripts ImGui's colour table with them, and a
// colour inserted in the middle of ImGui's list would shift those after it.
static_assert(value(StyleColor::Text) == ImGuiCol_Text);
static_assert(value(StyleColor::TextDisabled) == ImGuiCol_TextDisabled);
static_assert(value(StyleColor::WindowBg) == ImGuiCol_WindowBg);
static_assert(value(StyleColor::ChildBg) == ImGuiCol_ChildBg);
static_assert(value(StyleColor::Border) == ImGuiCol_Border);
static_assert(value(StyleColor::FrameBg) == ImGuiCol_FrameBg);
static_assert(value(StyleColor::FrameBgHovered) == ImGuiCol_FrameBgHovered);
static_assert(value(StyleColor::CheckMark) == ImGuiCol_CheckMark);
static_assert(value(StyleColor::Button) == ImGuiCol_Button);
static_assert(value(StyleColor::ButtonHovered) == ImGuiCol_ButtonHovered);
static_assert(value(StyleColor::ButtonActive) == ImGuiCol_ButtonActive);
static_assert(value(StyleColor::Header) == ImGuiCol_Header);
static_assert(value(StyleColor::HeaderHovered) == ImGuiCol_HeaderHovered);
static_assert(value(StyleColor::HeaderActive) == ImGuiCol_HeaderActive);
static_assert(value(StyleColor::Separator) == ImGuiCol_Separator);
static_assert(value(StyleColor::SeparatorActive) == ImGuiCol_SeparatorActive);
static_assert(value(StyleColor::PlotHistogram) == ImGuiCol_PlotHistogram);
static_assert(value(StyleColor::ModalWindowDimBg) == ImGuiCol_ModalWindowDimBg);
static_assert(value(StyleVar::Alpha) == ImGuiStyleVar_Alpha);
static_assert(value(StyleVar::WindowPadding) == ImGuiStyleVar_WindowPadding);
static_assert(value(StyleVar::WindowRounding) == ImGuiStyleVar_WindowRounding);
static_assert(value(StyleVar::WindowBorderSize) == ImGuiStyleVar_WindowBorderSize);
static_assert(value(StyleVar::ChildRounding) == ImGuiStyleVar_ChildRounding);
static_assert(value(StyleVar::ChildBorderSize) == ImGuiStyleVar_ChildBorderSize);
static_assert(value(StyleVar::FramePadding) == ImGuiStyleVar_FramePadding);
static_assert(value(StyleVar::FrameBorderSize) == ImGuiStyleVar_FrameBorderSize);
static_assert(value(StyleVar::ItemSpacing) == ImGuiStyleVar_ItemSpacing);
static_assert(value(StyleVar::CellPadding) == ImGuiStyleVar_CellPadding);
static_assert(value(MouseButton::Left) == ImGuiMouseButton_Left);
static_assert(value(MouseButton::Right) == ImGuiMouseButton_Right);
static_assert(value(MouseButton::Middle) == ImGuiMouseButton_Middle);
static_assert(value(MouseCursor::TextInput) == ImGuiMouseCursor_TextInput);
static_assert(value(MouseCursor::ResizeAll) == ImGuiMouseCursor_ResizeAll);
static_assert(value(MouseCursor::ResizeNS) == ImGuiMouseCursor_ResizeNS);
static_assert(value(MouseCursor::ResizeEW) == ImGuiMouseCursor_ResizeEW);
static_assert(value(MouseCursor::ResizeNESW) == ImGuiMouseCursor_ResizeNESW);
static_assert(value(MouseCursor::ResizeNWSE) == ImGuiMouseCursor_ResizeNWSE);
static_assert(value(MouseCursor::Hand) == ImGuiMouseCursor_Hand);
// The tag tells ImGui how many bytes to read and write through the void pointers of drag_scalar()
// and input_scalar(): one for U8, eight for S64 and Double. A wrong number would overwrite the
// memory beside the value.
static_assert(value(DataType::U8) == ImGuiDataType_U8);
static_assert(value(DataType::U32) == ImGuiDataType_U32);
static_assert(value(DataType::S64) == ImGuiDataType_S64);
static_assert(value(DataType::Double) == ImGuiDataType_Double);
// Key numbers travel both ways: key_index() sends one to ImGui, and event_key() casts ImGui's key
// back into a NamedKey.
static_assert(value(NamedKey::UpArrow) == ImGuiKey_UpArrow);
static_assert(value(NamedKey::Enter) == ImGuiKey_Enter);
static_assert(value(NamedKey::Escape) == ImGuiKey_Escape);
static_assert(value(NamedKey::KeyPadEnter) == ImGuiKey_KeyPadEnter);
static_assert(value(Dir::Down) == ImGuiDir_Down);
// The aliases must be the very same types, not just equally wide, because values and pointers pass
// without a cast. ImGui's build configuration can widen ImWchar and ImDrawIdx or replace
// ImTextureID, and the build then stops here.
static_assert(std::is_same_v<Wchar, ImWchar>);
static_assert(std::is_same_v<DrawIndex, ImDrawIdx>);
static_assert(std::is_same_v<TextureId, ImTextureID>);
static_assert(std::is_same_v<PackedColor, ImU32>);
static_assert(std::is_same_v<Id, ImGuiID>);
// Four different bytes check the channel order as well as the packing: in ImGui's default layout
// this is 0x04030201, with red in the lowest byte. White alone could not show swapped channels, as
// its bytes are equal.
static_assert(packed_color(1, 2, 3, 4) == IM_COL32(1, 2, 3, 4));
static_assert(PACKED_WHITE == IM_COL32_WHITE);

// im() goes towards ImGui and vec() comes back. Both return by value, so a caller that must hand
// ImGui a pointer first keeps the result in a local, as is_mouse_pos_valid() does.
ImVec2 im(const Vec2& v) { return {v.x, v.y}; }
Vec2 vec(const ImVec2& v) { return {v.x, v.y}; }
ImVec4 im(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
Vec4 vec(const ImVec4& v) { return {v.x, v.y, v.z, v.w}; }
template <class E>
int im(E e) requires std::is_enum_v<E> {
  // The requires clause keeps this overload to enums. The number passes unchanged, which holds
  // only as long as the assertions above do.
  return static_cast<int>(e);
}

// A text field's callback with the caller's own data, called through ImGui's.
struct Forward {
  // Must not be null, since forward() calls it unchecked; the text field functions build a Forward
  // only after testing for that.
  InputTextCallback callback;
  // The caller's own pointer, carried here because ImGui's single UserData slot is taken by the
  // Forward itself.
  void* user_data;
};
// Runs inside ImGui's text field call, while the Forward on the calling function's stack is still
// alive. It wraps ImGui's event data for the toolkit callback and returns that callback's result
// unchanged, so ImGui's meaning of the return value applies.
int forward(ImGuiInputTextCallbackData* data) {
  const auto* f = static_cast<const Forward*>(data->UserData);
  // A local wrapper: the callback must not keep its address after returning.
  InputTextCallbackData call(data, f->user_data);
  return f->callback(&call);
}

}  // namespace

// ---- DrawList ----

void DrawList::add_line(const Vec2& p1, const Vec2& p2, PackedColor col, float thickness) const {
  // The drawing methods are const because they change the ImGui list behind list_, not this
  // handle. Points are absolute screen coordinates, the space of cursor_screen_pos() and not of
  // cursor_pos().
  list_->AddLine(im(p1), im(p2), col, thickness);
}
void DrawList::add_rect(const Vec2& p_min, const Vec2& p_max, PackedColor col, float rounding,
                        DrawFlags flags, float thickness) const {
  // Rounding, flags and thickness all convert to one another as numbers, so swapping two of them
  // here would still compile.
  list_->AddRect(im(p_min), im(p_max), col, rounding, im(flags), thickness);
}
void DrawList::add_rect_filled(const Vec2& p_min, const Vec2& p_max, PackedColor col,
                               float rounding, DrawFlags flags) const {
  // With rounding 6 and only RoundCornersTopLeft, one corner is rounded; with DrawFlags::None all
  // four are. Without rounding the corner flags change nothing.
  list_->AddRectFilled(im(p_min), im(p_max), col, rounding, im(flags));
}
void DrawList::add_triangle_filled(const Vec2& p1, const Vec2& p2, const Vec2& p3,
                                   PackedColor col) const {
  list_->AddTriangleFilled(im(p1), im(p2), im(p3), col);
}
void DrawList::add_circle(const Vec2& center, float radius, PackedColor col, int num_segments,
                          float thickness) const {
  // A num_segments of 0 lets ImGui choose the number of segments from the radius.
  list_->AddCircle(im(center), radius, col, num_segments, thickness);
}
void DrawList::add_circle_filled(const Vec2& center, float radius, PackedColor col,
                                 int num_segments) const {
  list_->AddCircleFilled(im(center), radius, col, num_segments);
}
void DrawList::add_text(const Vec2& pos, PackedColor col, const char* text_begin,
                        const char* text_end) const {
  // Uses the current font and size. A null text_end reads up to the terminating zero; with an end
  // given, the text needs no terminator.
  list_->AddText(im(pos), col, text_begin, text_end);
}
void DrawList::add_text(const Font* font, float font_size, const Vec2& pos, PackedColor col,
                        const char* text_begin, const char* text_end, float wrap_width,
                        const Vec4* cpu_fine_clip_rect) const {
  // The clip rectangle is optional, so null has to be passed on before im() would dereference it.
  if (cpu_fine_clip_rect == nullptr) {
    list_->AddText(font, font_size, im(pos), col, text_begin, text_end, wrap_width, nullptr);
    return;
  }
  // ImGui wants a pointer to its own vector type, so the converted rectangle needs a named local
  // that lives through the call. Its fields are the left, top, right and bottom edges.
  const ImVec4 clip = im(*cpu_fine_clip_rect);
  list_->AddText(font, font_size, im(pos), col, text_begin, text_end, wrap_width, &clip);
}
void DrawList::add_convex_poly_filled(const Vec2* points, int num_points, PackedColor col) const {
  std::vector<ImVec2> at;
  // The guard matters for a negative count: -1 cast to size_t would be a huge number and reserve()
  // would throw. The loop then adds nothing either, and ImGui draws nothing for fewer than three
  // points.
  at.reserve(num_points > 0 ? static_cast<std::size_t>(num_points) : 0);
  // Copied point by point because Vec2 and ImVec2 are unrelated types; reading one array through a
  // pointer to the other would break the aliasing rules.
  for (int i = 0; i < num_points; ++i) at.push_back(im(points[i]));
  // ImGui expects the points of a filled shape in clockwise order on screen, since its antialiased
  // edge is built outwards from that order.
  list_->AddConvexPolyFilled(at.data(), num_points, col);
}
void DrawList::add_bezier_cubic(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                                PackedColor col, float thickness, int num_segments) const {
  // The curve runs from p1 to p4, with p2 and p3 as control points; 0 segments lets ImGui
  // subdivide it as the curve needs.
  list_->AddBezierCubic(im(p1), im(p2), im(p3), im(p4), col, thickness, num_segments);
}
void DrawList::add_image(TextureId texture, const Vec2& p_min, const Vec2& p_max,
                         const Vec2& uv_min, const Vec2& uv_max, PackedColor col) const {
  // Texture coordinates from (0, 0) to (1, 1) show the whole texture. The colour multiplies each
  // pixel, so PACKED_WHITE leaves the image as it is.
  list_->AddImage(texture, im(p_min), im(p_max), im(uv_min), im(uv_max), col);
}
void DrawList::add_image_rounded(TextureId texture, const Vec2& p_min, const Vec2& p_max,
                                 const Vec2& uv_min, const Vec2& uv_max, PackedColor col,
                                 float rounding, DrawFlags flags) const {
  list_->AddImageRounded(texture, im(p_min), im(p_max), im(uv_min), im(uv_max), col, rounding,
                         im(flags));
}
// Path points pile up in the list until path_fill_convex() or path_stroke() draws them. Points
// left from an abandoned path would join the next shape unless cleared here.
void DrawList::path_clear() const { list_->PathClear(); }
void DrawList::path_line_to(const Vec2& pos) const { list_->PathLineTo(im(pos)); }
void DrawList::path_arc_to(const Vec2& center, float radius, float a_min, float a_max,
                           int num_segments) const {
  // Angles are in radians, from 0 at the right and growing clockwise because y points down: 0 to
  // pi/2 runs from the right to the bottom.
  list_->PathArcTo(im(center), radius, a_min, a_max, num_segments);
}
// Filling also empties the path, as stroking does, so a shape both filled and outlined has to be
// built twice.
void DrawList::path_fill_convex(PackedColor col) const { list_->PathFillConvex(col); }
void DrawList::path_stroke(PackedColor col, DrawFlags flags, float thickness) const {
  list_->PathStroke(col, im(flags), thickness);
}
void DrawList::push_clip_rect(Vec2 clip_rect_min, Vec2 clip_rect_max,
                              bool intersect_with_current_clip_rect) const {
  // Clips what this list draws but not what ImGui's widgets react to; the free push_clip_rect()
  // does both. Each push needs its pop_clip_rect(), or later drawing in the list stays clipped.
  list_->PushClipRect(im(clip_rect_min), im(clip_rect_max), intersect_with_current_clip_rect);
}
void DrawList::pop_clip_rect() const { list_->PopClipRect(); }
Vec2 DrawList::clip_rect_min() const { return vec(list_->GetClipRectMin()); }
Vec2 DrawList::clip_rect_max() const { return vec(list_->GetClipRectMax()); }
// Channels let shapes be submitted in one order and drawn in another: after a split into 2, draw a
// text into channel 1, measure it, then draw its background into channel 0, and the merge puts the
// background underneath. Splits of the same list do not nest.
void DrawList::channels_split(int count) const { list_->ChannelsSplit(count); }
void DrawList::channels_merge() const { list_->ChannelsMerge(); }
void DrawList::channels_set_current(int n) const { list_->ChannelsSetCurrent(n); }
void DrawList::prim_reserve(int idx_count, int vtx_count) const {
  // The counts must match the prim_write calls that follow, indices first: a rectangle of two
  // triangles takes 6 indices and 4 vertices. Too few writes leave uninitialised geometry in the
  // list, too many run past the reserved space.
  list_->PrimReserve(idx_count, vtx_count);
}
void DrawList::prim_write_vtx(const Vec2& pos, const Vec2& uv, PackedColor col) const {
  // Writes at the reserved position and moves vtx_current_idx() on by one.
  list_->PrimWriteVtx(im(pos), im(uv), col);
}
void DrawList::prim_write_idx(DrawIndex idx) const { list_->PrimWriteIdx(idx); }
// The index the next vertex will get. Read it after prim_reserve(), which may restart the
// numbering in a long list, and before writing vertices: from a base of 8, a rectangle's indices
// are 8, 9, 10 and 8, 10, 11.
unsigned int DrawList::vtx_current_idx() const { return list_->_VtxCurrentIdx; }

// ---- Style, Io, Storage ----

float Style::alpha() const { return style_->Alpha; }
// The style handle points at ImGui's live style, so its values include whatever push_style_var()
// has in effect at the time of reading.
float Style::disabled_alpha() const { return style_->DisabledAlpha; }
Vec2 Style::window_padding() const { return vec(style_->WindowPadding); }
float Style::window_rounding() const { return style_->WindowRounding; }
float Style::child_rounding() const { return style_->ChildRounding; }
float Style::child_border_size() const { return style_->ChildBorderSize; }
Vec2 Style::frame_padding() const { return vec(style_->FramePadding); }
float Style::frame_rounding() const { return style_->FrameRounding; }
Vec2 Style::item_spacing() const { return vec(style_->ItemSpacing); }
Vec2 Style::item_inner_spacing() const { return vec(style_->ItemInnerSpacing); }
float Style::scrollbar_size() const { return style_->ScrollbarSize; }
// The colour with its own alpha only; color_u32() is the one that also multiplies by the style's
// alpha.
Vec4 Style::color(StyleColor c) const { return vec(style_->Colors[im(c)]); }

float Io::delta_time() const { return io_->DeltaTime; }
Vec2 Io::display_size() const { return vec(io_->DisplaySize); }
// With no pointer available ImGui holds -FLT_MAX in both fields, so check is_mouse_pos_valid()
// before calculating with it.
Vec2 Io::mouse_pos() const { return vec(io_->MousePos); }
Vec2 Io::mouse_delta() const { return vec(io_->MouseDelta); }
float Io::mouse_wheel() const { return io_->MouseWheel; }
float Io::mouse_wheel_h() const { return io_->MouseWheelH; }
// ImGui scrolls the hovered window at the start of the frame, so a value written during the frame
// reaches only code that reads the wheel later in it. Writing 0 marks the wheel as used.
void Io::set_mouse_wheel(float steps) const { io_->MouseWheel = steps; }
void Io::set_mouse_wheel_h(float steps) const { io_->MouseWheelH = steps; }
float Io::mouse_drag_threshold() const { return io_->MouseDragThreshold; }
Vec2 Io::mouse_clicked_pos(MouseButton button) const {
  return vec(io_->MouseClickedPos[im(button)]);
}
bool Io::mouse_double_clicked(MouseButton button) const {
  return io_->MouseDoubleClicked[im(button)];
}
float Io::mouse_drag_max_distance_sqr(MouseButton button) const {
  // The furthest squared distance since the press, which does not shrink when the pointer comes
  // back. Compare it with the squared threshold: a threshold of 6 means 36.
  return io_->MouseDragMaxDistanceSqr[im(button)];
}
bool Io::key_ctrl() const { return io_->KeyCtrl; }
bool Io::key_shift() const { return io_->KeyShift; }
bool Io::key_alt() const { return io_->KeyAlt; }
// When allowed, Ctrl with the mouse wheel scales the font of the window under the pointer.
void Io::set_font_allow_user_scaling(bool allow) const { io_->FontAllowUserScaling = allow; }
std::vector<Wchar> Io::input_queue_characters() const {
  // A copy, so the caller can filter the typed characters and give the rest back through
  // set_input_queue_characters().
  return {io_->InputQueueCharacters.begin(), io_->InputQueueCharacters.end()};
}
void Io::set_input_queue_characters(const std::vector<Wchar>& characters) const {
  // Replaces the whole queue. To take a key's character away from a text field, this has to happen
  // before that field is submitted, because the field reads the queue then.
  io_->InputQueueCharacters.resize(0);
  for (const Wchar c : characters) io_->InputQueueCharacters.push_back(c);
}

// A missing key gives default_val and is not added. ImGui records no type with the value, and int
// and float share the same bytes, so a key written by set_int() must not be read by get_float().
int Storage::get_int(Id key, int default_val) const { return storage_->GetInt(key, default_val); }
void Storage::set_int(Id key, int val) const { storage_->SetInt(key, val); }
float Storage::get_float(Id key, float default_val) const {
  return storage_->GetFloat(key, default_val);
}
void Storage::set_float(Id key, float val) const { storage_->SetFloat(key, val); }

// ---- ListClipper ----

static_assert(sizeof(ImGuiListClipper) <= sizeof(ListClipper));
// The ImGui clipper is built inside ListClipper's own storage_ bytes. If either assertion fails,
// the storage in the header has to grow or be aligned more strictly; 8 bytes is the strictest
// alignment allowed for here.
static_assert(alignof(ImGuiListClipper) <= 8);
namespace {
// std::launder is needed because the pointer is to bytes while the object living there was made by
// placement new. Valid only between ListClipper's constructor and destructor.
ImGuiListClipper& clipper(std::byte* storage) {
  return *std::launder(reinterpret_cast<ImGuiListClipper*>(storage));
}
const ImGuiListClipper& clipper(const std::byte* storage) {
  return *std::launder(reinterpret_cast<const ImGuiListClipper*>(storage));
}
}  // namespace
ListClipper::ListClipper() { new (storage_) ImGuiListClipper(); }
// An object made by placement new is not destroyed with its storage, so its destructor has to be
// called by hand.
ListClipper::~ListClipper() { clipper(storage_).~ImGuiListClipper(); }
void ListClipper::begin(int items_count, float items_height) {
  // Rows must share one height. A negative items_height makes ImGui measure the first row instead.
  clipper(storage_).Begin(items_count, items_height);
}
// Needed only when the loop is left early; the step() that returns false has already ended the
// list.
void ListClipper::end() { clipper(storage_).End(); }
// Meant for a while loop: each true gives a range of rows to submit, with the cursor moved to the
// first of them. With 1000 rows of 20 points, a view 200 high and scrolled by 400 needs about rows
// 20 to 30. More than one range may come, for instance the first row alone for measuring.
bool ListClipper::step() { return clipper(storage_).Step(); }
int ListClipper::display_start() const { return clipper(storage_).DisplayStart; }
// One past the last row to submit.
int ListClipper::display_end() const { return clipper(storage_).DisplayEnd; }

// ---- InputTextCallbackData ----

InputTextFlags InputTextCallbackData::event_flag() const {
  // Says which event this call is for: a field may ask for several kinds, but each call brings
  // one.
  return static_cast<InputTextFlags>(data_->EventFlag);
}
// Has a meaning only for events caused by a key, such as CallbackHistory.
NamedKey InputTextCallbackData::event_key() const { return static_cast<NamedKey>(data_->EventKey); }
const char* InputTextCallbackData::buf() const { return data_->Buf; }
// A length in bytes of UTF-8, not in characters.
int InputTextCallbackData::buf_text_len() const { return data_->BufTextLen; }
void InputTextCallbackData::delete_chars(int pos, int bytes_count) const {
  // Position and count are bytes, so they must fall on character borders: deleting 1 byte of a
  // two-byte letter leaves broken UTF-8. Editing through these two methods also tells ImGui that
  // the text changed.
  data_->DeleteChars(pos, bytes_count);
}
void InputTextCallbackData::insert_chars(int pos, const char* text, const char* text_end) const {
  // A null text_end inserts up to the terminating zero. The buffer may grow and move, so call
  // buf() again afterwards.
  data_->InsertChars(pos, text, text_end);
}

// ---- context and frame state ----

ImGuiContext* current_context() { return ImGui::GetCurrentContext(); }
// The functions below work on this one current context. A caller that switches to another window's
// context has to restore the previous one; handles already taken from io() or style() keep
// pointing into the context they came from.
void set_current_context(ImGuiContext* ctx) { ImGui::SetCurrentContext(ctx); }
Io io() { return Io(&ImGui::GetIO()); }
Style style() { return Style(&ImGui::GetStyle()); }
Viewport main_viewport() {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // A snapshot of values, not a handle. The work area is the viewport without its main menu bars.
  return {vec(vp->Pos), vec(vp->Size), vec(vp->WorkPos), vec(vp->WorkSize)};
}
// The storage of the window being built, so the same key in another window is a separate entry.
Storage state_storage() { return Storage(ImGui::GetStateStorage()); }
// ImGui's own clock, the sum of the frames' delta times: it stands still within a frame.
double elapsed_seconds() { return ImGui::GetTime(); }
void set_clipboard_text(const char* text) { ImGui::SetClipboardText(text); }
// The memory is not the caller's; copy the text if it is needed beyond the next clipboard call.
const char* clipboard_text() { return ImGui::GetClipboardText(); }

// ---- windows ----

bool begin_window(const char* name, bool* p_open, WindowFlags flags) {
  // False means the window is collapsed or fully clipped and its content can be skipped, but
  // end_window() is due either way. begin_child() follows the same rule, whereas popups, menus,
  // combos and tables are ended only after their begin returned true.
  return ImGui::Begin(name, p_open, im(flags));
}
void end_window() { ImGui::End(); }
bool begin_child(const char* str_id, const Vec2& size, bool border, WindowFlags flags) {
  // The text is hashed with the id stack, so the same name under another push_id() is another
  // child. A size of 0 takes the space left on that axis, and a negative one leaves that much
  // free: -40 in height keeps 40 points below.
  return ImGui::BeginChild(str_id, im(size), border, im(flags));
}
bool begin_child(Id id, const Vec2& size, bool border, WindowFlags flags) {
  // Takes the id as it is, without hashing it with the id stack.
  return ImGui::BeginChild(id, im(size), border, im(flags));
}
void end_child() { ImGui::EndChild(); }
void set_next_window_pos(const Vec2& pos, Cond cond, const Vec2& pivot) {
  // Waits for the next begin_window() and is used up by it. The pivot is the point of the window
  // placed at pos: at x 640 with pivot 0.5, a window 400 wide starts at 440.
  ImGui::SetNextWindowPos(im(pos), im(cond), im(pivot));
}
void set_next_window_size(const Vec2& size, Cond cond) {
  ImGui::SetNextWindowSize(im(size), im(cond));
}
void set_next_window_size_constraints(const Vec2& size_min, const Vec2& size_max) {
  ImGui::SetNextWindowSizeConstraints(im(size_min), im(size_max));
}
void set_next_window_bg_alpha(float alpha) { ImGui::SetNextWindowBgAlpha(alpha); }
// Moves a window already begun, after part of it may have been laid out; set_next_window_pos()
// avoids that.
void set_window_pos(const Vec2& pos, Cond cond) { ImGui::SetWindowPos(im(pos), im(cond)); }
// Stays with the window across frames until set again, so a scale meant for one passage has to be
// put back to 1.
void set_window_font_scale(float scale) { ImGui::SetWindowFontScale(scale); }
Vec2 window_pos() { return vec(ImGui::GetWindowPos()); }
Vec2 window_size() { return vec(ImGui::GetWindowSize()); }
float window_width() { return ImGui::GetWindowWidth(); }
float window_height() { return ImGui::GetWindowHeight(); }
// Without the matching Allow flag, an open popup or an active item elsewhere makes this false even
// with the pointer over the window.
bool is_window_hovered(HoveredFlags flags) { return ImGui::IsWindowHovered(im(flags)); }
bool is_window_focused(FocusedFlags flags) { return ImGui::IsWindowFocused(im(flags)); }
DrawList window_draw_list() { return {ImGui::GetWindowDrawList()}; }
// Drawn above the windows, whichever of them is being built.
DrawList foreground_draw_list() { return {ImGui::GetForegroundDrawList()}; }
// Measured from the cursor, so it shrinks as items are added; the two functions below give a right
// and bottom edge in window coordinates instead.
Vec2 content_region_avail() { return vec(ImGui::GetContentRegionAvail()); }
Vec2 content_region_max() { return vec(ImGui::GetContentRegionMax()); }
Vec2 window_content_region_max() { return vec(ImGui::GetWindowContentRegionMax()); }
float scroll_x() { return ImGui::GetScrollX(); }
float scroll_y() { return ImGui::GetScrollY(); }
// Derived from the content size of the previous frame, so rows added in this frame are not counted
// yet.
float scroll_max_y() { return ImGui::GetScrollMaxY(); }
void set_scroll_x(float scroll_x) { ImGui::SetScrollX(scroll_x); }
// Applied when the window next begins; scroll_y() still returns the old value until then.
void set_scroll_y(float scroll_y) { ImGui::SetScrollY(scroll_y); }
// Brings the current cursor position into view: 0 puts it at the top, 0.5 in the middle and 1 at
// the bottom.
void set_scroll_here_y(float center_y_ratio) { ImGui::SetScrollHereY(center_y_ratio); }
void push_clip_rect(const Vec2& clip_rect_min, const Vec2& clip_rect_max,
                    bool intersect_with_current_clip_rect) {
  // Also narrows where widgets of the window can be hovered and clicked, unlike
  // DrawList::push_clip_rect().
  ImGui::PushClipRect(im(clip_rect_min), im(clip_rect_max), intersect_with_current_clip_rect);
}
void pop_clip_rect() { ImGui::PopClipRect(); }

// ---- style ----

void push_style_var(StyleVar idx, float val) { ImGui::PushStyleVar(im(idx), val); }
// The overload must suit the variable: Alpha takes a float, WindowPadding a Vec2. ImGui asserts on
// the wrong kind.
void push_style_var(StyleVar idx, const Vec2& val) { ImGui::PushStyleVar(im(idx), im(val)); }
// Pops must balance the pushes within the same window, since ImGui checks the stacks when a window
// ends.
void pop_style_var(int count) { ImGui::PopStyleVar(count); }
void push_style_color(StyleColor idx, PackedColor col) { ImGui::PushStyleColor(im(idx), col); }
void push_style_color(StyleColor idx, const Vec4& col) { ImGui::PushStyleColor(im(idx), im(col)); }
void pop_style_color(int count) { ImGui::PopStyleColor(count); }
PackedColor color_u32(StyleColor idx, float alpha_mul) {
  // Multiplies the colour's alpha by the style's alpha and by alpha_mul: an opaque colour with
  // both at 0.5 comes out at 0.25, a byte of 64.
  return ImGui::GetColorU32(im(idx), alpha_mul);
}
PackedColor color_u32(const Vec4& col) { return ImGui::GetColorU32(im(col)); }
// Not a no-op: the style's alpha is applied to the packed colour. Shapes drawn through a DrawList
// need this to fade along with disabled widgets.
PackedColor color_u32(PackedColor col) { return ImGui::GetColorU32(col); }
Vec4 style_color_vec4(StyleColor idx) { return vec(ImGui::GetStyleColorVec4(im(idx))); }
Vec4 color_convert_u32_to_float4(PackedColor in) { return vec(ImGui::ColorConvertU32ToFloat4(in)); }

// ---- fonts ----

void push_font(Font* font) { ImGui::PushFont(font); }
// Each push_font() needs its pop, including a push of null, which selects the default font.
void pop_font() { ImGui::PopFont(); }
Font* current_font() { return ImGui::GetFont(); }
float current_font_size() { return ImGui::GetFontSize(); }
// The texture coordinate of a white pixel in the font atlas. Vertices written with it get a plain
// colour without switching textures.
Vec2 font_tex_uv_white_pixel() { return vec(ImGui::GetFontTexUvWhitePixel()); }
// The size the font was made at, without the window's scale; current_font_size() includes that.
float font_size(const Font* font) { return font->FontSize; }
Vec2 font_calc_text_size(const Font* font, float size, float max_width, float wrap_width,
                         const char* text_begin, const char* text_end, const char** remaining) {
  // Measuring stops at the character that would pass max_width, and remaining, when not null,
  // receives the position reached. A wrap_width of 0 does not wrap.
  return vec(font->CalcTextSizeA(size, max_width, wrap_width, text_begin, text_end, remaining));
}

// ---- layout ----

void same_line(float offset_from_start_x, float spacing) {
  // An offset of 0 continues right after the previous item, and a negative spacing takes the
  // style's item spacing.
  ImGui::SameLine(offset_from_start_x, spacing);
}
void new_line() { ImGui::NewLine(); }
void spacing() { ImGui::Spacing(); }
void separator() { ImGui::Separator(); }
void dummy(const Vec2& size) { ImGui::Dummy(im(size)); }
void indent(float indent_w) { ImGui::Indent(indent_w); }
// A width of 0 means the style's indent in both functions, so undo an indent with the same
// argument.
void unindent(float indent_w) { ImGui::Unindent(indent_w); }
void begin_group() { ImGui::BeginGroup(); }
// The group then counts as one item, so item_rect_size() and is_item_hovered() straight after this
// cover all of it.
void end_group() { ImGui::EndGroup(); }
// Lowers the text line by the frame padding so that it lines up with a button or field following
// on the same line.
void align_text_to_frame_padding() { ImGui::AlignTextToFramePadding(); }
Vec2 cursor_pos() { return vec(ImGui::GetCursorPos()); }
float cursor_pos_x() { return ImGui::GetCursorPosX(); }
float cursor_pos_y() { return ImGui::GetCursorPosY(); }
void set_cursor_pos(const Vec2& local_pos) { ImGui::SetCursorPos(im(local_pos)); }
void set_cursor_pos_x(float local_x) { ImGui::SetCursorPosX(local_x); }
void set_cursor_pos_y(float local_y) { ImGui::SetCursorPosY(local_y); }
// Screen position is the window's position plus the local cursor minus the scroll: a window at
// (100, 50) scrolled down by 20 with its cursor at (8, 30) gives (108, 60).
Vec2 cursor_screen_pos() { return vec(ImGui::GetCursorScreenPos()); }
void set_cursor_screen_pos(const Vec2& pos) { ImGui::SetCursorScreenPos(im(pos)); }
float text_line_height() { return ImGui::GetTextLineHeight(); }
float text_line_height_with_spacing() { return ImGui::GetTextLineHeightWithSpacing(); }
// The font size plus the vertical frame padding twice: 16 with a padding of 4 gives 24.
float frame_height() { return ImGui::GetFrameHeight(); }
float frame_height_with_spacing() { return ImGui::GetFrameHeightWithSpacing(); }
// A negative width is measured back from the right edge: -100 leaves 100 points there, for a label
// for example.
void push_item_width(float item_width) { ImGui::PushItemWidth(item_width); }
void pop_item_width() { ImGui::PopItemWidth(); }
// Holds for one item and wins over push_item_width().
void set_next_item_width(float item_width) { ImGui::SetNextItemWidth(item_width); }
// A position in window coordinates: 0 wraps at the right edge of the content, a negative value
// does not wrap.
void push_text_wrap_pos(float wrap_local_pos_x) { ImGui::PushTextWrapPos(wrap_local_pos_x); }
void pop_text_wrap_pos() { ImGui::PopTextWrapPos(); }
Vec2 calc_text_size(const char* text, const char* text_end, bool hide_text_after_double_hash,
                    float wrap_width) {
  // With hide_text_after_double_hash, "Save##2" measures as "Save", the part a widget shows.
  return vec(ImGui::CalcTextSize(text, text_end, hide_text_after_double_hash, wrap_width));
}

// ---- ids ----

void push_id(const char* str_id) { ImGui::PushID(str_id); }
void push_id(const char* str_id_begin, const char* str_id_end) {
  ImGui::PushID(str_id_begin, str_id_end);
}
// Hashes the address itself, so the id differs between runs and after the object moves; keep it
// away from state that is saved.
void push_id(const void* ptr_id) { ImGui::PushID(ptr_id); }
void push_id(int int_id) { ImGui::PushID(int_id); }
void pop_id() { ImGui::PopID(); }
// Depends on the id stack, unlike id() from ids.h: the same text under two push_id() scopes gives
// two ids.
Id scoped_id(const char* str_id) { return ImGui::GetID(str_id); }
Id scoped_id(const char* str_id_begin, const char* str_id_end) {
  return ImGui::GetID(str_id_begin, str_id_end);
}
Id scoped_id(const void* ptr_id) { return ImGui::GetID(ptr_id); }

// ---- text ----

void text_unformatted(const char* text, const char* text_end) {
  // No formatting takes place, so percent signs in the text are harmless.
  ImGui::TextUnformatted(text, text_end);
}
void text_wrapped(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  // The measuring pass uses up a va_list, so it gets a copy and args stays fresh for the second
  // pass.
  va_copy(copy, args);
  // With no buffer, vsnprintf returns the length the text would have, without its terminator, or a
  // negative number on an error.
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // An error or an empty result leaves an empty string and skips the second pass.
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  // The extra byte is for the terminator, which lands on the string's own. "%d ms" with 250 gives
  // n = 6, a string of 6 and a limit of 7.
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, args);
  va_end(args);
  // ImGui's wrapping is the fallback for when cjk_wrapped_text() returns false. The "%s" keeps a
  // finished text such as "50% done" from being read as a format again.
  if (!cjk_wrapped_text(text, true)) ImGui::TextWrapped("%s", text.c_str());
}
void text_disabled(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // A variable argument list cannot be passed on as "...", hence the form that takes a va_list.
  // Unlike text_wrapped(), this goes straight to ImGui.
  ImGui::TextDisabledV(fmt, args);
  va_end(args);
}

// ---- widgets ----

bool plain_button(const char* label, const Vec2& size) { return ImGui::Button(label, im(size)); }
bool small_button(const char* label) { return ImGui::SmallButton(label); }
bool invisible_button(const char* str_id, const Vec2& size, ButtonFlags flags) {
  // ImGui asserts when a side of the size is 0, so a computed size needs a lower bound. No flags
  // means the left button.
  return ImGui::InvisibleButton(str_id, im(size), im(flags));
}
bool arrow_button(const char* str_id, Dir dir) { return ImGui::ArrowButton(str_id, im(dir)); }
// Check boxes and radio buttons get the theme's control outline, so that an empty one shows.
bool plain_checkbox(const char* label, bool* v) {
  // The border colour is pushed for this one control. ImGui draws it only when the style's frame
  // border size is above 0.
  ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(control_outline()));
  // Kept in a local because the colour has to be popped before returning.
  const bool changed = ImGui::Checkbox(label, v);
  ImGui::PopStyleColor();
  return changed;
}
bool radio_button(const char* label, bool active) {
  ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(control_outline()));
  const bool clicked = ImGui::RadioButton(label, active);
  ImGui::PopStyleColor();
  return clicked;
}
bool radio_button(const char* label, int* v, int v_button) {
  ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(control_outline()));
  // Writes v_button into *v on a click, and returns true even when that choice was already set.
  const bool clicked = ImGui::RadioButton(label, v, v_button);
  ImGui::PopStyleColor();
  return clicked;
}
void progress_bar(float fraction, const Vec2& size_arg, const char* overlay) {
  // A null overlay shows the percentage: 0.25 reads 25%.
  ImGui::ProgressBar(fraction, im(size_arg), overlay);
}
bool selectable(const char* label, bool selected, SelectableFlags flags, const Vec2& size) {
  // Selected only changes the look here; the caller updates its own state on true. The overload
  // below flips *p_selected itself.
  return ImGui::Selectable(label, selected, im(flags), im(size));
}
bool selectable(const char* label, bool* p_selected, SelectableFlags flags, const Vec2& size) {
  return ImGui::Selectable(label, p_selected, im(flags), im(size));
}
bool begin_combo(const char* label, const char* preview_value, ComboFlags flags) {
  return ImGui::BeginCombo(label, preview_value, im(flags));
}
void end_combo() { ImGui::EndCombo(); }
bool collapsing_header(const char* label, TreeNodeFlags flags) {
  return ImGui::CollapsingHeader(label, im(flags));
}
bool collapsing_header(const char* label, bool* p_visible, TreeNodeFlags flags) {
  // Adds a close button that sets *p_visible to false; while it is false the header is not drawn
  // and the result is false. A null pointer gives a header without the button.
  return ImGui::CollapsingHeader(label, p_visible, im(flags));
}
void set_next_item_open(bool is_open, Cond cond) { ImGui::SetNextItemOpen(is_open, im(cond)); }
bool color_button(const char* desc_id, const Vec4& col, ColorEditFlags flags, Vec2 size) {
  return ImGui::ColorButton(desc_id, im(col), im(flags), im(size));
}
bool slider_float(const char* label, float* v, float v_min, float v_max, const char* format,
                  SliderFlags flags) {
  // A value typed after Ctrl+click may leave the range unless AlwaysClamp is set. The format also
  // rounds the stored value, so "%.1f" keeps one decimal.
  return ImGui::SliderFloat(label, v, v_min, v_max, format, im(flags));
}
bool slider_int(const char* label, int* v, int v_min, int v_max, const char* format,
                SliderFlags flags) {
  return ImGui::SliderInt(label, v, v_min, v_max, format, im(flags));
}
bool drag_scalar(const char* label, DataType data_type, void* p_data, float v_speed,
                 const void* p_min, const void* p_max, const char* format, SliderFlags flags) {
  // p_data and both bounds must point at values of exactly data_type; the compiler cannot check
  // that through void pointers. A null bound leaves that side open.
  return ImGui::DragScalar(label, im(data_type), p_data, v_speed, p_min, p_max, format, im(flags));
}
bool input_scalar(const char* label, DataType data_type, void* p_data, const void* p_step,
                  const void* p_step_fast, const char* format, InputTextFlags flags) {
  // A null p_step hides the plus and minus buttons; p_step_fast is the step while Ctrl is held.
  return ImGui::InputScalar(label, im(data_type), p_data, p_step, p_step_fast, format, im(flags));
}
bool input_text(const char* label, std::string* str, InputTextFlags flags,
                InputTextCallback callback, void* user_data) {
  // Without a callback ImGui must get null too, as forward() would call the null pointer.
  if (callback == nullptr) return ImGui::InputText(label, str, im(flags), nullptr, user_data);
  // May live on the stack because ImGui calls back only while the InputText call below is running.
  Forward f{callback, user_data};
  return ImGui::InputText(label, str, im(flags), &forward, &f);
}
bool input_text_multiline(const char* label, std::string* str, const Vec2& size,
                          InputTextFlags flags, InputTextCallback callback, void* user_data) {
  if (callback == nullptr)
    return ImGui::InputTextMultiline(label, str, im(size), im(flags), nullptr, user_data);
  // Same bridge as in input_text(): valid until the call below returns.
  Forward f{callback, user_data};
  return ImGui::InputTextMultiline(label, str, im(size), im(flags), &forward, &f);
}
bool input_text_with_hint(const char* label, const char* hint, std::string* str,
                          InputTextFlags flags, InputTextCallback callback, void* user_data) {
  if (callback == nullptr)
    return ImGui::InputTextWithHint(label, hint, str, im(flags), nullptr, user_data);
  Forward f{callback, user_data};
  // The hint shows while the string is empty and is not written into it.
  return ImGui::InputTextWithHint(label, hint, str, im(flags), &forward, &f);
}
// Needs end_disabled() even when disabled is false. Inside a disabled block, false does not enable
// anything again.
void begin_disabled(bool disabled) { ImGui::BeginDisabled(disabled); }
void end_disabled() { ImGui::EndDisabled(); }

// ---- menus, popups, tooltips ----

bool begin_menu_bar() { return ImGui::BeginMenuBar(); }
void end_menu_bar() { ImGui::EndMenuBar(); }
bool begin_menu(const char* label, bool enabled) { return ImGui::BeginMenu(label, enabled); }
void end_menu() { ImGui::EndMenu(); }
bool menu_item(const char* label, const char* shortcut, bool selected, bool enabled) {
  // The shortcut is only text beside the label; the key itself has to be handled elsewhere.
  return ImGui::MenuItem(label, shortcut, selected, enabled);
}
bool menu_item(const char* label, const char* shortcut, bool* p_selected, bool enabled) {
  return ImGui::MenuItem(label, shortcut, p_selected, enabled);
}
void open_popup(const char* str_id, PopupFlags popup_flags) {
  // Hashes the name with the id stack, so begin_popup() must run at the same stack level to find
  // it. Call this once on the event, not every frame, or the popup keeps being reopened.
  ImGui::OpenPopup(str_id, im(popup_flags));
}
// Takes a finished id. For a popup begun by name, that is the scoped_id() of the name at the place
// of begin_popup().
void open_popup(Id id, PopupFlags popup_flags) { ImGui::OpenPopup(id, im(popup_flags)); }
bool begin_popup(const char* str_id, WindowFlags flags) {
  return ImGui::BeginPopup(str_id, im(flags));
}
bool begin_popup_modal(const char* name, bool* p_open, WindowFlags flags) {
  return ImGui::BeginPopupModal(name, p_open, im(flags));
}
bool begin_popup_context_item(const char* str_id, PopupFlags popup_flags) {
  // A null str_id takes the last item's id, so after an item without one, such as plain text, a
  // name is required.
  return ImGui::BeginPopupContextItem(str_id, im(popup_flags));
}
bool begin_popup_context_window(const char* str_id, PopupFlags popup_flags) {
  return ImGui::BeginPopupContextWindow(str_id, im(popup_flags));
}
void end_popup() { ImGui::EndPopup(); }
void close_current_popup() { ImGui::CloseCurrentPopup(); }
bool is_popup_open(const char* str_id, PopupFlags flags) {
  return ImGui::IsPopupOpen(str_id, im(flags));
}
void begin_tooltip() { ImGui::BeginTooltip(); }
void end_tooltip() { ImGui::EndTooltip(); }
void set_tooltip(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // A later call in the same frame replaces this tooltip's text.
  ImGui::SetTooltipV(fmt, args);
  va_end(args);
}

// ---- tables ----

bool begin_table(const char* str_id, int column, TableFlags flags, const Vec2& outer_size,
                 float inner_width) {
  // Only after true may the other table calls and end_table() follow, in this order: column setup,
  // scroll freeze, headers, rows.
  return ImGui::BeginTable(str_id, column, im(flags), im(outer_size), inner_width);
}
void end_table() { ImGui::EndTable(); }
void table_next_row(TableRowFlags row_flags, float min_row_height) {
  ImGui::TableNextRow(im(row_flags), min_row_height);
}
// Moves on to the next cell, starting a new row after the last column. False means the column is
// not visible and its content may be skipped.
bool table_next_column() { return ImGui::TableNextColumn(); }
bool table_set_column_index(int column_n) { return ImGui::TableSetColumnIndex(column_n); }
void table_setup_column(const char* label, TableColumnFlags flags, float init_width_or_weight,
                        Id user_id) {
  // The flags decide how the number is read: 120 with WidthFixed is a width, while WidthStretch
  // columns of 2 and 1 share the space as two thirds and one third.
  ImGui::TableSetupColumn(label, im(flags), init_width_or_weight, user_id);
}
// Must come before the first row, and frozen rows have an effect only in a table that scrolls.
void table_setup_scroll_freeze(int cols, int rows) { ImGui::TableSetupScrollFreeze(cols, rows); }
void table_headers_row() { ImGui::TableHeadersRow(); }
void table_header(const char* label) { ImGui::TableHeader(label); }

// ---- the last item ----

bool is_item_hovered(HoveredFlags flags) { return ImGui::IsItemHovered(im(flags)); }
// Like its neighbours, asks about the item submitted last, so it has to follow that item directly.
bool is_item_active() { return ImGui::IsItemActive(); }
// Takes the active item away whichever it is, not just the last one; the work is done by
// release_active_item().
void clear_active_item() { release_active_item(); }
bool is_item_focused() { return ImGui::IsItemFocused(); }
bool is_item_clicked(MouseButton mouse_button) { return ImGui::IsItemClicked(im(mouse_button)); }
bool is_item_visible() { return ImGui::IsItemVisible(); }
bool is_item_activated() { return ImGui::IsItemActivated(); }
bool is_item_deactivated() { return ImGui::IsItemDeactivated(); }
// True in the one frame when editing ends with a changed value, which suits saving once instead of
// at each keystroke.
bool is_item_deactivated_after_edit() { return ImGui::IsItemDeactivatedAfterEdit(); }
bool is_any_item_active() { return ImGui::IsAnyItemActive(); }
Vec2 item_rect_min() { return vec(ImGui::GetItemRectMin()); }
Vec2 item_rect_max() { return vec(ImGui::GetItemRectMax()); }
Vec2 item_rect_size() { return vec(ImGui::GetItemRectSize()); }
// Call it right after an item that others will be laid on, so that those can take the pointer.
void set_item_allow_overlap() { ImGui::SetItemAllowOverlap(); }
// 0 gives the focus to the next item, -1 to the previous one.
void set_keyboard_focus_here(int offset) { ImGui::SetKeyboardFocusHere(offset); }
// Tests a rectangle of this size starting at the cursor; the overload below takes two screen
// corners.
bool is_rect_visible(const Vec2& size) { return ImGui::IsRectVisible(im(size)); }
bool is_rect_visible(const Vec2& rect_min, const Vec2& rect_max) {
  return ImGui::IsRectVisible(im(rect_min), im(rect_max));
}

// ---- keys and pointer ----

int key_index(NamedKey key) { return ImGui::GetKeyIndex(im(key)); }
bool is_key_pressed(int user_key_index, bool repeat) {
  // Expects a number from key_index(). With repeat, a held key reports again at ImGui's repeat
  // rate.
  return ImGui::IsKeyPressed(user_key_index, repeat);
}
bool is_mouse_down(MouseButton button) { return ImGui::IsMouseDown(im(button)); }
bool is_mouse_clicked(MouseButton button, bool repeat) {
  return ImGui::IsMouseClicked(im(button), repeat);
}
bool is_mouse_released(MouseButton button) { return ImGui::IsMouseReleased(im(button)); }
bool is_mouse_double_clicked(MouseButton button) { return ImGui::IsMouseDoubleClicked(im(button)); }
bool is_mouse_dragging(MouseButton button, float lock_threshold) {
  // A negative threshold uses mouse_drag_threshold().
  return ImGui::IsMouseDragging(im(button), lock_threshold);
}
bool is_mouse_hovering_rect(const Vec2& r_min, const Vec2& r_max, bool clip) {
  // Pure geometry, cut to the window's clip rectangle if clip is set: a popup or window lying on
  // top does not make it false.
  return ImGui::IsMouseHoveringRect(im(r_min), im(r_max), clip);
}
bool is_mouse_pos_valid(const Vec2* mouse_pos) {
  // Null asks about the current pointer position, so it must not be dereferenced.
  if (mouse_pos == nullptr) return ImGui::IsMousePosValid();
  const ImVec2 at = im(*mouse_pos);
  return ImGui::IsMousePosValid(&at);
}
Vec2 mouse_pos() { return vec(ImGui::GetMousePos()); }
Vec2 mouse_drag_delta(MouseButton button, float lock_threshold) {
  // Stays (0, 0) until the pointer has passed the threshold, then gives the whole distance: with
  // 6, a move of 3 reports 0 and a move of 8 reports 8.
  return vec(ImGui::GetMouseDragDelta(im(button), lock_threshold));
}
// ImGui goes back to the arrow at each new frame, so the shape has to be set in every frame that
// wants it.
void set_mouse_cursor(MouseCursor cursor_type) { ImGui::SetMouseCursor(im(cursor_type)); }

}  // namespace tavro::ui::toolkit
