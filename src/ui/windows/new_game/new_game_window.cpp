// The New Game window: the players, the game's name, event and date, the rules, the size, the
// handicap and its placement, the komi and the time; Create hands the game to the App.
#include "ui/windows/new_game/new_game_window.h"

#include <optional>
#include <string>
#include <utility>

#include "app/core/command.h"
#include "app/files/dates.h"
#include "app/files/document.h"
#include "app/files/text.h"
#include "app/forms/komi.h"
#include "app/forms/new_game.h"
#include "app/questions/questions.h"
#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/browser/date_picker.h"

namespace tavro::ui::windows::new_game {

namespace {
namespace number_box = fields::number_box;
namespace ng = app::forms::new_game;
// Both rank boxes are this wide. player_rows takes it and one item spacing off the column to size
// the name box: a column of 300 with a spacing of 8 leaves 300 - 70 - 8 = 222.
constexpr float RANK_WIDTH = 70.0F;

// Moves to the next table row, fills the label cell and steps into the field cell, so the widget
// the caller draws next lands beside its label. An empty id leaves the label cell blank, which
// rules_rows uses for lines that continue the row above. It needs the table that fields() opens.
void row_label(toolkit::Context& ui, std::string_view id) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  toolkit::align_text_to_frame_padding();
  if (!id.empty()) toolkit::label(ui, i18n::tr(id));
  toolkit::table_next_column();
}

// A one-line box filling `width` (the column when 0); true when Enter was pressed in it.
bool text_box(toolkit::Context& ui, const char* id, std::string_view label, std::string& text,
              float width = 0, const char* hint = nullptr) {
  toolkit::set_next_item_width(width > 0 ? width : -1.0F);
  // The translated hint is held in a named string because the input takes a bare character
  // pointer, which has to stay valid during the call. No hint gives an empty string.
  const std::string hint_text = hint != nullptr ? i18n::tr(hint) : std::string();
  const bool entered = toolkit::input_text_with_hint(id, hint_text.c_str(), &text,
                                                     toolkit::InputTextFlags::EnterReturnsTrue);
  // Describes the item drawn just before it, so no other widget may come between the box and this
  // call.
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, text);
  return entered;
}

// Zero has a message of its own; any other count is handed to the message as a number, so 3 fills
// its "stones" argument with 3.
std::string handicap_text(std::uint32_t stones) {
  if (stones == 0) return i18n::tr("files-new-handicap-none");
  return i18n::tr("files-new-handicap-stones", {{"stones", static_cast<std::int64_t>(stones)}});
}

// The players with their ranks, the game's name, event and date; true when Enter was pressed
// in a text box. `opening`: the caret goes into Black's name, so that a name can be typed at once
// (and Tab goes on to the rank).
bool player_rows(toolkit::Context& ui, ng::NewGameForm& f, bool opening) {
  // Gathered with |=, which runs its right side even when the flag is already set. A
  // short-circuiting || would leave the remaining boxes undrawn on the frame Enter is pressed.
  bool submitted = false;
  const float spacing = toolkit::style().item_spacing().x;
  auto player = [&](const char* label, const char* name_id, const char* rank_id, std::string& name,
                    std::string& rank, const char* rank_label) {
    row_label(ui, label);
    // Measured after row_label, when the cursor is in the field column; before it, the width would
    // not be that column's.
    const float width = toolkit::content_region_avail().x - RANK_WIDTH - spacing;
    // Compares addresses, not texts, so White's box does not match even when both names are equal.
    // The call acts on the next widget, so it has to come before the text box.
    if (opening && &name == &f.black) toolkit::set_keyboard_focus_here();
    // The floor of 40 matters because text_box reads a width of zero or less as "fill the column".
    // A column of 100 with a spacing of 8 would leave 22, so the box gets 40.
    submitted |= text_box(ui, name_id, i18n::tr(label), name, std::max(width, 40.0F));
    toolkit::same_line();
    submitted |=
        text_box(ui, rank_id, i18n::tr(rank_label), rank, RANK_WIDTH, "files-new-rank-hint");
  };
  player("files-new-black", "##black", "##black_rank", f.black, f.black_rank,
         "files-new-black-rank");
  player("files-new-white", "##white", "##white_rank", f.white, f.white_rank,
         "files-new-white-rank");
  row_label(ui, "files-new-game-name");
  submitted |= text_box(ui, "##game_name", i18n::tr("files-new-game-name"), f.game_name);
  row_label(ui, "files-new-event");
  submitted |= text_box(ui, "##event", i18n::tr("files-new-event"), f.event);
  row_label(ui, "files-new-date");
  // The picker edits f.date in place, so a change is found by comparing with this copy. Only a
  // real change sets date_touched; opening the picker and keeping the same day does not.
  const std::string date_before = f.date;
  browser::date_picker::show(ui, toolkit::content_region_avail().x, f.date, "files-new-date");
  if (f.date != date_before) f.date_touched = true;
  return submitted;
}

