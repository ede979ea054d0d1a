// The Advanced KataGo configuration tab of the Engine & Model window: Apply, the search, the 22
// sections of KataGo's options with one row per option, and the Other keys of either route. Every
// edit changes the engine section's launch or query map at once; Apply restarts the engine when
// what it was launched with differs.
#include "app/engine_setup/katago_tab.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/analysis/launch_config.h"
#include "app/core/app.h"
#include "app/core/engine_setup_state.h"
#include "app/core/states.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "provision/gpu.h"
#include "ui/shell/engine_setup_tabs.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace es = engine_setup;
namespace ko = provision::katago_options;
// Serves as the fixed width of the name column, as the wrap width inside it and as the room
// measured for the summary, so the three stay in step.
constexpr float NAME_WIDTH = 320.0F;
// The controls column: the editor and, under it, a warning such as "must be between 1 and 16384"
// on one line.
constexpr float CONTROLS_WIDTH = 220.0F;
// The least room beside the key for the summary to follow on the same line.
constexpr float SUMMARY_BESIDE_MIN = 120.0F;

// A wrap position of 0 wraps at the right edge of the window or table cell, so a long warning
// grows downwards and does not widen its column.
void coloured_small(gui::Context& ui, gui::Color colour, const std::string& text) {
  ImGui::PushFont(ui.font(gui::FontRole::Small));
  ImGui::PushStyleColor(ImGuiCol_Text, gui::to_imgui(colour));
  ImGui::PushTextWrapPos(0.0F);
  gui::label(ui, text);
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

// The editor of the option's kind over the value text; true when the user changed it.
bool value_editor(gui::Context& ui, const ko::KatagoOption& option, const std::string& name,
                  const std::string& words, std::string& text) {
  // Each editor turns the text into a typed value, draws it and writes the text back when the user
  // changes it. Until then the stored text stays as it was, even one the option does not accept,
  // so that option_row can still warn about it.
  return std::visit(
      overloaded{
          [&](const ko::Integer& k) {
            std::int64_t v = es::integer_shown(text, k);
            ImGui::SetNextItemWidth(160.0F);
            const bool changed = ImGui::DragScalar("##value", ImGuiDataType_S64, &v, 1.0F, &k.min,
                                                   &k.max, "%lld", ImGuiSliderFlags_AlwaysClamp);
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, std::to_string(v));
            // The clamp repeats the widget's own limit at the point where the text is written. It
            // needs k.min to be no greater than k.max.
            if (changed) text = std::to_string(std::clamp(v, k.min, k.max));
            return changed;
          },
          [&](const ko::Float& k) {
            double v = es::float_shown(text, k);
            ImGui::SetNextItemWidth(160.0F);
            const bool changed =
                ImGui::DragScalar("##value", ImGuiDataType_Double, &v, 0.01F, &k.min, &k.max,
                                  "%.4g", ImGuiSliderFlags_AlwaysClamp);
            // The recorded text and the stored one both come from float_text. The widget itself
            // shows four significant digits, 0.123456 as 0.1235.
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, ko::float_text(v, k));
            if (changed) text = ko::float_text(v, k);
            return changed;
          },
          [&](const ko::Bool&) {
            bool v = es::bool_shown(text);
            const std::string label =
                i18n::tr(v ? "settings-katago-on" : "settings-katago-off") + "##value";
            const bool changed = ImGui::Checkbox(label.c_str(), &v);
            // The checkbox has already flipped v here, so the frame of the click records the new
            // state although the label was built from the old one.
            gui::record_last_item(ui, gui::Role::CheckBox, name, true, true,
                                  v ? "checked" : "unchecked");
            if (changed) text = v ? "true" : "false";
            return changed;
          },
          [&](const ko::Choice& k) {
            bool changed = false;
            ImGui::SetNextItemWidth(160.0F);
            const std::string id = "##katago_choice_" + std::string(option.key);
            // The preview is the stored text itself, so a value that is not among the choices
            // still shows, with no entry marked.
            if (ImGui::BeginCombo(id.c_str(), text.c_str())) {
              for (auto c : k.choices) {
                const std::string choice(c);
                // Picking the entry that is already current counts as no change, so nothing is
                // stored for it.
                if (ImGui::Selectable(choice.c_str(), choice == text) && choice != text) {
                  text = choice;
                  changed = true;
                }
              }
              ImGui::EndCombo();
            }
            gui::record_last_item(ui, gui::Role::ComboBox, name, true, true, text);
            return changed;
          },
          [&](const ko::Text&) {
            ImGui::SetNextItemWidth(160.0F);
            // The words for the default are the hint, which shows while the text is empty.
            const bool changed = ImGui::InputTextWithHint("##value", words.c_str(), &text);
            gui::record_last_item(ui, gui::Role::TextField, name, true, true, text);
            return changed;
          },
      },
      option.kind);
}

