#pragma once
// help/figures_engine.h: the sample material of the engine chapter's figures that the pages'
// search reads too: the three builds of the builds figure, the install story's captions and box
// headings, the four options the options figure shows, the failed engine's message and the
// version the update strip offers. No toolkit; every text is the interface language's.
//
//   for (const auto& row : engine::backend_card_mock()) ...   // CUDA, OpenCL, Eigen AVX2
//   engine::offered_version("0.6.2")                          // "0.7.0"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::help::examples::engine {

// The one KataGo version the chapter's samples run (the builds, the install, the logs and the
// failed start); the update strip offers the build after it.
inline constexpr std::string_view SAMPLE_KATAGO_VERSION = "1.18.2";
inline constexpr std::string_view SAMPLE_UPDATE_VERSION = "1.18.3";
// The model the install story downloads (and the log loads).
inline constexpr std::string_view SAMPLE_MODEL = "kata1-b18c384nbt-s9996604416-d4316597426";
// The graphics card of the sample computer, and the one of the failed start.
inline constexpr std::string_view SAMPLE_DEVICE = "NVIDIA GeForce RTX 3060";
inline constexpr std::string_view FAILED_DEVICE = "NVIDIA GeForce GTX 1050";

// One build of the builds figure.
struct SampleBuildRow {
  std::string name;
  std::string description;
  std::string version;  // "KataGo 1.18.2 build 3"
  std::string status;   // "Downloaded", or the download's size
  std::optional<std::string> note;
  bool downloaded = false;
  bool operator==(const SampleBuildRow&) const = default;
};
// CUDA (downloaded, recommended for the sample card), OpenCL (46.0 MB to download) and Eigen
// AVX2 (downloaded), built from the messages in force.
std::vector<SampleBuildRow> backend_card_mock();
// "KataGo 1.18.2 build N".
std::string build_label(std::uint32_t build);
// Each row's name, description, version line, status and note (when it has one), in order.
std::vector<std::string> build_row_texts();

// The install story's five step captions.
std::vector<std::string> install_captions();
// The sample engine's name, "KataGo 1.18.2 (cuda)".
std::string install_engine_name();
// The heading of a download ("download") or an install step: the sample model's when `model`,
// else the engine named `engine`.
std::string install_heading(std::string_view engine, std::string_view stage, bool model);

// The options the options figure shows, in its order.
inline constexpr std::array<std::string_view, 4> OPTION_KEYS{
    "nnCacheSizePowerOfTwo", "cpuctExploration", "conservativePass", "maxVisits"};
// For each option: its name, its key and its summary.
std::vector<std::string> option_texts();

// The failed start: why the engine stopped, and the popover's message of it.
inline constexpr std::string_view FAILED_REASON = "engine died (exit status: 1)";
std::string failed_message();
// KataGo's last lines of the failed start, oldest first.
std::vector<std::string> failed_output();

// The version the update strip offers while the program is `running`: the next minor release
// ("0.7.0" for "0.6.2"), or `running` itself when it is no version of three numbers.
std::string offered_version(std::string_view running);

// The texts the search finds the chapter's figure by (figure 0 for numbers above 6).
std::vector<std::string> captions(std::uint8_t number);

}  // namespace tavro::help::examples::engine
