/*
 * Writes a position and its analysis as JSON, posts it to the coach's address, and decides when to
 * ask and which answers to keep. The writers at the top append to one string that write_json
 * fills; post sends that text and turns each failure it recognises into a CoachError whose detail
 * opens with the same request line. spawn runs post on a blocking thread and hands the result,
 * tagged with generation and node, to a sink. CoachState uses those two tags in on_outcome to drop
 * answers from an earlier game and to file the rest. Its map and in-flight marker have no lock, so
 * a sink must not touch them while another thread uses them.
 */
#include "services/coach.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "base/json.h"
#include "base/log.h"
#include "base/utf8.h"
#include "runtime/runtime.h"
#include "services/http.h"

namespace tavro::services::coach {
namespace {

void str(std::string& out, std::string_view s) { base::json::append_quoted(out, s); }

// JSON has no form for NaN or infinity, so both become null and the request stays parsable.
void num(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 always
  // suffice and the error code can be ignored. to_chars writes no terminating zero, hence the
  // append up to p.
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

// Separate from num because the shortest form depends on the type: 0.1f gives 0.1 here, but
// widened to double it would give 0.10000000149011612, which would bloat the long ownership and
// policy arrays.
void num32(std::string& out, float v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

void uint(std::string& out, std::uint64_t v) { fmt::format_to(std::back_inserter(out), "{}", v); }

// Writes the comma that separates this member from the one before it, so the first member of an
// object must pass true. The name goes out without escaping; pass only plain literals.
void key(std::string& out, std::string_view k, bool first = false) {
  if (!first) out += ',';
  out += '"';
  out += k;
  out += "\":";
}

void opt_num(std::string& out, const std::optional<double>& v) {
  if (v)
    num(out, *v);
  else
    out += "null";
}

// The limit counts items, not bytes; items past it are dropped silently and the array still closes
// properly.
void strings(std::string& out, const std::vector<std::string>& items,
             std::size_t limit = SIZE_MAX) {
  out += '[';
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) {
    if (i) out += ',';
    str(out, items[i]);
  }
  out += ']';
}

void floats(std::string& out, const std::optional<std::vector<float>>& v) {
  if (!v) {
    out += "null";
    return;
  }
  out += '[';
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (i) out += ',';
    num32(out, (*v)[i]);
  }
  out += ']';
}

// A present move becomes a two-element array such as ["B","D4"]; an absent one becomes null, not
// an empty array.
void colored(std::string& out, const std::optional<ColoredMove>& m) {
  if (!m) {
    out += "null";
    return;
  }
  out += '[';
  str(out, m->first);
  out += ',';
  str(out, m->second);
  out += ']';
}

void write_captures(std::string& out, const CoachCaptures& c) {
  out += "{\"black\":";
  uint(out, c.black);
  out += ",\"white\":";
  uint(out, c.white);
  out += '}';
}

void analysis(std::string& out, const std::optional<CoachAnalysis>& a) {
  if (!a) {
    out += "null";
    return;
  }
  out += '{';
  key(out, "visits", true);
  uint(out, a->visits);
  key(out, "winrate");
  num(out, a->winrate);
  key(out, "score_lead");
  num(out, a->score_lead);
  key(out, "score_stdev");
  opt_num(out, a->score_stdev);
  key(out, "candidates");
  // Sorting pointers leaves the caller's const list untouched and avoids copying candidates with
  // their move lists. The pointers are valid only while that list is unchanged, which holds for
  // this call.
  std::vector<const CoachCandidate*> sorted;
  sorted.reserve(a->candidates.size());
  for (const auto& c : a->candidates) sorted.push_back(&c);
  std::stable_sort(
      sorted.begin(), sorted.end(), [](const CoachCandidate* x, const CoachCandidate* y) {
        // Lower order first, then more visits: (order 1, 50 visits), (0, 10), (0, 80) come out as
        // (0, 80), (0, 10), (1, 50).
        if (x->order != y->order) return x->order < y->order;
        return x->visits > y->visits;  // equals keep their order: the builder lists them by point
      });
  out += '[';
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const auto& c = *sorted[i];
    if (i) out += ',';
    out += '{';
    key(out, "move", true);
    str(out, c.move);
    key(out, "visits");
    uint(out, c.visits);
    key(out, "winrate");
    num(out, c.winrate);
    key(out, "score_lead");
    num(out, c.score_lead);
    key(out, "prior");
    opt_num(out, c.prior);
    key(out, "order");
    uint(out, c.order);
    key(out, "pv");
    strings(out, c.pv, 24);
    out += '}';
  }
  out += ']';
  key(out, "ownership");
  floats(out, a->ownership);
  key(out, "policy");
  floats(out, a->policy);
  key(out, "complete");
  out += a->complete ? "true" : "false";
  out += '}';
}

// The limit is in characters, so the result can be longer than 1000 bytes; cutting between
// characters never splits a sequence.
std::string cut_body(std::string_view body) {
  // Decode as UTF-8 with invalid sequences replaced, then keep the first 1000 characters.
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < body.size() && chars < 1000) {
    const base::text::Decoded d = base::text::decode_at(body, i);
    if (d.valid) {
      out.append(body.substr(i, d.length));
      i += d.length;
    } else {
      out += base::text::REPLACEMENT_CHARACTER;
      // Moving on by a single byte after an invalid one lets decoding pick up again at the next
      // valid character, and guarantees that the loop advances.
      i += 1;
    }
    ++chars;
  }
  return out;
}

