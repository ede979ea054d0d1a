#include "platform/single_instance/single_instance.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "base/log.h"
#include "support/temp_dir.h"

extern char** environ;

namespace tavro::platform::single_instance {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::TempDir;

int connect_to(const fs::path& sock) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends raw bytes to the socket and returns what comes back before the other side closes.
std::string exchange_raw(const fs::path& sock, const std::string& bytes) {
  int fd = connect_to(sock);
  if (fd < 0) return "<no connection>";
  (void)set_timeouts(fd);
  std::size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
    if (n <= 0) break;
    off += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  std::string answer;
  char buf[256];
  ssize_t n;
  while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) answer.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return answer;
}

// The warnings the log receives.
class Warnings : public base::log::Layer {
 public:
  void on_event(const base::log::Event& e) override {
    if (e.level < base::log::Level::Warn) return;
    for (const auto& f : e.fields)
      if (f.name == "message") lines.push_back(f.value);
  }
  std::vector<std::string> lines;
};

TEST(CommandLine, TheLineOfEachLaunch) {
  EXPECT_EQ(command_line(Launch{Launch::Path{"/home/u/a \"b\".sgf"}}),
            "tavro-instance 1 {\"Path\":\"/home/u/a \\\"b\\\".sgf\"}\n");
  EXPECT_EQ(command_line(Launch{Launch::Link{"https://x.org/g?id=1"}}),
            "tavro-instance 1 {\"Link\":\"https://x.org/g?id=1\"}\n");
  EXPECT_EQ(command_line(Launch{Launch::Show{}}), "tavro-instance 1 \"Show\"\n");
  // A name that is not UTF-8 goes as its bytes.
  EXPECT_EQ(command_line(Launch{Launch::Path{"/tmp/\xff.sgf"}}),
            "tavro-instance 1 {\"PathBytes\":\"2f746d702fff2e736766\"}\n");
}

