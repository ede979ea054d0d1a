/*
 * Maps a slot number to its label or its member of CandidateText, and a figure to its label, with
 * a fallback for each value out of range.
 */
#include "app/settings_form/candidate_text.h"

namespace tavro::app::settings_form {

std::string_view slot_label(std::size_t slot) {
  return slot < SLOT_LABELS.size() ? SLOT_LABELS[slot] : SLOT_LABELS[0];
}

std::string_view field_label(settings::TextField field) {
  // Indexed by the enum's numeric value, so the order here must follow the enum, with None at 0,
  // and not FIELD_ORDER, which puts None last.
  static constexpr std::array<std::string_view, 11> IDS{
      "settings-board-field-none",          "settings-board-field-score-delta",
      "settings-board-field-winrate-delta", "settings-board-field-score",
      "settings-board-field-winrate",       "settings-board-field-visits",
      "settings-board-field-visit-share",   "settings-board-field-behind-best",
      "settings-board-field-prior",         "settings-board-field-rank",
      "settings-board-field-order"};
  const auto i = static_cast<std::size_t>(field);
  return i < IDS.size() ? IDS[i] : IDS[0];
}

// The reference points into the given text, so assigning through it changes that object and it
// must not outlive it.
settings::TextField& slot(settings::CandidateText& text, std::size_t index) {
  switch (index) {
    case 1:
      return text.line2;
    case 2:
      return text.line3;
    case 3:
      return text.top_left;
    case 4:
      return text.top_right;
    case 5:
      return text.bottom_left;
    case 6:
      return text.bottom_right;
    default:
      return text.line1;
  }
}

settings::TextField slot(const settings::CandidateText& text, std::size_t index) {
  // The cast lets both overloads share one switch; nothing is written, and the figure is returned
  // as a copy.
  return slot(const_cast<settings::CandidateText&>(text), index);
}

}  // namespace tavro::app::settings_form
