// Layout › Import Layout… and Export Layout… through the file dialogs, and the Layouts window's
// requests: save under a name, import, export, use and delete.
#include "app/layout/layout_dialogs.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "app/layout/layout.h"
#include "app/layout/layout_names.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "i18n/localizer.h"

namespace tavro::app::layout {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view LAYOUT_DIALOGS_TARGET = "tavro_app::app::dialogs";

// The layout an export writes: the layout as it is now, named after the file (or the one the
// Layouts window gave, under its own name).
std::shared_ptr<docking::SavedLayout> layout_to_export(
    const docking::Windows& windows, const std::optional<LayoutsWindowDialog>& window_dialog,
    const fs::path& path) {
  // The Layouts window took this copy when its button was pressed, so a change to the windows or
  // the saved list while the dialog was open does not reach the file. The menu's export has no
  // such copy and takes the layout as it is when the answer arrives.
  if (window_dialog && window_dialog->layout)
    return std::make_shared<docking::SavedLayout>(*window_dialog->layout);
  // The maximized area is cleared on the copy alone, so the area on screen stays maximized while
  // the export holds the plain arrangement.
  auto tree = windows.main_tree().copy_with_new_identity();
  tree.clear_zoom();
  return std::make_shared<docking::SavedLayout>(docking::SavedLayout{
      docking::export_name_for(path, i18n::tr("files-layouts-default-name")), std::move(tree)});
}

// The folder of a chosen file becomes the dialogs' next start; a folder whose name is not UTF-8
// is used, never remembered: the settings could not be written with it.
void remember_folder(settings::Settings& settings, const fs::path& chosen) {
  // A bare file name has no parent folder, and then the last folder is kept.
  if (chosen.has_parent_path() && base::text::is_valid_utf8(chosen.parent_path().native()))
    settings.ui.last_directory = chosen.parent_path();
}
}  // namespace

// The argument's name follows from the message id, since each message text names its own
// placeholder: errors-layout-fraction with the argument 1.5 becomes value = 1.5. An id not listed
// here passes its argument as error, and an empty argument is left out altogether.
notices::NoticeText failure_text(const docking::LayoutFileFailure& failure) {
  const std::string id = failure.message_id();
  std::string name = "error";
  if (id == "files-layouts-unsupported-version") {
    name = "version";
  } else if (id == "errors-layout-json") {
    name = "detail";
  } else if (id == "errors-layout-unknown-split" || id == "errors-layout-unknown-half") {
    name = "name";
  } else if (id == "errors-layout-fraction" || id == "errors-layout-fixed-size") {
    name = "value";
  }
  const std::string argument = failure.argument();
  if (argument.empty()) return notices::message(id);
  return notices::message(id, {{name, argument}});
}

docking::NameTexts name_texts() {
  return docking::NameTexts{
      i18n::tr("files-layouts-imported-name"),
      [](const std::string& name, const std::string& number) {
        return i18n::tr("files-layouts-numbered-name", {{"name", name}, {"number", number}});
      }};
}

// True means only that the dialog was asked. Its answer comes later, through the queue that
// take_answers empties, so nothing of the layout changes here.
bool Layout::ask_dialog(bool import, const Needs& needs) {
  if (needs.dialogs == nullptr) {
    needs.notices.warn(notices::message("files-no-file-dialog"));
    return false;
  }
  LayoutDialogState& s = states_.layout_dialog;
  // The flag is set before the dialog is asked, and take_answer clears it. A second request finds
  // it true and leaves it so, which keeps one answer from being taken for another dialog's.
  if (std::exchange(s.shown, true)) return false;  // one layout dialog at a time
  // The callbacks run after this call may have returned, so they hold the queue and the wake-up by
  // value and touch neither the room nor needs.
  std::shared_ptr<LayoutAnswers> answers = s.answers;
  const std::string filter = i18n::tr("files-layouts-filter");
  auto wake = needs.wake;
  const auto& last = needs.settings.ui.last_directory;
  if (import) {
    needs.dialogs->open_file(
        docking::import_request(filter, last), [answers, wake](std::optional<fs::path> chosen) {
          // The file is read here, on the dialog's thread, never on the frame.
          if (!chosen) {
            answers->put(layout_answer::Cancelled{});
          } else {
            answers->put(layout_answer::Imported{*chosen, docking::read_layout_file(*chosen)});
          }
          // The wake-up follows the put, so the frame it asks for finds the answer in the queue.
          if (wake) wake();
        });
  } else {
    needs.dialogs->save_file(docking::export_request(filter, last),
                             [answers, wake](std::optional<fs::path> chosen) {
                               if (!chosen) {
                                 answers->put(layout_answer::Cancelled{});
                               } else {
                                 answers->put(layout_answer::ExportTo{*chosen});
                               }
                               if (wake) wake();
                             });
  }
  return true;
}

