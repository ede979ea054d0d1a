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
#include "app/engine_window/engine_setup_state.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "provision/gpu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::ui::windows::engine_setup {

namespace {
namespace es = app::engine_setup;
namespace ko = provision::katago_options;
// Serves both as the fixed width of the table's first column and as the wrap limit option_row sets
// for its text. Change it here only, so that the two keep agreeing.
constexpr float NAME_WIDTH = 320.0F;
// The controls column: the editor and, under it, a warning such as "must be between 1 and 16384"
// on one line.
constexpr float CONTROLS_WIDTH = 220.0F;
// The least room beside the key for the summary to follow on the same line.
constexpr float SUMMARY_BESIDE_MIN = 120.0F;

// Draws one wrapped line of small text in the given colour. The three pushes are popped in reverse
// order before returning, so nothing leaks into the next widget; a wrap position of 0 wraps at the
// right edge of the cell or window.
void coloured_small(toolkit::Context& ui, toolkit::Color colour, const std::string& text) {
  toolkit::push_font(ui.font(toolkit::FontRole::Small));
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colour));
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, text);
  toolkit::pop_text_wrap_pos();
  toolkit::pop_style_color();
  toolkit::pop_font();
}

// An editor's width: 160 points, or the controls column's where that is narrower.
float editor_width() { return std::min(160.0F, std::max(1.0F, toolkit::content_region_avail().x)); }

// The editor of the option's kind over the value text; true when the user changed it.
bool value_editor(toolkit::Context& ui, const ko::KatagoOption& option, const std::string& name,
                  const std::string& words, std::string& text) {
  // Each branch edits a local copy and writes to text only when its widget reports a change, so
  // drawing alone never rewrites a stored value. The "##value" id repeats from row to row and is
  // unique only because option_row pushes the option's key as an id first.
  return std::visit(
      base::overloaded{
          [&](const ko::Integer& k) {
            // The drag needs a number, so it works on what integer_shown makes of the text. The
            // text itself stays as it was until the user moves or types.
            std::int64_t v = es::integer_shown(text, k);
            toolkit::set_next_item_width(editor_width());
            const bool changed =
                toolkit::drag_scalar("##value", toolkit::DataType::S64, &v, 1.0F, &k.min, &k.max,
                                     "%lld", toolkit::SliderFlags::AlwaysClamp);
            toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true,
                                      std::to_string(v));
            // Clamped again here, so the text written is within the limits whatever the widget
            // returned: with limits 1 and 16384, a value of 20000 is written as "16384".
            if (changed) text = std::to_string(std::clamp(v, k.min, k.max));
            return changed;
          },
          [&](const ko::Float& k) {
            double v = es::float_shown(text, k);
            toolkit::set_next_item_width(editor_width());
            const bool changed =
                toolkit::drag_scalar("##value", toolkit::DataType::Double, &v, 0.01F, &k.min,
                                     &k.max, "%.4g", toolkit::SliderFlags::AlwaysClamp);
            toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true,
                                      ko::float_text(v, k));
            if (changed) text = ko::float_text(v, k);
            return changed;
          },
          [&](const ko::Bool&) {
            bool v = es::bool_shown(text);
            const std::string label =
                i18n::tr(v ? "settings-katago-on" : "settings-katago-off") + "##value";
            const bool changed = toolkit::plain_checkbox(label.c_str(), &v);
            toolkit::record_last_item(ui, toolkit::Role::CheckBox, name, true, true,
                                      v ? "checked" : "unchecked");
            if (changed) text = v ? "true" : "false";
            return changed;
          },
          [&](const ko::Choice& k) {
            bool changed = false;
            toolkit::set_next_item_width(editor_width());
            const std::string id = "##katago_choice_" + std::string(option.key);
            // The closed box shows the text itself, so a stored value that is not among the
            // choices stays visible, with no entry highlighted in the list.
            if (toolkit::begin_combo(id.c_str(), text.c_str())) {
              for (auto c : k.choices) {
                const std::string choice(c);
                // Choosing the entry that is already current does not count as a change, so it
                // stores nothing.
                if (toolkit::selectable(choice.c_str(), choice == text) && choice != text) {
                  text = choice;
                  changed = true;
                }
              }
              toolkit::end_combo();
            }
            toolkit::record_last_item(ui, toolkit::Role::ComboBox, name, true, true, text);
            return changed;
          },
          [&](const ko::Text&) {
            toolkit::set_next_item_width(editor_width());
            // While the field is empty it shows the words for the default as its hint.
            const bool changed = toolkit::input_text_with_hint("##value", words.c_str(), &text);
            toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, text);
            return changed;
          },
      },
      option.kind);
}

