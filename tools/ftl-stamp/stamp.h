#pragma once
// ftl-stamp: keeps the "@source" lines of translated message files in step with the English file.
//
// Every message of a translated file names the English message it was translated from by that
// message's fingerprint ("# @source 1a2b3c4d5e6f"). After the English text changes, the stamp tells
// which translations are stale; after a translation has been brought up to date, this tool
// rewrites the stamps.
//
//   auto english = stamp::english_fingerprints(english_text);
//   auto result = stamp::stamp_translation(translated_text, *english);
//   if (result.changed) app::write_atomically(path, result.text);

#include <cstddef>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::ftl_stamp {

// Message id → fingerprint of every message of an English file. Fails with the syntax errors as
// one line when the file does not parse cleanly (a stamp made from a broken entry would be wrong).
std::expected<std::map<std::string, std::string>, std::string> english_fingerprints(
    std::string_view english_text);

struct StampResult {
  std::string text;                      // the whole new file in the canonical layout
  bool changed = false;                  // text differs from the input
  std::size_t stamped = 0;               // messages whose stamp was added or replaced
  std::vector<std::string> unknown_ids;  // messages with no English message of the same id
  std::string parse_error;               // non-empty: the file does not parse; text is the input
};

// Rewrites the "@source" comment line of every message to the fingerprint of the English message
// with the same id. A message without one gets it as its first comment line, followed by
// "@by machine" unless the comment already says who wrote it. Other comment lines stay. Messages
// with no English counterpart keep their comment and are listed. A file that does not parse is left
// as it is, since writing it back would drop the broken entries.
StampResult stamp_translation(std::string_view translated_text,
                              const std::map<std::string, std::string>& english);

}  // namespace tavro::ftl_stamp