// The rules, with the name of other rules and the rules they are analysed with; true when Enter
// was pressed in the name's box.
bool rules_rows(toolkit::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  // Taken before the combo and the name box can edit the form, so that rules_changed at the end is
  // told which rules were in force before this frame's edits.
  const game::RuleSet rules_before = ng::effective_rules(f);
  row_label(ui, "files-new-rules");
  toolkit::set_next_item_width(-1.0F);
  // An empty f.rules stands for "other rules". This text is made before the combo runs, so a pick
  // made now is shown from the next frame on.
  const std::string shown =
      f.rules ? app::files::rules_label(game::RuleSet{*f.rules}) : i18n::tr("files-new-other");
  if (toolkit::begin_combo("##new_game_rules", shown.c_str())) {
    for (auto kind : ng::RULE_SETS) {
      // An empty optional equals none of the kinds, so no listed rule set is highlighted while
      // other rules are chosen.
      if (toolkit::selectable(app::files::rules_label(game::RuleSet{kind}).c_str(),
                              f.rules == kind))
        f.rules = kind;
    }
    if (toolkit::selectable(i18n::tr("files-new-other").c_str(), !f.rules)) f.rules.reset();
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("files-new-rules"), true, true,
                            shown);
  // Tested after the combo, so picking the other rules brings up the name's row in the same frame.
  if (!f.rules) {
    row_label(ui, "");
    submitted |= text_box(ui, "##other_rules", i18n::tr("files-new-rules-other-name"),
                          f.other_rules, 0, "files-new-rules-other-hint");
    // A name of nothing but white space counts as no name, and the line about the analysis rules
    // stays away.
    if (!app::files::text::trim_unicode(f.other_rules).empty()) {
      row_label(ui, "");
      toolkit::weak_label(ui,
                          i18n::tr("files-new-rules-other-analyzed",
                                   {{"rules", app::files::rules_label(ng::effective_rules(f))}}));
    }
  }
  // Runs each frame, whether or not anything changed, and has to follow both the combo and the
  // name box, since either may have edited the form.
  ng::rules_changed(f, rules_before);
  return submitted;
}

// The board's size: one of the usual sides, or another width and height.
void size_row(toolkit::Context& ui, ng::NewGameForm& f) {
  row_label(ui, "files-new-size");
  // The side is widened to a 64-bit integer because the message wants a number and std::uint8_t is
  // a character type. A side of 19 fills both width and height with 19.
  auto size_text = [](std::uint8_t side) {
    return i18n::tr("files-new-size-value", {{"width", static_cast<std::int64_t>(side)},
                                             {"height", static_cast<std::int64_t>(side)}});
  };
  const std::string size_shown = f.size_is_other ? i18n::tr("files-new-other") : size_text(f.size);
  // With another size chosen, the combo shrinks to leave room for the width and height boxes on
  // the same line.
  toolkit::set_next_item_width(f.size_is_other ? 120.0F : -1.0F);
  if (toolkit::begin_combo("##new_game_size", size_shown.c_str())) {
    for (auto side : ng::SIZES) {
      // f.size may still hold a listed side while another size is in use, so the flag is tested
      // too; otherwise two entries could be highlighted.
      if (toolkit::selectable(size_text(side).c_str(), !f.size_is_other && f.size == side))
        ng::pick_size(f, side);
    }
    if (toolkit::selectable(i18n::tr("files-new-other").c_str(), f.size_is_other))
      ng::pick_size(f, std::nullopt);
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("files-new-size"), true, true,
                            size_shown);
  if (f.size_is_other) {
    const fields::number_box::Spec side{ng::MIN_SIDE, ng::MAX_SIDE, 0, {}, 50.0F, 0, {}};
    // The number box works on doubles while the form keeps eight-bit sides. The values are written
    // back only when the box reports a change, and the narrowing relies on them staying between
    // MIN_SIDE and MAX_SIDE.
    double w = f.other_width;
    double h = f.other_height;
    toolkit::same_line();
    if (fields::number_box::show(ui, "##size_width", i18n::tr("files-new-size-width"), w, side))
      f.other_width = static_cast<std::uint8_t>(w);
    toolkit::same_line();
    toolkit::text_unformatted("×");
    toolkit::same_line();
    if (fields::number_box::show(ui, "##size_height", i18n::tr("files-new-size-height"), h, side))
      f.other_height = static_cast<std::uint8_t>(h);
  }
}

