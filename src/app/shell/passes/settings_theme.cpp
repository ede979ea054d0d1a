// The Theme tab of the Settings window: the interface, board, stone, last-move and tree-line
// lists (the first four preview the option under the pointer on the whole window), and the
// Animations and Result halos boxes. Also the frame's step that puts a previewed theme in force
// and takes it back when the pointer leaves.
#include <imgui.h>

#include <array>
#include <string>
#include <vector>

#include "app/app/theme_preview_state.h"
#include "app/gui/ids.h"
#include "app/gui/theme.h"
#include "app/gui/widgets.h"
#include "app/i18n/localizer.h"
#include "app/settings_window/theme_preview.h"
#include "app/shell/passes/passes.h"
#include "app/shell/passes/settings_pages.h"
#include "app/shell/settings_apply.h"

namespace tavro::shell::passes {

namespace {
namespace tp = settings_window::theme_preview;

// Memory keys shared across the frame: picker writes its offers under the first, and
// theme_preview_step reads them back. The second holds what was last put in force, which has to
// outlast the offer so that it can be taken back.
constexpr std::string_view SLOTS_ID = "theme_preview";
constexpr std::string_view APPLIED_ID = "applied_theme_preview";

// Message ids use hyphens where stored values use underscores: for a board, light_wood becomes
// settings-theme-board-light-wood. A new option therefore needs a message with exactly that id,
// and an entry in OPTION_IDS.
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

std::string option_label(tp::Kind kind, std::uint8_t index) {
  return i18n::tr(message_of(kind, tp::value_of({kind, index})));
}

// A list of a kind's options that previews the one under the pointer; a click stores it.
void picker(gui::Context& ui, const char* id, std::string_view row, tp::Kind kind,
            std::uint8_t fallback, std::string& stored) {
  // A stored value that matches no option is shown as the fallback, but the string itself is left
  // alone until the user clicks an option.
  const std::uint8_t current = tp::index_of(kind, stored).value_or(fallback);
  const std::string shown = option_label(kind, current);
  ImGui::SetNextItemWidth(-1.0F);
  // Limits the list to a height of 320, beyond which it scrolls; the width is left free. The
  // constraint applies to the next window only, so it must be set right before BeginCombo.
  ImGui::SetNextWindowSizeConstraints({0, 0}, {FLT_MAX, 320});
  if (ImGui::BeginCombo(id, shown.c_str())) {
    const auto list = tp::options(kind);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto index = static_cast<std::uint8_t>(i);
      // Gives each option an id of its own, so two options translated to the same label don't
      // clash.
      ImGui::PushID(static_cast<int>(i));
      const bool clicked = ImGui::Selectable(option_label(kind, index).c_str(), index == current);
      if (ImGui::IsItemHovered()) {
        // The offer is repeated in each frame the pointer rests on the option. Only the slots
        // change here; `stored` waits for a click.
        tp::offer_choice(ui.memory().get_or_insert<tp::Slots>(gui::id(SLOTS_ID)), {kind, index});
        ui.request_repaint();
      }
      if (clicked) stored = std::string(list[i]);
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  // `shown` was worked out before the list was drawn, so in the frame of a click the recorded text
  // is still the old option, and the new one follows a frame later.
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr(row), true, true, shown);
}

// Leaves the table in its second column, so the control drawn next lands beside the label. Needs
// an open table with two columns.
void row_label(gui::Context& ui, std::string_view message) {
  ImGui::TableNextRow(0, 24.0F);
  ImGui::TableNextColumn();
  ImGui::AlignTextToFramePadding();
  gui::label(ui, i18n::tr(message));
  ImGui::TableNextColumn();
}

// The order of IDS must follow the values of TreeLineStyle, because the index is cast both ways:
// picking the third entry stores value 2. Unlike picker, this list makes no preview offer.
void tree_lines(gui::Context& ui, settings::TreeLineStyle& style) {
  static constexpr std::array<std::string_view, 4> IDS{
      "settings-theme-tree-line-curved", "settings-theme-tree-line-manhattan",
      "settings-theme-tree-line-straight", "settings-theme-tree-line-angled"};
  // Keeps the lookup inside the array: a value of 7 would be shown as entry 3.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(style), IDS.size() - 1);
  const std::string shown = i18n::tr(IDS[at]);
  ImGui::SetNextItemWidth(-1.0F);
  if (ImGui::BeginCombo("##tree_line_style", shown.c_str())) {
    for (std::size_t i = 0; i < IDS.size(); ++i) {
      if (ImGui::Selectable(i18n::tr(IDS[i]).c_str(), i == at) && i != at)
        style = static_cast<settings::TreeLineStyle>(i);
    }
    ImGui::EndCombo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("settings-theme-tree-lines"), true, true,
                        shown);
}

// The tooltip's message id is the label's id with ".tooltip" added, so each box needs both
// messages. The text goes through "%s" so that a percent sign in a translation isn't read as a
// format.
void box(gui::Context& ui, std::string_view message, bool& value) {
  gui::checkbox(ui, i18n::tr(message), value);
  if (ImGui::IsItemHovered())
    ImGui::SetTooltip("%s", i18n::tr(std::string(message) + ".tooltip").c_str());
}

}  // namespace

// Edits the given settings directly, and previews travel separately through the slots. The casts
// to void only keep the unused parameter and array from raising warnings.
void theme_page(gui::Context& ui, app::App& app, settings::Settings& s) {
  (void)app;
  (void)OPTION_IDS;
  auto& d = s.display;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {12.0F, 6.0F});
  if (ImGui::BeginTable("settings_interface", 2, ImGuiTableFlags_SizingStretchProp)) {
    row_label(ui, "settings-interface-label");
    picker(ui, "##settings_interface_theme", "settings-interface-label", tp::Kind::Interface, 0,
           d.interface_theme);
    ImGui::EndTable();
  }
  ImGui::Separator();
  if (ImGui::BeginTable("settings_themes", 2, ImGuiTableFlags_SizingStretchProp)) {
    row_label(ui, "settings-theme-board");
    picker(ui, "##settings_board", "settings-theme-board", tp::Kind::Board, 0, d.board_theme);
    row_label(ui, "settings-theme-stones");
    // The fallback here is 1, so an unknown stone theme is shown as the second option, where the
    // other lists show their first.
    picker(ui, "##settings_stone_theme", "settings-theme-stones", tp::Kind::Stones, 1,
           d.stone_theme);
    row_label(ui, "settings-theme-last-move");
    picker(ui, "##settings_last_move_mark", "settings-theme-last-move", tp::Kind::LastMove, 0,
           d.last_move_mark);
    row_label(ui, "settings-theme-tree-lines");
    tree_lines(ui, d.tree_line_style);
    ImGui::EndTable();
  }
  ImGui::Separator();
  box(ui, "settings-theme-animations", d.animations);
  box(ui, "settings-theme-result-halos", d.result_halos);
  // Pairs with the push at the top; a return added in between would leave the spacing changed for
  // whatever is drawn next.
  ImGui::PopStyleVar();
}

