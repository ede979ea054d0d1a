/*
 * Turns numbers into bytes and back, bytes into base85 text and back, and compresses bytes as raw
 * deflate. The push functions append to a byte vector and the read functions move a shared Reader
 * forward. Nothing in the bytes marks a value's type, so values must be read in the order, and
 * with the counts, in which they were pushed. Reads check how many bytes are left before touching
 * them and return a Fault, which to_string words for people. Encoding reports no errors: a
 * compressor that cannot start, for one, yields the input uncompressed.
 */
#include "review/sgf/wire.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace tavro::review::wire {

// The views point at string literals, so they stay valid for the whole run. A fault without a case
// here gets the last text.
std::string_view to_string(Fault fault) {
  switch (fault) {
    case Fault::EndsEarly:
      return "ends early";
    case Fault::LongVarint:
      return "a varint runs past 64 bits";
    case Fault::NotFinite:
      return "a value that is not finite";
    case Fault::CountPastEnd:
      return "a count past the end";
    case Fault::NotBase85:
      return "not base85";
    case Fault::NoDecoder:
      return "deflate: cannot start the decoder";
    case Fault::PastCap:
      return "inflates past the cap";
    case Fault::StreamEndsEarly:
      return "deflate: the stream ends early";
    case Fault::PointOffBoard:
      return "a point off the board";
    case Fault::ScorePastRange:
      return "a score past the range";
    case Fault::MoreRankedThanCandidates:
      return "more ranked candidates than candidates";
    case Fault::PriorWithoutPolicy:
      return "a prior from a missing policy";
    case Fault::UnknownPriorKind:
      return "an unknown prior kind";
    case Fault::CandidateTwice:
      return "a candidate twice";
    case Fault::TooManyLines:
      return "more explored lines than any graph asks for";
    case Fault::BadLineLength:
      return "an explored line that is empty or too long";
    case Fault::LineTwice:
      return "an explored line twice";
    case Fault::BytesAfterEnd:
      return "bytes after the end";
    case Fault::UnknownContainer:
      return "an unknown container";
    case Fault::RootVisits:
      return "root visits";
    case Fault::VisitsRequested:
      return "visits requested";
    case Fault::Order:
      return "an order";
    case Fault::CandidateVisits:
      return "candidate visits";
  }
  return "an unknown fault";
}

// Corrupt carries its own text and is tried first; what remains must be a Fault, or std::get
// throws.
std::string to_string(const WireError& error) {
  if (const auto* c = std::get_if<Corrupt>(&error)) return "deflate: " + c->why;
  return std::string(to_string(std::get<Fault>(error)));
}

// Moves the exponent bias from 127 to 15 and rounds the 23-bit mantissa to 10 bits, ties to even.
// Magnitudes from 65520 up become infinity; those of 2^-25 or less become zero with the sign kept.
std::uint16_t float_to_half(float value) {
  std::uint32_t x = std::bit_cast<std::uint32_t>(value);
  std::uint16_t sign = static_cast<std::uint16_t>((x >> 16) & 0x8000u);
  std::uint32_t exp = (x >> 23) & 0xffu;
  std::uint32_t mant = x & 0x7fffffu;
  if (exp == 0xff) {  // infinity or NaN (kept quiet)
    // Bit 0x200 keeps a NaN a NaN even when the mantissa bits that survive the shift are all zero,
    // which would otherwise read as infinity.
    return static_cast<std::uint16_t>(sign | 0x7c00u | (mant ? (0x200u | (mant >> 13)) : 0u));
  }
  int e = static_cast<int>(exp) - 127 + 15;
  if (e >= 0x1f) return static_cast<std::uint16_t>(sign | 0x7c00u);
  if (e <= 0) {
    if (e < -10) return sign;
    std::uint32_t m = mant | 0x800000u;
    // A subnormal half counts units of 2^-24, so the implicit leading bit is made explicit above
    // and the whole mantissa shifted down. For 2^-24, e is -9, the shift is 23 and q is 1.
    // Rounding up to 0x400 gives the smallest normal half, which is the right encoding.
    int shift = 14 - e;
    std::uint32_t q = m >> shift;
    std::uint32_t rem = m & ((1u << shift) - 1);
    std::uint32_t halfway = 1u << (shift - 1);
    if (rem > halfway || (rem == halfway && (q & 1u))) ++q;
    return static_cast<std::uint16_t>(sign | q);
  }
  std::uint32_t h = sign | (static_cast<std::uint32_t>(e) << 10) | (mant >> 13);
  // The 13 dropped bits decide the rounding, 0x1000 being exactly half. For 65520, h is 0x7bff
  // with a tie; h is odd, so it goes up to 0x7c00, infinity.
  std::uint32_t rem = mant & 0x1fffu;
  if (rem > 0x1000u || (rem == 0x1000u && (h & 1u)))
    ++h;  // a carry moves into the exponent correctly
  return static_cast<std::uint16_t>(h);
}

