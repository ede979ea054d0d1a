// Pasted texts in the documents room: a web link goes to the Open from URL window's download, an
// address that holds no record says so, any other text is read as a record in the background (a
// text of any size or content never holds up a frame) and offered over the open game.
#include <memory>

#include "app/documents/documents.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"
#include "keymap/action.h"
#include "platform/clipboard/clipboard.h"

namespace tavro::app::documents {

namespace {
constexpr std::string_view PASTES_TARGET = "tavro_app::paste";
// No web address is longer: a longer text is never looked at as a link (which keeps a 10 MB paste
// from being scanned on the interface thread).
constexpr std::size_t MAX_LINK_BYTES = 64 * 1024;
}  // namespace

LinkForm link_form(std::string_view trimmed, std::string* link) {
  if (trimmed.size() > MAX_LINK_BYTES) return LinkForm::None;
  auto r = files::links::link_from_text(trimmed);
  if (r) {
    if (link) *link = std::move(*r);
    return LinkForm::Record;
  }
  return r.error() == files::links::LinkRefusal::NotARecordAddress ? LinkForm::Unreadable
                                                                   : LinkForm::None;
}

void Documents::paste_text(std::string text, const Needs& needs) {
  std::string link;
  auto trimmed = files::text::trim_unicode(text);
  switch (link_form(trimmed, &link)) {
    case LinkForm::Record:
      open_link(std::move(link), needs);
      return;
    case LinkForm::Unreadable:
      needs.notices.warn(
          notices::message("files-paste-link-unreadable",
                           {{"link", std::string(trimmed)},
                            {"command", keymap::label(keymap::Action::OpenFromUrl).name}}));
      return;
    case LinkForm::None:
      break;
  }
  platform::clipboard::paste_task(
      needs.runtime, needs.sender, std::move(text),
      [](const std::string& pasted) -> platform::clipboard::ReadResult {
        return std::make_shared<PasteResult>(PasteResult{files::read_record(pasted, std::nullopt)});
      });
}

void Documents::pasted(const std::shared_ptr<PasteResult>& result, const Needs& needs) {
  if (!result) {
    base::log::warn(PASTES_TARGET, "a paste reported no record; ignored");
    return;
  }
  pasted(result->record, needs);
}

void Documents::pasted(std::expected<files::OpenedRecord, files::LoadError>& record,
                       const Needs& needs) {
  if (!record) {
    base::log::info(PASTES_TARGET, "the clipboard's text could not be read as a record: " +
                                       files::to_string(record.error()));
    // A warning, not an error: nothing was lost, the clipboard just held no readable record.
    auto k = files::load_error_kind(record.error());
    Notice n;
    n.kind = NoticeKind::Warning;
    n.text.message = "files-paste-failed";
    n.text.args = {{"kind", k.kind},     {"line", k.line},   {"max", k.max},
                   {"format", k.format}, {"found", k.found}, {"needed", k.needed},
                   {"error", k.error}};
    post(needs.notices, std::move(n));
    return;
  }
  // Over unsaved edits this waits behind the Replace this game? question.
  offer_game(std::make_shared<files::OpenedRecord>(std::move(*record)), files::incoming::Paste{},
             needs);
}

}  // namespace tavro::app::documents
