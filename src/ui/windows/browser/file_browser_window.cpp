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

namespace tavro::browser {

namespace fs = std::filesystem;
using files::BrowserOutcome;
namespace outcome = files::outcome;
namespace be = app::browser_edit;

namespace {

constexpr float SEARCH_WIDTH = 180.0F;
constexpr float TOOL_SQUARE = 22.0F;

gui::Color style_color(gui::StyleColor col) { return gui::from_imgui(gui::color_u32(col)); }

gui::Vec4 vec4(gui::Color c) {
  const auto v = gui::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

gui::Rect item_rect() { return gui::Rect{gui::item_rect_min(), gui::item_rect_max()}; }

// A press of `key` held with exactly these modifiers (Shift ignored unless asked), taken from the
// frame's input.
bool take_key(gui::Context& ui, gui::KeyCode key, bool alt = false) {
  bool found = false;
  ui.input().consume_if([&](const gui::InputEvent& e) {
    const auto* k = std::get_if<gui::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != key) return false;
    if (k->modifiers.ctrl || k->modifiers.command || k->modifiers.mac_cmd) return false;
    if (k->modifiers.alt != alt) return false;
    found = true;
    return true;
  });
  return found;
}

bool take_ctrl_key(gui::Context& ui, gui::KeyCode key) {
  bool found = false;
  ui.input().consume_if([&](const gui::InputEvent& e) {
    const auto* k = std::get_if<gui::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != key) return false;
    if (!(k->modifiers.ctrl || k->modifiers.command) || k->modifiers.alt || k->modifiers.shift)
      return false;
    found = true;
    return true;
  });
  return found;
}

std::string take_typed(gui::Context& ui) {
  std::string typed;
  ui.input().consume_if([&](const gui::InputEvent& e) {
    const auto* t = std::get_if<gui::TextEvent>(&e);
    if (t == nullptr) return false;
    typed += t->text;
    return true;
  });
  return typed;
}

bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool is_dialog(const app::OpenFileBrowser& b, files::InAppDialogMode mode) {
  return b.dialog && b.dialog->mode == mode;
}

// The listing's state in place of the rows: true when the entries are there.
bool listing_ready(gui::Context& ui, const app::OpenFileBrowser& browser) {
  if (std::holds_alternative<files::listing::Loaded>(browser.model.listing)) return true;
  const gui::Vec2 avail = gui::content_region_avail();
  const gui::Vec2 at = gui::cursor_screen_pos();
  if (const auto* failed = std::get_if<files::listing::Failed>(&browser.model.listing)) {
    const auto text =
        i18n::tr("files-listing-failed", {{"error", files::listing_error_text(failed->error)}});
    gui::push_style_color(gui::StyleColor::Text, vec4(gui::theme_colors(ui).error));
    gui::text_wrapped("%s", text.c_str());
    gui::pop_style_color();
    ui.access().add(gui::make_node(0, gui::Role::Label, text));
    return false;
  }
  const float side = std::min(32.0F, std::max(8.0F, std::min(avail.x, avail.y) * 0.5F));
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  const gui::Rect area{{at.x + (avail.x - side) / 2, at.y + (avail.y - side) / 2},
                       {at.x + (avail.x + side) / 2, at.y + (avail.y + side) / 2}};
  spinner(painter, area, gui::elapsed_seconds(), style_color(gui::StyleColor::Text));
  gui::dummy(avail);
  ui.request_repaint_after(std::chrono::milliseconds(50));
  return false;
}

panels::Icon icon_of(std::uint16_t byte) {
  switch (byte) {
    case 120:
      return panels::Icon::Folder;
    case 122:
      return panels::Icon::ConsoleFile;
    case 123:
      return panels::Icon::GraphFile;
    case 132:
      return panels::Icon::Home;
    case 133:
      return panels::Icon::Download;
    case 134:
      return panels::Icon::Drive;
    default:
      return panels::Icon::RecordFile;
  }
}

panels::Icon place_icon(files::PlaceKind kind) {
  switch (kind) {
    case files::PlaceKind::Home:
      return panels::Icon::Home;
    case files::PlaceKind::Downloads:
      return panels::Icon::Download;
    case files::PlaceKind::Drive:
      return panels::Icon::Drive;
    default:
      return panels::Icon::Folder;
  }
}

// The width of a text in the body font, as table_cell_text lays it out.
float body_width(gui::Context& ui, const std::string& text) {
  gui::Font* font = ui.font(gui::FontRole::Body);
  const float size = gui::FONT_SIZES[static_cast<std::size_t>(gui::FontRole::Body)];
  if (font == nullptr) return gui::calc_text_size(text.c_str()).x;
  return gui::font_calc_text_size(font, size, FLT_MAX, 0.0F, text.c_str(),
                                  text.c_str() + text.size())
      .x;
}

// ---- toolbar ----------------------------------------------------------------------------------

struct ToolbarFocus {
  bool path_active = false, path_lost = false;
  bool search_active = false, search_lost = false;
};

bool tool_button(gui::Context& ui, panels::Icon icon, std::string_view tip, bool enabled) {
  gui::begin_disabled(!enabled);
  const bool clicked = panels::widgets::icon_button(ui, icon, tip).clicked;
  gui::end_disabled();
  return clicked && enabled;
}

void format_menu(const BrowserCall& b) {
  const auto& m = b.browser.model;
  static constexpr std::pair<files::FormatFilter, const char*> ROWS[4] = {
      {files::FormatFilter::Sgf, "SGF"},
      {files::FormatFilter::Gib, "GIB"},
      {files::FormatFilter::Ngf, "NGF"},
      {files::FormatFilter::Ugf, "UGF"}};
  for (const auto& [format, name] : ROWS) {
    if (gui::menu_item(name, nullptr, m.format == format)) b.edit(be::ChooseFormat{format});
  }
  gui::separator();
  const auto any = i18n::tr("files-browser-format-any");
  if (gui::menu_item(any.c_str(), nullptr, m.format == files::FormatFilter::Any))
    b.edit(be::ChooseFormat{files::FormatFilter::Any});
}

// Back, Forward, Up and Refresh.
void navigation_buttons(gui::Context& ui, const files::BrowserModel& m,
                        std::optional<BrowserOutcome>& out) {
  gui::push_style_var(gui::StyleVar::ItemSpacing, {1.0F, gui::style().item_spacing().y});
  if (tool_button(ui, panels::Icon::Back, i18n::tr("files-browser-back"), files::can_go_back(m)))
    out = outcome::Back{};
  gui::same_line();
  if (tool_button(ui, panels::Icon::Forward, i18n::tr("files-browser-forward"),
                  files::can_go_forward(m)))
    out = outcome::Forward{};
  gui::pop_style_var();
  gui::same_line();
  gui::push_style_var(gui::StyleVar::ItemSpacing, {1.0F, gui::style().item_spacing().y});
  const auto parent = files::parent_folder(m.current_folder);
  if (tool_button(ui, panels::Icon::Up, i18n::tr("files-browser-up"), parent.has_value()))
    out = outcome::Navigate{*parent};
  gui::same_line();
  if (tool_button(ui, panels::Icon::ActualSize, i18n::tr("files-browser-refresh"), true))
    out = outcome::Refresh{};
  gui::pop_style_var();
  gui::same_line();
}

// The path box (Ctrl+L focuses it): Enter goes where it names.
void path_box(gui::Context& ui, const BrowserCall& b, bool ctrl_l, ToolbarFocus& focus,
              std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  const float spacing = gui::style().item_spacing().x;
  const float menu_button = gui::frame_height();
  const float width =
      files::path_box_width(m.purpose, gui::content_region_avail().x, spacing, menu_button);
  gui::set_next_item_width(width);
  if (ctrl_l) gui::set_keyboard_focus_here();
  const auto path_label = "##" + i18n::tr("files-browser-path");
  std::string path_text = m.path_text;
  gui::input_text(path_label.c_str(), &path_text);
  if (path_text != m.path_text) b.edit(be::SetPathText{path_text});
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("files-browser-path"), true, true,
                        m.path_text);
  focus.path_active = gui::is_item_active();
  focus.path_lost = gui::is_item_deactivated();
  if (focus.path_lost && (gui::is_key_pressed(gui::key_index(gui::NamedKey::Enter)) ||
                          gui::is_key_pressed(gui::key_index(gui::NamedKey::KeyPadEnter)) ||
                          ui.input().key_pressed(gui::keys::ENTER, {}))) {
    if (auto o = b.edit(be::SubmitPath{})) out = *o;
  }
  gui::same_line();
}

