#pragma once
// app/feedback/feedback.h: the feedback room of the App: what the user sends the program's makers.
// Report a Bug and Make a Suggestion (their two windows and the report on its way) and Help
// Translate (the translation editor's model, the window's own share and the submission on its
// way). One class owns it (`Feedback`); the Core keeps it, routes the room's commands and the
// answer of a submission to it, and hands it what it needs of the rest (`Needs`) at each call.
//
// Sending runs in background jobs; nothing here waits on the network. What a call asks of the
// window flags, which the Core keeps, it returns (`Shown`).
//
//   sink.push(app::feedback::SendFeedback{services::feedback::FeedbackKind::Bug, draft});
//   if (view.feedback().reports().window(kind).sending) ...
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/feedback/feedback_state.h"
#include "app/feedback/translate_edit.h"
#include "app/feedback/translate_state.h"
#include "app/files/save.h"
#include "notices/notices.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "services/feedback.h"
#include "settings/settings.h"

namespace tavro::app::feedback {

// ---- The room's commands --------------------------------------------------------------------
// A feedback window's own share, as the window left it this frame.
struct SetFeedbackWindow {
  services::feedback::FeedbackWindow window;
};
// Send in a feedback window: the report (with the game as SGF text when asked, bug reports only)
// is written and sent by a background job; the window waits with Send disabled.
struct SendFeedback {
  services::feedback::FeedbackKind kind = services::feedback::FeedbackKind::Bug;
  services::feedback::FeedbackDraft draft;
};
// Help Translate: a change to the editor's model or the window's share (translate_edit.h), and
// the step after the window is drawn (a damaged overlay's notice, the submission Send asked for).
struct EditTranslation {
  translate_edit::Edit edit;
};
struct TranslateAfterWindow {};
using Command =
    std::variant<SetFeedbackWindow, SendFeedback, EditTranslation, TranslateAfterWindow>;

// What the room is handed at each call.
struct Needs {
  const runtime::UiEventSender& sender;
  runtime::BackgroundRuntime& runtime;
  notices::Notices& notices;
  const settings::Settings& settings;
  const std::filesystem::path& data_root;
  // The report's address and release; HOME for the envelope (empty getenv: the process's).
  const services::feedback::Sender& report_sender;
  const std::function<std::optional<std::string>(const char* name)>& getenv;
  std::int64_t unix_seconds = 0;  // now, by the App's clock
  bool translate_open = false;    // whether Help Translate is open this frame
  // Asks for a frame `after` from now (the frame looks for the job's result).
  std::function<void(std::chrono::milliseconds after)> repaint_after;
  // The game as it stands, the typed edits committed first: for a bug report that carries it.
  std::function<std::shared_ptr<files::SaveSnapshot>()> snapshot;
};

// Which window a call leaves open: the feedback window of a kind, Help Translate.
struct Shown {
  std::optional<services::feedback::FeedbackKind> feedback;  // the window of the report, again
  std::optional<bool> translate;                             // Help Translate opened or closed
};

class Feedback {
 public:
  // Carries out one of the room's commands now.
  Shown apply(const Command& command, const Needs& needs);
  // The frame's step: a finished report's outcome goes to its window and the notices.
  Shown tick(const Needs& needs);
  // Help › Help Translate…: opens or closes the window; the first opening makes the editor's
  // model on the interface's language (a model that cannot be made is logged, the notice
  // "translate-open-failed" says so and the window stays closed).
  Shown toggle_translate(const Needs& needs);
  // The answer of a submission.
  void translations_sent(runtime::ui_event::TranslationsSent& sent, const Needs& needs);

  [[nodiscard]] const FeedbackState& reports() const { return reports_; }
  [[nodiscard]] const TranslateState& translate() const { return translate_; }

 private:
  void send(services::feedback::FeedbackKind kind, services::feedback::FeedbackDraft draft,
            const Needs& needs);
  void after_translate_window(const Needs& needs);

  FeedbackState reports_;
  TranslateState translate_;
};

}  // namespace tavro::app::feedback
