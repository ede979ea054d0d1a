// A board area's Theme submenu (its Board and Stones submenus) and Candidate Text submenu. The
// rows preview on hover as the Settings window's lists do and never write the settings: a choice
// goes into the area's outcome, which the area frame stores.
#include <algorithm>
#include <string>
#include <variant>

#include "app/settings_form/backgrounds.h"
#include "app/settings_form/candidate_text.h"
#include "app/settings_form/theme_preview.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/format_literal.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/color_picker.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::kit {

namespace {
namespace tp = app::settings_form::theme_preview;

// The opacity slider in percent with its label beside it and the label's tooltip; true when it
// moved.
bool opacity_row(toolkit::Context& ui, const char* id, const std::string& label_id,
                 float& opacity) {
  // The slider works on a local copy, and the opacity is written back only when it moved, so the
  // trip through percent cannot alter a value nobody touched.
  float percent = app::settings_form::opacity_percent(opacity);
  // The translated unit becomes part of a printf-style format, where a bare percent sign would
  // start a conversion; hence format_literal.
  const std::string format = "%.0f" + toolkit::format_literal(i18n::tr("settings-unit-percent"));
  toolkit::set_next_item_width(140.0F * ui.zoom());
  const bool moved = toolkit::slider_float(id, &percent, 0.0F, 100.0F, format.c_str(),
                                           toolkit::SliderFlags::AlwaysClamp);
  if (moved) opacity = app::settings_form::opacity_from_percent(percent);
  // The hover test asks about the last item drawn, so here it means the slider and has to come
  // before the label.
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr(label_id + ".tooltip").c_str());
  toolkit::same_line();
  toolkit::text_unformatted(i18n::tr(label_id).c_str());
  return moved;
}

// The preview slots live in the window's memory under one fixed id, so the submenus below share a
// single set, created on first use.
tp::Slots& slots(toolkit::Context& ui) {
  return ui.memory().get_or_insert<tp::Slots>(toolkit::id("theme_preview"));
}

// Builds a message id from a settings value by turning underscores into hyphens: the prefix
// "settings-theme-board-" with a value "a_b" looks up "settings-theme-board-a-b".
std::string option_label(std::string_view prefix, std::string_view value) {
  std::string id(prefix);
  for (char c : value) id += c == '_' ? '-' : c;
  return i18n::tr(id);
}

// Offers the board themes, a picture file, and tile and opacity. It edits a copy of the stored
// background, rebuilt in each call, so an edit lasts only if it reaches the outcome. `close` is
// raised for a finished choice; tile and opacity leave it alone, so the menu stays open while they
// are adjusted.
void board_look_submenu(toolkit::Context& ui, const settings::DisplaySection& d,
                        app::layout::AreaOutcome& outcome, bool& close) {
  menus::push_body(ui, 200);
  // A theme name the list does not know counts as index 0. While the board has a picture no theme
  // row is marked, whatever the index.
  const std::uint8_t current = tp::index_of(tp::Kind::Board, d.board_theme).value_or(0);
  settings::Background working = d.board_background;
  for (std::size_t i = 0; i < tp::BOARD_THEMES.size(); ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    toolkit::push_id(static_cast<int>(i));
    const auto r =
        widgets::widgets::menu_radio(ui, option_label("settings-theme-board-", tp::BOARD_THEMES[i]),
                                     index == current && !d.board_background.image);
    toolkit::pop_id();
    // One value serves both the hover and the click, so the background previewed is the one
    // chosen.
    const settings::Background plain = app::settings_form::with_color(working, working.color);
    if (r.hovered) {
      tp::offer_choice(slots(ui), {tp::Kind::Board, index});
      tp::offer_background(slots(ui), tp::Surface::Board, plain);
      ui.request_repaint();
    }
    if (r.clicked) {
      outcome.board_theme = index;
      outcome.board_background = app::layout::to_docking_background(plain);
      close = true;
    }
  }
  toolkit::separator();
  if (toolkit::selectable(i18n::tr("board-menu-choose-file").c_str(), false)) {
    outcome.pick_board_image = true;
    close = true;
  }
  toolkit::separator();
  // The slider call stands left of the `||`: the other way round, a click on the checkbox would
  // short-circuit it and the slider would not be drawn in that frame.
  bool changed = toolkit::plain_checkbox(i18n::tr("board-menu-tile").c_str(), &working.tile);
  changed = opacity_row(ui, "##board_opacity", "board-menu-opacity", working.opacity) || changed;
  if (changed) outcome.board_background = app::layout::to_docking_background(working);
  menus::pop_body();
}

