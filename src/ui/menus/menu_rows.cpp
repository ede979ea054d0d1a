// Command rows and menu bodies, drawn through the toolkit's immediate-mode layer.
#include "ui/menus/menu_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/view.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::menus {

namespace {

using keymap::Action;
using Kind = keymap::MenuItem::Kind;

// Draws command rows and reports the clicked ones to the caller. items walks a menu's rows and
// recurses into named submenus, while area_submenu and orientation_submenu serve two bodies of
// their own; all three draw through command_row and append clicks to the caller's vector without
// running anything. Widths are measured with body_width before the rows are drawn, since a row
// spans the body it finds. focus_next_row leaves a request in the context's memory, which the next
// command_row takes up.
constexpr float SHORTCUT_GAP = 24.0F;
constexpr float CARD_WIDTH = 280.0F;

toolkit::Color style_color(toolkit::StyleColor col) {
  return toolkit::from_imgui(toolkit::color_u32(col));
}

std::optional<widgets::Icon> icon_of(Action action) {
  const auto name = keymap::icon_name(action);
  if (name.empty()) return std::nullopt;
  return widgets::icon_from_name(name);
}

// The opacity multiplied into a colour's four channels, rounded and clamped.
toolkit::Color with_opacity(toolkit::Color c, float opacity) { return toolkit::scaled(c, opacity); }

// Stays in the context's memory between the call that asks for focus and the row that answers; the
// row sets pending back to false, so one request moves the focus once.
struct FocusNextRow {
  bool pending = false;
};
toolkit::Id focus_row_id() { return toolkit::id_pair("menu rows", "focus next row"); }

float row_height() { return std::max(SLOT, toolkit::text_line_height()); }

// The width a row needs: slot, name, gap and shortcut.
float row_width(std::string_view name, const std::optional<std::string>& shortcut) {
  const toolkit::Style style = toolkit::style();
  const std::string n(name);
  // For a name 100 wide, keys 40 wide and an inner spacing of 4 this gives 14 + 4 + 100 + 24 + 40
  // = 182, or 118 without a shortcut.
  float w = SLOT + style.item_inner_spacing().x + toolkit::calc_text_size(n.c_str()).x;
  if (shortcut) w += SHORTCUT_GAP + toolkit::calc_text_size(shortcut->c_str()).x;
  return w;
}

}  // namespace

std::optional<std::string> row_shortcut(std::span<const keymap::KeyBinding> bindings, Action action,
                                        bool apple) {
  for (const auto& b : bindings) {
    // A binding without a chord is passed over, so a later binding of the same action can still
    // supply the text. The order of the bindings decides which keys are shown.
    if (b.action == action && b.chord) return keymap::binding_text(*b.chord, apple);
  }
  return std::nullopt;
}

void indent_past_slot() {
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos(toolkit::Vec2(at.x + submenu_indent(), at.y));
}

void focus_next_row(toolkit::Context& ui) { ui.memory().put(focus_row_id(), FocusNextRow{true}); }

void check_box(toolkit::Painter& painter, const toolkit::Rect& slot, bool checked, float opacity,
               toolkit::Color accent) {
  const toolkit::Vec2 c{(slot.min.x + slot.max.x) * 0.5F, (slot.min.y + slot.max.y) * 0.5F};
  // The box is 12 points wide around the slot's centre, which leaves one point free on each side
  // of a 14-point slot.
  const toolkit::Rect box{{c.x - 6, c.y - 6}, {c.x + 6, c.y + 6}};
  if (checked) {
    painter.rect_filled(box, 3, with_opacity(accent, opacity));
    const toolkit::Color white = with_opacity(toolkit::WHITE, opacity);
    // The two strokes share the point (c.x - 1, c.y + 2.5), the tick's lowest; move one end and
    // the other must follow, or the tick breaks apart.
    painter.line({c.x - 3.5F, c.y}, {c.x - 1, c.y + 2.5F}, 1.6F, white);
    painter.line({c.x - 1, c.y + 2.5F}, {c.x + 3.5F, c.y - 2.5F}, 1.6F, white);
  } else {
    painter.rect_filled(box, 3, with_opacity(style_color(toolkit::StyleColor::FrameBg), opacity));
    painter.rect_stroke(box, 3, 1, with_opacity(style_color(toolkit::StyleColor::Border), opacity));
  }
}

