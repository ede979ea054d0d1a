#pragma once
// app/app/record_files.h: the least the App needs of record files until the record-files
// component takes over: reading one record with its stored analysis, and writing the game with
// its analysis as SGF through an atomic replacement. The App reaches both only through
// `RecordFiles`, which that component will implement in full (imports, recovery, encodings).
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "review/analysis.h"

namespace tavro::app {

struct OpenedRecord {
  game::Game game;
  review::AnalysisStore store;
  std::vector<std::string> warnings;  // English, for the log
  std::filesystem::path path;
};

class RecordFiles {
 public:
  virtual ~RecordFiles() = default;
  // Reads and parses the record (blocking); the error is words for the user.
  virtual std::expected<OpenedRecord, std::string> open(const std::filesystem::path& path) = 0;
  // Replaces the file with the text in one step (blocking; runs as a background file job).
  virtual std::expected<void, std::string> write(const std::filesystem::path& path,
                                                 const std::string& text) = 0;
};

inline constexpr std::uint64_t MAX_RECORD_BYTES = 64ULL << 20;

// SGF files: read whole (regular files up to 64 MiB, never a FIFO), text encoding detected, the
// first game of the collection, analysis properties read into the store.
class SgfRecordFiles final : public RecordFiles {
 public:
  std::expected<OpenedRecord, std::string> open(const std::filesystem::path& path) override;
  std::expected<void, std::string> write(const std::filesystem::path& path,
                                         const std::string& text) override;
};

// The record text the save writes: the game stamped with the program's name, with the store's
// analysis (none without a store), maps included or not.
std::string record_text(const game::Game& game, const review::AnalysisStore* store,
                        bool include_maps);

}  // namespace tavro::app
