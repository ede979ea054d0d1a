#pragma once
// ui/panels/game_info/draw.h: the Game Info panel's body: the fields of the Game Info window in an
// area.
//
// Not here: the fields (ui/fields/game_info_fields.h) and the form (app/forms/game_info.h).
//
//   game_info_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::game_info {

void game_info_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::game_info
