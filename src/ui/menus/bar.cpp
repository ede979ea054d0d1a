// The menu bar: the nine menus from the constant tree, the command strip, and the keyboard's way
// into them.
#include "ui/menus/bar.h"

#include <string>
#include <vector>

#include "app/core/view.h"
#include "app/files/document.h"
#include "i18n/localizer.h"
#include "keymap/menu.h"
#include "ui/frame/key_chord.h"
#include "ui/frame/queries.h"
#include "ui/menus/bar_keys.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/menus/strip_layout.h"
#include "ui/status/engine_status.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widget_rules.h"
#include "ui/widgets/widgets.h"

namespace tavro::menus {

namespace {

using keymap::Action;

// A menu asked to open when the bar is next drawn.
struct OpenRequest {
  std::optional<std::uint8_t> menu;
  bool focus = true;
};

gui::Id request_id() { return gui::id_pair("menu_bar", "open request"); }
gui::Id alt_id() { return gui::id_pair("menu_bar", "alt tap"); }
gui::Id width_id() { return gui::id_pair(BAR_ID, BAR_ICONS_ID); }

std::string title_label(keymap::MenuId id) {
  return keymap::menu_title(id) + "###menu" + std::to_string(static_cast<int>(id));
}

// The access letter's character underlined under a title drawn at `at`.
void underline_title(gui::DrawList list, gui::Vec2 at, keymap::MenuId id) {
  const auto key = keymap::menu_access_key(id);
  if (!key) return;
  const auto runs = keymap::underline_runs(keymap::menu_title(id), *key);
  if (!runs) return;
  const float x0 = at.x + gui::calc_text_size(runs->before.c_str()).x;
  const float x1 = x0 + gui::calc_text_size(runs->underlined.c_str()).x;
  const float y = at.y + gui::current_font_size();
  list.add_line({x0, y}, {x1, y}, gui::color_u32(gui::StyleColor::Text), 1.0F);
}

void command_strip(gui::Context& ui, const RowContext& row, std::vector<Action>& chosen) {
  gui::push_style_var(gui::StyleVar::ItemSpacing, gui::Vec2(STRIP_SPACING, STRIP_SPACING));
  if (strip_shows_back_button(row.state)) {
    const std::string text = i18n::tr("menu-bar-back-to-analysis");
    const float pad = (STRIP_HEIGHT - gui::text_line_height()) * 0.5F;
    gui::push_style_var(gui::StyleVar::FramePadding,
                        gui::Vec2(gui::style().frame_padding().x, std::max(pad, 0.0F)));
    if (gui::button(ui, text)) chosen.push_back(Action::ModeAnalysis);
    gui::pop_style_var();
    command_card(row, Action::ModeAnalysis, true);
  } else {
    for (std::size_t i = 0; i < STRIP_COMMANDS.size(); ++i) {
      const Action a = STRIP_COMMANDS[i];
      if (i > 0) gui::same_line();
      const auto icon = panels::icon_from_name(keymap::icon_name(a));
      const bool enabled = keymap::enabled(row.state, a);
      if (!enabled) gui::begin_disabled();
      const auto r = panels::widgets::icon_toggle(ui, icon.value_or(panels::Icon::Clock),
                                                  keymap::label(a).name,
                                                  strip_selected(row.state, a), STRIP_HEIGHT);
      command_card(row, a, true);
      if (!enabled) gui::end_disabled();
      if (r.clicked && enabled) chosen.push_back(a);
    }
  }
  gui::pop_style_var();
}

// Places the strip in the bar's middle with the width its buttons take; one drawn wider or
// narrower than that lays the frame out once more with the drawn width.
void place_command_strip(gui::Context& ui, const RowContext& row, float bar_left, float bar_right,
                         float bar_top, float bar_bottom, std::vector<Action>& chosen) {
  const bool back = strip_shows_back_button(row.state);
  const float back_text =
      back ? gui::calc_text_size(i18n::tr("menu-bar-back-to-analysis").c_str()).x : 0.0F;
  const float expected = strip_width(back, back_text, gui::style().frame_padding().x);
  // What the buttons take changed (the first frame, the back button shown or gone, another
  // language): the strip is placed by that, not by what an earlier frame drew.
  const gui::Id expected_id = gui::id_pair(BAR_ID, "strip expected");
  if (strip_width_changed(ui.memory().copy<float>(expected_id).value_or(0.0F), expected)) {
    ui.memory().put(expected_id, expected);
    ui.memory().put(width_id(), expected);
  }
  const float remembered = ui.memory().copy<float>(width_id()).value_or(0.0F);
  const float after_titles = gui::cursor_screen_pos().x;
  const float left = strip_left(bar_left, bar_right, after_titles, remembered);
  const float top = (bar_top + bar_bottom) * 0.5F - STRIP_HEIGHT * 0.5F;
  gui::set_cursor_screen_pos(gui::Vec2(left, top));
  gui::begin_group();
  command_strip(ui, row, chosen);
  gui::end_group();
  const float drawn = gui::item_rect_size().x;
  if (strip_width_changed(remembered, drawn)) {
    ui.memory().put(width_id(), drawn);
    ui.request_discard("the bar's icons changed width");
  }
}

// The document's title at the bar's right end, in the weak text colour, cut with "…" to the room
// the strip leaves; nothing when there is no room.
void bar_title(const std::string& title, float strip_right, float bar_right, float bar_top,
               float bar_bottom, float zoom) {
  if (title.empty()) return;
  const float gap = gui::style().item_spacing().x * 2;
  const float right = bar_right - BAR_TITLE_MARGIN * zoom;
  const float room = right - (strip_right + gap);
  if (!(room >= gui::current_font_size())) return;
  gui::Font* font = gui::current_font();
  const float size = gui::current_font_size();
  const auto fit = [font, size](std::string_view text, float width) {
    const char* stop = nullptr;
    const gui::Vec2 used = gui::font_calc_text_size(font, size, width, 0.0F, text.data(),
                                                    text.data() + text.size(), &stop);
    return panels::widgets::Fit{static_cast<std::size_t>(stop - text.data()), used.x};
  };
  const std::string line = panels::widgets::cell_line(title, room, fit);
  if (line.empty()) return;
  const float width = gui::calc_text_size(line.c_str()).x;
  const gui::Vec2 at{right - width, (bar_top + bar_bottom) * 0.5F - gui::text_line_height() * 0.5F};
  gui::window_draw_list().add_text(at, gui::color_u32(gui::StyleColor::TextDisabled), line.c_str());
}

}  // namespace

bool open_menu(gui::Context& ui, std::size_t index, bool focus_first_row) {
  if (index >= keymap::MENU_COUNT || !shell::menu_bar::stored_rect(ui)) return false;
  ui.memory().put(request_id(), OpenRequest{static_cast<std::uint8_t>(index), focus_first_row});
  return true;
}

bool menu_may_show(const gui::Context& ui) {
  if (ui.popup_open()) return true;
  if (const auto* r = ui.memory().get<OpenRequest>(request_id()); r != nullptr && r->menu)
    return true;
  const auto rect = shell::menu_bar::stored_rect(ui);
  const auto pointer = ui.input().pointer();
  return rect && pointer && rect->contains(*pointer);
}

void bar_keys(gui::Context& ui, const app::View& app, bool focus_mode) {
  auto& tap = ui.memory().get_or_insert<shell::input::AltTapState>(alt_id());
  const bool alone_alt = shell::input::alt_tapped(ui, tap);
  if (focus_mode) return;
  const auto& bindings = app.keymap().bindings;
  // This frame's key presses as chords, with where they sit in the input.
  std::vector<keymap::KeyChord> presses;
  std::vector<std::size_t> at;
  const auto& events = ui.input().events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto* k = std::get_if<gui::KeyEvent>(&events[i]);
    if (k == nullptr || !k->pressed) continue;
    if (auto chord = shell::key_chord(*k)) {
      presses.push_back(*chord);
      at.push_back(i);
    }
  }
  BarKeys keys;
  keys.focus_mode = focus_mode;
  keys.popup_open = ui.popup_open();
  std::vector<std::size_t> taken;
  if (auto press = find_access_press(presses, bindings)) {
    keys.menu = press->menu;
    taken.push_back(at[press->press]);
  } else if (!f10_taken(bindings)) {
    for (std::size_t i = 0; i < presses.size(); ++i) {
      if (is_menu_key_press(presses[i])) {
        keys.alone = true;
        taken.push_back(at[i]);
        break;
      }
    }
  }
  keys.alone = keys.alone || alone_alt;
  if (!taken.empty()) ui.input().remove_at(taken);
  const BarKeyAction act = bar_key_decision(keys);
  if (act.kind == BarKeyAction::Kind::Open) {
    (void)open_menu(ui, act.menu);
  } else if (act.kind == BarKeyAction::Kind::CloseAll) {
    gui::close_popups();
  }
}

