/*
 * Pins down what the engine and model manifest readers accept, default and refuse, and how the
 * JSON reader beneath them treats strings and nesting. Small helpers build a valid record and wrap
 * it in a manifest, so each case differs from a good document by one spliced or replaced piece.
 * Results are either a manifest or an error with a kind and a message, and the tests check both.
 * Unknown members are tolerated, while a fault in one record refuses the whole document.
 */
#include "provision/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::provision {
namespace {

// A complete engine record with `extra` spliced in after the required members.
std::string engine_record(const std::string& extra = "") {
  // `extra` lands straight after the last member, so it must start with its own comma.
  return R"({"id":"k-1.16-cuda","version":"1.16.0","backend":"cuda","os":"linux","arch":"x64",)"
         R"("url":"k.zip","sha256":"AB12","size":123,"executable":"katago")" +
         extra + "}";
}
// `record` is pasted between the brackets as is, so it may also hold several records joined by
// commas.
std::string engines(const std::string& record) {
  return R"({"manifest_version":1,"engines":[)" + record + "]}";
}
std::string model_record(const std::string& extra = "") {
  return R"({"id":"kata1-b18c384nbt-s1-d2","upload_time":"2024-01-01","url":"m.bin.gz","sha256":"cd","size":5)" +
         extra + "}";
}
std::string models(const std::string& records) {
  return R"({"manifest_version":1,"models":[)" + records + "]}";
}

TEST(EngineCatalogue, DefaultsAndUnknownMembers) {
  // Both x and future appear twice with different types. Repeats of unknown members are ignored,
  // whereas a repeated known member is refused.
  auto m = EngineManifest::deserialize(R"({"x":1,"manifest_version":1,"x":[{}],"engines":[)" +
                                       engine_record(R"(,"future":{"a":1},"future":null)") + "]}");
  ASSERT_TRUE(m) << to_string(m.error());
  ASSERT_EQ(m->engines.size(), 1u);
  const auto& e = m->engines[0];
  EXPECT_EQ(e.id, "k-1.16-cuda");
  EXPECT_EQ(e.backend, Backend::Cuda);
  // From here on the expectations are the values given to members the record leaves out.
  EXPECT_EQ(e.build, 0u);
  EXPECT_FALSE(e.recommended);
  EXPECT_EQ(e.notes, "");
  EXPECT_TRUE(e.requires_.empty());
  EXPECT_EQ(e.priority, 0);
  EXPECT_TRUE(e.config.empty());
  EXPECT_TRUE(e.env.empty());
  EXPECT_TRUE(e.components.empty());
  EXPECT_EQ(e.size, 123u);
}

TEST(EngineCatalogue, FullRecordReads) {
  // Inside config the key b appears twice with values 2 and 3. Free-form maps accept repeats and
  // the last one wins, unlike the record's own members.
  auto m = EngineManifest::deserialize(engines(engine_record(
      R"(,"build":7,"recommended":true,"notes":"n","priority":-5,"requires":[{"kind":"avx2"}],)"
      R"("config":{"b":"2","a":"1","b":"3"},"env":{"X":"y"},"components":[)"
      R"({"id":"cudnn","name":"cuDNN","url":"c.tar.xz","sha256":"ee","size":9,)"
      R"("license":{"name":"L","url":"u"},"files":[{"path":"lib/x.so","install_as":"x.so","sha256":"ff"}]}])")));
  ASSERT_TRUE(m) << to_string(m.error());
  const auto& e = m->engines[0];
  EXPECT_EQ(e.build, 7u);
  EXPECT_TRUE(e.recommended);
  EXPECT_EQ(e.priority, -5);
  ASSERT_EQ(e.requires_.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<Requirement::Avx2>(e.requires_[0].v));
  EXPECT_EQ(e.config, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
  ASSERT_EQ(e.components.size(), 1u);
  EXPECT_EQ(e.components[0].files[0].install_as, "x.so");
}

TEST(EngineCatalogue, UnknownBackendStillReads) {
  std::string r = engine_record();
  // The search includes both quotes, so it skips the cuda inside the id and finds the backend
  // value. Those 6 characters are what gets replaced.
  r.replace(r.find("\"cuda\""), 6, "\"vulkan\"");
  auto m = EngineManifest::deserialize(engines(r));
  ASSERT_TRUE(m) << to_string(m.error());
  EXPECT_EQ(m->engines[0].backend, Backend::Unknown);
}

// One bad document and the text its error must contain; `name` labels the case when a check fails.
struct Refusal {
  const char* name;
  std::string doc;
  std::string message_part;  // empty: any message
};

// The reader's refusals say what kind of fault they are, beside their words.
TEST(EngineCatalogue, RefusalsCarryTheirKind) {
  using K = ReadError::Kind;
  // 4294967296 is 2^32, one more than a 32-bit unsigned build can hold, so it is OutOfRange rather
  // than WrongType. Null for notes counts as a wrong type, not as absent. Trailing text and a
  // cut-off document both give NotJson.
  const std::pair<std::string, K> cases[] = {
      {engines(engine_record(R"(,"notes":"a","notes":"b")")), K::Duplicate},
      {R"({"manifest_version":1})", K::Missing},
      {engines(engine_record(R"(,"build":4294967296)")), K::OutOfRange},
      {engines(engine_record(R"(,"recommended":1)")), K::WrongType},
      {engines(engine_record(R"(,"notes":null)")), K::WrongType},
      {engines("[1]"), K::WrongType},
      {engines(engine_record()) + " x", K::NotJson},
      {"{", K::NotJson},
  };
  for (const auto& [doc, kind] : cases) {
    auto m = EngineManifest::deserialize(doc);
    ASSERT_FALSE(m) << doc;
    EXPECT_EQ(m.error().kind, kind) << doc << ": " << to_string(m.error());
  }
}

TEST(EngineCatalogue, MalformedDocumentsAreRefused) {
  // Both version and executable are left out, and the error is expected to name version, the
  // earlier of the two.
  std::string no_version_exe =
      R"({"id":"a","backend":"cuda","os":"linux","arch":"x64","url":"u","sha256":"s","size":1})";
  // The limits are tested one step past the edge: 4294967296 for the unsigned build and 2147483648
  // for the signed priority. In the case with two records the first is good, yet the empty second
  // one still fails the whole manifest.
  const Refusal cases[] = {
      {"repeated known member", engines(engine_record(R"(,"notes":"a","notes":"b")")),
       "duplicate field `notes`"},
      {"repeated top-level member", R"({"manifest_version":1,"manifest_version":1,"engines":[]})",
       "duplicate"},
      {"first missing member named", engines(no_version_exe), "missing field `version`"},
      {"missing engines", R"({"manifest_version":1})", "missing field `engines`"},
      {"null notes", engines(engine_record(R"(,"notes":null)")), ""},
      {"null recommended", engines(engine_record(R"(,"recommended":null)")), ""},
      {"negative build", engines(engine_record(R"(,"build":-1)")), ""},
      {"build too wide", engines(engine_record(R"(,"build":4294967296)")), "out of range"},
      {"priority too wide", engines(engine_record(R"(,"priority":2147483648)")), "out of range"},
      {"recommended as 1", engines(engine_record(R"(,"recommended":1)")), ""},
      {"recommended as text", engines(engine_record(R"(,"recommended":"true")")), ""},
      {"number in config", engines(engine_record(R"(,"config":{"a":1})")), ""},
      {"bad requirement", engines(engine_record(R"(,"requires":[{"kind":"nvidia"}])")),
       "min_compute_capability"},
      {"record not object", engines("[1]"), "struct EngineAsset"},
      {"trailing text", engines(engine_record()) + " x", "trailing"},
      {"one bad record of two", engines(engine_record() + ",{}"), "missing field `id`"},
      {"not json", "{", ""},
  };
  for (const auto& c : cases) {
    auto m = EngineManifest::deserialize(c.doc);
    ASSERT_FALSE(m) << c.name;
    // With no expected text, being refused is enough and the wording stays free to change.
    if (!c.message_part.empty()) {
      EXPECT_NE(to_string(m.error()).find(c.message_part), std::string::npos)
          << c.name << ": " << to_string(m.error());
    }
  }
  // Sizes: fraction and exponent refuse too.
  for (const char* size : {"12.5", "1e9", "-1"}) {
    std::string r = engine_record();
    // The replaced text, "size":123 with its quotes, is 10 characters long. The value 1e9 is a
    // whole number, but its exponent form is still refused.
    r.replace(r.find("\"size\":123"), 10, std::string("\"size\":") + size);
    EXPECT_FALSE(EngineManifest::deserialize(engines(r))) << size;
  }
}

TEST(EngineCatalogue, EmptyListAndOtherVersionsRead) {
  // Whitespace around the document is allowed, and a manifest_version of 2 is reported to the
  // caller rather than refused.
  auto m = EngineManifest::deserialize(" \n{\"manifest_version\":2,\"engines\":[]}\r\n\t");
  ASSERT_TRUE(m) << to_string(m.error());
  EXPECT_EQ(m->manifest_version, 2u);
  EXPECT_TRUE(m->engines.empty());
}

TEST(ModelCatalogue, OptionalMembers) {
  // Three records: the optional members absent, then null, then filled in.
  auto m = ModelManifest::deserialize(models(
      model_record() + "," +
      model_record(R"(,"min_engine_version":null,"elo":null,"elo_margin":null)") + "," +
      model_record(
          R"(,"elo":3500,"elo_margin":12.5,"min_engine_version":"1.15","recommended":true)")));
  ASSERT_TRUE(m) << to_string(m.error());
  ASSERT_EQ(m->models.size(), 3u);
  // Absent and null both leave these members empty, unlike notes, where null is refused.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(m->models[i].min_engine_version);
    EXPECT_FALSE(m->models[i].elo);
    EXPECT_FALSE(m->models[i].elo_margin);
  }
  // elo is written as the integer 3500 and reads as a floating-point value, so both number forms
  // are accepted here, unlike for size.
  EXPECT_EQ(m->models[2].elo, 3500.0);
  EXPECT_EQ(m->models[2].elo_margin, 12.5);
  // The result points into the manifest's own vector, so it must not outlive the manifest or a
  // change to its models.
  EXPECT_EQ(m->recommended(), &m->models[2]);
}

TEST(ModelCatalogue, RecommendedFallsBackToFirst) {
  // Neither record is flagged, so the first is the choice.
  auto m = ModelManifest::deserialize(models(model_record() + "," + model_record()));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->recommended(), &m->models[0]);
  // Records 1 and 2 are both flagged; the earlier flagged one wins, ahead of the unflagged record
  // 0.
  auto two = ModelManifest::deserialize(models(model_record() + "," +
                                               model_record(R"(,"recommended":true)") + "," +
                                               model_record(R"(,"recommended":true)")));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->recommended(), &two->models[1]);
  ModelManifest empty;
  // With no models there is nothing to fall back to, so callers must handle null.
  EXPECT_EQ(empty.recommended(), nullptr);
}

