/*
 * Generates an Ed25519 key pair in memory and signs bytes with it, giving the public half as
 * lowercase hex and signatures as raw bytes or Base64. The constructor makes the pair, and the
 * other members work from that one owned key. Each object generates its own key, so hex and
 * signature match only when they come from the same object.
 */
#pragma once
// A throw-away Ed25519 key pair made when the tests run, and signing helpers.
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "provision/signature.h"

namespace tavro::provision::testing {

class TestKey {
 public:
  TestKey() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
      throw std::runtime_error("keygen");
    // The generated key comes back as a bare pointer; from here key_ owns it and frees it.
    key_.reset(raw);
  }

  manifest::PublicKey public_key() const {
    manifest::PublicKey k;
    std::size_t len = k.bytes.size();
    EVP_PKEY_get_raw_public_key(key_.get(), k.bytes.data(), &len);
    return k;
  }

  std::string public_hex() const {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : public_key().bytes) {
      out += digits[b >> 4];
      out += digits[b & 15];
    }
    return out;
  }

  std::vector<unsigned char> sign_raw(std::string_view bytes) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::vector<unsigned char> sig(64);
    std::size_t len = sig.size();
    // The digest argument is null because Ed25519 does its own hashing, and it takes the whole
    // message in one EVP_DigestSign call.
    if (EVP_DigestSignInit(md.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(md.get(), sig.data(), &len,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1)
      throw std::runtime_error("sign");
    return sig;
  }

  // Standard Base64 of the signature.
  std::string sign(std::string_view bytes) const { return base64(sign_raw(bytes)); }

  static std::string base64(const std::vector<unsigned char>& raw) {
    // Each started group of three bytes becomes four characters, so 64 bytes need 4 * 22 = 88. The
    // one extra is for the terminating zero EVP_EncodeBlock writes, which the resize then drops.
    std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), raw.data(),
                            static_cast<int>(raw.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, &EVP_PKEY_free};
};

}  // namespace tavro::provision::testing
