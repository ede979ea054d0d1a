#pragma once
// ui/panels/kit/faint_text.h: a faint text centred in a body's rectangle, as the blank area's hint
// and the stub of a kind without a body of its own show it.
//
// Not for a panel's own notes (each draws its own).
//
//   dock_view::faint_centred_text(body, i18n::tr("board-blank-hint"));
#include <string_view>

#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::kit {

void faint_centred_text(BodyContext& body, std::string_view text);

}  // namespace tavro::ui::panels::kit
