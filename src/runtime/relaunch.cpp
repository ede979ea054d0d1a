/*
 * Remembers the start-up arguments behind a mutex and filters a copy of them into the command line
 * for the next start.
 */
#include "runtime/relaunch.h"

#include <mutex>

namespace tavro::runtime {
namespace {
std::mutex g_mutex;
std::vector<std::string> g_args;
}  // namespace

void remember_process_args(std::vector<std::string> args) {
  std::lock_guard lock(g_mutex);
  g_args = std::move(args);
}

std::vector<std::string> relaunch_args() {
  std::vector<std::string> copy;
  {
    std::lock_guard lock(g_mutex);
    copy = g_args;
  }
  return relaunch_args(copy);
}

// For example, {"--screenshots", "d", "--move", "12", "--", "--new-instance"} gives
// {"--new-instance", "--move", "12", "--", "--new-instance"}.
std::vector<std::string> relaunch_args(const std::vector<std::string>& original) {
  std::vector<std::string> out{"--new-instance"};
  bool positional = false;
  for (std::size_t i = 0; i < original.size(); ++i) {
    const std::string& a = original[i];
    if (positional) {
      out.push_back(a);
      continue;
    }
    if (a == "--") {
      positional = true;
      out.push_back(a);
    } else if (a == "--new-instance" || a == "--clear-settings") {
      // dropped
    } else if (a == "--screenshots") {
      ++i;  // its value goes with it
    } else if (a == "--move" || a == "--locale" || a == "--data-dir") {
      out.push_back(a);
      // The value is copied unexamined, so one that looks like an option is not filtered; an
      // option standing last is passed on alone.
      if (i + 1 < original.size()) out.push_back(original[++i]);
    } else {
      out.push_back(a);
    }
  }
  return out;
}

}  // namespace tavro::runtime
