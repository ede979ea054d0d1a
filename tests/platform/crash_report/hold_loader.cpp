// A library whose loading never ends, for the crash probe: its constructor runs inside dlopen,
// with the loader's lock held, tells the probe so (a byte on the descriptor named in
// TAVRO_PROBE_READY_FD) and waits for ever.
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void hold_the_loader() {
  if (const char* fd = std::getenv("TAVRO_PROBE_READY_FD")) {
    const char ready = 1;
    (void)!::write(std::atoi(fd), &ready, 1);
  }
  for (;;) ::pause();
}

}  // namespace
