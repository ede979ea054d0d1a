#include "app/documents/clipboard_request.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "runtime/ui_event.h"

namespace tavro::app::documents {

namespace {
constexpr std::string_view TARGET = "tavro_app::app";
}  // namespace

void request_clipboard_text(const std::shared_ptr<platform::clipboard::Clipboard>& clipboard,
                            const runtime::UiEventSender& sender, ClipboardText::Use use) {
  if (!clipboard) {
    base::log::debug(TARGET, "no clipboard to paste from");
    return;
  }
  clipboard->request_paste([sender, use](std::string text) {
    auto held = std::make_shared<ClipboardText>(ClipboardText{std::move(text), use});
    runtime::post_ui_event(
        sender, runtime::ui_event::Pasted{runtime::ui_event::Pasted::Payload(std::move(held))});
  });
}

}  // namespace tavro::app::documents
