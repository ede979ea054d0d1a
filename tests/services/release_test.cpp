/*
 * Checks the decisions behind an update offer without any network: reading a release feed,
 * comparing versions, choosing the artifact for a machine, and working out when to look next. Most
 * tests are tables whose rows carry a name or the input itself, which is printed when a row fails.
 * Small builders produce feeds and releases that differ only in what a row is about. The last part
 * checks which addresses may be handed to the desktop's opener.
 */
#include "services/release.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "provision/errors.h"

namespace tavro::services::updates {
namespace {

// Error texts start with this address, and relative artifact addresses are resolved against it, so
// expected values below repeat its parts.
constexpr const char* FEED = "https://files.example/tavro/stable.json";

// Wraps the artifact objects in a feed. Doubled braces are fmt's escape for single ones, so
// feed("") gives {"manifest_version":1,"version":"0.6.3","artifacts":[]}. A row replaces head to
// break the version fields.
std::string feed(std::string_view artifacts,
                 std::string_view head = R"("manifest_version":1,"version":"0.6.3")") {
  return fmt::format("{{{},\"artifacts\":[{}]}}", head, artifacts);
}

// Each failing row names only a part of the error text. Where the part starts with the feed's
// address, the row also checks that the address comes with the message; the "not json" row stops
// there, so the parser's own wording may change. Unknown keys such as "notes" have to be accepted.
TEST(ParseRelease, Table) {
  struct Case {
    const char* name;
    std::string text;
    std::string error_part;  // empty: success
  } cases[] = {
      {"version 1", feed(""), ""},
      {"version 2", feed("", R"("manifest_version":2,"version":"0.6.3")"),
       "https://files.example/tavro/stable.json: unsupported manifest version 2"},
      {"version 0", feed("", R"("manifest_version":0,"version":"0.6.3")"),
       "unsupported manifest version 0"},
      {"no version", feed("", R"("manifest_version":1)"),
       "https://files.example/tavro/stable.json: missing field `version`"},
      {"not json", "{", "https://files.example/tavro/stable.json: "},
      {"extra keys", R"({"manifest_version":1,"version":"1.0.0","artifacts":[],"notes":"x"})", ""},
      {"artifact without sha256", feed(R"({"os":"linux","arch":"x64","kind":"tarball","url":"a"})"),
       "missing field `sha256`"},
      {"unresolvable url",
       feed(R"({"os":"linux","arch":"x64","kind":"tarball","url":"http://[bad","sha256":"00"})"),
       "http://[bad does not resolve against https://files.example/tavro/stable.json"},
  };
  for (const auto& c : cases) {
    auto r = parse_release(c.text, FEED);
    if (c.error_part.empty()) {
      EXPECT_TRUE(r.has_value()) << c.name << ": " << (r ? "" : to_string(r.error()));
    } else {
      // ASSERT, not EXPECT: the next line reads r.error(), which must not be touched when r holds
      // a release.
      ASSERT_FALSE(r.has_value()) << c.name;
      EXPECT_NE(to_string(r.error()).find(c.error_part), std::string::npos)
          << c.name << ": " << to_string(r.error());
    }
  }
  // The kinds, with the feed's address kept apart from what is wrong.
  using K = ReadError::Kind;
  // The same faults again, told apart by kind and not by wording. The version given as the string
  // "1" has to be WrongType: it is neither converted nor treated as missing.
  const std::pair<std::string, K> kinds[] = {
      {feed("", R"("manifest_version":2,"version":"0.6.3")"), K::Unsupported},
      {feed("", R"("manifest_version":1)"), K::Missing},
      {"{", K::NotJson},
      {feed("", R"("manifest_version":"1","version":"0.6.3")"), K::WrongType},
      {feed(R"({"os":"linux","arch":"x64","kind":"tarball","url":"http://[bad","sha256":"00"})"),
       K::Unresolvable},
  };
  for (const auto& [text, kind] : kinds) {
    auto r = parse_release(text, FEED);
    ASSERT_FALSE(r) << text;
    EXPECT_EQ(r.error().kind, kind) << to_string(r.error());
    // An unresolvable address names the feed inside its sentence, as the table above shows, so the
    // prefix is not checked for that kind.
    if (kind != K::Unresolvable) {
      EXPECT_EQ(r.error().where, std::string(FEED) + ": ");
    }
  }
}

// Three forms of address are resolved against the feed: "builds/app.tar.xz" replaces only
// stable.json, "/top/Tavro.AppImage" replaces the whole path, and a full address stays as it is.
// The rows also fix how the reader treats extras: the key "x" is ignored, a null minimum_os reads
// as absent, and the unknown kind "flatpak" becomes Other without failing the feed.
TEST(ParseRelease, ResolvesAddressesAndReadsKindsAndLimits) {
  auto r = parse_release(
      feed(
          R"({"os":"linux","arch":"x64","kind":"tarball","url":"builds/app.tar.xz","sha256":"aa","x":1},
      {"os":"linux","arch":"x64","kind":"appimage","url":"/top/Tavro.AppImage","sha256":"bb","minimum_os":null},
      {"os":"linux","arch":"x64","kind":"flatpak","url":"https://other.example/f","sha256":"cc","minimum_os":"5.10"})"),
      FEED);
  ASSERT_TRUE(r) << to_string(r.error());
  ASSERT_EQ(r->artifacts.size(), 3u);
  EXPECT_EQ(r->artifacts[0].url, "https://files.example/tavro/builds/app.tar.xz");
  EXPECT_EQ(r->artifacts[1].url, "https://files.example/top/Tavro.AppImage");
  EXPECT_FALSE(r->artifacts[1].minimum_os);
  EXPECT_EQ(r->artifacts[2].url, "https://other.example/f");
  EXPECT_EQ(r->artifacts[2].kind, ArtifactKind::Other);
  EXPECT_EQ(r->artifacts[2].minimum_os, "5.10");
}

TEST(DownloadError, DisplayTexts) {
  using provision::DownloadError;
  EXPECT_EQ(provision::to_string(DownloadError{DownloadError::Http{"timed out"}}),
            "http timed out");
  // The expected digest comes first, the received one second; swapped, the text would mislead.
  EXPECT_EQ(provision::to_string(DownloadError{DownloadError::Checksum{"aa", "bb"}}),
            "checksum mismatch: expected aa, got bb");
  EXPECT_EQ(provision::to_string(DownloadError{DownloadError::Canceled{}}), "canceled");
  EXPECT_EQ(
      provision::to_string(DownloadError{DownloadError::Io{provision::io_error("disk full")}}),
      "io: disk full");
}

// The order is that of semantic versions. A pre-release ranks below its release, so 0.6.2 is newer
// than 0.6.2-beta.1. Numeric parts compare as numbers: beta.11 beats beta.2, and 0.10.0 beats
// 0.9.9. A word ranks above a number, so alpha beats 1. If either side cannot be read, the answer
// is false; 01.0.0 counts as unreadable because of its leading zero.
TEST(Versions, IsNewer) {
  struct Case {
    const char* release;
    const char* running;
    bool newer;
  } cases[] = {
      {"0.6.3", "0.6.2", true},         {"0.6.2", "0.6.2", false},
      {"0.7.0-beta.1", "0.6.2", true},  {"0.6.2-beta.1", "0.6.2", false},
      {"0.6.2", "0.6.2-beta.1", true},  {"not a version", "0.6.2", false},
      {"0.6.3", "garbage", false},      {"1.0.0-beta.11", "1.0.0-beta.2", true},
      {"1.0.0-alpha", "1.0.0-1", true}, {"0.10.0", "0.9.9", true},
      {"01.0.0", "0.9.9", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_newer_version(c.release, c.running), c.newer) << c.release << " vs " << c.running;
}

LatestRelease with(std::vector<Artifact> a) { return LatestRelease{1, "0.6.3", std::move(a)}; }
// The digest is the same "ff" everywhere, since these tests compare addresses only.
Artifact art(std::string os, std::string arch, ArtifactKind k, std::string url,
             std::optional<std::string> min = {}) {
  return Artifact{std::move(os), std::move(arch), k, std::move(url), "ff", std::move(min)};
}

// Rows fix the rules one at a time: system, architecture and kind must fit, "universal" fits both
// architectures but only in lower case, and the first fitting artifact in feed order wins. Plain
// http passes only for a loopback host with an explicit port, the form a local test server has.
TEST(PickArtifact, Table) {
  const Machine x64{OsCode::Linux, false, "6.1"};
  const Machine arm{OsCode::Linux, true, std::nullopt};
  const Machine mac141{OsCode::MacOs, false, "14.1"};
  const Machine mac142{OsCode::MacOs, false, "14.2"};
  // A version without a minor part still compares by number: 15 is above the minimum 14.2.
  const Machine mac15{OsCode::MacOs, false, "15"};
  // With the system's version unknown, a minimum does not rule the artifact out.
  const Machine mac_unknown{OsCode::MacOs, false, std::nullopt};
  struct Case {
    const char* name;
    LatestRelease release;
    ArtifactKind kind;
    Machine machine;
    std::optional<std::string> url;
  } cases[] = {
      {"empty", with({}), ArtifactKind::Tarball, x64, std::nullopt},
      {"universal on x64", with({art("linux", "universal", ArtifactKind::Tarball, "https://a/1")}),
       ArtifactKind::Tarball, x64, "https://a/1"},
      {"universal on arm", with({art("linux", "universal", ArtifactKind::Tarball, "https://a/1")}),
       ArtifactKind::Tarball, arm, "https://a/1"},
      {"capitalised arch", with({art("linux", "Universal", ArtifactKind::Tarball, "https://a/1")}),
       ArtifactKind::Tarball, x64, std::nullopt},
      {"first fitting wins",
       with({art("linux", "arm64", ArtifactKind::Tarball, "https://a/arm"),
             art("linux", "x64", ArtifactKind::Tarball, "https://a/x"),
             art("linux", "x64", ArtifactKind::Tarball, "https://a/y")}),
       ArtifactKind::Tarball, x64, "https://a/x"},
      {"wrong kind", with({art("linux", "x64", ArtifactKind::Appimage, "https://a/1")}),
       ArtifactKind::Tarball, x64, std::nullopt},
      {"minimum 14.2 on 14.1",
       with({art("macos", "x64", ArtifactKind::Dmg, "https://a/1", "14.2")}), ArtifactKind::Dmg,
       mac141, std::nullopt},
      {"minimum 14.2 on 14.2",
       with({art("macos", "x64", ArtifactKind::Dmg, "https://a/1", "14.2")}), ArtifactKind::Dmg,
       mac142, "https://a/1"},
      {"minimum 14.2 on 15", with({art("macos", "x64", ArtifactKind::Dmg, "https://a/1", "14.2")}),
       ArtifactKind::Dmg, mac15, "https://a/1"},
      {"unknown os version", with({art("macos", "x64", ArtifactKind::Dmg, "https://a/1", "14.2")}),
       ArtifactKind::Dmg, mac_unknown, "https://a/1"},
      {"remote plain http",
       with({art("linux", "x64", ArtifactKind::Tarball, "http://files.example/a")}),
       ArtifactKind::Tarball, x64, std::nullopt},
      {"loopback http",
       with({art("linux", "x64", ArtifactKind::Tarball, "http://127.0.0.1:8080/a")}),
       ArtifactKind::Tarball, x64, "http://127.0.0.1:8080/a"},
      {"loopback without port",
       with({art("linux", "x64", ArtifactKind::Tarball, "http://localhost/a")}),
       ArtifactKind::Tarball, x64, std::nullopt},
  };
  for (const auto& c : cases) {
    auto a = pick_artifact(c.release, c.kind, c.machine);
    EXPECT_EQ(a ? std::optional<std::string>(a->url) : std::nullopt, c.url) << c.name;
  }
}

// An offer has two halves. install is the artifact that matches how the program was installed and
// is empty when that is unknown; download_url is for fetching by hand and is the AppImage here,
// even for a tarball install. There is no offer at all when the release is not newer, is on the
// ignored list, or has nothing that fits.
TEST(AppUpdateOffer, InPlaceAndManual) {
  const Machine linux{OsCode::Linux, false, std::nullopt};
  auto release = with({art("linux", "x64", ArtifactKind::Tarball, "https://a/t.tar.gz"),
                       art("linux", "x64", ArtifactKind::Appimage, "https://a/A.AppImage")});
  std::vector<std::string> none;
  const InstallFacts tarball{InstallKind::Tarball, "/opt/tavro/tavro"};
  auto both = app_update_offer(release, "0.6.2", none, tarball, linux);
  ASSERT_TRUE(both);
  // Needed before install is dereferenced on the next line.
  ASSERT_TRUE(both->install);
  EXPECT_EQ(both->install->url, "https://a/t.tar.gz");
  EXPECT_EQ(both->download_url, "https://a/A.AppImage");
  auto manual_only = app_update_offer(release, "0.6.2", none, std::nullopt, linux);
  ASSERT_TRUE(manual_only);
  EXPECT_FALSE(manual_only->install);
  EXPECT_EQ(manual_only->download_url, "https://a/A.AppImage");
  EXPECT_FALSE(app_update_offer(release, "0.6.3", none, tarball, linux)) << "not newer";
  std::vector<std::string> ignored{"0.6.3"};
  EXPECT_FALSE(app_update_offer(release, "0.6.2", ignored, tarball, linux)) << "ignored";
  EXPECT_FALSE(app_update_offer(with({}), "0.6.2", none, tarball, linux)) << "nothing fits";
}

// Delays are in seconds, with a day of 86,400 between checks. A last check 23 hours ago is 82,800
// seconds back, which leaves 3,600. From exactly one day on, the check is due at once, and so it
// is when the last check lies ahead of the clock, so a clock set back cannot postpone it.
TEST(InitialDelay, Cases) {
  const std::uint64_t now = 1'000'000;
  // With the first argument false, a full day is returned even though no earlier check is known.
  EXPECT_EQ(initial_delay(false, std::nullopt, now), 86'400u);
  EXPECT_EQ(initial_delay(true, now - 23 * 3600, now), 3600u);
  EXPECT_EQ(initial_delay(true, now + 10, now), 0u) << "last check ahead of the clock";
  EXPECT_EQ(initial_delay(true, std::nullopt, now), 0u);
  EXPECT_EQ(initial_delay(true, now - 86'401, now), 0u);
  EXPECT_EQ(initial_delay(true, now - 86'400, now), 0u);
}

// The server's address may end in a slash or not; either way one slash comes before the path.
TEST(FeedAddresses, ChannelsAndServer) {
  EXPECT_EQ(release_feed_url("https://f.example/", true), "https://f.example/tavro/beta.json");
  EXPECT_EQ(engine_catalogue_url("https://f.example", false),
            "https://f.example/katago/stable.json");
  EXPECT_EQ(model_catalogue_url("https://f.example"), "https://f.example/katago/models.json");
}

}  // namespace
}  // namespace tavro::services::updates

#include "services/open_url.h"

namespace tavro::services {
namespace {

// An https address needs a host and no line break. A file address passes only when the caller
// allows files, and that permission does not open other schemes such as javascript.
TEST(OpenUrl, OnlyHttpsAndOwnFolders) {
  struct Case {
    const char* url;
    bool allow_file;
    bool ok;
  } cases[] = {
      {"https://tavro.example/download", false, true},
      {"http://tavro.example/download", false, false},
      {"file:///home/u/.local/share/tavro/translations", false, false},
      {"file:///home/u/.local/share/tavro/translations", true, true},
      {"https://a.example/x\n--help", false, false},
      {"javascript:alert(1)", true, false},
      {"https://", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(openable(c.url, c.allow_file), c.ok) << c.url;
  auto refused = open_url("http://tavro.example/");
  ASSERT_FALSE(refused);
  // The error carries the refused address, so the message can show it.
  EXPECT_EQ(refused.error(), OpenUrlError(open_url_error::Refused{"http://tavro.example/"}));
  EXPECT_EQ(to_string(refused.error()), "not an address the program opens: http://tavro.example/");
  EXPECT_EQ(to_string(OpenUrlError(open_url_error::NoOpener{ENOENT})),
            "xdg-open: No such file or directory");
}

}  // namespace
}  // namespace tavro::services
