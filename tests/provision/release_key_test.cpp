// The catalogue key built into the program and the default catalogue address are usable as they
// ship, and a settings file cannot put another key in their place.
#include <gtest/gtest.h>

#include "provision/fetch.h"
#include "provision/signature.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace tavro::provision {
namespace {

TEST(BuiltInCatalogueKey, DecodesAndIsTheOnlyVerificationKey) {
  auto key = manifest::decode_public_key(manifest::RELEASE_KEY_HEX);
  ASSERT_TRUE(key) << to_string(key.error());
  EXPECT_EQ(manifest::release_key(), *key);
  EXPECT_EQ(manifest::verification_keys(), std::vector<manifest::PublicKey>{*key});
  auto source = install::manifest_source("/data", settings::DEFAULT_CATALOGUE_URL, "stable");
  EXPECT_EQ(source.keys, std::vector<manifest::PublicKey>{*key});
  EXPECT_EQ(source.engine_url,
            std::string(settings::DEFAULT_CATALOGUE_URL) + "/katago/stable.json");
}

TEST(BuiltInCatalogueKey, OldSettingsKeyIsReadAndIgnored) {
  // Files written by earlier versions carry the key under engine.release_key; they still read,
  // and what they hold is not kept anywhere the catalogue checks look.
  std::vector<settings::SettingsWarning> notes;
  auto read = settings::from_json_text(
      R"({"engine": {"release_key": "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"}})",
      &notes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->engine, settings::Settings::defaults().engine);
  EXPECT_EQ(settings::to_json_text(*read).find("release_key"), std::string::npos);
  for (const char* odd :
       {R"({"engine": {"release_key": null}})", R"({"engine": {"release_key": 17}})"}) {
    EXPECT_TRUE(settings::from_json_text(odd)) << odd;
  }
}

}  // namespace
}  // namespace tavro::provision
