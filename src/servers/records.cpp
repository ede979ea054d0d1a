/*
 * Turns the server records into JSON and back. Writing has two routes: the to_json overloads build
 * an ordered tree, while write_sources and write_games stream text through PrettyWriter. Whole
 * documents are likewise read either by cache_json or through a parsed tree and the record
 * readers, which stop at the first error. Member names are spelled out separately in the tree
 * writers, the stream writers and the record readers, so a change to a record has to be made in
 * each.
 */
#include "servers/records.h"

#include <fmt/format.h>

#include "base/try.h"
#include "servers/cache_json.h"
#include "servers/json_strict.h"

namespace tavro::servers {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace json_detail;

namespace {

struct KindRow {
  ServerKind kind;
  std::string_view json_name;
  std::string_view display;
};
// Scanned in both directions, so each kind needs one row with a distinct json_name. After a rename
// here, read_player_ref would reject records written under the old name.
constexpr KindRow KINDS[] = {
    {ServerKind::Pnr, "pnr", "Pernavo"},         {ServerKind::Fox, "fox", "FoxWQ"},
    {ServerKind::Tencent, "tencent", "Tencent"}, {ServerKind::Kgs, "kgs", "KGS"},
    {ServerKind::Yike, "yike", "Yike"},
};

// None becomes null instead of a left-out member, and an empty string stays a string, so the two
// remain distinct.
ordered_json opt(const std::optional<std::string>& v) {
  return v ? ordered_json(*v) : ordered_json(nullptr);
}
template <class T>
ordered_json opt_int(const std::optional<T>& v) {
  return v ? ordered_json(*v) : ordered_json(nullptr);
}

// Prefixes the error of a nested record with the member that holds it.
template <class T>
std::expected<T, ReadError> nested(const Fields& f, std::string_view name,
                                   std::expected<T, ReadError> (*read)(const json&)) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  auto r = read(*v);
  // The nested reader does not know its holder, so the name is added on the way out: a bad server
  // inside a Source gives "player: ", and read_list then puts "element 0: " before it.
  if (!r) return std::unexpected(inside(name, std::move(r.error())));
  return r;
}

// All or nothing: the first bad element ends the read and discards the records collected so far.
// An empty array is valid and gives an empty vector.
template <class T>
std::expected<std::vector<T>, ReadError> read_list(
    std::string_view text, std::expected<T, ReadError> (*read)(const json&)) {
  auto doc = parse(text);
  if (!doc) return std::unexpected(doc.error());
  if (!doc->is_array())
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, "invalid type: expected an array"));
  std::vector<T> out;
  out.reserve(doc->size());
  std::size_t i = 0;
  for (const auto& item : *doc) {
    auto r = read(item);
    // i counts from zero, so a fault in the third record is reported under "element 2: ".
    if (!r) return std::unexpected(inside(fmt::format("element {}", i), std::move(r.error())));
    out.push_back(std::move(*r));
    ++i;
  }
  return out;
}

}  // namespace

std::string_view to_string(ServerKind kind) {
  for (const auto& row : KINDS)
    if (row.kind == kind) return row.json_name;
  // Reached only for a value without a row in KINDS; it is written as "pnr" and so reads back as
  // ServerKind::Pnr.
  return "pnr";
}

// The match is exact and case-sensitive: "kgs" is found, while the display form "KGS" gives none.
std::optional<ServerKind> server_kind_from(std::string_view json_name) {
  for (const auto& row : KINDS)
    if (row.json_name == json_name) return row.kind;
  return std::nullopt;
}

std::string_view display_name(ServerKind kind) {
  for (const auto& row : KINDS)
    if (row.kind == kind) return row.display;
  return "Pernavo";
}

void to_json(ordered_json& out, const PlayerRef& v) {
  // A fresh object drops whatever `out` held. ordered_json keeps insertion order, so the order of
  // these statements is the order of the members in the text.
  out = ordered_json::object();
  out["server"] = std::string(to_string(v.server));
  out["id"] = v.id;
  out["name"] = v.name;
}

void to_json(ordered_json& out, const Side& v) {
  out = ordered_json::object();
  out["name"] = v.name;
  out["rank"] = opt(v.rank);
}

