#pragma once
// contribute/lines.h: what one output line of the engine's contribute mode means.
//
// The engine prints human-readable progress lines (most begin with a date and time, then ": ")
// and, because the run's configuration asks for it, one JSON record per self-play move. Every
// line of either stream becomes a `ContributeLine`; classification never fails.
//   auto l = contribute::contribute_line_parse("2024-01-01 10:00:00+0000: Testing loaded net");
//   std::get<line::Stage>(l).stage == ContributeStage::TestingModel
//
// The patterns are fixed English substrings of the engine's own messages.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "engine/json_reader.h"
#include "engine/protocol.h"
#include "engine/query.h"

namespace tavro::contribute {

enum class ContributeStage : std::uint8_t { Connecting, CheckingGpu, TestingModel, Stopping };
std::string_view to_string(ContributeStage s);  // "Connecting", ...

// Why the engine refuses to work.
namespace refusal {
struct Unsupported {  // this build cannot contribute
  bool operator==(const Unsupported&) const = default;
};
struct Email {  // the training server has not verified the account's email address
  bool operator==(const Email&) const = default;
};
struct Login {  // the training server refused the name or password
  bool operator==(const Login&) const = default;
};
struct Server {
  std::uint16_t status = 0;
  std::string detail;  // English, from the server
  bool operator==(const Server&) const = default;
};
struct Other {
  std::string message;  // the engine's own English message
  bool operator==(const Other&) const = default;
};
}  // namespace refusal
using Refusal = std::variant<refusal::Unsupported, refusal::Email, refusal::Login, refusal::Server,
                             refusal::Other>;
std::string to_string(const Refusal& r);  // for logs: "Login", "Server(500: detail)", ...

// One self-play move as the engine reports it (keys as the engine writes them).
struct SelfplayMove {
  std::string game_id;       // gameId
  std::string black_player;  // blackPlayer
  std::string white_player;  // whitePlayer
  std::uint8_t board_x_size = 0;
  std::uint8_t board_y_size = 0;
  engine::SelfplayRules rules;
  std::vector<engine::Stone> initial_stones;
  std::string initial_player;
  std::uint32_t initial_turn_number = 0;
  std::vector<engine::Stone> moves;
  std::uint32_t turn_number = 0;
  engine::Stone move;
  engine::RootInfo root_info;
  std::vector<engine::MoveInfo> move_infos;
  std::optional<std::vector<float>> ownership;
  std::optional<std::vector<float>> policy;
  bool operator==(const SelfplayMove&) const = default;
};

namespace line {
struct Selfplay {
  SelfplayMove move;
  bool operator==(const Selfplay&) const = default;
};
struct GameStarted {
  bool rating = false;
  bool operator==(const GameStarted&) const = default;
};
struct GameFinished {
  std::string id;    // the record file's stem
  std::string path;  // the record's path as the engine printed it
  bool rating = false;
  bool operator==(const GameFinished&) const = default;
};
struct Download {
  std::string model;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  bool operator==(const Download&) const = default;
};
struct Stage {
  ContributeStage stage = ContributeStage::Connecting;
  bool operator==(const Stage&) const = default;
};
struct Rate {
  double per_second = 0;  // neural-net evaluations a second
  bool operator==(const Rate&) const = default;
};
struct Refused {
  Refusal refusal;
  bool operator==(const Refused&) const = default;
};
struct Unrecognised {
  bool operator==(const Unrecognised&) const = default;
};
}  // namespace line
using ContributeLine =
    std::variant<line::Selfplay, line::GameStarted, line::GameFinished, line::Download, line::Stage,
                 line::Rate, line::Refused, line::Unrecognised>;
std::string_view kind_name(const ContributeLine& l);  // "Selfplay", "GameStarted", ...

// The classifier. The line comes without its line end; trailing white space is ignored.
ContributeLine contribute_line_parse(std::string_view line);

// A whole text as one self-play record: strict (repeated keys, out-of-range or fractional
// integers, wrong types refuse); unknown keys are skipped; only white space may follow.
std::expected<SelfplayMove, engine::JsonReadError> parse_selfplay_line(std::string_view text);

// The message of a progress line: the text after the first ": " when the line begins with a digit.
std::optional<std::string_view> strip_timestamp(std::string_view line);
// A model's name from a path or address: the last "/" component without ".bin.gz" or ".txt.gz".
std::optional<std::string> model_name(std::string_view text);
// The text cut at the first occurrence of `separator`.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator);
// Unicode white space removed from both ends.
using ::tavro::base::text::trim_unicode;

// Where a finished game's record is, from the path the engine printed: a relative path is taken
// inside the contribute folder; the result is accepted only when it names a regular file inside
// that folder (links resolved). None otherwise.
std::optional<std::filesystem::path> record_inside(const std::filesystem::path& printed,
                                                   const std::filesystem::path& contribute_dir);

// The result (the root's RE, trimmed) of a finished game's record, or none for any problem: the
// file is missing, unreadable, larger than 16 MiB, not UTF-8, not a record, or has no result.
std::optional<std::string> read_result(const std::filesystem::path& path);

}  // namespace tavro::contribute
