#pragma once
// app/documents/clipboard_request.h: the command table's Paste SGF and Paste Branch ask the
// windowing layer for the clipboard's text. It comes back on a later frame as a Pasted event
// holding the text and the command it is for, so the App decides then what it becomes (a pasted
// game or a link, a branch).
//
//   documents::request_clipboard_text(clipboard, sender, documents::ClipboardText::Use::Record);
#include <memory>

#include "app/documents/documents_state.h"
#include "platform/clipboard/clipboard.h"
#include "runtime/runtime.h"

namespace tavro::app::documents {

// Asks the clipboard for its text, posted back as a Pasted event for `use`; without a clipboard
// nothing is asked (a line in the log says so).
void request_clipboard_text(const std::shared_ptr<platform::clipboard::Clipboard>& clipboard,
                            const runtime::UiEventSender& sender, ClipboardText::Use use);

}  // namespace tavro::app::documents
