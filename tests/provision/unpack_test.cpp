/*
 * Exercises unpacking on real files: picking listed members out of a component archive, unpacking
 * a whole engine archive, linking component files into an engine folder and finding the components
 * still to install. The archive tests write small tar or zip files with ArchiveWriter, run the
 * function under test and then look at both its result and what is on disk. Many refusals are
 * compared by their full text, so rewording an error message breaks these tests.
 */
#include "provision/unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "archive_writer.h"
#include "support/files.h"
#include "support/sha.h"

namespace tavro::provision::component {
namespace {

namespace fs = std::filesystem;
using tavro::testing::read_file;
using tavro::testing::sha_hex;
using tavro::testing::write_file;

using provision::testing::ArchiveWriter;

class UnpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs side by side apart. The counter is static because GoogleTest
    // builds a new fixture for each test, and a plain member would start at 0 every time.
    dir = fs::temp_directory_path() / fmt::format("tavro-unpack-{}-{}", ::getpid(), counter++);
    fs::remove_all(dir);
    fs::create_directories(dir / "dest");
    dest = dir / "dest";
  }
  void TearDown() override { fs::remove_all(dir); }
  static inline int counter = 0;
  fs::path dir;
  fs::path dest;
};

std::string upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST_F(UnpackTest, TarComponentPlacesListedMembersAndStopsEarly) {
  auto archive = dir / "c.tar.xz";
  {
    // The writer has a block of its own so that it is destroyed before the file is measured and
    // cut.
    ArchiveWriter w(archive, false);
    // Stored with a backslash but listed below as "lib/a.so": the two separators have to match
    // each other.
    w.file("lib\\a.so", "AAA");
    w.file("lib/b.so", "BBB");
    // A repeated name must not replace the member already placed; b.so is expected to hold "BBB".
    w.file("lib/b.so", "second copy");
    // Four MiB of pseudo-random bytes barely compress, so this member makes up nearly all of the
    // archive and the cut at half its size falls inside it. Plain zeros would shrink to almost
    // nothing and the cut could hit the listed members. The fixed seed gives the same bytes on
    // each run.
    std::string noise(4 << 20, '\0');
    std::uint32_t x = 12345;
    for (auto& c : noise) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    w.file("lib/unlisted.so", noise);
  }
  // Cut the archive in the middle of the large member after the listed ones: reading must stop
  // once every listed member is placed, so the damage is never reached.
  fs::resize_file(archive, fs::file_size(archive) / 2);
  // One digest is in upper case and the other in lower case, so the comparison has to ignore case.
  std::vector<ComponentFile> files{{"lib/a.so", "a.so", upper(sha_hex("AAA"))},
                                   {"lib/b.so", "b.so", sha_hex("BBB")}};
  auto placed = install_component(false, archive, files, dest);
  ASSERT_TRUE(placed) << to_string(placed.error());
  EXPECT_EQ(read_file(dest / "a.so"), "AAA");
  EXPECT_EQ(read_file(dest / "b.so"), "BBB");
  EXPECT_FALSE(fs::exists(dest / "unlisted.so"));
  EXPECT_FALSE(fs::exists(dest / "a.so.tmp"));
  // Asked for a member it does not hold, the reader does reach the damage.
  EXPECT_FALSE(install_component(false, archive, {files[0], {"absent", "z", ""}}, dest));

  // read_meta accepts a folder only while three things hold: component.json is there, it agrees
  // with the wanted component, down to the url, and the listed files still exist. The checks below
  // take these away one at a time.
  Component c{"c", "C", "u", "s", 1, {"l", "u"}, files};
  EXPECT_FALSE(read_meta(dest, c));
  write_file(dest / "component.json", c.serialize());
  EXPECT_TRUE(read_meta(dest, c));
  Component other = c;
  other.url = "u2";
  EXPECT_FALSE(read_meta(dest, other));
  fs::remove(dest / "b.so");
  EXPECT_FALSE(read_meta(dest, c));
}

