/*
 * Decides at start-up whether to install the engine and model shipped beside the program, and
 * describes the engine in use. The decision loads the shipped manifests, ranks the builds for this
 * machine, starts one install through the services and leaves the other builds in the state as
 * fallbacks. The tag kept in bundle_tried ties calls together: a bundle whose tag is already
 * recorded there is not acted on again.
 */
#include "app/analysis/engine_startup.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "provision/requirement.h"

namespace tavro::app::analysis {
namespace {
constexpr std::string_view LOG_TARGET = "tavro_app::app::engine";
}

std::string_view refusal_text(InstallRefusal r) {
  switch (r) {
    case InstallRefusal::Busy:
      return "another install is under way";
    case InstallRefusal::EmptyPlan:
      return "there is nothing to install";
    case InstallRefusal::LicenceNotAccepted:
      return "the licence has not been accepted";
    case InstallRefusal::MeteredNotConfirmed:
      return "the download over a metered connection was not confirmed";
    case InstallRefusal::NoActivePair:
      return "no engine build and model fit together";
  }
  return "refused";
}

std::string_view backend_text(provision::Backend b) { return provision::backend_name(b); }

// Keeps the order of rank_builds, so the front is the best choice. The assets are held by value
// because the attempt keeps them after the loaded bundle is gone.
std::vector<provision::EngineAsset> bundle_candidates(const provision::LoadedBundle& bundle,
                                                      const provision::MachineFacts& machine) {
  std::vector<provision::EngineAsset> out;
  for (const auto& ranked : engine_setup::rank_builds(bundle.engines, machine))
    if (ranked.eligible()) out.push_back(ranked.build.get());
  return out;
}

bool resolve_engine_at_start(StartupState& state, StartupServices& services,
                             const std::filesystem::path& shipped, bool engine_needed,
                             bool model_needed,
                             std::span<const provision::manifest::PublicKey> keys) {
  if (!engine_needed && !model_needed) return false;
  // The index is read on its own first, so a bundle already tried is recognised before its
  // manifests are loaded.
  std::optional<std::string> index_tag;
  if (auto index = provision::bundle::read_index(shipped)) index_tag = index->katago_tag;
  if (index_tag && state.bundle_tried && *state.bundle_tried == *index_tag) return false;

  // Used only for the load failure below, where there is no loaded index to take a channel from.
  const std::string_view settings_channel = state.channel_beta ? "beta" : "stable";
  auto loaded = provision::manifest::load_manifests(shipped, keys);
  if (!loaded) {
    // Recording the tag here keeps the same failure from being reported by the next call. Without
    // a readable index there is no tag to record, and the failure is reported again.
    if (index_tag) state.bundle_tried = index_tag;
    std::string text = provision::to_string(loaded.error());
    base::log::warn(LOG_TARGET, fmt::format("the bundled engine could not be read: {}", text));
    services.send_engine_failure(EngineFailure{.error = text,
                                               .log_tail = {},
                                               .asset = std::nullopt,
                                               .backend = std::nullopt,
                                               .katago_tag = std::nullopt,
                                               .stage = "verify",
                                               .channel = settings_channel,
                                               .source = FailureSource::Bundle});
    return false;
  }
  const provision::LoadedBundle& bundle = *loaded;
  const std::string& tag = bundle.index.katago_tag;
  // Repeats the early check with the tag of the loaded bundle, which also covers an index that
  // could not be read on its own.
  if (state.bundle_tried && *state.bundle_tried == tag) return false;
  // Any channel other than "beta" counts as "stable". Both are literals, so the view stored in the
  // attempt stays valid after the bundle is destroyed.
  const std::string_view channel = bundle.index.channel == "beta" ? "beta" : "stable";

  for (const auto& [asset, error] : bundle.set_aside) {
    std::string text = provision::to_string(error);
    base::log::warn(LOG_TARGET, fmt::format("bundled {} set aside: {}", asset, text));
    services.send_engine_failure(EngineFailure{.error = text,
                                               .log_tail = {},
                                               .asset = asset,
                                               .backend = std::nullopt,
                                               .katago_tag = tag,
                                               .stage = "verify",
                                               .channel = channel,
                                               .source = FailureSource::Bundle});
  }
  // Recorded before the early returns below, so assets already reported as set aside are not
  // reported again by a later call.
  if (!bundle.set_aside.empty() && index_tag) state.bundle_tried = index_tag;

  std::vector<provision::EngineAsset> candidates;
  // Without machine facts the list stays empty. An engine request then ends below without
  // recording the tag there, so a call after device detection can still try this bundle.
  if (state.machine) candidates = bundle_candidates(bundle, *state.machine);

  InstallPlan plan;
  if (engine_needed) {
    // Ends the whole attempt, even when a model is needed too.
    if (candidates.empty()) {
      base::log::info(LOG_TARGET, "the bundle has no build this machine runs");
      return false;
    }
    plan.engine = candidates.front();
    // The build in the plan must not also be a fallback: from A, B, C the plan takes A, and B and
    // C remain.
    candidates.erase(candidates.begin());
  }
  if (model_needed && bundle.model) plan.model = bundle.model;
  if (!plan.engine && !plan.model) return false;

  // Set before the install is asked for, so a refused start also counts as a try of this tag.
  state.bundle_tried = tag;
  // Nothing is downloaded, so no metered confirmation is needed; a vendor's licence is the user's
  // to accept, so a build that carries one waits for the setup window.
  const bool licences_accepted = engine_setup::plan_licences(plan).empty();
  auto started = services.start_install(plan, licences_accepted, true);
  if (!started) {
    base::log::warn(LOG_TARGET, fmt::format("the bundled engine could not start installing: {}",
                                            refusal_text(started.error())));
    return false;
  }
  // Reached only after a successful start; a refusal leaves the earlier origin and attempt
  // untouched.
  state.install_origin =
      InstallOrigin{.job = services.setup_job(), .origin = InstallOriginKind::Bundle};
  // When only the model was needed, no build was taken from the list, so remaining holds all
  // candidates and engine_wanted is false.
  state.attempt = BundleAttempt{.katago_tag = tag,
                                .remaining = std::move(candidates),
                                .channel = channel,
                                .engine_wanted = engine_needed};
  return true;
}

// Compares text only and never touches the disk: links, "." and ".." are not resolved, so "/a/./b"
// differs from "/a/b". Skipping empty components makes "/a/b/" equal to "/a/b".
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.native() == b.native()) return true;
  auto ia = a.begin(), ib = b.begin();
  auto skip_empty = [](std::filesystem::path::iterator& it, std::filesystem::path::iterator end) {
    while (it != end && it->empty()) ++it;
  };
  for (;;) {
    skip_empty(ia, a.end());
    skip_empty(ib, b.end());
    // Both paths must run out together, or "/a" would equal "/a/b".
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
    if (ia->native() != ib->native()) return false;
    ++ia;
    ++ib;
  }
}

