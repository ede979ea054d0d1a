/*
 * Pins down how install records are written, read, listed and updated on disk, and the name and
 * version rules they rest on. Every test gets an empty data root of its own from the fixture,
 * whose engine() builds a record in memory and whose install() puts it where the listing functions
 * look. Expected texts are compared exactly in several places, so a change in field order, spacing
 * or error wording shows up here.
 */
#include "provision/records.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "support/files.h"

namespace tavro::provision {
namespace {

namespace fs = std::filesystem;
using tavro::testing::read_file;
using tavro::testing::write_file;

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the counter keeps tests
    // within one process apart. A root left behind under the same name is removed before use.
    dirs.root = fs::temp_directory_path() / fmt::format("tavro-rec-{}-{}", ::getpid(), counter++);
    fs::remove_all(dirs.root);
    fs::create_directories(dirs.root);
  }
  void TearDown() override { fs::remove_all(dirs.root); }
  // Static because googletest builds a new fixture object for each test; a plain member would
  // start at 0 every time.
  static inline int counter = 0;
  DataDirs dirs;

  InstalledEngine engine(const std::string& id, const std::string& version, std::uint64_t at) {
    InstalledEngine e;
    e.id = id;
    e.version = version;
    e.backend = Backend::Cuda;
    e.executable = dirs.engines() / id / "katago";
    e.installed_at = at;
    return e;
  }
  // The folder is named after the record's id, which the listing requires. Without the program the
  // record stays readable but the engine is not usable.
  void install(const InstalledEngine& e, bool with_program = true) {
    write_file(dirs.engines() / e.id / "install.json", *e.serialize());
    if (with_program) write_file(e.executable, "#!");
  }
};

TEST_F(RecordsTest, GoldenInstallRecord) {
  InstalledEngine e;
  e.id = "k-cuda";
  e.version = "1.16.0";
  e.build = 2;
  e.priority = -1;
  e.backend = Backend::Cuda;
  e.requires_ = {Requirement{Requirement::Nvidia{"7.5", "535"}}, Requirement{Requirement::Avx2{}}};
  e.executable = "/d/engines/k-cuda/katago";
  e.installed_at = 1700000000;
  // Given as b, a and expected as a, b: the keys come out sorted, so equal settings give equal
  // text.
  e.config = {{"b", "2"}, {"a", "1"}};
  e.components = {"cudnn"};
  // Compared byte for byte, so two-space indentation, field order and the empty "env" object are
  // part of the format. A requirement without parameters writes its kind alone.
  const char* golden = R"({
  "id": "k-cuda",
  "version": "1.16.0",
  "build": 2,
  "priority": -1,
  "backend": "cuda",
  "requires": [
    {
      "kind": "nvidia",
      "min_compute_capability": "7.5",
      "min_driver": "535"
    },
    {
      "kind": "avx2"
    }
  ],
  "executable": "/d/engines/k-cuda/katago",
  "installed_at": 1700000000,
  "verified": false,
  "config": {
    "a": "1",
    "b": "2"
  },
  "env": {},
  "components": [
    "cudnn"
  ]
})";
  auto text = e.serialize();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, golden);
  auto back = InstalledEngine::parse(*text);
  ASSERT_TRUE(back) << to_string(back.error());
  EXPECT_EQ(*back, e);

  InstalledModel m{"kata1-b18", "/d/models/kata1-b18.bin.gz", 5, "AbC"};
  EXPECT_EQ(*m.serialize(),
            "{\n  \"id\": \"kata1-b18\",\n  \"file\": \"/d/models/kata1-b18.bin.gz\",\n  "
            "\"installed_at\": 5,\n"
            "  \"sha256\": \"AbC\"\n}");
  EXPECT_EQ(InstalledModel::parse(*m.serialize()), m);

  // The byte 0xFF never occurs in UTF-8, so such a path cannot be put in JSON; serialize() has to
  // return an error.
  e.executable = "/d/\xff";
  ASSERT_FALSE(e.serialize());
  EXPECT_EQ(to_string(e.serialize().error()), "path contains invalid UTF-8 characters");
}

