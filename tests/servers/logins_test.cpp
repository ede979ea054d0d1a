/*
 * Checks where logins are kept and what happens when a store refuses, hangs or forgets. Small fake
 * stores play these cases for ChosenLoginStore, which settles on the given store or on memory when
 * it is first used. The keyring tests start a helper program through the shell, because only
 * another process can show that a login outlives the one that saved it. The AccountFile tests
 * follow an account held in two places, the name in account.json and the password in the store.
 */
#include "servers/logins.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "fakes.h"
#include "support/files.h"

namespace tavro::servers {
namespace {

namespace fs = std::filesystem;

class FailingStore final : public LoginStore {
 public:
  Result<std::optional<std::string>> get(std::string_view) override {
    return fail(error::Keychain{"locked"});
  }
  Result<void> set(std::string_view, std::string_view) override {
    return fail(error::Keychain{"locked"});
  }
  Result<void> remove(std::string_view) override { return fail(error::Keychain{"locked"}); }
  // Claims to be persistent, so a false answer from ChosenLoginStore proves that it turned to
  // memory.
  bool persistent() const override { return true; }
};

// Answers only once the test lets it, like a credential store that hangs on the bus.
class HangingStore final : public LoginStore {
 public:
  Result<std::optional<std::string>> get(std::string_view) override {
    std::unique_lock lock(m_);
    // The condition is checked before waiting, so a call made after open() returns at once.
    changed_.wait(lock, [&] { return open_; });
    return std::optional<std::string>{};
  }
  Result<void> set(std::string_view, std::string_view) override { return {}; }
  Result<void> remove(std::string_view) override { return {}; }
  bool persistent() const override { return true; }
  void open() {
    {
      // The flag changes under the lock; otherwise a reader between its check and its wait could
      // miss the wake-up and sleep on.
      std::lock_guard lock(m_);
      open_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable changed_;
  bool open_ = false;
};

// Passes everything to a MemoryStore and changes only the answer of persistent(), on which the
// store choice and the move of a plaintext password depend.
class PersistentMemory final : public LoginStore {
 public:
  Result<std::optional<std::string>> get(std::string_view k) override { return inner.get(k); }
  Result<void> set(std::string_view k, std::string_view v) override { return inner.set(k, v); }
  Result<void> remove(std::string_view k) override { return inner.remove(k); }
  bool persistent() const override { return true; }
  MemoryStore inner;
};

TEST(KgsLogin, SplitsAtTheFirstLineFeed) {
  MemoryStore store;
  EXPECT_EQ(*secrets::kgs_login(store), std::nullopt);
  // The entry is anna, a line feed, then the password. Names cannot hold a line feed, so splitting
  // at the first one leaves those in the password intact.
  ASSERT_TRUE(secrets::store_kgs_login(store, "anna", "pa\nss"));
  EXPECT_EQ(*secrets::kgs_login(store), (secrets::KgsLogin{"anna", "pa\nss"}));
  // An empty password still leaves the separator behind, which tells it apart from the damaged
  // entry tested next.
  ASSERT_TRUE(secrets::store_kgs_login(store, "anna", ""));
  EXPECT_EQ(*secrets::kgs_login(store), (secrets::KgsLogin{"anna", ""}));
  ASSERT_TRUE(store.set(KGS_LOGIN_KEY, "anna"));
  EXPECT_EQ(secrets::kgs_login(store).error(),
            Error(error::Malformed{"stored KGS login has no separator"}));
  for (const char* bad : {"", "an na", "anna!", "\xC3\xA4"}) {
    EXPECT_EQ(secrets::store_kgs_login(store, bad, "x").error(),
              Error(error::Malformed{"KGS name is not [A-Za-z0-9]+"}));
  }
  EXPECT_EQ(*store.get(KGS_LOGIN_KEY), "anna") << "a refused login stores nothing";
  ASSERT_TRUE(store.remove(KGS_LOGIN_KEY));
  ASSERT_TRUE(store.remove(KGS_LOGIN_KEY)) << "an absent entry is no error";
}

// The stores that answer are given a limit no busy machine reaches: the choice is made at their
// answer, however late the probe's thread runs. The silent one answers only after the choice.
TEST(LoginStoreChoice, FailingOrSilentStoreFallsBackToMemory) {
  constexpr auto NEVER_REACHED = std::chrono::hours(1);
  ChosenLoginStore failing(std::make_shared<FailingStore>(), NEVER_REACHED);
  EXPECT_FALSE(failing.persistent());
  // The failing store refuses every write, so this success shows that calls go to memory after the
  // choice.
  ASSERT_TRUE(failing.set("k", "v"));
  EXPECT_EQ(*failing.get("k"), "v");

  auto silent = std::make_shared<HangingStore>();
  ChosenLoginStore hanging(silent, std::chrono::milliseconds(100));
  // Asked on another thread, so that a choice which never returns can be noticed here.
  auto chosen = std::async(std::launch::async, [&] { return hanging.persistent(); });
  // The bound only ends a choice that waits for the store's answer.
  const bool returned = chosen.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  // Not an ASSERT: leaving early would skip open(), and the destructor of a future from std::async
  // waits for its thread, so the test would hang.
  EXPECT_TRUE(returned) << "the choice waited for a store that does not answer";
  silent->open();
  EXPECT_FALSE(chosen.get());

  ChosenLoginStore working(std::make_shared<PersistentMemory>(), NEVER_REACHED);
  EXPECT_TRUE(working.persistent()) << "no probe entry is the usual case";
}

// Returns what the command printed, or an empty string if it could not be started. The exit status
// is dropped, so callers judge by the text alone. Lines longer than the buffer arrive in pieces
// and are joined again.
std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), pipe) != nullptr) out += buf.data();
  pclose(pipe);
  return out;
}

