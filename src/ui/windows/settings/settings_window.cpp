// The Settings window: the tab strip, the banner when the settings cannot be saved, and the page
// of the current tab. Every control edits a working copy of the settings that is handed back
// whole at the end of the frame; Restore defaults hands up the record as it was, for the notice.
#include "ui/windows/settings/settings_window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_form/pages.h"
#include "app/settings_window/settings_sync.h"
#include "docking/experience.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::windows::settings {

namespace {
namespace sw = app::settings_form;
using tavro::settings::Settings;

toolkit::Vec4 vec4(toolkit::Color c) {
  const auto v = toolkit::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

// The strip of five tab buttons; the clicked tab, when another one was clicked.
std::optional<sw::Tab> tab_strip(toolkit::Context& ui, sw::Tab current) {
  std::optional<sw::Tab> picked;
  const float width = toolkit::content_region_avail().x;
  const float spacing = toolkit::style().item_spacing().x;
  const float each = std::max(40.0F, (width - spacing * (sw::TABS.size() - 1)) / sw::TABS.size());
  for (std::size_t i = 0; i < sw::TABS.size(); ++i) {
    const auto& tab = sw::TABS[i];
    if (i > 0) toolkit::same_line();
    const std::string text = i18n::tr(tab.message) + "##settings_tab" + std::to_string(i);
    const bool selected = tab.tab == current;
    if (toolkit::selectable(text.c_str(), selected, toolkit::SelectableFlags::None,
                            {each, 24.0F}) &&
        !selected)
      picked = tab.tab;
    toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr(tab.message), true, true,
                              selected ? "selected" : "");
  }
  return picked;
}

docking::Experience docking_experience(tavro::settings::Experience e) {
  return static_cast<docking::Experience>(static_cast<std::uint8_t>(e));
}

}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call, dock::ImageDialogState& images) {
  app::core::WindowResult result;
  const app::core::View& app = call.app;
  const app::core::WindowSpec& window = call.spec;
  const sw::Tab tab = sw::shown_tab(app.questions().tabs().settings);
  const bool withheld = app.settings_window().sync().persist_withheld;
  Settings edited = app.settings();
  std::optional<sw::Tab> picked;
  std::optional<SettingsPageOutcome> page;
  bool open = true;
  const bool separate = frame::frame::separate_windows(call.ui);
  const toolkit::Vec2 size =
      separate ? toolkit::Vec2{window.width, window.height} : toolkit::Vec2{520, 560};
  frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title), size, open,
                          frame::Placement::Kind::Centred, [&](toolkit::Context& ui) {
                            picked = tab_strip(ui, tab);
                            if (withheld) {
                              toolkit::push_style_color(toolkit::StyleColor::Text,
                                                        vec4(toolkit::theme_colors(ui).warning));
                              toolkit::push_text_wrap_pos(0.0F);
                              toolkit::label(ui, i18n::tr("settings-persist-withheld"));
                              toolkit::pop_text_wrap_pos();
                              toolkit::pop_style_color();
                            }
                            toolkit::separator();
                            toolkit::begin_child("settings_page");
                            page = settings_page_body(ui, call, images, tab, edited, separate);
                            toolkit::end_child();
                            if (toolkit::is_any_item_active()) result.wants_keyboard = true;
                          });
  if (picked)
    call.commands.push(app::settings_window::SetSettingsTab{static_cast<std::uint8_t>(*picked)});
  if (page && page->wants_keyboard) result.wants_keyboard = true;

  // A new experience goes through the layout switch, which stores it when it goes ahead.
  std::optional<tavro::settings::Experience> new_experience;
  if (edited.ui.experience != app.settings().ui.experience && edited.ui.experience) {
    new_experience = edited.ui.experience;
    edited.ui.experience = app.settings().ui.experience;
  }
  if (page && page->restored) {
    result.outcome = app::core::window_outcome::SettingsRestored{
        std::move(page->restored->previous), page->restored->tab};
  }
  if (!(edited == app.settings()))
    call.commands.push(app::preferences::ReplaceSettings{std::move(edited)});
  if (new_experience)
    call.commands.push(app::actions::StandardLayout{docking_experience(*new_experience)});
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::settings
