// The in-app browser standing in for the desktop's file dialogs. The browser's open and save
// modes take the request over here; until then the request is answered as cancelled, with the
// notice that no dialog is available.
#include "app/app/app.h"
#include "base/log.h"

namespace tavro::app {

void App::open_in_app_dialog(files::InAppDialogRequest request) {
  log::info("tavro_app::app::dialogs", "no file dialog on this desktop; the request is cancelled",
            {log::field("suggested", request.request.default_name)});
  notices_.warn(notices::message("files-no-file-dialog"));
  if (request.answer) request.answer(std::nullopt);
}

}  // namespace tavro::app
