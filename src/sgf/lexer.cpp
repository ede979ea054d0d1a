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

std::expected<CompactTokens, SgfError> lex_compact(std::string_view text) {
    CompactTokens out;
    out.source = text;
    auto& tokens = out.tokens;
    tokens.reserve(text.size() / 2 + 4);
    char const* const data = text.data();
    std::size_t const n = text.size();
    std::size_t i = 0;
    auto simple = [&](TokenKind k, std::size_t at) { tokens.push_back(RawToken{at, 0, 0, k, false}); };
    while (i < n) {
        auto c = static_cast<unsigned char>(data[i]);
        switch (c) {
            case '(': simple(TokenKind::LParen, i); ++i; continue;
            case ')': simple(TokenKind::RParen, i); ++i; continue;
            case ';': simple(TokenKind::Semicolon, i); ++i; continue;
            case '[': {
                std::size_t const open = i;
                std::size_t j = i + 1;
                while (j < n && data[j] != ']' && data[j] != '\\' && data[j] != '\r') ++j;
                if (j >= n) return std::unexpected(SgfError{SgfErrorKind::UnterminatedValue, open});
                if (data[j] == ']') {
                    // The common case: the value as written is its text.
                    tokens.push_back(RawToken{open, 0, static_cast<std::uint32_t>(j - open - 1), TokenKind::Value, false});
                    i = j + 1;
                    continue;
                }
                // Escapes or carriage returns: build the text in the arena.
                std::size_t const start = out.arena.size();
                out.arena.append(data + open + 1, j - open - 1);
                i = j;
                while (true) {
                    std::size_t k = i;
                    while (k < n && data[k] != ']' && data[k] != '\\' && data[k] != '\r') ++k;
                    out.arena.append(data + i, k - i);
                    if (k >= n) return std::unexpected(SgfError{SgfErrorKind::UnterminatedValue, open});
                    char const d = data[k];
                    if (d == ']') {
                        i = k + 1;
                        break;
                    }
                    if (d == '\r') {
                        out.arena.push_back('\n');
                        i = k + 1;
                        if (i < n && data[i] == '\n') ++i;
                        continue;
                    }
                    if (k + 1 >= n) return std::unexpected(SgfError{SgfErrorKind::UnterminatedValue, open});
                    char const e = data[k + 1];
                    i = k + 2;
                    if (e == '\n') {
                        if (i < n && data[i] == '\r') ++i;
                    } else if (e == '\r') {
                        if (i < n && data[i] == '\n') ++i;
                    } else {
                        out.arena.push_back(e);
                    }
                }
                tokens.push_back(RawToken{open, start, static_cast<std::uint32_t>(out.arena.size() - start), TokenKind::Value, true});
                continue;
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
                tokens.push_back(RawToken{start, 0, static_cast<std::uint32_t>(i - start), TokenKind::Ident, false});
            } else {
                std::size_t const at = out.arena.size();
                for (std::size_t k = start; k < i; ++k)
                    if (data[k] >= 'A' && data[k] <= 'Z') out.arena.push_back(data[k]);
                tokens.push_back(RawToken{start, at, static_cast<std::uint32_t>(upper), TokenKind::Ident, true});
            }
            continue;
        }
        ++i;
    }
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
