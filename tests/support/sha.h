#pragma once
// The SHA-256 digest of some bytes as 64 lowercase hexadecimal digits, the form catalogues,
// release feeds and install records carry: for tests that publish files with their digests or
// check one. Worked out here with OpenSSL, apart from the program's own checksum code; a test
// that includes it links OpenSSL::Crypto.
#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace tavro::testing {

inline std::string sha_hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * length);
  for (unsigned i = 0; i < length; ++i) {
    out += digits[digest[i] >> 4];
    out += digits[digest[i] & 15];
  }
  return out;
}

}  // namespace tavro::testing
