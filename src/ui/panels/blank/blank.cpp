// A blank area: the hint that its right-click menu chooses a panel.
#include "i18n/localizer.h"
#include "ui/panels/blank/draw.h"
#include "ui/panels/kit/faint_text.h"

namespace tavro::ui::panels::blank {

void blank_body(kit::BodyContext& body) {
  kit::faint_centred_text(body, i18n::tr("board-blank-hint"));
}

}  // namespace tavro::ui::panels::blank
