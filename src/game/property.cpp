#include "game/property.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "game/point.h"

namespace tavro::game {

namespace props {

namespace {
// Ids are one to a few letters: their lengths and first letters settle almost every comparison
// without a call to compare the bytes.
bool same_id(const std::string& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (b.empty()) return true;
  return a[0] == b[0] && std::memcmp(a.data() + 1, b.data() + 1, b.size() - 1) == 0;
}
Property* find(PropertyList& list, std::string_view id) {
  for (auto& p : list) {
    if (same_id(p.id, id)) return &p;
  }
  return nullptr;
}
const Property* find(const PropertyList& list, std::string_view id) {
  for (const auto& p : list) {
    if (same_id(p.id, id)) return &p;
  }
  return nullptr;
}
}  // namespace

const ValueList* get(const PropertyList& list, std::string_view id) {
  const Property* p = find(list, id);
  return p ? &p->values : nullptr;
}

bool has(const PropertyList& list, std::string_view id) { return find(list, id) != nullptr; }

std::optional<std::string_view> first_value(const PropertyList& list, std::string_view id) {
  const Property* p = find(list, id);
  if (!p || p->values.empty()) return std::nullopt;
  return std::string_view(p->values.front());
}

void set(PropertyList& list, std::string_view id, ValueList values) {
  if (Property* p = find(list, id)) {
    p->values = std::move(values);
    return;
  }
  list.push_back(Property{std::string(id), std::move(values)});
}

std::optional<std::vector<std::string>> remove(PropertyList& list, std::string_view id) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->id == id) {
      std::vector<std::string> values = std::move(it->values);
      list.erase(it);
      return values;
    }
  }
  return std::nullopt;
}

void set_text(PropertyList& list, std::string_view id, const TextChange& change) {
  switch (change.kind) {
    case TextChange::Kind::Keep:
      return;
    case TextChange::Kind::Remove:
      remove(list, id);
      return;
    case TextChange::Kind::Set:
      set(list, id, {change.text});
      return;
  }
}

void set_or_remove(PropertyList& list, std::string_view id, ValueList values) {
  if (values.empty()) {
    remove(list, id);
  } else {
    set(list, id, std::move(values));
  }
}

std::pair<std::uint8_t, std::uint8_t> board_size(const PropertyList& list) {
  if (auto v = first_value(list, "SZ")) {
    if (auto size = parse_board_size(*v)) return *size;
  }
  return {19, 19};
}

std::optional<double> komi(const PropertyList& list) {
  auto v = first_value(list, "KM");
  if (!v) return std::nullopt;
  return parse_sgf_real(*v);
}

bool has_valid_komi(const PropertyList& list) { return komi(list).has_value(); }

std::optional<std::uint32_t> handicap(const PropertyList& list) {
  auto v = first_value(list, "HA");
  if (!v) return std::nullopt;
  auto n = parse_sgf_integer(*v);
  if (!n || *n < 0 || *n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*n);
}

}  // namespace props

// Child lists. A block starts with a header naming its slab (none for a heap block of its
// own); the nodes follow it.

