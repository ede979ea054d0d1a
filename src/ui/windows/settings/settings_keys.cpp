// The Shortcuts tab of the Settings window: the preset, Reset all, the search, the table of every
// command's keys with where they come from, and the recording dialog that a double click on a
// row opens.
#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_form/key_capture.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "keymap/action.h"
#include "keymap/editing.h"
#include "ui/frame/key_chord.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/settings/settings_pages.h"
#include "ui/windows/shortcuts/shortcuts_window.h"

namespace tavro::ui::windows::settings {

namespace {
namespace sw = app::settings_form;

constexpr std::string_view RECORDING_ID = "keys_record";
constexpr std::string_view SEARCH_ID = "settings_keys_search";
constexpr std::string_view ROWS_ID = "settings_keys_rows";

// The recording in progress and the frame it was last drawn in (a recording not drawn in the
// frame before counts as abandoned: the tab or the window was left).
struct KeptRecording {
  sw::Recording recording;
  std::uint64_t frame = 0;
};

// The table's rows, rebuilt only when the keys or the search change.
// The rows as worded in one language (the menu names they show are translated).
struct RowsCache {
  tavro::settings::KeysSection keys;
  std::string query;
  std::string language;
  std::vector<keymap::ShortcutRow> shown;
  bool built = false;
};

std::string command_name(keymap::Action action) { return keymap::label(action).name; }

std::vector<sw::KeyPress> frame_presses(const toolkit::Context& ui) {
  std::vector<sw::KeyPress> out;
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) continue;
    const auto key = frame::key_of(k->key);
    if (!key) continue;
    out.push_back({*key, k->modifiers.alt, k->modifiers.ctrl, k->modifiers.shift,
                   k->modifiers.mac_cmd, k->modifiers.command});
  }
  return out;
}

float chord_caps(toolkit::Context& ui, const keymap::KeyChord& chord, float left, float centre_y);

// The recording dialog over the whole window; it closes in the frame the recording ends.
void record_dialog(toolkit::Context& ui, sw::Recording& r, const keymap::Keymap& keymap) {
  const bool ending = r.cancel || r.accept;
  if (!ending) toolkit::open_popup("keys_record");
  toolkit::set_next_window_size({400, 0});
  toolkit::push_style_color(toolkit::StyleColor::ModalWindowDimBg,
                            toolkit::Vec4{0, 0, 0, 100 / 255.0F});
  if (toolkit::begin_popup_modal(
          "keys_record", nullptr,
          toolkit::WindowFlags::NoTitleBar | toolkit::WindowFlags::AlwaysAutoResize)) {
    // Tab is a key to record here, not a move of the focus.
    toolkit::modal_reads_keys(ui);
    toolkit::label(ui, command_name(r.action));
    toolkit::label(ui, i18n::tr("settings-keys-record-instructions"));
    toolkit::dummy({0, 8});
    toolkit::begin_child(
        "keys_box", {0, 34}, true,
        toolkit::WindowFlags::NoScrollbar | toolkit::WindowFlags::NoScrollWithMouse);
    if (r.chord) {
      const toolkit::Vec2 a = toolkit::window_pos();
      chord_caps(ui, *r.chord, a.x + 12.0F, a.y + 17.0F);
      toolkit::record_last_item(ui, toolkit::Role::Label, keymap::binding_text(*r.chord, false),
                                false, true);
    } else {
      toolkit::align_text_to_frame_padding();
      toolkit::label(ui, i18n::tr("settings-keys-waiting"));
    }
    toolkit::end_child();
    toolkit::dummy({0, 6});
    if (r.chord) {
      const auto others = sw::conflicting_actions(keymap, r.action, *r.chord);
      if (!others.empty()) {
        std::vector<std::string> names;
        for (auto a : others) names.push_back(command_name(a));
        const auto v = toolkit::to_imgui_vec(toolkit::theme_colors(ui).warning);
        toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4{v[0], v[1], v[2], v[3]});
        toolkit::push_text_wrap_pos(0.0F);
        toolkit::label(ui,
                       i18n::tr("settings-keys-conflict", {{"names", i18n::render::list(names)}}));
        toolkit::pop_text_wrap_pos();
        toolkit::pop_style_color();
      }
    }
    toolkit::dummy({0, 6});
    toolkit::weak_label(ui, i18n::tr("settings-keys-record-hint"));
    const auto row = widgets::dialog_buttons::show(
        ui, {i18n::tr("settings-keys-accept"), r.chord.has_value(), false}, {},
        {i18n::tr("settings-keys-cancel"), true, false});
    if (row.primary.clicked) r.accept = true;
    if (row.cancel.clicked) r.cancel = true;
    if (ending || r.cancel || r.accept) toolkit::close_current_popup();
    toolkit::end_popup();
  }
  toolkit::pop_style_color();
}

