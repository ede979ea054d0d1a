// The Keyboard Shortcuts window, drawn through the auxiliary window shell.
#include "ui/windows/shortcuts/shortcuts_window.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::shortcuts {

// Each cap is its text at 12 points times the zoom, with 5 points of padding at the sides and 2
// above and below. The returned width includes the 3-point gap after the last cap: at zoom 1 a
// single cap with text 20 wide has a box of 30 and returns 33. An empty list returns 0.
float paint_key_caps(toolkit::Context& ui, const std::vector<std::string>& caps, float left,
                     float centre_y) {
  toolkit::DrawList dl = toolkit::window_draw_list();
  toolkit::Font* font = toolkit::current_font();
  const float z = ui.zoom();
  const float size = 12.0F * z;
  float x = left;
  for (const auto& part : caps) {
    const toolkit::Vec2 t = toolkit::font_calc_text_size(font, size, FLT_MAX, 0.0F, part.c_str());
    const toolkit::Vec2 a{x, centre_y - (t.y + 4.0F * z) / 2};
    const toolkit::Vec2 b{x + t.x + 10.0F * z, a.y + t.y + 4.0F * z};
    dl.add_rect_filled(a, b, toolkit::packed_color(62, 62, 62, 255), 3.0F * z);
    dl.add_rect(a, b, toolkit::packed_color(96, 96, 96, 255), 3.0F * z);
    dl.add_text(font, size, {a.x + 5.0F * z, a.y + 2.0F * z},
                toolkit::packed_color(225, 225, 225, 255), part.c_str());
    x = b.x + 3.0F * z;
  }
  return x - left;
}

// Cuts at each '+' found from the second character of a part on. For "Ctrl++" the first search
// stops at index 4 and gives "Ctrl"; the next part starts at 5, finds no further '+' and gives
// "+". An empty text gives no caps.
std::vector<std::string> caps_of(std::string_view keys) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < keys.size()) {
    // A '+' that starts a part is the key itself ("Ctrl++").
    std::size_t plus = keys.find('+', start + 1);
    if (plus == std::string_view::npos) plus = keys.size();
    out.emplace_back(keys.substr(start, plus - start));
    start = plus + 1;
  }
  return out;
}

bool header(toolkit::Context& ui) {
  const std::string subtitle = i18n::tr("menu-shortcuts-subtitle");
  const std::string customize = i18n::tr(keymap::CUSTOMIZE_MESSAGE);
  toolkit::align_text_to_frame_padding();
  toolkit::weak_label(ui, subtitle);
  const toolkit::Style style = toolkit::style();
  // The button's width is worked out before it is drawn, since its left offset has to be known to
  // place it against the right edge.
  const float w = toolkit::calc_text_size(customize.c_str()).x + style.frame_padding().x * 2;
  toolkit::same_line(std::max(toolkit::content_region_max().x - w, toolkit::cursor_pos_x()));
  const bool clicked = toolkit::button(ui, customize);
  if (toolkit::is_item_hovered()) {
    const std::string hint = i18n::tr(keymap::CUSTOMIZE_HINT_MESSAGE);
    // The hint goes through "%s" because it is translated text: a percent sign in it must not be
    // read as a format.
    toolkit::set_tooltip("%s", hint.c_str());
  }
  return clicked;
}

