// The feedback room: Report a Bug and Make a Suggestion (Send starts a background job that writes
// the game for bug reports that ask for it, builds the envelope and sends it; the frame takes the
// job's result into the window and the notices) and Help Translate (the window's edits on the
// editor's model, the submission Send asked for and its answer). Nothing here waits on the network.
#include "app/feedback/feedback.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "app/updates/update_banner.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "platform/crash_report/client.h"

namespace tavro::app::feedback {

namespace {
namespace fb = services::feedback;
namespace tr = services::translate;
namespace te = translate_edit;
namespace tl = translate_logic;
namespace ue = runtime::ui_event;
// Commands enter through apply, and two kinds of background work come back by different roads. A
// report's worker and the room share a FeedbackJob: send stores it in reports_, the worker fills
// it under its lock, and tick polls it and clears the slot. A translation submission is started by
// after_translate_window when it finds submit_requested set, and its answer arrives as a UI event
// for translations_sent. The translation model is made by the first toggle_translate that succeeds
// and is kept from then on; edits that come before it exists are dropped.
constexpr std::string_view FEEDBACK_TARGET = "tavro_app::app::feedback_flow";
constexpr std::string_view TRANSLATE_TARGET = "tavro_app::app::translate";
// While a report is on its way the frame looks for its result this often.
constexpr auto POLL = std::chrono::milliseconds(50);

// Window-only edits change w directly, while those that need a decision go to translate_logic or
// the model. Results cast to void are deliberately not acted on here.
void edit_translation(services::translate::TranslateModel& model, TranslateWindowState& w,
                      const te::Edit& edit) {
  std::visit(base::overloaded{
                 [&](const te::ChooseLanguage& c) { (void)tl::choose_language(model, w, c.tag); },
                 [&](const te::BeginNewLanguage&) {
                   // An engaged but empty string means the code box is open with nothing typed;
                   // nullopt means there is no box.
                   w.new_language = std::string();
                   w.tag_error = false;
                 },
                 [&](const te::SetNewLanguage& n) {
                   // Typing is ignored once the box is gone, so a late edit cannot open it again.
                   if (w.new_language) *w.new_language = n.tag;
                 },
                 [&](const te::StartNewLanguage&) { (void)tl::start_new_language(model, w); },
                 [&](const te::SetFilter& f) { model.set_filter(f.filter); },
                 [&](const te::SetSearch& s) { model.set_search(s.text); },
                 [&](const te::ClickRow& r) { tl::row_clicked(model, w, r.row); },
                 [&](const te::SetDraft& d) { model.set_draft(d.draft); },
                 [&](const te::Revert&) {
                   if (!model.selection()) return;
                   // Copied before the revert, so the warning can still name the entry if the
                   // revert changes the rows or the selection.
                   const std::string id = model.rows()[*model.selection()].id;
                   if (auto r = model.revert_selected(); !r)
                     base::log::warn(TRANSLATE_TARGET,
                                     fmt::format("could not revert {}: {}", id,
                                                 services::translate::describe(r.error())));
                 },
                 [&](const te::Save&) { (void)model.save_selected(); },
                 [&](const te::SetTranslator& t) {
                   model.name = t.name;
                   model.contact = t.contact;
                 },
                 [&](const te::Reload&) { model.reload(); },
                 [&](const te::OpenReset&) { tl::open_reset(w); },
                 [&](const te::ConfirmReset&) { (void)tl::confirm_reset(model, w); },
                 [&](const te::CancelReset&) { w.reset_open = false; },
                 [&](const te::OpenSubmit&) { tl::open_submit(w); },
                 [&](const te::SettleSubmit& s) { tl::settle_submit_question(model, w, s.now); },
                 [&](const te::ConfirmSubmit&) { tl::confirm_submit(w); },
                 [&](const te::CancelSubmit&) { w.submit_open = false; },
             },
             edit);
}
}  // namespace

// None of these commands asks for a window to open or close, so the result comes back with both
// members empty.
Shown Feedback::apply(const Command& command, const Needs& needs) {
  Shown shown;
  std::visit(base::overloaded{
                 [&](const SetFeedbackWindow& c) { reports_.window(c.window.kind) = c.window; },
                 [&](const SendFeedback& c) { send(c.kind, c.draft, needs); },
                 [&](const EditTranslation& c) {
                   if (translate_.model)
                     edit_translation(*translate_.model, translate_.window, c.edit);
                 },
                 [&](const TranslateAfterWindow&) { after_translate_window(needs); },
             },
             command);
  return shown;
}

void Feedback::send(fb::FeedbackKind kind, fb::FeedbackDraft draft, const Needs& needs) {
  if (reports_.job) return;  // one report at a time
  // A suggestion does not carry the game, even if its draft has include_game set.
  const bool with_game = kind == fb::FeedbackKind::Bug && draft.include_game;
  std::shared_ptr<files::SaveSnapshot> snapshot;
  // Taken now, before the job is queued, so the report holds the game as it stood at Send whatever
  // is played meanwhile.
  if (with_game) snapshot = needs.snapshot();
  auto job = std::make_shared<FeedbackJob>();
  {
    FeedbackState& s = reports_;
    // Set before the job is queued. job_kind tells tick later which window the outcome belongs to,
    // and a filled s.job is what turns away a second Send.
    s.window(kind).sending = true;
    s.job = job;
    s.job_kind = kind;
  }
  std::string home;
  if (needs.getenv) {
    // When a getenv function is supplied its answer is final: a missing HOME gives an empty string
    // and the process environment is not consulted.
    home = needs.getenv("HOME").value_or("");
  } else if (const char* h = std::getenv("HOME")) {
    home = h;
  }
  auto maps = needs.settings.save.include_maps ? review::payload::IncludeMaps::Yes
                                               : review::payload::IncludeMaps::No;
  // Asks for the first look at the result; tick asks again each time it finds the job unfinished.
  needs.repaint_after(POLL);
  // The closure owns or shares what it uses and does not touch needs or this, which belong to the
  // calling side.
  needs.runtime.spawn_blocking([job, snapshot, maps, kind, text = std::move(draft.text),
                                sender = needs.report_sender, home = std::move(home)] {
    fb::FeedbackReport report{text, std::nullopt, kind};
    if (snapshot) {
      auto sgf = files::record_text(*snapshot, maps);
      // If the game cannot be written, the whole report is abandoned and nothing is sent; the user
      // gets the error instead of a report without its game.
      if (!sgf) {
        std::lock_guard lock(job->lock);
        job->game_error = files::save_error_text(sgf.error());
        job->done = true;
        return;
      }
      report.game = std::move(*sgf);
    }
    fb::SendResult result;
    // Without a dsn no envelope is built and the network is not used; the outcome is still
    // delivered through the job like any other.
    if (!sender.dsn) {
      result = {fb::SendOutcome::NoClient, {}};
    } else {
      auto envelope = fb::build_envelope(report, sender, platform::crash_report::new_event_id(),
                                         platform::crash_report::now_rfc3339(), home);
      result = fb::send(sender, envelope);
    }
    // Locked only once sending is over, so a frame that polls meanwhile does not wait for the
    // network. Result and done change under one lock, so tick cannot see done without the result.
    std::lock_guard lock(job->lock);
    job->result = std::move(result);
    job->done = true;
  });
}

Shown Feedback::tick(const Needs& needs) {
  const auto& job = reports_.job;
  if (!job) return {};
  std::optional<fb::SendResult> result;
  std::optional<std::string> game_error;
  {
    // The guard's block ends before s.job.reset() below, which may drop the last reference: a
    // mutex must not be destroyed while it is locked. The values are moved out so the windows and
    // notices are updated without the lock.
    std::lock_guard lock(job->lock);
    if (!job->done) {
      needs.repaint_after(POLL);
      return {};
    }
    result = std::move(job->result);
    game_error = std::move(job->game_error);
  }
  fb::FeedbackKind kind = fb::FeedbackKind::Bug;
  {
    FeedbackState& s = reports_;
    kind = s.job_kind;
    // Frees the slot, so the next Send is accepted again.
    s.job.reset();
    auto& window = s.window(kind);
    // The worker sets either game_error or result, never both, so one branch handles each finished
    // job.
    if (game_error) {
      fb::game_failed(window, needs.notices, *game_error);
    } else if (result) {
      fb::report_outcome(window, needs.notices, *result);
      if (result->outcome == fb::SendOutcome::Sent)
        base::log::info(FEEDBACK_TARGET, "feedback sent",
                        {{"kind", std::string(fb::word(kind))}, {"status", result->detail}});
    }
  }
  // The window of the report shows the thanks, or the form again with the draft.
  return Shown{.feedback = kind, .translate = std::nullopt};
}

Shown Feedback::toggle_translate(const Needs& needs) {
  // translate_open is the state before the toggle, so true means close. The model is kept, and the
  // next opening carries on with it.
  if (needs.translate_open) {
    translate_.window.submission.open = false;
    return Shown{.feedback = std::nullopt, .translate = false};
  }
  if (!translate_.model) {
    // An explicit language setting wins over the language the interface currently runs in. This is
    // read only while there is no model, so a later change of the setting does not switch an
    // existing one here.
    const std::string tag = needs.settings.display.language.empty()
                                ? i18n::current_language().to_string()
                                : needs.settings.display.language;
    auto model = tr::TranslateModel::open(needs.data_root, updates::running_version(), tag);
    if (!model) {
      base::log::warn(TRANSLATE_TARGET, fmt::format("could not open Help Translate on {}: {}", tag,
                                                    tr::describe(model.error())));
      // No model is stored on this path, so the next toggle tries to open it again.
      needs.notices.error(notices::message("translate-open-failed", {{"language", tag}}));
      return {};
    }
    translate_.model = std::make_shared<tr::TranslateModel>(std::move(*model));
  }
  translate_.window.submission.open = true;
  return Shown{.feedback = std::nullopt, .translate = true};
}

void Feedback::after_translate_window(const Needs& needs) {
  if (!translate_.model) return;
  std::optional<tr::TranslationSubmission> submission;
  std::string body;
  const auto after = [&](TranslateState& s) {
    if (auto damaged = s.model->take_damaged_file())
      needs.notices.warn(
          notices::message("translate-overlay-damaged", {{"file", damaged->filename().string()}}));
    // Follows the window flag each time, so a window closed by other means than toggle_translate
    // is noticed too.
    s.window.submission.open = needs.translate_open;
    // Reads and clears the request in one step, so one confirmed Submit leads to at most one
    // submission.
    if (!std::exchange(s.window.submit_requested, false)) return;
    submission = s.model->submission(needs.unix_seconds);
    if (!submission) return;
    body = submission->to_json();
    // The size is checked on the very text that would be sent. Resetting submission makes the
    // check after the lambda stop, and under_way stays untouched.
    if (!tr::fits(body)) {
      s.window.submission.status_line = i18n::tr("translate-submit-too-large");
      submission.reset();
      return;
    }
    s.window.submission.status_line.reset();
    s.window.submission.under_way = true;
  };
  after(translate_);
  if (!submission) return;
  base::log::info(TRANSLATE_TARGET, "submitting translations",
                  {{"language", submission->language},
                   {"messages", std::to_string(submission->messages.size())}});
  // Copied for the callback, which runs when the answer is in, after the references in needs may
  // have ended.
  auto sender = needs.sender;
  tr::submit(
      needs.runtime,
      [sender](tr::TranslationsSubmitted done) {
        runtime::post_ui_event(
            sender,
            ue::TranslationsSent{std::make_shared<tr::TranslationsSubmitted>(std::move(done))});
      },
      needs.settings.translate.submit_url, std::move(body), submission->language, submission->ids(),
      submission->stamp());
}

void Feedback::translations_sent(ue::TranslationsSent& sent, const Needs& needs) {
  // Declared out here because result may point to it until handle_submitted has returned.
  tr::TranslationsSubmitted failed;
  const tr::TranslationsSubmitted* result = nullptr;
  // Both levels are checked: an event without an outcome, or with a null one, is treated as
  // Unreachable, so handle_submitted still gets an answer to work with.
  if (sent.outcome && *sent.outcome) {
    result = sent.outcome->get();
  } else {
    failed.outcome.kind = tr::SubmitOutcomeKind::Unreachable;
    if (const auto& s = translate_; s.model) failed.language = s.model->language();
    result = &failed;
  }
  (void)tr::handle_submitted(translate_.window.submission, translate_.model.get(), needs.data_root,
                             *result);
}

}  // namespace tavro::app::feedback