void stones_submenu(toolkit::Context& ui, const settings::DisplaySection& d,
                    app::layout::AreaOutcome& outcome, bool& close) {
  menus::push_body(ui, 200);
  // An unknown stone theme falls back to index 1, unlike the board theme and the last-move mark,
  // which fall back to 0.
  const std::uint8_t stones = tp::index_of(tp::Kind::Stones, d.stone_theme).value_or(1);
  for (std::size_t i = 0; i < tp::STONE_THEMES.size(); ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    toolkit::push_id(static_cast<int>(i));
    const auto r = widgets::widgets::menu_radio(
        ui, option_label("settings-theme-stone-", tp::STONE_THEMES[i]), index == stones);
    toolkit::pop_id();
    if (r.hovered) {
      tp::offer_choice(slots(ui), {tp::Kind::Stones, index});
      ui.request_repaint();
    }
    if (r.clicked) {
      outcome.stone_theme = index;
      close = true;
    }
  }
  toolkit::separator();
  menus::quiet_heading(i18n::tr("board-menu-last-move"));
  const std::uint8_t mark = tp::index_of(tp::Kind::LastMove, d.last_move_mark).value_or(0);
  for (std::size_t i = 0; i < tp::LAST_MOVE_MARKS.size(); ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    // These rows share a window with the stone rows, whose ids count up from 0. Starting at 10
    // keeps the two ranges apart as long as there are at most ten stone themes.
    toolkit::push_id(static_cast<int>(10 + i));
    const auto r = widgets::widgets::menu_radio(
        ui, option_label("settings-theme-last-move-", tp::LAST_MOVE_MARKS[i]), index == mark);
    toolkit::pop_id();
    if (r.hovered) {
      tp::offer_choice(slots(ui), {tp::Kind::LastMove, index});
      ui.request_repaint();
    }
    if (r.clicked) {
      outcome.last_move_mark = index;
      close = true;
    }
  }
  menus::pop_body();
}

// Custom…: the colour picker over the list's colour (the panel's fill while the list holds none
// it can read). A change stores "#rrggbb" and drops the list's picture.
void custom_colour(toolkit::Context& ui, const docking::Background& working,
                   app::layout::AreaOutcome& outcome) {
  if (!toolkit::begin_menu(i18n::tr("board-menu-custom-color").c_str())) return;
  const toolkit::Color fill = toolkit::theme_colors(ui).panel_fill;
  widgets::color::Rgb rgb{fill.r, fill.g, fill.b};
  if (working.color) {
    if (const auto c = settings::parse_hex_color(*working.color)) rgb = {c->r, c->g, c->b};
  }
  // The picker edits `rgb` in place and reports a change. Each change goes to the outcome at once
  // and the menu stays open, so a colour can be tuned over many frames.
  if (widgets::hsv_picker(ui, toolkit::id(ui.window_id(), "background color"), rgb,
                          widgets::picker_labels())) {
    // Copying the working background carries its tile and opacity over to the new colour.
    docking::Background chosen = working;
    chosen.image.reset();
    chosen.color = widgets::color::canonical_hex(rgb);
    outcome.area_background = chosen;
    ui.request_repaint();
  }
  toolkit::end_menu();
}

