#pragma once
// services/self_update.h: replacing the installed copy of the program with a newer release.
//
// Three places: the background flow downloads the release file into "<data>/updates", checks its
// SHA-256 and stages it beside the installed copy; the App's exit path swaps the staged copy in
// (`apply`) and may start the program again; the App's start-up removes what an earlier update
// left behind (`clean_up_at_start`).
//
// Two kinds of installation can update themselves on Linux: an AppImage (only when the program
// runs from inside it: APPDIR set, the executable under it, APPIMAGE a regular file) and the
// tarball install (a folder holding the program file `tavro` and `tavro.desktop`). Folders this
// code creates carry the marker file ".tavro-staging"; only marked folders are ever deleted, never
// through links.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "provision/download.h"
#include "provision/errors.h"
#include "services/release.h"

namespace tavro::services::self_update {

namespace fs = std::filesystem;

inline constexpr std::string_view STAGING_MARKER = ".tavro-staging";

struct InstallEnv {
  std::optional<fs::path> executable;   // canonical
  std::optional<std::string> appimage;  // $APPIMAGE
  std::optional<std::string> appdir;    // $APPDIR
  std::string os = "linux";
};

// Read afresh each time: /proc/self/exe, APPIMAGE and APPDIR.
InstallEnv install_kind();

namespace target {
struct AppImage {
  fs::path file;
  bool operator==(const AppImage&) const = default;
};
struct Tarball {
  fs::path executable;
  bool operator==(const Tarball&) const = default;
};
}  // namespace target
using Target = std::variant<target::AppImage, target::Tarball>;

updates::InstallKind install_kind_of(const Target& t);
// The AppImage file or the program file.
fs::path location_of(const Target& t);

std::optional<Target> desktop_entry(const InstallEnv& env);

// Whether the folder the swap writes into (the parent of the AppImage, the parent of the install
// folder) exists and may be written.
bool install_dir_writable(const Target& t);

struct Staged {
  Target target;
  fs::path staged;
  bool operator==(const Staged&) const = default;
};

enum class StagingStep : std::uint8_t {
  Copying = 0,
  OpeningDownload = 1,
  ReadingArchive = 2,
  ReadingEntry = 3,
  Unpacking = 4,
  KeepingFiles = 5,
  Executable = 6,
  StagingFolder = 7,
  UnpackedFolder = 8,
};
// The `$doing` selector of the message: "copying", "opening-download", ...
std::string_view step_word(StagingStep step);

struct StagingError {
  struct NoPlace {};
  struct Io {
    StagingStep step = StagingStep::Copying;
    std::string detail;
  };
  struct NoBinary {};
  std::variant<NoPlace, Io, NoBinary> v;
};
// English, for logs.
std::string to_string(const StagingError& e);

// "a/b/Tavro.AI-1.2.0-x86_64.AppImage" -> "Tavro.AI-1.2.0-x86_64.AppImage"; an empty segment,
// "." or "..", or one holding anything but letters, digits, '.', '_', '+' and '-' gives
// "tavro-update". Percent escapes are never decoded.
std::string download_file_name(std::string_view url);

// The same parent folder, the final name with `suffix` appended.
fs::path with_suffix(const fs::path& p, std::string_view suffix);

// The paths of MANIFEST, trimmed, empty lines left out.
std::vector<std::string> manifest_entries(std::string_view text);

std::expected<void, StagingError> make_executable(const fs::path& p);

// The first entry (by name) of `folder` that is a folder holding a regular file `tavro`.
std::optional<fs::path> find_unpacked_program(const fs::path& folder);

// Why a file could not be carried over, the copies could not be swapped or the new copy could not
// be started: the path and the system's reason.
struct SwapError {
  enum class Kind : std::uint8_t {
    Copy,          // carrying a file of the user's into the new copy
    Move,          // moving the installed or the staged copy
    NotInAFolder,  // an installed program without a folder to swap
    Start,         // starting the new copy
  };
  Kind kind = Kind::Move;
  fs::path path;
  std::string reason;
  friend bool operator==(const SwapError&, const SwapError&) = default;
};
// English, for logs: "<path>: <reason>", "<path>: not in a directory", "starting <path>: <reason>".
std::string to_string(const SwapError& e);

// Carries the files the user put into `installed` (those its MANIFEST does not list) into
// `staged`; a file the new release has wins. Links are recreated as links and never entered.
std::expected<void, SwapError> keep_user_files(const fs::path& installed, const fs::path& staged);

// Blocking. Stages the downloaded file beside the installed copy.
std::expected<Staged, StagingError> stage(const Target& t, const fs::path& downloaded,
                                          const fs::path& download_folder);

// At exit: swaps the staged copy in, then `relaunch`. The errors name the path and the reason.
std::expected<void, SwapError> apply(const Staged& staged, bool relaunch_after,
                                     std::span<const std::string> arguments);

// Starts `program` with `arguments` (standard streams inherited), without waiting for it.
std::expected<void, SwapError> relaunch(bool wanted, std::span<const std::string> arguments,
                                        const fs::path& program);

// Removes the leftovers of an earlier update beside the installed copy; failures are ignored.
void staged_names(const Target& t);

// Held from "Update and restart" until exit: while one copy holds it, another copy's start-up
// leaves the update files alone.
class UpdateLock {
 public:
  UpdateLock() = default;
  UpdateLock(UpdateLock&& other) noexcept;
  UpdateLock& operator=(UpdateLock&& other) noexcept;
  ~UpdateLock();
  [[nodiscard]] bool held() const { return fd_ >= 0; }
  static std::optional<UpdateLock> try_acquire(const fs::path& data_dir);

 private:
  int fd_ = -1;
};

// At start-up (not in the screenshot mode): the leftovers of the installed copy and the data
// directory's "updates" folder, unless another copy holds the update lock.
void clean_up_at_start(const fs::path& data_dir, const InstallEnv& env);

// What the flow reports: progress any number of times, then exactly one result.
struct Progress {
  std::optional<std::uint64_t> total;
  std::uint64_t received = 0;
};
// Why the flow stopped: the downloads folder could not be made, the download failed, the
// download could not be staged, or the task itself threw.
struct FlowError {
  struct Folder {
    std::string detail;
  };
  struct Task {
    std::string detail;
  };
  std::variant<Folder, provision::DownloadError, StagingError, Task> v;
};
// English, for logs; the window's words come from localized::flow_error.
std::string to_string(const FlowError& e);

// The flow's one result, as the worker hands it to the interface.
struct FlowDone {
  std::expected<Staged, FlowError> result;
};

struct FlowSink {
  std::function<void(Progress)> progress;
  std::function<void(std::expected<Staged, FlowError>)> done;
};

struct FlowOptions {
  int attempts = 3;
  std::optional<fs::path> ca_file;         // tests
  provision::download::CancelFlag cancel;  // set: the download gives up with Canceled
};

// Blocking: download, check, stage.
void flow(const Target& t, const fs::path& data_dir, const std::string& url,
          const std::string& sha256, const FlowSink& sink, const FlowOptions& options = {});

}  // namespace tavro::services::self_update