TEST(CommandLine, WhatTheRunningCopyAccepts) {
  struct Case {
    std::string line;
    std::optional<Launch> expected;
  };
  const Case cases[] = {
      {"tavro-instance 1 {\"Path\":\"/r/a.sgf\"}\n", Launch{Launch::Path{"/r/a.sgf"}}},
      {"tavro-instance 1 {\"Link\":\"HTTPS://x/y\"}\r\n", Launch{Launch::Link{"HTTPS://x/y"}}},
      {"tavro-instance 1 \"Show\"  ", Launch{Launch::Show{}}},
      {"tavro-instance 2 \"Show\"\n", std::nullopt},  // another protocol version
      {"tavro-instance 1\"Show\"\n", std::nullopt},   // no blank after the greeting
      {"tavro-instance 1 \n", std::nullopt},
      {"tavro-instance 1 {\"Path\":\"relative.sgf\"}\n", std::nullopt},  // only absolute paths
      {"tavro-instance 1 {\"Link\":\"file:///etc/passwd\"}\n", std::nullopt},
      {"tavro-instance 1 {\"Link\":\"https://x/a b\"}\n", std::nullopt},
      {"tavro-instance 1 {\"Run\":\"/bin/sh\"}\n", std::nullopt},
      {"tavro-instance 1 {\"Path\":\"/a\",\"Link\":\"https://x\"}\n", std::nullopt},
      {"tavro-instance 1 {\"Path\":7}\n", std::nullopt},
      {"tavro-instance 1 \"Hide\"\n", std::nullopt},
      {"tavro-instance 1 {\"Path\":\"/a\"} trailing\n", std::nullopt},
      {"tavro-instance 1 {\"Path\":\"/\xff\"}\n", std::nullopt},
      {"tavro-instance 1 {\"PathBytes\":\"2fff\"}\n", Launch{Launch::Path{"/\xff"}}},
      {"tavro-instance 1 {\"PathBytes\":\"61ff\"}\n", std::nullopt},  // only absolute paths
      {"tavro-instance 1 {\"PathBytes\":\"2f00\"}\n", std::nullopt},  // no NUL
      {"tavro-instance 1 {\"PathBytes\":\"2fF\"}\n", std::nullopt},   // odd, upper case
      {"tavro-instance 1 {\"PathBytes\":\"\"}\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_command_line(c.line), c.expected) << c.line;
}

TEST(SocketPath, PrivateRuntimeFolderKeyedBySettingsFolderElseBesideTheSettings) {
  TempDir runtime("tavro-si");
  ::chmod(runtime.path().c_str(), 0700);
  auto a = socket_path("/data/one", runtime.path().c_str());
  auto b = socket_path("/data/two/", runtime.path().c_str());
  auto a_again = socket_path("/data/./one/", runtime.path().c_str());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->parent_path().parent_path(), runtime.path() / "tavro");
  EXPECT_EQ(a->filename(), "tavro.sock");
  EXPECT_NE(*a, *b);
  EXPECT_EQ(*a, a_again);
  struct stat st {};
  ASSERT_EQ(::stat(a->parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A runtime folder others may enter is not used; neither is a relative one.
  ::chmod(runtime.path().c_str(), 0755);
  EXPECT_EQ(socket_path("/data/one", runtime.path().c_str()), fs::path("/data/one/tavro.sock"));
  EXPECT_EQ(socket_path("/data/one", "relative"), fs::path("/data/one/tavro.sock"));
  EXPECT_EQ(socket_path("/data/one", nullptr), fs::path("/data/one/tavro.sock"));
  EXPECT_EQ(socket_path(fs::path("/") / std::string(200, 'x'), nullptr), std::nullopt);
}

class HandOff : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(runtime_dir.path().c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1);
    settings = data_dir.path() / "settings.json";
    sock = *socket_path(data_dir.path());
  }
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel({});
  std::optional<runtime::Launch> next_launch() {
    auto e = channel.second.receive_for(3s);
    if (!e) return std::nullopt;
    return std::get<runtime::ui_event::LaunchReceived>(*e).launch;
  }
  TempDir runtime_dir{"tavro-si"}, data_dir{"tavro-si"};
  fs::path settings, sock;
};

TEST_F(HandOff, SecondLaunchIsTakenByTheFirstAndNewInstanceTakesTheSocketOver) {
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));  // nobody there: binds
  struct stat st {};
  ASSERT_EQ(::lstat(sock.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  listen(channel.first);

  Launch path{Launch::Path{"/games/a.sgf"}};
  EXPECT_FALSE(offer_launch(settings, path, false));
  EXPECT_EQ(next_launch(), path);
  // A name that is not UTF-8 is handed over as well, never taking the socket over.
  Launch odd{Launch::Path{"/games/\xff\xfe.sgf"}};
  EXPECT_FALSE(offer_launch(settings, odd, false));
  EXPECT_EQ(next_launch(), odd);
  EXPECT_FALSE(offer_launch(settings, Launch{Launch::Show{}}, false));
  EXPECT_EQ(next_launch(), Launch{Launch::Show{}});

  // A new instance hands nothing over and becomes the copy later launches reach.
  auto [sender2, events2] = runtime::ui_channel({});
  EXPECT_TRUE(offer_launch(settings, path, true));
  EXPECT_EQ(channel.second.receive_for(100ms), std::nullopt);
  listen(sender2);
  EXPECT_FALSE(offer_launch(settings, Launch{Launch::Link{"https://x/1"}}, false));
  auto e = events2.receive_for(3s);
  ASSERT_TRUE(e);
  EXPECT_EQ(std::get<runtime::ui_event::LaunchReceived>(*e).launch,
            Launch{Launch::Link{"https://x/1"}});
  EXPECT_EQ(channel.second.try_receive(), std::nullopt);
}

// A second process launched with file names that are not UTF-8 hands each over to the running
// one and ends; the running copy's socket is never replaced. The second copy is a program of its
// own, started afresh as a desktop would start it.
TEST_F(HandOff, ASecondProcessHandsOddNamesOverAndLeavesTheSocket) {
  ASSERT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));
  listen(channel.first);
  struct stat first {};
  ASSERT_EQ(::lstat(sock.c_str(), &first), 0);
  const std::vector<std::string> names{"/games/\xff\xfe.sgf", "/games/\xe6\xa3\x8b\x80.sgf",
                                       "/games/latin-\xe9t\xe9.sgf"};
  for (const auto& name : names) {
    std::string program = TAVRO_SECOND_COPY, settings_arg = settings.string(), name_arg = name;
    std::array<char*, 4> argv{program.data(), settings_arg.data(), name_arg.data(), nullptr};
    pid_t child = -1;
    // Exit status 0: handed over; 1: that process would have started a full copy of its own.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << name;
    EXPECT_EQ(next_launch(), Launch{Launch::Path{name}});
  }
  struct stat after {};
  ASSERT_EQ(::lstat(sock.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, first.st_ino) << "the socket was replaced";
}

TEST_F(HandOff, StaleSocketIsReplacedButOtherFilesAreLeftAlone) {
  {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);  // the socket file stays, nobody listens
  }
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));
  listen(channel.first);
  EXPECT_FALSE(offer_launch(settings, Launch{Launch::Show{}}, false));
  EXPECT_EQ(next_launch(), Launch{Launch::Show{}});
}