// The queue is emptied in one step under its lock and the answers are applied after the lock is
// released. An answer put meanwhile, such as the end of an export's write, waits for the next
// call.
bool Layout::take_answers(const Needs& needs) {
  const std::shared_ptr<LayoutAnswers> answers = states_.layout_dialog.answers;
  auto taken = answers->take();
  for (auto& answer : taken) take_answer(answer, answers, needs);
  return !taken.empty();
}

// An import is finished by one answer. An export takes two: ExportTo starts the write with the
// chosen path, and Exported reports how the write ended. Whether window.dialog is set decides
// where the result is shown.
void Layout::take_answer(LayoutAnswer& answer, const std::shared_ptr<LayoutAnswers>& answers,
                         const Needs& needs) {
  // The Layouts window's dialog answers to its error line; the menu's to notices.
  LayoutsWindowState& window = states_.layouts_window;
  auto end_window_dialog = [&](std::optional<notices::NoticeText> error) {
    window.dialog.reset();
    window.error = std::move(error);
  };
  std::visit(
      base::overloaded{
          [&](layout_answer::Cancelled&) {
            states_.layout_dialog.shown = false;
            if (window.dialog) {
              // A cancelled import clears the error line; a cancelled export leaves it.
              if (window.dialog->import) {
                end_window_dialog(std::nullopt);
              } else {
                window.dialog.reset();
              }
            }
          },
          [&](layout_answer::Imported& imported) {
            states_.layout_dialog.shown = false;
            remember_folder(needs.settings, imported.path);
            // The folder was remembered before this check, so a file that cannot be read still
            // moves the dialogs' start to its folder. Neither the saved list nor the main window
            // changes on this path.
            if (!imported.read) {
              base::log::warn(LAYOUT_DIALOGS_TARGET, "layout file not imported",
                              {base::log::field("error", imported.read.error().message())});
              if (window.dialog) {
                end_window_dialog(failure_text(imported.read.error()));
              } else {
                needs.notices.warn(failure_text(imported.read.error()));
              }
              return;
            }
            // Read before end_window_dialog resets the dialog; the notice at the end depends on
            // it.
            const bool from_window = window.dialog.has_value();
            if (from_window) end_window_dialog(std::nullopt);
            auto& saved = states_.area_layouts.saved.layouts;
            // The name is settled against the list before the new entry joins it, otherwise the
            // entry would clash with itself.
            const std::string name = docking::unique_name(saved, imported.read->name, name_texts());
            docking::DockTree tree = std::move(imported.read->layout);
            tree.clear_zoom();
            saved.push_back(docking::SavedLayout{name, std::move(tree)});
            // The snapshot must come before the tree is replaced, as record_change makes the undo
            // step from it.
            auto before = docking::snapshot(*windows_);
            // The window gets a copy with its own identity, so later changes on screen leave the
            // saved entry as it was imported.
            windows_->main_tree() = saved.back().layout.copy_with_new_identity();
            // The targeted area belonged to the tree just replaced.
            windows_->targeted.reset();
            record_change(std::move(before));
            if (!from_window)
              needs.notices.show_info(notices::message("files-layouts-imported", {{"name", name}}));
          },
          [&](layout_answer::ExportTo& to) {
            // The shown flag is not cleared here: the dialog is over but the write is not, and the
            // Exported answer clears it.
            remember_folder(needs.settings, to.path);
            // Written in the background.
            auto copy = layout_to_export(*windows_, window.dialog, to.path);
            auto wake = needs.wake;
            if (needs.runtime == nullptr) return;
            // The job works on its own copy of the layout and path, so the frame can go on
            // changing the windows during the write. The result returns through the queue, because
            // states and notices are changed on the frame.
            needs.runtime->spawn_file_job("layout export", [answers, wake, copy, to] {
              auto written = docking::write_layout_file(to.path, *copy);
              answers->put(layout_answer::Exported{to.path, std::move(written)});
              if (wake) wake();
            });
          },
          [&](layout_answer::Exported& exported) {
            states_.layout_dialog.shown = false;
            if (window.dialog) {
              // A good write passes no error, which also clears an error line left by an earlier
              // attempt.
              end_window_dialog(exported.written
                                    ? std::nullopt
                                    : std::optional{failure_text(exported.written.error())});
              return;
            }
            if (!exported.written) {
              needs.notices.warn(failure_text(exported.written.error()));
              return;
            }
            // A path may hold bytes that are not UTF-8, so they are replaced for the notice's
            // text.
            needs.notices.show_info(notices::message(
                "files-layouts-exported",
                {{"path", base::text::replace_invalid_utf8(exported.path.string())}}));
          },
      },
      answer);
}

