/*
 * Lists a folder for a file picker, reads details of the listed files in the background, and
 * filters, sorts and searches the result. read_folder yields entries, apply_listing installs them
 * in the model and queues the unread ones, and read_entries works through that queue and posts
 * facts to its caller. Facts stored in FactsCache raise its generation, which makes
 * BrowserModel::visible rebuild its list when the search or sort depends on them. ReadQueue locks
 * itself; FactsCache and BrowserModel take no lock in their methods here, so their callers must
 * keep access from overlapping.
 */
#include "app/files/listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "app/files/document.h"
#include "app/files/text.h"
#include "base/overloaded.h"
#include "describe/describe_errors.h"
#include "engine/model_info.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"

namespace tavro::app::files {

namespace {
// Whole seconds only; the nanoseconds are dropped. FactsCache::get compares this value to decide
// whether stored facts still apply.
std::optional<std::int64_t> mtime_of(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

// Expects a regular file, as classify_for_picker has already dealt with folders and special files.
// all_files widens the record picker only; models still go by name and executables by permission
// bits.
bool listed_file(PickerKind kind, const std::filesystem::path& path, const std::string& name,
                 const struct stat& st, bool all_files) {
  switch (kind) {
    case PickerKind::Record:
      return all_files || is_record_path(path);
    case PickerKind::Model:
      return is_model_file_name(name);
    case PickerKind::Executable:
      // One execute bit is enough, whether for owner, group or others; it does not test whether
      // the current user may run the file.
      return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
  }
  return false;
}

// The record picker's test on a bare file name, as is_record_path reads a path's extension
// (a name whose only dot leads it has none), without building a path for every entry.
bool record_file_name(std::string_view name) {
  auto dot = name.rfind('.');
  // Rejects "game", ".sgf" and "game." in turn: no dot, only a leading dot, and nothing after the
  // dot.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 >= name.size()) return false;
  std::string_view ext = name.substr(dot + 1);
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Only the name's side is lowered, so an entry of RECORD_EXTENSIONS has to be lower case to
  // match. The length test comes first and keeps want[i] in range.
  for (auto want : RECORD_EXTENSIONS) {
    if (want.size() != ext.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < ext.size() && same; ++i) same = lower(ext[i]) == want[i];
    if (same) return true;
  }
  return false;
}

BrowserEntry make_entry(std::filesystem::path path, std::string name, const struct stat& st) {
  bool folder = S_ISDIR(st.st_mode);
  return BrowserEntry{std::move(path), std::move(name), static_cast<std::uint64_t>(st.st_size),
                      mtime_of(st), folder};
}
}  // namespace

// Applies the picker's rules to a single path, where read_folder does so for a whole folder.
// Folders pass for every kind, and a hidden name is not turned away here. None means the path has
// no usable last part, cannot be examined, or is not something this picker lists.
std::optional<BrowserEntry> classify_for_picker(const std::filesystem::path& path, PickerKind kind,
                                                bool all_files) {
  auto file = path.filename();
  if (file.empty() || file == "." || file == "..") return std::nullopt;
  std::string name = replace_invalid_utf8(file.native());
  struct stat st {};
  // stat follows symbolic links, so a link is judged by its target and a broken one gives none.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return make_entry(path, std::move(name), st);
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  if (!listed_file(kind, path, name, st, all_files)) return std::nullopt;
  return make_entry(path, std::move(name), st);
}

// Orders without regard to case first, then by the exact bytes so that different spellings never
// compare equal: "Abc" and "abc" tie when lowered, then 'A' (65) sorts before 'a' (97), giving -1.
int compare_names(std::string_view a, std::string_view b) {
  auto la = text::lower(a), lb = text::lower(b);
  if (auto c = la.compare(lb); c != 0) return c < 0 ? -1 : 1;
  auto c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string to_string(const FolderError& e) { return e.error.message(); }

std::string folder_error_text(const FolderError& e) { return i18n::describe::io_error(e.error); }

std::string listing_error_text(const ListingError& e) {
  // A crash carries its own text, shown as it stands; a folder error goes through translation.
  if (const auto* crash = std::get_if<ListingCrash>(&e.reason)) return crash->message;
  return folder_error_text(std::get<FolderError>(e.reason));
}

std::expected<std::vector<BrowserEntry>, FolderError> read_folder(
    const std::filesystem::path& folder, PickerKind kind, bool show_hidden, bool all_files) {
  // Why a directory stream and fstatat: each entry is looked up relative to the open folder, so
  // the kernel does not walk the folder's whole path again for every one of thousands of files.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(FolderError{std::error_code(errno, std::generic_category())});
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    // errno is saved before close, which may overwrite it. After a successful fdopendir the stream
    // owns fd, so closedir releases both and fd must not be closed separately.
    auto ec = std::error_code(errno, std::generic_category());
    ::close(fd);
    return std::unexpected(FolderError{ec});
  }
  // Holds the lowered name beside the entry so that the sort does not lower both names again at
  // every comparison.
  struct Keyed {
    std::string lower;
    BrowserEntry entry;
  };
  std::vector<Keyed> kept;
  // Adds the separator once for all entries: "/home/u" becomes "/home/u/", while "/" stays as it
  // is and does not turn into "//".
  const std::string prefix = folder.native().empty() || folder.native().back() == '/'
                                 ? folder.native()
                                 : folder.native() + "/";
  while (const struct dirent* d = ::readdir(dir)) {
    std::string_view raw(d->d_name);
    if (raw == "." || raw == "..") continue;
    if (!show_hidden && raw.front() == '.') continue;
    std::string name = replace_invalid_utf8(raw);
    // Which files the record and model pickers list follows from the name alone: a regular
    // file they never list needs no stat.
    bool name_listed = true;
    if (kind == PickerKind::Record && !all_files) name_listed = record_file_name(raw);
    if (kind == PickerKind::Model) name_listed = is_model_file_name(name);
    // Applies only when the directory itself reports a regular file. Links and entries of unknown
    // type go on to fstatat, since a link named "games" may lead to a folder.
    if (d->d_type == DT_REG && !name_listed) continue;
    struct stat st {};
    // With flags 0 the call follows links, so a link to a folder is listed as a folder. An entry
    // that cannot be examined is left out without failing the whole listing.
    if (::fstatat(fd, d->d_name, &st, 0) != 0) continue;  // a broken link, no permission
    if (!S_ISDIR(st.st_mode)) {
      if (!S_ISREG(st.st_mode)) continue;  // devices, pipes, sockets
      if (kind == PickerKind::Executable ? (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0
                                         : !name_listed)
        continue;
    }
    std::filesystem::path path(prefix + d->d_name);
    auto lower = text::lower(name);
    kept.push_back({std::move(lower), make_entry(std::move(path), std::move(name), st)});
  }
  ::closedir(dir);
  // Folders come first, then names without regard to case, with the exact name as the tie-break.
  // The comparison must stay a strict ordering, as std::sort requires.
  std::sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
    if (a.entry.folder != b.entry.folder) return a.entry.folder;
    if (auto c = a.lower.compare(b.lower); c != 0) return c < 0;
    return a.entry.name < b.entry.name;
  });
  std::vector<BrowserEntry> out;
  out.reserve(kept.size());
  for (auto& k : kept) out.push_back(std::move(k.entry));
  return out;
}

// ---- facts --------------------------------------------------------------------------------------

std::optional<EntryFacts> read_facts(PickerKind kind, const BrowserEntry& entry) {
  // None means there is nothing to read, as opposed to an ErrorLine, which is a result in its own
  // right and can be cached so that a bad file is not read again.
  if (entry.folder || kind == PickerKind::Executable) return std::nullopt;
  if (kind == PickerKind::Model) {
    auto d = engine::model_info::describe_model_file(entry.path);
    if (d) return facts::Model{d->blocks, d->channels, d->name, d->version, d->info};
    // A message means the attempt failed with something to report; without one the file is simply
    // described as not a model.
    if (d.error().message)
      return facts::ErrorLine{i18n::tr("files-preview-io", {{"error", *d.error().message}})};
    return facts::ErrorLine{i18n::tr("files-browser-cell-not-a-model")};
  }
  auto r = sgf::final_position::read_record(entry.path);
  if (r) return facts::Record{std::move(r->summary), std::move(r->position)};
  return std::visit(
      base::overloaded{
          [](const sgf::preview_error::NotAFile&) -> EntryFacts {
            return facts::ErrorLine{i18n::tr("files-preview-not-a-file")};
          },
          [](const sgf::preview_error::Io& io) -> EntryFacts {
            return facts::ErrorLine{i18n::tr("files-preview-io", {{"error", io.message}})};
          },
          [](const sgf::preview_error::TooLarge&) -> EntryFacts { return facts::TooLarge{}; },
          [](const sgf::preview_error::NoGames&) -> EntryFacts {
            return facts::ErrorLine{i18n::tr("files-no-games")};
          },
          [](const sgf::preview_error::Import& e) -> EntryFacts {
            return std::visit(base::overloaded{
                                  [](const sgf::SgfError& s) -> EntryFacts {
                                    // An empty collection can surface as NoGames from the preview,
                                    // from the SGF reader or as a malformed NoGame. All three lead
                                    // to the same line, so the user sees one wording.
                                    if (s.kind == sgf::SgfErrorKind::NoGames)
                                      return facts::ErrorLine{i18n::tr("files-no-games")};
                                    return facts::ErrorLine{describe::sgf_error(s)};
                                  },
                                  [](const sgf::Malformed& m) -> EntryFacts {
                                    if (std::holds_alternative<sgf::malformed::NoGame>(m))
                                      return facts::ErrorLine{i18n::tr("files-no-games")};
                                    return facts::ErrorLine{describe::malformed(m)};
                                  },
                              },
                              e.error);
          },
      },
      r.error());
}

// Null means unread or out of date: size and modification time must both equal those stored. The
// pointer leads into the slot, so a later insert for the same path changes what it shows.
const EntryFacts* FactsCache::get(const BrowserEntry& entry) const {
  auto it = slots_.find(entry.path.native());
  if (it == slots_.end() || it->second.size != entry.size || it->second.modified != entry.modified)
    return nullptr;
  return &it->second.facts;
}

void FactsCache::insert(const std::filesystem::path& path, std::uint64_t size,
                        std::optional<std::int64_t> modified, EntryFacts f) {
  slots_.insert_or_assign(path.native(), Slot{size, modified, std::move(f)});
  // Raised on every insert, even when the facts are equal, because visible compares only this
  // number to learn that fact-based order or search results may have changed.
  ++generation_;
}

// Swaps the whole waiting list in one locked step, so a reader never pops from a mixture of old
// and new entries.
void ReadQueue::replace(std::vector<BrowserEntry> entries) {
  std::lock_guard g(mutex_);
  queue_.assign(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
}

void ReadQueue::push(BrowserEntry entry) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(entry));
}

