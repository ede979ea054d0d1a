/*
 * Keeps the followed players, their game lists and the gaps in those lists in memory, mirrored in
 * JSON files under one root folder; single game records live on disk only. Loading reads
 * sources.json first, because its entries decide which games.json files are opened and which gaps
 * count. Lists start packed and are unpacked on the first full access or change. Changes to
 * sources, lists and gaps write the file first and adopt the new value in memory only afterwards,
 * so a failed write leaves that part as it was. An empty optional error means success or nothing
 * to do.
 */
#include "servers/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <unordered_set>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/log.h"
#include "servers/cache_json.h"
#include "servers/json_strict.h"
#include "servers/packed_store.h"

namespace tavro::servers {

namespace fs = std::filesystem;

namespace {

// Returned by reference from games() for an unknown source, so it has to outlive every call.
const std::vector<GameSummary> NO_GAMES;
constexpr std::uintmax_t MAX_CACHE_FILE = 256u * 1024 * 1024;
// From this many bytes of game lists on, the load reads into memory advised for huge pages.
constexpr std::uintmax_t HUGE_CACHE = 4u * 1024 * 1024;

// The whole file into `bytes` (its buffer reused); false when it is not a regular file, is larger
// than the cache ever writes, or cannot be read (a pipe is never waited for).
template <class Bytes>
bool read_file_into(const fs::path& path, Bytes& bytes) {
  return base::fileio::read_file_into(path, base::fileio::ReadOptions{.limit = MAX_CACHE_FILE},
                                      bytes)
      .has_value();
}

std::optional<std::string> read_file(const fs::path& path) {
  auto bytes = base::fileio::read_file(path, MAX_CACHE_FILE);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// Moves a damaged file aside as "<name>.bad"; an earlier damaged copy is kept under a number.
void quarantine(const fs::path& path) {
  // The newest damaged copy gets the plain ".bad" name. If games.json.bad exists, it first moves
  // to the lowest free number, games.json.bad.2 up to games.json.bad.9. With all eight taken the
  // loop moves nothing, and the last rename replaces the existing ".bad".
  fs::path bad = path;
  bad += ".bad";
  std::error_code ec;
  if (fs::exists(bad, ec)) {
    for (int n = 2; n < 10; ++n) {
      fs::path numbered = bad;
      numbered += fmt::format(".{}", n);
      if (!fs::exists(numbered, ec)) {
        fs::rename(bad, numbered, ec);
        break;
      }
    }
  }
  fs::rename(path, bad, ec);
  base::log::warn("servers", "a damaged cache file was moved aside", {{"file", bad.string()}});
}

// An IoError without a system code would yield a zero code, which tests as "no error"; io_error
// stands in so that callers see a failure.
std::error_code code_of(const base::IoError& e) {
  return e.code ? e.code : std::make_error_code(std::errc::io_error);
}

// The map's key is a pair, which a JSON object cannot use as a name, so each gap becomes an array
// element carrying its own server and id. Map order keeps the output the same for equal gaps.
std::string gaps_text(const std::map<SourceKey, Gap>& gaps) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& [key, gap] : gaps) {
    out.push_back({{"server", std::string(to_string(key.first))},
                   {"id", key.second},
                   {"cursor", gap.cursor},
                   {"above", gap.above}});
  }
  return out.dump(2);
}

// Reads leniently: a text that is not a JSON array gives no gaps, and an element lacking one of
// the four strings or naming an unknown server is skipped while the others are kept. For a
// repeated server and id the last element wins.
std::map<SourceKey, Gap> read_gaps(std::string_view text) {
  std::map<SourceKey, Gap> gaps;
  auto doc = json_detail::parse(text);
  if (!doc || !doc->is_array()) return gaps;
  for (const auto& item : *doc) {
    auto get = [&](const char* name) -> std::optional<std::string> {
      if (!item.is_object() || !item.contains(name) || !item[name].is_string()) return std::nullopt;
      return item[name].get<std::string>();
    };
    auto server = get("server");
    auto id = get("id");
    auto cursor = get("cursor");
    auto above = get("above");
    auto kind = server ? server_kind_from(*server) : std::nullopt;
    if (kind && id && cursor && above) gaps[{*kind, *id}] = Gap{*cursor, *above};
  }
  return gaps;
}

}  // namespace

