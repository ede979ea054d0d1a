#pragma once
// app/file_browser/file_browser_state.h: what the file browser room keeps: the open browser (its
// model, the facts its reader found, its places, how it was opened) and, beside it, the
// generation counter its background listing and reading share, and the jobs' counts.
//
// Each browser lists its folders and reads its files' facts on threads of its own (one listing
// per navigation, one reader at a time), never on the runtime's pool: a folder on a mount that
// does not answer holds neither a frame nor the pool's workers. Their results come back as
// events tagged with the generation they were started for; a result of an older one is dropped.
//
//   sink.push(app::file_browser::OpenBrowser{files::PickerKind::Record});   // File › Open
//   const auto* b = view.files().file_browser.open();      // the open browser, or null
#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/files/browser.h"
#include "app/files/in_app_dialogs.h"
#include "app/files/listing.h"
#include "app/files/places.h"

namespace tavro::app::file_browser {

// The three lists of the places panel, built when the browser opens.
struct BrowserPlaces {
  std::vector<files::Place> recent, system, drives;
};

// The browser as a dialog of the desktop chain: the request's mode and the answer, called once.
struct BrowserDialog {
  files::InAppDialogMode mode = files::InAppDialogMode::Open;
  base::dialogs::Answer answer;
  // Save: the name box, and the existing file a first press of Save asked to confirm.
  std::string name;
  std::optional<std::filesystem::path> confirm_replace;
};

struct OpenFileBrowser {
  files::BrowserModel model;
  files::FactsCache cache;
  BrowserPlaces places;
  bool from_engine_setup = false;
  std::optional<BrowserDialog> dialog;
  // What the window's last edit ended in (browser_edit.h), for the window to report.
  std::optional<files::BrowserOutcome> last_outcome;
};

// How the browser's folders are read: files::read_folder by default (tests slow it down).
using FolderReader =
    std::function<std::expected<std::vector<files::BrowserEntry>, files::FolderError>(
        const std::filesystem::path& folder, files::PickerKind kind, bool show_hidden,
        bool all_files)>;

struct FileBrowserJobs {
  std::shared_ptr<std::atomic<std::uint64_t>> generation =
      std::make_shared<std::atomic<std::uint64_t>>(0);
  // Whether an entry reader is running (it clears the flag as it ends).
  std::shared_ptr<std::atomic<bool>> reading = std::make_shared<std::atomic<bool>>(false);
  FolderReader read_folder;
  std::uint64_t listings_started = 0;
  std::uint64_t readers_started = 0;
  std::uint64_t listings_applied = 0;
  std::uint64_t facts_applied = 0;
  std::uint64_t dropped = 0;  // results of a folder left behind or a browser closed
};

}  // namespace tavro::app::file_browser
