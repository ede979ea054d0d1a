// The tool shelf drawn with the toolkit.
#include "ui/panels/tools/shelf.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "app/board/board_tools.h"
#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/panels/tools/rules.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/color_picker.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::tools {
namespace {
using K = ShelfItem::Kind;

// Buttons are square at this size, and separator() takes the same width, so its line stays under
// the first column however many columns the shelf has.
constexpr float BUTTON = 30.0F;
constexpr float TOOLTIP_WIDTH = 280.0F;

// The name in bold (the tooltip's first line), the description (a message id, worded only when
// the tooltip shows) under it, and a faint shortcut line when one is given.
void rich_tooltip(const toolkit::Context& ui, const std::string& name, std::string_view description,
                  const std::optional<std::string>& keys) {
  // The hover test asks about the item drawn last, so a caller must call this before it adds
  // another item. A disabled item still gets its tooltip, and nothing is translated until this
  // test passes.
  if (ui.modal_open() || !toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    return;
  toolkit::begin_tooltip();
  toolkit::push_text_wrap_pos(TOOLTIP_WIDTH);
  toolkit::text_unformatted(name.c_str());
  toolkit::text_unformatted(i18n::tr(description).c_str());
  if (keys) {
    const std::string line = i18n::tr("board-tooltip-shortcut", {{"keys", *keys}});
    // Translated text goes in as an argument of "%s", so a percent sign in it is not read as a
    // format.
    toolkit::text_disabled("%s", line.c_str());
  }
  toolkit::pop_text_wrap_pos();
  toolkit::end_tooltip();
}

// Draws a rule between groups. The cursor is read before dummy() moves it: the dummy takes 30 by 9
// points in the layout, and the line runs across its middle from x 6 to x 24.
void separator() {
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::dummy({BUTTON, 9.0F});
  toolkit::window_draw_list().add_line({at.x + 6.0F, at.y + 4.5F},
                                       {at.x + BUTTON - 6.0F, at.y + 4.5F},
                                       toolkit::packed_color(0x46, 0x46, 0x46, 0xFF), 1.0F);
}

// Tells whether a button looks pressed. A tool is lit while it is in hand, and of the commands
// just Region and ExcludeRegion can light, from the board's interaction. A transform acts once and
// has no state to show.
bool lit(const ShelfItem& item, const ShelfInput& in) {
  switch (item.kind) {
    case K::Tool:
      return item.tool == in.in_hand;
    case K::Command:
      return (item.action == keymap::Action::Region &&
              in.interaction == app::board::BoardInteraction::Region) ||
             (item.action == keymap::Action::ExcludeRegion &&
              in.interaction == app::board::BoardInteraction::Exclude);
    case K::Transform:
      return false;
  }
  return false;
}

// The Label button's menu: one row per sequence, the one in force marked.
std::optional<settings::LabelSequence> label_sequence_menu(toolkit::Context& ui,
                                                           settings::LabelSequence in_force) {
  static constexpr std::pair<settings::LabelSequence, std::string_view> ROWS[] = {
      {settings::LabelSequence::Upper, "settings-display-labels-upper"},
      {settings::LabelSequence::Lower, "settings-display-labels-lower"},
      {settings::LabelSequence::Iroha, "settings-display-labels-iroha"},
      {settings::LabelSequence::Hangul, "settings-display-labels-hangul"},
      {settings::LabelSequence::Numbers, "settings-display-labels-numbers"},
  };
  // Stays empty until another sequence is picked. Clicking the one in force closes the menu but
  // reports nothing, so the caller sees no change to store.
  std::optional<settings::LabelSequence> chosen;
  menus::push_body(ui, 180);
  for (const auto& [sequence, id] : ROWS) {
    // The sequence's own number is the row's id, so rows stay distinct even if two translations
    // read the same.
    toolkit::push_id(static_cast<int>(sequence));
    const auto r = widgets::widgets::menu_radio(ui, i18n::tr(id), sequence == in_force);
    toolkit::pop_id();
    if (r.clicked) {
      if (sequence != in_force) chosen = sequence;
      toolkit::close_current_popup();
    }
  }
  menus::pop_body();
  return chosen;
}

// Draws one button and writes what its click asks for into the outcome; nothing is carried out
// here. The tooltip and popup steps follow the toggle directly because they depend on the item
// just drawn.
void button(toolkit::Context& ui, const ShelfItem& item, const ShelfInput& in, ShelfOutcome& out) {
  const std::string& name = item_name(item);
  const auto r =
      widgets::widgets::icon_toggle(ui, item.icon, name, lit(item, in), BUTTON, in.sequence);
  switch (item.kind) {
    case K::Tool:
      rich_tooltip(ui, name, item.tooltip, std::nullopt);
      // Reported on each frame the button is drawn, clicked or not, so the caller has its current
      // place on the screen.
      if (item.tool == app::board::Tool::Score) out.count_button = r.rect;
      if (item.tool == app::board::Tool::Label) {
        // The right button opens the sequence menu while a plain click still takes the tool in
        // hand. The popup is begun on every frame, as it has to be drawn for as long as it stays
        // open.
        if (r.hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
          toolkit::open_popup("label_sequence_menu");
        if (toolkit::begin_popup("label_sequence_menu")) {
          if (auto chosen = label_sequence_menu(ui, in.sequence)) out.sequence = chosen;
          toolkit::end_popup();
        }
      }
      // The tool's number is added to that of ToolPlay, so the tool actions must follow ToolPlay
      // in the same order as the enumerators of Tool. A tool inserted or moved in one enum alone
      // would make buttons send another tool's command.
      if (r.clicked)
        out.actions.push_back(static_cast<keymap::Action>(
            static_cast<int>(keymap::Action::ToolPlay) + static_cast<int>(item.tool)));
      break;
    case K::Command: {
      const keymap::CommandState state;
      // As the other tooltips: none while a question is up (a tooltip under a modal window is a
      // fault in the toolkit).
      if (!ui.modal_open()) menus::command_card({ui, state, in.bindings, false}, item.action, true);
      if (r.clicked) out.actions.push_back(item.action);
      break;
    }
    case K::Transform: {
      std::optional<std::string> keys;
      // The shortcut line appears only with the Move tool in hand and a region drawn; otherwise
      // keys stays empty and the tooltip leaves the line out.
      if (in.in_hand == app::board::Tool::Move && in.region_drawn) keys = std::string(1, item.key);
      rich_tooltip(ui, name, item.tooltip, keys);
      if (r.clicked) out.transform = item.transform;
      break;
    }
  }
}

// Lays a group out row by row, with `at` as the index of the row's first item. For rows of 3, 3
// and 1 the rows start at items 0, 3 and 6. The sizes must not add up to more than the group
// holds, as the span is indexed without a check.
void group(toolkit::Context& ui, Group g, const ShelfInput& in, std::size_t columns,
           ShelfOutcome& out) {
  const auto items = group_items(g);
  std::size_t at = 0;
  for (std::size_t row : row_sizes(items.size(), columns)) {
    for (std::size_t i = 0; i < row; ++i) {
      // Every button but the first of a row is put beside the one before it; leaving this out for
      // the first is what starts a new row.
      if (i > 0) toolkit::same_line();
      button(ui, items[at + i], in, out);
    }
    at += row;
  }
}

void label_box(toolkit::Context& ui, const ShelfInput& in, std::string& text, std::size_t columns,
               ShelfOutcome& out) {
  toolkit::set_next_item_width(label_box_width(columns));
  // The hint is the first label of the sequence in force, shown while the box is empty. It is
  // copied into a string because the toolkit wants a terminated C string.
  const std::string hint(settings::first_label(in.sequence));
  // The caller's string is edited in place, so the outcome carries just the fact of the edit. The
  // "##" prefix keeps the id from being drawn as a caption, which is why the tooltip's text is
  // recorded as the field's name.
  if (toolkit::input_text_with_hint("##label_text", hint.c_str(), &text)) out.label_edited = true;
  const std::string tip = i18n::tr("board-shelf-label-text");
  toolkit::record_last_item(ui, toolkit::Role::TextField, tip, true, true, text);
  if (!ui.modal_open() && toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tip.c_str());
}

constexpr std::string_view RESET_REQUEST = "reset_drawing_colors";
// A swatch is as wide as a button, so the colour rows line up with the columns of buttons above
// them.
constexpr float SWATCH_W = 30.0F, SWATCH_H = 18.0F;
constexpr float CHIP_W = 22.0F, CHIP_H = 12.0F;

widgets::color::Rgb to_picker(game::Rgb c) { return {c.r, c.g, c.b}; }
game::Rgb from_picker(widgets::color::Rgb c) { return {c.r, c.g, c.b}; }

toolkit::PackedColor packed(toolkit::Color c) { return toolkit::packed_color(c.r, c.g, c.b, c.a); }

// The chip of a colour, 22 by 12 points centred on `c`, and the outline around it.
toolkit::Rect chip_at(toolkit::Vec2 c) {
  return {{c.x - CHIP_W / 2, c.y - CHIP_H / 2}, {c.x + CHIP_W / 2, c.y + CHIP_H / 2}};
}
// The outline lies 2 points outside the chip. In a 30 by 18 swatch the chip spans 4 to 26 across
// and 3 to 15 down, so the outline runs from 2 to 28 and from 1 to 17 and stays inside the swatch.
void outline(toolkit::DrawList dl, const toolkit::Rect& chip, toolkit::Color colour, float width) {
  dl.add_rect({chip.min.x - 2, chip.min.y - 2}, {chip.max.x + 2, chip.max.y + 2}, packed(colour),
              3.0F, toolkit::DrawFlags::None, width);
}

// One flag kept in the interface's memory under a fixed id. The menus that raise it sit in
// different id scopes and the dialog that answers it is drawn elsewhere, so all of them have to
// reach it through this function. It stays set across frames until the question is answered.
bool& reset_request(toolkit::Context& ui) {
  return ui.memory().get_or_insert<bool>(toolkit::id(RESET_REQUEST), false);
}

// "Reset Colors…": the question is asked after the shelf.
void reset_colours_item(toolkit::Context& ui) {
  if (toolkit::selectable(i18n::tr("board-shelf-reset-colors-menu").c_str(), false)) {
    // Only the flag is set here. shelf_body draws the dialog after the shelf's rows, outside this
    // menu's popup, so the question can open while the menu closes.
    reset_request(ui) = true;
    toolkit::close_current_popup();
  }
}

// What one swatch's menu or picker asked of its list.
struct SwatchAsk {
  bool edit = false;    // open the picker
  bool remove = false;  // delete the colour
};

// Copying and the reset request are dealt with here. Editing and deleting are handed back, because
// they need the swatch's picker and its place in the list, which the caller holds.
SwatchAsk swatch_menu(toolkit::Context& ui, game::Rgb c) {
  SwatchAsk ask;
  menus::push_body(ui, 160);
  reset_colours_item(ui);
  toolkit::separator();
  if (toolkit::selectable(i18n::tr("board-shelf-edit-color").c_str(), false)) ask.edit = true;
  const std::string text = hex_text(c);
  if (toolkit::selectable(i18n::tr("board-shelf-copy-color").c_str(), false))
    toolkit::set_clipboard_text(text.c_str());
  // This must stay right after the copy row, since it asks about the last item; the row's tooltip
  // shows the exact text that would be copied.
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("board-shelf-copy-hex", {{"hex", text}}).c_str());
  if (toolkit::selectable(i18n::tr("board-shelf-delete-color").c_str(), false)) ask.remove = true;
  menus::pop_body();
  return ask;
}

// One row of swatches of a working list from `first`; a click sets the colour in force, a
// double click or Edit Color opens the swatch's picker, Delete Color asks for its removal.
void colour_swatches(toolkit::Context& ui, std::vector<game::Rgb>& list, std::size_t first,
                     std::size_t count, game::Rgb& in_force, bool drawing, bool& set,
                     std::optional<std::size_t>& removed, bool& changed) {
  const auto colors = toolkit::theme_colors(ui);
  for (std::size_t i = first; i < first + count; ++i) {
    if (i > first) toolkit::same_line();
    // The id is the position in the list and not the colour. The colour changes while its picker
    // is being moved, and an id made from it would change as well and lose the open picker.
    toolkit::push_id(static_cast<int>(i));
    const game::Rgb c = list[i];
    const bool clicked = toolkit::invisible_button("##swatch", {SWATCH_W, SWATCH_H});
    // The id is taken now because later items replace the last one; the picker's own id is derived
    // from it, which gives each swatch a separate picker.
    const toolkit::Id swatch = toolkit::last_item_id();
    const bool hovered = toolkit::is_item_hovered();
    // Colours are compared by value, so equal swatches light together, in the palette and the
    // recent list alike. None is lit unless a drawing tool is in hand.
    const bool lit = drawing && c == in_force;
    const toolkit::Rect space{toolkit::item_rect_min(), toolkit::item_rect_max()};
    const toolkit::Rect chip = chip_at(space.center());
    toolkit::DrawList dl = toolkit::window_draw_list();
    dl.add_rect_filled(chip.min, chip.max, toolkit::packed_color(c.r, c.g, c.b, 255), 2.0F);
    if (lit)
      outline(dl, chip, colors.accent, 1.5F);
    else if (hovered)
      outline(dl, chip, colors.weak_text, 1.0F);
    if (toolkit::is_item_visible())
      toolkit::record_last_item(ui, toolkit::Role::Button, swatch_name(c), true, true,
                                lit ? "selected" : "");
    if (!ui.modal_open() && hovered && !toolkit::is_popup_open("swatch_menu"))
      toolkit::set_tooltip("%s", i18n::tr("board-shelf-swatch-tooltip").c_str());
    if (clicked) {
      in_force = c;
      set = true;
    }
    bool edit = hovered && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left);
    if (hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
      toolkit::open_popup("swatch_menu");
    if (toolkit::begin_popup("swatch_menu")) {
      const SwatchAsk ask = swatch_menu(ui, c);
      if (ask.edit || ask.remove) toolkit::close_current_popup();
      edit = edit || ask.edit;
      // The index is only noted here. Erasing at once would shift the swatches still to be drawn
      // in this frame and make the row's count too large for the list.
      if (ask.remove) removed = i;
      toolkit::end_popup();
    }
    // The picker opens under the swatch it belongs to: drawn right after it.
    widgets::color::Rgb edited = to_picker(c);
    if (widgets::color_picker_name(ui, toolkit::id(swatch, "picker"), edit, edited,
                                   widgets::picker_labels())) {
      const game::Rgb now = from_picker(edited);
      // `c` is the colour from before the edit, so this asks whether the swatch being edited was
      // the one in force. If so the colour in force follows the picker; otherwise only the list
      // entry changes.
      if (in_force == c) {
        in_force = now;
        set = true;
      }
      list[i] = now;
      changed = true;
    }
    toolkit::pop_id();
  }
}

// The swatches of a working list in rows of the shelf's column count; true when the colour in
// force was set. A deleted colour leaves the list after the rows are drawn.
bool swatch_rows(toolkit::Context& ui, std::vector<game::Rgb>& list, game::Rgb& in_force,
                 bool drawing, const char* salt, std::size_t columns, bool& changed) {
  // Palette and recent swatches both use their positions as ids, so the salt keeps swatch 0 of one
  // list apart from swatch 0 of the other.
  toolkit::push_id(salt);
  bool set = false;
  std::optional<std::size_t> removed;
  // The step must be at least 1 or the loop would not advance; shelf_body raises the column count
  // to 1 before calling. With 8 colours in 3 columns the rows start at 0, 3 and 6, and the last
  // one holds 2. An empty list draws nothing.
  for (std::size_t first = 0; first < list.size(); first += columns) {
    colour_swatches(ui, list, first, std::min(columns, list.size() - first), in_force, drawing, set,
                    removed, changed);
  }
  if (removed && *removed < list.size()) {
    // Deleting marks the list as changed but leaves the colour in force alone, even when the
    // deleted swatch showed it.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*removed));
    changed = true;
  }
  toolkit::pop_id();
  return set;
}

// The button that picks any colour: a chip of the colour in force and the palette icon. A click
// opens its picker (a second one closes it), which edits the colour in force itself.
bool pick_colour_button(toolkit::Context& ui, game::Rgb& in_force) {
  toolkit::push_id("pick");
  // The width is that of two 30-point swatches and the 2-point gap between them. The chip is
  // centred at 15, the middle of the first half, and the palette icon at 47, the middle of the
  // second.
  const bool clicked = toolkit::invisible_button("##pick", {62.0F, SWATCH_H});
  const toolkit::Id button = toolkit::last_item_id();
  const bool hovered = toolkit::is_item_hovered();
  const toolkit::Rect space{toolkit::item_rect_min(), toolkit::item_rect_max()};
  const float mid = (space.min.y + space.max.y) / 2;
  const toolkit::Rect chip = chip_at({space.min.x + 15.0F, mid});
  toolkit::DrawList dl = toolkit::window_draw_list();
  dl.add_rect_filled(chip.min, chip.max,
                     toolkit::packed_color(in_force.r, in_force.g, in_force.b, 255), 2.0F);
  const auto colors = toolkit::theme_colors(ui);
  if (hovered) outline(dl, chip, colors.weak_text, 1.0F);
  {
    toolkit::DrawListPainter painter(dl, ui);
    const toolkit::Vec2 c{space.min.x + 47.0F, mid};
    widgets::icons::paint(painter, {{c.x - 8, c.y - 8}, {c.x + 8, c.y + 8}}, widgets::Icon::Palette,
                          colors.text);
  }
  const std::string name = i18n::tr("board-shelf-pick-color");
  if (toolkit::is_item_visible())
    toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true, "");
  if (!ui.modal_open() && hovered && !toolkit::is_popup_open("pick_menu"))
    rich_tooltip(ui, name, "board-shelf-pick-color.tooltip", std::nullopt);
  if (hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
    toolkit::open_popup("pick_menu");
  if (toolkit::begin_popup("pick_menu")) {
    menus::push_body(ui, 160);
    reset_colours_item(ui);
    menus::pop_body();
    toolkit::end_popup();
  }
  widgets::color::Rgb edited = to_picker(in_force);
  bool set = false;
  if (widgets::color_picker_name(ui, toolkit::id(button, "any-color"), clicked, edited,
                                 widgets::picker_labels())) {
    // Only the colour in force changes here; neither the palette nor the recent list is touched.
    in_force = from_picker(edited);
    set = true;
  }
  toolkit::pop_id();
  return set;
}

// The question the reset asks while it is asked for; true when "Reset colors" was chosen.
bool reset_colours_dialog(toolkit::Context& ui) {
  bool& asked = reset_request(ui);
  if (!asked) return false;
  const char* const id = "reset_drawing_colors_question";
  // Opened once, on the first frame the flag is found set; on later frames the popup is already
  // open and is only drawn.
  if (!toolkit::is_popup_open(id)) toolkit::open_popup(id);
  bool reset = false;
  toolkit::set_next_window_size({360, 0});
  toolkit::push_style_color(toolkit::StyleColor::ModalWindowDimBg,
                            toolkit::Vec4{0, 0, 0, 100 / 255.0F});
  bool open = true;
  if (toolkit::begin_popup_modal(
          id, &open, toolkit::WindowFlags::NoTitleBar | toolkit::WindowFlags::AlwaysAutoResize)) {
    toolkit::label(ui, i18n::tr("board-shelf-reset-colors-heading"));
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::label(ui, i18n::tr("board-shelf-reset-colors-body"));
    toolkit::pop_text_wrap_pos();
    toolkit::dummy({0, 8});
    const auto row =
        widgets::dialog_buttons::show(ui, {i18n::tr("board-shelf-reset-colors"), true, true}, {},
                                      {i18n::tr("board-shelf-cancel"), true, false});
    const bool escape = toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::Escape));
    // Enter runs the default button: Cancel, as the reset loses the colours.
    const bool enter = !row.primary.clicked && toolkit::enter_for_window(ui);
    if (row.primary.clicked) reset = true;
    // Each of the four answers clears the flag, and only the primary button also sets `reset`, so
    // Escape and Enter both leave the colours as they are.
    if (row.primary.clicked || row.cancel.clicked || escape || enter) {
      asked = false;
      toolkit::close_current_popup();
    }
    toolkit::end_popup();
  } else {
    // The popup was closed in some other way. If the flag stayed set, the next frame would open
    // the question again.
    asked = false;
  }
  if (!open) asked = false;
  // Matches the push above on both branches; the early return for an unasked question comes before
  // the push.
  toolkit::pop_style_color();
  return reset;
}

}  // namespace

