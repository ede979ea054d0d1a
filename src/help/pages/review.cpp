// Reading the review: the engine's numbers, the mistake classes, the findings and the Summary's
// accuracy.
#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using docking::EditorKind;
using keymap::Action;

namespace {
// Literal figure numbers 0 to 5 are used with this chapter: 0 for the numbers page, 1 for the
// classes, 2 and 3 for findings, 4 and 5 for accuracy. None is computed here, so a renumbered
// figure has to be changed at its call.
constexpr auto REVIEW = FigureChapter::Review;

// The six classes as they come, best first: their built-in names and colours, whatever the user
// has made of them.
struct BuiltInClass {
  // Id of the class's name, resolved only when a page is built. The view points at a string
  // literal, which lives as long as the program, so the constants below can be constexpr.
  std::string_view name;
  // Id of the explanation shown beside the name; class_row passes it to t, while the name goes
  // through plain.
  std::string_view text;
  // Given below as three hexadecimal values, so 0x1c, 0x96, 0x8c is 28, 150, 140. The fourth value
  // a Swatch can take is left to the type.
  Swatch colour;
};
constexpr BuiltInClass BEST{"review-class-best", "help-review-classes-best", {0x1c, 0x96, 0x8c}};
constexpr BuiltInClass GOOD{"review-class-good", "help-review-classes-good", {0x46, 0xaa, 0x50}};
// Both message ids say "slight" although the constant is called MINOR, so a search for the texts
// has to use that word.
constexpr BuiltInClass MINOR{
    "review-class-slight", "help-review-classes-slight", {0xa0, 0xd5, 0x6c}};
// Used twice by mistake_classes: as a row of the table and, through its name id, in the tip about
// mistakes. The tip thus quotes the same name message as the row.
constexpr BuiltInClass INACCURACY{
    "review-class-inaccuracy", "help-review-classes-inaccuracy", {0xe2, 0xc8, 0x28}};
constexpr BuiltInClass MISTAKE{
    "review-class-mistake", "help-review-classes-mistake", {0xe8, 0x8c, 0x28}};
constexpr BuiltInClass BLUNDER{
    "review-class-blunder", "help-review-classes-blunder", {0xd8, 0x2d, 0x2d}};

// Fills the row by position: name, explanation, colour, and a last member left at its empty value.
// The order has to match the members of TableRow. The colour comes from the constant and not from
// the settings, which keeps the row on the built-in scale.
TableRow class_row(const BuiltInClass& c) {
  return TableRow{plain(c.name), t(c.text), c.colour, {}};
}

}  // namespace

// Explains score and win rate first, then whose side a number is seen from, because the loss
// figures described further down depend on that. No key is quoted, so no context is needed.
HelpPage numbers() {
  HelpPage p;
  p.lead = t("help-review-numbers-lead");
  // Three of the row labels are the "board-column-" titles, so the reader finds the same words
  // here as in those columns. The sigma and rank labels come from the help texts. The Candidates
  // name is looked up twice, for the side of its numbers and for the loss of a candidate.
  p.blocks = {
      figure(REVIEW, 0),
      heading("help-review-numbers-score-heading"),
      paragraph(t("help-review-numbers-score")),
      heading("help-review-numbers-winrate-heading"),
      paragraph(t("help-review-numbers-winrate")),
      heading("help-review-numbers-side-heading"),
      paragraph(t("help-review-numbers-side")),
      bullets({
          t("help-review-numbers-side-position", {{"chart", panel_name(EditorKind::chart)}}),
          t("help-review-numbers-side-mover", {{"candidates", panel_name(EditorKind::candidates)}}),
          t("help-review-numbers-side-loss"),
      }),
      heading("help-review-numbers-more-heading"),
      table({
          row(t("help-review-numbers-sigma"), t("help-review-numbers-sigma-text")),
          row(text_of("board-column-visit-count"), t("help-review-numbers-visits-text")),
          row(text_of("board-column-prior"), t("help-review-numbers-prior-text")),
          row(text_of("help-review-numbers-rank"), t("help-review-numbers-rank-text")),
          row(text_of("board-column-loss"), t("help-review-numbers-loss-text")),
      }),
      heading("help-review-numbers-lost-heading"),
      paragraph(t("help-review-numbers-lost")),
      paragraph(t("help-review-numbers-lost-candidate",
                  {{"candidates", panel_name(EditorKind::candidates)}})),
      tip(t("help-review-numbers-visits-tip")),
      warning(t("help-review-numbers-rules", {{"info", panel_name(EditorKind::game_info)}})),
      see_also({34, 25, 38, 39, 12}),
  };
  return p;
}

