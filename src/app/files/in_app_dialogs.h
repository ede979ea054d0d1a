#pragma once
// app/files/in_app_dialogs.h: the in-app file browser as the last link of the dialog chain, for a
// desktop with neither a portal nor a dialog helper. A request waits here, from any thread, until
// the frame takes it out and opens the browser in the matching mode (`App::open_in_app_dialog`);
// the browser answers through the request's answer, exactly once.
//
//   auto in_app = std::make_shared<files::InAppDialogs>(wake);
//   for (auto& r : in_app->take()) app.open_in_app_dialog(std::move(r));   // each frame
#include <functional>
#include <mutex>
#include <vector>

#include "base/file_dialogs.h"

namespace tavro::files {

struct InAppDialogRequest {
  dialogs::DialogKind kind = dialogs::DialogKind::Open;
  dialogs::DialogRequest request;
  dialogs::Answer answer;
};

class InAppDialogs final : public dialogs::FileDialogs {
 public:
  explicit InAppDialogs(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  void open_file(dialogs::DialogRequest request, dialogs::Answer answer) override {
    keep(dialogs::DialogKind::Open, std::move(request), std::move(answer));
  }
  void save_file(dialogs::DialogRequest request, dialogs::Answer answer) override {
    keep(dialogs::DialogKind::Save, std::move(request), std::move(answer));
  }
  void pick_folder(dialogs::DialogRequest request, dialogs::Answer answer) override {
    keep(dialogs::DialogKind::Folder, std::move(request), std::move(answer));
  }

  // The requests waiting, oldest first; the interface thread takes them once a frame.
  std::vector<InAppDialogRequest> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
  }

 private:
  void keep(dialogs::DialogKind kind, dialogs::DialogRequest request, dialogs::Answer answer) {
    if (!answer) answer = [](std::optional<std::filesystem::path>) {};
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back({kind, std::move(request), std::move(answer)});
    }
    if (wake_) wake_();
  }

  std::function<void()> wake_;
  std::mutex mutex_;
  std::vector<InAppDialogRequest> waiting_;
};

}  // namespace tavro::files