// Draws the shelf from top to bottom and gathers the frame's requests. Input colours are not
// modified: the swatches, the pick button and the dialog work on copies, and a field of the
// outcome is filled only when its value was set or changed.
ShelfOutcome shelf_body(toolkit::Context& ui, const ShelfInput& in, std::string& label_text,
                        std::size_t columns) {
  ShelfOutcome out;
  // A count of 0 would keep the swatch rows from advancing.
  columns = std::max<std::size_t>(columns, 1);
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {2.0F, 2.0F});
  toolkit::dummy({0.0F, 4.0F});
  group(ui, Group::PlayMove, in, columns, out);
  separator();
  group(ui, Group::Setup, in, columns, out);
  separator();
  group(ui, Group::Count, in, columns, out);
  separator();
  group(ui, Group::Marks, in, columns, out);
  label_box(ui, in, label_text, columns, out);
  separator();
  group(ui, Group::Drawing, in, columns, out);
  // The colours, on working copies of the lists: what changed goes back in the outcome.
  std::vector<game::Rgb> palette(in.palette.begin(), in.palette.end());
  std::vector<game::Rgb> recent(in.recent.begin(), in.recent.end());
  game::Rgb colour = in.color;
  const bool drawing = app::board::board_tools::is_drawing_tool(in.in_hand);
  bool palette_changed = false, recent_changed = false;
  bool set = swatch_rows(ui, palette, colour, drawing, "palette-swatch", columns, palette_changed);
  // The call stands to the left of `|| set` on purpose. The other way round, a colour set in the
  // palette would skip the call, and the recent swatches would not be drawn in that frame. The
  // pick button below follows the same rule.
  set = swatch_rows(ui, recent, colour, drawing, "recent-swatch", columns, recent_changed) || set;
  set = pick_colour_button(ui, colour) || set;
  separator();
  group(ui, Group::Regions, in, columns, out);
  separator();
  group(ui, Group::Transforms, in, columns, out);
  // The tight spacing ends before the dialog, which is drawn with the normal one.
  toolkit::pop_style_var();
  // Runs after the swatches, so a confirmed reset overrides any edit made earlier in the frame.
  // front() needs at least one default colour to have parsed.
  if (reset_colours_dialog(ui)) {
    palette = default_palette();
    recent.clear();
    colour = palette.front();
    // The recent list is sent back although it is now empty: an empty list tells the caller to
    // clear its own, while no value means nothing changed.
    palette_changed = recent_changed = set = true;
  }
  if (set) out.color = colour;
  if (palette_changed) out.palette = std::move(palette);
  if (recent_changed) out.recent = std::move(recent);
  return out;
}

