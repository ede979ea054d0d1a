// The commands of the area panels and the dock, carried out on the App.
#include <utility>

#include "app/core/area_outcome.h"
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/image_surface.h"
#include "app/settings_form/backgrounds.h"

namespace tavro::app::core {

// ---- the dock ----
template <>
void carry_out(Core& app, const command::ApplyAreaOutcome& c) {
  apply_area_outcome(app, c.area, c.outcome);
}
template <>
void carry_out(Core& app, const command::StoreImage& c) {
  if (!settings_form::storable_image(c.chosen)) {
    app.post_notice(notices::NoticeKind::Warning, notices::message("settings-image-not-utf8"));
    return;
  }
  app.change_settings([&](settings::Settings& s) {
    image_surface::background(s.display, c.surface).image = settings::ImageSource{c.chosen};
    if (c.chosen.has_parent_path()) s.ui.last_directory = c.chosen.parent_path();
  });
}

}  // namespace tavro::app::core
