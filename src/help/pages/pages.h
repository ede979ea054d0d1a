#pragma once
// help/pages/pages.h: the page builders, one per page, named after the page's topic. Each builds
// its page anew from the interface language's messages and keeps nothing; help::page_content
// calls them.

#include "help/page.h"

namespace tavro::help::pages {

// Getting started (start.cpp).
HelpPage welcome(const PageContext& context);
HelpPage quick_tour(const PageContext& context);
HelpPage engine_setup();
HelpPage using_help(const PageContext& context);

// Files and servers (files.cpp).
HelpPage opening();
HelpPage file_browser(const PageContext& context);
HelpPage servers();
HelpPage saving();
HelpPage clipboard();
HelpPage other_formats();

// Engine and model (engine.cpp).
HelpPage engine_window();
HelpPage models();
HelpPage katago_options();
HelpPage engine_logs();
HelpPage troubleshooting();
HelpPage updates();

// Help and feedback (support.cpp).
HelpPage shortcuts(const PageContext& context);
HelpPage screen_readers(const PageContext& context);
HelpPage feedback();
HelpPage translate();
HelpPage logs();

// The board (board.cpp).
HelpPage board_reading(const PageContext& context);
HelpPage candidates();
HelpPage line_preview();
HelpPage ownership(const PageContext& context);
HelpPage policy(const PageContext& context);
HelpPage eval_dots(const PageContext& context);
HelpPage variation_letters(const PageContext& context);
HelpPage board_menu();
HelpPage board_themes();

// Analysis (analysis.cpp).
HelpPage how_analysis_works(const PageContext& context);
HelpPage analysis_modes(const PageContext& context);
HelpPage analyze_game(const PageContext& context);
HelpPage verify_findings(const PageContext& context);
HelpPage reanalyze(const PageContext& context);
HelpPage regions(const PageContext& context);
HelpPage guess_mode(const PageContext& context);
HelpPage engine_status(const PageContext& context);

// Reading the review (review.cpp).
HelpPage numbers();
HelpPage mistake_classes();
HelpPage findings(const PageContext& context);
HelpPage accuracy(const PageContext& context);

}  // namespace tavro::help::pages
