#include "platform/dialogs/desktop_dialogs.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "support/files.h"
#include "support/temp_dir.h"

// posix_spawn takes the environment explicitly; the session started below inherits this one.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace tavro::platform::dialogs {
namespace {

namespace fs = std::filesystem;
using base::dialogs::Answer;
using base::dialogs::DialogRequest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tavro::testing::read_file;
using tavro::testing::TempDir;
using tavro::testing::write_file;

// An answer that a test can wait for.
struct Waiter {
  // The callback holds its own reference to the promise, so it may still be called after the
  // Waiter is gone. A second answer would throw, because a promise can be fulfilled once.
  std::shared_ptr<std::promise<std::optional<fs::path>>> promise =
      std::make_shared<std::promise<std::optional<fs::path>>>();
  // Initialised from promise, so it has to stay declared after it.
  std::future<std::optional<fs::path>> future = promise->get_future();
  Answer answer() {
    return [p = promise](std::optional<fs::path> chosen) { p->set_value(std::move(chosen)); };
  }
  // The outer optional tells whether an answer came in time, the inner one whether it holds a
  // path. A received answer is moved out of the future, so a Waiter can deliver it once.
  std::optional<std::optional<fs::path>> wait(std::chrono::milliseconds limit = 10s) {
    if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return future.get();
  }
};

TEST(DialogChain, ChoosesTheFirstThatWorks) {
  struct Case {
    bool portal;
    bool zenity;
    bool kdialog;
    ChainChoice chosen;
  };
  // The preference is portal, zenity, kdialog, then the fallback. The second and fourth rows show
  // that one available choice is enough, the first and third that an earlier one wins over later
  // ones.
  const Case cases[] = {
      {true, true, true, ChainChoice::Portal},    {true, false, false, ChainChoice::Portal},
      {false, true, true, ChainChoice::Zenity},   {false, true, false, ChainChoice::Zenity},
      {false, false, true, ChainChoice::Kdialog}, {false, false, false, ChainChoice::Fallback},
  };
  for (const auto& c : cases) {
    ChainProbe probe;
    probe.portal = c.portal;
    if (c.zenity) probe.zenity = "/usr/bin/zenity";
    if (c.kdialog) probe.kdialog = "/usr/bin/kdialog";
    EXPECT_EQ(choose_chain(probe), c.chosen) << c.portal << c.zenity << c.kdialog;
  }
}

TEST(DialogChain, FindsHelpersOnlyThroughAbsolutePathEntries) {
  TempDir dir{"tavro-dialogs"};
  fs::create_directory(dir.path() / "bin");
  fs::create_directory(dir.path() / "plain");
  write_file(dir.path() / "bin" / "zenity", "#!/bin/sh\n", fs::perms::owner_all);
  // Written without execute permission: the search has to pass over it and go on to the next
  // entry.
  write_file(dir.path() / "plain" / "zenity", "not executable");
  const std::string bin = (dir.path() / "bin").string();
  const std::string plain = (dir.path() / "plain").string();

  const fs::path old = fs::current_path();
  // The working folder is the one that contains zenity, so "." would find it if relative entries
  // were accepted. So would the empty entry after the last colon, which traditionally means the
  // current folder.
  fs::current_path(dir.path() / "bin");
  EXPECT_EQ(find_program("/nowhere:" + bin, "zenity"), dir.path() / "bin" / "zenity");
  EXPECT_EQ(find_program(plain + ":" + bin, "zenity"), dir.path() / "bin" / "zenity");
  EXPECT_EQ(find_program(".:bin:", "zenity"), std::nullopt) << "relative entries never count";
  EXPECT_EQ(find_program("", "zenity"), std::nullopt);
  EXPECT_EQ(find_program(plain, "zenity"), std::nullopt);
  // bin/../bin/zenity does exist; a name with a slash in it is refused before it can lead out of
  // the entry.
  EXPECT_EQ(find_program(bin, "../bin/zenity"), std::nullopt);
  // The working folder belongs to the whole process, so later tests need the old one back.
  fs::current_path(old);
}

TEST(DialogAnswers, FileUris) {
  struct Case {
    std::string_view uri;
    std::optional<fs::path> path;
  };
  // The scheme is matched without regard to case, and the host may be empty or localhost. Percent
  // codes become raw bytes, so %0A gives a line break and %ff a byte that is not valid UTF-8, both
  // legal in a file name. An encoded NUL, a cut or malformed code, another host, a query and a
  // fragment are each refused.
  const Case cases[] = {
      {"file:///home/a/game.sgf", fs::path("/home/a/game.sgf")},
      {"FILE:///x.sgf", fs::path("/x.sgf")},
      {"file://localhost/x.sgf", fs::path("/x.sgf")},
      {"file:///a%20b/%24(touch%20PWNED).sgf", fs::path("/a b/$(touch PWNED).sgf")},
      {"file:///bad%ffname.sgf", fs::path("/bad\xff"
                                          "name.sgf")},
      {"file:///line%0Abreak.sgf", fs::path("/line\nbreak.sgf")},
      {"file://otherhost/x.sgf", std::nullopt},
      {"http://example.org/x.sgf", std::nullopt},
      {"file:x.sgf", std::nullopt},
      {"file://", std::nullopt},
      {"file:///x%00.sgf", std::nullopt},
      {"file:///x%2", std::nullopt},
      {"file:///x%zz", std::nullopt},
      {"file:///x.sgf?query", std::nullopt},
      {"file:///x.sgf#part", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(path_of_file_uri(c.uri), c.path) << c.uri;
}

TEST(DialogAnswers, HelperOutput) {
  struct Case {
    std::string_view printed;
    std::optional<fs::path> path;
  };
  using namespace std::string_view_literals;
  // Exactly one final line break is removed, and one may also be missing. What remains has to be a
  // single absolute path: a further line break, a NUL or a relative name gives no answer. The last
  // row needs the sv suffix, since a plain literal would end at its NUL and look like a valid
  // path.
  const Case cases[] = {
      {"/home/a/game.sgf\n", fs::path("/home/a/game.sgf")},
      {"/home/a/game.sgf", fs::path("/home/a/game.sgf")},
      {"/home/a/-rf.sgf\n", fs::path("/home/a/-rf.sgf")},
      {"/a/\xff.sgf\n", fs::path("/a/\xff.sgf")},
      {"/a/one.sgf\n/a/two.sgf\n", std::nullopt},
      {"/a/one.sgf\n\n", std::nullopt},
      {"\n", std::nullopt},
      {"", std::nullopt},
      {"game.sgf\n", std::nullopt},
      {"/a/x\0y.sgf\n"sv, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read_helper_answer(c.printed), c.path) << c.printed;
}

TEST(DialogAnswers, SavedNamesGetTheFiltersExtension) {
  TempDir dir{"tavro-dialogs"};
  // This file makes the name "taken.sgf" occupied for the last case.
  std::ofstream(dir.path() / "taken.sgf") << "(;)";
  const DialogRequest sgf{
      .title = {}, .filters = {{"SGF", {"sgf"}}}, .start_folder = {}, .default_name = "game.sgf"};
  const DialogRequest any{};
  struct Case {
    fs::path chosen;
    const DialogRequest* request;
    fs::path saved;
  };
  // The extension is added only if the chosen name has none, the request has a filter, and the
  // longer name does not exist yet.
  const Case cases[] = {
      {dir.path() / "game", &sgf, dir.path() / "game.sgf"},
      {dir.path() / "game.sgf", &sgf, dir.path() / "game.sgf"},
      {dir.path() / "game.txt", &sgf, dir.path() / "game.txt"},  // the user's own extension stays
      {dir.path() / "game", &any, dir.path() / "game"},          // no filter: nothing to add
      // The dialog confirmed replacing "taken", not "taken.sgf": the name stays as chosen.
      {dir.path() / "taken", &sgf, dir.path() / "taken"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(with_default_extension(c.chosen, *c.request), c.saved) << c.chosen;
  }
}

TEST(DialogAnswers, SuggestedNamesAreShownSafely) {
  struct Case {
    std::string_view name;
    std::string_view safe;
  };
  // A line break or slash becomes an underscore, and a byte that is not UTF-8 becomes the
  // replacement character, written here as EF BF BD. An empty name and ".." get an underscore, so
  // neither can stand for a folder. A leading dash and shell characters stay, because the name is
  // passed as part of one argument and no shell reads it.
  const Case cases[] = {
      {"game.sgf", "game.sgf"},
      {"-rf.sgf", "-rf.sgf"},
      {"$(touch PWNED).sgf", "$(touch PWNED).sgf"},
      {"two\nlines.sgf", "two_lines.sgf"},
      {"a/b.sgf", "a_b.sgf"},
      {"bad\xff.sgf", "bad\xEF\xBF\xBD.sgf"},
      {"", "_"},
      {"..", "_.."},
  };
  for (const auto& c : cases) EXPECT_EQ(safe_suggested_name(c.name), c.safe) << c.name;
}

TEST(DialogArguments, EveryValueIsOneArgumentAfterItsOption) {
  base::dialogs::DialogRequest r;
  r.title = "Save";
  r.filters = {{"SGF", {"sgf"}}};
  r.start_folder = fs::path("/records");
  r.default_name = "-rf.sgf";
  // The default name "-rf.sgf" is joined to the start folder, so the helper sees
  // "/records/-rf.sgf", which cannot be mistaken for an option.
  EXPECT_EQ(zenity_arguments("/usr/bin/zenity", base::dialogs::DialogKind::Save, r, "/home/u"),
            (std::vector<std::string>{"/usr/bin/zenity", "--file-selection", "--title=Save",
                                      "--save", "--confirm-overwrite",
                                      "--filename=/records/-rf.sgf", "--file-filter=SGF | *.sgf"}));
  EXPECT_EQ(kdialog_arguments("/usr/bin/kdialog", base::dialogs::DialogKind::Save, r, "/home/u"),
            (std::vector<std::string>{"/usr/bin/kdialog", "--title", "Save", "--getsavefilename",
                                      "/records/-rf.sgf", "SGF (*.sgf)"}));
  // No start folder, or a relative one: the home folder, so the start is never read as an option.
  r.start_folder = fs::path("-relative");
  // An empty title leaves out the option altogether instead of passing an empty value.
  r.title.clear();
  // Opening has no name to suggest, so default_name is ignored. "-relative" is replaced by the
  // home folder, whose trailing slash marks it as a folder to start in.
  EXPECT_EQ(kdialog_arguments("/k", base::dialogs::DialogKind::Open, r, "/home/u"),
            (std::vector<std::string>{"/k", "--getopenfilename", "/home/u/", "SGF (*.sgf)"}));
  r.start_folder.reset();
  // If the home folder is relative too, the last resort is "/". A folder request passes no file
  // filter, although r still has one.
  EXPECT_EQ(zenity_arguments("/z", base::dialogs::DialogKind::Folder, r, "relative-home"),
            (std::vector<std::string>{"/z", "--file-selection", "--directory", "--filename=/"}));
}

// ---- helpers run as children ------------------------------------------------------------------

// A stand-in helper that records its argument vector (NUL-separated) and prints what the test
// left in `answer`, with the exit status left in `status`, after an optional pause.
struct StandIn {
  // Declared first because program and record are built from its path; the folder and the script
  // in it last as long as this object.
  TempDir dir{"tavro-dialogs"};
  fs::path program = dir.path() / "helper";
  fs::path record = dir.path() / "argv";
  StandIn(std::string_view printed, int status = 0, std::string_view pause = "0") {
    write_file(dir.path() / "answer", printed);
    // The script first writes its arguments, then sleeps, prints the prepared answer and exits. In
    // that order the arguments can be read even if the helper is ended during the pause. The
    // program's own name is not among them, because "$@" starts after it.
    write_file(program,
               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record.string() +
                   "'\nsleep " + std::string(pause) + "\ncat '" + (dir.path() / "answer").string() +
                   "'\nexit " + std::to_string(status) + "\n",
               fs::perms::owner_all);
  }
  // Splits at the NUL that follows each argument: "--save\0a\0" gives "--save" and "a". An
  // argument can contain a line break but never a NUL, so an argument with two lines still counts
  // as one.
  std::vector<std::string> argv() const {
    std::vector<std::string> out;
    std::string all = read_file(record);
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] == '\0') {
        out.push_back(all.substr(start, i - start));
        start = i + 1;
      }
    }
    return out;
  }
};

TEST(DialogHelpers, ZenityAndKdialogAnswerWithoutHoldingTheCaller) {
  struct Case {
    bool zenity;
    std::string printed;
    int status;
    std::optional<fs::path> chosen;
  };
  // A path is accepted only with exit status 0: the fifth case prints a good path but ends with 5.
  // In the last two the folder does not exist, so "game.sgf" cannot be taken and the extension is
  // added.
  const Case cases[] = {
      {true, "/tmp/records/game.sgf\n", 0, fs::path("/tmp/records/game.sgf")},
      {false, "/tmp/records/game.sgf\n", 0, fs::path("/tmp/records/game.sgf")},
      {true, "", 1, std::nullopt},                          // Cancel
      {true, "/tmp/a.sgf\n/tmp/b.sgf\n", 0, std::nullopt},  // two lines
      {false, "/tmp/records/game.sgf\n", 5, std::nullopt},  // a failure
      {true, "relative.sgf\n", 0, std::nullopt},
      // A name typed without an extension is saved with the filter's.
      {true, "/nonexistent-tavro/records/game\n", 0,
       fs::path("/nonexistent-tavro/records/game.sgf")},
      {false, "/nonexistent-tavro/records/game\n", 0,
       fs::path("/nonexistent-tavro/records/game.sgf")},
  };
  for (const auto& c : cases) {
    // The helper pauses for 300 ms, so a call that waited for it would miss the limit of 100 ms
    // below.
    StandIn helper(c.printed, c.status, "0.3");
    ChainProbe probe;
    (c.zenity ? probe.zenity : probe.kdialog) = helper.program;
    // The probe is passed in, so the service uses this helper without searching the machine for
    // one.
    DesktopDialogs dialogs(DesktopConfig{}, nullptr, probe);
    Waiter waiter;
    const auto asked = Clock::now();
    dialogs.save_file({.title = {},
                       .filters = {{"SGF", {"sgf"}}},
                       .start_folder = helper.dir.path(),
                       .default_name = "$(touch PWNED).sgf"},
                      waiter.answer());
    EXPECT_LT(Clock::now() - asked, 100ms) << "the caller never waits for the helper";
    auto answer = waiter.wait();
    ASSERT_TRUE(answer.has_value()) << c.printed;
    EXPECT_EQ(*answer, c.chosen) << c.printed;
    // The answer has arrived by now, and the script records its arguments before it prints, so the
    // record is complete.
    const auto argv = helper.argv();
    const std::string name = (helper.dir.path() / "$(touch PWNED).sgf").string();
    if (c.zenity) {
      EXPECT_EQ(argv,
                (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite",
                                          "--filename=" + name, "--file-filter=SGF | *.sgf"}));
    } else {
      EXPECT_EQ(argv, (std::vector<std::string>{"--getsavefilename", name, "SGF (*.sgf)"}));
    }
    // Had a shell read the suggested name, touch would have created this file, either beside the
    // helper or in the working folder.
    EXPECT_FALSE(fs::exists(helper.dir.path() / "PWNED"));
    EXPECT_FALSE(fs::exists("PWNED"));
  }
}

TEST(DialogHelpers, ANewlineInTheSuggestedNameStaysInOneArgument) {
  // Prints nothing and exits with 1, as on Cancel; this test is about the arguments, and the
  // answer only shows that the helper has run.
  StandIn helper("", 1);
  ChainProbe probe;
  probe.zenity = helper.program;
  DesktopDialogs dialogs(DesktopConfig{}, nullptr, probe);
  Waiter waiter;
  dialogs.save_file(
      {.title = {}, .filters = {}, .start_folder = fs::path("/r"), .default_name = "a\nb\xff.sgf"},
      waiter.answer());
  ASSERT_TRUE(waiter.wait().has_value());
  EXPECT_EQ(helper.argv(),
            (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite",
                                      "--filename=/r/a_b\xEF\xBF\xBD.sgf"}));
}

