// A copy of the program at its start, as a process of its own, racing others started at the same
// moment: waits for the start time given (nanoseconds of the real-time clock), offers the launch of
// its record to the copy that owns the settings file, and when none takes it becomes that copy:
// after a start-up pause it listens, collects the records later launches hand over until it has
// `expected` in all (its own included) or ten seconds pass, and writes them, one a line, to a file
// named by its process id in the output folder.
//
//   tavro_racing_copy SETTINGS RECORD START_NS PAUSE_MS EXPECTED OUT_DIR
//
// Exit status: 0 handed over, 1 became the copy, 2 wrong arguments.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <variant>

#include "platform/single_instance/single_instance.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  using tavro::runtime::Launch;
  if (argc != 7) return 2;
  const long long start_ns = std::atoll(argv[3]);
  for (;;) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long at = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    if (at >= start_ns) break;
    std::this_thread::sleep_for(microseconds(std::min<long long>((start_ns - at) / 1000, 1000)));
  }
  if (!tavro::platform::single_instance::offer_launch(argv[1], Launch{Launch::Path{argv[2]}},
                                                      false))
    return 0;
  std::this_thread::sleep_for(milliseconds(std::atoi(argv[4])));  // the App being built
  auto [sender, events] = tavro::runtime::ui_channel({});
  tavro::platform::single_instance::listen(sender);
  std::string got = std::string(argv[2]) + "\n";
  const int expected = std::atoi(argv[5]);
  const auto give_up = steady_clock::now() + seconds(10);
  for (int n = 1; n < expected && steady_clock::now() < give_up;) {
    auto e = events.receive_for(milliseconds(100));
    if (!e) continue;
    if (const auto* l = std::get_if<tavro::runtime::ui_event::LaunchReceived>(&*e)) {
      if (const auto* p = std::get_if<Launch::Path>(&l->launch.request))
        got += p->path.native() + "\n";
      ++n;
    }
  }
  // Late launches past the count would show here as extra lines.
  while (auto e = events.receive_for(milliseconds(50))) {
    if (const auto* l = std::get_if<tavro::runtime::ui_event::LaunchReceived>(&*e)) {
      if (const auto* p = std::get_if<Launch::Path>(&l->launch.request))
        got += p->path.native() + "\n";
    }
  }
  std::ofstream(std::string(argv[6]) + "/" + std::to_string(::getpid())) << got;
  return 1;
}
