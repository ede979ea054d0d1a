/*
 * Draws one frame of the file browser from a read-only view of its state. draw opens the window
 * and runs show in it, which lays out the toolbar, places, list or thumbnails, details and
 * buttons, and handles keys last, once it knows whether a text box or popup wants them. Nothing
 * here changes the browser directly: each change goes through BrowserCall::edit as a command, and
 * the model is read again afterwards. What the user decided travels as an optional BrowserOutcome
 * that later steps may replace, and draw hands it to the shell in the window's result.
 */
#include "ui/windows/browser/file_browser_window.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <numbers>

#include "app/core/command.h"
#include "app/files/in_app_dialogs.h"
#include "app/files/views.h"
#include "i18n/localizer.h"
#include "ui/board/paint.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/font_sizes.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::windows::browser {

namespace fs = std::filesystem;
using app::files::BrowserOutcome;
namespace outcome = app::files::outcome;
namespace be = app::file_browser::browser_edit;

namespace {

constexpr float SEARCH_WIDTH = 180.0F;
constexpr float TOOL_SQUARE = 22.0F;

toolkit::Color style_color(toolkit::StyleColor col) {
  return toolkit::from_imgui(toolkit::color_u32(col));
}

// The toolkit's style calls take four floats, while theme colours come as a Color; this bridges
// the two for push_style_color.
toolkit::Vec4 vec4(toolkit::Color c) {
  const auto v = toolkit::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

// Reads the last drawn item, so it has to be called before another widget is drawn.
toolkit::Rect item_rect() {
  return toolkit::Rect{toolkit::item_rect_min(), toolkit::item_rect_max()};
}

// A press of `key` held with exactly these modifiers (Shift ignored unless asked), taken from the
// frame's input.
bool take_key(toolkit::Context& ui, toolkit::KeyCode key, bool alt = false) {
  bool found = false;
  // The predicate goes on after a match, so several presses of the key in one frame are taken
  // together and count as one.
  ui.input().consume_if([&](const toolkit::InputEvent& e) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != key) return false;
    if (k->modifiers.ctrl || k->modifiers.command || k->modifiers.mac_cmd) return false;
    // Alt has to be as asked: a plain Left leaves Alt+Left in the input, and the other way round.
    // That keeps moving between thumbnails apart from going back in the history.
    if (k->modifiers.alt != alt) return false;
    found = true;
    return true;
  });
  return found;
}

// Like take_key, but for a shortcut held with Ctrl or Command and without Alt or Shift. Taking the
// press out of the input keeps it from the widgets drawn later in the frame.
bool take_ctrl_key(toolkit::Context& ui, toolkit::KeyCode key) {
  bool found = false;
  ui.input().consume_if([&](const toolkit::InputEvent& e) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != key) return false;
    if (!(k->modifiers.ctrl || k->modifiers.command) || k->modifiers.alt || k->modifiers.shift)
      return false;
    found = true;
    return true;
  });
  return found;
}

// Takes the frame's text events and joins them in order, so "a" and "b" arriving in one frame give
// "ab". The result is empty when nothing was typed.
std::string take_typed(toolkit::Context& ui) {
  std::string typed;
  ui.input().consume_if([&](const toolkit::InputEvent& e) {
    const auto* t = std::get_if<toolkit::TextEvent>(&e);
    if (t == nullptr) return false;
    typed += t->text;
    return true;
  });
  return typed;
}

// Compares the paths part by part without touching the disk, so a doubled separator makes no
// difference, but a link and its target differ. Passing both ends lets std::equal answer false for
// paths of different length, such as a folder and its parent.
bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// False as well when the browser has no dialog; it is then drawn in its plain form.
bool is_dialog(const app::file_browser::OpenFileBrowser& b, app::files::InAppDialogMode mode) {
  return b.dialog && b.dialog->mode == mode;
}

// The listing's state in place of the rows: true when the entries are there.
bool listing_ready(toolkit::Context& ui, const app::file_browser::OpenFileBrowser& browser) {
  // A listing that is neither Loaded nor Failed counts as still being read and gets the spinner
  // below.
  if (std::holds_alternative<app::files::listing::Loaded>(browser.model.listing)) return true;
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  if (const auto* failed = std::get_if<app::files::listing::Failed>(&browser.model.listing)) {
    const auto text = i18n::tr("files-listing-failed",
                               {{"error", app::files::listing_error_text(failed->error)}});
    toolkit::push_style_color(toolkit::StyleColor::Text, vec4(toolkit::theme_colors(ui).error));
    // The text goes through "%s" because it carries an error message and perhaps a percent sign,
    // which must not be read as a format.
    toolkit::text_wrapped("%s", text.c_str());
    toolkit::pop_style_color();
    ui.access().add(toolkit::make_node(0, toolkit::Role::Label, text));
    return false;
  }
  // Half the smaller free side, held between 8 and 32: an area of 300 × 40 gives 20, one of 300 ×
  // 200 gives 32.
  const float side = std::min(32.0F, std::max(8.0F, std::min(avail.x, avail.y) * 0.5F));
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  const toolkit::Rect area{{at.x + (avail.x - side) / 2, at.y + (avail.y - side) / 2},
                           {at.x + (avail.x + side) / 2, at.y + (avail.y + side) / 2}};
  spinner(painter, area, toolkit::elapsed_seconds(), style_color(toolkit::StyleColor::Text));
  // Painting does not move the layout cursor, so the space is claimed by an empty item.
  toolkit::dummy(avail);
  // Without this request the spinner would stand still until the next input; 50 ms gives about
  // twenty frames a second.
  ui.request_repaint_after(std::chrono::milliseconds(50));
  return false;
}

// Turns the icon numbers that entry_icon and tile_content hand out into pictograms. A number not
// listed here shows as a record file.
widgets::Icon icon_of(std::uint16_t byte) {
  switch (byte) {
    case 120:
      return widgets::Icon::Folder;
    case 122:
      return widgets::Icon::ConsoleFile;
    case 123:
      return widgets::Icon::GraphFile;
    case 132:
      return widgets::Icon::Home;
    case 133:
      return widgets::Icon::Download;
    case 134:
      return widgets::Icon::Drive;
    default:
      return widgets::Icon::RecordFile;
  }
}

widgets::Icon place_icon(app::files::PlaceKind kind) {
  switch (kind) {
    case app::files::PlaceKind::Home:
      return widgets::Icon::Home;
    case app::files::PlaceKind::Downloads:
      return widgets::Icon::Download;
    case app::files::PlaceKind::Drive:
      return widgets::Icon::Drive;
    // Kinds without a pictogram of their own, recent folders among them if they carry none of the
    // three above, show as a folder.
    default:
      return widgets::Icon::Folder;
  }
}

// The width of a text in the body font, as table_cell_text lays it out.
float body_width(toolkit::Context& ui, const std::string& text) {
  toolkit::Font* font = ui.font(toolkit::FontRole::Body);
  const float size = toolkit::FONT_SIZES[static_cast<std::size_t>(toolkit::FontRole::Body)];
  // Without a body font the current font has to do, so the width is then an estimate.
  if (font == nullptr) return toolkit::calc_text_size(text.c_str()).x;
  // FLT_MAX and a wrap width of 0 measure the name as one unbroken line.
  return toolkit::font_calc_text_size(font, size, FLT_MAX, 0.0F, text.c_str(),
                                      text.c_str() + text.size())
      .x;
}

