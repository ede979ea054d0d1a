#include "sgf/parser.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <fmt/format.h>

#include "app/base/overloaded.h"
#include "sgf/lexer.h"
#include "sgf/lexer_compact.h"

namespace tavro::sgf {

std::string Warning::to_string() const {
    return std::visit(
        overloaded{
            [](StrayToken const&) -> std::string { return "skipped stray token outside any game"; },
            [](MissingSemicolon const&) -> std::string { return "missing ';' before first node"; },
            [](NestingTooDeep const& w) { return fmt::format("variation nesting deeper than {}; skipped", w.limit); },
            [](UnexpectedEnd const&) -> std::string { return "unexpected end of input; closing open variations"; },
            [](UnexpectedToken const& w) { return fmt::format("skipped unexpected token {}", w.token); },
            [](EmptyVariationNode const&) -> std::string { return "variation without nodes; inserted an empty node"; },
            [](EmptyVariation const&) -> std::string { return "skipped empty variation"; },
            [](NoValue const& w) { return fmt::format("property {} has no value; dropped", w.id); },
            [](ValueWithoutKey const&) -> std::string { return "value without property identifier; dropped"; },
            [](ExtraValues const& w) { return fmt::format("{} takes one value; kept all {}", w.id, w.count); },
            [](NotOfType const& w) { return fmt::format("{} is not a {}: {}; kept as written", w.id, kind_text(w.kind), w.value); },
            [](FieldNotOfType const& w) { return fmt::format("{} is not a {}: {}", w.key, kind_text(w.kind), w.value); },
        },
        detail);
}

std::size_t line_of_offset(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

namespace {

// A line of nodes built as it is read: each node appended as the only child of the last, so a
// sequence of any length costs one move per node. The first node lives on the heap, so the
// pointer to the last node stays valid while the open trees are moved around.
struct Line {
    std::unique_ptr<SgfNode> first;
    SgfNode* last = nullptr;

    void append(SgfNode node) {
        if (!first) {
            first = std::make_unique<SgfNode>(std::move(node));
            last = first.get();
        } else {
            last->children.push_back(std::move(node));
            last = &last->children.back();
        }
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
    explicit Parser(std::string_view text) : m_scanner(text), m_length(text.size()) { advance(); }

    std::expected<Collection, SgfError> run() {
        Collection out;
        while (m_has) {
            if (m_tok.kind != TokenKind::LParen) {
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
    detail::Scanner m_scanner;
    detail::RawToken m_tok{};  // the current token, valid while m_has
    bool m_has = false;
    std::vector<Warning> m_warnings;
    std::size_t m_length;
    // Where the properties of the node being read stand in the text, for its warnings: the
    // first identifier of each property, and the offset of every value with its property.
    // Kept between nodes so that reading a node allocates nothing for them.
    std::vector<std::size_t> m_property_offsets;
    std::vector<std::pair<std::size_t, std::size_t>> m_value_offsets;  // (property index, offset)

    void advance() { m_has = m_scanner.next(m_tok); }
    [[nodiscard]] bool at(TokenKind k) const { return m_has && m_tok.kind == k; }
    [[nodiscard]] std::string_view text() const { return m_scanner.text(m_tok); }
    void warn(WarningDetail d, std::size_t offset) { m_warnings.push_back(Warning{std::move(d), offset}); }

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
                        stack.back().flattened.append(read_node());
                        break;
                    }
                    [[fallthrough]];
                default:
                    warn(UnexpectedToken{Token{m_tok.kind, std::string(text()), m_tok.offset}.debug_text()}, m_tok.offset);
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
            tree.nodes.last->children = std::move(tree.variations);
            result = std::move(*tree.nodes.first);
        } else if (!tree.variations.empty()) {
            warn(EmptyVariationNode{}, close_offset());
            SgfNode n;
            n.children = std::move(tree.variations);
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
                advance();
                tree.nodes.append(read_node());
            } else if (tree.nodes.empty() && at(TokenKind::Ident)) {
                warn(MissingSemicolon{}, m_tok.offset);
                tree.nodes.append(read_node());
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
    std::unordered_map<std::string, std::size_t> m_ids;
    // The value offsets grouped by property: those of property i start at m_first_value[i].
    std::vector<std::size_t> m_first_value;
    std::vector<std::size_t> m_grouped_offsets;

    [[nodiscard]] std::size_t find_in_node(SgfNode const& node, std::string const& id) const {
        if (!m_ids.empty()) {
            auto it = m_ids.find(id);
            return it == m_ids.end() ? NONE : it->second;
        }
        for (std::size_t i = 0; i < node.properties.size(); ++i)
            if (node.properties[i].id == id) return i;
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

    SgfNode read_node() {
        SgfNode node;
        m_property_offsets.clear();
        m_value_offsets.clear();
        std::size_t const first_warning = m_warnings.size();
        m_ids.clear();
        std::size_t current = NONE;
        while (m_has) {
            if (m_tok.kind == TokenKind::Ident) {
                std::size_t const offset = m_tok.offset;
                std::string id(text());  // the scanner reuses its buffer on the next token
                advance();
                if (at(TokenKind::Value)) {
                    current = find_in_node(node, id);
                    if (current == NONE) {
                        if (!m_ids.empty() || node.properties.size() >= MANY_PROPERTIES) {
                            if (m_ids.empty())
                                for (std::size_t i = 0; i < node.properties.size(); ++i) m_ids.emplace(node.properties[i].id, i);
                            m_ids.emplace(id, node.properties.size());
                        }
                        node.properties.push_back(Property{std::move(id), {}});
                        m_property_offsets.push_back(offset);
                        current = node.properties.size() - 1;
                    }
                } else {
                    warn(NoValue{std::move(id)}, offset);
                    current = NONE;
                }
            } else if (m_tok.kind == TokenKind::Value) {
                if (current != NONE) {
                    node.properties[current].values.emplace_back(text());
                    m_value_offsets.emplace_back(current, m_tok.offset);
                } else {
                    warn(ValueWithoutKey{}, m_tok.offset);
                }
                advance();
            } else {
                break;
            }
        }
        Schema const& schema = property_table();
        bool grouped = false;
        for (std::size_t i = 0; i < node.properties.size(); ++i) {
            auto const& p = node.properties[i];
            auto const* entry = find_property(schema, p.id);
            if (entry == nullptr) continue;
            for (auto& issue : type_property(*entry, p.values)) {
                if (std::holds_alternative<TooManyValues>(issue.problem)) {
                    warn(ExtraValues{p.id, p.values.size()}, m_property_offsets[i]);
                } else {
                    if (!grouped) {
                        group_value_offsets(node.properties.size());
                        grouped = true;
                    }
                    auto& nk = std::get<NotOfKind>(issue.problem);
                    warn(NotOfType{p.id, p.values[issue.value_index], std::move(nk.kind)}, value_offset(i, issue.value_index));
                }
            }
        }
        if (m_warnings.size() - first_warning > 1)
            std::stable_sort(m_warnings.begin() + static_cast<std::ptrdiff_t>(first_warning), m_warnings.end(),
                             [](Warning const& a, Warning const& b) { return a.offset < b.offset; });
        return node;
    }
};

}  // namespace

std::expected<Collection, SgfError> parse(std::string_view text) {
    Parser p(text);
    return p.run();
}

}  // namespace tavro::sgf
