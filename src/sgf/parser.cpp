#include "sgf/parser.h"

#include <algorithm>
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

struct OpenTree {
    std::vector<SgfNode> nodes;
    std::vector<SgfNode> variations;
    std::vector<SgfNode> flattened;
    std::size_t refused_depth = 0;
    bool flattening = false;
};

class Parser {
public:
    Parser(detail::CompactTokens tokens, std::size_t length)
        : m_lexed(std::move(tokens)), m_tokens(m_lexed.tokens), m_length(length) {}

    std::expected<Collection, SgfError> run() {
        Collection out;
        while (m_next < m_tokens.size()) {
            auto const& t = m_tokens[m_next];
            if (t.kind != TokenKind::LParen) {
                warn(StrayToken{}, t.offset);
                ++m_next;
                continue;
            }
            ++m_next;
            std::vector<OpenTree> stack;
            stack.push_back(read_sequence());
            read_tree(stack, out.games);
        }
        if (out.games.empty()) return std::unexpected(SgfError{SgfErrorKind::NoGames, 0});
        out.warnings = std::move(m_warnings);
        return out;
    }

private:
    detail::CompactTokens m_lexed;
    std::vector<detail::RawToken> const& m_tokens;
    std::size_t m_next = 0;
    std::vector<Warning> m_warnings;
    std::size_t m_length;

    void warn(WarningDetail d, std::size_t offset) { m_warnings.push_back(Warning{std::move(d), offset}); }

    [[nodiscard]] bool at(TokenKind k) const { return m_next < m_tokens.size() && m_tokens[m_next].kind == k; }

    void read_tree(std::vector<OpenTree>& stack, std::vector<SgfNode>& games) {
        while (!stack.empty()) {
            if (m_next >= m_tokens.size()) {
                warn(UnexpectedEnd{}, m_length);
                close_top(stack, games);
                continue;
            }
            auto const& t = m_tokens[m_next];
            switch (t.kind) {
                case TokenKind::LParen:
                    ++m_next;
                    if (stack.size() < NESTING_LIMIT + 1) {
                        stack.push_back(read_sequence());
                    } else {
                        warn(NestingTooDeep{NESTING_LIMIT}, t.offset);
                        stack.back().flattening = true;
                        ++stack.back().refused_depth;
                    }
                    break;
                case TokenKind::RParen:
                    ++m_next;
                    if (stack.back().refused_depth > 0) {
                        --stack.back().refused_depth;
                    } else {
                        close_top(stack, games);
                    }
                    break;
                case TokenKind::Semicolon:
                    if (stack.back().flattening) {
                        ++m_next;
                        stack.back().flattened.push_back(read_node());
                        break;
                    }
                    [[fallthrough]];
                default:
                    warn(UnexpectedToken{Token{t.kind, std::string(m_lexed.text(t)), t.offset}.debug_text()}, t.offset);
                    ++m_next;
                    break;
            }
        }
    }

    // Offset used by the warnings of closing: the token after the closing parenthesis, or the end.
    [[nodiscard]] std::size_t close_offset() const {
        return m_next < m_tokens.size() ? m_tokens[m_next].offset : m_length;
    }

    void close_top(std::vector<OpenTree>& stack, std::vector<SgfNode>& games) {
        OpenTree tree = std::move(stack.back());
        stack.pop_back();
        if (!tree.flattened.empty()) tree.variations.push_back(chain(std::move(tree.flattened)));
        std::optional<SgfNode> result;
        if (!tree.nodes.empty()) {
            tree.nodes.back().children = std::move(tree.variations);
            result = chain(std::move(tree.nodes));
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

    // Links the nodes into one line, each the only child of the one before; built from the end.
    static SgfNode chain(std::vector<SgfNode> nodes) {
        SgfNode tail = std::move(nodes.back());
        nodes.pop_back();
        while (!nodes.empty()) {
            SgfNode prev = std::move(nodes.back());
            nodes.pop_back();
            prev.children.insert(prev.children.begin(), std::move(tail));
            tail = std::move(prev);
        }
        return tail;
    }

    OpenTree read_sequence() {
        OpenTree tree;
        while (true) {
            if (at(TokenKind::Semicolon)) {
                ++m_next;
                tree.nodes.push_back(read_node());
            } else if (tree.nodes.empty() && at(TokenKind::Ident)) {
                warn(MissingSemicolon{}, m_tokens[m_next].offset);
                tree.nodes.push_back(read_node());
            } else {
                break;
            }
        }
        return tree;
    }

    struct PropertyPlace {
        std::size_t offset;                      // the first identifier of the property in this node
        std::vector<std::size_t> value_offsets;  // one per value
    };

    SgfNode read_node() {
        SgfNode node;
        std::vector<PropertyPlace> places;
        std::size_t const first_warning = m_warnings.size();
        constexpr std::size_t NONE = static_cast<std::size_t>(-1);
        std::size_t current = NONE;
        while (m_next < m_tokens.size()) {
            auto const& t = m_tokens[m_next];
            if (t.kind == TokenKind::Ident) {
                ++m_next;
                std::string_view id = m_lexed.text(t);
                if (at(TokenKind::Value)) {
                    current = NONE;
                    for (std::size_t i = 0; i < node.properties.size(); ++i)
                        if (node.properties[i].id == id) current = i;
                    if (current == NONE) {
                        node.properties.push_back(Property{std::string(id), {}});
                        places.push_back(PropertyPlace{t.offset, {}});
                        current = node.properties.size() - 1;
                    }
                } else {
                    warn(NoValue{std::string(id)}, t.offset);
                    current = NONE;
                }
            } else if (t.kind == TokenKind::Value) {
                ++m_next;
                if (current != NONE) {
                    node.properties[current].values.emplace_back(m_lexed.text(t));
                    places[current].value_offsets.push_back(t.offset);
                } else {
                    warn(ValueWithoutKey{}, t.offset);
                }
            } else {
                break;
            }
        }
        Schema const& schema = property_table();
        for (std::size_t i = 0; i < node.properties.size(); ++i) {
            auto const& p = node.properties[i];
            auto const* entry = find_property(schema, p.id);
            if (entry == nullptr) continue;
            for (auto& issue : type_property(*entry, p.values)) {
                if (std::holds_alternative<TooManyValues>(issue.problem)) {
                    warn(ExtraValues{p.id, p.values.size()}, places[i].offset);
                } else {
                    auto& nk = std::get<NotOfKind>(issue.problem);
                    warn(NotOfType{p.id, p.values[issue.value_index], std::move(nk.kind)},
                         places[i].value_offsets[issue.value_index]);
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
    auto tokens = detail::lex_compact(text);
    if (!tokens) return std::unexpected(tokens.error());
    Parser p(std::move(*tokens), text.size());
    return p.run();
}

}  // namespace tavro::sgf
