// The small JSON records and the account file with its keyring.

#include "settings/records.h"

#include <gtest/gtest.h>

#include "settings/account.h"
#include "test_support.h"

namespace tavro::settings {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

// An object-form game that is spliced into the snapshot text below. Its three stones characters do
// not fill a 19 by 19 board, and the reader accepts that.
constexpr const char* GAME =
    R"({"id": "g1", "width": 19, "height": 19, "stones": "..x", "last": [3, 4], "label": "A vs B", "winrate": 0.5, "ended": false, "result": null})";

TEST(SmallRecords, SnapshotReadsAndRefusesAsAWhole) {
  auto empty = read_snapshot(R"({"status": "ok", "games": []})");
  ASSERT_TRUE(empty) << empty.error().text();
  EXPECT_EQ(empty->status, "ok");
  EXPECT_FALSE(empty->message);
  EXPECT_TRUE(empty->games.empty());

  // The two games use both accepted forms. The second is a plain array whose nine values are
  // matched by position: id, width, height, stones, last, label, winrate, ended and result.
  auto full = read_snapshot(std::string(R"({"status": "ok", "message": "hi", "games": [)") + GAME +
                            R"(, ["g2", 9, 9, "", null, "L", null, true, "B+R"]]})");
  ASSERT_TRUE(full) << full.error().text();
  ASSERT_EQ(full->games.size(), 2U);
  EXPECT_EQ(full->games[0].last, (std::array<std::uint8_t, 2>{3, 4}));
  EXPECT_EQ(full->games[1].result, "B+R");
  EXPECT_FALSE(full->games[1].last);

  // Writing and reading again must give an equal record, including the optional fields that are
  // empty.
  EXPECT_EQ(read_snapshot(to_json_text(*full)).value(), *full) << "the feed's text reads back";

  // The message may be missing, as the first snapshot shows, but the status may not.
  const auto no_status = read_snapshot(R"({"games": []})");
  ASSERT_FALSE(no_status);
  EXPECT_EQ(no_status.error().message, "missing field `status`");
}

TEST(SmallRecords, ErrorTexts) {
  // The message is what the reader really said and expected is the wanted text, or "read" where
  // the input must be accepted.
  struct Case {
    const char* name;
    std::string message;
    std::string expected;
  };
  // This helper and the two after it reduce a result to one string, so accepted and refused inputs
  // fit in the same table.
  auto feed = [](const std::string& json) {
    auto r = read_snapshot(json);
    return r ? std::string("read") : r.error().message;
  };
  auto game = [](const std::string& json) {
    auto r = read_feed_game(json);
    return r ? std::string("read") : r.error().message;
  };
  auto account = [](const std::string& json) {
    auto r = read_account(json);
    return r ? std::string("read") : r.error().message;
  };
  // The cases mark where the readers are strict. 300 is refused because a u8 ends at 255. A null
  // and an absent last mean the same, while a one-element last is an error. A repeated known field
  // is refused, but a repeated unknown one passes because unknown fields are skipped. Array forms
  // must have the exact length, and too few and too many elements give differently worded errors.
  const Case cases[] = {
      {"width_300",
       feed(
           R"({"status": "s", "games": [{"id": "g", "width": 300, "height": 1, "stones": "", "label": "", "ended": true}]})"),
       "invalid value: integer `300`, expected u8"},
      {"last_null",
       game(
           R"({"id": "g", "width": 1, "height": 1, "stones": "", "last": null, "label": "", "ended": true})"),
       "read"},
      {"last_absent",
       game(
           R"({"id": "g", "width": 1, "height": 1, "stones": "", "label": "", "ended": true, "extra": {"x": 1}})"),
       "read"},
      {"last_short",
       game(
           R"({"id": "g", "width": 1, "height": 1, "stones": "", "last": [1], "label": "", "ended": true})"),
       "invalid length 1, expected an array of length 2"},
      {"game_short_array", game(R"(["g", 1, 1, "", null, "", null, true])"),
       "invalid length 8, expected struct FeedGame with 9 elements"},
      {"game_as_string", game(R"("g")"), "invalid type: string \"g\", expected struct FeedGame"},
      {"duplicate_name", account(R"({"name": "a", "name": "b", "password": "p"})"),
       "duplicate field `name`"},
      {"duplicate_unknown_field", account(R"({"x": 1, "x": 2, "name": "a", "password": "p"})"),
       "read"},
      {"account_array", account(R"(["ann", "secret"])"), "read"},
      {"account_one_element", account(R"(["ann"])"),
       "invalid length 1, expected struct Account with 2 elements"},
      {"account_null_password", account(R"({"name": "a", "password": null})"),
       "invalid type: null, expected a string"},
      {"account_long_array", account(R"(["a", "b", "c"])"),
       "invalid length 3, expected fewer elements in array"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.message, c.expected) << c.name;
  }
  // Comparing an expected with a plain value is true just when it holds that value, so a read
  // error would fail here as well.
  const auto pair = read_account(R"(["ann", "secret"])");
  EXPECT_EQ(pair, (Account{"ann", "secret"}));
}

TEST(SmallRecords, CoachAnswers) {
  EXPECT_EQ(read_reply(R"({"advice": "tenuki", "model": "m"})").value(),
            (Reply{"tenuki", "m", std::nullopt}));
  // A null sheet reads the same as the absent one above.
  EXPECT_EQ(read_reply(R"({"advice": "a", "model": "m", "sheet": null})").value(),
            (Reply{"a", "m", std::nullopt}));
  EXPECT_EQ(read_reply(R"(["a", "m", "facts"])").value(), (Reply{"a", "m", "facts"}));
  EXPECT_EQ(read_error_body(R"({"error": {"message": "quota"}})").value(),
            (ErrorBody{ErrorDetail{"quota"}}));
  // The array form also works for the nested record, not just at the top level.
  EXPECT_EQ(read_error_body(R"({"error": ["quota"]})").value(), (ErrorBody{ErrorDetail{"quota"}}));
  const auto missing = read_error_body(R"({"error": {}})");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "missing field `message`");
  // The path names the object that lacks the field, not the missing field itself.
  EXPECT_EQ(missing.error().path, "error");
  EXPECT_FALSE(read_reply("{\"advice\": \"a\"} trailing"));
}

