#pragma once
// services/update_flow.h: what the App does with the update check's answer, the self-update's
// reports and the update strips' buttons, written over explicit state so the App only holds it.
//
//   updates::handle_update_check(state, settings.update, notices, check, inputs, engine_offers);
//   auto row = updates::release_row(state.self_update, *state.app_offer, "0.6.2");
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "notices/notices.h"
#include "services/release.h"
#include "services/self_update.h"
#include "services/update_check.h"
#include "settings/settings.h"

namespace tavro::services::updates {

namespace self_update_phase {
struct Idle {};
struct Downloading {
  std::optional<std::uint64_t> total;
  std::uint64_t received = 0;
};
struct Staged {
  self_update::Staged staged;
};
struct Failed {
  self_update::FlowError error;
};
}  // namespace self_update_phase
using SelfUpdateState = std::variant<self_update_phase::Idle, self_update_phase::Downloading,
                                     self_update_phase::Staged, self_update_phase::Failed>;

struct AppUpdateState {
  bool check_requested = false;  // set by Check for Updates…, taken by the next answer
  bool engine_offer = false;     // an engine or model offer is shown
  std::optional<AppUpdateOffer> app_offer;
  SelfUpdateState self_update = self_update_phase::Idle{};
  bool relaunch_after_exit = false;
  bool quit_requested = false;
};

struct CheckInputs {
  std::string running_version;
  Machine machine;
  std::optional<InstallFacts> install;  // only when the install folder may be written
  bool setup_known = true;              // the engine set-up's facts about this computer are known
  std::uint64_t now = 0;                // seconds since 1970
};

// The install facts of this copy, when it can replace itself and its folder may be written.
std::optional<InstallFacts> install_facts(const self_update::InstallEnv& env);

// The answer of a check. `engine_offers` works out the engine and model offer from the catalogues
// and returns whether one is pending; it runs when either catalogue is present.
void handle_update_check(AppUpdateState& state, settings::UpdateSection& section,
                         notices::Notices& notices, const UpdateCheck& check,
                         const CheckInputs& inputs,
                         const std::function<bool(const UpdateCheck&)>& engine_offers);

void handle_progress(AppUpdateState& state, const self_update::Progress& progress);
void handle_done(AppUpdateState& state,
                 std::expected<self_update::Staged, self_update::FlowError> result);

// Buttons of the release row.
void press_update_and_restart(AppUpdateState& state);  // then start the flow with the offer
void press_restart_now(AppUpdateState& state);
void press_ignore_version(AppUpdateState& state, settings::UpdateSection& section);
void press_dismiss_release(AppUpdateState& state);

// At exit: takes the state out (leaving Idle) and installs a staged release.
void apply_at_exit(AppUpdateState& state, std::span<const std::string> relaunch_arguments);

// "--new-instance" followed by the process's own arguments without the program name.
std::vector<std::string> relaunch_arguments(std::span<const std::string> argv);

// ---- the texts of the strips ----

struct Text {
  std::string id;
  std::vector<std::pair<std::string, std::string>> args;
  bool operator==(const Text&) const = default;
};

enum class Button : std::uint8_t {
  UpdateAndRestart,
  Download,
  IgnoreVersion,
  Dismiss,
  RestartNow,
  Install,
  IgnoreBuild
};

struct Row {
  bool spinner = false;
  std::vector<Text> labels;
  std::vector<Button> buttons;
  bool operator==(const Row&) const = default;
};

// "Downloading… 75%": received × 100 / total, rounded down; none without a known, non-zero total.
std::optional<std::uint64_t> percent(const self_update_phase::Downloading& d);

Row release_row(const SelfUpdateState& state, const AppUpdateOffer& offer,
                std::string_view running);

struct EngineBuildOffer {
  std::string id;
  std::string version;
  std::uint32_t build = 0;
  std::string backend_manifest_name;  // "cuda"
  std::string backend_product_name;   // "CUDA"
  std::string size_text;              // already formatted
};
struct EngineOfferView {
  std::optional<EngineBuildOffer> build;
  std::optional<std::string> device;
  std::optional<std::string> model_id;
};
// The faster-engine line (when offered for a GPU) and the items of "An update is available".
Row engine_row(const EngineOfferView& offer, bool install_requested);

}  // namespace tavro::services::updates
