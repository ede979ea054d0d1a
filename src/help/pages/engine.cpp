// Engine and model: choosing an engine, models, KataGo options, the engine log, troubleshooting
// and updates.
#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using keymap::Action;

namespace {
// Chapter tag for figure() calls, whose second argument counts from 0 and runs on across the
// pages: 0 and 1 in engine_window, 2 in models, 3 in katago_options, 4 in engine_logs, 5 in
// troubleshooting, 6 in updates. A figure added to an early page needs index 7 or a renumbering of
// the later calls, because two calls with the same number would ask for the same picture.
constexpr auto ENGINE = FigureChapter::Engine;
}  // namespace

// Builds the engine page in two stages. The rows that need a loop or a formatted label are
// prepared first as locals, since a braced list can hold only expressions, and then the blocks are
// written out in reading order. The other pages follow the same pattern, and pages with nothing to
// prepare go straight to the blocks.
HelpPage engine_window() {
  HelpPage p;
  // The place to open the window is asked of the action and passed in as "path", so the message
  // need not spell out a menu route. The argument name has to match the placeholder in the
  // message, here and in the other t() calls.
  p.lead = t("help-engine-window-lead", {{"path", action_location_text(Action::ShowEngineSetup)}});
  // Order is meaningful: an entry's position gives the number printed beside it, and the table
  // follows figure 0, so the two have to agree. Each id also stands for a second message, the same
  // id with "-text" added, and both must exist for a new part.
  constexpr std::string_view PARTS[] = {
      "help-engine-window-part-backend",     "help-engine-window-part-note",
      "help-engine-window-part-description", "help-engine-window-part-version",
      "help-engine-window-part-status",      "help-engine-window-part-in-use",
      "help-engine-window-part-remove",
  };
  std::vector<TableRow> parts;
  // n is the printed number, so it starts at 1 and the array is read at n - 1. The bound 7 is
  // written by hand and must equal the length of PARTS: a larger bound would read past the array,
  // a smaller one would drop the last parts. For n = 3 the name is
  // "help-engine-window-part-description" and its explanation
  // "help-engine-window-part-description-text".
  for (int n = 1; n <= 7; ++n) {
    const std::string_view name = PARTS[n - 1];
    // The view is copied into a std::string first because a string_view can't be joined to a
    // literal with +.
    parts.push_back(row(numbered(n, plain(name)), t(std::string(name) + "-text")));
  }
  // This label takes a count, so a sample count of 2 is supplied to get a readable plural. text_of
  // is given nothing but an id in these pages, so a label with arguments goes through i18n::tr and
  // is wrapped by marked() by hand before it is set in the backends paragraph.
  const std::string folded = marked(i18n::tr("wizard-wont-run-here", {{"count", 2}}));
  // Blocks appear in the order listed. The parts table sits right after figure 0 because its
  // numbers refer to that picture, and it takes the rows by move, so parts must not be read again
  // afterwards. Both eigen backends share the message "wizard-backend-desc-cpu", so rewording it
  // changes two rows. The numbers given to see_also are bare literals, so a change of numbering
  // has to be carried into these lists by hand.
  p.blocks = {
      buttons({Action::ShowEngineSetup}),
      heading("help-engine-window-tabs-heading"),
      table({
          row(plain("wizard-tab-engine"), t("help-engine-window-tab-engine")),
          row(plain("wizard-tab-model"), t("help-engine-window-tab-model")),
          row(plain("wizard-tab-logs"), t("help-engine-window-tab-logs")),
          row(plain("wizard-tab-advanced"), t("help-engine-window-tab-advanced")),
      }),
      heading("help-engine-window-bundled-heading"),
      paragraph(t("help-engine-window-bundled")),
      heading("help-engine-window-builds-heading"),
      paragraph(
          t("help-engine-window-builds", {{"heading", text_of("wizard-heading-which-engine")}})),
      figure(ENGINE, 0),
      table(std::move(parts)),
      heading("help-engine-window-switch-heading"),
      steps({t("help-engine-window-switch-choose"),
             t("help-engine-window-switch-download", {{"button", text_of("wizard-download")}}),
             t("help-engine-window-switch-test")}),
      paragraph(t("help-engine-window-switch-pin")),
      heading("help-engine-window-backends-heading"),
      paragraph(t("help-engine-window-backends", {{"folded", folded}})),
      table({
          row(plain("wizard-backend-cuda"), plain("wizard-backend-desc-cuda")),
          row(plain("wizard-backend-rocm"), plain("wizard-backend-desc-rocm")),
          row(plain("wizard-backend-opencl"), plain("wizard-backend-desc-opencl")),
          row(plain("wizard-backend-directml"), plain("wizard-backend-desc-directml")),
          row(plain("wizard-backend-metal"), plain("wizard-backend-desc-metal")),
          row(plain("wizard-backend-eigen-avx2"), plain("wizard-backend-desc-cpu")),
          row(plain("wizard-backend-eigen"), plain("wizard-backend-desc-cpu")),
      }),
      heading("help-engine-window-more-heading"),
      table({
          row(t("help-engine-window-status"), t("help-engine-window-status-text")),
          row(plain("wizard-field-channel"),
              t("help-engine-window-channel-text", {{"stable", text_of("wizard-channel-stable")},
                                                    {"beta", text_of("wizard-channel-beta")}})),
          row(plain("wizard-check-updates"), t("help-engine-window-check-updates-text")),
          row(plain("wizard-own-katago"), t("help-engine-window-own-text")),
          row(t("help-engine-window-wont-run"), t("help-engine-window-wont-run-text")),
          row(plain("wizard-field-cache-memory"), t("help-engine-window-memory-text")),
          row(plain("wizard-this-computer"), t("help-engine-window-computer-text")),
      }),
      heading("help-engine-window-install-heading"),
      paragraph(t("help-engine-window-install")),
      figure(ENGINE, 1),
      tip(t("help-engine-window-tip")),
      see_also({72, 73, 74, 75, 32, 76}),
  };
  return p;
}