// The search box, the icon painted inside its left margin.
void search_box(gui::Context& ui, const BrowserCall& b, ToolbarFocus& focus) {
  const auto& m = b.browser.model;
  gui::set_next_item_width(SEARCH_WIDTH);
  gui::push_style_var(gui::StyleVar::FramePadding, {18.0F, 2.0F});
  const auto search_hint = i18n::tr("files-browser-search");
  std::string search = m.search;
  gui::input_text_with_hint("##search", search_hint.c_str(), &search);
  if (search != m.search) b.edit(be::SetSearch{search});
  gui::pop_style_var();
  gui::record_last_item(ui, gui::Role::TextField, search_hint, true, true, m.search);
  focus.search_active = gui::is_item_active();
  focus.search_lost = gui::is_item_deactivated();
  {
    const auto r = item_rect();
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    const float cy = (r.min.y + r.max.y) / 2;
    panels::icons::paint(painter, {{r.min.x + 3, cy - 6}, {r.min.x + 15, cy + 6}},
                         panels::Icon::Filter, style_color(gui::StyleColor::TextDisabled));
  }
}

// Records: the list or thumbnails view and the format filter with its menu; programs: KataGo
// only.
void view_and_filter_buttons(gui::Context& ui, const BrowserCall& b) {
  const auto& m = b.browser.model;
  if (m.purpose == files::PickerKind::Record) {
    gui::same_line();
    gui::push_style_var(gui::StyleVar::ItemSpacing, {1.0F, gui::style().item_spacing().y});
    const bool thumbs = m.prefs.view == settings::ViewMode::Thumbnails;
    if (panels::widgets::icon_toggle(ui, panels::Icon::ListView,
                                     i18n::tr("files-browser-view-list"), !thumbs, TOOL_SQUARE)
            .clicked)
      b.edit(be::SetView{settings::ViewMode::List});
    gui::same_line();
    if (panels::widgets::icon_toggle(ui, panels::Icon::GridView,
                                     i18n::tr("files-browser-view-thumbnails"), thumbs, TOOL_SQUARE)
            .clicked)
      b.edit(be::SetView{settings::ViewMode::Thumbnails});
    gui::pop_style_var();
    gui::same_line();
    gui::push_style_var(gui::StyleVar::ItemSpacing, {1.0F, gui::style().item_spacing().y});
    if (panels::widgets::icon_toggle(ui, panels::Icon::Filter,
                                     i18n::tr("files-browser-filter-format"),
                                     m.format != files::FormatFilter::Off, TOOL_SQUARE)
            .clicked)
      b.edit(be::ToggleFormat{});
    gui::same_line();
    if (gui::arrow_button("##format_menu", gui::Dir::Down)) gui::open_popup("format_menu");
    gui::record_last_item(ui, gui::Role::Button, i18n::tr("files-browser-format"), true, true);
    gui::pop_style_var();
    if (gui::begin_popup("format_menu")) {
      format_menu(b);
      gui::end_popup();
    }
  } else if (m.purpose == files::PickerKind::Executable) {
    gui::same_line();
    if (panels::widgets::icon_toggle(ui, panels::Icon::Filter,
                                     i18n::tr("files-browser-katago-only"), m.katago_only,
                                     TOOL_SQUARE)
            .clicked)
      b.edit(be::ToggleKatagoOnly{});
  }
}

