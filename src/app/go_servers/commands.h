#pragma once
// app/go_servers/commands.h: what the interface asks of the Go servers room. The Core's command
// variant lists these and hands each to the room (go_servers.h).
//
//   sink.push(go_servers::command::OpenFromServerFrame{window, std::move(outcomes)});
#include <concepts>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "app/go_servers/open_from_server.h"
#include "servers/cache.h"
#include "servers/state.h"

namespace tavro::app::go_servers::command {

// Open from Server: the window's state as the frame left it, and the frame's requests in order.
struct OpenFromServerFrame {
  OpenFromServerWindow window;
  std::vector<servers::ServersOutcome> outcomes;
};
// Another cache in place of the one read at start (the documented scenes' sample), with the
// write failures its sources show; what the window had selected is kept.
struct ReplaceCache {
  std::shared_ptr<servers::ServerCache> cache;
  std::vector<std::pair<servers::SourceKey, std::error_code>> write_failures;
};
// The Open from Server window closes, as its Close does.
struct CloseOpenFromServer {};

// The commands the room carries out.
template <class T>
concept OfTheRoom = std::same_as<T, OpenFromServerFrame> || std::same_as<T, ReplaceCache> ||
    std::same_as<T, CloseOpenFromServer>;

}  // namespace tavro::app::go_servers::command
