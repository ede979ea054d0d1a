#pragma once
// ui/shell/window_states.h: the own state of the auxiliary windows and of the find bar, between
// frames: what only their drawing reads (the link field's last text, the Re-analyze Game boxes,
// Help Translate's bar, the server window's password field, the help window's reading and search,
// the letters typed before the find box took the keyboard). The shell keeps it with the
// interface's states and hands each its own.
//
// Not for what the App acts on (the forms it commits, the searches it runs): that is in the
// App's rooms (app/*).
//
//   reanalyze::draw(call, scope.ui_states.windows.reanalyze);
#include "ui/help/window.h"
#include "ui/windows/find_bar/find_bar.h"
#include "ui/windows/open_from_server/open_from_server_window.h"
#include "ui/windows/open_from_url/url_window.h"
#include "ui/windows/reanalyze/reanalyze_window.h"
#include "ui/windows/translate/translate_split.h"

namespace tavro::ui::shell {

struct WindowStates {
  windows::open_from_url::UrlWindowState open_from_url;
  windows::reanalyze::ReanalyzeWindowState reanalyze;
  windows::translate::TranslateSplit translate;
  windows::open_from_server::ServerWindowState open_from_server;
  windows::find_bar::FindBarState find_bar;
  help::HelpWindowState help;
};

}  // namespace tavro::ui::shell