// The browser's settings: hidden files, the thumbnails' size.
void settings_menu(gui::Context& ui, const BrowserCall& b, std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  gui::same_line();
  if (panels::widgets::icon_button(ui, panels::Icon::Preferences,
                                   i18n::tr("files-browser-settings"))
          .clicked)
    gui::open_popup("browser_settings");
  if (gui::begin_popup("browser_settings")) {
    bool hidden = m.prefs.show_hidden;
    if (gui::checkbox(ui, i18n::tr("files-browser-show-hidden"), hidden)) {
      if (auto o = b.edit(be::SetShowHidden{hidden})) out = *o;
    }
    float size = m.prefs.thumb_size;
    if (!std::isfinite(size)) size = 128.0F;
    const auto slider = i18n::tr("files-browser-thumbnail-size");
    if (gui::slider_float(slider.c_str(), &size, 64.0F, 256.0F, "%.0f"))
      b.edit(be::SetThumbSize{std::clamp(size, 64.0F, 256.0F)});
    gui::end_popup();
  }
}

ToolbarFocus toolbar(gui::Context& ui, const BrowserCall& b, bool ctrl_l,
                     std::optional<BrowserOutcome>& out) {
  const auto& m = b.browser.model;
  ToolbarFocus focus;
  navigation_buttons(ui, m, out);
  path_box(ui, b, ctrl_l, focus, out);
  search_box(ui, b, focus);
  const auto format_before = m.format;
  view_and_filter_buttons(ui, b);
  settings_menu(ui, b, out);
  if (!out) {
    if (auto o = files::format_change_outcome(m, format_before)) out = *o;
  }
  return focus;
}

// ---- details, buttons -------------------------------------------------------------------------

void details_strip(gui::Context& ui, const app::OpenFileBrowser& browser,
                   const std::vector<files::BrowserEntry>& visible, const BoardLook& look) {
  const float line = gui::text_line_height();
  const float height = 3 * line;
  const auto text = files::details_text(browser.model, visible, browser.cache);
  gui::begin_child("file_browser_details", {0.0F, height + 4.0F}, false,
                   gui::WindowFlags::NoScrollbar);
  const sgf::FinalPosition* position = nullptr;
  std::string name;
  if (auto index = files::selected_index(browser.model, visible)) {
    if (const auto* f = browser.cache.get(visible[*index])) {
      if (const auto* r = std::get_if<files::facts::Record>(f); r != nullptr && r->position) {
        position = &*r->position;
        name = visible[*index].name;
      }
    }
  }
  if (position != nullptr) {
    // The board square, named for a screen reader; painted only while it shows.
    const gui::Vec2 at = gui::cursor_screen_pos();
    gui::dummy({height, height});
    gui::record_last_item(ui, gui::Role::Image,
                          i18n::tr("files-details-final-position", {{"name", name}}), false, true);
    if (gui::is_item_visible()) {
      gui::DrawListPainter painter(gui::window_draw_list(), ui);
      paint_position(painter, {{at.x, at.y}, {at.x + height, at.y + height}}, *position, look,
                     style_color(gui::StyleColor::Text), &stone_paint::textures_for(ui));
    }
    gui::same_line();
  }
  // The facts wrap within the width left beside the board.
  gui::set_cursor_pos_y(gui::cursor_pos_y() + line);
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, text);
  gui::pop_text_wrap_pos();
  gui::end_child();
}

