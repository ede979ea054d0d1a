// The Training tab's rules: what of an edit goes back to the settings and when the run is
// re-decided, when Sign in can be pressed, and the tail of the output kept across frames.
#include "app/contribute/training_tab.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::contribute::tab {
namespace {

using settings::ContributeWhen;

TEST(TrainingTabRules, WriteBackKeepsUntouchedValuesAndSaysWhenToReDecide) {
  struct Case {
    const char* name;
    settings::ContributeSection stored;
    Shown edited;  // the tab's values after the frame
    settings::ContributeSection expected;
    bool redecide;
  };
  // One section lies below the tab's ranges and one above: they are shown as 1 and 1, and as 64
  // and 60.
  const settings::ContributeSection zeros{0, false, ContributeWhen::Always, 0};
  const settings::ContributeSection high{200, false, ContributeWhen::Always, 90};
  const Case cases[] = {
      {"a stored 0 shown as 1 stays 0", zeros, {1, ContributeWhen::Always, 1}, zeros, false},
      {"values above the range stay until moved",
       high,
       {64, ContributeWhen::Always, 60},
       high,
       false},
      {"games moved",
       zeros,
       {2, ContributeWhen::Always, 1},
       {2, false, ContributeWhen::Always, 0},
       false},
      {"minutes moved",
       zeros,
       {1, ContributeWhen::Always, 3},
       {0, false, ContributeWhen::Always, 3},
       true},
      {"when switched",
       zeros,
       {1, ContributeWhen::Idle, 1},
       {0, false, ContributeWhen::Idle, 0},
       true},
      {"typed past the maximum is held",
       zeros,
       {500, ContributeWhen::Always, 61},
       {64, false, ContributeWhen::Always, 60},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto section = c.stored;
    // Must be taken before write_back changes the section, because a field counts as moved when
    // the edited value differs from the shown one. Comparing with the stored value instead would
    // turn the 0 of the first case into 1. Moving the minutes or the when choice asks for a new
    // decision; moving the games alone does not.
    const Shown before = shown_settings(section);
    EXPECT_EQ(write_back(section, before, c.edited), c.redecide);
    EXPECT_EQ(section, c.expected);
  }
}

TEST(TrainingTabRules, SignInNeedsANameBeyondWhiteSpaceAndAPassword) {
  EXPECT_TRUE(can_sign_in("ann", "pw"));
  EXPECT_TRUE(can_sign_in("  ann ", "pw"));
  // Trimming only spaces and tabs would leave the no-break space behind and accept this name.
  EXPECT_FALSE(can_sign_in(" \t\u00a0 ", "pw"));  // no-break space counts as white space
  EXPECT_FALSE(can_sign_in("ann", ""));
  EXPECT_TRUE(can_sign_in("ann", " "));  // a password is taken as typed
}

TEST(TrainingTabRules, TheTailKeepsTheNewest200AcrossUpdatesAndStartsAfreshOnClear) {
  auto log = engine::EngineLog::create();
  LogTail tail;
  tail.update(*log);
  EXPECT_TRUE(tail.lines().empty());
  for (int i = 0; i < 150; ++i) log->push(engine::LogStream::Stdout, std::to_string(i));
  tail.update(*log);
  EXPECT_EQ(tail.lines().size(), 150U);
  // 110 more lines make 260 in all, so the newest 200 start at 60. The numbers as text show which
  // lines were kept.
  for (int i = 150; i < 260; ++i) log->push(engine::LogStream::Stderr, std::to_string(i));
  tail.update(*log);
  ASSERT_EQ(tail.lines().size(), LOG_LINES_SHOWN);
  EXPECT_EQ(tail.lines().front().text, "60");
  EXPECT_EQ(tail.lines().back().text, "259");
  EXPECT_EQ(tail.lines().back().stream, engine::LogStream::Stderr);
  // A second update without new output must not append the same lines again.
  tail.update(*log);  // nothing new
  EXPECT_EQ(tail.lines().size(), LOG_LINES_SHOWN);
  // The clear and the new line both happen before the next update. A tail that merely appended
  // unseen lines would still show the old 200 ahead of "fresh".
  log->clear();
  log->push(engine::LogStream::Note, "fresh");
  tail.update(*log);
  ASSERT_EQ(tail.lines().size(), 1U);
  EXPECT_EQ(tail.lines().front().text, "fresh");
  // Another run's log.
  auto other = engine::EngineLog::create();
  other->push(engine::LogStream::Stdout, "other");
  // Both logs hold a single line, so a line count could not tell them apart; the tail has to
  // notice that it was given a different log.
  tail.update(*other);
  ASSERT_EQ(tail.lines().size(), 1U);
  EXPECT_EQ(tail.lines().front().text, "other");
}

}  // namespace
}  // namespace tavro::contribute::tab