// Paints a chord as key caps from `left`, centred on `centre_y`; the width painted.
float chord_caps(toolkit::Context& ui, const keymap::KeyChord& chord, float left, float centre_y) {
  return shortcuts::paint_key_caps(ui, sw::key_caps(chord, false), left, centre_y);
}

// The row's right-click menu; what it asks for, if anything.
std::optional<sw::RowRequest> row_menu(toolkit::Context& ui, const keymap::Keymap& keymap,
                                       const keymap::ShortcutRow& row) {
  std::optional<sw::RowRequest> asked;
  toolkit::dummy({190.0F * ui.zoom(), 0});
  for (const auto entry : sw::row_menu_entries(row.chord.has_value())) {
    if (entry == sw::RowMenuEntry::Separator) {
      toolkit::separator();
      continue;
    }
    const bool enabled = entry != sw::RowMenuEntry::Reset || !keymap.matches_preset(row.action);
    const std::string label = i18n::tr(sw::row_menu_message(entry));
    if (toolkit::menu_item(label.c_str(), nullptr, false, enabled))
      asked = sw::row_menu_request(entry, row.action, row.chord, false);
    toolkit::record_last_item(ui, toolkit::Role::MenuItem, label, true, enabled);
  }
  return asked;
}

// The preset's list, Reset all and the preset's description.
void preset_rows(toolkit::Context& ui, tavro::settings::Settings& s) {
  auto& memory = ui.memory();
  const auto preset = keymap::preset_or_default(s.keys.preset);
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("settings-keys-preset-label"));
  toolkit::same_line();
  toolkit::set_next_item_width(200.0F);
  const std::string preset_shown(keymap::preset_name(preset));
  if (toolkit::begin_combo("##settings_keys_preset", preset_shown.c_str())) {
    for (const auto p : keymap::ALL_PRESETS) {
      const std::string name(keymap::preset_name(p));
      if (toolkit::selectable(name.c_str(), p == preset) && p != preset)
        s.keys.preset = std::string(keymap::preset_id(p));
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("settings-keys-preset-label"),
                            true, true, preset_shown);
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("settings-keys-reset-all"))) {
    s.keys.custom.clear();
    memory.take<KeptRecording>(toolkit::id(RECORDING_ID));
  }
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("settings-keys-reset-all.tooltip").c_str());
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::weak_label(ui, i18n::tr(keymap::preset_description_message(preset)));
  toolkit::pop_text_wrap_pos();
}

// The search box, kept between frames; answers the query.
std::string search_row(toolkit::Context& ui, bool& typing) {
  auto& memory = ui.memory();
  std::string query;
  if (const auto* q = memory.get<std::string>(toolkit::id(SEARCH_ID))) query = *q;
  toolkit::set_next_item_width(-1.0F);
  if (toolkit::input_text_with_hint("##settings_keys_search",
                                    i18n::tr("settings-keys-search-hint").c_str(), &query))
    memory.put(toolkit::id(SEARCH_ID), query);
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("settings-keys-search-hint"),
                            true, true, query);
  if (toolkit::is_item_active()) typing = true;
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("settings-keys-search-tooltip").c_str());
  toolkit::weak_label(ui, i18n::tr("settings-keys-hint"));
  return query;
}

