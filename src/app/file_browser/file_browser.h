#pragma once
// app/file_browser/file_browser.h: the file browser room of the App: the program's own file
// browser, opened for a picker (File › Open, the Engine & Model window's program and model) or as
// the desktop dialog chain's last resort (open, save under a name, choose a folder), its window's
// edits, the outcome the window reports each frame (the folder history, a pick, closing), its
// listing and facts read on threads of its own and their results. One class owns it
// (`FileBrowser`); the Core keeps it, routes the room's commands and the jobs' results to it, and
// hands it what it needs of the rest (`Needs`) at each call.
//
// A pick for a picker is handed back (`Picked`): the Core opens the record or takes the engine's
// program or model; the room remembers the pick's folder and writes the browser's preferences
// back into the settings itself. A pick of a dialog is the dialog's answer.
//
//   sink.push(app::file_browser::OpenBrowser{files::PickerKind::Record});   // File › Open
//   if (const auto* b = view.files().file_browser.open()) draw(b->model);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/file_browser/browser_edit.h"
#include "app/file_browser/file_browser_state.h"
#include "app/files/browser.h"
#include "app/files/in_app_dialogs.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "settings/settings.h"

namespace tavro::app::file_browser {

// ---- The room's commands --------------------------------------------------------------------
// Opens the browser for a picker (replacing an open one) at the purpose's start folder and starts
// listing it; `from_engine_setup` marks a browser opened by the Engine & Model window.
struct OpenBrowser {
  files::PickerKind purpose = files::PickerKind::Record;
  bool from_engine_setup = false;
};
// The desktop dialog chain's last resort: the browser in the request's mode.
struct OpenDialog {
  files::InAppDialogRequest request;
};
// A change the window makes to the open browser while it draws (browser_edit.h).
struct EditBrowser {
  browser_edit::Edit edit;
};
// What the window reported this frame: the browser's preferences are written back, then the
// outcome is carried out.
struct TakeOutcome {
  std::optional<files::BrowserOutcome> outcome;
};
// Closes the browser (its pending jobs' results are dropped from now on; a dialog answers none).
struct CloseBrowser {};
// The documented scenes' browser: the listing of `folder` (the current one when none) and every
// file's facts read here, at once; then `reveal` selected and shown, and `path_text` in the path
// box.
struct SettleBrowser {
  std::optional<std::filesystem::path> folder;
  std::optional<std::filesystem::path> reveal;
  std::optional<std::string> path_text;
};
// How the browser's folders are read from now on (none: files::read_folder).
struct UseFolderReader {
  FolderReader read;
};
using Command = std::variant<OpenBrowser, OpenDialog, EditBrowser, TakeOutcome, CloseBrowser,
                             SettleBrowser, UseFolderReader>;

// What the room is handed at each call.
struct Needs {
  const runtime::UiEventSender& sender;
  // Read for the start folders; the browser's preferences, the recent folders and the last
  // directory are written back.
  settings::Settings& settings;
  const std::filesystem::path& data_root;
  // The open game's file, when it was read from or saved to one.
  const std::optional<std::filesystem::path>& document_path;
  // Asks for a frame (a listing or a file's facts arrived).
  std::function<void()> repaint;
};

// A file picked for a picker, for the Core to carry out: a record to open, the engine's program,
// a model to add. A program or model whose path the settings file cannot hold is never handed
// back.
struct Picked {
  files::PickerKind purpose = files::PickerKind::Record;
  std::filesystem::path file;
  bool from_engine_setup = false;
};

class FileBrowser {
 public:
  // Carries out one of the room's commands now; a pick for a picker is handed back.
  std::optional<Picked> apply(const Command& command, const Needs& needs);
  // The frame's step: a reader that ended while new work was queued is started again.
  void frame(const Needs& needs);
  // The jobs' results; false when one is dropped (a folder left behind, the browser closed).
  bool folder_listed(runtime::ui_event::FolderListed& listed, const Needs& needs);
  bool preview_loaded(runtime::ui_event::PreviewLoaded& loaded, const Needs& needs);

  // The open browser, or null.
  [[nodiscard]] const OpenFileBrowser* open() const { return browser_ ? &*browser_ : nullptr; }
  [[nodiscard]] const FileBrowserJobs& jobs() const { return jobs_; }

 private:
  void open_browser(files::PickerKind purpose, bool from_engine_setup, const Needs& needs);
  void open_dialog(files::InAppDialogRequest request, const Needs& needs);
  void close();
  void settle(const SettleBrowser& settle);
  std::optional<Picked> take_outcome(const std::optional<files::BrowserOutcome>& outcome,
                                     const Needs& needs);
  std::optional<Picked> pick(const std::filesystem::path& file, const Needs& needs);
  void answer_dialog(std::optional<std::filesystem::path> chosen);
  void start_listing(const std::filesystem::path& folder, std::uint64_t token, const Needs& needs);
  void start_entry_reader(const Needs& needs);
  std::uint64_t next_token() { return jobs_.generation->fetch_add(1) + 1; }

  std::optional<OpenFileBrowser> browser_;
  FileBrowserJobs jobs_;
};

// The edit on the open browser; the outcome of those that have one (browser_edit.cpp).
std::optional<files::BrowserOutcome> edit(OpenFileBrowser& browser, const browser_edit::Edit& e);

}  // namespace tavro::app::file_browser
