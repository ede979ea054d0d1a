// Moving through a game: stepping, variations, jumping to findings, autoplay and finding a move or
// a comment; and the captions of the findings walk.
#include "help/pages/compose.h"
#include "help/pages/pages.h"
#include "help/walk.h"
#include "keymap/keys.h"

namespace tavro::help::pages {

using docking::EditorKind;
using keymap::Action;

namespace {
// The chapter half of the pair that names a figure; the number beside it in each figure call is
// the other half. The pages below use 0 to 6, each number once. They are identifiers, not
// positions on a page: variations shows figure 3 before figure 2.
constexpr auto NAVIGATE = FigureChapter::Navigate;
// Carries its own spaces on both sides, so titles are joined to it without adding more. It is a
// string_view, so findings_walk turns it into a std::string before using + on it.
constexpr std::string_view SEPARATOR = " \u203A ";  // " › "
}  // namespace

// The parameter is unnamed because nothing here reads it: action_name_text and key_table are given
// actions alone, and "Shift" is written out as literal text. A message that has to show the key of
// an action through action_key_text would need the context named again, as in the builders below.
HelpPage stepping(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-navigate-stepping-lead");
  // Names that also appear elsewhere in the program are fetched rather than typed: panels through
  // panel_name, actions through action_name_text, the menu title through text_of. The names in the
  // argument lists, such as "shift" or "end", are the ones the message text refers to, so renaming
  // one here means changing the message in every language too.
  p.blocks = {
      figure(NAVIGATE, 0),
      heading("help-navigate-stepping-keys-heading"),
      key_table({Action::StepForward, Action::StepBack, Action::StepForward10, Action::StepBack10,
                 Action::GoStart, Action::GoEnd}),
      heading("help-navigate-stepping-other-heading"),
      table({
          row(t("help-navigate-stepping-wheel"), t("help-navigate-stepping-wheel-text")),
          row(panel_name(EditorKind::move_controls), t("help-navigate-stepping-controls-text")),
          row(panel_name(EditorKind::tree), t("help-navigate-stepping-tree-text")),
          row(panel_name(EditorKind::chart), t("help-navigate-stepping-chart-text")),
          row(t("help-navigate-stepping-stone"),
              t("help-navigate-stepping-stone-text", {{"shift", key_marked("Shift")}})),
      }),
      heading("help-navigate-stepping-line-heading"),
      paragraph(t("help-navigate-stepping-line")),
      figure(NAVIGATE, 1),
      paragraph(
          t("help-navigate-stepping-line-new", {{"end", action_name_text(Action::GoEnd)},
                                                {"ten", action_name_text(Action::StepForward10)}})),
      warning(t("help-navigate-stepping-box-main")),
      tip(t("help-navigate-stepping-typing")),
      tip(t("help-navigate-stepping-grayed",
            {{"next", action_name_text(Action::StepForward)}, {"menu", text_of("menu-title-go")}})),
      see_also({21, 22, 23, 49, 11}),
  };
  return p;
}

// Needs the context for one thing, the key of PromoteToMain in the closing tip. The same tip takes
// the action's name from the same Action value, so the name and the key can't drift apart.
HelpPage variations(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-navigate-variations-lead");
  // The key table lists nine actions and the table under it explains them in five rows in the same
  // order: two for siblings, two for rows, two for forks, one for the main line and two for
  // comments. An action added to the first needs a place in the second, or the reader gets a key
  // with no explanation.
  p.blocks = {
      figure(NAVIGATE, 3),
      heading("help-navigate-variations-what-heading"),
      paragraph(t("help-navigate-variations-what")),
      paragraph(
          t("help-navigate-variations-engine", {{"moves", panel_name(EditorKind::moves)},
                                                {"best", text_of("board-position-column-best")}})),
      heading("help-navigate-variations-tree-heading"),
      paragraph(t("help-navigate-variations-tree", {{"tree", panel_name(EditorKind::tree)}})),
      bullets({t("help-navigate-variations-tree-disc"), t("help-navigate-variations-tree-ring"),
               t("help-navigate-variations-tree-note"),
               t("help-navigate-variations-tree-letters")}),
      heading("help-navigate-variations-keys-heading"),
      figure(NAVIGATE, 2),
      key_table({Action::NextSibling, Action::PrevSibling, Action::TreeDown, Action::TreeUp,
                 Action::NextFork, Action::PrevFork, Action::ReturnToMainLine, Action::NextComment,
                 Action::PrevComment}),
      table({
          row(t("help-navigate-variations-sibling"), t("help-navigate-variations-sibling-text")),
          row(t("help-navigate-variations-rows"), t("help-navigate-variations-rows-text")),
          row(t("help-navigate-variations-forks"), t("help-navigate-variations-forks-text")),
          row(t("help-navigate-variations-main"), t("help-navigate-variations-main-text")),
          row(t("help-navigate-variations-comments"), t("help-navigate-variations-comments-text")),
      }),
      tip(t("help-navigate-variations-promote",
            {{"promote", action_name_text(Action::PromoteToMain)},
             {"key", action_key_text(ctx, Action::PromoteToMain)}})),
      see_also({20, 51, 57, 41, 17}),
  };
  return p;
}

// This page describes the same walk that walk_step_captions, at the end of the file, puts into
// captions: jumps between findings, with StepForward to move onto the move itself. A change to the
// order of that walk has to be made in both places.
HelpPage findings_walk(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-navigate-walk-lead");
  const std::string moves = panel_name(EditorKind::moves);
  // Fetched once because two messages name this panel, the one on the filter and the one on the
  // box.
  const std::string controls = panel_name(EditorKind::move_controls);
  // Joins the two titles while they are still plain and marks the result once, so the whole path
  // reads as a single marked run. With titles A and B the reader gets "A › B". Using text_of for
  // the parts would put marks inside marks.
  const std::string submenu =
      marked(plain("menu-title-go") + std::string(SEPARATOR) + plain("menu-findings-title"));
  // In the filter table the left cells and the choices quoted on the right come from the findings
  // menu's own messages, so page and menu use the same words in each language. The class row
  // quotes just two classes, best and blunder, as its examples.
  p.blocks = {
      figure(NAVIGATE, 4),
      steps({
          t("help-navigate-walk-step-next", {{"key", action_key_text(ctx, Action::NextMistake)}}),
          t("help-navigate-walk-step-read"),
          t("help-navigate-walk-step-onto",
            {{"key", action_key_text(ctx, Action::StepForward)}, {"moves", moves}}),
          t("help-navigate-walk-step-back", {{"key", action_key_text(ctx, Action::PrevMistake)}}),
      }),
      heading("help-navigate-walk-why-heading"),
      paragraph(t("help-navigate-walk-why", {{"next", action_name_text(Action::NextMistake)}})),
      key_table({Action::NextMistake, Action::PrevMistake}),
      heading("help-navigate-walk-filter-heading"),
      paragraph(t("help-navigate-walk-filter", {{"menu", submenu}, {"controls", controls}})),
      table({
          row(text_of("menu-findings-player-heading"),
              t("help-navigate-walk-filter-player",
                {{"either", text_of("menu-findings-player-either")},
                 {"black", text_of("menu-findings-player-black")},
                 {"white", text_of("menu-findings-player-white")}})),
          row(text_of("menu-findings-kind-heading"),
              t("help-navigate-walk-filter-kind",
                {{"mistakes", text_of("menu-findings-kind-mistakes")},
                 {"highlights", text_of("menu-findings-kind-highlights")},
                 {"all", text_of("menu-findings-kind-all")}})),
          row(text_of("menu-findings-class-heading"),
              t("help-navigate-walk-filter-class", {{"best", text_of("review-class-best")},
                                                    {"blunder", text_of("review-class-blunder")}})),
      }),
      paragraph(t("help-navigate-walk-filter-start")),
      heading("help-navigate-walk-box-heading"),
      paragraph(t("help-navigate-walk-box", {{"controls", controls}})),
      tip(t("help-navigate-walk-strip", {{"chart", panel_name(EditorKind::chart)}})),
      warning(t("help-navigate-walk-line")),
      see_also({35, 38, 28, 42, 49}),
  };
  return p;
}

// Starting and stopping are one action, ToggleAutoplay, so the first and third steps show the same
// key and the key table has a single entry.
HelpPage autoplay(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-navigate-autoplay-lead");
  // The way to the interval setting is given twice from the same action, ShowSettings: as words
  // inside the paragraph and as the buttons block right after it. Keep the two on one action if
  // the setting moves.
  p.blocks = {
      figure(NAVIGATE, 5),
      steps({
          t("help-navigate-autoplay-step-start",
            {{"key", action_key_text(ctx, Action::ToggleAutoplay)},
             {"button", action_name_text(Action::ToggleAutoplay)},
             {"controls", panel_name(EditorKind::move_controls)}}),
          t("help-navigate-autoplay-step-steps", {{"next", action_name_text(Action::StepForward)}}),
          t("help-navigate-autoplay-step-stop",
            {{"key", action_key_text(ctx, Action::ToggleAutoplay)}}),
          t("help-navigate-autoplay-step-end"),
      }),
      key_table({Action::ToggleAutoplay}),
      heading("help-navigate-autoplay-speed-heading"),
      paragraph(t("help-navigate-autoplay-speed",
                  {{"setting", text_of("settings-analysis-autoplay-interval")},
                   {"settings", action_location_text(Action::ShowSettings)}})),
      buttons({Action::ShowSettings}),
      tip(t("help-navigate-autoplay-tip")),
      see_also({20, 49, 67}),
  };
  return p;
}

HelpPage find(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-navigate-find-lead");
  const std::string tree = panel_name(EditorKind::tree);
  // The key that opens the search is looked up from the context, but Enter, Shift+Enter and Esc
  // are fixed text. If the search field comes to answer to other keys, these literals must be
  // changed by hand.
  p.blocks = {
      figure(NAVIGATE, 6),
      steps({
          t("help-navigate-find-step-open", {{"key", action_key_text(ctx, Action::Search)},
                                             {"path", action_location_text(Action::Search)}}),
          t("help-navigate-find-step-type", {{"tree", tree}}),
          t("help-navigate-find-step-enter",
            {{"enter", key_marked("Enter")}, {"shift_enter", key_marked("Shift+Enter")}}),
          t("help-navigate-find-step-close", {{"esc", key_marked("Esc")}}),
      }),
      heading("help-navigate-find-what-heading"),
      table({
          row(t("help-navigate-find-coordinate"), t("help-navigate-find-coordinate-text")),
          row(t("help-navigate-find-number"), t("help-navigate-find-number-text")),
          row(t("help-navigate-find-text"), t("help-navigate-find-text-text")),
      }),
      paragraph(t("help-navigate-find-order")),
      key_table({Action::Search, Action::SearchNext, Action::SearchPrev}),
      tip(t("help-navigate-find-reopen")),
      warning(t("help-navigate-find-collapsed", {{"tree", tree}})),
      see_also({21, 58, 41, 20}),
  };
  return p;
}

}  // namespace tavro::help::pages