// The entry leaves the queue under the lock, so two readers cannot receive the same queued item.
// None means empty at this moment; the call does not wait.
std::optional<BrowserEntry> ReadQueue::pop() {
  std::lock_guard g(mutex_);
  if (queue_.empty()) return std::nullopt;
  auto e = std::move(queue_.front());
  queue_.pop_front();
  return e;
}

void ReadQueue::promote(const std::vector<std::filesystem::path>& paths) {
  std::lock_guard g(mutex_);
  // Walks backwards because each hit goes to the front, which leaves the paths in their given
  // order. With queue a, b, c, d and paths c, d, moving d gives d, a, b, c, and moving c gives c,
  // d, a, b.
  for (auto p = paths.rbegin(); p != paths.rend(); ++p) {
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const BrowserEntry& e) { return e.path.native() == p->native(); });
    // A path no longer queued was already taken or dropped, and the front entry needs no move.
    if (it == queue_.end() || it == queue_.begin()) continue;
    auto e = std::move(*it);
    queue_.erase(it);
    queue_.push_front(std::move(e));
  }
}

std::size_t ReadQueue::size() const {
  std::lock_guard g(mutex_);
  return queue_.size();
}

void ReadQueue::clear() {
  std::lock_guard g(mutex_);
  queue_.clear();
}

