// The Layouts window's requests: save under a name, import, export, use and delete.
#include <utility>

#include "app/core/area_state.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/layouts_window_state.h"
#include "app/core/states.h"
#include "docking/layouts.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

// Each request is tested on its own, so one call can serve several, in the order written here.
// Only using or deleting a row is reported in the outcome; a save or a dialog leaves it as it
// began.
layouts_window::Outcome Core::carry_out_layouts(const layouts_window::Requests& requests) {
  layouts_window::Outcome out;
  // A name of nothing but spaces trims to empty: the save is then skipped, and an export falls
  // back to the default name.
  const std::string name{tavro::base::text::trim(states_->windows.layouts_window.name)};
  // A dialog of the window: its answer goes to the window's error line.
  auto ask = [&](LayoutsWindowDialog dialog) {
    // When the dialog is not opened, the window's record of its dialog stays as it was.
    if (!ask_layout_dialog(dialog.import)) return;
    states_->windows.layouts_window.dialog = std::move(dialog);
  };
  auto exported_copy = [](std::string layout_name, const docking::DockTree& tree) {
    docking::SavedLayout copy{std::move(layout_name), tree.copy_with_new_identity()};
    copy.layout.clear_zoom();
    return copy;
  };
  if (requests.save && !name.empty()) {
    {
      AreaLayoutsState& s = states_->areas.area_layouts;
      docking::save_layout(s.saved.layouts, windows_->main_tree(), name);
    }
  }
  if (requests.import) ask(LayoutsWindowDialog{true, std::nullopt});
  if (requests.export_current) {
    ask(LayoutsWindowDialog{
        false, exported_copy(name.empty() ? i18n::tr("files-layouts-default-name") : name,
                             windows_->main_tree())});
  }
  const auto& saved = states_->areas.area_layouts.saved.layouts;
  // Rows count from zero and are checked after any save above: with three layouts, row 3 is
  // ignored.
  if (requests.export_row && *requests.export_row < saved.size()) {
    const auto& entry = saved[*requests.export_row];
    ask(LayoutsWindowDialog{false, exported_copy(entry.name, entry.layout)});
  }
  if (requests.use_row && *requests.use_row < saved.size()) {
    // Taken before the tree is replaced, since the recorded change needs the earlier arrangement.
    auto before = docking::snapshot(*windows_);
    windows_->main_tree() = saved[*requests.use_row].layout.copy_with_new_identity();
    windows_->main_tree().clear_zoom();
    windows_->targeted.reset();
    record_layout_change(std::move(before));
    out.changed = true;
    repaint();
  }
  if (requests.delete_row && *requests.delete_row < saved.size()) {
    const std::size_t index = *requests.delete_row;
    std::optional<docking::SavedLayout> removed;
    {
      AreaLayoutsState& s = states_->areas.area_layouts;
      removed = std::move(s.saved.layouts[index]);
      s.saved.layouts.erase(s.saved.layouts.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // The notice copies the layout and its row for the undo, so it must be posted before the move
    // below empties `removed`.
    notices_.post(notices::NoticeKind::Info,
                  notices::message("files-layouts-deleted", {{"name", removed->name}}),
                  notices::NoticeAction{i18n::tr("board-toast-undo"),
                                        notices::notice_target::RestoreLayout{*removed, index}});
    out.deleted = std::pair{index, std::move(*removed)};
  }
  return out;
}

}  // namespace tavro::app::core