// Draws one table row and edits the map in place. When applies is false the editor is disabled,
// but the Reset cell still works, so a value stored earlier can be removed even where its section
// is unavailable.
void option_row(toolkit::Context& ui, const ko::KatagoOption& option,
                tavro::settings::StringMap& map, bool applies,
                const toolkit::ThemeColors& colours) {
  const std::string key(option.key);
  const auto texts = i18n::render::katago_option(option.key);
  const std::string words = es::default_words(option);
  // Looked up once, before any edit in this row. The iterator is read only to fill the editor's
  // text; the code after the editor searches the map again.
  const auto found = map.find(key);
  const bool set = found != map.end();
  toolkit::push_id(key.c_str());
  toolkit::table_next_row();
  // Name cell: the name with when it applies, then the key and the summary.
  toolkit::table_next_column();
  // Kept in screen coordinates because item_rect_max, which it is compared with below, is in
  // screen coordinates too. The wrap position is relative to the window and so starts from
  // cursor_pos_x instead.
  const float cell_left = toolkit::cursor_screen_pos().x;
  // The column's width (the table gives its columns fixed widths), or less where the table is
  // narrower than the tab's.
  const float name_width = std::min(NAME_WIDTH, std::max(1.0F, toolkit::content_region_avail().x));
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + name_width);
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  toolkit::label(ui, texts.name);
  toolkit::pop_font();
  // When it applies goes beside the name while it fits there, else under it.
  const std::string when =
      i18n::tr(option.route == ko::OptionRoute::Launch ? "settings-katago-when-launch"
                                                       : "settings-katago-when-query");
  // Worked example: in a cell 320 wide, a name ending 200 from the left with a spacing of 8 leaves
  // 112, so words 100 wide go beside it and words 130 wide go under it.
  if (cell_left + name_width - toolkit::item_rect_max().x - toolkit::style().item_spacing().x >=
      toolkit::calc_text_size(when.c_str()).x)
    toolkit::same_line();
  toolkit::weak_label(ui, when);
  toolkit::push_font(ui.font(toolkit::FontRole::Mono));
  toolkit::label(ui, key);
  toolkit::pop_font();
  // The summary goes beside a short key; beside a long one it would be wrapped a word (or, in
  // languages written without spaces, a character) a line, so it goes under it.
  if (cell_left + name_width - toolkit::item_rect_max().x >= SUMMARY_BESIDE_MIN)
    toolkit::same_line();
  toolkit::weak_label(ui, texts.summary);
  toolkit::pop_text_wrap_pos();

  // Controls cell.
  toolkit::table_next_column();
  // These options get no editor, only their default words. If the map holds such a key all the
  // same, the row says that it is not passed on, and the last cell still offers to remove it.
  if (ko::is_written_by_program(option.key)) {
    toolkit::begin_disabled();
    coloured_small(ui, colours.weak_text, words);
    toolkit::end_disabled();
    if (set) coloured_small(ui, colours.warning, i18n::tr("settings-katago-not-passed"));
  } else {
    if (!applies) toolkit::begin_disabled();
    if (es::offers_set(option, set)) {
      // Set, and beside it the words for what decides the default.
      if (toolkit::button(ui, i18n::tr("settings-katago-set"), applies))
        map.insert_or_assign(key, ko::starting_value(option));
      toolkit::same_line();
      toolkit::push_text_wrap_pos(0.0F);
      toolkit::weak_label(ui, words);
      toolkit::pop_text_wrap_pos();
    } else {
      // A copy, so typing reaches the map only through store_edit. An option that is not set shows
      // its starting value without becoming set: the entry is made by an edit, not by being drawn.
      std::string text = set ? found->second : ko::starting_value(option);
      if (value_editor(ui, option, texts.name, words, text) && applies)
        es::store_edit(map, option, std::move(text));
    }
    if (!applies) toolkit::end_disabled();
    // Searched again because the Set button or the editor may have just added, changed or removed
    // the entry. A value that fails the check stays in the map and is marked with the reason.
    if (const auto it = map.find(key); it != map.end()) {
      if (auto checked = ko::check_value(option, it->second); !checked)
        coloured_small(ui, colours.warning, es::must_be_text(checked.error()));
    }
  }

  // Reset cell.
  toolkit::table_next_column();
  // Asks the map rather than the earlier set flag, so the button appears in the same frame in
  // which the option is set.
  if (map.contains(key)) {
    if (toolkit::button(ui, i18n::tr("settings-katago-reset"))) map.erase(key);
    if (toolkit::is_item_hovered()) {
      // The translated texts go in as "%s" arguments, never as the format, so a percent sign in
      // them is shown as it stands.
      if (texts.default_value)
        toolkit::set_tooltip("%s\n%s", i18n::tr("settings-katago-reset-tooltip-words").c_str(),
                             texts.default_value->c_str());
      else
        toolkit::set_tooltip(
            "%s",
            i18n::tr("settings-katago-reset-tooltip", {{"default", option.default_text}}).c_str());
    }
  } else {
    toolkit::text_unformatted("");
  }
  toolkit::pop_id();
}

}  // namespace