const char* HELPER = TAVRO_BINARY_DIR "/tests/servers/tavro_servers_keyring_helper";

TEST(CredentialStore, LoginSurvivesIntoASecondProcess) {
  if (run("command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null "
          "&& echo yes") != "yes\n")
    GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
  // In the command below the order of redirections matters: descriptor 3 is tied to the pipe
  // first, and only then is standard output sent away.
  std::string helper = HELPER;
  // The helpers answer on descriptor 3; the session's own output (a keyring daemon the bus starts
  // prints where it can be reached) goes nowhere.
  std::string script =
      "dbus-run-session -- sh -c 'echo secret | gnome-keyring-daemon --unlock --components=secrets "
      ">/dev/null 2>&1; " +
      helper + " kind >&3; " + helper + " set anna \"p w\" >&3 && " + helper +
      " get >&3' 3>&1 >/dev/null 2>/dev/null";
  std::string out = run(script);
  // rfind at position 0 tests the prefix. A helper that answers memory means no usable keyring,
  // which skips the test; past this point a wrong answer is a failure.
  if (out.rfind("keyring\n", 0) != 0) GTEST_SKIP() << "the keyring could not start here: " << out;
  // One line from each of three processes: kind, set and get. The last runs only if set succeeded.
  EXPECT_EQ(out, "keyring\nstored\nanna|p w\n");
}

TEST(CredentialStore, NoBusChoosesMemoryWithoutHanging) {
  auto start = std::chrono::steady_clock::now();
  // The bus address names a socket that does not exist, so connecting has to fail.
  std::string out =
      run(std::string("env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ") + HELPER +
          " kind 2>/dev/null");
  EXPECT_EQ(out, "memory\n");
  // The helper gives its store 5 seconds, so 8 leaves room even for a choice made by timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// The caller's secret store, kept in memory and counted.
class CountingSecrets final : public base::keyring::SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override {
    kept[std::string(service) + "/" + std::string(account)] = secret;
    return {};
  }
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view service,
                                                                std::string_view account) override {
    ++lookups;
    auto it = kept.find(std::string(service) + "/" + std::string(account));
    // A missing entry is a success without a value, not an error; an error would make the store
    // look broken.
    if (it == kept.end()) return std::optional<std::string>{};
    return it->second;
  }
  std::expected<void, std::string> remove(std::string_view, std::string_view) override {
    return {};
  }
  bool persistent() const override { return true; }
  std::map<std::string, std::string> kept;
  int lookups = 0;
};

