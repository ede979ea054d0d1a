// The Logs tab's filtering and texts without a display: the one filter of the streams and the
// search, the filtered list brought up to date only from new lines, a restart and the cap, a
// line's plain text, Copy all and the logs folder's link.
#include "app/engine_setup/log_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavro::app::engine_setup {
namespace {

namespace fs = std::filesystem;
using engine::EngineLog;
using engine::EngineLogLine;
using engine::LogStream;

TEST(LogFilter, StreamsAndSearch) {
  struct Case {
    bool out, err;
    std::string search;
    LogStream stream;
    std::string text;
    bool shown;
  };
  const std::vector<Case> cases = {
      {true, true, "", LogStream::Stdout, "{\"id\":\"q1\"}", true},
      {false, true, "", LogStream::Stdout, "{\"id\":\"q1\"}", false},
      {true, false, "", LogStream::Stderr, "CUDA error", false},
      {false, false, "", LogStream::Stdout, "x", false},
      {false, false, "", LogStream::Stderr, "x", false},
      {false, false, "", LogStream::Note, "started: katago", true},
      // stderr off with "cuda": the stderr line is hidden, the note found without case.
      {true, false, "cuda", LogStream::Stderr, "CUDA error", false},
      {true, false, "cuda", LogStream::Note, "Cuda backend chosen", true},
      {true, true, "CUDA", LogStream::Stderr, "cuda error", true},
      {true, true, "  cuda  ", LogStream::Stderr, "a cuda error", true},
      {true, true, "opencl", LogStream::Stderr, "CUDA error", false},
      // Only spaces hide nothing.
      {true, true, "   ", LogStream::Stdout, "anything", true},
      {true, true, "\t", LogStream::Note, "", true},
      // The search looks at the text only, not the tag.
      {true, true, "stderr", LogStream::Stderr, "CUDA error", false},
  };
  for (const auto& c : cases) {
    const LogFilters f{c.search, c.out, c.err};
    EXPECT_EQ(passes(f, c.stream, c.text), c.shown)
        << c.out << c.err << " '" << c.search << "' " << c.text;
  }
}

TEST(LogFilter, ListReadsOnlyNewLinesAndRestarts) {
  auto log = EngineLog::create();
  for (int i = 0; i < 10; ++i) log->push(LogStream::Stderr, "line " + std::to_string(i));
  FilteredLog view;
  const LogFilters all;
  refresh(view, all, *log);
  EXPECT_EQ(view.lines->size(), 10U);
  EXPECT_EQ(view.tested, 10U);
  // A frame with no new line filters nothing, and keeps the same list.
  const auto before = view.lines;
  refresh(view, all, *log);
  EXPECT_EQ(view.tested, 10U);
  EXPECT_EQ(view.lines, before);
  // 100 new lines: only those are filtered; the list the frame held is left as it was.
  for (int i = 0; i < 100; ++i) log->push(LogStream::Stdout, "out " + std::to_string(i));
  refresh(view, all, *log);
  EXPECT_EQ(view.tested, 110U);
  EXPECT_EQ(view.lines->size(), 110U);
  EXPECT_EQ(before->size(), 10U);
  EXPECT_EQ(view.lines->back().text, "out 99");
  // Held by nobody else, the list takes new lines in place rather than as a copy.
  const auto* sole = view.lines.get();
  log->push(LogStream::Stdout, "one more");
  refresh(view, all, *log);
  EXPECT_EQ(view.lines.get(), sole);
  EXPECT_EQ(view.lines->size(), 111U);
  // Another filter starts from the whole log.
  refresh(view, LogFilters{"", false, true}, *log);
  EXPECT_EQ(view.tested, 222U);
  EXPECT_EQ(view.lines->size(), 10U);
  // The log emptied for another engine: the list empties, then fills with the new lines.
  log->clear();
  refresh(view, LogFilters{"", false, true}, *log);
  EXPECT_TRUE(view.lines->empty());
  log->push(LogStream::Stderr, "new engine");
  refresh(view, LogFilters{"", false, true}, *log);
  ASSERT_EQ(view.lines->size(), 1U);
  EXPECT_EQ(view.lines->front().text, "new engine");
}

TEST(LogFilter, KeepsTheNewest5000) {
  auto log = EngineLog::create();
  FilteredLog view;
  for (int i = 0; i < 4990; ++i) log->push(LogStream::Stdout, "a " + std::to_string(i));
  refresh(view, {}, *log);
  for (int i = 0; i < 30; ++i) log->push(LogStream::Stdout, "b " + std::to_string(i));
  refresh(view, {}, *log);
  ASSERT_EQ(view.lines->size(), EngineLog::CAPACITY);
  EXPECT_EQ(view.lines->front().text, "a 20");
  EXPECT_EQ(view.lines->back().text, "b 29");
}

TEST(LogFilter, LineTextAndCopyAll) {
  const StreamTags tags;
  EngineLogLine line;
  line.time_secs = 1758793266;  // 2025-09-25 09:41:06 UTC
  line.stream = LogStream::Stderr;
  line.text = "CUDA error";
  EXPECT_EQ(line_text(line, tags), "09:41:06 stderr CUDA error");
  line.truncated = true;
  EXPECT_EQ(line_text(line, tags), "09:41:06 stderr CUDA error…");
  line.time_secs = 0;
  line.stream = LogStream::Note;
  line.truncated = false;
  EXPECT_EQ(line_text(line, tags), "00:00:00 note CUDA error");
  EXPECT_EQ(time_of_day(-5), "00:00:00");
  EXPECT_EQ(time_of_day(86399), "23:59:59");
  // Far beyond the 64-bit seconds of a signed time: still a time of day.
  line.time_secs = UINT64_MAX;
  EXPECT_EQ(line_text(line, tags).size(), std::string("00:00:00 note CUDA error").size());

  LogLines lines(2);
  lines[0].text = "first";
  lines[1].text = "second";
  lines[1].stream = LogStream::Stdout;
  EXPECT_EQ(copy_all(lines, tags), "00:00:00 note first\n00:00:00 stdout second");
  EXPECT_EQ(copy_all({}, tags), "");
}

TEST(LogFilter, OpenLogFolderMakesItAndHandsItsLink) {
  const auto root = fs::temp_directory_path() / ("tavro-log-folder-" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::vector<std::string> opened;
  open_log_folder(root / "data", [&](const std::string& url) { opened.push_back(url); });
  EXPECT_TRUE(fs::is_directory(root / "data" / "logs"));
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], "file://" + (root / "data" / "logs").string());
  // A folder that cannot be made is only logged; the link goes out all the same.
  { std::ofstream(root / "file") << "x"; }
  opened.clear();
  open_log_folder(root / "file", [&](const std::string& url) { opened.push_back(url); });
  EXPECT_EQ(opened.size(), 1U);
  fs::remove_all(root);
}

TEST(LogFilter, BadLinesNeverBreakTheView) {
  auto log = EngineLog::create();
  std::string bad(4096, 'x');
  bad[10] = '\x1b';
  bad[20] = '\xff';
  bad[30] = '\xc3';
  for (int i = 0; i < 5000; ++i) log->push(LogStream::Stderr, bad);
  FilteredLog view;
  refresh(view, {"\xff", true, true}, *log);
  EXPECT_EQ(view.lines->size(), 5000U);
  EXPECT_TRUE(view.lines->front().truncated);
  EXPECT_FALSE(copy_all(*view.lines, {}).empty());
}

}  // namespace
}  // namespace tavro::app::engine_setup