namespace {
// The shelf's words in one language: dropped whole when the language changes.
struct ShelfWords {
  std::uint64_t generation = 0;
  bool made = false;
  // The transparent comparison lets a string_view be looked up without building a string. Adding
  // entries to either map leaves references to existing ones valid; dropping or clearing the words
  // does not.
  std::map<std::string, std::string, std::less<>> names;
  std::unordered_map<std::uint32_t, std::string> swatches;
};
ShelfWords& shelf_words() {
  // Each thread has its own words, so no lock is needed.
  thread_local ShelfWords words;
  const std::uint64_t generation = i18n::chain_generation();
  // `made` covers the first use, when the stored generation of 0 might happen to equal the current
  // one.
  if (!words.made || words.generation != generation) {
    words = ShelfWords{};
    words.generation = generation;
    words.made = true;
  }
  return words;
}
}  // namespace

// Names are stored under their message id, taken from the keymap for a command and from the item
// itself otherwise. The text is worded on the first request and found in the map after that.
const std::string& item_name(const ShelfItem& item) {
  const bool command = item.kind == K::Command;
  const std::string_view message = command ? keymap::message_id(item.action) : item.name;
  auto& names = shelf_words().names;
  auto it = names.find(message);
  if (it == names.end())
    it = names
             .emplace(std::string(message),
                      command ? keymap::label(item.action).name : i18n::tr(item.name))
             .first;
  return it->second;
}