// Draws one option as three table cells: name and summary, controls, Reset. When `applies` is
// false the controls are greyed and store nothing, but Reset still works, so a value set in an
// unavailable section can be taken out.
void option_row(gui::Context& ui, const ko::KatagoOption& option, settings::StringMap& map,
                bool applies, const gui::ThemeColors& colours) {
  const std::string key(option.key);
  const auto texts = i18n::render::katago_option(option.key);
  const std::string words = es::default_words(option);
  const auto found = map.find(key);
  const bool set = found != map.end();
  // The editors of different rows share the label "##value"; the key on the ID stack keeps them
  // apart.
  ImGui::PushID(key.c_str());
  ImGui::TableNextRow();
  // Name cell: the name with when it applies, then the key and the summary.
  ImGui::TableNextColumn();
  // In screen coordinates, as GetItemRectMax is, while the wrap position below is local to the
  // window. A key ending 180 from this edge leaves 140 of the 320, enough for the summary beside
  // it; one ending at 210 leaves 110, and the summary goes under it.
  const float cell_left = ImGui::GetCursorScreenPos().x;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + NAME_WIDTH);
  ImGui::PushFont(ui.font(gui::FontRole::Strong));
  gui::label(ui, texts.name);
  ImGui::PopFont();
  ImGui::SameLine();
  gui::weak_label(ui,
                  i18n::tr(option.route == ko::OptionRoute::Launch ? "settings-katago-when-launch"
                                                                   : "settings-katago-when-query"));
  ImGui::PushFont(ui.font(gui::FontRole::Mono));
  gui::label(ui, key);
  ImGui::PopFont();
  // The summary goes beside a short key; beside a long one it would be wrapped a word (or, in
  // languages written without spaces, a character) a line, so it goes under it.
  if (cell_left + NAME_WIDTH - ImGui::GetItemRectMax().x >= SUMMARY_BESIDE_MIN) ImGui::SameLine();
  gui::weak_label(ui, texts.summary);
  ImGui::PopTextWrapPos();

  // Controls cell.
  ImGui::TableNextColumn();
  if (ko::is_written_by_program(option.key)) {
    ImGui::BeginDisabled();
    coloured_small(ui, colours.weak_text, words);
    ImGui::EndDisabled();
    // An option the program writes itself has no editor, but its key may still be in the map. The
    // warning says that value is not passed, and the Reset cell can remove it.
    if (set) coloured_small(ui, colours.warning, i18n::tr("settings-katago-not-passed"));
  } else {
    if (!applies) ImGui::BeginDisabled();
    // Set puts the starting value into the map, and the check and the Reset cell further down see
    // it in the same frame.
    if (es::offers_set(option, set)) {
      // Set, and beside it the words for what decides the default.
      if (gui::button(ui, i18n::tr("settings-katago-set"), applies))
        map.insert_or_assign(key, ko::starting_value(option));
      ImGui::SameLine();
      ImGui::PushTextWrapPos(0.0F);
      gui::weak_label(ui, words);
      ImGui::PopTextWrapPos();
    } else {
      // An unset option is edited in a copy of its starting value, so drawing the row adds nothing
      // to the map; the entry is left to store_edit once the user makes a change.
      std::string text = set ? found->second : ko::starting_value(option);
      if (value_editor(ui, option, texts.name, words, text) && applies)
        es::store_edit(map, option, std::move(text));
    }
    if (!applies) ImGui::EndDisabled();
    // Looked up afresh, because Set or the editor may just have changed the map and `found` dates
    // from before them.
    if (const auto it = map.find(key); it != map.end()) {
      if (auto checked = ko::check_value(option, it->second); !checked)
        coloured_small(ui, colours.warning, es::must_be_text(checked.error()));
    }
  }

  // Reset cell.
  ImGui::TableNextColumn();
  if (map.contains(key)) {
    if (gui::button(ui, i18n::tr("settings-katago-reset"))) map.erase(key);
    if (ImGui::IsItemHovered()) {
      if (texts.default_value)
        ImGui::SetTooltip("%s\n%s", i18n::tr("settings-katago-reset-tooltip-words").c_str(),
                          texts.default_value->c_str());
      else
        ImGui::SetTooltip(
            "%s",
            i18n::tr("settings-katago-reset-tooltip", {{"default", option.default_text}}).c_str());
    }
  } else {
    ImGui::TextUnformatted("");
  }
  ImGui::PopID();
}

}  // namespace

