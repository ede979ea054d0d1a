#include "ui/dock/image_dialog.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/core/file_dialogs_state.h"
#include "app/core/states.h"
#include "app/settings_form/backgrounds.h"
#include "i18n/localizer.h"

namespace tavro::dock_view {

namespace tp = settings_window::theme_preview;

struct ImageAnswer {
  tp::Surface surface = tp::Surface::Window;
  std::optional<std::filesystem::path> chosen;
};
// Filled on the dialog's thread, emptied on the frame.
struct ImageAnswerBox {
  std::mutex mutex;
  std::vector<ImageAnswer> answers;
  bool open = false;  // one image dialog at a time
};

namespace {

std::shared_ptr<ImageAnswerBox> answer_box(ImageDialogState& images) {
  std::shared_ptr<ImageAnswerBox> box = images.box;
  if (!box) {
    box = std::make_shared<ImageAnswerBox>();
    images.box = box;
  }
  return box;
}

settings::Background& surface_of(settings::DisplaySection& d, tp::Surface surface) {
  switch (surface) {
    case tp::Surface::Window:
      return d.window_background;
    case tp::Surface::Panel:
      return d.panel_background;
    case tp::Surface::Board:
      break;
  }
  return d.board_background;
}

}  // namespace

void ask_image(app::App& app, ImageDialogState& images, tp::Surface surface,
               std::string_view title) {
  app::RecordedCommands commands;
  ask_image(app.view(), commands, images, surface, title);
  for (const auto& command : commands.take()) app.apply(command);
}

void ask_image(const app::View& app, app::CommandSink& commands, ImageDialogState& images,
               tp::Surface surface, std::string_view title) {
  const auto& handle = app.states().file_dialogs;
  if (!handle.dialogs) {
    commands.push(app::command::PostNotice{notices::NoticeKind::Warning,
                                           notices::message("files-no-file-dialog")});
    return;
  }
  auto box = answer_box(images);
  {
    const std::scoped_lock lock(box->mutex);
    if (box->open) return;
    box->open = true;
  }
  settings::DisplaySection d = app.settings().display;
  dialogs::DialogRequest request;
  request.title = i18n::tr(title);
  request.filters = {{i18n::tr("settings-image-filter"), {"png", "jpg", "jpeg"}}};
  request.start_folder = settings_window::image_start_folder(surface_of(d, surface).image,
                                                             app.settings().ui.last_directory);
  auto wake = handle.wake;
  handle.dialogs->open_file(std::move(request),
                            [box, surface, wake](std::optional<std::filesystem::path> chosen) {
                              {
                                const std::scoped_lock lock(box->mutex);
                                box->answers.push_back({surface, std::move(chosen)});
                                box->open = false;
                              }
                              if (wake) wake();
                            });
}

bool take_image_answers(app::App& app, ImageDialogState& images) {
  const auto& box = images.box;
  if (!box) return false;
  std::vector<ImageAnswer> answers;
  {
    const std::scoped_lock lock(box->mutex);
    answers.swap(box->answers);
  }
  bool changed = false;
  for (auto& answer : answers) {
    if (!answer.chosen) continue;  // cancelled: nothing changes
    if (!settings_window::storable_image(*answer.chosen)) {
      app.post_notice(notices::NoticeKind::Warning, notices::message("settings-image-not-utf8"));
      continue;
    }
    app.change_settings([&](settings::Settings& s) {
      surface_of(s.display, answer.surface).image = settings::ImageSource{*answer.chosen};
      if (answer.chosen->has_parent_path()) s.ui.last_directory = answer.chosen->parent_path();
    });
    changed = true;
  }
  return changed;
}

}  // namespace tavro::dock_view
