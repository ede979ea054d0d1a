/*
 * Turns the analysis text that Lizzie and Sabaki leave in a node's properties into a NodeAnalysis
 * seen from Black's side. The Lizzie reader picks a property, works out who is to move, reads the
 * first line as the root and cuts the remainder into candidates; the Sabaki reader takes a bare
 * win rate with an optional score. Both rely on the strict number parsers in sgf_props, whose
 * typed errors end up as the text of an AnalysisReadError. An empty optional means that the node
 * has nothing to read, while a property that is present but malformed gives an error.
 */
#include "review/sgf/lizzie.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/text.h"
#include "game/point.h"

namespace tavro::review {

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A run of whitespace counts as one break and blank ends yield nothing, so no piece is empty. The
// pieces are views into t, which must outlive them.
std::vector<std::string_view> fields(std::string_view t) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && is_space(t[i])) ++i;
    std::size_t start = i;
    while (i < t.size() && !is_space(t[i])) ++i;
    if (i > start) out.push_back(t.substr(start, i - start));
  }
  return out;
}

// Folds only ASCII capitals of a, so word has to be given in lower case.
bool lower_equals(std::string_view a, std::string_view word) {
  if (a.size() != word.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

using R = std::expected<NodeAnalysis, AnalysisReadError>;
R fail(std::string text) { return R(std::unexpected(read_message(std::move(text)))); }

}  // namespace

namespace sgf_props {

// NotDecimal leaves the switch and shares the final return, giving for example "LZ candidate prior
// x1: not a decimal number".
std::string to_string(const NumberError& e) {
  switch (e.kind) {
    case NumberError::Kind::NotFinite:
      return fmt::format("{} is not finite: {}", e.label, e.text);
    case NumberError::Kind::Empty:
      return fmt::format("{} {}: {}", e.label, e.text, "empty text");
    case NumberError::Kind::NotDecimal:
      break;
  }
  return fmt::format("{} {}: {}", e.label, e.text, "not a decimal number");
}

std::string_view to_string(WholeError e) {
  return e == WholeError::TooLarge ? "above 4294967295" : "not a whole number";
}

// Checks the whole shape by hand before from_chars converts, because from_chars alone would stop
// quietly at trailing text. Errors carry the text as written, before trimming.
std::expected<double, NumberError> parse_finite(std::string_view text, std::string_view label) {
  auto refuse = [&](NumberError::Kind kind) {
    return std::unexpected(NumberError{kind, std::string(label), std::string(text)});
  };
  std::string_view t = tavro::base::text::trim(text);
  std::string_view body = t;
  bool negative = false;
  // from_chars takes no leading plus, so the sign is cut off here and put back on the result. A
  // second sign stays in body and fails the digit scan.
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  std::string_view word = body;
  // These words have to be caught before the digit scan, which would report them as NotDecimal. As
  // the sign is already gone, "-inf" matches too.
  if (lower_equals(word, "inf") || lower_equals(word, "infinity") || lower_equals(word, "nan")) {
    return refuse(NumberError::Kind::NotFinite);
  }
  // Decimal only: digits, an optional point and fraction, an optional exponent.
  std::size_t i = 0, digits = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  }
  // The exponent is consumed only when it has a digit. For "1e+" i stays on the "e", so the
  // full-length test below refuses the text.
  if (digits > 0 && i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    std::size_t exp_digits = 0;
    while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++exp_digits;
    if (exp_digits > 0) i = j;
  }
  // Empty is kept for blank text; a lone "+" or "." has no digits but counts as NotDecimal.
  if (digits == 0 || i != body.size()) {
    return refuse(t.empty() ? NumberError::Kind::Empty : NumberError::Kind::NotDecimal);
  }
  double v = 0;
  auto [p, ec] =
      std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  // On this error v is left unset by from_chars, so the size of the number has to be worked out
  // from the text.
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports underflow the same way; only a too-large magnitude is not finite.
    // The decimal exponent of the first significant digit tells the two apart.
    long long exponent = 0;
    std::size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos) {
      std::string_view ex = body.substr(e + 1);
      bool neg = !ex.empty() && ex.front() == '-';
      if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) ex.remove_prefix(1);
      // The cap keeps a long run of exponent digits from overflowing the integer.
      for (char c : ex) exponent = std::min<long long>(exponent * 10 + (c - '0'), 100000);
      if (neg) exponent = -exponent;
    }
    std::string_view mantissa = body.substr(0, e);
    std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    long long first = 0;
    // Finds the power of ten of the first nonzero digit. In "0.001e-400" the point is at 1 and the
    // digit at 4, so first is -3 and the total -403: an underflow, read as zero with its sign.
    // "1e400" gives 0 + 400 and is refused as not finite.
    for (std::size_t k = 0; k < mantissa.size(); ++k) {
      if (mantissa[k] >= '1' && mantissa[k] <= '9') {
        first =
            k < point ? static_cast<long long>(point - k - 1) : -static_cast<long long>(k - point);
        break;
      }
    }
    if (exponent + first < 0) return negative ? -0.0 : 0.0;
    return refuse(NumberError::Kind::NotFinite);
  }
  if (ec != std::errc{} || p != body.data() + body.size()) {
    return refuse(NumberError::Kind::NotDecimal);
  }
  if (!std::isfinite(v)) return refuse(NumberError::Kind::NotFinite);
  return negative ? -v : v;
}

