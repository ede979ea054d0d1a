/*
 * Checks the path of a crash report from address parsing to the bytes that a service receives. The
 * Client tests run in this process, with a fake transport or a local RecordingServer, and read the
 * envelope after flush. The CrashProbe tests start a separate program that really crashes, since a
 * fatal signal or an escaping exception would end the test runner too. Consent and the report
 * scope are state shared by the whole process, so the ClientTest fixture resets them around its
 * tests.
 */
#include "platform/crash_report/client.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/crash_report/crash_handler.h"
#include "platform/crash_report/hook.h"
#include "platform/crash_report/test_server.h"
#include "support/temp_dir.h"

namespace tavro::platform::crash_report {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::RecordingServer;

// Answers each send with status 200 and keeps the envelope. The client shares it by pointer and
// may send from another thread, hence the mutex. A test that reads sent directly does so after
// flush has returned true.
class FakeTransport : public Transport {
 public:
  std::expected<long, std::string> send(const Dsn&, const std::string& envelope) override {
    std::lock_guard lock(mutex);
    sent.push_back(envelope);
    return 200;
  }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return sent.size();
  }
  std::mutex mutex;
  std::vector<std::string> sent;
};

TEST(Dsn, AcceptedAndRefusedAddresses) {
  // The part before @ is the key, the last path segment is the project number, and what lies
  // between host and number stays in front of /api/. So /prefix/1234 becomes
  // /prefix/api/1234/envelope/.
  auto d = Dsn::parse("https://0123456789abcdef0123456789abcdef@o1.ingest.example.io/prefix/1234");
  ASSERT_TRUE(d) << d.error();
  EXPECT_EQ(d->envelope_url(), "https://o1.ingest.example.io/prefix/api/1234/envelope/");
  EXPECT_EQ(
      d->auth_header("c/1"),
      "Sentry sentry_version=7, sentry_client=c/1, sentry_key=0123456789abcdef0123456789abcdef");
  // Plain http is accepted for an address on this machine; the first entry of the list below shows
  // it refused for a remote host.
  EXPECT_TRUE(Dsn::parse("http://k@127.0.0.1:8080/1"));
  EXPECT_TRUE(Dsn::parse("http://k@localhost/1"));
  // The other entries each break one rule: a scheme other than http or https, a missing key, a
  // missing project number, a project that is not a number, no scheme at all, and an empty host.
  for (const char* bad : {"http://k@reports.example.com/1", "ftp://k@127.0.0.1/1", "https://host/1",
                          "https://k@host/", "https://k@host/abc", "no scheme", "https://k@/1"}) {
    EXPECT_FALSE(Dsn::parse(bad)) << bad;
  }
}

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override { report_scope::clear(); }
  // Consent outlives a test, so it is withdrawn here; otherwise the next test would start with
  // reports allowed.
  void TearDown() override { set_crash_reports_allowed(false); }
};

TEST_F(ClientTest, SendsOnlyWhileAllowedWithoutARestart) {
  auto transport = std::make_shared<FakeTransport>();
  Client client(
      {.dsn = "https://k@example.io/1", .release = "tavro-app@0.6.2", .transport = transport});
  ASSERT_TRUE(client.enabled());
  // The same client is used through all three changes: capture consults the current choice on each
  // call, not the one in force when the client was built.
  set_crash_reports_allowed(false);
  EXPECT_EQ(client.capture(Event{}), std::nullopt);
  set_crash_reports_allowed(true);
  auto id = client.capture(Event{});
  ASSERT_TRUE(id);
  // The id is 32 characters long, the same text that the envelope header carries as event_id.
  EXPECT_EQ(id->size(), 32u);
  set_crash_reports_allowed(false);
  EXPECT_EQ(client.capture(Event{}), std::nullopt);
  // Delivery is finished before the count is read. Of the three captures only the middle one may
  // arrive, hence one envelope.
  EXPECT_TRUE(client.flush(2s));
  EXPECT_EQ(transport->count(), 1u);
}

