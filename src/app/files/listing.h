#pragma once
// app/files/listing.h: the file browser's model without its drawing. Which files each picker
// lists, the folder listing (off the interface thread; entries from metadata only), the facts read
// from inside files and their cache, the read queue with what is on screen first, the visible
// list (filters, search, order), type-ahead and the listing token that drops stale results.
//   auto entries = files::read_folder(dir, PickerKind::Record, false, false);
//   files::apply_listing(browser, token, std::move(entries), cache);
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/files/dates.h"
#include "app/files/error.h"
#include "engine/model_info.h"
#include "settings/settings.h"
#include "sgf/final_position.h"

namespace tavro::app::files {

enum class PickerKind : std::uint8_t { Executable = 0, Model = 1, Record = 2 };

struct BrowserEntry {
  std::filesystem::path path;
  std::string name;  // display name (invalid UTF-8 replaced)
  std::uint64_t size = 0;
  std::optional<std::int64_t> modified;  // seconds since the epoch (may be negative)
  bool folder = false;
  friend bool operator==(const BrowserEntry&, const BrowserEntry&) = default;
};

// Whether a picker of this kind lists the path, and its entry (metadata through links).
std::optional<BrowserEntry> classify_for_picker(const std::filesystem::path& path, PickerKind kind,
                                                bool all_files);
// Why a folder could not be listed: the system's error.
struct FolderError {
  std::error_code error;
  friend bool operator==(const FolderError&, const FolderError&) = default;
};
std::string to_string(const FolderError& e);  // English, for logs
// The reason as the file browser shows it, in the interface language.
std::string folder_error_text(const FolderError& e);
// The listing job ended by an exception: its message.
struct ListingCrash {
  std::string message;
  friend bool operator==(const ListingCrash&, const ListingCrash&) = default;
};
// Why a folder's listing is missing: the folder could not be read, or the job reading it failed.
struct ListingError {
  std::variant<FolderError, ListingCrash> reason;
  friend bool operator==(const ListingError&, const ListingError&) = default;
};
// The reason as the browser shows it (the system's error in the interface language, or the
// exception's message).
std::string listing_error_text(const ListingError& e);

// Folders first, then files, each by compare_names.
std::expected<std::vector<BrowserEntry>, FolderError> read_folder(
    const std::filesystem::path& folder, PickerKind kind, bool show_hidden, bool all_files);
// Names folded to lower case, then the names unchanged, byte by byte.
int compare_names(std::string_view a, std::string_view b);

// ---- facts --------------------------------------------------------------------------------------
namespace facts {
struct Record {
  sgf::RecordSummary summary;
  std::optional<sgf::FinalPosition> position;
};
struct Model {
  std::uint32_t blocks = 0, channels = 0;
  std::string name{};                    // as recorded inside the file
  std::uint32_t version = 0;             // the file format's version
  engine::model_info::ModelInfo info{};  // run, network, steps and rows the name gives
};
struct ErrorLine {
  std::string text;  // in the interface language
};
struct TooLarge {};
}  // namespace facts
using EntryFacts = std::variant<facts::Record, facts::Model, facts::ErrorLine, facts::TooLarge>;

// Reads the facts of one entry: nothing for folders and executables; failures are error lines.
std::optional<EntryFacts> read_facts(PickerKind kind, const BrowserEntry& entry);

// What the entry reader found for one file, posted to the interface thread with the listing token
// it read for.
struct FactsRead {
  std::uint64_t token = 0;
  BrowserEntry entry;
  EntryFacts facts;
};

// Facts by path, each valid only while size and modification time are unchanged.
class FactsCache {
 public:
  const EntryFacts* get(const BrowserEntry& entry) const;
  void insert(const std::filesystem::path& path, std::uint64_t size,
              std::optional<std::int64_t> modified, EntryFacts facts);
  [[nodiscard]] std::uint64_t generation() const { return generation_; }

