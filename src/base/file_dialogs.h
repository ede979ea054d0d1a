#pragma once
// base/file_dialogs.h: the desktop's file dialogs (open a file, save a file, pick a folder).
//
// A dialog never holds up the frame: the call returns at once and the chosen path arrives later
// through the answer, none when the user cancelled. The answer is called exactly once, on any
// thread, possibly before the asking call returns; callers that touch interface state queue it
// and take it up on the next frame.
//
//   dialogs.save_file({.filters = {{"SGF", {"sgf"}}}, .default_name = "game.sgf"},
//                     [queue](std::optional<std::filesystem::path> chosen) { queue->put(chosen);
//                     });
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro::base::dialogs {

struct FileFilter {
  std::string name;                     // as shown, e.g. "SGF"
  std::vector<std::string> extensions;  // without the dot
};

struct DialogRequest {
  std::string title;                                  // empty: the toolkit's own
  std::vector<FileFilter> filters;                    // empty: every file
  std::optional<std::filesystem::path> start_folder;  // empty: the toolkit's choice
  std::string default_name;                           // save: the suggested name, with extension
};

enum class DialogKind : std::uint8_t { Open, Save, Folder };

// The chosen path, or none when the dialog was cancelled.
using Answer = std::function<void(std::optional<std::filesystem::path>)>;

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual void open_file(DialogRequest request, Answer answer) = 0;
  virtual void save_file(DialogRequest request, Answer answer) = 0;
  virtual void pick_folder(DialogRequest request, Answer answer) = 0;
};

}  // namespace tavro::base::dialogs
