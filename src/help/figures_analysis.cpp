// The analysis chapter's figure captions and still texts.
#include "help/figures_analysis.h"

#include "help/figures.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::help::examples::analysis {

std::vector<std::string> spread_captions() {
  return {caption("help-analysis-spread-open"), caption("help-analysis-spread-line"),
          caption("help-analysis-spread-move"), caption("help-analysis-spread-done")};
}

// Keeps each command beside its caption, so the click and the text of a step cannot get out of
// line when steps are moved. The list order is the step order; captions passes the result through
// step_captions when it needs the texts alone.
std::vector<std::pair<keymap::Action, std::string>> modes_steps() {
  using keymap::Action;
  return {{Action::Deeper, caption("help-analysis-modes-fig-deeper")},
          {Action::Alternatives, caption("help-analysis-modes-fig-alternatives")},
          {Action::Equalize, caption("help-analysis-modes-fig-equalize")},
          {Action::StopAll, caption("help-analysis-modes-fig-stop")}};
}

// Copies the texts and leaves the caller's steps untouched, keeping their order and number.
std::vector<std::string> step_captions(
    const std::vector<std::pair<keymap::Action, std::string>>& steps) {
  std::vector<std::string> out;
  out.reserve(steps.size());
  for (const auto& [action, text] : steps) out.push_back(text);
  return out;
}

// The start step names the key in its text, so it is left out when there is no key. This shifts
// the later steps: the rise caption is at position 2 with a key and at 1 without, so a position
// means a given step only together with the key's presence. The test is for presence, not content:
// a key that holds an empty string still adds the step.
std::vector<std::string> sweep_captions(const std::optional<std::string>& key) {
  std::vector<std::string> out{caption("help-analysis-game-fig-before")};
  if (key) out.push_back(caption("help-analysis-game-fig-start", {{"key", *key}}));
  out.push_back(caption("help-analysis-game-fig-rise"));
  out.push_back(caption("help-analysis-game-fig-done"));
  return out;
}

// Has the same shape as sweep_captions: the start step stands second when a key is given, and the
// fill and done captions move up by one when it is not.
std::vector<std::string> verify_captions(const std::optional<std::string>& key) {
  std::vector<std::string> out{caption("help-analysis-verify-fig-hollow")};
  if (key) out.push_back(caption("help-analysis-verify-fig-start", {{"key", *key}}));
  out.push_back(caption("help-analysis-verify-fig-fill"));
  out.push_back(caption("help-analysis-verify-fig-done"));
  return out;
}

std::vector<std::string> regions_captions() {
  return {caption("help-analysis-regions-fig-drag"), caption("help-analysis-regions-fig-result"),
          caption("help-analysis-regions-fig-exclude"), caption("help-analysis-regions-fig-clear")};
}

std::vector<std::string> guess_captions() {
  return {caption("help-analysis-guess-fig-hidden"), caption("help-analysis-guess-fig-thinking"),
          caption("help-analysis-guess-fig-reveal"), caption("help-analysis-guess-fig-score")};
}

// The key letter is used twice, inside the caption's text and as a field of its own, both from the
// same row so they agree.
std::vector<RegionKeyStep> regions_steps() {
  static constexpr std::pair<const char*, const char*> STEPS[] = {
      {"help-analysis-regions-fig-rotate", "R"},
      {"help-analysis-regions-fig-flip-h", "H"},
      {"help-analysis-regions-fig-flip-v", "V"},
      {"help-analysis-regions-fig-flip-d", "D"},
      {"help-analysis-regions-fig-invert", "I"}};
  std::vector<RegionKeyStep> out;
  std::uint8_t kind = 0;
  for (const auto& [id, key] : STEPS)
    out.push_back({caption(id, {{"key", std::string(key)}}), key, kind++});
  return out;
}

// Positions matter here: the entry without a label is the seventh, index 6, and stands for the
// ready status. It has to stay in the list, or the statuses after it would move down by one.
std::vector<std::optional<std::string>> status_example_labels() {
  // Built in layers: 42 is formatted without decimals, set into the percent message, and that
  // finished text becomes the argument of the downloading label.
  const std::string percent = caption("units-percent", {{"value", i18n::units::decimal(42, 0)}});
  return {caption("wizard-indicator-downloading-model-share", {{"percent", percent}}),
          caption("wizard-indicator-installing-engine"),
          caption("wizard-indicator-testing"),
          caption("wizard-indicator-starting"),
          caption("wizard-indicator-loading-model"),
          caption("wizard-indicator-tuning"),
          std::nullopt,
          caption("wizard-indicator-restarting"),
          caption("wizard-indicator-failed"),
          caption("wizard-indicator-absent")};
}

std::string status_failure_message() {
  return caption("wizard-banner-failed",
                 {{"message", caption("help-analysis-status-example-failure")}});
}

std::vector<std::string> status_failure_output() {
  return {caption("help-analysis-status-example-output-1"),
          caption("help-analysis-status-example-output-2")};
}

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
      return spread_captions();
    case 1:
      return step_captions(modes_steps());
    case 2:
      // No key is passed for this figure and the next, so each gives three captions and none names
      // a key.
      return sweep_captions(std::nullopt);
    case 3:
      return verify_captions(std::nullopt);
    case 4:
      return {caption("files-reanalyze-title"), caption("files-reanalyze-visits"),
              caption("files-reanalyze-mistakes"), caption("files-reanalyze-range"),
              caption("files-reanalyze-note")};
    case 5:
      return {caption("files-recompute")};
    case 6:
      return regions_captions();
    case 7: {
      std::vector<std::string> out;
      // The steps are a temporary that lives until the loop ends, so their captions can be moved
      // out instead of copied.
      for (RegionKeyStep& s : regions_steps()) out.push_back(std::move(s.caption));
      return out;
    }
    case 8:
      return guess_captions();
    case 9: {
      std::vector<std::string> out;
      for (auto& label : status_example_labels())
        out.push_back(label ? std::move(*label) : caption("wizard-indicator-ready"));
      return out;
    }
    case 10:
      // Only the message is listed; the lines of status_failure_output are not part of this
      // figure's captions.
      return {status_failure_message()};
    default:
      return {};
  }
}

}  // namespace tavro::help::examples::analysis