// A keyring that does not answer, like a desktop without a Secret Service.
class DeadKeyring final : public SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view, std::string_view,
                                         std::string_view) override {
    return std::unexpected(std::string("no keyring"));
  }
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view,
                                                                std::string_view) override {
    return std::unexpected(std::string("no keyring"));
  }
  std::expected<void, std::string> remove(std::string_view, std::string_view) override {
    return std::unexpected(std::string("no keyring"));
  }
  // Claims to last although the calls fail, so a wrapper cannot tell from this answer that the
  // keyring is dead. It has to learn it from a failing call.
  bool persistent() const override { return true; }
};

// Memory that claims to outlive the run, standing in for the desktop keyring.
class LastingKeyring final : public SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view s, std::string_view a,
                                         std::string_view v) override {
    return memory.store(s, a, v);
  }
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view s,
                                                                std::string_view a) override {
    return memory.lookup(s, a);
  }
  std::expected<void, std::string> remove(std::string_view s, std::string_view a) override {
    return memory.remove(s, a);
  }
  bool persistent() const override { return true; }
  // Public, so a test can look into the primary store directly, past the wrapper that owns it.
  MemorySecretStore memory;
};

TEST(AccountFile, PasswordGoesToTheKeyringNeverToTheFile) {
  TempDir dir;
  LastingKeyring keyring;
  ASSERT_TRUE(save_account(dir.path(), Account{"ann", "s3cret-pw"}, keyring));
  const std::string text = read_file(dir / "account.json");
  EXPECT_EQ(text.find("s3cret-pw"), std::string::npos) << text;
  EXPECT_NE(text.find("\"name\": \"ann\""), std::string::npos) << text;

  const auto loaded = load_account(dir.path(), keyring);
  // There are two levels to unwrap: the outer one fails when the account cannot be read, the inner
  // one is empty when there is no account.
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(*loaded);
  EXPECT_EQ(**loaded, (StoredAccount{"ann", "s3cret-pw"}));

  ASSERT_TRUE(forget_account(dir.path(), keyring));
  EXPECT_FALSE(std::filesystem::exists(dir / "account.json"));
  // After forgetting, the lookup still succeeds and returns an empty value. An absent secret is
  // not an error, and neither is the absent file in the next line.
  EXPECT_EQ(keyring.lookup(TRAINING_SECRET_SERVICE, "ann").value(), std::optional<std::string>());
  EXPECT_EQ(load_account(dir.path(), keyring).value(), std::optional<StoredAccount>());
}

