/*
 * Turns the state of contributing into interface-language text. status_text picks one line from
 * the flags and the run status, using the two number helpers for the download percentage and the
 * rate. failure_text covers a failed start or a failed run and gives none when there is neither.
 */
#include "contribute/texts.h"

#include <cmath>
#include <limits>

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::contribute {

std::uint64_t download_percent(std::uint64_t received, std::uint64_t total) {
  if (total == 0) return 0;
  constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();
  // 50 of 200 gives 5000 / 200 = 25. Above MAX / 100 the multiplication would wrap around, so the
  // product is held at MAX and the quotient comes out too small instead of arbitrary.
  const std::uint64_t product = received > MAX / 100 ? MAX : received * 100;
  return product / total;
}

std::uint64_t rounded_rate(double rate) {
  // Written as a negated comparison so that NaN, which compares false with everything, gives 0 as
  // well.
  if (!(rate > 0)) return 0;
  const double r = std::round(rate);
  // As a double this constant is 2^64, the first value that no longer fits; converting it or
  // anything larger to the integer type would be undefined.
  if (r >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(r);
}

std::string status_text(const StatusView& v) {
  // The order is a ranking: paused hides waiting for idle, and both hide the run status, which may
  // still say that games are being played.
  if (v.paused) return i18n::tr("training-status-paused");
  if (v.waiting_for_idle) return i18n::tr("training-status-waiting-idle");
  return std::visit(
      base::overloaded{
          [](const run_status::Starting& s) {
            switch (s.stage) {
              case ContributeStage::Connecting:
                return i18n::tr("training-status-connecting");
              case ContributeStage::CheckingGpu:
                return i18n::tr("training-status-checking");
              case ContributeStage::TestingModel:
                return i18n::tr("training-status-testing");
              case ContributeStage::Stopping:
                return i18n::tr("training-status-stopping");
            }
            // Reached only for a value outside the enumerators; the switch has no default, so the
            // function needs a return here.
            return i18n::tr("training-status-connecting");
          },
          [](const run_status::Downloading& d) {
            const auto percent = download_percent(d.received, d.total);
            return i18n::tr("training-status-downloading",
                            {{"network", d.model}, {"percent", percent}});
          },
          [&v](const run_status::Playing&) {
            std::string out = i18n::tr("training-status-playing", {{"games", v.games_playing}});
            // The rate part is left out until a rate is known, while the upload count is shown
            // even at 0.
            if (v.rate)
              out.append(" · ").append(
                  i18n::tr("training-rate", {{"rate", rounded_rate(*v.rate)}}));
            out.append(" · ").append(i18n::tr("training-uploaded", {{"count", v.uploaded}}));
            return out;
          },
          [](const run_status::Stopping&) { return i18n::tr("training-status-stopping"); },
          [](const run_status::Stopped&) { return i18n::tr("training-status-stopped"); },
          [](const run_status::Failed&) { return i18n::tr("training-status-stopped"); },
      },
      v.status);
}

std::optional<std::string> failure_text(const RunStatus& status,
                                        const std::optional<StartError>& start_error,
                                        bool retry_pending) {
  // A start error outranks the run status and returns at once, so the retry note below is added
  // only to the text of a failed run.
  if (start_error) {
    return std::visit(
        base::overloaded{
            [](const start_error::NoLogin&) { return i18n::tr("training-no-login"); },
            [](const start_error::NoEngine&) { return i18n::tr("training-no-engine"); },
            [](const start_error::Io& io) {
              return i18n::tr("training-io", {{"message", io.message}});
            },
        },
        *start_error);
  }
  const auto* failed = std::get_if<run_status::Failed>(&status);
  if (!failed) return std::nullopt;
  std::string text = std::visit(
      base::overloaded{
          [](const run_failure::Exited& e) {
            // Without an exit code the process counts as killed, so the text names no number.
            return e.code ? i18n::tr("training-failed-exit", {{"code", *e.code}})
                          : i18n::tr("training-failed-killed");
          },
          [](const run_failure::Refused& r) {
            return std::visit(
                base::overloaded{
                    [](const refusal::Unsupported&) {
                      return i18n::tr("training-failed-unsupported");
                    },
                    [](const refusal::Email&) { return i18n::tr("training-failed-email"); },
                    [](const refusal::Login&) { return i18n::tr("training-failed-login"); },
                    [](const refusal::Server& s) {
                      return i18n::tr("training-failed-server",
                                      {{"status", s.status}, {"detail", s.detail}});
                    },
                    [](const refusal::Other& o) {
                      return i18n::tr("training-failed-other", {{"message", o.message}});
                    },
                },
                r.refusal);
          },
      },
      failed->failure);
  if (retry_pending) text.append(" ").append(i18n::tr("training-retrying"));
  return text;
}

}  // namespace tavro::contribute
