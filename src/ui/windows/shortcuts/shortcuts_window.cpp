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

namespace tavro::shortcuts_window {

float paint_key_caps(gui::Context& ui, const std::vector<std::string>& caps, float left,
                     float centre_y) {
  gui::DrawList dl = gui::window_draw_list();
  gui::Font* font = gui::current_font();
  const float z = ui.zoom();
  const float size = 12.0F * z;
  float x = left;
  for (const auto& part : caps) {
    const gui::Vec2 t = gui::font_calc_text_size(font, size, FLT_MAX, 0.0F, part.c_str());
    const gui::Vec2 a{x, centre_y - (t.y + 4.0F * z) / 2};
    const gui::Vec2 b{x + t.x + 10.0F * z, a.y + t.y + 4.0F * z};
    dl.add_rect_filled(a, b, gui::packed_color(62, 62, 62, 255), 3.0F * z);
    dl.add_rect(a, b, gui::packed_color(96, 96, 96, 255), 3.0F * z);
    dl.add_text(font, size, {a.x + 5.0F * z, a.y + 2.0F * z}, gui::packed_color(225, 225, 225, 255),
                part.c_str());
    x = b.x + 3.0F * z;
  }
  return x - left;
}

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

bool header(gui::Context& ui) {
  const std::string subtitle = i18n::tr("menu-shortcuts-subtitle");
  const std::string customize = i18n::tr(keymap::CUSTOMIZE_MESSAGE);
  gui::align_text_to_frame_padding();
  gui::label(ui, subtitle);
  const gui::Style style = gui::style();
  const float w = gui::calc_text_size(customize.c_str()).x + style.frame_padding().x * 2;
  gui::same_line(std::max(gui::content_region_max().x - w, gui::cursor_pos_x()));
  const bool clicked = gui::button(ui, customize);
  if (gui::is_item_hovered()) {
    const std::string hint = i18n::tr(keymap::CUSTOMIZE_HINT_MESSAGE);
    gui::set_tooltip("%s", hint.c_str());
  }
  return clicked;
}

void body(gui::Context& ui, const Content& content) {
  // One name column for every group, so the keys line up down the whole list.
  float name_width = 0;
  for (const auto& group : content.groups) {
    for (const auto& row : group.rows)
      name_width = std::max(name_width, gui::calc_text_size(row.name.c_str()).x);
  }
  name_width += gui::style().item_spacing().x * 2;
  int n = 0;
  for (const auto& group : content.groups) {
    if (gui::Font* strong = ui.font(gui::FontRole::Strong)) gui::push_font(strong);
    gui::text_unformatted(group.title.c_str());
    if (ui.font(gui::FontRole::Strong) != nullptr) gui::pop_font();
    gui::push_id(n++);
    if (gui::begin_table("##grid", 2)) {
      gui::table_setup_column("##name", gui::TableColumnFlags::WidthFixed, name_width);
      gui::table_setup_column("##keys", gui::TableColumnFlags::WidthStretch);
      for (const auto& row : group.rows) {
        gui::table_next_row();
        gui::table_next_column();
        gui::text_unformatted(row.name.c_str());
        gui::table_next_column();
        // Each of the command's keys as caps, the keys apart as the texts set them.
        const gui::Vec2 at = gui::cursor_screen_pos();
        const float h = gui::text_line_height();
        float x = at.x;
        std::string_view keys = row.keys;
        while (!keys.empty()) {
          const auto gap = keys.find("   ");
          x += paint_key_caps(ui, caps_of(keys.substr(0, gap)), x, at.y + h / 2);
          if (gap == std::string_view::npos) break;
          keys.remove_prefix(gap + 3);
          x += 9.0F * ui.zoom();
        }
        gui::dummy({x - at.x, h});
        gui::record_last_item(ui, gui::Role::Label, row.keys, false, true);
      }
      gui::end_table();
    }
    gui::pop_id();
    gui::dummy(gui::Vec2(0, GROUP_GAP));
  }
  if (content.escape_note) {
    gui::push_text_wrap_pos(0.0F);
    gui::text_disabled("%s", content.escape_note->c_str());
    gui::pop_text_wrap_pos();
  }
}

bool content(gui::Context& ui, std::optional<Content>& slot, bool& ran) {
  if (!slot) return false;
  const Content list = std::move(*slot);
  slot.reset();
  const bool customize = header(ui);
  gui::separator();
  if (gui::begin_child("##shortcuts_body")) body(ui, list);
  gui::end_child();
  ran = true;
  return customize;
}

bool show(gui::Context& ui, bool& open, const keymap::Keymap& keymap, shell::Placement placement,
          bool claims_keyboard) {
  bool customize = false;
  shell::aux_window::show(
      ui, KEY, i18n::tr("menu-shortcuts-title"), {440, 520}, open, placement,
      [&](gui::Context& w) {
        std::optional<Content> slot = content(keymap, false);
        bool ran = false;
        customize = content(w, slot, ran);
      },
      claims_keyboard);
  return customize;
}

namespace {
shell::Placement placement_of(app::WindowPlacement p) {
  switch (p) {
    case app::WindowPlacement::Centred:
      return shell::Placement::Kind::Centred;
    case app::WindowPlacement::CentredOnScreen:
      return shell::Placement::Kind::CentredOnScreen;
    case app::WindowPlacement::AtPoint:
      return shell::Placement::Kind::AtPoint;
  }
  return shell::Placement::Kind::Free;
}
}  // namespace

app::WindowResult draw(const windows::WindowCall& call) {
  app::WindowResult result;
  bool open = true;
  if (show(call.ui, open, call.app.keymap(), placement_of(call.spec.placement),
           call.spec.claims_keyboard))
    result.outcome = app::window_outcome::CustomizeKeys{};
  result.closed = !open;
  return result;
}

}  // namespace tavro::shortcuts_window
