#pragma once
// sgf/import/front.h: tells what kind of record some bytes are and reads them into record trees,
// whatever the format: SGF through the parser, GIB, NGF and UGF through their readers.
//   auto format = sgf::import::sniff_format(bytes, "gib");
//   auto record = sgf::import::import_records(bytes, format);
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sgf/import/common.h"
#include "sgf/parser.h"

namespace tavro::sgf {

struct ImportedRecord {
  std::vector<SgfNode> games;  // every game of an SGF text; exactly one for the other formats
  std::vector<Warning> warnings;
  std::vector<SourceField> root_fields;               // empty for SGF
  std::vector<std::vector<SourceField>> node_fields;  // empty for SGF
  std::optional<RecordFormat> format;                 // none for SGF text
};

// A text that cannot be read: an SGF error or a malformed GIB, NGF or UGF record.
using ImportError = std::variant<SgfError, Malformed>;
[[nodiscard]] std::string to_string(ImportError const& e);

struct RecordSummary {
  std::optional<double> komi;
  std::optional<std::string> black, black_rank, white, white_rank, date, result;
  std::optional<std::uint32_t> handicap;
  std::uint8_t width = 19, height = 19;
  std::size_t moves = 0;  // main-line nodes with B or W
  friend bool operator==(RecordSummary const&, RecordSummary const&) = default;
};

namespace import {

// The format named by the extension ("sgf", "gib", "ngf", "ugf"/"ugi", any case), else by content.
[[nodiscard]] RecordFormat sniff_format(std::string_view bytes,
                                        std::optional<std::string_view> extension);
[[nodiscard]] RecordFormat sniff_text(std::string_view text);  // the content tests on decoded text
[[nodiscard]] std::expected<ImportedRecord, ImportError> import_records(std::string_view bytes,
                                                                        RecordFormat format);
// Reads already decoded text.
[[nodiscard]] std::expected<ImportedRecord, ImportError> import_text(std::string_view text,
                                                                     RecordFormat format);
[[nodiscard]] std::expected<RecordSummary, ImportError> read_for_training(
    std::string_view bytes, std::optional<std::string_view> extension);
[[nodiscard]] RecordSummary summarize_record(SgfNode const& root);

}  // namespace import
}  // namespace tavro::sgf
