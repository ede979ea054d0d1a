#pragma once
// app/core/record_windows.h: what the Restore unsaved game? question and the Open from URL window
// show, worked out without the GUI toolkit, so the windows only draw it.
//
//   auto body = recovery_body(app.recovery_offers().front(), now_unix_seconds);
//   body.prompt   // "game.sgf was not saved when the program closed 3m 05s ago. …"
#include <cstdint>
#include <string>

#include "app/core/app_files.h"
#include "app/files/recovery.h"

namespace tavro::app::core {

// The copy's age in seconds: now minus its writing time, 0 when the copy lies in the future.
double recovery_age(std::int64_t now_unix_seconds, std::uint64_t written);

struct RecoveryBody {
  std::string name;    // the game as the window title named it
  double ago = 0.0;    // seconds
  std::string prompt;  // "files-recovery-prompt" with both
};
RecoveryBody recovery_body(const files::FoundCopy& copy, std::int64_t now_unix_seconds);

// The Open from URL window's Open button: no download running and some text typed.
bool url_open_enabled(const documents::OpenFromUrl& url);

}  // namespace tavro::app::core
