/*
 * Turns the ranking, the installed engines, the machine and the settings into the rows of the
 * build list, and a click on a row into an action. Eligible ranked builds go to catalogue_rows,
 * the other ranked ones to ineligible_rows, and installed engines missing from the ranking to
 * off_catalogue_rows, so the three lists do not overlap. chosen_option decides which row is marked
 * in the first and last of them. Everything is worked out from the BuildInputs passed in, so rows
 * must be rebuilt when the inputs change.
 */
#include "app/engine_setup/build_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/engine_setup/window_rules.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "provision/gpu.h"

namespace tavro::app::engine_setup {

namespace fs = std::filesystem;
using provision::Backend;
using C = settings::BackendChoice;

namespace {
// Compares element by element without touching the disk: "/opt//katago" equals "/opt/katago", but
// a symbolic link and its target count as different.
bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The pointer refers into the caller's span and lasts only as long as the engines behind it.
const provision::InstalledEngine* installed_by_id(
    std::span<const provision::InstalledEngine> engines, std::string_view id) {
  for (const auto& e : engines)
    if (e.id == id) return &e;
  return nullptr;
}

bool ranked_has(std::span<const RankedBuild> ranked, std::string_view id) {
  return std::any_of(ranked.begin(), ranked.end(),
                     [&](const RankedBuild& r) { return r.build.get().id == id; });
}

// Relies on the ranking being ordered best first: the first eligible build is the recommended one.
// The catalogue's own recommended flag is not read here.
const RankedBuild* recommended(std::span<const RankedBuild> ranked) {
  for (const auto& r : ranked)
    if (r.eligible()) return &r;
  return nullptr;
}

// Goes from the most exact note to the least: the named GPU, the processor, then a general note
// for the recommended build only. Any other build without a known device gets none.
std::optional<std::string> device_note(const provision::EngineAsset& build, bool is_recommended,
                                       const provision::Machine* machine) {
  if (machine != nullptr) {
    const auto pick = provision::gpu::pick_device_for_asset(build, *machine);
    // The index is checked against the device list before use; one out of range falls through to
    // the general note.
    if (const auto* gpu = std::get_if<provision::DevicePick::Gpu>(&pick.v);
        gpu != nullptr && gpu->index < machine->gpus.devices.size()) {
      const std::string& name = machine->gpus.devices[gpu->index].name;
      return i18n::tr(is_recommended ? "wizard-recommended-for" : "wizard-for-device",
                      {{"device", name}});
    }
    if (std::holds_alternative<provision::DevicePick::Cpu>(pick.v))
      return i18n::tr(is_recommended ? "wizard-recommended-cpu" : "wizard-for-cpu");
  }
  if (is_recommended) return i18n::tr("wizard-recommended-here");
  return std::nullopt;
}
}  // namespace

// TensorRT and unknown back ends have no setting of their own and give Auto. The others map back
// to themselves through backend_for_choice.
C backend_choice_for(Backend backend) {
  switch (backend) {
    case Backend::Cuda:
      return C::Cuda;
    case Backend::Rocm:
      return C::Rocm;
    case Backend::Opencl:
      return C::OpenCl;
    case Backend::Directml:
      return C::DirectMl;
    case Backend::Metal:
      return C::Metal;
    case Backend::Eigen:
      return C::Eigen;
    case Backend::Eigenavx2:
      return C::EigenAvx2;
    case Backend::Tensorrt:
    case Backend::Unknown:
      break;
  }
  return C::Auto;
}

// An empty result means that no back end is fixed, which chosen_option reads as following the
// recommendation.
std::optional<Backend> backend_for_choice(C choice) {
  switch (choice) {
    case C::Metal:
      return Backend::Metal;
    case C::OpenCl:
      return Backend::Opencl;
    case C::Cuda:
      return Backend::Cuda;
    case C::Rocm:
      return Backend::Rocm;
    case C::DirectMl:
      return Backend::Directml;
    case C::Eigen:
      return Backend::Eigen;
    case C::EigenAvx2:
      return Backend::Eigenavx2;
    case C::Auto:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> backend_description(Backend backend) {
  switch (backend) {
    case Backend::Cuda:
      return i18n::tr("wizard-backend-desc-cuda");
    case Backend::Tensorrt:
      return i18n::tr("wizard-backend-desc-tensorrt");
    case Backend::Rocm:
      return i18n::tr("wizard-backend-desc-rocm");
    case Backend::Opencl:
      return i18n::tr("wizard-backend-desc-opencl");
    case Backend::Directml:
      return i18n::tr("wizard-backend-desc-directml");
    case Backend::Metal:
      return i18n::tr("wizard-backend-desc-metal");
    case Backend::Eigen:
    case Backend::Eigenavx2:
      return i18n::tr("wizard-backend-desc-cpu");
    case Backend::Unknown:
      break;
  }
  return std::nullopt;
}

std::string build_label(std::string_view version, std::uint32_t build) {
  return i18n::tr("wizard-build-label",
                  {{"version", std::string(version)}, {"build", fmt::format("{}", build)}});
}

std::string requirement_text(const provision::Requirement& r) {
  using R = provision::Requirement;
  // There is one handler for each kind of requirement and no catch-all, so a kind added to the
  // variant must be given its text here before this compiles.
  return std::visit(
      base::overloaded{
          [](const R::Avx2&) { return i18n::tr("wizard-requirement-avx2"); },
          [](const R::Nvidia& n) {
            return i18n::tr("wizard-requirement-nvidia",
                            {{"capability", n.min_compute_capability}, {"driver", n.min_driver}});
          },
          [](const R::AmdGpu& a) {
            // Two targets such as gfx1030 and gfx1100 give "gfx1030, gfx1100" with count 2.
            std::string targets;
            for (const auto& t : a.gfx_targets) {
              if (!targets.empty()) targets += ", ";
              targets += t;
            }
            return i18n::tr(
                "wizard-requirement-amd-gpu",
                {{"count", static_cast<std::int64_t>(a.gfx_targets.size())}, {"targets", targets}});
          },
          [](const R::Direct3d12&) { return i18n::tr("wizard-requirement-direct3d12"); },
          [](const R::OsVersion& o) {
            return i18n::tr("wizard-requirement-os-version", {{"version", o.min_version}});
          },
          [](const R::Unknown&) { return i18n::tr("wizard-requirement-unknown"); },
      },
      r.v);
}

std::string needs_text(std::span<const provision::Requirement> unmet) {
  std::vector<std::string> texts;
  texts.reserve(unmet.size());
  for (const auto& r : unmet) texts.push_back(requirement_text(r));
  return i18n::tr("wizard-needs", {{"requirements", i18n::render::list(texts)}});
}

// Engines are matched by the path of their program. A null result means that the path is not one
// of the listed engines, which is how a user's own program is recognised.
const provision::InstalledEngine* installed_by_executable(
    std::span<const provision::InstalledEngine> engines, const fs::path& path) {
  for (const auto& e : engines)
    if (same_path(e.executable, path)) return &e;
  return nullptr;
}

std::optional<std::string> running_build_text(std::span<const provision::InstalledEngine> engines,
                                              const fs::path& program,
                                              std::span<const RankedBuild> ranked,
                                              const provision::Machine* machine) {
  // A program that is not among the installed engines has no text at all. A known one has at least
  // its back end's title; the device is added only when the machine is known, the build is in the
  // ranking and a GPU is picked for it.
  const auto* running = installed_by_executable(engines, program);
  if (running == nullptr) return std::nullopt;
  std::string text = build_title(running->backend);
  if (machine == nullptr) return text;
  for (const auto& r : ranked) {
    if (r.build.get().id != running->id) continue;
    const auto pick = provision::gpu::pick_device_for_asset(r.build.get(), *machine);
    if (const auto* gpu = std::get_if<provision::DevicePick::Gpu>(&pick.v);
        gpu != nullptr && gpu->index < machine->gpus.devices.size())
      text += " " + i18n::tr("wizard-status-on-device",
                             {{"device", machine->gpus.devices[gpu->index].name}});
    break;
  }
  return text;
}

// Tries in order: the user's own program, the recommendation when no back end is fixed, the
// installed engine the setting names, the best eligible build of the wanted back end, and last the
// recommendation again. With no eligible build to fall back on, the result is a default
// ChosenOption.
ChosenOption chosen_option(const BuildInputs& in) {
  // Until the setting is resolved, an unknown path is not yet taken for the user's own program,
  // and the choice is made from the back end below.
  if (in.executable_setting && in.resolved &&
      installed_by_executable(in.installed, *in.executable_setting) == nullptr)
    return OwnKataGo{};
  const auto* best = recommended(in.ranked);
  const auto wanted = backend_for_choice(in.backend);
  if (!wanted) return best ? ChosenOption(best->build.get().id) : ChosenOption();
  // The engine already set wins over the ranking when its back end is the wanted one. With OpenCL
  // wanted and an installed OpenCL build missing from the ranking, that build stays the chosen one
  // instead of the catalogue's; off_catalogue_rows then marks it.
  if (in.executable_setting)
    if (const auto* e = installed_by_executable(in.installed, *in.executable_setting);
        e != nullptr && e->backend == *wanted)
      return e->id;
  for (const auto& r : in.ranked)
    if (r.eligible() && r.build.get().backend == *wanted) return r.build.get().id;
  return best ? ChosenOption(best->build.get().id) : ChosenOption();
}

// The model is carried along as the inputs have it; when it is empty, the plan has no model.
InstallPlan plan_for_build(const provision::EngineAsset& build, const BuildInputs& in) {
  InstallPlan plan;
  plan.engine = build;
  plan.model = in.plan_model;
  return plan;
}

std::vector<OptionRow> catalogue_rows(const BuildInputs& in) {
  std::vector<OptionRow> rows;
  const auto chosen = chosen_option(in);
  const auto* best = recommended(in.ranked);
  // An empty map for inputs without sizes. It is static so that the reference below stays valid.
  static const std::map<std::string, std::uint64_t> NO_SIZES;
  const auto& sizes = in.sizes ? *in.sizes : NO_SIZES;
  for (const auto& r : in.ranked) {
    if (!r.eligible()) continue;
    const auto& b = r.build.get();
    OptionRow row;
    row.id = b.id;
    row.backend = b.backend;
    row.title = build_title(b.backend);
    row.description = backend_description(b.backend);
    // Compares addresses, which works because both pointers lead into in.ranked; the loop must go
    // on taking its items by reference.
    row.recommended = best == &r;
    row.device_note = device_note(b, row.recommended, in.machine);
    row.version = build_label(b.version, b.build);
    const auto* installed = installed_by_id(in.installed, b.id);
    if (installed) {
      row.executable = installed->executable;
      row.status = i18n::tr("wizard-downloaded");
    } else {
      // The model's size is told apart from the engine's, and only when the plan has a model;
      // otherwise the message gets "no" and an empty text.
      const std::uint64_t engine = download_size(sizes, b);
      const bool has_model = in.plan_model.has_value();
      row.status =
          i18n::tr("wizard-plan-size",
                   {{"engine", i18n::units::size(engine)},
                    {"has_model", has_model ? "yes" : "no"},
                    {"model", has_model ? i18n::units::size(in.plan_model->size) : std::string()}});
    }
    const auto* id = std::get_if<std::string>(&chosen);
    row.chosen = id && *id == b.id;
    row.in_use = installed && in.executable_in_use &&
                 same_path(installed->executable, *in.executable_in_use);
    // A running install disables all rows. While the probe is pending, a downloaded build can
    // still be chosen, but one that would have to be fetched cannot.
    row.enabled = !in.install_running && (installed || !in.probe_pending);
    // The engine in use cannot be removed; another has to be in use first.
    row.removable = installed && !row.in_use;
    // An install started elsewhere disables the rows through the line above but marks none of them
    // as installing.
    row.installing = in.install_running && in.install_from_tab && in.installing_id == b.id;
    row.offer_download = !installed && in.expanded != b.id;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<OptionRow> off_catalogue_rows(const BuildInputs& in) {
  std::vector<OptionRow> rows;
  const auto chosen = chosen_option(in);
  for (const auto& e : in.installed) {
    // Ineligible builds count as ranked too. An installed one is therefore left to
    // ineligible_rows, which notes that it is downloaded.
    if (ranked_has(in.ranked, e.id)) continue;
    OptionRow row;
    row.id = e.id;
    row.backend = e.backend;
    row.title = build_title(e.backend);
    row.description = backend_description(e.backend);
    row.version = build_label(e.version, e.build);
    row.status = i18n::tr("wizard-downloaded");
    row.executable = e.executable;
    const auto* id = std::get_if<std::string>(&chosen);
    row.chosen = id && *id == e.id;
    row.in_use = in.executable_in_use && same_path(e.executable, *in.executable_in_use);
    // The pending probe does not matter here, since these engines are already on the computer and
    // need no download.
    row.enabled = !in.install_running;
    row.removable = !row.in_use;
    row.off_catalogue = true;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<IneligibleRow> ineligible_rows(const BuildInputs& in) {
  std::vector<IneligibleRow> rows;
  for (const auto& r : in.ranked) {
    if (r.eligible()) continue;
    const auto& b = r.build.get();
    rows.push_back(IneligibleRow{b.id, build_title(b.backend), build_label(b.version, b.build),
                                 needs_text(r.unmet),
                                 installed_by_id(in.installed, b.id) != nullptr});
  }
  return rows;
}

// The checks run from cheapest outcome to dearest: nothing to do, use what is downloaded, ask
// first, then install at once.
RowClick row_click(const OptionRow& row, const BuildInputs& in) {
  // A row that is chosen but not in use still answers a click, so the user can switch to it.
  if (!row.enabled || (row.chosen && row.in_use)) return click::Nothing{};
  // A downloaded build is used directly, without a look at the ranking, so off-catalogue rows work
  // as well.
  if (row.executable) {
    // Choosing the recommended build follows the recommendation later; another keeps its back end.
    const C backend = row.recommended ? C::Auto : backend_choice_for(row.backend);
    return click::Use{*row.executable, backend};
  }
  // Asked again because the inputs given here may be newer than those the row was built from.
  if (in.probe_pending) return click::Nothing{};
  const RankedBuild* found = nullptr;
  for (const auto& r : in.ranked)
    if (r.build.get().id == row.id) found = &r;
  // A build no longer in the ranking cannot be planned, so the click does nothing.
  if (found == nullptr) return click::Nothing{};
  auto plan = plan_for_build(found->build.get(), in);
  // A metered connection or any licence in the plan needs the user's consent first. Confirm
  // carries only the row's id, so the plan has to be made again after the answer.
  if (in.metered || !plan_licences(plan).empty()) return click::Confirm{row.id};
  return click::Install{std::move(plan)};
}

// The order decides which reason is shown when several hold: with an install running and the probe
// pending, the answer is "wizard-model-busy". The reason is a message id, not finished text, and
// is empty when the download is allowed.
DownloadGuard model_download_guard(bool install_running, bool engine_in_use, bool probe_pending) {
  if (install_running) return {false, "wizard-model-busy"};
  if (!engine_in_use) return {false, "wizard-model-needs-engine"};
  if (probe_pending) return {false, "wizard-checking-metered"};
  return {true, {}};
}

}  // namespace tavro::app::engine_setup
