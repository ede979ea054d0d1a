// The Theme tab of the Settings window: the interface, board, stone, last-move and tree-line
// lists (the first four preview the option under the pointer on the whole window), and the
// Animations and Result halos boxes. Also the frame's step that puts a previewed theme in force
// and takes it back when the pointer leaves.
#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/settings_form/backgrounds.h"
#include "app/settings_form/theme_preview.h"
#include "app/settings_window/theme_preview_state.h"
#include "i18n/localizer.h"
#include "ui/activity/activity.h"
#include "ui/dock/image_dialog.h"
#include "ui/frame/settings_apply.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/format_literal.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/settings/settings_backgrounds.h"
#include "ui/windows/settings/settings_pages.h"
#include "ui/windows/settings/settings_window.h"

namespace tavro::ui::windows::settings {

namespace {
namespace tp = app::settings_form::theme_preview;

// Memory key of the slots where the hovered rows leave their offers; the lists below write under
// it and theme_preview_step reads under it, so both sides have to use this one id.
constexpr std::string_view SLOTS_ID = "theme_preview";
// Memory key of the record of what is in force, which theme_preview_step hands to tp::plan
// together with the slots.
constexpr std::string_view APPLIED_ID = "applied_theme_preview";
// Memory key of a one-time request: open_accent_picker puts it and accent_row takes it out again.
constexpr std::string_view OPEN_PICKER_ID = "settings_open_accent_picker";

// Joins a prefix for the kind to the option's stored name. For example, Board with the value
// light_wood gives settings-theme-board-light-wood. A new kind needs a case here, or its id would
// be the bare value without a prefix.
std::string message_of(tp::Kind kind, std::string_view value) {
  std::string id;
  switch (kind) {
    case tp::Kind::Interface:
      id = "settings-theme-interface-";
      break;
    case tp::Kind::Board:
      id = "settings-theme-board-";
      break;
    case tp::Kind::Stones:
      id = "settings-theme-stone-";
      break;
    case tp::Kind::LastMove:
      id = "settings-theme-last-move-";
      break;
  }
  // Message ids are written with hyphens, so an underscore in a stored name is turned into one;
  // without this such a name would miss its message.
  for (char c : value) id += c == '_' ? '-' : c;
  return id;
}

// The four message ids per kind, spelled out so that every id the page uses is in the sources.
constexpr std::array<std::string_view, 18> OPTION_IDS{"settings-theme-interface-blender-dark",
                                                      "settings-theme-interface-midnight",
                                                      "settings-theme-interface-light",
                                                      "settings-theme-interface-high-contrast",
                                                      "settings-theme-board-kaya",
                                                      "settings-theme-board-light-wood",
                                                      "settings-theme-board-walnut",
                                                      "settings-theme-board-slate",
                                                      "settings-theme-board-paper",
                                                      "settings-theme-board-night",
                                                      "settings-theme-stone-flat",
                                                      "settings-theme-stone-worn",
                                                      "settings-theme-stone-glossy",
                                                      "settings-theme-stone-night",
                                                      "settings-theme-last-move-ring",
                                                      "settings-theme-last-move-corner-flag",
                                                      "settings-theme-last-move-number",
                                                      "settings-theme-last-move-none"};

// Goes from an index to the stored name and then to the message, so a label is built from a name
// in the list and not from whatever text the settings hold. The index has to be within the kind's
// list.
std::string option_label(tp::Kind kind, std::uint8_t index) {
  return i18n::tr(message_of(kind, tp::value_of({kind, index})));
}

// A list of a kind's options that previews the one under the pointer; a click stores it. A name
// the list does not have shows as the fallback and stays stored until the reader picks one. The
// open list is at most `list_height` points high (0: the toolkit's own height).
void picker(toolkit::Context& ui, const char* id, std::string_view row, tp::Kind kind,
            std::uint8_t fallback, std::string& stored, float list_height = 0.0F) {
  // The fallback affects what is shown and which row is marked; the stored name itself is written
  // by a click and nowhere else in this function.
  const std::uint8_t current = tp::index_of(kind, stored).value_or(fallback);
  const std::string shown = option_label(kind, current);
  toolkit::set_next_item_width(-1.0F);
  // The limit applies to the next window begun, so it has to be set right before the combo. It is
  // given in points and multiplied by the zoom: 320 points at a zoom of 1.5 allow a list 480 units
  // high.
  if (list_height > 0)
    toolkit::set_next_window_size_constraints({0, 0}, {FLT_MAX, list_height * ui.zoom()});
  if (toolkit::begin_combo(id, shown.c_str())) {
    const auto list = tp::options(kind);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto index = static_cast<std::uint8_t>(i);
      // The row's index becomes part of its widget id, so two options whose translations read the
      // same still act as separate rows.
      toolkit::push_id(static_cast<int>(i));
      const bool clicked = toolkit::selectable(option_label(kind, index).c_str(), index == current);
      // The offer goes into the toolkit's memory and leaves the working copy alone, so moving over
      // the list changes no setting. It is made again on each frame the row is hovered. The
      // preview takes effect in theme_preview_step, after this row is drawn, hence the request for
      // another frame to show it.
      if (toolkit::is_item_hovered()) {
        tp::offer_choice(ui.memory().get_or_insert<tp::Slots>(toolkit::id(SLOTS_ID)),
                         {kind, index});
        ui.request_repaint();
      }
      // Stores the option's name and not its translated label, so the setting does not depend on
      // the language. A click on the row already marked counts too: that is how a reader replaces
      // an unknown name by the fallback shown in its place.
      if (clicked) stored = std::string(list[i]);
      toolkit::pop_id();
    }
    toolkit::end_combo();
  }
  // Stands outside the open branch so that the closed list is recorded as well, and before any
  // other widget because it describes the last item. After a click, the text recorded is still the
  // old choice for this frame.
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr(row), true, true, shown);
}