// Needs no prepared rows: the page goes from why models matter, through the columns of the model
// list, to switching and then managing models.
HelpPage models() {
  HelpPage p;
  p.lead = t("help-engine-models-lead");
  // Terms use the window's own "wizard-" ids through plain(), so a renamed column or button is
  // renamed here as well, while its explanation still has to be checked by hand. The search row is
  // the exception: its term is a help message. The switching steps are in the order the reader
  // must act, select, then use, then analysis, and just the second names a button.
  p.blocks = {
      paragraph(t("help-engine-models-why")),
      paragraph(t("help-engine-models-figure")),
      figure(ENGINE, 2),
      heading("help-engine-models-columns-heading"),
      table({
          row(plain("wizard-column-name"), t("help-engine-models-name-text")),
          row(plain("wizard-column-architecture"), t("help-engine-models-architecture-text")),
          row(plain("wizard-column-elo"), t("help-engine-models-elo-text")),
          row(plain("wizard-column-speed"), t("help-engine-models-speed-text")),
          row(plain("wizard-column-size"), t("help-engine-models-size-text")),
          row(plain("wizard-column-date"), t("help-engine-models-date-text")),
          row(plain("wizard-column-min-katago"), t("help-engine-models-min-text")),
      }),
      heading("help-engine-models-switch-heading"),
      steps({t("help-engine-models-switch-select"),
             t("help-engine-models-switch-use", {{"button", text_of("wizard-use-selected-model")}}),
             t("help-engine-models-switch-analysis")}),
      heading("help-engine-models-manage-heading"),
      table({
          row(plain("wizard-download"), t("help-engine-models-download-text")),
          row(plain("wizard-remove"), t("help-engine-models-remove-text")),
          row(plain("wizard-add-model"), t("help-engine-models-add-text")),
          row(plain("wizard-filter-suggested-only"), t("help-engine-models-filter-text")),
          row(t("help-engine-models-search"), t("help-engine-models-search-text")),
      }),
      tip(t("help-engine-models-tip")),
      see_also({71, 29, 76, 75}),
  };
  return p;
}

