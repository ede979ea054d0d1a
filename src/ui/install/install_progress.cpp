// The progress of the install under way, as the status's corner box and the Engine tab draw it,
// and the commands its buttons stand for.
#include "ui/install/install_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/engine_window/install_flow_state.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::install {

namespace {
namespace ifl = app::install_flow;
using Outcome = InstallOutcome;

// The question before a retry that would download more over a metered connection. It belongs to
// one job: a new job's id makes a stored question stale, and the row of buttons shows again.
struct MeteredQuestion {
  bool asking = false;
  std::uint64_t job = 0;
};

// The buttons under a failed or canceled install: Resume or Try again (when a retry is offered),
// Details (not inside the Engine & Model window, which is where it leads) and Dismiss; or, once a
// retry on a metered connection has been asked for, the question with the confirming button and
// Not now.
Outcome retry_row(toolkit::Context& ui, const ifl::InstallFlow& flow, bool show_retry,
                  bool resumable, bool embedded) {
  const toolkit::Id key = toolkit::id("install_overlay_asking");
  const auto* stored = ui.memory().get<MeteredQuestion>(key);
  MeteredQuestion question;
  question.asking = stored != nullptr && stored->asking && stored->job == flow.job;
  question.job = flow.job;
  Outcome out = Outcome::None;
  const std::string kind = resumable ? "yes" : "no";
  if (question.asking) {
    warning_text(ui, i18n::tr("wizard-metered-question", {{"resumable", kind}}));
    const std::string size = i18n::units::size(flow.bytes_to_download);
    if (toolkit::button(ui,
                        i18n::tr("wizard-retry-sized", {{"resumable", kind}, {"size", size}}))) {
      out = Outcome::RetryConfirmed;
      question.asking = false;
    }
    toolkit::same_line();
    if (toolkit::button(ui, i18n::tr("wizard-not-now"))) question.asking = false;
  } else {
    if (show_retry) {
      if (toolkit::button(ui, i18n::tr(resumable ? "wizard-resume" : "wizard-try-again"),
                          !flow.probe_pending)) {
        if (flow.metered == ifl::MeteredAnswer::Metered && flow.bytes_to_download != 0)
          question.asking = true;
        else
          out = Outcome::Retry;
      }
      toolkit::same_line();
    }
    if (!embedded) {
      if (toolkit::button(ui, i18n::tr("wizard-details"))) out = Outcome::Details;
      toolkit::same_line();
    }
    if (toolkit::button(ui, i18n::tr("wizard-dismiss"))) out = Outcome::Dismiss;
  }
  ui.memory().put(key, question);
  return out;
}

}  // namespace

void warning_text(toolkit::Context& ui, const std::string& text) {
  toolkit::push_style_color(toolkit::StyleColor::Text,
                            toolkit::to_imgui(toolkit::theme_colors(ui).warning));
  toolkit::text_wrapped("%s", text.c_str());
  toolkit::pop_style_color();
}

void install_shown_in_tab(toolkit::Context& ui) {
  ui.memory().put(toolkit::id("install_shown_in_tab"), ui.frame_number());
}

bool install_was_shown_in_tab(toolkit::Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(toolkit::id("install_shown_in_tab"));
  return frame != nullptr && *frame == ui.frame_number();
}

Outcome install_progress_body(toolkit::Context& ui, const ifl::InstallFlow& flow, bool engine_ready,
                              bool embedded) {
  Outcome out = Outcome::None;
  const float width = embedded ? std::max(120.0F, toolkit::content_region_avail().x) : BOX_WIDTH;
  const auto& plan = flow.plan;
  auto cancel = [&] {
    if (toolkit::button(ui, i18n::tr("wizard-cancel"))) out = Outcome::Cancel;
  };
  auto wrapped = [](const std::string& text) { toolkit::text_wrapped("%s", text.c_str()); };
  std::visit(base::overloaded{
                 [](const ifl::stage::Idle&) {},
                 [&](const ifl::stage::Downloading& d) {
                   if (ifl::from_bundle(plan)) {
                     toolkit::label(ui, i18n::tr("wizard-bundle-setting-up"));
                   } else {
                     // A model's long name goes on a line of its own rather than past the box.
                     toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + width);
                     toolkit::label(ui, ifl::heading(false, d.asset, plan));
                     toolkit::pop_text_wrap_pos();
                     const float fraction =
                         d.total
                             ? ifl::progress_fraction(d)
                             : static_cast<float>(std::fmod(toolkit::elapsed_seconds() * 0.5, 1.0));
                     toolkit::progress_bar(fraction, {width, 0}, ifl::progress_text(d).c_str());
                   }
                   cancel();
                 },
                 [&](const ifl::stage::Installing& i) {
                   toolkit::label(ui, ifl::from_bundle(plan) ? i18n::tr("wizard-bundle-setting-up")
                                                             : ifl::heading(true, i.asset, plan));
                   cancel();
                 },
                 [&](const ifl::stage::Testing&) {
                   toolkit::label(ui, i18n::tr("wizard-smoke-testing"));
                   toolkit::weak_label(ui, i18n::tr("wizard-smoke-testing-note"));
                   cancel();
                 },
                 [&](const ifl::stage::Ready&) { toolkit::label(ui, ifl::ready_text(plan)); },
                 [&](const ifl::stage::Failed& f) {
                   wrapped(ifl::failed_text(f));
                   out = retry_row(ui, flow, f.retryable || f.resumable, f.resumable, embedded);
                 },
                 [&](const ifl::stage::Canceled&) {
                   wrapped(i18n::tr("wizard-canceled"));
                   // What was downloaded is kept: a retry resumes.
                   out = retry_row(ui, flow, true, true, embedded);
                 },
             },
             flow.stage);
  if (!std::holds_alternative<ifl::stage::Ready>(flow.stage) && !engine_ready && !embedded)
    toolkit::weak_label(ui, i18n::tr("wizard-engine-not-ready-note"));
  return out;
}

std::optional<app::core::Command> install_outcome_command(Outcome out) {
  using app::engine_window::RunInstallAction;
  switch (out) {
    case Outcome::None:
      break;
    case Outcome::Retry:
      return RunInstallAction{
          app::engine_window::InstallAction{app::engine_window::install_action::Retry{false}}};
    case Outcome::RetryConfirmed:
      return RunInstallAction{
          app::engine_window::InstallAction{app::engine_window::install_action::Retry{true}}};
    case Outcome::Cancel:
      return RunInstallAction{
          app::engine_window::InstallAction{app::engine_window::install_action::Cancel{}}};
    case Outcome::Details:
      return app::actions::EngineSetup{0};
    case Outcome::Dismiss:
      return RunInstallAction{
          app::engine_window::InstallAction{app::engine_window::install_action::Dismiss{}}};
  }
  return std::nullopt;
}

}  // namespace tavro::ui::install