// Whatever lies at the socket's name that is not a socket of this user is left alone and told in
// the log as a warning; the copy listens under the next name, and later launches find it there.
TEST_F(HandOff, AnotherFileAtTheSocketNameIsReportedAndLaunchesGoToTheNextName) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& at, const fs::path& folder);
    const char* told;
  };
  const Case cases[] = {
      {"regular file",
       [](const fs::path& at, const fs::path&) { std::ofstream(at.string()) << "x"; },
       "a regular file"},
      {"link to a file",
       [](const fs::path& at, const fs::path& folder) {
         std::ofstream((folder / "target").string()) << "x";
         fs::create_symlink(folder / "target", at);
       },
       "a symbolic link"},
      {"dangling link",
       [](const fs::path& at, const fs::path& folder) {
         fs::create_symlink(folder / "nowhere", at);
       },
       "a symbolic link"},
      {"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, "a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder("tavro-si");
    const auto own_settings = folder.path() / "settings.json";
    const auto own_sock = *socket_path(folder.path());
    c.make(own_sock, folder.path());
    auto capture = std::make_shared<Warnings>();
    base::log::add_layer(capture);
    auto [sender, events] = runtime::ui_channel({});
    EXPECT_TRUE(offer_launch(own_settings, Launch{Launch::Show{}}, false));
    listen(sender);
    EXPECT_FALSE(offer_launch(own_settings, Launch{Launch::Path{"/g/a.sgf"}}, false));
    auto e = events.receive_for(3s);
    base::log::remove_all_layers();
    ASSERT_TRUE(e);
    EXPECT_EQ(std::get<runtime::ui_event::LaunchReceived>(*e).launch,
              Launch{Launch::Path{"/g/a.sgf"}});
    struct stat st {};
    ASSERT_EQ(::lstat(own_sock.c_str(), &st), 0);
    EXPECT_FALSE(S_ISSOCK(st.st_mode)) << "left alone";
    ASSERT_EQ(::lstat(socket_names(own_sock)[1].c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Told once by each launch that met it, at a level the log window shows.
    ASSERT_EQ(capture->lines.size(), 2u);
    EXPECT_NE(capture->lines[0].find(own_sock.string() + " is " + c.told), std::string::npos)
        << capture->lines[0];
  }
}

TEST_F(HandOff, TheRunningCopyAnswersOnlyWellFormedBoundedLines) {
  ASSERT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, true));
  listen(channel.first);
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 1 {\"Path\":\"/x.sgf\"}\n"), "ok\n");
  EXPECT_EQ(next_launch(), Launch{Launch::Path{"/x.sgf"}});
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 2 \"Show\"\n"), "");
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 1 {\"Path\":\"x.sgf\"}\n"), "");
  std::string long_line = "tavro-instance 1 {\"Path\":\"/" + std::string(MAX_LINE, 'a') + "\"}\n";
  EXPECT_EQ(exchange_raw(sock, long_line), "");
  EXPECT_EQ(exchange_raw(sock, std::string("tavro-instance 1 \"Show\"")), "");  // no line feed
  EXPECT_EQ(channel.second.receive_for(100ms), std::nullopt);
}

// A stand-in for the running copy that answers each connection with a fixed text.
void fake_copy(const fs::path& sock, std::string answer, std::string* received) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 1), 0);
  std::thread([fd, answer, received] {
    int c = ::accept(fd, nullptr, nullptr);
    char buf[4096];
    ssize_t n = ::recv(c, buf, sizeof buf, 0);
    if (n > 0 && received) received->assign(buf, static_cast<std::size_t>(n));
    ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(c);
    ::close(fd);
  }).detach();
}

TEST_F(HandOff, TheStartingProcessAcceptsOkWithTrailingSpaceOnly) {
  std::string received;
  fake_copy(sock, "ok \r\n", &received);
  EXPECT_FALSE(offer_launch(settings, Launch{Launch::Path{"/a b.sgf"}}, false));
  EXPECT_EQ(received, "tavro-instance 1 {\"Path\":\"/a b.sgf\"}\n");

  fs::remove(sock);
  fake_copy(sock, " ok\n", nullptr);
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));
}

TEST_F(HandOff, ASilentCopyIsGivenUpAfterTheTimeout) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 1), 0);  // accepts into the queue, never answers
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 2900ms);
  EXPECT_LT(took, 4500ms);
  ::close(fd);
}

