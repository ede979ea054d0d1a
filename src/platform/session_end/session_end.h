#pragma once
// platform/session_end/session_end.h: the end of the desktop session as the program takes it. A
// logout or shutdown sends SIGTERM, a terminal that goes away SIGHUP: the program then ends on its
// own, without a question, keeping what it can (the main loop asks `requested()` and leaves), and
// within BOUND of the signal whatever its exit is still doing.
//
// The signal handlers only write a byte to a pipe; a thread of this library reads it, notes the
// request, wakes the main loop and watches the bound. Past the bound it logs what the exit was
// doing and ends the process with status 0: every file is written to a temporary sibling and moved
// into place, so a write cut short leaves the old file whole.
//
//   session_end::catch_signals();                     // first thing in main()
//   session_end::on_request(host.prompt_waker());     // once the loop can be woken
//   while (!session_end::requested()) { ... }
//   session_end::note_stage("writing the recovery copy");
//   session_end::finished();
#include <chrono>
#include <functional>
#include <string_view>

namespace tavro::platform::session_end {

// From the signal to the end of the process, at most.
inline constexpr std::chrono::milliseconds BOUND{2500};

// Catches SIGTERM and SIGHUP from now on and lets them through (the program holds them from its
// start until then, so one that came meanwhile is caught here and `requested()` holds when this
// returns). Once per process; later calls do nothing.
void catch_signals();

// Whether the session ended (a signal came).
[[nodiscard]] bool requested();
// The signal that came ("SIGTERM", "SIGHUP"); empty before.
[[nodiscard]] std::string_view cause();

// Called on the watching thread when the end is requested; at once (on the caller's thread) when it
// was requested already. Replaces the one set before; an empty function sets none.
void on_request(std::function<void()> wake);

// What the exit is doing now, named in the log line of an end forced by the bound; `stage` must
// outlive the process (a literal).
void note_stage(const char* stage);

// The exit finished: the bound no longer applies.
void finished();

}  // namespace tavro::platform::session_end