TEST(DialogHelpers, ClosingTheServiceEndsAHelperStillOpen) {
  // The helper would pause for 30 s, so an answer within the limits below can only come from
  // ending it early.
  StandIn helper("/tmp/late.sgf\n", 0, "30");
  ChainProbe probe;
  probe.zenity = helper.program;
  Waiter waiter;
  const auto started = Clock::now();
  {
    DesktopDialogs dialogs(DesktopConfig{}, nullptr, probe);
    dialogs.open_file({}, waiter.answer());
    // Gives the helper time to start, so the closing brace destroys the service while the dialog
    // is open.
    std::this_thread::sleep_for(200ms);
  }
  // The callback is still called when the service goes away, with no path; otherwise a caller
  // would wait for ever.
  auto answer = waiter.wait(1s);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::nullopt);
  // Well below the 30 s pause, so the destructor cannot have waited for the script to finish by
  // itself.
  EXPECT_LT(Clock::now() - started, 10s);
}

// The fallback (the in-app browser) gets the request as it was asked.
class RecordingDialogs final : public base::dialogs::FileDialogs {
 public:
  void open_file(DialogRequest r, Answer a) override { keep("open", std::move(r), std::move(a)); }
  void save_file(DialogRequest r, Answer a) override { keep("save", std::move(r), std::move(a)); }
  void pick_folder(DialogRequest r, Answer a) override {
    keep("folder", std::move(r), std::move(a));
  }
  std::mutex mutex;
  std::vector<std::string> kinds;
  std::vector<base::dialogs::Answer> answers;

