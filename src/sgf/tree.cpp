#include "sgf/tree.h"

#include <cstring>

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
  std::vector<SgfNode const*> work{&root};
  while (!work.empty()) {
    auto const* x = work.back();
    work.pop_back();
    ++n;
    for (auto const& c : x->children) work.push_back(&c);
  }
  return n;
}

std::size_t first_game_nodes(std::string_view text) {
  const char* p = static_cast<const char*>(std::memchr(text.data(), '(', text.size()));
  if (p == nullptr) return 0;
  const char* const end = text.data() + text.size();
  std::size_t nodes = 0;
  std::size_t depth = 0;
  for (; p < end; ++p) {
    switch (*p) {
      case '(':
        ++depth;
        break;
      case ')':
        if (--depth == 0) return nodes;
        break;
      case ';':
        ++nodes;
        break;
      case '[':
        // A value ends at the first bracket after it that an odd run of backslashes does not
        // escape; a value never closed ends the text.
        for (const char* from = p + 1;;) {
          const auto* close = static_cast<const char*>(
              std::memchr(from, ']', static_cast<std::size_t>(end - from)));
          if (close == nullptr) return nodes;
          std::size_t backslashes = 0;
          for (const char* b = close; b > p + 1 && b[-1] == '\\'; --b) ++backslashes;
          from = close + 1;
          if (backslashes % 2 == 0) {
            p = close;
            break;
          }
        }
        break;
      default:
        break;
    }
  }
  return nodes;
}

}  // namespace tavro::sgf
