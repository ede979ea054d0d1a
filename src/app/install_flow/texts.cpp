/*
 * Turns the state of an install into message arguments, numbers and single answers, without
 * drawing. Values come in through the plan, the stage structs and one frame's clicks; texts go out
 * through i18n::tr, which gets names, sizes and choices as arguments. Apart from ready_remaining,
 * which stamps the flow on its first call, the functions change nothing they are given.
 */
#include "app/install_flow/texts.h"

#include <limits>

#include "app/engine_setup/window_rules.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::install_flow {

std::string_view plan_has(const InstallPlan& plan) {
  if (plan.engine && plan.model) return "both";
  if (plan.model) return "model";
  return "engine";
}

std::string engine_name(const provision::EngineAsset& build) {
  return i18n::tr("wizard-engine-name", {{"version", build.version},
                                         {"backend", engine_setup::build_title(build.backend)}});
}

std::uint64_t plan_bytes(const InstallPlan& plan,
                         const std::map<std::string, std::uint64_t>& download_sizes) {
  std::uint64_t total = 0;
  if (plan.engine) total += engine_setup::download_size(download_sizes, *plan.engine);
  if (plan.model) total += plan.model->size;
  return total;
}

LicenceAcceptance licence_state(const std::optional<LicenceAcceptance>& stored,
                                const std::optional<std::string>& build) {
  // Two empty builds compare equal, so a tick stored without a build still holds for a plan
  // without one, while a tick for another build does not carry over.
  if (stored && stored->build == build) return *stored;
  return LicenceAcceptance{build, false};
}

std::optional<FirstRunAnswer> first_run_outcome(const FirstRunClicks& c, bool closed,
                                                bool licences_accepted, MeteredAnswer metered) {
  std::optional<FirstRunAnswer> out;
  if (c.check_again) out = FirstRunAnswer{FirstRunOutcome::CheckAgain};
  if (c.try_again) out = FirstRunAnswer{FirstRunOutcome::TryAgain};
  // Pressing Download on a connection known to be metered counts as the confirmation. With Unknown
  // the flag stays false, so begin can still refuse while the probe has not answered.
  if (c.download)
    out = FirstRunAnswer{FirstRunOutcome::Download, licences_accepted,
                         metered == MeteredAnswer::Metered};
  if (c.choose) out = FirstRunAnswer{FirstRunOutcome::Choose};
  if (c.own_katago) out = FirstRunAnswer{FirstRunOutcome::OwnKataGo};
  if (c.not_now) out = FirstRunAnswer{FirstRunOutcome::NotNow};
  if (!out && closed) out = FirstRunAnswer{FirstRunOutcome::NotNow};
  return out;
}

double ready_remaining(InstallFlow& flow, double now) {
  // A first call at 10.0 stamps the flow and gives 4.0; a call at 12.5 gives 1.5 and one at 14.0
  // gives 0. An existing stamp is kept, so a new countdown needs ready_since emptied first.
  if (!flow.ready_since) flow.ready_since = now;
  return *flow.ready_since + READY_SECONDS - now;
}

std::string heading(bool installing, AssetKind asset, const InstallPlan& plan) {
  std::string name;
  if (asset == AssetKind::Engine && plan.engine) name = engine_name(*plan.engine);
  if (asset == AssetKind::Model && plan.model) name = plan.model->id;
  return i18n::tr(installing ? "wizard-installing" : "wizard-downloading",
                  {{"kind", asset == AssetKind::Engine ? "engine" : "model"},
                   {"named", name.empty() ? "no" : "yes"},
                   {"name", name}});
}

std::uint64_t whole_rate(double rate) {
  // Written as a negated test so that NaN, which is not greater than 0, also gives 0.
  if (!(rate > 0)) return 0;
  // The largest 64-bit value becomes 2^64 as a double, so >= is needed to catch that bound too;
  // casting a double the integer cannot hold is undefined.
  if (rate >= static_cast<double>(std::numeric_limits<std::uint64_t>::max()))
    return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(rate);
}

std::string progress_text(const stage::Downloading& d) {
  const std::string received = i18n::units::size(d.received);
  const std::string rate = i18n::units::size(whole_rate(d.rate));
  if (d.total)
    return i18n::tr(
        "wizard-progress-of",
        {{"received", received}, {"total", i18n::units::size(*d.total)}, {"rate", rate}});
  return i18n::tr("wizard-progress-unbounded", {{"received", received}, {"rate", rate}});
}

float progress_fraction(const stage::Downloading& d) {
  if (!d.total || *d.total == 0) return 0.0F;
  // The cap matters when more arrives than the total said: 120 of 100 gives 1.0, not 1.2.
  return static_cast<float>(
      std::min(1.0, static_cast<double>(d.received) / static_cast<double>(*d.total)));
}

std::string failed_text(const stage::Failed& f) {
  // Any other step, including "smoke test" with its space, becomes the hyphenated argument.
  const std::string_view step =
      f.step == "download" ? "download" : (f.step == "install" ? "install" : "smoke-test");
  return i18n::tr("wizard-step-failed", {{"stage", step}, {"message", f.message}});
}

std::string ready_text(const InstallPlan& plan) {
  return i18n::tr("wizard-ready", {{"has", plan_has(plan)}});
}

bool from_bundle(const InstallPlan& plan) {
  // Without this an empty plan would pass, since the test below accepts a missing part.
  if (!plan.engine && !plan.model) return false;
  auto local = [](const std::string& url) { return url.size() >= 7 && url.starts_with("file://"); };
  return (!plan.engine || local(plan.engine->url)) && (!plan.model || local(plan.model->url));
}

std::string_view refusal_id(InstallRefusal r) {
  switch (r) {
    case InstallRefusal::Busy:
      return "wizard-refused-busy";
    case InstallRefusal::EmptyPlan:
      return "wizard-refused-empty";
    case InstallRefusal::LicenceNotAccepted:
      return "wizard-refused-license";
    case InstallRefusal::MeteredNotConfirmed:
      return "wizard-refused-metered";
    case InstallRefusal::NoActivePair:
      return "wizard-refused-no-active-pair";
  }
  return "wizard-refused-busy";
}

std::string refusal_message(InstallRefusal r) { return i18n::tr(refusal_id(r)); }

}  // namespace tavro::app::install_flow
