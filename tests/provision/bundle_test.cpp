/*
 * Exercises the loading of a bundle folder: signed engine and model manifests, the archives they
 * describe, and a bundle.json that picks among them. The fixture writes a fresh folder and signs
 * the manifests with its own key, then each loading test calls load_manifests with a list of
 * public keys. One bad engine is set aside while the rest load, whereas a wrong key or an unusable
 * bundle.json refuses the whole bundle.
 */
#include "provision/bundle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/files.h"
#include "support/sha.h"
#include "test_keys.h"

namespace tavro::provision {
namespace {

namespace fs = std::filesystem;
using provision::testing::TestKey;
using tavro::testing::sha_hex;
using tavro::testing::write_file;

// The digest and size come from `bytes`, not from the archive on disk, so a caller can describe
// content that differs from the file. Doubled braces are literal braces to fmt.
std::string engine(const std::string& id, const std::string& bytes, bool upper_digest = false) {
  std::string digest = sha_hex(bytes);
  if (upper_digest)
    for (auto& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return fmt::format(
      R"({{"id":"{}","version":"1.16.0","backend":"eigen","os":"linux","arch":"x64",)"
      R"("url":"https://h/katago/v1.16.0-tavro.3/{}.zip","sha256":"{}","size":{},"executable":"katago"}})",
      id, id, digest, bytes.size());
}

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates parallel test runs and the counter separates tests within one
    // process.
    folder = fs::temp_directory_path() / fmt::format("tavro-bundle-{}-{}", ::getpid(), counter++);
    fs::remove_all(folder);
    write_file(folder / "engines" / "good.zip", "GOOD");
    // The file holds 4 bytes while the manifest signs the 5 bytes of SHORT, so both size and
    // digest disagree.
    write_file(folder / "engines" / "short.zip", "SHOR");
    write_file(folder / "engines" / "upper.zip", "UP");
    write_file(folder / "models" / "m.bin.gz", "MODEL");
    std::string engines = "{\"manifest_version\":1,\"engines\":[" + engine("good", "GOOD") + "," +
                          engine("short", "SHORT") + "," + engine("upper", "UP", true) + "]}";
    std::string models = fmt::format(
        R"({{"manifest_version":1,"models":[{{"id":"m","upload_time":"t","url":"https://h/m.bin.gz","sha256":"{}","size":5}}]}})",
        sha_hex("MODEL"));
    sign("engines.json", engines);
    sign("models.json", models);
    // This file gets no signature. It names an engine with no manifest record, lists good twice
    // and carries an unknown member.
    write_file(
        folder / "bundle.json",
        R"({"channel":"stable","katago_tag":"v1.16.0","engines":["good","short","absent","upper","good"],"model":"m","x":1})");
  }
  void TearDown() override { fs::remove_all(folder); }
  // Signs exactly the bytes written, since any later change to the file would break the match. The
  // signature file ends in a newline, which the loader has to accept.
  void sign(const std::string& name, const std::string& bytes) {
    write_file(folder / name, bytes);
    write_file(folder / (name + ".sig"), key.sign(bytes) + "\n");
  }
  static inline int counter = 0;
  fs::path folder;
  TestKey key;
};

TEST_F(BundleTest, LoadsCheckedItemsAndSetsAsideTheRest) {
  std::vector<manifest::PublicKey> keys{key.public_key()};
  auto b = manifest::load_manifests(folder, keys);
  ASSERT_TRUE(b) << to_string(b.error());
  std::vector<std::string> ids;
  for (const auto& e : b->engines) ids.push_back(e.id);
  // Order follows bundle.json and the repeated good is kept. upper passes although its digest is
  // in capitals.
  EXPECT_EQ(ids, (std::vector<std::string>{"good", "upper", "good"}));
  // The https address from the manifest is replaced by a file URL for the local archive.
  EXPECT_EQ(b->engines[0].url,
            bundle::path_to_file_url(fs::canonical(folder / "engines" / "good.zip")));
  ASSERT_EQ(b->set_aside.size(), 2u);
  EXPECT_EQ(to_string(b->set_aside[0].second), "short does not match the signed manifest");
  EXPECT_EQ(to_string(b->set_aside[1].second), "absent is not in the signed manifest");
  ASSERT_TRUE(b->model);
  EXPECT_EQ(b->model->url.rfind("file:///", 0), 0u);
  // This matches the release segment of the engine URLs; katago_tag in bundle.json is only
  // v1.16.0.
  EXPECT_EQ(b->release_tag, "v1.16.0-tavro.3");
}

TEST_F(BundleTest, WholeBundleRefusals) {
  std::vector<manifest::PublicKey> keys{key.public_key()};
  TestKey other;
  std::vector<manifest::PublicKey> wrong{other.public_key()};
  auto unsigned_ = manifest::load_manifests(folder, wrong);
  ASSERT_FALSE(unsigned_);
  EXPECT_EQ(to_string(unsigned_.error()), "signature does not match");

  // Replacing bundle.json leaves both manifest signatures valid, so loading gets as far as the
  // missing field.
  write_file(folder / "bundle.json", R"({"channel":"stable","katago_tag":"v1","engines":[]})");
  auto no_model = manifest::load_manifests(folder, keys);
  ASSERT_FALSE(no_model);
  EXPECT_EQ(to_string(no_model.error()), "bundle.json: missing field `model`");

  fs::remove(folder / "bundle.json");
  auto missing = manifest::load_manifests(folder, keys);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(std::holds_alternative<BundleError::Io>(missing.error().v));
}

TEST_F(BundleTest, FileUrls) {
  // The percent sign itself must become %25, or a reader would take it as the start of an escape.
  // Slashes stay as separators.
  EXPECT_EQ(bundle::path_to_file_url("/a b/c%.zip"), "file:///a%20b/c%25.zip");
}

}  // namespace
}  // namespace tavro::provision
