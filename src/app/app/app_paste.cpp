// The clipboard's text in the App: a link goes to the link loader, any other text is read as a
// record on the background runtime and arrives as a pasted game over the open one.
#include <memory>

#include "app/app/app.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"

namespace tavro::app {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::paste";
}  // namespace

void App::paste_text(std::string text) {
  auto link = files::links::link_from_text(text);
  if (link) {
    open_link(std::move(*link));
    return;
  }
  if (link.error() == files::links::LinkRefusal::NotARecordAddress) {
    // A web address, but of no record the program can read: the Open from URL window shows why.
    open_link(std::string(files::text::trim(text)));
    return;
  }
  clipboard::paste_task(
      *runtime_, sender_, std::move(text),
      [](const std::string& pasted) -> std::expected<std::shared_ptr<PasteResult>, std::string> {
        return std::make_shared<PasteResult>(PasteResult{files::read_record(pasted, std::nullopt)});
      });
}

void App::handle_pasted(ue::Pasted& pasted) {
  if (!pasted.outcome) {
    notices_.warn(notices::words(pasted.outcome.error()));
    return;
  }
  if (auto* delivered = std::get_if<std::shared_ptr<ClipboardText>>(&*pasted.outcome)) {
    if (!*delivered) return;
    // The clipboard's text the windowing layer read for Paste SGF or Paste Branch.
    if ((*delivered)->use == ClipboardText::Use::Branch) {
      // A paste answers the paste request, whatever becomes of its text.
      requests_.paste_frame.reset();
      log::info(TARGET,
                "the clipboard's branch is not added to the game: pasting branches is not "
                "available");
      return;
    }
    paste_text(std::move((*delivered)->text));
    return;
  }
  auto* held = std::get_if<std::shared_ptr<PasteResult>>(&*pasted.outcome);
  if (!held || !*held) {
    log::warn(TARGET, "a paste reported no record; ignored");
    return;
  }
  auto& r = **held;
  if (!r.record) {
    log::info(TARGET, "the clipboard's text could not be read as a record: " +
                          files::to_string(r.record.error()));
    // A warning, not an error: nothing was lost, the clipboard just held no readable record.
    auto k = files::load_error_kind(r.record.error());
    Notice n;
    n.kind = NoticeKind::Warning;
    n.text.message = "files-paste-failed";
    n.text.args = {{"kind", k.kind},     {"line", k.line},   {"max", k.max},
                   {"format", k.format}, {"found", k.found}, {"needed", k.needed},
                   {"error", k.error}};
    post(notices_, std::move(n));
    return;
  }
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*r.record)), files::incoming::Paste{});
}

}  // namespace tavro::app