// A value with any byte outside printable ASCII is dropped whole, so a header cannot put line
// breaks or control characters into the log line.
std::string header_or_none(const net::HttpResponse& r, const std::string& name) {
  auto it = r.headers.find(name);
  if (it == r.headers.end() || it->second.empty()) return "(none)";
  for (unsigned char c : it->second)
    if (c < 0x20 || c > 0x7E) return "(none)";
  return it->second;
}

}  // namespace

// Appends to out without clearing it, so the caller passes an empty string to get a single object.
// Every member is written each time, with null for an absent one.
void CoachRequest::write_json(std::string& out) const {
  out += '{';
  key(out, "language", true);
  str(out, language);
  key(out, "width");
  uint(out, width);
  key(out, "height");
  uint(out, height);
  key(out, "komi");
  num(out, komi);
  key(out, "rules");
  str(out, rules);
  key(out, "handicap");
  uint(out, handicap);
  key(out, "ranks");
  out += "{\"black\":";
  if (black_rank)
    str(out, *black_rank);
  else
    out += "null";
  out += ",\"white\":";
  if (white_rank)
    str(out, *white_rank);
  else
    out += "null";
  out += '}';
  key(out, "move_number");
  uint(out, move_number);
  key(out, "moves");
  out += '[';
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i) out += ',';
    colored(out, moves[i]);
  }
  out += ']';
  key(out, "to_play");
  str(out, to_play);
  key(out, "board");
  strings(out, board);
  // Absent and empty differ here: no earlier board gives null, an empty list of rows gives [].
  key(out, "before");
  if (before)
    strings(out, *before);
  else
    out += "null";
  key(out, "captures");
  write_captures(out, captures);
  key(out, "before_captures");
  if (before_captures)
    write_captures(out, *before_captures);
  else
    out += "null";
  key(out, "ko");
  if (ko)
    str(out, *ko);
  else
    out += "null";
  key(out, "last_move");
  colored(out, last_move);
  key(out, "previous_move");
  colored(out, previous_move);
  key(out, "analysis");
  out += "{\"current\":";
  analysis(out, current);
  out += ",\"parent\":";
  analysis(out, parent);
  out += '}';
  key(out, "explorations");
  out += '[';
  for (std::size_t i = 0; i < explorations.size(); ++i) {
    if (i) out += ',';
    out += "{\"line\":";
    strings(out, explorations[i].line);
    out += ",\"analysis\":";
    analysis(out, explorations[i].analysis);
    out += '}';
  }
  out += ']';
  out += '}';
}

