/*
 * Draws the form as a two-column table whose widgets write straight into f, then compares f with
 * info to decide whether Apply and Revert are enabled. The comparison follows the rows, so an edit
 * made this frame counts at once. The game itself is not changed here: Apply only returns the
 * difference, for the caller to commit.
 */
#include "ui/fields/game_info_fields.h"

#include <string>
#include <utility>

#include "app/files/document.h"
#include "app/forms/komi.h"
#include "app/forms/new_game.h"
#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::fields {

namespace gi = app::forms::game_info;

std::optional<game::SetGameInfo> game_info_fields(toolkit::Context& ui, gi::GameInfoForm& f,
                                                  const game::GameInfo& info) {
  // Pushed outside the table's if because the pop below runs even when begin_table returns false.
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 3.0F});
  if (toolkit::begin_table("game_info_fields", 2, toolkit::TableFlags::SizingStretchProp)) {
    toolkit::table_setup_column("label", toolkit::TableColumnFlags::WidthFixed);
    toolkit::table_setup_column("field", toolkit::TableColumnFlags::WidthStretch);
    // Each id is both the translation key and, after "##", the widget's hidden id, so it must be
    // unique here and a change of language leaves the widget's identity alone.
    const std::pair<const char*, std::string*> rows[] = {
        {"files-game-info-black", &f.black},         {"files-game-info-black-rank", &f.black_rank},
        {"files-game-info-white", &f.white},         {"files-game-info-white-rank", &f.white_rank},
        {"files-game-info-result", &f.result},       {"files-game-info-date", &f.date},
        {"files-game-info-event", &f.event},         {"files-game-info-place", &f.place},
        {"files-game-info-game-name", &f.game_name},
    };
    for (const auto& [id, text] : rows) {
      toolkit::table_next_row();
      toolkit::table_next_column();
      toolkit::align_text_to_frame_padding();
      const std::string label = i18n::tr(id);
      toolkit::label(ui, label);
      toolkit::table_next_column();
      toolkit::set_next_item_width(-1.0F);
      toolkit::input_text((std::string("##") + id).c_str(), text);
      toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, *text);
    }
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::align_text_to_frame_padding();
    toolkit::label(ui, i18n::tr("files-game-info-komi"));
    toolkit::table_next_column();
    // The callbacks use this copy; a rule set picked in the combo below reaches them next frame.
    const game::RuleSet rules = f.rules;
    const number_box::Spec komi_spec{
        -app::forms::komi::LIMIT,
        app::forms::komi::LIMIT,
        2,
        [&](double before, bool up) {
          // The step proposes one point more or less, 6.5 to 7.5 for up, and after_change decides
          // the value; the box then bounds it.
          return app::forms::komi::after_change(before, before + (up ? 1 : -1),
                                                app::forms::komi::Change::Stepped, rules);
        },
        90.0F,
        number_box::KOMI_DRAG_SPEED,
        [&](double start, double dragged) {
          // The dragged value arrives already rounded and bounded: 12 points to the right of 6.5
          // gives 7.7 before after_change lands it.
          return app::forms::komi::after_change(start, dragged, app::forms::komi::Change::Dragged,
                                                rules);
        }};
    number_box::show(ui, "##komi", i18n::tr("files-game-info-komi"), f.komi, komi_spec);
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::align_text_to_frame_padding();
    toolkit::label(ui, i18n::tr("files-game-info-rules"));
    toolkit::table_next_column();
    toolkit::set_next_item_width(-1.0F);
    // Read before the combo, so a new choice appears in the closed box next frame.
    const std::string shown = app::files::rules_label(f.rules);
    if (toolkit::begin_combo("##game_info_rules", shown.c_str())) {
      for (auto kind : app::forms::new_game::RULE_SETS) {
        if (toolkit::selectable(app::files::rules_label(game::RuleSet{kind}).c_str(),
                                f.rules == game::RuleSet{kind}))
          f.rules = game::RuleSet{kind};
      }
      toolkit::end_combo();
    }
    toolkit::record_last_item(ui, toolkit::Role::ComboBox, i18n::tr("files-game-info-rules"), true,
                              true, shown);
    toolkit::end_table();
  }
  toolkit::pop_style_var();
  toolkit::dummy({0, 6});
  toolkit::push_text_wrap_pos(0.0F);
  // Passed through "%s" so that a percent sign in a translation is not read as a format.
  toolkit::text_wrapped("%s", i18n::tr("files-game-info-note").c_str());
  toolkit::pop_text_wrap_pos();
  toolkit::separator();
  // Taken once before the buttons, so a Revert pressed this frame disables them only in the next.
  const bool changed = gi::diff(f, info).has_value();
  std::optional<game::SetGameInfo> edit;
  if (toolkit::button(ui, i18n::tr("files-game-info-apply"), changed)) edit = gi::diff(f, info);
  if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("files-game-info-apply.tooltip").c_str());
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("files-game-info-revert"), changed)) gi::load(f, info);
  if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("files-game-info-revert.tooltip").c_str());
  if (!changed) {
    toolkit::same_line();
    toolkit::align_text_to_frame_padding();
    toolkit::weak_label(ui, i18n::tr("files-game-info-unchanged"));
  }
  // Empty except in the frame Apply is pressed. Apply leaves f as it is, so the form counts as
  // changed until info holds the edit.
  return edit;
}

}  // namespace tavro::ui::fields
