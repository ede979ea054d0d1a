// The App's side of Help Translate: opening the window on the interface's language (the editor's
// model is made once and kept), the submission the window asked for, and its answer.
#include <fmt/format.h>

#include <memory>

#include "app/core/core.h"
#include "app/core/states.h"
#include "app/core/translate_state.h"
#include "app/updates/update_banner.h"
#include "base/log.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::translate";
namespace tr = services::translate;
namespace ue = runtime::ui_event;
}  // namespace

// Closing clears only the two open flags and leaves the model in place, so the language tag is
// worked out on the first successful opening and not again while that model is held.
void Core::toggle_translate_window() {
  if (flags_.translate) {
    flags_.translate = false;
    states_->windows.translate.window.submission.open = false;
    return;
  }
  if (!states_->windows.translate.model) {
    const std::string tag = settings_.display.language.empty()
                                ? i18n::current_language().to_string()
                                : settings_.display.language;
    auto model = tr::TranslateModel::open(data_root_, updates::running_version(), tag);
    if (!model) {
      // Returning before the flags are set leaves the window closed and the model null, so the
      // next toggle tries to open it again.
      base::log::warn(TARGET, fmt::format("could not open Help Translate on {}: {}", tag,
                                          tr::describe(model.error())));
      notices_.error(notices::message("translate-open-failed", {{"language", tag}}));
      return;
    }
    {
      TranslateState& s = states_->windows.translate;
      s.model = std::make_shared<tr::TranslateModel>(std::move(*model));
    }
  }
  flags_.translate = true;
  states_->windows.translate.window.submission.open = true;
}

// The lambda settles the window's state and fills `submission` and `body`; the send below runs
// only if it leaves a submission behind.
void Core::translate_after_window() {
  if (!states_->windows.translate.model) return;
  std::optional<tr::TranslationSubmission> submission;
  std::string body;
  const auto after = [&](TranslateState& s) {
    if (auto damaged = s.model->take_damaged_file())
      notices_.warn(
          notices::message("translate-overlay-damaged", {{"file", damaged->filename().string()}}));
    // `flags_.translate` decides: a change made to it elsewhere reaches the submission state here.
    s.window.submission.open = flags_.translate;
    // The request is cleared before any of the early returns, so one request makes one attempt
    // even when there is nothing to send or the body is too large.
    if (!std::exchange(s.window.submit_requested, false)) return;
    // Milliseconds become whole seconds, with a clock before the epoch held at zero: 1999 gives 1,
    // -5 gives 0.
    submission = s.model->submission(std::max<std::int64_t>(unix_ms(), 0) / 1000);
    if (!submission) return;
    body = submission->to_json();
    // The size is judged on the finished JSON, the same text that is sent; the reset is what stops
    // the send.
    if (!tr::fits(body)) {
      s.window.submission.status_line = i18n::tr("translate-submit-too-large");
      submission.reset();
      return;
    }
    s.window.submission.status_line.reset();
    s.window.submission.under_way = true;
  };
  after(states_->windows.translate);
  if (!submission) return;
  base::log::info(TARGET, "submitting translations",
                  {{"language", submission->language},
                   {"messages", std::to_string(submission->messages.size())}});
  // The callback captures a copy of the sender and not the Core; the result comes back as an event
  // for handle_translations_sent.
  auto sender = sender_;
  tr::submit(
      *runtime_,
      [sender](tr::TranslationsSubmitted done) {
        runtime::post_ui_event(
            sender,
            ue::TranslationsSent{std::make_shared<tr::TranslationsSubmitted>(std::move(done))});
      },
      settings_.translate.submit_url, std::move(body), submission->language, submission->ids(),
      submission->stamp());
}

// An event with no outcome, or with a null one, is treated as Unreachable, so handle_submitted is
// given a result either way.
void Core::handle_translations_sent(ue::TranslationsSent& sent) {
  tr::TranslationsSubmitted failed;
  // May point at `failed`, which is therefore declared outside the branch that fills it.
  const tr::TranslationsSubmitted* result = nullptr;
  if (sent.outcome && *sent.outcome) {
    result = sent.outcome->get();
  } else {
    failed.outcome.kind = tr::SubmitOutcomeKind::Unreachable;
    if (const auto& s = states_->windows.translate; s.model) failed.language = s.model->language();
    result = &failed;
  }
  {
    TranslateState& s = states_->windows.translate;
    (void)tr::handle_submitted(s.window.submission, s.model.get(), data_root_, *result);
  }
}

}  // namespace tavro::app::core