// ---- toolbar ----------------------------------------------------------------------------------

struct ToolbarFocus {
  // "Active" is a box holding the caret, "lost" the one frame in which it gives it up. Both are
  // needed because Enter and Escape make a box let go in the frame they are pressed: by the time
  // show looks, active is already false and only lost tells that the key was meant for the box.
  bool path_active = false, path_lost = false;
  bool search_active = false, search_lost = false;
};

// A disabled button is still drawn in its place, so the row does not shift. The result is tied to
// enabled as well, which lets callers use a value that exists only when the button is enabled, as
// Up does with its parent folder.
bool tool_button(toolkit::Context& ui, widgets::Icon icon, std::string_view tip, bool enabled) {
  toolkit::begin_disabled(!enabled);
  const bool clicked = widgets::widgets::icon_button(ui, icon, tip).clicked;
  toolkit::end_disabled();
  return clicked && enabled;
}

void format_menu(const BrowserCall& b) {
  const auto& m = b.browser.model;
  // Format names are the same in every language, so they are not looked up; only the entry for any
  // format is translated. While the filter is Off, no row of the menu is ticked.
  static constexpr std::pair<app::files::FormatFilter, const char*> ROWS[4] = {
      {app::files::FormatFilter::Sgf, "SGF"},
      {app::files::FormatFilter::Gib, "GIB"},
      {app::files::FormatFilter::Ngf, "NGF"},
      {app::files::FormatFilter::Ugf, "UGF"}};
  for (const auto& [format, name] : ROWS) {
    if (toolkit::menu_item(name, nullptr, m.format == format)) b.edit(be::ChooseFormat{format});
  }
  toolkit::separator();
  const auto any = i18n::tr("files-browser-format-any");
  if (toolkit::menu_item(any.c_str(), nullptr, m.format == app::files::FormatFilter::Any))
    b.edit(be::ChooseFormat{app::files::FormatFilter::Any});
}

// Back, Forward, Up and Refresh.
void navigation_buttons(toolkit::Context& ui, const app::files::BrowserModel& m,
                        std::optional<BrowserOutcome>& out) {
  // One point between the buttons of a pair. Only the horizontal spacing changes; the vertical one
  // is passed on as it is.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          {1.0F, toolkit::style().item_spacing().y});
  if (tool_button(ui, widgets::Icon::Back, i18n::tr("files-browser-back"),
                  app::files::can_go_back(m)))
    out = app::files::outcome::Back{};
  toolkit::same_line();
  if (tool_button(ui, widgets::Icon::Forward, i18n::tr("files-browser-forward"),
                  app::files::can_go_forward(m)))
    out = app::files::outcome::Forward{};
  // Popped before same_line, which reads the spacing at the moment it is called, so the gap
  // between the two pairs is the normal one.
  toolkit::pop_style_var();
  toolkit::same_line();
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          {1.0F, toolkit::style().item_spacing().y});
  // A folder without a parent disables Up, so the dereference below is reached only when there is
  // one.
  const auto parent = app::files::parent_folder(m.current_folder);
  if (tool_button(ui, widgets::Icon::Up, i18n::tr("files-browser-up"), parent.has_value()))
    out = app::files::outcome::Navigate{*parent};
  toolkit::same_line();
  if (tool_button(ui, widgets::Icon::ActualSize, i18n::tr("files-browser-refresh"), true))
    out = app::files::outcome::Refresh{};
  toolkit::pop_style_var();
  toolkit::same_line();
}

// The path box (Ctrl+L focuses it): Enter goes where it names.
void path_box(toolkit::Context& ui, const BrowserCall& b, bool ctrl_l, ToolbarFocus& focus,
              std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  const float spacing = toolkit::style().item_spacing().x;
  const float menu_button = toolkit::frame_height();
  // The box takes what path_box_width leaves it for this purpose, since the tools drawn after it
  // differ between records, programs and models.
  const float width = app::files::path_box_width(m.purpose, toolkit::content_region_avail().x,
                                                 spacing, menu_button);
  toolkit::set_next_item_width(width);
  // Focus goes to the next item drawn, so this has to stand directly before the box.
  if (ctrl_l) toolkit::set_keyboard_focus_here();
  const auto path_label = "##" + i18n::tr("files-browser-path");
  // The model is read-only, so the box edits a copy made anew each frame, and a difference is sent
  // as an edit. If that edit did not reach the model, the next frame would show the old text
  // again.
  std::string path_text = m.path_text;
  toolkit::input_text(path_label.c_str(), &path_text);
  if (path_text != m.path_text) b.edit(be::SetPathText{path_text});
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("files-browser-path"), true,
                            true, m.path_text);
  focus.path_active = toolkit::is_item_active();
  focus.path_lost = toolkit::is_item_deactivated();
  // Enter ends the editing, so it is looked for in the frame the box lets go; leaving by a click
  // or Tab submits nothing. The key is sought both in the toolkit's key state, for Enter and the
  // keypad's Enter, and in the frame's own input.
  if (focus.path_lost &&
      (toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::Enter)) ||
       toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::KeyPadEnter)) ||
       ui.input().key_pressed(toolkit::keys::ENTER, {}))) {
    // SubmitPath may give no outcome; what an earlier button set in out then stays.
    if (auto o = b.edit(be::SubmitPath{})) out = *o;
  }
  toolkit::same_line();
}

// The search box, the icon painted inside its left margin.
void search_box(toolkit::Context& ui, const BrowserCall& b, ToolbarFocus& focus) {
  const auto& m = b.browser.model;
  toolkit::set_next_item_width(SEARCH_WIDTH);
  // The left padding of 18 keeps the text clear of the icon, which is painted from 3 to 15 points
  // inside the box.
  toolkit::push_style_var(toolkit::StyleVar::FramePadding, {18.0F, 2.0F});
  const auto search_hint = i18n::tr("files-browser-search");
  std::string search = m.search;
  toolkit::input_text_with_hint("##search", search_hint.c_str(), &search);
  if (search != m.search) b.edit(be::SetSearch{search});
  toolkit::pop_style_var();
  toolkit::record_last_item(ui, toolkit::Role::TextField, search_hint, true, true, m.search);
  focus.search_active = toolkit::is_item_active();
  focus.search_lost = toolkit::is_item_deactivated();
  {
    const auto r = item_rect();
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    // Centres the 12-point icon on the box: a box from 100 to 122 has its middle at 111, so the
    // icon runs from 105 to 117. It is painted after the box so that it lies on top of the box's
    // background.
    const float cy = (r.min.y + r.max.y) / 2;
    widgets::icons::paint(painter, {{r.min.x + 3, cy - 6}, {r.min.x + 15, cy + 6}},
                          widgets::Icon::Filter, style_color(toolkit::StyleColor::TextDisabled));
  }
}

