// The commands of the Count window (command.h), carried out by the part of the App they drive.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

// ---- the Count window ----
template <>
void carry_out(Core& app, const command::ApplyAreaActions& c) {
  app.apply_area_actions(c.actions);
}

}  // namespace tavro::app::core
