// The board: reading it, the engine's candidates, previewing a line, ownership and dead stones,
// the policy, loss dots, variation letters, the board's buttons and menu, and its themes.
#include "help/pages/compose.h"
#include "help/pages/pages.h"
#include "i18n/coordinates.h"

namespace tavro::help::pages {

using keymap::Action;

namespace {
// FigureChapter::Board is 3, which in the Chapter enum is the number of Analysis, so the two must
// not be converted into each other by their bytes. The numbers 0 to 13 are in use below, each once
// and rising from builder to builder.
constexpr auto BOARD = FigureChapter::Board;

// The blue of the engine's first choice, as the board draws its marker.
constexpr Swatch FIRST_CHOICE_BLUE{0x32, 0x87, 0xF5, 255};

// The icons of the board's floating layer buttons, in the order the board shows them.
constexpr std::string_view CANDIDATES_BUTTON = "CircleLines";
// These names end up in TableRow::icon, which is a view. Being views of string literals they
// outlive every page, so the rows can hold them without a copy. They have to match names in the
// icon set exactly.
constexpr std::string_view OWNERSHIP_BUTTON = "Territory";
constexpr std::string_view POLICY_BUTTON = "Sizes";
constexpr std::string_view EVAL_DOTS_BUTTON = "Target";
// Each constant is tied to its command only by the row in board_menu that uses both. If the board
// gives a button another icon, the change has to be repeated here.
constexpr std::string_view DEATH_MARKS_BUTTON = "AutoMarkDead";

// The sample point of the line preview's menu item: column 3 and row 5 (from the top) of a 9×9
// board, D4 with rows from the bottom.
constexpr std::uint32_t SAMPLE_COLUMN = 3;
// Column and row count from zero. Column 0 is A, so 3 is D, and 9 - 5 = 4 gives the row counted
// from the bottom; counted from the top the same point lies in the sixth row.
constexpr std::uint32_t SAMPLE_ROW = 5;
// Column and row both have to stay below this size, or the sample would name a point that is not
// on the board. A changed size also moves the name: with 13 the same row would be 13 - 5 = 8 from
// the bottom.
constexpr std::uint32_t SAMPLE_SIZE = 9;

// Takes the name straight from the keymap's label, without adding name markers, and returns it as
// a string of its own. The button rows of board_menu use it as their term.
std::string plain_name(Action action) { return keymap::label(action).name; }

// A paragraph whose selector asks whether the command has a key, and which names it if so.
std::string with_key_pair(std::string_view id, const PageContext& ctx, Action action) {
  // Both values are asked for with the same context and action, so the selector and the chord
  // cannot speak of different commands. The message has to know both argument names, has_key to
  // choose its wording and key to fill it in.
  const std::string_view has = has_key(ctx, action);
  // Looked up even when the command has no key. It is the wording chosen by has_key that decides
  // whether the chord is shown, so such a message needs a variant that leaves key out.
  const std::string key = action_key_text(ctx, action);
  return t(id, {{"has_key", has}, {"key", key}});
}

// The panel's name comes with markup, and strip_markup removes the markers but keeps the text: a
// name between U+E002 and U+E003 comes back as the bare name. That suits the term column of
// line_preview, where the other term is unmarked too.
std::string plain_panel(docking::EditorKind kind) { return strip_markup(panel_name(kind)); }

}  // namespace

// The context stays unnamed although the page has a key table. That table stores only actions, and
// the one key in a sentence, Shift, is a fixed chip, so nothing here depends on the bindings.
HelpPage board_reading(const PageContext& /*context*/) {
  HelpPage p;
  p.lead = t("help-board-reading-lead");
  // The coordinate styles are listed by the labels of the setting itself, and settings_path joins
  // the tab and the setting into the place where the choice is made. A style added to that setting
  // needs a row here with a description of its own.
  p.blocks = {
      figure(BOARD, 0),
      heading("help-board-reading-parts-heading"),
      table({
          row(t("help-board-reading-stones"), t("help-board-reading-stones-text")),
          row(t("help-board-reading-last"), t("help-board-reading-last-text")),
          row(t("help-board-reading-stars"), t("help-board-reading-stars-text")),
          command_text_row(Action::ToggleCoordinates, t("help-board-reading-coordinates-text")),
          command_text_row(Action::ToggleMoveNumbers, t("help-board-reading-numbers-text")),
          row(plain("board-menu-margin"), t("help-board-reading-margin-text")),
      }),
      heading("help-board-reading-styles-heading"),
      paragraph(t("help-board-reading-styles",
                  {{"setting", settings_path(plain("settings-tab-display"),
                                             plain("settings-display-coordinates"))}})),
      table({
          row(plain("settings-display-coordinates-default"), t("help-board-reading-style-default")),
          row(plain("settings-display-coordinates-gtp"), t("help-board-reading-style-gtp")),
          row(plain("settings-display-coordinates-from-top"),
              t("help-board-reading-style-from-top")),
          row(plain("settings-display-coordinates-kanji"), t("help-board-reading-style-kanji")),
      }),
      paragraph(t("help-board-reading-styles-files")),
      heading("help-board-reading-moving-heading"),
      figure(BOARD, 1),
      bullets({
          t("help-board-reading-wheel"),
          t("help-board-reading-shift", {{"key", key_marked("Shift")}}),
          t("help-board-reading-go-to", {{"item", text_of("help-board-menu-go-to")}}),
      }),
      key_table({Action::ToggleCoordinates, Action::ToggleMoveNumbers, Action::StepForward,
                 Action::StepBack}),
      tip(t("help-board-reading-per-board")),
      see_also({12, 18, 19, 20, 69}),
  };
  return p;
}

// Takes no context, unlike most builders of this file, since no sentence quotes a chord and
// ToggleCandidates goes into the key table as an action. Quoting a bound key would mean changing
// the signature, its declaration and the call.
HelpPage candidates() {
  HelpPage p;
  p.lead = t("help-board-candidates-lead");
  // The tab name is shared by three settings paths: low visits, the smallest opacity and the
  // number of candidates shown. The halo row leads to the theme tab and looks that name up itself.
  const std::string analysis = plain("settings-tab-analysis");
  // The first table explains how a marker looks, the second what can be written in it. Only the
  // first choice has a swatch, as its colour is fixed here; the other colours are left to the
  // text. The ten field rows take their terms from the labels of the board settings, so the reader
  // finds the same words there.
  p.blocks = {
      figure(BOARD, 2),
      heading("help-board-candidates-marker-heading"),
      table({
          swatch_row(t("help-board-candidates-best"), t("help-board-candidates-best-text"),
                     FIRST_CHOICE_BLUE),
          row(t("help-board-candidates-class"), t("help-board-candidates-class-text")),
          row(t("help-board-candidates-lines"), t("help-board-candidates-lines-text")),
          row(t("help-board-candidates-low"),
              t("help-board-candidates-low-text",
                {{"setting", settings_path(analysis, plain("settings-analysis-low-visits"))}})),
          row(t("help-board-candidates-faint"),
              t("help-board-candidates-faint-text",
                {{"setting",
                  settings_path(analysis, plain("settings-analysis-candidate-min-opacity"))}})),
          row(t("help-board-candidates-next"),
              t("help-board-candidates-next-text", {{"item", text_of("board-menu-next-move")}})),
          row(t("help-board-candidates-halo"),
              t("help-board-candidates-halo-text",
                {{"setting", settings_path(plain("settings-tab-theme"),
                                           plain("settings-theme-result-halos"))}})),
      }),
      paragraph(t("help-board-candidates-colors")),
      heading("help-board-candidates-text-heading"),
      paragraph(t("help-board-candidates-text", {{"menu", text_of("board-menu-candidate-text")}})),
      figure(BOARD, 3),
      table({
          row(plain("settings-board-field-score-delta"), t("help-board-field-score-delta")),
          row(plain("settings-board-field-winrate-delta"), t("help-board-field-winrate-delta")),
          row(plain("settings-board-field-score"), t("help-board-field-score")),
          row(plain("settings-board-field-winrate"), t("help-board-field-winrate")),
          row(plain("settings-board-field-visits"), t("help-board-field-visits")),
          row(plain("settings-board-field-visit-share"), t("help-board-field-visit-share")),
          row(plain("settings-board-field-behind-best"), t("help-board-field-behind-best")),
          row(plain("settings-board-field-prior"), t("help-board-field-prior")),
          row(plain("settings-board-field-rank"), t("help-board-field-rank")),
          row(plain("settings-board-field-order"), t("help-board-field-order")),
      }),
      heading("help-board-candidates-using-heading"),
      bullets({
          t("help-board-candidates-click"),
          t("help-board-candidates-preview", {{"item", text_of("board-menu-preview-playout")}}),
          t("help-board-candidates-shown",
            {{"setting", settings_path(analysis, plain("settings-analysis-candidates-shown"))}}),
          t("help-board-candidates-marked"),
          t("help-board-candidates-guess",
            {{"guess", action_location_text(Action::ToggleGuessMode)}}),
      }),
      key_table({Action::ToggleCandidates}),
      see_also({13, 33, 34, 39, 67}),
  };
  return p;
}

// Needs no context, as no command and no key is named. Panels and menu items are quoted through
// their own messages, and the sample point is worked out while the page is built.
HelpPage line_preview() {
  HelpPage p;
  p.lead = t("help-board-line-lead");
  // The point is named by the program's own coordinate code in the current label script, and not
  // written as "D4", so the menu item quoted below reads as it would on the reader's board. The
  // name is made anew with each build, so a changed script shows the next time the page is asked
  // for.
  const std::string vertex = i18n::coordinates::vertex_name(i18n::coordinates::label_script(),
                                                            SAMPLE_COLUMN, SAMPLE_ROW, SAMPLE_SIZE);
  // The menu item for adding a variation takes arguments, so it is translated with i18n::tr and
  // then wrapped with marked to be drawn as a name. is_pass is "no" because the sample is a point
  // on the board; the vertex belongs to that wording.
  p.blocks = {
      figure(BOARD, 4),
      heading("help-board-line-step-heading"),
      steps({
          t("help-board-line-step-tick", {{"item", text_of("board-menu-preview-playout")}}),
          t("help-board-line-step-rest"),
          t("help-board-line-step-leave"),
      }),
      paragraph(t("help-board-line-while")),
      heading("help-board-line-add-heading"),
      paragraph(t("help-board-line-add")),
      bullets({
          t("help-board-line-add-middle"),
          t("help-board-line-add-menu",
            {{"item", marked(i18n::tr("board-menu-add-variation-of",
                                      {{"is_pass", "no"}, {"vertex", vertex}}))}}),
      }),
      paragraph(t("help-board-line-add-after")),
      heading("help-board-line-elsewhere-heading"),
      table({
          row(plain_panel(docking::EditorKind::candidates),
              t("help-board-line-from-candidates",
                {{"option", text_of("board-candidates-hover-moves")}})),
          row(plain_panel(docking::EditorKind::moves),
              t("help-board-line-from-moves", {{"best", text_of("board-position-column-best")}})),
          row(t("help-board-line-graphs"), t("help-board-line-from-graph")),
      }),
      tip(t("help-board-line-tip")),
      see_also({12, 21, 38, 43, 60}),
  };
  return p;
}

// Treats two layers that are switched separately, the shading and the marks on dead stones. Each
// has its own command, and each opening paragraph goes through with_key_pair, so one may show a
// chord while the other reads as a command without a key.
HelpPage ownership(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-board-ownership-lead");
  const std::string analysis = plain("settings-tab-analysis");
  // The first row uses one setting twice, as its term and as the end of the path in its
  // description. Both come from the same message id, so they cannot drift apart. The strength row
  // gives no path, since it stands right below in the same table.
  p.blocks = {
      figure(BOARD, 5),
      heading("help-board-ownership-shading-heading"),
      paragraph(with_key_pair("help-board-ownership-shading", ctx, Action::ToggleOwnership)),
      table({
          row(plain("settings-analysis-territory-shown"),
              t("help-board-ownership-shown-text",
                {{"setting",
                  settings_path(analysis, plain("settings-analysis-territory-shown"))}})),
          row(plain("settings-analysis-territory-strength"),
              t("help-board-ownership-strength-text")),
      }),
      heading("help-board-ownership-dead-heading"),
      paragraph(with_key_pair("help-board-ownership-dead", ctx, Action::ToggleDeathMarks)),
      bullets({
          t("help-board-ownership-dead-rule"),
          t("help-board-ownership-dead-visits"),
          t("help-board-ownership-dead-steady"),
      }),
      warning(t("help-board-ownership-dead-guess")),
      key_table({Action::ToggleOwnership, Action::ToggleDeathMarks}),
      see_also({56, 42, 67}),
  };
  return p;
}

// Needs the context for a single lookup, the chord of TogglePolicy in the opening paragraph. The
// rest is the same under any bindings.
HelpPage policy(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-board-policy-lead");
  // The R in the warning is a fixed chip, not the chord of an action, and it is the key the
  // regions page gives for rotating. The tool is quoted by its label on the board's shelf, so only
  // the letter has to be kept in step by hand.
  p.blocks = {
      figure(BOARD, 6),
      paragraph(with_key_pair("help-board-policy-what", ctx, Action::TogglePolicy)),
      bullets({
          t("help-board-policy-size"),
          t("help-board-policy-small"),
          t("help-board-policy-guess", {{"guess", action_location_text(Action::ToggleGuessMode)}}),
      }),
      heading("help-board-policy-use-heading"),
      paragraph(t("help-board-policy-use")),
      warning(t("help-board-policy-region",
                {{"key", key_marked("R")}, {"tool", text_of("board-shelf-move")}})),
      key_table({Action::TogglePolicy}),
      see_also({12, 33, 35, 31}),
  };
  return p;
}

// Only ToggleEvalDots is looked up in the bindings, through with_key_pair, so the first sentence
// still reads well when the command has lost its key.
HelpPage eval_dots(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-board-dots-lead");
  // Colour and size are explained in separate rows, and a third row covers the case without a dot,
  // so that a missing dot is not left unexplained. The rows have no swatches; the figure has to
  // show the colours.
  p.blocks = {
      figure(BOARD, 7),
      paragraph(with_key_pair("help-board-dots-what", ctx, Action::ToggleEvalDots)),
      table({
          row(t("help-board-dots-color"), t("help-board-dots-color-text")),
          row(t("help-board-dots-size"), t("help-board-dots-size-text")),
          row(t("help-board-dots-none"), t("help-board-dots-none-text")),
      }),
      tip(t("help-board-dots-tip")),
      key_table({Action::ToggleEvalDots}),
      see_also({34, 36, 22, 42}),
  };
  return p;
}

// The chord in the text is that of ToggleVariationLetters alone. NextSibling and PrevSibling are
// added in the key table, as the letters mark the variations that these two commands move between.
HelpPage variation_letters(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-board-letters-lead");
  p.blocks = {
      figure(BOARD, 8),
      paragraph(with_key_pair("help-board-letters-what", ctx, Action::ToggleVariationLetters)),
      bullets({
          t("help-board-letters-order"),
          t("help-board-letters-colors"),
          t("help-board-letters-marker"),
          t("help-board-letters-hidden"),
      }),
      paragraph(t("help-board-letters-follow")),
      key_table({Action::ToggleVariationLetters, Action::NextSibling, Action::PrevSibling}),
      see_also({21, 41, 51}),
  };
  return p;
}

// Describes the floating buttons first and the context menu second, then the keys and the
// orientation of the view. It takes no context: names come from the keymap's labels, and the two
// key tables hold only actions.
HelpPage board_menu() {
  HelpPage p;
  p.lead = t("help-board-menu-lead");
  // The five button rows follow the order of the icon constants above, and the first key table
  // opens with the same five commands in that order. A new layer button therefore needs a
  // constant, a row and an entry there. In the menu table, two terms, going to a move and the
  // layers, are help texts; the others reuse the menu's own messages.
  p.blocks = {
      heading("help-board-menu-buttons-heading"),
      figure(BOARD, 9),
      paragraph(t("help-board-menu-buttons")),
      table({
          icon_row(plain_name(Action::ToggleCandidates), t("help-board-menu-candidates"),
                   CANDIDATES_BUTTON),
          icon_row(plain_name(Action::ToggleOwnership), t("help-board-menu-ownership"),
                   OWNERSHIP_BUTTON),
          icon_row(plain_name(Action::TogglePolicy), t("help-board-menu-policy"), POLICY_BUTTON),
          icon_row(plain_name(Action::ToggleEvalDots), t("help-board-menu-eval-dots"),
                   EVAL_DOTS_BUTTON),
          icon_row(plain_name(Action::ToggleDeathMarks), t("help-board-menu-death-marks"),
                   DEATH_MARKS_BUTTON),
      }),
      paragraph(t("help-board-menu-buttons-hide", {{"item", text_of("board-menu-board-buttons")}})),
      heading("help-board-menu-menu-heading"),
      figure(BOARD, 10),
      paragraph(t("help-board-menu-menu")),
      table({
          row(plain("board-menu-add-variation"), t("help-board-menu-add-text")),
          row(t("help-board-menu-go-to"), t("help-board-menu-go-to-text")),
          row(plain("board-menu-candidate-text"), t("help-board-menu-candidate-text-text")),
          row(plain("board-menu-candidate-count"), t("help-board-menu-candidate-count-text")),
          row(plain("board-menu-candidate-threshold"),
              t("help-board-menu-candidate-threshold-text")),
          row(plain("board-menu-candidate-min-visits"),
              t("help-board-menu-candidate-min-visits-text")),
          row(plain("board-menu-numbers"), t("help-board-menu-numbers-text")),
          row(t("help-board-menu-layers"), t("help-board-menu-layers-text")),
          row(plain("board-menu-preview-playout"), t("help-board-menu-preview-text")),
          row(plain("board-menu-next-move"), t("help-board-menu-next-text")),
          row(plain("board-menu-board-buttons"), t("help-board-menu-show-buttons-text")),
          row(plain("board-menu-orientation"), t("help-board-menu-orientation-text")),
          row(plain("board-menu-panel"), t("help-board-menu-panel-text")),
          row(plain("board-menu-theme"), t("help-board-menu-theme-text")),
          row(plain("board-menu-margin"), t("help-board-menu-margin-text")),
          row(plain("board-menu-area"), t("help-board-menu-area-text")),
          row(plain("areas-menu-help"), t("help-board-menu-help-text")),
      }),
      heading("help-board-menu-keys-heading"),
      paragraph(t("help-board-menu-keys")),
      key_table({Action::ToggleCandidates, Action::ToggleOwnership, Action::TogglePolicy,
                 Action::ToggleEvalDots, Action::ToggleDeathMarks, Action::ToggleCoordinates,
                 Action::ToggleMoveNumbers, Action::ToggleVariationLetters}),
      heading("help-board-menu-orientation-heading"),
      paragraph(t("help-board-menu-orientation")),
      key_table({Action::RotateView, Action::FlipView, Action::ResetView}),
      tip(t("help-board-menu-tip")),
      see_also({37, 12, 13, 19, 4}),
  };
  return p;
}

// Works through boards, own images, stones and the mark of the last move, with figures for the
// themes, the stones and the marks. Each choice is named by its label in the interface, and just
// the description beside it is a help text.
HelpPage board_themes() {
  HelpPage p;
  p.lead = t("help-board-themes-lead");
  // Kept unmarked and used for two paths, to the board setting and to the last-move setting, so
  // both start with the same tab name.
  const std::string theme_tab = plain("settings-tab-theme");
  // Nothing here is read from the list of themes: each board, stone set and last-move mark is a
  // row typed by hand. A theme added to the program stays out of the manual until a row with its
  // label and a help message is added here.
  p.blocks = {
      figure(BOARD, 11),
      heading("help-board-themes-choose-heading"),
      steps({
          t("help-board-themes-step-menu", {{"theme", text_of("board-menu-theme")},
                                            {"board", text_of("board-menu-board")},
                                            {"stones", text_of("board-menu-stones")}}),
          t("help-board-themes-step-hover"),
          t("help-board-themes-step-click"),
      }),
      paragraph(t("help-board-themes-settings",
                  {{"setting", settings_path(theme_tab, plain("settings-theme-board"))}})),
      heading("help-board-themes-boards-heading"),
      table({
          row(plain("settings-theme-board-kaya"), t("help-board-themes-kaya")),
          row(plain("settings-theme-board-light-wood"), t("help-board-themes-light-wood")),
          row(plain("settings-theme-board-walnut"), t("help-board-themes-walnut")),
          row(plain("settings-theme-board-slate"), t("help-board-themes-slate")),
          row(plain("settings-theme-board-paper"), t("help-board-themes-paper")),
          row(plain("settings-theme-board-night"), t("help-board-themes-night")),
      }),
      heading("help-board-themes-images-heading"),
      paragraph(t("help-board-themes-images", {{"choose", text_of("board-menu-choose-file")}})),
      table({
          row(plain("board-menu-tile"), t("help-board-themes-tile-text")),
          row(plain("board-menu-opacity"), t("help-board-themes-opacity-text")),
      }),
      heading("help-board-themes-stones-heading"),
      figure(BOARD, 12),
      table({
          row(plain("settings-theme-stone-flat"), t("help-board-themes-flat")),
          row(plain("settings-theme-stone-worn"), t("help-board-themes-worn")),
          row(plain("settings-theme-stone-glossy"), t("help-board-themes-glossy")),
          row(plain("settings-theme-stone-night"), t("help-board-themes-night-stones")),
      }),
      heading("help-board-themes-last-move-heading"),
      paragraph(t("help-board-themes-last-move",
                  {{"stones", text_of("board-menu-stones")},
                   {"setting", settings_path(theme_tab, plain("settings-theme-last-move"))}})),
      figure(BOARD, 13),
      table({
          row(plain("settings-theme-last-move-ring"), t("help-board-themes-last-move-ring")),
          row(plain("settings-theme-last-move-corner-flag"),
              t("help-board-themes-last-move-corner-flag")),
          row(plain("settings-theme-last-move-number"), t("help-board-themes-last-move-number")),
          row(plain("settings-theme-last-move-none"), t("help-board-themes-last-move-none")),
      }),
      tip(t("help-board-themes-tip")),
      see_also({10, 68, 34}),
  };
  // The returned page holds texts in the language that was current during the build. After a
  // change of language it has to be built again, since nothing in it refers back to the message
  // ids.
  return p;
}

}  // namespace tavro::help::pages
