#pragma once
// app/feedback/translate_state.h: the Help Translate window's share of the App: the translation
// editor's model (made at the first opening, kept when the window closes), what belongs to the
// window's own controls, and the submission on its way. The window's decisions are plain
// functions over these, so they are tested without a display.
//
//   sink.push(app::actions::Plain{PlainCommand::ShowTranslate});  // Help › Help Translate…
//   const auto& s = view.feedback().translate();                        // s.model, s.window
//   if (translate_logic::row_clicked(*s.model, s.window, 3)) ...
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/translate.h"

namespace tavro::app::feedback {

struct TranslateWindowState {
  std::optional<std::string> new_language;  // in new-language mode: the code typed so far
  bool tag_error = false;                   // the typed code was refused
  bool reset_open = false;
  bool submit_open = false;
  bool submit_requested = false;  // Send confirmed; the App takes it after drawing the window
  services::translate::SubmissionWindow submission;  // open, under way, status line
};

struct TranslateState {
  std::shared_ptr<services::translate::TranslateModel> model;  // none before the first opening
  TranslateWindowState window;
};

namespace translate_logic {

namespace tr = services::translate;

// The counts line's figures: every row, the Missing ones, the edited ones (Edited, Submitted or
// Stale) and the edits not yet sent.
struct Counts {
  std::size_t total = 0, missing = 0, edited = 0, unsubmitted = 0;
  bool operator==(const Counts&) const = default;
};
Counts counts(const tr::TranslateModel& model);

// The text up to its first line break (a carriage return before it dropped as well).
std::string_view first_line(std::string_view text);

// A translation box spans two rows once its text holds a line break or a "{".
bool multi_line_box(std::string_view text);

// The row's dot: none for built-in and missing rows.
enum class Dot : std::uint8_t { None, Edited, Stale };
Dot dot_of(tr::RowStatus status);

// Revert is offered for rows the user edited.
bool can_revert(tr::RowStatus status);

// The Language picker chose `tag`: on success the window leaves new-language mode, closes both
// questions and clears the status line; a refusal changes nothing. True when it switched.
bool choose_language(tr::TranslateModel& model, TranslateWindowState& w, std::string_view tag);
// Start in new-language mode: the typed code, or the tag error with the code kept.
bool start_new_language(tr::TranslateModel& model, TranslateWindowState& w);
// A click on a row: selects it and closes the Reset question (the Submit question stays).
void row_clicked(tr::TranslateModel& model, TranslateWindowState& w, std::size_t row);
// Reset… and Submit…: at most one question is open.
void open_reset(TranslateWindowState& w);
void open_submit(TranslateWindowState& w);
// Delete edits: the overlay file goes (a missing one counts as gone), the model reloads and the
// selection is made again; true when the messages in force changed.
bool confirm_reset(tr::TranslateModel& model, TranslateWindowState& w);
// Submit stays off for English, without unsubmitted edits and while a submission runs.
bool can_submit(const tr::TranslateModel& model, const TranslateWindowState& w, std::int64_t now);
// Each frame with the Submit question open: it closes once nothing is left to send.
void settle_submit_question(const tr::TranslateModel& model, TranslateWindowState& w,
                            std::int64_t now);
// Send: closes the question, clears the status line and asks the App to submit.
void confirm_submit(TranslateWindowState& w);

}  // namespace translate_logic
}  // namespace tavro::app::feedback
