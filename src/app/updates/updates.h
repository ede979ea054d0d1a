#pragma once
// app/updates/updates.h: the updates room of the App: the update check it shares cells with, the
// self-update of the program, the engine and model catalogues with what their refreshes leave,
// and the engine and model offer the update strips show. One class owns all of it (`Updates`);
// the Core keeps it, routes the room's commands and the update events to it and hands it what it
// needs of the rest (`Needs`) at each call.
//
// The check itself runs in the background for the whole session (the program's services,
// `start_update_check`); it reads the cells and reports each check through `report`, which posts
// `UiEvent::UpdateCheckDone` to the interface thread.
//
//   sink.push(app::updates::PressUpdateStrip{app::updates::UpdateRow::Release, Button::Dismiss});
//   if (const auto& offer = view.updates().offer()) ...
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/updates/catalogue.h"
#include "app/updates/catalogue_refresh.h"
#include "app/updates/engine_offer.h"
#include "app/updates/engine_offer_state.h"
#include "notices/notices.h"
#include "provision/gpus.h"
#include "runtime/runtime.h"
#include "services/update_check.h"
#include "services/update_flow.h"
#include "settings/settings.h"

namespace tavro::app::updates {

// What the long-lived update check is started with.
struct UpdateCheckStart {
  std::filesystem::path data_root;
  std::string server;  // the maker's file server: the setting engine.catalogue_url
  std::optional<std::string> catalogue_override;
  std::uint64_t initial_delay = 0;  // seconds
  std::shared_ptr<services::updates::UpdateCells> cells;
  std::function<void(services::updates::UpdateCheck)> report;  // any thread
};

// Keeps the running check alive; dropping the last copy stops the check.
class UpdateCheckStop {
 public:
  explicit UpdateCheckStop(std::function<void()> stop) : stop_(std::move(stop)) {}
  ~UpdateCheckStop() {
    if (stop_) stop_();
  }
  UpdateCheckStop(const UpdateCheckStop&) = delete;
  UpdateCheckStop& operator=(const UpdateCheckStop&) = delete;

 private:
  std::function<void()> stop_;
};
using UpdateCheckHandle = std::shared_ptr<UpdateCheckStop>;

// The two rows of the update banner.
enum class UpdateRow : std::uint8_t { Engine, Release };

// Which catalogue a request fetches.
enum class CatalogueKind : std::uint8_t { Engines, Models };

// ---- the room's commands ----
// A button of a row of the update banner.
struct PressUpdateStrip {
  UpdateRow row = UpdateRow::Engine;
  services::updates::Button button = services::updates::Button::Dismiss;
};
// Check for Updates…: the running check wakes at once and its answer may show a notice.
struct CheckForUpdates {};
// Keeps the offer for the update strips and notes the update check as done; the Core then opens
// the engine status popover, removes every notice and selects the 38th node of the main line (its
// last node when the line is shorter). The documented scenes' staged offer comes this way.
struct ShowOffer {
  EngineOffer offer;
};
// Fetches the engine catalogue, the model catalogue or both again.
struct FetchCatalogues {
  bool engines = true;
  bool models = true;
};
// The frame's refresh of the download sizes; `frame_figure` changes force a recomputation.
struct RefreshDownloadSizes {
  std::uint64_t frame_figure = 0;
};

// The room's commands, as the Core hands them over.
using Command = std::variant<PressUpdateStrip, CheckForUpdates, ShowOffer, FetchCatalogues,
                             RefreshDownloadSizes>;

// What the room needs of the rest of the App, built by the Core for each call.
struct Needs {
  const runtime::UiEventSender& sender;
  runtime::BackgroundRuntime* runtime = nullptr;
  notices::Notices& notices;
  settings::Settings& settings;
  std::function<std::int64_t()> unix_ms;  // now, by the App's clock
  const std::filesystem::path& data_root;
  // The model catalogue's address (the catalogue server's), and the engine catalogue the scenes
  // fix in place of the update channel's.
  const std::string& model_catalogue_url;
  const std::optional<std::string>& engine_catalogue_override;
  // The program's services the room uses.
  const std::function<UpdateCheckHandle(UpdateCheckStart)>& start_update_check;
  const std::function<void(std::function<void()>)>& after_first_frame;
  const std::function<provision::Machine()>& detect_machine;
  const std::optional<std::filesystem::path>& download_ca_file;
  const std::vector<std::string>& arguments;
  // Whether there is a network client to fetch the catalogues with, and the signed request of one
  // (its answer comes back as a setup lane event the Core routes to `handle_engine_catalogue` or
  // `handle_model_catalogue`).
  bool network = false;
  std::function<void(std::string url, CatalogueKind kind)> send_catalogue;
};

// What a press or a report asks of the Core beyond the room.
struct Outcome {
  bool quit = false;           // through the quit flow (a restart into the new release)
  bool install_offer = false;  // Install… of the engine row: the install flow takes the offer
};

class Updates {
 public:
  // ---- the update check ----
  // Starts the long-lived check, at once or once the first frame is on the screen.
  void start_checks(std::uint64_t initial_delay, const Needs& needs);
  // Check for Updates…
  void request_check();
  void handle_check(runtime::ui_event::UpdateCheckDone& done, const Needs& needs);
  // ---- the self-update ----
  // Update and restart: downloads and stages the offered release; false when there is nothing
  // this copy can install itself or an update is already under way.
  bool start_self_update(const Needs& needs);
  void handle_self_update_progress(const runtime::ui_event::SelfUpdateProgress& progress);
  Outcome handle_self_update_done(runtime::ui_event::SelfUpdateDone& done);
  // A Cancel of the quit question: a restart asked for is called off.
  void call_off_restart() { state_.relaunch_after_exit = false; }
  // The App goes: a release download still under way gives up.
  void cancel_self_update() { self_update_cancel_->store(true); }
  // The exit path: the check ends with the session and a staged release goes in.
  void apply_at_exit(const std::vector<std::string>& arguments);
  // ---- the banner ----
  Outcome press(const PressUpdateStrip& press, const Needs& needs);
  // ---- the engine and model offer ----
  void show_offer(EngineOffer offer, const Needs& needs);
  // The row's Dismiss: the offer goes until a later check finds one.
  void dismiss_offer();
  // The row's Ignore this build: the build is never offered again; the whole offer goes.
  void ignore_offered_build(const Needs& needs);
  // Install… pressed, the set-up job not started yet.
  void set_install_requested(bool requested) { install_requested_ = requested; }
  // ---- the catalogues ----
  void fetch_engine_catalogue(const Needs& needs);
  // The signed model catalogue of the catalogue server.
  void fetch_model_catalogue(const Needs& needs);
  void handle_engine_catalogue(runtime::Outcome<std::string> outcome);
  void handle_model_catalogue(runtime::Outcome<std::string>& outcome, const Needs& needs);
  // A change of release channel: the other channel's builds are no list of this one to fall back
  // on.
  void forget_kept_engines() { refresh_.kept_engines.reset(); }
  void refresh_download_sizes(const std::filesystem::path& data_root, std::uint64_t frame_figure,
                              const FileReader& reader = read_small_file);
  // The record itself, for the documented scenes and tests that stage catalogues.
  [[nodiscard]] CatalogueRecord& catalogue_mut() { return catalogue_; }

