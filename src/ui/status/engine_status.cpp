/*
 * Turns the engine's state and a running installation into what the user reads: an indicator with
 * its ring and tone, a banner with its buttons, and whether the popover opens by itself. An
 * installation outranks the state in the indicator and silences the banner of an absent engine.
 * The ring is plain geometry: ring_path makes a closed outline and ring_segment cuts a stretch out
 * of it. PopoverTracker and SilenceWatch remember what they were last shown, so their answers
 * depend on the calls before.
 */
#include "ui/status/engine_status.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::status {

// Both training actions share one label, since they are the two positions of a single toggle. A
// value outside the enumerators falls through the switch and gives an empty label.
std::string action_label(app::engine_room::StatusAction action) {
  switch (action) {
    case app::engine_room::StatusAction::TrainingOff:
    case app::engine_room::StatusAction::TrainingOn:
      return i18n::tr("training-toggle");
    case app::engine_room::StatusAction::Retry:
      return i18n::tr("wizard-banner-retry");
    case app::engine_room::StatusAction::UseCpu:
      return i18n::tr("wizard-banner-use-cpu");
    case app::engine_room::StatusAction::Configure:
      return i18n::tr("wizard-indicator-configure");
    case app::engine_room::StatusAction::OpenSetup:
      return i18n::tr("wizard-banner-open-setup");
    case app::engine_room::StatusAction::SetUpTraining:
      return i18n::tr("training-set-up");
    case app::engine_room::StatusAction::Restart:
      return i18n::tr("wizard-restart-engine");
  }
  return {};
}

// Accepts 0 to 5, 7 and 8. The cast checks nothing itself, so this test has to follow the enum
// when values are added. The 255 that panel_note returns for no click comes out as none.
std::optional<app::engine_room::StatusAction> action_from_byte(std::uint8_t value) {
  if (value == 6 || value > 8) return std::nullopt;
  return static_cast<app::engine_room::StatusAction>(value);
}

// None means that no installation is running, and callers then fall back on the engine's state.
// `model` chooses between the model and engine wordings, except while testing, which has just one.
std::optional<EngineIndicator> progress_label(const std::optional<InstallStep>& install) {
  if (!install) return std::nullopt;
  const bool model = install->model;
  switch (install->phase) {
    case InstallPhase::Downloading: {
      // A fraction needs a known total above zero, which also rules out a division by zero;
      // otherwise the ring just spins.
      if (install->total && *install->total > 0) {
        // 50 received of 200 gives 0.25, shown as 25 percent. The cap holds the ring at full if
        // more arrives than was announced.
        const double share = std::min(
            1.0, static_cast<double>(install->received) / static_cast<double>(*install->total));
        const std::string percent =
            i18n::tr("units-percent", {{"value", i18n::units::decimal(share * 100.0, 0)}});
        return EngineIndicator{i18n::tr(model ? "wizard-indicator-downloading-model-share"
                                              : "wizard-indicator-downloading-engine-share",
                                        {{"percent", percent}}),
                               {RingKind::Fraction, static_cast<float>(share)},
                               IndicatorTone::Busy};
      }
      return EngineIndicator{i18n::tr(model ? "wizard-indicator-downloading-model"
                                            : "wizard-indicator-downloading-engine"),
                             {RingKind::Spinning, 0},
                             IndicatorTone::Busy};
    }
    case InstallPhase::Installing:
      return EngineIndicator{i18n::tr(model ? "wizard-indicator-installing-model"
                                            : "wizard-indicator-installing-engine"),
                             {RingKind::Spinning, 0},
                             IndicatorTone::Busy};
    case InstallPhase::Testing:
      return EngineIndicator{
          i18n::tr("wizard-indicator-testing"), {RingKind::Spinning, 0}, IndicatorTone::Busy};
  }
  return std::nullopt;
}

EngineIndicator indicator_label(const EngineState& state,
                                const std::optional<InstallStep>& install) {
  if (auto shown = progress_label(install)) return *shown;
  const IndicatorRing spin{RingKind::Spinning, 0};
  return std::visit(
      base::overloaded{
          [](const engine_state::Absent&) {
            return EngineIndicator{i18n::tr("wizard-indicator-absent"), {}, IndicatorTone::Trouble};
          },
          [&](const engine_state::Starting& s) {
            const char* id = s.stage == StartStage::LoadingModel ? "wizard-indicator-loading-model"
                             : s.stage == StartStage::Tuning     ? "wizard-indicator-tuning"
                                                                 : "wizard-indicator-starting";
            return EngineIndicator{i18n::tr(id), spin, IndicatorTone::Busy};
          },
          [](const engine_state::Ready&) {
            // Ready is the one state without a text; line_of supplies the words where a full line
            // is wanted.
            return EngineIndicator{std::nullopt, {}, IndicatorTone::Ready};
          },
          [&](const engine_state::Restarting&) {
            return EngineIndicator{i18n::tr("wizard-indicator-restarting"), spin,
                                   IndicatorTone::Busy};
          },
          [](const engine_state::Failed&) {
            return EngineIndicator{i18n::tr("wizard-indicator-failed"), {}, IndicatorTone::Trouble};
          },
          [](const engine_state::NotAnswering&) {
            return EngineIndicator{
                i18n::tr("wizard-indicator-not-answering"), {}, IndicatorTone::Trouble};
          },
      },
      state);
}