void to_json(ordered_json& out, const GameSummary& v) {
  out = ordered_json::object();
  out["id"] = v.id;
  out["ended"] = opt_int(v.ended);
  // out["black"] creates the member and returns a reference to it, which the Side overload fills
  // in place.
  to_json(out["black"], v.black);
  to_json(out["white"], v.white);
  out["result"] = opt(v.result);
  out["size"] = v.size;
  out["handicap"] = v.handicap;
  out["komi"] = v.komi ? ordered_json(float_value(*v.komi)) : ordered_json(nullptr);
  out["moves"] = opt_int(v.moves);
  out["locator"] = v.locator;
}

void to_json(ordered_json& out, const Source& v) {
  out = ordered_json::object();
  to_json(out["player"], v.player);
  out["last_refreshed"] = opt_int(v.last_refreshed);
  out["seen"] = opt(v.seen);
  out["older"] = opt(v.older);
  out["complete"] = v.complete;
}

void to_json(ordered_json& out, const PlayerHit& v) {
  out = ordered_json::object();
  to_json(out["player"], v.player);
  out["rank"] = opt(v.rank);
}

std::expected<PlayerRef, ReadError> read_player_ref(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"server", "id", "name"}));
  auto server = TAVRO_TRY(text(f, "server"));
  auto kind = server_kind_from(server);
  // Tested before id and name are read, so an unknown server is the error reported even when those
  // are faulty too.
  if (!kind)
    return std::unexpected(
        read_error(ReadError::Kind::UnknownValue, fmt::format("unknown server `{}`", server)));
  auto id = TAVRO_TRY(text(f, "id"));
  auto name = TAVRO_TRY(text(f, "name"));
  return PlayerRef{*kind, std::move(id), std::move(name)};
}

std::expected<Side, ReadError> read_side(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"name", "rank"}));
  auto name = TAVRO_TRY(text(f, "name"));
  auto rank = TAVRO_TRY(opt_text(f, "rank"));
  return Side{std::move(name), std::move(rank)};
}

// Members are read in the order listed and a failure returns at once, so a half-filled g never
// reaches the caller.
std::expected<GameSummary, ReadError> read_game_summary(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"id", "ended", "black", "white", "result", "size", "handicap",
                                    "komi", "moves", "locator"}));
  GameSummary g;
  auto id = TAVRO_TRY(text(f, "id"));
  g.id = std::move(id);
  auto ended = TAVRO_TRY(opt_integer<std::int64_t>(f, "ended"));
  g.ended = ended;
  auto black = TAVRO_TRY(nested<Side>(f, "black", &read_side));
  g.black = std::move(black);
  auto white = TAVRO_TRY(nested<Side>(f, "white", &read_side));
  g.white = std::move(white);
  auto result = TAVRO_TRY(opt_text(f, "result"));
  g.result = std::move(result);
  // The member's width is the limit asked for: 300 does not fit std::uint8_t. No rule about usual
  // board sizes is applied here.
  auto size = TAVRO_TRY(integer<std::uint8_t>(f, "size"));
  g.size = size;
  auto handicap = TAVRO_TRY(integer<std::uint8_t>(f, "handicap"));
  g.handicap = handicap;
  auto komi = TAVRO_TRY(opt_number(f, "komi"));
  // Narrowed to the record's float: 7.5 is kept exactly, 6.1 becomes a nearby float. With no value
  // komi stays empty, which differs from a komi of 0.
  if (komi) g.komi = static_cast<float>(*komi);
  auto moves = TAVRO_TRY(opt_integer<std::uint32_t>(f, "moves"));
  g.moves = moves;
  auto locator = TAVRO_TRY(text(f, "locator"));
  g.locator = std::move(locator);
  return g;
}

// No relation between the members is checked: `complete` may be true whether or not `seen` and
// `older` hold a value.
std::expected<Source, ReadError> read_source(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"player", "last_refreshed", "seen", "older", "complete"}));
  Source s;
  auto player = TAVRO_TRY(nested<PlayerRef>(f, "player", &read_player_ref));
  s.player = std::move(player);
  auto last = TAVRO_TRY(opt_integer<std::int64_t>(f, "last_refreshed"));
  s.last_refreshed = last;
  auto seen = TAVRO_TRY(opt_text(f, "seen"));
  s.seen = std::move(seen);
  auto older = TAVRO_TRY(opt_text(f, "older"));
  s.older = std::move(older);
  auto complete = TAVRO_TRY(flag(f, "complete"));
  s.complete = complete;
  return s;
}

