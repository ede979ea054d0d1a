/*
 * Signing keys made for the tests produce real signatures over a small catalogue, and the checks
 * cover the path from key text and signature text to a verdict. Later tests cover what follows
 * once a catalogue is accepted: reading it, checking its version and resolving its addresses.
 * Failures are told apart by the kind of ManifestError, because a malformed signature and a
 * well-formed one that does not match are reported differently.
 */
#include "provision/signature.h"

#include <gtest/gtest.h>

#include "test_keys.h"

namespace tavro::provision::manifest {
namespace {

using provision::testing::TestKey;

// Testing for failure first matters, since reading error() from a result that holds a value is
// undefined.
template <class V>
bool is(const std::expected<void, ManifestError>& r) {
  return !r && std::holds_alternative<V>(r.error().v);
}

const std::string CATALOGUE = R"({"manifest_version":1,"engines":[]})";

TEST(Signature, VerifiesExactBytes) {
  TestKey key;
  auto pub = key.public_key();
  std::string sig = key.sign(CATALOGUE);
  EXPECT_TRUE(verify_with_key(CATALOGUE, sig, pub));
  // Blanks around the signature are trimmed, but the signed text gets no such tolerance: the space
  // inserted below leaves the JSON's meaning unchanged and still breaks the match.
  EXPECT_TRUE(verify_with_key(CATALOGUE, std::string("  ").append(sig).append("\n"), pub));

  std::string changed = CATALOGUE;
  changed.insert(1, " ");
  EXPECT_TRUE(is<ManifestError::SignatureMismatch>(verify_with_key(changed, sig, pub)));
  for (std::size_t i = 0; i < CATALOGUE.size(); i += 7) {
    std::string flipped = CATALOGUE;
    // Flips the lowest bit of every seventh byte, so damage is tried along the whole text.
    flipped[i] = static_cast<char>(flipped[i] ^ 1);
    EXPECT_TRUE(is<ManifestError::SignatureMismatch>(verify_with_key(flipped, sig, pub))) << i;
  }
  TestKey other;
  EXPECT_TRUE(
      is<ManifestError::SignatureMismatch>(verify_with_key(CATALOGUE, sig, other.public_key())));
}

TEST(Signature, StrictCanonicalBase64) {
  TestKey key;
  std::string sig = key.sign(CATALOGUE);
  // The two padding signs mean the final group holds a single byte, which the canonical check
  // below depends on.
  ASSERT_EQ(sig.substr(sig.size() - 2), "==");
  std::string unpadded = sig.substr(0, sig.size() - 2);
  std::string noncanonical = sig;
  // The last symbol before "==" carries four unused bits; setting one keeps the bytes but is not
  // canonical.
  char& last = noncanonical[noncanonical.size() - 3];
  // A is 0 and Q is 16 in the alphabet, so B and R differ from them only in the lowest, unused
  // bit.
  last = last == 'A' ? 'B' : (last == 'Q' ? 'R' : last);
  // Blanks are accepted around the text but not within it. The last entry is valid base64 for
  // three bytes, so a wrong decoded length counts as a bad encoding and not as a mismatch.
  const std::string bad[] = {unpadded,
                             sig + "=",
                             std::string(sig).replace(10, 1, "*"),
                             std::string(sig).insert(20, " "),
                             "",
                             TestKey::base64({1, 2, 3})};
  for (const auto& s : bad) {
    auto r = verify_with_key(CATALOGUE, s, key.public_key());
    EXPECT_TRUE(is<ManifestError::BadSignatureEncoding>(r)) << s;
  }
  auto short_sig = verify_with_key(CATALOGUE, TestKey::base64({1, 2, 3}), key.public_key());
  ASSERT_FALSE(short_sig);
  EXPECT_EQ(to_string(short_sig.error()), "bad signature encoding: signature error");
  if (noncanonical != sig) {
    EXPECT_TRUE(is<ManifestError::BadSignatureEncoding>(
        verify_with_key(CATALOGUE, noncanonical, key.public_key())));
  }

  // E is 000100 and its last two bits are unused here. F is 000101, which sets one of them, so
  // "TWF=" below is refused although it would yield the same two bytes.
  EXPECT_EQ(decode_base64_strict("TWE="), (std::vector<unsigned char>{'M', 'a'}));
  EXPECT_EQ(decode_base64_strict("TWFu"), (std::vector<unsigned char>{'M', 'a', 'n'}));
  EXPECT_FALSE(decode_base64_strict("TWF="));  // unused bits set
  // One symbol holds six bits, too few for a byte, and padding may not be followed by another
  // symbol.
  EXPECT_FALSE(decode_base64_strict("T==="));
  EXPECT_FALSE(decode_base64_strict("TW=u"));
}

TEST(Signature, VerifyAnyWalksKeys) {
  TestKey a, b;
  std::string sig = b.sign(CATALOGUE);
  std::vector<PublicKey> keys{a.public_key(), b.public_key()};
  EXPECT_TRUE(verify_any(CATALOGUE, sig, keys));
  // Only the first key is offered, which leaves out the signer. An empty key list accepts nothing
  // and also reports a mismatch, while text that is not base64 keeps its own error kind.
  EXPECT_TRUE(
      is<ManifestError::SignatureMismatch>(verify_any(CATALOGUE, sig, std::span(keys).first(1))));
  EXPECT_TRUE(is<ManifestError::SignatureMismatch>(verify_any(CATALOGUE, sig, {})));
  EXPECT_TRUE(is<ManifestError::BadSignatureEncoding>(verify_any(CATALOGUE, "!!!!", keys)));
}

TEST(ReleaseKey, DecodesFromSettingText) {
  TestKey key;
  auto k = decode_public_key(std::string("  ").append(key.public_hex()).append("\n"));
  ASSERT_TRUE(k) << to_string(k.error());
  EXPECT_EQ(*k, key.public_key());
  std::string upper = key.public_hex();
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(decode_public_key(upper));
  struct Case {
    std::string text;
    const char* message_part;
  };
  // A key is 64 hex digits. Two fewer or two more still decode, to 31 or 33 bytes, and fail on
  // length, as does empty text with zero bytes. One fewer leaves an odd count, which is not valid
  // hex at all.
  const Case cases[] = {
      {key.public_hex().substr(2), "32-byte key"},
      {key.public_hex() + "00", "32-byte key"},
      {key.public_hex().substr(1), "key hex"},
      {key.public_hex().replace(0, 2, "zz"), "key hex"},
      {"", "32-byte key"},
  };
  for (const auto& c : cases) {
    auto r = decode_public_key(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_NE(to_string(r.error()).find(c.message_part), std::string::npos) << to_string(r.error());
  }
}

TEST(Catalogue, VersionCheckAfterReading) {
  auto v2 = parse_engine_manifest(R"({"manifest_version":2,"engines":[]})");
  ASSERT_FALSE(v2);
  EXPECT_EQ(to_string(v2.error()), "unsupported manifest version 2");
  // An entry without its fields counts as invalid JSON, even though the text itself parses.
  auto bad = parse_model_manifest(R"({"manifest_version":1,"models":[{}]})");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(std::holds_alternative<ManifestError::InvalidJson>(bad.error().v));
  EXPECT_EQ(to_string(bad.error()).rfind("invalid manifest json: ", 0), 0u);
  EXPECT_TRUE(parse_model_manifest(R"({"manifest_version":1,"models":[]})"));
}

TEST(Urls, Resolution) {
  const std::string base = "https://cat.example/katago/models.json";
  struct Case {
    const char* address;
    const char* resolved;
  };
  // A relative address replaces the last segment of the base, here models.json. Dot segments are
  // folded in absolute addresses too, and a folder name that merely contains dots is kept as it
  // is.
  const Case cases[] = {
      {"m.bin.gz", "https://cat.example/katago/m.bin.gz"},
      {"../x/m.bin.gz", "https://cat.example/x/m.bin.gz"},
      {"/root.zip", "https://cat.example/root.zip"},
      {"https://other.example/a/./b.zip", "https://other.example/a/b.zip"},
      {"v1.16.0-tavro.1/k.zip", "https://cat.example/katago/v1.16.0-tavro.1/k.zip"},
  };
  for (const auto& c : cases) {
    auto r = resolve_url(base, c.address);
    ASSERT_TRUE(r) << c.address;
    EXPECT_EQ(*r, c.resolved);
  }
  auto rel_base = resolve_url("not a url", "m.bin");
  ASSERT_FALSE(rel_base);
  EXPECT_EQ(to_string(rel_base.error()), "m.bin does not resolve against not a url");
  EXPECT_FALSE(resolve_url(base, "http://[bad"));
}

TEST(Urls, WholeCatalogueRefusedByOneBadAddress) {
  // The engine's own address is fine; the bad one, with an unclosed bracket in its host, belongs
  // to a component. That alone refuses the whole catalogue, and once the component is removed the
  // same engine resolves.
  auto m = parse_engine_manifest(
      R"({"manifest_version":1,"engines":[{"id":"a","version":"1","backend":"cuda","os":"linux","arch":"x64",)"
      R"("url":"a.zip","sha256":"s","size":1,"executable":"katago","components":[{"id":"c","name":"n",)"
      R"("url":"http://[bad","sha256":"s","size":1,"license":["l","u"],"files":[]}]}]})");
  ASSERT_TRUE(m);
  auto r = resolve_engine_urls(*m, "https://h/katago/stable.json");
  ASSERT_FALSE(r);
  EXPECT_TRUE(std::holds_alternative<ManifestError::UnresolvableUrl>(r.error().v));
  m->engines[0].components.clear();
  auto ok = resolve_engine_urls(*m, "https://h/katago/stable.json");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->engines[0].url, "https://h/katago/a.zip");
}

TEST(Urls, FileName) {
  EXPECT_EQ(url_file_name("https://h/a/b.bin.gz"), "b.bin.gz");
  EXPECT_EQ(url_file_name("plain"), "plain");
  // An address ending in a slash has no file name, so the result is empty.
  EXPECT_EQ(url_file_name("https://h/a/"), "");
}

}  // namespace
}  // namespace tavro::provision::manifest
