// Where the engine's program and model are: the ones the user named, checked, else the installed
// ones under the data folder, else a "katago" on the search path.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "app/engine_room/engine_room.h"
#include "base/utf8.h"
#include "engine/model_info.h"
#include "provision/choose.h"
#include "provision/records.h"

namespace tavro::app::engine_room {

namespace fs = std::filesystem;

// One execute bit of any class is enough: mode 0644 fails, 0744 passes. Links are followed, and a
// folder fails whatever its bits.
bool is_regular_executable(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

std::optional<ProgramProblem> program_problem(const fs::path& path) {
  if (path.empty()) return ProgramProblem::Missing;
  struct stat st {};
  // A link loop or a folder that may not be entered does not prove the program absent, so it
  // counts as not runnable; other failures count as missing.
  if (::stat(path.c_str(), &st) != 0)
    return errno == ELOOP || errno == EACCES ? ProgramProblem::NotRunnable
                                             : ProgramProblem::Missing;
  // The file type is checked too, since on a folder X_OK only means it may be entered.
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) return ProgramProblem::NotRunnable;
  return std::nullopt;
}

// The error_code form makes a failed lookup count as missing instead of throwing. A folder counts
// as missing too.
bool model_missing(const fs::path& path) {
  std::error_code ec;
  return path.empty() || !fs::is_regular_file(path, ec);
}

std::string model_name_of(const fs::path& model) {
  std::error_code ec;
  if (!fs::is_regular_file(model, ec))
    return engine::model_info::file_stem(model.filename().string());
  if (auto info = engine::model_info::describe_model_file(model);
      info && !info->name.empty() && base::text::is_valid_utf8(info->name))
    return info->name;
  return engine::model_info::file_stem(model.filename().string());
}

// The first match wins: configured, installed, search path, then two fixed folders. A configured
// program that cannot run is passed over here, so boot checks it beforehand in normal mode.
std::optional<fs::path> find_engine_program(const std::optional<fs::path>& configured,
                                            const fs::path& data_root,
                                            const std::optional<std::string>& path_env) {
  if (configured && is_regular_executable(*configured)) return *configured;
  provision::DataDirs dirs{data_root};
  if (auto installed = provision::install::installed_engine_program(dirs)) {
    if (is_regular_executable(*installed)) return installed;
  }
  auto look_in = [](const fs::path& folder) -> std::optional<fs::path> {
    auto candidate = folder / "katago";
    if (is_regular_executable(candidate)) return candidate;
    return std::nullopt;
  };
  if (path_env) {
    std::string_view rest = *path_env;
    while (true) {
      auto colon = rest.find(':');
      // With no colon left this takes the whole rest, so the last entry is searched too.
      // "/a::bin:/b" looks in /a and /b.
      std::string_view entry = rest.substr(0, colon);
      // Empty and relative entries name the current folder or one below it: never searched.
      if (!entry.empty() && entry.front() == '/') {
        if (auto found = look_in(fs::path(std::string(entry)))) return found;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* folder : {"/opt/homebrew/bin", "/usr/local/bin"}) {
    if (auto found = look_in(folder)) return found;
  }
  return std::nullopt;
}

std::optional<fs::path> find_model_file(const std::optional<fs::path>& configured,
                                        const fs::path& data_root) {
  std::error_code ec;
  if (configured && fs::is_regular_file(*configured, ec)) return *configured;
  provision::DataDirs dirs{data_root};
  auto models = provision::install::installed_models(dirs);
  if (!models.empty()) {
    fs::path file = models.front().file;
    // A bare "net.bin.gz" becomes that name inside the models folder.
    if (file.is_relative()) file = dirs.models() / file;
    return file;
  }
  return std::nullopt;
}

std::string path_in_message(const fs::path& path) {
  constexpr std::size_t HEAD = 60, TAIL = 100;
  const std::string text = base::text::replace_invalid_utf8(path.native());
  // Paths up to 180 bytes stay whole. One of 181 becomes at most 60 + 3 + 100 = 163 bytes, the
  // mark taking three; without the spare 20, a path of 161 could grow.
  if (text.size() <= HEAD + TAIL + 20) return text;
  const auto continuation = [&](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  };
  // Both cuts move off the middle of a character, the head backwards and the tail forwards. If a
  // three-byte character starts at byte 59, the head ends at 59.
  std::size_t head = HEAD;
  while (head > 0 && continuation(head)) --head;
  std::size_t tail = text.size() - TAIL;
  while (tail < text.size() && continuation(tail)) ++tail;
  return text.substr(0, head) + "…" + text.substr(tail);
}

}  // namespace tavro::app::engine_room