TEST(CredentialStore, TheProgramsStoreKeepsLoginsInTheCallersSecretStore) {
  auto secrets = std::make_shared<CountingSecrets>();
  auto store = make_login_store(secrets);
  EXPECT_EQ(secrets->lookups, 0) << "nothing is probed before the first use";
  ASSERT_TRUE(secrets::store_kgs_login(*store, "anna", "p w"));
  EXPECT_TRUE(store->persistent());
  // Name and password travel as one secret, joined by the line feed that kgs_login splits at.
  EXPECT_EQ(secrets->kept.at("tavro/kgs:login"), "anna\np w");
  auto back = secrets::kgs_login(*store);
  // The first check is for a read that worked, the second for a login that was there.
  ASSERT_TRUE(back && *back);
  EXPECT_EQ((*back)->name, "anna");
}

// The directory name holds the process id and the test name, so parallel runs do not meet.
// Leftovers are removed first, and the directory is not created, so a test can also start without
// one.
class AccountFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tavro-account-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string file_text() { return tavro::testing::read_file(dir / "account.json"); }
  unsigned mode() {
    // Zeroed first, so a missing file gives mode 0, which cannot pass for 0600.
    struct stat st {};
    ::stat((dir / "account.json").c_str(), &st);
    return st.st_mode & 0777;
  }
  fs::path dir;
};

TEST_F(AccountFile, SaveLoadForget) {
  PersistentMemory store;
  EXPECT_EQ(*training_account::load(store, dir), std::nullopt);
  fs::create_directories(dir);
  { std::ofstream(dir / "account.json") << R"({"name": "old"})"; }
  // Starts readable by everyone, so the 0600 found later shows that save narrows an existing file
  // as well.
  fs::permissions(dir / "account.json", fs::perms(0644));
  EXPECT_EQ(*training_account::load(store, dir), std::nullopt) << "a name without a password";
  ASSERT_TRUE(training_account::save(store, dir, "ann", "pw"));
  EXPECT_EQ(file_text(), R"({"name":"ann"})");
  EXPECT_EQ(mode(), 0600u);
  EXPECT_EQ(*training_account::load(store, dir), (training_account::Account{"ann", "pw"}));
  // Forgetting clears both halves, the file and the stored password.
  ASSERT_TRUE(training_account::forget(store, dir));
  EXPECT_FALSE(fs::exists(dir / "account.json"));
  EXPECT_EQ(*store.get(TRAINING_KEY), std::nullopt);
  ASSERT_TRUE(training_account::forget(store, dir)) << "nothing stored is fine";
}

TEST_F(AccountFile, PlaintextPasswordMovesIntoTheStore) {
  PersistentMemory store;
  fs::create_directories(dir);
  { std::ofstream(dir / "account.json") << R"({"name": "ann", "password": "clear"})"; }
  // Loading does the move itself: it returns the full account, puts the password in the store and
  // rewrites the file with the name alone.
  EXPECT_EQ(*training_account::load(store, dir), (training_account::Account{"ann", "clear"}));
  EXPECT_EQ(file_text(), R"({"name":"ann"})");
  EXPECT_EQ(mode(), 0600u);
  EXPECT_EQ(*store.get(TRAINING_KEY), "clear");

  // With nothing that outlives the run the password would be lost: the file is left alone.
  MemoryStore memory;
  { std::ofstream(dir / "account.json") << R"({"name": "ann", "password": "clear"})"; }
  EXPECT_EQ(*training_account::load(memory, dir), (training_account::Account{"ann", "clear"}));
  EXPECT_NE(file_text().find("clear"), std::string::npos);
}

TEST_F(AccountFile, Refusals) {
  fs::create_directories(dir);
  { std::ofstream(dir / "account.json") << R"({"name": 5})"; }
  PersistentMemory store;
  auto r = training_account::load(store, dir);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, training_account::AccountError::Kind::InvalidData);
  FailingStore failing;
  // A refused password must not change the file, or it would hold a new name with no password to
  // go with it.
  EXPECT_EQ(training_account::save(failing, dir, "a", "b").error().kind,
            training_account::AccountError::Kind::Store);
  EXPECT_NE(file_text().find("5"), std::string::npos) << "the file is left alone";
}

}  // namespace
}  // namespace tavro::servers
