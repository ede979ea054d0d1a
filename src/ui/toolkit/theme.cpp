/*
 * Turns an interface theme, an optional accent and a scale into an ImGui style and the colour
 * records that the program's own widgets read. Tables indexed by the enum values supply names,
 * label messages and palettes. apply_theme picks a palette, builds a fresh style from it, scales
 * it by the context's zoom and installs it. The same call stores the chrome and colour records in
 * the context's memory and the control outline in a map keyed by ImGui context, so the getters
 * answer for the theme last applied there. Before that they fall back to the first palette or its
 * outline.
 */
#include "ui/toolkit/theme.h"

#include <imgui.h>

#include <cmath>
#include <unordered_map>

#include "ui/toolkit/context.h"
#include "ui/toolkit/theme_legibility.h"

namespace tavro::ui::toolkit {
namespace {

// The position is the enum value, here and in the label, palette and outline tables:
// InterfaceTheme::Light is 2 and so reads "light". A new theme needs an entry at the same place in
// each of them.
constexpr std::array<std::string_view, 4> THEME_NAMES{"blender_dark", "midnight", "light",
                                                      "high_contrast"};
constexpr std::array<std::string_view, 4> THEME_LABELS{
    "settings-theme-interface-blender-dark", "settings-theme-interface-midnight",
    "settings-theme-interface-light", "settings-theme-interface-high-contrast"};
// In the order of BoardTheme, as is BOARD_LABELS: Slate is 3 and reads "slate".
constexpr std::array<std::string_view, 6> BOARD_NAMES{"kaya",  "light_wood", "walnut",
                                                      "slate", "paper",      "night"};
constexpr std::array<std::string_view, 6> BOARD_LABELS{
    "settings-theme-board-kaya",  "settings-theme-board-light-wood", "settings-theme-board-walnut",
    "settings-theme-board-slate", "settings-theme-board-paper",      "settings-theme-board-night"};

// Rows follow InterfaceTheme. Row 0 also serves as the fallback of theme_chrome and theme_colors.
const std::array<Palette, 4> PALETTES{{
    {.light = false,
     .accent = hex(0x4772b3),
     .panel_fill = hex(0x383838),
     .window_fill = hex(0x181818),
     .darkest = hex(0x1d1d1d),
     .faint = hex(0x2a2a2a),
     .hyperlink = hex(0x78a0e1),
     .border = hex(0x1e1e1e),
     .separator = hex(0x3e3e3e),
     .text = hex(0xc8c8c8),
     .widget_text = hex(0xe6e6e6),
     .pressed_text = hex(0xffffff),
     .widget_rest = hex(0x545454),
     .widget_hovered = hex(0x656565),
     .widget_open = hex(0x424242),
     .chrome = {hex(0x4e4e4e),
                hex(0x4772b3),
                {hex(0x232323), hex(0x383838), hex(0x1e1e22), hex(0x969696)},
                hex(0x343434)}},
    {.light = false,
     .accent = hex(0x568ed6),
     .panel_fill = hex(0x262a36),
     .window_fill = hex(0x1a1e28),
     .darkest = hex(0x12141c),
     .faint = hex(0x222634),
     .hyperlink = hex(0x82b0f0),
     .border = hex(0x0e1016),
     .separator = hex(0x2e3444),
     .text = hex(0xbec6d6),
     .widget_text = hex(0xdee4f0),
     .pressed_text = hex(0xffffff),
     .widget_rest = hex(0x343c50),
     .widget_hovered = hex(0x424c64),
     .widget_open = hex(0x2c3242),
     .chrome = {hex(0x424a60),
                hex(0x568ed6),
                {hex(0x141720), hex(0x282e3e), hex(0x12141c), hex(0x969eb0)},
                hex(0x222632)}},
    {.light = true,
     .accent = hex(0x386ebe),
     .panel_fill = hex(0xececec),
     .window_fill = hex(0xf6f6f6),
     .darkest = hex(0xffffff),
     .faint = hex(0xe4e4e4),
     .hyperlink = hex(0x285aaa),
     .border = hex(0xaaaaaa),
     .separator = hex(0xc8c8c8),
     .text = hex(0x3c3c3c),
     .widget_text = hex(0x1e1e1e),
     .pressed_text = hex(0x0c0c0c),
     .widget_rest = hex(0xd6d6d6),
     .widget_hovered = hex(0xc8c8c8),
     .widget_open = hex(0xe0e0e0),
     .chrome = {hex(0xb4b4b4),
                hex(0x386ebe),
                {hex(0xdadada), hex(0xe2e2e2), hex(0x404046), hex(0xbebebe)},
                hex(0xeeeeee)}},
    {.light = false,
     .accent = hex(0x1e90ff),
     .panel_fill = hex(0x000000),
     .window_fill = hex(0x000000),
     .darkest = hex(0x000000),
     .faint = hex(0x141414),
     .hyperlink = hex(0xffdc5a),
     .border = hex(0xffffff),
     .separator = hex(0x8c8c8c),
     .text = hex(0xffffff),
     .widget_text = hex(0xffffff),
     .pressed_text = hex(0xffffff),
     .widget_rest = hex(0x282828),
     .widget_hovered = hex(0x464646),
     .widget_open = hex(0x1e1e1e),
     .chrome = {hex(0xffffff),
                hex(0x1e90ff),
                {hex(0x000000), hex(0x101010), hex(0x000000), hex(0xdcdcdc)},
                hex(0x000000)}},
}};

ImVec4 vec(Color c) {
  auto f = to_imgui_vec(c);
  return {f[0], f[1], f[2], f[3]};
}

// Replaces the alpha and keeps the hue. A Color holds premultiplied channels, so they are first
// brought back to straight values; changing the alpha byte alone would leave them multiplied by
// the old alpha.
Color with_alpha(Color c, std::uint8_t alpha) {
  auto s = to_straight(c);
  return premultiply(s[0], s[1], s[2], alpha);
}

// The control outline of each toolkit context, for the check boxes and radio buttons that are
// drawn without the program's context at hand.
std::unordered_map<const void*, Color>& control_outlines() {
  // Built on first use and shared by all contexts; apply_theme writes an entry and
  // control_outline() looks it up.
  static std::unordered_map<const void*, Color> outlines;
  return outlines;
}

// Keys of the two records in the context's memory. The getters must ask with the same key and type
// that apply_theme stored.
const Id CHROME_ID = id("tavro_theme_chrome");
const Id COLORS_ID = id("tavro_theme_colors");

}  // namespace

std::string_view to_string(InterfaceTheme theme) {
  // The value indexes the table unchecked, so it must be a declared enumerator; the colour
  // functions further down wrap theirs instead.
  return THEME_NAMES[static_cast<std::size_t>(theme)];
}
// The inverse of to_string: "light" is found at index 2 and becomes InterfaceTheme::Light. An
// empty or unknown name runs through the table and gives none.
std::optional<InterfaceTheme> interface_theme_from_name(std::string_view name) {
  for (std::size_t i = 0; i < THEME_NAMES.size(); ++i) {
    if (THEME_NAMES[i] == name) return static_cast<InterfaceTheme>(i);
  }
  return std::nullopt;
}
std::string_view label_message(InterfaceTheme theme) {
  return THEME_LABELS[static_cast<std::size_t>(theme)];
}

std::string_view to_string(BoardTheme theme) {
  return BOARD_NAMES[static_cast<std::size_t>(theme)];
}
std::optional<BoardTheme> board_theme_from_name(std::string_view name) {
  for (std::size_t i = 0; i < BOARD_NAMES.size(); ++i) {
    if (BOARD_NAMES[i] == name) return static_cast<BoardTheme>(i);
  }
  return std::nullopt;
}
std::string_view label_message(BoardTheme theme) {
  return BOARD_LABELS[static_cast<std::size_t>(theme)];
}

const Palette& palette(InterfaceTheme theme) { return PALETTES[static_cast<std::size_t>(theme)]; }

float clamp_scale(float scale) {
  // Tested before the clamp, which would pass NaN through and turn infinity into 3. Finite values
  // are only limited: 0.2 gives 0.5 and 5 gives 3.
  if (!std::isfinite(scale)) return 1.0F;
  return std::clamp(scale, 0.5F, 3.0F);
}

namespace {

// The toolkit's style in the palette's colours (the accent where something is active), with
// strokes of one point, corners of 4 (windows 6) and the theme's spacing, at the toolkit's
// default sizes.
ImGuiStyle themed_style(const Palette& p, Color accent) {
  // Starting from a new style rather than the current one keeps scaling from adding up: 1.25
  // applied twice to the same sizes would give 1.5625.
  ImGuiStyle style;  // the toolkit's default sizes
  // The base fills every colour slot, so those not set below, such as the plot colours, still suit
  // a light or dark theme.
  if (p.light) {
    ImGui::StyleColorsLight(&style);
  } else {
    ImGui::StyleColorsDark(&style);
  }
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = vec(p.text);
  // 140 of 255 is about 55 per cent. weak_label draws with this slot, and the weak_text of
  // ThemeColors is made the same way, so change them together.
  c[ImGuiCol_TextDisabled] = vec(with_alpha(p.text, 140));
  c[ImGuiCol_WindowBg] = vec(p.window_fill);
  // Child areas show the fill of the window they lie in.
  c[ImGuiCol_ChildBg] = vec(TRANSPARENT);
  c[ImGuiCol_PopupBg] = vec(p.window_fill);
  c[ImGuiCol_MenuBarBg] = vec(p.panel_fill);
  c[ImGuiCol_Border] = vec(p.border);
  c[ImGuiCol_BorderShadow] = vec(TRANSPARENT);
  c[ImGuiCol_FrameBg] = vec(p.darkest);
  c[ImGuiCol_FrameBgHovered] = vec(p.widget_hovered);
  c[ImGuiCol_FrameBgActive] = vec(p.widget_open);
  // The three title slots share one fill, so a title bar looks the same focused, unfocused or
  // collapsed.
  c[ImGuiCol_TitleBg] = vec(p.panel_fill);
  c[ImGuiCol_TitleBgActive] = vec(p.panel_fill);
  c[ImGuiCol_TitleBgCollapsed] = vec(p.panel_fill);
  c[ImGuiCol_ScrollbarBg] = vec(p.darkest);
  c[ImGuiCol_ScrollbarGrab] = vec(p.widget_rest);
  c[ImGuiCol_ScrollbarGrabHovered] = vec(p.widget_hovered);
  // The accent marks the part being dragged or pressed, while hovering stays neutral. The same
  // split holds for sliders, buttons, headers, separators, grips and tabs.
  c[ImGuiCol_ScrollbarGrabActive] = vec(accent);
  c[ImGuiCol_CheckMark] = vec(p.widget_text);
  c[ImGuiCol_SliderGrab] = vec(p.widget_hovered);
  c[ImGuiCol_SliderGrabActive] = vec(accent);
  c[ImGuiCol_Button] = vec(p.widget_rest);
  c[ImGuiCol_ButtonHovered] = vec(p.widget_hovered);
  c[ImGuiCol_ButtonActive] = vec(accent);
  c[ImGuiCol_Header] = vec(p.widget_open);
  c[ImGuiCol_HeaderHovered] = vec(p.widget_hovered);
  c[ImGuiCol_HeaderActive] = vec(accent);
  c[ImGuiCol_Separator] = vec(p.separator);
  c[ImGuiCol_SeparatorHovered] = vec(p.widget_hovered);
  c[ImGuiCol_SeparatorActive] = vec(accent);
  c[ImGuiCol_ResizeGrip] = vec(p.widget_rest);
  c[ImGuiCol_ResizeGripHovered] = vec(p.widget_hovered);
  c[ImGuiCol_ResizeGripActive] = vec(accent);
  c[ImGuiCol_Tab] = vec(p.widget_rest);
  c[ImGuiCol_TabHovered] = vec(p.widget_hovered);
  c[ImGuiCol_TabActive] = vec(accent);
  c[ImGuiCol_TabUnfocused] = vec(p.widget_open);
  c[ImGuiCol_TabUnfocusedActive] = vec(p.widget_rest);
  c[ImGuiCol_TableHeaderBg] = vec(p.panel_fill);
  c[ImGuiCol_TableBorderStrong] = vec(p.separator);
  c[ImGuiCol_TableBorderLight] = vec(p.separator);
  // Striped tables alternate between this and the next slot, so every other row shows the window's
  // fill.
  c[ImGuiCol_TableRowBg] = vec(TRANSPARENT);
  c[ImGuiCol_TableRowBgAlt] = vec(p.faint);
  // About 43 per cent opaque, so that the selected text stays readable through the accent.
  c[ImGuiCol_TextSelectedBg] = vec(with_alpha(accent, 110));
  c[ImGuiCol_NavHighlight] = vec(accent);

  // Strokes one point, corners 4 (windows 6), and the spacing values of the theme.
  style.WindowBorderSize = 1.0F;
  style.FrameBorderSize = 1.0F;
  style.PopupBorderSize = 1.0F;
  style.ChildBorderSize = 1.0F;
  style.FrameRounding = 4.0F;
  style.GrabRounding = 4.0F;
  style.ChildRounding = 4.0F;
  style.PopupRounding = 4.0F;
  style.ScrollbarRounding = 4.0F;
  style.TabRounding = 4.0F;
  style.WindowRounding = 6.0F;
  style.ItemSpacing = {6.0F, 4.0F};
  style.FramePadding = {7.0F, 2.0F};
  style.IndentSpacing = 20.0F;
  style.WindowPadding = {10.0F, 10.0F};
  style.ItemInnerSpacing = {4.0F, 4.0F};
  return style;
}

}  // namespace

void apply_theme(Context& ui, InterfaceTheme theme, std::optional<Color> accent_override,
                 float scale) {
  const Palette& p = palette(theme);
  // An override replaces the palette's accent in the style and in both stored records, so ImGui's
  // widgets and the program's own agree.
  const Color accent = accent_override.value_or(p.accent);
  // Kept so that the caller's context can be put back at the end; the style, the font scale and
  // the outline entry all go to whichever context is current.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ui.make_current();

  ImGuiStyle style = themed_style(p, accent);
  const float zoom = clamp_scale(scale);
  // Within float rounding of the current zoom nothing is set and no repaint is asked for, so
  // applying the same scale again does not keep waking the interface.
  if (std::fabs(zoom - ui.zoom()) > 1.1920929e-7F) {
    ui.set_zoom(zoom);
    ui.request_repaint();
  }
  // Uses the context's zoom rather than the requested one, so that style and font scale follow the
  // same number. Scaled sizes are rounded down: a window rounding of 6 at 1.25 is 7.5 and becomes
  // 7.
  style.ScaleAllSizes(ui.zoom());
  ImGui::GetStyle() = style;
  // The faces are baked at the zoom once a scale is settled; until then they are scaled.
  ImGui::GetIO().FontGlobalScale = ui.zoom() / (ui.font_zoom() > 0.0F ? ui.font_zoom() : 1.0F);

  ThemeChrome chrome = p.chrome;
  // Only the accent differs from the palette's chrome; border, fills and shade stay the theme's
  // own.
  chrome.accent = accent;
  ui.memory().put(CHROME_ID, chrome);
  ui.memory().put(COLORS_ID, ThemeColors{.text = p.text,
                                         .weak_text = with_alpha(p.text, 140),
                                         .warning = warning_colour(theme),
                                         .error = error_colour(theme),
                                         .hyperlink = p.hyperlink,
                                         .accent = accent,
                                         .window_fill = p.window_fill,
                                         .panel_fill = p.panel_fill,
                                         .faint = p.faint,
                                         .darkest = p.darkest,
                                         .light = p.light});
  // Must come before the earlier context is restored, or the outline would be filed under the
  // wrong key.
  control_outlines()[ImGui::GetCurrentContext()] = control_outline(theme);
  // With no earlier context, the one just themed stays current.
  if (previous != nullptr) ImGui::SetCurrentContext(previous);
}

Color control_outline() {
  const auto& outlines = control_outlines();
  // Looks up without inserting, so asking about a context that was never themed leaves no entry
  // behind.
  if (auto it = outlines.find(ImGui::GetCurrentContext()); it != outlines.end()) return it->second;
  return control_outline(InterfaceTheme::BlenderDark);
}

// The edges of empty check boxes and radio buttons, 3:1 on every fill of their theme; the words
// of trouble and caution, 4.5:1 (the base styles' pure red and orange fall short on some).
Color control_outline(InterfaceTheme theme) {
  constexpr std::array<Color, 4> OUTLINES{hex(0x8c8c8c), hex(0x8a93a8), hex(0x767676),
                                          hex(0xffffff)};
  // The remainder keeps the index inside the table: a value of 4 would read entry 0. The error and
  // warning colours do the same.
  return OUTLINES[static_cast<std::size_t>(theme) % OUTLINES.size()];
}
Color error_colour(InterfaceTheme theme) {
  constexpr std::array<Color, 4> ERRORS{hex(0xff7b72), hex(0xff7b72), hex(0xb71c1c), hex(0xff5050)};
  return ERRORS[static_cast<std::size_t>(theme) % ERRORS.size()];
}
Color warning_colour(InterfaceTheme theme) {
  constexpr std::array<Color, 4> WARNINGS{hex(0xff8f00), hex(0xff8f00), hex(0x8f4700),
                                          hex(0xffa000)};
  return WARNINGS[static_cast<std::size_t>(theme) % WARNINGS.size()];
}

ThemeChrome theme_chrome(const Context& ui) {
  // Returns a copy, so the caller's record does not change when another theme is applied later.
  if (const ThemeChrome* c = ui.memory().get<ThemeChrome>(CHROME_ID)) return *c;
  return PALETTES[0].chrome;
}

ThemeColors theme_colors(const Context& ui) {
  if (const ThemeColors* c = ui.memory().get<ThemeColors>(COLORS_ID)) return *c;
  const Palette& p = PALETTES[0];
  // The same fields as apply_theme stores for the first theme without an accent override; a field
  // added to ThemeColors has to be filled in both places.
  return ThemeColors{.text = p.text,
                     .weak_text = with_alpha(p.text, 140),
                     .warning = warning_colour(InterfaceTheme::BlenderDark),
                     .error = error_colour(InterfaceTheme::BlenderDark),
                     .hyperlink = p.hyperlink,
                     .accent = p.accent,
                     .window_fill = p.window_fill,
                     .panel_fill = p.panel_fill,
                     .faint = p.faint,
                     .darkest = p.darkest,
                     .light = false};
}

}  // namespace tavro::ui::toolkit
