#pragma once
// game/property.h: SGF properties as a record holds them, and the record tree.
// A property is an id and its value texts in record order; a node keeps its properties in the
// order the record gave them. Ids match byte for byte; when an id appears twice the first entry
// counts. The same operations serve the game's nodes and the parsed record's `SgfNode`s.
//   props::set(list, "C", {"a comment"});
//   if (auto c = props::first_value(list, "C")) use(*c);

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/contiguous_list.h"
#include "game/small_list.h"

namespace tavro::game {

// Value texts and property lists keep their first element inline (game/small_list.h): a
// property mostly has one value and a node one property. Both convert to and from std::vector.
using ValueList = SmallList<std::string>;

struct Property {
  std::string id;
  ValueList values;
  friend bool operator==(const Property&, const Property&) = default;
};
using PropertyList = SmallList<Property>;

// A three-way edit of one text property: leave it, remove it, or set it to exactly one value
// (an empty text included).
struct TextChange {
  enum class Kind : std::uint8_t { Keep, Remove, Set };
  Kind kind = Kind::Keep;
  std::string text;

  static TextChange keep() { return {}; }
  static TextChange remove() { return {Kind::Remove, {}}; }
  static TextChange set(std::string t) { return {Kind::Set, std::move(t)}; }
  friend bool operator==(const TextChange&, const TextChange&) = default;
};

namespace props {
// The values of the first entry with the id, or nullptr.
const ValueList* get(const PropertyList& list, std::string_view id);
bool has(const PropertyList& list, std::string_view id);
// The first value; none when absent or without values.
std::optional<std::string_view> first_value(const PropertyList& list, std::string_view id);
// Replaces the values in place when present, else appends a new entry at the end.
void set(PropertyList& list, std::string_view id, ValueList values);
// Removes the entry and returns its values; none and no change when absent.
std::optional<std::vector<std::string>> remove(PropertyList& list, std::string_view id);
void set_text(PropertyList& list, std::string_view id, const TextChange& change);
// set() with the values, or remove() when there are none.
void set_or_remove(PropertyList& list, std::string_view id, ValueList values);

// Root readers. SZ: (columns, rows), 19x19 when absent or invalid.
std::pair<std::uint8_t, std::uint8_t> board_size(const PropertyList& list);
// KM is present and its first value reads as a finite real.
bool has_valid_komi(const PropertyList& list);
// The KM value when has_valid_komi.
std::optional<double> komi(const PropertyList& list);
// HA as an integer 0..4294967295, else none.
std::optional<std::uint32_t> handicap(const PropertyList& list);
}  // namespace props

struct SgfNode;

// Where a record reader takes the storage of its child lists from: slabs of memory carved in
// order, so that a tree read from a record allocates once per slab instead of once per node.
// A slab lives while any list in it lives, whichever thread drops it last; a list that grows
// later moves to a heap block of its own. One source serves one thread.
class ChildBlocks {
 public:
  ChildBlocks() = default;
  ChildBlocks(const ChildBlocks&) = delete;
  ChildBlocks& operator=(const ChildBlocks&) = delete;
  ~ChildBlocks();

  // A block for `count` nodes (at least 1), its header filled in.
  [[nodiscard]] SgfNode* allocate(std::size_t count);

 private:
  void retire() noexcept;
  void* slab_ = nullptr;
  std::size_t slab_bytes_ = 0;  // size of the current slab
  std::size_t used_ = 0;        // bytes carved from the current slab, its header included
  std::size_t handed_ = 0;      // blocks carved from it
};

// The children of a record node, the first continuing the main line. It offers the parts of
// std::vector's interface that the program uses (contiguous storage, pointer iterators),
// converts to and from std::vector, and compares with it. Its storage is a heap block of its
// own or a block in a reader's slab (ChildBlocks); either way the list owns its nodes.
class ChildList : public ContiguousList<ChildList, SgfNode> {
 public:
  static constexpr const char* AT_ERROR = "ChildList::at";