 private:
  // Stores the kind and the callback together under the lock and answers nothing, so the test
  // decides when the reply comes.
  void keep(std::string kind, DialogRequest, Answer a) {
    std::lock_guard lock(mutex);
    kinds.push_back(std::move(kind));
    answers.push_back(std::move(a));
  }
};

TEST(DialogChain, NothingFoundLeavesTheRequestToTheFallback) {
  auto fallback = std::make_shared<RecordingDialogs>();
  DesktopDialogs dialogs(DesktopConfig{}, fallback, ChainProbe{});
  EXPECT_EQ(dialogs.choice(), ChainChoice::Fallback);
  Waiter waiter;
  dialogs.pick_folder({}, waiter.answer());
  // Up to 200 rounds of 10 ms, so 2 s at most. The lock is released before each sleep, or the
  // request could not be recorded.
  for (int i = 0; i < 200; ++i) {
    {
      std::lock_guard lock(fallback->mutex);
      if (!fallback->answers.empty()) break;
    }
    std::this_thread::sleep_for(10ms);
  }
  std::lock_guard lock(fallback->mutex);
  // Also guards the call to front below: kinds and answers grow together, so one recorded kind
  // means one stored callback.
  ASSERT_EQ(fallback->kinds, std::vector<std::string>{"folder"});
  // Nobody has answered yet: the service has passed the request on and must not reply in the
  // fallback's place.
  EXPECT_EQ(waiter.future.wait_for(0ms), std::future_status::timeout) << "the fallback answers";
  fallback->answers.front()(fs::path("/picked"));
  EXPECT_EQ(waiter.wait(), std::optional<fs::path>(fs::path("/picked")));
}