std::expected<PlayerHit, ReadError> read_player_hit(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"player", "rank"}));
  auto player = TAVRO_TRY(nested<PlayerRef>(f, "player", &read_player_ref));
  auto rank = TAVRO_TRY(opt_text(f, "rank"));
  return PlayerHit{std::move(player), std::move(rank)};
}

namespace {

// Repeats by hand the member order of to_json for PlayerRef; each key has to be followed by its
// one value.
void write_player(PrettyWriter& w, const PlayerRef& p) {
  w.begin_object();
  w.key("server");
  w.string(to_string(p.server));
  w.key("id");
  w.string(p.id);
  w.key("name");
  w.string(p.name);
  w.end_object();
}

void write_side(PrettyWriter& w, const Side& s) {
  w.begin_object();
  w.key("name");
  w.string(s.name);
  w.key("rank");
  w.optional_string(s.rank);
  w.end_object();
}

template <class T>
void optional_integer(PrettyWriter& w, const std::optional<T>& v) {
  if (v) {
    // std::int64_t holds both types passed here: the times as they are, and a move count up to
    // 4294967295 without turning negative.
    w.integer(static_cast<std::int64_t>(*v));
  } else {
    w.null();
  }
}

}  // namespace

// Member order follows to_json for Source. With no sources the array is still opened and closed,
// giving an empty list instead of empty text.
std::string write_sources(const std::vector<Source>& sources) {
  PrettyWriter w;
  w.begin_array();
  for (const auto& s : sources) {
    w.begin_object();
    w.key("player");
    write_player(w, s.player);
    w.key("last_refreshed");
    optional_integer(w, s.last_refreshed);
    w.key("seen");
    w.optional_string(s.seen);
    w.key("older");
    w.optional_string(s.older);
    w.key("complete");
    w.boolean(s.complete);
    w.end_object();
  }
  w.end_array();
  return w.take();
}

namespace {

void write_game(PrettyWriter& w, const GameSummary& g) {
  w.begin_object();
  w.key("id");
  w.string(g.id);
  w.key("ended");
  optional_integer(w, g.ended);
  w.key("black");
  write_side(w, g.black);
  w.key("white");
  write_side(w, g.white);
  w.key("result");
  w.optional_string(g.result);
  w.key("size");
  w.integer(g.size);
  w.key("handicap");
  w.integer(g.handicap);
  w.key("komi");
  if (g.komi) {
    w.real(*g.komi);
  } else {
    w.null();
  }
  w.key("moves");
  optional_integer(w, g.moves);
  w.key("locator");
  w.string(g.locator);
  w.end_object();
}

}  // namespace

std::string write_games(const std::vector<GameSummary>& games) {
  return write_games(std::span<const GameSummary>(games), {});
}

// One array encloses both loops, so two games followed by three come out as a single list of five.
// Nothing is sorted or merged: a game present in both spans is written twice, so removing
// duplicates is up to the caller.
std::string write_games(std::span<const GameSummary> first, std::span<const GameSummary> then) {
  PrettyWriter w;
  w.begin_array();
  for (const auto& g : first) write_game(w, g);
  for (const auto& g : then) write_game(w, g);
  w.end_array();
  return w.take();
}

// Does not pass through read_source, so a rule changed only there has no effect on this function.
std::expected<std::vector<Source>, ReadError> read_sources(std::string_view text) {
  return cache_json::read_sources(text);
}

std::expected<std::vector<GameSummary>, ReadError> read_games(std::string_view text) {
  return cache_json::read_games(text);
}

std::expected<std::vector<Source>, ReadError> read_sources_tree(std::string_view text) {
  return read_list<Source>(text, &read_source);
}

// The whole text is parsed before any record is looked at, so a syntax error at the end is
// reported ahead of a faulty member in element 0.
std::expected<std::vector<GameSummary>, ReadError> read_games_tree(std::string_view text) {
  return read_list<GameSummary>(text, &read_game_summary);
}

}  // namespace tavro::servers
