#pragma once
// ui/toolkit/memory.h: typed values kept from frame to frame under toolkit ids.
//
// Each Context owns one Memory. A value sits under an id hashed from a fixed text (see ids.h) and
// has a type: a read finds only a value of the type it asks for, anything else reads as absent.
//
//   ui.memory().put(gui::id("menu_bar_rect"), rect);
//   if (const gui::Rect* r = ui.memory().get<gui::Rect>(gui::id("menu_bar_rect"))) ...
//   auto old = ui.memory().take<std::uint64_t>(gui::id(menu, "pass"));
//
// Interface thread only (the Context is not shared between threads).

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

namespace detail {
// One address per stored type: a slot's tag tells which type it holds.
template <class T>
inline constexpr char MEMORY_TAG = 0;

struct MemorySlot {
  explicit MemorySlot(const void* tag) : tag(tag) {}
  virtual ~MemorySlot() = default;
  MemorySlot(const MemorySlot&) = delete;
  MemorySlot& operator=(const MemorySlot&) = delete;
  const void* tag;
};

template <class T>
struct MemorySlotOf final : MemorySlot {
  explicit MemorySlotOf(T v) : MemorySlot(&MEMORY_TAG<T>), value(std::move(v)) {}
  T value;
};

template <class T>
T* value_in(MemorySlot* slot) {
  if (slot == nullptr || slot->tag != &MEMORY_TAG<T>) return nullptr;
  return &static_cast<MemorySlotOf<T>*>(slot)->value;
}
}  // namespace detail

class Memory {
 public:
  // Stores the value, replacing whatever was under the id (of any type).
  template <class T>
  void put(Id id, T value) {
    values_[id] = std::make_unique<detail::MemorySlotOf<T>>(std::move(value));
  }
  // The value under the id when it has type T, else null.
  template <class T>
  [[nodiscard]] const T* get(Id id) const {
    auto it = values_.find(id);
    return it == values_.end() ? nullptr : detail::value_in<T>(it->second.get());
  }
  template <class T>
  [[nodiscard]] T* get_mut(Id id) {
    auto it = values_.find(id);
    return it == values_.end() ? nullptr : detail::value_in<T>(it->second.get());
  }
  // A copy of the value under the id when it has type T.
  template <class T>
  [[nodiscard]] std::optional<T> copy(Id id) const {
    const T* v = get<T>(id);
    return v ? std::optional<T>(*v) : std::nullopt;
  }
  // The value under the id, inserting `init` first when no value of type T is there.
  template <class T>
  T& get_or_insert(Id id, T init = T{}) {
    if (T* v = get_mut<T>(id)) return *v;
    auto slot = std::make_unique<detail::MemorySlotOf<T>>(std::move(init));
    T& out = slot->value;
    values_[id] = std::move(slot);
    return out;
  }
  // Removes and returns the value when it has type T; a value of another type stays.
  template <class T>
  std::optional<T> take(Id id) {
    auto it = values_.find(id);
    if (it == values_.end()) return std::nullopt;
    T* v = detail::value_in<T>(it->second.get());
    if (v == nullptr) return std::nullopt;
    std::optional<T> out(std::move(*v));
    values_.erase(it);
    return out;
  }
  // Removes whatever is under the id; true when something was there.
  bool remove(Id id) { return values_.erase(id) > 0; }
  void clear() { values_.clear(); }
  [[nodiscard]] std::size_t size() const { return values_.size(); }

 private:
  std::unordered_map<Id, std::unique_ptr<detail::MemorySlot>> values_;
};

// One-shot values that expire one frame after their writer stops claiming them. The writer stores
// the value under `id` and sets the flag `id` + "claimed" every frame it still wants it; once per
// frame the reader calls take_unclaimed: a set flag is cleared (false is returned), else a value
// of type T is removed (true: the effect it stood for ends now).
template <class T>
bool take_unclaimed(Memory& memory, Id id) {
  const Id claimed = toolkit::id(id, "claimed");
  if (const bool* flag = memory.get<bool>(claimed); flag != nullptr && *flag) {
    memory.remove(claimed);
    return false;
  }
  return memory.take<T>(id).has_value();
}

// The writer side of take_unclaimed.
template <class T>
void put_claimed(Memory& memory, Id id, T value) {
  memory.put(id, std::move(value));
  memory.put(toolkit::id(id, "claimed"), true);
}

}  // namespace tavro::ui::toolkit
