#include "sgf/tree.h"

#include <utility>

namespace tavro::sgf {

void release_children(SgfNode& node) noexcept {
    if (node.children.empty()) return;
    std::vector<SgfNode> work = std::move(node.children);
    node.children.clear();
    while (!work.empty()) {
        SgfNode last = std::move(work.back());
        work.pop_back();
        for (auto& child : last.children) work.push_back(std::move(child));
        last.children.clear();
        // `last` now has no children and is freed here without descending.
    }
}

SgfNode::~SgfNode() { release_children(*this); }

SgfNode& SgfNode::operator=(SgfNode&& other) noexcept {
    if (this != &other) {
        release_children(*this);
        properties = std::move(other.properties);
        children = std::move(other.children);
    }
    return *this;
}

namespace {
// Copies the children of `from` into `to` (whose children are empty), breadth by explicit stack.
void copy_children(SgfNode const& from, SgfNode& to) {
    std::vector<std::pair<SgfNode const*, SgfNode*>> work;
    work.emplace_back(&from, &to);
    while (!work.empty()) {
        auto [src, dst] = work.back();
        work.pop_back();
        dst->children.reserve(src->children.size());
        for (auto const& c : src->children) dst->children.emplace_back(c.properties);
        for (std::size_t i = 0; i < src->children.size(); ++i)
            if (!src->children[i].children.empty()) work.emplace_back(&src->children[i], &dst->children[i]);
    }
}
}  // namespace

SgfNode::SgfNode(SgfNode const& other) : properties(other.properties) { copy_children(other, *this); }

SgfNode& SgfNode::operator=(SgfNode const& other) {
    if (this != &other) {
        SgfNode copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool operator==(SgfNode const& a, SgfNode const& b) {
    std::vector<std::pair<SgfNode const*, SgfNode const*>> work;
    work.emplace_back(&a, &b);
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        if (x->properties != y->properties || x->children.size() != y->children.size()) return false;
        for (std::size_t i = 0; i < x->children.size(); ++i) work.emplace_back(&x->children[i], &y->children[i]);
    }
    return true;
}

std::vector<std::string> const* SgfNode::get(std::string_view id) const {
    for (auto const& p : properties)
        if (p.id == id) return &p.values;
    return nullptr;
}

std::optional<std::string_view> SgfNode::first_value(std::string_view id) const {
    auto const* v = get(id);
    if (v == nullptr || v->empty()) return std::nullopt;
    return std::string_view(v->front());
}

void SgfNode::set(std::string_view id, std::vector<std::string> values) {
    for (auto& p : properties) {
        if (p.id == id) {
            p.values = std::move(values);
            return;
        }
    }
    properties.push_back(Property{std::string(id), std::move(values)});
}

void push_value(std::vector<Property>& properties, std::string_view id, std::string value) {
    for (auto& p : properties) {
        if (p.id == id) {
            p.values.push_back(std::move(value));
            return;
        }
    }
    properties.push_back(Property{std::string(id), {std::move(value)}});
}

std::size_t count_nodes(SgfNode const& root) {
    std::size_t n = 0;
    std::vector<SgfNode const*> work{&root};
    while (!work.empty()) {
        auto const* x = work.back();
        work.pop_back();
        ++n;
        for (auto const& c : x->children) work.push_back(&c);
    }
    return n;
}

}  // namespace tavro::sgf
