/*
 * Checks how a second launch of the program finds the running copy through a Unix socket and hands
 * its file, link or plain "show" over to it. The first tests take the text line and the socket's
 * path by themselves; the HandOff tests then use real sockets in temporary folders. There
 * offer_launch either hands the launch over and returns false, or returns true, which tells the
 * caller to run as a full copy. After a true result listen serves the bound socket, and accepted
 * launches come out of the fixture's channel as events. Raw clients and a fake running copy stand
 * on one side or the other to send what the real code would not.
 */
#include "platform/single_instance/single_instance.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <thread>

#include "support/temp_dir.h"

// Handed to posix_spawn, so the second process sees the XDG_RUNTIME_DIR that SetUp has set and
// looks for the same socket.
extern char** environ;

namespace tavro::single_instance {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::TempDir;

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
int connect_to(const fs::path& sock) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // At most one byte less than the array is copied into a zeroed struct, so the path always ends
  // in a NUL.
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
  // A text no copy would answer with: tests that expect an empty answer must not pass because
  // nobody was listening.
  if (fd < 0) return "<no connection>";
  (void)set_timeouts(fd);
  std::size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
    // The other side may close before it has read everything, as with an overlong line.
    // MSG_NOSIGNAL turns that into an error instead of a deadly SIGPIPE, and the answer is still
    // read afterwards.
    if (n <= 0) break;
    off += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  // Only the sending half is shut, so the other side sees the end of the input while its answer
  // can still come back.
  std::string answer;
  char buf[256];
  ssize_t n;
  while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) answer.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return answer;
}

// A launch is one line: the greeting with its version, a blank, the launch as JSON and a line
// feed. JSON text has to be UTF-8, so other names travel as two hex digits a byte: "/" becomes 2f
// and \xff becomes ff.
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
  // Blank space after the JSON is allowed, but no other text. The scheme of a link is matched in
  // any letter case and the link kept as written. In PathBytes, 2fff decodes to "/" and \xff and
  // is taken, while 61ff begins with "a" and is therefore not absolute.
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
  // The same folder spelled differently must lead to the same socket, or two copies on one
  // settings folder would miss each other.
  auto a_again = socket_path("/data/./one/", runtime.path().c_str());
  ASSERT_TRUE(a && b);
  // The layout is <runtime>/tavro/<key>/tavro.sock, the key depending on the settings folder.
  EXPECT_EQ(a->parent_path().parent_path(), runtime.path() / "tavro");
  EXPECT_EQ(a->filename(), "tavro.sock");
  EXPECT_NE(*a, *b);
  EXPECT_EQ(*a, a_again);
  struct stat st {};
  // Nothing has been bound yet, so it is socket_path itself that makes this folder, and makes it
  // private.
  ASSERT_EQ(::stat(a->parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A runtime folder others may enter is not used; neither is a relative one.
  ::chmod(runtime.path().c_str(), 0755);
  EXPECT_EQ(socket_path("/data/one", runtime.path().c_str()), fs::path("/data/one/tavro.sock"));
  EXPECT_EQ(socket_path("/data/one", "relative"), fs::path("/data/one/tavro.sock"));
  EXPECT_EQ(socket_path("/data/one", nullptr), fs::path("/data/one/tavro.sock"));
  // A Unix socket address holds about a hundred bytes of path. A longer one gives no path at all
  // rather than a shortened one, which would name a different file.
  EXPECT_EQ(socket_path(fs::path("/") / std::string(200, 'x'), nullptr), std::nullopt);
}

// Two temporary folders stand for the runtime folder and the settings folder. The settings file is
// only named, not written; what counts is the folder it lies in.
class HandOff : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(runtime_dir.path().c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_dir.path().c_str(), 1);
    settings = data_dir.path() / "settings.json";
    // Comes after XDG_RUNTIME_DIR is set, since the socket's place depends on it.
    sock = *socket_path(data_dir.path());
  }
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel({});
  // Waits up to three seconds, because the launch arrives from another thread; an empty result
  // means none came. An event of another kind makes std::get throw, which fails the test.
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
  // lstat looks at the entry itself, so a symbolic link to a socket would not pass.
  ASSERT_EQ(::lstat(sock.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  listen(channel.first);

  Launch path{Launch::Path{"/games/a.sgf"}};
  // The call returns false only after the listener has answered, though both live in this process:
  // listen serves in the background and does not hold up the test.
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
  // The first copy must not hear of a launch that was started as a new instance; the short wait
  // gives a wrong event time to show up.
  EXPECT_EQ(channel.second.receive_for(100ms), std::nullopt);
  listen(sender2);
  EXPECT_FALSE(offer_launch(settings, Launch{Launch::Link{"https://x/1"}}, false));
  auto e = events2.receive_for(3s);
  ASSERT_TRUE(e);
  EXPECT_EQ(std::get<runtime::ui_event::LaunchReceived>(*e).launch,
            Launch{Launch::Link{"https://x/1"}});
  // No wait is needed here: the link has already reached the second copy.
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
    // argv wants writable characters, so each argument is a string of its own that lives until the
    // child has ended.
    std::string program = TAVRO_SECOND_COPY, settings_arg = settings.string(), name_arg = name;
    std::array<char*, 4> argv{program.data(), settings_arg.data(), name_arg.data(), nullptr};
    pid_t child = -1;
    // Exit status 0: handed over; 1: that process would have started a full copy of its own.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << name;
    EXPECT_EQ(next_launch(), Launch{Launch::Path{name}});
  }
  struct stat after {};
  ASSERT_EQ(::lstat(sock.c_str(), &after), 0);
  // Comparing inodes tells the first socket from another one bound later at the same path.
  EXPECT_EQ(after.st_ino, first.st_ino) << "the socket was replaced";
}

