// The contents, the titles and the dispatch from a page id to its builder.
#include <string>

#include "help/page.h"
#include "help/pages/pages.h"
#include "i18n/localizer.h"

namespace tavro::help {

// Maps help page ids to chapters, titles and page bodies. The page id is the common key: it
// selects a title by position, a chapter by the range it falls in, and a builder by a case in that
// chapter's switch. A request for a body first passes the id through page_from_byte, then finds
// the chapter, then calls the builder, and an id with no case ends as an empty page. Adding or
// moving a page therefore means changing the ranges, the titles and the switches together, since
// nothing here checks them against each other.
const std::array<ContentsRow, CHAPTER_COUNT> CONTENTS = {{
    {Chapter::Start, 0, 3},
    {Chapter::Layout, 4, 10},
    {Chapter::Board, 11, 19},
    {Chapter::Navigate, 20, 24},
    {Chapter::Analysis, 25, 32},
    {Chapter::Review, 33, 36},
    {Chapter::Panels, 37, 50},
    {Chapter::Editing, 51, 60},
    {Chapter::Files, 61, 66},
    {Chapter::Settings, 67, 70},
    {Chapter::Engine, 71, 76},
    {Chapter::Support, 77, 81},
}};

namespace {

// Indexed by page id, so position carries the meaning: entry 0 is the welcome page and entry 81
// the logs page. Inserting a title in the middle shifts every later one and would put wrong titles
// over the existing bodies. Too few entries would still compile and leave empty titles at the end,
// because std::array fills the rest with empty views.
constexpr std::array<std::string_view, PAGE_COUNT> TITLES = {
    "help-title-welcome",
    "help-title-quick-tour",
    "help-title-engine-setup",
    "help-title-using-help",
    "help-title-areas",
    "help-title-split-move",
    "help-title-resize",
    "help-title-maximize-focus",
    "help-title-popouts",
    "help-title-saved-layouts",
    "help-title-themes",
    "help-title-board-reading",
    "help-title-candidates",
    "help-title-line-preview",
    "help-title-ownership",
    "help-title-policy",
    "help-title-eval-dots",
    "help-title-variation-letters",
    "help-title-board-menu",
    "help-title-board-themes",
    "help-title-stepping",
    "help-title-variations",
    "help-title-findings-walk",
    "help-title-autoplay",
    "help-title-find",
    "help-title-how-analysis-works",
    "help-title-analysis-modes",
    "help-title-analyze-game",
    "help-title-verify-findings",
    "help-title-reanalyze",
    "help-title-regions",
    "help-title-guess-mode",
    "help-title-engine-status",
    "help-title-numbers",
    "help-title-mistake-classes",
    "help-title-findings",
    "help-title-accuracy",
    "help-title-panel-board",
    "help-title-panel-moves",
    "help-title-panel-candidates",
    "help-title-panel-comment",
    "help-title-panel-tree",
    "help-title-panel-chart",
    "help-title-panel-graph",
    "help-title-panel-tools",
    "help-title-panel-summary",
    "help-title-panel-properties",
    "help-title-panel-game-info",
    "help-title-panel-engine-stats",
    "help-title-panel-move-controls",
    "help-title-panel-players",
    "help-title-playing",
    "help-title-setup-stones",
    "help-title-marks",
    "help-title-drawings",
    "help-title-move-tool",
    "help-title-scoring",
    "help-title-tree-edits",
    "help-title-comments",
    "help-title-game-info",
    "help-title-undo-redo",
    "help-title-opening",
    "help-title-file-browser",
    "help-title-servers",
    "help-title-saving",
    "help-title-clipboard",
    "help-title-other-formats",
    "help-title-settings-analysis",
    "help-title-settings-theme",
    "help-title-settings-display",
    "help-title-settings-keys",
    "help-title-engine-window",
    "help-title-models",
    "help-title-katago-options",
    "help-title-engine-logs",
    "help-title-troubleshooting",
    "help-title-updates",
    "help-title-shortcuts",
    "help-title-screen-readers",
    "help-title-feedback",
    "help-title-translate",
    "help-title-logs",
};

// Indexed by the numeric value of Chapter, so the order has to follow that enum and not the
// reading order of CONTENTS. Layout shows the difference: it is the second row there but the
// eighth entry here.
constexpr std::array<std::string_view, CHAPTER_COUNT> CHAPTER_MESSAGES = {
    "help-chapter-start",    "help-chapter-board",  "help-chapter-navigate",
    "help-chapter-analysis", "help-chapter-review", "help-chapter-panels",
    "help-chapter-editing",  "help-chapter-layout", "help-chapter-files",
    "help-chapter-settings", "help-chapter-engine", "help-chapter-support",
};

// A page whose builder is not written yet: its title stands over an empty page.
HelpPage stub() { return HelpPage{}; }

}  // namespace

// Both ends of a range belong to it, so page 10 is still Layout and page 11 is already Board. The
// ranges join without gaps or overlaps from 0 to 81, which makes the first match the only one.
Chapter chapter_of_page(PageId page) {
  for (const ContentsRow& row : CONTENTS) {
    if (page >= row.first && page <= row.last) return row.chapter;
  }
  return Chapter::Start;  // unreachable for a valid id
}

// The id goes through page_from_byte before it is used as an index, the same step page_content
// takes, so title and body are chosen from the same mapped id.
std::string_view page_title_message(PageId page) { return TITLES[page_from_byte(page)]; }
// Translates on each call instead of keeping the text, so nothing translated is stored here.
std::string page_title(PageId page) { return i18n::tr(page_title_message(page)); }

// The reverse of the title table, found by a linear scan. It compares whole message ids, not
// translated text: "help-title-find" gives 24, while "help-title-findings" goes on to 35. A
// message that is no page title gives nullopt.
std::optional<PageId> page_of_title_message(std::string_view message) {
  for (std::size_t i = 0; i < PAGE_COUNT; ++i) {
    if (TITLES[i] == message) return static_cast<PageId>(i);
  }
  return std::nullopt;
}

// There is no range check, so the value must be a real enumerator below CHAPTER_COUNT.
std::string_view chapter_message(Chapter chapter) {
  return CHAPTER_MESSAGES[static_cast<std::size_t>(chapter)];
}
std::string chapter_title(Chapter chapter) { return i18n::tr(chapter_message(chapter)); }

// Tests just the range and does not ask the builders, so a page whose case returned stub() would
// count as written as well.
bool page_written(PageId page) {
  // Every page has its builder.
  return page < PAGE_COUNT;
}

namespace {

// The pages of the chapter on getting started.
HelpPage start_page(PageId page, const PageContext& context) {
  // The cases must cover the same ids as the chapter's row in CONTENTS, here 0 to 3. This switch
  // is also where an id outside all the rows would land, because chapter_of_page falls back to
  // Start, and the default then gives an empty page.
  switch (page) {
    case 0:
      return pages::welcome(context);
    case 1:
      return pages::quick_tour(context);
    case 2:
      return pages::engine_setup();
    case 3:
      return pages::using_help(context);
    default:
      return stub();
  }
}

// The pages of the chapter on the layout.
HelpPage layout_page(PageId page, const PageContext& context) {
  // Extending the chapter's range without adding a case here still compiles, and the new page
  // opens empty under its title.
  switch (page) {
    case 4:
      return pages::areas(context);
    case 5:
      return pages::split_move(context);
    case 6:
      return pages::resize();
    case 7:
      return pages::maximize_focus(context);
    case 8:
      return pages::popouts(context);
    case 9:
      return pages::saved_layouts();
    case 10:
      return pages::themes(context);
    default:
      return stub();
  }
}

// The pages of the chapter on the board.
HelpPage board_page(PageId page, const PageContext& context) {
  // Page 12 explains candidates on the board, while the panel of that name is page 39 and has its
  // own builder. Likewise board_themes is separate from themes on page 10.
  switch (page) {
    case 11:
      return pages::board_reading(context);
    case 12:
      return pages::candidates();
    case 13:
      return pages::line_preview();
    case 14:
      return pages::ownership(context);
    case 15:
      return pages::policy(context);
    case 16:
      return pages::eval_dots(context);
    case 17:
      return pages::variation_letters(context);
    case 18:
      return pages::board_menu();
    case 19:
      return pages::board_themes();
    default:
      return stub();
  }
}

// The pages of the chapter on moving through a game.
HelpPage navigate_page(PageId page, const PageContext& context) {
  // All five builders take the context, so a change to PageContext concerns the whole chapter.
  switch (page) {
    case 20:
      return pages::stepping(context);
    case 21:
      return pages::variations(context);
    case 22:
      return pages::findings_walk(context);
    case 23:
      return pages::autoplay(context);
    case 24:
      return pages::find(context);
    default:
      return stub();
  }
}

// The pages of the chapter on analysis.
HelpPage analysis_page(PageId page, const PageContext& context) {
  // The literals are absolute page ids, not positions within the chapter, so a page inserted in an
  // earlier chapter means renumbering these cases too.
  switch (page) {
    case 25:
      return pages::how_analysis_works(context);
    case 26:
      return pages::analysis_modes(context);
    case 27:
      return pages::analyze_game(context);
    case 28:
      return pages::verify_findings(context);
    case 29:
      return pages::reanalyze(context);
    case 30:
      return pages::regions(context);
    case 31:
      return pages::guess_mode(context);
    case 32:
      return pages::engine_status(context);
    default:
      return stub();
  }
}

// The pages of the chapter on reviewing.
HelpPage review_page(PageId page, const PageContext& context) {
  // The first two builders get no context, so nothing the caller passes in can reach them through
  // this call.
  switch (page) {
    case 33:
      return pages::numbers();
    case 34:
      return pages::mistake_classes();
    case 35:
      return pages::findings(context);
    case 36:
      return pages::accuracy(context);
    default:
      return stub();
  }
}

// The pages of the chapter on the panels.
HelpPage panels_page(PageId page, const PageContext& context) {
  // This is the longest range, 14 pages from 37 to 50. The panel_ prefix keeps these builders
  // apart from pages on the same subject elsewhere, such as panel_game_info on 47 and game_info on
  // 59.
  switch (page) {
    case 37:
      return pages::panel_board(context);
    case 38:
      return pages::panel_moves();
    case 39:
      return pages::panel_candidates();
    case 40:
      return pages::panel_comment(context);
    case 41:
      return pages::panel_tree(context);
    case 42:
      return pages::panel_chart(context);
    case 43:
      return pages::panel_graph();
    case 44:
      return pages::panel_tools(context);
    case 45:
      return pages::panel_summary();
    case 46:
      return pages::panel_properties(context);
    case 47:
      return pages::panel_game_info(context);
    case 48:
      return pages::panel_engine_stats();
    case 49:
      return pages::panel_move_controls();
    case 50:
      return pages::panel_players();
    default:
      return stub();
  }
}

// The pages of the chapter on editing.
HelpPage editing_page(PageId page, const PageContext& context) {
  // Ids 51 to 60 follow the order of TITLES; swapping two cases would show one page's body under
  // the other's title.
  switch (page) {
    case 51:
      return pages::playing(context);
    case 52:
      return pages::setup_stones(context);
    case 53:
      return pages::marks(context);
    case 54:
      return pages::drawings(context);
    case 55:
      return pages::move_tool(context);
    case 56:
      return pages::scoring(context);
    case 57:
      return pages::tree_edits(context);
    case 58:
      return pages::comments(context);
    case 59:
      return pages::game_info(context);
    case 60:
      return pages::undo_redo(context);
    default:
      return stub();
  }
}

// The pages of the chapter on files.
HelpPage files_page(PageId page, const PageContext& context) {
  // Of these six builders, file_browser alone receives the context.
  switch (page) {
    case 61:
      return pages::opening();
    case 62:
      return pages::file_browser(context);
    case 63:
      return pages::servers();
    case 64:
      return pages::saving();
    case 65:
      return pages::clipboard();
    case 66:
      return pages::other_formats();
    default:
      return stub();
  }
}

// The pages of the chapter on the settings.
HelpPage settings_page(PageId page, const PageContext& context) {
  // The theme page here is 68; pages 10 and 19 also deal with themes but belong to the Layout and
  // Board chapters.
  switch (page) {
    case 67:
      return pages::settings_analysis(context);
    case 68:
      return pages::settings_theme();
    case 69:
      return pages::settings_display();
    case 70:
      return pages::settings_keys(context);
    default:
      return stub();
  }
}

// The pages of the chapter on the engine.
HelpPage engine_page(PageId page) {
  // No builder in this chapter needs the context, so the function does not take it, unlike the
  // other chapter functions. A page that needs it would mean changing this signature and the call
  // in page_content.
  switch (page) {
    case 71:
      return pages::engine_window();
    case 72:
      return pages::models();
    case 73:
      return pages::katago_options();
    case 74:
      return pages::engine_logs();
    case 75:
      return pages::troubleshooting();
    case 76:
      return pages::updates();
    default:
      return stub();
  }
}

// The pages of the chapter on support.
HelpPage support_page(PageId page, const PageContext& context) {
  // Page 81 uses logs, which is a different builder from engine_logs on page 74. It is also the
  // last id, so a page added at the end extends this chapter's row.
  switch (page) {
    case 77:
      return pages::shortcuts(context);
    case 78:
      return pages::screen_readers(context);
    case 79:
      return pages::feedback();
    case 80:
      return pages::translate();
    case 81:
      return pages::logs();
    default:
      return stub();
  }
}
}  // namespace

// Builds the page anew on each call and returns it by value; nothing is cached here, so a changed
// context shows up in the next call.
HelpPage page_content(PageId page, const PageContext& context) {
  // Mapping comes first so that the chapter lookup and the switch inside the chapter work on the
  // same id. Passing the raw page to one of them could pair a chapter with an id it has no case
  // for.
  const PageId p = page_from_byte(page);
  switch (chapter_of_page(p)) {
    case Chapter::Start:
      return start_page(p, context);
    case Chapter::Layout:
      return layout_page(p, context);
    case Chapter::Board:
      return board_page(p, context);
    case Chapter::Navigate:
      return navigate_page(p, context);
    case Chapter::Analysis:
      return analysis_page(p, context);
    case Chapter::Review:
      return review_page(p, context);
    case Chapter::Panels:
      return panels_page(p, context);
    case Chapter::Editing:
      return editing_page(p, context);
    case Chapter::Files:
      return files_page(p, context);
    case Chapter::Settings:
      return settings_page(p, context);
    case Chapter::Engine:
      return engine_page(p);
    case Chapter::Support:
      return support_page(p, context);
  }
  // Reached just when the chapter matches none of the cases, for example after a new Chapter gets
  // a row in CONTENTS but no case above. The reader then gets an empty page instead of the
  // function ending without a value.
  return stub();
}

}  // namespace tavro::help
