/*
 * Packs a node's analysis, with the explored lines hanging from it, into base85 text and reads it
 * back. Encoding builds one body of records, compresses it when that helps and puts a version byte
 * and a container byte in front; decoding undoes these steps in reverse. A single Reader is passed
 * by reference through the decoding functions, so the order of reads must match the order of
 * writes exactly. Decoding checks counts, points and scores as it goes, and the first fault ends
 * it.
 */
#include "review/sgf/payload.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/try.h"

namespace tavro::review::payload {

namespace {

using wire::Bytes;
using wire::Reader;

constexpr double SCORE_LIMIT = 1e9;
// SCORE_LIMIT in thousandths, the unit in which scores are stored.
constexpr std::int64_t MILLI_LIMIT = 1000000000000;  // 10^12

std::int64_t score_milli(double score) {
  return wire::round_clamped(score * 1000.0, -SCORE_LIMIT * 1000.0, SCORE_LIMIT * 1000.0);
}
// Gives the decoder the base that the encoder subtracted: a stored 2300 is read as 2.3 and comes
// back here as 2300. A different rounding would shift the candidates' scores.
std::int64_t score_milli_of_value(double score) {
  // round(clamp(score, -1e9, 1e9) * 1000)
  if (std::isnan(score)) return 0;
  double c = std::clamp(score, -SCORE_LIMIT, SCORE_LIMIT);
  return static_cast<std::int64_t>(std::round(c * 1000.0));
}
// Spreads 0 to 1 over the 16-bit range, so 0.2 is stored as 13107; values outside are clamped.
std::uint16_t winrate_u16(double w) {
  return static_cast<std::uint16_t>(wire::round_clamped(w * 65535.0, 0, 65535));
}

double score_from_milli(std::int64_t milli) { return static_cast<double>(milli) / 1000.0; }

// The caller passes the fault for a value above 32 bits, so the error names the field that was too
// large.
std::expected<std::uint32_t, wire::WireError> read_u32(Reader& r, wire::Fault too_large) {
  auto v = wire::read_varint(r);
  if (!v) return std::unexpected(v.error());
  if (*v > 0xffffffffull) return std::unexpected(too_large);
  return static_cast<std::uint32_t>(*v);
}

}  // namespace

// Points are numbered row by row, with the pass just after the last one. On 19 by 19, index 60 is
// column 3, row 3, index 361 is the pass, and 362 is refused.
std::expected<Vertex, wire::WireError> point_at(std::uint64_t index, std::uint8_t width,
                                                std::uint8_t height) {
  std::uint64_t n = std::uint64_t(width) * height;
  if (index == n) return Vertex::pass();
  if (index > n || width == 0) return std::unexpected(wire::Fault::PointOffBoard);
  return Vertex::at(static_cast<std::uint8_t>(index % width),
                    static_cast<std::uint8_t>(index / width));
}

void encode_record(Bytes& out, const NodeAnalysis& a, std::uint8_t width, std::uint8_t height,
                   IncludeMaps include_maps) {
  const std::size_t n = std::size_t(width) * height;
  bool maps = include_maps == IncludeMaps::Yes;
  // A map whose size does not fit the board is left out without an error, because the decoder
  // takes the size from the board alone. The policy has one entry more, for the pass.
  bool own = maps && a.ownership && a.ownership->size() == n;
  bool pol = maps && a.policy && a.policy->size() == n + 1;

  auto ranked = ranked_candidates(a);
  // m counts the leading candidates whose order equals their position. Orders 0, 1, UNRANKED need
  // only m = 2; orders 0, 2 have a gap, so each candidate then stores its own order.
  std::size_t m = 0;
  while (m < ranked.size() && ranked[m]->order == m) ++m;
  bool rest_unranked = std::all_of(ranked.begin() + static_cast<std::ptrdiff_t>(m), ranked.end(),
                                   [](const Candidate* c) { return c->order == UNRANKED; });
  bool own_orders = !rest_unranked;

  // decode_record tests the same bits. 0x20 is set only along with 0x02, since the deviation is
  // stored inside the root.
  std::uint8_t header = 0;
  if (a.completed) header |= 0x01;
  if (a.root) header |= 0x02;
  if (own) header |= 0x04;
  if (pol) header |= 0x08;
  if (own_orders) header |= 0x10;
  if (a.root && a.root->score_stdev) header |= 0x20;
  out.push_back(header);
  if (own) wire::pack12(out, *a.ownership);
  if (pol) wire::push_policy(out, *a.policy);
  // Stays 0 without a root, so the candidates then store their full scores; the decoder does the
  // same.
  std::int64_t base = 0;
  if (a.root) {
    wire::push_varint(out, a.root->visits);
    wire::push_u16(out, winrate_u16(a.root->winrate));
    base = score_milli(a.root->score_lead);
    wire::push_zigzag(out, base);
    if (a.root->score_stdev) {
      wire::push_varint(out, static_cast<std::uint64_t>(wire::round_clamped(
                                 *a.root->score_stdev * 1000.0, 0, SCORE_LIMIT * 1000.0)));
    }
  }
  wire::push_varint(out, a.visits_requested);
  wire::push_varint(out, ranked.size());
  if (!own_orders) wire::push_varint(out, m);

  for (const Candidate* c : ranked) {
    std::uint32_t index = c->move.index(width, height);
    std::uint8_t mode = 0;
    std::uint16_t prior_half = 0;
    // Mode 0 means no prior, also for one that is not finite. Mode 1 means that the policy map
    // holds the same half float, so nothing more is stored; mode 2 writes the half after the
    // score.
    if (c->prior && std::isfinite(*c->prior)) {
      prior_half = wire::float_to_half(static_cast<float>(*c->prior));
      mode = (pol && prior_half == wire::float_to_half((*a.policy)[index])) ? 1 : 2;
    }
    std::size_t skip = 0;
    // A line that opens with the candidate's own move drops that move and sets bit 0x04 instead.
    if (!c->pv.empty() && c->pv.front() == c->move) skip = 1;
    std::size_t moves = c->pv.size() - skip;
    std::uint8_t h = mode | (skip ? 0x04 : 0);
    // The top five bits hold the number of moves, and 31 announces a varint with the excess: 40
    // moves give 31 and then 9, exactly 31 give 31 and then 0.
    h |= static_cast<std::uint8_t>(std::min<std::size_t>(moves, 31) << 3);
    out.push_back(h);
    if (moves >= 31) wire::push_varint(out, moves - 31);
    wire::push_varint(out, index);
    if (own_orders) wire::push_varint(out, c->order);
    wire::push_varint(out, c->visits);
    wire::push_u16(out, winrate_u16(c->winrate));
    wire::push_zigzag(out, score_milli(c->score_lead) - base);
    if (mode == 2) wire::push_u16(out, prior_half);
    std::int64_t prev = index;
    // Each move is stored as the step from the one before, the first from the candidate itself.
    // From index 60, the moves 61 and 79 become +1 and +18.
    for (std::size_t i = skip; i < c->pv.size(); ++i) {
      std::int64_t idx = c->pv[i].index(width, height);
      wire::push_zigzag(out, idx - prev);
      prev = idx;
    }
  }
}

namespace {

// The root's visits, winrate, score and, with header flag 0x20, the score's deviation.
std::expected<RootInfo, wire::WireError> decode_root(Reader& r, std::uint8_t header) {
  RootInfo root;
  auto visits = TAVRO_TRY(read_u32(r, wire::Fault::RootVisits));
  root.visits = visits;
  auto wr = TAVRO_TRY(wire::read_u16(r));
  root.winrate = wr / 65535.0;
  auto milli = TAVRO_TRY(wire::read_zigzag(r));
  // Bounds the score, so that multiplying it back into thousandths later gives the same integer.
  if (milli > MILLI_LIMIT || milli < -MILLI_LIMIT)
    return std::unexpected(wire::Fault::ScorePastRange);
  root.score_lead = score_from_milli(milli);
  if (header & 0x20) {
    auto stdev = TAVRO_TRY(wire::read_varint(r));
    root.score_stdev = static_cast<double>(stdev) / 1000.0;
  }
  return root;
}

// What the candidates of one record are read against.
struct CandidateContext {
  std::uint8_t width;
  std::uint8_t height;
  bool own_orders;       // each candidate stores its order
  std::uint64_t ranked;  // else the first `ranked` candidates are ranked in the order stored
  std::int64_t base;     // the root's score in thousandths: a candidate stores its difference
  // A reference into the analysis being decoded, so the policy must be read before the candidates
  // and left unchanged while they are read.
  const std::optional<std::vector<float>>& policy;  // where a prior of mode 1 is read
};

// The `i`th candidate: its head byte, point, order, visits, winrate, score, prior and line.
std::expected<Candidate, wire::WireError> decode_candidate(Reader& r, std::uint64_t i,
                                                           const CandidateContext& cx) {
  auto h = TAVRO_TRY(wire::read_byte(r));
  std::uint64_t moves = h >> 3;
  if (moves == 31) {
    auto ext = TAVRO_TRY(wire::read_varint(r));
    // Every move takes at least one byte, so a larger count cannot be real. The test also bounds
    // the addition and the reserve below.
    if (ext > r.left()) return std::unexpected(wire::Fault::CountPastEnd);
    moves += ext;
  }
  auto index = TAVRO_TRY(wire::read_varint(r));
  auto move = TAVRO_TRY(point_at(index, cx.width, cx.height));
  Candidate c;
  c.move = move;
  if (cx.own_orders) {
    auto order = TAVRO_TRY(read_u32(r, wire::Fault::Order));
    c.order = order;
  } else {
    c.order = i < cx.ranked ? static_cast<std::uint32_t>(i) : UNRANKED;
  }
  auto visits = TAVRO_TRY(read_u32(r, wire::Fault::CandidateVisits));
  c.visits = visits;
  auto wr = TAVRO_TRY(wire::read_u16(r));
  c.winrate = wr / 65535.0;
  auto diff = TAVRO_TRY(wire::read_zigzag(r));
  std::int64_t sum = 0;
  // The difference comes straight from the data and can be any 64-bit value, hence the checked
  // addition before the range test.
  if (__builtin_add_overflow(cx.base, diff, &sum) || sum > MILLI_LIMIT || sum < -MILLI_LIMIT) {
    return std::unexpected(wire::Fault::ScorePastRange);
  }
  c.score_lead = score_from_milli(sum);
  switch (h & 0x03) {
    case 0:
      break;
    case 1:
      if (!cx.policy) return std::unexpected(wire::Fault::PriorWithoutPolicy);
      // point_at has already limited index to the board and the pass, which are exactly the
      // entries of the policy.
      c.prior = (*cx.policy)[index];
      break;
    case 2: {
      auto prior = TAVRO_TRY(wire::read_half(r));
      if (!std::isfinite(prior)) return std::unexpected(wire::Fault::NotFinite);
      c.prior = prior;
      break;
    }
    default:
      return std::unexpected(wire::Fault::UnknownPriorKind);
  }
  if (h & 0x04) c.pv.push_back(move);
  std::int64_t prev = static_cast<std::int64_t>(index);
  c.pv.reserve(c.pv.size() + moves);
  for (std::uint64_t k = 0; k < moves; ++k) {
    auto d = TAVRO_TRY(wire::read_zigzag(r));
    std::int64_t idx = 0;
    // A negative index is refused here, before the cast to unsigned.
    if (__builtin_add_overflow(prev, d, &idx) || idx < 0)
      return std::unexpected(wire::Fault::PointOffBoard);
    auto v = TAVRO_TRY(point_at(static_cast<std::uint64_t>(idx), cx.width, cx.height));
    c.pv.push_back(v);
    prev = idx;
  }
  return c;
}

}  // namespace

std::expected<NodeAnalysis, wire::WireError> decode_record(Reader& r, std::uint8_t width,
                                                           std::uint8_t height) {
  const std::size_t n = std::size_t(width) * height;
  NodeAnalysis a;
  auto header = TAVRO_TRY(wire::read_byte(r));
  if (header & 0x04) {
    auto own = TAVRO_TRY(wire::unpack12(r, n));
    a.ownership = std::move(own);
  }
  if (header & 0x08) {
    auto pol = TAVRO_TRY(wire::read_policy(r, n + 1));
    a.policy = std::move(pol);
  }
  if (header & 0x02) {
    auto root = TAVRO_TRY(decode_root(r, header));
    a.root = root;
  }
  auto requested = TAVRO_TRY(read_u32(r, wire::Fault::VisitsRequested));
  a.visits_requested = requested;
  auto count = TAVRO_TRY(wire::read_varint(r));
  // A candidate takes at least 6 bytes: head, point, visits and score one each, the win rate two.
  if (auto ok = wire::check_count(r.left(), count, 6); !ok) return std::unexpected(ok.error());
  std::uint64_t ranked = 0;
  bool own_orders = header & 0x10;
  if (!own_orders) {
    auto rr = TAVRO_TRY(wire::read_varint(r));
    if (rr > count) return std::unexpected(wire::Fault::MoreRankedThanCandidates);
    ranked = rr;
  }
  // Computed from the decoded score, after the root and before any candidate, as their scores are
  // differences from it.
  std::int64_t base = a.root ? score_milli_of_value(a.root->score_lead) : 0;
  const CandidateContext cx{width, height, own_orders, ranked, base, a.policy};
  for (std::uint64_t i = 0; i < count; ++i) {
    auto c = TAVRO_TRY(decode_candidate(r, i, cx));
    // Copied first because c is moved from in the emplace below.
    const Vertex move = c.move;
    if (a.candidates.contains(move)) return std::unexpected(wire::Fault::CandidateTwice);
    a.candidates.emplace(move, std::move(c));
  }
  a.completed = header & 0x01;
  a.origin = AnalysisOrigin::Saved;
  return a;
}

// The limits on lines are not checked here. The caller must pass distinct, non-empty lines within
// MAX_EXPLORED_LINES and MAX_EXPLORED_LINE, or decode will refuse the text.
std::string encode(const NodeAnalysis& analysis, const std::vector<ExploredLine>& lines,
                   std::uint8_t width, std::uint8_t height, IncludeMaps include_maps) {
  Bytes body;
  encode_record(body, analysis, width, height, include_maps);
  wire::push_varint(body, lines.size());
  for (const ExploredLine& line : lines) {
    wire::push_varint(body, line.moves.size());
    for (const Vertex& v : line.moves) wire::push_varint(body, v.index(width, height));
    encode_record(body, line.analysis, width, height, include_maps);
  }
  Bytes packed = wire::deflate_raw(body);
  Bytes container{FORMAT_VERSION};
  // Compression has to gain at least one byte; on a tie the body is stored as it is, with
  // container byte 0.
  if (packed.size() < body.size()) {
    container.push_back(1);
    container.insert(container.end(), packed.begin(), packed.end());
  } else {
    container.push_back(0);
    container.insert(container.end(), body.begin(), body.end());
  }
  return wire::base85_encode(container);
}

namespace {

std::expected<DecodedPayload, wire::WireError> decode_body(std::span<const std::uint8_t> body,
                                                           std::uint8_t width,
                                                           std::uint8_t height) {
  Reader r{body, 0};
  DecodedPayload out;
  auto record = TAVRO_TRY(decode_record(r, width, height));
  out.analysis = std::move(record);
  auto lines = TAVRO_TRY(wire::read_varint(r));
  // A line needs at least its length and one move, hence two bytes; the count is tested before
  // anything is built from it.
  if (auto ok = wire::check_count(r.left(), lines, 2); !ok) return std::unexpected(ok.error());
  if (lines > MAX_EXPLORED_LINES) return std::unexpected(wire::Fault::TooManyLines);
  std::set<std::vector<Vertex>> seen;
  for (std::uint64_t i = 0; i < lines; ++i) {
    auto len = TAVRO_TRY(wire::read_varint(r));
    if (len > r.left()) return std::unexpected(wire::Fault::CountPastEnd);
    if (len < 1 || len > MAX_EXPLORED_LINE) return std::unexpected(wire::Fault::BadLineLength);
    ExploredLine line;
    for (std::uint64_t k = 0; k < len; ++k) {
      auto index = TAVRO_TRY(wire::read_varint(r));
      auto v = TAVRO_TRY(point_at(index, width, height));
      line.moves.push_back(v);
    }
    // Two lines are the same when their moves agree in order, whatever their analyses say.
    if (!seen.insert(line.moves).second) return std::unexpected(wire::Fault::LineTwice);
    auto end = TAVRO_TRY(decode_record(r, width, height));
    line.analysis = std::move(end);
    out.lines.push_back(std::move(line));
  }
  // Leftover bytes mean that the reads and the data disagree, so the whole payload is refused.
  if (r.left() != 0) return std::unexpected(wire::Fault::BytesAfterEnd);
  return out;
}

AnalysisReadError tva(const wire::WireError& error) {
  return read_message("TVA: " + wire::to_string(error));
}

}  // namespace

std::expected<DecodedPayload, AnalysisReadError> decode(std::string_view text, std::uint8_t width,
                                                        std::uint8_t height) {
  auto bytes = wire::base85_decode(text);
  if (!bytes) return std::unexpected(tva(bytes.error()));
  if (bytes->empty()) return std::unexpected(tva(wire::Fault::EndsEarly));
  // The version is tested before the container byte is required, so another version is reported as
  // unsupported even when nothing follows it.
  if ((*bytes)[0] != FORMAT_VERSION) {
    return std::unexpected(analysis_read_error::UnsupportedVersion{std::to_string((*bytes)[0])});
  }
  if (bytes->size() < 2) return std::unexpected(tva(wire::Fault::EndsEarly));
  std::span<const std::uint8_t> rest(bytes->data() + 2, bytes->size() - 2);
  std::expected<DecodedPayload, wire::WireError> body;
  if ((*bytes)[1] == 0) {
    body = decode_body(rest, width, height);
  } else if ((*bytes)[1] == 1) {
    // The inflated bytes live only in this branch, so the body is decoded here, before they are
    // freed.
    auto inflated = wire::inflate_capped(rest);
    if (!inflated) return std::unexpected(tva(inflated.error()));
    body = decode_body(*inflated, width, height);
  } else {
    return std::unexpected(tva(wire::Fault::UnknownContainer));
  }
  if (!body) return std::unexpected(tva(body.error()));
  return std::move(*body);
}

}  // namespace tavro::review::payload
