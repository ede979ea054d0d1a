#pragma once
// app/files/record.h: one reader for every record the program opens (file, clipboard, download,
// recovery copy, command line), the reasons a record fails to open and the words for them, the
// warnings gathered into one notice line, and the offer that decides whether an arriving game
// replaces the open one at once.
//   auto bytes = files::read_record_file(path);             // regular files only, capped
//   auto opened = files::read_record(*bytes, "game.sgf");    // OpenedRecord or LoadError
//   if (!opened) notice(files::load_error_text(opened.error(), path));
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/files/document.h"
#include "app/files/source_record.h"
#include "game/game.h"
#include "review/analysis.h"
#include "sgf/import/common.h"
#include "sgf/parser_error.h"
#include "sgf/tree.h"

namespace tavro::app::files {

// The largest record file the program reads whole.
inline constexpr std::uint64_t MAX_RECORD_BYTES = 64ULL << 20;

namespace load_error {
struct NoGames {
  friend bool operator==(const NoGames&, const NoGames&) = default;
};
struct Sgf {  // an unterminated value (with the line it starts on)
  sgf::SgfError error;
  std::size_t line = 1;
  friend bool operator==(const Sgf&, const Sgf&) = default;
};
struct Malformed {
  sgf::Malformed error;
  sgf::RecordFormat format = sgf::RecordFormat::GIB;
  friend bool operator==(const Malformed&, const Malformed&) = default;
};
struct Game {
  game::GameError error;
  friend bool operator==(const Game&, const Game&) = default;
};
struct Io {  // the system's error text
  std::string error;
  friend bool operator==(const Io&, const Io&) = default;
};
}  // namespace load_error
using LoadError = std::variant<load_error::NoGames, load_error::Sgf, load_error::Malformed,
                               load_error::Game, load_error::Io>;
std::string to_string(const LoadError& e);  // English, for logs

struct OpenedRecord {
  game::Game game;
  review::AnalysisStore analysis;
  std::vector<std::string> warnings;  // worded, in the order met
  std::uint64_t extra_games = 0;
  sgf::RecordFormat format = sgf::RecordFormat::SGF;
  // The decoded text of the games after the first, exactly as read: saving the first game back
  // keeps them unchanged.
  std::string collection_rest;
  SourceRecord source;  // what an imported file said; empty for SGF
};

// What reading a record leaves once its game is built: the file's bytes (kept by the caller; UTF-8
// ones become the text), their decoded text and the parse tree the game was taken from (its texts
// moved into the game). A reader in the background hands the record over first and drops these
// after, so that freeing a large record's tree does not delay it.
struct RecordLeftovers {
  std::string bytes;
  std::string text;  // the bytes decoded to UTF-8
  std::vector<sgf::SgfNode> games;
};

// Reads a whole record file: regular files only (never blocks on a FIFO or device), at most
// MAX_RECORD_BYTES. The error is the worded reason (Io).
std::expected<std::string, LoadError> read_record_file(const std::filesystem::path& path,
                                                       std::uint64_t limit = MAX_RECORD_BYTES);
// Bytes to an OpenedRecord; the file name's extension hints at the format.
std::expected<OpenedRecord, LoadError> read_record(std::string_view bytes,
                                                   std::optional<std::string_view> file_name);
// What a reader may start on the first game's parse tree once it is read, before the game is
// built from it. The build moves only the nodes' properties out: work started here may read the
// tree's shape (its children) on another thread meanwhile, until `leftovers` is freed.
using ParsedGameHook = std::function<void(const sgf::SgfNode& game)>;
// read_record that leaves the decoded text and the parse tree in `leftovers` instead of freeing
// them, and hands the parse tree to `parsed` (when given) before the game is built.
std::expected<OpenedRecord, LoadError> read_record(std::string_view bytes,
                                                   std::optional<std::string_view> file_name,
                                                   RecordLeftovers& leftovers,
                                                   const ParsedGameHook& parsed = {});

// Whether the text holds nothing but ASCII (every byte below 0x80).
bool plain_ascii(std::string_view text);
// The characters beyond ASCII that the window shows of a game's texts (its game information,
// node names and comments), each once, in the order first met (invalid UTF-8 is skipped). With
// PlainAscii the caller knows the nodes' texts hold nothing else (the record's text did not), and
// only the game information is looked at.
enum class RecordCharactersNodes { Look, PlainAscii };
std::string record_characters(const game::Game& game,
                              RecordCharactersNodes nodes = RecordCharactersNodes::Look);

// The byte ranges of the top-level game trees of an SGF text, brackets and escapes respected.
std::vector<std::pair<std::size_t, std::size_t>> split_collection(std::string_view text);

struct LoadErrorArgs {
  std::string kind, line, max = "25", format, found, needed, error;
};
LoadErrorArgs load_error_kind(const LoadError& e);
std::string load_error_text(const LoadError& e, const std::filesystem::path& path);
std::string paste_error_text(const LoadError& e);
std::string load_error_clause(const LoadError& e);
// The first three warnings and "n more", joined as clauses; none for no warnings.
std::optional<std::string> warnings_more(const std::vector<std::string>& warnings);

// Why a game is arriving.
namespace incoming {
struct Paste {};
struct File {
  std::filesystem::path path;
};
struct Server {
  std::string server, black, white;
};
struct Training {
  std::string server, black, white, id;
};
struct New {};
struct Recovery {
  std::string name;  // the found copy's name
  DocumentSource source;
};
}  // namespace incoming
using IncomingGame = std::variant<incoming::Paste, incoming::File, incoming::Server,
                                  incoming::Training, incoming::New, incoming::Recovery>;

// Whether the arrival waits behind the Replace this game? question: unsaved work counts (edits or
// analysis, as the caller tells), and a paste that was salvaged with warnings always asks.
enum class Offer { ApplyNow, AskFirst };
Offer offer_game(bool open_game_unsaved, const IncomingGame& incoming, bool record_has_warnings);

// The new Document and the notice of an applied arrival.
enum class NoticeLevel { None, Info, Warn };
struct Applied {
  Document document;
  NoticeLevel level = NoticeLevel::None;
  std::string notice;  // in the interface language; empty with None
};
Applied document_for(const OpenedRecord& record, const IncomingGame& incoming);

// The newest load wins: each started load takes a ticket; only the result of the newest ticket
// is applied, older ones are dropped.
class LoadTickets {
 public:
  std::uint64_t start() { return ++latest_; }
  [[nodiscard]] bool is_current(std::uint64_t ticket) const { return ticket == latest_; }
  [[nodiscard]] std::uint64_t latest() const { return latest_; }

 private:
  std::uint64_t latest_ = 0;
};

// The text drawn while a file is dragged over the window, and whether it is a record.
std::optional<std::pair<std::string, bool>> drag_hover_text(
    const std::optional<std::filesystem::path>& path, bool hovering);

}  // namespace tavro::app::files
