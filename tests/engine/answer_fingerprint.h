/*
 * Turns the outcome of reading a line into one string, so that comparing two readings is a string
 * comparison. Small helpers append one value each, ending it with a separator and giving an absent
 * value a mark of its own, and the answer's fields go in by a fixed order. The kind of response
 * stands in front of its fields, and the word ok or error in front of the whole.
 */
#pragma once
// A text of every field of an answer record, floats by their bits (so -0.0 and 0.0 differ), for
// comparing two readers' results exactly.
#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/overloaded.h"
#include "engine/protocol.h"

namespace tavro::engine::answer_check {

// The bits are printed in hexadecimal: 1.0 gives 3ff0000000000000, 0.0 gives 0 and -0.0 gives
// 8000000000000000.
inline void add_f64(std::string& s, double v) {
  s += fmt::format("{:x},", std::bit_cast<std::uint64_t>(v));
}
inline void add_f64(std::string& s, const std::optional<double>& v) {
  if (v) {
    add_f64(s, *v);
  } else {
    s += "-,";
  }
}
// The length in front keeps a text with commas in it from passing for two fields. A1 gives 2:A1
// and an empty text gives 0: with nothing after it, which differs from the dash of an absent one.
inline void add_text(std::string& s, const std::optional<std::string>& v) {
  s += v ? fmt::format("{}:{},", v->size(), *v) : std::string("-,");
}
// An absent list gives a dash and a semicolon, an empty one the semicolon alone, so the two stay
// apart.
inline void add_f32s(std::string& s, const std::optional<std::vector<float>>& v) {
  if (!v) {
    s += "-;";
    return;
  }
  for (float f : *v) s += fmt::format("{:x},", std::bit_cast<std::uint32_t>(f));
  s += ';';
}

inline void add_answer(std::string& s, const AnalysisResponse& r) {
  add_text(s, r.id);
  // The turn number is widened to 64 bits, so the -1 for an absent one can't equal a large
  // unsigned 32-bit value.
  s += fmt::format("{},{},{},", r.turn_number ? static_cast<std::int64_t>(*r.turn_number) : -1,
                   r.is_during_search, r.no_results);
  if (r.root_info) {
    const RootInfo& i = *r.root_info;
    add_text(s, i.current_player);
    s += fmt::format("{},", i.visits);
    for (double d : {i.winrate, i.score_lead}) add_f64(s, d);
    for (const auto& d :
         {i.score_selfplay, i.score_stdev, i.utility, i.raw_winrate, i.raw_lead, i.weight})
      add_f64(s, d);
    add_text(s, i.this_hash);
    add_text(s, i.sym_hash);
  }
  s += '|';
  for (const MoveInfo& m : r.move_infos) {
    add_text(s, m.move);
    s += fmt::format("{},{},{},", m.visits, m.edge_visits ? std::int64_t{*m.edge_visits} : -1,
                     m.order);
    for (double d : {m.winrate, m.score_lead, m.prior}) add_f64(s, d);
    for (const auto& d :
         {m.score_selfplay, m.score_stdev, m.utility, m.utility_lcb, m.lcb, m.weight})
      add_f64(s, d);
    for (const auto& v : m.pv) add_text(s, v);
    // The slash marks where the moves end and their visits begin; a dash then stands for absent
    // visits, and nothing at all for an empty list.
    s += '/';
    if (m.pv_visits) {
      for (auto v : *m.pv_visits) s += fmt::format("{},", v);
    } else {
      s += '-';
    }
    add_f32s(s, m.ownership);
    add_text(s, m.is_symmetry_of);
    s += '|';
  }
  add_f32s(s, r.ownership);
  add_f32s(s, r.policy);
}

// The kind of the line first, then its fields.
inline std::string fingerprint(const Response& r) {
  std::string s = fmt::format("{}:", r.index());
  std::visit(
      base::overloaded{
          [&](const AnalysisResponse& a) { add_answer(s, a); },
          [&](const ErrorResponse& e) {
            // The plain strings are wrapped in optionals because the braced list needs a single
            // element type and the field is already optional.
            for (const auto& t : {std::optional(e.id), std::optional(e.message), e.field})
              add_text(s, t);
          },
          [&](const WarningResponse& w) {
            for (const auto& t : {std::optional(w.id), std::optional(w.message), w.field})
              add_text(s, t);
          },
          [&](const VersionResponse& v) {
            for (const auto& t : {std::optional(v.id), std::optional(v.version), v.git_hash})
              add_text(s, t);
          },
          [&](const ActionResponse& a) {
            for (const auto& t : {std::optional(a.id), std::optional(a.action), a.terminate_id})
              add_text(s, t);
          },
      },
      r);
  return s;
}

// The answer a line was read as, for a line the caller has seen read; a line of another kind
// throws std::bad_variant_access (a failed test).
inline const AnalysisResponse& answer_of(const std::expected<Response, JsonReadError>& r) {
  return std::get<AnalysisResponse>(*r);
}

inline std::string outcome(const std::expected<Response, JsonReadError>& r) {
  // The error text names its byte, so two failures match only if they also stop at the same place.
  return r ? "ok " + fingerprint(*r) : "error " + to_string(r.error());
}

}  // namespace tavro::engine::answer_check
