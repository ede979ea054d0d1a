// Report a Bug and Make a Suggestion through whole frames: Send stays off for white space, the
// report goes by a background job to a capture server on 127.0.0.1 (trimmed, the home folder
// replaced, the game attached only when asked and only for bugs), the thanks come only after a
// 2xx answer, Close leaves an empty form; without a client or after a refusal the draft stays
// with an error notice and a warning line.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/core/windows_registry.h"
#include "app/feedback/feedback.h"
#include "app/harness/harness.h"
#include "local_server.h"
#include "platform/crash_report/hook.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::frame {
namespace {

namespace fb = services::feedback;
namespace st = services::testing;
using gui_testing::GuiHarness;

// Drives the two feedback forms the way a user would and checks both the window's state and what
// arrives over HTTP. A test builds a Capture, hands its address to start, opens a form by its
// action, then uses write and send on it. Sending finishes outside the frame that clicks the
// button, so tests run frames until the state read through window settles, and only then look at
// the recorded requests. Capture is declared before the harness, so the server outlives the app
// that talks to it.
constexpr const char* RECORD = "(;GM[1]SZ[9];B[aa];W[bb])";

// Everything is set before g.start(), so the app comes up with the game and the feedback service
// already configured. With nullopt the dsn is left untouched, which is the "no client" case below.
// A given dsn must parse, because the result is dereferenced unchecked.
void start(GuiHarness& g, std::optional<std::string> dsn) {
  g.harness().startup.sgf = g.harness().write_file("g.sgf", RECORD);
  if (dsn) g.harness().services.feedback.dsn = *platform::crash_report::Dsn::parse(*dsn);
  g.harness().services.feedback.release = "tavro-app@0.6.2";
  g.harness().services.feedback.timeout = std::chrono::milliseconds(2000);
  g.start();
  g.frames(2);
}

const fb::FeedbackWindow& window(GuiHarness& g, fb::FeedbackKind kind) {
  return g.app().view().feedback().reports().window(kind);
}

// Types the text into the window's box.
void write(GuiHarness& g, std::string_view question, std::string_view text) {
  // The click puts the keyboard in the box, so the typing lands there. A failed ASSERT leaves only
  // this helper, not the calling test.
  ASSERT_TRUE(g.click(toolkit::Role::TextField, question)) << g.painter_text();
  g.type(text);
  g.frames(2);
}

// True means the button was found and clicked, not that a report went out: the white space case
// gets true here while sending stays false.
bool send(GuiHarness& g) {
  if (!g.click(toolkit::Role::Button, "Send")) return false;
  g.frame();
  return true;
}

struct Capture {
  int status = 200;
  // The handler reads status when a request arrives, so a test may change it after construction.
  // It holds this, so a Capture must stay where it was built.
  st::LocalServer server{[this](const st::RecordedRequest&) { return st::reply(status, "{}"); }};
  std::string dsn() const { return fmt::format("http://key@127.0.0.1:{}/7", server.port()); }
};

TEST(FeedbackWindow, ABugReportWithTheGameReachesTheServerAndCloseLeavesAnEmptyForm) {
  Capture capture;
  GuiHarness g;
  start(g, capture.dsn());
  g.harness().press(keymap::Action::ReportBug);
  g.frames(2);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::ReportBug));
  EXPECT_TRUE(g.painted("Say what you did")) << g.painter_text();
  write(g, "What went wrong?", " \n  ");
  ASSERT_TRUE(send(g));
  EXPECT_FALSE(window(g, fb::FeedbackKind::Bug).sending) << "white space only: Send is off";
  const std::string home = g.harness().data_dir.string();
  // Nothing here clears the white space typed before, and this text ends in two spaces; the
  // message expected below has neither.
  write(g, "What went wrong?", "It froze opening " + home + "/games/a.sgf  ");
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Include the current game"));
  g.frame();
  ASSERT_TRUE(send(g));
  ASSERT_TRUE(g.frames_until([&] { return window(g, fb::FeedbackKind::Bug).sent; }))
      << g.painter_text();
  g.frames(2);
  EXPECT_TRUE(g.painted("Thank you. Your bug report has been sent.")) << g.painter_text();
  auto requests = capture.server.requests();
  // Exactly one request also shows that the earlier click on white space sent nothing, and it
  // guards requests[0] below.
  ASSERT_EQ(requests.size(), 1U);
  const std::string& body = requests[0].body;
  EXPECT_EQ(requests[0].target, "/api/7/envelope/");
  EXPECT_NE(body.find(R"("message":"It froze opening ~/games/a.sgf")"), std::string::npos) << body;
  EXPECT_EQ(body.find(home), std::string::npos) << "no path under the home folder";
  EXPECT_NE(body.find(R"("filename":"game.sgf")"), std::string::npos);
  EXPECT_NE(body.find("B[aa]"), std::string::npos) << "the game goes with it";
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Close"));
  g.frames(2);
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::ReportBug));
  g.harness().press(keymap::Action::ReportBug);
  g.frames(2);
  EXPECT_TRUE(window(g, fb::FeedbackKind::Bug).draft.empty());
  EXPECT_TRUE(g.find(toolkit::Role::Button, "Send")) << "the form again, not the thanks";
}

