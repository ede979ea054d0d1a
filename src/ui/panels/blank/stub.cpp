// The body of a kind whose panel is not drawn yet: its title, faint, in the middle.
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "ui/panels/blank/draw.h"
#include "ui/panels/kit/faint_text.h"

namespace tavro::ui::panels::blank {

void stub_body(kit::BodyContext& body) {
  kit::faint_centred_text(
      body,
      docking::editor_title(body.view.editor, [](std::string_view id, const docking::MessageArgs&) {
        return i18n::lookup(id);
      }));
}

}  // namespace tavro::ui::panels::blank
