#include "contribute/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "contribute/account_file.h"
#include "settings/keyring.h"
#include "support/files.h"

namespace tavro::contribute {
namespace {

namespace fs = std::filesystem;
using tavro::testing::read_file;

// lstat reports on a link itself, not on its target. The mask drops the file type bits, so the
// result compares directly with a mode such as 0600.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 07777;
}

class ContributeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    data_ = fs::temp_directory_path() /
            ("tavro-cfg-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended early may have left under the same name.
    fs::remove_all(data_);
    fs::create_directories(data_);
    tools_.contribute_paths =
        [this](const fs::path& data,
               const fs::path& cfg) -> std::expected<engine::LaunchSpec, PathsError> {
      ++paths_calls_;
      // Read at each call, not when the lambda is made, so a test can switch the engine off and on
      // between two calls of prepare_run.
      if (no_katago_) return std::unexpected(paths_error::NoKatago{});
      return engine::LaunchSpec{
          "/bin/katago",
          {"contribute", "-config", cfg.string(), "-base-dir", (data / "contribute").string()},
          {}};
    };
    tools_.contribute_dirs = prune_run_files;
  }
  void TearDown() override { fs::remove_all(data_); }
  fs::path folder() const { return data_ / "contribute"; }
  void account_file(const std::string& json) {
    fs::create_directories(folder());
    // The text is written as given, so a test can plant broken JSON. The temporary stream closes
    // at the end of the statement, so the content is on file before the code under test reads it,
    // and a second call replaces the first content.
    std::ofstream(folder() / "account.json") << json;
  }

  fs::path data_;
  RunTools tools_;
  int paths_calls_ = 0;
  bool no_katago_ = false;
  settings::MemorySecretStore secrets_;
};

TEST_F(ContributeFolder, GoldenFileWithQuotesAndBackslashes) {
  // Quotes and backslashes each gain a backslash in the file, while the two bytes of the accented
  // letter go through unchanged.
  ContributeCfg cfg{"https://train.example/", "ann \"the\" \\user", "p\"w\\d",
                    "/data/k\xC3\xA4tago-home", 0};
  // Neither folder exists yet, so the writer has to create both.
  const auto path = data_ / "deep" / "er" / "contribute.cfg";
  ASSERT_TRUE(write_contribute_cfg(path, cfg));
  EXPECT_EQ(read_file(path),
            "# Written by tavro for each run of katago contribute.\n"
            "serverUrl = \"https://train.example/\"\n"
            "username = \"ann \\\"the\\\" \\\\user\"\n"
            "password = \"p\\\"w\\\\d\"\n"
            "maxSimultaneousGames = 0\n"
            "logGamesAsJson = true\n"
            "homeDataDir = \"/data/k\xC3\xA4tago-home\"\n");
  EXPECT_EQ(mode_of(path), 0600u);
}

TEST_F(ContributeFolder, ReplacesAWiderFileWithAnOwnerOnlyOne) {
  const auto path = data_ / "contribute.cfg";
  // The mode given when a file is created has no effect on one that exists, so this 0644 file
  // shows whether the writer really narrows it.
  std::ofstream(path) << "old";
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(write_contribute_cfg(path, {"u", "n", "p", "/h", 4}));
  EXPECT_EQ(mode_of(path), 0600u);
  EXPECT_NE(read_file(path).find("maxSimultaneousGames = 4\n"), std::string::npos);
}

