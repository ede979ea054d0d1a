// The file browser room: opening the browser at the purpose's start folder with its places, the
// listing and entry reader on threads of their own, their results, and what the browser's outcome
// of a frame does (the folder history, a pick per purpose, closing).
#include "app/file_browser/file_browser.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/files/document.h"
#include "app/files/places.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "runtime/blocking_jobs.h"

namespace tavro::app::file_browser {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view FILE_BROWSER_TARGET = "tavro_app::app::file_browser";

// stat follows links, so a link to a folder counts as one. A missing path or any other stat error
// gives false.
bool is_folder(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Record leaves the switch and shares the final return, which also covers a value outside the
// enumerators.
settings::BrowsePurpose purpose_of(files::PickerKind kind) {
  switch (kind) {
    case files::PickerKind::Executable:
      return settings::BrowsePurpose::Executable;
    case files::PickerKind::Model:
      return settings::BrowsePurpose::Model;
    case files::PickerKind::Record:
      break;
  }
  return settings::BrowsePurpose::Record;
}

// A path the settings file can hold: its text is valid UTF-8.
bool rememberable(const fs::path& p) { return ::tavro::base::text::is_valid_utf8(p.native()); }

// A file that cannot be opened gives empty text, the same as an empty file; no more than the first
// 65536 bytes are handed on.
std::string read_small(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream ss;
  ss << in.rdbuf();
  auto text = ss.str();
  if (text.size() > 65536) text.resize(65536);
  return text;
}

// A non-empty XDG_CONFIG_HOME wins even if its folder holds no such file: there is no second try
// under the home folder. With neither known, the text is empty.
std::string user_dirs_text(const std::optional<fs::path>& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return read_small(fs::path(config) / "user-dirs.dirs");
  if (home) return read_small(*home / ".config" / "user-dirs.dirs");
  return {};
}

std::vector<files::Place> recent_places(const std::vector<fs::path>& folders) {
  std::vector<files::Place> out;
  for (const auto& f : folders) {
    // Remembered folders that are gone or cannot be reached are left out of the list but stay in
    // the settings.
    if (!is_folder(f)) continue;
    // "/games/go/" has an empty filename because of its trailing slash, so the name comes from the
    // parent path, giving "go". For "/" both are empty, and the label falls back to the whole
    // path.
    auto name = f.filename().empty() ? f.parent_path().filename() : f.filename();
    std::string label = files::replace_invalid_utf8(name.native());
    if (label.empty()) label = files::display_text(f);
    out.push_back({std::move(label), f, files::PlaceKind::Recent});
  }
  return out;
}
}  // namespace

std::optional<Picked> FileBrowser::apply(const Command& command, const Needs& needs) {
  return std::visit(base::overloaded{
                        [&](const OpenBrowser& c) -> std::optional<Picked> {
                          open_browser(c.purpose, c.from_engine_setup, needs);
                          return std::nullopt;
                        },
                        [&](const OpenDialog& c) -> std::optional<Picked> {
                          open_dialog(c.request, needs);
                          return std::nullopt;
                        },
                        [&](const EditBrowser& c) -> std::optional<Picked> {
                          // last_outcome holds the result of the newest edit alone: an edit
                          // without an outcome overwrites an earlier one with none, so it must be
                          // read before the next edit is applied. With no browser open the edit is
                          // ignored.
                          if (browser_) browser_->last_outcome = edit(*browser_, c.edit);
                          return std::nullopt;
                        },
                        [&](const TakeOutcome& c) { return take_outcome(c.outcome, needs); },
                        [&](const CloseBrowser&) -> std::optional<Picked> {
                          close();
                          return std::nullopt;
                        },
                        [&](const SettleBrowser& c) -> std::optional<Picked> {
                          settle(c);
                          return std::nullopt;
                        },
                        [&](const UseFolderReader& c) -> std::optional<Picked> {
                          jobs_.read_folder = c.read;
                          return std::nullopt;
                        },
                    },
                    command);
}

void FileBrowser::open_browser(files::PickerKind purpose, bool from_engine_setup,
                               const Needs& needs) {
  // A browser still open as a dialog answers "cancelled" before it is replaced.
  if (browser_) close();
  const auto& settings = needs.settings;
  const auto home = files::home_folder();
  std::optional<fs::path> first;
  std::vector<fs::path> recent;
  std::optional<fs::path> fallback;
  const auto& folders = settings.ui.recent_folders;
  switch (purpose) {
    case files::PickerKind::Executable:
      first = settings.engine.executable;
      recent = folders.executable;
      fallback = needs.data_root / "engines";
      break;
    case files::PickerKind::Model:
      first = settings.engine.model;
      recent = folders.model;
      fallback = needs.data_root / "models";
      break;
    case files::PickerKind::Record:
      first = needs.document_path;
      recent = folders.record;
      // Without remembered record folders, the last directory stands in, both as a start folder
      // candidate and as an entry of the recent places.
      if (recent.empty() && settings.ui.last_directory)
        recent.push_back(*settings.ui.last_directory);
      break;
  }
  // Candidates in order of preference: the newest recent folder, the purpose's folder under the
  // data root, then home. Records have no such data folder, so their fallback stays empty. `first`
  // is passed apart from these, being the engine, model or document currently in use.
  std::vector<std::optional<fs::path>> others;
  if (!recent.empty()) others.emplace_back(recent.front());
  others.push_back(fallback);
  others.push_back(home);
  const fs::path start = files::places::start_folder(first, others);

  const auto token = next_token();
  OpenFileBrowser b;
  b.model = files::open_browser(purpose, start, token, settings.ui.file_browser);
  b.from_engine_setup = from_engine_setup;
  b.places.recent = recent_places(recent);
  b.places.system = files::places::system_places(home, user_dirs_text(home));
  b.places.drives = files::places::drive_places(files::places::removable_drives());
  browser_ = std::move(b);
  base::log::debug(FILE_BROWSER_TARGET,
                   fmt::format("file browser opened at {}", files::display_text(start)));
  // Comes after browser_ is set, since start_listing returns at once without a browser and reads
  // the purpose and preferences from it.
  start_listing(start, token, needs);
}

void FileBrowser::open_dialog(files::InAppDialogRequest request, const Needs& needs) {
  // Opens as a plain record browser first. This replaces any earlier browser and answers its
  // dialog, so the new dialog can only be attached afterwards.
  open_browser(files::PickerKind::Record, false, needs);
  if (!browser_) {
    if (request.answer) request.answer(std::nullopt);
    return;
  }
  BrowserDialog dialog{request.mode, std::move(request.answer), request.request.default_name, {}};
  browser_->dialog = std::move(dialog);
  // The listing begun by open_browser may still be running. The new token makes its result stale,
  // so only the requested folder's entries are applied. A start folder that does not exist leaves
  // the browser where open_browser put it.
  if (request.request.start_folder && is_folder(*request.request.start_folder) &&
      *request.request.start_folder != browser_->model.current_folder) {
    const auto token = next_token();
    files::set_folder(browser_->model, *request.request.start_folder, token);
    start_listing(*request.request.start_folder, token, needs);
  }
}

void FileBrowser::answer_dialog(std::optional<fs::path> chosen) {
  if (!browser_ || !browser_->dialog) return;
  // The callback is moved out and the dialog dropped before the call, so each dialog is answered
  // at most once and a callback that gets back here finds nothing left to answer.
  auto answer = std::move(browser_->dialog->answer);
  browser_->dialog.reset();
  if (answer) answer(std::move(chosen));
}

void FileBrowser::close() {
  if (!browser_) return;
  // Does nothing if the dialog was already answered, as after a pick; otherwise the caller is told
  // that nothing was chosen.
  answer_dialog(std::nullopt);
  browser_->model.queue->clear();
  browser_.reset();
  // Moves the generation past the token of a listing still in flight, so its thread finds the
  // mismatch and posts nothing.
  jobs_.generation->fetch_add(1);
}

// `token` has to be the current generation, taken from next_token just before; with an older one
// the thread would discard its own result.
void FileBrowser::start_listing(const fs::path& folder, std::uint64_t token, const Needs& needs) {
  if (!browser_) return;
  ++jobs_.listings_started;
  const auto kind = browser_->model.purpose;
  const bool hidden = browser_->model.prefs.show_hidden;
  const bool all = files::all_files(browser_->model);
  // Everything the thread needs is copied into locals first. The lambda copies those and never
  // touches `this`, so the browser may be closed or replaced while the folder is being read.
  auto reader = jobs_.read_folder;
  auto generation = jobs_.generation;
  auto sender = needs.sender;
  // A thread of its own: a folder on a mount that does not answer holds only this thread.
  std::thread([=] {
    const runtime::DetachedJob counted;
    std::expected<std::vector<files::BrowserEntry>, files::ListingError> listed;
    try {
      auto r = reader ? reader(folder, kind, hidden, all)
                      : files::read_folder(folder, kind, hidden, all);
      if (r) {
        listed = std::move(*r);
      } else {
        listed = std::unexpected(files::ListingError{r.error()});
      }
    } catch (const std::exception& e) {
      // An exception leaving the thread's function would end the whole program, so it becomes a
      // listing error instead.
      listed = std::unexpected(files::ListingError{files::ListingCrash{e.what()}});
    }
    // If a listing starts with token 5 and the user moves on to token 6 before it ends, it stops
    // here. Should the move happen just after this check, the event is still posted, and
    // folder_listed drops it by comparing tokens again.
    if (generation->load() != token) return;  // the browser moved on meanwhile
    ue::FolderListed event{token, {}};
    if (listed) {
      event.outcome = std::make_shared<std::vector<files::BrowserEntry>>(std::move(*listed));
    } else {
      event.outcome =
          std::unexpected(std::make_shared<const files::ListingError>(std::move(listed.error())));
    }
    runtime::post_ui_event(sender, std::move(event));
  }).detach();
}

void FileBrowser::start_entry_reader(const Needs& needs) {
  if (!browser_ || browser_->model.purpose == files::PickerKind::Executable) return;
  // exchange sets the flag and returns its old value in one step, so two calls can never both
  // start a reader. The flag goes back to false only when the thread is finished.
  if (jobs_.reading->exchange(true)) return;  // the running reader takes the new work
  ++jobs_.readers_started;
  const auto kind = browser_->model.purpose;
  const auto token = browser_->model.listing_token;
  auto queue = browser_->model.queue;
  auto generation = jobs_.generation;
  auto reading = jobs_.reading;
  auto sender = needs.sender;
  std::thread([=] {
    const runtime::DetachedJob counted;
    files::read_entries(kind, *queue, token, *generation,
                        [&](const files::BrowserEntry& entry, files::EntryFacts f) {
                          // The facts carry the token of the listing the reader was started for,
                          // which lets preview_loaded tell them from those of a later folder.
                          auto read = std::make_shared<files::FactsRead>(
                              files::FactsRead{token, entry, std::move(f)});
                          runtime::post_ui_event(sender, ue::PreviewLoaded{entry.path, read});
                        });
    // Work queued after the reader's last look at the queue but before this store starts no
    // thread, as the flag still reads true. frame() picks such work up later.
    reading->store(false);
  }).detach();
}

// Does in one call, on the calling thread, what the listing and reader threads otherwise spread
// over several frames. It blocks until the folder and all queued entries are read.
void FileBrowser::settle(const SettleBrowser& settle) {
  if (!browser_) return;
  auto& model = browser_->model;
  if (settle.folder) model.current_folder = *settle.folder;
  // A fresh token also outdates any listing thread still running, so its late result cannot
  // replace the one applied here.
  const auto token = next_token();
  files::set_folder(model, model.current_folder, token);
  auto listed = files::read_folder(model.current_folder, model.purpose, model.prefs.show_hidden,
                                   files::all_files(model));
  std::expected<std::vector<files::BrowserEntry>, files::ListingError> result =
      std::unexpected(files::ListingError{});
  if (listed) {
    result = std::move(*listed);
  } else {
    result = std::unexpected(files::ListingError{listed.error()});
  }
  files::apply_listing(model, token, std::move(result), browser_->cache);
  // Empties the queue completely. Entries whose facts cannot be read are skipped and get nothing
  // in the cache.
  while (auto entry = model.queue->pop()) {
    if (auto f = files::read_facts(model.purpose, *entry))
      browser_->cache.insert(entry->path, entry->size, entry->modified, std::move(*f));
  }
  if (settle.reveal) files::reveal(model, *settle.reveal);
  // Set last, so that neither the folder change nor the listing above can overwrite the given
  // text.
  if (settle.path_text) model.path_text = *settle.path_text;
}

bool FileBrowser::folder_listed(ue::FolderListed& listed, const Needs& needs) {
  // Runs for results that were posted before the browser moved on or closed. They are counted as
  // dropped, and false tells the caller that nothing changed.
  if (!browser_ || listed.generation != browser_->model.listing_token) {
    ++jobs_.dropped;
    return false;
  }
  auto& model = browser_->model;
  std::expected<std::vector<files::BrowserEntry>, files::ListingError> result =
      std::unexpected(files::ListingError{});
  if (listed.outcome) {
    // The entries are moved out of the shared vector, so the event cannot be applied twice. A null
    // pointer counts as an empty folder, and a null error below leaves the default ListingError
    // set above.
    if (*listed.outcome)
      result = std::move(**listed.outcome);
    else
      result = std::vector<files::BrowserEntry>{};
  } else if (listed.outcome.error()) {
    // Copied rather than moved, because the event shares its error as const.
    result = std::unexpected(*listed.outcome.error());
  }
  ++jobs_.listings_applied;
  if (files::apply_listing(model, listed.generation, std::move(result), browser_->cache))
    start_entry_reader(needs);
  if (needs.repaint) needs.repaint();
  return true;
}

bool FileBrowser::preview_loaded(ue::PreviewLoaded& loaded, const Needs& needs) {
  // The checks run in this order because each depends on the one before: a browser, a result, a
  // non-null pointer, and only then the token behind it. Facts read for token 7 are dropped once
  // the listing is at 8.
  if (!browser_ || !loaded.outcome || !*loaded.outcome ||
      (*loaded.outcome)->token != browser_->model.listing_token) {
    ++jobs_.dropped;
    return false;
  }
  auto& read = **loaded.outcome;
  // Stored with the size and modification time the entry had when it was listed, not with values
  // read again now.
  browser_->cache.insert(read.entry.path, read.entry.size, read.entry.modified,
                         std::move(read.facts));
  ++jobs_.facts_applied;
  if (needs.repaint) needs.repaint();
  return true;
}

// Meant to be called regularly: it is what restarts reading when the queue was filled just as the
// last reader was ending. The flag test spares a useless call while one is still running.
void FileBrowser::frame(const Needs& needs) {
  // A reader that ended while new work was queued (a reveal) is started again.
  if (browser_ && browser_->model.queue->size() > 0 && !jobs_.reading->load())
    start_entry_reader(needs);
}

// Cancel and Pick destroy the browser while the outcome is still being read, so `outcome` must not
// refer to the browser's own last_outcome; pass a copy.
std::optional<Picked> FileBrowser::take_outcome(const std::optional<files::BrowserOutcome>& outcome,
                                                const Needs& needs) {
  if (!browser_) return std::nullopt;  // closed in this frame already: the outcome is dropped
  auto& settings = needs.settings;
  // Done before the outcome is looked at, so a changed view or sort order is kept both in a frame
  // without an outcome and in one that closes the browser.
  if (browser_->model.prefs != settings.ui.file_browser)
    settings.ui.file_browser = browser_->model.prefs;
  if (!outcome) return std::nullopt;
  std::optional<Picked> picked;
  std::visit(base::overloaded{
                 [&](const files::outcome::Navigate& n) {
                   const auto token = next_token();
                   files::navigate_to(browser_->model, n.folder, token);
                   start_listing(n.folder, token, needs);
                 },
                 [&](const files::outcome::Back&) {
                   // Tested before a token is taken: a new token would outdate a listing still
                   // running, although the folder does not change.
                   if (!files::can_go_back(browser_->model)) return;
                   const auto token = next_token();
                   if (auto folder = files::back(browser_->model, token))
                     start_listing(*folder, token, needs);
                 },
                 [&](const files::outcome::Forward&) {
                   if (!files::can_go_forward(browser_->model)) return;
                   const auto token = next_token();
                   if (auto folder = files::forward(browser_->model, token))
                     start_listing(*folder, token, needs);
                 },
                 [&](const files::outcome::Refresh&) {
                   const auto token = next_token();
                   start_listing(files::refresh(browser_->model, token), token, needs);
                 },
                 [&](const files::outcome::ReadQueued&) { start_entry_reader(needs); },
                 [&](const files::outcome::Cancel&) { close(); },
                 [&](const files::outcome::Pick& p) { picked = pick(p.file, needs); },
             },
             *outcome);
  return picked;
}

std::optional<Picked> FileBrowser::pick(const fs::path& file, const Needs& needs) {
  // Read now because close() below destroys the browser that holds them.
  const auto purpose = browser_->model.purpose;
  const bool from_engine = browser_->from_engine_setup;
  if (browser_->dialog) {
    // Answering first matters: close() answers an open dialog with "nothing chosen". The file goes
    // to the dialog's callback alone, so no Picked is returned and no folder is remembered.
    answer_dialog(file);
    close();
    return std::nullopt;
  }
  close();
  const auto folder = file.parent_path();
  // A path the settings file cannot hold is opened but never remembered.
  const bool keep = rememberable(file);
  auto& ui = needs.settings.ui;
  // `keep` judges the whole path, so a folder with a valid name is not remembered either when the
  // file's own name is not UTF-8. An empty folder comes from a bare file name.
  if (!folder.empty() && keep) ui.recent_folders.remember(purpose_of(purpose), folder);
  switch (purpose) {
    case files::PickerKind::Record:
      if (keep && !folder.empty()) ui.last_directory = folder;
      break;
    case files::PickerKind::Executable:
      // Unlike a record, an engine or model with such a path is refused altogether: the browser is
      // already closed, the log gets a warning and the caller gets no pick.
      if (!keep) {
        base::log::warn(FILE_BROWSER_TARGET,
                        "an engine program whose path is not UTF-8 was not kept");
        return std::nullopt;
      }
      break;
    case files::PickerKind::Model:
      if (!keep) {
        base::log::warn(FILE_BROWSER_TARGET, "a model whose path is not UTF-8 was not kept");
        return std::nullopt;
      }
      break;
  }
  return Picked{purpose, file, from_engine};
}

}  // namespace tavro::app::file_browser