// Exact for finite halves, since a float holds each of them. For example 0x3c00 has exponent 15,
// which becomes 127 and gives 1.0.
float half_to_float(std::uint16_t half) {
  std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000u) << 16;
  std::uint32_t exp = (half >> 10) & 0x1fu;
  std::uint32_t mant = half & 0x3ffu;
  if (exp == 0) {
    // Zero and subnormals have no implicit leading bit, so the value is the mantissa times 2^-24.
    // Negating afterwards keeps negative zero.
    float v = std::ldexp(static_cast<float>(mant), -24);
    return sign ? -v : v;
  }
  if (exp == 31) return std::bit_cast<float>(sign | 0x7f800000u | (mant << 13));
  return std::bit_cast<float>(sign | ((exp - 15 + 127) << 23) | (mant << 13));
}

// Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02. Zero still takes one byte, and the largest value takes ten.
void push_varint(Bytes& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

void push_zigzag(Bytes& out, std::int64_t v) {
  // Interleaves the signs so that small magnitudes give short varints: 3 becomes 6 and -3 becomes
  // 5. The left shift is done unsigned, and v >> 63 is all ones for a negative value, which flips
  // the bits.
  push_varint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

void push_u16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void push_half(Bytes& out, float v) { push_u16(out, float_to_half(v)); }

std::expected<std::uint8_t, WireError> read_byte(Reader& r) {
  if (r.left() < 1) return std::unexpected(Fault::EndsEarly);
  return r.bytes[r.pos++];
}

// On failure the reader stays past the bytes already consumed; it is not moved back.
std::expected<std::uint64_t, WireError> read_varint(Reader& r) {
  std::uint64_t v = 0;
  for (int i = 0; i < 10; ++i) {
    if (r.left() < 1) return std::unexpected(Fault::EndsEarly);
    std::uint8_t b = r.bytes[r.pos++];
    // Nine bytes carry 63 bits, so the tenth has room for one bit only; a larger byte there would
    // lose bits or continue too far.
    if (i == 9 && b > 1) return std::unexpected(Fault::LongVarint);
    v |= static_cast<std::uint64_t>(b & 0x7f) << (7 * i);
    if (!(b & 0x80)) return v;
  }
  return std::unexpected(Fault::LongVarint);
}

std::expected<std::int64_t, WireError> read_zigzag(Reader& r) {
  auto v = read_varint(r);
  if (!v) return std::unexpected(v.error());
  // The low bit is the sign: ~1 + 1 is all ones and ~0 + 1 is zero. For 5 this is 2 with its bits
  // flipped, -3.
  return static_cast<std::int64_t>((*v >> 1) ^ (~(*v & 1) + 1));
}

std::expected<std::uint16_t, WireError> read_u16(Reader& r) {
  // Both bytes are required before either is taken, so a failure leaves the position unchanged.
  if (r.left() < 2) return std::unexpected(Fault::EndsEarly);
  std::uint16_t v = static_cast<std::uint16_t>(r.bytes[r.pos] | (r.bytes[r.pos + 1] << 8));
  r.pos += 2;
  return v;
}

std::expected<float, WireError> read_half(Reader& r) {
  auto v = read_u16(r);
  if (!v) return std::unexpected(v.error());
  return half_to_float(*v);
}

std::int64_t round_clamped(double v, double lo, double hi) {
  // NaN passes both comparisons below, and converting it, or a value outside the integer's range,
  // is undefined; so NaN becomes 0 and the rest is clamped before the cast.
  if (std::isnan(v)) return 0;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return static_cast<std::int64_t>(std::round(v));  // std::round: halves away from zero
}

// A pair shares three bytes and an odd last value takes two: three values need 5 bytes.
std::size_t packed12_size(std::size_t count) { return count / 2 * 3 + count % 2 * 2; }

// Fixed-point values from -1 to 1 in steps of 1/2047, with anything outside clamped. Codes are
// 12-bit two's complement: 1.0 is 0x7ff and -1.0 is 0x801, and that pair is written as ff 17 80.
// The count is not written, so the reader must know it.
void pack12(Bytes& out, std::span<const float> values) {
  auto q = [](float v) {
    std::int64_t i = round_clamped(double(v) * 2047.0, -2047.0, 2047.0);
    return static_cast<std::uint32_t>(i) & 0xfffu;
  };
  std::size_t i = 0;
  for (; i + 1 < values.size(); i += 2) {
    std::uint32_t a = q(values[i]), b = q(values[i + 1]);
    out.push_back(static_cast<std::uint8_t>(a & 0xff));
    out.push_back(static_cast<std::uint8_t>((a >> 8) | ((b & 0x0f) << 4)));
    out.push_back(static_cast<std::uint8_t>(b >> 4));
  }
  if (i < values.size()) {
    std::uint32_t a = q(values[i]);
    out.push_back(static_cast<std::uint8_t>(a & 0xff));
    out.push_back(static_cast<std::uint8_t>(a >> 8));
  }
}

std::expected<std::vector<float>, WireError> unpack12(Reader& r, std::size_t count) {
  if (r.left() < packed12_size(count)) return std::unexpected(Fault::EndsEarly);
  auto signed12 = [](std::uint32_t v) {
    // Shifting the code's top bit up to bit 31 and back down copies it through the upper bits:
    // 0x801 becomes -2047, which divides to -1.
    return static_cast<float>(static_cast<std::int32_t>(v << 20) >> 20) / 2047.0f;
  };
  std::vector<float> out;
  out.reserve(count);
  const std::uint8_t* p = r.bytes.data() + r.pos;
  std::size_t i = 0;
  for (; i + 1 < count; i += 2, p += 3) {
    std::uint32_t a = p[0] | ((p[1] & 0x0fu) << 8);
    std::uint32_t b = (p[1] >> 4) | (std::uint32_t(p[2]) << 4);
    out.push_back(signed12(a));
    out.push_back(signed12(b));
  }
  if (i < count) {
    out.push_back(signed12(p[0] | ((p[1] & 0x0fu) << 8)));
    p += 2;
  }
  r.pos += packed12_size(count);
  return out;
}

namespace {
// Entries the bitmap marks: negative ones, and values that could not be read back (not finite),
// which are kept as illegal marks rather than written as an unreadable value.
bool marked(float v) { return v < 0 || !std::isfinite(v); }
}  // namespace

// Bit i % 8 of byte i / 8 belongs to entry i. No entries still give one zero byte, and read_policy
// counts the bitmap's size the same way.
Bytes negative_bitmap(std::span<const float> values) {
  Bytes bits(values.empty() ? 1 : (values.size() - 1) / 8 + 1, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (marked(values[i])) bits[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
  }
  return bits;
}

// Writes the bitmap, then halves for the unmarked entries only, all low bytes before all high
// bytes. For 0.5, -1, 0.25 the bitmap is 02 and the halves are 0x3800 and 0x3400, giving 02 00 00
// 38 34.
void push_policy(Bytes& out, std::span<const float> values) {
  Bytes bits = negative_bitmap(values);
  out.insert(out.end(), bits.begin(), bits.end());
  std::vector<std::uint16_t> halves;
  halves.reserve(values.size());
  for (float v : values) {
    if (!marked(v)) halves.push_back(float_to_half(v));
  }
  for (auto h : halves) out.push_back(static_cast<std::uint8_t>(h & 0xff));
  for (auto h : halves) out.push_back(static_cast<std::uint8_t>(h >> 8));
}

std::expected<std::vector<float>, WireError> read_policy(Reader& r, std::size_t entries) {
  std::size_t bitmap = entries == 0 ? 1 : (entries - 1) / 8 + 1;
  if (r.left() < bitmap) return std::unexpected(Fault::EndsEarly);
  const std::uint8_t* bits = r.bytes.data() + r.pos;
  // The number of clear bits is the number of stored halves; it must be known first, because it
  // also says where the high bytes start.
  std::size_t clear = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    if (!(bits[i / 8] >> (i % 8) & 1)) ++clear;
  }
  r.pos += bitmap;
  if (r.left() < 2 * clear) return std::unexpected(Fault::EndsEarly);
  const std::uint8_t* lo = r.bytes.data() + r.pos;
  const std::uint8_t* hi = lo + clear;
  std::vector<float> out;
  out.reserve(entries);
  std::size_t k = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    if (bits[i / 8] >> (i % 8) & 1) {
      // The bitmap keeps no magnitude, so any marked entry reads back as -1. k does not advance,
      // as no half was stored for it.
      out.push_back(-1.0f);
      continue;
    }
    float v = half_to_float(static_cast<std::uint16_t>(lo[k] | (hi[k] << 8)));
    ++k;
    if (!std::isfinite(v)) return std::unexpected(Fault::NotFinite);
    out.push_back(v);
  }
  r.pos += 2 * clear;
  return out;
}

std::expected<void, WireError> check_count(std::size_t left, std::uint64_t count,
                                           std::uint64_t size) {
  // Dividing first keeps count * size from wrapping round to a small number that would pass the
  // next test. A size of 0 puts no limit on the count.
  if (size != 0 && count > UINT64_MAX / size) return std::unexpected(Fault::CountPastEnd);
  if (count * size > left) return std::unexpected(Fault::CountPastEnd);
  return {};
}

std::string base85_encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() / 4 * 5 + 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::size_t k = std::min<std::size_t>(4, bytes.size() - i);
    std::uint32_t v = 0;
    // A short last group is filled with zero bytes on the right, so its real bytes stay in the
    // high digits.
    for (std::size_t j = 0; j < 4; ++j) v = (v << 8) | (j < k ? bytes[i + j] : 0);
    char digits[5];
    for (int j = 4; j >= 0; --j) {
      digits[j] = base85_alphabet[v % 85];
      v /= 85;
    }
    // k bytes need k + 1 digits, and the rest are dropped. A lone byte 0x01 gives the digit values
    // 0 and 27; the decoder fills up with 84s, gets 17195499, and its top byte is 1 again.
    out.append(digits, k == 4 ? 5 : k + 1);
  }
  return out;
}

