/*
 * Writes a Snapshot as JSON and reads it back strictly. to_json builds the text by hand, with null
 * for each empty optional. read_snapshot parses the text, fetches the fields through Fields and
 * passes each game to read_game. Both readers make all their lookups first, then test the error
 * that Fields kept, and only then follow the pointers. The first failure ends the read, so a
 * caller gets a whole snapshot or an error.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/json.h"
#include "services/feed.h"
#include "services/field_words.h"

namespace tavro::services::feed {
namespace {

// JSON has no NaN or infinity, so those become null, which read_game takes as no value. Other
// numbers get the shortest text that reads back to the same double, whatever the locale.
void num(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so 32
  // are enough and the error code can be ignored.
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

void opt_str(std::string& out, const std::optional<std::string>& s) {
  if (s)
    base::json::append_quoted(out, *s);
  else
    out += "null";
}

// Looks up the members of one JSON object and remembers the first error. It holds a reference, so
// the object must outlive it. After a lookup error a pointer may be null even for a required
// field, so error has to be tested before any result is used.
struct Fields {
  const base::json::Value& object;
  std::string_view record;
  std::optional<ReadError> error;

  const base::json::Value* get(std::string_view name, bool required) {
    const base::json::Value* found = nullptr;
    // The walk goes on after a match, because only the rest of the list can show that the name is
    // repeated. This holds for optional fields too.
    for (const auto& [key, v] : object.members) {
      if (key != name) continue;
      if (found != nullptr) {
        // An earlier error is kept, so the message names the first problem met in lookup order.
        if (!error)
          error = read_error(ReadError::Kind::Duplicate,
                             fmt::format("duplicate field `{}` in struct {}", name, record));
        return nullptr;
      }
      found = &v;
    }
    // A missing optional field gives null without an error; the caller tells the two cases apart
    // by error.
    if (found == nullptr && required && !error)
      error = read_error(ReadError::Kind::Missing,
                         fmt::format("missing field `{}` in struct {}", name, record));
    return found;
  }
};

std::expected<std::uint8_t, ReadError> as_u8(const base::json::Value& v, std::string_view what) {
  auto n = worded(base::json::as_u64(v, what));
  if (!n) return std::unexpected(n.error());
  // 255 passes and 256 is refused. Without this test the cast below would wrap 256 to 0.
  if (*n > 255)
    return std::unexpected(
        read_error(ReadError::Kind::OutOfRange,
                   fmt::format("invalid value: integer `{}`, expected u8 for {}", *n, what)));
  return static_cast<std::uint8_t>(*n);
}

std::expected<FeedGame, ReadError> read_game(const base::json::Value& v) {
  if (v.kind != base::json::Value::Kind::Object)
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, "invalid type: expected struct FeedGame"));
  Fields f{v, "FeedGame", {}};
  FeedGame g;
  // The order of these lookups decides which problem is reported: a game lacking both id and
  // stones is reported for id.
  const auto* id = f.get("id", true);
  const auto* width = f.get("width", true);
  const auto* height = f.get("height", true);
  const auto* stones = f.get("stones", true);
  const auto* last = f.get("last", false);
  const auto* label = f.get("label", true);
  const auto* winrate = f.get("winrate", false);
  const auto* ended = f.get("ended", true);
  const auto* result = f.get("result", false);
  // Past this point the pointers of the required fields are not null. Those of last, winrate and
  // result still can be.
  if (f.error) return std::unexpected(std::move(*f.error));
  auto s = worded(base::json::as_string(*id, "`id`"));
  if (!s) return std::unexpected(s.error());
  g.id = *s;
  auto w = as_u8(*width, "`width`");
  if (!w) return std::unexpected(w.error());
  g.width = *w;
  auto h = as_u8(*height, "`height`");
  if (!h) return std::unexpected(h.error());
  g.height = *h;
  auto st = worded(base::json::as_string(*stones, "`stones`"));
  if (!st) return std::unexpected(st.error());
  g.stones = *st;
  // An absent field and a null both mean no last move. Anything else must be an array of exactly
  // two numbers from 0 to 255, so [3] and [3,3,0] are refused.
  if (last != nullptr && last->kind != base::json::Value::Kind::Null) {
    if (last->kind != base::json::Value::Kind::Array || last->items.size() != 2)
      return std::unexpected(read_error(ReadError::Kind::WrongType, "`last` is not a pair"));
    auto c = as_u8(last->items[0], "`last[0]`");
    if (!c) return std::unexpected(c.error());
    auto r = as_u8(last->items[1], "`last[1]`");
    if (!r) return std::unexpected(r.error());
    g.last = std::make_pair(*c, *r);
  }
  auto l = worded(base::json::as_string(*label, "`label`"));
  if (!l) return std::unexpected(l.error());
  g.label = *l;
  if (winrate != nullptr && winrate->kind != base::json::Value::Kind::Null) {
    auto x = worded(base::json::as_f64(*winrate, "`winrate`"));
    if (!x) return std::unexpected(x.error());
    g.winrate = *x;
  }
  auto e = worded(base::json::as_bool(*ended, "`ended`"));
  if (!e) return std::unexpected(e.error());
  g.ended = *e;
  if (result != nullptr && result->kind != base::json::Value::Kind::Null) {
    auto x = worded(base::json::as_string(*result, "`result`"));
    if (!x) return std::unexpected(x.error());
    g.result = *x;
  }
  return g;
}

}  // namespace

// The names written here must match those the readers ask for, since renaming a required field on
// one side alone makes every read of it fail.
std::string to_json(const Snapshot& snapshot) {
  std::string out = "{\"status\":";
  base::json::append_quoted(out, snapshot.status);
  out += ",\"message\":";
  opt_str(out, snapshot.message);
  out += ",\"games\":[";
  for (std::size_t i = 0; i < snapshot.games.size(); ++i) {
    const auto& g = snapshot.games[i];
    // The comma goes before each game but the first, so an empty list comes out as [].
    if (i) out += ',';
    out += "{\"id\":";
    base::json::append_quoted(out, g.id);
    // fmt prints a uint8_t as a number, so a width of 19 is written as 19 and not as a character.
    out += fmt::format(",\"width\":{},\"height\":{},\"stones\":", g.width, g.height);
    base::json::append_quoted(out, g.stones);
    out += ",\"last\":";
    if (g.last)
      out += fmt::format("[{},{}]", g.last->first, g.last->second);
    else
      out += "null";
    out += ",\"label\":";
    base::json::append_quoted(out, g.label);
    out += ",\"winrate\":";
    if (g.winrate)
      num(out, *g.winrate);
    else
      out += "null";
    out += g.ended ? ",\"ended\":true" : ",\"ended\":false";
    out += ",\"result\":";
    opt_str(out, g.result);
    out += '}';
  }
  out += "]}";
  return out;
}

std::expected<Snapshot, ReadError> read_snapshot(std::string_view text) {
  auto doc = base::json::parse(text, 16);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  if (doc->kind != base::json::Value::Kind::Object)
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, "invalid type: expected struct Snapshot"));
  Fields f{*doc, "Snapshot", {}};
  const auto* status = f.get("status", true);
  const auto* message = f.get("message", false);
  const auto* games = f.get("games", true);
  if (f.error) return std::unexpected(std::move(*f.error));
  Snapshot s;
  auto st = worded(base::json::as_string(*status, "`status`"));
  if (!st) return std::unexpected(st.error());
  s.status = *st;
  if (message != nullptr && message->kind != base::json::Value::Kind::Null) {
    auto m = worded(base::json::as_string(*message, "`message`"));
    if (!m) return std::unexpected(m.error());
    s.message = *m;
  }
  // games must be present but may be empty; [] gives a snapshot without games.
  if (games->kind != base::json::Value::Kind::Array)
    return std::unexpected(
        read_error(ReadError::Kind::WrongType, "invalid type: `games` is not a sequence"));
  for (const auto& item : games->items) {
    // One unreadable game fails the whole snapshot instead of being left out.
    auto g = read_game(item);
    if (!g) return std::unexpected(g.error());
    s.games.push_back(std::move(*g));
  }
  return s;
}

}  // namespace tavro::services::feed
