#pragma once
// platform/dialogs/desktop_dialogs_detail.h: the portal request as the chain runs it, and the list
// through which the chain's owner ends the portal requests still waiting.
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/dialogs/desktop_dialogs.h"

namespace tavro::platform::dialogs::detail {

// The main contexts of portal requests waiting for their answer; stop_all wakes them to end, and
// no new request waits after it.
class PortalStops {
 public:
  // False when stopping has begun: the request ends at once.
  bool add(void* context);
  void remove(void* context);
  void stop_all();
  bool stopped();

 private:
  std::mutex mutex_;
  std::set<void*> loops_;
  bool stopped_ = false;
};

// One FileChooser request on the bus at `bus_address`, run to its answer on the calling thread.
std::optional<std::filesystem::path> run_portal_request(const std::string& bus_address,
                                                        base::dialogs::DialogKind kind,
                                                        const base::dialogs::DialogRequest& request,
                                                        PortalStops& stops);

}  // namespace tavro::platform::dialogs::detail
