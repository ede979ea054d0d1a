// The install overlay: a small box in the top-left corner of the main window while the engine
// set-up job runs, with its progress and Cancel; after a failure or Cancel why, with Resume or Try
// again, Details and Dismiss; after a good end "ready" for four seconds. The same body is drawn in
// the Engine tab beside the build being installed, and the box stays away while it is.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/core/install_flow_state.h"
#include "app/core/states.h"
#include "app/core/view.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "ui/shell/install_progress.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace ifl = install_flow;
constexpr float CONTENT_WIDTH = 340.0F;

using Outcome = InstallOutcome;
}  // namespace

void install_shown_in_tab(gui::Context& ui) {
  // Stores the frame number instead of a flag, so the mark expires by itself on the next frame and
  // needs no reset.
  ui.memory().put(gui::id("install_shown_in_tab"), ui.frame_number());
}

// True only after install_shown_in_tab has run in this same frame, so the tab has to be drawn
// before the overlay asks.
bool install_was_shown_in_tab(gui::Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(gui::id("install_shown_in_tab"));
  return frame != nullptr && *frame == ui.frame_number();
}

// Draws the flow's present stage and reports the button pressed, without changing the flow. Both
// hosts can share it, because acting on the outcome is left to the caller.
Outcome install_progress_body(gui::Context& ui, const ifl::InstallFlow& flow, bool engine_ready,
                              bool embedded) {
  Outcome out = Outcome::None;
  // Embedded, the body follows the width of its panel but never goes below 120. In the overlay the
  // width is fixed.
  const float width = embedded ? std::max(120.0F, gui::content_region_avail().x) : CONTENT_WIDTH;
  const auto& plan = flow.plan;
  auto cancel = [&] {
    if (gui::button(ui, i18n::tr("wizard-cancel"))) out = Outcome::Cancel;
  };
  // The text goes through "%s" so that a percent sign in a message is not read as a format.
  auto wrapped = [](const std::string& text) { gui::text_wrapped("%s", text.c_str()); };
  std::visit(
      overloaded{
          [](const ifl::stage::Idle&) {},
          [&](const ifl::stage::Downloading& d) {
            if (ifl::from_bundle(plan)) {
              gui::label(ui, i18n::tr("wizard-bundle-setting-up"));
            } else {
              gui::label(ui, ifl::heading(false, d.asset, plan));
              const float fraction =
                  d.total ? ifl::progress_fraction(d)
                          : static_cast<float>(std::fmod(gui::elapsed_seconds() * 0.5, 1.0));
              gui::progress_bar(fraction, {width, 0}, ifl::progress_text(d).c_str());
            }
            cancel();
          },
          [&](const ifl::stage::Installing& i) {
            gui::label(ui, ifl::from_bundle(plan) ? i18n::tr("wizard-bundle-setting-up")
                                                  : ifl::heading(true, i.asset, plan));
            cancel();
          },
          [&](const ifl::stage::Testing&) {
            gui::label(ui, i18n::tr("wizard-smoke-testing"));
            gui::weak_label(ui, i18n::tr("wizard-smoke-testing-note"));
            cancel();
          },
          [&](const ifl::stage::Ready&) { gui::label(ui, ifl::ready_text(plan)); },
          [&](const ifl::stage::Failed& f) {
            wrapped(ifl::failed_text(f));
            // Resume and Try again both report Retry and differ only in their label, with Resume
            // chosen when both are possible. The button is disabled while a probe is pending. When
            // neither is possible it is left out, and Details starts the row.
            if (f.retryable || f.resumable) {
              if (gui::button(ui, i18n::tr(f.resumable ? "wizard-resume" : "wizard-try-again"),
                              !flow.probe_pending))
                out = Outcome::Retry;
              gui::same_line();
            }
            if (gui::button(ui, i18n::tr("wizard-details"))) out = Outcome::Details;
            gui::same_line();
            if (gui::button(ui, i18n::tr("wizard-dismiss"))) out = Outcome::Dismiss;
          },
          [&](const ifl::stage::Canceled&) {
            wrapped(i18n::tr("wizard-canceled"));
            // A canceled job always offers Resume, again disabled while a probe is pending.
            if (gui::button(ui, i18n::tr("wizard-resume"), !flow.probe_pending))
              out = Outcome::Retry;
            gui::same_line();
            if (gui::button(ui, i18n::tr("wizard-details"))) out = Outcome::Details;
            gui::same_line();
            if (gui::button(ui, i18n::tr("wizard-dismiss"))) out = Outcome::Dismiss;
          },
      },
      flow.stage);
  // The note belongs to the overlay alone, and only while no engine can be used. The Ready stage
  // leaves it out.
  if (!std::holds_alternative<ifl::stage::Ready>(flow.stage) && !engine_ready && !embedded)
    gui::weak_label(ui, i18n::tr("wizard-engine-not-ready-note"));
  return out;
}

