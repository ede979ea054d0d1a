/*
 * Checks an address and starts xdg-open on it without waiting for the result. Success means only
 * that the process started; its exit status is discarded.
 */
#include "services/open_url.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace tavro::services {

bool openable(std::string_view url, bool allow_file) {
  if (url.find_first_of("\r\n") != std::string_view::npos) return false;
  if (url.starts_with("https://") && url.size() > 8) return true;
  return allow_file && url.starts_with("file:///");
}

std::string to_string(const OpenUrlError& e) {
  if (const auto* r = std::get_if<open_url_error::Refused>(&e))
    return fmt::format("not an address the program opens: {}", r->url);
  return fmt::format("xdg-open: {}", std::strerror(std::get<open_url_error::NoOpener>(e).error));
}

std::expected<void, OpenUrlError> open_url(const std::string& url, bool allow_file) {
  if (!openable(url, allow_file)) return std::unexpected(open_url_error::Refused{url});
  std::string program = "xdg-open";
  // A copy, because argv needs writable char pointers.
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) return std::unexpected(open_url_error::NoOpener{rc});
  // Without waitpid the finished child would remain a zombie; pid is captured by value because
  // this function returns first.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return {};
}

}  // namespace tavro::services
