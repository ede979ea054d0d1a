#pragma once
// engine/null_engine.h: the engine handle used while no engine is installed. It never answers:
// every send fails with "engine is not running: {reason}", subscribers wait forever, and its
// state is Dead with the reason.
#include <memory>
#include <string>

#include "engine/process.h"

namespace tavro::engine {

class NullEngine final : public EngineHandle {
 public:
  explicit NullEngine(std::string reason);
  static std::shared_ptr<NullEngine> create(std::string reason);

  SendResult send(EngineCommand command) override;
  EventReceiver subscribe() override;
  [[nodiscard]] EngineState state() const override;
  void shutdown() override {}
  [[nodiscard]] EngineStats stats() const override { return {}; }
  [[nodiscard]] std::optional<EngineVersion> version() const override { return std::nullopt; }
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  [[nodiscard]] std::uint32_t restarts() const override { return 0; }
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
  EventSender events_;  // kept open; nothing is ever sent
};

}  // namespace tavro::engine