namespace tavro::help {

// Gives text without marks, for captions. The first entry for the action in the order of
// context.bindings decides the result, so that order matters when an action has several keys.
std::string first_key_plain(const PageContext& context, keymap::Action action) {
  for (const keymap::KeyBinding& b : context.bindings) {
    if (b.action != action) continue;
    // The mac flag goes along because the wording of a chord depends on the platform.
    if (b.chord) return keymap::binding_text(*b.chord, context.mac);
    // Ends the search even though this entry has no chord. With an entry without a chord followed
    // by one with a chord, the result is the action's name and not the second entry's key.
    break;
  }
  // Reached when the action has no entry at all or its first entry has no chord. The caption then
  // names the action where the key would have stood.
  return keymap::label(action).name;
}

// Appends exactly one caption for each step, in step order, and leaves what captions already holds
// in place. If it held k entries before the call, the caption of steps[i] is at k + i. An empty
// span adds nothing.
void walk_step_captions(std::span<const WalkStep> steps, const PageContext& context,
                        const LandingCaption& landing, std::vector<std::string>& captions) {
  // reserve takes a total, not an increase, hence the sum: with 2 captions present and 3 steps it
  // asks for room for 5.
  captions.reserve(captions.size() + steps.size());
  for (const WalkStep& step : steps) {
    // Tested before landing, so the callback is never asked about a StepForward step; that caption
    // is built here from the key and the step's number.
    if (step.action == keymap::Action::StepForward) {
      const std::string key = first_key_plain(context, keymap::Action::StepForward);
      captions.push_back(i18n::tr("help-navigate-walk-onto", {{"key", key}, {"n", step.at}}));
    } else if (landing) {
      // Any action but StepForward comes here, provided the caller supplied a callback. The check
      // above comes first because landing may be unset.
      captions.push_back(landing(step.action, step.at));
    } else {
      // Without a callback there is nothing to say about the place reached, so such steps share
      // one general message that takes no arguments.
      captions.push_back(i18n::tr("help-navigate-walk-none"));
    }
  }
}

}  // namespace tavro::help
