#pragma once
// sgf/lexer_compact.h: the lexer's working form, used by the parser. Token texts are views into
// the record text, or into one shared buffer for texts that escapes or line breaks changed, so
// lexing a large record allocates a few big blocks instead of one string per token.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sgf/lexer.h"

namespace tavro::sgf::detail {

struct RawToken {
    std::uint64_t offset;       // byte offset of the token in the text
    std::uint64_t arena_start;  // start of the text in the arena (when in_arena)
    std::uint32_t length;       // length of the text
    TokenKind kind;
    bool in_arena;
};

struct CompactTokens {
    std::string_view source;
    std::vector<RawToken> tokens;
    std::string arena;

    [[nodiscard]] std::string_view text(RawToken const& t) const {
        if (t.in_arena) return std::string_view(arena).substr(t.arena_start, t.length);
        if (t.kind == TokenKind::Value) return source.substr(t.offset + 1, t.length);
        return source.substr(t.offset, t.length);
    }
};

[[nodiscard]] std::expected<CompactTokens, SgfError> lex_compact(std::string_view text);

// Scans one token at a time, so that the parser holds no token list. Texts that escapes or
// line breaks changed are built in the scanner's arena, which keeps them until `clear_arena`:
// the parser gathers one node's tokens, reads their texts, then clears it.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    // The next token, or false at the end of the text or at a value that never closes (then
    // `error` is set).
    bool next(RawToken& token);
    // Drops the arena texts of the tokens scanned so far (their views become invalid).
    void clear_arena() { m_arena.clear(); }
    // The same, except for `last`, the token scanned last, whose text moves to the front.
    void clear_arena_except(RawToken& last) {
        if (!last.in_arena) {
            m_arena.clear();
            return;
        }
        m_arena.erase(0, last.arena_start);
        last.arena_start = 0;
    }
    [[nodiscard]] std::string_view text(RawToken const& t) const {
        if (t.in_arena) return std::string_view(m_arena).substr(t.arena_start, t.length);
        if (t.kind == TokenKind::Value) return m_text.substr(t.offset + 1, t.length);
        return m_text.substr(t.offset, t.length);
    }
    [[nodiscard]] std::optional<SgfError> const& error() const { return m_error; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_arena;
    std::optional<SgfError> m_error;
};

}  // namespace tavro::sgf::detail