// Begins a table row, writes the label and stops in the second column, so the control drawn next
// lands beside it. It must be called inside a begun table of two columns.
void row_label(toolkit::Context& ui, std::string_view message) {
  toolkit::table_next_row(toolkit::TableRowFlags::None, 24.0F);
  toolkit::table_next_column();
  toolkit::align_text_to_frame_padding();
  const std::string text = i18n::tr(message);
  // The label's width is noted for form_columns, which sizes the label column from it in the next
  // frame.
  note_label(ui, text);
  toolkit::label(ui, text);
  toolkit::table_next_column();
}

// The position in IDS is cast to and from the enum's value, so the order of the ids must follow
// the order of TreeLineStyle: picking the third row (i = 2) stores the style whose value is 2.
void tree_lines(toolkit::Context& ui, tavro::settings::TreeLineStyle& style) {
  static constexpr std::array<std::string_view, 4> IDS{
      "settings-theme-tree-line-curved", "settings-theme-tree-line-manhattan",
      "settings-theme-tree-line-straight", "settings-theme-tree-line-angled"};
  // Keeps the lookup inside the array when the style's value lies beyond the list: a value of 9 is
  // shown as entry 3.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(style), IDS.size() - 1);
  const std::string shown = i18n::tr(IDS[at]);
  toolkit::set_next_item_width(-1.0F);
  if (toolkit::begin_combo("##tree_line_style", shown.c_str())) {
    for (std::size_t i = 0; i < IDS.size(); ++i) {
      // The selectable has to come first in the condition, since calling it is what draws the row;
      // with the test on i in front, the current row would vanish from the list.
      if (toolkit::selectable(i18n::tr(IDS[i]).c_str(), i == at) && i != at)
        style = static_cast<tavro::settings::TreeLineStyle>(i);
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("settings-theme-tree-lines"),
                            true, true, shown);
}

// The tooltip is looked up under the same message id with .tooltip added, so a message passed here
// needs that attribute too. The text goes through %s because a percent sign in a translation would
// otherwise be read as a format.
void box(toolkit::Context& ui, std::string_view message, bool& value) {
  toolkit::checkbox(ui, i18n::tr(message), value);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr(std::string(message) + ".tooltip").c_str());
}

// An empty accent means that no custom colour is set. The box mirrors whether there is a value,
// and no separate flag is kept.
void accent_row(toolkit::Context& ui, std::optional<std::string>& accent) {
  bool custom = accent.has_value();
  if (toolkit::checkbox(ui, i18n::tr("settings-interface-accent-custom"), custom)) {
    if (custom) {
      // Ticking the box starts from the accent of the theme now drawn, fully opaque, so the reader
      // adjusts a familiar colour and does not begin from black.
      const toolkit::Color a = toolkit::theme_chrome(ui).accent;
      accent = app::settings_form::accent_text({a.r, a.g, a.b, 255});
    } else {
      // The custom colour is dropped, not remembered: ticking the box again starts from the
      // theme's accent once more.
      accent.reset();
    }
  }
  // Tested after the checkbox has acted, so the colour field appears or goes in the same frame and
  // the accent is dereferenced only when it holds a value.
  if (accent) {
    toolkit::same_line();
    // Taking the flag removes it, so one request opens the picker once. While no custom accent is
    // set this line is not reached, and the request waits.
    const bool open = ui.memory().take<bool>(toolkit::id(OPEN_PICKER_ID)).value_or(false);
    hex_color_field(ui, "settings_accent", i18n::tr("settings-interface-accent"), *accent, open);
  }
}