namespace {

constexpr std::size_t BLOCK_HEADER = 16;
constexpr std::size_t SLAB_HEADER = 16;
// Slabs grow from the first, small one, so that a short record takes little memory.
constexpr std::size_t FIRST_SLAB_BYTES = std::size_t{4} << 10;
constexpr std::size_t SLAB_BYTES = std::size_t{64} << 10;
// Lists bigger than this get a heap block even from a reader, so that a slab is not kept
// alive by one big list.
constexpr std::size_t LARGEST_SLAB_BLOCK = SLAB_BYTES / 8;
// A slab's count of live blocks starts this high while its reader still carves from it, so it
// cannot reach zero before the reader says how many blocks it handed out.
constexpr std::size_t SLAB_HOLD = std::numeric_limits<std::size_t>::max() / 2;

struct SlabHeader {
  std::atomic<std::size_t> live;
};
static_assert(sizeof(SlabHeader) <= SLAB_HEADER);

struct BlockHeader {
  SlabHeader* slab;  // nullptr: a heap block of its own
};
static_assert(sizeof(BlockHeader) <= BLOCK_HEADER);
static_assert(alignof(SgfNode) <= BLOCK_HEADER);

BlockHeader* header_of(SgfNode* nodes) {
  return reinterpret_cast<BlockHeader*>(reinterpret_cast<std::byte*>(nodes) - BLOCK_HEADER);
}

SgfNode* nodes_of(void* block) {
  return reinterpret_cast<SgfNode*>(static_cast<std::byte*>(block) + BLOCK_HEADER);
}

std::size_t block_bytes(std::size_t count) {
  const std::size_t bytes = BLOCK_HEADER + count * sizeof(SgfNode);
  return (bytes + 15) & ~std::size_t{15};
}

SgfNode* heap_block(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("ChildList too long");
  void* block = ::operator new(block_bytes(count));
  ::new (block) BlockHeader{nullptr};
  return nodes_of(block);
}

void drop_slab_blocks(SlabHeader* slab, std::size_t blocks) noexcept {
  if (slab->live.fetch_sub(blocks, std::memory_order_acq_rel) == blocks) {
    slab->~SlabHeader();
    ::operator delete(static_cast<void*>(slab));
  }
}

void free_block(SgfNode* nodes) noexcept {
  BlockHeader* header = header_of(nodes);
  if (header->slab == nullptr) {
    ::operator delete(static_cast<void*>(header));
  } else {
    drop_slab_blocks(header->slab, 1);
  }
}

}  // namespace

ChildBlocks::~ChildBlocks() { retire(); }

void ChildBlocks::retire() noexcept {
  if (slab_ == nullptr) return;
  drop_slab_blocks(static_cast<SlabHeader*>(slab_), SLAB_HOLD - handed_);
  slab_ = nullptr;
}

SgfNode* ChildBlocks::allocate(std::size_t count) {
  count = std::max<std::size_t>(count, 1);
  if (count > LARGEST_SLAB_BLOCK / sizeof(SgfNode)) return heap_block(count);
  const std::size_t bytes = block_bytes(count);
  if (slab_ == nullptr || used_ + bytes > slab_bytes_) {
    retire();
    slab_bytes_ = slab_bytes_ == 0 ? FIRST_SLAB_BYTES : std::min(2 * slab_bytes_, SLAB_BYTES);
    while (SLAB_HEADER + bytes > slab_bytes_) slab_bytes_ *= 2;
    void* memory = ::operator new(slab_bytes_);
    ::new (memory) SlabHeader{SLAB_HOLD};
    slab_ = memory;
    used_ = SLAB_HEADER;
    handed_ = 0;
  }
  void* block = static_cast<std::byte*>(slab_) + used_;
  used_ += bytes;
  ++handed_;
  ::new (block) BlockHeader{static_cast<SlabHeader*>(slab_)};
  return nodes_of(block);
}

ChildList::ChildList(std::initializer_list<SgfNode> init) { assign(init.begin(), init.end()); }
ChildList::ChildList(const std::vector<SgfNode>& v) { assign(v.begin(), v.end()); }
ChildList::ChildList(std::vector<SgfNode>&& v) {
  reserve(v.size());
  for (SgfNode& node : v) emplace_back(std::move(node));
}
ChildList::ChildList(const ChildList& other) { assign(other.begin(), other.end()); }

ChildList& ChildList::operator=(const ChildList& other) {
  if (this != &other) {
    ChildList copy(other);
    swap(copy);
  }
  return *this;
}

ChildList& ChildList::operator=(std::initializer_list<SgfNode> init) {
  assign(init.begin(), init.end());
  return *this;
}

