/*
 * Feeds a fixed sample computer, catalogue and set of installed engines through the same ranking
 * and row builder as real data, so the figure's rows follow the same rules. The samples are built
 * once, on first use, and stay unchanged. The rows are made anew at each call, so they take up the
 * current language and pick. A click only stores an index, build_rows applies it, and marked_row
 * searches the finished rows.
 */
#include "app/engine_setup/build_figure.h"

#include <algorithm>
#include <string>

#include "app/engine_setup/ranking.h"
#include "i18n/localizer.h"

namespace tavro::app::engine_setup::figure {

namespace {
using provision::Backend;

provision::EngineAsset build(std::string id, Backend backend, std::int32_t priority,
                             std::uint64_t size, std::vector<provision::Requirement> needs) {
  provision::EngineAsset b;
  b.id = std::move(id);
  b.version = "1.18.2";
  b.build = 1;
  b.backend = backend;
  b.os = "linux";
  b.arch = "x64";
  b.size = size;
  b.priority = priority;
  b.requires_ = std::move(needs);
  return b;
}

provision::Requirement nvidia(std::string capability, std::string driver) {
  return provision::Requirement{
      provision::Requirement::Nvidia{std::move(capability), std::move(driver)}};
}

// The id is copied as it is because catalogue_rows finds a downloaded build by id.
provision::InstalledEngine installed(const provision::EngineAsset& b) {
  provision::InstalledEngine e;
  e.id = b.id;
  e.version = b.version;
  e.build = b.build;
  e.priority = b.priority;
  e.backend = b.backend;
  e.requires_ = b.requires_;
  // The path contains the id, so each sample engine has its own. The engine in use is recognised
  // by comparing this path.
  e.executable = "/figure/engines/" + b.id + "/katago";
  e.verified = true;
  return e;
}
}  // namespace

const provision::Machine& sample_machine() {
  static const provision::Machine MACHINE = [] {
    provision::Machine m;
    provision::Device card;
    card.name = "NVIDIA GeForce RTX 3060";
    card.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Nvidia};
    card.integrated = false;
    // 12 GiB, that is 12,884,901,888 bytes. The ULL suffix matters, since the value does not fit
    // in a 32-bit int.
    card.memory = 12ULL << 30;
    // Capability 8.6 and driver 550.54 lie above what both NVIDIA sample builds ask for (6.1 with
    // 520.00, 7.5 with 535.00). Lowering either can move a build out of the rows.
    card.nvidia = std::make_pair(8U, 6U);
    card.ordinals.nvml = 0;
    m.gpus.devices = {card};
    m.gpus.nvidia = provision::NvidiaGpus{"550.54", {{8U, 6U}}};
    m.gpus.cpu = "AMD Ryzen 7 5800X";
    m.avx2 = true;
    m.os = 0;
    m.arm64 = false;
    return m;
  }();
  return MACHINE;
}

std::span<const provision::EngineAsset> sample_builds() {
  static const std::vector<provision::EngineAsset> BUILDS = [] {
    std::vector<provision::EngineAsset> v;
    v.push_back(build("katago-1.18.2-opencl-linux-x64", Backend::Opencl, 20, 46'000'000, {}));
    v.push_back(build("katago-1.18.2-cuda-linux-x64", Backend::Cuda, 30, 182'000'000,
                      {nvidia("6.1", "520.00")}));
    // Marks the build pushed last, so this line must stay directly after the CUDA entry.
    v.back().recommended = true;
    v.push_back(build("katago-1.18.2-eigenavx2-linux-x64", Backend::Eigenavx2, 10, 41'000'000,
                      {provision::Requirement{provision::Requirement::Avx2{}}}));
    v.push_back(build("katago-1.18.2-tensorrt-linux-x64", Backend::Tensorrt, 25, 612'000'000,
                      {nvidia("7.5", "535.00")}));
    return v;
  }();
  return BUILDS;
}

std::span<const provision::InstalledEngine> sample_installed() {
  static const std::vector<provision::InstalledEngine> INSTALLED = [] {
    const auto builds = sample_builds();
    // The indexes follow the push order in sample_builds: 1 is CUDA, 0 is OpenCL. CUDA comes first
    // because build_rows takes the front engine as the one in use.
    return std::vector<provision::InstalledEngine>{installed(builds[1]), installed(builds[0])};
  }();
  return INSTALLED;
}

void click(BuildPick& pick, std::size_t row, std::size_t rows) {
  // An index past the rows leaves the earlier pick as it was.
  if (row < rows) pick.row = row;
}

std::vector<OptionRow> build_rows(const BuildPick& pick) {
  const auto ranked = rank_builds(sample_builds(), sample_machine());
  BuildInputs in;
  in.ranked = ranked;
  in.installed = sample_installed();
  in.machine = &sample_machine();
  in.executable_in_use = sample_installed().front().executable;
  // The setting names an installed sample engine, so chosen_option does not take it for the user's
  // own program.
  in.executable_setting = in.executable_in_use;
  in.resolved = true;
  auto rows = catalogue_rows(in);
  // The pick replaces only the chosen mark; in_use, removable and the rest stay as the row builder
  // set them. Pick 2 of four rows leaves row 2 alone chosen, while no pick or one out of range
  // keeps the builder's choice.
  if (pick.row && *pick.row < rows.size())
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].chosen = i == *pick.row;
  return rows;
}

std::optional<std::size_t> marked_row(std::span<const OptionRow> rows, RowPart part) {
  // The status is told apart by its translated text, so the rows must have been built in the
  // language that is current here.
  const std::string downloaded = i18n::tr("wizard-downloaded");
  const auto shows = [&](const OptionRow& r) {
    switch (part) {
      case RowPart::Backend:
        return !r.title.empty();
      case RowPart::Device:
        return r.device_note.has_value();
      case RowPart::Description:
        return r.description.has_value();
      case RowPart::Version:
        return r.version.has_value();
      case RowPart::Status:
        return r.status.has_value() && *r.status != downloaded;
      case RowPart::InUse:
        return r.in_use;
      case RowPart::Remove:
        return r.removable;
    }
    return false;
  };
  const auto it = std::find_if(rows.begin(), rows.end(), shows);
  if (it == rows.end()) return std::nullopt;
  return static_cast<std::size_t>(it - rows.begin());
}

}  // namespace tavro::app::engine_setup::figure
