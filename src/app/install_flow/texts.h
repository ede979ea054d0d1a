#pragma once
// app/install_flow/texts.h: what the First Run prompt and the install overlay show and answer,
// without drawing: the plan's texts, the overlay's heading, progress and failure lines, the
// four seconds a finished install stays, and the one outcome a frame of each window gives.
//
//   install_flow::progress_text(downloading);          // "41 MB of 97 MB — 6.2 MB/s"
//   install_flow::first_run_outcome(clicks, closed);   // closing is Not now
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/install_flow/install_flow.h"
#include "provision/gpus.h"

namespace tavro::app::install_flow {

// ---- The plan ---------------------------------------------------------------------------------
// "both", "engine" (also for neither) or "model".
std::string_view plan_has(const InstallPlan& plan);
// "KataGo { version } ({ backend })".
std::string engine_name(const provision::EngineAsset& build);
// The bytes the plan downloads: the engine's download size and the model's size.
std::uint64_t plan_bytes(const InstallPlan& plan,
                         const std::map<std::string, std::uint64_t>& download_sizes);
// The plan's licences need a tick; the tick belongs to one build.
struct LicenceAcceptance {
  std::optional<std::string> build;
  bool accepted = false;
  bool operator==(const LicenceAcceptance&) const = default;
};
// The stored record when it is for this build, else a fresh unticked one.
LicenceAcceptance licence_state(const std::optional<LicenceAcceptance>& stored,
                                const std::optional<std::string>& build);

// ---- The First Run prompt ---------------------------------------------------------------------
// OwnKataGo: Choose… for a user who has KataGo already, at the field for its program.
enum class FirstRunOutcome : std::uint8_t {
  Download,
  Choose,
  NotNow,
  TryAgain,
  CheckAgain,
  OwnKataGo
};
struct FirstRunClicks {
  bool check_again = false, download = false, choose = false, not_now = false, try_again = false,
       own_katago = false;
};
struct FirstRunAnswer {
  FirstRunOutcome outcome = FirstRunOutcome::NotNow;
  bool licences_accepted = false;
  bool metered_confirmed = false;
  bool operator==(const FirstRunAnswer&) const = default;
};
// Later rules override earlier ones: Check again, Try again, Download, Choose…, Use my own
// KataGo…, Not now; a window
// closed by its frame with nothing else is Not now.
std::optional<FirstRunAnswer> first_run_outcome(const FirstRunClicks& clicks, bool closed,
                                                bool licences_accepted, MeteredAnswer metered);

// ---- The install overlay ----------------------------------------------------------------------
enum class OverlayOutcome : std::uint8_t { Retry, RetryConfirmed, Cancel, Details, Dismiss };
inline constexpr double READY_SECONDS = 4.0;
// A Ready stage first drawn now starts its four seconds; the seconds left (≤ 0: put it away).
double ready_remaining(InstallFlow& flow, double now);
// "Downloading the engine: KataGo 1.16.0 (CUDA)", "Installing the model", …
std::string heading(bool installing, AssetKind asset, const InstallPlan& plan);
// "41 MB of 97 MB — 6.2 MB/s", or without a total "41 MB — 6.2 MB/s".
std::string progress_text(const stage::Downloading& d);
// The bar's fraction: received ÷ total when the total is known and not 0, else 0.
float progress_fraction(const stage::Downloading& d);
std::string failed_text(const stage::Failed& f);
std::string ready_text(const InstallPlan& plan);
// The plan came with the program (every part it brings is a file:// address).
bool from_bundle(const InstallPlan& plan);
// The message of a refusal ("wizard-refused-busy", …) and its text in the interface language.
std::string_view refusal_id(InstallRefusal r);
std::string refusal_message(InstallRefusal r);
// The rate as whole bytes per second: towards zero, below 0 gives 0, beyond the range the most.
std::uint64_t whole_rate(double rate);

}  // namespace tavro::app::install_flow
