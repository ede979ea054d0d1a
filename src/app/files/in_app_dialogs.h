#pragma once
// app/files/in_app_dialogs.h: the program's own file browser as a file dialog, the last resort of
// the desktop dialog chain when no portal, zenity or kdialog answers. A request is queued from any
// thread and returns at once; the App takes the queued requests on the interface thread at its
// next frame and shows the browser in the request's mode (open a record, save under a name typed
// into the browser, choose a folder). The answer is called exactly once: the chosen path, or none
// when the browser was cancelled, closed or replaced by another one.
//
//   auto in_app = std::make_shared<files::InAppDialogs>(wake);   // wake: asks for a frame
//   chain.last_resort(in_app);                         // the dialog chain's fallback
//   for (auto& r : in_app->take()) app.apply(file_browser::OpenDialog{std::move(r)});  // UI thread
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "base/file_dialogs.h"

namespace tavro::app::files {

enum class InAppDialogMode : std::uint8_t { Open, Save, Folder };

struct InAppDialogRequest {
  InAppDialogMode mode = InAppDialogMode::Open;
  base::dialogs::DialogRequest request;
  base::dialogs::Answer answer;
};

class InAppDialogs final : public base::dialogs::FileDialogs {
 public:
  // `wake` is called after each request is queued, from the asking thread, so that the window
  // draws the frame that takes it.
  explicit InAppDialogs(std::function<void()> wake = {}) : wake_(std::move(wake)) {}
  void open_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;
  void save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;
  void pick_folder(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;
  // The requests queued since the last call, oldest first.
  std::vector<InAppDialogRequest> take();

 private:
  void queue(InAppDialogMode mode, base::dialogs::DialogRequest request,
             base::dialogs::Answer answer);
  std::function<void()> wake_;
  std::mutex mutex_;
  std::vector<InAppDialogRequest> queued_;
};

// The file a save-mode name stands for in a folder: trimmed, ".sgf" added unless it already ends
// so; none for an empty name or one that would leave the folder ("a/b", "..") or holds a line
// break.
std::optional<std::filesystem::path> save_target(const std::filesystem::path& folder,
                                                 std::string_view typed_name);

}  // namespace tavro::app::files
