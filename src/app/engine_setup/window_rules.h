#pragma once
// app/engine_setup/window_rules.h: the rules of the Engine & Model window that need no drawing:
// its default width, its tabs, the own-KataGo path field's effect on the settings, the memory
// slider's steps, the names of the back ends, the one action a frame hands back, and the Model
// tab's rows.
//
//   float w = engine_setup::default_width(8, 10);                   // 878
//   engine_setup::apply_own_path(engine, before, typed);            // executable, automatic
//   auto mb = engine_setup::cache_mb_from_slider(3.1);              // 3072
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "provision/catalogue.h"
#include "provision/records.h"
#include "settings/settings.h"

namespace tavro::app::engine_setup {

// ---- The window ---------------------------------------------------------------------------------
enum class Tab : std::uint8_t { Engine = 0, Model = 1, Logs = 2, Advanced = 3, Training = 4 };
inline constexpr std::uint8_t SHOWN_TABS = 5;
// The tab strip's messages, in order.
inline constexpr std::string_view TAB_MESSAGES[SHOWN_TABS] = {
    "wizard-tab-engine", "wizard-tab-model", "wizard-tab-logs", "wizard-tab-advanced",
    "training-tab"};

// 788 + 10 × the horizontal item spacing + the scroll bar's width, in points.
float default_width(float item_spacing_x, float scrollbar_size);
// The tab shown: anything past Training shows Engine.
std::uint8_t shown_tab(std::uint8_t stored);

// ---- What a frame of the window hands back ------------------------------------------------------
namespace action {
struct PickExecutable {
  bool operator==(const PickExecutable&) const = default;
};
struct PickModel {
  bool operator==(const PickModel&) const = default;
};
// Run this model now (the executable and back end are left as they are).
struct UseModel {
  std::filesystem::path model;
  bool operator==(const UseModel&) const = default;
};
// Restart the engine so that changed settings (the cache size) take effect.
struct Apply {
  bool operator==(const Apply&) const = default;
};
struct ShowLogs {
  bool operator==(const ShowLogs&) const = default;
};
// Download and test a build or a model (the set-up job).
struct Install {
  std::optional<provision::EngineAsset> engine;
  std::optional<provision::ModelAsset> model;
  bool licences_accepted = false;
  bool metered_confirmed = false;
  bool from_model_tab = false;
  bool operator==(const Install&) const = default;
};
// Delete a downloaded build or model by its id.
struct Remove {
  bool model = false;
  std::string id;
  bool operator==(const Remove&) const = default;
};
// Run this executable (the model left as it is) with this back-end choice.
struct UseBuild {
  std::filesystem::path executable;
  settings::BackendChoice backend = settings::BackendChoice::Auto;
  bool operator==(const UseBuild&) const = default;
};
struct SetChannel {
  settings::Channel channel = settings::Channel::Stable;
  bool operator==(const SetChannel&) const = default;
};
struct RetryCatalog {
  bool operator==(const RetryCatalog&) const = default;
};
// The own-KataGo field's path, handed over when the field is left, Enter is pressed or Clear is
// pressed (none: discover automatically).
struct UseOwnPath {
  std::optional<std::filesystem::path> path;
  bool operator==(const UseOwnPath&) const = default;
};
// Start the engine again with the settings chosen (the engine in use is not the one chosen).
struct Restart {
  bool operator==(const Restart&) const = default;
};
}  // namespace action
using SetupAction =
    std::variant<action::PickExecutable, action::PickModel, action::UseModel, action::Apply,
                 action::ShowLogs, action::Install, action::Remove, action::UseBuild,
                 action::SetChannel, action::RetryCatalog, action::UseOwnPath, action::Restart>;

// The frame's one action: the first one offered wins, later ones are dropped.
class ActionSlot {
 public:
  void offer(SetupAction a) {
    if (!action_) action_ = std::move(a);
  }
  [[nodiscard]] const std::optional<SetupAction>& get() const { return action_; }
  std::optional<SetupAction> take() { return std::exchange(action_, std::nullopt); }

 private:
  std::optional<SetupAction> action_;
};

// ---- The own-KataGo path field ------------------------------------------------------------------
// The field's text as a path: empty or only white space is no path; any other text exactly as
// typed.
std::optional<std::filesystem::path> path_from_field(std::string_view text);
// A path the field hands over (on leaving it, Enter or Clear): a path other than the one in use
// becomes the executable with the back end automatic; an empty field drops the own program when
// it was the one in use, so that one is discovered. True when the executable changed (the engine
// is then started again with it).
bool apply_own_path(settings::EngineSection& engine, std::optional<std::filesystem::path> before,
                    std::optional<std::filesystem::path> after);

// ---- Memory -------------------------------------------------------------------------------------
// The setting a slider value in gigabytes stores: whole quarter gigabytes, in MiB (3.1 → 3072);
// negative gives 0, beyond the 64-bit range saturates.
std::uint64_t cache_mb_from_slider(double gigabytes);

// ---- Names --------------------------------------------------------------------------------------
// The translated name of a back-end choice ("Automatic", "CUDA (NVIDIA GPU)", …).
std::string backend_choice_label(settings::BackendChoice choice);
// A build's title by its back end ("TensorRT" is not translated; an unknown one is "Unknown
// build").
std::string build_title(provision::Backend backend);

// ---- The Model tab's rows -----------------------------------------------------------------------
struct ModelRow {
  std::string name;  // the catalogue id, the installed id or the file's name
  std::optional<std::filesystem::path> file;  // none: not on this computer yet
  std::optional<double> elo;
  // Bytes: the catalogue's, else the file's on this computer; 0 when unknown.
  std::uint64_t size = 0;
  std::string upload_time;
  // The network, from the name, else from the model file's header ("b6c96"); empty when unknown.
  std::string architecture;
  // Searches this many times as fast as the recommended model (from blocks × channels²).
  std::optional<double> speed;
  std::optional<std::string> min_katago;  // the catalogue's minimum KataGo version
  std::string notes;                      // the catalogue's notes, for the search
  bool recommended = false;
  bool in_use = false;
  bool added = false;  // a file of the user's own
  bool best_of_architecture = false;
  bool operator==(const ModelRow&) const = default;
};

// Whether a row is kept by the search: an empty (or all-space) search keeps every row; otherwise
// the name or the catalogue's notes contain it, case ignored.
bool matches_search(const ModelRow& row, std::string_view search);

struct ModelSources {
  std::span<const provision::ModelAsset> catalogue;
  std::span<const provision::InstalledModel> installed;
  std::span<const std::filesystem::path> added;
  std::optional<std::filesystem::path> in_use;
};

// The network's architecture from a model name ("kata1-b18c384nbt-s…" → "b18c384nbt"); empty
// when the name has none.
std::string architecture_of(std::string_view name);
// One row per model: the catalogue's (with the installed file when it is on this computer), then
// installed models the catalogue does not list, then added files not listed before. Sorted: higher
// Elo first (none last), then newer upload, then name. The best of each architecture is marked.
std::vector<ModelRow> model_rows(const ModelSources& sources);

// The Model tab's rows, rebuilt only when what they are made of changed.
class ModelRowCache {
 public:
  const std::vector<ModelRow>& rows(const ModelSources& sources);
  [[nodiscard]] std::uint64_t rebuilds() const { return rebuilds_; }

 private:
  std::uint64_t key_ = 0;
  bool valid_ = false;
  std::uint64_t rebuilds_ = 0;
  std::vector<ModelRow> rows_;
};

}  // namespace tavro::app::engine_setup
