// The requests the dialog chain leaves to the in-app browser.
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

void Core::serve_in_app_dialogs() {
  if (!services_.in_app_dialogs) return;
  auto requests = services_.in_app_dialogs->take();
  for (auto& request : requests) apply_file_browser(file_browser::OpenDialog{std::move(request)});
}

}  // namespace tavro::app::core