// One command's row (the table's i-th): its name, which a double click records and whose menu
// edits it, its keys as caps, its menu and where its keys come from.
void shortcut_row(toolkit::Context& ui, const keymap::Keymap& keymap,
                  const keymap::ShortcutRow& row, int i, std::optional<sw::RowRequest>& request) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  toolkit::push_id(i);
  const std::string name = command_name(row.action);
  toolkit::selectable(
      name.c_str(), false,
      toolkit::SelectableFlags::SpanAllColumns | toolkit::SelectableFlags::AllowDoubleClick);
  toolkit::record_last_item(ui, toolkit::Role::Row, name, true, true);
  if (toolkit::is_item_hovered() && toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left)) {
    request = sw::RowRequest{sw::RowRequest::Kind::Record, row.action, row.chord, {}};
  }
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", keymap::label(row.action).description.c_str());
  if (toolkit::begin_popup_context_item("settings_keys_row_menu")) {
    if (auto asked = row_menu(ui, keymap, row)) request = std::move(asked);
    toolkit::end_popup();
  }
  toolkit::table_next_column();
  if (row.chord) {
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    const float h = toolkit::text_line_height();
    const float w = chord_caps(ui, *row.chord, at.x, at.y + h / 2);
    toolkit::dummy({w, h});
    toolkit::record_last_item(ui, toolkit::Role::Label, keymap::binding_text(*row.chord, false),
                              false, true);
  } else {
    toolkit::label(ui, "\u2014");
  }
  toolkit::table_next_column();
  toolkit::weak_label(ui, row.menu);
  toolkit::table_next_column();
  if (row.chord)
    toolkit::label(ui, i18n::tr(sw::from_preset(keymap.preset, row.action, *row.chord)
                                    ? "settings-keys-source-preset"
                                    : "settings-keys-source-user"));
  toolkit::pop_id();
}

// The table of the commands shown (a note when none matches); what a row asked for, if anything.
std::optional<sw::RowRequest> keys_table(toolkit::Context& ui, const keymap::Keymap& keymap,
                                         const std::vector<keymap::ShortcutRow>& shown,
                                         float height) {
  std::optional<sw::RowRequest> request;
  const toolkit::TableFlags flags = toolkit::TableFlags::RowBg | toolkit::TableFlags::ScrollY |
                                    toolkit::TableFlags::SizingStretchProp |
                                    toolkit::TableFlags::BordersInnerV;
  if (shown.empty()) {
    toolkit::dummy({0, 6});
    toolkit::weak_label(ui, i18n::tr("settings-keys-no-match"));
  } else if (toolkit::begin_table("settings_keys_table", 4, flags, {0, height})) {
    toolkit::table_setup_scroll_freeze(0, 1);
    toolkit::table_setup_column(i18n::tr("settings-keys-column-command").c_str());
    toolkit::table_setup_column(i18n::tr("settings-keys-column-keybinding").c_str());
    toolkit::table_setup_column(i18n::tr("settings-keys-column-menu").c_str());
    toolkit::table_setup_column(i18n::tr("settings-keys-column-source").c_str());
    toolkit::table_headers_row();
    toolkit::ListClipper clipper;
    clipper.begin(static_cast<int>(shown.size()));
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        shortcut_row(ui, keymap, shown[static_cast<std::size_t>(i)], i, request);
    }
    toolkit::end_table();
  }
  return request;
}

// The Esc note: what a bare Esc runs once nothing nearer is left for it; none without such a
// binding.
std::optional<std::string> escape_text(const keymap::Keymap& keymap) {
  for (const auto& b : keymap.bindings) {
    if (!b.chord || b.chord->key != keymap::Key::Escape || b.chord->alt || b.chord->ctrl ||
        b.chord->shift || b.chord->mac_cmd || b.chord->command)
      continue;
    return i18n::tr("settings-keys-escape", {{"command", command_name(b.action)}});
  }
  return std::nullopt;
}

