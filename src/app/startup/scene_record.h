#pragma once
// app/startup/scene_record.h: what the documented scenes' start needs besides the data folder:
// the built-in sample's text and the check of the pictures' folder.
//
//   if (auto ok = screenshots::check_output(folder); !ok) print(ok.error().text);
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/atomic_write.h"

namespace tavro::app::startup::screenshots {

// The built-in sample: a real 19x19 game of 83 moves, komi 6.5, result B+R, reviewed by the engine
// at 400 visits a position, with its stored analysis (TVA with ownership and policy, SBKV and
// SBKS) on every node. The text is sample_record.sgf, which tools/sample-game writes, built into
// the program as it is.
std::string_view sample_record_text();
// Makes the pictures' folder with its missing parents and checks that a picture can be written
// there (the folder is writable and a picture's path not too long for the system).
std::expected<void, base::IoError> check_output(const std::filesystem::path& folder);
// A path as an error message shows it: a very long one with its middle left out.
std::string shown_path(const std::filesystem::path& path);

}  // namespace tavro::app::startup::screenshots