std::optional<BrowserOutcome> buttons(gui::Context& ui, const BrowserCall& b) {
  const app::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  std::optional<BrowserOutcome> out;
  if (is_dialog(browser, files::InAppDialogMode::Save)) {
    const auto& dialog = *browser.dialog;
    const auto name_label = i18n::tr("files-browser-file-name");
    gui::align_text_to_frame_padding();
    gui::text_unformatted(name_label.c_str());
    gui::same_line();
    gui::set_next_item_width(std::max(120.0F, gui::content_region_avail().x * 0.5F));
    std::string name = dialog.name;
    if (gui::input_text("##save_name", &name)) b.edit(be::SetSaveName{name});
    // Enter in the name saves, as the default button does.
    const bool entered = gui::is_item_deactivated() && gui::enter_went_to_field(ui);
    gui::record_last_item(ui, gui::Role::TextField, name_label, true, true, dialog.name);
    const auto target = files::save_target(m.current_folder, name);
    if (dialog.confirm_replace) {
      gui::push_style_color(gui::StyleColor::Text, vec4(gui::theme_colors(ui).warning));
      gui::label(ui, i18n::tr("files-browser-replace",
                              {{"name", files::display_text(dialog.confirm_replace->filename())}}));
      gui::pop_style_color();
    }
    const auto row = panels::dialog_buttons::show(
        ui,
        {i18n::tr("files-browser-save"), target.has_value(), dialog.confirm_replace.has_value()},
        {}, {i18n::tr("files-browser-cancel"), true, false});
    if ((row.primary.clicked || entered) && target) {
      if (auto o = b.edit(be::PressSave{*target})) out = *o;
    }
    if (row.cancel.clicked) out = outcome::Cancel{};
    return out;
  }
  if (is_dialog(browser, files::InAppDialogMode::Folder)) {
    const auto row =
        panels::dialog_buttons::show(ui, {i18n::tr("files-browser-choose"), true, false}, {},
                                     {i18n::tr("files-browser-cancel"), true, false});
    if (row.primary.clicked) out = outcome::Pick{m.current_folder};
    if (row.cancel.clicked) out = outcome::Cancel{};
    return out;
  }
  const auto check = files::model_check(m, browser.cache);
  const auto primary = m.purpose == files::PickerKind::Record ? i18n::tr("files-browser-open")
                                                              : i18n::tr("files-browser-choose");
  const auto row =
      panels::dialog_buttons::show(ui, {primary, check.pickable.has_value(), false}, {},
                                   {i18n::tr("files-browser-cancel"), true, false});
  if (!check.pickable && !check.reason.empty() &&
      gui::is_mouse_hovering_rect({row.primary.rect.min.x, row.primary.rect.min.y},
                                  {row.primary.rect.max.x, row.primary.rect.max.y}))
    gui::set_tooltip("%s", check.reason.c_str());
  if (row.primary.clicked && check.pickable) out = outcome::Pick{*check.pickable};
  if (row.cancel.clicked) out = outcome::Cancel{};
  return out;
}

}  // namespace

// ---- places -----------------------------------------------------------------------------------

bool place_row(gui::Context& ui, const files::Place& place, bool selected) {
  gui::push_id(place.folder.c_str());
  const float h = gui::text_line_height() + 4;
  const bool clicked = gui::selectable("##place", selected, gui::SelectableFlags::None, {0.0F, h});
  const auto r = item_rect();
  gui::record_last_item(ui, gui::Role::Row, place.label, true, true);
  if (gui::is_item_hovered()) gui::set_tooltip("%s", files::display_text(place.folder).c_str());
  if (gui::is_item_visible()) {
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    const float side = h - 4;
    panels::icons::paint(painter,
                         {{r.min.x + 2, r.min.y + 2}, {r.min.x + 2 + side, r.min.y + 2 + side}},
                         place_icon(place.kind), style_color(gui::StyleColor::Text));
    panels::widgets::table_cell_text(ui, painter, {{r.min.x + side + 8, r.min.y}, r.max},
                                     place.label, style_color(gui::StyleColor::Text));
  }
  gui::pop_id();
  return clicked;
}

void place_sections(gui::Context& ui, const BrowserCall& b, std::optional<BrowserOutcome>& out) {
  const app::OpenFileBrowser& browser = b.browser;
  const auto& prefs = browser.model.prefs;
  struct Section {
    const char* id;
    const char* header;
    be::PlaceSection section;
    const bool* folded;
    const std::vector<files::Place>* places;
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
    if (s.places->empty()) continue;
    gui::push_id(s.id);
    const auto heading = gui::fold_heading(i18n::tr(s.header), *s.folded);
    if (heading.toggled) b.edit(be::FoldPlaces{s.section});
    if (heading.open) {
      for (const auto& place : *s.places) {
        if (place_row(ui, place, same_path(place.folder, browser.model.current_folder)))
          out = outcome::Navigate{place.folder};
      }
    }
    gui::pop_id();
  }
}

// ---- list view ---------------------------------------------------------------------------------