// Worker loop that ends when the queue is empty or when current no longer equals token. The token
// is tested between files, so a file already being read is finished and still posted; post must
// cope with a result that arrives after the change.
void read_entries(PickerKind kind, ReadQueue& queue, std::uint64_t token,
                  const std::atomic<std::uint64_t>& current,
                  const std::function<void(const BrowserEntry&, EntryFacts)>& post) {
  while (current.load() == token) {
    auto entry = queue.pop();
    if (!entry) return;
    std::optional<EntryFacts> f;
    // A reader that throws costs one file its details, not the rest of the queue: the exception
    // becomes an ErrorLine and the loop goes on.
    try {
      f = read_facts(kind, *entry);
    } catch (const std::exception&) {
      f = facts::ErrorLine{i18n::tr("files-preview-unreadable")};
    }
    if (f) post(*entry, std::move(*f));
  }
}

// Moves the unread files on screen to the head of the queue, in screen order. Files already popped
// or never queued are unaffected, since promote adds nothing.
void prioritise_visible(ReadQueue& queue, const FactsCache& cache,
                        const std::vector<BrowserEntry>& in_view) {
  std::vector<std::filesystem::path> unread;
  for (const auto& e : in_view) {
    if (!e.folder && !cache.get(e)) unread.push_back(e.path);
  }
  if (!unread.empty()) queue.promote(unread);
}