TEST(DialogChain, ProbingFindsNoPortalWithoutABusAndTakesZenity) {
  TempDir dir{"tavro-dialogs"};
  write_file(dir.path() / "zenity", "#!/bin/sh\nexit 1\n", fs::perms::owner_all);
  write_file(dir.path() / "kdialog", "#!/bin/sh\nexit 1\n", fs::perms::owner_all);
  DesktopConfig config;
  config.path_variable = dir.path().string();
  // No socket exists at this path, so the portal cannot be reached and the search moves on to the
  // helpers. Both are present, which shows again that zenity comes first.
  config.bus_address = "unix:path=" + (dir.path() / "no-bus").string();
  DesktopDialogs dialogs(config, nullptr);
  EXPECT_EQ(dialogs.choice(), std::nullopt) << "chosen at the first request, not before";
  Waiter waiter;
  dialogs.open_file({}, waiter.answer());
  ASSERT_TRUE(waiter.wait().has_value());
  EXPECT_EQ(dialogs.choice(), ChainChoice::Zenity);
}

// ---- the portal on a private bus ------------------------------------------------------------

// A private session bus (dbus-run-session) with the stand-in FileChooser on it.
class PortalOnPrivateBus {
 public:
  explicit PortalOnPrivateBus(const std::string& mode) {
    const std::string script = "printf %s \"$DBUS_SESSION_BUS_ADDRESS\" > '" +
                               (dir_.path() / "address").string() +
                               "'; exec '" STANDIN_PATH "' \"$0\" '" + record().string() + "' '" +
                               (dir_.path() / "ready").string() + "'";
    std::vector<std::string> args{"/usr/bin/dbus-run-session", "--", "/bin/sh", "-c", script, mode};
    std::vector<char*> argv;
    // The pointers refer into args, which therefore must not change until the process has been
    // started.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&session_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
    for (int i = 0; i < 500 && standin_ == 0; ++i) {
      std::this_thread::sleep_for(10ms);
      const std::string ready = read_file(dir_.path() / "ready");
      // The final line break shows that the number has been written completely; without that check
      // a half-written id could be taken for the whole one.
      if (!ready.empty() && ready.back() == '\n') standin_ = std::stoi(ready);
    }
    address_ = read_file(dir_.path() / "address");
  }
  ~PortalOnPrivateBus() {
    if (standin_ > 0) ::kill(standin_, SIGTERM);
    if (session_ > 0) {
      int status = 0;
      ::waitpid(session_, &status, 0);
    }
  }
  // A copy would signal and wait for the same two processes a second time.
  PortalOnPrivateBus(const PortalOnPrivateBus&) = delete;
  PortalOnPrivateBus& operator=(const PortalOnPrivateBus&) = delete;

