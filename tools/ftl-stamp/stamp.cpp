/*
 * Builds a map from message id to fingerprint out of the English text, then walks the parsed
 * translation and edits comments in that tree before writing the whole tree back as text. Both
 * steps stop at syntax errors, so the map and the rewritten text come only from input that parsed
 * without any.
 */
#include "stamp.h"

#include <algorithm>
#include <variant>

#include "i18n/fluent.h"
#include "i18n/overlay.h"

namespace tavro::ftl_stamp {

std::expected<std::map<std::string, std::string>, std::string> english_fingerprints(
    std::string_view english_text) {
  auto parsed = i18n::fluent::parse(english_text);
  if (!parsed.errors.empty()) return std::unexpected(i18n::fluent::errors_text(parsed.errors));
  std::map<std::string, std::string> out;
  // Entries that are not messages are passed over; if an id occurs twice, the later message's
  // fingerprint stays.
  for (const auto& entry : parsed.resource.body)
    if (const auto* m = std::get_if<i18n::fluent::Message>(&entry))
      out[m->id] = i18n::message_fingerprint(*m);
  return out;
}

StampResult stamp_translation(std::string_view translated_text,
                              const std::map<std::string, std::string>& english) {
  StampResult result;
  auto parsed = i18n::fluent::parse(translated_text);
  if (!parsed.errors.empty()) {
    result.text = std::string(translated_text);
    result.parse_error = i18n::fluent::errors_text(parsed.errors);
    return result;
  }
  for (auto& entry : parsed.resource.body) {
    auto* m = std::get_if<i18n::fluent::Message>(&entry);
    if (!m) continue;
    auto it = english.find(m->id);
    if (it == english.end()) {
      result.unknown_ids.push_back(m->id);
      continue;
    }
    // Done only once the id is known, so an unknown message does not gain an empty comment.
    if (!m->comment) m->comment = i18n::fluent::Comment{};
    auto& lines = m->comment->lines;
    const std::string wanted = "@source " + it->second;
    auto source = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.starts_with("@source"); });
    if (source != lines.end()) {
      if (*source != wanted) {
        *source = wanted;
        ++result.stamped;
      }
      // A message that already had a stamp gets no "@by" line, even if it names no author.
      continue;
    }
    bool has_author = std::any_of(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("@by"); });
    // Inserting may move the vector's storage, so the next insert works from the returned
    // iterator.
    auto at = lines.insert(lines.begin(), wanted);
    if (!has_author) lines.insert(at + 1, "@by machine");
    ++result.stamped;
  }
  result.text = i18n::fluent::serialize(parsed.resource);
  // Compares whole texts, so a mere layout difference counts as changed with stamped at 0.
  result.changed = result.text != translated_text;
  return result;
}

}  // namespace tavro::ftl_stamp