// ---- sort keys ----------------------------------------------------------------------------------

namespace {
// Indexed by the numeric value of SortKey, so the order must follow the enumerators. A new key
// also needs the array size and the loops that count to 8 changed.
constexpr std::string_view SORT_NAMES[8] = {"Name",   "Size", "Black",   "White",
                                            "Result", "Date", "Network", "Modified"};
}

std::string_view sort_key_name(SortKey key) { return SORT_NAMES[static_cast<std::size_t>(key)]; }

std::optional<SortKey> sort_key_from_name(std::string_view name) {
  for (std::size_t i = 0; i < 8; ++i) {
    if (SORT_NAMES[i] == name) return static_cast<SortKey>(i);
  }
  return std::nullopt;
}

std::expected<SortKey, Error> sort_key_from_json(const nlohmann::json& value) {
  std::string name;
  if (value.is_string()) {
    name = value.get<std::string>();
  } else if (value.is_object() && value.size() == 1 && value.begin().value().is_null()) {
    name = value.begin().key();
  } else {
    return std::unexpected(malformed("invalid type: expected enum SortKey"));
  }
  // The match is exact, including case: "size" is refused with a message that lists the accepted
  // names.
  if (auto k = sort_key_from_name(name)) return *k;
  std::string message = "unknown variant `";
  message.append(name).append("`, expected one of ");
  for (std::size_t i = 0; i < 8; ++i) {
    if (i) message.append(", ");
    message.append("`").append(SORT_NAMES[i]).append("`");
  }
  return std::unexpected(malformed(std::move(message)));
}

// Gathers what compare_sort_keys needs for one entry, so facts are looked up once per entry and
// not once per comparison. A value left as monostate means the key is unknown for this entry, for
// instance because its facts are not read yet.
SortKeyValue sort_key_of(const BrowserEntry& e, SortKey key, const FactsCache& cache) {
  SortKeyValue v{e.folder, text::lower(e.name), e.name, std::monostate{}};
  const bool from_facts = key == SortKey::Black || key == SortKey::White ||
                          key == SortKey::Result || key == SortKey::Date || key == SortKey::Network;
  const EntryFacts* f = from_facts ? cache.get(e) : nullptr;
  const auto* record = f ? std::get_if<facts::Record>(f) : nullptr;
  auto text_of = [&](const std::optional<std::string>& t) {
    if (t) v.value = text::lower(*t);
  };
  switch (key) {
    case SortKey::Name:
      // A flag in place of a value avoids a second copy of lower_name; compare_sort_keys treats it
      // as text.
      v.by_name = true;
      break;
    case SortKey::Size:
      v.value = e.size;
      break;
    case SortKey::Black:
      if (record) text_of(record->summary.black);
      break;
    case SortKey::White:
      if (record) text_of(record->summary.white);
      break;
    case SortKey::Result:
      if (record) text_of(record->summary.result);
      break;
    case SortKey::Date:
      if (record && record->summary.date) {
        // A date that does not parse is kept as lowered text, so it still sorts among the files
        // that have a value.
        if (auto d = SgfDate::parse(*record->summary.date))
          v.value = *d;
        else
          v.value = text::lower(*record->summary.date);
      }
      break;
    case SortKey::Network:
      if (const auto* m = f ? std::get_if<facts::Model>(f) : nullptr) {
        // Blocks fill the high 32 bits and so outweigh channels, provided channels fits in the low
        // 32. 20 blocks with 256 channels give 20 * 2^32 + 256, which ranks above 15 blocks with
        // 512 channels.
        v.value = (static_cast<std::uint64_t>(m->blocks) << 32) | m->channels;
      }
      break;
    case SortKey::Modified:
      // A time before 1970 is negative and would turn into a huge unsigned number, so it counts as
      // no value.
      if (e.modified && *e.modified >= 0) v.value = static_cast<std::uint64_t>(*e.modified);
      break;
  }
  return v;
}