// Makes an id usable as one path component: "a/b.c" becomes "a%2Fb%2Ec". Separators and dots are
// escaped, so an id cannot lead to another folder, and "%" itself becomes "%25", so two different
// ids never give the same text.
std::string ServerCache::escape_id(std::string_view id) {
  std::string out;
  out.reserve(id.size());
  for (char ch : id) {
    // Formatting needs the byte as 0 to 255; a plain char may be negative for the bytes of
    // non-ASCII text, where C3 must give "%C3".
    auto c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
        c == '_') {
      out.push_back(ch);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

fs::path ServerCache::source_dir(ServerKind kind, std::string_view id) const {
  return root_ / fmt::format("{}-{}", to_string(kind), escape_id(id));
}

fs::path ServerCache::record_path(ServerKind kind, std::string_view id,
                                  std::string_view game_id) const {
  return source_dir(kind, id) / "records" / (escape_id(game_id) + ".sgf");
}

// Works in four steps: sources, game lists on several threads, damaged files moved aside, gaps. A
// missing file only means an empty part; an exception caught while reading lists is thrown again
// here after every thread has been joined.
ServerCache ServerCache::load(const fs::path& root, unsigned readers) {
  ServerCache cache;
  cache.root_ = root;
  auto path = root / "sources.json";
  if (auto bytes = read_file(path)) {
    auto list = read_sources(*bytes);
    if (list) {
      // One source per server and id: a repeated pair keeps its first record.
      std::set<SourceKey> seen;
      for (auto& s : *list)
        if (seen.insert({s.player.server, s.player.id}).second)
          cache.sources_.push_back(std::move(s));
    } else {
      base::log::warn("servers", "the list of followed players could not be read",
                      {{"error", to_string(list.error())}});
      // Moved aside before anything is saved, because the next write of the sources would replace
      // the damaged file.
      quarantine(path);
    }
  }

  // Each source's list is read on its own; with many sources the files are shared out among a few
  // threads, each taking the next unread file. Damaged files are moved aside afterwards, in list
  // order, on this thread.
  struct Slot {
    fs::path path;
    PackedList games;
    // Set only when the text was read but did not parse. A file that is missing or cannot be read
    // leaves the slot with an empty list and is not moved.
    bool damaged = false;
  };
  // Slot i belongs to source i. Threads write only to slots whose index they drew, and the vector
  // is not resized, so the slots need no lock.
  std::vector<Slot> slots(cache.sources_.size());
  std::uintmax_t total = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& p = cache.sources_[i].player;
    slots[i].path = cache.source_dir(p.server, p.id) / "games.json";
    // The sizes only choose the kind of memory; a file that is missing or not regular adds
    // nothing.
    struct stat st {};
    if (::stat(slots[i].path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      total += static_cast<std::uintmax_t>(st.st_size);
  }
  // A large cache is read into memory advised for huge pages (a small one would waste most of one).
  bool huge = total >= HUGE_CACHE;
  // Each post-increment hands out an index once, so no two threads read the same file, and a
  // thread that gets a large file does not hold up the rest.
  std::atomic<std::size_t> next{0};
  std::mutex failure_mutex;
  std::exception_ptr failure;
  auto work = [&] {
    try {
      // Kept from file to file: the text as read and the list as parsed; each list is then copied
      // next to the others read by this thread.
      packed::Buffer<char> bytes(huge);
      packed::Scratch scratch{packed::Buffer<PackedGame>(huge), packed::Buffer<char>(huge)};
      packed::Arena arena(huge);
      for (std::size_t i = next++; i < slots.size(); i = next++) {
        if (!read_file_into(slots[i].path, bytes)) continue;
        // The scratch still holds the list of the previous file, which would otherwise mix with
        // this one.
        scratch.clear();
        if (auto e = cache_json::read_games_packed(std::string_view(bytes.data(), bytes.size()),
                                                   scratch)) {
          slots[i].damaged = true;
          continue;
        }
        slots[i].games = arena.place(scratch);
      }
    } catch (...) {
      // Out of memory, most likely: handed to the caller as a load on one thread would.
      std::lock_guard lock(failure_mutex);
      // Only the first failure is kept. An exception leaving a thread's function would end the
      // whole program, hence the catch around all the work.
      if (!failure) failure = std::current_exception();
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
  // reader. A count given by the caller is not clamped.
  if (readers == 0) readers = std::clamp(std::thread::hardware_concurrency(), 1u, MAX_READERS);
  // Counts this thread too and allows one reader per two files: 8 readers and 5 files give min(8,
  // 2) = 2, so the loop below, starting at 1, adds one thread. With fewer than four files this
  // thread reads alone.
  auto helpers = std::min<std::size_t>(readers, slots.size() / 2);
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < helpers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the files left are read here
    }
  }
  work();  // never throws: failures are kept in `failure`
  // The threads use locals of this function by reference, and destroying a joinable thread ends
  // the program, so the joins come before the rethrow.
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);

  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& p = cache.sources_[i].player;
    if (slots[i].damaged) quarantine(slots[i].path);
    // Every source gets an entry, with an empty list when its file gave none.
    cache.games_[{p.server, p.id}].packed = std::move(slots[i].games);
  }
  if (auto bytes = read_file(root / "gaps.json")) {
    // A gap counts only while its source is followed; one left over in the file from a removed
    // source is ignored.
    for (auto& [key, gap] : read_gaps(*bytes))
      if (cache.source(key.first, key.second) != nullptr) cache.gaps_[key] = gap;
  }
  return cache;
}

std::vector<Source>::const_iterator ServerCache::find(ServerKind kind, std::string_view id) const {
  for (auto it = sources_.begin(); it != sources_.end(); ++it)
    if (it->player.server == kind && it->player.id == id) return it;
  return sources_.end();
}

// The pointer refers into sources_ and becomes invalid when that list is replaced, so the methods
// that change a source work on a copy of it.
const Source* ServerCache::source(ServerKind kind, std::string_view id) const {
  auto it = find(kind, id);
  return it == sources_.end() ? nullptr : &*it;
}

// Unpacks at most once; `built` makes later calls return the stored list. The packed form stays,
// since reading alone does not make the two differ. games() is const, yet its first call for a
// source changes the entry here.
const std::vector<GameSummary>& ServerCache::records(Games& games) {
  if (!games.built && games.packed.count > 0) games.full = GameList(games.packed).summaries();
  games.built = true;
  return games.full;
}

// For callers about to change the list. The packed form is dropped because game_list() prefers it
// while it holds games, and would go on showing the list from before the change.
std::vector<GameSummary>& ServerCache::records_of(ServerKind kind, std::string_view id) {
  Games& games = games_[{kind, std::string(id)}];
  records(games);
  games.packed = PackedList{};
  return games.full;
}

// Reads the packed form when there is one, so looking through a list does not unpack it.
GameList ServerCache::game_list(ServerKind kind, std::string_view id) const {
  auto it = games_.find({kind, std::string(id)});
  if (it == games_.end()) return GameList(NO_GAMES);
  const Games& g = it->second;
  if (g.packed.count > 0) return GameList(g.packed);
  return GameList(g.full);
}

const std::vector<GameSummary>& ServerCache::games(ServerKind kind, std::string_view id) const {
  auto it = games_.find({kind, std::string(id)});
  return it == games_.end() ? NO_GAMES : records(it->second);
}

std::optional<Gap> ServerCache::gap(ServerKind kind, std::string_view id) const {
  auto it = gaps_.find({kind, std::string(id)});
  if (it == gaps_.end()) return std::nullopt;
  return it->second;
}

// Lists run from newest to oldest, so the index of the seen game is the number of games in front
// of it: with g9, g8, g7 and g7 seen, the result is 2. Without a seen game, or when it is not in
// the list, the count is 0.
std::size_t ServerCache::new_count(ServerKind kind, std::string_view id) const {
  const Source* s = source(kind, id);
  if (s == nullptr || !s->seen) return 0;
  auto list = game_list(kind, id);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].id() == *s->seen) return i;
  return 0;
}

