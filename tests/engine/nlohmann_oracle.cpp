/*
 * Parses a line again with nlohmann and checks an already read Response against the resulting
 * document. Lines on which the two readers may rightly disagree are let through first; then the
 * members present decide which kind the answer must be, and that kind's fields are compared one by
 * one. The checks share one record that keeps the first difference. Required members are looked up
 * so that a null counts as present and then fails the comparison, while for optional ones null
 * equals absent. An exception from nlohmann during the comparison is recorded as a difference as
 * well.
 */
#include "nlohmann_oracle.h"

#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "base/overloaded.h"
#include "base/utf8.h"

namespace tavro::engine::oracle {
namespace {

using nlohmann::json;

// Compares ours with the document's fields, noting the first difference.
struct Compare {
  std::ostringstream why;
  bool ok = true;

  // Later calls leave the text alone, so the message names the place where the two first parted.
  void differ(std::string_view where) {
    if (ok) why << "differs at " << where;
    ok = false;
  }
  // The pointer refers into the document and is valid only as long as that lives. A JSON null
  // gives a non-null pointer; on a value that is not an object, find returns end() and the member
  // counts as absent.
  const json* member(const json& o, std::string_view key) {
    auto it = o.find(std::string(key));
    return it == o.end() ? nullptr : &*it;
  }
  // A member that may be absent or null.
  const json* optional(const json& o, std::string_view key) {
    const json* v = member(o, key);
    return v == nullptr || v->is_null() ? nullptr : v;
  }

  void text(const std::optional<std::string>& ours, const json* v, std::string_view where) {
    // Presence is compared first, so *ours is read only when both sides have a value.
    if (ours.has_value() != (v != nullptr) || (v && *ours != v->get<std::string>())) differ(where);
  }
  // == takes 0.0 and -0.0 as equal, hence the separate sign check: "-0.0" read as 0.0 is a
  // difference, but "-0" read as 0.0 is not.
  void real(double ours, const json* v, std::string_view where) {
    // nlohmann keeps "-0" as the integer 0, so only a number with a fraction or an exponent
    // tells its zero's sign.
    if (v == nullptr || ours != v->get<double>() ||
        (v->is_number_float() && std::signbit(ours) != std::signbit(v->get<double>())))
      differ(where);
  }
  void real(const std::optional<double>& ours, const json* v, std::string_view where) {
    if (ours.has_value() != (v != nullptr)) return differ(where);
    if (v) real(*ours, v, where);
  }
  // An unsigned number is fetched as 64 bits so that it cannot wrap: 4294967297 fetched as 32 bits
  // would pass for 1. Other numbers are compared as doubles, which hold every 32-bit count
  // exactly, so 1e2 matches 100 and -1 matches nothing.
  void count(std::uint32_t ours, const json* v, std::string_view where) {
    // The answer reader takes a count written with a fraction or an exponent ("1.0", "1e2") when
    // its value is whole.
    if (v == nullptr || !v->is_number() ||
        (v->is_number_unsigned() ? ours != v->get<std::uint64_t>()
                                 : static_cast<double>(ours) != v->get<double>()))
      differ(where);
  }
  void count(const std::optional<std::uint32_t>& ours, const json* v, std::string_view where) {
    if (ours.has_value() != (v != nullptr)) return differ(where);
    if (v) count(*ours, v, where);
  }
  // The nearest float to the number, or its neighbour when the double lies on (or next to) the
  // midpoint between the two.
  static bool same_float(float ours, double d) {
    const float f = static_cast<float>(d);
    if (std::bit_cast<std::uint32_t>(ours) == std::bit_cast<std::uint32_t>(f)) return true;
    // nextafter moves one step from f towards ours; if that does not reach ours, they are more
    // than one float apart.
    if (std::nextafter(f, ours) != ours) return false;
    const double mid = (static_cast<double>(f) + static_cast<double>(ours)) / 2;
    // The margin is a few steps of a double around the midpoint, tiny beside the gap between
    // floats, so a neighbour picked for a number well off the midpoint still fails.
    return std::abs(d - mid) <= std::abs(mid) * 0x1p-50;
  }
  void floats(const std::optional<std::vector<float>>& ours, const json* v,
              std::string_view where) {
    if (ours.has_value() != (v != nullptr)) return differ(where);
    if (!v) return;
    // Equal sizes are needed before the loop, which indexes both lists with the same i.
    if (ours->size() != v->size()) return differ(where);
    for (std::size_t i = 0; i < ours->size(); ++i)
      if (!same_float((*ours)[i], (*v)[i].get<double>())) return differ(where);
  }
  void counts(const std::optional<std::vector<std::uint32_t>>& ours, const json* v,
              std::string_view where) {
    if (ours.has_value() != (v != nullptr)) return differ(where);
    if (!v) return;
    if (ours->size() != v->size()) return differ(where);
    for (std::size_t i = 0; i < ours->size(); ++i) count((*ours)[i], &(*v)[i], where);
  }
  // This list has no absent state of its own, so a missing or null member equals an empty list.
  void texts(const std::vector<std::string>& ours, const json* v, std::string_view where) {
    const std::size_t n = v ? v->size() : 0;
    if (ours.size() != n) return differ(where);
    for (std::size_t i = 0; i < n; ++i)
      if (ours[i] != (*v)[i].get<std::string>()) return differ(where);
  }

