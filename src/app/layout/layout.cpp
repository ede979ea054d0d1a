// The layout room: the layouts read at start and written back, the dock's commands on the windows
// (the target, a drag's source, a split dragged, a gesture dropped, the pop-outs' places), the
// layout's undo steps, a panel brought into view, and the switch to a built-in layout with its
// Replace your layout? question.
#include "app/layout/layout.h"

#include <algorithm>
#include <utility>

#include "app/layout/area_layouts.h"
#include "app/layout/layout_names.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::app::layout {

// Sets windows_, which apply and the other methods here dereference without a check, so this has
// to run before any of them.
void Layout::read_at_start(const settings::UiSection& ui, std::vector<std::string>& problems) {
  windows_ = area_layouts::read_at_start(ui, states_.area_layouts, problems);
  // With no experience stored, experience_ stays empty instead of taking a default.
  experience_ = ui.experience ? std::optional(static_cast<docking::Experience>(*ui.experience))
                              : std::nullopt;
}

// Commands name their target by index, id or window, and that target may be gone by the time the
// command arrives; such a command returns before anything is changed or recorded. Where a case
// records an undo step itself, it takes the snapshot first, then changes the windows, then calls
// record_change.
void Layout::apply(const Command& command, const Needs& needs) {
  std::visit(base::overloaded{
                 [&](const RecordLayoutChange& c) { record_change(c.before); },
                 [&](const RestoreMaximizedArea& c) { (void)restore_maximized_area(c.popout_id); },
                 [&](const ShowPanel& c) { show_panel(c.editor, needs); },
                 [&](const RestoreSavedLayout& c) {
                   const auto& saved = states_.area_layouts.saved.layouts;
                   // The index may be stale: with three saved layouts, index 3 returns here,
                   // before the snapshot, so no undo step appears.
                   if (c.index >= saved.size()) return;
                   auto before = docking::snapshot(*windows_);
                   // The window gets a copy, so later edits on screen leave the saved entry as it
                   // was.
                   windows_->main_tree() = saved[c.index].layout.copy_with_new_identity();
                   // The target may name an area of the tree just replaced, so it is dropped with
                   // it.
                   windows_->targeted.reset();
                   record_change(std::move(before));
                 },
                 [&](const ReinsertSavedLayout& c) {
                   // The snapshots are taken of the windows, and this changes only the list of
                   // saved layouts, so no layout step is recorded.
                   area_layouts::restore_saved(states_.area_layouts, c.layout, c.index);
                 },
                 [&](const TargetArea& c) { windows_->targeted = c.area; },
                 [&](const SetDragSource& c) { windows_->drag_source = c.area; },
                 [&](const SetLaidOut& c) { set_laid_out(c); },
                 [&](const DragSplit& c) {
                   docking::DockTree* tree = windows_->tree_of(c.window);
                   if (tree == nullptr) return;
                   docking::SplitNode* split = tree->split(c.split);
                   if (split == nullptr) return;
                   // A fraction wins when both values are given. A fixed size is written only to a
                   // split that is fixed already, so a drag cannot turn a proportional split into
                   // a fixed one. Nothing is recorded here; a step for the drag has to come
                   // through RecordLayoutChange, with the snapshot from before it.
                   if (c.fraction) {
                     split->fraction = *c.fraction;
                   } else if (c.fixed_size && split->fixed) {
                     split->fixed->size = *c.fixed_size;
                   }
                 },
                 [&](const SetAreaGesture& c) { states_.area_gesture = c.state; },
                 [&](const DropArea& c) {
                   auto before = docking::snapshot(*windows_);
                   (void)docking::apply_target(*windows_, c.gesture, c.target);
                   // The result of the drop is not looked at: a drop that changed nothing leaves
                   // two equal snapshots, which record no step.
                   record_change(std::move(before));
                 },
                 [&](const EndPanelFlash&) { states_.area_frame.flash.reset(); },
                 [&](const SetLayoutSwitchName& c) {
                   // A name that arrives after the question was answered is dropped.
                   auto& pending = states_.layout_switch.pending;
                   if (pending) pending->name = c.name;
                 },
                 [&](const AnswerLayoutSwitch& c) { answer_switch(c.answer, needs); },
                 [&](const SetLayoutsName& c) { states_.layouts_window.name = c.name; },
                 [&](const RunLayoutsRequests& c) { (void)run_requests(c.requests, needs); },
                 [&](const WriteBackLayouts&) { write_back(needs); },
                 [&](const ClosePopout& c) {
                   if (windows_->popout(c.id) == nullptr) return;
                   auto before = docking::snapshot(*windows_);
                   windows_->close_popout(c.id);
                   record_change(std::move(before));
                 },
                 [&](const PopoutsPlaced& c) {
                   PopoutWindowsState& s = states_.popout_windows;
                   // New ids are added before closed ones are removed, so an id whose pop-out has
                   // closed in the meantime does not stay either. With 1 and 2 kept, 2 and 3
                   // reported and pop-out 1 closed, the list ends as 2, 3.
                   for (const std::uint64_t id : c.placed) {
                     if (!s.was_placed(id)) s.placed.push_back(id);
                   }
                   std::erase_if(s.placed,
                                 [&](std::uint64_t id) { return windows_->popout(id) == nullptr; });
                 },
                 [&](const PopoutShownAt& c) {
                   docking::PopoutWindow* p = windows_->popout(c.id);
                   if (p == nullptr) return;
                   // Each value is optional: one left unset keeps what the pop-out had. Moving or
                   // resizing a pop-out this way records no undo step.
                   if (c.x) p->x = *c.x;
                   if (c.y) p->y = *c.y;
                   if (c.width) p->width = *c.width;
                   if (c.height) p->height = *c.height;
                 },
                 [&](const ApplyAreaOutcome& c) { apply_area_outcome(c.area, c.outcome, needs); },
                 [&](const StoreImage& c) { store_image(c, needs); },
                 [&](const ApplyAreaActions& c) { apply_area_actions(c.actions, needs); },
             },
             command);
}

