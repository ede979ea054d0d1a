// A blank area: the hint that its right-click menu chooses a panel.
#include "app/dock_view/draw/editor_bodies.h"
#include "app/i18n/localizer.h"

namespace tavro::dock_view {

void blank_body(BodyContext& body) { faint_centred_text(body, i18n::tr("board-blank-hint")); }

}  // namespace tavro::dock_view
