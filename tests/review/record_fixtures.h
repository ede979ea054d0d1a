/*
 * Builds KT property values from plain data: floats or JSON become bytes, kt_value packs them, and
 * kt_values puts ownership, policy and main JSON in the order the reader expects.
 */
#pragma once
// Fixtures for analysis properties of other programs, built the way those programs write them:
// binary16 maps and JSON, gzip, then base64.

#include <zlib.h>

#include <string>
#include <vector>

#include "review/sgf/wire.h"

namespace tavro::review::test {

inline std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& in) {
  // Adding 16 to the 15 window bits selects a gzip header and trailer. deflateBound sizes the
  // buffer for a single Z_FINISH call. Empty input still gives a complete stream.
  z_stream s{};
  deflateInit2(&s, 6, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY);
  std::vector<std::uint8_t> out(deflateBound(&s, static_cast<uLong>(in.size())) + 64);
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

inline std::string base64(const std::vector<std::uint8_t>& in) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Three bytes make four digits: "ABC" is 0x414243 and gives QUJD. Missing bytes count as zero
  // and their digits become =, so "A" gives QQ==.
  for (std::size_t i = 0; i < in.size(); i += 3) {
    std::uint32_t v = std::uint32_t(in[i]) << 16;
    if (i + 1 < in.size()) v |= std::uint32_t(in[i + 1]) << 8;
    if (i + 2 < in.size()) v |= in[i + 2];
    out += digits[v >> 18 & 63];
    out += digits[v >> 12 & 63];
    out += i + 1 < in.size() ? digits[v >> 6 & 63] : '=';
    out += i + 2 < in.size() ? digits[v & 63] : '=';
  }
  return out;
}

inline std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

inline std::vector<std::uint8_t> halves(const std::vector<float>& values) {
  std::vector<std::uint8_t> out;
  for (float v : values) wire::push_half(out, v);
  return out;
}

inline std::string kt_value(const std::vector<std::uint8_t>& raw) { return base64(gzip(raw)); }

// The three KT values for a board of n points.
inline std::vector<std::string> kt_values(const std::string& main_json, std::size_t n,
                                          bool maps = true) {
  // The policy has one more value for the pass. Without maps both streams are packed from zero
  // bytes.
  std::vector<float> own(n, 0.5f), pol(n + 1, 0.01f);
  return {kt_value(maps ? halves(own) : std::vector<std::uint8_t>{}),
          kt_value(maps ? halves(pol) : std::vector<std::uint8_t>{}),
          kt_value(bytes_of(main_json))};
}

}  // namespace tavro::review::test
