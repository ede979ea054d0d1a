// The settings' built-in catalogue key and address are usable as they ship.
#include <gtest/gtest.h>

#include "app/settings/settings.h"
#include "provision/fetch.h"
#include "provision/signature.h"

namespace tavro::provision {
namespace {

TEST(BuiltInCatalogueSettings, KeyDecodesAndAddressesForm) {
  auto key = manifest::decode_public_key(settings::DEFAULT_RELEASE_KEY);
  ASSERT_TRUE(key) << key.error();
  auto source = install::manifest_source("/data", settings::DEFAULT_CATALOGUE_URL, "stable",
                                         settings::DEFAULT_RELEASE_KEY);
  EXPECT_EQ(source.keys.size(), 1u);
  EXPECT_EQ(source.engine_url,
            std::string(settings::DEFAULT_CATALOGUE_URL) + "/katago/stable.json");
}

}  // namespace
}  // namespace tavro::provision
