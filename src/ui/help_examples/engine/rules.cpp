/*
 * Works out what the engine chapter's figures show from the step, fraction, clock time or small
 * state the caller passes in. Build choices go through choose_build into the state, from which
 * build_option_rows makes the rows that badge_carries then inspects. For the installation,
 * install_ease shapes the fraction, install_step turns it into a phase and byte count, and
 * install_box_rows lays that out as text, progress and buttons. The rest handles the spinner, the
 * popover's height and the simulated download, whose state moves on only when settle_download is
 * called.
 */
#include "ui/help_examples/engine/rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/help_examples/clock.h"

namespace tavro::ui::help_examples::engine {

using app::engine_setup::RowPart;

// A build that is not downloaded can be chosen but does not come into use, so the two fields may
// name different rows. A row past the end changes nothing.
void choose_build(BuildsState& state, std::size_t row,
                  std::span<const tavro::help::examples::engine::SampleBuildRow> rows) {
  if (row >= rows.size()) return;
  state.chosen = row;
  if (rows[row].downloaded) state.in_use = row;
}

std::vector<app::engine_setup::OptionRow> build_option_rows(
    std::span<const tavro::help::examples::engine::SampleBuildRow> rows, const BuildsState& state) {
  std::vector<app::engine_setup::OptionRow> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const tavro::help::examples::engine::SampleBuildRow& s = rows[i];
    app::engine_setup::OptionRow r;
    r.id = "figure-build-" + std::to_string(i);
    r.title = s.name;
    r.description = s.description;
    r.device_note = s.note;
    r.version = s.version;
    r.status = s.status;
    r.chosen = i == state.chosen;
    r.in_use = i == state.in_use;
    r.enabled = true;
    // The build in use cannot be removed, even though it is downloaded.
    r.removable = s.downloaded && !r.in_use;
    r.offer_download = !s.downloaded;
    out.push_back(std::move(r));
  }
  return out;
}

// Picks the row whose part gets the badge, so that a part repeated down the list is marked once.
// If the fixed row lacks an optional part, no other row takes over.
bool badge_carries(std::span<const app::engine_setup::OptionRow> rows, std::size_t row,
                   RowPart part) {
  if (row >= rows.size()) return false;
  const app::engine_setup::OptionRow& r = rows[row];
  switch (part) {
    case RowPart::Backend:
      return row == 0;
    case RowPart::Device:
      return row == 0 && r.device_note.has_value();
    case RowPart::Description:
      return row == 0 && r.description.has_value();
    case RowPart::Version:
      return row == 0 && r.version.has_value();
    case RowPart::Status:
      return row == 1 && r.status.has_value();
    case RowPart::InUse:
      return r.in_use;
    case RowPart::Remove: {
      if (!r.removable) return false;
      // Only the first removable row carries this badge, so any removable row above rules this one
      // out.
      for (std::size_t i = 0; i < row; ++i)
        if (rows[i].removable) return false;
      return true;
    }
  }
  return false;
}

// Stays at 0 until 0.05 and reaches 1 at 0.9, which leaves a short pause at both ends of a step.
float install_ease(float f) { return smoothstep(std::clamp((f - 0.05F) / 0.85F, 0.0F, 1.0F)); }

namespace {
std::uint64_t share(float e, std::uint64_t total) {
  // Calculated in double because a float cannot hold large byte counts exactly. The clamp keeps
  // the share within the total, and the test below turns a result that is not a number into 0.
  const double v =
      std::floor(static_cast<double>(std::clamp(e, 0.0F, 1.0F)) * static_cast<double>(total));
  return v >= 0 ? static_cast<std::uint64_t>(v) : 0;
}
}  // namespace

// Only the two download steps use e and fill in the byte counts; from step 4 on there is no step
// to report.
std::optional<status::InstallStep> install_step(std::size_t step, float e) {
  status::InstallStep s;
  switch (step) {
    case 0:
    case 1: {
      const std::uint64_t total = step == 0 ? ENGINE_BYTES : MODEL_BYTES;
      s.phase = status::InstallPhase::Downloading;
      s.model = step == 1;
      s.total = total;
      s.received = share(e, total);
      return s;
    }
    case 2:
      s.phase = status::InstallPhase::Installing;
      s.model = true;
      return s;
    case 3:
      s.phase = status::InstallPhase::Testing;
      return s;
    default:
      return std::nullopt;
  }
}

