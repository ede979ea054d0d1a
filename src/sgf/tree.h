#pragma once
// sgf/tree.h: the tree of a record as read from SGF (or converted from GIB, NGF, UGF).
// A property is an id with its value texts in record order; a node owns its properties and its
// children, the first child continuing the main line. Trees may be chains of hundreds of
// thousands of nodes, so copying, comparing and releasing never recurse.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::sgf {

struct Property {
    std::string id;                   // compared byte for byte; case counts
    std::vector<std::string> values;  // in record order, as the lexer resolved them

    friend bool operator==(Property const&, Property const&) = default;
};

class SgfNode {
public:
    std::vector<Property> properties;  // in the order their ids first occur
    std::vector<SgfNode> children;     // first child = main line

    SgfNode() = default;
    explicit SgfNode(std::vector<Property> props) : properties(std::move(props)) {}
    SgfNode(SgfNode const& other);             // deep copy, without recursion
    SgfNode(SgfNode&& other) noexcept = default;
    SgfNode& operator=(SgfNode const& other);  // deep copy, without recursion
    SgfNode& operator=(SgfNode&& other) noexcept;
    ~SgfNode();                                // releases any depth without recursion

    // Whole-subtree equality, node for node and property for property.
    friend bool operator==(SgfNode const& a, SgfNode const& b);

    [[nodiscard]] std::vector<std::string> const* get(std::string_view id) const;  // values of the first entry
    [[nodiscard]] bool has(std::string_view id) const { return get(id) != nullptr; }
    // The first value of `id`; none when absent or without values.
    [[nodiscard]] std::optional<std::string_view> first_value(std::string_view id) const;
    // Replaces the values of `id` in its place, or appends the property.
    void set(std::string_view id, std::vector<std::string> values);
};

// Adds `value` at the end of property `id`'s values, appending the property when absent.
void push_value(std::vector<Property>& properties, std::string_view id, std::string value);

// Releases the children of `node` (and everything below) without recursion.
void release_children(SgfNode& node) noexcept;

// Number of nodes in the tree under and including `root`.
[[nodiscard]] std::size_t count_nodes(SgfNode const& root);

}  // namespace tavro::sgf
