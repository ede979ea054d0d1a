/*
 * Tables of JSON texts, version strings and machine facts drive the checks here, each row pairing
 * an input with its exact result. The requirement tests go through two small helpers, one from
 * text to Requirement and one back, so whole documents are compared as strings. A second group
 * evaluates requirements against one empty and one well-equipped machine. The artifact kind test
 * follows the same pattern and separates a name that isn't recognised, which still reads, from a
 * value of the wrong shape, which is an error.
 */
#include "provision/requirement.h"

#include <gtest/gtest.h>

namespace tavro::provision {
namespace {

// A parse failure is converted to ReadError, so callers see one error type whether the text is not
// JSON or is JSON of the wrong shape.
std::expected<Requirement, ReadError> read(const std::string& text) {
  auto v = base::json::parse(text);
  if (!v)
    return std::unexpected(read_error(ReadError::Kind::NotJson, base::json::to_string(v.error())));
  return Requirement::deserialize(*v);
}

std::string write(const Requirement& r) {
  std::string out;
  r.serialize(out, 0);
  return out;
}

TEST(Requirement, ReadsAndWritesBack) {
  struct Case {
    const char* in;
    const char* out;
  };
  // An unrecognised kind still reads, but its fields are dropped: vulkan with min_version comes
  // back as just "unknown". Kinds match by exact case, so AVX2 is unknown too. The array form
  // gives the kind first and then the fields in the order they are written out, which is why "7.5"
  // becomes the capability and "470" the driver.
  const Case cases[] = {
      {R"({"kind":"nvidia","min_driver":"535","min_compute_capability":"8.6"})",
       "{\n  \"kind\": \"nvidia\",\n  \"min_compute_capability\": \"8.6\",\n  \"min_driver\": "
       "\"535\"\n}"},
      {R"({"kind":"vulkan","min_version":"1"})", "{\n  \"kind\": \"unknown\"\n}"},
      {R"({"kind":"AVX2"})", "{\n  \"kind\": \"unknown\"\n}"},
      {R"({"kind":"avx2","extra":1})", "{\n  \"kind\": \"avx2\"\n}"},
      {R"({"min_version":"13.0","kind":"os_version","x":true})",
       "{\n  \"kind\": \"os_version\",\n  \"min_version\": \"13.0\"\n}"},
      {R"(["amd_gpu",["gfx1100","gfx1030"]])",
       "{\n  \"kind\": \"amd_gpu\",\n  \"gfx_targets\": [\n    \"gfx1100\",\n    \"gfx1030\"\n  "
       "]\n}"},
      {R"({"kind":"amd_gpu","gfx_targets":[]})",
       "{\n  \"kind\": \"amd_gpu\",\n  \"gfx_targets\": []\n}"},
      {R"(["nvidia","7.5","470"])",
       "{\n  \"kind\": \"nvidia\",\n  \"min_compute_capability\": \"7.5\",\n  \"min_driver\": "
       "\"470\"\n}"},
      {R"({"kind":"direct3d12"})", "{\n  \"kind\": \"direct3d12\"\n}"},
  };
  for (const auto& c : cases) {
    auto r = read(c.in);
    ASSERT_TRUE(r) << c.in << ": " << to_string(r.error());
    EXPECT_EQ(write(*r), c.out) << c.in;
    // Reading the output again shows that writing loses nothing the first read kept, including for
    // kinds that collapsed to "unknown".
    auto again = read(write(*r));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *r) << c.in;
  }
}

TEST(Requirement, MalformedAreJsonErrors) {
  struct Case {
    const char* in;
    const char* message_part;
  };
  // Unlike an unrecognised kind, a known kind with a missing, repeated or wrongly typed field is
  // an error. The array form must have its full length, and a bare string is refused even when it
  // names a valid kind.
  const Case cases[] = {
      {R"({"kind":"nvidia","min_compute_capability":"8.6"})", "min_driver"},
      {R"({"kind":3})", "kind"},
      {R"({})", "missing field `kind`"},
      {R"({"kind":"os_version","min_version":13})", "min_version"},
      {R"({"kind":"os_version","min_version":"1","min_version":"2"})", "duplicate"},
      {R"({"kind":"amd_gpu","gfx_targets":[1]})", "gfx_targets"},
      {R"(["nvidia","7.5"])", "length"},
      {R"("avx2")", "Requirement"},
  };
  for (const auto& c : cases) {
    auto r = read(c.in);
    ASSERT_FALSE(r) << c.in;
    EXPECT_NE(to_string(r.error()).find(c.message_part), std::string::npos)
        << c.in << ": " << to_string(r.error());
  }
}

TEST(Backend, Names) {
  EXPECT_EQ(parse_backend_name("eigenavx2"), Backend::Eigenavx2);
  EXPECT_EQ(parse_backend_name("tensorrt"), Backend::Tensorrt);
  for (const char* n : {"CUDA", "eigen_avx2", "vulkan", "unknown", ""})
    EXPECT_EQ(parse_backend_name(n), Backend::Unknown) << n;
  // The walk covers the values from 0 up to Unknown, so a back end declared after Unknown would
  // not be checked here.
  for (int i = 0; i <= static_cast<int>(Backend::Unknown); ++i) {
    auto b = static_cast<Backend>(i);
    if (b != Backend::Unknown) {
      EXPECT_EQ(parse_backend_name(backend_name(b)), b);
    }
  }
  // A back end may also be written as an object with a single key whose value is null. A non-null
  // value or a second key is refused.
  auto obj = base::json::parse(R"({"metal":null})");
  ASSERT_TRUE(obj);
  EXPECT_EQ(deserialize_backend(*obj), Backend::Metal);
  for (const char* bad : {R"({"metal":1})", "3", R"({"a":null,"b":null})"}) {
    auto v = base::json::parse(bad);
    ASSERT_TRUE(v);
    EXPECT_FALSE(deserialize_backend(*v)) << bad;
  }
}

TEST(Requirement, IsMet) {
  MachineFacts none;
  MachineFacts rich;
  rich.avx2 = true;
  rich.os_version = "14.2";
  rich.gpus.nvidia = NvidiaGpus{"550.54.14", {{7, 5}, {8, 6}}};
  rich.gpus.amd_gfx_targets = {"gfx1030"};
  auto nvidia = [](const char* cap, const char* drv) {
    return Requirement{Requirement::Nvidia{cap, drv}};
  };
  auto os = [](const char* v) { return Requirement{Requirement::OsVersion{v}}; };
  struct Case {
    const char* name;
    Requirement r;
    bool on_none;
    bool on_rich;
  };
  // Unreadable or absent facts count differently by kind: an OS minimum is then met, an NVIDIA one
  // is not. Versions compare piece by piece, and a longer one exceeds its own prefix, so 8.6 does
  // not satisfy 8.6.0 and 14.2 does not satisfy 14.2.1. 4294967296 is one above the 32-bit
  // maximum, so it is as unreadable as "fourteen".
  const Case cases[] = {
      {"avx2", Requirement{Requirement::Avx2{}}, false, true},
      {"d3d12 never on linux", Requirement{Requirement::Direct3d12{}}, false, false},
      {"unknown", Requirement{Requirement::Unknown{}}, false, false},
      {"amd listed", Requirement{Requirement::AmdGpu{{"gfx1100", "gfx1030"}}}, false, true},
      {"amd not listed", Requirement{Requirement::AmdGpu{{"gfx1100"}}}, false, false},
      {"nvidia 8.6", nvidia("8.6", "535.54"), false, true},
      {"nvidia 8.6.0 not met by 8.6", nvidia("8.6.0", "535"), false, false},
      {"nvidia 8.9", nvidia("8.9", "535"), false, false},
      {"nvidia driver too old", nvidia("7.0", "551"), false, false},
      {"nvidia driver three pieces", nvidia("7.0", "550.54.14"), false, true},
      {"nvidia empty capability", nvidia("", "1"), false, false},
      {"os newer needed", os("15.0"), true, false},
      {"os equal", os("14.2"), true, true},
      {"os prefix lower", os("14.2.1"), true, false},
      {"os unreadable minimum", os("fourteen"), true, true},
      {"os number too wide", os("4294967296"), true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_met(c.r, none), c.on_none) << c.name;
    EXPECT_EQ(is_met(c.r, rich), c.on_rich) << c.name;
  }
  // The same split holds when the machine's own version is the unreadable side: "rolling" meets
  // even 99, while driver "n/a" fails even a minimum of 1.
  MachineFacts odd_os = rich;
  odd_os.os_version = "rolling";
  EXPECT_TRUE(is_met(os("99"), odd_os));
  MachineFacts bad_driver = rich;
  bad_driver.gpus.nvidia->driver = "n/a";
  EXPECT_FALSE(is_met(nvidia("7.0", "1"), bad_driver));
}

TEST(Version, Parse) {
  EXPECT_EQ(parse_version(" 1.2.3\n"), (std::vector<std::uint32_t>{1, 2, 3}));
  for (const char* bad : {"", "1.", ".1", "1..2", "1.a", "+1", "-1", "4294967296"})
    EXPECT_FALSE(parse_version(bad)) << bad;
}

}  // namespace
}  // namespace tavro::provision

#include "provision/artifact.h"

namespace tavro::provision {
namespace {

TEST(ArtifactKind, Reads) {
  struct Case {
    const char* json;
    std::optional<ArtifactKind> want;  // none: a JSON error
  };
  const Case cases[] = {
      {R"("appimage")", ArtifactKind::Appimage},
      {R"("AppImage")", ArtifactKind::Other},
      {R"("deb")", ArtifactKind::Other},
      {R"("app_zip")", ArtifactKind::AppZip},
      {R"({"tarball":null})", ArtifactKind::Tarball},
      {"4", std::nullopt},
      {R"({"dmg":1})", std::nullopt},
  };
  for (const auto& c : cases) {
    auto v = base::json::parse(c.json);
    ASSERT_TRUE(v);
    auto k = deserialize_artifact_kind(*v);
    // Comparing presence first, with an assertion, keeps both dereferences below valid.
    ASSERT_EQ(k.has_value(), c.want.has_value()) << c.json;
    if (k) {
      EXPECT_EQ(*k, *c.want) << c.json;
    }
  }
}

}  // namespace
}  // namespace tavro::provision