  // ---- what the interface reads ----
  [[nodiscard]] const services::updates::AppUpdateState& state() const { return state_; }
  [[nodiscard]] const std::shared_ptr<services::updates::UpdateCells>& cells() const {
    return cells_;
  }
  [[nodiscard]] bool install_requested() const { return install_requested_; }
  [[nodiscard]] const std::optional<EngineOffer>& offer() const { return offer_; }
  // The offer an update check's catalogues make (either may be missing), from the facts the check
  // gathered; none before any were gathered or when nothing is newer.
  [[nodiscard]] std::optional<EngineOffer> engine_update_check(
      const std::vector<provision::EngineAsset>* engines,
      const std::vector<provision::ModelAsset>* models, const settings::Settings& settings) const;
  // The engine and model row of the update banner, while an offer stands.
  [[nodiscard]] std::optional<services::updates::EngineOfferView> offer_view() const;
  // The engine catalogue the fetches use: the fixed one of the scenes, else the update channel's
  // on the file server of the setting engine.catalogue_url.
  // Whether this build has catalogues to fetch at all: a development build that still names the
  // maker's file server (its address and signing key both the built-in ones) has none there, and
  // asks no host for them. A file server of the user's or a fixed catalogue is always asked.
  [[nodiscard]] static bool catalogue_served(const settings::Settings& settings,
                                             const std::optional<std::string>& override_url);
  [[nodiscard]] static std::string engine_catalogue_address(
      const settings::Settings& settings, const std::optional<std::string>& override_url);
  // The engine and model catalogues, as fetched.
  [[nodiscard]] const CatalogueRecord& catalogue() const { return catalogue_; }
  [[nodiscard]] const CatalogueRefreshState& refresh() const { return refresh_; }
  [[nodiscard]] const EngineOfferState& offer_facts() const { return offer_facts_; }

 private:
  std::shared_ptr<services::updates::UpdateCells> cells_ =
      std::make_shared<services::updates::UpdateCells>();
  services::updates::AppUpdateState state_;
  UpdateCheckHandle task_;
  bool install_requested_ = false;
  // Set when the App goes, so that a release download still under way gives up rather than
  // outliving the program's exit.
  std::shared_ptr<std::atomic<bool>> self_update_cancel_ =
      std::make_shared<std::atomic<bool>>(false);
  CatalogueRecord catalogue_;
  std::string catalogue_fetched_;  // the engine catalogue address of the newest fetch
  CatalogueRefreshState refresh_;
  EngineOfferState offer_facts_;
  std::optional<EngineOffer> offer_;
};

}  // namespace tavro::app::updates