  ChildList() noexcept = default;
  ChildList(std::initializer_list<SgfNode> init);
  ChildList(const std::vector<SgfNode>& v);
  ChildList(std::vector<SgfNode>&& v);
  ChildList(const ChildList& other);
  ChildList(ChildList&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        cap_(std::exchange(other.cap_, 0)) {}
  ~ChildList();

  ChildList& operator=(const ChildList& other);
  ChildList& operator=(ChildList&& other) noexcept;
  ChildList& operator=(std::initializer_list<SgfNode> init);

  [[nodiscard]] SgfNode* data() noexcept { return data_; }
  [[nodiscard]] const SgfNode* data() const noexcept { return data_; }
  [[nodiscard]] size_type size() const noexcept { return size_; }
  [[nodiscard]] size_type capacity() const noexcept { return cap_; }

  void reserve(size_type n);
  void clear() noexcept;
  template <class... Args>
  SgfNode& emplace_back(Args&&... args);
  void pop_back();
  void swap(ChildList& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(cap_, other.cap_);
  }

  // For record readers: a new empty node at the end, its storage from `blocks` while the list
  // has none yet; and the list made of `nodes`, moved in, in one block from `blocks`.
  SgfNode& emplace_back_in(ChildBlocks& blocks);
  void assign_in(ChildBlocks& blocks, std::vector<SgfNode>&& nodes);

 private:
  SgfNode* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t cap_ = 0;

  [[nodiscard]] size_type next_capacity() const;
  // Moves the nodes to a heap block of `n` slots.
  void grow(size_type n);
  void destroy_all() noexcept;
  void release() noexcept;
  void free_storage() noexcept;
};

// One node of a record tree: its properties and its children, the first continuing the main
// line. Destroying a tree never recurses, so records of any depth are released safely.
struct SgfNode {
  PropertyList properties;
  ChildList children;

  SgfNode() = default;
  explicit SgfNode(PropertyList props) : properties(std::move(props)) {}
  SgfNode(const SgfNode& other);
  SgfNode(SgfNode&&) noexcept = default;
  SgfNode& operator=(const SgfNode& other);
  SgfNode& operator=(SgfNode&&) noexcept;
  ~SgfNode() {
    if (!children.empty()) release_tree();
  }

  const ValueList* get(std::string_view id) const { return props::get(properties, id); }
  bool has(std::string_view id) const { return props::has(properties, id); }
  std::optional<std::string_view> first_value(std::string_view id) const {
    return props::first_value(properties, id);
  }
  void set(std::string_view id, ValueList values) { props::set(properties, id, std::move(values)); }
  std::optional<std::vector<std::string>> remove(std::string_view id) {
    return props::remove(properties, id);
  }
  void set_text(std::string_view id, const TextChange& change) {
    props::set_text(properties, id, change);
  }

  // Whole-tree comparison, without recursion.
  friend bool operator==(const SgfNode& a, const SgfNode& b);

 private:
  // Releases the children and everything below them, without recursion.
  void release_tree() noexcept;
};

inline ChildList::~ChildList() {
  destroy_all();
  release();
}

inline ChildList& ChildList::operator=(ChildList&& other) noexcept {
  if (this != &other) {
    destroy_all();
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    cap_ = std::exchange(other.cap_, 0);
  }
  return *this;
}

inline void ChildList::clear() noexcept { destroy_all(); }

inline void ChildList::destroy_all() noexcept {
  for (size_type i = 0; i < size_; ++i) data_[i].~SgfNode();
  size_ = 0;
}

inline void ChildList::release() noexcept {
  if (data_ != nullptr) free_storage();
  data_ = nullptr;
  cap_ = 0;
}

template <class... Args>
SgfNode& ChildList::emplace_back(Args&&... args) {
  if (size_ == cap_) {
    // The arguments may refer to a node of this list, which growing moves.
    SgfNode node(std::forward<Args>(args)...);
    grow(next_capacity());
    ::new (static_cast<void*>(data_ + size_)) SgfNode(std::move(node));
  } else {
    ::new (static_cast<void*>(data_ + size_)) SgfNode(std::forward<Args>(args)...);
  }
  return data_[size_++];
}

}  // namespace tavro::game