// Records: the list or thumbnails view and the format filter with its menu; programs: KataGo
// only.
void view_and_filter_buttons(toolkit::Context& ui, const BrowserCall& b) {
  const auto& m = b.browser.model;
  if (m.purpose == app::files::PickerKind::Record) {
    toolkit::same_line();
    toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                            {1.0F, toolkit::style().item_spacing().y});
    // One flag drives both toggles, so exactly one of the two shows as selected.
    const bool thumbs = m.prefs.view == tavro::settings::ViewMode::Thumbnails;
    if (widgets::widgets::icon_toggle(ui, widgets::Icon::ListView,
                                      i18n::tr("files-browser-view-list"), !thumbs, TOOL_SQUARE)
            .clicked)
      b.edit(be::SetView{tavro::settings::ViewMode::List});
    toolkit::same_line();
    if (widgets::widgets::icon_toggle(ui, widgets::Icon::GridView,
                                      i18n::tr("files-browser-view-thumbnails"), thumbs,
                                      TOOL_SQUARE)
            .clicked)
      b.edit(be::SetView{tavro::settings::ViewMode::Thumbnails});
    toolkit::pop_style_var();
    toolkit::same_line();
    toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                            {1.0F, toolkit::style().item_spacing().y});
    // The toggle is filled for any filter but Off. Its click sends ToggleFormat, while the arrow
    // beside it opens the menu that names a certain format.
    if (widgets::widgets::icon_toggle(ui, widgets::Icon::Filter,
                                      i18n::tr("files-browser-filter-format"),
                                      m.format != app::files::FormatFilter::Off, TOOL_SQUARE)
            .clicked)
      b.edit(be::ToggleFormat{});
    toolkit::same_line();
    if (toolkit::arrow_button("##format_menu", toolkit::Dir::Down))
      toolkit::open_popup("format_menu");
    toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr("files-browser-format"), true,
                              true);
    toolkit::pop_style_var();
    // Drawn after the pop, so the menu's rows get the normal spacing, not the single point between
    // the buttons. It must be begun in the same id scope that opened it.
    if (toolkit::begin_popup("format_menu")) {
      format_menu(b);
      toolkit::end_popup();
    }
  } else if (m.purpose == app::files::PickerKind::Executable) {
    toolkit::same_line();
    if (widgets::widgets::icon_toggle(ui, widgets::Icon::Filter,
                                      i18n::tr("files-browser-katago-only"), m.katago_only,
                                      TOOL_SQUARE)
            .clicked)
      b.edit(be::ToggleKatagoOnly{});
  }
}

// The browser's settings: hidden files, the thumbnails' size.
void settings_menu(toolkit::Context& ui, const BrowserCall& b, std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  toolkit::same_line();
  if (widgets::widgets::icon_button(ui, widgets::Icon::Preferences,
                                    i18n::tr("files-browser-settings"))
          .clicked)
    toolkit::open_popup("browser_settings");
  if (toolkit::begin_popup("browser_settings")) {
    // The checkbox works on a copy; the model changes only through the edit. Showing hidden files
    // can bring an outcome of its own, which is passed on.
    bool hidden = m.prefs.show_hidden;
    if (toolkit::checkbox(ui, i18n::tr("files-browser-show-hidden"), hidden)) {
      if (auto o = b.edit(be::SetShowHidden{hidden})) out = *o;
    }
    float size = m.prefs.thumb_size;
    // A size that is not a number or infinite would pass through the slider and the clamp in odd
    // ways, so the slider starts from 128 instead.
    if (!std::isfinite(size)) size = 128.0F;
    const auto slider = i18n::tr("files-browser-thumbnail-size");
    // The clamp repeats the slider's range because a typed value can lie past its ends: 300 is
    // sent as 256.
    if (toolkit::slider_float(slider.c_str(), &size, 64.0F, 256.0F, "%.0f"))
      b.edit(be::SetThumbSize{std::clamp(size, 64.0F, 256.0F)});
    toolkit::end_popup();
  }
}

// Draws the tools from left to right on one line and reports what the two text boxes did with the
// keyboard. Outcomes are gathered in out, where a later tool replaces an earlier one.
ToolbarFocus toolbar(toolkit::Context& ui, const BrowserCall& b, bool ctrl_l,
                     std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  ToolbarFocus focus;
  navigation_buttons(ui, m, out);
  path_box(ui, b, ctrl_l, focus, out);
  search_box(ui, b, focus);
  // A copy, taken before the filter buttons can push an edit, since m refers to the live model. It
  // is compared with the model afterwards to see whether the format changed.
  const auto format_before = m.format;
  view_and_filter_buttons(ui, b);
  settings_menu(ui, b, out);
  // A changed format gives way to anything the user pressed directly in this frame.
  if (!out) {
    if (auto o = app::files::format_change_outcome(m, format_before)) out = *o;
  }
  return focus;
}

// ---- details, buttons -------------------------------------------------------------------------

void details_strip(toolkit::Context& ui, const app::file_browser::OpenFileBrowser& browser,
                   const std::vector<app::files::BrowserEntry>& visible, const BoardLook& look) {
  const float line = toolkit::text_line_height();
  // Three text lines, which is also the side of the board square. show sets aside the same three
  // lines and 4 points, so the two have to change together.
  const float height = 3 * line;
  const auto text = app::files::details_text(browser.model, visible, browser.cache);
  toolkit::begin_child("file_browser_details", {0.0F, height + 4.0F}, false,
                       toolkit::WindowFlags::NoScrollbar);
  // Points into the cache, so it holds only while the cache is left alone; nothing here pushes an
  // edit before the painting is done.
  const sgf::FinalPosition* position = nullptr;
  std::string name;
  // The board needs every step of this chain: a selection, still in the visible list, with its
  // facts read, which are those of a record and hold a position. If one fails, the strip shows the
  // text alone.
  if (auto index = app::files::selected_index(browser.model, visible)) {
    if (const auto* f = browser.cache.get(visible[*index])) {
      if (const auto* r = std::get_if<app::files::facts::Record>(f); r != nullptr && r->position) {
        position = &*r->position;
        name = visible[*index].name;
      }
    }
  }
  if (position != nullptr) {
    // The board square, named for a screen reader; painted only while it shows.
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    // An empty item of the board's size claims the space, moves the text to its right and gives
    // assistive technology something to name.
    toolkit::dummy({height, height});
    toolkit::record_last_item(ui, toolkit::Role::Image,
                              i18n::tr("files-details-final-position", {{"name", name}}), false,
                              true);
    if (toolkit::is_item_visible()) {
      toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
      paint_position(painter, {{at.x, at.y}, {at.x + height, at.y + height}}, *position, look,
                     style_color(toolkit::StyleColor::Text), &board::textures_for(ui));
    }
    toolkit::same_line();
  }
  // The facts wrap within the width left beside the board.
  toolkit::set_cursor_pos_y(toolkit::cursor_pos_y() + line);
  // A wrap position of 0 means the right edge of the strip. As the text starts one line down, a
  // single line of facts stands in the middle of the three.
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, text);
  toolkit::pop_text_wrap_pos();
  toolkit::end_child();
}