void quiet_heading(std::string_view text) {
  // A string view need not end in a zero, so it is copied before c_str is taken. The "%s" below
  // keeps a percent sign in a translation from being read as a format.
  const std::string t(text);
  toolkit::text_disabled("%s", t.c_str());
}

// Asks about the last item submitted, so call it straight after the control it describes, before
// another item takes that place.
void command_card(const RowContext& row, Action action, bool shortcut_line) {
  // The pointer's hover only: a row the keyboard moved to shows no card over the menu.
  if (!toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled) ||
      !toolkit::is_mouse_hovering_rect(toolkit::item_rect_min(), toolkit::item_rect_max()))
    return;
  command_card_now(row, action, shortcut_line);
}

void command_card_now(const RowContext& row, Action action, bool shortcut_line) {
  const auto lbl = keymap::label(action);
  toolkit::begin_tooltip();
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + CARD_WIDTH);
  // The strong font is pushed only when the context has one, and the same test guards the pop
  // below; the two must agree, or the font stack is left unbalanced.
  if (toolkit::Font* strong = row.ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
  toolkit::text_unformatted(lbl.name.c_str());
  if (row.ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
  if (!lbl.description.empty()) toolkit::text_unformatted(lbl.description.c_str());
  if (shortcut_line) {
    if (auto keys = row_shortcut(row.bindings, action, row.apple)) {
      const std::string line = i18n::tr("board-tooltip-shortcut", {{"keys", *keys}});
      toolkit::text_disabled("%s", line.c_str());
    }
  }
  toolkit::pop_text_wrap_pos();
  toolkit::end_tooltip();
}

float submenu_indent() {
  const toolkit::Style style = toolkit::style();
  // With an inner spacing of 4 and an item spacing of 7 the indent is 14 + 4 - 3 = 15, the half of
  // 7 being rounded down.
  return SLOT + style.item_inner_spacing().x - std::floor(style.item_spacing().x * 0.5F);
}

// The item itself is a selectable without visible text, which takes the click, hover and focus;
// icon, name and keys are painted over it afterwards. check holds no value for a command that has
// no mark, which differs from a mark that is off.
bool command_row(const RowContext& row, Action action, bool enabled, bool keep_open) {
  const auto lbl = keymap::label(action);
  const auto shortcut = row_shortcut(row.bindings, action, row.apple);
  const auto check = keymap::checked(row.state, action);
  const float h = row_height();

  // All rows share the label "##menu_row", so the action's number is what tells them apart. The
  // same action drawn twice in one id scope would get the same id twice.
  toolkit::push_id(static_cast<int>(action));
  if (!enabled) toolkit::begin_disabled();
  toolkit::SelectableFlags flags = toolkit::SelectableFlags::None;
  if (keep_open) flags |= toolkit::SelectableFlags::DontClosePopups;
  // The body's width was set before its rows (push_body, body_width): the row spans it.
  const bool clicked = toolkit::selectable("##menu_row", false, flags, toolkit::Vec2(0, h));
  const bool hovered = toolkit::is_item_hovered();
  toolkit::record_last_item(row.ui, toolkit::Role::MenuItem, lbl.name, true, enabled,
                            shortcut.value_or(""));
  if (check) {
    // The mark goes onto the node found under this item's id, so the item has to be recorded
    // first; when no node is found the mark is left out.
    if (toolkit::AccessNode* node = row.ui.access().find(toolkit::last_item_id()))
      node->checked = *check;
  }
  // The first row drawn after the request takes it, greyed or not. The focus is requested before
  // honour_focus_request runs, so this same row can answer it.
  if (auto* focus = row.ui.memory().get_mut<FocusNextRow>(focus_row_id());
      focus != nullptr && focus->pending) {
    focus->pending = false;
    row.ui.request_focus(toolkit::last_item_id());
  }
  toolkit::honour_focus_request(row.ui);

  // A row scrolled out of sight skips only the painting; its item, its record and the focus
  // handling above have already run.
  if (toolkit::is_item_visible()) {
    const toolkit::Vec2 a = toolkit::item_rect_min();
    const toolkit::Vec2 b = toolkit::item_rect_max();
    const float cy = (a.y + b.y) * 0.5F;
    const float opacity = enabled ? 1.0F : toolkit::style().disabled_alpha();
    // ImGui's plain hover test leaves out disabled items, so a greyed row keeps the text colour
    // under the pointer and does not turn white.
    const toolkit::Color text =
        hovered ? toolkit::WHITE
                : toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Text));
    const toolkit::Color accent = widgets::theme::chrome(row.ui).accent;
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), row.ui);
    const toolkit::Rect slot{{a.x, cy - SLOT * 0.5F}, {a.x + SLOT, cy + SLOT * 0.5F}};
    if (auto icon = icon_of(action)) {
      const toolkit::Rect inner{{slot.min.x + 1, slot.min.y + 1}, {slot.max.x - 1, slot.max.y - 1}};
      // A command with an icon gets no check box, so the accent colour on the icon is its mark.
      // The accent comes from the theme and not from the style, hence the opacity multiplied in
      // here.
      const toolkit::Color colour = check.value_or(false) ? with_opacity(accent, opacity) : text;
      widgets::icons::paint(painter, inner, *icon, colour, settings::LabelSequence::Upper,
                            widgets::widgets::icon_text_measure(row.ui));
    } else if (check) {
      check_box(painter, slot, *check, opacity, accent);
    }
    toolkit::DrawList list = toolkit::window_draw_list();
    const float ty = cy - toolkit::text_line_height() * 0.5F;
    const float tx = a.x + SLOT + toolkit::style().item_inner_spacing().x;
    list.add_text({tx, ty}, toolkit::to_imgui(text), lbl.name.c_str());
    if (shortcut) {
      // The keys are measured so that they end at the row's right edge, which lines up shortcuts
      // of different lengths.
      const float w = toolkit::calc_text_size(shortcut->c_str()).x;
      list.add_text({b.x - w, ty}, toolkit::to_imgui(text), shortcut->c_str());
    }
  }
  // Painting through the draw list submits no item, so the last item is still this row's
  // selectable when the card asks about it.
  command_card(row, action, false);
  if (!enabled) toolkit::end_disabled();
  toolkit::pop_id();
  return clicked && enabled;
}