// Delete runs last because erasing shifts the rows after it: with three rows, deleting row 0 first
// would put a use of row 2 out of range. Import and export only ask their dialog here, and their
// effect comes through take_answers.
layouts_window::Outcome Layout::run_requests(const layouts_window::Requests& requests,
                                             const Needs& needs) {
  layouts_window::Outcome out;
  const std::string name{tavro::base::text::trim(states_.layouts_window.name)};
  auto& saved = states_.area_layouts.saved.layouts;
  // A dialog of the window: its answer goes to the window's error line.
  auto ask = [&](LayoutsWindowDialog dialog) {
    if (!ask_dialog(dialog.import, needs)) return;
    states_.layouts_window.dialog = std::move(dialog);
  };
  auto exported_copy = [](std::string layout_name, const docking::DockTree& tree) {
    docking::SavedLayout copy{std::move(layout_name), tree.copy_with_new_identity()};
    copy.layout.clear_zoom();
    return copy;
  };
  // A name of spaces alone is empty after the trim and saves nothing.
  if (requests.save && !name.empty()) docking::save_layout(saved, windows_->main_tree(), name);
  if (requests.import) ask(LayoutsWindowDialog{true, std::nullopt});
  if (requests.export_current) {
    ask(LayoutsWindowDialog{
        false, exported_copy(name.empty() ? i18n::tr("files-layouts-default-name") : name,
                             windows_->main_tree())});
  }
  // A row past the end of the list is ignored, here and for use and delete.
  if (requests.export_row && *requests.export_row < saved.size()) {
    const auto& entry = saved[*requests.export_row];
    ask(LayoutsWindowDialog{false, exported_copy(entry.name, entry.layout)});
  }
  if (requests.use_row && *requests.use_row < saved.size()) {
    // Same order as an import: snapshot, replace with a fresh copy, drop the target, record. The
    // saved entry keeps its own tree.
    auto before = docking::snapshot(*windows_);
    windows_->main_tree() = saved[*requests.use_row].layout.copy_with_new_identity();
    windows_->main_tree().clear_zoom();
    windows_->targeted.reset();
    record_change(std::move(before));
    out.changed = true;
    needs.repaint();
  }
  // Only the list changes; a main window that was filled from this entry holds its own copy and
  // stays as it is.
  if (requests.delete_row && *requests.delete_row < saved.size()) {
    const std::size_t index = *requests.delete_row;
    docking::SavedLayout removed = std::move(saved[index]);
    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(index));
    // The notice takes a copy of the layout with its index, so Undo can put it back in its old
    // place: row 1 of three returns between the other two.
    needs.notices.post(
        notices::NoticeKind::Info,
        notices::message("files-layouts-deleted", {{"name", removed.name}}),
        notices::NoticeAction{i18n::tr("board-toast-undo"),
                              notices::notice_target::RestoreLayout{removed, index}});
    // Moved only now, since the notice above still reads the name and the layout.
    out.deleted = std::pair{index, std::move(removed)};
  }
  return out;
}

}  // namespace tavro::app::layout
