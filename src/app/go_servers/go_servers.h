#pragma once
// app/core/servers_app.h: the Go servers in the App: the servers' state over the cache of
// followed players, the host it runs its jobs through (the App's runtime, its record loader and
// open flow, its notices), and the Open from Server window's state. Server jobs post their one
// event back through the UiEvent ServerUpdate; the App hands it here, between frames.
//
//   app.servers().prepare();                 // the window opens: stale sources refresh
//   app.servers().carry_out(std::move(out)); // after the window drew a frame
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/core/open_from_server.h"
#include "app/files/record.h"
#include "runtime/task_failure.h"
#include "servers/state.h"

namespace tavro::servers {
struct HttpClient;
}

namespace tavro::app::core {

class Core;

// Why the record loader made no record of a server's download: the record's own fault, or the
// load job ended by an exception (logged where it happened).
struct ServerRecordFailure final : servers::RecordLoadFailure {
  explicit ServerRecordFailure(std::variant<files::LoadError, runtime::TaskFailure> r)
      : reason(std::move(r)) {}
  std::variant<files::LoadError, runtime::TaskFailure> reason;
};
// The reason as the Open from Server window and its notice show it.
std::string server_record_failure_text(const ServerRecordFailure& failure);

class ServersApp {
 public:
  explicit ServersApp(Core& app);
  ~ServersApp();
  ServersApp(const ServersApp&) = delete;
  ServersApp& operator=(const ServersApp&) = delete;

  // Takes the cache read from disk (a second one, arriving late, is ignored) and the client every
  // server job shares.
  void adopt(servers::ServerCache cache, std::shared_ptr<servers::HttpClient> client);
  // Puts another cache in place of the one read at start (the documented scenes' sample); what
  // the window had selected is kept.
  void replace_cache(servers::ServerCache cache);
  // None until the cache has been read.
  [[nodiscard]] servers::ServersState* state() { return state_.get(); }
  [[nodiscard]] const servers::ServersState* state() const { return state_.get(); }
  [[nodiscard]] OpenFromServerWindow& window() { return window_; }
  [[nodiscard]] const OpenFromServerWindow& window() const { return window_; }

  // The window opens: refreshes the stale sources, selects the remembered one, rebuilds the view.
  void prepare();
  // The window's requests of one frame, in order; then the view follows the selection and the
  // settings remember it.
  void carry_out(std::vector<servers::ServersOutcome> outcomes);
  // The window was closed (its shell, Close or a close request).
  void close();
  void apply_event(servers::ServersEvent event);
  void apply_record_loaded(servers::ServerRecordLoaded loaded);
  // At exit: jobs waiting for a host's turn or an answer give up.
  void stop();

 private:
  class Host;
  Core& app_;
  std::unique_ptr<Host> host_;
  std::shared_ptr<servers::HttpClient> client_;
  std::unique_ptr<servers::ServersState> state_;
  OpenFromServerWindow window_;
};

}  // namespace tavro::app::core