// Separators and state submenus add nothing to the width, and no rows give 0. Callers take the
// larger of this and MENU_MIN_WIDTH: a widest row of 182 leaves the body at 230, one of 260 widens
// it.
float body_width(std::span<const keymap::MenuItem> rows,
                 std::span<const keymap::KeyBinding> bindings, bool apple) {
  float w = 0;
  for (const auto& item : rows) {
    if (item.kind == Kind::Command) {
      w = std::max(w, row_width(keymap::label(item.action).name,
                                row_shortcut(bindings, item.action, apple)));
    } else if (item.kind == Kind::Submenu) {
      w = std::max(w, row_width(keymap::submenu_title(item.title), std::nullopt));
    }
  }
  return w;
}

float body_width(std::span<const Action> actions, std::span<const keymap::KeyBinding> bindings,
                 bool apple) {
  float w = 0;
  for (Action a : actions) {
    w = std::max(w, row_width(keymap::label(a).name, row_shortcut(bindings, a, apple)));
  }
  return w;
}

void push_body(toolkit::Context& ui, float min_width) {
  const toolkit::Color accent = widgets::theme::chrome(ui).accent;
  const auto v = toolkit::to_imgui_vec(accent);
  const toolkit::Vec4 fill(v[0], v[1], v[2], v[3]);
  toolkit::push_style_color(toolkit::StyleColor::HeaderHovered, fill);
  toolkit::push_style_color(toolkit::StyleColor::HeaderActive, fill);
  // An item without height that only claims the width, so the menu window grows to min_width
  // before the first row is laid out.
  toolkit::dummy(toolkit::Vec2(min_width, 0));
}