  [[nodiscard]] bool ready() const { return standin_ > 0 && !address_.empty(); }
  [[nodiscard]] const std::string& address() const { return address_; }
  [[nodiscard]] fs::path record() const { return dir_.path() / "calls"; }

 private:
  TempDir dir_{"tavro-dialogs"};
  pid_t session_ = 0;
  pid_t standin_ = 0;
  std::string address_;
};

bool have_dbus() { return ::access("/usr/bin/dbus-run-session", X_OK) == 0; }

TEST(DialogPortal, AnswersThroughTheFileChooser) {
  if (!have_dbus()) GTEST_SKIP() << "dbus-run-session is not installed";
  struct Case {
    std::string mode;
    std::optional<fs::path> chosen;
  };
  const Case cases[] = {
      {"uri:file:///home/u/My%20game.sgf", fs::path("/home/u/My game.sgf")},
      {"cancel", std::nullopt},
      {"uri:https://example.org/x.sgf", std::nullopt},  // a bad URI
      {"uri:file://elsewhere/x.sgf", std::nullopt},
      // Another peer's Response on the request's path is not the portal's answer.
      {"forged:file:///tmp/PWNED.sgf", std::nullopt},
  };
  for (const auto& c : cases) {
    // Each case gets a bus and a record of its own, so the calls checked below belong to this
    // request.
    PortalOnPrivateBus bus(c.mode);
    ASSERT_TRUE(bus.ready()) << c.mode;
    DesktopConfig config;
    config.bus_address = bus.address();
    DesktopDialogs dialogs(config, nullptr);
    Waiter waiter;
    dialogs.save_file({.title = "Save As",
                       .filters = {{"SGF", {"sgf"}}},
                       .start_folder = fs::path("/home/u"),
                       .default_name = "bad\xff\nname.sgf"},
                      waiter.answer());
    auto answer = waiter.wait();
    ASSERT_TRUE(answer.has_value()) << c.mode;
    EXPECT_EQ(*answer, c.chosen) << c.mode;
    EXPECT_EQ(dialogs.choice(), ChainChoice::Portal);
    const std::string calls = read_file(bus.record());
    // The portal gets the request in its own terms: the suggested name "bad\xff\nname.sgf" arrives
    // cleaned, the filter becomes a pattern, and the folder travels as bytes rather than as text,
    // since a path need not be valid UTF-8.
    EXPECT_NE(calls.find("SaveFile\nSave As\n"), std::string::npos) << calls;
    EXPECT_NE(calls.find("'current_name': <'bad\xEF\xBF\xBD_name.sgf'>"), std::string::npos)
        << calls;
    EXPECT_NE(calls.find("'filters': <[('SGF', [(uint32 0, '*.sgf')])]>"), std::string::npos)
        << calls;
    EXPECT_NE(calls.find("'current_folder': <b'/home/u'>"), std::string::npos) << calls;
  }
}