const std::string& swatch_name(game::Rgb c) {
  // The clearing comes before the lookup, so the entry whose reference is returned is not the one
  // thrown away.
  auto& swatches = shelf_words().swatches;
  // A colour moved in a picker names a new swatch each frame: a few hundred are kept at most.
  if (swatches.size() > 256) swatches.clear();
  // Packs the three channels into one number, red highest: red 0x30, green 0x70 and blue 0xe0 give
  // 0x3070e0. Each colour therefore has a key of its own.
  const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  auto it = swatches.find(key);
  if (it == swatches.end())
    it = swatches.emplace(key, i18n::tr("board-shelf-swatch", {{"hex", hex_text(c)}})).first;
  return it->second;
}

std::vector<game::Rgb> default_palette() {
  std::vector<game::Rgb> out;
  // A default that does not parse is left out, so the result can be shorter than the table; the
  // order is kept.
  for (const auto text : settings::DEFAULT_DRAWING_COLORS)
    if (const auto c = settings::parse_hex_color(text)) out.push_back({c->r, c->g, c->b});
  return out;
}

std::string hex_text(game::Rgb c) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out = "#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    // The high four bits give the first digit and the low four the second, so each channel takes
    // exactly two: 112 gives 7 and 0, and 5 gives "05". The text is always seven characters, in
    // lower case.
    out += DIGITS[v >> 4];
    out += DIGITS[v & 15];
  }
  return out;
}

}  // namespace tavro::ui::panels::tools
