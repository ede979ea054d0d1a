// Getting started: the welcome, a first review, setting up the engine and using this help.
#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using keymap::Action;

// Builds the four Getting started pages, each a lead followed by blocks in reading order. The
// wording comes from message ids, while names of buttons, commands and settings are fetched
// separately and passed in as arguments, so a page calls a control what the interface calls it.
// Shortcut keys are looked up through the PageContext, which is why engine_setup, stating no key,
// takes none. The functions do not call one another and share no state.
HelpPage welcome(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-start-welcome-lead");
  // Fetched once because two paragraphs name it, the one on the window and the one on the first
  // start.
  const std::string advanced = text_of("welcome-advanced");
  // The platform goes into the message as the word yes or no. These are fixed values for the
  // message to work with, not text to translate, so changing them here means changing the messages
  // that receive them.
  const std::string mac = ctx.mac ? "yes" : "no";
  // The order of this array is the order handed to experience_rows for the table, from the
  // simplest level to the most detailed.
  const settings::Experience experiences[] = {settings::Experience::Simple,
                                              settings::Experience::Advanced,
                                              settings::Experience::Developer};
  // The experience setting is given as a path of tab and option, because the reader has to find it
  // again later in the Settings window; other controls are passed by name alone. Figure numbers
  // count through the chapter, with 0 here, 1 in the tour and 2 on the engine page.
  p.blocks = {
      paragraph(t("help-start-welcome-what")),
      figure(FigureChapter::Start, 0),
      heading("help-start-welcome-window-heading"),
      paragraph(t("help-start-welcome-window", {{"advanced", advanced}})),
      table({
          row(t("help-start-welcome-menu-bar"),
              t("help-start-welcome-menu-bar-text", {{"mac", mac}})),
          row(t("help-start-welcome-progress"), t("help-start-welcome-progress-text")),
          row(t("help-start-welcome-areas"), t("help-start-welcome-areas-text")),
          row(t("help-start-welcome-toasts"), t("help-start-welcome-toasts-text")),
      }),
      heading("help-start-welcome-first-heading"),
      paragraph(t("help-start-welcome-first",
                  {{"advanced", advanced}, {"start", text_of("welcome-start")}})),
      table(experience_rows(experiences)),
      paragraph(
          t("help-start-welcome-first-privacy", {{"crash", text_of("welcome-crash-reports")},
                                                 {"statistics", text_of("welcome-statistics")}})),
      paragraph(t("help-start-welcome-first-later",
                  {{"experience", settings_path(plain("settings-tab-general"),
                                                plain("settings-general-experience"))},
                   {"layout", text_of("menu-title-layout")},
                   {"standard", text_of("menu-standard-layout-title")}})),
      heading("help-start-welcome-can-heading"),
      bullets({t("help-start-welcome-can-review"), t("help-start-welcome-can-explore"),
               t("help-start-welcome-can-annotate"), t("help-start-welcome-can-count"),
               t("help-start-welcome-can-servers"), t("help-start-welcome-can-layout")}),
      tip(t("help-start-welcome-tip", {{"key", action_key_text(ctx, Action::ShowHelp)}})),
      see_also({1, 2, 4, 9, 3, 79}),
  };
  return p;
}

// The steps form one pass through a game, from opening it to saving it, so each relies on the ones
// before it and they cannot be reordered freely.
HelpPage quick_tour(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-start-tour-lead");
  // Steps receive their command names and keys as arguments, so a changed binding shows up in the
  // text. The key table then repeats the sweep, next-mistake and save commands from the steps and
  // adds others that no step is given, such as stepping back, going deeper and stopping.
  p.blocks = {
      figure(FigureChapter::Start, 1),
      steps({
          t("help-start-tour-step-open", {{"open", action_name_text(Action::Open)},
                                          {"key", action_key_text(ctx, Action::Open)},
                                          {"server", action_name_text(Action::OpenFromServer)}}),
          t("help-start-tour-step-reads"),
          t("help-start-tour-step-sweep", {{"sweep", action_name_text(Action::Sweep)},
                                           {"key", action_key_text(ctx, Action::Sweep)}}),
          t("help-start-tour-step-jump", {{"key", action_key_text(ctx, Action::NextMistake)}}),
          t("help-start-tour-step-explore"),
          t("help-start-tour-step-save", {{"key", action_key_text(ctx, Action::Save)}}),
      }),
      heading("help-start-tour-keys-heading"),
      key_table({Action::StepForward, Action::StepBack, Action::NextMistake, Action::PrevMistake,
                 Action::Sweep, Action::Deeper, Action::StopAll, Action::Save}),
      tip(t("help-start-tour-tip")),
      see_also({22, 12, 34, 25, 64}),
  };
  return p;
}

// Commands are named through action_name_text, which needs no context. A command added here
// together with its key would require the PageContext parameter the other pages have.
HelpPage engine_setup() {
  HelpPage p;
  p.lead = t("help-start-engine-lead");
  // The bundled engine and the prompt each get their own list of steps, as they are separate ways
  // to start and not one sequence. ShowEngineSetup is offered three times near the end: named in a
  // paragraph, explained in a table row and placed as a button.
  p.blocks = {
      paragraph(t("help-start-engine-what")),
      heading("help-start-engine-first-heading"),
      steps({t("help-start-engine-first-bundle"), t("help-start-engine-first-test")}),
      paragraph(t("help-start-engine-first-faster")),
      heading("help-start-engine-prompt-heading"),
      steps({t("help-start-engine-first-prompt"), t("help-start-engine-first-download")}),
      paragraph(t("help-start-engine-first-other",
                  {{"choose", text_of("wizard-choose")}, {"not_now", text_of("wizard-not-now")}})),
      warning(t("help-start-engine-licence")),
      heading("help-start-engine-status-heading"),
      paragraph(t("help-start-engine-status")),
      figure(FigureChapter::Start, 2),
      heading("help-start-engine-later-heading"),
      paragraph(
          t("help-start-engine-later", {{"window", action_name_text(Action::ShowEngineSetup)}})),
      table({command_text_row(Action::ShowEngineSetup, t("help-start-engine-window-text")),
             row(t("help-start-engine-own"), t("help-start-engine-own-text"))}),
      buttons({Action::ShowEngineSetup}),
      tip(t("help-start-engine-without")),
      see_also({32, 71, 72, 76, 75}),
  };
  return p;
}

// The lead already contains a key, so the context is used before the blocks are built. The help
// and shortcuts keys are both looked up by action, which keeps them in line with the bindings in
// the context.
HelpPage using_help(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-start-help-lead", {{"key", action_key_text(ctx, Action::ShowHelp)}});
  // Only searching is written as steps, since typing, picking and finding the marked words follow
  // one another. The context paragraph takes its menu item from the interface's own label.
  p.blocks = {
      heading("help-start-help-search-heading"),
      steps({t("help-start-help-search-type"), t("help-start-help-search-pick"),
             t("help-start-help-search-lit")}),
      heading("help-start-help-browse-heading"),
      paragraph(t("help-start-help-browse")),
      paragraph(t("help-start-help-live")),
      heading("help-start-help-context-heading"),
      paragraph(t("help-start-help-context", {{"item", text_of("areas-menu-help")}})),
      paragraph(t("help-start-help-tooltips")),
      heading("help-start-help-keys-heading"),
      paragraph(t("help-start-help-keys", {{"key", action_key_text(ctx, Action::ShowShortcuts)}})),
      buttons({Action::ShowShortcuts}),
      see_also({77, 0, 4}),
  };
  return p;
}

}  // namespace tavro::help::pages