  // visits, winrate and scoreLead must be in the document; the other members may be absent or
  // null, and then ours must be empty too.
  void root(const RootInfo& ours, const json& o) {
    text(ours.current_player, optional(o, "currentPlayer"), "rootInfo.currentPlayer");
    count(ours.visits, member(o, "visits"), "rootInfo.visits");
    real(ours.winrate, member(o, "winrate"), "rootInfo.winrate");
    real(ours.score_lead, member(o, "scoreLead"), "rootInfo.scoreLead");
    real(ours.score_selfplay, optional(o, "scoreSelfplay"), "rootInfo.scoreSelfplay");
    real(ours.score_stdev, optional(o, "scoreStdev"), "rootInfo.scoreStdev");
    real(ours.utility, optional(o, "utility"), "rootInfo.utility");
    text(ours.this_hash, optional(o, "thisHash"), "rootInfo.thisHash");
    text(ours.sym_hash, optional(o, "symHash"), "rootInfo.symHash");
    real(ours.raw_winrate, optional(o, "rawWinrate"), "rootInfo.rawWinrate");
    real(ours.raw_lead, optional(o, "rawLead"), "rootInfo.rawLead");
    real(ours.weight, optional(o, "weight"), "rootInfo.weight");
  }

  // Fields are labelled by name only, without the candidate's index; its ownership gets a longer
  // label to tell it from the whole answer's.
  void move(const MoveInfo& ours, const json& o) {
    text(ours.move, member(o, "move"), "move");
    count(ours.visits, member(o, "visits"), "visits");
    count(ours.edge_visits, optional(o, "edgeVisits"), "edgeVisits");
    real(ours.winrate, member(o, "winrate"), "winrate");
    real(ours.score_lead, member(o, "scoreLead"), "scoreLead");
    real(ours.score_selfplay, optional(o, "scoreSelfplay"), "scoreSelfplay");
    real(ours.score_stdev, optional(o, "scoreStdev"), "scoreStdev");
    real(ours.utility, optional(o, "utility"), "utility");
    real(ours.utility_lcb, optional(o, "utilityLcb"), "utilityLcb");
    real(ours.lcb, optional(o, "lcb"), "lcb");
    real(ours.prior, member(o, "prior"), "prior");
    count(ours.order, member(o, "order"), "order");
    texts(ours.pv, optional(o, "pv"), "pv");
    counts(ours.pv_visits, optional(o, "pvVisits"), "pvVisits");
    floats(ours.ownership, optional(o, "ownership"), "moveInfos.ownership");
    real(ours.weight, optional(o, "weight"), "weight");
    text(ours.is_symmetry_of, optional(o, "isSymmetryOf"), "isSymmetryOf");
  }

