/*
 * Turns the bytes of a game record into an open game, and words what went wrong on the way.
 * read_record sniffs the format, decodes the text, parses it, collects warnings, builds the game
 * from the first tree and, for SGF, loads the stored analysis. Failures travel as LoadError and
 * are turned into text only by the functions that show them. offer_game and document_for then
 * decide whether to ask before replacing the open game, and which document and notice the new one
 * gets.
 */
#include "app/files/record.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "base/file_read.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "describe/describe_errors.h"
#include "game/point.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "review/sgf/tavro.h"
#include "sgf/encoding.h"
#include "sgf/game_from_record.h"
#include "sgf/import/front.h"
#include "sgf/parser.h"
#include "sgf/tree.h"
#include "sgf/writer.h"

namespace tavro::app::files {

namespace {
constexpr std::string_view LOG_TARGET = "tavro::files";

std::string io_text(int err) {
  return i18n::describe::io_error(std::error_code(err, std::generic_category()));
}

// A damaged record can hold a warning on every node: the log gets the first ones of each kind
// and how many more there were.
constexpr std::size_t LOGGED_PER_KIND = 100;

// Makes two passes: the first logs and counts, the second adds one summary for each kind that went
// over the limit. With 250 warnings of one kind the log gets 100 lines and then "150 more".
void log_record_warnings(const std::vector<sgf::Warning>& warnings) {
  std::vector<std::size_t> seen(std::variant_size_v<sgf::WarningDetail>, 0);
  for (const auto& w : warnings) {
    if (++seen[w.detail.index()] <= LOGGED_PER_KIND)
      base::log::info(LOG_TARGET,
                      fmt::format("record warning at offset {}: {}", w.offset, w.to_string()));
  }
  for (const auto& w : warnings) {
    auto& count = seen[w.detail.index()];
    if (count > LOGGED_PER_KIND) {
      base::log::info(LOG_TARGET, fmt::format("{} more record warnings like: {}",
                                              count - LOGGED_PER_KIND, w.to_string()));
      // Zeroing the count keeps the later warnings of this kind from logging the summary again.
      count = 0;
    }
  }
}

// Tells whether the reader has already complained about this property, so that read_record does
// not warn about it twice.
bool not_of_type(const std::vector<sgf::Warning>& warnings, std::string_view id) {
  return std::any_of(warnings.begin(), warnings.end(), [&](const sgf::Warning& w) {
    const auto* t = std::get_if<sgf::NotOfType>(&w.detail);
    return t != nullptr && t->id == id;
  });
}
}  // namespace

// English text for the log, except that an Io error carries the text read_record_file already
// worded in the interface language.
std::string to_string(const LoadError& e) {
  return std::visit(
      base::overloaded{
          [](const load_error::NoGames&) { return std::string("no games in the record"); },
          [](const load_error::Sgf& s) {
            return fmt::format("{} (line {})", s.error.to_string(), s.line);
          },
          [](const load_error::Malformed& m) { return sgf::to_string(m.error); },
          [](const load_error::Game& g) { return game::to_string(g.error); },
          [](const load_error::Io& io) { return io.error; },
      },
      e);
}

std::expected<std::string, LoadError> read_record_file(const std::filesystem::path& path,
                                                       std::uint64_t limit) {
  // A FIFO or device named like a record must never hang the reader; only regular files are read.
  auto bytes = base::fileio::read_file(path, limit);
  if (bytes) return std::move(*bytes);
  switch (bytes.error().kind) {
    case base::fileio::ReadError::Kind::NotRegular:
      return std::unexpected(LoadError{load_error::Io{i18n::tr("files-not-a-regular-file")}});
    case base::fileio::ReadError::Kind::TooLarge:
      // The limit is in bytes and the message in units of 2^20 bytes: 1 << 20 is shown as 1.
      return std::unexpected(LoadError{load_error::Io{
          i18n::tr("files-too-large", {{"limit", static_cast<double>(limit >> 20)}})}});
    // These two kinds carry a system error number, which is worded after the switch.
    case base::fileio::ReadError::Kind::NotFound:
    case base::fileio::ReadError::Kind::Io:
      break;
  }
  return std::unexpected(LoadError{load_error::Io{io_text(bytes.error().err)}});
}

// Finds the byte range of each top-level game, end excluded, without parsing it.
// "(;C[a)])(;B[aa])" gives (0, 8) and (8, 16): the parenthesis inside the comment does not count.
// A game that is never closed gives no range, and keep_other_games relies on that difference in
// number.
std::vector<std::pair<std::size_t, std::size_t>> split_collection(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t depth = 0, start = 0;
  bool in_value = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_value) {
      // Skips the escaped character too, so that "\]" does not end the value.
      if (c == '\\')
        ++i;
      else if (c == ']')
        in_value = false;
      continue;
    }
    if (c == '[')
      in_value = true;
    else if (c == '(') {
      // Only the outermost parenthesis starts a game; deeper ones are variations.
      if (depth++ == 0) start = i;
    } else if (c == ')' && depth > 0) {
      // A closing parenthesis outside any game is ignored, which keeps the unsigned depth from
      // wrapping.
      if (--depth == 0) out.emplace_back(start, i + 1);
    }
  }
  return out;
}