TEST_F(ClientTest, ADisabledClientDropsEverything) {
  auto transport = std::make_shared<FakeTransport>();
  set_crash_reports_allowed(true);
  // An address that cannot be used leaves the client disabled instead of failing its construction.
  // Consent is given above, so the missing id below is due to the address alone.
  for (const char* dsn : {"", "http://k@remote.example.com/1"}) {
    Client client({.dsn = dsn, .transport = transport});
    EXPECT_FALSE(client.enabled());
    EXPECT_EQ(client.capture(Event{}), std::nullopt);
  }
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(ClientTest, KeepsTheLastHundredBreadcrumbs) {
  auto transport = std::make_shared<FakeTransport>();
  set_crash_reports_allowed(true);
  Client client({.dsn = "https://k@example.io/1", .transport = transport});
  // Breadcrumbs 0 to 149 are added and the oldest 50 fall out, so the list in the report runs from
  // "50" to "149", oldest first.
  for (int i = 0; i < 150; ++i) client.add_breadcrumb({.message = std::to_string(i)});
  ASSERT_TRUE(client.capture(Event{}));
  ASSERT_TRUE(client.flush(2s));
  auto j = nlohmann::json::parse(testing::envelope_payload(transport->sent.at(0)));
  auto crumbs = j["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 100u);
  EXPECT_EQ(crumbs[0]["message"], "50");
  EXPECT_EQ(crumbs[99]["message"], "149");
}

TEST_F(ClientTest, EnvelopeReachesALocalServiceRedacted) {
  // Declared before the client and therefore destroyed after it, so the service is still listening
  // while the client shuts down.
  RecordingServer server;
  set_crash_reports_allowed(true);
  // The hook is called with a fixed home folder, which makes the redaction independent of the
  // account that runs the test.
  Client client({.dsn = server.dsn(), .release = "tavro-app@0.6.2", .before_send = [](Event e) {
                   return before_send(std::move(e), "/home/tester");
                 }});
  Event e;
  e.server_name = "box";
  e.message = "could not read /home/tester/x.sgf";
  auto id = client.capture(e);
  ASSERT_TRUE(id);
  ASSERT_TRUE(client.flush(5s));
  auto got = server.requests();
  // An assertion rather than an expectation, because the lines below index the first request.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/api/42/envelope/");
  EXPECT_EQ(got[0].content_type, "application/x-sentry-envelope");
  EXPECT_NE(got[0].auth.find("sentry_key=0123456789abcdef0123456789abcdef"), std::string::npos);
  // An envelope is read here as lines: the header with the event id, then the item header with
  // type and length, then the event itself.
  auto header = nlohmann::json::parse(got[0].body.substr(0, got[0].body.find('\n')));
  EXPECT_EQ(header["event_id"], *id);
  auto payload = testing::envelope_payload(got[0].body);
  // Drops the first line; the item header is then what stands before the next line break.
  auto item_line = got[0].body.substr(got[0].body.find('\n') + 1);
  auto item = nlohmann::json::parse(item_line.substr(0, item_line.find('\n')));
  EXPECT_EQ(item["type"], "event");
  // The length has to equal the payload's size in bytes, measured after redaction has shortened
  // the text.
  EXPECT_EQ(item["length"], payload.size());
  auto j = nlohmann::json::parse(payload);
  EXPECT_EQ(j["message"]["formatted"], "could not read ~/x.sgf");
  EXPECT_EQ(j["release"], "tavro-app@0.6.2");
  EXPECT_FALSE(j.contains("server_name"));
}

TEST(CrashFile, SignalAndStackBecomeAnException) {
  // The crash file has the signal number on its first line and then one stack line per frame,
  // innermost first. The event wants the opposite order, so the program's frame, first in the
  // file, ends up at index 1 and the libc frame at index 0.
  auto e = event_from_crash_file(
      "signal 11\n/opt/t/tavro(main+0x1a)[0x55d1]\n/lib/libc.so.6(+0x271ca)[0x7f01]\n");
  ASSERT_EQ(e.exceptions.size(), 1u);
  EXPECT_EQ(e.exceptions[0].type, "SIGSEGV");
  EXPECT_EQ(e.exceptions[0].value, "the program ended on signal 11 (SIGSEGV)");
  ASSERT_EQ(e.exceptions[0].frames.size(), 2u);
  EXPECT_EQ(e.exceptions[0].frames[1].filename, "/opt/t/tavro");  // innermost last
  EXPECT_EQ(e.exceptions[0].frames[1].function, "main+0x1a");
  EXPECT_EQ(e.exceptions[0].frames[1].instruction_addr, "0x55d1");
  EXPECT_EQ(e.level, "fatal");
}

// Runs the probe with HOME=/home/tester; returns its wait status. A probe that hangs is killed
// after two minutes (that bound only ends a run that would never end).
int run_probe(const std::string& dsn, bool allowed, const fs::path& folder,
              const std::string& mode) {
  // The shell splits this line, so address, folder and program path stand in single quotes and
  // must not contain one themselves. HOME is set for the probe alone; the expected "~/games" texts
  // depend on it.
  std::string cmd = "HOME=/home/tester timeout -s KILL 120 '" + std::string(TAVRO_CRASH_PROBE) +
                    "' '" + dsn + "' " + (allowed ? "1 '" : "0 '") + folder.string() + "' " + mode +
                    " 2>/dev/null";
  return std::system(cmd.c_str());
}

bool ended_on_segv(int status) {
  // The probe runs below a shell and timeout, so its death can show up in two forms: as the signal
  // itself, or as an exit code of 128 plus the signal number. For SIGSEGV, which is 11, that code
  // is 139.
  return (WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) ||
         (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGSEGV);
}

TEST(CrashProbe, AnEscapingExceptionIsReportedOnceRedactedAndOnlyWhenAllowed) {
  RecordingServer server;
  tavro::testing::TempDir dir("tavro-crash");
  int status = run_probe(server.dsn(), false, dir.path(), "throw");
  EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) != 0);
  // Gives a report that was wrongly sent time to arrive before the list is checked for being
  // empty.
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(server.requests().empty());
  // What stays on disk is only sent, through the same consent check, at a later start.
  fs::remove_all(dir.path());

  // The same crash with consent given, in an emptied folder, so what arrives can only come from
  // this run.
  status = run_probe(server.dsn(), true, dir.path(), "throw");
  EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) != 0);
  auto got = server.wait_for(1);
  ASSERT_EQ(got.size(), 1u);
  auto j = nlohmann::json::parse(testing::envelope_payload(got[0].body));
  // The exception's type and text survive the crash, and both the text and the breadcrumb recorded
  // before it have the home folder replaced by ~.
  EXPECT_EQ(j["exception"]["values"][0]["type"], "std::runtime_error");
  EXPECT_EQ(j["exception"]["values"][0]["value"], "cannot open ~/games/x.sgf");
  EXPECT_EQ(j["breadcrumbs"]["values"][0]["message"], "opened ~/games/a.sgf");
  EXPECT_EQ(j["level"], "fatal");
  for (const auto& image : j["debug_meta"]["images"]) {
    // Image paths are cut to the bare file name, so no slash may remain.
    EXPECT_EQ(image["code_file"].get<std::string>().find('/'), std::string::npos);
  }
  // The abort after the report writes no crash file, so nothing is sent twice.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A plain crash, and one while another thread is loading a library (holding the loader's lock,
