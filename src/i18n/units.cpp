/*
 * Turns raw figures into interface text. Most of them are rounded to fixed decimals by decimal,
 * written in the language's notation, and then often placed in a units message by tr. The rows and
 * facts of the analysis panels are put together from these smaller formatters, which keeps one
 * figure alike wherever it appears. Values that are absent become a dash or an empty optional.
 * Rank and date texts are parsed first, and what does not parse is shown as it came.
 */
#include "i18n/units.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "base/overloaded.h"
#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "i18n/numbers.h"
#include "i18n/render.h"

namespace tavro::i18n::units {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";  // U+2212
constexpr std::string_view EM_DASH = "\xE2\x80\x94";     // U+2014

std::string plain_fixed(double value, unsigned decimals) {
  // Large enough for the longest case: a sign, 309 digits before the point, the point and 255
  // decimals make 566 characters. Callers keep decimals at or below 255.
  char buf[700];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                         static_cast<int>(decimals));
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

// Pads to at least two digits and never cuts: 5 gives "05", 100 stays "100".
std::string two_digits(std::uint64_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

std::uint64_t whole_seconds(double seconds) {
  if (std::isnan(seconds) || seconds <= 0) return 0;
  // Converting a double beyond the target's range is undefined, so this test must come before the
  // cast. The literal rounds to 2^64, hence every smaller double fits.
  if (seconds >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(std::floor(seconds));
}

}  // namespace

std::string decimal(double value, unsigned decimals, const LanguageId& language) {
  std::string plain = plain_fixed(value, std::min(decimals, 255u));
  if (auto localized = numbers::localize(language, plain, true)) return std::move(*localized);
  return plain;
}

std::string decimal(double value, unsigned decimals) {
  // The interface writes the same figures on every frame: each fixed text is written in the
  // language once, until the language changes.
  struct Written {
    std::uint64_t generation = 0;
    bool made = false;
    std::unordered_map<std::string, std::string> texts;
  };
  // One cache per thread, so no lock is needed. The made flag tells a cache never filled from one
  // filled at generation 0.
  thread_local Written written;
  const std::uint64_t generation = chain_generation();
  if (!written.made || written.generation != generation) {
    written.texts.clear();
    written.generation = generation;
    written.made = true;
  }
  std::string plain = plain_fixed(value, std::min(decimals, 255u));
  // The key is the rounded text, which already carries the number of decimals: 1.04 and 0.96 at
  // one decimal share the entry "1.0", while "1.00" has its own.
  if (auto it = written.texts.find(plain); it != written.texts.end()) return it->second;
  // Bounds the memory by dropping the whole cache, which costs no more than writing the texts
  // again.
  if (written.texts.size() >= 4096) written.texts.clear();
  std::string text = plain;
  if (auto localized = numbers::localize(current_language(), plain, true))
    text = std::move(*localized);
  written.texts.emplace(std::move(plain), text);
  return text;
}

std::string size(std::uint64_t bytes) {
  if (bytes < 1000)
    return tr("units-size", {{"unit", "b"}, {"value", decimal(static_cast<double>(bytes), 0)}});
  static constexpr const char* names[] = {"kb", "mb", "gb", "tb"};
  double q = static_cast<double>(bytes) / 1000.0;
  std::size_t unit = 0;
  // The first division has already reached kilobytes, so 1,500,000 bytes start at 1500 and one
  // turn gives 1.5 in "mb". Terabytes are the last unit, and larger sizes just grow in number.
  while (q >= 1000.0 && unit < 3) {
    q /= 1000.0;
    ++unit;
  }
  return tr("units-size", {{"unit", names[unit]}, {"value", decimal(q, 1)}});
}

// Steps by 1024 where size steps by 1000: 1536 bytes give 1.5 in "kib". Plain bytes have no
// decimals, and per_second reaches the message as a yes or no selector.
std::string size_binary(std::uint64_t bytes, bool per_second) {
  const char* rate = per_second ? "yes" : "no";
  constexpr std::uint64_t KI = 1024, MI = KI * 1024, GI = MI * 1024;
  const char* unit = "b";
  std::string value;
  if (bytes >= GI) {
    unit = "gib";
    value = decimal(static_cast<double>(bytes) / static_cast<double>(GI), 1);
  } else if (bytes >= MI) {
    unit = "mib";
    value = decimal(static_cast<double>(bytes) / static_cast<double>(MI), 1);
  } else if (bytes >= KI) {
    unit = "kib";
    value = decimal(static_cast<double>(bytes) / static_cast<double>(KI), 1);
  } else {
    value = decimal(static_cast<double>(bytes), 0);
  }
  return tr("units-size-binary", {{"per_second", rate}, {"unit", unit}, {"value", value}});
}

std::string count(std::uint64_t n) {
  if (n < 1000) return decimal(static_cast<double>(n), 0);
  if (n < 1'000'000) return tr("units-count-k", {{"n", decimal(static_cast<double>(n) / 1e3, 1)}});
  if (n < 1'000'000'000)
    return tr("units-count-m", {{"n", decimal(static_cast<double>(n) / 1e6, 1)}});
  return tr("units-count-b", {{"n", decimal(static_cast<double>(n) / 1e9, 1)}});
}

// Below the threshold the count is written in full. The board passes 1000 and the table 10,000, so
// 4321 visits become 4.3 thousand on the board and stay whole in the table.
std::string visits_short(std::uint32_t visits, std::uint32_t threshold) {
  double v = visits;
  if (visits < threshold) return decimal(v, 0);
  if (visits < 100'000) return tr("units-visits-short-k", {{"n", decimal(v / 1e3, 1)}});
  // From 100,000 on the tenth is dropped to keep the text short: 123,456 gives 123 thousand.
  if (visits < 1'000'000) return tr("units-visits-short-k", {{"n", decimal(v / 1e3, 0)}});
  return tr("units-visits-short-m", {{"n", decimal(v / 1e6, 1)}});
}

std::string lead(double black_lead) {
  double size = std::fabs(black_lead);
  // Written as a negated comparison so that NaN also counts as even. A lead that passes shows at
  // least 0.1, never a winner by 0.0.
  if (!(size >= 0.05)) return tr("units-lead-even");
  std::string pts = decimal(size, 1);
  return tr(black_lead > 0 ? "units-lead-black" : "units-lead-white", {{"pts", pts}});
}

Rank parse_rank(std::string_view text) {
  // Two characters are the least a digit and a letter need, and they keep the call to front below
  // valid.
  if (text.size() >= 2) {
    const char letter = text.back();
    std::string_view digits = text.substr(0, text.size() - 1);
    if (digits.front() == '+') digits.remove_prefix(1);
    const bool decimal = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
    unsigned n = 0;
    if (decimal) {
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      // A number too long for the type fails through ec, and 0 or 300 through the range. All such
      // cases fall through to the end, where the whole text is kept, with its "+" if it had one.
      if (ec == std::errc{} && end == digits.data() + digits.size() && n >= 1 && n <= 255) {
        const auto v = static_cast<std::uint8_t>(n);
        if (letter == 'k') return Kyu{v};
        if (letter == 'd') return Dan{v};
        if (letter == 'p') return Pro{v};
      }
    }
  }
  return OtherRank{std::string(text)};
}

std::string rank(const Rank& r) {
  // Every grade fills in all three variables of the message, with 0 or an empty text for those it
  // does not use.
  return std::visit(tavro::base::overloaded{
                        [](const Kyu& k) {
                          return tr("units-rank", {{"grade", "kyu"}, {"n", k.n}, {"text", ""}});
                        },
                        [](const Dan& d) {
                          return tr("units-rank", {{"grade", "dan"}, {"n", d.n}, {"text", ""}});
                        },
                        [](const Pro& p) {
                          return tr("units-rank", {{"grade", "pro"}, {"n", p.n}, {"text", ""}});
                        },
                        [](const OtherRank& o) {
                          return tr("units-rank", {{"grade", "other"}, {"n", 0}, {"text", o.text}});
                        },
                    },
                    r);
}

// Fractions are cut off, so 3725.9 seconds give 1, "02" and "05". Only the parts after the first
// are padded; the leading one is passed as a number.
std::string clock(double seconds) {
  std::uint64_t s = whole_seconds(seconds);
  if (s >= 3600) {
    std::string m = two_digits((s % 3600) / 60), sec = two_digits(s % 60);
    return tr("units-clock-h-m-s", {{"h", static_cast<double>(s / 3600)}, {"m", m}, {"s", sec}});
  }
  std::string sec = two_digits(s % 60);
  return tr("units-clock-m-s", {{"m", static_cast<double>(s / 60)}, {"s", sec}});
}

std::string duration(double seconds) {
  if (std::isnan(seconds)) seconds = 0;
  // Negative values also end here and are shown in milliseconds.
  if (seconds < 1.0) {
    double ms = std::round(seconds * 1000.0);
    if (ms == 0) ms = 0;  // no negative zero
    return tr("units-duration-ms", {{"ms", ms}});
  }
  if (seconds < 60.0) return tr("units-duration-s", {{"value", decimal(seconds, 1)}});
  std::uint64_t s = whole_seconds(seconds);
  if (seconds < 3600.0) {
    std::string sec = two_digits(s % 60);
    return tr("units-duration-m-s", {{"m", static_cast<double>(s / 60)}, {"s", sec}});
  }
  // From an hour on the seconds are dropped: 7384 gives 2 hours and 3 minutes.
  return tr("units-duration-h-m",
            {{"h", static_cast<double>(s / 3600)}, {"m", static_cast<double>((s % 3600) / 60)}});
}

// Uses the fewest decimals that suit whole and half points: 7, 6.5, 3.75. The exact comparisons
// work because halves have exact binary forms.
std::string points(double value) {
  if (std::floor(value) == value) return decimal(value, 0);
  if (std::floor(value * 2) == value * 2) return decimal(value, 1);
  return decimal(value, 2);
}

std::string percent(unsigned decimals, double value) {
  return tr("units-percent", {{"value", decimal(value, std::min(decimals, 255u))}});
}

std::string delta(double change) {
  double size = std::fabs(change);
  // A change that would round to zero gets no sign, and neither does NaN. Otherwise the sign is
  // written here and the size formatted without one.
  if (!(size >= 0.05)) return decimal(0.0, 1);
  std::string out(change < 0 ? MINUS_SIGN : std::string_view("+"));
  return out + decimal(size, 1);
}

std::string signed_one_decimal(double value) {
  std::string plain = plain_fixed(value, 1);
  // The sign is read from the rounded text and not by comparing with zero, so -0.04 gives "-0.0",
  // where delta would give an unsigned zero.
  std::string out = plain.starts_with("-") ? "-" : "+";
  return out + decimal(std::fabs(value), 1);
}

std::string vertex_or_pass(const MoveSpot& move, std::uint32_t board_size) {
  if (!move) return tr("units-pass");
  return coordinates::vertex_name(coordinates::label_script(), move->column, move->row, board_size);
}

std::string board_percent(const CandidateRecord& r, TextField field, std::uint64_t total_visits) {
  switch (field) {
    case TextField::None:
      return {};
    case TextField::ScoreDelta:
      // Subtracting from 0.0 turns a delta of zero into positive zero and so "+0.0"; a unary minus
      // would make it negative zero and "-0.0".
      return signed_one_decimal(0.0 - r.score_delta);
    case TextField::WinrateDelta:
      return tr("units-percent", {{"value", signed_one_decimal(r.winrate_delta * -100.0)}});
    case TextField::Score:
      return signed_one_decimal(r.score);
    case TextField::Winrate:
      return percent(1, r.winrate * 100.0);
    case TextField::Visits:
      return visits_short(r.visits, 1000);
    case TextField::VisitShare:
      if (total_visits == 0) return "-";
      return percent(1, static_cast<double>(r.visits) * 100.0 / static_cast<double>(total_visits));
    case TextField::BehindBest:
      return signed_one_decimal(0.0 - r.behind_best);
    case TextField::Prior:
      return r.has_prior ? percent(1, r.prior * 100.0) : "-";
    case TextField::Rank: {
      // The order counts from 0 and the rank from 1, so order 0 is "R1" and 998 is "R999";
      // anything beyond shows a dash.
      if (r.order > 998) return "-";
      std::string out = "R";
      out += std::to_string(r.order + 1);
      return out;
    }
    case TextField::Order:
      return r.order <= 998 ? std::to_string(r.order) : "-";
  }
  return {};
}

// Rows are appended and out is not cleared, so the caller empties it when it wants only these
// rows. The first record is marked as the top one, which relies on records arriving in the
// engine's ranking.
void candidate_rows(const std::vector<CandidateRecord>& records, std::uint32_t board_size,
                    std::uint64_t total_visits, std::vector<CandidateRow>& out) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CandidateRecord& r = records[i];
    CandidateRow row;
    row.move = vertex_or_pass(r.move, board_size);
    // A record counts a loss as positive while the table shows it as negative: a loss of 1.5
    // becomes "−1.5".
    row.score_delta = delta(-r.score_delta);
    row.winrate = decimal(r.winrate * 100.0, 1);
    row.score = delta(r.score);
    row.visit_share =
        total_visits > 0
            ? percent(1, static_cast<double>(r.visits) * 100.0 / static_cast<double>(total_visits))
            : std::string(EM_DASH);
    row.visits = visits_short(r.visits, 10'000);
    row.prior = r.has_prior ? decimal(r.prior * 100.0, 1) : std::string(EM_DASH);
    row.class_index = r.class_index;
    row.spot = r.move;
    row.is_top = i == 0;
    out.push_back(std::move(row));
  }
}

// Works out how much the played move lost, from the mover's side. The root leads before and after
// the move are preferred; without both, the move's own candidate record serves, and without that
// the change and the class stay unset.
PlayedMoveFacts played_move_facts(const std::optional<PositionFacts>& before,
                                  const std::optional<PositionFacts>& after, const MoveSpot& move,
                                  bool white, std::uint32_t board_size,
                                  const std::vector<double>& thresholds) {
  PlayedMoveFacts facts;
  facts.move = move;
  facts.white = white;
  // Points into the candidates of before, so it is non-null only when before holds a value; the
  // visit share below relies on that.
  const CandidateRecord* record = nullptr;
  if (before) {
    for (const CandidateRecord& c : before->candidates) {
      if (c.move == move) {
        record = &c;
        break;
      }
    }
  }
  std::optional<double> change;
  if (before && after && before->root_score_lead && after->root_score_lead) {
    // Both leads are from Black's side. A fall from 3.0 to 1.0 gives 2, a loss if Black moved and,
    // with the sign turned, a gain if White did.
    double c = *before->root_score_lead - *after->root_score_lead;
    change = white ? -c : c;
  } else if (record) {
    change = record->score_delta;
  }
  facts.move_text = vertex_or_pass(move, board_size);
  if (change) {
    facts.score_change = delta(-*change);
    std::uint32_t index = 0;
    // Thresholds are expected in falling order, and the first one not above the change gives the
    // class. With 6, 3, 1, 0 a loss of 2 gives index 2; a gain of 1 passes all four and is held at
    // index 3. With fewer than two thresholds the class is 0.
    if (thresholds.size() >= 2) {
      while (index < thresholds.size() && thresholds[index] > *change) ++index;
      index = std::min<std::uint32_t>(index, static_cast<std::uint32_t>(thresholds.size() - 1));
    }
    facts.has_class = true;
    facts.class_index = index;
  }
  if (record) {
    facts.visit_share = before->total_visits == 0
                            ? std::string(EM_DASH)
                            : percent(1, static_cast<double>(record->visits) * 100.0 /
                                             static_cast<double>(before->total_visits));
  }
  // Two optionals are nested here: the outer one tells whether there is a best move, the inner one
  // is empty for a pass. A pass can therefore be the preferred move.
  if (before && before->best_move && *before->best_move != move) {
    facts.preferred = *before->best_move;
    facts.preferred_text = vertex_or_pass(*before->best_move, board_size);
  }
  return facts;
}

std::string tenths_text(double x, double top, const std::optional<std::string>& top_text,
                        std::optional<double> top_value) {
  // A slider at 65 with its top at 100 shows 6.5. At the top a given top_value wins over top_text.
  if (x < top) return decimal(x / 10.0, 1);
  if (top_value) return decimal(*top_value, 1);
  return top_text.value_or(std::string());
}

std::string percent_up_to_20(double x, double stored) {
  if (x < 20) return percent(0, x);
  // The top position also stands for stored values beyond the slider's range: a stored 35 shows
  // 35, a stored 12 shows 20.
  return percent(0, std::max(20.0, stored));
}

std::string plain_percent(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x * 100.0);
  return std::string(buf, r.ec == std::errc() ? r.ptr : buf) + "%";
}

// Checks the form and the plain ranges only, so 31 February passes here; record_date tests whether
// the day exists.
std::optional<ParsedDate> parse_record_date(std::string_view text) {
  std::size_t end = text.find_first_of("T,");
  std::string_view s = end == std::string_view::npos ? text : text.substr(0, end);
  auto digits = [](std::string_view d) {
    return !d.empty() &&
           std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto number = [](std::string_view d) {
    unsigned v = 0;
    std::from_chars(d.data(), d.data() + d.size(), v);
    return v;
  };
  if (s.size() < 4 || !digits(s.substr(0, 4))) return std::nullopt;
  ParsedDate out;
  out.year = static_cast<int>(number(s.substr(0, 4)));
  s.remove_prefix(4);
  if (s.empty()) return out;
  if (s[0] != '-') return std::nullopt;
  s.remove_prefix(1);
  std::size_t dash = s.find('-');
  // Without a second dash the length is npos and substr takes all that is left, so "2024-03" gives
  // "03". One digit is accepted too.
  std::string_view m = s.substr(0, dash);
  if (!digits(m) || m.size() > 2 || number(m) < 1 || number(m) > 12) return std::nullopt;
  out.month = number(m);
  if (dash == std::string_view::npos) return out;
  std::string_view d = s.substr(dash + 1);
  if (!digits(d) || d.size() > 2 || number(d) < 1 || number(d) > 31) return std::nullopt;
  out.day = number(d);
  return out;
}

std::string record_date(std::string_view text) {
  auto parsed = parse_record_date(text);
  if (!parsed) return std::string(text);
  // Missing parts count as 1 so that the date can be checked and formatted; has_month and has_day
  // keep them out of the text.
  unsigned month = parsed->month.value_or(1), day = parsed->day.value_or(1);
  std::chrono::year_month_day ymd{std::chrono::year{parsed->year}, std::chrono::month{month},
                                  std::chrono::day{day}};
  if (!ymd.ok()) return std::string(text);
  // Read once, so that the tag and the language in the request agree, as the formatter cache in
  // calendar_date needs.
  LanguageId language = current_language();
  render::CalendarDateRequest request;
  request.tag = language.to_string();
  request.language = language;
  request.has_month = parsed->month.has_value();
  request.has_day = parsed->month.has_value() && parsed->day.has_value();
  request.year = parsed->year;
  request.month = month;
  request.day = day;
  request.fallback = std::string(text);
  return render::calendar_date(request);
}

}  // namespace tavro::i18n::units