TEST(DialogPortal, ALateAnswerNeverHoldsTheCallerAndFoldersAskForDirectories) {
  if (!have_dbus()) GTEST_SKIP() << "dbus-run-session is not installed";
  PortalOnPrivateBus bus("late:1500:file:///srv/games");
  ASSERT_TRUE(bus.ready());
  DesktopConfig config;
  config.bus_address = bus.address();
  DesktopDialogs dialogs(config, nullptr);
  Waiter waiter;
  const auto asked = Clock::now();
  dialogs.pick_folder({}, waiter.answer());
  EXPECT_LT(Clock::now() - asked, 100ms);
  EXPECT_EQ(waiter.future.wait_for(500ms), std::future_status::timeout) << "not answered yet";
  auto answer = waiter.wait();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::optional<fs::path>(fs::path("/srv/games")));
  EXPECT_GE(Clock::now() - asked, 1400ms);
  // Picking a folder uses the same chooser, told apart by this option.
  EXPECT_NE(read_file(bus.record()).find("'directory': <true>"), std::string::npos);
}

TEST(DialogPortal, ADialogStillOpenIsClosedWithTheService) {
  if (!have_dbus()) GTEST_SKIP() << "dbus-run-session is not installed";
  PortalOnPrivateBus bus("never");
  ASSERT_TRUE(bus.ready());
  DesktopConfig config;
  config.bus_address = bus.address();
  Waiter waiter;
  {
    DesktopDialogs dialogs(config, nullptr);
    dialogs.open_file({}, waiter.answer());
    // Lets the request reach the portal, so that the service is destroyed with a dialog open and
    // not before it was asked for.
    std::this_thread::sleep_for(300ms);
  }
  auto answer = waiter.wait(1s);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::nullopt);
}