// Reports names only, since a proxy's value may carry a password. A variable set to an empty
// string still counts as set.
std::string proxy_variables(const std::function<const char*(const char*)>& getenv) {
  static constexpr std::array<const char*, 8> NAMES{"HTTP_PROXY",  "http_proxy", "HTTPS_PROXY",
                                                    "https_proxy", "ALL_PROXY",  "all_proxy",
                                                    "NO_PROXY",    "no_proxy"};
  std::string out;
  for (const char* n : NAMES) {
    if (getenv(n) == nullptr) continue;
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out.empty() ? "none" : out;
}

std::string proxy_variables() {
  return proxy_variables([](const char* n) -> const char* { return std::getenv(n); });
}

std::expected<Reply, CoachError> post(const std::string& url, const CoachRequest& request,
                                      const PostOptions& options) {
  // The body is built before the address is checked because the log line quotes its size; it is
  // also moved into the exchange later, so the size has to be read before that.
  std::string body;
  request.write_json(body);
  // The address is logged without user name, password or query.
  const std::string line = fmt::format("POST {} ({} bytes of JSON; proxy variables set: {})",
                                       http::log_safe_url(url), body.size(), proxy_variables());
  if (!http::is_private_enough(url)) {
    return std::unexpected(CoachError{
        CoachError::Kind::NotPrivate, 0,
        fmt::format(
            "{}: no answer: the analysis goes only to https addresses (or http on this computer)",
            line)});
  }
  const auto start = std::chrono::steady_clock::now();
  auto exchange = http::request("POST", url);
  exchange.body = std::move(body);
  exchange.headers = {{"Content-Type", "application/json"}};
  exchange.timeout = options.timeout;
  exchange.max_body = options.max_body;
  auto reply = http::perform(exchange);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  // A failure before any status arrived: no answer; after one, the body did not arrive.
  if (!reply && reply.error().status == 0 && reply.error().kind != net::HttpError::Kind::TooLarge) {
    // An oversized body is excluded from this case even when its status is 0, so it is reported
    // below as BodyFailed.
    return std::unexpected(
        CoachError{CoachError::Kind::NoAnswer, 0,
                   fmt::format("{}: no answer: {}", line, http::failure_text(reply.error()))});
  }
  // Shared by the failed-body case, which has no response and passes null, and by the cases with
  // one. An empty reason also drops its space, so the text reads "503 from" and not "503  from".
  auto summary = [&](long status, const std::string& reason, const std::string& from,
                     const std::string& peer, const net::HttpResponse* r) {
    std::string ct = r ? header_or_none(*r, "content-type") : "(none)";
    std::string server = r ? header_or_none(*r, "server") : "(none)";
    std::string powered = r ? header_or_none(*r, "x-powered-by") : "(none)";
    return fmt::format(
        "{}: {}{}{} from {} (peer {}) after {} ms; content-type {}, server {}, x-powered-by {}",
        line, status, reason.empty() ? "" : " ", reason, http::log_safe_url(from), peer, ms, ct,
        server, powered);
  };
  if (!reply) {
    return std::unexpected(
        CoachError{CoachError::Kind::BodyFailed, reply.error().status,
                   fmt::format("{}; the body did not arrive: {}",
                               summary(reply.error().status, "", url, "unknown", nullptr),
                               http::failure_text(reply.error()))});
  }
  const auto& r = *reply;
  const std::string s = summary(r.status, r.reason, r.effective_url, r.peer, &r);
  if (r.status < 200 || r.status > 299) {
    // A body in the service's own error form gives just its message; any other body, such as a
    // proxy's HTML page, is quoted in shortened form.
    if (auto e = parse_error_body(r.body))
      return std::unexpected(CoachError{CoachError::Kind::Status, r.status,
                                        fmt::format("{}; body: {}", s, e->message)});
    return std::unexpected(CoachError{CoachError::Kind::Status, r.status,
                                      fmt::format("{}; body: {}", s, cut_body(r.body))});
  }
  auto parsed = parse_reply(r.body);
  if (!parsed)
    return std::unexpected(CoachError{CoachError::Kind::NotAnAnswer, r.status,
                                      fmt::format("{}; the body is not an answer ({}): {}", s,
                                                  to_string(parsed.error()), cut_body(r.body))});
  return std::move(*parsed);
}

void spawn(runtime::BackgroundRuntime& rt, std::function<void(CoachOutcome)> sink, std::string url,
           CoachRequest request, std::uint64_t generation, NodeId node, std::uint64_t analyzed,
           PostOptions options) {
  // The job owns its copies of everything, because it can outlive the caller's frame.
  rt.spawn_blocking([sink = std::move(sink), url = std::move(url), request = std::move(request),
                     generation, node, analyzed, options]() mutable {
    // A starting value only: either post's result or the catch block below replaces it before the
    // sink runs.
    std::expected<Reply, CoachError> result = std::unexpected(CoachError{});
    try {
      result = post(url, request, options);
    } catch (const std::exception& e) {
      result = std::unexpected(
          CoachError{CoachError::Kind::Internal, 0,
                     fmt::format("the coach request failed inside the program: {}", e.what())});
    }
    sink(CoachOutcome{std::move(result), generation, node, analyzed});
  });
}

// With the position complete and lines {true, false, true}, positions is 4 and analyzed is 3.
Reading reading(bool position_complete, const std::vector<bool>& line_complete) {
  Reading r;
  r.positions = line_complete.size() + 1;
  r.analyzed = (position_complete ? 1 : 0) + static_cast<std::uint64_t>(std::count(
                                                 line_complete.begin(), line_complete.end(), true));
  return r;
}

// Works level by level, so shorter lines come before longer ones. With enough moves everywhere
// that is 5 + 15 + 30 = 50 lines from 21 calls of moves_at.
std::vector<std::vector<std::string>> plan_lines(
    const std::function<std::vector<std::string>(const std::vector<std::string>&)>& moves_at) {
  static constexpr std::array<std::size_t, 3> WIDTH{5, 3, 2};
  std::vector<std::vector<std::string>> out;
  // Begins with one empty line, the position itself; it is extended but never put in the result.
  std::vector<std::vector<std::string>> level{{}};
  for (std::size_t depth = 0; depth < WIDTH.size(); ++depth) {
    std::vector<std::vector<std::string>> next;
    for (const auto& line : level) {
      auto moves = moves_at(line);
      for (std::size_t i = 0; i < moves.size() && i < WIDTH[depth]; ++i) {
        auto longer = line;
        longer.push_back(moves[i]);
        // Copied here and moved on the next line; the other order would store an emptied line for
        // the next level.
        next.push_back(longer);
        out.push_back(std::move(longer));
      }
    }
    level = std::move(next);
  }
  return out;
}

// The entry pointer refers into the map. It survives later insertions, but new_game clears the map
// and leaves it dangling, so a view should not be kept across that.
CoachView CoachState::view(NodeId node, Reading r, bool has_move, Visibility visibility) const {
  CoachView v;
  auto it = entries.find(node);
  v.entry = it == entries.end() ? nullptr : &it->second;
  v.analyzed = r.analyzed;
  v.positions = r.positions;
  // Any difference counts: advice given when 3 positions were analysed is stale once 7 are.
  v.stale = v.entry != nullptr && v.entry->analyzed != r.analyzed;
  v.asking = in_flight && *in_flight == node;
  v.busy = in_flight.has_value();
  v.has_move = has_move;
  v.auto_ask = auto_ask;
  v.visibility = visibility;
  return v;
}

// A press asks again even when an entry exists or the analysis is unfinished. Asking unprompted
// needs every position complete and no entry; a failed exchange also leaves an entry, so it is not
// repeated each frame.
bool CoachState::should_ask(NodeId node, Reading r, bool has_move, Visibility visibility,
                            bool ask_pressed) const {
  if (visibility != Visibility::Shown || !has_move) return false;
  if (ask_pressed) return !in_flight.has_value();
  return auto_ask && r.analyzed == r.positions && !entries.contains(node) && !in_flight.has_value();
}

bool CoachState::on_outcome(CoachOutcome outcome) {
  // This check must come first: a late answer from the previous game could carry the same node as
  // the new game's request and would clear its in-flight mark.
  if (outcome.generation != generation) return false;
  if (in_flight && *in_flight == outcome.node) in_flight.reset();
  if (!outcome.result)
    base::log::warn("tavro_app::app::coach",
                    fmt::format("the coach did not answer: {}", to_string(outcome.result.error())));
  // Failures are stored like replies, replacing any earlier entry for the node. The result is
  // moved here, so the logging above has to precede it.
  entries.insert_or_assign(outcome.node, CoachEntry{outcome.analyzed, std::move(outcome.result)});
  return true;
}

void CoachState::new_game() {
  entries.clear();
  // Cleared by hand because the pending answer will be dropped for its old generation and so would
  // never clear it, leaving should_ask false for good.
  in_flight.reset();
  ++generation;
}

}  // namespace tavro::services::coach
