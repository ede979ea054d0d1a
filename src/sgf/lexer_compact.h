#pragma once
// sgf/lexer_compact.h: the lexer's working form, used by the parser. Token texts are views into
// the record text, or into one shared buffer for texts that escapes or line breaks changed, so
// lexing a large record allocates a few big blocks instead of one string per token.
#include <cstdint>
#include <expected>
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

}  // namespace tavro::sgf::detail
