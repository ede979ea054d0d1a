// Layout › Import Layout… and Export Layout… through the file dialogs, and the requests the dialog
// chain leaves to the in-app browser.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "app/core/area_state.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/layout_switch_state.h"
#include "app/core/layouts_window_state.h"
#include "app/core/states.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "docking/experience.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view TARGET = "tavro_app::app::dialogs";

// The one argument of a layout failure's message, under the name its message gives it.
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

// The layout an export writes: the layout as it is now, named after the file (or the one the
// Layouts window gave, under its own name).
std::shared_ptr<docking::SavedLayout> layout_to_export(
    const docking::Windows& windows, const std::optional<LayoutsWindowDialog>& window_dialog,
    const fs::path& path) {
  if (window_dialog && window_dialog->layout)
    return std::make_shared<docking::SavedLayout>(*window_dialog->layout);
  auto tree = windows.main_tree().copy_with_new_identity();
  tree.clear_zoom();
  return std::make_shared<docking::SavedLayout>(docking::SavedLayout{
      docking::export_name_for(path, i18n::tr("files-layouts-default-name")), std::move(tree)});
}

docking::NameTexts name_texts() {
  return docking::NameTexts{
      i18n::tr("files-layouts-imported-name"),
      [](const std::string& name, const std::string& number) {
        return i18n::tr("files-layouts-numbered-name", {{"name", name}, {"number", number}});
      }};
}
}  // namespace

