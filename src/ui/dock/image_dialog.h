#pragma once
// ui/dock/image_dialog.h: the dialog that picks a picture for the window, the panels or the
// board. The dialog answers later, on a thread of its own; the frame takes the answers up and
// hands each to the App (layout::StoreImage), which stores the picture on its surface,
// remembering its folder, or refuses a path the settings file cannot hold (not UTF-8) with a
// notice.
//
// Not here: where the picture goes in the settings (app/layout/image_surface.h) and the storing.
//
//   dock_view::ask_image(app, commands, images, Surface::Board,
//   "settings-background-pick-board-image"); dock_view::take_image_answers(commands, images);   //
//   each frame
#include <memory>
#include <string_view>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/settings_form/theme_preview.h"

namespace tavro::ui::dock {

// What the dialog's asker keeps: the box the dialog's thread puts its answers in (made at the
// first ask; image_dialog.cpp).
struct ImageAnswerBox;
struct ImageDialogState {
  std::shared_ptr<ImageAnswerBox> box;
};

// Opens the dialog, titled by the message, starting in the surface's picture's folder or the one
// remembered; nothing while one is open. Without dialogs a notice says so.
void ask_image(const app::core::View& app, app::core::CommandSink& commands,
               ImageDialogState& images, app::settings_form::theme_preview::Surface surface,
               std::string_view title);
// The answers that arrived, each chosen picture handed to the App; true when one was stored.
bool take_image_answers(app::core::CommandSink& commands, ImageDialogState& images);

}  // namespace tavro::ui::dock
