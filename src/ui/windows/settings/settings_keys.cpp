// The Shortcuts tab of the Settings window: the preset, Reset all, the search, the table of every
// command's keys with where they come from, and the recording dialog that a double click on a
// row opens.
#include <cfloat>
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

namespace tavro::settings_ui {

namespace {
namespace sw = settings_window;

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
  settings::KeysSection keys;
  std::string query;
  std::string language;
  std::vector<keymap::ShortcutRow> shown;
  bool built = false;
};

std::string command_name(keymap::Action action) { return keymap::label(action).name; }

std::vector<sw::KeyPress> frame_presses(const gui::Context& ui) {
  std::vector<sw::KeyPress> out;
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<gui::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) continue;
    const auto key = shell::key_of(k->key);
    if (!key) continue;
    out.push_back({*key, k->modifiers.alt, k->modifiers.ctrl, k->modifiers.shift,
                   k->modifiers.mac_cmd, k->modifiers.command});
  }
  return out;
}

float chord_caps(gui::Context& ui, const keymap::KeyChord& chord, float left, float centre_y);

// The recording dialog over the whole window; it closes in the frame the recording ends.
void record_dialog(gui::Context& ui, sw::Recording& r, const keymap::Keymap& keymap) {
  const bool ending = r.cancel || r.accept;
  if (!ending) gui::open_popup("keys_record");
  gui::set_next_window_size({400, 0});
  gui::push_style_color(gui::StyleColor::ModalWindowDimBg, gui::Vec4{0, 0, 0, 100 / 255.0F});
  if (gui::begin_popup_modal("keys_record", nullptr,
                             gui::WindowFlags::NoTitleBar | gui::WindowFlags::AlwaysAutoResize)) {
    // Tab is a key to record here, not a move of the focus.
    gui::modal_reads_keys(ui);
    gui::label(ui, command_name(r.action));
    gui::label(ui, i18n::tr("settings-keys-record-instructions"));
    gui::dummy({0, 8});
    gui::begin_child("keys_box", {0, 34}, true,
                     gui::WindowFlags::NoScrollbar | gui::WindowFlags::NoScrollWithMouse);
    if (r.chord) {
      const gui::Vec2 a = gui::window_pos();
      chord_caps(ui, *r.chord, a.x + 12.0F, a.y + 17.0F);
      gui::record_last_item(ui, gui::Role::Label, keymap::binding_text(*r.chord, false), false,
                            true);
    } else {
      gui::align_text_to_frame_padding();
      gui::label(ui, i18n::tr("settings-keys-waiting"));
    }
    gui::end_child();
    gui::dummy({0, 6});
    if (r.chord) {
      const auto others = sw::conflicting_actions(keymap, r.action, *r.chord);
      if (!others.empty()) {
        std::vector<std::string> names;
        for (auto a : others) names.push_back(command_name(a));
        const auto v = gui::to_imgui_vec(gui::theme_colors(ui).warning);
        gui::push_style_color(gui::StyleColor::Text, gui::Vec4{v[0], v[1], v[2], v[3]});
        gui::push_text_wrap_pos(0.0F);
        gui::label(ui, i18n::tr("settings-keys-conflict", {{"names", i18n::render::list(names)}}));
        gui::pop_text_wrap_pos();
        gui::pop_style_color();
      }
    }
    gui::dummy({0, 6});
    gui::weak_label(ui, i18n::tr("settings-keys-record-hint"));
    const auto row = panels::dialog_buttons::show(
        ui, {i18n::tr("settings-keys-accept"), r.chord.has_value(), false}, {},
        {i18n::tr("settings-keys-cancel"), true, false});
    if (row.primary.clicked) r.accept = true;
    if (row.cancel.clicked) r.cancel = true;
    if (ending || r.cancel || r.accept) gui::close_current_popup();
    gui::end_popup();
  }
  gui::pop_style_color();
}

// Paints a chord as key caps from `left`, centred on `centre_y`; the width painted.
float chord_caps(gui::Context& ui, const keymap::KeyChord& chord, float left, float centre_y) {
  return shortcuts_window::paint_key_caps(ui, sw::key_caps(chord, false), left, centre_y);
}

