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

namespace tavro::game {

template <class T>
class SmallList {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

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

  operator std::vector<T>() const& { return std::vector<T>(begin(), end()); }
  operator std::vector<T>() && {
    std::vector<T> out;
    out.reserve(size_);
    for (T& x : *this) out.push_back(std::move(x));
    clear();
    return out;
  }

  [[nodiscard]] T* data() noexcept { return inline_storage() ? std::addressof(one_) : heap_; }
  [[nodiscard]] const T* data() const noexcept { return inline_storage() ? std::addressof(one_) : heap_; }
  [[nodiscard]] size_type size() const noexcept { return size_; }
  [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
  [[nodiscard]] size_type capacity() const noexcept { return cap_; }

  iterator begin() noexcept { return data(); }
  iterator end() noexcept { return data() + size_; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size_; }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  T& operator[](size_type i) { return data()[i]; }
  const T& operator[](size_type i) const { return data()[i]; }
  T& at(size_type i) {
    if (i >= size_) throw std::out_of_range("SmallList::at");
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= size_) throw std::out_of_range("SmallList::at");
    return data()[i];
  }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }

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
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  void pop_back() {
    data()[size_ - 1].~T();
    --size_;
  }

  void resize(size_type n) {
    while (size_ > n) pop_back();
    reserve(n);
    while (size_ < n) emplace_back();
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
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  void assign(It first, It last) {
    clear();
    if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                    typename std::iterator_traits<It>::iterator_category>) {
      reserve(static_cast<size_type>(std::distance(first, last)));
    }
    for (; first != last; ++first) emplace_back(*first);
  }
  void assign(std::initializer_list<T> init) { assign(init.begin(), init.end()); }

  iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
  iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }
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
  template <class... Args>
  iterator emplace(const_iterator pos, Args&&... args) {
    const auto at = static_cast<size_type>(pos - begin());
    emplace_back(std::forward<Args>(args)...);
    std::rotate(begin() + at, end() - 1, end());
    return begin() + at;
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    const auto from = static_cast<size_type>(first - begin());
    const auto to = static_cast<size_type>(last - begin());
    if (from == to) return begin() + from;
    std::move(begin() + to, end(), begin() + from);
    const size_type removed = to - from;
    for (size_type i = 0; i < removed; ++i) pop_back();
    return begin() + from;
  }

  void swap(SmallList& other) noexcept {
    SmallList tmp(std::move(other));
    other = std::move(*this);
    *this = std::move(tmp);
  }

  friend bool operator==(const SmallList& a, const SmallList& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const SmallList& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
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