namespace {

// What the record's reader gives: its games, its warnings and, for a record of another format,
// the fields as the file wrote them.
struct ParsedRecord {
  std::vector<sgf::SgfNode> games;
  std::vector<sgf::Warning> warnings;
  SourceRecord source;
};

// SGF is parsed from the decoded text, other formats from the raw bytes. `source` is filled for
// the other formats only and keeps its defaults for SGF.
std::expected<ParsedRecord, LoadError> parse_games(std::string_view bytes, sgf::RecordFormat format,
                                                   const std::string& text) {
  auto from_sgf_error = [&](const sgf::SgfError& e) -> LoadError {
    if (e.kind == sgf::SgfErrorKind::NoGames) return load_error::NoGames{};
    // The offset is held within the text before the line is counted, since for an imported record
    // the error comes from reading the raw bytes and not this text.
    return load_error::Sgf{e, sgf::line_of_offset(text, std::min(e.offset, text.size()))};
  };
  ParsedRecord parsed;
  if (format == sgf::RecordFormat::SGF) {
    auto read = sgf::parse(text);
    if (!read) return std::unexpected(from_sgf_error(read.error()));
    parsed.games = std::move(read->games);
    parsed.warnings = std::move(read->warnings);
    return parsed;
  }
  auto imported = sgf::import::import_records(bytes, format);
  if (!imported) {
    return std::unexpected(std::visit(base::overloaded{
                                          [&](const sgf::SgfError& e) { return from_sgf_error(e); },
                                          [&](const sgf::Malformed& m) -> LoadError {
                                            // Reported as the same error as an SGF text without
                                            // games, so callers have one case to handle.
                                            if (std::holds_alternative<sgf::malformed::NoGame>(m))
                                              return load_error::NoGames{};
                                            return load_error::Malformed{m, format};
                                          },
                                      },
                                      imported.error()));
  }
  parsed.games = std::move(imported->games);
  parsed.warnings = std::move(imported->warnings);
  parsed.source.format = format;
  parsed.source.header = std::move(imported->root_fields);
  parsed.source.moves = std::move(imported->node_fields);
  return parsed;
}

// The characters that could not be decoded and the reader's warnings, worded for the notice.
void word_warnings(OpenedRecord& out, const sgf::DecodedText& decoded,
                   const std::vector<sgf::Warning>& warnings, std::string_view text) {
  // Why capped: wording a warning finds its line in the text, so a damaged record with thousands
  // of warnings would take seconds; the notice shows three of them anyway.
  constexpr std::size_t WORDED_WARNINGS = 200;
  // Comes before the reader's warnings, so the cap below never drops it. It also takes one of the
  // 200 places, leaving 199.
  if (decoded.lossy()) {
    base::log::info(LOG_TARGET, fmt::format("{} characters could not be decoded as {}",
                                            decoded.replacements, decoded.encoding.name));
    out.warnings.push_back(i18n::tr(
        "files-warning-undecodable",
        {{"count", decoded.replacements}, {"encoding", std::string(decoded.encoding.name)}}));
  }
  log_record_warnings(warnings);
  for (const auto& w : warnings) {
    if (out.warnings.size() >= WORDED_WARNINGS) break;
    out.warnings.push_back(describe::sgf_warning(w, text));
  }
}

// A collection's games after the first are kept to be written back as they were.
void keep_other_games(OpenedRecord& out, const std::vector<sgf::SgfNode>& games,
                      sgf::RecordFormat format, std::string_view text) {
  // Needs at least two games: the subtraction and ranges[1] below depend on it, and the caller
  // checks.
  out.extra_games = games.size() - 1;
  out.warnings.push_back(i18n::tr("files-warning-more-games", {{"count", out.extra_games}}));
  // For other formats only the number of further games is kept, because the text to be written
  // back is SGF.
  if (format != sgf::RecordFormat::SGF) return;
  auto ranges = split_collection(text);
  // When the scan and the parser agree on the number of games, everything from the second game's
  // parenthesis to the end is kept byte for byte. Otherwise the ranges cannot be matched to the
  // games, and the rest is written anew from the parsed trees.
  if (ranges.size() == games.size()) {
    out.collection_rest = text.substr(ranges[1].first);
  } else {
    out.collection_rest = sgf::collection_to_string(
        std::span<const sgf::SgfNode>(games.data() + 1, games.size() - 1));
  }
}

// The analysis the record stores, and a warning for the moves whose analysis could not be read.
void load_stored_analysis(OpenedRecord& out) {
  // Reads from the built game, so it must run after out.game has been set.
  auto loaded = review::sgf_props::load_analysis(out.game);
  out.analysis = std::move(loaded.store);
  if (loaded.failures.size() == 1) {
    const auto& f = loaded.failures.front();
    out.warnings.push_back(
        i18n::tr("files-warning-analysis-one",
                 {{"move_number", f.move_number}, {"error", review::version_error_text(f.error)}}));
  } else if (loaded.failures.size() > 1) {
    // With several failures the message gives their number and quotes the first one only.
    const auto& f = loaded.failures.front();
    out.warnings.push_back(
        i18n::tr("files-warning-analysis-many", {{"count", loaded.failures.size()},
                                                 {"move_number", f.move_number},
                                                 {"error", review::version_error_text(f.error)}}));
  }
}

}  // namespace