std::expected<Bytes, WireError> base85_decode(std::string_view text) {
  // Built once, on the first call. Characters outside the alphabet stay -1, and codes from 128 up
  // are turned away before the lookup because the table ends there.
  static const auto table = [] {
    std::array<std::int8_t, 128> t{};
    t.fill(-1);
    for (std::size_t i = 0; i < base85_alphabet.size(); ++i)
      t[static_cast<unsigned char>(base85_alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
  }();
  Bytes out;
  out.reserve(text.size() / 5 * 4 + 4);
  std::uint32_t group[5];
  int n = 0;
  auto flush = [&](int digits) -> bool {
    std::uint64_t v = 0;
    // Missing digits count as 84, the highest, to make up for the digits the encoder cut off;
    // zeros could leave the last byte one too low.
    for (int j = 0; j < 5; ++j) v = v * 85 + (j < digits ? group[j] : 84);
    // Five digits reach 85^5 - 1, which is more than 32 bits hold, so the sum is kept in 64 bits
    // and larger groups are refused.
    if (v > 0xffffffffull) return false;
    int keep = digits == 5 ? 4 : digits - 1;
    for (int j = 0; j < keep; ++j) out.push_back(static_cast<std::uint8_t>(v >> (24 - 8 * j)));
    return true;
  };
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ') continue;
    if (c >= 128 || table[c] < 0) return std::unexpected(Fault::NotBase85);
    group[n++] = static_cast<std::uint32_t>(table[c]);
    if (n == 5) {
      if (!flush(5)) return std::unexpected(Fault::NotBase85);
      n = 0;
    }
  }
  // One leftover digit cannot hold a whole byte, and the encoder never leaves fewer than two.
  if (n == 1) return std::unexpected(Fault::NotBase85);
  if (n > 1 && !flush(n)) return std::unexpected(Fault::NotBase85);
  return out;
}

namespace {

// One compressor per thread, reset between values: setting one up allocates about 300 KiB,
// which costs more than compressing a node's analysis.
struct Deflater {
  z_stream stream{};
  bool ready = false;
  // The negative window size selects raw deflate without header or checksum; inflate_capped must
  // use the same form.
  Deflater() { ready = deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() {
    if (ready) deflateEnd(&stream);
  }
  // A copy would share zlib's internal state and end it twice.
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
};

}  // namespace

Bytes deflate_raw(std::span<const std::uint8_t> bytes) {
  thread_local Deflater d;
  // Without a compressor (no memory) the bytes come back as they are, so the value is stored.
  if (!d.ready) return Bytes(bytes.begin(), bytes.end());
  z_stream& s = d.stream;
  // Clears the previous value's data and total_out but keeps the settings and the allocated
  // memory.
  deflateReset(&s);
  // Room for the worst case lets a single Z_FINISH call complete the stream; the vector is then
  // cut to the bytes written.
  Bytes out(deflateBound(&s, static_cast<uLong>(bytes.size())));
  s.next_in = const_cast<Bytef*>(bytes.data());
  s.avail_in = static_cast<uInt>(bytes.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  return out;
}

std::expected<Bytes, WireError> inflate_capped(std::span<const std::uint8_t> bytes,
                                               std::size_t cap) {
  z_stream s{};
  if (inflateInit2(&s, -15) != Z_OK) return std::unexpected(Fault::NoDecoder);
  s.next_in = const_cast<Bytef*>(bytes.data());
  s.avail_in = static_cast<uInt>(bytes.size());
  Bytes out;
  std::uint8_t buffer[32768];
  int rc = Z_OK;
  while (true) {
    s.next_out = buffer;
    s.avail_out = sizeof buffer;
    rc = inflate(&s, Z_NO_FLUSH);
    std::size_t got = sizeof buffer - s.avail_out;
    // Tested before the append, so the output never grows past the cap, however far a short input
    // would expand; exactly cap bytes are accepted.
    if (out.size() + got > cap) {
      inflateEnd(&s);
      return std::unexpected(Fault::PastCap);
    }
    out.insert(out.end(), buffer, buffer + got);
    if (rc == Z_STREAM_END) break;
    // No progress and no input left means the stream was cut off before its end mark. Empty input
    // ends here too.
    if (rc == Z_BUF_ERROR && s.avail_in == 0) {
      inflateEnd(&s);
      return std::unexpected(Fault::StreamEndsEarly);
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      std::string why = s.msg ? s.msg : "corrupt stream";
      inflateEnd(&s);
      return std::unexpected(Corrupt{std::move(why)});
    }
  }
  inflateEnd(&s);
  return out;
}

}  // namespace tavro::review::wire
