// The New Game window: the players, the game's name, event and date, the rules, the size, the
// handicap and its placement, the komi and the time; Create hands the game to the App.
#include "ui/windows/new_game/new_game_window.h"

#include <optional>
#include <string>
#include <utility>

#include "app/core/command.h"
#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "app/files/dates.h"
#include "app/files/document.h"
#include "app/files/text.h"
#include "app/forms/komi.h"
#include "app/forms/new_game.h"
#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/browser/date_picker.h"

namespace tavro::new_game {

namespace {
namespace number_box = shell::number_box;
namespace ng = dialogs::new_game;
constexpr float RANK_WIDTH = 70.0F;

void row_label(gui::Context& ui, std::string_view id) {
  gui::table_next_row();
  gui::table_next_column();
  gui::align_text_to_frame_padding();
  if (!id.empty()) gui::label(ui, i18n::tr(id));
  gui::table_next_column();
}

// A one-line box filling `width` (the column when 0); true when Enter was pressed in it.
bool text_box(gui::Context& ui, const char* id, std::string_view label, std::string& text,
              float width = 0, const char* hint = nullptr) {
  gui::set_next_item_width(width > 0 ? width : -1.0F);
  const std::string hint_text = hint != nullptr ? i18n::tr(hint) : std::string();
  const bool entered = gui::input_text_with_hint(id, hint_text.c_str(), &text,
                                                 gui::InputTextFlags::EnterReturnsTrue);
  gui::record_last_item(ui, gui::Role::TextField, label, true, true, text);
  return entered;
}

std::string handicap_text(std::uint32_t stones) {
  if (stones == 0) return i18n::tr("files-new-handicap-none");
  return i18n::tr("files-new-handicap-stones", {{"stones", static_cast<std::int64_t>(stones)}});
}

// The players with their ranks, the game's name, event and date; true when Enter was pressed
// in a text box.
bool player_rows(gui::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  const float spacing = gui::style().item_spacing().x;
  auto player = [&](const char* label, const char* name_id, const char* rank_id, std::string& name,
                    std::string& rank, const char* rank_label) {
    row_label(ui, label);
    const float width = gui::content_region_avail().x - RANK_WIDTH - spacing;
    submitted |= text_box(ui, name_id, i18n::tr(label), name, std::max(width, 40.0F));
    gui::same_line();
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
  const std::string date_before = f.date;
  browser::date_picker::show(ui, gui::content_region_avail().x, f.date, "files-new-date");
  if (f.date != date_before) f.date_touched = true;
  return submitted;
}

// The rules, with the name of other rules and the rules they are analysed with; true when Enter
// was pressed in the name's box.
bool rules_rows(gui::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  const game::RuleSet rules_before = ng::effective_rules(f);
  row_label(ui, "files-new-rules");
  gui::set_next_item_width(-1.0F);
  const std::string shown =
      f.rules ? files::rules_label(game::RuleSet{*f.rules}) : i18n::tr("files-new-other");
  if (gui::begin_combo("##new_game_rules", shown.c_str())) {
    for (auto kind : ng::RULE_SETS) {
      if (gui::selectable(files::rules_label(game::RuleSet{kind}).c_str(), f.rules == kind))
        f.rules = kind;
    }
    if (gui::selectable(i18n::tr("files-new-other").c_str(), !f.rules)) f.rules.reset();
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-new-rules"), true, true, shown);
  if (!f.rules) {
    row_label(ui, "");
    submitted |= text_box(ui, "##other_rules", i18n::tr("files-new-rules-other-name"),
                          f.other_rules, 0, "files-new-rules-other-hint");
    if (!files::text::trim_unicode(f.other_rules).empty()) {
      row_label(ui, "");
      gui::weak_label(ui, i18n::tr("files-new-rules-other-analyzed",
                                   {{"rules", files::rules_label(ng::effective_rules(f))}}));
    }
  }
  ng::rules_changed(f, rules_before);
  return submitted;
}

// The board's size: one of the usual sides, or another width and height.
void size_row(gui::Context& ui, ng::NewGameForm& f) {
  row_label(ui, "files-new-size");
  auto size_text = [](std::uint8_t side) {
    return i18n::tr("files-new-size-value", {{"width", static_cast<std::int64_t>(side)},
                                             {"height", static_cast<std::int64_t>(side)}});
  };
  const std::string size_shown = f.size_is_other ? i18n::tr("files-new-other") : size_text(f.size);
  gui::set_next_item_width(f.size_is_other ? 120.0F : -1.0F);
  if (gui::begin_combo("##new_game_size", size_shown.c_str())) {
    for (auto side : ng::SIZES) {
      if (gui::selectable(size_text(side).c_str(), !f.size_is_other && f.size == side))
        ng::pick_size(f, side);
    }
    if (gui::selectable(i18n::tr("files-new-other").c_str(), f.size_is_other))
      ng::pick_size(f, std::nullopt);
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-new-size"), true, true,
                        size_shown);
  if (f.size_is_other) {
    const number_box::Spec side{ng::MIN_SIDE, ng::MAX_SIDE, 0, {}, 50.0F};
    double w = f.other_width;
    double h = f.other_height;
    gui::same_line();
    if (number_box::show(ui, "##size_width", i18n::tr("files-new-size-width"), w, side))
      f.other_width = static_cast<std::uint8_t>(w);
    gui::same_line();
    gui::text_unformatted("×");
    gui::same_line();
    if (number_box::show(ui, "##size_height", i18n::tr("files-new-size-height"), h, side))
      f.other_height = static_cast<std::uint8_t>(h);
  }
}

// The handicap: none, a number of stones from the list, or another number.
void handicap_row(gui::Context& ui, ng::NewGameForm& f) {
  ng::lower_handicap(f);
  row_label(ui, "files-new-handicap");
  const std::string handicap_shown =
      f.handicap_is_other ? i18n::tr("files-new-other") : handicap_text(f.handicap);
  gui::set_next_item_width(f.handicap_is_other ? 140.0F : -1.0F);
  if (gui::begin_combo("##new_game_handicap", handicap_shown.c_str())) {
    for (std::uint32_t n = 0; n <= ng::handicap_list_max(f); ++n) {
      if (gui::selectable(handicap_text(n).c_str(), !f.handicap_is_other && f.handicap == n)) {
        f.handicap = n;
        f.handicap_is_other = false;
      }
    }
    if (gui::selectable(i18n::tr("files-new-other").c_str(), f.handicap_is_other))
      f.handicap_is_other = true;
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-new-handicap"), true, true,
                        handicap_shown);
  if (f.handicap_is_other) {
    gui::same_line();
    double stones = f.handicap;
    const number_box::Spec spec{0, static_cast<double>(ng::points(f) - 1), 0, {}, 70.0F};
    if (number_box::show(ui, "##handicap", i18n::tr("files-new-handicap"), stones, spec))
      f.handicap = static_cast<std::uint32_t>(stones);
  }
}

// The handicap stones' placement, fixed or free, from two stones on.
void placement_row(gui::Context& ui, ng::NewGameForm& f) {
  if (ng::effective_handicap(f) < 2) return;
  row_label(ui, "files-new-placement");
  const bool fixed_ok = ng::fixed_available(f);
  const auto shown_placement = ng::shown_placement(f);
  const std::string placement_text =
      i18n::tr(shown_placement == ng::Placement::Fixed ? "files-new-placement-fixed"
                                                       : "files-new-placement-free");
  gui::set_next_item_width(-1.0F);
  if (gui::begin_combo("##new_game_placement", placement_text.c_str())) {
    std::optional<ng::Placement> picked;
    if (gui::selectable(i18n::tr("files-new-placement-fixed").c_str(),
                        shown_placement == ng::Placement::Fixed,
                        fixed_ok ? gui::SelectableFlags::None : gui::SelectableFlags::Disabled)) {
      picked = ng::Placement::Fixed;
    }
    if (!fixed_ok && gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
      gui::set_tooltip("%s", i18n::tr("files-new-handicap-unavailable").c_str());
    if (gui::selectable(i18n::tr("files-new-placement-free").c_str(),
                        shown_placement == ng::Placement::Free)) {
      picked = ng::Placement::Free;
    }
    if (picked && *picked != shown_placement) {
      f.placement = *picked;
      f.placement_chosen = true;
    }
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-new-placement"), true, true,
                        placement_text);
}

// The komi, stepped as the rules count it.
void komi_row(gui::Context& ui, ng::NewGameForm& f) {
  row_label(ui, "files-new-komi");
  const game::RuleSet rules = ng::effective_rules(f);
  const number_box::Spec komi_spec{-dialogs::komi::LIMIT, dialogs::komi::LIMIT, 2,
                                   [&](double before, bool up) {
                                     return dialogs::komi::after_change(
                                         before, before + (up ? 1 : -1),
                                         dialogs::komi::Change::Stepped, rules);
                                   },
                                   90.0F};
  if (number_box::show(ui, "##komi", i18n::tr("files-new-komi"), f.komi, komi_spec))
    f.komi_chosen = true;
}

// The main time and the overtime; true when Enter was pressed in the overtime's box.
bool time_rows(gui::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  row_label(ui, "files-new-main-time");
  const number_box::Spec time_spec{0, ng::MAX_MAIN_TIME, 2, {}, 90.0F};
  number_box::show(ui, "##main_time", i18n::tr("files-new-main-time"), f.main_time, time_spec);
  gui::same_line();
  gui::label(ui, i18n::tr("files-new-main-time-unit"));
  row_label(ui, "files-new-overtime");
  submitted |= text_box(ui, "##overtime", i18n::tr("files-new-overtime"), f.overtime, 0,
                        "files-new-overtime-hint");
  return submitted;
}

// The grid of fields; true when Enter was pressed in a text box.
bool fields(gui::Context& ui, ng::NewGameForm& f) {
  bool submitted = false;
  gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 3.0F});
  if (!gui::begin_table("new_game_fields", 2, gui::TableFlags::SizingStretchProp)) {
    gui::pop_style_var();
    return false;
  }
  gui::table_setup_column("label", gui::TableColumnFlags::WidthFixed);
  gui::table_setup_column("field", gui::TableColumnFlags::WidthStretch);
  submitted |= player_rows(ui, f);
  submitted |= rules_rows(ui, f);
  size_row(ui, f);
  handicap_row(ui, f);
  placement_row(ui, f);
  komi_row(ui, f);
  submitted |= time_rows(ui, f);
  gui::end_table();
  gui::pop_style_var();
  ng::follow_defaults(f);
  return submitted;
}

}  // namespace

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const auto& kept = call.app.states().dialogs.new_game;
  ng::NewGameForm form;
  if (kept) {
    form = *kept;
  } else {
    const auto day = files::DatePicker::today();
    form = ng::fill(call.app.settings().ui.new_game,
                    files::calendar::day_text(day.year, day.month, day.day));
  }
  bool open = true;
  bool create = false;
  shell::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      shell::Placement::Kind::Centred, [&](gui::Context& ui) {
        const bool submitted = fields(ui, form);
        if (gui::is_any_item_active()) result.wants_keyboard = true;
        gui::dummy({0, 6});
        gui::separator();
        const bool valid = ng::is_valid(form);
        const auto row =
            panels::dialog_buttons::show(ui, {i18n::tr("files-new-create"), valid, false}, {},
                                         {i18n::tr("files-new-cancel"), true, false});
        if (row.cancel.clicked) open = false;
        // Enter runs Create, the default button, as in a text box.
        const bool entered = valid && !row.cancel.clicked && gui::enter_for_window(ui);
        // The record is made again when the App creates the game; one that cannot be made
        // leaves the window open.
        if ((row.primary.clicked || submitted || entered) && valid)
          create = ng::record(form).has_value();
      });
  if (!kept || form != *kept) call.commands.push(app::command::SetNewGameForm{form});
  if (create) {
    open = false;
    call.commands.push(app::command::CreateNewGame{std::move(form)});
  }
  result.closed = !open;
  return result;
}

}  // namespace tavro::new_game