// as a thread in dlopen or fork does): both end the program, and the stack names the program's
// file for its frames.
TEST(CrashProbe, AFatalSignalIsSentAtTheNextStart) {
  for (const std::string mode : {"segv", "segv-loading"}) {
    SCOPED_TRACE(mode);
    // Server and folder are new for each mode, so the counts below start from nothing.
    RecordingServer server;
    tavro::testing::TempDir dir("tavro-crash");
    int status = run_probe(server.dsn(), true, dir.path(), mode);
    ASSERT_TRUE(ended_on_segv(status)) << "wait status " << status;
    // At the moment of the signal nothing is sent; the crash is only written to the folder. The
    // next check confirms that it is there for the second run to find.
    EXPECT_TRUE(server.requests().empty());
    ASSERT_FALSE(fs::is_empty(dir.path()));

    // In this mode the probe exits with 0 only if send_pending_crashes returned 1, so the status
    // checks the number sent as well.
    status = run_probe(server.dsn(), true, dir.path(), "resend");
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto got = server.wait_for(1);
    ASSERT_EQ(got.size(), 1u);
    auto j = nlohmann::json::parse(testing::envelope_payload(got[0].body));
    const auto& exception = j["exception"]["values"][0];
    EXPECT_EQ(exception["type"], "SIGSEGV");
    // Counts frames that name the probe's file and give a bare offset such as +0x1a in place of a
    // function name. One is enough, because how many frames of the program appear depends on how
    // it was built.
    std::size_t in_probe = 0;
    for (const auto& frame : exception["stacktrace"]["frames"]) {
      // value() supplies an empty string when a frame lacks the key; operator[] on a constant JSON
      // object requires the key to exist.
      const auto file = frame.value("filename", std::string());
      const auto function = frame.value("function", std::string());
      if (file.ends_with("tavro_crash_probe") && function.starts_with("+0x")) ++in_probe;
    }
    EXPECT_GE(in_probe, 1u) << exception.dump();
    // A crash that was delivered is removed, so a further start would not send it again.
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

}  // namespace
}  // namespace tavro::platform::crash_report
