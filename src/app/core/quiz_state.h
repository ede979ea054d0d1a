#pragma once
// app/core/quiz_state.h: the guess-the-move quiz as the App keeps it: its state (waiting for a
// guess, searching one, showing the verdict), the tally and the automatic step's deadline.
//
//   const auto& q = app.states().document.quiz.quiz;
//   if (q.hides_analysis()) ...   // the board keeps the engine's opinion to itself
#include "app/analysis/quiz.h"

namespace tavro::app::core {

struct QuizState {
  analysis::quiz::Quiz quiz;
};

}  // namespace tavro::app::core