// None gives no command. Details opens the engine set-up window, while the other outcomes become
// install actions.
std::optional<app::Command> install_outcome_command(Outcome out) {
  using app::command::RunInstallAction;
  switch (out) {
    case Outcome::None:
      break;
    case Outcome::Retry:
      return RunInstallAction{app::InstallAction{app::install_action::Retry{false}}};
    case Outcome::Cancel:
      return RunInstallAction{app::InstallAction{app::install_action::Cancel{}}};
    case Outcome::Details:
      return app::command::EngineSetup{0};
    case Outcome::Dismiss:
      return RunInstallAction{app::InstallAction{app::install_action::Dismiss{}}};
  }
  return std::nullopt;
}

void install_overlay(FrameScope& scope) {
  const app::View& app = scope.app.view();
  const auto& state = app.states().install_flow;
  if (std::holds_alternative<ifl::stage::Idle>(state.flow.stage)) return;
  // The Engine tab drew it beside the build this frame.
  if (install_was_shown_in_tab(scope.ui)) return;
  if (std::holds_alternative<ifl::stage::Ready>(state.flow.stage)) {
    // The App's clock, so that the four seconds follow the injected one in tests.
    const double now = std::chrono::duration<double>(app.clock_now().time_since_epoch()).count();
    // The first frame drawn starts the four seconds; once they are past the App puts it away.
    scope.commands.push(app::command::InstallReadyShown{now});
    const auto& since = state.flow.ready_since;
    // With a start at 10.0 and now at 11.5, 2.5 of the four seconds remain. Without a start time
    // the remainder is 0 and nothing is drawn.
    const double remaining = since ? *since + ifl::READY_SECONDS - now : 0.0;
    if (remaining <= 0) return;
    // Rounded up to whole milliseconds so that the wake-up does not come just before the time runs
    // out.
    scope.ui.request_repaint_after(
        std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(remaining * 1000))));
  }
  const gui::Viewport vp = gui::main_viewport();
  const float top = vp.pos.y + gui::frame_height() + 3.0F;
  gui::set_next_window_pos({vp.pos.x + 8, top + 8});
  // The padding is added on both sides so that the content keeps exactly CONTENT_WIDTH. A height
  // of 0 lets the window fit its content.
  gui::set_next_window_size({CONTENT_WIDTH + 2 * gui::style().window_padding().x, 0});
  // Both are required: a Ready status alone does not count without an engine.
  const bool ready =
      std::holds_alternative<app::engine_status::Ready>(app.engine_status()) && app.has_engine();
  Outcome out = Outcome::None;
  // The part after ### alone makes the window's identity, so it stays the same window when the
  // translated name changes.
  const std::string name = i18n::tr("wizard-overlay-name") + "###install_overlay";
  if (gui::begin_window(name.c_str(), nullptr,
                        gui::WindowFlags::NoTitleBar | gui::WindowFlags::NoResize |
                            gui::WindowFlags::NoMove | gui::WindowFlags::NoSavedSettings |
                            gui::WindowFlags::NoCollapse | gui::WindowFlags::AlwaysAutoResize |
                            gui::WindowFlags::NoFocusOnAppearing)) {
    out = install_progress_body(scope.ui, state.flow, ready, false);
  }
  gui::end_window();
  // The command is pushed after the window has ended, and a frame without a click pushes none.
  if (auto command = install_outcome_command(out)) scope.commands.push(std::move(*command));
}

}  // namespace tavro::shell::passes
