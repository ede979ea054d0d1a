// The Advanced KataGo configuration tab of the Engine & Model window: Apply, the search, the 22
// sections of KataGo's options with one row per option, and the Other keys of either route. Every
// edit changes the engine section's launch or query map at once; Apply restarts the engine when
// what it was launched with differs.
#include "app/engine_setup/katago_tab.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/analysis/launch_config.h"
#include "app/core/command.h"
#include "app/core/engine_setup_state.h"
#include "app/core/states.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "provision/gpu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::engine_setup_ui {

namespace {
namespace es = engine_setup;
namespace ko = provision::katago_options;
constexpr float NAME_WIDTH = 320.0F;
// The controls column: the editor and, under it, a warning such as "must be between 1 and 16384"
// on one line.
constexpr float CONTROLS_WIDTH = 220.0F;
// The least room beside the key for the summary to follow on the same line.
constexpr float SUMMARY_BESIDE_MIN = 120.0F;

void coloured_small(gui::Context& ui, gui::Color colour, const std::string& text) {
  gui::push_font(ui.font(gui::FontRole::Small));
  gui::push_style_color(gui::StyleColor::Text, gui::to_imgui(colour));
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, text);
  gui::pop_text_wrap_pos();
  gui::pop_style_color();
  gui::pop_font();
}

// An editor's width: 160 points, or the controls column's where that is narrower.
float editor_width() { return std::min(160.0F, std::max(1.0F, gui::content_region_avail().x)); }

// The editor of the option's kind over the value text; true when the user changed it.
bool value_editor(gui::Context& ui, const ko::KatagoOption& option, const std::string& name,
                  const std::string& words, std::string& text) {
  return std::visit(
      overloaded{
          [&](const ko::Integer& k) {
            std::int64_t v = es::integer_shown(text, k);
            gui::set_next_item_width(editor_width());
            const bool changed = gui::drag_scalar("##value", gui::DataType::S64, &v, 1.0F, &k.min,
                                                  &k.max, "%lld", gui::SliderFlags::AlwaysClamp);
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, std::to_string(v));
            if (changed) text = std::to_string(std::clamp(v, k.min, k.max));
            return changed;
          },
          [&](const ko::Float& k) {
            double v = es::float_shown(text, k);
            gui::set_next_item_width(editor_width());
            const bool changed =
                gui::drag_scalar("##value", gui::DataType::Double, &v, 0.01F, &k.min, &k.max,
                                 "%.4g", gui::SliderFlags::AlwaysClamp);
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, ko::float_text(v, k));
            if (changed) text = ko::float_text(v, k);
            return changed;
          },
          [&](const ko::Bool&) {
            bool v = es::bool_shown(text);
            const std::string label =
                i18n::tr(v ? "settings-katago-on" : "settings-katago-off") + "##value";
            const bool changed = gui::plain_checkbox(label.c_str(), &v);
            gui::record_last_item(ui, gui::Role::CheckBox, name, true, true,
                                  v ? "checked" : "unchecked");
            if (changed) text = v ? "true" : "false";
            return changed;
          },
          [&](const ko::Choice& k) {
            bool changed = false;
            gui::set_next_item_width(editor_width());
            const std::string id = "##katago_choice_" + std::string(option.key);
            if (gui::begin_combo(id.c_str(), text.c_str())) {
              for (auto c : k.choices) {
                const std::string choice(c);
                if (gui::selectable(choice.c_str(), choice == text) && choice != text) {
                  text = choice;
                  changed = true;
                }
              }
              gui::end_combo();
            }
            gui::record_last_item(ui, gui::Role::ComboBox, name, true, true, text);
            return changed;
          },
          [&](const ko::Text&) {
            gui::set_next_item_width(editor_width());
            const bool changed = gui::input_text_with_hint("##value", words.c_str(), &text);
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, text);
            return changed;
          },
      },
      option.kind);
}

