/*
 * Picks a record format, decodes the bytes and sends the text to the matching reader, then brings
 * the outcome into one ImportedRecord or ImportError. A known file extension decides the format,
 * otherwise the content does. read_for_training runs the whole chain and reduces the first game to
 * a RecordSummary, while import_text is the entry for text that is already decoded.
 */
#include "sgf/import/front.h"

#include "base/overloaded.h"
#include "game/point.h"
#include "sgf/encoding.h"
#include "sgf/import/gib.h"
#include "sgf/import/ngf.h"
#include "sgf/import/ugf.h"
#include "sgf/text.h"

namespace tavro::sgf {

std::string to_string(ImportError const& e) {
  return std::visit(base::overloaded{[](SgfError const& s) { return s.to_string(); },
                                     [](Malformed const& m) { return to_string(m); }},
                    e);
}

namespace import {

RecordFormat sniff_text(std::string_view t) {
  // The tests run from the most to the least distinctive: an SGF opening at the start wins even if
  // a comment inside the game quotes a GIB or UGF mark.
  if (base::text::trim_unicode_start(t).starts_with("(;")) return RecordFormat::SGF;
  for (std::string_view mark : {"\\HS", "\\[GIBOKIND", "\\[GAMEINFOMAIN"})
    if (t.find(mark) != std::string_view::npos) return RecordFormat::GIB;
  if (t.find("[Header]") != std::string_view::npos && t.find("[Data]") != std::string_view::npos)
    return RecordFormat::UGF;
  // NGF has no mark of its own, so one line shaped like a move has to do: "PM" and at least 7
  // characters, the same length ngf::read asks for.
  for (auto line : text::split_lines(t)) {
    if (base::text::trim_unicode_start(line).starts_with("PM") &&
        base::text::trim_unicode(line).size() >= 7)
      return RecordFormat::NGF;
  }
  return RecordFormat::SGF;
}

RecordFormat sniff_format(std::string_view bytes, std::optional<std::string_view> extension) {
  // The extension is expected without its dot: "GIB" is recognised, while ".gib" has four
  // characters and leaves the choice to the content.
  if (extension && extension->size() == 3) {
    std::string ext(*extension);
    for (auto& c : ext)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext == "sgf") return RecordFormat::SGF;
    if (ext == "gib") return RecordFormat::GIB;
    if (ext == "ngf") return RecordFormat::NGF;
    if (ext == "ugf" || ext == "ugi") return RecordFormat::UGF;
  }
  return sniff_text(decode_text(bytes));
}

namespace {
ImportedRecord from_game(ImportedGame g) {
  ImportedRecord r;
  r.games.push_back(std::move(g.root));
  r.warnings = std::move(g.warnings);
  r.root_fields = std::move(g.root_fields);
  r.node_fields = std::move(g.node_fields);
  r.format = g.format;
  return r;
}

// Widens the reader's Malformed to ImportError, so that the formats share one error type with the
// SGF parser.
std::expected<ImportedRecord, ImportError> from_reader(std::expected<ImportedGame, Malformed> g) {
  if (!g) return std::unexpected(ImportError{g.error()});
  return from_game(std::move(*g));
}

// A property that holds nothing but white space counts as absent.
std::optional<std::string> trimmed_first(SgfNode const& root, std::string_view id) {
  auto v = root.first_value(id);
  if (!v) return std::nullopt;
  auto t = base::text::trim_unicode(*v);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}
}  // namespace

std::expected<ImportedRecord, ImportError> import_text(std::string_view t, RecordFormat format) {
  switch (format) {
    case RecordFormat::SGF: {
      auto c = parse(t);
      if (!c) return std::unexpected(ImportError{c.error()});
      ImportedRecord r;
      r.games = std::move(c->games);
      r.warnings = std::move(c->warnings);
      return r;
    }
    case RecordFormat::GIB:
      return from_reader(gib::read(t));
    case RecordFormat::NGF:
      return from_reader(ngf::read(t));
    case RecordFormat::UGF:
      return from_reader(ugf::read(t));
  }
  // Reached only by a format value that none of the cases names.
  return std::unexpected(ImportError{Malformed{malformed::NoGame{}}});
}

std::expected<ImportedRecord, ImportError> import_records(std::string_view bytes,
                                                          RecordFormat format) {
  return import_text(decode_text(bytes), format);
}

std::expected<RecordSummary, ImportError> read_for_training(
    std::string_view bytes, std::optional<std::string_view> extension) {
  auto record = import_records(bytes, sniff_format(bytes, extension));
  if (!record) return std::unexpected(record.error());
  // Must come before front(), which is undefined on an empty vector.
  if (record->games.empty()) return std::unexpected(ImportError{Malformed{malformed::NoGame{}}});
  return summarize_record(record->games.front());
}

RecordSummary summarize_record(SgfNode const& root) {
  RecordSummary s;
  if (auto km = root.first_value("KM")) s.komi = parse_real(*km);
  s.black = trimmed_first(root, "PB");
  s.black_rank = trimmed_first(root, "BR");
  s.white = trimmed_first(root, "PW");
  s.white_rank = trimmed_first(root, "WR");
  s.date = trimmed_first(root, "DT");
  s.result = trimmed_first(root, "RE");
  if (auto ha = root.first_value("HA")) {
    // The upper bound is the largest 32-bit unsigned value, so the cast cannot wrap; a negative or
    // larger handicap leaves the field unset.
    if (auto n = game::parse_sgf_integer(*ha); n && *n >= 0 && *n <= 4294967295LL)
      s.handicap = static_cast<std::uint32_t>(*n);
  }
  // A missing or unreadable size keeps the 19x19 default.
  if (auto sz = root.first_value("SZ")) {
    if (auto wh = game::parse_board_size(*sz)) {
      s.width = wh->first;
      s.height = wh->second;
    }
  }
  // Follows first children, so variations are not counted. The root counts too if it holds a move,
  // and a node with both B and W counts once.
  for (SgfNode const* n = &root;; n = &n->children.front()) {
    if (n->has("B") || n->has("W")) ++s.moves;
    if (n->children.empty()) break;
  }
  return s;
}

}  // namespace import
}  // namespace tavro::sgf