TEST_F(RecordsTest, ReadingRules) {
  const std::string base =
      R"("id":"a","version":"1.0.0","backend":"eigen","executable":"/x","installed_at":1)";
  // Unknown fields are ignored, even when repeated as "new" is here, and build, requires and
  // components may be absent.
  auto minimal = InstalledEngine::parse("{" + base + R"(,"verified":true,"new":[1],"new":2})");
  ASSERT_TRUE(minimal) << to_string(minimal.error());
  EXPECT_EQ(minimal->build, 0u);
  EXPECT_TRUE(minimal->requires_.empty());
  EXPECT_TRUE(minimal->components.empty());
  struct Case {
    std::string text;
    const char* part;
  };
  // Each text breaks one rule, and the part must occur in the error. In the case with -1 the base
  // already holds installed_at, so the repeat is reported rather than the negative number.
  const Case cases[] = {
      {"{" + base + "}", "missing field `verified`"},
      {R"({"id":"a","version":"1","backend":"eigen","executable":"/x","verified":true})",
       "missing field `installed_at`"},
      {"{" + base + R"(,"verified":true,"verified":false})", "duplicate field `verified`"},
      {"{" + base + R"(,"verified":true,"build":null})", "null"},
      {"{" + base + R"(,"verified":true,"installed_at":-1})", "duplicate"},
      {"{" + base + R"(,"verified":1})", "verified"},
      {"{" + base + R"(,"verified":true} x)", "trailing"},
  };
  for (const auto& c : cases) {
    auto r = InstalledEngine::parse(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_NE(to_string(r.error()).find(c.part), std::string::npos)
        << c.text << ": " << to_string(r.error());
  }
}

TEST_F(RecordsTest, SafeNames) {
  // Only the exact names "." and ".." are refused for their dots; a leading dot, three dots or a
  // space pass.
  for (const char* ok : {"katago-1.16.0-cuda12", ".hidden", "...", "a b"})
    EXPECT_TRUE(install::check_safe_name(ok)) << ok;
  // The explicit length 3 keeps the NUL inside the string; built from the literal alone it would
  // be just "a", a valid name.
  for (std::string bad : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                          std::string("a\\b"), std::string("a\0b", 3)})
    EXPECT_FALSE(install::check_safe_name(bad)) << bad;
  auto r = install::check_safe_name("../x");
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "unsafe asset name \"../x\"");
  // Model records are stored as .json beside the model files, so a model with such a name could
  // collide with a record.
  for (const char* bad : {"m.json", "m.tmp", ".json", ".tmp"})
    EXPECT_FALSE(install::check_model_file_name(bad)) << bad;
  EXPECT_TRUE(install::check_model_file_name("m.bin.gz"));
}

TEST_F(RecordsTest, ResolveCreatesTheFiveFolders) {
  ASSERT_TRUE(dirs.resolve());
  for (auto name : {"engines", "models", "configs", "katago-home", "logs"})
    EXPECT_TRUE(fs::is_directory(dirs.root / name));
  for (auto name : {"components", "contribute", "servers"})
    EXPECT_FALSE(fs::exists(dirs.root / name));
  // A second call finds the folders in place and must succeed as well.
  EXPECT_TRUE(dirs.resolve());

  // A plain file stands where the engines folder belongs. resolve() fails there, before it has
  // created the models folder.
  DataDirs blocked{dirs.root / "other"};
  write_file(blocked.root / "engines", "x");
  EXPECT_FALSE(blocked.resolve());
  EXPECT_FALSE(fs::exists(blocked.models()));
}

TEST_F(RecordsTest, VersionOrder) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  };
  // Numbers compare as numbers, so 1.10.0 is above 1.9.0 and -2 below -10. Texts that are not a
  // full three-part version, such as "v1.0.0", "1.0" or "word", rank below those that are and
  // equal to each other. Build metadata decides between otherwise equal versions.
  const Case cases[] = {{"1.10.0", "1.9.0", 1},
                        {"1.16.0", "1.16.0-rc1", 1},
                        {"1.0.0", "word", 1},
                        {"1.0.0", "v1.0.0", 1},
                        {"1.0.0", "1.0", 1},
                        {"word", "v2", 0},
                        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
                        {"1.0.0-2", "1.0.0-10", -1},
                        {"1.0.0+b", "1.0.0+a", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(compare_versions(c.a, c.b), c.want) << c.a << " vs " << c.b;
    // The swapped pair must give the opposite sign, as a sort relies on it.
    EXPECT_EQ(compare_versions(c.b, c.a), -c.want) << c.b << " vs " << c.a;
  }
}

