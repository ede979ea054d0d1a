#pragma once
// app/core/updates.h: the App's side of the update check and of the self-update: the cells it
// shares with the running check, the state the update strips show, and what the program's
// services are asked to start.
//
// The check itself runs in the background for the whole session (services.h,
// `start_update_check`); it reads the cells and reports each check through `report`, which posts
// `UiEvent::UpdateCheckDone` to the interface thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/update_check.h"
#include "services/update_flow.h"

namespace tavro::app::core {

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

struct AppUpdates {
  std::shared_ptr<services::updates::UpdateCells> cells =
      std::make_shared<services::updates::UpdateCells>();
  services::updates::AppUpdateState state;
  UpdateCheckHandle task;
  bool install_requested = false;  // Install… pressed, the set-up job not started yet
  // Set when the App goes, so that a release download still under way gives up rather than
  // outliving the program's exit.
  std::shared_ptr<std::atomic<bool>> self_update_cancel =
      std::make_shared<std::atomic<bool>>(false);
};

// The two rows of the update banner.
enum class UpdateRow : std::uint8_t { Engine, Release };

}  // namespace tavro::app::core