 private:
  struct Slot {
    std::uint64_t size;
    std::optional<std::int64_t> modified;
    EntryFacts facts;
  };
  std::unordered_map<std::string, Slot> slots_;
  std::uint64_t generation_ = 0;
};

// Files waiting for their facts, first in first out, shared with the reader.
class ReadQueue {
 public:
  void replace(std::vector<BrowserEntry> entries);
  std::optional<BrowserEntry> pop();
  // Appends one entry (a revealed file that was not listed).
  void push(BrowserEntry entry);
  // Moves the queued reads of these paths to the front, in the order given.
  void promote(const std::vector<std::filesystem::path>& paths);
  [[nodiscard]] std::size_t size() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::deque<BrowserEntry> queue_;
};

// The reader's loop: reads while the current token equals its own and the queue has entries;
// `post` receives each entry with its facts. Stops after the file it is reading when the token
// changes.
void read_entries(PickerKind kind, ReadQueue& queue, std::uint64_t token,
                  const std::atomic<std::uint64_t>& current,
                  const std::function<void(const BrowserEntry&, EntryFacts)>& post);

// The entries in view that are files without valid facts, moved to the front of the queue.
void prioritise_visible(ReadQueue& queue, const FactsCache& cache,
                        const std::vector<BrowserEntry>& in_view);

// ---- sort keys ----------------------------------------------------------------------------------
enum class SortKey : std::uint8_t { Name, Size, Black, White, Result, Date, Network, Modified };
std::string_view sort_key_name(SortKey key);
std::optional<SortKey> sort_key_from_name(std::string_view name);
// The settings form: the name as a string, or an object whose only entry is the name (null value).
// Errors name `SortKey` for a wrong type and list the eight names for an unknown one.
std::expected<SortKey, Error> sort_key_from_json(const nlohmann::json& value);

// An entry's place in the sort. `name` points into the entry, which must outlive it; sorted by
// name, the value is the lowered name itself (`by_name`) rather than a copy of it.
struct SortKeyValue {
  bool folder = false;
  std::string lower_name;
  std::string_view name;
  std::variant<std::monostate, std::uint64_t, SgfDate, std::string> value;
  bool by_name = false;
};
SortKeyValue sort_key_of(const BrowserEntry& entry, SortKey key, const FactsCache& cache);
// Negative, zero or positive.
int compare_sort_keys(const SortKeyValue& a, const SortKeyValue& b, bool ascending);

// ---- the browser's listing state ----------------------------------------------------------------
namespace listing {
struct Loading {};
struct Loaded {
  std::vector<BrowserEntry> entries;
};
struct Failed {
  ListingError error;
};
}  // namespace listing
using Listing = std::variant<listing::Loading, listing::Loaded, listing::Failed>;

enum class FormatFilter : std::uint8_t { Off = 0, Sgf = 1, Gib = 2, Ngf = 3, Ugf = 4, Any = 5 };

struct BrowserModel {
  PickerKind purpose = PickerKind::Record;
  Listing listing = listing::Loading{};
  std::uint64_t listing_token = 0;
  std::optional<std::filesystem::path> selection, reveal_path, reselect_path;
  std::string search;
  bool katago_only = true;
  FormatFilter format = FormatFilter::Off;
  SortKey sort = SortKey::Name;
  bool ascending = true;
  bool reveal_request = false;
  std::string type_ahead;
  double last_type_ahead = -1e300;
  std::shared_ptr<ReadQueue> queue = std::make_shared<ReadQueue>();

  // The window's state beside the listing (folder history, path box, view steps).
  std::filesystem::path current_folder;
  std::string path_text;                               // the path box's text
  std::vector<std::filesystem::path> back_stack;       // newest last
  std::vector<std::filesystem::path> forward_stack;    // newest last
  std::optional<std::string> path_error;               // shown under the toolbar
  std::uint32_t row_step = 1;                          // entries per row, written by the view
  std::uint32_t page_step = 1;                         // entries per page, written by the view
  FormatFilter remembered_format = FormatFilter::Sgf;  // what the filter toggle turns on
  bool keyboard_owner = false;
  // The settings' browser preferences as the browser works with them (written back when changed).
  settings::BrowserPrefs prefs;

  // The visible list, recomputed only when an input changed.
  const std::vector<BrowserEntry>& visible(const FactsCache& cache);
  // The visible list as visible() last made it (empty before), for a reader of a browser it may
  // not change.
  [[nodiscard]] const std::vector<BrowserEntry>& last_visible() const;
  [[nodiscard]] std::uint64_t visible_rebuilds() const { return memo_rebuilds_; }
  void drop_visible() { memo_.reset(); }

 private:
  struct Memo {
    bool katago_only;
    FormatFilter format;
    bool ascending;
    SortKey sort;
    std::string search;
    bool needs_facts;
    std::uint64_t generation;
    std::vector<BrowserEntry> entries;
  };
  std::optional<Memo> memo_;
  std::uint64_t memo_rebuilds_ = 0;
};

bool passes_filters(const BrowserModel& browser, const BrowserEntry& entry);
bool matches_search(const std::vector<std::string>& words, const BrowserEntry& entry,
                    const EntryFacts* facts);
// Applies a listing result when its token is current; true when the read queue has work.
bool apply_listing(BrowserModel& browser, std::uint64_t token,
                   std::expected<std::vector<BrowserEntry>, ListingError> result,
                   const FactsCache& cache);
// Letters typed at the listing select the first entry whose name starts with them.
void type_ahead(BrowserModel& browser, const std::vector<BrowserEntry>& visible,
                std::string_view typed, double time);

}  // namespace tavro::app::files
