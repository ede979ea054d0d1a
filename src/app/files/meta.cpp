/*
 * Writes a Meta as JSON text, reads it back, and turns clock times into unsigned seconds or
 * milliseconds since the epoch. Both directions leave the source part to DocumentSource and pass
 * its errors on unchanged. Reading is stricter than the JSON library alone: repeated fields and
 * deep nesting are refused too.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "app/files/recovery.h"

namespace tavro::app::files {

// ---- Meta ---------------------------------------------------------------------------------------

std::expected<std::string, Error> write_meta(const Meta& meta) {
  auto src = meta.source.serialize();
  if (!src) return std::unexpected(src.error());
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["source"] = std::move(*src);
  j["written"] = meta.written;
  return j.dump(2);
}

std::expected<Meta, Error> read_meta(std::string_view text) {
  constexpr std::size_t MAX_DEPTH = 32;
  std::vector<std::set<std::string>> keys;
  std::optional<std::string> problem;
  // The library accepts an object with the same key twice, so this callback keeps one set of names
  // per open object. The same name in two different objects is allowed.
  auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    if (static_cast<std::size_t>(depth) > MAX_DEPTH && !problem) problem = "nested too deeply";
    if (event == E::object_start)
      keys.emplace_back();
    else if (event == E::object_end && !keys.empty())
      keys.pop_back();
    else if (event == E::key && !keys.empty()) {
      auto k = parsed.get<std::string>();
      if (!keys.back().insert(k).second && !problem) problem = "duplicate field `" + k + "`";
    }
    // Returning false would only drop the value and let the parse go on, so the first problem is
    // noted and reported afterwards.
    return true;
  };
  auto j = nlohmann::json::parse(text.begin(), text.end(), check, false);
  // Checked before `problem`, so text that is broken and also repeats a field is reported as not
  // JSON.
  if (j.is_discarded())
    return std::unexpected(Error{Error::Kind::NotJson, "the description is not JSON"});
  if (problem) return std::unexpected(malformed(*problem));
  if (!j.is_object()) return std::unexpected(malformed("invalid type: expected an object"));
  auto s = j.find("source");
  if (s == j.end()) return std::unexpected(malformed("missing field `source`"));
  auto w = j.find("written");
  if (w == j.end()) return std::unexpected(malformed("missing field `written`"));
  // Refuses -1 and 1.5, which the conversion to an unsigned number below would otherwise change
  // silently.
  if (!w->is_number_unsigned())
    return std::unexpected(malformed("invalid type for `written`: expected u64"));
  auto source = DocumentSource::deserialize(*s);
  if (!source) return std::unexpected(source.error());
  return Meta{std::move(*source), w->get<std::uint64_t>()};
}

std::uint64_t unix_seconds(std::chrono::system_clock::time_point t) {
  auto d = t.time_since_epoch();
  // A time before the epoch would wrap to a huge unsigned number.
  if (d.count() < 0) return 0;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
}

std::uint64_t unix_millis(std::chrono::system_clock::time_point t) {
  auto d = t.time_since_epoch();
  if (d.count() < 0) return 0;
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace tavro::app::files
