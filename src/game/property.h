#pragma once
// game/property.h: SGF properties as a record holds them, and the record tree.
// A property is an id and its value texts in record order; a node keeps its properties in the
// order the record gave them. Ids match byte for byte; when an id appears twice the first entry
// counts. The same operations serve the game's nodes and the parsed record's `SgfNode`s.
//   props::set(list, "C", {"a comment"});
//   if (auto c = props::first_value(list, "C")) use(*c);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// One node of a record tree: its properties and its children, the first continuing the main
// line. Destroying a tree never recurses, so records of any depth are released safely.
struct SgfNode {
  PropertyList properties;
  std::vector<SgfNode> children;

  SgfNode() = default;
  explicit SgfNode(PropertyList props) : properties(std::move(props)) {}
  SgfNode(const SgfNode& other);
  SgfNode(SgfNode&&) noexcept = default;
  SgfNode& operator=(const SgfNode& other);
  SgfNode& operator=(SgfNode&&) noexcept;
  ~SgfNode();

  const ValueList* get(std::string_view id) const { return props::get(properties, id); }
  bool has(std::string_view id) const { return props::has(properties, id); }
  std::optional<std::string_view> first_value(std::string_view id) const { return props::first_value(properties, id); }
  void set(std::string_view id, ValueList values) { props::set(properties, id, std::move(values)); }
  std::optional<std::vector<std::string>> remove(std::string_view id) { return props::remove(properties, id); }
  void set_text(std::string_view id, const TextChange& change) { props::set_text(properties, id, change); }

  // Whole-tree comparison, without recursion.
  friend bool operator==(const SgfNode& a, const SgfNode& b);
};

}  // namespace tavro::game
