// The Getting-started chapter's figure texts: the window tour's steps and the captions the help
// search indexes for the chapter's three figures.
#include "help/figures_start.h"

#include <array>

#include "docking/labels.h"
#include "help/figures.h"
#include "i18n/localizer.h"

namespace tavro::help::examples::start {

namespace {

struct TourRow {
  docking::Editor editor;
  // A message id, not the sentence shown; tour_steps resolves it. The view points into a string
  // literal, so it stays valid.
  std::string_view text;
};

// The order of the rows is the order of the tour. The table is built on the first call and shared
// afterwards; it holds ids only, so it does not depend on the language. The size is spelled out,
// so a thirteenth row will not compile until it is raised.
const std::array<TourRow, 12>& tour_rows() {
  using docking::Editor;
  using docking::EditorKind;
  static const std::array<TourRow, 12> rows{{
      {Editor::of(EditorKind::board), "help-start-tour-board"},
      {Editor::of(EditorKind::players), "help-start-tour-players"},
      {Editor::of(EditorKind::tools), "help-start-tour-tools"},
      {Editor::of(EditorKind::chart), "help-start-tour-chart"},
      {Editor::of(EditorKind::summary), "help-start-tour-summary"},
      {Editor::of(EditorKind::comment), "help-start-tour-comment"},
      {Editor::of(EditorKind::moves), "help-start-tour-moves"},
      {Editor::of(EditorKind::tree), "help-start-tour-tree"},
      {Editor::graph_of(docking::GraphKind::board), "help-start-tour-board-graph"},
      {Editor::graph_of(docking::GraphKind::layered), "help-start-tour-layered-graph"},
      {Editor::of(EditorKind::candidates), "help-start-tour-candidates"},
      {Editor::of(EditorKind::move_controls), "help-start-tour-move-controls"},
  }};
  return rows;
}

// The title is looked up here, but the sentence was resolved when the step was made. Steps kept
// across a change of language would mix the two, so make them anew with tour_steps.
std::vector<std::string> joined(const std::vector<TourStep>& steps, std::string_view between) {
  std::vector<std::string> out;
  out.reserve(steps.size());
  for (const TourStep& s : steps) {
    std::string text = area_title(s.editor);
    text += between;
    text += s.text;
    out.push_back(std::move(text));
  }
  return out;
}

}  // namespace

std::vector<TourStep> tour_steps() {
  std::vector<TourStep> out;
  out.reserve(tour_rows().size());
  for (const TourRow& r : tour_rows()) out.push_back({r.editor, caption(r.text)});
  return out;
}

// The docking code asks for its message through the callback, which hands the id to the localizer.
// The message arguments are ignored, so a title is found by its id alone.
std::string area_title(const docking::Editor& editor) {
  return docking::editor_title(
      editor, [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); });
}

std::vector<std::string> tour_captions(const std::vector<TourStep>& steps) {
  return joined(steps, " \u2014 ");
}

std::vector<std::string> status_labels() {
  return {caption("wizard-indicator-ready"), caption("wizard-indicator-starting"),
          caption("wizard-indicator-downloading-model"), caption("wizard-indicator-failed")};
}

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
      return joined(tour_steps(), ": ");
    case 1:
      return {
          caption("help-start-review-open"), caption("help-start-review-best"),
          caption("help-start-review-line", {{"item", i18n::tr("board-menu-preview-playout")}})};
    // Figure 2 and every larger number get the status labels.
    default:
      return status_labels();
  }
}

}  // namespace tavro::help::examples::start