// The area's own background: Panel Default, the presets, then Tile and Opacity on the working
// copy (the area's background, else the panel default). A resting pointer previews a row.
void background_submenu(toolkit::Context& ui, const settings::DisplaySection& d,
                        const docking::AreaView& view, app::layout::AreaOutcome& outcome,
                        bool& close) {
  menus::push_body(ui, 200);
  const docking::Background panel_default = app::layout::to_docking_background(d.panel_background);
  // An area without a background starts from the panel default, so its first tile or opacity edit
  // gives it a background of its own with the default's other values.
  docking::Background working = view.background ? *view.background : panel_default;
  const auto r = widgets::widgets::menu_radio(ui, i18n::tr("board-menu-panel-default"),
                                              !view.background.has_value());
  // These previews travel in the area's own outcome, while the board and stone previews go through
  // the shared slots.
  if (r.hovered) {
    outcome.background_preview = panel_default;
    ui.request_repaint();
  }
  if (r.clicked) {
    // Clearing is not the same as storing a copy of the default: a copy would count as the area's
    // own background, and the Panel Default row would lose its mark.
    outcome.area_background = app::layout::BackgroundCleared{};
    close = true;
  }
  toolkit::separator();
  for (std::size_t i = 0; i < app::settings_form::BACKGROUND_PRESETS.size(); ++i) {
    const auto& preset = app::settings_form::BACKGROUND_PRESETS[i];
    // A preset replaces the colour and removes the picture but keeps tile and opacity. A preset
    // without a colour leaves the background with none.
    docking::Background offered = working;
    offered.image.reset();
    offered.color =
        preset.color ? std::optional<std::string>(std::string(*preset.color)) : std::nullopt;
    // Only picture and colour decide the mark, so a preset stays marked after its opacity is
    // changed.
    const bool marked = !working.image && working.color == offered.color;
    toolkit::push_id(static_cast<int>(i));
    const auto row = widgets::widgets::menu_radio(ui, i18n::tr(preset.label), marked);
    toolkit::pop_id();
    if (row.hovered) {
      outcome.background_preview = offered;
      ui.request_repaint();
    }
    if (row.clicked) {
      outcome.area_background = offered;
      close = true;
    }
  }
  custom_colour(ui, working, outcome);
  toolkit::separator();
  bool changed = toolkit::plain_checkbox(i18n::tr("board-menu-tile").c_str(), &working.tile);
  changed = opacity_row(ui, "##area_opacity", "board-menu-background-opacity", working.opacity) ||
            changed;
  // A choice already made in this frame wins. `working` still holds the colour and picture from
  // before that choice, so storing it here would undo, for example, a colour just picked under
  // Custom.
  if (changed && !std::holds_alternative<app::layout::BackgroundCleared>(outcome.area_background) &&
      !std::holds_alternative<docking::Background>(outcome.area_background))
    outcome.area_background = working;
  menus::pop_body();
}

// The board's margin, 0 to 25 % of the panel, on the area's view options.
void margin_slider(toolkit::Context& ui, const docking::AreaView& view,
                   app::layout::AreaOutcome& outcome) {
  // The board's checkbox rows may already have put an edited copy in the outcome earlier in the
  // frame. Starting from that copy keeps their change; starting from the area's view would
  // overwrite it.
  const docking::BoardView& working = outcome.board_view ? *outcome.board_view : view.view;
  // A stored margin above the range is shown as 25 but not rewritten: 40 stays 40 until the slider
  // is moved.
  int margin = std::min<int>(working.margin, 25);
  const std::string format = "%d" + toolkit::format_literal(i18n::tr("settings-unit-percent"));
  toolkit::set_next_item_width(140.0F * ui.zoom());
  const bool changed = toolkit::slider_int("##margin", &margin, 0, 25, format.c_str(),
                                           toolkit::SliderFlags::AlwaysClamp);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("board-menu-margin.tooltip").c_str());
  toolkit::same_line();
  toolkit::text_unformatted(i18n::tr("board-menu-margin").c_str());
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("board-menu-margin.tooltip").c_str());
  if (changed) {
    // `working` may refer to the value inside the outcome, so the edit is made on a separate copy
    // that then replaces it whole.
    docking::BoardView next = working;
    next.margin = static_cast<std::uint8_t>(std::clamp(margin, 0, 25));
    outcome.board_view = next;
  }
}

}  // namespace