void draw_bar(gui::Context& ui, const app::View& app, const keymap::CommandState& state,
              MenuBarOutput& out) {
  if (!gui::begin_menu_bar()) return;
  const gui::Vec2 win = gui::window_pos();
  const float bar_left = win.x;
  const float bar_right = win.x + gui::window_width();
  const float bar_top = win.y;
  const float bar_bottom = win.y + gui::frame_height();
  const bool show_letters = gui::io().key_alt();

  OpenRequest request = ui.memory().copy<OpenRequest>(request_id()).value_or(OpenRequest{});
  ui.memory().put(request_id(), OpenRequest{});
  StateListScope scope{ui, app, state, out};
  gui::DrawList bar_list = gui::window_draw_list();
  for (const auto& menu : keymap::MENUS) {
    const std::string label = title_label(menu.id);
    const auto index = static_cast<std::uint8_t>(menu.id);
    if (request.menu == index) {
      gui::open_popup(label.c_str());
      if (request.focus) focus_next_row(ui);
    }
    const gui::Vec2 at = gui::cursor_screen_pos();
    const float half_spacing =
        static_cast<float>(static_cast<int>(gui::style().item_spacing().x * 0.5F));
    const bool open = gui::begin_menu(label.c_str());
    if (show_letters) underline_title(bar_list, gui::Vec2(at.x + half_spacing, at.y), menu.id);
    if (!open) continue;
    const auto& bindings = app.keymap().bindings;
    push_body(ui, std::max(MENU_MIN_WIDTH, body_width(menu.rows, bindings, false)));
    items(scope, menu.rows, out.commands);
    pop_body();
    gui::end_menu();
  }
  const RowContext row{ui, state, app.keymap().bindings, false};
  const float bar_end = bar_right - status::BAR_END_WIDTH * ui.zoom();
  place_command_strip(ui, row, bar_left, bar_end, bar_top, bar_bottom, out.commands);
  const float strip_right = gui::item_rect_max().x;
  const auto& doc = app.document();
  bar_title(files::bar_title(doc, doc.modified), strip_right, bar_end, bar_top, bar_bottom,
            ui.zoom());
  gui::end_menu_bar();
  shell::gui_memory::put_rect(ui, gui::id(shell::menu_bar::RECT_ID),
                              gui::Rect{{bar_left, bar_top}, {bar_right, bar_bottom}});
}

void apply_output(const app::View& app, app::CommandSink& sink, const MenuBarOutput& out) {
  for (const auto& list : state_lists()) {
    if (list.apply != nullptr) list.apply(app, out, sink);
  }
  for (Action a : out.commands) sink.push(app::command::Perform{a});
}

}  // namespace tavro::menus
