#pragma once
// app/engine_setup/build_rows.h: the Engine tab's choice of build without drawing: which option is
// chosen, one row per runnable catalogue build and per installed build the catalogue does not
// list, the builds that won't run here with what they need, and what a click on a row asks for.
// The Model tab's Download guard lives here too.
//
//   auto rows = engine_setup::catalogue_rows(inputs);      // best first
//   auto click = engine_setup::row_click(rows[0], inputs); // Use, Install or open the block
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/engine_setup/ranking.h"
#include "provision/catalogue.h"
#include "provision/records.h"
#include "settings/settings.h"

namespace tavro::app::engine_setup {

// The build stored as the back-end choice when a build other than the recommended one is chosen.
settings::BackendChoice backend_choice_for(provision::Backend backend);
// The back end a choice of the settings maps to; none for automatic.
std::optional<provision::Backend> backend_for_choice(settings::BackendChoice choice);
// What the back end is good for; none for an unknown one.
std::optional<std::string> backend_description(provision::Backend backend);
// "KataGo 1.16.0 build 3".
std::string build_label(std::string_view version, std::uint32_t build);
// One text per requirement ("a CPU with AVX2", …).
std::string requirement_text(const provision::Requirement& r);
// "Needs a CPU with AVX2 and …".
std::string needs_text(std::span<const provision::Requirement> unmet);

// The first installed engine whose executable is `path`, compared component by component.
const provision::InstalledEngine* installed_by_executable(
    std::span<const provision::InstalledEngine> engines, const std::filesystem::path& path);

// The status line's words for the installed build that runs `program`: its back end's title,
// followed by "on <card>" when the catalogue on offer lists the build (runnable here or not) and
// it would run on a graphics card of this computer; none when no installed build has that
// program.
std::optional<std::string> running_build_text(std::span<const provision::InstalledEngine> engines,
                                              const std::filesystem::path& program,
                                              std::span<const RankedBuild> ranked,
                                              const provision::Machine* machine);

// What one frame of the Engine tab's choice section is drawn from.
struct BuildInputs {
  std::span<const RankedBuild> ranked;  // empty while no catalogue or device report is at hand
  std::span<const provision::InstalledEngine> installed;
  const provision::Machine* machine = nullptr;  // none: no device report yet
  std::optional<std::filesystem::path> executable_setting;
  settings::BackendChoice backend = settings::BackendChoice::Auto;
  std::optional<std::filesystem::path> executable_in_use;
  bool resolved = false;         // the pair in use has been settled
  bool install_running = false;  // downloading, installing or testing
  bool install_from_tab = false;
  std::optional<std::string> installing_id;  // the build the running plan brings
  bool probe_pending = false;
  bool metered = false;
  std::optional<std::string> expanded;  // the build whose confirmation block is open
  const std::map<std::string, std::uint64_t>* sizes = nullptr;
  std::optional<provision::ModelAsset> plan_model;  // the model a build's plan brings
};

// The parts of a build row, numbered as the manual's figure of the builds numbers them.
enum class RowPart : std::uint8_t {
  Backend = 1,  // the title
  Device,       // the device note
  Description,
  Version,
  Status,  // the download size, or Downloaded
  InUse,
  Remove,
};
inline constexpr std::array<RowPart, 7> ROW_PARTS{
    RowPart::Backend, RowPart::Device, RowPart::Description, RowPart::Version,
    RowPart::Status,  RowPart::InUse,  RowPart::Remove};

struct OptionRow {
  std::string id;
  provision::Backend backend = provision::Backend::Unknown;
  std::string title;
  std::optional<std::string> description;
  std::optional<std::string> device_note;
  std::optional<std::string> version;
  std::optional<std::string> status;
  std::optional<std::filesystem::path> executable;  // downloaded: the installed executable
  bool recommended = false;
  bool chosen = false;
  bool in_use = false;
  bool enabled = false;
  bool removable = false;
  bool installing = false;
  bool offer_download = false;
  bool off_catalogue = false;
  bool operator==(const OptionRow&) const = default;
};

// The chosen option: a build id, My own KataGo, or nothing.
struct OwnKataGo {
  bool operator==(const OwnKataGo&) const = default;
};
using ChosenOption = std::variant<std::monostate, std::string, OwnKataGo>;
ChosenOption chosen_option(const BuildInputs& in);

// The runnable ranked builds, in ranked order.
std::vector<OptionRow> catalogue_rows(const BuildInputs& in);
// Installed engines the ranked list does not name, in the installed list's order.
std::vector<OptionRow> off_catalogue_rows(const BuildInputs& in);

struct IneligibleRow {
  std::string id;
  std::string title;
  std::string label;
  std::string needs;
  bool removable = false;  // downloaded earlier
  bool operator==(const IneligibleRow&) const = default;
};
std::vector<IneligibleRow> ineligible_rows(const BuildInputs& in);

// What a click on a row's title or Download asks for.
namespace click {
struct Nothing {
  bool operator==(const Nothing&) const = default;
};
struct Use {
  std::filesystem::path executable;
  settings::BackendChoice backend = settings::BackendChoice::Auto;
  bool operator==(const Use&) const = default;
};
struct Install {
  InstallPlan plan;
  bool operator==(const Install&) const = default;
};
struct Confirm {
  std::string id;
  bool operator==(const Confirm&) const = default;
};
}  // namespace click
using RowClick = std::variant<click::Nothing, click::Use, click::Install, click::Confirm>;

// The plan a build's row installs: the build and the model of `in.plan_model`.
InstallPlan plan_for_build(const provision::EngineAsset& build, const BuildInputs& in);
RowClick row_click(const OptionRow& row, const BuildInputs& in);

// The Model tab's Download button: enabled, or the message of why not.
struct DownloadGuard {
  bool enabled = false;
  std::string_view reason;  // a message id; empty when enabled
  bool operator==(const DownloadGuard&) const = default;
};
DownloadGuard model_download_guard(bool install_running, bool engine_in_use, bool probe_pending);

}  // namespace tavro::app::engine_setup
