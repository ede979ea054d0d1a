#pragma once
// servers/packed_store.h: the memory behind packed game lists while a cache is read. Every page a
// process touches for the first time costs a fault, and a large cache touches tens of thousands of
// them; these buffers are taken straight from the system and, when large, advised for 2 MiB pages,
// so that the same memory takes a few hundred faults instead.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

#include "servers/game_list.h"

namespace tavro::servers::packed {

inline constexpr std::size_t HUGE_PAGE = 2u * 1024 * 1024;

// Anonymous memory, zero on first touch. With `huge` the size is rounded up to 2 MiB pages, the
// start aligned to one and the range advised for them; else it is rounded up to the page size.
// Throws std::bad_alloc when the system refuses.
class Region {
 public:
  Region() = default;
  Region(std::size_t size, bool huge);
  ~Region();
  Region(Region&& other) noexcept { swap(other); }
  Region& operator=(Region&& other) noexcept {
    Region(std::move(other)).swap(*this);
    return *this;
  }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  char* data() const { return static_cast<char*>(base_); }
  std::size_t size() const { return size_; }

 private:
  void swap(Region& other) noexcept {
    std::swap(base_, other.base_);
    std::swap(size_, other.size_);
  }
  void* base_ = nullptr;
  std::size_t size_ = 0;
};

// A growing array of plain values over a Region (reused from file to file).
template <class T>
class Buffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  explicit Buffer(bool huge = false) : huge_(huge) {}

  T* data() const { return reinterpret_cast<T*>(region_.data()); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  // Keeps the first values; new ones are left as the memory holds them.
  void resize(std::size_t n) {
    reserve(n);
    size_ = n;
  }
  void reserve(std::size_t n) {
    if (n * sizeof(T) <= region_.size()) return;
    std::size_t want = std::max(n * sizeof(T), region_.size() * 2);
    Region bigger(want, huge_ || want >= HUGE_PAGE);
    if (size_ > 0) std::memcpy(bigger.data(), region_.data(), size_ * sizeof(T));
    region_ = std::move(bigger);
  }
  T& push_back() {
    if ((size_ + 1) * sizeof(T) > region_.size()) reserve(size_ + 1);
    return data()[size_++];
  }
  // Appends n <= 16 bytes by copying 16 from `values` (which must all be readable) into room for
  // them.
  void append_short(const char* values, std::size_t n) requires(sizeof(T) == 1) {
    reserve(size_ + 16);
    std::memcpy(data() + size_, values, 16);
    size_ += n;
  }
  void append(const T* values, std::size_t n) {
    reserve(size_ + n);
    if (n > 0) std::memcpy(data() + size_, values, n * sizeof(T));
    size_ += n;
  }

 private:
  Region region_;
  std::size_t size_ = 0;
  bool huge_;
};

// One list as it is read: the records, and their texts in one block.
struct Scratch {
  Buffer<PackedGame> games;
  Buffer<char> text;
  void clear() {
    games.clear();
    text.clear();
  }
};

// Where the lists of one reader end up: each list's records and texts copied next to each other
// into shared blocks of memory (large ones when `huge`), each list keeping its block alive.
class Arena {
 public:
  explicit Arena(bool huge) : huge_(huge) {}
  PackedList place(const Scratch& list);

 private:
  std::shared_ptr<Region> block_;
  std::size_t used_ = 0;
  bool huge_;
};

}  // namespace tavro::servers::packed
