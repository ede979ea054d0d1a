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

namespace tavro::shell {

namespace gi = dialogs::game_info;

std::optional<game::SetGameInfo> game_info_fields(gui::Context& ui, gi::GameInfoForm& f,
                                                  const game::GameInfo& info) {
  gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 3.0F});
  if (gui::begin_table("game_info_fields", 2, gui::TableFlags::SizingStretchProp)) {
    gui::table_setup_column("label", gui::TableColumnFlags::WidthFixed);
    gui::table_setup_column("field", gui::TableColumnFlags::WidthStretch);
    const std::pair<const char*, std::string*> rows[] = {
        {"files-game-info-black", &f.black},         {"files-game-info-black-rank", &f.black_rank},
        {"files-game-info-white", &f.white},         {"files-game-info-white-rank", &f.white_rank},
        {"files-game-info-result", &f.result},       {"files-game-info-date", &f.date},
        {"files-game-info-event", &f.event},         {"files-game-info-place", &f.place},
        {"files-game-info-game-name", &f.game_name},
    };
    for (const auto& [id, text] : rows) {
      gui::table_next_row();
      gui::table_next_column();
      gui::align_text_to_frame_padding();
      const std::string label = i18n::tr(id);
      gui::label(ui, label);
      gui::table_next_column();
      gui::set_next_item_width(-1.0F);
      gui::input_text((std::string("##") + id).c_str(), text);
      gui::record_last_item(ui, gui::Role::TextField, label, true, true, *text);
    }
    gui::table_next_row();
    gui::table_next_column();
    gui::align_text_to_frame_padding();
    gui::label(ui, i18n::tr("files-game-info-komi"));
    gui::table_next_column();
    const game::RuleSet rules = f.rules;
    const number_box::Spec komi_spec{-dialogs::komi::LIMIT, dialogs::komi::LIMIT, 2,
                                     [&](double before, bool up) {
                                       return dialogs::komi::after_change(
                                           before, before + (up ? 1 : -1),
                                           dialogs::komi::Change::Stepped, rules);
                                     },
                                     90.0F};
    number_box::show(ui, "##komi", i18n::tr("files-game-info-komi"), f.komi, komi_spec);
    gui::table_next_row();
    gui::table_next_column();
    gui::align_text_to_frame_padding();
    gui::label(ui, i18n::tr("files-game-info-rules"));
    gui::table_next_column();
    gui::set_next_item_width(-1.0F);
    const std::string shown = files::rules_label(f.rules);
    if (gui::begin_combo("##game_info_rules", shown.c_str())) {
      for (auto kind : dialogs::new_game::RULE_SETS) {
        if (gui::selectable(files::rules_label(game::RuleSet{kind}).c_str(),
                            f.rules == game::RuleSet{kind}))
          f.rules = game::RuleSet{kind};
      }
      gui::end_combo();
    }
    gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-game-info-rules"), true, true,
                          shown);
    gui::end_table();
  }
  gui::pop_style_var();
  gui::dummy({0, 6});
  gui::push_text_wrap_pos(0.0F);
  gui::text_wrapped("%s", i18n::tr("files-game-info-note").c_str());
  gui::pop_text_wrap_pos();
  gui::separator();
  const bool changed = gi::diff(f, info).has_value();
  std::optional<game::SetGameInfo> edit;
  if (gui::button(ui, i18n::tr("files-game-info-apply"), changed)) edit = gi::diff(f, info);
  if (gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("files-game-info-apply.tooltip").c_str());
  gui::same_line();
  if (gui::button(ui, i18n::tr("files-game-info-revert"), changed)) gi::load(f, info);
  if (gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("files-game-info-revert.tooltip").c_str());
  if (!changed) {
    gui::same_line();
    gui::align_text_to_frame_padding();
    gui::weak_label(ui, i18n::tr("files-game-info-unchanged"));
  }
  return edit;
}

}  // namespace tavro::shell