// Draws on two families of labels: "settings-katago-" ids for the option rows and "wizard-" ids
// for the tab and the apply button. A rename in either family shows up on this page.
HelpPage katago_options() {
  HelpPage p;
  p.lead = t("help-engine-options-lead", {{"tab", text_of("wizard-tab-advanced")}});
  // Five of the six terms are labels taken from the interface. The locked row is worded by the
  // help itself, through t(), because it has no interface label to borrow. The steps end with the
  // apply button, and the caution follows them directly so that it is read together with the
  // procedure.
  p.blocks = {
      paragraph(t("help-engine-options-figure")),
      figure(ENGINE, 3),
      heading("help-engine-options-row-heading"),
      table({
          row(plain("settings-katago-when-launch"), t("help-engine-options-launch-text")),
          row(plain("settings-katago-when-query"), t("help-engine-options-query-text")),
          row(plain("settings-katago-set"), t("help-engine-options-set-text")),
          row(plain("settings-katago-reset"), t("help-engine-options-reset-text")),
          row(t("help-engine-options-locked"), t("help-engine-options-locked-text")),
          row(plain("settings-katago-other-heading"), t("help-engine-options-other-text")),
      }),
      heading("help-engine-options-use-heading"),
      steps({t("help-engine-options-use-find"), t("help-engine-options-use-set"),
             t("help-engine-options-use-apply", {{"button", text_of("wizard-apply")}})}),
      warning(t("help-engine-options-caution")),
      tip(t("help-engine-options-tip")),
      see_also({71, 67, 74}),
  };
  return p;
}

// Covers the log tab first, then its controls, then what to do when the engine fails, so the
// closing steps can rely on controls already explained.
HelpPage engine_logs() {
  HelpPage p;
  p.lead = t("help-engine-logs-lead", {{"tab", text_of("wizard-tab-logs")}});
  // Both stream names are fetched once because they are used twice, as terms in the first table
  // and as arguments in the filter row, and the two places must read the same. plain() is used
  // since both uses are in term cells, where the neighbouring labels use plain() too.
  const std::string stdout_text = plain("wizard-stream-stdout");
  const std::string stderr_text = plain("wizard-stream-stderr");
  // The stream table lists stderr before stdout while the filter row passes stdout first; the
  // arguments are matched by name, so that order has no effect on the sentence. The last warning
  // gives the location of Action::ShowLogs, which is a different place from the log tab named in
  // the lead, and the two should not be merged.
  p.blocks = {
      paragraph(t("help-engine-logs-figure")),
      figure(ENGINE, 4),
      table({
          row(stderr_text, t("help-engine-logs-stderr-text")),
          row(stdout_text, t("help-engine-logs-stdout-text")),
          row(plain("wizard-stream-note"), t("help-engine-logs-note-text")),
      }),
      heading("help-engine-logs-controls-heading"),
      table({
          row(t("help-engine-logs-filter", {{"stdout", stdout_text}, {"stderr", stderr_text}}),
              t("help-engine-logs-filter-text")),
          row(plain("wizard-search"), t("help-engine-logs-search-text")),
          row(plain("wizard-copy-all"), t("help-engine-logs-copy-text")),
          row(plain("wizard-open-log-folder"), t("help-engine-logs-folder-text")),
      }),
      paragraph(t("help-engine-logs-keeps")),
      heading("help-engine-logs-failed-heading"),
      steps({t("help-engine-logs-failed-open", {{"button", text_of("wizard-see-log")}}),
             t("help-engine-logs-failed-read"),
             t("help-engine-logs-failed-send", {{"report", action_name_text(Action::ReportBug)}})}),
      warning(t("help-engine-logs-other", {{"logs", action_location_text(Action::ShowLogs)}})),
      see_also({75, 81, 79}),
  };
  return p;
}

