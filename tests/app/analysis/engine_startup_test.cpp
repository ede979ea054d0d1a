/*
 * Runs the at-start engine resolution against a real temporary folder, with the install service
 * replaced by a recorder. ship() writes archives, a model, two signed catalogues and an unsigned
 * index, and run() hands that folder and the matching public key to resolve_engine_at_start.
 * Results are read from the return value, from the plans and failures the recorder kept, and from
 * the StartupState, which carries the tried tag, the attempt and the install origin over to a
 * following call. The plain tests at the end check how the engine in use is described and how
 * paths compare.
 */
#include "app/analysis/engine_startup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "support/files.h"
#include "support/sha.h"

namespace tavro::app::analysis {
namespace {

namespace fs = std::filesystem;
using provision::manifest::PublicKey;
using tavro::testing::sha_hex;
using tavro::testing::write_file;

// A throw-away Ed25519 key made when the tests run.
class SigningKey {
 public:
  SigningKey() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
      throw std::runtime_error("keygen");
    // The context writes a bare pointer that nothing owns until this reset, so it has to follow
    // the keygen check directly.
    key_.reset(raw);
  }
  PublicKey public_key() const {
    PublicKey k;
    // OpenSSL reads this length as the buffer's capacity and overwrites it with the bytes written,
    // so it must be set before the call.
    std::size_t len = k.bytes.size();
    EVP_PKEY_get_raw_public_key(key_.get(), k.bytes.data(), &len);
    return k;
  }
  // Returns the signature as base64 text without a line break, the form the .sig files hold; the
  // fixture's sign() adds the newline. Throws when OpenSSL refuses, so a broken key cannot pass
  // for a failed verification in the code under test.
  std::string sign(std::string_view bytes) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::vector<unsigned char> sig(64);
    std::size_t len = sig.size();
    // The digest argument stays null because Ed25519 does its own hashing and OpenSSL rejects a
    // named digest for it. For the same reason the message goes through the one-shot
    // EVP_DigestSign, not through update calls.
    if (EVP_DigestSignInit(md.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(md.get(), sig.data(), &len,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1)
      throw std::runtime_error("sign");
    // EVP_EncodeBlock writes a terminating NUL after the text, hence the extra byte: 64 signature
    // bytes give 4 * 22 + 1 = 89. It returns 88, the length without the NUL, and the resize below
    // cuts the string to that.
    std::string out(4 * ((sig.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), sig.data(),
                            static_cast<int>(sig.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, &EVP_PKEY_free};
};

// One engine archive for ship() to write. Leaving shipped_bytes empty ships exactly what was
// signed; filling it makes the archive disagree with its catalogue entry.
struct Build {
  std::string id{};
  int priority = 0;
  std::string signed_bytes{};   // what the catalogue says the archive holds
  std::string shipped_bytes{};  // what the folder holds
  bool vendor_licence = false;
};

// Records each request before deciding on it, so a refused plan still shows up in plans, accepted
// and metered. The three vectors grow together: index i in each belongs to the same call.
class FakeServices final : public StartupServices {
 public:
  std::expected<void, InstallRefusal> start_install(const InstallPlan& plan, bool licences_accepted,
                                                    bool metered_confirmed) override {
    plans.push_back(plan);
    accepted.push_back(licences_accepted);
    metered.push_back(metered_confirmed);
    // A refusal leaves the job number alone; an accepted install raises it, so the first one from
    // the starting value 6 runs as job 7.
    if (refuse) return std::unexpected(*refuse);
    ++job;
    return {};
  }
  std::uint64_t setup_job() const override { return job; }
  void send_engine_failure(EngineFailure f) override { failures.push_back(std::move(f)); }

  std::optional<InstallRefusal> refuse;
  std::uint64_t job = 6;
  std::vector<InstallPlan> plans;
  std::vector<bool> accepted, metered;
  std::vector<EngineFailure> failures;
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and the counter keeps apart the tests of
    // one process.
    folder = fs::temp_directory_path() / fmt::format("tavro-startup-{}-{}", ::getpid(), counter++);
    fs::remove_all(folder);
    // An engaged value stands for a machine whose devices have been detected. Without it no build
    // is a candidate, which NoRunnableBuildInstallsNothing relies on.
    state.machine = provision::MachineFacts{};
  }
  void TearDown() override { fs::remove_all(folder); }

  // A shipped folder: engines and model signed with `key`, an index naming the builds in order.
  void ship(const std::vector<Build>& builds, bool with_model = true,
            std::string channel = "stable", std::string tag = "v1.16.0") {
    std::string list, names;
    for (const auto& b : builds) {
      write_file(folder / "engines" / (b.id + ".zip"),
                 b.shipped_bytes.empty() ? b.signed_bytes : b.shipped_bytes);
      std::string components;
      // The component's size of 4 matches the text "CUDN" whose hash it carries. No component
      // archive is written to the folder; the entry is there for its licence.
      if (b.vendor_licence)
        components = fmt::format(
            R"(,"components":[{{"id":"cudnn","name":"cuDNN","url":"https://h/cudnn.zip","sha256":"{}","size":4,)"
            R"("license":{{"name":"Vendor licence","url":"https://vendor/licence"}},"files":[]}}])",
            sha_hex("CUDN"));
      // Hash and size come from signed_bytes, never from shipped_bytes, so a build with different
      // shipped bytes contradicts its entry while the catalogue's own signature still verifies.
      list += fmt::format(
          R"({}{{"id":"{}","version":"1.16.0","backend":"eigen","os":"linux","arch":"x64",)"
          R"("url":"https://h/katago/v1.16.0-tavro.3/{}.zip","sha256":"{}","size":{},)"
          R"("executable":"katago","priority":{}{}}})",
          list.empty() ? "" : ",", b.id, b.id, sha_hex(b.signed_bytes), b.signed_bytes.size(),
          b.priority, components);
      names += fmt::format("{}\"{}\"", names.empty() ? "" : ",", b.id);
    }
    write_file(folder / "models" / "m.bin.gz", "MODEL");
    sign("engines.json", "{\"manifest_version\":1,\"engines\":[" + list + "]}");
    sign(
        "models.json",
        fmt::format(
            R"({{"manifest_version":1,"models":[{{"id":"m","upload_time":"t","url":"https://h/m.bin.gz","sha256":"{}","size":5}}]}})",
            sha_hex("MODEL")));
    // The index is written without a signature, so its channel and tag can be read even when the
    // catalogues fail to verify.
    write_file(folder / "bundle.json",
               fmt::format(R"({{"channel":"{}","katago_tag":"{}","engines":[{}]{}}})", channel, tag,
                           names, with_model ? R"(,"model":"m")" : ""));
  }
  // Writes the file and its detached signature from the same bytes, so the pair matches. Calling
  // it again for a name replaces both.
  void sign(const std::string& name, const std::string& bytes) {
    write_file(folder / name, bytes);
    write_file(folder / (name + ".sig"), key.sign(bytes) + "\n");
  }
  // Uses the fixture's own key, so the catalogues verify. Tests that need a failing signature call
  // resolve_engine_at_start themselves with another key.
  bool run(bool engine, bool model) {
    std::vector<PublicKey> keys{key.public_key()};
    return resolve_engine_at_start(state, services, folder, engine, model, keys);
  }
  static std::vector<std::string> ids(const std::vector<provision::EngineAsset>& v) {
    std::vector<std::string> out;
    for (const auto& e : v) out.push_back(e.id);
    return out;
  }

  static inline int counter = 0;
  fs::path folder;
  SigningKey key;
  StartupState state;
  FakeServices services;
};

TEST_F(StartupTest, NothingNeededReadsNothing) {
  // No folder at all: were it read, the failure would be reported.
  EXPECT_FALSE(run(false, false));
  EXPECT_TRUE(services.failures.empty());
  EXPECT_FALSE(state.bundle_tried);
}

// The index lists c, a, b with priorities 1, 9 and 5: a is planned, and b then c remain, so
// priority decides and not the index order.
TEST_F(StartupTest, BestBuildInstalledAndTheRestKeptBestFirst) {
  ship({{.id = "c", .priority = 1, .signed_bytes = "C"},
        {.id = "a", .priority = 9, .signed_bytes = "A"},
        {.id = "b", .priority = 5, .signed_bytes = "B"}});
  ASSERT_TRUE(run(true, true));
  ASSERT_EQ(services.plans.size(), 1u);
  ASSERT_TRUE(services.plans[0].engine);
  EXPECT_EQ(services.plans[0].engine->id, "a");
  ASSERT_TRUE(services.plans[0].model);
  EXPECT_EQ(services.plans[0].model->id, "m");
  EXPECT_TRUE(services.accepted[0]);
  EXPECT_TRUE(services.metered[0]);
  ASSERT_TRUE(state.attempt);
  EXPECT_EQ(ids(state.attempt->remaining), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(state.attempt->katago_tag, "v1.16.0");
  EXPECT_EQ(state.attempt->channel, "stable");
  EXPECT_TRUE(state.attempt->engine_wanted);
  EXPECT_EQ(state.bundle_tried, "v1.16.0");
  ASSERT_TRUE(state.install_origin);
  // The recorder starts at job 6 and this install raised it to 7; the origin is tied to the number
  // read after the install was accepted.
  EXPECT_EQ(state.install_origin->job, 7u);
  EXPECT_EQ(state.install_origin->origin, InstallOriginKind::Bundle);
  // The next start leaves the bundle alone.
  EXPECT_FALSE(run(true, true));
  EXPECT_EQ(services.plans.size(), 1u);
}

TEST_F(StartupTest, TriedTagStopsBeforeTheCataloguesAreRead) {
  ship({{.id = "a", .signed_bytes = "A"}});
  fs::remove(folder / "engines.json.sig");  // reading the catalogues would now fail and report
  state.bundle_tried = "v1.16.0";
  EXPECT_FALSE(run(true, true));
  EXPECT_TRUE(services.failures.empty());
  EXPECT_TRUE(services.plans.empty());
}

// With no verified catalogue there is no asset or tag to report, and the channel comes from the
// user's beta setting although the index says stable. The tag is still recorded as tried.
TEST_F(StartupTest, UnsignedCataloguesAreReportedOnceAndTheIndexTagRecorded) {
  ship({{.id = "a", .signed_bytes = "A"}});
  SigningKey other;
  std::vector<PublicKey> wrong{other.public_key()};
  state.channel_beta = true;
  EXPECT_FALSE(resolve_engine_at_start(state, services, folder, true, true, wrong));
  ASSERT_EQ(services.failures.size(), 1u);
  EXPECT_EQ(services.failures[0].error, "signature does not match");
  EXPECT_EQ(services.failures[0].stage, "verify");
  EXPECT_EQ(services.failures[0].channel, "beta");
  EXPECT_FALSE(services.failures[0].katago_tag);
  EXPECT_FALSE(services.failures[0].asset);
  EXPECT_EQ(state.bundle_tried, "v1.16.0");
  EXPECT_TRUE(services.plans.empty());
}

// Both bad builds outrank the good one, 9 against 0, so they would be chosen if their archives
// were not checked first. "SIGNED" has 6 bytes and "OTHER" has 5, so size and hash both disagree.
TEST_F(StartupTest, BuildsSetAsideAreReportedInOrderAndTheOthersStayCandidates) {
  ship({{.id = "bad1", .priority = 9, .signed_bytes = "SIGNED", .shipped_bytes = "OTHER"},
        {.id = "good", .signed_bytes = "G"},
        {.id = "bad2", .priority = 9, .signed_bytes = "SIGNED", .shipped_bytes = "OTHER"}},
       true, "beta");
  ASSERT_TRUE(run(true, false));
  ASSERT_EQ(services.failures.size(), 2u);
  EXPECT_EQ(services.failures[0].asset, "bad1");
  EXPECT_EQ(services.failures[1].asset, "bad2");
  for (const auto& f : services.failures) {
    EXPECT_EQ(f.katago_tag, "v1.16.0");
    EXPECT_EQ(f.channel, "beta");
    EXPECT_EQ(f.stage, "verify");
  }
  ASSERT_TRUE(services.plans[0].engine);
  EXPECT_EQ(services.plans[0].engine->id, "good");
  EXPECT_FALSE(services.plans[0].model);  // only an engine was needed
  EXPECT_EQ(state.attempt->channel, "beta");
}

TEST_F(StartupTest, ChannelIsBetaOnlyForTheExactText) {
  for (const char* text : {"Beta", "beta ", "stable", ""}) {
    fs::remove_all(folder);
    // The state must be cleared on each pass: the previous one recorded v1.16.0 as tried, and the
    // same tag would stop this run before it planned anything.
    state = StartupState{};
    state.machine = provision::MachineFacts{};
    ship({{.id = "a", .signed_bytes = "A"}}, true, text);
    ASSERT_TRUE(run(true, true)) << text;
    EXPECT_EQ(state.attempt->channel, "stable") << text;
  }
}

// Leaves the tag unrecorded, unlike a refused install, so a later start with the devices known is
// not turned away by it.
TEST_F(StartupTest, NoRunnableBuildInstallsNothing) {
  ship({{.id = "a", .signed_bytes = "A"}});
  state.machine.reset();          // devices not yet detected: no candidates
  EXPECT_FALSE(run(true, true));  // the model is not installed on its own
  EXPECT_TRUE(services.plans.empty());
  EXPECT_FALSE(state.bundle_tried);
}

TEST_F(StartupTest, OnlyModelNeededPlansTheModelAlone) {
  ship({{.id = "a", .signed_bytes = "A"}});
  ASSERT_TRUE(run(false, true));
  EXPECT_FALSE(services.plans[0].engine);
  ASSERT_TRUE(services.plans[0].model);
  EXPECT_FALSE(state.attempt->engine_wanted);
  // The build stays listed as remaining even though no engine was wanted; engine_wanted is what
  // tells the two situations apart.
  EXPECT_EQ(ids(state.attempt->remaining), (std::vector<std::string>{"a"}));
}

// The tag is recorded despite the refusal, so a following start does not offer this bundle again.
// Attempt and origin stay empty because no job was started for them to describe.
TEST_F(StartupTest, RefusedInstallIsLoggedAndTheBundleCountsAsTried) {
  ship({{.id = "a", .signed_bytes = "A"}});
  services.refuse = InstallRefusal::Busy;
  EXPECT_FALSE(run(true, true));
  EXPECT_EQ(state.bundle_tried, "v1.16.0");
  EXPECT_FALSE(state.attempt);
  EXPECT_FALSE(state.install_origin);
}

// The plan is still handed over with its component, but with the licences not accepted, in
// contrast to the plain build above, which passes true.
TEST_F(StartupTest, VendorLicenceWaitsForTheUser) {
  ship({{.id = "a", .signed_bytes = "A", .vendor_licence = true}});
  ASSERT_TRUE(run(true, true));
  ASSERT_TRUE(services.plans[0].engine);
  ASSERT_EQ(services.plans[0].engine->components.size(), 1u);
  EXPECT_FALSE(services.accepted[0]);
}

TEST(EngineSource, OriginBackendAndModel) {
  provision::InstalledEngine cuda;
  cuda.executable = "/data/engines/cuda/katago";
  cuda.backend = provision::Backend::Cuda;
  provision::InstalledEngine eigen;
  eigen.executable = "/data/engines/eigen/katago";
  eigen.backend = provision::Backend::Eigen;
  std::vector<provision::InstalledEngine> installed{cuda, eigen};
  struct Case {
    const char* name;
    bool pinned;
    std::optional<fs::path> exe;
    bool settings_name;
    const char* origin;
    std::optional<std::string> backend;
  };
  // An executable found among the installed engines gives "pinned" or "automatic" and a backend.
  // Otherwise the settings flag picks "custom" or "on-path" with no backend, and the pin has no
  // say, as the last row shows.
  const Case cases[] = {
      {"installed, automatic", false, fs::path("/data/engines/eigen/katago"), false, "automatic",
       "eigen"},
      {"doubled separator matches", true, fs::path("/data//engines/cuda/katago"), false, "pinned",
       "cuda"},
      {"not installed, named in settings", false, fs::path("/opt/katago"), true, "custom",
       std::nullopt},
      {"not installed, from PATH", false, fs::path("/usr/bin/katago"), false, "on-path",
       std::nullopt},
      {"nothing in use", true, std::nullopt, true, "custom", std::nullopt},
  };
  for (const auto& c : cases) {
    auto s = engine_source(false, c.pinned, c.exe, c.settings_name, installed,
                           fs::path("/m/nested/dir/b18.bin.gz"), "1.16.0");
    EXPECT_EQ(s.origin, c.origin) << c.name;
    EXPECT_EQ(s.backend, c.backend) << c.name;
    EXPECT_EQ(s.model, "b18.bin.gz") << c.name;
    EXPECT_EQ(s.version, "1.16.0") << c.name;
    EXPECT_EQ(s.channel, "stable") << c.name;
  }
  auto none = engine_source(true, false, std::nullopt, false, {}, std::nullopt, std::nullopt);
  EXPECT_EQ(none.channel, "beta");
  EXPECT_FALSE(none.model);
  EXPECT_FALSE(none.version);
}

// Compares whole path components: a doubled separator makes no difference, while /a/bc and /a/b/c
// differ from /a/b although they begin with the same text.
TEST(EngineSource, PathComparison) {
  EXPECT_TRUE(same_path("/a//b/c", "/a/b/c"));
  EXPECT_TRUE(same_path("/a/b", "/a/b"));
  EXPECT_FALSE(same_path("/a/b", "/a/bc"));
  EXPECT_FALSE(same_path("/a/b", "/a/b/c"));
}

}  // namespace
}  // namespace tavro::app::analysis