// The handicap: none, a number of stones from the list, or another number.
void handicap_row(toolkit::Context& ui, ng::NewGameForm& f) {
  // Runs before the handicap is read, and fields() draws size_row first, so the text and the list
  // below go by the handicap left for the size picked in this frame.
  ng::lower_handicap(f);
  row_label(ui, "files-new-handicap");
  const std::string handicap_shown =
      f.handicap_is_other ? i18n::tr("files-new-other") : handicap_text(f.handicap);
  toolkit::set_next_item_width(f.handicap_is_other ? 140.0F : -1.0F);
  if (toolkit::begin_combo("##new_game_handicap", handicap_shown.c_str())) {
    // The bound is included and zero is the "none" entry: a maximum of 9 gives ten entries.
    for (std::uint32_t n = 0; n <= ng::handicap_list_max(f); ++n) {
      if (toolkit::selectable(handicap_text(n).c_str(), !f.handicap_is_other && f.handicap == n)) {
        f.handicap = n;
        f.handicap_is_other = false;
      }
    }
    // Only the flag changes and f.handicap stays, so the number box starts from the last count:
    // after picking 4 and then this entry, it shows 4.
    if (toolkit::selectable(i18n::tr("files-new-other").c_str(), f.handicap_is_other))
      f.handicap_is_other = true;
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("files-new-handicap"), true, true,
                            handicap_shown);
  if (f.handicap_is_other) {
    toolkit::same_line();
    double stones = f.handicap;
    // The upper bound is one less than the board's points, so that the stones cannot fill the
    // board: 361 points allow at most 360.
    const fields::number_box::Spec spec{0, static_cast<double>(ng::points(f) - 1), 0, {}, 70.0F, 0,
                                        {}};
    if (fields::number_box::show(ui, "##handicap", i18n::tr("files-new-handicap"), stones, spec))
      f.handicap = static_cast<std::uint32_t>(stones);
  }
}

// The handicap stones' placement, fixed or free, from two stones on.
void placement_row(toolkit::Context& ui, ng::NewGameForm& f) {
  // Goes by the effective handicap, not by f.handicap itself. Zero or one draws no row at all.
  if (ng::effective_handicap(f) < 2) return;
  row_label(ui, "files-new-placement");
  const bool fixed_ok = ng::fixed_available(f);
  // What the form leads to, which need not be the stored f.placement. The text, the highlighted
  // entry and the test for a new pick all use this one value.
  const auto shown_placement = ng::shown_placement(f);
  const std::string placement_text =
      i18n::tr(shown_placement == ng::Placement::Fixed ? "files-new-placement-fixed"
                                                       : "files-new-placement-free");
  toolkit::set_next_item_width(-1.0F);
  if (toolkit::begin_combo("##new_game_placement", placement_text.c_str())) {
    // The pick is held back until both entries are drawn, then compared once with the placement
    // shown.
    std::optional<ng::Placement> picked;
    if (toolkit::selectable(
            i18n::tr("files-new-placement-fixed").c_str(), shown_placement == ng::Placement::Fixed,
            fixed_ok ? toolkit::SelectableFlags::None : toolkit::SelectableFlags::Disabled)) {
      picked = ng::Placement::Fixed;
    }
    // A disabled entry does not count as hovered unless the flag asks for it, and this is just
    // when the explanation is needed. The "%s" keeps a percent sign in the translation from being
    // read as a format.
    if (!fixed_ok && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
      toolkit::set_tooltip("%s", i18n::tr("files-new-handicap-unavailable").c_str());
    if (toolkit::selectable(i18n::tr("files-new-placement-free").c_str(),
                            shown_placement == ng::Placement::Free)) {
      picked = ng::Placement::Free;
    }
    // Picking the entry already shown is no choice: neither the placement nor placement_chosen
    // changes.
    if (picked && *picked != shown_placement) {
      f.placement = *picked;
      f.placement_chosen = true;
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("files-new-placement"), true,
                            true, placement_text);
}

// The komi, stepped as the rules count it.
void komi_row(toolkit::Context& ui, ng::NewGameForm& f) {
  row_label(ui, "files-new-komi");
  // Read after rules_rows has run, so a step made in this frame follows the rules just picked.
  // Both callbacks below hold it by reference, and they are used while this function is still
  // running.
  const game::RuleSet rules = ng::effective_rules(f);
  // The callbacks only propose a value and komi::after_change settles it under the rules. Stepping
  // up from 6.5 proposes 7.5; a drag hands over its start and the dragged value instead.
  const fields::number_box::Spec komi_spec{
      -app::forms::komi::LIMIT,
      app::forms::komi::LIMIT,
      2,
      [&](double before, bool up) {
        return app::forms::komi::after_change(before, before + (up ? 1 : -1),
                                              app::forms::komi::Change::Stepped, rules);
      },
      90.0F,
      fields::number_box::KOMI_DRAG_SPEED,
      [&](double start, double dragged) {
        return app::forms::komi::after_change(start, dragged, app::forms::komi::Change::Dragged,
                                              rules);
      }};
  if (fields::number_box::show(ui, "##komi", i18n::tr("files-new-komi"), f.komi, komi_spec))
    f.komi_chosen = true;
}

// The main time and the overtime; true when Enter was pressed in the overtime's box.
bool time_rows(toolkit::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  row_label(ui, "files-new-main-time");
  // Dragged a minute per point.
  const fields::number_box::Spec time_spec{0, ng::MAX_MAIN_TIME, 2, {}, 90.0F, 1.0, {}};
  // The box edits f.main_time in place. Its result is dropped because no flag records that the
  // main time was chosen, and it does not count as a submit.
  fields::number_box::show(ui, "##main_time", i18n::tr("files-new-main-time"), f.main_time,
                           time_spec);
  toolkit::same_line();
  toolkit::label(ui, i18n::tr("files-new-main-time-unit"));
  row_label(ui, "files-new-overtime");
  submitted |= text_box(ui, "##overtime", i18n::tr("files-new-overtime"), f.overtime, 0,
                        "files-new-overtime-hint");
  return submitted;
}

// The grid of fields; true when Enter was pressed in a text box.
bool fields(toolkit::Context& ui, ng::NewGameForm& f, bool opening) {
  bool submitted = false;
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 3.0F});
  if (!toolkit::begin_table("new_game_fields", 2, toolkit::TableFlags::SizingStretchProp)) {
    // When the table does not open, end_table must not be called, but the padding pushed above
    // still has to be popped.
    toolkit::pop_style_var();
    return false;
  }
  toolkit::table_setup_column("label", toolkit::TableColumnFlags::WidthFixed);
  toolkit::table_setup_column("field", toolkit::TableColumnFlags::WidthStretch);
  // The order of the rows counts beyond their looks: rules and size are edited first, and
  // handicap, placement and komi then read the form as those rows left it.
  submitted |= player_rows(ui, f, opening);
  submitted |= rules_rows(ui, f);
  size_row(ui, f);
  handicap_row(ui, f);
  placement_row(ui, f);
  komi_row(ui, f);
  submitted |= time_rows(ui, f);
  toolkit::end_table();
  toolkit::pop_style_var();
  // Comes after the rows so that it sees this frame's picks and flags. Anything it changes is
  // drawn on the next frame.
  ng::follow_defaults(f);
  return submitted;
}

}  // namespace

