#pragma once
// ui/windows/open_from_url/url_window.h: the Open from URL window of the window pass: the link
// field, Open, a spinner while the download runs and the line of the last failure. The field's text
// goes to the App as it is typed; Open (or Enter) reports the trimmed link as the window's outcome.
//
// Not here: when Open is enabled and what the link may be (app/core/record_windows.h), the
// download (the App).
//
//   auto result = open_from_url::draw(call, states.open_from_url);
#include <string>

#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::open_from_url {

// The link field's text as the field last reported it: a text the App put in since (a link from
// the clipboard) replaces what the active field holds, which it would otherwise write back.
struct UrlWindowState {
  std::string reported;
};

app::core::WindowResult draw(window_kit::WindowCall& call, UrlWindowState& state);

}  // namespace tavro::ui::windows::open_from_url
