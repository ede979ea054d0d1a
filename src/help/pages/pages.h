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

}  // namespace tavro::help::pages