// Starting and Ready have no banner. Restarting has one without buttons, as there is nothing for
// the user to decide, and the engine's own output goes along as detail except when there is no
// engine.
std::optional<EngineBanner> banner_text(const EngineState& state,
                                        const std::vector<std::string>& engine_lines,
                                        bool installing) {
  return std::visit(
      base::overloaded{
          [&](const engine_state::Absent& a) -> std::optional<EngineBanner> {
            // Tested before the path problem, so a running installation hides that message too, in
            // step with opens_popover.
            if (installing) return std::nullopt;
            if (a.path_problem)
              return EngineBanner{i18n::tr("wizard-banner-path", {{"problem", a.reason}}),
                                  {},
                                  {app::engine_room::StatusAction::OpenSetup}};
            return EngineBanner{i18n::tr("wizard-banner-absent", {{"reason", a.reason}}),
                                {},
                                {app::engine_room::StatusAction::OpenSetup}};
          },
          [&](const engine_state::Restarting& r) -> std::optional<EngineBanner> {
            return EngineBanner{
                i18n::tr("wizard-banner-restarting", {{"reason", r.reason}}), engine_lines, {}};
          },
          [&](const engine_state::Failed& f) -> std::optional<EngineBanner> {
            return EngineBanner{
                i18n::tr("wizard-banner-failed", {{"message", f.message}}),
                engine_lines,
                {app::engine_room::StatusAction::Retry, app::engine_room::StatusAction::UseCpu}};
          },
          [&](const engine_state::NotAnswering&) -> std::optional<EngineBanner> {
            return EngineBanner{i18n::tr("wizard-banner-not-answering"),
                                engine_lines,
                                {app::engine_room::StatusAction::Restart}};
          },
          [](const auto&) -> std::optional<EngineBanner> { return std::nullopt; },
      },
      state);
}

// Adds a Restart button when another engine has been chosen, making a banner for it if the state
// gave none.
std::optional<EngineBanner> with_restart(std::optional<EngineBanner> banner, bool other_chosen) {
  if (!other_chosen) return banner;
  if (!banner) banner = EngineBanner{i18n::tr("wizard-banner-other-chosen"), {}, {}};
  auto& actions = banner->actions;
  if (std::find(actions.begin(), actions.end(), app::engine_room::StatusAction::Restart) !=
      actions.end())
    return banner;  // one Restart engine is enough
  // Placed first, ahead of the state's own buttons: Retry, UseCpu becomes Restart, Retry, UseCpu.
  actions.insert(actions.begin(), app::engine_room::StatusAction::Restart);
  return banner;
}

std::string line_of(const EngineIndicator& indicator) {
  return indicator.text ? *indicator.text : i18n::tr("wizard-indicator-ready");
}

std::vector<std::string> ready_line(const std::vector<EngineIndicator>& indicators) {
  std::vector<std::string> out;
  out.reserve(indicators.size());
  for (const auto& i : indicators) out.push_back(line_of(i));
  return out;
}

// Walks a rounded rectangle clockwise from the top centre and back to it, 38 points in all: nine
// for each corner plus the start twice. The straight sides come from joining one corner's last
// point to the next one's first. Both sides of the rectangle should be at least 8, twice the
// radius, or neighbouring corners overlap.
std::vector<toolkit::Vec2> ring_path(const toolkit::Rect& r) {
  constexpr float RADIUS = 4.0F;
  constexpr int CORNER_POINTS = 9;
  constexpr float STEP = std::numbers::pi_v<float> / 16.0F;
  std::vector<toolkit::Vec2> out;
  out.reserve(2 + 4 * CORNER_POINTS);
  const toolkit::Vec2 start{(r.min.x + r.max.x) * 0.5F, r.min.y};
  out.push_back(start);
  const toolkit::Vec2 centres[4] = {{r.max.x - RADIUS, r.min.y + RADIUS},
                                    {r.max.x - RADIUS, r.max.y - RADIUS},
                                    {r.min.x + RADIUS, r.max.y - RADIUS},
                                    {r.min.x + RADIUS, r.min.y + RADIUS}};
  for (int c = 0; c < 4; ++c) {
    // Screen y grows downwards, so growing angles run clockwise: top-right from -pi/2.
    const float first = -std::numbers::pi_v<float> / 2.0F + static_cast<float>(c) * 8.0F * STEP;
    for (int k = 0; k < CORNER_POINTS; ++k) {
      const float a = first + static_cast<float>(k) * STEP;
      out.push_back({centres[c].x + RADIUS * std::cos(a), centres[c].y + RADIUS * std::sin(a)});
    }
  }
  out.push_back(start);
  return out;
}