void option_row(gui::Context& ui, const ko::KatagoOption& option, settings::StringMap& map,
                bool applies, const gui::ThemeColors& colours) {
  const std::string key(option.key);
  const auto texts = i18n::render::katago_option(option.key);
  const std::string words = es::default_words(option);
  const auto found = map.find(key);
  const bool set = found != map.end();
  gui::push_id(key.c_str());
  gui::table_next_row();
  // Name cell: the name with when it applies, then the key and the summary.
  gui::table_next_column();
  const float cell_left = gui::cursor_screen_pos().x;
  // The column's width (the table gives its columns fixed widths), or less where the table is
  // narrower than the tab's.
  const float name_width = std::min(NAME_WIDTH, std::max(1.0F, gui::content_region_avail().x));
  gui::push_text_wrap_pos(gui::cursor_pos_x() + name_width);
  gui::push_font(ui.font(gui::FontRole::Strong));
  gui::label(ui, texts.name);
  gui::pop_font();
  // When it applies goes beside the name while it fits there, else under it.
  const std::string when =
      i18n::tr(option.route == ko::OptionRoute::Launch ? "settings-katago-when-launch"
                                                       : "settings-katago-when-query");
  if (cell_left + name_width - gui::item_rect_max().x - gui::style().item_spacing().x >=
      gui::calc_text_size(when.c_str()).x)
    gui::same_line();
  gui::weak_label(ui, when);
  gui::push_font(ui.font(gui::FontRole::Mono));
  gui::label(ui, key);
  gui::pop_font();
  // The summary goes beside a short key; beside a long one it would be wrapped a word (or, in
  // languages written without spaces, a character) a line, so it goes under it.
  if (cell_left + name_width - gui::item_rect_max().x >= SUMMARY_BESIDE_MIN) gui::same_line();
  gui::weak_label(ui, texts.summary);
  gui::pop_text_wrap_pos();

  // Controls cell.
  gui::table_next_column();
  if (ko::is_written_by_program(option.key)) {
    gui::begin_disabled();
    coloured_small(ui, colours.weak_text, words);
    gui::end_disabled();
    if (set) coloured_small(ui, colours.warning, i18n::tr("settings-katago-not-passed"));
  } else {
    if (!applies) gui::begin_disabled();
    if (es::offers_set(option, set)) {
      // Set, and beside it the words for what decides the default.
      if (gui::button(ui, i18n::tr("settings-katago-set"), applies))
        map.insert_or_assign(key, ko::starting_value(option));
      gui::same_line();
      gui::push_text_wrap_pos(0.0F);
      gui::weak_label(ui, words);
      gui::pop_text_wrap_pos();
    } else {
      std::string text = set ? found->second : ko::starting_value(option);
      if (value_editor(ui, option, texts.name, words, text) && applies)
        es::store_edit(map, option, std::move(text));
    }
    if (!applies) gui::end_disabled();
    if (const auto it = map.find(key); it != map.end()) {
      if (auto checked = ko::check_value(option, it->second); !checked)
        coloured_small(ui, colours.warning, es::must_be_text(checked.error()));
    }
  }

  // Reset cell.
  gui::table_next_column();
  if (map.contains(key)) {
    if (gui::button(ui, i18n::tr("settings-katago-reset"))) map.erase(key);
    if (gui::is_item_hovered()) {
      if (texts.default_value)
        gui::set_tooltip("%s\n%s", i18n::tr("settings-katago-reset-tooltip-words").c_str(),
                         texts.default_value->c_str());
      else
        gui::set_tooltip(
            "%s",
            i18n::tr("settings-katago-reset-tooltip", {{"default", option.default_text}}).c_str());
    }
  } else {
    gui::text_unformatted("");
  }
  gui::pop_id();
}

}  // namespace

void katago_option_row(gui::Context& ui, const ko::KatagoOption& option, settings::StringMap& map,
                       bool applies) {
  option_row(ui, option, map, applies, gui::theme_colors(ui));
}

namespace {

void route_block(gui::Context& ui, ko::OptionRoute route, settings::StringMap& map,
                 const gui::ThemeColors& colours) {
  const char* route_id = route == ko::OptionRoute::Launch ? "launch" : "query";
  gui::push_id(route_id);
  std::optional<std::string> removal;
  for (const auto& key : es::other_keys_of_route(map, route)) {
    gui::push_id(key.c_str());
    gui::push_font(ui.font(gui::FontRole::Mono));
    gui::label(ui, key);
    gui::pop_font();
    gui::same_line();
    gui::set_next_item_width(140.0F);
    gui::input_text("##value", &map[key]);
    gui::record_last_item(ui, gui::Role::TextField, key, true, true, map[key]);
    gui::same_line();
    if (gui::button(ui, i18n::tr("settings-katago-remove-key"))) removal = key;
    if (!ko::is_passable_key(route, key)) {
      gui::same_line();
      gui::push_style_color(gui::StyleColor::Text, gui::to_imgui(colours.warning));
      gui::label(ui, i18n::tr("settings-katago-not-passed"));
      gui::pop_style_color();
    }
    gui::pop_id();
  }
  if (removal) map.erase(*removal);

  struct Pending {
    std::string key, value;
  };
  const auto pending_id = gui::id(gui::id("katago_new_option"), route_id);
  Pending pending;
  if (const auto* kept = ui.memory().get<Pending>(pending_id)) pending = *kept;
  gui::set_next_item_width(200.0F);
  const std::string key_hint = i18n::tr("settings-katago-new-key-hint");
  gui::input_text_with_hint("##new_key", key_hint.c_str(), &pending.key);
  gui::record_last_item(ui, gui::Role::TextField, key_hint, true, true, pending.key);
  gui::same_line();
  gui::set_next_item_width(100.0F);
  const std::string value_hint = i18n::tr("settings-katago-new-value-hint");
  gui::input_text_with_hint("##new_value", value_hint.c_str(), &pending.value);
  gui::record_last_item(ui, gui::Role::TextField, value_hint, true, true, pending.value);
  gui::same_line();
  if (gui::button(ui, i18n::tr("settings-katago-add"),
                  es::can_add(route, pending.key, pending.value)) &&
      es::add_key(map, route, pending.key, pending.value))
    pending = {};
  ui.memory().put(pending_id, std::move(pending));
  gui::pop_id();
}

// The launch and query maps as the tab edited them, when they changed.
void hand_back_options(SetupContext& cx, settings::EngineSection engine) {
  const auto& stored = cx.app.settings().engine;
  if (engine.launch_options == stored.launch_options &&
      engine.query_options == stored.query_options)
    return;
  settings::Settings s = cx.app.settings();
  s.engine.launch_options = std::move(engine.launch_options);
  s.engine.query_options = std::move(engine.query_options);
  cx.commands.push(app::command::ReplaceSettings{std::move(s)});
}

}  // namespace