TEST_F(HandOff, StaleSocketIsReplacedButOtherFilesAreLeftAlone) {
  {
    // Leaves what a crashed copy would: closing a bound socket does not remove its file, and a
    // connect to it is refused.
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

  fs::remove(sock);
  { std::ofstream(sock.string()) << "not a socket"; }
  // True although the path is taken by a plain file: the program still starts, just without a
  // socket that others could reach.
  EXPECT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, false));
  EXPECT_TRUE(fs::is_regular_file(sock));  // not removed, nothing bound
}

TEST_F(HandOff, TheRunningCopyAnswersOnlyWellFormedBoundedLines) {
  ASSERT_TRUE(offer_launch(settings, Launch{Launch::Show{}}, true));
  listen(channel.first);
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 1 {\"Path\":\"/x.sgf\"}\n"), "ok\n");
  EXPECT_EQ(next_launch(), Launch{Launch::Path{"/x.sgf"}});
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 2 \"Show\"\n"), "");
  EXPECT_EQ(exchange_raw(sock, "tavro-instance 1 {\"Path\":\"x.sgf\"}\n"), "");
  // MAX_LINE letters plus the text around them exceed the limit whatever its value. The line is
  // otherwise well formed, so its length is the reason for the refusal.
  std::string long_line = "tavro-instance 1 {\"Path\":\"/" + std::string(MAX_LINE, 'a') + "\"}\n";
  EXPECT_EQ(exchange_raw(sock, long_line), "");
  // parse_command_line alone accepts this text; over the socket the line feed is required, as it
  // shows that the line has arrived whole.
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
  // Listening starts before the thread does, so a caller may connect as soon as this function
  // returns; the connection waits in the queue until it is accepted.
  ASSERT_EQ(::listen(fd, 1), 0);
  // The thread is detached and serves one connection. `received` must outlive that exchange, and
  // it is filled before the answer goes out, so whoever has read the answer may read it.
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

  // bind fails on a path that exists, so the first fake's file has to go before the second takes
  // its place.
  fs::remove(sock);
  fake_copy(sock, " ok\n", nullptr);
  // With a blank in front the answer is not an "ok", so the launch counts as not taken and this
  // process goes on as a full copy.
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
  // The lower bound shows that the answer was really waited for. The upper one leaves room for a
  // slow machine, yet two such waits in a row, 5.8 seconds or more, would not pass.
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
  // `sock` from SetUp still points into the runtime folder, so the path beside the settings is
  // spelled out here.
  auto plain = data_dir.path() / "tavro.sock";
  ::chmod(plain.c_str(), 0777);
  listen(channel.first);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, plain.c_str(), sizeof addr.sun_path - 1);
  static const char line[] = "tavro-instance 1 \"Show\"\n";
  pid_t child = ::fork();
  // The child reports by its exit status: 0 refused, 1 answered, 2 could not connect, 3 could not
  // change user. Since only 0 passes, a child that never reached the socket is not taken for a
  // refused one.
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

}  // namespace
}  // namespace tavro::single_instance