void body(toolkit::Context& ui, const Content& content) {
  // One name column for every group, so the keys line up down the whole list.
  float name_width = 0;
  for (const auto& group : content.groups) {
    for (const auto& row : group.rows)
      name_width = std::max(name_width, toolkit::calc_text_size(row.name.c_str()).x);
  }
  name_width += toolkit::style().item_spacing().x * 2;
  int n = 0;
  for (const auto& group : content.groups) {
    if (toolkit::Font* strong = ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
    toolkit::text_unformatted(group.title.c_str());
    // Repeats the test made before the push, so that a missing Strong font leads to neither a push
    // nor a pop and the font stack stays balanced.
    if (ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
    // Every group's table is named "##grid"; the running number keeps their ids apart.
    toolkit::push_id(n++);
    if (toolkit::begin_table("##grid", 2)) {
      toolkit::table_setup_column("##name", toolkit::TableColumnFlags::WidthFixed, name_width);
      toolkit::table_setup_column("##keys", toolkit::TableColumnFlags::WidthStretch);
      for (const auto& row : group.rows) {
        toolkit::table_next_row();
        toolkit::table_next_column();
        toolkit::text_unformatted(row.name.c_str());
        toolkit::table_next_column();
        // Each of the command's keys as caps, the keys apart as the texts set them.
        const toolkit::Vec2 at = toolkit::cursor_screen_pos();
        const float h = toolkit::text_line_height();
        float x = at.x;
        std::string_view keys = row.keys;
        // For "Ctrl+Z   Ctrl+Y" the gap is at 6: the first pass paints "Ctrl+Z" and drops 9
        // characters, the second paints "Ctrl+Y" and stops. A row with no keys skips the loop.
        while (!keys.empty()) {
          const auto gap = keys.find("   ");
          x += paint_key_caps(ui, caps_of(keys.substr(0, gap)), x, at.y + h / 2);
          // Has to come before the prefix is removed: with no gap left, `gap + 3` would wrap round
          // to 2 and the loop would go on with the tail of keys already painted.
          if (gap == std::string_view::npos) break;
          keys.remove_prefix(gap + 3);
          x += 9.0F * ui.zoom();
        }
        // The caps are painted straight into the draw list, which takes up no room in the layout.
        // This item claims their width and the line's height, and is what the next call records.
        toolkit::dummy({x - at.x, h});
        toolkit::record_last_item(ui, toolkit::Role::Label, row.keys, false, true);
      }
      toolkit::end_table();
    }
    toolkit::pop_id();
    toolkit::dummy(toolkit::Vec2(0, GROUP_GAP));
  }
  if (content.escape_note) {
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::text_disabled("%s", content.escape_note->c_str());
    toolkit::pop_text_wrap_pos();
  }
}

bool content(toolkit::Context& ui, std::optional<Content>& slot, bool& ran) {
  if (!slot) return false;
  // The list moves to a local first, so the slot can be emptied at once while the drawing below
  // still has its rows.
  const Content list = std::move(*slot);
  slot.reset();
  const bool customize = header(ui);
  toolkit::separator();
  if (toolkit::begin_child("##shortcuts_body")) body(ui, list);
  toolkit::end_child();
  ran = true;
  return customize;
}

bool show(toolkit::Context& ui, bool& open, const keymap::Keymap& keymap,
          frame::Placement placement, bool claims_keyboard) {
  bool customize = false;
  frame::aux_window::show(
      ui, KEY, i18n::tr("menu-shortcuts-title"), {440, 520}, open, placement,
      [&](toolkit::Context& w) {
        // Built afresh from the keymap each time the callback runs, so a changed binding shows
        // without any cache to refresh. If the callback does not run, `customize` stays false.
        std::optional<Content> slot = content(keymap, false);
        bool ran = false;
        customize = content(w, slot, ran);
      },
      claims_keyboard);
  return customize;
}

namespace {
frame::Placement placement_of(app::core::WindowPlacement p) {
  switch (p) {
    case app::core::WindowPlacement::Centred:
      return frame::Placement::Kind::Centred;
    case app::core::WindowPlacement::CentredOnScreen:
      return frame::Placement::Kind::CentredOnScreen;
    case app::core::WindowPlacement::AtPoint:
      return frame::Placement::Kind::AtPoint;
  }
  // Reached by a placement that none of the cases name, since the switch has no default.
  return frame::Placement::Kind::Free;
}
}  // namespace

app::core::WindowResult draw(const window_kit::WindowCall& call) {
  app::core::WindowResult result;
  // Starts true on each call, and `show` may clear it. A click on Customize… sets the outcome but
  // does not by itself mark the window closed.
  bool open = true;
  if (show(call.ui, open, call.app.keymap(), placement_of(call.spec.placement),
           call.spec.claims_keyboard))
    result.outcome = app::core::window_outcome::CustomizeKeys{};
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::shortcuts
