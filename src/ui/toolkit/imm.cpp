// ui/toolkit/imm.cpp: the immediate-mode layer (imm.h), each call a forward to Dear ImGui.
#include "ui/toolkit/imm.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <type_traits>

namespace tavro::gui {
namespace {

// The toolkit's enumerators hold ImGui's values.
template <class E>
constexpr int value(E e) {
  return static_cast<int>(e);
}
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
static_assert(value(WindowFlags::NoDecoration) == ImGuiWindowFlags_NoDecoration);
static_assert(value(WindowFlags::NoInputs) == ImGuiWindowFlags_NoInputs);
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
static_assert(value(DrawFlags::RoundCornersNone) == ImDrawFlags_RoundCornersNone);
static_assert(value(Cond::None) == ImGuiCond_None);
static_assert(value(Cond::Always) == ImGuiCond_Always);
static_assert(value(Cond::Once) == ImGuiCond_Once);
static_assert(value(Cond::FirstUseEver) == ImGuiCond_FirstUseEver);
static_assert(value(Cond::Appearing) == ImGuiCond_Appearing);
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
static_assert(value(DataType::U8) == ImGuiDataType_U8);
static_assert(value(DataType::U32) == ImGuiDataType_U32);
static_assert(value(DataType::S64) == ImGuiDataType_S64);
static_assert(value(DataType::Double) == ImGuiDataType_Double);
static_assert(value(NamedKey::UpArrow) == ImGuiKey_UpArrow);
static_assert(value(NamedKey::Enter) == ImGuiKey_Enter);
static_assert(value(NamedKey::Escape) == ImGuiKey_Escape);
static_assert(value(NamedKey::KeyPadEnter) == ImGuiKey_KeyPadEnter);
static_assert(value(Dir::Down) == ImGuiDir_Down);
static_assert(std::is_same_v<Wchar, ImWchar>);
static_assert(std::is_same_v<DrawIndex, ImDrawIdx>);
static_assert(std::is_same_v<TextureId, ImTextureID>);
static_assert(std::is_same_v<PackedColor, ImU32>);
static_assert(std::is_same_v<Id, ImGuiID>);
static_assert(packed_color(1, 2, 3, 4) == IM_COL32(1, 2, 3, 4));
static_assert(PACKED_WHITE == IM_COL32_WHITE);

}  // namespace
}  // namespace tavro::gui
