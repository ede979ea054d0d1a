// The window's frame steps as commands: drops and the quit question's answer.
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

template <>
void carry_out(Core& app, const command::OpenDropped& c) {
  app.open_dropped(c.files);
}
template <>
void carry_out(Core& app, const command::DropText& c) {
  app.drop_text(c.text);
}

}  // namespace tavro::app::core