TEST(AccountFile, OldFileWithAPasswordIsMovedToTheKeyring) {
  TempDir dir;
  // The old format kept the password in the file itself.
  write_file(dir / "account.json", R"({"name": "bob", "password": "hunter2"})");
  LastingKeyring keyring;
  const auto loaded = load_account(dir.path(), keyring);
  ASSERT_TRUE(loaded && *loaded);
  EXPECT_EQ((*loaded)->password, "hunter2");
  // Loading has a side effect: once the keyring holds the password, the file is rewritten without
  // it.
  EXPECT_EQ(read_file(dir / "account.json").find("hunter2"), std::string::npos);
  EXPECT_EQ(keyring.lookup(TRAINING_SECRET_SERVICE, "bob").value(),
            std::optional<std::string>("hunter2"));
  // The second load finds no password in the file, so it must come from the keyring, and the
  // caller sees the same account.
  EXPECT_EQ(load_account(dir.path(), keyring).value(),
            std::optional(StoredAccount{"bob", "hunter2"}));
}

TEST(AccountFile, WithoutALastingKeyringTheOldFileIsKeptAndMemoryServesTheRun) {
  TempDir dir;
  write_file(dir / "account.json", R"({"name": "bob", "password": "hunter2"})");
  // The wrapper turns to memory when its primary fails, and memory is gone when the program ends.
  KeyringWithFallback keyring(std::make_unique<DeadKeyring>());
  const auto loaded = load_account(dir.path(), keyring);
  ASSERT_TRUE(loaded && *loaded);
  EXPECT_EQ((*loaded)->password, "hunter2");
  // The wrapper now answers false although its primary still claims to last. This is why the
  // password must stay in the file: removing it would leave the sole copy in memory.
  EXPECT_FALSE(keyring.persistent());
  EXPECT_NE(read_file(dir / "account.json").find("hunter2"), std::string::npos)
      << "the password would be lost with the run";

  // A new account is treated differently from an old file: its password is not written to disk
  // even without a lasting keyring. The same keyring object can still supply it from memory. The
  // folder does not exist yet, so saving has to create it.
  ASSERT_TRUE(save_account(dir / "other", Account{"cy", "pw"}, keyring));
  EXPECT_EQ(read_file(dir / "other" / "account.json").find("\"pw\""), std::string::npos);
  EXPECT_EQ(load_account(dir / "other", keyring).value(), std::optional(StoredAccount{"cy", "pw"}));
}

TEST(AccountFile, RefusedPasswordValueStaysOutOfTheError) {
  TempDir dir;
  // A number where a string belongs. The readers normally quote a refused value, as in "integer
  // `300`", which would put the password into an error text that may be shown or logged.
  write_file(dir / "account.json", R"({"name": "bob", "password": 987654})");
  MemorySecretStore keyring;
  const auto loaded = load_account(dir.path(), keyring);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind, AccountError::Kind::Malformed);
  EXPECT_EQ(loaded.error().text.find("987654"), std::string::npos) << loaded.error().text;
}

TEST(Keyring, FallbackUsesThePrimaryWhileItAnswers) {
  auto lasting = std::make_unique<LastingKeyring>();
  // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object at the
  // same address, so the pointer stays usable while the wrapper keeps its primary.
  auto* primary = lasting.get();
  KeyringWithFallback keyring(std::move(lasting));
  ASSERT_TRUE(keyring.store("svc", "acct", "pw"));
  EXPECT_TRUE(keyring.persistent());
  // Looks in the primary itself, because a lookup through the wrapper would also succeed if the
  // password had gone to memory.
  EXPECT_EQ(primary->memory.lookup("svc", "acct").value(), std::optional<std::string>("pw"));
  EXPECT_EQ(keyring.lookup("svc", "acct").value(), std::optional<std::string>("pw"));
  ASSERT_TRUE(keyring.remove("svc", "acct"));
  EXPECT_EQ(keyring.lookup("svc", "acct").value(), std::optional<std::string>());
}

}  // namespace
}  // namespace tavro::settings
