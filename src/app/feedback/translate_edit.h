#pragma once
// app/feedback/translate_edit.h: what the Help Translate window asks of the translation editor's
// model and of its own share of the App while it draws: the language, the filter and the search, a
// row clicked, the boxes of the entry editor, Save and Revert, the translator's name and contact,
// Reload, and the Reset and Submit questions. Each is carried out at once on the room's model
// (`feedback::EditTranslation`, feedback.cpp), so what the window draws after it shows it.
//
// Not here: the decisions themselves (translate_logic, translate_state.h; the model,
// services/translate.h), the submission Send asked for (`feedback::TranslateAfterWindow`), the
// drawing (ui/windows/translate).
//
//   sink.push(app::feedback::EditTranslation{app::feedback::translate_edit::ClickRow{row}});
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "services/translate.h"

namespace tavro::app::feedback::translate_edit {

// ---- the top row ----
struct ChooseLanguage {
  std::string tag;
};
struct BeginNewLanguage {};  // "New language…": the code box, empty, without its error
struct SetNewLanguage {      // the code typed so far
  std::string tag;
};
struct StartNewLanguage {};
struct SetFilter {
  services::translate::TranslateFilter filter = services::translate::TranslateFilter::All;
};
struct SetSearch {
  std::string text;
};

// ---- the list and the entry editor ----
struct ClickRow {
  std::size_t row = 0;
};
struct SetDraft {
  services::translate::EditDraft draft;
};
struct Revert {};  // a failure is logged
struct Save {};

// ---- the foot ----
struct SetTranslator {
  std::string name;
  std::string contact;
};
struct Reload {};
struct OpenReset {};
struct ConfirmReset {};
struct CancelReset {};
struct OpenSubmit {};
struct SettleSubmit {  // each frame: the Submit question closes once nothing is left to send
  std::int64_t now = 0;
};
struct ConfirmSubmit {};
struct CancelSubmit {};

using Edit =
    std::variant<ChooseLanguage, BeginNewLanguage, SetNewLanguage, StartNewLanguage, SetFilter,
                 SetSearch, ClickRow, SetDraft, Revert, Save, SetTranslator, Reload, OpenReset,
                 ConfirmReset, CancelReset, OpenSubmit, SettleSubmit, ConfirmSubmit, CancelSubmit>;

}  // namespace tavro::app::feedback::translate_edit
