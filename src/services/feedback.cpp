/*
 * Turns the text of a feedback window into a Sentry envelope, posts it and writes the result back
 * to the window. The steps run in order: make_draft, build_envelope, send, report_outcome;
 * game_failed ends an attempt before anything is sent. Neither build_envelope nor send touches the
 * window or the notices, so the blocking part can run on a background thread, and its SendResult
 * carries all that report_outcome needs.
 */
#include "services/feedback.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/system_report.h"
#include "base/text.h"
#include "i18n/localizer.h"
#include "notices/notices.h"
#include "platform/crash_report/hook.h"
#include "services/http.h"
#include "services/text.h"

namespace tavro::services::feedback {

std::string_view word(FeedbackKind kind) {
  return kind == FeedbackKind::Bug ? "bug" : "suggestion";
}

std::string_view outcome_text(SendOutcome outcome) {
  switch (outcome) {
    case SendOutcome::NoClient:
      return "this build does not report to Sentry";
    case SendOutcome::Dropped:
      return "Sentry declined it";
    case SendOutcome::Sent:
      return "";
    case SendOutcome::Failed:
      return "the report service did not take it";
  }
  return "";
}

// Dropped and Failed share one word, so the on-screen notice does not tell them apart; the log
// does, through outcome_text.
std::string_view reason_word(SendOutcome outcome) {
  switch (outcome) {
    case SendOutcome::NoClient:
      return "no-client";
    case SendOutcome::Dropped:
    case SendOutcome::Failed:
      return "dropped";
    case SendOutcome::Sent:
      return "";
  }
  return "";
}

std::optional<FeedbackDraft> make_draft(const FeedbackWindow& window) {
  std::string text(tavro::base::text::trim_unicode(window.draft));
  if (text.empty()) return std::nullopt;
  // The game goes along only with a bug: a suggestion whose include_game flag is still set yields
  // false.
  return FeedbackDraft{std::move(text), window.kind == FeedbackKind::Bug && window.include_game};
}

void write_item(std::string& out, std::string_view header_json, std::string_view payload) {
  out += header_json;
  out += '\n';
  out += payload;
  out += '\n';
}

Envelope build_envelope(const FeedbackReport& report, const Sender& sender, std::string event_id,
                        std::string timestamp, std::string_view home) {
  platform::crash_report::Event event;
  event.event_id = event_id;
  event.timestamp = std::move(timestamp);
  event.level = "info";
  if (!sender.release.empty()) event.release = sender.release;
  event.environment = sender.environment;
  event.tags["feedback"] = std::string(word(report.kind));
  event.contexts["os"] = {{"name", "Linux"}, {"version", text::os_version()}};
  event.contexts["device"] = {{"arch", "x86_64"}};
  event.contexts["runtime"] = {{"name", "g++"}, {"version", __VERSION__}, {"channel", "stable"}};
  // Applied before the redaction below, so that home paths in tags and contexts coming from the
  // scope are replaced too.
  event = platform::crash_report::report_scope::apply(std::move(event));
  // Cleared after the scope, so a host name set by it is dropped as well.
  event.server_name.reset();
  // Scrubbed as crash reports are: the home folder becomes "~" in tags and contexts.
  if (!home.empty()) {
    for (auto& [k, v] : event.tags) v = base::system_report::redact_home(v, home);
    for (auto& [name, ctx] : event.contexts)
      for (auto& [k, v] : ctx) v = base::system_report::redact_home(v, home);
  }
  // The event is serialized as a crash report and parsed again, because the type and the feedback
  // context are added on the JSON itself.
  auto value = nlohmann::ordered_json::parse(platform::crash_report::to_json(event));
  value["type"] = "feedback";
  // The user's text joins the JSON after the loops above have run, so it needs a redaction of its
  // own.
  const std::string text =
      home.empty() ? report.text : base::system_report::redact_home(report.text, home);
  value["contexts"]["feedback"] = nlohmann::ordered_json{{"message", text}};
  const std::string payload = value.dump();

  // UUID text: 8-4-4-4-12 of the 32 digits.
  std::string uuid = event_id;
  // An id of another length is passed on unchanged; substr would throw if the text were shorter
  // than the offset asked for.
  if (uuid.size() == 32)
    uuid = fmt::format("{}-{}-{}-{}-{}", uuid.substr(0, 8), uuid.substr(8, 4), uuid.substr(12, 4),
                       uuid.substr(16, 4), uuid.substr(20));
  Envelope env;
  env.event_id = event_id;
  env.bytes = nlohmann::json{{"event_id", uuid}}.dump();
  env.bytes += '\n';
  // The length counts the payload's bytes without the newline that write_item appends. It must
  // come from the same string that is written, since a reader uses it to find the end of the item.
  write_item(env.bytes, fmt::format(R"({{"length":{},"type":"feedback"}})", payload.size()),
             payload);
  if (report.game) {
    write_item(
        env.bytes,
        fmt::format(
            R"({{"attachment_type":"event.attachment","content_type":"application/x-go-sgf","filename":"game.sgf","length":{},"type":"attachment"}})",
            report.game->size()),
        *report.game);
  }
  return env;
}

// Failed means that no status came back, Dropped that one outside 200 to 299 did: a 429 gives
// Dropped with "HTTP 429", a connection that never opens gives Failed with the error's text.
SendResult send(const Sender& sender, const Envelope& envelope) {
  if (!sender.dsn) return {SendOutcome::NoClient, "no DSN"};
  long code = 0;
  if (sender.transport) {
    auto status = sender.transport->send(*sender.dsn, envelope.bytes);
    if (!status) return {SendOutcome::Failed, status.error()};
    code = *status;
  } else {
    auto request = http::request("POST", sender.dsn->envelope_url());
    request.body = envelope.bytes;
    request.headers = {{"Content-Type", "application/x-sentry-envelope"},
                       {"X-Sentry-Auth", sender.dsn->auth_header("tavro-feedback/1")}};
    request.timeout = sender.timeout;
    request.max_body = sender.max_body;
    auto reply = http::perform(request);
    if (!reply) {
      // Status 0 marks an exchange without an answer. An error that does carry a status is judged
      // by that status below, like a normal reply.
      if (reply.error().status == 0)
        return {SendOutcome::Failed, http::failure_text(reply.error())};
      code = reply.error().status;
    } else {
      code = reply->status;
    }
  }
  auto status = std::optional<long>(code);
  if (*status < 200 || *status > 299)
    return {SendOutcome::Dropped, fmt::format("HTTP {}", *status)};
  return {SendOutcome::Sent, fmt::format("HTTP {}", *status)};
}

void report_outcome(FeedbackWindow& window, notices::Notices& notices, const SendResult& result) {
  const std::string_view kind = word(window.kind);
  if (result.outcome == SendOutcome::Sent) {
    // The window stays open with an empty draft. On the failing path below the draft and
    // include_game are left alone, so the user can try again.
    window.draft.clear();
    window.open = true;
    window.include_game = false;
    window.sending = false;
    window.sent = true;
    notices.info(notices::message("files-feedback-sent", {{"kind", std::string(kind)}}));
    return;
  }
  window.sending = false;
  window.open = true;
  std::string why(outcome_text(result.outcome));
  // A 413 is logged as "Sentry declined it (HTTP 413)"; without a client the text already says
  // everything, so the detail is left out.
  if (!result.detail.empty() && result.outcome != SendOutcome::NoClient)
    why += fmt::format(" ({})", result.detail);
  base::log::warn("tavro_app::app::feedback_flow",
                  fmt::format("{} feedback not sent: {}", kind, why));
  notices.error(notices::message(
      "files-feedback-not-sent",
      {{"kind", std::string(kind)}, {"reason", std::string(reason_word(result.outcome))}}));
}

void game_failed(FeedbackWindow& window, notices::Notices& notices, std::string_view error) {
  notices.error(notices::message("files-feedback-game-failed", {{"error", std::string(error)}}));
  window.open = true;
  window.sending = false;
}

}  // namespace tavro::services::feedback
