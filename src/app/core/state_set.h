#pragma once
// app/core/state_set.h: state structs kept by type, so that a part of the program adds the state it
// needs in a header of its own instead of a member of the App. A struct appears, default-made,
// at its first update; until then a view of it shows the default.
//
//   struct ToastsState { std::size_t hovered = 0; };          // toasts_state.h
//   app.update_state<ToastsState>([](ToastsState& s) { s.hovered = 2; });
//   const ToastsState& seen = app.state<ToastsState>();
#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tavro::app {

namespace state_slots {
// Every state struct type gets a small number of its own the first time it is named, so finding
// its slot is an index rather than a hash of the type's name: the frame's steps look several
// dozen of them up.
inline std::size_t next() {
  static std::atomic<std::size_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed);
}
template <class T>
std::size_t of() {
  static const std::size_t slot = next();
  return slot;
}
}  // namespace state_slots

class StateSet {
 public:
  // The struct T as it stands (the default while it has never been updated).
  template <std::default_initializable T>
  [[nodiscard]] const T& view() const {
    const std::size_t at = state_slots::of<T>();
    if (at < slots_.size() && slots_[at]) return *static_cast<const T*>(slots_[at].get());
    static const T fresh{};
    return fresh;
  }

  // Changes the struct T through `change` (made default first when it is new).
  template <std::default_initializable T, std::invocable<T&> F>
  void update(F&& change) {
    const std::size_t at = state_slots::of<T>();
    if (at >= slots_.size()) slots_.resize(at + 1);
    auto& slot = slots_[at];
    if (!slot) slot = std::make_shared<T>();
    std::forward<F>(change)(*static_cast<T*>(slot.get()));
  }

  // The structs made so far.
  [[nodiscard]] std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s != nullptr; }));
  }

 private:
  std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace tavro::app