// Does not trim, so surrounding spaces make the text NotWhole.
std::expected<std::uint32_t, WholeError> parse_whole(std::string_view text) {
  std::string_view t = text;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::unexpected(WholeError::NotWhole);
  std::uint64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::unexpected(WholeError::NotWhole);
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit keeps v far below the 64-bit limit however long the text is. It
    // also means that "99999999999x" is TooLarge, since the limit is passed before the "x" is
    // seen.
    if (v > 4294967295ull) return std::unexpected(WholeError::TooLarge);
  }
  return static_cast<std::uint32_t>(v);
}

}  // namespace sgf_props

namespace lizzie {

namespace {

// Black to move after a W move; White after a B move; otherwise as PL says, Black by default.
bool black_to_move(const game::PropertyList& node) {
  if (game::props::has(node, "W")) return true;
  if (game::props::has(node, "B")) return false;
  if (auto pl = game::props::first_value(node, "PL")) {
    std::string_view t = tavro::base::text::trim(*pl);
    if (t == "W" || t == "w") return false;
  }
  return true;
}

// Returns a bare unexpected, which converts to the expected type of whichever helper calls it;
// fail above builds the full result type instead.
std::unexpected<AnalysisReadError> refused(std::string text) {
  return std::unexpected(read_message(std::move(text)));
}

// Line 1: engine, winrate, playouts and, from newer writers, the score; for the side to move.
std::expected<RootInfo, AnalysisReadError> read_root_line(std::string_view line1, bool black) {
  auto head = fields(line1);
  if (head.size() < 3) {
    return refused(fmt::format(
        "LZ line 1 has {} field(s), expected at least 3 (engine, winrate, playouts)", head.size()));
  }
  auto winrate = sgf_props::parse_finite(head[1], "LZ line 1 winrate");
  if (!winrate) return refused(sgf_props::to_string(winrate.error()));
  auto playouts = sgf_props::parse_whole(head[2]);
  if (!playouts)
    return refused(
        fmt::format("LZ line 1 playouts {}: {}", head[2], sgf_props::to_string(playouts.error())));
  double score = 0;
  // A missing fourth field leaves the score at 0, but one that is present and malformed refuses
  // the line.
  if (head.size() >= 4) {
    auto s = sgf_props::parse_finite(head[3], "LZ line 1 scoreMean");
    if (!s) return refused(sgf_props::to_string(s.error()));
    score = *s;
  }
  RootInfo root;
  // The win rate belongs to the player who just moved, the score to the side to move, so the two
  // flip in opposite cases. With Black to move, "60" and "2.5" become a win rate of 0.4 and a lead
  // of 2.5.
  root.winrate = black ? (100.0 - *winrate) / 100.0 : *winrate / 100.0;
  root.score_lead = black ? score : -score;
  root.visits = *playouts;
  return root;
}

// The text after line 1 up to the ownership values, cut at each " info ": one piece a candidate.
std::vector<std::string_view> candidate_pieces(std::string_view rest) {
  // The ownership numbers would otherwise be read as part of the last candidate.
  std::size_t cut = rest.find("ownership");
  if (cut != std::string_view::npos) rest = rest.substr(0, cut);
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t at = rest.find(" info ", start);
    // At least one piece is pushed, an empty one when rest is empty; read_lz skips blanks.
    pieces.push_back(
        rest.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 6;
  }
  return pieces;
}

// The `key value` pairs of one candidate, as written (winrate and prior in hundredths of a
// percent).
struct CandidateFields {
  // The optionals tell an absent key from a stored zero. A missing scoreMean is allowed and counts
  // as 0.
  std::optional<std::string_view> move;
  std::optional<std::uint32_t> visits;
  std::optional<double> wr, prior;
  double mean = 0;
  std::vector<std::string_view> pv;
};

std::expected<CandidateFields, AnalysisReadError> read_candidate_fields(std::string_view piece) {
  auto tokens = fields(piece);
  CandidateFields f;
  // Tokens are taken in pairs, so an unknown key is passed over together with its value. A
  // repeated key keeps its last value.
  for (std::size_t i = 0; i < tokens.size(); i += 2) {
    std::string_view key = tokens[i];
    bool known = key == "move" || key == "visits" || key == "winrate" || key == "prior" ||
                 key == "scoreMean";
    // The line of play has no fixed length and breaks the pairing, so it takes the tokens up to
    // pvVisits or the end, and nothing after it is read.
    if (key == "pv") {
      for (std::size_t j = i + 1; j < tokens.size() && tokens[j] != "pvVisits"; ++j)
        f.pv.push_back(tokens[j]);
      break;
    }
    // A dangling unknown key is ignored, while a known one without its value is an error.
    if (i + 1 >= tokens.size()) {
      if (known) return refused(fmt::format("LZ candidate '{}' has no value", key));
      break;
    }
    std::string_view v = tokens[i + 1];
    if (key == "move") {
      f.move = v;
    } else if (key == "visits") {
      auto n = sgf_props::parse_whole(v);
      if (!n)
        return refused(
            fmt::format("LZ candidate visits {}: {}", v, sgf_props::to_string(n.error())));
      f.visits = *n;
    } else if (key == "winrate") {
      auto x = sgf_props::parse_finite(v, "LZ candidate winrate");
      if (!x) return refused(sgf_props::to_string(x.error()));
      f.wr = *x;
    } else if (key == "prior") {
      auto x = sgf_props::parse_finite(v, "LZ candidate prior");
      if (!x) return refused(sgf_props::to_string(x.error()));
      f.prior = *x;
    } else if (key == "scoreMean") {
      auto x = sgf_props::parse_finite(v, "LZ candidate scoreMean");
      if (!x) return refused(sgf_props::to_string(x.error()));
      f.mean = *x;
    }
  }
  if (!f.move || !f.visits || !f.wr || !f.prior)
    return refused("LZ candidate is missing move, visits, winrate or prior");
  return f;
}

}  // namespace

ReadResult read_lz(const game::PropertyList& node, std::uint8_t width, std::uint8_t height) {
  auto value = game::props::first_value(node, "LZ");
  if (!value) {
    // LZOP is consulted only on a node without a move; a move node lacking LZ has nothing to read.
    if (game::props::has(node, "B") || game::props::has(node, "W")) return std::nullopt;
    value = game::props::first_value(node, "LZOP");
    if (!value) return std::nullopt;
  }
  bool black = black_to_move(node);
  std::string_view text = *value;
  std::size_t lf = text.find('\n');
  std::string_view line1 = text.substr(0, lf);
  std::string_view rest = lf == std::string_view::npos ? std::string_view{} : text.substr(lf + 1);

  auto root = read_root_line(line1, black);
  if (!root) return R(std::unexpected(std::move(root.error())));
  NodeAnalysis a;
  a.root = *root;

  auto pieces = candidate_pieces(rest);
  // position also counts pieces that are skipped, so orders can have gaps: if the second of three
  // moves does not read, the others keep 0 and 2.
  for (std::size_t position = 0; position < pieces.size(); ++position) {
    std::string_view piece = tavro::base::text::trim(pieces[position]);
    if (piece.empty()) continue;
    auto f = read_candidate_fields(piece);
    // One malformed candidate refuses the whole value, unlike a move that gives no vertex, which
    // drops just that candidate.
    if (!f) return R(std::unexpected(std::move(f.error())));
    auto vertex = Vertex::from_gtp(*f->move, width, height);
    if (!vertex) continue;
    Candidate c;
    c.move = *vertex;
    c.prior = *f->prior / 10000.0;
    // A stored 5678 means 56.78 percent: 0.5678 for Black to move, 0.4322 after turning White's
    // view round.
    c.winrate = black ? (*f->wr / 100.0) / 100.0 : (100.0 - *f->wr / 100.0) / 100.0;
    c.score_lead = black ? f->mean : -f->mean;
    c.visits = *f->visits;
    c.order = static_cast<std::uint32_t>(position);
    for (std::string_view t : f->pv) {
      // Points that do not read are left out, and the rest of the line closes up over them.
      if (auto p = Vertex::from_gtp(t, width, height)) c.pv.push_back(*p);
    }
    // When two pieces name the same move, the later one wins.
    a.candidates.insert_or_assign(*vertex, std::move(c));
  }
  a.visits_requested = root->visits;
  a.completed = !a.candidates.empty();
  a.origin = AnalysisOrigin::Lizzie;
  return R(std::move(a));
}

}  // namespace lizzie

namespace sabaki {

// Both values are taken as Black's already, so nothing is flipped and the side to move is not
// asked for. SBKS without SBKV is ignored.
ReadResult read_sbkv(const game::PropertyList& node) {
  auto v = game::props::first_value(node, "SBKV");
  if (!v) return std::nullopt;
  auto winrate = sgf_props::parse_finite(*v, "SBKV");
  if (!winrate) return fail(sgf_props::to_string(winrate.error()));
  double score = 0;
  if (auto s = game::props::first_value(node, "SBKS")) {
    auto x = sgf_props::parse_finite(*s, "SBKS");
    if (!x) return fail(sgf_props::to_string(x.error()));
    score = *x;
  }
  NodeAnalysis a;
  RootInfo root;
  root.winrate = *winrate / 100.0;
  root.score_lead = score;
  a.root = root;
  a.origin = AnalysisOrigin::Sabaki;
  return R(std::move(a));
}

}  // namespace sabaki

}  // namespace tavro::review
