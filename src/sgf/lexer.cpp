#include "sgf/lexer.h"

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

std::expected<std::vector<Token>, SgfError> lex(std::string_view text) {
    std::vector<Token> tokens;
    tokens.reserve(text.size() / 5 + 4);
    char const* const data = text.data();
    std::size_t const n = text.size();
    std::size_t i = 0;
    while (i < n) {
        auto c = static_cast<unsigned char>(data[i]);
        switch (c) {
            case '(': tokens.push_back({TokenKind::LParen, {}, i}); ++i; continue;
            case ')': tokens.push_back({TokenKind::RParen, {}, i}); ++i; continue;
            case ';': tokens.push_back({TokenKind::Semicolon, {}, i}); ++i; continue;
            case '[': {
                std::size_t const open = i;
                ++i;
                std::string value;
                // Copy runs of ordinary bytes at once; stop at the three bytes with meaning.
                while (true) {
                    std::size_t j = i;
                    while (j < n && data[j] != ']' && data[j] != '\\' && data[j] != '\r') ++j;
                    value.append(data + i, j - i);
                    if (j >= n) return std::unexpected(SgfError{SgfErrorKind::UnterminatedValue, open});
                    char const d = data[j];
                    if (d == ']') {
                        i = j + 1;
                        break;
                    }
                    if (d == '\r') {
                        value.push_back('\n');
                        i = j + 1;
                        if (i < n && data[i] == '\n') ++i;
                        continue;
                    }
                    // Backslash.
                    if (j + 1 >= n) return std::unexpected(SgfError{SgfErrorKind::UnterminatedValue, open});
                    char const e = data[j + 1];
                    if (e == '\n') {
                        i = j + 2;
                        if (i < n && data[i] == '\r') ++i;
                    } else if (e == '\r') {
                        i = j + 2;
                        if (i < n && data[i] == '\n') ++i;
                    } else {
                        value.push_back(e);
                        i = j + 2;
                    }
                }
                tokens.push_back({TokenKind::Value, std::move(value), open});
                continue;
            }
            default: break;
        }
        if (is_letter(c)) {
            std::size_t const start = i;
            std::string id;
            while (i < n && is_letter(static_cast<unsigned char>(data[i]))) {
                if (data[i] >= 'A' && data[i] <= 'Z') id.push_back(data[i]);
                ++i;
            }
            if (!id.empty()) tokens.push_back({TokenKind::Ident, std::move(id), start});
            continue;
        }
        ++i;
    }
    return tokens;
}

}  // namespace tavro::sgf