  void answer(const AnalysisResponse& ours, const json& o) {
    count(ours.turn_number, optional(o, "turnNumber"), "turnNumber");
    const json* during = member(o, "isDuringSearch");
    // An absent flag reads as false. A null or a non-boolean makes get throw, which ends up as a
    // difference.
    if (ours.is_during_search != (during != nullptr && during->get<bool>()))
      differ("isDuringSearch");
    const json* none = member(o, "noResults");
    if (ours.no_results != (none != nullptr && none->get<bool>())) differ("noResults");
    const json* info = optional(o, "rootInfo");
    if (ours.root_info.has_value() != (info != nullptr)) differ("rootInfo");
    // differ() above does not return, so both sides are tested again before either is
    // dereferenced.
    if (ours.root_info && info) root(*ours.root_info, *info);
    const json* moves = member(o, "moveInfos");
    // nlohmann gives a null the size 0, so a null moveInfos counts as no candidates, like an
    // absent one.
    const std::size_t n = moves ? moves->size() : 0;
    if (ours.move_infos.size() != n) differ("moveInfos");
    // Testing ok here is what keeps the index in range: after a size mismatch ours may be shorter
    // than n.
    for (std::size_t i = 0; ok && i < n; ++i) move(ours.move_infos[i], (*moves)[i]);
    floats(ours.ownership, optional(o, "ownership"), "ownership");
    floats(ours.policy, optional(o, "policy"), "policy");
  }

  // The kind the document's members make of the line (see Response), then that kind's fields.
  void response(const Response& ours, const json& o) {
    text(response_id(ours), member(o, "id"), "id");
    const json* error = optional(o, "error");
    const json* warning = optional(o, "warning");
    const json* none = member(o, "noResults");
    // "noResults": false does not make a line an analysis answer; only true or a rootInfo does.
    const bool results = (none != nullptr && none->get<bool>()) || optional(o, "rootInfo");
    const json* version = optional(o, "version");
    const json* action = optional(o, "action");
    // The numbers are the positions of the alternatives in Response, so reordering that variant
    // means changing them here. The order of the tests is the precedence: a line with error and
    // rootInfo is an error (1), one with version and action a version (3), and one with none of
    // these members an analysis answer (0).
    const std::size_t kind = error ? 1 : warning ? 2 : results ? 0 : version ? 3 : action ? 4 : 0;
    // Stops here, since the visit below would compare the fields of the wrong kind.
    if (ours.index() != kind) return differ("kind");
    std::visit(base::overloaded{
                   [&](const AnalysisResponse& a) { answer(a, o); },
                   [&](const ErrorResponse& e) {
                     text(e.message, error, "error");
                     text(e.field, optional(o, "field"), "field");
                   },
                   [&](const WarningResponse& w) {
                     text(w.message, warning, "warning");
                     text(w.field, optional(o, "field"), "field");
                   },
                   [&](const VersionResponse& v) {
                     text(v.version, version, "version");
                     text(v.git_hash, optional(o, "git_hash"), "git_hash");
                   },
                   [&](const ActionResponse& a) {
                     text(a.action, action, "action");
                     text(a.terminate_id, optional(o, "terminateId"), "terminateId");
                   },
               },
               ours);
  }
};

}  // namespace

::testing::AssertionResult reads_like_nlohmann(std::string_view line, const Response& ours) {
  // The second opinion is on valid JSON: the answer reader skips unknown members without looking
  // at their bytes, nlohmann refuses a line with ill-formed UTF-8 anywhere.
  if (!base::text::is_valid_utf8(line)) return ::testing::AssertionSuccess();
  json doc;
  try {
    // The line was already read into ours, so a refusal by nlohmann is itself a disagreement,
    // apart from the number range case below.
    doc = json::parse(line);
  } catch (const json::out_of_range& e) {
    // A number past a double's range is valid JSON that nlohmann will not hold; no second opinion.
    if (e.id == 406) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "nlohmann refuses what the answer reader read: " << e.what()
           << "\n line: " << line.substr(0, 300);
  } catch (const json::exception& e) {
    return ::testing::AssertionFailure()
           << "nlohmann refuses what the answer reader read: " << e.what()
           << "\n line: " << line.substr(0, 300);
  }
  Compare c;
  try {
    c.response(ours, doc);
  } catch (const json::exception& e) {
    // For example, a string where a number is expected throws a type error; its text becomes the
    // place of the difference unless an earlier one was noted.
    c.differ(e.what());
  }
  if (c.ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << c.why.str() << "\n line: " << line.substr(0, 300);
}

}  // namespace tavro::engine::oracle
