// How the App carries out what the menus, the status and its overlays ask: the bar's Open Recent,
// the notices in the corner (their frame, a notice with a button), the install overlay's requests
// and its Ready time, and Check again of the notice of a blocked build. The update banner's
// buttons go to the updates room; Panels, Restore Layout and a deleted layout's Undo to the
// layout room.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/notice_cards.h"
#include "app/core/states.h"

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

// ---- the install ----
template <>
void carry_out(Core& app, const command::RunInstallAction& c) {
  app.install_action(c.action);
}
template <>
void carry_out(Core& app, const command::InstallReadyShown& c) {
  auto& flow = app.states_mut().setup.install_flow.flow;
  if (!std::holds_alternative<install_flow::stage::Ready>(flow.stage)) return;
  if (install_flow::ready_remaining(flow, c.now) <= 0)
    app.install_action(InstallAction{install_action::Dismiss{}});
}
template <>
void carry_out(Core& app, const command::CheckComputerAgain& /*c*/) {
  EngineSetupWindowState& s = app.states_mut().setup.engine_setup_window;
  s.facts.reset();
  s.detection.reset();
}

}  // namespace tavro::app::core