// Returns -1, 0 or 1. Only the comparison of two present values obeys ascending; folders first,
// missing values last and the name tie-break hold in both directions.
int compare_sort_keys(const SortKeyValue& a, const SortKeyValue& b, bool ascending) {
  auto tie = [&] {
    if (auto c = a.lower_name.compare(b.lower_name); c != 0) return c < 0 ? -1 : 1;
    auto c = a.name.compare(b.name);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  };
  if (a.folder || b.folder) {
    if (a.folder != b.folder) return a.folder ? -1 : 1;
    return tie();
  }
  constexpr std::size_t TEXT = 3;  // the index of std::string in the value
  auto index = [&](const SortKeyValue& v) { return v.by_name ? TEXT : v.value.index(); };
  auto text_of = [](const SortKeyValue& v) -> const std::string& {
    return v.by_name ? v.lower_name : std::get<std::string>(v.value);
  };
  bool ha = index(a) != 0, hb = index(b) != 0;
  if (ha != hb) return ha ? -1 : 1;
  if (!ha) return tie();
  int c = 0;
  // Under one key this arises for Date alone, where one entry holds a parsed date and the other
  // plain text. The alternative's index then decides, which keeps the two groups apart.
  if (index(a) != index(b)) {
    c = index(a) < index(b) ? -1 : 1;
  } else if (index(a) == TEXT) {
    auto r = text_of(a).compare(text_of(b));
    c = r < 0 ? -1 : r > 0 ? 1 : 0;
  } else if (auto* x = std::get_if<std::uint64_t>(&a.value)) {
    auto y = std::get<std::uint64_t>(b.value);
    c = *x < y ? -1 : *x > y ? 1 : 0;
  } else if (auto* d = std::get_if<SgfDate>(&a.value)) {
    auto o = *d <=> std::get<SgfDate>(b.value);
    c = o < 0 ? -1 : o > 0 ? 1 : 0;
  }
  // The sign flips before the tie-break, so files of equal size still run from A to Z when sizes
  // are descending.
  if (c != 0) return ascending ? c : -c;
  return tie();
}

// ---- browser ------------------------------------------------------------------------------------

bool passes_filters(const BrowserModel& b, const BrowserEntry& e) {
  if (e.folder) return true;
  if (b.purpose == PickerKind::Executable && b.katago_only) {
    return text::lower(e.name).find("katago") != std::string::npos;
  }
  if (b.purpose == PickerKind::Record) {
    static constexpr std::string_view SGF[] = {"sgf"}, GIB[] = {"gib"}, NGF[] = {"ngf"},
                                      UGF[] = {"ugf", "ugi"};
    switch (b.format) {
      // Off keeps to the record extensions, while Any lets everything through, including other
      // files that a listing made with all_files contains.
      case FormatFilter::Off:
        return is_record_path(e.path);
      case FormatFilter::Sgf:
        return extension_is_one_of(e.path, SGF);
      case FormatFilter::Gib:
        return extension_is_one_of(e.path, GIB);
      case FormatFilter::Ngf:
        return extension_is_one_of(e.path, NGF);
      case FormatFilter::Ugf:
        return extension_is_one_of(e.path, UGF);
      case FormatFilter::Any:
        return true;
    }
  }
  return true;
}

// Every word must occur somewhere, but not all in the same field: "final ann" finds final.sgf with
// Ann as Black. The words must already be lower case. Without facts only the file name is
// searched, so an unread game can start to match later.
bool matches_search(const std::vector<std::string>& words, const BrowserEntry& e,
                    const EntryFacts* f) {
  if (words.empty()) return true;
  auto name = text::lower(e.name);
  std::string black, white;
  if (!e.folder && f) {
    if (const auto* r = std::get_if<facts::Record>(f)) {
      if (r->summary.black) black = text::lower(*r->summary.black);
      if (r->summary.white) white = text::lower(*r->summary.white);
    }
  }
  for (const auto& w : words) {
    if (name.find(w) == std::string::npos && black.find(w) == std::string::npos &&
        white.find(w) == std::string::npos)
      return false;
  }
  return true;
}