// Each value takes one line of the config, so a line feed or carriage return inside it would break
// that line. The value is refused, not altered, and the message names the field.
TEST_F(ContributeFolder, RefusedValuesNameTheirFieldAndWriteNothing) {
  struct Case {
    ContributeCfg cfg;
    std::string message;
  };
  const Case cases[] = {
      {{"u", "a\nb", "p", "/h", 1}, "username cannot be written to a KataGo config"},
      {{"u\r", "a", "p", "/h", 1}, "serverUrl cannot be written to a KataGo config"},
      {{"u", "a", "p\n", "/h", 1}, "password cannot be written to a KataGo config"},
      {{"u", "a", "p", "/h\n", 1}, "homeDataDir cannot be written to a KataGo config"},
      {{"u", "", "p", "/h", 1}, "username cannot be empty in a KataGo config"},
      {{"u", "a", "", "/h", 1}, "password cannot be empty in a KataGo config"},
      {{"u", "a", "p", "/h\xFF", 1}, "the data folder's path is not valid UTF-8"},
  };
  const auto path = data_ / "contribute.cfg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto r = write_contribute_cfg(path, c.cfg);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, c.message);
    EXPECT_EQ(r.error().code, std::errc::invalid_argument);
    // Every refusal has to come before the file is created.
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(ContributeFolder, PasswordFromKeyringOrAccountFile) {
  struct Case {
    std::string name;
    std::optional<std::string> file;  // the account file, none for no file
    std::optional<std::string> store;
    std::optional<std::string> written;  // the password written, none for NoLogin
  };
  // The name comes from the account file, so without that file, or with an empty name, a stored
  // password is of no use and the result is NoLogin. An empty stored password counts as none: the
  // file's password is then used, if it has one.
  const Case cases[] = {
      {"no file", std::nullopt, "secret", std::nullopt},
      {"store only", R"({"name":"ann"})", "secret", "secret"},
      {"store wins over file", R"({"name":"ann","password":"old"})", "secret", "secret"},
      {"file when store empty", R"({"name":"ann","password":"old"})", "", "old"},
      {"file when store has none", R"({"name":"ann","password":"old"})", std::nullopt, "old"},
      {"neither", R"({"name":"ann"})", std::nullopt, std::nullopt},
      {"empty stored, none in file", R"({"name":"ann"})", "", std::nullopt},
      {"empty name", R"({"name":""})", "secret", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder());
    // A new store for each row, together with the removed folder, keeps one row's password from
    // satisfying the next.
    settings::MemorySecretStore store;
    if (c.file) account_file(*c.file);
    if (c.store) {
      ASSERT_TRUE(store.store(TRAINING_PASSWORD_KEY, "ann", *c.store));
    }
    auto r = prepare_run(data_, tools_, 8, store);
    if (!c.written) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), StartError(start_error::NoLogin{}));
      EXPECT_FALSE(fs::exists(folder() / "contribute.cfg"));
      continue;
    }
    ASSERT_TRUE(r) << to_string(r.error());
    EXPECT_EQ(r->config_path, folder() / "contribute.cfg");
    // The closing quote and line end are part of the search, so a longer password that merely
    // begins the same does not match.
    EXPECT_NE(read_file(r->config_path).find("password = \"" + *c.written + "\"\n"),
              std::string::npos);
    EXPECT_NE(read_file(r->config_path)
                  .find("homeDataDir = \"" + (data_ / "katago-home").string() + "\"\n"),
              std::string::npos);
    EXPECT_EQ(mode_of(folder()), 0700u);
  }
}

TEST_F(ContributeFolder, StartErrors) {
  account_file("{not json");
  auto bad = prepare_run(data_, tools_, 1, secrets_);
  ASSERT_FALSE(bad);
  EXPECT_TRUE(std::holds_alternative<start_error::Io>(bad.error()));
  // The message must not quote the file, since its text may contain a password.
  EXPECT_EQ(std::get<start_error::Io>(bad.error()).message.find("{not"), std::string::npos);

  account_file(R"({"name":"ann","password":"pw"})");
  // Name and password are now in order, so the lookup of the engine is the step that fails.
  no_katago_ = true;
  auto none = prepare_run(data_, tools_, 1, secrets_);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), StartError(start_error::NoEngine{}));
  EXPECT_FALSE(fs::exists(folder() / "contribute.cfg"));

  // In this raw string \n is a JSON escape. Parsing turns it into a real line feed, which the
  // config writer then refuses, and its message arrives inside the Io error.
  account_file(R"({"name":"a\nb","password":"pw"})");
  no_katago_ = false;
  auto lf = prepare_run(data_, tools_, 1, secrets_);
  ASSERT_FALSE(lf);
  EXPECT_EQ(lf.error(),
            StartError(start_error::Io{"username cannot be written to a KataGo config"}));
  EXPECT_FALSE(fs::exists(folder() / "contribute.cfg"));
}

// A keyring that outlives the run takes a legacy password over, and the file loses it.
class LastingStore final : public settings::SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view s, std::string_view a,
                                         std::string_view v) override {
    return mem.store(s, a, v);
  }
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view s,
                                                                std::string_view a) override {
    return mem.lookup(s, a);
  }
  std::expected<void, std::string> remove(std::string_view s, std::string_view a) override {
    return mem.remove(s, a);
  }
  // Secrets are only held in mem, but this answer makes the store pass for one that outlives the
  // process, which is what the move of the password depends on.
  bool persistent() const override { return true; }
  settings::MemorySecretStore mem;
};

TEST_F(ContributeFolder, LegacyPasswordMovesToALastingKeyring) {
  account_file(R"({"name":"ann","password":"old"})");
  LastingStore store;
  ASSERT_TRUE(prepare_run(data_, tools_, 1, store));
  EXPECT_EQ(*store.lookup(TRAINING_PASSWORD_KEY, "ann"), std::optional<std::string>("old"));
  // The file is rewritten with the name alone, and only after that is its mode 0600, as the test
  // created it with the default mode.
  EXPECT_EQ(read_file(folder() / "account.json"), R"({"name":"ann"})");
  EXPECT_EQ(mode_of(folder() / "account.json"), 0600u);

  // With memory only, the file keeps it.
  account_file(R"({"name":"ann","password":"old"})");
  ASSERT_TRUE(prepare_run(data_, tools_, 1, secrets_));
  EXPECT_EQ(read_file(folder() / "account.json"), R"({"name":"ann","password":"old"})");
}

