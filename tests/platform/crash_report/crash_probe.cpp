// A small program that crashes on purpose, for the crash-report tests.
//   tavro_crash_probe <dsn> <allowed 0|1> <crash folder> throw|segv|segv-loading|resend
// segv-loading crashes while another thread is inside dlopen, holding the loader's lock.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/crash_report/client.h"
#include "platform/crash_report/crash_handler.h"
#include "platform/crash_report/hook.h"

int main(int argc, char** argv) {
  if (argc != 5) return 64;
  namespace cr = tavro::platform::crash_report;
  auto guard = cr::init({.dsn = argv[1], .release = "tavro-app@0.6.2"});
  cr::set_crash_reports_allowed(std::strcmp(argv[2], "1") == 0);
  cr::install_terminate_handler();
  cr::install_signal_handlers(argv[3]);
  std::string mode = argv[4];
  cr::add_breadcrumb({.category = "file",
                      .message = std::string("opened ") + std::getenv("HOME") + "/games/a.sgf"});
  if (mode == "throw") {
    // An exception escaping a thread other than the main one.
    std::thread([] {
      throw std::runtime_error(std::string("cannot open ") + std::getenv("HOME") + "/games/x.sgf");
    }).join();
  } else if (mode == "segv") {
    std::raise(SIGSEGV);
  } else if (mode == "segv-loading") {
    int ready[2];
    if (::pipe(ready) != 0) return 65;
    ::setenv("TAVRO_PROBE_READY_FD", std::to_string(ready[1]).c_str(), 1);
    std::thread([] { (void)::dlopen(TAVRO_HOLD_LOADER, RTLD_NOW); }).detach();
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) return 66;
    std::raise(SIGSEGV);
  } else if (mode == "resend") {
    return cr::send_pending_crashes(argv[3]) == 1 ? 0 : 1;
  }
  return 0;
}
