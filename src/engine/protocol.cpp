#include "engine/protocol.h"

#include <fmt/format.h>

namespace tavro::engine {

namespace {

// Seen-key bookkeeping: one bit per known key; a second sight is an error naming the key.
struct Seen {
  std::uint32_t bits = 0;
  void mark(JsonReader& r, int bit, std::string_view key) {
    std::uint32_t m = std::uint32_t{1} << bit;
    if (bits & m) r.fail(fmt::format("duplicate field `{}`", key));
    bits |= m;
  }
  [[nodiscard]] bool has(int bit) const { return (bits >> bit) & 1U; }
};

template <class T, class F>
std::optional<T> opt_or_null(JsonReader& r, F&& read) {
  if (r.take_null()) return std::nullopt;
  return read();
}

std::vector<std::string> read_string_list(JsonReader& r, std::string_view key) {
  std::vector<std::string> out;
  r.begin_array(key);
  out.reserve(24);
  while (r.next_element()) r.read_string_into(out.emplace_back(), key);
  return out;
}

[[noreturn]] void missing(JsonReader& r, std::string_view key) {
  r.fail(fmt::format("missing field `{}`", key));
}

}  // namespace

std::vector<float> read_f32_list(JsonReader& r, std::string_view key) {
  std::vector<float> out;
  out.reserve(368);  // a 19x19 board's points and the pass
  r.read_f32_array_into(out, key);
  return out;
}

std::vector<std::uint32_t> read_u32_list(JsonReader& r, std::string_view key) {
  std::vector<std::uint32_t> out;
  out.reserve(24);  // a variation's length
  r.read_u32_array_into(out, key);
  return out;
}

RootInfo read_root_info(JsonReader& r) {
  RootInfo v;
  Seen seen;
  r.begin_object("struct RootInfo");
  std::string_view k;
  while (r.next_key(k)) {
    if (k == "currentPlayer") {
      seen.mark(r, 0, k);
      v.current_player = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "visits") {
      seen.mark(r, 1, k);
      v.visits = r.read_u32(k);
    } else if (k == "winrate") {
      seen.mark(r, 2, k);
      v.winrate = r.read_double(k);
    } else if (k == "scoreLead") {
      seen.mark(r, 3, k);
      v.score_lead = r.read_double(k);
    } else if (k == "scoreSelfplay") {
      seen.mark(r, 4, k);
      v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "scoreStdev") {
      seen.mark(r, 5, k);
      v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "utility") {
      seen.mark(r, 6, k);
      v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "thisHash") {
      seen.mark(r, 7, k);
      v.this_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "symHash") {
      seen.mark(r, 8, k);
      v.sym_hash = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
    } else if (k == "rawWinrate") {
      seen.mark(r, 9, k);
      v.raw_winrate = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "rawLead") {
      seen.mark(r, 10, k);
      v.raw_lead = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else if (k == "weight") {
      seen.mark(r, 11, k);
      v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
    } else {
      r.skip_value();
    }
  }
  if (!seen.has(1)) missing(r, "visits");
  if (!seen.has(2)) missing(r, "winrate");
  if (!seen.has(3)) missing(r, "scoreLead");
  return v;
}

MoveInfo read_move_info(JsonReader& r) {
  MoveInfo v;
  Seen seen;
  r.begin_object("struct MoveInfo");
  std::string_view k;
  while (r.next_key(k)) {
    switch (k.empty() ? '\0' : k[0]) {
      case 'm':
        if (k == "move") {
          seen.mark(r, 0, k);
          r.read_string_into(v.move, k);
          continue;
        }
        break;
      case 'v':
        if (k == "visits") {
          seen.mark(r, 1, k);
          v.visits = r.read_u32(k);
          continue;
        }
        break;
      case 'e':
        if (k == "edgeVisits") {
          seen.mark(r, 2, k);
          v.edge_visits = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
          continue;
        }
        break;
      case 'w':
        if (k == "winrate") {
          seen.mark(r, 3, k);
          v.winrate = r.read_double(k);
          continue;
        }
        if (k == "weight") {
          seen.mark(r, 15, k);
          v.weight = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 's':
        if (k == "scoreLead") {
          seen.mark(r, 4, k);
          v.score_lead = r.read_double(k);
          continue;
        }
        if (k == "scoreSelfplay") {
          seen.mark(r, 5, k);
          v.score_selfplay = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        if (k == "scoreStdev") {
          seen.mark(r, 6, k);
          v.score_stdev = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'u':
        if (k == "utility") {
          seen.mark(r, 7, k);
          v.utility = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        if (k == "utilityLcb") {
          seen.mark(r, 8, k);
          v.utility_lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'l':
        if (k == "lcb") {
          seen.mark(r, 9, k);
          v.lcb = opt_or_null<double>(r, [&] { return r.read_double(k); });
          continue;
        }
        break;
      case 'p':
        if (k == "prior") {
          seen.mark(r, 10, k);
          v.prior = r.read_double(k);
          continue;
        }
        if (k == "pv") {
          seen.mark(r, 12, k);
          if (!r.take_null()) v.pv = read_string_list(r, k);
          continue;
        }
        if (k == "pvVisits") {
          seen.mark(r, 13, k);
          v.pv_visits =
              opt_or_null<std::vector<std::uint32_t>>(r, [&] { return read_u32_list(r, k); });
          continue;
        }
        break;
      case 'o':
        if (k == "order") {
          seen.mark(r, 11, k);
          v.order = r.read_u32(k);
          continue;
        }
        if (k == "ownership") {
          seen.mark(r, 14, k);
          v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
          continue;
        }
        break;
      case 'i':
        if (k == "isSymmetryOf") {
          seen.mark(r, 16, k);
          v.is_symmetry_of = opt_or_null<std::string>(r, [&] { return r.read_string(k); });
          continue;
        }
        break;
      default:
        break;
    }
    r.skip_value();
  }
  static constexpr std::string_view REQUIRED[] = {"move",      "visits", "winrate",
                                                  "scoreLead", "prior",  "order"};
  static constexpr int BITS[] = {0, 1, 3, 4, 10, 11};
  for (int i = 0; i < 6; ++i) {
    if (!seen.has(BITS[i])) missing(r, REQUIRED[i]);
  }
  return v;
}

Response read_response(JsonReader& r) {
  Response v;
  Seen seen;
  r.begin_object("struct Response");
  std::string_view k;
  auto opt_text = [&](std::optional<std::string>& field, int bit, std::string_view key) {
    seen.mark(r, bit, key);
    field = opt_or_null<std::string>(r, [&] { return r.read_string(key); });
  };
  while (r.next_key(k)) {
    if (k == "id") {
      seen.mark(r, 0, k);
      r.read_string_into(v.id, k);
    } else if (k == "turnNumber") {
      seen.mark(r, 1, k);
      v.turn_number = opt_or_null<std::uint32_t>(r, [&] { return r.read_u32(k); });
    } else if (k == "isDuringSearch") {
      seen.mark(r, 2, k);
      v.is_during_search = r.read_bool(k);
    } else if (k == "noResults") {
      seen.mark(r, 3, k);
      v.no_results = r.read_bool(k);
    } else if (k == "rootInfo") {
      seen.mark(r, 4, k);
      if (!r.take_null()) v.root_info = read_root_info(r);
    } else if (k == "moveInfos") {
      seen.mark(r, 5, k);
      r.begin_array(k);
      v.move_infos.reserve(32);
      while (r.next_element()) v.move_infos.push_back(read_move_info(r));
    } else if (k == "ownership") {
      seen.mark(r, 6, k);
      v.ownership = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (k == "policy") {
      seen.mark(r, 7, k);
      v.policy = opt_or_null<std::vector<float>>(r, [&] { return read_f32_list(r, k); });
    } else if (k == "error") {
      opt_text(v.error, 8, k);
    } else if (k == "warning") {
      opt_text(v.warning, 9, k);
    } else if (k == "field") {
      opt_text(v.field, 10, k);
    } else if (k == "action") {
      opt_text(v.action, 11, k);
    } else if (k == "version") {
      opt_text(v.version, 12, k);
    } else if (k == "git_hash") {
      opt_text(v.git_hash, 13, k);
    } else if (k == "terminateId") {
      opt_text(v.terminate_id, 14, k);
    } else {
      r.skip_value();
    }
  }
  if (!seen.has(0)) missing(r, "id");
  return v;
}

std::expected<Response, JsonReadError> parse_response_line(std::string_view line) {
  try {
    JsonReader r(line);
    Response v = read_response(r);
    r.expect_end();
    return v;
  } catch (JsonFailure& f) {
    return std::unexpected(std::move(f.error));
  }
}

}  // namespace tavro::engine
