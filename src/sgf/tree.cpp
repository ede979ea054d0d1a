/*
 * Appends values to property lists and counts the nodes of a tree.
 */
#include "sgf/tree.h"

namespace tavro::sgf {

void push_value(game::PropertyList& properties, std::string_view id, std::string value) {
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
  // Pending nodes wait in this heap list instead of in call frames, so a very deep tree cannot
  // exhaust the stack.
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
