#include "sgf/lexer.h"

#include "sgf/lexer_compact.h"

#include <cstring>
#include <fmt/format.h>

namespace tavro::sgf {

std::string_view to_string(TokenKind kind) {
    switch (kind) {
        case TokenKind::LParen: return "LParen";
        case TokenKind::RParen: return "RParen";
        case TokenKind::Semicolon: return "Semicolon";
        case TokenKind::Ident: return "Ident";
        case TokenKind::Value: return "Value";
    }
    return "?";
}

std::string_view to_string(SgfErrorKind kind) {
    switch (kind) {
        case SgfErrorKind::UnterminatedValue: return "UnterminatedValue";
        case SgfErrorKind::NoGames: return "NoGames";
    }
    return "?";
}

std::string SgfError::to_string() const { return fmt::format("{} at byte {}", sgf::to_string(kind), offset); }

std::string quoted_literal(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '\\': out += "\\\\"; ++i; continue;
            case '"': out += "\\\""; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
            ++i;
            continue;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // A multi-byte character: C1 controls (U+0080..U+009F) are escaped, the rest copied.
        std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        if (len == 2) {
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            if (cp >= 0x80 && cp <= 0x9F) {
                out += fmt::format("\\u{{{:x}}}", cp);
                i += 2;
                continue;
            }
        }
        out.append(s.substr(i, len));
        i += len;
    }
    out.push_back('"');
    return out;
}

std::string Token::debug_text() const {
    if (kind == TokenKind::Ident || kind == TokenKind::Value)
        return fmt::format("{}({})", sgf::to_string(kind), quoted_literal(text));
    return std::string(sgf::to_string(kind));
}

std::string identifier_letters(std::string_view run) {
    std::string out;
    for (char c : run)
        if (c >= 'A' && c <= 'Z') out.push_back(c);
    return out;
}

namespace {
inline bool is_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
}  // namespace

namespace detail {

bool Scanner::next(RawToken& token) {
    char const* const data = m_text.data();
    std::size_t const n = m_text.size();
    std::size_t i = m_pos;
    while (i < n) {
        auto c = static_cast<unsigned char>(data[i]);
        switch (c) {
            case '(': token = RawToken{i, 0, 0, TokenKind::LParen, false}; m_pos = i + 1; return true;
            case ')': token = RawToken{i, 0, 0, TokenKind::RParen, false}; m_pos = i + 1; return true;
            case ';': token = RawToken{i, 0, 0, TokenKind::Semicolon, false}; m_pos = i + 1; return true;
            case '[': {
                std::size_t const open = i;
                std::size_t j = i + 1;
                while (j < n && data[j] != ']' && data[j] != '\\' && data[j] != '\r') ++j;
                if (j < n && data[j] == ']') {
                    // The common case: the value as written is its text.
                    token = RawToken{open, 0, static_cast<std::uint32_t>(j - open - 1), TokenKind::Value, false};
                    m_pos = j + 1;
                    return true;
                }
                // Escapes or carriage returns: the text is built in the arena.
                std::size_t const start = m_arena.size();
                m_arena.append(data + open + 1, j - open - 1);
                i = j;
                while (true) {
                    std::size_t k = i;
                    while (k < n && data[k] != ']' && data[k] != '\\' && data[k] != '\r') ++k;
                    m_arena.append(data + i, k - i);
                    if (k >= n || (data[k] == '\\' && k + 1 >= n)) {
                        m_error = SgfError{SgfErrorKind::UnterminatedValue, open};
                        m_pos = n;
                        return false;
                    }
                    char const d = data[k];
                    if (d == ']') {
                        i = k + 1;
                        break;
                    }
                    if (d == '\r') {
                        m_arena.push_back('\n');
                        i = k + 1;
                        if (i < n && data[i] == '\n') ++i;
                        continue;
                    }
                    char const e = data[k + 1];
                    i = k + 2;
                    if (e == '\n') {
                        if (i < n && data[i] == '\r') ++i;
                    } else if (e == '\r') {
                        if (i < n && data[i] == '\n') ++i;
                    } else {
                        m_arena.push_back(e);
                    }
                }
                token = RawToken{open, start, static_cast<std::uint32_t>(m_arena.size() - start), TokenKind::Value, true};
                m_pos = i;
                return true;
            }
            default: break;
        }
        if (is_letter(c)) {
            std::size_t const start = i;
            bool all_upper = true;
            std::size_t upper = 0;
            while (i < n && is_letter(static_cast<unsigned char>(data[i]))) {
                if (data[i] >= 'A' && data[i] <= 'Z')
                    ++upper;
                else
                    all_upper = false;
                ++i;
            }
            if (upper == 0) continue;
            if (all_upper) {
                token = RawToken{start, 0, static_cast<std::uint32_t>(i - start), TokenKind::Ident, false};
            } else {
                std::size_t const at = m_arena.size();
                for (std::size_t k = start; k < i; ++k)
                    if (data[k] >= 'A' && data[k] <= 'Z') m_arena.push_back(data[k]);
                token = RawToken{start, at, static_cast<std::uint32_t>(upper), TokenKind::Ident, true};
            }
            m_pos = i;
            return true;
        }
        ++i;
    }
    m_pos = n;
    return false;
}

std::expected<CompactTokens, SgfError> lex_compact(std::string_view text) {
    CompactTokens out;
    out.source = text;
    out.tokens.reserve(text.size() / 2 + 4);
    Scanner scanner(text);
    RawToken t{};
    while (scanner.next(t)) {
        if (t.in_arena) {
            auto piece = scanner.text(t);
            t.arena_start = out.arena.size();
            out.arena.append(piece);
            scanner.clear_arena();
        }
        out.tokens.push_back(t);
    }
    if (scanner.error()) return std::unexpected(*scanner.error());
    return out;
}

}  // namespace detail

std::expected<std::vector<Token>, SgfError> lex(std::string_view text) {
    auto compact = detail::lex_compact(text);
    if (!compact) return std::unexpected(compact.error());
    std::vector<Token> tokens;
    tokens.reserve(compact->tokens.size());
    for (auto const& t : compact->tokens) tokens.push_back(Token{t.kind, std::string(compact->text(t)), t.offset});
    return tokens;
}

}  // namespace tavro::sgf
