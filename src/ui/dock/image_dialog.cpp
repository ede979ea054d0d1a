/*
 * Asks for a picture file without holding up the frame, and carries the answer back to it. The
 * asker and the dialog's callback share a mutex-guarded box: asking marks it open, the callback
 * adds an answer and clears the mark, and the frame empties it and turns chosen paths into store
 * commands. An answer can arrive in any later frame, so the box has to be emptied regularly.
 */
#include "ui/dock/image_dialog.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/documents/file_dialogs_state.h"
#include "app/layout/image_surface.h"
#include "app/settings_form/backgrounds.h"
#include "i18n/localizer.h"

namespace tavro::ui::dock {

namespace tp = app::settings_form::theme_preview;

struct ImageAnswer {
  tp::Surface surface = tp::Surface::Window;
  std::optional<std::filesystem::path> chosen;
};
// Filled on the dialog's thread, emptied on the frame.
struct ImageAnswerBox {
  // Guards both fields below, which the callback and the frame each touch.
  std::mutex mutex;
  std::vector<ImageAnswer> answers;
  bool open = false;  // one image dialog at a time
};

namespace {

// Stores the new box in the state as well, so later asks see the same open mark and answers.
std::shared_ptr<ImageAnswerBox> answer_box(ImageDialogState& images) {
  std::shared_ptr<ImageAnswerBox> box = images.box;
  if (!box) {
    box = std::make_shared<ImageAnswerBox>();
    images.box = box;
  }
  return box;
}

}  // namespace

void ask_image(const app::core::View& app, app::core::CommandSink& commands,
               ImageDialogState& images, tp::Surface surface, std::string_view title) {
  const auto& handle = app.files().file_dialogs;
  if (!handle.dialogs) {
    commands.push(app::notice_board::PostNotice{notices::NoticeKind::Warning,
                                                notices::message("files-no-file-dialog")});
    return;
  }
  // The callback captures this shared pointer by value, so the box stays alive even if the dock's
  // state is gone when the dialog answers.
  auto box = answer_box(images);
  {
    // Test and set happen under one lock, which is released before the dialog opens, because the
    // callback takes the same mutex.
    const std::scoped_lock lock(box->mutex);
    if (box->open) return;
    box->open = true;
  }
  const settings::DisplaySection& d = app.settings().display;
  base::dialogs::DialogRequest request;
  request.title = i18n::tr(title);
  request.filters = {{i18n::tr("settings-image-filter"), {"png", "jpg", "jpeg"}}};
  request.start_folder = app::settings_form::image_start_folder(
      app::layout::image_surface::background(d, surface).image, app.settings().ui.last_directory);
  auto wake = handle.wake;
  handle.dialogs->open_file(std::move(request),
                            [box, surface, wake](std::optional<std::filesystem::path> chosen) {
                              {
                                const std::scoped_lock lock(box->mutex);
                                box->answers.push_back({surface, std::move(chosen)});
                                box->open = false;
                              }
                              // Called after the lock is released, so a frame woken at once does
                              // not have to wait for the mutex.
                              if (wake) wake();
                            });
}

bool take_image_answers(app::core::CommandSink& commands, ImageDialogState& images) {
  const auto& box = images.box;
  if (!box) return false;
  std::vector<ImageAnswer> answers;
  {
    const std::scoped_lock lock(box->mutex);
    // Swapping keeps the lock short and leaves the box empty, so each answer is taken once.
    answers.swap(box->answers);
  }
  bool changed = false;
  for (auto& answer : answers) {
    if (!answer.chosen) continue;  // cancelled: nothing changes
    // A path the settings cannot hold is refused (with a notice) where it is stored.
    changed = changed || app::settings_form::storable_image(*answer.chosen);
    // The path is moved out only after storable_image has read it. The command goes out for an
    // unstorable path too, which does not count towards the result.
    commands.push(app::layout::StoreImage{answer.surface, std::move(*answer.chosen)});
  }
  return changed;
}

}  // namespace tavro::ui::dock
