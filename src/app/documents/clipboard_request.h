#pragma once
// app/documents/clipboard_request.h: the command table's rows that go through the clipboard.
// Copy Branch and Copy SGF put the branch or the whole record on it; Paste SGF and Paste Branch ask
// the windowing layer for its text, which comes back on a later frame as a Pasted event holding
// the text and the command it is for, so the App decides then what it becomes (a pasted game or a
// link, a branch).
//
//   documents::request_clipboard_text(clipboard, sender, documents::ClipboardText::Use::Record);
//   documents::copy_branch(node, needs);
#include <memory>

#include "app/documents/documents.h"
#include "app/documents/documents_state.h"
#include "game/node.h"
#include "platform/clipboard/clipboard.h"
#include "runtime/runtime.h"

namespace tavro::app::documents {

// Asks the clipboard for its text, posted back as a Pasted event for `use`; without a clipboard
// nothing is asked (a line in the log says so).
void request_clipboard_text(const std::shared_ptr<platform::clipboard::Clipboard>& clipboard,
                            const runtime::UiEventSender& sender, ClipboardText::Use use);

// Copy Branch: the branch from `node` down, alone, written as SGF and put on the clipboard (a
// clipboard that refuses it leaves a line in the log), then the notice that it was copied.
void copy_branch(game::NodeKey node, const Needs& needs);

// Copy SGF: what is typed is committed first, then the record with its analysis (and its maps
// when the settings keep them) is written off the interface thread and put on `clipboard`; the
// outcome comes back as an event.
void copy_game(const Needs& needs, std::shared_ptr<platform::clipboard::Clipboard> clipboard);

}  // namespace tavro::app::documents