// Three forms of the bottom row: saving has a name field and a question before replacing, choosing
// a folder needs no selection, and opening depends on what is selected. In each, Cancel is looked
// at last and wins.
std::optional<BrowserOutcome> buttons(toolkit::Context& ui, const BrowserCall& b) {
  const app::file_browser::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  std::optional<BrowserOutcome> out;
  if (is_dialog(browser, app::files::InAppDialogMode::Save)) {
    const auto& dialog = *browser.dialog;
    const auto name_label = i18n::tr("files-browser-file-name");
    toolkit::align_text_to_frame_padding();
    toolkit::text_unformatted(name_label.c_str());
    toolkit::same_line();
    // Half of the width left after the label, but at least 120: with 400 left the box is 200 wide,
    // with 100 left it is still 120.
    toolkit::set_next_item_width(std::max(120.0F, toolkit::content_region_avail().x * 0.5F));
    std::string name = dialog.name;
    if (toolkit::input_text("##save_name", &name)) b.edit(be::SetSaveName{name});
    // Enter in the name saves, as the default button does.
    const bool entered = toolkit::is_item_deactivated() && toolkit::enter_went_to_field(ui);
    toolkit::record_last_item(ui, toolkit::Role::TextField, name_label, true, true, dialog.name);
    // Built from the box's text of this frame, not from dialog.name, so Save and Enter use the
    // name as it stands on screen. A name that gives no target leaves Save disabled.
    const auto target = app::files::save_target(m.current_folder, name);
    // The question stands above the buttons while an answer is due, and show adds a line of height
    // for it. The same state is handed to the Save button below.
    if (dialog.confirm_replace) {
      toolkit::push_style_color(toolkit::StyleColor::Text, vec4(toolkit::theme_colors(ui).warning));
      toolkit::label(
          ui, i18n::tr("files-browser-replace",
                       {{"name", app::files::display_text(dialog.confirm_replace->filename())}}));
      toolkit::pop_style_color();
    }
    const auto row = widgets::dialog_buttons::show(
        ui,
        {i18n::tr("files-browser-save"), target.has_value(), dialog.confirm_replace.has_value()},
        {}, {i18n::tr("files-browser-cancel"), true, false});
    // Enter passes by the disabled button, so the target is tested here for both ways. PressSave
    // may return nothing, and the window then stays as it is.
    if ((row.primary.clicked || entered) && target) {
      if (auto o = b.edit(be::PressSave{*target})) out = *o;
    }
    if (row.cancel.clicked) out = app::files::outcome::Cancel{};
    return out;
  }
  if (is_dialog(browser, app::files::InAppDialogMode::Folder)) {
    const auto row =
        widgets::dialog_buttons::show(ui, {i18n::tr("files-browser-choose"), true, false}, {},
                                      {i18n::tr("files-browser-cancel"), true, false});
    // The folder picked is the one being shown, not a selected row, so the button can stay
    // enabled.
    if (row.primary.clicked) out = app::files::outcome::Pick{m.current_folder};
    if (row.cancel.clicked) out = app::files::outcome::Cancel{};
    return out;
  }
  // One check gives either the path that may be picked or the reason why not. The button and its
  // tooltip both come from it, so they cannot disagree.
  const auto check = app::files::model_check(m, browser.cache);
  const auto primary = m.purpose == app::files::PickerKind::Record
                           ? i18n::tr("files-browser-open")
                           : i18n::tr("files-browser-choose");
  const auto row =
      widgets::dialog_buttons::show(ui, {primary, check.pickable.has_value(), false}, {},
                                    {i18n::tr("files-browser-cancel"), true, false});
  // The button is disabled in this case and a disabled item does not report hovering, so the
  // pointer is compared with its rectangle instead.
  if (!check.pickable && !check.reason.empty() &&
      toolkit::is_mouse_hovering_rect({row.primary.rect.min.x, row.primary.rect.min.y},
                                      {row.primary.rect.max.x, row.primary.rect.max.y}))
    toolkit::set_tooltip("%s", check.reason.c_str());
  if (row.primary.clicked && check.pickable) out = app::files::outcome::Pick{*check.pickable};
  if (row.cancel.clicked) out = app::files::outcome::Cancel{};
  return out;
}

}  // namespace

// ---- places -----------------------------------------------------------------------------------

bool place_row(toolkit::Context& ui, const app::files::Place& place, bool selected) {
  // Every row is called "##place", so the folder's path tells them apart.
  toolkit::push_id(place.folder.c_str());
  const float h = toolkit::text_line_height() + 4;
  const bool clicked =
      toolkit::selectable("##place", selected, toolkit::SelectableFlags::None, {0.0F, h});
  const auto r = item_rect();
  toolkit::record_last_item(ui, toolkit::Role::Row, place.label, true, true);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", app::files::display_text(place.folder).c_str());
  if (toolkit::is_item_visible()) {
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    // With a text line of 16 the row is 20 high and the icon 16 wide, from 2 to 18, so the label
    // starts at 24.
    const float side = h - 4;
    widgets::icons::paint(painter,
                          {{r.min.x + 2, r.min.y + 2}, {r.min.x + 2 + side, r.min.y + 2 + side}},
                          place_icon(place.kind), style_color(toolkit::StyleColor::Text));
    widgets::widgets::table_cell_text(ui, painter, {{r.min.x + side + 8, r.min.y}, r.max},
                                      place.label, style_color(toolkit::StyleColor::Text));
  }
  toolkit::pop_id();
  return clicked;
}

void place_sections(toolkit::Context& ui, const BrowserCall& b,
                    std::optional<BrowserOutcome>& out) {
  const app::file_browser::OpenFileBrowser& browser = b.browser;
  const auto& prefs = browser.model.prefs;
  // Ties a section's id, heading, fold state and places together so that one loop can draw the
  // three. The pointers lead into the browser's own state and are used only within this call.
  struct Section {
    const char* id;
    const char* header;
    be::PlaceSection section;
    const bool* folded;
    const std::vector<app::files::Place>* places;
  };
  const Section sections[3] = {
      {"recent", "files-places-recent", be::PlaceSection::Recent, &prefs.recent_collapsed,
       &browser.places.recent},
      {"system", "files-places-system", be::PlaceSection::System, &prefs.system_collapsed,
       &browser.places.system},
      {"drives", "files-places-drives", be::PlaceSection::Drives, &prefs.drives_collapsed,
       &browser.places.drives},
  };
  for (const auto& s : sections) {
    // An empty section is left out together with its heading.
    if (s.places->empty()) continue;
    toolkit::push_id(s.id);
    // Whether the places are drawn follows from what the heading returns, not from the stored
    // flag; a toggle is sent as an edit so that the next frame starts from the new state.
    const auto heading = toolkit::fold_heading(i18n::tr(s.header), *s.folded);
    if (heading.toggled) b.edit(be::FoldPlaces{s.section});
    if (heading.open) {
      for (const auto& place : *s.places) {
        // The row of the current folder shows as selected. A click only sets the outcome, so the
        // list of places does not change while it is being walked.
        if (place_row(ui, place, same_path(place.folder, browser.model.current_folder)))
          out = app::files::outcome::Navigate{place.folder};
      }
    }
    toolkit::pop_id();
  }
}

// ---- list view ---------------------------------------------------------------------------------

