#pragma once
// app/layout/image_surface.h: which background of the display settings a picture from the image
// dialog is for (the window's, the panels' or the board's), read by the dialog for its start
// folder and written when its answer is stored (layout::StoreImage).
//
// Not here: the dialog itself and its answer box (ui/dock/image_dialog.h).
//
//   auto& bg = app::layout::image_surface::background(settings.display, Surface::Board);
#include "app/settings_form/theme_preview.h"
#include "settings/settings.h"

namespace tavro::app::layout::image_surface {

using Surface = settings_form::theme_preview::Surface;

inline const settings::Background& background(const settings::DisplaySection& d, Surface surface) {
  switch (surface) {
    case Surface::Window:
      return d.window_background;
    case Surface::Panel:
      return d.panel_background;
    case Surface::Board:
      break;
  }
  return d.board_background;
}

inline settings::Background& background(settings::DisplaySection& d, Surface surface) {
  return const_cast<settings::Background&>(
      background(static_cast<const settings::DisplaySection&>(d), surface));
}

}  // namespace tavro::app::layout::image_surface