namespace {
float distance(toolkit::Vec2 a, toolkit::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
toolkit::Vec2 lerp(toolkit::Vec2 a, toolkit::Vec2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

// Cuts out the stretch from `start` to `end`, given as shares of the path's length, and expects a
// closed path. On a length of 100, 0.9 to 1.15 skips 90, takes the last 10, then 15 more on the
// second lap. An end at or before the start gives the same point twice, and more than a full turn
// is cut to one. A path without length or a non-finite bound gives an empty result.
std::vector<toolkit::Vec2> ring_segment(const std::vector<toolkit::Vec2>& path, float start,
                                        float end) {
  std::vector<toolkit::Vec2> out;
  if (path.size() < 2 || !std::isfinite(start) || !std::isfinite(end)) return out;
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
  if (!(total > 0)) return out;
  // For example -0.25 becomes 0.75, and 1.25 becomes 0.25.
  const float from = start - std::floor(start);  // a negative start wraps up into 0..1
  const float span = std::clamp(end - start, 0.0F, 1.0F) * total;
  float at = from * total;  // distance still to walk before the stretch starts
  float left = span;
  bool started = false;
  // Twice round, so a stretch can run past the top centre.
  for (int lap = 0; lap < 2 && left >= 0; ++lap) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      const toolkit::Vec2 a = path[i - 1];
      const toolkit::Vec2 b = path[i];
      const float len = distance(a, b);
      // Repeated points have no length, and dividing by it below would fail.
      if (len <= 0) continue;
      float t0 = 0;
      if (!started) {
        if (at > len) {
          at -= len;
          continue;
        }
        t0 = at / len;
        out.push_back(lerp(a, b, t0));
        started = true;
      }
      const float rest = len * (1.0F - t0);
      // The stretch ends on this piece. `left` is a distance, so it is divided by the piece's
      // length before being added to t0.
      if (left <= rest) {
        out.push_back(lerp(a, b, t0 + left / len));
        return out;
      }
      left -= rest;
      out.push_back(b);
    }
  }
  return out;
}

namespace {
bool same_state(const EngineState& a, const EngineState& b) {
  // Comparing the alternatives first is what lets the std::get calls below succeed.
  if (a.index() != b.index()) return false;
  return std::visit(base::overloaded{
                        [&](const engine_state::Absent& x) {
                          const auto& y = std::get<engine_state::Absent>(b);
                          return x.reason == y.reason && x.path_problem == y.path_problem;
                        },
                        [&](const engine_state::Starting& x) {
                          return x.stage == std::get<engine_state::Starting>(b).stage;
                        },
                        [](const engine_state::Ready&) { return true; },
                        [](const engine_state::NotAnswering&) { return true; },
                        [&](const engine_state::Restarting& x) {
                          return x.reason == std::get<engine_state::Restarting>(b).reason;
                        },
                        [&](const engine_state::Failed& x) {
                          return x.message == std::get<engine_state::Failed>(b).message;
                        },
                    },
                    a);
}
}  // namespace

// True on the first call and whenever the state differs from the one remembered. The contents
// count as well, so a second failure with a new message is a change, while the same state seen
// frame after frame is not.
bool PopoverTracker::changed(const EngineState& state) {
  const bool differs = !last_ || !same_state(*last_, state);
  if (differs) last_ = state;
  return differs;
}

// Tells whether an engine that owes an answer has printed nothing for `spell`. A new identity,
// another line count or the start of waiting restarts the clock and answers false, even for a
// spell of zero. With a spell of 10 s, a count of 5 at 0 s and still 5 at 10 s is silent; a 6 at
// 11 s starts over. The identity is only compared, never followed.
bool SilenceWatch::silent(const void* identity, std::uint64_t lines, bool waiting,
                          Clock::time_point now, std::chrono::milliseconds spell) {
  if (!waiting || identity != identity_ || !since_ || lines != lines_) {
    identity_ = identity;
    lines_ = lines;
    if (waiting) {
      since_ = now;
    } else {
      since_.reset();
    }
    return false;
  }
  return now - *since_ >= spell;
}

// None while nothing is being waited for, and zero once the spell is over.
std::optional<std::chrono::milliseconds> SilenceWatch::until_silent(
    Clock::time_point now, std::chrono::milliseconds spell) const {
  if (!since_) return std::nullopt;
  // Rounded up, so a wake-up after this time does not come too early: 2.3 ms left becomes 3, where
  // 2 would find silent still false.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*since_ + spell - now);
  return std::max(left, std::chrono::milliseconds(0));
}

bool opens_popover(const EngineState& state, bool installing) {
  // With no engine at all the First Run prompt, or after it the indicator, says so; the popover
  // opens by itself only for a path the user gave that is wrong.
  if (const auto* absent = std::get_if<engine_state::Absent>(&state))
    return absent->path_problem && !installing;
  // The states named here are ones that banner_text has a message for; Starting and Ready leave
  // the popover closed.
  return std::holds_alternative<engine_state::Restarting>(state) ||
         std::holds_alternative<engine_state::Failed>(state) ||
         std::holds_alternative<engine_state::NotAnswering>(state);
}

}  // namespace tavro::ui::status