TEST_F(ContributeFolder, AccountFileRoundTrip) {
  ASSERT_TRUE(write_account(folder(), "ann"));
  EXPECT_EQ(mode_of(folder() / "account.json"), 0600u);
  EXPECT_EQ(mode_of(folder()), 0700u);
  auto read = read_account(folder());
  // Two things are checked: the read succeeded, and it found a record. A missing file passes the
  // first and fails the second.
  ASSERT_TRUE(read && *read);
  EXPECT_EQ(**read, (AccountRecord{"ann", std::nullopt}));
  ASSERT_TRUE(remove_account(folder()));
  // Removing an account that is already gone succeeds as well.
  ASSERT_TRUE(remove_account(folder()));
  EXPECT_EQ(*read_account(folder()), std::nullopt);
}

void set_age(const fs::path& p, long seconds_ago, std::chrono::system_clock::time_point now) {
  // Whole seconds only: with now at 100.7, an age of 60 gives the time 40, and the exact age is
  // 60.7. A file right at its limit is therefore kept only if the pruning counts whole seconds
  // too.
  auto t = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() -
           seconds_ago;
  struct timeval tv[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
  ::lutimes(p.c_str(), tv);
}

TEST_F(ContributeFolder, PruningByAgeFollowsNoLinks) {
  // The same moment sets the ages and is given to the pruning, so the time the test itself takes
  // cannot push a file over its limit.
  const auto now = std::chrono::system_clock::now();
  const auto run = folder() / "kata1";
  for (auto sub : {"tdata/deep", "sgfs", "logs"}) fs::create_directories(run / sub);
  struct File {
    fs::path path;
    long age;
    bool stays;
  };
  const auto outside = data_ / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "precious") << "x";
  // Old enough to be pruned anywhere below the run, so it would be lost if the link to its folder
  // were followed.
  set_age(outside / "precious", 10'000'000, now);
  fs::create_directory_symlink(outside, run / "tdata" / "link");
  // Files under tdata stay up to one day: 86,400 seconds is kept and 86,401 goes. Under sgfs and
  // logs the limit is 30 days, 2,592,000 seconds, again with the limit itself kept. A file
  // directly in the top folder stays at any of the ages tried here.
  const File files[] = {
      {run / "tdata" / "day", 86'400, true},
      {run / "tdata" / "day-and-a-second", 86'401, false},
      {run / "tdata" / "deep" / "old", 90'000, false},
      {run / "sgfs" / "week", 7 * 86'400, true},
      {run / "sgfs" / "month", 2'592'001, false},
      {run / "logs" / "month", 2'592'000, true},
      {folder() / "contribute-top-level-old", 9'000'000, true},
  };
  for (const auto& f : files) {
    std::ofstream(f.path) << "x";
    // The age is set after the write, since writing would bring the file's time back to the
    // present.
    set_age(f.path, f.age, now);
  }
  auto pruned = prune_run_files(folder(), now);
  ASSERT_TRUE(pruned);
  EXPECT_EQ(*pruned, 3u);
  for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), f.stays) << f.path;
  EXPECT_TRUE(fs::exists(outside / "precious"));
  EXPECT_TRUE(fs::is_symlink(run / "tdata" / "link"));
  // A folder that does not exist counts as nothing pruned, not as an error.
  EXPECT_EQ(*prune_run_files(data_ / "absent", now), 0u);
}

TEST_F(ContributeFolder, StaleRunFilesGoAtStart) {
  fs::create_directories(folder());
  ::chmod(folder().c_str(), 0755);
  // A config left by an earlier run can still hold a password, so it goes along with the pid file,
  // while the account file stays and the folder is narrowed to 0700.
  std::ofstream(folder() / "contribute.cfg") << "password = \"x\"\n";
  std::ofstream(folder() / "katago.pid") << "123";
  std::ofstream(folder() / "account.json") << R"({"name":"ann"})";
  clean_stale_run_files(folder());
  EXPECT_FALSE(fs::exists(folder() / "contribute.cfg"));
  EXPECT_FALSE(fs::exists(folder() / "katago.pid"));
  EXPECT_TRUE(fs::exists(folder() / "account.json"));
  EXPECT_EQ(mode_of(folder()), 0700u);
}

TEST_F(ContributeFolder, CommandOfARunFromACustomProgram) {
  const auto bin = data_ / "bin";
  fs::create_directories(bin);
  std::ofstream(bin / "katago") << "#!/bin/sh\n";
  // A certificate file beside the program is what adds -cacerts and its path to the arguments.
  std::ofstream(bin / "cacert.pem") << "x";
  auto spec = default_contribute_paths(bin / "katago", data_, folder() / "contribute.cfg");
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->program, bin / "katago");
  EXPECT_EQ(spec->args,
            (std::vector<std::string>{
                "contribute", "-config", (folder() / "contribute.cfg").string(), "-base-dir",
                folder().string(), "-cacerts", (bin / "cacert.pem").string()}));
  // Building the command also creates this folder, the one prepare_run names as homeDataDir.
  EXPECT_TRUE(fs::is_directory(data_ / "katago-home"));
}

}  // namespace
}  // namespace tavro::contribute