TEST_F(HandOff, AConnectionFromAnotherUserIsRefused) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Without a runtime folder the socket lies in the settings folder; open it up so the other user
  // can reach it at all, and check that the peer test still refuses.
  ::unsetenv("XDG_RUNTIME_DIR");
  ::chmod(data_dir.path().c_str(), 0777);
  ASSERT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, true));
  auto plain = data_dir.path() / "tavro.sock";
  ::chmod(plain.c_str(), 0777);
  listen(channel.first);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, plain.c_str(), sizeof addr.sun_path - 1);
  static const char line[] = "tavro-instance 1 \"Show\"\n";
  pid_t child = ::fork();
  if (child == 0) {
    // Only plain system calls here: the parent has other threads.
    if (::setuid(65534) != 0) _exit(3);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) _exit(2);
    if (::send(fd, line, sizeof line - 1, MSG_NOSIGNAL) < 0) _exit(0);  // closed on us: refused
    char answer[8];
    ssize_t n = ::recv(fd, answer, sizeof answer, 0);
    _exit(n > 0 ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(channel.second.receive_for(100ms), std::nullopt);
  // The same user is still served.
  EXPECT_EQ(exchange_raw(plain, "tavro-instance 1 \"Show\"\n"), "ok\n");
}

// Launches started at one moment, as a file manager starts one for each of several records opened
// together: real processes, each of which either hands its record over or becomes the copy that
// listens. Every round ends with exactly one copy, and that copy holds every record once.
struct RaceRound {
  int copies = 0;                  // processes that went on starting
  std::vector<std::string> shown;  // what the copy (or copies) received, sorted
};
RaceRound race(const fs::path& settings, const std::vector<std::string>& records, int pause_ms) {
  TempDir out("tavro-race");
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long start = (static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec) +
                          30'000'000LL;  // all spawned by then
  std::vector<pid_t> children;
  for (const auto& record : records) {
    std::vector<std::string> args{
        TAVRO_RACING_COPY,     settings.string(),        record,
        std::to_string(start), std::to_string(pause_ms), std::to_string(records.size()),
        out.path().string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
      children.push_back(child);
  }
  RaceRound round;
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) ++round.copies;
  }
  for (const auto& entry : fs::directory_iterator(out.path())) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) round.shown.push_back(line);
  }
  std::sort(round.shown.begin(), round.shown.end());
  return round;
}

TEST_F(HandOff, LaunchesStartedTogetherLeaveOneCopyThatShowsEveryRecord) {
  constexpr int ROUNDS = 100;
  int extra_copies = 0, wrong_rounds = 0;
  for (int r = 0; r < ROUNDS; ++r) {
    std::vector<std::string> records;
    for (int i = 0; i < 5; ++i) records.push_back(fmt::format("/games/r{}-{}.sgf", r, i));
    // The copy that wins takes a while to start, as the App does.
    const auto round = race(settings, records, r % 2 == 0 ? 20 : 150);
    extra_copies += std::max(round.copies - 1, 0);
    auto want = records;
    std::sort(want.begin(), want.end());
    if (round.copies != 1 || round.shown != want) {
      ++wrong_rounds;
      ADD_FAILURE() << "round " << r << ": " << round.copies << " copies, " << round.shown.size()
                    << " records shown";
    }
  }
  EXPECT_EQ(extra_copies, 0);
  EXPECT_EQ(wrong_rounds, 0);
}

// Twenty at once with names that are not UTF-8, and five past a file that takes the socket's name.
TEST_F(HandOff, OddNamesAndATakenSocketNameStillLeaveOneCopy) {
  std::vector<std::string> odd;
  for (int i = 0; i < 20; ++i)
    odd.push_back(std::string("/games/\xff") + std::to_string(i) + "-\xe9t\xe9.sgf");
  auto round = race(settings, odd, 100);
  std::sort(odd.begin(), odd.end());
  EXPECT_EQ(round.copies, 1);
  EXPECT_EQ(round.shown, odd);

  fs::remove(sock);
  { std::ofstream(sock.string()) << "not a socket"; }
  std::vector<std::string> five;
  for (int i = 0; i < 5; ++i) five.push_back(fmt::format("/games/{}.sgf", i));
  round = race(settings, five, 50);
  EXPECT_EQ(round.copies, 1);
  EXPECT_EQ(round.shown, five);
  EXPECT_TRUE(fs::is_regular_file(sock));
}

// Deciding who listens costs a normal start next to nothing.
TEST_F(HandOff, AStartWithNobodyListeningDecidesQuickly) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Path{"/games/a.sgf"}}, false));
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("deciding to listen took %.2f ms\n",
              std::chrono::duration<double, std::milli>(took).count());
  EXPECT_LT(took, 50ms);
}

}  // namespace
}  // namespace tavro::platform::single_instance
