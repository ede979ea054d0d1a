#pragma once
// engine/detail/json_keys.h: how the answer reader tells keys apart without comparing their
// bytes. Only the reader and the record readers built on it use these.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavro::engine::detail {

// A key's first 24 bytes as three little-endian words (zero beyond its end) and its length:
// the record readers tell their known keys apart by comparing these with constants, which
// costs a few word compares instead of a byte compare. Keys longer than 24 bytes keep only
// their first 24, so they never equal a known key's code (none is that long).
struct KeyCode {
  std::uint64_t lo = 0, mid = 0, hi = 0;
  std::size_t size = 0;
  constexpr bool operator==(const KeyCode&) const = default;
};
constexpr KeyCode key_code(std::string_view key) {
  KeyCode c;
  c.size = key.size();
  for (std::size_t i = 0; i < key.size() && i < 24; ++i) {
    const auto b = static_cast<std::uint64_t>(static_cast<unsigned char>(key[i]));
    (i < 8 ? c.lo : i < 16 ? c.mid : c.hi) |= b << (8 * (i % 8));
  }
  return c;
}

// A guess at the next key of an object: the bytes ,"<key>": as three little-endian words with
// the masks of the bytes they hold, compared with the text in one go. Keys of up to twenty bytes
// (without quotes, backslashes or control bytes) can be guessed; a longer one never matches.
struct KeyGuess {
  KeyCode code;
  std::uint64_t word[3] = {0, 0, 0};
  std::uint64_t mask[3] = {0, 0, 0};
  std::size_t span = 0;  // the bytes matched: the key's and four; 0 for a key that can't be
};
constexpr KeyGuess key_guess(std::string_view key) {
  KeyGuess g;
  g.code = key_code(key);
  if (key.size() > 20) return g;
  const std::size_t span = key.size() + 4;
  for (std::size_t i = 0; i < span; ++i) {
    const char c = i == 0 ? ',' : i == 1 || i == span - 2 ? '"' : i == span - 1 ? ':' : key[i - 2];
    g.word[i / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << (8 * (i % 8));
    g.mask[i / 8] |= std::uint64_t{0xFF} << (8 * (i % 8));
  }
  g.span = span;
  return g;
}

// The first n bytes at p as a little-endian word (all eight when n >= 8), the others zero; the
// eight bytes at p must be readable.
inline std::uint64_t first_bytes(const char* p, std::size_t n) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return n >= 8 ? w : n == 0 ? 0 : w & (~std::uint64_t{0} >> (64 - 8 * n));
}

}  // namespace tavro::engine::detail
