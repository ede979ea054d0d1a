#pragma once
// app/files/browser.h: the file browser window's logic without its drawing. What a typed path
// means for each picker, revealing a file (turning off the filters and the search that would hide
// it), selection moves and the keys of the listing, the primary button's check, the toolbar's
// format filter, the details strip's text and the folder history (back, forward, refresh).
// Everything here works on the browser's state (`BrowserModel`) and runs on the interface thread.
//   auto outcome = files::submit_typed_path(browser, home);        // Navigate, Pick, ... or none
//   files::navigate_to(browser, folder, ++generation);             // then start the listing job
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/files/listing.h"

namespace tavro::app::files {

// What one frame of the browser asks the window pass to do.
namespace outcome {
struct Navigate {  // list this folder
  std::filesystem::path folder;
  friend bool operator==(const Navigate&, const Navigate&) = default;
};
struct Pick {  // the user chose this file
  std::filesystem::path file;
  friend bool operator==(const Pick&, const Pick&) = default;
};
struct Cancel {  // also when the window was closed by its title bar
  friend bool operator==(const Cancel&, const Cancel&) = default;
};
struct Back {
  friend bool operator==(const Back&, const Back&) = default;
};
struct Forward {
  friend bool operator==(const Forward&, const Forward&) = default;
};
struct Refresh {  // list the current folder again
  friend bool operator==(const Refresh&, const Refresh&) = default;
};
struct ReadQueued {  // the read queue has work: start the entry reader
  friend bool operator==(const ReadQueued&, const ReadQueued&) = default;
};
}  // namespace outcome
using BrowserOutcome =
    std::variant<outcome::Navigate, outcome::Pick, outcome::Cancel, outcome::Back, outcome::Forward,
                 outcome::Refresh, outcome::ReadQueued>;

// What a path typed into the path box names.
namespace typed_path {
struct Folder {
  std::filesystem::path folder;
  friend bool operator==(const Folder&, const Folder&) = default;
};
struct File {
  std::filesystem::path folder, file;
  friend bool operator==(const File&, const File&) = default;
};
struct Refused {
  std::string message_id;  // "files-path-missing" or "files-path-unusable"
  std::string text;        // the same in the interface language
  friend bool operator==(const Refused&, const Refused&) = default;
};
}  // namespace typed_path
using TypedPath = std::variant<typed_path::Folder, typed_path::File, typed_path::Refused>;

// A browser opened for a picker: its start folder and first listing token, the settings'
// preferences (thumbnail size clamped to 64…256, 128 when not a number) and the picker's sort.
BrowserModel open_browser(PickerKind kind, const std::filesystem::path& start_folder,
                          std::uint64_t token, const settings::BrowserPrefs& prefs);
// The sort of this picker kind in the preferences.
settings::Sort& sort_of(settings::Sorts& sorts, PickerKind kind);

// The user's home folder from HOME, none when unset or empty.
std::optional<std::filesystem::path> home_folder();
// Trimmed; "~" is the home folder, "~/x" and "~\x" lie inside it; otherwise the text as typed
// (also when the home folder is unknown).
std::filesystem::path expand_home(std::string_view text,
                                  const std::optional<std::filesystem::path>& home);
TypedPath resolve_typed_path(PickerKind kind, std::string_view text, bool all_files,
                             const std::optional<std::filesystem::path>& home);
// The record picker lists every file while its format filter is All files.
bool all_files(const BrowserModel& browser);
// Enter in the path box: resolves the path text and applies it to the browser (a refusal becomes
// the path error; a file is picked at once in the record picker, otherwise selected or revealed
// once its folder is listed).
std::optional<BrowserOutcome> submit_typed_path(BrowserModel& browser,
                                                const std::optional<std::filesystem::path>& home);

// Selects a path and makes it visible: filters and a search that would hide it are turned off, an
// entry missing from the loaded listing is added. True when a facts read was queued for it.
bool reveal(BrowserModel& browser, const std::filesystem::path& path);
// Moves the selection by `step` entries, clamped; without a selection in the list, a positive
// step selects the first entry and any other the last.
void move_selection(BrowserModel& browser, const std::vector<BrowserEntry>& visible,
                    std::int64_t step);
// The selection's position in the visible list.
std::optional<std::size_t> selected_index(const BrowserModel& browser,
                                          const std::vector<BrowserEntry>& visible);

// Whether the primary button may pick the selection: its path, or why not (possibly empty).
struct ModelCheck {
  std::optional<std::filesystem::path> pickable;
  std::string reason;
};
ModelCheck model_check(const BrowserModel& browser, const FactsCache& cache);
// Enter or a double click: a folder is entered, a file selected and picked when it may be.
std::optional<BrowserOutcome> activate(BrowserModel& browser, const BrowserEntry& entry,
                                       const FactsCache& cache);

// One frame's clicks on the rows or tiles.
struct EntryClicks {
  std::optional<std::filesystem::path> clicked;  // becomes the selection
  std::optional<BrowserEntry> activated;         // double-clicked
  // A primary click or keyboard activation selects; a primary double click also activates.
  void record(bool clicked_or_activated, bool double_clicked, const BrowserEntry& entry);
};
std::optional<BrowserOutcome> apply_clicks(BrowserModel& browser, const EntryClicks& clicks,
                                           const FactsCache& cache);

// The listing's keys of one frame, as the window saw them.
struct BrowserKeys {
  bool ctrl = false;
  bool alt_left = false, alt_right = false;
  std::string typed{};  // text typed in this frame
  bool down = false, up = false, home = false, end = false, page_down = false, page_up = false;
  bool right = false, left = false, backspace = false, enter = false;
};
// The record picker shows thumbnails when the preferences ask for them; the others always a list.
bool thumbnails_shown(const BrowserModel& browser);
// Runs the keys in their order; Alt+Left, Alt+Right and Backspace end the handling when they act,
// Right and Left move by one tile in the thumbnails only. `time` is the frame's input time in
// seconds, for type-ahead. The caller checks that the browser owns the keyboard, no text box has
// the focus, no popup is open and no outcome is set.
std::optional<BrowserOutcome> handle_keys(BrowserModel& browser, const FactsCache& cache,
                                          const BrowserKeys& keys, double time);
// Escape: empties a non-empty search while the search box has or just lost the focus, otherwise
// closes the browser.
std::optional<BrowserOutcome> escape(BrowserModel& browser, bool search_box_focused);

// The toolbar's format filter: the toggle turns it off, or on with the remembered format.
void toggle_format(BrowserModel& browser);
// A row of the format menu: the filter and the remembered format both become it.
void choose_format(BrowserModel& browser, FormatFilter format);
// Refresh when the filter went into or out of All files (the listing job lists other files).
std::optional<BrowserOutcome> format_change_outcome(const BrowserModel& browser,
                                                    FormatFilter before);
// Show Hidden Files switched: hidden names are decided by the listing job.
std::optional<BrowserOutcome> set_show_hidden(BrowserModel& browser, bool show);

// Back, Forward and Up as the toolbar enables them.
bool can_go_back(const BrowserModel& browser);
bool can_go_forward(const BrowserModel& browser);
std::optional<std::filesystem::path> parent_folder(const std::filesystem::path& folder);
// The path box's width: what the row leaves after the picker's other controls, at least 120.
float path_box_width(PickerKind kind, float row_width, float spacing,
                     float format_menu_button_width);

// The text of the details strip for the selection (a single space without one).
std::string details_text(const BrowserModel& browser, const std::vector<BrowserEntry>& visible,
                         const FactsCache& cache);

// The folder history. Each takes the token of the listing the caller starts next.
// To another folder: the current one goes on the back stack and the forward stack is emptied.
void navigate_to(BrowserModel& browser, const std::filesystem::path& folder, std::uint64_t token);
// The folder to list, or none when the stack is empty (nothing changes then).
std::optional<std::filesystem::path> back(BrowserModel& browser, std::uint64_t token);
std::optional<std::filesystem::path> forward(BrowserModel& browser, std::uint64_t token);
// Lists the current folder again and selects the selected entry again once it arrives.
std::filesystem::path refresh(BrowserModel& browser, std::uint64_t token);
// Moves to a folder: listing loading, selection, path error and read queue cleared; a reveal path
// kept only when it lies in the folder.
void set_folder(BrowserModel& browser, const std::filesystem::path& folder, std::uint64_t token);

// A path as the path box shows it (invalid UTF-8 replaced).
std::string display_text(const std::filesystem::path& path);

}  // namespace tavro::app::files
