#pragma once
// app/engine_setup/log_view.h: what the Logs tab of the Engine & Model window shows of the engine
// log, without drawing: the one filter (streams and search) that the tab and its figure share, the
// filtered list brought up to date from the lines recorded since the last frame, the plain text of
// a line, Copy all, and the logs folder's link.
//
//   engine_setup::FilteredLog view;                       // kept from frame to frame
//   engine_setup::refresh(view, filters, *log);           // reads only the new lines
//   for (const auto& line : *view.lines) ... line_text(line, tags) ...
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace tavro::app::engine_setup {

struct LogFilters {
  std::string search;
  bool stdout_shown = true;
  bool stderr_shown = true;
  bool operator==(const LogFilters&) const = default;
};

// The search of the Engine & Model window: trimmed of white space at both ends; an empty search
// matches every text; otherwise the text matches when it contains the search, letters compared
// without case.
bool text_matches(std::string_view search, std::string_view text);
// Whether a line is shown: a stdout or stderr line only while its stream is ticked (a note
// always), and it must match the search.
bool passes(const LogFilters& filters, engine::LogStream stream, std::string_view text);

using LogLines = std::vector<engine::EngineLogLine>;

// The lines shown, kept from frame to frame: the filter they were made for, the lines (shared
// with the frame that draws them; oldest first) and the log's counter up to which they were read.
struct FilteredLog {
  LogFilters filters;
  std::shared_ptr<const LogLines> lines = std::make_shared<LogLines>();
  std::uint64_t counter = 0;
  std::uint64_t tested = 0;  // lines put to the filter so far (for the tests and benchmarks)
};

// Brings the list up to date: another filter starts it again from the whole log; otherwise only
// the lines recorded since `counter` are read and filtered (none when the log did not move). The
// list is copied first only while someone else still holds it (a frame that drew it). A
// log emptied or moved past the counter restarts the list. At most the log's capacity is kept,
// the newest.
void refresh(FilteredLog& view, const LogFilters& filters, const engine::EngineLog& log);

// The time of day in UTC, "09:41:06"; a time before the epoch is midnight.
std::string time_of_day(std::int64_t seconds_since_epoch);

// The stream's tag: "stdout", "stderr" or "note" in the language of the interface.
struct StreamTags {
  std::string stdout_tag = "stdout";
  std::string stderr_tag = "stderr";
  std::string note_tag = "note";
  [[nodiscard]] const std::string& of(engine::LogStream s) const;
};

// "09:41:06 stderr CUDA error" with "…" right after a cut text.
std::string line_text(const engine::EngineLogLine& line, const StreamTags& tags);
// Every line as by `line_text`, joined by line feeds (none after the last); empty for none.
std::string copy_all(const LogLines& lines, const StreamTags& tags);

// Open log folder: creates the data folder's logs/ (with its parents; a failure is only logged)
// and hands its file link to the opener.
void open_log_folder(const std::filesystem::path& data_root,
                     const std::function<void(const std::string& url)>& opener);

}  // namespace tavro::app::engine_setup
