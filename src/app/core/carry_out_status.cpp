// How the App carries out what the menus, the status and its overlays ask: the bar's Open Recent,
// the notices in the corner (their frame, a notice with a button). The update banner's buttons go
// to the updates room; Panels, Restore Layout and a deleted layout's Undo to the layout room; the
// install overlay's requests and Check again of the notice of a blocked build to the engine
// window room.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/notice_cards.h"

namespace tavro::app::core {

// ---- the menu bar's state lists ----

// ---- the notices ----
template <>
void carry_out(Core& app, const command::PostActionNotice& c) {
  app.notices_.post(c.kind, c.text, c.action);
}
template <>
void carry_out(Core& app, const command::ExpireNotices& c) {
  app.notices_.expire(c.now);
}
template <>
void carry_out(Core& app, const command::NoticeCardsSeen& c) {
  notice_cards::seen(app.notices_, c.now, c.hovered, c.removed);
}

}  // namespace tavro::app::core