// Draws the Theme submenu for any area; the board, stones and margin rows appear only on a board.
// The submenus report a finished choice through `close`, which is acted on only after every begun
// menu has been ended, so the popup closed is the one this function was called in.
void theme_rows(toolkit::Context& ui, const settings::DisplaySection& display,
                const docking::AreaView& view, app::layout::AreaOutcome& outcome) {
  const bool board = view.editor.kind == docking::EditorKind::board;
  bool close = false;
  if (toolkit::begin_menu(i18n::tr("board-menu-theme").c_str())) {
    menus::push_body(ui, 220);
    if (toolkit::begin_menu(i18n::tr("board-menu-background").c_str())) {
      background_submenu(ui, display, view, outcome, close);
      toolkit::end_menu();
    }
    // `board` is tested first so that begin_menu does not run for other areas. end_menu belongs
    // inside the branch, because it may only follow a begin_menu that returned true.
    if (board && toolkit::begin_menu(i18n::tr("board-menu-board").c_str())) {
      board_look_submenu(ui, display, outcome, close);
      toolkit::end_menu();
    }
    if (board && toolkit::begin_menu(i18n::tr("board-menu-stones").c_str())) {
      stones_submenu(ui, display, outcome, close);
      toolkit::end_menu();
    }
    if (board) {
      toolkit::separator();
      margin_slider(ui, view, outcome);
    }
    menus::pop_body();
    toolkit::end_menu();
  }
  if (close) toolkit::close_current_popup();
}

// Draws one submenu per text slot, each listing the same fields with the slot's present field
// marked. A click records the slot and field in the outcome and closes the menu; hovering previews
// nothing here.
void candidate_text_rows(toolkit::Context& ui, const settings::CandidateText& text,
                         app::layout::AreaOutcome& outcome) {
  bool close = false;
  if (toolkit::begin_menu(i18n::tr("board-menu-candidate-text").c_str())) {
    menus::push_body(ui, 150);
    for (std::size_t s = 0; s < app::settings_form::SLOT_COUNT; ++s) {
      // The field rows repeat the same ids and labels in each slot, so the slot's index on the id
      // stack is what tells them apart.
      toolkit::push_id(static_cast<int>(s));
      if (toolkit::begin_menu(i18n::tr(app::settings_form::slot_label(s)).c_str())) {
        menus::push_body(ui, 210);
        const settings::TextField held = app::settings_form::slot(text, s);
        for (const settings::TextField f : app::settings_form::FIELD_ORDER) {
          toolkit::push_id(static_cast<int>(f));
          const auto r = widgets::widgets::menu_radio(
              ui, i18n::tr(app::settings_form::field_label(f)), f == held);
          toolkit::pop_id();
          if (r.clicked) {
            // The pair holds the slot's index and the field's enum value, not its place in the
            // list: slot 1 with a field of value 4 gives {1, 4} wherever FIELD_ORDER puts that
            // field.
            outcome.candidate_slot =
                std::pair{static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(f)};
            close = true;
          }
        }
        menus::pop_body();
        toolkit::end_menu();
      }
      // The id was pushed before begin_menu, so it is popped whether or not the submenu is open.
      toolkit::pop_id();
    }
    menus::pop_body();
    toolkit::end_menu();
  }
  if (close) toolkit::close_current_popup();
}

}  // namespace tavro::ui::panels::kit
