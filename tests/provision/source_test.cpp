// Where catalogues come from and which key they must be signed with.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "provision/fetch.h"
#include "provision/records.h"
#include "provision/signature.h"
#include "test_keys.h"

namespace tavro::provision {
namespace {

// The servers differ in their ending as well as in host and channel. The second ends in two
// slashes, yet both addresses expected for it have a single slash before "katago", so the whole
// run has to be trimmed. The channel shows up only in the engine address; the model address is the
// same for "stable" and "beta".
TEST(CatalogueSource, AddressesAndKeys) {
  provision::testing::TestKey key;
  const std::string hex = key.public_hex();
  struct Case {
    std::string server;
    std::string channel;
    std::string engine_url;
    std::string model_url;
  };
  const Case cases[] = {
      {"https://downloads.example.org", "stable",
       "https://downloads.example.org/katago/stable.json",
       "https://downloads.example.org/katago/models.json"},
      {"http://127.0.0.1:8080//", "beta", "http://127.0.0.1:8080/katago/beta.json",
       "http://127.0.0.1:8080/katago/models.json"},
  };
  for (const auto& c : cases) {
    auto source =
        install::manifest_source("/data", c.server, c.channel, manifest::verification_keys(hex));
    EXPECT_EQ(source.engine_url, c.engine_url);
    EXPECT_EQ(source.model_url, c.model_url);
    EXPECT_EQ(source.data_dir, std::filesystem::path("/data"));
    // This one has to stop the test, because the next line reads the first key and would run past
    // the end of an empty list.
    ASSERT_EQ(source.keys.size(), 1u);
    EXPECT_EQ(source.keys[0], *manifest::decode_public_key(hex));
  }
  // A key that does not decode refuses every catalogue instead of stopping the program.
  for (const std::string& bad :
       {std::string(), std::string("00ff"), std::string("zz"), std::string(64, 'g')})
    EXPECT_TRUE(manifest::verification_keys(bad).empty()) << bad;
  // With an empty key list verify_any must answer false: having no key to check against counts as
  // a refusal, not as a check passed.
  auto none =
      install::manifest_source("/data", "https://x", "stable", manifest::verification_keys("nope"));
  EXPECT_TRUE(none.keys.empty());
  EXPECT_FALSE(manifest::verify_any("bytes", "sig", none.keys));
}

TEST(DataFolders, ServersFolder) {
  auto root = std::filesystem::temp_directory_path() / fmt::format("tavro-servers-{}", ::getpid());
  std::filesystem::remove_all(root);
  DataDirs dirs{root};
  // The root was just removed, so this call has to create it along with "servers".
  auto made = dirs.resolve_servers();
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, root / "servers");
  EXPECT_TRUE(std::filesystem::is_directory(*made));
  EXPECT_TRUE(dirs.resolve_servers()) << "an existing folder is fine";
  std::filesystem::remove_all(root);
  // The root exists again, so the regular file that takes the name "servers" is the only obstacle
  // left for the call below.
  std::filesystem::create_directories(root);
  { std::ofstream(root / "servers") << "a file"; }
  EXPECT_FALSE(dirs.resolve_servers());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tavro::provision
