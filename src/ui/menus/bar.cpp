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

namespace tavro::ui::menus {

namespace {

using keymap::Action;

// A menu asked to open when the bar is next drawn.
struct OpenRequest {
  // The menu's position in the bar, equal to its MenuId as an integer; none means nothing is asked
  // for, which is also what draw_bar leaves behind once it has read a request.
  std::optional<std::uint8_t> menu;
  bool focus = true;
};

// The memory slot through which open_menu hands its request to the next draw_bar; menu_may_show
// peeks at it without taking it.
toolkit::Id request_id() { return toolkit::id_pair("menu_bar", "open request"); }
toolkit::Id alt_id() { return toolkit::id_pair("menu_bar", "alt tap"); }
toolkit::Id width_id() { return toolkit::id_pair(BAR_ID, BAR_ICONS_ID); }

// The visible title followed by an id part built from the menu's number alone, such as "###menu0"
// for File, so that part stays the same when the title is translated. open_popup, scoped_id and
// begin_menu must all get this same string to mean the same menu.
std::string title_label(keymap::MenuId id) {
  return keymap::menu_title(id) + "###menu" + std::to_string(static_cast<int>(id));
}

// The access letter's character underlined under a title drawn at `at`.
void underline_title(toolkit::DrawList list, toolkit::Vec2 at, keymap::MenuId id) {
  const auto key = keymap::menu_access_key(id);
  if (!key) return;
  const auto runs = keymap::underline_runs(keymap::menu_title(id), *key);
  if (!runs) return;
  // The line spans just the access letter: with `at.x` 100, 12 points of text before the letter
  // and a letter 8 wide, it runs from 112 to 120, one font size below the title's top.
  const float x0 = at.x + toolkit::calc_text_size(runs->before.c_str()).x;
  const float x1 = x0 + toolkit::calc_text_size(runs->underlined.c_str()).x;
  const float y = at.y + toolkit::current_font_size();
  list.add_line({x0, y}, {x1, y}, toolkit::color_u32(toolkit::StyleColor::Text), 1.0F);
}

// Draws either the single button back to analysis or the row of strip commands, never both, and
// appends what was clicked to `chosen`; nothing is carried out here.
void command_strip(toolkit::Context& ui, const RowContext& row, std::vector<Action>& chosen) {
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          toolkit::Vec2(STRIP_SPACING, STRIP_SPACING));
  if (strip_shows_back_button(row.state)) {
    const std::string text = i18n::tr("menu-bar-back-to-analysis");
    // Splits the height left over by the text line above and below it, so that the button is as
    // tall as the strip: a 16-point line in a 24-point strip would get 4 on each side. A text line
    // taller than the strip gives a negative pad, which is raised to 0 below.
    const float pad = (STRIP_HEIGHT - toolkit::text_line_height()) * 0.5F;
    toolkit::push_style_var(toolkit::StyleVar::FramePadding,
                            toolkit::Vec2(toolkit::style().frame_padding().x, std::max(pad, 0.0F)));
    if (toolkit::button(ui, text)) chosen.push_back(Action::ModeAnalysis);
    toolkit::pop_style_var();
    command_card(row, Action::ModeAnalysis, true);
  } else {
    for (std::size_t i = 0; i < STRIP_COMMANDS.size(); ++i) {
      const Action a = STRIP_COMMANDS[i];
      if (i > 0) toolkit::same_line();
      const auto icon = widgets::icon_from_name(keymap::icon_name(a));
      const bool enabled = keymap::enabled(row.state, a);
      // `enabled` is worked out once and guards both the begin and the end, so the pair stays
      // balanced; the card is drawn inside it too.
      if (!enabled) toolkit::begin_disabled();
      // A command whose icon name matches no icon gets the clock, so the strip still has a button
      // for it.
      const auto r = widgets::widgets::icon_toggle(ui, icon.value_or(widgets::Icon::Clock),
                                                   keymap::label(a).name,
                                                   strip_selected(row.state, a), STRIP_HEIGHT);
      command_card(row, a, true);
      if (!enabled) toolkit::end_disabled();
      if (r.clicked && enabled) chosen.push_back(a);
    }
  }
  toolkit::pop_style_var();
}

// Places the strip in the bar's middle with the width it was last drawn with (none on the first
// frame: 0); one drawn wider or narrower than that lays the frame out once more with the drawn
// width, so that the frame shown has it centred.
void place_command_strip(toolkit::Context& ui, const RowContext& row, float bar_left,
                         float bar_right, float bar_top, float bar_bottom,
                         std::vector<Action>& chosen) {
  const float remembered = ui.memory().copy<float>(width_id()).value_or(0.0F);
  // The cursor stands just after the last title here, which is why the menus have to be drawn
  // before the strip is placed.
  const float after_titles = toolkit::cursor_screen_pos().x;
  const float left = strip_left(bar_left, bar_right, after_titles, remembered);
  const float top = (bar_top + bar_bottom) * 0.5F - STRIP_HEIGHT * 0.5F;
  toolkit::set_cursor_screen_pos(toolkit::Vec2(left, top));
  // The group turns the whole strip into one item: its size is the drawn width read below, and
  // draw_bar reads the same item's right edge to place the document title.
  toolkit::begin_group();
  command_strip(ui, row, chosen);
  toolkit::end_group();
  const float drawn = toolkit::item_rect_size().x;
  if (strip_width_changed(remembered, drawn)) {
    // The width is stored before the new layout is asked for, so the repeated pass starts from the
    // drawn width and, if the strip comes out the same, asks for no further one.
    ui.memory().put(width_id(), drawn);
    ui.request_discard("the bar's icons changed width");
  }
}

// The document's title at the bar's right end, in the weak text colour, cut with "…" to the room
// the strip leaves; nothing when there is no room.
void bar_title(const std::string& title, float strip_right, float bar_right, float bar_top,
               float bar_bottom, float zoom) {
  if (title.empty()) return;
  const float gap = toolkit::style().item_spacing().x * 2;
  const float right = bar_right - BAR_TITLE_MARGIN * zoom;
  // With the bar ending at 1000, zoom 1, the strip ending at 700 and an item spacing of 8, the
  // title may end at 990 and has 990 - 716 = 274 points.
  const float room = right - (strip_right + gap);
  // Less room than one font size shows nothing; written as a negated comparison, the test also
  // returns when the room is not a number.
  if (!(room >= toolkit::current_font_size())) return;
  toolkit::Font* font = toolkit::current_font();
  const float size = toolkit::current_font_size();
  // Tells cell_line how many bytes of a text fit in a width and how wide they are; the toolkit
  // sets `stop` to the first character that no longer fits.
  const auto fit = [font, size](std::string_view text, float width) {
    const char* stop = nullptr;
    const toolkit::Vec2 used = toolkit::font_calc_text_size(font, size, width, 0.0F, text.data(),
                                                            text.data() + text.size(), &stop);
    return widgets::widgets::Fit{static_cast<std::size_t>(stop - text.data()), used.x};
  };
  const std::string line = widgets::widgets::cell_line(title, room, fit);
  if (line.empty()) return;
  const float width = toolkit::calc_text_size(line.c_str()).x;
  const toolkit::Vec2 at{right - width,
                         (bar_top + bar_bottom) * 0.5F - toolkit::text_line_height() * 0.5F};
  toolkit::window_draw_list().add_text(at, toolkit::color_u32(toolkit::StyleColor::TextDisabled),
                                       line.c_str());
}

}  // namespace