std::vector<BoxRow> install_box_rows(std::size_t step, float e) {
  std::vector<BoxRow> rows;
  const std::string engine = tavro::help::examples::engine::install_engine_name();
  const auto cancel = [] { return BoxRow{BoxRowKind::Button, i18n::tr("wizard-cancel"), 13}; };
  if (step <= 1) {
    // Steps 0 and 1 always give a value here, so it is dereferenced without a test.
    const auto s = install_step(step, e);
    const std::uint64_t total = s->total.value_or(0);
    rows.push_back({BoxRowKind::Text,
                    tavro::help::examples::engine::install_heading(engine, "download", step == 1),
                    13, BoxTone::Strong});
    const std::string progress =
        i18n::tr("wizard-progress-of", {{"received", i18n::units::size(s->received)},
                                        {"total", i18n::units::size(total)},
                                        {"rate", i18n::units::size(RATE_BYTES)}});
    rows.push_back({BoxRowKind::Progress, progress, 12, BoxTone::Strong,
                    total == 0 ? 0.0F
                               : static_cast<float>(static_cast<double>(s->received) /
                                                    static_cast<double>(total))});
    rows.push_back(cancel());
  } else if (step == 2) {
    rows.push_back({BoxRowKind::Spinner,
                    tavro::help::examples::engine::install_heading(engine, "install", true), 13});
    rows.push_back(cancel());
  } else if (step == 3) {
    rows.push_back({BoxRowKind::Spinner, i18n::tr("wizard-smoke-testing"), 13});
    rows.push_back({BoxRowKind::Text, i18n::tr("wizard-smoke-testing-note"), 11});
    rows.push_back(cancel());
  }
  if (step >= 4)
    rows.push_back(
        {BoxRowKind::Text, i18n::tr("wizard-ready", {{"has", "both"}}), 13, BoxTone::Strong});
  else
    rows.push_back({BoxRowKind::Text, i18n::tr("wizard-engine-not-ready-note"), 11, BoxTone::Weak});
  return rows;
}

float install_fade(std::size_t step, float f) {
  // Adding to step instead of subtracting from the count avoids unsigned wrap-around. Only the
  // last step fades, from 0.7 to 0.95.
  if (step + 1 < INSTALL_STEPS) return 1;
  return 1 - smoothstep(std::clamp((f - 0.7F) * 4, 0.0F, 1.0F));
}

std::vector<toolkit::Vec2> spinner_points(float start, toolkit::Vec2 centre, int first, int last) {
  std::vector<toolkit::Vec2> out;
  // Also keeps a negative difference from becoming a huge size in the reserve below.
  if (last < first) return out;
  out.reserve(static_cast<std::size_t>(last - first) + 1);
  for (int k = first; k <= last; ++k) {
    // Sixteen index steps make three quarters of a turn, on a circle of radius 6.
    const float a = static_cast<float>(k) * 0.0625F * std::numbers::pi_v<float> * 1.5F + start;
    out.push_back({centre.x + 6 * std::cos(a), centre.y + 6 * std::sin(a)});
  }
  return out;
}

float popover_panel_height(const PopoverState& state) {
  return state.height ? *state.height + 50 : 240;
}

bool settle_height(std::optional<float>& kept, std::optional<float> measured) {
  // An unusable measurement becomes 0. A NaN kept as it is would never equal itself, so each call
  // would report a change.
  if (measured && !(std::isfinite(*measured) && *measured >= 0)) measured = 0.0F;
  if (kept == measured) return false;
  kept = measured;
  return true;
}

std::uint64_t download_percent(double now, double started) {
  const double p = (now - started) / DOWNLOAD_SECONDS * 100;
  if (!(p > 0)) return 0;  // negative or not a number
  return static_cast<std::uint64_t>(std::min(p, 100.0));
}

void settle_download(BannerState& state, double now) {
  // The comparison is strict, so at exactly DOWNLOAD_SECONDS the row is still downloading while
  // download_percent already gives 100.
  if (state.app == AppRow::Downloading && now - state.started > DOWNLOAD_SECONDS)
    state.app = AppRow::Staged;
}

}  // namespace tavro::ui::help_examples::engine