bool katago_tab(gui::Context& ui, SetupContext& cx, bool apply_lit) {
  const app::View& app = cx.app;
  const auto colours = gui::theme_colors(ui);
  const bool apply = gui::button(ui, i18n::tr("wizard-apply"), apply_lit);
  if (gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("wizard-apply.tooltip").c_str());
  gui::begin_child("katago_tab_body", {0, 0}, false);
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, i18n::tr("settings-katago-intro"));
  gui::pop_text_wrap_pos();
  gui::dummy({0, 6});

  const auto search_id = gui::id("katago_search");
  std::string search;
  if (const auto* kept = ui.memory().get<std::string>(search_id)) search = *kept;
  const std::string search_label = i18n::tr("settings-katago-search-label");
  gui::label(ui, search_label);
  gui::same_line();
  gui::set_next_item_width(-1.0F);
  const std::string hint = i18n::tr("settings-katago-search-hint");
  gui::input_text_with_hint("##katago_search", hint.c_str(), &search);
  gui::record_last_item(ui, gui::Role::TextField, search_label, true, true, search);
  ui.memory().put(search_id, search);
  gui::dummy({0, 4});

  const auto words = es::search_words(search);
  settings::EngineSection engine = app.settings().engine;
  const auto build = es::build_of(engine.backend);
  static const bool nvidia = provision::gpu::nvidia_present();
  bool any = false;
  const auto all = ko::options();
  for (std::size_t s = 0; s < ko::SECTION_COUNT; ++s) {
    const auto section = static_cast<ko::KatagoSection>(s);
    std::vector<const ko::KatagoOption*> matches;
    std::size_t set = 0;
    for (const auto& o : all) {
      if (o.section != section) continue;
      const auto& map = es::route_map(engine, o.route);
      if (!es::option_matches(o, words, map)) continue;
      matches.push_back(&o);
      if (map.contains(std::string(o.key))) ++set;
    }
    if (matches.empty()) continue;
    any = true;
    const auto why = ko::section_availability(section, build, false, nvidia);
    const std::string heading =
        es::section_heading(section, set) + "###katago_section_" + std::to_string(s);
    const auto& scene_section = cx.state.scene_open_section;
    if (!words.empty() || scene_section == s) gui::set_next_item_open(true);
    if (scene_section && *scene_section != s && words.empty()) gui::set_next_item_open(false);
    const bool open = gui::collapsing_header(heading.c_str());
    gui::record_last_item(ui, gui::Role::Heading, es::section_heading(section, set), true, true,
                          open ? "open" : "closed");
    if (!open) continue;
    if (why) {
      gui::push_style_color(gui::StyleColor::Text, gui::to_imgui(colours.warning));
      gui::label(ui, es::unavailable_text(*why));
      gui::pop_style_color();
    }
    gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 4.0F});
    const std::string grid = "katago_rows_" + std::to_string(s);
    if (gui::begin_table(grid.c_str(), 3, gui::TableFlags::SizingFixedFit)) {
      gui::table_setup_column("name", gui::TableColumnFlags::WidthFixed, NAME_WIDTH);
      gui::table_setup_column("controls", gui::TableColumnFlags::WidthFixed, CONTROLS_WIDTH);
      gui::table_setup_column("reset");
      for (const auto* o : matches)
        option_row(ui, *o, es::route_map(engine, o->route), !why, colours);
      gui::end_table();
    }
    gui::pop_style_var();
  }
  if (!any) gui::weak_label(ui, i18n::tr("settings-katago-no-match"));
  gui::dummy({0, 8});
  const std::string other = i18n::tr("settings-katago-other-heading") + "###katago_other";
  if (gui::collapsing_header(other.c_str())) {
    gui::record_last_item(ui, gui::Role::Heading, i18n::tr("settings-katago-other-heading"), true,
                          true, "open");
    coloured_small(ui, colours.weak_text, i18n::tr("settings-katago-other-hint"));
    gui::dummy({0, 4});
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::label(ui, i18n::tr("settings-katago-read-launch"));
    gui::pop_font();
    route_block(ui, ko::OptionRoute::Launch, engine.launch_options, colours);
    gui::dummy({0, 6});
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::label(ui, i18n::tr("settings-katago-sent-query"));
    gui::pop_font();
    route_block(ui, ko::OptionRoute::Query, engine.query_options, colours);
  } else {
    gui::record_last_item(ui, gui::Role::Heading, i18n::tr("settings-katago-other-heading"), true,
                          true, "closed");
  }
  gui::end_child();
  hand_back_options(cx, std::move(engine));
  return apply;
}

}  // namespace tavro::engine_setup_ui
