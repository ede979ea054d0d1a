#pragma once
// i18n/units.h: numbers with units, and the analysis figures several panels share, written in
// the interface language through the units messages.
//
//   units::size(1'500'000)          // "1.5 MB"
//   units::lead(-0.06)              // "W+0.1"
//   units::duration(125)            // "2m 05s"
//
// Everything here is stateless and may be called from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "i18n/coordinates.h"
#include "i18n/language.h"

namespace tavro::i18n::units {

// A board point (column from the left, row from the top) or a pass.
struct BoardPoint {
  std::uint32_t column = 0;
  std::uint32_t row = 0;
  bool operator==(const BoardPoint&) const = default;
};
using MoveSpot = std::optional<BoardPoint>;  // nothing is a pass

// The figure a candidate label slot shows (the Candidate Text setting's slots), in declaration
// order.
enum class TextField : std::uint8_t {
  None,
  ScoreDelta,
  WinrateDelta,
  Score,
  Winrate,
  Visits,
  VisitShare,
  BehindBest,
  Prior,
  Rank,
  Order,
};

// One candidate of a position's analysis, from the mover's side: the figures the candidates table
// and the board labels show.
struct CandidateRecord {
  bool has_prior = false;
  double prior = 0;          // 0 to 1
  double score_delta = 0;    // root score lead minus the candidate's: positive is a loss
  double behind_best = 0;    // best candidate's score minus this one's
  double winrate_delta = 0;  // 0 to 1
  double score = 0;
  double winrate = 0;  // 0 to 1
  std::uint32_t class_index = 0;
  std::uint32_t visits = 0;
  std::uint32_t order = 0;  // 0 is the engine's best
  MoveSpot move;
};

// A value with exactly `decimals` decimals (ties to even on the exact binary value), in the
// language's notation with grouping.
std::string decimal(double value, unsigned decimals, const LanguageId& language);
std::string decimal(double value, unsigned decimals);  // in the interface language

std::string size(std::uint64_t bytes);
std::string size_binary(std::uint64_t bytes, bool per_second);
std::string count(std::uint64_t n);
std::string visits_short(std::uint32_t visits, std::uint32_t threshold);
std::string lead(double black_lead);

// A player's rank as a server gave it.
struct Kyu {
  std::uint8_t n;
};
struct Dan {
  std::uint8_t n;
};
struct Pro {
  std::uint8_t n;
};
struct OtherRank {
  std::string text;
};
using Rank = std::variant<Kyu, Dan, Pro, OtherRank>;
std::string rank(const Rank& rank);
// A server's rank text read: a number 1 to 255 in decimal digits, optionally after one "+", then
// "k", "d" or "p"; anything else (a sign, 0, 300, a word, nothing) is kept as other text.
Rank parse_rank(std::string_view text);

std::string clock(double seconds);
std::string duration(double seconds);
std::string points(double value);
std::string percent(unsigned decimals, double value);
std::string delta(double change);
std::string signed_one_decimal(double value);
std::string vertex_or_pass(const MoveSpot& move, std::uint32_t board_size);
std::string board_percent(const CandidateRecord& record, TextField field,
                          std::uint64_t total_visits);

struct CandidateRow {
  std::string move, score_delta, winrate, score, visit_share, visits, prior;
  std::uint32_t class_index = 0;
  MoveSpot spot;
  bool is_top = false;
};
void candidate_rows(const std::vector<CandidateRecord>& records, std::uint32_t board_size,
                    std::uint64_t total_visits, std::vector<CandidateRow>& out);

// What the played move's facts need of one position's analysis.
struct PositionFacts {
  std::optional<double> root_score_lead;  // from Black's side, when the analysis has a root result
  std::vector<CandidateRecord> candidates;  // from the side to move, in the engine's ranking
  std::uint64_t total_visits = 0;           // sum of the visits of all move infos
  std::optional<MoveSpot> best_move;        // the top-ranked move info's move, when there is one
};

struct PlayedMoveFacts {
  bool has_class = false;
  std::uint32_t class_index = 0;
  std::string move_text;
  std::optional<std::string> score_change;
  std::optional<std::string> visit_share;
  std::optional<MoveSpot> preferred;
  std::optional<std::string> preferred_text;
  MoveSpot move;
  bool white = false;
};
PlayedMoveFacts played_move_facts(const std::optional<PositionFacts>& before,
                                  const std::optional<PositionFacts>& after, const MoveSpot& move,
                                  bool white, std::uint32_t board_size,
                                  const std::vector<double>& thresholds);

// Texts of the slider formatters. A tenths slider below its top t shows x / 10 with one decimal;
// at the top it shows the widget's top text, or its top value with one decimal.
std::string tenths_text(double x, double top, const std::optional<std::string>& top_text,
                        std::optional<double> top_value = std::nullopt);
// A percent slider of 0 to 20: below 20 the value; at the top the larger of 20 and the stored
// value.
std::string percent_up_to_20(double x, double stored);
// x × 100 in its shortest form followed by "%", not localized (0.25 gives 25%).
std::string plain_percent(double x);

// A record date text ("2024-03-05", "2024-03", "2024", "2024-03-05,06") as the language writes
// it, or the text unchanged when it does not start with a date that exists.
std::string record_date(std::string_view text);

// The date at the start of a record date text, up to the first "T" or ",".
struct ParsedDate {
  int year = 0;
  std::optional<unsigned> month;
  std::optional<unsigned> day;
};
std::optional<ParsedDate> parse_record_date(std::string_view text);

}  // namespace tavro::i18n::units
