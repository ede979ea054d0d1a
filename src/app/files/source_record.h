#pragma once
// app/files/source_record.h: what an imported GIB, NGF or UGF file itself said, kept beside the
// game it became: the file's format, its fields about the whole game and each move's own fields.
// A game read from SGF, or saved as SGF since, has no format and no fields.
//   const auto& source = view.session_room().source_record();
//   if (source.format) show(source.header);
#include <optional>
#include <vector>

#include "sgf/import/common.h"
#include "sgf/value.h"

namespace tavro::app::files {

struct SourceRecord {
  std::optional<sgf::RecordFormat> format;           // none: not imported
  std::vector<sgf::SourceField> header;              // about the whole game, in line order
  std::vector<std::vector<sgf::SourceField>> moves;  // one group per move, in move order
  friend bool operator==(const SourceRecord&, const SourceRecord&) = default;
};

}  // namespace tavro::app::files
