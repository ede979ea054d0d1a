/*
 * Filters the engine's log for display and formats its lines for copying. refresh keeps a
 * FilteredLog in step with the EngineLog by testing only the lines added since its counter, and
 * starts again when the filters change or the log reports a reset. The list is shared with whoever
 * draws it, so it is replaced rather than altered while someone else holds it.
 */
#include "app/engine_setup/log_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "base/log.h"
#include "base/text.h"
#include "provision/bundle.h"
#include "provision/records.h"

namespace tavro::app::engine_setup {

namespace {
constexpr std::string_view LOG_VIEW_TARGET = "tavro_app::engine_log_view";

// Folds ASCII letters only; other bytes must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// Spaces around the search are ignored, so " err " finds "ERROR", and a blank search lets every
// line through.
bool text_matches(std::string_view search, std::string_view text) {
  const auto needle = base::text::trim(search);
  if (needle.empty()) return true;
  if (needle.size() > text.size()) return false;
  const auto found = std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                                 [](char a, char b) { return lower(a) == lower(b); });
  return found != text.end();
}

// Note lines have no switch of their own; only the search can hide them.
bool passes(const LogFilters& filters, engine::LogStream stream, std::string_view text) {
  if (stream == engine::LogStream::Stdout && !filters.stdout_shown) return false;
  if (stream == engine::LogStream::Stderr && !filters.stderr_shown) return false;
  return text_matches(filters.search, text);
}

void refresh(FilteredLog& view, const LogFilters& filters, const engine::EngineLog& log) {
  if (view.filters != filters) {
    view.filters = filters;
    view.lines = std::make_shared<LogLines>();
    // Going back to zero makes the code below ask for the log from its start and test it against
    // the new filters.
    view.counter = 0;
  }
  if (log.latest() == view.counter) return;
  auto since = log.since(view.counter);
  // Copy on write: a frame may still hold the list it drew. Every list is made non-const, so the
  // only holder may change it in place.
  std::shared_ptr<LogLines> lines;
  // After a reset the old list no longer leads up to the new lines, so it is dropped. Otherwise a
  // sole holder appends in place, which spares copying the whole list on each refresh.
  if (since.reset)
    lines = std::make_shared<LogLines>();
  else if (view.lines.use_count() == 1)
    lines = std::const_pointer_cast<LogLines>(std::move(view.lines));
  else
    lines = std::make_shared<LogLines>(*view.lines);
  for (auto& line : since.lines) {
    ++view.tested;
    if (passes(filters, line.stream, line.text)) lines->push_back(std::move(line));
  }
  // Drops the oldest lines from the front, so the view never holds more than the log's own
  // capacity.
  if (lines->size() > engine::EngineLog::CAPACITY)
    lines->erase(lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(
                                                      lines->size() - engine::EngineLog::CAPACITY));
  view.lines = std::move(lines);
  // Taken from the same answer as the lines, so the counter covers exactly what was tested.
  view.counter = since.latest;
}

// UTC, with whole days dropped: 90061 seconds gives 01:01:01. Negative times count as zero.
std::string time_of_day(std::int64_t seconds_since_epoch) {
  const std::int64_t s = std::max<std::int64_t>(seconds_since_epoch, 0);
  return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

const std::string& StreamTags::of(engine::LogStream s) const {
  switch (s) {
    case engine::LogStream::Stdout:
      return stdout_tag;
    case engine::LogStream::Stderr:
      return stderr_tag;
    case engine::LogStream::Note:
      break;
  }
  return note_tag;
}

std::string line_text(const engine::EngineLogLine& line, const StreamTags& tags) {
  // Capped before the cast, since a larger unsigned value would turn negative.
  const auto secs = line.time_secs > static_cast<std::uint64_t>(INT64_MAX)
                        ? INT64_MAX
                        : static_cast<std::int64_t>(line.time_secs);
  std::string out = time_of_day(secs);
  out += ' ';
  out += tags.of(line.stream);
  out += ' ';
  out += line.text;
  if (line.truncated) out += "…";
  return out;
}

std::string copy_all(const LogLines& lines, const StreamTags& tags) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += line_text(lines[i], tags);
  }
  return out;
}

void open_log_folder(const std::filesystem::path& data_root,
                     const std::function<void(const std::string& url)>& opener) {
  const auto folder = provision::DataDirs{data_root}.logs();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A failure is only logged; the opener is still called with the folder's URL.
  if (ec)
    base::log::warn(LOG_VIEW_TARGET,
                    fmt::format("could not create {}: {}", folder.string(), ec.message()));
  if (opener) opener(provision::bundle::path_to_file_url(folder));
}

}  // namespace tavro::app::engine_setup
