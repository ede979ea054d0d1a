#pragma once
// ui/windows/questions/question_window.h: the modal shell of the questions (quit, replace, discard,
// layout) and the pieces their bodies share: a heading, wrapping lines and the keys that answer
// them.
//
// A question is drawn over a dimmed backdrop that takes every click (a click there does nothing),
// centred in the main window, until its caller stops asking. On the frame it first shows it takes
// the keyboard from the field that held it.
//
// Not here: the questions themselves (questions.h; the quit question, the shell's quit pass), the
// words and what each key answers (app/forms/questions.h).
//
//   auto modal = question_window::show(ui, "replace_game", [&](gui::Context& q) { ... });
//   const auto key = question_window::keys(ui, question_window::key_context(ui, modal, answered));
#include <functional>
#include <string_view>

#include "app/forms/questions.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::questions {

inline constexpr float WIDTH = 420.0F;

struct ModalResponse {
  bool top_most = false;    // the question is the top-most modal layer
  bool popup_open = false;  // a popup is open above it
};

ModalResponse show(toolkit::Context& ui, std::string_view question_id,
                   const std::function<void(toolkit::Context&)>& body);

// The question's popup is closed when it is open: called every frame for a question that is no
// longer pending, so that no modal layer stays behind it.
void close_if_open(std::string_view question_id);

app::forms::KeyContext key_context(const toolkit::Context& ui, const ModalResponse& modal,
                                   bool answered);
// Escape (tested first, also while a field of the question is being edited) or Enter pressed
// this frame, each consumed only where the context lets it answer; None otherwise.
app::forms::QuestionKey keys(toolkit::Context& ui, const app::forms::KeyContext& context);

// The common pieces of a body: the title as a heading with 4 points under it, and text lines.
void heading(toolkit::Context& ui, std::string_view title);
void lines(toolkit::Context& ui, std::string_view text);
// A turning spinner and a line beside it (the saving forms).
void busy_line(toolkit::Context& ui, std::string_view text);

}  // namespace tavro::ui::windows::questions
