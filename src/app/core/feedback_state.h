#pragma once
// app/core/feedback_state.h: the two feedback windows (Report a Bug, Make a Suggestion) and the
// report on its way. The sending runs as a background job; the App's frame takes its result.
//
//   app.send_feedback(FeedbackKind::Bug, *draft);      // Send pressed
//   app.states().windows.feedback.window(kind).sending    // true until the job answers
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/feedback.h"

namespace tavro::app::core {

// What the job leaves for the frame: the send's result, or why the game could not be written.
struct FeedbackJob {
  std::mutex lock;
  bool done = false;
  std::optional<services::feedback::SendResult> result;
  std::optional<std::string> game_error;
};

inline services::feedback::FeedbackWindow window_of(services::feedback::FeedbackKind kind) {
  services::feedback::FeedbackWindow w;
  w.kind = kind;
  return w;
}

struct FeedbackState {
  services::feedback::FeedbackWindow bug = window_of(services::feedback::FeedbackKind::Bug);
  services::feedback::FeedbackWindow suggestion =
      window_of(services::feedback::FeedbackKind::Suggestion);
  std::shared_ptr<FeedbackJob> job;  // the report on its way
  services::feedback::FeedbackKind job_kind = services::feedback::FeedbackKind::Bug;

  services::feedback::FeedbackWindow& window(services::feedback::FeedbackKind kind) {
    return kind == services::feedback::FeedbackKind::Bug ? bug : suggestion;
  }
  [[nodiscard]] const services::feedback::FeedbackWindow& window(
      services::feedback::FeedbackKind kind) const {
    return kind == services::feedback::FeedbackKind::Bug ? bug : suggestion;
  }
};

}  // namespace tavro::app::core