// For callers that need neither the text nor the trees: they go into a local that is dropped on
// return.
std::expected<OpenedRecord, LoadError> read_record(std::string_view bytes,
                                                   std::optional<std::string_view> file_name) {
  RecordLeftovers leftovers;
  return read_record(bytes, file_name, leftovers, {});
}

// On success `leftovers` holds the decoded text and the parsed trees, but the first tree has been
// moved into the game. A caller that needs it whole must look at it in `parsed_game`, which runs
// just before that. An empty hook is allowed.
std::expected<OpenedRecord, LoadError> read_record(std::string_view bytes,
                                                   std::optional<std::string_view> file_name,
                                                   RecordLeftovers& leftovers,
                                                   const ParsedGameHook& parsed_game) {
  std::optional<std::string> ext;
  if (file_name) {
    auto e = std::filesystem::path(std::string(*file_name)).extension().native();
    // Drops the dot: "game.sgf" gives the hint "sgf". A lone dot or an extension that is not valid
    // UTF-8 gives none.
    if (e.size() > 1 && valid_utf8(e)) ext = e.substr(1);
  }
  std::optional<std::string_view> hint;
  // The hint is a view into `ext`, which therefore has to live until the format is known.
  if (ext) hint = *ext;
  auto format = sgf::import::sniff_format(bytes, hint);
  // Bytes the caller keeps in `leftovers` become the text when they are the text already: a large
  // record's text is not copied once more.
  const bool taken = format == sgf::RecordFormat::SGF && !leftovers.bytes.empty() &&
                     bytes.data() == leftovers.bytes.data() &&
                     bytes.size() == leftovers.bytes.size();
  // The bytes are taken over only when the view covers the whole kept buffer; a view of a part of
  // it is decoded from where it lies. `taken` is worked out beforehand because the move changes
  // the buffer it looks at.
  sgf::DecodedText decoded =
      taken ? sgf::decode_record_taking(std::move(leftovers.bytes)) : sgf::decode_record(bytes);
  if (taken) bytes = {};  // an SGF text is read from `text` alone
  std::string& text = leftovers.text;
  text = std::move(decoded.text);

  auto fail = [&](LoadError e) -> std::expected<OpenedRecord, LoadError> {
    base::log::info(LOG_TARGET, fmt::format("the record could not be read: {}", to_string(e)));
    return std::unexpected(std::move(e));
  };

  auto parsed = parse_games(bytes, format, text);
  if (!parsed) return fail(std::move(parsed.error()));
  leftovers.games = std::move(parsed->games);
  auto& games = leftovers.games;
  auto& warnings = parsed->warnings;
  auto& source = parsed->source;

  // The game made here only fills the field until the real one replaces it below; it is never
  // returned, since every failure goes through `fail`.
  OpenedRecord out{
      game::Game::create(19, 19, game::RuleSet{}, 6.5), {}, {}, 0, format, {}, std::move(source)};
  word_warnings(out, decoded, warnings, text);
  // A parse can succeed with an empty list, and the front() calls below need a game.
  if (games.empty()) return fail(load_error::NoGames{});
  // A size that cannot be read is only a warning here. It is left out when the reader has already
  // reported SZ as being of the wrong type.
  if (auto size = games.front().first_value("SZ");
      size && !game::parse_board_size(*size) && !not_of_type(warnings, "SZ")) {
    out.warnings.push_back(i18n::tr("files-warning-board-size", {{"value", std::string(*size)}}));
  }
  if (games.size() > 1) keep_other_games(out, games, format, text);
  if (parsed_game) parsed_game(games.front());
  // Takes the first tree apart instead of copying it, so nothing after this line may read
  // games.front().
  auto built = sgf::game_from_record::load_sgf_taking(std::move(games.front()));
  if (!built) return fail(load_error::Game{built.error()});
  out.game = std::move(*built);

  // Analysis stored in the record is read for SGF only: an imported record has none of ours.
  if (format == sgf::RecordFormat::SGF) load_stored_analysis(out);
  return out;
}

