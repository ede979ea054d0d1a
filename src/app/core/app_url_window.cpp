// The Open from URL window's opening: a link on the clipboard fills an empty field.
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "app/core/url_paste.h"
#include "app/files/places.h"
#include "app/files/text.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
// Longer clipboard texts are not looked at for a link.
constexpr std::size_t MAX_PASTED_LINK = 8 * 1024;
}  // namespace

void Core::open_url_window() {
  flags_.open_from_url = true;
  flags_.url_focus = true;
  if (!files::text::trim_unicode(documents_.state().url.link).empty() || !services_.clipboard)
    return;
  auto pasted = std::make_shared<PastedText>();
  {
    UrlPasteState& s = states_->windows.url_paste;
    s.since = now();
    s.pasted = pasted;
  }
  auto wake = services_.repaint;
  services_.clipboard->request_paste([pasted, wake](std::string text) {
    pasted->put(std::move(text));
    if (wake) wake();
  });
  // Asked again when the second is over, so a clipboard that never answers is let go.
  ask_repaint_at(now() + URL_PASTE_WINDOW + std::chrono::milliseconds(10));
}

void Core::url_paste_tick() {
  const auto& view = states_->windows.url_paste;
  if (!view.since) return;
  // The clipboard's answer or the end of its second may come in any frame meanwhile.
  note_activity();
  std::optional<std::string> text = view.pasted ? view.pasted->take() : std::nullopt;
  const bool late = now() - *view.since > URL_PASTE_WINDOW;
  if (!text && !late) return;
  {
    UrlPasteState& s = states_->windows.url_paste;
    s.since.reset();
    s.pasted.reset();
  }
  if (!text || late) return;
  const auto trimmed = files::text::trim_unicode(*text);
  if (!files::text::trim_unicode(documents_.state().url.link).empty() ||
      trimmed.size() > MAX_PASTED_LINK)
    return;
  if (auto link = files::links::link_from_text(trimmed)) {
    documents_.state().url.link = std::move(*link);
    base::log::debug("tavro_app::links", "the clipboard's link fills the Open from URL field");
  }
}

}  // namespace tavro::app::core
