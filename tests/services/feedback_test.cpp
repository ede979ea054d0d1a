#include "services/feedback.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "i18n/localizer.h"
#include "local_server.h"
#include "log_capture.h"
#include "notices/notices.h"
#include "platform/crash_report/hook.h"

namespace tavro::services::feedback {
namespace {

constexpr const char* ID = "0123456789abcdef0123456789abcdef";

Sender sender_for(std::optional<std::string> dsn) {
  Sender s;
  if (dsn) s.dsn = *platform::crash_report::Dsn::parse(*dsn);
  s.release = "tavro-app@0.6.2";
  s.timeout = std::chrono::milliseconds(600);
  return s;
}

TEST(FeedbackDraft, TrimmedOrNothing) {
  FeedbackWindow w;
  w.draft = " \n\t\u3000 ";
  EXPECT_FALSE(make_draft(w)) << "white space only keeps Send disabled";
  w.draft = "\u00a0 It crashed.\n ";
  w.include_game = true;
  auto d = make_draft(w);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->text, "It crashed.");
  EXPECT_TRUE(d->include_game);
  w.kind = FeedbackKind::Suggestion;
  EXPECT_FALSE(make_draft(w)->include_game) << "a suggestion never carries the game";
}

TEST(FeedbackEnvelope, GoldenItemsWithAndWithoutGame) {
  platform::crash_report::report_scope::clear();
  platform::crash_report::report_scope::set_tag("gpu", "/home/ann/driver");
  const auto s = sender_for("https://key@reports.example/1");
  auto plain = build_envelope({"It crashed in /home/ann/games", std::nullopt, FeedbackKind::Bug}, s,
                              ID, "2026-12-15T23:00:00Z", "/home/ann");
  const auto first = plain.bytes.find('\n');
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(plain.bytes.substr(0, first), R"({"event_id":"01234567-89ab-cdef-0123-456789abcdef"})");
  const auto second = plain.bytes.find('\n', first + 1);
  const std::string payload = plain.bytes.substr(second + 1, plain.bytes.size() - second - 2);
  EXPECT_EQ(plain.bytes.substr(first + 1, second - first - 1),
            fmt::format(R"({{"length":{},"type":"feedback"}})", payload.size()));
  EXPECT_EQ(plain.bytes.back(), '\n');
  EXPECT_EQ(plain.bytes.size(), second + 1 + payload.size() + 1) << "nothing after the payload";
  auto event = nlohmann::json::parse(payload);
  EXPECT_EQ(event["type"], "feedback");
  EXPECT_EQ(event["event_id"], ID);
  EXPECT_EQ(event["level"], "info");
  EXPECT_EQ(event["release"], "tavro-app@0.6.2");
  EXPECT_EQ(event["tags"]["feedback"], "bug");
  EXPECT_EQ(event["tags"]["gpu"], "~/driver") << "scrubbed like crash reports";
  EXPECT_EQ(event["contexts"]["feedback"]["message"], "It crashed in ~/games");
  EXPECT_EQ(event["contexts"]["device"]["arch"], "x86_64");
  EXPECT_TRUE(event["contexts"].contains("os"));
  EXPECT_EQ(payload.find("/home/ann"), std::string::npos);

  auto with_game = build_envelope({"x", std::string("(;GM[1])"), FeedbackKind::Bug}, s, ID,
                                  "2026-12-15T23:00:00Z", "");
  EXPECT_TRUE(
      with_game.bytes.ends_with("\n{\"attachment_type\":\"event.attachment\",\"content_type\":"
                                "\"application/x-go-sgf\",\"filename\":\"game.sgf\",\"length\":8,"
                                "\"type\":\"attachment\"}\n(;GM[1])\n"));
  platform::crash_report::report_scope::clear();
}

TEST(FeedbackSend, OutcomesReachTheWindow) {
  testing::LocalServer server([](const testing::RecordedRequest& r) {
    if (r.target == "/api/1/envelope/") return testing::reply(200, "{}");
    if (r.target == "/api/2/envelope/") return testing::reply(500, "down");
    auto stall = testing::reply(200);
    stall.stall = true;
    return stall;
  });
  const std::string host = fmt::format("127.0.0.1:{}", server.port());
  struct Case {
    const char* name;
    std::optional<std::string> dsn;
    SendOutcome outcome;
  } cases[] = {
      {"sent", fmt::format("http://key@{}/1", host), SendOutcome::Sent},
      {"server error", fmt::format("http://key@{}/2", host), SendOutcome::Dropped},
      {"stalled", fmt::format("http://key@{}/3", host), SendOutcome::Failed},
      {"nobody listening", fmt::format("http://key@127.0.0.1:{}/1", testing::unused_port()),
       SendOutcome::Failed},
      {"no client", std::nullopt, SendOutcome::NoClient},
  };
  for (const auto& c : cases) {
    testing::LogCapture log;
    const auto s = sender_for(c.dsn);
    auto env =
        build_envelope({"draft text", std::nullopt, FeedbackKind::Suggestion}, s, ID, "t", "");
    auto result = send(s, env);
    EXPECT_EQ(result.outcome, c.outcome) << c.name << ": " << result.detail;
    FeedbackWindow w{"draft text", FeedbackKind::Suggestion, true, false, true, false};
    notices::Notices notices;
    report_outcome(w, notices, result);
    EXPECT_FALSE(w.sending) << c.name;
    EXPECT_TRUE(w.open) << c.name;
    if (c.outcome == SendOutcome::Sent) {
      EXPECT_TRUE(w.sent);
      EXPECT_TRUE(w.draft.empty());
      EXPECT_TRUE(notices.items().empty()) << "the thanks go to the log only";
    } else {
      EXPECT_FALSE(w.sent) << c.name;
      EXPECT_EQ(w.draft, "draft text") << c.name << ": the draft stays for another try";
      ASSERT_EQ(notices.items().size(), 1u) << c.name;
      EXPECT_EQ(notices.items()[0].kind, notices::NoticeKind::Error);
      EXPECT_TRUE(log.contains("suggestion feedback not sent: ")) << c.name;
    }
  }
  auto requests = server.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].headers["content-type"], "application/x-sentry-envelope");
  EXPECT_NE(requests[0].headers["x-sentry-auth"].find("sentry_key=key"), std::string::npos);
  EXPECT_TRUE(
      requests[0].body.starts_with(R"({"event_id":"01234567-89ab-cdef-0123-456789abcdef"})"));
}

TEST(FeedbackSend, NoClientTextAndGameFailure) {
  testing::LogCapture log;
  FeedbackWindow w{"text", FeedbackKind::Bug, true, true, true, false};
  notices::Notices notices;
  report_outcome(w, notices, send(sender_for(std::nullopt), Envelope{}));
  EXPECT_TRUE(log.contains("bug feedback not sent: this build does not report to Sentry"));
  EXPECT_EQ(notices.items()[0].text.render(),
            i18n::tr("files-feedback-not-sent", {{"kind", "bug"}, {"reason", "no-client"}}));
  w.sending = true;
  game_failed(w, notices, "disk full");
  EXPECT_FALSE(w.sending);
  EXPECT_EQ(w.draft, "text");
  EXPECT_EQ(notices.items().back().text.render(),
            i18n::tr("files-feedback-game-failed", {{"error", "disk full"}}));
}

}  // namespace
}  // namespace tavro::services::feedback