void panel_opacity_row(toolkit::Context& ui, tavro::settings::Background& panels) {
  // The slider works on a percent made from the stored opacity, and the opacity is written back
  // only when the slider reports a change. Drawing the row therefore cannot shift the value by
  // rounding, which would make the working copy differ from the settings and be sent as an edit.
  float percent = app::settings_form::opacity_percent(panels.opacity);
  // The translated unit becomes part of a printf format, where a bare percent sign would begin a
  // conversion; format_literal is there for that.
  const std::string format = "%.0f" + toolkit::format_literal(i18n::tr("settings-unit-percent"));
  toolkit::set_next_item_width(-1.0F);
  // AlwaysClamp holds a typed number to the range as well; without it the limits would bind the
  // drag alone.
  if (toolkit::slider_float("##settings_panel_opacity", &percent,
                            app::settings_form::OPACITY_PERCENT_MIN,
                            app::settings_form::OPACITY_PERCENT_MAX, format.c_str(),
                            toolkit::SliderFlags::AlwaysClamp))
    panels.opacity = app::settings_form::opacity_from_percent(percent);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("settings-interface-panel-opacity.tooltip").c_str());
  // Adding a half before the cast rounds to the nearest whole number, as the slider's own text
  // does: 72.6 is recorded as 73%, where the cast alone would give 72%.
  toolkit::record_last_item(ui, toolkit::Role::TextField,
                            i18n::tr("settings-interface-panel-opacity"), true, true,
                            std::to_string(static_cast<int>(percent + 0.5F)) + "%");
}

// The Board row: the looks (each previewed without the picture), Choose file…, then Tile.
void board_row(toolkit::Context& ui, window_kit::WindowCall& call, dock::ImageDialogState& images,
               tavro::settings::Settings& s) {
  auto& d = s.display;
  const std::uint8_t current = tp::index_of(tp::Kind::Board, d.board_theme).value_or(0);
  // A picture takes precedence over the look, so its name is shown even though board_theme still
  // holds a look underneath.
  const std::string shown = d.board_background.image
                                ? app::settings_form::image_name(d.board_background.image->file)
                                : option_label(tp::Kind::Board, current);
  toolkit::set_next_item_width(160.0F * ui.zoom());
  toolkit::set_next_window_size_constraints({0, 0}, {FLT_MAX, 320.0F * ui.zoom()});
  if (toolkit::begin_combo("##settings_board", shown.c_str())) {
    auto& slots = ui.memory().get_or_insert<tp::Slots>(toolkit::id(SLOTS_ID));
    for (std::size_t i = 0; i < tp::BOARD_THEMES.size(); ++i) {
      const auto index = static_cast<std::uint8_t>(i);
      toolkit::push_id(static_cast<int>(i));
      // With a picture set no look is marked, since none of them is what the board shows.
      const bool clicked = toolkit::selectable(option_label(tp::Kind::Board, index).c_str(),
                                               !d.board_background.image && index == current);
      if (toolkit::is_item_hovered()) {
        // Two offers are needed: the look itself, and a board background for the preview that
        // keeps the colour but leaves the picture out. With the first alone, a picture in the
        // settings would still stand in the preview.
        tp::offer_choice(slots, {tp::Kind::Board, index});
        tp::offer_background(
            slots, tp::Surface::Board,
            app::settings_form::with_color(d.board_background, d.board_background.color));
        ui.request_repaint();
      }
      // The click makes both halves of the preview real. Were the picture kept, the row would go
      // on showing its file name and the chosen look would not appear as the choice.
      if (clicked) {
        d.board_theme = std::string(tp::BOARD_THEMES[i]);
        d.board_background.image.reset();
      }
      toolkit::pop_id();
    }
    toolkit::separator();
    // This row is an action and is never marked as chosen. It changes nothing in the working copy
    // here; the dialog is asked with the board as the surface the picture is for.
    if (toolkit::selectable(i18n::tr("settings-choose-file").c_str(), false))
      dock::ask_image(call.app, call.commands, images, tp::Surface::Board,
                      "settings-background-pick-board-image");
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("settings-theme-board"), true,
                            true, shown);
  toolkit::same_line();
  // The checkbox's label is a general one, so the pushed id ties this box to the board and keeps
  // it apart from another with the same text.
  toolkit::push_id("settings_board_tile");
  toolkit::checkbox(ui, i18n::tr("settings-tile"), d.board_background.tile);
  toolkit::pop_id();
}