void ChildList::reserve(size_type n) {
  if (n > cap_) grow(n);
}

void ChildList::pop_back() {
  data_[size_ - 1].~SgfNode();
  --size_;
}

SgfNode& ChildList::emplace_back_in(ChildBlocks& blocks) {
  if (cap_ != 0) return emplace_back();
  data_ = blocks.allocate(1);
  cap_ = 1;
  ::new (static_cast<void*>(data_)) SgfNode();
  size_ = 1;
  return data_[0];
}

void ChildList::assign_in(ChildBlocks& blocks, std::vector<SgfNode>&& nodes) {
  destroy_all();
  release();
  if (nodes.empty()) return;
  if (nodes.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("ChildList too long");
  data_ = blocks.allocate(nodes.size());
  cap_ = static_cast<std::uint32_t>(nodes.size());
  for (SgfNode& node : nodes) ::new (static_cast<void*>(data_ + size_++)) SgfNode(std::move(node));
  nodes.clear();
}

ChildList::size_type ChildList::next_capacity() const {
  return cap_ == 0 ? 1 : std::size_t{cap_} * 2;
}

void ChildList::grow(size_type n) {
  SgfNode* block = heap_block(n);
  for (size_type i = 0; i < size_; ++i) {
    ::new (static_cast<void*>(block + i)) SgfNode(std::move(data_[i]));
    data_[i].~SgfNode();
  }
  release();
  data_ = block;
  cap_ = static_cast<std::uint32_t>(n);
}

void ChildList::free_storage() noexcept { free_block(data_); }

// Copies, compares and destroys trees with explicit stacks: a record's main line can be
// hundreds of thousands of nodes deep.

SgfNode::SgfNode(const SgfNode& other) : properties(other.properties) {
  struct Work {
    const SgfNode* from;
    SgfNode* to;
  };
  std::vector<Work> stack{{&other, this}};
  while (!stack.empty()) {
    Work w = stack.back();
    stack.pop_back();
    w.to->children.reserve(w.from->children.size());
    for (const SgfNode& child : w.from->children) {
      w.to->children.emplace_back(child.properties);
    }
    for (std::size_t i = 0; i < w.from->children.size(); ++i) {
      stack.push_back({&w.from->children[i], &w.to->children[i]});
    }
  }
}

SgfNode& SgfNode::operator=(const SgfNode& other) {
  if (this != &other) {
    SgfNode copy(other);
    *this = std::move(copy);
  }
  return *this;
}

SgfNode& SgfNode::operator=(SgfNode&& other) noexcept {
  if (this != &other) {
    SgfNode old;
    old.children = std::move(children);  // released without recursion when `old` goes
    properties = std::move(other.properties);
    children = std::move(other.children);
  }
  return *this;
}

void SgfNode::release_tree() noexcept {
  // Each list of children is taken out of its owner before the owner dies, so every node is
  // destroyed with no children and no destructor recurses. A line goes one list after the
  // other; the lists of side branches wait on an explicit stack.
  ChildList list = std::move(children);
  std::vector<ChildList> pending;
  while (true) {
    ChildList next;
    for (SgfNode& node : list) {
      if (node.children.empty()) continue;
      if (next.empty()) {
        next = std::move(node.children);
      } else {
        pending.push_back(std::move(node.children));
      }
    }
    if (next.empty()) {
      if (pending.empty()) break;
      next = std::move(pending.back());
      pending.pop_back();
    }
    list = std::move(next);  // the nodes of the list before go, all without children now
  }
}

bool operator==(const SgfNode& a, const SgfNode& b) {
  std::vector<std::pair<const SgfNode*, const SgfNode*>> stack{{&a, &b}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x->properties != y->properties || x->children.size() != y->children.size()) return false;
    for (std::size_t i = 0; i < x->children.size(); ++i)
      stack.push_back({&x->children[i], &y->children[i]});
  }
  return true;
}

}  // namespace tavro::game
