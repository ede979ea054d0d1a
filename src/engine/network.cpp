/*
 * Finds out whether the connection is metered by running a D-Bus client and parsing the one number
 * it prints. network_state_query tries busctl and then dbus-send, under a shared deadline; a
 * client that can't start, fails, runs late or prints something unexpected yields none and leads
 * on to the next step. If neither gives a number, the answer is Unknown.
 */
#include "engine/network.h"

#include <unistd.h>

#include <charconv>
#include <thread>

#include "engine/child.h"
#include "engine/process.h"

namespace tavro::engine {

std::string_view to_string(MeteredState s) {
  switch (s) {
    case MeteredState::Metered:
      return "metered";
    case MeteredState::Unmetered:
      return "unmetered";
    case MeteredState::Unknown:
      return "unknown";
  }
  return "unknown";
}

MeteredState metered_state_of(std::uint32_t v) {
  if (v == 1 || v == 3) return MeteredState::Metered;
  if (v == 2 || v == 4) return MeteredState::Unmetered;
  return MeteredState::Unknown;
}

namespace {
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (i < s.size()) {
    while (i < s.size() && blank(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !blank(s[j])) ++j;
    // Trailing blanks bring i and j both to the end, and then no empty word is added.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}
std::optional<std::uint32_t> u32(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  std::uint32_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed, so "4x" is refused, as is a number over 32 bits.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<std::uint32_t> parse_busctl_metered(std::string_view output) {
  auto w = words(output);
  // Accepts just a type letter and a number, as in "u 4".
  if (w.size() != 2 || w[0] != "u") return std::nullopt;
  return u32(w[1]);
}

std::optional<std::uint32_t> parse_dbus_send_metered(std::string_view output) {
  auto nl = output.find('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  std::string_view first = output.substr(0, nl);
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  if (first.size() < 13 || !first.starts_with("method return")) return std::nullopt;
  std::string_view second = output.substr(nl + 1);
  auto nl2 = second.find('\n');
  if (nl2 != std::string_view::npos) second = second.substr(0, nl2);
  if (!second.empty() && second.back() == '\r') second.remove_suffix(1);
  auto w = words(second);
  // Accepts a second line such as "variant uint32 4"; the spacing doesn't matter and later lines
  // are ignored.
  if (w.size() != 3 || w[0] != "variant" || w[1] != "uint32") return std::nullopt;
  return u32(w[2]);
}

std::optional<std::string> run_with_deadline(const std::string& program,
                                             const std::vector<std::string>& args,
                                             std::chrono::steady_clock::time_point deadline) {
  LaunchSpec spec;
  spec.program = program;
  spec.args = args;
  auto spawned = spawn_child(spec, StdinMode::Null, StderrMode::Null);
  if (!spawned) return std::nullopt;
  auto& child = *spawned->child;
  const int out_fd = spawned->stdout_fd;
  std::string output;
  bool read_failed = false;
  auto drain = [&] {
    char buf[4096];
    while (true) {
      ssize_t n = ::read(out_fd, buf, sizeof buf);
      if (n > 0) {
        // Past 1 MiB the bytes are still read but dropped, so the child doesn't block on a full
        // pipe.
        if (output.size() < (1U << 20)) output.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      // EAGAIN means there is nothing to read for now; returning lets the loop below reach its
      // deadline check.
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) read_failed = true;
      return;
    }
  };
  std::optional<std::string> status;
  while (true) {
    // Drained before each check, since a child blocked on a full pipe would not exit.
    drain();
    status = child.try_reap();
    if (status || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!status) {
    child.kill();
    (void)child.wait();
    ::close(out_fd);
    return std::nullopt;
  }
  // The child may have written between the last drain and its exit; that output is still in the
  // pipe.
  drain();
  ::close(out_fd);
  if (*status != "exit status: 0" || read_failed) return std::nullopt;
  return output;
}

MeteredState network_state_query() {
  // One fixed point in time for both clients: if busctl takes 1.5 seconds, dbus-send has 0.5 left.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  auto busctl = run_with_deadline(
      "busctl",
      {"--system", "get-property", "org.freedesktop.NetworkManager",
       "/org/freedesktop/NetworkManager", "org.freedesktop.NetworkManager", "Metered"},
      deadline);
  if (busctl) {
    // A number that maps to Unknown, such as 0, still ends the query here; dbus-send runs when
    // there is no number at all.
    if (auto v = parse_busctl_metered(*busctl)) return metered_state_of(*v);
  }
  auto dbus =
      run_with_deadline("dbus-send",
                        {"--system", "--print-reply", "--dest=org.freedesktop.NetworkManager",
                         "/org/freedesktop/NetworkManager", "org.freedesktop.DBus.Properties.Get",
                         "string:org.freedesktop.NetworkManager", "string:Metered"},
                        deadline);
  if (dbus) {
    if (auto v = parse_dbus_send_metered(*dbus)) return metered_state_of(*v);
  }
  return MeteredState::Unknown;
}

MeteredState network_is_metered() { return network_state_query(); }

}  // namespace tavro::engine