// Stands outside the unnamed namespace so that other sources can draw a single row. It fetches the
// theme's colours itself, where katago_tab fetches them once for all its rows.
void katago_option_row(gui::Context& ui, const ko::KatagoOption& option, settings::StringMap& map,
                       bool applies) {
  option_row(ui, option, map, applies, gui::theme_colors(ui));
}

namespace {

// Lists the keys of one route that have no option row, with their values edited in place in the
// map, then a line for adding a new pair. The route's ID around it keeps the fields of the two
// blocks apart, since both use the same labels.
void route_block(gui::Context& ui, ko::OptionRoute route, settings::StringMap& map,
                 const gui::ThemeColors& colours) {
  const char* route_id = route == ko::OptionRoute::Launch ? "launch" : "query";
  ImGui::PushID(route_id);
  // The key to remove is held until the loop ends, so the map does not shrink while its keys are
  // being walked.
  std::optional<std::string> removal;
  for (const auto& key : es::other_keys_of_route(map, route)) {
    ImGui::PushID(key.c_str());
    ImGui::PushFont(ui.font(gui::FontRole::Mono));
    gui::label(ui, key);
    ImGui::PopFont();
    ImGui::SameLine();
    ImGui::SetNextItemWidth(140.0F);
    ImGui::InputText("##value", &map[key]);
    gui::record_last_item(ui, gui::Role::TextField, key, true, true, map[key]);
    ImGui::SameLine();
    if (gui::button(ui, i18n::tr("settings-katago-remove-key"))) removal = key;
    // A key the route cannot pass keeps its row and its value; the warning only says that it has
    // no effect.
    if (!ko::is_passable_key(route, key)) {
      ImGui::SameLine();
      ImGui::PushStyleColor(ImGuiCol_Text, gui::to_imgui(colours.warning));
      gui::label(ui, i18n::tr("settings-katago-not-passed"));
      ImGui::PopStyleColor();
    }
    ImGui::PopID();
  }
  if (removal) map.erase(*removal);

  struct Pending {
    std::string key, value;
  };
  // The half-typed pair lives in the toolkit's memory under an ID made with the route, so text
  // typed for the launch keys does not turn up among the query keys.
  const auto pending_id = gui::id(gui::id("katago_new_option"), route_id);
  Pending pending;
  if (const auto* kept = ui.memory().get<Pending>(pending_id)) pending = *kept;
  ImGui::SetNextItemWidth(200.0F);
  const std::string key_hint = i18n::tr("settings-katago-new-key-hint");
  ImGui::InputTextWithHint("##new_key", key_hint.c_str(), &pending.key);
  gui::record_last_item(ui, gui::Role::TextField, key_hint, true, true, pending.key);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(100.0F);
  const std::string value_hint = i18n::tr("settings-katago-new-value-hint");
  ImGui::InputTextWithHint("##new_value", value_hint.c_str(), &pending.value);
  gui::record_last_item(ui, gui::Role::TextField, value_hint, true, true, pending.value);
  ImGui::SameLine();
  // can_add lights the button, and add_key runs on a click alone. The fields are emptied only when
  // add_key reports success, so a refused pair stays there to be corrected.
  if (gui::button(ui, i18n::tr("settings-katago-add"),
                  es::can_add(route, pending.key, pending.value)) &&
      es::add_key(map, route, pending.key, pending.value))
    pending = {};
  // Stored back every frame, because the fields edit a local copy; without this the typing, and
  // the emptying after Add, would be lost.
  ui.memory().put(pending_id, std::move(pending));
  ImGui::PopID();
}

}  // namespace