// Collects the bits of all bytes with OR and tests the top bit of each once at the end. A byte of
// 0x80 or more sets it: "é" is C3 A9, and C3 & 80 is not zero. An empty text counts as plain.
bool plain_ascii(std::string_view text) {
  // Eight bytes at a time: a 5 MB record is looked through in well under a millisecond.
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    // memcpy reads eight bytes from any address; a cast pointer would need an aligned one.
    std::memcpy(&word, text.data() + i, 8);
    seen |= word;
  }
  // The last bytes, seven at most, go into the lowest byte of `seen`, which the mask covers as
  // well.
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & 0x8080808080808080ULL) == 0;
}

// Gives each character beyond ASCII once, as UTF-8, in the order first met. With "Café" as the
// event and "é" in a comment, the result holds a single "é".
std::string record_characters(const game::Game& game, RecordCharactersNodes nodes) {
  std::string out;
  std::unordered_set<char32_t> met;
  auto take = [&](std::string_view t) {
    // Most of the cost is saved here: a plain text has nothing to add and is not decoded.
    if (plain_ascii(t)) return;
    for (std::size_t i = 0; i < t.size();) {
      const base::text::Decoded d = base::text::decode_at(t, i);
      // An invalid byte is stepped over singly, so the loop always moves on and resumes at the
      // next valid character.
      i += d.valid ? d.length : 1;
      if (d.valid && d.cp >= 0x80 && met.insert(d.cp).second) base::text::append_utf8(out, d.cp);
    }
  };
  const game::GameInfo info = game.info();
  for (const auto* t : {&info.black, &info.white, &info.game_name, &info.event, &info.place,
                        &info.result, &info.comment, &info.black_rank, &info.white_rank}) {
    if (*t) take(**t);
  }
  // With PlainAscii the walk over the nodes is skipped; a character that stands only in a node's
  // name or comment would then be missing from the result.
  if (nodes == RecordCharactersNodes::PlainAscii) return out;
  // The texts are looked at where they are, not copied: a large record has a comment on every
  // node.
  for (const game::NodeKey key : game.all_nodes()) {
    const game::Node& node = game.node(key);
    for (const std::string_view id : {"N", "C"}) {
      if (auto t = node.first_value(id)) take(*t);
    }
  }
  return out;
}

