#pragma once
// app/app/state_set.h: state structs kept by type, so that a part of the program adds the state it
// needs in a header of its own instead of a member of the App. A struct appears, default-made,
// at its first update; until then a view of it shows the default.
//
//   struct ToastsState { std::size_t hovered = 0; };          // toasts_state.h
//   app.update_state<ToastsState>([](ToastsState& s) { s.hovered = 2; });
//   const ToastsState& seen = app.state<ToastsState>();
#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tavro::app {

class StateSet {
 public:
  // The struct T as it stands (the default while it has never been updated).
  template <std::default_initializable T>
  [[nodiscard]] const T& view() const {
    if (auto it = slots_.find(std::type_index(typeid(T))); it != slots_.end())
      return *static_cast<const T*>(it->second.get());
    static const T fresh{};
    return fresh;
  }

  // Changes the struct T through `change` (made default first when it is new).
  template <std::default_initializable T, std::invocable<T&> F>
  void update(F&& change) {
    auto& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    std::forward<F>(change)(*static_cast<T*>(slot.get()));
  }

  [[nodiscard]] std::size_t size() const { return slots_.size(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace tavro::app