// The list's header, above the scrolled rows: a click on a heading sorts by its column.
void list_header(toolkit::Context& ui, const BrowserCall& b,
                 std::span<const app::files::Column> columns,
                 const std::vector<std::string>& headings, const std::vector<float>& widths) {
  const toolkit::Style style = toolkit::style();
  const float line = toolkit::text_line_height();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  float x = at.x;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    // Headings and widths start with the name, which has no entry in columns, so index i there
    // belongs to columns[i - 1].
    const auto key = i == 0 ? app::files::SortKey::Name : columns[i - 1].key;
    // Each heading is placed by hand at the x its column has in the rows, which add the same
    // widths and COLUMN_SPACING. Leaving it to the normal layout would put the headings out of
    // line with the cells.
    toolkit::set_cursor_screen_pos({x, at.y});
    toolkit::push_id(static_cast<int>(i));
    if (toolkit::selectable("##heading", false, toolkit::SelectableFlags::None, {widths[i], line}))
      b.edit(be::SortBy{key});
    // The heading's own cell (the selectable reaches half a spacing further on each side).
    const toolkit::Rect r{{x, at.y}, {x + widths[i], at.y + line}};
    toolkit::record_last_item(ui, toolkit::Role::Heading, headings[i], true, true);
    widgets::widgets::table_cell_text(ui, r, headings[i], style_color(toolkit::StyleColor::Text));
    // A heading wider than its column is cut, so its whole text is offered in a tooltip.
    if (toolkit::is_item_hovered() && toolkit::calc_text_size(headings[i].c_str()).x > widths[i])
      toolkit::set_tooltip("%s", headings[i].c_str());
    toolkit::pop_id();
    x += widths[i] + app::files::COLUMN_SPACING;
  }
  // Moves the cursor back to the left edge and below the header, wherever the last heading left
  // it, so that the rows' area starts there.
  toolkit::set_cursor_screen_pos({at.x, at.y + line + style.item_spacing().y});
}

// One entry's row (the list's i-th): a click selects, a double click activates; its icon, name
// and the cells of its columns, a cell too narrow for its text telling it in a tooltip.
void list_row(toolkit::Context& ui, const app::file_browser::OpenFileBrowser& browser,
              const app::files::BrowserEntry& entry, std::size_t i,
              const std::vector<float>& widths, toolkit::Vec2 row_size,
              app::files::EntryClicks& clicks) {
  const auto& m = browser.model;
  const auto text = style_color(toolkit::StyleColor::Text);
  const auto strong = toolkit::theme_colors(ui).text;
  const float row_h = row_size.y;
  const bool selected = m.selection && same_path(*m.selection, entry.path);
  // May be null while the entry has not been read yet; cell_texts is given the pointer as it is.
  const auto* facts = browser.cache.get(entry);
  toolkit::push_id(static_cast<int>(i));
  const bool clicked =
      toolkit::selectable("##row", selected, toolkit::SelectableFlags::AllowDoubleClick, row_size);
  // Tied to clicked, so a double click elsewhere in the window does not activate this row.
  const bool dbl = clicked && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left);
  const auto r = item_rect();
  toolkit::record_last_item(ui, toolkit::Role::Row, entry.name, true, true);
  // The row's node has just been recorded under the last item's id; the selected state is added to
  // it for assistive technology.
  if (auto* node = ui.access().find(toolkit::last_item_id())) node->checked = selected;
  // Clicks are only collected here. They are sent once all rows are drawn, so the selection and
  // the list stay the same during the loop.
  clicks.record(clicked, dbl, entry);
  // A row scrolled out of view keeps its item and its click area but skips the painting, which is
  // the costly part.
  if (toolkit::is_item_visible()) {
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    const float side = row_h - 4;
    widgets::icons::paint(painter, {{r.min.x, r.min.y + 2}, {r.min.x + side, r.min.y + 2 + side}},
                          icon_of(app::files::entry_icon(m.purpose, entry)), text);
    // The name column is counted from the row's left edge, so the icon takes its space out of the
    // name's width.
    const float name_end = r.min.x + widths[0];
    widgets::widgets::table_cell_text(ui, painter,
                                      {{r.min.x + side + 4, r.min.y}, {name_end, r.max.y}},
                                      entry.name, entry.folder ? strong : text);
    const auto cells = app::files::cell_texts(m.purpose, entry, facts);
    float x = name_end + app::files::COLUMN_SPACING;
    // widths[0] is the name's, so cell c uses widths[c + 1]. Both bounds are tested, so a shorter
    // list of widths drops the last cells and reads nothing past its end.
    for (std::size_t c = 0; c < cells.size() && c + 1 < widths.size(); ++c) {
      const toolkit::Rect cell{{x, r.min.y}, {x + widths[c + 1], r.max.y}};
      widgets::widgets::table_cell_text(ui, painter, cell, cells[c], text);
      // Cells are painted, not drawn as items, so hovering is found from the cell's rectangle.
      if (toolkit::is_mouse_hovering_rect({cell.min.x, cell.min.y}, {cell.max.x, cell.max.y}) &&
          toolkit::calc_text_size(cells[c].c_str()).x > widths[c + 1])
        toolkit::set_tooltip("%s", cells[c].c_str());
      x += widths[c + 1] + app::files::COLUMN_SPACING;
    }
  }
  toolkit::pop_id();
}

std::optional<BrowserOutcome> file_list(toolkit::Context& ui, const BrowserCall& b,
                                        const std::vector<app::files::BrowserEntry>& visible) {
  const app::file_browser::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  // While the listing is being read or has failed there are no rows, so no header, steps or clicks
  // either.
  if (!listing_ready(ui, browser)) return std::nullopt;
  const toolkit::Style style = toolkit::style();
  const float line = toolkit::text_line_height();
  const float row_h = line + 6;
  const float bar = style.scrollbar_size();
  // The scrollbar's width is kept free whether it shows or not, so the columns stay put when the
  // list grows past the view.
  const float row_w = std::max(1.0F, toolkit::content_region_avail().x - bar);
  const auto columns = app::files::list_columns(m.purpose);
  std::vector<std::string> headings;
  std::vector<float> measured;
  headings.push_back(app::files::heading_text(app::files::SortKey::Name, m.sort, m.ascending));
  for (const auto& c : columns)
    headings.push_back(app::files::heading_text(c.key, m.sort, m.ascending));
  // The headings are measured in the order column_widths returns its columns: the name first, then
  // the columns of the purpose.
  for (const auto& h : headings) measured.push_back(toolkit::calc_text_size(h.c_str()).x);
  const auto widths = app::files::column_widths(m.purpose, measured, row_w);
  list_header(ui, b, columns, headings, widths);

  // Distance from one row's top to the next, used by the clipper and the reveal. It has to equal
  // what the layout really adds for each row: with a line of 16 and spacing 4, a row is 22 and the
  // pitch 26.
  const float pitch = row_h + style.item_spacing().y;
  const float height = toolkit::content_region_avail().y;
  // Tells the model how far the arrow and page keys go: one entry a row here. It is sent each
  // frame, because the height follows the window, and before show handles the keys. The height is
  // read after the header has taken its part.
  b.edit(be::SetSteps{1, app::files::list_entries_per_page(height, row_h, style.item_spacing().y)});
  std::optional<std::size_t> reveal;
  // Empty when the selected entry is not in the visible list, for instance filtered out by the
  // search; the list then keeps its scroll position.
  if (m.reveal_request) reveal = app::files::selected_index(m, visible);

  app::files::EntryClicks clicks;
  toolkit::begin_child("file_browser_rows", {0.0F, 0.0F}, false);
  if (reveal) {
    // Centres the row in the view: row 10 with pitch 26 has its top at 260, and in a view of 300 a
    // row of 22 gives a scroll of 260 - 139 = 121. Rows near the start are held at 0.
    // window_height is read inside the child, so it is the child's height.
    const float top = static_cast<float>(*reveal) * pitch;
    const float view = toolkit::window_height();
    toolkit::set_scroll_y(std::max(0.0F, top - (view - row_h) / 2));
  }
  toolkit::ListClipper clipper;
  clipper.begin(static_cast<int>(visible.size()), pitch);
  // Only the rows in view are drawn, so a folder of thousands costs no more than one screen of it.
  while (clipper.step()) {
    const auto begin = static_cast<std::size_t>(clipper.display_start());
    const auto end = static_cast<std::size_t>(clipper.display_end());
    std::vector<app::files::BrowserEntry> in_view(
        visible.begin() + static_cast<std::ptrdiff_t>(begin),
        visible.begin() + static_cast<std::ptrdiff_t>(end));
    // Hands over copies of the entries in view, so that the facts the user is looking at are read
    // before the others.
    b.edit(be::ReadFirst{std::move(in_view)});
    for (std::size_t i = begin; i < end; ++i)
      list_row(ui, browser, visible[i], i, widths, {row_w, row_h}, clicks);
  }
  toolkit::end_child();
  // Sent even when nothing was clicked, and after the child has ended, so the edit can change the
  // selection without disturbing the rows above.
  return b.edit(be::Clicks{std::move(clicks)});
}