TEST_F(RecordsTest, ListingOrderAndFilters) {
  install(engine("old", "1.16.0", 100));
  install(engine("same-second-low", "1.9.0", 200));
  install(engine("same-second-high", "1.10.0", 200));
  install(engine("no-program", "1.0.0", 50), false);
  // A valid record in a folder not named after its id; the listing must leave it out.
  auto mismatch = engine("named-other", "1.0.0", 300);
  write_file(dirs.engines() / "folder" / "install.json", *mismatch.serialize());
  write_file(dirs.engines() / "broken" / "install.json", "{");
  // Lacks the required "verified" field, so it does not parse and is skipped like the broken one,
  // without spoiling the rest of the list.
  write_file(
      dirs.engines() / "unverifiable" / "install.json",
      R"({"id":"unverifiable","version":"1","backend":"eigen","executable":"/x","installed_at":1})");
  auto ids = [](const std::vector<InstalledEngine>& v) {
    std::vector<std::string> out;
    for (const auto& e : v) out.push_back(e.id);
    return out;
  };
  // Newest install first: 200, 200, 100, 50. The tie at 200 goes to the higher version, 1.10.0
  // over 1.9.0.
  EXPECT_EQ(ids(install::installed_engines(dirs)),
            (std::vector<std::string>{"same-second-high", "same-second-low", "old", "no-program"}));
  EXPECT_EQ(ids(install::usable_engines(dirs)),
            (std::vector<std::string>{"same-second-high", "same-second-low", "old"}));
  EXPECT_TRUE(install::installed_engines(DataDirs{dirs.root / "none"}).empty());
}

TEST_F(RecordsTest, MarkVerified) {
  auto e = engine("k", "1.0.0", 1);
  std::string text = *e.serialize();
  // The text ends in a newline and a brace, so two characters back is just after the last field,
  // and the result is still valid JSON.
  text.insert(text.size() - 2, ",\n  \"extra\": 1");
  write_file(dirs.engines() / "k" / "install.json", text);
  ASSERT_TRUE(install::mark_verified(dirs, "k"));
  e.verified = true;
  // The record is written anew from its parsed form: "extra" is gone and only verified has
  // changed.
  EXPECT_EQ(read_file(dirs.engines() / "k" / "install.json"), *e.serialize());
  EXPECT_FALSE(fs::exists(dirs.engines() / "k" / "install.json.tmp"));

  auto unsafe = install::mark_verified(dirs, "../x");
  ASSERT_FALSE(unsafe);
  EXPECT_EQ(unsafe.error().message(), "unsafe engine id \"../x\"");
  EXPECT_FALSE(install::mark_verified(dirs, "missing"));
}

TEST_F(RecordsTest, WriteAtomic) {
  ASSERT_TRUE(component::write_atomic(dirs.root / "install.json", "one"));
  ASSERT_TRUE(component::write_atomic(dirs.root / "install.json", "two"));
  EXPECT_EQ(read_file(dirs.root / "install.json"), "two");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dirs.root))
    names.push_back(entry.path().filename());
  // The second write replaced the first, and no temporary file stays in the folder.
  EXPECT_EQ(names, std::vector<std::string>{"install.json"});
  auto bad = component::write_atomic(dirs.root / "..", "x");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message(), "no file name in " + (dirs.root / "..").string());
}

TEST_F(RecordsTest, FindInstalledModel) {
  ASSERT_TRUE(dirs.resolve());
  ModelAsset model;
  model.id = "m";
  // Upper case here and lower case in the record: the checksums must match regardless of case.
  model.sha256 = "ABCD";
  auto file = dirs.models() / "m.bin.gz";
  InstalledModel rec{"m", file, 1, "abcd"};
  write_file(dirs.models() / "m.json", *rec.serialize());
  // A record alone does not count as installed; the model file must exist too.
  EXPECT_FALSE(install::find_installed_model(dirs, model, file));  // no model file yet
  write_file(file, "weights");
  EXPECT_EQ(install::find_installed_model(dirs, model, file), rec);
  EXPECT_FALSE(install::find_installed_model(dirs, model, dirs.models() / "other.bin.gz"));
  // The file and its record are still there, but another checksum means the wanted model is a
  // different one.
  model.sha256 = "ffff";
  EXPECT_FALSE(install::find_installed_model(dirs, model, file));
}

}  // namespace
}  // namespace tavro::provision
