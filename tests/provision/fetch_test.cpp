/*
 * Runs the two catalogue fetchers, fetch_engine_manifest and fetch_model_manifest, against a local
 * HTTP server with documents signed by a test key. publish puts a body and its signature on the
 * server, a fetcher reads both through the ManifestSource that SetUp fills, and the test then
 * checks the parsed result, the kind of error, the request log or the copy kept on disk. Several
 * tests change the served files between fetches, so within one test a step starts from what the
 * step before left there.
 */
#include "provision/fetch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "base/log.h"
#include "raw_server.h"
#include "support/files.h"
#include "test_keys.h"

namespace tavro::provision::install {
namespace {

namespace fs = std::filesystem;
using provision::testing::RawAnswer;
using provision::testing::RawRequest;
using provision::testing::RawServer;
using provision::testing::TestKey;

const std::string ENGINES =
    R"({"manifest_version":1,"engines":[{"id":"k","version":"1.16.0","backend":"eigen","os":"linux","arch":"x64",)"
    R"("url":"v1.16.0-tavro.1/k.zip","sha256":"aa","size":1,"executable":"katago"}]})";
const std::string MODELS =
    R"({"manifest_version":1,"models":[{"id":"m","upload_time":"t","url":"m.bin.gz","sha256":"bb","size":2}]})";

// Serves path -> body; anything else is 404.
class Catalogues {
 public:
  std::map<std::string, std::string> files;
  RawServer server{[this](const RawRequest& r) {
    std::lock_guard lock(mutex);
    auto it = files.find(r.target);
    if (it == files.end())
      return RawAnswer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0", "", std::nullopt};
    return RawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(it->second.size()),
                     it->second, std::nullopt};
  }};
  // Guards files: the handler takes it for each request and put for each change, so code that
  // edits the map directly has to hold it too.
  std::mutex mutex;
  void put(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex);
    files[path] = body;
  }
};

struct Capture : base::log::Layer {
  std::vector<std::string> messages;
  void on_event(const base::log::Event& e) override {
    for (const auto& f : e.fields)
      if (f.name == "message") messages.push_back(std::string(e.target) + ": " + f.value);
  }
};

class FetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the counter together give each test its own folder, even when several
    // test processes run at once. remove_all clears what an earlier process with the same id may
    // have left.
    dir = fs::temp_directory_path() / fmt::format("tavro-fetch-{}-{}", ::getpid(), counter++);
    fs::remove_all(dir);
    fs::create_directories(dir);
    source.data_dir = dir;
    source.engine_url = cat.server.url("/katago/stable.json");
    source.model_url = cat.server.url("/katago/models.json");
    source.keys = {key.public_key()};
  }
  void TearDown() override { fs::remove_all(dir); }
  // Signs exactly the bytes that are served. The newline after the signature means the fetcher has
  // to accept trailing white space in the .sig file.
  void publish(const std::string& path, const std::string& body) {
    cat.put(path, body);
    cat.put(path + ".sig", key.sign(body) + "\n");
  }
  static inline int counter = 0;
  fs::path dir;
  TestKey key;
  Catalogues cat;
  ManifestSource source;
};

// V stands first so that a caller names only the error it expects, while T is deduced from the
// result. A successful fetch, or an InstallError of another alternative, gives false.
template <class V, class T>
bool manifest_is(const std::expected<T, InstallError>& r) {
  if (r) return false;
  auto* m = std::get_if<InstallError::Manifest>(&r.error().v);
  return m != nullptr && std::holds_alternative<V>(m->error.v);
}

TEST_F(FetchTest, EngineCatalogueVerifiedAndResolved) {
  publish("/katago/stable.json", ENGINES);
  auto m = fetch_engine_manifest(source);
  ASSERT_TRUE(m) << to_string(m.error());
  ASSERT_EQ(m->engines.size(), 1u);
  // The catalogue holds a relative url, which is resolved against the folder of the catalogue's
  // own address.
  EXPECT_EQ(m->engines[0].url, cat.server.url("/katago/v1.16.0-tavro.1/k.zip"));
  auto log = cat.server.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].target, "/katago/stable.json");
  EXPECT_EQ(log[1].target, "/katago/stable.json.sig");
}