TEST(FeedbackWindow, ASuggestionNeverCarriesTheGame) {
  Capture capture;
  GuiHarness g;
  start(g, capture.dsn());
  g.harness().press(keymap::Action::ReportBug);
  g.frames(2);
  // Ticked in the bug form first, so the missing game below is due to the kind of report and not
  // to an unticked box.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Include the current game"));
  g.harness().press(keymap::Action::MakeSuggestion);
  g.frames(2);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::MakeSuggestion));
  EXPECT_FALSE(g.find(toolkit::Role::CheckBox, "Include the current game"));
  write(g, "What would you like to see?", "Dark boards");
  ASSERT_TRUE(send(g));
  ASSERT_TRUE(g.frames_until([&] { return window(g, fb::FeedbackKind::Suggestion).sent; }));
  auto requests = capture.server.requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].body.find("game.sgf"), std::string::npos);
  EXPECT_NE(requests[0].body.find(R"("feedback":"suggestion")"), std::string::npos);
}

TEST(FeedbackWindow, WithoutAClientOrAfterARefusalTheDraftStays) {
  struct Case {
    const char* name;
    bool client;
  } cases[] = {{"no client", false}, {"server error", true}};
  for (const auto& c : cases) {
    Capture capture;
    // Set before Send is clicked, so the only answer the client case can get is a 500.
    capture.status = 500;
    GuiHarness g;
    start(g, c.client ? std::optional(capture.dsn()) : std::nullopt);
    g.harness().press(keymap::Action::MakeSuggestion);
    g.frames(2);
    write(g, "What would you like to see?", "More hints");
    ASSERT_TRUE(send(g)) << c.name;
    // Waiting for sent would never end here, so the wait is for sending to drop and the job to be
    // gone.
    ASSERT_TRUE(g.frames_until([&] {
      const auto& w = window(g, fb::FeedbackKind::Suggestion);
      return !w.sending && g.app().view().feedback().reports().job == nullptr;
    })) << c.name;
    const auto& w = window(g, fb::FeedbackKind::Suggestion);
    EXPECT_FALSE(w.sent) << c.name;
    EXPECT_EQ(w.draft, "More hints") << c.name;
    EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::MakeSuggestion)) << c.name;
    EXPECT_EQ(g.app().view().notices().count("files-feedback-not-sent"), 1U) << c.name;
    EXPECT_TRUE(g.harness().logs->contains("suggestion feedback not sent")) << c.name;
    // The refused report was posted once and not repeated; without a client the server runs but
    // its address is never handed over.
    EXPECT_EQ(capture.server.requests().size(), c.client ? 1U : 0U) << c.name;
  }
}

// Crash reports follow the Settings box in the frame it is clicked; feedback goes either way.
TEST(FeedbackWindow, CrashReportConsentFollowsSettingsAndFeedbackIgnoresIt) {
  Capture capture;
  GuiHarness g;
  start(g, capture.dsn());
  // This flag is reached through free functions rather than through g, so it is put in a known
  // state before the box is clicked.
  platform::crash_report::set_crash_reports_allowed(false);
  g.app().questions().set_settings_tab(0);
  g.app().perform(keymap::Action::ShowSettings);
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Send crash and error reports")) << g.painter_text();
  EXPECT_TRUE(platform::crash_report::crash_reports_allowed())
      << "allowed in the frame of the click";
  // The second click withdraws consent again, so the suggestion below is sent with crash reports
  // off.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Send crash and error reports"));
  EXPECT_FALSE(platform::crash_report::crash_reports_allowed());
  g.app().perform(keymap::Action::ShowSettings);
  g.harness().press(keymap::Action::MakeSuggestion);
  g.frames(2);
  write(g, "What would you like to see?", "Sent without consent to crash reports");
  ASSERT_TRUE(send(g));
  ASSERT_TRUE(g.frames_until([&] { return window(g, fb::FeedbackKind::Suggestion).sent; }));
  EXPECT_EQ(capture.server.requests().size(), 1U);
}

}  // namespace
}  // namespace tavro::ui::frame