// Opens the row to code outside this file. The caller must already be inside a table with three
// columns, since the row begins with table_next_row and fills three cells.
void katago_option_row(toolkit::Context& ui, const ko::KatagoOption& option,
                       tavro::settings::StringMap& map, bool applies) {
  option_row(ui, option, map, applies, toolkit::theme_colors(ui));
}

namespace {

// Lists the map's keys that have no option row for this route, each with an editable value and a
// remove button, then a line for adding a new pair. All edits go straight into the given map.
void route_block(toolkit::Context& ui, ko::OptionRoute route, tavro::settings::StringMap& map,
                 const toolkit::ThemeColors& colours) {
  const char* route_id = route == ko::OptionRoute::Launch ? "launch" : "query";
  // Launch and query blocks use the same widget ids, such as "##new_key". The route's id keeps
  // them apart when both are drawn in one frame.
  toolkit::push_id(route_id);
  // The erase waits until the loop has ended, so the map does not lose an entry while its keys are
  // being walked and its row is still being drawn.
  std::optional<std::string> removal;
  for (const auto& key : es::other_keys_of_route(map, route)) {
    toolkit::push_id(key.c_str());
    toolkit::push_font(ui.font(toolkit::FontRole::Mono));
    toolkit::label(ui, key);
    toolkit::pop_font();
    toolkit::same_line();
    toolkit::set_next_item_width(140.0F);
    // The field edits the map's own string, so each keystroke is already in the map. Indexing
    // would insert an empty value for an absent key, so this relies on the list naming only keys
    // the map holds.
    toolkit::input_text("##value", &map[key]);
    toolkit::record_last_item(ui, toolkit::Role::TextField, key, true, true, map[key]);
    toolkit::same_line();
    if (toolkit::button(ui, i18n::tr("settings-katago-remove-key"))) removal = key;
    // A key that the route cannot pass is kept and marked, not dropped.
    if (!ko::is_passable_key(route, key)) {
      toolkit::same_line();
      toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colours.warning));
      toolkit::label(ui, i18n::tr("settings-katago-not-passed"));
      toolkit::pop_style_color();
    }
    toolkit::pop_id();
  }
  if (removal) map.erase(*removal);

  // The half-typed new pair. It lives in the UI's memory between frames and enters the map only
  // through add_key.
  struct Pending {
    std::string key, value;
  };
  // The route is part of the id, so text typed in the launch block does not show up in the query
  // block.
  const auto pending_id = toolkit::id(toolkit::id("katago_new_option"), route_id);
  Pending pending;
  if (const auto* kept = ui.memory().get<Pending>(pending_id)) pending = *kept;
  toolkit::set_next_item_width(200.0F);
  const std::string key_hint = i18n::tr("settings-katago-new-key-hint");
  toolkit::input_text_with_hint("##new_key", key_hint.c_str(), &pending.key);
  toolkit::record_last_item(ui, toolkit::Role::TextField, key_hint, true, true, pending.key);
  toolkit::same_line();
  toolkit::set_next_item_width(100.0F);
  const std::string value_hint = i18n::tr("settings-katago-new-value-hint");
  toolkit::input_text_with_hint("##new_value", value_hint.c_str(), &pending.value);
  toolkit::record_last_item(ui, toolkit::Role::TextField, value_hint, true, true, pending.value);
  toolkit::same_line();
  // add_key runs only after a click. The fields are cleared only when it succeeds; after a refusal
  // the typed text stays to be corrected.
  if (toolkit::button(ui, i18n::tr("settings-katago-add"),
                      es::can_add(route, pending.key, pending.value)) &&
      es::add_key(map, route, pending.key, pending.value))
    pending = {};
  ui.memory().put(pending_id, std::move(pending));
  toolkit::pop_id();
}