void progress_style_row(toolkit::Context& ui, tavro::settings::DisplaySection& d) {
  auto style = static_cast<std::uint8_t>(d.animation_style);
  const std::string shown = activity::style_label(style);
  toolkit::set_next_item_width(160.0F * ui.zoom());
  if (toolkit::begin_combo("##analysis_animation_style", shown.c_str())) {
    // The rows follow PROGRESS_STYLE_ORDER, which need not be the numeric order, so the id, the
    // label and the stored value are all taken from the style's number and not from its position.
    for (const std::uint8_t s : app::settings_form::PROGRESS_STYLE_ORDER) {
      toolkit::push_id(s);
      if (toolkit::selectable(activity::style_label(s).c_str(), s == style) && s != style)
        d.animation_style = static_cast<tavro::settings::ActivityStyle>(s);
      toolkit::pop_id();
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("settings-theme-progress-bar"),
                            true, true, shown);
  // The strip beside it: 140 points of the chosen wash, 3 points tall, in the middle of a
  // control-high space.
  toolkit::same_line();
  const float zoom = ui.zoom();
  const float height = toolkit::frame_height();
  // The button reserves the space and gives the rectangle to draw in; the strip itself goes
  // straight to the draw list and takes no room in the layout.
  toolkit::invisible_button("##progress_preview", {140.0F * zoom, height});
  // No mesh is built while the row is scrolled out of sight.
  if (toolkit::is_item_visible()) {
    const toolkit::Vec2 a = toolkit::item_rect_min();
    const float mid = a.y + height / 2;
    // Read again because the list above may have changed the style in this frame; the strip then
    // shows the new one at once.
    style = static_cast<std::uint8_t>(d.animation_style);
    // A still strip is painted at phase 0; otherwise the phase comes from the animation clock, so
    // the strip moves.
    const double phase = app::settings_form::strip_still(style, d.animations)
                             ? 0.0
                             : status_draw::animation_clock(ui);
    activity::WashMesh mesh;
    // The strip reaches 1.5 points to either side of the middle: at zoom 1, with a control 24 high
    // starting at y = 100, the middle is 112 and the strip runs from 110.5 to 113.5.
    activity::paint_activity_wash(
        mesh, {{a.x, mid - 1.5F * zoom}, {a.x + 140.0F * zoom, mid + 1.5F * zoom}}, style, phase,
        1.0F);
    toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
    painter.mesh(mesh.vertices, mesh.indices, nullptr);
  }
}

}  // namespace

void theme_page(toolkit::Context& ui, window_kit::WindowCall& call, dock::ImageDialogState& images,
                tavro::settings::Settings& s) {
  (void)OPTION_IDS;
  // The rows below edit this section of the working copy in place. The Settings window compares
  // the copy with the stored settings after the page is drawn and sends it whole if they differ.
  auto& d = s.display;
  const auto chrome = toolkit::theme_chrome(ui);
  const auto colors = toolkit::theme_colors(ui);
  // The spacing covers both tables and the boxes under them; the pop at the end must run on every
  // path, so do not return early from between.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {12.0F, 6.0F});
  // The rows and end_table belong inside the branch: when begin_table returns false there is no
  // table to fill or to end.
  if (toolkit::begin_table("settings_interface", 2, toolkit::TableFlags::SizingStretchProp)) {
    form_columns(ui);
    row_label(ui, "settings-interface-label");
    picker(ui, "##settings_interface_theme", "settings-interface-label", tp::Kind::Interface, 0,
           d.interface_theme);
    row_label(ui, "settings-interface-accent");
    accent_row(ui, d.accent_color);
    row_label(ui, "settings-interface-background");
    background_picker(ui, call, images, d.window_background, "settings_window_background",
                      tp::Surface::Window, colors.window_fill, "settings-interface-background");
    row_label(ui, "settings-interface-panels");
    background_picker(ui, call, images, d.panel_background, "settings_panel_background",
                      tp::Surface::Panel, chrome.shade, "settings-interface-panels");
    row_label(ui, "settings-interface-panel-opacity");
    panel_opacity_row(ui, d.panel_background);
    toolkit::end_table();
  }
  toolkit::separator();
  if (toolkit::begin_table("settings_themes", 2, toolkit::TableFlags::SizingStretchProp)) {
    form_columns(ui);
    row_label(ui, "settings-theme-board");
    board_row(ui, call, images, s);
    row_label(ui, "settings-theme-stones");
    // An unknown stone name falls back to index 1, unlike the interface and last-move lists, which
    // fall back to index 0.
    picker(ui, "##settings_stone_theme", "settings-theme-stones", tp::Kind::Stones, 1,
           d.stone_theme);
    row_label(ui, "settings-theme-last-move");
    picker(ui, "##settings_last_move_mark", "settings-theme-last-move", tp::Kind::LastMove, 0,
           d.last_move_mark, 320.0F);
    row_label(ui, "settings-theme-tree-lines");
    tree_lines(ui, d.tree_line_style);
    row_label(ui, "settings-theme-progress-bar");
    progress_style_row(ui, d);
    toolkit::end_table();
  }
  toolkit::separator();
  box(ui, "settings-theme-animations", d.animations);
  box(ui, "settings-theme-result-halos", d.result_halos);
  toolkit::pop_style_var();
}