void escape_note(toolkit::Context& ui, const std::optional<std::string>& text) {
  if (!text) return;
  toolkit::dummy({0, 6});
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::weak_label(ui, *text);
  toolkit::pop_text_wrap_pos();
}

// The table's height: what the page has left under it once the Esc note is whole (laid out as
// the note's label wraps it, at the page's width), at most the 320 points a dozen rows take and
// never less than a few rows.
float table_height(const std::optional<std::string>& note) {
  const toolkit::Vec2 room = toolkit::content_region_avail();
  float below = 0;
  if (note) {
    const float lines =
        toolkit::calc_text_size(note->c_str(), nullptr, false, std::max(room.x, 1.0F)).y;
    // One line more than measured: the label may break a word earlier than the measure.
    below = 6 + 2 * toolkit::style().item_spacing().y + lines + toolkit::text_line_height();
  }
  return std::clamp(room.y - below, 120.0F, 320.0F);
}

// Carries out what a row asked for: a recording starts, the command's id is copied, the search
// is set, or the keys are changed.
void answer_row_request(toolkit::Context& ui, tavro::settings::Settings& s,
                        const keymap::Keymap& keymap, const sw::RowRequest& request,
                        std::optional<sw::Recording>& recording) {
  switch (request.kind) {
    case sw::RowRequest::Kind::Record:
      recording = sw::Recording{request.action, request.chord, std::nullopt, false, false};
      break;
    case sw::RowRequest::Kind::CopyId:
      toolkit::set_clipboard_text(std::string(keymap::name(request.action)).c_str());
      break;
    case sw::RowRequest::Kind::Search:
      ui.memory().put(toolkit::id(SEARCH_ID), request.search);
      break;
    default:
      sw::apply_row_request(s.keys.custom, keymap, request);
  }
}

}  // namespace

void keys_page(toolkit::Context& ui, const app::core::View& app, tavro::settings::Settings& s,
               bool& typing) {
  auto& memory = ui.memory();
  const keymap::Keymap keymap = keymap::Keymap::from_settings(s.keys);
  preset_rows(ui, s);
  const std::string query = search_row(ui, typing);

  auto& cache = memory.get_or_insert<RowsCache>(toolkit::id(ROWS_ID));
  const std::string language = i18n::current_language().to_string();
  if (!cache.built || !(cache.keys == s.keys) || cache.query != query ||
      cache.language != language) {
    const auto rows = sw::table_rows(keymap);
    cache.shown = keymap::filter_rows(rows, query, keymap.preset, false);
    cache.keys = s.keys;
    cache.query = query;
    cache.language = language;
    cache.built = true;
  }

  // The recording, when one goes on.
  const auto rec_id = toolkit::id(RECORDING_ID);
  std::optional<sw::Recording> recording;
  if (const auto* kept = memory.get<KeptRecording>(rec_id);
      kept && kept->frame + 1 >= app.clock().frame)
    recording = kept->recording;

  const std::optional<std::string> note = escape_text(keymap);
  const std::optional<sw::RowRequest> request =
      keys_table(ui, keymap, cache.shown, table_height(note));
  escape_note(ui, note);
  if (request) answer_row_request(ui, s, keymap, *request, recording);
  if (recording) {
    typing = true;
    sw::capture(*recording, frame_presses(ui));
    record_dialog(ui, *recording, keymap);
    if (recording->cancel) {
      recording.reset();
    } else if (recording->accept) {
      sw::accept(s.keys.custom, keymap, *recording);
      recording.reset();
    }
  }
  if (recording) {
    memory.put(rec_id, KeptRecording{*recording, app.clock().frame});
  } else {
    memory.take<KeptRecording>(rec_id);
  }
}

void begin_key_recording(toolkit::Context& ui, const app::core::View& app, keymap::Action action) {
  ui.memory().put(toolkit::id(RECORDING_ID),
                  KeptRecording{sw::Recording{action, std::nullopt, std::nullopt, false, false},
                                app.clock().frame});
}

}  // namespace tavro::ui::windows::settings
