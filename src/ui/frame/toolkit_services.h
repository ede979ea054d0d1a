#pragma once
// ui/frame/toolkit_services.h: the App's clipboard and file dialogs in the window.
//
// The toolkit's clipboard belongs to the interface thread and its toolkit context, and the App
// asks for it at any moment (a copy job even writes from a background thread). So both services
// only keep what they are asked, wake the window, and `ToolkitServices::pump`, which the frame
// calls on the interface thread before the App's logic step, carries it out:
//   - text put on the clipboard from another thread is set on the toolkit's clipboard;
//   - an asked paste reads the toolkit's clipboard text and hands it to the App, whose logic step
//     of the same frame takes it as a paste;
//   - the file dialogs are the desktop's (platform/dialogs/desktop_dialogs.h: portal, zenity,
//   kdialog, else
//     the in-app browser, whose requests the App takes each frame); they answer on threads of
//     their own. Without them (tests, the scenes) an asked dialog is answered as cancelled on
//     the next frame.
//
//   ToolkitServices toolkit(host.waker(), /*desktop_dialogs=*/true);
//   services.clipboard = toolkit.clipboard;
//   services.dialogs = toolkit.dialogs;
//   Frame frame(client, screenshots);
//   ToolkitFrame window(frame, toolkit);  // pumps before each frame's logic step
//   host.run(window);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/core/services.h"
#include "app/files/in_app_dialogs.h"
#include "app/files/save.h"
#include "base/log.h"
#include "platform/dialogs/desktop_dialogs.h"
#include "ui/frame/frame.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::frame {

class ToolkitClipboard final : public platform::clipboard::Clipboard {
 public:
  // `wake` asks the window for a frame (any thread); the interface thread is the one building it.
  explicit ToolkitClipboard(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  std::expected<void, std::string> set_text(std::string text) override {
    if (std::this_thread::get_id() == ui_thread_ && toolkit::current_context() != nullptr) {
      {
        // A text queued earlier from a job is older than this one.
        std::lock_guard lock(mutex_);
        queued_text_.reset();
      }
      toolkit::set_clipboard_text(text.c_str());
      return {};
    }
    {
      std::lock_guard lock(mutex_);
      queued_text_ = std::move(text);
    }
    if (wake_) wake_();
    return {};
  }

  void request_paste(PasteDelivery deliver) override {
    if (!deliver) return;
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(deliver));
    }
    if (wake_) wake_();
  }

  // Interface thread, inside a toolkit context: sets a queued text, then answers the asked pastes.
  void pump() {
    if (toolkit::current_context() == nullptr) return;
    std::optional<std::string> text;
    std::vector<PasteDelivery> due;
    {
      std::lock_guard lock(mutex_);
      text = std::exchange(queued_text_, std::nullopt);
      due = std::exchange(waiting_, {});
    }
    if (text) toolkit::set_clipboard_text(text->c_str());
    if (due.empty()) return;
    const char* held = toolkit::clipboard_text();
    // Copied at once: the toolkit reuses its buffer on the next call.
    const std::string pasted = held != nullptr ? held : "";
    base::log::debug("tavro_app::app", "clipboard text read for a paste",
                     {base::log::field("bytes", static_cast<std::int64_t>(pasted.size()))});
    for (auto& deliver : due) deliver(pasted);
  }

 private:
  std::function<void()> wake_;
  std::thread::id ui_thread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::optional<std::string> queued_text_;
  std::vector<PasteDelivery> waiting_;
};

// The file dialogs where no dialog may open (tests, the scenes): every request is answered as
// cancelled on the next frame, so the frame never waits and nothing is read or written.
class CancellingDialogs final : public base::dialogs::FileDialogs {
 public:
  explicit CancellingDialogs(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  void open_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override {
    keep(request, std::move(answer));
  }
  void save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override {
    keep(request, std::move(answer));
  }
  void pick_folder(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override {
    keep(request, std::move(answer));
  }

  void pump() {
    std::vector<base::dialogs::Answer> due;
    {
      std::lock_guard lock(mutex_);
      due = std::exchange(waiting_, {});
    }
    for (auto& answer : due) answer(std::nullopt);
  }

 private:
  void keep(const base::dialogs::DialogRequest& request, base::dialogs::Answer answer) {
    if (!answer) return;
    base::log::info("tavro_app::app",
                    "no file dialogs in this build; the request is answered as cancelled",
                    {base::log::field("suggested", request.default_name)});
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(answer));
    }
    if (wake_) wake_();
  }

  std::function<void()> wake_;
  std::mutex mutex_;
  std::vector<base::dialogs::Answer> waiting_;
};

struct ToolkitServices {
  // Without the desktop's dialogs (tests, screenshots) every dialog is answered as cancelled.
  explicit ToolkitServices(const std::function<void()>& wake = {}, bool desktop_dialogs = false)
      : clipboard(std::make_shared<ToolkitClipboard>(wake)),
        cancelling(std::make_shared<CancellingDialogs>(wake)),
        in_app(std::make_shared<app::files::InAppDialogs>(wake)) {
    if (desktop_dialogs) {
      dialogs = std::make_shared<platform::dialogs::DesktopDialogs>(
          platform::dialogs::DesktopConfig::from_environment(), in_app);
    } else {
      dialogs = cancelling;
    }
  }

  std::shared_ptr<ToolkitClipboard> clipboard;
  std::shared_ptr<CancellingDialogs> cancelling;
  // The in-app browser as the dialog chain's last link: the App takes these requests each frame.
  std::shared_ptr<app::files::InAppDialogs> in_app;
  std::shared_ptr<base::dialogs::FileDialogs> dialogs;

  // Once per frame on the interface thread, before the App's logic step.
  void pump() {
    clipboard->pump();
    cancelling->pump();
  }
};

// The frame with the toolkit's services carried out first, so what the App asked of the
// clipboard and the save dialog on one frame reaches it on the next.
class ToolkitFrame final : public toolkit::Application {
 public:
  ToolkitFrame(Frame& frame, ToolkitServices& toolkit) : frame_(frame), toolkit_(toolkit) {}
  void logic(toolkit::Context& ui) override {
    toolkit_.pump();
    frame_.logic(ui);
  }
  void update(toolkit::Context& ui) override { frame_.update(ui); }
  bool close_requested(toolkit::Context& ui) override { return frame_.close_requested(ui); }
  void presented(toolkit::Context& ui) override { frame_.presented(ui); }
  void on_exit() override { frame_.on_exit(); }

 private:
  Frame& frame_;
  ToolkitServices& toolkit_;
};

}  // namespace tavro::ui::frame
