#pragma once
// A text of every field of an answer record, floats by their bits (so -0.0 and 0.0 differ), for
// comparing two readers' results exactly.
#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "engine/protocol.h"

namespace tavro::engine::answer_check {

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
inline void add_text(std::string& s, const std::optional<std::string>& v) {
  s += v ? fmt::format("{}:{},", v->size(), *v) : std::string("-,");
}
inline void add_f32s(std::string& s, const std::optional<std::vector<float>>& v) {
  if (!v) {
    s += "-;";
    return;
  }
  for (float f : *v) s += fmt::format("{:x},", std::bit_cast<std::uint32_t>(f));
  s += ';';
}

inline std::string fingerprint(const Response& r) {
  std::string s;
  add_text(s, r.id);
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
  for (const auto* t :
       {&r.error, &r.warning, &r.field, &r.action, &r.version, &r.git_hash, &r.terminate_id})
    add_text(s, *t);
  return s;
}

inline std::string outcome(const std::expected<Response, JsonReadError>& r) {
  return r ? "ok " + fingerprint(*r) : "error " + to_string(r.error());
}

}  // namespace tavro::engine::answer_check