// The list's header, above the scrolled rows: a click on a heading sorts by its column.
void list_header(gui::Context& ui, const BrowserCall& b, std::span<const files::Column> columns,
                 const std::vector<std::string>& headings, const std::vector<float>& widths) {
  const gui::Style style = gui::style();
  const float line = gui::text_line_height();
  const gui::Vec2 at = gui::cursor_screen_pos();
  float x = at.x;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const auto key = i == 0 ? files::SortKey::Name : columns[i - 1].key;
    gui::set_cursor_screen_pos({x, at.y});
    gui::push_id(static_cast<int>(i));
    if (gui::selectable("##heading", false, gui::SelectableFlags::None, {widths[i], line}))
      b.edit(be::SortBy{key});
    // The heading's own cell (the selectable reaches half a spacing further on each side).
    const gui::Rect r{{x, at.y}, {x + widths[i], at.y + line}};
    gui::record_last_item(ui, gui::Role::Heading, headings[i], true, true);
    panels::widgets::table_cell_text(ui, r, headings[i], style_color(gui::StyleColor::Text));
    if (gui::is_item_hovered() && gui::calc_text_size(headings[i].c_str()).x > widths[i])
      gui::set_tooltip("%s", headings[i].c_str());
    gui::pop_id();
    x += widths[i] + files::COLUMN_SPACING;
  }
  gui::set_cursor_screen_pos({at.x, at.y + line + style.item_spacing().y});
}

// One entry's row (the list's i-th): a click selects, a double click activates; its icon, name
// and the cells of its columns, a cell too narrow for its text telling it in a tooltip.
void list_row(gui::Context& ui, const app::OpenFileBrowser& browser,
              const files::BrowserEntry& entry, std::size_t i, const std::vector<float>& widths,
              gui::Vec2 row_size, files::EntryClicks& clicks) {
  const auto& m = browser.model;
  const auto text = style_color(gui::StyleColor::Text);
  const auto strong = gui::theme_colors(ui).text;
  const float row_h = row_size.y;
  const bool selected = m.selection && same_path(*m.selection, entry.path);
  const auto* facts = browser.cache.get(entry);
  gui::push_id(static_cast<int>(i));
  const bool clicked =
      gui::selectable("##row", selected, gui::SelectableFlags::AllowDoubleClick, row_size);
  const bool dbl = clicked && gui::is_mouse_double_clicked(gui::MouseButton::Left);
  const auto r = item_rect();
  gui::record_last_item(ui, gui::Role::Row, entry.name, true, true);
  if (auto* node = ui.access().find(gui::last_item_id())) node->checked = selected;
  clicks.record(clicked, dbl, entry);
  if (gui::is_item_visible()) {
    gui::DrawListPainter painter(gui::window_draw_list(), ui);
    const float side = row_h - 4;
    panels::icons::paint(painter, {{r.min.x, r.min.y + 2}, {r.min.x + side, r.min.y + 2 + side}},
                         icon_of(files::entry_icon(m.purpose, entry)), text);
    const float name_end = r.min.x + widths[0];
    panels::widgets::table_cell_text(ui, painter,
                                     {{r.min.x + side + 4, r.min.y}, {name_end, r.max.y}},
                                     entry.name, entry.folder ? strong : text);
    const auto cells = files::cell_texts(m.purpose, entry, facts);
    float x = name_end + files::COLUMN_SPACING;
    for (std::size_t c = 0; c < cells.size() && c + 1 < widths.size(); ++c) {
      const gui::Rect cell{{x, r.min.y}, {x + widths[c + 1], r.max.y}};
      panels::widgets::table_cell_text(ui, painter, cell, cells[c], text);
      if (gui::is_mouse_hovering_rect({cell.min.x, cell.min.y}, {cell.max.x, cell.max.y}) &&
          gui::calc_text_size(cells[c].c_str()).x > widths[c + 1])
        gui::set_tooltip("%s", cells[c].c_str());
      x += widths[c + 1] + files::COLUMN_SPACING;
    }
  }
  gui::pop_id();
}