// Reduces an error to a kind and its details as strings, for the two messages that choose their
// wording by kind. Details that do not apply keep their defaults.
LoadErrorArgs load_error_kind(const LoadError& e) {
  LoadErrorArgs a;
  std::visit(base::overloaded{
                 [&](const load_error::NoGames&) { a.kind = "no-games"; },
                 [&](const load_error::Sgf& s) {
                   if (s.error.kind == sgf::SgfErrorKind::NoGames) {
                     // The same kind as the NoGames error, for an SGF error that did not pass
                     // through parse_games.
                     a.kind = "no-games";
                   } else {
                     a.kind = "unterminated";
                     a.line = std::to_string(s.line);
                   }
                 },
                 [&](const load_error::Malformed& m) {
                   std::visit(base::overloaded{
                                  [&](const sgf::malformed::Empty& x) {
                                    a.kind = "empty";
                                    a.format = std::string(sgf::to_string(x.format));
                                  },
                                  [&](const sgf::malformed::TooFewLines& x) {
                                    a.kind = "too-few-lines";
                                    // Written out because this error, unlike Empty, is not asked
                                    // for its format here.
                                    a.format = "NGF";
                                    a.found = std::to_string(x.found);
                                    a.needed = std::to_string(x.needed);
                                  },
                                  [&](const sgf::malformed::NoGame&) { a.kind = "no-games"; },
                              },
                              m.error);
                 },
                 [&](const load_error::Game& g) {
                   // Every game error other than an unsupported game is shown as too large.
                   a.kind = std::holds_alternative<game::game_error::UnsupportedGame>(g.error)
                                ? "not-go"
                                : "too-large";
                 },
                 [&](const load_error::Io& io) {
                   a.kind = "unreadable";
                   a.error = io.error;
                 },
             },
             e);
  return a;
}

namespace {
// One set of arguments serves both messages; `path` is null for a paste, which has no file to
// name.
std::string error_message(std::string_view id, const LoadErrorArgs& a, const std::string* path) {
  // Counts are passed as numbers when they are, so that plural forms can follow them.
  auto number = [](const std::string& s) { return s.empty() ? 0.0 : std::stod(s); };
  if (path) {
    return i18n::tr(id, {{"path", *path},
                         {"kind", a.kind},
                         {"line", a.line},
                         {"max", a.max},
                         {"format", a.format},
                         {"found", number(a.found)},
                         {"needed", number(a.needed)},
                         {"error", a.error}});
  }
  return i18n::tr(id, {{"kind", a.kind},
                       {"line", a.line},
                       {"max", a.max},
                       {"format", a.format},
                       {"found", number(a.found)},
                       {"needed", number(a.needed)},
                       {"error", a.error}});
}
}  // namespace

std::string load_error_text(const LoadError& e, const std::filesystem::path& path) {
  auto shown = display_path(path);
  return error_message("files-load-failed", load_error_kind(e), &shown);
}

std::string paste_error_text(const LoadError& e) {
  return error_message("files-paste-failed", load_error_kind(e), nullptr);
}

// The reason alone, without the file's name. Unlike load_error_text it words the error itself, so
// parser and game errors keep their detail instead of being reduced to a kind.
std::string load_error_clause(const LoadError& e) {
  return std::visit(base::overloaded{
                        [](const load_error::NoGames&) { return i18n::tr("files-no-games"); },
                        [](const load_error::Sgf& s) {
                          if (s.error.kind == sgf::SgfErrorKind::NoGames)
                            return i18n::tr("files-no-games");
                          return describe::sgf_error(s.error, s.line);
                        },
                        [](const load_error::Malformed& m) { return describe::malformed(m.error); },
                        [](const load_error::Game& g) { return describe::game_error(g.error); },
                        [](const load_error::Io& io) { return io.error; },
                    },
                    e);
}

// Joins the first three warnings and counts the rest: five warnings give three clauses and one for
// the 2 left over. None at all gives no text, which document_for uses as its test for warnings.
std::optional<std::string> warnings_more(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return std::nullopt;
  std::vector<std::string> parts(
      warnings.begin(),
      warnings.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, warnings.size())));
  if (warnings.size() > 3)
    parts.push_back(i18n::tr("files-warnings-more", {{"count", warnings.size() - 3}}));
  return i18n::render::clauses(parts);
}

// Unsaved work is asked about whatever comes in. Otherwise only a paste with warnings asks; a file
// with warnings opens at once and document_for words them in its notice.
Offer offer_game(bool open_game_unsaved, const IncomingGame& incoming, bool record_has_warnings) {
  if (open_game_unsaved) return Offer::AskFirst;
  if (std::holds_alternative<incoming::Paste>(incoming) && record_has_warnings)
    return Offer::AskFirst;
  return Offer::ApplyNow;
}

