#pragma once
// platform/crash_report/crash_handler.h: reporting crashes of the program itself.
//
// An exception that escapes any thread is reported at once through the bound client (waiting at
// most two seconds), then the program aborts as it would have. A fatal signal (segmentation fault,
// bus error, illegal instruction, arithmetic fault, abort) cannot safely send anything: the handler
// writes the signal and the raw stack into a file in the crash folder and lets the signal end the
// process; the next start sends that file as a report (when allowed) and removes it.
#include <filesystem>
#include <string>

#include "platform/crash_report/event.h"

namespace tavro::platform::crash_report {

// Installs the handler for escaping exceptions (process-wide, once).
void install_terminate_handler();

// Installs the fatal-signal handlers writing into `folder` (created 0700 when missing).
void install_signal_handlers(const std::filesystem::path& folder);

// Sends every crash file left in `folder` through the bound client (the hook decides whether it
// leaves the machine) and deletes the files. Returns how many were found.
std::size_t send_pending_crashes(const std::filesystem::path& folder);

// The report for a crash file's text ("signal 11\n" then the stack lines).
Event event_from_crash_file(const std::string& text);

}  // namespace tavro::platform::crash_report
