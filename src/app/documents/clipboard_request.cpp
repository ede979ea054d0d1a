/*
 * Carries game text to and from the clipboard, with the work split by when the text is available.
 * A paste only registers a callback, which posts the text as an event tagged with its use. A
 * branch is written out within the call, while a whole record is captured first and turned into
 * text later by a task.
 */
#include "app/documents/clipboard_request.h"

#include <expected>
#include <string>
#include <string_view>
#include <utility>

#include "app/files/save.h"
#include "base/log.h"
#include "review/sgf/tavro.h"
#include "runtime/ui_event.h"
#include "sgf/writer.h"

namespace tavro::app::documents {

namespace {
constexpr std::string_view CLIPBOARD_REQUEST_TARGET = "tavro_app::app";
}  // namespace

void request_clipboard_text(const std::shared_ptr<platform::clipboard::Clipboard>& clipboard,
                            const runtime::UiEventSender& sender, ClipboardText::Use use) {
  if (!clipboard) {
    base::log::debug(CLIPBOARD_REQUEST_TARGET, "no clipboard to paste from");
    return;
  }
  // The callback may run after this call has returned, so it holds its own copies of the sender
  // and the use.
  clipboard->request_paste([sender, use](std::string text) {
    auto held = std::make_shared<ClipboardText>(ClipboardText{std::move(text), use});
    runtime::post_ui_event(
        sender, runtime::ui_event::Pasted{runtime::ui_event::Pasted::Payload(std::move(held))});
  });
}

void copy_branch(game::NodeKey node, const Needs& needs) {
  // The writer gets a tree cut at `node`, so moves before it stay out of the text.
  auto tree = needs.game().extract_subtree(node);
  // The branch alone: its record tree written as SGF.
  std::string text = sgf::to_string(review::document::to_writer_tree(tree));
  if (needs.clipboard != nullptr) {
    if (auto put = needs.clipboard->set_text(std::move(text)); !put)
      base::log::warn(CLIPBOARD_REQUEST_TARGET,
                      "the branch could not be put on the clipboard: " + put.error());
  }
  needs.notices.show_info(notices::message("board-notice-branch-copied"));
}

void copy_game(const Needs& needs, std::shared_ptr<platform::clipboard::Clipboard> clipboard) {
  // Must come before the snapshot, or text still being typed would be missing from the copy.
  needs.commit_edits();
  // The task shares ownership of the snapshot and reads that instead of the game, which can change
  // meanwhile.
  auto snapshot = std::make_shared<files::SaveSnapshot>(
      files::SaveSnapshot::take(needs.game(), &needs.store(), needs.document));
  auto maps = needs.settings.save.include_maps ? review::payload::IncludeMaps::Yes
                                               : review::payload::IncludeMaps::No;
  platform::clipboard::copy_plain_task(
      needs.runtime, needs.sender, std::move(clipboard),
      [snapshot, maps]() -> std::expected<std::string, std::string> {
        auto text = files::record_text(*snapshot, maps);
        if (!text) return std::unexpected(files::save_error_text(text.error()));
        return std::move(*text);
      });
}

}  // namespace tavro::app::documents