// Shows the built-in scale, then where the classes appear, then how to change them. A user's own
// names and colours do not alter the table, as the rows are made from the constants above.
HelpPage mistake_classes() {
  HelpPage p;
  p.lead = t("help-review-classes-lead");
  // The six classes are listed by hand from BEST to BLUNDER, and this call alone sets their order:
  // a new constant does not appear until it is added here. The steps quote the settings tab, the
  // heading and the three column titles from the settings messages.
  p.blocks = {
      figure(REVIEW, 1),
      heading("help-review-classes-default-heading"),
      paragraph(t("help-review-classes-default")),
      table({class_row(BEST), class_row(GOOD), class_row(MINOR), class_row(INACCURACY),
             class_row(MISTAKE), class_row(BLUNDER)}),
      paragraph(t("help-review-classes-edge")),
      heading("help-review-classes-where-heading"),
      bullets({
          t("help-review-classes-where-board"),
          t("help-review-classes-where-panels", {{"candidates", panel_name(EditorKind::candidates)},
                                                 {"moves", panel_name(EditorKind::moves)}}),
          t("help-review-classes-where-tree", {{"tree", panel_name(EditorKind::tree)}}),
          t("help-review-classes-where-chart", {{"chart", panel_name(EditorKind::chart)}}),
          t("help-review-classes-where-summary", {{"summary", panel_name(EditorKind::summary)}}),
      }),
      heading("help-review-classes-change-heading"),
      steps({
          t("help-review-classes-change-open",
            {{"settings", action_location_text(Action::ShowSettings)},
             {"tab", text_of("settings-tab-analysis")},
             {"scale", text_of("settings-analysis-heading")}}),
          t("help-review-classes-change-name",
            {{"column", text_of("settings-analysis-column-name")}}),
          t("help-review-classes-change-threshold",
            {{"column", text_of("settings-analysis-column-threshold")}}),
          t("help-review-classes-change-color",
            {{"column", text_of("settings-analysis-column-color")}}),
      }),
      paragraph(t("help-review-classes-change-now")),
      buttons({Action::ShowSettings}),
      tip(t("help-review-classes-mistakes", {{"inaccuracy", text_of(INACCURACY.name)},
                                             {"only", text_of("files-reanalyze-mistakes")}})),
      warning(t("help-review-classes-extra")),
      see_also({33, 35, 12, 67}),
  };
  return p;
}

// Treats the two kinds of finding in turn, mistakes with figure 2 and highlights with figure 3,
// before confidence, location and settings. The context serves only for the key of NextMistake.
HelpPage findings(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-review-findings-lead");
  // Four settings are each named twice, first where the rule they control is explained and again
  // in the table under the settings heading. Both places use the same id, for example
  // "settings-findings-floor", so the names agree. A setting that is added or dropped has to be
  // changed in both.
  p.blocks = {
      heading("help-review-findings-mistakes-heading"),
      paragraph(
          t("help-review-findings-mistakes", {{"wanted", text_of("settings-findings-wanted")},
                                              {"floor", text_of("settings-findings-floor")}})),
      figure(REVIEW, 2),
      paragraph(t("help-review-findings-mistakes-why")),
      heading("help-review-findings-highlights-heading"),
      paragraph(t("help-review-findings-highlights")),
      table({
          row(t("help-review-findings-only"), t("help-review-findings-only-text",
                                                {{"margin", text_of("settings-findings-margin")}})),
          row(t("help-review-findings-prior"),
              t("help-review-findings-prior-text",
                {{"rank", text_of("settings-findings-prior-rank")}})),
      }),
      figure(REVIEW, 3),
      paragraph(t("help-review-findings-both")),
      heading("help-review-findings-confidence-heading"),
      paragraph(t("help-review-findings-confidence",
                  {{"verify", action_name_text(Action::VerifyFindings)}})),
      heading("help-review-findings-where-heading"),
      paragraph(
          t("help-review-findings-where", {{"chart", panel_name(EditorKind::chart)},
                                           {"key", action_key_text(ctx, Action::NextMistake)}})),
      heading("help-review-findings-settings-heading"),
      paragraph(t("help-review-findings-settings",
                  {{"settings", action_location_text(Action::ShowSettings)},
                   {"tab", text_of("settings-tab-analysis")},
                   {"heading", text_of("settings-findings-heading")}})),
      table({
          row(text_of("settings-findings-wanted"), t("help-review-findings-wanted-text")),
          row(text_of("settings-findings-floor"), t("help-review-findings-floor-text")),
          row(text_of("settings-findings-margin"), t("help-review-findings-margin-text")),
          row(text_of("settings-findings-prior-rank"), t("help-review-findings-rank-text")),
      }),
      warning(t("help-review-findings-line")),
      see_also({22, 28, 34, 42, 67}),
  };
  return p;
}

// The context is needed only for the key of the Sweep action, which the closing warning gives
// beside the action's name.
HelpPage accuracy(const PageContext& ctx) {
  // Resolved before the page is filled because both the lead and the tip about adding the panel
  // quote it.
  const std::string summary = panel_name(EditorKind::summary);
  HelpPage p;
  p.lead = t("help-review-accuracy-lead", {{"summary", summary}});
  // Figure 4 introduces the accuracy and figure 5 stands between its explanation and the paragraph
  // on weights. What is counted comes next as separate points. The mean loss is quoted by its
  // "review-summary-" label, so the text follows that message.
  p.blocks = {
      figure(REVIEW, 4),
      heading("help-review-accuracy-figure-heading"),
      paragraph(t("help-review-accuracy-figure")),
      figure(REVIEW, 5),
      paragraph(t("help-review-accuracy-weights")),
      paragraph(t("help-review-accuracy-mean", {{"mean", text_of("review-summary-mean-loss")}})),
      heading("help-review-accuracy-counted-heading"),
      bullets({
          t("help-review-accuracy-counted-main"),
          t("help-review-accuracy-counted-both"),
          t("help-review-accuracy-counted-gain"),
      }),
      heading("help-review-accuracy-counts-heading"),
      paragraph(t("help-review-accuracy-counts")),
      tip(t("help-review-accuracy-add",
            {{"summary", summary}, {"panel", text_of("board-menu-panel")}})),
      warning(t("help-review-accuracy-sweep", {{"sweep", action_name_text(Action::Sweep)},
                                               {"key", action_key_text(ctx, Action::Sweep)}})),
      see_also({45, 34, 27, 33}),
  };
  return p;
}

}  // namespace tavro::help::pages