// ---- thumbnail view ----------------------------------------------------------------------------

std::optional<BrowserOutcome> file_grid(toolkit::Context& ui, const BrowserCall& b,
                                        const std::vector<app::files::BrowserEntry>& visible,
                                        const BoardLook& look) {
  const app::file_browser::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  if (!listing_ready(ui, browser)) return std::nullopt;
  const toolkit::Style style = toolkit::style();
  const float s = m.prefs.thumb_size;
  const float line = toolkit::text_line_height();
  const float w = std::max(1.0F, toolkit::content_region_avail().x - style.scrollbar_size());
  // One geometry serves the layout, the clipper, the reveal and the page size; taking any of them
  // from elsewhere would let the tiles drift from where the scrolling expects them.
  const auto g = app::files::tile_geometry(s, w, line, style.item_spacing().y);
  // Here one step up or down is a whole row of tiles, so it moves by per_row entries.
  b.edit(be::SetSteps{g.per_row,
                      app::files::grid_entries_per_page(g, toolkit::content_region_avail().y)});
  std::optional<std::size_t> reveal;
  if (m.reveal_request) reveal = app::files::selected_index(m, visible);
  app::files::EntryClicks clicks;
  toolkit::begin_child("file_browser_tiles", {0.0F, 0.0F}, false);
  if (reveal) {
    // Like the list, but counted in rows of tiles: the entry's row is centred in the view and held
    // at 0 near the start.
    const float top = app::files::reveal_row_top(g, *reveal);
    const float view = toolkit::window_height();
    toolkit::set_scroll_y(std::max(0.0F, top - (view - g.tile_height) / 2));
  }
  // The clipper counts rows, not entries: 7 entries at 3 a row are 3 rows, the last with one tile.
  const auto rows = app::files::tile_rows(g, visible.size());
  toolkit::ListClipper clipper;
  clipper.begin(static_cast<int>(rows), g.row_pitch);
  const auto text = style_color(toolkit::StyleColor::Text);
  const auto strong = toolkit::theme_colors(ui).text;
  auto* const stones = &board::textures_for(ui);
  while (clipper.step()) {
    // Turns the rows in view back into entries. The number of entries is passed along so that a
    // last row that is not full ends at the list's end.
    const auto [begin, end] = app::files::entries_in_rows(
        g, static_cast<std::uint32_t>(clipper.display_start()),
        static_cast<std::uint32_t>(clipper.display_end()), visible.size());
    std::vector<app::files::BrowserEntry> in_view(
        visible.begin() + static_cast<std::ptrdiff_t>(begin),
        visible.begin() + static_cast<std::ptrdiff_t>(end));
    b.edit(be::ReadFirst{std::move(in_view)});
    // Tiles touch side by side, their width already holding the space between boards; the vertical
    // spacing stays because the row pitch counts on it.
    toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {0.0F, style.item_spacing().y});
    for (std::size_t i = begin; i < end; ++i) {
      // begin is the first tile of a row, so counting from it finds the row starts: with 4 a row,
      // the fifth tile gets no same_line and opens the next row.
      if ((i - begin) % g.per_row != 0) toolkit::same_line();
      const auto& entry = visible[i];
      const bool selected = m.selection && same_path(*m.selection, entry.path);
      const auto* facts = browser.cache.get(entry);
      toolkit::push_id(static_cast<int>(i));
      const bool clicked =
          toolkit::selectable("##tile", selected, toolkit::SelectableFlags::AllowDoubleClick,
                              {g.tile_width, g.tile_height});
      const bool dbl = clicked && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left);
      const auto r = item_rect();
      toolkit::record_last_item(ui, toolkit::Role::Row, entry.name, true, true);
      if (auto* node = ui.access().find(toolkit::last_item_id())) node->checked = selected;
      clicks.record(clicked, dbl, entry);
      if (toolkit::is_item_visible()) {
        toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
        const auto sq = app::files::board_square(g, s, r.min.x, r.min.y);
        const auto content = app::files::tile_content(m.purpose, entry, facts, sq);
        // tile_content decides what a tile shows; each alternative carries its own area and is
        // painted by its type. Any type other than the spinner and the board has to have an icon
        // number.
        std::visit(
            [&](const auto& c) {
              using T = std::decay_t<decltype(c)>;
              const toolkit::Rect area{{c.area.x, c.area.y},
                                       {c.area.x + c.area.w, c.area.y + c.area.h}};
              if constexpr (std::is_same_v<T, app::files::tile::Spinner>) {
                spinner(painter, area, toolkit::elapsed_seconds(), text);
                // The spinner turns only while frames are drawn, so a waiting tile asks for the
                // next one.
                ui.request_repaint_after(std::chrono::milliseconds(50));
              } else if constexpr (std::is_same_v<T, app::files::tile::Board>) {
                // Relies on tile_content choosing a Board only for facts that are there, are a
                // Record and hold a position; facts and position are dereferenced here without
                // another test.
                const auto& record = std::get<app::files::facts::Record>(*facts);
                paint_position(painter, area, *record.position, look, text, stones);
                // The board is painted and is no item, so its node for assistive technology is
                // added by hand with the painted area.
                ui.access().add(toolkit::make_node(0, toolkit::Role::Image,
                                                   app::files::tile_label(entry), {}, area));
              } else {
                widgets::icons::paint(painter, area, icon_of(c.icon), text);
              }
            },
            content);
        // The extra point keeps a name that just fits from being cut by rounding. The width is
        // measured in the body font, as the text is laid out.
        const float name_w = body_width(ui, entry.name) + 1.0F;
        const auto label = app::files::tile_label_rect(sq, s, name_w, line);
        widgets::widgets::table_cell_text(
            ui, painter, {{label.x, label.y}, {label.x + label.w, label.y + label.h}}, entry.name,
            entry.folder ? strong : text);
      }
      toolkit::pop_id();
    }
    toolkit::pop_style_var();
  }
  toolkit::end_child();
  return b.edit(be::Clicks{std::move(clicks)});
}

