#pragma once
// app/core/record_files.h: a game built in memory (a benchmark's, a test's) handed to the App as if
// it had been opened from a file. Records on disk are read and written by app/files.
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "review/analysis.h"

namespace tavro::app::core {

struct OpenedRecord {
  game::Game game;
  review::AnalysisStore store;
  std::vector<std::string> warnings;  // worded
  std::filesystem::path path;
};

}  // namespace tavro::app::core
