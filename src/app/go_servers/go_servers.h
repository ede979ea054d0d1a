#pragma once
// app/go_servers/go_servers.h: the Go servers room of the App: the servers' state over the cache
// of followed players, the host it runs its jobs through, and the Open from Server window's
// state. What the room needs of the rest of the App (the runtime and the event sender, the
// settings, the notices, the clock, the open flow, the parts of the HTTP client) comes with each
// call as `Needs`, which the Core builds. Server jobs post their one event back through the
// UiEvent ServerUpdate; the Core hands it here, between frames.
//
//   room.load_sources(needs);                                      // at start
//   room.prepare(needs);                                           // the window opens
//   room.apply(command::OpenFromServerFrame{window, out}, needs);  // after the window drew
//   room.handle(update, needs);                                    // a ServerUpdate arrived
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/files/record.h"
#include "app/go_servers/commands.h"
#include "app/go_servers/open_from_server.h"
#include "app/go_servers/sources.h"
#include "notices/notices.h"
#include "runtime/runtime.h"
#include "runtime/task_failure.h"
#include "runtime/ui_event.h"
#include "servers/state.h"
#include "settings/settings.h"

namespace tavro::servers {
struct HttpClient;
}

namespace tavro::app::go_servers {

// Why the record loader made no record of a server's download: the record's own fault, or the
// load job ended by an exception (logged where it happened).
struct ServerRecordFailure final : servers::RecordLoadFailure {
  explicit ServerRecordFailure(std::variant<files::LoadError, runtime::TaskFailure> r)
      : reason(std::move(r)) {}
  std::variant<files::LoadError, runtime::TaskFailure> reason;
};
// The reason as the Open from Server window and its notice show it.
std::string server_record_failure_text(const ServerRecordFailure& failure);

// What the room asks of the rest of the App, for the length of one call.
struct Needs {
  runtime::BackgroundRuntime& runtime;
  const runtime::UiEventSender& sender;
  // The window remembers the selected source in the settings.
  settings::Settings& settings;
  notices::Notices& notices;
  // Seconds since the Unix epoch by the App's clock.
  std::function<std::int64_t()> now;
  // Whether the open flow waits for the answer to Replace the game?.
  std::function<bool()> replace_question_pending;
  // Hands a record read from a server to the open flow.
  std::function<void(std::shared_ptr<files::OpenedRecord>, files::incoming::Server)> open_record;
  // The folder whose "servers" folder holds the cache.
  const std::filesystem::path& data_root;
  // False while the documented scenes are drawn: nothing is fetched.
  bool normal_mode = true;
  ClientParts client;
};

class GoServers {
 public:
  GoServers();
  ~GoServers();
  GoServers(const GoServers&) = delete;
  GoServers& operator=(const GoServers&) = delete;

  // At start: reads the followed players of the server cache in the background; the servers'
  // state starts when they arrive.
  void load_sources(const Needs& needs);
  // A ServerUpdate: the cache read at start (a second one, arriving late, is ignored), a server
  // job's event or the record loader's answer. False when it carried none of them.
  bool handle(runtime::ui_event::ServerUpdate& update, const Needs& needs);

  // The window opens: refreshes the stale sources, selects the remembered one, rebuilds the view.
  void prepare(const Needs& needs);
  // The window's state and requests of one frame, in order; then the view follows the selection
  // and the settings remember it.
  void apply(const command::OpenFromServerFrame& c, const Needs& needs);
  void apply(const command::ReplaceCache& c, const Needs& needs);
  void apply(const command::CloseOpenFromServer& c, const Needs& needs);
  // The window was closed (its shell, Close, a close request, a game of a server opened).
  void close();
  // At exit: jobs waiting for a host's turn or an answer give up.
  void stop();

  // None until the cache has been read.
  [[nodiscard]] const servers::ServersState* state() const { return state_.get(); }
  [[nodiscard]] const OpenFromServerWindow& window() const { return window_; }

 private:
  class Host;
  void adopt(servers::ServerCache cache, std::shared_ptr<servers::HttpClient> client);
  void carry_out(std::vector<servers::ServersOutcome> outcomes, const Needs& needs);
  void apply_event(servers::ServersEvent event);
  void apply_record_loaded(servers::ServerRecordLoaded loaded);

  std::unique_ptr<Host> host_;
  std::shared_ptr<servers::HttpClient> client_;
  std::unique_ptr<servers::ServersState> state_;
  OpenFromServerWindow window_;
};

}  // namespace tavro::app::go_servers
