// Desktop integration: the thumbnailer entry, the MIME types and the install step.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "run_program.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace tavro::thumbnailer {
namespace {

using tavro::testing::read_file;
using testing::run_program;

// The keys of one group of a desktop key file.
std::map<std::string, std::string> key_file_group(const std::string& text,
                                                  const std::string& group) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // The empty check must come first, since line[0] is read right after it.
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // Each header decides anew, so keys count only until the next group begins: with group
      // "Thumbnailer Entry", a later "[Other]" turns `inside` off again.
      inside = line == "[" + group + "]";
      continue;
    }
    const auto eq = line.find('=');
    // The split is at the first '=', so a value may hold more of them: "A=b=c" gives key "A" and
    // value "b=c". Spaces are kept, and a repeated key keeps its last value.
    if (inside && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

// Gives each test an empty folder of its own; the process id and the test's name in the path keep
// tests that run at the same time apart.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavro-desktop-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run leaves its folder behind, and process ids come round again, so leftovers go
    // first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The entry is read from the build tree, the MIME package from the source tree.
const fs::path ENTRY = fs::path(TAVRO_BINARY_DIR) / "src/thumbnailer/tavro.thumbnailer";
const fs::path MIME_XML = fs::path(TAVRO_SOURCE_DIR) / "src/thumbnailer/data/tavro-mime.xml";

TEST_F(DesktopTest, ThumbnailerEntryNamesTheProgramAndTheFourRecordTypes) {
  const auto keys = key_file_group(read_file(ENTRY), "Thumbnailer Entry");
  // These three must stop the test: at() below throws on a missing key.
  ASSERT_TRUE(keys.contains("Exec"));
  ASSERT_TRUE(keys.contains("TryExec"));
  ASSERT_TRUE(keys.contains("MimeType"));
  EXPECT_TRUE(fs::path(keys.at("TryExec")).is_absolute());
  EXPECT_EQ(fs::path(keys.at("TryExec")).filename(), "tavro-thumbnailer");
  EXPECT_EQ(keys.at("Exec"), keys.at("TryExec") + " -s %s %i %o");
  // Compared as one string, so the order of the types and the closing semicolon count too.
  EXPECT_EQ(keys.at("MimeType"),
            "application/x-go-sgf;application/x-go-gib;application/x-go-ngf;application/x-go-ugf;");
}

// A file manager expands the Exec line (size, input path, output path) and runs it.
TEST_F(DesktopTest, FileManagerInvocationWritesTheThumbnail) {
  const auto keys = key_file_group(read_file(ENTRY), "Thumbnailer Entry");
  std::vector<std::string> argv;
  std::istringstream words(keys.at("Exec"));
  // Splits at white space only, with no quoting: "/x/prog -s %s %i %o" becomes five words.
  for (std::string word; words >> word;) argv.push_back(word);
  ASSERT_GE(argv.size(), 2u);
  // The entry names the installed program; run the one just built.
  argv.front() = TAVRO_THUMBNAILER_EXE;
  const fs::path input = dir_ / "file-to-thumbnail.sgf";
  const fs::path output = dir_ / "thumbnail.png";
  // The stream is a temporary, closed at the end of this statement, so the record is on disk
  // before the program runs.
  std::ofstream(input) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp])";
  // Only a word that is wholly a placeholder is replaced. The paths go in after the split, so a
  // space in the folder's name cannot break an argument in two.
  for (auto& word : argv) {
    if (word == "%s") word = "128";
    if (word == "%i") word = input.string();
    if (word == "%o") word = output.string();
  }
  const std::vector<std::string> args(argv.begin() + 1, argv.end());
  const auto r = run_program(argv.front(), args);
  ASSERT_EQ(r.exit_status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string png = read_file(output);
  // Makes the reads up to index 23 below valid.
  ASSERT_GT(png.size(), 24u);
  // Byte 0 of the PNG signature is not a letter; the name follows it.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width and height in the header: 128 × 128.
  EXPECT_EQ(static_cast<unsigned char>(png[19]), 128);
  // Width fills bytes 16 to 19 and height 20 to 23, high byte first, so 128 shows in the last byte
  // of each. The cast matters where char is signed: 0x80 would read as -128.
  EXPECT_EQ(static_cast<unsigned char>(png[23]), 128);
}

TEST_F(DesktopTest, MimePackageDefinesTheTypesTheSystemLacks) {
  const auto tool = fs::path("/usr/bin/update-mime-database");
  if (!fs::exists(tool)) GTEST_SKIP() << "shared-mime-info is not installed";
  // The tool reads the packages folder below the one it is given and writes its results beside it.
  fs::create_directories(dir_ / "mime/packages");
  fs::copy_file(MIME_XML, dir_ / "mime/packages/tavro.xml");
  const auto r = run_program(tool.string(), {(dir_ / "mime").string()});
  ASSERT_EQ(r.exit_status, 0) << r.err;
  // A malformed package is reported on standard error only, with exit status 0.
  EXPECT_EQ(r.err.find("Error"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Warning"), std::string::npos) << r.err;
  const std::string globs = read_file(dir_ / "mime/globs2");
  // A globs2 line starts with a weight, as in "50:application/x-go-gib:*.gib"; searching for the
  // rest leaves the weight open.
  for (const char* line : {"application/x-go-gib:*.gib", "application/x-go-ngf:*.ngf",
                           "application/x-go-ugf:*.ugf", "application/x-go-ugf:*.ugi"}) {
    EXPECT_NE(globs.find(line), std::string::npos) << line << "\n" << globs;
  }
  const std::string types = read_file(dir_ / "mime/types");
  // The database here is built from this package alone, so a type found in it was defined by the
  // package.
  EXPECT_EQ(types.find("application/x-go-sgf"), std::string::npos)
      << "SGF is the system's own type";
  const std::string magic = read_file(dir_ / "mime/magic");
  // The number in a magic section's header is its priority, so this pins the priority as well as
  // the type.
  EXPECT_NE(magic.find("[50:application/x-go-gib]"), std::string::npos);
  EXPECT_NE(magic.find("\\HS"), std::string::npos);
  EXPECT_NE(magic.find("[Header]"), std::string::npos);
  // The system's database already knows SGF records.
  if (fs::exists("/usr/share/mime/types")) {
    EXPECT_NE(read_file("/usr/share/mime/types").find("application/x-go-sgf"), std::string::npos);
  }
}

TEST_F(DesktopTest, InstallStepPutsEachFileInPlace) {
  const fs::path prefix = dir_ / "prefix";
  // The prefix lies in the test's folder, so the install leaves the system's folders alone and
  // TearDown removes it.
  const auto r = run_program(
      TAVRO_CMAKE_COMMAND,
      {"--install", TAVRO_BINARY_DIR, "--component", "thumbnailer", "--prefix", prefix.string()},
      120);
  ASSERT_EQ(r.exit_status, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(prefix / "bin/tavro-thumbnailer"));
  EXPECT_TRUE(fs::exists(prefix / "share/thumbnailers/tavro.thumbnailer"));
  EXPECT_TRUE(fs::exists(prefix / "share/mime/packages/tavro.xml"));
  const auto perms = fs::status(prefix / "bin/tavro-thumbnailer").permissions();
  EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
  if (fs::exists("/usr/bin/update-mime-database")) {
    // The database is rebuilt so that the new types take effect.
    EXPECT_NE(read_file(prefix / "share/mime/globs2").find("application/x-go-gib:*.gib"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace tavro::thumbnailer