// The launch and query maps as the tab edited them, when they changed.
void hand_back_options(SetupContext& cx, tavro::settings::EngineSection engine) {
  // Called every frame, so without this comparison a command would be pushed on every frame even
  // with no edit.
  const auto& stored = cx.app.settings().engine;
  if (engine.launch_options == stored.launch_options &&
      engine.query_options == stored.query_options)
    return;
  // The command replaces the settings as a whole, so it starts from the current ones and takes
  // only the two maps from the tab's copy.
  tavro::settings::Settings s = cx.app.settings();
  s.engine.launch_options = std::move(engine.launch_options);
  s.engine.query_options = std::move(engine.query_options);
  cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
}

}  // namespace

// Returns whether Apply was pressed and leaves acting on it to the caller. The edits of the same
// frame are handed back before the return, so their command is queued ahead of whatever the caller
// does about the press.
bool katago_tab(toolkit::Context& ui, SetupContext& cx, bool apply_lit) {
  const app::core::View& app = cx.app;
  const auto colours = toolkit::theme_colors(ui);
  // Drawn before the child region begins, so the button stays in place while the options scroll.
  const bool apply = toolkit::button(ui, i18n::tr("wizard-apply"), apply_lit);
  if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("wizard-apply.tooltip").c_str());
  toolkit::begin_child("katago_tab_body", {0, 0}, false);
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, i18n::tr("settings-katago-intro"));
  toolkit::pop_text_wrap_pos();
  toolkit::dummy({0, 6});

  const auto search_id = toolkit::id("katago_search");
  std::string search;
  if (const auto* kept = ui.memory().get<std::string>(search_id)) search = *kept;
  const std::string search_label = i18n::tr("settings-katago-search-label");
  toolkit::label(ui, search_label);
  toolkit::same_line();
  toolkit::set_next_item_width(-1.0F);
  const std::string hint = i18n::tr("settings-katago-search-hint");
  toolkit::input_text_with_hint("##katago_search", hint.c_str(), &search);
  toolkit::record_last_item(ui, toolkit::Role::TextField, search_label, true, true, search);
  ui.memory().put(search_id, search);
  toolkit::dummy({0, 4});

  const auto words = es::search_words(search);
  // A working copy for this frame. The rows and both route blocks write to it, and
  // hand_back_options compares it with the stored section at the end, so several edits in one
  // frame make one command.
  tavro::settings::EngineSection engine = app.settings().engine;
  const auto build = es::build_of(engine.backend);
  // Static, so the graphics card is looked for once, when the tab is first drawn, and the answer
  // holds until the program ends.
  static const bool nvidia = provision::gpu::nvidia_present();
  bool any = false;
  const auto all = ko::options();
  for (std::size_t s = 0; s < ko::SECTION_COUNT; ++s) {
    const auto section = static_cast<ko::KatagoSection>(s);
    std::vector<const ko::KatagoOption*> matches;
    // Counts only options that match the search: with five set in a section and two of them
    // matching, the heading is given 2.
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
    // The part after "###" alone forms the widget's id, so the section stays open or closed when
    // the count in its heading changes.
    const std::string heading =
        es::section_heading(section, set) + "###katago_section_" + std::to_string(s);
    const auto& scene_section = cx.state.scene_open_section;
    // A search opens every section that has a match, again on each frame, so none can stay folded
    // until the search is cleared. A scene's chosen section is held open in the same way.
    if (!words.empty() || scene_section == s) toolkit::set_next_item_open(true);
    // With a scene section chosen, the others are held closed, but a search takes precedence so
    // that its matches stay visible.
    if (scene_section && *scene_section != s && words.empty()) toolkit::set_next_item_open(false);
    const bool open = toolkit::collapsing_header(heading.c_str());
    toolkit::record_last_item(ui, toolkit::Role::Heading, es::section_heading(section, set), true,
                              true, open ? "open" : "closed");
    if (!open) continue;
    if (why) {
      toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colours.warning));
      toolkit::label(ui, es::unavailable_text(*why));
      toolkit::pop_style_color();
    }
    toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 4.0F});
    const std::string grid = "katago_rows_" + std::to_string(s);
    if (toolkit::begin_table(grid.c_str(), 3, toolkit::TableFlags::SizingFixedFit)) {
      toolkit::table_setup_column("name", toolkit::TableColumnFlags::WidthFixed, NAME_WIDTH);
      toolkit::table_setup_column("controls", toolkit::TableColumnFlags::WidthFixed,
                                  CONTROLS_WIDTH);
      toolkit::table_setup_column("reset");
      // The map is picked per option, since launch and query options may stand in the same
      // section. A reason in why disables the editors of all its rows.
      for (const auto* o : matches)
        option_row(ui, *o, es::route_map(engine, o->route), !why, colours);
      toolkit::end_table();
    }
    toolkit::pop_style_var();
  }
  if (!any) toolkit::weak_label(ui, i18n::tr("settings-katago-no-match"));
  toolkit::dummy({0, 8});
  const std::string other = i18n::tr("settings-katago-other-heading") + "###katago_other";
  if (toolkit::collapsing_header(other.c_str())) {
    toolkit::record_last_item(ui, toolkit::Role::Heading, i18n::tr("settings-katago-other-heading"),
                              true, true, "open");
    coloured_small(ui, colours.weak_text, i18n::tr("settings-katago-other-hint"));
    toolkit::dummy({0, 4});
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::label(ui, i18n::tr("settings-katago-read-launch"));
    toolkit::pop_font();
    route_block(ui, ko::OptionRoute::Launch, engine.launch_options, colours);
    toolkit::dummy({0, 6});
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::label(ui, i18n::tr("settings-katago-sent-query"));
    toolkit::pop_font();
    route_block(ui, ko::OptionRoute::Query, engine.query_options, colours);
  } else {
    toolkit::record_last_item(ui, toolkit::Role::Heading, i18n::tr("settings-katago-other-heading"),
                              true, true, "closed");
  }
  toolkit::end_child();
  // Comes after the last widget that can edit the copy, because the copy is moved from here.
  hand_back_options(cx, std::move(engine));
  return apply;
}

}  // namespace tavro::ui::windows::engine_setup