// The row's right-click menu; what it asks for, if anything.
std::optional<sw::RowRequest> row_menu(gui::Context& ui, const keymap::Keymap& keymap,
                                       const keymap::ShortcutRow& row) {
  std::optional<sw::RowRequest> asked;
  gui::dummy({190.0F * ui.zoom(), 0});
  for (const auto entry : sw::row_menu_entries(row.chord.has_value())) {
    if (entry == sw::RowMenuEntry::Separator) {
      gui::separator();
      continue;
    }
    const bool enabled = entry != sw::RowMenuEntry::Reset || !keymap.matches_preset(row.action);
    const std::string label = i18n::tr(sw::row_menu_message(entry));
    if (gui::menu_item(label.c_str(), nullptr, false, enabled))
      asked = sw::row_menu_request(entry, row.action, row.chord, false);
    gui::record_last_item(ui, gui::Role::MenuItem, label, true, enabled);
  }
  return asked;
}

// The preset's list, Reset all and the preset's description.
void preset_rows(gui::Context& ui, settings::Settings& s) {
  auto& memory = ui.memory();
  const auto preset = keymap::preset_or_default(s.keys.preset);
  gui::align_text_to_frame_padding();
  gui::label(ui, i18n::tr("settings-keys-preset-label"));
  gui::same_line();
  gui::set_next_item_width(200.0F);
  const std::string preset_shown(keymap::preset_name(preset));
  if (gui::begin_combo("##settings_keys_preset", preset_shown.c_str())) {
    for (const auto p : keymap::ALL_PRESETS) {
      const std::string name(keymap::preset_name(p));
      if (gui::selectable(name.c_str(), p == preset) && p != preset)
        s.keys.preset = std::string(keymap::preset_id(p));
    }
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("settings-keys-preset-label"), true, true,
                        preset_shown);
  gui::same_line();
  if (gui::button(ui, i18n::tr("settings-keys-reset-all"))) {
    s.keys.custom.clear();
    memory.take<KeptRecording>(gui::id(RECORDING_ID));
  }
  if (gui::is_item_hovered())
    gui::set_tooltip("%s", i18n::tr("settings-keys-reset-all.tooltip").c_str());
  gui::push_text_wrap_pos(0.0F);
  gui::weak_label(ui, i18n::tr(keymap::preset_description_message(preset)));
  gui::pop_text_wrap_pos();
}

// The search box, kept between frames; answers the query.
std::string search_row(gui::Context& ui, bool& typing) {
  auto& memory = ui.memory();
  std::string query;
  if (const auto* q = memory.get<std::string>(gui::id(SEARCH_ID))) query = *q;
  gui::set_next_item_width(-1.0F);
  if (gui::input_text_with_hint("##settings_keys_search",
                                i18n::tr("settings-keys-search-hint").c_str(), &query))
    memory.put(gui::id(SEARCH_ID), query);
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("settings-keys-search-hint"), true, true,
                        query);
  if (gui::is_item_active()) typing = true;
  if (gui::is_item_hovered())
    gui::set_tooltip("%s", i18n::tr("settings-keys-search-tooltip").c_str());
  gui::weak_label(ui, i18n::tr("settings-keys-hint"));
  return query;
}

// One command's row (the table's i-th): its name, which a double click records and whose menu
// edits it, its keys as caps, its menu and where its keys come from.
void shortcut_row(gui::Context& ui, const keymap::Keymap& keymap, const keymap::ShortcutRow& row,
                  int i, std::optional<sw::RowRequest>& request) {
  gui::table_next_row();
  gui::table_next_column();
  gui::push_id(i);
  const std::string name = command_name(row.action);
  gui::selectable(name.c_str(), false,
                  gui::SelectableFlags::SpanAllColumns | gui::SelectableFlags::AllowDoubleClick);
  gui::record_last_item(ui, gui::Role::Row, name, true, true);
  if (gui::is_item_hovered() && gui::is_mouse_double_clicked(gui::MouseButton::Left)) {
    request = sw::RowRequest{sw::RowRequest::Kind::Record, row.action, row.chord, {}};
  }
  if (gui::is_item_hovered()) gui::set_tooltip("%s", keymap::label(row.action).description.c_str());
  if (gui::begin_popup_context_item("settings_keys_row_menu")) {
    if (auto asked = row_menu(ui, keymap, row)) request = std::move(asked);
    gui::end_popup();
  }
  gui::table_next_column();
  if (row.chord) {
    const gui::Vec2 at = gui::cursor_screen_pos();
    const float h = gui::text_line_height();
    const float w = chord_caps(ui, *row.chord, at.x, at.y + h / 2);
    gui::dummy({w, h});
    gui::record_last_item(ui, gui::Role::Label, keymap::binding_text(*row.chord, false), false,
                          true);
  } else {
    gui::label(ui, "\u2014");
  }
  gui::table_next_column();
  gui::weak_label(ui, row.menu);
  gui::table_next_column();
  if (row.chord)
    gui::label(ui, i18n::tr(sw::from_preset(keymap.preset, row.action, *row.chord)
                                ? "settings-keys-source-preset"
                                : "settings-keys-source-user"));
  gui::pop_id();
}