// After the windows: keeps what was offered this frame, then puts the preview in force or takes
// it back. The stored settings are never touched.
void theme_preview_step(FrameScope& scope) {
  // An offer made in this frame's windows is handled in the same frame, provided this runs after
  // them.
  auto& memory = scope.ui.memory();
  const auto slots_id = gui::id(SLOTS_ID);
  const auto applied_id = gui::id(APPLIED_ID);
  // Until an option has first been hovered neither entry exists, and the step ends without
  // creating them.
  if (memory.get<tp::Slots>(slots_id) == nullptr && memory.get<tp::Applied>(applied_id) == nullptr)
    return;
  auto& slots = memory.get_or_insert<tp::Slots>(slots_id);
  if (tp::sweep(slots)) scope.ui.request_repaint();
  auto& applied = memory.get_or_insert<tp::Applied>(applied_id);
  // The plan is made from what is offered and what is in force. An idle one ends the step before
  // any theme or state is touched.
  const tp::Step step = tp::plan(slots, applied);
  if (step.idle()) return;
  const auto& stored = scope.app.settings();
  if (step.reapply_interface) {
    // Works on a copy. When the plan names no interface theme, the copy equals the stored
    // settings, and applying it is what takes the preview back.
    settings::Settings shown = stored;
    if (step.interface_theme)
      shown.display.interface_theme =
          std::string(tp::value_of({tp::Kind::Interface, *step.interface_theme}));
    apply_interface(shown, scope.ui);
  }
  if (step.repaint) scope.ui.request_repaint();
  // Stays empty when nothing is previewed or when the preview is of the interface, which doesn't
  // concern the boards. Storing that empty value is how a board preview ends.
  std::optional<settings::DisplaySection> boards;
  if (step.board_override && step.board_override->kind != tp::Kind::Interface)
    boards = tp::previewed_display(stored.display, step.board_override);
  // The state is updated only when the value differs, so holding the pointer on one option doesn't
  // write it again. The comparison must come first, as the update moves `boards` away.
  if (scope.app.state<app::ThemePreviewState>().display != boards)
    scope.app.update_state<app::ThemePreviewState>(
        [&](app::ThemePreviewState& p) { p.display = std::move(boards); });
}

}  // namespace tavro::shell::passes
