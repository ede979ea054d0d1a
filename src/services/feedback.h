#pragma once
// services/feedback.h: bug reports and suggestions sent to the crash-report service as
// user-feedback envelopes, whatever the user chose for crash reports, scrubbed like them.
//
// The report counts as sent only when the service answered with a 2xx status; otherwise the
// window keeps the draft and an error notice says why.
//
//   auto built = feedback::build_envelope(report, sender_info, id, now);
//   auto outcome = feedback::send(client, built);      // blocking: a background job
//   feedback::report_outcome(window_of_kind, notices, kind, outcome);
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "notices/notices.h"
#include "platform/crash_report/client.h"
#include "platform/crash_report/event.h"
#include "services/http.h"

namespace tavro::services::feedback {

enum class FeedbackKind : std::uint8_t { Bug = 0, Suggestion = 1 };
std::string_view word(FeedbackKind kind);  // "bug", "suggestion"

struct FeedbackWindow {
  std::string draft;
  FeedbackKind kind = FeedbackKind::Bug;
  bool open = false;
  bool include_game = false;
  bool sending = false;
  bool sent = false;
};

struct FeedbackDraft {
  std::string text;
  bool include_game = false;
};

// The draft trimmed of Unicode white space; none when nothing is left (Send stays disabled).
std::optional<FeedbackDraft> make_draft(const FeedbackWindow& window);

struct FeedbackReport {
  std::string text;
  std::optional<std::string> game;
  FeedbackKind kind = FeedbackKind::Bug;
};

enum class SendOutcome : std::uint8_t { NoClient = 0, Dropped = 1, Sent = 2, Failed = 3 };
// English, for the log.
std::string_view outcome_text(SendOutcome outcome);
// The `$reason` of the not-sent message.
std::string_view reason_word(SendOutcome outcome);

// Where reports go: the DSN of the crash-report client and its transport. Without a DSN there is
// no client.
struct Sender {
  std::optional<platform::crash_report::Dsn> dsn;
  // None: a POST of its own, bounded by the services' limits (services/http.h) and these.
  std::shared_ptr<platform::crash_report::Transport> transport;
  std::chrono::milliseconds timeout{std::chrono::seconds(20)};
  std::uint64_t max_body = 64 * 1024;
  std::string release;
  std::optional<std::string> environment;
};

// Appends one item: the header compact with keys in byte order, "\n", the payload, "\n".
void write_item(std::string& out, std::string_view header_json, std::string_view payload);

struct Envelope {
  std::string event_id;  // 32 lowercase hex digits
  std::string bytes;
};

// Builds the envelope: the header line, the feedback item and, with a game, the attachment. The
// report scope is applied and home paths replaced by "~", as for crash reports.
Envelope build_envelope(const FeedbackReport& report, const Sender& sender, std::string event_id,
                        std::string timestamp, std::string_view home);

// Sends it, blocking; Sent only on a 2xx answer.
struct SendResult {
  SendOutcome outcome = SendOutcome::NoClient;
  std::string detail;  // the status or the transport's error, for the log
};
SendResult send(const Sender& sender, const Envelope& envelope);

// Applies the outcome to the window and the notices.
void report_outcome(FeedbackWindow& window, notices::Notices& notices, const SendResult& result);

// The game could not be written for a bug report.
void game_failed(FeedbackWindow& window, notices::Notices& notices, std::string_view error);

}  // namespace tavro::services::feedback
