#pragma once
// Start-up decisions for the engine: installing the engine and model shipped beside the program
// when none can be found, and the description of where the engine in use comes from.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/analysis/failure_report.h"
#include "app/engine_setup/ranking.h"
#include "provision/bundle.h"
#include "provision/records.h"
#include "provision/signature.h"

namespace tavro::app::analysis {

using engine_setup::InstallPlan;

// Why the setup state refused to start an install.
enum class InstallRefusal : std::uint8_t {
  Busy = 0,
  EmptyPlan = 1,
  LicenceNotAccepted = 2,
  MeteredNotConfirmed = 3,
  NoActivePair = 4
};
std::string_view refusal_text(InstallRefusal r);

// The install from the shipped folder under way; the result handler tries the remaining builds.
struct BundleAttempt {
  std::string katago_tag;
  std::vector<provision::EngineAsset> remaining;  // best first
  std::string_view channel;                       // "beta" or "stable"
  bool engine_wanted = false;
};

enum class InstallOriginKind { Bundle, Offer };
struct InstallOrigin {
  std::uint64_t job = 0;
  InstallOriginKind origin = InstallOriginKind::Bundle;
};

// What the start-up decision reads and changes of the App's state.
struct StartupState {
  std::optional<std::string> bundle_tried;         // UpdateSection.bundle_tried
  bool channel_beta = false;                       // EngineSection.channel
  std::optional<provision::MachineFacts> machine;  // absent until device detection has run
  std::optional<BundleAttempt> attempt;
  std::optional<InstallOrigin> install_origin;
};

// What the start-up decision asks of the App.
class StartupServices {
 public:
  virtual ~StartupServices() = default;
  // engine_setup::start_install with the plan and the engine in use; the refusal or started.
  virtual std::expected<void, InstallRefusal> start_install(const InstallPlan& plan,
                                                            bool licences_accepted,
                                                            bool metered_confirmed) = 0;
  // The setup state's job counter now.
  virtual std::uint64_t setup_job() const = 0;
  virtual void send_engine_failure(EngineFailure failure) = 0;
};

// The shipped builds that can run here, best first.
std::vector<provision::EngineAsset> bundle_candidates(const provision::LoadedBundle& bundle,
                                                      const provision::MachineFacts& machine);

// Installs the shipped engine build and model when they are needed and the bundle has not been
// acted on before. True only when an install was started. `keys` are the release keys the
// shipped catalogues must be signed with. A build whose components carry a vendor licence is not
// accepted on the user's behalf: the install is started with the licences unaccepted, so the
// setup state waits for the user.
bool resolve_engine_at_start(StartupState& state, StartupServices& services,
                             const std::filesystem::path& shipped, bool engine_needed,
                             bool model_needed,
                             std::span<const provision::manifest::PublicKey> keys);

// The backend names by code: "cuda", "tensorrt", ..., "unknown".
std::string_view backend_text(provision::Backend b);

// Where the engine in use comes from, for the status and the crash reports.
EngineDescription engine_source(bool channel_beta, bool backend_pinned,
                                const std::optional<std::filesystem::path>& executable_in_use,
                                bool settings_name_executable,
                                std::span<const provision::InstalledEngine> installed,
                                const std::optional<std::filesystem::path>& model_in_use,
                                std::optional<std::string> version);

// Paths equal byte for byte or component by component ("/a//b" and "/a/b").
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tavro::app::analysis