const std::vector<BrowserEntry>& BrowserModel::visible(const FactsCache& cache) {
  auto lowered = text::lower(search);
  auto words = text::words(lowered);
  // False only when there is no search and the sort uses data the entry itself carries. Newly read
  // facts then cannot alter the list, and the generation is ignored.
  bool needs = !(words.empty() &&
                 (sort == SortKey::Name || sort == SortKey::Size || sort == SortKey::Modified));
  // The listing is not among the things compared, which is why apply_listing calls drop_visible
  // whenever it replaces it.
  bool holds = memo_ && memo_->katago_only == katago_only && memo_->format == format &&
               memo_->ascending == ascending && memo_->sort == sort && memo_->search == lowered &&
               memo_->needs_facts == needs && (!needs || memo_->generation == cache.generation());
  if (!holds) {
    std::vector<BrowserEntry> list;
    if (auto* l = std::get_if<listing::Loaded>(&listing)) {
      // Sorts keys with pointers into the loaded entries and copies the entries once, at the end.
      // The pointers hold because the listing is not changed in between.
      std::vector<std::pair<SortKeyValue, const BrowserEntry*>> keyed;
      keyed.reserve(l->entries.size());
      for (const auto& e : l->entries) {
        if (!passes_filters(*this, e)) continue;
        if (!words.empty() && !matches_search(words, e, cache.get(e))) continue;
        keyed.emplace_back(sort_key_of(e, sort, cache), &e);
      }
      std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& x, const auto& y) {
        return compare_sort_keys(x.first, y.first, ascending) < 0;
      });
      list.reserve(keyed.size());
      for (auto& [k, e] : keyed) list.push_back(*e);
    }
    memo_ = Memo{katago_only, format, ascending,          sort,
                 lowered,     needs,  cache.generation(), std::move(list)};
    ++memo_rebuilds_;
  }
  if (std::holds_alternative<listing::Loaded>(listing) && selection) {
    // A selection that a filter or search has hidden is cleared, so no action can fall on a file
    // that is not shown. While no listing is loaded the selection is left alone.
    bool there = std::any_of(memo_->entries.begin(), memo_->entries.end(),
                             [&](const BrowserEntry& e) { return e.path == *selection; });
    if (!there) selection.reset();
  }
  return memo_->entries;
}

const std::vector<BrowserEntry>& BrowserModel::last_visible() const {
  // A static empty list gives the returned reference something lasting to refer to before the
  // first call of visible.
  static const std::vector<BrowserEntry> none;
  return memo_ ? memo_->entries : none;
}

// Installs a finished listing and returns true when files wait to be read, so the caller knows
// that there is work for read_entries.
bool apply_listing(BrowserModel& b, std::uint64_t token,
                   std::expected<std::vector<BrowserEntry>, ListingError> result,
                   const FactsCache& cache) {
  // A result for an earlier request carries an old token and is dropped before it can touch the
  // model.
  if (token != b.listing_token) return false;
  if (!result) {
    b.listing = listing::Failed{std::move(result.error())};
    b.drop_visible();
    return false;
  }
  b.selection.reset();
  b.listing = listing::Loaded{std::move(*result)};
  b.drop_visible();
  // Both wishes are used up by the first successful listing, and reveal wins if both are set. A
  // failed listing returns earlier and leaves them for the next one.
  auto reveal = std::exchange(b.reveal_path, std::nullopt);
  auto reselect = std::exchange(b.reselect_path, std::nullopt);
  const auto& entries = std::get<listing::Loaded>(b.listing).entries;
  if (reveal) {
    for (const auto& e : entries) {
      if (e.path == *reveal) {
        b.selection = e.path;
        b.reveal_request = true;
        break;
      }
    }
  } else if (reselect) {
    auto words = text::words(text::lower(b.search));
    for (const auto& e : entries) {
      if (e.path == *reselect) {
        // Reselects only what the filters and search would show, whereas a reveal is set unchecked
        // and left for visible to clear if hidden.
        if (passes_filters(b, e) && matches_search(words, e, cache.get(e))) b.selection = e.path;
        break;
      }
    }
  }
  if (b.purpose == PickerKind::Executable) return false;
  std::vector<BrowserEntry> unread;
  for (const auto& e : entries) {
    if (!e.folder && !cache.get(e)) unread.push_back(e);
  }
  // Replaces the queue even when nothing is unread, so that entries of the previous folder do not
  // linger.
  b.queue->replace(std::move(unread));
  return b.queue->size() > 0;
}

void type_ahead(BrowserModel& b, const std::vector<BrowserEntry>& visible, std::string_view typed,
                double time) {
  if (typed.empty()) return;
  // Letters join into one prefix unless more than 1.0 has passed since the last: "a" at 5.0 and
  // "b" at 5.4 look for "ab", but "b" at 6.5 starts afresh. Time is noted even when nothing
  // matches, and the selection then stays as it was.
  if (time - b.last_type_ahead > 1.0) b.type_ahead.clear();
  b.last_type_ahead = time;
  b.type_ahead += text::lower(typed);
  for (const auto& e : visible) {
    if (text::lower(e.name).starts_with(b.type_ahead)) {
      b.selection = e.path;
      b.reveal_request = true;
      return;
    }
  }
}

}  // namespace tavro::app::files