bool open_menu(toolkit::Context& ui, std::size_t index, bool focus_first_row) {
  if (index >= keymap::MENU_COUNT || !frame::menu_bar::stored_rect(ui)) return false;
  // Only records the wish: nothing opens until draw_bar reads it, and a second call before then
  // replaces the first.
  ui.memory().put(request_id(), OpenRequest{static_cast<std::uint8_t>(index), focus_first_row});
  return true;
}

bool menu_may_show(const toolkit::Context& ui) {
  if (ui.popup_open()) return true;
  // The slot usually holds an emptied request after a bar was drawn, so finding one is not enough:
  // its menu must be set as well.
  if (const auto* r = ui.memory().get<OpenRequest>(request_id()); r != nullptr && r->menu)
    return true;
  const auto rect = frame::menu_bar::stored_rect(ui);
  const auto pointer = ui.input().pointer();
  return rect && pointer && rect->contains(*pointer);
}

void bar_keys(toolkit::Context& ui, const app::core::View& app, bool focus_mode) {
  auto& tap = ui.memory().get_or_insert<frame::input::AltTapState>(alt_id());
  // Runs before the Focus Mode return, so the tap state kept between frames goes on following the
  // input while the bar is hidden.
  const bool alone_alt = frame::input::alt_tapped(ui, tap);
  if (focus_mode) return;
  const auto& bindings = app.keymap().bindings;
  // This frame's key presses as chords, with where they sit in the input.
  std::vector<keymap::KeyChord> presses;
  // Parallel to `presses`: presses[i] came from events[at[i]]. With a pointer move, A pressed, A
  // released and F10 pressed, `at` is 1 and 3.
  std::vector<std::size_t> at;
  const auto& events = ui.input().events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&events[i]);
    if (k == nullptr || !k->pressed) continue;
    if (auto chord = frame::key_chord(*k)) {
      presses.push_back(*chord);
      at.push_back(i);
    }
  }
  BarKeys keys;
  keys.focus_mode = focus_mode;
  keys.popup_open = ui.popup_open();
  std::vector<std::size_t> taken;
  // An access key wins over F10 in the same frame, and only the press that was used is taken. An
  // F10 that a binding claims stays in the input.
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
  // All positions refer to the event list as it was read, so removal waits until the search is
  // over.
  if (!taken.empty()) ui.input().remove_at(taken);
  const BarKeyAction act = bar_key_decision(keys);
  if (act.kind == BarKeyAction::Kind::Open) {
    (void)open_menu(ui, act.menu);
  } else if (act.kind == BarKeyAction::Kind::CloseAll) {
    toolkit::close_popups();
  }
}