TEST(ModelCatalogue, Refusals) {
  EXPECT_FALSE(ModelManifest::deserialize(models(model_record(R"(,"elo":"high")"))));
  EXPECT_FALSE(ModelManifest::deserialize(models(model_record(R"(,"size":1.0)"))));
  auto no_time =
      ModelManifest::deserialize(models(R"({"id":"a","url":"u","sha256":"s","size":1})"));
  ASSERT_FALSE(no_time);
  EXPECT_NE(to_string(no_time.error()).find("missing field `upload_time`"), std::string::npos);
}

TEST(JsonReader, StringsAndDepth) {
  auto ok = ModelManifest::deserialize(models(model_record(R"(,"notes":"\u00e9\ud83d\ude00\n")")));
  ASSERT_TRUE(ok) << to_string(ok.error());
  EXPECT_EQ(ok->models[0].notes, "\xc3\xa9\xf0\x9f\x98\x80\n");
  // Half a surrogate pair names no character, so it is refused.
  EXPECT_FALSE(ModelManifest::deserialize(models(model_record(R"(,"notes":"\ud83d")"))));
  // These two literals are not raw, so the reader gets a real 0xff byte, which can't occur in
  // UTF-8, and then a real tab, which JSON requires to be escaped.
  EXPECT_FALSE(ModelManifest::deserialize(models(model_record(",\"notes\":\"\xff\""))));
  EXPECT_FALSE(ModelManifest::deserialize(models(model_record(",\"notes\":\"a\tb\""))));
  // The brackets balance and x is an unknown member, so the refusal comes from the nesting depth
  // alone. Skipped values are therefore held to the depth limit too.
  std::string deep =
      models(model_record(",\"x\":" + std::string(100, '[') + std::string(100, ']')));
  EXPECT_FALSE(ModelManifest::deserialize(deep));
}

}  // namespace
}  // namespace tavro::provision
