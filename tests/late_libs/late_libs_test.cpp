/*
 * Checks that functions from libcrypto, libarchive, GLib and libsecret work when their library is
 * opened at the first call instead of being linked. The first test looks at the process's own
 * memory map, so it has to run before anything else here calls into libcrypto. The later ones call
 * each library's functions under their usual names and compare with known digests, a known
 * signature, a handmade tar file and the expected errors. Small helpers turn bytes into hex text
 * and back and build the tar file in memory.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <openssl/evp.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "late_libs/library.h"

namespace tavro::late_libs {
namespace {

namespace fs = std::filesystem;

// The high half of a byte comes first, so 0xe3 gives "e3". The digits are lower case, as in the
// digests they are compared with.
std::string hex(const unsigned char* bytes, unsigned int n) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0xF];
  }
  return out;
}

// Takes two digits at a time, so "d75a" gives the bytes 0xd7 and 0x5a. A single digit left at the
// end is dropped, because the loop needs a full pair.
std::vector<unsigned char> unhex(std::string_view text) {
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(
        static_cast<unsigned char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  return out;
}

// Whether a library whose file name holds `part` is mapped into this process.
bool mapped(std::string_view part) {
  // The map is read anew at each call, so the answer can change from false to true within one
  // test.
  std::ifstream maps("/proc/self/maps");
  std::stringstream all;
  all << maps.rdbuf();
  return all.str().find(part) != std::string::npos;
}

// The order inside matters: the map is checked, then one function is called, then the map is
// checked again. A call into libcrypto placed above the first check, or in a test that runs
// earlier in this process, would make that check fail.
TEST(LateLibraries, AreOpenedAtTheFirstCallOfOneOfTheirFunctions) {
  ASSERT_FALSE(mapped("libcrypto.so")) << "linked, or opened before any call";
  EXPECT_NE(EVP_sha256(), nullptr);
  EXPECT_TRUE(mapped("libcrypto.so"));
  EXPECT_TRUE(crypto().available());
  EXPECT_EQ(crypto().error(), "");
}

// Two failures are kept apart: a library that can't be opened, whose error text names the file,
// and an open library that lacks one function. Both give a null function pointer.
TEST(LateLibraries, AMissingLibraryHasNoFunctionsAndSaysWhy) {
  Library missing("libtavro-no-such-library.so.0");
  EXPECT_FALSE(missing.available());
  EXPECT_EQ(missing.function("anything"), nullptr);
  EXPECT_NE(missing.error().find("libtavro-no-such-library.so.0"), std::string::npos)
      << missing.error();
  // A present library without the function asked for.
  EXPECT_EQ(crypto().function("tavro_no_such_function"), nullptr);
}

// The same digest is computed in one call and then through a context. The longest text has 56
// bytes, which leaves no room for SHA-256's padding and length in its first 64-byte block, so a
// second block is needed.
TEST(LateLibraries, Sha256ByEitherCallGivesTheKnownDigests) {
  struct Case {
    std::string text;
    std::string digest;
  };
  const std::array cases{
      Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
           "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (const Case& c : cases) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    ASSERT_EQ(EVP_Digest(c.text.data(), c.text.size(), md, &n, EVP_sha256(), nullptr), 1);
    EXPECT_EQ(hex(md, n), c.digest) << c.text;
    // In pieces, as downloads are hashed.
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ASSERT_NE(ctx, nullptr);
    ASSERT_EQ(EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr), 1);
    // The 56-byte text goes in as eleven pieces of 5 and one of 1. For the empty text the loop
    // doesn't run at all, and the final call still has to give the digest of an empty message.
    for (std::size_t at = 0; at < c.text.size(); at += 5)
      ASSERT_EQ(
          EVP_DigestUpdate(ctx, c.text.data() + at, std::min<std::size_t>(5, c.text.size() - at)),
          1);
    // Cleared so that the length checked below comes from the final call and not from the one-call
    // digest above.
    n = 0;
    ASSERT_EQ(EVP_DigestFinal_ex(ctx, md, &n), 1);
    EVP_MD_CTX_free(ctx);
    EXPECT_EQ(hex(md, n), c.digest) << c.text;
  }
}

// The first test vector of Ed25519's definition (RFC 8032): an empty message.
TEST(LateLibraries, Ed25519VerifiesItsTestVectorAndRefusesAChangedSignature) {
  const auto key = unhex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  auto signature = unhex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9"
      "b46bd25bf5f0595bbe24655141438e7a100b");
  EVP_PKEY* pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size());
  ASSERT_NE(pkey, nullptr);
  // The unchanged signature must come first, since the second pass flips a bit in the same buffer
  // and nothing restores it.
  for (const bool changed : {false, true}) {
    if (changed) signature[10] ^= 1;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 hashes internally, so no digest is named here. A context serves one verification,
    // which is why each pass makes a new one.
    ASSERT_EQ(EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, pkey), 1);
    // Gives the empty message a valid address to go with its length of 0.
    const unsigned char nothing = 0;
    // Only 1 means a valid signature. Comparing with 1 counts both 0 and negative results as a
    // refusal.
    EXPECT_EQ(EVP_DigestVerify(ctx, signature.data(), signature.size(), &nothing, 0) == 1,
              !changed);
    EVP_MD_CTX_free(ctx);
  }
  EVP_PKEY_free(pkey);
}

// A tar archive of one file, written by hand (the ustar header of 512 bytes, the data padded to
// 512, two empty blocks).
std::string one_file_tar(const std::string& name, const std::string& data) {
  std::string header(512, '\0');
  auto put = [&](std::size_t at, const std::string& text) {
    // Replaces as many bytes as it writes, so the header stays 512 bytes long and later offsets
    // hold. A name may fill at most the 100 bytes before the next field.
    header.replace(at, text.size(), text);
  };
  put(0, name);
  put(100, "0000644");
  put(108, "0000000");
  put(116, "0000000");
  char size[12];
  // Eleven octal digits and the closing NUL fill the 12 bytes exactly: 5 bytes of data give
  // "00000000005".
  std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(data.size()));
  put(124, size);
  put(136, "00000000000");
  put(156, "0");
  // The length is given because the text holds a NUL in the middle. The literal is split so that
  // the NUL and the two zeros aren't read as one octal escape.
  put(257, std::string("ustar\0"
                       "00",
                       8));
  // The checksum is defined over the header with its own field filled with spaces, so the spaces
  // must be in place before the sum is taken.
  header.replace(148, 8, "        ");
  unsigned sum = 0;
  for (unsigned char ch : header) sum += ch;
  char check[8];
  std::snprintf(check, sizeof check, "%06o", sum);
  // Writes six digits and a NUL over seven of the eight spaces. The last space stays, as the
  // format expects.
  header.replace(148, 7, std::string(check, 6) + '\0');
  std::string out = header + data;
  // Rounds up to whole blocks: 512 + 5 = 517 bytes become 1024. Empty data adds no block.
  out.resize((out.size() + 511) / 512 * 512, '\0');
  out += std::string(1024, '\0');
  return out;
}

TEST(LateLibraries, ArchivesAreReadAndAFileThatIsNoneSaysSo) {
  // The process id keeps test processes running at the same time out of each other's files.
  const fs::path dir =
      fs::temp_directory_path() / ("tavro-late-libs-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path tar = dir / "one.tar";
  const fs::path junk = dir / "junk.tar";
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before it is opened for reading.
  std::ofstream(tar, std::ios::binary) << one_file_tar("engine/readme.txt", "hello");
  std::ofstream(junk, std::ios::binary) << std::string(3000, 'x');

  struct archive* a = archive_read_new();
  ASSERT_NE(a, nullptr);
  archive_read_support_format_tar(a);
  archive_read_support_filter_gzip(a);
  ASSERT_EQ(archive_read_open_filename(a, tar.c_str(), 10240), ARCHIVE_OK)
      << archive_error_string(a);
  struct archive_entry* entry = nullptr;
  ASSERT_EQ(archive_read_next_header(a, &entry), ARCHIVE_OK) << archive_error_string(a);
  EXPECT_STREQ(archive_entry_pathname(entry), "engine/readme.txt");
  EXPECT_EQ(archive_entry_filetype(entry), static_cast<mode_t>(S_IFREG));
  EXPECT_EQ(archive_entry_perm(entry), static_cast<mode_t>(0644));
  EXPECT_EQ(archive_entry_hardlink(entry), nullptr);
  EXPECT_EQ(archive_entry_is_encrypted(entry), 0);
  char buffer[16] = {};
  EXPECT_EQ(archive_read_data(a, buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_EQ(archive_read_next_header(a, &entry), ARCHIVE_EOF);
  EXPECT_EQ(archive_read_free(a), ARCHIVE_OK);

  a = archive_read_new();
  archive_read_support_format_tar(a);
  archive_read_support_format_zip_seekable(a);
  archive_read_support_filter_xz(a);
  // Junk may be noticed while opening or only at the first header. Either is accepted, as long as
  // an error text is left behind.
  const int opened = archive_read_open_filename(a, junk.c_str(), 10240);
  if (opened == ARCHIVE_OK) {
    EXPECT_NE(archive_read_next_header(a, &entry), ARCHIVE_OK);
  }
  EXPECT_NE(std::string(archive_error_string(a)), "");
  archive_read_free(a);
  fs::remove_all(dir);
}

TEST(LateLibraries, VariantsWithVariableArgumentsAreMadeAndTakenApart) {
  // A new variant starts with a floating reference. Sinking it makes this test the owner, which
  // the unref below relies on.
  GVariant* pair = g_variant_ref_sink(g_variant_new("(ss)", "org.freedesktop.portal", "version"));
  ASSERT_NE(pair, nullptr);
  EXPECT_TRUE(g_variant_is_of_type(pair, G_VARIANT_TYPE("(ss)")));
  const gchar* first = nullptr;
  const gchar* second = nullptr;
  // With "&s" the strings are borrowed from the variant, so they must be compared before it is
  // released.
  g_variant_get(pair, "(&s&s)", &first, &second);
  EXPECT_STREQ(first, "org.freedesktop.portal");
  EXPECT_STREQ(second, "version");
  g_variant_unref(pair);

  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("a{sv}"));
  // The builder takes over the floating value, so it isn't released here.
  g_variant_builder_add(&builder, "{sv}", "modal", g_variant_new_boolean(TRUE));
  g_variant_builder_add(&builder, "{sv}", "handle_token", g_variant_new_string("tavro1"));
  GVariant* options = g_variant_ref_sink(g_variant_builder_end(&builder));
  EXPECT_EQ(g_variant_n_children(options), 2U);
  // The lookup returns a reference of its own, released separately from the dictionary.
  GVariant* token = g_variant_lookup_value(options, "handle_token", G_VARIANT_TYPE_STRING);
  ASSERT_NE(token, nullptr);
  EXPECT_STREQ(g_variant_get_string(token, nullptr), "tavro1");
  g_variant_unref(token);
  EXPECT_EQ(g_variant_lookup_value(options, "absent", nullptr), nullptr);
  g_variant_unref(options);
}

// The keyring's calls take their attributes as variable arguments, passed on as a table: with no
// session bus to reach, each reports the bus's error rather than nothing.
TEST(LateLibraries, KeyringCallsWithoutABusReportItsError) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavro-no-bus", 1);
  // Zeroing the whole struct also ends the attribute list, because the first entry without a name
  // closes it.
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "app.tavro.Test";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  GError* error = nullptr;
  EXPECT_FALSE(secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "label", "secret",
                                          nullptr, &error, "service", "ogs", "account", "a",
                                          nullptr));
  ASSERT_NE(error, nullptr);
  g_error_free(error);
  error = nullptr;
  // A null password can also mean that nothing is stored, so the error has to be checked as well.
  EXPECT_EQ(secret_password_lookup_sync(&schema, nullptr, &error, "service", "ogs", "account", "a",
                                        nullptr),
            nullptr);
  ASSERT_NE(error, nullptr);
  g_error_free(error);
  // GLib expects the error pointer to be null before each call, so it is reset after every free.
  error = nullptr;
  EXPECT_FALSE(secret_password_clear_sync(&schema, nullptr, &error, "service", "ogs", "account",
                                          "a", nullptr));
  ASSERT_NE(error, nullptr);
  g_error_free(error);
}

}  // namespace
}  // namespace tavro::late_libs
