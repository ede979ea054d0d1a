#pragma once
// ui/atspi/bridge.h: the windows' accessibility trees on the desktop's accessibility bus, where
// screen readers (Orca) read them.
//
// The bridge serves the AT-SPI interfaces itself over D-Bus (libdbus), on a thread of its own:
// the program's loop is SDL's, so the bus is watched beside it rather than inside it. It asks the
// session bus whether assistive technology is in use (org.a11y.Status: IsEnabled or
// ScreenReaderEnabled) and follows the answer; until one is, it does nothing but wait, and a
// window's frame costs it one atomic read. Once one is, it joins the accessibility bus, embeds the
// application in the registry and publishes each window's tree as the host hands it over after a
// frame (a copy, only when it differs from the last); the readers' questions are answered from
// those copies on the bridge's thread, what changed is sent as events, and the default actions a
// reader asks for reach the interface's thread at its next pass (the host's waker starts one).
// A bus that goes away is joined again when it comes back.
//
//   auto bridge = atspi::Bridge::start({.name = "Tavro.AI", .wake = host->waker()});
//   host->set_access_publisher(bridge.get());

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/atspi/tree.h"
#include "ui/toolkit/access_publisher.h"

namespace tavro::ui::atspi {

// What a window's pass recorded for a reader: its tree, focus, disabled widgets and place.
Recorded recorded_of(const toolkit::Context& ui, std::string_view title);

struct BridgeOptions {
  std::string name = "Tavro.AI";  // the application's name on the bus
  std::function<void()> wake;     // asks the interface's thread for a frame; any thread
};

// What the bridge has done so far, for tests and figures.
struct BridgeCounts {
  std::uint64_t connections = 0;  // times the accessibility bus was joined
  std::uint64_t requests = 0;     // method calls answered
  std::uint64_t handed = 0;       // trees the interface's thread handed over
  // Of those, never taken: a newer one came first, the window closed or the bus went.
  std::uint64_t dropped = 0;
  std::uint64_t trees = 0;      // trees taken over from the interface's thread
  std::uint64_t events = 0;     // events sent
  std::uint64_t announced = 0;  // live regions' notifications shown (among the events)
};

class Bridge final : public toolkit::AccessPublisher {
 public:
  // Starts the bridge's thread; none when the thread cannot start.
  static std::unique_ptr<Bridge> start(BridgeOptions options);
  ~Bridge() override;
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  [[nodiscard]] bool listening() const override;
  [[nodiscard]] std::optional<toolkit::Id> take_action(toolkit::Id window) override;
  void publish(toolkit::Id window, std::string_view title, const toolkit::Context& ui) override;
  void closed(toolkit::Id window) override;

  [[nodiscard]] BridgeCounts counts() const;

  struct Impl;

 private:
  explicit Bridge(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavro::ui::atspi