// Goes from symptom to remedy, then to asking for help when no remedy fits.
HelpPage troubleshooting() {
  HelpPage p;
  p.lead = t("help-engine-trouble-lead");
  // Terms come from three sources: indicator labels through plain(), symptoms worded by the help
  // through t(), and one label formatted with a sample minimum version, 1.18.2. That formatted
  // label stays unmarked because it is a term, unlike the one in engine_window that is set inside
  // a sentence. The closing buttons offer the same two actions that the steps above them name, so
  // a changed step needs its button changed too.
  p.blocks = {
      paragraph(t("help-engine-trouble-popover")),
      figure(ENGINE, 5),
      heading("help-engine-trouble-heading"),
      table({
          row(plain("wizard-indicator-absent"),
              t("help-engine-trouble-absent-text",
                {{"button", text_of("wizard-banner-open-setup")}})),
          row(plain("wizard-indicator-failed"),
              t("help-engine-trouble-failed-text", {{"retry", text_of("wizard-banner-retry")},
                                                    {"cpu", text_of("wizard-banner-use-cpu")}})),
          row(t("help-engine-trouble-restarting"), t("help-engine-trouble-restarting-text")),
          row(plain("wizard-indicator-tuning"), t("help-engine-trouble-tuning-text")),
          row(t("help-engine-trouble-slow"), t("help-engine-trouble-slow-text")),
          row(t("help-engine-trouble-memory"), t("help-engine-trouble-memory-text")),
          row(t("help-engine-trouble-amd"), t("help-engine-trouble-amd-text")),
          row(t("help-engine-trouble-mac"), t("help-engine-trouble-mac-text")),
          row(i18n::tr("wizard-needs-katago", {{"min", "1.18.2"}}),
              t("help-engine-trouble-too-new-text")),
          row(t("help-engine-trouble-metered"), t("help-engine-trouble-metered-text")),
          row(t("help-engine-trouble-download"),
              t("help-engine-trouble-download-text",
                {{"resume", text_of("wizard-resume")}, {"details", text_of("wizard-details")}})),
          row(t("help-engine-trouble-catalog"), t("help-engine-trouble-catalog-text")),
      }),
      heading("help-engine-trouble-ask-heading"),
      steps(
          {t("help-engine-trouble-ask-copy",
             {{"path", action_location_text(Action::ShowEngineSetup)}}),
           t("help-engine-trouble-ask-report", {{"report", action_name_text(Action::ReportBug)}})}),
      buttons({Action::ShowEngineSetup, Action::ReportBug}),
      see_also({32, 71, 74, 2}),
  };
  return p;
}

// Explains checking and channels first, then splits what can be installed into two tables, engine
// builds and the application.
HelpPage updates() {
  HelpPage p;
  // The name "check" means different things in neighbouring messages: here it carries the label of
  // the window's own check, in the first paragraph the location of Action::CheckForUpdates.
  // Arguments belong to one message, so the reuse does not clash, but copying a pair from one call
  // to the other would send the reader elsewhere.
  p.lead = t("help-engine-updates-lead", {{"check", text_of("wizard-check-updates")},
                                          {"tab", text_of("wizard-tab-engine")},
                                          {"path", action_location_text(Action::ShowEngineSetup)}});
  // The two tables have look-alike entries with separate ids: "wizard-ignore-build" belongs to the
  // engine and "wizard-ignore-version" to the application. Likewise "wizard-download-button" here
  // is not the "wizard-download" used on the engine and model pages.
  p.blocks = {
      paragraph(
          t("help-engine-updates-now", {{"check", action_location_text(Action::CheckForUpdates)},
                                        {"logs", action_location_text(Action::ShowLogs)}})),
      paragraph(t("help-engine-updates-channel", {{"channel", text_of("wizard-field-channel")},
                                                  {"tab", text_of("wizard-tab-engine")},
                                                  {"stable", text_of("wizard-channel-stable")},
                                                  {"beta", text_of("wizard-channel-beta")}})),
      paragraph(t("help-engine-updates-figure")),
      figure(ENGINE, 6),
      heading("help-engine-updates-engine-heading"),
      paragraph(t("help-engine-updates-engine")),
      table({
          row(plain("wizard-install-ellipsis"), t("help-engine-updates-install-text")),
          row(plain("wizard-ignore-build"), t("help-engine-updates-ignore-build-text")),
          row(plain("wizard-dismiss"), t("help-engine-updates-dismiss-text")),
      }),
      heading("help-engine-updates-app-heading"),
      table({
          row(plain("wizard-update-and-restart"), t("help-engine-updates-restart-text")),
          row(plain("wizard-download-button"), t("help-engine-updates-download-text")),
          row(plain("wizard-ignore-version"), t("help-engine-updates-ignore-version-text")),
      }),
      paragraph(t("help-engine-updates-in-place")),
      tip(t("help-engine-updates-tip")),
      see_also({71, 72, 75}),
  };
  return p;
}

}  // namespace tavro::help::pages