// Returns whether Apply was pressed and leaves acting on it to the caller. The rows edit a copy of
// the engine section, which goes into the settings at the end if its maps differ.
bool katago_tab(gui::Context& ui, app::App& app, bool apply_lit) {
  const auto colours = gui::theme_colors(ui);
  const bool apply = gui::button(ui, i18n::tr("wizard-apply"), apply_lit);
  // The tooltip shows over a greyed Apply too.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", i18n::tr("wizard-apply.tooltip").c_str());
  // The child scrolls on its own, so Apply stays in view above it.
  ImGui::BeginChild("katago_tab_body", {0, 0}, false);
  ImGui::PushTextWrapPos(0.0F);
  gui::label(ui, i18n::tr("settings-katago-intro"));
  ImGui::PopTextWrapPos();
  ImGui::Dummy({0, 6});

  const auto search_id = gui::id("katago_search");
  std::string search;
  if (const auto* kept = ui.memory().get<std::string>(search_id)) search = *kept;
  const std::string search_label = i18n::tr("settings-katago-search-label");
  gui::label(ui, search_label);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1.0F);
  const std::string hint = i18n::tr("settings-katago-search-hint");
  ImGui::InputTextWithHint("##katago_search", hint.c_str(), &search);
  gui::record_last_item(ui, gui::Role::TextField, search_label, true, true, search);
  ui.memory().put(search_id, search);
  ImGui::Dummy({0, 4});

  const auto words = es::search_words(search);
  settings::EngineSection engine = app.view().settings().engine;
  const auto build = es::build_of(engine.backend);
  // Asked once, at the first drawing of the tab, and kept for the life of the process.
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
      // Counts just the options that match the search: with five set in a section and two of them
      // matching, the heading is given 2.
      if (map.contains(std::string(o.key))) ++set;
    }
    if (matches.empty()) continue;
    any = true;
    const auto why = ko::section_availability(section, build, false, nvidia);
    // The toolkit takes the header's identity from "###" onwards, so a section stays open when the
    // count or the language changes the words before it.
    const std::string heading =
        es::section_heading(section, set) + "###katago_section_" + std::to_string(s);
    const auto& scene_section = app.view().states().engine_setup_window.scene_open_section;
    // A search opens every section with a match, in each frame, so a click cannot close one
    // meanwhile. Without a search, a scene section of 3 holds section 3 open and the others
    // closed; with neither, the user's clicks decide.
    if (!words.empty() || scene_section == s) ImGui::SetNextItemOpen(true);
    if (scene_section && *scene_section != s && words.empty()) ImGui::SetNextItemOpen(false);
    const bool open = ImGui::CollapsingHeader(heading.c_str());
    gui::record_last_item(ui, gui::Role::Heading, es::section_heading(section, set), true, true,
                          open ? "open" : "closed");
    if (!open) continue;
    if (why) {
      ImGui::PushStyleColor(ImGuiCol_Text, gui::to_imgui(colours.warning));
      gui::label(ui, es::unavailable_text(*why));
      ImGui::PopStyleColor();
    }
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {6.0F, 4.0F});
    const std::string grid = "katago_rows_" + std::to_string(s);
    if (ImGui::BeginTable(grid.c_str(), 3, ImGuiTableFlags_SizingFixedFit)) {
      ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed, NAME_WIDTH);
      ImGui::TableSetupColumn("controls", ImGuiTableColumnFlags_WidthFixed, CONTROLS_WIDTH);
      ImGui::TableSetupColumn("reset");
      // Options of both routes can share a section, so the map is chosen row by row. A reason for
      // the section being unavailable greys the controls of all its rows.
      for (const auto* o : matches)
        option_row(ui, *o, es::route_map(engine, o->route), !why, colours);
      ImGui::EndTable();
    }
    ImGui::PopStyleVar();
  }
  if (!any) gui::weak_label(ui, i18n::tr("settings-katago-no-match"));
  ImGui::Dummy({0, 8});
  const std::string other = i18n::tr("settings-katago-other-heading") + "###katago_other";
  if (ImGui::CollapsingHeader(other.c_str())) {
    // Recorded right after the header, in both branches, because the record describes the last
    // item drawn, and the body would put others after it.
    gui::record_last_item(ui, gui::Role::Heading, i18n::tr("settings-katago-other-heading"), true,
                          true, "open");
    coloured_small(ui, colours.weak_text, i18n::tr("settings-katago-other-hint"));
    ImGui::Dummy({0, 4});
    ImGui::PushFont(ui.font(gui::FontRole::Strong));
    gui::label(ui, i18n::tr("settings-katago-read-launch"));
    ImGui::PopFont();
    route_block(ui, ko::OptionRoute::Launch, engine.launch_options, colours);
    ImGui::Dummy({0, 6});
    ImGui::PushFont(ui.font(gui::FontRole::Strong));
    gui::label(ui, i18n::tr("settings-katago-sent-query"));
    ImGui::PopFont();
    route_block(ui, ko::OptionRoute::Query, engine.query_options, colours);
  } else {
    gui::record_last_item(ui, gui::Role::Heading, i18n::tr("settings-katago-other-heading"), true,
                          true, "closed");
  }
  ImGui::EndChild();
  // Compared with the current settings, so a frame without an edit changes nothing. Just the two
  // maps are written, which leaves the section's other fields as the settings have them.
  if (engine.launch_options != app.view().settings().engine.launch_options ||
      engine.query_options != app.view().settings().engine.query_options)
    app.change_settings([&](settings::Settings& s) {
      s.engine.launch_options = std::move(engine.launch_options);
      s.engine.query_options = std::move(engine.query_options);
    });
  return apply;
}

}  // namespace tavro::shell::passes
