#include "app/services/open_url.h"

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

std::expected<void, std::string> open_url(const std::string& url, bool allow_file) {
  if (!openable(url, allow_file))
    return std::unexpected(fmt::format("not an address the program opens: {}", url));
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) return std::unexpected(fmt::format("xdg-open: {}", std::strerror(rc)));
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return {};
}

}  // namespace tavro::services