// Edits a local copy of the App's form and reports back through commands, so the App's own form is
// not touched while the window is drawn. The lambda runs the rows and the buttons and sets the two
// flags, open and create; the code after it turns these into commands and the result.
app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  // A reference to the App's optional form, which is empty until the first SetNewGameForm has been
  // carried out. It is compared with the edited copy after drawing.
  const auto& kept = call.app.files().questions.dialogs().new_game;
  ng::NewGameForm form;
  if (kept) {
    form = *kept;
  } else {
    const auto day = app::files::DatePicker::today();
    form = ng::fill(call.app.settings().ui.new_game,
                    app::files::calendar::day_text(day.year, day.month, day.day));
  }
  bool open = true;
  bool create = false;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      frame::Placement::Kind::Centred, [&](toolkit::Context& ui) {
        // True only as the window appears, so the caret is put into Black's name once and not
        // pulled back there on later frames.
        const bool submitted = fields(ui, form, toolkit::window_appearing());
        if (toolkit::is_any_item_active()) result.wants_keyboard = true;
        toolkit::dummy({0, 6});
        toolkit::separator();
        // Checked after the rows, so that the Create button and Enter go by what was typed in this
        // frame.
        const bool valid = ng::is_valid(form);
        const auto row =
            widgets::dialog_buttons::show(ui, {i18n::tr("files-new-create"), valid, false}, {},
                                          {i18n::tr("files-new-cancel"), true, false});
        if (row.cancel.clicked) open = false;
        // Enter runs Create, the default button, as in a text box.
        const bool entered = valid && !row.cancel.clicked && toolkit::enter_for_window(ui);
        // The record is made again when the App creates the game; one that cannot be made
        // leaves the window open.
        if ((row.primary.clicked || submitted || entered) && valid)
          create = ng::record(form).has_value();
      });
  // The first frame sends the form even when nothing was edited; otherwise it would be filled
  // afresh on each frame. Later frames send it only when it differs. This has to come before the
  // move below, which empties the form.
  if (!kept || form != *kept) call.commands.push(app::questions::SetNewGameForm{form});
  if (create) {
    open = false;
    call.commands.push(app::questions::CreateNewGame{std::move(form)});
  }
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::new_game
