// figure_snap <chapter>:<number> <seconds> <width> <language> <out.png> (snap.h).
#include <cstdio>
#include <string>
#include <vector>

#include "snap.h"

int main(int argc, char** argv) {
  // When argc is 0 there is no program name to skip, and starting at argv + 1 would put the
  // range's start past its end.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto request = tavro::figure_snap::parse_request(args);
  if (!request) {
    std::fprintf(stderr, "figure_snap: %s\n%s", request.error().c_str(),
                 std::string(tavro::figure_snap::USAGE).c_str());
    return 2;
  }
  return tavro::figure_snap::run(*request);
}
