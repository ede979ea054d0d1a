#pragma once
// ui/help_examples/states.h: what every figure keeps from one frame to the next, in one place:
// each figure's own state under a key of its region and a short name, and the shared sample
// material (the Demo) built once for the interface language in force. No toolkit.
//
//   auto [demo, state] = examples::state_for<PresetsState>(states, key);
//   const Demo& demo = examples::shared_demo(states);
//
// The help window owns one ExampleStates for the run of the program. A change of the interface
// language or of the user's edited messages drops every figure state (they may hold translated
// texts) and builds the Demo again; the figures' clocks live in the toolkit's memory and carry on.
// One key holds one type of state: a figure asking for another type under a key replaces the
// state there by a fresh one, and the clash is logged (it is a defect of the figure's keys).

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "base/log.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples {

using StateKey = std::uint64_t;
// The key of the entry shared_demo makes; no figure's key (32-bit toolkit ids) can be it.
inline constexpr StateKey DEMO_KEY = std::numeric_limits<StateKey>::max();

namespace detail {
struct StateSlot {
  explicit StateSlot(const std::type_info& type) : type(&type) {}
  virtual ~StateSlot() = default;
  StateSlot(const StateSlot&) = delete;
  StateSlot& operator=(const StateSlot&) = delete;
  const std::type_info* type;
};
template <class T>
struct StateOf final : StateSlot {
  StateOf() : StateSlot(typeid(T)) {}
  T value{};
};
}  // namespace detail

class ExampleStates {
 public:
  // What the Demo is built by (the sample game; tests count the builds).
  using DemoFactory = std::function<Demo()>;
  ExampleStates();
  explicit ExampleStates(DemoFactory factory);

  // Makes the cache match the messages in force: when the language or the user's messages
  // changed since the Demo was built (or it never was), drops every state and builds it again.
  void refresh();
  // The Demo, after refresh().
  const Demo& demo();

  template <class T>
  T& state(StateKey key) {
    auto it = states_.find(key);
    if (it != states_.end() && *it->second->type != typeid(T)) {
      base::log::warn("tavro_help::figures", "two figure states share a key",
                      {base::log::field("key", static_cast<unsigned long long>(key)),
                       base::log::field("was", it->second->type->name()),
                       base::log::field("now", typeid(T).name())});
      states_.erase(it);
      it = states_.end();
    }
    if (it == states_.end())
      it = states_.emplace(key, std::make_unique<detail::StateOf<T>>()).first;
    return static_cast<detail::StateOf<T>*>(it->second.get())->value;
  }

  [[nodiscard]] std::size_t size() const { return states_.size(); }
  [[nodiscard]] std::size_t demo_builds() const { return builds_; }
  [[nodiscard]] const std::string& language() const { return language_; }

 private:
  DemoFactory factory_;
  std::string language_;
  std::uint64_t generation_ = 0;
  std::unique_ptr<Demo> demo_;
  std::size_t builds_ = 0;
  std::unordered_map<StateKey, std::unique_ptr<detail::StateSlot>> states_;
};

template <class T>
struct StateRef {
  const Demo& demo;
  T& state;
};

// The Demo and the figure's state of type T under `key` (a fresh T when there was none).
template <class T>
StateRef<T> state_for(ExampleStates& states, StateKey key) {
  states.refresh();
  T& s = states.state<T>(key);
  return {states.demo(), s};
}

// The Demo alone.
const Demo& shared_demo(ExampleStates& states);

}  // namespace tavro::ui::help_examples
