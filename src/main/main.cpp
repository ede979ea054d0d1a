// The `tavro` program.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/startup.h"
#include "base/heap.h"
#include "platform/session_end/session_end.h"
#include "runtime/blocking_jobs.h"
#include "ui/screensaver/window.h"
#include "ui/shell/run_gui.h"

namespace {
// A logout or shutdown may come while the program is still starting: SIGTERM and SIGHUP are held
// from before any library's start-up code runs until the session's end is watched
// (session_end::catch_signals, which lets them through and so takes one that came meanwhile),
// rather than ending the program by the system's default.
void hold_session_signals(int, char**, char**) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}
void let_session_signals_through() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
}  // namespace

// Run by the loader before the libraries' own start-up code.
__attribute__((section(".preinit_array"),
               used)) static void (*const hold_at_start)(int, char**,
                                                         char**) = &hold_session_signals;

int main(int argc, char** argv) {
  tavro::base::set_up_program_heap();
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A screensaver command line ends the program at once; with TAVRO_SCREENSAVER_WINDOW set (a
  // developer's switch) it opens the screensaver's window instead.
  if (const char* window = std::getenv("TAVRO_SCREENSAVER_WINDOW"); window && *window) {
    if (auto mode = tavro::app::screensaver::mode_from_args(args, std::nullopt, false)) {
      // The screensaver's window ends as the system ends any program.
      let_session_signals_through();
      return tavro::ui::screensaver::run(*mode);
    }
  }
  // A logout, shutdown or lost terminal from here on ends the program without a question, within
  // a bound (session_end.h).
  tavro::platform::session_end::catch_signals();
  const int code = tavro::app::startup::run(args, ec ? std::nullopt : std::optional(exe),
                                            &tavro::ui::shell::run_gui);
  // A blocking job that outlived the App's shutdown (reading a huge pasted text, say) would run on
  // into the static destructors, and the session's end leaves no time for them: everything worth
  // keeping is written, so end here.
  const bool session_ends = tavro::platform::session_end::requested();
  tavro::platform::session_end::finished();
  if (session_ends || tavro::runtime::blocking_jobs_running() > 0) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}
