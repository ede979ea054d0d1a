// The load of a large server cache in a fresh process, where every page of memory is touched for
// the first time (as at program start):
//   tavro_servers_cache_load_cold [readers [runs]]
// writes the cache of 100 players × 5,000 games to a temporary folder, then loads it `runs` times
// (default 7), each in a new process, with 1, 2, 4 and 8 readers (or only `readers`), and prints
// the minimum and median time, CPU time and page faults of each. `--once ROOT READERS` is the
// child's part;
// `--write ROOT` only writes the cache (for profiling `--once` on its own).

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "big_cache.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tavro::servers::ServerCache;

long faults() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt + u.ru_majflt;
}

// User and system time of every thread of the process so far.
double cpu_ms() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

int once(const char* root, unsigned readers) {
  long before = faults();
  double cpu_before = cpu_ms();
  auto start = std::chrono::steady_clock::now();
  auto cache = ServerCache::load(root, readers);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::size_t games = 0;
  for (const auto& s : cache.sources())
    games += cache.game_list(s.player.server, s.player.id).size();
  std::printf("%.3f %ld %zu %.3f\n", ms, faults() - before, games, cpu_ms() - cpu_before);
  return 0;
}

struct Run {
  double ms = 0;
  long faults = 0;
  double cpu = 0;
};

bool child(const std::string& self, const fs::path& root, unsigned readers, Run& out) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipefd[0]);
  std::string r = std::to_string(readers);
  std::string root_text = root.string();
  std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>("--once"),
                          root_text.data(), r.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipefd[1]);
  if (rc != 0) {
    ::close(pipefd[0]);
    return false;
  }
  std::string text;
  char buf[256];
  for (ssize_t n; (n = ::read(pipefd[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(pipefd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::size_t games = 0;
  return std::sscanf(text.c_str(), "%lf %ld %zu %lf", &out.ms, &out.faults, &games, &out.cpu) ==
             4 &&
         games == 500'000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    tavro::servers::bench::write_big_cache(argv[2]);
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
    return once(argv[2], static_cast<unsigned>(std::atoi(argv[3])));
  std::vector<unsigned> readers{1, 2, 4, 8};
  if (argc > 1) readers = {static_cast<unsigned>(std::atoi(argv[1]))};
  int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  auto root = fs::temp_directory_path() / fmt::format("tavro-cold-cache-{}", ::getpid());
  tavro::servers::bench::write_big_cache(root);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  int failed = 0;
  for (unsigned n : readers) {
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
      Run r;
      if (child(self, root, n, r)) {
        all.push_back(r);
      } else {
        ++failed;
      }
    }
    if (all.empty()) continue;
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    const Run& median = all[all.size() / 2];
    std::vector<double> cpu;
    for (const auto& r : all) cpu.push_back(r.cpu);
    std::sort(cpu.begin(), cpu.end());
    std::printf(
        "cold load 100x5000, %u reader(s): min %.1f ms, median %.1f ms; CPU of all threads min "
        "%.1f ms, "
        "median %.1f ms; faults %ld (median run); %zu runs\n",
        n, all.front().ms, median.ms, cpu.front(), cpu[cpu.size() / 2], median.faults, all.size());
  }
  fs::remove_all(root);
  if (failed > 0) std::fprintf(stderr, "%d runs failed\n", failed);
  return failed > 0 ? 1 : 0;
}