void draw_bar(toolkit::Context& ui, const app::core::View& app, const keymap::CommandState& state,
              MenuBarOutput& out) {
  // Returning here leaves a pending request and the stored bar rectangle untouched, so the request
  // still waits for the next bar that is drawn.
  if (!toolkit::begin_menu_bar()) return;
  const toolkit::Vec2 win = toolkit::window_pos();
  const float bar_left = win.x;
  const float bar_right = win.x + toolkit::window_width();
  const float bar_top = win.y;
  const float bar_bottom = win.y + toolkit::frame_height();
  const bool show_letters = toolkit::io().key_alt();

  OpenRequest request = ui.memory().copy<OpenRequest>(request_id()).value_or(OpenRequest{});
  // Emptied before the menus are drawn, so a request is served once, while one made inside the
  // loop by a screen reader's action survives until the next bar.
  ui.memory().put(request_id(), OpenRequest{});
  StateListScope scope{ui, app, state, out};
  toolkit::DrawList bar_list = toolkit::window_draw_list();
  // For screen readers: the bar, its titles (each a button that opens its menu, open or not) and
  // an open menu's rows.
  const toolkit::Id bar_id = toolkit::id(toolkit::Context::background_layer(), "menu_bar");
  toolkit::AccessNode bar =
      toolkit::make_node(bar_id, toolkit::Role::Group, i18n::tr("menu-bar-name"), {},
                         {{bar_left, bar_top}, {bar_right, bar_bottom}});
  ui.access().add(std::move(bar));
  for (const auto& menu : keymap::MENUS) {
    const std::string label = title_label(menu.id);
    const auto index = static_cast<std::uint8_t>(menu.id);
    if (request.menu == index) {
      // Has to come before begin_menu with the same label, so that the menu opens in this very
      // pass.
      toolkit::open_popup(label.c_str());
      if (request.focus) focus_next_row(ui);
    }
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    // Half the item spacing cut to a whole number, 9 giving 4: the title's text starts that far
    // right of `at`, so both the underline and the accessible bounds count it in.
    const float half_spacing =
        static_cast<float>(static_cast<int>(toolkit::style().item_spacing().x * 0.5F));
    // The id the title's item has in the bar.
    const toolkit::Id title_id = toolkit::scoped_id(label.c_str());
    const std::string title = keymap::menu_title(menu.id);
    const bool open = toolkit::begin_menu(label.c_str());
    if (show_letters) underline_title(bar_list, toolkit::Vec2(at.x + half_spacing, at.y), menu.id);
    toolkit::AccessNode node = toolkit::make_node(
        title_id, toolkit::Role::Button, title, {},
        {at, {at.x + toolkit::calc_text_size(title.c_str()).x + 2 * half_spacing, bar_bottom}});
    node.parent = bar_id;
    node.expanded = open;
    node.opens_list_popup = true;
    ui.access().add(std::move(node));
    // A reader's default action opens the menu, as Alt and its letter do.
    if (!open && ui.access().default_action_asked(title_id)) (void)open_menu(ui, index, true);
    // Everything below belongs to an open menu; end_menu is called only when begin_menu returned
    // true.
    if (!open) continue;
    const auto& bindings = app.keymap().bindings;
    push_body(ui, std::max(MENU_MIN_WIDTH, body_width(menu.rows, bindings, false)));
    // Nodes added while the rows are drawn hang under this title; the pop must follow before the
    // next title.
    ui.access().push_parent(title_id);
    items(scope, menu.rows, out.commands);
    ui.access().pop_parent();
    pop_body();
    toolkit::end_menu();
  }
  const RowContext row{ui, state, app.keymap().bindings, false};
  // Keeps the strip and the title clear of the room at the right end; the rectangle stored at the
  // end still covers the full width.
  const float bar_end = bar_right - status::BAR_END_WIDTH * ui.zoom();
  place_command_strip(ui, row, bar_left, bar_end, bar_top, bar_bottom, out.commands);
  // Must be read right after the strip is placed, while its group is still the last item.
  const float strip_right = toolkit::item_rect_max().x;
  const auto& doc = app.document();
  bar_title(app::files::bar_title(doc, doc.modified), strip_right, bar_end, bar_top, bar_bottom,
            ui.zoom());
  toolkit::end_menu_bar();
  // open_menu refuses until a rectangle is stored, and menu_may_show tests the pointer against it,
  // so both work with the last bar drawn.
  frame::gui_memory::put_rect(ui, toolkit::id(frame::menu_bar::RECT_ID),
                              toolkit::Rect{{bar_left, bar_top}, {bar_right, bar_bottom}});
}

void apply_output(const app::core::View& app, app::core::CommandSink& sink,
                  const MenuBarOutput& out) {
  for (const auto& list : state_lists()) {
    // A list without an apply function has nothing to hand over and is skipped.
    if (list.apply != nullptr) list.apply(app, out, sink);
  }
  for (Action a : out.commands) sink.push(app::core::command::Perform{a});
}

}  // namespace tavro::ui::menus