std::optional<BrowserOutcome> file_list(gui::Context& ui, const BrowserCall& b,
                                        const std::vector<files::BrowserEntry>& visible) {
  const app::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  if (!listing_ready(ui, browser)) return std::nullopt;
  const gui::Style style = gui::style();
  const float line = gui::text_line_height();
  const float row_h = line + 6;
  const float bar = style.scrollbar_size();
  const float row_w = std::max(1.0F, gui::content_region_avail().x - bar);
  const auto columns = files::list_columns(m.purpose);
  std::vector<std::string> headings;
  std::vector<float> measured;
  headings.push_back(files::heading_text(files::SortKey::Name, m.sort, m.ascending));
  for (const auto& c : columns) headings.push_back(files::heading_text(c.key, m.sort, m.ascending));
  for (const auto& h : headings) measured.push_back(gui::calc_text_size(h.c_str()).x);
  const auto widths = files::column_widths(m.purpose, measured, row_w);
  list_header(ui, b, columns, headings, widths);

  const float pitch = row_h + style.item_spacing().y;
  const float height = gui::content_region_avail().y;
  b.edit(be::SetSteps{1, files::list_entries_per_page(height, row_h, style.item_spacing().y)});
  std::optional<std::size_t> reveal;
  if (m.reveal_request) reveal = files::selected_index(m, visible);

  files::EntryClicks clicks;
  gui::begin_child("file_browser_rows", {0.0F, 0.0F}, false);
  if (reveal) {
    const float top = static_cast<float>(*reveal) * pitch;
    const float view = gui::window_height();
    gui::set_scroll_y(std::max(0.0F, top - (view - row_h) / 2));
  }
  gui::ListClipper clipper;
  clipper.begin(static_cast<int>(visible.size()), pitch);
  while (clipper.step()) {
    const auto begin = static_cast<std::size_t>(clipper.display_start());
    const auto end = static_cast<std::size_t>(clipper.display_end());
    std::vector<files::BrowserEntry> in_view(visible.begin() + static_cast<std::ptrdiff_t>(begin),
                                             visible.begin() + static_cast<std::ptrdiff_t>(end));
    b.edit(be::ReadFirst{std::move(in_view)});
    for (std::size_t i = begin; i < end; ++i)
      list_row(ui, browser, visible[i], i, widths, {row_w, row_h}, clicks);
  }
  gui::end_child();
  return b.edit(be::Clicks{std::move(clicks)});
}

// ---- thumbnail view ----------------------------------------------------------------------------

std::optional<BrowserOutcome> file_grid(gui::Context& ui, const BrowserCall& b,
                                        const std::vector<files::BrowserEntry>& visible,
                                        const BoardLook& look) {
  const app::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  if (!listing_ready(ui, browser)) return std::nullopt;
  const gui::Style style = gui::style();
  const float s = m.prefs.thumb_size;
  const float line = gui::text_line_height();
  const float w = std::max(1.0F, gui::content_region_avail().x - style.scrollbar_size());
  const auto g = files::tile_geometry(s, w, line, style.item_spacing().y);
  b.edit(be::SetSteps{g.per_row, files::grid_entries_per_page(g, gui::content_region_avail().y)});
  std::optional<std::size_t> reveal;
  if (m.reveal_request) reveal = files::selected_index(m, visible);
  files::EntryClicks clicks;
  gui::begin_child("file_browser_tiles", {0.0F, 0.0F}, false);
  if (reveal) {
    const float top = files::reveal_row_top(g, *reveal);
    const float view = gui::window_height();
    gui::set_scroll_y(std::max(0.0F, top - (view - g.tile_height) / 2));
  }
  const auto rows = files::tile_rows(g, visible.size());
  gui::ListClipper clipper;
  clipper.begin(static_cast<int>(rows), g.row_pitch);
  const auto text = style_color(gui::StyleColor::Text);
  const auto strong = gui::theme_colors(ui).text;
  auto* const stones = &stone_paint::textures_for(ui);
  while (clipper.step()) {
    const auto [begin, end] =
        files::entries_in_rows(g, static_cast<std::uint32_t>(clipper.display_start()),
                               static_cast<std::uint32_t>(clipper.display_end()), visible.size());
    std::vector<files::BrowserEntry> in_view(visible.begin() + static_cast<std::ptrdiff_t>(begin),
                                             visible.begin() + static_cast<std::ptrdiff_t>(end));
    b.edit(be::ReadFirst{std::move(in_view)});
    gui::push_style_var(gui::StyleVar::ItemSpacing, {0.0F, style.item_spacing().y});
    for (std::size_t i = begin; i < end; ++i) {
      if ((i - begin) % g.per_row != 0) gui::same_line();
      const auto& entry = visible[i];
      const bool selected = m.selection && same_path(*m.selection, entry.path);
      const auto* facts = browser.cache.get(entry);
      gui::push_id(static_cast<int>(i));
      const bool clicked =
          gui::selectable("##tile", selected, gui::SelectableFlags::AllowDoubleClick,
                          {g.tile_width, g.tile_height});
      const bool dbl = clicked && gui::is_mouse_double_clicked(gui::MouseButton::Left);
      const auto r = item_rect();
      gui::record_last_item(ui, gui::Role::Row, entry.name, true, true);
      if (auto* node = ui.access().find(gui::last_item_id())) node->checked = selected;
      clicks.record(clicked, dbl, entry);
      if (gui::is_item_visible()) {
        gui::DrawListPainter painter(gui::window_draw_list(), ui);
        const auto sq = files::board_square(g, s, r.min.x, r.min.y);
        const auto content = files::tile_content(m.purpose, entry, facts, sq);
        std::visit(
            [&](const auto& c) {
              using T = std::decay_t<decltype(c)>;
              const gui::Rect area{{c.area.x, c.area.y},
                                   {c.area.x + c.area.w, c.area.y + c.area.h}};
              if constexpr (std::is_same_v<T, files::tile::Spinner>) {
                spinner(painter, area, gui::elapsed_seconds(), text);
                ui.request_repaint_after(std::chrono::milliseconds(50));
              } else if constexpr (std::is_same_v<T, files::tile::Board>) {
                const auto& record = std::get<files::facts::Record>(*facts);
                paint_position(painter, area, *record.position, look, text, stones);
                ui.access().add(
                    gui::make_node(0, gui::Role::Image, files::tile_label(entry), {}, area));
              } else {
                panels::icons::paint(painter, area, icon_of(c.icon), text);
              }
            },
            content);
        const float name_w = body_width(ui, entry.name) + 1.0F;
        const auto label = files::tile_label_rect(sq, s, name_w, line);
        panels::widgets::table_cell_text(
            ui, painter, {{label.x, label.y}, {label.x + label.w, label.y + label.h}}, entry.name,
            entry.folder ? strong : text);
      }
      gui::pop_id();
    }
    gui::pop_style_var();
  }
  gui::end_child();
  return b.edit(be::Clicks{std::move(clicks)});
}

