#pragma once
// servers/cache.h: the followed players (sources), each one's list of games and the records of
// games that were opened, kept under the data folder's "servers" folder. Used on the interface
// thread only; every change is written first and takes effect in memory only once written.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "servers/game_list.h"
#include "servers/records.h"

namespace tavro::servers {

using SourceKey = std::pair<ServerKind, std::string>;

// Where a refresh that stopped before reaching the cached games left off: the list cursor of the
// first page not read, and the id of the cached game the missing games go above.
struct Gap {
  std::string cursor;
  std::string above;
  bool operator==(const Gap&) const = default;
};

class ServerCache {
 public:
  // Reads the files under `root`; never fails (damaged files are moved aside as "<name>.bad").
  // The players' game lists are read by up to `readers` threads at once (0: one per core, at most
  // MAX_READERS) and kept packed until they change. Touches nothing but the files, so it may run
  // on any thread: a cache of a hundred players with thousands of games each takes a moment, so
  // load it off the interface thread and hand the result over.
  static constexpr unsigned MAX_READERS = 8;
  static ServerCache load(const std::filesystem::path& root, unsigned readers = 0);

  const std::filesystem::path& root() const { return root_; }
  const std::vector<Source>& sources() const { return sources_; }
  const Source* source(ServerKind kind, std::string_view id) const;
  // A player's games, newest first, read in place (see GameList for how long the view lasts).
  GameList game_list(ServerKind kind, std::string_view id) const;
  // The same games as records. A list still packed as it was read is turned into records on the
  // first call (and stays so), which for thousands of games takes a while and several times the
  // memory: game_list() reads the same without that.
  const std::vector<GameSummary>& games(ServerKind kind, std::string_view id) const;
  std::size_t new_count(ServerKind kind, std::string_view id) const;
  std::optional<Gap> gap(ServerKind kind, std::string_view id) const;

  std::optional<std::error_code> add_source(const PlayerRef& player);
  std::optional<std::error_code> remove_source(ServerKind kind, std::string_view id);
  std::optional<std::error_code> replace_source(ServerKind kind, std::string_view id,
                                                Source source);
  std::optional<std::error_code> mark_seen(ServerKind kind, std::string_view id);
  std::optional<std::error_code> set_player_name(ServerKind kind, std::string_view id,
                                                 std::string name);
  std::optional<std::error_code> set_older(ServerKind kind, std::string_view id,
                                           std::optional<std::string> cursor);
  std::optional<std::error_code> store_record(ServerKind kind, std::string_view id,
                                              std::string_view game_id, std::string_view bytes);
  std::optional<std::string> record_for(ServerKind kind, std::string_view id,
                                        std::string_view game_id) const;
  std::optional<std::error_code> remove_record(ServerKind kind, std::string_view id,
                                               std::string_view game_id);

  std::optional<std::error_code> merge_page(ServerKind kind, std::string_view id,
                                            const std::vector<GameSummary>& games,
                                            std::int64_t now);
  std::optional<std::error_code> merge_older(ServerKind kind, std::string_view id,
                                             const GamePage& page);
  // Puts games that a refresh could not reach earlier above the gap's cached game and records
  // where the gap now stands (none: closed).
  std::optional<std::error_code> fill_gap(ServerKind kind, std::string_view id,
                                          const std::vector<GameSummary>& games,
                                          std::optional<Gap> rest);
  std::optional<std::error_code> set_gap(ServerKind kind, std::string_view id,
                                         std::optional<Gap> gap);

  static std::vector<GameSummary> new_games(const std::vector<GameSummary>& page,
                                            const std::vector<GameSummary>& cached);
  static std::string escape_id(std::string_view id);

  std::filesystem::path source_dir(ServerKind kind, std::string_view id) const;
  std::filesystem::path record_path(ServerKind kind, std::string_view id,
                                    std::string_view game_id) const;

 private:
  std::optional<std::error_code> write_sources(const std::vector<Source>& list) const;
  std::optional<std::error_code> write_games(ServerKind kind, std::string_view id,
                                             const std::vector<GameSummary>& list) const;
  std::optional<std::error_code> write_gaps(const std::map<SourceKey, Gap>& gaps) const;
  static std::optional<std::error_code> write_atomic(const std::filesystem::path& path,
                                                     std::string_view bytes);
  std::vector<Source>::const_iterator find(ServerKind kind, std::string_view id) const;

  // A player's games: packed as read from disk until the list first changes. Asking for records
  // builds `full` beside the packed list, which stays (so that views of it stay valid) until the
  // list changes.
  struct Games {
    PackedList packed;
    std::vector<GameSummary> full;
    bool built = false;  // `full` holds the list even while `packed` does too
  };
  static const std::vector<GameSummary>& records(Games& games);
  // The list as records to change: the packed form is dropped; inserted empty when the player
  // has none.
  std::vector<GameSummary>& records_of(ServerKind kind, std::string_view id);

  std::filesystem::path root_;
  std::vector<Source> sources_;
  // Unpacked on demand by games(), which is why it may change under a const call.
  mutable std::map<SourceKey, Games> games_;
  // Kept in a file of its own ("gaps.json") so that sources.json keeps its form.
  std::map<SourceKey, Gap> gaps_;
};

}  // namespace tavro::servers
