/*
 * Makes inputs for the update tests: a gzip tar held in memory, and an Ed25519 key pair that gives
 * its public half and its signatures as text. The archive goes through libarchive into one fixed
 * buffer and comes back as a string. The key pair lives as long as its TestKey, so a signature
 * verifies only against the public_hex of the same object.
 */
#include "fixtures.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace tavro::services::testing {

std::string make_tar_gz(const std::vector<TarEntry>& entries) {
  archive* a = archive_write_new();
  archive_write_add_filter_gzip(a);
  archive_write_set_format_pax_restricted(a);
  // libarchive writes into this memory and cannot grow it, so the compressed archive has to fit in
  // 4 << 20 = 4,194,304 bytes.
  std::vector<char> buffer(4 << 20);
  std::size_t used = 0;
  if (archive_write_open_memory(a, buffer.data(), buffer.size(), &used) != ARCHIVE_OK)
    throw std::runtime_error("archive");
  for (const auto& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_perm(entry, e.mode);
    switch (e.type) {
      case TarEntry::Type::File:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
        break;
      case TarEntry::Type::Dir:
        archive_entry_set_filetype(entry, AE_IFDIR);
        break;
      case TarEntry::Type::Symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, e.content.c_str());
        break;
      case TarEntry::Type::Hardlink:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, e.content.c_str());
        break;
      case TarEntry::Type::Fifo:
        archive_entry_set_filetype(entry, AE_IFIFO);
        break;
    }
    archive_write_header(a, entry);
    if (e.type == TarEntry::Type::File) archive_write_data(a, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  // Closing flushes the compressor and the end of the archive into the buffer, so used is final
  // only after this call.
  archive_write_close(a);
  archive_write_free(a);
  return std::string(buffer.data(), used);
}

TestKey::TestKey() {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_keygen_init(ctx);
  EVP_PKEY_keygen(ctx, &key);
  EVP_PKEY_CTX_free(ctx);
  key_ = key;
}

TestKey::~TestKey() { EVP_PKEY_free(static_cast<EVP_PKEY*>(key_)); }

std::string TestKey::public_hex() const {
  unsigned char raw[32];
  std::size_t len = sizeof raw;
  EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(key_), raw, &len);
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : raw) {
    // High half first: the byte 0xa7 gives 10 and 7, thus "a7".
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string TestKey::sign(const std::string& bytes) const {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  // Ed25519 hashes the message itself, so no digest is named and the whole message goes in with
  // one call.
  EVP_DigestSignInit(md, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(key_));
  unsigned char sig[64];
  std::size_t len = sizeof sig;
  EVP_DigestSign(md, sig, &len, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  EVP_MD_CTX_free(md);
  unsigned char b64[128];
  // 64 signature bytes become 22 groups of 4 = 88 characters; the NUL written after them is not
  // counted in n.
  int n = EVP_EncodeBlock(b64, sig, static_cast<int>(len));
  return std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n));
}

}  // namespace tavro::services::testing