// ---- painting helpers --------------------------------------------------------------------------

void paint_position(gui::Painter& painter, const gui::Rect& square,
                    const sgf::FinalPosition& position, const BoardLook& look, gui::Color ink,
                    stone_paint::StoneTextures* stones) {
  const auto& board = position.board;
  const auto g = game::BoardGeometry::create(square.min.x, square.min.y, square.max.x, square.max.y,
                                             board.width(), board.height(), false);
  if (!g) {
    panels::icons::paint(painter, square, panels::Icon::RecordFile, ink);
    return;
  }
  board_paint::paint_plain_board(painter, *g, look.style, board_paint::ColourFill{}, board,
                                 position.last_move, stones);
}

void spinner(gui::Painter& painter, const gui::Rect& area, double time, gui::Color color) {
  const float w = area.max.x - area.min.x, h = area.max.y - area.min.y;
  const float r = std::min(w, h) / 2 * 0.8F;
  if (!(r > 0.5F) || !std::isfinite(r)) return;
  const gui::Vec2 c{(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2};
  const auto start = static_cast<float>(std::fmod(time * 4.0, 2 * std::numbers::pi));
  painter.arc(c, r, start, start + static_cast<float>(std::numbers::pi) * 1.5F,
              std::max(1.5F, r * 0.2F), color);
}

// ---- the window ---------------------------------------------------------------------------------

std::string window_title(const app::OpenFileBrowser& browser) {
  if (browser.dialog) {
    switch (browser.dialog->mode) {
      case files::InAppDialogMode::Save:
        return i18n::tr("files-browser-title-save");
      case files::InAppDialogMode::Folder:
        return i18n::tr("files-browser-title-folder");
      case files::InAppDialogMode::Open:
        break;
    }
  }
  switch (browser.model.purpose) {
    case files::PickerKind::Executable:
      return i18n::tr("files-browser-title-executable");
    case files::PickerKind::Model:
      return i18n::tr("files-browser-title-model");
    case files::PickerKind::Record:
      break;
  }
  return i18n::tr("files-browser-title-record");
}

// The places panel at the left, its edge dragged to widen it; it keeps its width for the rest
// of the run.
void places_panel(gui::Context& ui, const BrowserCall& b, float middle_h,
                  std::optional<BrowserOutcome>& out) {
  const gui::Style style = gui::style();
  const gui::Storage storage = gui::state_storage();
  const gui::Id width_id = gui::scoped_id("file_browser_places_width");
  const float row_w = gui::content_region_avail().x;
  float places_w =
      files::places_width(storage.get_float(width_id, files::PLACES_DEFAULT_WIDTH), 0.0F, row_w);
  gui::begin_child("file_browser_places", {places_w, middle_h}, true);
  place_sections(ui, b, out);
  gui::end_child();
  gui::same_line(0.0F, 0.0F);
  gui::invisible_button("##file_browser_places_edge",
                        {std::max(1.0F, style.item_spacing().x), middle_h});
  if (gui::is_item_hovered() || gui::is_item_active()) {
    gui::set_mouse_cursor(gui::MouseCursor::ResizeEW);
  }
  // The drag counts from where the press was, with the width the column had then.
  const gui::Id start_id = gui::scoped_id("file_browser_places_start");
  if (gui::is_item_activated()) storage.set_float(start_id, places_w);
  if (gui::is_item_active()) {
    places_w = files::places_width(storage.get_float(start_id, places_w),
                                   gui::mouse_drag_delta(gui::MouseButton::Left, 0.0F).x, row_w);
  }
  storage.set_float(width_id, places_w);
}

// The browser's keys taken from the frame (the arrows left and right only between thumbnails).
files::BrowserKeys taken_keys(gui::Context& ui, const files::BrowserModel& m) {
  files::BrowserKeys keys;
  keys.alt_left = take_key(ui, gui::keys::LEFT, true);
  keys.alt_right = take_key(ui, gui::keys::RIGHT, true);
  keys.typed = take_typed(ui);
  keys.down = take_key(ui, gui::keys::DOWN);
  keys.up = take_key(ui, gui::keys::UP);
  keys.home = take_key(ui, gui::keys::HOME);
  keys.end = take_key(ui, gui::keys::END);
  keys.page_down = take_key(ui, gui::keys::PAGE_DOWN);
  keys.page_up = take_key(ui, gui::keys::PAGE_UP);
  if (files::thumbnails_shown(m)) {
    keys.right = take_key(ui, gui::keys::RIGHT);
    keys.left = take_key(ui, gui::keys::LEFT);
  }
  keys.backspace = take_key(ui, gui::keys::BACKSPACE);
  keys.enter = take_key(ui, gui::keys::ENTER) || take_key(ui, gui::keys::KP_ENTER);
  return keys;
}

std::optional<BrowserOutcome> BrowserCall::edit(app::browser_edit::Edit e) const {
  commands.push(app::command::EditFileBrowser{std::move(e)});
  return browser.last_outcome;
}

std::optional<BrowserOutcome> show(gui::Context& ui, const BrowserCall& b, const BoardLook& look) {
  const app::OpenFileBrowser& browser = b.browser;
  const auto& m = browser.model;
  std::optional<BrowserOutcome> out;
  const bool owner = m.keyboard_owner;
  const bool focus_at_start = gui::is_any_item_active();
  const bool ctrl_l = owner && !focus_at_start && take_ctrl_key(ui, 'l');

  const auto focus = toolbar(ui, b, ctrl_l, out);
  if (m.path_error) {
    gui::push_style_color(gui::StyleColor::Text, vec4(gui::theme_colors(ui).error));
    gui::label(ui, *m.path_error);
    gui::pop_style_color();
  }
  b.edit(be::UpdateVisible{});
  const auto& visible = m.last_visible();
  const auto selection_before = m.selection;

  // Bottom panels first: their height is taken from what the rest gets.
  const float line = gui::text_line_height();
  const gui::Style style = gui::style();
  const bool save_mode = is_dialog(browser, files::InAppDialogMode::Save);
  const float buttons_h =
      std::max(20.0F, gui::frame_height_with_spacing()) * (save_mode ? 2.0F : 1.0F) +
      (save_mode && browser.dialog->confirm_replace ? line : 0.0F);
  const float details_h = 3 * line + 4 + style.item_spacing().y;
  const float middle_h = std::max(
      40.0F, gui::content_region_avail().y - buttons_h - details_h - style.item_spacing().y);

  places_panel(ui, b, middle_h, out);
  gui::same_line(0.0F, 0.0F);
  gui::begin_child("file_browser_listing", {0.0F, middle_h}, false,
                   gui::WindowFlags::NoScrollbar | gui::WindowFlags::NoScrollWithMouse);
  std::optional<BrowserOutcome> view;
  if (files::thumbnails_shown(m)) {
    view = file_grid(ui, b, visible, look);
  } else {
    view = file_list(ui, b, visible);
  }
  gui::end_child();
  if (view) out = b.edit(be::DialogPick{*view});

  // The visible list may have been rebuilt by a click (a reveal); read it again for the strip.
  b.edit(be::UpdateVisible{});
  details_strip(ui, browser, m.last_visible(), look);
  gui::begin_child("file_browser_buttons", {0.0F, 0.0F}, false, gui::WindowFlags::NoScrollbar);
  if (auto pressed = buttons(ui, b)) out = pressed;
  gui::end_child();

  // Keys, then Escape.
  const bool boxes = focus.path_active || focus.path_lost || focus.search_active ||
                     focus.search_lost || gui::is_any_item_active();
  const bool popup = gui::is_popup_open("", gui::PopupFlags::AnyPopupId);
  if (!out && owner && !boxes && !popup) {
    const files::BrowserKeys keys = taken_keys(ui, m);
    if (auto o = b.edit(be::Keys{keys, gui::elapsed_seconds()})) out = b.edit(be::DialogPick{*o});
  }
  if (owner && !focus_at_start && !popup && take_key(ui, gui::keys::ESCAPE)) {
    if (auto o = b.edit(be::Escape{focus.search_active || focus.search_lost})) out = o;
  }

  if (m.selection != selection_before) ui.request_repaint();
  // The keyboard for the next frame: the window in front, or pressed in this frame.
  b.edit(be::SetKeyboardOwner{
      gui::is_window_focused(gui::FocusedFlags::RootAndChildWindows) ||
      (gui::is_mouse_clicked(gui::MouseButton::Left) &&
       gui::is_window_hovered(gui::HoveredFlags::RootAndChildWindows |
                              gui::HoveredFlags::AllowWhenBlockedByActiveItem))});
  return out;
}

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::OpenFileBrowser* open_browser = call.app.file_browser();
  if (open_browser == nullptr) return result;
  const BrowserCall b{*open_browser, call.commands};
  const BoardLook look{
      board::theme_from_settings(call.app.settings().display, call.app.settings().analysis)};
  bool open = true;
  std::optional<BrowserOutcome> out;
  shell::aux_window::show(call.ui, WINDOW_KEY, window_title(b.browser), {820.0F, 560.0F}, open,
                          shell::Placement::Kind::CentredOnScreen,
                          [&](gui::Context& w) { out = show(w, b, look); });
  // A close by the shell is reported as Cancel, which closes the browser.
  if (!open) out = outcome::Cancel{};
  result.outcome = app::window_outcome::Browser{std::move(out)};
  result.wants_keyboard = b.browser.model.keyboard_owner;
  return result;
}

}  // namespace tavro::browser
