// The Open from URL window's opening: a link on the clipboard fills an empty field.
#include <chrono>
#include <memory>

#include "app/documents/documents.h"
#include "app/documents/url_paste.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"

namespace tavro::app::documents {

namespace {
// Longer clipboard texts are not looked at for a link.
constexpr std::size_t MAX_PASTED_LINK = 8 * 1024;
}  // namespace

void Documents::open_url_window(const Needs& needs) {
  state_.url.open = true;
  state_.url.focus = true;
  if (!files::text::trim_unicode(state_.url.link).empty() || !needs.clipboard) return;
  auto pasted = std::make_shared<PastedText>();
  {
    UrlPasteState& s = state_.url_paste;
    s.since = needs.now();
    s.pasted = pasted;
  }
  auto wake = needs.wake;
  needs.clipboard->request_paste([pasted, wake](std::string text) {
    pasted->put(std::move(text));
    if (wake) wake();
  });
  // Asked again when the second is over, so a clipboard that never answers is let go.
  needs.repaint_at(needs.now() + URL_PASTE_WINDOW + std::chrono::milliseconds(10));
}

void Documents::url_paste_tick(const Needs& needs) {
  const auto& view = state_.url_paste;
  if (!view.since) return;
  std::optional<std::string> text = view.pasted ? view.pasted->take() : std::nullopt;
  const bool late = needs.now() - *view.since > URL_PASTE_WINDOW;
  if (!text && !late) return;
  {
    UrlPasteState& s = state_.url_paste;
    s.since.reset();
    s.pasted.reset();
  }
  if (!text || late) return;
  const auto trimmed = files::text::trim_unicode(*text);
  if (!files::text::trim_unicode(state_.url.link).empty() || trimmed.size() > MAX_PASTED_LINK)
    return;
  if (auto link = files::links::link_from_text(trimmed)) {
    state_.url.link = std::move(*link);
    base::log::debug("tavro_app::links", "the clipboard's link fills the Open from URL field");
  }
}

}  // namespace tavro::app::documents
