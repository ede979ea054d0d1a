#pragma once
// review/sgf/wire.h: the low-level pieces of the analysis payload: variable-length integers,
// half-precision floats, 12-bit ownership packing, the policy's negative bitmap, base85 with the
// program's SGF-safe alphabet, and raw deflate with an output cap.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::review::wire {

using Bytes = std::vector<std::uint8_t>;

// Why the bytes of an analysis value could not be read, by these pieces and by the record reader
// built on them; `to_string` gives the English text the warning shows ("ends early", without the
// "TVA: " prefix). A number too large for its field names the field ("root visits").
enum class Fault : std::uint8_t {
  EndsEarly,
  LongVarint,
  NotFinite,
  CountPastEnd,
  NotBase85,
  NoDecoder,
  PastCap,
  StreamEndsEarly,
  PointOffBoard,
  ScorePastRange,
  MoreRankedThanCandidates,
  PriorWithoutPolicy,
  UnknownPriorKind,
  CandidateTwice,
  TooManyLines,
  BadLineLength,
  LineTwice,
  BytesAfterEnd,
  UnknownContainer,
  RootVisits,
  VisitsRequested,
  Order,
  CandidateVisits,
};
// A corrupt deflate stream, with the decoder's reason.
struct Corrupt {
  std::string why;
  friend bool operator==(const Corrupt&, const Corrupt&) = default;
};
using WireError = std::variant<Fault, Corrupt>;
std::string_view to_string(Fault fault);
std::string to_string(const WireError& error);

// A reader over bytes.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
  std::size_t left() const { return bytes.size() - pos; }
};

// IEEE 754 binary16 <-> binary32; float to half rounds to nearest, ties to even.
std::uint16_t float_to_half(float value);
float half_to_float(std::uint16_t half);

void push_varint(Bytes& out, std::uint64_t v);
void push_zigzag(Bytes& out, std::int64_t v);
void push_u16(Bytes& out, std::uint16_t v);
void push_half(Bytes& out, float v);

std::expected<std::uint64_t, WireError> read_varint(
    Reader& r);  // "ends early", "a varint runs past 64 bits"
std::expected<std::int64_t, WireError> read_zigzag(Reader& r);
std::expected<std::uint16_t, WireError> read_u16(Reader& r);
std::expected<float, WireError> read_half(Reader& r);
std::expected<std::uint8_t, WireError> read_byte(Reader& r);

// Rounds to the nearest integer, halves away from zero, after clamping; NaN gives 0.
std::int64_t round_clamped(double v, double lo, double hi);

// Ownership: width * height values quantised to 12 bits, packed two values in three bytes.
void pack12(Bytes& out, std::span<const float> values);
std::expected<std::vector<float>, WireError> unpack12(Reader& r, std::size_t count);
std::size_t packed12_size(std::size_t count);

// Policy: a bitmap of negative entries (floor(n / 8) + 1 bytes for n + 1 entries), then the
// half values of the other entries as two planes, low bytes first.
void push_policy(Bytes& out, std::span<const float> values);
std::expected<std::vector<float>, WireError> read_policy(Reader& r, std::size_t entries);
// The bitmap of negative (or not finite) entries.
Bytes negative_bitmap(std::span<const float> values);

// Refuses with "a count past the end" when count * size exceeds the bytes left.
std::expected<void, WireError> check_count(std::size_t left, std::uint64_t count,
                                           std::uint64_t size);

// The 85 digits, in value order.
inline constexpr std::string_view base85_alphabet =
    "!#$%&*+,-./0123456789<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~";
static_assert(base85_alphabet.size() == 85);

std::string base85_encode(std::span<const std::uint8_t> bytes);
// Skips ASCII whitespace; refuses other characters, a one-digit last group or a group above 2^32
// - 1.
std::expected<Bytes, WireError> base85_decode(std::string_view text);

// Raw deflate (no zlib or gzip wrapper), level 9, 32 KiB window.
Bytes deflate_raw(std::span<const std::uint8_t> bytes);
inline constexpr std::size_t INFLATE_CAP = 16777216;
// "inflates past the cap" beyond `cap` bytes; "deflate: ..." for a corrupt stream.
std::expected<Bytes, WireError> inflate_capped(std::span<const std::uint8_t> bytes,
                                               std::size_t cap = INFLATE_CAP);

}  // namespace tavro::review::wire