// The Response body as the bus carries it.
std::vector<std::uint8_t> serialised(GVariant* v) {
  // A new GVariant has a floating reference. Sinking it makes this function the owner, so the
  // unref below frees it. The bytes belong to the variant and are copied out before that.
  g_variant_ref_sink(v);
  const auto* data = static_cast<const std::uint8_t*>(g_variant_get_data(v));
  std::vector<std::uint8_t> out(data, data + g_variant_get_size(v));
  g_variant_unref(v);
  return out;
}

// Builds the pair that a Response carries: a code and a dictionary of results. A null uris leaves
// the key out, which is different from an empty list. A floating uris is taken over by the
// builder, so callers do not release it.
GVariant* response(guint32 code, GVariant* uris) {
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
  if (uris != nullptr) g_variant_builder_add(&results, "{sv}", "uris", uris);
  return g_variant_new("(ua{sv})", code, &results);
}

GVariant* strv(std::initializer_list<const char*> items) {
  std::vector<const char*> v(items);
  // The length is passed explicitly, so the array needs no closing null and an empty list works
  // too.
  return g_variant_new_strv(v.data(), static_cast<gssize>(v.size()));
}

TEST(DialogPortal, ResponseReaderTakesOnlyAWellFormedSuccess) {
  struct Case {
    std::string_view what;
    std::vector<std::uint8_t> body;
    std::optional<fs::path> chosen;
  };
  // Code 0 means success, and then the first of several URIs is taken. With code 1 a valid URI is
  // still ignored. The remaining rows show that a missing, empty or wrongly typed list, a web
  // address and bytes that form no valid message each give no path instead of an error.
  const Case cases[] = {
      {"success", serialised(response(0, strv({"file:///a/b.sgf", "file:///c.sgf"}))),
       fs::path("/a/b.sgf")},
      {"cancelled", serialised(response(1, strv({"file:///a/b.sgf"}))), std::nullopt},
      {"other end", serialised(response(2, nullptr)), std::nullopt},
      {"no uris", serialised(response(0, nullptr)), std::nullopt},
      {"empty uris", serialised(response(0, strv({}))), std::nullopt},
      {"uris of another type", serialised(response(0, g_variant_new_string("file:///a.sgf"))),
       std::nullopt},
      {"a web address", serialised(response(0, strv({"https://x.org/a.sgf"}))), std::nullopt},
      {"empty body", {}, std::nullopt},
      {"garbage", {0xff, 0x00, 0x13, 0x37, 0x01, 0x02, 0x03}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read_portal_response(c.body), c.chosen) << c.what;
}

}  // namespace
}  // namespace tavro::platform::dialogs
