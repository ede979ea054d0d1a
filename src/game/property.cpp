#include "game/property.h"

#include <limits>

#include "game/point.h"

namespace tavro::game {

namespace props {

namespace {
Property* find(PropertyList& list, std::string_view id) {
  for (auto& p : list) {
    if (p.id == id) return &p;
  }
  return nullptr;
}
const Property* find(const PropertyList& list, std::string_view id) {
  for (const auto& p : list) {
    if (p.id == id) return &p;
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
    case TextChange::Kind::Keep: return;
    case TextChange::Kind::Remove: remove(list, id); return;
    case TextChange::Kind::Set: set(list, id, {change.text}); return;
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

SgfNode::~SgfNode() {
  // Each list of children is taken out of its owner before the owner dies, so every node is
  // destroyed with no children and no destructor recurses; lists wait on an explicit stack.
  if (children.empty()) return;
  std::vector<SgfNode> list = std::move(children);
  std::vector<std::vector<SgfNode>> pending;
  while (true) {
    for (SgfNode& node : list) {
      if (!node.children.empty()) pending.push_back(std::move(node.children));
    }
    list.clear();
    if (pending.empty()) break;
    list = std::move(pending.back());
    pending.pop_back();
  }
}

bool operator==(const SgfNode& a, const SgfNode& b) {
  std::vector<std::pair<const SgfNode*, const SgfNode*>> stack{{&a, &b}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x->properties != y->properties || x->children.size() != y->children.size()) return false;
    for (std::size_t i = 0; i < x->children.size(); ++i) stack.push_back({&x->children[i], &y->children[i]});
  }
  return true;
}

}  // namespace tavro::game
