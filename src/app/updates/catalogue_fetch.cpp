// The updates room's catalogues: fetching the engine and model catalogues again, taking their
// answers (a failed refresh keeps the list on offer, with a note of why) and the download sizes
// of the builds on offer.
#include <fmt/format.h>

#include <expected>
#include <variant>

#include "app/updates/updates.h"
#include "base/log.h"
#include "provision/signature.h"

namespace tavro::app::updates {

namespace {
constexpr std::string_view CATALOGUE_FETCH_TARGET = "tavro_app::app";
constexpr std::string_view SETUP_TARGET = "tavro_app::app::engine_setup";
// The failure a catalogue of a build without one holds (the log's words; windows say it their own
// way).
constexpr std::string_view NOT_SERVED = "this build has no catalogue";
}  // namespace

void Updates::fetch_engine_catalogue(const Needs& needs) {
  if (!catalogue_served(needs.settings, needs.engine_catalogue_override)) {
    base::log::info(CATALOGUE_FETCH_TARGET,
                    "this build has no engine catalogue; nothing is fetched");
    refresh_.kept_engines.reset();
    refresh_.engine_failure.reset();
    set_engine_catalog(catalogue_, catalogue_state::Failed{std::string(NOT_SERVED)});
    return;
  }
  // The builds on offer stay on show while the refresh runs, and come back if it fails.
  if (const auto* loaded =
          std::get_if<catalogue_state::Loaded<provision::EngineAsset>>(&catalogue_.engines.state))
    refresh_.kept_engines = loaded->rows;
  refresh_.engine_failure.reset();
  set_engine_catalog(catalogue_, catalogue_state::Checking{});
  if (!needs.network) {
    base::log::info(CATALOGUE_FETCH_TARGET, "no HTTP client; the catalogue is not fetched",
                    {{"url", needs.model_catalogue_url}});
    set_engine_catalog(catalogue_, catalogue_state::Failed{"no network client"});
    return;
  }
  catalogue_fetched_ = engine_catalogue_address(needs.settings, needs.engine_catalogue_override);
  needs.send_catalogue(catalogue_fetched_, CatalogueKind::Engines);
}

void Updates::handle_engine_catalogue(runtime::Outcome<std::string> outcome) {
  // Whatever arrives replaces the checking state (a value held while checking is dropped).
  catalogue_.engines.state = catalogue_state::Empty{};
  std::optional<std::vector<provision::EngineAsset>> kept = std::move(refresh_.kept_engines);
  refresh_.kept_engines.reset();
  refresh_.engine_failure.reset();
  // A failed refresh puts back the list that was on offer, with a note of why.
  auto failed = [&](const std::string& why) {
    if (!kept) {
      set_engine_catalog(catalogue_, catalogue_state::Failed{why});
      return;
    }
    set_engine_catalog(catalogue_,
                       catalogue_state::Loaded<provision::EngineAsset>{std::move(*kept)});
    refresh_.engine_failure = why;
  };
  if (!outcome) {
    base::log::info(CATALOGUE_FETCH_TARGET, "engine catalogue not fetched",
                    {{"error", outcome.error()}});
    failed(outcome.error());
    return;
  }
  auto parsed = provision::manifest::parse_engine_manifest(*outcome);
  auto manifest =
      parsed ? provision::manifest::resolve_engine_urls(std::move(*parsed), catalogue_fetched_)
             : std::expected<provision::EngineManifest, provision::ManifestError>(
                   std::unexpected(parsed.error()));
  if (!manifest) {
    const std::string why = provision::to_string(manifest.error());
    base::log::info(CATALOGUE_FETCH_TARGET, "engine catalogue refused", {{"error", why}});
    failed(why);
    return;
  }
  base::log::info(
      CATALOGUE_FETCH_TARGET, "engine catalogue fetched",
      {{"url", catalogue_fetched_}, {"builds", fmt::format("{}", manifest->engines.size())}});
  set_engine_catalog(catalogue_,
                     catalogue_state::Loaded<provision::EngineAsset>{manifest->engines});
}

void Updates::fetch_model_catalogue(const Needs& needs) {
  if (std::holds_alternative<catalogue_state::Checking>(catalogue_.models.state)) return;
  if (!catalogue_served(needs.settings, needs.engine_catalogue_override)) {
    refresh_.model_failure.reset();
    set_model_catalog(catalogue_, catalogue_state::Failed{std::string(NOT_SERVED)});
    return;
  }
  refresh_.model_failure.reset();
  // A list at hand stays on offer while it is fetched again.
  if (!std::holds_alternative<catalogue_state::Loaded<provision::ModelAsset>>(
          catalogue_.models.state))
    set_model_catalog(catalogue_, catalogue_state::Checking{});
  if (!needs.network) {
    set_model_catalog(catalogue_, catalogue_state::Failed{"no network client"});
    return;
  }
  needs.send_catalogue(needs.model_catalogue_url, CatalogueKind::Models);
}

void Updates::handle_model_catalogue(runtime::Outcome<std::string>& outcome, const Needs& needs) {
  const bool kept = std::holds_alternative<catalogue_state::Loaded<provision::ModelAsset>>(
      catalogue_.models.state);
  // A list at hand stays on offer when a refresh fails, with a note of why.
  auto failed = [&](const std::string& why) {
    if (!kept) {
      catalogue_.models.state = catalogue_state::Empty{};  // out of Checking, so it is shown
      set_model_catalog(catalogue_, catalogue_state::Failed{why});
      return;
    }
    refresh_.model_failure = why;
  };
  if (!outcome) {
    base::log::info(SETUP_TARGET, "model catalogue not fetched", {{"error", outcome.error()}});
    failed(outcome.error());
    return;
  }
  auto parsed = provision::manifest::parse_model_manifest(*outcome);
  auto resolved = parsed ? provision::manifest::resolve_model_urls(std::move(*parsed),
                                                                   needs.model_catalogue_url)
                         : std::expected<provision::ModelManifest, provision::ManifestError>(
                               std::unexpected(parsed.error()));
  if (!resolved) {
    failed(provision::to_string(resolved.error()));
    return;
  }
  catalogue_.models.state = catalogue_state::Empty{};
  refresh_.model_failure.reset();
  base::log::info(SETUP_TARGET, "model catalogue fetched",
                  {{"models", fmt::format("{}", resolved->models.size())}});
  set_model_catalog(catalogue_,
                    catalogue_state::Loaded<provision::ModelAsset>{std::move(resolved->models)});
}

void Updates::refresh_download_sizes(const std::filesystem::path& data_root,
                                     std::uint64_t frame_figure, const FileReader& reader) {
  SetupChoice choice;
  if (const auto* loaded =
          std::get_if<catalogue_state::Loaded<provision::EngineAsset>>(&catalogue_.engines.state)) {
    choice.usable = loaded->rows;
  }
  updates::refresh_download_sizes(catalogue_, data_root, choice, frame_figure, reader);
}

}  // namespace tavro::app::updates