std::optional<std::error_code> ServerCache::write_atomic(const fs::path& path,
                                                         std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) return ec;
  }
  auto r = base::write_atomically(path, bytes);
  if (!r) return code_of(r.error());
  return std::nullopt;
}

std::optional<std::error_code> ServerCache::write_sources(const std::vector<Source>& list) const {
  return write_atomic(root_ / "sources.json", servers::write_sources(list));
}

std::optional<std::error_code> ServerCache::write_games(
    ServerKind kind, std::string_view id, const std::vector<GameSummary>& list) const {
  return write_atomic(source_dir(kind, id) / "games.json", servers::write_games(list));
}

// No gaps means no file. Removing a file that does not exist is not an error for fs::remove, so
// repeating this succeeds.
std::optional<std::error_code> ServerCache::write_gaps(const std::map<SourceKey, Gap>& gaps) const {
  auto path = root_ / "gaps.json";
  if (gaps.empty()) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) return ec;
    return std::nullopt;
  }
  return write_atomic(path, gaps_text(gaps));
}

// Adding a followed player again changes nothing and gives no error, which keeps the existing
// name, progress and games.
std::optional<std::error_code> ServerCache::add_source(const PlayerRef& player) {
  if (source(player.server, player.id) != nullptr) return std::nullopt;
  auto list = sources_;
  list.push_back(Source{player, std::nullopt, std::nullopt, std::nullopt, false});
  if (auto e = write_sources(list)) return e;
  sources_ = std::move(list);
  games_[{player.server, player.id}] = Games{};
  return std::nullopt;
}