// Keeps at most one rectangle per window. Entries of windows that no longer have a tree are erased
// first, so closed pop-outs do not pile up.
void Layout::set_laid_out(const SetLaidOut& c) {
  auto& laid = states_.area_frame.laid_out;
  std::erase_if(laid, [&](const auto& e) { return windows_->tree_of(e.first) == nullptr; });
  for (auto& e : laid) {
    if (e.first == c.window) {
      e.second = c.rect;
      return;
    }
  }
  laid.emplace_back(c.window, c.rect);
}

void Layout::write_back(const Needs& needs) {
  area_layouts::write_back(*windows_, states_.area_layouts, needs.settings.ui);
}

// Without an id this means the main window. Returns false, with nothing recorded, when the window
// is gone or has no zoomed area.
bool Layout::restore_maximized_area(std::optional<std::uint64_t> popout_id) {
  auto* tree = windows_->tree_of(popout_id ? docking::WindowRef::popout(*popout_id)
                                           : docking::WindowRef::main());
  if (tree == nullptr || !tree->zoomed()) return false;
  auto before = docking::snapshot(*windows_);
  tree->clear_zoom();
  history_.record(std::move(before), docking::snapshot(*windows_));
  return true;
}

// Call this after the change is complete: `before` comes from the caller, but the state after is
// read from the windows here.
void Layout::record_change(docking::LayoutSnapshot before) {
  history_.record(std::move(before), docking::snapshot(*windows_));
}

// Looks in the main window first, then in the pop-outs in their order, and adds an area only when
// neither shows the editor. A panel already on screen is thus only targeted and flashed, with no
// undo step.
void Layout::show_panel(docking::Editor editor, const Needs& needs) {
  const auto now = needs.now();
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
    record_change(std::move(before));
    shown = docking::AreaRef{docking::WindowRef::main(), added};
  }
  windows_->targeted = shown;
  // Replaces a flash still running, so only the panel asked for last is outlined.
  states_.area_frame.flash = PanelFlash{*shown, now};
  needs.repaint();
}

// Either switches at once or leaves a pending question, which answer_switch finishes later; until
// then the layout is untouched.
void Layout::standard_layout(docking::Experience experience, const Needs& needs) {
  const auto& saved = states_.area_layouts.saved.layouts;
  if (!docking::standard_layout_needs_question(windows_->main_tree(), saved)) {
    replace_with_standard(experience, needs);
    return;
  }
  // The arrangement on screen is kept nowhere else: ask first, proposing a name no saved layout
  // has. A newer request replaces one still waiting.
  std::string name =
      docking::unique_name(saved, i18n::tr("files-standard-layout-default-name"), name_texts());
  states_.layout_switch.pending = PendingLayoutSwitch{experience, std::move(name)};
  needs.repaint();
}

// Replaces the main window's tree only; the pop-outs stay open. The experience goes into both the
// settings and experience_, which have to agree.
void Layout::replace_with_standard(docking::Experience experience, const Needs& needs) {
  auto before = docking::snapshot(*windows_);
  needs.settings.ui.experience = static_cast<settings::Experience>(experience);
  experience_ = experience;
  windows_->main_tree() = docking::standard_layout(experience);
  windows_->targeted.reset();
  record_change(std::move(before));
  needs.repaint();
}

void Layout::answer_switch(forms::StandardLayoutAnswer answer, const Needs& needs) {
  using A = forms::StandardLayoutAnswer;
  // None means no answer yet, so it returns before the pending question is taken out.
  if (answer == A::None) return;
  // Taking the question out first closes it for every real answer; only a blank name puts it back.
  std::optional<PendingLayoutSwitch> pending = std::exchange(states_.layout_switch.pending, {});
  if (!pending || answer == A::Cancel) return;
  if (answer == A::SaveAndSwitch) {
    const std::string_view typed = forms::layout_name(pending->name);
    if (typed.empty()) {
      // A blank name cannot be saved: the question stays.
      states_.layout_switch.pending = std::move(pending);
      return;
    }
    auto& layouts = states_.area_layouts.saved.layouts;
    const std::string name = docking::unique_name(layouts, typed, name_texts());
    // Has to come before replace_with_standard, which overwrites the main tree being saved here.
    docking::save_layout(layouts, windows_->main_tree(), name);
    needs.notices.show_info(notices::message("files-standard-layout-saved", {{"name", name}}));
  }
  // Reached with or without saving; the experience is the one stored when the question was asked.
  replace_with_standard(pending->experience, needs);
}

}  // namespace tavro::app::layout