// ---- painting helpers --------------------------------------------------------------------------

void paint_position(toolkit::Painter& painter, const toolkit::Rect& square,
                    const sgf::FinalPosition& position, const BoardLook& look, toolkit::Color ink,
                    board::StoneTextures* stones) {
  const auto& board = position.board;
  // When no geometry can be made for the square, the record pictogram takes the board's place, so
  // the area is not left empty.
  const auto g = game::BoardGeometry::create(square.min.x, square.min.y, square.max.x, square.max.y,
                                             board.width(), board.height(), false);
  if (!g) {
    widgets::icons::paint(painter, square, widgets::Icon::RecordFile, ink);
    return;
  }
  board::paint_plain_board(painter, *g, look.style, board::ColourFill{}, board, position.last_move,
                           stones);
}

void spinner(toolkit::Painter& painter, const toolkit::Rect& area, double time,
             toolkit::Color color) {
  const float w = area.max.x - area.min.x, h = area.max.y - area.min.y;
  // The circle is 80% of what fits: an area of 20 × 20 gives a radius of 8 and, at a fifth of it,
  // a line of 1.6. Small circles keep a line of at least 1.5.
  const float r = std::min(w, h) / 2 * 0.8F;
  // Written as a negated comparison so that a radius that is not a number is refused too.
  if (!(r > 0.5F) || !std::isfinite(r)) return;
  const toolkit::Vec2 c{(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2};
  // Four radians a second, about 1.6 seconds a turn. The remainder is taken in double before the
  // cast, so the motion stays smooth after a long run, when a float of the whole time would be too
  // coarse.
  const auto start = static_cast<float>(std::fmod(time * 4.0, 2 * std::numbers::pi));
  // Three quarters of a circle; the gap is what makes the turning visible.
  painter.arc(c, r, start, start + static_cast<float>(std::numbers::pi) * 1.5F,
              std::max(1.5F, r * 0.2F), color);
}

// ---- the window ---------------------------------------------------------------------------------

std::string window_title(const app::file_browser::OpenFileBrowser& browser) {
  // A dialog for saving or for a folder names the window by itself. One for opening goes on to the
  // purpose below, so it has the same title as a browser without a dialog.
  if (browser.dialog) {
    switch (browser.dialog->mode) {
      case app::files::InAppDialogMode::Save:
        return i18n::tr("files-browser-title-save");
      case app::files::InAppDialogMode::Folder:
        return i18n::tr("files-browser-title-folder");
      case app::files::InAppDialogMode::Open:
        break;
    }
  }
  switch (browser.model.purpose) {
    case app::files::PickerKind::Executable:
      return i18n::tr("files-browser-title-executable");
    case app::files::PickerKind::Model:
      return i18n::tr("files-browser-title-model");
    case app::files::PickerKind::Record:
      break;
  }
  return i18n::tr("files-browser-title-record");
}

// The places panel at the left, its edge dragged to widen it; it keeps its width for the rest
// of the run.
void places_panel(toolkit::Context& ui, const BrowserCall& b, float middle_h,
                  std::optional<BrowserOutcome>& out) {
  const toolkit::Style style = toolkit::style();
  const toolkit::Storage storage = toolkit::state_storage();
  const toolkit::Id width_id = toolkit::scoped_id("file_browser_places_width");
  const float row_w = toolkit::content_region_avail().x;
  // The stored width is bounded again each frame, with no drag, because the window may have become
  // narrower since it was stored.
  float places_w = app::files::places_width(
      storage.get_float(width_id, app::files::PLACES_DEFAULT_WIDTH), 0.0F, row_w);
  toolkit::begin_child("file_browser_places", {places_w, middle_h}, true);
  place_sections(ui, b, out);
  toolkit::end_child();
  // No gap on either side: the invisible strip that follows is the space between the panel and the
  // listing, and the place to grab.
  toolkit::same_line(0.0F, 0.0F);
  toolkit::invisible_button("##file_browser_places_edge",
                            {std::max(1.0F, style.item_spacing().x), middle_h});
  if (toolkit::is_item_hovered() || toolkit::is_item_active()) {
    toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeEW);
  }
  // The drag counts from where the press was, with the width the column had then.
  const toolkit::Id start_id = toolkit::scoped_id("file_browser_places_start");
  // The start width is kept in the toolkit's storage because a drag lasts many frames and the
  // locals here last one.
  if (toolkit::is_item_activated()) storage.set_float(start_id, places_w);
  if (toolkit::is_item_active()) {
    // The drag delta is the whole distance since the press, so it is added to the start width: 200
    // with 30 dragged is 230 in each frame, where adding to the current width would go on growing.
    // The panel was already drawn, so the new width shows in the next frame.
    places_w = app::files::places_width(
        storage.get_float(start_id, places_w),
        toolkit::mouse_drag_delta(toolkit::MouseButton::Left, 0.0F).x, row_w);
  }
  storage.set_float(width_id, places_w);
}

// The browser's keys taken from the frame (the arrows left and right only between thumbnails).
app::files::BrowserKeys taken_keys(toolkit::Context& ui, const app::files::BrowserModel& m) {
  // Takes the keys whether or not they will move anything, so they do not act a second time
  // elsewhere. show calls this only when the browser has the keyboard and no box or popup is using
  // it.
  app::files::BrowserKeys keys;
  keys.alt_left = take_key(ui, toolkit::keys::LEFT, true);
  keys.alt_right = take_key(ui, toolkit::keys::RIGHT, true);
  keys.typed = take_typed(ui);
  keys.down = take_key(ui, toolkit::keys::DOWN);
  keys.up = take_key(ui, toolkit::keys::UP);
  keys.home = take_key(ui, toolkit::keys::HOME);
  keys.end = take_key(ui, toolkit::keys::END);
  keys.page_down = take_key(ui, toolkit::keys::PAGE_DOWN);
  keys.page_up = take_key(ui, toolkit::keys::PAGE_UP);
  // In the list Left and Right have no meaning here and are left in the input.
  if (app::files::thumbnails_shown(m)) {
    keys.right = take_key(ui, toolkit::keys::RIGHT);
    keys.left = take_key(ui, toolkit::keys::LEFT);
  }
  keys.backspace = take_key(ui, toolkit::keys::BACKSPACE);
  keys.enter = take_key(ui, toolkit::keys::ENTER) || take_key(ui, toolkit::keys::KP_ENTER);
  return keys;
}

