#pragma once
// game/small_list.h: a vector that keeps its first element inside itself.
// A record node mostly holds one property with one value; with this list for both, such a node
// takes no memory of its own beyond its slot in the parent's list of children, so reading a
// record allocates once per node instead of three times. It offers the parts of std::vector's
// interface that the program uses (contiguous storage, pointer iterators), converts to and
// from std::vector, and compares with it.
//   game::SmallList<std::string> values{"pd"};   // inline, no allocation
//   values.push_back("dd");                       // moves to the heap
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/contiguous_list.h"

namespace tavro::game {

template <class T>
class SmallList : public ContiguousList<SmallList<T>, T> {
  using Base = ContiguousList<SmallList<T>, T>;

 public:
  using Base::assign;
  using Base::begin;
  using Base::end;
  using Base::insert;
  using Base::push_back;
  using Base::resize;
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::size_type;
  static constexpr const char* AT_ERROR = "SmallList::at";

  SmallList() noexcept {}
  SmallList(std::initializer_list<T> init) { assign(init.begin(), init.end()); }
  SmallList(const std::vector<T>& v) { assign(v.begin(), v.end()); }
  SmallList(std::vector<T>&& v) {
    reserve(v.size());
    for (T& x : v) push_back(std::move(x));
  }
  SmallList(size_type n, const T& value) { assign(n, value); }
  explicit SmallList(size_type n) { resize(n); }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  SmallList(It first, It last) {
    assign(first, last);
  }
  SmallList(const SmallList& other) { assign(other.begin(), other.end()); }
  SmallList(SmallList&& other) noexcept { take(other); }
  ~SmallList() {
    destroy_all();
    release();
  }

  SmallList& operator=(const SmallList& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallList& operator=(SmallList&& other) noexcept {
    if (this != &other) {
      destroy_all();
      release();
      take(other);
    }
    return *this;
  }
  SmallList& operator=(std::initializer_list<T> init) {
    assign(init.begin(), init.end());
    return *this;
  }

  [[nodiscard]] T* data() noexcept { return inline_storage() ? std::addressof(one_) : heap_; }
  [[nodiscard]] const T* data() const noexcept {
    return inline_storage() ? std::addressof(one_) : heap_;
  }
  [[nodiscard]] size_type size() const noexcept { return size_; }
  [[nodiscard]] size_type capacity() const noexcept { return cap_; }

  void reserve(size_type n) {
    if (n > cap_) grow(n);
  }
  void clear() noexcept { destroy_all(); }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == cap_) {
      // The arguments may refer to an element, which growing moves.
      T value(std::forward<Args>(args)...);
      grow(next_capacity());
      ::new (static_cast<void*>(data() + size_)) T(std::move(value));
    } else {
      ::new (static_cast<void*>(data() + size_)) T(std::forward<Args>(args)...);
    }
    return data()[size_++];
  }
  void pop_back() {
    data()[size_ - 1].~T();
    --size_;
  }

  void resize(size_type n, const T& value) {
    const T copy(value);
    while (size_ > n) pop_back();
    reserve(n);
    while (size_ < n) emplace_back(copy);
  }
  void assign(size_type n, const T& value) {
    const T copy(value);
    clear();
    reserve(n);
    for (size_type i = 0; i < n; ++i) emplace_back(copy);
  }
  void assign(std::initializer_list<T> init) { assign(init.begin(), init.end()); }

  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  iterator insert(const_iterator pos, It first, It last) {
    const auto at = static_cast<size_type>(pos - begin());
    const size_type before = size_;
    for (; first != last; ++first) emplace_back(*first);
    std::rotate(begin() + at, begin() + before, end());
    return begin() + at;
  }
  iterator insert(const_iterator pos, std::initializer_list<T> init) {
    return insert(pos, init.begin(), init.end());
  }
  void swap(SmallList& other) noexcept {
    SmallList tmp(std::move(other));
    other = std::move(*this);
    *this = std::move(tmp);
  }

 private:
  // The element lives inline while the capacity is 1; a heap block always holds 2 or more
  // slots, so the capacity tells which member of the union is in use.
  union {
    T one_;    // the element while cap_ == 1
    T* heap_;  // cap_ slots while cap_ > 1
  };
  std::uint32_t size_ = 0;
  std::uint32_t cap_ = 1;

  [[nodiscard]] bool inline_storage() const noexcept { return cap_ == 1; }

  [[nodiscard]] size_type next_capacity() const { return cap_ < 2 ? 2 : std::size_t{cap_} * 2; }

  void grow(size_type n) {
    if (n > UINT32_MAX) throw std::length_error("SmallList too long");
    std::allocator<T> alloc;
    T* block = alloc.allocate(n);
    T* from = data();
    for (size_type i = 0; i < size_; ++i) {
      ::new (static_cast<void*>(block + i)) T(std::move(from[i]));
      from[i].~T();
    }
    release();
    heap_ = block;
    cap_ = static_cast<std::uint32_t>(n);
  }
  void destroy_all() noexcept {
    T* p = data();
    for (size_type i = 0; i < size_; ++i) p[i].~T();
    size_ = 0;
  }
  // Frees the heap block, if any; the list must hold no elements.
  void release() noexcept {
    if (!inline_storage()) std::allocator<T>().deallocate(heap_, cap_);
    cap_ = 1;
  }
  // Takes the elements of `other` (this list is empty and has no heap block).
  void take(SmallList& other) noexcept {
    if (!other.inline_storage()) {
      heap_ = other.heap_;
      cap_ = std::exchange(other.cap_, 1);
      size_ = std::exchange(other.size_, 0);
      return;
    }
    if (other.size_ == 1) {
      ::new (static_cast<void*>(std::addressof(one_))) T(std::move(other.one_));
      other.one_.~T();
    }
    size_ = std::exchange(other.size_, 0);
  }
};

}  // namespace tavro::game