TEST_F(FetchTest, Refusals) {
  // A signature over other bytes: refused before the (broken) text is read.
  std::string broken = ENGINES.substr(0, ENGINES.size() - 1);
  cat.put("/katago/stable.json", broken);
  cat.put("/katago/stable.json.sig", key.sign(ENGINES));
  EXPECT_TRUE((manifest_is<ManifestError::SignatureMismatch>(fetch_engine_manifest(source))));

  std::string v2 = ENGINES;
  // The 20 characters replaced are "manifest_version":1 with its quotes, so the rest stays valid
  // JSON. publish signs the new text, which leaves the version as the only ground for refusal.
  v2.replace(v2.find("\"manifest_version\":1"), 20, "\"manifest_version\":2");
  publish("/katago/stable.json", v2);
  auto r2 = fetch_engine_manifest(source);
  ASSERT_FALSE(r2);
  EXPECT_EQ(to_string(r2.error()), "unsupported manifest version 2");

  // Only the signature changes; the version 2 body is still served. The encoding error therefore
  // shows that the signature is decoded before the version is judged.
  cat.put("/katago/stable.json.sig", "not base64!");
  EXPECT_TRUE((manifest_is<ManifestError::BadSignatureEncoding>(fetch_engine_manifest(source))));

  {
    std::lock_guard lock(cat.mutex);
    cat.files.erase("/katago/stable.json.sig");
  }
  auto missing = fetch_engine_manifest(source);
  ASSERT_FALSE(missing);
  ASSERT_TRUE(std::holds_alternative<InstallError::Http>(missing.error().v));
  EXPECT_EQ(to_string(missing.error()), "http 404 Not Found for " + source.engine_url + ".sig");

  // Port 1 on the loopback address normally has no listener, so the connection fails before there
  // is any status. That failure uses the same Http alternative as the 404 above.
  source.engine_url = "http://127.0.0.1:1/katago/stable.json";
  auto refused = fetch_engine_manifest(source);
  ASSERT_FALSE(refused);
  EXPECT_TRUE(std::holds_alternative<InstallError::Http>(refused.error().v));
}

TEST_F(FetchTest, ModelCatalogueKeptOnlyWhenAccepted) {
  publish("/katago/models.json", MODELS);
  auto m = fetch_model_manifest(source);
  ASSERT_TRUE(m) << to_string(m.error());
  EXPECT_EQ(m->models[0].url, cat.server.url("/katago/m.bin.gz"));
  EXPECT_EQ(tavro::testing::read_file(dir / "models.json"), MODELS);

  std::string unresolvable = MODELS;
  // The bracket of the host is never closed, so this url cannot be resolved, although the document
  // is signed and well formed. The copy on disk must still be the first one.
  unresolvable.replace(unresolvable.find("m.bin.gz"), 8, "http://[bad");
  publish("/katago/models.json", unresolvable);
  EXPECT_TRUE((manifest_is<ManifestError::UnresolvableUrl>(fetch_model_manifest(source))));
  EXPECT_EQ(tavro::testing::read_file(dir / "models.json"), MODELS);
}

TEST_F(FetchTest, UnwritableDataFolderOnlyWarns) {
  publish("/katago/models.json", MODELS);
  // A regular file stands where the data folder should be, so models.json cannot be created below
  // it. The temporary stream closes at the end of its statement, before the fetch.
  source.data_dir = dir / "a-file";
  std::ofstream(source.data_dir) << "x";
  auto capture = std::make_shared<Capture>();
  base::log::add_layer(capture);
  auto m = fetch_model_manifest(source);
  // Layers are shared by the whole process. Removing them before the first ASSERT keeps this one
  // from staying behind when the test returns early.
  base::log::remove_all_layers();
  ASSERT_TRUE(m);
  bool warned = false;
  for (const auto& msg : capture->messages)
    warned |= msg.rfind("tavro_engine::install: could not keep the model manifest: ", 0) == 0;
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace tavro::provision::install