// The table of the commands shown (a note when none matches); what a row asked for, if anything.
std::optional<sw::RowRequest> keys_table(gui::Context& ui, const keymap::Keymap& keymap,
                                         const std::vector<keymap::ShortcutRow>& shown) {
  std::optional<sw::RowRequest> request;
  const gui::TableFlags flags = gui::TableFlags::RowBg | gui::TableFlags::ScrollY |
                                gui::TableFlags::SizingStretchProp | gui::TableFlags::BordersInnerV;
  if (shown.empty()) {
    gui::dummy({0, 6});
    gui::weak_label(ui, i18n::tr("settings-keys-no-match"));
  } else if (gui::begin_table("settings_keys_table", 4, flags, {0, 320})) {
    gui::table_setup_scroll_freeze(0, 1);
    gui::table_setup_column(i18n::tr("settings-keys-column-command").c_str());
    gui::table_setup_column(i18n::tr("settings-keys-column-keybinding").c_str());
    gui::table_setup_column(i18n::tr("settings-keys-column-menu").c_str());
    gui::table_setup_column(i18n::tr("settings-keys-column-source").c_str());
    gui::table_headers_row();
    gui::ListClipper clipper;
    clipper.begin(static_cast<int>(shown.size()));
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        shortcut_row(ui, keymap, shown[static_cast<std::size_t>(i)], i, request);
    }
    gui::end_table();
  }
  return request;
}

// The Esc note: what a bare Esc runs once nothing nearer is left for it.
void escape_note(gui::Context& ui, const keymap::Keymap& keymap) {
  for (const auto& b : keymap.bindings) {
    if (!b.chord || b.chord->key != keymap::Key::Escape || b.chord->alt || b.chord->ctrl ||
        b.chord->shift || b.chord->mac_cmd || b.chord->command)
      continue;
    gui::dummy({0, 6});
    gui::push_text_wrap_pos(0.0F);
    gui::weak_label(ui, i18n::tr("settings-keys-escape", {{"command", command_name(b.action)}}));
    gui::pop_text_wrap_pos();
    break;
  }
}

// Carries out what a row asked for: a recording starts, the command's id is copied, the search
// is set, or the keys are changed.
void answer_row_request(gui::Context& ui, settings::Settings& s, const keymap::Keymap& keymap,
                        const sw::RowRequest& request, std::optional<sw::Recording>& recording) {
  switch (request.kind) {
    case sw::RowRequest::Kind::Record:
      recording = sw::Recording{request.action, request.chord, std::nullopt, false, false};
      break;
    case sw::RowRequest::Kind::CopyId:
      gui::set_clipboard_text(std::string(keymap::name(request.action)).c_str());
      break;
    case sw::RowRequest::Kind::Search:
      ui.memory().put(gui::id(SEARCH_ID), request.search);
      break;
    default:
      sw::apply_row_request(s.keys.custom, keymap, request);
  }
}

}  // namespace

void keys_page(gui::Context& ui, const app::View& app, settings::Settings& s, bool& typing) {
  auto& memory = ui.memory();
  const keymap::Keymap keymap = keymap::Keymap::from_settings(s.keys);
  preset_rows(ui, s);
  const std::string query = search_row(ui, typing);

  auto& cache = memory.get_or_insert<RowsCache>(gui::id(ROWS_ID));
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
  const auto rec_id = gui::id(RECORDING_ID);
  std::optional<sw::Recording> recording;
  if (const auto* kept = memory.get<KeptRecording>(rec_id); kept && kept->frame + 1 >= app.frame())
    recording = kept->recording;

  const std::optional<sw::RowRequest> request = keys_table(ui, keymap, cache.shown);
  escape_note(ui, keymap);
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
    memory.put(rec_id, KeptRecording{*recording, app.frame()});
  } else {
    memory.take<KeptRecording>(rec_id);
  }
}

void begin_key_recording(gui::Context& ui, const app::View& app, keymap::Action action) {
  ui.memory().put(
      gui::id(RECORDING_ID),
      KeptRecording{sw::Recording{action, std::nullopt, std::nullopt, false, false}, app.frame()});
}

}  // namespace tavro::settings_ui