std::optional<std::error_code> ServerCache::remove_source(ServerKind kind, std::string_view id) {
  auto list = sources_;
  std::erase_if(list,
                [&](const Source& s) { return s.player.server == kind && s.player.id == id; });
  // Written before anything is deleted: if this fails, the source stays followed with its games,
  // gap and folder intact.
  if (auto e = write_sources(list)) return e;
  sources_ = std::move(list);
  SourceKey key{kind, std::string(id)};
  games_.erase(key);
  if (gaps_.contains(key)) {
    auto gaps = gaps_;
    gaps.erase(key);
    // An empty result is the success case, so the reduced map is adopted only when the write went
    // through.
    if (!write_gaps(gaps)) gaps_ = std::move(gaps);
  }
  std::error_code ec;
  fs::remove_all(source_dir(kind, id), ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return ec;
  return std::nullopt;
}

std::optional<std::error_code> ServerCache::replace_source(ServerKind kind, std::string_view id,
                                                           Source replacement) {
  auto it = find(kind, id);
  if (it == sources_.end()) return std::nullopt;
  auto list = sources_;
  // The iterator belongs to sources_, not to the copy, so its position is carried over as an
  // index.
  list[static_cast<std::size_t>(it - sources_.begin())] = std::move(replacement);
  if (auto e = write_sources(list)) return e;
  sources_ = std::move(list);
  return std::nullopt;
}

// Marks the front game, the newest, as seen, after which new_count() gives 0. An empty list clears
// the mark.
std::optional<std::error_code> ServerCache::mark_seen(ServerKind kind, std::string_view id) {
  const Source* s = source(kind, id);
  if (s == nullptr) return std::nullopt;
  Source copy = *s;
  auto list = game_list(kind, id);
  copy.seen = list.empty() ? std::nullopt : std::optional<std::string>(list.front().id());
  return replace_source(kind, id, std::move(copy));
}

std::optional<std::error_code> ServerCache::set_player_name(ServerKind kind, std::string_view id,
                                                            std::string name) {
  const Source* s = source(kind, id);
  if (s == nullptr) return std::nullopt;
  Source copy = *s;
  copy.player.name = std::move(name);
  return replace_source(kind, id, std::move(copy));
}

std::optional<std::error_code> ServerCache::set_older(ServerKind kind, std::string_view id,
                                                      std::optional<std::string> cursor) {
  const Source* s = source(kind, id);
  if (s == nullptr) return std::nullopt;
  Source copy = *s;
  // No cursor means there is no older page left to fetch, so the two fields are set together.
  copy.complete = !cursor.has_value();
  copy.older = std::move(cursor);
  return replace_source(kind, id, std::move(copy));
}

std::optional<std::error_code> ServerCache::store_record(ServerKind kind, std::string_view id,
                                                         std::string_view game_id,
                                                         std::string_view bytes) {
  // Without this check, a record arriving after its source was removed would create the source's
  // folder again.
  if (source(kind, id) == nullptr) return std::nullopt;
  return write_atomic(record_path(kind, id, game_id), bytes);
}

std::optional<std::string> ServerCache::record_for(ServerKind kind, std::string_view id,
                                                   std::string_view game_id) const {
  return read_file(record_path(kind, id, game_id));
}

std::optional<std::error_code> ServerCache::remove_record(ServerKind kind, std::string_view id,
                                                          std::string_view game_id) {
  std::error_code ec;
  fs::remove(record_path(kind, id, game_id), ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return ec;
  return std::nullopt;
}

// Returns the page's games that are not cached, in page order and without repeats: page c, b, b, a
// with a cached gives c, b. The sets hold views into both arguments and are gone before either can
// change; the result holds copies.
std::vector<GameSummary> ServerCache::new_games(const std::vector<GameSummary>& page,
                                                const std::vector<GameSummary>& cached) {
  // A page is short and the cached list long: look the cached ids up among the page's, rather
  // than building a set of every cached id for each page.
  std::unordered_set<std::string_view> wanted;
  wanted.reserve(page.size());
  for (const auto& g : page) wanted.insert(g.id);
  std::unordered_set<std::string_view> known;
  for (const auto& g : cached)
    if (wanted.contains(g.id)) known.insert(g.id);
  std::vector<GameSummary> out;
  for (const auto& g : page)
    if (known.insert(g.id).second) out.push_back(g);
  return out;
}

// Puts a page of recent games in front of the list: g5, g4, g3 merged into g3, g2 gives g5, g4,
// g3, g2. The time of the refresh is stored even when the page brings nothing new.
std::optional<std::error_code> ServerCache::merge_page(ServerKind kind, std::string_view id,
                                                       const std::vector<GameSummary>& games,
                                                       std::int64_t now) {
  const Source* s = source(kind, id);
  if (s == nullptr) return std::nullopt;
  auto& cached = records_of(kind, id);
  auto added = new_games(games, cached);
  // The file is written from the new games and the cached list as they are; only once it is
  // written are the new games put in front of the list.
  if (auto e =
          write_atomic(source_dir(kind, id) / "games.json", servers::write_games(added, cached)))
    return e;
  Source copy = *s;
  copy.last_refreshed = now;
  const std::string* top = !added.empty()    ? &added.front().id
                           : !cached.empty() ? &cached.front().id
                                             : nullptr;
  // The first games fetched for a source count as seen, so following a player does not report the
  // whole page as new. The id has to be copied before the insert below, which moves from `added`
  // and may reallocate `cached`, leaving `top` unusable.
  if (!copy.seen && top != nullptr) copy.seen = *top;
  cached.insert(cached.begin(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  // If this write fails, the games are already merged in file and memory; repeating the call finds
  // them known and adds none twice.
  return replace_source(kind, id, std::move(copy));
}

// The counterpart of merge_page() for going back in time: new games go to the end of the list, and
// the page's cursor tells where to continue. A page without one completes the source.
std::optional<std::error_code> ServerCache::merge_older(ServerKind kind, std::string_view id,
                                                        const GamePage& page) {
  const Source* s = source(kind, id);
  if (s == nullptr) return std::nullopt;
  auto& cached = records_of(kind, id);
  auto added = new_games(page.games, cached);
  if (auto e =
          write_atomic(source_dir(kind, id) / "games.json", servers::write_games(cached, added)))
    return e;
  Source copy = *s;
  copy.older = page.next;
  copy.complete = !page.next.has_value();
  cached.insert(cached.end(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  return replace_source(kind, id, std::move(copy));
}

std::optional<std::error_code> ServerCache::set_gap(ServerKind kind, std::string_view id,
                                                    std::optional<Gap> gap) {
  if (source(kind, id) == nullptr) return std::nullopt;
  auto gaps = gaps_;
  SourceKey key{kind, std::string(id)};
  if (gap) {
    gaps[key] = *gap;
  } else {
    gaps.erase(key);
  }
  // Skips the disk when the gap is already as wanted, including the removal of one that does not
  // exist.
  if (gaps == gaps_) return std::nullopt;
  if (auto e = write_gaps(gaps)) return e;
  gaps_ = std::move(gaps);
  return std::nullopt;
}

// Puts fetched games directly in front of the game named by the gap's `above`: with g9, g8, g3
// cached and `above` g3, the games g7, g6 give g9, g8, g7, g6, g3. When that game is not in the
// list, they go to the end. Without a recorded gap nothing happens.
std::optional<std::error_code> ServerCache::fill_gap(ServerKind kind, std::string_view id,
                                                     const std::vector<GameSummary>& games,
                                                     std::optional<Gap> rest) {
  auto current = gap(kind, id);
  if (source(kind, id) == nullptr || !current) return std::nullopt;
  const auto& cached = records_of(kind, id);
  auto added = new_games(games, cached);
  if (!added.empty()) {
    // Merged in a copy, so a failed write leaves the list in memory matching the file.
    auto merged = cached;
    auto at = std::find_if(merged.begin(), merged.end(),
                           [&](const GameSummary& g) { return g.id == current->above; });
    merged.insert(at, added.begin(), added.end());
    if (auto e = write_games(kind, id, merged)) return e;
    records_of(kind, id) = std::move(merged);
  }
  // Done last, so the gap stays on record until its games are written. An empty `rest` closes it;
  // otherwise `rest` replaces it for the next fetch.
  return set_gap(kind, id, std::move(rest));
}

}  // namespace tavro::servers