TEST_F(UnpackTest, ComponentFailures) {
  auto tar = dir / "c.tar.xz";
  {
    ArchiveWriter w(tar, false);
    w.file("x", "X");
    w.symlink("link", "/etc/passwd");
    w.dir("folder");
  }
  auto zip = dir / "c.zip";
  {
    ArchiveWriter w(zip, true);
    w.file("x", "X");
    w.symlink("link", "/etc/passwd");
  }
  struct Case {
    const char* name;
    bool is_zip;
    std::vector<ComponentFile> files;
    std::string text;
  };
  // A digest of the wrong length is reported as an ordinary mismatch, with the text as given. The
  // folder is written as "folder" but listed with a slash at the end, the way tar names
  // directories.
  const Case cases[] = {
      // The swap-removal leaves m2 first in the tar's pending list; zip names the first in list
      // order.
      {"tar missing two",
       false,
       {{"x", "x", sha_hex("X")}, {"m1", "m1", ""}, {"m2", "m2", ""}},
       "zip: m2 is not in the archive"},
      {"zip missing two",
       true,
       {{"x", "x", sha_hex("X")}, {"m1", "m1", ""}, {"m2", "m2", ""}},
       "zip: m1 is not in the archive"},
      {"tar link", false, {{"link", "l", ""}}, "unsafe asset name \"link\""},
      {"tar folder", false, {{"folder/", "f", ""}}, "unsafe asset name \"folder/\""},
      {"zip link", true, {{"link", "l", ""}}, "unsafe asset name \"link\""},
      {"digest",
       false,
       {{"x", "x", std::string(64, '0')}},
       "checksum mismatch: expected " + std::string(64, '0') + ", got " + sha_hex("X")},
      {"digest of wrong length",
       true,
       {{"x", "x", "abc"}},
       "checksum mismatch: expected abc, got " + sha_hex("X")},
  };
  for (const auto& c : cases) {
    // Each case starts with an empty folder, or an x placed by an earlier case would upset the
    // digest checks.
    fs::remove_all(dest);
    fs::create_directories(dest);
    auto r = install_component(c.is_zip, c.is_zip ? zip : tar, c.files, dest);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(to_string(r.error()), c.text) << c.name;
    EXPECT_FALSE(fs::exists(dest / "l")) << c.name;
    // Only these cases demand that x is absent. In the "missing two" cases x itself is good and
    // may have been placed before the failure.
    if (std::string_view(c.name).starts_with("digest")) {
      EXPECT_FALSE(fs::exists(dest / "x")) << c.name;
      EXPECT_FALSE(fs::exists(dest / "x.tmp")) << c.name;
    }
  }
  // An empty list is a success with nothing to place, but the archive must still open: the missing
  // file below is an Io error even though nothing is asked of it.
  EXPECT_TRUE(install_component(true, zip, {}, dest));
  EXPECT_TRUE(install_component(false, tar, {}, dest));
  auto none = install_component(false, dir / "none.tar.xz", {}, dest);
  ASSERT_FALSE(none);
  EXPECT_TRUE(std::holds_alternative<InstallError::Io>(none.error().v));
}

TEST_F(UnpackTest, EngineArchivePathSafety) {
  struct Case {
    std::string member;
    bool refused;
  };
  // The reserved names are refused only at the top of the archive, where they would land on the
  // installer's own files; "doc/install.json" is an ordinary member.
  const Case cases[] = {
      {"/etc/x", true},
      {"a/../b", true},
      {"a//b", true},
      {"C:/x", true},
      {".", true},
      {"install.json", true},
      {"download.zip", true},
      {"install.json.tmp", true},
      {"doc/install.json", false},
      {"lib/x.so", false},
      {"..", true},
  };
  for (const auto& c : cases) {
    auto archive = dir / "e.zip";
    {
      ArchiveWriter w(archive, true);
      // A good program goes in first, so a refusal can only be due to the member under test.
      w.file("katago", "BIN", 0755);
      w.file(c.member, "data");
    }
    fs::remove_all(dest);
    fs::create_directories(dest);
    auto r = extract_executable(archive, dest, "katago");
    if (c.refused) {
      ASSERT_FALSE(r) << c.member;
      EXPECT_EQ(to_string(r.error()), "unsafe asset name " + debug_quoted(c.member)) << c.member;
    } else {
      ASSERT_TRUE(r) << c.member << ": " << to_string(r.error());
      EXPECT_EQ(read_file(dest / c.member), "data");
    }
    EXPECT_FALSE(fs::exists(dir / "etc")) << c.member;
    EXPECT_FALSE(fs::exists(dir / "b")) << c.member;
  }
}

