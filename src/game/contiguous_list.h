#pragma once
// game/contiguous_list.h: the parts of std::vector's interface that the program's own lists
// share, written once over what each list stores its own way. A list derives from
// ContiguousList<itself, element> and provides data(), size(), capacity(), reserve(n),
// emplace_back(args...), pop_back() and clear(), and a constant AT_ERROR (the text of at()'s
// out_of_range); this gives iterators, element access, assign, push_back, insert, emplace,
// erase, resize, conversions to std::vector and comparisons with lists and vectors.
// The member bodies are only made where they are used, so the element type may still be
// incomplete where a list of it is declared.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavro::game {

template <class Derived, class T>
class ContiguousList {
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

  operator std::vector<T>() const& { return std::vector<T>(begin(), end()); }
  operator std::vector<T>() && {
    std::vector<T> out;
    out.reserve(self().size());
    for (T& x : self()) out.push_back(std::move(x));
    self().clear();
    return out;
  }

  [[nodiscard]] bool empty() const noexcept { return self().size() == 0; }

  iterator begin() noexcept { return self().data(); }
  iterator end() noexcept { return self().data() + self().size(); }
  const_iterator begin() const noexcept { return self().data(); }
  const_iterator end() const noexcept { return self().data() + self().size(); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
  const_reverse_iterator crbegin() const noexcept { return rbegin(); }
  const_reverse_iterator crend() const noexcept { return rend(); }

  T& operator[](size_type i) { return self().data()[i]; }
  const T& operator[](size_type i) const { return self().data()[i]; }
  T& at(size_type i) {
    if (i >= self().size()) throw std::out_of_range(Derived::AT_ERROR);
    return self().data()[i];
  }
  const T& at(size_type i) const {
    if (i >= self().size()) throw std::out_of_range(Derived::AT_ERROR);
    return self().data()[i];
  }
  T& front() { return self().data()[0]; }
  const T& front() const { return self().data()[0]; }
  T& back() { return self().data()[self().size() - 1]; }
  const T& back() const { return self().data()[self().size() - 1]; }

  void push_back(const T& value) { self().emplace_back(value); }
  void push_back(T&& value) { self().emplace_back(std::move(value)); }

  void resize(size_type n) {
    while (self().size() > n) self().pop_back();
    self().reserve(n);
    while (self().size() < n) self().emplace_back();
  }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  void assign(It first, It last) {
    self().clear();
    if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                    typename std::iterator_traits<It>::iterator_category>) {
      self().reserve(static_cast<size_type>(std::distance(first, last)));
    }
    for (; first != last; ++first) self().emplace_back(*first);
  }

  iterator insert(const_iterator pos, const T& value) { return emplace(pos, value); }
  iterator insert(const_iterator pos, T&& value) { return emplace(pos, std::move(value)); }
  template <class... Args>
  iterator emplace(const_iterator pos, Args&&... args) {
    const auto at = static_cast<size_type>(pos - begin());
    self().emplace_back(std::forward<Args>(args)...);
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
    for (size_type i = 0; i < removed; ++i) self().pop_back();
    return begin() + from;
  }

  friend bool operator==(const Derived& a, const Derived& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const Derived& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 protected:
  ContiguousList() = default;

 private:
  Derived& self() noexcept { return static_cast<Derived&>(*this); }
  const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }
};

}  // namespace tavro::game