// Takes the offers through sweep and plan, then acts by two routes: an interface theme is applied
// to the toolkit directly, while the boards' display and the backgrounds go to the application as
// a command. The stored settings are read and copied, not written.
void theme_preview_step(toolkit::Context& ui, const app::core::View& app,
                        app::core::CommandSink& commands) {
  auto& memory = ui.memory();
  const auto slots_id = toolkit::id(SLOTS_ID);
  const auto applied_id = toolkit::id(APPLIED_ID);
  // Looks without inserting, so that nothing is created or planned until a list has made the
  // slots.
  if (memory.get<tp::Slots>(slots_id) == nullptr && memory.get<tp::Applied>(applied_id) == nullptr)
    return;
  auto& slots = memory.get_or_insert<tp::Slots>(slots_id);
  if (tp::sweep(slots)) ui.request_repaint();
  auto& applied = memory.get_or_insert<tp::Applied>(applied_id);
  // The plan compares what is offered with what is in force, so it has to come after the sweep has
  // brought the slots up to date.
  const tp::Step step = tp::plan(slots, applied);
  const bool backgrounds = tp::previews_background(slots);
  // The last condition matters when the pointer has left: as long as the application still holds a
  // previewed display, the step must go on to the end, where an empty one replaces it.
  if (step.idle() && !backgrounds && !app.settings_window().theme_preview().display) return;
  const auto& stored = app.settings();
  // Starts from a copy of the stored settings and changes the theme only if one is previewed. With
  // none, the copy is applied as it stands, and that is how the reader's own theme comes back.
  if (step.reapply_interface) {
    tavro::settings::Settings shown = stored;
    if (step.interface_theme)
      shown.display.interface_theme =
          std::string(tp::value_of({tp::Kind::Interface, *step.interface_theme}));
    frame::apply_interface(shown, ui);
  }
  if (step.repaint) ui.request_repaint();
  std::optional<tavro::settings::DisplaySection> boards;
  // An interface choice has been dealt with by apply_interface above, so it is not passed on as a
  // choice for the boards.
  const bool board_choice = step.board_override && step.board_override->kind != tp::Kind::Interface;
  // A background can be previewed with no board choice, in which case the stored display is the
  // base. The backgrounds are laid over the result last. If neither is previewed, boards stays
  // empty, which means no preview.
  if (board_choice || backgrounds) {
    boards =
        tp::previewed_display(stored.display, board_choice ? step.board_override : std::nullopt);
    tp::put_previewed_backgrounds(*boards, slots);
  }
  // The command is sent only on a change, so a pointer resting on one row does not send it every
  // frame. Going from a held display to an empty one counts as a change and ends the preview.
  if (app.settings_window().theme_preview().display != boards)
    commands.push(app::settings_window::SetThemePreview{std::move(boards)});
}

void open_accent_picker(toolkit::Context& ui) {
  // The request stays in memory until accent_row draws with a custom accent set.
  ui.memory().put(toolkit::id(OPEN_PICKER_ID), true);
}

}  // namespace tavro::ui::windows::settings
