/*
 * Turns a node's KT property into an analysis. Its first three values are each base64 around gzip:
 * ownership and policy hold packed half-floats, and the third holds JSON with the root, the moves
 * and the completed flag. Each value passes through decode_value, then through unpack_half_floats
 * or read_main, and read_kt assembles the result. The first failure ends the reading with a
 * message, so a partly read analysis is never returned.
 */
#include "review/sgf/katrain.h"

#include <fmt/format.h>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <map>

#include "base/json.h"
#include "base/text.h"
#include "base/try.h"
#include "review/sgf/wire.h"

namespace tavro::review::katrain {

namespace {

AnalysisReadError message(std::string text) { return read_message(std::move(text)); }

using base::json::Value;
using Kind = Value::Kind;

// Arrays and objects open at once in the main part.
constexpr int MAIN_MAX_DEPTH = 127;

// The reader's error in the main part's words: "at byte 12: expected ':'".
std::string main_json_error(const base::json::ParseError& e) {
  using base::json::Fault;
  // Stays empty for a fault without a case below. With no default branch, compilers that check
  // switches over enums can point out a fault added later.
  std::string what;
  switch (e.fault) {
    case Fault::UnexpectedEnd:
      what = "the text ends before a value";
      break;
    case Fault::UnexpectedCharacter:
    case Fault::InvalidLiteral:
      what = "unexpected character";
      break;
    case Fault::InvalidNumber:
      what = "a malformed number";
      break;
    case Fault::UnterminatedString:
      what = "a string without its closing quote";
      break;
    case Fault::ControlCharacter:
      what = "a control character in a string";
      break;
    case Fault::BadEscape:
      what = "a bad escape";
      break;
    case Fault::ShortUnicodeEscape:
      what = "a short \\u escape";
      break;
    case Fault::BadUnicodeEscape:
      what = "a bad \\u escape";
      break;
    case Fault::LoneSurrogate:
      what = "a lone surrogate";
      break;
    case Fault::InvalidUtf8:
      what = "a string that is not UTF-8";
      break;
    case Fault::ExpectedName:
      what = "expected a key";
      break;
    case Fault::ExpectedColon:
      what = "expected ':'";
      break;
    case Fault::ExpectedCommaOrBracket:
      what = "expected ',' or ']'";
      break;
    case Fault::ExpectedCommaOrBrace:
      what = "expected ',' or '}'";
      break;
    case Fault::TooDeep:
      what = fmt::format("nesting deeper than {} levels", MAIN_MAX_DEPTH);
      break;
    case Fault::TrailingCharacters:
      what = "text after the value";
      break;
  }
  return fmt::format("at byte {}: {}", e.offset, what);
}

// Typed field reading with the error texts of the main payload.
struct Fields {
  const Value& object;
  std::string where;