bool Core::ask_layout_dialog(bool import) {
  if (!services_.dialogs) {
    notices_.warn(notices::message("files-no-file-dialog"));
    return false;
  }
  bool shown = false;
  std::shared_ptr<LayoutAnswers> answers;
  {
    LayoutDialogState& s = states_->windows.layout_dialog;
    shown = std::exchange(s.shown, true);
    answers = s.answers;
  }
  if (shown) return false;  // one layout dialog at a time
  const std::string filter = i18n::tr("files-layouts-filter");
  auto wake = services_.repaint;
  if (import) {
    services_.dialogs->open_file(
        docking::import_request(filter, settings_.ui.last_directory),
        [answers, wake](std::optional<fs::path> chosen) {
          // The file is read here, on the dialog's thread, never on the frame.
          if (!chosen) {
            answers->put(layout_answer::Cancelled{});
          } else {
            answers->put(layout_answer::Imported{*chosen, docking::read_layout_file(*chosen)});
          }
          if (wake) wake();
        });
  } else {
    services_.dialogs->save_file(docking::export_request(filter, settings_.ui.last_directory),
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

void Core::take_layout_answers() {
  std::shared_ptr<LayoutAnswers> answers;
  answers = states_->windows.layout_dialog.answers;
  auto remember_folder = [&](const fs::path& chosen) {
    // A folder whose name is not UTF-8 is used, never remembered: the settings could not be
    // written with it.
    if (chosen.has_parent_path() && path_is_utf8(chosen.parent_path()))
      settings_.ui.last_directory = chosen.parent_path();
  };
  // The Layouts window's dialog answers to its error line; the menu's to notices.
  auto window_dialog = [&] { return states_->windows.layouts_window.dialog; };
  auto end_window_dialog = [&](std::optional<notices::NoticeText> error) {
    {
      LayoutsWindowState& s = states_->windows.layouts_window;
      s.dialog.reset();
      s.error = std::move(error);
    }
  };
  auto taken = answers->take();
  // A dialog's or a job's answer, left on its thread (its wake-up may not be counted yet).
  if (!taken.empty()) note_activity();
  for (auto& answer : taken) {
    std::visit(
        base::overloaded{
            [&](layout_answer::Cancelled&) {
              states_->windows.layout_dialog.shown = false;
              if (const auto w = window_dialog()) {
                // A cancelled import clears the error line; a cancelled export leaves it.
                if (w->import) {
                  end_window_dialog(std::nullopt);
                } else {
                  states_->windows.layouts_window.dialog.reset();
                }
              }
            },
            [&](layout_answer::Imported& imported) {
              states_->windows.layout_dialog.shown = false;
              remember_folder(imported.path);
              if (!imported.read) {
                base::log::warn(TARGET, "layout file not imported",
                                {base::log::field("error", imported.read.error().message())});
                if (window_dialog()) {
                  end_window_dialog(failure_text(imported.read.error()));
                } else {
                  notices_.warn(failure_text(imported.read.error()));
                }
                return;
              }
              const bool from_window = window_dialog().has_value();
              if (from_window) end_window_dialog(std::nullopt);
              std::string name;
              {
                AreaLayoutsState& s = states_->areas.area_layouts;
                name = docking::unique_name(s.saved.layouts, imported.read->name, name_texts());
                docking::DockTree tree = std::move(imported.read->layout);
                tree.clear_zoom();
                s.saved.layouts.push_back(docking::SavedLayout{name, std::move(tree)});
              }
              const auto& saved = states_->areas.area_layouts.saved.layouts;
              auto before = docking::snapshot(*windows_);
              windows_->main_tree() = saved.back().layout.copy_with_new_identity();
              windows_->targeted.reset();
              record_layout_change(std::move(before));
              if (!from_window)
                notices_.show_info(notices::message("files-layouts-imported", {{"name", name}}));
            },
            [&](layout_answer::ExportTo& to) {
              remember_folder(to.path);
              // Written in the background.
              auto copy = layout_to_export(*windows_, window_dialog(), to.path);
              auto wake = services_.repaint;
              runtime_->spawn_file_job("layout export", [answers, wake, copy, to] {
                auto written = docking::write_layout_file(to.path, *copy);
                answers->put(layout_answer::Exported{to.path, std::move(written)});
                if (wake) wake();
              });
            },
            [&](layout_answer::Exported& exported) {
              states_->windows.layout_dialog.shown = false;
              if (window_dialog()) {
                end_window_dialog(exported.written
                                      ? std::nullopt
                                      : std::optional{failure_text(exported.written.error())});
                return;
              }
              if (!exported.written) {
                notices_.warn(failure_text(exported.written.error()));
                return;
              }
              notices_.show_info(notices::message(
                  "files-layouts-exported",
                  {{"path", base::text::replace_invalid_utf8(exported.path.string())}}));
            },
        },
        answer);
  }
}

void Core::serve_in_app_dialogs() {
  if (!services_.in_app_dialogs) return;
  auto requests = services_.in_app_dialogs->take();
  if (!requests.empty()) note_activity();
  for (auto& request : requests) apply_file_browser(file_browser::OpenDialog{std::move(request)});
}

}  // namespace tavro::app::core

namespace tavro::app::core {

void Core::apply_standard_layout(docking::Experience experience) {
  const auto& saved = states_->areas.area_layouts.saved.layouts;
  if (!docking::standard_layout_needs_question(windows_->main_tree(), saved)) {
    replace_with_standard(experience);
    return;
  }
  // The arrangement on screen is kept nowhere else: ask first, proposing a name no saved layout
  // has. A newer request replaces one still waiting.
  std::string name =
      docking::unique_name(saved, i18n::tr("files-standard-layout-default-name"), name_texts());
  {
    LayoutSwitchState& s = states_->windows.layout_switch;
    s.pending = PendingLayoutSwitch{experience, std::move(name)};
  }
  repaint();
}

void Core::replace_with_standard(docking::Experience experience) {
  auto before = docking::snapshot(*windows_);
  settings_.ui.experience = static_cast<settings::Experience>(experience);
  experience_ = experience;
  windows_->main_tree() = docking::standard_layout(experience);
  windows_->targeted.reset();
  record_layout_change(std::move(before));
  repaint();
}

void Core::answer_layout_switch(forms::StandardLayoutAnswer answer) {
  using A = forms::StandardLayoutAnswer;
  if (answer == A::None) return;
  std::optional<PendingLayoutSwitch> pending;
  pending = std::exchange(states_->windows.layout_switch.pending, {});
  if (!pending || answer == A::Cancel) return;
  if (answer == A::SaveAndSwitch) {
    const std::string_view typed = forms::layout_name(pending->name);
    if (typed.empty()) {
      // A blank name cannot be saved: the question stays.
      states_->windows.layout_switch.pending = std::move(pending);
      return;
    }
    std::string name;
    {
      AreaLayoutsState& s = states_->areas.area_layouts;
      name = docking::unique_name(s.saved.layouts, typed, name_texts());
      docking::save_layout(s.saved.layouts, windows_->main_tree(), name);
    }
    notices_.show_info(notices::message("files-standard-layout-saved", {{"name", name}}));
  }
  replace_with_standard(pending->experience);
}

}  // namespace tavro::app::core
