/*
 * Serialises a node tree to SGF by appending to a string the caller supplies. write_tree prints
 * the root, then walks its descendants with an explicit stack, so a long game does not deepen the
 * call stack. Each node goes through write_node, which escapes its values as it copies them.
 */
#include "sgf/writer.h"

#include <variant>

namespace tavro::sgf {

namespace {
void append_escaped(std::string_view value, std::string& out) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' || c == ']') {
      out.append(value.data() + start, i - start);
      out.push_back('\\');
      // The special character stays in the next run, so it is copied right after its backslash:
      // `a]b` goes out as `a`, `\`, then `]b`.
      start = i;
    }
  }
  out.append(value.data() + start, value.size() - start);
}
}  // namespace

std::string escape_value(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 4);
  append_escaped(value, out);
  return out;
}

void write_node(std::span<Property const> properties, std::string& out) {
  out.push_back(';');
  for (auto const& p : properties) {
    out.append(p.id);
    for (auto const& v : p.values) {
      out.push_back('[');
      append_escaped(v, out);
      out.push_back(']');
    }
  }
}

void write_tree(SgfNode const& root, std::string& out) {
  // Works on a copy because CA is overwritten or put first, while the caller's tree is const.
  game::PropertyList props = root.properties;
  bool has_ca = false;
  for (auto& p : props) {
    if (p.id == "CA") {
      p.values.assign(1, "UTF-8");
      has_ca = true;
      break;
    }
  }
  if (!has_ca) props.insert(props.begin(), Property{"CA", {"UTF-8"}});
  out.push_back('(');
  write_node(props, out);
  out.push_back('\n');

  struct Children {
    SgfNode const* node;
  };
  struct Open {
    SgfNode const* node;
  };
  struct Close {};
  using Item = std::variant<Children, Open, Close>;
  std::vector<Item> work;
  work.emplace_back(Children{&root});
  while (!work.empty()) {
    // Copied out, since pop_back destroys the slot and later pushes may reallocate the stack.
    Item item = work.back();
    work.pop_back();
    if (auto* c = std::get_if<Children>(&item)) {
      auto const& kids = c->node->children;
      // An only child continues its parent's sequence without parentheses; a leaf pushes nothing.
      if (kids.size() == 1) {
        write_node(kids[0].properties, out);
        out.push_back('\n');
        work.emplace_back(Children{&kids[0]});
      } else {
        // Pushed in reverse so that the first child is popped, and written, first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) work.emplace_back(Open{&*it});
      }
    } else if (auto* o = std::get_if<Open>(&item)) {
      out.append("(\n");
      write_node(o->node->properties, out);
      out.push_back('\n');
      // Lies beneath Children, so the bracket closes only after the whole subtree is written.
      work.emplace_back(Close{});
      work.emplace_back(Children{o->node});
    } else {
      out.append(")\n");
    }
  }
  out.append(")\n");
}

std::string to_string(SgfNode const& root) {
  std::string out;
  write_tree(root, out);
  return out;
}

std::string collection_to_string(std::span<SgfNode const> roots) {
  std::string out;
  for (auto const& r : roots) write_tree(r, out);
  return out;
}

}  // namespace tavro::sgf