  // Goes through all the members even after a match, because a second one is an error. An absent
  // key gives a null pointer rather than an error, and the caller decides whether the field is
  // required.
  std::expected<const Value*, std::string> find(std::string_view key) const {
    const Value* found = nullptr;
    for (const auto& [k, v] : object.members) {
      if (k != key) continue;
      if (found) return std::unexpected(fmt::format("duplicate field '{}' in {}", key, where));
      found = &v;
    }
    return found;
  }
};

// Checks only the kind; whether the number is finite is tested later, in root_info and read_kt.
std::expected<double, std::string> number_of(const Value& v, std::string_view key) {
  if (v.kind != Kind::Number)
    return std::unexpected(fmt::format("field '{}' must be a number", key));
  return base::json::number(v);
}

std::expected<std::uint32_t, std::string> u32_of(const Value& v, std::string_view key) {
  const double n = base::json::number(v);
  // The negated comparison also catches NaN, and the upper bound is 2^32, so the cast below is
  // always in range. A whole number written as 12.0 is accepted, while 12.5 is refused.
  if (v.kind != Kind::Number || !(n >= 0) || n >= 4294967296.0 || n != std::floor(n)) {
    return std::unexpected(fmt::format("field '{}' must be an unsigned 32-bit integer", key));
  }
  return static_cast<std::uint32_t>(n);
}

// The initial values stand for fields absent from the text: a move without a winrate reads as 0,
// and one without an order as UNRANKED.
struct MoveJson {
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
  std::optional<double> prior;
  std::uint32_t order = UNRANKED;
  std::vector<std::string> pv;
};

struct RootJson {
  std::uint32_t visits = 0;
  double winrate = 0;
  double score_lead = 0;
};

struct MainJson {
  std::map<std::string, MoveJson>
      moves;  // byte order of the keys; a repeated key keeps its last value
  std::optional<RootJson> root;
  bool completed = false;
};

// Every field may be missing, but one that is present with the wrong type or given twice fails the
// whole move, and with it the main part.
std::expected<MoveJson, std::string> read_move(const Value& v, const std::string& key) {
  if (v.kind != Kind::Object)
    return std::unexpected(fmt::format("move '{}' must be an object", key));
  Fields f{v, "move '" + key + "'"};
  MoveJson m;
  auto visits = TAVRO_TRY(f.find("visits"));
  if (visits) {
    auto x = TAVRO_TRY(u32_of(*visits, "visits"));
    m.visits = x;
  }
  auto winrate = TAVRO_TRY(f.find("winrate"));
  if (winrate) {
    auto x = TAVRO_TRY(number_of(*winrate, "winrate"));
    m.winrate = x;
  }
  auto lead = TAVRO_TRY(f.find("scoreLead"));
  if (lead) {
    auto x = TAVRO_TRY(number_of(*lead, "scoreLead"));
    m.score_lead = x;
  }
  auto prior = TAVRO_TRY(f.find("prior"));
  // A null prior counts as absent. For the other fields of a move null is a type error.
  if (prior && prior->kind != Kind::Null) {
    auto x = TAVRO_TRY(number_of(*prior, "prior"));
    m.prior = x;
  }
  auto order = TAVRO_TRY(f.find("order"));
  if (order) {
    auto x = TAVRO_TRY(u32_of(*order, "order"));
    m.order = x;
  }
  auto pv = TAVRO_TRY(f.find("pv"));
  if (pv) {
    if (pv->kind != Kind::Array)
      return std::unexpected(std::string("field 'pv' must be an array of strings"));
    for (const Value& item : pv->items) {
      if (item.kind != Kind::String)
        return std::unexpected(std::string("field 'pv' must be an array of strings"));
      m.pv.push_back(item.text);
    }
  }
  return m;
}

// None of the three top-level fields is required, so an empty object gives no moves, no root and
// an analysis not completed.
std::expected<MainJson, std::string> read_main(std::string_view text) {
  auto parsed = base::json::parse(text, MAIN_MAX_DEPTH);
  if (!parsed) return std::unexpected(main_json_error(parsed.error()));
  const Value& top = *parsed;
  if (top.kind != Kind::Object)
    return std::unexpected(std::string("the main part must be an object"));
  Fields f{top, "the main part"};
  MainJson out;
  auto moves = TAVRO_TRY(f.find("moves"));
  if (moves) {
    if (moves->kind != Kind::Object)
      return std::unexpected(std::string("field 'moves' must be an object"));
    for (const auto& [key, value] : moves->members) {
      auto m = TAVRO_TRY(read_move(value, key));
      // Assignment lets a later entry for the same move replace an earlier one, whereas a repeated
      // field such as "moves" itself is refused by find().
      out.moves[key] = std::move(m);
    }
  }
  auto root = TAVRO_TRY(f.find("root"));
  if (root && root->kind != Kind::Null) {
    if (root->kind != Kind::Object)
      return std::unexpected(std::string("field 'root' must be an object or null"));
    Fields r{*root, "root"};
    RootJson rj;
    auto visits = TAVRO_TRY(r.find("visits"));
    if (visits) {
      auto x = TAVRO_TRY(u32_of(*visits, "visits"));
      rj.visits = x;
    }
    auto winrate = TAVRO_TRY(r.find("winrate"));
    // Once a root is given, its winrate and scoreLead are required; only its visits may be left
    // out, and then they stay 0.
    if (!winrate) return std::unexpected(std::string("missing field 'winrate' in root"));
    auto w = TAVRO_TRY(number_of(*winrate, "winrate"));
    rj.winrate = w;
    auto lead = TAVRO_TRY(r.find("scoreLead"));
    if (!lead) return std::unexpected(std::string("missing field 'scoreLead' in root"));
    auto l = TAVRO_TRY(number_of(*lead, "scoreLead"));
    rj.score_lead = l;
    out.root = rj;
  }
  auto completed = TAVRO_TRY(f.find("completed"));
  if (completed) {
    if (completed->kind != Kind::Bool)
      return std::unexpected(std::string("field 'completed' must be a boolean"));
    out.completed = completed->boolean;
  }
  return out;
}

// Refuses infinities and NaN before they reach the analysis. The text's root has no score
// deviation, so that member of RootInfo keeps its default.
std::expected<RootInfo, std::string> root_info(const RootJson& root) {
  if (!std::isfinite(root.winrate) || !std::isfinite(root.score_lead)) {
    return std::unexpected(std::string("KT analysis carries a non-finite score or winrate"));
  }
  RootInfo r;
  r.winrate = root.winrate;
  r.score_lead = root.score_lead;
  r.visits = root.visits;
  return r;
}

}  // namespace

// Compares the dotted numbers in order with 1.0, the newest version accepted. "0.9.3", "1" and
// "1.0" pass and "1.1" does not. A longer list with the same start counts as newer, so "1.0.0" is
// refused as well.
bool version_supported(std::string_view version) {
  std::vector<std::uint64_t> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = version.find('.', start);
    std::string_view piece =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // One leading plus sign is allowed because from_chars does not take it. An empty piece, as in
    // "1..0" or after a final dot, makes the version unsupported.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return false;
    std::uint64_t v = 0;
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // from_chars stops at the first character that is not a digit, so the end is compared too:
    // "1b" is refused, as is a number too large for 64 bits.
    if (ec != std::errc{} || p != piece.data() + piece.size()) return false;
    parts.push_back(v);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const std::vector<std::uint64_t> newest{1, 0};
  return !std::lexicographical_compare(newest.begin(), newest.end(), parts.begin(), parts.end());
}

namespace {
// Leaves the label empty, since the low-level steps do not know which value they are decoding;
// decode_value fills it in.
std::unexpected<DecodeError> failed(DecodeError::Kind kind, std::size_t at = 0,
                                    std::size_t count = 0, std::size_t got = 0) {
  DecodeError e;
  e.kind = kind;
  e.at = at;
  e.count = count;
  e.got = got;
  return std::unexpected(std::move(e));
}
}  // namespace

std::string to_string(const DecodeError& e) {
  using K = DecodeError::Kind;
  std::string what;
  switch (e.kind) {
    case K::Base64Length:
      what = "the length is not a multiple of 4";
      break;
    case K::Base64Alphabet:
      what = fmt::format("a character outside the alphabet at {}", e.at);
      break;
    case K::Base64UnusedBits:
      what = "non-zero unused bits";
      break;
    case K::GzipStart:
      what = "cannot start the decoder";
      break;
    case K::GzipEndsEarly:
      what = "the stream ends early";
      break;
    case K::GzipCorrupt:
      what = e.detail;
      break;
    // This kind and the two after it form whole sentences and return at once. The others only set
    // the reason, which is joined below to the label and the name of the stage.
    case K::TooLarge:
      return fmt::format("{} gzip payload exceeds {} bytes", e.label, e.count);
    case K::HalfFloatCount:
      return fmt::format("expected {} packed half-float(s) ({} bytes), got {} byte(s)", e.count,
                         2 * e.count, e.got);
    case K::NonFinite:
      return fmt::format("{} ownership/policy carries a non-finite value", e.label);
  }
  if (e.label.empty()) return what;
  const bool base64 =
      e.kind == K::Base64Length || e.kind == K::Base64Alphabet || e.kind == K::Base64UnusedBits;
  return fmt::format("{} {}: {}", e.label, base64 ? "base64" : "gzip", what);
}

// Takes four characters at a time as 24 bits and writes them out as three bytes, fewer when the
// last group is padded. White space inside the text is refused like any other character outside
// the alphabet, and an empty text gives no bytes.
std::expected<std::vector<std::uint8_t>, DecodeError> base64_decode(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return failed(DecodeError::Kind::Base64Length);
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    // Padding is recognised only at the very end, as one or two signs. An equals sign anywhere
    // else reaches the alphabet check and fails there.
    if (last) pad = (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=');
    std::uint32_t v = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + j];
      if (j >= 4 - pad) {
        // Padded places shift in zeros, so the real bits keep their position in the 24.
        v <<= 6;
        continue;
      }
      int d = value(c);
      if (d < 0) return failed(DecodeError::Kind::Base64Alphabet, i + j);
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Bits that belong to no output byte must be zero, so that each byte sequence has a single
    // spelling. "QQ==" gives 0x410000 and decodes to 0x41, while "QR==" gives 0x411000 and is
    // refused.
    if (pad == 1 && (v & 0xff)) return failed(DecodeError::Kind::Base64UnusedBits);
    if (pad == 2 && (v & 0xffff)) return failed(DecodeError::Kind::Base64UnusedBits);
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

// Inflates in blocks of 32768 bytes and stops once the output passes the limit, so a small input
// cannot grow without bound in memory. Passing the limit is not an error here: the result is then
// one byte longer than the limit, and the caller must test for that.
std::expected<std::vector<std::uint8_t>, DecodeError> gunzip(std::span<const std::uint8_t> bytes,
                                                             std::size_t limit) {
  z_stream s{};
  // 15 is zlib's largest window, and adding 16 makes it accept only a gzip header. From here on
  // each way out must call inflateEnd to release the stream's state.
  if (inflateInit2(&s, 16 + 15) != Z_OK) return failed(DecodeError::Kind::GzipStart);
  // zlib declares the input pointer without const, but inflate only reads through it.
  s.next_in = const_cast<Bytef*>(bytes.data());
  s.avail_in = static_cast<uInt>(bytes.size());
  std::vector<std::uint8_t> out;
  std::uint8_t buffer[32768];
  while (true) {
    s.next_out = buffer;
    s.avail_out = sizeof buffer;
    int rc = inflate(&s, Z_NO_FLUSH);
    std::size_t got = sizeof buffer - s.avail_out;
    // Cannot wrap below zero, because a block is appended only when it fits in the room left.
    std::size_t room = limit - out.size();
    if (got > room) {
      out.insert(out.end(), buffer, buffer + room + 1);  // one past the limit shows it was exceeded
      inflateEnd(&s);
      return out;
    }
    // The output is stored before the return code is examined, since the call that reports the end
    // of the stream may also deliver its last bytes.
    out.insert(out.end(), buffer, buffer + got);
    if (rc == Z_STREAM_END) break;
    // No progress and no input left means that the stream was cut short. An empty input ends here
    // too.
    if (rc == Z_BUF_ERROR && s.avail_in == 0) {
      inflateEnd(&s);
      return failed(DecodeError::Kind::GzipEndsEarly);
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      // The reason is copied out before inflateEnd tears the stream down.
      std::string why = s.msg ? s.msg : "corrupt stream";
      inflateEnd(&s);
      auto e = failed(DecodeError::Kind::GzipCorrupt);
      e.error().detail = std::move(why);
      return e;
    }
  }
  inflateEnd(&s);
  return out;
}

// Undoes both layers of one value. White space is trimmed only at the ends, and errors from either
// layer are given the label here so that the message names the value at fault.
std::expected<std::vector<std::uint8_t>, DecodeError> decode_value(std::string_view text,
                                                                   std::string_view label,
                                                                   std::size_t cap) {
  auto named = [&](std::unexpected<DecodeError> e) {
    e.error().label = std::string(label);
    return e;
  };
  auto raw = base64_decode(tavro::base::text::trim(text));
  if (!raw) return named(std::unexpected(std::move(raw.error())));
  auto out = gunzip(*raw, cap);
  if (!out) return named(std::unexpected(std::move(out.error())));
  // A size above the cap can only be the extra byte that gunzip leaves as its sign.
  if (out->size() > cap) return named(failed(DecodeError::Kind::TooLarge, 0, cap));
  return out;
}

std::expected<std::vector<float>, DecodeError> unpack_half_floats(
    const std::vector<std::uint8_t>& bytes, std::size_t count, std::string_view label) {
  // The size must match exactly; a payload for another board size is refused rather than cut or
  // padded.
  if (bytes.size() != 2 * count) {
    return failed(DecodeError::Kind::HalfFloatCount, 0, count, bytes.size());
  }
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The low byte comes first: the bytes 00 3c form 0x3c00, which is 1.0 as a half-float.
    float v =
        wire::half_to_float(static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    if (!std::isfinite(v)) {
      auto e = failed(DecodeError::Kind::NonFinite);
      e.error().label = std::string(label);
      return e;
    }
    out[i] = v;
  }
  return out;
}

// Has three outcomes: nullopt when the node has no KT property, an error when it has one that
// cannot be read, and otherwise the analysis.
ReadResult read_kt(const game::PropertyList& node, std::uint8_t width, std::uint8_t height,
                   std::optional<std::string_view> version) {
  const auto* values = game::props::get(node, "KT");
  if (!values) return std::nullopt;
  using R = std::expected<NodeAnalysis, AnalysisReadError>;
  // Tested before any decoding, so an unsupported version is reported as such and not as damaged
  // data. A missing version is accepted.
  if (version && !version_supported(*version)) {
    return R(std::unexpected(analysis_read_error::UnsupportedVersion{std::string(*version)}));
  }
  // Values after the third are ignored.
  if (values->size() < 3) {
    return R(std::unexpected(message(fmt::format(
        "KT has {} value(s), expected at least 3 (ownership, policy, main)", values->size()))));
  }
  const std::size_t n = std::size_t(width) * height;
  // The caps are the exact sizes expected, two bytes per point and one more entry in the policy
  // for pass. On a 19 by 19 board that is 722 and 724 bytes.
  auto own_bytes = decode_value((*values)[0], "KT ownership", 2 * n);
  if (!own_bytes) return R(std::unexpected(message(to_string(own_bytes.error()))));
  auto pol_bytes = decode_value((*values)[1], "KT policy", 2 * n + 2);
  if (!pol_bytes) return R(std::unexpected(message(to_string(pol_bytes.error()))));
  auto main_bytes = decode_value((*values)[2], "KT", MAIN_CAP);
  if (!main_bytes) return R(std::unexpected(message(to_string(main_bytes.error()))));

  NodeAnalysis a;
  // A payload that unpacks to nothing means that no ownership was stored, and the field stays
  // unset; the policy is treated the same way.
  if (!own_bytes->empty()) {
    auto own = unpack_half_floats(*own_bytes, n, "KT");
    if (!own) return R(std::unexpected(message(to_string(own.error()))));
    a.ownership = std::move(*own);
  }
  if (!pol_bytes->empty()) {
    auto pol = unpack_half_floats(*pol_bytes, n + 1, "KT");
    if (!pol) return R(std::unexpected(message(to_string(pol.error()))));
    a.policy = std::move(*pol);
  }
  // The view borrows main_bytes, which must stay alive and unchanged while the JSON is read.
  std::string_view text(reinterpret_cast<const char*>(main_bytes->data()), main_bytes->size());
  auto main = read_main(text);
  if (!main) return R(std::unexpected(message("KT main JSON: " + main.error())));
  if (main->root) {
    auto root = root_info(*main->root);
    if (!root) return R(std::unexpected(message(root.error())));
    a.root = *root;
  }
  for (const auto& [key, m] : main->moves) {
    // Comes before the key is examined, so a non-finite figure fails the reading even in a move
    // that would have been skipped.
    if (!std::isfinite(m.winrate) || !std::isfinite(m.score_lead) ||
        (m.prior && !std::isfinite(*m.prior))) {
      return R(std::unexpected(message("KT analysis carries a non-finite score or winrate")));
    }
    auto v = Vertex::from_gtp(key, width, height);
    // A key that is not a vertex on this board drops only that move. Unreadable moves inside a
    // line are dropped likewise, and the rest of the line closes up.
    if (!v) continue;
    Candidate c;
    c.move = *v;
    for (const auto& t : m.pv) {
      if (auto p = Vertex::from_gtp(t, width, height)) c.pv.push_back(*p);
    }
    c.prior = m.prior;
    c.winrate = m.winrate;
    c.score_lead = m.score_lead;
    c.visits = m.visits;
    c.order = m.order;
    // Should two keys read as the same vertex, the later in byte order replaces the earlier.
    a.candidates.insert_or_assign(*v, std::move(c));
  }
  // The main part is not read for a requested count, so the root's visits stand in for it, or 0
  // without a root.
  a.visits_requested = a.root ? a.root->visits : 0;
  a.completed = main->completed;
  a.origin = AnalysisOrigin::Katrain;
  return R(std::move(a));
}

}  // namespace tavro::review::katrain
