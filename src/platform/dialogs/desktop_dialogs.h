#pragma once
// platform/dialogs/desktop_dialogs.h: the desktop's own file dialogs behind the one asynchronous
// interface of base/file_dialogs.h. Once a run, at the first request, the chain picks the first
// that works: the desktop portal's FileChooser over the session bus, then `zenity`, then `kdialog`
// (found only through absolute PATH entries and run as children by argument vector, never through a
// shell), else the fallback the caller gives (the in-app browser). The choice is logged.
//
// Every request runs on a thread of its own; the answer arrives there, never on the caller's
// stack, so no frame waits on a dialog.
//
//   auto dialogs =
//   std::make_shared<dialogs::DesktopDialogs>(dialogs::DesktopConfig::from_environment(),
//                                                            in_app_fallback);
//   dialogs->save_file({.default_name = "game.sgf"}, answer);
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_dialogs.h"

namespace tavro::platform::dialogs {

enum class ChainChoice : std::uint8_t { Portal, Zenity, Kdialog, Fallback };
std::string_view to_string(ChainChoice choice);

// What the chain found on this desktop.
struct ChainProbe {
  bool portal = false;  // the FileChooser answered on the session bus
  std::optional<std::filesystem::path> zenity;
  std::optional<std::filesystem::path> kdialog;
};
ChainChoice choose_chain(const ChainProbe& probe);

// The first executable `name` in the absolute entries of a PATH text; relative or empty entries
// (the current folder) are skipped.
std::optional<std::filesystem::path> find_program(std::string_view path_variable,
                                                  std::string_view name);

struct DesktopConfig {
  // The session bus address; none: no portal.
  std::optional<std::string> bus_address;
  std::string path_variable;  // the PATH the helpers are looked up in
  std::filesystem::path home = "/";
  // Taken from DBUS_SESSION_BUS_ADDRESS (else $XDG_RUNTIME_DIR/bus when that socket exists),
  // PATH and HOME.
  static DesktopConfig from_environment();
};

// A suggested file name as it can be shown: ill-formed UTF-8 replaced, control characters and
// slashes replaced by "_", never empty, ".", or "..".
std::string safe_suggested_name(std::string_view name);

// A save answer as it is written: a chosen name without an extension gets the first extension of
// the request's first filter ("game" → "game.sgf"), unless a file of that name exists already
// (the dialog asked about replacing the name it showed, not that one).
std::filesystem::path with_default_extension(const std::filesystem::path& chosen,
                                             const base::dialogs::DialogRequest& request);

// The argument vectors of the helpers (the program first), with an absolute start so no argument
// but the options begins with "-".
std::vector<std::string> zenity_arguments(const std::filesystem::path& program,
                                          base::dialogs::DialogKind kind,
                                          const base::dialogs::DialogRequest& request,
                                          const std::filesystem::path& home);
std::vector<std::string> kdialog_arguments(const std::filesystem::path& program,
                                           base::dialogs::DialogKind kind,
                                           const base::dialogs::DialogRequest& request,
                                           const std::filesystem::path& home);

// What a helper printed, when it exited with status 0: one absolute path and a line end. Two
// lines, an empty or relative answer, or a NUL byte read as none.
std::optional<std::filesystem::path> read_helper_answer(std::string_view printed);

// A file URI of this machine as a path ("file:///a%20b" → "/a b"); none for other schemes,
// other hosts, relative or empty paths, bad escapes and escaped NUL bytes.
std::optional<std::filesystem::path> path_of_file_uri(std::string_view uri);

// The portal's Response signal: its body in D-Bus's serialised form, type (ua{sv}). Only response
// 0 with a first "uris" entry that is a file URI of this machine gives a path.
std::optional<std::filesystem::path> read_portal_response(std::span<const std::uint8_t> body);

class DesktopDialogs final : public base::dialogs::FileDialogs {
 public:
  // `fallback` answers when the chain finds nothing (none: every request is cancelled).
  DesktopDialogs(DesktopConfig config, std::shared_ptr<base::dialogs::FileDialogs> fallback);
  // With the chain decided beforehand (tests): no probing.
  DesktopDialogs(DesktopConfig config, std::shared_ptr<base::dialogs::FileDialogs> fallback,
                 ChainProbe probe);
  // Ends helpers still running and closes portal requests still open (they answer none).
  ~DesktopDialogs() override;
  DesktopDialogs(const DesktopDialogs&) = delete;
  DesktopDialogs& operator=(const DesktopDialogs&) = delete;

  void open_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;
  void save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;
  void pick_folder(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override;

  // The chain's choice once it is made (none before the first request has probed).
  [[nodiscard]] std::optional<ChainChoice> choice() const;

  struct Shared;

 private:
  void ask(base::dialogs::DialogKind kind, base::dialogs::DialogRequest request,
           base::dialogs::Answer answer);
  std::shared_ptr<Shared> shared_;
};

// The portal alone (the chain's first link), for a known bus address: whether its FileChooser
// answers, and one request run to its end on the calling thread. `stop` ends the wait early.
bool portal_available(const std::string& bus_address);

}  // namespace tavro::platform::dialogs