TEST_F(UnpackTest, EngineArchiveExecutableAndModes) {
  auto archive = dir / "e.zip";
  {
    ArchiveWriter w(archive, true);
    w.dir("docs/");
    // The member is "katago.exe" while "katago" is asked for: the suffix is accepted and dropped
    // from the installed name. The mode carries set-user-id and write permission for everyone,
    // neither of which may survive.
    w.file("katago.exe", "BIN", 04777);
    w.file("docs/readme", "R", 0444);
    w.file("private", "P", 0600);
  }
  // A link already standing where the program goes is replaced, not written through.
  write_file(dir / "outside", "keep");
  fs::create_symlink(dir / "outside", dest / "katago");
  ASSERT_TRUE(extract_executable(archive, dest, "katago"));
  EXPECT_EQ(read_file(dest / "katago"), "BIN");
  EXPECT_FALSE(fs::is_symlink(dest / "katago"));
  EXPECT_EQ(read_file(dir / "outside"), "keep");
  auto mode = [](const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  };
  // The results fit keeping the bits of 0755 and adding read and write for the owner: 04777 gives
  // 0755, 0444 gives 0444 | 0600 = 0644, and 0600 stays. In 0100664 the file type bits and the
  // group's write bit go, leaving 0644.
  EXPECT_EQ(mode(dest / "katago"), 0755u);
  EXPECT_EQ(mode(dest / "docs" / "readme"), 0644u);
  EXPECT_EQ(mode(dest / "private"), 0600u);
  EXPECT_EQ(member_permissions(0100664), 0644u);

  auto nested = dir / "nested.zip";
  {
    ArchiveWriter w(nested, true);
    w.file("katago-1.0/katago", "BIN", 0755);
  }
  // The program has to be at the top of the archive. Its absence is noticed only after unpacking,
  // so the files of the refused archive stay in the folder, and a caller has to reckon with them.
  auto r = extract_executable(nested, dir / "n", "katago");
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "archive has no executable named katago");
  EXPECT_TRUE(fs::exists(dir / "n" / "katago-1.0" / "katago"));

  auto linked = dir / "linked.zip";
  {
    ArchiveWriter w(linked, true);
    w.file("katago", "BIN", 0755);
    w.symlink("evil", "/etc/passwd");
  }
  // One link refuses the archive even though the program itself is present and good.
  auto l = extract_executable(linked, dir / "l", "katago");
  ASSERT_FALSE(l);
  EXPECT_EQ(to_string(l.error()), "unsafe asset name \"evil\"");

  write_file(dir / "bad.zip", "not a zip");
  auto bad = extract_executable(dir / "bad.zip", dir / "b", "katago");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(std::holds_alternative<InstallError::Zip>(bad.error().v));
}

TEST_F(UnpackTest, LinkIntoEngine) {
  auto comp = dir / "components" / "c";
  write_file(comp / "a.so", "A");
  auto engine = dir / "engines" / "k";
  write_file(engine / "a.so", "old");
  ASSERT_TRUE(link_into_engine(comp, {{"p", "a.so", "x"}}, engine));
  EXPECT_EQ(read_file(engine / "a.so"), "A");
  // This holds only when both paths lead to one file, so a copy with equal content would fail.
  // Together with the later check that the result is no symlink, it means a hard link.
  EXPECT_TRUE(fs::equivalent(engine / "a.so", comp / "a.so"));
  // A link standing at the destination is removed, its target left alone.
  write_file(dir / "outside", "keep");
  // create_symlink throws if the name is taken, so the file linked before has to go first.
  fs::remove(engine / "a.so");
  fs::create_symlink(dir / "outside", engine / "a.so");
  ASSERT_TRUE(link_into_engine(comp, {{"p", "a.so", "x"}}, engine));
  EXPECT_EQ(read_file(dir / "outside"), "keep");
  EXPECT_FALSE(fs::is_symlink(engine / "a.so"));
  EXPECT_FALSE(link_into_engine(comp, {{"p", "missing.so", "x"}}, engine));
}

TEST_F(UnpackTest, ExecutableNames) {
  for (const char* ok : {"katago", "katago.exe", ".k"})
    EXPECT_TRUE(check_executable_name(ok)) << ok;
  for (const char* bad : {"", "..", "a/b", "install.json", "install.json.tmp", "download.zip"})
    EXPECT_FALSE(check_executable_name(bad)) << bad;
}

TEST_F(UnpackTest, PendingComponents) {
  DataDirs dirs{dir};
  Component a{"a", "A", "u", "s", 1, {"l", "u"}, {}};
  Component b{"b", "B", "u", "s", 1, {"l", "u"}, {}};
  // Component a lists no files, so its component.json alone is enough to make it count as
  // installed.
  write_file(dirs.components() / "a" / "component.json", a.serialize());
  std::vector<Component> list{a, b};
  auto pending = pending_components(list, dirs);
  ASSERT_EQ(pending.size(), 1u);
  // The result points into the list passed in, so that list must outlive it and must not be
  // resized while the pointers are in use.
  EXPECT_EQ(pending[0], &list[1]);
}

}  // namespace
}  // namespace tavro::provision::component