EngineDescription engine_source(bool channel_beta, bool backend_pinned,
                                const std::optional<std::filesystem::path>& executable_in_use,
                                bool settings_name_executable,
                                std::span<const provision::InstalledEngine> installed,
                                const std::optional<std::filesystem::path>& model_in_use,
                                std::optional<std::string> version) {
  EngineDescription out;
  out.channel = channel_beta ? "beta" : "stable";
  // Points into the caller's span and is used only within this call.
  const provision::InstalledEngine* match = nullptr;
  if (executable_in_use) {
    auto it =
        std::find_if(installed.begin(), installed.end(), [&](const provision::InstalledEngine& e) {
          return same_path(e.executable, *executable_in_use);
        });
    if (it != installed.end()) match = &*it;
  }
  // The backend is known only for an installed build, so it stays unset for an engine from the
  // settings or the path. Pinning likewise matters only for a match.
  if (match) {
    out.backend = std::string(backend_text(match->backend));
    out.origin = backend_pinned ? "pinned" : "automatic";
  } else {
    out.origin = settings_name_executable ? "custom" : "on-path";
  }
  // Only the file name is given, not its folder; a path ending in a slash has no file name and
  // leaves the model unset.
  if (model_in_use && !model_in_use->filename().empty())
    out.model = model_in_use->filename().string();
  out.version = std::move(version);
  return out;
}

}  // namespace tavro::app::analysis
