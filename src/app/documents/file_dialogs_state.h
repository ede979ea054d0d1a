#pragma once
// app/documents/file_dialogs_state.h: the file dialogs the window's own pickers ask (the Settings
// window's image dialog), and what wakes the frame when one answers. Set once when the App is
// made; none when there is no dialog.
#include <functional>
#include <memory>

#include "base/file_dialogs.h"

namespace tavro::app::documents {

struct FileDialogsState {
  std::shared_ptr<base::dialogs::FileDialogs> dialogs;
  std::function<void()> wake;
};

}  // namespace tavro::app::documents