// Pushes the edit and then reads last_outcome through the reference to the browser, so the answer
// is what stands there after the push. Callers that expect no outcome drop the result.
std::optional<BrowserOutcome> BrowserCall::edit(app::file_browser::browser_edit::Edit e) const {
  commands.push(app::file_browser::EditBrowser{std::move(e)});
  return browser.last_outcome;
}

// The order matters throughout: edits that change the list come before the list is read, the
// bottom panels are measured before the middle is laid out, and keys come after the widgets that
// may claim them.
std::optional<BrowserOutcome> show(toolkit::Context& ui, const BrowserCall& b,
                                   const BoardLook& look) {
  const app::file_browser::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  std::optional<BrowserOutcome> out;
  // Decided at the end of the previous frame, since focus and hovering are known only once the
  // window's content is drawn.
  const bool owner = m.keyboard_owner;
  // Read before any widget is drawn, so it tells whether something held the caret as the frame
  // began; Ctrl+L is then left to it.
  const bool focus_at_start = toolkit::is_any_item_active();
  // The box puts back the text it held when it took the caret as it sees Escape: whether there
  // was a search to empty is read before it is drawn.
  const bool searching = !m.search.empty();
  const bool ctrl_l = owner && !focus_at_start && take_ctrl_key(ui, 'l');

  const auto focus = toolbar(ui, b, ctrl_l, out);
  if (m.path_error) {
    toolkit::push_style_color(toolkit::StyleColor::Text, vec4(toolkit::theme_colors(ui).error));
    toolkit::label(ui, *m.path_error);
    toolkit::pop_style_color();
  }
  // The toolbar may just have changed the search or the filter, so the visible list is brought up
  // to date before the views use it.
  b.edit(be::UpdateVisible{});
  const auto& visible = m.last_visible();
  // A copy, because m is the live model; the comparison near the end needs the selection as it was
  // before clicks and keys.
  const auto selection_before = m.selection;

  // Bottom panels first: their height is taken from what the rest gets.
  const float line = toolkit::text_line_height();
  const toolkit::Style style = toolkit::style();
  const bool save_mode = is_dialog(browser, app::files::InAppDialogMode::Save);
  // Saving needs two rows, the name and the buttons, and one more line while the question about
  // replacing stands: rows of 24 with a line of 16 give 64. These heights have to follow what
  // buttons draws.
  const float buttons_h =
      std::max(20.0F, toolkit::frame_height_with_spacing()) * (save_mode ? 2.0F : 1.0F) +
      (save_mode && browser.dialog->confirm_replace ? line : 0.0F);
  const float details_h = 3 * line + 4 + style.item_spacing().y;
  // The middle keeps at least 40 points in a small window, even if the lower panels then do not
  // fit.
  const float middle_h = std::max(
      40.0F, toolkit::content_region_avail().y - buttons_h - details_h - style.item_spacing().y);

  places_panel(ui, b, middle_h, out);
  toolkit::same_line(0.0F, 0.0F);
  toolkit::begin_child("file_browser_listing", {0.0F, middle_h}, false,
                       toolkit::WindowFlags::NoScrollbar | toolkit::WindowFlags::NoScrollWithMouse);
  std::optional<BrowserOutcome> view;
  if (app::files::thumbnails_shown(m)) {
    view = file_grid(ui, b, visible, look);
  } else {
    view = file_list(ui, b, visible);
  }
  toolkit::end_child();
  // A pick in the views is passed through the dialog first, since what it means depends on the
  // dialog that is open.
  if (view) out = b.edit(be::DialogPick{*view});

  // The visible list may have been rebuilt by a click (a reveal); read it again for the strip.
  b.edit(be::UpdateVisible{});
  details_strip(ui, browser, m.last_visible(), look);
  toolkit::begin_child("file_browser_buttons", {0.0F, 0.0F}, false,
                       toolkit::WindowFlags::NoScrollbar);
  // Drawn after the views, so a pressed button takes the place of an earlier outcome.
  if (auto pressed = buttons(ui, b)) out = pressed;
  toolkit::end_child();

  // Keys, then Escape.
  const bool boxes = focus.path_active || focus.path_lost || focus.search_active ||
                     focus.search_lost || toolkit::is_any_item_active();
  const bool popup = toolkit::is_popup_open("", toolkit::PopupFlags::AnyPopupId);
  // An outcome already found, a box with the caret or an open popup leaves the keys where they
  // are. Without the test of the boxes, Backspace and typed letters would act on the list as well
  // as on the text.
  if (!out && owner && !boxes && !popup) {
    const app::files::BrowserKeys keys = taken_keys(ui, m);
    if (auto o = b.edit(be::Keys{keys, toolkit::elapsed_seconds()}))
      out = b.edit(be::DialogPick{*o});
  }
  // Escape is the browser's also while one of its boxes is being edited: one press empties the
  // search or closes the browser, it does not first leave the box.
  if (owner && !popup && take_key(ui, toolkit::keys::ESCAPE)) {
    // The search box lets go of the caret on Escape, so having just lost it counts as having it.
    const bool search_focus = focus.search_active || focus.search_lost;
    if (search_focus && searching) {
      // A search was being typed: it is emptied, and the browser stays.
      b.edit(be::SetSearch{""});
    } else if (auto o = b.edit(be::Escape{search_focus})) {
      out = o;
    }
  }

  // Keys are handled after the rows are drawn, so a selection moved by them shows only in another
  // frame, which is asked for here.
  if (m.selection != selection_before) ui.request_repaint();
  // The keyboard for the next frame: the window in front, or pressed in this frame.
  b.edit(be::SetKeyboardOwner{
      toolkit::is_window_focused(toolkit::FocusedFlags::RootAndChildWindows) ||
      (toolkit::is_mouse_clicked(toolkit::MouseButton::Left) &&
       toolkit::is_window_hovered(toolkit::HoveredFlags::RootAndChildWindows |
                                  toolkit::HoveredFlags::AllowWhenBlockedByActiveItem))});
  return out;
}

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::file_browser::OpenFileBrowser* open_browser = call.app.files().file_browser.open();
  // No browser is open: the result stays at its defaults and no window is drawn.
  if (open_browser == nullptr) return result;
  // Borrows the browser and the command sink for this frame only; nothing here keeps it.
  const BrowserCall b{*open_browser, call.commands};
  const BoardLook look{
      board::theme_from_settings(call.app.settings().display, call.app.settings().analysis)};
  bool open = true;
  std::optional<BrowserOutcome> out;
  // show runs inside the window's own context, handed in as w, and its outcome is brought out
  // through the capture. If the content is not run, out stays empty.
  frame::aux_window::show(call.ui, WINDOW_KEY, window_title(b.browser), {820.0F, 560.0F}, open,
                          frame::Placement::Kind::CentredOnScreen,
                          [&](toolkit::Context& w) { out = show(w, b, look); });
  // A close by the shell is reported as Cancel, which closes the browser.
  if (!open) out = app::files::outcome::Cancel{};
  result.outcome = app::core::window_outcome::Browser{std::move(out)};
  // Read after show has pushed SetKeyboardOwner, not from a value saved before it.
  result.wants_keyboard = b.browser.model.keyboard_owner;
  return result;
}

}  // namespace tavro::ui::windows::browser
