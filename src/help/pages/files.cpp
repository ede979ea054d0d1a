// Files and servers: opening, the file browser, Go servers, saving, the clipboard and other
// formats.
#include "help/pages/compose.h"
#include "help/pages/pages.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "keymap/keys.h"

namespace tavro::help::pages {

using keymap::Action;

namespace {
// Chapter tag for the figures of this file. Numbering starts again at 0 for the chapter, with one
// figure a page in the order of the functions: opening 0, file_browser 1, servers 2, saving 3,
// clipboard 4, other_formats 5.
constexpr auto FILES = FigureChapter::Files;

// Joins keys into one table cell, marking each by itself so that alternatives stay separate.
// {"PgUp", "PgDn"} gives the marked PgUp, one space, then the marked PgDn. A combination such as
// "Alt+Left" is passed as a single entry and so is marked as a whole. An empty list gives an empty
// string.
std::string chips(std::initializer_list<std::string_view> keys) {
  std::string out;
  for (std::string_view k : keys) {
    // The separator goes in front of a key and just when something is already there, so a single
    // key such as "Esc" gets no space on either side.
    if (!out.empty()) out += ' ';
    out += key_marked(k);
  }
  return out;
}
}  // namespace

// Takes no PageContext because it writes no key text itself: shortcuts are left to key_table,
// which is given the actions alone. Pages that put a key into a sentence need the context to know
// the platform.
HelpPage opening() {
  HelpPage p;
  p.lead = t("help-files-opening-lead");
  // Ways to open a game that are commands use command_text_row, which gets the action and so needs
  // no term; ways without an action, such as dropping a file, use row with a term of their own.
  // The same five actions are listed again in the key table, so a new opening command goes in both
  // places. The replace table gives one row to each of the three answers it covers, save, replace
  // and cancel, after the paragraph that quotes the title of the question.
  p.blocks = {
      figure(FILES, 0),
      heading("help-files-opening-ways-heading"),
      table({
          command_text_row(Action::NewGame, t("help-files-opening-new-text")),
          command_text_row(Action::Open, t("help-files-opening-open-text")),
          row(plain("menu-open-recent-title"),
              t("help-files-opening-recent-text", {{"clear", text_of("menu-open-recent-clear")}})),
          row(t("help-files-opening-drop"), t("help-files-opening-drop-text")),
          command_text_row(Action::PasteSgf, t("help-files-opening-paste-text")),
          command_text_row(Action::OpenFromServer, t("help-files-opening-server-text")),
          command_text_row(Action::OpenFromUrl, t("help-files-opening-url-text")),
          row(t("help-files-opening-system"), t("help-files-opening-system-text")),
          row(t("help-files-opening-thumbnails"), t("help-files-opening-thumbnails-text")),
      }),
      heading("help-files-opening-what-heading"),
      bullets({t("help-files-opening-what-last"), t("help-files-opening-what-analysis"),
               t("help-files-opening-what-several"), t("help-files-opening-what-reset"),
               t("help-files-opening-what-problems")}),
      heading("help-files-opening-replace-heading"),
      paragraph(t("help-files-opening-replace", {{"title", text_of("files-replace-title")}})),
      table({
          row(plain("files-replace-save"), t("help-files-opening-replace-save-text")),
          row(plain("files-replace-replace"), t("help-files-opening-replace-yes-text")),
          row(plain("files-replace-cancel"), t("help-files-opening-replace-no-text")),
      }),
      tip(t("help-files-opening-tip")),
      heading("help-files-opening-commands-heading"),
      key_table({Action::NewGame, Action::Open, Action::OpenFromServer, Action::OpenFromUrl,
                 Action::PasteSgf}),
      see_also({62, 63, 66, 64, 65}),
  };
  return p;
}

// The context serves a single purpose here, writing the path shortcut for the reader's platform.
// The locals before the blocks are texts that need formatting or joining first.
HelpPage file_browser(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-files-browser-lead", {{"open", action_name_text(Action::Open)}});
  // This shortcut is built from a key and a command flag rather than looked up from an Action, so
  // it does not follow the keymap. If the browser listens for another chord, this line has to be
  // changed with it. ctx.mac decides how the command key is written.
  const std::string path_key =
      keymap::binding_text(keymap::KeyChord{.key = keymap::Key::L, .command = true}, ctx.mac);
  // The literal is 16 × 1024 × 1024, formatted as a size by i18n::units so the reader sees a unit
  // instead of eight digits. It is passed along with the too-large label in the list text and is a
  // copy, not a value read from the browser, so a change of the limit must be repeated here.
  const std::string size = i18n::units::size(16'777'216);
  // The list row needs two messages in one cell: this general one, and the next, which quotes the
  // labels for unreadable and too-large files. They stay separate messages so that either can be
  // reworded or translated alone.
  const std::string list_text = t("help-files-browser-list-text");
  const std::string problem = t("help-files-browser-list-problem-text",
                                {{"unreadable", text_of("files-browser-cell-unreadable")},
                                 {"too_large", text_of("files-browser-cell-too-large")},
                                 {"size", size}});
  // Order here is reading order, general text first. The joining is left to
  // i18n::render::sentences instead of adding a space by hand, so the gap between sentences is not
  // fixed in this file.
  const std::vector<std::string> list_sentences{list_text, problem};
  // The last argument of icon_row is an icon name and need not resemble the label: refresh uses
  // "ActualSize" and settings uses "Preferences", so neither can be derived from the message id.
  // Paired controls share a row through joined_terms and show one icon, as back and forward do
  // with "Back". In the key table the path shortcut goes straight to key_marked because it is one
  // finished text, while the fixed keys go through chips. Typing to find a file has no single key,
  // so its term is a message.
  p.blocks = {
      figure(FILES, 1),
      paragraph(t("help-files-browser-what", {{"all", text_of("files-browser-format-any")}})),
      heading("help-files-browser-parts-heading"),
      paragraph(t("help-files-browser-bar", {{"bar", text_of("help-files-browser-part-bar")}})),
      table({
          icon_row(joined_terms({"files-browser-back", "files-browser-forward"}),
                   t("help-files-browser-back-text"), "Back"),
          icon_row(plain("files-browser-up"), t("help-files-browser-up-text"), "Up"),
          icon_row(plain("files-browser-refresh"), t("help-files-browser-refresh-text"),
                   "ActualSize"),
          row(t("help-files-browser-path"), t("help-files-browser-path-text")),
          icon_row(plain("files-browser-search"), t("help-files-browser-search-text"), "Search"),
          icon_row(joined_terms({"files-browser-view-list", "files-browser-view-thumbnails"}),
                   t("help-files-browser-view-text",
                     {{"list", text_of("files-browser-view-list")},
                      {"thumbnails", text_of("files-browser-view-thumbnails")}}),
                   "GridView"),
          icon_row(plain("files-browser-filter-format"), t("help-files-browser-filter-text"),
                   "Filter"),
          icon_row(plain("files-browser-settings"), t("help-files-browser-settings-text"),
                   "Preferences"),
      }),
      table({
          row(t("help-files-browser-part-places"),
              t("help-files-browser-places-text", {{"recent", text_of("files-places-recent")},
                                                   {"system", text_of("files-places-system")},
                                                   {"drives", text_of("files-places-drives")}})),
          row(t("help-files-browser-part-list"), i18n::render::sentences(list_sentences)),
          row(t("help-files-browser-part-details"), t("help-files-browser-details-text")),
          row(joined_terms({"files-browser-open", "files-browser-cancel"}),
              t("help-files-browser-buttons-text")),
      }),
      heading("help-files-browser-keys-heading"),
      table({
          row(chips({"Up", "Down"}), t("help-files-browser-key-updown-text")),
          row(chips({"Left", "Right"}), t("help-files-browser-key-leftright-text")),
          row(chips({"Home", "End"}), t("help-files-browser-key-home-text")),
          row(chips({"PgUp", "PgDn"}), t("help-files-browser-key-page-text")),
          row(t("help-files-browser-key-type"), t("help-files-browser-key-type-text")),
          row(key_marked(path_key), t("help-files-browser-key-path-text")),
          row(chips({"Enter"}), t("help-files-browser-key-enter-text")),
          row(chips({"Backspace"}), t("help-files-browser-key-backspace-text")),
          row(chips({"Alt+Left", "Alt+Right"}), t("help-files-browser-key-alt-text")),
          row(chips({"Esc"}), t("help-files-browser-key-esc-text")),
      }),
      heading("help-files-browser-where-heading"),
      paragraph(t("help-files-browser-where")),
      tip(t("help-files-browser-tip", {{"recent", text_of("menu-open-recent-title")}})),
      see_also({61, 66, 63}),
  };
  return p;
}

// Follows a reader from adding a source, through looking up a player and reading the game list, to
// refreshing and opening.
HelpPage servers() {
  HelpPage p;
  p.lead = t("help-files-servers-lead", {{"server", action_name_text(Action::OpenFromServer)}});
  // Like the count label on the engine page, this one needs a number to be formatted, so 3 stands
  // in as a sample. It is marked by hand because it is quoted inside the refresh paragraph.
  const std::string new_label = marked(i18n::tr("servers-source-new", {{"count", 3}}));
  // Kept in a local because two paragraphs name the same button, one about refreshing and one
  // about opening a game.
  const std::string retry = text_of("servers-retry");
  // The steps must stay in this order, as the name is entered before it can be looked up and a
  // result exists to pick. The second and the last step both pass an argument called "add", but
  // with different buttons: "servers-add-source" starts a new source and "servers-add" finishes
  // it. In the lookup table the account label is formatted with a server name, KGS, so that row
  // speaks of one server while the three query rows are general. Columns that share an explanation
  // are joined into one term, such as size, handicap and komi.
  p.blocks = {
      figure(FILES, 2),
      heading("help-files-servers-add-heading"),
      steps({
          t("help-files-servers-step-open", {{"server", action_name_text(Action::OpenFromServer)}}),
          t("help-files-servers-step-add", {{"add", text_of("servers-add-source")}}),
          t("help-files-servers-step-name", {{"server_label", text_of("servers-server")}}),
          t("help-files-servers-step-look", {{"look_up", text_of("servers-look-up")}}),
          t("help-files-servers-step-pick", {{"add", text_of("servers-add")}}),
      }),
      heading("help-files-servers-lookup-heading"),
      table({
          row(plain("servers-query-search"), t("help-files-servers-lookup-search-text")),
          row(plain("servers-query-exact"), t("help-files-servers-lookup-exact-text")),
          row(plain("servers-query-id"), t("help-files-servers-lookup-id-text")),
          row(i18n::tr("servers-account", {{"server", "KGS"}}),
              t("help-files-servers-kgs-text", {{"sign_in", text_of("servers-sign-in")}})),
      }),
      heading("help-files-servers-games-heading"),
      paragraph(t("help-files-servers-games")),
      table({
          row(plain("servers-column-date"), t("help-files-servers-col-date-text")),
          row(joined_terms({"servers-column-black", "servers-column-white"}),
              t("help-files-servers-col-players-text")),
          row(plain("servers-column-result"), t("help-files-servers-col-result-text")),
          row(joined_terms(
                  {"servers-column-size", "servers-column-handicap", "servers-column-komi"}),
              t("help-files-servers-col-rules-text")),
      }),
      heading("help-files-servers-refresh-heading"),
      paragraph(t("help-files-servers-refresh", {{"label", new_label}, {"retry", retry}})),
      table({
          row(plain("servers-refresh"), t("help-files-servers-refresh-item-text")),
          row(plain("servers-remove"), t("help-files-servers-remove-item-text")),
      }),
      heading("help-files-servers-opening-heading"),
      paragraph(t("help-files-servers-opening", {{"open", text_of("servers-open")},
                                                 {"close", text_of("servers-close")},
                                                 {"retry", retry}})),
      warning(t("help-files-servers-caution")),
      see_also({61, 64, 66}),
  };
  return p;
}

// Moves from the save commands to what is written in the file, then to the questions asked on
// quitting and after an interrupted session.
HelpPage saving() {
  HelpPage p;
  p.lead = t("help-files-saving-lead");
  // Names such as TVA, SBKV and AP are literals because they are identifiers that read the same in
  // any language; the two worded rows around them, the tree and foreign data, are translated. The
  // heading over the key table is borrowed from the opening page and is used by the clipboard page
  // as well, so rewording "help-files-opening-commands-heading" changes three pages. The quit
  // table has one row for each answer it explains, save, discard and cancel, whereas the recovery
  // answers are named within a paragraph.
  p.blocks = {
      paragraph(t("help-files-saving-what")),
      figure(FILES, 3),
      heading("help-files-saving-commands-heading"),
      table({
          command_text_row(Action::Save, t("help-files-saving-save-text")),
          command_text_row(Action::SaveAs, t("help-files-saving-save-as-text")),
          command_text_row(Action::SaveWithoutAnalysis, t("help-files-saving-without-text")),
      }),
      heading("help-files-saving-writes-heading"),
      table({
          row(t("help-files-saving-tree"), t("help-files-saving-tree-text")),
          row("TVA", t("help-files-saving-tva-text")),
          row("SBKV, SBKS", t("help-files-saving-sbkv-text")),
          row("TVN", t("help-files-saving-tvn-text")),
          row("AP, CA", t("help-files-saving-root-text")),
          row(t("help-files-saving-foreign"), t("help-files-saving-foreign-text")),
      }),
      paragraph(t("help-files-saving-no-comments")),
      heading("help-files-saving-safe-heading"),
      paragraph(t("help-files-saving-safe")),
      paragraph(t("help-files-saving-notices",
                  {{"again", text_of("files-save-again")}, {"save_as", text_of("files-save-as")}})),
      heading("help-files-saving-quit-heading"),
      paragraph(t("help-files-saving-dot")),
      paragraph(t("help-files-saving-quit", {{"title", text_of("files-quit-title")}})),
      table({
          row(plain("files-quit-save"), t("help-files-saving-quit-save-text")),
          row(plain("files-quit-discard"), t("help-files-saving-quit-discard-text")),
          row(plain("files-quit-cancel"), t("help-files-saving-quit-cancel-text")),
      }),
      heading("help-files-saving-recovery-heading"),
      paragraph(t("help-files-saving-recovery", {{"title", text_of("files-recovery-title")},
                                                 {"restore", text_of("files-recovery-restore")},
                                                 {"discard", text_of("files-recovery-discard")}})),
      tip(t("help-files-saving-tip", {{"setting", text_of("settings-analysis-save-maps")}})),
      heading("help-files-opening-commands-heading"),
      key_table({Action::Save, Action::SaveAs, Action::SaveWithoutAnalysis}),
      see_also({61, 65, 66, 67}),
  };
  return p;
}

// Keeps two sets of commands apart: CopySgf and PasteSgf for a whole game, and the three Subtree
// actions for a branch. Only the branch set has a cut.
HelpPage clipboard() {
  HelpPage p;
  p.lead = t("help-files-clipboard-lead");
  // The first paste bullet quotes the same question title as the opening page,
  // "files-replace-title", so both pages change together if that label does. The five actions
  // appear once with an explanation and once in the key table, and a new clipboard command belongs
  // in both.
  p.blocks = {
      paragraph(t("help-files-clipboard-two")),
      figure(FILES, 4),
      heading("help-files-clipboard-game-heading"),
      table({
          command_text_row(Action::CopySgf, t("help-files-clipboard-copy-sgf-text")),
          command_text_row(Action::PasteSgf, t("help-files-clipboard-paste-sgf-text")),
      }),
      heading("help-files-clipboard-branch-heading"),
      table({
          command_text_row(Action::CopySubtree, t("help-files-clipboard-copy-branch-text")),
          command_text_row(Action::CutSubtree, t("help-files-clipboard-cut-branch-text")),
          command_text_row(Action::PasteSubtree, t("help-files-clipboard-paste-branch-text")),
      }),
      heading("help-files-clipboard-paste-heading"),
      bullets({t("help-files-clipboard-paste-ask", {{"title", text_of("files-replace-title")}}),
               t("help-files-clipboard-paste-import")}),
      tip(t("help-files-clipboard-tip")),
      heading("help-files-opening-commands-heading"),
      key_table({Action::CopySgf, Action::PasteSgf, Action::CopySubtree, Action::CutSubtree,
                 Action::PasteSubtree}),
      see_also({57, 61, 64, 66}),
  };
  return p;
}

// Separates reading foreign game files from reading analysis stored by other programs, which is
// where the figure and the bullets belong.
HelpPage other_formats() {
  HelpPage p;
  p.lead = t("help-files-formats-lead");
  // Format names are literals, as they are not translated, and UGF and UGI share a row because one
  // explanation covers both. The properties panel is named through panel_name, so the text follows
  // the panel's title. The maps note quotes the setting that the tip on the saving page quotes,
  // and the last tip names SaveWithoutAnalysis, so a change to how analysis is saved touches both
  // pages.
  p.blocks = {
      heading("help-files-formats-import-heading"),
      table({
          row("GIB", t("help-files-formats-gib-text")),
          row("NGF", t("help-files-formats-ngf-text")),
          row("UGF, UGI", t("help-files-formats-ugf-text")),
      }),
      paragraph(t("help-files-formats-import",
                  {{"properties", panel_name(docking::EditorKind::properties)}})),
      heading("help-files-formats-analysis-heading"),
      paragraph(t("help-files-formats-analysis")),
      figure(FILES, 5),
      bullets({t("help-files-formats-analysis-deeper"), t("help-files-formats-analysis-save"),
               t("help-files-formats-analysis-sabaki")}),
      paragraph(
          t("help-files-formats-maps-note", {{"setting", text_of("settings-analysis-save-maps")}})),
      heading("help-files-formats-network-heading"),
      paragraph(t("help-files-formats-network", {{"recompute", text_of("files-recompute")}})),
      tip(t("help-files-formats-tip",
            {{"without", action_name_text(Action::SaveWithoutAnalysis)}})),
      see_also({61, 64, 29, 46}),
  };
  return p;
}

}  // namespace tavro::help::pages
