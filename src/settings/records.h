#pragma once
// settings/records.h: the small JSON documents besides the settings file: the live-games snapshot
// handed to the screensaver, the training-contribution account, and the coach service's answers.
// Each is read from JSON text as an object (fields by name, unknown ones skipped, a repeated field
// refused) or as an array of every field in declaration order; a refused record gives no partial
// result. The error texts follow one style: "invalid type: {found}, expected {what}", "missing
// field `x`", "duplicate field `x`", "invalid length {n}, expected {what}".
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::settings {

struct FeedGame {
  std::string id;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::string stones;
  std::optional<std::array<std::uint8_t, 2>> last;
  std::string label;
  std::optional<double> winrate;
  bool ended = false;
  std::optional<std::string> result;

  bool operator==(const FeedGame&) const = default;
};

struct Snapshot {
  std::string status;
  std::optional<std::string> message;
  std::vector<FeedGame> games;

  bool operator==(const Snapshot&) const = default;
};

// The training-contribution account as the record holds it. The account file itself keeps only
// the name; the password lives in the keyring (settings/account.h).
struct Account {
  std::string name;
  std::string password;

  bool operator==(const Account&) const = default;
};

struct Reply {
  std::string advice;
  std::string model;
  std::optional<std::string> sheet;

  bool operator==(const Reply&) const = default;
};

struct ErrorDetail {
  std::string message;

  bool operator==(const ErrorDetail&) const = default;
};

struct ErrorBody {
  ErrorDetail error;

  bool operator==(const ErrorBody&) const = default;
};

struct RecordError {
  std::string message;  // the reader's text
  std::string path;     // where in the document, such as "games[0].width"; empty at the top

  std::string text() const { return path.empty() ? message : message + " at " + path; }
  bool operator==(const RecordError&) const = default;
};

std::expected<FeedGame, RecordError> read_feed_game(std::string_view json);
std::expected<Snapshot, RecordError> read_snapshot(std::string_view json);
std::expected<Account, RecordError> read_account(std::string_view json);
std::expected<Reply, RecordError> read_reply(std::string_view json);
std::expected<ErrorBody, RecordError> read_error_body(std::string_view json);

// Compact JSON of the snapshot with its fields in declaration order (what the feed serves).
std::string to_json_text(const Snapshot& snapshot);

}  // namespace tavro::settings
