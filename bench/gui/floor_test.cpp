// The start-up floor under a display: its first frame on the screen shows its window with the
// line of text, as a program's first frame shows what it draws.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// The floor's first line (up to its end of line), read for at most 30 s; empty when none came.
std::string first_line_of_floor() {
  int out[2];
  if (::pipe(out) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(TAVRO_FLOOR_PATH, TAVRO_FLOOR_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limit) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(out[0]);
  return text.substr(0, text.find('\n'));
}

TEST(Floor, ItsFirstFrameOnTheScreenShowsItsWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string line = first_line_of_floor();
  ASSERT_EQ(line.rfind("event loop started ", 0), 0U) << line;
  const auto at = line.find(" vertices=");
  ASSERT_NE(at, std::string::npos) << line;
  // The window's background, title bar and the glyphs of its text: a hidden window draws none.
  EXPECT_GT(std::atoi(line.c_str() + at + 10), 50) << line;
}

}  // namespace