// Builds the document and the notice for the new game but changes nothing that is open. A case
// that sets no level, such as a new game, shows no notice.
Applied document_for(const OpenedRecord& record, const IncomingGame& incoming) {
  Applied a{Document::fresh(), NoticeLevel::None, {}};
  auto joined = warnings_more(record.warnings);
  std::string format_name(sgf::to_string(record.format));
  std::visit(
      base::overloaded{
          [&](const incoming::Paste&) {
            a.document.origin = origin::Pasted{};
            a.document.warnings = record.warnings;
            bool imported = record.format != sgf::RecordFormat::SGF;
            if (joined) {
              a.level = NoticeLevel::Warn;
              a.notice = imported ? i18n::tr("files-paste-imported-with-warnings",
                                             {{"format", format_name}, {"warnings", *joined}})
                                  : i18n::tr("files-pasted-with-warnings", {{"warnings", *joined}});
            } else {
              a.level = NoticeLevel::Info;
              a.notice = imported ? i18n::tr("files-paste-imported", {{"format", format_name}})
                                  : i18n::tr("files-pasted");
            }
          },
          [&](const incoming::File& f) {
            a.document.warnings = record.warnings;
            // Another format gets the file as its origin and not as its path, so that saving does
            // not write SGF over it. The notice mentions the import only; the warnings stay in the
            // document.
            if (record.format != sgf::RecordFormat::SGF) {
              a.level = NoticeLevel::Info;
              a.notice = i18n::tr("files-imported", {{"name", file_name_of(f.path)}});
              a.document.origin = origin::Imported{f.path};
              return;
            }
            if (joined) {
              a.level = NoticeLevel::Warn;
              a.notice = i18n::tr("files-read-with-warnings", {{"warnings", *joined}});
            }
            // A collection is named as imported, so that Save asks for a path; whatever
            // path it is saved to receives the other games back unchanged.
            if (record.extra_games > 0) {
              a.document.origin = origin::Imported{f.path};
            } else {
              // Only an SGF file with a single game becomes the document's own path.
              a.document.path = f.path;
            }
            a.document.collection_rest = record.collection_rest;
          },
          [&](const incoming::Server& s) {
            // Replaces the whole document, so the warnings are handed over here and not set on it
            // beforehand.
            a.document = Document::for_server_game(s.server, s.black, s.white, record.warnings);
            if (joined) {
              a.level = NoticeLevel::Warn;
              a.notice = i18n::tr("files-opened-with-warnings", {{"server", s.server},
                                                                 {"black", s.black},
                                                                 {"white", s.white},
                                                                 {"warnings", *joined}});
            } else {
              a.level = NoticeLevel::Info;
              a.notice = i18n::tr("files-opened",
                                  {{"server", s.server}, {"black", s.black}, {"white", s.white}});
            }
          },
          [&](const incoming::Training& t) {
            // A training game opens without a notice, and its warnings are not kept. The id must
            // be set after the document has been replaced.
            a.document = Document::for_server_game(t.server, t.black, t.white, {});
            a.document.training_id = t.id;
          },
          [&](const incoming::New&) {},
          [&](const incoming::Recovery& r) {
            // The source saved with the recovered game decides the document's identity, so a
            // recovered file is not treated as a new one.
            a.document = document_from_source(r.source, record.warnings);
            if (joined) {
              a.level = NoticeLevel::Warn;
              a.notice = *joined;
            }
          },
      },
      incoming);
  return a;
}

// Gives the text to show and whether the file would be opened. There is none unless something
// hovers and its path is known.
std::optional<std::pair<std::string, bool>> drag_hover_text(
    const std::optional<std::filesystem::path>& path, bool hovering) {
  if (!hovering || !path) return std::nullopt;
  auto name = path_label(*path);
  auto ext = path->extension().native();
  // The length includes the dot: ".sgf" has 4 characters. Both tests must pass before the text
  // promises to open the file.
  if (ext.size() == 4 && is_record_path(*path))
    return std::pair{i18n::tr("files-drop-open", {{"name", name}}), true};
  return std::pair{i18n::tr("files-drop-not-a-record", {{"name", name}}), false};
}

}  // namespace tavro::app::files
