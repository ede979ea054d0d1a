// Help and feedback: keyboard shortcuts, screen readers, reporting a bug, translating and the log.
#include "help/pages/compose.h"
#include "help/pages/pages.h"

namespace tavro::help::pages {

using keymap::Action;

namespace {
// Figures are numbered through the chapter, not per page: shortcuts shows 0 and 1, feedback 2,
// translate 3 and logs 4. Inserting a figure in the middle shifts the numbers the later pages
// pass.
constexpr auto SUPPORT = FigureChapter::Support;

// The command a plain Esc runs: the first binding of Esc without any modifier.
std::optional<Action> plain_escape(const PageContext& ctx) {
  // Order decides here: the first matching record wins and later ones for the same key are not
  // looked at.
  for (const keymap::KeyBinding& b : ctx.bindings) {
    // A record may carry no chord, so it is skipped before the optional is dereferenced below.
    if (!b.chord) continue;
    const keymap::KeyChord& c = *b.chord;
    // Each modifier flag must be clear, mac_cmd as well as command. A binding of Shift+Esc or
    // Ctrl+Esc therefore does not count as the plain key.
    if (c.key == keymap::Key::Escape && !c.alt && !c.ctrl && !c.shift && !c.mac_cmd && !c.command)
      return b.action;
  }
  // With no such binding the caller leaves its last Esc bullet out instead of writing one without
  // a command.
  return std::nullopt;
}
}  // namespace

// Builds the page in three stages: the texts that depend on the bindings, then the fixed blocks,
// then one heading and key table per command group. The key tables carry actions, not key texts.
HelpPage shortcuts(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-support-keys-lead");
  // The platform goes into the messages as the word "yes" or "no", the same form has_key returns,
  // so a translation can choose its wording by it.
  const std::string mac = ctx.mac ? "yes" : "no";
  // Used twice below, for the presets and for the full list, so both sentences name the same
  // place. The tab title goes in plain because menu_path_text marks the whole path itself.
  const std::string keys_path = menu_path_text(plain("settings-tab-keys"));
  // Five uses of Esc are listed whatever the bindings are. A sixth follows only when the user's
  // keymap gives the plain key a command.
  std::vector<std::string> esc = {t("help-support-keys-esc-menu"), t("help-support-keys-esc-box"),
                                  t("help-support-keys-esc-drag"),
                                  t("help-support-keys-esc-window"),
                                  t("help-support-keys-esc-mode")};
  // This has to come before the block list is built, because the list moves esc into its bullets;
  // anything pushed afterwards would not show on the page.
  if (auto command = plain_escape(ctx)) {
    esc.push_back(t("help-support-keys-esc-command", {{"command", action_name_text(*command)}}));
  }
  // The window paragraph gets its key from action_key_text, so it shows the menu place instead
  // when the command's first record has no chord.
  p.blocks = {
      heading("help-support-keys-presets-heading"),
      paragraph(
          t("help-support-keys-presets", {{"first", marked("KaTrain")}, {"path", keys_path}})),
      table(preset_rows()),
      paragraph(t("help-support-keys-compare")),
      figure(SUPPORT, 0),
      heading("help-support-keys-window-heading"),
      paragraph(t("help-support-keys-window", {{"key", action_key_text(ctx, Action::ShowShortcuts)},
                                               {"customize", text_of(keymap::CUSTOMIZE_MESSAGE)}})),
      buttons({Action::ShowShortcuts, Action::ShowSettings}),
      heading("help-support-keys-typing-heading"),
      paragraph(t("help-support-keys-typing")),
      bullets({t("help-support-keys-typing-chords", {{"mac", mac}}),
               t("help-support-keys-typing-fkeys"), t("help-support-keys-typing-rest"),
               t("help-support-keys-typing-menus"), t("help-support-keys-typing-window")}),
      figure(SUPPORT, 1),
      heading("help-support-keys-menus-heading"),
      paragraph(t("help-support-keys-menus", {{"mac", mac}})),
      heading("help-support-keys-esc-heading"),
      paragraph(t("help-support-keys-esc", {{"esc", key_marked("Esc")}})),
      bullets(std::move(esc)),
      paragraph(t("help-support-keys-esc-enter")),
      heading("help-support-keys-all-heading"),
      paragraph(t("help-support-keys-all", {{"path", keys_path}})),
  };
  // The groups come back by value and the loop holds them by non-const reference, so their titles
  // and action lists can be moved into the blocks without a copy.
  for (CommandGroup& g : command_groups()) {
    // A menu or extra list without actions would otherwise leave a heading above an empty table.
    if (g.actions.empty()) continue;
    p.blocks.push_back(block::Heading{std::move(g.title)});
    p.blocks.push_back(block::KeyTable{std::move(g.actions)});
  }
  // Added after the loop so that the links close the page, however many groups were written before
  // them.
  p.blocks.push_back(see_also({70, 3, 20}));
  return p;
}

// The context is needed for the two step commands alone: they show as keys when their first
// records have chords, else as menu places.
HelpPage screen_readers(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-support-access-lead");
  // area_label returns unmarked text, so it is wrapped in marked here. The grid's name comes
  // through text_of, which marks it already; wrapping that one again would nest the markers.
  p.blocks = {
      paragraph(t("help-support-access-names",
                  {{"board", marked(area_label(docking::EditorKind::board))},
                   {"comment", marked(area_label(docking::EditorKind::comment))}})),
      heading("help-support-access-board-heading"),
      paragraph(t("help-support-access-board", {{"grid", text_of("board-access-name")}})),
      paragraph(t("help-support-access-board-play")),
      heading("help-support-access-steps-heading"),
      paragraph(
          t("help-support-access-steps", {{"back", action_key_text(ctx, Action::StepBack)},
                                          {"forward", action_key_text(ctx, Action::StepForward)}})),
      heading("help-support-access-tables-heading"),
      paragraph(t("help-support-access-tables")),
      heading("help-support-access-notices-heading"),
      paragraph(t("help-support-access-notices")),
  };
  return p;
}

// Takes no context because it quotes commands by their menu names and never by key, so a change of
// bindings leaves this page as it is.
HelpPage feedback() {
  HelpPage p;
  p.lead = t("help-support-feedback-lead", {{"bug", action_name_text(Action::ReportBug)},
                                            {"idea", action_name_text(Action::MakeSuggestion)}});
  // The option and button names inside the steps are looked up from the messages
  // "files-feedback-include-game" and "files-feedback-send", so a change to those messages shows
  // here too.
  p.blocks = {
      paragraph(t("help-support-feedback-figure")),
      figure(SUPPORT, 2),
      heading("help-support-feedback-bug-heading"),
      steps({t("help-support-feedback-bug-open", {{"bug", action_name_text(Action::ReportBug)}}),
             t("help-support-feedback-bug-describe"),
             t("help-support-feedback-bug-game",
               {{"include", text_of("files-feedback-include-game")}}),
             t("help-support-feedback-bug-send", {{"send", text_of("files-feedback-send")}})}),
      paragraph(
          t("help-support-feedback-idea", {{"idea", action_name_text(Action::MakeSuggestion)}})),
      heading("help-support-feedback-sent-heading"),
      table({
          row(t("help-support-feedback-sent-words"), t("help-support-feedback-sent-words-text")),
          row(t("help-support-feedback-sent-game"), t("help-support-feedback-sent-game-text")),
          row(t("help-support-feedback-sent-computer"),
              t("help-support-feedback-sent-computer-text")),
      }),
      tip(t("help-support-feedback-tip")),
      heading("help-support-feedback-auto-heading"),
      paragraph(t("help-support-feedback-auto",
                  {{"path", menu_path_text(plain("settings-tab-general"))}})),
      table({
          row(t("help-support-feedback-auto-error"), t("help-support-feedback-auto-error-text")),
          row(t("help-support-feedback-auto-computer"),
              t("help-support-feedback-auto-computer-text")),
          row(t("help-support-feedback-auto-never"), t("help-support-feedback-auto-never-text")),
      }),
      paragraph(t("help-support-feedback-statistics",
                  {{"statistics", text_of("settings-general-statistics")}})),
      warning(t("help-support-feedback-caution")),
      buttons({Action::ReportBug, Action::MakeSuggestion}),
      see_also({74, 81, 75}),
  };
  return p;
}

// The numbered table goes with the figure: its rows are made first, in a loop, and then moved into
// the block list. The rest of the page is fixed text with looked-up names.
HelpPage translate() {
  HelpPage p;
  p.lead =
      t("help-support-translate-lead", {{"translate", action_name_text(Action::ShowTranslate)}});
  // The order sets the numbers the reader sees, and each id names two messages: itself for the
  // term and itself plus "-text" for the description.
  constexpr std::string_view PARTS[] = {
      "help-support-translate-part-top", "help-support-translate-part-counts",
      "help-support-translate-part-list", "help-support-translate-part-editor",
      "help-support-translate-part-foot"};
  std::vector<TableRow> parts;
  // Counts from 1 for the reader, hence the n - 1 below: n = 1 takes
  // "help-support-translate-part-top" and numbers it 1. The bound must equal the length of PARTS;
  // a sixth part needs both changed.
  for (int n = 1; n <= 5; ++n) {
    const std::string_view name = PARTS[n - 1];
    // The view is copied into a string first because a string_view cannot be joined to a literal
    // with +.
    parts.push_back(row(numbered(n, t(name)), t(std::string(name) + "-text")));
  }
  // Terms in the second table use plain, while names inside sentences use text_of, which adds the
  // name markers.
  p.blocks = {
      paragraph(t("help-support-translate-figure")),
      figure(SUPPORT, 3),
      table(std::move(parts)),
      heading("help-support-translate-steps-heading"),
      steps({t("help-support-translate-step-open"),
             t("help-support-translate-step-find",
               {{"show", text_of("translate-show")},
                {"missing", text_of("translate-filter-missing")}}),
             t("help-support-translate-step-edit"),
             t("help-support-translate-step-save", {{"save", text_of("translate-save")}})}),
      paragraph(t("help-support-translate-placeholders")),
      heading("help-support-translate-edits-heading"),
      table({
          row(plain("translate-open-folder"), t("help-support-translate-folder-text")),
          row(plain("translate-reload"), t("help-support-translate-reload-text")),
          row(plain("translate-reset"), t("help-support-translate-reset-text")),
          row(plain("translate-submit"), t("help-support-translate-submit-text")),
          row(plain("translate-new-language"), t("help-support-translate-new-text")),
      }),
      tip(t("help-support-translate-tip",
            {{"path", menu_path_text(plain("settings-tab-display"))}})),
      buttons({Action::ShowTranslate}),
      see_also({69, 79}),
  };
  return p;
}

HelpPage logs() {
  HelpPage p;
  // Gives the menu and item when the command is in a menu, and just its marked name when it is in
  // none.
  p.lead = t("help-support-logs-lead", {{"path", action_location_text(Action::ShowLogs)}});
  p.blocks = {
      paragraph(t("help-support-logs-figure")),
      figure(SUPPORT, 4),
      table({
          row(t("help-support-logs-level"), t("help-support-logs-level-text")),
          row(plain("files-logs-copy"), t("help-support-logs-copy-text")),
          row(plain("files-logs-clear"), t("help-support-logs-clear-text")),
      }),
      paragraph(t("help-support-logs-keeps")),
      paragraph(t("help-support-logs-level-detail")),
      warning(
          t("help-support-logs-engine", {{"path", action_location_text(Action::ShowEngineSetup)}})),
      buttons({Action::ShowLogs, Action::ReportBug}),
      see_also({74, 79, 75}),
  };
  return p;
}

}  // namespace tavro::help::pages
