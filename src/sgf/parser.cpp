#include "sgf/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/overloaded.h"
#include "sgf/lexer.h"
#include "sgf/lexer_compact.h"

namespace tavro::sgf {

std::string Warning::to_string() const {
  return std::visit(
      base::overloaded{
          [](StrayToken const&) -> std::string { return "skipped stray token outside any game"; },
          [](MissingSemicolon const&) -> std::string { return "missing ';' before first node"; },
          [](NestingTooDeep const& w) {
            return fmt::format("variation nesting deeper than {}; skipped", w.limit);
          },
          [](UnexpectedEnd const&) -> std::string {
            return "unexpected end of input; closing open variations";
          },
          [](UnexpectedToken const& w) {
            return fmt::format("skipped unexpected token {}", w.token);
          },
          [](EmptyVariationNode const&) -> std::string {
            return "variation without nodes; inserted an empty node";
          },
          [](EmptyVariation const&) -> std::string { return "skipped empty variation"; },
          [](NoValue const& w) { return fmt::format("property {} has no value; dropped", w.id); },
          [](ValueWithoutKey const&) -> std::string {
            return "value without property identifier; dropped";
          },
          [](ExtraValues const& w) {
            return fmt::format("{} takes one value; kept all {}", w.id, w.count);
          },
          [](NotOfType const& w) {
            return fmt::format("{} is not a {}: {}; kept as written", w.id, kind_text(w.kind),
                               w.value);
          },
          [](FieldNotOfType const& w) {
            return fmt::format("{} is not a {}: {}", w.key, kind_text(w.kind), w.value);
          },
      },
      detail);
}

std::size_t line_of_offset(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<std::size_t>(std::count(
                 text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

namespace {

// The SGF table's entry for `id`. Ids of one or two letters, all of the table's standard
// ones, are found through an index made once; longer ids are searched for.
SchemaEntry const* find_sgf_property(std::string_view id) {
  constexpr std::size_t SLOTS = 27 * 27;
  auto slot = [](std::string_view s) -> std::size_t {
    if (s.empty() || s.size() > 2) return SLOTS;
    auto letter = [](char c) -> std::size_t {
      return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A' + 1) : 27 * 27;
    };
    std::size_t const a = letter(s[0]);
    std::size_t const b = s.size() == 2 ? letter(s[1]) : 0;
    return a < 27 && b < 27 ? a * 27 + b : SLOTS;
  };
  struct Index {
    std::array<SchemaEntry const*, SLOTS> entries{};
  };
  static Index const index = [&] {
    Index made;
    for (auto const& e : property_table()) {
      std::size_t const k = slot(e.id);
      if (k < SLOTS && made.entries[k] == nullptr) made.entries[k] = &e;
    }
    return made;
  }();
  std::size_t const k = slot(id);
  if (k < SLOTS) return index.entries[k];
  return find_property(property_table(), id);
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_sgf_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A line of nodes built as it is read: each node appended as the only child of the last, so a
// sequence of any length costs one move per node. The first node lives on the heap, so the
// pointer to the last node stays valid while the open trees are moved around.
struct Line {
  std::unique_ptr<SgfNode> first;
  SgfNode* last = nullptr;

  // A new empty node at the end of the line, filled in place by the reader; the lists of
  // children come from the reader's slabs.
  SgfNode& append(game::ChildBlocks& blocks) {
    if (!first) {
      first = std::make_unique<SgfNode>();
      last = first.get();
    } else {
      last = &last->children.emplace_back_in(blocks);
    }
    return *last;
  }
  [[nodiscard]] bool empty() const { return !first; }
};

struct OpenTree {
  Line nodes;                       // the sequence after the opening parenthesis
  std::vector<SgfNode> variations;  // finished sub-trees, in text order
  Line flattened;                   // nodes of refused deeper parentheses, as one line
  std::size_t refused_depth = 0;
  bool flattening = false;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : m_scanner(text), m_text(text), m_length(text.size()) {
    advance();
  }

  std::expected<Collection, SgfError> run() {
    Collection out;
    while (m_has) {
      if (m_tok.kind != TokenKind::LParen || !starts_game(m_tok.offset + 1)) {
        warn(StrayToken{}, m_tok.offset);
        advance();
        continue;
      }
      advance();
      std::vector<OpenTree> stack;
      stack.push_back(read_sequence());
      read_tree(stack, out.games);
    }
    // A value that never closes runs to the end of the text, so the scanner meets it last.
    if (m_scanner.error()) return std::unexpected(*m_scanner.error());
    if (out.games.empty()) return std::unexpected(SgfError{SgfErrorKind::NoGames, 0});
    out.warnings = std::move(m_warnings);
    return out;
  }

 private:
  game::ChildBlocks
      m_blocks;  // the slabs the trees' lists of children are carved from; they outlive the parser
  detail::Scanner m_scanner;
  detail::RawToken m_tok{};  // the current token, valid while m_has
  bool m_has = false;
  std::vector<Warning> m_warnings;
  std::string_view m_text;
  std::size_t m_length;

  // Whether the text after a parenthesis outside every game opens one: a node (";"), a
  // variation ("(") or a property whose ";" is missing (letters, then "["). Anything else, such
  // as "(JST)" in a mail header before the record, is stray text.
  [[nodiscard]] bool starts_game(std::size_t at) const {
    auto skip_ws = [&] {
      while (at < m_text.size() && is_sgf_space(m_text[at])) ++at;
    };
    skip_ws();
    if (at >= m_text.size()) return true;  // an unclosed game at the end: its warnings say so
    const char c = m_text[at];
    if (c == ';' || c == '(') return true;
    if (!is_letter(c)) return false;
    while (at < m_text.size() && is_letter(m_text[at])) ++at;
    skip_ws();
    return at < m_text.size() && m_text[at] == '[';
  }
  // Where the properties of the node being read stand in the text, for its warnings: the
  // first identifier of each property, and the offset of every value with its property.
  // Kept between nodes so that reading a node allocates nothing for them.
  std::vector<std::size_t> m_property_offsets;
  std::vector<std::pair<std::size_t, std::size_t>> m_value_offsets;  // (property index, offset)
  std::vector<std::size_t> m_property_tokens;  // the token that began each property

  void advance() { m_has = m_scanner.next(m_tok); }
  [[nodiscard]] bool at(TokenKind k) const { return m_has && m_tok.kind == k; }
  [[nodiscard]] std::string_view text() const { return m_scanner.text(m_tok); }
  void warn(WarningDetail d, std::size_t offset) {
    m_warnings.push_back(Warning{std::move(d), offset});
  }

  void read_tree(std::vector<OpenTree>& stack, std::vector<SgfNode>& games) {
    while (!stack.empty()) {
      if (!m_has) {
        warn(UnexpectedEnd{}, m_length);
        close_top(stack, games);
        continue;
      }
      switch (m_tok.kind) {
        case TokenKind::LParen: {
          std::size_t const offset = m_tok.offset;
          advance();
          if (stack.size() < NESTING_LIMIT + 1) {
            stack.push_back(read_sequence());
          } else {
            warn(NestingTooDeep{NESTING_LIMIT}, offset);
            stack.back().flattening = true;
            ++stack.back().refused_depth;
          }
          break;
        }
        case TokenKind::RParen:
          advance();
          if (stack.back().refused_depth > 0) {
            --stack.back().refused_depth;
          } else {
            close_top(stack, games);
          }
          break;
        case TokenKind::Semicolon:
          if (stack.back().flattening) {
            advance();
            read_node(stack.back().flattened.append(m_blocks));
            break;
          }
          [[fallthrough]];
        default:
          warn(UnexpectedToken{Token{m_tok.kind, std::string(text()), m_tok.offset}.debug_text()},
               m_tok.offset);
          advance();
          break;
      }
    }
  }

  // Offset used by the warnings of closing: the token after the closing parenthesis, or the end.
  [[nodiscard]] std::size_t close_offset() const { return m_has ? m_tok.offset : m_length; }

  void close_top(std::vector<OpenTree>& stack, std::vector<SgfNode>& games) {
    OpenTree tree = std::move(stack.back());
    stack.pop_back();
    if (!tree.flattened.empty()) tree.variations.push_back(std::move(*tree.flattened.first));
    std::optional<SgfNode> result;
    if (!tree.nodes.empty()) {
      tree.nodes.last->children.assign_in(m_blocks, std::move(tree.variations));
      result = std::move(*tree.nodes.first);
    } else if (!tree.variations.empty()) {
      warn(EmptyVariationNode{}, close_offset());
      SgfNode n;
      n.children.assign_in(m_blocks, std::move(tree.variations));
      result = std::move(n);
    } else {
      warn(EmptyVariation{}, close_offset());
    }
    if (!result) return;
    if (!stack.empty())
      stack.back().variations.push_back(std::move(*result));
    else
      games.push_back(std::move(*result));
  }

  OpenTree read_sequence() {
    OpenTree tree;
    while (true) {
      if (at(TokenKind::Semicolon)) {
        SgfNode& node = tree.nodes.append(m_blocks);
        detail::RawToken id;
        detail::RawToken value;
        if (m_scanner.simple_node(id, value, m_tok, m_has)) {
          read_single(node, id, value);
        } else {
          advance();
          read_node(node);
        }
      } else if (tree.nodes.empty() && at(TokenKind::Ident)) {
        warn(MissingSemicolon{}, m_tok.offset);
        read_node(tree.nodes.append(m_blocks));
      } else {
        break;
      }
    }
    return tree;
  }

  // A node with many properties looks its ids up in a map, so that a hostile node of
  // thousands of distinct ids reads in linear time.
  static constexpr std::size_t MANY_PROPERTIES = 16;
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  // Scratch of the node being read, kept between nodes so that reading one allocates only
  // the node itself: its tokens, and the ids of its properties in a map once they are many.
  std::vector<detail::RawToken> m_node_tokens;
  std::unordered_map<std::string_view, std::size_t> m_ids;
  // The value offsets grouped by property: those of property i start at m_first_value[i].
  std::vector<std::size_t> m_first_value;
  std::vector<std::size_t> m_grouped_offsets;

  [[nodiscard]] std::size_t find_in_node(game::PropertyList const& properties,
                                         std::string_view id) const {
    if (!m_ids.empty()) {
      auto it = m_ids.find(id);
      return it == m_ids.end() ? NONE : it->second;
    }
    for (std::size_t i = 0; i < properties.size(); ++i)
      if (properties[i].id == id) return i;
    return NONE;
  }

  void group_value_offsets(std::size_t properties) {
    m_first_value.assign(properties + 1, 0);
    for (auto const& [p, offset] : m_value_offsets) ++m_first_value[p + 1];
    for (std::size_t i = 1; i <= properties; ++i) m_first_value[i] += m_first_value[i - 1];
    m_grouped_offsets.resize(m_value_offsets.size());
    std::vector<std::size_t> fill(m_first_value.begin(), m_first_value.end() - 1);
    for (auto const& [p, offset] : m_value_offsets) m_grouped_offsets[fill[p]++] = offset;
  }

  [[nodiscard]] std::size_t value_offset(std::size_t property, std::size_t index) const {
    return m_grouped_offsets[m_first_value[property] + index];
  }

  // Whether the common values of a listed property need no closer look: moves, points and
  // texts are told at a glance, everything else goes through the value grammar.
  [[nodiscard]] static bool value_fine(SchemaEntry const& entry, std::string_view v) {
    switch (entry.kind.tag()) {
      case KindTag::Text:
      case KindTag::TextBlock:
        return true;
      case KindTag::Move:
        if (v.empty()) return true;
        [[fallthrough]];
      case KindTag::Point:
      case KindTag::Stone:
        if (v.size() == 2 && is_letter(v[0]) && is_letter(v[1])) return true;
        break;
      default:
        break;
    }
    return !check_value(entry, v).has_value();
  }

  [[nodiscard]] static bool property_fine(SchemaEntry const& entry, game::ValueList const& values) {
    if (values.size() >= 2 && entry.arity == Arity::Single) return false;
    if (entry.arity == Arity::EList && values.size() == 1 && values[0].empty()) return true;
    for (auto const& v : values)
      if (!value_fine(entry, v)) return false;
    return true;
  }

  // Reads a node. The common node of one property with one value is built at once; any
  // other has its tokens gathered first, so that the property list and each run of values
  // can be given their size before they are filled, and is then built in one pass. The
  // values are then checked against the table.
  void read_node(SgfNode& node) {
    m_node_tokens.clear();
    std::size_t keyed_runs = 0;  // identifiers followed by a value: at most that many properties
    bool after_ident = false;
    if (m_has && m_tok.kind == TokenKind::Ident) {
      detail::RawToken const id = m_tok;
      advance();
      after_ident = true;
      m_node_tokens.push_back(id);
      if (m_has && m_tok.kind == TokenKind::Value) {
        detail::RawToken const value = m_tok;
        advance();
        if (!m_has || (m_tok.kind != TokenKind::Ident && m_tok.kind != TokenKind::Value)) {
          read_single(node, id, value);
          return;
        }
        m_node_tokens.push_back(value);
        keyed_runs = 1;
        after_ident = false;
      }
    }
    while (m_has && (m_tok.kind == TokenKind::Ident || m_tok.kind == TokenKind::Value)) {
      bool const ident = m_tok.kind == TokenKind::Ident;
      if (!ident && after_ident) ++keyed_runs;
      after_ident = ident;
      m_node_tokens.push_back(m_tok);
      advance();
    }
    std::size_t const tokens = m_node_tokens.size();
    m_property_offsets.clear();
    m_value_offsets.clear();
    if (!m_ids.empty()) m_ids.clear();  // (clearing walks every bucket)
    std::size_t const first_warning = m_warnings.size();
    game::PropertyList& properties = node.properties;
    // (A hostile node repeating one id many times gets no outsized list.)
    properties.reserve(std::min(keyed_runs, MANY_PROPERTIES));
    std::size_t current = NONE;
    for (std::size_t i = 0; i < tokens; ++i) {
      detail::RawToken const& t = m_node_tokens[i];
      if (t.kind == TokenKind::Ident) {
        std::string_view const id = m_scanner.text(t);
        std::size_t run = 0;  // the values that follow the identifier
        while (i + 1 + run < tokens && m_node_tokens[i + 1 + run].kind == TokenKind::Value) ++run;
        if (run == 0) {
          warn(NoValue{std::string(id)}, t.offset);
          current = NONE;
          continue;
        }
        current = find_in_node(properties, id);
        if (current == NONE) {
          current = properties.size();
          if (!m_ids.empty() || current >= MANY_PROPERTIES) {
            if (m_ids.empty())
              for (std::size_t k = 0; k < current; ++k)
                m_ids.emplace(m_scanner.text(m_node_tokens[m_property_tokens[k]]), k);
            m_ids.emplace(id, current);
          }
          Property& p = properties.emplace_back();
          p.id.assign(id);
          p.values.reserve(run);
          m_property_offsets.push_back(t.offset);
          m_property_tokens.push_back(i);
        } else {
          // An id written again: its values grow geometrically.
          auto& values = properties[current].values;
          if (values.size() + run > values.capacity())
            values.reserve(std::max(values.size() + run, 2 * values.capacity()));
        }
      } else if (current != NONE) {
        properties[current].values.emplace_back(m_scanner.text(t));
        m_value_offsets.emplace_back(current, t.offset);
      } else {
        warn(ValueWithoutKey{}, t.offset);
      }
    }
    m_property_tokens.clear();
    // The texts are copied: the arena keeps only the current token's.
    if (m_has)
      m_scanner.clear_arena_except(m_tok);
    else
      m_scanner.clear_arena();
    check_properties(properties, first_warning);
  }

  // A node of one identifier and one value, both read already.
  void read_single(SgfNode& node, detail::RawToken const& id, detail::RawToken const& value) {
    std::string_view const id_text = m_scanner.text(id);
    Property& p = node.properties.emplace_back(std::string(id_text.data(), id_text.size()),
                                               game::ValueList());
    p.values.emplace_back(m_scanner.text(value));
    if (m_has)
      m_scanner.clear_arena_except(m_tok);
    else
      m_scanner.clear_arena();
    // A move of either colour needs no look in the table.
    if (p.id.size() == 1 && (p.id[0] == 'B' || p.id[0] == 'W')) {
      std::string_view const v = p.values[0];
      if (v.empty() || (v.size() == 2 && is_letter(v[0]) && is_letter(v[1]))) return;
    }
    auto const* entry = find_sgf_property(p.id);
    if (entry == nullptr || value_fine(*entry, p.values[0])) return;
    m_property_offsets.clear();
    m_property_offsets.push_back(id.offset);
    m_value_offsets.clear();
    m_value_offsets.emplace_back(0, value.offset);
    check_properties(node.properties, m_warnings.size());
  }

  // The warnings of a node's values against the table, in order of their offsets; those of
  // the node's reading start at `first_warning`.
  void check_properties(game::PropertyList const& properties, std::size_t first_warning) {
    bool grouped = false;
    for (std::size_t i = 0; i < properties.size(); ++i) {
      auto const& p = properties[i];
      auto const* entry = find_sgf_property(p.id);
      if (entry == nullptr || property_fine(*entry, p.values)) continue;
      for (auto& issue : type_property(*entry, p.values)) {
        if (std::holds_alternative<TooManyValues>(issue.problem)) {
          warn(ExtraValues{p.id, p.values.size()}, m_property_offsets[i]);
        } else {
          if (!grouped) {
            group_value_offsets(properties.size());
            grouped = true;
          }
          auto& nk = std::get<NotOfKind>(issue.problem);
          warn(NotOfType{p.id, p.values[issue.value_index], std::move(nk.kind)},
               value_offset(i, issue.value_index));
        }
      }
    }
    if (m_warnings.size() - first_warning > 1)
      std::stable_sort(m_warnings.begin() + static_cast<std::ptrdiff_t>(first_warning),
                       m_warnings.end(),
                       [](Warning const& a, Warning const& b) { return a.offset < b.offset; });
  }
};

}  // namespace

std::expected<Collection, SgfError> parse(std::string_view text) {
  Parser p(text);
  return p.run();
}

}  // namespace tavro::sgf
