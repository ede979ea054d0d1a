/*
 * Takes the place of a running engine by answering each send with a NotRunning error and each
 * state query with Dead, both carrying the reason given at construction.
 */
#include "engine/null_engine.h"

namespace tavro::engine {

NullEngine::NullEngine(std::string reason)
    : reason_(std::move(reason)), events_(Broadcast<EngineEvent>::make(EVENT_CAPACITY)) {}

std::shared_ptr<NullEngine> NullEngine::create(std::string reason) {
  return std::make_shared<NullEngine>(std::move(reason));
}

SendResult NullEngine::send(EngineCommand) {
  return std::unexpected(request_error::NotRunning{reason_});
}

EventReceiver NullEngine::subscribe() { return events_.subscribe(); }

EngineState NullEngine::state() const { return state::Dead{reason_}; }

}  // namespace tavro::engine