// The count matches the two colours push_body pushes; another push there has to raise it, or that
// colour leaks into whatever is drawn next.
void pop_body() { toolkit::pop_style_color(2); }

void items(StateListScope& scope, std::span<const keymap::MenuItem> rows,
           std::vector<Action>& chosen) {
  const RowContext row{scope.ui, scope.state, scope.app.keymap().bindings, false};
  for (const auto& item : rows) {
    switch (item.kind) {
      case Kind::Command:
        if (command_row(row, item.action, keymap::enabled(scope.state, item.action),
                        item.action == Action::ToggleFixedSize)) {
          chosen.push_back(item.action);
        }
        break;
      case Kind::Separator:
        toolkit::separator();
        break;
      case Kind::Submenu: {
        // The id after ### is built from the title's number, for example "###submenu3" for number
        // 3, so it does not depend on the translated text.
        const std::string title = keymap::submenu_title(item.title) + "###submenu" +
                                  std::to_string(static_cast<int>(item.title));
        indent_past_slot();
        if (toolkit::begin_menu(title.c_str())) {
          push_body(scope.ui,
                    std::max(MENU_MIN_WIDTH, body_width(item.rows, row.bindings, row.apple)));
          // The same vector goes down with the recursion, so a click at any depth reaches the
          // outermost caller.
          items(scope, item.rows, chosen);
          pop_body();
          toolkit::end_menu();
        }
        break;
      }
      default:
        // The remaining kinds are state lists. One with a draw function draws its own submenu;
        // otherwise the title is shown greyed, and since a disabled begin_menu returns false, no
        // end_menu follows it.
        if (const StateList* list = state_list(item.kind); list != nullptr && list->draw) {
          list->draw(scope);
        } else {
          const std::string title = i18n::tr(state_list_title(item.kind));
          indent_past_slot();
          toolkit::begin_menu(title.c_str(), false);
        }
        break;
    }
  }
}

void area_submenu(const RowContext& row, bool shows_board, std::vector<Action>& chosen) {
  // Measured with Focus Mode on every area, so that the submenu keeps one width.
  const std::vector<keymap::MenuItem> widest = keymap::area_submenu_rows(true);
  // Only the width is claimed here, without push_body, so the highlight colours stay the caller's
  // and there is nothing to pop.
  toolkit::dummy(
      toolkit::Vec2(std::max(MENU_MIN_WIDTH, body_width(widest, row.bindings, row.apple)), 0));
  for (const keymap::MenuItem& item : keymap::area_submenu_rows(shows_board)) {
    // Whatever is not a command is drawn as a separator, so a submenu added to area_submenu_rows
    // would show up here as a plain line.
    if (item.kind != Kind::Command) {
      toolkit::separator();
      continue;
    }
    const Action a = item.action;
    if (command_row(row, a, keymap::enabled(row.state, a), a == Action::ToggleFixedSize))
      chosen.push_back(a);
  }
}

void orientation_submenu(const RowContext& row, bool turned, std::vector<Action>& chosen) {
  // Used for measuring alone; the rows are drawn one by one below, so a new row needs an entry in
  // both places.
  constexpr Action ROWS[] = {Action::RotateView, Action::FlipView, Action::ResetView};
  toolkit::dummy(
      toolkit::Vec2(std::max(MENU_MIN_WIDTH, body_width(ROWS, row.bindings, row.apple)), 0));
  // These rows do not ask keymap::enabled: rotating and flipping can run at any time, and Reset
  // View follows turned. All three keep the menu open, so the view can be changed in several
  // steps.
  if (command_row(row, Action::RotateView, true, true)) chosen.push_back(Action::RotateView);
  if (command_row(row, Action::FlipView, true, true)) chosen.push_back(Action::FlipView);
  toolkit::separator();
  if (command_row(row, Action::ResetView, turned, true)) chosen.push_back(Action::ResetView);
}

}  // namespace tavro::ui::menus
