// The App's side of the areas: the commands an area's body or menu queued, and bringing a panel
// into view.
#include <algorithm>

#include "app/core/area_state.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/core/states.h"

namespace tavro::app::core {

void Core::apply_area_actions(std::vector<keymap::Action> actions) {
  if (actions.empty()) return;
  const bool undoing = std::ranges::any_of(actions, [](keymap::Action a) {
    return a == keymap::Action::Undo || a == keymap::Action::Redo;
  });
  // Undo acts on a settled document: what is being typed is committed first.
  if (undoing) commit_pending_edits();
  trim_layout_redo(history_, layout_history_);
  for (keymap::Action action : actions) {
    // A mode can be switched off while the engine is not ready, but none switched on.
    if (!FrameInputHandler::engine_allows(*this, action)) continue;
    perform(action);
  }
}

void Core::show_panel(docking::Editor editor) {
  const auto now = this->now();
  auto shown = [&]() -> std::optional<docking::AreaRef> {
    if (auto k = windows_->main_tree().find_editor(editor))
      return docking::AreaRef{docking::WindowRef::main(), *k};
    for (const auto& p : windows_->popouts()) {
      if (auto k = p.tree.find_editor(editor))
        return docking::AreaRef{docking::WindowRef::popout(p.id), *k};
    }
    return std::nullopt;
  }();
  if (!shown) {
    // A column a quarter of the window wide at the right, showing the panel.
    auto before = docking::snapshot(*windows_);
    docking::DockTree& tree = windows_->main_tree();
    const docking::AreaKey added = tree.add_edge_area(docking::Edge::right);
    if (docking::AreaView* leaf = tree.leaf(added)) leaf->editor = editor;
    record_layout_change(std::move(before));
    shown = docking::AreaRef{docking::WindowRef::main(), added};
  }
  windows_->targeted = shown;
  states_->areas.area_frame.flash = PanelFlash{*shown, now};
  repaint();
}

}  // namespace tavro::app::core
